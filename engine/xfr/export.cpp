// Export of the transfer tree into the sentence result: node links made
// final, the word copy and the result words, and the words' case-frame links.
#include <cstring>

#include "dict/entry/codes.h"
#include "dict/entry/entry.h"
#include "dict/entry/layout.h"
#include "dict/pos/pos.h"
#include "engine/stages/services.h"
#include "engine/xfr/xfr_internal.h"

namespace {

constexpr uint8_t ARG_TAKEN = 0x80;  // the argument entry has filled a slot
constexpr int SLOT_TEXT_MAX = 1024;
constexpr uint8_t ORIGIN_EQUIV_CHOSEN = 8;
constexpr uint8_t ORIGIN_POS_FIXED = 4;
constexpr uint8_t DICT_KIND_CHOSEN = 7;
constexpr uint16_t MARK_USER_FIXED = 0x4000;
constexpr uint32_t FLAG_KEEP_NEGATION = 0x80000000u;  // of equivFlags: bit 0x200 not mapped

int16_t final_link(int16_t link) {
    return link < 0 ? -1 : link;
}

void export_node(TransferNode& n) {
    n.parent = final_link(n.parent);
    n.nextSibling = final_link(n.nextSibling);
    n.firstChild = final_link(n.firstChild);
    n.marker = final_link(n.marker);
    n.partner = final_link(n.partner);
    n.refNode = n.word < 0 && n.word != XFR_NONE ? int16_t(-n.word) : -1;
    if (n.word < 0)
        n.word = -1;
    int form = rec_conj_form_of_letter(n.joinForm == ' ' ? 0 : n.joinForm);
    n.joinForm = uint8_t(form < 0 ? rec_conj_form_of_letter(0) : form);
}

ExportWord export_copy(const TransferWord& w) {
    ExportWord e{};
    e.equivFlags = w.equivFlags;
    e.equivValue = w.equivValue;
    e.posClass = w.posClass;
    e.marks = w.marks;
    e.equivText = w.equivText;
    e.conjType = w.conjType;
    e.dictKind = w.dictKind;
    e.wordClass = w.wordClass;
    std::memcpy(e.posName, w.posName, sizeof e.posName);
    e.sourceStart = w.sourceStart;
    e.sourceLength = w.sourceLength;
    e.textBase = w.textBase;
    e.formCode = uint8_t(rec_conj_form_of_letter(0));
    e.equalLink = e.minusLink = -1;
    return e;
}

ResultWord result_word(SentenceResult* result, const TransferWord& w) {
    ResultWord r{};
    r.sourceStart = w.sourceStart;
    r.sourceLength = w.sourceLength;
    r.posCode = uint16_t(pos_code(w.posName));
    r.mark1 = r.mark2 = r.mark3 = '?';
    XfrDictNumber number = xfr_state().dictNumber;
    r.dictNumber = uint16_t(number ? number(w.dictKind) : 0);
    r.dictKind = w.dictKind;
    r.conjType = w.conjType;
    r.equivValue = w.equivValue;
    if (w.equivRecord) {
        SenseRecord sense;
        ent_get_sense(w.equivRecord, &sense);
        r.equivFlags = sense.flags;
    }
    // The passes have merged these bits into the working flag word: the ones the
    // equivalent itself does not carry are the record's.
    uint32_t form = rec_flag_mask(w.recordFlags) & ~r.equivFlags;
    if (r.equivFlags & FLAG_KEEP_NEGATION)
        form &= ~0x200u;
    r.formFlags = form;
    r.head = XFR_NONE;
    r.owner = w.owner;
    r.span = -1;
    r.origin = w.dictKind == DICT_KIND_CHOSEN ? ORIGIN_EQUIV_CHOSEN
               : (w.marks & MARK_USER_FIXED)  ? ORIGIN_POS_FIXED
                                              : 0;
    r.headText = int16_t(w.textBase ? extra_add(result, w.textBase) : -1);
    return r;
}

// --- Case-frame links ------------------------------------------------------
class LinkMaker {
public:
    LinkMaker(SentenceResult* result, int node, int word)
        : result_(result), g_(xfr_state()), node_(node), wordIndex_(word), w_(g_.words[word]) {
        ent_get_sense(w_.equivRecord, &sense_);
    }

    void make() {
        ResultWord* rw = word_record();
        int first = result_->linkCount;
        bool numeral =
            std::strncmp(sense_.pos, "num", 3) == 0 || std::strncmp(sense_.pos, "ar4", 3) == 0;
        slots();
        children();
        if (numeral && !has('='))
            add(ResultLink{'=', g_.nodes[node_].role2, 0, LINK_ARGUMENT, 0, -1, int16_t(node_),
                           0xFFFF});
        if (rw) {
            rw->firstLink = uint16_t(first);
            rw->linkCount = uint8_t(count_);
        }
    }

private:
    ResultWord* word_record() {
        return result_->words && wordIndex_ < result_->wordCapacity ? &result_->words[wordIndex_]
                                                                    : nullptr;
    }

    bool has(int letter) const { return std::strchr(letters_, letter) != nullptr && letter != 0; }

    // The link's index, or -1 when the caller's link area is full.
    int add(const ResultLink& link) {
        if (!result_->links || result_->linkCount >= result_->linkCapacity)
            return -1;
        result_->links[result_->linkCount] = link;
        ++count_;
        return result_->linkCount++;
    }

    // The filler of the slot in the word's argument group, from entry e on.
    int take_filler(int e, int letter) {
        for (int i = e; i < g_.argCount; ++i) {
            ParseArgument& a = g_.args[i];
            if (a.role == letter && !(a.bits & ARG_TAKEN)) {
                a.bits |= ARG_TAKEN;
                return xfr_valid(a.filler) ? a.filler : XFR_NONE;
            }
            if (!(a.bits & PARSE_ARG_MORE))
                break;
        }
        return XFR_NONE;
    }

    void slots() {
        int entry = w_.argList == 0xFFFF ? -1 : w_.argList;
        for (int i = 0; i < sense_.caseCount; ++i) {
            CaseSlot slot;
            ent_get_case(w_.frameSlots + 8 * (sense_.firstCase + i), &slot);
            remember(slot.label);
            bool exists = entry >= 0 && entry < g_.argCount;
            if (exists && !(g_.args[entry].bits & PARSE_ARG_UNUSED))
                slot_link(slot, take_filler(entry, slot.label));
            entry = exists && (g_.args[entry].bits & PARSE_ARG_MORE) ? entry + 1 : -1;
        }
    }

    void remember(int letter) {
        if (std::strchr("=COPQSV", letter) && letter != 0 && !has(letter)) {
            size_t n = std::strlen(letters_);
            letters_[n] = char(letter);
            letters_[n + 1] = 0;
        }
    }

    // A negative slot value is minus the offset of a text in the text area.
    int16_t slot_value(const CaseSlot& slot) {
        if (!(slot.word & 0xF))
            return 0;
        int16_t value = rec_get_list(w_.frameValues, slot.firstList);
        if (value >= 0)
            return value;
        int offset = extra_add(result_, w_.textBase - value);
        return int16_t(offset < 0 ? 0 : -offset);
    }

    void slot_link(const CaseSlot& slot, int filler) {
        const char* text =
            slot.okurigana == CASE_NO_OKURIGANA ? nullptr : w_.textBase + slot.okurigana;
        ResultLink link{slot.label,
                        slot.category,
                        slot.form,
                        uint8_t((slot.form & 0x84) | LINK_ARGUMENT),
                        slot_value(slot),
                        -1,
                        -2,
                        0xFFFF};
        if (text) {
            link.text = int16_t(extra_add(result_, text));
            link.linkFlags |= LINK_HAS_TEXT;
        }
        if (filler != XFR_NONE) {
            int marker = g_.nodes[filler].marker;
            link.node = int16_t(xfr_valid(marker) ? marker : filler);
            if (slot.label != 'S')
                link.linkFlags |= 0x02;
        } else {
            link.linkFlags |= 0x01;
        }
        int index = add(link);
        // A participle before a noun fills its gap with that noun (a written
        // letter): the noun takes its particle from its own place, not the
        // participle's case slot (書かれた手紙である, not 手紙であることを). A
        // numeral's slots of its noun ('=', '-') still give their texts.
        bool modified = g_.nodes[node_].parent == filler && slot.label != '=' && slot.label != '-';
        if (filler == XFR_NONE || index < 0 || modified)
            return;
        // The surface subject filling another slot is the object of a
        // passive (会議は開催された): it keeps its subject particle.
        bool promoted = g_.nodes[filler].category == 'S' && slot.label != 'S';
        if (text && !promoted)
            give_text(text, slot.form, filler, index);
        else
            g_.nodes[filler].slotLink = int16_t(index);
    }

    // The slot's text goes to its filler, or to the word for '-' and '='.
    void give_text(const char* source, uint8_t slotFlags, int filler, int link) {
        char text[SLOT_TEXT_MAX + 1];
        std::strncpy(text, source, SLOT_TEXT_MAX);
        text[SLOT_TEXT_MAX] = 0;
        TransferNode& f = g_.nodes[filler];
        if (char* trail = std::strstr(text, "//")) {
            *trail = 0;
            f.trailText = int16_t(xbuf_add(trail + 2));
        }
        ExportWord& e = g_.copy[wordIndex_];
        if (text[0] == '-' || text[0] == '=') {
            int offset = xbuf_add(text);
            const char* kept = xbuf_text(offset);
            (text[0] == '-' ? e.minusText : e.equalText) = kept;
            (text[0] == '-' ? e.minusLink : e.equalLink) = int16_t(link);
        } else if (text[0] == '/') {
            f.slotText2 = int16_t(pool_add(text + 1));
            f.slotFlags2 = slotFlags & 0xF;
            f.slotLink2 = int16_t(link);
        } else {
            f.slotText = int16_t(pool_add(text));
            f.slotFlags = slotFlags & 0xF;
            f.slotLink = int16_t(link);
            if (f.category == '5')
                that_clause_text(filler);
        }
    }

    // A that-clause filling a slot with a text (思う: と) joins with that text
    // after its verb in place of ことを; its conjunction then writes nothing.
    // A verb whose own text closes over the slot's ("!", an indirect
    // question's か) keeps it.
    void that_clause_text(int clause) {
        for (int c = g_.nodes[clause].firstChild; xfr_valid(c); c = g_.nodes[c].nextSibling) {
            TransferNode& k = g_.nodes[c];
            const char* own = pool_text(k.particle);
            if (k.category == 'V' && !(own && own[0] == '!'))
                k.particle = g_.nodes[clause].slotText;
            else if (k.category == '&' && k.word >= 0)
                g_.copy[k.word].equivText = "";
        }
    }

    // Complements that no slot named get links of their own.
    void children() {
        for (int c = g_.nodes[node_].firstChild; xfr_valid(c); c = g_.nodes[c].nextSibling) {
            TransferNode& child = g_.nodes[c];
            if (!std::strchr("COPQSV", child.category) || child.category == 0 ||
                has(child.category) || child.slotLink != -1)
                continue;
            ResultLink link{child.category, child.role2, child.joinForm, LINK_ARGUMENT, 0, -1,
                            int16_t(c),     0xFFFF};
            if (xfr_valid(child.marker)) {
                const TransferNode& marker = g_.nodes[child.marker];
                link.role = 'P';
                link.slotFlags = marker.slotFlags;
                link.value = marker_value(marker);
                link.node = child.marker;
            } else if (const char* particle = pool_text(child.particle)) {
                link.text = int16_t(extra_add(result_, particle));
                link.linkFlags |= LINK_HAS_TEXT;
            }
            if (link.role != 'S')
                link.linkFlags |= 0x02;
            int index = add(link);
            if (index >= 0)
                child.slotLink = int16_t(index);
        }
    }

    // The value of the marker word's first slot that has one.
    int16_t marker_value(const TransferNode& marker) {
        const TransferWord* mw = marker.word >= 0 ? xfr_word(marker.word) : nullptr;
        if (!mw || !mw->equivRecord)
            return 0;
        SenseRecord sense;
        ent_get_sense(mw->equivRecord, &sense);
        for (int i = 0; i < sense.caseCount; ++i) {
            CaseSlot slot;
            ent_get_case(mw->frameSlots + 8 * (sense.firstCase + i), &slot);
            if (slot.word & 0xF) {
                int16_t value = rec_get_list(mw->frameValues, slot.firstList);
                return value < 0 ? 0 : value;
            }
        }
        return 0;
    }

    SentenceResult* result_;
    XfrState& g_;
    int node_;
    int wordIndex_;
    const TransferWord& w_;
    SenseRecord sense_;
    char letters_[8] = {};
    int count_ = 0;
};

// Visits marker, partner, children, the group node and then the node's own
// word; every node and word once.
struct LinkWalk {
    SentenceResult* result;
    bool seenNode[XFR_NODE_MAX] = {};
    bool seenWord[XFR_WORD_MAX] = {};

    void visit(int n) {
        XfrState& g = xfr_state();
        if (!xfr_valid(n) || seenNode[n])
            return;
        seenNode[n] = true;
        const TransferNode& node = g.nodes[n];
        visit(node.marker);
        visit(node.partner);
        for (int c = node.firstChild; xfr_valid(c); c = g.nodes[c].nextSibling)
            visit(c);
        visit(node.refNode);
        int w = node.word;
        if (w >= 0 && w < g.wordCount && !seenWord[w] && g.words[w].equivRecord) {
            seenWord[w] = true;
            LinkMaker(result, n, w).make();
        }
    }
};

}  // namespace

void xfr_export(SentenceResult* result) {
    XfrState& g = xfr_state();
    for (int i = 0; i < g.nodeCount; ++i)
        export_node(g.nodes[i]);
    int count = g.wordCount;
    if (!result->words)
        count = 0;
    else if (count > result->wordCapacity)
        count = result->wordCapacity;
    for (int i = 0; i < g.wordCount; ++i) {
        g.copy[i] = export_copy(g.words[i]);
        if (i < count)
            result->words[i] = result_word(result, g.words[i]);
    }
    LinkWalk walk{result};
    walk.visit(0);
    xfr_export_texts();
    result->wordCount = uint16_t(count);
}

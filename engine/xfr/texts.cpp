// The export texts: each word's join text (its particle, its marker's
// equivalent or its slot text, conjugated where the marker asks), the form it
// takes, こと/もの before the text of a conjugating word, and the texts a
// coordination hands to its conjuncts.
#include <cstring>

#include "dict/equiv/generate.h"
#include "engine/xfr/xfr_internal.h"
#include "platform/text/convert.h"

namespace {

const TransferWord* word_of(int n) {
    return xfr_valid(n) && xfr_state().nodes[n].word >= 0 ? xfr_word(xfr_state().nodes[n].word)
                                                          : nullptr;
}

// text conjugated in the form by the word's type, flag word and value.
void conjugate(const TransferWord& w, int form, char* text) {
    char second[GEN_TEXT_SIZE] = {}, join[GEN_TEXT_SIZE] = {};
    uint8_t kept = 0;
    if (gen_conjugate(w.conjType, &form, &kept, w.equivFlags, w.equivValue, text, second, join) < 0)
        return;
    size_t n = std::strlen(text);
    text_copy(text + n, GEN_TEXT_SIZE - n, second);
}

void append(char* text, const char* piece) {
    size_t n = std::strlen(text);
    text_copy(text + n, GEN_TEXT_SIZE - n, piece);
}

// The marker's equivalent in the form; a marker standing for a group gives
// its words' equivalents, those of `P` nodes conjugated.
void marker_text(int marker, int form, char* text) {
    if (const TransferWord* w = word_of(marker)) {
        append(text, w->equivText ? w->equivText : "");
        conjugate(*w, form, text);
        return;
    }
    int m = xfr_state().nodes[marker].refNode;
    for (int c = xfr_valid(m) ? xfr_state().nodes[m].firstChild : -1; xfr_valid(c);
         c = xfr_state().nodes[c].nextSibling) {
        const TransferWord* w = word_of(c);
        if (!w || !w->equivText)
            continue;
        char piece[GEN_TEXT_SIZE] = {};
        text_copy(piece, sizeof piece, w->equivText);
        if (xfr_state().nodes[c].category == 'P')
            conjugate(*w, form, piece);
        append(text, piece);
    }
}

// The join text of n into text (empty: none) and its form.
bool join_text(const TransferNode& n, char* text, int* form) {
    const char* particle = pool_text(n.particle);
    const char* slotText = pool_text(n.slotText);
    const TransferWord* marker = xfr_valid(n.marker) ? word_of(n.marker) : nullptr;
    *form = n.slotFlags;
    if (particle && particle[0] == '!') {
        text_copy(text, GEN_TEXT_SIZE, particle + 1);
        *form = n.joinForm;
    } else if (!slotText && !xfr_valid(n.marker)) {
        *form = n.joinForm;
        if (!particle)
            return false;
        text_copy(text, GEN_TEXT_SIZE, particle);
    } else if (!slotText) {
        marker_text(n.marker, n.slotFlags, text);
    } else {
        text_copy(text, GEN_TEXT_SIZE, slotText);
        if (marker && marker->equivFlags)
            conjugate(*marker, n.slotFlags, text);
    }
    return true;
}

constexpr const char* NOT_NOMINALISED[] = {"-", "+", "*", "ぬ", "ね", "ざ", "じ", "ず"};
constexpr int FORM_TERMINAL = 7;
constexpr int FORM_ATTRIBUTIVE = 8;
constexpr int FORM_CONTINUATIVE = 4;  // 連用 (Y)

// こと (terminal) or もの (attributive) before the join text of a
// conjugating word that joins in the form 0; null when neither applies.
const char* nominaliser(const TransferNode& n, const TransferWord& w, const char* text, int form,
                        int* newForm) {
    if (w.conjType == 0 || form != 0)
        return nullptr;
    for (const char* head : NOT_NOMINALISED)
        if (std::strncmp(text, head, std::strlen(head)) == 0)
            return nullptr;
    if (n.category == 'G' || n.role2 == 'V') {
        *newForm = FORM_TERMINAL;
        return "こと";
    }
    if (n.category == 'J' || n.role2 == 'A') {
        *newForm = FORM_ATTRIBUTIVE;
        return "もの";
    }
    return nullptr;
}

// A complement that joins a linking verb in its 連用 form with no text of its
// own (暗くなる, 若く見える): a verb's state (疲れている) joins in ように instead
// (疲れているように見える), as its 連用 form would run into the verb.
bool verbal_manner(const TransferWord& w, const char* text, int form) {
    return text[0] == '\0' && form == FORM_CONTINUATIVE && w.conjType >= XFR_TYPE_FIRST_VERB &&
           w.conjType <= XFR_TYPE_LAST_VERB;
}

// An adjective that completes a verb of becoming or making ([CA]{に}: get,
// become, make) joins it in its continuative form, 暖かくなる, 静かになる,
// 金持ちになる, 幸せにする, not as a noun (暖かいものになる).
bool adverbial_complement(const TransferNode& n, const TransferWord& w, const char* text,
                          int form) {
    return form == 0 && n.role2 == 'A' && std::strcmp(text, "に") == 0 &&
           (w.conjType == XFR_TYPE_ADJECTIVE || w.conjType == XFR_TYPE_NA_ADJECTIVE ||
            w.conjType == XFR_TYPE_NO_ADJECTIVE);
}

void word_texts(const TransferNode& n) {
    ExportWord& e = xfr_state().copy[n.word];
    char text[GEN_TEXT_SIZE] = {};
    int form = 0;
    e.joinText = nullptr;
    if (!join_text(n, text, &form)) {
        e.formCode = uint8_t(form);
        return;
    }
    int newForm = form;
    if (adverbial_complement(n, xfr_state().words[n.word], text, form)) {
        text[0] = '\0';
        newForm = FORM_CONTINUATIVE;
    } else if (verbal_manner(xfr_state().words[n.word], text, form)) {
        text_copy(text, GEN_TEXT_SIZE, "ように");
        newForm = FORM_TERMINAL;
    } else if (const char* head = nominaliser(n, xfr_state().words[n.word], text, form, &newForm)) {
        char joined[GEN_TEXT_SIZE] = {};
        text_copy(joined, sizeof joined, head);
        append(joined, text);
        text_copy(text, sizeof text, joined);
    }
    e.formCode = uint8_t(newForm);
    e.joinText = xbuf_text(xbuf_add(text));
}

// The last conjunct of the group takes over what follows the group; the
// earlier ones take the second slot text of the conjunct before the last.
void hand_to_conjuncts(TransferNode& n, int m) {
    int first = XFR_NONE, beforeLast = XFR_NONE, last = XFR_NONE;
    for (int c = xfr_state().nodes[m].firstChild; xfr_valid(c);
         c = xfr_state().nodes[c].nextSibling) {
        const TransferNode& k = xfr_state().nodes[c];
        if (k.category != n.category && k.category != n.role2)
            continue;
        if (first == XFR_NONE)
            first = c;
        beforeLast = last;
        last = c;
    }
    if (last == XFR_NONE)
        return;
    TransferNode& l = xfr_state().nodes[last];
    l.joinForm = n.joinForm;
    l.particle = n.particle;
    l.slotFlags = n.slotFlags;
    l.slotText = n.slotText;
    l.slotLink = n.slotLink;
    l.marker = n.marker;
    n.slotLink = n.marker = -1;
    l.spanTag = int16_t(first);
    if (n.category >= '0' && n.category <= '9') {
        int v = -1, firstV = -1;
        for (int c = l.firstChild; xfr_valid(c) && v < 0; c = xfr_state().nodes[c].nextSibling)
            if (xfr_state().nodes[c].category == 'V')
                v = c;
        for (int c = xfr_state().nodes[first].firstChild; xfr_valid(c) && firstV < 0;
             c = xfr_state().nodes[c].nextSibling)
            if (xfr_state().nodes[c].category == 'V')
                firstV = c;
        if (v >= 0 && firstV >= 0)
            xfr_state().nodes[v].spanTag = int16_t(firstV);
    }
    if (beforeLast == XFR_NONE)
        return;
    const TransferNode source = xfr_state().nodes[beforeLast];
    for (int c = first; xfr_valid(c) && c != last; c = xfr_state().nodes[c].nextSibling) {
        TransferNode& k = xfr_state().nodes[c];
        if (k.category != n.category && k.category != n.role2)
            continue;
        k.slotText = source.slotText2;
        k.slotFlags = source.slotFlags2;
        k.slotLink = source.slotLink2;
    }
}

void texts(int n, int depth) {
    if (!xfr_valid(n) || depth > XFR_NODE_MAX)
        return;
    TransferNode& node = xfr_state().nodes[n];
    if (node.word >= 0 && node.word < xfr_state().wordCount)
        word_texts(node);
    int m = node.refNode;
    if (xfr_valid(m)) {
        hand_to_conjuncts(node, m);
        for (int c = xfr_state().nodes[m].firstChild; xfr_valid(c);
             c = xfr_state().nodes[c].nextSibling)
            texts(c, depth + 1);
    }
    for (int c = node.firstChild; xfr_valid(c); c = xfr_state().nodes[c].nextSibling)
        texts(c, depth + 1);
}

}  // namespace

void xfr_export_texts() {
    texts(0, 0);
}

namespace {

const ExportWord* exported(int n) {
    int w = xfr_valid(n) ? xfr_state().nodes[n].word : -1;
    return w >= 0 && w < xfr_state().wordCount ? &xfr_state().copy[w] : nullptr;
}

const char* without_marker(const char* text) {
    return text && text[0] ? text + 1 : nullptr;
}

// A `,` child with node flag 0x10 before any `&` or `+` child.
bool listed_negation(int p) {
    for (int c = xfr_valid(p) ? xfr_state().nodes[p].firstChild : -1; xfr_valid(c);
         c = xfr_state().nodes[c].nextSibling) {
        const TransferNode& k = xfr_state().nodes[c];
        if (k.category == '&' || k.category == '+')
            return false;
        if (k.category == ',' && (k.formFlags & 0x10))
            return true;
    }
    return false;
}

}  // namespace

bool xfr_particle_node(int n, const char** minusTexts, int capacity, GenParticleNode* out) {
    const ExportWord* e = exported(n);
    if (!e || !out)
        return false;
    const TransferNode& node = xfr_state().nodes[n];
    int p = node.parent;
    *out = GenParticleNode{};
    out->conjType = e->conjType;
    out->flags = e->equivFlags;
    out->marks = e->marks;
    out->equalText = without_marker(e->equalText);
    int count = 0;
    for (int c = node.firstChild; xfr_valid(c) && count < capacity;
         c = xfr_state().nodes[c].nextSibling)
        if (const ExportWord* child = exported(c); child && child->minusText)
            minusTexts[count++] = without_marker(child->minusText);
    out->childMinusTexts = count ? minusTexts : nullptr;
    out->childCount = count;
    out->category = char(node.category);
    out->role = char(node.role);
    if (xfr_valid(p)) {
        out->parentCategory = char(xfr_state().nodes[p].category);
        out->parentRole2 = char(xfr_state().nodes[p].role2);
        const ExportWord* pe = exported(p);
        out->parentJoin = pe ? pe->joinText : nullptr;
    }
    const TransferWord* marker = xfr_valid(node.marker) ? word_of(node.marker) : nullptr;
    out->markerIsOf = marker && marker->textBase && std::strcmp(marker->textBase, "of") == 0;
    bool isMarker = xfr_valid(p) && xfr_state().nodes[p].marker == n;
    out->listedNegation = listed_negation(isMarker ? xfr_state().nodes[p].parent : p);
    return true;
}

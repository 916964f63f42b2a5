// The senses of a word's dictionary entries, the display text of one sense,
// and the listing that ReferDict shows.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dict/entry/layout.h"
#include "dict/equiv/generate.h"
#include "dict/lookup/lookup.h"
#include "dict/lookup/token.h"
#include "dict/pos/pos.h"
#include "dict/records/recstore.h"
#include "dict/udset/udset.h"
#include "engine/stages/records.h"
#include "engine/stages/services.h"
#include "server/dictsvc/dictsvc.h"

namespace {

// Looks a word up as a whole headword and turns the senses found into display text. dsv_each_entry
// drives everything: it runs the look-up, fetches each record and hands the matching senses to a
// visitor. For a listing the visitor is listing_visit, which groups senses under dictionary labels
// and part-of-speech headings and gets each text from dsv_render_equivalent. The look-up reads the
// engine's shared option word, so the functions that narrow it save it first and put it back
// afterwards.
constexpr int kLearningKind = 32;
constexpr int kUserBit = 0x10;
constexpr uint32_t kNegatedFlag = 0x80000000;
constexpr int kClassBits = 0xE00;
constexpr int kAdnominalClass = 0x400;
constexpr int kFormAttributive = 8, kFormFinal = 7, kFormJoining = 14;
constexpr char kNotRegistered[] = "この単語は登録されていません。";

SenseRecord sense_of(const RecordView& view, int i) {
    SenseRecord s{};
    ent_get_sense(view.senses + i * ENT_SENSE_SIZE, &s);
    return s;
}

// Appends the conjugated ending of the sense's type in form (flags and field
// as the sense has them) to text.
void append_ending(std::string& text, int type, int form, uint32_t flags, int field) {
    // Only main and second reach the text; join is filled because the call takes it. A negative
    // result leaves the text as it was.
    char main[GEN_TEXT_SIZE] = "", second[GEN_TEXT_SIZE] = "", join[GEN_TEXT_SIZE] = "";
    uint8_t kept = 0;
    if (gen_conjugate(type, &form, &kept, flags, field, main, second, join) >= 0)
        text += std::string(main) + second;
}

// The particle phrase of a case slot: nothing for an okurigana beginning
// with '-', '+' or '*'; in "（" "）" when the slot may be omitted or the sense
// is of class 0x800; the particle text is cut at "//".
std::string case_particle(const RecordView& view, const CaseSlot& c, int code) {
    if (c.okurigana == CASE_NO_OKURIGANA)
        return "";
    std::string text = view.pool + c.okurigana;
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == '*')
        return "";
    // With the pool text "から//より" the phrase is "から", or "（から）" for an omittable slot.
    if (size_t cut = text.find("//"); cut != std::string::npos)
        text.resize(cut);
    if ((c.form & CASE_OMITTABLE) != 0 || (code & kClassBits) == 0x800)
        return "（" + text + "）";
    return text;
}

// State carried from one visit to the next during a single walk: the label and heading last
// written, the next line number, and the place in the text where the current heading's lines
// begin.
struct Listing {
    std::string text;
    int capacity;
    std::string label, heading;
    int kind = 0;
    int number = 0;
    size_t headingStart = 0;
    bool all = true;
    std::string headword;
    // Appends a piece while the capacity lasts: false when it is used up.
    bool put(const std::string& piece) {
        // The text stays shorter than the capacity so that its NUL fits. With capacity 10 and 6
        // bytes held, a piece of 3 is taken and a piece of 4 is refused whole.
        if (int(text.size() + piece.size()) >= capacity)
            return false;
        text += piece;
        return true;
    }
};

// Returning 0 skips a sense and lets the walk go on; -1 ends it once the capacity is used up, and
// the text gathered so far remains the listing.
int listing_visit(int kind, const RecordView& view, int sense, uint32_t, void* arg) {
    Listing& l = *static_cast<Listing*>(arg);
    if (!l.all && (kind & kUserBit) == 0)
        return 0;
    char label[UDS_NAME_MAX + 32];
    dsv_dictionary_label(kind, label, sizeof label);
    if (label != l.label) {
        if (!l.label.empty() && !l.put("\r\n"))
            return -1;
        if (!l.put(std::string("《") + label + "》\r\n"))
            return -1;
        l.label = label;
        l.kind = kind;
        // Forgetting the heading makes it print again under the new label even when the part of
        // speech is the same.
        l.heading.clear();
    }
    const SenseRecord s = sense_of(view, sense);
    char heading[64];
    dsv_pos_heading(kind, pos_code(s.pos), heading, sizeof heading);
    if (heading != l.heading) {
        l.heading = heading;
        if (!l.put(l.headword + " 【" + heading + "】\r\n"))
            return -1;
        l.number = 1;
        // The search for repeats starts here, so the same text may appear again under another
        // heading.
        l.headingStart = l.text.size();
    }
    char text[DSV_EQUIVALENT_MAX];
    const int style = l.headword.find('/') != std::string::npos ? 0x10 : 0;
    if (dsv_render_equivalent(text, sizeof text, view, sense, l.kind, style, 0) < 1 ||
        text[0] == '\0')
        return 0;
    // The same text under this heading is shown once.
    const std::string tail = std::string(". ") + text + "\r\n";
    for (size_t at = l.headingStart; at < l.text.size();) {
        // Each piece put after the heading ends with a line break, so the search finds one.
        const size_t end = l.text.find("\r\n", at);
        const std::string line = l.text.substr(at, end + 2 - at);
        if (line.size() >= tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            return 0;
        at = end + 2;
    }
    char line[DSV_EQUIVALENT_MAX + 16];
    std::snprintf(line, sizeof line, "   %3d. %s\r\n", l.number++, text);
    return l.put(line) ? 0 : -1;
}

}  // namespace

// Walks in two steps: one look-up collects tokens for the word, then each token of the full length
// selects senses from its record. The visitor runs after the option word is restored, so it sees
// the caller's options.
int dsv_each_entry(const char* word, DsvVisit visit, uint32_t lookupFlags, void* arg) {
    const int length = int(std::strlen(word));
    if (length == 0 || length > 0x7FFF)
        return 0;
    dic_new_sentence();
    std::vector<TokenRecord> buffer(TOKEN_MAX);
    TokenBuffer tokens{buffer.data(), uint32_t(TOKEN_BUFFER_SIZE), 0};
    LookupRequest request{
        0, uint16_t(length), uint16_t(length), 0, lookupFlags | LOOKUP_EVERY_ITEM, 0, 0};
    dic_reset_match_spans();
    // Special expressions, contractions, digit groups and default entries
    // stay out of a dictionary listing.
    EngineState& state = eng_state();
    const uint32_t saved = state.optionWord;
    // The mask only clears bits. A bit that dsv_render_listing has already cleared, such as 0x1
    // for user dictionaries alone, therefore stays cleared here.
    state.optionWord &= 0xC1;
    const int found = dic_lookup_at(word, &request, &tokens);
    state.optionWord = saved;
    if (found <= 0)
        return 0;
    int lastKind = -1;
    uint32_t lastId = 0;
    uint8_t* record = nullptr;
    for (int t = 0; t < tok_count(&tokens); ++t) {
        const TokenRecord& token = buffer[size_t(t)];
        // Tokens for a shorter beginning of the word are not entries of the whole word.
        if (token.length != length)
            continue;
        // Neighbouring tokens of one record share a single fetch. A failed fetch leaves record
        // null, which skips the following tokens of that record too.
        if (token.kind != lastKind || token.id != lastId) {
            lastKind = token.kind;
            lastId = token.id;
            if (dic_get_record(token.kind, token.id, &record) != 0)
                record = nullptr;
        }
        if (record == nullptr)
            continue;
        RecordView view{};
        rec_view(record, &view);
        const RecordHeader h = rec_header(record);
        // The token's field is both the index where the scan starts and the group it wants. With
        // sense groups 0, 0, 2, 2, 4 and field 2, senses 2 and 3 are visited.
        for (int i = token.field; i < h.senseCount; ++i) {
            if (sense_of(view, i).group != token.field)
                continue;
            if (int st = visit(token.kind, view, i, token.id, arg); st != 0)
                return st;
        }
    }
    return 0;
}

void dsv_each_sense_code(const char* word, int length, void (*visit)(int code, void* context),
                         void* context) {
    // The lambda must be a plain function pointer and cannot capture, so the callback and its
    // context travel through arg. The struct can live on the stack because the walk ends before
    // this function returns.
    struct Visit {
        void (*visit)(int, void*);
        void* context;
    } v{visit, context};
    // The copy ends the word after length bytes, since dsv_each_entry measures its word with
    // strlen. A negative length gives an empty word and no visits.
    const std::string headword(word, size_t(std::max(length, 0)));
    dsv_each_entry(
        headword.c_str(),
        [](int, const RecordView& view, int sense, uint32_t, void* arg) {
            const Visit& v = *static_cast<Visit*>(arg);
            v.visit(pos_code(sense_of(view, sense).pos), v.context);
            return 0;
        },
        LOOKUP_FOLDED, &v);
}

void dsv_dictionary_label(int kind, char* out, int capacity) {
    std::string label;
    // Kind 32 lacks the user bit, so this test must come before the next one or learned entries
    // would get the basic dictionary's label.
    if (kind == kLearningKind)
        label = "学習辞書";
    else if ((kind & kUserBit) == 0)
        label = "基本語辞書";
    else {
        char description[UDS_NAME_MAX];
        uds_description(kind, description);
        label = std::string("ユーザ辞書：") + description;
    }
    std::snprintf(out, size_t(capacity), "%s", label.c_str());
}

void dsv_pos_heading(int kind, int code, char* out, int capacity) {
    char group[POS_GROUP_NAME_SIZE];
    std::string heading = pos_group_name_of(code, group);
    // Only kind 128 splits verbs, by the second letter of the part-of-speech name: 'i' or 't'.
    // Other letters keep the general heading.
    if (heading == "動詞" && kind == 128) {
        char name[POS_NAME_SIZE];
        pos_name(code, name);
        if (name[1] == 'i')
            heading = "自動詞";
        else if (name[1] == 't')
            heading = "他動詞";
    }
    std::snprintf(out, size_t(capacity), "%s", heading.c_str());
}

// Builds the text from left to right: ordinary case phrases, the equivalent with its comparison
// and ending, then the slots labelled '-' or '='. Auxiliary senses ("aux", "pls") consist of their
// conjugated ending alone.
int dsv_render_equivalent(char* out, int capacity, const RecordView& view, int sense, int,
                          int style, int degree) {
    const SenseRecord s = sense_of(view, sense);
    const int code = pos_code(s.pos);
    // strnlen bounds the read in case the name fills its field without a NUL.
    const std::string pos(s.pos, strnlen(s.pos, sizeof s.pos));
    std::string text;
    if (pos == "aux" || pos == "pls") {
        append_ending(text, s.conj, kFormJoining, s.flags | (pos == "pls" ? 4 : 0), s.field);
    } else {
        std::string stem;
        for (int i = 0; i < s.caseCount; ++i) {
            CaseSlot c{};
            ent_get_case(view.cases + (s.firstCase + i) * ENT_CASE_SIZE, &c);
            if (c.label != '-' && c.label != '=')
                stem += case_particle(view, c, code);
        }
        char word[GEN_TEXT_SIZE] = "";
        // The comparison text goes in first and the equivalent is appended to it, so
        // gen_format_word works on both together. The append is cut at the buffer's size.
        gen_add_comparison(pos_word_class(code), degree, word, sizeof word);
        std::strncat(word, view.pool + s.equivalent, sizeof word - std::strlen(word) - 1);
        gen_format_word(word, sizeof word, uint32_t(style));
        std::string main = word;
        if (s.conj != 0) {
            // A conjugated sense expresses negation through its ending, so the extra bit goes to
            // gen_conjugate. A sense without conjugation gets " ～ ない " further down instead.
            const uint32_t flags = s.flags & kNegatedFlag ? s.flags | 0x200 : s.flags;
            append_ending(main, s.conj,
                          (code & kClassBits) == kAdnominalClass ? kFormAttributive : kFormFinal,
                          flags, s.field);
        }
        text = stem + main;
        for (int i = 0; i < s.caseCount; ++i) {
            CaseSlot c{};
            ent_get_case(view.cases + (s.firstCase + i) * ENT_CASE_SIZE, &c);
            if ((c.label != '-' && c.label != '=') || c.okurigana == CASE_NO_OKURIGANA)
                continue;
            const std::string oku = view.pool + c.okurigana;
            if (oku.empty() || oku[0] == '-' || oku[0] == '+' || oku[0] == '*')
                continue;
            // A '-' slot is set off by the wave mark, while a '=' slot follows the word directly.
            text += c.label == '-' ? " ～ " + oku : oku;
        }
        if (s.conj == 0 && (s.flags & kNegatedFlag) != 0)
            text += " ～ ない ";
        else if (s.conj == 0 && s.flags != 0) {
            std::string ending;
            append_ending(ending, s.conj, kFormJoining, s.flags, s.field);
            if (!ending.empty())
                text += " ～ " + ending;
        }
    }
    if (text.empty())
        text = "<訳なし>";
    if (capacity <= 0)
        return capacity;
    // The NUL is counted here: capacity 10 with 6 bytes of text returns 3, and with 12 bytes
    // returns -3 and leaves an empty string.
    const int left = capacity - int(text.size()) - 1;
    if (left < 0) {
        out[0] = '\0';
        return left;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return left;
}

int dsv_render_listing(const char* word, char* out, int capacity, bool all) {
    if (out == nullptr || capacity <= 0)
        return 0;
    Listing l{};
    l.capacity = capacity;
    l.all = all;
    l.headword = word != nullptr ? word : "";
    EngineState& state = eng_state();
    const uint32_t saved = state.optionWord;
    state.optionWord &= ~(OPT_SPECIAL_EXPRESSIONS | (all ? 0 : 0x1));
    gen_set_style(16);
    // A null word skips the look-up and so ends with the not-registered text.
    if (word != nullptr)
        dsv_each_entry(word, listing_visit, LOOKUP_FOLDED, &l);
    state.optionWord = saved;
    if (l.text.empty())
        l.text = std::string(kNotRegistered).substr(0, size_t(capacity - 1));
    // Both sources of the text keep it below capacity: put refuses longer pieces, and the fallback
    // is cut to capacity - 1 bytes.
    std::memcpy(out, l.text.c_str(), l.text.size() + 1);
    return int(l.text.size());
}

int dsv_refer(const char* word, int32_t* length, char* out) {
    if (length == nullptr || out == nullptr || *length <= 0)
        return 0;
    out[0] = '\0';
    const int n = dsv_render_listing(word, out, *length, true);
    *length = n + 1;
    // The not-registered text also counts as written and gives 1. A buffer of one byte holds only
    // the NUL, so the length becomes 1 and the result 0.
    return n > 0 ? 1 : 0;
}

// The words of the current sentence: their links, their part-of-speech
// candidates and the user's choice of one, and the texts and spans of the
// word correspondence.
#include <cstring>

#include "dict/equiv/choices.h"
#include "dict/equiv/edit.h"
#include "dict/equiv/pool.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "server/dictsvc/dictsvc.h"
#include "server/engctl/internal.h"
#include "server/units/units.h"

namespace {

// The result of the unit that holds word number `word`, and the word's span
// in it.
int word_result(int word, int* unit, int* span, SentenceResult* result) {
    if (unit_root() < 0)
        return ST_NOT_TRANSLATED;
    int st = unit_map_word(word, unit, span);
    return st < 0 ? st : unit_result(*unit, result);
}

}  // namespace

// Looks up the links of the word at a position on one side, then writes two 16-bit counts followed
// by four-byte items. The client's position is turned into the root unit's own before the search,
// and the positions found are turned back afterwards. The buffer must have room for the counts and
// every item.
int eng_get_equiv(int side, int position, unsigned char* out) {
    if (out == nullptr)
        return ST_BAD_ARG;
    // Both counts are zero on every failing return from here on, so a reader of the buffer finds
    // no items.
    std::memset(out, 0, 4);
    const int root = unit_root();
    SentenceResult r{};
    if (root < 0 || unit_result(root, &r) < 0)
        return ST_NOT_TRANSLATED;
    // The root's words count from its start in the text and its output from
    // behind its prefix; the client counts both from the start.
    const TranslationUnit* u = unit_at(root);
    const int shift = side == 0 ? u->start : u->prefixLength;
    int st = eqv_links_at(&r, side, position - shift, out);
    if (st < 0) {
        std::memset(out, 0, 4);
        return st;
    }
    const int sources = le_get16(out), targets = le_get16(out + 2);
    // Source items come first and target items follow, each side with its own shift. With counts 2
    // and 1, the items at bytes 4 and 8 gain the unit's start and the item at byte 12 gains the
    // prefix length. Only the first two bytes of an item change.
    for (int i = 0; i < sources + targets; ++i) {
        unsigned char* item = out + 4 + 4 * i;
        le_put16(item, uint16_t(le_get16(item) + (i < sources ? u->start : u->prefixLength)));
    }
    return st;
}

int eng_get_word(int word, int* length, char* out, int flags) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    int unit = 0, span = 0;
    SentenceResult r{};
    int st = word_result(word, &unit, &span, &r);
    if (st < 0)
        return st;
    // Room and flags go in and come back through these locals. The length is handed back even with
    // a failing status, while bit 0 of the flags becomes canLearn only on success.
    int32_t room = *length, learnFlags = flags;
    st =
        dsv_build_candidates(&r, unit_text() + unit_at(unit)->start, span, out, &room, &learnFlags);
    *length = room;
    if (st >= 0)
        eng_control_values().canLearn = (learnFlags & 1) != 0;
    return st;
}

int eng_set_word(int word, int choice) {
    int unit = 0, span = 0;
    SentenceResult r{};
    int st = word_result(word, &unit, &span, &r);
    if (st < 0)
        return st;
    // A candidate of a span without record replaces the span's text.
    int owner = -1, standing = span;
    const EquivEntry* e = eqv_pool_entry(choice);
    // Entry 0 and entries with a sense skip this branch and go through eqv_set_word, which also
    // receives the learn switch.
    if (choice != 0 && e != nullptr && e->sense < 0 &&
        eqv_word_entry(&r, span, &owner, &standing) == 0)
        return eqv_set_span_text(&r, standing, e->text);
    return eqv_set_word(&r, span, choice, eng_control().learn, unit_at(unit)->start);
}

int eng_get_hinshi(int word, int* length, char* out) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    int unit = 0, span = 0, canLearn = 0;
    SentenceResult r{};
    int st = word_result(word, &unit, &span, &r);
    if (st < 0)
        return st;
    st = eqv_get_hinshi(&r, span, out, length, &canLearn);
    // Stored whatever the status; the local starts at 0, so a call that never sets it turns
    // learning off.
    eng_control_values().canLearn = canLearn != 0;
    return st;
}

int eng_set_hinshi(int word, int choice) {
    int unit = 0, span = 0;
    SentenceResult r{};
    int st = word_result(word, &unit, &span, &r);
    if (st < 0)
        return st;
    const int offset = unit_at(unit)->start;
    st = eqv_set_hinshi(&r, span, choice, eng_control().learn, offset);
    // The choice has to be made before this call, because eng_retranslate collects the chosen
    // words from the root's result and then translates with them.
    return st < 0 ? st : eng_retranslate();
}

int eng_source_text(const char** source, const char** translation, UnitWordSpan* sourceWords,
                    UnitWordSpan* translationWords) {
    if (source == nullptr || translation == nullptr || sourceWords == nullptr ||
        translationWords == nullptr)
        return ST_BAD_ARG;
    return unit_source_text(source, translation, sourceWords, translationWords);
}

int eng_target_text(int count, const char* source, const char* translation,
                    const UnitWordSpan* sourceWords, const UnitWordSpan* translationWords,
                    unsigned char* info, unsigned char* info2) {
    if (unit_root() < 0)
        return ST_NOT_TRANSLATED;
    int st = unit_target_text(count, source, translation, sourceWords, translationWords);
    // The positions are read only after the spans have been accepted; on failure info and info2
    // stay untouched.
    if (st >= 0)
        eng_phrase_positions(info, info2);
    return st;
}

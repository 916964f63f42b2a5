// Editing a finished result. Spans name output ranges; a span may stand for
// another (its tag's bit 0x8000), and a word is reached from its own span or
// from a link of a case frame that targets the span.
#include "dict/equiv/edit.h"

#include <cstring>
#include <string>

#include "dict/equiv/choices.h"
#include "dict/equiv/generate.h"
#include "dict/equiv/pool.h"
#include "dict/equiv/services.h"
#include "dict/pos/pos.h"
#include "dict/records/flags.h"
#include "dict/records/recstore.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Bits of an equivalent's flag word (FLAG_) and of a word's formFlags (FORM_). eqv_regenerate_word
// carries changes from the first set over to the second.
constexpr uint32_t FLAG_P = 0x40000;
constexpr uint32_t FLAG_NEGATION = 0x80000200;
constexpr uint32_t FLAG_FIELD = 0x20000;
constexpr uint32_t FORM_KEPT = 0x1000;
constexpr uint32_t FORM_NEGATIVE = 0x200;

bool span_ok(const SentenceResult* r, int span) {
    return span >= 0 && span < r->spanCount;
}

// Read as a signed 16-bit number, a negative length marks a word without a source range. Zero
// still passes, so callers that need a nonempty range test for that separately.
bool word_has_source(const ResultWord& w) {
    return int16_t(w.sourceLength) >= 0;
}

// The word with a case-frame link (flags 0x4 and 0x40) to the span, or -1.
int word_linked_to(const SentenceResult* r, int span) {
    // Words are tried in index order and the first match wins. A link counts only with both flags
    // set; one of the two isn't enough.
    for (int w = 0; w < r->wordCount; ++w) {
        const ResultWord& word = r->words[w];
        for (int i = 0; i < word.linkCount; ++i) {
            int l = word.firstLink + i;
            if (l >= r->linkCount)
                break;
            const ResultLink& link = r->links[l];
            if ((link.linkFlags & (LINK_ARGUMENT | LINK_HAS_TEXT)) ==
                    (LINK_ARGUMENT | LINK_HAS_TEXT) &&
                link.span == span)
                return w;
        }
    }
    return -1;
}

// Keeps the low 16 bits, low byte first, whatever the host's byte order: 0x0123 is stored as 23
// 01.
void put16(uint8_t* p, int v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

// The record's first sense and the view of a one-sense record.
bool first_sense(uint8_t* record, RecordView* view, SenseRecord* sense) {
    // A record without senses is refused before its sense array is read. The view is handed back
    // as well because the sense holds offsets that callers resolve against view->pool.
    if (rec_view(record, view) != 0 || rec_header(record).senseCount == 0)
        return false;
    ent_get_sense(view->senses, sense);
    return true;
}

// Degree of comparison of an adjective or adverb form: 2 comparative, 3 superlative.
int degree_of(int posCode) {
    int slot = posCode & 7;
    return slot == 2 || slot == 3 ? slot : 0;
}

// The test for zero is needed: strchr also finds the terminating NUL, so an unset mark would
// otherwise count as a conjugating class.
bool conjugates(int letter) {
    return letter && std::strchr("VMGACJ", letter);
}

int dict_number(int kind) {
    const EquivServices* s = eqv_services();
    return s && s->dict_number ? s->dict_number(kind) : 0;
}

}  // namespace

int eqv_word_entry(const SentenceResult* r, int span, int* word, int* standing) {
    if (!span_ok(r, span))
        return ST_NO_CORRESPONDENCE;
    uint16_t tag = r->spans[span].tag;
    int s = span;
    // Just one step is taken: the tag of the span reached isn't followed in turn. An index outside
    // the spans leaves the span standing for itself.
    if ((tag & SPAN_STANDS_FOR) && span_ok(r, tag & SPAN_INDEX_BITS))
        s = tag & SPAN_INDEX_BITS;
    int w = r->spans[s].word;
    // The span's own word has priority; case-frame links are searched only when that index is
    // unusable.
    if (w < 0 || w >= r->wordCount)
        w = word_linked_to(r, s);
    // This test follows the link search, so a linked word without a source ends as -1 too. The
    // call still returns 0, which is why callers check the word as well as the status.
    if (w >= 0 && !word_has_source(r->words[w]))
        w = -1;
    *word = w;
    *standing = s;
    return 0;
}

int eqv_span_at(const SentenceResult* r, int side, int position) {
    for (int i = 0; i < r->spanCount; ++i) {
        const ResultSpan& s = r->spans[i];
        int start = s.start, length = s.length;
        // On the source side the span's own word decides. Neither the stands-for bit nor
        // case-frame links are followed, and a span without a usable word is passed over.
        if (side == 0) {
            if (s.word < 0 || s.word >= r->wordCount || !word_has_source(r->words[s.word]))
                continue;
            start = r->words[s.word].sourceStart;
            length = int16_t(r->words[s.word].sourceLength);
        }
        // The range is half open: start 4 and length 3 hold positions 4, 5 and 6, but not 7. An
        // empty span therefore never matches.
        if (position >= start && position < start + length)
            return i;
    }
    return ST_NO_CORRESPONDENCE;
}

int eqv_links_at(const SentenceResult* r, int side, int position,
                 uint8_t out[EQV_LINK_RECORD_SIZE]) {
    int span = eqv_span_at(r, side, position);
    if (span < 0)
        return span;
    int word = -1, standing = span;
    int st = eqv_word_entry(r, span, &word, &standing);
    if (st < 0)
        return st;
    std::memset(out, 0, EQV_LINK_RECORD_SIZE);
    int items = 0, sources = 0, targets = 0;
    auto add = [&](int start, int length) {
        // The 4-byte header and ten 4-byte items fill the 44 bytes exactly, the last item lying at
        // offsets 40 and 42. Ranges beyond the tenth are dropped, and the counts rise only when
        // add succeeds, so they match what was written.
        if (items == EQV_LINK_ITEMS)
            return false;
        put16(out + 4 + 4 * items, start);
        put16(out + 6 + 4 * items, length);
        ++items;
        return true;
    };
    const ResultWord* w = word >= 0 ? &r->words[word] : nullptr;
    // The source item has to be added first, since the two counts are all that tells a reader
    // which items are targets. With counts 1 and 2, item 0 is the source and items 1 and 2 are
    // targets.
    if (w && w->sourceLength != 0 && add(w->sourceStart, w->sourceLength))
        sources = 1;
    const ResultSpan& own = r->spans[span];
    if (own.length != 0 && add(own.start, own.length))
        ++targets;
    // A position may hit a span that is merely linked to the word. The word's main span is then
    // listed behind it; when both are the same span, its range isn't written twice.
    if (w && w->span != span && span_ok(r, w->span) && r->spans[w->span].length != 0 &&
        add(r->spans[w->span].start, r->spans[w->span].length))
        ++targets;
    for (int i = 0; w && i < w->linkCount && w->firstLink + i < r->linkCount; ++i) {
        const ResultLink& link = r->links[w->firstLink + i];
        int t = link.span;
        if ((link.linkFlags & (LINK_ARGUMENT | LINK_HAS_TEXT)) != (LINK_ARGUMENT | LINK_HAS_TEXT) ||
            t == span || !span_ok(r, t) || r->spans[t].length == 0)
            continue;
        if (add(r->spans[t].start, r->spans[t].length))
            ++targets;
    }
    put16(out, sources);
    put16(out + 2, targets);
    return w && span_ok(r, w->span) ? w->span : span;
}

int eqv_set_span_text(SentenceResult* r, int span, const char* text) {
    if (!span_ok(r, span))
        return ST_NO_CORRESPONDENCE;
    ResultSpan& s = r->spans[span];
    int total = int(strnlen(r->outputText, RESULT_OUTPUT_SIZE - 1));
    if (s.start < 0 || s.length < 0 || s.start + s.length > total)
        return ST_NO_CORRESPONDENCE;
    int oldEnd = s.start + s.length;
    std::string tail(r->outputText + oldEnd, size_t(total - oldEnd));
    // Both seams are built in this local buffer, so a junction that fails returns before the
    // output text or any span has changed.
    char joined[RESULT_OUTPUT_SIZE];
    std::memcpy(joined, r->outputText, size_t(s.start));
    joined[s.start] = 0;
    int dropped = 0, inserted = 0, tailDropped = 0, tailInserted = 0;
    int n = gen_bracket_spacing(joined, s.start, RESULT_OUTPUT_SIZE, text, &dropped, &inserted, 0);
    if (n < 0)
        return n;
    // Separators put in at the first seam stand ahead of the text and push the start to the right,
    // while bytes dropped there shorten the span.
    int newStart = s.start + inserted, newLength = int(std::strlen(text)) - dropped;
    n = gen_bracket_spacing(joined, n, RESULT_OUTPUT_SIZE, tail.c_str(), &tailDropped,
                            &tailInserted, 0);
    if (n < 0)
        return n;
    std::memcpy(r->outputText, joined, size_t(n) + 1);
    // The change in total length covers both seams. In an 8-byte output, replacing bytes 3-4 by
    // three bytes, with nothing dropped or inserted, gives 6 bytes after the first call and 9
    // after the second. The difference is 1, so a span that started at 6 now starts at 7. Spans
    // that start before the old end stay where they are.
    int delta = n - total;
    for (int i = 0; i < r->spanCount; ++i)
        if (i != span && r->spans[i].start >= oldEnd)
            r->spans[i].start = int16_t(r->spans[i].start + delta);
    s.start = int16_t(newStart);
    s.length = int16_t(newLength);
    return 0;
}

int eqv_attach_marks(SentenceResult* r, int span, const char* opening, const char* closing) {
    if (!span_ok(r, span))
        return ST_NO_CORRESPONDENCE;
    // spanCapacity counts the places still free, not the table's size, so it falls by two as
    // spanCount rises by two.
    if (r->spanCapacity < 2)
        return ST_CAPACITY;
    // The new spans go to the end of the table, which keeps existing span indexes valid. Their tag
    // lacks bit 0x8000, so each stands for itself.
    int open = r->spanCount, close = r->spanCount + 1;
    const ResultSpan& s = r->spans[span];
    r->spans[open] = {s.start, 0, -1, 0x0FFF};
    r->spans[close] = {int16_t(s.start + s.length), 0, -1, 0x0FFF};
    r->spanCount = uint16_t(r->spanCount + 2);
    r->spanCapacity = uint16_t(r->spanCapacity - 2);
    // The opening span is empty and ends where the target starts, so the target counts as lying
    // behind it and is moved along. For a target at 4 with length 2 and a one-byte mark without
    // separators, the target moves to 5 and the closing span goes to 7.
    int st = eqv_set_span_text(r, open, opening);
    if (st == 0) {
        // The closing mark follows the span where the opening one left it.
        r->spans[close].start = int16_t(r->spans[span].start + r->spans[span].length);
        st = eqv_set_span_text(r, close, closing);
    }
    return st;
}

uint32_t eqv_merge_form_flags(uint32_t wordFlags, uint32_t choiceFlags, int form) {
    return rec_merge_form_flags(wordFlags, choiceFlags, form);
}

int eqv_regenerate_word(SentenceResult* r, int span, int conjType, uint32_t flags, int field,
                        int comparison, const char* stem) {
    int word = -1, standing = span;
    int st = eqv_word_entry(r, span, &word, &standing);
    if (st < 0)
        return st;
    if (word < 0)
        return ST_NO_CORRESPONDENCE;
    ResultWord& w = r->words[word];
    // The previous flags are saved before they are overwritten, because the form bits below depend
    // on what changed between the two equivalents.
    uint32_t old = w.equivFlags;
    w.equivFlags = flags;
    w.conjType = uint8_t(conjType);
    // Without this flag the word keeps its earlier value, and gen_conjugate below still receives
    // it.
    if (flags & FLAG_FIELD)
        w.equivValue = uint8_t(field);
    // The kept bit is set or cleared to match the new P flag, but only if that flag changed;
    // otherwise the word's own setting stays.
    if ((old ^ flags) & FLAG_P)
        w.formFlags = (flags & FLAG_P) ? w.formFlags | FORM_KEPT : w.formFlags & ~FORM_KEPT;
    // This bit is toggled instead of copied, so the new state depends on the word's present form
    // as well as on the flags. Equal negation bits in both equivalents leave it alone.
    if ((old ^ flags) & FLAG_NEGATION)
        w.formFlags ^= FORM_NEGATIVE;
    char main[GEN_TEXT_SIZE] = {};
    // The order builds the text from left to right: comparison prefix, stem, then the endings that
    // conjugation appends. main must start out empty for this.
    gen_add_comparison(pos_word_class(w.posCode), comparison, main, GEN_TEXT_SIZE);
    size_t used = std::strlen(main);
    if (used + std::strlen(stem) + 1 > sizeof main)
        return ST_CAPACITY;
    used += text_copy(main + used, sizeof main - used, stem);
    if (conjugates(w.mark1) || conjugates(w.mark2)) {
        char second[GEN_TEXT_SIZE] = {}, join[GEN_TEXT_SIZE] = {};
        // gen_conjugate overwrites the form it is given, so it works on a copy and w.formCode
        // stays as it was. Of its results only the kept-form byte is stored in the word; the join
        // form and the join text are discarded. The merge reads w.formFlags, so the updates above
        // must come before it.
        int form = w.formCode;
        uint8_t kept = 0;
        uint32_t merged = eqv_merge_form_flags(w.formFlags, flags, form);
        st = gen_conjugate(conjType, &form, &kept, merged, w.equivValue, main, second, join);
        if (st < 0)
            return st;
        w.keptForm = kept;
        used = std::strlen(main);  // conjugation appends its first piece to main
        if (used + std::strlen(second) + 1 > sizeof main)
            return ST_CAPACITY;
        text_copy(main + used, sizeof main - used, second);
    } else if (w.mark1 != 'X' && w.mark2 != 'X') {
        gen_format_word(main, GEN_TEXT_SIZE, w.formFlags);
    }
    return eqv_set_span_text(r, standing, main);
}

int eqv_set_word(SentenceResult* r, int span, int choice, int learn, int unitOffset) {
    // Entry 0 can't be chosen through this function, because 0 already means that nothing changes.
    if (choice == 0)
        return 0;
    int word = -1, standing = span;
    int st = eqv_word_entry(r, span, &word, &standing);
    if (st < 0)
        return st;
    const EquivEntry* e = eqv_pool_entry(choice);
    if (!e)
        return ST_BAD_ARG;
    // A span without a word just gets the candidate's text. Nothing is recorded or learned, as
    // there is no source range to attach the choice to.
    if (word < 0)
        return eqv_set_span_text(r, standing, e->text);
    ResultWord& w = r->words[word];
    w.origin |= WORD_EQUIV_CHOSEN;
    // The view and the stem used for regeneration refer to this buffer, so it has to keep its
    // contents until the end. It is shared by all calls, which means two must not run at the same
    // time.
    static uint8_t extracted[REC_MAX_SIZE];
    RecordView view;
    SenseRecord sense;
    if (rec_extract_equivalent(e->kind, e->id, e->sense, extracted, &view) != 0 ||
        !first_sense(extracted, &view, &sense))
        return ST_RECORD_SHORT;
    int senseCode = pos_code(sense.pos);
    // The sense's part-of-speech code goes into the top 12 bits, with the low three bits of the
    // word's present code added so that its form slot is carried along. Sense code 0x120 and word
    // code 0x0B3 give 0x123, and with flag 0x400 the result is 0x12300400.
    uint32_t flags = 0x400 | (uint32_t((senseCode | (w.posCode & 7)) & 0xFFF) << 20);
    eqv_chosen_add(w.sourceStart + unitOffset, int16_t(w.sourceLength), flags, extracted);
    w.dictKind = DIC_KIND_CHOSEN;

    // The chosen sense in its own record: learned from there, regenerated from it.
    uint8_t* record = nullptr;
    RecordView source;
    if (dic_get_record(e->kind, e->id, &record) != 0 || rec_view(record, &source) != 0)
        return ST_RECORD_SHORT;
    // Stays 0 when learning isn't requested or no service offers it. Only a result of exactly 1
    // makes the word show the learning dictionary's number further down.
    int learned = 0;
    const EquivServices* s = eqv_services();
    if (learn && s && s->learn_equivalent) {
        learned = s->learn_equivalent(e->kind, &source, e->sense);
        if (learned < 0)
            return learned;
    }
    // This must be set before the regeneration, which decides from the marks whether the stem is
    // conjugated, formatted or left alone. The stem and sense fields passed on come from the
    // extracted one-sense copy.
    w.mark1 = view.data[0];  // the sense's word-class letter, from its group
    st = eqv_regenerate_word(r, standing, sense.conj, sense.flags, sense.field,
                             degree_of(w.posCode), view.pool + sense.equivalent);
    if (st < 0)
        return st;
    // The final dictionary number and kind are written once the new text is in place. The kind is
    // the candidate's own even if the equivalent has just been learned.
    w.dictNumber = uint16_t(dict_number(learned == 1 ? DIC_KIND_LEARNING : e->kind));
    w.dictKind = e->kind;
    return 0;
}

namespace {

// Called once for each sense code. Duplicates are judged by group, not by code, so when several
// codes share a group the entry keeps the code met first.
void add_group(int code, void*) {
    int group = pos_group(code);
    if (group < 0 || eqv_pool_has_id(uint32_t(group)))
        return;
    char name[POS_GROUP_NAME_SIZE];
    EquivEntry e{pos_group_name(group, name), uint32_t(group), -1, 0,
                 EQV_POS_CANDIDATE,           uint16_t(code),  0};
    eqv_pool_add(e);
}

}  // namespace

int eqv_get_hinshi(const SentenceResult* r, int span, char* out, int* length, int* canLearn) {
    int word = -1, standing = span;
    if (eqv_word_entry(r, span, &word, &standing) < 0 || word < 0)
        return 0;
    const ResultWord& w = r->words[word];
    int wordLength = int16_t(w.sourceLength);
    // These early returns leave *length and *canLearn as the caller set them, and the candidate
    // pool keeps its previous list.
    if (wordLength < 0 || wordLength > EQV_WORD_MAX)
        return 0;
    eqv_pool_reset();
    *canLearn = 1;
    const char* text = r->sourceText + w.sourceStart;
    const EquivServices* s = eqv_services();
    int group = pos_group(w.posCode);
    char name[POS_GROUP_NAME_SIZE];
    EquivEntry current{pos_group_name_of(w.posCode, name),
                       uint32_t(group),
                       -1,
                       w.dictKind,
                       EQV_POS_CANDIDATE,
                       w.posCode,
                       w.dictNumber};
    int learnedCode = 0;
    bool learned = s && s->learned_pos && s->learned_pos(text, wordLength, &learnedCode) > 0;
    // When the learned group is the current one, no second entry is made. The current entry is
    // marked as learned instead, which makes eqv_pool_text add the learning label to it.
    if (learned && pos_group(learnedCode) == group)
        current.kind = DIC_KIND_LEARNING;
    // The pool copies the name, so the buffer can be used again for the learned group. This add
    // has to come before that reuse, and it also gives the current group index 0.
    eqv_pool_add(current);
    if (learned && pos_group(learnedCode) != group) {
        EquivEntry e{pos_group_name_of(learnedCode, name),
                     uint32_t(pos_group(learnedCode)),
                     -1,
                     DIC_KIND_LEARNING,
                     EQV_POS_CANDIDATE,
                     uint16_t(learnedCode),
                     0};
        eqv_pool_add(e);
    }
    // This comes last because add_group skips groups already in the pool; run earlier, it could
    // put the current or learned group in a second time.
    if (s && s->each_sense_code)
        s->each_sense_code(text, wordLength, add_group, nullptr);
    return eqv_pool_text(out, length, false);
}

int eqv_set_hinshi(SentenceResult* r, int span, int choice, int learn, int unitOffset) {
    int word = -1, standing = span;
    int st = eqv_word_entry(r, span, &word, &standing);
    if (st < 0)
        return st;
    const EquivEntry* e = eqv_pool_entry(choice);
    if (!e)
        return ST_BAD_ARG;
    if (word < 0)
        return ST_NO_CORRESPONDENCE;
    ResultWord& w = r->words[word];
    w.origin |= WORD_POS_CHOSEN;
    const EquivServices* s = eqv_services();
    int length = int16_t(w.sourceLength);
    // The service is asked at each call whether parts of speech are learned at present. If not,
    // the choice is still recorded below and no error is returned.
    if (learn && s && s->learns_pos && s->learns_pos() && s->learn_pos) {
        st = s->learn_pos(r->sourceText + w.sourceStart, length, e->code);
        if (st < 0)
            return st;
    }
    // The low byte of the group number goes into bits 12-19 beside flag 0x200, so group 5 gives
    // 0x5200. No record goes with it, unlike the choice of an equivalent. The output text stays
    // untouched here.
    eqv_chosen_add(w.sourceStart + unitOffset, length, 0x200 | ((e->id & 0xFF) << 12), nullptr);
    return 0;
}

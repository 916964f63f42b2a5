// Translating units: children first, the alternatives of one unit finished
// (final punctuation given back, quote marks around children) and packed
// into the arena, the fallback result, and the current alternative's entry
// into the unit record and the pools.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dict/equiv/edit.h"
#include "engine/gen/walk.h"
#include "engine/run/run.h"
#include "engine/stages/services.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "server/units/hooks.h"
#include "server/units/table.h"

namespace {

int pad4(int n) {
    return (n + 3) & ~3;
}

// Removes the unit's entries from the pools; the later entries move up.
void leave_pools(int unit) {
    UnitState& s = unit_state();
    TranslationUnit& u = s.units[unit];
    auto remove = [&](auto* pool, int& used, uint16_t TranslationUnit::*first, int field) {
        const int at = u.*first, n = unit_header_count(u, field);
        if (n == 0 || at + n > used)
            return;
        std::memmove(pool + at, pool + at + n, sizeof(*pool) * size_t(used - at - n));
        used -= n;
        for (int i = 0; i < s.count; ++i)
            if (i != unit && s.units[i].*first > at)
                s.units[i].*first = uint16_t(s.units[i].*first - n);
    };
    remove(s.words, s.usedWords, &TranslationUnit::firstWord, 1);
    remove(s.spans, s.usedSpans, &TranslationUnit::firstSpan, 2);
    remove(s.links, s.usedLinks, &TranslationUnit::firstLink, 3);
    remove(s.extra, s.usedExtra, &TranslationUnit::firstExtra, 4);
    for (int field = 1; field <= 4; ++field)
        le_put16(u.header + 2 * field, 0);
    u.flags = uint8_t(u.flags & ~(UNIT_OUTPUT_READY | UNIT_HAS_ALTERNATIVES | UNIT_PUNCT_BITS));
}

// A result that writes behind the pools' used entries, into the unit's
// output buffer, with the unit's stored header and counts 0.
SentenceResult working_result(int unit) {
    UnitState& s = unit_state();
    const TranslationUnit& u = s.units[unit];
    s.unitText.assign(s.text, size_t(u.start), size_t(u.length));
    SentenceResult r{};
    std::memcpy(&r, u.header, RESULT_HEADER_SIZE);
    r.wordCount = r.spanCount = r.linkCount = r.extraCount = 0;
    r.sourceText = s.unitText.c_str();
    r.outputText = s.side[unit].output;
    r.outputText[0] = 0;
    r.words = s.words + s.usedWords;
    r.spans = s.spans + s.usedSpans;
    r.links = s.links + s.usedLinks;
    r.extra = s.extra + s.usedExtra;
    r.wordCapacity = uint16_t(UNIT_WORD_POOL - s.usedWords);
    r.spanCapacity = uint16_t(UNIT_SPAN_POOL - s.usedSpans);
    r.linkCapacity = uint16_t(UNIT_LINK_POOL - s.usedLinks);
    r.extraCapacity = uint16_t(UNIT_EXTRA_POOL - s.usedExtra);
    r.unitFlags = s.side[unit].flagsWord;
    r.unitValue = s.side[unit].options;
    return r;
}

// The word of the result whose source begins at start and that has a span of
// the output, -1 none.
int word_at(const SentenceResult& r, int start) {
    for (int i = 0; i < r.wordCount; ++i) {
        const ResultWord& w = r.words[i];
        if (w.sourceStart == start && int16_t(w.sourceLength) > 0 && w.span >= 0 &&
            w.span < r.spanCount)
            return i;
    }
    return -1;
}

// Final punctuation of a nested unit leaves its output: the parent reads
// it as a token of its own. The number of characters taken out.
int take_out_final_punctuation(int unit, SentenceResult& r) {
    UnitState& s = unit_state();
    const TranslationUnit& u = s.units[unit];
    if (unit == s.root || (u.flags & UNIT_TAGGED) || u.length == 0)
        return 0;
    const auto last = static_cast<unsigned char>(s.text[size_t(u.start + u.length - 1)]);
    if (seg_char_class(last) != SEG_CLASS_STOP)
        return 0;
    for (int i = 0; i < r.wordCount; ++i) {
        const ResultWord& w = r.words[i];
        const int n = int16_t(w.sourceLength);
        if (w.sourceStart + n != u.length || n < 1 || n > 7 || w.span < 0)
            continue;
        // Only a word of punctuation alone leaves.
        for (int k = 0; k < n; ++k)
            if (seg_char_class(static_cast<unsigned char>(r.sourceText[w.sourceStart + k])) !=
                SEG_CLASS_STOP)
                return 0;
        return eqv_set_span_text(&r, w.span, "") == 0 ? n : 0;
    }
    return 0;
}

// Inserts a mark of its own span (no word) into the output at byte at;
// spans behind it move, a span running across it grows. False when the
// output or the spans are full.
bool insert_mark(SentenceResult& r, int at, const char* mark) {
    const int n = int(std::strlen(mark)), total = int(std::strlen(r.outputText));
    if (total + n >= RESULT_OUTPUT_SIZE || r.spanCapacity < 1)
        return false;
    std::memmove(r.outputText + at + n, r.outputText + at, size_t(total - at) + 1);
    std::memcpy(r.outputText + at, mark, size_t(n));
    for (int i = 0; i < r.spanCount; ++i) {
        ResultSpan& sp = r.spans[i];
        if (sp.start >= at)
            sp.start = int16_t(sp.start + n);
        else if (sp.start + sp.length > at)
            sp.length = int16_t(sp.length + n);
    }
    r.spans[r.spanCount++] = ResultSpan{int16_t(at), int16_t(n), -1, 0};
    --r.spanCapacity;
    return true;
}

// Whether a quotation's translation is code as written: Latin letters only,
// one word or with a sign besides letters (pr, -c, #ifdef NAME, ~/.viminfo);
// words in Latin letters alone (AS IS) are a phrase.
bool code_as_written(std::string_view text) {
    bool blank = false, sign = false;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80)
            return false;
        blank = blank || c == ' ';
        sign = sign || (c != ' ' && !std::isalpha(u));
    }
    return !text.empty() && (!blank || sign);
}

// The marks around a quotation: 「」, or in a technical document the single
// quotes of its source around code as written, as manual pages keep them
// ('pr', `#').
std::pair<std::string, std::string> quote_marks(const InputSegment& g, std::string_view child) {
    const std::string& text = unit_state().text;
    const auto fits = [&](int at, int n) {
        return at >= 0 && n > 0 && size_t(at + n) <= text.size();
    };
    if (!eng_state().technicalDocument || g.flags != SEG_SINGLE_QUOTED || !code_as_written(child) ||
        !fits(g.openPos, g.openLength) || !fits(g.closePos, g.closeLength))
        return {"「", "」"};
    return {text.substr(size_t(g.openPos), size_t(g.openLength)),
            text.substr(size_t(g.closePos), size_t(g.closeLength))};
}

// Quote marks kept outside a child's text come back around the child's
// translation in this unit's output: within the span of the word that read
// the child (which may carry more, as a copula), else around that span.
void attach_marks(int unit, SentenceResult& r) {
    UnitState& s = unit_state();
    const TranslationUnit& u = s.units[unit];
    for (int i = 0; i < u.childCount; ++i) {
        const int c = s.side[unit].children[i];
        const int k = s.side[c].segment;
        if (k < 0 || k >= s.segmentCount)
            continue;
        const InputSegment& g = s.segments[k];
        if (g.flags != SEG_DOUBLE_QUOTED && g.flags != SEG_SINGLE_QUOTED)
            continue;
        const int w = word_at(r, s.units[c].start - u.start);
        if (w < 0)
            continue;
        const ResultSpan sp = r.spans[r.words[w].span];
        const std::string child =
            std::string(s.side[c].prefix) + s.side[c].output + s.side[c].suffix;
        const size_t at = std::string_view(r.outputText + sp.start, size_t(sp.length)).find(child);
        int boundary = sp.start;  // the match must begin a character
        while (at != std::string_view::npos && boundary < sp.start + int(at))
            boundary += text_is_lead(r.outputText[boundary]) ? 2 : 1;
        const auto [open, close] = quote_marks(g, child);
        if (child.empty() || at == std::string_view::npos || boundary != sp.start + int(at)) {
            eqv_attach_marks(&r, r.words[w].span, open.c_str(), close.c_str());
            continue;
        }
        const int first = sp.start + int(at);
        if (r.spanCapacity >= 2 && insert_mark(r, first + int(child.size()), close.c_str()))
            insert_mark(r, first, open.c_str());
    }
}

// Alternative index, now current, enters the record (its header) and the
// pools (its entries stay behind the used ones).
void enter_pools(int unit, SentenceResult& r, int index) {
    UnitState& s = unit_state();
    TranslationUnit& u = s.units[unit];
    std::memcpy(u.header, &r, RESULT_HEADER_SIZE);
    u.flags |= UNIT_OUTPUT_READY | UNIT_HAS_ALTERNATIVES;
    u.flags = uint8_t((u.flags & ~UNIT_PUNCT_BITS) | (s.altPunct[index] << UNIT_PUNCT_SHIFT));
    u.firstWord = uint16_t(s.usedWords);
    u.firstSpan = uint16_t(s.usedSpans);
    u.firstLink = uint16_t(s.usedLinks);
    u.firstExtra = uint16_t(s.usedExtra);
    s.usedWords += r.wordCount;
    s.usedSpans += r.spanCount;
    s.usedLinks += r.linkCount;
    s.usedExtra += r.extraCount;
}

}  // namespace

int unit_pack_result(const SentenceResult* r, uint8_t* to, int room) {
    const int text = int(strnlen(r->outputText, RESULT_OUTPUT_SIZE - 1));
    const size_t words = sizeof(ResultWord) * r->wordCount,
                 spans = sizeof(ResultSpan) * r->spanCount,
                 links = sizeof(ResultLink) * r->linkCount;
    const int size =
        pad4(text + 1) + RESULT_HEADER_SIZE + int(words + spans + links) + r->extraCount;
    if (size > room)
        return 0;
    std::memset(to, 0, size_t(pad4(text + 1)));
    std::memcpy(to, r->outputText, size_t(text));
    uint8_t* at = to + pad4(text + 1);
    std::memcpy(at, r, RESULT_HEADER_SIZE);
    at += RESULT_HEADER_SIZE;
    std::memcpy(at, r->words, words);
    std::memcpy(at += words, r->spans, spans);
    std::memcpy(at += spans, r->links, links);
    std::memcpy(at += links, r->extra, r->extraCount);
    return size;
}

int unit_unpack_result(SentenceResult* r, const uint8_t* packed) {
    const int text = int(strnlen(reinterpret_cast<const char*>(packed), RESULT_OUTPUT_SIZE - 1));
    const uint8_t* at = packed + pad4(text + 1);
    SentenceResult h{};
    std::memcpy(&h, at, RESULT_HEADER_SIZE);
    if (h.wordCount > r->wordCapacity || h.spanCount > r->spanCapacity ||
        h.linkCount > r->linkCapacity || h.extraCount > r->extraCapacity)
        return ST_CAPACITY;
    std::memcpy(r, &h, RESULT_HEADER_SIZE);
    std::memcpy(r->outputText, packed, size_t(text));
    r->outputText[text] = 0;
    at += RESULT_HEADER_SIZE;
    const size_t words = sizeof(ResultWord) * h.wordCount, spans = sizeof(ResultSpan) * h.spanCount,
                 links = sizeof(ResultLink) * h.linkCount;
    std::memcpy(r->words, at, words);
    std::memcpy(r->spans, at += words, spans);
    std::memcpy(r->links, at += spans, links);
    std::memcpy(r->extra, at += links, h.extraCount);
    return 0;
}

int unit_alternative_count() {
    return unit_state().altCount;
}

int unit_select_alternative(SentenceResult* r, int index) {
    UnitState& s = unit_state();
    if (index < 0 || index >= s.altCount)
        return ST_BAD_ARG;
    return unit_unpack_result(r, s.altArea + s.altOffset[index]) < 0 ? ST_BAD_ARG : 0;
}

int unit_copy_alternatives(int count, char* out, int* room) {
    UnitState& s = unit_state();
    if (!out || !room)
        return 0;
    int written = 0, copied = 0;
    for (; copied < std::min(count, s.altCount); ++copied) {
        const char* text = reinterpret_cast<const char*>(s.altArea + s.altOffset[copied]);
        const int n = int(std::strlen(text)) + 1;
        if (n > *room - written)
            break;
        std::memcpy(out + written, text, size_t(n));
        written += n;
    }
    *room = written;
    return copied;
}

namespace {

// The text as one word, alternative 0, with the sentence code given.
int whole_result(SentenceResult* r, const char* text, uint16_t code) {
    UnitState& s = unit_state();
    const int n = int(strnlen(text, RESULT_OUTPUT_SIZE - 1));
    const uint16_t kind = r->kind;
    std::memset(static_cast<void*>(r), 0, RESULT_HEADER_SIZE);
    r->kind = kind;
    r->sentenceCode = code;
    if (r->wordCapacity >= 1 && r->spanCapacity >= 1) {
        r->wordCount = r->spanCount = 1;
        ResultWord w{};
        w.sourceLength = uint16_t(n);
        w.mark1 = w.mark2 = w.mark3 = '?';
        w.dictNumber = 0xFFFF;
        w.head = -1;
        w.headText = -1;
        w.span = 0;
        r->words[0] = w;
        r->spans[0] = ResultSpan{0, int16_t(n), 0, 0};
    }
    std::memmove(r->outputText, text, size_t(n));
    r->outputText[n] = 0;
    s.altOffset[0] = 0;
    s.altPunct[0] = 0;
    s.altCount = unit_pack_result(r, s.altArea, UNIT_ALT_AREA_SIZE) > 0 ? 1 : 0;
    return s.altCount;
}

// The words of a piece at most: a unit too long to parse is cut into
// pieces of about this size.
constexpr int kPieceWords = 40;

int word_count(std::string_view text) {
    int words = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        words += text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
    return words;
}

// The unit cut at its clause and list boundaries (after a comma, a
// semicolon or a colon followed by a blank; a conjunction after the comma
// opens the next piece), neighbours joined again while they stay within
// kPieceWords. A stretch without such a boundary stays whole.
std::vector<std::string> cut_pieces(std::string_view text) {
    std::vector<std::string> cuts;
    std::size_t from = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if ((text[i] == ',' || text[i] == ';' || text[i] == ':') && text[i + 1] == ' ') {
            cuts.emplace_back(text.substr(from, i - from));
            from = i + 2;
        }
    cuts.emplace_back(text.substr(from));
    std::vector<std::string> pieces;
    for (const std::string& cut : cuts) {
        if (!pieces.empty() && word_count(pieces.back()) + word_count(cut) <= kPieceWords)
            pieces.back() += ", " + cut;
        else
            pieces.push_back(cut);
    }
    return pieces;
}

// Translates a unit the parser cannot hold (its forest filled, or it has too
// many word positions) in pieces: each piece parsed and generated on its
// own, a piece that still fails kept as written, the outputs joined with
// 、. The result is one word, as the fallback's, with UNIT_PIECED_CODE; a
// joined text too long for the output buffer leaves the unit untranslated
// rather than cut.
int translate_in_pieces(SentenceResult* r) {
    const SentenceResult saved = *r;
    const std::string source = r->sourceText;
    const int kind = r->kind == 2 ? 1 : r->kind;
    std::string joined;
    // The unit's segments are placed by its own positions, not a piece's:
    // the pieces are read as plain text.
    eng_set_unit_source(nullptr);
    for (const std::string& piece : cut_pieces(source)) {
        *r = saved;
        r->outputText[0] = 0;
        const bool done =
            eng_analyse_unit(piece.c_str(), r->unitValue, kind, r->unitFlags, 1) > 0 &&
            eng_transfer_parse(0, r, r->unitFlags) >= 0 && gen_generate(r, r->unitFlags) >= 0;
        if (!joined.empty())
            joined += "、";
        joined += done ? std::string(r->outputText) : piece;
    }
    unit_install_hooks();
    *r = saved;
    if (joined.size() >= std::size_t(RESULT_OUTPUT_SIZE))
        return whole_result(r, source.c_str(), UNIT_FALLBACK_CODE);
    return whole_result(r, joined.c_str(), UNIT_PIECED_CODE);
}

}  // namespace

int unit_fallback_result(SentenceResult* r, const char* text) {
    return whole_result(r, text, UNIT_FALLBACK_CODE);
}

int unit_analyse_text(const char* text, int maxParses, int kind, uint32_t options, int flags) {
    return eng_analyse_unit(text, options, kind, flags, maxParses);
}

int unit_generate_parses(SentenceResult* r, int n, int flags) {
    UnitState& s = unit_state();
    uint8_t header[RESULT_HEADER_SIZE];
    std::memcpy(header, r, RESULT_HEADER_SIZE);
    const uint16_t caps[] = {r->wordCapacity, r->spanCapacity, r->linkCapacity, r->extraCapacity};
    int kept = 0, used = 0;
    for (int i = 0; i < n; ++i) {
        std::memcpy(r, header, RESULT_HEADER_SIZE);
        r->wordCapacity = caps[0];
        r->spanCapacity = caps[1];
        r->linkCapacity = caps[2];
        r->extraCapacity = caps[3];
        r->outputText[0] = 0;
        int st = eng_transfer_parse(i, r, flags);
        if (st < 0)
            return st;
        st = gen_generate(r, flags);
        if (st < 0) {
            if (i == 0)
                return st;
            continue;
        }
        int punct = 0;
        if (s.current >= 0) {
            punct = take_out_final_punctuation(s.current, *r);
            attach_marks(s.current, *r);
        }
        bool same = false;
        for (int k = 0; k < kept && !same; ++k)
            same = std::strcmp(reinterpret_cast<const char*>(s.altArea + s.altOffset[k]),
                               r->outputText) == 0;
        if (same)
            continue;
        const int size = unit_pack_result(r, s.altArea + used, UNIT_ALT_AREA_SIZE - used);
        if (size == 0)
            break;
        s.altPunct[kept] = punct;
        s.altOffset[kept++] = used;
        used += size;
    }
    return kept;
}

int unit_translate_nbest(SentenceResult* r, int maxAlternatives) {
    UnitState& s = unit_state();
    s.altCount = 0;
    int n = 0;
    if (r->kind != UNIT_KIND_PASS_THROUGH) {
        n = std::clamp(maxAlternatives, 1, UNIT_ALT_MAX);
        const int kind = r->kind == 2 ? 1 : r->kind;
        int parses = unit_analyse_text(r->sourceText, n, kind, r->unitValue, r->unitFlags);
        // No reading or no parse is an untranslated unit, not a failure.
        if (parses == ST_SYNTAX)
            parses = 0;
        if (parses == ST_FOREST_FULL || parses == ST_TOO_MANY_POSITIONS)
            return translate_in_pieces(r);
        n = std::min(n, parses);
        if (n > 0)
            n = unit_generate_parses(r, n, r->unitFlags);
        if (n > 0) {
            s.altCount = n;
            return n;
        }
    }
    unit_fallback_result(r, r->sourceText);
    return n == 0 ? 1 : n;
}

namespace {

// Whether the child is a note in brackets (not a quotation).
bool is_note(int child) {
    const UnitState& s = unit_state();
    const int k = s.side[child].segment;
    if (k < 0 || k >= s.segmentCount)
        return false;
    const uint16_t flags = s.segments[k].flags;
    return (flags & SEG_BRACKET_LIKE) && flags != SEG_DOUBLE_QUOTED && flags != SEG_SINGLE_QUOTED;
}

// Whether the unit is a run of printable characters without a blank, in
// quotes: a name when it is letters, digits and the signs of a name (1), code
// when it holds another sign ('$f:$l:$n', '%s=%d', ':'; 2); 0 otherwise.
int quoted_run(const TranslationUnit& u) {
    const std::string& text = unit_state().text;
    bool sign = false;
    for (int i = u.start; i < u.start + u.length; ++i) {
        const auto c = static_cast<unsigned char>(text[size_t(i)]);
        if (c <= ' ' || c >= 0x7F)
            return 0;
        sign = sign || (!std::isalnum(c) && !std::strchr("._-", c));
    }
    if (sign)
        return 2;
    return std::isalpha(static_cast<unsigned char>(text[size_t(u.start)])) ? 1 : 0;
}

// Whether the unit is one run in quotes of a technical document (above):
// what manual pages quote alone is a name, a file or a string as typed.
int quoted_word(int unit) {
    const UnitState& s = unit_state();
    const int k = s.side[unit].segment;
    if (unit == s.root || !eng_state().technicalDocument || k < 0 || k >= s.segmentCount ||
        (s.segments[k].flags != SEG_SINGLE_QUOTED && s.segments[k].flags != SEG_DOUBLE_QUOTED))
        return 0;
    const TranslationUnit& u = s.units[unit];
    if (u.length < 1 || size_t(u.start + u.length) > s.text.size())
        return 0;
    return quoted_run(u);
}

// The unit's own translation, its children's already made: the number of
// alternatives, or a status.
int translate_own(int unit, int maxAlternatives) {
    UnitState& s = unit_state();
    leave_pools(unit);
    if (s.usedWords >= UNIT_WORD_POOL || s.usedSpans >= UNIT_SPAN_POOL)
        return ST_CAPACITY;
    unit_install_hooks();
    s.current = unit;
    SentenceResult r = working_result(unit);
    EngineState& e = eng_state();
    e.noteNouns = 0;
    for (int i = 0; i < s.units[unit].childCount; ++i)
        if (const int c = s.side[unit].children[i]; is_note(c))
            e.noteNouns += s.side[c].nouns;
    // Transfer sets it from the parse; a unit without one is not technical.
    e.technicalUnit = false;
    e.unitNouns = 0;
    e.nestedUnit = unit != s.root;
    e.noteUnit = e.nestedUnit && is_note(unit);
    // Quoted code stays whole and as written ('$f:$l:$n:$%', not its signs
    // read as words and reordered).
    const int quoted = quoted_word(unit);
    int n = quoted == 2 ? unit_fallback_result(&r, r.sourceText)
                        : unit_translate_nbest(&r, maxAlternatives);
    // A quoted word that no dictionary translates is a name that stays as
    // written, a noun of its sentence ("mtime", not 「mtimeである」).
    if (n > 0 && quoted == 1 && std::strlen(r.sourceText) > 1 &&
        std::strstr(r.outputText, r.sourceText))
        n = unit_fallback_result(&r, r.sourceText);
    e.nestedUnit = false;
    e.noteUnit = false;
    e.noteNouns = 0;
    s.side[unit].technical = e.technicalUnit;
    s.side[unit].nouns = int8_t(std::min(e.unitNouns, 100));
    s.altUnit = unit;
    unit_select_alternative(&r, 0);
    s.current = -1;
    enter_pools(unit, r, 0);
    return n;
}

// A note in brackets of a technical unit that was translated as everyday
// text though it holds a noun with a technical sense: its words alone did
// not show the line's subject (default of 75 columns in a help line), so it
// is translated again as technical.
bool note_needs_technical(int unit) {
    const UnitState& s = unit_state();
    if (!s.side[unit].technical || eng_state().technicalEnclosure)
        return false;
    for (int i = 0; i < s.units[unit].childCount; ++i)
        if (const int c = s.side[unit].children[i];
            !s.side[c].technical && s.side[c].nouns > 0 && is_note(c))
            return true;
    return false;
}

int translate_children(int unit, const char* text, InputSegment* segments, int count) {
    UnitState& s = unit_state();
    for (int i = 0; i < s.units[unit].childCount; ++i) {
        const int st = unit_translate(s.side[unit].children[i], UNIT_CHILD_ALTERNATIVES, text,
                                      segments, count);
        if (st < 0)
            return st;
    }
    return 0;
}

}  // namespace

int unit_translate(int unit, int maxAlternatives, const char* text, InputSegment* segments,
                   int count) {
    UnitState& s = unit_state();
    const TranslationUnit* u = unit_at(unit);
    if (!u || !(u->flags & UNIT_READY))
        return ST_BAD_ARG;
    s.segments = segments;
    s.segmentCount = segments ? count : 0;
    if (int st = translate_children(unit, text, segments, count); st < 0)
        return st;
    int n = translate_own(unit, maxAlternatives);
    if (n < 0 || !note_needs_technical(unit))
        return n;
    // The notes again as technical, then the unit with their new words.
    eng_state().technicalEnclosure = true;
    const int st = translate_children(unit, text, segments, count);
    eng_state().technicalEnclosure = false;
    return st < 0 ? st : translate_own(unit, maxAlternatives);
}

int unit_set_tran(int index) {
    UnitState& s = unit_state();
    const TranslationUnit* u = unit_at(s.root);
    if (!u || !(u->flags & UNIT_HAS_ALTERNATIVES) || s.altUnit != s.root || index < 0 ||
        index >= s.altCount)
        return ST_BAD_ARG;
    leave_pools(s.root);
    SentenceResult r = working_result(s.root);
    const int st = unit_select_alternative(&r, index);
    enter_pools(s.root, r, index);
    return st;
}

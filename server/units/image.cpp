// What the sentence's units give outside the translation: the word-number
// map, the phrase positions of the client's tagged phrases, the state image
// and the texts and word spans of the word correspondence.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/bytes.h"
#include "platform/status.h"
#include "server/units/table.h"

namespace {

// Turns the shared unit table into what callers ask for beside the translation, and back again.
// Positions are kept relative to a unit, so the helpers here climb or descend the parent and child
// links to move them into the whole text or the root's output. The state image is written and read
// by two routines that must keep the same field order, and what is read is checked before it stays
// in the table. The word correspondence flattens the unit tree into word pairs; a client's edited
// pairs then replace the whole table with a single root unit.
int spans_of(int unit) {
    return unit_header_count(unit_state().units[unit], 2);
}

// Offset of the child's translation in the parent's output: the start of the
// span of the word that read the child, -1 when there is none.
int child_offset(int parent, int child) {
    const SentenceResult r = unit_result_view(parent);
    // Words count from their unit's start, so the child's start is made relative first. With the
    // parent at 10 and the child at 25, the word sought has sourceStart 15.
    const int at = unit_state().units[child].start - unit_state().units[parent].start;
    // The length is read as signed, so a word whose stored length is zero or negative as int16
    // cannot pass for the child.
    for (int i = 0; i < r.wordCount; ++i)
        if (r.words[i].sourceStart == at && int16_t(r.words[i].sourceLength) > 0 &&
            r.words[i].span >= 0 && r.words[i].span < r.spanCount)
            return r.spans[r.words[i].span].start;
    return -1;
}

// Where the unit's output stands in the root's output (behind the root's
// prefix), -1 when a level cannot be found.
int offset_in_root(int unit) {
    UnitState& s = unit_state();
    int offset = 0, depth = 0;
    for (int u = unit; u != s.root; u = s.units[u].parent) {
        // There are at most UNIT_MAX units, so a longer climb must have met one twice. Without
        // this limit a ring of parents would never reach the root.
        if (++depth > UNIT_MAX)
            return -1;
        const int parent = s.units[u].parent;
        if (parent < 0)
            return -1;
        const int at = child_offset(parent, u);
        if (at < 0)
            return -1;
        // Each level adds its place in the level above. A unit at 5 in its parent, which stands at
        // 12 in the root, with a root prefix of 3, gives 20.
        offset += at;
    }
    return offset + s.units[s.root].prefixLength;
}

// The table is a 16-bit count followed by six bytes for each tag, so tag 2 starts at byte 14.
// There is no range check here; the caller must have tested the tag.
void put_entry(unsigned char* info, int tag, int code, int first, int last) {
    unsigned char* e = info + 2 + 6 * tag;
    le_put16(e, uint32_t(code));
    // A negative position means none and is stored as 0xFFFF.
    le_put16(e + 2, uint32_t(first < 0 ? 0xFFFF : first));
    le_put16(e + 4, uint32_t(last < 0 ? 0xFFFF : last));
}

// --- State image -------------------------------------------------------------
constexpr int UNIT_RECORD_BYTES = RESULT_HEADER_SIZE + 19;

// Bounded output over the caller's buffer. A put that does not fit writes nothing and leaves used
// as it was, so a later, shorter put could still succeed; callers must stop at the first false.
struct Writer {
    uint8_t* at;
    int room, used = 0;
    bool put(const void* p, int n) {
        if (n > room - used)
            return false;
        std::memcpy(at + used, p, size_t(n));
        used += n;
        return true;
    }
    bool put16(int v) {
        uint8_t b[2];
        le_put16(b, uint32_t(v));
        return put(b, 2);
    }
    // The terminating NUL is written too, since Reader::text finds the end of the text by it.
    bool text(const char* t) { return put(t, int(std::strlen(t)) + 1); }
};

// The counterpart of Writer. A read that fails takes nothing from the input, and its false must
// end the whole read.
struct Reader {
    const uint8_t* at;
    int length, used = 0;
    bool get(void* p, int n) {
        // The comparison is with what is left, not with a sum that could overflow. A negative n
        // would become a huge size_t in memcpy.
        if (n < 0 || n > length - used)
            return false;
        std::memcpy(p, at + used, size_t(n));
        used += n;
        return true;
    }
    bool get16(int& v) {
        uint8_t b[2];
        if (!get(b, 2))
            return false;
        v = le_get16(b);
        return true;
    }
    // A NUL-terminated text of fewer than room bytes.
    bool text(char* out, int room) {
        // The NUL must lie within both the remaining input and the target. With room 8, a text of
        // seven characters is the longest accepted.
        const void* nul = std::memchr(at + used, 0, size_t(std::min(length - used, room)));
        if (!nul)
            return false;
        // The NUL is counted in, so "abc" takes four bytes and out is left terminated.
        return get(out, int(static_cast<const uint8_t*>(nul) - (at + used)) + 1);
    }
};

// The header is followed by 19 bytes at fixed offsets. A field added here needs the same offset in
// read_unit and a larger UNIT_RECORD_BYTES.
void write_unit(uint8_t* b, const TranslationUnit& u) {
    std::memcpy(b, u.header, RESULT_HEADER_SIZE);
    uint8_t* p = b + RESULT_HEADER_SIZE;
    le_put16(p, uint32_t(u.start));
    le_put16(p + 2, uint32_t(u.length));
    p[4] = u.flags;
    p[5] = uint8_t(u.parent);
    p[6] = u.childCount;
    le_put16(p + 7, uint32_t(u.prefixLength));
    le_put16(p + 9, uint32_t(u.suffixLength));
    le_put16(p + 11, u.firstWord);
    le_put16(p + 13, u.firstSpan);
    le_put16(p + 15, u.firstLink);
    le_put16(p + 17, u.firstExtra);
}

// Only decodes the record; nothing is checked until unit_fits runs, so no field may be used as an
// index or a length before that.
TranslationUnit read_unit(const uint8_t* b) {
    TranslationUnit u{};
    std::memcpy(u.header, b, RESULT_HEADER_SIZE);
    const uint8_t* p = b + RESULT_HEADER_SIZE;
    // The cast restores the sign, so 0xFFFF comes back as -1 and is refused by unit_fits instead
    // of passing as 65535.
    u.start = int16_t(le_get16(p));
    u.length = int16_t(le_get16(p + 2));
    u.flags = p[4];
    // No parent is -1, stored as the byte 0xFF; the signed cast brings it back.
    u.parent = int8_t(p[5]);
    u.childCount = p[6];
    u.prefixLength = int16_t(le_get16(p + 7));
    u.suffixLength = int16_t(le_get16(p + 9));
    u.firstWord = le_get16(p + 11);
    u.firstSpan = le_get16(p + 13);
    u.firstLink = le_get16(p + 15);
    u.firstExtra = le_get16(p + 17);
    return u;
}

// The unit's fields agree with the table and the pools read back.
bool unit_fits(const UnitState& s, int k) {
    // Needs s.count, the used counts and s.text already set, because every limit is taken from
    // them.
    const TranslationUnit& u = s.units[k];
    const int textLength = int(s.text.size());
    // Both arrays follow the order of the header's counts, so entry f belongs to header field f +
    // 1. A unit with firstWord 30 and 12 words needs usedWords of at least 42.
    const int pools[] = {s.usedWords, s.usedSpans, s.usedLinks, s.usedExtra};
    const int firsts[] = {u.firstWord, u.firstSpan, u.firstLink, u.firstExtra};
    for (int f = 0; f < 4; ++f)
        if (firsts[f] + unit_header_count(u, f + 1) > pools[f])
            return false;
    // The affix lengths stay below UNIT_AFFIX_SIZE to leave a byte for the NUL that read_state
    // puts behind them.
    return u.start >= 0 && u.length >= 0 && u.start + u.length <= textLength && u.parent >= -1 &&
           u.parent < s.count && u.parent != k && u.childCount <= UNIT_MAX && u.prefixLength >= 0 &&
           u.prefixLength < UNIT_AFFIX_SIZE && u.suffixLength >= 0 &&
           u.suffixLength < UNIT_AFFIX_SIZE;
}

// The unit's words and spans point into its own text and output: the
// readers of a result take their positions as given.
bool result_fits(const UnitState& s, int k) {
    // To be called once the unit's output has been read, as spans are measured against its length.
    const TranslationUnit& u = s.units[k];
    const int words = unit_header_count(u, 1), spans = unit_header_count(u, 2);
    const int outputLength = int(std::strlen(s.side[k].output));
    for (int i = 0; i < words; ++i) {
        const ResultWord& w = s.words[u.firstWord + i];
        const int length = int16_t(w.sourceLength);
        // A negative source length passes, since collect and child_offset skip such words. A span
        // of -1 is also valid: collect then looks for a span that names the word.
        if ((length >= 0 && w.sourceStart + length > u.length) || w.span < -1 || w.span >= spans)
            return false;
    }
    for (int i = 0; i < spans; ++i) {
        const ResultSpan& sp = s.spans[u.firstSpan + i];
        if (sp.start < 0 || sp.length < 0 || sp.start + sp.length > outputLength || sp.word < -1 ||
            sp.word >= words)
            return false;
    }
    return true;
}

// Reads in exactly the order unit_write_state writes. The table is filled as it goes, so after a
// false it is half built and the caller must reset it.
bool read_state(UnitState& s, Reader& in) {
    int count = 0, text = 0;
    if (!in.get16(count) || !in.get16(s.usedWords) || !in.get16(s.usedSpans) ||
        !in.get16(s.usedLinks) || !in.get16(s.usedExtra) || !in.get16(text))
        return false;
    // These limits come before the reads below, which copy straight into the fixed pools by these
    // counts. At least one unit is needed because unit 0 becomes the root.
    if (count < 1 || count > UNIT_MAX || s.usedWords > UNIT_WORD_POOL ||
        s.usedSpans > UNIT_SPAN_POOL || s.usedLinks > UNIT_LINK_POOL ||
        s.usedExtra > UNIT_EXTRA_POOL || text > SEG_MAX_TEXT)
        return false;
    s.count = count;
    for (int k = 0; k < count; ++k) {
        uint8_t b[UNIT_RECORD_BYTES];
        if (!in.get(b, UNIT_RECORD_BYTES))
            return false;
        s.units[k] = read_unit(b);
    }
    // The pool entries are raw copies of the structs, so an image only fits a build with the same
    // struct layout.
    if (!in.get(s.words, int(sizeof(ResultWord)) * s.usedWords) ||
        !in.get(s.spans, int(sizeof(ResultSpan)) * s.usedSpans) ||
        !in.get(s.links, int(sizeof(ResultLink)) * s.usedLinks) || !in.get(s.extra, s.usedExtra))
        return false;
    s.text.assign(text, ' ');
    // Starts as 1 so that only a NUL really read passes. A NUL inside the text is refused as well,
    // because c_str() readers would then see a shorter text than its size says.
    char nul = 1;
    if (!in.get(s.text.data(), text) || !in.get(&nul, 1) || nul != 0 ||
        s.text.find('\0') != std::string::npos)
        return false;
    for (int k = 0; k < count; ++k) {
        UnitSide& side = s.side[k];
        const TranslationUnit& u = s.units[k];
        // The order matters: unit_fits proves childCount and the affix lengths before they serve
        // as byte counts for the reads after it.
        if (!unit_fits(s, k) || !in.text(side.output, RESULT_OUTPUT_SIZE) ||
            !in.get(side.children, u.childCount) || !in.get(side.prefix, u.prefixLength) ||
            !in.get(side.suffix, u.suffixLength))
            return false;
        // The affixes are stored without a NUL, their lengths being in the unit record.
        side.prefix[u.prefixLength] = side.suffix[u.suffixLength] = 0;
        if (!result_fits(s, k))
            return false;
        int flagsWord = 0, segment = 0, high = 0, low = 0;
        if (!in.get16(low) || !in.get16(high) || !in.get16(flagsWord) || !in.get16(segment))
            return false;
        // The options travel as two halves, low first: 0x00012345 is stored as 0x2345 and then
        // 0x0001.
        side.options = uint32_t(high) << 16 | uint32_t(low);
        side.flagsWord = uint16_t(flagsWord);
        side.segment = int16_t(segment);
        // Both directions of the nesting must agree: a listed child has to exist and name this
        // unit as its parent.
        for (int i = 0; i < u.childCount; ++i)
            if (side.children[i] >= count || s.units[side.children[i]].parent != k)
                return false;
    }
    // The image must be used up to its last byte, and unit 0 must have no parent, since
    // unit_read_state makes it the root.
    return in.used == in.length && s.units[0].parent == -1;
}

// --- Word correspondence ---------------------------------------------------------
struct WordPair {
    // The source counts from the start of the whole working text, the target from the start of the
    // root's output without its prefix.
    UnitWordSpan source, target;
    // Points into the word pool, so a pair is only good until the pool is written again.
    // pair_of_word also compares this address to recognise the word.
    const ResultWord* word;
    // The unit whose result holds the word; the word's span and link indexes count within that
    // unit.
    int unit;
};

// The words of the unit and, in place of the word that read a child, the
// child's words; source spans in the working text, target spans in the
// root's output.
int collect(int unit, int offset, std::vector<WordPair>& out) {
    // Here offset is where this unit's output begins in the root's output; the root itself is
    // called with 0.
    UnitState& s = unit_state();
    const TranslationUnit& u = s.units[unit];
    const SentenceResult r = unit_result_view(unit);
    for (int i = 0; i < r.wordCount; ++i) {
        const ResultWord& w = r.words[i];
        const int length = int16_t(w.sourceLength);
        // A word without a main span of its own (a preposition read as a
        // particle) stands for the first span that names it.
        int main = w.span;
        for (int k = 0; main < 0 && k < r.spanCount; ++k)
            if (r.spans[k].word == i)
                main = k;
        // A word with no source text, or for which no span was found, has nothing to pair and is
        // left out.
        if (length <= 0 || main < 0 || main >= r.spanCount)
            continue;
        const ResultSpan& sp = r.spans[main];
        int child = -1;
        for (int c = 0; c < u.childCount && child < 0; ++c)
            if (s.units[s.side[unit].children[c]].start == u.start + w.sourceStart)
                child = s.side[unit].children[c];
        if (child >= 0) {
            // The word that read the child gets no pair of its own. If its span starts at 12 and a
            // word of the child at 4, the child's word lands at 16.
            if (int st = collect(child, offset + sp.start, out); st < 0)
                return st;
            continue;
        }
        if (int(out.size()) >= UNIT_WORD_SPAN_MAX)
            return ST_CAPACITY;
        out.push_back({{int16_t(u.start + w.sourceStart), int16_t(length)},
                       {int16_t(offset + sp.start), sp.length},
                       &w,
                       unit});
    }
    return 0;
}

// The root's word pairs in source order. Of words read from one source span
// (a number and its counter) the one with the longest output stands.
int word_pairs(std::vector<WordPair>& out) {
    // Collected into a local list first, so that on failure out keeps what it held;
    // unit_target_text relies on this.
    std::vector<WordPair> pairs;
    if (int st = collect(unit_state().root, 0, pairs); st < 0)
        return st;
    // The stable sort keeps the collected order among words with the same start.
    std::stable_sort(pairs.begin(), pairs.end(), [](const WordPair& a, const WordPair& b) {
        return a.source.start < b.source.start;
    });
    out.clear();
    for (const WordPair& p : pairs) {
        if (!out.empty() && out.back().source.start == p.source.start &&
            out.back().source.length == p.source.length) {
            // Only a strictly longer output replaces the earlier pair. For two pairs on one source
            // span with outputs of 1 and 3 the second stands; with equal lengths the first does.
            if (p.target.length > out.back().target.length)
                out.back() = p;
            continue;
        }
        out.push_back(p);
    }
    return 0;
}

// Spans sorted by start, none running into the next.
bool disjoint(std::vector<UnitWordSpan>& v) {
    // Sorts the caller's vector itself, so the pairing by index is lost afterwards.
    std::sort(v.begin(), v.end(),
              [](const UnitWordSpan& a, const UnitWordSpan& b) { return a.start < b.start; });
    // Touching spans are allowed: one of start 0 and length 5 may be followed by a start of 5, but
    // not of 4.
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i - 1].start + v[i - 1].length > v[i].start)
            return false;
    return true;
}

// The pair of word index of the unit's result: the pair of that word, or for
// a word that read a child the child's first pair; -1 none.
int pair_of_word(const std::vector<WordPair>& pairs, int unit, int word) {
    UnitState& s = unit_state();
    const SentenceResult r = unit_result_view(unit);
    if (word < 0 || word >= r.wordCount)
        return -1;
    int child = -1;
    for (int c = 0; c < s.units[unit].childCount; ++c)
        if (s.units[s.side[unit].children[c]].start ==
            s.units[unit].start + r.words[word].sourceStart)
            child = s.side[unit].children[c];
    // The pairs are in source order, so for a child this finds its earliest word. When there is no
    // child, -1 matches no pair, as units count from 0. A word that word_pairs dropped is not
    // found either.
    for (size_t k = 0; k < pairs.size(); ++k)
        if ((pairs[k].unit == unit && pairs[k].word == r.words + word) || pairs[k].unit == child)
            return int(k);
    return -1;
}

// The links of pair i's word, each pointing at the pair of the word its span
// stood for (the span's word, or for a particle the first word under its
// node, kept in its tag); 0xFFFF, without the text flag, when there is none.
// Their extra texts stay behind. The number appended while the pool has room.
int rebuild_links(const std::vector<WordPair>& pairs, size_t i, std::vector<ResultLink>& out) {
    const WordPair& p = pairs[i];
    const SentenceResult r = unit_result_view(p.unit);
    int n = 0;
    for (int j = 0; j < p.word->linkCount; ++j) {
        const int at = p.word->firstLink + j;
        // Stops at the end of the unit's own links, or when the list for all words together has
        // filled the pool.
        if (at >= r.linkCount || out.size() >= size_t(UNIT_LINK_POOL))
            break;
        ResultLink link = r.links[at];
        int target = -1;
        if (link.span < r.spanCount) {
            const ResultSpan& sp = r.spans[link.span];
            // A span that names no word falls back to the index bits of its tag, unless
            // SPAN_STANDS_FOR is set; then there is no target.
            const int word = sp.word >= 0                 ? sp.word
                             : (sp.tag & SPAN_STANDS_FOR) ? -1
                                                          : sp.tag & SPAN_INDEX_BITS;
            target = pair_of_word(pairs, p.unit, word);
        }
        // The pair's index serves as the span index because unit_target_text gives word i the span
        // i.
        link.span = target < 0 ? 0xFFFF : uint16_t(target);
        link.text = -1;
        if (target < 0)
            link.linkFlags = uint8_t(link.linkFlags & ~LINK_HAS_TEXT);
        out.push_back(link);
        ++n;
    }
    return n;
}

}  // namespace

// Numbers the spans of all units in one run, in table order. With 4 spans in unit 0 and 3 in unit
// 1, word 5 is span 1 of unit 1. A number past the last span gives ST_BAD_ARG and leaves the
// results unset.
int unit_map_word(int word, int* unit, int* span) {
    UnitState& s = unit_state();
    if (word < 0 || !unit || !span)
        return ST_BAD_ARG;
    for (int k = 0; k < s.count; ++k) {
        const int n = spans_of(k);
        if (word < n) {
            *unit = k;
            *span = word;
            return 0;
        }
        word -= n;
    }
    return ST_BAD_ARG;
}

// Fills one entry per tagged segment, source positions in info and output positions in info2;
// either may be null. Returns the number of tagged segments.
int unit_phrase_positions(const InputSegment* segments, int count, unsigned char* info,
                          unsigned char* info2) {
    UnitState& s = unit_state();
    int tagged = 0;
    const int textLength = int(s.text.size());
    const int outputLength = s.root >= 0 ? unit_full_length(s.root) : 0;
    for (int k = 0; k < count; ++k) {
        const InputSegment& g = segments[k];
        // A tag outside the table must be skipped, as put_entry turns it directly into an address.
        if (g.tag < 0 || g.tag >= SEG_INFO_ENTRIES)
            continue;
        ++tagged;
        // Both ends are inclusive: start 4 and length 3 give 4 to 6.
        int first = g.start, last = g.start + g.length - 1;
        int tFirst = -1, tLast = -1;
        if (k == 0 || (g.start == 0 && g.length == textLength)) {
            first = 0;
            last = textLength - 1;
            tFirst = 0;
            tLast = outputLength - 1;
        } else if (const TranslationUnit* u = unit_at(g.unit);
                   u && u->start == g.start && (u->flags & UNIT_OUTPUT_READY)) {
            // Reached only when the unit begins where the segment does. A passage left to its
            // parent would otherwise be given the parent's whole output.
            const int at = offset_in_root(g.unit);
            if (at >= 0) {
                tFirst = at;
                tLast = at + int(std::strlen(s.side[g.unit].output)) - 1;
            }
        }
        // The root's kind is the request's: its phrase keeps the client's code.
        int code = g.kind;
        // Must be read before put_entry writes over the same entry.
        if (k == 0 && info)
            code = le_get16(info + 2 + 6 * g.tag);
        if (info)
            put_entry(info, g.tag, code, first, last);
        if (info2)
            put_entry(info2, g.tag, code, tFirst, tLast);
    }
    if (info)
        le_put16(info, uint32_t(tagged));
    if (info2)
        le_put16(info2, uint32_t(tagged));
    return tagged;
}

// Lays out six counts, the unit records, the used part of each pool, the text, and then each
// unit's output, children, affixes and settings. Returns the bytes used. The root must be unit 0
// because its index is not stored.
int unit_write_state(uint8_t* state, int room) {
    UnitState& s = unit_state();
    if (s.count == 0 || s.root != 0 || !state)
        return ST_CAPACITY;
    Writer out{state, room};
    // From here on ok stops all further writing after the first put that does not fit.
    bool ok = out.put16(s.count) && out.put16(s.usedWords) && out.put16(s.usedSpans) &&
              out.put16(s.usedLinks) && out.put16(s.usedExtra) && out.put16(int(s.text.size()));
    for (int k = 0; ok && k < s.count; ++k) {
        uint8_t b[UNIT_RECORD_BYTES];
        write_unit(b, s.units[k]);
        ok = out.put(b, UNIT_RECORD_BYTES);
    }
    ok = ok && out.put(s.words, int(sizeof(ResultWord)) * s.usedWords) &&
         out.put(s.spans, int(sizeof(ResultSpan)) * s.usedSpans) &&
         out.put(s.links, int(sizeof(ResultLink)) * s.usedLinks) && out.put(s.extra, s.usedExtra) &&
         out.text(s.text.c_str());
    for (int k = 0; ok && k < s.count; ++k) {
        const UnitSide& side = s.side[k];
        const TranslationUnit& u = s.units[k];
        ok = out.text(side.output) && out.put(side.children, u.childCount) &&
             out.put(side.prefix, u.prefixLength) && out.put(side.suffix, u.suffixLength) &&
             out.put16(int(side.options & 0xFFFF)) && out.put16(int(side.options >> 16)) &&
             out.put16(side.flagsWord) && out.put16(side.segment);
    }
    // On failure the buffer may already hold the front part of an image, which must not be used.
    return ok ? out.used : ST_CAPACITY;
}

int unit_read_state(const uint8_t* state, int length) {
    unit_reset();
    UnitState& s = unit_state();
    Reader in{state, length};
    if (!state || !read_state(s, in)) {
        // Throws away whatever was read before the failure, so callers find an empty table and not
        // a partial one.
        unit_reset();
        return ST_BAD_ARG;
    }
    s.root = 0;
    return 0;
}

// The two texts handed out are the table's own storage and hold only until it changes. The span
// arrays need room for up to UNIT_WORD_SPAN_MAX pairs.
int unit_source_text(const char** source, const char** translation, UnitWordSpan* sourceWords,
                     UnitWordSpan* translationWords) {
    UnitState& s = unit_state();
    const TranslationUnit* root = unit_at(s.root);
    if (!root || !(root->flags & UNIT_OUTPUT_READY))
        return ST_NOT_TRANSLATED;
    if (!source || !translation || !sourceWords || !translationWords)
        return ST_BAD_ARG;
    std::vector<WordPair> pairs;
    if (int st = word_pairs(pairs); st < 0)
        return st;
    // Pair i is one word on both sides; each side is checked for overlaps
    // in its own order.
    std::vector<UnitWordSpan> src, tgt;
    for (const WordPair& p : pairs) {
        src.push_back(p.source);
        tgt.push_back(p.target);
    }
    // Copied out before disjoint sorts each side by itself, which would break the pairing. The
    // arrays are therefore filled even when ST_NO_CORRESPONDENCE is returned.
    std::copy(src.begin(), src.end(), sourceWords);
    std::copy(tgt.begin(), tgt.end(), translationWords);
    if (!disjoint(src) || !disjoint(tgt))
        return ST_NO_CORRESPONDENCE;
    *source = s.text.c_str();
    *translation = s.side[s.root].output;
    return int(src.size());
}

// Replaces the table by one root unit with the given texts and one word and one span per pair. All
// arguments are checked before the reset, so a refused call leaves the present table as it was.
int unit_target_text(int count, const char* source, const char* translation,
                     const UnitWordSpan* sourceWords, const UnitWordSpan* translationWords) {
    UnitState& s = unit_state();
    if (!source || !translation || count < 0 || (count > 0 && (!sourceWords || !translationWords)))
        return ST_BAD_ARG;
    const int sourceLength = int(std::strlen(source)), outputLength = int(std::strlen(translation));
    // Counts the header, a word and a span per pair, both texts and their two NULs.
    const long size = RESULT_HEADER_SIZE +
                      long(count) * long(sizeof(ResultWord) + sizeof(ResultSpan)) + sourceLength +
                      outputLength + 2;
    if (count > UNIT_WORD_SPAN_MAX || size > UNIT_REBUILD_MAX || sourceLength > SEG_MAX_TEXT ||
        outputLength >= RESULT_OUTPUT_SIZE)
        return ST_CAPACITY;
    for (int i = 0; i < count; ++i) {
        const UnitWordSpan a = sourceWords[i], b = translationWords[i];
        if (a.start < 0 || a.length < 0 || a.start + a.length > sourceLength || b.start < 0 ||
            b.length < 0 || b.start + b.length > outputLength)
            return ST_BAD_ARG;
    }
    // The words of the current result in source order lend their categories.
    std::vector<WordPair> pairs;
    // The status is not needed: on failure pairs stays empty and the new words begin with blank
    // fields.
    if (unit_at(s.root) && (s.units[s.root].flags & UNIT_OUTPUT_READY))
        word_pairs(pairs);
    std::vector<ResultWord> words(static_cast<size_t>(count));
    std::vector<ResultLink> links;
    for (int i = 0; i < count; ++i) {
        // Matched by position alone: new word i takes over the fields of the i-th old pair, and
        // words beyond the old pairs start zeroed.
        ResultWord w = i < int(pairs.size()) ? *pairs[size_t(i)].word : ResultWord{};
        w.sourceStart = uint16_t(sourceWords[i].start);
        w.sourceLength = uint16_t(sourceWords[i].length);
        w.span = int16_t(i);
        // Links are appended word by word, so words with 2, 0 and 3 links get firstLink 0, 2 and
        // 2.
        w.firstLink = uint16_t(links.size());
        w.linkCount = 0;
        if (i < int(pairs.size()))
            w.linkCount = uint8_t(rebuild_links(pairs, size_t(i), links));
        words[size_t(i)] = w;
    }
    uint8_t header[RESULT_HEADER_SIZE] = {};
    // Header, flags and options are taken into locals now, since the old root is gone after the
    // reset.
    if (unit_at(s.root))
        std::memcpy(header, s.units[s.root].header, RESULT_HEADER_SIZE);
    const uint16_t flagsWord = unit_at(s.root) ? s.side[s.root].flagsWord : s.flagsWord;
    const uint32_t options = unit_at(s.root) ? s.side[s.root].options : s.options;
    const std::string sourceCopy(source), translationCopy(translation);  // may be our own texts
    unit_reset();
    s.text = sourceCopy;
    s.flagsWord = flagsWord;
    s.options = options;
    s.root = unit_create(0, sourceLength, le_get16(header));
    TranslationUnit& root = s.units[s.root];
    // Brings back the old header whole, so the new counts must be written after it.
    std::memcpy(root.header, header, RESULT_HEADER_SIZE);
    // Words and spans both number count. The extra count is cleared because the rebuilt links
    // carry no texts.
    le_put16(root.header + 2, uint32_t(count));
    le_put16(root.header + 4, uint32_t(count));
    le_put16(root.header + 8, 0);
    root.flags |= UNIT_OUTPUT_READY;
    std::memcpy(s.side[s.root].output, translationCopy.c_str(), size_t(outputLength) + 1);
    // The new root is the only unit, so its entries go to the front of each pool.
    std::copy(words.begin(), words.end(), s.words);
    for (int i = 0; i < count; ++i)
        s.spans[i] =
            ResultSpan{translationWords[i].start, translationWords[i].length, int16_t(i), 0};
    std::copy(links.begin(), links.end(), s.links);
    le_put16(root.header + 6, uint32_t(links.size()));
    s.usedWords = s.usedSpans = count;
    s.usedLinks = int(links.size());
    return 0;
}

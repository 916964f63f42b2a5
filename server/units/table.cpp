// The unit table: creation and nesting, the build from the segments, the
// views over the pools and the unit's output.
#include <cstring>
#include <memory>

#include "engine/gen/conjugate.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "server/units/table.h"

namespace {

// Keeps the one table of units: passages of a shared working text, nested as a tree of indexes,
// whose words, spans and links lie in common pools. A build resets the table, stores the text,
// creates the root from the first segment and then the other units, each of which finds its own
// place in the tree. Spans may nest but not partly overlap. Results are handed out as views into
// the pools, so they hold only while the table is unchanged.
std::unique_ptr<UnitState> g_state;

// True when the segment's text holds a letter, a digit or a double-byte
// character: a passage of blanks and marks alone ("()", "( -- )") is left
// to its parent.
bool has_content(const std::string& text, const InputSegment& s) {
    for (int i = s.start; i < s.start + s.length && i < int(text.size()); ++i) {
        const auto c = static_cast<unsigned char>(text[size_t(i)]);
        if (c >= 0x80 || seg_char_class(c) == SEG_CLASS_ALNUM)
            return true;
    }
    return false;
}

// Writes both directions of the link. It does not take the child off a former parent's list;
// unit_create does that itself.
void add_child(int parent, int child) {
    TranslationUnit& p = unit_state().units[parent];
    unit_state().side[parent].children[p.childCount++] = uint8_t(child);
    unit_state().units[child].parent = int8_t(parent);
}

// The innermost unit whose span holds (start, length), descending from the
// root; -1 when the root does not hold it.
int innermost(int start, int length) {
    UnitState& s = unit_state();
    int at = s.root;
    if (at < 0)
        return -1;
    const TranslationUnit& r = s.units[at];
    int rel = unit_span_relation(start, length, r.start, r.length);
    // Only the same span (2) or one lying inside (3) counts as held.
    if (rel != 2 && rel != 3)
        return -1;
    // Goes down one level per round until no child holds the span. With a root of 0 to 40, a child
    // of 5 to 20 and a grandchild of 8 to 12, the span 9 to 11 ends at the grandchild.
    for (bool deeper = true; deeper;) {
        deeper = false;
        const TranslationUnit& u = s.units[at];
        for (int i = 0; i < u.childCount; ++i) {
            const TranslationUnit& c = s.units[s.side[at].children[i]];
            rel = unit_span_relation(start, length, c.start, c.length);
            if (rel == 2 || rel == 3) {
                at = s.side[at].children[i];
                deeper = true;
                break;
            }
        }
    }
    return at;
}

}  // namespace

// Made at first use and never replaced, so a reference taken before unit_reset stays good after
// it.
UnitState& unit_state() {
    if (!g_state)
        g_state = std::make_unique<UnitState>();
    return *g_state;
}

void unit_reset() {
    // A table not made yet is already empty: the engine's start and stop do
    // not build (and clear) the whole table only to reset it.
    if (!g_state)
        return;
    UnitState& s = *g_state;
    // The old units stay in memory but can no longer be reached through unit_at; unit_create
    // clears a slot when it is used again. flagsWord and options keep their values.
    s.count = 0;
    s.root = s.current = -1;
    s.usedWords = s.usedSpans = s.usedLinks = s.usedExtra = 0;
    s.altCount = 0;
    s.altUnit = -1;
    s.text.clear();
    s.segments = nullptr;
    s.segmentCount = 0;
}

int unit_count() {
    return unit_state().count;
}

int unit_root() {
    return unit_state().root;
}

// An index of -1 gives null, so unit_at(s.root) also tells whether there is a root.
const TranslationUnit* unit_at(int index) {
    return index >= 0 && index < unit_state().count ? &unit_state().units[index] : nullptr;
}

// The list has no end mark; the unit's childCount says how many entries count.
const uint8_t* unit_children(int index) {
    return unit_at(index) ? unit_state().side[index].children : nullptr;
}

const char* unit_output_text(int index) {
    return unit_at(index) ? unit_state().side[index].output : nullptr;
}

const char* unit_prefix(int index) {
    return unit_at(index) ? unit_state().side[index].prefix : nullptr;
}

const char* unit_suffix(int index) {
    return unit_at(index) ? unit_state().side[index].suffix : nullptr;
}

const char* unit_text() {
    return unit_state().text.c_str();
}

// Tells how the first span lies to the second: 0 apart, 1 partly overlapping, 2 the same, 3 inside
// it, 4 around it.
int unit_span_relation(int start1, int length1, int start2, int length2) {
    const int end1 = start1 + length1, end2 = start2 + length2;
    auto cmp = [](int a, int b) { return a < b ? 0 : a == b ? 1 : 2; };
    // Rows compare the starts, columns the ends, each as less, equal, greater. The two negative
    // entries are still open: there the spans either overlap or lie apart.
    static const int table[3][3] = {{-1, 4, 4}, {3, 2, 4}, {3, 3, -2}};
    int r = table[cmp(start1, start2)][cmp(end1, end2)];
    // Spans that only touch are apart: 0 to 5 against 5 to 8 gives 0, while 0 to 6 against 5 to 8
    // gives 1.
    if (r == -1)
        return end1 > start2 ? 1 : 0;
    if (r == -2)
        return end2 > start1 ? 1 : 0;
    return r;
}

// Returns the index of the new unit, or of an existing one with the same span, or an error status.
// s.text must be set first. The caller sets s.root itself.
int unit_create(int start, int length, int kind) {
    UnitState& s = unit_state();
    if (s.count >= UNIT_MAX)
        return ST_CAPACITY;
    // Trailing blanks do not belong to a unit: "abc  " with length 5 becomes length 3.
    while (length > 0 && start + length <= int(s.text.size()) &&
           s.text[size_t(start + length - 1)] == ' ')
        --length;
    // Only the first unit may be empty, so that an empty text can still have a root.
    if (start < 0 || length < 0 || start + length > int(s.text.size()) ||
        (length == 0 && s.count > 0))
        return ST_BAD_PARTIAL_RANGE;
    for (int i = 0; i < s.count; ++i) {
        int rel = unit_span_relation(start, length, s.units[i].start, s.units[i].length);
        if (rel == 1)
            return ST_BAD_PARTIAL_RANGE;
        // The same span asked for twice is one unit with the newer kind. The root is excepted: a
        // passage as long as the root becomes its child.
        if (rel == 2 && i != s.root) {
            le_put16(s.units[i].header, uint32_t(kind));
            return i;
        }
    }
    const int k = s.count++;
    TranslationUnit& u = s.units[k];
    u = TranslationUnit{};
    le_put16(u.header, uint32_t(kind));
    u.header[offsetof(SentenceResult, endForm)] = GEN_FORM_TERMINAL;
    u.start = int16_t(start);
    u.length = int16_t(length);
    u.flags = UNIT_READY;
    u.parent = -1;
    UnitSide& side = s.side[k];
    side.output[0] = side.prefix[0] = side.suffix[0] = 0;
    side.options = s.options;
    side.flagsWord = s.flagsWord;
    side.segment = -1;
    side.technical = false;
    side.nouns = 0;
    // For the first unit there is no root yet, so it stays without a parent.
    const int parent = innermost(start, length);
    if (parent < 0)
        return k;
    // Take over the parent's children that the new unit encloses.
    UnitSide& ps = s.side[parent];
    // Closes the gaps in place. If children a, b, c lose b to the new unit, the list is a, c and
    // then the new unit, so children are not kept in text order.
    int kept = 0;
    for (int i = 0; i < s.units[parent].childCount; ++i) {
        const int c = ps.children[i];
        if (unit_span_relation(start, length, s.units[c].start, s.units[c].length) == 4)
            add_child(k, c);
        else
            ps.children[kept++] = uint8_t(c);
    }
    // Must be set before add_child, which appends at childCount.
    s.units[parent].childCount = uint8_t(kept);
    add_child(parent, k);
    return k;
}

int unit_build_from_segments(const char* text, InputSegment* segments, int count, int flags,
                             uint32_t options) {
    std::string copy(text ? text : "");  // text may be the units' own
    unit_reset();
    UnitState& s = unit_state();
    if (!text || !segments || count < 1)
        return ST_BAD_ARG;
    s.text = std::move(copy);
    s.flagsWord = uint16_t(flags);
    s.options = options;
    const InputSegment& r = segments[0];
    int root = unit_create(r.start, r.length, r.kind);
    if (root < 0)
        return root;
    // Has to come before the other units are made, or they would find no parent.
    s.root = root;
    s.side[root].segment = 0;
    // An item label stays outside the translation, in front of it.
    if ((r.openMode & SEG_MODE_LABEL) && r.openLength > 0 && r.openLength < UNIT_AFFIX_SIZE &&
        r.openPos >= 0 && r.openPos + r.openLength <= int(s.text.size())) {
        std::memcpy(s.side[root].prefix, s.text.c_str() + r.openPos, size_t(r.openLength));
        s.side[root].prefix[r.openLength] = 0;
        s.units[root].prefixLength = r.openLength;
    }
    for (int k = 0; k < count; ++k) {
        InputSegment& g = segments[k];
        int u = root;
        if (k > 0 && has_content(s.text, g)) {
            u = unit_create(g.start, g.length, g.kind);
            if (u < 0) {
                // One segment that cannot be placed discards the whole build.
                unit_reset();
                return u;
            }
            // Segments with the same span share a unit; the first of them stays its segment.
            if (s.side[u].segment < 0)
                s.side[u].segment = int16_t(k);
        }
        // A passage without content still points at the root here and must not mark it as tagged.
        if (g.tag >= 0 && (k == 0 || u != root))
            s.units[u].flags |= UNIT_TAGGED;
    }
    // Done last, since a unit made later may be the innermost for an earlier segment.
    unit_assign_segments(segments, count);
    return root;
}

void unit_assign_segments(InputSegment* segments, int count) {
    for (int k = 0; k < count; ++k) {
        InputSegment& g = segments[k];
        const int u = innermost(g.start, g.length);
        // The root may have lost trailing blanks that its segment still counts, so a span the root
        // does not hold falls back to the root.
        g.unit = int16_t(u < 0 ? unit_state().root : u);
    }
}

// The header begins with 16-bit fields: 0 is the kind, then the counts of words, spans, links and
// extra. Field 2 is thus at byte 4.
int unit_header_count(const TranslationUnit& u, int field) {
    return le_get16(u.header + 2 * field);
}

// Checks neither the index nor whether the output is ready; unit_result does both. The header is
// copied, but the texts and pool entries are the table's own.
SentenceResult unit_result_view(int unit) {
    UnitState& s = unit_state();
    const TranslationUnit& u = s.units[unit];
    SentenceResult r{};
    std::memcpy(&r, u.header, RESULT_HEADER_SIZE);
    r.sourceText = s.text.c_str() + u.start;
    r.outputText = s.side[unit].output;
    r.words = s.words + u.firstWord;
    r.spans = s.spans + u.firstSpan;
    r.links = s.links + u.firstLink;
    r.extra = s.extra + u.firstExtra;
    r.unitFlags = s.side[unit].flagsWord;
    r.unitValue = s.side[unit].options;
    return r;
}

int unit_result(int unit, SentenceResult* result) {
    const TranslationUnit* u = unit_at(unit);
    if (!u || !(u->flags & UNIT_OUTPUT_READY) || !result)
        return ST_BAD_ARG;
    *result = unit_result_view(unit);
    return 0;
}

// Counts prefix and suffix as well, unlike the positions inside a result.
int unit_full_length(int unit) {
    const UnitSide& side = unit_state().side[unit];
    return int(std::strlen(side.prefix) + std::strlen(side.output) + std::strlen(side.suffix));
}

int unit_output(int unit, char* out, int room) {
    const TranslationUnit* u = unit_at(unit);
    if (!u || !(u->flags & UNIT_OUTPUT_READY) || !out)
        return ST_BAD_ARG;
    const UnitSide& side = unit_state().side[unit];
    int used = 0;
    for (const char* piece : {side.prefix, side.output, side.suffix}) {
        const int n = int(std::strlen(piece));
        // Keeps a byte for the NUL: with room 10, pieces of 3 and 6 fit, 4 and 6 do not. After a
        // failure out may hold the earlier pieces.
        if (n >= room - used)
            return ST_SENTENCE_TOO_LONG;
        std::memcpy(out + used, piece, size_t(n) + 1);
        used += n;
    }
    return used;
}

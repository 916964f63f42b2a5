// Input segmentation: the nested passages of a sentence, their marks, the
// client's tagged phrases, the item label and the working copy.
#include "server/segment/segment.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace {

// A segment as the tests compare it: its text, kind, flags, parent and tag.
struct Seg {
    std::string text;
    int kind, flags, parent, tag;
    bool operator==(const Seg&) const = default;
};

void PrintTo(const Seg& s, std::ostream* os) {
    *os << "{\"" << s.text << "\", " << s.kind << ", 0x" << std::hex << s.flags << std::dec << ", "
        << s.parent << ", " << s.tag << "}";
}

struct TagSpec {
    uint16_t code, first, last;
};

using Info = std::array<unsigned char, SEG_INFO_BYTES>;

Info info_block(std::initializer_list<TagSpec> tags, int count = -1) {
    Info b{};
    le_put16(b.data(), count < 0 ? tags.size() : count);
    int i = 0;
    for (const TagSpec& t : tags) {
        unsigned char* e = b.data() + 2 + 6 * i++;
        le_put16(e, t.code);
        le_put16(e + 2, t.first);
        le_put16(e + 4, t.last);
    }
    return b;
}

struct Result {
    int status;
    SegmentTable table;
    std::string copy;
    std::vector<Seg> segs;
};

Result segment(const std::string& text, int kind = 1, const Info* info = nullptr) {
    Result r;
    r.status = seg_segment(text, kind, info ? info->data() : nullptr, r.table, r.copy);
    for (int k = 0; k < r.table.count; ++k) {
        const InputSegment& s = r.table.seg[k];
        r.segs.push_back({text.substr(s.start, s.length), s.kind, s.flags, s.parent, s.tag});
    }
    return r;
}

TEST(SegCharClass, EveryClassOfTheTable) {
    struct Case {
        unsigned char c;
        int cls;
    } cases[] = {{0x00, 1},  {'\t', 1},  {0x1F, 1},  {0x7F, 1},  {',', 2},  {'-', 2},  {'/', 2},
                 {'\\', 2},  {'!', 4},   {'.', 4},   {':', 4},   {';', 4},  {'?', 4},  {'|', 4},
                 {'"', 8},   {'\'', 8},  {'`', 8},   {'(', 16},  {'[', 16}, {'{', 16}, {')', 32},
                 {']', 32},  {'}', 32},  {'#', 64},  {'$', 64},  {'@', 64}, {'~', 64}, {'_', 64},
                 {'a', 128}, {'Z', 128}, {'0', 128}, {'9', 128}, {' ', 0},  {0x80, 0}, {0x82, 0},
                 {0xB1, 0},  {0xFF, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(seg_char_class(c.c), c.cls) << int(c.c);
}

// One fixture text for each kind of segment; the root comes first.
TEST(SegSegment, OneFixtureForEachKindOfSegment) {
    const Info tagged = info_block({{8, 4, 18}});
    struct Case {
        const char* name;
        std::string text;
        int kind;
        const Info* info;
        std::vector<Seg> segs;
        std::string copy = {};  // empty: the text unchanged
    } cases[] = {
        {"double quotes",
         "She said \"the light is green\" and left.",
         1,
         nullptr,
         {{"She said \"the light is green\" and left.", 1, 0, -1, -1},
          {"the light is green", 5, 0x8004, 0, -1}}},
        {"single quotes",
         "He called it 'the old road' on the map.",
         1,
         nullptr,
         {{"He called it 'the old road' on the map.", 1, 0, -1, -1},
          {"the old road", 5, 0x8001, 0, -1}}},
        {"parentheses",
         "The engine (a diesel) runs well.",
         3,
         nullptr,
         {{"The engine (a diesel) runs well.", 3, 0, -1, -1}, {"a diesel", 5, 0x8000, 0, -1}}},
        {"brackets",
         "See the table [page 4] below.",
         0,
         nullptr,
         {{"See the table [page 4] below.", 0, 0, -1, -1}, {"page 4", 5, 0x8000, 0, -1}}},
        {"braces",
         "Set the value {in metres} first.",
         1,
         nullptr,
         {{"Set the value {in metres} first.", 1, 0, -1, -1}, {"in metres", 5, 0x8000, 0, -1}}},
        {"dashes",
         "The road--long and narrow--ends here.",
         1,
         nullptr,
         {{"The road--long and narrow--ends here.", 1, 0, -1, -1},
          {"long and narrow", 5, 0, 0, -1}}},
        {"escaped span",
         "Press \\{the red button\\} twice.",
         1,
         nullptr,
         {{"Press \\{the red button\\} twice.", 1, 0, -1, -1}, {"the red button", 5, 0, 0, -1}},
         "Press   the red button   twice."},
        {"protected span",
         "Open \\[README.TXT\\] now.",
         1,
         nullptr,
         {{"Open \\[README.TXT\\] now.", 1, 0, -1, -1}, {"README.TXT", 4, 0x1000, 0, -1}},
         "Open   README.TXT   now."},
        {"tagged phrase",
         "The quick brown fox jumps.",
         1,
         &tagged,
         {{"The quick brown fox jumps.", 1, 0, -1, -1}, {"quick brown fox", 8, 0, 0, 0}}},
        {"item label", "1) Insert the card.", 2, nullptr, {{"Insert the card.", 2, 0, -1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = segment(c.text, c.kind, c.info);
        EXPECT_EQ(r.status, int(c.segs.size()));
        EXPECT_EQ(r.segs, c.segs);
        EXPECT_EQ(r.copy, c.copy.empty() ? c.text : c.copy);
    }
}

// Texts and the nested passages they must give (root left out).
struct Passages {
    const char* text;
    std::vector<Seg> nested;
};

void expect_passages(const std::vector<Passages>& cases, int kind = 1) {
    for (const Passages& c : cases) {
        SCOPED_TRACE(c.text);
        const Result r = segment(c.text, kind);
        ASSERT_GE(r.status, 1);
        EXPECT_EQ(std::vector<Seg>(r.segs.begin() + 1, r.segs.end()), c.nested);
    }
}

TEST(SegSegment, QuotedPassages) {
    expect_passages({
        // A comma inside the closing quote stays out of the passage.
        {"\"Yes,\" he said.", {{"Yes", 5, 0x8004, 0, -1}}},
        {"'Hello, ' she said.", {{"Hello", 5, 0x8001, 0, -1}}},
        // ... and a passage left open inside ends there too.
        {"'a (b,' c", {{"a (b", 5, 0x8001, 0, -1}, {"b", 5, 0x8000, 1, -1}}},
        // Contractions and possessives open nothing.
        {"I don't know.", {}},
        {"The girls' toys are here.", {}},
        // A dropped g neither opens nor closes.
        {"He was goin' home.", {}},
        {"'I was goin' home,' she said.", {{"I was goin' home", 5, 0x8001, 0, -1}}},
        {"'THEY WERE COMIN' BACK' now", {{"THEY WERE COMIN' BACK", 5, 0x8001, 0, -1}}},
        // Two apostrophes or backquotes make a double quote.
        {"She wrote ''yes'' twice.", {{"yes", 5, 0x8004, 0, -1}}},
        {"She wrote ``yes'' twice.", {{"yes", 5, 0x8004, 0, -1}}},
        // No opening directly after ',' or ';', nor before blanks only.
        {"He said,\"stop\" now.", {}},
        {"He said;'stop' now.", {}},
        {"He said \"   ", {}},
        // Two punctuation characters and a closing one after an apostrophe.
        {"Use '.,' here.", {}},
        // A closing quote before punctuation and a blank or the end.
        {"He said \"no\", then left.", {{"no", 5, 0x8004, 0, -1}}},
        {"He said 'no'; then left.", {{"no", 5, 0x8001, 0, -1}}},
        {"He said \"Stop!\".", {{"Stop!", 5, 0x8004, 0, -1}}},
        // ... and before the closing mark of an enclosing passage.
        {"(He shouted \"Stop!\")",
         {{"He shouted \"Stop!\"", 5, 0x8000, 0, -1}, {"Stop!", 5, 0x8004, 1, -1}}},
        // A double quote followed by a blank opens only outside a double quotation.
        {"\"a \" b\" c", {{"a", 5, 0x8004, 0, -1}}},
        {"say \" b\" c", {{" b", 5, 0x8004, 0, -1}}},
        // A single quotation inside a double one, and the reverse.
        {"\"Say 'no' now\" he", {{"Say 'no' now", 5, 0x8004, 0, -1}, {"no", 5, 0x8001, 1, -1}}},
        {"'Say \"no\" now' he", {{"Say \"no\" now", 5, 0x8001, 0, -1}, {"no", 5, 0x8004, 1, -1}}},
        // Typographic quotes as typeset text prints them open and close as the
        // plain ones; their right single quote inside a word or after a
        // plural is an apostrophe.
        {"Enter “yes” to go.", {{"yes", 5, 0x8004, 0, -1}}},
        {"The ‘-f’ option.", {{"-f", 5, 0x8001, 0, -1}}},
        {"He said “no”, then left.", {{"no", 5, 0x8004, 0, -1}}},
        {"“Say ‘no’ now” he", {{"Say ‘no’ now", 5, 0x8004, 0, -1}, {"no", 5, 0x8001, 1, -1}}},
        {"‘don’t go’ he", {{"don’t go", 5, 0x8001, 0, -1}}},
        {"I don’t know.", {}},
        {"The girls’ toys are here.", {}},
        {"He said “   ", {}},
    });
}

TEST(SegSegment, BracketsAndDashes) {
    expect_passages({
        // A bracket inside a word opens nothing, and its closer ends no passage.
        {"Call f(x) now.", {}},
        // Nor does the brace of a shell variable, whose closer ends no passage.
        {"Put it in ${HOME}/bin now.", {}},
        {"A {b ${c} d} e.", {{"b ${c} d", 5, 0x8000, 0, -1}}},
        {"Set $ {x y} here.", {{"x y", 5, 0x8000, 0, -1}}},
        // A placeholder, one name in brackets or braces, is a word; a number,
        // an option or a name joined to more is none.
        {"Run it with [options] now.", {}},
        {"Replace {file_name}, then go.", {}},
        {"The [x.y-z] and {a}.", {}},
        {"See [1] here.", {{"1", 5, 0x8000, 0, -1}}},
        {"Use [-v] here.", {{"-v", 5, 0x8000, 0, -1}}},
        {"Use [a]b here.", {{"a]b here.", 5, 0x8000, 0, -1}}},
        {"Use (see f(x) here) now.", {{"see f(x) here", 5, 0x8000, 0, -1}}},
        {"A (b (c) d) e.", {{"b (c) d", 5, 0x8000, 0, -1}, {"c", 5, 0x8000, 1, -1}}},
        {"A [b {c e} d] e.", {{"b {c e} d", 5, 0x8000, 0, -1}, {"c e", 5, 0x8000, 1, -1}}},
        // A closer before a letter does not close; a stray closer closes nothing.
        {"The (s)he form.", {{"s)he form.", 5, 0x8000, 0, -1}}},
        // A prefix in brackets that opens a word opens nothing.
        {"The server is (re)started.", {}},
        {"List the (sub-)commands.", {}},
        {"See the (old)manual and (new) one.", {{"new", 5, 0x8000, 0, -1}}},
        {"a) b c", {}},
        // Double hyphens around a middle word, with and without blanks.
        {"alpha -- beta -- gamma", {{" beta ", 5, 0, 0, -1}}},
        {"alpha--beta--gamma", {{"beta", 5, 0, 0, -1}}},
        {"a---b---c", {{"b", 5, 0, 0, -1}}},
        {"a - b - c", {}},
        // Two hyphens after a blank and before a letter are a command's option.
        {"Use ls --all or --color=WHEN here.", {}},
        {"Use --all (the --almost-all is shorter).",
         {{"the --almost-all is shorter", 5, 0x8000, 0, -1}}},
        // So are they after an opening bracket or quote.
        {"Use -o (--only-matching) here.", {{"--only-matching", 5, 0x8000, 0, -1}}},
        {"Use -e [--regexp] or '--color' here.",
         {{"--regexp", 5, 0x8000, 0, -1}, {"--color", 5, 0x8001, 0, -1}}},
        // ... and after a slash behind a short option, but not behind a word.
        {"Use the -o/--output option.", {}},
        {"Use -x/-y/--why here.", {}},
        {"alpha/--beta-- gamma", {{"beta", 5, 0, 0, -1}}},
        // Nothing opens inside a protected span; an escaped span holds passages.
        {"\\[f (x) \"y\"\\] z", {{"f (x) \"y\"", 4, 0x1000, 0, -1}}},
        // (a bracket's closer may stand before an escape's closing mark).
        {"\\{a (b)\\} c", {{"a (b)", 5, 0, 0, -1}, {"b", 5, 0x8000, 1, -1}}},
    });
}

TEST(SegSegment, MarksWordsAndClosingPoints) {
    const std::string text = "One, two \"three four\" five.";
    const Result r = segment(text);
    ASSERT_EQ(r.status, 2);
    const InputSegment& root = r.table.seg[0];
    const InputSegment& q = r.table.seg[1];
    EXPECT_EQ(root.wordsBefore, 0);
    EXPECT_EQ(root.words, 6);  // the full stop counts as a word, the comma does not
    EXPECT_EQ(root.openMode, SEG_MODE_ROOT);
    EXPECT_EQ(root.closeMode, SEG_MODE_ROOT);
    EXPECT_EQ(root.closePos, int(text.size()));
    EXPECT_EQ(root.unit, -1);
    EXPECT_EQ(q.wordsBefore, 2);
    EXPECT_EQ(q.words, 2);
    EXPECT_EQ(q.openPos, 9);
    EXPECT_EQ(q.openLength, 1);
    EXPECT_EQ(q.closePos, 20);
    EXPECT_EQ(q.closeLength, 1);

    // An inner passage still open is closed where its parent closes; a
    // passage open at the end of the text closes there; both without a mark.
    const Result inner = segment("(say \"hi) now");
    ASSERT_EQ(inner.status, 3);
    EXPECT_EQ(inner.segs[2], (Seg{"hi", 5, 0x8004, 1, -1}));
    EXPECT_EQ(inner.table.seg[2].closePos, 8);
    EXPECT_EQ(inner.table.seg[2].closeLength, 0);
    EXPECT_EQ(inner.table.seg[1].closeLength, 1);
    const Result open = segment("An (open passage.");
    ASSERT_EQ(open.status, 2);
    EXPECT_EQ(open.segs[1].text, "open passage.");
    EXPECT_EQ(open.table.seg[1].closePos, 17);
    EXPECT_EQ(open.table.seg[1].closeLength, 0);
}

TEST(SegSegment, ItemLabelOfRequestKind2) {
    struct Case {
        const char* text;
        int label;
    } cases[] = {
        {"1) Insert the card.", 3},
        {"(a)Insert the card.", 3},
        {"a. Insert the card.", 3},
        {"1.\tInsert it.", 3},
        {"Insert", 0},
        {"(1)", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Result r = segment(c.text, 2);
        ASSERT_EQ(r.status, 1);
        const InputSegment& root = r.table.seg[0];
        EXPECT_EQ(root.openPos, 0);
        EXPECT_EQ(root.openLength, c.label);
        EXPECT_EQ(root.start, c.label);
        EXPECT_EQ(root.length, int(std::string(c.text).size()) - c.label);
        EXPECT_EQ(root.openMode, c.label ? SEG_MODE_ROOT | SEG_MODE_LABEL : SEG_MODE_ROOT);
    }
    // Other kinds keep the label inside; a tagged phrase limits it.
    EXPECT_EQ(segment("1) Insert the card.", 1).table.seg[0].start, 0);
    const Info tag = info_block({{8, 1, 5}});
    const Result r = segment("1) Insert the card.", 2, &tag);
    EXPECT_EQ(r.table.seg[0].start, 1);
    EXPECT_EQ(r.segs[1], (Seg{") Ins", 8, 0, 0, 0}));
}

TEST(SegSegment, TaggedPhrases) {
    const std::string text = "go.\"now\" we";
    struct Case {
        const char* name;
        std::string text;
        Info info;
        std::vector<Seg> segs;
    } cases[] = {
        {"whole text: the root's tag",
         text,
         info_block({{8, 0, 10}}),
         {{text, 1, 0, -1, 0}, {"now", 5, 0x8004, 0, -1}}},
        {"whole text, protected: nothing opens inside",
         text,
         info_block({{4, 0, 10}}),
         {{text, 4, 0x1000, -1, 0}}},
        {"a quote right behind a tagged phrase does not open",
         text,
         info_block({{9, 0, 2}}),
         {{text, 1, 0, -1, -1}, {"go.", 9, 0, 0, 0}}},
        {"protected phrase",
         "a \"b\" c",
         info_block({{4, 2, 4}}),
         {{"a \"b\" c", 1, 0, -1, -1}, {"\"b\"", 4, 0x1000, 0, 0}}},
        {"nested phrases, outer listed last",
         "one two three four",
         info_block({{9, 4, 12}, {8, 0, 12}}),
         {{"one two three four", 1, 0, -1, -1},
          {"one two three", 8, 0, 0, 1},
          {"two three", 9, 0, 1, 0}}},
        {"phrases with one start, inner listed first",
         "one two three",
         info_block({{8, 0, 2}, {9, 0, 6}}),
         {{"one two three", 1, 0, -1, -1}, {"one two", 9, 0, 0, 1}, {"one", 8, 0, 1, 0}}},
        {"a crossing phrase ends with the one it started in",
         "one two three four",
         info_block({{8, 0, 6}, {9, 4, 12}}),
         {{"one two three four", 1, 0, -1, -1}, {"one two", 8, 0, 0, 0}, {"two", 9, 0, 1, 1}}},
        {"phrases without a position, beyond the text or reversed are passed over",
         "one two",
         info_block({{8, 0xFFFF, 0xFFFF}, {8, 4, 7}, {8, 3, 1}, {9, 4, 6}}),
         {{"one two", 1, 0, -1, -1}, {"two", 9, 0, 0, 3}}},
        {"phrases that cut a character are passed over",
         "日本 go",
         info_block({{8, 1, 3}, {8, 0, 2}, {9, 0, 3}}),
         {{"日本 go", 1, 0, -1, -1}, {"日本", 9, 0, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = segment(c.text, 1, &c.info);
        EXPECT_EQ(r.status, int(c.segs.size()));
        EXPECT_EQ(r.segs, c.segs);
    }
    const Result plain = segment(text);
    EXPECT_EQ(plain.segs.size(), 2u) << "without the phrase the quote opens";

    const Info tooMany = info_block({}, SEG_INFO_ENTRIES + 1);
    const Result r = segment(text, 1, &tooMany);
    EXPECT_EQ(r.status, -1001);
    EXPECT_EQ(r.table.count, 0);
    EXPECT_EQ(segment(text, 1, nullptr).status, 2);
}

TEST(SegSegment, TableAndTextLimits) {
    std::string text;
    for (int k = 1; k < SEG_MAX; ++k)
        text += "(a) ";
    EXPECT_EQ(segment(text).status, SEG_MAX);
    const Result over = segment(text + "(a)");
    EXPECT_EQ(over.status, -1002);
    EXPECT_EQ(over.table.count, 0);

    EXPECT_EQ(segment(std::string(SEG_MAX_TEXT, 'a')).status, 1);
    EXPECT_EQ(segment(std::string(SEG_MAX_TEXT + 1, 'a')).status, -1002);
    const Result empty = segment("");
    ASSERT_EQ(empty.status, 1);
    EXPECT_EQ(empty.segs[0].text, "");
}

TEST(SegSegment, ShiftJisTrailBytesAreNoMarks) {
    // ソ and 表 end in 0x5C: followed by '[' or '{' they are no escape.
    expect_passages({
        {"ソ[x] y", {}},
        {"表{x} y", {}},
        {"ソ\\[x\\] y", {{"x", 4, 0x1000, 0, -1}}},
    });
    Result r = segment("ソ\\[x\\] y");
    EXPECT_EQ(r.copy, "ソ  x   y");
}

}  // namespace

// Whatever the marks, every segment lies inside its parent and apart from its
// siblings, so the units built from them never cross.
TEST(SegSegment, SegmentsNestOnRandomTexts) {
    const char alphabet[] = "ab  ,;.-\"'`()[]{}\\sin";
    const int size = sizeof alphabet - 1;
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245 + 12345, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int len = next() % 24; len > 0; --len)
            text += alphabet[next() % size];
        const TagSpec tag{uint16_t(next() % 2 ? 4 : 8), uint16_t(next() % 24),
                          uint16_t(next() % 24)};
        const Info tags = info_block({tag});
        const Result r = segment(text, 1 + next() % 2, &tags);
        SCOPED_TRACE(testing::Message() << "[" << text << "] phrase " << tag.code << " "
                                        << tag.first << "-" << tag.last);
        ASSERT_GE(r.status, 1);
        ASSERT_EQ(r.copy.size(), text.size());
        for (int k = 1; k < r.table.count; ++k) {
            const InputSegment& s = r.table.seg[k];
            const InputSegment& p = r.table.seg[s.parent];
            ASSERT_TRUE(s.parent < k && s.length >= 0 && s.start >= p.start &&
                        s.start + s.length <= p.start + p.length)
                << "segment " << k;
            for (int j = s.parent + 1; j < k; ++j) {
                const InputSegment& o = r.table.seg[j];
                if (o.parent == s.parent) {
                    ASSERT_LE(o.start + o.length, s.start) << "segment " << k;
                }
            }
        }
    }
}

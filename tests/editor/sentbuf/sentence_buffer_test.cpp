// Tests of the sentence buffer: string conversion, offsets, character edits
// with their attribute and user words, runs, and search.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/sentbuf/sentence_buffer.h"

namespace {

SentenceBuffer make(const char* s, uint16_t capacity = 2047, uint16_t flags = SB_FLAGS) {
    SentenceBuffer b(capacity, flags);
    b.SetString(s);
    return b;
}

std::string text_of(SentenceBuffer& b) {
    return b.GetString();
}

// A buffer "abcde" whose characters 2-4 form a marked phrase.
SentenceBuffer marked_phrase() {
    SentenceBuffer b = make("abcde");
    for (int p = 2; p <= 4; ++p) {
        b.SetAttr(p, 0x14D2);
        b.SetUser(p, 0x0009);
    }
    return b;
}

TEST(SjisToCells, Conversion) {
    uint16_t cells[8];
    EXPECT_EQ(sjis_to_cells("aｱ漢", cells, 7), 3);
    EXPECT_EQ(cells[0], 3);
    EXPECT_EQ(cells[1], 0x6100);
    EXPECT_EQ(cells[2], 0xB100);  // half-width katakana is one single-byte cell
    EXPECT_EQ(cells[3], 0x8ABF);
    EXPECT_EQ(sjis_to_cells("abcdef", cells, 4), 4);
    EXPECT_EQ(sjis_to_cells(nullptr, cells, 4), 0xFFFF);
    // A string that ends in a lone lead byte: the lead byte stands alone and
    // nothing behind the NUL is read (the block holds exactly the string).
    std::unique_ptr<char[]> truncated(new char[3]{'a', '\x88', '\0'});
    EXPECT_EQ(sjis_to_cells(truncated.get(), cells, 7), 2);
    EXPECT_EQ(cells[2], 0x8800);
}

TEST(SentenceBufferTest, StringRoundTripAndCut) {
    SentenceBuffer b = make("Aｱ表示x");
    EXPECT_EQ(b.GetLength(), 5);
    EXPECT_EQ(text_of(b), "Aｱ表示x");
    // 1200 double-byte characters: the string form stops at 1023 (2046 bytes).
    std::string big;
    for (int i = 0; i < 1200; ++i)
        big += "漢";
    SentenceBuffer large = make(big.c_str());
    EXPECT_EQ(large.GetLength(), 1200);
    const std::string out = text_of(large);
    EXPECT_EQ(out.size(), 2046u);
    char small[6];
    EXPECT_EQ(large.GetStringInto(small, sizeof small), 4);  // no half character
    EXPECT_EQ(std::string(small), "漢漢");
    SentenceBuffer fromString = SentenceBuffer::FromString("abc");
    EXPECT_EQ(fromString.GetCapacity(), 3);
    EXPECT_EQ(fromString.GetFlags(), 0);
    EXPECT_EQ(text_of(fromString), "abc");
    EXPECT_EQ(b.SetString(nullptr), -1);
}

TEST(SentenceBufferTest, OffsetsTable) {
    SentenceBuffer b = make("a漢b字");  // bytes: a=1, 漢=2-3, b=4, 字=5-6
    struct {
        int arg;
        int byteLength;
        int byteOffset;
        int charFromOffset;
    } rows[] = {
        {0, 6, 1, 0}, {1, 6, 1, 1}, {2, 5, 3, 2}, {3, 3, 4, 2},
        {4, 2, 6, 3}, {5, 0, 6, 4}, {6, 0, 6, 4}, {7, 0, 6, 5},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(b.GetByteLength(r.arg), r.byteLength) << r.arg;
        EXPECT_EQ(b.GetByteOffset(r.arg), r.byteOffset) << r.arg;
        EXPECT_EQ(b.CharFromByteOffset(r.arg), r.charFromOffset) << r.arg;
    }
    // Byte n counted from 0: 0 is always false, past the end takes the last character.
    const bool doubleAt[] = {false, true, true, false, true, true, true, true};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(b.IsDoubleByteAtOffset(n), doubleAt[n]) << n;
    SentenceBuffer empty = make("");
    EXPECT_EQ(empty.GetByteLength(0), 0);
    EXPECT_EQ(empty.GetByteOffset(3), 0);
    EXPECT_EQ(empty.CharFromByteOffset(1), 0);
    EXPECT_FALSE(empty.IsDoubleByteAtOffset(1));
}

TEST(SentenceBufferTest, CapacityAndFlags) {
    SentenceBuffer b = make("abcdef", 10);
    EXPECT_EQ(b.SetCapacity(10), 0);
    EXPECT_EQ(b.SetCapacity(0), -1);
    EXPECT_EQ(b.SetCapacity(4), 4);  // the length is cut
    EXPECT_EQ(text_of(b), "abcd");
    EXPECT_EQ(b.SetCapacity(20000), SB_MAX_CHARS);
    b.SetAttr(1, 0x0400);
    EXPECT_EQ(b.SetFlags(0), 0);
    EXPECT_EQ(b.GetFlags(), 0);
    EXPECT_EQ(b.GetAttr(1), ATTR_PLAIN);
    const uint16_t* words = nullptr;
    EXPECT_EQ(b.GetArray(SB_ATTR, &words), -1);
    EXPECT_EQ(b.GetArray(0, &words), 5);
    EXPECT_EQ(b.SetFlags(SB_USER), 0);
    EXPECT_EQ(b.GetFlags(), SB_USER);
    EXPECT_EQ(b.GetUser(2), 0);
    EXPECT_EQ(b.SetAttr(2, 0x1234), 0);  // creates the array
    EXPECT_EQ(b.GetFlags(), SB_FLAGS);
    EXPECT_EQ(b.GetAttr(1), ATTR_PLAIN);
    EXPECT_EQ(b.GetAttrFlags(2), 0x1200);
    EXPECT_EQ(b.SetAttrFlags(2, 0x56FF), 0);
    EXPECT_EQ(b.GetAttr(2), 0x5634);
    EXPECT_EQ(b.SetAttr(0, 1), -1);
    EXPECT_EQ(b.SetAttr(5, 1), -1);
    EXPECT_EQ(b.GetAttr(0), ATTR_PLAIN);
    EXPECT_EQ(b.GetAttr(9), ATTR_PLAIN);
    EXPECT_EQ(b.ResetMarks(), 1);
}

TEST(SentenceBufferTest, CharInfo) {
    SentenceBuffer b = make("ab", 10, SB_ATTR);
    CharInfo info;
    EXPECT_EQ(b.GetCharInfo(2, &info), 0);
    EXPECT_EQ(info.flags, SB_ATTR);
    EXPECT_EQ(info.cell, 0x6200);
    EXPECT_EQ(info.attribute, ATTR_PLAIN);
    EXPECT_EQ(info.user, 0);
    EXPECT_EQ(b.GetCharInfo(3, &info), -1);
    EXPECT_EQ(b.GetCharInfo(0, &info), 0);
    EXPECT_EQ(info.cell, 0x8002);  // the header word
    // Writing a record with a user word adds the user array; past the end writes the last
    // character.
    EXPECT_EQ(b.SetCharInfo(9, CharInfo{SB_USER, 0x7A00, 0, 5}), 0);
    EXPECT_EQ(text_of(b), "az");
    EXPECT_EQ(b.GetUser(2), 5);
    EXPECT_EQ(b.GetFlags(), SB_FLAGS);
    SentenceBuffer empty = make("");
    EXPECT_EQ(empty.SetCharInfo(1, CharInfo{0, 0x6100, 0, 0}), -1);  // no character to write
}

TEST(SentenceBufferTest, InsertCharInheritance) {
    struct Row {
        const char* what;
        int pos;
        CharInfo info;
        uint16_t attr;
        uint16_t user;
    };
    const Row rows[] = {
        {"inside the phrase", 2, {0, 0x7800, 0, 0}, 0x14D2, 0x0009},
        {"behind the phrase's last character", 4, {0, 0x7800, 0, 0}, ATTR_PLAIN, 0},
        {"before the phrase", 1, {0, 0x7800, 0, 0}, ATTR_PLAIN, 0},
        {"at the front", 0, {0, 0x7800, 0, 0}, ATTR_PLAIN, 0},
        {"at the end", 5, {0, 0x7800, 0, 0}, ATTR_PLAIN, 0},
        {"past the end", 99, {0, 0x7800, 0, 0}, ATTR_PLAIN, 0},
        {"record with its own words", 2, {SB_FLAGS, 0x7800, 0x0444, 7}, 0x0444, 7},
    };
    for (const Row& r : rows) {
        SentenceBuffer b = marked_phrase();
        EXPECT_EQ(b.InsertChar(r.pos, r.info), 6) << r.what;
        const int at = std::min(r.pos, 5) + 1;
        EXPECT_EQ(b.GetAttr(at), r.attr) << r.what;
        EXPECT_EQ(b.GetUser(at), r.user) << r.what;
    }
    // With only an attribute array inside positions always inherit.
    SentenceBuffer attrOnly = make("abc", 10, SB_ATTR);
    attrOnly.SetAttr(1, 0x0400);
    EXPECT_EQ(attrOnly.InsertChar(1, CharInfo{0, 0x7800, 0, 0}), 4);
    EXPECT_EQ(attrOnly.GetAttr(2), 0x0400);
    // The capacity grows one character at a time; a full buffer refuses.
    SentenceBuffer tight = make("ab", 2);
    EXPECT_EQ(tight.InsertChar(2, CharInfo{0, 0x6300, 0, 0}), 3);
    EXPECT_EQ(tight.GetCapacity(), 3);
    std::string full(SB_MAX_CHARS, 'x');
    SentenceBuffer fullBuffer = make(full.c_str(), SB_MAX_CHARS);
    EXPECT_EQ(fullBuffer.InsertChar(3, CharInfo{0, 0x6300, 0, 0}), -1);
    EXPECT_EQ(fullBuffer.InsertChar(SB_MAX_CHARS, CharInfo{0, 0x6300, 0, 0}), -1);
    EXPECT_EQ(fullBuffer.GetLength(), SB_MAX_CHARS);
}

TEST(SentenceBufferTest, DeleteAndCopyRangeClip) {
    struct Row {
        int pos;
        int count;
        const char* left;
        const char* copied;
    };
    const Row rows[] = {
        {3, 10, "ab", "cde"}, {0, 2, "cde", "ab"}, {9, 3, "abcd", "e"},
        {2, 0, "abcde", ""},  {1, 5, "", "abcde"},
    };
    for (const Row& r : rows) {
        SentenceBuffer b = marked_phrase();
        SentenceBuffer t(20, 0);
        b.CopyRange(r.pos, r.count, t);
        EXPECT_EQ(text_of(t), r.copied) << r.pos << "," << r.count;
        b.Delete(r.pos, r.count);
        EXPECT_EQ(text_of(b), r.left) << r.pos << "," << r.count;
    }
    // The copy carries the words, takes the union of the flags and stops at the target's capacity.
    SentenceBuffer b = marked_phrase();
    SentenceBuffer t(2, 0);
    EXPECT_EQ(b.CopyRange(3, 3, t), 2);
    EXPECT_EQ(text_of(t), "cd");
    EXPECT_EQ(t.GetFlags(), SB_FLAGS);
    EXPECT_EQ(t.GetAttr(1), 0x14D2);
    EXPECT_EQ(t.GetUser(2), 9);
    // Deleting keeps the words of the characters behind the run.
    b.Delete(1, 1);
    EXPECT_EQ(b.GetAttr(1), 0x14D2);
    EXPECT_EQ(b.GetAttr(4), ATTR_PLAIN);
}

TEST(SentenceBufferTest, InsertBuffers) {
    SentenceBuffer b = marked_phrase();
    SentenceBuffer plain = make("XY", 10, 0);
    EXPECT_EQ(b.Insert(3, plain), 0);
    EXPECT_EQ(text_of(b), "abcXYde");
    EXPECT_EQ(b.GetAttr(4), 0x14D2);  // taken from character 3
    EXPECT_EQ(b.GetUser(4), 0);
    EXPECT_EQ(b.Insert(0, plain), 0);
    EXPECT_EQ(b.GetAttr(1), ATTR_PLAIN);
    EXPECT_EQ(b.Append(b), 0);  // a buffer appended to itself
    EXPECT_EQ(text_of(b), "XYabcXYdeXYabcXYde");
    // The flags become the union.
    SentenceBuffer bare = make("ab", 4, 0);
    EXPECT_EQ(bare.Insert(1, marked_phrase()), 0);
    EXPECT_EQ(bare.GetFlags(), SB_FLAGS);
    EXPECT_EQ(text_of(bare), "aabcdeb");
    EXPECT_EQ(bare.GetAttr(3), 0x14D2);
    // Characters that find no room beyond the limit are dropped.
    std::string nearlyFull(SB_MAX_CHARS - 1, 'x');
    SentenceBuffer big = make(nearlyFull.c_str(), SB_MAX_CHARS);
    EXPECT_EQ(big.Insert(0, make("ab")), 0);
    EXPECT_EQ(big.GetLength(), SB_MAX_CHARS);
    EXPECT_EQ(big.GetString()[0], 'a');
    EXPECT_EQ(big.GetString()[1], 'x');
}

TEST(SentenceBufferTest, CopyContentAssignAndSetFromArrays) {
    SentenceBuffer src = marked_phrase();
    SentenceBuffer small(3, 0);
    EXPECT_EQ(small.CopyContent(src), 0);
    EXPECT_EQ(small.GetLength(), 3);  // only what fits, never more than the arrays hold
    EXPECT_EQ(text_of(small), "abc");
    EXPECT_EQ(small.GetUser(2), 9);
    SentenceBuffer copy(1, 0);
    EXPECT_EQ(copy.Assign(src), 1);
    EXPECT_EQ(copy.GetCapacity(), src.GetCapacity());
    EXPECT_EQ(text_of(copy), "abcde");
    EXPECT_EQ(copy.GetAttr(3), 0x14D2);

    // Raw arrays whose header lacks the attribute bit give plain attributes.
    const uint16_t text[] = {3, 0x6100, 0x6200, 0x6300};
    const uint16_t attrs[] = {0, 1, 2, 3};
    SentenceBuffer loaded(1, SB_FLAGS);
    EXPECT_EQ(loaded.SetFromArrays(text, attrs, nullptr, 4), 3);
    EXPECT_EQ(text_of(loaded), "abc");
    EXPECT_EQ(loaded.GetAttr(2), ATTR_PLAIN);
    const uint16_t markedText[] = {SB_ATTR | 3, 0x6100, 0x6200, 0x6300};
    EXPECT_EQ(loaded.SetFromArrays(markedText, attrs, nullptr, 4), 3);
    EXPECT_EQ(loaded.GetAttr(2), 2);
    EXPECT_EQ(loaded.GetFlags(), SB_FLAGS);  // the buffer keeps its own flags
    // A header claiming more characters than words given is cut to the words.
    const uint16_t lying[] = {200, 0x6100, 0x6200};
    EXPECT_EQ(loaded.SetFromArrays(lying, nullptr, nullptr, 3), 2);
}

// Everything a reader can see of a buffer.
struct Seen {
    uint16_t capacity, flags, length;
    std::string text;
    std::vector<uint16_t> attributes, users;
    bool operator==(const Seen&) const = default;
};

Seen seen(SentenceBuffer& b) {
    Seen out{b.GetCapacity(), b.GetFlags(), b.GetLength(), b.GetString(), {}, {}};
    for (int p = 0; p <= b.GetLength() + 1; ++p) {
        out.attributes.push_back(b.GetAttr(p));
        out.users.push_back(b.GetUser(p));
    }
    return out;
}

// A buffer that held other text, other marks or another shape before is,
// once assigned, what a new buffer assigned the same source is, and grows
// and takes words as that one does.
TEST(SentenceBufferTest, AssignOverUsedBufferMatchesANewCopy) {
    struct Case {
        const char* name;
        const char* before;
        uint16_t beforeCapacity, beforeFlags;
        const char* source;
        uint16_t sourceCapacity, sourceFlags;
    } cases[] = {
        {"longer text before", "abcdefghij", 2047, SB_FLAGS, "xyz", 2047, SB_FLAGS},
        {"marks dropped", "abcdefghij", 2047, SB_FLAGS, "xyz", 2047, 0},
        {"marks gained", "abcdefghij", 2047, 0, "xyz", 2047, SB_FLAGS},
        {"attribute words only", "abc", 2047, SB_USER, "wxyz", 2047, SB_ATTR},
        {"smaller capacity", "abcdefghij", 2047, SB_FLAGS, "xyz", 5, SB_FLAGS},
        {"larger capacity", "ab", 3, SB_FLAGS, "xyz", SB_MAX_CHARS, SB_FLAGS},
        {"empty source", "abcdefghij", 2047, SB_FLAGS, "", 2047, SB_FLAGS},
    };
    for (const Case& c : cases) {
        SentenceBuffer source = make(c.source, c.sourceCapacity, c.sourceFlags);
        if ((c.sourceFlags & SB_ATTR) != 0 && source.GetLength() >= 2)
            source.SetAttr(2, 0x14D2);
        if ((c.sourceFlags & SB_USER) != 0 && source.GetLength() >= 1)
            source.SetUser(1, 0x0009);
        SentenceBuffer used = make(c.before, c.beforeCapacity, c.beforeFlags);
        if ((c.beforeFlags & SB_ATTR) != 0)
            used.SetAttrRange(1, used.GetLength(), 0x0031);
        if ((c.beforeFlags & SB_USER) != 0)
            used.SetUserRange(1, used.GetLength(), 0x0007);
        used.Delete(used.GetLength(), 1);  // a tail past the length, as edits leave one
        SentenceBuffer fresh(SB_READ_START, SB_FLAGS);
        EXPECT_EQ(used.Assign(source), 1) << c.name;
        EXPECT_EQ(fresh.Assign(source), 1) << c.name;
        EXPECT_EQ(seen(used), seen(fresh)) << c.name;
        // Growing past the copied text and marking it reads the same too.
        const CharInfo added{SB_ATTR, 0x6100, 0x00D3, 0};
        used.InsertChar(used.GetLength(), added);
        fresh.InsertChar(fresh.GetLength(), added);
        used.SetUserHeader(3);
        fresh.SetUserHeader(3);
        EXPECT_EQ(seen(used), seen(fresh)) << c.name << " after an insert";
    }
}

TEST(SentenceBufferTest, RangesOfWords) {
    SentenceBuffer b = make("abcde", 10, 0);
    EXPECT_EQ(b.SetAttrRange(4, 9, 0x0400), 0);
    EXPECT_EQ(b.GetAttr(3), ATTR_PLAIN);
    EXPECT_EQ(b.GetAttr(5), 0x0400);
    EXPECT_EQ(b.SetUserRange(0, 2, 3), 0);
    EXPECT_EQ(b.GetUser(2), 3);
    EXPECT_EQ(b.GetUser(3), 0);
    EXPECT_EQ(b.SetAttrHeader(0), 0);
    EXPECT_EQ(b.SetUserHeader(0), 0);
    EXPECT_EQ(b.ResetMarks(), 4);
    EXPECT_EQ(b.ResetMarks(), 0);
    EXPECT_EQ(b.Clear(), 0);
    EXPECT_EQ(b.GetLength(), 0);
    EXPECT_EQ(b.GetFlags(), SB_FLAGS);
}

TEST(SentenceBufferTest, SearchTable) {
    struct Row {
        const char* text;
        const char* pattern;
        int pos;
        int flags;
        int search;
        int find;
    };
    const int fwd = SB_SEARCH_FORWARD;
    const Row rows[] = {
        {"aab", "ab", 1, fwd, 4, 4},
        {"aab", "ab", 4, 0, 2, 2},
        {"aab", "ab", 3, 0, -1, -1},  // a match must end before pos
        {"aab", "ab", 3, fwd, -1, -1},
        {"ab", "ab", 1, fwd, 0, 3},  // the whole text
        {"ab", "ab", 3, 0, 0, 1},
        {"xAbx", "ab", 1, fwd, 4, 4},  // single-byte cells compare without case
        {"xAbx", "ab", 1, fwd | SB_SEARCH_CASE, -1, -1},
        {"漢字か漢字", "漢字", 2, fwd, 6, 6},
        {"漢字か漢字", "漢字", 6, 0, 4, 4},
        {"abc", "", 1, fwd, -3, -3},
    };
    for (const Row& r : rows) {
        SentenceBuffer text = make(r.text);
        SentenceBuffer pattern = make(r.pattern);
        EXPECT_EQ(text.Search(pattern, r.pos, r.flags), r.search)
            << r.text << "/" << r.pattern << "@" << r.pos;
        EXPECT_EQ(text.Find(pattern, r.pos, r.flags), r.find)
            << r.text << "/" << r.pattern << "@" << r.pos;
    }
    EXPECT_EQ(make("").Find(make("a"), 1, fwd), 0);
    EXPECT_EQ(cell_to_upper(0x6100), 0x4100);
    EXPECT_EQ(cell_to_upper(0x8281), 0x8281);  // full-width a stays
}

}  // namespace

// Stray phrase starts before a sentence is sent: only a cell whose marks
// break the nesting against its neighbour and whose user word is 0x2000 is
// mended, going forwards and then backwards.
TEST(SentenceBufferTest, RepairPhraseStartsTable) {
    constexpr uint16_t P = ATTR_PLAIN, L1 = 0x04D2, L2 = 0x0CD2, S = 0x2000;
    struct Cell {
        uint16_t attribute, user;
    };
    struct Case {
        const char* name;
        std::vector<Cell> before, after;
        int changed;
    };
    const Case cases[] = {
        {"a stray level-1 start beside plain text",
         {{P, 0}, {L1, S}, {P, 0}},
         {{P, 0}, {P, 0}, {P, 0}},
         1},
        {"a level-2 mark beside a level-1-only neighbour",
         {{P, 0}, {L1, 0x0009}, {L2, S}, {L1, 0x0009}, {P, 0}},
         {{P, 0}, {L1, 0x0009}, {L1, 0}, {L1, 0x0009}, {P, 0}},
         1},
        {"a stray mark at the end found going backwards",
         {{P, 0}, {L1, 0x0009}, {L1, S}, {P, 0}},
         {{P, 0}, {L1, 0x0009}, {P, 0}, {P, 0}},
         1},
        {"a stray run mended cell by cell",
         {{P, 0}, {L1, S}, {L1, S}, {P, 0}},
         {{P, 0}, {P, 0}, {P, 0}, {P, 0}},
         2},
        {"correct nesting is left alone",
         {{P, 0}, {L1, 0x0009}, {L2, 0x0909}, {L2, 0x0909}, {L1, 0x0009}, {P, 0}},
         {{P, 0}, {L1, 0x0009}, {L2, 0x0909}, {L2, 0x0909}, {L1, 0x0009}, {P, 0}},
         0},
        {"a bad start without the stray user word is left alone",
         {{P, 0}, {L1, 0x0008}, {L2, 0x2008}, {P, 0}},
         {{P, 0}, {L1, 0x0008}, {L2, 0x2008}, {P, 0}},
         0},
    };
    for (const Case& c : cases) {
        SentenceBuffer b = make(std::string(c.before.size(), 'a').c_str());
        for (size_t i = 0; i < c.before.size(); ++i) {
            b.SetAttr(int(i) + 1, c.before[i].attribute);
            b.SetUser(int(i) + 1, c.before[i].user);
        }
        EXPECT_EQ(b.RepairPhraseStarts(), c.changed) << c.name;
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(b.GetAttr(int(i) + 1), c.after[i].attribute) << c.name << " cell " << i + 1;
            EXPECT_EQ(b.GetUser(int(i) + 1), c.after[i].user) << c.name << " cell " << i + 1;
        }
    }
    SentenceBuffer empty = make("");
    EXPECT_EQ(empty.RepairPhraseStarts(), 0);
    // Without attribute or user words there are no marks to mend.
    SentenceBuffer plain = make("abc", 2047, 0);
    EXPECT_EQ(plain.RepairPhraseStarts(), 0);
}

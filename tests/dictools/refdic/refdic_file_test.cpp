/*
 * Writes small dictionaries to a temporary folder, closes them and reopens them read-only to check
 * look-up, record parsing and headword text. A base path stands for a data file and its index;
 * several tests replace bytes of the .ewd data file between a Close and the next Open while the
 * index stays as written. Reading goes through a position: Find sets it, ReadKey and ReadEntry use
 * it, and Next moves it on.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictools/refdic/refdic_file.h"
#include "dictools/refdic/scramble.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

// The string is built from a begin and an end stream iterator, so NUL bytes are kept. A path that
// cannot be opened gives an empty string.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream truncates an earlier file and is destroyed at the end of the statement, so
// the bytes are flushed before a caller reopens the path.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class RefDicTest : public ::testing::Test {
protected:
    // An English-Japanese dictionary with a few entries.
    void MakeEj() {
        EjRefDicFile f;
        ASSERT_EQ(f.Open(base_, RefDicFile::kCreate), 0);
        f.major = 1;
        f.minor = 2;
        f.values[1] = 77;
        std::snprintf(f.title, sizeof f.title, "%s", "テスト英和");
        ASSERT_EQ(f.AddEntry("apple", 1, {{10, "apple"}, {20, "りんご"}}), 0);
        // Keys that compare equal come back newest first.
        ASSERT_EQ(f.AddEntry("bank\x01"
                             "2",
                             1, {{10, "bank"}, {20, "銀行"}}),
                  0);
        // The count of 2 is the number of entries that share this key. It goes on the entry added
        // last, because that is the one Find reaches first.
        ASSERT_EQ(f.AddEntry("bank\x01"
                             "1",
                             2, {{10, "bank"}, {20, "土手"}}),
                  0);
        ASSERT_EQ(f.AddEntry("dog", 1, {{10, "dog"}, {15, "ドッグ"}, {20, "犬"}, {90, "note"}}), 0);
        ASSERT_EQ(f.Close(), 0);
    }

    TempDir dir_;
    std::string base_ = dir_.file("ej");
};

TEST_F(RefDicTest, WrittenEntriesReadBackInKeyOrder) {
    MakeEj();
    EjRefDicFile f;
    ASSERT_EQ(f.Open(base_, RefDicFile::kReadOnly), 0);
    EXPECT_EQ(f.major * 100 + f.minor, 102u);
    EXPECT_EQ(f.values[1], 77u);
    EXPECT_STREQ(f.title, "テスト英和");

    // Case is ignored, and the position is the first of the two equal keys, homograph 1 with 土手.
    // Next then reaches homograph 2 with 銀行.
    EXPECT_EQ(f.Find("Bank"), 2);
    auto e = f.ReadEntry();
    ASSERT_TRUE(e);
    // The headword, tag 10, is kept apart from fields(), so one of the two written fields is left.
    ASSERT_EQ(e->fields().size(), 1u);
    EXPECT_STREQ(e->fields()[0].text, "土手");
    EXPECT_EQ(f.DisplayKey(f.key()), "bank[1]");
    EXPECT_EQ(f.GetKeyWithCount().value(), "2bank");
    ASSERT_EQ(f.Next(), 1);
    e = f.ReadEntry();
    ASSERT_TRUE(e);
    EXPECT_STREQ(e->fields()[0].text, "銀行");

    EXPECT_EQ(f.Find("dog"), 1);
    e = f.ReadEntry();
    ASSERT_TRUE(e);
    // The tag 15 text becomes the reading in 《》 and is also left out of fields(). Of the four
    // fields of dog, tags 20 and 90 remain.
    EXPECT_EQ(e->GetHeadwordLine(), "dog《ドッグ》");
    ASSERT_EQ(e->fields().size(), 2u);
    EXPECT_EQ(e->fields()[1].tag, 90);
    EXPECT_EQ(f.Close(), 0);
}

TEST_F(RefDicTest, FindOfAnAbsentKeyStandsOnTheNextKey) {
    MakeEj();
    EjRefDicFile f;
    ASSERT_EQ(f.Open(base_, RefDicFile::kReadOnly), 0);
    // cat falls between bank and dog, so the position is dog. zebra lies after the last key and
    // gives 0 as well, so a result of 0 does not tell whether a key follows.
    EXPECT_EQ(f.Find("cat"), 0);
    ASSERT_EQ(f.ReadKey(), 0);
    EXPECT_STREQ(f.key(), "dog");
    EXPECT_EQ(f.Find("zebra"), 0);
}

TEST_F(RefDicTest, RecordsAreScrambledOnDisk) {
    MakeEj();
    const std::string data = read_file(base_ + ".ewd");
    EXPECT_EQ(data.substr(0, 8), "ZKREFDIC");
    EXPECT_EQ(data.find("apple"), std::string::npos);
    std::string copy =
        "\x00\x00\x0A"
        "apple";
    std::string scrambled = copy;
    refdic_scramble(scrambled.data(), scrambled.size());
    refdic_unscramble(scrambled.data(), scrambled.size());
    EXPECT_EQ(scrambled, copy);
}

TEST_F(RefDicTest, DamagedHeadersAreRefused) {
    MakeEj();
    std::string data = read_file(base_ + ".ewd");
    // Just the eight magic bytes change and the length stays the same, so the refusal has to come
    // from the magic. Close must still return 0 after the failed Open.
    write_file(base_ + ".ewd", "NOTADICT" + data.substr(8));
    EjRefDicFile wrongMagic;
    EXPECT_EQ(wrongMagic.Open(base_, RefDicFile::kReadOnly), ST_FILE_FORMAT);
    EXPECT_EQ(wrongMagic.Close(), 0);
    // The magic is right again, but 200 bytes end inside the 256-byte header, so this is a read
    // error and not a format error.
    write_file(base_ + ".ewd", data.substr(0, 200));
    EjRefDicFile shortFile;
    EXPECT_EQ(shortFile.Open(base_, RefDicFile::kReadOnly), ST_FILE_READ);
    EjRefDicFile missing;
    EXPECT_EQ(missing.Open(dir_.file("none"), RefDicFile::kReadOnly) < 0, true);
    EjRefDicFile tooLong;
    EXPECT_EQ(tooLong.Open(std::string(300, 'x'), RefDicFile::kReadOnly), ST_NAME_TOO_LONG);
}

// A dictionary whose one entry "k" has the record `raw` (at least 5 bytes):
// an entry of the same length is written, then its bytes are replaced.
void make_raw(const std::string& base, const std::string& raw) {
    {
        EjRefDicFile f;
        ASSERT_EQ(f.Open(base, RefDicFile::kCreate), 0);
        // A record with one field has five bytes besides its text: two leading bytes, the tag, the
        // text's NUL and the end tag. For a raw record of 9 bytes the filler is four x's, and the
        // index then holds the length 9.
        ASSERT_EQ(f.AddEntry("k", 1, {{10, std::string(raw.size() - 5, 'x')}}), 0);
        ASSERT_EQ(f.Close(), 0);
    }
    std::string scrambled = raw;
    refdic_scramble(scrambled.data(), scrambled.size());
    // The 256-byte header is kept and the scrambled record replaces what follows it. The index is
    // not touched, so it still gives the old offset and length.
    write_file(base + ".ewd", read_file(base + ".ewd").substr(0, 256) + scrambled);
}

TEST_F(RefDicTest, RecordsThatDoNotParseGiveNoEntry) {
    // The lengths are passed explicitly because a plain literal would end at its first NUL. In the
    // first record 0x19 is tag 25; in the second the text runs to the record's end; in the third
    // the text has its NUL but no zero tag follows.
    const struct {
        const char* name;
        std::string raw;
    } cases[] = {
        {"unknown tag 25", std::string("\0\0\x0A"
                                       "x\0\x19"
                                       "y\0\0",
                                       9)},
        {"field without its NUL", std::string("\0\0\x0A"
                                              "abc",
                                              6)},
        {"no end tag", std::string("\0\0\x0A"
                                   "ab\0",
                                   6)},
    };
    for (const auto& c : cases) {
        const std::string base = dir_.file(c.name);
        make_raw(base, c.raw);
        EjRefDicFile f;
        ASSERT_EQ(f.Open(base, RefDicFile::kReadOnly), 0) << c.name;
        // The index is intact, so the key is found and the failure shows up only when the record
        // is read.
        ASSERT_EQ(f.Find("k"), 1) << c.name;
        EXPECT_FALSE(f.ReadEntry()) << c.name;
        EXPECT_EQ(f.lastStatus(), ST_MISSING_RECORD) << c.name;
    }
    // A record cut short in the file.
    const std::string base = dir_.file("cut");
    make_raw(base, std::string("\0\0\x0A"
                               "ab\0\0",
                               7));
    // The record takes bytes 256 to 262. Cutting the file at 260 leaves four of its seven bytes.
    write_file(base + ".ewd", read_file(base + ".ewd").substr(0, 260));
    EjRefDicFile f;
    ASSERT_EQ(f.Open(base, RefDicFile::kReadOnly), 0);
    ASSERT_EQ(f.Find("k"), 1);
    EXPECT_FALSE(f.ReadEntry());
    EXPECT_EQ(f.lastStatus(), ST_RECORD_SHORT);

    // An index claiming a record far beyond the data file is refused before
    // anything that size is allocated.
    const std::string huge = dir_.file("huge");
    {
        EjRefDicFile w;
        ASSERT_EQ(w.Open(huge, RefDicFile::kCreate), 0);
        // AddKey writes an index entry without a record: offset 256 and a length just under 2 GiB.
        ASSERT_EQ(w.AddKey("k", 1, 256, 0x7FFFFFF0), 0);
        ASSERT_EQ(w.Close(), 0);
    }
    EjRefDicFile h;
    ASSERT_EQ(h.Open(huge, RefDicFile::kReadOnly), 0);
    ASSERT_EQ(h.Find("k"), 1);
    EXPECT_FALSE(h.ReadEntry());
    EXPECT_EQ(h.lastStatus(), ST_RECORD_SHORT);
    // hblkhd counts the bytes in mmapped blocks, where glibc puts a request of this size. It shows
    // a buffer still held, not one already freed.
    EXPECT_LT(mallinfo2().hblkhd, size_t{1} << 30);  // no record buffer of that size held
}

TEST(RefDicEntry, HeadwordLineStartsWithThePrimary) {
    RefDicEntry e;
    // A reading belongs to the headword before it, so tag 15 is refused as the first field.
    EXPECT_EQ(e.AddField(15, "orphan"), ST_BAD_ARG);
    ASSERT_EQ(e.AddField(10, "A"), 0);
    ASSERT_EQ(e.AddField(15, "ア"), 0);
    ASSERT_EQ(e.AddField(10, "B"), 0);
    // The index counts headwords from zero, so 1 is B. A moves behind it and keeps its own
    // reading.
    e.SetPrimary(1);
    EXPECT_EQ(e.GetHeadwordLine(), "B/A《ア》");
}

TEST_F(RefDicTest, JapaneseDictionaryUsesTheKanaOrder) {
    const std::string base = dir_.file("je");
    {
        JeRefDicFile f;
        ASSERT_EQ(f.Open(base, RefDicFile::kCreate), 0);
        // The keys are added out of order, so the order read back has to come from the
        // dictionary's own sorting.
        for (const char* k : {"犬", "いぬ", "カード", "かあど", "card"})
            ASSERT_EQ(f.AddEntry(k, 1, {{10, k}, {20, "x"}}), 0);
        ASSERT_EQ(f.Close(), 0);
    }
    JeRefDicFile f;
    ASSERT_EQ(f.Open(base, RefDicFile::kReadOnly), 0);
    std::vector<std::string> order;
    // r only decides whether the walk starts; the loop ends by break when Next returns something
    // other than 1.
    for (int r = f.Find(""); r >= 0;) {
        if (f.ReadKey() == 0)
            order.emplace_back(f.key());
        if (f.Next() != 1)
            break;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"card", "いぬ", "かあど", "カード", "犬"}));
    EXPECT_EQ(f.Find("カード"), 1);
    auto e = f.ReadEntry();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetHeadwordLine(), "カード");
}

// An unescaped [ starts the homograph mark, stored as byte 1 and the characters up to a ], which
// may be missing as in 犬[x. Neither conversion needs an open dictionary.
TEST(EjKeys, EncodeKeyReadsEscapesAndHomographs) {
    EjRefDicFile f;
    EXPECT_EQ(f.EncodeKey("bank[2]"),
              "bank\x01"
              "2");
    EXPECT_EQ(f.EncodeKey("a\\[b"), "a[b");
    EXPECT_EQ(f.EncodeKey("犬[x"), "犬\x01x");
    EXPECT_EQ(f.DisplayKey("bank\x01"
                           "2"),
              "bank[2]");
    EXPECT_EQ(f.DisplayKey("plain"), "plain");
}

}  // namespace

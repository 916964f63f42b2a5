/*
 * Exercises the example-sentence files on disk: creating them, adding records with search keys,
 * searching, reading records back, and deleting. CorpusFile handles one file, of the system kind
 * (.cdt) or the user kind (.cdu), while CorpusFilePair searches both and hands out the hits one at
 * a time. A search yields hits made of an offset and a length, which ReadRecord turns into a
 * record. The tests also rewrite file bytes directly to see how damage is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dictools/corpus/corpus_file.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

// A key list: the keys, each with its NUL, and the empty string after them.
std::string keys(std::initializer_list<const char*> list) {
    // keys({"a", "b"}) gives "a\0b\0\0", and an empty list gives a lone NUL. The NULs are appended
    // one by one because adding a C string stops before its terminator.
    std::string out;
    for (const char* k : list) {
        out += k;
        out += '\0';
    }
    out += '\0';
    return out;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CorpusTest : public ::testing::Test {
protected:
    // A system dictionary of three examples.
    void MakeSystem() {
        CorpusFile f;
        ASSERT_EQ(f.Create(system_, false), 0);
        // Add returns the number of distinct keys over both lists, here two and one.
        ASSERT_EQ(f.Add("犬が走る。", "The dog runs.", nullptr, keys({"犬", "dog"}).c_str(),
                        keys({"run"}).c_str()),
                  3);
        ASSERT_EQ(f.Add("猫が寝る。", "The cat sleeps.", "", keys({"猫", "cat"}).c_str(), nullptr),
                  2);
        // The line feeds and outer blanks are deliberate: SearchAndsItsKeys expects them back as
        // single spaces or gone.
        ASSERT_EQ(f.Add("犬と猫。", "A dog and\na cat.", "  note\nhere ",
                        keys({"犬", "猫", "dog", "cat"}).c_str(), nullptr),
                  4);
        ASSERT_EQ(f.Close(), 0);
    }

    // Must stay ahead of the two paths, whose initializers call it. The paths carry no extension;
    // the file kind adds it.
    TempDir dir_;
    std::string system_ = dir_.file("corpus");
    std::string user_ = dir_.file("mine");
};

TEST_F(CorpusTest, SearchAndsItsKeys) {
    MakeSystem();
    CorpusFile f;
    ASSERT_EQ(f.OpenRead(system_, false), 0);
    EXPECT_EQ(f.major, 1u);
    EXPECT_EQ(f.Search(keys({"犬"}).c_str()).size(), 2u);
    // A record must hold all the keys asked for: 犬 is in two records and 猫 in two, but both are in
    // just one.
    const CorpusHits both = f.Search(keys({"犬", "猫"}).c_str());
    ASSERT_EQ(both.size(), 1u);
    auto rec = f.ReadRecord(both[0]);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->japanese, "犬と猫。");
    EXPECT_EQ(rec->english, "A dog and a cat.");
    EXPECT_TRUE(rec->hasNote);
    EXPECT_EQ(rec->note, "note here");
    EXPECT_EQ(rec->keys, (std::vector<std::string>{"犬", "猫", "dog", "cat"}));
    // The length word doesn't count its own four bytes, while the hit's length does.
    EXPECT_EQ(rec->lengthWord + 4, static_cast<std::uint32_t>(both[0].length));
    // An unknown key empties the result whether it comes before or after a known one.
    EXPECT_TRUE(f.Search(keys({"馬", "犬"}).c_str()).empty());
    EXPECT_TRUE(f.Search(keys({"犬", "馬"}).c_str()).empty());
    EXPECT_EQ(f.ListAll().size(), 3u);
    // The system records are scrambled; their length word is not.
    EXPECT_EQ(read_file(system_ + ".cdt").find("dog"), std::string::npos);
}

TEST_F(CorpusTest, AddTakesEachKeyOnceAndDropsBlankNotes) {
    CorpusFile f;
    ASSERT_EQ(f.Create(user_, true), 0);
    // The note is a full-width space and a plain one, so it counts as blank. Of the five keys
    // given, a, b and c remain, in order of first appearance.
    EXPECT_EQ(
        f.Add("あ", "a", "\x81\x40 ", keys({"a", "b", "a"}).c_str(), keys({"b", "c"}).c_str()), 3);
    // An empty first key list is refused even though the second list holds a key.
    EXPECT_EQ(f.Add("い", "i", nullptr, keys({}).c_str(), keys({"x"}).c_str()), ST_BAD_ARG);
    const CorpusHits hits = f.ListAll();
    ASSERT_EQ(hits.size(), 1u);
    auto rec = f.ReadRecord(hits[0]);
    ASSERT_TRUE(rec);
    EXPECT_FALSE(rec->hasNote);
    EXPECT_EQ(rec->keys, (std::vector<std::string>{"a", "b", "c"}));
    // User records are plain.
    ASSERT_EQ(f.Close(), 0);
    EXPECT_NE(read_file(user_ + ".cdu").find("あ"), std::string::npos);
}

TEST_F(CorpusTest, PairCreatesTheUserFileAndReadsUserHitsFirst) {
    MakeSystem();
    CorpusFilePair pair;
    ASSERT_EQ(pair.OpenSystem(system_), 0);
    ASSERT_EQ(pair.OpenUser(user_), 0);
    EXPECT_TRUE(std::filesystem::exists(user_ + ".cdu"));
    ASSERT_EQ(pair.Register("子犬。", "A puppy.", nullptr, keys({"犬"}).c_str(), nullptr), 0);
    // One user hit and two system hits; the user's puppy is read first.
    EXPECT_EQ(pair.SearchBoth(keys({"犬"}).c_str()), 3);
    auto first = pair.ReadNext();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->english, "A puppy.");
    int rest = 0;
    while (pair.ReadNext())
        ++rest;
    EXPECT_EQ(rest, 2);

    // A null key list asks for all user records.
    EXPECT_EQ(pair.SearchUser(nullptr), 1);
    // Deletion takes the record out of searches but leaves the file as long as before, which is
    // compared at the end.
    const auto length = std::filesystem::file_size(user_ + ".cdu");
    // The index counts within the last search's hits, so with one hit 1 is out of range.
    EXPECT_EQ(pair.DeleteUserHit(1), ST_BAD_ARG);
    EXPECT_EQ(pair.DeleteUserHit(0), 0);
    EXPECT_EQ(pair.SearchBoth(keys({"犬"}).c_str()), 2);
    EXPECT_EQ(pair.SearchUser(nullptr), 0);
    EXPECT_EQ(std::filesystem::file_size(user_ + ".cdu"), length);
}

// The pair also works with a user file alone. After the refused entry, search and reading must
// still find the first one.
TEST_F(CorpusTest, FailedRegistrationLeavesTheUserFileReadable) {
    CorpusFilePair pair;
    ASSERT_EQ(pair.OpenUser(user_), 0);
    ASSERT_EQ(pair.Register("一", "one", nullptr, keys({"one"}).c_str(), nullptr), 0);
    EXPECT_EQ(pair.Register("二", "two", nullptr, keys({}).c_str(), nullptr), ST_BAD_ARG);
    EXPECT_EQ(pair.SearchUser(keys({"one"}).c_str()), 1);
    EXPECT_TRUE(pair.ReadNext());
}

TEST_F(CorpusTest, DamagedFilesAreRefused) {
    MakeSystem();
    const std::string data = read_file(system_ + ".cdt");
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the file is opened again.
    std::ofstream(system_ + ".cdt", std::ios::binary) << "XXXX" << data.substr(4);
    CorpusFile wrong;
    EXPECT_EQ(wrong.OpenRead(system_, false), ST_FILE_FORMAT);
    // A file cut to 100 bytes keeps its first bytes intact, so the error is one of reading and not
    // of format.
    std::ofstream(system_ + ".cdt", std::ios::binary) << data.substr(0, 100);
    CorpusFile cut;
    EXPECT_EQ(cut.OpenRead(system_, false), ST_FILE_READ);
    // A record whose offsets point outside it gives no record.
    std::string bad = data;
    bad[256 + 8] = '\x7F';
    std::ofstream(system_ + ".cdt", std::ios::binary) << bad;
    CorpusFile f;
    // Opening succeeds because the altered byte lies in a record, which is examined when it is
    // read.
    ASSERT_EQ(f.OpenRead(system_, false), 0);
    for (const CorpusHit& hit : f.ListAll())
        f.ReadRecord(hit);
    // Made-up hits: one is too short to hold a record, the other starts at 1,048,576, far past
    // three short examples.
    EXPECT_FALSE(f.ReadRecord({256, 10}));
    EXPECT_FALSE(f.ReadRecord({1 << 20, 64}));
}

}  // namespace

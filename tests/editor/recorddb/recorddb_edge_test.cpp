// Opening, layout, cursor and insertion cases of the record file.
#include "recorddb_fixture.h"

#include "platform/status.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// 8-byte keys, 4 a block: blocks of (8 + 16) * 4 + 12 = 108 bytes, which hold
// four keys of up to 4 bytes.
constexpr int kPerBlock = 4;
constexpr int kKeySize = 8;
// Follows from the two constants above; the expected offsets, split points and largest key sizes
// in the tests below depend on it.
constexpr std::uint32_t kBlock = 108;

// One way of opening a file: whether it is there beforehand with one entry in it, the status Open
// must give, and whether the file is on disk afterwards.
struct OpenCase {
    const char* name;
    const char* mode;
    bool exists;
    int expected;
    bool existsAfter;
};

// GoogleTest finds this by overload and shows the case name instead of the bytes of the struct.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordDbOpenModeTest : public RecordDbTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(RecordDbOpenModeTest, OpensOrRefuses) {
    const OpenCase& c = GetParam();
    std::string path = PathOf("f.db");
    if (c.exists) {
        StringDb db;
        ASSERT_EQ(db.Open(path.c_str(), "w+", 0, 0, 0), 0);
        ASSERT_EQ(db.Insert("kept", 1, 2), 0);
        ASSERT_EQ(db.Close(), 0);
    }
    StringDb db;
    EXPECT_EQ(db.Open(path.c_str(), c.mode, 0, 0, 0), c.expected);
    // Checked while the database is still open, so creating a missing file is the work of Open and
    // not of Close. A refused mode must neither create a file nor remove one.
    EXPECT_EQ(std::filesystem::exists(path), c.existsAfter);
    if (c.expected == 0) {
        // The entry "kept" survives unless the mode starts with w or there was no file to hold it.
        bool emptied = c.mode[0] == 'w' || !c.exists;
        EXPECT_EQ(db.Seek("kept"), emptied ? 0 : 1);
        EXPECT_EQ(db.Close(), 0);
    }
}

// Digits after the mode ask for an image of that size in memory; anything else after it is
// refused, as "rb" and "r+64k" are. The case names become part of the test names, where GoogleTest
// accepts no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Modes, RecordDbOpenModeTest,
    ::testing::Values(OpenCase{"ReadMissing", "r", false, ST_FILE_OPEN, false},
                      OpenCase{"UpdateMissingCreates", "r+", false, 0, true},
                      OpenCase{"CreateMissing", "w+", false, 0, true},
                      OpenCase{"ReadExisting", "r", true, 0, true},
                      OpenCase{"UpdateExisting", "r+", true, 0, true},
                      OpenCase{"CreateEmptiesExisting", "w+", true, 0, true},
                      OpenCase{"ImageMissingCreates", "r+65536", false, 0, true},
                      OpenCase{"ImageExisting", "r65536", true, 0, true},
                      OpenCase{"CModeRefused", "rb", true, ST_BAD_ARG, true},
                      OpenCase{"AppendRefused", "a", false, ST_BAD_ARG, false},
                      OpenCase{"SizeNotDecimal", "r+64k", false, ST_BAD_ARG, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordDbTest, NewFileWithoutInsertionClosesToBareHeader) {
    std::string path = PathOf("new.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, 0, 0), 0);
    // Moving in an empty file is no error; 0 says that there is no entry to stand on.
    ASSERT_EQ(db.MoveFirst(), 0);
    ASSERT_EQ(db.Close(), 0);

    Bytes b = ReadBytes(path);
    ASSERT_EQ(b.size(), 36u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "DBII");
    EXPECT_EQ(b[4] | b[5] << 8, 1);                 // version
    EXPECT_EQ(Le32(b, 8), 0u);                      // index size
    EXPECT_EQ(Le32(b, 12), 0u);                     // index key area
    // Zero for keys per block and key size asks for the defaults, 512 and 16, which give 16396
    // bytes.
    EXPECT_EQ(Le32(b, 16), (16u + 16) * 512 + 12);  // default block size
    // With no blocks the index offset points just past the header, at the end of the file.
    EXPECT_EQ(Le32(b, 32), 36u);                    // index offset
    // It opens again in every mode, the image modes too.
    for (const char* mode : {"r", "r+", "r1048576", "r+1048576"}) {
        ASSERT_EQ(db.Open(path.c_str(), mode, 0, 0, 0), 0) << mode;
        EXPECT_EQ(db.MoveFirst(), 0) << mode;
        EXPECT_EQ(db.Close(), 0) << mode;
    }
}

// Three keys in one block, inserted out of order, byte by byte.
TEST_F(RecordDbTest, WritesTheDocumentedLayout) {
    std::string path = PathOf("layout.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, kPerBlock, kKeySize), 0);
    ASSERT_EQ(db.Insert("b", 20, 200), 0);
    ASSERT_EQ(db.Insert("a", 10, 100), 0);
    ASSERT_EQ(db.Insert("c", 30, 300), 0);
    ASSERT_EQ(db.Close(), 0);

    Bytes b = ReadBytes(path);
    // Header 36, one block 108, index 24 (8 bytes of its own and one entry of 16), then the index
    // key "a" padded to 4: 172 bytes.
    ASSERT_EQ(b.size(), 36u + kBlock + 24 + 4);
    Layout l = Decode(b);
    EXPECT_EQ(l.indexSize, 24u);
    EXPECT_EQ(l.keyAreaSize, 4u);
    EXPECT_EQ(l.blockSize, kBlock);
    EXPECT_EQ(l.keyCount, 3u);
    // This is the largest value A inserted, not the value of the last insertion.
    EXPECT_EQ(l.maxValueA, 30u);
    EXPECT_EQ(l.indexOffset, 36u + kBlock);
    EXPECT_EQ(l.capacity, 36u);  // one entry needed 24 bytes: grown by half
    ASSERT_EQ(l.blockCount, 1u);
    EXPECT_EQ(l.blocks[0].offset, 36u);
    EXPECT_EQ(l.blocks[0].size, kBlock);
    EXPECT_EQ(l.IndexKey(0, b), "a");  // "a" took over the slot of "b"
    EXPECT_EQ(l.blocks[0].keyOffset, 0u);
    // Key lengths include the NUL but not the padding, so "a" has 2.
    EXPECT_EQ(l.blocks[0].keyLength, 2u);

    // The block: key-area start, size, count, then {B, A, key offset, length}.
    const std::size_t blk = 36;
    // Keys fill the block from its end downwards, 4 bytes each here, so the area of three keys
    // starts at 108 - 12 = 96.
    EXPECT_EQ(Le32(b, blk), kBlock - 12);
    EXPECT_EQ(Le32(b, blk + 4), kBlock);
    EXPECT_EQ(Le32(b, blk + 8), 3u);
    // Entries are sorted by key, but the key bytes stay where insertion put them: "b" came first
    // and sits at 104, "a" at 100, "c" at 96. Each row holds value B before value A.
    const std::uint32_t expected[3][4] = {
        {100, 10, kBlock - 8, 2}, {200, 20, kBlock - 4, 2}, {300, 30, kBlock - 12, 2}};
    for (int i = 0; i < 3; ++i)
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(Le32(b, blk + 12 + 16 * i + 4 * f), expected[i][f])
                << "entry " << i << " field " << f;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[blk + kBlock - 4]), 4),
              std::string("b\0\0\0", 4));
}

TEST_F(RecordDbTest, AscendingInsertsSplitTheFullBlockInHalves) {
    std::string path = PathOf("split.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, kPerBlock, kKeySize), 0);
    // Each key takes a 16-byte entry and 4 bytes of key area, so four use 12 + 80 = 92 of the 108
    // bytes and a fifth would need 112.
    for (const char* k : {"k0", "k1", "k2", "k3"})
        ASSERT_EQ(db.Insert(k, 0, 0), 0);
    ASSERT_EQ(db.Close(), 0);
    ASSERT_EQ(Decode(ReadBytes(path)).blockCount, 1u) << "four keys fill one block";

    // Reopening makes the split work on a block read from the file rather than one still held from
    // its creation.
    ASSERT_EQ(db.Open(path.c_str(), "r+", 0, kPerBlock, kKeySize), 0);
    ASSERT_EQ(db.Insert("k4", 0, 0), 0);
    ASSERT_EQ(db.Close(), 0);

    Bytes b = ReadBytes(path);
    Layout l = Decode(b);
    ASSERT_EQ(l.blockCount, 2u);
    EXPECT_EQ(l.blocks[0].offset, 36u);
    EXPECT_EQ(l.blocks[1].offset, 36u + kBlock);
    // The lower half keeps its place and the upper half moves to a new block after it; "k4" sorts
    // behind "k2" and joins that one.
    EXPECT_EQ(l.blocks[0].keys, (std::vector<std::string>{"k0", "k1"}));
    EXPECT_EQ(l.blocks[1].keys, (std::vector<std::string>{"k2", "k3", "k4"}));
    EXPECT_EQ(l.IndexKey(1, b), "k2");
    EXPECT_EQ(l.indexOffset, 36u + 2 * kBlock);
    EXPECT_EQ(l.keyCount, 5u);
}

// Equal keys are kept together, the newest first, also across a block
// boundary; Seek finds the first of them in the block before.
TEST_F(RecordDbTest, SeekFindsEqualKeysThatEndThePreviousBlock) {
    std::string path = PathOf("equal.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, kPerBlock, kKeySize), 0);
    ASSERT_EQ(db.Insert("a", 0, 0), 0);
    // Each new "b" goes before the older ones. After three, the block is a, 3, 2, 1; the fourth
    // splits it into a, 3 and 2, 1, and lands before the 3.
    for (int i = 1; i <= 4; ++i)
        ASSERT_EQ(db.Insert("b", i, 0), 0);
    ASSERT_EQ(db.Close(), 0);
    Bytes b = ReadBytes(path);
    Layout l = Decode(b);
    ASSERT_EQ(l.blockCount, 2u);
    ASSERT_EQ(l.IndexKey(1, b), "b") << "the second block starts with an equal key";
    ASSERT_EQ(l.blocks[0].keys.back(), "b");

    ASSERT_EQ(db.Open(path.c_str(), "r", 0, kPerBlock, kKeySize), 0);
    // The index alone points to the second block, whose first key is also "b", and that would skip
    // entries 4 and 3.
    ASSERT_EQ(db.Seek("b"), 1);
    EXPECT_FALSE(db.IsAtFirst());
    std::vector<std::int32_t> order;
    std::int32_t a, vb;
    do {
        ASSERT_EQ(db.GetValues(&a, &vb), 1);
        if (db.Key() == "b")
            order.push_back(a);
    } while (db.MoveNext() == 1);
    // The walk passes from 3 to 2 across the block boundary, so a wrong start or a lost entry
    // shows here.
    EXPECT_EQ(order, (std::vector<std::int32_t>{4, 3, 2, 1}));

    // The walk has used up the cursor, so the backward check needs a fresh Seek.
    ASSERT_EQ(db.Seek("b"), 1);
    ASSERT_EQ(db.MovePrev(), 1);
    EXPECT_EQ(db.Key(), "a");
    EXPECT_TRUE(db.IsAtFirst());
    EXPECT_EQ(db.MovePrev(), 0);
}

TEST_F(RecordDbTest, SeekOfAMissingKeyStandsBeforeTheNextGreater) {
    std::string path = PathOf("seek.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, kPerBlock, kKeySize), 0);
    EXPECT_EQ(db.Seek("x"), 0) << "empty file";
    EXPECT_EQ(db.MoveNext(), 0);
    // The fifth key splits the block into b, d and f, h, j, so a search for "e" falls just between
    // two blocks.
    for (const char* k : {"b", "d", "f", "h", "j", "l"})
        ASSERT_EQ(db.Insert(k, 0, 0), 0);

    struct Case {
        const char* key;
        const char* next;  // "" when there is none
        const char* prev;
    };
    // The missing keys lie before the first entry, between blocks, inside a block and after the
    // last entry; an empty string means that the move must return 0.
    for (const Case& c :
         {Case{"a", "b", ""}, Case{"e", "f", "d"}, Case{"i", "j", "h"}, Case{"z", "", "l"}}) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(db.Seek(c.key), 0);
        std::int32_t a, b;
        EXPECT_EQ(db.GetValues(&a, &b), 0) << "no current entry after a miss";
        EXPECT_EQ(db.MoveNext(), *c.next ? 1 : 0);
        if (*c.next) {
            EXPECT_EQ(db.Key(), c.next);
        }
        // MoveNext has left the gap, so the same gap is sought again before trying the other
        // direction.
        ASSERT_EQ(db.Seek(c.key), 0);
        EXPECT_EQ(db.MovePrev(), *c.prev ? 1 : 0);
        if (*c.prev) {
            EXPECT_EQ(db.Key(), c.prev);
        }
    }
    ASSERT_EQ(db.Close(), 0);
}

TEST_F(RecordDbTest, DeleteMarksOnceAndComplementsValueB) {
    std::string path = PathOf("delete.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, 0, 0), 0);
    EXPECT_EQ(db.Delete(), 0) << "no current entry";
    ASSERT_EQ(db.Insert("key", 7, 1234), 0);
    ASSERT_EQ(db.Seek("key"), 1);
    EXPECT_EQ(db.Delete(), 1);
    // A second complement would turn the value back into 1234 and undo the mark, so a deleted
    // entry is refused.
    EXPECT_EQ(db.Delete(), ST_BAD_ARG);
    std::int32_t a = 0, b = 0;
    ASSERT_EQ(db.GetValues(&a, &b), 1);
    EXPECT_EQ(a, 7);
    // The complement of 1234 is -1235: a negative value B is what marks an entry as deleted, and
    // value A is left alone.
    EXPECT_EQ(b, ~1234);
    ASSERT_EQ(db.Close(), 0);

    ASSERT_EQ(db.Open(path.c_str(), "r", 0, 0, 0), 0);
    ASSERT_EQ(db.Seek("key"), 1) << "a deleted entry stays in place";
    ASSERT_EQ(db.GetValues(&a, &b), 1);
    EXPECT_EQ(b, ~1234);
    EXPECT_EQ(db.Delete(), ST_FILE_WRITE) << "read-only";
}

TEST_F(RecordDbTest, GetKeyReportsTheLengthItNeeds) {
    std::string path = PathOf("getkey.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, 0, 0), 0);
    char buffer[64];
    int length = sizeof buffer;
    EXPECT_EQ(db.GetKey(&length, buffer), 0) << "no current entry";
    ASSERT_EQ(db.Insert("abcd", 0, 0), 0);  // 5 bytes with the NUL
    ASSERT_EQ(db.Seek("abcd"), 1);

    struct Case {
        int capacity;
        int result;
    };
    // Capacity 4 holds the letters but not the NUL, so it fails as 3 does; 5 is the exact fit.
    for (Case c : {Case{3, ST_CAPACITY}, Case{4, ST_CAPACITY}, Case{5, 1}, Case{64, 1}}) {
        // The length goes in as the buffer size and comes out as the size needed, so it has to be
        // set again for each case.
        length = c.capacity;
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(db.GetKey(&length, buffer), c.result) << c.capacity;
        EXPECT_EQ(length, 5) << c.capacity;
        if (c.result == 1) {
            EXPECT_EQ(std::memcmp(buffer, "abcd", 5), 0);
        } else {
            EXPECT_EQ(buffer[0], 'x') << "nothing copied";
        }
    }
}

TEST_F(RecordDbTest, RefusesBadInsertions) {
    std::string path = PathOf("refuse.db");
    StringDb db;
    EXPECT_EQ(db.Insert("a", 0, 0), ST_BAD_ARG) << "closed";
    EXPECT_EQ(db.Seek("a"), ST_BAD_ARG) << "closed";
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, 0, 0), 0);
    // Stored values of B must be zero or more, because the sign is taken by the deletion mark.
    EXPECT_EQ(db.Insert("neg", 0, -5), ST_BAD_ARG) << "would read as deleted";
    // Calls the base class with an explicit length of 0, since a string inserted through StringDb
    // carries its NUL and so is never empty.
    EXPECT_EQ(db.RecordDb::Insert("x", 0, 0, 0), ST_BAD_ARG) << "empty key";
    ASSERT_EQ(db.Insert("a", 1, 0), 0);
    ASSERT_EQ(db.Close(), 0);
    ASSERT_EQ(db.Open(path.c_str(), "r", 0, 0, 0), 0);
    EXPECT_EQ(db.Insert("b", 2, 0), ST_FILE_WRITE);
    // Neither the refused insertions before "a" nor the one in read-only mode may leave a trace in
    // the file.
    EXPECT_EQ(WalkForward(db), (std::vector<Entry>{{"a", 1, 0}}));
}

// The largest key an empty 108-byte block takes is 80 bytes. A larger one is
// refused at once; one that does not fit beside a single entry gets a block
// of its own, before or after that entry's block.
TEST_F(RecordDbTest, KeysThatFillABlock) {
    struct Case {
        const char* name;
        std::string existing;  // "" for an empty file
        std::string key;       // inserted with its NUL
        int result;
    };
    // With the NUL these are 80 and 81 bytes. An empty block has 108 - 12 - 16 = 80 bytes for a
    // key, so the first fits exactly and the second is one too long.
    const std::string big79(79, 'm'), big80(80, 'm');
    for (const Case& c :
         {Case{"FitsEmptyFile", "", big79, 0}, Case{"TooBigForAnyBlock", "", big80, ST_CAPACITY},
          Case{"OwnBlockAfter", "a", big79, 0}, Case{"OwnBlockBefore", "z", big79, 0},
          Case{"TooBigBesideOne", "a", big80, ST_CAPACITY}}) {
        SCOPED_TRACE(c.name);
        std::string path = PathOf(std::string(c.name) + ".db");
        StringDb db;
        ASSERT_EQ(db.Open(path.c_str(), "w+", 0, kPerBlock, kKeySize), 0);
        std::vector<Entry> expected;
        if (!c.existing.empty()) {
            ASSERT_EQ(db.Insert(c.existing, 1, 1), 0);
            expected.push_back({c.existing, 1, 1});
        }
        // Beside "a", which takes 20 bytes, the 80-byte key would need 128 in all, so it must get
        // its own block. After a refusal the existing entry has to be intact.
        EXPECT_EQ(db.Insert(c.key, 2, 2), c.result);
        if (c.result == 0) {
            expected.push_back({c.key, 2, 2});
            // The big key is inserted last but may belong first, as it does beside "z".
            std::sort(expected.begin(), expected.end(),
                      [](auto& x, auto& y) { return x.key < y.key; });
        }
        ASSERT_EQ(db.Close(), 0);
        ASSERT_EQ(db.Open(path.c_str(), "r", 0, kPerBlock, kKeySize), 0);
        EXPECT_EQ(WalkForward(db), expected);
        ASSERT_EQ(db.Seek(c.key.c_str()), c.result == 0 ? 1 : 0);
    }
}

// Insert places the key by itself, wherever the caller left the cursor.
TEST_F(RecordDbTest, InsertKeepsOrderWhereverTheCursorStands) {
    std::string path = PathOf("cursor.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, kPerBlock, kKeySize), 0);
    for (const char* k : {"m", "c", "x", "a", "p", "e"}) {
        // Puts the cursor at the front on purpose. The first round finds an empty file and gets 0,
        // so the check allows 0 as well as 1.
        ASSERT_EQ(db.MoveFirst() >= 0, true);
        ASSERT_EQ(db.Insert(k, 0, 0), 0);
        std::int32_t a, b;
        // This must hold through a split too: "p" is the fifth key, arriving when a, c, m, x fill
        // the block.
        EXPECT_EQ(db.GetValues(&a, &b), 1) << "the cursor is on the new entry";
        EXPECT_EQ(db.Key(), k);
    }
    std::vector<std::string> keys;
    for (const Entry& e : WalkForward(db))
        keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "c", "e", "m", "p", "x"}));
}

// A size after the mode works on an image in memory; an image that the
// file outgrows grows with it, and everything reaches the file at close.
TEST_F(RecordDbTest, ImageGrowsPastTheSizeAskedFor) {
    std::string path = PathOf("image.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+256", 0, kPerBlock, kKeySize), 0);
    std::vector<Entry> expected;
    for (int i = 0; i < 60; ++i) {
        // Starting at 100 gives every key three digits, so key order equals insertion order and
        // the expected list needs no sorting; with plain numbers "k10" would come before "k2".
        std::string k = "k" + std::to_string(100 + i);
        ASSERT_EQ(db.Insert(k, i, i * 2), 0);
        expected.push_back({k, i, i * 2});
    }
    ASSERT_EQ(db.Close(), 0);
    // Sixty keys at four a block need at least 15 blocks, or 1620 bytes, far beyond the 256 asked
    // for.
    EXPECT_GT(ReadBytes(path).size(), 256u);
    // Opened without an image size, so the entries are read from what Close wrote to the file.
    ASSERT_EQ(db.Open(path.c_str(), "r", 0, kPerBlock, kKeySize), 0);
    EXPECT_EQ(WalkForward(db), expected);
}

}  // namespace

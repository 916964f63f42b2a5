// Damaged and hostile record files: each gives a status, from Open or from
// the first read of the damaged part, and nothing is read outside a buffer
// (the sanitizer build checks that).
#include "recorddb_fixture.h"

#include "platform/status.h"

#include <functional>

namespace {

constexpr int kDamagePerBlock = 4;
constexpr int kDamageKeySize = 8;

// A file of several 108-byte blocks: keys "k00" .. "k11" with values i, 2i.
Bytes MakeSample(const std::string& path) {
    StringDb db;
    EXPECT_EQ(db.Open(path.c_str(), "w+", 0, kDamagePerBlock, kDamageKeySize), 0);
    for (int i = 0; i < 12; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "k%02d", i);
        EXPECT_EQ(db.Insert(key, i, 2 * i), 0);
    }
    EXPECT_EQ(db.Close(), 0);
    return ReadBytes(path);
}

// Offsets of the parts of the sample, for the damage to aim at.
std::size_t IndexAt(const Bytes& b) {
    return Le32(b, 32);
}
std::size_t FirstEntryAt(const Bytes& b) {
    return IndexAt(b) + 8;
}
std::size_t BlockAt(const Bytes& b) {
    return Le32(b, FirstEntryAt(b));
}  // first block in key order

struct DamageCase {
    const char* name;
    std::function<void(Bytes&)> damage;
    int openStatus;  // of Open, read-only and for update alike
    int readStatus;  // of walking and seeking when Open succeeded
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

const DamageCase kCases[] = {
    {"ShorterThanHeader", [](Bytes& b) { b.resize(20); }, ST_FILE_READ, 0},
    {"WrongTag", [](Bytes& b) { b[3] = 'X'; }, ST_MISSING_RECORD, 0},
    {"Version2", [](Bytes& b) { b[4] = 2; }, ST_MISSING_RECORD, 0},
    {"IndexInsideHeader", [](Bytes& b) { SetLe32(b, 32, 8); }, ST_MISSING_RECORD, 0},
    {"IndexBeyondFile", [](Bytes& b) { SetLe32(b, 32, 0x7FFFFF00); }, ST_FILE_READ, 0},
    {"IndexSizeNotWholeEntries", [](Bytes& b) { SetLe32(b, 8, Le32(b, 8) - 4); }, ST_MISSING_RECORD,
     0},
    {"IndexSizeHuge", [](Bytes& b) { SetLe32(b, 8, 0xFFFFFFF8); }, ST_FILE_READ, 0},
    {"KeyAreaBeyondFile", [](Bytes& b) { SetLe32(b, 12, 0xFFFFFFFF); }, ST_FILE_READ, 0},
    {"TruncatedInIndex", [](Bytes& b) { b.resize(IndexAt(b) + 20); }, ST_FILE_READ, 0},
    {"BlockSizeHuge", [](Bytes& b) { SetLe32(b, 16, 0x7FFFFFFF); }, ST_MISSING_RECORD, 0},
    {"IndexCountBeyondIndex", [](Bytes& b) { SetLe32(b, IndexAt(b) + 4, 1000000); },
     ST_MISSING_RECORD, 0},
    {"BlockInsideHeader", [](Bytes& b) { SetLe32(b, FirstEntryAt(b), 4); }, ST_MISSING_RECORD, 0},
    {"BlockOverlapsIndex", [](Bytes& b) { SetLe32(b, FirstEntryAt(b), Le32(b, 32) - 50); },
     ST_MISSING_RECORD, 0},
    {"BlockLargerThanBlockSize", [](Bytes& b) { SetLe32(b, FirstEntryAt(b) + 4, 100000); },
     ST_MISSING_RECORD, 0},
    {"BlockSmallerThanItsHeader", [](Bytes& b) { SetLe32(b, FirstEntryAt(b) + 4, 8); },
     ST_MISSING_RECORD, 0},
    {"IndexKeyBeyondKeyArea", [](Bytes& b) { SetLe32(b, FirstEntryAt(b) + 8, 0xFFFFFFF0); },
     ST_MISSING_RECORD, 0},
    {"IndexKeyLengthWraps", [](Bytes& b) { SetLe32(b, FirstEntryAt(b) + 12, 0xFFFFFFFF); },
     ST_MISSING_RECORD, 0},
    // Damage inside a data block shows when the block is read.
    {"BlockSizeFieldDiffers", [](Bytes& b) { SetLe32(b, BlockAt(b) + 4, 64); }, 0,
     ST_MISSING_RECORD},
    {"KeyAreaStartBeyondBlock", [](Bytes& b) { SetLe32(b, BlockAt(b), 5000); }, 0,
     ST_MISSING_RECORD},
    {"EntryCountHuge", [](Bytes& b) { SetLe32(b, BlockAt(b) + 8, 0x10000000); }, 0,
     ST_MISSING_RECORD},
    {"EntriesOverlapKeys", [](Bytes& b) { SetLe32(b, BlockAt(b) + 8, 6); }, 0, ST_MISSING_RECORD},
    {"KeyOffsetBeyondBlock", [](Bytes& b) { SetLe32(b, BlockAt(b) + 12 + 8, 4000); }, 0,
     ST_MISSING_RECORD},
    {"KeyOffsetInEntries", [](Bytes& b) { SetLe32(b, BlockAt(b) + 12 + 8, 12); }, 0,
     ST_MISSING_RECORD},
    {"KeyLengthWraps", [](Bytes& b) { SetLe32(b, BlockAt(b) + 12 + 12, 0xFFFFFFFE); }, 0,
     ST_MISSING_RECORD},
};

class RecordDbDamageTest : public RecordDbTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RecordDbDamageTest, GivesAStatus) {
    const DamageCase& c = GetParam();
    std::string path = PathOf("damaged.db");
    Bytes b = MakeSample(path);
    c.damage(b);
    WriteBytes(path, b);

    for (const char* mode : {"r", "r+", "r65536"}) {
        SCOPED_TRACE(mode);
        StringDb db;
        ASSERT_EQ(db.Open(path.c_str(), mode, 0, kDamagePerBlock, kDamageKeySize), c.openStatus);
        if (c.openStatus != 0)
            continue;
        int status = 0;
        WalkForward(db, &status);
        EXPECT_EQ(status, c.readStatus) << "walk";
        for (const char* key : {"k00", "k05", "k11", "zz"}) {
            int r = db.Seek(key);
            EXPECT_TRUE(r == c.readStatus || r == 0 || r == 1) << key << " gave " << r;
        }
        if (mode[1] != '+')
            continue;
        // An update session on a damaged file may fail, but never overruns.
        db.Insert("k05", 1, 1);
        db.Close();
        WriteBytes(path, b);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RecordDbDamageTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty file is no record file to a reader, but a new one to a writer.
TEST_F(RecordDbTest, EmptyFileIsNewOnlyForAWriter) {
    std::string path = PathOf("empty.db");
    WriteBytes(path, {});
    StringDb db;
    EXPECT_EQ(db.Open(path.c_str(), "r", 0, 0, 0), ST_FILE_READ);
    ASSERT_EQ(db.Open(path.c_str(), "r+", 0, 0, 0), 0);
    ASSERT_EQ(db.Close(), 0);
    EXPECT_EQ(ReadBytes(path).size(), 36u);
}

TEST_F(RecordDbTest, SampleIsSound) {
    Bytes b = MakeSample(PathOf("sample.db"));
    ASSERT_GE(Decode(b).blockCount, 3u);
    StringDb db;
    ASSERT_EQ(db.Open(PathOf("sample.db").c_str(), "r", 0, kDamagePerBlock, kDamageKeySize), 0);
    int status = -1;
    EXPECT_EQ(WalkForward(db, &status).size(), 12u);
    EXPECT_EQ(status, 0);
}

// A key with no terminator at the very end of a block: the comparison runs
// into the zero bytes kept after the block instead of past the buffer.
TEST_F(RecordDbTest, UnterminatedKeyAtBlockEndStaysInTheBuffer) {
    std::string path = PathOf("unterminated.db");
    Bytes b = MakeSample(path);
    Layout l = Decode(b);
    for (const Layout::Block& block : l.blocks)
        for (std::size_t at = block.offset + block.size - 4; at < block.offset + block.size; ++at)
            b[at] = 'z';
    WriteBytes(path, b);
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "r", 0, kDamagePerBlock, kDamageKeySize), 0);
    int status = -1;
    EXPECT_EQ(WalkForward(db, &status).size(), 12u);
    EXPECT_EQ(status, 0);
    for (const char* key : {"k00", "k03", "zzzz", "a"})
        EXPECT_GE(db.Seek(key), 0) << key;
}

}  // namespace

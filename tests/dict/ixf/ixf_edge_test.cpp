// The indexed record file's behaviour at its edges: handles, block
// creation and splits, replacing, repeated keys, deletion, short buffers,
// the empty file and the path helpers.
#include <algorithm>
#include <string>
#include <vector>

#include "ixf_test_util.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace ixf_test {
namespace {

// Opens a file whose keys point to counted references instead of directly to records; deleting and
// sharing records both need this.
constexpr uint32_t kRefs = IXF_REFS | IXF_UNIQUE | IXF_SEPARATE_INDEX;

// Opens files named after the test's choice and turns keys and records into strings, so a whole
// walk can be compared at once.
class IxfEdgeTest : public IxfTest {
protected:
    // The index path is passed whatever the flags. Without IXF_SEPARATE_INDEX the index lies in
    // the .dat file itself, and the records come behind its header and first block.
    int open(uint32_t flags, const std::string& name = "t", int block_size = 512) {
        return ixf_open(flags, path(name + ".dat").c_str(), path(name + ".idx").c_str(), block_size,
                        text_key_length, text_compare, 81920, 256000, 0);
    }
    // Stores the value without a terminator and drops the position; tests that need it call
    // ixf_write themselves.
    static int put(int h, const std::string& key, const std::string& value) {
        int32_t pos;
        return ixf_write(h, key.c_str(), int(value.size()), value.data(), &pos);
    }
    // Any result but 1 comes back as text, such as "<0>" for a missing key, so a failed read shows
    // up in the comparison with the expected record.
    static std::string get(int h, const std::string& key) {
        std::vector<char> k(key.begin(), key.end());
        k.push_back(0);
        char buf[256];
        int len = sizeof buf;
        int32_t pos;
        int r = ixf_read(h, k.data(), &len, buf, &pos);
        return r == 1 ? std::string(buf, len) : "<" + std::to_string(r) + ">";
    }
    // Keys and records from the cursor on, as "key=value" items.
    static std::vector<std::string> rest(int h) {
        std::vector<std::string> out;
        char key[512], buf[256];
        int len = sizeof buf;
        int32_t pos;
        // Ends on every result but 1, so an error shortens the list just as the end of the file
        // does.
        while (ixf_read_next(h, key, &len, buf, &pos) == 1) {
            out.push_back(std::string(key) + "=" + std::string(buf, len));
            // The length is the buffer size on the way in and the record size on the way out.
            // Without this line a longer record after a short one would be refused for lack of
            // room.
            len = sizeof buf;
        }
        return out;
    }
    // ixf_read_first sets the cursor on the first key, and rest carries on from there. An empty
    // file gives an empty list.
    static std::vector<std::string> all(int h) {
        char key[512], buf[256];
        int len = sizeof buf;
        int32_t pos;
        if (ixf_read_first(h, key, &len, buf, &pos) != 1)
            return {};
        std::vector<std::string> out{std::string(key) + "=" + std::string(buf, len)};
        for (auto& s : rest(h))
            out.push_back(s);
        return out;
    }
};

TEST_F(IxfEdgeTest, TwelveHandlesAtMostAndBadHandlesRefused) {
    // Handles are handed out from 0 upwards, so file number i also gets handle i.
    for (int i = 0; i < IXF_MAX_FILES; ++i)
        ASSERT_EQ(open(IXF_UNIQUE, "f" + std::to_string(i)), i);
    EXPECT_EQ(open(IXF_UNIQUE, "f12"), ST_NO_HANDLE);
    for (int bad : {12, -1})
        EXPECT_EQ(ixf_close(bad), ST_NOT_INITIALISED) << bad;
    ASSERT_EQ(ixf_close(3), ST_OK);
    // A handle closed twice is refused like one that never existed.
    EXPECT_EQ(ixf_close(3), ST_NOT_INITIALISED);
    EXPECT_EQ(open(IXF_UNIQUE, "again"), 3);  // the lowest free handle
    char buf[IXF_PATH_MAX];
    EXPECT_EQ(ixf_get_path(3, buf), ST_OK);
    // The path kept for a handle is that of the data file, not of the index.
    EXPECT_EQ(std::string(buf), path("again.dat"));
    EXPECT_EQ(ixf_get_path(12, buf), ST_NOT_INITIALISED);
}

// "a" lies below the lower bound "m" of the only block, so it gets a block of its own in front.
// "n" lies above "m" and joins that block.
TEST_F(IxfEdgeTest, SmallerKeyMakesNewFirstBlockEvenWithRoom) {
    int h = open(IXF_UNIQUE | IXF_SEPARATE_INDEX);
    ASSERT_EQ(put(h, "m", "1"), ST_OK);
    ASSERT_EQ(put(h, "a", "2"), ST_OK);
    ASSERT_EQ(put(h, "n", "3"), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    // The layout is read from the file on disk, so the handle is closed first to have the index
    // written.
    Layout l = read_layout(path("t.idx"), 512);
    ASSERT_EQ(l.blocks.size(), 2u);
    EXPECT_EQ(l.blocks[0].lowerBound, "a");
    ASSERT_EQ(l.blocks[0].entries.size(), 1u);
    EXPECT_EQ(l.blocks[1].lowerBound, "m");
    ASSERT_EQ(l.blocks[1].entries.size(), 2u);
    EXPECT_EQ(l.blocks[1].entries[1].key, "n");
}

// The 15th key, "k014", finds the block full. The 14 keys are halved, "k000" to "k006" stay, and
// the new key goes to the upper half: 7 moved keys and 6 later ones make 13.
TEST_F(IxfEdgeTest, AscendingKeysSplitInHalvesAndGoOnInTheUpperBlock) {
    // 5-byte keys in 256-byte blocks: a block takes 14 of them.
    int h = open(IXF_UNIQUE | IXF_SEPARATE_INDEX, "t", 256);
    char key[8];
    for (int i = 0; i < 20; ++i) {
        std::snprintf(key, sizeof key, "k%03d", i);
        ASSERT_EQ(put(h, key, "v"), ST_OK);
    }
    ASSERT_EQ(ixf_close(h), ST_OK);
    Layout l = read_layout(path("t.idx"), 256);
    ASSERT_EQ(l.blocks.size(), 2u);
    EXPECT_EQ(l.blocks[0].lowerBound, "k000");
    ASSERT_EQ(l.blocks[0].entries.size(), 7u);
    EXPECT_EQ(l.blocks[0].entries.back().key, "k006");
    EXPECT_EQ(l.blocks[1].lowerBound, "k007");
    ASSERT_EQ(l.blocks[1].entries.size(), 13u);
    EXPECT_EQ(l.blocks[1].entries.back().key, "k019");
    EXPECT_EQ(l.records, 20);
}

TEST_F(IxfEdgeTest, UniqueReplaceAppendsAndKeepsTheOldBytesAndTheCount) {
    int h = open(IXF_UNIQUE | IXF_SEPARATE_INDEX);
    ASSERT_EQ(put(h, "a", "one"), ST_OK);
    ASSERT_EQ(put(h, "a", "two!"), ST_OK);
    EXPECT_EQ(get(h, "a"), "two!");
    ASSERT_EQ(ixf_close(h), ST_OK);
    std::vector<uint8_t> data = read_bytes(path("t.dat"));
    // A replaced record is not reclaimed: "two!" is appended at 3, the length of "one", and only
    // the entry's position moves there.
    EXPECT_EQ(std::string(data.begin(), data.end()), "onetwo!");
    Layout l = read_layout(path("t.idx"), 512);
    EXPECT_EQ(l.records, 1);
    ASSERT_EQ(l.blocks.at(0).entries.size(), 1u);
    EXPECT_EQ(l.blocks[0].entries[0].pos, 3);
}

// Without IXF_UNIQUE an equal key goes in front of the older ones. The lookup lands on "3", the
// latest, and the walk from there meets "2" and then "1".
TEST_F(IxfEdgeTest, RepeatedKeysComeNewestFirst) {
    int h = open(0);
    for (const char* v : {"1", "2", "3"})
        ASSERT_EQ(put(h, "a", v), ST_OK);
    ASSERT_EQ(put(h, "b", "x"), ST_OK);
    EXPECT_EQ(get(h, "a"), "3");
    EXPECT_EQ(rest(h), (std::vector<std::string>{"a=2", "a=1", "b=x"}));
}

TEST_F(IxfEdgeTest, DeletedKeyIsGoneButKeepsItsBytesUntilTheBlockSplits) {
    int h = open(kRefs);
    for (const char* k : {"a", "b", "c"})
        ASSERT_EQ(put(h, k, k), ST_OK);
    int32_t pos, count;
    // The length must be at least the record's size even though ixf_find copies no record; a
    // smaller one gives ST_CAPACITY.
    int len = 16;
    ASSERT_EQ(ixf_find(h, const_cast<char*>("b"), &len, &pos), 1);
    // Gives 1 when a key was deleted and 0 when there is none, so a second delete is no error.
    EXPECT_EQ(ixf_delete(h, "b"), 1);
    EXPECT_EQ(ixf_delete(h, "b"), 0);
    EXPECT_EQ(ixf_delete(h, "zz"), 0);
    EXPECT_EQ(ixf_find(h, const_cast<char*>("b"), &len, &pos), 0);
    EXPECT_EQ(all(h), (std::vector<std::string>{"a=a", "c=c"}));
    int32_t record;
    // The reference id outlives its key: it can still be asked for and reports a count of 0.
    ASSERT_EQ(ixf_ref_get(h, pos, &record, &count), ST_OK);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(ixf_close(h), ST_OK);
    Layout l = read_layout(path("t.idx"), 512);
    ASSERT_EQ(l.blocks.at(0).entries.size(), 3u);
    // A deleted entry is marked by its negated position. It still takes room in the block, and the
    // block's garbage count tells how many such entries it holds.
    EXPECT_EQ(l.blocks[0].entries[1].pos, -pos);
    EXPECT_EQ(l.blocks[0].garbage, 1);

    h = open(kRefs);
    // The keys "c100" to "c139" sort behind "c" and so land in the block with the deleted entry
    // until it has to split. The split copies only live entries, which is when "b" goes.
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(put(h, "c" + std::to_string(100 + i), "v"), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    l = read_layout(path("t.idx"), 512);
    ASSERT_GE(l.blocks.size(), 2u);
    for (const auto& b : l.blocks)
        for (const auto& e : b.entries)
            EXPECT_NE(e.key, "b");
    EXPECT_EQ(l.blocks[0].garbage, 0);
}

TEST_F(IxfEdgeTest, ShortBufferReportsTheNeededLength) {
    int h = open(IXF_UNIQUE);
    std::string record(25, 'r');
    ASSERT_EQ(put(h, "k", record), ST_OK);
    char key[8] = "k", buf[10];
    int32_t pos;
    int len = 10;
    EXPECT_EQ(ixf_read(h, key, &len, buf, &pos), ST_CAPACITY);
    EXPECT_EQ(len, 25);
    // The refused call has put the needed 25 into the length. Left there, it would make the next
    // call succeed instead of testing the short buffer.
    len = 10;
    EXPECT_EQ(ixf_find(h, key, &len, &pos), ST_CAPACITY);
    EXPECT_EQ(len, 25);
    len = 10;
    EXPECT_EQ(ixf_read_first(h, key, &len, buf, &pos), ST_CAPACITY);
    EXPECT_EQ(len, 25);
}

// The file is six words of four bytes: a header of 12 bytes and, behind it, a directory of 12
// bytes. The first word, 12, is where the directory starts; a first block moves it further back.
TEST_F(IxfEdgeTest, EmptySeparateIndexFileIsHeaderAndEmptyDirectory) {
    ASSERT_EQ(ixf_close(open(IXF_SEPARATE_INDEX | IXF_CREATE)), ST_OK);
    std::vector<uint8_t> idx = read_bytes(path("t.idx"));
    ASSERT_EQ(idx.size(), 24u);
    const int32_t want[] = {12, 12, 0, 12, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(word_at(idx, 4 * i), want[i]) << i;
    // With a separate index the data file has no header of its own, so it stays empty until a
    // record is written.
    EXPECT_TRUE(read_bytes(path("t.dat")).empty());
}

TEST_F(IxfEdgeTest, ChangesRefusedByFlags) {
    int h = open(IXF_UNIQUE);
    ASSERT_EQ(put(h, "a", "1"), ST_OK);
    int32_t pos;
    EXPECT_EQ(ixf_delete(h, "a"), ST_NOT_INITIALISED);  // no references
    EXPECT_EQ(ixf_add_key(h, "b", 1, 4), ST_NOT_INITIALISED);
    EXPECT_EQ(ixf_ref_new(h, 0, &pos), ST_NOT_INITIALISED);
    ASSERT_EQ(ixf_close(h), ST_OK);
    // Both read-only modes refuse the write with ST_BAD_FLAG but still answer lookups.
    for (uint32_t ro : {IXF_READ_ONLY, IXF_READ_ONLY_SIZED}) {
        h = open(IXF_UNIQUE | ro);
        ASSERT_GE(h, 0);
        EXPECT_EQ(put(h, "b", "2"), ST_BAD_FLAG) << ro;
        EXPECT_EQ(get(h, "a"), "1");
        ASSERT_EQ(ixf_close(h), ST_OK);
    }
    // The file is made by a writable open first, because the next open is read-only.
    ASSERT_EQ(ixf_close(open(kRefs, "r")), ST_OK);
    h = open(kRefs | IXF_READ_ONLY, "r");
    // On a read-only file the two refusals differ: deleting gives ST_NOT_INITIALISED, changing a
    // count gives ST_BAD_FLAG.
    EXPECT_EQ(ixf_delete(h, "a"), ST_NOT_INITIALISED);
    EXPECT_EQ(ixf_ref_add(h, 4), ST_BAD_FLAG);
    ASSERT_EQ(ixf_close(h), ST_OK);
    h = open(IXF_UNIQUE | IXF_OVERWRITE, "o");
    // With IXF_OVERWRITE a new record may take the place of an old one, and the question for the
    // next position is refused.
    EXPECT_EQ(ixf_next_position(h, &pos), ST_BAD_ARG);
}

// With IXF_REFS the positions handed out are ids in the .dir file, not places in the data file.
// That file starts with a word of 4 bytes and gives each reference 8, so the first ids are 4 and
// 12.
TEST_F(IxfEdgeTest, ReferencesCountKeysAndTheLengthWordFollowsTheLastAppended) {
    int h = open(kRefs);
    int32_t a, b, record, count;
    ASSERT_EQ(ixf_next_position(h, &a), ST_OK);
    EXPECT_EQ(a, 4);
    ASSERT_EQ(ixf_write(h, "a", 3, "AAA", &a), ST_OK);
    ASSERT_EQ(ixf_write(h, "b", 2, "BB", &b), ST_OK);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 12);
    ASSERT_EQ(ixf_add_key(h, "x", 3, a), ST_OK);  // "x" shares the record of "a"
    EXPECT_EQ(get(h, "x"), "AAA");
    ASSERT_EQ(ixf_ref_get(h, a, &record, &count), ST_OK);
    EXPECT_EQ(count, 2);
    // The reference leads to the place in the data file: 0 for "AAA" and 3 for "BB" behind it.
    EXPECT_EQ(record, 0);
    // Deleting "a" takes one of the two references away, so the shared record stays readable
    // through "x".
    EXPECT_EQ(ixf_delete(h, "a"), 1);
    EXPECT_EQ(get(h, "x"), "AAA");
    EXPECT_EQ(ixf_ref_release(h, a), 0);
    EXPECT_EQ(ixf_ref_release(h, a), 0);  // never below 0
    EXPECT_EQ(ixf_ref_add(h, b), ST_OK);
    ASSERT_EQ(ixf_ref_get(h, b, &record, &count), ST_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(record, 3);
    EXPECT_EQ(ixf_add_key(h, "y", 1, 2), ST_FILE_READ);  // an id inside the length word
    ASSERT_EQ(ixf_close(h), ST_OK);
    std::vector<uint8_t> dir = read_bytes(path("t.dir"));
    ASSERT_EQ(dir.size(), 20u);
    // Two references make 4 + 2 * 8 = 20 bytes, and the first word holds 12, the id of the last
    // one appended.
    EXPECT_EQ(word_at(dir, 0), 12);
}

TEST_F(IxfEdgeTest, KeysBothWaysReturnAndReplaceTheStoredSpelling) {
    auto fold = [](const void* a, const void* b) {
        return strcasecmp(static_cast<const char*>(a), static_cast<const char*>(b));
    };
    // There is no index path, since without IXF_SEPARATE_INDEX the index lies in the data file.
    int h = ixf_open(IXF_UNIQUE | IXF_KEYS_BOTH_WAYS, path("t.dat").c_str(), nullptr, 512,
                     text_key_length, fold, 4096, 4096, 0);
    ASSERT_EQ(put(h, "abc", "1"), ST_OK);
    char key[8] = "ABC";
    int len = 8;
    int32_t pos;
    // The comparison ignores case, so "ABC" finds "abc", and the stored spelling is written over
    // the caller's key.
    ASSERT_EQ(ixf_find(h, key, &len, &pos), 1);
    EXPECT_STREQ(key, "abc");
    // For the file this is the same key, so the entry is replaced, but its spelling changes to the
    // new one.
    ASSERT_EQ(put(h, "ABC", "2"), ST_OK);
    ASSERT_EQ(ixf_find(h, key, &len, &pos), 1);
    EXPECT_STREQ(key, "ABC");
}

TEST_F(IxfEdgeTest, KeysBothWaysAddingAKeyAgainStoresTheNewSpelling) {
    // Keys compare by the text before '|'; what follows differs in length.
    auto head = [](const void* a, const void* b) {
        const char* x = static_cast<const char*>(a);
        const char* y = static_cast<const char*>(b);
        size_t n = std::strcspn(x, "|"), m = std::strcspn(y, "|");
        // Compares the part both heads have and then lets the shorter head come first, so "form"
        // is not equal to "forms".
        int c = std::strncmp(x, y, std::min(n, m));
        return c != 0 ? c : int(n) - int(m);
    };
    int h = ixf_open(kRefs | IXF_KEYS_BOTH_WAYS, path("t.dat").c_str(), path("t.idx").c_str(), 512,
                     text_key_length, head, 4096, 4096, 0);
    ASSERT_GE(h, 0);
    int32_t id, record, count;
    ASSERT_EQ(ixf_write(h, "form|1", 3, "REC", &id), ST_OK);
    // The head "form" is there already, so no second entry is made: the entry takes the longer
    // spelling and the id given.
    ASSERT_EQ(ixf_add_key(h, "form|1,2,3", 3, id), ST_OK);
    ASSERT_EQ(put(h, "other", "x"), ST_OK);  // the cursor leaves the entry
    // The search needs only the head, but the buffer must have room for the whole stored spelling
    // that comes back.
    char key[64] = "form";
    int len = 8;
    int32_t pos;
    ASSERT_EQ(ixf_find(h, key, &len, &pos), 1);
    EXPECT_STREQ(key, "form|1,2,3");
    EXPECT_EQ(pos, id);
    ASSERT_EQ(ixf_ref_get(h, id, &record, &count), ST_OK);
    EXPECT_EQ(count, 2);  // the repointed entry releases nothing
    ASSERT_EQ(ixf_close(h), ST_OK);
    h = ixf_open(kRefs | IXF_KEYS_BOTH_WAYS, path("t.dat").c_str(), path("t.idx").c_str(), 512,
                 text_key_length, head, 4096, 4096, 0);
    // The first lookup wrote the full spelling into the key, so it is set back to the bare head
    // before the reopened file is asked.
    text_copy(key, sizeof key, "form");
    ASSERT_EQ(ixf_find(h, key, &len, &pos), 1);
    EXPECT_STREQ(key, "form|1,2,3") << "the new spelling reaches the file";
}

TEST_F(IxfEdgeTest, OverwriteFlagReusesTheRecordWhenTheNewOneIsNotLonger) {
    int h = open(IXF_UNIQUE | IXF_SEPARATE_INDEX | IXF_OVERWRITE);
    ASSERT_EQ(put(h, "a", "hello"), ST_OK);
    ASSERT_EQ(put(h, "a", "bye"), ST_OK);
    EXPECT_EQ(get(h, "a"), "bye");
    ASSERT_EQ(put(h, "a", "longer!"), ST_OK);
    EXPECT_EQ(get(h, "a"), "longer!");
    ASSERT_EQ(ixf_close(h), ST_OK);
    std::vector<uint8_t> data = read_bytes(path("t.dat"));
    // "bye" goes over the start of "hello" and leaves "lo" behind it. "longer!" does not fit
    // there, so it is appended at 5.
    EXPECT_EQ(std::string(data.begin(), data.end()), "byelolonger!");
}

TEST_F(IxfEdgeTest, InsertWithoutDataMakesOnlyTheEntry) {
    int h = open(IXF_UNIQUE | IXF_SEPARATE_INDEX);
    ASSERT_EQ(put(h, "a", "xy"), ST_OK);
    int32_t pos, next;
    // Without data the entry gets the position where the next record would go, 2 behind "xy", but
    // nothing is written and the end does not move. The record count stays at 1 as well.
    ASSERT_EQ(ixf_insert(h, "b", 4, nullptr, &pos, 0), ST_OK);
    EXPECT_EQ(pos, 2);
    ASSERT_EQ(ixf_next_position(h, &next), ST_OK);
    EXPECT_EQ(next, 2);
    ASSERT_EQ(ixf_close(h), ST_OK);
    EXPECT_EQ(read_layout(path("t.idx"), 512).records, 1);
}

TEST_F(IxfEdgeTest, WriteThroughPutsTheIndexOnDiskWithEveryNewBlock) {
    int h = open(IXF_UNIQUE | IXF_SEPARATE_INDEX | IXF_WRITE_THROUGH);
    ASSERT_EQ(put(h, "a", "1"), ST_OK);
    std::vector<uint8_t> idx = read_bytes(path("t.idx"));  // still open
    // One block of 512 bytes now lies between the header and the directory, which has grown from
    // 12 to 24 bytes for it.
    EXPECT_EQ(word_at(idx, 0), 12 + 512);
    EXPECT_EQ(word_at(idx, 4), 24);
    EXPECT_EQ(read_layout(path("t.idx"), 512).blocks.at(0).lowerBound, "a");
}

TEST_F(IxfEdgeTest, WalksAndLookupsWithTheCallersComparison) {
    int h = open(IXF_UNIQUE);
    for (const char* k : {"ab", "abc", "abd", "b"})
        ASSERT_EQ(put(h, k, k), ST_OK);
    // Compares only as many bytes as the key has, so "ab" matches any stored key that starts with
    // it. The caller's key must come first, as its length sets the limit.
    auto prefix = [](const void* key, const void* stored) {
        const char* k = static_cast<const char*>(key);
        return std::strncmp(k, static_cast<const char*>(stored), std::strlen(k));
    };
    char out[16] = "";
    int len = 16;
    int32_t pos;
    ASSERT_EQ(ixf_find(h, const_cast<char*>("ab"), &len, &pos), 1);
    std::vector<std::string> seen;
    // The walk starts behind the cursor, which the lookup above left on "ab", so "ab" itself is
    // not listed. The length is set back each round because the call overwrites it.
    for (len = 16; ixf_next_match(h, out, "ab", prefix, &len, &pos) == 1; len = 16)
        seen.push_back(out);
    EXPECT_EQ(seen, (std::vector<std::string>{"abc", "abd"}));
    EXPECT_EQ(ixf_next(h, out, &len, &pos), 0);  // the walk ended on "b", the last key

    auto fold = [](const void* a, const void* b) {
        return strcasecmp(static_cast<const char*>(a), static_cast<const char*>(b));
    };
    // A mark that shows whether the lookup writes a key into the buffer.
    text_copy(out, sizeof out, "-");
    ASSERT_EQ(ixf_find_with(h, "ABD", out, fold, &len, &pos), 1);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(pos, 12 + 512 + 2 + 3);  // behind the header, the first block, "ab" and "abc"
    EXPECT_STREQ(out, "-");            // keys travel back only with IXF_KEYS_BOTH_WAYS
    EXPECT_EQ(ixf_find_with(h, "ABE", out, fold, &len, &pos), 0);
}

TEST(IxfPath, ChangeExtension) {
    struct Case {
        const char* path;
        const char* ext;
        const char* want;
    } cases[] = {
        {"dic\\user.udc", "dir", "dic\\user.dir"},
        {"dic/user.UDC", "udc", "dic/user.UDC"},  // equal regardless of case: kept
        {"dic\\user", "dir", "dic\\user.dir"},
        {"dic.d\\user", "dir", "dic.d\\user.dir"},
        {"表\\x", "dir", "表\\x.dir"},  // trail byte 0x5C is no separator
        {"a.表", "dir", "a.dir"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ixf_change_ext(c.path, c.ext), c.want) << c.path;
}

// Cuts at the last dot of the file name, so "a.b.edt" leaves "a.b". A name that ends in a dot has
// an empty extension, which differs from having none; with none the base is the whole path.
TEST(IxfPath, CutExtension) {
    struct Case {
        const char* path;
        const char* base;
        const char* ext;  // null: none
    } cases[] = {
        {"dic\\user.udc", "dic\\user", "udc"},
        {"my.dic\\user", "my.dic\\user", nullptr},
        {"my.dic/user", "my.dic/user", nullptr},
        {"ソ.x\\y", "ソ.x\\y", nullptr},
        {"a.b.edt", "a.b", "edt"},
        {"name.", "name", ""},
    };
    for (const Case& c : cases) {
        std::string base;
        auto ext = path_cut_ext(c.path, base);
        EXPECT_EQ(base, c.base) << c.path;
        EXPECT_EQ(ext.has_value(), c.ext != nullptr) << c.path;
        // The comparison above reports a mismatch but lets the test go on, so the value is read
        // only when both sides have one.
        if (ext && c.ext) {
            EXPECT_EQ(*ext, c.ext) << c.path;
        }
    }
}

}  // namespace
}  // namespace ixf_test

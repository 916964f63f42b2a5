// Behaviour the library guarantees beyond the plain format: existing files
// are never truncated, writers exclude each other, iteration after a missed
// search starts at the right entry, repeated keys stay newest first across
// blocks, references are never released twice, and damaged files give a
// status.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ixf_test_util.h"
#include "platform/status.h"

namespace ixf_test {
namespace {

constexpr uint32_t kDict = IXF_REFS | IXF_UNIQUE | IXF_SEPARATE_INDEX;

class IxfFaultTest : public IxfTest {
protected:
    int open(uint32_t flags, int block_size = 512) {
        return ixf_open(flags, path("t.dat").c_str(), path("t.idx").c_str(), block_size,
                        text_key_length, text_compare, 81920, 256000, 0);
    }
    static int put(int h, const std::string& key, const std::string& value) {
        int32_t pos;
        return ixf_write(h, key.c_str(), int(value.size()), value.data(), &pos);
    }
    static std::string next(int h) {
        char key[512];
        int len = 0;
        int32_t pos;
        int r = ixf_next(h, key, &len, &pos);
        return r == 1 || r == ST_CAPACITY ? std::string(key) : "<" + std::to_string(r) + ">";
    }
    // Keys k0000, k0001, ... in key order.
    static std::string key_of(int i) {
        char k[8];
        std::snprintf(k, sizeof k, "k%04d", i);
        return k;
    }
    static int find(int h, const std::string& key, int32_t* pos = nullptr) {
        std::vector<char> k(key.begin(), key.end());
        k.push_back(0);
        int len = 1 << 20;
        int32_t p;
        return ixf_find(h, k.data(), &len, pos ? pos : &p);
    }
};

TEST_F(IxfFaultTest, SecondWriterIsRefusedAndTruncatesNothing) {
    int h = open(kDict);
    ASSERT_EQ(put(h, "a", "1"), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    std::vector<uint8_t> before = read_bytes(path("t.dat"));
    h = open(kDict);
    ASSERT_GE(h, 0);
    for (uint32_t extra : {0u, unsigned(IXF_CREATE)})
        EXPECT_EQ(open(kDict | extra), ST_FILE_OPEN);
    EXPECT_EQ(read_bytes(path("t.dat")), before);
    int reader = open(kDict | IXF_READ_ONLY);  // readers are not refused
    ASSERT_GE(reader, 0);
    EXPECT_EQ(find(reader, "a"), 1);
    EXPECT_EQ(find(h, "a"), 1);
    ASSERT_EQ(ixf_close(h), ST_OK);
    h = open(kDict);
    EXPECT_GE(h, 0);
}

// A read-only file is mapped: cut short by another program under a reader,
// it gives the reader's look-ups and reads a status, never a bus error.
TEST_F(IxfFaultTest, AFileCutShortUnderAReaderGivesAStatus) {
    int h = open(kDict);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(put(h, "key" + std::to_string(100 + i), std::string(50, 'v')), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    const int reader = open(kDict | IXF_READ_ONLY);
    ASSERT_GE(reader, 0);
    char key[] = "key150";
    char value[64];
    int length = sizeof value;
    int32_t pos;
    ASSERT_EQ(ixf_read(reader, key, &length, value, &pos), 1);
    ASSERT_EQ(truncate(path("t.idx").c_str(), 12), 0);
    ASSERT_EQ(truncate(path("t.dat").c_str(), 0), 0);
    int refused = 0;
    for (int i = 0; i < 100; ++i) {
        std::string k = "key" + std::to_string(100 + i);
        length = sizeof value;
        const int r = ixf_read(reader, k.data(), &length, value, &pos);
        EXPECT_TRUE(r == 1 || r < 0) << k << " " << r;
        refused += r < 0;
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(ixf_close(reader), ST_OK);
}

// A reader of a read-only file keeps the blocks it has checked. Look-ups that
// go back and forth over more blocks than it keeps find every record of its
// own block, and a damaged block is refused every time it is met.
TEST_F(IxfFaultTest, AReaderGoingBackAndForthOverManyBlocksFindsEachRecord) {
    constexpr int kBlock = 64, kKeys = 800;
    int h = open(kDict, kBlock);
    for (int i = 0; i < kKeys; ++i)
        ASSERT_EQ(put(h, key_of(i), "v" + std::to_string(i)), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    const Layout layout = read_layout(path("t.idx"), kBlock);
    ASSERT_GT(layout.blocks.size(), 300u);  // more than a reader keeps
    const Layout::BlockImage& damaged = layout.blocks[layout.blocks.size() / 2];
    std::vector<uint8_t> bytes = read_bytes(path("t.idx"));
    put_word(bytes, size_t(damaged.at) + 8, 1 << 28);  // its entry count
    write_bytes(path("t.idx"), bytes);
    auto in_damaged = [&](const std::string& k) {
        for (const Layout::Entry& e : damaged.entries)
            if (e.key == k)
                return true;
        return false;
    };
    const int reader = open(kDict | IXF_READ_ONLY, kBlock);
    ASSERT_GE(reader, 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < kKeys; ++j) {
            std::string k = key_of(j * 337 % kKeys);
            char value[16] = {};
            int length = sizeof value - 1;
            int32_t pos;
            const int r = ixf_read(reader, k.data(), &length, value, &pos);
            if (in_damaged(k)) {
                EXPECT_EQ(r, ST_FILE_READ) << k << " pass " << pass;
            } else {
                ASSERT_EQ(r, 1) << k << " pass " << pass;
                EXPECT_EQ(std::string(value, size_t(length)), "v" + std::to_string(j * 337 % kKeys))
                    << k;
            }
        }
    }
    EXPECT_EQ(ixf_close(reader), ST_OK);
}

// A reader remembers where its searches ended: the same searches asked again,
// in another order and with another comparison between them, give the answers
// and the following entries a writer's searches give, over more keys than it
// remembers.
TEST_F(IxfFaultTest, SearchesAskedAgainAnswerAsTheFirstTime) {
    constexpr int kBlock = 64, kKeys = 700;
    int h = open(kDict, kBlock);
    for (int i = 0; i < kKeys; i += 2)  // the odd keys are missing
        ASSERT_EQ(put(h, key_of(i), "v"), ST_OK);
    auto prefix = [](const void* key, const void* stored) {
        const char* k = static_cast<const char*>(key);
        return std::strncmp(k, static_cast<const char*>(stored), std::strlen(k));
    };
    // A search's answer and the two entries that follow it.
    auto ask = [&](int handle, const std::string& k, bool byPrefix) {
        int len = 1 << 20;
        int32_t pos;
        char out[16] = "";
        const int r =
            byPrefix ? ixf_find_with(handle, k.c_str(), out, prefix, &len, &pos) : find(handle, k);
        std::string answer = std::to_string(r) + " ";
        answer += next(handle);
        return answer + " " + next(handle);
    };
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back(key_of(i));
    for (int i = 0; i < kKeys / 10; ++i)
        keys.push_back(key_of(i * 10).substr(0, 4));  // a prefix of ten keys, itself no key
    std::vector<std::string> expected[2];
    for (const std::string& k : keys)
        for (bool byPrefix : {false, true})
            expected[byPrefix].push_back(ask(h, k, byPrefix));
    ASSERT_EQ(ixf_close(h), ST_OK);
    const int reader = open(kDict | IXF_READ_ONLY, kBlock);
    ASSERT_GE(reader, 0);
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t j = 0; j < keys.size(); ++j) {
            const size_t i = pass == 1 ? keys.size() - 1 - j : j * 337 % keys.size();
            for (bool byPrefix : {pass == 2, pass != 2})
                EXPECT_EQ(ask(reader, keys[i], byPrefix), expected[byPrefix][i])
                    << keys[i] << (byPrefix ? " by prefix" : "") << " pass " << pass;
        }
    }
    EXPECT_EQ(ixf_close(reader), ST_OK);
}

TEST_F(IxfFaultTest, PrimitiveOpenLocksWritersAndCreatesOnlyWhatIsAbsent) {
    std::FILE* a;
    std::FILE* b;
    write_bytes(path("x"), {1, 2, 3});
    ASSERT_EQ(ixf_fopen(2, path("x").c_str(), &a), ST_OK);
    EXPECT_EQ(ixf_file_length(a), 3);
    EXPECT_EQ(ixf_fopen(1, path("x").c_str(), &b), ST_FILE_OPEN);
    EXPECT_EQ(read_bytes(path("x")).size(), 3u);
    ASSERT_EQ(ixf_fopen(0, path("x").c_str(), &b), ST_OK);
    EXPECT_EQ(ixf_fclose(b), ST_OK);
    EXPECT_EQ(ixf_fclose(a), ST_OK);
    ASSERT_EQ(ixf_fopen(1, path("x").c_str(), &a), ST_OK);  // create means empty
    EXPECT_EQ(ixf_file_length(a), 0);
    EXPECT_EQ(ixf_fclose(a), ST_OK);
    EXPECT_EQ(ixf_fopen(0, path("absent").c_str(), &a), ST_FILE_OPEN);
    ASSERT_EQ(ixf_fopen(2, path("new").c_str(), &a), ST_OK);
    EXPECT_EQ(ixf_fclose(a), ST_OK);
    uint8_t buf[4];
    ASSERT_EQ(ixf_fopen(0, path("x").c_str(), &a), ST_OK);
    EXPECT_EQ(ixf_fread_at(0, buf, 1, 4, a), ST_FILE_READ);
    EXPECT_EQ(ixf_fread_at(0, buf, 0, 4, a), ST_OK);
    EXPECT_EQ(ixf_fclose(a), ST_OK);
}

TEST_F(IxfFaultTest, IterationAfterAMissStartsAtTheFollowingEntry) {
    int h = open(kDict);
    for (const char* k : {"m", "o", "q"})
        ASSERT_EQ(put(h, k, k), ST_OK);
    // Before every block: the walk starts at the first key.
    EXPECT_EQ(find(h, "a"), 0);
    EXPECT_EQ(next(h), "m");
    // A block whose lower bound "m" was deleted and compacted away by a split:
    // the search lands in it with nothing smaller, and "o" must come next.
    ASSERT_EQ(ixf_delete(h, "m"), 1);
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(put(h, "r" + std::to_string(100 + i), "v"), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    Layout l = read_layout(path("t.idx"), 512);
    ASSERT_EQ(l.blocks.at(0).lowerBound, "m");
    ASSERT_EQ(l.blocks[0].entries.at(0).key, "o");
    h = open(kDict);
    EXPECT_EQ(find(h, "n"), 0);
    EXPECT_EQ(next(h), "o");
    EXPECT_EQ(next(h), "q");
    EXPECT_EQ(find(h, "p"), 0);
    EXPECT_EQ(next(h), "q");
}

TEST_F(IxfFaultTest, RepeatedKeysStayNewestFirstOverBlockEnds) {
    int h = open(IXF_REFS | IXF_SEPARATE_INDEX, 256);
    ASSERT_EQ(put(h, "a", "-"), ST_OK);
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(put(h, "k", std::to_string(i)), ST_OK);
    ASSERT_EQ(put(h, "z", "-"), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    ASSERT_GE(read_layout(path("t.idx"), 256).blocks.size(), 3u);
    h = open(IXF_REFS | IXF_SEPARATE_INDEX, 256);
    for (int newest = 59; newest >= 50; --newest) {
        char buf[8];
        int len = sizeof buf;
        int32_t pos;
        char key[4] = "k";
        ASSERT_EQ(ixf_read(h, key, &len, buf, &pos), 1);
        EXPECT_EQ(std::string(buf, len), std::to_string(newest));
        std::vector<std::string> values;
        for (;;) {
            char k[8];
            len = sizeof buf;
            if (ixf_read_next(h, k, &len, buf, &pos) != 1 || std::string(k) != "k")
                break;
            values.push_back(std::string(buf, len));
        }
        ASSERT_EQ(values.size(), size_t(newest));
        EXPECT_EQ(values.back(), "0");
        ASSERT_EQ(ixf_delete(h, "k"), 1);  // the newest goes
    }
}

TEST_F(IxfFaultTest, RevivingADeletedKeyReleasesNoSharedReference) {
    int h = open(kDict);
    int32_t id, record, count;
    ASSERT_EQ(ixf_write(h, "a", 1, "A", &id), ST_OK);
    ASSERT_EQ(ixf_add_key(h, "b", 1, id), ST_OK);
    ASSERT_EQ(ixf_delete(h, "a"), 1);
    ASSERT_EQ(put(h, "a", "again"), ST_OK);
    ASSERT_EQ(ixf_ref_get(h, id, &record, &count), ST_OK);
    EXPECT_EQ(count, 1);  // still held by "b"
}

// Damaged index files: each change to a good file gives a status at open
// or at the first lookup, never a crash or a read outside the buffers.
TEST_F(IxfFaultTest, DamagedFilesGiveAStatus) {
    int h = open(kDict);
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(put(h, "key" + std::to_string(i), "value"), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    const std::vector<uint8_t> good = read_bytes(path("t.idx"));
    const int32_t dir = word_at(good, 0), block = word_at(good, dir + 12);
    const int32_t keys = dir + word_at(good, 4);
    struct Damage {
        const char* what;
        size_t at;
        int32_t value;
        int open_status;  // ST_OK: the open works and the lookup fails
    } damages[] = {
        {"directory behind the end", 0, 1 << 30, ST_FILE_READ},
        {"directory in the header", 0, 4, ST_FILE_READ},
        {"directory length not whole entries", 4, 13, ST_FILE_READ},
        {"negative record count", 8, -1, ST_FILE_READ},
        {"directory head disagrees", size_t(dir), 48, ST_FILE_READ},
        {"key area behind the end", size_t(dir) + 4, 1 << 30, ST_FILE_READ},
        {"block count disagrees", size_t(dir) + 8, 7, ST_FILE_READ},
        {"block behind the directory", size_t(dir) + 12, dir, ST_FILE_READ},
        {"block length not the block size", size_t(dir) + 16, 100, ST_FILE_READ},
        {"lower-bound key outside the key area", size_t(dir) + 20, 1 << 20, ST_FILE_READ},
        {"lower-bound key without its end", size_t(keys + word_at(good, dir + 4) - 4), 0x41414141,
         ST_FILE_READ},
        {"entry count over the block", size_t(block) + 8, 1 << 28, ST_OK},
        {"negative entry count", size_t(block) + 8, -5, ST_OK},
        {"key heap outside the block", size_t(block) + 4, 1 << 20, ST_OK},
        {"key offset outside the block", size_t(block) + 24, 600, ST_OK},
        {"key offset among the entries", size_t(block) + 24, 20, ST_OK},
        {"negative record length", size_t(block) + 20, -3, ST_OK},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bad = good;
        put_word(bad, d.at, d.value);
        write_bytes(path("t.idx"), bad);
        h = open(kDict);
        if (d.open_status != ST_OK) {
            EXPECT_EQ(h, d.open_status) << d.what;
            if (h >= 0)
                ixf_close(h);
            continue;
        }
        ASSERT_GE(h, 0) << d.what;
        EXPECT_EQ(find(h, "key1"), ST_FILE_READ) << d.what;
        char key[512];
        int len = 64;
        int32_t pos;
        EXPECT_EQ(ixf_read_first(h, key, &len, key, &pos), ST_FILE_READ) << d.what;
        EXPECT_EQ(ixf_close(h), ST_OK) << d.what;
        write_bytes(path("t.idx"), good);
    }
    // A read-only open sizes its buffers from the file: a huge directory
    // length is refused before anything is allocated.
    std::vector<uint8_t> bad = good;
    put_word(bad, 4, 0x7FFFFFF8);
    write_bytes(path("t.idx"), bad);
    EXPECT_EQ(open(kDict | IXF_READ_ONLY), ST_FILE_READ);
}

// Lower-bound keys out of order: inserting until blocks split keeps each key
// in the block split or the new one behind it, and never loads a block
// before the first one (the sanitizer build reports that read).
TEST_F(IxfFaultTest, InsertingIntoADirectoryOutOfOrderStaysInsideIt) {
    int h = open(kDict);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(put(h, "key" + std::to_string(100 + i), "value"), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    std::vector<uint8_t> bytes = read_bytes(path("t.idx"));
    const int32_t dir = word_at(bytes, 0);
    ASSERT_EQ(word_at(bytes, dir + 8), 7);
    const int order[7] = {3, 4, 6, 0, 5, 2, 1};  // block d gets the lower bound of order[d]
    std::vector<int32_t> offsets;
    for (int d = 0; d < 7; ++d)
        offsets.push_back(word_at(bytes, size_t(dir) + 12 * (d + 1) + 8));
    for (int d = 0; d < 7; ++d)
        put_word(bytes, size_t(dir) + 12 * (d + 1) + 8, offsets[order[d]]);
    write_bytes(path("t.idx"), bytes);
    h = open(kDict);
    ASSERT_GE(h, 0);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(put(h, "key" + std::to_string(113 + i % 7) + std::to_string(i), "value"), ST_OK)
            << i;
    }
    EXPECT_EQ(ixf_close(h), ST_OK);
}

TEST_F(IxfFaultTest, DamagedReferencesAndRecordsGiveAStatus) {
    int h = open(kDict);
    ASSERT_EQ(put(h, "a", "12345"), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    std::vector<uint8_t> dir = read_bytes(path("t.dir"));
    put_word(dir, 8, 1 << 30);  // the record lies behind the data file's end
    write_bytes(path("t.dir"), dir);
    h = open(kDict);
    char buf[8], key[4] = "a";
    int len = sizeof buf;
    int32_t pos;
    EXPECT_EQ(ixf_read(h, key, &len, buf, &pos), ST_FILE_READ);
    ASSERT_EQ(ixf_close(h), ST_OK);
    write_bytes(path("t.dir"), {4, 0, 0, 0});  // the reference itself is missing
    h = open(kDict);
    len = sizeof buf;
    EXPECT_EQ(ixf_read(h, key, &len, buf, &pos), ST_FILE_READ);
    EXPECT_EQ(ixf_delete(h, "a"), ST_FILE_READ);
}

}  // namespace
}  // namespace ixf_test

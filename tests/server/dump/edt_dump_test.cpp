// The dictionary source dump over pairs written with the indexed-file
// library: order, gaps, deleted records, names, long texts and failures.
#include "server/dump/edt_dump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "dict/ixf/ixf.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "support/temp_dir.h"

// Allocations above the ceiling fail, as on a machine short of memory. Not
// inlined, so the compiler never pairs a library new with this free.
std::atomic<size_t> g_allocation_ceiling{SIZE_MAX};

// Replaces the global allocator for the whole test program. With the ceiling at SIZE_MAX every
// request passes; once a test lowers it, a larger request throws std::bad_alloc without reaching
// malloc.
__attribute__((noinline)) void* operator new(size_t n) {
    // malloc(0) may return null, which the check below would take for a failure, so a request for
    // no bytes asks for one.
    void* p = n <= g_allocation_ceiling ? std::malloc(n != 0 ? n : 1) : nullptr;
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call this sized form where it knows the size, so it too has to free what malloc
// gave.
__attribute__((noinline)) void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

int number_length(const void*, int) {
    return 4;
}
// The keys are copied out, so they need no alignment. Comparing instead of subtracting cannot
// overflow: for INT32_MIN and 1 the result is 0 - 1 = -1.
int compare_numbers(const void* a, const void* b) {
    int32_t x, y;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    return (x > y) - (x < y);
}

struct Record {
    int32_t number;
    std::string key, value;
    uint16_t flags = 0;
};

// A record as the source editor stores it: flags, three unused fields, the
// key and value offsets, then the two texts.
std::string record_bytes(const Record& r) {
    std::string out(14, '\0');
    // Stores the low byte first, so a value has to fit in 16 bits.
    auto put16 = [&](size_t at, size_t v) {
        out[at] = char(v & 0xFF);
        out[at + 1] = char(v >> 8);
    };
    put16(0, r.flags);
    put16(10, 14);
    // The key's terminator counts: with key "a" the value starts at 14 + 1 + 1 = 16, and a value
    // "1" makes the record 18 bytes long.
    put16(12, 14 + r.key.size() + 1);
    out += r.key + '\0' + r.value + '\0';
    return out;
}

class EdtDumpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // Closes the pair before returning, so the dump opens finished files. A failed assertion here
    // ends this helper only, not the test that called it.
    void write_pair(const std::string& base, const std::vector<Record>& records) {
        int h = ixf_open(IXF_NO_MEANING | IXF_SEPARATE_INDEX | IXF_UNIQUE | IXF_CREATE,
                         path(base + ".edt").c_str(), path(base + ".edx").c_str(), 16384,
                         number_length, compare_numbers, 12000, 4000, 0);
        ASSERT_GE(h, 0);
        for (const Record& r : records) {
            std::string bytes = record_bytes(r);
            int32_t pos;
            ASSERT_EQ(ixf_write(h, &r.number, int(bytes.size()), bytes.data(), &pos), ST_OK);
        }
        ASSERT_EQ(ixf_close(h), ST_OK);
    }
    // Binary mode keeps the CR LF pairs as they are. A file that cannot be opened reads as an
    // empty string.
    std::string read_text(const std::string& name) {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempDir temp_;
    // Initialised from temp_, so it has to stay declared after it.
    const std::string dir_ = temp_.path();
};

TEST_F(EdtDumpTest, WritesEveryRecordInNumberOrderWithCrLf) {
    // Written as 1, 0, 2 but expected as 0, 1, 2. The empty value of record 2 still gets a line of
    // its own.
    write_pair("src", {{1, "b", "二"}, {0, "a", "一"}, {2, "c", ""}});
    ASSERT_EQ(edt_dump(path("src.edt").c_str(), path("out.txt").c_str()), ST_OK);
    EXPECT_EQ(read_text("out.txt"), "--\r\na\r\n一\r\n--\r\nb\r\n二\r\n--\r\nc\r\n\r\n");
}

TEST_F(EdtDumpTest, GapsInTheNumberingDoNotEndTheDump) {
    write_pair("src", {{0, "a", "1"}, {1, "b", "2"}, {3, "d", "4"}, {7, "h", "8"}});
    ASSERT_EQ(edt_dump(path("src.edt").c_str(), path("out.txt").c_str()), ST_OK);
    EXPECT_EQ(read_text("out.txt"),
              "--\r\na\r\n1\r\n--\r\nb\r\n2\r\n--\r\nd\r\n4\r\n--\r\nh\r\n8\r\n");
}

TEST_F(EdtDumpTest, DeletedRecordsAreSkipped) {
    write_pair(
        "src",
        {{0, "a", "1"}, {1, "b", "2", EDT_DELETED}, {2, "c", "3"}, {3, "d", "4", EDT_DELETED}});
    ASSERT_EQ(edt_dump(path("src.edt").c_str(), path("out.txt").c_str()), ST_OK);
    EXPECT_EQ(read_text("out.txt"), "--\r\na\r\n1\r\n--\r\nc\r\n3\r\n");
}

TEST_F(EdtDumpTest, AnyExtensionNamesTheSamePair) {
    write_pair("src", {{0, "k", "v"}});
    // The upper-case name has to find the lower-case files. The output is removed each round, so a
    // dump that writes nothing cannot pass on the text of the round before.
    for (const char* name : {"src.edt", "src.edx", "src", "SRC.EDT"}) {
        std::filesystem::remove(path("out.txt"));
        EXPECT_EQ(edt_dump(path(name).c_str(), path("out.txt").c_str()), ST_OK) << name;
        EXPECT_EQ(read_text("out.txt"), "--\r\nk\r\nv\r\n") << name;
    }
    struct Case {
        const char* path;
        const char* base;
    } cases[] = {
        {"d\\x.edt", "d\\x"}, {"d.e/x", "d.e/x"}, {"表.edx", "表"}, {"d.表\\x", "d.表\\x"}};
    // Only a dot behind the last separator starts an extension, so "d.e/x" stays whole. In
    // Shift-JIS the second byte of 表 is 0x5C, the code of a backslash, and must not be taken for a
    // separator.
    for (const Case& c : cases)
        EXPECT_EQ(edt_base_name(c.path), c.base) << c.path;
}

TEST_F(EdtDumpTest, LongTextsAreCutAtACharacterBoundary) {
    std::string wide;
    for (int i = 0; i < 1000; ++i)
        wide += "語";  // 2000 bytes
    write_pair("src", {{0, std::string(2000, 'k'), wide}});
    int h = edt_open(path("src").c_str());
    ASSERT_GE(h, 0);
    int64_t number = 0;
    std::string key, value;
    // The record takes 14 + 2001 + 2001 = 4016 bytes; the result stays above 4000 although both
    // texts come back cut.
    EXPECT_GT(edt_next(h, &number, key, value), 4000);
    EXPECT_EQ(key, std::string(EDT_TEXT_MAX, 'k'));
    // At two bytes a character, 1022 bytes are 511 whole characters; the one-byte key fills
    // EDT_TEXT_MAX exactly.
    EXPECT_EQ(value, wide.substr(0, 1022));
    // The number has moved past record 0, so the next call looks from 1 and reports the end with
    // 0.
    EXPECT_EQ(number, 1);
    EXPECT_EQ(edt_next(h, &number, key, value), 0);
    EXPECT_EQ(ixf_close(h), ST_OK);
}

TEST_F(EdtDumpTest, OpenFailuresAndTheDestinationIsKept) {
    EXPECT_EQ(edt_dump(path("absent").c_str(), path("out.txt").c_str()), ST_FILE_OPEN);
    write_pair("src", {{0, "k", "v"}});
    // The source is good here, so the status can only come from the destination.
    EXPECT_EQ(edt_dump(path("src").c_str(), path("no/such/dir/out.txt").c_str()), ST_FILE_OPEN);
}

// A record that cannot be read, or that is too short for its texts, makes
// the dump fail, and the destination keeps its former content.
TEST_F(EdtDumpTest, ReadFailuresAreReported) {
    std::ofstream(path("out.txt")) << "before";
    write_pair("src", {{0, "a", "1"}, {1, "b", "2"}});
    // Both records are 18 bytes long. Keeping 18 + 3 = 21 bytes cuts the data short while the
    // index still lists two records.
    std::filesystem::resize_file(path("src.edt"), record_bytes({0, "a", "1"}).size() + 3);
    EXPECT_EQ(edt_dump(path("src").c_str(), path("out.txt").c_str()), ST_FILE_READ);
    EXPECT_EQ(read_text("out.txt"), "before");

    write_pair("bad", {{0, "a", "1"}});
    std::string short_record = "\0\0\0\0";
    // Opened without IXF_CREATE, since this adds to the pair that write_pair has just made.
    int h =
        ixf_open(IXF_NO_MEANING | IXF_SEPARATE_INDEX | IXF_UNIQUE, path("bad.edt").c_str(),
                 path("bad.edx").c_str(), 16384, number_length, compare_numbers, 12000, 4000, 0);
    int32_t pos, one = 1;
    ASSERT_EQ(ixf_write(h, &one, 4, short_record.data(), &pos), ST_OK);
    ASSERT_EQ(ixf_close(h), ST_OK);
    EXPECT_EQ(edt_dump(path("bad").c_str(), path("out.txt").c_str()), ST_BAD_DATA_HEADER);
    EXPECT_EQ(read_text("out.txt"), "before");
}

// A record length in the index that the data file cannot hold is damage,
// refused before a buffer is sized by it.
TEST_F(EdtDumpTest, ARecordLengthBeyondTheDataFileIsRefusedUnread) {
    std::ofstream(path("out.txt")) << "before";
    write_pair("src", {{0, "a", "1"}});
    std::string index = read_text("src.edx");
    // The index's first four bytes lead to the directory, whose field at 12 leads to a block. The
    // block's entries start 16 bytes in, with the length 4 bytes into an entry.
    const uint32_t directory = le_get32(index.data());
    const uint32_t block = le_get32(index.data() + directory + 12);
    le_put32(index.data() + block + 16 + 4, 0x7FFFFFF0);  // the first entry's length
    std::ofstream(path("src.edx"), std::ios::binary) << index;

    // 64 MiB is ample for ordinary work but far below the forged length of nearly 2 GiB, so a
    // buffer sized by that length would throw instead of giving a status.
    g_allocation_ceiling = 1 << 26;
    const int status = edt_dump(path("src").c_str(), path("out.txt").c_str());
    // Lifted before the checks, so that they and read_text run without the limit.
    g_allocation_ceiling = SIZE_MAX;
    EXPECT_EQ(status, ST_FILE_READ);
    EXPECT_EQ(read_text("out.txt"), "before");
}

}  // namespace

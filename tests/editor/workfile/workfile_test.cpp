// Tests of the byte buffer and the work file: slots, the index, deleted
// records, gaps, failures of the file and damaged gap tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/support/support.h"
#include "editor/workfile/strbuf.h"
#include "editor/workfile/workfile.h"
#include "platform/status.h"
#include "workfile_fixture.h"

namespace {

std::string bytes(int n, char c) {
    return std::string(n, c);
}

// The result owns its storage, so the caller must release it with strbuf_free. An empty string
// makes no storage and leaves data null.
StrBuf text(const std::string& s) {
    StrBuf b;
    strbuf_init(&b);
    strbuf_append(&b, s.data(), static_cast<int32_t>(s.size()));
    return b;
}

// Part A and part B of record `index`, joined with '|'.
std::string read_record(WorkFile* wf, int index) {
    // Room for 512 bytes in each part; a longer part would come back as a failure and not be cut.
    char a[512], b[512];
    uint16_t la = 0, lb = 0;
    // A failure becomes a string holding lastError, so a test can compare it like content and a
    // mismatch prints the code.
    if (!wrk_read(wf, index, nullptr, a, sizeof a, &la, b, sizeof b, &lb))
        return "<fail " + std::to_string(wf->lastError) + ">";
    return std::string(a, la) + "|" + std::string(b, lb);
}

// The new record goes behind `after`: -1 puts it first, and a number past the end appends it,
// which the tests use as a short way to add records.
int insert(WorkFile* wf, int after, const std::string& a, const std::string& b = "",
           int16_t gap = 0) {
    return wrk_insert(wf, after, gap, a.data(), static_cast<int32_t>(a.size()), b.data(),
                      static_cast<int32_t>(b.size()));
}

int update(WorkFile* wf, int index, const std::string& a, const std::string& b = "") {
    return wrk_update(wf, index, a.data(), static_cast<int32_t>(a.size()), b.data(),
                      static_cast<int32_t>(b.size()));
}

TEST(StrBufTest, GrowthAndAppend) {
    StrBuf b;
    strbuf_init(&b);
    EXPECT_EQ(strbuf_append(&b, "", 0), 1);
    EXPECT_EQ(b.data, nullptr);  // appending nothing makes no storage
    // Capacity grows in steps of 4000: 9000 needs three steps and becomes 12000, and even 1 byte
    // gets a whole step.
    struct {
        int32_t reserve;
        int32_t capacity;
    } rows[] = {{8000, 8000}, {9000, 12000}, {1, 4000}};
    for (const auto& r : rows) {
        StrBuf c;
        strbuf_init(&c);
        EXPECT_EQ(strbuf_reserve(&c, r.reserve), 1);
        EXPECT_EQ(c.capacity, r.capacity) << r.reserve;
        // Storage that was only reserved already holds an empty C string.
        EXPECT_EQ(c.data[0], 0);
        strbuf_free(&c);
    }
    // Zero bytes are dropped on the way in: three bytes are given, two are kept. This keeps data
    // usable as a C string.
    EXPECT_EQ(strbuf_append(&b, "a\0b", 3), 1);
    EXPECT_EQ(b.length, 2);
    EXPECT_STREQ(b.data, "ab");
    EXPECT_EQ(strbuf_append_char(&b, 0), 0);
    EXPECT_EQ(strbuf_append_char(&b, 'c'), 1);
    EXPECT_EQ(b.capacity, 4000);
    // The buffer holds "abc", so 3997 more characters make exactly 4000 and the capacity stays.
    // The terminating zero is not counted in it; only character 4001 adds a step.
    for (int i = 0; i < 3997; ++i)
        strbuf_append_char(&b, 'x');
    EXPECT_EQ(b.capacity, 4000);
    strbuf_append_char(&b, 'y');
    EXPECT_EQ(b.capacity, 8000);
    EXPECT_EQ(b.length, 4001);
    // Takes bytes from the front: 4001 - 4000 leaves just the final "y".
    EXPECT_EQ(strbuf_consume(&b, 4000), 1);
    EXPECT_STREQ(b.data, "y");
    EXPECT_EQ(strbuf_consume(&b, 99), 1);  // at most what it holds
    EXPECT_EQ(b.length, 0);
    // Clearing keeps the storage for reuse, while strbuf_free gives it up and sets the capacity
    // back to 0.
    strbuf_clear(&b);
    EXPECT_EQ(b.capacity, 8000);
    strbuf_free(&b);
    EXPECT_EQ(b.data, nullptr);
    EXPECT_EQ(b.capacity, 0);
}

TEST(WorkFileName, Table) {
    // A final separator is not doubled, backslashes become slashes and the number is padded to
    // five digits. An empty folder gives the bare name, without "work". \x95\x5C is Shift_JIS for
    // 表 and has to be converted to UTF-8 before backslashes are replaced, because its second byte
    // is one. \xFF cannot be converted, so there is no name at all.
    struct {
        const char* folder;
        const char* prefix;
        int number;
        const char* name;
    } rows[] = {
        {"/x", "#JE", 7, "/x/work/#JE00007"},
        {"/x/", "#JE", 7, "/x/work/#JE00007"},
        {"/x", "#EJ", 12345, "/x/work/#EJ12345"},
        {"", "#JE", 7, "#JE00007"},
        {"C:\\X", "#JE", 7, "C:/X/work/#JE00007"},
        {"C:\\X\\", "#JE", 7, "C:/X/work/#JE00007"},
        {"/x/\x95\x5C", "#JE", 7, "/x/\xE8\xA1\xA8/work/#JE00007"},
        {"/x/\xFF", "#JE", 7, ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(wrk_file_name(r.folder, r.prefix, r.number), r.name);
}

using WorkFileTest = ProgramFolder;

TEST_F(WorkFileTest, OpenNamesTheFileByVariantAndCloseDeletesIt) {
    for (const ProgramVariant* v : {&kJedeskVariant, &kEjdeskVariant}) {
        set_program_variant(*v);
        WorkFile* wf = wrk_open(7, 1);
        ASSERT_NE(wf, nullptr);
        const auto path = folder_ / "work" / (std::string(v->workFilePrefix) + "00007");
        EXPECT_TRUE(std::filesystem::exists(path));
        // Both tables start with room for 256 entries; other tests count on this to reach the
        // first growth.
        EXPECT_EQ(wf->recordCapacity, 256);
        EXPECT_EQ(wf->gapCapacity, 256);
        EXPECT_EQ(wf->firstGap, kNoGap);
        wrk_close(wf);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // The second argument 0 asks for a work file without a gap table. Adding a gap is then refused
    // with -1.
    WorkFile* noGaps = wrk_open(8, 0);
    ASSERT_NE(noGaps, nullptr);
    EXPECT_EQ(noGaps->gapCapacity, 0);
    StrBuf t = text("x");
    EXPECT_EQ(wrk_add_gap(noGaps, &t), -1);
    wrk_close(noGaps);
    strbuf_free(&t);
    // std::filesystem::remove takes away only an empty folder, so this step also needs the closed
    // work files to have deleted their own files.
    std::filesystem::remove(folder_ / "work");
    EXPECT_EQ(wrk_open(9, 1), nullptr);  // no work folder
}

// Two instances sharing a program folder open the same document number: each
// keeps a file of its own, and a file of that name is never emptied.
TEST_F(WorkFileTest, AnExistingFileOfTheNameIsLeftAlone) {
    set_program_variant(kJedeskVariant);
    const auto path = folder_ / "work" / (std::string(kJedeskVariant.workFilePrefix) + "00003");
    WorkFile* first = wrk_open(3, 1);
    ASSERT_NE(first, nullptr);
    // Put at offset 0 of the first file. The second work file writes its record at the same offset
    // of its own, so a shared file would show at the read below.
    ASSERT_EQ(insert(first, -1, std::string(30, 'a'), std::string(10, 'b')), 1);
    WorkFile* second = wrk_open(3, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->path, first->path);
    ASSERT_EQ(insert(second, -1, "ccccc", "ddddd"), 1);
    EXPECT_EQ(read_record(first, 0), std::string(30, 'a') + "|" + std::string(10, 'b'));
    EXPECT_TRUE(std::filesystem::exists(second->path));
    // The path is copied because `second` cannot be used after wrk_close.
    const std::string secondPath = second->path;
    wrk_close(second);
    EXPECT_FALSE(std::filesystem::exists(secondPath));
    // Closing the second one deletes only its own file, not the one whose name it would have
    // wanted.
    EXPECT_TRUE(std::filesystem::exists(path));
    wrk_close(first);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(WorkFileTest, SlotsAndMoves) {
    WorkFile* wf = wrk_open(1, 1);
    ASSERT_NE(wf, nullptr);
    ASSERT_EQ(insert(wf, -1, ""), 1);
    EXPECT_EQ(wf->endOffset, 0u);  // an empty record writes nothing
    // 40 bytes do not fit 32, so the record gets a slot of 64. The slot sizes seen here, 64 and
    // 96, are multiples of 32.
    ASSERT_EQ(update(wf, 0, bytes(30, 'a'), bytes(10, 'b')), 1);
    EXPECT_EQ(wf->records[0].offset, 0u);
    EXPECT_EQ(wf->endOffset, 64u);
    ASSERT_EQ(update(wf, 0, bytes(60, 'c')), 1);  // fits its 64-byte slot: in place
    EXPECT_EQ(wf->records[0].offset, 0u);
    EXPECT_EQ(wf->endOffset, 64u);
    ASSERT_EQ(update(wf, 0, bytes(50, 'd'), bytes(20, 'e')),
              1);  // 70 bytes: moves with a 96-byte slot
    // The new slot is taken at the old end, 64, and 64 + 96 = 160 becomes the new end. The old
    // slot is not reused here.
    EXPECT_EQ(wf->records[0].offset, 64u);
    EXPECT_EQ(wf->endOffset, 160u);
    // The data ends at 64 + 70 = 134, but the file reaches 160: a slot is written out to its full
    // size.
    EXPECT_EQ(std::filesystem::file_size(folder_ / "work" / "#JE00001"), 160u);
    EXPECT_EQ(read_record(wf, 0), bytes(50, 'd') + "|" + bytes(20, 'e'));
    // An index that is not a record returns 0 with lastError 0, which tells it apart from a real
    // failure such as the one below.
    EXPECT_EQ(update(wf, 1, "x"), 0);  // not a record
    EXPECT_EQ(wf->lastError, 0);
    // 0x10000 is one more than a 16-bit length can hold.
    EXPECT_EQ(update(wf, 0, bytes(0x10000, 'x')), 0);  // lengths are 16-bit
    EXPECT_EQ(wf->lastError, ST_BAD_ARG);
    wrk_close(wf);
}

TEST_F(WorkFileTest, InsertPlacesAndReads) {
    WorkFile* wf = wrk_open(1, 1);
    // The steps give B, then AB, then ABC. Position 7 is past the end, so E is appended: ABCE. D
    // then goes behind record 2, giving ABCDE.
    struct {
        int after;
        const char* a;
    } rows[] = {{-1, "B"}, {-1, "A"}, {1, "C"}, {7, "E"}, {2, "D"}};
    for (const auto& r : rows)
        ASSERT_EQ(insert(wf, r.after, r.a, "", 3), 1);
    ASSERT_EQ(wf->recordCount, 5);
    const char* order[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(read_record(wf, i), std::string(order[i]) + "|");
    int16_t gap = 0;
    // 99 is no real length here, so it shows whether the call wrote to the variable.
    uint16_t la = 99, lb = 99;
    EXPECT_EQ(wrk_read(wf, 2, &gap, nullptr, 0, &la, nullptr, 0, &lb), 1);
    EXPECT_EQ(gap, 3);
    EXPECT_EQ(la, 99);  // no buffer, no length
    char small[2];
    ASSERT_EQ(update(wf, 2, "abc", "de"), 1);
    // Part A has 3 bytes and the buffer 2. The call fails but still reports the length 3, so a
    // caller can learn how much room is needed.
    EXPECT_EQ(wrk_read(wf, 2, nullptr, small, sizeof small, &la, nullptr, 0, nullptr), 0);
    EXPECT_EQ(wf->lastError, ST_CAPACITY);  // never written past the caller's buffer
    EXPECT_EQ(la, 3);
    // "de" fills the buffer exactly: no room for a terminating zero is asked for, and the length
    // has to be used to read it.
    EXPECT_EQ(wrk_read(wf, 2, nullptr, nullptr, 0, nullptr, small, sizeof small, &lb),
              1);  // part B alone
    EXPECT_EQ(std::string(small, lb), "de");
    EXPECT_EQ(wrk_read(wf, 5, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr), 0);
    // The earlier ST_CAPACITY does not linger. For an index outside the table lastError is 0.
    EXPECT_EQ(wf->lastError, 0);
    wrk_close(wf);
}

TEST_F(WorkFileTest, DeletedRecordsComeBackInReverseOrder) {
    WorkFile* wf = wrk_open(1, 1);
    for (char c = 'a'; c <= 'e'; ++c)
        insert(wf, 9, std::string(1, c), std::string(2, c));
    // Deleting and putting back both return the new number of records, or -1 when nothing was
    // done.
    EXPECT_EQ(wrk_delete(wf, 2), 4);
    // Puts the record deleted last behind record 1, so it becomes record 2 again.
    EXPECT_EQ(wrk_insert_slot(wf, 1), 5);
    EXPECT_EQ(read_record(wf, 2), "c|cc");
    EXPECT_EQ(wrk_delete(wf, 0), 4);
    EXPECT_EQ(wrk_insert_slot(wf, -1), 5);
    EXPECT_EQ(read_record(wf, 0), "a|aa");
    // Several deletions are undone as a stack.
    EXPECT_EQ(wrk_delete(wf, 1), 4);
    EXPECT_EQ(wrk_delete(wf, 1), 3);
    EXPECT_EQ(wrk_delete(wf, 1), 2);
    // b, c and d were deleted in that order, leaving a e. Each return goes behind record 0: first
    // d, then c, then b. This gives a d e, a c d e and a b c d e, with counts 3, 4 and 5.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wrk_insert_slot(wf, 0), 3 + i);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(read_record(wf, i), std::string(1, 'a' + i) + "|" + std::string(2, 'a' + i));
    // A record inserted in between does not take the deleted one's place.
    EXPECT_EQ(wrk_delete(wf, 3), 4);
    ASSERT_EQ(insert(wf, 0, "new"), 1);
    // The order is now a, new, b, c, e. The deleted d returns behind record 3, which is c, and so
    // becomes record 4.
    EXPECT_EQ(wrk_insert_slot(wf, 3), 6);
    EXPECT_EQ(read_record(wf, 4), "d|dd");
    EXPECT_EQ(wrk_insert_slot(wf, 0), -1);  // nothing left to put back
    // A discarded record is gone for good and leaves the deleted ones alone.
    EXPECT_EQ(wrk_delete(wf, 4), 5);
    // Discards a, after d was deleted. What comes back next is d and not a, so a discarded record
    // is not put on the stack of deleted ones.
    EXPECT_EQ(wrk_discard(wf, 0), 4);
    EXPECT_EQ(wrk_insert_slot(wf, 2), 5);
    EXPECT_EQ(read_record(wf, 3), "d|dd");
    // The stack is empty again: a cannot be brought back.
    EXPECT_EQ(wrk_insert_slot(wf, 0), -1);
    EXPECT_EQ(wrk_discard(wf, 5), -1);
    EXPECT_EQ(wrk_delete(wf, 5), -1);
    EXPECT_EQ(wrk_insert_slot(wf, 6), -1);
    wrk_close(wf);
}

TEST_F(WorkFileTest, Gaps) {
    WorkFile* wf = wrk_open(1, 1);
    StrBuf empty = text(""), head = text("<head>"), mid = text("\r\n\r\n"), tail = text("</body>");
    EXPECT_EQ(wrk_add_gap(wf, &empty), 0);  // an empty first gap is an ordinary gap
    EXPECT_EQ(wf->firstGap, kNoGap);
    wrk_close(wf);

    wf = wrk_open(1, 1);
    EXPECT_EQ(wrk_add_gap(wf, &head), -1);  // the first gap with text: before the first sentence
    // The -1 above is no failure: the gap was stored, and firstGap holds its number, 0. The next
    // gap is therefore number 1.
    EXPECT_EQ(wf->firstGap, 0);
    EXPECT_EQ(wrk_add_gap(wf, &mid), 1);
    EXPECT_EQ(wrk_add_gap(wf, &empty), 2);
    // The result is 0 and not the number; that is kept in tailGap.
    EXPECT_EQ(wrk_add_tail_gap(wf, &tail), 0);
    EXPECT_EQ(wf->tailGap, 3);
    StrBuf out;
    strbuf_init(&out);
    // The result is 2 for a gap with text, 1 for an empty one and 0 for a number that is not in
    // the table. The same `out` serves each row, so the empty rows also show that old text is
    // cleared, even when there is no such gap.
    struct {
        int number;
        int result;
        const char* text;
    } rows[] = {{0, 2, "<head>"},  {1, 2, "\r\n\r\n"}, {2, 1, ""},
                {3, 2, "</body>"}, {4, 0, ""},         {-1, 0, ""}};
    for (const auto& r : rows) {
        EXPECT_EQ(wrk_get_gap(wf, r.number, &out), r.result) << r.number;
        EXPECT_EQ(std::string(out.data ? out.data : "", out.length), r.text) << r.number;
    }
    EXPECT_EQ(wrk_get_first_gap(wf, &out), 2);
    EXPECT_STREQ(out.data, "<head>");
    EXPECT_EQ(wrk_get_tail_gap(wf, &out), 2);
    EXPECT_STREQ(out.data, "</body>");
    // Forgetting the first gap does not remove its table entry; wrk_get_first_gap just has no
    // number to look up.
    wrk_set_remembered_gaps(wf, kNoGap, kNoGap);
    EXPECT_EQ(wrk_get_first_gap(wf, &out), 0);
    uint16_t first, last;
    wrk_get_remembered_gaps(wf, &first, &last);
    EXPECT_EQ(first, kNoGap);
    // Four gaps at 8 bytes each. Forgetting the first and tail numbers did not change the count.
    EXPECT_EQ(wrk_gap_table_size(wf), 32);
    EXPECT_EQ(wrk_append_gap_text(wf, "x", 0), -1);
    for (StrBuf* b : {&empty, &head, &mid, &tail, &out})
        strbuf_free(b);
    wrk_close(wf);
}

// What a translation file keeps of a work file: records and gaps, written
// out, the work file closed, a new one opened and filled again.
TEST_F(WorkFileTest, RecordsAndGapsSurviveCloseAndReopen) {
    WorkFile* wf = wrk_open(3, 1);
    // The parts have 0 to 69 and 0 to 10 bytes, and part B consists of control codes and other low
    // byte values. The gap numbers run from -1 to 3, so the sign has to survive as well.
    for (int i = 0; i < 40; ++i) {
        const std::string a = bytes(i * 3 % 70, static_cast<char>('A' + i % 26));
        const std::string b = bytes(i % 11, static_cast<char>(i));
        // Inserted empty and filled afterwards, so the text is first written by wrk_update.
        ASSERT_EQ(insert(wf, i - 1, "", "", static_cast<int16_t>(i % 5 - 1)), 1);
        ASSERT_EQ(update(wf, i, a, b), 1);
    }
    for (const char* g : {"<html>", "", "\r\n", "表示"}) {
        StrBuf t = text(g);
        wrk_add_gap(wf, &t);
        strbuf_free(&t);
    }
    struct Saved {
        int16_t gap;
        std::string a, b;
    };
    std::vector<Saved> saved;
    for (int i = 0; i < wf->recordCount; ++i) {
        // 100 bytes are enough for the longest parts, 69 and 10 bytes.
        char a[100], b[100];
        uint16_t la, lb;
        int16_t gap;
        ASSERT_EQ(wrk_read(wf, i, &gap, a, sizeof a, &la, b, sizeof b, &lb), 1);
        saved.push_back({gap, std::string(a, la), std::string(b, lb)});
    }
    std::vector<unsigned char> table(wrk_gap_table_size(wf));
    ASSERT_EQ(wrk_store_gap_table(wf, table.data(), static_cast<int32_t>(table.size())), 1);
    int32_t textLength;
    const char* gapBytes = wrk_gap_text(wf, &textLength);
    // Copied now, because the pointer comes from the work file that is closed below.
    const std::string gapText(gapBytes, textLength);
    uint16_t first, tail;
    wrk_get_remembered_gaps(wf, &first, &tail);
    wrk_close(wf);

    WorkFile* again = wrk_open(3, 1);
    ASSERT_NE(again, nullptr);
    // The table holds only offsets and lengths into the gap text, and the remembered numbers point
    // into the table. The three belong to one save and are restored together.
    wrk_set_remembered_gaps(again, first, tail);
    ASSERT_EQ(wrk_load_gap_table(again, table.data(), static_cast<int32_t>(table.size())), 1);
    ASSERT_EQ(wrk_load_gap_text(again, gapText.data(), static_cast<int32_t>(gapText.size())), 1);
    // 9999 is past the end, so the records are appended in their saved order.
    for (const Saved& s : saved)
        ASSERT_EQ(insert(again, 9999, s.a, s.b, s.gap), 1);
    for (size_t i = 0; i < saved.size(); ++i) {
        char a[100], b[100];
        uint16_t la, lb;
        int16_t gap;
        ASSERT_EQ(wrk_read(again, static_cast<int>(i), &gap, a, sizeof a, &la, b, sizeof b, &lb),
                  1);
        EXPECT_EQ(gap, saved[i].gap);
        EXPECT_EQ(std::string(a, la), saved[i].a);
        EXPECT_EQ(std::string(b, lb), saved[i].b);
    }
    std::vector<unsigned char> table2(wrk_gap_table_size(again));
    ASSERT_EQ(wrk_store_gap_table(again, table2.data(), static_cast<int32_t>(table2.size())), 1);
    // The table is compared byte for byte: the offsets and lengths must come back unchanged, not
    // just lead to the same texts.
    EXPECT_EQ(table2, table);
    gapBytes = wrk_gap_text(again, &textLength);
    EXPECT_EQ(std::string(gapBytes, textLength), gapText);
    StrBuf out;
    strbuf_init(&out);
    EXPECT_EQ(wrk_get_gap(again, 3, &out), 2);
    EXPECT_STREQ(out.data, "表示");
    strbuf_free(&out);
    wrk_close(again);
}

TEST_F(WorkFileTest, FailedWritesLeaveTheIndexAsItWas) {
    WorkFile* wf = wrk_open(1, 1);
    for (char c = 'a'; c <= 'c'; ++c)
        ASSERT_EQ(insert(wf, 9, bytes(40, c)), 1);
    // Wrapped only after the three records are written, so they are in the file. Each takes a
    // 64-byte slot, and the end is at 192.
    FaultyStream* fault = wrap_faulty(&wf->stream);
    fault->failWrites = true;
    const uint32_t end = wf->endOffset;

    // The data is written before the index changes, so a failed insert leaves neither a record nor
    // a used slot behind.
    EXPECT_EQ(insert(wf, 0, "new data"), 0);
    EXPECT_EQ(wf->lastError, ST_FILE_WRITE);
    EXPECT_EQ(wf->recordCount, 3);
    EXPECT_EQ(wf->endOffset, end);
    // 100 bytes do not fit the 64-byte slot, so the write goes to a new place at the end. The old
    // slot is untouched and the record can still be read.
    EXPECT_EQ(update(wf, 1, bytes(100, 'x')), 0);  // would move: stays where it was
    EXPECT_EQ(wf->lastError, ST_FILE_WRITE);
    // 8 bytes fit, so the old content itself is being overwritten. After a failure it can no
    // longer be relied on, and an empty record is better than a mixed one.
    EXPECT_EQ(update(wf, 2, "in place"), 0);  // half-written slot: the record is emptied
    fault->failWrites = false;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(read_record(wf, i), bytes(40, 'a' + i) + "|");
    EXPECT_EQ(read_record(wf, 2), "|");
    EXPECT_EQ(wf->endOffset, end);
    // The file goes on working once writes succeed again.
    EXPECT_EQ(insert(wf, 0, "later"), 1);
    EXPECT_EQ(read_record(wf, 1), "later|");
    fault->failReads = true;
    // The failure comes from the stream and not from the index: record 0 is still listed, but its
    // bytes cannot be fetched.
    EXPECT_EQ(read_record(wf, 0), "<fail " + std::to_string(ST_FILE_READ) + ">");
    wrk_close(wf);
}

TEST_F(WorkFileTest, TruncatedFileReadsAsAFailure) {
    WorkFile* wf = wrk_open(1, 1);
    ASSERT_EQ(insert(wf, 0, bytes(40, 'a'), bytes(10, 'b')), 1);
    // The record has 50 bytes and only 20 are left. A short read must count as a failure, not give
    // back a partial text.
    std::filesystem::resize_file(folder_ / "work" / "#JE00001", 20);
    EXPECT_EQ(read_record(wf, 0), "<fail " + std::to_string(ST_FILE_READ) + ">");
    wrk_close(wf);
}

TEST_F(WorkFileTest, DamagedGapTablesAreRefused) {
    WorkFile* wf = wrk_open(1, 1);
    std::vector<unsigned char> table(16, 0);
    // An entry is 8 bytes, so 12 would be one and a half.
    EXPECT_EQ(wrk_load_gap_table(wf, table.data(), 12), 0);  // not whole entries
    EXPECT_EQ(wf->lastError, ST_FILE_FORMAT);
    // The size is given in bytes: 8 × 65536 means 65536 entries, one more than the 16-bit count
    // can hold. The count stays 0.
    EXPECT_EQ(wrk_set_gap_count(wf, 8 * 65536), 0);  // beyond the 16-bit count
    EXPECT_EQ(wf->lastError, ST_CAPACITY);
    EXPECT_EQ(wf->gapCount, 0);
    EXPECT_EQ(wrk_set_gap_count(wf, -8), 0);
    // Entries that point past the gap texts give no text.
    const unsigned char entries[] = {0, 0, 0, 0, 5,    0,    0,    0,     // offset 0, length 5
                                     2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F,  // offset 2, huge length
                                     9, 0, 0, 0, 1,    0,    0,    0};    // offset 9
    // The table is accepted here although its entries are wrong; they are checked only when a gap
    // is fetched. With 4 bytes of text, 0 + 5 is too long and offset 9 is outside. 2 + 0x7FFFFFFF
    // does not fit a signed 32-bit sum, so the check must not be fooled by a wrapped value.
    ASSERT_EQ(wrk_load_gap_table(wf, entries, sizeof entries), 1);
    ASSERT_EQ(wrk_load_gap_text(wf, "abcd", 4), 1);
    StrBuf out;
    strbuf_init(&out);
    for (int n : {0, 1, 2}) {
        // The result is 1, the same as for an empty gap. Only lastError tells the damage.
        EXPECT_EQ(wrk_get_gap(wf, n, &out), 1) << n;
        EXPECT_EQ(out.length, 0);
    }
    EXPECT_EQ(wf->lastError, ST_FILE_FORMAT);
    strbuf_free(&out);
    // A table beyond 256 entries grows to exactly what it needs.
    std::vector<unsigned char> big(8 * 300, 0xFF);
    // 300 entries are more than the starting 256. The capacity becomes 300, with no spare room.
    ASSERT_EQ(wrk_load_gap_table(wf, big.data(), static_cast<int32_t>(big.size())), 1);
    EXPECT_EQ(wf->gapCount, 300);
    EXPECT_EQ(wf->gapCapacity, 300);
    wrk_close(wf);
    WorkFile* noGaps = wrk_open(2, 0);
    // Loading reports success even without a gap table, so a document's gaps can be passed in
    // without asking first.
    EXPECT_EQ(wrk_load_gap_table(noGaps, big.data(), static_cast<int32_t>(big.size())), 1);
    EXPECT_EQ(noGaps->gapCount, 0);  // kept nowhere, read nowhere
    wrk_close(noGaps);
}

TEST_F(WorkFileTest, SixteenBitTablesRefuseToOverflow) {
    WorkFile* wf = wrk_open(1, 1);
    StrBuf t = text("");
    // Each call returns the gap's number, up to 65534. Empty texts keep the test on the table
    // itself, as no gap text has to be stored.
    for (int i = 0; i < 0xFFFF; ++i)
        ASSERT_EQ(wrk_add_gap(wf, &t), i);
    // The table holds 65535 gaps, the most the 16-bit count can express. One more would wrap the
    // count to 0.
    EXPECT_EQ(wrk_add_gap(wf, &t), -1);
    EXPECT_EQ(wf->lastError, ST_CAPACITY);
    EXPECT_EQ(wf->gapCount, 0xFFFF);
    EXPECT_EQ(wf->gapCapacity, 0xFFFF);  // the table is kept
    // Position 0xFFFF is never below the current count, so each record is appended.
    for (int i = 0; i < 0xFFFF; ++i)
        ASSERT_EQ(insert(wf, 0xFFFF, ""), 1);
    // Records have the same limit as gaps, and a refused insert leaves the count as it was.
    EXPECT_EQ(insert(wf, 0, ""), 0);
    EXPECT_EQ(wf->lastError, ST_CAPACITY);
    EXPECT_EQ(wf->recordCount, 0xFFFF);
    strbuf_free(&t);
    wrk_close(wf);
}

TEST_F(WorkFileTest, OutOfMemory) {
    WorkFile* wf = wrk_open(1, 1);
    // Fills the record table to its starting 256 entries, so the next insert has to allocate.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(insert(wf, 999, ""), 1);
    // From here on allocations fail, until the call with -1 below.
    editor_fail_allocations_after(0);
    EXPECT_EQ(insert(wf, 0, ""), 0);
    EXPECT_EQ(wf->lastError, ST_NO_MEMORY);
    EXPECT_EQ(wf->recordCount, 256);
    StrBuf t = text("");
    // These still succeed: the table has room for 256 entries from the start, and empty texts need
    // no storage.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(wrk_add_gap(wf, &t), i);
    EXPECT_EQ(wrk_add_gap(wf, &t), -1);
    EXPECT_EQ(wf->lastError, ST_NO_MEMORY);
    // Unlike the record table, which stays usable, the gap table is dropped when it cannot grow.
    // gapCount keeps 256 all the same, so the count alone does not prove that there is a table.
    EXPECT_EQ(wf->gapCapacity, 0);  // the table is given up
    EXPECT_EQ(wf->gapCount, 256);
    // The switch is global, so it has to be turned off or later tests would run out of memory too.
    editor_fail_allocations_after(-1);
    strbuf_free(&t);
    wrk_close(wf);
}

}  // namespace

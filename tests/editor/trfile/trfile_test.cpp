// Tests of writing and reading translation files: the exact bytes, the
// format numbers a program accepts, the older forms, and saves that stop.
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "editor/variant/program_variant.h"
#include "platform/status.h"
#include "trfile_fixture.h"

namespace {

using TranslationFileTest = TrfFolder;

// An owning copy of one record. The defaulted operator== compares field by field, so a test can
// check a whole document with one EXPECT_EQ on a vector of these.
struct Sentence {
    int16_t gap;
    std::string source, translation;
    uint16_t type, flags;
    std::string info, block;
    bool operator==(const Sentence&) const = default;
};

// Copies by iterator range and not as a C string, so zero bytes inside a block are kept and an
// empty block gives an empty string.
std::string text(TrfBytes v) {
    return std::string(v.begin(), v.end());
}

// Reads every record and only then copies what the views show: each record's
// views stay valid while the later ones are read.
std::vector<Sentence> read_all(TranslationFile* t) {
    // The texts and blocks in here are views, not copies. Only the gap number and the information
    // record are held by value.
    struct Views {
        int16_t gap;
        std::string_view source, translation;
        SentenceInfoRecord info;
        TrfBytes ti, pb;
    } v{};
    std::vector<Views> views;
    // Any result other than 1 ends the loop, so a failed read looks the same as the end of the
    // document. Callers therefore check lastError for 0 after comparing the records.
    while (trf_read_sentence(t, &v.gap, v.source, v.translation, &v.info, v.ti, v.pb) == 1)
        views.push_back(v);
    // Copying starts only after the last read. A reader that reused one buffer would by now show
    // the bytes of later records in the earlier entries, and the comparison would fail.
    std::vector<Sentence> all;
    for (const Views& r : views)
        all.push_back(Sentence{r.gap, std::string(r.source), std::string(r.translation),
                               r.info.type, r.info.flags, text(r.ti), text(r.pb)});
    return all;
}

TEST_F(TranslationFileTest, TwoSentencesGoldenBytesAndReadBack) {
    ASSERT_EQ(WriteTwoSentences("doc.jtw"), 1);
    EXPECT_EQ(Bytes("doc.jtw"), TwoSentenceBytes());

    TranslationFile* t = trf_alloc();
    ASSERT_EQ(trf_open(t, Path("doc.jtw")), 1);
    // Started at 1, which is neither expected value, so the checks below show that both were
    // really filled in.
    uint16_t first = 1, tail = 1;
    EXPECT_EQ(trf_get_header_fields(t, &first, &tail), 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(tail, 0xFFFF);
    TrfBytes block;
    // A block read returns the number of bytes it delivers: 4 for "MODE", 5 for "DICT1". The same
    // view is reused for each block, so its contents are checked before the next read.
    EXPECT_EQ(trf_read_settings_block(t, block), 4);
    EXPECT_EQ(text(block), "MODE");
    EXPECT_EQ(trf_read_dict_block(t, block), 5);
    EXPECT_EQ(text(block), "DICT1");
    // One gap takes 8 bytes in the table. Its text is kept apart, in the 3-byte block read below.
    EXPECT_EQ(trf_gap_table_block_size(t), 8u);
    EXPECT_EQ(trf_read_gap_table_block(t, block), 8);
    EXPECT_EQ(trf_gap_text_block_size(t), 3u);
    EXPECT_EQ(trf_read_gap_text_block(t, block), 3);
    EXPECT_EQ(text(block), "gap");
    const std::vector<Sentence> want = {
        {-1, "ab", "c", 0, 2, "", ""},
        {0, "日本", "Japan", 1, 0x11, "TI!", std::string("\x06\0\0\0\0\0", 6)}};
    // The blocks above were read first, yet the records still start with the first one: reading
    // blocks does not shift the place of the sentences.
    EXPECT_EQ(read_all(t), want);
    EXPECT_EQ(t->lastError, 0);
    EXPECT_EQ(trf_close(t), 1);
    trf_free(t);
}

TEST_F(TranslationFileTest, EmptyDocumentGoldenBytes) {
    TranslationFile* t = trf_alloc();
    ASSERT_EQ(trf_create(t, Path("empty.jtw")), 1);
    ASSERT_EQ(trf_write_gap_table_block(t, nullptr, 0), 1);
    ASSERT_EQ(trf_write_gap_text_block(t, nullptr, 0), 1);
    // The header fields are set after the gap blocks and before trf_finish. The two 0xFFFF values
    // appear as the four 0xFF bytes at 26 to 29.
    trf_set_header_fields(t, 0, 0xFFFF, 0xFFFF);
    ASSERT_EQ(trf_finish(t), 1);
    trf_free(t);
    // With no records and empty blocks the file is the 192-byte header alone. Starting from zeros
    // means a byte not named below must be zero in the file too.
    std::vector<unsigned char> want(192, 0);
    // Byte 4 is the major format number and byte 5 the minor one, which depends on the program
    // variant in force when the file is written.
    want[4] = 3;
    want[5] = 2;
    const char maker[] = "ZENK Inc. Tokyo";
    // 16 bytes: the 15 characters and the terminating zero, filling offsets 8 to 23.
    std::copy(maker, maker + 16, want.begin() + 8);
    // The size of the sentence information in each record, 4 bytes: a 16-bit type and 16-bit
    // flags.
    want[24] = 4;
    for (int i : {26, 27, 28, 29})
        want[i] = 0xFF;
    // No records: count 0 and first-record offset 0. The gap blocks are
    // present with size 0 at the end of the header; the settings absent.
    for (int entry : {112, 128}) {
        // Each entry has the offset at +4 and the presence mark at +8. For the gap table at 112,
        // byte 116 is 192 and byte 120 is 1; for the gap text at 128 these are bytes 132 and 136.
        want[entry + 4] = 192;
        want[entry + 8] = 1;
    }
    EXPECT_EQ(Bytes("empty.jtw"), want);
}

TEST_F(TranslationFileTest, EachProgramReadsOnlyItsOwnMinorNumber) {
    struct Row {
        const ProgramVariant* writer;
        const ProgramVariant* reader;
        int opened;
    };
    // Both directions are covered: each program opens its own file and refuses the other's.
    const Row rows[] = {
        {&kJedeskVariant, &kJedeskVariant, 1},
        {&kEjdeskVariant, &kEjdeskVariant, 1},
        {&kJedeskVariant, &kEjdeskVariant, 0},
        {&kEjdeskVariant, &kJedeskVariant, 0},
    };
    for (const Row& r : rows) {
        // The variant is a global setting, so it is switched twice in each pass: the writer's
        // before the file is made, the reader's before it is opened.
        set_program_variant(*r.writer);
        ASSERT_EQ(WriteTwoSentences("doc.etw"), 1);
        EXPECT_EQ(Bytes("doc.etw")[5], r.writer->translationFileMinor);
        set_program_variant(*r.reader);
        TranslationFile* t = trf_alloc();
        EXPECT_EQ(trf_open(t, Path("doc.etw")), r.opened)
            << r.writer->programName << "/" << r.reader->programName;
        // A foreign minor number is reported as a read failure, and the refused open leaves no
        // stream in the TranslationFile.
        EXPECT_EQ(t->lastError, r.opened ? 0 : ST_FILE_READ);
        EXPECT_EQ(t->stream == nullptr, !r.opened);
        trf_free(t);
    }
}

TEST_F(TranslationFileTest, OlderFileOfMajorTwoHasNoPhraseBlocks) {
    // The file is written in the current form and then patched into the older one, since the
    // writer is not asked for major 2 directly.
    TranslationFile* t = trf_alloc();
    ASSERT_EQ(trf_create(t, Path("old.jto")), 1);
    ASSERT_EQ(
        trf_write_sentence(t, 0, "one", "eins", SentenceInfoRecord{0, 1}, nullptr, 0, nullptr, 0),
        1);
    ASSERT_EQ(
        trf_write_sentence(t, 1, "two", "", SentenceInfoRecord{15, 2}, nullptr, 0, nullptr, 0), 1);
    ASSERT_EQ(trf_finish(t), 1);
    trf_free(t);
    std::vector<unsigned char> bytes = Bytes("old.jto");
    // Turns the major number from 3 into 2. The reader has to choose the older form from this
    // byte.
    bytes[4] = 2;
    // Offsets 14 and 15 are the last two bytes of the first record's 16-byte header. They now hold
    // 0x1234, or 4660 little-endian; taken as a block length, that would run far past the end of
    // this small file.
    bytes[192 + 14] = 0x34;  // the phrase-block field means nothing in this form
    bytes[192 + 15] = 0x12;
    Put("OLD.JTO", bytes);
    // With the lower-case file gone, the open below can succeed only by matching "OLD.JTO".
    std::filesystem::remove(folder_ / "old.jto");

    t = trf_alloc();
    ASSERT_EQ(trf_open(t, Path("old.jto")), 1);  // found whatever the letter case
    const std::vector<Sentence> want = {{0, "one", "eins", 0, 1, "", ""},
                                        {1, "two", "", 15, 2, "", ""}};
    EXPECT_EQ(read_all(t), want);
    EXPECT_EQ(t->lastError, 0);
    trf_free(t);
}

// Sentence information shorter than the 4 bytes the editors write: the type
// comes from the bytes there are and the flags are zero.
TEST_F(TranslationFileTest, ShortSentenceInformationLeavesTheRestZero) {
    // One TranslationFile serves for writing and then for reading: after trf_finish it can be
    // opened again without being freed.
    TranslationFile* t = trf_alloc();
    ASSERT_EQ(trf_create(t, Path("short.jtw")), 1);
    ASSERT_EQ(trf_write_sentence(t, 3, "ab", "c", SentenceInfoRecord{7, 2}, nullptr, 0, nullptr, 0),
              1);
    ASSERT_EQ(trf_finish(t), 1);
    std::vector<unsigned char> bytes = Bytes("short.jtw");
    // 192 bytes of header and one 26-byte record: a 16-byte record header, 4 bytes of information
    // and 6 for the texts. The fixed offsets patched below depend on this layout.
    ASSERT_EQ(bytes.size(), 192u + 26u);
    // Three size fields have to shrink along with the bytes removed: the information size, the
    // total of the records and the size of this record. If one kept its old value, the header
    // would no longer agree with the file.
    bytes[24] = 2;    // sentence information of 2 bytes
    bytes[64] -= 2;   // all records together
    bytes[192] -= 2;  // the record's size
    // The information starts at 192 + 16 = 208. Its type at 208 and 209 stays, and the flags at
    // 210 and 211 are cut out, so the texts move up by two bytes.
    bytes.erase(bytes.begin() + 192 + 16 + 2, bytes.begin() + 192 + 16 + 4);  // its flags
    Put("short.jtw", bytes);

    ASSERT_EQ(trf_open(t, Path("short.jtw")), 1);
    // The type 7 survives. The flags were written as 2 but come back as 0 because their bytes are
    // gone.
    const std::vector<Sentence> want = {{3, "ab", "c", 7, 0, "", ""}};
    EXPECT_EQ(read_all(t), want);
    EXPECT_EQ(t->lastError, 0);
    trf_free(t);
}

TEST_F(TranslationFileTest, OldTextForm) {
    // Each sentence is a line of two numbers, then source and translation. The third one ends its
    // texts with a bare \n, and its \x95\x5C is Shift_JIS for 表, while 日本語 is UTF-8, so one file
    // may mix both line ends and both encodings. The second byte of 表 is a backslash code and must
    // not be taken as a character of its own.
    const std::string crlf =
        "VerbantJE 1.0\r\n"
        "1 64\r\nsource one\r\ntranslation one\r\n"
        "0 0\r\n日本語\r\n\r\n"
        "3 0\r\nskipped line\r\n"
        "2 65\nsource \x95\x5C\ntranslation\n"
        "1\r\n";  // a header whose sentence never comes
    // The stream is a temporary destroyed at the end of this statement, so the text is flushed and
    // the file closed before it is opened for reading.
    std::ofstream(folder_ / "doc.jtv", std::ios::binary) << crlf;
    TranslationFile* t = trf_alloc();
    ASSERT_EQ(trf_open_old(t, Path("doc.jtv")), 1);
    struct Row {
        std::string source, translation;
        uint16_t type, flags;
    };
    // What the number lines become: "1 64" and "2 65" both give type 0 with just SI_LOCK, and "0
    // 0" gives SI_TYPE_KEPT with SI_CHANGED. The entry headed "3 0" gives no row; reading goes on
    // with the next header.
    const Row rows[] = {
        {"source one", "translation one", 0, SI_LOCK},
        {"日本語", "", SI_TYPE_KEPT, SI_CHANGED},
        {"source 表", "translation", 0, SI_LOCK},
    };
    std::string source, translation;
    SentenceInfoRecord info;
    for (const Row& r : rows) {
        ASSERT_EQ(trf_read_old_sentence(t, source, translation, &info), 1);
        EXPECT_EQ(source, r.source);
        EXPECT_EQ(translation, r.translation);
        EXPECT_EQ(info.type, r.type);
        EXPECT_EQ(info.flags, r.flags);
    }
    // The last header has no texts after it, so it counts as the end and not as a half-filled
    // sentence. Asking again gives the same answer.
    EXPECT_EQ(trf_read_old_sentence(t, source, translation, &info), 0);
    EXPECT_EQ(trf_read_old_sentence(t, source, translation, &info), 0);
    TrfBytes ignored;
    EXPECT_EQ(trf_read_settings_block(t, ignored), -1);  // not the block form
    trf_free(t);

    // A line longer than 1024 bytes is cut at a character boundary.
    std::ofstream(folder_ / "long.jtv", std::ios::binary)
        << "VerbantJE\r\n1 0\r\n"
        << std::string(1023, 'a') << "日本\r\nt\r\n";
    t = trf_alloc();
    ASSERT_EQ(trf_open_old(t, Path("long.jtv")), 1);
    ASSERT_EQ(trf_read_old_sentence(t, source, translation, &info), 1);
    // The first 日 takes bytes 1024 to 1026, so a cut at exactly 1024 would split it. The line ends
    // at 1023 instead.
    EXPECT_EQ(source, std::string(1023, 'a'));
    // The rest of the long line is dropped. Were it read as a line of its own, 本 or part of 日
    // would turn up here as the translation.
    EXPECT_EQ(translation, "t");
    trf_free(t);

    // The first line decides whether the file is accepted. The word alone is enough, as in the
    // long file above, but another word is refused as a read failure.
    std::ofstream(folder_ / "bad.jtv", std::ios::binary) << "VerbantEJ\r\n1 0\r\na\r\nb\r\n";
    t = trf_alloc();
    EXPECT_EQ(trf_open_old(t, Path("bad.jtv")), 0);
    EXPECT_EQ(t->lastError, ST_FILE_READ);
    // The same object is used again after the refused open, and lastError changes to the new
    // reason: a file that is not there is an open failure.
    EXPECT_EQ(trf_open_old(t, Path("missing.jtv")), 0);
    EXPECT_EQ(t->lastError, ST_FILE_OPEN);
    trf_free(t);
}

TEST_F(TranslationFileTest, ASaveThatStopsLeavesThePreviousFile) {
    ASSERT_EQ(WriteTwoSentences("doc.jtw"), 1);
    // The bytes of the finished file, to be compared after each abandoned save to the same name.
    const auto before = Bytes("doc.jtw");

    TranslationFile* t = trf_alloc();
    ASSERT_EQ(trf_create(t, Path("doc.jtw")), 1);
    ASSERT_EQ(
        trf_write_sentence(t, 0, "half", "done", SentenceInfoRecord{0, 0}, nullptr, 0, nullptr, 0),
        1);
    // Closing an unfinished save succeeds, but the new content is not put in place; only
    // trf_finish does that.
    EXPECT_EQ(trf_close(t), 1);  // stopped before it was finished
    EXPECT_EQ(Bytes("doc.jtw"), before);
    // After the close there is nothing to write to, so both another sentence and trf_finish return
    // 0.
    EXPECT_EQ(
        trf_write_sentence(t, 0, "late", "", SentenceInfoRecord{0, 0}, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(trf_finish(t), 0);
    trf_free(t);

    t = trf_alloc();
    ASSERT_EQ(trf_create(t, Path("doc.jtw")), 1);
    trf_free(t);  // freed unfinished
    EXPECT_EQ(Bytes("doc.jtw"), before);
    // Counts the folder's entries: only doc.jtw may be there. The check has to come before
    // busy.jtw is made below.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}),
              1);  // no temporary file left

    // The file cannot be put in place: the target is a folder.
    std::filesystem::create_directories(folder_ / "busy.jtw" / "inside");
    t = trf_alloc();
    // Creating succeeds although the target is a folder, because the content goes to a temporary
    // file first. The conflict shows only when trf_finish tries to put that file in place.
    ASSERT_EQ(trf_create(t, Path("busy.jtw")), 1);
    EXPECT_EQ(trf_finish(t), 0);
    EXPECT_EQ(t->lastError, ST_FILE_OPEN);
    // A missing parent folder is noticed at once, as the temporary file cannot be made either.
    EXPECT_EQ(trf_create(t, Path("no/such/folder.jtw")), 0);
    EXPECT_EQ(t->lastError, ST_FILE_OPEN);
    trf_free(t);
}

// The writer gathers small pieces and writes large ones as they come: a
// document far larger than its buffer, with pieces larger than the buffer
// among small ones, reads back in order.
TEST_F(TranslationFileTest, LargeDocumentReadsBackInOrder) {
    std::vector<Sentence> want;
    for (int i = 0; i < 600; ++i) {
        // Records 7, 207 and 407 get 300007, 300207 and 300407 bytes of information; the others
        // get 0 to 49. The different lengths make a misplaced piece visible in the comparison.
        const size_t info = i % 200 == 7 ? 300000 + size_t(i) : size_t(i % 50);
        // Lengths of zero occur on purpose: for i = 0 the source, the information and the block
        // are empty together.
        want.push_back({int16_t(i), std::string(size_t(i % 90), char('a' + i % 26)),
                        "t" + std::to_string(i), uint16_t(i % 3), uint16_t(i),
                        std::string(info, char('0' + i % 10)), std::string(size_t(i % 7), 'p')});
    }
    TranslationFile* t = trf_alloc();
    ASSERT_EQ(trf_create(t, Path("big.jtw")), 1);
    for (const Sentence& s : want)
        ASSERT_EQ(
            trf_write_sentence(t, s.gap, s.source.c_str(), s.translation.c_str(),
                               SentenceInfoRecord{s.type, s.flags}, s.info.data(),
                               int32_t(s.info.size()), s.block.data(), int32_t(s.block.size())),
            1);
    ASSERT_EQ(trf_finish(t), 1);
    // Opened through the same object right after trf_finish, with no trf_free between.
    ASSERT_EQ(trf_open(t, Path("big.jtw")), 1);
    EXPECT_EQ(read_all(t), want);
    EXPECT_EQ(t->lastError, 0);
    trf_free(t);
}

// A write the disk refuses (here the file-size limit) ends the save at once
// or at trf_finish: -2004, the previous file as it was, no temporary file.
TEST_F(TranslationFileTest, AFailedWriteEndsTheSave) {
    ASSERT_EQ(WriteTwoSentences("doc.jtw"), 1);
    const auto before = Bytes("doc.jtw");
    // The two ways a refused write comes to light. A large piece goes to the file at once, so its
    // own call fails. Small pieces wait in the buffer, and here the failure is reported only by
    // trf_finish.
    struct Case {
        const char* what;
        size_t info;    // bytes of translation information per sentence
        int sentences;  // how many are written
        bool failsAtWrite;
    } cases[] = {{"a large piece", 400000, 1, true}, {"many small pieces", 100, 2000, false}};
    // Going over the file-size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write return an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TranslationFile* t = trf_alloc();
        ASSERT_EQ(trf_create(t, Path("doc.jtw")), 1);
        // Only the soft limit is lowered, so the process may raise it again without privileges. It
        // is set after the ASSERT above, which means a failed trf_create cannot leave the test
        // with the small limit still in force.
        rlimit small = old;
        small.rlim_cur = 100000;
        setrlimit(RLIMIT_FSIZE, &small);
        const std::string info(c.info, 'i');
        // Each call returns 1 or 0, so the sum is the number of accepted sentences. The second
        // case passes 2000 × 100 = 200000 bytes of information, twice the limit, and still counts
        // 2000.
        int written = 0;
        for (int i = 0; i < c.sentences; ++i)
            written += trf_write_sentence(t, 0, "s", "t", SentenceInfoRecord{0, 0}, info.data(),
                                          int32_t(info.size()), nullptr, 0);
        EXPECT_EQ(written, c.failsAtWrite ? 0 : c.sentences);
        EXPECT_EQ(trf_finish(t), 0);
        // The old limit comes back before the checks, so that they and the next case, which writes
        // again, are not bound by it.
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_EQ(t->lastError, ST_FILE_WRITE);
        trf_free(t);
        EXPECT_EQ(Bytes("doc.jtw"), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST_F(TranslationFileTest, TextsTooLongForTheirFieldsAreRefused) {
    TranslationFile* t = trf_alloc();
    ASSERT_EQ(trf_create(t, Path("long.jtw")), 1);
    // 70000 is more than 65535, the largest length a 16-bit field can hold. The text must be
    // refused, not cut or stored with a wrapped length.
    const std::string huge(70000, 'x');
    EXPECT_EQ(
        trf_write_sentence(t, 0, huge.c_str(), "", SentenceInfoRecord{}, nullptr, 0, nullptr, 0),
        0);
    EXPECT_EQ(t->lastError, ST_BAD_ARG);
    // 192 is where the first record would start, just after the header.
    EXPECT_EQ(t->writeOffset, 192u);  // nothing of it was written
    EXPECT_EQ(t->header.recordCount, 0);
    trf_free(t);
}

}  // namespace

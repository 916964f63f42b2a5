#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dict/records/cache.h"
#include "dict/records/dbsfile.h"
#include "dict/records/engine_tables.h"
#include "dict/records/flags.h"
#include "dict/records/recstore.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

const ::testing::Environment* const g_tables =
    ::testing::AddGlobalTestEnvironment(new EngineTables);

using Bytes = std::vector<uint8_t>;

Bytes build(const std::string& headword, std::vector<const char*> lines, int kindByte = 'N') {
    Bytes out(REC_MAX_SIZE);
    int size = dic_build_record(headword.c_str(), kindByte, lines.data(), int(lines.size()),
                                out.data(), int(out.size()));
    EXPECT_GT(size, 0) << headword;
    out.resize(size > 0 ? size_t(size) : 0);
    return out;
}

void set16(Bytes& r, size_t at, int v) {
    r[at] = uint8_t(v);
    r[at + 1] = uint8_t(v >> 8);
}

TEST(BuildRecord, ExactBytesOfOneSense) {
    Bytes r = build("book", {" nous::::{本}"});
    const Bytes expected = {// header: data size 44, senses at 12, cases, list and pool at 36,
                            // 1 sense, 0 cases, 0 list entries, 1 group
                            44, 0, 12, 0, 36, 0, 36, 0, 36, 0, 1, 0, 0, 1, 0, 0,
                            // group: kind byte, bytes 1-9 zero, 1 sense from 0
                            'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
                            // sense: "nous", group 0, twin 0, blank weight, no restriction or
                            // flags, field 0, type 0, stem at 5, no features, no cases
                            'n', 'o', 'u', 's', 0, 0, 0, ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0,
                            0, 0, 0,
                            // pool: the headword, then the stem
                            'b', 'o', 'o', 'k', 0, 0x96, 0x7B, 0};
    EXPECT_EQ(r, expected);
}

TEST(BuildRecord, SectionsFollowEachOtherAndRejectedLinesAreSkipped) {
    Bytes r =
        build("take", {"+it1::::K{取る}", "no colon at all", "+it1:::\"x\":R{取る} [ON]{を}"});
    RecordHeader h = rec_header(r.data());
    EXPECT_EQ(h.senseCount, 2);
    EXPECT_EQ(r[REC_HEADER_SIZE + 10], 2);  // the group owns both
    EXPECT_EQ(h.caseCount, 1);
    EXPECT_EQ(h.listCount, 1);
    EXPECT_EQ(h.caseOffset, 12 + 2 * 24);
    EXPECT_EQ(h.listOffset, h.caseOffset + 8);
    EXPECT_EQ(h.poolOffset, h.listOffset + 2);
    EXPECT_EQ(r.size() % 4, 0u);
    EXPECT_EQ(rec_validate(r.data()), 0);
}

TEST(BuildRecord, RefusesARecordWithoutASense) {
    Bytes out(REC_MAX_SIZE);
    const char* refused[] = {"no colon at all", "neither"};
    EXPECT_EQ(dic_build_record("book", 'N', refused, 2, out.data(), REC_MAX_SIZE), ST_BAD_ARG);
    EXPECT_EQ(dic_build_record("book", 'N', refused, 0, out.data(), REC_MAX_SIZE), ST_BAD_ARG);
}

TEST(BuildRecord, RefusesWhatDoesNotFit) {
    Bytes out(REC_MAX_SIZE);
    const char* line = " nous::::{本}";
    // Room for the header, a group and one sense, but not the pool.
    EXPECT_EQ(dic_build_record("book", 'N', &line, 1, out.data(), 16 + 12 + 24), ST_CAPACITY);
    EXPECT_EQ(dic_build_record("book", 'N', &line, 1, out.data(), 16 + 11), ST_CAPACITY);
    // Data of 16384 bytes is the most a record holds.
    std::string big(REC_MAX_DATA - 12 - 24 - 4, 'a');
    EXPECT_EQ(dic_build_record(big.c_str(), 'N', &line, 1, out.data(), REC_MAX_SIZE), REC_MAX_SIZE);
    big += 'a';
    EXPECT_EQ(dic_build_record(big.c_str(), 'N', &line, 1, out.data(), 2 * REC_MAX_SIZE),
              ST_CAPACITY);
}

// A valid record with a case slot and a quoted feature, mutated field by field.
TEST(ValidateRecord, TableOfDamages) {
    const Bytes good = build("take", {"+it1:::\"x\":R{取る} [ON]{を}"});
    ASSERT_EQ(rec_validate(good.data()), 0);
    RecordHeader h = rec_header(good.data());
    const size_t data = REC_HEADER_SIZE;
    struct Case {
        const char* what;
        size_t at;  // byte to set
        int value;
        bool wide;
    } cases[] = {
        {"data size 0", 0, 0, true},
        {"data size 16385", 0, REC_MAX_DATA + 1, true},
        {"data size negative", 0, 0x8000, true},
        {"no group", 13, 0, false},
        {"no sense", 10, 0, false},
        {"senses inside the groups", 2, 8, true},
        {"cases inside the senses", 4, h.caseOffset - 8, true},
        {"list before the cases end", 6, h.listOffset - 2, true},
        {"pool before the list ends", 8, h.poolOffset - 1, true},
        {"pool beyond the data", 8, h.dataSize, true},
        {"group runs past the senses", data + 10, 2, false},
        {"stem beyond the pool", data + 12 + 18, 0x7000, true},
        {"features beyond the list", data + 12 + 20, 2, false},
        {"cases beyond the array", data + 12 + 22, 2, false},
        {"okurigana beyond the pool", data + size_t(h.caseOffset) + 6, 0x7000, true},
        {"case words beyond the list", data + size_t(h.caseOffset) + 3, 3, false},
        {"quoted string beyond the pool", data + size_t(h.listOffset), -0x7000, true},
        {"data without a final NUL", data + size_t(h.dataSize) - 1, 'x', false},
    };
    for (const Case& c : cases) {
        Bytes r = good;
        if (c.wide)
            set16(r, c.at, c.value);
        else
            r[c.at] = uint8_t(c.value);
        EXPECT_EQ(rec_validate(r.data()), -1) << c.what;
    }
}

// Readers take a section's size from the offsets around it (the senses up to
// the case slots, the list up to the pool): an empty section's offset counts,
// and no section leaves a gap of bytes that no check covers.
TEST(ValidateRecord, EmptySectionsAndGaps) {
    const Bytes book = build("book", {" nous::::{本}"});  // no case slots, no list entries
    const Bytes two = build("take", {"+it1::::R{取る}", "+it1::::R{持つ}"});
    ASSERT_EQ(rec_validate(book.data()), 0);
    ASSERT_EQ(rec_validate(two.data()), 0);
    struct Edit {
        size_t at;
        int value;
        bool wide;
    };
    struct Case {
        const char* what;
        const Bytes& record;
        std::vector<Edit> edits;
    } cases[] = {
        {"empty list before the data", book, {{6, -1537, true}}},
        {"empty case slots beyond the data", book, {{4, 995, true}}},
        {"empty case slots behind the list", book, {{4, 40, true}}},
        // One sense counted by the header and its group, two laid out.
        {"a gap behind the senses", two, {{10, 1, false}, {REC_HEADER_SIZE + 10, 1, false}}},
    };
    for (const Case& c : cases) {
        Bytes r = c.record;
        for (const Edit& e : c.edits)
            if (e.wide)
                set16(r, e.at, e.value);
            else
                r[e.at] = uint8_t(e.value);
        EXPECT_EQ(rec_validate(r.data()), -1) << c.what;
    }
}

// The record store over record files written in a temporary folder.
class RecordStore : public ::testing::Test {
protected:
    void SetUp() override {
        stem_ = dir_.file("sys");
        dbs_init(&image_, "00-02-29", "19:23:50");
    }
    void TearDown() override {
        dic_free_caches();
        rec_close();
        rec_set_dictionary_reader(nullptr);
    }
    uint32_t add(const Bytes& record) { return dbs_add(&image_, record.data()); }
    void open(uint8_t* pool = nullptr, uint32_t capacity = 0) {
        ASSERT_EQ(dbs_write(image_, stem_.c_str()), 0);
        ASSERT_EQ(rec_open(stem_.c_str(), nullptr, pool, capacity), 0);
    }
    // Reopens the store's files on a copy whose records are zeroed, so that
    // only cached copies stay readable.
    void wipe_file() {
        DbsImage wiped = image_;
        std::fill(wiped.bytes.begin() + DBS_HEADER_SIZE, wiped.bytes.end(), 0);
        std::string stem = dir_.file("wiped");
        ASSERT_EQ(dbs_write(wiped, stem.c_str()), 0);
        ASSERT_EQ(rec_open_files(stem.c_str(), nullptr), 0);
    }
    static Bytes get(int kind, uint32_t id, int* status = nullptr) {
        uint8_t* r = nullptr;
        int st = dic_get_record(kind, id, &r);
        if (status)
            *status = st;
        if (st != 0)
            return {};
        return Bytes(r, r + rec_rounded_size(rec_header(r).dataSize));
    }
    TempDir dir_;
    std::string stem_;
    DbsImage image_;
};

TEST_F(RecordStore, ReadsRecordsOfTheMainFileAndTheHeader) {
    Bytes a = build("apple", {" nous::::{りんご}"});
    Bytes b = build("take", {"+it1::::R{取る} [ON]{を}", "+ii1::::R{取る}"}, 'V');
    uint32_t ida = add(a), idb = add(b);
    EXPECT_EQ(ida, uint32_t(DBS_HEADER_SIZE));
    open();
    EXPECT_EQ(std::memcmp(rec_data_header(), "00-02-2919:23:50", 16), 0);
    EXPECT_EQ(get(DIC_KIND_MAIN, ida), a);
    EXPECT_EQ(get(DIC_KIND_MAIN, idb), b);
    RecordView v;
    uint8_t* r = nullptr;
    ASSERT_EQ(dic_get_record(DIC_KIND_MAIN, idb, &r), 0);
    rec_view(r, &v);
    EXPECT_STREQ(v.pool, "take");
    EXPECT_EQ(v.data, r + 16);
    int st = 0;
    struct Miss {
        int kind;
        uint32_t id;
    } misses[] = {{DIC_KIND_MAIN, ida + 1},
                  {DIC_KIND_MAIN, 999999},
                  {DIC_KIND_SECOND, ida},
                  {DIC_KIND_LEARNING, 1},
                  {DIC_KIND_USER + 3, 1},
                  {-1, ida},
                  {99, ida}};
    for (const Miss& m : misses) {
        get(m.kind, m.id, &st);
        EXPECT_EQ(st, ST_MISSING_RECORD) << m.kind << " " << m.id;
    }
}

TEST_F(RecordStore, RecordSizesAtTheLimit) {
    const char* line = " nous::::{本}";
    Bytes big(REC_MAX_SIZE);
    std::string hw(REC_MAX_DATA - 12 - 24 - 4, 'a');
    ASSERT_EQ(dic_build_record(hw.c_str(), 'N', &line, 1, big.data(), REC_MAX_SIZE), REC_MAX_SIZE);
    uint32_t id16384 = add(big);
    Bytes small = build("small", {line});
    uint32_t idSmall = add(small);
    open();
    EXPECT_EQ(get(DIC_KIND_MAIN, id16384), big);
    // The same records with their data size raised past 16384 or set to 0.
    for (int size : {REC_MAX_DATA + 1, 0}) {
        rec_close();
        Bytes image = image_.bytes;
        image[idSmall] = uint8_t(size);
        image[idSmall + 1] = uint8_t(size >> 8);
        std::ofstream(stem_ + ".Dbs", std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        ASSERT_EQ(rec_open(stem_.c_str(), nullptr, nullptr, 0), 0);
        int st = 0;
        get(DIC_KIND_MAIN, idSmall, &st);
        EXPECT_EQ(st, ST_MISSING_RECORD) << size;
    }
}

TEST_F(RecordStore, SecondFileAndMissingFiles) {
    Bytes a = build("apple", {" nous::::{りんご}"});
    uint32_t id = add(a);
    ASSERT_EQ(dbs_write(image_, stem_.c_str()), 0);
    DbsImage second;
    dbs_init(&second, "01-01-01", "00:00:00");
    Bytes b = build("banana", {" nous::::{バナナ}"});
    uint32_t id2 = dbs_add(&second, b.data());
    ASSERT_EQ(dbs_write(second, dir_.file("second").c_str()), 0);
    // The second is named as the programs name it: backslashes, any case.
    std::string secondStem = dir_.file("SECOND");
    std::replace(secondStem.begin(), secondStem.end(), '/', '\\');
    ASSERT_EQ(rec_open(stem_.c_str(), secondStem.c_str(), nullptr, 0), 0);
    EXPECT_EQ(get(DIC_KIND_SECOND, id2), b);
    EXPECT_EQ(get(DIC_KIND_MAIN, id), a);
    rec_close();
    EXPECT_EQ(rec_open(dir_.file("none").c_str(), nullptr, nullptr, 0), ST_FILE_OPEN);
    for (const char* header : {"00-02-29", ""}) {  // shorter than the header, empty
        std::ofstream(dir_.file("short.Dbs")) << header;
        EXPECT_EQ(rec_open(dir_.file("short").c_str(), nullptr, nullptr, 0), ST_FILE_OPEN);
    }
    int st = 0;
    get(DIC_KIND_MAIN, id, &st);
    EXPECT_EQ(st, ST_NOT_INITIALISED);
}

// A file cut short: the records before the cut are read, the one it cuts
// into is not found, nothing is read past the end.
TEST_F(RecordStore, FileCutShort) {
    Bytes a = build("apple", {" nous::::{りんご}"});
    Bytes b = build("banana", {" nous::::{バナナ}"});
    uint32_t ida = add(a), idb = add(b);
    struct Cut {
        const char* what;
        size_t size;
    } cuts[] = {{"inside the data", image_.bytes.size() - 3},
                {"inside the record header", idb + REC_HEADER_SIZE - 1},
                {"before the record", idb}};
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        rec_close();
        std::ofstream(stem_ + ".Dbs", std::ios::binary)
            .write(reinterpret_cast<const char*>(image_.bytes.data()), std::streamsize(c.size));
        ASSERT_EQ(rec_open(stem_.c_str(), nullptr, nullptr, 0), 0);
        EXPECT_EQ(get(DIC_KIND_MAIN, ida), a);
        int st = 0;
        get(DIC_KIND_MAIN, idb, &st);
        EXPECT_EQ(st, ST_MISSING_RECORD);
    }
}

// The record file cut short while it is open (truncated in place by another
// program): a record in a page it lost is missing, not a bus error, and so
// is every record after that until the file is opened again.
TEST_F(RecordStore, FileCutShortWhileOpen) {
    Bytes a = build("apple", {" nous::::{りんご}"});
    uint32_t ida = add(a);
    while (image_.bytes.size() < 3 * 4096)
        add(a);
    uint32_t last = add(a);
    open();
    ASSERT_EQ(get(DIC_KIND_MAIN, last), a);
    ASSERT_EQ(truncate((stem_ + ".Dbs").c_str(), 4096), 0);
    dic_clear_cache();
    dic_new_sentence();
    int st = 0;
    get(DIC_KIND_MAIN, last, &st);
    EXPECT_EQ(st, ST_MISSING_RECORD);
    get(DIC_KIND_MAIN, ida, &st);
    EXPECT_EQ(st, ST_MISSING_RECORD);
    ASSERT_EQ(rec_open(stem_.c_str(), nullptr, nullptr, 0), 0);
    EXPECT_EQ(get(DIC_KIND_MAIN, ida), a);
}

TEST_F(RecordStore, SentencePoolServesBeyondItsTableAndReportsFull) {
    std::vector<uint32_t> ids;
    for (int i = 0; i < 300; ++i)
        ids.push_back(add(build("w" + std::to_string(i), {" nous::::{本}"})));
    open();
    // 300 distinct records in one sentence: the table holds 256, the rest
    // are copied again when asked for again.
    for (uint32_t id : ids)
        ASSERT_FALSE(get(DIC_KIND_MAIN, id).empty()) << id;
    for (uint32_t id : ids)
        ASSERT_FALSE(get(DIC_KIND_MAIN, id).empty()) << id;
    dic_new_sentence();
    EXPECT_FALSE(get(DIC_KIND_MAIN, ids[0]).empty());

    // A small pool of the caller's own: full after a few records.
    rec_close();
    std::vector<uint8_t> pool(200);
    ASSERT_EQ(rec_open(stem_.c_str(), nullptr, pool.data(), uint32_t(pool.size())), 0);
    int st = 0, served = 0;
    for (uint32_t id : ids) {
        get(DIC_KIND_MAIN, id, &st);
        if (st != 0)
            break;
        ++served;
    }
    EXPECT_EQ(st, ST_CAPACITY);
    EXPECT_EQ(served, 200 / 60);
    const char* line = " nous::::{本}";
    EXPECT_EQ(dic_add_text_record("x", 'N', &line, 1), ST_CAPACITY);
    dic_new_sentence();
    EXPECT_FALSE(get(DIC_KIND_MAIN, ids[0]).empty());
}

TEST_F(RecordStore, TextAndMemoryRecords) {
    open();
    const char* lines[] = {" nous::::{本}", "+it1::::X{予約する}"};
    int offset = dic_add_text_record("book", 'N', lines, 2);
    ASSERT_GE(offset, 0);
    Bytes r = get(DIC_KIND_TEXT, uint32_t(offset));
    EXPECT_EQ(r, build("book", {lines[0], lines[1]}));
    int second = dic_add_text_record("pen", 'N', lines, 1);
    EXPECT_EQ(second, offset + int(r.size()));
    EXPECT_FALSE(get(0x0C, uint32_t(second)).empty());  // any kind with 0x4 and not 0x10
    int st = 0;
    get(DIC_KIND_TEXT, uint32_t(second + 48), &st);  // a header running past the pool's end
    EXPECT_EQ(st, ST_MISSING_RECORD);
    get(DIC_KIND_TEXT, 1u << 30, &st);
    EXPECT_EQ(st, ST_MISSING_RECORD);
    dic_new_sentence();
    get(DIC_KIND_TEXT, uint32_t(offset), &st);  // forgotten with its sentence
    EXPECT_EQ(st, ST_MISSING_RECORD);

    Bytes chosen = build("book", {lines[1]});
    uint32_t handle = dic_memory_record_id(chosen.data());
    ASSERT_NE(handle, 0u);
    uint8_t* at = nullptr;
    ASSERT_EQ(dic_get_record(DIC_KIND_CHOSEN, handle, &at), 0);
    EXPECT_EQ(at, chosen.data());
    dic_memory_record_release(handle);
    EXPECT_EQ(dic_get_record(DIC_KIND_MEMORY, handle, &at), ST_MISSING_RECORD);
}

TEST_F(RecordStore, WritableDictionariesReadThroughTheReader) {
    open();
    static Bytes user;
    user = build("mine", {" nous::::{私の}"});
    rec_set_dictionary_reader([](int kind, uint32_t id, uint8_t* buffer) {
        if (kind != DIC_KIND_USER + 2 || id != 7)
            return ST_MISSING_RECORD;
        std::memcpy(buffer, user.data(), user.size());
        return 0;
    });
    EXPECT_EQ(get(DIC_KIND_USER + 2, 7), user);
    int st = 0;
    get(DIC_KIND_USER + 2, 8, &st);
    EXPECT_EQ(st, ST_MISSING_RECORD);
}

// The record cache keeps records across sentences: a record still cached is
// served after its file is wiped, an evicted one is not.
TEST_F(RecordStore, CacheKeepsRecordsAcrossSentences) {
    uint32_t id = add(build("apple", {" nous::::{りんご}"}));
    uint32_t other = add(build("pear", {" nous::::{なし}"}));
    open();
    dic_init_caches();
    ASSERT_FALSE(get(DIC_KIND_MAIN, id).empty());
    wipe_file();
    dic_new_sentence();
    EXPECT_FALSE(get(DIC_KIND_MAIN, id).empty());
    int st = 0;
    get(DIC_KIND_MAIN, other, &st);
    EXPECT_EQ(st, ST_MISSING_RECORD);
    dic_clear_cache();
    dic_new_sentence();
    get(DIC_KIND_MAIN, id, &st);
    EXPECT_EQ(st, ST_MISSING_RECORD);
}

// 256 records fill the cache. R1..R254 are used twice, so R0 goes first and
// R256 takes its node; then R257 must evict R255 or R256, equally used, of
// which R255 is older: it goes only when it came from an earlier sentence.
TEST_F(RecordStore, EvictionPrefersRecordsOfEarlierSentences) {
    struct Case {
        bool newSentence;
        bool r255Kept;
    } cases[] = {{true, false}, {false, true}};
    std::vector<uint32_t> ids;
    for (int i = 0; i < 258; ++i)
        ids.push_back(add(build("r" + std::to_string(i), {" nous::::{本}"})));
    ASSERT_EQ(dbs_write(image_, stem_.c_str()), 0);
    for (const Case& c : cases) {
        ASSERT_EQ(dbs_write(image_, stem_.c_str()), 0);
        ASSERT_EQ(rec_open(stem_.c_str(), nullptr, nullptr, 0), 0);
        dic_init_caches();
        dic_clear_cache();
        Bytes buffer(REC_MAX_SIZE);
        for (int i = 0; i < 256; ++i)
            ASSERT_GT(rec_fetch(DIC_KIND_MAIN, ids[i], buffer.data()), 0);
        for (int i = 1; i < 255; ++i)
            rec_fetch(DIC_KIND_MAIN, ids[i], buffer.data());
        ASSERT_GT(rec_fetch(DIC_KIND_MAIN, ids[256], buffer.data()), 0);  // evicts R0
        if (c.newSentence)
            dic_new_sentence();
        ASSERT_GT(rec_fetch(DIC_KIND_MAIN, ids[257], buffer.data()), 0);
        wipe_file();
        EXPECT_EQ(rec_fetch(DIC_KIND_MAIN, ids[0], buffer.data()), 0);
        EXPECT_EQ(rec_fetch(DIC_KIND_MAIN, ids[255], buffer.data()) > 0, c.r255Kept);
        EXPECT_EQ(rec_fetch(DIC_KIND_MAIN, ids[256], buffer.data()) > 0, !c.r255Kept);
        EXPECT_GT(rec_fetch(DIC_KIND_MAIN, ids[100], buffer.data()), 0);
        dic_free_caches();
        rec_close();
    }
}

TEST_F(RecordStore, ExtractEquivalentBuildsARecordOfItsOwn) {
    const char* lines[] = {" nous::::{本}", "-pre:::\"q\":{について} [-N]",
                           "+it1:::\"x\":R{取る} [O(\"y\")N]{を} [P]K{に}"};
    int offset;
    open();
    offset = dic_add_text_record("take", 'V', lines, 3);
    ASSERT_GE(offset, 0);
    uint8_t out[REC_MAX_SIZE];
    RecordView v;
    ASSERT_EQ(rec_extract_equivalent(DIC_KIND_TEXT, uint32_t(offset), 2, out, &v), 0);
    ASSERT_EQ(rec_validate(out), 0);
    RecordHeader h = rec_header(out);
    EXPECT_EQ(h.senseCount, 1);
    EXPECT_EQ(h.groupCount, 1);
    EXPECT_EQ(h.caseCount, 2);
    EXPECT_EQ(h.senseOffset, 12);
    EXPECT_EQ(h.caseOffset, 36);
    EXPECT_EQ(h.dataSize % 4, 0);
    EXPECT_EQ(out[16], 'V');
    SenseRecord s;
    ent_get_sense(v.senses, &s);
    EXPECT_STREQ(s.pos, "it1");
    EXPECT_EQ(s.firstCase, 0);
    EXPECT_EQ(s.firstFeature, 0);
    EXPECT_STREQ(v.pool, "take");
    EXPECT_STREQ(v.pool + s.equivalent, "取");
    CaseSlot c0, c1;
    ent_get_case(v.cases, &c0);
    ent_get_case(v.cases + 8, &c1);
    EXPECT_STREQ(v.pool + c0.okurigana, "を");
    EXPECT_STREQ(v.pool + c1.okurigana, "に");
    // The quoted feature and word come along with their strings.
    EXPECT_STREQ(v.pool - rec_get_list(v.list, s.firstFeature), "x");
    EXPECT_STREQ(v.pool - rec_get_list(v.list, c0.firstList), "y");

    // "pre" with a '-' N frame becomes "npr".
    ASSERT_EQ(rec_extract_equivalent(DIC_KIND_TEXT, uint32_t(offset), 1, out, &v), 0);
    ent_get_sense(v.senses, &s);
    EXPECT_STREQ(s.pos, "npr");
    EXPECT_EQ(rec_extract_equivalent(DIC_KIND_TEXT, uint32_t(offset), 3, out, &v),
              ST_BAD_DATA_HEADER);
    EXPECT_EQ(rec_extract_equivalent(DIC_KIND_MAIN, 12345, 0, out, &v), ST_MISSING_RECORD);
}

TEST(CodeTables, ConjugationAndFlagHelpers) {
    char out[64];
    EXPECT_EQ(rec_strip_conj_ending(2, "書く", out), 1);
    EXPECT_STREQ(out, "書");
    EXPECT_EQ(rec_strip_conj_ending(2, "書", out), 0);
    EXPECT_STREQ(out, "書");
    EXPECT_EQ(rec_strip_conj_ending(14, "する", out), 1);  // the whole word is the ending
    EXPECT_STREQ(out, "");
    EXPECT_EQ(rec_strip_conj_ending(0, "本", out), 1);
    EXPECT_STREQ(out, "本");
    EXPECT_EQ(rec_strip_conj_ending(30, "書く", out), 1);
    EXPECT_STREQ(out, "書く");

    const char* text = "せられる";
    EXPECT_EQ(rec_stem_end(2, text), text + 2);
    EXPECT_EQ(rec_stem_end(15, text), text + 4);
    EXPECT_EQ(rec_stem_end(7, text), text);
    EXPECT_EQ(rec_stem_end(15, "a"), std::strchr("a", 0) - 1 + 1);

    EXPECT_EQ(rec_flag_mask(0x10000 | 0x100), 0x200000u | 0x2u);
    EXPECT_EQ(rec_flag_mask(0x10000), 0x200000u);  // the flags themselves are not included
    EXPECT_EQ(rec_merge_flags(0x1000, 0x40000), 0x40000u);
    EXPECT_EQ(rec_merge_flags(0x200, 0x200), 0u);
    EXPECT_EQ(rec_merge_flags(0x10000000, 0x1000), 0u);
    EXPECT_EQ(rec_merge_flags2(0x2, 0x2), 0u);
    EXPECT_EQ(rec_merge_flags2(0x1, 0xFF000002), 0x3u);  // b's top byte is dropped

    EXPECT_EQ(rec_flag_letters(0x80000000 | 0x20000, 2, out), 0);
    EXPECT_STREQ(out, "Nt");
    rec_flag_letters(0x20000, 16, out);
    EXPECT_STREQ(out, "");
    rec_flag_letters(0x40000 | 0x10, 0, out);
    EXPECT_STREQ(out, "PT");
}

}  // namespace

// Damaged translation files: every length, count and offset read from the
// file is checked, and each damage gives a status, never an overrun.
#include "platform/status.h"
#include "trfile_fixture.h"

namespace {

using DamagedTranslationFile = TrfFolder;

// Writes the low byte first, whatever the byte order of the machine running the test. The caller
// must keep at + 4 within the vector.
void put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void put16(std::vector<unsigned char>& b, size_t at, uint16_t v) {
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// Where reading a damaged file stops.
enum Step { kOpen, kBlocks, kRecord1, kRecord2, kRecord3 };

TEST_F(DamagedTranslationFile, EachDamageGivesAStatus) {
    // The first record is 26 bytes long and the second 41, so they end at 212 + 26 = 238 and 238 +
    // 41 = 279, the size of the file.
    constexpr size_t r1 = 212, r2 = 238;  // the two records of the known document
    struct Row {
        const char* what;
        void (*damage)(std::vector<unsigned char>&);
        Step stop;
        int status;
    };
    // Several rows miss the limit only narrowly. A settings block of 4 bytes at 277 would end at
    // 281, and a second record of 42 bytes at 280, both past 279. Values such as 0xFFFFFFF0 test
    // that adding an offset or a header size cannot wrap round to a small number that passes.
    const Row rows[] = {
        {"header cut short", [](auto& b) { b.resize(100); }, kOpen, ST_FILE_READ},
        {"another maker", [](auto& b) { b[8] = 'X'; }, kOpen, ST_FILE_READ},
        {"settings block past the end", [](auto& b) { put32(b, 96 + 4, 277); }, kBlocks,
         ST_FILE_READ},
        {"gap texts of 4 GB", [](auto& b) { put32(b, 128, 0xFFFFFFF0); }, kBlocks, ST_FILE_READ},
        {"first record inside the header", [](auto& b) { put32(b, 68, 0); }, kRecord1,
         ST_FILE_READ},
        {"first record past the end", [](auto& b) { put32(b, 68, 5000); }, kRecord1, ST_FILE_READ},
        {"record shorter than its header", [](auto& b) { put32(b, r1, 4); }, kRecord1,
         ST_FILE_READ},
        {"record past the end", [](auto& b) { put32(b, r2, 42); }, kRecord2, ST_FILE_READ},
        {"source longer than the record", [](auto& b) { put16(b, r1 + 10, 300); }, kRecord1,
         ST_FILE_READ},
        {"texts shorter than the text part", [](auto& b) { put16(b, r2 + 12, 3); }, kRecord2,
         ST_FILE_READ},
        {"source without its NUL", [](auto& b) { b[r1 + 22] = 'x'; }, kRecord1, ST_FILE_READ},
        {"translation information of 4 GB", [](auto& b) { put32(b, r2 + 4, 0xFFFFFFF0); }, kRecord2,
         ST_FILE_READ},
        {"phrase block longer than the record", [](auto& b) { put16(b, r2 + 14, 0xFFFF); },
         kRecord2, ST_FILE_READ},
        {"sentence information of 200 bytes", [](auto& b) { put16(b, 24, 200); }, kRecord1,
         ST_FILE_READ},
        {"more records counted than stored", [](auto& b) { put16(b, 72, 3); }, kRecord3,
         ST_FILE_READ},
    };
    for (const Row& r : rows) {
        // Each row damages its own fresh copy, so exactly one thing is wrong at a time.
        std::vector<unsigned char> bytes = TwoSentenceBytes();
        r.damage(bytes);
        Put("bad.jtw", bytes);
        TranslationFile* t = trf_alloc();
        Step reached = kOpen;
        int status = 0;
        if (trf_open(t, Path("bad.jtw")) != 1) {
            status = t->lastError;
        } else {
            reached = kBlocks;
            TrfBytes block;
            // All four blocks are read even after one has failed, but the first status is kept.
            // Any failure here also keeps the record loop from starting.
            for (auto* read : {trf_read_settings_block, trf_read_dict_block,
                               trf_read_gap_table_block, trf_read_gap_text_block})
                if (read(t, block) < 0 && !status)
                    status = t->lastError;
            int16_t gap;
            std::string_view source, translation;
            SentenceInfoRecord info;
            TrfBytes ti, pb;
            while (!status && reached < kRecord3) {
                // Counted before the read, so that on a failure the step names the record that was
                // refused. The loop allows one record more than the two stored, which the row with
                // a count of 3 needs.
                reached = Step(reached + 1);
                if (trf_read_sentence(t, &gap, source, translation, &info, ti, pb) != 1) {
                    status = t->lastError;
                    break;
                }
            }
            // After a damaged record nothing more is read.
            if (reached >= kRecord1) {
                // A damaged length leaves no reliable start for the next record, so the reader has
                // to stay stopped instead of trying again from some other place.
                EXPECT_EQ(trf_read_sentence(t, &gap, source, translation, &info, ti, pb), 0)
                    << r.what;
            }
        }
        // The step is compared as well as the status: the rows share one status, so only the step
        // tells whether the intended check refused the file.
        EXPECT_EQ(reached, r.stop) << r.what;
        EXPECT_EQ(status, r.status) << r.what;
        trf_free(t);
    }
}

TEST_F(DamagedTranslationFile, TextPartBeyondTheReadersBufferIsRefused) {
    TranslationFile* t = trf_alloc();
    ASSERT_EQ(trf_create(t, Path("big.jtw")), 1);
    // Both sides with their NULs make 2 * 4101 = 8202 bytes of text. The writer accepts them, so
    // the file is well formed and the refusal comes from the reader's own limit.
    const std::string side(4100, 'x');
    ASSERT_EQ(trf_write_sentence(t, 0, side.c_str(), side.c_str(), SentenceInfoRecord{}, nullptr, 0,
                                 nullptr, 0),
              1);
    ASSERT_EQ(trf_finish(t), 1);
    ASSERT_EQ(trf_open(t, Path("big.jtw")), 1);
    int16_t gap;
    std::string_view source, translation;
    SentenceInfoRecord info;
    TrfBytes ti, pb;
    EXPECT_EQ(trf_read_sentence(t, &gap, source, translation, &info, ti, pb), 0);
    EXPECT_EQ(t->lastError, ST_FILE_READ);
    trf_free(t);
}

}  // namespace

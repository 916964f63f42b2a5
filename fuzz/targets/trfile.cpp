// Translation files, and the older line form, as a document is opened.
#include <string>
#include <string_view>
#include <vector>

#include "editor/trfile/trfile.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

// Reads every byte of a view the reader gave, so that the sanitizer checks
// its bounds (the views point into the reader's buffer).
unsigned touch(const unsigned char* p, size_t n) {
    // The sum only gives the reads a result to pass on; its value is never checked.
    unsigned sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += p[i];
    return sum;
}
unsigned touch(TrfBytes b) {
    return touch(b.data(), b.size());
}
unsigned touch(std::string_view s) {
    return touch(reinterpret_cast<const unsigned char*>(s.data()), s.size());
}

// Opens the file in the current form, reads the four blocks in the order write_document writes
// them, then the sentences until none is left. True when the blocks and the sentences were read
// without an error.
bool read_current(const std::string& path) {
    TranslationFile* t = trf_alloc();
    bool ok = trf_open(t, path) == 1;
    // Volatile, so the compiler has to keep the sums and cannot drop the reads in touch as unused.
    volatile unsigned sum = 0;
    if (ok) {
        uint16_t first = 0, tail = 0;
        trf_get_header_fields(t, &first, &tail);
        TrfBytes block;
        // The chain stops at the first block that fails. Each block is touched before the next
        // call sets the same view again, and the ", true" keeps a sum of 0 from ending the chain.
        ok = trf_read_settings_block(t, block) >= 0 && (sum = sum + touch(block), true) &&
             trf_read_dict_block(t, block) >= 0 && (sum = sum + touch(block), true) &&
             trf_read_gap_table_block(t, block) >= 0 && (sum = sum + touch(block), true) &&
             trf_read_gap_text_block(t, block) >= 0 && (sum = sum + touch(block), true);
        int16_t gap = 0;
        std::string_view source, translation;
        SentenceInfoRecord info{};
        TrfBytes translationInfo, phraseBlock;
        // Runs even when a block failed, though ok then stays false.
        while (trf_read_sentence(t, &gap, source, translation, &info, translationInfo,
                                 phraseBlock) == 1) {
            sum = sum + touch(source) + touch(translation) + touch(translationInfo) +
                  touch(phraseBlock);
        }
        // The loop ends alike at the last sentence and at an error, so lastError tells them apart.
        // It is read before the close.
        ok = ok && t->lastError == 0;
        trf_close(t);
    }
    trf_free(t);
    return ok;
}

// The same course for the older form. Texts arrive in strings of their own, not views into a
// buffer, so nothing is touched and the loop body is empty.
bool read_old(const std::string& path) {
    TranslationFile* t = trf_alloc();
    bool ok = trf_open_old(t, path) == 1;
    if (ok) {
        std::string source, translation;
        SentenceInfoRecord info{};
        while (trf_read_old_sentence(t, source, translation, &info) == 1) {
        }
        ok = t->lastError == 0;
        trf_close(t);
    }
    trf_free(t);
    return ok;
}

// Writes a small document with the library's own writer and returns its bytes. The file has to be
// finished before it is read back.
std::vector<uint8_t> write_document() {
    const std::string path = fuzz_dir() + "/seed.jtw";
    TranslationFile* t = trf_alloc();
    // Two gaps: the text "gap", and one without text.
    const unsigned char gaps[] = {0, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    // One noun phrase over source characters 1-2 and translation character 1.
    const unsigned char phrases[] = {18, 0, 1, 0, 0, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0, 1, 0};
    trf_create(t, path);
    trf_write_settings_block(t, "MODE", 4);
    trf_write_dict_block(t, "DICT1", 5);
    trf_write_gap_table_block(t, gaps, sizeof gaps);
    trf_write_gap_text_block(t, "gap", 3);
    trf_write_sentence(t, -1, "ab", "c", SentenceInfoRecord{0, 2}, nullptr, 0, nullptr, 0);
    trf_write_sentence(t, 1, "日本は島国です。", "Japan is an island country.",
                       SentenceInfoRecord{1, 0x11}, "TI!", 3, phrases, sizeof phrases);
    trf_set_header_fields(t, 0, 0, 0xFFFF);
    trf_finish(t);
    trf_free(t);
    return fuzz_get(path);
}

}  // namespace

// Both readers try the same bytes, and both results are taken before the "or", so a file the first
// accepts still goes through the second.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string path = fuzz_put("input.jtw", {data, size});
    const bool current = read_current(path);
    const bool old = read_old(path);
    return current || old;
}

// One seed for each form, so that each reader starts from a file meant for it.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::string old =
        "VerbantJE 1.0\r\n0 0\r\n日本\r\nJapan\r\n3 0\r\nskipped\r\n64 1\r\nab\r\nc\r\n";
    return {{"document.jtw", write_document()}, {"old.jtv", {old.begin(), old.end()}}};
}

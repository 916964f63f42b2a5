// Saves and loads a translation file of 9999 sentences (the editor's most)
// and prints the time of each and the peak memory of the process.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/trfile/trfile.h"

namespace {

constexpr int kSentences = 9999;

// <chrono> cannot be compiled with the Shift-JIS execution character set.
double now_s() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

long peak_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main() {
    char pattern[] = "/tmp/trfbenchXXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::string path = std::string(pattern) + "/bench.jtw";
    // Sentences of about the size a translated document has: a 120-byte
    // source, a 160-byte translation, a small phrase block and 200 bytes of
    // translation information.
    const std::string source(120, 's');
    const std::string translation(160, 't');
    const std::vector<unsigned char> info(200, 'i');
    const std::vector<unsigned char> block(30, 'b');
    const std::vector<unsigned char> gaps(8 * 100, 0);

    double start = now_s();
    TranslationFile* t = trf_alloc();
    int ok = trf_create(t, path) && trf_write_settings_block(t, "settings", 8) &&
             trf_write_dict_block(t, "dict", 4) &&
             trf_write_gap_table_block(t, gaps.data(), int32_t(gaps.size())) &&
             trf_write_gap_text_block(t, "g", 1);
    for (int i = 0; ok && i < kSentences; ++i)
        ok = trf_write_sentence(t, int16_t(i % 100), source.c_str(), translation.c_str(),
                                SentenceInfoRecord{0, 2}, info.data(), int32_t(info.size()),
                                block.data(), int32_t(block.size()));
    ok = ok && trf_finish(t);
    const double save = now_s() - start;
    const long afterSave = peak_kb();

    start = now_s();
    int read = 0;
    if (ok && trf_open(t, path)) {
        std::vector<unsigned char> blockBytes, ti, pb;
        trf_read_settings_block(t, blockBytes);
        trf_read_dict_block(t, blockBytes);
        trf_read_gap_table_block(t, blockBytes);
        trf_read_gap_text_block(t, blockBytes);
        int16_t gap;
        std::string s, tr;
        SentenceInfoRecord record;
        while (trf_read_sentence(t, &gap, s, tr, &record, ti, pb) == 1)
            ++read;
        trf_close(t);
    }
    const double load = now_s() - start;
    const auto bytes = std::filesystem::file_size(path);
    trf_free(t);
    std::filesystem::remove_all(pattern);
    if (!ok || read != kSentences) {
        std::printf("translation file bench failed (%d sentences read)\n", read);
        return 1;
    }
    std::printf("translation file of %d sentences, %ju bytes\n", kSentences,
                static_cast<uintmax_t>(bytes));
    std::printf("save: %.3f s, peak memory after save %ld KB\n", save, afterSave);
    std::printf("load: %.3f s, peak memory after load %ld KB\n", load, peak_kb());
    return 0;
}

// Saves and loads a translation file of 9999 sentences (the editor's most),
// side by side with the physical limit of the same work: one write of the
// same bytes to a temporary file, fsync and rename for the save, one read of
// the file for the load. Prints each time (the best of the rounds), their
// ratio and the peak memory of the process.
//   trfile_bench [rounds]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "editor/trfile/trfile.h"

namespace {

constexpr int kSentences = 9999;
// Sentences of about the size a translated document has: a 120-byte source,
// a 160-byte translation, a small phrase block and 200 bytes of translation
// information.
bool save(TranslationFile* t, const std::string& path) {
    const std::string source(120, 's');
    const std::string translation(160, 't');
    const std::vector<unsigned char> info(200, 'i');
    const std::vector<unsigned char> block(30, 'b');
    const std::vector<unsigned char> gaps(8 * 100, 0);
    bool ok = trf_create(t, path) && trf_write_settings_block(t, "settings", 8) &&
              trf_write_dict_block(t, "dict", 4) &&
              trf_write_gap_table_block(t, gaps.data(), int32_t(gaps.size())) &&
              trf_write_gap_text_block(t, "g", 1);
    for (int i = 0; ok && i < kSentences; ++i)
        ok = trf_write_sentence(t, int16_t(i % 100), source.c_str(), translation.c_str(),
                                SentenceInfoRecord{0, 2}, info.data(), int32_t(info.size()),
                                block.data(), int32_t(block.size()));
    return ok && trf_finish(t);
}

// The number of sentences read.
int load(TranslationFile* t, const std::string& path) {
    int read = 0;
    if (!trf_open(t, path))
        return 0;
    TrfBytes blockBytes, ti, pb;
    trf_read_settings_block(t, blockBytes);
    trf_read_dict_block(t, blockBytes);
    trf_read_gap_table_block(t, blockBytes);
    trf_read_gap_text_block(t, blockBytes);
    int16_t gap;
    std::string_view s, tr;
    SentenceInfoRecord record;
    while (trf_read_sentence(t, &gap, s, tr, &record, ti, pb) == 1)
        ++read;
    trf_close(t);
    return read;
}

bool plain_save(const std::vector<char>& bytes, const std::string& path) {
    const std::string temp = path + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    bool ok =
        fd >= 0 && write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && fsync(fd) == 0;
    ok = fd >= 0 && close(fd) == 0 && ok;
    return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}

// One read of the whole file into a buffer of its size, left uninitialised
// before (as a reader that owns its buffer would).
size_t plain_load(const std::string& path, std::vector<char>* copy = nullptr) {
    int fd = open(path.c_str(), O_RDONLY);
    struct stat st;
    size_t got = 0;
    if (fd >= 0 && fstat(fd, &st) == 0) {
        std::unique_ptr<char[]> bytes(new char[size_t(st.st_size)]);
        ssize_t n = read(fd, bytes.get(), size_t(st.st_size));
        got = n == ssize_t(st.st_size) ? size_t(n) : 0;
        if (copy)
            copy->assign(bytes.get(), bytes.get() + got);
    }
    if (fd >= 0)
        close(fd);
    return got;
}

// The time of op, or -1 when it fails.
template <class Op>
double time_of(Op op) {
    const double start = bench_now_seconds();
    return op() ? bench_now_seconds() - start : -1;
}

// The best times of the rounds of ours and of plain, which return false on a
// failure (the time is then -1). The two run in turns, so that both meet the
// same load of the machine.
template <class Ours, class Plain>
void best_of(int rounds, Ours ours, Plain plain, double& oursBest, double& plainBest) {
    oursBest = plainBest = 1e9;
    for (int r = 0; r < rounds && oursBest >= 0 && plainBest >= 0; ++r) {
        const double o = time_of(ours), p = time_of(plain);
        oursBest = o < 0 ? -1 : std::min(oursBest, o);
        plainBest = p < 0 ? -1 : std::min(plainBest, p);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    char pattern[] = "/tmp/trfbenchXXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::string path = std::string(pattern) + "/bench.jtw";
    const std::string plainPath = std::string(pattern) + "/plain.jtw";
    TranslationFile* t = trf_alloc();
    std::vector<char> bytes;
    double saveTime = -1, plainSave = -1, loadTime = -1, plainLoad = -1;
    // The peak of a save, before the plain rounds hold a copy of the file.
    const bool saved = save(t, path);
    const long afterSave = bench_peak_kilobytes();
    if (saved && plain_load(path, &bytes) > 0)
        best_of(
            rounds, [&] { return save(t, path); }, [&] { return plain_save(bytes, plainPath); },
            saveTime, plainSave);
    best_of(
        rounds, [&] { return load(t, path) == kSentences; },
        [&] { return plain_load(path) == bytes.size(); }, loadTime, plainLoad);
    trf_free(t);
    std::filesystem::remove_all(pattern);
    if (saveTime < 0 || loadTime < 0 || plainSave < 0 || plainLoad < 0 || bytes.empty()) {
        std::printf("translation file bench failed\n");
        return 1;
    }
    std::printf("translation file of %d sentences, %zu bytes, best of %d rounds\n", kSentences,
                bytes.size(), rounds);
    std::printf("save: %.2f ms, write+fsync+rename %.2f ms, ratio %.2f; peak memory %ld KB\n",
                saveTime * 1e3, plainSave * 1e3, saveTime / plainSave, afterSave);
    std::printf("load: %.2f ms, one read %.2f ms, ratio %.2f; peak memory %ld KB\n", loadTime * 1e3,
                plainLoad * 1e3, loadTime / plainLoad, bench_peak_kilobytes());
    return 0;
}

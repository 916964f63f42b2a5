// Translations through engine control, started from the staged program
// folder: the sentences of the bundled sample text and of the grammar's
// construction list, taken in turn, alternately as one translation and as
// up to ten alternatives. Prints the translations per second and the
// process's peak memory after one pass over the sentences and after all of
// them: a steady engine keeps the second figure near the first.
//   engctl_bench [translations]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "platform/fs/path.h"
#include "platform/text/convert.h"
#include "server/engctl/engctl.h"

namespace {

// Non-empty lines of a UTF-8 file (up to the first tab), as Shift-JIS.
void read_lines(const std::string& path, std::vector<std::string>& out) {
    std::ifstream in(path);
    std::string line, sjis;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('\t'));
        if (!line.empty() && line[0] != '#' && text_to_sjis(line, sjis) == 0)
            out.push_back(sjis);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 10000;
    std::string root;
    if (path_from_native(SUITE_STAGE_DIR, root) != 0 || eng_init(root.c_str()) != 0) {
        std::fprintf(stderr, "engctl_bench: cannot start the engine from %s\n", SUITE_STAGE_DIR);
        return 1;
    }
    std::vector<std::string> sentences;
    read_lines(std::string(SUITE_SOURCE_DIR) + "/data/samples/notice.txt", sentences);
    read_lines(std::string(SUITE_SOURCE_DIR) + "/tests/engine/run/constructions.tsv", sentences);
    if (sentences.empty()) {
        std::fprintf(stderr, "engctl_bench: no sentences\n");
        return 1;
    }
    long failed = 0;
    auto translate = [&](long i) {
        const std::string& s = sentences[size_t(i) % sentences.size()];
        char out[4096];
        int room = sizeof out;
        int st = i % 2 == 0 ? eng_translate_simple(ENG_KIND_SENTENCE, s.c_str(), room, out, nullptr,
                                                   nullptr)
                            : eng_translate(ENG_KIND_SENTENCE, 10, s.c_str(), &room, out, nullptr);
        if (st < 0)
            ++failed;
    };
    const long warm = long(sentences.size());
    for (long i = 0; i < warm; ++i)
        translate(i);
    const long before = bench_peak_kilobytes();
    const double start = bench_now_seconds();
    for (long i = 0; i < count; ++i)
        translate(i);
    const double seconds = bench_now_seconds() - start;
    const long after = bench_peak_kilobytes();
    std::printf(
        "engine control: %ld translations in %.3f s: %.0f translations/s, %ld with a status\n",
        count, seconds, double(count) / seconds, failed);
    std::printf(
        "peak memory: %ld KB after one pass over %zu sentences, %ld KB after %ld more "
        "(%+ld KB)\n",
        before, sentences.size(), after, count, after - before);
    eng_term();
    return 0;
}

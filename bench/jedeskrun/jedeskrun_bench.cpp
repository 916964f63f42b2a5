// A document of many sentences (the Japanese of tests/data/je, taken in turn)
// translated through jedesk with its translate-all command and jedesk.srv in
// its own process (jedeskjob run), against the bare translator of jedesk.srv
// on the same sentences in this process. The run's cost per sentence is the
// long document's time less a one-sentence document's (the start of jedesk
// and jedesk.srv), over the sentences beyond the first; each the best of
// several rounds, the two run in turns so that both meet the same load.
//   jedeskrun_bench [lines [rounds]]        (default 9000 and 3)
// A line may hold two sentences; 9000 lines stay within the 9,999 sentences
// jedesk reads from a text.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "jesrv/translator.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace jedeskrun {

namespace fs = std::filesystem;

// The Japanese column of the corpus's files, UTF-8.
std::vector<std::string> corpusSentences() {
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(SUITE_SOURCE_DIR "/tests/data/je"))
        if (f.path().extension() == ".tsv")
            files.push_back(f.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const auto& f : files) {
        std::ifstream in(f);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos)
                out.push_back(line.substr(0, line.find('\t')));
    }
    return out;
}

// Runs jedeskjob on the document in a desktop and profile of its own; the
// wall time in seconds, or a negative number when the run failed.
double runJedesk(const fs::path& work, const fs::path& document) {
    const double start = bench_now_seconds();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SUITE_DESKTOP", (work / "desk").c_str(), 1);
        setenv("SUITE_PROFILE", (work / "profile").c_str(), 1);
        if (!freopen("/dev/null", "w", stdout))
            _exit(127);
        const std::string tool = SUITE_TOOLS_DIR "/jedeskjob";
        const std::string text = (work / "out_e.txt").string();
        const std::string file = (work / "out.jtw").string();
        execl(tool.c_str(), tool.c_str(), "--stage", SUITE_STAGE_DIR, "run", document.c_str(),
              text.c_str(), file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return bench_now_seconds() - start;
}

void writeDocument(const fs::path& path, const std::vector<std::string>& sentences) {
    std::ofstream out(path);
    for (const auto& s : sentences)
        out << s << "\n";
}

}  // namespace jedeskrun

int main(int argc, char** argv) {
    using namespace jedeskrun;
    const int count = argc > 1 ? std::atoi(argv[1]) : 9000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const std::vector<std::string> corpus = corpusSentences();
    if (count < 2 || rounds < 1 || corpus.empty()) {
        std::fprintf(stderr, "usage: jedeskrun_bench [lines >= 2 [rounds]]\n");
        return 2;
    }
    std::vector<std::string> sentences;
    for (int i = 0; i < count; ++i)
        sentences.push_back(corpus[static_cast<size_t>(i) % corpus.size()]);
    char dir[] = "/tmp/jedeskrun.XXXXXX";
    if (mkdtemp(dir) == nullptr)
        return 1;
    const fs::path work(dir);
    writeDocument(work / "long.txt", sentences);
    writeDocument(work / "one.txt", {sentences[0]});

    JeTranslator tr;
    if (tr.Open(SUITE_STAGE_DIR) != ST_OK) {
        std::fprintf(stderr, "jedeskrun_bench: no translator data in %s\n", SUITE_STAGE_DIR);
        return 1;
    }
    std::vector<std::string> sjis(sentences.size());
    for (size_t i = 0; i < sentences.size(); ++i)
        text_to_sjis(sentences[i], sjis[i]);
    double bare = 1e9, longRun = 1e9, oneRun = 1e9;
    for (int r = 0; r < rounds; ++r) {
        const double start = bench_now_seconds();
        for (const auto& s : sjis) {
            JeSentence out;
            tr.Translate(s, out);
        }
        bare = std::min(bare, bench_now_seconds() - start);
        const double one = runJedesk(work, work / "one.txt");
        const double all = runJedesk(work, work / "long.txt");
        if (one < 0 || all < 0) {
            std::fprintf(stderr, "jedeskrun_bench: jedeskjob failed (%s)\n", dir);
            return 1;
        }
        oneRun = std::min(oneRun, one);
        longRun = std::min(longRun, all);
    }
    fs::remove_all(work);
    const double bareUs = bare / count * 1e6;
    const double runUs = (longRun - oneRun) / (count - 1) * 1e6;
    std::printf("lines: %d (best of %d rounds)\n", count, rounds);
    std::printf("bare translator:                 %.1f us a line\n", bareUs);
    std::printf("through jedesk and jedesk.srv:   %.1f us a line (run %.2f s, start %.2f s)\n",
                runUs, longRun, oneRun);
    std::printf("ratio: %.2f\n", runUs / bareUs);
    return 0;
}

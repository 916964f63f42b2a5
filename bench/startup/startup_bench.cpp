// Start-up of the engine from the staged program folder, against its floor:
// a process that starts the engine (eng_init) and ends, beside a process of
// the same program that opens and maps the files the engine held open after
// its start and ends without reading them. The files are listed by one
// untimed start before the rounds, so that a timed start does nothing but
// start. The same for the Japanese-to-
// English translator of jedesk.srv: opened and its first sentence translated,
// beside mapping the files it has mapped then (its lexicon, MeCab's
// dictionary). Each is the best of several rounds,
// run in turns so that both meet the same load; the peak resident memory of
// each is printed beside its time.
//   startup_bench [rounds]
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "bench/support/bench_floor.h"
#include "jesrv/translator.h"
#include "platform/fs/path.h"
#include "server/engctl/engctl.h"

namespace {

// The regular files of the program folder the process holds open, one a
// line on out.
void print_open_files(std::FILE* out) {
    DIR* d = opendir("/proc/self/fd");
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        const std::string link = std::string("/proc/self/fd/") + e->d_name;
        char target[4096];
        ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
        struct stat st;
        if (n <= 0 || stat(link.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        target[n] = '\0';
        if (std::strncmp(target, SUITE_STAGE_DIR, std::strlen(SUITE_STAGE_DIR)) != 0)
            continue;
        std::fprintf(out, "%s\n", target);
    }
    closedir(d);
}

// Starts the engine; lists the files it holds open when listPath is given.
int start_engine(const char* listPath) {
    std::string root;
    if (path_from_native(SUITE_STAGE_DIR, root) != 0 || eng_init(root.c_str()) != 0)
        return 1;
    if (!listPath)
        return 0;
    if (std::FILE* out = std::fopen(listPath, "w")) {
        print_open_files(out);
        std::fclose(out);
    }
    return 0;
}

// The data files the process has mapped (the staged folder's and MeCab's),
// one a line on out.
void print_mapped_files(std::FILE* out) {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return;
    std::vector<std::string> seen;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        const char* path = std::strchr(line, '/');
        if (!path)
            continue;
        std::string p(path, std::strcspn(path, "\n"));
        bool data = p.starts_with(SUITE_STAGE_DIR) || p.find("/mecab/") != std::string::npos;
        if (data && p.find(".so") == std::string::npos &&
            std::find(seen.begin(), seen.end(), p) == seen.end()) {
            seen.push_back(p);
            std::fprintf(out, "%s\n", p.c_str());
        }
    }
    std::fclose(maps);
}

// Opens the translator and translates a sentence; lists the files mapped then
// when listPath is given.
int start_translator(const char* listPath) {
    JeTranslator tr;
    JeSentence s;
    if (tr.Open(SUITE_STAGE_DIR) != 0 || tr.Translate("猫が寝る。", s) != 0)
        return 1;
    if (!listPath)
        return 0;
    if (std::FILE* out = std::fopen(listPath, "w")) {
        print_mapped_files(out);
        std::fclose(out);
    }
    return 0;
}

struct Figure {
    double seconds = 1e9;
    long kilobytes = 0;
};

// Runs this program with the mode and the list file; keeps the best time.
bool run(const char* self, const char* mode, const char* listPath, Figure& best) {
    const double start = bench_now_seconds();
    pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, mode, listPath, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return false;
    const double seconds = bench_now_seconds() - start;
    if (seconds < best.seconds)
        best = {seconds, usage.ru_maxrss};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--engine") == 0)
        return start_engine(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--start") == 0)
        return start_engine(nullptr);
    if (argc == 3 && std::strcmp(argv[1], "--jesrv") == 0)
        return start_translator(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--jesrv-start") == 0)
        return start_translator(nullptr);
    if (argc == 3 && std::strcmp(argv[1], "--floor") == 0)
        return bench_map_files(argv[2], false);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    char listPath[] = "/tmp/startup_bench.XXXXXX";
    int fd = mkstemp(listPath);
    if (fd < 0)
        return 1;
    close(fd);
    Figure engine, floor, listing;
    bool ok = run("/proc/self/exe", "--engine", listPath, listing);
    for (int i = 0; ok && i < rounds; ++i)
        ok = run("/proc/self/exe", "--start", listPath, engine) &&
             run("/proc/self/exe", "--floor", listPath, floor);
    unlink(listPath);
    if (!ok) {
        std::fprintf(stderr, "startup_bench: the engine did not start from %s\n", SUITE_STAGE_DIR);
        return 1;
    }
    std::printf("start-up (engine started, process ended): %.1f ms, peak %ld KB\n",
                engine.seconds * 1e3, engine.kilobytes);
    std::printf("floor (same files opened and mapped):     %.1f ms, peak %ld KB\n",
                floor.seconds * 1e3, floor.kilobytes);
    std::printf("ratio: %.2f\n", engine.seconds / floor.seconds);

    Figure translator, translatorFloor;
    ok = run("/proc/self/exe", "--jesrv", listPath, listing);
    for (int i = 0; ok && i < rounds; ++i)
        ok = run("/proc/self/exe", "--jesrv-start", listPath, translator) &&
             run("/proc/self/exe", "--floor", listPath, translatorFloor);
    unlink(listPath);
    if (!ok) {
        std::fprintf(stderr, "startup_bench: jedesk.srv's translator did not start from %s\n",
                     SUITE_STAGE_DIR);
        return 1;
    }
    std::printf("jedesk.srv (translator opened, first sentence): %.1f ms, peak %ld KB\n",
                translator.seconds * 1e3, translator.kilobytes);
    std::printf("floor (same files mapped):                       %.1f ms, peak %ld KB\n",
                translatorFloor.seconds * 1e3, translatorFloor.kilobytes);
    std::printf("ratio: %.2f\n", translator.seconds / translatorFloor.seconds);
    return 0;
}

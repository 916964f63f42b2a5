// morvsrv driven by 1, 8 and 128 client processes translating the reference
// corpus, beside the in-process engine in the same run: translations per
// second, the translations that differ from the in-process engine's (there
// must be none), and the server's memory before and after.
//
// The server is started from the staged program folder by the first client's
// activation, in a desktop of its own. Arguments choose the client counts
// (default 1 8 128), to time or profile one of them alone.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "platform/fs/path.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "server/slots/slots.h"
#include "server/tsapi/tsapi.h"
#include "tests/support/corpus.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trn_client.h"

namespace {

// The in-process engine, set up as the clients set the server; false when it
// does not start.
bool start_engine() {
    std::string root;
    path_from_native(SUITE_STAGE_DIR, root);
    if (TS_init(root.c_str()) != 0)
        return false;
    TS_set_owner(1);
    TS_setdicname(1, "S");
    TS_setmode(1, "K");
    return true;
}

// One round of the in-process engine over the sentences: its seconds, the
// translations in *out.
double in_process(const std::vector<std::string>& sentences, std::vector<std::string>* out) {
    std::vector<char> buffer(TrnClient::kRoom);
    unsigned char info[kInfoBlockBytes] = {};
    out->clear();
    const double start = bench_now_seconds();
    for (const std::string& s : sentences) {
        int32_t length = TrnClient::kRoom;
        const int status = TS_translatesimple(1, 1, s.c_str(), &length, buffer.data(), info);
        out->push_back(status < 0 ? "" : buffer.data());
    }
    return bench_now_seconds() - start;
}

// The pipes of the start line: each client says it is ready (attached, its
// slot taken) and waits for the word to go, so that only the translations
// are timed.
struct StartLine {
    int ready[2], go[2];
};

// One client process: its share of the sentences (every n-th from index),
// each translation's status and text in `file`. Clients are started afresh
// (see start_client), so they are as small as a real client: a fork of the
// bench would carry the in-process engine's memory and pay for its pages.
int client(size_t index, size_t n, const std::string& file, int ready, int go) {
    const std::vector<std::string> sentences = corpus_english(SUITE_SOURCE_DIR);
    TrnClient c;
    if (!c.Attach() || c.Init() != 0 || c.Prepare() != 0)
        return 1;
    char mark = 0;
    // Closing `ready` lets the bench see the end of the pipe once every
    // client has said it is ready or died.
    const bool started = write(ready, "r", 1) == 1;
    close(ready);
    if (!started || read(go, &mark, 1) != 1)
        return 1;
    std::ofstream log(file, std::ios::binary);
    for (size_t k = index; k < sentences.size(); k += n) {
        std::string out;
        const long status = c.Translate(sentences[k], &out);
        log << k << '\t' << status << '\t' << out << '\n';
    }
    return c.Call(TRN_END, c.handle) == 0 && log.good() ? 0 : 1;
}

// Starts the bench's own program as client `index` of n (main's "--client"),
// with the start line's descriptors; its process id, or -1.
pid_t start_client(size_t index, size_t n, const std::string& file, const StartLine& line) {
    std::vector<std::string> args = {"server_bench",
                                     "--client",
                                     std::to_string(index),
                                     std::to_string(n),
                                     file,
                                     std::to_string(line.ready[1]),
                                     std::to_string(line.go[0])};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) == 0 ? pid
                                                                                            : -1;
}

// Runs n clients over the corpus: the seconds from the start line until the
// last has ended, with the differing translations counted into *differ.
double run_clients(size_t n, const std::vector<std::string>& sentences,
                   const std::vector<std::string>& expected, const TempDir& dir, int* differ) {
    StartLine line;
    if (pipe(line.ready) != 0 || pipe(line.go) != 0)
        return 1e9;
    std::vector<pid_t> pids;
    for (size_t i = 0; i < n; ++i) {
        const pid_t pid = start_client(i, n, dir.file("client" + std::to_string(i)), line);
        if (pid < 0)
            break;
        pids.push_back(pid);
    }
    close(line.ready[1]);
    char mark = 0;
    size_t ready = 0;
    while (ready < pids.size() && read(line.ready[0], &mark, 1) == 1)
        ++ready;
    const double start = bench_now_seconds();
    const std::string go(n, 'g');
    if (write(line.go[1], go.data(), n) != ssize_t(n))
        return 1e9;
    int failed = 0;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const double seconds = bench_now_seconds() - start;
    for (int fd : {line.ready[0], line.go[0], line.go[1]})
        close(fd);
    size_t seen = 0;
    for (size_t i = 0; i < n; ++i) {
        std::ifstream log(dir.file("client" + std::to_string(i)), std::ios::binary);
        std::string text;
        while (std::getline(log, text)) {
            const size_t a = text.find('\t'), b = text.find('\t', a + 1);
            ++seen;
            if (b == std::string::npos || text.substr(a + 1, b - a - 1) != "0" ||
                text.substr(b + 1) != expected[std::stoul(text.substr(0, a))])
                ++*differ;
        }
    }
    *differ += int(sentences.size() - seen) + failed;
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 7 && std::string(argv[1]) == "--client")
        return client(std::stoul(argv[2]), std::stoul(argv[3]), argv[4], std::atoi(argv[5]),
                      std::atoi(argv[6]));
    std::vector<size_t> counts;
    for (int k = 1; k < argc; ++k) {
        const long n = std::atol(argv[k]);
        if (n < 1 || n > SLOT_MAX_CLIENTS) {
            std::fprintf(stderr, "usage: server_bench [CLIENTS 1..%d]...\n", SLOT_MAX_CLIENTS);
            return 2;
        }
        counts.push_back(size_t(n));
    }
    if (counts.empty())
        counts = {1, 8, SLOT_MAX_CLIENTS};
    TempDir dir;
    setenv("SUITE_DESKTOP", dir.file("desk").c_str(), 1);
    setenv("SUITE_PROFILE", dir.file("profile").c_str(), 1);
    setenv("SUITE_STAGE_DIR", SUITE_STAGE_DIR, 1);
    CLSID clsid;
    CLSIDFromString(kMorvsrvClsid, &clsid);
    RegisterServerClass(clsid, kMorvsrvProgId, "morvsrv");

    const std::vector<std::string> sentences = corpus_english(SUITE_SOURCE_DIR);
    std::vector<std::string> expected, again;
    if (!start_engine()) {
        std::fprintf(stderr, "server_bench: the engine does not start from %s\n", SUITE_STAGE_DIR);
        return 1;
    }
    double engine = in_process(sentences, &expected);
    std::printf("%zu sentences of the reference corpus\n", sentences.size());
    std::printf("in-process engine            %8.1f translations/s\n",
                double(sentences.size()) / std::min(engine, in_process(sentences, &again)));

    // Starts the server and keeps it between the runs; its slot keeps the
    // engine loaded until the run of 128, which needs every slot (its first
    // client loads the engine again, inside the time measured).
    TrnClient watcher;
    if (!watcher.Attach() || watcher.Init() != 0) {
        std::fprintf(stderr, "server_bench: morvsrv does not start\n");
        return 1;
    }
    const pid_t server = trn_server_pid();
    const long before = rss_kilobytes(server);
    int differ = 0;
    for (size_t n : counts) {
        if (n == SLOT_MAX_CLIENTS)
            watcher.Call(TRN_END, watcher.handle);
        // The best of three rounds, each beside a round of the in-process
        // engine, so that both meet the same load of the machine.
        int wrong = 0;
        double seconds = 1e9;
        engine = 1e9;
        for (int round = 0; round < (n < SLOT_MAX_CLIENTS ? 3 : 1); ++round) {
            engine = std::min(engine, in_process(sentences, &again));
            seconds = std::min(seconds, run_clients(n, sentences, expected, dir, &wrong));
        }
        const double rate = double(sentences.size()) / seconds;
        std::printf(
            "morvsrv, %3zu client%s       %8.1f translations/s  (%.2f of in-process beside it)  "
            "%d differ\n",
            n, n == 1 ? " " : "s", rate, engine / seconds, wrong);
        differ += wrong;
    }
    TS_term();
    std::printf("server memory: %ld kB before, %ld kB after\n", before, rss_kilobytes(server));
    return differ == 0 ? 0 : 1;
}

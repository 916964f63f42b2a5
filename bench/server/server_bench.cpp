// morvsrv driven by 1, 8 and 128 client processes translating the reference
// corpus, beside the in-process engine in the same run: translations per
// second, the translations that differ from the in-process engine's (there
// must be none), and the server's memory before and after. Each figure is
// the median of its rounds, each round beside a round of the in-process
// engine so that both meet the same load.
//
// The cost of one call through the server is then taken apart from this
// run's own measurements: the bare exchange of the call's bytes with a
// second process over a socket, the serialisation of the call and its
// answer, the engine run with such an exchange before each sentence (its
// caches colder, as in a server that switches to the client), and the rest,
// the layer's own code.
//
// The server is started from the staged program folder by the first client's
// activation, in a desktop of its own. Arguments choose the client counts
// (default 1 8 128), to time or profile one of them alone.
#include <spawn.h>
#include <sys/socket.h>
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
#include "platform/ole/wire.h"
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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty()      ? 0
           : v.size() % 2 ? v[v.size() / 2]
                          : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The call TrnClient::Translate makes for `text` and the server's answer to
// it, as the driver and the server's dispatch encode them.
WireCall translate_call(const std::string& text) {
    WireCall call;
    call.dispid = TRN_TRANSLATE_SIMPLE;
    call.vtRet = VT_I4;
    const auto number = [](VARTYPE vt, int32_t n) { return WireArg{vt, n, {}, false}; };
    const auto buffer = [](size_t bytes) {
        return WireArg{VT_BSTR | VT_BYREF, 0, std::string(bytes, '\0'), false};
    };
    call.args = {number(VT_I4, 1),
                 number(VT_I4, 1),
                 WireArg{VT_BSTR, 0, text, false},
                 number(VT_I4 | VT_BYREF, TrnClient::kRoom),
                 buffer(2 * size_t(TrnClient::kRoom)),
                 buffer(2 * (kInfoBlockBytes / 2)),
                 number(VT_I4, 0)};
    return call;
}

WireReply translate_reply(const WireCall& call, const std::string& translation) {
    WireReply reply;
    reply.result = WireArg{VT_I4, 0, {}, false};
    for (const WireArg& a : call.args)
        if (a.vt & VT_BYREF)
            reply.outs.push_back(a);
    reply.outs[1].bytes.replace(0, translation.size(), translation);
    return reply;
}

// The frames of every sentence's call and answer, encoded.
struct Exchange {
    std::vector<std::string> calls, replies;
};

Exchange encoded(const std::vector<std::string>& sentences, const std::vector<std::string>& out) {
    Exchange e;
    for (size_t i = 0; i < sentences.size(); ++i) {
        const WireCall call = translate_call(sentences[i]);
        e.calls.push_back(wire_encode_call(call));
        e.replies.push_back(wire_encode_reply(translate_reply(call, out[i])));
    }
    return e;
}

// Seconds of one round of encoding and decoding every call and answer.
double serialisation(const std::vector<std::string>& sentences,
                     const std::vector<std::string>& out) {
    const double start = bench_now_seconds();
    for (size_t i = 0; i < sentences.size(); ++i) {
        const WireCall call = translate_call(sentences[i]);
        WireCall back;
        WireReply answer;
        if (!wire_decode_call(wire_encode_call(call), &back) ||
            !wire_decode_reply(wire_encode_reply(translate_reply(back, out[i])), &answer))
            return 1e9;
    }
    return bench_now_seconds() - start;
}

bool write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool read_all(int fd, char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = read(fd, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The second process of the bare exchange: for each call's bytes it reads,
// it writes the answer's bytes back, as many as the sizes say.
struct Peer {
    int fd = -1;
    pid_t pid = -1;
};

Peer start_peer(const Exchange& e, int rounds) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string in;
        for (int r = 0; r < rounds; ++r)
            for (size_t i = 0; i < e.calls.size(); ++i) {
                in.resize(e.calls[i].size());
                if (!read_all(fds[1], in.data(), in.size()) ||
                    !write_all(fds[1], e.replies[i].data(), e.replies[i].size()))
                    _exit(1);
            }
        _exit(0);
    }
    close(fds[1]);
    return {fds[0], pid};
}

// One round of the in-process engine over the sentences: its seconds, the
// translations in *out. With a peer, each sentence first exchanges its
// call's bytes with it, and the time of each exchange goes to *exchanged.
double in_process(const std::vector<std::string>& sentences, std::vector<std::string>* out,
                  const Peer* peer = nullptr, const Exchange* e = nullptr,
                  double* exchanged = nullptr) {
    std::vector<char> buffer(TrnClient::kRoom);
    unsigned char info[kInfoBlockBytes] = {};
    std::string answer;
    out->clear();
    const double start = bench_now_seconds();
    for (size_t i = 0; i < sentences.size(); ++i) {
        const std::string& s = sentences[i];
        if (peer != nullptr) {
            const double sent = bench_now_seconds();
            answer.resize(e->replies[i].size());
            if (!write_all(peer->fd, e->calls[i].data(), e->calls[i].size()) ||
                !read_all(peer->fd, answer.data(), answer.size()))
                return 1e9;
            *exchanged += bench_now_seconds() - sent;
        }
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
    // A sentence before the start: the engine of a server whose clients had
    // all left loads again here, outside the time measured.
    std::string warm;
    if (!sentences.empty() && c.Translate(sentences[0], &warm) != 0)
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

// The cost of one call through the server taken apart: in each round, the
// in-process engine, one client through the server, the bare exchange of
// the calls' bytes with a second process, the engine with such an exchange
// before each sentence, and the serialisation, so that all meet the same
// load; the medians of the rounds.
void decompose(const std::vector<std::string>& sentences, const std::vector<std::string>& out,
               const TempDir& dir) {
    const Exchange e = encoded(sentences, out);
    size_t callBytes = 0, replyBytes = 0;
    for (size_t i = 0; i < e.calls.size(); ++i) {
        callBytes += e.calls[i].size();
        replyBytes += e.replies[i].size();
    }
    std::vector<double> engine, server, bare, colder, coding;
    std::vector<std::string> again;
    int wrong = 0;
    for (int round = 0; round < 5; ++round) {
        engine.push_back(in_process(sentences, &again));
        server.push_back(run_clients(1, sentences, out, dir, &wrong));
        const Peer peer = start_peer(e, 2);
        if (peer.fd < 0)
            return;
        double exchanged = 0;
        const double start = bench_now_seconds();
        std::string answer;
        for (size_t i = 0; i < e.calls.size(); ++i) {
            answer.resize(e.replies[i].size());
            if (!write_all(peer.fd, e.calls[i].data(), e.calls[i].size()) ||
                !read_all(peer.fd, answer.data(), answer.size()))
                break;
        }
        bare.push_back(bench_now_seconds() - start);
        const double both = in_process(sentences, &again, &peer, &e, &exchanged);
        colder.push_back(both - exchanged);
        coding.push_back(serialisation(sentences, out));
        close(peer.fd);
        waitpid(peer.pid, nullptr, 0);
    }
    const double n = double(sentences.size()), us = 1e6 / n;
    const double plain = median(engine), through = median(server), exchange = median(bare);
    const double cold = median(colder), codec = median(coding);
    std::printf("one call through morvsrv, 1 client, per sentence (%d differ):\n", wrong);
    std::printf("  through the server                 %8.1f us\n", through * us);
    std::printf("  in-process engine                  %8.1f us\n", plain * us);
    std::printf("  difference                         %8.1f us, of which\n",
                (through - plain) * us);
    std::printf("    bare exchange of the bytes       %8.1f us  (%.0f bytes out, %.0f back)\n",
                exchange * us, double(callBytes) / n, double(replyBytes) / n);
    std::printf("    serialisation                    %8.1f us\n", codec * us);
    std::printf("    engine colder after an exchange  %8.1f us\n", (cold - plain) * us);
    std::printf("    the layer's own code (the rest)  %8.1f us\n",
                (through - cold - exchange - codec) * us);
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
    const double count = double(sentences.size());
    in_process(sentences, &expected);
    std::printf("%zu sentences of the reference corpus; figures are medians of their rounds\n",
                sentences.size());
    std::printf("in-process engine            %8.1f translations/s\n",
                count / in_process(sentences, &again));

    // Starts the server and keeps it between the runs; its slot keeps the
    // engine loaded until the run of 128, which needs every slot (its clients
    // load the engine again before the start line).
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
        int wrong = 0;
        std::vector<double> seconds, engine;
        for (int round = 0; round < (n < SLOT_MAX_CLIENTS ? 5 : 3); ++round) {
            engine.push_back(in_process(sentences, &again));
            seconds.push_back(run_clients(n, sentences, expected, dir, &wrong));
        }
        const double taken = median(seconds), beside = median(engine);
        std::printf(
            "morvsrv, %3zu client%s       %8.1f translations/s  (%.2f of in-process beside it)  "
            "%d differ\n",
            n, n == 1 ? " " : "s", count / taken, beside / taken, wrong);
        differ += wrong;
        if (n == 1)
            decompose(sentences, expected, dir);
    }
    TS_term();
    std::printf("server memory: %ld kB before, %ld kB after\n", before, rss_kilobytes(server));
    return differ == 0 ? 0 : 1;
}

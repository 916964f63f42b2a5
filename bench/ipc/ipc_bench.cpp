// Automation calls through the layer (driver, frames, the server's hub) to a
// server in a second process, against a plain Unix-socket exchange of the
// same bytes with another process, in turns in the same run: null calls, and
// round trips of a 64 KB BSTR by reference, to an object served in its
// thread's message loop and to one answered on the reading thread. Prints
// the median round of each: calls a second (wall time) and the processor
// time of one call in both processes together, and the layer's share of the
// plain exchange (1.0: as fast as the bare exchange), the median of the
// rounds' shares.
//   ipc_bench [rounds] [text]   (only the figures whose name holds the text)
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "platform/ipc/endpoint.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/win/queue.h"

namespace {

const CLSID kLoopClass = {0x5E11C0DE, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};
const CLSID kReadingClass = {0x5E11C0DE, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x02}};
constexpr int kBufferChars = 32768;  // 64 KB

class CBenchServer : public CDispatchTarget {
public:
    explicit CBenchServer(bool reading) : reading_(reading) {}
    const DispatchMap& GetDispatchMap() const override {
        static const DispatchMap map = {DISP_METHOD(CBenchServer, 1, "Null", Null),
                                        DISP_METHOD(CBenchServer, 2, "Touch", Touch)};
        return map;
    }
    bool AnswersOnReadingThread() const override { return reading_; }
    long Null() { return 0; }
    long Touch(BSTR* buffer) {
        (*buffer)[0] = u'x';
        return static_cast<long>(SysStringLen(*buffer));
    }

private:
    bool reading_;
};

// The server process: both objects, served until it is ended.
[[noreturn]] void serve() {
    CBenchServer loop(false), reading(true);
    DWORD id = 0;
    if (FAILED(RegisterActiveObject(&loop, kLoopClass, ACTIVEOBJECT_STRONG, &id)) ||
        FAILED(RegisterActiveObject(&reading, kReadingClass, ACTIVEOBJECT_STRONG, &id)))
        _exit(1);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    _exit(0);
}

bool read_exactly(int fd, std::string& buf) {
    for (size_t got = 0; got < buf.size();) {
        const ssize_t r = read(fd, buf.data() + got, buf.size() - got);
        if (r <= 0)
            return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

// The plain exchange's other process: takes `call` bytes, answers `reply`
// bytes, until the socket closes. Started before any thread exists.
pid_t start_echo(size_t call, size_t reply, int* fd) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(pair[0]);
        std::string in(call, '\0');
        const std::string out(reply, 'r');
        while (read_exactly(pair[1], in) && fd_write_all(pair[1], out) == 0) {
        }
        _exit(0);
    }
    close(pair[1]);
    *fd = pair[0];
    return pid;
}

// The bytes a call and its answer take on the wire.
size_t wire_size(bool call, bool buffer) {
    WireArg arg{VT_BSTR | VT_BYREF, 0, std::string(kBufferChars * 2, 'b'), false};
    if (call) {
        WireCall c;
        c.dispid = 2;
        c.vtRet = VT_I4;
        if (buffer)
            c.args.push_back(arg);
        return frame_encode(Frame{FRAME_CALL, 1, wire_encode_call(c)}).size();
    }
    WireReply r;
    r.result.vt = VT_I4;
    if (buffer)
        r.outs.push_back(arg);
    return frame_encode(Frame{FRAME_REPLY, 1, wire_encode_reply(r)}).size();
}

double cpu_seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The time of some calls: wall seconds and processor seconds of both
// processes together.
struct Spent {
    double wall = 0, cpu = 0;
};

template <typename Op>
void time_calls(int n, clockid_t peer, Spent* spent, Op op) {
    const double wall = bench_now_seconds();
    const double cpu = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) + cpu_seconds(peer);
    for (int i = 0; i < n; ++i)
        op();
    spent->wall += bench_now_seconds() - wall;
    spent->cpu += cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) + cpu_seconds(peer) - cpu;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Figure {
    const char* name;
    int calls;
    bool buffer;
    LPDISPATCH dispatch = nullptr;
    int echoFd = -1;
    clockid_t echoClock{};
    std::vector<double> layerRate{}, layerCpu{}, plainRate{}, plainCpu{}, share{};
};

// One round: the layer's calls and the plain exchange's in alternate slices,
// so that both meet the same load on a shared machine.
void run_round(Figure& f, BSTR* buffer, clockid_t serverClock) {
    constexpr int kSlices = 10;
    COleDispatchDriver driver(f.dispatch, FALSE);
    static const BYTE byRef[] = VTS_PBSTR;
    long result = 0;
    const std::string out(wire_size(true, f.buffer), 'c');
    std::string in(wire_size(false, f.buffer), '\0');
    Spent layer, plain;
    const int n = f.calls / kSlices;
    for (int slice = 0; slice < kSlices; ++slice) {
        time_calls(n, serverClock, &layer, [&] {
            if (f.buffer)
                driver.InvokeHelper(2, DISPATCH_METHOD, VT_I4, &result, byRef, buffer);
            else
                driver.InvokeHelper(1, DISPATCH_METHOD, VT_I4, &result, nullptr);
        });
        time_calls(n, f.echoClock, &plain, [&] {
            if (fd_write_all(f.echoFd, out) != 0 || !read_exactly(f.echoFd, in))
                std::abort();
        });
    }
    const int calls = n * kSlices;
    f.layerRate.push_back(calls / layer.wall);
    f.layerCpu.push_back(layer.cpu * 1e6 / calls);
    f.plainRate.push_back(calls / plain.wall);
    f.plainCpu.push_back(plain.cpu * 1e6 / calls);
    f.share.push_back(plain.wall / layer.wall);
}

// The share is the median of the rounds' own shares.
void report(const Figure& f) {
    const double layerCpu = median(f.layerCpu), plainCpu = median(f.plainCpu);
    std::printf(
        "%-40s layer %8.0f/s %7.1f us cpu   plain %8.0f/s %7.1f us cpu   "
        "share %.2f (cpu %.2f)\n",
        f.name, median(f.layerRate), layerCpu, median(f.plainRate), plainCpu, median(f.share),
        layerCpu > 0 ? plainCpu / layerCpu : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::string desktop = (std::filesystem::temp_directory_path() / "ipc-bench-XXXXXX").string();
    if (mkdtemp(desktop.data()) == nullptr)
        return 1;
    setenv("SUITE_DESKTOP", desktop.c_str(), 1);

    Figure figures[] = {{"null calls, message loop", 20000, false},
                        {"64 KB BSTR by reference, message loop", 2000, true},
                        {"null calls, reading thread", 20000, false},
                        {"64 KB BSTR by reference, reading thread", 2000, true}};
    // Every other process starts before this one has threads.
    std::vector<pid_t> children;
    for (Figure& f : figures) {
        children.push_back(
            start_echo(wire_size(true, f.buffer), wire_size(false, f.buffer), &f.echoFd));
        if (children.back() < 0 || clock_getcpuclockid(children.back(), &f.echoClock) != 0)
            return 1;
    }
    const pid_t server = fork();
    if (server == 0)
        serve();
    children.push_back(server);
    clockid_t serverClock{};
    if (server < 0 || clock_getcpuclockid(server, &serverClock) != 0)
        return 1;
    for (Figure& f : figures) {
        const CLSID& clsid = &f < &figures[2] ? kLoopClass : kReadingClass;
        for (int i = 0; i < 500 && GetActiveObject(clsid, nullptr, &f.dispatch) != S_OK; ++i)
            usleep(10000);
        if (f.dispatch == nullptr) {
            std::fprintf(stderr, "ipc_bench: the server did not start\n");
            return 1;
        }
    }
    const char* only = argc > 2 ? argv[2] : "";
    BSTR buffer = SysAllocStringLen(nullptr, kBufferChars);
    for (int round = 0; round < rounds; ++round)
        for (Figure& f : figures)
            if (std::strstr(f.name, only) != nullptr)
                run_round(f, &buffer, serverClock);
    std::printf("medians of %d rounds; the server and the plain exchange's peer are processes\n",
                rounds);
    for (const Figure& f : figures)
        if (std::strstr(f.name, only) != nullptr)
            report(f);
    SysFreeString(buffer);
    for (Figure& f : figures)
        close(f.echoFd);
    for (pid_t pid : children) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(desktop, ignored);
    std::fflush(stdout);
    std::_Exit(0);
}

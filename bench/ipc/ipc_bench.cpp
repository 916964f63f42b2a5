// Automation calls through the layer (driver, frames, the server's hub and
// its message loop) against a plain Unix-socket ping-pong of the same bytes
// between two threads, in turns in the same run: null calls per second, and
// round trips of a 64 KB BSTR by reference. Prints the best round of each,
// and the ratio.
//   ipc_bench [rounds]
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/support/bench_clock.h"
#include "platform/ipc/endpoint.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/win/queue.h"

namespace {

const CLSID kBenchClass = {0x5E11C0DE, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};
constexpr int kBufferChars = 32768;  // 64 KB

class CBenchServer : public CDispatchTarget {
public:
    const DispatchMap& GetDispatchMap() const override {
        static const DispatchMap map = {DISP_METHOD(CBenchServer, 1, "Null", Null),
                                        DISP_METHOD(CBenchServer, 2, "Touch", Touch)};
        return map;
    }
    long Null() { return 0; }
    long Touch(BSTR* buffer) { return static_cast<long>(SysStringLen(*buffer)); }
};

// The server: its own thread, registering and serving in its message loop.
void serve(bool* ready) {
    CBenchServer server;
    DWORD registration = 0;
    *ready =
        SUCCEEDED(RegisterActiveObject(&server, kBenchClass, ACTIVEOBJECT_STRONG, &registration));
    MSG msg;
    while (*ready && GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
}

// The plain ping-pong: `call` bytes one way, `reply` bytes back.
double plain_round(int n, size_t call, size_t reply) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
        return 0;
    auto exchange = [](int fd, size_t in, const std::string& out) {
        std::string buf(in, '\0');
        for (size_t got = 0; got < in;) {
            const ssize_t r = read(fd, buf.data() + got, in - got);
            if (r <= 0)
                return false;
            got += static_cast<size_t>(r);
        }
        return fd_write_all(fd, out) == 0;
    };
    std::thread echo([&] {
        const std::string out(reply, 'r');
        for (int i = 0; i < n && exchange(pair[1], call, out); ++i) {
        }
    });
    const std::string out(call, 'c');
    const double start = bench_now_seconds();
    for (int i = 0; i < n; ++i) {
        fd_write_all(pair[0], out);
        std::string buf(reply, '\0');
        for (size_t got = 0; got < reply;)
            got += static_cast<size_t>(read(pair[0], buf.data() + got, reply - got));
    }
    const double seconds = bench_now_seconds() - start;
    echo.join();
    close(pair[0]);
    close(pair[1]);
    return n / seconds;
}

// The bytes a call and its answer take on the wire.
size_t wire_size(bool call, bool buffer) {
    WireArg arg{VT_BSTR | VT_BYREF, 0, std::string(kBufferChars * 2, 'b'), false};
    if (call) {
        WireCall c;
        c.dispid = 1;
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

void report(const char* what, double layer, double plain) {
    std::printf("%-28s layer %10.0f/s   plain socket %10.0f/s   ratio %.2f\n", what, layer, plain,
                plain > 0 ? layer / plain : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string desktop = (std::filesystem::temp_directory_path() / "ipc-bench-XXXXXX").string();
    if (mkdtemp(desktop.data()) == nullptr)
        return 1;
    setenv("SUITE_DESKTOP", desktop.c_str(), 1);
    bool ready = false;
    std::thread server(serve, &ready);
    LPDISPATCH dispatch = nullptr;
    for (int i = 0; i < 500 && GetActiveObject(kBenchClass, nullptr, &dispatch) != S_OK; ++i)
        usleep(10000);
    if (dispatch == nullptr) {
        std::fprintf(stderr, "ipc_bench: the server did not start\n");
        return 1;
    }
    COleDispatchDriver driver(dispatch);
    BSTR buffer = SysAllocStringLen(nullptr, kBufferChars);
    static const BYTE byRef[] = VTS_PBSTR;

    struct Figure {
        const char* name;
        int calls;
        bool buffer;
        double layer = 0, plain = 0;
    } figures[] = {{"null calls", 20000, false}, {"64 KB BSTR round trips", 2000, true}};
    for (int round = 0; round < rounds; ++round) {
        for (Figure& f : figures) {
            long result = 0;
            const double start = bench_now_seconds();
            for (int i = 0; i < f.calls; ++i) {
                if (f.buffer)
                    driver.InvokeHelper(2, DISPATCH_METHOD, VT_I4, &result, byRef, &buffer);
                else
                    driver.InvokeHelper(1, DISPATCH_METHOD, VT_I4, &result, nullptr);
            }
            f.layer = std::max(f.layer, f.calls / (bench_now_seconds() - start));
            f.plain = std::max(f.plain, plain_round(f.calls, wire_size(true, f.buffer),
                                                    wire_size(false, f.buffer)));
        }
    }
    for (const Figure& f : figures)
        report(f.name, f.layer, f.plain);
    SysFreeString(buffer);
    driver.ReleaseDispatch();
    std::error_code ignored;
    std::filesystem::remove_all(desktop, ignored);
    std::fflush(stdout);
    std::_Exit(0);  // the server's thread serves until the process ends
}

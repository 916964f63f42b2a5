// Window messages another process sends: each part of the input a frame (its
// kind byte, then its body) written to this process's window endpoint over
// a connection of its own, as a peer on the desktop would. The endpoint's
// own threads read it and hand the messages on, and this thread pumps its
// queue meanwhile: sent messages must each be answered, and whatever is let
// in reaches a window whose procedure is the default one, so a message that
// carries an address the sender chose crashes here.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/ipc/endpoint.h"
#include "platform/status.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/remote.h"
#include "platform/win/window.h"

namespace {

constexpr size_t kFrames = 6;
// A peer waits at most this long for a sent message's answer; the workers
// answer at once when they cannot take it, so only a fault waits longer.
constexpr int kAnswerMs = 10000;
constexpr int kSliceMs = 5;

// Every message goes to the default procedure, except the close that would
// end the window the next inputs address.
LRESULT window_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return msg == WM_CLOSE ? 0 : DefWindowProc(hwnd, msg, wParam, lParam);
}

struct Target {
    HWND window = nullptr;
    std::string endpoint;
};

const Target& target() {
    static const Target t = [] {
        Target made;
        setenv("SUITE_DESKTOP", (fuzz_dir() + "/desktop").c_str(), 1);
        if (StartWindowEndpoint() != ST_OK)
            __builtin_trap();
        WNDCLASS wc;
        wc.lpfnWndProc = window_proc;
        wc.lpszClassName = "FuzzWindow";
        RegisterClass(&wc);
        made.window = CreateWindowEx(0, "FuzzWindow", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
        made.endpoint = fuzz_dir() + "/desktop/win/" + std::to_string(winstate::desktop_slot());
        if (made.window == nullptr)
            __builtin_trap();
        return made;
    }();
    return t;
}

void pump() {
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
        if (m.message != WM_QUIT)
            DispatchMessage(&m);
}

// Waits for the answer of send `id`, running this thread's messages
// meanwhile. False when the connection ended or answered something else.
bool answered(Channel& peer, uint32_t id) {
    for (int waited = 0; waited < kAnswerMs; waited += kSliceMs) {
        Frame f;
        const int got = peer.Receive(&f, kSliceMs);
        if (got < 0)
            return false;
        if (got > 0)
            return f.kind == FRAME_SEND_REPLY && f.id == id && f.body.size() == 8;
        pump();
    }
    __builtin_trap();  // a sent message left without an answer
}

std::vector<uint8_t> frame_part(uint8_t kind, const std::string& body) {
    std::vector<uint8_t> part{kind};
    part.insert(part.end(), body.begin(), body.end());
    return part;
}

}  // namespace

bool fuzz_read(const uint8_t* data, size_t size) {
    const Target& t = target();
    int fd = -1;
    if (endpoint_connect(t.endpoint, &fd) != ST_OK)
        __builtin_trap();
    Channel peer(fd);
    bool ok = true;
    uint32_t id = 0;
    for (FuzzBytes part : fuzz_split({data, size}, kFrames)) {
        if (part.empty())
            continue;
        const Frame f{part[0], ++id, std::string(part.begin() + 1, part.end())};
        if (peer.Send(f) != ST_OK) {
            ok = false;
            break;
        }
        if (f.kind == FRAME_SEND && !answered(peer, f.id)) {
            ok = false;
            break;
        }
        ok = ok && (f.kind == FRAME_POST || f.kind == FRAME_SEND);
    }
    // The posts before it are in the queue once a last send is answered.
    const Frame barrier{FRAME_SEND, ++id, winstate::remote_message_body(t.window, WM_NULL, 0, 0)};
    if (ok && (peer.Send(barrier) != ST_OK || !answered(peer, barrier.id)))
        ok = false;
    pump();
    return ok;
}

// What the servers and programs post and send to each other's windows: a
// completion as a command, application and registered messages, a text's
// length asked for by a send, and the close.
std::vector<FuzzSeed> fuzz_seeds() {
    const HWND w = target().window;
    const UINT registered = RegisterWindowMessage("WM_TRANSCOMPLETE");
    std::vector<std::vector<uint8_t>> frames = {
        frame_part(FRAME_POST, winstate::remote_message_body(w, WM_COMMAND, 32788, 0)),
        frame_part(FRAME_POST, winstate::remote_message_body(w, WM_USER + 5, 7, -1)),
        frame_part(FRAME_SEND, winstate::remote_message_body(w, registered, 1, 2)),
        frame_part(FRAME_SEND, winstate::remote_message_body(w, WM_USER + 0x100, 0, 0)),
        frame_part(FRAME_POST, winstate::remote_message_body(w, WM_NULL, 0, 0)),
        frame_part(FRAME_POST, winstate::remote_message_body(w, WM_CLOSE, 0, 0)),
    };
    return {{"messages", fuzz_join(frames)}};
}

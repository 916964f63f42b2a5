#include "platform/win/remote.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/ipc/desktop.h"
#include "platform/ipc/endpoint.h"
#include "platform/ipc/hub.h"
#include "platform/status.h"
#include "platform/win/find_replace.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

namespace {

constexpr uint32_t kSlots = 4096;
constexpr int kSliceMs = 10;
// A message number nothing posts: peeking for it runs only sent messages.
constexpr UINT kNoMessage = 0xFFFF;

// The state below lives for the whole process, never destroyed: the hub's
// thread and the detached send workers may still post, or look up the
// folder, while the exit handlers run.
std::mutex g_remote_mu;  // guards everything below
pid_t g_slotOwner = 0;
std::string& g_slotDir = *new std::string;  // the folder the slot was taken in
uint32_t g_slot = 0;
int g_slotLock = -1;
int g_listener = 0;  // the hub's id of the endpoint, 0 before it is opened
auto& g_channels = *new std::map<uint32_t, std::unique_ptr<Channel>>;  // posting, by slot

// The desktop's "win" folder is made and checked once per desktop, not on
// every post; when an open in it fails it is made again (remake_win_dir),
// so that a folder removed under a running process comes back.
std::mutex g_dir_mu;                           // guards the two below
std::string& g_dirDesktop = *new std::string;  // the desktop g_dir was made in
std::string& g_dir = *new std::string;         // "" until made

std::string make_win_dir(const std::string& desktop) {
    const std::string dir = desktop + "/win";
    return private_dir(desktop) == ST_OK && private_dir(dir) == ST_OK ? dir : "";
}

std::string win_dir() {
    const std::string desktop = desktop_path();
    std::lock_guard lock(g_dir_mu);
    if (g_dir.empty() || g_dirDesktop != desktop) {
        g_dir = make_win_dir(desktop);
        g_dirDesktop = desktop;
    }
    return g_dir;
}

int open_lock(const std::string& path, int* fd) {
    *fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return *fd >= 0 ? ST_OK : ST_FILE_OPEN;
}

// After the folder was made again: our slot's lock file went with the old
// one, so it is made and locked again, lest another process take the slot.
// Lock held.
void relock_slot(const std::string& dir) {
    struct stat st;
    if (g_slotOwner != getpid() || g_slotDir != dir || g_slotLock < 0 ||
        fstat(g_slotLock, &st) != 0 || st.st_nlink != 0)
        return;
    int fd = -1;
    if (open_lock(dir + "/" + std::to_string(g_slot) + ".lock", &fd) != ST_OK)
        return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return;
    }
    close(g_slotLock);
    g_slotLock = fd;
}

std::string remake_win_dir() {
    const std::string desktop = desktop_path();
    std::string dir = make_win_dir(desktop);
    {
        std::lock_guard lock(g_dir_mu);
        g_dir = dir;
        g_dirDesktop = desktop;
    }
    if (!dir.empty())
        relock_slot(dir);
    return dir;
}

// Runs `use` (a listen, connect or open) on `name` in the folder; when it
// fails the folder is made again and `use` runs once more. Lock held.
int in_win_dir(const std::string& name, int (*use)(const std::string&, int*), int* fd) {
    const std::string dir = win_dir();
    int st = dir.empty() ? ST_FILE_OPEN : use(dir + "/" + name, fd);
    if (st == ST_OK)
        return st;
    const std::string again = remake_win_dir();
    return again.empty() ? st : use(again + "/" + name, fd);
}

uint32_t slot_of(HWND hwnd) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hwnd) >> 20) & (kSlots - 1);
}

// Takes a free slot; a child made by fork, or a process whose desktop
// changed (a test's), takes a new one. Lock held.
uint32_t take_slot() {
    const std::string dir = win_dir();
    if (g_slotOwner == getpid() && g_slotDir == dir)
        return g_slot;
    if (g_slotOwner == getpid()) {
        if (g_listener != 0)
            Hub::Get().StopListening(g_listener);
        if (g_slotLock >= 0)
            close(g_slotLock);
    }
    g_slotOwner = getpid();
    g_slotDir = dir;
    g_slot = 0;
    g_slotLock = -1;
    g_listener = 0;
    g_channels.clear();
    for (uint32_t k = 1; k < kSlots && !dir.empty(); ++k) {
        int fd = -1;
        if (in_win_dir(std::to_string(k) + ".lock", open_lock, &fd) != ST_OK)
            break;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            g_slot = k;  // held until exit: the slot is ours
            g_slotLock = fd;
            break;
        }
        close(fd);
    }
    return g_slot;
}

struct Message {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

bool read_message(std::string_view body, Message* m) {
    WireReader r(body);
    m->hwnd = reinterpret_cast<HWND>(static_cast<uintptr_t>(r.U32()));
    m->msg = r.U32();
    m->wParam = r.U64();
    m->lParam = static_cast<LPARAM>(r.U64());
    return r.Done();
}

std::atomic<bool (*)()> g_busy{nullptr};

// Whether a message from another process may reach our windows. Its
// arguments arrive as bare numbers, so a message whose handler reads or
// calls through lParam (WM_SETTEXT, WM_GETTEXT, WM_TIMER's callback, the
// find dialog's FINDREPLACE, the notifications) would act on an address
// the sender chose: only value-carrying messages cross. The messages that
// end a program are refused while it serves clients.
bool accepted_from_outside(UINT msg) {
    if (msg == WM_QUIT || msg == WM_CLOSE) {
        bool (*busy)() = g_busy.load();
        return busy == nullptr || !busy();
    }
    if (msg == WM_NULL || msg == WM_COMMAND)  // a command: its id and a window handle
        return true;
    if (msg < WM_USER)
        return false;
    return msg < WM_REGISTERED_FIRST || msg != RegisterWindowMessage(FINDMSGSTRING);
}

// Sent messages wait for their window's thread, which the hub must not do:
// a few workers run them, and a queue of bounded length waits for them.
// A send beyond it is answered 0 at once.
constexpr size_t kMaxWorkers = 4;
constexpr size_t kMaxWaitingSends = 256;

struct PendingSend {
    ConnId conn;
    uint32_t id;
    Message m;
};

struct SendWorkers {
    std::mutex mu;
    std::condition_variable ready;
    std::deque<PendingSend> waiting;
    size_t workers = 0;
    size_t idle = 0;
};

SendWorkers& send_workers() {
    static SendWorkers* w = new SendWorkers;  // its threads run until exit
    return *w;
}

void reply_send(ConnId conn, uint32_t id, LRESULT result) {
    WireWriter w;
    w.U64(static_cast<uint64_t>(result));
    Hub::Get().Send(conn, Frame{FRAME_SEND_REPLY, id, std::move(w.Out())});
}

void run_sends(SendWorkers* w) {
    std::unique_lock lock(w->mu);
    for (;;) {
        ++w->idle;
        w->ready.wait(lock, [w] { return !w->waiting.empty(); });
        --w->idle;
        const PendingSend p = w->waiting.front();
        w->waiting.pop_front();
        lock.unlock();
        reply_send(p.conn, p.id, SendMessage(p.m.hwnd, p.m.msg, p.m.wParam, p.m.lParam));
        lock.lock();
    }
}

void queue_send(ConnId conn, uint32_t id, const Message& m) {
    SendWorkers& w = send_workers();
    {
        std::lock_guard lock(w.mu);
        if (w.waiting.size() < kMaxWaitingSends) {
            w.waiting.push_back(PendingSend{conn, id, m});
            if (w.idle == 0 && w.workers < kMaxWorkers) {
                try {
                    std::thread(run_sends, &w).detach();
                    ++w.workers;
                } catch (const std::system_error&) {
                    // The workers there are take it in turn.
                }
            }
            if (w.workers > 0) {
                w.ready.notify_one();
                return;
            }
            w.waiting.pop_back();
        }
    }
    reply_send(conn, id, 0);
}

// The endpoint's open connections, for a thread that reads them itself.
// Never destroyed: the hub's thread changes them until the process exits.
struct OpenConns {
    std::mutex mu;
    std::vector<ConnId> conns;
};
OpenConns& open_conns() {
    static OpenConns* c = new OpenConns;
    return *c;
}
std::atomic<uint64_t> g_connsGeneration{1};

void conn_opened(ConnId conn) {
    OpenConns& c = open_conns();
    std::lock_guard lock(c.mu);
    c.conns.push_back(conn);
    ++g_connsGeneration;
}

void conn_closed(ConnId conn) {
    OpenConns& c = open_conns();
    std::lock_guard lock(c.mu);
    std::erase(c.conns, conn);
    ++g_connsGeneration;
}

void serve_frame(ConnId conn, const FrameView& f) {
    Message m;
    if ((f.kind != FRAME_POST && f.kind != FRAME_SEND) || !read_message(f.body, &m)) {
        Hub::Get().Close(conn);
        return;
    }
    const bool accepted = accepted_from_outside(m.msg);
    if (f.kind == FRAME_POST) {
        if (accepted)
            PostMessage(m.hwnd, m.msg, m.wParam, m.lParam);
        return;
    }
    if (accepted)
        queue_send(conn, f.id, m);
    else
        reply_send(conn, f.id, 0);
}

// Lock held.
int connect_slot(uint32_t slot, int* fd) {
    return in_win_dir(std::to_string(slot), endpoint_connect, fd);
}

}  // namespace

int StartWindowEndpoint() {
    std::lock_guard lock(g_remote_mu);
    const uint32_t slot = take_slot();
    if (g_listener != 0)
        return ST_OK;
    if (slot == 0)
        return ST_FILE_OPEN;
    int fd = -1;
    const int st = in_win_dir(std::to_string(slot), endpoint_listen, &fd);
    if (st != ST_OK)
        return st;
    HubHandlers handlers{nullptr, conn_opened, conn_closed};
    handlers.view = serve_frame;
    return Hub::Get().Listen(fd, std::move(handlers), &g_listener);
}

uint64_t RemoteConnectionsGeneration() {
    return g_connsGeneration;
}

void RemoteConnections(std::vector<ConnId>* out) {
    OpenConns& c = open_conns();
    std::lock_guard lock(c.mu);
    *out = c.conns;
}

void RemoteTake(ConnId conn, const FrameView& frame) {
    serve_frame(conn, frame);
}

void SetRemoteBusyCheck(bool (*busy)()) {
    g_busy = busy;
}

namespace winstate {

uint32_t desktop_slot() {
    std::lock_guard lock(g_remote_mu);
    return take_slot();
}

uint32_t handle_slot(HWND hwnd) {
    return slot_of(hwnd);
}

bool slot_taken(uint32_t slot) {
    if (slot == 0 || slot >= kSlots)
        return false;
    if (slot == desktop_slot())
        return true;
    const std::string dir = win_dir();
    const int fd = dir.empty() ? -1
                               : open((dir + "/" + std::to_string(slot) + ".lock").c_str(),
                                      O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The holder keeps an exclusive lock for its lifetime: a shared one is
    // refused while it lives.
    const bool taken = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return taken;
}

bool remote_handle(HWND hwnd) {
    const uint32_t slot = slot_of(hwnd);
    return slot != 0 && slot != desktop_slot();
}

BOOL remote_post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const uint32_t slot = slot_of(hwnd);
    const Frame f{FRAME_POST, 0, remote_message_body(hwnd, msg, wParam, lParam)};
    std::lock_guard lock(g_remote_mu);
    // A channel that broke (its process restarted or ended) is made again once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::unique_ptr<Channel>& c = g_channels[slot];
        if (c == nullptr) {
            int fd = -1;
            if (connect_slot(slot, &fd) != ST_OK)
                break;
            c = std::make_unique<Channel>(fd);
        }
        if (c->Send(f) == ST_OK)
            return TRUE;
        c.reset();
    }
    g_channels.erase(slot);
    return FALSE;
}

LRESULT remote_send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    int fd = -1;
    {
        std::lock_guard lock(g_remote_mu);
        if (connect_slot(slot_of(hwnd), &fd) != ST_OK)
            return 0;
    }
    Channel c(fd);
    if (c.Send(Frame{FRAME_SEND, 1, remote_message_body(hwnd, msg, wParam, lParam)}) != ST_OK)
        return 0;
    for (;;) {
        Frame f;
        const int got = c.Receive(&f, kSliceMs);
        if (got < 0)
            return 0;
        if (got > 0) {
            WireReader r(f.body);
            const uint64_t result = r.U64();
            return f.kind == FRAME_SEND_REPLY && r.Done() ? static_cast<LRESULT>(result) : 0;
        }
        MSG m;
        PeekMessage(&m, nullptr, kNoMessage, kNoMessage, PM_NOREMOVE);
    }
}

std::string remote_message_body(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WireWriter w;
    w.U32(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hwnd)));
    w.U32(msg);
    w.U64(wParam);
    w.U64(static_cast<uint64_t>(lParam));
    return std::move(w.Out());
}

UINT remote_register_message(const std::string& folded) {
    std::string dir;
    if (desktop_dir(&dir) != ST_OK || folded.find('\n') != std::string::npos)
        return 0;
    const int lock = endpoint_lock(dir + "/messages.lock");
    if (lock < 0)
        return 0;
    std::ifstream in(dir + "/messages");
    std::string line;
    UINT index = 0;
    while (std::getline(in, line) && line != folded)
        ++index;
    UINT id = 0;
    if (line == folded && !in.fail()) {
        id = WM_REGISTERED_FIRST + index;
    } else if (index < 0x3FFF) {
        std::ofstream out(dir + "/messages", std::ios::app);
        out << folded << '\n';
        if (out.flush())
            id = WM_REGISTERED_FIRST + index;
    }
    close(lock);
    return id;
}

}  // namespace winstate

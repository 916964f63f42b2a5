#include "platform/ole/server.h"

#include <unistd.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/copy.h"
#include "platform/ipc/desktop.h"
#include "platform/ipc/endpoint.h"
#include "platform/ole/loop_reader.h"
#include "platform/status.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/remote.h"
#include "platform/win/window.h"

namespace {

// The hidden window's messages: calls or ended connections are waiting; the
// last client of an object answered on the reading thread has gone.
constexpr UINT WM_OLE_PENDING = WM_USER + 0x7E00;
constexpr UINT WM_OLE_LAST_CLIENT = WM_USER + 0x7E01;
constexpr char kWindowClass[] = "SuiteAutomationServer";
// A program started for its clients whose first client never calls (it gave
// up waiting for the start) ends after this long instead of staying for ever.
constexpr UINT_PTR kFirstClientTimer = 1;
std::atomic<UINT> g_firstClientWaitMs{60000};
// A client waits for each answer, so only a peer that floods has more calls
// than this waiting: it is let go rather than held in memory.
constexpr size_t kMaxWaitingCalls = 16;

struct Event {
    ConnId conn;
    bool closed;
    Frame frame;
};

// What the reading thread holds while it answers for an object answered
// there; a revoked registration is never answered again.
struct Answering {
    std::mutex mu;
    bool revoked = false;
};

struct Registration {
    CDispatchTarget* object;
    std::thread::id thread;  // the registering thread, whose loop serves it
    bool inLoop = false;     // served there, not on the reading thread
    std::shared_ptr<Answering> answering = std::make_shared<Answering>();
    DWORD flags;
    std::string path;
    int listener = 0;
    HWND window = nullptr;
    std::deque<Event> events;
    bool rung = false;                 // a WM_OLE_PENDING is on its way
    std::set<ConnId> connections;      // every open connection
    std::set<ConnId> clients;          // those that made a call
    std::map<ConnId, size_t> waiting;  // calls in `events`, by connection
    std::vector<std::string> spare;    // bodies of answered calls, for the next ones
};

// Answered calls' bodies kept for reuse, so that the reading thread fills
// memory it had before instead of taking a frame's size from the heap and
// the loop's thread giving it back on every call. Small: one call is
// usually under way; never a body of a large frame.
constexpr size_t kSpareBodies = 2;
constexpr size_t kSpareBodyMax = FrameDecoder::kKeptBytes;

std::mutex g_mu;  // guards the registrations
// Never destroyed: the hub's thread runs until the process ends, and a
// connection it ends during the exit still looks its registration up.
std::map<DWORD, Registration>& g_registrations = *new std::map<DWORD, Registration>();
DWORD g_next = 1;
std::atomic<bool> g_userCtrl{true};
// Bumped whenever a connection to an object served in a message loop opens,
// or a registration comes or goes: the loops' readers look again then.
std::atomic<uint64_t> g_loopGeneration{1};
// A call is running on this thread: the next ones wait until it returns.
thread_local bool t_serving = false;

// Queues a call or an ended connection for the registering thread; the
// window to ring, or null when it is rung already. Lock held.
HWND enqueue(Registration& r, ConnId conn, bool closed, Frame&& frame) {
    if (closed) {
        // The calls it left are not answered: their memory goes now.
        r.connections.erase(conn);
        if (r.waiting.erase(conn) != 0)
            std::erase_if(r.events, [conn](const Event& e) { return e.conn == conn; });
    } else if (++r.waiting[conn] > kMaxWaitingCalls) {
        Hub::Get().Close(conn);
        return nullptr;
    }
    r.events.push_back(Event{conn, closed, std::move(frame)});
    if (r.rung)
        return nullptr;
    r.rung = true;
    return r.window;
}

void push(DWORD id, ConnId conn, bool closed, Frame&& frame) {
    HWND ring = nullptr;
    {
        std::lock_guard lock(g_mu);
        auto it = g_registrations.find(id);
        if (it == g_registrations.end())
            return;
        Registration& r = it->second;
        ring = enqueue(r, conn, closed, std::move(frame));
        if (!closed && !r.spare.empty()) {
            frame.body = std::move(r.spare.back());  // the next frame is read into it
            r.spare.pop_back();
        }
    }
    if (ring != nullptr)
        PostMessage(ring, WM_OLE_PENDING, 0, 0);
}

// Answers a call, or ends a connection, of an object answered on the reading
// thread, there and then.
void answer_now(DWORD id, ConnId conn, const FrameView* frame);

// The call's strings stay for the thread's next call, the by-reference ones
// taken back from the answer that they were moved to (in order), so that a
// call of the same shape is decoded without the heap or zeroed memory;
// large ones are let go.
void keep_strings(WireCall& call, WireReply& reply) {
    size_t out = 0;
    for (WireArg& a : call.args) {
        if ((a.vt & VT_BYREF) != 0 && out < reply.outs.size())
            a.bytes.swap(reply.outs[out++].bytes);
        if (a.bytes.capacity() > kSpareBodyMax)
            std::string().swap(a.bytes);
    }
}

// A small answer whose client's next call was read with its call waits for
// that call's answer and goes out with it in one write, so that a client
// that sent calls ahead is woken once for all their answers. Whatever else
// happens first (that call waits its turn, the connection is closed, the
// loop's read ends) sends it on its own.
constexpr size_t kHeldAnswerMax = 64 * 1024;
struct HeldAnswers {
    ConnId conn = 0;
    std::string frames;
};
thread_local HeldAnswers t_held;

void send_held() {
    if (t_held.frames.empty())
        return;
    Hub::Get().SendEncoded(t_held.conn, t_held.frames);
    t_held.frames.clear();
}

// Never entered again on a thread while it runs (serve and the hub's reading
// thread take one call at a time), so its call is the thread's own. `hold`:
// the client's next call follows at once.
void answer(Registration& r, ConnId conn, const FrameView& frame, bool hold = false) {
    static thread_local WireCall call;
    if (t_held.conn != conn)
        send_held();
    if (frame.kind != FRAME_CALL || !wire_decode_call(frame.body, &call)) {
        send_held();
        Hub::Get().Close(conn);  // a malformed or foreign frame ends that client only
        return;
    }
    {
        std::lock_guard lock(g_mu);
        r.clients.insert(conn);
    }
    WireReply reply;
    if (call.dispid != 0 || !call.args.empty())  // dispid 0 without arguments: a ping
        r.object->Invoke(conn, call, &reply);
    // The answer's strings go to the socket from where they are.
    WireWriter body;
    std::vector<std::string_view> pieces;
    wire_write_reply(reply, &body);
    body.Pieces(&pieces);
    FrameGather encoded(FRAME_REPLY, frame.id, pieces);
    if (hold && t_held.frames.size() + encoded.Left() <= kHeldAnswerMax) {
        t_held.conn = conn;
        encoded.AppendLeft(&t_held.frames);
    } else {
        Hub::Get().Send(conn, FRAME_REPLY, frame.id, pieces, t_held.frames);
        t_held.frames.clear();
    }
    keep_strings(call, reply);
}

// Whether a weak registration has lost its last client in a program that
// runs for its clients only.
bool ends_with_last_client(const Registration& r) {
    return r.clients.empty() && (r.flags & ACTIVEOBJECT_WEAK) != 0 && !g_userCtrl;
}

// The registering thread's end of a weak registration: the registration
// goes and the thread's message loop ends. Unless a client has called since
// the last one left: that is looked at while no call is being answered, and
// none is answered after it, so a client is never answered and then dropped.
void end_registration(DWORD id) {
    std::shared_ptr<Answering> answering;
    {
        std::lock_guard lock(g_mu);
        auto it = g_registrations.find(id);
        if (it == g_registrations.end())
            return;
        answering = it->second.answering;
    }
    {
        std::lock_guard held(answering->mu);
        {
            std::lock_guard lock(g_mu);
            auto it = g_registrations.find(id);
            if (it == g_registrations.end() || !ends_with_last_client(it->second))
                return;
        }
        answering->revoked = true;
    }
    RevokeActiveObject(id, nullptr);
    PostQuitMessage(0);
}

void client_gone(DWORD id, Registration& r, ConnId conn) {
    bool last;
    {
        std::lock_guard lock(g_mu);
        if (r.clients.erase(conn) == 0)
            return;  // it never called: a probe, not a client
        last = ends_with_last_client(r);
    }
    if (!r.object->AnswersOnReadingThread()) {
        r.object->OnClientClosed(conn);
        if (last)
            end_registration(id);
        return;
    }
    {
        auto serving = r.object->Serving();
        r.object->OnClientClosed(conn);
    }
    if (last)
        PostMessage(r.window, WM_OLE_LAST_CLIENT, 0, 0);
}

// `frame` null: the connection ended.
void answer_now(DWORD id, ConnId conn, const FrameView* frame) {
    const bool closed = frame == nullptr;
    Registration* r;
    std::shared_ptr<Answering> answering;
    {
        std::lock_guard lock(g_mu);
        auto it = g_registrations.find(id);
        if (it == g_registrations.end())
            return;
        r = &it->second;
        answering = r->answering;
        if (closed)
            r->connections.erase(conn);
    }
    // The registration stays while this is held: revoking marks it first.
    std::lock_guard held(answering->mu);
    if (answering->revoked)
        return;
    if (closed) {
        client_gone(id, *r, conn);
        return;
    }
    auto serving = r->object->Serving();
    answer(*r, conn, *frame);
}

void keep_spare(DWORD id, std::string&& body) {
    if (body.capacity() > kSpareBodyMax)
        return;
    std::lock_guard lock(g_mu);
    auto it = g_registrations.find(id);  // the call may have revoked it
    // Its bytes stay: the next frame of the same size overwrites them
    // instead of the string zeroing its memory first.
    if (it != g_registrations.end() && it->second.spare.size() < kSpareBodies)
        it->second.spare.push_back(std::move(body));
}

// Serves the waiting events of a registration one by one, a few at a time,
// so that the thread's own messages (painting, timers) are not starved by
// a stream of calls. A call that runs a message loop of its own does not
// start the next call inside it: the outer loop takes the next one when
// the call has returned.
void serve(DWORD id) {
    constexpr int kBatch = 16;
    if (t_serving)
        return;
    t_serving = true;
    for (int served = 0;; ++served) {
        Registration* r;
        Event e;
        bool followed = false;  // the same client's next call waits right behind it
        {
            std::lock_guard lock(g_mu);
            auto it = g_registrations.find(id);
            if (it == g_registrations.end())
                break;
            r = &it->second;
            if (r->events.empty()) {
                r->rung = false;
                break;
            }
            if (served == kBatch) {
                PostMessage(r->window, WM_OLE_PENDING, 0, 0);  // the rest after the queue
                break;
            }
            e = std::move(r->events.front());
            r->events.pop_front();
            auto w = r->waiting.find(e.conn);
            if (!e.closed && w != r->waiting.end() && --w->second == 0)
                r->waiting.erase(w);
            followed = served + 1 < kBatch && !r->events.empty() &&
                       r->events.front().conn == e.conn && !r->events.front().closed;
        }
        if (e.closed) {
            send_held();
            client_gone(id, *r, e.conn);
            continue;
        }
        answer(*r, e.conn, FrameView{e.frame.kind, e.frame.id, e.frame.body}, followed);
        keep_spare(id, std::move(e.frame.body));
    }
    send_held();
    t_serving = false;
}

}  // namespace

uint64_t loop_generation() {
    return g_loopGeneration;
}

void loop_connections(std::vector<LoopConn>* out) {
    out->clear();
    const std::thread::id self = std::this_thread::get_id();
    std::lock_guard lock(g_mu);
    for (const auto& [id, r] : g_registrations)
        if (r.thread == self && r.inLoop)
            for (ConnId conn : r.connections)
                out->push_back(LoopConn{conn, id});
}

bool loop_serving() {
    return t_serving;
}

void loop_take(DWORD id, ConnId conn, const FrameView& frame, bool followed) {
    Registration* r;
    HWND ring = nullptr;
    bool queued = false;
    {
        std::lock_guard lock(g_mu);
        auto it = g_registrations.find(id);
        if (it == g_registrations.end()) {
            send_held();
            return;  // revoked: its calls are not answered
        }
        r = &it->second;
        queued = !r->events.empty() || t_serving;
        if (queued) {
            // Earlier calls wait in the queue, or one is running: this one
            // takes its turn after them.
            Frame f{frame.kind, frame.id, {}};
            if (!r->spare.empty()) {
                f.body = std::move(r->spare.back());
                r->spare.pop_back();
            }
            assign_bytes(f.body, frame.body);
            ring = enqueue(*r, conn, false, std::move(f));
        }
    }
    if (queued)
        send_held();
    if (ring != nullptr)
        PostMessage(ring, WM_OLE_PENDING, 0, 0);
    if (queued)
        return;
    t_serving = true;
    answer(*r, conn, frame, followed);
    t_serving = false;
}

void loop_read_done() {
    send_held();
}

namespace {

LRESULT server_window_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const bool firstClientDue = msg == WM_TIMER && wParam == kFirstClientTimer;
    if (msg != WM_OLE_PENDING && msg != WM_OLE_LAST_CLIENT && !firstClientDue)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    if (firstClientDue)
        KillTimer(hwnd, kFirstClientTimer);
    DWORD id = 0;
    bool last = false;
    {
        std::lock_guard lock(g_mu);
        for (auto& [key, r] : g_registrations)
            if (r.window == hwnd) {
                id = key;
                last = ends_with_last_client(r);  // unless a new client has called since
            }
    }
    if (msg == WM_OLE_PENDING)
        serve(id);
    else if (last)
        end_registration(id);
    return 0;
}

// Whether any object of this process has a connected client: the
// messages that would end the program are not taken from outside then.
bool serving_clients() {
    std::lock_guard lock(g_mu);
    for (const auto& [key, r] : g_registrations)
        if (!r.connections.empty())
            return true;
    return false;
}

HWND make_window() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASS wc;
        wc.lpfnWndProc = server_window_proc;
        wc.lpszClassName = kWindowClass;
        RegisterClass(&wc);
    });
    return CreateWindowEx(0, kWindowClass, "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
}

}  // namespace

int ole_rot_dir(std::string* dir) {
    int st = desktop_dir(dir);
    if (st == ST_OK) {
        *dir += "/rot";
        st = private_dir(*dir);
    }
    return st;
}

HRESULT RegisterActiveObject(CDispatchTarget* object, REFCLSID clsid, DWORD flags,
                             DWORD* registration) {
    std::string dir;
    if (object == nullptr || registration == nullptr)
        return E_INVALIDARG;
    if (ole_rot_dir(&dir) != ST_OK)
        return E_FAIL;
    const std::string name = dir + "/" + StringFromCLSID(clsid);
    const int lock = endpoint_lock(name + ".lock");
    int fd = -1;
    const int st = lock >= 0 ? endpoint_listen(name, &fd) : ST_FILE_LOCK;
    if (lock >= 0)
        close(lock);
    if (st == ST_SOCK_BIND)
        return CO_E_WRONG_SERVER_IDENTITY;
    if (st != ST_OK)
        return E_FAIL;
    SetRemoteBusyCheck(serving_clients);
    StartWindowEndpoint();  // so that clients can post to the server's windows
    const HWND window = make_window();
    DWORD id;
    {
        std::lock_guard guard(g_mu);
        id = g_next++;
        Registration& r = g_registrations[id];
        r.object = object;
        r.flags = flags;
        r.path = name;
        r.window = window;
        r.thread = std::this_thread::get_id();
        r.inLoop = !object->AnswersOnReadingThread();
    }
    if (!object->AnswersOnReadingThread())
        LoopReader::StartOnThisThread();  // the loop reads its clients itself
    HubHandlers handlers;
    if (object->AnswersOnReadingThread())
        handlers.view = [id](ConnId conn, const FrameView& f) { answer_now(id, conn, &f); };
    else
        handlers.frame = [id](ConnId conn, Frame&& f) { push(id, conn, false, std::move(f)); };
    handlers.opened = [id](ConnId conn) {
        std::lock_guard lock(g_mu);
        auto it = g_registrations.find(id);
        if (it != g_registrations.end())
            it->second.connections.insert(conn);
        ++g_loopGeneration;
    };
    if (object->AnswersOnReadingThread())
        handlers.closed = [id](ConnId conn) { answer_now(id, conn, nullptr); };
    else
        handlers.closed = [id](ConnId conn) { push(id, conn, true, Frame()); };
    int listener = 0;
    {
        // The listener is recorded before the hub can accept on it.
        std::lock_guard guard(g_mu);
        Hub::Get().Listen(fd, std::move(handlers), &listener);
        g_registrations[id].listener = listener;
    }
    if ((flags & ACTIVEOBJECT_WEAK) != 0 && !g_userCtrl)
        SetTimer(window, kFirstClientTimer, g_firstClientWaitMs, nullptr);
    *registration = id;
    return S_OK;
}

HRESULT RevokeActiveObject(DWORD registration, void*) {
    std::shared_ptr<Answering> answering;
    {
        std::lock_guard lock(g_mu);
        auto it = g_registrations.find(registration);
        if (it == g_registrations.end())
            return E_INVALIDARG;
        answering = it->second.answering;
    }
    {
        // Waits for a call being answered on the reading thread.
        std::lock_guard held(answering->mu);
        answering->revoked = true;
    }
    Registration r;
    {
        std::lock_guard lock(g_mu);
        auto it = g_registrations.find(registration);
        if (it == g_registrations.end())
            return E_INVALIDARG;
        r = std::move(it->second);
        g_registrations.erase(it);
        ++g_loopGeneration;
    }
    Hub::Get().StopListening(r.listener);
    unlink(r.path.c_str());
    for (ConnId conn : r.connections)
        Hub::Get().Close(conn);
    DestroyWindow(r.window);
    return S_OK;
}

void ole_set_first_client_wait(UINT ms) {
    g_firstClientWaitMs = ms;
}

void AfxOleSetUserCtrl(BOOL userCtrl) {
    g_userCtrl = userCtrl != FALSE;
}

BOOL AfxOleGetUserCtrl() {
    return g_userCtrl ? TRUE : FALSE;
}

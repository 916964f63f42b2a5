/*
 * Runs DDEML conversations over local sockets, for servers and clients alike. The hub's handlers
 * and the reader thread of each client conversation never run the application's callback; they
 * queue events with push, and serve runs them on the thread that called DdeInitialize. Server
 * events lead through server_frame to server_connect or server_transaction, which answer over the
 * same connection. A client call registers a Pending under a new id, writes its frame and then
 * either waits in wait_answer or leaves the answer to client_complete.
 */
#include "platform/net/ddeml.h"

#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "platform/ipc/desktop.h"
#include "platform/ipc/endpoint.h"
#include "platform/ipc/hub.h"
#include "platform/net/dde_handles.h"
#include "platform/status.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

// Carries nothing itself; it only wakes the instance's thread, and the events wait in the queue.
constexpr UINT WM_DDEML_PENDING = WM_USER + 0x7E10;
constexpr char kWindowClass[] = "SuiteDdeInstance";
constexpr int kConnectWaitMs = 5000;

enum class EventKind { ServerFrame, ServerClosed, Complete, ClientGone };

// ServerFrame and ServerClosed fill conn, the former also frame. Complete and ClientGone fill
// conv, the former also transaction and answer. The events are built by position, so the order of
// the fields matters.
struct Event {
    EventKind kind;
    ConnId conn = 0;  // server side
    Frame frame;
    uintptr_t conv = 0;  // client side
    DWORD transaction = 0;
    DdeAnswer answer;
};

// What is needed to undo a registration: the hub's listener to stop and the socket's path to
// unlink.
struct Service {
    std::string path;
    int listener = 0;
};

struct Instance {
    PFNCALLBACK callback = nullptr;
    DWORD commands = 0;
    std::thread::id thread;
    HWND window = nullptr;
    UINT lastError = DMLERR_NO_ERROR;
    std::deque<Event> events;
    // True from the first queued event until serve finds the queue empty, so a burst of events
    // posts one message.
    bool rung = false;
    std::map<std::string, Service> services;  // by folded name
};

// Holds a count on service and on topic, taken in server_connect and given back in server_closed.
struct ServerConv {
    DWORD inst = 0;
    ConnId conn = 0;
    HSZ service = nullptr;
    HSZ topic = nullptr;
};

// A transaction that is sent but not settled, kept under its frame id. item has a count of its
// own, so the caller may free its handle before the answer comes. done and answer serve
// synchronous calls; an asynchronous answer travels in an Event instead.
struct Pending {
    HSZ item = nullptr;
    UINT format = 0;
    UINT type = 0;
    bool async = false;
    bool done = false;
    DdeAnswer answer;
};

// Shared by the table, the reader thread and the calls in progress, so taking it out of the table
// does not destroy it under them. Once the reader runs, mu guards pending, nextId, dead and
// leaving.
struct ClientConv {
    DWORD inst = 0;
    int fd = -1;
    HSZ service = nullptr;
    HSZ topic = nullptr;
    std::thread reader;
    std::mutex mu;
    std::condition_variable cv;
    // Set by the reader as it ends; no answer can arrive after that.
    bool dead = false;
    // Set by close_client before it shuts the socket down, so the reader does not report our own
    // disconnect as the peer's.
    bool leaving = false;
    uint32_t nextId = 1;
    std::map<uint32_t, Pending> pending;
};

// Lock order: a thread may take this while it holds a conversation's mu, as read_answers does
// through push, so never take mu while holding this. The application's callback runs without it.
std::recursive_mutex g_ddeMu;  // guards everything below
std::map<DWORD, Instance> g_instances;
DWORD g_nextInstance = 1;
std::map<uintptr_t, ServerConv> g_serverConvs;
std::map<uintptr_t, std::shared_ptr<ClientConv>> g_clientConvs;
// One counter numbers both kinds of conversation, so a server handle never equals a client handle.
// 0 means no conversation.
uintptr_t g_nextConv = 0x1000;

void push(DWORD inst, Event&& e) {
    HWND ring = nullptr;
    {
        std::lock_guard lock(g_ddeMu);
        auto it = g_instances.find(inst);
        if (it == g_instances.end())
            return;
        it->second.events.push_back(std::move(e));
        // If rung is already set, a message is on its way or serve is still looping, and either
        // one reaches this event.
        if (!it->second.rung) {
            it->second.rung = true;
            ring = it->second.window;
        }
    }
    if (ring != nullptr)
        PostMessage(ring, WM_DDEML_PENDING, 0, 0);
}

void set_error(DWORD inst, UINT error) {
    std::lock_guard lock(g_ddeMu);
    auto it = g_instances.find(inst);
    if (it != g_instances.end())
        it->second.lastError = error;
}

// Copies the callback's address and calls it unlocked, because the application may call DDE
// functions from it while other threads push events. When the instance is gone the result is null,
// which server_connect takes as a refusal.
HDDEDATA call_back(DWORD inst, UINT type, UINT format, uintptr_t conv, HSZ a, HSZ b, HDDEDATA data,
                   ULONG_PTR d1, ULONG_PTR d2) {
    PFNCALLBACK cb;
    {
        std::lock_guard lock(g_ddeMu);
        auto it = g_instances.find(inst);
        if (it == g_instances.end())
            return nullptr;
        cb = it->second.callback;
    }
    return cb(type, format, reinterpret_cast<HCONV>(conv), a, b, data, d1, d2);
}

void answer(ConnId conn, uint32_t id, const DdeAnswer& a) {
    Hub::Get().Send(conn, Frame{FRAME_DDE_REPLY, id, dde_encode_answer(a)});
}

uintptr_t server_conv_of(ConnId conn) {
    std::lock_guard lock(g_ddeMu);
    for (auto& [id, c] : g_serverConvs)
        if (c.conn == conn)
            return id;
    return 0;
}

// Decides on a new client. The instance must still serve the name, both names must give handles,
// so an empty topic is refused, and the callback must agree. On success the two counts pass to the
// ServerConv.
void server_connect(DWORD inst, ConnId conn, uint32_t id, const DdeCall& call) {
    const HSZ service = dde_make_string(call.name);
    const HSZ topic = dde_make_string(call.item);
    bool registered;
    {
        std::lock_guard lock(g_ddeMu);
        auto it = g_instances.find(inst);
        registered = it != g_instances.end() && it->second.services.count(dde_fold(call.name));
    }
    const bool accepted = registered && service != nullptr && topic != nullptr &&
                          call_back(inst, XTYP_CONNECT, 0, 0, topic, service, nullptr, 0, 0);
    if (!accepted) {
        // Either handle may be null here; freeing null finds no entry and changes nothing.
        DdeFreeStringHandle(inst, service);
        DdeFreeStringHandle(inst, topic);
        answer(conn, id, DdeAnswer{});
        Hub::Get().Close(conn);
        return;
    }
    uintptr_t handle;
    {
        // Recorded before the answer goes out, so the client's next frame finds its conversation
        // and is not taken for one out of order.
        std::lock_guard lock(g_ddeMu);
        handle = g_nextConv++;
        g_serverConvs[handle] = ServerConv{inst, conn, service, topic};
    }
    answer(conn, id, DdeAnswer{true, 0, {}});
    // The first callback that carries the handle; XTYP_CONNECT was given 0 because no conversation
    // existed yet.
    call_back(inst, XTYP_CONNECT_CONFIRM, 0, handle, topic, service, nullptr, 0, 0);
}

// A transaction of a connected client, answered through the callback.
void server_transaction(DWORD inst, uintptr_t handle, uint32_t id, const DdeCall& call) {
    ServerConv c;
    {
        std::lock_guard lock(g_ddeMu);
        // Copied so that the callback runs without the lock and the answer still knows its
        // connection.
        c = g_serverConvs[handle];
    }
    DdeAnswer a;
    const HSZ item = call.op == DDE_OP_EXECUTE ? nullptr : dde_make_string(call.item);
    if (call.op == DDE_OP_REQUEST) {
        const HDDEDATA got =
            call_back(inst, XTYP_REQUEST, call.format, handle, c.topic, item, nullptr, 0, 0);
        UINT format = 0;
        // A null or unknown handle from the callback leaves ok false, which a synchronous client
        // sees as DMLERR_NOTPROCESSED. The bytes are copied out here, and the layer then frees the
        // handle the callback returned.
        a.ok = dde_data_of(got, &a.data, &format);
        a.format = format;
        DdeFreeDataHandle(got);
    } else {
        // This handle lives for the callback only, so a server that wants the bytes longer must
        // copy them.
        const HDDEDATA data = dde_make_data(call.data, call.format);
        const UINT type = call.op == DDE_OP_POKE ? XTYP_POKE : XTYP_EXECUTE;
        const HDDEDATA got = call_back(inst, type, call.format, handle, c.topic, item, data, 0, 0);
        // Only the DDE_FACK bit counts as acceptance; a null result refuses.
        a.ok = (reinterpret_cast<uintptr_t>(got) & DDE_FACK) != 0;
        DdeFreeDataHandle(data);
    }
    DdeFreeStringHandle(inst, item);
    answer(c.conn, id, a);
}

void server_frame(DWORD inst, ConnId conn, Frame& f) {
    DdeCall call;
    const uintptr_t handle = server_conv_of(conn);
    // The first frame must be a connect and no later one may be. A request on a new connection
    // compares false with true and closes it; a second connect compares true with false and does
    // the same.
    if (f.kind != FRAME_DDE || !dde_decode_call(f.body, &call) ||
        (call.op == DDE_OP_CONNECT) != (handle == 0)) {
        Hub::Get().Close(conn);  // a malformed or out-of-order frame ends that client only
        return;
    }
    if (handle == 0)
        server_connect(inst, conn, f.id, call);
    else
        server_transaction(inst, handle, f.id, call);
}

void server_closed(DWORD inst, ConnId conn) {
    const uintptr_t handle = server_conv_of(conn);
    // A connection that was refused, or closed before its connect, has no conversation, so the
    // application hears nothing of it.
    if (handle == 0)
        return;
    ServerConv c;
    {
        std::lock_guard lock(g_ddeMu);
        c = g_serverConvs[handle];
        g_serverConvs.erase(handle);
    }
    call_back(inst, XTYP_DISCONNECT, 0, handle, nullptr, nullptr, nullptr, 0, 0);
    DdeFreeStringHandle(inst, c.service);
    DdeFreeStringHandle(inst, c.topic);
}

// Delivers an asynchronous answer. The conversation may have been closed or the transaction
// abandoned since the reader queued the event, and then no callback runs.
void client_complete(DWORD inst, Event& e) {
    std::shared_ptr<ClientConv> conv;
    {
        std::lock_guard lock(g_ddeMu);
        auto it = g_clientConvs.find(e.conv);
        if (it == g_clientConvs.end())
            return;
        conv = it->second;
    }
    Pending p;
    {
        std::lock_guard lock(conv->mu);
        auto it = conv->pending.find(e.transaction);
        if (it == conv->pending.end())
            return;  // abandoned
        p = it->second;
        // Removed before the callback, so a DdeAbandonTransaction made inside it finds nothing and
        // cannot free the item a second time.
        conv->pending.erase(it);
    }
    HDDEDATA data = nullptr;
    // The callback gets null for a refusal, TRUE for an accepted poke or execute and a data handle
    // for a request.
    if (e.answer.ok)
        data = p.type == XTYP_REQUEST ? dde_make_data(std::move(e.answer.data), e.answer.format)
                                      : reinterpret_cast<HDDEDATA>(TRUE);
    call_back(inst, XTYP_XACT_COMPLETE, p.format, e.conv, conv->topic, p.item, data, e.transaction,
              0);
    if (p.type == XTYP_REQUEST)
        DdeFreeDataHandle(data);  // the layer's handle: it lives for the callback only
    DdeFreeStringHandle(inst, p.item);
}

// Runs the instance's waiting events on its thread.
void serve(DWORD inst) {
    for (;;) {
        Event e;
        {
            std::lock_guard lock(g_ddeMu);
            // Looked up afresh on each round, because the callback just run may have uninitialized
            // the instance.
            auto it = g_instances.find(inst);
            if (it == g_instances.end())
                return;
            if (it->second.events.empty()) {
                // Cleared under the lock that saw the queue empty, so an event pushed after this
                // posts a message of its own.
                it->second.rung = false;
                return;
            }
            // Taken off the queue before it runs: a callback that makes a synchronous call enters
            // serve again through serve_own_thread and must not meet the same event.
            e = std::move(it->second.events.front());
            it->second.events.pop_front();
        }
        switch (e.kind) {
            case EventKind::ServerFrame:
                server_frame(inst, e.conn, e.frame);
                break;
            case EventKind::ServerClosed:
                server_closed(inst, e.conn);
                break;
            case EventKind::Complete:
                client_complete(inst, e);
                break;
            case EventKind::ClientGone:
                // The conversation stays in the table after this, until DdeDisconnect or
                // DdeUninitialize closes it.
                call_back(inst, XTYP_DISCONNECT, 0, e.conv, nullptr, nullptr, nullptr, 0, 0);
                break;
        }
    }
}

// Serves the events of the calling thread's instances (a synchronous call
// waits for a server of its own thread).
void serve_own_thread() {
    // The ids are gathered first, because serve has to run unlocked and its callbacks may add or
    // remove instances.
    std::vector<DWORD> mine;
    {
        std::lock_guard lock(g_ddeMu);
        for (auto& [id, in] : g_instances)
            if (in.thread == std::this_thread::get_id() && !in.events.empty())
                mine.push_back(id);
    }
    for (DWORD id : mine)
        serve(id);
}

LRESULT instance_window_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_DDEML_PENDING)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // Ids start at 1, so 0 means no match, as for a message that outlives its instance.
    DWORD inst = 0;
    {
        std::lock_guard lock(g_ddeMu);
        for (auto& [id, in] : g_instances)
            if (in.window == hwnd)
                inst = id;
    }
    if (inst != 0)
        serve(inst);
    return 0;
}

// Creates the window on the calling thread, so its messages, and with them the callbacks, arrive
// there. The class is registered once for the whole process.
HWND make_window() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASS wc;
        wc.lpfnWndProc = instance_window_proc;
        wc.lpszClassName = kWindowClass;
        RegisterClass(&wc);
    });
    return CreateWindowEx(0, kWindowClass, "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
}

// Two digits a byte, so a slash or a byte outside ASCII cannot reach the file name: ab becomes
// 6162. The unsigned char keeps the table index from going negative.
std::string hex(std::string_view s) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Server and client both derive the socket's path here, from the name alone. Folding makes Prices
// and PRICES meet at one socket. The path is meaningful only with ST_OK.
int service_path(HSZ service, std::string* path) {
    std::string name;
    if (!dde_string_of(service, &name))
        return ST_BAD_ARG;
    std::string dir;
    int st = desktop_dir(&dir);
    if (st == ST_OK) {
        dir += "/dde";
        st = private_dir(dir);
    }
    *path = dir + "/" + hex(dde_fold(name));
    return st;
}

std::shared_ptr<ClientConv> client_conv(HCONV conv) {
    std::lock_guard lock(g_ddeMu);
    auto it = g_clientConvs.find(reinterpret_cast<uintptr_t>(conv));
    return it == g_clientConvs.end() ? nullptr : it->second;
}

// The reader of a client conversation: answers go to their waiting call or,
// for asynchronous transactions, to the instance's events.
void read_answers(uintptr_t handle, std::shared_ptr<ClientConv> conv) {
    // The reader has a descriptor of its own. The shutdown in close_client still ends it, because
    // that acts on the socket behind both descriptors.
    Channel channel(dup(conv->fd));
    Frame f;
    for (;;) {
        DdeAnswer a;
        const int got = channel.Receive(&f, -1);
        // Anything but a well-formed reply ends the conversation, not just the one transaction.
        if (got != 1 || f.kind != FRAME_DDE_REPLY || !dde_decode_answer(f.body, &a))
            break;
        std::lock_guard lock(conv->mu);
        auto it = conv->pending.find(f.id);
        if (it == conv->pending.end())
            continue;  // abandoned or timed out
        if (it->second.async) {
            // The entry stays in pending until client_complete takes it, so an abandon can still
            // cancel the callback while the event waits.
            push(conv->inst, Event{EventKind::Complete, 0, {}, handle, f.id, std::move(a)});
        } else {
            it->second.answer = std::move(a);
            it->second.done = true;
            conv->cv.notify_all();
        }
    }
    bool tell;
    {
        std::lock_guard lock(conv->mu);
        // Setting this and waking the waiters makes them return at once instead of running out
        // their time.
        conv->dead = true;
        tell = !conv->leaving;
        conv->cv.notify_all();
    }
    if (tell)
        push(conv->inst, Event{EventKind::ClientGone, 0, {}, handle, 0, {}});
}

// Waits for the answer of a synchronous call; serves the thread's own
// instances meanwhile. False when the time ran out or the peer died.
bool wait_answer(ClientConv& conv, uint32_t id, DWORD timeoutMs, DdeAnswer* out, UINT* error) {
    const DWORD start = GetTickCount();
    for (;;) {
        {
            std::unique_lock lock(conv.mu);
            // Waits in slices of 10 ms, because nothing signals this condition when an event
            // arrives for a server on this same thread.
            conv.cv.wait_for(lock, std::chrono::milliseconds(10),
                             [&] { return conv.pending[id].done || conv.dead; });
            Pending& p = conv.pending[id];
            if (p.done || conv.dead) {
                // done is looked at apart from dead, so an answer that arrived just before the
                // peer went away still counts.
                const bool done = p.done;
                *out = std::move(p.answer);
                conv.pending.erase(id);
                *error = done ? DMLERR_NO_ERROR : DMLERR_SERVER_DIED;
                return done;
            }
            // The unsigned difference holds across a wrap of the tick count: from 0xFFFFFFF0 to
            // 0x10 is 32 ms. error keeps the timeout code the caller put there.
            if (GetTickCount() - start >= timeoutMs) {
                conv.pending.erase(id);  // a late answer is dropped
                return false;
            }
        }
        // Called without the conversation's lock, since a callback may use the same conversation.
        // A long callback delays the next look at the time.
        serve_own_thread();
    }
}

UINT timeout_error(UINT type) {
    return type == XTYP_REQUEST
               ? DMLERR_DATAACKTIMEOUT
               : (type == XTYP_POKE ? DMLERR_POKEACKTIMEOUT : DMLERR_EXECACKTIMEOUT);
}

// Ends a client conversation. Erasing the table entry first makes a second close of the handle do
// nothing, so the thread is joined and the descriptor closed once.
void close_client(uintptr_t handle) {
    std::shared_ptr<ClientConv> conv;
    {
        std::lock_guard lock(g_ddeMu);
        auto it = g_clientConvs.find(handle);
        if (it == g_clientConvs.end())
            return;
        conv = it->second;
        g_clientConvs.erase(it);
    }
    {
        std::lock_guard lock(conv->mu);
        conv->leaving = true;
        for (auto& [id, p] : conv->pending)
            DdeFreeStringHandle(conv->inst, p.item);
        conv->pending.clear();
    }
    // Wakes the reader, which otherwise waits in Receive without limit.
    shutdown(conv->fd, SHUT_RDWR);
    // No lock may be held here: on its way out the reader takes mu, and g_ddeMu as well if it
    // pushes an event.
    if (conv->reader.joinable())
        conv->reader.join();
    // Closed only after the join, because the reader duplicates this descriptor when it starts.
    close(conv->fd);
    DdeFreeStringHandle(conv->inst, conv->service);
    DdeFreeStringHandle(conv->inst, conv->topic);
}

}  // namespace

UINT DdeInitialize(DWORD* idInst, PFNCALLBACK callback, DWORD commands, DWORD) {
    if (idInst == nullptr || callback == nullptr)
        return DMLERR_INVALIDPARAMETER;
    const HWND window = make_window();
    if (window == nullptr)
        return DMLERR_SYS_ERROR;
    std::lock_guard lock(g_ddeMu);
    const DWORD id = g_nextInstance++;
    Instance& in = g_instances[id];
    in.callback = callback;
    in.commands = commands;
    // Lets serve_own_thread find the instances whose events a waiting call must run itself.
    in.thread = std::this_thread::get_id();
    in.window = window;
    *idInst = id;
    return DMLERR_NO_ERROR;
}

BOOL DdeUninitialize(DWORD idInst) {
    std::vector<uintptr_t> clients;
    std::vector<ConnId> servers;
    std::map<std::string, Service> services;
    HWND window;
    {
        std::lock_guard lock(g_ddeMu);
        auto it = g_instances.find(idInst);
        if (it == g_instances.end())
            return FALSE;
        for (auto& [h, c] : g_clientConvs)
            if (c->inst == idInst)
                clients.push_back(h);
        for (auto& [h, c] : g_serverConvs)
            if (c.inst == idInst)
                servers.push_back(c.conn);
        services = std::move(it->second.services);
        window = it->second.window;
        // From here push and call_back find no instance, so the application gets no callback
        // during the rest of the teardown.
        g_instances.erase(it);
    }
    for (auto& [name, s] : services) {
        Hub::Get().StopListening(s.listener);
        unlink(s.path.c_str());
    }
    // Done after the lock is released: close_client joins a reader that may be waiting in push for
    // that same lock.
    for (uintptr_t h : clients)
        close_client(h);
    for (ConnId c : servers)
        Hub::Get().Close(c);
    {
        std::lock_guard lock(g_ddeMu);
        for (auto it = g_serverConvs.begin(); it != g_serverConvs.end();)
            it = it->second.inst == idInst ? g_serverConvs.erase(it) : std::next(it);
    }
    DestroyWindow(window);
    return TRUE;
}

UINT DdeGetLastError(DWORD idInst) {
    std::lock_guard lock(g_ddeMu);
    auto it = g_instances.find(idInst);
    if (it == g_instances.end())
        return DMLERR_DLL_NOT_INITIALIZED;
    // Reading clears the error, so a second call in a row returns DMLERR_NO_ERROR.
    const UINT error = it->second.lastError;
    it->second.lastError = DMLERR_NO_ERROR;
    return error;
}

HDDEDATA DdeNameService(DWORD idInst, HSZ service, HSZ, UINT command) {
    std::string name;
    {
        std::lock_guard lock(g_ddeMu);
        auto it = g_instances.find(idInst);
        if (it == g_instances.end())
            return nullptr;
        if ((it->second.commands & APPCMD_CLIENTONLY) != 0 || !dde_string_of(service, &name)) {
            it->second.lastError = DMLERR_DLL_USAGE;
            return nullptr;
        }
        auto found = it->second.services.find(dde_fold(name));
        if (command == DNS_UNREGISTER) {
            if (found == it->second.services.end())
                return nullptr;
            Hub::Get().StopListening(found->second.listener);
            unlink(found->second.path.c_str());
            it->second.services.erase(found);
            return reinterpret_cast<HDDEDATA>(TRUE);
        }
        // Registering a name this instance already serves is an error, as is any command other
        // than the two handled here.
        if (command != DNS_REGISTER || found != it->second.services.end()) {
            it->second.lastError = DMLERR_INVALIDPARAMETER;
            return nullptr;
        }
    }
    std::string path;
    int fd = -1;
    int st = service_path(service, &path);
    // Held only while the socket is being set up. Failing to get it fails the registration.
    const int lock = st == ST_OK ? endpoint_lock(path + ".lock") : -1;
    if (st == ST_OK)
        st = lock >= 0 ? endpoint_listen(path, &fd) : ST_FILE_LOCK;
    if (lock >= 0)
        close(lock);
    if (st != ST_OK) {
        set_error(idInst, DMLERR_DLL_USAGE);  // another program serves the name
        return nullptr;
    }
    HubHandlers handlers;
    // The handlers capture the id and not a pointer, so events for an instance that has gone are
    // simply dropped by push.
    handlers.frame = [idInst](ConnId conn, Frame&& f) {
        push(idInst, Event{EventKind::ServerFrame, conn, std::move(f), 0, 0, {}});
    };
    handlers.closed = [idInst](ConnId conn) {
        push(idInst, Event{EventKind::ServerClosed, conn, {}, 0, 0, {}});
    };
    // Held until the service is in the table. A client's first frame cannot be queued from another
    // thread before that, and server_connect would refuse it if the name were not there yet.
    std::lock_guard guard(g_ddeMu);
    int listener = 0;
    Hub::Get().Listen(fd, std::move(handlers), &listener);
    g_instances[idInst].services[dde_fold(name)] = Service{path, listener};
    return reinterpret_cast<HDDEDATA>(TRUE);
}

HCONV DdeConnect(DWORD idInst, HSZ service, HSZ topic, void*) {
    std::string serviceName, topicName, path;
    {
        std::lock_guard lock(g_ddeMu);
        if (g_instances.count(idInst) == 0)
            return nullptr;
    }
    if (!dde_string_of(service, &serviceName) || !dde_string_of(topic, &topicName) ||
        service_path(service, &path) != ST_OK) {
        set_error(idInst, DMLERR_INVALIDPARAMETER);
        return nullptr;
    }
    int fd = -1;
    if (endpoint_connect(path, &fd) != ST_OK) {
        set_error(idInst, DMLERR_NO_CONV_ESTABLISHED);
        return nullptr;
    }
    auto conv = std::make_shared<ClientConv>();
    conv->inst = idInst;
    conv->fd = fd;
    const uint32_t id = conv->nextId++;
    // Entered before the reader starts and the frame is written, so the answer finds its entry. No
    // lock is needed while no other thread knows the conversation.
    conv->pending[id] = Pending{};
    uintptr_t handle;
    {
        std::lock_guard lock(g_ddeMu);
        handle = g_nextConv++;
        g_clientConvs[handle] = conv;
    }
    conv->reader = std::thread(read_answers, handle, conv);
    DdeCall call{DDE_OP_CONNECT, serviceName, topicName, 0, {}};
    DdeAnswer a;
    UINT error = DMLERR_NO_CONV_ESTABLISHED;
    if (fd_write_frame(fd, Frame{FRAME_DDE, id, dde_encode_call(call)}) != ST_OK ||
        !wait_answer(*conv, id, kConnectWaitMs, &a, &error) || !a.ok) {
        // Also stops the reader. service and topic are still null at this point, and freeing null
        // does nothing.
        close_client(handle);
        set_error(idInst, DMLERR_NO_CONV_ESTABLISHED);
        return nullptr;
    }
    conv->service = dde_make_string(serviceName);
    conv->topic = dde_make_string(topicName);
    return reinterpret_cast<HCONV>(handle);
}

// Closes client conversations only; a server's handle is not in that table and gives FALSE. On
// return the reader thread has ended.
BOOL DdeDisconnect(HCONV conv) {
    if (!client_conv(conv))
        return FALSE;
    close_client(reinterpret_cast<uintptr_t>(conv));
    return TRUE;
}

HDDEDATA DdeClientTransaction(const BYTE* data, DWORD length, HCONV handle, HSZ item, UINT format,
                              UINT type, DWORD timeoutMs, DWORD* result) {
    const std::shared_ptr<ClientConv> conv = client_conv(handle);
    if (!conv)
        return nullptr;
    DdeCall call;
    call.format = format;
    if (type == XTYP_REQUEST)
        call.op = DDE_OP_REQUEST;
    else if (type == XTYP_POKE)
        call.op = DDE_OP_POKE;
    else if (type == XTYP_EXECUTE)
        call.op = DDE_OP_EXECUTE;
    // op stays 0 for a type that is not supported, which fails here. An execute needs no item.
    bool ok = call.op != 0 && (type == XTYP_EXECUTE || dde_string_of(item, &call.item));
    if (ok && type != XTYP_REQUEST) {
        // This length means that data is a data handle and not a pointer. Its bytes are copied and
        // the handle itself is not freed here. A null data is accepted only with length 0.
        if (length == 0xFFFFFFFF)
            ok = dde_data_of(reinterpret_cast<HDDEDATA>(const_cast<BYTE*>(data)), &call.data,
                             nullptr);
        else if (data != nullptr && length <= kDdeMaxData)
            call.data.assign(reinterpret_cast<const char*>(data), length);
        else
            ok = length == 0;
    }
    if (!ok) {
        set_error(conv->inst, DMLERR_INVALIDPARAMETER);
        return nullptr;
    }
    const bool async = timeoutMs == TIMEOUT_ASYNC;
    uint32_t id;
    {
        std::lock_guard lock(conv->mu);
        if (conv->dead) {
            set_error(conv->inst, DMLERR_SERVER_DIED);
            return nullptr;
        }
        id = conv->nextId++;
        // This count belongs to the Pending; each way a transaction ends has to give it back. For
        // an execute with a null item it does nothing.
        DdeKeepStringHandle(conv->inst, item);
        conv->pending[id] = Pending{item, format, type, async, false, {}};
    }
    if (fd_write_frame(conv->fd, Frame{FRAME_DDE, id, dde_encode_call(call)}) != ST_OK) {
        std::lock_guard lock(conv->mu);
        conv->pending.erase(id);
        DdeFreeStringHandle(conv->inst, item);
        set_error(conv->inst, DMLERR_SERVER_DIED);
        return nullptr;
    }
    if (async) {
        // The same id comes back in XTYP_XACT_COMPLETE and is what DdeAbandonTransaction takes.
        if (result != nullptr)
            *result = id;
        return reinterpret_cast<HDDEDATA>(TRUE);
    }
    DdeAnswer a;
    // Preset for the case that time runs out; wait_answer replaces it when an answer comes or the
    // server is gone.
    UINT error = timeout_error(type);
    const bool answered = wait_answer(*conv, id, timeoutMs, &a, &error);
    DdeFreeStringHandle(conv->inst, item);
    if (!answered || !a.ok) {
        // An answer with ok false means the server refused; without an answer the error is the
        // timeout or DMLERR_SERVER_DIED.
        set_error(conv->inst, answered ? DMLERR_NOTPROCESSED : error);
        return nullptr;
    }
    if (result != nullptr)
        *result = DDE_FACK;
    // The data handle of a request belongs to the caller, who frees it with DdeFreeDataHandle.
    // TRUE for a poke or execute is no handle.
    return type == XTYP_REQUEST ? dde_make_data(std::move(a.data), a.format)
                                : reinterpret_cast<HDDEDATA>(TRUE);
}

BOOL DdeAbandonTransaction(DWORD idInst, HCONV handle, DWORD transaction) {
    const std::shared_ptr<ClientConv> conv = client_conv(handle);
    if (!conv || conv->inst != idInst)
        return FALSE;
    std::lock_guard lock(conv->mu);
    auto it = conv->pending.find(transaction);
    // A synchronous entry is refused, as wait_answer is still using it. For an asynchronous one
    // erasing is enough: the reader drops a late answer and client_complete skips one already
    // queued.
    if (it == conv->pending.end() || !it->second.async) {
        set_error(idInst, DMLERR_UNFOUNDQUEUEID);
        return FALSE;
    }
    DdeFreeStringHandle(idInst, it->second.item);
    conv->pending.erase(it);
    return TRUE;
}

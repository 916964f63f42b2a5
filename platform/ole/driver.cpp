/*
 * Connects to automation servers, starting a class's registered program when none answers, and
 * carries calls to them. InvokeHelper turns its variable arguments into wire values, IDispatch
 * writes and sends them, and Exchange waits for the answer with the same id, painting and serving
 * window connections meanwhile; the results are then copied into the caller's variables. Calls
 * made with InvokeAhead are only queued, go out with the next ordinary call, and have their
 * outcomes picked up while a later answer is awaited. A broken connection makes the dispatch
 * object unusable for good, while a timeout does not.
 */
#include "platform/ole/driver.h"

#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include "platform/clock.h"
#include "platform/copy.h"
#include "platform/ipc/spin.h"
#include "platform/ole/loop_reader.h"
#include "platform/ole/server.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/remote.h"

namespace {

// How often a waiting client paints, and how long a started program may
// take to serve.
constexpr int kSliceMs = 10;
constexpr int kStartWaitMs = 30000;

// Builds the exception for a failure of the exchange itself, as opposed to an error code the
// server answered with. Codes without a text of their own get the general one, but the exception
// still carries the code.
COleDispatchException transport_error(HRESULT hr) {
    switch (hr) {
        case RPC_E_DISCONNECTED:
            return COleDispatchException(hr, "the automation server has gone");
        case RPC_E_TIMEOUT:
            return COleDispatchException(hr, "the automation server did not answer in time");
        case RPC_E_INVALID_DATA:
            return COleDispatchException(hr, "the automation server answered with bad data");
        default:
            return COleDispatchException(hr, "the automation call failed");
    }
}

// The filter admits only WM_PAINT, so posted input stays queued until the call is over. The count
// of 100 bounds the loop if painting keeps producing more paint messages.
void paint_windows() {
    MSG msg;
    for (int i = 0; i < 100 && PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++i)
        DispatchMessage(&msg);
}

// Reads the unnamed value of a key under HKEY_CLASSES_ROOT. A missing key, a failed read and a
// type other than REG_SZ all give the empty string, which callers treat as not registered.
std::string read_default(const std::string& key) {
    HKEY h = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS)
        return "";
    char value[512] = {};
    // One byte of the zeroed buffer is held back, so at most 511 bytes are filled and the text
    // ends in a NUL even if the stored data has none.
    DWORD size = sizeof value - 1, type = 0;
    const LONG e =
        RegQueryValueEx(h, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(h);
    return e == ERROR_SUCCESS && type == REG_SZ ? std::string(value) : std::string();
}

LONG write_default(const std::string& key, const std::string& value) {
    HKEY h = nullptr;
    LONG e = RegCreateKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_WRITE, nullptr, &h, nullptr);
    if (e != ERROR_SUCCESS)
        return e;
    // The size includes the terminating NUL: "abc" is stored as 4 bytes.
    e = RegSetValueEx(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                      static_cast<DWORD>(value.size() + 1));
    RegCloseKey(h);
    return e;
}

// Starts the class's registered program from bin/.
HRESULT start_server(REFCLSID clsid) {
    const std::string program =
        read_default("CLSID\\" + StringFromCLSID(clsid) + "\\LocalServer32");
    if (program.empty())
        return REGDB_E_CLASSNOTREG;
    // Only a file name is taken: the registry cannot point activation outside bin/.
    if (program == "." || program == ".." || program.find_first_of("/\\") != std::string::npos)
        return CO_E_SERVER_EXEC_FAILURE;
    const std::string path = ole_program_bin() + "/" + program;
    // The file is checked beforehand because ole_start_program does not report an execv that
    // fails.
    if (access(path.c_str(), X_OK) != 0 || !ole_start_program(path))
        return CO_E_SERVER_EXEC_FAILURE;
    return S_OK;
}

}  // namespace

// Detached: its own session, reaped at once by a middle process, so it is
// never a zombie of the client; it keeps only the standard descriptors, so
// it holds none of the client's files or sockets. No shell is involved.
bool ole_start_program(const std::string& path, const char* argument) {
    // The strings and argv are built before the fork, so the child has nothing to allocate; in a
    // process with several threads another thread could hold the allocator's lock at the fork.
    std::string arg0 = path, arg1 = argument;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    const pid_t middle = fork();
    if (middle < 0)
        return false;
    if (middle == 0) {
        if (fork() == 0) {
            setsid();
            close_range(3, ~0U, 0);
            execv(argv[0], argv);
            // Reached only if execv failed. _exit skips the exit handlers and stdio buffers
            // inherited from the client, which would otherwise run or be written twice.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    // Success says that the middle process ran and exited with 0, not that the program is running.
    // CreateDispatch learns that by connecting.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Hands out a connection only after the server has answered a ping on it. Each failure gives
// MK_E_UNAVAILABLE with *out null, which CreateDispatch takes as the sign to start the program.
HRESULT ole_connect(REFCLSID clsid, IDispatch** out) {
    *out = nullptr;
    StartWindowEndpoint();                  // so that the server can post to the client's windows
    LoopReader::ReadWindowsOnThisThread();  // and the posts come without a hop
    std::string dir;
    int fd = -1;
    if (ole_rot_dir(&dir) != ST_OK ||
        endpoint_connect(dir + "/" + StringFromCLSID(clsid), &fd) != ST_OK)
        return MK_E_UNAVAILABLE;
    auto* dispatch = new IDispatch(fd);
    try {
        WireReply reply;
        // Only a failed exchange throws here. The result code in the reply is not looked at, since
        // even a refusal shows that the server is serving.
        dispatch->Call(WireCall(), &reply);  // a ping: a server on its way out fails it
    } catch (const COleDispatchException&) {
        dispatch->Release();
        return MK_E_UNAVAILABLE;
    }
    *out = dispatch;
    return S_OK;
}

ULONG IDispatch::Release() {
    // The new count is kept in a local because refs_ is gone once the object has deleted itself.
    const ULONG left = --refs_;
    if (left == 0)
        delete this;
    return left;
}

// Sends the call the caller has written into send_ and waits for its answer. Callers hold mu_
// throughout, so one exchange at a time uses the connection, the call ids and the queued calls.
void IDispatch::Exchange(WireReplyView* reply) {
    if (dead_)
        throw transport_error(RPC_E_DISCONNECTED);
    const uint32_t id = ++nextCall_;
    send_.Pieces(&sendPieces_);
    const int st = fd_write_pieces(channel_.fd(), FRAME_CALL, id, sendPieces_, ahead_);
    ahead_.clear();
    // A failed write may have left part of a frame on the stream, so nothing more can be sent on
    // it and later calls fail at once.
    if (st != ST_OK) {
        dead_ = true;
        throw transport_error(RPC_E_DISCONNECTED);
    }
    const DWORD start = GetTickCount();
    const DWORD limit = AfxOleGetMessageFilter()->GetMessagePendingDelay();
    static thread_local std::vector<pollfd> fds;
    // The answer of a short call comes within microseconds: the first wait
    // spins a little before it sleeps.
    for (int spin = ipc_spin_us();; spin = 0) {
        FrameView f;
        const int got = Receive(&f, &fds, spin);
        if (got < 0) {
            dead_ = true;
            throw transport_error(RPC_E_DISCONNECTED);
        }
        if (got > 0 && f.kind == FRAME_REPLY && f.id == id) {
            // An answer that cannot be decoded ends the connection, whereas in TakeAhead it only
            // becomes the outcome of that one call.
            if (!wire_decode_reply(f.body, reply)) {
                dead_ = true;
                throw transport_error(RPC_E_INVALID_DATA);
            }
            LoopReader::NoteTraffic();
            return;
        }
        if (got > 0 && f.kind == FRAME_REPLY && TakeAhead(f))
            continue;
        if (got > 0)
            continue;  // the late answer of a call that timed out
        paint_windows();
        // Checked only after a slice that brought no frame. The unsigned difference survives the
        // wrap of the tick count: a start of 0xFFFFFFF0 and a present of 0x10 give 0x20, or 32 ms.
        // dead_ stays false, so the connection can be used again, and the late answer is dropped
        // by its id.
        if (GetTickCount() - start >= limit)
            throw transport_error(RPC_E_TIMEOUT);
    }
}

// Tells Exchange one of three things: below 0 the connection is lost, 0 nothing has come yet,
// above 0 a frame is in *f. Entry 0 of fds is the server's channel and the window connections
// follow it, hence the 1 passed to ServeWindows.
int IDispatch::Receive(FrameView* f, std::vector<pollfd>* fds, int spinUs) {
    // The window connections the thread reads itself are read meanwhile,
    // as the hub would: what other processes post or send to the process's
    // windows is not held up by the call.
    fds->assign(1, pollfd{channel_.fd(), POLLIN, 0});
    LoopReader::WindowFds(fds);
    // Input the channel already holds would not wake a poll on the descriptor, so it is taken
    // before any waiting.
    if (channel_.Ready())
        return channel_.Receive(f, kSliceMs);
    // Without window connections the channel does its own waiting, and poll_spin is used only for
    // the first, spinning wait.
    if (fds->size() == 1) {
        if (spinUs > 0 && poll_spin(fds->data(), 1, kSliceMs, spinUs) <= 0)
            return 0;
        return channel_.Receive(f, kSliceMs);
    }
    // An interrupted or failed poll counts as nothing yet, too: Exchange paints, checks its limit
    // and tries again.
    if (poll_spin(fds->data(), fds->size(), kSliceMs, spinUs) <= 0)
        return 0;
    LoopReader::ServeWindows(*fds, 1);
    // Any event bit leads to a read, not just POLLIN, so a hang-up or an error is noticed by the
    // read instead of being polled again.
    return (*fds)[0].revents != 0 ? channel_.ReceiveReadable(f) : 0;
}

void IDispatch::Call(DISPID dispid, WORD flags, VARTYPE vtRet, const std::vector<WireValue>& args,
                     const std::function<void(const WireReplyView&)>& take) {
    std::lock_guard lock(mu_);
    wire_write_call(dispid, flags, vtRet, args, &send_);
    WireReplyView reply;
    Exchange(&reply);
    // Runs while mu_ is still held, because the reply holds views of received bytes that the next
    // exchange may replace. An exception from take passes to the caller and leaves the connection
    // usable.
    take(reply);
}

// Files an answer under its ticket if it belongs to a call sent ahead. False means that the id is
// not awaited, as with the late answer of an ordinary call.
bool IDispatch::TakeAhead(const FrameView& f) {
    auto it = std::find(awaited_.begin(), awaited_.end(), f.id);
    if (it == awaited_.end())
        return false;
    awaited_.erase(it);
    WireReplyView reply;
    if (!wire_decode_reply(f.body, &reply))
        reply.hr = RPC_E_INVALID_DATA;
    constexpr size_t kKept = 64;  // outcomes nobody asked for do not pile up
    // At 64 entries one is dropped to admit the new one, so the store never grows beyond that. A
    // ticket whose outcome was dropped reads as pending in AheadResult.
    if (outcomes_.size() >= kKept)
        outcomes_.erase(outcomes_.begin());
    outcomes_[f.id] = Outcome{reply.hr, reply.result.number};
    return true;
}

// Queues a call without writing to the connection: the next Exchange passes the queue to its own
// write. No outcome can therefore appear until another call is made on this object.
uint32_t IDispatch::CallAhead(DISPID dispid, WORD flags, VARTYPE vtRet,
                              const std::vector<WireValue>& args) {
    std::lock_guard lock(mu_);
    if (dead_)
        throw transport_error(RPC_E_DISCONNECTED);
    // By-reference arguments are refused because TakeAhead keeps only the result code and the
    // integer result, and the caller's variables may be gone when the answer comes.
    for (const WireValue& a : args)
        if ((a.vt & VT_BYREF) != 0)
            throw COleDispatchException(DISP_E_TYPEMISMATCH,
                                        "a call sent ahead takes no reference");
    WireWriter body;
    wire_write_call(dispid, flags, vtRet, args, &body);
    const uint32_t id = ++nextCall_;
    // The frame is joined into a string of its own, so the caller's argument buffers are no longer
    // needed after the return.
    ahead_ += frame_encode(Frame{FRAME_CALL, id, body.Join()});
    awaited_.push_back(id);
    return id;
}

bool IDispatch::AheadOutcome(uint32_t ticket, HRESULT* hr, long* result) {
    std::lock_guard lock(mu_);
    auto it = outcomes_.find(ticket);
    if (it == outcomes_.end())
        return false;
    *hr = it->second.hr;
    *result = it->second.result;
    // An outcome is handed out once; asking again with the same ticket gives false.
    outcomes_.erase(it);
    return true;
}

void IDispatch::Call(const WireCall& call, WireReply* reply) {
    std::lock_guard lock(mu_);
    std::vector<WireValue> args;
    for (const WireArg& a : call.args)
        args.push_back(WireValue{a.vt, a.number, a.bytes, a.null});
    wire_write_call(call.dispid, call.flags, call.vtRet, args, &send_);
    WireReplyView view;
    Exchange(&view);
    reply->hr = view.hr;
    // The strings are copied, as the reply outlives the lock and the received bytes behind the
    // view.
    reply->result = WireArg{view.result.vt, view.result.number, std::string(view.result.bytes),
                            view.result.null};
    reply->outs.clear();
    for (const WireValue& v : view.outs)
        reply->outs.push_back(WireArg{v.vt, v.number, std::string(v.bytes), v.null});
}

// A null or empty name gives CO_E_CLASSSTRING, and a name without a readable CLSID entry gives
// REGDB_E_CLASSNOTREG.
HRESULT CLSIDFromProgID(const char* progId, CLSID* clsid) {
    if (progId == nullptr || *progId == '\0')
        return CO_E_CLASSSTRING;
    const std::string text = read_default(std::string(progId) + "\\CLSID");
    if (text.empty())
        return REGDB_E_CLASSNOTREG;
    return CLSIDFromString(text.c_str(), clsid);
}

// Writes the entries that CLSIDFromProgID and start_server read. The program must be a bare file
// name, since start_server refuses one with a slash. The first failed write stops the rest, and
// entries already written stay.
HRESULT RegisterServerClass(REFCLSID clsid, const char* progId, const char* program) {
    const std::string id = StringFromCLSID(clsid);
    const bool ok = write_default(std::string(progId) + "\\CLSID", id) == ERROR_SUCCESS &&
                    write_default("CLSID\\" + id + "\\ProgID", progId) == ERROR_SUCCESS &&
                    write_default("CLSID\\" + id + "\\LocalServer32", program) == ERROR_SUCCESS;
    return ok ? S_OK : E_FAIL;
}

HRESULT GetActiveObject(REFCLSID clsid, void*, LPDISPATCH* out) {
    return ole_connect(clsid, out);
}

// Finds the directory of the suite's programs from the running executable. /opt/suite/bin/app
// gives /opt/suite/bin; /build/tests/app does not lie in a bin directory, so it gives
// SUITE_STAGE_DIR with /bin added, or /build/tests when that variable is unset or empty.
std::string ole_program_bin() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    // readlink adds no NUL, so the length it returned sets the end of the text.
    std::string dir = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
    dir = dir.substr(0, dir.rfind('/'));
    if (dir.size() >= 4 && dir.compare(dir.size() - 4, 4, "/bin") == 0)
        return dir;
    const char* stage = std::getenv("SUITE_STAGE_DIR");
    return stage != nullptr && *stage != '\0' ? std::string(stage) + "/bin" : dir;
}

BOOL COleDispatchDriver::CreateDispatch(REFCLSID clsid, HRESULT* error) {
    ReleaseDispatch();
    std::string dir;
    HRESULT hr = ole_rot_dir(&dir) == ST_OK ? S_OK : E_FAIL;
    // Starters of a class take turns: the second finds the first's server.
    const int lock =
        SUCCEEDED(hr) ? endpoint_lock(dir + "/" + StringFromCLSID(clsid) + ".start") : -1;
    if (SUCCEEDED(hr) && lock < 0)
        hr = E_FAIL;
    if (SUCCEEDED(hr) && FAILED(ole_connect(clsid, &m_lpDispatch))) {
        hr = start_server(clsid);
        const uint64_t deadline = monotonic_ms() + kStartWaitMs;
        // Connecting is the test of whether the program serves yet, repeated about every 10 ms for
        // up to 30 seconds. If start_server failed, hr is already an error and the loop is
        // skipped.
        while (SUCCEEDED(hr) && FAILED(ole_connect(clsid, &m_lpDispatch))) {
            if (monotonic_ms() >= deadline) {
                hr = CO_E_SERVER_EXEC_FAILURE;
                break;
            }
            usleep(kSliceMs * 1000);
        }
    }
    // Held until the server answers or the wait is given up. Released earlier, it would let a
    // second starter find no server and start the program again.
    if (lock >= 0)
        close(lock);
    m_bAutoRelease = TRUE;
    if (error != nullptr)
        *error = hr;
    return SUCCEEDED(hr) ? TRUE : FALSE;
}

BOOL COleDispatchDriver::CreateDispatch(const char* progId, HRESULT* error) {
    CLSID clsid;
    const HRESULT hr = CLSIDFromProgID(progId, &clsid);
    if (FAILED(hr)) {
        if (error != nullptr)
            *error = hr;
        return FALSE;
    }
    return CreateDispatch(clsid, error);
}

// With autoRelease FALSE the driver uses the object but leaves its reference for the caller to
// release.
void COleDispatchDriver::AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease) {
    ReleaseDispatch();
    m_lpDispatch = dispatch;
    m_bAutoRelease = autoRelease;
}

// The reference passes to the caller, so ReleaseDispatch no longer finds anything to release.
LPDISPATCH COleDispatchDriver::DetachDispatch() {
    LPDISPATCH d = m_lpDispatch;
    m_lpDispatch = nullptr;
    return d;
}

// The pointer is cleared whether or not the reference was released, so a repeated call does
// nothing.
void COleDispatchDriver::ReleaseDispatch() {
    if (m_lpDispatch != nullptr && m_bAutoRelease)
        m_lpDispatch->Release();
    m_lpDispatch = nullptr;
}

namespace {

// Where each by-reference argument of a call goes back.
struct OutSlot {
    VARTYPE vt;
    void* to;
};

// Reads the arguments InvokeHelper was given, described by `info`.
void collect_args(const BYTE* info, va_list ap, std::vector<WireValue>* args,
                  std::vector<OutSlot>* outs) {
    // Each byte of the description is one argument's kind and a zero byte ends it; a null
    // description means no arguments. The 0x40 bit marks a reference: 0x03 is a long, 0x43 a
    // pointer to one.
    for (const BYTE* p = info; p != nullptr && *p != 0; ++p) {
        WireValue a;
        switch (*p) {
            case 0x02:
            case 0x0B:
                a.vt = *p;
                // A short is promoted to int when passed through an ellipsis, so int is the type
                // to read for both kinds.
                a.number = va_arg(ap, int);
                break;
            case 0x03:
                a.vt = VT_I4;
                // The argument must be read as a full long, though the wire carries only 32 bits
                // of it.
                a.number = static_cast<int32_t>(va_arg(ap, long));
                break;
            case 0x08: {
                a.vt = VT_BSTR;
                const char* s = va_arg(ap, const char*);
                a.null = s == nullptr;
                // A view of the caller's string, not a copy, so the string must last until the
                // call is written.
                a.bytes = s != nullptr ? std::string_view(s) : std::string_view();
                break;
            }
            case 0x42: {
                a.vt = VT_I2 | VT_BYREF;
                auto* v = va_arg(ap, short*);
                a.number = v != nullptr ? *v : 0;
                // A null pointer gets a slot as well, which keeps the slots matched one for one
                // with the values the server returns; copy_back then skips it.
                outs->push_back({a.vt, v});
                break;
            }
            case 0x43: {
                a.vt = VT_I4 | VT_BYREF;
                auto* v = va_arg(ap, long*);
                a.number = v != nullptr ? static_cast<int32_t>(*v) : 0;
                outs->push_back({a.vt, v});
                break;
            }
            case 0x48: {
                a.vt = VT_BSTR | VT_BYREF;
                auto* v = va_arg(ap, BSTR*);
                BSTR b = v != nullptr ? *v : nullptr;
                a.null = b == nullptr;
                // The BSTR's own length is used, not the distance to a NUL, so the server learns
                // the whole capacity: a 256-byte buffer holding "ab" travels as 256 bytes.
                a.bytes = std::string_view(reinterpret_cast<const char*>(b), SysStringByteLen(b));
                outs->push_back({a.vt, v});
                break;
            }
            default:
                throw COleDispatchException(DISP_E_TYPEMISMATCH, "unknown parameter type");
        }
        args->push_back(a);
    }
}

// Copies an answer's by-reference arguments back to the caller's variables,
// each buffer once and never beyond its capacity.
void copy_back(const WireReplyView& reply, const std::vector<OutSlot>& outs) {
    // The server returns one value for each by-reference argument, in argument order, so position
    // alone pairs them. A different count or type is bad data; slots before a wrong type have
    // already been filled by then.
    if (reply.outs.size() != outs.size())
        throw transport_error(RPC_E_INVALID_DATA);
    for (size_t r = 0; r < outs.size(); ++r) {
        const WireValue& back = reply.outs[r];
        const OutSlot& out = outs[r];
        if (back.vt != out.vt)
            throw transport_error(RPC_E_INVALID_DATA);
        if (out.to == nullptr)
            continue;
        if (out.vt == (VT_I2 | VT_BYREF)) {
            *static_cast<short*>(out.to) = static_cast<short>(back.number);
        } else if (out.vt == (VT_I4 | VT_BYREF)) {
            *static_cast<long*>(out.to) = back.number;
        } else {
            // A null BSTR receives a newly allocated string, which the caller must free. An
            // existing buffer is filled in place: with 10 bytes, an answer of 4 replaces the first
            // 4 and an answer of 20 is cut to 10.
            BSTR& b = *static_cast<BSTR*>(out.to);
            if (b == nullptr && !back.null)
                b = SysAllocStringByteLen(back.bytes.data(), static_cast<UINT>(back.bytes.size()));
            else if (b != nullptr)  // never beyond the caller's buffer
                copy_bytes(b, back.bytes.data(),
                           std::min<size_t>(back.bytes.size(), SysStringByteLen(b)));
        }
    }
}

// Stores only the three listed types and leaves *pvRet alone for others. A returned BSTR is a new
// allocation that the caller frees, and any nonzero VT_BOOL, such as -1, becomes TRUE.
void store_return(const WireReplyView& reply, VARTYPE vtRet, void* pvRet) {
    if (pvRet == nullptr)
        return;
    if (vtRet == VT_I4)
        *static_cast<long*>(pvRet) = reply.result.number;
    else if (vtRet == VT_BOOL)
        *static_cast<BOOL*>(pvRet) = reply.result.number != 0 ? TRUE : FALSE;
    else if (vtRet == VT_BSTR)
        *static_cast<BSTR*>(pvRet) =
            reply.result.null ? nullptr
                              : SysAllocStringByteLen(reply.result.bytes.data(),
                                                      static_cast<UINT>(reply.result.bytes.size()));
}

// collect_args with what it throws kept for the caller, which must end its
// va_list before passing it on.
std::exception_ptr collect_guarded(const BYTE* info, va_list ap, std::vector<WireValue>* args,
                                   std::vector<OutSlot>* outs) {
    try {
        collect_args(info, ap, args, outs);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace

void COleDispatchDriver::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                      const BYTE* pbParamInfo, ...) {
    if (m_lpDispatch == nullptr)
        throw COleDispatchException(E_FAIL, "no automation object attached");
    std::vector<WireValue> args;
    std::vector<OutSlot> outs;
    va_list ap;
    va_start(ap, pbParamInfo);
    const std::exception_ptr failed = collect_guarded(pbParamInfo, ap, &args, &outs);
    va_end(ap);
    if (failed)
        std::rethrow_exception(failed);
    m_lpDispatch->Call(dwDispID, wFlags, vtRet, args, [&](const WireReplyView& reply) {
        // Checked before anything is copied, so a refused call leaves the caller's variables as
        // they were.
        if (FAILED(reply.hr))
            throw COleDispatchException(reply.hr, "the automation server refused the call");
        copy_back(reply, outs);
        store_return(reply, vtRet, pvRet);
    });
}

uint32_t COleDispatchDriver::InvokeAhead(DISPID dwDispID, WORD wFlags, VARTYPE vtRet,
                                         const BYTE* pbParamInfo, ...) {
    if (m_lpDispatch == nullptr)
        throw COleDispatchException(E_FAIL, "no automation object attached");
    std::vector<WireValue> args;
    std::vector<OutSlot> outs;
    va_list ap;
    va_start(ap, pbParamInfo);
    const std::exception_ptr failed = collect_guarded(pbParamInfo, ap, &args, &outs);
    va_end(ap);
    if (failed)
        std::rethrow_exception(failed);
    // outs is not passed on: CallAhead throws if there is a by-reference argument, so no slot is
    // ever left waiting for a value.
    return m_lpDispatch->CallAhead(dwDispID, wFlags, vtRet, args);
}

HRESULT COleDispatchDriver::AheadResult(uint32_t ticket, long* result) {
    // E_PENDING stands when no object is attached, the answer has not been received, or the
    // outcome was already taken. *result changes only when there is an outcome, and result may be
    // null.
    HRESULT hr = E_PENDING;
    long value = 0;
    if (m_lpDispatch != nullptr && m_lpDispatch->AheadOutcome(ticket, &hr, &value) &&
        result != nullptr)
        *result = value;
    return hr;
}

COleMessageFilter* AfxOleGetMessageFilter() {
    // One filter serves the whole process, created on first use. Exchange reads its delay after
    // sending each call, so a change applies to later calls and not to one already waiting.
    static COleMessageFilter filter;
    return &filter;
}

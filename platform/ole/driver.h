// The client side of automation: class lookup, activation, the dispatch
// driver and the message filter.
//
// A ProgID names a class id in HKEY_CLASSES_ROOT ("<ProgID>\CLSID"), and the
// class id names its program ("CLSID\{...}\LocalServer32", a file name in the
// program folder's bin/). CreateDispatch attaches to the running object of
// the class, or starts its program with the argument vector
// {program, "-Embedding"} (never through a shell) and waits, bounded, for
// it to serve; starters of one class take turns under a lock, so clients
// starting a server at the same moment get the same one.
//
// InvokeHelper calls a method by dispid and waits for its answer. While it
// waits, the calling thread paints its windows (WM_PAINT) and runs nothing
// else; what other processes post or send to the process's windows, when
// the thread reads those connections itself, it hands on meanwhile. A server that is gone or goes
// away gives COleDispatchException RPC_E_DISCONNECTED at once; one that has not answered within the
// message filter's pending delay gives RPC_E_TIMEOUT (its late answer is dropped). The layer's
// clock (GetTickCount) measures the delay, so a test's manual clock decides it.
#pragma once

#include <poll.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ipc/endpoint.h"
#include "platform/ole/wire.h"

// A connection to a running automation object. Counted: the last Release
// closes the connection, and the server learns that its client has gone.
class IDispatch {
public:
    ULONG AddRef() { return ++refs_; }
    ULONG Release();
    // Sends the call and waits for the answer as described above; throws
    // COleDispatchException. Calls of several threads take turns.
    void Call(const WireCall& call, WireReply* reply);
    // The same with the arguments' bytes where they are: `take` gets the
    // answer read in place (its bytes valid only while it runs), and copies
    // out what it keeps. The connection's send and receive buffers are kept
    // from call to call.
    void Call(DISPID dispid, WORD flags, VARTYPE vtRet, const std::vector<WireValue>& args,
              const std::function<void(const WireReplyView&)>& take);
    // A call whose answer the caller need not wait for (no argument by
    // reference): it goes out with the next call, in the same write, and
    // its answer, which the server gives first, is read in that call's wait.
    // Its ticket, for AheadOutcome.
    uint32_t CallAhead(DISPID dispid, WORD flags, VARTYPE vtRet,
                       const std::vector<WireValue>& args);
    // The outcome of a call sent ahead, once its answer was read: true with
    // its result code and integer result (the outcome is then forgotten).
    bool AheadOutcome(uint32_t ticket, HRESULT* hr, long* result);

private:
    friend HRESULT ole_connect(REFCLSID clsid, IDispatch** out);
    explicit IDispatch(int fd) : channel_(fd) {}
    // Sends the calls ahead and the call in send_ and waits for its answer,
    // read into *reply. Lock held.
    void Exchange(WireReplyView* reply);
    // The next frame of the connection as Channel::Receive gives it, waiting
    // a slice at most; the thread's window connections are read meanwhile.
    // The first wait spins up to `spinUs` microseconds before it sleeps.
    int Receive(FrameView* f, std::vector<pollfd>* fds, int spinUs);
    // Keeps the outcome of a call sent ahead when `f` answers one.
    bool TakeAhead(const FrameView& f);
    std::atomic<ULONG> refs_{1};
    std::mutex mu_;
    Channel channel_;
    WireWriter send_;
    std::vector<std::string_view> sendPieces_;
    uint32_t nextCall_ = 0;
    bool dead_ = false;
    struct Outcome {
        HRESULT hr;
        long result;
    };
    std::string ahead_;              // calls to go out with the next one, whole frames
    std::vector<uint32_t> awaited_;  // tickets sent whose answers are still to come
    std::map<uint32_t, Outcome> outcomes_;
};
using LPDISPATCH = IDispatch*;

// The class id registered for `progId`: REGDB_E_CLASSNOTREG when there is
// none, CO_E_CLASSSTRING when it is malformed.
HRESULT CLSIDFromProgID(const char* progId, CLSID* clsid);

// Registers a class: "<progId>\CLSID", "CLSID\{...}\ProgID" and
// "CLSID\{...}\LocalServer32" = `program`, a file name in bin/.
HRESULT RegisterServerClass(REFCLSID clsid, const char* progId, const char* program);

// Connects to the running object of the class: MK_E_UNAVAILABLE when none
// serves. *out is a new reference.
HRESULT GetActiveObject(REFCLSID clsid, void* reserved, LPDISPATCH* out);

// The folder activation starts programs from: bin/ of the program folder
// (the running program's own folder when it is a bin/, else
// $SUITE_STAGE_DIR/bin).
std::string ole_program_bin();

// Starts the program at `path` with {path, `argument`} ("-Embedding", as
// activation does), detached and without a shell; false when it could not be
// started.
bool ole_start_program(const std::string& path, const char* argument = "-Embedding");

class COleDispatchDriver {
public:
    COleDispatchDriver() = default;
    explicit COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease = TRUE)
        : m_lpDispatch(dispatch), m_bAutoRelease(autoRelease) {}
    virtual ~COleDispatchDriver() { ReleaseDispatch(); }
    COleDispatchDriver(const COleDispatchDriver&) = delete;
    COleDispatchDriver& operator=(const COleDispatchDriver&) = delete;

    // Attaches to the running object of the class or starts its program
    // (see above). FALSE on failure, with the reason in *error when given.
    BOOL CreateDispatch(REFCLSID clsid, HRESULT* error = nullptr);
    BOOL CreateDispatch(const char* progId, HRESULT* error = nullptr);
    void AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease = TRUE);
    LPDISPATCH DetachDispatch();
    void ReleaseDispatch();

    // Calls method `dwDispID`. `pbParamInfo` holds one VTS_ code per
    // argument that follows: VTS_I2, VTS_I4, VTS_BOOL (an int), VTS_BSTR (a
    // const char*), VTS_PI2 (short*), VTS_PI4 (long*), VTS_PBSTR (BSTR*:
    // its buffer is sent whole and what comes back is copied into it, never
    // beyond its capacity). vtRet VT_I4 or VT_BOOL stores into a long or
    // BOOL at pvRet, VT_BSTR a new BSTR (the caller frees it), VT_EMPTY
    // nothing. Throws COleDispatchException; without a dispatch attached,
    // E_FAIL.
    void InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                      const BYTE* pbParamInfo, ...);
    // The same call sent ahead of the next one (IDispatch::CallAhead): its
    // arguments by value only. Its ticket; throws as InvokeHelper does.
    uint32_t InvokeAhead(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, const BYTE* pbParamInfo, ...);
    // The outcome of a call sent ahead, once the next call has returned:
    // S_OK with its integer result in *result, the server's failure code,
    // or E_PENDING when its answer has not been read (the next call failed
    // or was not made yet).
    HRESULT AheadResult(uint32_t ticket, long* result);

    LPDISPATCH m_lpDispatch = nullptr;
    BOOL m_bAutoRelease = TRUE;
};

// The process's message filter: how long an outgoing call may wait.
class COleMessageFilter {
public:
    void SetMessagePendingDelay(DWORD ms) { pendingDelay_ = ms; }
    DWORD GetMessagePendingDelay() const { return pendingDelay_; }

private:
    std::atomic<DWORD> pendingDelay_{60000};
};
COleMessageFilter* AfxOleGetMessageFilter();

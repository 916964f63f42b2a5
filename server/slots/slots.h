// The translation server's client slots: one engine shared by up to 128
// clients. One client at a time is the active one, whose context (source
// text, dictionary list, mode, translation state) is in the engine; every
// switch saves the outgoing client's state and puts the incoming one's back.
// Asynchronous translations run on one worker thread; a completion is posted
// to the client's window when the job ends. The engine is loaded by the first
// Init and unloaded when the last client ends. A switch reopens the
// dictionary list and sets the mode only when they differ from what the
// engine has.
//
// Threads: every method is called from the serving thread. The worker is the
// only other thread inside the engine, and only while a job holds it; the
// serving thread touches the engine only when the worker is out of it (a job
// that is still inside refuses every switch, stale or not, and the last End
// waits for it to leave before it closes the clients' dictionaries). Shared state is
// guarded by one mutex; the stop probe, which the engine polls on either
// thread, reads only atomics.
//
// A handle is bound to the connection whose Init received it: Owns tells the
// automation layer whether a caller may use it, and EndConnection ends the
// slots of a connection that has gone, releasing a lock it held.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/trnproto/trnproto.h"

constexpr int SLOT_MAX_CLIENTS = 128;
constexpr int SLOT_BUFFER_BYTES = 65536;  // the job's text buffers and a slot's state buffer
constexpr int SLOT_STATE_DIRECT = 1024;   // GetInfo: larger state strings are written directly
constexpr int SLOT_STALE_MS = 4000;  // a finished job blocks others this long past the time-out
constexpr int SLOT_TIME_OUT_START = 10000;

// The count of an InfoBlock, and whether it lies in 0..32.
int slot_info_count(const unsigned char* info);
bool slot_info_valid(const unsigned char* info);

// A client's text buffer: its bytes and its capacity as the client's string
// reports it (characters; the room the server counts in bytes).
struct SlotText {
    char* data = nullptr;
    uint32_t capacity = 0;
};

// The engine operations the slots drive, in the call layer's signatures.
struct SlotEngine {
    int (*init)(const char* root);
    int (*term)();
    int (*translate)(int32_t client, int kind, const char* text, int32_t* length, char* out,
                     unsigned char* info);
    int (*gettrntxt)(int32_t client, int32_t* length, char* out);
    int (*getinfo)(int32_t client, int32_t* length, unsigned char* state, unsigned char* info);
    int (*setinfo)(int32_t client, const char* source, const char* translation, int stateLength,
                   const unsigned char* state, unsigned char* info, unsigned char* info2);
    int (*setdicname)(int32_t client, const char* list);
    int (*setmode)(int32_t client, const char* mode);
    void (*setowner)(int32_t client);
    bool (*locked)();
    int (*unlock)();
    // Installs the stop probe in a started engine (a start removes it).
    void (*setprobe)(int (*probe)());
};
// The engine call layer (server/tsapi) with the engine's stop probe.
SlotEngine slot_call_layer();

// Millisecond tick of the server's clock, compared by signed difference.
using SlotClock = std::function<uint32_t()>;
SlotClock slot_system_clock();
// Posts WM_COMMAND(commandId) to a client's window; called with the slots'
// mutex held, so it must not block nor call back.
using SlotPoster = std::function<void(uint32_t window, uint32_t commandId)>;

struct ClientSlot {
    bool inUse = false;
    bool hasTranslation = false;
    int32_t handle = 0;
    uint32_t window = 0;
    uint64_t connection = 0;  // the connection whose Init took the slot
    int32_t stateLength = 0;
    std::string dictList, mode, source, translation;
    std::vector<unsigned char> stateBuffer;
    unsigned char info[kInfoBlockBytes] = {};
    unsigned char savedInfo[kInfoBlockBytes] = {};
};

struct TranJob {
    int32_t status = 0;
    int kind = 0;
    int32_t length = 0;
    std::vector<char> input, output;
    unsigned char info[kInfoBlockBytes] = {};
};

class ServerState {
public:
    // Starts the worker. startWorker false leaves the server without one, as
    // when the thread cannot be created (every asynchronous job: -4040).
    ServerState(SlotEngine engine, SlotClock clock, SlotPoster poster, bool startWorker = true);
    // Ends every slot in use and the worker, and unloads the engine.
    ~ServerState();
    ServerState(const ServerState&) = delete;
    ServerState& operator=(const ServerState&) = delete;

    // The program folder the engine starts from, whatever root a client names
    // (empty: the client's root).
    void SetEngineRoot(std::string root);

    // --- Methods of the automation interface ---------------------------------
    int Init(const char* root, int32_t timeoutMs, int32_t* window, uint64_t connection = 0);
    int End(int32_t handle);
    int TranslateSimple(int32_t handle, int kind, const char* text, int32_t* length,
                        SlotText result, unsigned char* info, int32_t commandId);
    int GetTranData(int32_t handle, int32_t* length, SlotText result);
    int TranStop(int32_t handle);
    int IsBusy() const;
    int GetInfo(int32_t handle, int32_t* length, SlotText state, unsigned char* info);
    int SetDictName(int32_t handle, const char* list, int32_t apply);
    int SetMode(int32_t handle, const char* mode);
    int SetClientWnd(int32_t handle, int32_t* window);

    // --- Internal operations the other methods share ---------------------------
    // The switch: makes handle the active client (see the source for the rules).
    int ActivateClient(int32_t handle);
    // Remembers a source text and its InfoBlock as TranslateSimple does.
    void NoteSource(int32_t handle, const char* text, const unsigned char* info);
    void StampActivity();
    bool IsIdleLonger(int32_t ms) const;
    // The stop probe: 1 time-out, 2 stop asked for (and cleared), else 0.
    int CheckTranStop();

    // --- Client identity ----------------------------------------------------------
    // True when handle is a slot in use taken by connection.
    bool Owns(int32_t handle, uint64_t connection) const;
    // Ends every slot the connection took.
    void EndConnection(uint64_t connection);

    // --- For the program and tests --------------------------------------------------
    int32_t ActiveClient() const;
    int ClientCount() const;
    int32_t TimeOut() const { return timeoutMs_.load(); }
    // Holds the engine against the worker: the serving thread's calls that
    // are answered during a job and still touch the engine take it.
    std::unique_lock<std::mutex> EngineGuard() { return std::unique_lock<std::mutex>(engineMu_); }

    // The instance whose probe the engine polls (the last constructed).
    static ServerState* Current();

private:
    bool InRange(int32_t handle) const { return handle >= 1 && handle <= SLOT_MAX_CLIENTS; }
    ClientSlot& Slot(int32_t handle) { return slots_[size_t(handle - 1)]; }
    bool InUse(int32_t handle) const { return InRange(handle) && slots_[size_t(handle - 1)].inUse; }
    // A job holds the engine: handed to the worker, inside it, or finished
    // and not yet fetched, stopped or stale.
    bool JobHolds() const;
    int ActivateLocked(int32_t handle);
    int EndLocked(std::unique_lock<std::mutex>& lock, int32_t handle);
    void SaveClientState(int32_t handle);
    int RestoreClientState(int32_t handle);
    // Opens a dictionary list or sets a mode in the engine, remembering it.
    int OpenDicts(int32_t handle, const std::string& list);
    int ApplyMode(int32_t handle, const std::string& mode);
    void PostCompletion();
    void TranThreadProc();
    static int Probe();

    SlotEngine engine_;
    SlotClock clock_;
    SlotPoster poster_;
    std::string engineRoot_;

    mutable std::mutex mu_;
    std::condition_variable changed_;
    std::mutex engineMu_;  // held by the worker while it is inside the engine
    std::atomic<bool> busy_{false};
    std::atomic<bool> stopRequest_{false};
    std::atomic<uint32_t> lastActivityTick_{0};
    std::atomic<int32_t> timeoutMs_{SLOT_TIME_OUT_START};
    int32_t activeClient_ = 0;
    int32_t completionCmdId_ = 0;
    int clientCount_ = 0;
    std::vector<ClientSlot> slots_;
    TranJob job_;

    bool engineLoaded_ = false;
    // What the engine has open, when known (not after a failure or a load).
    std::optional<std::string> openDicts_, openMode_;
    bool hasWorker_ = false;
    bool jobPending_ = false;  // handed to the worker, not yet taken
    bool inEngine_ = false;    // the worker is inside the engine
    bool quit_ = false;
    std::thread worker_;
};

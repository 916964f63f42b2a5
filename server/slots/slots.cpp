/*
 * Shares one translation engine among several clients. Each client holds a slot with its
 * dictionaries, mode and last translation, while the engine carries the state of one active
 * client, so a switch saves the old client's state and restores the new one's. Init hands out the
 * handle the client calls need. A translation runs either in the calling thread with mu_ held, or
 * as the single job in job_ for the worker, which posts a message when done; GetTranData then
 * fetches the result. The worker drops mu_ while the engine runs, so jobPending_, inEngine_ and
 * busy_ keep other calls off the engine.
 */
#include "server/slots/slots.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/stages/services.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "server/tsapi/tsapi.h"

namespace {

// Lets the static Probe find the server, since the engine's callback carries no object. The
// constructor sets it and the destructor clears it.
std::atomic<ServerState*> g_current{nullptr};

// A count of 0 is enough to empty the block; the entries behind it keep their old bytes.
void clear_info(unsigned char* info) {
    le_put16(info, 0);
}

}  // namespace

int slot_info_count(const unsigned char* info) {
    return le_get16(info);
}

bool slot_info_valid(const unsigned char* info) {
    return info != nullptr && slot_info_count(info) <= kInfoBlockEntries;
}

// The initialisers are positional, so their order must match the members of SlotEngine.
SlotEngine slot_call_layer() {
    return SlotEngine{&TS_init,      &TS_term,    &TS_translatesimple, &TS_gettrntxt,
                      &TS_getinfo,   &TS_setinfo, &TS_setdicname,      &TS_setmode,
                      &TS_set_owner, &TS_locked,  &TS_unlock,          &eng_set_stop_probe};
}

SlotClock slot_system_clock() {
    // The coarse clock (exact to a tick, a few ms) is a plain read of what
    // the kernel keeps at each tick, not of the hardware clock: the stop
    // probe reads it at every step of the engine, and the limits it measures
    // are seconds.
    return [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
        // Milliseconds cut to 32 bits: 5 s and 250000000 ns give 5250. The value wraps after about
        // 49.7 days, so ticks may be subtracted from each other but not compared by size.
        return uint32_t(uint64_t(t.tv_sec) * 1000 + uint64_t(t.tv_nsec) / 1000000);
    };
}

ServerState::ServerState(SlotEngine engine, SlotClock clock, SlotPoster poster, bool startWorker)
    : engine_(engine),
      clock_(std::move(clock)),
      poster_(std::move(poster)),
      slots_(SLOT_MAX_CLIENTS) {
    job_.input.assign(SLOT_BUFFER_BYTES, 0);
    job_.output.assign(SLOT_BUFFER_BYTES, 0);
    // A handle is the slot's index plus 1, which leaves 0 to mean "no client" in activeClient_.
    for (int i = 0; i < SLOT_MAX_CLIENTS; ++i)
        slots_[size_t(i)].handle = i + 1;
    lastActivityTick_ = clock_();
    if (startWorker) {
        try {
            worker_ = std::thread([this] { TranThreadProc(); });
            hasWorker_ = true;
        } catch (const std::system_error&) {
            // The server goes on without a worker: translations in the calling thread still work,
            // and those that want a message end with ST_WORKER_START.
            std::fprintf(stderr, "morvsrv: CreateTranThread Failed!\n");
        }
    }
    g_current = this;
}

// The clients are ended while the worker still runs, because EndLocked may wait for it to leave
// the engine. Only then is quit_ set; set earlier, it could make the worker leave with a job still
// pending, and that wait would never end.
ServerState::~ServerState() {
    {
        std::unique_lock<std::mutex> lock(mu_);
        for (int32_t h = 1; h <= SLOT_MAX_CLIENTS; ++h)
            if (Slot(h).inUse)
                EndLocked(lock, h);
        quit_ = true;
        if (engineLoaded_)
            engine_.term();
    }
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
    ServerState* self = this;
    // Clears the pointer only if it still names this server; one constructed later has put itself
    // there and stays.
    g_current.compare_exchange_strong(self, nullptr);
}

ServerState* ServerState::Current() {
    return g_current;
}

void ServerState::SetEngineRoot(std::string root) {
    std::lock_guard<std::mutex> lock(mu_);
    engineRoot_ = std::move(root);
}

// --- Time and the stop probe -----------------------------------------------------

void ServerState::StampActivity() {
    lastActivityTick_ = clock_();
}

// The unsigned subtraction survives the wrap of the clock: from 0xFFFFFFF0 to 0x00000010 it gives
// 32 ms.
bool ServerState::IsIdleLonger(int32_t ms) const {
    return int32_t(clock_() - lastActivityTick_.load()) > ms;
}

// Tells the engine to go on (0), or to stop for the time-out (1) or on request (2). It must not
// take mu_, because in a direct translation the calling thread holds it already. The time-out is
// tested first and leaves a stop request standing.
int ServerState::CheckTranStop() {
    if (IsIdleLonger(timeoutMs_))
        return 1;
    // Read before it is cleared: the probe runs at every step of the engine,
    // and a plain load costs less than an exchange.
    return stopRequest_.load() && stopRequest_.exchange(false) ? 2 : 0;
}

int ServerState::Probe() {
    ServerState* server = g_current;
    return server != nullptr ? server->CheckTranStop() : 0;
}

// --- Slots ------------------------------------------------------------------------

int ServerState::Init(const char* root, int32_t timeoutMs, int32_t* window, uint64_t connection) {
    // `window` works both ways: it brings the client's window, 0 for none, and takes back the
    // handle. The slot is taken before the engine is loaded, so a client whose load fails still
    // holds its slot and must give it back with End.
    std::lock_guard<std::mutex> lock(mu_);
    if (window == nullptr)
        return ST_BAD_ARG;
    if (clientCount_ >= SLOT_MAX_CLIENTS)
        return ST_SRV_NO_FREE_SLOT;
    auto free =
        std::find_if(slots_.begin(), slots_.end(), [](const ClientSlot& s) { return !s.inUse; });
    if (free == slots_.end())
        return ST_SRV_NO_FREE_SLOT;
    ClientSlot& slot = *free;
    ++clientCount_;
    slot.inUse = true;
    slot.hasTranslation = false;
    slot.window = uint32_t(*window);
    slot.connection = connection;
    // The slot may have served an earlier client, whose lists, texts and state must not reach this
    // one. The state buffer is allocated anew because EndLocked frees it.
    slot.dictList.clear();
    slot.mode.clear();
    slot.source.clear();
    slot.translation.clear();
    clear_info(slot.info);
    clear_info(slot.savedInfo);
    slot.stateLength = 0;
    slot.stateBuffer.assign(SLOT_BUFFER_BYTES, 0);
    // A time-out of 0 or less would end every job at once: the last good one stays.
    if (timeoutMs > 0)
        timeoutMs_ = timeoutMs;
    *window = slot.handle;
    // The first client loads the engine; when that failed, the next tries.
    if (clientCount_ != 1 && engineLoaded_)
        return 0;
    int status = 0;
    if (!engineLoaded_) {
        // A root given through SetEngineRoot takes precedence over the one the client passes.
        status = engine_.init(engineRoot_.empty() ? root : engineRoot_.c_str());
        engineLoaded_ = status >= 0;
        engine_.setprobe(&ServerState::Probe);
        // A newly loaded engine has none of the earlier dictionaries or modes; with the old
        // records kept, RestoreClientState would take them for open and skip them.
        openDicts_.reset();
        openMode_.reset();
    }
    // The client that loads the engine becomes active without a switch. Later clients return above
    // and become active at their first call that needs the engine.
    engine_.setowner(slot.handle);
    activeClient_ = slot.handle;
    StampActivity();
    return status;
}

int ServerState::End(int32_t handle) {
    std::unique_lock<std::mutex> lock(mu_);
    if (!InUse(handle))
        return ST_BAD_ARG;
    return EndLocked(lock, handle);
}

// Needs mu_ held through `lock`, since the waits release it so that the worker can finish. With
// activeClient_ at 0 first, PostCompletion sends no message to the client that is leaving.
int ServerState::EndLocked(std::unique_lock<std::mutex>& lock, int32_t handle) {
    const auto workerOut = [this] { return !inEngine_ && !jobPending_; };
    if (handle == activeClient_) {
        activeClient_ = 0;
        if (busy_)
            stopRequest_ = true;
        // The lock's state belongs to the engine's layer: wait until the
        // worker is out before touching it.
        changed_.wait(lock, workerOut);
        busy_ = false;
        engine_.unlock();
    }
    ClientSlot& slot = Slot(handle);
    slot.inUse = false;
    slot.connection = 0;
    // Swapping with an empty vector gives the memory back, which clear() would not promise.
    std::vector<unsigned char>().swap(slot.stateBuffer);
    if (--clientCount_ > 0)
        return 0;
    // Needed again here because a client that was not active skipped the wait above.
    changed_.wait(lock, workerOut);
    busy_ = false;
    // The last client has gone: the engine and the dictionaries the clients
    // opened are closed; the next Init loads it again.
    if (!engineLoaded_)
        return 0;
    engineLoaded_ = false;
    return engine_.term();
}

bool ServerState::Owns(int32_t handle, uint64_t connection) const {
    std::lock_guard<std::mutex> lock(mu_);
    return InUse(handle) && slots_[size_t(handle - 1)].connection == connection;
}

// Ends the clients a connection left behind. EndLocked may release mu_ while it waits, so each
// slot is tested afresh when its turn comes.
void ServerState::EndConnection(uint64_t connection) {
    std::unique_lock<std::mutex> lock(mu_);
    for (int32_t h = 1; h <= SLOT_MAX_CLIENTS; ++h)
        if (Slot(h).inUse && Slot(h).connection == connection)
            EndLocked(lock, h);
}

int32_t ServerState::ActiveClient() const {
    std::lock_guard<std::mutex> lock(mu_);
    return activeClient_;
}

int ServerState::ClientCount() const {
    std::lock_guard<std::mutex> lock(mu_);
    return clientCount_;
}

// --- The switch -------------------------------------------------------------------

bool ServerState::JobHolds() const {
    // A job that is waiting or running holds the engine however long it takes.
    if (inEngine_ || jobPending_)
        return true;
    // A finished job holds it until its result is fetched, but no longer than the time-out plus
    // SLOT_STALE_MS. The time counts from the last stamp, which the worker sets when it starts the
    // job, not when it ends.
    return busy_ && !IsIdleLonger(timeoutMs_ + SLOT_STALE_MS);
}

int ServerState::ActivateClient(int32_t handle) {
    std::lock_guard<std::mutex> lock(mu_);
    return ActivateLocked(handle);
}

// Makes the client the engine's active one; mu_ must be held. An unfinished or unfetched job
// refuses even its own client, so a second translation cannot overwrite the first one's result.
int ServerState::ActivateLocked(int32_t handle) {
    if (!InUse(handle))
        return ST_BAD_ARG;
    if (engine_.locked() && handle != activeClient_)
        return ST_SRV_BUSY;
    if (JobHolds())
        return ST_SRV_BUSY;
    busy_ = false;  // a finished job left unfetched too long no longer blocks
    if (handle != activeClient_) {
        // After the active client has ended there is no state to save.
        if (activeClient_ != 0)
            SaveClientState(activeClient_);
        activeClient_ = handle;
        engine_.setowner(handle);
        if (int status = RestoreClientState(handle); status != 0)
            return status;
    }
    StampActivity();
    return 0;
}

// Copies the engine's translation and state into the slot before another client takes over.
// job_.output can serve as scratch space because ActivateLocked has made sure that no job holds
// it.
void ServerState::SaveClientState(int32_t handle) {
    ClientSlot& slot = Slot(handle);
    int32_t length = SLOT_BUFFER_BYTES;
    int status = engine_.gettrntxt(handle, &length, job_.output.data());
    if (status >= 0) {
        slot.translation.assign(job_.output.data());
        slot.stateLength = SLOT_BUFFER_BYTES;
        // getinfo receives savedInfo with the phrase count of the last source already in it.
        le_put16(slot.savedInfo, uint16_t(slot_info_count(slot.info)));
        status =
            engine_.getinfo(handle, &slot.stateLength, slot.stateBuffer.data(), slot.savedInfo);
    } else {
        job_.output[0] = '\0';
        slot.translation.clear();
    }
    // Reached by a failure of either call. The length of 0 makes RestoreClientState pass over
    // setinfo, so half a state is never handed back.
    if (status < 0) {
        slot.stateLength = 0;
        slot.stateBuffer[0] = 0;
        clear_info(slot.info);
        clear_info(slot.savedInfo);
    }
}

int ServerState::OpenDicts(int32_t handle, const std::string& list) {
    openDicts_.reset();  // a list that fails may have opened part of itself
    const int status = engine_.setdicname(handle, list.c_str());
    // Recorded only on success; after a failure openDicts_ stays without a value, and the next
    // switch to a client with a list opens it again.
    if (status >= 0)
        openDicts_ = list;
    return status;
}

int ServerState::ApplyMode(int32_t handle, const std::string& mode) {
    openMode_.reset();
    const int status = engine_.setmode(handle, mode.c_str());
    if (status >= 0)
        openMode_ = mode;
    return status;
}

// Brings the engine to the client's dictionaries, then its mode, then its last translation. If two
// clients use the same list and mode, a switch between them costs only the setinfo call.
int ServerState::RestoreClientState(int32_t handle) {
    ClientSlot& slot = Slot(handle);
    // An empty list leaves the previous client's dictionaries open, and so
    // does the list the engine has open already: reopening it and clearing
    // the look-up cache for an unchanged mode would cost every switch.
    if (!slot.dictList.empty() && openDicts_ != slot.dictList)
        if (int status = OpenDicts(handle, slot.dictList); status < 0)
            return status;
    int status = 0;
    // An openMode_ without a value differs from every string, even an empty one, so after a load
    // or a failed setmode the mode is sent in any case.
    if (openMode_ != slot.mode && (status = ApplyMode(handle, slot.mode)) < 0)
        return status;
    if (slot.hasTranslation && slot.stateLength != 0 && !slot.translation.empty())
        return engine_.setinfo(handle, slot.source.c_str(), slot.translation.c_str(),
                               slot.stateLength, slot.stateBuffer.data(), slot.info,
                               slot.savedInfo);
    return status;
}

// Records a source text for the client, so that a later switch back can hand it to setinfo. A null
// info keeps the block noted before.
void ServerState::NoteSource(int32_t handle, const char* text, const unsigned char* info) {
    std::lock_guard<std::mutex> lock(mu_);
    if (!InUse(handle))
        return;
    ClientSlot& slot = Slot(handle);
    slot.hasTranslation = true;
    slot.source = text != nullptr ? text : "";
    if (info != nullptr)
        std::memcpy(slot.info, info, kInfoBlockBytes);
}

// --- Translation and the worker -------------------------------------------------------

int ServerState::TranslateSimple(int32_t handle, int kind, const char* text, int32_t* length,
                                 SlotText result, unsigned char* info, int32_t commandId) {
    // Activation comes before the argument checks, so a call refused for its arguments may already
    // have switched clients.
    std::unique_lock<std::mutex> lock(mu_);
    if (int status = ActivateLocked(handle); status != 0)
        return status;
    if (text == nullptr || length == nullptr || info == nullptr)
        return ST_BAD_ARG;
    if (!slot_info_valid(info))
        return ST_SRV_ARG_MISMATCH;
    // The text must leave room for its NUL: job_.input holds SLOT_BUFFER_BYTES, and size + 1 bytes
    // are copied into it.
    const size_t size = std::strlen(text);
    if (size >= size_t(SLOT_BUFFER_BYTES))
        return ST_SENTENCE_TOO_LONG;
    // A request left over from an earlier job would otherwise stop this one at its first probe.
    stopRequest_ = false;
    ClientSlot& slot = Slot(handle);
    slot.hasTranslation = true;
    slot.source = text;
    std::memcpy(slot.info, info, kInfoBlockBytes);

    // Without a window or a command there is nobody to notify, so the engine runs right here. mu_
    // stays held throughout, so TranStop has to wait and only the time-out can end the run early.
    if (slot.window == 0 || commandId == 0) {
        StampActivity();
        // The room is what the caller offers, never more than its string holds.
        if (result.data == nullptr)
            return ST_BAD_ARG;
        *length =
            std::min<int32_t>(*length, int32_t(std::min<uint32_t>(result.capacity, INT32_MAX)));
        return engine_.translate(handle, kind, text, length, result.data, info);
    }

    completionCmdId_ = commandId;
    // The failure is both returned and posted, and job_.status keeps it for a client that asks
    // GetTranData.
    if (!hasWorker_) {
        job_.status = ST_WORKER_START;
        job_.length = 0;
        stopRequest_ = false;
        busy_ = false;
        PostCompletion();
        return ST_WORKER_START;
    }
    // Set before mu_ is released and kept after the worker is done, until the result is fetched,
    // the job is stopped or it goes stale.
    busy_ = true;
    job_.kind = kind;
    // The engine writes into job_.output, so the room may not exceed that buffer: -5 becomes 0,
    // and anything larger becomes SLOT_BUFFER_BYTES.
    job_.length = std::clamp<int32_t>(*length, 0, SLOT_BUFFER_BYTES);
    job_.status = 0;
    std::memcpy(job_.input.data(), text, size + 1);
    std::memcpy(job_.info, info, kInfoBlockBytes);
    jobPending_ = true;
    lock.unlock();
    changed_.notify_all();
    return 0;
}

// Runs with mu_ held, so poster_ must not call back into a method that locks it. The window is
// read at this moment, so one changed during the job gets the message.
void ServerState::PostCompletion() {
    if (activeClient_ != 0 && Slot(activeClient_).window != 0)
        poster_(Slot(activeClient_).window, uint32_t(completionCmdId_));
}

void ServerState::TranThreadProc() {
    std::unique_lock<std::mutex> lock(mu_);
    for (;;) {
        // The condition is tested before sleeping, so a job handed over while the worker was busy
        // or starting is not missed.
        changed_.wait(lock, [this] { return quit_ || jobPending_; });
        if (quit_)
            return;
        // Both flags change under one lock, so no other thread sees a moment in which the engine
        // looks free.
        jobPending_ = false;
        inEngine_ = true;
        StampActivity();
        // Copied under the lock, because EndLocked may set activeClient_ to 0 while the engine
        // runs. The job's buffers can be used unlocked, since JobHolds refuses a new job
        // meanwhile.
        const int32_t client = activeClient_;
        int32_t length = job_.length;
        lock.unlock();
        int status;
        {
            std::lock_guard<std::mutex> engine(engineMu_);
            status = engine_.translate(client, job_.kind, job_.input.data(), &length,
                                       job_.output.data(), job_.info);
        }
        lock.lock();
        inEngine_ = false;
        // A stop that arrives after the engine has finished still counts, and its result is
        // dropped. busy_ is cleared because there is nothing to fetch, so the client may start
        // again at once.
        if (stopRequest_.exchange(false) || status == ST_STOPPED) {
            busy_ = false;
            status = ST_STOPPED;
            length = 0;
        }
        job_.status = status;
        job_.length = length;
        PostCompletion();
        // Wakes an EndLocked that waits for the worker to be out.
        changed_.notify_all();
    }
}

// Only the active client may fetch, as job_ holds a single result for whoever started it.
int ServerState::GetTranData(int32_t handle, int32_t* length, SlotText result) {
    std::lock_guard<std::mutex> lock(mu_);
    if (handle != activeClient_ || !InUse(handle))
        return ST_SRV_NOT_ACTIVE;
    if (inEngine_ || jobPending_)
        return ST_SRV_BUSY;  // the result is not there yet
    if (length == nullptr)
        return ST_BAD_ARG;
    if (job_.status >= 0) {
        int32_t count = *length < 0 ? 0 : std::min(*length, job_.length);
        // With a result of 120 bytes, a *length of 200 and a string of 80, count is 120: nothing
        // is copied, *length becomes 120 and busy_ stays set.
        if (result.capacity < uint32_t(count)) {
            // Kept for a second call with a longer string; *length tells the room.
            *length = count;
            return 0;
        }
        if (count < job_.length && count > 0) {
            // Cut: whole characters only, and the terminator kept.
            count = int32_t(text_copy(result.data, size_t(count), job_.output.data())) + 1;
        } else {
            std::memcpy(result.data, job_.output.data(), size_t(count));
        }
        *length = count;
    }
    busy_ = false;
    return job_.status;
}

// Stops the active client's job. The call does not wait: the probe or the worker picks the request
// up, and the completion message tells when it is over.
int ServerState::TranStop(int32_t handle) {
    std::lock_guard<std::mutex> lock(mu_);
    if (handle != activeClient_ || !InUse(handle))
        return ST_SRV_BUSY;
    if (busy_) {
        stopRequest_ = true;
        return 0;
    }
    // With no job held, the stopped status is stored and posted at once, so a client waiting for
    // the message still gets one.
    stopRequest_ = false;
    job_.status = ST_STOPPED;
    job_.length = 0;
    PostCompletion();
    return 0;
}

// Takes no lock, so it answers even while a direct translation holds mu_; that translation does
// not count as busy, but a finished job not yet fetched does.
int ServerState::IsBusy() const {
    return busy_ ? 1 : 0;
}

// --- Per-client state -------------------------------------------------------------------

int ServerState::GetInfo(int32_t handle, int32_t* length, SlotText state, unsigned char* info) {
    std::lock_guard<std::mutex> lock(mu_);
    if (!InUse(handle) || length == nullptr || state.data == nullptr || info == nullptr)
        return ST_BAD_ARG;
    if (!slot_info_valid(info))
        return ST_SRV_ARG_MISMATCH;
    // The active client's state is read from the engine, which a job may be changing. Another
    // client gets what SaveClientState stored, even while that job runs.
    const bool active = handle == activeClient_;
    if (active && JobHolds())
        return ST_SRV_BUSY;
    ClientSlot& slot = Slot(handle);
    // Capped so that a capacity above INT32_MAX does not turn negative.
    const int32_t room = int32_t(std::min<uint32_t>(state.capacity, INT32_MAX));
    if (room > SLOT_STATE_DIRECT) {
        if (active) {
            *length = std::min(*length, room);
            return engine_.getinfo(handle, length, reinterpret_cast<unsigned char*>(state.data),
                                   info);
        }
        std::memcpy(info, slot.savedInfo, kInfoBlockBytes);
        *length = slot.stateLength;
        if (slot.stateLength <= room)
            std::memcpy(state.data, slot.stateBuffer.data(), size_t(slot.stateLength));
        return 0;
    }
    int status = 0;
    if (active) {
        *length = std::clamp<int32_t>(*length, 0, SLOT_BUFFER_BYTES);
        // The slot's buffer serves as the go-between here, because the caller's may be too small;
        // SaveClientState fills it again when the client is switched out.
        status = engine_.getinfo(handle, length, slot.stateBuffer.data(), info);
        if (status < 0)
            return status;
    } else {
        *length = slot.stateLength;
        std::memcpy(info, slot.savedInfo, kInfoBlockBytes);
    }
    // A longer state is not copied: *length tells the room it needs.
    if (*length >= 0 && *length <= room)
        std::memcpy(state.data, slot.stateBuffer.data(), size_t(*length));
    return status;
}

int ServerState::SetDictName(int32_t handle, const char* list, int32_t apply) {
    std::lock_guard<std::mutex> lock(mu_);
    if (!InUse(handle) || list == nullptr)
        return ST_BAD_ARG;
    const bool active = handle == activeClient_;
    if (active && JobHolds())
        return ST_SRV_BUSY;
    // Stored before ActivateLocked, which opens the list from the slot. It stays stored if opening
    // fails.
    Slot(handle).dictList = list;
    if (active)
        return OpenDicts(handle, list);
    // With apply at 0 the list waits for the client's next switch; otherwise the switch is made
    // now.
    return apply == 0 ? 0 : ActivateLocked(handle);
}

int ServerState::SetMode(int32_t handle, const char* mode) {
    std::lock_guard<std::mutex> lock(mu_);
    if (!InUse(handle) || mode == nullptr)
        return ST_BAD_ARG;
    int status = 0;
    if (handle == activeClient_) {
        if (JobHolds())
            return ST_SRV_BUSY;
        status = ApplyMode(handle, mode);
    }
    // Kept even when the engine refuses it; for a client that is not active this is all that
    // happens until its next switch.
    Slot(handle).mode = mode;
    return status;
}

// Exchanges the window: `window` brings the new one and takes back the old. A window of 0 makes
// later translations run in the calling thread.
int ServerState::SetClientWnd(int32_t handle, int32_t* window) {
    std::lock_guard<std::mutex> lock(mu_);
    if (!InUse(handle) || window == nullptr)
        return ST_BAD_ARG;
    ClientSlot& slot = Slot(handle);
    const uint32_t previous = slot.window;
    slot.window = uint32_t(*window);
    *window = int32_t(previous);
    return 0;
}

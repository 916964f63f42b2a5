/*
 * Serves translation requests from many clients over one translator, each client working through a
 * slot tied to its connection. Calls that name a client are first checked by Own or Switch; a
 * translation then runs inside the call or goes as a copied job to the single worker thread. The
 * worker translates with mu_ released, stores status and text in the slot under mu_, and posts a
 * completion, after which the client fetches the result. running_ marks the job's run, posting_
 * its post, and pending a result still to be fetched.
 */
#include "jesrv/srv/doc.h"

#include <cstring>

#include "platform/bytes.h"
#include "platform/ipc/hub.h"
#include "platform/ipc/spin.h"
#include "platform/status.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "server/trnproto/trn_dispatch.h"

namespace {

// How much longer than a call's wait the worker spins for its next job.
constexpr int kWorkerSpinFactor = 3;

// The completion of an asynchronous translation: WM_COMMAND with its command
// id to the client's window. Posted with mu_ released, so that the calls the
// reading thread answers meanwhile do not wait for the post.
void post_completion(int32_t window, long command) {
    // The handle is widened as unsigned: 0x80000000 stays 0x80000000 in a 64-bit pointer instead
    // of being sign-extended to 0xFFFFFFFF80000000.
    PostMessage(reinterpret_cast<HWND>(static_cast<uintptr_t>(static_cast<uint32_t>(window))),
                WM_COMMAND, static_cast<WPARAM>(command), 0);
}

}  // namespace

bool je_put(BSTR* out, const char* data, size_t bytes, long room) {
    // A negative room, the default, leaves the buffer's own length as the only limit.
    if (out == nullptr || *out == nullptr || bytes > SysStringLen(*out) ||
        (room >= 0 && bytes > static_cast<size_t>(room)))
        return false;
    std::memcpy(*out, data, bytes);
    return true;
}

const DispatchMap& CJeSrvDoc::GetDispatchMap() const {
    return trn_dispatch_map<CJeSrvDoc>();
}

CJeSrvDoc::CJeSrvDoc(JeTranslator& translator, std::string stage)
    : tr_(translator), stage_(std::move(stage)) {
    OpenUserDict("");
    tr_.SetUserDict(&userDict_);
}

CJeSrvDoc::~CJeSrvDoc() {
    // Makes a running job fail its next probe, so the join below need not wait for the rest of the
    // translation.
    stop_ = true;
    {
        std::lock_guard guard(mu_);
        // Set under mu_ so that the worker cannot test its wait condition, miss the change and
        // then sleep through the notify.
        quit_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void CJeSrvDoc::WaitIdle() {
    std::unique_lock lock(mu_);
    idle_.wait(lock, [this] { return !running_ && !posting_; });
}

JeSlot* CJeSrvDoc::Own(long client) {
    if (client < 1 || client > JE_MAX_CLIENTS)
        return nullptr;
    JeSlot& s = slots_[static_cast<size_t>(client - 1)];
    return s.inUse && s.conn == CurrentClient() ? &s : nullptr;
}

long CJeSrvDoc::Switch(long client) {
    if (Own(client) == nullptr)
        return ST_BAD_ARG;
    // Even the client whose job runs is refused: until running_ falls, no second job can replace
    // the first.
    if (running_ || (lockedBy_ != 0 && lockedBy_ != client))
        return ST_SRV_BUSY;
    active_ = client;
    return ST_OK;
}

long CJeSrvDoc::Done(long status) {
    // Translation calls refused by Switch return without passing here, so a refusal leaves the
    // status that Error reports unchanged.
    lastError_ = status;
    return status;
}

long CJeSrvDoc::Init(const char*, long timeoutMs, long* window) {
    // The lowest free slot is taken: with handles 1 and 2 in use the caller gets 3. On entry
    // *window is the client's window, on success it returns the handle.
    for (size_t i = 0; i < slots_.size(); ++i) {
        JeSlot& s = slots_[i];
        if (s.inUse)
            continue;
        s = JeSlot();
        s.inUse = true;
        s.conn = CurrentClient();
        s.window = static_cast<int32_t>(*window);
        *window = static_cast<long>(i + 1);
        // The latest Init's time-out serves every client; 0 or less would end
        // every job at once: the last good one stays.
        if (timeoutMs > 0)
            timeoutMs_ = timeoutMs;
        return ST_OK;
    }
    return ST_SRV_NO_FREE_SLOT;
}

void CJeSrvDoc::Release(long client, JeSlot& slot) {
    // The worker writes into the slot when its job ends, so the slot is cleared only after that.
    // Another client's job is left running.
    if (running_ && active_ == client) {
        stop_ = true;
        WaitIdle();
    }
    // A lock left behind by a client that is gone would make Switch refuse the others.
    if (lockedBy_ == client)
        lockedBy_ = 0;
    if (active_ == client)
        active_ = 0;
    std::lock_guard guard(mu_);
    slot = JeSlot();
}

long CJeSrvDoc::End(long client) {
    JeSlot* s = Own(client);
    if (s == nullptr)
        return ST_BAD_ARG;
    Release(client, *s);
    return ST_OK;
}

// A client that has gone without End: its slots are freed.
void CJeSrvDoc::OnClientClosed(ConnId conn) {
    // The loop does not end at the first match, since one connection may hold several slots.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].inUse && slots_[i].conn == conn)
            Release(static_cast<long>(i + 1), slots_[i]);
}

long CJeSrvDoc::SetClientWnd(long client, long* window) {
    JeSlot* s = Own(client);
    if (s == nullptr)
        return ST_BAD_ARG;
    std::lock_guard guard(mu_);  // the worker reads the window when it posts
    const long previous = s->window;
    s->window = static_cast<int32_t>(*window);
    *window = previous;
    return ST_OK;
}

long CJeSrvDoc::Lock(long client) {
    const long st = Switch(client);
    if (st != ST_OK)
        return st;
    lockedBy_ = client;
    Own(client)->discourse = JeDiscourse();  // a run begins a document
    return ST_OK;
}

long CJeSrvDoc::UnLock(long client) {
    if (Own(client) == nullptr)
        return ST_BAD_ARG;
    // Switch is not used here, so a lock can be given up while a job runs. With no lock held the
    // call succeeds too.
    if (lockedBy_ != 0 && lockedBy_ != client)
        return ST_SRV_BUSY;
    lockedBy_ = 0;
    return ST_OK;
}

long CJeSrvDoc::Error() {
    return lastError_;
}

long CJeSrvDoc::Version(long* length, BSTR* result) {
    // sizeof counts the NUL, so the 18 characters are copied and reported as 19 bytes.
    je_put(result, JE_VERSION, sizeof JE_VERSION);
    *length = sizeof JE_VERSION;
    return ST_OK;
}

long CJeSrvDoc::IsBusy() {
    if (running_)
        return 1;
    // A result that waits in some client's slot also counts as busy, until it is fetched.
    std::lock_guard guard(mu_);
    for (const JeSlot& s : slots_)
        if (s.pending)
            return 1;
    return 0;
}

long CJeSrvDoc::TranslateSimple(long client, long, const char* text, long* length, BSTR* result,
                                BSTR* info, long commandId) {
    long st = Switch(client);
    if (st != ST_OK)
        return st;
    JeSlot& s = *Own(client);
    s.phrases = je_phrases(info);
    // Without a command id or a window no completion can be delivered, so the text is translated
    // within this call, outside the time-out that Probe keeps.
    if (commandId == 0 || s.window == 0) {
        JeSentence out;
        st = tr_.Translate(text, out, {}, je_kept(s.phrases), &s.discourse);
        if (st != ST_OK)
            return Done(st);
        const size_t need = out.translation.size() + 1;
        if (!je_put(result, out.translation.c_str(), need, *length))
            return Done(ST_SENTENCE_TOO_LONG);
        *length = static_cast<long>(need);
        // Reached only after the copy succeeded: a failed call leaves the slot's previous sentence
        // in place.
        s.sentence = std::move(out);
        s.translated = true;
        return Done(ST_OK);
    }
    {
        std::lock_guard guard(mu_);
        s.pending = false;
        s.command = commandId;
        // Left set by an earlier TranStop, it would end this job at its first probe.
        stop_ = false;
        jobStart_ = GetTickCount();
        // A worker spinning on running_ may see this before job_ is filled, but it must take mu_
        // to look at job_, and mu_ is held until then.
        running_ = true;
        // The job carries its own copies, so the worker reads no slot while it translates with mu_
        // released.
        job_ = Job{client, std::string(text), je_kept(s.phrases), s.discourse};
        if (!worker_.joinable())
            worker_ = std::thread(&CJeSrvDoc::Work, this);
    }
    wake_.notify_one();
    return ST_OK;
}

int CJeSrvDoc::Probe() const {
    // Unsigned subtraction survives the clock's wrap: a start of 0xFFFFFFF0 and a reading of 0x10
    // give 32 ms.
    const auto elapsed = static_cast<int32_t>(GetTickCount() - jobStart_);
    if (elapsed > timeoutMs_)
        return ST_TIMEOUT;
    return stop_ ? ST_STOPPED : ST_OK;
}

void CJeSrvDoc::Work() {
    std::unique_lock lock(mu_);
    for (;;) {
        if (!job_.has_value() && !quit_) {
            // A client's next sentence usually follows within a few round
            // trips: the worker looks for it a while before it sleeps.
            lock.unlock();
            spin_until([this] { return running_.load(); }, kWorkerSpinFactor * ipc_spin_us());
            lock.lock();
        }
        wake_.wait(lock, [this] { return quit_ || job_.has_value(); });
        if (quit_)
            return;
        // Taken out and reset under mu_, or the next pass would find the same job again. The lock
        // is then dropped so that calls can use mu_ during the translation.
        Job job = std::move(*job_);
        job_.reset();
        lock.unlock();
        RunJob(job);
        lock.lock();
    }
}

// One job: translates, keeps the result for GetTranData and posts the
// completion, with ST_STOPPED when TranStop came first.
void CJeSrvDoc::RunJob(Job& job) {
    JeSentence out;
    long st = tr_.Translate(
        job.text, out, [this] { return Probe(); }, job.keep, &job.discourse);
    int32_t window = 0;
    long command = 0;
    {
        std::lock_guard guard(mu_);
        JeSlot& s = slots_[static_cast<size_t>(job.client - 1)];
        // The discourse goes back only after a successful translation; otherwise the client's next
        // sentence is read with the context it had before this job.
        if (st == ST_OK && s.inUse)
            s.discourse = std::move(job.discourse);
        // A stop that arrives after the last probe still counts: st may be ST_OK, yet the client
        // gets ST_STOPPED.
        s.jobStatus = stop_ ? ST_STOPPED : st;
        s.jobSentence = std::move(out);
        s.pending = true;
        running_ = false;
        // Raised in the same hold of mu_ that drops running_, so WaitIdle sees no gap between the
        // job's end and its post.
        posting_ = true;
        window = s.window;
        command = s.command;
    }
    // The client's next call (GetTranData) follows the completion at once.
    Hub::Get().ExpectTraffic();
    post_completion(window, command);
    {
        std::lock_guard guard(mu_);
        posting_ = false;
    }
    idle_.notify_all();
}

long CJeSrvDoc::TranStop(long client) {
    JeSlot* s = Own(client);
    if (s == nullptr)
        return ST_BAD_ARG;
    if (running_ && active_ == client) {
        stop_ = true;  // the worker posts the completion
        return ST_OK;
    }
    {
        std::lock_guard guard(mu_);
        // With no job of this client running, the stop is recorded as a finished job's status and
        // replaces a result not yet fetched.
        s->pending = true;
        s->jobStatus = ST_STOPPED;
        s->jobSentence = JeSentence();
    }
    post_completion(s->window, s->command);
    return ST_OK;
}

long CJeSrvDoc::GetTranData(long client, long* length, BSTR* result) {
    JeSlot* s = Own(client);
    if (s == nullptr)
        return ST_BAD_ARG;
    if (running_ && active_ == client)
        return ST_SRV_BUSY;
    std::lock_guard guard(mu_);
    if (!s->pending)
        return ST_NOT_TRANSLATED;
    // A failure is handed over once: pending is cleared, and a repeated call gets
    // ST_NOT_TRANSLATED.
    if (s->jobStatus < 0) {
        s->pending = false;
        *length = 0;
        return s->jobStatus;
    }
    // The length is reported before the copy is tried: for 5 bytes of text the client reads 6, and
    // pending stays set until a buffer takes them.
    const std::string& text = s->jobSentence.translation;
    *length = static_cast<long>(text.size() + 1);
    if (!je_put(result, text.c_str(), text.size() + 1))
        return ST_OK;  // nothing copied: the client asks again with room enough
    s->pending = false;
    s->sentence = std::move(s->jobSentence);
    s->translated = true;
    return ST_OK;
}

long CJeSrvDoc::Translate(long client, long, long maxAlternatives, const char* text, long* count,
                          long* length, BSTR* result, BSTR* info) {
    long st = Switch(client);
    if (st != ST_OK)
        return st;
    if (maxAlternatives < 1)
        return ST_BAD_ARG;
    JeSlot& s = *Own(client);
    s.phrases = je_phrases(info);
    JeSentence out;
    st = tr_.Translate(text, out, {}, je_kept(s.phrases), &s.discourse);
    if (st != ST_OK)
        return Done(st);
    const size_t need = out.translation.size() + 1;
    // One byte of the stated length is held back, unlike in TranslateSimple: a need of 6 bytes
    // passes with *length 7, not 6.
    if (!je_put(result, out.translation.c_str(), need, *length - 1))
        return Done(ST_SENTENCE_TOO_LONG);
    *count = 1;  // one translation: the translator has no alternatives
    *length = static_cast<long>(need);
    s.sentence = std::move(out);
    s.translated = true;
    return Done(ST_OK);
}

long CJeSrvDoc::SetTran(long client, long index) {
    const long st = Switch(client);
    // Translate reports a single translation, so 0 is the one valid index.
    return st != ST_OK ? st : index == 0 ? ST_OK : ST_BAD_ARG;
}

long CJeSrvDoc::SetTemplate(long client, const char*, const char*) {
    // Neither string is read: the answer is just the status of the switch.
    return Switch(client);
}

long CJeSrvDoc::TranslateHTML(long client, const char*, const char*, const char*, long) {
    return Switch(client);
}

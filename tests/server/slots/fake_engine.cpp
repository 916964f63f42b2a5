/*
 * Supplies the engine callbacks behind a SlotEngine, backed by one process-wide FakeEngine whose
 * fields a test sets beforehand and inspects afterwards. Several callbacks leave a line in the
 * log, and a successful translate stores its text in output, from which gettrntxt and getinfo
 * answer and which setinfo overwrites. Translating "wait" parks the calling thread in hold until a
 * release, a probe answer or a deadline. The mutex mu is not recursive, so the callbacks leave
 * their own locked sections before they call record.
 */
#include "server/slots/fake_engine.h"

#include <cstring>

#include "platform/status.h"

namespace {

FakeEngine& fe() {
    return FakeEngine::get();
}

void record(const std::string& entry) {
    std::lock_guard<std::mutex> lock(fe().mu);
    fe().log.push_back(entry);
}

// On entry *length is the room in bytes, on success the bytes written, NUL included: "<cat>" needs
// 6. When the room is too small, neither out nor *length changes.
int copy_out(const std::string& text, int32_t* length, char* out) {
    if (int32_t(text.size()) + 1 > *length)
        return ST_SENTENCE_TOO_LONG;
    std::memcpy(out, text.c_str(), text.size() + 1);
    *length = int32_t(text.size()) + 1;
    return 0;
}

// Holds the caller until released or the probe answers: its status.
int hold() {
    std::unique_lock<std::mutex> lock(fe().mu);
    fe().inside = true;
    fe().cv.notify_all();
    // The deadline keeps a test that forgets the release from hanging: after 20 seconds the job
    // goes on as an ordinary translation.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fe().release && std::chrono::steady_clock::now() < end) {
        // The probe runs with mu held, so it must not call back into anything that locks mu. An
        // answer of 1 means time-out, any other nonzero answer a stop.
        const int answer = fe().probe != nullptr ? fe().probe() : 0;
        if (answer != 0) {
            fe().inside = false;
            return answer == 1 ? ST_TIMEOUT : ST_STOPPED;
        }
        // Waiting gives up mu for about a millisecond, which lets a test change release or probe
        // while the job is held.
        fe().cv.wait_for(lock, std::chrono::milliseconds(1));
    }
    fe().inside = false;
    return 0;
}

int translate(int32_t client, int, const char* text, int32_t* length, char* out, unsigned char*) {
    record("translate " + std::to_string(client) + " " + text);
    if (std::strcmp(text, "wait") == 0)
        if (int status = hold(); status != 0)
            return status;
    std::string result = "<" + std::string(text) + ">";
    if (fe().outputBytes > 0) {
        // Two-byte characters from the start, so that a cut can split one.
        result.clear();
        // For outputBytes 3000 the pairs stop at 2998 bytes, the resize adds one 'a', and the NUL
        // makes 3000.
        while (int(result.size()) + 2 < fe().outputBytes)
            result += "\x88\xa0";
        result.resize(size_t(fe().outputBytes - 1), 'a');
    }
    const int status = copy_out(result, length, out);
    if (status == 0) {
        // A failed copy leaves the previous output in place.
        std::lock_guard<std::mutex> lock(fe().mu);
        fe().output = result;
    }
    return status;
}

int gettrntxt(int32_t, int32_t* length, char* out) {
    std::lock_guard<std::mutex> lock(fe().mu);
    return fe().output.empty() ? ST_NOT_TRANSLATED : copy_out(fe().output, length, out);
}

int getinfo(int32_t, int32_t* length, unsigned char* state, unsigned char*) {
    std::lock_guard<std::mutex> lock(fe().mu);
    if (fe().output.empty())
        return ST_NOT_TRANSLATED;
    return copy_out("state of " + fe().output, length, reinterpret_cast<char*>(state));
}

int setinfo(int32_t client, const char* source, const char* translation, int stateLength,
            const unsigned char* state, unsigned char*, unsigned char*) {
    record("setinfo " + std::to_string(client) + " " + source + " " + translation + " " +
           std::string(reinterpret_cast<const char*>(state), size_t(stateLength - 1)));
    // stateLength counts the NUL, so the logged state is one byte shorter.
    std::lock_guard<std::mutex> lock(fe().mu);
    fe().output = translation;
    return 0;
}

int setdicname(int32_t client, const char* list) {
    bool inside;
    {
        // The flag is read in its own locked section because record locks mu again.
        std::lock_guard<std::mutex> lock(fe().mu);
        inside = fe().inside;
    }
    record("setdicname " + std::to_string(client) + " " + list + (inside ? " while inside" : ""));
    std::lock_guard<std::mutex> lock(fe().mu);
    fe().dictList = list;
    return std::strncmp(list, "bad", 3) == 0 ? ST_FILE_OPEN : 0;
}

}  // namespace

FakeEngine& FakeEngine::get() {
    static FakeEngine engine;
    return engine;
}

void FakeEngine::reset() {
    std::lock_guard<std::mutex> lock(mu);
    log.clear();
    output.clear();
    dictList.clear();
    outputBytes = 0;
    inside = release = locked = false;
    owner = 0;
    probe = nullptr;
    failedInits = 0;
}

std::vector<std::string> FakeEngine::calls(const std::string& prefix) {
    // Returns copies, so the caller can examine them without the lock while the worker goes on
    // logging.
    std::lock_guard<std::mutex> lock(mu);
    std::vector<std::string> found;
    for (const std::string& entry : log)
        if (entry.compare(0, prefix.size(), prefix) == 0)
            found.push_back(entry);
    return found;
}

bool FakeEngine::waitInside() {
    std::unique_lock<std::mutex> lock(mu);
    return cv.wait_for(lock, std::chrono::seconds(10), [this] { return inside; });
}

void FakeEngine::releaseWait() {
    std::lock_guard<std::mutex> lock(mu);
    // The flag stays set until reset, so later "wait" texts pass straight through.
    release = true;
    cv.notify_all();
}

SlotEngine fake_engine() {
    SlotEngine e{};
    e.init = [](const char* root) {
        record(std::string("init ") + root);
        std::lock_guard<std::mutex> lock(fe().mu);
        // The attempt is logged before this, so failed loads count in calls("init") too.
        return fe().failedInits > 0 ? (--fe().failedInits, -1) : 0;
    };
    e.term = [] {
        std::unique_lock<std::mutex> lock(fe().mu);
        const bool inside = fe().inside;
        fe().dictList.clear();
        lock.unlock();
        record(inside ? "term while inside" : "term");
        return 0;
    };
    e.translate = &translate;
    e.gettrntxt = &gettrntxt;
    e.getinfo = &getinfo;
    e.setinfo = &setinfo;
    e.setdicname = &setdicname;
    e.setmode = [](int32_t client, const char* mode) {
        record("setmode " + std::to_string(client) + " " + mode);
        return 0;
    };
    e.setowner = [](int32_t client) { fe().owner = client; };
    e.locked = [] { return fe().locked; };
    e.unlock = [] {
        fe().locked = false;
        return 0;
    };
    e.setprobe = [](int (*probe)()) {
        std::lock_guard<std::mutex> lock(fe().mu);
        fe().probe = probe;
    };
    return e;
}

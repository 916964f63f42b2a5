#include "platform/win/front.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/fs/safe_save.h"
#include "platform/ipc/desktop.h"
#include "platform/ipc/endpoint.h"
#include "platform/status.h"
#include "platform/win/remote.h"
#include "platform/win/window.h"

namespace winstate {
namespace {

constexpr size_t kClassMax = 255;

// The window this process recorded last, and the process that did (a child
// made by fork inherits the value but not the record).
std::atomic<uintptr_t> g_recorded{0};
std::atomic<pid_t> g_recorder{0};

struct Record {
    FrontWindow window;
    pid_t pid = 0;
};

std::string record_path() {
    std::string dir;
    return desktop_dir(&dir) == ST_OK ? dir + "/foreground" : std::string();
}

bool recorded_here(HWND hwnd) {
    return hwnd != nullptr && g_recorder.load() == getpid() &&
           g_recorded.load() == reinterpret_cast<uintptr_t>(hwnd);
}

// One line: handle, process, style, window rectangle, client size, class.
std::string encode(const Record& r) {
    const FrontWindow& f = r.window;
    std::ostringstream out;
    out << reinterpret_cast<uintptr_t>(f.hwnd) << ' ' << r.pid << ' ' << f.style << ' '
        << f.window.left << ' ' << f.window.top << ' ' << f.window.right << ' ' << f.window.bottom
        << ' ' << f.client.right << ' ' << f.client.bottom << ' ' << f.className << '\n';
    return out.str();
}

bool decode(const std::string& line, Record* r) {
    std::istringstream in(line);
    uintptr_t hwnd = 0;
    FrontWindow& f = r->window;
    if (!(in >> hwnd >> r->pid >> f.style >> f.window.left >> f.window.top >> f.window.right >>
          f.window.bottom >> f.client.right >> f.client.bottom) ||
        in.get() != ' ' || hwnd == 0 || r->pid <= 0)
        return false;
    std::getline(in, f.className);
    f.hwnd = reinterpret_cast<HWND>(hwnd);
    f.client.left = f.client.top = 0;
    return f.className.size() <= kClassMax;
}

bool read_record(const std::string& path, Record* r) {
    std::ifstream in(path);
    std::string line;
    return !path.empty() && std::getline(in, line) && decode(line, r);
}

// The window's present state, read from the layer.
bool describe(HWND hwnd, FrontWindow* f) {
    char name[kClassMax + 1] = {};
    if (!GetWindowRect(hwnd, &f->window) || !GetClientRect(hwnd, &f->client) ||
        GetClassName(hwnd, name, sizeof name) == 0)
        return false;
    f->hwnd = hwnd;
    f->style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    f->className = name;
    return true;
}

// Replaces the record whole: readers never see a part of one.
bool write_record(const std::string& path, const Record& r) {
    return replace_file(path, encode(r));
}

// A record of another process counts while that process lives in the slot
// its handle names; a stale one of an earlier holder of our slot does not.
bool live_elsewhere(const Record& r) {
    const uint32_t slot = handle_slot(r.window.hwnd);
    if (slot == 0 || slot == desktop_slot() || !slot_taken(slot))
        return false;
    return kill(r.pid, 0) == 0 || errno == EPERM;
}

}  // namespace

bool front_publish(HWND top) {
    const std::string path = record_path();
    Record r;
    r.pid = getpid();
    if (path.empty() || !describe(top, &r.window))
        return false;
    const int lock = endpoint_lock(path + ".lock");
    if (lock < 0)
        return false;
    const bool written = write_record(path, r);
    if (written) {
        g_recorder = r.pid;
        g_recorded = reinterpret_cast<uintptr_t>(top);
    }
    close(lock);
    return written;
}

void front_refresh(HWND hwnd) {
    if (!recorded_here(hwnd))
        return;
    const std::string path = record_path();
    const int lock = path.empty() ? -1 : endpoint_lock(path + ".lock");
    if (lock < 0)
        return;
    Record now;
    now.pid = getpid();
    Record r;
    // Another window took the front since: ours is no longer recorded.
    if (!read_record(path, &r) || r.pid != now.pid || r.window.hwnd != hwnd)
        g_recorded = 0;
    else if (describe(hwnd, &now.window))
        write_record(path, now);
    close(lock);
}

void front_forget(HWND hwnd) {
    if (!recorded_here(hwnd))
        return;
    g_recorded = 0;
    const std::string path = record_path();
    const int lock = path.empty() ? -1 : endpoint_lock(path + ".lock");
    if (lock < 0)
        return;
    Record r;
    if (read_record(path, &r) && r.pid == getpid() && r.window.hwnd == hwnd)
        unlink(path.c_str());
    close(lock);
}

bool front_read(FrontWindow* out) {
    Record r;
    if (!read_record(record_path(), &r))
        return false;
    if (r.pid == getpid())
        return describe(r.window.hwnd, out);
    if (!live_elsewhere(r))
        return false;
    *out = r.window;
    return true;
}

bool front_remote(HWND hwnd, FrontWindow* out) {
    return hwnd != nullptr && remote_handle(hwnd) && front_read(out) && out->hwnd == hwnd;
}

}  // namespace winstate

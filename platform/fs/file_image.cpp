#include "platform/fs/file_image.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "platform/status.h"

namespace {

// The fault guard: the mappings in use, each its address range and whether a
// read met a page past the file's end. The bus-error handler reads them
// without a lock (atomics only); a range is published by its end last.
struct GuardSlot {
    std::atomic<bool> used{false};
    std::atomic<uintptr_t> begin{0}, end{0};
    std::atomic<bool> cut{false};
};
constexpr int GUARD_SLOTS = 64;
GuardSlot g_guard[GUARD_SLOTS];
struct sigaction g_previousBusHandler;
long g_pageSize = 4096;

// SIGBUS: within a guarded mapping, the page the file no longer holds is
// replaced by a page of zeros (a raw system call: nothing else is safe in a
// handler) and the read goes on; anywhere else the handler that was there
// before runs, or the default action ends the process.
void on_bus_error(int sig, siginfo_t* info, void* context) {
    auto at = reinterpret_cast<uintptr_t>(info->si_addr);
    for (GuardSlot& s : g_guard) {
        if (at < s.begin.load() || at >= s.end.load())
            continue;
        uintptr_t page = at & ~uintptr_t(g_pageSize - 1);
        long done = syscall(SYS_mmap, page, g_pageSize, PROT_READ,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (done != -1) {
            s.cut.store(true);
            return;
        }
    }
    if (g_previousBusHandler.sa_flags & SA_SIGINFO) {
        g_previousBusHandler.sa_sigaction(sig, info, context);
    } else if (g_previousBusHandler.sa_handler != SIG_DFL &&
               g_previousBusHandler.sa_handler != SIG_IGN) {
        g_previousBusHandler.sa_handler(sig);
    } else {
        signal(sig, SIG_DFL);
        raise(sig);
    }
}

bool install_guard() {
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] {
        g_pageSize = sysconf(_SC_PAGESIZE);
        struct sigaction action {};
        action.sa_sigaction = on_bus_error;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        installed = g_pageSize > 0 && sigaction(SIGBUS, &action, &g_previousBusHandler) == 0;
    });
    return installed;
}

// A free slot of the guard holding [begin, begin + size), or -1.
int guard(const void* begin, size_t size) {
    if (!install_guard())
        return -1;
    for (int i = 0; i < GUARD_SLOTS; ++i) {
        bool expected = false;
        if (!g_guard[i].used.compare_exchange_strong(expected, true))
            continue;
        g_guard[i].cut.store(false);
        g_guard[i].begin.store(reinterpret_cast<uintptr_t>(begin));
        g_guard[i].end.store(reinterpret_cast<uintptr_t>(begin) + size);
        return i;
    }
    return -1;
}

void unguard(int slot) {
    g_guard[slot].end.store(0);
    g_guard[slot].begin.store(0);
    g_guard[slot].used.store(false);
}

// Reads f from its start to its end into a buffer from malloc (*out, *size):
// one read of the size the file has, then on until the end for a file that
// grew since.
int read_whole(std::FILE* f, uint8_t** out, size_t* size) {
    *out = nullptr;
    *size = 0;
    if (std::fseek(f, 0, SEEK_SET) != 0)
        return ST_FILE_SEEK;
    struct stat st;
    size_t capacity = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) ? size_t(st.st_size) : 0;
    capacity += 4096;  // room to meet the end of the file in the same read
    for (;;) {
        auto* grown = static_cast<uint8_t*>(std::realloc(*out, capacity));
        if (!grown)
            return ST_NO_MEMORY;
        *out = grown;
        *size += std::fread(*out + *size, 1, capacity - *size, f);
        if (*size < capacity)
            return std::ferror(f) ? ST_FILE_READ : ST_OK;
        capacity *= 2;
    }
}

}  // namespace

int FileImage::load(std::FILE* f, FileImageMode mode) {
    reset();
    struct stat st;
    if (mode == FileImageMode::MapOrRead && fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_size > 0) {
        // Mapped only where the guard takes the mapping; else read.
        void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fileno(f), 0);
        if (p != MAP_FAILED) {
            guard_ = guard(p, size_t(st.st_size));
            if (guard_ >= 0) {
                data_ = static_cast<const uint8_t*>(p);
                size_ = size_t(st.st_size);
                mapped_ = true;
                return ST_OK;
            }
            munmap(p, size_t(st.st_size));
        }
    }
    int status = read_whole(f, &copy_, &size_);
    if (status != ST_OK) {
        reset();
        return status;
    }
    data_ = size_ ? copy_ : nullptr;
    return ST_OK;
}

bool FileImage::intact() const {
    return guard_ < 0 || !g_guard[guard_].cut.load();
}

void FileImage::reset() {
    if (mapped_)
        munmap(const_cast<uint8_t*>(data_), size_);
    if (guard_ >= 0)
        unguard(guard_);
    guard_ = -1;
    std::free(copy_);
    copy_ = nullptr;
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

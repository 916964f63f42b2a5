/*
 * Stores the clipboard as one file in the desktop's folder: a magic number, a generation, a count,
 * then number, name and bytes for each format. A process takes the lock, reads, and may write
 * before closing the descriptor. Each read also remembers the file's identity and its formats, so
 * that `holds` can answer from memory while the file is unchanged. `holds` takes no lock and
 * relies on the file being replaced whole.
 */
#include "platform/win/clipboard_store.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>

#include "platform/fs/safe_save.h"
#include "platform/ipc/desktop.h"
#include "platform/ipc/frame.h"
#include "platform/status.h"
#include "platform/win/clipboard.h"
#include "platform/win/messages.h"

namespace clipstore {

namespace {

constexpr uint32_t kMagic = 0x50494C43;  // "CLIP"
constexpr size_t kNameMax = 255;
constexpr size_t kFileMax = kClipboardMaxBytes + 65536;  // the data and its names
constexpr int kLockWaitMs = 250;
constexpr int kLockStepMs = 5;

// An empty result, for a predefined format or a number not registered here, tells `parse` to keep
// the stored number as it is.
std::string name_of(UINT format) {
    char name[kNameMax + 1] = {};
    const int n =
        format >= WM_REGISTERED_FIRST ? GetClipboardFormatName(format, name, sizeof name) : 0;
    return std::string(name, static_cast<size_t>(n));
}

// Which file a read saw: each write gives its file a new generation.
struct FileId {
    std::string path;
    ino_t inode = 0;
    off_t size = -1;
    // Inode and size can both repeat after a replacement; the generation tells such files apart.
    uint64_t generation = 0;
    bool operator==(const FileId& o) const = default;
};

// The file's identity from its descriptor; false when it is no file.
bool id_of(int fd, const std::string& path, FileId* id) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The magic number's 4 bytes and the generation's 8, in the order `write` puts them; a change
    // of layout there must be made here and in `parse`.
    char head[12];
    if (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) {
        *id = FileId{path};  // no generation: never taken for another read
        return true;
    }
    WireReader r(std::string_view(head, sizeof head));
    r.U32();
    *id = FileId{path, st.st_ino, st.st_size, r.U64()};
    return true;
}

uint64_t next_generation() {
    // The random start makes equal generations from two processes unlikely. The multiplication
    // puts the 32-bit value in both halves: 0x12345678 becomes 0x1234567812345678.
    static std::atomic<uint64_t> next{std::random_device{}() * 0x100000001ULL};
    return next.fetch_add(1) + 1;
}

// The formats of the file last read.
struct LastRead {
    std::mutex mu;
    FileId file;
    std::set<UINT> formats;
};

LastRead& last_read() {
    static LastRead last;
    return last;
}

bool read_file(const std::string& path, std::string* bytes, FileId* id) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // The size is checked before the buffer is allocated, and the identity comes from the
    // descriptor being read, so it fits these bytes even if the path is replaced meanwhile.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<uint64_t>(st.st_size) <= kFileMax && id_of(fd, path, id);
    if (ok) {
        bytes->resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < bytes->size()) {
            // One call may return fewer bytes than asked, hence the loop. The leading :: is needed
            // because clipstore has a `read` of its own.
            const ssize_t n = ::read(fd, bytes->data() + done, bytes->size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        ok = done == bytes->size();
    }
    close(fd);
    return ok;
}

}  // namespace

std::string folder() {
    std::string dir;
    return desktop_dir(&dir) == ST_OK ? dir : std::string();
}

int lock(const std::string& dir) {
    const int fd =
        open((dir + "/clipboard.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // Polling without blocking bounds the wait: 51 tries with 50 sleeps of 5 ms between them, then
    // -1.
    for (int waited = 0; flock(fd, LOCK_EX | LOCK_NB) != 0; waited += kLockStepMs) {
        if (waited >= kLockWaitMs) {
            close(fd);
            return -1;
        }
        usleep(kLockStepMs * 1000);
    }
    return fd;
}

namespace {

// All or nothing: one bad entry gives an empty map, not the entries before it.
Formats parse(const std::string& bytes) {
    Formats formats;
    WireReader r(bytes);
    size_t total = 0;
    if (r.U32() != kMagic)
        return formats;
    r.U64();  // the generation
    for (uint32_t count = r.U32(); r.Ok() && count > 0; --count) {
        UINT format = r.U32();
        const std::string_view name = r.Bytes(kNameMax);
        const std::string_view data = r.Bytes(kClipboardMaxBytes);
        total += data.size();
        // The name decides over the stored number, which belongs to the process that wrote it;
        // registering it here gives this process's number for the same format.
        if (!name.empty())
            format = RegisterClipboardFormat(std::string(name).c_str());
        if (!r.Ok() || format == 0 || total > kClipboardMaxBytes)
            return Formats();
        formats[format] = std::string(data);
    }
    return r.Done() ? formats : Formats();
}

}  // namespace

Formats read(const std::string& dir) {
    std::string bytes;
    FileId id;
    const Formats formats = read_file(dir + "/clipboard", &bytes, &id) ? parse(bytes) : Formats();
    LastRead& last = last_read();
    std::lock_guard lock(last.mu);
    // If the file could not be opened, `id` is still blank with generation 0, which `holds` does
    // not accept as a match.
    last.file = id;
    last.formats.clear();
    for (const auto& entry : formats)
        last.formats.insert(entry.first);
    return formats;
}

bool holds(const std::string& dir, UINT format) {
    const std::string path = dir + "/clipboard";
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    FileId id;
    const bool file = id_of(fd, path, &id);
    close(fd);
    if (!file)
        return false;
    {
        LastRead& last = last_read();
        std::lock_guard lock(last.mu);
        // A match costs an fstat and a 12-byte read instead of loading all the data.
        if (last.file == id && id.generation != 0)
            return last.formats.count(format) > 0;
    }
    return read(dir).count(format) > 0;
}

bool write(const std::string& dir, const Formats& formats) {
    WireWriter w;
    w.U32(kMagic);
    w.U64(next_generation());
    w.U32(static_cast<uint32_t>(formats.size()));
    for (const auto& [format, data] : formats) {
        w.U32(format);
        w.Bytes(name_of(format));
        w.Bytes(data);
    }
    return replace_file(dir + "/clipboard", w.Out());
}

}  // namespace clipstore

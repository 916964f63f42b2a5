/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target, so the
 * old content stays in place until the new one is complete. A stream save is begun, written and
 * then either committed or aborted; the callback form runs this sequence itself. A simpler routine
 * does the same for bytes already in memory.
 */
#include "platform/fs/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/status.h"

namespace {

// Creates a temporary file beside `target` with the usual permissions (the
// process's umask applies). Returns the descriptor, or -1.
int create_temp(const std::string& target, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id separates processes and the shared counter separates saves within one.
        // Staying in the target's folder matters because rename does not work across file systems.
        temp = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Ends a save: flushes, syncs and closes the stream when st is ST_OK, then
// renames the temporary file over the target, or removes it on any failure.
int finish(SafeSaveFile* save, int st) {
    std::FILE* f = save->stream;
    // Cleared first, so a second commit returns ST_FILE_WRITE and a second abort does nothing.
    save->stream = nullptr;
    // fflush hands the buffered bytes to the system and fsync waits for the disk, both before the
    // rename puts them under the target's name. ferror catches an earlier failed write that the
    // writer did not report.
    if (st == ST_OK && (std::ferror(f) || std::fflush(f) != 0 || fsync(fileno(f)) != 0))
        st = ST_FILE_WRITE;
    if (std::fclose(f) != 0 && st == ST_OK)
        st = ST_FILE_WRITE;
    if (st == ST_OK && std::rename(save->temp.c_str(), save->target.c_str()) != 0)
        st = ST_FILE_RENAME;
    if (st != ST_OK)
        unlink(save->temp.c_str());
    return st;
}

}  // namespace

int safe_save_begin(const std::string& native, SafeSaveFile* save) {
    save->stream = nullptr;
    save->target = native;
    int fd = create_temp(native, save->temp);
    if (fd < 0)
        return ST_TEMP_OPEN;

    struct stat old;
    // The rename would otherwise give an existing file the new one's permissions. The mask drops
    // the file type: 0100644 becomes 0644.
    if (stat(native.c_str(), &old) == 0)
        fchmod(fd, old.st_mode & 07777);

    save->stream = fdopen(fd, "wb");
    if (save->stream == nullptr) {
        // Without a stream nothing else owns the descriptor.
        close(fd);
        unlink(save->temp.c_str());
        return ST_TEMP_OPEN;
    }
    return ST_OK;
}

int safe_save_commit(SafeSaveFile* save) {
    return save->stream ? finish(save, ST_OK) : ST_FILE_WRITE;
}

void safe_save_abort(SafeSaveFile* save) {
    if (save->stream)
        finish(save, ST_FILE_WRITE);
}

int safe_save(const std::string& native, const std::function<int(std::FILE*)>& write) {
    SafeSaveFile save;
    int st = safe_save_begin(native, &save);
    if (st != ST_OK)
        return st;
    // The callback must leave the stream open, since commit and abort close it.
    st = write(save.stream);
    if (st != ST_OK) {
        safe_save_abort(&save);
        return st;
    }
    return safe_save_commit(&save);
}

bool replace_file(const std::string& native, const std::string& bytes) {
    const std::string temp = native + "." + std::to_string(getpid());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        // A write may take fewer bytes than asked: 4096 of 10000 leaves 5904 for the next round. A
        // result of 0 counts as failure, so the loop cannot spin.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    // close comes first in the test so that it also runs after a failed write.
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), native.c_str()) == 0;
    if (!ok)
        unlink(temp.c_str());
    return ok;
}

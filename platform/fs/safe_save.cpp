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
        temp = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes and closes the stream; the temporary file stays for the caller to
// rename or remove.
int write_and_close(std::FILE* f, const std::function<int(std::FILE*)>& write) {
    int st = write(f);
    if (st == ST_OK && (std::ferror(f) || std::fflush(f) != 0 || fsync(fileno(f)) != 0)) {
        st = ST_FILE_WRITE;
    }
    if (std::fclose(f) != 0 && st == ST_OK)
        st = ST_FILE_WRITE;
    return st;
}

}  // namespace

int safe_save(const std::string& native, const std::function<int(std::FILE*)>& write) {
    std::string temp;
    int fd = create_temp(native, temp);
    if (fd < 0)
        return ST_TEMP_OPEN;

    struct stat old;
    if (stat(native.c_str(), &old) == 0)
        fchmod(fd, old.st_mode & 07777);

    std::FILE* f = fdopen(fd, "wb");
    if (f == nullptr) {
        close(fd);
        unlink(temp.c_str());
        return ST_TEMP_OPEN;
    }
    int st = write_and_close(f, write);
    if (st == ST_OK && std::rename(temp.c_str(), native.c_str()) != 0)
        st = ST_FILE_RENAME;
    if (st != ST_OK)
        unlink(temp.c_str());
    return st;
}

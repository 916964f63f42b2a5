// The stream part of a record file: locking, direct file access and the
// in-memory image.
#include "editor/recorddb/recorddb_stream.h"

#include "platform/status.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <new>

namespace {

// Serves a record file either directly through a C stream or, when the file is small, from a
// memory image that stands in for it until closing. Opening parses the mode text, locks a writable
// file and loads the image last; after that, size, read and write calls branch on imaged_ and
// leave the file alone while it is set. A changed image therefore reaches the disk only in Close.
enum class Access { Read, Update, Create };

// Splits "r", "r+" or "w+" and an optional decimal image size (0: none).
bool parse_mode(const char* mode, Access& access, std::size_t& imageSize) {
    if (mode == nullptr)
        return false;
    const char* p = mode;
    // The two-character forms come before plain "r", which would also match "r+" and leave the
    // plus sign to fail the digit test.
    if (p[0] == 'r' && p[1] == '+') {
        access = Access::Update;
        p += 2;
    } else if (p[0] == 'w' && p[1] == '+') {
        access = Access::Create;
        p += 2;
    } else if (p[0] == 'r') {
        access = Access::Read;
        p += 1;
    } else {
        return false;
    }
    imageSize = 0;
    int digits = 0;
    for (; *p != '\0'; ++p, ++digits) {
        // Nine digits keep the value at or below 999999999, which fits a 32-bit size. "r+4096"
        // gives Update and 4096; a tenth digit rejects the mode.
        if (*p < '0' || *p > '9' || digits == 9)
            return false;
        imageSize = imageSize * 10 + std::size_t(*p - '0');
    }
    return true;
}

}  // namespace

RecordDbStream::~RecordDbStream() {
    // The status is lost here, so a caller that must know whether the image was written back calls
    // Close itself.
    Close();
}

int RecordDbStream::Open(const char* path, const char* mode) {
    Close();
    Access access;
    std::size_t imageSize;
    if (!parse_mode(mode, access, imageSize) || path == nullptr)
        return ST_BAD_ARG;

    if (access == Access::Read) {
        file_ = std::fopen(path, "rb");
        if (file_ == nullptr)
            return ST_FILE_OPEN;
    } else {
        // The file is locked before "w+" empties it, so a refused writer
        // never destroys the file another writer is working on.
        int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return ST_FILE_OPEN;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
            (access == Access::Create && ::ftruncate(fd, 0) != 0)) {
            ::close(fd);
            return ST_FILE_OPEN;
        }
        file_ = ::fdopen(fd, "r+b");
        if (file_ == nullptr) {
            ::close(fd);
            return ST_FILE_OPEN;
        }
        // Unbuffered, so a write that fails leaves nothing pending that a
        // later seek could put in the wrong place.
        std::setvbuf(file_, nullptr, _IONBF, 0);
    }
    path_ = path;
    mode_ = mode;
    readOnly_ = access == Access::Read;
    created_ = access == Access::Create;
    // The test is strict: with image size 4096, a file of 4095 bytes is loaded and one of 4096 is
    // used directly.
    if (imageSize > 0 && Size() < imageSize) {
        int status = LoadImage(imageSize);
        if (status != ST_OK) {
            std::fclose(file_);
            file_ = nullptr;
            return status;
        }
    }
    return ST_OK;
}

int RecordDbStream::LoadImage(std::size_t imageSize) {
    std::uint64_t length = Size();
    try {
        image_.assign(imageSize, 0);
    } catch (const std::bad_alloc&) {
        return ST_NO_MEMORY;
    }
    if (std::fseek(file_, 0, SEEK_SET) != 0 ||
        std::fread(image_.data(), 1, length, file_) != length)
        return ST_FILE_OPEN;
    // Set only after a full read, because Size and Close take the image for the file's content
    // once this is true.
    imaged_ = true;
    imageLength_ = length;
    return ST_OK;
}

int RecordDbStream::Close() {
    if (file_ == nullptr)
        return ST_OK;
    int status = ST_OK;
    // WriteAt never shortens an image, so writing imageLength_ bytes from offset 0 covers the old
    // content without truncating.
    if (imaged_ && !readOnly_) {
        if (std::fseek(file_, 0, SEEK_SET) != 0 ||
            std::fwrite(image_.data(), 1, imageLength_, file_) != imageLength_ ||
            std::fflush(file_) != 0)
            status = ST_FILE_CLOSE;
    }
    if (std::fclose(file_) != 0 && status == ST_OK)
        status = ST_FILE_CLOSE;
    file_ = nullptr;
    imaged_ = false;
    image_.clear();
    image_.shrink_to_fit();
    imageLength_ = 0;
    return status;
}

std::uint64_t RecordDbStream::Size() const {
    if (imaged_)
        return imageLength_;
    struct stat st;
    if (file_ == nullptr || ::fstat(fileno(file_), &st) != 0)
        return 0;
    return std::uint64_t(st.st_size);
}

int RecordDbStream::ReadAt(std::uint64_t offset, void* buffer, std::size_t n) {
    if (imaged_) {
        // Comparing with what remains avoids a sum that could wrap: with length 100, offset 90 and
        // n 20, 20 exceeds 10 and the read fails.
        if (offset > imageLength_ || n > imageLength_ - offset)
            return ST_FILE_READ;
        if (n != 0)  // an empty area may have no buffer at all
            std::memcpy(buffer, image_.data() + offset, n);
        return ST_OK;
    }
    // Seeking on each call also provides the repositioning that C requires between writing and
    // reading on one stream.
    if (::fseeko(file_, off_t(offset), SEEK_SET) != 0)
        return ST_FILE_SEEK;
    return std::fread(buffer, 1, n, file_) == n ? ST_OK : ST_FILE_READ;
}

int RecordDbStream::WriteAt(std::uint64_t offset, const void* data, std::size_t n) {
    if (readOnly_)
        return ST_FILE_WRITE;
    if (imaged_) {
        if (offset + n > image_.size()) {
            try {
                image_.resize(offset + n);
            } catch (const std::bad_alloc&) {
                return ST_FILE_WRITE;
            }
        }
        if (n != 0)
            std::memcpy(image_.data() + offset, data, n);
        // A write past the end leaves zeros in the gap: length 10, offset 20 and n 5 give length
        // 25.
        if (offset + n > imageLength_)
            imageLength_ = offset + n;
        return ST_OK;
    }
    if (::fseeko(file_, off_t(offset), SEEK_SET) != 0)
        return ST_FILE_SEEK;
    if (std::fwrite(data, 1, n, file_) != n || std::fflush(file_) != 0) {
        std::clearerr(file_);
        return ST_FILE_WRITE;
    }
    return ST_OK;
}

#include "platform/fs/file_image.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/status.h"

namespace {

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
        void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fileno(f), 0);
        if (p != MAP_FAILED) {
            data_ = static_cast<const uint8_t*>(p);
            size_ = size_t(st.st_size);
            mapped_ = true;
            return ST_OK;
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

void FileImage::reset() {
    if (mapped_)
        munmap(const_cast<uint8_t*>(data_), size_);
    std::free(copy_);
    copy_ = nullptr;
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

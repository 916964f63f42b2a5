// File primitives and path helpers of the indexed record files.
#include "dict/ixf/ixf.h"

#include "dict/ixf/ixf_internal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>

#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/text/convert.h"

int ixf_fread_at(int32_t position, void* buffer, size_t size, size_t count, std::FILE* file) {
    if (size == 0 || count == 0)
        return ST_OK;
    if (position >= 0 && std::fseek(file, position, SEEK_SET) != 0)
        return ST_FILE_SEEK;
    if (std::fread(buffer, size, count, file) < count)
        return ST_FILE_READ;
    return ST_OK;
}

namespace ixf {

namespace {

std::shared_ptr<const FileImage> mapped(std::FILE* file) {
    auto image = std::make_shared<FileImage>();
    return image->load(file) == ST_OK && image->mapped() ? image : nullptr;
}

}  // namespace

void map_files(File& f) {
    f.indexImage = mapped(f.index);
    f.dataImage = f.data == f.index ? f.indexImage : mapped(f.data);
}

int read_at(const File& f, bool index, int32_t position, void* buffer, size_t bytes) {
    const FileImage* image = index ? f.indexImage.get() : f.dataImage.get();
    // What lies beyond the mapping (written by another handle since) is read
    // through the stream.
    if (image == nullptr || position < 0 || size_t(position) > image->size() ||
        bytes > image->size() - size_t(position))
        return ixf_fread_at(position, buffer, 1, bytes, index ? f.index : f.data);
    std::memcpy(buffer, image->data() + position, bytes);
    // A file cut short under the mapping reads as zeros: refused.
    return image->intact() ? ST_OK : ST_FILE_READ;
}

}  // namespace ixf

int ixf_fwrite_at(int32_t position, const void* buffer, size_t size, size_t count,
                  std::FILE* file) {
    if (std::fflush(file) != 0)
        return ST_FILE_WRITE;
    if (position >= 0 && std::fseek(file, position, SEEK_SET) != 0)
        return ST_FILE_SEEK;
    if (size != 0 && count != 0 && std::fwrite(buffer, size, count, file) < count)
        return ST_FILE_WRITE;
    if (std::fflush(file) != 0)
        return ST_FILE_WRITE;
    return ST_OK;
}

int32_t ixf_file_length(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0)
        return ST_FILE_SEEK;
    long end = std::ftell(file);
    if (end < 0 || end > INT32_MAX)
        return ST_FILE_SEEK;
    return static_cast<int32_t>(end);
}

// The path is the programs' (Shift-JIS, either separator, any letter case).
// Writable files are opened without truncation and locked before anything
// is cut, so a file that another writer holds is never touched.
int ixf_fopen(int mode, const char* path, std::FILE** file) {
    *file = nullptr;
    std::string native;
    if (path_resolve(path, native) == ST_BAD_ARG)
        return ST_FILE_OPEN;
    if (mode == 0) {
        std::FILE* f = std::fopen(native.c_str(), "rbe");
        if (f == nullptr)
            return ST_FILE_OPEN;
        *file = f;
        return ST_OK;
    }
    if (mode != 1 && mode != 2)
        return ST_BAD_ARG;
    int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return ST_FILE_OPEN;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || (mode == 1 && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return ST_FILE_OPEN;
    }
    std::FILE* f = ::fdopen(fd, "r+b");
    if (f == nullptr) {
        ::close(fd);
        return ST_FILE_OPEN;
    }
    *file = f;
    return ST_OK;
}

int ixf_fclose(std::FILE* file) {
    return std::fclose(file) == 0 ? ST_OK : ST_FILE_CLOSE;
}

namespace {

// Position of the dot that starts the extension of the last component, or
// npos. Two-byte characters are stepped over whole, so a trail byte 0x5C is
// never taken for a separator.
size_t extension_dot(std::string_view path) {
    size_t dot = std::string_view::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        if (text_is_lead(c) && i + 1 < path.size()) {
            ++i;
        } else if (c == '\\' || c == '/') {
            dot = std::string_view::npos;
        } else if (c == '.') {
            dot = i;
        }
    }
    return dot;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

std::string ixf_change_ext(std::string_view path, std::string_view ext) {
    size_t dot = extension_dot(path);
    if (dot == std::string_view::npos)
        return std::string(path) + "." + std::string(ext);
    if (same_ignoring_case(path.substr(dot + 1), ext))
        return std::string(path);
    return std::string(path.substr(0, dot + 1)) + std::string(ext);
}

std::optional<std::string> path_cut_ext(std::string_view source, std::string& out) {
    size_t dot = extension_dot(source);
    if (dot == std::string_view::npos) {
        out.assign(source);
        return std::nullopt;
    }
    out.assign(source.substr(0, dot));
    return std::string(source.substr(dot + 1));
}

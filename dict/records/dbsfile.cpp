// Reading and writing sys.Dbs record files.
#include "dict/records/dbsfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "dict/records/record.h"
#include "platform/fs/file_image.h"
#include "platform/fs/path.h"
#include "platform/fs/safe_save.h"
#include "platform/status.h"

// The file is mapped whole (read where it cannot be mapped) and records are
// copied out of it; a copy that met a page the file lost since is refused.
struct DbsFile {
    std::string stem;
    // Stays open as long as the image and is closed by rec_file_close.
    FILE* file;
    FileImage image;
};

namespace {
constexpr size_t MAX_PATH_LENGTH = 255;
}

DbsFile* rec_file_open(const char* stem) {
    if (!stem)
        return nullptr;
    std::string path = std::string(stem) + ".Dbs";
    // The limit counts the extension, so a stem may have at most 251 characters.
    if (path.size() > MAX_PATH_LENGTH)
        return nullptr;
    FILE* f = path_fopen(path, "rb");
    if (!f)
        return nullptr;
    // Built before the load so that a failed load can be undone by rec_file_close, which closes f
    // and frees the object.
    auto* file = new DbsFile{stem, f, {}};
    if (file->image.load(f) != ST_OK) {
        rec_file_close(file);
        return nullptr;
    }
    return file;
}

long rec_file_read(DbsFile* file, long offset, uint8_t* buffer) {
    const size_t size = file->image.size();
    if (offset < 0)
        return -1;
    // The sum is made in 64 bits so that a large offset cannot wrap. In a 100-byte file offset 84
    // still has room for a header; from 85 on the leftover bytes count as the end.
    if (uint64_t(offset) + REC_HEADER_SIZE > size)
        return 0;
    const uint8_t* at = file->image.data() + offset;
    std::memcpy(buffer, at, REC_HEADER_SIZE);
    // Checked after the copy, since the page may be lost during it. The size is then taken from
    // the buffer, so the value checked is the value used.
    if (!file->image.intact())
        return -1;
    int dataSize = rec_header(buffer).dataSize;
    if (dataSize < 1 || dataSize > REC_MAX_DATA)
        return 0;
    if (uint64_t(offset) + REC_HEADER_SIZE + uint64_t(dataSize) > size)
        return -1;
    std::memcpy(buffer + REC_HEADER_SIZE, at + REC_HEADER_SIZE, size_t(dataSize));
    if (!file->image.intact())
        return -1;
    // Records have no padding: one at 24 with 10 data bytes puts the next at 50.
    return offset + REC_HEADER_SIZE + dataSize;
}

int rec_file_header(DbsFile* file, uint8_t* out) {
    if (file->image.size() < size_t(DBS_HEADER_SIZE))
        return -1;
    std::memcpy(out, file->image.data(), DBS_HEADER_SIZE);
    return file->image.intact() ? 0 : -1;
}

void rec_file_close(DbsFile* file) {
    if (!file)
        return;
    std::fclose(file->file);
    delete file;
}

void dbs_init(DbsImage* image, const char* date, const char* time) {
    // Drops any earlier contents and zeroes the header, so a date or time under 8 characters is
    // zero-padded; longer ones are cut and no NUL is stored.
    image->bytes.assign(DBS_HEADER_SIZE, 0);
    std::memcpy(image->bytes.data(), date, std::min<size_t>(8, std::strlen(date)));
    std::memcpy(image->bytes.data() + 8, time, std::min<size_t>(8, std::strlen(time)));
}

// After dbs_init the first id is 24, so 0 is free to mean refusal, which leaves the image
// unchanged. The record must not point into the image's own bytes, as the insert may move them.
uint32_t dbs_add(DbsImage* image, const uint8_t* record) {
    int size = rec_header(record).dataSize;
    if (size < 1 || size > REC_MAX_DATA)
        return 0;
    auto id = uint32_t(image->bytes.size());
    image->bytes.insert(image->bytes.end(), record, record + REC_HEADER_SIZE + size);
    return id;
}

int dbs_write(const DbsImage& image, const char* stem) {
    const std::vector<uint8_t>& b = image.bytes;
    return safe_save(std::string(stem) + ".Dbs", [&](std::FILE* f) {
        return std::fwrite(b.data(), 1, b.size(), f) == b.size() ? 0 : ST_FILE_WRITE;
    });
}

// Walking a dictionary source pair record by record and writing it as text.
#include "server/dump/edt_dump.h"

#include <climits>
#include <vector>

#include "dict/ixf/ixf.h"
#include "platform/bytes.h"
#include "platform/fs/path.h"
#include "platform/fs/safe_save.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr uint32_t kPairFlags = IXF_NO_MEANING | IXF_SEPARATE_INDEX | IXF_READ_ONLY | IXF_UNIQUE;
constexpr int kBlockSize = 16384;
constexpr int kDirCapacity = 12000;
constexpr int kKeyCapacity = 4000;
constexpr size_t kKeyField = 10;    // sixth 16-bit field
constexpr size_t kValueField = 12;  // seventh 16-bit field

int number_length(const void*, int) {
    return 4;
}

int32_t number_of(const void* key) {
    const uint8_t* p = static_cast<const uint8_t*>(key);
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
}

void put_number(uint8_t* key, int32_t n) {
    for (int i = 0; i < 4; ++i)
        key[i] = uint8_t(uint32_t(n) >> (8 * i));
}

int compare_numbers(const void* key, const void* stored) {
    int32_t a = number_of(key), b = number_of(stored);
    return (a > b) - (a < b);
}

// The NUL-terminated text at `offset`, ending at the record's end at the
// latest, cut to EDT_TEXT_MAX bytes without splitting a character.
bool text_at(const std::vector<char>& r, size_t offset, std::string& out) {
    if (offset >= r.size())
        return false;
    size_t end = offset;
    while (end < r.size() && r[end] != '\0')
        ++end;
    size_t i = offset;
    while (i < end) {
        size_t step = text_is_lead(r[i]) && i + 1 < end ? 2 : 1;
        if (i + step - offset > size_t(EDT_TEXT_MAX))
            break;
        i += step;
    }
    out.assign(&r[offset], i - offset);
    return true;
}

// Reads the record under `number` whose length `length` is known. A length
// the data file cannot hold comes from a damaged index: it is refused before
// a buffer is sized by it.
int read_record(int handle, int32_t number, int length, std::vector<char>& record) {
    std::FILE* data = nullptr;
    std::FILE* index = nullptr;
    ixf_get_files(handle, &data, &index);
    if (length < 0 || length > ixf_file_length(data))
        return ST_FILE_READ;
    record.assign(length, 0);
    int32_t pos;
    int room = length;
    uint8_t key[4];
    put_number(key, number);
    int status = ixf_read(handle, key, &room, record.data(), &pos);
    return status == 1 ? ST_OK : status < 0 ? status : ST_FILE_READ;
}

}  // namespace

std::string edt_base_name(std::string_view path) {
    std::string base;
    path_cut_ext(path, base);
    return base;
}

int edt_open(const char* path) {
    std::string base = edt_base_name(path);
    return ixf_open(kPairFlags, (base + ".edt").c_str(), (base + ".edx").c_str(), kBlockSize,
                    number_length, compare_numbers, kDirCapacity, kKeyCapacity, 0);
}

// Records are taken in number order; a number without a record does not end
// the walk, the next existing number follows.
int edt_next(int handle, int64_t* number, std::string& key, std::string& value) {
    std::vector<char> record;
    while (*number <= INT32_MAX) {
        uint8_t key_bytes[4];
        put_number(key_bytes, static_cast<int32_t>(*number));
        int32_t pos;
        int length = 0;
        int status = ixf_find(handle, key_bytes, &length, &pos);
        if (status == 0) {  // no live record of that number: the one that follows
            length = 0;
            status = ixf_next(handle, key_bytes, &length, &pos);
            if (status == 0)
                return 0;
        }
        if (status < 0 && status != ST_CAPACITY)
            return status;
        int32_t found = number_of(key_bytes);
        status = read_record(handle, found, length, record);
        if (status < 0)
            return status;
        *number = int64_t(found) + 1;
        if (record.size() < kValueField + 2)
            return ST_BAD_DATA_HEADER;
        if (le_get16(record.data()) & EDT_DELETED)
            continue;
        if (!text_at(record, le_get16(record.data() + kKeyField), key) ||
            !text_at(record, le_get16(record.data() + kValueField), value))
            return ST_BAD_DATA_HEADER;
        return length;
    }
    return 0;
}

int edt_dump(const char* source, const char* destination) {
    int handle = edt_open(source);
    if (handle < 0)
        return ST_FILE_OPEN;
    std::string native;
    int status = path_resolve(destination, native) == ST_BAD_ARG ? ST_FILE_OPEN : ST_OK;
    if (status == ST_OK) {
        status = safe_save(native, [&](std::FILE* out) {
            std::string key, value;
            int64_t number = 0;
            int r;
            while ((r = edt_next(handle, &number, key, value)) > 0) {
                std::string item = "--\r\n" + key + "\r\n" + value + "\r\n";
                if (std::fwrite(item.data(), 1, item.size(), out) != item.size())
                    return ST_FILE_WRITE;
            }
            return r;
        });
        if (status == ST_TEMP_OPEN)
            status = ST_FILE_OPEN;
    }
    ixf_close(handle);
    return status;
}

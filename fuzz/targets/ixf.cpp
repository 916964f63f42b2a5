// Indexed record files (data file, index file and companion file): read
// through every look-up and walk, then opened for writing and extended.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dict/ixf/ixf.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

constexpr int kBlockSize = 512;
constexpr int kDirCapacity = 81920;
constexpr int kKeyCapacity = 256000;

// The two ways files are kept: as user dictionaries keep them, and one data
// file holding everything.
constexpr uint32_t kLayouts[] = {IXF_REFS | IXF_UNIQUE | IXF_SEPARATE_INDEX | IXF_KEYS_BOTH_WAYS,
                                 0};

int key_length(const void* key, int room) {
    const void* nul = std::memchr(key, 0, size_t(room));
    return nul ? int(static_cast<const char*>(nul) - static_cast<const char*>(key)) + 1 : -1;
}
int compare(const void* a, const void* b) {
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

struct Files {
    std::string data, index;
};

Files file_names() {
    return {fuzz_dir() + "/t.dat", fuzz_dir() + "/t.idx"};
}

int open_files(uint32_t flags, const Files& f) {
    return ixf_open(flags, f.data.c_str(), f.index.c_str(), kBlockSize, key_length, compare,
                    kDirCapacity, kKeyCapacity, 0);
}

// Every walk and look-up; true when none failed.
bool read_all(int h, uint32_t layout) {
    std::vector<char> key(kBlockSize), buffer(2048);
    int32_t position = 0;
    int length = int(buffer.size());
    int r = ixf_read_first(h, key.data(), &length, buffer.data(), &position);
    bool ok = true;
    for (int steps = 0; r == 1 && steps < 10000; ++steps) {
        if (layout & IXF_REFS) {
            int32_t record = 0, count = 0;
            ok = ok && ixf_ref_get(h, position, &record, &count) >= 0;
        }
        length = int(buffer.size());
        r = ixf_read_next(h, key.data(), &length, buffer.data(), &position);
    }
    ok = ok && r >= 0;
    for (const char* k : {"", "key7", "m", "\x7F"}) {
        std::fill(key.begin(), key.end(), '\0');
        std::memcpy(key.data(), k, std::strlen(k));
        length = int(buffer.size());
        r = ixf_read(h, key.data(), &length, buffer.data(), &position);
        ok = ok && r >= 0;
        int n = 0;
        while (ixf_next(h, key.data(), &length, &position) == 1 && ++n < 3) {
        }
    }
    return ok;
}

// Stores keys among and after the existing ones.
bool extend(int h, uint32_t layout) {
    bool ok = true;
    for (int i = 0; ok && i < 40; ++i) {
        const std::string key = "key" + std::to_string(i * 7 % 40) + std::string(i % 5 * 9, 'x');
        int32_t position = 0;
        ok = ixf_write(h, key.c_str(), int(key.size()), key.data(), &position) >= 0;
        if (ok && (layout & IXF_REFS) && i % 4 == 0)
            ok = ixf_add_key(h, ("alias" + key).c_str(), int(key.size()), position) >= 0;
    }
    if (ok && (layout & IXF_REFS))
        ok = ixf_delete(h, "key7") >= 0;
    return ok;
}

}  // namespace

// Input: the layout (one byte), the data file, the index file and the
// companion file.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 4);
    if (parts[0].size() != 1)
        return false;
    // A close that failed leaves its handle open: free them all for this input.
    for (int h = 0; h < IXF_MAX_FILES; ++h)
        ixf_close(h);
    const uint32_t layout = kLayouts[parts[0][0] % std::size(kLayouts)];
    const Files f = file_names();
    fuzz_put("t.dat", parts[1]);
    fuzz_put("t.idx", parts[2]);
    fuzz_put("t.dir", parts[3]);

    bool ok = false;
    int h = open_files(layout | IXF_READ_ONLY, f);
    if (h >= 0) {
        ok = read_all(h, layout);
        ok = ixf_close(h) == 0 && ok;
    }
    h = open_files(layout, f);
    if (h >= 0) {
        ok = extend(h, layout) && read_all(h, layout) && ok;
        ok = ixf_close(h) == 0 && ok;
    } else {
        ok = false;
    }
    return ok;
}

std::vector<FuzzSeed> fuzz_seeds() {
    std::vector<FuzzSeed> seeds;
    for (uint8_t i = 0; i < std::size(kLayouts); ++i) {
        const Files f = file_names();
        const int h = open_files(kLayouts[i] | IXF_CREATE, f);
        extend(h, kLayouts[i]);
        ixf_close(h);
        const std::vector<uint8_t> layout = {i};
        seeds.push_back(
            {"layout" + std::to_string(i), fuzz_join({layout, fuzz_get(f.data), fuzz_get(f.index),
                                                      fuzz_get(fuzz_dir() + "/t.dir")})});
    }
    return seeds;
}

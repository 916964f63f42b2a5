// The descriptor of an open indexed record file and the operations that the
// library's sources share. Not for callers of the library.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "dict/ixf/ixf.h"
#include "platform/bytes.h"
#include "platform/fs/file_image.h"
#include "platform/status.h"

namespace ixf {

inline int32_t rd32(const uint8_t* p) {
    return static_cast<int32_t>(le_get32(p));
}
inline void wr32(uint8_t* p, int32_t value) {
    le_put32(p, static_cast<uint32_t>(value));
}

// Block head words and entry fields (byte offsets).
constexpr int BLK_FIRST_KEY = 0;
constexpr int BLK_HEAP = 4;
constexpr int BLK_COUNT = 8;
constexpr int BLK_GARBAGE = 12;
constexpr int ENT_POS = 0;
constexpr int ENT_LEN = 4;
constexpr int ENT_KEY = 8;

struct DirEntry {
    int32_t blockPos;
    int32_t blockLen;
    int32_t keyOffset;  // of the block's lower-bound key in the key area
};

// An index block held as its file image.
struct Block {
    std::vector<uint8_t> bytes;

    int32_t word(int at) const { return rd32(&bytes[at]); }
    void set_word(int at, int32_t v) { wr32(&bytes[at], v); }
    int count() const { return word(BLK_COUNT); }
    int heap() const { return word(BLK_HEAP); }
    uint8_t* entry(int i) { return &bytes[IXF_BLOCK_HEAD + i * IXF_ENTRY_SIZE]; }
    const uint8_t* entry(int i) const { return &bytes[IXF_BLOCK_HEAD + i * IXF_ENTRY_SIZE]; }
    int32_t pos(int i) const { return rd32(entry(i) + ENT_POS); }
    int32_t len(int i) const { return rd32(entry(i) + ENT_LEN); }
    const uint8_t* key(int i) const { return &bytes[rd32(entry(i) + ENT_KEY)]; }
    // An empty block of `size` bytes.
    void reset(int size);
};

struct File {
    bool used = false;
    uint32_t flags = 0;
    int blockSize = 0;
    ixf_key_length_fn keyLength = nullptr;
    ixf_compare_fn compare = nullptr;
    int32_t dataEnd = 0;
    int32_t indexEnd = 0;
    int dirCapacity = 0;
    std::vector<DirEntry> dir;
    int keyCapacity = 0;
    std::vector<uint8_t> keys;  // the key area, its size the used length
    Block block;                // the loaded block
    int loaded = -1;            // its directory index, -1 none
    bool dirty = false;
    bool hasCursor = false;
    int cursor = -1;  // entry of the loaded block; -1 before its first
    int32_t recordCount = 0;
    std::string dataPath, indexPath, companionPath;
    std::FILE* data = nullptr;
    std::FILE* index = nullptr;
    std::FILE* companion = nullptr;
    int32_t companionWord = 4;     // length word read at open
    int32_t companionLastNew = 0;  // position of the last reference appended
    // A read-only file's index and data, mapped: blocks and records are
    // copied from them. A block is checked when it is copied, as another
    // process may write the file.
    std::shared_ptr<const FileImage> indexImage, dataImage;
    // A read-only file's checked block copies by directory index (empty: not
    // kept), at most kKeptBlocks of them: a look-up that comes back to a
    // block takes its copy instead of copying and checking it again. The
    // reader sees the blocks as it first read them, as it sees the
    // directory as it was at open.
    static constexpr int kKeptBlocks = 256;
    std::vector<std::vector<uint8_t>> kept;
    int keptCount = 0;
    // A read-only file's recent searches, by key bytes and comparison (one
    // place per hash of them): where each left the cursor. A search asked
    // again takes the cursor from here instead of searching the blocks. Made
    // at the first search.
    struct Remembered {
        ixf_compare_fn compare = nullptr;
        std::string key;
        int block = -1;
        int cursor = -1;
        int found = 0;
    };
    static constexpr int kRemembered = 1024;
    std::vector<Remembered> remembered;

    bool has(uint32_t flag) const { return (flags & flag) != 0; }
    bool read_only() const { return has(IXF_READ_ONLY) || has(IXF_READ_ONLY_SIZED); }
    const uint8_t* dir_key(int d) const { return &keys[dir[d].keyOffset]; }
    int dir_bytes() const { return (static_cast<int>(dir.size()) + 1) * IXF_ENTRY_SIZE; }
};

// The open file of a handle, or null.
File* lookup(int handle);

// Size of a caller's key; ST_BAD_ARG when the callback rejects it.
int caller_key_size(const File& f, const void* key);

// Loads the block of directory entry `d`, writing back the loaded one first.
// The cursor is cleared when the block changes.
int load_block(File& f, int d);
int write_back(File& f);
// Appends an empty block image at the index end and advances it.
int append_block(File& f, const Block& b, int32_t* where);
// Writes directory, key area and header (close, and write-through).
int write_index(File& f);
// Appends record bytes at the data end and advances it.
int append_record(File& f, const void* data, int length);
// Maps a read-only file's index and data files (nothing when they cannot be
// mapped: they are then read through their streams).
void map_files(File& f);
// Reads `bytes` at `position` of the index file (`index`) or the data file,
// from its mapping when there is one.
int read_at(const File& f, bool index, int32_t position, void* buffer, size_t bytes);
// Reads a record of `length` bytes stored under `position` into `buffer`.
int read_record(File& f, int32_t position, int length, void* buffer);

// Reads the reference entry `id`.
int ref_get(File& f, int32_t id, int32_t* count, int32_t* position);
// Appends the reference {1, record_position}; its id goes to `id`.
int ref_new(File& f, int32_t record_position, int32_t* id);
// Adds `delta` (+1 or -1) to a reference's count, which stays >= 0.
int ref_change(File& f, int32_t id, int delta, int32_t* new_count);

// Size of the stored key of entry `i` of the loaded block (checked at load).
int stored_key_size(const File& f, int i);
// Whether `key` goes behind block d's lower bound (unique keys: at or
// behind it).
bool key_behind(const File& f, int d, const void* key, ixf_compare_fn compare);
// The directory index of the block that `key` belongs to, or -1 when the key
// comes before every block (or there is none).
int choose_block(const File& f, const void* key, ixf_compare_fn compare);

// A place in the loaded block: the entry equal to the key (hit) or the index
// where the key would be inserted.
struct Slot {
    int index;
    bool hit;
};
Slot search_block(const File& f, const void* key, ixf_compare_fn compare);

enum class Found { miss, hit, deleted };
// Looks a key up and leaves the cursor on the entry found, or just before
// the first entry that follows the key.
int search(File& f, const void* key, ixf_compare_fn compare, Found* found);

// Runs `fn`, turning an allocation failure into ST_NO_MEMORY.
template <class Fn>
int guarded(Fn fn) {
    try {
        return fn();
    } catch (const std::bad_alloc&) {
        return ST_NO_MEMORY;
    }
}

}  // namespace ixf

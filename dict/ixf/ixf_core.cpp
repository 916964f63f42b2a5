// The descriptor table, opening and closing, and the block and index I/O
// that every operation of the indexed record files uses.
#include <algorithm>
#include <array>
#include <climits>
#include <mutex>
#include <new>

#include "dict/ixf/ixf_internal.h"
#include "platform/status.h"

namespace ixf {
namespace {

// Keeps a fixed table of open-file descriptors and moves index blocks, records and the directory
// between them and disk. Opening reserves a slot, builds the descriptor apart from the table and
// publishes it once its files are ready; closing writes back and frees the slot. In between,
// operations look the handle up, then work on the one loaded block, which load_block swaps in
// after writing back a changed one. Without a separate index file, blocks and records share one
// append position, so dataEnd and indexEnd move together. The directory and key area live in
// memory and go out behind the last block.
std::array<File, IXF_MAX_FILES> g_files;
std::mutex g_table_mutex;  // guards taking and freeing handles

constexpr int HEADER_SIZE = 12;

// Closes whatever a descriptor opened; returns the first close failure.
int close_files(File& f) {
    // With a shared stream the index pointer is skipped and the stream is closed once, through
    // data; closing it twice would be undefined behaviour. The skipped pointer is cleared after
    // the loop.
    int status = ST_OK;
    for (std::FILE** file : {&f.index, &f.data, &f.companion}) {
        if (*file == nullptr || (file == &f.index && f.index == f.data))
            continue;
        if (ixf_fclose(*file) != ST_OK)
            status = ST_FILE_CLOSE;
        *file = nullptr;
    }
    f.index = f.data = nullptr;
    return status;
}

void release_handle(int handle) {
    std::lock_guard<std::mutex> lock(g_table_mutex);
    // Assigning an empty descriptor clears the used mark and also frees the buffers and drops the
    // mappings. It closes no stream, so close_files must run first.
    g_files[handle] = File{};
}

bool key_fits(const File& f, const uint8_t* key, int room) {
    // The callback's answer is checked against room because stored bytes may be damaged; a size of
    // 0, a negative one or one past the room means the key does not fit.
    int size = f.keyLength(key, room);
    return size >= 1 && size <= room;
}

// Reads the directory and key area of an existing file and checks that
// every count, length and offset in them lies inside the file.
int read_existing_index(File& f, const uint8_t* header, int32_t file_length) {
    int32_t dir_pos = rd32(header), dir_len = rd32(header + 4), records = rd32(header + 8);
    // These bounds are checked before the allocation below, so a damaged length cannot ask for
    // more memory than the file has bytes. The sum is 64-bit because two large int32 values would
    // overflow.
    if (dir_pos < HEADER_SIZE || dir_len < IXF_ENTRY_SIZE || dir_len % IXF_ENTRY_SIZE != 0 ||
        records < 0 || int64_t(dir_pos) + dir_len > file_length)
        return ST_FILE_READ;
    std::vector<uint8_t> image(dir_len);
    int status = ixf_fread_at(dir_pos, image.data(), 1, image.size(), f.index);
    if (status < 0)
        return status;
    // The directory's first 12 bytes are a head: its own length, the key-area length and the
    // number of blocks. With three blocks the length is 48, and 48 / 12 - 1 gives 3.
    int32_t key_len = rd32(&image[4]), n = rd32(&image[8]);
    if (rd32(&image[0]) != dir_len || key_len < 0 || n != dir_len / IXF_ENTRY_SIZE - 1 ||
        int64_t(dir_pos) + dir_len + key_len > file_length)
        return ST_FILE_READ;
    // Here the capacities come from the file. IXF_READ_ONLY_SIZED takes the other branch and is
    // held to the caller's capacities, like a writable file.
    if (f.has(IXF_READ_ONLY)) {
        f.dirCapacity = dir_len;
        f.keyCapacity = key_len;
    } else if (dir_len > f.dirCapacity || key_len > f.keyCapacity) {
        return ST_CAPACITY;
    }
    f.keys.resize(key_len);
    status = ixf_fread_at(dir_pos + dir_len, f.keys.data(), 1, f.keys.size(), f.index);
    if (status < 0)
        return status;
    f.dir.resize(n);
    for (int d = 0; d < n; ++d) {
        const uint8_t* e = &image[IXF_ENTRY_SIZE * (d + 1)];
        DirEntry& entry = f.dir[d];
        entry = {rd32(e), rd32(e + 4), rd32(e + 8)};
        // A block must lie wholly between the header and the directory, and its lower-bound key
        // wholly inside the key area. dir_key relies on this and indexes without a check of its
        // own.
        if (entry.blockPos < HEADER_SIZE || entry.blockLen != f.blockSize ||
            int64_t(entry.blockPos) + f.blockSize > dir_pos || entry.keyOffset < 0 ||
            entry.keyOffset >= key_len ||
            !key_fits(f, &f.keys[entry.keyOffset], key_len - entry.keyOffset))
            return ST_FILE_READ;
    }
    // New blocks start where the old directory stands and overwrite it. The copy in memory is the
    // current one from here on, and write_index places it behind the new end.
    f.indexEnd = dir_pos;
    f.recordCount = records;
    return ST_OK;
}

int open_companion(File& f, int mode) {
    f.companionPath = ixf_change_ext(f.dataPath, "dir");
    int status = ixf_fopen(mode, f.companionPath.c_str(), &f.companion);
    if (status < 0)
        return status;
    int32_t length = ixf_file_length(f.companion);
    if (length < 0)
        return length;
    if (length >= 4) {
        uint8_t word[4];
        status = ixf_fread_at(0, word, 4, 1, f.companion);
        f.companionWord = rd32(word);
        return status;
    }
    // A companion too short to hold the length word counts as new and starts with the value 4. A
    // read-only open keeps that value in memory and leaves the file alone.
    f.companionWord = 4;
    if (f.read_only())
        return ST_OK;
    uint8_t word[4];
    wr32(word, 4);
    return ixf_fwrite_at(0, word, 4, 1, f.companion);
}

int open_files(File& f) {
    int mode = f.read_only() ? 0 : f.has(IXF_CREATE) ? 1 : 2;
    int status = ixf_fopen(mode, f.dataPath.c_str(), &f.data);
    if (status < 0)
        return status;
    // Both pointers name the same stream unless a separate index is opened below; close_files and
    // map_files test for this equality.
    f.index = f.data;
    if (f.has(IXF_SEPARATE_INDEX)) {
        status = ixf_fopen(mode, f.indexPath.c_str(), &f.index);
        if (status < 0)
            return status;
    }
    int32_t length = ixf_file_length(f.index);
    if (length < 0)
        return length;
    uint8_t header[HEADER_SIZE];
    // An index shorter than its header, or one whose directory length is 0, is treated as empty,
    // so a freshly created file passes through here without an error.
    bool existing = length >= HEADER_SIZE &&
                    ixf_fread_at(0, header, HEADER_SIZE, 1, f.index) == ST_OK &&
                    rd32(header + 4) != 0;
    if (existing) {
        status = read_existing_index(f, header, length);
    } else {
        if (f.has(IXF_READ_ONLY))
            f.dirCapacity = IXF_ENTRY_SIZE, f.keyCapacity = 0;
        f.indexEnd = HEADER_SIZE;
    }
    if (status < 0)
        return status;
    // In a shared file records are appended at the same place as blocks. With a separate index the
    // data file holds no directory, so its end is simply its length.
    f.dataEnd = f.indexEnd;
    if (f.has(IXF_SEPARATE_INDEX)) {
        f.dataEnd = ixf_file_length(f.data);
        if (f.dataEnd < 0)
            return f.dataEnd;
    }
    if (f.read_only())
        map_files(f);
    return f.has(IXF_REFS) ? open_companion(f, mode) : ST_OK;
}

int take_handle() {
    std::lock_guard<std::mutex> lock(g_table_mutex);
    for (int h = 0; h < IXF_MAX_FILES; ++h) {
        if (!g_files[h].used) {
            // The slot is marked under the lock, so another thread cannot take it while this one
            // opens its files without holding the lock.
            g_files[h].used = true;
            return h;
        }
    }
    return ST_NO_HANDLE;
}

}  // namespace

File* lookup(int handle) {
    if (handle < 0 || handle >= IXF_MAX_FILES || !g_files[handle].used)
        return nullptr;
    // A handle being opened is marked used before its files are ready.
    if (g_files[handle].data == nullptr)
        return nullptr;
    return &g_files[handle];
}

int caller_key_size(const File& f, const void* key) {
    // The extent of a caller's key is unknown, so the callback gets INT_MAX as room and the caller
    // vouches for the key being complete.
    int size = f.keyLength(key, INT_MAX);
    return size >= 1 ? size : ST_BAD_ARG;
}

void Block::reset(int size) {
    bytes.assign(size, 0);
    // Key bytes occupy the block from the heap offset to its end, so a heap equal to the block
    // size means no keys. The zeroed head already gives a count of 0.
    set_word(BLK_HEAP, size);
}

int write_back(File& f) {
    if (f.loaded < 0 || !f.dirty || f.read_only())
        return ST_OK;
    int status = ixf_fwrite_at(f.dir[f.loaded].blockPos, f.block.bytes.data(), 1,
                               f.block.bytes.size(), f.index);
    // After a failed write the block stays dirty, so a later call tries again.
    if (status == ST_OK)
        f.dirty = false;
    return status;
}

// A block read from the file is used only when its head, its entries and
// every key lie inside it.
static int check_block(const File& f, const Block& b) {
    // Entries grow up from byte 16 and must end at or before the heap. Ten entries end at 16 + 120
    // = 136, so a heap of 135 is refused. Later code reads entries and keys through accessors that
    // do not check.
    int32_t heap = b.heap(), count = b.count(), size = f.blockSize;
    if (heap < IXF_BLOCK_HEAD || heap > size || count < 0 ||
        IXF_BLOCK_HEAD + int64_t(count) * IXF_ENTRY_SIZE > heap)
        return ST_FILE_READ;
    for (int i = 0; i < count; ++i) {
        int32_t key = rd32(b.entry(i) + ENT_KEY);
        if (b.len(i) < 0 || key < heap || key >= size || !key_fits(f, &b.bytes[key], size - key))
            return ST_FILE_READ;
    }
    return ST_OK;
}

// A read-only file's loaded block goes to the kept copies while there is
// room; the block of `d` comes back from them when it was kept.
static bool swap_kept(File& f, int d) {
    if (!f.read_only())
        return false;
    f.kept.resize(f.dir.size());
    // The swap hands over the buffer without copying it and leaves the block's own bytes empty.
    // Once kKeptBlocks copies are held, the outgoing block is dropped and must be read again when
    // next needed.
    if (f.loaded >= 0 && f.kept[f.loaded].empty() && f.keptCount < File::kKeptBlocks) {
        f.kept[f.loaded].swap(f.block.bytes);
        ++f.keptCount;
    }
    if (f.kept[d].empty())
        return false;
    // The copy leaves the kept list while it is loaded. Its place must end up empty, because an
    // empty vector is what marks a block as not kept.
    f.block.bytes.swap(f.kept[d]);
    std::vector<uint8_t>().swap(f.kept[d]);  // the loaded block's bytes when it was not kept
    --f.keptCount;
    return true;
}

// Any pointer into the loaded block's bytes is invalid once another block is loaded. If writing
// back fails, the old block stays loaded and dirty; if the read or check fails, no block is
// loaded.
int load_block(File& f, int d) {
    if (f.loaded == d)
        return ST_OK;
    int status = write_back(f);
    if (status < 0)
        return status;
    // The cursor is an entry number within the loaded block and means nothing in another one.
    f.hasCursor = false;
    f.dirty = false;
    const bool kept = swap_kept(f, d);
    // This follows swap_kept, which still needs the old index to file the outgoing block. It stays
    // -1 until the new bytes are checked, so a block that fails is not taken for a loaded one.
    f.loaded = -1;
    if (kept) {
        f.loaded = d;
        return ST_OK;
    }
    f.block.bytes.resize(f.blockSize);
    status = read_at(f, true, f.dir[d].blockPos, f.block.bytes.data(), size_t(f.blockSize));
    if (status == ST_OK)
        status = check_block(f, f.block);
    if (status < 0)
        return status;
    f.loaded = d;
    return ST_OK;
}

int append_block(File& f, const Block& b, int32_t* where) {
    // Positions are stored as int32, so a block that would end beyond INT32_MAX is refused before
    // anything is written.
    if (int64_t(f.indexEnd) + f.blockSize > INT32_MAX)
        return ST_CAPACITY;
    int status = ixf_fwrite_at(f.indexEnd, b.bytes.data(), 1, b.bytes.size(), f.index);
    if (status < 0)
        return status;
    *where = f.indexEnd;
    // The end moves only after a successful write, so a failed append leaves the positions as they
    // were. Adding the directory entry for the new block is left to the caller.
    f.indexEnd += f.blockSize;
    if (!f.has(IXF_SEPARATE_INDEX))
        f.dataEnd = f.indexEnd;
    return ST_OK;
}

int write_index(File& f) {
    // The image is the head, one entry per block, then the key area. Three blocks with 40 key
    // bytes give 48 + 40 = 88 bytes.
    std::vector<uint8_t> image(f.dir_bytes() + f.keys.size());
    wr32(&image[0], f.dir_bytes());
    wr32(&image[4], static_cast<int32_t>(f.keys.size()));
    wr32(&image[8], static_cast<int32_t>(f.dir.size()));
    for (size_t d = 0; d < f.dir.size(); ++d) {
        uint8_t* e = &image[IXF_ENTRY_SIZE * (d + 1)];
        wr32(e, f.dir[d].blockPos);
        wr32(e + 4, f.dir[d].blockLen);
        wr32(e + 8, f.dir[d].keyOffset);
    }
    if (!f.keys.empty())
        std::memcpy(&image[f.dir_bytes()], f.keys.data(), f.keys.size());
    // indexEnd is not advanced, so the next appended block overwrites this directory and it has to
    // be written again. The header follows last, so it is left unchanged if this write fails.
    int status = ixf_fwrite_at(f.indexEnd, image.data(), 1, image.size(), f.index);
    if (status < 0)
        return status;
    uint8_t header[HEADER_SIZE];
    wr32(header, f.indexEnd);
    wr32(header + 4, f.dir_bytes());
    wr32(header + 8, f.recordCount);
    return ixf_fwrite_at(0, header, HEADER_SIZE, 1, f.index);
}

int append_record(File& f, const void* data, int length) {
    // Only a status comes back, so a caller that needs the record's position must take dataEnd
    // before the call.
    if (int64_t(f.dataEnd) + length > INT32_MAX)
        return ST_CAPACITY;
    int status = ixf_fwrite_at(f.dataEnd, data, 1, length, f.data);
    if (status < 0)
        return status;
    f.dataEnd += length;
    if (!f.has(IXF_SEPARATE_INDEX))
        f.indexEnd = f.dataEnd;
    return ST_OK;
}

}  // namespace ixf

using namespace ixf;

int ixf_open(uint32_t flags, const char* data_path, const char* index_path, int block_size,
             ixf_key_length_fn key_length, ixf_compare_fn compare, int dir_capacity,
             int key_capacity, int ref_capacity) {
    (void)ref_capacity;
    bool separate = (flags & IXF_SEPARATE_INDEX) != 0;
    // Only the flags of the table are known; the in-memory reference table
    // (0x2) and a caller-supplied data stream (0x10000) are not offered.
    constexpr uint32_t known = IXF_REFS | IXF_UNIQUE | IXF_READ_ONLY | IXF_SEPARATE_INDEX |
                               IXF_READ_ONLY_SIZED | IXF_NO_MEANING | IXF_CREATE |
                               IXF_KEYS_BOTH_WAYS | IXF_OVERWRITE | IXF_WRITE_THROUGH;
    // The smallest block size is 16 + 2 * 12 = 40 bytes: the head and two entries.
    if ((flags & ~known) != 0 || data_path == nullptr || (separate && index_path == nullptr) ||
        key_length == nullptr || compare == nullptr ||
        block_size < IXF_BLOCK_HEAD + 2 * IXF_ENTRY_SIZE || dir_capacity < 0 || key_capacity < 0)
        return ST_BAD_ARG;
    int handle = take_handle();
    if (handle < 0)
        return handle;
    // The descriptor is built locally. Until it is moved into the table, the reserved slot has no
    // data stream and lookup refuses the handle.
    File f;
    f.used = true;
    f.flags = flags;
    f.blockSize = block_size;
    f.keyLength = key_length;
    f.compare = compare;
    f.dirCapacity = dir_capacity;
    f.keyCapacity = key_capacity;
    f.dataPath = data_path;
    f.indexPath = separate ? index_path : data_path;
    int status = ST_OK;
    // Shorter than IXF_PATH_MAX leaves room for the NUL, which lets ixf_get_path copy the path
    // into a caller's buffer of that size unchecked.
    if (f.dataPath.size() >= IXF_PATH_MAX || f.indexPath.size() >= IXF_PATH_MAX) {
        status = ST_FILE_OPEN;
    } else if (!(flags & IXF_READ_ONLY) && dir_capacity < IXF_ENTRY_SIZE) {
        status = ST_CAPACITY;
    } else {
        try {
            if (!(flags & IXF_READ_ONLY)) {
                f.dir.reserve(dir_capacity / IXF_ENTRY_SIZE);
                f.keys.reserve(key_capacity);
            }
            f.block.reset(block_size);
            status = open_files(f);
        } catch (const std::bad_alloc&) {
            status = ST_NO_MEMORY;
        }
    }
    if (status < 0) {
        // File has no destructor that closes streams, so whatever was opened before the failure is
        // closed here, before the slot is freed.
        close_files(f);
        release_handle(handle);
        return status;
    }
    // Publishing under the lock keeps take_handle from reading the slot during the move.
    std::lock_guard<std::mutex> lock(g_table_mutex);
    g_files[handle] = std::move(f);
    return handle;
}

int ixf_close(int handle) {
    File* f = lookup(handle);
    if (f == nullptr)
        return ST_NOT_INITIALISED;
    // The loaded block goes out first, then the directory and header, then the companion's length
    // word. The first failure stops the sequence with the handle still open, so the caller can
    // close again.
    if (!f->read_only()) {
        int status = write_back(*f);
        if (status == ST_OK)
            status = write_index(*f);
        if (status == ST_OK && f->has(IXF_REFS)) {
            uint8_t word[4];
            wr32(word, std::max(f->companionWord, f->companionLastNew));
            status = ixf_fwrite_at(0, word, 4, 1, f->companion);
        }
        if (status < 0)
            return status;
    }
    // From here the handle is freed whatever close_files returns, so a close failure cannot be
    // retried.
    int status = close_files(*f);
    release_handle(handle);
    return status;
}

int ixf_get_path(int handle, char* buffer) {
    File* f = lookup(handle);
    if (f == nullptr)
        return ST_NOT_INITIALISED;
    std::memcpy(buffer, f->dataPath.c_str(), f->dataPath.size() + 1);
    return ST_OK;
}

// The streams still belong to the handle and are closed by ixf_close. Both results are the same
// stream when there is no separate index file.
int ixf_get_files(int handle, std::FILE** data, std::FILE** index) {
    File* f = lookup(handle);
    if (f == nullptr)
        return ST_NOT_INITIALISED;
    *data = f->data;
    *index = f->index;
    return ST_OK;
}

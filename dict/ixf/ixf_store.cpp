// Storing and deleting keys: new blocks, block splits with compaction, and
// the entries themselves.
#include "dict/ixf/ixf_internal.h"

namespace ixf {
namespace {

constexpr int SPLIT_LIMIT = 10;

// True when the loaded block cannot take one more key of `key_size` bytes.
bool full_for(const Block& b, int key_size) {
    return int64_t(key_size) + IXF_ENTRY_SIZE >=
           int64_t(b.heap()) - int64_t(b.count()) * IXF_ENTRY_SIZE - IXF_BLOCK_HEAD;
}

// A key that not even an empty block can take.
bool too_large(const File& f, int key_size) {
    return int64_t(key_size) + IXF_ENTRY_SIZE >= f.blockSize - IXF_BLOCK_HEAD;
}

bool directory_full(const File& f) {
    return (int64_t(f.dir.size()) + 2) * IXF_ENTRY_SIZE > f.dirCapacity;
}

bool key_area_full(const File& f, int key_size) {
    return int64_t(f.keys.size()) + key_size > f.keyCapacity;
}

void write_through(File& f, int* status) {
    if (*status == ST_OK && f.has(IXF_SEPARATE_INDEX) && f.has(IXF_WRITE_THROUGH))
        *status = write_index(f);
}

// Puts a key below the key heap of `b` and an entry for it at `at`.
void put_entry(Block& b, int at, const void* key, int key_size, int32_t position, int32_t length) {
    int count = b.count();
    std::memmove(b.entry(at + 1), b.entry(at), size_t(count - at) * IXF_ENTRY_SIZE);
    int heap = b.heap() - key_size;
    std::memcpy(&b.bytes[heap], key, key_size);
    b.set_word(BLK_HEAP, heap);
    wr32(b.entry(at) + ENT_POS, position);
    wr32(b.entry(at) + ENT_LEN, length);
    wr32(b.entry(at) + ENT_KEY, heap);
    b.set_word(BLK_COUNT, count + 1);
    if (b.word(BLK_FIRST_KEY) == 0)
        b.set_word(BLK_FIRST_KEY, heap);
}

// Copies the entries [from, to) of the loaded block, with their keys, to the
// end of `dst`; deleted ones are left out when `drop_deleted`.
void copy_entries(const File& f, int from, int to, Block& dst, bool drop_deleted) {
    for (int i = from; i < to; ++i) {
        if (f.block.pos(i) < 0) {
            if (drop_deleted)
                continue;
            dst.set_word(BLK_GARBAGE, 1);
        }
        put_entry(dst, dst.count(), f.block.key(i), stored_key_size(f, i), f.block.pos(i),
                  f.block.len(i));
    }
}

// Creates an empty first block whose lower bound is `key` and loads it.
int new_front_block(File& f, const void* key, int key_size) {
    int status = write_back(f);
    if (status < 0)
        return status;
    if (directory_full(f) || key_area_full(f, key_size))
        return ST_CAPACITY;
    Block b;
    b.reset(f.blockSize);
    int32_t where;
    status = append_block(f, b, &where);
    if (status < 0)
        return status;
    f.dir.insert(f.dir.begin(), {where, f.blockSize, static_cast<int32_t>(f.keys.size())});
    const uint8_t* k = static_cast<const uint8_t*>(key);
    f.keys.insert(f.keys.end(), k, k + key_size);
    f.block = std::move(b);
    f.loaded = 0;
    f.dirty = false;
    f.hasCursor = false;
    write_through(f, &status);
    return status;
}

// Splits the loaded block at its median: the upper half moves to a new block
// placed right behind it, the lower half stays and is compacted.
int split_block(File& f) {
    int count = f.block.count();
    if (count == 0 || directory_full(f))
        return ST_CAPACITY;
    int half = count / 2;
    int median_size = stored_key_size(f, half);
    if (key_area_full(f, median_size))
        return ST_CAPACITY;
    Block upper, lower;
    upper.reset(f.blockSize);
    lower.reset(f.blockSize);
    copy_entries(f, half, count, upper, false);
    copy_entries(f, 0, half, lower, true);
    int32_t where;
    int status = append_block(f, upper, &where);
    if (status < 0)
        return status;
    f.dir.insert(f.dir.begin() + f.loaded + 1,
                 {where, f.blockSize, static_cast<int32_t>(f.keys.size())});
    f.keys.insert(f.keys.end(), f.block.key(half), f.block.key(half) + median_size);
    f.block = std::move(lower);
    f.dirty = true;
    f.hasCursor = false;
    write_through(f, &status);
    return status;
}

// Loads the block that `key` goes into, creating a first block or splitting
// until the key fits (at most `limit` splits, none when negative).
int make_room(File& f, const void* key, int key_size, int limit) {
    int d = choose_block(f, key, f.compare);
    int status = d < 0 ? new_front_block(f, key, key_size) : load_block(f, d);
    for (int splits = 0; status == ST_OK && full_for(f.block, key_size); ++splits) {
        if (limit >= 0 && splits == limit)
            return ST_CAPACITY;
        // The key stays in the lower half or goes to the new block behind it;
        // a new search could leave both when the lower bounds of a damaged
        // file are out of order.
        d = f.loaded;
        status = split_block(f);
        if (status == ST_OK)
            status = load_block(f, key_behind(f, d + 1, key, f.compare) ? d + 1 : d);
    }
    return status;
}

// Points the existing entry `i` at `position`; with keys both ways the
// caller's spelling of the key is stored anew below the key heap (the old
// copy stays until the block is compacted). The caller made room for it.
void repoint_entry(File& f, int i, const void* key, int key_size, int32_t position,
                   int32_t length) {
    Block& b = f.block;
    wr32(b.entry(i) + ENT_POS, position);
    wr32(b.entry(i) + ENT_LEN, length);
    if (f.has(IXF_KEYS_BOTH_WAYS)) {
        int heap = b.heap() - key_size;
        std::memcpy(&b.bytes[heap], key, key_size);
        b.set_word(BLK_HEAP, heap);
        wr32(b.entry(i) + ENT_KEY, heap);
    }
    f.dirty = true;
}

// Replaces the entry `i` of a unique key with a new record.
int replace_entry(File& f, int i, const void* key, int key_size, int length, const void* data,
                  bool write, int32_t* position) {
    Block& b = f.block;
    int32_t old = b.pos(i);
    bool deleted = old < 0;
    int32_t stored = f.dataEnd;
    if (f.has(IXF_OVERWRITE) && write && !deleted && length <= b.len(i)) {
        int32_t at = old, count;
        int status = f.has(IXF_REFS) ? ref_get(f, old, &count, &at) : ST_OK;
        if (status == ST_OK && (at < 0 || int64_t(at) + length > f.dataEnd))
            status = ST_FILE_READ;
        if (status == ST_OK)
            status = ixf_fwrite_at(at, data, 1, length, f.data);
        if (status < 0)
            return status;
        stored = old;
    } else {
        int status = write ? append_record(f, data, length) : ST_OK;
        if (status == ST_OK && f.has(IXF_REFS))
            status = ref_new(f, stored, &stored);
        // A deleted entry gave its count back when it was deleted.
        if (status == ST_OK && f.has(IXF_REFS) && !deleted)
            status = ref_change(f, old, -1, nullptr);
        if (status < 0)
            return status;
    }
    repoint_entry(f, i, key, key_size, stored, length);
    *position = stored;
    return ST_OK;
}

int insert(File& f, const void* key, int length, const void* data, int32_t* position, bool write) {
    if (f.read_only())
        return ST_BAD_FLAG;
    int key_size = caller_key_size(f, key);
    if (key_size < 0 || length < 0 || (write && data == nullptr && length > 0))
        return ST_BAD_ARG;
    if (too_large(f, key_size))
        return ST_CAPACITY;
    int status = make_room(f, key, key_size, SPLIT_LIMIT);
    if (status < 0)
        return status;
    Slot slot = search_block(f, key, f.compare);
    int32_t stored = f.dataEnd;
    if (f.has(IXF_UNIQUE) && slot.hit) {
        status = replace_entry(f, slot.index, key, key_size, length, data, write, &stored);
    } else {
        if (write)
            status = append_record(f, data, length);
        if (status == ST_OK && f.has(IXF_REFS))
            status = ref_new(f, stored, &stored);
        if (status < 0)
            return status;
        if (write)
            ++f.recordCount;
        put_entry(f.block, slot.index, key, key_size, stored, length);
        f.dirty = true;
    }
    if (status < 0)
        return status;
    f.hasCursor = true;
    f.cursor = slot.index;
    if (position != nullptr)
        *position = stored;
    return ST_OK;
}

int add_key(File& f, const void* key, int length, int32_t ref_id) {
    int key_size = caller_key_size(f, key);
    if (key_size < 0 || length < 0)
        return ST_BAD_ARG;
    if (too_large(f, key_size))
        return ST_CAPACITY;
    int status = make_room(f, key, key_size, -1);
    if (status == ST_OK)
        status = ref_change(f, ref_id, 1, nullptr);
    if (status < 0)
        return status;
    Slot slot = search_block(f, key, f.compare);
    if (f.has(IXF_UNIQUE) && slot.hit) {
        repoint_entry(f, slot.index, key, key_size, ref_id, length);
    } else {
        put_entry(f.block, slot.index, key, key_size, ref_id, length);
        f.dirty = true;
    }
    f.hasCursor = true;
    f.cursor = slot.index;
    return ST_OK;
}

int remove(File& f, const void* key) {
    Found found;
    int status = search(f, key, f.compare, &found);
    if (status < 0 || found != Found::hit)
        return status;
    uint8_t* entry = f.block.entry(f.cursor);
    status = ref_change(f, rd32(entry + ENT_POS), -1, nullptr);
    if (status < 0)
        return status;
    wr32(entry + ENT_POS, -rd32(entry + ENT_POS));
    f.block.set_word(BLK_GARBAGE, 1);
    f.dirty = true;
    return 1;
}

// The file of a handle that may take keys for references, or null with the
// status in `status`.
File* reference_file(int handle, int* status) {
    File* f = lookup(handle);
    *status = ST_NOT_INITIALISED;
    if (f == nullptr || !f->has(IXF_REFS) || f->has(IXF_READ_ONLY))
        return nullptr;
    *status = ST_BAD_FLAG;
    return f->has(IXF_READ_ONLY_SIZED) ? nullptr : f;
}

}  // namespace
}  // namespace ixf

using namespace ixf;

int ixf_write(int handle, const void* key, int length, const void* data, int32_t* position) {
    return ixf_insert(handle, key, length, data, position, 1);
}

int ixf_insert(int handle, const void* key, int length, const void* data, int32_t* position,
               int write_data) {
    File* f = lookup(handle);
    if (f == nullptr)
        return ST_NOT_INITIALISED;
    return guarded([&] { return insert(*f, key, length, data, position, write_data != 0); });
}

int ixf_add_key(int handle, const void* key, int length, int32_t ref_id) {
    int status;
    File* f = reference_file(handle, &status);
    if (f == nullptr)
        return status;
    return guarded([&] { return add_key(*f, key, length, ref_id); });
}

int ixf_delete(int handle, const void* key) {
    int status;
    File* f = reference_file(handle, &status);
    if (f == nullptr)
        return status;
    return remove(*f, key);
}

// Lookup and iteration over the directory and the index blocks.
//
// Blocks hold keys in order: every key of a block is at least the block's
// lower bound and at most the next block's. With unique keys a key belongs to
// the last block whose lower bound does not exceed it. Repeated keys may run
// over the end of a block into the next one, so a repeated key belongs to the
// last block whose lower bound is smaller: that is where the first of the
// equal keys lies, and where a new one goes in front of them.
#include <string_view>

#include "dict/ixf/ixf_internal.h"

namespace ixf {

int stored_key_size(const File& f, int i) {
    int offset = rd32(f.block.entry(i) + ENT_KEY);
    return f.keyLength(&f.block.bytes[offset], f.blockSize - offset);
}

bool key_behind(const File& f, int d, const void* key, ixf_compare_fn compare) {
    const int c = compare(key, f.dir_key(d));
    return f.has(IXF_UNIQUE) ? c >= 0 : c > 0;
}

int choose_block(const File& f, const void* key, ixf_compare_fn compare) {
    int low = 0, high = static_cast<int>(f.dir.size());
    while (low < high) {
        int mid = (low + high) / 2;
        if (key_behind(f, mid, key, compare)) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    if (low == 0 && !f.has(IXF_UNIQUE) && !f.dir.empty() && compare(key, f.dir_key(0)) == 0)
        return 0;
    return low - 1;
}

Slot search_block(const File& f, const void* key, ixf_compare_fn compare) {
    const Block& b = f.block;
    int low = 0, high = b.count();
    bool unique = f.has(IXF_UNIQUE);
    while (low < high) {
        int mid = (low + high) / 2;
        int c = compare(key, b.key(mid));
        if (c == 0 && unique)
            return {mid, true};
        if (c > 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return {low, !unique && low < b.count() && compare(key, b.key(low)) == 0};
}

// Moves the cursor to the following entry, deleted or not, loading the next
// blocks as needed. `moved` is false at the end of the file; the cursor then
// rests behind the last entry.
static int step(File& f, bool* moved) {
    *moved = false;
    if (f.cursor + 1 < f.block.count()) {
        ++f.cursor;
        *moved = true;
        return ST_OK;
    }
    for (int d = f.loaded + 1; d < static_cast<int>(f.dir.size()); ++d) {
        int status = load_block(f, d);
        if (status < 0)
            return status;
        f.hasCursor = true;
        f.cursor = -1;
        if (f.block.count() > 0) {
            f.cursor = 0;
            *moved = true;
            return ST_OK;
        }
    }
    f.cursor = f.block.count() - 1;
    return ST_OK;
}

namespace {

// The search itself: the block of the key, then the key in it.
int search_blocks(File& f, const void* key, ixf_compare_fn compare, Found* found) {
    int d = choose_block(f, key, compare);
    int status = load_block(f, d < 0 ? 0 : d);
    if (status < 0)
        return status;
    f.hasCursor = true;
    f.cursor = -1;
    if (d < 0)
        return ST_OK;
    Slot slot = search_block(f, key, compare);
    if (f.has(IXF_UNIQUE)) {
        f.cursor = slot.hit ? slot.index : slot.index - 1;
        if (slot.hit)
            *found = f.block.pos(slot.index) < 0 ? Found::deleted : Found::hit;
        return ST_OK;
    }
    // The first entry of the key that is not deleted, over block ends.
    f.cursor = slot.index - 1;
    for (;;) {
        bool moved;
        status = step(f, &moved);
        if (status < 0 || !moved)
            return status;
        if (compare(key, f.block.key(f.cursor)) != 0) {
            --f.cursor;
            return ST_OK;
        }
        if (f.block.pos(f.cursor) >= 0) {
            *found = Found::hit;
            return ST_OK;
        }
        *found = Found::deleted;
    }
}

// The place of a read-only file's memory of the search for the key.
File::Remembered& remembered(File& f, std::string_view key, ixf_compare_fn compare) {
    if (f.remembered.empty())
        f.remembered.resize(File::kRemembered);
    uint64_t h = 14695981039346656037ull ^ reinterpret_cast<uintptr_t>(compare);
    for (char c : key)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return f.remembered[(h ^ (h >> 29)) % File::kRemembered];
}

}  // namespace

int search(File& f, const void* key, ixf_compare_fn compare, Found* found) {
    *found = Found::miss;
    f.hasCursor = false;
    if (f.dir.empty())
        return ST_OK;
    const int size = f.read_only() ? caller_key_size(f, key) : -1;
    if (size < 0)
        return search_blocks(f, key, compare, found);
    const std::string_view bytes(static_cast<const char*>(key), static_cast<size_t>(size));
    File::Remembered& r = remembered(f, bytes, compare);
    if (r.compare == compare && r.key == bytes) {
        const int status = load_block(f, r.block);
        if (status < 0)
            return status;
        f.hasCursor = true;
        f.cursor = r.cursor;
        *found = static_cast<Found>(r.found);
        return ST_OK;
    }
    const int status = search_blocks(f, key, compare, found);
    if (status == ST_OK && f.hasCursor && f.loaded >= 0)
        r = {compare, std::string(bytes), f.loaded, f.cursor, static_cast<int>(*found)};
    return status;
}

namespace {

// Hands the cursor's entry to the caller: its key (when asked), position
// and length, and the record when `buffer` is given and has room.
int deliver(File& f, void* key_out, int* length, void* buffer, int32_t* position) {
    int i = f.cursor;
    if (key_out != nullptr)
        std::memcpy(key_out, f.block.key(i), stored_key_size(f, i));
    if (position != nullptr)
        *position = f.block.pos(i);
    int room = *length;
    *length = f.block.len(i);
    if (*length > room)
        return ST_CAPACITY;
    if (buffer != nullptr) {
        int status = read_record(f, f.block.pos(i), *length, buffer);
        if (status < 0)
            return status;
    }
    return 1;
}

int lookup_key(int handle, void* key, void* key_out, ixf_compare_fn compare, int* length,
               void* buffer, int32_t* position) {
    File* f = lookup(handle);
    if (f == nullptr)
        return ST_NOT_INITIALISED;
    Found found;
    int status = search(*f, key, compare != nullptr ? compare : f->compare, &found);
    if (status < 0)
        return status;
    if (found != Found::hit)
        return 0;
    return deliver(*f, f->has(IXF_KEYS_BOTH_WAYS) ? key_out : nullptr, length, buffer, position);
}

// Moves the cursor to the next entry that is not deleted: 1, or 0 at the end
// or without a cursor.
int next_live(File& f) {
    if (!f.hasCursor || f.loaded < 0)
        return 0;
    for (;;) {
        bool moved;
        int status = step(f, &moved);
        if (status < 0)
            return status;
        if (!moved)
            return 0;
        if (f.block.pos(f.cursor) >= 0)
            return 1;
    }
}

int iterate(int handle, void* key_out, int* length, void* buffer, int32_t* position) {
    File* f = lookup(handle);
    if (f == nullptr)
        return ST_NOT_INITIALISED;
    int status = next_live(*f);
    if (status <= 0)
        return status;
    return deliver(*f, key_out, length, buffer, position);
}

}  // namespace
}  // namespace ixf

using namespace ixf;

int ixf_find(int handle, void* key, int* length, int32_t* position) {
    return lookup_key(handle, key, key, nullptr, length, nullptr, position);
}

int ixf_read(int handle, void* key, int* length, void* buffer, int32_t* position) {
    return lookup_key(handle, key, key, nullptr, length, buffer, position);
}

int ixf_find_with(int handle, const void* key, void* key_out, ixf_compare_fn compare, int* length,
                  int32_t* position) {
    return lookup_key(handle, const_cast<void*>(key), key_out, compare, length, nullptr, position);
}

int ixf_read_first(int handle, void* key_out, int* length, void* buffer, int32_t* position) {
    File* f = lookup(handle);
    if (f == nullptr)
        return ST_NOT_INITIALISED;
    if (f->dir.empty())
        return 0;
    int status = load_block(*f, 0);
    if (status < 0)
        return status;
    f->hasCursor = true;
    f->cursor = -1;
    return iterate(handle, key_out, length, buffer, position);
}

int ixf_read_next(int handle, void* key_out, int* length, void* buffer, int32_t* position) {
    return iterate(handle, key_out, length, buffer, position);
}

int ixf_next(int handle, void* key_out, int* length, int32_t* position) {
    return iterate(handle, key_out, length, nullptr, position);
}

int ixf_next_match(int handle, void* key_out, const void* key, ixf_compare_fn compare, int* length,
                   int32_t* position) {
    File* f = lookup(handle);
    if (f == nullptr)
        return ST_NOT_INITIALISED;
    for (;;) {
        int status = next_live(*f);
        if (status <= 0)
            return status;
        int c = compare(key, f->block.key(f->cursor));
        if (c == 0)
            return deliver(*f, key_out, length, nullptr, position);
        if (c < 0)
            return 0;
    }
}

// Reference entries of the companion file: {count, record position}, 8 bytes
// each behind a 4-byte length word; an entry's id is its file position.
#include <climits>

#include "dict/ixf/ixf_internal.h"
#include "platform/status.h"

namespace ixf {
namespace {

// Counts how many index entries share a data record, so that several keys can point at one record.
// The index stores an entry's id in place of a record position, and read_record turns that id back
// into a position before it reads. The inner functions work on an open File; the public ones
// resolve the handle first, and those that change a count or add an entry refuse a read-only file.
constexpr int REF_SIZE = 8;
constexpr int32_t FIRST_REF = 4;

int write_ref(File& f, int32_t id, int32_t count, int32_t position) {
    uint8_t entry[REF_SIZE];
    wr32(entry, count);
    wr32(entry + 4, position);
    return ixf_fwrite_at(id, entry, REF_SIZE, 1, f.companion);
}

File* lookup_refs(int handle, int* status) {
    File* f = lookup(handle);
    *status = f == nullptr || !f->has(IXF_REFS) ? ST_NOT_INITIALISED : ST_OK;
    return *status == ST_OK ? f : nullptr;
}

}  // namespace

int ref_get(File& f, int32_t id, int32_t* count, int32_t* position) {
    // An id comes from an index entry; one that points at the length word or
    // behind the file belongs to a damaged file.
    if (id < FIRST_REF)
        return ST_FILE_READ;
    uint8_t entry[REF_SIZE];
    int status = ixf_fread_at(id, entry, REF_SIZE, 1, f.companion);
    if (status < 0)
        return status;
    *count = rd32(entry);
    *position = rd32(entry + 4);
    return ST_OK;
}

int ref_new(File& f, int32_t record_position, int32_t* id) {
    int32_t end = ixf_file_length(f.companion);
    if (end < 0)
        return end;
    // An id is a 32-bit file offset, so the end of the new entry must fit as well; the sum is
    // taken in 64 bits because it could overflow in 32. Ids run 4, 12, 20 and so on.
    if (int64_t(end) + REF_SIZE > INT32_MAX)
        return ST_CAPACITY;
    int status = write_ref(f, end, 1, record_position);
    if (status < 0)
        return status;
    f.companionLastNew = end;
    *id = end;
    return ST_OK;
}

// Only the sign of delta counts: the count moves by one and stops at 0 and at INT32_MAX. An entry
// that reaches 0 stays in the file with its position.
int ref_change(File& f, int32_t id, int delta, int32_t* new_count) {
    int32_t count, position;
    int status = ref_get(f, id, &count, &position);
    if (status < 0)
        return status;
    if (delta > 0 && count < INT32_MAX)
        ++count;
    if (delta < 0 && count > 0)
        --count;
    status = write_ref(f, id, count, position);
    if (status < 0)
        return status;
    if (new_count != nullptr)
        *new_count = count;
    return ST_OK;
}

int read_record(File& f, int32_t position, int length, void* buffer) {
    // Here position comes in as an entry id; ref_get takes it by value, so the same variable can
    // receive the record position.
    if (f.has(IXF_REFS)) {
        int32_t count;
        int status = ref_get(f, position, &count, &position);
        if (status < 0)
            return status;
    }
    if (position < 0)
        return ST_FILE_READ;
    // A negative length has to be caught before the cast to size_t would make it huge.
    return length < 0 ? ST_FILE_READ : read_at(f, false, position, buffer, size_t(length));
}

}  // namespace ixf

using namespace ixf;

int ixf_ref_new(int handle, int32_t record_position, int32_t* id) {
    int status;
    File* f = lookup_refs(handle, &status);
    if (f == nullptr)
        return status;
    if (f->read_only())
        return ST_BAD_FLAG;
    return ref_new(*f, record_position, id);
}

int ixf_ref_next_id(int handle, int32_t* id) {
    int status;
    File* f = lookup_refs(handle, &status);
    if (f == nullptr)
        return status;
    int32_t end = ixf_file_length(f->companion);
    if (end < 0)
        return end;
    *id = end;
    return ST_OK;
}

int ixf_ref_add(int handle, int32_t id) {
    int status;
    File* f = lookup_refs(handle, &status);
    if (f == nullptr)
        return status;
    if (f->read_only())
        return ST_BAD_FLAG;
    return ref_change(*f, id, 1, nullptr);
}

// Returns the count that is left, or a negative status.
int ixf_ref_release(int handle, int32_t id) {
    int status;
    File* f = lookup_refs(handle, &status);
    if (f == nullptr)
        return status;
    if (f->read_only())
        return ST_BAD_FLAG;
    int32_t count = 0;
    status = ref_change(*f, id, -1, &count);
    return status < 0 ? status : count;
}

int ixf_ref_get(int handle, int32_t id, int32_t* record_position, int32_t* count) {
    int status;
    File* f = lookup_refs(handle, &status);
    if (f == nullptr)
        return status;
    return ref_get(*f, id, count, record_position);
}

// Foretells what the next insert will store in its index entry: an entry id with references, the
// end of the data without.
int ixf_next_position(int handle, int32_t* position) {
    File* f = lookup(handle);
    if (f == nullptr)
        return ST_NOT_INITIALISED;
    // An overwriting file may reuse the place of the old record, as replace_entry does, so nothing
    // can be foretold.
    if (f->has(IXF_OVERWRITE))
        return ST_BAD_ARG;
    if (!f->has(IXF_REFS)) {
        *position = f->dataEnd;
        return ST_OK;
    }
    int32_t end = ixf_file_length(f->companion);
    if (end < 0)
        return end;
    *position = end;
    return ST_OK;
}

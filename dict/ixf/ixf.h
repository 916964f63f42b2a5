// Indexed record files: variable-length records in a data file, found by key
// through a two-level index (a directory of fixed-size index blocks, each
// holding a sorted run of keys). The key format belongs to the caller, who
// supplies its length and comparison as callbacks; the library never looks
// inside a key. An optional companion file (extension "dir") holds reference
// entries {count, record position}, so that several keys can share a record.
//
// At most IXF_MAX_FILES files are open at once; a handle is 0..11. Functions
// return 0, 1 or a count for success and a negative status (platform/status.h)
// for failure. A damaged file (a length, count or offset that does not fit)
// gives ST_FILE_READ, never a crash. A file opened for writing is locked
// against other writers; a second writer's open fails with ST_FILE_OPEN.
//
// Every open file belongs to one thread at a time; different handles may be
// used from different threads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// Open flags.
constexpr uint32_t IXF_REFS = 0x0001;             // keys point at companion-file references
constexpr uint32_t IXF_UNIQUE = 0x0004;           // one entry per key; storing replaces
constexpr uint32_t IXF_READ_ONLY = 0x0008;        // buffers sized from the file
constexpr uint32_t IXF_SEPARATE_INDEX = 0x0010;   // blocks, directory, header in the index file
constexpr uint32_t IXF_READ_ONLY_SIZED = 0x0020;  // read-only with the caller's capacities
constexpr uint32_t IXF_NO_MEANING = 0x0040;       // accepted, ignored
constexpr uint32_t IXF_CREATE = 0x0100;           // start with empty files
constexpr uint32_t IXF_KEYS_BOTH_WAYS =
    0x0200;  // reads return the stored key; replacing stores the new one
constexpr uint32_t IXF_OVERWRITE =
    0x0800;  // a replacement not longer than the old record overwrites it
constexpr uint32_t IXF_WRITE_THROUGH =
    0x8000;  // with IXF_SEPARATE_INDEX: index reaches the file per new block

constexpr int IXF_MAX_FILES = 12;
constexpr int IXF_PATH_MAX = 260;   // path buffers, NUL included
constexpr int IXF_ENTRY_SIZE = 12;  // directory and block entries
constexpr int IXF_BLOCK_HEAD = 16;  // head of an index block

// The size in bytes of `key` as stored. `room` is the number of readable
// bytes from `key` on (a stored key lies inside a block or the key area);
// a callback must read no further and return a size from 1 to `room`, or
// anything else for a key that does not fit (the file is then damaged).
using ixf_key_length_fn = int (*)(const void* key, int room);
// Compares a key with a stored key like strcmp: negative, 0 or positive.
using ixf_compare_fn = int (*)(const void* key, const void* stored);

// Opens (or creates) a file. `index_path` is used with IXF_SEPARATE_INDEX
// only. The directory and key-area buffers get `dir_capacity` and
// `key_capacity` bytes unless the file is read-only (IXF_READ_ONLY).
// `ref_capacity` is kept for callers' symmetry and not used.
// Returns the handle 0..11, or ST_NO_HANDLE, ST_NO_MEMORY, ST_FILE_OPEN,
// ST_CAPACITY (the file's directory or key area exceeds the capacity),
// ST_FILE_READ (a damaged header or directory), ST_BAD_ARG.
int ixf_open(uint32_t flags, const char* data_path, const char* index_path, int block_size,
             ixf_key_length_fn key_length, ixf_compare_fn compare, int dir_capacity,
             int key_capacity, int ref_capacity);
// Writes back the loaded block, the directory, key area and header, and the
// companion length word; closes the files. A write failure returns its
// status and leaves the handle open. ST_NOT_INITIALISED for a bad handle.
int ixf_close(int handle);
// Copies the data path into `buffer` (IXF_PATH_MAX bytes).
int ixf_get_path(int handle, char* buffer);
int ixf_get_files(int handle, std::FILE** data, std::FILE** index);

// Lookup. `length` is in/out: the room of the caller's buffer on entry, the
// record's length on return. Functions that hand back a stored key write it
// to a buffer that must hold the largest key of a block (block size bytes).
// find/read: 1 found, 0 not found or deleted, ST_CAPACITY when the record is
// longer than `*length`. `position` receives the stored position (a
// reference id with IXF_REFS).
int ixf_find(int handle, void* key, int* length, int32_t* position);
int ixf_read(int handle, void* key, int* length, void* buffer, int32_t* position);
int ixf_find_with(int handle, const void* key, void* key_out, ixf_compare_fn compare, int* length,
                  int32_t* position);
// Iteration in key order from the cursor that a search, a read or a store
// leaves. After a search that misses, the next step returns the first entry
// that follows the key. 1 and the entry, 0 at the end.
int ixf_read_first(int handle, void* key_out, int* length, void* buffer, int32_t* position);
int ixf_read_next(int handle, void* key_out, int* length, void* buffer, int32_t* position);
int ixf_next(int handle, void* key_out, int* length, int32_t* position);
// The next entry for which compare(key, stored) is 0; entries comparing
// positive are passed over, the first comparing negative ends with 0.
int ixf_next_match(int handle, void* key_out, const void* key, ixf_compare_fn compare, int* length,
                   int32_t* position);

// Changes (ST_BAD_FLAG on a read-only file).
int ixf_write(int handle, const void* key, int length, const void* data, int32_t* position);
// As ixf_write; with `write_data` 0 only the index entry is made.
int ixf_insert(int handle, const void* key, int length, const void* data, int32_t* position,
               int write_data);
// Adds a key whose entry points at reference `ref_id` and counts it there.
int ixf_add_key(int handle, const void* key, int length, int32_t ref_id);
// Deletes the entry of `key`, releasing one count of its reference:
// 1 deleted, 0 not found. Needs IXF_REFS.
int ixf_delete(int handle, const void* key);
// The position (reference id with IXF_REFS) the next stored record receives.
int ixf_next_position(int handle, int32_t* position);

// Reference entries of the companion file (IXF_REFS).
int ixf_ref_new(int handle, int32_t record_position, int32_t* id);
int ixf_ref_next_id(int handle, int32_t* id);
int ixf_ref_add(int handle, int32_t id);
// Returns the new count (never below 0).
int ixf_ref_release(int handle, int32_t id);
int ixf_ref_get(int handle, int32_t id, int32_t* record_position, int32_t* count);

// File primitives. A negative position means "where the stream is".
int ixf_fread_at(int32_t position, void* buffer, size_t size, size_t count, std::FILE* file);
int ixf_fwrite_at(int32_t position, const void* buffer, size_t size, size_t count, std::FILE* file);
// The file's length, or ST_FILE_SEEK.
int32_t ixf_file_length(std::FILE* file);
// Mode 0 read only, 1 empty (created or truncated), 2 existing or created.
// Modes 1 and 2 lock the file against other writers and never truncate a
// file that another writer holds; mode 2 never truncates at all.
int ixf_fopen(int mode, const char* path, std::FILE** file);
int ixf_fclose(std::FILE* file);

// Paths. Separators are '\' and '/', found by walking Shift-JIS characters.
// `path` with its extension replaced by `ext` (kept when equal regardless of
// letter case), or with "." and `ext` added when it has none.
std::string ixf_change_ext(std::string_view path, std::string_view ext);
// Copies `source` to `out` cut at the dot of its extension; returns the
// extension, or nothing when the last component has none.
std::optional<std::string> path_cut_ext(std::string_view source, std::string& out);

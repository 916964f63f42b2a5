// User-dictionary files: a data file of entry records (".udc"), its key
// index (".key") and the companion file of reference counts ("dir"), so that
// one entry record is found under its headword and under each inflected form.
// Entries are registered as registration lines (dict/entrycomp), read back
// as registration text and deleted with their inflected-form keys. Three
// reserved entries are written by the system itself: the top sentinel, the
// format version and the description.
//
// The learning dictionary opens its own pair (".ldc", ".key") through
// udf_open_files. A user dictionary and a learning dictionary of the same
// name would share the ".key" and "dir" files, so either refuses to open
// while the other's data file exists.
//
// Handles are those of dict/ixf. Functions return 0 (or 1, or a count) for
// success and a negative status (platform/status.h) for failure. The
// registration state is the one engine's: single-threaded.
#pragma once

#include <cstddef>
#include <cstdint>

// Index parameters of user dictionaries: references, unique keys, a separate
// index file, keys returned, and the bit 0x40.
constexpr uint32_t UDF_FLAGS = 0x255;
constexpr int UDF_BLOCK_SIZE = 8192;
constexpr int UDF_DIR_CAPACITY = 81920;
constexpr int UDF_KEY_CAPACITY = 256000;
constexpr int UDF_REF_CAPACITY = 102400;
constexpr int UDF_PATH_MAX = 260;   // path buffers, NUL included
constexpr int UDF_LINE_MAX = 1024;  // registration lines, NUL included

// Opening modes.
constexpr int UDF_CREATE = 0;  // new, empty files holding the top sentinel
constexpr int UDF_OPEN_OR_CREATE = 1;
constexpr int UDF_READ_ONLY = 2;  // ST_FILE_OPEN when the data file is missing

// Reserved headwords.
constexpr const char* UDF_TOP = "!!!!TOP!!!!";
constexpr const char* UDF_VERSION = "##ZENK_USR##";
constexpr const char* UDF_DESCRIPTION = "##ZENK_DESC##";
constexpr const char* UDF_FORMAT_VERSION = "4.0";
constexpr int UDF_VERSION_SIZE = 16;

// Kind letters given at opening.
constexpr char UDF_KIND_USER = 'U';
constexpr char UDF_KIND_LEARNING = 'L';

// --- Opening and closing -----------------------------------------------------
// Opens the user dictionary named by path (its extension, if any, is cut
// off and ".udc" and ".key" appended). The handle, or a negative status.
int udf_open(int mode, const char* path);
// Opens a data and index file pair with the given index parameters; kind is
// UDF_KIND_USER or UDF_KIND_LEARNING. ST_CAPACITY for a path of 260 bytes or
// more; ST_USER_DICT (user) or ST_LEARN_DICT (learning) when the other kind's
// data file of the same name exists; ST_FILE_OPEN when the data file is
// missing in read-only mode, or a file cannot be opened (another process
// writing it included); the statuses of ixf_open.
int udf_open_files(int mode, uint32_t flags, const char* dataPath, const char* indexPath,
                   int blockSize, int dirCapacity, int keyCapacity, int refCapacity, char kind);
int udf_close(int handle);

// --- Entries -----------------------------------------------------------------
// A negative handle (no dictionary) makes the readers give 0 with an empty
// output, and the writers ST_BAD_HANDLE.

// Registers each newline-terminated line of text (text after the last
// newline is not registered). 0, or the status of the first failing line
// (ST_CAPACITY for a line of 1024 bytes or more, ST_ENTRY_FORMAT for a
// missing delimiter); the records of earlier headwords stay stored.
int udf_register_lines(int handle, const char* text);
// Registers one line and stores it at once.
int udf_register_line(int handle, const char* line);
// Progress of the last udf_register_lines: the number of the line being
// registered (-1 after a successful run) and the lines registered so far.
struct UdfProgress {
    int line;
    int count;
};
UdfProgress udf_progress();

// Deletes the entries of a headword and its records' inflected-form keys:
// 1 when the headword had a key, 0 when not, or a negative status. Keys the
// record shares with other headwords keep the other headwords' items.
// udf_delete also keeps their learned-part-of-speech items; the rewriting
// form drops items of negative id from every key it rewrites.
int udf_delete(int handle, const char* headword);
int udf_delete_rewrite(int handle, const char* headword);

// Registration text of the headword's entry: 1 found, 0 none.
int udf_get_entry(int handle, const char* headword, size_t size, char* out);
// The first, and the next, entry in key order, with its headword (room for
// ENT_HEADWORD_MAX bytes): 1 found, 0 at the end.
int udf_get_first(int handle, char* headword, size_t size, char* out);
int udf_get_next(int handle, char* headword, size_t size, char* out);

// Stores a ready entry record (16-byte head and body; its first pool string
// must be the headword) under the headword's key and the keys of its
// inflected forms. A key whose headword is in `headwords` begins with a
// learned-part-of-speech item {codes[i], 0xFFFF, -2}.
int udf_store_record(int handle, const char* headword, const uint8_t* record,
                     const char* const* headwords, const uint16_t* codes, int count);

// Reads the record of reference id into buffer (room for 16 + 16384 bytes):
// 0; ST_FILE_READ for a short read or a data size outside 0..16383;
// ST_FILE_SEEK; the statuses of the reference lookup.
int udf_read_record(int handle, int32_t id, uint8_t* buffer);

// --- Reserved entries ----------------------------------------------------------
// The value of a reserved entry (the first sense's equivalent; a value equal
// to the headword reads as empty): 0; ST_RESERVED_MISSING when the headword
// has no entry; ST_BAD_DATA_HEADER for a malformed record; ST_CAPACITY when
// the value and its NUL do not fit size. A negative handle is returned.
int udf_read_value(int handle, const char* headword, size_t size, char* out);
// Replaces the value: nothing is written when it is unchanged. The new entry
// is compiled before the old one is deleted, and the old one is put back if
// storing fails, so a failed write keeps the old value. ST_BAD_ARG for a
// value that would not read back unchanged (control characters, blanks at
// either end); ST_CAPACITY for a value too long for an equivalent;
// ST_RESERVED_MISSING when the old value could not be put back (it is lost).
int udf_write_value(int handle, const char* headword, const char* value);
// The version entry (room for UDF_VERSION_SIZE bytes).
int udf_read_version(int handle, char* out);
int udf_write_version(int handle, const char* text);
int udf_read_description(int handle, size_t size, char* out);
// Reads the description of the dictionary at path: through the current user
// dictionary's handle when the path names it (compared without extensions),
// otherwise by opening the file read-only.
int udf_description_of(const char* path, size_t size, char* out);
// Records the engine's current user dictionary (-1 and null for none).
void udf_set_current(int handle, const char* path);

// RecordDb: a keyed record file. Variable-length keys, each with two 32-bit
// values, are kept sorted in fixed-size data blocks reached through a block
// index that is held in memory while the file is open and written after the
// data blocks when it is closed. A derived class supplies the key order.
//
// File layout: a 36-byte header at offset 0 (tag "DBII" for little-endian
// numbers, "DBMM" for big-endian ones), the data blocks from offset 36, the
// block index, then the index key area. Value B of a deleted entry is kept
// complemented, so a negative value B marks a deleted entry.
//
// Functions return 0 or a count for success and a negative status (ST_...)
// for failure. A damaged or hostile file gives ST_FILE_READ when a size or
// offset reaches past the end of the file and ST_MISSING_RECORD when its
// header, index or a block is malformed; it never makes the object read
// outside its buffers.
#pragma once

#include "editor/recorddb/recorddb_block.h"
#include "editor/recorddb/recorddb_stream.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class RecordDb {
public:
    RecordDb();
    RecordDb(const RecordDb&) = delete;
    RecordDb& operator=(const RecordDb&) = delete;
    virtual ~RecordDb();

    // Opens `path` with mode "r" (read only), "r+" (read and write, a missing
    // file is created) or "w+" (created or emptied); a decimal size after the
    // mode ("r+65536") works on an in-memory image of a file smaller than
    // that. `keyCount`, `keysPerBlock` and `keySize` size the index and the
    // blocks of a new file (0 for the defaults: 512 keys of 16 bytes a block).
    // A writable open is refused with ST_FILE_OPEN while another writer has
    // the file open. Returns 0, ST_BAD_ARG (mode), ST_FILE_OPEN,
    // ST_FILE_READ (too short), ST_MISSING_RECORD (not a record file or a
    // newer version), ST_NO_MEMORY or ST_FILE_WRITE. An open file is closed
    // first.
    int Open(const char* path, const char* mode, int keyCount, int keysPerBlock, int keySize);

    // Writes what changed (current block, block index and keys, header) and
    // closes. Returns 0 or the first failure.
    int Close();

    // Positions on the first entry whose key equals `key` and returns 1, or
    // where the key would go and returns 0 (the next move then reaches the
    // first greater key), or a negative status.
    int Seek(const char* key);

    // Move the cursor; 1 when it moved to an entry, 0 at the start or end or
    // without a position, or a negative status. Deleted entries are visited.
    int MoveFirst();
    int MoveNext();
    int MovePrev();

    // True when the cursor stands on the first entry of the first block.
    bool IsAtFirst() const;

    // Copies the current key into `buffer` (capacity *length) and sets
    // *length to its length: 1; ST_CAPACITY with the needed length in
    // *length when the buffer is too small; 0 without a current entry.
    int GetKey(int* length, char* buffer) const;

    // The values of the current entry: 1, or 0 without a current entry.
    int GetValues(std::int32_t* valueA, std::int32_t* valueB) const;

    // Inserts `key` with its values in key order; equal keys stay together,
    // the new one first. Returns 0; ST_FILE_WRITE on a read-only file;
    // ST_BAD_ARG for an empty key, a negative value B (it would read as
    // deleted) or a closed file; ST_CAPACITY for a key that no block can
    // hold; a file status. A failed insertion leaves the file and the object
    // consistent, without the new key.
    int Insert(const char* key, int keyLength, std::int32_t valueA, std::int32_t valueB);

    // Marks the current entry deleted: 1; ST_BAD_ARG when it already is;
    // 0 without a current entry; ST_FILE_WRITE on a read-only file.
    int Delete();

    // The C stream of the open file, or null.
    std::FILE* GetFile() const { return stream_.File(); }

protected:
    // The key order: negative when `searchKey` sorts before `entryKey`, 0 when
    // equal, positive when after. Keys carry no length, so they must end
    // themselves (derived classes use NUL-terminated keys).
    virtual int Compare(const char* searchKey, const char* entryKey) = 0;

private:
    struct Header {
        char tag[4];
        std::uint16_t version;
        std::uint32_t indexSize;    // bytes of the block index
        std::uint32_t keyAreaSize;  // bytes of the index key area
        std::uint32_t blockSize;
        std::uint32_t keyCount;     // keys inserted so far
        std::int32_t maxValueA;     // largest value A inserted so far
        std::uint32_t indexOffset;  // end of the data blocks: where the next block goes
    };
    struct IndexEntry {
        std::uint32_t blockOffset;
        std::uint32_t blockSize;
        std::uint32_t keyOffset;  // of the block's first key in the index key area
        std::uint32_t keyLength;
    };

    // recorddb.cpp: open, close and the index on disk.
    void Reset();
    int ReadHeader(bool& isNew);
    int ReadIndex();
    int WriteHeader();
    int WriteIndex();
    int SizeParts(int keyCount, int keysPerBlock, int keySize);

    // recorddb_cursor.cpp: searching and moving.
    int SearchIndex(const char* key, std::size_t& place);
    int SearchBlock(const char* key);
    int LoadBlock(std::size_t i);
    // Moves to the first entry of the first non-empty block from block `first` on:
    // 1, 0 when there is none, or a status.
    int FirstEntryFrom(std::size_t first);
    int WriteCurrentBlock();
    const char* IndexKey(std::size_t i) const;
    bool OnEntry() const;

    // recorddb_insert.cpp: insertion, splits and index growth.
    int InsertFirstBlock(const char* key, std::uint32_t keyLength, std::int32_t valueA,
                         std::int32_t valueB);
    int InsertInNewBlock(const char* key, std::uint32_t keyLength, std::int32_t valueA,
                         std::int32_t valueB);
    int SplitCurrent();
    int AddIndexEntry(std::size_t at, std::uint32_t blockSize, const char* key,
                      std::uint32_t keyLength);
    int AppendIndexKey(const char* key, std::uint32_t keyLength, std::uint32_t& offset);
    int AppendBlock(const RecordDbBlock& block, std::size_t at, std::uint32_t& offset);
    int SetFirstIndexKey(const char* key, std::uint32_t keyLength);

    RecordDbStream stream_;
    Header hdr_{};
    bool open_ = false;
    bool swapped_ = false;

    // The block index: entries, cursor, key area (with a zero tail) and the
    // rooms recorded in the file's capacity word and used for growth.
    std::vector<IndexEntry> index_;
    std::vector<char> indexKeys_;
    std::uint32_t indexKeysUsed_ = 0;
    std::uint64_t indexRoom_ = 0;
    std::uint64_t indexKeysRoom_ = 0;
    std::ptrdiff_t indexCursor_ = -1;
    bool indexChanged_ = false;

    // The current data block. blockPos_ is the current entry when onEntry_,
    // else the place where the last searched key would go.
    RecordDbBlock block_;
    std::int64_t blockOffset_ = -1;  // -1: no block loaded
    std::uint32_t blockPos_ = 0;
    bool onEntry_ = false;
    bool blockDirty_ = false;
};

/*
 * Keeps the data of a document's sentences in a scratch file and their index in memory. Data is
 * written before the index entry that points to it, and deleting or restoring a record moves index
 * entries only. Gap texts lie end to end in one StrBuf, and a table of offsets and lengths cuts
 * them apart; both can be handed out and loaded as plain bytes. wrk_open must come first, and
 * wrk_close ends the use by removing the file.
 */
#include "editor/workfile/workfile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/support/support.h"
#include "editor/variant/program_variant.h"
#include "platform/bytes.h"
#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

constexpr uint16_t kInitialCapacity = 256;
constexpr uint16_t kMaxEntries = 0xFFFF;  // counts and capacities are 16-bit
constexpr uint32_t kSlotAlign = 32;

uint32_t slot_size(uint32_t total) {
    // Rounds up to a multiple of 32: 0 stays 0, 1 gives 32, 33 gives 64. The mask works only while
    // kSlotAlign is a power of two.
    return (total + kSlotAlign - 1) & ~(kSlotAlign - 1);
}

bool valid_length(int32_t n) {
    return n >= 0 && n <= 0xFFFF;
}

// Grows a 16-bit-counted table to twice its capacity (at most kMaxEntries).
template <typename T>
int grow_table(WorkFile* wf, T** table, uint16_t* capacity) {
    if (*capacity == kMaxEntries) {
        wf->lastError = ST_CAPACITY;
        return 0;
    }
    // Doubling is done in 32 bits: 32768 gives 65536, cut to 65535, where a 16-bit product would
    // wrap to 0.
    const uint16_t grown = static_cast<uint16_t>(std::min<uint32_t>(2u * *capacity, kMaxEntries));
    T* p = static_cast<T*>(editor_realloc(*table, sizeof(T) * grown));
    if (!p) {
        wf->lastError = ST_NO_MEMORY;
        return 0;
    }
    *table = p;
    *capacity = grown;
    return 1;
}

// Writes part A and part B at `offset`, padded with zero bytes up to `slot`,
// and makes sure the bytes reached the file.
int write_data(WorkFile* wf, uint32_t offset, const void* a, uint32_t lengthA, const void* b,
               uint32_t lengthB, uint32_t slot) {
    if (std::fseek(wf->stream, static_cast<long>(offset), SEEK_SET) != 0)
        return ST_FILE_SEEK;
    if (lengthA && std::fwrite(a, 1, lengthA, wf->stream) != lengthA)
        return ST_FILE_WRITE;
    if (lengthB && std::fwrite(b, 1, lengthB, wf->stream) != lengthB)
        return ST_FILE_WRITE;
    static const char zeros[kSlotAlign] = {};
    // A slot from slot_size leaves at most 31 bytes to fill, so one block of zeros is enough.
    // Callers that overwrite an existing slot pass 0 and get no padding.
    const uint32_t pad = slot > lengthA + lengthB ? slot - lengthA - lengthB : 0;
    if (pad && std::fwrite(zeros, 1, pad, wf->stream) != pad)
        return ST_FILE_WRITE;
    // fwrite may have filled only the stream's buffer. The flush brings out errors such as a full
    // disk while the caller can still leave its index alone.
    if (std::fflush(wf->stream) != 0)
        return ST_FILE_WRITE;
    return 0;
}

void free_context(WorkFile* wf) {
    // Works on a WorkFile at any stage of wrk_open: pointers not yet set are null, which free
    // accepts. The stream is not closed here, so wrk_close does that first.
    strbuf_free(&wf->gapTexts);
    std::free(wf->records);
    std::free(wf->gaps);
    delete wf;
}

// Creates `path` for this process alone ("x": never an existing file), or
// when it exists the same name with the process id and a count; `path`
// becomes the name created.
FILE* create_own(std::string& path) {
    const std::string base = path;
    // Round -1 tries the plain name, rounds 0 to 99 names such as base.1234.0 for process 1234.
    for (int n = -1; n < 100; ++n) {
        if (n >= 0)
            path = base + "." + std::to_string(getpid()) + "." + std::to_string(n);
        // With "x" the test for an existing file and the creation are one step, so two instances
        // cannot both get the same name.
        if (FILE* f = std::fopen(path.c_str(), "w+bx"))
            return f;
        // Only a name already taken is worth another try; a missing folder, for instance, would
        // fail for every name.
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

}  // namespace

std::string wrk_file_name(const std::string& folder, const char* prefix, int32_t number) {
    char name[32];
    // The number is padded to five digits, not cut to five: "#JE" and 12 give "#JE00012".
    std::snprintf(name, sizeof name, "%s%05d", prefix, number);
    std::string native;
    if (folder.empty())
        return name;
    if (path_to_native(path_join(path_join(folder, "work"), name), native) != ST_OK)
        return {};
    return native;
}

WorkFile* wrk_open(int32_t documentNumber, int withGaps) {
    // Value initialisation zeroes counts, offsets and pointers; the code below sets only what
    // starts otherwise.
    auto* wf = new WorkFile{};
    strbuf_init(&wf->gapTexts);
    wf->records =
        static_cast<WorkRecord*>(editor_realloc(nullptr, sizeof(WorkRecord) * kInitialCapacity));
    if (!wf->records) {
        free_context(wf);
        return nullptr;
    }
    wf->recordCapacity = kInitialCapacity;
    wf->documentNumber = documentNumber;
    wf->firstGap = wf->tailGap = kNoGap;
    // Without gaps gapCapacity stays 0, and the functions that add or load gaps read that as "keep
    // none".
    if (withGaps) {
        wf->gaps =
            static_cast<GapEntry*>(editor_realloc(nullptr, sizeof(GapEntry) * kInitialCapacity));
        if (!wf->gaps) {
            free_context(wf);
            return nullptr;
        }
        wf->gapCapacity = kInitialCapacity;
    }
    wf->path =
        wrk_file_name(editor_program_folder(), program_variant().workFilePrefix, documentNumber);
    // create_own may change wf->path to the name it really made; wrk_close needs that one to
    // remove the right file.
    wf->stream = wf->path.empty() ? nullptr : create_own(wf->path);
    if (!wf->stream) {
        free_context(wf);
        return nullptr;
    }
    return wf;
}

void wrk_close(WorkFile* wf) {
    if (!wf)
        return;
    if (wf->stream) {
        std::fclose(wf->stream);
        std::remove(wf->path.c_str());
    }
    free_context(wf);
}

int wrk_insert(WorkFile* wf, int after, int16_t gapNumber, const void* dataA, int32_t lengthA,
               const void* dataB, int32_t lengthB) {
    wf->lastError = 0;
    if (!valid_length(lengthA) || !valid_length(lengthB)) {
        wf->lastError = ST_BAD_ARG;
        return 0;
    }
    // Room in the index is made before the file is touched. If the write then fails, a larger
    // capacity is all that remains of the call.
    if (wf->recordCount == wf->recordCapacity && !grow_table(wf, &wf->records, &wf->recordCapacity))
        return 0;
    const uint32_t slot = slot_size(lengthA + lengthB);
    // Written as a subtraction because endOffset + slot could wrap in 32 bits and pass the test.
    if (slot > UINT32_MAX - wf->endOffset) {
        wf->lastError = ST_CAPACITY;
        return 0;
    }
    // The data is written before the index changes, so a failed write leaves
    // the index and the count as they were.
    if (slot) {
        if (int status = write_data(wf, wf->endOffset, dataA, lengthA, dataB, lengthB, slot)) {
            wf->lastError = status;
            return 0;
        }
    }
    // With 3 records, `after` -1 gives place 0, 0 gives place 1, and 2 or more gives place 3, the
    // end.
    const int at = after < 0 ? 0 : after >= wf->recordCount ? wf->recordCount : after + 1;
    std::memmove(wf->records + at + 1, wf->records + at,
                 sizeof(WorkRecord) * (wf->recordCount - at));
    // A record without data takes no slot and shares its offset with the next one written. Its
    // zero lengths keep wrk_read off the file, and the first update that brings data moves it to a
    // slot of its own.
    wf->records[at] = WorkRecord{wf->endOffset, static_cast<uint16_t>(lengthB), gapNumber,
                                 static_cast<uint16_t>(lengthA)};
    wf->endOffset += slot;
    ++wf->recordCount;
    return 1;
}

int wrk_update(WorkFile* wf, int index, const void* dataA, int32_t lengthA, const void* dataB,
               int32_t lengthB) {
    wf->lastError = 0;
    // A bad index returns 0 with lastError still 0, which sets it apart from a failed write;
    // wrk_read does the same.
    if (index < 0 || index >= wf->recordCount)
        return 0;
    if (!valid_length(lengthA) || !valid_length(lengthB)) {
        wf->lastError = ST_BAD_ARG;
        return 0;
    }
    WorkRecord& r = wf->records[index];
    const uint32_t total = lengthA + lengthB;
    // Room is judged by the present lengths, not by the slot first given. A record of 100 bytes
    // has 128; once updated to 10 bytes it counts as 32, so 40 bytes then go to the end of the
    // file.
    if (total > slot_size(r.lengthA + r.lengthB)) {
        // The record moves to the end; its old slot is abandoned.
        const uint32_t slot = slot_size(total);
        if (slot > UINT32_MAX - wf->endOffset) {
            wf->lastError = ST_CAPACITY;
            return 0;
        }
        // If this fails, the record still points to its old slot, where the former data is whole.
        if (int status = write_data(wf, wf->endOffset, dataA, lengthA, dataB, lengthB, slot)) {
            wf->lastError = status;
            return 0;
        }
        r.offset = wf->endOffset;
        wf->endOffset += slot;
    } else if (total) {
        // The new data fits the slot, and slot size 0 leaves the bytes behind it as they are; the
        // lengths set below keep them from being read.
        if (int status = write_data(wf, r.offset, dataA, lengthA, dataB, lengthB, 0)) {
            // The slot may hold part of the new data: the record is emptied
            // rather than left to read back a mixture.
            r.lengthA = r.lengthB = 0;
            wf->lastError = status;
            return 0;
        }
    }
    r.lengthA = static_cast<uint16_t>(lengthA);
    r.lengthB = static_cast<uint16_t>(lengthB);
    return 1;
}

int wrk_read(WorkFile* wf, int index, int16_t* gapNumberOut, void* bufferA, int32_t capacityA,
             uint16_t* lengthAOut, void* bufferB, int32_t capacityB, uint16_t* lengthBOut) {
    wf->lastError = 0;
    if (index < 0 || index >= wf->recordCount)
        return 0;
    const WorkRecord& r = wf->records[index];
    if (gapNumberOut)
        *gapNumberOut = r.gapNumber;
    // Lengths are given before the capacity test, so a caller refused with ST_CAPACITY knows how
    // large a buffer to bring.
    if (bufferA && lengthAOut)
        *lengthAOut = r.lengthA;
    if (bufferB && lengthBOut)
        *lengthBOut = r.lengthB;
    const bool readA = bufferA && r.lengthA > 0;
    const bool readB = bufferB && r.lengthB > 0;
    // Both parts are tested before either is read, so a refusal leaves both buffers untouched.
    if ((readA && r.lengthA > capacityA) || (readB && r.lengthB > capacityB)) {
        wf->lastError = ST_CAPACITY;
        return 0;
    }
    if (readA) {
        if (std::fseek(wf->stream, static_cast<long>(r.offset), SEEK_SET) != 0) {
            wf->lastError = ST_FILE_SEEK;
            return 0;
        }
        if (std::fread(bufferA, 1, r.lengthA, wf->stream) != r.lengthA) {
            wf->lastError = ST_FILE_READ;
            return 0;
        }
    }
    if (readB) {
        // Part B follows part A directly in the slot. After reading A the stream already stands at
        // B, so a seek is needed only when A was left out or is empty.
        if (!readA &&
            std::fseek(wf->stream, static_cast<long>(r.offset) + r.lengthA, SEEK_SET) != 0) {
            wf->lastError = ST_FILE_SEEK;
            return 0;
        }
        if (std::fread(bufferB, 1, r.lengthB, wf->stream) != r.lengthB) {
            wf->lastError = ST_FILE_READ;
            return 0;
        }
    }
    return 1;
}

int wrk_delete(WorkFile* wf, int index) {
    wf->lastError = 0;
    if (index < 0 || index >= wf->recordCount)
        return -1;
    wf->deleted.push_back(
        wf->records[index]);  // kept for wrk_insert_slot; its data stays in the file
    // For the last record the size is 0 and nothing moves.
    std::memmove(wf->records + index, wf->records + index + 1,
                 sizeof(WorkRecord) * (wf->recordCount - index - 1));
    return --wf->recordCount;
}

int wrk_discard(WorkFile* wf, int index) {
    wf->lastError = 0;
    if (index < 0 || index >= wf->recordCount)
        return -1;
    // The entry is overwritten without going to `deleted`, so wrk_insert_slot cannot bring this
    // record back and still returns the one deleted before it.
    std::memmove(wf->records + index, wf->records + index + 1,
                 sizeof(WorkRecord) * (wf->recordCount - index - 1));
    return --wf->recordCount;
}

int wrk_insert_slot(WorkFile* wf, int after) {
    wf->lastError = 0;
    // Unlike wrk_insert, a place outside -1 to recordCount - 1 is refused rather than moved to the
    // nearest end.
    if (after < -1 || after > wf->recordCount - 1 || wf->deleted.empty())
        return -1;
    // The table grows before the entry leaves `deleted`, so a failure here does not lose the
    // record.
    if (wf->recordCount == wf->recordCapacity && !grow_table(wf, &wf->records, &wf->recordCapacity))
        return -1;
    const int at = after + 1;
    std::memmove(wf->records + at + 1, wf->records + at,
                 sizeof(WorkRecord) * (wf->recordCount - at));
    // The entry comes back whole, with its gap number and lengths; its data was never moved in the
    // file. Repeated calls restore records in reverse order of deletion.
    wf->records[at] = wf->deleted.back();
    wf->deleted.pop_back();
    return ++wf->recordCount;
}

int32_t wrk_append_gap_text(WorkFile* wf, const char* bytes, int32_t n) {
    if (n < 1)
        return -1;
    // Taken before the append, the old length is where the new text will begin.
    const int32_t offset = wf->gapTexts.length;
    if (!strbuf_append(&wf->gapTexts, bytes, n)) {
        wf->lastError = ST_NO_MEMORY;
        return -1;
    }
    return offset;
}

int wrk_add_gap(WorkFile* wf, const StrBuf* text) {
    wf->lastError = 0;
    if (wf->gapCapacity == 0)
        return -1;
    if (wf->gapCount == wf->gapCapacity && !grow_table(wf, &wf->gaps, &wf->gapCapacity)) {
        // From here on adding returns -1 at once, while the gaps already counted can still be
        // read. A table that is merely full keeps its capacity.
        if (wf->lastError == ST_NO_MEMORY)
            wf->gapCapacity = 0;  // the table is given up
        return -1;
    }
    // Null, or a buffer without storage, becomes a gap without text: the entry {-1, 0} still takes
    // a number.
    const int32_t length = text && text->data ? text->length : 0;
    GapEntry entry{-1, 0};
    if (length > 0) {
        entry.offset = wrk_append_gap_text(wf, text->data, length);
        if (entry.offset < 0)
            return -1;
        // Measured in the buffer rather than copied from `length`, because strbuf_append leaves
        // out NUL bytes and may have added fewer.
        entry.length = static_cast<uint32_t>(wf->gapTexts.length - entry.offset);
    }
    wf->gaps[wf->gapCount] = entry;
    // The first gap with text is written before the first sentence: no
    // sentence carries it.
    if (wf->gapCount == 0 && entry.offset >= 0) {
        wf->firstGap = 0;
        wf->gapCount = 1;
        return -1;
    }
    return wf->gapCount++;
}

int wrk_add_tail_gap(WorkFile* wf, const StrBuf* text) {
    wf->tailGap = kNoGap;
    // A result of -1 becomes 0xFFFF in 16 bits, which is kNoGap. That also covers a text that was
    // the document's first gap: wrk_add_gap files it under firstGap and returns -1.
    if (text && text->length >= 0)
        wf->tailGap = static_cast<uint16_t>(wrk_add_gap(wf, text));
    return 0;
}

int wrk_get_gap(WorkFile* wf, int number, StrBuf* out) {
    // Emptied first, so results 0 and 1 leave no text of an earlier gap in `out`.
    strbuf_clear(out);
    if (number < 0 || number >= wf->gapCount || !wf->gapTexts.data)
        return 0;
    const GapEntry& e = wf->gaps[number];
    if (e.offset < 0 || e.offset >= wf->gapTexts.length)
        return 1;
    // Entries can come from wrk_load_gap_table, which takes their values as they are, so the range
    // is tested here. The subtraction cannot go negative after the test above, while offset +
    // length could wrap.
    if (e.length > uint32_t(wf->gapTexts.length - e.offset)) {
        wf->lastError = ST_FILE_FORMAT;  // an entry reaching past the texts has none
        return 1;
    }
    if (!strbuf_append(out, wf->gapTexts.data + e.offset, static_cast<int32_t>(e.length))) {
        wf->lastError = ST_NO_MEMORY;
        return 0;
    }
    return 2;
}

int wrk_get_first_gap(WorkFile* wf, StrBuf* out) {
    // As a signed number kNoGap is -1, which wrk_get_gap answers with 0.
    return wrk_get_gap(wf, static_cast<int16_t>(wf->firstGap), out);
}
int wrk_get_tail_gap(WorkFile* wf, StrBuf* out) {
    return wrk_get_gap(wf, static_cast<int16_t>(wf->tailGap), out);
}

void wrk_set_remembered_gaps(WorkFile* wf, uint16_t firstGap, uint16_t tailGap) {
    wf->firstGap = firstGap;
    wf->tailGap = tailGap;
}

void wrk_get_remembered_gaps(const WorkFile* wf, uint16_t* firstGapOut, uint16_t* tailGapOut) {
    if (firstGapOut)
        *firstGapOut = wf->firstGap;
    if (tailGapOut)
        *tailGapOut = wf->tailGap;
}

int32_t wrk_gap_table_size(const WorkFile* wf) {
    return kGapEntryBytes * wf->gapCount;
}

int wrk_set_gap_count(WorkFile* wf, int32_t byteSize) {
    wf->lastError = 0;
    // A work file that keeps no gaps reports success, so loading a document that has some goes on
    // without them.
    if (wf->gapCapacity == 0)
        return 1;
    if (byteSize < 0) {
        wf->lastError = ST_FILE_FORMAT;
        return 0;
    }
    // Rounds up, so 20 bytes make 3 entries; the sum is 64-bit because a size near INT32_MAX would
    // overflow.
    const int64_t entries = (int64_t(byteSize) + kGapEntryBytes - 1) / kGapEntryBytes;
    if (entries > kMaxEntries) {
        wf->lastError = ST_CAPACITY;
        return 0;
    }
    if (entries > wf->gapCapacity) {
        // Grows to exactly the count asked for; a smaller count leaves the storage as it is.
        auto* p = static_cast<GapEntry*>(editor_realloc(wf->gaps, sizeof(GapEntry) * entries));
        if (!p) {
            wf->lastError = ST_NO_MEMORY;
            return 0;
        }
        wf->gaps = p;
        wf->gapCapacity = static_cast<uint16_t>(entries);
    }
    // Added entries read as gaps without text until they are filled.
    for (int64_t i = wf->gapCount; i < entries; ++i)
        wf->gaps[i] = GapEntry{-1, 0};
    wf->gapCount = static_cast<uint16_t>(entries);
    return 1;
}

int wrk_reserve_gap_text(WorkFile* wf, int32_t n) {
    if (strbuf_reserve(&wf->gapTexts, n))
        return 1;
    wf->lastError = ST_NO_MEMORY;
    return 0;
}

int wrk_store_gap_table(WorkFile* wf, unsigned char* out, int32_t size) {
    wf->lastError = 0;
    if (size < wrk_gap_table_size(wf)) {
        wf->lastError = ST_CAPACITY;
        return 0;
    }
    for (int i = 0; i < wf->gapCount; ++i) {
        // An offset of -1 is stored as FF FF FF FF and comes back as -1 through the cast in
        // wrk_load_gap_table.
        le_put32(out + kGapEntryBytes * i, static_cast<uint32_t>(wf->gaps[i].offset));
        le_put32(out + kGapEntryBytes * i + 4, wf->gaps[i].length);
    }
    return 1;
}

int wrk_load_gap_table(WorkFile* wf, const unsigned char* bytes, int32_t size) {
    wf->lastError = 0;
    if (wf->gapCapacity == 0)
        return 1;  // this work file keeps no gaps
    if (size < 0 || size % kGapEntryBytes != 0) {
        wf->lastError = ST_FILE_FORMAT;
        return 0;
    }
    if (!wrk_set_gap_count(wf, size))
        return 0;
    for (int i = 0; i < wf->gapCount; ++i) {
        wf->gaps[i].offset = static_cast<int32_t>(le_get32(bytes + kGapEntryBytes * i));
        wf->gaps[i].length = le_get32(bytes + kGapEntryBytes * i + 4);
    }
    return 1;
}

const char* wrk_gap_text(const WorkFile* wf, int32_t* length) {
    if (length)
        *length = wf->gapTexts.length;
    // The pointer leads into the buffer itself: a later call that adds or loads gap text may move
    // the storage and leave it dangling.
    return wf->gapTexts.data ? wf->gapTexts.data : "";
}

int wrk_load_gap_text(WorkFile* wf, const char* bytes, int32_t n) {
    wf->lastError = 0;
    if (n < 0) {
        wf->lastError = ST_FILE_FORMAT;
        return 0;
    }
    // Reserving comes before clearing, so running out of memory leaves the old texts in place.
    if (!wrk_reserve_gap_text(wf, n))
        return 0;
    strbuf_clear(&wf->gapTexts);
    if (n == 0)
        return 1;
    // Copied as it stands, NUL bytes included, unlike strbuf_append: dropping bytes would shift
    // the texts away from the offsets in the table.
    std::memcpy(wf->gapTexts.data, bytes, n);
    wf->gapTexts.data[n] = 0;
    wf->gapTexts.length = n;
    return 1;
}

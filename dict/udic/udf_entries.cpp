// Registering, reading, storing and deleting user-dictionary entries.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "dict/infl/infl.h"
#include "dict/ixf/ixf.h"
#include "dict/udic/udf.h"
#include "dict/udic/udf_internal.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace udf {

// Turns registration lines into stored records, and takes records out again together with the keys
// that lead to them. A line is parsed and compiled into a pending entry in one shared EntState,
// then flushed to the files; as that state is a single static object, each registering call first
// clears what an earlier one left. A key carries items that refer to records, so one key can lead
// to records of several headwords. Deleting therefore reads the records back, works out their
// inflected forms anew and takes only the matching items out of the keys.
EntState& state() {
    static EntState s;
    return s;
}

// Searches with a key that has no items; the stored key, items included, comes back in the same
// buffer, hence the resize to KEY_ROOM. A missing key is no error: the result is ST_OK with found
// false, so callers test both.
int find_key(int handle, const std::string& headword, StoredKey& out) {
    std::vector<char> key = ent_key_make(headword, {});
    key.resize(KEY_ROOM);
    out = StoredKey{};
    int length = INT_MAX;
    const int r = ixf_find(handle, key.data(), &length, &out.ref);
    if (r < 0)
        return r;
    std::string stored;
    out.found = r == 1 && ent_key_parse(key.data(), KEY_ROOM, stored, out.items);
    out.length = length;
    return ST_OK;
}

int read_by_key(int handle, const std::string& headword, std::vector<char>& record) {
    std::vector<char> key = ent_key_make(headword, {});
    key.resize(KEY_ROOM);
    record.assign(RECORD_ROOM, '\0');
    // Goes in as the room available and comes back as the record's size, to which the buffer is
    // then cut. Unless the read gives 1, the caller gets an empty record.
    int length = RECORD_ROOM;
    int32_t position = 0;
    const int r = ixf_read(handle, key.data(), &length, record.data(), &position);
    record.resize(r == 1 ? static_cast<size_t>(length) : 0);
    return r;
}

}  // namespace udf

namespace {

UdfProgress g_progress{-1, 0};

// Registers one parsed-in-place line into the engine's pending record.
int register_one(int handle, const char* line, bool widen, int mode) {
    EntState& s = udf::state();
    EntLine fields;
    const char* p = line;
    int status = ent_parse_line(s, p, fields, widen);
    // Only a syntax error is renamed. Other statuses pass through unchanged, and
    // udf_register_lines needs that to recognise ST_ENTRY_EMPTY_LINE.
    if (status == ST_SYNTAX)
        return ST_ENTRY_FORMAT;
    if (status != ST_OK)
        return status;
    return ent_compile_entry(s, handle, fields, mode);
}

// The inflected forms of every form item of a stored record.
int record_forms(const std::vector<char>& record, std::string& headword,
                 std::vector<std::string>& forms) {
    EntEntry e;
    int status = ent_record_read(record.data(), static_cast<int>(record.size()), e);
    if (status != ST_OK)
        return status;
    headword = e.headword;
    for (const EntForm& f : e.forms) {
        const int count = infl_form_count(f.wordClass);
        std::string irregulars;
        for (const std::string& s : f.irregulars)
            irregulars += (irregulars.empty() ? "" : ",") + s;
        char codes[ENT_IRREGULAR_MAX * 2];
        status = infl_join_codes(f.codes.c_str(), irregulars.c_str(), codes, sizeof codes);
        if (status != ST_OK)
            return status;
        // One cursor serves all the forms of this item: infl_form receives its address and can
        // move it along the joined codes, so the forms must be asked for in order from 1 to count.
        const char* cursor = codes;
        for (int n = 1; n <= count; ++n) {
            char word[ENT_IRREGULAR_MAX * 2];
            if (e.headword.size() >= sizeof word)
                return ST_CAPACITY;
            text_copy(word, sizeof word, e.headword);
            const int row = infl_form(word, sizeof word, f.wordClass, n, &cursor);
            if (row < 0)
                return row;
            // Leaving out a form equal to the headword keeps the headword's own key out of the
            // form-key removal. A word may be listed twice; the second removal then finds nothing
            // to drop and succeeds.
            if (row < INFL_NO_FORM && word != e.headword)
                forms.push_back(word);
        }
    }
    return ST_OK;
}

// Takes the items that `drop` selects out of a key; the key is deleted when
// none remain and stored again with the rest otherwise.
template <class Drop>
int remove_items(int handle, const std::string& word, Drop drop) {
    udf::StoredKey key;
    int status = udf::find_key(handle, word, key);
    if (status != ST_OK || !key.found)
        return status;
    std::vector<EntKeyItem> kept;
    for (const EntKeyItem& item : key.items) {
        if (!drop(item))
            kept.push_back(item);
    }
    if (kept.size() == key.items.size())
        return ST_OK;
    // The old key is deleted with its full item list before the shorter one is added. With items
    // of references 7, 7 and 9, dropping 7 leaves a key with the one item 9; with 7 alone, no key
    // is added back.
    const std::vector<char> stored = ent_key_make(word, key.items);
    status = ixf_delete(handle, stored.data());
    if (status < 0 || kept.empty())
        return status < 0 ? status : ST_OK;
    const std::vector<char> rebuilt = ent_key_make(word, kept);
    return ixf_add_key(handle, rebuilt.data(), key.length, key.ref);
}

// Deleting a headword: its own records lose their items in the keys of
// their inflected forms, and the headword's key loses them and its
// learned-part-of-speech items.
int delete_headword(int handle, const char* headword, bool rewrite) {
    udf::StoredKey key;
    int status = udf::find_key(handle, headword, key);
    if (status != ST_OK || !key.found)
        return status;
    std::vector<int32_t> own;
    for (const EntKeyItem& item : key.items) {
        // Items of negative reference have no record to read, and several items may share one
        // record, which needs handling only once.
        if (item.ref < 0 || std::find(own.begin(), own.end(), item.ref) != own.end())
            continue;
        uint8_t buffer[ENT_RECORD_HEAD + ENT_BODY_LIMIT];
        status = udf_read_record(handle, item.ref, buffer);
        if (status != ST_OK)
            return status;
        // udf_read_record has already limited the body size to 0..16383, so this range ends inside
        // the buffer.
        std::vector<char> record(buffer, buffer + ENT_RECORD_HEAD + le_get16(buffer));
        std::string owner;
        std::vector<std::string> forms;
        status = record_forms(record, owner, forms);
        if (status == ST_BAD_DATA_HEADER)
            continue;  // not an entry record: not this headword's
        if (status != ST_OK)
            return status;
        // The key also holds items of other headwords that inflect to this word. Deleting "found"
        // must leave the item that "find" placed there.
        if (owner != headword)
            continue;
        own.push_back(item.ref);
        for (const std::string& form : forms) {
            const int32_t ref = item.ref;
            status = remove_items(handle, form, [&](const EntKeyItem& i) {
                return i.ref == ref || (rewrite && i.ref < 0);
            });
            if (status != ST_OK)
                return status;
        }
    }
    // The headword's key comes last because its items are the source of the references: if a form
    // key fails in the loop, this key still stands and the deletion can be repeated.
    status = remove_items(handle, headword, [&](const EntKeyItem& i) {
        return i.ref < 0 || std::find(own.begin(), own.end(), i.ref) != own.end();
    });
    return status == ST_OK ? 1 : status;
}

}  // namespace

int udf_register_lines(int handle, const char* text) {
    if (handle < 0)
        return ST_BAD_HANDLE;
    ent_clear_pending(udf::state());
    g_progress = {0, 0};
    char line[UDF_LINE_MAX];
    for (const char* p = text; const char* end = std::strchr(p, '\n'); p = end + 1) {
        ++g_progress.line;
        int status = ST_CAPACITY;
        // A line of 1023 bytes just fits with its NUL; a longer one keeps ST_CAPACITY and ends the
        // run.
        if (end - p < UDF_LINE_MAX) {
            std::memcpy(line, p, static_cast<size_t>(end - p));
            line[end - p] = '\0';
            status = register_one(handle, line, true, ENT_MODE_LINES);
        }
        // An empty line advances the line number but not the count, so three lines with an empty
        // second one end with a count of 2.
        if (status == ST_ENTRY_EMPTY_LINE)
            continue;
        if (status != ST_OK) {
            ent_clear_pending(udf::state());
            return status;
        }
        ++g_progress.count;
    }
    // The last headword's entry is still pending after the loop and is stored only here. If that
    // fails, the progress keeps the last line's number instead of -1.
    const int status = ent_flush_pending(udf::state(), handle);
    if (status != ST_OK)
        return status;
    g_progress.line = -1;
    return ST_OK;
}

int udf_register_line(int handle, const char* line) {
    if (handle < 0)
        return ST_BAD_HANDLE;
    ent_clear_pending(udf::state());
    int status = register_one(handle, line, false, ENT_MODE_LINE);
    if (status == ST_OK)
        status = ent_flush_pending(udf::state(), handle);
    ent_clear_pending(udf::state());
    return status;
}

UdfProgress udf_progress() {
    return g_progress;
}

int udf_delete(int handle, const char* headword) {
    return handle < 0 ? 0 : delete_headword(handle, headword, false);
}

int udf_delete_rewrite(int handle, const char* headword) {
    return handle < 0 ? 0 : delete_headword(handle, headword, true);
}

int udf_get_entry(int handle, const char* headword, size_t size, char* out) {
    if (size > 0)
        out[0] = '\0';
    return handle < 0 ? 0 : ent_render_word(udf::state(), handle, headword, size, out);
}

int udf_get_first(int handle, char* headword, size_t size, char* out) {
    if (size > 0)
        out[0] = '\0';
    headword[0] = '\0';
    return handle < 0 ? 0 : ent_render_first(udf::state(), handle, headword, size, out);
}

// The headword is output only: it is blanked before the call, so a caller cannot choose the
// starting point through it.
int udf_get_next(int handle, char* headword, size_t size, char* out) {
    if (size > 0)
        out[0] = '\0';
    headword[0] = '\0';
    return handle < 0 ? 0 : ent_render_next(udf::state(), handle, headword, size, out);
}

int udf_store_record(int handle, const char* headword, const uint8_t* record,
                     const char* const* headwords, const uint16_t* codes, int count) {
    if (handle < 0)
        return ST_BAD_HANDLE;
    const int length = ENT_RECORD_HEAD + le_get16(record);
    const int pool = le_get16(record + 8);
    // The pool offset counts from the end of the head. With a body of 100 and a pool at 60, the
    // NUL is sought in the last 40 bytes, which keeps the comparison after it inside the record.
    if (pool >= le_get16(record) ||
        std::memchr(record + ENT_RECORD_HEAD + pool, '\0', length - ENT_RECORD_HEAD - pool) ==
            nullptr ||
        std::strcmp(reinterpret_cast<const char*>(record) + ENT_RECORD_HEAD + pool, headword) != 0)
        return ST_BAD_ARG;
    std::vector<EntMark> marks;
    for (int i = 0; i < count; ++i)
        marks.push_back({headwords[i], codes[i]});
    return ent_store_record(handle, reinterpret_cast<const char*>(record), length, marks.data(),
                            static_cast<int>(marks.size()));
}

int udf_read_record(int handle, int32_t id, uint8_t* buffer) {
    int32_t position = 0, count = 0;
    int status = ixf_ref_get(handle, id, &position, &count);
    if (status != ST_OK)
        return status;
    std::FILE* data = nullptr;
    std::FILE* index = nullptr;
    status = ixf_get_files(handle, &data, &index);
    if (status != ST_OK)
        return status;
    status = ixf_fread_at(position, buffer, 1, ENT_RECORD_HEAD, data);
    if (status != ST_OK)
        return status;
    // Read as signed, a size of 0x8000 or more turns negative and is refused along with sizes from
    // 16384 up, before the body is read into the caller's buffer.
    const int size = static_cast<int16_t>(le_get16(buffer));
    if (size < 0 || size >= ENT_BODY_LIMIT)
        return ST_FILE_READ;
    // Position -1 continues where the head ended, so no other read of this file may come between
    // the two.
    return ixf_fread_at(-1, buffer + ENT_RECORD_HEAD, 1, static_cast<size_t>(size), data);
}

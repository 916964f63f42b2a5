// The table of open user dictionaries and their search.
#include "dict/udset/udset.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "dict/ixf/ixf.h"
#include "dict/records/recstore.h"
#include "dict/udic/udf.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// One open dictionary and its current match: length, id and, in keys, the entry list that
// uds_emit_tokens reads later. A slot without a match has length UDS_NO_LENGTH, the largest
// int16_t, so it never wins the minimum in smallest(). The span is separate: it is the match
// reaching furthest right since the last uds_reset_spans, while length follows the latest search.
struct UserDictSlot {
    int32_t id = -1;
    int16_t handle = -1;
    int16_t length = UDS_NO_LENGTH;
    int16_t spanStart = -1;
    int16_t spanEnd = -1;
    uint8_t precedence = 0;
    uint8_t version = 0;
    uint8_t type = UDS_TYPE_USER;
    uint8_t kind = 0;
    uint16_t number = 0;
    char name[UDS_NAME_MAX] = {};
    char keys[DIC_KEY_BUFFER] = {};
};

// Slots 0 to count - 1 are in use. writable holds the udf handle of the writable dictionary, not a
// slot index; writableKind holds its kind.
struct Set {
    UserDictSlot slots[UDS_MAX_SLOTS];
    int count = 0;
    int writable = -1;
    int writableKind = 0;
    int current = UDS_NO_LENGTH;  // smallest current match length
};
Set g;

// Clearing bit 0x10 turns kind 18 into slot 2, and a bare 2 names the same slot. A negative
// number, one at or past count, or a closed slot gives nullptr.
UserDictSlot* slot_of(int kind) {
    const int n = kind & ~0x10;
    return n >= 0 && n < g.count && g.slots[n].handle >= 0 ? &g.slots[n] : nullptr;
}

// The name without its extension is both the base of the data file's name and what tells whether a
// dictionary is open already.
std::string name_of(const char* path) {
    std::string name;
    path_cut_ext(path, name);
    return name;
}

bool data_file_exists(const char* path) {
    std::FILE* f = nullptr;
    if (ixf_fopen(0, (name_of(path) + ".udc").c_str(), &f) != ST_OK)
        return false;
    ixf_fclose(f);
    return true;
}

// The current match of a slot after a search that gave r.
int record_match(UserDictSlot& s, int r, int32_t id, int position) {
    // A failed search leaves the slot's match and span as they were.
    if (r < 0)
        return r;
    s.length = static_cast<int16_t>(r > 0 ? r : UDS_NO_LENGTH);
    s.id = r > 0 ? id : -1;
    // Only a match that ends further right replaces the span; on a tie the earlier one stays. A
    // match of length 6 at position 4 gives 4..10, and a later one of length 3 at 7, also ending
    // at 10, changes nothing.
    if (r > 0 && position + r > s.spanEnd) {
        s.spanStart = static_cast<int16_t>(position);
        s.spanEnd = static_cast<int16_t>(position + r);
    }
    return ST_OK;
}

// Recomputes g.current from the slots. Lengths 4, 2 and 32767 give 2. When no slot has a match the
// caller gets 0, but g.current keeps UDS_NO_LENGTH, which uds_next_match and uds_emit_tokens test.
int smallest() {
    g.current = UDS_NO_LENGTH;
    for (int i = 0; i < g.count; ++i) {
        if (g.slots[i].handle >= 0 && g.slots[i].length < g.current)
            g.current = g.slots[i].length;
    }
    return g.current == UDS_NO_LENGTH ? 0 : g.current;
}

}  // namespace

int uds_open_writable(const char* path, int number, bool create, int precedence) {
    if (path == nullptr || path[0] == '\0')
        return ST_FILE_OPEN;
    // uds_open checks this too, but here it must come before uds_create, or a full table would
    // leave a new file that no slot holds.
    if (g.count >= UDS_MAX_SLOTS)
        return ST_DICT_RESOURCES;
    // Only a missing file is created: one that exists but cannot be read is
    // reported, never emptied.
    if (!data_file_exists(path)) {
        if (!create)
            return -1;
        const int status = uds_create(path);
        if (status != ST_OK)
            return status;
    }
    return uds_open(path, number, UDF_OPEN_OR_CREATE, precedence);
}

int uds_open_optional(const char* path, int number, int precedence) {
    return uds_open(path, number, UDF_READ_ONLY, precedence);
}

int uds_open(const char* path, int number, int mode, int precedence) {
    if (g.count >= UDS_MAX_SLOTS)
        return ST_DICT_RESOURCES;
    if (path == nullptr || path[0] == '\0')
        return ST_FILE_OPEN;
    const std::string name = name_of(path);
    for (int i = 0; i < g.count; ++i) {
        // The slot already open keeps its mode, precedence and number; those passed in are not
        // applied.
        if (name == g.slots[i].name)
            return ST_OK;
    }
    // At most 257 bytes pass, which leaves room for the terminating zero copied below.
    if (name.size() >= UDS_NAME_MAX)
        return ST_CAPACITY;
    const int handle = udf_open(mode, path);
    if (handle < 0)
        return handle;
    // The slot is claimed only once the file is open, so an earlier failure leaves the table
    // unchanged.
    const int n = g.count++;
    UserDictSlot& s = g.slots[n];
    char version[UDF_VERSION_SIZE];
    s.id = -1;
    s.handle = static_cast<int16_t>(handle);
    s.length = UDS_NO_LENGTH;
    s.spanStart = s.spanEnd = -1;
    s.precedence = precedence == 1 ? 1 : 0;
    s.version = udf_read_version(handle, version) == ST_OK ? 1 : 0;
    s.type = UDS_TYPE_USER;
    // Slot n gets kind 16 + n, which slot_of turns back into n. Slots are never removed singly, so
    // a kind stays valid until the whole set is emptied.
    s.kind = static_cast<uint8_t>(16 + n);
    s.number = static_cast<uint16_t>(number);
    std::memcpy(s.name, name.c_str(), name.size() + 1);
    // Only this mode sets the writable dictionary; if several slots are opened so, the last one
    // counts.
    if (mode == UDF_OPEN_OR_CREATE) {
        g.writable = handle;
        g.writableKind = s.kind;
        udf_set_current(handle, path);
    }
    // The set of dictionaries searched has changed, so results cached before do not take the new
    // slot into account.
    dic_clear_cache();
    return s.version ? ST_OK : ST_OLD_USER_DICT;
}

int uds_create(const char* path) {
    if (path == nullptr || path[0] == '\0')
        return ST_FILE_OPEN;
    const int handle = udf_open(UDF_CREATE, path);
    if (handle < 0)
        return handle;
    const int status = udf_write_version(handle, UDF_FORMAT_VERSION);
    // The file is closed even when writing the version failed, and the write error takes priority
    // over the close status. uds_open_writable then opens the file again through uds_open.
    const int closed = udf_close(handle);
    return status != ST_OK ? status : closed;
}

int uds_classify(const char* path) {
    if (path == nullptr || path[0] == '\0')
        return 0;
    const std::string name = name_of(path);
    for (int i = 0; i < g.count; ++i) {
        // An open dictionary is answered from its slot, without opening its file a second time.
        if (name == g.slots[i].name)
            return g.slots[i].type;
    }
    const int handle = udf_open(UDF_READ_ONLY, path);
    if (handle < 0)
        return 0;
    char version[UDF_VERSION_SIZE];
    const int status = udf_read_version(handle, version);
    udf_close(handle);
    return status == ST_OK ? UDS_TYPE_USER : UDS_TYPE_OLDER;
}

void uds_close_all() {
    for (int i = 0; i < g.count; ++i) {
        if (g.slots[i].handle >= 0)
            udf_close(g.slots[i].handle);
        g.slots[i].handle = -1;
    }
    g.writable = -1;
    g.writableKind = 0;
    g.count = 0;
    udf_set_current(-1, nullptr);
}

void uds_forget_all() {
    g.count = 0;
}

int uds_slot_kind(int kind) {
    const UserDictSlot* s = slot_of(kind);
    return s != nullptr ? s->type : 0;
}

int uds_list_number(int kind) {
    const UserDictSlot* s = slot_of(kind);
    return s != nullptr ? s->number : 0;
}

int uds_description(int kind, char* out) {
    out[0] = '\0';
    const UserDictSlot* s = slot_of(kind);
    if (s == nullptr)
        return 0;
    char text[UDS_DESCRIPTION_MAX];
    if (udf_read_description(s->handle, sizeof text, text) == ST_OK && text[0] != '\0') {
        // The added 1 keeps a stored description apart from the file name fallback, which returns
        // 0.
        return static_cast<int>(text_copy(out, UDS_DESCRIPTION_MAX, text)) + 1;
    }
    // The file name: behind the last separator, walking double-byte
    // characters so that a trail byte 0x5C is not taken for one.
    const char* base = s->name;
    for (const char* p = s->name; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // The test of p[1] keeps a lead byte at the very end of the name from carrying p past the
        // terminator.
        if (text_is_lead(c) && p[1] != '\0')
            ++p;
        else if (c == '/' || c == '\\')
            base = p + 1;
    }
    text_copy(out, UDS_DESCRIPTION_MAX, base);
    return 0;
}

int uds_read_record(int kind, int32_t id, uint8_t* buffer) {
    const UserDictSlot* s = slot_of(kind);
    return s != nullptr ? dic_read_user_record(s->handle, id, buffer) : ST_BAD_HANDLE;
}

int uds_span_relation(int kind, int s, int e) {
    if (kind & 0x10) {
        const UserDictSlot* slot = slot_of(kind);
        if (slot == nullptr)
            return 0;
        const int S = slot->spanStart, E = slot->spanEnd;
        // For the slot's own kind only a span strictly shorter than the longest match counts. With
        // a match 4..10, the spans 4..8 and 5..10 give 5, while 4..10 itself and 2..12 give 0.
        return (S <= s && e < E) || (S < s && e <= E) ? 5 : 0;
    }
    if (kind != 4)
        return 0;
    for (int i = 0; i < g.count; ++i) {
        const UserDictSlot& slot = g.slots[i];
        if (slot.handle < 0 || slot.precedence != 1)
            continue;
        const int S = slot.spanStart, E = slot.spanEnd;
        // For kind 4 an equal span counts as inside. With a match 4..10, 4..10 and 5..10 give 3,
        // 4..12 gives 5, and a partial overlap such as 6..12 leaves the decision to the next slot.
        // The first slot that decides wins. A slot with no span holds -1..-1, which matches
        // neither test for positions from 0 up.
        if ((s >= S && e < E) || (s > S && e <= E) || (s == S && e == E))
            return 3;
        if ((s <= S && e > E) || (s < S && e >= E))
            return 5;
    }
    return 0;
}

int uds_writable_handle() {
    return g.writable;
}

int uds_writable_kind() {
    return g.writableKind;
}

int uds_first_match(const char* text, int first, int rest, int position) {
    for (int i = 0; i < g.count; ++i) {
        UserDictSlot& s = g.slots[i];
        if (s.handle < 0)
            continue;
        int32_t id = -1;
        const int r =
            dic_prefix_first_noted(s.handle, text, first, rest, s.keys, &id, s.kind, true);
        // An error ends the search at once: the slots behind this one keep their older matches and
        // g.current is not recomputed.
        if (record_match(s, r, id, position) < 0)
            return r;
    }
    return smallest();
}

int uds_first_match_cached(const char* text, int first, int rest, int position,
                           const uint8_t* flags) {
    for (int i = 0; i < g.count; ++i) {
        UserDictSlot& s = g.slots[i];
        if (s.handle < 0)
            continue;
        int32_t id = -1;
        // A flag of 0 makes the result 0, so record_match clears the match left from an earlier
        // position. Skipping the slot instead would let that old length into smallest(). flags
        // needs an entry for each slot in use.
        const int r = dic_prefix_first_if(s.handle, text, first, rest, flags[i], s.keys, &id);
        if (record_match(s, r, id, position) < 0)
            return r;
    }
    return smallest();
}

int uds_next_match(const char* text, int first, int rest, int position) {
    if (g.current == UDS_NO_LENGTH)
        return 0;
    const int current = g.current;
    for (int i = 0; i < g.count; ++i) {
        UserDictSlot& s = g.slots[i];
        // Slots with a longer match wait with it. With lengths 2, 4 and 2, the first and third
        // search on; if they find 5 and nothing, the new smallest length is 4, from the waiting
        // slot.
        if (s.handle < 0 || s.length != current)
            continue;
        int32_t id = -1;
        const int r = dic_prefix_next(s.handle, text, first, rest, s.keys, &id);
        if (record_match(s, r, id, position) < 0)
            return r;
    }
    return smallest();
}

// Uses the entry lists left in keys, so it has to run before uds_next_match overwrites them. Slots
// sharing the smallest length add their tokens in slot order.
int uds_emit_tokens(TokenBuffer* tokens, int position, int flags, uint32_t filter) {
    int appended = 0;
    if (g.current == UDS_NO_LENGTH)
        return 0;
    for (int i = 0; i < g.count; ++i) {
        const UserDictSlot& s = g.slots[i];
        if (s.handle < 0 || s.length != g.current)
            continue;
        int n = dic_emit_entry_tokens(tokens, s.length, position, flags, s.kind, s.precedence,
                                      s.keys, filter);
        if (n < 0)
            return n;
        appended += n;
    }
    return appended;
}

// record_match only moves a span further right, so without this reset a span from an earlier text
// would hide those of the next. Current matches are not touched.
void uds_reset_spans() {
    for (UserDictSlot& s : g.slots)
        s.spanStart = s.spanEnd = -1;
}

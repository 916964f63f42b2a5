// The layer's state, the ownership rules, start-up, translation and the
// sentence's words.
#include "server/tsapi/tsapi.h"

#include <cstring>
#include <string>

#include "platform/bytes.h"
#include "platform/status.h"
#include "server/engctl/engctl.h"
#include "server/tsapi/internal.h"

namespace {

// Ownership and the lock are separate. TS_lock, TS_setmode and TS_set_owner change the owner;
// TS_unlock clears only the flag, so the last owner still passes ts_owner_fails afterwards.
int32_t g_engineOwner = -1;
bool g_engineLocked = false;

constexpr int kInfoEntries = 32;

// The translation-side block the simple translation and GetInfo discard.
unsigned char g_discarded[ENG_INFO_BYTES];

// Guarantees at least one byte of room, so callers may write out[0] and compute *length - 1
// without going below 0.
bool room_ok(const int32_t* length, const void* out) {
    return length != nullptr && out != nullptr && *length > 0;
}

}  // namespace

int& ts_last_error() {
    static int lastError = 0;
    return lastError;
}

int ts_begin() {
    ts_last_error() = 0;
    return 0;
}

int ts_fail(int status) {
    ts_last_error() = status;
    return status;
}

// Counts and other results from 0 up pass through and do not clear an earlier error; that is the
// task of ts_begin at the start of a method.
int ts_done(int status) {
    return status < 0 ? ts_fail(status) : status;
}

bool ts_owner_fails(int32_t client) {
    if (client == g_engineOwner)
        return false;
    ts_fail(ST_SRV_BUSY);
    return true;
}

// While the engine is unlocked every client passes, whoever the owner is. Locked with owner 3,
// client 3 passes and client 5 is refused.
bool ts_lock_fails(int32_t client) {
    if (!g_engineLocked || client == g_engineOwner)
        return false;
    ts_fail(ST_SRV_BUSY);
    return true;
}

int32_t TS_owner() {
    return g_engineOwner;
}

bool TS_locked() {
    return g_engineLocked;
}

void TS_set_owner(int32_t client) {
    // Leaves the lock flag alone: if the engine is locked, the lock then holds for the new owner.
    g_engineOwner = client;
}

// The owner may lock again. The lock is a flag and not a count, so a single TS_unlock ends it
// after any number of TS_lock calls.
int TS_lock(int32_t client) {
    ts_begin();
    if (ts_lock_fails(client))
        return ST_SRV_BUSY;
    g_engineOwner = client;
    g_engineLocked = true;
    return 0;
}

int TS_unlock() {
    ts_begin();
    g_engineLocked = false;
    return 0;
}

int TS_error() {
    // Must not call ts_begin, which would clear the very error being asked for. Reading does not
    // reset it, so a second call gives the same answer.
    return ts_last_error();
}

int TS_version(int32_t* length, char* text) {
    ts_begin();
    if (length == nullptr || text == nullptr)
        return ts_fail(ST_BAD_ARG);
    eng_version(text);
    *length = int32_t(std::strlen(text) + 1);
    return 0;
}

int TS_init(const char* root) {
    ts_begin();
    // Reset before the root is checked: a refused root also leaves the engine without owner or
    // lock, while the program folder set earlier stays.
    g_engineOwner = -1;
    g_engineLocked = false;
    std::string folder;
    if (root != nullptr) {
        // A longer root has no room in the layer: refused, never cut.
        if (std::strlen(root) > size_t(TS_ROOT_MAX))
            return ts_fail(ST_BAD_ARG);
        folder = root;
        if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
            folder.pop_back();
    }
    // A null root sets an empty program folder, so only folders from TS_allow_folder pass the path
    // test; the engine is then given null and not an empty string.
    ts_set_program_folder(folder);
    return ts_done(eng_init(root != nullptr ? folder.c_str() : nullptr));
}

int TS_term() {
    ts_begin();
    eng_term();
    return 0;
}

int TS_settemplate(int32_t, const char*, const char*) {
    return ts_begin();
}

int TS_translatesimple(int32_t client, int kind, const char* text, int32_t* length, char* out,
                       unsigned char* info) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    if (text == nullptr || !room_ok(length, out))
        return ts_fail(ST_BAD_ARG);
    // Makes out a valid empty string, so that the length below is defined even if the engine
    // writes nothing.
    out[0] = '\0';
    // The length is then measured from the text itself: "abc" gives 4. The search covers *length -
    // 1 bytes, so the result is at most the room offered, also when no NUL is found.
    int st = eng_translate_simple(kind, text, *length, out, info, g_discarded);
    *length = int32_t(strnlen(out, size_t(*length - 1)) + 1);
    return ts_done(st < 0 ? st : 0);
}

int TS_translate(int32_t client, int kind, int maxAlternatives, const char* text, int32_t* count,
                 int32_t* length, char* out, unsigned char* info) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    if (text == nullptr || count == nullptr || !room_ok(length, out))
        return ts_fail(ST_BAD_ARG);
    // One byte is held back for the NUL. With *length 100 the engine is offered 99; if it sets
    // room to 40, the NUL goes to out[40] and *length becomes 40, not counting the NUL, unlike in
    // TS_translatesimple.
    int room = *length - 1;
    *length = 0;
    *count = 0;
    out[0] = '\0';
    // An empty text succeeds with no alternatives and without calling the engine.
    if (*text == '\0')
        return 0;
    int st = eng_translate(kind, maxAlternatives, text, &room, out, info);
    // The counts were zeroed above, so a failed call leaves *length and *count at 0.
    if (st < 0)
        return ts_fail(st);
    *length = room;
    out[room] = '\0';
    *count = st;
    return 0;
}

int TS_settran(int32_t client, int index) {
    ts_begin();
    return ts_owner_fails(client) ? ST_SRV_BUSY : ts_done(eng_set_tran(index));
}

int TS_setinfo(int32_t client, const char* source, const char* translation, int stateLength,
               const unsigned char* state, unsigned char* info, unsigned char* info2) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    // The engine takes the state before its length, the reverse of this function's own parameters.
    return ts_done(eng_set_info(source, translation, state, stateLength, info, info2));
}

int TS_getinfo(int32_t client, int32_t* length, unsigned char* state, unsigned char* info) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    // The count is unsigned, so the upper bound is enough: 32 passes and 33 is refused. This comes
    // before the room test, so a bad count is reported first when both are wrong. A null info
    // skips the check.
    if (info != nullptr && le_get16(info) > kInfoEntries)
        return ts_fail(ST_SRV_ARG_MISMATCH);
    if (!room_ok(length, state))
        return ts_fail(ST_BAD_ARG);
    int st = eng_get_info(state, *length, g_discarded, info);
    if (st < 0)
        return ts_fail(st);
    *length = st;
    return 0;
}

int TS_getequiv(int32_t client, int side, int position, int32_t* count, int32_t* size,
                unsigned char* out, int room) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    // Here null pointers give ST_CAPACITY like too little room, where the other methods answer
    // ST_BAD_ARG.
    if (count == nullptr || size == nullptr || out == nullptr || room < TS_LINK_RECORD_SIZE)
        return ts_fail(ST_CAPACITY);
    // *count receives the engine's result as it is, a negative one included; the return value is
    // the failure or 0.
    int st = eng_get_equiv(side, position, out);
    *count = st;
    *size = TS_LINK_RECORD_SIZE;
    return ts_done(st < 0 ? st : 0);
}

// GetWord and GetHinShi: the list of candidates that list() writes; none is
// ST_SRV_ARG_MISMATCH.
static int candidate_list(int32_t client, int word, int32_t* count, int32_t* length, char* out,
                          int (*list)(int word, int* length, char* out)) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    if (count == nullptr || !room_ok(length, out))
        return ts_fail(ST_BAD_ARG);
    // The engine works on a local copy of the room. *length is updated from it on failure too, but
    // *count only when the call succeeded. With no candidates *count is 0 and the call still
    // fails.
    int room = *length;
    int st = list(word, &room, out);
    *length = room;
    if (st < 0)
        return ts_fail(st);
    *count = st;
    return st == 0 ? ts_fail(ST_SRV_ARG_MISMATCH) : 0;
}

int TS_getword(int32_t client, int word, int32_t* count, int32_t* length, char* out) {
    // eng_get_word takes a fourth argument that the list parameter has no place for. The lambda
    // supplies it, and must capture nothing, or it would not convert to a plain function pointer.
    return candidate_list(client, word, count, length, out, [](int w, int* room, char* text) {
        return eng_get_word(w, room, text, 0);
    });
}

int TS_setword(int32_t client, int word, int choice) {
    ts_begin();
    return ts_owner_fails(client) ? ST_SRV_BUSY : ts_done(eng_set_word(word, choice));
}

int TS_gethinshi(int32_t client, int word, int32_t* count, int32_t* length, char* out) {
    return candidate_list(client, word, count, length, out, eng_get_hinshi);
}

int TS_sethinshi(int32_t client, int word, int choice) {
    ts_begin();
    return ts_owner_fails(client) ? ST_SRV_BUSY : ts_done(eng_set_hinshi(word, choice));
}

int TS_getinfl(int32_t client, int, int32_t*, int32_t*, char*) {
    ts_begin();
    // Even the owner gets a failure, with count, length and text left unwritten; TS_setinfl by
    // contrast accepts the owner's choice and does nothing with it.
    return ts_owner_fails(client) ? ST_SRV_BUSY : ts_fail(ST_SRV_ARG_MISMATCH);
}

int TS_setinfl(int32_t client, int, int) {
    ts_begin();
    return ts_owner_fails(client) ? ST_SRV_BUSY : 0;
}

int TS_gettrntxt(int32_t client, int32_t* length, char* out) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    if (!room_ok(length, out))
        return ts_fail(ST_BAD_ARG);
    // Emptied first for the same reason as in TS_translatesimple: the length is measured from out
    // after the call.
    out[0] = '\0';
    int st = eng_get_trn_txt(*length, out);
    *length = int32_t(strnlen(out, size_t(*length - 1)) + 1);
    return ts_done(st < 0 ? st : 0);
}

int TS_canlearn(int32_t client, int32_t* flag) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    // Only the lowest bit of the engine's answer is passed on, so the client sees 0 or 1.
    if (flag != nullptr)
        *flag = eng_can_learn() & 1;
    return 0;
}

int TS_setlearn(int32_t client, int flag) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    eng_set_learn(flag);
    return 0;
}

int TS_setmode(int32_t client, const char* mode) {
    ts_begin();
    // Tests the lock and not the ownership, because this call hands over the engine: while it is
    // unlocked any client may set the mode and becomes the owner. The lock flag is not set, so
    // another client can take over in the same way.
    if (ts_lock_fails(client))
        return ST_SRV_BUSY;
    g_engineOwner = client;
    eng_set_mode(mode != nullptr ? mode : "");
    return 0;
}

// The part table and the block methods. Clients call them; no part is ever
// given a span and nothing reads the table back for a visible result.
#include <cstring>

#include "platform/status.h"
#include "server/tsapi/internal.h"
#include "server/tsapi/tsapi.h"

namespace {

// One table for all clients. Static storage starts at zero, so every part has state 0 before the
// first call.
TsPart g_parts[TS_PART_COUNT];

// The owner test and the part number: 0, or the refusal kept as the last error.
int part_check(int32_t client, int part) {
    // Ownership is tested before the part number, so a caller that is not the owner gets
    // ST_SRV_BUSY even for a bad number. A result of 0 guarantees a part in 0..7, which callers
    // rely on when they index g_parts.
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    return part < 0 || part >= TS_PART_COUNT ? ts_fail(ST_BAD_ARG) : 0;
}

int set_state(int32_t client, int part, uint16_t state) {
    int st = part_check(client, part);
    if (st == 0)
        g_parts[part].state = state;
    return st;
}

// The owner test of a method that answers with the client's handle.
int echo_client(int32_t client, int32_t* out) {
    // A refused caller finds *out unchanged; a null out is accepted and only the test is made.
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    if (out != nullptr)
        *out = client;
    return 0;
}

int owner_only(int32_t client) {
    ts_begin();
    return ts_owner_fails(client) ? ST_SRV_BUSY : 0;
}

}  // namespace

const TsPart& TS_part(int part) {
    // A number outside 0..7 gives part 0, so the returned reference is valid for any argument.
    return g_parts[part < 0 || part >= TS_PART_COUNT ? 0 : part];
}

int TS_startpart(int32_t client, const char*) {
    // Taking the lock also makes the client the owner, which the other part methods require. The
    // states are reset only when the lock was granted, so a refused client cannot disturb the
    // parts in use; the tags stay as they are.
    int st = TS_lock(client);
    if (st == 0)
        for (TsPart& p : g_parts)
            p.state = 0;
    return st;
}

int TS_endpart(int32_t) {
    // Only the lock flag is cleared: the owner stays, and so do the part states until the next
    // TS_startpart.
    return TS_unlock();
}

int TS_addpart(int32_t client, int, int, int32_t* result) {
    return echo_client(client, result);
}

int TS_tranpart(int32_t client, int part, int) {
    return part_check(client, part);
}

int TS_getpart(int32_t client, int part, int32_t* length, const char* text) {
    int st = part_check(client, part);
    // The length counts the closing NUL: "abc" gives 4, and a null text counts as empty and gives
    // 1.
    if (st == 0 && length != nullptr)
        *length = text != nullptr ? int32_t(std::strlen(text) + 1) : 1;
    return st;
}

int TS_changepart(int32_t client, int part, const char*) {
    return part_check(client, part);
}

int TS_getequivpart(int32_t client, int part, int, int, int32_t* count, int32_t* size) {
    int st = part_check(client, part);
    // Writes both values or neither: one null pointer leaves the other target untouched as well.
    if (st == 0 && count != nullptr && size != nullptr) {
        *count = client;
        *size = TS_LINK_RECORD_SIZE;
    }
    return st;
}

int TS_getwordpart(int32_t client, int part, int, int32_t* count) {
    int st = part_check(client, part);
    if (st == 0 && count != nullptr)
        *count = client;
    return st;
}

int TS_setwordpart(int32_t client, int part, int, int) {
    return part_check(client, part);
}

int TS_deletepart(int32_t client, int part) {
    // The tag is written only after set_state has accepted the part number, which keeps the index
    // in range.
    int st = set_state(client, part, 0);
    if (st == 0)
        g_parts[part].tag = 0xFFFF;
    return st;
}

int TS_ignorepart(int32_t client, int part) {
    return set_state(client, part, 2);
}

int TS_usepart(int32_t client, int part) {
    return set_state(client, part, 1);
}

int TS_initblock(int32_t client, const char*, int16_t*, int) {
    // Blocks share the one engine lock with the parts, so a block started by one client also keeps
    // others out of TS_startpart.
    return TS_lock(client);
}

int TS_termblock(int32_t) {
    return TS_unlock();
}

int TS_tranblock(int32_t client, int, int32_t*) {
    return owner_only(client);
}

int TS_getequivblock(int32_t client, int, int, int32_t* count, int32_t* size) {
    int st = echo_client(client, count);
    // Unlike TS_getequivpart, size is written even when count is null.
    if (st == 0 && size != nullptr)
        *size = TS_LINK_RECORD_SIZE;
    return st;
}

int TS_getwordblock(int32_t client, int, int32_t* count) {
    return echo_client(client, count);
}

int TS_setwordblock(int32_t client, int, int) {
    return owner_only(client);
}

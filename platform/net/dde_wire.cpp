/*
 * Turns the calls and answers of a DDE conversation into frame bodies and back. An encoder writes
 * its fields untagged, in the order the matching decoder reads them, so the two must be changed
 * together. A call begins with its operation byte, which decides the fields that follow.
 */
#include "platform/net/dde_wire.h"

#include "platform/ipc/frame.h"

std::string dde_encode_call(const DdeCall& call) {
    WireWriter w;
    w.U8(call.op);
    switch (call.op) {
        case DDE_OP_CONNECT:
            w.Bytes(call.name);
            w.Bytes(call.item);
            break;
        case DDE_OP_REQUEST:
            w.Bytes(call.item);
            w.U32(call.format);
            break;
        case DDE_OP_POKE:
            w.Bytes(call.item);
            w.U32(call.format);
            w.Bytes(call.data);
            break;
        // An execute sends its data alone, so a format set by the client is not carried.
        default:
            w.Bytes(call.data);
            break;
    }
    return std::move(w.Out());
}

// Resets the target first, so fields the operation does not carry hold their defaults: an execute
// arrives with format 0. After a false result the target may be partly filled.
bool dde_decode_call(std::string_view body, DdeCall* call) {
    WireReader r(body);
    *call = DdeCall();
    call->op = r.U8();
    switch (call->op) {
        case DDE_OP_CONNECT:
            call->name = r.Bytes(kDdeMaxName);
            call->item = r.Bytes(kDdeMaxName);
            break;
        case DDE_OP_REQUEST:
            call->item = r.Bytes(kDdeMaxName);
            call->format = r.U32();
            break;
        case DDE_OP_POKE:
            call->item = r.Bytes(kDdeMaxName);
            call->format = r.U32();
            call->data = r.Bytes(kDdeMaxData);
            break;
        case DDE_OP_EXECUTE:
            call->data = r.Bytes(kDdeMaxData);
            break;
        default:
            return false;
    }
    return r.Done();
}

std::string dde_encode_answer(const DdeAnswer& answer) {
    WireWriter w;
    w.U8(answer.ok ? 1 : 0);
    w.U32(answer.format);
    w.Bytes(answer.data);
    return std::move(w.Out());
}

bool dde_decode_answer(std::string_view body, DdeAnswer* answer) {
    WireReader r(body);
    *answer = DdeAnswer();
    const uint8_t ok = r.U8();
    answer->ok = ok == 1;
    answer->format = r.U32();
    answer->data = r.Bytes(kDdeMaxData);
    // A flag byte of 2 or more makes the whole answer malformed.
    return r.Done() && ok <= 1;
}

// How an automation call and its answer travel in a frame's body
// (platform/ipc/frame.h). Shared by the client's driver and the server's
// dispatch, and read by the decoders with every length checked.
//
// A call: dispid, flags, the result type asked for, then the arguments in
// order, each its variant type and value: a number (VT_I2, VT_I4, VT_BOOL,
// by value or by reference), or bytes (VT_BSTR: the Shift-JIS text;
// VT_BSTR | VT_BYREF: the whole buffer, 2 * capacity bytes, or null).
// An answer: the result code, the result (a number, or bytes for VT_BSTR),
// then every by-reference argument again, in order, as the server left it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ipc/frame.h"
#include "platform/ole/oleauto.h"

// An argument or result as it is written or read in place: its bytes are a
// view (of the caller's buffer when writing, of the frame when reading).
struct WireValue {
    VARTYPE vt = VT_EMPTY;
    int32_t number = 0;
    std::string_view bytes;
    bool null = false;  // a null BSTR
};

// An argument that owns its bytes.
struct WireArg {
    VARTYPE vt = VT_EMPTY;
    int32_t number = 0;
    std::string bytes;
    bool null = false;  // a null BSTR
};

struct WireCall {
    DISPID dispid = 0;
    uint16_t flags = DISPATCH_METHOD;
    VARTYPE vtRet = VT_EMPTY;
    std::vector<WireArg> args;
};

struct WireReply {
    HRESULT hr = S_OK;
    WireArg result;
    std::vector<WireArg> outs;  // the by-reference arguments
};

// At most this many arguments in a call.
constexpr size_t kWireMaxArgs = 32;

// An answer read in place: its bytes are views of the body it was read from.
struct WireReplyView {
    HRESULT hr = S_OK;
    WireValue result;
    std::vector<WireValue> outs;
};

std::string wire_encode_call(const WireCall& call);
std::string wire_encode_reply(const WireReply& reply);
// The same written into *w (emptied first, its memory reused), large
// strings left where they are (WireWriter::BytesInPlace): they must stay
// unchanged until the body is sent.
void wire_write_call(DISPID dispid, uint16_t flags, VARTYPE vtRet,
                     const std::vector<WireValue>& args, WireWriter* w);
void wire_write_reply(const WireReply& reply, WireWriter* w);
// False for a body that is malformed: cut short, too long, an unknown
// variant type, a by-reference buffer of an odd length.
bool wire_decode_call(std::string_view body, WireCall* call);
bool wire_decode_reply(std::string_view body, WireReply* reply);
bool wire_decode_reply(std::string_view body, WireReplyView* reply);

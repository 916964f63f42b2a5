/*
 * Turns automation calls and answers into frame bodies and back. Writing passes each argument
 * through put_arg and reading passes each through get_arg, which takes the same fields in the same
 * order, so the two must change together. Owned structures are written through views of their
 * strings. Reading also makes views first and copies them only once the whole argument list has
 * parsed.
 */
#include "platform/ole/wire.h"

#include "platform/copy.h"
#include "platform/ipc/frame.h"

namespace {

bool known_type(VARTYPE vt) {
    const VARTYPE base = vt & ~VT_BYREF;
    // VT_EMPTY is compared with the whole type, so it is known only by value, while the other four
    // may also carry VT_BYREF.
    return base == VT_I2 || base == VT_I4 || base == VT_BOOL || base == VT_BSTR || vt == VT_EMPTY;
}

bool is_bstr(VARTYPE vt) {
    return (vt & ~VT_BYREF) == VT_BSTR;
}

WireValue view_of(const WireArg& a) {
    return WireValue{a.vt, a.number, a.bytes, a.null};
}

void own(const WireValue& v, WireArg* a) {
    a->vt = v.vt;
    a->number = v.number;
    assign_bytes(a->bytes, v.bytes);
    a->null = v.null;
}

// A string's bytes are left in place when large: they go to the socket
// from where they are.
void put_arg(WireWriter& w, const WireValue& a) {
    w.U16(a.vt);
    if (is_bstr(a.vt)) {
        // The null flag travels apart from the bytes, so a null string and an empty one, both of
        // length zero, stay distinct for the reader.
        w.U8(a.null ? 1 : 0);
        w.BytesInPlace(a.null ? std::string_view() : a.bytes);
    } else {
        // VT_EMPTY takes these four bytes too, so the reader must consume them. A number of -1
        // goes out as 0xFFFFFFFF and get_arg casts it back.
        w.U32(static_cast<uint32_t>(a.number));
    }
}

bool get_arg(WireReader& r, WireValue* a) {
    a->vt = r.U16();
    if (!known_type(a->vt) || a->vt == (VT_EMPTY | VT_BYREF))
        return false;
    if (is_bstr(a->vt)) {
        a->null = r.U8() != 0;
        a->bytes = r.Bytes();
        // Only a by-reference buffer must be even, being 2 * capacity bytes; a by-value string may
        // have any length.
        if ((a->vt & VT_BYREF) != 0 && a->bytes.size() % 2 != 0)
            return false;
    } else {
        a->number = static_cast<int32_t>(r.U32());
    }
    return r.Ok();
}

bool get_args(WireReader& r, std::vector<WireValue>* args) {
    const size_t count = r.U8();
    // Checked before the resize, so a count of 33 is refused before any argument is read.
    if (count > kWireMaxArgs)
        return false;
    args->resize(count);
    for (WireValue& a : *args)
        if (!get_arg(r, &a))
            return false;
    return true;
}

// The owned forms: read in place, then copied.
bool own_args(WireReader& r, std::vector<WireArg>* args) {
    std::vector<WireValue> views;
    if (!get_args(r, &views))
        return false;
    args->resize(views.size());
    for (size_t i = 0; i < views.size(); ++i)
        own(views[i], &(*args)[i]);
    return true;
}

}  // namespace

void wire_write_call(DISPID dispid, uint16_t flags, VARTYPE vtRet,
                     const std::vector<WireValue>& args, WireWriter* w) {
    w->Clear();
    w->U32(static_cast<uint32_t>(dispid));
    w->U16(flags);
    w->U16(vtRet);
    // The count is a single byte and get_args refuses more than kWireMaxArgs, so callers must keep
    // within that limit.
    w->U8(static_cast<uint8_t>(args.size()));
    for (const WireValue& a : args)
        put_arg(*w, a);
}

std::string wire_encode_call(const WireCall& call) {
    std::vector<WireValue> views;
    views.reserve(call.args.size());
    for (const WireArg& a : call.args)
        views.push_back(view_of(a));
    WireWriter w;
    wire_write_call(call.dispid, call.flags, call.vtRet, views, &w);
    return w.Join();
}

bool wire_decode_call(std::string_view body, WireCall* call) {
    WireReader r(body);
    call->dispid = static_cast<DISPID>(r.U32());
    call->flags = r.U16();
    call->vtRet = r.U16();
    // The checks run in reading order and Done() comes last, so bytes left over after the
    // arguments refuse the body. By then *call may be partly filled.
    return known_type(call->vtRet) && (call->vtRet & VT_BYREF) == 0 && own_args(r, &call->args) &&
           r.Done();
}

void wire_write_reply(const WireReply& reply, WireWriter* w) {
    w->Clear();
    w->U32(static_cast<uint32_t>(reply.hr));
    put_arg(*w, view_of(reply.result));
    w->U8(static_cast<uint8_t>(reply.outs.size()));
    for (const WireArg& a : reply.outs)
        put_arg(*w, view_of(a));
}

std::string wire_encode_reply(const WireReply& reply) {
    WireWriter w;
    wire_write_reply(reply, &w);
    return w.Join();
}

// The strings in *reply point into body, which must outlive them.
bool wire_decode_reply(std::string_view body, WireReplyView* reply) {
    WireReader r(body);
    reply->hr = static_cast<HRESULT>(r.U32());
    return get_arg(r, &reply->result) && (reply->result.vt & VT_BYREF) == 0 &&
           get_args(r, &reply->outs) && r.Done();
}

bool wire_decode_reply(std::string_view body, WireReply* reply) {
    WireReplyView view;
    // Parsing goes to a local view first, so a refused body leaves *reply as it was.
    if (!wire_decode_reply(body, &view))
        return false;
    reply->hr = view.hr;
    own(view.result, &reply->result);
    reply->outs.resize(view.outs.size());
    for (size_t i = 0; i < view.outs.size(); ++i)
        own(view.outs[i], &reply->outs[i]);
    return true;
}

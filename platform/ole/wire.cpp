#include "platform/ole/wire.h"

#include "platform/ipc/frame.h"

namespace {

bool known_type(VARTYPE vt) {
    const VARTYPE base = vt & ~VT_BYREF;
    return base == VT_I2 || base == VT_I4 || base == VT_BOOL || base == VT_BSTR || vt == VT_EMPTY;
}

void put_arg(WireWriter& w, const WireArg& a) {
    w.U16(a.vt);
    if ((a.vt & ~VT_BYREF) == VT_BSTR) {
        w.U8(a.null ? 1 : 0);
        w.Bytes(a.null ? std::string_view() : a.bytes);
    } else {
        w.U32(static_cast<uint32_t>(a.number));
    }
}

bool get_arg(WireReader& r, WireArg* a) {
    a->vt = r.U16();
    if (!known_type(a->vt) || a->vt == (VT_EMPTY | VT_BYREF))
        return false;
    if ((a->vt & ~VT_BYREF) == VT_BSTR) {
        a->null = r.U8() != 0;
        a->bytes = std::string(r.Bytes());
        if ((a->vt & VT_BYREF) != 0 && a->bytes.size() % 2 != 0)
            return false;
    } else {
        a->number = static_cast<int32_t>(r.U32());
    }
    return r.Ok();
}

void put_args(WireWriter& w, const std::vector<WireArg>& args) {
    w.U8(static_cast<uint8_t>(args.size()));
    for (const WireArg& a : args)
        put_arg(w, a);
}

bool get_args(WireReader& r, std::vector<WireArg>* args) {
    const size_t count = r.U8();
    if (count > kWireMaxArgs)
        return false;
    args->assign(count, WireArg());
    for (WireArg& a : *args)
        if (!get_arg(r, &a))
            return false;
    return true;
}

}  // namespace

std::string wire_encode_call(const WireCall& call) {
    WireWriter w;
    w.U32(static_cast<uint32_t>(call.dispid));
    w.U16(call.flags);
    w.U16(call.vtRet);
    put_args(w, call.args);
    return std::move(w.Out());
}

bool wire_decode_call(std::string_view body, WireCall* call) {
    WireReader r(body);
    call->dispid = static_cast<DISPID>(r.U32());
    call->flags = r.U16();
    call->vtRet = r.U16();
    return known_type(call->vtRet) && (call->vtRet & VT_BYREF) == 0 && get_args(r, &call->args) &&
           r.Done();
}

std::string wire_encode_reply(const WireReply& reply) {
    WireWriter w;
    w.U32(static_cast<uint32_t>(reply.hr));
    put_arg(w, reply.result);
    put_args(w, reply.outs);
    return std::move(w.Out());
}

bool wire_decode_reply(std::string_view body, WireReply* reply) {
    WireReader r(body);
    reply->hr = static_cast<HRESULT>(r.U32());
    return get_arg(r, &reply->result) && (reply->result.vt & VT_BYREF) == 0 &&
           get_args(r, &reply->outs) && r.Done();
}

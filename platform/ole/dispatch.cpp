/*
 * Matches a call's dispatch id to the object's map and runs the entry found. The entry loads the
 * arguments, calls the method and stores by-reference values back into the call, from which Invoke
 * moves them into the reply.
 */
#include "platform/ole/dispatch.h"

#include <cstring>

#include "platform/copy.h"

namespace {

thread_local ConnId t_client = 0;

}  // namespace

namespace disp {

bool Param<BSTR*>::Load(const WireArg& a) {
    if (a.vt != (VT_BSTR | VT_BYREF))
        return false;
    if (a.null)
        return true;
    // The byte length is taken from the wire, not from a NUL, so the method's buffer has the
    // client's full capacity. The destructor of Param frees it.
    value = SysAllocStringByteLen(a.bytes.data(), static_cast<UINT>(a.bytes.size()));
    return value != nullptr;
}

void Param<BSTR*>::Store(WireArg& a) {
    // A method that replaced the buffer gives back the new one; the client
    // takes no more of it than its own buffer holds.
    a.null = value == nullptr;
    assign_bytes(a.bytes,
                 std::string_view(reinterpret_cast<const char*>(value), SysStringByteLen(value)));
}

void store_result(long value, WireReply* reply) {
    reply->result.vt = VT_I4;
    reply->result.number = static_cast<int32_t>(value);
}

void store_result(BSTR value, WireReply* reply) {
    reply->result.vt = VT_BSTR;
    reply->result.null = value == nullptr;
    assign_bytes(reply->result.bytes,
                 std::string_view(reinterpret_cast<const char*>(value), SysStringByteLen(value)));
    // The method hands over its BSTR, which can be freed once its bytes are in the reply.
    SysFreeString(value);
}

}  // namespace disp

ConnId CDispatchTarget::CurrentClient() {
    return t_client;
}

void CDispatchTarget::Invoke(ConnId client, WireCall& call, WireReply* reply) {
    reply->hr = DISP_E_MEMBERNOTFOUND;
    // Restored afterwards instead of set to 0, so a nested call keeps the outer client.
    const ConnId outer = t_client;
    t_client = client;
    for (const DispEntry& e : GetDispatchMap()) {
        if (e.dispid != call.dispid)
            continue;
        reply->hr = e.invoke(this, call.args, reply);
        break;
    }
    t_client = outer;
    if (reply->hr != S_OK)
        return;
    for (WireArg& a : call.args)
        if ((a.vt & VT_BYREF) != 0)
            reply->outs.push_back(std::move(a));
}

// What the targets of automation objects share: the arguments and bodies of
// the calls their seeds are made of, and the loop that runs an input's
// calls on an object of this process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "platform/ole/wire.h"
#include "server/trnproto/trnproto.h"

inline WireArg call_number(VARTYPE vt, int32_t n) {
    return WireArg{vt, n, {}, false};
}

inline WireArg call_text(const std::string& s) {
    return WireArg{VT_BSTR, 0, s, false};
}

// A by-reference string of `bytes` the callee writes into.
inline WireArg call_room(size_t bytes) {
    return WireArg{VT_BSTR | VT_BYREF, 0, std::string(bytes, '\0'), false};
}

// A call's body as a client sends it.
inline std::vector<uint8_t> call_body(DISPID dispid, VARTYPE vtRet, std::vector<WireArg> args) {
    WireCall call;
    call.dispid = dispid;
    call.vtRet = vtRet;
    call.args = std::move(args);
    const std::string body = wire_encode_call(call);
    return {body.begin(), body.end()};
}

// Each of the `parts` parts of an input is a call's body: decoded, offered to
// `admit` (which may refuse it or change its arguments) and run through
// `invoke(call, &reply)` then `after()`. False when a part did not decode,
// was refused or failed.
template <typename Admit, typename Invoke, typename After>
bool run_calls(const uint8_t* data, size_t size, size_t parts, Admit admit, Invoke invoke,
               After after) {
    bool ok = true;
    for (FuzzBytes part : fuzz_split({data, size}, parts)) {
        if (part.empty())
            continue;
        WireCall call;
        if (!wire_decode_call({reinterpret_cast<const char*>(part.data()), part.size()}, &call) ||
            !admit(call)) {
            ok = false;
            continue;
        }
        WireReply reply;
        invoke(call, &reply);
        ok = ok && reply.hr == S_OK;
        after();
    }
    return ok;
}

// A call of the servers' interface as a fuzzer may run it: the calls that
// name files to open or write or a window to post to are refused (their own
// tests check them; a fuzzer must not write or post where it likes), and
// Init's window is none, so nothing is posted.
inline bool admit_server_call(WireCall& call) {
    if (call.dispid == TRN_INIT && call.args.size() == 3)
        call.args[2].number = 0;
    return call.dispid != TRN_SET_DICT_NAME && call.dispid != TRN_EDT_TO_TEXT &&
           call.dispid != TRN_CHG_SYS_FT && call.dispid != TRN_SET_CLIENT_WND;
}

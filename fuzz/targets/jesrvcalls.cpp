// Calls into jedesk.srv's automation object as a client's frames bring
// them: each part of the input a call's body, decoded and run on the
// object of this process. Calls that name files to open or write (the
// dictionary list, the dictionary converter) or a window to post to are left
// out: their own tests check them, and a fuzzer must not write or post
// where it likes.
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "jesrv/srv/doc.h"
#include "platform/ole/wire.h"
#include "platform/status.h"

namespace {

constexpr size_t kCalls = 6;
constexpr ConnId kConn = 1;

JeTranslator& translator() {
    static JeTranslator t;
    static const bool opened = t.Open(SUITE_STAGE_DIR) == ST_OK;
    if (!opened)
        __builtin_trap();
    return t;
}

bool left_out(DISPID dispid) {
    return dispid == TRN_SET_DICT_NAME || dispid == TRN_EDT_TO_TEXT || dispid == TRN_CHG_SYS_FT ||
           dispid == TRN_SET_CLIENT_WND;
}

WireArg number(VARTYPE vt, int32_t n) {
    return WireArg{vt, n, {}, false};
}

WireArg text(const std::string& s) {
    return WireArg{VT_BSTR, 0, s, false};
}

WireArg room(size_t bytes) {
    return WireArg{VT_BSTR | VT_BYREF, 0, std::string(bytes, '\0'), false};
}

std::vector<uint8_t> encoded(DISPID dispid, std::vector<WireArg> args) {
    WireCall call;
    call.dispid = dispid;
    call.vtRet = VT_I4;
    call.args = std::move(args);
    const std::string body = wire_encode_call(call);
    return {body.begin(), body.end()};
}

}  // namespace

bool fuzz_read(const uint8_t* data, size_t size) {
    CJeSrvDoc doc(translator(), SUITE_STAGE_DIR);
    bool ok = true;
    for (FuzzBytes part : fuzz_split({data, size}, kCalls)) {
        if (part.empty())
            continue;
        WireCall call;
        if (!wire_decode_call({reinterpret_cast<const char*>(part.data()), part.size()}, &call) ||
            left_out(call.dispid)) {
            ok = false;
            continue;
        }
        // A client's window comes with Init too: none, so nothing is posted.
        if (call.dispid == TRN_INIT && call.args.size() == 3)
            call.args[2].number = 0;
        WireReply reply;
        doc.Invoke(kConn, call, &reply);
        ok = ok && reply.hr == S_OK;
    }
    doc.OnClientClosed(kConn);
    return ok;
}

// A client's first calls: Init, a translation, its state and a word's
// equivalents. The first client's handle is 1.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::string sentence = "私は本を読みます。";
    std::vector<std::vector<uint8_t>> calls = {
        encoded(TRN_INIT, {text("/stage/"), number(VT_I4, 30000), number(VT_I4 | VT_BYREF, 0)}),
        encoded(TRN_TRANSLATE_SIMPLE,
                {number(VT_I4, 1), number(VT_I4, 0), text(sentence), number(VT_I4 | VT_BYREF, 2048),
                 room(4096), room(kInfoBlockBytes), number(VT_I4, 0)}),
        encoded(TRN_GET_INFO, {number(VT_I4, 1), number(VT_I4 | VT_BYREF, kTrnStateRoom),
                               room(2 * size_t(kTrnStateRoom)), room(kInfoBlockBytes)}),
        encoded(TRN_GET_WORD, {number(VT_I4, 1), number(VT_I4, 0), number(VT_I4 | VT_BYREF, 0),
                               number(VT_I4 | VT_BYREF, 1024), room(2048)}),
        encoded(TRN_END, {number(VT_I4, 1)}),
    };
    calls.resize(kCalls);  // the input holds kCalls parts
    return {{"session", fuzz_join(calls)}};
}

// Calls into morvsrv's automation object as a client's frames bring them:
// each part of the input a call's body, decoded and run on the object of
// this process, over the engine started once from the staged program
// folder. A client of its own holds the engine between inputs, so each
// input's client starts as a later client does. Calls that name files to
// open or write (the dictionary list, the system dictionary, the converter)
// or a window to post to are left out: their own tests check them, and a
// fuzzer must not write or post where it likes.
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/fs/path.h"
#include "platform/ole/wire.h"
#include "server/automation/morvsrv_doc.h"
#include "server/trnproto/trnproto.h"

namespace {

constexpr size_t kCalls = 8;
constexpr ConnId kConn = 1;
constexpr ConnId kHolder = 2;

WireArg number(VARTYPE vt, int32_t n) {
    return WireArg{vt, n, {}, false};
}

WireArg text(const std::string& s) {
    return WireArg{VT_BSTR, 0, s, false};
}

WireArg room(size_t bytes) {
    return WireArg{VT_BSTR | VT_BYREF, 0, std::string(bytes, '\0'), false};
}

WireReply invoke(CMorvsrvDoc& doc, ConnId conn, DISPID dispid, std::vector<WireArg> args) {
    WireCall call;
    call.dispid = dispid;
    call.vtRet = VT_I4;
    call.args = std::move(args);
    WireReply reply;
    doc.Invoke(conn, call, &reply);
    return reply;
}

CMorvsrvDoc& server() {
    static CMorvsrvDoc* doc = [] {
        auto* d = new CMorvsrvDoc;
        std::string root;
        if (path_from_native(SUITE_STAGE_DIR, root) != 0 ||
            invoke(*d, kHolder, TRN_INIT,
                   {text(root), number(VT_I4, 30000), number(VT_I4 | VT_BYREF, 0)})
                    .result.number != 0)
            __builtin_trap();
        return d;
    }();
    return *doc;
}

bool left_out(DISPID dispid) {
    return dispid == TRN_SET_DICT_NAME || dispid == TRN_EDT_TO_TEXT || dispid == TRN_CHG_SYS_FT ||
           dispid == TRN_SET_CLIENT_WND;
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
    CMorvsrvDoc& doc = server();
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
        // Init names the client's window: none, so nothing is posted.
        if (call.dispid == TRN_INIT && call.args.size() == 3)
            call.args[2].number = 0;
        WireReply reply;
        doc.Invoke(kConn, call, &reply);
        ok = ok && reply.hr == S_OK;
    }
    doc.OnClientClosed(kConn);
    return ok;
}

// A client's calls: Init, its mode, a translation, its state, a word's
// candidates and equivalents, the version, End. The holder has handle 1, so
// the client's is 2.
std::vector<FuzzSeed> fuzz_seeds() {
    constexpr int32_t kClient = 2;
    const std::string sentence = "I read the book that she gave me yesterday.";
    std::vector<std::vector<uint8_t>> calls = {
        encoded(TRN_INIT, {text("ignored"), number(VT_I4, 30000), number(VT_I4 | VT_BYREF, 0)}),
        encoded(TRN_SET_MODE, {number(VT_I4, kClient), text("WPIK/0000000000000000000000060")}),
        encoded(TRN_TRANSLATE_SIMPLE, {number(VT_I4, kClient), number(VT_I4, 1), text(sentence),
                                       number(VT_I4 | VT_BYREF, 2048), room(4096),
                                       room(kInfoBlockBytes), number(VT_I4, 0)}),
        encoded(TRN_GET_INFO, {number(VT_I4, kClient), number(VT_I4 | VT_BYREF, kTrnStateRoom),
                               room(2 * size_t(kTrnStateRoom)), room(kInfoBlockBytes)}),
        encoded(TRN_GET_WORD,
                {number(VT_I4, kClient), number(VT_I4, 1), number(VT_I4 | VT_BYREF, 0),
                 number(VT_I4 | VT_BYREF, 1024), room(2048)}),
        encoded(TRN_GET_EQUIV,
                {number(VT_I4, kClient), number(VT_I4, 0), number(VT_I4, 0),
                 number(VT_I4 | VT_BYREF, 0), number(VT_I4 | VT_BYREF, 0), room(2048)}),
        encoded(TRN_VERSION, {number(VT_I4 | VT_BYREF, 0), room(64)}),
        encoded(TRN_END, {number(VT_I4, kClient)}),
    };
    return {{"session", fuzz_join(calls)}};
}

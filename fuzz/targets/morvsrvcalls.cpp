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

#include "fuzz/calls.h"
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
                   {call_text(root), call_number(VT_I4, 30000), call_number(VT_I4 | VT_BYREF, 0)})
                    .result.number != 0)
            __builtin_trap();
        return d;
    }();
    return *doc;
}

std::vector<uint8_t> encoded(DISPID dispid, std::vector<WireArg> args) {
    return call_body(dispid, VT_I4, std::move(args));
}

}  // namespace

bool fuzz_read(const uint8_t* data, size_t size) {
    CMorvsrvDoc& doc = server();
    const bool ok = run_calls(
        data, size, kCalls, admit_server_call,
        [&](WireCall& call, WireReply* reply) { doc.Invoke(kConn, call, reply); }, [] {});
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
        encoded(TRN_INIT, {call_text("ignored"), call_number(VT_I4, 30000),
                           call_number(VT_I4 | VT_BYREF, 0)}),
        encoded(TRN_SET_MODE,
                {call_number(VT_I4, kClient), call_text("WPIK/0000000000000000000000060")}),
        encoded(TRN_TRANSLATE_SIMPLE,
                {call_number(VT_I4, kClient), call_number(VT_I4, 1), call_text(sentence),
                 call_number(VT_I4 | VT_BYREF, 2048), call_room(4096), call_room(kInfoBlockBytes),
                 call_number(VT_I4, 0)}),
        encoded(TRN_GET_INFO,
                {call_number(VT_I4, kClient), call_number(VT_I4 | VT_BYREF, kTrnStateRoom),
                 call_room(2 * size_t(kTrnStateRoom)), call_room(kInfoBlockBytes)}),
        encoded(TRN_GET_WORD, {call_number(VT_I4, kClient), call_number(VT_I4, 1),
                               call_number(VT_I4 | VT_BYREF, 0),
                               call_number(VT_I4 | VT_BYREF, 1024), call_room(2048)}),
        encoded(TRN_GET_EQUIV, {call_number(VT_I4, kClient), call_number(VT_I4, 0),
                                call_number(VT_I4, 0), call_number(VT_I4 | VT_BYREF, 0),
                                call_number(VT_I4 | VT_BYREF, 0), call_room(2048)}),
        encoded(TRN_VERSION, {call_number(VT_I4 | VT_BYREF, 0), call_room(64)}),
        encoded(TRN_END, {call_number(VT_I4, kClient)}),
    };
    return {{"session", fuzz_join(calls)}};
}

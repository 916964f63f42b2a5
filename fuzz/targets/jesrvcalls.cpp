// Calls into jedesk.srv's automation object as a client's frames bring
// them: each part of the input a call's body, decoded and run on the
// object of this process. Calls that name files to open or write (the
// dictionary list, the dictionary converter) or a window to post to are left
// out: their own tests check them, and a fuzzer must not write or post
// where it likes.
#include <string>
#include <vector>

#include "fuzz/calls.h"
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

std::vector<uint8_t> encoded(DISPID dispid, std::vector<WireArg> args) {
    return call_body(dispid, VT_I4, std::move(args));
}

}  // namespace

bool fuzz_read(const uint8_t* data, size_t size) {
    CJeSrvDoc doc(translator(), SUITE_STAGE_DIR);
    const bool ok = run_calls(
        data, size, kCalls, admit_server_call,
        [&](WireCall& call, WireReply* reply) { doc.Invoke(kConn, call, reply); }, [] {});
    doc.OnClientClosed(kConn);
    return ok;
}

// A client's first calls: Init, a translation, its state and a word's
// equivalents. The first client's handle is 1.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::string sentence = "私は本を読みます。";
    std::vector<std::vector<uint8_t>> calls = {
        encoded(TRN_INIT, {call_text("/stage/"), call_number(VT_I4, 30000),
                           call_number(VT_I4 | VT_BYREF, 0)}),
        encoded(TRN_TRANSLATE_SIMPLE,
                {call_number(VT_I4, 1), call_number(VT_I4, 0), call_text(sentence),
                 call_number(VT_I4 | VT_BYREF, 2048), call_room(4096), call_room(kInfoBlockBytes),
                 call_number(VT_I4, 0)}),
        encoded(TRN_GET_INFO, {call_number(VT_I4, 1), call_number(VT_I4 | VT_BYREF, kTrnStateRoom),
                               call_room(2 * size_t(kTrnStateRoom)), call_room(kInfoBlockBytes)}),
        encoded(TRN_GET_WORD,
                {call_number(VT_I4, 1), call_number(VT_I4, 0), call_number(VT_I4 | VT_BYREF, 0),
                 call_number(VT_I4 | VT_BYREF, 1024), call_room(2048)}),
        encoded(TRN_END, {call_number(VT_I4, 1)}),
    };
    calls.resize(kCalls);  // the input holds kCalls parts
    return {{"session", fuzz_join(calls)}};
}

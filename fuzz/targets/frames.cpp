// The frames of the desktop's sockets and the automation calls and answers
// inside them.
#include <string>
#include <vector>

#include "fuzz/target.h"
#include "platform/ipc/frame.h"
#include "platform/ole/wire.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    FrameDecoder decoder;
    decoder.Feed(data, size);
    Frame f;
    int got;
    bool ok = true;
    while ((got = decoder.Next(&f)) == 1) {
        WireCall call;
        WireReply reply;
        ok = ok && (f.kind == FRAME_CALL ? wire_decode_call(f.body, &call)
                                         : wire_decode_reply(f.body, &reply));
    }
    return ok && got == 0 && decoder.Pending() == 0;
}

// A call with every kind of argument and its answer, as the driver and the
// server write them, one after the other in one stream.
std::vector<FuzzSeed> fuzz_seeds() {
    WireCall call;
    call.dispid = 6;
    call.vtRet = VT_I4;
    call.args = {{VT_I4, 1, "", false},
                 {VT_BSTR, 0, "This is a pen.", false},
                 {VT_I4 | VT_BYREF, 65536, "", false},
                 {VT_BSTR | VT_BYREF, 0, std::string(16, '\0'), false},
                 {VT_I2 | VT_BYREF, 3, "", false},
                 {VT_BSTR | VT_BYREF, 0, "", true}};
    WireReply reply;
    reply.result = {VT_I4, 0, "", false};
    reply.outs = {call.args[2], call.args[3], call.args[4], call.args[5]};
    const std::string stream = frame_encode(Frame{FRAME_CALL, 1, wire_encode_call(call)}) +
                               frame_encode(Frame{FRAME_REPLY, 1, wire_encode_reply(reply)});
    return {{"call-and-reply", {stream.begin(), stream.end()}}};
}

// The frames of DDE conversations: connects and transactions as a server
// reads them, answers as a client reads them.
#include <string>
#include <vector>

#include "fuzz/target.h"
#include "platform/ipc/frame.h"
#include "platform/net/dde_wire.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    FrameDecoder decoder;
    decoder.Feed(data, size);
    Frame f;
    int got;
    bool ok = true;
    while ((got = decoder.Next(&f)) == 1) {
        DdeCall call;
        DdeAnswer answer;
        ok = ok && (f.kind == FRAME_DDE
                        ? dde_decode_call(f.body, &call)
                        : f.kind == FRAME_DDE_REPLY && dde_decode_answer(f.body, &answer));
        // What decodes must encode to the same body.
        if (f.kind == FRAME_DDE && ok && dde_encode_call(call) != f.body)
            __builtin_trap();
    }
    return ok && got == 0 && decoder.Pending() == 0;
}

// A conversation as the client and the server write it.
std::vector<FuzzSeed> fuzz_seeds() {
    const DdeCall calls[] = {
        {DDE_OP_CONNECT, "Netscape", "WWW_OpenURL", 0, ""},
        {DDE_OP_REQUEST, "", "\"http://127.0.0.1/\",\"C:\\a.htm\",4294967295,0,,,tarnu", 1, ""},
        {DDE_OP_POKE, "", "WWW_Exit", 1, std::string(1, '\0')},
        {DDE_OP_EXECUTE, "", "", 0, "[open]"},
    };
    std::string stream;
    uint32_t id = 1;
    for (const DdeCall& c : calls) {
        stream += frame_encode(Frame{FRAME_DDE, id, dde_encode_call(c)});
        stream += frame_encode(
            Frame{FRAME_DDE_REPLY, id++, dde_encode_answer(DdeAnswer{true, 1, "0x1\0"})});
    }
    return {{"conversation", {stream.begin(), stream.end()}}};
}

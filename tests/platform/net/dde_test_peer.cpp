// A DDE server in a process of its own for the DDE tests: serves the
// service named by its argument and says "ready" on its output when it does.
//
// Topics: any topic is accepted but "refused". A request answers
// "<topic>|<item>", or what was last poked when the item is "last", or
// nothing when the item is "none"; on topic "slow" the answer comes after
// 1.5 s; on topic "die" the process ends at once. A poke is acknowledged
// when its item is "ok".
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/net/ddeml.h"
#include "platform/win/queue.h"

namespace {

DWORD g_inst = 0;
std::string g_lastPoke;

std::string text(HSZ hsz) {
    char buffer[256];
    DdeQueryString(g_inst, hsz, buffer, sizeof buffer, CP_WINANSI);
    return buffer;
}

HDDEDATA answer_text(const std::string& s) {
    return DdeCreateDataHandle(g_inst, reinterpret_cast<const BYTE*>(s.c_str()),
                               static_cast<DWORD>(s.size() + 1), 0, nullptr, CF_TEXT, 0);
}

HDDEDATA callback(UINT type, UINT, HCONV, HSZ topic, HSZ item, HDDEDATA data, ULONG_PTR,
                  ULONG_PTR) {
    switch (type) {
        case XTYP_CONNECT:
            return reinterpret_cast<HDDEDATA>(text(topic) != "refused");
        case XTYP_REQUEST:
            if (text(topic) == "die")
                _exit(0);
            if (text(topic) == "slow")
                usleep(1500 * 1000);
            if (text(item) == "none")
                return nullptr;
            return answer_text(text(item) == "last" ? g_lastPoke : text(topic) + "|" + text(item));
        case XTYP_POKE: {
            DWORD size = 0;
            const BYTE* bytes = DdeAccessData(data, &size);
            g_lastPoke.assign(reinterpret_cast<const char*>(bytes), size);
            DdeUnaccessData(data);
            return reinterpret_cast<HDDEDATA>(text(item) == "ok" ? DDE_FACK : 0);
        }
        default:
            return nullptr;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || DdeInitialize(&g_inst, callback, APPCMD_FILTERINITS, 0) != DMLERR_NO_ERROR)
        return 2;
    const HSZ service = DdeCreateStringHandle(g_inst, argv[1], CP_WINANSI);
    if (DdeNameService(g_inst, service, nullptr, DNS_REGISTER) == nullptr) {
        std::printf("taken\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    return 0;
}

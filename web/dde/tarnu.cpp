// The server side: ejdesk's service TARNU, on which the browser reports the
// progress of a page load, and the bounded copy into the transfer buffer.
#include <cstdio>
#include <cstring>

#include "web/dde/zdde_state.h"

namespace {

// Runs the DDE service to which the browser reports a page load. tarnu_start registers it and
// makes a string handle for each topic; CALLBACK_tarnu then turns each topic handle into an index
// and passes requests and pokes on to the functions that advance s.progress; tarnu_stop takes it
// all down. The state and the transfer buffer are shared with the client side through zdde_state.
constexpr const char* kTarnu = "TARNU";
// The values index both kTopicNames and s.topics, so all three must keep the same order.
enum TarnuTopic { TT_ALERT, TT_BEGIN, TT_RANGE, TT_MAKING, TT_END };
constexpr const char* kTopicNames[kTarnuTopics] = {"WWW_Alert", "WWW_BeginProgress",
                                                   "WWW_SetProgressRange", "WWW_MakingProgress",
                                                   "WWW_EndProgress"};
// The widths in the "%256s" format of begin_item_valid repeat this number and must change with it.
constexpr size_t kMaxItem = 256;

int topic_of(const ZddeState& s, HSZ topic) {
    // A null topic gives -1 and is never compared with an entry whose own handle may be null.
    for (int t = 0; t < kTarnuTopics; ++t)
        if (topic != nullptr && DdeCmpStringHandles(topic, s.topics[t].hsz) == 0)
            return t;
    return -1;
}

std::string item_text(const ZddeState& s, HSZ item) {
    // Zero-filled, so an item that cannot be read comes out as an empty string; a longer one is
    // cut to 256 bytes.
    char text[kMaxItem + 1] = {};
    DdeQueryString(s.serverInst, item, text, sizeof text, CP_WINANSI);
    return text;
}

HDDEDATA answer(const ZddeState& s, HSZ item, const void* bytes, DWORD size) {
    return DdeCreateDataHandle(s.serverInst, static_cast<const BYTE*>(bytes), size, 0, item,
                               CF_TEXT, 0);
}

// "window id,text": the first comma becomes a blank and two words must
// follow.
bool begin_item_valid(std::string item) {
    // "12,Loading page" is read as "12" and "Loading" and passes; "12," leaves one word and is
    // refused.
    const size_t comma = item.find(',');
    if (comma != std::string::npos)
        item[comma] = ' ';
    char first[kMaxItem + 1], second[kMaxItem + 1];
    return std::sscanf(item.c_str(), "%256s %256s", first, second) == 2;
}

HDDEDATA request(ZddeState& s, int topic, HSZ item) {
    static const BYTE kZero[1] = {0};
    const std::string text = item_text(s, item);
    switch (topic) {
        case TT_ALERT:
            s.progress = ZP_ALERT;
            return answer(s, item, kZero, 1);
        case TT_BEGIN: {
            // Refused before s.progress is touched, so a malformed item does not count as a
            // started load.
            if (!begin_item_valid(text))
                return nullptr;
            s.progress = ZP_BEGUN;
            static const BYTE kTransactionOne[4] = {1, 0, 0, 0};
            return answer(s, item, kTransactionOne, 4);
        }
        case TT_MAKING:
            s.progress = ZP_PROGRESSING;
            return answer(s, item, kZero, 1);  // the load is not to be cancelled
        default:
            return nullptr;
    }
}

// A range poke stores its data but leaves the progress state as it is; other topics are refused
// with the buffer untouched.
HDDEDATA poke(ZddeState& s, int topic, HDDEDATA data) {
    if (topic == TT_END)
        s.progress = ZP_ENDED;
    else if (topic != TT_RANGE)
        return nullptr;
    zdde_copy_data(data);
    // The callback can return only a handle type, so the acknowledgement flag travels as its
    // value.
    return reinterpret_cast<HDDEDATA>(static_cast<uintptr_t>(DDE_FACK));
}

HDDEDATA CALLBACK_tarnu(UINT type, UINT, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data, ULONG_PTR,
                        ULONG_PTR) {
    ZddeState& s = zdde_state();
    const int topic = topic_of(s, hsz1);
    switch (type) {
        case XTYP_CONNECT:  // hsz1 the topic, hsz2 the service
            return reinterpret_cast<HDDEDATA>(
                topic >= 0 && DdeCmpStringHandles(hsz2, s.tarnuService) == 0 ? TRUE : FALSE);
        case XTYP_CONNECT_CONFIRM:
            // One conversation is remembered per topic; a later one on the same topic replaces it.
            if (topic >= 0)
                s.topics[topic].conv = conv;
            return nullptr;
        case XTYP_REQUEST:
            return topic >= 0 ? request(s, topic, hsz2) : nullptr;
        case XTYP_POKE:
            return topic >= 0 ? poke(s, topic, data) : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

size_t zdde_copy_data(HDDEDATA data) {
    ZddeState& s = zdde_state();
    // Cleared whole, so nothing of an earlier, longer answer remains behind a short one.
    std::memset(s.buffer, 0, sizeof s.buffer);
    // One byte stays for the terminator, whatever the peer sent.
    const DWORD n = DdeGetData(data, reinterpret_cast<BYTE*>(s.buffer), kZddeBufferSize - 1, 0);
    s.answerLength = n < kZddeBufferSize ? n : kZddeBufferSize - 1;
    s.buffer[s.answerLength] = '\0';
    return s.answerLength;
}

int tarnu_start(ZddeState& s) {
    if (DdeInitialize(&s.serverInst, CALLBACK_tarnu, APPCMD_FILTERINITS, 0) != DMLERR_NO_ERROR) {
        // Zero is what tarnu_stop and ZDDE_init take as "no server instance".
        s.serverInst = 0;
        return 0;
    }
    s.tarnuService = DdeCreateStringHandle(s.serverInst, kTarnu, CP_WINANSI);
    bool ok = s.tarnuService != nullptr;
    // Stops at the first handle that fails. Those already made stay in `s` for tarnu_stop, which
    // ZDDE_init reaches through ZDDE_uninit.
    for (int t = 0; ok && t < kTarnuTopics; ++t) {
        s.topics[t] = {kTopicNames[t],
                       DdeCreateStringHandle(s.serverInst, kTopicNames[t], CP_WINANSI), nullptr};
        ok = s.topics[t].hsz != nullptr;
    }
    s.tarnuRegistered =
        ok && DdeNameService(s.serverInst, s.tarnuService, nullptr, DNS_REGISTER) != nullptr;
    return s.tarnuRegistered ? 1 : 0;
}

void tarnu_stop(ZddeState& s) {
    if (s.serverInst == 0)
        return;
    // The service name and the string handles belong to the instance, so they go before
    // DdeUninitialize. Zeroing serverInst at the end makes a second call return at once.
    if (s.tarnuRegistered)
        DdeNameService(s.serverInst, s.tarnuService, nullptr, DNS_UNREGISTER);
    s.tarnuRegistered = false;
    for (ZddeTopic& t : s.topics) {
        DdeFreeStringHandle(s.serverInst, t.hsz);
        t = {};
    }
    DdeFreeStringHandle(s.serverInst, s.tarnuService);
    s.tarnuService = nullptr;
    DdeUninitialize(s.serverInst);
    s.serverInst = 0;
}

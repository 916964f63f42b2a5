// The client side: starting and ending the layer, transactions and the wait.
#include "web/dde/zdde.h"

#include <cstring>

#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "web/dde/zdde_state.h"

namespace {

// Sends requests and pokes to a browser over DDE and makes each asynchronous transaction look like
// a blocking call. ZDDE_init has to succeed first; it starts the TARNU server, the client instance
// and the verb handles. transact then connects, starts the transaction and has zdde_wait run the
// thread's messages until CALLBACK_client records a result or the peer's leaving. Those messages
// can run other parts of the program, so s.idle turns away a nested transaction. A separate
// conversation, held by ZDDE_WatchExit, notices when the browser goes.
constexpr const char* kVerbNames[ZV_COUNT] = {
    "WWW_Activate", "WWW_GetWindowInfo",    "WWW_ListWindows", "WWW_OpenURL",
    "WWW_ShowFile", "WWW_RegisterProtocol", "WWW_Exit",        "WWW_Version"};
constexpr int kConnectTries = 3;

// Where the program's exit command goes: the main window, or the thread's
// queue while there is none.
void post_exit() {
    CWinApp* app = AfxGetApp();
    const HWND main =
        app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
    PostMessage(main, WM_COMMAND, ID_APP_EXIT, 0);
}

bool is_close(const MSG& msg) {
    // The low four bits of a WM_SYSCOMMAND wParam are used by the system, so they are masked off:
    // 0xF062 still counts as SC_CLOSE, 0xF060.
    return (msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_APP_EXIT) ||
           msg.message == WM_CLOSE ||
           (msg.message == WM_SYSCOMMAND && (msg.wParam & 0xFFF0) == SC_CLOSE);
}

HCONV connect_topic(ZddeState& s, HSZ topic) {
    for (int i = 0; i < kConnectTries; ++i)
        if (HCONV conv = DdeConnect(s.clientInst, s.browserService, topic, nullptr))
            return conv;
    return nullptr;
}

// Runs the thread's messages until the transaction completes, the peer
// goes, the user closes the program or the time-out passes; true when it
// ended in time. A close command is not run: it is posted again after.
bool zdde_wait(ZddeState& s) {
    const DWORD t0 = GetTickCount();
    const DWORD limit = static_cast<DWORD>(s.timeOut) * 1000;
    s.result = 0;
    // The timer wakes the wait when nothing else comes.
    const UINT_PTR timer = SetTimer(nullptr, 0, limit, nullptr);
    bool closed = false, quit = false;
    int quitCode = 0;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
    // it gives 512 ms.
    while (s.result == 0 && !s.peerGone && GetTickCount() - t0 < limit) {
        MSG msg;
        // GetMessage returns 0 for WM_QUIT and has then taken it off the queue. The code is kept
        // so that it can be posted again for the program's main loop.
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            quit = true;
            quitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (is_close(msg)) {
            closed = true;
            break;
        }
        // The timer's only work is to make GetMessage return; the loop condition then tests the
        // time.
        if (msg.message == WM_TIMER && msg.hwnd == nullptr && msg.wParam == timer)
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    const bool inTime = GetTickCount() - t0 < limit;
    KillTimer(nullptr, timer);
    // Posted only after the loop, or the wait would fetch its own message again. The -1 lets
    // transact tell a closing program from a time-out, which leaves 0.
    if (closed || quit) {
        if (quit)
            PostQuitMessage(quitCode);
        else
            post_exit();
        s.result = -1;
    }
    return inTime;
}

// An item the browser may be sent: at most kZddeMaxItem bytes and no
// control character (which would end or split the browser's item fields).
bool item_allowed(const char* item) {
    if (item == nullptr || std::strlen(item) > kZddeMaxItem)
        return false;
    // The cast matters: as signed chars, bytes from 0x80 up, such as those of Shift-JIS text,
    // would be negative and count as control characters.
    for (const char* p = item; *p != '\0'; ++p)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F)
            return false;
    return true;
}

// One request or poke; true on success (the answer in the buffer).
bool transact(int verb, const char* item, bool poke) {
    ZddeState& s = zdde_state();
    if (!s.started || !s.idle || verb < 0 || verb >= ZV_COUNT || !item_allowed(item))
        return false;
    // Set before anything that may run messages; each way out below must set it back, or no later
    // transaction would start.
    s.idle = false;
    HCONV conv = connect_topic(s, s.verbs[verb].hsz);
    if (conv == nullptr) {
        DdeGetLastError(s.clientInst);
        s.idle = true;
        return false;
    }
    const HSZ hItem = DdeCreateStringHandle(s.clientInst, item, CP_WINANSI);
    static const BYTE kEmpty[1] = {0};
    DWORD id = 0;
    // CALLBACK_client reads these fields, so they are set before the transaction starts and leave
    // no trace of the previous one.
    s.requesting = !poke;
    s.gotData = false;
    s.peerGone = false;
    s.watchGone = false;
    s.transConv = conv;
    // A poke carries a single zero byte, its meaning being all in the item. TIMEOUT_ASYNC returns
    // at once with the id that the completion will quote.
    const HDDEDATA started =
        DdeClientTransaction(poke ? kEmpty : nullptr, poke ? 1 : 0, conv, hItem, CF_TEXT,
                             poke ? XTYP_POKE : XTYP_REQUEST, TIMEOUT_ASYNC, &id);
    DdeFreeStringHandle(s.clientInst, hItem);
    s.transaction = id;
    bool inTime = false;
    // Needed when the transaction did not start: zdde_wait is then skipped, and a 1 left from the
    // last transaction would pass for success.
    s.result = 0;
    if (started != nullptr)
        inTime = zdde_wait(s);
    else
        DdeGetLastError(s.clientInst);
    // Given up after a time-out, a lost peer or a close, so that no completion is still due on the
    // conversation.
    if (s.result != 1)
        DdeAbandonTransaction(s.clientInst, conv, id);
    DdeDisconnect(conv);
    s.transConv = nullptr;
    s.idle = true;
    if (s.result == 1 && inTime && s.gotData)
        return true;
    // A browser asked to exit may end before its acknowledgement arrives
    // (the exit watch may even have posted the exit meanwhile): its leaving
    // is the answer.
    if (poke && verb == ZV_EXIT && s.result != 1 && (s.peerGone || s.watchGone))
        return true;
    if (s.result != -1)
        DdeGetLastError(s.clientInst);
    return false;
}

HDDEDATA CALLBACK_client(UINT type, UINT, HCONV conv, HSZ, HSZ, HDDEDATA data, ULONG_PTR data1,
                         ULONG_PTR) {
    ZddeState& s = zdde_state();
    // Conversation and id must both match and no result may be set yet, so a completion of an
    // earlier transaction is ignored.
    if (type == XTYP_XACT_COMPLETE && conv == s.transConv && data1 == s.transaction &&
        s.result == 0) {
        s.result = 1;
        // A refused request or an unacknowledged poke completes without data.
        s.gotData = data != nullptr;
        // For a poke `data` is only a success flag, not a data handle, and must not be copied.
        if (data != nullptr && s.requesting)
            zdde_copy_data(data);
        return nullptr;
    }
    if (type == XTYP_DISCONNECT) {
        if (conv == s.transConv)
            s.peerGone = true;
        // The field is cleared because the conversation is already over and must not be
        // disconnected again by ZDDE_uninit or ZDDE_WatchExit.
        if (conv == s.watchConv && conv != nullptr) {
            s.watchConv = nullptr;
            s.watchGone = true;
            if (s.exitWatch)
                post_exit();
        }
    }
    return nullptr;
}

}  // namespace

ZddeState& zdde_state() {
    static ZddeState s;
    return s;
}

const char* ZDDE_service_name(int browserKind) {
    switch (browserKind) {
        case 0:
            return "Netscape";
        case 1:
        case 2:
            return "IEXPLORE";
        default:
            return nullptr;
    }
}

const char* ZDDE_verb_name(int verb) {
    return verb >= 0 && verb < ZV_COUNT ? kVerbNames[verb] : nullptr;
}

int ZDDE_init(int browserKind, int timeOutSeconds) {
    ZddeState& s = zdde_state();
    // Starting again first tears down the former state, even one left half built.
    if (s.serverInst != 0 || s.clientInst != 0)
        ZDDE_uninit();
    s.exitWatch = false;
    s.progress = ZP_NONE;
    std::memset(s.buffer, 0, sizeof s.buffer);
    s.answerLength = 0;
    const char* service = ZDDE_service_name(browserKind);
    // The order counts: an unknown browser kind gives no service name, and then neither instance
    // is started.
    bool ok =
        service != nullptr && tarnu_start(s) &&
        DdeInitialize(&s.clientInst, CALLBACK_client, APPCMD_CLIENTONLY, 0) == DMLERR_NO_ERROR;
    if (ok) {
        s.browserService = DdeCreateStringHandle(s.clientInst, service, CP_WINANSI);
        ok = s.browserService != nullptr;
        for (int v = 0; ok && v < ZV_COUNT; ++v) {
            // The verb values index both kVerbNames and s.verbs, so their order must agree.
            s.verbs[v] = {kVerbNames[v],
                          DdeCreateStringHandle(s.clientInst, kVerbNames[v], CP_WINANSI), nullptr};
            ok = s.verbs[v].hsz != nullptr;
        }
    }
    // ZDDE_uninit copes with a partial start, as it skips an instance that is still 0.
    if (!ok) {
        ZDDE_uninit();
        return 0;
    }
    s.timeOut = timeOutSeconds > 0 ? timeOutSeconds : kZddeDefaultTimeOut;
    s.idle = true;
    // Set last, because transact, ZDDE_IsRunning and ZDDE_WatchExit take it to mean that all
    // handles exist.
    s.started = true;
    return 1;
}

void ZDDE_uninit() {
    ZddeState& s = zdde_state();
    s.started = false;
    if (s.watchConv != nullptr)
        DdeDisconnect(s.watchConv);
    s.watchConv = nullptr;
    s.exitWatch = false;
    if (s.clientInst != 0) {
        // The handles go while the client instance still exists, and each entry is reset so that
        // no stale handle is left.
        for (ZddeTopic& t : s.verbs) {
            if (t.conv != nullptr)
                DdeDisconnect(t.conv);
            DdeFreeStringHandle(s.clientInst, t.hsz);
            t = {};
        }
        DdeFreeStringHandle(s.clientInst, s.browserService);
        DdeUninitialize(s.clientInst);
    }
    s.browserService = nullptr;
    s.clientInst = 0;
    tarnu_stop(s);
}

int ZDDE_IsRunning() {
    ZddeState& s = zdde_state();
    if (!s.started)
        return 0;
    // Being able to connect is the whole test; no transaction is sent.
    HCONV conv = DdeConnect(s.clientInst, s.browserService, s.verbs[ZV_ACTIVATE].hsz, nullptr);
    if (conv == nullptr) {
        DdeGetLastError(s.clientInst);
        return 0;
    }
    DdeDisconnect(conv);
    return 1;
}

void ZDDE_WatchExit(int on) {
    ZddeState& s = zdde_state();
    if (s.watchConv != nullptr) {
        // Cleared before the disconnect, so that a disconnect callback for it no longer matches
        // the watch and cannot post the program's exit.
        HCONV conv = s.watchConv;
        s.watchConv = nullptr;
        DdeDisconnect(conv);
    }
    s.exitWatch = false;
    if (on && s.started) {
        s.watchConv = connect_topic(s, s.verbs[ZV_VERSION].hsz);
        // The watch counts as on only if the browser answered; otherwise nothing would ever report
        // its end.
        s.exitWatch = s.watchConv != nullptr;
    }
}

int ZDDE_poke(int verb, const char* item) {
    return transact(verb, item, true) ? 1 : 0;
}

// The result points to the one shared buffer, so it holds only until the next answer or an
// incoming poke overwrites it. Callers should copy what they keep.
const char* ZDDE_req(int verb, const char* item) {
    return transact(verb, item, false) ? zdde_state().buffer : nullptr;
}

size_t ZDDE_answer_length() {
    return zdde_state().answerLength;
}

int ZDDE_progress() {
    return zdde_state().progress;
}

void ZDDE_set_progress(int state) {
    zdde_state().progress = state;
}

const char* ZDDE_buffer() {
    return zdde_state().buffer;
}

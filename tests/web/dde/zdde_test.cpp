// The DDE layer against a browser of the test's own, served from a thread
// of its own: items and kinds, the bounded answer copy, the time-out on a
// manual clock, close commands during the wait, a nested transaction, a
// peer that goes, the exit watch; and TARNU answering a browser's progress.
#include "web/dde/zdde.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/mfc/afxres.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"
#include "support/pump.h"
#include "support/temp_dir.h"

namespace {

// A desktop of the test's own: its services meet no other test's browser.
const bool kOwnDesktop = [] {
    // Runs while the program's static objects are set up, before any test. The folder is static so
    // that it lasts until the program ends.
    static TempDir desktop;
    return setenv("SUITE_DESKTOP", desktop.path().c_str(), 1) == 0;
}();

// What the browser does inside a transaction, on its own thread, before it
// answers.
using Inside = std::function<void()>;

// A DDE service on a thread of its own, so the tested layer can wait on the test's thread while
// the browser answers, stalls or goes. The test steers it through members guarded by mu_ and
// through atomic flags that the serving thread polls. The callback finds its object through
// current_, so one browser can exist at a time.
class FakeBrowser {
public:
    explicit FakeBrowser(const char* service) : service_(service) {
        thread_ = std::thread([this] { Serve(); });
        std::unique_lock lock(mu_);
        // Waits until the service is registered or has failed. After that state_ does not change,
        // which is why up() reads it without the lock.
        cv_.wait(lock, [this] { return state_ != 0; });
    }
    ~FakeBrowser() {
        // A transaction still held would block the serving thread in its callback, where it never
        // sees stop_, and the join would hang. So held transactions are let go first.
        Release();
        stop_ = true;
        thread_.join();
    }
    bool up() const { return state_ == 1; }

    // The answer to requests; nullopt-like `refuse` answers nothing.
    void Answer(std::string bytes, bool refuse = false) {
        std::lock_guard lock(mu_);
        answer_ = std::move(bytes);
        refuse_ = refuse;
    }
    // The function runs on the browser's thread. A test that captures its own locals by reference
    // has to call Release before they go out of scope.
    void OnTransaction(Inside inside) {
        std::lock_guard lock(mu_);
        inside_ = std::move(inside);
    }
    // Makes transactions wait until Release.
    void Hold() {
        std::lock_guard lock(mu_);
        held_ = true;
    }
    // Lets held transactions answer, and waits until they did.
    void Release() {
        std::unique_lock lock(mu_);
        held_ = false;
        cv_.notify_all();
        cv_.wait(lock, [this] { return inside_count_ == 0; });
    }
    // Ends the service from inside the next transaction (the browser exits).
    void EndInside() { endInside_ = true; }
    void End() { endNow_ = true; }
    std::vector<std::string> Items() {
        std::lock_guard lock(mu_);
        return items_;
    }
    std::vector<std::string> Topics() {
        std::lock_guard lock(mu_);
        return topics_;
    }

private:
    static std::string text(DWORD inst, HSZ hsz) {
        char buffer[1024] = {};
        DdeQueryString(inst, hsz, buffer, sizeof buffer, CP_WINANSI);
        return buffer;
    }
    static HDDEDATA Callback(UINT type, UINT, HCONV, HSZ topic, HSZ item, HDDEDATA, ULONG_PTR,
                             ULONG_PTR) {
        FakeBrowser& b = *current_;
        // Conversations are accepted for topics that start with WWW_. The result of the
        // comparison, 0 or 1, is itself the answer DDE expects here.
        if (type == XTYP_CONNECT)
            return reinterpret_cast<HDDEDATA>(
                std::strncmp(text(b.inst_, topic).c_str(), "WWW_", 4) == 0);
        if (type != XTYP_REQUEST && type != XTYP_POKE)
            return nullptr;
        // The transaction counts as held from its start, so that a Release
        // that comes while `inside` runs waits for it, and a Hold for the
        // next transaction never catches this one.
        Inside inside;
        {
            // The item is recorded and `inside` copied under the lock, which is then dropped for
            // the call. Otherwise a long-running `inside` would block the test in OnTransaction or
            // Answer, and replacing the function would destroy the one that is running.
            std::lock_guard lock(b.mu_);
            b.items_.push_back(text(b.inst_, item));
            b.topics_.push_back(text(b.inst_, topic));
            inside = b.inside_;
            ++b.inside_count_;
        }
        if (inside)
            inside();
        std::unique_lock lock(b.mu_);
        b.cv_.wait(lock, [&] { return !b.held_; });
        // The count goes down and waiters are woken before the cases below, so Release also
        // returns when the transaction is refused or ends the service.
        --b.inside_count_;
        b.cv_.notify_all();
        if (b.endInside_) {
            b.endInside_ = false;
            DdeUninitialize(b.inst_);
            b.inst_ = 0;
            return nullptr;
        }
        if (b.refuse_)
            return nullptr;
        if (type == XTYP_POKE)
            return reinterpret_cast<HDDEDATA>(static_cast<uintptr_t>(DDE_FACK));
        // Sends exactly the bytes of the answer, with no NUL added, so the terminator that the
        // tests find must come from the tested layer.
        return DdeCreateDataHandle(b.inst_, reinterpret_cast<const BYTE*>(b.answer_.data()),
                                   static_cast<DWORD>(b.answer_.size()), 0, nullptr, CF_TEXT, 0);
    }
    void Serve() {
        // Has to be set before the service is registered, because the callback uses it from the
        // first connection on. The DDE instance belongs to this thread, so it is created, served
        // and ended here.
        current_ = this;
        const bool ok = DdeInitialize(&inst_, Callback, APPCMD_FILTERINITS, 0) == DMLERR_NO_ERROR &&
                        DdeNameService(inst_, DdeCreateStringHandle(inst_, service_, CP_WINANSI),
                                       nullptr, DNS_REGISTER) != nullptr;
        {
            std::lock_guard lock(mu_);
            state_ = ok ? 1 : 2;
            cv_.notify_all();
        }
        // The DDE callbacks run out of DispatchMessage. Polling each millisecond also picks up
        // stop_ and endNow_, which send no message. Setting inst_ to 0 keeps the instance from
        // being ended a second time after the loop.
        while (!stop_) {
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
            if (endNow_ && inst_ != 0) {
                DdeUninitialize(inst_);
                inst_ = 0;
            }
            usleep(1000);
        }
        if (inst_ != 0)
            DdeUninitialize(inst_);
    }

    static inline FakeBrowser* current_ = nullptr;
    const char* service_;
    DWORD inst_ = 0;
    std::thread thread_;
    std::mutex mu_;
    std::condition_variable cv_;
    int state_ = 0;         // 1 serving, 2 failed
    int inside_count_ = 0;  // transactions held
    std::atomic<bool> stop_{false}, endInside_{false}, endNow_{false};
    bool held_ = false, refuse_ = false;
    std::string answer_ = "answer";
    Inside inside_;
    std::vector<std::string> items_, topics_;
};

// Messages the test's window saw dispatched, and what it does on WM_USER.
std::vector<UINT> g_dispatched;
std::function<void()> g_onUser;

// Records the messages whose dispatch the tests check. WM_CLOSE and WM_SYSCOMMAND are swallowed,
// because the default handling could destroy the window in the middle of a test.
LRESULT test_window_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CLOSE || msg == WM_COMMAND || msg == WM_SYSCOMMAND || msg == WM_USER)
        g_dispatched.push_back(msg);
    if (msg == WM_USER && g_onUser)
        g_onUser();
    return msg == WM_CLOSE || msg == WM_SYSCOMMAND ? 0 : DefWindowProc(hwnd, msg, wParam, lParam);
}

class ZddeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_dispatched.clear();
        g_onUser = nullptr;
        WNDCLASS wc{0, test_window_proc, nullptr, "ZddeTestWindow"};
        RegisterClass(&wc);
        window_ =
            CreateWindowEx(0, "ZddeTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
        ASSERT_TRUE(browser_.up());
        ASSERT_EQ(ZDDE_init(1, 5), 1);
    }
    void TearDown() override {
        ZDDE_uninit();
        DestroyWindow(window_);
        // Drops what a test left queued for the thread.
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    // The WM_COMMAND ID_APP_EXIT messages waiting in the thread's queue.
    static int QueuedExits() {
        // Every message taken here is dropped, not dispatched, so it is called when nothing else
        // in the queue matters any more.
        int exits = 0;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_APP_EXIT)
                ++exits;
        return exits;
    }

    // Runs the thread's messages until an exit command comes (counted, not
    // run) or 20 s pass; the number of exit commands.
    static int PumpCountingExits() {
        int exits = 0;
        suite_test::pump_until(
            [&] {
                MSG msg;
                while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    if (msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_APP_EXIT)
                        ++exits;
                    else
                        DispatchMessage(&msg);
                }
                return exits > 0;
            },
            20000);
        // A second exit command may still be queued after the first one is seen. Adding it makes a
        // double exit fail the test.
        return exits + QueuedExits();
    }

    FakeBrowser browser_{"IEXPLORE"};
    HWND window_ = nullptr;
};

TEST_F(ZddeTest, ItemsUpTo254BytesAreSentAndLongerOnesRefused) {
    // The longest item is 254 bytes. A refused item must not reach the browser at all, so the
    // number of recorded items is compared as well as the result.
    struct Case {
        size_t length;
        bool sent;
    } cases[] = {{1, true}, {254, true}, {255, false}, {1000, false}};
    for (bool poke : {false, true}) {
        for (const Case& c : cases) {
            const std::string item(c.length, 'u');
            const size_t before = browser_.Items().size();
            const bool done = poke ? ZDDE_poke(ZV_EXIT, item.c_str()) == 1
                                   : ZDDE_req(ZV_OPENURL, item.c_str()) != nullptr;
            EXPECT_EQ(done, c.sent) << c.length << (poke ? " poke" : " request");
            const std::vector<std::string> items = browser_.Items();
            ASSERT_EQ(items.size(), before + (c.sent ? 1 : 0)) << c.length;
            if (c.sent) {
                EXPECT_EQ(items.back(), item);
            }
        }
    }
    // Control characters would end or split the browser's item fields.
    for (const char* item : {"\"http://h/\"\r\nX", "a\nb", "a\tb", "\x7f", "\x1b[0m"}) {
        EXPECT_EQ(ZDDE_req(ZV_OPENURL, item), nullptr) << item;
        EXPECT_EQ(ZDDE_poke(ZV_EXIT, item), 0) << item;
    }
    // Two accepted lengths, each as a request and as a poke, make 4. The items with control
    // characters added none.
    EXPECT_EQ(browser_.Items().size(), 4u);
    // These text bytes are above 0x7F and would be negative as signed characters, so a plain
    // comparison with the space character would wrongly refuse them.
    EXPECT_NE(ZDDE_req(ZV_OPENURL, "\"http://h/\x93\xfa\x96\x7b\",,1,0,,,"), nullptr)
        << "Shift-JIS text is no control character";
    const std::vector<std::string> topics = browser_.Topics();
    EXPECT_EQ(topics.front(), "WWW_OpenURL");
    EXPECT_EQ(topics.at(3), "WWW_Exit");
}

TEST_F(ZddeTest, AnswersAreCutTo2047BytesAndTerminated) {
    // At most 2047 bytes are kept, which leaves room for a NUL. The 27-byte row follows longer
    // ones to show that the length and the end are set anew. In the last row the length is 3 but
    // strlen sees 1, as the answer has a NUL of its own.
    struct Case {
        std::string answer;
        size_t kept;
    } cases[] = {
        {std::string(5000, 'a'), 2047},
        {std::string(2048, 'b'), 2047},
        {std::string(2047, 'c'), 2047},
        {"\"http://127.0.0.1/\",\"Title\"", 27},  // no tail of the longer answers
        {std::string("a\0b", 3), 3},
    };
    for (const Case& c : cases) {
        browser_.Answer(c.answer);
        const char* got = ZDDE_req(ZV_GETWINDOWINFO, "4294967295");
        ASSERT_NE(got, nullptr) << c.answer.size();
        EXPECT_EQ(ZDDE_answer_length(), c.kept);
        EXPECT_EQ(std::string(got, c.kept), c.answer.substr(0, c.kept));
        EXPECT_EQ(got[c.kept], '\0');
        EXPECT_EQ(std::strlen(got), std::min(c.kept, c.answer.find('\0')));
    }
}

TEST_F(ZddeTest, RefusedAnswersAreFailures) {
    // A first answer is taken so that a refused request that handed out the old buffer would be
    // noticed.
    browser_.Answer("stale");
    ASSERT_NE(ZDDE_req(ZV_ACTIVATE, "1,0"), nullptr);
    browser_.Answer("", true);
    EXPECT_EQ(ZDDE_req(ZV_ACTIVATE, "1,0"), nullptr);
    EXPECT_EQ(ZDDE_poke(ZV_EXIT, "WWW_Exit"), 0);
}

// Kinds 1 and 2 share one service name, and kind 0 finds no service here, so it starts but its
// requests fail. Kind 3 does not start at all, and a request after that fails too.
TEST_F(ZddeTest, BrowserKindsAddressTheirServices) {
    struct Case {
        int kind;
        const char* service;
    } cases[] = {{0, "Netscape"}, {1, "IEXPLORE"}, {2, "IEXPLORE"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(ZDDE_service_name(c.kind), c.service);
        ZDDE_uninit();
        ASSERT_EQ(ZDDE_init(c.kind, 5), 1);
        // Only the IEXPLORE service runs.
        const bool ie = std::strcmp(c.service, "IEXPLORE") == 0;
        EXPECT_EQ(ZDDE_IsRunning(), ie ? 1 : 0) << c.kind;
        EXPECT_EQ(ZDDE_req(ZV_VERSION, "0") != nullptr, ie) << c.kind;
    }
    ZDDE_uninit();
    EXPECT_EQ(ZDDE_init(3, 5), 0);
    EXPECT_EQ(ZDDE_req(ZV_VERSION, "0"), nullptr);
}

TEST_F(ZddeTest, ASilentBrowserTimesOutOnTheMessageClockAndIsAbandoned) {
    ManualClock clock;
    Clock* old = SetClock(&clock);
    browser_.Hold();
    // Time moves on until the request gives up: a single step could come
    // before the wait has read the clock, and a manual clock never moves again.
    std::atomic<bool> abandoned{false};
    // Each step of 5001 ms exceeds the 5 s time-out. The loop ends by itself after 2000 rounds, so
    // a request that never gives up cannot keep this thread for ever.
    browser_.OnTransaction([&] {
        for (int i = 0; i < 2000 && !abandoned; ++i) {
            clock.Advance(5001);
            usleep(5000);
        }
    });
    const uint64_t start = suite_test::real_ms();
    EXPECT_EQ(ZDDE_req(ZV_GETWINDOWINFO, "1"), nullptr);
    abandoned = true;
    // The limit of 4 s of real time is shorter than the 5 s time-out, so staying below it shows
    // that the manual clock ended the wait.
    EXPECT_LT(suite_test::real_ms() - start, 4000u) << "the wait ran on real time";
    browser_.OnTransaction(nullptr);
    // Waits for the abandoned callback to finish, after which it no longer uses the local clock or
    // flag. Its late answer would be the default text, which differs from "second".
    browser_.Release();
    // The late answer is never taken for the next one's.
    browser_.Answer("second");
    const char* got = ZDDE_req(ZV_GETWINDOWINFO, "1");
    // Restored before the assertions, because a failing ASSERT leaves the test and the local clock
    // would be destroyed while still installed.
    SetClock(old);
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got, "second");
}

TEST_F(ZddeTest, CloseCommandsEndTheWaitUnrunAndTheExitIsPostedAgain) {
    struct Case {
        UINT msg;
        WPARAM wParam;
    } cases[] = {{WM_CLOSE, 0}, {WM_COMMAND, ID_APP_EXIT}, {WM_SYSCOMMAND, SC_CLOSE}};
    for (const Case& c : cases) {
        g_dispatched.clear();
        // With the browser held no answer can arrive, so the posted message is what ends the wait.
        // It is posted from inside the transaction, when the request is known to be under way.
        browser_.Hold();
        const HWND target = window_;
        browser_.OnTransaction([&] { PostMessage(target, c.msg, c.wParam, 0); });
        EXPECT_EQ(ZDDE_req(ZV_GETWINDOWINFO, "1"), nullptr) << c.msg;
        browser_.OnTransaction(nullptr);
        browser_.Release();
        EXPECT_TRUE(g_dispatched.empty()) << c.msg;
        // Each of the three close messages leaves exactly one exit command in the queue, so the
        // program can still close once the request has returned.
        EXPECT_EQ(QueuedExits(), 1) << c.msg;
    }
    // Other messages are run and the wait goes on to the answer.
    browser_.Answer("after");
    browser_.OnTransaction([&] { PostMessage(window_, WM_USER, 0, 0); });
    const char* got = ZDDE_req(ZV_GETWINDOWINFO, "1");
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got, "after");
    EXPECT_EQ(g_dispatched, std::vector<UINT>{WM_USER});
}

TEST_F(ZddeTest, ATransactionStartedFromTheWaitIsRefused) {
    // Starts as a non-null text, so that nullptr afterwards proves the nested request was tried
    // and refused. The single recorded item shows that it never reached the browser.
    const char* nested = "not tried";
    g_onUser = [&] { nested = ZDDE_req(ZV_VERSION, "0"); };
    browser_.Answer("outer");
    browser_.OnTransaction([&] { PostMessage(window_, WM_USER, 0, 0); });
    const char* got = ZDDE_req(ZV_GETWINDOWINFO, "1");
    EXPECT_EQ(nested, nullptr);
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got, "outer");
    EXPECT_EQ(browser_.Items().size(), 1u);
}

TEST_F(ZddeTest, ABrowserThatGoesDuringTheWaitEndsItAtOnce) {
    ZDDE_uninit();
    // The time-out is raised to 60 s so that a result within 30 s can come only from noticing the
    // browser's end.
    ASSERT_EQ(ZDDE_init(1, 60), 1);
    browser_.EndInside();
    const uint64_t start = suite_test::real_ms();
    EXPECT_EQ(ZDDE_req(ZV_GETWINDOWINFO, "1"), nullptr);
    EXPECT_LT(suite_test::real_ms() - start, 30000u) << "waited for the time-out";
    EXPECT_EQ(ZDDE_IsRunning(), 0);
}

TEST_F(ZddeTest, TheExitWatchExitsWhenTheBrowserEnds) {
    ZDDE_WatchExit(1);
    ZDDE_WatchExit(0);  // off and on again keeps one watching conversation
    ZDDE_WatchExit(1);
    browser_.End();
    EXPECT_EQ(PumpCountingExits(), 1);
    EXPECT_EQ(ZDDE_IsRunning(), 0);
}

// TARNU as the browser sees it: synchronous calls of a client of its own.
class TarnuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TARNU and the client live on the same thread. That works because a synchronous DDE
        // transaction runs the thread's messages while it waits, which lets the service's callback
        // answer.
        ASSERT_EQ(ZDDE_init(0, 5), 1);
        ASSERT_EQ(DdeInitialize(&client_, Callback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
    }
    void TearDown() override {
        DdeUninitialize(client_);
        ZDDE_uninit();
    }
    static HDDEDATA Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
        return nullptr;
    }
    HCONV Connect(const char* topic, const char* service = "TARNU") {
        return DdeConnect(client_, DdeCreateStringHandle(client_, service, CP_WINANSI),
                          DdeCreateStringHandle(client_, topic, CP_WINANSI), nullptr);
    }
    // The answer's bytes, "<none>" without one, "<ack>" for a taken poke.
    std::string Call(const char* topic, bool poke, const std::string& item,
                     const std::string& data = std::string()) {
        HCONV conv = Connect(topic);
        if (conv == nullptr)
            return "<no conversation>";
        HDDEDATA got =
            DdeClientTransaction(poke ? reinterpret_cast<const BYTE*>(data.c_str()) : nullptr,
                                 poke ? static_cast<DWORD>(data.size() + 1) : 0, conv,
                                 DdeCreateStringHandle(client_, item.c_str(), CP_WINANSI), CF_TEXT,
                                 poke ? XTYP_POKE : XTYP_REQUEST, 5000, nullptr);
        std::string bytes = "<none>";
        // A taken poke returns a plain true value and not a data handle, so it must not be
        // accessed or freed. A request's handle is read by its length and then freed.
        if (poke && got != nullptr) {
            bytes = "<ack>";
        } else if (got != nullptr) {
            DWORD size = 0;
            const BYTE* p = DdeAccessData(got, &size);
            bytes.assign(reinterpret_cast<const char*>(p), size);
            DdeFreeDataHandle(got);
        }
        DdeDisconnect(conv);
        return bytes;
    }
    DWORD client_ = 0;
};

TEST_F(TarnuTest, ProgressCallsSetTheStateAndGetTheirAnswers) {
    const std::string zero(1, '\0'), one("\1\0\0\0", 4);
    // BeginProgress needs a number, a comma or a space, and a text: "1" and "1," get no answer and
    // leave the state alone. A topic called with the wrong kind of transaction is refused in the
    // same way. Answers differ in length, one zero byte or a four-byte 1.
    struct Case {
        const char* topic;
        bool poke;
        std::string item, data;
        std::string answer;
        int progress;        // after the call; -1: as it was
        std::string buffer;  // the transfer buffer after; "" : not looked at
    } cases[] = {
        {"WWW_BeginProgress", false, "1,Loading", "", one, ZP_BEGUN, ""},
        {"WWW_BeginProgress", false, "1 Loading", "", one, ZP_BEGUN, ""},
        {"WWW_BeginProgress", false, "1", "", "<none>", -1, ""},
        {"WWW_BeginProgress", false, "1,", "", "<none>", -1, ""},
        {"WWW_BeginProgress", false, "", "", "<none>", -1, ""},
        {"WWW_MakingProgress", false, "1,Saving,50", "", zero, ZP_PROGRESSING, ""},
        {"WWW_Alert", false, "Not found,1,0", "", zero, ZP_ALERT, ""},
        {"WWW_SetProgressRange", true, "1,100", "range data", "<ack>", -1, "range data"},
        {"WWW_EndProgress", true, "1", "end data", "<ack>", ZP_ENDED, "end data"},
        {"WWW_EndProgress", false, "1", "", "<none>", -1, ""},
        {"WWW_BeginProgress", true, "1,Loading", "x", "<none>", -1, ""},
        {"WWW_Alert", true, "x", "x", "<none>", -1, ""},
    };
    for (const Case& c : cases) {
        // Reset for each row, so that -1 can be checked as ZP_NONE and no state carries over from
        // the row before.
        ZDDE_set_progress(ZP_NONE);
        EXPECT_EQ(Call(c.topic, c.poke, c.item, c.data), c.answer) << c.topic << " " << c.item;
        EXPECT_EQ(ZDDE_progress(), c.progress < 0 ? ZP_NONE : c.progress)
            << c.topic << " " << c.item;
        if (!c.buffer.empty()) {
            EXPECT_STREQ(ZDDE_buffer(), c.buffer.c_str()) << c.topic;
        }
    }
}

TEST_F(TarnuTest, OnlyTheFiveTopicsOfTarnuConnect) {
    // The lower-case name is there because topics are compared without regard to case. WWW_OpenURL
    // belongs to the browser's side, and TARNU refuses it.
    for (const char* topic : {"WWW_Alert", "www_beginprogress", "WWW_SetProgressRange",
                              "WWW_MakingProgress", "WWW_EndProgress"}) {
        HCONV conv = Connect(topic);
        EXPECT_NE(conv, nullptr) << topic;
        DdeDisconnect(conv);
    }
    EXPECT_EQ(Connect("WWW_OpenURL"), nullptr);
    EXPECT_EQ(Connect("System"), nullptr);
}

TEST_F(TarnuTest, APokeLongerThanTheBufferIsCutAndTerminated) {
    const std::string data(4000, 'd');
    EXPECT_EQ(Call("WWW_EndProgress", true, "1", data), "<ack>");
    // The poke is still acknowledged, and the last byte of the buffer is kept for the NUL.
    EXPECT_EQ(std::string(ZDDE_buffer()), data.substr(0, kZddeBufferSize - 1));
}

}  // namespace

// The schedule on ejdesk's application with the layer's manual clock in a
// fixed zone: the due test, the texts of an entry, the registry store and
// its refusals, the list operations with the dialog's hooks recorded, the
// minute tick from the timer window and what holds it back, and the
// commands. The run of an entry is replaced by a recorder.
#include "web/schedule/schedule.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/docview/morv_view.h"
#include "ejdesk/web_road_hooks.h"
#include "ejdesk/web_schedule_hooks.h"
#include "platform/clock.h"
#include "platform/net/ddeml.h"
#include "tests/ejdesk/ejdesk_fixture.h"
#include "web/bar/bwin.h"
#include "web/cache/cache_settings.h"
#include "web/link/browser_link.h"
#include "web/road/lark_cmd.h"

namespace schedule_test {

// What the dialog hooks were asked, in order.
inline std::vector<std::string> g_dialog;
// Stands for the open dialog; never looked into.
inline char g_dialogObject;

// Replaces the dialog's hooks with ones that append a line to g_dialog, so a test can compare
// which calls came and in what order. A fake object stands for the window, and no dialog is
// created.
void install_recording_dialog() {
    g_scheduleDialogHooks.show = [](CScheduleCmd&, CWnd*) {
        g_dialog.push_back("show");
        // A set g_scheduleDlg is what makes the dialog count as open, so the calls after show are
        // made and recorded too. The pointer is a char's address and must only be passed along,
        // never dereferenced.
        g_scheduleDlg = reinterpret_cast<CScheduleDlg*>(&g_dialogObject);
    };
    g_scheduleDialogHooks.refill = [](CScheduleDlg*) { g_dialog.push_back("refill"); };
    g_scheduleDialogHooks.select = [](CScheduleDlg*, int index) {
        g_dialog.push_back("select " + std::to_string(index));
    };
    g_scheduleDialogHooks.redraw = [](CScheduleDlg*) { g_dialog.push_back("redraw"); };
}

// The schedule's view of the application, with public fields a test flips to change what the
// schedule finds. The bar and the road are borrowed pointers and null by default, so a test that
// sets one takes it out again before the object goes.
class TestHost : public ScheduleHost {
public:
    explicit TestHost(CEjdeskApp& app) : app_(app) {}
    BOOL IsMainWndEnabled() const override { return enabled; }
    CWnd* MainWnd() override { return app_.m_pMainWnd; }
    CMorvView* ActiveView() override { return withView ? app_.GetView() : nullptr; }
    CBwin* Bar() override { return bar; }
    CLarkCmd* Road() override { return road; }
    bool ExitRequested() const override { return false; }

    BOOL enabled = TRUE;
    bool withView = true;
    CBwin* bar = nullptr;
    CLarkCmd* road = nullptr;

private:
    // Held by reference, so the host has to be gone before the fixture's application is; TearDown
    // keeps that order.
    CEjdeskApp& app_;
};

// The schedule with its runs recorded by URL instead of carried out.
class RecordingSchedule : public CScheduleCmd {
public:
    using CScheduleCmd::CScheduleCmd;
    // The URL is recorded before the callback runs, so an entry whose callback asks for a stop
    // still counts as run.
    void RunOne(ScheduleEntry* entry) override {
        runs.push_back(entry->url);
        // An empty std::function throws when called, and most tests leave this one empty.
        if (onRun)
            onRun(entry);
    }
    std::vector<std::string> runs;
    std::function<void(ScheduleEntry*)> onRun;
};

// The browser commands' host for a road whose stop request a test sets.
class RoadHost : public LarkHost {
public:
    BOOL IsMainWndEnabled() const override { return TRUE; }
    void ShowFloatingBar() override {}
    void HideFloatingBar() override {}
    const std::vector<BrowserDef>& BrowserDefinitions() const override { return defs; }
    CMorvView* ActiveView() override { return nullptr; }
    CWnd* MainWnd() override { return nullptr; }
    CBwin* Bar() override { return nullptr; }
    std::string& DroppedText() override { return dropped; }
    std::vector<BrowserDef> defs;
    std::string dropped;
};

// An entry as the registry stores it.
struct Stored {
    int kind;
    const char* url;
    int weekMask = 0;
    int hour = 0;
    int minute = 0;
    int depth = 0;
};

// Every field of an entry, to compare entries whole.
std::string fields(const ScheduleEntry& e) {
    return e.title + "|" + std::to_string(e.updateFlag) + "|" + e.status + "|" +
           std::to_string(e.kind) + "|" + std::to_string(e.weekMask) + "|" +
           std::to_string(e.weekHour) + ":" + std::to_string(e.weekMinute) + "|" +
           std::to_string(e.dayHour) + ":" + std::to_string(e.dayMinute) + "|" + e.url + "|" +
           std::to_string(e.cacheOnly) + "|" + std::to_string(e.depth) + "|" + e.resultFile + "|" +
           e.description;
}

// Local time in the test's zone: `day` days after 17 December 2026 (a
// Thursday).
time_t at(int day, int hour, int minute, int second = 0) {
    // Relies on mktime to carry days past the month's end and on TZ being set beforehand, since
    // the result is local time. For example at(3, 23, 0) is Sunday 20 December, 23:00.
    tm t{};
    t.tm_year = 2026 - 1900;
    // Months count from 0 in a tm, so 11 is December.
    t.tm_mon = 11;
    t.tm_mday = 17 + day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value leaves it to mktime to find out whether summer time applies.
    t.tm_isdst = -1;
    return mktime(&t);
}

// A browser of the test's own in this process that names its page.
struct FakeBrowser {
    // Static because the DDE callback gets no pointer to an object. It also means that only one
    // FakeBrowser can exist at a time.
    static inline DWORD peer = 0;
    static inline std::string windowInfo;
    static HDDEDATA Callback(UINT type, UINT, HCONV, HSZ topic, HSZ, HDDEDATA, ULONG_PTR,
                             ULONG_PTR) {
        // The topic is cut to 63 characters and a terminator, which is ample for the names
        // compared here.
        char t[64] = {};
        DdeQueryString(peer, topic, t, sizeof t, CP_WINANSI);
        // A connect is answered with TRUE or FALSE carried in the handle type. Every topic
        // beginning with WWW_ is accepted, though only one of them yields data below.
        if (type == XTYP_CONNECT)
            return reinterpret_cast<HDDEDATA>(std::strncmp(t, "WWW_", 4) == 0);
        if (type != XTYP_REQUEST || std::strcmp(t, "WWW_GetWindowInfo") != 0)
            return nullptr;
        // The size counts the terminating null, which CF_TEXT data has to include.
        return DdeCreateDataHandle(peer, reinterpret_cast<const BYTE*>(windowInfo.data()),
                                   static_cast<DWORD>(windowInfo.size() + 1), 0, nullptr, CF_TEXT,
                                   0);
    }
    FakeBrowser() {
        // APPCMD_FILTERINITS holds connect transactions back until the service name is registered.
        // The checks are EXPECT because gtest's ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_EQ(DdeInitialize(&peer, Callback, APPCMD_FILTERINITS, 0), DMLERR_NO_ERROR);
        EXPECT_NE(DdeNameService(peer, DdeCreateStringHandle(peer, "IEXPLORE", CP_WINANSI), nullptr,
                                 DNS_REGISTER),
                  nullptr);
        // The link state is global, so it is reset first to keep a link from an earlier test from
        // counting. Linking comes after the registration because the service must exist to be
        // connected to.
        g_browserLink = BrowserLinkState{};
        EXPECT_EQ(Brws_Link(BK_IE, nullptr, 5, 1), 1);
    }
    // The client side lets go while the server still exists. The id then goes back to 0, because
    // DdeInitialize takes a nonzero id as a request to change an existing instance.
    ~FakeBrowser() {
        Brws_Unlink();
        DdeUninitialize(peer);
        peer = 0;
    }
};

}  // namespace schedule_test

using namespace schedule_test;

// Runs each test on an initialised application with a manual clock at Thursday 8:58:30, a
// recording dialog and Internet Explorer as the browser kind. Tests write the stored list first
// and call Make afterwards, because the schedule reads the registry when it is constructed.
class ScheduleTest : public EjdeskTest {
protected:
    void SetUp() override {
        EjdeskTest::SetUp();
        // POSIX gives the offset west of Greenwich, so JST-9 is nine hours ahead of UTC. It has to
        // be in force before at() is used below.
        setenv("TZ", "JST-9", 1);
        tzset();
        Serve();
        CEjdeskApp& app = NewApp({"/NO"});
        ASSERT_TRUE(app.InitInstance());
        app.WriteProfileString("SYSTEM", "CacheDir", dir_.file("cache").c_str());
        g_settings.browser.kind = BK_IE;
        // The application's timers keep their times on the manual clock.
        clock_.Advance(monotonic_ms());
        // The manual clock was first brought up to the real monotonic time, so timers the
        // application has already set do not see time jump backwards at the switch.
        previousClock_ = SetClock(&clock_);
        // Starting at half past a minute puts each tick 30 seconds clear of the full minutes at
        // which entries are due.
        clock_.SetWallTime(at(0, 8, 58, 30));
        g_dialog.clear();
        install_recording_dialog();
        host_ = std::make_unique<TestHost>(app);
    }
    // Takes things down in the reverse order of use: the schedule before the host it refers to,
    // then the global hooks and settings, so that nothing leaks into the next test.
    void TearDown() override {
        schedule_.reset();
        host_.reset();
        g_scheduleDialogHooks = ScheduleDialogHooks{};
        g_scheduleDlg = nullptr;
        g_scheduleRunning = 0;
        g_settings.browser.kind = BK_IE;
        g_settings.browser.iePath.clear();
        // clock_ is a member of the fixture, so the global pointer to it must be replaced before
        // the fixture is destroyed.
        SetClock(previousClock_);
        EjdeskTest::TearDown();
        unsetenv("TZ");
        tzset();
    }

    // Gives a fresh schedule loaded from the registry as it stands now. References from an earlier
    // call, and to its entries, are dead afterwards.
    RecordingSchedule& Make() {
        // The old schedule goes before the new one is built. Its destruction withdraws the cache's
        // forget callback, and with a plain assignment that would happen after the new schedule
        // had registered its own.
        schedule_.reset();
        schedule_ = std::make_unique<RecordingSchedule>(*host_);
        return *schedule_;
    }
    // Writes entry n straight to the registry, bypassing the schedule. It neither ends the list
    // nor changes a schedule that is already loaded.
    void Store(int n, const Stored& s) {
        Number("kUpdate", n, s.kind);
        Text("URL", n, s.url);
        Text("Title", n, std::string("title of ") + s.url);
        Number("kWeek", n, s.weekMask);
        // Only the pair that belongs to the kind gets the time and the other is written as 0. A
        // manual entry's time lands in the daily pair.
        const bool weekly = s.kind == SCHEDULE_WEEKLY;
        Number("kWHour", n, weekly ? s.hour : 0);
        Number("kWMin", n, weekly ? s.minute : 0);
        Number("kDHour", n, weekly ? 0 : s.hour);
        Number("kDMin", n, weekly ? 0 : s.minute);
        Number("Depth", n, s.depth);
    }
    // Value names are the field followed by the entry's index, so entry 1's weekly hour is
    // "kWHour1".
    void Number(const char* field, int n, int value) {
        app_->WriteProfileInt("Schedule", (field + std::to_string(n)).c_str(), value);
    }
    void Text(const char* field, int n, const std::string& value) {
        app_->WriteProfileString("Schedule", (field + std::to_string(n)).c_str(), value.c_str());
    }
    // A missing value reads as -99, which keeps it apart from the -1 that ends a list. The cast
    // turns the unsigned result back into a negative number.
    int StoredNumber(const std::string& name) {
        return static_cast<int>(app_->GetProfileInt("Schedule", name.c_str(), -99));
    }
    // A missing text reads as "(none)", so it can be told from one stored as empty.
    std::string StoredText(const std::string& name) {
        return app_->GetProfileString("Schedule", name.c_str(), "(none)");
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const auto& e : schedule_->Entries())
            urls.push_back(e->url);
        return urls;
    }
    // One minute of the timer, its messages pumped; the runs it made.
    std::vector<std::string> Minute(uint64_t ms = kScheduleTickMs) {
        // Cleared first, so the result holds only the runs of this step.
        schedule_->runs.clear();
        // However far the clock moves, this is a single step: the timer fires once when the
        // messages are pumped, not once for each minute passed.
        clock_.Advance(ms);
        Pump();
        return schedule_->runs;
    }

    ManualClock clock_;
    Clock* previousClock_ = nullptr;
    std::unique_ptr<TestHost> host_;
    // Declared after host_ so that it is destroyed first, as it refers to the host.
    std::unique_ptr<RecordingSchedule> schedule_;
};

using Runs = std::vector<std::string>;

// Feeds one entry a sequence of times. Each IsDue call also records its time as the last test, so
// an expected value depends on the calls before it as well as on its own time.
TEST(ScheduleEntryTest, DueOnceWhenItsTimeOfDayPassedSinceTheLastTest) {
    // A plain TEST has no fixture to set the zone and the clock, so both are set here and put back
    // at the end.
    setenv("TZ", "JST-9", 1);
    tzset();
    ManualClock clock;
    Clock* previous = SetClock(&clock);
    struct When {
        int day, hour, minute;
        int due = 0;
    };
    struct Case {
        const char* what;
        int kind, weekMask;
        When start;
        std::vector<When> tests;
    };
    // Bit 0 of the mask is Sunday, so Thursday is bit 4 (16) and Friday bit 5 (32).
    const int thursday = 1 << 4, friday = 1 << 5;
    // An entry is due when its time lies after the last test and not after now. With 9:00, a test
    // at 8:59 gives 0, at 9:00 gives 1, and at 9:30 gives 0 because 9:00 was already covered.
    // Started at 9:30, it waits for the next day.
    const Case cases[] = {
        {"daily 9:00",
         SCHEDULE_DAILY,
         0,
         {0, 8, 58},
         {{0, 8, 59, 0}, {0, 9, 0, 1}, {0, 9, 30, 0}, {1, 8, 59, 0}, {1, 9, 0, 1}}},
        {"daily 9:00 tested late", SCHEDULE_DAILY, 0, {0, 8, 58}, {{0, 9, 4, 1}, {0, 9, 5, 0}}},
        {"daily 9:00 started at 9:30",
         SCHEDULE_DAILY,
         0,
         {0, 9, 30},
         {{0, 9, 31, 0}, {0, 23, 59, 0}, {1, 9, 0, 1}}},
        {"weekly without a weekday",
         SCHEDULE_WEEKLY,
         0,
         {0, 8, 58},
         {{0, 9, 0, 0}, {1, 9, 0, 0}, {3, 9, 0, 0}, {7, 9, 0, 0}}},
        {"weekly on Thursday",
         SCHEDULE_WEEKLY,
         thursday,
         {0, 8, 58},
         {{0, 9, 0, 1}, {1, 9, 0, 0}, {7, 8, 59, 0}, {7, 9, 0, 1}}},
        {"weekly on Friday", SCHEDULE_WEEKLY, friday, {0, 8, 58}, {{0, 9, 0, 0}, {1, 9, 1, 1}}},
    };
    for (const Case& c : cases) {
        ScheduleEntry e;
        e.kind = c.kind;
        e.weekMask = c.weekMask;
        // Both hours are set so the same loop serves daily and weekly cases; the minutes keep
        // their initial 0.
        e.dayHour = e.weekHour = 9;
        e.lastCheck = at(c.start.day, c.start.hour, c.start.minute);
        for (const When& w : c.tests) {
            clock.SetWallTime(at(w.day, w.hour, w.minute));
            EXPECT_EQ(e.IsDue(), w.due)
                << c.what << " at day " << w.day << " " << w.hour << ":" << w.minute;
        }
    }
    // The manual clock is local to this test and must not stay installed after it returns.
    SetClock(previous);
    unsetenv("TZ");
    tzset();
}

// Pins the exact Japanese texts: the description by kind, and the status for each result code with
// the time at which it was set.
TEST_F(ScheduleTest, DescriptionAndStatusTexts) {
    Make();  // loads the weekday names
    struct Case {
        const char* what;
        int kind, weekMask, hour, minute, depth;
        const char* description;
    };
    // The mask 1 | 8 | 64 is Sunday, Wednesday and Saturday, listed in that order. Hours and
    // minutes are not padded, so 7:05 reads 7時5分, and a manual entry shows neither time nor depth.
    const Case cases[] = {
        {"daily", SCHEDULE_DAILY, 0, 7, 5, 1, "毎日 7時5分 深さ1"},
        {"weekly", SCHEDULE_WEEKLY, 1 | 8 | 64, 21, 30, 2, "日水土 21時30分 深さ2"},
        {"manual", SCHEDULE_MANUAL, 0, 0, 0, 0, "手動で更新"},
    };
    for (const Case& c : cases) {
        ScheduleEntry e;
        e.kind = c.kind;
        e.weekMask = c.weekMask;
        e.dayHour = e.weekHour = c.hour;
        e.dayMinute = e.weekMinute = c.minute;
        e.depth = c.depth;
        e.BuildDescription();
        EXPECT_EQ(e.description, c.description) << c.what;
        EXPECT_EQ(e.status, "未翻訳") << c.what;
    }
    ScheduleEntry e;
    // The 59 seconds show that the time in a status is cut to the minute and not rounded up.
    clock_.SetWallTime(at(0, 9, 5, 59));
    e.SetStatus(0);
    EXPECT_EQ(e.status, "正常終了 12月17日(木)9時5分");
    e.BuildDescription();  // a status is kept
    EXPECT_EQ(e.status, "正常終了 12月17日(木)9時5分");
    clock_.SetWallTime(at(3, 23, 0));
    e.SetStatus(1);
    EXPECT_EQ(e.status, "更新できません 12月20日(日)23時0分");
    // Code 2 brings back the untranslated text and, unlike 0 and 1, adds no time.
    e.SetStatus(2);
    EXPECT_EQ(e.status, "未翻訳");
}

// Saves three entries of different kinds, loads them into a new schedule and compares them whole.
TEST_F(ScheduleTest, SaveEndsTheListAndLoadGivesTheEntriesBack) {
    // Set before Make so that the appended entries are not saved one by one and the explicit Save
    // below does the writing.
    app_->WriteProfileInt("Schedule", "AutoSave", 0);
    RecordingSchedule& s = Make();
    EXPECT_EQ(s.AutoSave(), 0);
    const Stored stored[] = {{SCHEDULE_DAILY, "http://a/", 0, 6, 15, 1},
                             {SCHEDULE_WEEKLY, "http://b/", 2 | 4, 23, 55, 2},
                             {SCHEDULE_MANUAL, "file:///c.htm"}};
    for (const Stored& st : stored) {
        auto e = std::make_unique<ScheduleEntry>();
        e->kind = st.kind;
        e->url = st.url;
        e->title = std::string("title of ") + st.url;
        e->weekMask = st.weekMask;
        e->dayHour = st.kind == SCHEDULE_DAILY ? st.hour : 0;
        e->weekHour = st.kind == SCHEDULE_WEEKLY ? st.hour : 0;
        e->dayMinute = e->weekMinute = st.minute;
        e->depth = st.depth;
        s.Append(std::move(e));
    }
    // Each entry gets a value that differs from a new entry's, so a field dropped by Save or Load
    // would show in the comparison.
    s.Entries()[0]->SetStatus(0);
    s.Entries()[0]->resultFile = dir_.file("cache/0123456789ab.htm");
    s.Entries()[1]->cacheOnly = 0;
    s.Entries()[2]->updateFlag = 7;
    std::vector<std::string> before;
    for (const auto& e : s.Entries())
        before.push_back(fields(*e));
    s.SetModified(1);
    s.Save();
    EXPECT_EQ(s.IsModified(), 0);
    // Entries 0 to 2 are followed by a kind of -1 at index 3, which is where Load stops.
    EXPECT_EQ(StoredNumber("kUpdate3"), -1);
    // The stored name is spelled UseBrwsCahceOnly. The check for -99 below pins that nothing is
    // written under the other spelling, so renaming it would break reading of lists already
    // stored.
    EXPECT_EQ(StoredNumber("UseBrwsCahceOnly0"), 1);
    EXPECT_EQ(StoredNumber("UseBrwsCahceOnly1"), 0);
    EXPECT_EQ(StoredNumber("UseBrwsCacheOnly1"), -99);
    EXPECT_EQ(StoredText("LastUpdate0"), s.Entries()[0]->status);
    Store(4, {SCHEDULE_DAILY, "http://older/"});  // left from a longer list
    // This destroys the schedule that s refers to, so the loop below goes through schedule_.
    Make();
    std::vector<std::string> after;
    for (const auto& e : schedule_->Entries())
        after.push_back(fields(*e));
    EXPECT_EQ(after, before);
}

// Changes one stored value of a sound two-entry list and loads it again. A bad value in either
// entry empties the whole list; the good entry is not kept.
TEST_F(ScheduleTest, AMalformedListIsRefusedWhole) {
    struct Case {
        const char* what;
        const char* field;
        int index, value;
        BOOL loaded;
        std::vector<std::string> urls;
        int depth1;
    };
    const std::vector<std::string> both = {"http://a/", "http://b/"};
    // The first three rows still load: a depth of 7 is brought down to 2, and a kind of -1 at
    // index 0 simply ends the list there, which gives an empty list and no refusal. A depth of -1,
    // in contrast, is refused.
    const Case cases[] = {
        {"whole", "fUpdate", 1, 3, TRUE, both, 1},
        {"depth past 2", "Depth", 1, 7, TRUE, both, 2},
        {"nothing stored", "kUpdate", 0, -1, TRUE, {}, 0},
        {"unknown kind", "kUpdate", 1, 3, FALSE, {}, 0},
        {"kind below -1", "kUpdate", 1, -2, FALSE, {}, 0},
        {"daily hour 24", "kDHour", 1, 24, FALSE, {}, 0},
        {"weekly hour below 0", "kWHour", 0, -1, FALSE, {}, 0},
        {"minute 60", "kWMin", 1, 60, FALSE, {}, 0},
        {"weekday mask of 8 bits", "kWeek", 1, 0x80, FALSE, {}, 0},
        {"negative depth", "Depth", 1, -1, FALSE, {}, 0},
    };
    for (const Case& c : cases) {
        // Both entries are rewritten in each round so that a value spoiled by the row before is
        // good again.
        Store(0, {SCHEDULE_DAILY, "http://a/", 0, 9, 0, 0});
        Store(1, {SCHEDULE_WEEKLY, "http://b/", 1, 10, 30, 1});
        Number("kUpdate", 2, -1);
        RecordingSchedule& s = Make();
        ASSERT_EQ(Urls(), both) << c.what;
        // Set so that the check below proves Load clears the flag, also when it refuses the list.
        s.SetModified(1);
        Number(c.field, c.index, c.value);
        g_dialog.clear();
        // The dialog has to count as open for the refill to be recorded. It is closed again before
        // the next round's Make.
        g_scheduleDlg = reinterpret_cast<CScheduleDlg*>(&g_dialogObject);
        EXPECT_EQ(s.Load(TRUE), c.loaded) << c.what;
        g_scheduleDlg = nullptr;
        EXPECT_EQ(Urls(), c.urls) << c.what;
        EXPECT_EQ(s.IsModified(), 0) << c.what;
        EXPECT_EQ(g_dialog, std::vector<std::string>{"refill"}) << c.what;
        // A refused list is empty, so entry 1 may be looked at only when both were loaded.
        if (c.urls.size() == 2) {
            EXPECT_EQ(s.Entries()[1]->depth, c.depth1) << c.what;
        }
    }
}

TEST_F(ScheduleTest, LoadStopsAtFiftyEntries) {
    // Only the kind is stored for each of the 52; the values that are absent do not make the list
    // malformed.
    for (int n = 0; n < 52; ++n)
        Number("kUpdate", n, SCHEDULE_MANUAL);
    EXPECT_EQ(Make().Entries().size(), 50u);
}

// A page counts as already listed only when URL and title both match exactly, including letter
// case. Then it is just selected; otherwise a manual entry is appended and its index returned.
TEST_F(ScheduleTest, AddPageSelectsTheSamePageOrAppendsAManualOne) {
    app_->WriteProfileInt("Schedule", "AutoSave", 1);
    RecordingSchedule& s = Make();
    struct Step {
        const char* url;
        const char* title;
        int index;
        std::vector<std::string> dialog;
    };
    const Step steps[] = {
        {"http://a/", "A", 0, {"show", "refill", "select 0"}},
        {"http://b/", "B", 1, {"show", "refill", "select 1"}},
        {"http://a/", "A", 0, {"show", "select 0"}},
        {"http://a/", "other title", 2, {"show", "refill", "select 2"}},
        {"HTTP://A/", "A", 3, {"show", "refill", "select 3"}},
    };
    for (const Step& st : steps) {
        g_dialog.clear();
        EXPECT_EQ(s.AddPage(st.url, st.title), st.index) << st.url << " " << st.title;
        EXPECT_EQ(g_dialog, st.dialog) << st.url << " " << st.title;
    }
    ASSERT_EQ(s.Entries().size(), 4u);
    const ScheduleEntry& added = *s.Entries()[0];
    EXPECT_EQ(fields(added), "A|0|未翻訳|2|0|0:0|0:0|http://a/|1|0||手動で更新");
    EXPECT_EQ(s.IsModified(), 0);  // saved at once
    EXPECT_EQ(StoredText("URL3"), "HTTP://A/");
    // The four entries occupy indexes 0 to 3, so the end mark is at 4 after the last automatic
    // save.
    EXPECT_EQ(StoredNumber("kUpdate4"), -1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ScheduleTest, WithoutAutoSaveAChangeWaitsToBeSaved) {
    app_->WriteProfileInt("Schedule", "AutoSave", 0);
    Store(0, {SCHEDULE_MANUAL, "http://a/"});
    Store(1, {SCHEDULE_MANUAL, "http://b/"});
    RecordingSchedule& s = Make();
    s.AddPage("http://c/", "C");
    EXPECT_EQ(s.IsModified(), 1);
    // Not even the end mark for the new length has been written.
    EXPECT_EQ(StoredNumber("kUpdate2"), -99);
    // The entry is owned by the list, so the pointer passed in is dead after the call.
    s.DeleteEntry(s.Entries()[0].get());
    EXPECT_EQ(Urls(), (std::vector<std::string>{"http://b/", "http://c/"}));
    EXPECT_EQ(StoredText("URL0"), "http://a/");
}

// At the limit AddPage returns -1 with one message box and leaves the list as it was. The search
// for an existing entry comes before the limit test, so a listed page can still be selected.
TEST_F(ScheduleTest, TheFiftyFirstEntryIsRefused) {
    app_->WriteProfileInt("Schedule", "AutoSave", 0);
    RecordingSchedule& s = Make();
    for (int n = 0; n < kScheduleMaxEntries; ++n)
        ASSERT_EQ(s.AddPage("http://a/" + std::to_string(n), "A"), n);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(s.AddPage("http://b/", "B"), -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"これ以上追加できません。"});
    EXPECT_EQ(s.Entries().size(), 50u);
    EXPECT_EQ(s.CanAdd(), FALSE);
    EXPECT_EQ(s.AddPage("http://a/7", "A"), 7);  // an entry already there is still selected
}

TEST_F(ScheduleTest, DeleteEntryRemovesOnlyAnEntryOfTheList) {
    app_->WriteProfileInt("Schedule", "AutoSave", 1);
    for (int n = 0; n < 3; ++n)
        Store(n, {SCHEDULE_MANUAL, n == 0 ? "http://a/" : n == 1 ? "http://b/" : "http://c/"});
    RecordingSchedule& s = Make();
    // An entry that is not in the list: the call also returns 1, so the result does not tell
    // whether anything was removed.
    ScheduleEntry stranger;
    EXPECT_EQ(s.DeleteEntry(&stranger), 1);
    EXPECT_EQ(Urls().size(), 3u);
    EXPECT_EQ(s.DeleteEntry(s.Entries()[1].get()), 1);
    EXPECT_EQ(Urls(), (std::vector<std::string>{"http://a/", "http://c/"}));
    // Saving moves the later entries up. The third entry's URL is now at index 1, and the end mark
    // replaces its old kind at index 2.
    EXPECT_EQ(StoredText("URL1"), "http://c/");
    EXPECT_EQ(StoredNumber("kUpdate2"), -1);
}

// When a cached translation is deleted, each entry that names the file loses its result and goes
// back to untranslated. Entries 0 and 2 share a file here, to show that the search does not stop
// at the first match.
TEST_F(ScheduleTest, DeletedCacheFilesAreForgotten) {
    const std::string x = dir_.file("cache/00000000000a.htm");
    const std::string y = dir_.file("cache/00000000000b.htm");
    for (int n = 0; n < 3; ++n) {
        Store(n, {SCHEDULE_MANUAL, "http://a/"});
        Text("TranFile", n, n == 1 ? y : x);
        Text("LastUpdate", n, "正常終了 12月16日(水)9時0分");
    }
    RecordingSchedule& s = Make();
    g_scheduleDlg = reinterpret_cast<CScheduleDlg*>(&g_dialogObject);
    // With no unsaved changes waiting, the cleared result is also stored at once.
    s.ForgetResult(x);
    EXPECT_EQ(g_dialog, std::vector<std::string>{"redraw"});
    for (int n = 0; n < 3; ++n) {
        const bool forgot = n != 1;
        EXPECT_EQ(s.Entries()[n]->resultFile, forgot ? "" : y) << n;
        EXPECT_EQ(s.Entries()[n]->status, forgot ? "未翻訳" : "正常終了 12月16日(水)9時0分") << n;
        EXPECT_EQ(StoredText("TranFile" + std::to_string(n)), forgot ? "" : y) << n;
    }
    // Unsaved changes are not written behind the person's back.
    s.SetModified(1);
    // The schedule registers this callback with the cache, which is how deletions made there reach
    // the list.
    ASSERT_TRUE(static_cast<bool>(cache_configured_forget()));
    cache_configured_forget()(y);
    EXPECT_EQ(s.Entries()[1]->resultFile, "");
    EXPECT_EQ(StoredText("TranFile1"), y);
    EXPECT_EQ(s.IsModified(), 1);
    // With the flag down again, the next forgotten result may be stored.
    s.SetModified(0);
    s.Entries()[0]->resultFile = x;
    cache_clear_configured();
    EXPECT_EQ(s.Entries()[0]->resultFile, "");
    EXPECT_EQ(StoredText("TranFile0"), "");
    schedule_.reset();
    // The callback leaves with the schedule; otherwise the cache would call into a destroyed
    // object.
    EXPECT_FALSE(static_cast<bool>(cache_configured_forget()));
}

// Drives the real timer through the message queue and checks which entries run at each tick. The
// manual entry and the weekly one without a weekday never run.
TEST_F(ScheduleTest, TheTimerRunsEachDueEntryOnce) {
    const int thursday = 1 << 4;
    Store(0, {SCHEDULE_DAILY, "a", 0, 9, 0});
    Store(1, {SCHEDULE_MANUAL, "manual"});
    Store(2, {SCHEDULE_WEEKLY, "thursday", thursday, 9, 0});
    Store(3, {SCHEDULE_DAILY, "b", 0, 9, 2});
    Store(4, {SCHEDULE_WEEKLY, "no day", 0, 9, 0});
    Make();  // at 8:58:30: the timer ticks at half past each minute
    const Runs none;
    EXPECT_EQ(Minute(), none);                                       // 8:59:30
    EXPECT_EQ(Minute(), (Runs{"a", "thursday"}));                    // 9:00:30
    EXPECT_EQ(Minute(), none);                                       // 9:01:30
    EXPECT_EQ(Minute(), Runs{"b"});                                  // 9:02:30
    EXPECT_EQ(Minute(), none);                                       // 9:03:30
    // Advancing a whole day delivers one tick. Both daily times fall within the day since the last
    // test, so each runs once, while the Thursday entry stays out because the tick comes on
    // Friday.
    EXPECT_EQ(Minute(24 * 60 * kScheduleTickMs), (Runs{"a", "b"}));  // Friday 9:03:30, one tick
    EXPECT_EQ(Minute(), none);
}

// Each condition must only delay a run. If a held tick recorded its time as the last test, the
// 9:00 entry would be lost for the day.
TEST_F(ScheduleTest, WhatHoldsTheTickBack) {
    struct Case {
        const char* what;
        std::function<void(RecordingSchedule&)> hold, release;
    };
    const Case cases[] = {
        {"nothing", [](RecordingSchedule&) {}, [](RecordingSchedule&) {}},
        {"unsaved changes", [](RecordingSchedule& s) { s.SetModified(1); },
         [](RecordingSchedule& s) { s.SetModified(0); }},
        {"a run under way", [](RecordingSchedule&) { g_scheduleRunning = 1; },
         [](RecordingSchedule&) { g_scheduleRunning = 0; }},
        {"the view busy", [this](RecordingSchedule&) { app_->GetView()->SetRunMode(3); },
         [this](RecordingSchedule&) { app_->GetView()->SetRunMode(RUN_IDLE); }},
        {"no browser", [](RecordingSchedule&) { g_settings.browser.kind = BK_NONE; },
         [](RecordingSchedule&) { g_settings.browser.kind = BK_IE; }},
    };
    Store(0, {SCHEDULE_DAILY, "a", 0, 9, 0});
    for (const Case& c : cases) {
        // Only the wall time is set, which leaves the timer alone; ticks come from the direct
        // OnTick calls. The new schedule then starts its entry's last test at 8:58:30 in every
        // round.
        clock_.SetWallTime(at(0, 8, 58, 30));
        RecordingSchedule& s = Make();
        c.hold(s);
        clock_.SetWallTime(at(0, 9, 0, 30));
        s.OnTick();
        const bool held = std::string(c.what) != "nothing";
        EXPECT_EQ(s.runs, held ? Runs{} : Runs{"a"}) << c.what;
        c.release(s);
        clock_.SetWallTime(at(0, 9, 1, 30));
        s.OnTick();
        // The runs are not cleared in between, so a single "a" also shows that the row with
        // nothing held does not run it a second time.
        EXPECT_EQ(s.runs, Runs{"a"}) << c.what << ": the held run comes at the next tick";
    }
    // A tick is held back silently, even when no browser is set; the translate-all command warns
    // in that case.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ScheduleTest, TheUpdateHandlerWantsAnIdleViewAndABrowser) {
    struct Case {
        bool busy;
        int kind;
        BOOL enabled;
    };
    const Case cases[] = {
        {false, BK_IE, TRUE},
        {false, BK_NETSCAPE, TRUE},
        {false, BK_NONE, FALSE},
        {true, BK_IE, FALSE},
    };
    RecordingSchedule& s = Make();
    for (const Case& c : cases)
        for (UINT id : {ID_SCHEDULE_SHOW, ID_SCHEDULE_ADD_PAGE}) {
            g_settings.browser.kind = c.kind;
            app_->GetView()->SetRunMode(c.busy ? 3 : RUN_IDLE);
            CCmdUI ui;
            ui.m_nID = id;
            // Starts as the opposite of what is expected, so a handler that leaves the field alone
            // fails.
            ui.m_bEnabled = !c.enabled;
            EXPECT_TRUE(s.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui));
            EXPECT_EQ(ui.m_bEnabled, c.enabled) << id << " busy " << c.busy << " kind " << c.kind;
        }
    app_->GetView()->SetRunMode(RUN_IDLE);
    CCmdUI ui;
    ui.m_nID = ID_SCHEDULE_TRANS_ALL_NOW;
    // This command has no update handler of its own, so the request is reported as not handled.
    EXPECT_FALSE(s.OnCmdMsg(ID_SCHEDULE_TRANS_ALL_NOW, CN_UPDATE_COMMAND_UI, &ui));
    EXPECT_TRUE(s.OnCmdMsg(ID_SCHEDULE_SHOW, CN_COMMAND, nullptr));
    EXPECT_EQ(g_dialog, std::vector<std::string>{"show"});
}

// The command runs the entries in list order whatever their kind or time, and looks at the road's
// stop request between runs.
TEST_F(ScheduleTest, TranslateAllNowRunsEveryEntryUntilAStop) {
    Store(0, {SCHEDULE_DAILY, "a", 0, 9, 0});
    Store(1, {SCHEDULE_MANUAL, "manual"});
    Store(2, {SCHEDULE_WEEKLY, "no day"});
    RoadHost roadHost;
    CLarkCmd road(roadHost);
    host_->road = &road;
    RecordingSchedule& s = Make();
    EXPECT_TRUE(s.OnCmdMsg(ID_SCHEDULE_TRANS_ALL_NOW, CN_COMMAND, nullptr));
    EXPECT_EQ(s.runs, (Runs{"a", "manual", "no day"}));
    s.runs.clear();
    // The stop arrives during the second run: that run is still recorded and the third never
    // starts.
    s.onRun = [&](ScheduleEntry* e) {
        if (e->url == "manual")
            road.OnTransStop();
    };
    s.OnTranslateAllNow();
    EXPECT_EQ(s.runs, (Runs{"a", "manual"}));
    EXPECT_TRUE(Boxes().empty());
    // Without a browser every run would fail: one warning, nothing run.
    g_settings.browser.kind = BK_NONE;
    s.runs.clear();
    s.OnTranslateAllNow();
    EXPECT_TRUE(s.runs.empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ブラウザを使用できません"});
    // road is local to this test while the host lives until TearDown.
    host_->road = nullptr;
}

// No browser answers and the configured one does not exist, so starting it fails. The person gets
// one warning, the browser kind becomes BK_NONE, and neither the list nor the dialog is touched.
TEST_F(ScheduleTest, AddingTheBrowsersPageStartsABrowserThatDoesNotAnswer) {
    g_settings.browser.buttonMask = 31;
    auto* bar = new CBwin;  // deletes itself with its window
    ASSERT_EQ(bar->CreateBar(), 1);
    host_->bar = bar;
    RecordingSchedule& s = Make();
    // The bar is disabled while the browser is being started.
    struct BarWatch : MessageBoxResponder {
        CBwin* bar;
        std::vector<BOOL> enabled;
        int Answer(const MessageBoxRequest& box) override {
            enabled.push_back(bar->IsWindowEnabled());
            // Answers at once with the box's default button, so the test does not wait for a
            // person.
            return DefaultButton(box.type);
        }
    } watch;
    watch.bar = bar;
    MessageBoxResponder* previous = SetMessageBoxResponder(&watch);
    // A disabled main window makes the command return before it tries to start a browser, hence no
    // box so far.
    host_->enabled = FALSE;
    g_settings.browser.iePath = dir_.file("no-such-browser");
    s.OnAddCurrentPage();
    EXPECT_TRUE(watch.enabled.empty()) << "a disabled main window does nothing";
    host_->enabled = TRUE;
    s.OnAddCurrentPage();
    // watch is local, so the earlier responder goes back before anything else can show a box.
    SetMessageBoxResponder(previous);
    EXPECT_EQ(watch.enabled, std::vector<BOOL>{FALSE}) << "the missing browser's warning";
    EXPECT_EQ(g_settings.browser.kind, BK_NONE);
    EXPECT_TRUE(bar->IsWindowEnabled());
    EXPECT_TRUE(s.Entries().empty());
    EXPECT_TRUE(g_dialog.empty());
    // The host lets go first, because destroying the window deletes the bar.
    host_->bar = nullptr;
    bar->DestroyWindow();
}

// Checks the real wiring: the installed hooks give a new application its schedule, whose host
// reports that application's window, view and road.
TEST_F(ScheduleTest, EjdeskMakesTheScheduleOnItsApplication) {
    // Static so that the hook's lambda can set it without a capture.
    static CScheduleCmd* shown;
    shown = nullptr;
    g_scheduleDialogHooks.show = [](CScheduleCmd& schedule, CWnd*) { shown = &schedule; };
    InstallWebRoadHooks();
    InstallWebScheduleHooks();
    Store(0, {SCHEDULE_WEEKLY, "http://a/"});
    CEjdeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.ScheduleCommands(), nullptr);
    EXPECT_TRUE(app.OnCmdMsg(ID_SCHEDULE_SHOW, CN_COMMAND, nullptr));
    ASSERT_NE(shown, nullptr);
    ScheduleHost& host = shown->Host();
    EXPECT_EQ(host.MainWnd(), app.m_pMainWnd);
    EXPECT_EQ(host.ActiveView(), app.GetView());
    EXPECT_NE(host.Road(), nullptr);
    EXPECT_EQ(host.Road(), LarkOf(app.BrowserCommands()));
    // Its timer ticks on the main window: a weekly entry without a weekday
    // takes each tick's time as its last due test.
    ASSERT_EQ(shown->Entries().size(), 1u);
    // A tick does nothing without a browser, so the kind is set before the clock moves.
    g_settings.browser.kind = BK_IE;
    const time_t before = shown->Entries()[0]->lastCheck;
    clock_.Advance(kScheduleTickMs);
    Pump();
    // One tick is 60 seconds, and the entry takes the tick's time although it is not due.
    EXPECT_EQ(shown->Entries()[0]->lastCheck, before + 60);
}

// Feeds the command window information of the form "url","title" and checks the list, the dialog
// and the state of the bar.
TEST_F(ScheduleTest, AddingTheBrowsersPageTakesItsUrlAndTitle) {
    g_settings.browser.buttonMask = 31;
    auto* bar = new CBwin;  // deletes itself with its window
    ASSERT_EQ(bar->CreateBar(), 1);
    host_->bar = bar;
    // Static for the same reason as above: the hook reads them without a capture.
    static std::vector<BOOL> barWhenShown;
    static CBwin* watched;
    watched = bar;
    barWhenShown.clear();
    g_scheduleDialogHooks.show = [](CScheduleCmd&, CWnd*) {
        barWhenShown.push_back(watched->IsWindowEnabled());
    };
    RecordingSchedule& s = Make();
    FakeBrowser browser;
    struct Case {
        std::string answer;
        std::vector<std::string> urls;  // the list afterwards
    };
    const std::string url511 = "http://h/" + std::string(502, 'a');
    const Case cases[] = {
        {"\"http://h/page\",\"Page\"", {"http://h/page"}},
        {"\"http://h/page\",\"Page\"", {"http://h/page"}},
        {"\"" + url511 + "\",\"Long\"", {"http://h/page", url511}},
        {"\"" + url511 + "b\",\"Too long\"", {"http://h/page", url511}},
    };
    for (const Case& c : cases) {
        FakeBrowser::windowInfo = c.answer;
        s.OnAddCurrentPage();
        EXPECT_EQ(Urls(), c.urls) << c.answer.size();
        EXPECT_TRUE(bar->IsWindowEnabled()) << c.answer.size();
    }
    EXPECT_EQ(s.Entries()[0]->title, "Page");
    // Three shows for four requests: the URL that is too long never reaches the dialog. In each
    // the bar was still disabled, and it is enabled again once the command returns.
    EXPECT_EQ(barWhenShown, (std::vector<BOOL>{FALSE, FALSE, FALSE}));
    EXPECT_TRUE(Boxes().empty());
    host_->bar = nullptr;
    bar->DestroyWindow();
}

// Uses CScheduleCmd itself, so a run's effect is read from its stored status and not from a
// recorder.
TEST_F(ScheduleTest, ADueEntryRunsOnceFromTheTimerAndIsSavedWithoutAutoSave) {
    app_->WriteProfileInt("Schedule", "AutoSave", 0);
    Store(0, {SCHEDULE_DAILY, "http://h/", 0, 9, 0});
    FakeBrowser browser;
    // Without a road the run fails at once, which its status tells.
    auto schedule = std::make_unique<CScheduleCmd>(*host_);
    // The run happens at 9:00:30, and the status keeps only the hour and minute.
    const char* const failed = "更新できません 12月17日(木)9時0分";
    auto tick = [&] {
        clock_.Advance(kScheduleTickMs);
        Pump();
        return StoredText("LastUpdate0");
    };
    EXPECT_EQ(tick(), "(none)");  // 8:59:30
    EXPECT_EQ(tick(), failed);    // 9:00:30
    // Overwrites the stored status as a marker; a second run would replace it.
    Text("LastUpdate", 0, "kept");
    EXPECT_EQ(tick(), "kept");  // 9:01:30: no second run writes it again
    EXPECT_EQ(schedule->Entries()[0]->status, failed);
    // The run's result was stored even with AutoSave off, so no change is left waiting that would
    // hold back later ticks.
    EXPECT_EQ(schedule->IsModified(), 0);
    EXPECT_TRUE(Boxes().empty());
}

// The schedule end to end with real parts: ejdesk's application (in this
// process) with the real morvsrv from the stage, linked as Netscape to the
// browser bridge on a headless Chromium, and a small English site of twelve
// pages (tests/support/site2) on a loopback HTTP server that counts the
// requests of each page. A daily entry for 9:00 with depth 2 is in the
// registry; the layer's wall clock starts at 8:58 and moves on a minute at
// a time. The entry runs once, at 9:00; the pages two links deep on the same
// host are fetched (another host's page and a third level never are), the
// result is recorded, and the browser shows the translated start page in
// Japanese, whose links lead to the other translated pages.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "app/docview/morv_view.h"
#include "app/trnsrv/transrv.h"
#include "editor/pagetrans/page_translate.h"
#include "ejdesk/ejdesk_app.h"
#include "ejdesk/web_bar_hooks.h"
#include "ejdesk/web_schedule_hooks.h"
#include "platform/win/queue.h"
#include "support/bridge_control.h"
#include "support/browser_suite.h"
#include "support/loopback_site.h"
#include "support/page_road.h"
#include "support/pump.h"
#include "support/staged_editor_test.h"
#include "web/bar/bwin.h"

namespace schedule_e2e {

using bridge_control::shown;
using page_road::has_japanese;

constexpr const char* kTopSentence = "This guide explains the editor.";
constexpr const char* kStartSentence = "Start the editor from the menu.";

// Today's local time at `hour`:`minute`:00.
time_t today_at(int hour, int minute) {
    const time_t now = time(nullptr);
    struct tm t {};
    localtime_r(&now, &t);
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = 0;
    t.tm_isdst = -1;
    return mktime(&t);
}

// A string value of ejdesk's "Schedule" section; "<none>" when missing.
std::string schedule_value(const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zenk\\CompaVerbant/ej\\Schedule", 0, KEY_READ,
                     &key) != ERROR_SUCCESS)
        return "<none>";
    char value[1024] = {};
    DWORD size = sizeof value - 1, type = 0;
    const bool read = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value),
                                      &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return read ? std::string(value) : "<none>";
}

bool set_number(const char* name, DWORD value) {
    return page_road::set_value("Schedule", name, REG_DWORD, &value, 4);
}
bool set_text(const char* name, const std::string& value) {
    return page_road::set_value("Schedule", name, REG_SZ, value.c_str(),
                                static_cast<DWORD>(value.size() + 1));
}

// The layer's clock for the test: its milliseconds run with the system's
// (so that the waits of a run on the browser time out as they would) plus
// the minutes the test moves it on; the wall time moves only by those
// minutes, from the time set.
class MinuteClock : public ManualClock {
public:
    uint64_t NowMs() override { return ManualClock::NowMs() + suite_test::real_ms() - start_; }
    bool Manual() const override { return false; }

private:
    uint64_t start_ = suite_test::real_ms();
};

class ScheduleE2E : public BrowserEditorTest<ScheduleE2E> {
public:
    static constexpr const char* kSiteFolder = SUITE_SOURCE_DIR "/tests/support/site2";

protected:
    void SetUp() override {
        BrowserEditorTest::SetUp();
        if (SetUpStopped())
            return;
        // Daily at 9:00, two levels deep, fetched over HTTP.
        ASSERT_TRUE(set_number("AutoSave", 1) && set_text("Title0", "User Guide") &&
                    set_number("kUpdate0", 0) && set_number("kDHour0", 9) &&
                    set_number("kDMin0", 0) && set_text("URL0", site->Url("/guide/index.html")) &&
                    set_number("UseBrwsCahceOnly0", 0) && set_number("Depth0", 2) &&
                    set_number("kUpdate1", 0xFFFFFFFF));
        InstallWebScheduleHooks();
        previousClock = SetClock(&clock);
        clock.SetWallTime(today_at(8, 58));
        Start({});
        bar = BarWindowOf(app->Bar());
        ASSERT_NE(bar, nullptr);
        current = this;
        page_set_hooks(&WatchedTranslate, &WatchedInfo);
    }
    void TearDown() override {
        StagedEditorTest::TearDown();
        page_set_hooks(nullptr, nullptr);
        current = nullptr;
        SetClock(previousClock);
    }

    // Each sentence the translator sends, with how the program looked then.
    static long WatchedTranslate(long kind, const char* text, long* length, char* out,
                                 unsigned char* info) {
        ScheduleE2E* t = current;
        ++t->sentences;
        t->busy = t->busy && t->bar->IsBusy() &&
                  !t->bar->ButtonAt(CBwin::kTrans).IsWindowEnabled() &&
                  t->view->GetRunMode() == RUN_PAGE && g_scheduleRunning == 1;
        return t->app->GetServerClient()->TranslateSimple(kind, text, length, out, info, 0);
    }
    static long WatchedInfo(long* length, char* out, unsigned char* info) {
        return current->app->GetServerClient()->GetInfo(length, out, info);
    }
    // The message boxes shown, one a line, for the failures' messages.
    std::string Boxes() const {
        std::string texts;
        for (const auto& box : responder.boxes())
            texts += box.text + "\n";
        return texts;
    }
    // The clock moves on a minute; the timer's tick (and a run it starts)
    // is carried out.
    void NextMinute() {
        clock.Advance(60000);
        Pump();
    }

    static inline ScheduleE2E* current = nullptr;
    MinuteClock clock;
    Clock* previousClock = nullptr;
    CBwin* bar = nullptr;
    int sentences = 0;
    // At each sentence: the bar busy with its page button off, the view in
    // its page mode and the run flag set.
    bool busy = true;
};

TEST_F(ScheduleE2E, DailyEntryRunsOnceAtItsTimeAndItsSiteReadsOffline) {
    // A run's status ends with the time it ran at; the program is busy
    // while it runs and idle again after.
    struct Minute {
        const char* time;
        bool done;
    } const minutes[] = {{"8:59", false}, {"9:00", true}, {"9:01", true}, {"9:02", true}};
    for (const Minute& m : minutes) {
        NextMinute();
        const std::string status = schedule_value("LastUpdate0");
        EXPECT_EQ(status.rfind("正常終了", 0) == 0, m.done) << m.time << ": " << status << "\n"
                                                            << Boxes();
        if (m.done) {
            EXPECT_EQ(status.substr(status.size() - 6), "9時0分") << m.time << ": " << status;
        }
        EXPECT_EQ(sentences > 0, m.done) << m.time;
        EXPECT_FALSE(bar->IsBusy()) << m.time;
        EXPECT_TRUE(bar->ButtonAt(CBwin::kTrans).IsWindowEnabled()) << m.time;
        EXPECT_EQ(view->GetRunMode(), RUN_IDLE) << m.time;
        EXPECT_EQ(g_scheduleRunning, 0) << m.time;
    }

    // Each page the depth allows reached the site once (a second link to
    // a page is fetched from the browser's cache); the third level and the
    // other host's page never.
    const std::pair<const char*, int> requests[] = {
        {"/guide/index.html", 1},   {"/guide/start.html", 1},
        {"/guide/install.html", 1}, {"/guide/features.html", 1},
        {"/about.html", 1},         {"/guide/faq.html", 1},
        {"/guide/setup.html", 1},   {"/guide/requirements.html", 1},
        {"/guide/history.html", 1}, {"/license.html", 1},
        {"/guide/tips.html", 0},    {"/other.html", 0},
    };
    EXPECT_TRUE(busy);
    for (const auto& [path, count] : requests)
        EXPECT_EQ(site->Requests(path), count) << path;

    // The recorded result, shown as the schedule dialog shows it: the top
    // page in Japanese.
    const std::string result = schedule_value("TranFile0");
    ASSERT_EQ(result.rfind('/', 0), 0u) << result;
    ASSERT_TRUE(bridge_control::browse("file://" + result));
    const std::string text = shown("Text");
    EXPECT_TRUE(has_japanese(text)) << text;
    EXPECT_EQ(text.find(kTopSentence), std::string::npos) << text;

    // Its links lead to the local translations, in the page's order; the
    // other host's stays.
    const std::string links = shown("Links");
    const std::string port = site->Url("/").substr(std::string("http://127.0.0.1:").size());
    EXPECT_TRUE(std::regex_match(
        links,
        std::regex("(file:///[^\\n]+\\.htm\\n){4}http://localhost:" + port + "other\\.html")))
        << links;

    // The first link is the getting-started page, translated too.
    ASSERT_TRUE(bridge_control::browse(links.substr(0, links.find('\n'))));
    EXPECT_EQ(shown("Title"), "Getting Started");
    const std::string start = shown("Text");
    EXPECT_TRUE(has_japanese(start)) << start;
    EXPECT_EQ(start.find(kStartSentence), std::string::npos) << start;
    EXPECT_EQ(site->Requests("/other.html"), 0);
}

}  // namespace schedule_e2e

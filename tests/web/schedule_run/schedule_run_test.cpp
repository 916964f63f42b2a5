// The scheduled run on ejdesk's application: the pages of a small site
// (tests/support/site2) as local files, fetched and translated by the view
// (the bracketing stand-in server) through the browser command target into
// a cache folder of the test's own, with a browser of the test's own in this
// process answering the link's checks. The levels a run walks, the links it
// follows or leaves, the pages it rewrites, a stop half-way and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/htmllinks/htmllinks.h"
#include "platform/net/ddeml.h"
#include "tests/web/road/road_fixture.h"
#include "web/link/browser_link.h"
#include "web/schedule/schedule.h"

namespace {

const std::string kSite = "file://" SUITE_SOURCE_DIR "/tests/support/site2/";
const std::string kOtherHost = "http://localhost:@PORT@/other.html";

class RunHost : public ScheduleHost {
public:
    RunHost(road_test::TestHost& host, CLarkCmd& road) : host_(host), road_(road) {}
    BOOL IsMainWndEnabled() const override { return TRUE; }
    CWnd* MainWnd() override { return host_.MainWnd(); }
    CMorvView* ActiveView() override { return host_.ActiveView(); }
    CBwin* Bar() override { return nullptr; }
    CLarkCmd* Road() override { return &road_; }
    bool ExitRequested() const override { return false; }

private:
    road_test::TestHost& host_;
    CLarkCmd& road_;
};

// The link values of a page, sorted.
std::vector<std::string> links_of(const std::string& file) {
    std::vector<std::string> links;
    html_collect_links(file.c_str(), kScheduleLinkMask, links);
    std::sort(links.begin(), links.end());
    return links;
}

// The pages of one level, as paths under the site, sorted.
std::vector<std::string> pages_of(const std::vector<std::unique_ptr<TranURLs>>& level) {
    std::vector<std::string> pages;
    for (const auto& page : level)
        pages.push_back(page->url.rfind(kSite, 0) == 0 ? page->url.substr(kSite.size())
                                                       : page->url);
    std::sort(pages.begin(), pages.end());
    return pages;
}

bool starts_with(const std::string& text, const char* head) {
    return text.rfind(head, 0) == 0;
}

class ScheduleRunTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        AfxGetApp()->WriteProfileInt("Schedule", "AutoSave", 0);
        ServeBrowser();
        runHost_ = std::make_unique<RunHost>(*host_, *lark_);
        schedule_ = std::make_unique<CScheduleCmd>(*runHost_);
    }
    void TearDown() override {
        schedule_.reset();
        runHost_.reset();
        StopBrowser();
        RoadTest::TearDown();
    }
    // A browser that answers every verb, so that the run may link to it.
    static HDDEDATA Answer(UINT type, UINT, HCONV, HSZ topic, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
        char t[64] = {};
        DdeQueryString(peer_, topic, t, sizeof t, CP_WINANSI);
        if (type == XTYP_CONNECT)
            return reinterpret_cast<HDDEDATA>(std::strncmp(t, "WWW_", 4) == 0);
        return nullptr;
    }
    void ServeBrowser() {
        ASSERT_EQ(DdeInitialize(&peer_, Answer, APPCMD_FILTERINITS, 0), DMLERR_NO_ERROR);
        ASSERT_NE(DdeNameService(peer_, DdeCreateStringHandle(peer_, "Netscape", CP_WINANSI),
                                 nullptr, DNS_REGISTER),
                  nullptr);
        g_settings.browser.kind = BK_NETSCAPE;
    }
    void StopBrowser() {
        Brws_Unlink();
        g_browserLink = BrowserLinkState{};
        g_settings.browser.kind = BK_NONE;
        if (peer_ != 0)
            DdeUninitialize(peer_);
        peer_ = 0;
    }
    ScheduleEntry* Add(const std::string& url, int depth) {
        auto entry = std::make_unique<ScheduleEntry>();
        entry->url = url;
        entry->depth = depth;
        entry->BuildDescription();
        ScheduleEntry* added = entry.get();
        schedule_->Append(std::move(entry));
        return added;
    }
    // The result of the page of one level under the site path.
    std::string ResultOf(int level, const std::string& page) const {
        for (const auto& t : schedule_->LinkList(level))
            if (t->url == kSite + page)
                return t->result;
        return "<none>";
    }

    static DWORD peer_;
    std::unique_ptr<RunHost> runHost_;
    std::unique_ptr<CScheduleCmd> schedule_;
};
DWORD ScheduleRunTest::peer_ = 0;

// The walk down to the entry's depth: the top page's links and theirs,
// another host's page never, a page linked twice walked twice into one
// cache file, and every walked page pointing at the local translated pages.
TEST_F(ScheduleRunTest, WalksTheLinkLevelsDownToTheDepth) {
    const std::vector<std::string> level1 = {"about.html", "guide/features.html",
                                             "guide/install.html", "guide/start.html"};
    const std::vector<std::string> level2 = {
        "guide/faq.html",   "guide/faq.html",          "guide/history.html", "guide/index.html",
        "guide/setup.html", "guide/requirements.html", "license.html"};
    std::vector<std::string> sortedLevel2 = level2;
    std::sort(sortedLevel2.begin(), sortedLevel2.end());
    struct Case {
        int depth;
        std::vector<std::string> level1, level2;
    } const cases[] = {
        {0, {}, {}},
        {1, level1, {}},
        {2, level1, sortedLevel2},
        // A hand-edited registry value walks as deep as a run may.
        {5, level1, sortedLevel2},
    };
    const std::vector<std::string> topLinks = {"../about.html", "features.html", kOtherHost,
                                               "install.html", "start.html"};
    for (const Case& c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.depth));
        ScheduleEntry* entry = Add(kSite + "guide/index.html", c.depth);
        schedule_->RunOne(entry);
        EXPECT_EQ(g_scheduleRunning, 0);
        EXPECT_TRUE(starts_with(entry->status, "正常終了")) << entry->status;
        ASSERT_EQ(schedule_->LinkList(0).size(), 1u);
        const std::string top = schedule_->LinkList(0)[0]->result;
        EXPECT_EQ(entry->resultFile, top);
        EXPECT_EQ(pages_of(schedule_->LinkList(1)), c.level1);
        EXPECT_EQ(pages_of(schedule_->LinkList(2)), c.level2);
        EXPECT_TRUE(schedule_->LinkList(3).empty());
        if (c.depth == 0) {
            // Nothing walked, nothing rewritten.
            EXPECT_EQ(links_of(top), topLinks);
            continue;
        }
        // The walked pages' links name the local translated pages; another
        // host's link stays as it was.
        ASSERT_EQ(top.rfind('/', 0), 0u) << top;
        std::vector<std::string> rewritten = {kOtherHost};
        for (const std::string& page : level1)
            rewritten.push_back("file://" + ResultOf(1, page));
        std::sort(rewritten.begin(), rewritten.end());
        EXPECT_EQ(links_of(top), rewritten);
        const std::string start = ResultOf(1, "guide/start.html");
        if (c.depth == 1) {
            EXPECT_EQ(links_of(start), (std::vector<std::string>{"faq.html", "index.html"}));
            continue;
        }
        // Both links to the questions page were walked into one file.
        const std::string faq = ResultOf(2, "guide/faq.html");
        for (const auto& t : schedule_->LinkList(2)) {
            if (t->url == kSite + "guide/faq.html") {
                EXPECT_EQ(t->result, faq);
            }
        }
        EXPECT_EQ(links_of(ResultOf(1, "guide/features.html")),
                  (std::vector<std::string>{"file://" + faq}));
        std::vector<std::string> startLinks = {"file://" + faq, "file://" + top};
        std::sort(startLinks.begin(), startLinks.end());
        EXPECT_EQ(links_of(start), startLinks);
        // The deepest level is translated but not walked.
        EXPECT_EQ(links_of(faq), (std::vector<std::string>{"tips.html"}));
        EXPECT_EQ(ResultOf(3, "guide/tips.html"), "<none>");
    }
}

// A stop during the walk fails the run: no page is rewritten and the
// entry's last result is forgotten. The stop does not outlive its run.
TEST_F(ScheduleRunTest, StopHalfWayFailsTheRunAndRewritesNothing) {
    ScheduleEntry* entry = Add(kSite + "guide/index.html", 2);
    schedule_->RunOne(entry);
    ASSERT_FALSE(entry->resultFile.empty());
    const size_t whole = Sent();

    page_test::g_sent.clear();
    size_t sentences = 0;
    road_test::g_beforeSentence = [&] {
        if (++sentences == whole / 2)
            lark_->OnTransStop();
    };
    schedule_->RunOne(entry);
    EXPECT_EQ(g_scheduleRunning, 0);
    EXPECT_TRUE(starts_with(entry->status, "更新できません")) << entry->status;
    EXPECT_EQ(entry->resultFile, "");
    EXPECT_LT(Sent(), whole);
    // The top page and the pages walked before the stop keep their links.
    ASSERT_EQ(schedule_->LinkList(0).size(), 1u);
    EXPECT_EQ(links_of(schedule_->LinkList(0)[0]->result),
              (std::vector<std::string>{"../about.html", "features.html", kOtherHost,
                                        "install.html", "start.html"}));
    for (const auto& t : schedule_->LinkList(1))
        for (const std::string& link : links_of(t->result))
            EXPECT_FALSE(starts_with(link, "file:")) << t->url << ": " << link;

    road_test::g_beforeSentence = nullptr;
    schedule_->RunOne(entry);
    EXPECT_TRUE(starts_with(entry->status, "正常終了")) << entry->status;
    EXPECT_FALSE(entry->resultFile.empty());
}

// A run that cannot start or whose page fails: the bookkeeping on each
// path, and the schedule saved whatever the auto-save setting says.
TEST_F(ScheduleRunTest, FailuresKeepTheBookkeeping) {
    ScheduleEntry* good = Add(kSite + "guide/index.html", 0);
    schedule_->RunOne(good);
    ASSERT_FALSE(good->resultFile.empty());

    // The page is gone: the run fails, nothing is walked, the old result
    // is forgotten.
    good->url = kSite + "guide/missing.html";
    schedule_->RunOne(good);
    EXPECT_TRUE(starts_with(good->status, "更新できません")) << good->status;
    EXPECT_EQ(good->resultFile, "");
    EXPECT_TRUE(schedule_->LinkList(0).empty());
    EXPECT_EQ(g_scheduleRunning, 0);

    // The stored schedule has the failed run.
    schedule_->Load(FALSE);
    ASSERT_EQ(schedule_->Entries().size(), 1u);
    ScheduleEntry* stored = schedule_->Entries()[0].get();
    EXPECT_TRUE(starts_with(stored->status, "更新できません")) << stored->status;

    // The browser does not answer: no run, the status as it was.
    StopBrowser();
    g_settings.browser.kind = BK_NETSCAPE;
    g_settings.browser.netscapePath = "/nonexistent/browser";
    const std::string before = stored->status;
    const size_t boxes = responder_.boxes().size();
    stored->url = kSite + "guide/index.html";
    schedule_->RunOne(stored);
    EXPECT_EQ(stored->status, before);
    EXPECT_EQ(g_scheduleRunning, 0);
    ASSERT_GT(responder_.boxes().size(), boxes);
    EXPECT_EQ(responder_.boxes().back().text, "ブラウザを使用できません");
    g_settings.browser.kind = BK_NONE;

    // A run already under way: nothing happens.
    g_scheduleRunning = 1;
    schedule_->RunOne(stored);
    EXPECT_EQ(stored->status, before);
    g_scheduleRunning = 0;
}

}  // namespace

// The road of a page end to end with real parts: ejdesk's application (in
// this process) with the real morvsrv from the stage, linked as Netscape to
// the browser bridge on a headless Chromium (one per suite), and a small
// English site (a frameset with a contents frame and release notes, links
// and an image) on a loopback HTTP server. The page command translates the
// page the browser shows, its frames included, with the floating bar busy,
// and the browser shows the result: its title and text are read back
// through the bridge. A second request is a cache hit (no page requested
// from the site, no sentence translated); the retranslate command bypasses
// the cache; a click on the bar's stop button during the translation
// (pumped by the progress callback, setting the bar's stop request) shows
// nothing, and a later request translates the page again.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "app/trnsrv/transrv.h"
#include "editor/pagetrans/page_translate.h"
#include "ejdesk/ejdesk_app.h"
#include "ejdesk/web_bar_hooks.h"
#include "platform/win/queue.h"
#include "support/bridge_control.h"
#include "support/browser_suite.h"
#include "support/loopback_site.h"
#include "support/page_road.h"
#include "support/staged_editor_test.h"
#include "web/bar/bwin.h"
#include "web/road/lark_cmd.h"

namespace road_e2e {

using bridge_control::shown;

// A title is copied as it stands (the translator leaves verbatim elements,
// the title among them, untranslated).
constexpr const char* kTitle = "Release Notes";
constexpr const char* kNotesSentence = "This version adds a new search window.";

using page_road::has_japanese;

class PageRoadE2E : public BrowserEditorTest<PageRoadE2E> {
public:
    static constexpr const char* kSiteFolder = SUITE_SOURCE_DIR "/tests/support/site";

protected:
    void SetUp() override {
        BrowserEditorTest::SetUp();
        if (SetUpStopped())
            return;
        Start({});
        bar = BarWindowOf(app->Bar());
        ASSERT_NE(bar, nullptr);
        startBoxes = responder.boxes().size();
        // The view's hooks, counted: each sentence the translator sends.
        current = this;
        page_set_hooks(&CountedTranslate, &CountedInfo);
    }
    void TearDown() override {
        StagedEditorTest::TearDown();
        page_set_hooks(nullptr, nullptr);
        current = nullptr;
    }

    static long CountedTranslate(long kind, const char* text, long* length, char* out,
                                 unsigned char* info) {
        PageRoadE2E* t = current;
        t->busy = t->busy && t->bar->IsBusy();
        // The person clicks the bar's stop button; the progress callback
        // pumps the click.
        if (++t->calls == t->stopAt)
            PostMessage(t->bar->ButtonAt(CBwin::kStop).m_hWnd, BM_CLICK, 0, 0);
        return t->app->GetServerClient()->TranslateSimple(kind, text, length, out, info, 0);
    }
    static long CountedInfo(long* length, char* out, unsigned char* info) {
        return current->app->GetServerClient()->GetInfo(length, out, info);
    }

    // A command of the bar or the menu; it returns when the road has ended.
    void Command(UINT id) {
        calls = 0;
        busy = true;
        app->m_pMainWnd->SendMessage(WM_COMMAND, id);
        Pump();
        EXPECT_FALSE(bar->IsBusy());
    }
    // The pages the site has served (the image is the browser's business).
    static int PageRequests() { return site->Requests() - site->Requests("/logo.gif"); }
    // The shown page's address, from the browser's window information.
    static std::string ShownUrl() {
        const std::string info =
            bridge_control::request("Netscape", "WWW_GetWindowInfo", "4294967295");
        return info.substr(0, info.find("\",\""));
    }
    struct Page {
        std::string url, title, text;
    };
    static Page Shown() { return {ShownUrl(), shown("Title"), shown("Text")}; }
    // The message boxes shown since the start, one a line (the start's own
    // tell of the stage's missing learning and user dictionaries).
    std::string NewBoxes() const {
        std::string texts;
        for (size_t i = startBoxes; i < responder.boxes().size(); ++i)
            texts += responder.boxes()[i].text + "\n";
        return texts;
    }

    static PageRoadE2E* current;
    CBwin* bar = nullptr;
    int calls = 0;
    bool busy = true;  // the bar was busy at each sentence
    int stopAt = 0;    // the sentence whose translation clicks the stop button
    size_t startBoxes = 0;
};
PageRoadE2E* PageRoadE2E::current = nullptr;

TEST_F(PageRoadE2E, PageCommandShowsTheTranslationAndTheSecondRequestIsACacheHit) {
    ASSERT_TRUE(bridge_control::browse(site->Url("/")));
    ASSERT_NE(shown("Text").find(kNotesSentence), std::string::npos) << shown("Text");

    Command(ID_BROWSER_PAGE_TRANS);
    const Page translated = Shown();
    EXPECT_EQ(translated.url.rfind("\"file://", 0), 0u) << translated.url << "\n" << NewBoxes();
    EXPECT_EQ(translated.title, kTitle);
    // The frames were translated too and the page points at them.
    EXPECT_TRUE(has_japanese(translated.text)) << translated.text;
    EXPECT_EQ(translated.text.find(kNotesSentence), std::string::npos) << translated.text;
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(busy);

    // The person goes back to the page and asks again: the cache answers.
    ASSERT_TRUE(bridge_control::browse(site->Url("/")));
    ASSERT_EQ(ShownUrl(), "\"" + site->Url("/"));
    const int requests = PageRequests();
    Command(ID_BROWSER_PAGE_TRANS);
    const Page again = Shown();
    EXPECT_EQ(again.url, translated.url);
    EXPECT_EQ(again.text, translated.text);
    EXPECT_EQ(PageRequests(), requests);
    EXPECT_EQ(calls, 0);

    // The retranslate command does not take the cache's page.
    ASSERT_TRUE(bridge_control::browse(site->Url("/")));
    Command(ID_BROWSER_PAGE_RETRANS);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(Shown().text, translated.text);
    EXPECT_EQ(NewBoxes(), "");
}

TEST_F(PageRoadE2E, StopHalfWayShowsNothingAndALaterRequestTranslatesAgain) {
    ASSERT_TRUE(bridge_control::browse(site->Url("/")));
    const Page original = Shown();
    stopAt = 1;
    Command(ID_BROWSER_PAGE_TRANS);
    const int stoppedCalls = calls;
    const Page stopped = Shown();
    EXPECT_EQ(stopped.url, original.url);
    EXPECT_EQ(stopped.text, original.text);

    // Nothing the stopped run left passes for a finished translation.
    stopAt = 0;
    Command(ID_BROWSER_PAGE_TRANS);
    // The stop came half-way: fewer sentences than the whole road sends.
    EXPECT_GE(stoppedCalls, 1);
    EXPECT_LT(stoppedCalls, calls);
    const Page translated = Shown();
    EXPECT_EQ(translated.url.rfind("\"file://", 0), 0u) << translated.url << "\n" << NewBoxes();
    EXPECT_TRUE(has_japanese(translated.text)) << translated.text;
    EXPECT_EQ(translated.text.find(kNotesSentence), std::string::npos) << translated.text;
}

}  // namespace road_e2e

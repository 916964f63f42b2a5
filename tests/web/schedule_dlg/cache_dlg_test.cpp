// The browser-cache dialog over the browser's URL cache: the pages it
// lists, sorting, adding the chosen ones (once each, within the limit) and
// its layout when resized.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/net/urlcache.h"
#include "schedule_dlg_fixture.h"
#include "web/link/browser_link.h"
#include "web/schedule_dlg/browser_cache_dlg.h"

namespace {

// Drives the browser-cache dialog with window messages and checks both its rows and what it adds
// to the schedule. A test records pages with Cache, builds and opens the schedule window with Make
// and Open, then calls Run, which queues a driver and sends the command that brings the dialog up.
// The driver works while that command is still being handled, so checks on the schedule can follow
// as soon as Run returns. The browser link's kind is a global that the fixture sets for each test
// and puts back afterwards.
class CacheDlgTest : public ScheduleDlgTest {
protected:
    void SetUp() override {
        ScheduleDlgTest::SetUp();
        savedKind_ = g_browserLink.kind;
        g_browserLink.kind = BK_IE;
    }
    void TearDown() override {
        g_browserLink.kind = savedKind_;
        ScheduleDlgTest::TearDown();
    }
    // Records each URL as fetched into a file of its own.
    void Cache(const std::vector<std::string>& urls) {
        for (size_t i = 0; i < urls.size(); ++i) {
            // Numbering restarts at 0 on each call, so a second call in the same test would write
            // over the first one's files.
            const std::string file = dir.file("cached" + std::to_string(i) + ".htm");
            std::ofstream(file) << "page";
            ASSERT_EQ(urlcache_record(urls[i], file), ST_OK);
        }
    }
    // Runs the cache dialog from the schedule window with `drive`.
    void Run(std::function<void(HWND dialog, HWND list)> drive, bool* stayedOpen = nullptr) {
        // Queued before the command is sent, because the dialog is modal and the driver has to be
        // waiting when it opens.
        Drive([drive](HWND d) { drive(d, GetDlgItem(d, IDC_CACHE_LIST)); }, stayedOpen);
        Command(ID_SCHEDULE_ADD_FROM_CACHE);
        EXPECT_EQ(responder.dialogs().back(), IDD_BROWSER_CACHE);
    }
    // Gives the row of `url` as the list stands now; a later sort makes it stale. A URL that isn't
    // listed gives the row count, so 4 for a list of four rows.
    int Find(HWND list, const std::string& url) {
        const auto urls = Column(list, 0);
        return static_cast<int>(std::find(urls.begin(), urls.end(), url) - urls.begin());
    }

    int savedKind_ = BK_NONE;
};

TEST_F(CacheDlgTest, ListsOnlyPagesAndAddsEachOnce) {
    Cache({"http://h/a.html", "http://h/logo.gif", "http://h/dir/", "http://h/notes.txt",
           "http://h/OLD.HTM", "cookie:user@h/", "http://h/style.css"});
    Make({});
    Open();
    bool stayed = false;
    Run(
        [&](HWND, HWND list) {
            // Compared as a sorted copy, so the dialog's own order doesn't matter here. The image,
            // the cookie and the style sheet are left out, while the upper-case .HTM and the URL
            // ending in a slash count as pages.
            auto urls = Column(list, 0);
            std::sort(urls.begin(), urls.end());
            EXPECT_EQ(urls, (std::vector<std::string>{"http://h/OLD.HTM", "http://h/a.html",
                                                      "http://h/dir/", "http://h/notes.txt"}));
            ControlChoose(list, Find(list, "http://h/dir/"));
            // The row is still chosen at the second click, which must add nothing, show no box and
            // leave the dialog open.
            for (int i = 0; i < 2; ++i)
                ControlClick(GetDlgItem(GetParent(list), IDC_CACHE_ADD));
        },
        &stayed);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(schedule->Entries().size(), 1u);
    EXPECT_EQ(schedule->Entries()[0]->url, "http://h/dir/");
    EXPECT_EQ(schedule->Entries()[0]->title, "");
    EXPECT_TRUE(responder.boxes().empty());
}

TEST_F(CacheDlgTest, HeaderClicksSortByUrl) {
    Cache({"http://h/b.html", "http://h/C.html", "http://h/a.html"});
    Make({});
    Open();
    Run([&](HWND, HWND list) {
        // The order is by bytes: 'C' (0x43) comes before 'a' (0x61), where an order ignoring case
        // would give a, b, C. A second click reverses it.
        ControlClickColumn(list, 0);
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"http://h/C.html", "http://h/a.html",
                                                             "http://h/b.html"}));
        ControlClickColumn(list, 0);
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"http://h/b.html", "http://h/a.html",
                                                             "http://h/C.html"}));
    });
}

TEST_F(CacheDlgTest, WithoutABrowserTheListIsEmpty) {
    Cache({"http://h/a.html"});
    // Changed only after the page is recorded, so the empty list comes from the missing browser
    // and not from an empty cache.
    g_browserLink.kind = BK_NONE;
    Make({});
    Open();
    Run([&](HWND d, HWND list) {
        EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 0);
        ControlClick(GetDlgItem(d, IDC_CACHE_ADD));
    });
    EXPECT_TRUE(schedule->Entries().empty());
}

// Each chosen page past the 50th is refused with its own warning.
TEST_F(CacheDlgTest, AddingPastTheLimitIsRefused) {
    Cache({"http://h/a.html", "http://h/b.html"});
    Make({}, 0);
    // Leaves room for a single entry: of the two pages chosen below, one fills the schedule and
    // the other brings up the warning.
    Fill(kScheduleMaxEntries - 1);
    Open();
    Run([&](HWND d, HWND list) {
        ControlChoose(list, 0);
        ControlChoose(list, 1);
        ControlClick(GetDlgItem(d, IDC_CACHE_ADD));
    });
    EXPECT_EQ(schedule->Entries().size(), static_cast<size_t>(kScheduleMaxEntries));
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].text, "これ以上追加できません。");
}

// Resized, the list keeps its margins and the buttons their distances
// from the bottom-right corner.
TEST_F(CacheDlgTest, ResizingKeepsTheMargins) {
    Make({});
    Open();
    Run([&](HWND d, HWND list) {
        // Gives a control's rectangle in the dialog's client coordinates, so rectangles taken
        // before and after the resize can be compared directly.
        auto child = [d](HWND w) {
            RECT r;
            GetWindowRect(w, &r);
            POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
            for (POINT& p : corners)
                ScreenToClient(d, &p);
            return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        };
        const int ids[] = {IDC_CACHE_LIST, IDOK, IDCANCEL, IDC_CACHE_ADD};
        std::vector<RECT> before;
        for (int id : ids)
            before.push_back(child(GetDlgItem(d, id)));
        RECT window;
        GetWindowRect(d, &window);
        // The top-left corner stays put and the window grows by 120 across and 70 down; the frame
        // keeps its size, so the client area grows by the same amounts.
        MoveWindow(d, window.left, window.top, window.right - window.left + 120,
                   window.bottom - window.top + 70, TRUE);
        const RECT list0 = before[0], list1 = child(list);
        EXPECT_EQ(list1.left, list0.left);
        EXPECT_EQ(list1.top, list0.top);
        EXPECT_EQ(list1.right, list0.right + 120);
        EXPECT_EQ(list1.bottom, list0.bottom + 70);
        // Starts at 1 because ids[0] is the list, which stretches; the buttons move by the full
        // growth and keep their width.
        for (size_t i = 1; i < 4; ++i) {
            const RECT r = child(GetDlgItem(d, ids[i]));
            EXPECT_EQ(r.left, before[i].left + 120) << ids[i];
            EXPECT_EQ(r.top, before[i].top + 70) << ids[i];
            EXPECT_EQ(r.right - r.left, before[i].right - before[i].left) << ids[i];
        }
    });
}

}  // namespace

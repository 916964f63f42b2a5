// The schedule window: its list and texts, sorting, its layout kept across
// openings, closing with unsaved changes, deleting, the popup, and adding
// local files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "schedule_dlg_fixture.h"
#include "web/link/browser_link.h"
#include "web/schedule_dlg/schedule_update_dlg.h"

namespace {

// Runs the schedule window against a schedule loaded from the registry and checks the rows, the
// entries in memory and what is stored. A test seeds the registry with Make, opens the window with
// Open, then sends commands or acts on the list. Answers to boxes, popups and file dialogs are
// queued in the responder before the action that asks for them, since the action doesn't return
// until they are given. The open window is reached through g_scheduleDlg, which is null once it
// has closed.
const std::string kAskSave = "スケジュールの変更を保存しますか?";

TEST_F(ScheduleDlgTest, ListShowsEachEntrysTextsInListOrder) {
    Make({{"http://a.example/", SCHEDULE_DAILY, "A page"}, {"http://b.example/x.html"}});
    HWND list = Open();
    EXPECT_EQ(Column(list, 0),
              (std::vector<std::string>{"http://a.example/", "http://b.example/x.html"}));
    // The seeds set neither time nor depth, so the daily entry shows 0:00 and depth 0; the second
    // seed leaves its kind out and gets the manual default.
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"毎日 0時0分 深さ0", "手動で更新"}));
    EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"未翻訳", "未翻訳"}));
    EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"A page", ""}));
    // The schedule's own changes reach the open list.
    schedule->AddPage("http://c.example/", "C");
    EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"A page", "", "C"}));
    // A search from -1 starts at the first row, so the answer 2 means that the added page is
    // selected and that neither row before it is.
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 2);
}

// Column 1 orders by update kind, the others by their text byte by byte; a
// second click on the same column reverses the order.
TEST_F(ScheduleDlgTest, HeaderClicksSortAndToggleTheDirection) {
    // Seeded in the reverse of the sorted order, so the first click has to move rows. By kind the
    // order is daily, weekly, manual; by URL 'C' (0x43) comes before the small letters. Both give
    // C, a, b.
    Make({{"http://b/", SCHEDULE_MANUAL},
          {"http://a/", SCHEDULE_WEEKLY},
          {"http://C/", SCHEDULE_DAILY}});
    HWND list = Open();
    // The clicks act on one window, so each case builds on the one before. Changing column starts
    // again at 1 even after a descending sort: the last click returns to column 1, left at -1
    // earlier, and must sort upwards.
    const struct {
        int column;
        std::vector<std::string> urls;
        int direction;
    } clicks[] = {
        {1, {"http://C/", "http://a/", "http://b/"}, 1},
        {1, {"http://b/", "http://a/", "http://C/"}, -1},
        {0, {"http://C/", "http://a/", "http://b/"}, 1},
        {0, {"http://b/", "http://a/", "http://C/"}, -1},
        {1, {"http://C/", "http://a/", "http://b/"}, 1},
    };
    for (const auto& click : clicks) {
        ControlClickColumn(list, click.column);
        EXPECT_EQ(Column(list, 0), click.urls) << "column " << click.column;
        EXPECT_EQ(g_scheduleDlg->SortDirection(), click.direction);
    }
}

TEST_F(ScheduleDlgTest, ColumnWidthsAndPlaceAreKeptForTheNextOpening) {
    Make({{"http://a/"}});
    HWND list = Open();
    // Nothing has been stored yet, so these are the default widths.
    for (int i = 0; i < kScheduleColumns; ++i)
        EXPECT_EQ(SendMessage(list, LVM_GETCOLUMNWIDTH, i, 0), 100) << i;
    ControlDragColumn(list, 2, 180);
    g_scheduleDlg->MoveWindow(40, 50, 500, 300);
    RECT placed, client, filled;
    g_scheduleDlg->GetWindowRect(&placed);
    // The list fills the client area.
    g_scheduleDlg->GetClientRect(&client);
    GetWindowRect(list, &filled);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height to
    // compare with.
    EXPECT_EQ(filled.right - filled.left, client.right);
    EXPECT_EQ(filled.bottom - filled.top, client.bottom);
    Command(IDOK);
    ASSERT_EQ(g_scheduleDlg, nullptr);
    // The width must already be in the registry once the window has closed, before another opening
    // reads it.
    EXPECT_EQ(static_cast<int>(app.GetProfileInt(kScheduleSection, "ColumnWidth2", 0)), 180);

    // The earlier handle went with the closed window, so the list has to be fetched again.
    list = Open();
    const int widths[] = {100, 100, 180, 100};
    for (int i = 0; i < kScheduleColumns; ++i)
        EXPECT_EQ(SendMessage(list, LVM_GETCOLUMNWIDTH, i, 0), widths[i]) << i;
    RECT again;
    g_scheduleDlg->GetWindowRect(&again);
    EXPECT_EQ(again.left, placed.left);
    EXPECT_EQ(again.top, placed.top);
    EXPECT_EQ(again.right, placed.right);
    EXPECT_EQ(again.bottom, placed.bottom);
}

// The same for a window owned by another that does not sit at the
// desktop's corner.
TEST_F(ScheduleDlgTest, PlaceIsKeptForAnOwnedWindow) {
    Make({{"http://a/"}});
    // Puts the owner at 100,200. If the place were saved in screen coordinates and restored
    // relative to the owner, or the other way round, the reopened window would be off by that
    // much.
    main.MoveWindow(100, 200, 800, 600);
    // Creates the window directly so that `main` can be given as its owner. g_scheduleDlg is set
    // by hand because Command and the fixture's Close find the window through it.
    auto open = [&] {
        auto* dialog = new CScheduleDlg(*schedule, &main);
        EXPECT_TRUE(dialog->Create());
        g_scheduleDlg = dialog;
        return dialog;
    };
    open()->MoveWindow(140, 250, 500, 300);
    RECT placed, again;
    g_scheduleDlg->GetWindowRect(&placed);
    Command(IDOK);
    ASSERT_EQ(g_scheduleDlg, nullptr);
    open()->GetWindowRect(&again);
    EXPECT_EQ(again.left, placed.left);
    EXPECT_EQ(again.top, placed.top);
    EXPECT_EQ(again.right, placed.right);
    EXPECT_EQ(again.bottom, placed.bottom);
}

// With auto-save off an added page is an unsaved change; how the window is
// closed decides whether it is kept, dropped or the window stays.
TEST_F(ScheduleDlgTest, ClosingWithUnsavedChanges) {
    // The close item offers a cancel that keeps the window open, closing the window itself asks
    // only yes or no, and Esc drops the change without asking.
    const struct {
        const char* name;
        UINT how;                 // IDOK (the close item), IDCANCEL (Esc) or WM_CLOSE
        int answer;               // 0: no box expected
        std::vector<UINT> asked;  // the boxes' buttons
        bool open;
        // Counts in memory and in the registry. Each case starts from 2 and 1, the added page not
        // being stored. Yes stores it, giving 2 and 2. No through the close item takes it out
        // again, giving 1 and 1, while no on WM_CLOSE leaves memory alone, giving 2 and 1.
        int entries, stored;
    } cases[] = {
        {"close, yes", IDOK, IDYES, {MB_YESNOCANCEL}, false, 2, 2},
        {"close, no", IDOK, IDNO, {MB_YESNOCANCEL}, false, 1, 1},
        {"close, cancel", IDOK, IDCANCEL, {MB_YESNOCANCEL}, true, 2, 1},
        {"Esc", IDCANCEL, 0, {}, false, 1, 1},
        {"window closed, yes", WM_CLOSE, IDYES, {MB_YESNO}, false, 2, 2},
        {"window closed, no", WM_CLOSE, IDNO, {MB_YESNO}, false, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also closes the window that the cancel case leaves open, clearing the modified flag
        // first so that no box appears.
        Make({{"http://kept/"}}, 0);
        Open();
        schedule->AddPage("http://added/", "");
        ASSERT_EQ(schedule->IsModified(), 1);
        // The responder keeps the boxes of all cases, so only those from this index on belong to
        // the current one.
        const size_t before = responder.boxes().size();
        if (c.answer != 0)
            responder.Script({c.answer});
        if (c.how == WM_CLOSE)
            SendMessage(g_scheduleDlg->m_hWnd, WM_CLOSE, 0, 0);
        else
            Command(c.how);
        std::vector<UINT> asked;
        for (size_t i = before; i < responder.boxes().size(); ++i) {
            EXPECT_EQ(responder.boxes()[i].text, kAskSave);
            asked.push_back(responder.boxes()[i].buttons());
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(g_scheduleDlg != nullptr, c.open);
        EXPECT_EQ(schedule->Entries().size(), static_cast<size_t>(c.entries));
        EXPECT_EQ(StoredCount(), c.stored);
    }
}

// Each selected entry is asked about by its URL; only a yes deletes.
TEST_F(ScheduleDlgTest, DeleteAsksForEachSelectedEntry) {
    Make({{"http://a/"}, {"http://b/"}, {"http://c/"}});
    HWND list = Open();
    ControlChoose(list, 0);
    ControlChoose(list, 2);
    responder.Script({IDNO, IDYES});
    Command(ID_SCHEDULE_DELETE);
    ASSERT_EQ(responder.boxes().size(), 2u);
    EXPECT_EQ(responder.boxes()[0].text, "http://a/を削除しますか？");
    EXPECT_EQ(responder.boxes()[1].text, "http://c/を削除しますか？");
    EXPECT_EQ(Urls(), (std::vector<std::string>{"http://a/", "http://b/"}));
    EXPECT_EQ(Column(list, 0), Urls());
    // Make turns auto-save on by default, so the deletion reaches the registry without a save
    // command.
    EXPECT_EQ(StoredCount(), 2);
    // Nothing selected: nothing asked.
    SendMessage(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), [] {
        // Static because the pointer is used after the lambda returns. Its state is zero, so with
        // the selected bit in the mask and -1 as the item, the message clears the selection on
        // every row.
        static LVITEM none;
        none.stateMask = LVIS_SELECTED;
        return reinterpret_cast<LPARAM>(&none);
    }());
    Command(ID_SCHEDULE_DELETE);
    EXPECT_EQ(responder.boxes().size(), 2u);
}

// Run now takes the selected entry, from the menu or the list's popup;
// run all takes every entry.
TEST_F(ScheduleDlgTest, RunCommandsRunTheirEntries) {
    g_settings.browser.kind = BK_IE;
    const struct {
        const char* name;
        UINT command;
        bool popup;
        std::vector<std::string> runs;
    } cases[] = {
        {"run now", ID_SCHEDULE_TRANS_NOW, false, {"http://b/"}},
        {"run now from the popup", ID_SCHEDULE_TRANS_NOW, true, {"http://b/"}},
        {"run all", ID_SCHEDULE_TRANS_ALL_NOW, false, {"http://a/", "http://b/", "http://c/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes a new schedule for each case, so `runs` starts empty and holds only this case's
        // entries.
        Make({{"http://a/"}, {"http://b/"}, {"http://c/"}});
        HWND list = Open();
        ControlChoose(list, 1);
        if (c.popup) {
            responder.ScriptMenu(c.command);
            SendMessage(list, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
            MSG msg;
            // Delivers whatever the popup has posted before the runs are compared.
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
        } else {
            Command(c.command);
        }
        EXPECT_EQ(schedule->runs, c.runs);
    }
    // g_settings outlives the test, so the kind is put back for the tests that follow.
    g_settings.browser.kind = BK_NONE;
}

// A right click opens the list's popup; its command reaches the window.
TEST_F(ScheduleDlgTest, ListPopupCommandsGoToTheWindow) {
    Make({{"http://a/"}});
    HWND list = Open();
    ControlChoose(list, 0);
    // Two things are queued: the menu choice for the right click, and the yes for the question
    // that deleting then asks.
    responder.ScriptMenu(ID_SCHEDULE_DELETE);
    responder.Script({IDYES});
    SendMessage(list, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    ASSERT_EQ(responder.menus().size(), 1u);
    EXPECT_EQ(responder.menus()[0].front(), "今すぐ翻訳(&T)");
    EXPECT_TRUE(schedule->Entries().empty());
}

// Showing a result refreshes its file's time; a result file that has gone
// is not made again.
TEST_F(ScheduleDlgTest, ShowingAResultTouchesOnlyAnExistingFile) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        bool exists;
        UINT how;  // a command, or 0 for a double click
    } cases[] = {
        {"kept, double click", true, 0},
        {"kept, command", true, ID_SCHEDULE_SHOW_RESULT},
        {"gone, double click", false, 0},
        {"gone, command", false, ID_SCHEDULE_SHOW_RESULT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make({{"http://a/"}});
        const std::string result = dir.file("result.htm");
        // The file is left over from the case before, and the "gone" cases need it absent.
        // Removing a file that doesn't exist does no harm.
        fs::remove(result);
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
        if (c.exists) {
            std::ofstream(result) << "<p>result</p>";
            fs::last_write_time(result, old);
        }
        // Set on the loaded entry only, since the registry was written by Make before this.
        schedule->Entries()[0]->resultFile = result;
        HWND list = Open();
        ControlChoose(list, 0);
        if (c.how == 0)
            ControlDoubleClick(list, 0);
        else
            Command(c.how);
        EXPECT_EQ(fs::exists(result), c.exists);
        if (c.exists) {
            // A touched file is about 48 hours newer than `old` and an untouched one equals it, so
            // a bound of 47 hours tells them apart with an hour to spare for clock and file system
            // rounding.
            EXPECT_GT(fs::last_write_time(result), old + std::chrono::hours(47));
        }
    }
}

// The commands on an entry do nothing while none is chosen.
TEST_F(ScheduleDlgTest, EntryCommandsNeedASelection) {
    Make({{"http://a/"}});
    const std::string result = dir.file("result.htm");
    schedule->Entries()[0]->resultFile = result;
    Open();
    // Settings would open a dialog and delete would ask in a box, so both records staying empty
    // shows that the commands stopped at the missing selection.
    for (UINT id :
         {ID_SCHEDULE_SETTINGS, ID_SCHEDULE_DELETE, ID_SCHEDULE_SHOW_RESULT, ID_SCHEDULE_TRANS_NOW})
        Command(id);
    EXPECT_TRUE(responder.dialogs().empty());
    EXPECT_TRUE(responder.boxes().empty());
    EXPECT_EQ(schedule->Entries().size(), 1u);
}

// Local files become "file://" URLs whose path leads back to the file.
TEST_F(ScheduleDlgTest, LocalFilesAreAddedAsFileUrls) {
    Make({});
    Open();
    // The space in the folder name has to survive the way into the URL and back; the URL is
    // expected to hold it as it is, not escaped.
    std::filesystem::create_directories(dir.file("page 1"));
    const std::vector<std::string> files = {dir.file("page 1/a.html"), dir.file("b.txt")};
    // Each file contains its own path, so a copy made from the wrong file would show in its text.
    for (const std::string& f : files)
        std::ofstream(f) << "<p>" << f << "</p>";
    // Plays the user picking both files: `files` carries the whole selection, `file` the first of
    // them, and TRUE accepts the dialog.
    responder.ScriptFileDialog([&](OPENFILENAME& ofn) {
        ofn.files = files;
        ofn.file = files[0];
        return TRUE;
    });
    Command(ID_SCHEDULE_ADD_LOCAL_FILE);
    ASSERT_EQ(responder.fileDialogs().size(), 1u);
    const OPENFILENAME& asked = responder.fileDialogs()[0];
    EXPECT_EQ(asked.title, "ﾛｰｶﾙﾌｧｲﾙを開く");
    EXPECT_NE(asked.flags & OFN_ALLOWMULTISELECT, 0u);
    EXPECT_NE(asked.flags & OFN_FILEMUSTEXIST, 0u);
    ASSERT_EQ(schedule->Entries().size(), files.size());
    // Entries are expected in the order the files were picked, so index i pairs an entry with its
    // file.
    for (size_t i = 0; i < files.size(); ++i) {
        const ScheduleEntry& e = *schedule->Entries()[i];
        EXPECT_EQ(e.url, "file://" + files[i]);
        EXPECT_EQ(e.title, "ﾛｰｶﾙﾌｧｲﾙ");
        BrwsUrlParts parts;
        ASSERT_EQ(Brws_SplitUrl(e.url.c_str(), &parts), 1);
        EXPECT_EQ(parts.kind, 8);
        std::string local;
        // Turns the URL's path back into a local name, which must equal the name picked, space
        // included.
        ASSERT_TRUE(Brws_UrlPathToLocal(parts.path, &local));
        EXPECT_EQ(local, files[i]);
        const std::string copy = dir.file("copy" + std::to_string(i));
        // Copies through the URL's path rather than the local name, then compares the contents, so
        // the path is shown to lead to the right file.
        EXPECT_EQ(Brws_CopyLocalFile(parts.path, copy), 1);
        std::ifstream in(copy);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "<p>" + files[i] + "</p>");
    }
}

}  // namespace

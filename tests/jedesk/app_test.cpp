// jedesk's start-up against the scriptable server: the failures that end it,
// the order of its calls, the settings and folders it makes, a second start
// in a process of its own, the about box and the shutdown.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/mainfrm/mainfrm.h"
#include "app/res/resource.h"
#include "jedesk/about.h"
#include "jedesk/res/resource.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/bars.h"
#include "platform/reg/registry.h"
#include "platform/win/clipboard.h"
#include "platform/win/dialog.h"
#include "platform/win/menu.h"
#include "support/xvfb.h"
#include "tests/jedesk/jedesk_fixture.h"

extern char** environ;

namespace {

class StartTest : public JedeskTest {};

// A start without a desktop or program folder ends after its message; one
// without a working server shows its message and then the editor, which
// can still open and save files.
TEST_F(StartTest, StartFailuresShowTheirMessage) {
    struct Case {
        const char* name;
        bool desktop;  // the desktop folder is usable
        bool folder;   // the program folder exists
        bool server;   // the server is registered and serves
        long initStatus;
        const char* box;
        bool starts;                   // the editor's window comes up
        HRESULT initTransport = S_OK;  // the call to Init fails on its way
    } cases[] = {
        // First, while the server's class is not registered yet.
        {"no server program", true, true, false, 0, "翻訳エンジンモジュールが見つかりません。",
         true},
        {"no desktop for automation", false, true, true, 0,
         "OLE の初期化に失敗しました。OLE ﾗｲﾌﾞﾗﾘが正しいﾊﾞｰｼﾞｮﾝのものか確認してください。", false},
        {"no program folder", true, false, true, 0, "設定が異常です。", false},
        {"the server cannot start", true, true, true, -101, "翻訳エンジンが起動できません。", true},
        {"the server goes away at the start", true, true, true, 0, "翻訳エンジンが起動できません。",
         true, RPC_E_DISCONNECTED},
    };
    for (const Case& c : cases) {
        if (c.server && server_ == nullptr)
            Serve();
        {
            std::lock_guard guard(fake_.lock());
            fake_.statuses[TRN_INIT] = c.initStatus;
            fake_.failures.erase(TRN_INIT);
            if (c.initTransport != S_OK)
                fake_.failures[TRN_INIT] = c.initTransport;
        }
        const std::string desktop = getenv("SUITE_DESKTOP");
        const std::string blocked = dir_.file("file-not-folder");
        std::ofstream(blocked).put('x');
        if (!c.desktop)
            setenv("SUITE_DESKTOP", blocked.c_str(), 1);
        CJedeskApp& app = NewApp({"/NO"});
        if (!c.folder)
            app.SetModuleFile(dir_.file("nowhere/bin/jedesk"));
        const size_t boxes = Boxes().size();
        EXPECT_EQ(app.InitInstance(), c.starts ? TRUE : FALSE) << c.name;
        setenv("SUITE_DESKTOP", desktop.c_str(), 1);
        ASSERT_GT(Boxes().size(), boxes) << c.name;
        EXPECT_EQ(Boxes()[boxes], c.box) << c.name;
        if (!c.starts) {
            EXPECT_EQ(app.m_pMainWnd, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(app.GetMainFrame(), nullptr) << c.name;
        EXPECT_TRUE(app.GetMainFrame()->IsWindowVisible()) << c.name;
        ASSERT_NE(app.GetDocument(), nullptr) << c.name;
        const std::string saved = dir_.file("saved.jtw");
        EXPECT_TRUE(app.GetDocument()->DoSave(saved.c_str())) << c.name;
        EXPECT_TRUE(std::filesystem::exists(saved)) << c.name;
        Close();
    }
}

// A server that went away is started again by the next run, which the
// person is told, and the run translates.
TEST_F(StartTest, ALostServerIsStartedAgainByTheNextRun) {
    Serve();
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    CMorvEdit* pane = app.GetView()->GetPane();
    pane->InsertSentence(0, "A", "");
    pane->SetCaretPos(1, 1, 0);
    server_.reset();  // the server goes
    Serve();          // and the program would start another
    const size_t inits = fake_.Calls(TRN_INIT).size();
    const size_t boxes = Boxes().size();
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_TRANS_ONE);
    for (int i = 0; i < 200 && app.GetView()->RunActive(); ++i) {
        Pump();
        usleep(10000);
    }
    ASSERT_GT(Boxes().size(), boxes);
    EXPECT_EQ(Boxes()[boxes], "翻訳エンジンが止まっていたので、起動し直しました。");
    EXPECT_EQ(fake_.Calls(TRN_INIT).size(), inits + 1);
    EXPECT_FALSE(fake_.Calls(TRN_SET_DICT_NAME).empty());
    EXPECT_FALSE(fake_.Calls(TRN_SET_CLIENT_WND).empty());
    char out[64] = {};
    pane->GetSentenceText(1, out, sizeof out, 1, 0);
    EXPECT_STREQ(out, "[A]");
}

TEST_F(StartTest, StartsInOrderAndEndsTheServer) {
    Serve();
    SetProfileNumber("SYSTEM", "TrnsTimeOut", 5000);

    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(CallsOf({TRN_INIT, TRN_SET_DICT_NAME, TRN_SET_MODE, TRN_SET_CLIENT_WND}),
              (std::vector<long>{TRN_INIT, TRN_SET_DICT_NAME, TRN_SET_MODE, TRN_SET_CLIENT_WND}));
    const FakeCall init = fake_.Calls(TRN_INIT).at(0);
    EXPECT_EQ(init.args[0].bytes, dir_.file("stage/"));
    EXPECT_EQ(init.args[1].number, 5000);
    EXPECT_EQ(AfxOleGetMessageFilter()->GetMessagePendingDelay(), 10000u);
    EXPECT_EQ(fake_.Calls(TRN_SET_DICT_NAME).at(0).args[2].number, 0);  // apply flag
    EXPECT_EQ(static_cast<uint32_t>(fake_.Calls(TRN_SET_CLIENT_WND).at(0).args[1].number),
              static_cast<uint32_t>(reinterpret_cast<uintptr_t>(app.m_pMainWnd->m_hWnd)));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("stage/work")));
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->IsWindowVisible());
    EXPECT_TRUE(fake_.Calls(TRN_END).empty());
    Close();
    EXPECT_EQ(fake_.Calls(TRN_END).size(), 1u);
}

// The document's work file lives in the program folder's work/, whatever
// the current folder is, and goes with the document.
TEST_F(StartTest, TheWorkFileIsInTheProgramFolder) {
    Serve();
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::create_directories(dir_.file("elsewhere"));
    std::filesystem::current_path(dir_.file("elsewhere"));
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    auto work_files = [](const std::string& folder) {
        std::vector<std::string> names;
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
        return names;
    };
    EXPECT_EQ(work_files(dir_.file("stage/work")), std::vector<std::string>{"#JE00001"});
    EXPECT_TRUE(work_files(dir_.file("elsewhere")).empty());
    Close();
    std::filesystem::current_path(before);
    EXPECT_TRUE(work_files(dir_.file("stage/work")).empty());
}

// The toolbar's tips are the texts of the commands' menu items, without
// their access keys and shortcuts.
TEST_F(StartTest, ToolbarTipsNameTheCommands) {
    Serve();
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    CToolBar& bar = app.GetMainFrame()->ToolBar();
    std::map<UINT, std::string> tips;
    for (int i = 0; i < bar.GetCount(); ++i)
        tips[bar.GetItemID(i)] = bar.GetTipText(i);
    EXPECT_EQ(tips[ID_FILE_OPEN], "開く...");
    EXPECT_EQ(tips[ID_TRANS_ALL], "全文翻訳");
    EXPECT_EQ(tips[ID_TRANS_STOP], "翻訳中止");
}

// The clipboard translation chosen from a running editor's menu leaves the
// editor open with its document; a process started with /C ends after it.
TEST_F(StartTest, ClipboardTranslationFromTheMenuKeepsTheEditor) {
    Serve();
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, "A", 2);
    CloseClipboard();
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_CLIPBOARD_TRANS);
    Pump();
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(app.GetMainFrame()->IsWindowVisible());
    std::string data;
    OpenClipboard(nullptr);
    GetClipboardData(CF_TEXT, &data);
    CloseClipboard();
    EXPECT_EQ(data.substr(0, data.find('\0')), "[A]  ");
}

TEST_F(StartTest, AboutBoxShowsTheVersions) {
    Serve();
    {
        std::lock_guard guard(fake_.lock());
        fake_.name = "jesrv 1.0";
    }
    struct Case {
        int patent;
        const char* version;
    } cases[] = {{0, "CompaVerbant/je Ver. 2.02"}, {1, "CompaVerbant/je Ver. 2.02 (特許用)"}};
    for (const Case& c : cases) {
        CJedeskApp& app = NewApp({"/NO"});
        ASSERT_TRUE(app.InitInstance());
        g_patentMode = c.patent;
        std::string caption, version, components;
        responder_.ScriptDialog([&](HWND dialog, UINT id) {
            EXPECT_EQ(id, IDD_ABOUTBOX);
            caption = GetWindowTextString(dialog);
            version = GetWindowTextString(GetDlgItem(dialog, IDC_ABOUT_VERSION));
            components = GetWindowTextString(GetDlgItem(dialog, IDC_ABOUT_COMPONENTS));
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
        EXPECT_EQ(caption, "CompaVerbant/je のﾊﾞｰｼﾞｮﾝ情報");
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(components, std::string("CW") + kClientBuild + "-jesrv 1.0");
    }
}

TEST_F(StartTest, ExampleSettingsReachTheViewsEngine) {
    Serve();
    SetProfileNumber("CORPUS", "PAGENUM", 7);
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.GetView(), nullptr);
    EXPECT_EQ(app.GetView()->examEngine.examples.pageSize(), 7);
    g_settings.corpusPageSize = 12;
    g_settings.ApplyCorpus(FALSE);
    EXPECT_EQ(app.GetView()->examEngine.examples.pageSize(), 12);
}

TEST_F(StartTest, ALostServerLeavesJedeskUsableAndClosable) {
    Serve();
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    server_.reset();  // the server goes away
    responder_.ScriptDialog([](HWND, UINT) {});
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);  // still answers
    EXPECT_EQ(responder_.dialogs().size(), 1u);
    app.GetMainFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.ExitInstance(), 0);
}

// The program staged by the build, started as a second jedesk on the test's
// desktop (on the display DISPLAY names unless `headless`); its exit status,
// -3 when a signal ended it, or -1 when it did not end within a minute.
int run_second(const std::vector<std::string>& args, bool headless = true) {
    std::vector<std::string> all{std::string(SUITE_STAGE_DIR) + "/bin/jedesk"};
    if (headless)
        all.push_back("--headless");
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -2;
    for (int i = 0; i < 6000; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
        JedeskTest::Pump();  // the first instance answers while it waits
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

TEST_F(StartTest, ASecondStart) {
    Serve();
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    const size_t locks = fake_.Calls(TRN_LOCK).size();
    // Without a file it ends at once, without connecting.
    const size_t inits = fake_.Calls(TRN_INIT).size();
    EXPECT_EQ(run_second({"/NO"}), 0);
    EXPECT_EQ(fake_.Calls(TRN_INIT).size(), inits);
    // A clipboard translation runs in its own process: it takes the server
    // (and, with nothing on its clipboard, ends).
    EXPECT_EQ(run_second({"/NO", "/C", "/MC"}), 0);
    EXPECT_EQ(fake_.Calls(TRN_LOCK).size(), locks + 1);
    EXPECT_EQ(fake_.Calls(TRN_UNLOCK).size(), 1u);
}

}  // namespace

namespace {

class FileStartTest : public JedeskTest {
protected:
    void SetUp() override {
        JedeskTest::SetUp();
        Serve();
        std::ofstream(dir_.file("a.txt")) << "今日は晴れです。\r\n";
    }
    std::string DocPath() {
        CMorvDoc* doc = app_ != nullptr ? app_->GetDocument() : nullptr;
        return doc != nullptr ? doc->GetPathName() : "(none)";
    }
};

TEST_F(FileStartTest, TheLastArgumentOpensTheFile) {
    struct Case {
        std::vector<std::string> args;
        std::string path;  // of the document afterwards
    } cases[] = {
        {{"/NO", "A.TXT"}, "A.jtw"},  // found whatever the letter case
        {{"/NO", "/FILE_TEXT", "a.txt"}, "a.jtw"},
        {{"/NO", "a.txt", "/FILE_TEXT"}, ""},  // a new document
    };
    for (Case& c : cases) {
        for (std::string& a : c.args)
            if (a.find(".txt") != std::string::npos || a.find(".TXT") != std::string::npos)
                a = dir_.file(a);
        CJedeskApp& app = NewApp(c.args);
        ASSERT_TRUE(app.InitInstance()) << c.args.back();
        EXPECT_EQ(DocPath(), c.path.empty() ? "" : dir_.file(c.path)) << c.args.back();
    }
}

TEST_F(FileStartTest, ARecentFileThatIsGoneLeavesTheList) {
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    app.AddToRecentFileList(dir_.file("gone.txt").c_str());
    app.AddToRecentFileList(dir_.file("a.txt").c_str());
    ASSERT_EQ(app.GetRecentFileList()->GetCount(), 2);
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1);  // gone.txt
    EXPECT_EQ(app.GetRecentFileList()->GetCount(), 1);
    EXPECT_EQ((*app.GetRecentFileList())[0], dir_.file("a.txt"));
    const std::vector<std::string> shown = Boxes();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ファイルが見つかりませんでした。"),
              shown.end());
    // The list was written at once.
    EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), dir_.file("a.txt"));
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    EXPECT_EQ(DocPath(), dir_.file("a.jtw"));
}

// The File menu lists the recent files where its placeholder item stands,
// each choosing its file; with none the placeholder stays, greyed.
TEST_F(FileStartTest, TheFileMenuShowsTheRecentFiles) {
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    CMenu* file = app.GetMainFrame()->GetMenu()->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    auto open_menu = [&] {
        app.GetMainFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->m_hMenu),
                                        0);
    };
    auto items = [&] {
        std::vector<std::string> texts;
        for (UINT id = ID_FILE_MRU_FILE1; id < ID_FILE_MRU_FILE1 + 4; ++id)
            if (file->GetMenuState(id, MF_BYCOMMAND) != static_cast<UINT>(-1))
                texts.push_back(
                    file->GetMenuString(id, MF_BYCOMMAND) +
                    ((file->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? " (grey)" : ""));
        return texts;
    };
    open_menu();
    EXPECT_EQ(items(), std::vector<std::string>{"最近使ったﾌｧｲﾙ (grey)"});
    app.AddToRecentFileList(dir_.file("b&c.txt").c_str());
    app.AddToRecentFileList(dir_.file("a.txt").c_str());
    open_menu();
    EXPECT_EQ(items(), (std::vector<std::string>{"&1 " + dir_.file("a.txt"),
                                                 "&2 " + dir_.file("b&&c.txt")}));
    open_menu();  // again: no item twice
    EXPECT_EQ(items().size(), 2u);
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    EXPECT_EQ(DocPath(), dir_.file("a.jtw"));
}

TEST_F(FileStartTest, ASecondStartHandsItsFileToTheFirst) {
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(DocPath(), "");
    const size_t inits = fake_.Calls(TRN_INIT).size();
    EXPECT_EQ(run_second({"/NO", dir_.file("a.txt")}), 0);
    for (int i = 0; i < 200 && DocPath().empty(); ++i) {
        Pump();
        usleep(10000);
    }
    EXPECT_EQ(DocPath(), dir_.file("a.jtw"));
    EXPECT_EQ(fake_.Calls(TRN_INIT).size(), inits);  // the second never connected
}

// With a display, a second start that ends at once, with or without a file
// to hand over, ends with status 0 and not by a signal from closing the
// display.
TEST_F(FileStartTest, ASecondStartOnADisplayEndsCleanly) {
    if (!Xvfb::Installed())
        GTEST_SKIP() << "no Xvfb";
    Xvfb xvfb;
    std::string why;
    ASSERT_TRUE(xvfb.Start(&why)) << why;
    CJedeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(run_second({"/NO"}, false), 0);
    EXPECT_EQ(run_second({"/NO", dir_.file("a.txt")}, false), 0);
    for (int i = 0; i < 200 && DocPath().empty(); ++i) {
        Pump();
        usleep(10000);
    }
    EXPECT_EQ(DocPath(), dir_.file("a.jtw"));
    unsetenv("DISPLAY");
}

}  // namespace

// jedesk's start-up against the scriptable server: the failures that end it,
// the order of its calls, the settings and folders it makes, a second start
// in a process of its own, the about box and the shutdown.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "app/docview/morv_doc.h"
#include "app/mainfrm/mainfrm.h"
#include "jedesk/about.h"
#include "platform/reg/registry.h"
#include "platform/win/dialog.h"
#include "tests/jedesk/jedesk_fixture.h"

extern char** environ;

namespace {

class StartTest : public JedeskTest {};

TEST_F(StartTest, FailuresEndTheStart) {
    struct Case {
        const char* name;
        bool desktop;  // the desktop folder is usable
        bool folder;   // the program folder exists
        bool server;   // the server is registered and serves
        long initStatus;
        const char* box;
        HRESULT initTransport = S_OK;  // the call to Init fails on its way
    } cases[] = {
        // First, while the server's class is not registered yet.
        {"no server program", true, true, false, 0, "翻訳エンジンモジュールが見つかりません。"},
        {"no desktop for automation", false, true, true, 0,
         "OLE の初期化に失敗しました。OLE ﾗｲﾌﾞﾗﾘが正しいﾊﾞｰｼﾞｮﾝのものか確認してください。"},
        {"no program folder", true, false, true, 0, "設定が異常です。"},
        {"the server cannot start", true, true, true, -101, "翻訳エンジンが起動できません。"},
        {"the server goes away at the start", true, true, true, 0, "翻訳エンジンが起動できません。",
         RPC_E_DISCONNECTED},
    };
    for (const Case& c : cases) {
        if (c.server && server_ == nullptr)
            Serve();
        {
            std::lock_guard guard(fake_.lock());
            fake_.statuses[TRN_INIT] = c.initStatus;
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
        EXPECT_FALSE(app.InitInstance()) << c.name;
        setenv("SUITE_DESKTOP", desktop.c_str(), 1);
        ASSERT_EQ(Boxes().size(), boxes + 1) << c.name;
        EXPECT_EQ(Boxes().back(), c.box) << c.name;
        EXPECT_EQ(app.m_pMainWnd, nullptr) << c.name;
    }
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
// desktop; its exit status, or -1 when it did not end within a minute.
int run_second(const std::vector<std::string>& args) {
    std::vector<std::string> all{std::string(SUITE_STAGE_DIR) + "/bin/jedesk", "--headless"};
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

}  // namespace

// ejdesk's start-up against the scriptable server: the order of its calls,
// the menu outside patent mode, the clipboard and browser starts, the
// web-page parts made through their hooks, a second start in a process of
// its own, the about box, the macro clients' path and the shutdown order.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_view.h"
#include "app/mainfrm/mainfrm.h"
#include "app/res/resource.h"
#include "ejdesk/about.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/menu.h"
#include "platform/win/clipboard.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/menu.h"
#include "tests/ejdesk/ejdesk_fixture.h"

extern char** environ;

namespace {

using ejdesk_test::g_events;

class EjdeskStartTest : public EjdeskTest {};

// Init, the dictionaries, the mode and the client window in this order; the
// work folder; the window shown; End when the application ends.
TEST_F(EjdeskStartTest, StartsInOrderAndEndsTheServer) {
    Serve();
    SetProfileNumber("SYSTEM", "TrnsTimeOut", 5000);
    CEjdeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    std::vector<long> order;
    for (long id : fake_.Dispids())
        if (id == TRN_INIT || id == TRN_SET_DICT_NAME || id == TRN_SET_MODE ||
            id == TRN_SET_CLIENT_WND)
            order.push_back(id);
    EXPECT_EQ(order,
              (std::vector<long>{TRN_INIT, TRN_SET_DICT_NAME, TRN_SET_MODE, TRN_SET_CLIENT_WND}));
    EXPECT_EQ(fake_.Calls(TRN_INIT).at(0).args[1].number, 5000);
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("stage/work")));
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->IsWindowVisible());
    EXPECT_TRUE(fake_.Calls(TRN_END).empty());
    Close();
    EXPECT_EQ(fake_.Calls(TRN_END).size(), 1u);
}

// Claim translation is in the menu in patent mode only.
TEST_F(EjdeskStartTest, ClaimTranslationOnlyInPatentMode) {
    Serve();
    struct Case {
        std::vector<std::string> args;
        bool claim;
    } cases[] = {{{"/NO"}, false}, {{"/NO", "/Super"}, true}};
    for (const Case& c : cases) {
        CEjdeskApp& app = NewApp(c.args);
        ASSERT_TRUE(app.InitInstance());
        HMENU menu = GetMenu(app.m_pMainWnd->m_hWnd);
        EXPECT_EQ(GetMenuState(menu, ID_TRANS_OPTION_LAST, MF_BYCOMMAND) != static_cast<UINT>(-1),
                  c.claim);
        EXPECT_NE(GetMenuState(menu, ID_TRANS_OPTION_FIRST, MF_BYCOMMAND), static_cast<UINT>(-1));
    }
}

// The web-page parts: an interactive start makes them through their hooks,
// shows the bar as it was left, and routes commands to the two targets
// before the application's own map; a start without hooks has none, and
// its exit command still works.
TEST_F(EjdeskStartTest, WebPartsComeThroughTheirHooks) {
    Serve();
    struct Case {
        bool hooks;
        DWORD shown;  // DISPBWIN
        std::vector<std::string> start;
    } cases[] = {
        {false, 1, {}},
        {true, 0, {"bar made", "bar on caption", "bar hidden"}},
        {true, 1, {"bar made", "bar on caption", "bar shown"}},
    };
    for (const Case& c : cases) {
        if (c.hooks)
            InstallWebParts();
        SetProfileNumber("SYSTEM", "DISPBWIN", c.shown);
        g_events.clear();
        CEjdeskApp& app = NewApp({"/NO"});
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(g_events, c.start);
        EXPECT_EQ(app.Bar() != nullptr, c.hooks);
        EXPECT_EQ(app.BrowserCommands() != nullptr, c.hooks);
        EXPECT_EQ(app.ScheduleCommands() != nullptr, c.hooks);
        g_events.clear();
        app.m_pMainWnd->SendMessage(WM_COMMAND, ejdesk_test::kScheduleCommand);
        app.m_pMainWnd->SendMessage(WM_COMMAND, ejdesk_test::kBrowserCommand);
        app.m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_EXIT);
        std::vector<std::string> routed;
        if (c.hooks)
            routed = {"schedule commands ran 33002", "browser commands ran 33001", "bar stop"};
        EXPECT_EQ(g_events, routed);
        EXPECT_TRUE(app.ExitRequested());
        Close();
    }
}

// F5 hides a shown bar and shows it again; the flag saved at the end is
// the one the start read.
TEST_F(EjdeskStartTest, F5TogglesTheBarAndTwiceLeavesItAsItWas) {
    Serve();
    InstallWebParts();
    for (DWORD shown : {0u, 1u}) {
        SetProfileNumber("SYSTEM", "DISPBWIN", shown);
        CEjdeskApp& app = NewApp({"/NO"});
        ASSERT_TRUE(app.InitInstance());
        g_events.clear();
        for (int press = 0; press < 2; ++press) {
            SetFocus(app.GetView()->m_hWnd);
            DeliverKey(WM_KEYDOWN, VK_F1 + 4);
            DeliverKey(WM_KEYUP, VK_F1 + 4);
            Pump();
        }
        const std::vector<std::string> toggled =
            shown != 0 ? std::vector<std::string>{"bar hidden", "bar shown"}
                       : std::vector<std::string>{"bar shown", "bar hidden"};
        EXPECT_EQ(g_events, toggled) << shown;
        Close();
        HKEY key = nullptr;
        DWORD saved = 99, size = sizeof saved;
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zenk\\CompaVerbant/ej\\SYSTEM", 0,
                               KEY_READ, &key),
                  ERROR_SUCCESS);
        RegQueryValueEx(key, "DISPBWIN", nullptr, nullptr, reinterpret_cast<BYTE*>(&saved), &size);
        RegCloseKey(key);
        EXPECT_EQ(saved, shown);
    }
}

// /C /MC posts the line translation only and makes no web-page parts; /C
// alone pastes and translates all; /AS translates the file it opened; /NS
// starts linked to the browser.
TEST_F(EjdeskStartTest, ClipboardBrowserAndTranslateSwitches) {
    Serve();
    InstallWebParts();
    std::ofstream(dir_.file("a.txt")) << "This is a pen.\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        DWORD browserKind;
        std::vector<UINT> commands;  // posted by the start
        bool parts;
        bool linked;
    } cases[] = {
        {"C MC", {"/NO", "/C", "/MC"}, 0, {ID_CLIPBOARD_TRANS}, false, false},
        {"C", {"/NO", "/C"}, 0, {ID_TRANS_ALL}, true, false},
        {"AS", {"/NO", "/AS", dir_.file("a.txt")}, 0, {ID_TRANS_ALL}, true, false},
        {"AS without a file", {"/NO", "/AS"}, 0, {}, true, false},
        {"NS", {"/NO", "/NS"}, 0, {}, true, true},
        {"NS without a browser", {"/NO", "/NS"}, 2, {}, true, true},
    };
    for (const Case& c : cases) {
        SetProfileNumber("BROWSER", "TYPE", c.browserKind);
        g_events.clear();
        CEjdeskApp& app = NewApp(c.args);
        ASSERT_TRUE(app.InitInstance()) << c.name;
        std::vector<UINT> commands = TakeCommands();
        commands.erase(std::remove_if(commands.begin(), commands.end(),
                                      [](UINT id) { return id == TRN_CMD_TRANSLATED; }),
                       commands.end());
        EXPECT_EQ(commands, c.commands) << c.name;
        EXPECT_EQ(app.Bar() != nullptr, c.parts) << c.name;
        EXPECT_EQ(app.BrowserCommands() != nullptr, c.parts) << c.name;
        EXPECT_EQ(app.ScheduleCommands() != nullptr, c.parts) << c.name;
        EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "link") == 1, c.linked) << c.name;
        Close();
    }
}

// ExitInstance: the server's End before the bar goes, then the flag is
// kept, the targets go, and the browser is ended and unlinked only when
// there is a browser and a link.
TEST_F(EjdeskStartTest, ShutdownInItsOrder) {
    Serve();
    struct Case {
        const char* name;
        DWORD browserKind;
        bool link;
        bool exitWithBrowser;
        std::vector<std::string> end;
    } cases[] = {
        {"browser",
         0,
         true,
         true,
         {"bar gone", "browser commands gone", "schedule commands gone", "browser exit", "unlink"}},
        {"browser kept",
         0,
         true,
         false,
         {"bar gone", "browser commands gone", "schedule commands gone", "unlink"}},
        {"no browser",
         2,
         true,
         true,
         {"bar gone", "browser commands gone", "schedule commands gone"}},
        {"no link",
         0,
         false,
         true,
         {"bar gone", "browser commands gone", "schedule commands gone"}},
    };
    for (const Case& c : cases) {
        InstallWebParts();
        if (!c.link)
            g_webHooks.browserLink = nullptr;
        ejdesk_test::g_link.exitWithBrowser = c.exitWithBrowser;
        SetProfileNumber("BROWSER", "TYPE", c.browserKind);
        SetProfileNumber("SYSTEM", "DISPBWIN", 0);
        CEjdeskApp& app = NewApp({"/NO"});
        ASSERT_TRUE(app.InitInstance()) << c.name;
        app.ShowFloatingBar();
        const size_t ends = fake_.Calls(TRN_END).size();
        app.m_pMainWnd->SendMessage(WM_CLOSE);
        Pump();
        g_events.clear();
        app.ExitInstance();
        app_.reset();
        EXPECT_EQ(g_events, c.end) << c.name;
        EXPECT_EQ(ejdesk_test::g_endsWhenBarWent, ends + 1) << c.name;
        CEjdeskApp& next = NewApp({"/NO"});
        next.SetRegistryKey("Zenk");
        EXPECT_EQ(next.GetProfileInt("SYSTEM", "DISPBWIN", 0), 1u) << c.name;
        app_.reset();
    }
}

// The macro clients' path is written only when the App Paths entry names a
// file that exists.
TEST_F(EjdeskStartTest, WriteVbPathNeedsAnExistingProgram) {
    const std::string program = dir_.file("ejdesk.exe");
    std::ofstream(program) << "x";
    const char kAppPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ejdesk.exe";
    const char kVbKey[] = "Software\\VB and VBA Program Settings\\CompaVerbant\\ej";
    struct Case {
        std::string registered;  // empty: no entry
        int result;
        bool written;
    } cases[] = {{"", -1, false}, {dir_.file("gone.exe"), -1, false}, {program, 0, true}};
    for (const Case& c : cases) {
        RegDeleteKey(HKEY_CURRENT_USER, kVbKey);
        if (!c.registered.empty())
            WriteValue(HKEY_LOCAL_MACHINE, kAppPath, "", REG_SZ, c.registered.c_str(),
                       static_cast<DWORD>(c.registered.size() + 1));
        CEjdeskApp& app = NewApp();
        EXPECT_EQ(app.WriteVbPath(), c.result) << c.registered;
        HKEY key = nullptr;
        char value[300] = {};
        DWORD size = sizeof value;
        const bool found =
            RegOpenKeyEx(HKEY_CURRENT_USER, kVbKey, 0, KEY_READ, &key) == ERROR_SUCCESS &&
            RegQueryValueEx(key, "Path", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
                ERROR_SUCCESS;
        if (key != nullptr)
            RegCloseKey(key);
        EXPECT_EQ(found, c.written) << c.registered;
        if (c.written) {
            EXPECT_EQ(std::string(value), program);
        }
        app_.reset();
    }
}

TEST_F(EjdeskStartTest, AboutBoxShowsTheVersions) {
    Serve();
    {
        std::lock_guard guard(fake_.lock());
        fake_.name = "morvsrv 1.0";
    }
    struct Case {
        int patent;
        const char* version;
    } cases[] = {{0, "CompaVerbant/ej Ver. 2.03"}, {1, "CompaVerbant/ej Ver. 2.03 (特許用)"}};
    for (const Case& c : cases) {
        CEjdeskApp& app = NewApp({"/NO"});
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
        EXPECT_EQ(caption, "CompaVerbant/ej のﾊﾞｰｼﾞｮﾝ情報");
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(components, "CW" + EjdeskBuildStamp() + "-morvsrv 1.0");
    }
    // "yy-mm-dd hh:mm:ss"
    const std::string stamp = EjdeskBuildStamp();
    ASSERT_EQ(stamp.size(), 17u);
    EXPECT_EQ(stamp[2], '-');
    EXPECT_EQ(stamp[5], '-');
    EXPECT_EQ(stamp[8], ' ');
    EXPECT_NE(stamp.substr(3, 2), "00");  // a month was found
}

// The program staged by the build, started as a second ejdesk on the test's
// desktop, headless; its exit status, -3 when a signal ended it, or -1 when
// it did not end within a minute.
int run_second(const std::vector<std::string>& args) {
    std::vector<std::string> all{std::string(SUITE_STAGE_DIR) + "/bin/ejdesk", "--headless"};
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
        EjdeskTest::Pump();  // the first instance answers while it waits
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// A second start without a file ends at once; with one it hands the file
// to the first and ends; with C it runs in a process of its own.
TEST_F(EjdeskStartTest, ASecondStart) {
    Serve();
    std::ofstream(dir_.file("a.txt")) << "This is a pen.\r\n";
    CEjdeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    const size_t inits = fake_.Calls(TRN_INIT).size();
    EXPECT_EQ(run_second({"/NO"}), 0);
    EXPECT_EQ(fake_.Calls(TRN_INIT).size(), inits);

    EXPECT_EQ(run_second({"/NO", dir_.file("a.txt")}), 0);
    auto path = [&] {
        CMorvDoc* doc = app.GetDocument();
        return doc != nullptr ? doc->GetPathName() : std::string("(none)");
    };
    for (int i = 0; i < 500 && path().empty(); ++i) {
        Pump();
        usleep(10000);
    }
    EXPECT_EQ(path().rfind(dir_.file("a."), 0), 0u) << path();
    EXPECT_EQ(fake_.Calls(TRN_INIT).size(), inits);

    // The clipboard translation takes the server, translates and ends.
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, "A pen.", 7);
    CloseClipboard();
    EXPECT_EQ(run_second({"/NO", "/C"}), 0);
    EXPECT_EQ(fake_.Calls(TRN_INIT).size(), inits + 1);
}

}  // namespace

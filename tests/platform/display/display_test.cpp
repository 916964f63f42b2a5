// The display backend under a virtual X server: what the editing window
// paints reaches the screen, and the person's keys, clicks, input method
// and clipboard reach the application as the headless tests' messages do.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "editor/zedit/zedit.h"
#include "platform/display/display.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/mfc/bars.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/doc.h"
#include "platform/mfc/oledrop.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/drop.h"
#include "platform/win/input.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "support/run.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"
#include "x_input.h"

extern char** environ;

namespace {

constexpr uint16_t kPaneStyle = 0x12FE;
constexpr int kWidth = 400;
constexpr int kHeight = 150;

using Message = std::tuple<UINT, WPARAM, LPARAM>;

// The input messages and commands the watched windows received, in order.
std::vector<Message> g_log;
std::map<HWND, WNDPROC> g_procs;

// The files of the last WM_DROPFILES a watched window received.
std::vector<std::string> g_dropped;

LRESULT logging_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DROPFILES) {
        const auto drop = reinterpret_cast<HDROP>(wParam);
        g_dropped.clear();
        for (UINT i = 0; i < DragQueryFile(drop, 0xFFFFFFFFu, nullptr, 0); ++i) {
            char name[512];
            DragQueryFile(drop, i, name, sizeof name);
            g_dropped.push_back(name);
        }
        DragFinish(drop);
    }
    if ((msg >= WM_KEYDOWN && msg <= WM_COMMAND) ||
        (msg >= WM_LBUTTONDOWN && msg <= WM_RBUTTONDBLCLK))
        g_log.emplace_back(msg, wParam, lParam);
    return CallWindowProc(g_procs.at(hwnd), hwnd, msg, wParam, lParam);
}

void watch(HWND hwnd) {
    g_procs[hwnd] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(logging_proc)));
}

bool logged(UINT msg, WPARAM wParam) {
    return std::find_if(g_log.begin(), g_log.end(), [&](const Message& m) {
               return std::get<0>(m) == msg && std::get<1>(m) == wParam;
           }) != g_log.end();
}

std::string utf8_of(const std::string& sjis) {
    std::string out;
    text_to_utf8(sjis, out);
    return out;
}

// The share of pixels of two pictures that differ by more than a fifth of
// the colour range (ImageMagick's compare); 1 when they cannot be compared.
double differing_share(const std::string& a, const std::string& b, int pixels) {
    std::string figures;
    run({"compare", "-metric", "AE", "-fuzz", "20%", a, b, "null:"}, &figures);
    try {
        return std::stod(figures) / pixels;
    } catch (const std::exception&) {
        return 1.0;
    }
}

// The width and height in a PNG file's header.
std::pair<int, int> png_size(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

}  // namespace

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Xvfb::Installed())
            GTEST_SKIP()
                << "Xvfb is not installed (Debian package xvfb): the display is not tested";
        std::string why;
        ASSERT_TRUE(xvfb.Start(&why)) << why;
        ASSERT_EQ(app.strings().Load(std::string(SUITE_STAGE_DIR) + "/bin/jedesk.str"), 0);
        ASSERT_TRUE(display_start(&argc, argv));
    }
    void TearDown() override {
        edit.reset();
        frame.reset();
        display_stop();
        g_log.clear();
        g_dropped.clear();
    }

    // A frame with an editing window holding the sentences given, focused.
    void Make(const std::vector<std::pair<std::string, std::string>>& sentences) {
        edit.reset();
        frame = std::make_unique<CWnd>();
        frame->CreateEx(0, nullptr, "jedesk", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        RECT{40, 30, 40 + kWidth, 30 + kHeight}, nullptr, 0);
        edit = std::make_unique<ZEdit>(nullptr, 0, 0, 0, 0, 0);
        edit->Create(frame.get(), kPaneStyle, 0, 0, 0, 0);
        for (size_t i = 0; i < sentences.size(); ++i)
            edit->InsertSentence(static_cast<uint32_t>(i), sentences[i].first.c_str(),
                                 sentences[i].second.c_str());
        edit->ScrollToSentence(1);
        watch(edit->m_hWnd);
        SetFocus(edit->m_hWnd);
        ASSERT_TRUE(PumpUntil([&] { return display_shown(frame->m_hWnd, &origin); }));
    }

    // Runs the layer's messages and the display's events until `done` holds;
    // false when five seconds passed first.
    bool PumpUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 250; ++round) {
            Pump();
            if (done())
                return true;
            display_process(20);
        }
        return false;
    }
    void Pump() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
    }
    // Runs the display a while: what was sent settles.
    // Watches `top`, waits until the display shows it (its place in
    // `origin`) and lets the drawing settle.
    bool ShowOnDisplay(HWND top, POINT* origin) {
        watch(top);
        if (!PumpUntil([&] { return display_shown(top, origin); }))
            return false;
        Settle();
        return true;
    }
    void Settle() {
        for (int round = 0; round < 10; ++round) {
            Pump();
            display_process(20);
        }
        Pump();
    }
    std::string Text(uint32_t sentence, int side) {
        char out[2048];
        edit->GetSentenceText(sentence, out, sizeof out, side, 0);
        return out;
    }
    // A screen point of the editing window's client point.
    POINT Screen(int x, int y) {
        POINT p{x, y};
        ClientToScreen(edit->m_hWnd, &p);
        RECT top;
        GetWindowRect(frame->m_hWnd, &top);
        return POINT{origin.x + p.x - top.left, origin.y + p.y - top.top};
    }
    // Compares the frame's picture with the expected one of the same name;
    // SUITE_UPDATE_SCREENSHOTS=1 writes the expected picture instead.
    // The picture taken.
    std::string ExpectPicture(const std::string& name) {
        return ExpectPictureOf(frame->m_hWnd, name);
    }
    std::string ExpectPictureOf(HWND top, const std::string& name) {
        Settle();
        const std::string expected = std::string(SUITE_SOURCE_DIR) + "/tests/data/display/" + name;
        const std::string actual = std::string(SUITE_SCREENSHOT_DIR) + "/" + name;
        EXPECT_EQ(display_capture(top, actual), 0);
        if (std::getenv("SUITE_UPDATE_SCREENSHOTS") != nullptr) {
            std::ifstream in(actual, std::ios::binary);
            std::ofstream(expected, std::ios::binary) << in.rdbuf();
        }
        const auto [w, h] = png_size(actual);
        EXPECT_EQ(png_size(expected), png_size(actual));
        // Font rendering may differ by a few pixels between releases.
        EXPECT_LT(differing_share(expected, actual, w * h), 0.005)
            << "see " << actual << " against " << expected;
        return actual;
    }

    int argc = 1;
    char name[8] = "display";
    char* argv[2] = {name, nullptr};
    Xvfb xvfb;
    CWinApp app{"test"};
    TestResponder responder;  // answers what the test does not drive itself
    POINT origin{};
    std::unique_ptr<CWnd> frame;
    std::unique_ptr<ZEdit> edit;
};

const std::vector<std::pair<std::string, std::string>> kDocument{
    {"図書館は5月に休館します。", "The library closes in May."},
    {"本は駅の近くに返却できます。", "Books can be returned near the station."},
    {"ｶﾀｶﾅ half-width", "two widths: 全角 and ASCII"},
};

TEST_F(DisplayTest, EditorShowsBothWidthsSelectionAndCaret) {
    Make(kDocument);
    edit->SetSelection(2, 7, 1, 2, 12, 1, 2);
    ExpectPicture("editor.png");
    // The caret blinks on screen; the picture shows it where the layer has it.
    EXPECT_TRUE(GetCaretInfo().visible);
}

// One person's actions: a double click on the translation of sentence 1,
// then Shift+A, b, Backspace, c and a space.
TEST_F(DisplayTest, KeysAndClicksArriveAsTheHeadlessMessages) {
    Make(kDocument);
    int x = 0, y = 0;
    ASSERT_NE(edit->GetCharPoint(1, 9, 1, &x, &y), 0);
    x += 1;
    y += 4;

    // Headless, as the layer's tests deliver them.
    POINT at{x, y};
    ClientToScreen(edit->m_hWnd, &at);
    DeliverMouse(WM_MOUSEMOVE, at);
    for (int click = 0; click < 2; ++click) {
        DeliverMouse(WM_LBUTTONDOWN, at);
        DeliverMouse(WM_LBUTTONUP, at);
    }
    auto key = [](int vk, const char* chars) {
        DeliverKey(WM_KEYDOWN, vk);
        DeliverText(chars);
        DeliverKey(WM_KEYUP, vk);
    };
    DeliverKey(WM_KEYDOWN, VK_SHIFT);
    key('A', "A");
    DeliverKey(WM_KEYUP, VK_SHIFT);
    key('B', "b");
    key(VK_BACK, "\b");
    key('C', "c");
    key(VK_SPACE, " ");
    Pump();
    const std::vector<Message> headless = g_log;
    const std::string headlessText = Text(1, 1);
    EXPECT_NE(headlessText, kDocument[0].second);

    // The same through the X server.
    Make(kDocument);
    g_log.clear();
    XInput x11;
    ASSERT_TRUE(x11.ok());
    const POINT screen = Screen(x, y);
    x11.MoveTo(screen.x, screen.y);
    Settle();
    x11.Click(screen.x, screen.y);
    x11.Click(screen.x, screen.y);
    x11.Key("Shift_L", true);
    x11.Type("a");
    x11.Key("Shift_L", false);
    for (const char* k : {"b", "BackSpace", "c", "space"})
        x11.Type(k);
    ASSERT_TRUE(PumpUntil([&] { return g_log.size() >= headless.size(); }));
    Settle();
    EXPECT_EQ(g_log, headless);
    EXPECT_EQ(Text(1, 1), headlessText);
    EXPECT_NE(std::find_if(g_log.begin(), g_log.end(),
                           [](const Message& m) { return std::get<0>(m) == WM_LBUTTONDBLCLK; }),
              g_log.end());
}

// The focus goes with a window that had it (a progress box's control
// destroyed) while the screen still shows the frame active: the keys typed
// there reach the editor that had the focus before, not nothing.
TEST_F(DisplayTest, KeysFindTheEditorAgainAfterTheFocusWentWithAWindow) {
    Make(kDocument);
    int x = 0, y = 0;
    ASSERT_NE(edit->GetCharPoint(1, 9, 1, &x, &y), 0);
    XInput x11;
    ASSERT_TRUE(x11.ok());
    const POINT screen = Screen(x + 1, y + 4);
    x11.Click(screen.x, screen.y);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit->m_hWnd; }));
    Settle();
    HWND passing = CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                  frame->m_hWnd, 0, nullptr);
    SetFocus(passing);
    DestroyWindow(passing);
    ASSERT_EQ(GetFocus(), nullptr);
    const std::string before = Text(1, 1);
    x11.Type("z");
    ASSERT_TRUE(PumpUntil([&] { return Text(1, 1) != before; }));
    EXPECT_NE(Text(1, 1).find('z'), std::string::npos);
    EXPECT_EQ(GetFocus(), edit->m_hWnd);
}

TEST_F(DisplayTest, InputMethodComposesAndCommitsJapanese) {
    Make(kDocument);
    edit->SetCaretPos(1, 4, 0);
    display_input_method(frame->m_hWnd, utf8_of("にほんご"), "");
    // The composition stands at the caret, over the text, until it is committed.
    ExpectPicture("composition.png");
    EXPECT_EQ(Text(1, 0), kDocument[0].first);
    display_input_method(frame->m_hWnd, "", utf8_of("日本語"));
    Pump();
    const std::vector<Message> typed = g_log;
    const std::string text = Text(1, 0);

    // The headless tests' typing of the same characters.
    Make(kDocument);
    edit->SetCaretPos(1, 4, 0);
    g_log.clear();
    DeliverText("日本語");
    EXPECT_EQ(g_log, typed);
    EXPECT_EQ(Text(1, 0), text);
    EXPECT_NE(text.find("日本語"), std::string::npos);
}

TEST_F(DisplayTest, ClipboardTextGoesToOtherPrograms) {
    Make(kDocument);
    edit->SetSelection(1, 1, 0, 1, 3, 0, 2);
    ASSERT_GT(edit->Copy(), 0);
    XInput x11;
    std::string text;
    ASSERT_TRUE(x11.ClipboardText(&text, [] { display_process(10); }));
    EXPECT_EQ(text, utf8_of("図書館"));
}

TEST_F(DisplayTest, OtherProgramsClipboardTextComesInAsShiftJis) {
    Make(kDocument);
    XClipboardOwner other(utf8_of("日本語 and text"));
    ASSERT_TRUE(other.Owning());
    std::string text;
    ASSERT_TRUE(OpenClipboard(frame->m_hWnd));
    EXPECT_TRUE(GetClipboardData(CF_TEXT, &text));
    CloseClipboard();
    EXPECT_EQ(text, std::string("日本語 and text") + '\0');
}

TEST_F(DisplayTest, DroppedFilesArriveAsWmDropFiles) {
    Make(kDocument);
    const std::string japanese = utf8_of("/tmp/日本語.txt");
    const std::vector<std::string> files = {"/tmp/a.txt", japanese};
    // A window that does not take files refuses the drop.
    EXPECT_FALSE(display_drop_files(frame->m_hWnd, files, POINT{20, 20}));
    EXPECT_TRUE(g_dropped.empty());
    DragAcceptFiles(frame->m_hWnd, TRUE);
    watch(frame->m_hWnd);
    ASSERT_TRUE(display_drop_files(frame->m_hWnd, files, POINT{20, 20}));
    std::string first, second;
    ASSERT_EQ(path_from_native("/tmp/a.txt", first), 0);
    ASSERT_EQ(path_from_native(japanese, second), 0);
    EXPECT_EQ(g_dropped, (std::vector<std::string>{first, second}));
    // A name Shift-JIS cannot hold is left out.
    ASSERT_TRUE(display_drop_files(frame->m_hWnd, {"/tmp/b.txt", "/tmp/\xf0\x9f\x98\x80.txt"},
                                   POINT{20, 20}));
    ASSERT_EQ(g_dropped.size(), 1u);
}

// Takes every drag and keeps the CF_TEXT of the last drop.
class TextDropTarget : public COleDropTarget {
public:
    std::string text;
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, POINT) override {
        return DROPEFFECT_COPY;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, POINT) override { return DROPEFFECT_COPY; }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, POINT) override {
        return data->GetGlobalData(CF_TEXT, &text);
    }
};

TEST_F(DisplayTest, BrowserDropsOfLinksAndTextReachTheOleTarget) {
    Make(kDocument);
    // Without a target the window refuses them.
    EXPECT_FALSE(
        display_drop_data(frame->m_hWnd, "text/uri-list", "http://h/a\r\n", POINT{20, 20}));
    TextDropTarget target;
    ASSERT_TRUE(target.Register(frame.get()));
    struct Case {
        const char* type;
        std::string data;
        std::string text;  // CF_TEXT as the target reads it
    };
    const Case cases[] = {
        {"text/uri-list", "http://h/a?b=1\r\nhttp://h/second\r\n", "http://h/a?b=1"},
        {"text/uri-list", utf8_of("http://h/日本"), "http://h/%E6%97%A5%E6%9C%AC"},
        {"text/plain", utf8_of("日本語 text"), "日本語 text"},
    };
    for (const Case& c : cases) {
        target.text.clear();
        EXPECT_TRUE(display_drop_data(frame->m_hWnd, c.type, c.data, POINT{20, 20})) << c.data;
        EXPECT_EQ(target.text, c.text + '\0');
    }
    target.Revoke();
}

TEST_F(DisplayTest, TheBeepSoundsTheDisplaysBell) {
    Make(kDocument);
    XInput x11;
    x11.WatchBell();
    MessageBeep(0);
    EXPECT_TRUE(x11.BellRang([this] {
        Pump();
        display_process(10);
    }));
}

class ScaledDisplayTest : public DisplayTest {
protected:
    void SetUp() override {
        setenv("QT_SCALE_FACTOR", "2", 1);
        DisplayTest::SetUp();
    }
    void TearDown() override {
        DisplayTest::TearDown();
        unsetenv("QT_SCALE_FACTOR");
    }
};

// On a screen of twice the density the picture has twice the pixels, drawn
// at that density rather than enlarged.
TEST_F(ScaledDisplayTest, HighDensityScreensGetSharpPictures) {
    Make(kDocument);
    edit->SetSelection(2, 7, 1, 2, 12, 1, 2);
    const std::string actual = ExpectPicture("editor-x2.png");
    EXPECT_EQ(png_size(actual), std::make_pair(2 * kWidth, 2 * kHeight));
}

TEST(DisplayChoice, HeadlessWithoutDisplayOrWhenAsked) {
    char program[] = "jedesk", option[] = "--headless", file[] = "a.jtv";
    char* argv[] = {program, option, file, nullptr};
    int argc = 3;
    EXPECT_FALSE(display_start(&argc, argv));
    EXPECT_EQ(argc, 2);
    EXPECT_STREQ(argv[1], "a.jtv");
    EXPECT_EQ(argv[2], nullptr);

    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(display_start(&argc, argv));
    setenv("DISPLAY", ":99999", 1);  // no server answers there
    EXPECT_FALSE(display_start(&argc, argv));
    EXPECT_FALSE(display_active());
    EXPECT_EQ(argc, 2);
}

constexpr UINT kOpen = 0xE101;
constexpr UINT kTranslate = 32771;

// A frame with a menu, a toolbar, the editing window and a status bar, and a
// dialog with standard controls beside it: both shown, and driven through
// the X server.
TEST_F(DisplayTest, FrameBarsAndDialogShowAndTakeClicks) {
    // A frame deletes itself when its window goes.
    CFrameWnd& main = *new CFrameWnd;
    main.CreateEx(0, nullptr, "jedesk", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 420, 200},
                  nullptr, 0);
    HMENU bar = CreateMenu(), file = CreatePopupMenu();
    std::unique_ptr<HMENU__, BOOL (*)(HMENU)> owned(bar, &DestroyMenu);
    AppendMenu(file, MF_STRING, kOpen, "開く(&O)...\tCtrl+O");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING | MF_GRAYED, kTranslate, "翻訳(&T)");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "ファイル(&F)");
    AppendMenu(bar, MF_STRING, kTranslate, "翻訳(&T)");
    ::SetMenu(main.m_hWnd, bar);
    CToolBar tools;
    tools.Create(&main);
    const UINT buttons[] = {kOpen, ID_SEPARATOR, kTranslate};
    tools.SetButtons(buttons, 3);
    CStatusBar status;
    status.Create(&main);
    const UINT panes[] = {ID_SEPARATOR};
    status.SetIndicators(panes, 1);
    status.SetPaneText(0, "翻訳が終わりました。");
    main.RecalcLayout();
    RECT client;
    main.GetClientRect(&client);
    ZEdit pane(nullptr, 0, 0, 0, 0, 0);
    pane.Create(&main, kPaneStyle, 0, tools.GetButtonSize().cy + 6, 0, 24);
    pane.InsertSentence(0, "図書館は休館します。", "The library closes.");

    InitCommonControls();
    CWnd dialog;
    dialog.CreateEx(0, nullptr, "設定", WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{440, 0, 640, 150},
                    nullptr, 0);
    auto control = [&](const char* cls, const char* text, DWORD style, RECT r, UINT id) {
        return CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, dialog.m_hWnd, id, nullptr);
    };
    control("Static", "名前:", SS_LEFT, RECT{8, 8, 60, 24}, 10);
    HWND name = control("Edit", "abc", WS_BORDER, RECT{64, 6, 190, 26}, 11);
    HWND check = control("Button", "丁寧体(&P)", BS_AUTOCHECKBOX, RECT{8, 32, 190, 50}, 12);
    HWND list = control("ListBox", "", WS_BORDER | LBS_NOTIFY, RECT{8, 54, 120, 110}, 13);
    for (const char* item : {"一般", "技術", "ビジネス"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    control("Button", "OK", BS_DEFPUSHBUTTON, RECT{126, 116, 190, 140}, IDOK);
    watch(main.m_hWnd);
    watch(dialog.m_hWnd);

    POINT mainOrigin{}, dialogOrigin{};
    ASSERT_TRUE(PumpUntil([&] {
        return display_shown(main.m_hWnd, &mainOrigin) &&
               display_shown(dialog.m_hWnd, &dialogOrigin);
    }));
    for (auto [top, picture] :
         {std::pair{main.m_hWnd, "frame.png"}, std::pair{dialog.m_hWnd, "dialog.png"}})
        ExpectPictureOf(top, picture);

    XInput x11;
    ASSERT_TRUE(x11.ok());
    // The menu bar lies above the client area; its popup takes the keys.
    x11.Click(mainOrigin.x + 20, mainOrigin.y - 8);
    ASSERT_TRUE(x11.WaitForPopup([&] {
        Pump();
        display_process(20);
    }));
    x11.Type("Down");
    x11.Type("Return");
    ASSERT_TRUE(PumpUntil([&] { return logged(WM_COMMAND, kOpen); }));
    // Alt with the menu's access key opens it, and the item's key chooses.
    g_log.clear();
    x11.Key("Alt_L", true);
    x11.Type("f");
    x11.Key("Alt_L", false);
    ASSERT_TRUE(x11.WaitForPopup([&] {
        Pump();
        display_process(20);
    }));
    x11.Type("o");
    ASSERT_TRUE(PumpUntil([&] { return logged(WM_COMMAND, kOpen); }));
    // A click on the dialog's check box, the second list item, then OK.
    x11.Click(dialogOrigin.x + 14, dialogOrigin.y + 41);
    x11.Click(dialogOrigin.x + 30, dialogOrigin.y + 56 + 16 + 8);
    x11.Click(dialogOrigin.x + 150, dialogOrigin.y + 128);
    ASSERT_TRUE(PumpUntil([&] { return logged(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)); }));
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
    // Typing goes to the edit control that was clicked.
    x11.Click(dialogOrigin.x + 100, dialogOrigin.y + 16);
    for (const char* k : {"BackSpace", "d"})
        x11.Type(k);
    ASSERT_TRUE(PumpUntil([&] { return GetWindowTextString(name) == "abd"; }));
    EXPECT_EQ(GetFocus(), name);
    dialog.DestroyWindow();
    main.DestroyWindow();
}

// The program's menu and large toolbar from its resource file: each button
// shows its image from the toolbar's bitmap.
TEST_F(DisplayTest, ToolbarButtonsShowTheirImages) {
    std::string message;
    ASSERT_EQ(app.resources().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.rct", nullptr, &message),
              ST_OK)
        << message;
    CFrameWnd& main = *new CFrameWnd;  // deletes itself when its window goes
    main.CreateEx(0, nullptr, "jedesk", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 440, 120},
                  nullptr, 0);
    std::unique_ptr<HMENU__, BOOL (*)(HMENU)> menu(LoadMenu(128), &DestroyMenu);
    ::SetMenu(main.m_hWnd, menu.get());
    CToolBar tools;
    tools.Create(&main);
    ASSERT_TRUE(tools.LoadToolBar(128));
    ASSERT_EQ(tools.GetImageLeft(tools.GetCount() - 1), 9 * 32);
    main.RecalcLayout();
    watch(main.m_hWnd);
    ASSERT_TRUE(PumpUntil([&] { return display_shown(main.m_hWnd, nullptr); }));
    ExpectPictureOf(main.m_hWnd, "toolbar.png");
    main.DestroyWindow();
}

// A tree view drawn in a dialog: a click on an item's box opens it, a click
// on a row selects it.
TEST_F(DisplayTest, TreeViewRowsOpenAndSelectUnderClicks) {
    InitCommonControls();
    CWnd dialog;
    dialog.CreateEx(0, nullptr, "意味素性", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                    RECT{0, 0, 200, 150}, nullptr, 0);
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_LINESATROOT,
                            RECT{8, 8, 190, 140}, &dialog, 1124));
    HTREEITEM thing = tree.InsertItem("物・事");
    HTREEITEM concrete = tree.InsertItem("具体物", thing);
    HTREEITEM time = tree.InsertItem("時");
    POINT origin{};
    ASSERT_TRUE(ShowOnDisplay(dialog.m_hWnd, &origin));

    XInput x11;
    ASSERT_TRUE(x11.ok());
    // Rows of 16 pixels from 2 inside the tree; the box lies left of the text.
    const int left = origin.x + 8, top = origin.y + 8 + 2;
    x11.Click(left + 7, top + 8);  // the box of 物・事
    ASSERT_TRUE(PumpUntil([&] { return tree.GetNextItem(thing, TVGN_NEXTVISIBLE) != time; }));
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    x11.Click(left + 40, top + 2 * 16 + 8);  // 時, now the third row
    ASSERT_TRUE(PumpUntil([&] { return tree.GetSelectedItem() == time; }));
    x11.Click(left + 40, top + 16 + 8);
    ASSERT_TRUE(PumpUntil([&] { return tree.GetSelectedItem() == concrete; }));
    ExpectPictureOf(dialog.m_hWnd, "tree.png");
    dialog.DestroyWindow();
}

// A window that records the columns its list view's header clicks name.
class ColumnClicks : public CWnd {
public:
    std::vector<int> columns;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_COLUMNCLICK)
            columns.push_back(reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem);
        return CWnd::WindowProc(msg, wParam, lParam);
    }
};

TEST_F(DisplayTest, ListViewShowsItsColumnsAndTakesClicks) {
    InitCommonControls();
    ColumnClicks dialog;
    dialog.CreateEx(0, nullptr, "ｽｹｼﾞｭｰﾙ翻訳", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                    RECT{0, 0, 260, 120}, nullptr, 0);
    CListCtrl list;
    ASSERT_TRUE(
        list.Create(WS_VISIBLE | WS_BORDER | LVS_REPORT, RECT{8, 8, 250, 110}, &dialog, 1004));
    list.InsertColumn(0, "URL", 140);
    list.InsertColumn(1, "ﾀｲﾄﾙ", 90);
    const char* rows[][2] = {{"http://a.example/index.html", "目次"},
                             {"http://b.example/", "News"},
                             {"file:///tmp/page.htm", "ﾛｰｶﾙﾌｧｲﾙ"}};
    for (int i = 0; i < 3; ++i) {
        list.InsertItem(i, rows[i][0]);
        list.SetItemText(i, 1, rows[i][1]);
    }
    POINT origin{};
    ASSERT_TRUE(ShowOnDisplay(dialog.m_hWnd, &origin));

    XInput x11;
    ASSERT_TRUE(x11.ok());
    // The header row, then rows of 16 pixels, from 2 inside the list.
    const int left = origin.x + 8 + 2, top = origin.y + 8 + 2;
    x11.Click(left + 160, top + 8);  // the title column's header
    ASSERT_TRUE(PumpUntil([&] { return !dialog.columns.empty(); }));
    EXPECT_EQ(dialog.columns, std::vector<int>{1});
    x11.Click(left + 40, top + 2 * 16 + 8);  // the second row
    ASSERT_TRUE(PumpUntil([&] { return list.GetNextItem(-1, LVNI_SELECTED) == 1; }));
    ExpectPictureOf(dialog.m_hWnd, "listview.png");
    dialog.DestroyWindow();
}

TEST_F(DisplayTest, SpinStepsUpAndDownUnderClicks) {
    InitCommonControls();
    CWnd dialog;
    dialog.CreateEx(0, nullptr, "更新設定", WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{0, 0, 120, 60},
                    nullptr, 0);
    CEdit depth;
    ASSERT_TRUE(depth.Create(WS_VISIBLE | WS_BORDER, RECT{8, 8, 48, 28}, &dialog, 1083));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_SETBUDDYINT, RECT{48, 8, 64, 28}, &dialog, 1092));
    spin.SetBuddy(&depth);
    spin.SetRange(1, 2);
    spin.SetPos(1);
    POINT origin{};
    ASSERT_TRUE(ShowOnDisplay(dialog.m_hWnd, &origin));

    XInput x11;
    ASSERT_TRUE(x11.ok());
    x11.Click(origin.x + 56, origin.y + 12);  // the upper half
    ASSERT_TRUE(PumpUntil([&] { return spin.GetPos() == 2; }));
    EXPECT_EQ(depth.GetWindowText(), "2");
    ExpectPictureOf(dialog.m_hWnd, "spin.png");
    x11.Click(origin.x + 56, origin.y + 24);  // the lower half
    ASSERT_TRUE(PumpUntil([&] { return spin.GetPos() == 1; }));
    dialog.DestroyWindow();
}

// Printing needs no display: the pages hold their text, both widths.
TEST(DisplayPdf, PagesHoldTheirText) {
    TempDir dir;
    const std::string pdf = dir.file("out.pdf");
    LOGFONT font;
    font.lfHeight = 16;
    const Region page(RECT{0, 0, 400, 300});
    ASSERT_EQ(display_write_pdf(pdf, SIZE{400, 300}, 2,
                                [&](Surface* surface, int number) {
                                    const std::string text =
                                        number == 1 ? "図書館 library" : "page two";
                                    surface->Text(POINT{20, 20}, font, text, 0, nullptr, page);
                                }),
              0);
    TempDir out;
    std::string errors;
    ASSERT_EQ(run({"pdftotext", pdf, out.file("text")}, &errors), 0) << errors;
    std::ifstream in(out.file("text"));
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t first = text.find(utf8_of("図書館 library"));
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_GT(text.find('\f'), first);
    EXPECT_GT(text.find("page two"), text.find('\f'));
    EXPECT_EQ(
        display_write_pdf(dir.file("missing/out.pdf"), SIZE{400, 300}, 1, [](Surface*, int) {}),
        ST_FILE_WRITE);
}

// Debian's D-Bus library, which Qt loads, keeps a buffer to the end of the
// program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

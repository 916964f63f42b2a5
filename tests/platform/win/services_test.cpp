// Input delivery, caret, cursors, clipboard, input-method recorder and the
// find and replace dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/drop.h"
#include "platform/win/find_replace.h"
#include "platform/win/ime.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/resources.h"
#include "platform/win/window.h"

namespace {

// What a window read of a drop while WM_DROPFILES was with it.
struct DropSeen {
    HDROP handle = nullptr;
    UINT count = 0;
    std::vector<UINT> lengths;
    std::vector<std::string> names;
    std::string cut;  // the second name into an 8-byte buffer
    POINT point{};
    BOOL inClient = FALSE;
};
DropSeen g_drop;

void read_drop(HDROP drop) {
    g_drop = DropSeen{};
    g_drop.handle = drop;
    g_drop.count = DragQueryFile(drop, 0xFFFFFFFFu, nullptr, 0);
    for (UINT i = 0; i <= g_drop.count; ++i) {  // one past the last: 0
        char name[64] = "untouched";
        g_drop.lengths.push_back(DragQueryFile(drop, i, nullptr, 0));
        DragQueryFile(drop, i, name, sizeof name);
        g_drop.names.push_back(name);
    }
    char cut[8];
    DragQueryFile(drop, 1, cut, sizeof cut);
    g_drop.cut = cut;
    g_drop.inClient = DragQueryPoint(drop, &g_drop.point);
}

struct Got {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Got> g_got;
HCURSOR g_cursorForClient = nullptr;
UINT g_findMessage = 0;
std::vector<DWORD> g_findFlags;  // of each find message, as sent

LRESULT proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    g_got.push_back({msg, w, l});
    if (msg == WM_DROPFILES)
        read_drop(reinterpret_cast<HDROP>(w));
    if (msg == g_findMessage)
        g_findFlags.push_back(reinterpret_cast<FINDREPLACE*>(l)->Flags);
    if (msg == WM_SETCURSOR && g_cursorForClient != nullptr) {
        SetCursor(g_cursorForClient);
        return TRUE;
    }
    return DefWindowProc(hwnd, msg, w, l);
}

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc{0, proc, LoadCursor(nullptr, IDC_ARROW), "Services"};
        RegisterClass(&wc);
        top = CreateWindowEx(0, "Services", "top", WS_VISIBLE, 100, 100, 300, 200, nullptr, 0,
                             nullptr);
        child = CreateWindowEx(0, "Services", "child", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10,
                               100, 50, top, 1, nullptr);
        g_got.clear();
        g_cursorForClient = nullptr;
    }
    void TearDown() override {
        DestroyWindow(top);
        SetKeyDown(VK_SHIFT, false);
    }
    std::vector<Got> Messages(UINT message) const {
        std::vector<Got> out;
        for (const Got& g : g_got)
            if (g.message == message)
                out.push_back(g);
        return out;
    }
    HWND top = nullptr;
    HWND child = nullptr;
};

TEST_F(ServicesTest, DroppedFilesGoToTheWindowThatTakesThem) {
    // Nobody takes files yet: nothing is sent.
    const std::vector<std::string> files = {"/home/a.txt", "/home/\x93\xfa\x96\x7b.txt"};
    EXPECT_EQ(DeliverDropFiles(files, POINT{115, 115}), nullptr);
    EXPECT_TRUE(Messages(WM_DROPFILES).empty());

    // A drop on the child goes to the top-level window that takes files.
    DragAcceptFiles(top, TRUE);
    EXPECT_EQ(DeliverDropFiles(files, POINT{115, 115}), top);
    ASSERT_EQ(Messages(WM_DROPFILES).size(), 1u);
    EXPECT_EQ(g_drop.count, 2u);
    EXPECT_EQ(g_drop.lengths, (std::vector<UINT>{11, 14, 0}));
    EXPECT_EQ(g_drop.names, (std::vector<std::string>{files[0], files[1], "untouched"}));
    // Cut before the character that would not fit whole, with its NUL.
    EXPECT_EQ(g_drop.cut, "/home/");
    EXPECT_TRUE(g_drop.inClient);
    EXPECT_EQ(g_drop.point.x, 15);
    EXPECT_EQ(g_drop.point.y, 15);
    // The handle ended with the message: it reads as no files.
    EXPECT_EQ(DragQueryFile(g_drop.handle, 0xFFFFFFFFu, nullptr, 0), 0u);
    POINT p{};
    EXPECT_FALSE(DragQueryPoint(g_drop.handle, &p));

    // The child once it takes files itself; none once the top stops; no files, no drop.
    DragAcceptFiles(child, TRUE);
    EXPECT_EQ(DeliverDropFiles(files, POINT{115, 115}), child);
    DragAcceptFiles(child, FALSE);
    DragAcceptFiles(top, FALSE);
    EXPECT_EQ(DeliverDropFiles(files, POINT{115, 115}), nullptr);
    DragAcceptFiles(top, TRUE);
    EXPECT_EQ(DeliverDropFiles({}, POINT{115, 115}), nullptr);
    EXPECT_EQ(Messages(WM_DROPFILES).size(), 2u);
}

TEST_F(ServicesTest, MouseGoesToTheWindowUnderThePointOrTheCapture) {
    SetKeyDown(VK_SHIFT, true);
    // The child's client area starts at (100 + 10 + 1, 100 + 10 + 1).
    EXPECT_EQ(DeliverMouse(WM_LBUTTONDOWN, POINT{120, 115}), child);
    ASSERT_EQ(Messages(WM_LBUTTONDOWN).size(), 1u);
    Got down = Messages(WM_LBUTTONDOWN)[0];
    EXPECT_EQ(down.wParam, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(GET_X_LPARAM(down.lParam), 9);
    EXPECT_EQ(GET_Y_LPARAM(down.lParam), 4);
    // The child is asked first; its default handling asks the parent.
    ASSERT_EQ(Messages(WM_SETCURSOR).size(), 2u);
    EXPECT_EQ(HIWORD(static_cast<uintptr_t>(Messages(WM_SETCURSOR)[0].lParam)), WM_LBUTTONDOWN);
    // The class cursor is taken when the window leaves the cursor alone.
    EXPECT_STREQ(GetCursorName(GetCursor()), "arrow");

    SetCapture(child);
    g_got.clear();
    EXPECT_EQ(DeliverMouse(WM_MOUSEMOVE, POINT{350, 90}), child);
    EXPECT_TRUE(Messages(WM_SETCURSOR).empty());
    EXPECT_EQ(GET_X_LPARAM(Messages(WM_MOUSEMOVE)[0].lParam), 350 - 111);
    EXPECT_EQ(GET_Y_LPARAM(Messages(WM_MOUSEMOVE)[0].lParam), 90 - 111);
    ReleaseCapture();
    EXPECT_EQ(DeliverMouse(WM_LBUTTONUP, POINT{5, 5}), nullptr);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

TEST_F(ServicesTest, QuickSecondPressIsADoubleClick) {
    ManualClock clock;
    Clock* previous = SetClock(&clock);
    WNDCLASS wc{CS_DBLCLKS, proc, nullptr, "Clicks"};
    RegisterClass(&wc);
    // Client area from (100 + 150, 100 + 10).
    HWND clicks = CreateWindowEx(0, "Clicks", "clicks", WS_CHILD | WS_VISIBLE, 150, 10, 100, 50,
                                 top, 2, nullptr);
    struct Case {
        const char* name;
        HWND window;
        UINT second;
        uint64_t later;
        POINT at;  // the first press is at (260, 120)
        UINT expected;
    };
    const Case cases[] = {
        {"same point at once", clicks, WM_LBUTTONDOWN, 0, {260, 120}, WM_LBUTTONDBLCLK},
        {"at the time limit", clicks, WM_LBUTTONDOWN, 500, {260, 120}, WM_LBUTTONDBLCLK},
        {"past the time limit", clicks, WM_LBUTTONDOWN, 501, {260, 120}, WM_LBUTTONDOWN},
        {"at the rectangle's corner", clicks, WM_LBUTTONDOWN, 10, {262, 118}, WM_LBUTTONDBLCLK},
        {"outside the rectangle", clicks, WM_LBUTTONDOWN, 10, {263, 120}, WM_LBUTTONDOWN},
        {"the other button", clicks, WM_RBUTTONDOWN, 10, {260, 120}, WM_RBUTTONDOWN},
        {"a class without double clicks", child, WM_LBUTTONDOWN, 10, {120, 115}, WM_LBUTTONDOWN},
    };
    for (const Case& c : cases) {
        clock.Advance(10000);
        POINT first = c.window == clicks ? POINT{260, 120} : POINT{120, 115};
        DeliverMouse(WM_LBUTTONDOWN, first);
        DeliverMouse(WM_LBUTTONUP, first);
        clock.Advance(c.later);
        g_got.clear();
        EXPECT_EQ(DeliverMouse(c.second, c.at), c.window) << c.name;
        ASSERT_FALSE(g_got.empty()) << c.name;
        EXPECT_EQ(g_got.back().message, c.expected) << c.name;
        DeliverMouse(c.second == WM_RBUTTONDOWN ? WM_RBUTTONUP : WM_LBUTTONUP, c.at);
        POINT pointer{};
        GetCursorPos(&pointer);
        EXPECT_EQ(pointer, c.at) << c.name;
    }
    // A third quick press starts over.
    DeliverMouse(WM_LBUTTONDOWN, POINT{260, 120});
    DeliverMouse(WM_LBUTTONDOWN, POINT{260, 120});
    g_got.clear();
    DeliverMouse(WM_LBUTTONDOWN, POINT{260, 120});
    EXPECT_EQ(g_got.back().message, WM_LBUTTONDOWN);
    SetClock(previous);
}

TEST_F(ServicesTest, ResourceCursorsAreOnePerName) {
    HCURSOR tran = LoadCursor(nullptr, "trancursor");
    EXPECT_EQ(LoadCursor(nullptr, "trancursor"), tran);
    EXPECT_NE(LoadCursor(nullptr, "lockcursor"), tran);
    g_cursorForClient = LoadCursor(nullptr, "lockcursor");
    DeliverMouse(WM_MOUSEMOVE, POINT{120, 115});
    EXPECT_STREQ(GetCursorName(GetCursor()), "lockcursor");
    EXPECT_STREQ(GetCursorName(LoadCursor(nullptr, IDC_IBEAM)), "ibeam");
}

TEST_F(ServicesTest, KeysAndCharactersGoToTheFocus) {
    EXPECT_EQ(DeliverKey(WM_KEYDOWN, VK_LEFT), nullptr);
    SetFocus(child);
    g_got.clear();
    DeliverKey(WM_KEYDOWN, VK_CONTROL);
    EXPECT_NE(GetKeyState(VK_CONTROL) & 0x8000, 0);
    DeliverKey(WM_KEYUP, VK_CONTROL);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    DeliverText("aガ");
    std::vector<Got> chars = Messages(WM_CHAR);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].wParam, WPARAM{'a'});
    EXPECT_EQ(chars[1].wParam, 0x83u);  // lead byte first
    EXPECT_EQ(chars[2].wParam, 0x4Bu);
}

TEST_F(ServicesTest, CaretShowsOnlyWhenEveryHideIsUndone) {
    EXPECT_FALSE(ShowCaret(child));  // no caret yet
    ASSERT_TRUE(CreateCaret(child, nullptr, 2, 16));
    EXPECT_FALSE(GetCaretInfo().visible);
    EXPECT_TRUE(ShowCaret(child));
    SetCaretPos(30, 48);
    CaretInfo shown = GetCaretInfo();
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.size, (SIZE{2, 16}));
    EXPECT_EQ(shown.pos, (POINT{30, 48}));
    EXPECT_FALSE(ShowCaret(top));  // not the owner
    HideCaret(child);
    HideCaret(child);
    ShowCaret(child);
    EXPECT_FALSE(GetCaretInfo().visible);
    ShowCaret(child);
    EXPECT_TRUE(GetCaretInfo().visible);
    // The caret goes with its window.
    DestroyWindow(child);
    EXPECT_EQ(GetCaretInfo().owner, nullptr);
}

TEST_F(ServicesTest, BeepsAreCounted) {
    unsigned before = GetBeepCount();
    MessageBeep(0xFFFFFFFF);
    MessageBeep(0);
    EXPECT_EQ(GetBeepCount(), before + 2);
}

TEST_F(ServicesTest, ClipboardKeepsFormatsBetweenOpenAndClose) {
    UINT flag = RegisterClipboardFormat("ZenkVerbantClipFlag");
    EXPECT_EQ(RegisterClipboardFormat("zenkverbantclipflag"), flag);
    EXPECT_FALSE(SetClipboardData(CF_TEXT, "x", 2));  // not open
    ASSERT_TRUE(OpenClipboard(child));
    EXPECT_TRUE(EmptyClipboard());
    const char text[] = "one\r\ntwo\r\n";
    uint16_t value = 1;
    EXPECT_TRUE(SetClipboardData(CF_TEXT, text, sizeof text));
    EXPECT_TRUE(SetClipboardData(flag, &value, sizeof value));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(flag));

    std::string got;
    EXPECT_FALSE(GetClipboardData(CF_TEXT, &got));  // not open
    ASSERT_TRUE(OpenClipboard(top));
    EXPECT_TRUE(GetClipboardData(CF_TEXT, &got));
    EXPECT_EQ(got, std::string(text, sizeof text));
    EXPECT_TRUE(GetClipboardData(flag, &got));
    EXPECT_EQ(got.size(), 2u);
    // The formats held, in ascending order, then 0.
    EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), flag);
    EXPECT_EQ(EnumClipboardFormats(flag), 0u);
    EmptyClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(EnumClipboardFormats(0), 0u);
    CloseClipboard();
    EXPECT_EQ(EnumClipboardFormats(0), 0u);  // not open
}

TEST_F(ServicesTest, InputMethodKeepsPointAndFontPerWindow) {
    HIMC himc = ImmGetContext(child);
    ASSERT_NE(himc, nullptr);
    LOGFONT font;
    EXPECT_FALSE(ImmGetCompositionFont(himc, &font));
    COMPOSITIONFORM form;
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos = POINT{-1, -1};
    EXPECT_TRUE(ImmSetCompositionWindow(himc, &form));
    font.lfHeight = 20;
    font.lfCharSet = SHIFTJIS_CHARSET;
    EXPECT_TRUE(ImmSetCompositionFont(himc, &font));
    ImmReleaseContext(child, himc);

    COMPOSITIONFORM read;
    LOGFONT readFont;
    HIMC again = ImmGetContext(child);
    ASSERT_TRUE(ImmGetCompositionWindow(again, &read));
    ASSERT_TRUE(ImmGetCompositionFont(again, &readFont));
    EXPECT_EQ(read.dwStyle, CFS_POINT);
    EXPECT_EQ(read.ptCurrentPos, (POINT{-1, -1}));
    EXPECT_EQ(readFont.lfHeight, 20);
    EXPECT_FALSE(ImmGetCompositionWindow(ImmGetContext(top), &read) && read.dwStyle == CFS_POINT);
}

class FindDialogTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        fr.hwndOwner = top;
        fr.lpstrFindWhat = find;
        fr.wFindWhatLen = sizeof find;
        fr.lpstrReplaceWith = with;
        fr.wReplaceWithLen = sizeof with;
        fr.Flags = FR_DOWN | FR_HIDEWHOLEWORD;
        g_findMessage = RegisterWindowMessage(FINDMSGSTRING);
        g_findFlags.clear();
    }
    // The flags of each find message the owner got.
    std::vector<DWORD> Notified() const {
        for (const Got& g : Messages(g_findMessage))
            EXPECT_EQ(g.lParam, reinterpret_cast<LPARAM>(&fr));
        return g_findFlags;
    }
    char find[8] = "abc";
    char with[8] = "";
    FINDREPLACE fr;
};

TEST_F(FindDialogTest, ButtonsReachTheOwnerWithTheirFlagsAndTexts) {
    HWND dialog = ReplaceText(&fr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(FindReplaceIsReplace(dialog));
    FindReplaceSetText(dialog, "xyz", "ガギ");
    FindReplaceSetOptions(dialog, FR_MATCHCASE);
    g_got.clear();
    struct Press {
        DWORD button;
        DWORD flags;  // without FR_HIDEWHOLEWORD, which stays
    };
    std::vector<Press> presses = {
        {FR_FINDNEXT, FR_FINDNEXT | FR_MATCHCASE},
        {FR_REPLACE, FR_REPLACE | FR_MATCHCASE},
        {FR_REPLACEALL, FR_REPLACEALL | FR_MATCHCASE},
        {FR_DIALOGTERM, FR_DIALOGTERM | FR_MATCHCASE},
    };
    for (const Press& p : presses)
        EXPECT_TRUE(FindReplacePress(dialog, p.button));
    std::vector<DWORD> flags = Notified();
    ASSERT_EQ(flags.size(), presses.size());
    for (size_t i = 0; i < presses.size(); ++i)
        EXPECT_EQ(flags[i], presses[i].flags | FR_HIDEWHOLEWORD) << i;
    EXPECT_STREQ(find, "xyz");
    EXPECT_STREQ(with, "ガギ");
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(FindReplacePress(dialog, FR_FINDNEXT));
}

TEST_F(FindDialogTest, TextsAreCutToTheCallersBuffersAtCharacterBoundaries) {
    HWND dialog = FindText(&fr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(FindReplacePress(dialog, FR_REPLACE));  // a find dialog has no replace
    FindReplaceSetText(dialog, "abアイウ", nullptr);     // 7 bytes of room: ウ would be cut
    FindReplacePress(dialog, FR_FINDNEXT);
    EXPECT_STREQ(find, "abアイ");
    DestroyWindow(dialog);
    EXPECT_FALSE(FindReplaceSetText(dialog, "x", nullptr));
}

// The dialog a person sees: its fields, options and buttons are there and
// visible, the focus is in the find field with its text selected, what is
// typed into a field is what the owner gets, a click on an option counts,
// and a click on a button is that button.
TEST_F(FindDialogTest, ControlsAreShownAndWorkTheDialog) {
    struct Case {
        bool replace;
        std::vector<int> shown;
        std::vector<int> hidden;  // FR_HIDEWHOLEWORD
        int option;               // clicked before Find Next
        DWORD expected;           // the options Find Next reports
    };
    const Case cases[] = {
        {false,
         {kFindWhatEdit, kFindMatchCase, kFindUp, kFindDown, IDOK, IDCANCEL},
         {kFindWholeWord},
         kFindUp,
         0},
        {true,
         {kFindWhatEdit, kReplaceWithEdit, kFindMatchCase, IDOK, kFindReplaceButton,
          kFindReplaceAllButton, IDCANCEL},
         {kFindWholeWord},
         kFindMatchCase,
         FR_DOWN | FR_MATCHCASE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace);
        g_findFlags.clear();
        HWND dialog = c.replace ? ReplaceText(&fr) : FindText(&fr);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(GetDialogTemplateId(dialog),
                  c.replace ? kReplaceDialogTemplateId : kFindDialogTemplateId);
        for (int id : c.shown) {
            ASSERT_NE(GetDlgItem(dialog, id), nullptr) << id;
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, id))) << id;
        }
        for (int id : c.hidden)
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, id))) << id;
        EXPECT_EQ(GetDlgItem(dialog, kReplaceWithEdit) != nullptr, c.replace);
        EXPECT_EQ(GetDlgItem(dialog, kFindReplaceAllButton) != nullptr, c.replace);
        HWND field = GetDlgItem(dialog, kFindWhatEdit);
        EXPECT_EQ(GetDlgItemString(dialog, kFindWhatEdit), "abc");  // the caller's text
        EXPECT_EQ(GetFocus(), field);
        DWORD start = 9, end = 9;
        SendMessage(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                    reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 3u);
        ControlType(field, "xy");
        ControlClick(GetDlgItem(dialog, c.option));
        ControlClick(GetDlgItem(dialog, IDOK));
        if (c.replace) {
            ControlType(GetDlgItem(dialog, kReplaceWithEdit), "z");
            ControlClick(GetDlgItem(dialog, kFindReplaceAllButton));
        }
        ControlClick(GetDlgItem(dialog, IDCANCEL));
        const std::vector<DWORD> flags = Notified();
        ASSERT_EQ(flags.size(), c.replace ? 3u : 2u);
        EXPECT_EQ(flags[0] & ~FR_HIDEWHOLEWORD, FR_FINDNEXT | c.expected);
        if (c.replace) {
            EXPECT_EQ(flags[1] & ~FR_HIDEWHOLEWORD, FR_REPLACEALL | c.expected);
            EXPECT_STREQ(with, "z");
        }
        EXPECT_NE(flags.back() & FR_DIALOGTERM, 0u);
        EXPECT_STREQ(find, "xy");
        EXPECT_FALSE(IsWindow(dialog));
        std::strcpy(find, "abc");
        std::strcpy(with, "");
        fr.Flags = FR_DOWN | FR_HIDEWHOLEWORD;
    }
}

// Keys for the dialog work it: Alt with a button's access key presses it,
// Esc closes the dialog; none of them reaches the owner as a key.
TEST_F(FindDialogTest, KeysWorkTheDialog) {
    HWND dialog = ReplaceText(&fr);
    ASSERT_NE(dialog, nullptr);
    SetKeyDown(VK_MENU, true);
    DeliverKey(WM_KEYDOWN, 'A');  // すべて置換(&A)
    SetKeyDown(VK_MENU, false);
    DeliverKey(WM_KEYDOWN, VK_ESCAPE);
    const std::vector<DWORD> flags = Notified();
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_NE(flags[0] & FR_REPLACEALL, 0u);
    EXPECT_NE(flags[1] & FR_DIALOGTERM, 0u);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(Messages(WM_KEYDOWN).empty());
}

// The dialog opens over its owner's document, below the menu bar and the
// bars above the document, not at the desktop's corner.
TEST_F(FindDialogTest, OpensOverTheOwnersDocument) {
    fr.hwndOwner = child;
    HWND dialog = FindText(&fr);
    ASSERT_NE(dialog, nullptr);
    RECT document, r;
    GetWindowRect(child, &document);
    GetWindowRect(dialog, &r);
    EXPECT_GT(r.top, document.top);
    EXPECT_GE(r.left, document.left);
    DestroyWindow(dialog);
}

INT_PTR ending_proc(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_INITDIALOG)
        EndDialog(dialog, 5);
    return msg == WM_INITDIALOG;
}

TEST_F(FindDialogTest, ModalDialogsOpenedAfterItStillGetTheirStart) {
    HWND dialog = FindText(&fr);
    ASSERT_NE(dialog, nullptr);
    FindReplacePress(dialog, FR_DIALOGTERM);
    DialogTemplate t;
    t.id = 77;
    t.rect = RECT{0, 0, 100, 50};
    t.style = WS_POPUP | WS_CAPTION;
    EXPECT_EQ(DialogBoxIndirectParam(t, top, ending_proc, 0), 5);
}

// A template's controls are shown with their dialog, as the resource
// compiler makes them, not left hidden in an empty box.
TEST_F(ServicesTest, TemplateControlsAreCreatedVisible) {
    DialogTemplate t;
    t.id = 78;
    t.rect = RECT{0, 0, 100, 50};
    t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    t.items = {{1, "Static", "name", RECT{2, 2, 30, 10}, SS_LEFT},
               {2, "Edit", "", RECT{32, 2, 90, 12}, WS_BORDER | WS_TABSTOP},
               {3, "Button", "OK", RECT{32, 20, 60, 32}, BS_DEFPUSHBUTTON | WS_TABSTOP}};
    HWND dialog = CreateDialogIndirectParam(t, top, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(dialog));
    for (int id : {1, 2, 3})
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, id))) << id;
    DestroyWindow(dialog);
}

TEST_F(FindDialogTest, DialogNeedsAnOwnerAndBuffers) {
    FINDREPLACE noOwner = fr;
    noOwner.hwndOwner = nullptr;
    EXPECT_EQ(FindText(&noOwner), nullptr);
    FINDREPLACE noReplace = fr;
    noReplace.lpstrReplaceWith = nullptr;
    EXPECT_EQ(ReplaceText(&noReplace), nullptr);
    HWND findOnly = FindText(&noReplace);
    EXPECT_NE(findOnly, nullptr);
    DestroyWindow(findOnly);
}

}  // namespace

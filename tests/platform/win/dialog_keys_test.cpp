// The keyboard of dialogs: Tab order, Enter, Esc, Space and access keys, as
// keys delivered to a dialog's controls.
#include "platform/win/dialog_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/resources.h"
#include "platform/win/window.h"

namespace {

// Delivers keys to the controls of one dialog and checks three results: where the focus is, which
// command the dialog got, and whether the focused window was given the key. keys_proc records the
// clicks in g_commands and own_proc the key presses of the program's own window class in
// g_ownKeys. The fixture builds the dialog from a template in memory for each test. Alt and Shift
// are key state kept outside the dialog, so they are set before DeliverKey and must be released
// after it. The reading of access keys from labels is tested apart, without a dialog.
std::vector<int> g_commands;  // the dialog's WM_COMMAND ids, in order
std::vector<UINT> g_ownKeys;  // keys the program's own window got

INT_PTR keys_proc(HWND, UINT msg, WPARAM w, LPARAM) {
    // The code test leaves out the notifications of edits and lists, which also arrive as
    // WM_COMMAND.
    if (msg == WM_COMMAND && HIWORD(w) == BN_CLICKED)
        g_commands.push_back(LOWORD(w));
    // Commands are reported as handled and nothing more. OK and Cancel therefore do not end the
    // dialog, and a whole table of cases can use the same one.
    return msg == WM_INITDIALOG ? TRUE : msg == WM_COMMAND;
}

LRESULT own_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_KEYDOWN)
        g_ownKeys.push_back(static_cast<UINT>(w));
    return DefWindowProc(hwnd, msg, w, l);
}

// The numbers only identify the controls. Tab order is the order of the template: kLabel, the
// highest, is first there, and kOption comes before kNotes.
enum : int {
    kName = 10,
    kMatch = 11,
    kGo = 12,
    kHidden = 13,
    kOff = 14,
    kNotes = 15,
    kOwn = 16,
    kOption = 17,
    kList = 18,
    kLabel = 20
};

class DialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc{0, own_proc, nullptr, "DialogKeysOwn"};
        RegisterClass(&wc);
        DialogTemplate t;
        t.id = 90;
        t.rect = RECT{0, 0, 200, 120};
        t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        // The order matters: a label passes its access key on to the control after it, so kLabel
        // must stay just before kName. kName is the first tab stop and IDCANCEL the last, which
        // the cases that go round the ends rely on.
        const struct {
            int id;
            const char* cls;
            const char* text;
            DWORD style;
        } items[] = {
            {kLabel, "Static", "名前(&N):", SS_LEFT},
            {kName, "Edit", "old", WS_BORDER | WS_TABSTOP},
            {kMatch, "Button", "&Match", BS_AUTOCHECKBOX | WS_TABSTOP},
            {kHidden, "Button", "&Hidden", BS_PUSHBUTTON | WS_TABSTOP},
            {kOff, "Button", "&Off", BS_PUSHBUTTON | WS_TABSTOP},
            {-1, "Static", "R&&D", SS_LEFT},  // no access key: D is plain
            {kGo, "Button", "&Go", BS_PUSHBUTTON | WS_TABSTOP},
            {kOption, "Button", "&Option", BS_AUTOCHECKBOX | WS_TABSTOP},
            {kNotes, "Edit", "", WS_BORDER | WS_TABSTOP | ES_MULTILINE},
            {kList, "ListBox", "", WS_TABSTOP | LBS_NOTIFY},
            {kOwn, "DialogKeysOwn", "", WS_TABSTOP},
            {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "キャンセル", BS_PUSHBUTTON | WS_TABSTOP},
        };
        int y = 0;
        // The comma joins the adding and the step of y into one statement, the whole body of the
        // loop. Items are 8 high and start at 0, 9, 18 and so on.
        for (const auto& i : items)
            t.items.push_back(
                DialogItemTemplate{i.id, i.cls, i.text, RECT{0, y, 80, y + 8}, i.style}),
                y += 9;
        dialog = CreateDialogIndirectParam(t, nullptr, keys_proc, 0);
        ASSERT_NE(dialog, nullptr);
        // Both buttons are tab stops with access keys, so being hidden or disabled is the one
        // reason for a key to pass them by.
        ShowWindow(GetDlgItem(dialog, kHidden), SW_HIDE);
        EnableWindow(GetDlgItem(dialog, kOff), FALSE);
        g_commands.clear();
        g_ownKeys.clear();
    }
    void TearDown() override {
        DestroyWindow(dialog);
        // Key state outlives the dialog; a modifier left down would change what the next test's
        // keys mean.
        for (int vk : {VK_MENU, VK_SHIFT, VK_CONTROL})
            SetKeyDown(vk, false);
    }
    int FocusId() const { return GetFocus() != nullptr ? GetDlgCtrlID(GetFocus()) : 0; }
    HWND dialog = nullptr;
};

TEST_F(DialogKeys, KeysMoveTheFocusAndPressTheControls) {
    struct Case {
        const char* name;
        int focus;  // before the key
        int vk;
        int held;           // VK_MENU, VK_SHIFT or 0
        int focusAfter;     // 0: the same
        int command;        // the command the dialog got, 0 for none
        bool taken;         // the focused window did not get the key
        bool matchChecked;  // the check box after
    };
    // Alt+O is the letter of both kOff and kOption; the disabled one is passed over and the other
    // clicked. A check box reached by its letter takes the focus, while a push button is pressed
    // with the focus left where it was. An Alt key that matches nothing is still kept from the
    // focused window.
    const Case cases[] = {
        {"Tab to the next stop", kName, VK_TAB, 0, kMatch, 0, true, false},
        {"Tab skips hidden and disabled", kMatch, VK_TAB, 0, kGo, 0, true, false},
        {"Shift+Tab back round the start", kName, VK_TAB, VK_SHIFT, IDCANCEL, 0, true, false},
        {"a label gives the focus onward", kGo, 'N', VK_MENU, kName, 0, true, false},
        {"a check box is clicked", kName, 'M', VK_MENU, kMatch, kMatch, true, true},
        {"a push button is pressed", kName, 'G', VK_MENU, 0, kGo, true, false},
        {"the key alone off an edit", kMatch, 'G', 0, 0, kGo, true, false},
        {"the key alone in an edit is typing", kName, 'G', 0, 0, 0, false, false},
        {"the key alone in a list is its search", kList, 'G', 0, 0, 0, false, false},
        {"a hidden button has no key", kMatch, 'H', VK_MENU, 0, 0, true, false},
        {"a disabled button has no key", kMatch, 'O', VK_MENU, kOption, kOption, true, false},
        {"&& marks no key", kMatch, 'D', VK_MENU, 0, 0, true, false},
        {"Enter presses the default", kName, VK_RETURN, 0, 0, IDOK, true, false},
        {"Enter presses the focused button", kGo, VK_RETURN, 0, 0, kGo, true, false},
        {"a multi-line edit keeps Enter", kNotes, VK_RETURN, 0, 0, 0, false, false},
        {"Esc cancels", kName, VK_ESCAPE, 0, 0, IDCANCEL, true, false},
        {"Space clicks the focused check box", kMatch, VK_SPACE, 0, 0, kMatch, true, true},
        {"the program's window keeps Tab", kOwn, VK_TAB, 0, 0, 0, false, false},
        {"the program's window keeps Enter", kOwn, VK_RETURN, 0, 0, 0, false, false},
        {"Esc in the program's window cancels", kOwn, VK_ESCAPE, 0, 0, IDCANCEL, true, false},
        {"Alt with a key in the program's window", kOwn, 'G', VK_MENU, 0, kGo, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the tick an earlier case may have left. This and the change of focus come before
        // the lists are emptied, so what they send is not counted.
        CheckDlgButton(dialog, kMatch, BST_UNCHECKED);
        SetFocus(GetDlgItem(dialog, c.focus));
        g_commands.clear();
        g_ownKeys.clear();
        if (c.held != 0)
            SetKeyDown(c.held, true);
        // The result is the window that got the key, or null when the dialog used it itself.
        HWND got = DeliverKey(WM_KEYDOWN, c.vk);
        if (c.held != 0)
            SetKeyDown(c.held, false);
        EXPECT_EQ(got == nullptr, c.taken);
        EXPECT_EQ(FocusId(), c.focusAfter != 0 ? c.focusAfter : c.focus);
        EXPECT_EQ(g_commands, c.command != 0 ? std::vector<int>{c.command} : std::vector<int>{});
        EXPECT_EQ(IsDlgButtonChecked(dialog, kMatch) == BST_CHECKED, c.matchChecked);
        // Only windows of the program's own class record keys, so the count says something for
        // kOwn alone.
        if (c.focus == kOwn) {
            EXPECT_EQ(g_ownKeys.size(), c.taken ? 0u : 1u);
        }
    }
}

// An edit reached from the keyboard has its text selected, so that what is
// typed replaces it.
TEST_F(DialogKeys, AnEditReachedByKeyHasItsTextSelected) {
    // Two ways to the same edit: Tab from the last stop, round to the first, and Alt+N through the
    // label.
    for (const bool tab : {true, false}) {
        SetFocus(GetDlgItem(dialog, tab ? IDCANCEL : kGo));
        // Drops any selection first, so that 0 to 3, the whole of "old", can only come from the
        // key.
        SendDlgItemMessage(dialog, kName, EM_SETSEL, static_cast<WPARAM>(-1), 0);
        if (tab) {
            DeliverKey(WM_KEYDOWN, VK_TAB);  // round the end to the first stop
        } else {
            SetKeyDown(VK_MENU, true);
            DeliverKey(WM_KEYDOWN, 'N');
            SetKeyDown(VK_MENU, false);
        }
        ASSERT_EQ(FocusId(), kName) << tab;
        DWORD start = 9, end = 9;
        SendDlgItemMessage(dialog, kName, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                           reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << tab;
        EXPECT_EQ(end, 3u) << tab;
    }
}

// Keys for a window outside any dialog are left to it.
TEST_F(DialogKeys, WindowsOutsideDialogsKeepTheirKeys) {
    HWND plain =
        CreateWindowEx(0, "DialogKeysOwn", "", WS_VISIBLE, 0, 0, 50, 50, nullptr, 0, nullptr);
    SetFocus(plain);
    // The fixture's dialog is still open, but this window is not inside it: Esc goes to the window
    // and the dialog gets no IDCANCEL.
    EXPECT_EQ(GetDialogOf(plain), nullptr);
    EXPECT_EQ(DeliverKey(WM_KEYDOWN, VK_ESCAPE), plain);
    EXPECT_EQ(g_ownKeys, std::vector<UINT>{VK_ESCAPE});
    EXPECT_TRUE(g_commands.empty());
    DestroyWindow(plain);
}

// The key comes back in upper case, so "&f" gives F. A doubled mark stands for itself and the
// search goes on after it: "R&&D &x" gives X, "R&&D" nothing. A mark with nothing after it gives
// 0.
TEST(AccessKey, IsTheLetterAfterTheMark) {
    const struct {
        const char* label;
        char key;
    } cases[] = {
        {"&Find", 'F'}, {"次を検索(&f)", 'F'}, {"R&&D", 0},    {"R&&D &x", 'X'}, {"", 0},
        {"end&", 0},    {"&1 file", '1'},      {"no mark", 0}, {"&検索", 0},  // a double-byte
                                                                              // character is no
                                                                              // access key
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAccessKey(c.label), c.key) << c.label;
}

}  // namespace

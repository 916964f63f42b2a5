#include "platform/win/find_replace.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

struct Dialog {
    FINDREPLACE* fr;
    bool replace;
    DWORD options;  // as last set; the controls shown override theirs
};

constexpr DWORD kOptions = FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD;
constexpr DWORD kButtons = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;

// The controls, with the ids the system's own dialog gives them.
constexpr int kFindEdit = 1152;
constexpr int kReplaceEdit = 1153;
constexpr int kWholeWord = 1040;
constexpr int kMatchCase = 1041;
constexpr int kUp = 1056;
constexpr int kDown = 1057;
constexpr int kReplaceButton = 1024;
constexpr int kReplaceAllButton = 1025;

std::mutex g_mu;
std::map<HWND, Dialog>& dialogs() {
    static std::map<HWND, Dialog> table;
    return table;
}

// The button a control id stands for; 0 for none.
DWORD button_of(int id) {
    switch (id) {
        case IDOK:
            return FR_FINDNEXT;
        case kReplaceButton:
            return FR_REPLACE;
        case kReplaceAllButton:
            return FR_REPLACEALL;
        case IDCANCEL:
            return FR_DIALOGTERM;
        default:
            return 0;
    }
}

LRESULT dialog_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    switch (msg) {
        case WM_COMMAND:
            if (HIWORD(w) == BN_CLICKED && button_of(LOWORD(w)) != 0) {
                FindReplacePress(hwnd, button_of(LOWORD(w)));
                return 0;
            }
            break;
        case WM_CLOSE:
            FindReplacePress(hwnd, FR_DIALOGTERM);
            return 0;
        case WM_NCDESTROY: {
            std::lock_guard lock(g_mu);
            dialogs().erase(hwnd);
            break;
        }
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, w, l);
}

// Copies `text` into a buffer of `room` bytes, NUL included, cut at a
// character boundary.
void copy_into(char* buffer, WORD room, const std::string& text) {
    if (buffer == nullptr || room == 0)
        return;
    size_t n = text_fit(text, room - 1u);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

constexpr const char* kFindDialogClass = "FindReplaceDialog";

void add(HWND dialog, const char* cls, const char* text, DWORD style, RECT r, int id) {
    CreateWindowEx(0, cls, text, style | WS_CHILD | WS_VISIBLE, r.left, r.top, r.right, r.bottom,
                   dialog, static_cast<UINT>(id), nullptr);
}

// The fields, options and buttons, laid out as the system's dialog has them.
void add_controls(HWND dialog, const FINDREPLACE& fr, bool replace, const std::string& find,
                  const std::string& with) {
    add(dialog, "Static", "検索する文字列(&N):", SS_LEFT, {8, 14, 170, 20}, -1);
    add(dialog, "Edit", find.c_str(), WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {180, 10, 180, 24},
        kFindEdit);
    int y = 44;
    if (replace) {
        add(dialog, "Static", "置換後の文字列(&P):", SS_LEFT, {8, 48, 170, 20}, -1);
        add(dialog, "Edit", with.c_str(), WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
            {180, 44, 180, 24}, kReplaceEdit);
        y = 78;
    }
    if (!replace && (fr.Flags & FR_HIDEUPDOWN) == 0) {
        add(dialog, "Button", "上へ(&U)", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,
            {180, y, 90, 22}, kUp);
        add(dialog, "Button", "下へ(&D)", BS_AUTORADIOBUTTON, {270, y, 90, 22}, kDown);
        y += 28;
    }
    if ((fr.Flags & FR_HIDEWHOLEWORD) == 0) {
        add(dialog, "Button", "単語単位で探す(&W)", BS_AUTOCHECKBOX | WS_TABSTOP, {8, y, 300, 22},
            kWholeWord);
        y += 26;
    }
    if ((fr.Flags & FR_HIDEMATCHCASE) == 0)
        add(dialog, "Button", "大文字と小文字を区別する(&C)", BS_AUTOCHECKBOX | WS_TABSTOP,
            {8, y, 340, 22}, kMatchCase);
    add(dialog, "Button", "次を検索(&F)", BS_DEFPUSHBUTTON | WS_TABSTOP, {372, 10, 150, 26}, IDOK);
    int b = 42;
    if (replace) {
        add(dialog, "Button", "置換して次に(&R)", BS_PUSHBUTTON | WS_TABSTOP, {372, 42, 150, 26},
            kReplaceButton);
        add(dialog, "Button", "すべて置換(&A)", BS_PUSHBUTTON | WS_TABSTOP, {372, 74, 150, 26},
            kReplaceAllButton);
        b = 106;
    }
    add(dialog, "Button", "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, {372, b, 150, 26}, IDCANCEL);
}

void set_options(HWND dialog, DWORD options) {
    CheckDlgButton(dialog, kMatchCase, (options & FR_MATCHCASE) != 0 ? BST_CHECKED : 0);
    CheckDlgButton(dialog, kWholeWord, (options & FR_WHOLEWORD) != 0 ? BST_CHECKED : 0);
    CheckDlgButton(dialog, kDown, (options & FR_DOWN) != 0 ? BST_CHECKED : 0);
    CheckDlgButton(dialog, kUp, (options & FR_DOWN) == 0 ? BST_CHECKED : 0);
}

DWORD options_of(HWND dialog, DWORD before) {
    DWORD options = before & kOptions;
    auto take = [&](int id, DWORD flag) {
        if (GetDlgItem(dialog, id) == nullptr)
            return;
        options = IsDlgButtonChecked(dialog, id) == BST_CHECKED ? options | flag : options & ~flag;
    };
    take(kMatchCase, FR_MATCHCASE);
    take(kWholeWord, FR_WHOLEWORD);
    take(kDown, FR_DOWN);
    return options;
}

HWND open_dialog(FINDREPLACE* fr, bool replace) {
    if (fr == nullptr || !IsWindow(fr->hwndOwner) || fr->lpstrFindWhat == nullptr ||
        fr->wFindWhatLen == 0 || (replace && fr->lpstrReplaceWith == nullptr))
        return nullptr;
    // A class of its own: the modal dialogs' class has a procedure of its
    // own, and whichever registered first would serve both.
    static const bool registered = [] {
        WNDCLASS wc{0, dialog_proc, nullptr, kFindDialogClass};
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    // Over the owner's top-level window, below its menu bar, not at the
    // desktop's corner.
    HWND top = fr->hwndOwner;
    while (GetParent(top) != nullptr)
        top = GetParent(top);
    RECT owner{};
    GetWindowRect(top, &owner);
    const int width = 532, height = replace ? 142 : 112;
    const int x = owner.left + std::max(0, static_cast<int>(owner.right - owner.left - width) / 2);
    HWND hwnd = CreateWindowEx(
        0, kFindDialogClass, replace ? "置換" : "検索", WS_POPUP | WS_CAPTION | WS_SYSMENU, x,
        static_cast<int>(owner.top) + 80, width, height, nullptr, 0, nullptr);
    if (hwnd == nullptr)
        return nullptr;
    std::string find(fr->lpstrFindWhat, strnlen(fr->lpstrFindWhat, fr->wFindWhatLen));
    std::string with = replace ? std::string(fr->lpstrReplaceWith,
                                             strnlen(fr->lpstrReplaceWith, fr->wReplaceWithLen))
                               : std::string();
    {
        std::lock_guard lock(g_mu);
        dialogs()[hwnd] = Dialog{fr, replace, fr->Flags & kOptions};
    }
    add_controls(hwnd, *fr, replace, find, with);
    set_options(hwnd, fr->Flags);
    ShowWindow(hwnd, SW_SHOW);
    SetFocus(GetDlgItem(hwnd, kFindEdit));
    return hwnd;
}

}  // namespace

HWND FindText(FINDREPLACE* fr) {
    return open_dialog(fr, false);
}

HWND ReplaceText(FINDREPLACE* fr) {
    return open_dialog(fr, true);
}

BOOL FindReplaceIsReplace(HWND dialog) {
    std::lock_guard lock(g_mu);
    auto it = dialogs().find(dialog);
    return it != dialogs().end() && it->second.replace;
}

BOOL FindReplaceSetText(HWND dialog, const char* find, const char* replace) {
    if (!IsFindReplace(dialog))
        return FALSE;
    if (find != nullptr)
        SetDlgItemText(dialog, kFindEdit, find);
    if (replace != nullptr)
        SetDlgItemText(dialog, kReplaceEdit, replace);
    return TRUE;
}

BOOL FindReplaceSetOptions(HWND dialog, DWORD options) {
    {
        std::lock_guard lock(g_mu);
        auto it = dialogs().find(dialog);
        if (it == dialogs().end())
            return FALSE;
        it->second.options = options & kOptions;
    }
    set_options(dialog, options);
    return TRUE;
}

BOOL IsFindReplace(HWND dialog) {
    std::lock_guard lock(g_mu);
    return dialogs().count(dialog) != 0 ? TRUE : FALSE;
}

BOOL FindReplacePress(HWND dialog, DWORD button) {
    FINDREPLACE* fr;
    bool replace;
    DWORD options;
    {
        std::lock_guard lock(g_mu);
        auto it = dialogs().find(dialog);
        if (it == dialogs().end() || (button & kButtons) != button ||
            (button & (button - 1)) != 0 || button == 0)
            return FALSE;
        replace = it->second.replace;
        if (!replace && (button == FR_REPLACE || button == FR_REPLACEALL))
            return FALSE;
        fr = it->second.fr;
        options = it->second.options;
        if (button == FR_DIALOGTERM)
            dialogs().erase(it);
    }
    copy_into(fr->lpstrFindWhat, fr->wFindWhatLen, GetDlgItemString(dialog, kFindEdit));
    if (replace)
        copy_into(fr->lpstrReplaceWith, fr->wReplaceWithLen,
                  GetDlgItemString(dialog, kReplaceEdit));
    fr->Flags = (fr->Flags & ~(kOptions | kButtons)) | options_of(dialog, options) | button;
    SendMessage(fr->hwndOwner, RegisterWindowMessage(FINDMSGSTRING), 0,
                reinterpret_cast<LPARAM>(fr));
    if (button == FR_DIALOGTERM)
        DestroyWindow(dialog);
    return TRUE;
}

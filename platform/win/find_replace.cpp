/*
 * Builds the find and the replace dialog from one in-memory template and passes their state to the
 * owner window. open_dialog creates the dialog, whose WM_INITDIALOG records the caller's
 * FINDREPLACE in a table keyed by the dialog and fills the controls. Button clicks and outside
 * callers meet in FindReplacePress, which copies texts and options back into that FINDREPLACE and
 * then sends the owner the registered message. The entry leaves the table when the dialog ends,
 * after which the functions that look it up answer FALSE.
 */
#include "platform/win/find_replace.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/resources.h"
#include "platform/win/window.h"

namespace {

// One open dialog. The caller owns fr; it is written at each accepted button press and not freed
// here.
struct FindState {
    FINDREPLACE* fr;
    bool replace;
    DWORD options;  // as last set; the controls shown override theirs
};

constexpr DWORD kOptions = FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD;
// Cleared from Flags on each press, so that the owner sees just the button pressed now.
constexpr DWORD kButtons = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;

// The open dialogs; UI thread only, as dialogs are.
std::map<HWND, FindState>& find_dialogs() {
    static std::map<HWND, FindState> table;
    return table;
}

// The pointer stays good until this dialog's entry is erased; opening other dialogs does not move
// it.
FindState* find_state(HWND dialog) {
    auto it = find_dialogs().find(dialog);
    return it != find_dialogs().end() ? &it->second : nullptr;
}

// The button a control id stands for; 0 for none.
DWORD button_of(int id) {
    switch (id) {
        case IDOK:
            return FR_FINDNEXT;
        case kFindReplaceButton:
            return FR_REPLACE;
        case kFindReplaceAllButton:
            return FR_REPLACEALL;
        case IDCANCEL:
            return FR_DIALOGTERM;
        default:
            return 0;
    }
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

std::string buffer_text(const char* buffer, WORD room) {
    // strnlen stops at room, so a buffer without a NUL is not read past its end.
    return buffer != nullptr ? std::string(buffer, strnlen(buffer, room)) : std::string();
}

void set_options(HWND dialog, DWORD options) {
    CheckDlgButton(dialog, kFindMatchCase, (options & FR_MATCHCASE) != 0 ? BST_CHECKED : 0);
    CheckDlgButton(dialog, kFindWholeWord, (options & FR_WHOLEWORD) != 0 ? BST_CHECKED : 0);
    CheckDlgButton(dialog, kFindDown, (options & FR_DOWN) != 0 ? BST_CHECKED : 0);
    // Up has no flag of its own: it is the absence of FR_DOWN.
    CheckDlgButton(dialog, kFindUp, (options & FR_DOWN) == 0 ? BST_CHECKED : 0);
}

// The options the controls show; an option without a control keeps its
// value in `before`.
DWORD options_of(HWND dialog, DWORD before) {
    DWORD options = before & kOptions;
    auto take = [&](int id, DWORD flag) {
        // The replace dialog has no direction buttons, so there FR_DOWN comes from before. A
        // hidden control still exists and is read.
        if (GetDlgItem(dialog, id) == nullptr)
            return;
        options = IsDlgButtonChecked(dialog, id) == BST_CHECKED ? options | flag : options & ~flag;
    };
    take(kFindMatchCase, FR_MATCHCASE);
    take(kFindWholeWord, FR_WHOLEWORD);
    take(kFindDown, FR_DOWN);
    return options;
}

void hide_find_item(HWND dialog, int id) {
    if (HWND item = GetDlgItem(dialog, id))
        ShowWindow(item, SW_HIDE);
}

void start_find_dialog(HWND dialog, FINDREPLACE* fr, bool replace) {
    find_dialogs()[dialog] = FindState{fr, replace, fr->Flags & kOptions};
    SetDlgItemText(dialog, kFindWhatEdit, buffer_text(fr->lpstrFindWhat, fr->wFindWhatLen).c_str());
    // Leaves a byte for the NUL: a buffer of 80 takes 79. open_dialog has already refused a length
    // of 0.
    SendDlgItemMessage(dialog, kFindWhatEdit, EM_LIMITTEXT, fr->wFindWhatLen - 1u, 0);
    if (replace) {
        SetDlgItemText(dialog, kReplaceWithEdit,
                       buffer_text(fr->lpstrReplaceWith, fr->wReplaceWithLen).c_str());
        // open_dialog lets a replace length of 0 through, and 0 - 1u would wrap to 4294967295.
        if (fr->wReplaceWithLen > 0)
            SendDlgItemMessage(dialog, kReplaceWithEdit, EM_LIMITTEXT, fr->wReplaceWithLen - 1u, 0);
    }
    set_options(dialog, fr->Flags);
    if ((fr->Flags & FR_HIDEWHOLEWORD) != 0)
        hide_find_item(dialog, kFindWholeWord);
    if ((fr->Flags & FR_HIDEMATCHCASE) != 0)
        hide_find_item(dialog, kFindMatchCase);
    if ((fr->Flags & FR_HIDEUPDOWN) != 0)
        for (int id : {kFindDirection, kFindUp, kFindDown})
            hide_find_item(dialog, id);
    // The text to find is selected, so that what is typed replaces it.
    SendDlgItemMessage(dialog, kFindWhatEdit, EM_SETSEL, 0, static_cast<LPARAM>(-1));
}

INT_PTR find_proc(HWND dialog, UINT msg, WPARAM w, LPARAM l) {
    switch (msg) {
        case WM_INITDIALOG: {
            auto* fr = reinterpret_cast<FINDREPLACE*>(l);
            start_find_dialog(dialog, fr, GetDialogTemplateId(dialog) == kReplaceDialogTemplateId);
            return TRUE;
        }
        case WM_COMMAND:
            // Edit controls send their notifications as WM_COMMAND too; the BN_CLICKED test keeps
            // those from counting as presses.
            if (HIWORD(w) == BN_CLICKED && button_of(LOWORD(w)) != 0) {
                FindReplacePress(dialog, button_of(LOWORD(w)));
                return TRUE;
            }
            return FALSE;
        case WM_NCDESTROY:
            // Covers a dialog destroyed without FR_DIALOGTERM, for instance along with its owner.
            // After a close through FindReplacePress the entry is already gone and this does
            // nothing.
            find_dialogs().erase(dialog);
            return FALSE;
        default:
            return FALSE;
    }
}

// Dialog units are half pixels across and down (GetDialogBaseUnits).
RECT find_units(int x, int y, int width, int height) {
    // The result holds edges, not a size: 184, 12, 252, 26 becomes left 92, top 6, right 218,
    // bottom 19.
    return RECT{x / 2, y / 2, (x + width) / 2, (y + height) / 2};
}

// The dialog's controls, with the ids the system's own dialog gives them,
// in tab order.
DialogTemplate find_template(bool replace) {
    DialogTemplate t;
    t.id = replace ? kReplaceDialogTemplateId : kFindDialogTemplateId;
    t.caption = replace ? "置換" : "検索";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const int height = replace ? 176 : 132;
    t.rect = find_units(0, 0, 600, height);
    // Positions and sizes are in pixels. The order matters beyond Tab: a label's access key moves
    // the focus to the next tab stop after it, so each label stands right before its edit.
    const struct {
        int id;
        const char* cls;
        const char* text;
        int x, y, w, h;
        DWORD style;
        bool replaceOnly, findOnly;
    } items[] = {
        {-1, "Static", "検索する文字列(&N):", 12, 16, 170, 24, SS_LEFT, false, false},
        {kFindWhatEdit, "Edit", "", 184, 12, 252, 26,
         WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, false, false},
        {-1, "Static", "置換後の文字列(&P):", 12, 52, 170, 24, SS_LEFT, true, false},
        {kReplaceWithEdit, "Edit", "", 184, 48, 252, 26,
         WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, true, false},
        {kFindWholeWord, "Button", "単語単位で探す(&W)", 12, height - 72, 246, 24,
         BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, false, false},
        {kFindMatchCase, "Button", "大文字と小文字を区別する(&C)", 12, height - 40, 246, 24,
         BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, false, false},
        {kFindDirection, "Button", "検索する方向", 264, 48, 172, 64, BS_GROUPBOX | WS_GROUP, false,
         true},
        {kFindUp, "Button", "上へ(&U)", 272, 76, 80, 24, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,
         false, true},
        {kFindDown, "Button", "下へ(&D)", 352, 76, 80, 24, BS_AUTORADIOBUTTON, false, true},
        {IDOK, "Button", "次を検索(&F)", 448, 12, 140, 28, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
         false, false},
        {kFindReplaceButton, "Button", "置換して次に(&R)", 448, 46, 140, 28,
         BS_PUSHBUTTON | WS_TABSTOP, true, false},
        {kFindReplaceAllButton, "Button", "すべて置換(&A)", 448, 80, 140, 28,
         BS_PUSHBUTTON | WS_TABSTOP, true, false},
        {IDCANCEL, "Button", "キャンセル", 448, replace ? 114 : 46, 140, 28,
         BS_PUSHBUTTON | WS_TABSTOP, false, false},
    };
    // Of the 13 items the find dialog takes 9 and the replace dialog 10. Cancel sits at 46 in the
    // find dialog, the place the Replace button has in the other.
    for (const auto& i : items)
        if ((!i.replaceOnly || replace) && (!i.findOnly || !replace))
            t.items.push_back(
                DialogItemTemplate{i.id, i.cls, i.text, find_units(i.x, i.y, i.w, i.h), i.style});
    return t;
}

// Over the document the owner shows, at its top right corner, clear of the
// menu bar and tool bars above it.
void place_over(HWND dialog, HWND owner) {
    RECT document{}, r{};
    GetWindowRect(owner, &document);
    GetWindowRect(dialog, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    // An owner from 100 to 900 and a dialog 600 wide give 276. An owner from 100 to 500 would give
    // -124, so its left edge, 100, is used instead.
    const int x = std::max<int>(document.left, document.right - width - 24);
    MoveWindow(dialog, x, document.top + 24, width, height, FALSE);
}

HWND open_dialog(FINDREPLACE* fr, bool replace) {
    if (fr == nullptr || !IsWindow(fr->hwndOwner) || fr->lpstrFindWhat == nullptr ||
        fr->wFindWhatLen == 0 || (replace && fr->lpstrReplaceWith == nullptr))
        return nullptr;
    // WM_INITDIALOG runs inside this call, so the table entry and the texts are in place when it
    // returns.
    HWND dialog = CreateDialogIndirectParam(find_template(replace), fr->hwndOwner, find_proc,
                                            reinterpret_cast<LPARAM>(fr));
    if (dialog == nullptr)
        return nullptr;
    // The template has no WS_VISIBLE, so the dialog is moved before it is first shown.
    place_over(dialog, fr->hwndOwner);
    ShowWindow(dialog, SW_SHOW);
    SetFocus(GetDlgItem(dialog, kFindWhatEdit));
    return dialog;
}

}  // namespace

HWND FindText(FINDREPLACE* fr) {
    return open_dialog(fr, false);
}

HWND ReplaceText(FINDREPLACE* fr) {
    return open_dialog(fr, true);
}

BOOL FindReplaceIsReplace(HWND dialog) {
    const FindState* s = find_state(dialog);
    return s != nullptr && s->replace;
}

BOOL FindReplaceSetText(HWND dialog, const char* find, const char* replace) {
    if (find_state(dialog) == nullptr)
        return FALSE;
    // Changes the controls alone; the caller's buffers follow at the next press.
    if (find != nullptr)
        SetDlgItemText(dialog, kFindWhatEdit, find);
    if (replace != nullptr)
        SetDlgItemText(dialog, kReplaceWithEdit, replace);
    return TRUE;
}

BOOL FindReplaceSetOptions(HWND dialog, DWORD options) {
    FindState* s = find_state(dialog);
    if (s == nullptr)
        return FALSE;
    // Stored as well as shown: in a replace dialog no control holds FR_DOWN, and options_of takes
    // it from here.
    s->options = options & kOptions;
    set_options(dialog, options);
    return TRUE;
}

BOOL FindReplacePress(HWND dialog, DWORD button) {
    const FindState* s = find_state(dialog);
    // Accepts exactly one known button bit. Two at once fail the last test, as 0x18 & 0x17 is
    // 0x10, while a single one passes, as 0x08 & 0x07 is 0.
    if (s == nullptr || (button & kButtons) != button || button == 0 ||
        (button & (button - 1)) != 0)
        return FALSE;
    if (!s->replace && (button == FR_REPLACE || button == FR_REPLACEALL))
        return FALSE;
    // Taken out of the state now, because erasing the entry below leaves s dangling.
    FINDREPLACE* fr = s->fr;
    copy_into(fr->lpstrFindWhat, fr->wFindWhatLen, GetDlgItemString(dialog, kFindWhatEdit));
    if (s->replace)
        copy_into(fr->lpstrReplaceWith, fr->wReplaceWithLen,
                  GetDlgItemString(dialog, kReplaceWithEdit));
    // The hide flags survive, while options and button are replaced. With Flags 0x4001, match case
    // checked and Find Next pressed, 0x4000 is kept, the options give 0x05 and the button 0x08, so
    // the owner reads 0x400D.
    fr->Flags = (fr->Flags & ~(kOptions | kButtons)) | options_of(dialog, s->options) | button;
    // Erased before the send, so that a press the owner attempts while handling the message is
    // refused and cannot close the dialog a second time.
    if (button == FR_DIALOGTERM)
        find_dialogs().erase(dialog);
    SendMessage(fr->hwndOwner, RegisterWindowMessage(FINDMSGSTRING), 0,
                reinterpret_cast<LPARAM>(fr));
    if (button == FR_DIALOGTERM)
        DestroyWindow(dialog);
    return TRUE;
}

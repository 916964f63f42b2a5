/*
 * Builds a window and its controls from a template, keeps one record for each dialog in a table
 * keyed by window handle, and routes the window's messages through that record to the caller's
 * procedure. Creation fills the record in steps, so the caller's procedure hears nothing before
 * WM_INITDIALOG. A modal call then pumps messages until EndDialog marks the record ended, reads
 * the result from it and destroys the window. WM_NCDESTROY removes the record, so code that has
 * called out to a procedure must look it up again. The table, the responder and the font are plain
 * globals without a lock, for one thread's use.
 */
#include "platform/win/dialog.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/resources.h"
#include "platform/win/responder.h"
#include "platform/win/surface.h"
#include "platform/win/window.h"

namespace {

// What the window itself does not hold about a dialog. `proc` stays null until the controls exist;
// `ended` and `result` are written by EndDialog and read by the modal code; `msgResult` belongs to
// the message being handled.
struct DialogState {
    DLGPROC proc = nullptr;
    UINT templateId = 0;
    LRESULT msgResult = 0;
    bool ended = false;
    INT_PTR result = 0;
};

// A std::map keeps its elements in place, so a DialogState pointer survives other dialogs opening
// and closing; it dies only with its own entry.
std::map<HWND, DialogState>& dialogs() {
    static std::map<HWND, DialogState> table;
    return table;
}

// Not owned: whoever installs a responder keeps it alive until another, or null, replaces it.
DialogResponder* g_responder = nullptr;
DialogFont g_dialogFont;

DialogState* find_dialog(HWND hwnd) {
    auto it = dialogs().find(hwnd);
    return it != dialogs().end() ? &it->second : nullptr;
}

// The window procedure of the dialog class: the caller's procedure goes first, and a zero answer
// lets the default handling below run.
LRESULT dialog_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    DialogState* d = find_dialog(hwnd);
    if (d != nullptr && d->proc != nullptr) {
        // Cleared for each message, so an earlier answer cannot leak into this one. A message sent
        // to the same dialog from inside the handler clears it too, so a handler sets its result
        // after such calls.
        d->msgResult = 0;
        INT_PTR handled = d->proc(hwnd, msg, w, l);
        // The handler may have destroyed the dialog and with it the record. The handler's own
        // value is then returned; it is also returned for WM_INITDIALOG, where it tells the
        // creator whether to set the focus.
        d = find_dialog(hwnd);
        if (handled != 0)
            return msg == WM_INITDIALOG || d == nullptr ? handled : d->msgResult;
    }
    switch (msg) {
        case WM_PAINT: {
            // Painting erases the face first (WM_ERASEBKGND).
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            // A dialog's face, as the dialog manager paints it: nothing of a
            // page or control hidden before stays behind.
            RECT r;
            GetClientRect(hwnd, &r);
            HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
            FillRect(reinterpret_cast<HDC>(w), &r, face);
            DeleteObject(face);
            return TRUE;
        }
        // Posted, not sent, so the close message is finished before the dialog sees the command.
        case WM_CLOSE:
            // A dialog closes as its Cancel button does.
            PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return 0;
        // Erased here, after the caller's procedure has had this message too. From now on
        // find_dialog gives null, which run_modal takes as ended.
        case WM_NCDESTROY:
            dialogs().erase(hwnd);
            break;
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, w, l);
}

// Registers the dialog class and the control classes once, before the first template names them.
void ensure_class() {
    static bool done = false;
    if (done)
        return;
    WNDCLASS wc{0, dialog_proc, nullptr, kDialogClass};
    RegisterClass(&wc);
    InitCommonControls();
    done = true;
}

// Runs a modal dialog until it ends: the responder first, then the messages
// already queued, then its default button, then Cancel.
void run_modal(HWND hwnd) {
    UINT id = GetDialogTemplateId(hwnd);
    // Looked up afresh at each test, since any message may destroy the dialog.
    auto ended = [hwnd] {
        DialogState* d = find_dialog(hwnd);
        return d == nullptr || d->ended;
    };
    if (g_responder != nullptr)
        g_responder->DriveDialog(hwnd, id);
    MSG m;
    // PeekMessage does not wait, so the loop stops at an empty queue. The null window takes
    // messages of all the thread's windows, not just the dialog's.
    while (!ended() && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        // Put back for the outer message loop, which would otherwise never learn that the program
        // is to quit. The dialog still goes on to its default button.
        if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    if (!ended()) {
        int button = GetDefaultButtonId(hwnd);
        if (g_responder == nullptr)
            std::fprintf(stderr, "dialog %u took its default button %d (no responder)\n", id,
                         button);
        SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(button), BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(hwnd, button)));
    }
    if (!ended())
        SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    // The last resort for a procedure that ignored both commands; it guarantees that the dialog is
    // marked ended with IDCANCEL.
    if (!ended())
        EndDialog(hwnd, IDCANCEL);
}

}  // namespace

// The previous responder is returned so that a caller can put it back afterwards.
DialogResponder* SetDialogResponder(DialogResponder* responder) {
    DialogResponder* previous = g_responder;
    g_responder = responder;
    return previous;
}

DialogResponder* GetDialogResponder() {
    return g_responder;
}

// Affects later conversions and dialogs only; the controls of open dialogs keep their pixel sizes.
void SetDialogFont(const DialogFont& font) {
    g_dialogFont = font;
}

int DialogTextWidth(std::string_view sjis) {
    if (g_dialogFont.textWidth != nullptr)
        return g_dialogFont.textWidth(sjis);
    return text_cells(sjis.data(), static_cast<int>(sjis.size())) * 8;
}

// With the 8 by 16 cells, the 52 letters are 416 pixels wide: 416 / 26 = 16, and (16 + 1) / 2 = 8.
// Both parts are kept at 1 or more because DialogUnitsFromPixels divides by them.
LONG GetDialogBaseUnits() {
    const int letters = DialogTextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = std::max(1, (letters / 26 + 1) / 2);
    return static_cast<LONG>(MAKELPARAM(width, std::max(1, g_dialogFont.height)));
}

RECT DialogUnitsToPixels(const RECT& units) {
    const LONG base = GetDialogBaseUnits();
    const int cx = LOWORD(static_cast<uintptr_t>(base)), cy = HIWORD(static_cast<uintptr_t>(base));
    return RECT{units.left * cx / 4, units.top * cy / 8, units.right * cx / 4,
                units.bottom * cy / 8};
}

// The result holds edges, not a size. With a base width of 8, x = 10 and width = 5 give left 40 /
// 8 = 5 and right (60 + 7) / 8 = 8, which map back to pixels 10 to 16 and so cover 10 to 15.
RECT DialogUnitsFromPixels(int x, int y, int width, int height) {
    const LONG base = GetDialogBaseUnits();
    const int cx = LOWORD(static_cast<uintptr_t>(base)), cy = HIWORD(static_cast<uintptr_t>(base));
    // The near edges rounded down, the far ones up.
    return RECT{x * 4 / cx, y * 8 / cy, ((x + width) * 4 + cx - 1) / cx,
                ((y + height) * 8 + cy - 1) / cy};
}

// The dialog is only checked to exist; the units come from the one global font.
BOOL MapDialogRect(HWND dialog, RECT* rect) {
    if (!IsWindow(dialog) || rect == nullptr)
        return FALSE;
    *rect = DialogUnitsToPixels(*rect);
    return TRUE;
}

HWND CreateDialogParam(UINT templateId, HWND owner, DLGPROC proc, LPARAM param) {
    const ResourceSet* resources = GetResources();
    const DialogTemplate* t = resources != nullptr ? resources->FindDialog(templateId) : nullptr;
    return t != nullptr ? CreateDialogIndirectParam(*t, owner, proc, param) : nullptr;
}

INT_PTR DialogBoxParam(UINT templateId, HWND owner, DLGPROC proc, LPARAM param) {
    const ResourceSet* resources = GetResources();
    const DialogTemplate* t = resources != nullptr ? resources->FindDialog(templateId) : nullptr;
    return t != nullptr ? DialogBoxIndirectParam(*t, owner, proc, param) : -1;
}

// The template is read until the end, after WM_INITDIALOG has run, so it must outlive the whole
// call.
HWND CreateDialogIndirectParam(const DialogTemplate& dt, HWND owner, DLGPROC proc, LPARAM param) {
    const DialogTemplate* t = &dt;
    UINT templateId = t->id;
    ensure_class();
    RECT at = DialogUnitsToPixels(t->rect);
    // A child template (a property page) lies inside its owner; any other
    // dialog is a window of its own on the desktop.
    const bool child = (t->style & WS_CHILD) != 0 && IsWindow(owner);
    // WS_VISIBLE is held back so that the dialog is not seen before its controls are made and
    // WM_INITDIALOG is answered.
    DWORD style = (t->style & ~(WS_VISIBLE | WS_CHILD | WS_POPUP)) | (child ? WS_CHILD : WS_POPUP);
    HWND hwnd =
        CreateWindowEx(0, kDialogClass, t->caption.c_str(), style, at.left, at.top,
                       at.right - at.left, at.bottom - at.top, child ? owner : nullptr, 0, nullptr);
    if (hwnd == nullptr)
        return nullptr;
    // Recorded without the procedure: notifications that controls send while being created get the
    // default handling, not a caller that is not initialized yet.
    dialogs()[hwnd] = DialogState{nullptr, templateId};
    for (const DialogItemTemplate& item : t->items) {
        // CBS_DROPDOWNLIST (3) contains the CBS_DROPDOWN bit (2), so both kinds are shortened,
        // while CBS_SIMPLE (1) keeps its full height. With the 16-pixel font, a 120-pixel template
        // height becomes 24.
        RECT r = DialogUnitsToPixels(item.rect);
        // A drop-down combo box's template height is that of its open list;
        // the box itself is one line of the dialog font high.
        if (item.className == "ComboBox" && (item.style & CBS_DROPDOWN) != 0)
            r.bottom = r.top + std::min<LONG>(r.bottom - r.top, g_dialogFont.height + 8);
        // A template's controls are visible, as the resource compiler makes them.
        HWND control =
            CreateWindowEx(0, item.className.c_str(), item.text.c_str(),
                           item.style | WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, hwnd, static_cast<UINT>(item.id), nullptr);
        // One failed control gives up the whole dialog; the caller's procedure, not yet installed,
        // is not told.
        if (control == nullptr) {
            DestroyWindow(hwnd);
            return nullptr;
        }
    }
    dialogs()[hwnd].proc = proc;
    // The first enabled child with WS_TABSTOP, in window order; null when there is none.
    HWND first = nullptr;
    for (HWND h = GetWindow(hwnd, GW_CHILD); h != nullptr && first == nullptr;
         h = GetWindow(h, GW_HWNDNEXT))
        if ((GetWindowLong(h, GWL_STYLE) & WS_TABSTOP) != 0 && IsWindowEnabled(h))
            first = h;
    // A non-zero answer asks for the focus on `first`; zero means the procedure has placed it
    // itself. The procedure may also destroy the dialog here, which counts as refusing.
    LRESULT focus = SendMessage(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(hwnd))
        return nullptr;
    if (focus != 0 && first != nullptr)
        SetFocus(first);
    if ((t->style & WS_VISIBLE) != 0)
        ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

INT_PTR DialogBoxIndirectParam(const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param) {
    HWND hwnd = CreateDialogIndirectParam(t, owner, proc, param);
    if (hwnd == nullptr)
        return -1;
    // An owner that was already disabled, say by an outer modal dialog, must stay so afterwards.
    bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    ShowWindow(hwnd, SW_SHOW);
    run_modal(hwnd);
    // Read before DestroyWindow, which erases the record. A dialog destroyed by its own procedure
    // counts as cancelled.
    DialogState* d = find_dialog(hwnd);
    INT_PTR result = d != nullptr ? d->result : IDCANCEL;
    // Enabled before the dialog goes, so that the owner can be activated again when the window
    // disappears.
    if (ownerWasEnabled)
        EnableWindow(owner, TRUE);
    DestroyWindow(hwnd);
    return result;
}

// Only marks and hides the window, so the calling handler can go on using it;
// DialogBoxIndirectParam destroys it later. A second call replaces the result.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* d = find_dialog(dialog);
    if (d == nullptr)
        return FALSE;
    d->ended = true;
    d->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

UINT GetDialogTemplateId(HWND dialog) {
    DialogState* d = find_dialog(dialog);
    return d != nullptr ? d->templateId : 0;
}

int GetDefaultButtonId(HWND dialog) {
    for (HWND h = GetWindow(dialog, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        char name[16];
        GetClassName(h, name, sizeof name);
        // The style bits alone do not tell: SS_CENTER on a static is also 1, so the class name
        // must match as well.
        if ((GetWindowLong(h, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
            std::string(name) == "Button")
            return GetDlgCtrlID(h);
    }
    return IDOK;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), msg, wParam, lParam);
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
    return SetWindowText(GetDlgItem(dialog, id), text);
}

std::string GetDlgItemString(HWND dialog, int id) {
    return GetWindowTextString(GetDlgItem(dialog, id));
}

// The value 0xFFFFFFFF is written as "-1" when signed and as "4294967295" when not.
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    return SetDlgItemText(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    std::string text = GetDlgItemString(dialog, id);
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    // Parsed in 64 bits so that values beyond 32 bits are seen and refused, not wrapped; errno is
    // cleared first because strtoll sets it only on failure.
    long long v = std::strtoll(begin, &end, 10);
    while (end != nullptr && (*end == ' ' || *end == '\t'))
        ++end;
    // The search for '-' also refuses "-0" as unsigned, which the range test would let through. A
    // signed "-1" is returned as 0xFFFFFFFF, for the caller to cast back.
    bool ok = end != begin && *end == '\0' && errno == 0 &&
              (isSigned ? v >= INT32_MIN && v <= INT32_MAX : v >= 0 && v <= UINT32_MAX) &&
              (isSigned || text.find('-') == std::string::npos);
    if (translated != nullptr)
        *translated = ok ? TRUE : FALSE;
    // 0 stands for both failure and a real zero; only `translated` tells them apart.
    return ok ? static_cast<UINT>(v) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND h = GetDlgItem(dialog, id);
    if (h == nullptr)
        return FALSE;
    SendMessage(h, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

// Ids in the range without a control are passed over, and a `check` outside the range leaves all
// of them unchecked.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    for (int id = first; id <= last; ++id)
        CheckDlgButton(dialog, id, id == check ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

// Takes effect only if the handler then returns non-zero, and not for WM_INITDIALOG. The swap
// leaves the previous value in `result`.
LONG_PTR SetDialogMessageResult(HWND dialog, LRESULT result) {
    DialogState* d = find_dialog(dialog);
    if (d == nullptr)
        return 0;
    std::swap(d->msgResult, result);
    return result;
}

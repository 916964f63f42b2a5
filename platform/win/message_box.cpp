/*
 * Answers message boxes. MessageBox packs its arguments into a request and passes it to the
 * installed responder; with none, it opens no window, writes the box to stderr and returns what
 * UnansweredButton gives. MessageBoxDialog shows a real box: it measures the text, lays out lines
 * and buttons in pixels, converts them to dialog units in a template built in memory, and runs
 * that with box_proc, which ends the dialog with the id of the button pressed.
 */
#include "platform/win/message_box.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/messages.h"
#include "platform/win/resources.h"
#include "platform/win/window.h"

namespace {

MessageBoxResponder* g_responder = nullptr;

// Shift-JIS made readable on a UTF-8 terminal; raw bytes when that fails.
std::string readable(const std::string& sjis) {
    std::string utf8;
    return text_to_utf8(sjis, utf8) == ST_OK ? utf8 : sjis;
}

struct BoxButton {
    int id;
    const char* text;
};

std::vector<BoxButton> buttons_of(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, "OK"}, {IDCANCEL, "キャンセル"}};
        case MB_YESNO:
            return {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}};
        case MB_YESNOCANCEL:
            return {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}, {IDCANCEL, "キャンセル"}};
        default:
            return {{IDOK, "OK"}};
    }
}

// Places the box in the middle of its owner's top-level window, or of the
// screen when it has none.
void centre_box(HWND box, HWND owner) {
    while (owner != nullptr && GetParent(owner) != nullptr)
        owner = GetParent(owner);
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner != nullptr && IsWindow(owner))
        GetWindowRect(owner, &area);
    RECT me;
    GetWindowRect(box, &me);
    const int width = me.right - me.left, height = me.bottom - me.top;
    // Half the spare space goes on each side, but the box does not start left of or above 0: in an
    // area from 0 to 100, a box 140 wide would start at -20 and is put at 0.
    MoveWindow(box, std::max(0, area.left + (area.right - area.left - width) / 2),
               std::max(0, area.top + (area.bottom - area.top - height) / 2), width, height, FALSE);
}

INT_PTR box_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_INITDIALOG) {
        // The last argument of DialogBoxIndirectParam arrives here as l: the owner, or null.
        centre_box(hwnd, reinterpret_cast<HWND>(l));
        return TRUE;
    }
    if (msg != WM_COMMAND || HIWORD(w) != BN_CLICKED)
        return FALSE;
    int id = LOWORD(w);
    // Cancel (Esc, the close box) where the box has no Cancel button: an OK
    // box is closed as OK; a Yes/No box must be answered.
    if (id == IDCANCEL && GetDlgItem(hwnd, IDCANCEL) == nullptr) {
        if (GetDlgItem(hwnd, IDOK) == nullptr)
            return TRUE;
        id = IDOK;
    }
    // A click with an id the box does not hold ends nothing.
    if (GetDlgItem(hwnd, id) != nullptr)
        EndDialog(hwnd, id);
    return TRUE;
}

}  // namespace

int MessageBoxDialog(HWND owner, const MessageBoxRequest& box) {
    constexpr int kMargin = 16, kGap = 8;
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = box.text.find('\n', start);
        // On the last line end is npos, and substr stops at the end of the text. Empty text still
        // gives one empty line, and a final newline adds one.
        std::string line = box.text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Sizes from the font the text is drawn with.
    const int em = std::max(1, DialogTextWidth("\x82\x6d"));  // a full-width letter
    // These sizes scale with em: at 12 pixels a line is 15 high and a button 72 by 22.
    const int line = em + em / 4, buttonW = 6 * em, buttonH = em + em / 2 + 4;
    const std::vector<BoxButton> buttons = buttons_of(box.type);
    int textWidth = 0;
    for (const std::string& text : lines)
        textWidth = std::max(textWidth, DialogTextWidth(text));
    // The last button has no gap after it: two buttons of 72 take 2 * 80 - 8 = 152, so with
    // narrower text the box is 152 + 32 = 184 wide.
    const int buttonsWidth = static_cast<int>(buttons.size()) * (buttonW + kGap) - kGap;
    const int width = std::max(textWidth, buttonsWidth) + 2 * kMargin;
    const int buttonsTop = kMargin + static_cast<int>(lines.size()) * line + kMargin;
    DialogTemplate t;
    t.id = kMessageBoxTemplateId;
    t.caption = box.caption;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.rect = DialogUnitsFromPixels(0, 0, width, buttonsTop + buttonH + kMargin);
    // SS_NOPREFIX keeps an & in the message as it is, while in the button texts it marks the
    // access key.
    for (size_t i = 0; i < lines.size(); ++i)
        t.items.push_back(DialogItemTemplate{
            -1, "Static", lines[i],
            DialogUnitsFromPixels(kMargin, kMargin + static_cast<int>(i) * line, textWidth, line),
            SS_LEFT | SS_NOPREFIX});
    int x = (width - buttonsWidth) / 2;
    for (size_t i = 0; i < buttons.size(); ++i, x += buttonW + kGap)
        t.items.push_back(DialogItemTemplate{
            buttons[i].id, "Button", buttons[i].text,
            DialogUnitsFromPixels(x, buttonsTop, buttonW, buttonH),
            static_cast<DWORD>(WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON))});
    const INT_PTR result =
        DialogBoxIndirectParam(t, owner, box_proc, reinterpret_cast<LPARAM>(owner));
    // Zero or a negative result names no button, so it counts as a box left unanswered.
    return result > 0 ? static_cast<int>(result) : UnansweredButton(box.type);
}

MessageBoxResponder* SetMessageBoxResponder(MessageBoxResponder* responder) {
    MessageBoxResponder* previous = g_responder;
    g_responder = responder;
    return previous;
}

// Gives the first button that buttons_of lists for the type, the one MessageBoxDialog makes its
// default push button.
int DefaultButton(UINT type) {
    UINT buttons = type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

int UnansweredButton(UINT type) {
    // Picks the answer that agrees to least: Cancel where there is one, else No, else OK.
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            return IDNO;
        default:
            return IDOK;
    }
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    MessageBoxRequest box{owner, text != nullptr ? text : "", caption != nullptr ? caption : "",
                          type};
    if (g_responder != nullptr)
        return g_responder->Answer(box);
    const int answer = UnansweredButton(type);
    std::fprintf(stderr, "message box [%s] %s -> %d (no responder)\n",
                 readable(box.caption).c_str(), readable(box.text).c_str(), answer);
    return answer;
}

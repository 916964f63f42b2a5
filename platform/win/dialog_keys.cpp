#include "platform/win/dialog_keys.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

std::string class_name(HWND hwnd) {
    char name[64] = {};
    GetClassName(hwnd, name, sizeof name);
    std::string s = name;
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool is_dialog_class(HWND hwnd) {
    return class_name(hwnd) == "#32770";
}

DWORD control_style(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

// The layer's own controls; any other class is a program's window.
bool is_standard(const std::string& cls) {
    static const char* const kClasses[] = {
        "button",
        "edit",
        "static",
        "combobox",
        "listbox",
        "syslistview32",
        "msctls_progress32",
        "msctls_updown32",
        "systreeview32",
    };
    return std::find(std::begin(kClasses), std::end(kClasses), cls) != std::end(kClasses);
}

// Whether the control takes typed characters: text, or a list's search by
// first letter. Letters alone are access keys only elsewhere.
bool wants_chars(HWND hwnd) {
    const std::string cls = class_name(hwnd);
    return cls == "edit" || cls == "combobox" || cls == "listbox" || cls == "syslistview32" ||
           cls == "systreeview32" || (!is_standard(cls) && cls != "#32770");
}

// The controls of `dialog` in tab order, those of a page (a dialog inside
// it) in the page's place; with whether each can take the focus now.
void collect_controls(HWND parent, bool shown, std::vector<std::pair<HWND, bool>>& out) {
    for (HWND h = GetWindow(parent, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        const bool visible = shown && (control_style(h) & WS_VISIBLE) != 0;
        if (is_dialog_class(h)) {
            collect_controls(h, visible && IsWindowEnabled(h), out);
            continue;
        }
        out.emplace_back(h, visible && IsWindowEnabled(h));
    }
}

std::vector<std::pair<HWND, bool>> controls_of(HWND dialog) {
    std::vector<std::pair<HWND, bool>> all;
    collect_controls(dialog, true, all);
    return all;
}

void focus_control(HWND control) {
    SetFocus(control);
    if (class_name(control) == "edit")
        SendMessage(control, EM_SETSEL, 0, static_cast<LPARAM>(-1));
}

// The next (or previous) control after `from` that takes the focus and has
// WS_TABSTOP, round the dialog; null for none.
HWND next_tab_stop(const std::vector<std::pair<HWND, bool>>& all, HWND from, bool back) {
    const int n = static_cast<int>(all.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (all[i].first == from)
            at = i;
    for (int step = 1; step <= n; ++step) {
        const int i = ((back ? at - step : at + step) % n + n) % n;
        if (all[i].second && (control_style(all[i].first) & WS_TABSTOP) != 0)
            return all[i].first;
    }
    return nullptr;
}

bool is_push_button(HWND hwnd) {
    const DWORD type = control_style(hwnd) & BS_TYPEMASK;
    return class_name(hwnd) == "button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// Sends the command of button `id` as its click would, when it is enabled;
// a dialog without that button still gets the command.
void press_button(HWND dialog, HWND focus, int id) {
    HWND button = GetDlgItem(dialog, id);
    if (button == nullptr && focus != nullptr && GetParent(focus) != dialog)
        button = GetDlgItem(GetParent(focus), id);
    if (button != nullptr) {
        if (IsWindowEnabled(button))
            ControlClick(button);
        else
            MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}

// Goes to the control whose label marks `key`, starting after the focus so
// that a second press reaches the next one with the same key.
bool access_key(HWND dialog, HWND focus, char key) {
    const std::vector<std::pair<HWND, bool>> all = controls_of(dialog);
    const int n = static_cast<int>(all.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (all[i].first == focus)
            at = i;
    for (int step = 1; step <= n; ++step) {
        const int i = (at + step) % n;
        HWND h = all[i].first;
        const std::string cls = class_name(h);
        if (!all[i].second || (cls != "static" && cls != "button") ||
            (cls == "static" && (control_style(h) & SS_NOPREFIX) != 0) ||
            GetAccessKey(GetWindowTextString(h)) != key)
            continue;
        const DWORD type = control_style(h) & BS_TYPEMASK;
        if (cls == "static" || type == BS_GROUPBOX) {
            // A label names the control after it.
            if (HWND next = next_tab_stop(all, h, false))
                focus_control(next);
        } else if (is_push_button(h)) {
            ControlClick(h);
        } else {
            SetFocus(h);
            ControlClick(h);
        }
        return true;
    }
    return false;
}

}  // namespace

char GetAccessKey(std::string_view label) {
    for (size_t i = 0; i < label.size(); i += text_char_bytes(label, i)) {
        if (label[i] != '&' || i + 1 >= label.size())
            continue;
        if (label[i + 1] == '&') {
            ++i;  // "&&" is a plain "&"
            continue;
        }
        if (text_is_lead(label[i + 1]))
            return 0;
        return static_cast<char>(std::toupper(static_cast<unsigned char>(label[i + 1])));
    }
    return 0;
}

HWND GetDialogOf(HWND hwnd) {
    HWND top = hwnd;
    while (top != nullptr && GetParent(top) != nullptr)
        top = GetParent(top);
    return top != nullptr && is_dialog_class(top) ? top : nullptr;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (msg == nullptr || msg->message != WM_KEYDOWN || !IsWindow(dialog) ||
        (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    HWND focus = msg->hwnd;
    const int vk = static_cast<int>(msg->wParam);
    const bool alt = GetKeyState(VK_MENU) < 0, control = GetKeyState(VK_CONTROL) < 0;
    const bool own = !is_standard(class_name(focus)) && focus != dialog && !is_dialog_class(focus);
    const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
    if (vk == VK_ESCAPE && !alt && !control) {
        press_button(dialog, focus, IDCANCEL);
        return TRUE;
    }
    if (letter && !control && (alt || !wants_chars(focus)))
        return access_key(dialog, focus, static_cast<char>(vk)) || alt ? TRUE : FALSE;
    if (own || alt || control)
        return FALSE;
    if (vk == VK_TAB) {
        if (HWND next = next_tab_stop(controls_of(dialog), focus, GetKeyState(VK_SHIFT) < 0))
            focus_control(next);
        return TRUE;
    }
    if (vk == VK_RETURN) {
        if (class_name(focus) == "edit" && (control_style(focus) & ES_MULTILINE) != 0)
            return FALSE;
        if (is_push_button(focus))
            ControlClick(focus);
        else
            press_button(dialog, focus, GetDefaultButtonId(dialog));
        return TRUE;
    }
    if (vk == VK_SPACE && class_name(focus) == "button") {
        ControlClick(focus);
        return TRUE;
    }
    return FALSE;
}

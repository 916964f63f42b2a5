#include "platform/display/control_tree.h"

#include <vector>

#include "platform/display/chrome.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

std::string quoted(HWND hwnd) {
    std::string utf8;
    if (text_to_utf8(GetWindowTextString(hwnd), utf8) != ST_OK)
        utf8.clear();
    for (char& c : utf8)
        if (c == '"' || c == '\n' || c == '\r')
            c = ' ';
    return "\"" + utf8 + "\"";
}

std::string rect_text(const RECT& r, POINT shift) {
    return std::to_string(r.left + shift.x) + " " + std::to_string(r.top + shift.y) + " " +
           std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top);
}

// A tab control's tabs as drawn, the chosen one visible.
void tabs(std::string& out, HWND control, POINT at, int depth) {
    const int chosen = static_cast<int>(SendMessage(control, TCM_GETCURSEL, 0, 0));
    const std::vector<ControlTab> shown = control_tabs(control);
    for (size_t i = 0; i < shown.size(); ++i) {
        std::string utf8;
        if (text_to_utf8(shown[i].name, utf8) != ST_OK)
            utf8.clear();
        out += std::string(2 * depth, ' ') + "Tab " + std::to_string(i) + " " +
               rect_text(shown[i].rect, at) + " " + (static_cast<int>(i) == chosen ? "1" : "0") +
               " 1 \"" + utf8 + "\"\n";
    }
}

void children(std::string& out, HWND parent, POINT shift, int depth) {
    for (HWND h = GetWindow(parent, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        char cls[64] = {};
        GetClassName(h, cls, sizeof cls);
        RECT r{};
        GetWindowRect(h, &r);
        out += std::string(2 * depth, ' ') + cls + " " + std::to_string(GetDlgCtrlID(h)) + " " +
               rect_text(r, shift) + " " + (IsWindowVisible(h) ? "1" : "0") + " " +
               (IsWindowEnabled(h) ? "1" : "0") + " " + quoted(h) + "\n";
        if (std::string(cls) == "SysTabControl32")
            tabs(out, h, POINT{r.left + shift.x, r.top + shift.y}, depth + 1);
        children(out, h, shift, depth + 1);
    }
}

}  // namespace

std::string control_tree_text(HWND top, POINT origin) {
    // The layer's desktop places the windows; the screen's may differ.
    POINT client{0, 0};
    ClientToScreen(top, &client);
    const POINT shift{origin.x - client.x, origin.y - client.y};
    RECT r{};
    GetWindowRect(top, &r);
    std::string out = "top " + std::to_string(GetDialogTemplateId(top)) + " " +
                      rect_text(r, shift) + " " + quoted(top) + "\n";
    children(out, top, shift, 1);
    return out;
}

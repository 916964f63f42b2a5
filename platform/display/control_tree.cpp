/*
 * Turns a window with its controls, and the popups and tips Qt has open, into indented text, one
 * line per item. control_tree_text works out one shift from the layer's desktop to the caller's
 * coordinates and hands it down a recursive walk that appends to a single string. Toolbar buttons,
 * status panes and tabs are no windows, so they are added below the control that draws them.
 * popup_tree_text is separate: it asks Qt for its top-level widgets, whose places need no shift.
 */
#include "platform/display/control_tree.h"

#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolTip>

#include "platform/display/chrome.h"
#include "platform/mfc/bars.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

// Quotes and line breaks become blanks, so the text stays on its line and the only quote marks are
// the two around it.
std::string quoted_utf8(std::string utf8) {
    for (char& c : utf8)
        if (c == '"' || c == '\n' || c == '\r')
            c = ' ';
    return "\"" + utf8 + "\"";
}

// Text that fails to convert is written as "", so the line keeps its last field.
std::string quoted_sjis(const std::string& sjis) {
    std::string utf8;
    if (text_to_utf8(sjis, utf8) != ST_OK)
        utf8.clear();
    return quoted_utf8(utf8);
}

std::string quoted(HWND hwnd) {
    return quoted_sjis(GetWindowTextString(hwnd));
}

// Gives left, top, width and height. Only the corner is shifted: {10, 20, 110, 45} with shift (5,
// -5) gives "15 15 100 25".
std::string rect_text(const RECT& r, POINT shift) {
    return std::to_string(r.left + shift.x) + " " + std::to_string(r.top + shift.y) + " " +
           std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top);
}

std::string item_line(int depth, const char* kind, UINT id, const std::string& rect, bool on,
                      const std::string& quotedText) {
    return std::string(2 * depth, ' ') + kind + " " + std::to_string(id) + " " + rect + " 1 " +
           (on ? "1" : "0") + " " + quotedText + "\n";
}

// A toolbar's buttons and a status bar's panes, which are no windows.
void bar_items(std::string& out, HWND bar, const RECT& barRect, POINT shift, int depth) {
    // For a window that is neither kind of bar, or has no CWnd, both casts give null and nothing
    // is added.
    CWnd* wnd = CWnd::FromHandlePermanent(bar);
    if (auto* tools = dynamic_cast<CToolBar*>(wnd)) {
        for (int i = 0; i < tools->GetCount(); ++i) {
            const UINT style = tools->GetButtonStyle(i);
            if ((style & TBBS_SEPARATOR) != 0)
                continue;
            RECT r = tools->GetItemRect(i);
            // The button's place is relative to the bar; adding the bar's corner makes it a
            // desktop place, as rect_text's shift expects.
            OffsetRect(&r, barRect.left, barRect.top);
            out += item_line(depth, "button", tools->GetItemID(i), rect_text(r, shift),
                             (style & TBBS_DISABLED) == 0, quoted_sjis(tools->GetTipText(i)));
        }
    } else if (auto* status = dynamic_cast<CStatusBar*>(wnd)) {
        for (int i = 0; i < status->GetCount(); ++i) {
            const UINT id = status->GetItemID(i);
            const std::string text = status->GetPaneText(i);
            // Each pane gets the whole bar's rectangle. An empty pane counts as off, unless its id
            // is ID_SEPARATOR.
            out += item_line(depth, "pane", id, rect_text(barRect, shift),
                             id == ID_SEPARATOR || !text.empty(), quoted_sjis(text));
        }
    }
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

// Goes depth first, so a control's line comes before those of its contents. Hidden windows are
// listed too, with 0 in the first flag. The shift stays the same at every depth because
// GetWindowRect gives desktop coordinates, not ones relative to the parent.
void children(std::string& out, HWND parent, POINT shift, int depth) {
    for (HWND h = GetWindow(parent, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        char cls[64] = {};
        GetClassName(h, cls, sizeof cls);
        RECT r{};
        GetWindowRect(h, &r);
        out += std::string(2 * depth, ' ') + cls + " " + std::to_string(GetDlgCtrlID(h)) + " " +
               rect_text(r, shift) + " " + (IsWindowVisible(h) ? "1" : "0") + " " +
               (IsWindowEnabled(h) ? "1" : "0") + " " + quoted(h) + "\n";
        bar_items(out, h, r, shift, depth + 1);
        // Tab rectangles are relative to the control, so its already shifted corner is passed in
        // place of the shift.
        if (std::string(cls) == "SysTabControl32")
            tabs(out, h, POINT{r.left + shift.x, r.top + shift.y}, depth + 1);
        children(out, h, shift, depth + 1);
    }
}

}  // namespace

// `origin` is where the client area's top left corner lies in the caller's coordinates. With that
// corner at (100, 80) on the layer's desktop and `origin` (340, 260), the shift is (240, 180), and
// a frame edge at x 96 is written as 336.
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

std::string popup_tree_text() {
    std::string out;
    auto rect = [](QRect r) {
        return std::to_string(r.x()) + " " + std::to_string(r.y()) + " " +
               std::to_string(r.width()) + " " + std::to_string(r.height());
    };
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // QTipLabel is a class private to Qt, so it can be recognised only by its name.
        if (widget->inherits("QTipLabel") && widget->isVisible())
            out += "tip 0 " + rect(widget->geometry()) + " " +
                   quoted_utf8(QToolTip::text().toStdString()) + "\n";
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu == nullptr || !menu->isVisible())
            continue;
        out += "popup 0 " + rect(menu->geometry()) + " " +
               quoted_utf8(menu->title().toStdString()) + "\n";
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // actionGeometry is relative to the menu; adding the menu's global corner puts items
            // in the same coordinates as the popup's own line.
            const QRect r = menu->actionGeometry(action).translated(menu->mapToGlobal(QPoint()));
            out += "  item " + std::to_string(action->data().toUInt()) + " " + rect(r) + " 1 " +
                   (action->isEnabled() ? "1" : "0") + " " +
                   quoted_utf8(action->text().toStdString()) + "\n";
        }
    }
    return out;
}

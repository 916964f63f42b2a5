// What the layer keeps but does not paint, drawn in a plain look over the
// windows' own painting: the frame's menu bar, the toolbar and status bar,
// and the standard controls of dialogs. A person's clicks on them act as
// the layer's person functions do (a menu command, a button click, a list
// choice), and typing into an edit control replaces its text.
#pragma once

#include <QPainter>
#include <QPoint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/menu.h"
#include "platform/win/window.h"

// The height of a top-level window's menu bar: 0 without a menu.
int menu_bar_height(HWND top);
void draw_menu_bar(QPainter& painter, HWND top, int width);
// The menu bar item under `x` and its left edge; -1 for none.
int menu_bar_item_at(HWND top, int x, int* left);
// The menu bar item whose access key (the letter after "&") is `key`,
// letter case ignored, and its left edge; -1 for none.
int menu_bar_item_for_key(HWND top, char key, int* left);
// Pops up the menu of item `index` at the screen point `at`; the chosen
// command is posted to the window (WM_COMMAND).
void menu_bar_popup(HWND top, int index, QPoint at);

// Shows `menu` as a popup at the screen point `at` until the person chooses
// an item (its command) or dismisses it (0).
UINT menu_popup_choose(HWND owner, HMENU menu, QPoint at);

// The text a control shows: its label without the "&" that marks its
// access key ("&&" shows one "&"); a static with SS_NOPREFIX shows its text
// as it is.
std::string control_caption(HWND control);

// The face dialog controls' text is drawn in (proportional), its width in
// pixels of a Shift-JIS text and its height (the em); the dialog font the
// display gives the layer (platform/win/dialog.h).
inline constexpr const char* kControlFace = "Noto Sans CJK JP";
int control_text_width(std::string_view sjis);
int control_text_height();
// A label without its access-key marks, as control_caption shows it.
std::string without_access_marks(const std::string& text);
// The width left for the caption of a control of class `cls` and `style`
// that is `width` pixels wide (a check box's mark, a button's edges taken
// away); -1 for a control that shows no caption.
int control_text_room(const std::string& cls, LONG style, int width);

// The tabs of a tab control as drawn: each one's place in the control and
// its name (Shift-JIS, without access-key marks).
struct ControlTab {
    RECT rect;
    std::string name;
};
std::vector<ControlTab> control_tabs(HWND tab);

// Draws the bars and controls inside `top` (client coordinates).
void draw_controls(QPainter& painter, HWND top);
// What the bars of `top` show (texts, button states), to compare: a change
// is drawn again although no window painted.
std::string bars_state(HWND top);
// The same for the controls inside `parent` that are shown (places, texts,
// checks, choices): a control changed is drawn again.
std::string controls_state(HWND parent);
// A press on a control: a button is clicked, a list item chosen (a double
// click is its double-click), an edit or list takes the focus. True when
// the control took the press.
bool control_press(HWND control, POINT local, bool doubleClick);
// The tip of what the pointer is over in `control` (a toolbar's button),
// Shift-JIS; empty for none.
std::string control_tip(HWND control);
// Typed Shift-JIS text for a focused edit or combo box: characters are
// added (an edit's selected text gives way to them) and a backspace takes
// the last one away. True when it was one.
bool control_type(HWND focus, const std::string& sjis);

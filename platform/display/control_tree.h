// The layer's windows as shown, written as text for a program that drives
// the display from outside (the real-window tests): each top-level window
// on the screen and its controls, with their places on the screen.
#pragma once

#include <string>

#include "platform/win/types.h"

// One line per window, children indented by two spaces under their parent:
//   top <template id> <x> <y> <width> <height> "<caption>"
//   <class> <id> <x> <y> <width> <height> <visible 0|1> <enabled 0|1> "<text>"
// A toolbar lists its buttons and a status bar its panes as children:
//   button <command> <x> <y> <width> <height> 1 <enabled 0|1> "<tip>"
//   pane <indicator or 0> <x> <y> <width> <height> 1 <on 0|1> "<text shown>"
// and a tab control its tabs, the chosen one visible:
//   Tab <index> <x> <y> <width> <height> <chosen 0|1> 1 "<name>"
// Rectangles are screen pixels; texts UTF-8. `origin` is where the top
// window's client area is on the screen.
std::string control_tree_text(HWND top, POINT origin);

// The menus popped up and the tip shown, in the same form (written apart
// from the windows, so that they are not taken for windows):
//   popup 0 <x> <y> <width> <height> "<title>"
//     item <command or 0> <x> <y> <width> <height> 1 <enabled 0|1> "<text>"
//   tip 0 <x> <y> <width> <height> "<text>"
std::string popup_tree_text();

// The keyboard of dialogs, as the system's dialog manager gives it. Keys for
// a control of a dialog reach IsDialogMessage before the control
// (DeliverKey calls it), in modal and modeless dialogs alike:
// - Tab and Shift+Tab move the focus to the next and previous enabled,
//   visible control with WS_TABSTOP; an edit taking the focus this way has
//   its text selected, so that typing replaces it.
// - Enter presses the focused push button, else the default button (a
//   multi-line edit keeps its Enter); Esc presses Cancel; Space clicks the
//   focused button or check box.
// - Alt with a letter or digit goes to the control whose label marks that
//   key with "&" (letter case ignored): a push button is pressed, a check box
//   or radio button takes the focus and is clicked, a label or group box
//   gives the focus to the next control in tab order. The key alone does the
//   same while the focus is on a control that takes no characters (a button
//   or check box, not an edit, combo box, list or tree).
// A window of the program's own class inside a dialog keeps its keys but Esc
// and Alt with a key.
#pragma once

#include <string_view>

#include "platform/win/types.h"

struct MSG;

// Handles a WM_KEYDOWN for a window inside `dialog` as above; TRUE when the
// dialog took the key (the window then gets neither the key nor its
// characters).
BOOL IsDialogMessage(HWND dialog, MSG* msg);
// The dialog `hwnd` belongs to: its top-level window when that is a dialog
// (platform/win/dialog.h), else null.
HWND GetDialogOf(HWND hwnd);
// The access key a label marks with "&", upper-cased; 0 for none ("&&" is a
// plain "&").
char GetAccessKey(std::string_view label);

// The foreground window: the top-level window the person works in, one for
// the whole desktop.
//
// Setting it for a window of this process records its top-level window as
// the desktop's front window (the display raises it) and gives it the focus
// unless a window inside it has it. For a window of another process it posts
// that window the registered message kForegroundMessage, which DefWindowProc
// answers the same way there (a window procedure may first bring along what
// it shows, as the browser bridge brings its browser). UI thread.
//
// Every process of the desktop answers the same front window: another
// process's window is a handle of that process, whose class, window and
// client rectangles and visibility can be read while it is in front. A
// window that was destroyed, or whose process ended, is no longer in front;
// this process's own foreground window is answered then while it exists.
#pragma once

#include "platform/win/types.h"

constexpr const char* kForegroundMessage = "SuiteSetForegroundWindow";
// FALSE for a window that does not exist or cannot be reached.
BOOL SetForegroundWindow(HWND hwnd);
// The desktop's front window, or null.
HWND GetForegroundWindow();

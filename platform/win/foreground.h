// The foreground window: the top-level window the person works in.
//
// Setting it for a window of this process records its top-level window
// (the display raises it) and gives it the focus unless a window inside it
// has it. For a window of another process it posts that window the
// registered message kForegroundMessage, which DefWindowProc answers the
// same way there (a window procedure may first bring along what it shows,
// as the browser bridge brings its browser). UI thread.
#pragma once

#include "platform/win/types.h"

constexpr const char* kForegroundMessage = "SuiteSetForegroundWindow";
// FALSE for a window that does not exist or cannot be reached.
BOOL SetForegroundWindow(HWND hwnd);
// This process's foreground window, or null.
HWND GetForegroundWindow();

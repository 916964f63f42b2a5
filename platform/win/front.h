// Internal to the window layer: the desktop's front window.
//
// The process that makes one of its top-level windows the foreground one
// records it in "<desktop>/foreground" (written beside and renamed, under
// "<desktop>/foreground.lock"): its handle, the process, its style, its
// window and client rectangles and its class. The process keeps the record
// up to date while the window moves, shows or hides, and removes it when the
// window is destroyed. Every process of the desktop reads it: a record of a
// process that has ended (its desktop slot is free or its process id gone)
// no longer counts, nor one of an earlier process that had our slot.
#pragma once

#include <string>

#include "platform/win/types.h"

namespace winstate {

struct FrontWindow {
    HWND hwnd = nullptr;
    DWORD style = 0;
    RECT window{};
    RECT client{};  // in the window's own client coordinates
    std::string className;
};

// Records `top`, a top-level window of this process, as the desktop's front
// window. False without a usable desktop.
bool front_publish(HWND top);
// Records the window again when it is the one this process recorded (it
// moved, was shown or hidden). Cheap for any other window. Lock not held.
void front_refresh(HWND hwnd);
// Removes the record when it names `hwnd` (being destroyed). Lock not held.
void front_forget(HWND hwnd);
// The desktop's front window when one is recorded and still counts: one of
// this process that exists, or one of a live other process.
bool front_read(FrontWindow* out);
// The record of `hwnd` when it is another process's window in front.
bool front_remote(HWND hwnd, FrontWindow* out);

}  // namespace winstate

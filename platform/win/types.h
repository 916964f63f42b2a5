// Base types of the window layer.
#pragma once

using UINT = unsigned int;

// A window handle; null is no window.
struct HWND__;
using HWND = HWND__*;

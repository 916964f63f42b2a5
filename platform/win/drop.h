// Files dropped on a window: the window says it takes them (DragAcceptFiles),
// and a drop reaches it as WM_DROPFILES whose wParam is a drop handle read
// with DragQueryFile and DragQueryPoint and released with DragFinish. The
// display backend and tests deliver drops through DeliverDropFiles.
//
// A drop handle is checked on every use: one that was finished, or was
// never given, reads as no files. A handle the window did not finish is
// released when WM_DROPFILES returns.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

struct HDROP__;
using HDROP = HDROP__*;

constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;

// Sets or clears WS_EX_ACCEPTFILES.
void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFFFFFF: the number of files. Otherwise the length of file
// `index` (bytes, without the NUL) when `file` is null, or the bytes copied
// into `file` of `size` bytes, cut at a whole character before the NUL it
// always writes. 0 for a bad handle or index.
UINT DragQueryFile(HDROP drop, UINT index, char* file, UINT size);
// The point of the drop in the client coordinates of the window that got
// it; TRUE when it lies inside its client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);
void DragFinish(HDROP drop);

// The window a drop at the desktop point `at` goes to: the window under it
// that accepts files, or its nearest ancestor that does; null for none.
HWND DropTarget(POINT at);
// Drops `files` (the layer's Shift-JIS paths) at the desktop point `at`:
// WM_DROPFILES is sent to the window under it that accepts files, or to its
// nearest ancestor that does. Returns that window; null when none takes
// files (nothing is sent) or there are no files.
HWND DeliverDropFiles(const std::vector<std::string>& files, POINT at);

// Files dropped on a window. A window that accepts them (DragAcceptFiles)
// gets WM_DROPFILES with a drop handle in wParam, from which it reads the
// paths and which it then frees (DragFinish). A drop lives in the process
// that received it. The display delivers a person's drops; tests call
// DeliverDropFiles.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

struct HDROP__;
using HDROP = HDROP__*;

void DragAcceptFiles(HWND hwnd, BOOL accept);
// The number of files when `index` is 0xFFFFFFFF; else path `index` into
// *path and its length (0 past the end or for a freed drop).
UINT DragQueryFile(HDROP drop, UINT index, std::string* path);
void DragFinish(HDROP drop);

// Drops `paths` on `hwnd`: sends it WM_DROPFILES when it accepts files.
// FALSE when it does not (nothing is sent).
BOOL DeliverDropFiles(HWND hwnd, const std::vector<std::string>& paths);

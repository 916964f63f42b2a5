// The input method as the editor drives it: where its composition window
// stands and which font it uses, per window. The headless layer records
// them for the display backend (later) and for tests.
#pragma once

#include "platform/win/surface.h"
#include "platform/win/types.h"

struct HIMC__;
using HIMC = HIMC__*;

constexpr DWORD CFS_DEFAULT = 0x0000;
constexpr DWORD CFS_POINT = 0x0002;

struct COMPOSITIONFORM {
    DWORD dwStyle = CFS_DEFAULT;
    POINT ptCurrentPos;
    RECT rcArea;
};

// The input context of a window (null for no window); release it after use.
HIMC ImmGetContext(HWND hwnd);
BOOL ImmReleaseContext(HWND hwnd, HIMC context);
BOOL ImmSetCompositionWindow(HIMC context, const COMPOSITIONFORM* form);
BOOL ImmGetCompositionWindow(HIMC context, COMPOSITIONFORM* form);
BOOL ImmSetCompositionFont(HIMC context, const LOGFONT* font);
// FALSE while no font was given.
BOOL ImmGetCompositionFont(HIMC context, LOGFONT* font);

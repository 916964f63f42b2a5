// What several sources of the document view share.
#pragma once

#include <cstdint>

#include "platform/mfc/app.h"
#include "platform/win/types.h"

// MessageBeep's type for the speaker's plain beep.
inline constexpr UINT kBeep = 0xFFFFFFFF;

// The application's main window, or null before it has one.
inline CWnd* main_window() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

// What the settings store reaches of a view's example-search dialog, while
// it exists: its result window's font.
#pragma once

#include "platform/win/surface.h"
#include "platform/win/types.h"

class CWnd;

// The dialog's user-dictionary search button: a WM_COMMAND with it searches
// again after the settings changed.
constexpr UINT IDC_EXAM_USER = 1139;

class ExamResultDialog {
public:
    virtual ~ExamResultDialog() = default;
    // Builds the result window's fonts from `font` and lays the results out.
    virtual void SetResultFont(const LOGFONT& font) = 0;
    virtual CWnd* Window() = 0;
};

// What the settings store reaches of a view's example-search dialog, while
// it exists: its result window's font.
#pragma once

#include "dictools/res/resource.h"
#include "platform/win/surface.h"
#include "platform/win/types.h"

class CWnd;

class ExamResultDialog {
public:
    virtual ~ExamResultDialog() = default;
    // Builds the result window's fonts from `font` and lays the results out.
    virtual void SetResultFont(const LOGFONT& font) = 0;
    virtual CWnd* Window() = 0;
};

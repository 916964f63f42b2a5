// A read-only edit box with a right-button menu whose copy item is greyed
// while nothing is selected; the dictionary dialogs show results in it.
#pragma once

#include <string>

#include "platform/mfc/controls.h"

class CReadOnlyEdit : public CEdit {
public:
    // `copyId` is the menu's copy command.
    void SetMenu(UINT menuId, UINT copyId) {
        menuId_ = menuId;
        copyId_ = copyId;
    }
    std::string GetSelectedText() const;
    // Puts the selection on the clipboard as text.
    void CopySelection() const;
    // Shows the menu at a point of the screen; the chosen command goes to the
    // box's parent.
    void ShowMenu(POINT at);

    static constexpr COLORREF kBackground = 0xFFFFFF;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    UINT menuId_ = 0;
    UINT copyId_ = 0;
};

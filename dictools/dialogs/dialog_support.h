// What the dictionary dialogs share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictools/res/resource.h"
#include "platform/mfc/dialog.h"
#include "platform/win/window.h"

// Shows the message of a status by its severity (its number when it has
// none).
void dic_report_status(int status);
// The text without the given characters at either end.
std::string dic_trim(std::string_view s, const char* blanks = " ");
// Whether the text holds nothing but blanks, tabs, CR, LF and full-width
// spaces.
bool dic_blank_text(std::string_view s);
// The text with its half-width katakana widened (and their voiced marks
// merged).
std::string dic_widen_kana(std::string_view s);

// A control's rectangle in its dialog's client coordinates.
RECT dic_client_rect(HWND dialog, HWND control);

// A sizeable dialog's layout: it may not be made smaller than at opening;
// stretched controls keep their left and top edges and reach the client
// area's right edge and its bottom less the margin they had; anchored ones
// keep their size and left edge and stay as far above the bottom.
class DicDlgLayout {
public:
    // Measures the dialog and the controls as they are now.
    void Start(HWND dialog, std::vector<int> stretched, std::vector<int> anchored);
    void OnSize(int width, int height) const;
    void OnGetMinMaxInfo(MINMAXINFO* info) const;

private:
    struct Item {
        int id;
        bool stretched;
        RECT at;     // in client coordinates at opening
        int margin;  // stretched: bottom to the client bottom; anchored: top to it
    };
    HWND dialog_ = nullptr;
    SIZE minimum_{};
    std::vector<Item> items_;
};

// A sizeable dialog whose controls follow its size by a DicDlgLayout that
// OnInitDialog starts.
class CDicSizedDlg : public CDialog {
public:
    using CDialog::CDialog;

protected:
    DECLARE_MESSAGE_MAP()
    DicDlgLayout layout_;

private:
    LRESULT OnSizeMessage(WPARAM, LPARAM size);
    LRESULT OnGetMinMaxInfo(WPARAM, LPARAM info);
};

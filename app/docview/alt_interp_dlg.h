// ejdesk's alternative-interpretation dialog: up to ten alternative
// translations of a sentence in an owner-drawn, word-wrapped list, with the
// selected one's position ("2 / 5") under it. The caller fills the
// members, runs DoModal and, after IDOK, reads the chosen index in `count`.
#pragma once

#include <string>
#include <vector>

#include "app/res/resource.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"

class CAltInterpDlg : public CDialog {
public:
    explicit CAltInterpDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Set before DoModal: the alternatives (the view splits the server's
    // list), how many of them to show, and the list's font. Without a font
    // or with a count below 1 the dialog opens empty.
    std::vector<std::string> texts;
    int16_t count = 0;  // after IDOK: the chosen alternative's index
    HFONT font = nullptr;

    CListBox list;

protected:
    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnMeasureItem(WPARAM, LPARAM);
    LRESULT OnDrawItem(WPARAM, LPARAM);
    void OnSelChange();
    void ShowPosition(int index);
    int shown_ = 0;  // the alternatives in the list
};

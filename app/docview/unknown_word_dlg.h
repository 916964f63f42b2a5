// ejdesk's unknown-word dialog: shows the word the unknown-word search found
// and returns what to do with it: find the next one, register it, or
// replace it by the edited text (offered only once the text differs).
#pragma once

#include <string>

#include "app/res/resource.h"
#include "platform/mfc/dialog.h"

// The dialog's actions (`CUnknownWordDlg::action` after IDOK).
constexpr int16_t UNKNOWN_FIND_NEXT = 0;
constexpr int16_t UNKNOWN_REGISTER = 1;
constexpr int16_t UNKNOWN_REPLACE = 2;

class CUnknownWordDlg : public CDialog {
public:
    explicit CUnknownWordDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;  // Enter: 次を検索, the default button

    // Set before DoModal; after 置換 it holds the edited text.
    std::string word;
    // After IDOK: UNKNOWN_FIND_NEXT, UNKNOWN_REGISTER or UNKNOWN_REPLACE.
    int16_t action = UNKNOWN_FIND_NEXT;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnEditChange();
    void OnFindNext();
    void OnRegister();
    void OnReplace();
};

// The unknown-word dialog.
#include "app/docview/unknown_word_dlg.h"

BEGIN_MESSAGE_MAP(CUnknownWordDlg, CDialog)
ON_EN_CHANGE(IDC_UNKNOWN_EDIT, OnEditChange)
ON_BN_CLICKED(IDC_UNKNOWN_FIND_NEXT, OnFindNext)
ON_BN_CLICKED(IDC_UNKNOWN_REGISTER, OnRegister)
ON_BN_CLICKED(IDC_UNKNOWN_REPLACE, OnReplace)
END_MESSAGE_MAP()

CUnknownWordDlg::CUnknownWordDlg(CWnd* parent) : CDialog(IDD_UNKNOWN_WORD, parent) {}

BOOL CUnknownWordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_UNKNOWN_EDIT, word.c_str());
    // The edit field starts out equal to word, so the rule of OnEditChange already holds before
    // the first keystroke.
    GetDlgItem(IDC_UNKNOWN_REPLACE)->EnableWindow(FALSE);
    return TRUE;
}

// 置換 is offered exactly while the text differs from the word found.
void CUnknownWordDlg::OnEditChange() {
    GetDlgItem(IDC_UNKNOWN_REPLACE)->EnableWindow(GetDlgItemText(IDC_UNKNOWN_EDIT) != word);
}

void CUnknownWordDlg::OnOK() {
    OnFindNext();
}

void CUnknownWordDlg::OnFindNext() {
    // Set before EndDialog for the caller to read. A cancelled dialog leaves the default, which is
    // this same value, so the caller has to test for IDOK first.
    action = UNKNOWN_FIND_NEXT;
    EndDialog(IDOK);
}

void CUnknownWordDlg::OnRegister() {
    action = UNKNOWN_REGISTER;
    EndDialog(IDOK);
}

void CUnknownWordDlg::OnReplace() {
    // Only this handler stores the edited text; the other two leave word as it was found.
    word = GetDlgItemText(IDC_UNKNOWN_EDIT);
    action = UNKNOWN_REPLACE;
    EndDialog(IDOK);
}

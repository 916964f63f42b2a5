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
    return TRUE;
}

void CUnknownWordDlg::OnEditChange() {}
void CUnknownWordDlg::OnFindNext() {}
void CUnknownWordDlg::OnRegister() {}
void CUnknownWordDlg::OnReplace() {}

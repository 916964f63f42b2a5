// The alternative-interpretation dialog.
#include "app/docview/alt_interp_dlg.h"

BEGIN_MESSAGE_MAP(CAltInterpDlg, CDialog)
ON_LBN_SELCHANGE(IDC_ALT_LIST, OnSelChange)
ON_LBN_DBLCLK(IDC_ALT_LIST, OnOK)
END_MESSAGE_MAP()

CAltInterpDlg::CAltInterpDlg(CWnd* parent) : CDialog(IDD_ALT_INTERP, parent) {}

BOOL CAltInterpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

void CAltInterpDlg::OnOK() {
    EndDialog(IDOK);
}

void CAltInterpDlg::OnSelChange() {}

void CAltInterpDlg::ShowPosition(int) {}

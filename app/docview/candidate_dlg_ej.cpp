// ejdesk's candidate list.
#include "app/docview/candidate_dlg_ej.h"

BEGIN_MESSAGE_MAP(CCandidateDlgEj, CDialog)
ON_LBN_DBLCLK(IDC_CANDEJ_LIST, OnOK)
ON_BN_CLICKED(IDC_CANDEJ_LEARN, OnLearnClicked)
ON_BN_CLICKED(IDC_CANDEJ_DIC, OnDicClicked)
END_MESSAGE_MAP()

CCandidateDlgEj::CCandidateDlgEj(CWnd* parent) : CDialog(IDD_CANDIDATE_EJ, parent) {}

BOOL CCandidateDlgEj::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

void CCandidateDlgEj::OnOK() {
    EndDialog(IDOK);
}

void CCandidateDlgEj::OnCancel() {
    chosen = -1;
    extraCode = -1;
    EndDialog(IDCANCEL);
}

void CCandidateDlgEj::Prepare() {}
void CCandidateDlgEj::Arrange() {}
void CCandidateDlgEj::OnLearnClicked() {}
void CCandidateDlgEj::OnDicClicked() {}

#include "app/dicreg/dic_regist_dlg_ej.h"

#include "app/trnsrv/transrv.h"

CDicRegistDlgEj::CDicRegistDlgEj(CWnd* parent) : CDialog(142, parent) {}

BEGIN_MESSAGE_MAP(CDicRegistDlgEj, CDialog)
ON_BN_CLICKED(1068, OnDelete)
END_MESSAGE_MAP()

void CDicRegistDlgEj::BuildEntryText(std::string&) {}

BOOL CDicRegistDlgEj::OnInitDialog() {
    return CDialog::OnInitDialog();
}

void CDicRegistDlgEj::OnOK() {
    CDialog::OnOK();
}

void CDicRegistDlgEj::DoDataExchange(CDataExchange*) {}

void CDicRegistDlgEj::OnDelete() {}

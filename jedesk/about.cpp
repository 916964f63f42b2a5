/*
 * Fills the about box's title, version line and component line when the dialog opens.
 */
#include "jedesk/about.h"

#include "app/mainfrm/mainfrm.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText((AfxLoadString(AFX_IDS_APP_TITLE, "") + " のﾊﾞｰｼﾞｮﾝ情報").c_str());
    std::string version = AfxLoadString(IDS_VERSION, "");
    if (g_patentMode != 0)
        version += AfxLoadString(IDS_PATENT_MODE, "");
    SetDlgItemText(IDC_ABOUT_VERSION, version.c_str());
    // Gives "CW2.02-" followed by the server's version; the temporary string lives until the call
    // returns.
    SetDlgItemText(IDC_ABOUT_COMPONENTS,
                   (std::string("CW") + kClientBuild + "-" + serverVersion_).c_str());
    return TRUE;
}

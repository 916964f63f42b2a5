/*
 * Fills the about box when it opens, joining the version text from the resources, the build stamp
 * and the server version given to the constructor.
 */
#include "ejdesk/about.h"

#include <cstdio>
#include <cstring>

#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"

std::string EjdeskBuildStamp() {
    // __DATE__ is "Mmm dd yyyy", __TIME__ "hh:mm:ss".
    static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char* date = __DATE__;
    // The offset of the month's name divided by 3 gives its number: "Mar" is found at 6, and 6 / 3
    // + 1 is 3.
    const char* found = std::strstr(kMonths, std::string(date, 3).c_str());
    const int month = found != nullptr ? static_cast<int>(found - kMonths) / 3 + 1 : 0;
    // atoi skips the blank that pads a one-figure day, and "%02d" below turns it into a zero.
    const int day = std::atoi(date + 4);
    const int year = std::atoi(date + 7) % 100;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%02d %s", year, month, day, __TIME__);
    return stamp;
}

BOOL CEjdeskAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText((AfxLoadString(AFX_IDS_APP_TITLE, "") + " のﾊﾞｰｼﾞｮﾝ情報").c_str());
    std::string version = AfxLoadString(IDS_EJ_VERSION, "");
    if (g_patentMode != 0)
        version += AfxLoadString(IDS_PATENT_MODE, "");
    SetDlgItemText(IDC_ABOUT_VERSION, version.c_str());
    SetDlgItemText(IDC_ABOUT_COMPONENTS,
                   ("CW" + EjdeskBuildStamp() + "-" + serverVersion_).c_str());
    return TRUE;
}

// ejdesk's about box: the version line (with the patent-mode mark) and the
// client's build stamp with the translation server's version.
#pragma once

#include <string>

#include "ejdesk/res/resource.h"
#include "platform/mfc/dialog.h"

// The date and time the program was built, as "yy-mm-dd hh:mm:ss".
std::string EjdeskBuildStamp();

class CEjdeskAboutDlg : public CDialog {
public:
    // `serverVersion`: what the translation server answered to Version.
    explicit CEjdeskAboutDlg(std::string serverVersion)
        : CDialog(IDD_ABOUTBOX), serverVersion_(std::move(serverVersion)) {}
    BOOL OnInitDialog() override;

private:
    std::string serverVersion_;
};

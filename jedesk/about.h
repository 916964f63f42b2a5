// The about box: the version line (with the patent-mode mark) and the
// versions of the client and of the translation server.
#pragma once

#include <string>

#include "jedesk/res/resource.h"
#include "platform/mfc/dialog.h"

// The client's build stamp in the components' line.
constexpr char kClientBuild[] = "2.02";

class CAboutDlg : public CDialog {
public:
    // `serverVersion`: what the translation server answered to Version.
    explicit CAboutDlg(std::string serverVersion)
        : CDialog(IDD_ABOUTBOX), serverVersion_(std::move(serverVersion)) {}
    BOOL OnInitDialog() override;

private:
    std::string serverVersion_;
};

// The dialog ErrorDlg shows after a 401: the site and the realm the server
// named, a user name and a password (drawn hidden). A responder drives it
// like any modal dialog by these ids.
#pragma once

#include <string>

#include "platform/win/types.h"

constexpr UINT kAuthDialogTemplateId = 0xFF10;
constexpr int IDC_AUTH_SITE = 1001;
constexpr int IDC_AUTH_REALM = 1002;
constexpr int IDC_AUTH_USER = 1003;
constexpr int IDC_AUTH_PASSWORD = 1004;

// Shows the dialog for `url` and the server's challenge (the header's
// value). True with a user name (not empty) and password when the person
// pressed OK; false when cancelled, closed or left without a user name.
bool auth_dialog(HWND owner, const std::string& url, const std::string& challenge,
                 std::string* user, std::string* password);

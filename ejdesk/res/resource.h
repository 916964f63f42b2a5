// Identifiers of ejdesk's own resources (ejdesk.rct, ejdesk.str) that only
// ejdesk's program code uses; the shared application's are in
// app/res/resource.h.
#pragma once

#include "platform/win/types.h"

// The about box.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDC_ABOUT_VERSION = 1067;
constexpr UINT IDC_ABOUT_COMPONENTS = 1068;

// Clipboard translation.
constexpr UINT ID_CLIPBOARD_TRANS = 32973;

// Start-up.
constexpr UINT IDS_EJ_VERSION = 111;  // "CompaVerbant/ej Ver. 2.03", also the instance lock
constexpr UINT IDS_RECOVER_ASK = 40235;

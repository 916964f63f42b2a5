// Identifiers of jedesk's own resources (jedesk.rct, jedesk.str) that only
// jedesk's program code uses; the shared application's are in
// app/res/resource.h.
#pragma once

#include "platform/win/types.h"

// The about box.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDC_ABOUT_VERSION = 1134;
constexpr UINT IDC_ABOUT_COMPONENTS = 1136;

// Clipboard translation.
constexpr UINT ID_CLIPBOARD_TRANS = 32970;

// Start-up.
constexpr UINT IDS_RECOVER_ASK = 40235;  // "前回、保存されないまま終わった文書が..."

// Identifiers of morvsrv's resources that code and its resource files
// (morvsrv.rct, morvsrv.str) share.
#pragma once

#include "platform/win/types.h"

// The server window: its frame, about box, start-up message and commands.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDP_OLE_INIT_FAILED = 100;
constexpr UINT ID_TEST = 32771;
constexpr UINT ID_GETENV = 32772;

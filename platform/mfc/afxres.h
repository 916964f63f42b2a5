// Identifiers the framework itself defines: its commands, its bars and their
// indicators, its private messages and the command codes of OnCmdMsg. The
// programs' own identifiers live in their resource headers.
#pragma once

#include "platform/win/types.h"

// OnCmdMsg codes: a command (also BN_CLICKED and menu items) and the
// user-interface update of a command (`extra` is the CCmdUI).
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
// Asks whether a command has a handler on the route, without running it.
constexpr int CN_QUERY_HANDLER = -2;

// Sent to the frame and its descendants when the application becomes idle:
// bars update their buttons and panes (wParam TRUE: disable what has no handler).
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;

// Commands.
constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_CLOSE = 57602;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_FILE_MRU_FILE16 = 57631;
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_EDIT_SELECT_ALL = 57642;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP_INDEX = 57666;
constexpr UINT ID_HELP_FINDER = 57667;
constexpr UINT ID_HELP_USING = 57668;
constexpr UINT ID_HELP = 57669;
constexpr UINT ID_CONTEXT_HELP = 57670;
constexpr UINT ID_DEFAULT_HELP = 57671;
// The buttons of the print preview.
constexpr UINT AFX_ID_PREVIEW_CLOSE = 58112;
constexpr UINT AFX_ID_PREVIEW_NEXT = 58113;
constexpr UINT AFX_ID_PREVIEW_PREV = 58114;
constexpr UINT AFX_ID_PREVIEW_PRINT = 58115;
// The tab control and the Apply button of property sheets.
constexpr UINT AFX_IDC_TAB_CONTROL = 12320;
constexpr UINT ID_APPLY_NOW = 12321;

// Bars and their indicators.
constexpr UINT AFX_IDW_TOOLBAR = 59392;
constexpr UINT AFX_IDW_STATUS_BAR = 59393;
constexpr UINT AFX_IDW_PANE_FIRST = 59648;
constexpr UINT ID_INDICATOR_CAPS = 59137;
constexpr UINT ID_INDICATOR_NUM = 59138;
constexpr UINT ID_INDICATOR_SCRL = 59139;
constexpr UINT ID_INDICATOR_KANA = 59142;

// Framework texts of the string table (the program's resource file gives
// them; %1 is replaced by the document's title or the limit).
constexpr UINT AFX_IDS_APP_TITLE = 57344;
constexpr UINT AFX_IDS_UNTITLED = 61440;
constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 61697;
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 61698;
constexpr UINT AFX_IDP_ASK_TO_SAVE = 61699;
constexpr UINT AFX_IDP_PARSE_INT = 61712;
constexpr UINT AFX_IDP_PARSE_INT_RANGE = 61714;
constexpr UINT AFX_IDP_PARSE_STRING_SIZE = 61716;

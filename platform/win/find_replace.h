// The modeless find and replace dialog. FindText or ReplaceText opens it for
// an owner window; each button sends the registered message FINDMSGSTRING
// to the owner with lParam pointing at the caller's FINDREPLACE, whose
// Flags then tell the button (FR_FINDNEXT, FR_REPLACE, FR_REPLACEALL, or
// FR_DIALOGTERM when the dialog closes) and the options, and whose buffers
// hold the dialog's texts. The FINDREPLACE must live as long as the dialog.
// The dialog is a modeless dialog of the layer (platform/win/dialog.h) over
// the owner's document, with the system's controls: the text fields, the
// options, the direction (find dialog) and the buttons, which a person works
// on a display and a test through the controls or the FindReplace...
// functions below.
#pragma once

#include "platform/win/types.h"

constexpr DWORD FR_DOWN = 0x00000001;
constexpr DWORD FR_WHOLEWORD = 0x00000002;
constexpr DWORD FR_MATCHCASE = 0x00000004;
constexpr DWORD FR_FINDNEXT = 0x00000008;
constexpr DWORD FR_REPLACE = 0x00000010;
constexpr DWORD FR_REPLACEALL = 0x00000020;
constexpr DWORD FR_DIALOGTERM = 0x00000040;
constexpr DWORD FR_HIDEUPDOWN = 0x00004000;
constexpr DWORD FR_HIDEMATCHCASE = 0x00008000;
constexpr DWORD FR_HIDEWHOLEWORD = 0x00010000;
inline const char* const FINDMSGSTRING = "commdlg_FindReplace";

// The dialogs' template ids (GetDialogTemplateId) and their controls' ids.
constexpr UINT kFindDialogTemplateId = 0xFF20;
constexpr UINT kReplaceDialogTemplateId = 0xFF21;
constexpr int kFindWhatEdit = 1152;
constexpr int kReplaceWithEdit = 1153;
constexpr int kFindWholeWord = 1040;
constexpr int kFindMatchCase = 1041;
constexpr int kFindDirection = 1072;
constexpr int kFindUp = 1056;
constexpr int kFindDown = 1057;
constexpr int kFindReplaceButton = 1024;
constexpr int kFindReplaceAllButton = 1025;
// Find Next is IDOK, Cancel IDCANCEL.

struct FINDREPLACE {
    DWORD lStructSize = sizeof(FINDREPLACE);
    HWND hwndOwner = nullptr;
    DWORD Flags = 0;
    char* lpstrFindWhat = nullptr;  // NUL-terminated, wFindWhatLen bytes of room
    char* lpstrReplaceWith = nullptr;
    WORD wFindWhatLen = 0;
    WORD wReplaceWithLen = 0;
    LPARAM lCustData = 0;
};

// Opens the dialog; null when the owner or the find buffer is missing (and,
// for ReplaceText, the replace buffer).
HWND FindText(FINDREPLACE* fr);
HWND ReplaceText(FINDREPLACE* fr);

// Whether the dialog is a replace dialog; FALSE also for no dialog.
BOOL FindReplaceIsReplace(HWND dialog);
// Types into the dialog's fields (a null text leaves its field).
BOOL FindReplaceSetText(HWND dialog, const char* find, const char* replace);
// Sets the options FR_DOWN, FR_MATCHCASE and FR_WHOLEWORD.
BOOL FindReplaceSetOptions(HWND dialog, DWORD options);
// Presses a button: FR_FINDNEXT, FR_REPLACE, FR_REPLACEALL (replace dialog
// only) or FR_DIALOGTERM (close). The texts are copied into the caller's
// buffers, cut at a character boundary to fit; after FR_DIALOGTERM the
// dialog is destroyed.
BOOL FindReplacePress(HWND dialog, DWORD button);

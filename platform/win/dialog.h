// Dialog boxes built from the dialog templates of the installed resources
// (resources.h): a top-level window of class "#32770" with its controls,
// whose dialog procedure gets WM_INITDIALOG and then the messages of the
// window. A modal dialog (DialogBoxParam) is driven by the installed
// responder (responder.h), then runs the messages already queued; a dialog
// still open then takes its default button, then Cancel, so a modal dialog
// never waits for a person who is not there. A modeless dialog
// (CreateDialogParam) lives until it is destroyed. UI thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/types.h"

// Returns TRUE when it handled the message (the message's result then is
// what SetDialogMessageResult gave, 0 by default); FALSE passes it to the
// default handling.
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
// Dialog styles.
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;

// The class name of dialog boxes.
constexpr const char* kDialogClass = "#32770";

// The font dialog controls' text is drawn with: the width in pixels of a
// Shift-JIS text and the font's height. A display sets the one it draws
// with; without one it is the system font's cells (8 by 16 pixels).
struct DialogFont {
    int (*textWidth)(std::string_view sjis) = nullptr;
    int height = 16;
};
void SetDialogFont(const DialogFont& font);
int DialogTextWidth(std::string_view sjis);

// Width (low word) and height (high word) of the dialog base units, from
// the dialog font as Windows takes them: half the average width of the
// letters A-Z a-z, rounded, and the font's height. A dialog unit is a
// quarter of the width and an eighth of the height.
LONG GetDialogBaseUnits();
BOOL MapDialogRect(HWND dialog, RECT* rect);
// Dialog units as pixels with the current base units.
RECT DialogUnitsToPixels(const RECT& units);
// A rectangle in pixels as dialog units, rounded outwards so that what is
// made from it covers at least those pixels.
RECT DialogUnitsFromPixels(int x, int y, int width, int height);

struct DialogTemplate;
// As CreateDialogParam and DialogBoxParam, from a template in memory.
HWND CreateDialogIndirectParam(const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param);
INT_PTR DialogBoxIndirectParam(const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param);
// Creates a modeless dialog (visible when its template says WS_VISIBLE);
// null when the template is missing or the dialog refuses.
HWND CreateDialogParam(UINT templateId, HWND owner, DLGPROC proc, LPARAM param);
// Shows a modal dialog, disabling its owner meanwhile; returns what
// EndDialog was given, or -1 when it could not be made.
INT_PTR DialogBoxParam(UINT templateId, HWND owner, DLGPROC proc, LPARAM param);
// Sets the result of the message the dialog procedure is handling (a
// WM_NOTIFY answer); returns the previous one.
LONG_PTR SetDialogMessageResult(HWND dialog, LRESULT result);
// Ends a modal dialog with `result` (a modeless one is hidden).
BOOL EndDialog(HWND dialog, INT_PTR result);
// The template a dialog was made from; 0 for another window.
UINT GetDialogTemplateId(HWND dialog);
// The id of the default push button (BS_DEFPUSHBUTTON), else IDOK.
int GetDefaultButtonId(HWND dialog);

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
std::string GetDlgItemString(HWND dialog, int id);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The number in the item's text (blanks around allowed); `translated` is
// FALSE for no number or one out of range.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks `check` and unchecks the other buttons from `first` to `last`.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);

// The common dialogs: open and save file names, font, colour and print
// set-up. Each asks the installed responder (responder.h), which fills in
// the answer; without one the dialog is cancelled and written to the
// standard error stream. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/win/gdi.h"
#include "platform/win/types.h"

// OPENFILENAME flags.
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NONETWORKBUTTON = 0x00020000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

// The question and answer of a file dialog. The filter is "name|patterns|"
// pairs as given; the answer is the chosen path (Shift-JIS) and the index of
// the chosen filter (from 1).
struct OPENFILENAME {
    HWND hwndOwner = nullptr;
    std::string filter;
    DWORD nFilterIndex = 1;
    std::string file;  // the initial name, then the answer
    // With OFN_ALLOWMULTISELECT: every chosen path in the dialog's order
    // (`file` is the first). The responder may answer `file` alone.
    std::vector<std::string> files;
    std::string initialDir;
    std::string title;
    std::string defExt;
    DWORD flags = 0;
    UINT templateId = 0;  // a child template (OFN_ENABLETEMPLATE)
    // The child dialog the caller made from that template, shown inside the
    // file dialog; the responder may drive its controls before it answers.
    HWND hwndCustom = nullptr;
};

// Answered paths are checked as the flags ask: OFN_FILEMUSTEXIST refuses a
// file that does not exist (the dialog then is cancelled). A single-choice
// dialog keeps one path.
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;

struct CHOOSEFONT {
    HWND hwndOwner = nullptr;
    LOGFONT logFont;
    int pointSize = 0;  // tenths of a point
    COLORREF color = 0;
    DWORD flags = 0;
};
BOOL ChooseFont(CHOOSEFONT* cf);

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;

struct CHOOSECOLOR {
    HWND hwndOwner = nullptr;
    COLORREF rgbResult = 0;
    DWORD flags = 0;
};
BOOL ChooseColor(CHOOSECOLOR* cc);

constexpr DWORD PD_PRINTSETUP = 0x00000040;

// The printer set-up: paper orientation and size as the responder chose;
// `printer` names the queue (empty: the user's default), `outputFile` a
// file to print to instead (print to file).
struct PRINTDLG {
    HWND hwndOwner = nullptr;
    DWORD flags = 0;
    std::string printer;
    std::string outputFile;
    bool landscape = false;
    int paperWidth = 2100;  // tenths of a millimetre (A4)
    int paperHeight = 2970;
};
BOOL PrintDlg(PRINTDLG* pd);

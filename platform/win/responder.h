// The responder: whoever answers the modal user interface when it is shown.
// Tests install one that drives modal dialogs (sets their controls, presses
// their buttons), chooses popup-menu items and answers the common dialogs;
// on a display the display shows them to the person (platform/display). Without a responder a modal
// dialog takes its default button, a popup menu and a common dialog are dismissed, and each is
// written to the standard error stream. UI thread only.
#pragma once

#include "platform/win/menu.h"
#include "platform/win/types.h"

struct OPENFILENAME;
struct CHOOSEFONT;
struct CHOOSECOLOR;
struct PRINTDLG;

struct PopupMenuRequest {
    HMENU menu = nullptr;
    POINT at;
    HWND owner = nullptr;
};

class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    // A modal dialog has been initialised and waits: the responder may set
    // its controls and press its buttons. A dialog still open afterwards
    // takes its default button.
    virtual void DriveDialog(HWND dialog, UINT templateId) = 0;
    // The command chosen from a popup menu; 0 dismisses it.
    virtual UINT ChooseMenuItem(const PopupMenuRequest& popup) = 0;
    // A common dialog: fill in the answer and return TRUE, or FALSE to cancel.
    virtual BOOL AnswerFileDialog(OPENFILENAME& ofn, bool save) = 0;
    virtual BOOL AnswerFontDialog(CHOOSEFONT& cf) = 0;
    virtual BOOL AnswerColorDialog(CHOOSECOLOR& cc) = 0;
    virtual BOOL AnswerPrintDialog(PRINTDLG& pd) = 0;
};

// Installs `responder` (null removes it) and returns the one it replaces.
DialogResponder* SetDialogResponder(DialogResponder* responder);
DialogResponder* GetDialogResponder();

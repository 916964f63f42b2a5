// Message boxes. A box is answered by the installed responder (a test's
// scripted answers, or the display showing it to the person); with none, or
// when the box shown could not be answered, it takes the answer that acts
// on nothing (UnansweredButton) and is written to the standard error
// stream: nobody asked means nothing saved, overwritten or thrown away.
// Boxes are shown from the UI thread only.
#pragma once

#include <string>

#include "platform/win/types.h"

// Buttons.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_TYPEMASK = 0x0000000F;
// Icons.
constexpr UINT MB_ICONSTOP = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_ICONMASK = 0x000000F0;

// Results: the button that closed the box.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// One box as shown: Shift-JIS text and caption, buttons and icon in `type`.
struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT type = MB_OK;

    UINT buttons() const { return type & MB_TYPEMASK; }
    UINT icon() const { return type & MB_ICONMASK; }
};

class MessageBoxResponder {
public:
    virtual ~MessageBoxResponder() = default;
    // The result of the box: normally one of its buttons; anything else counts
    // as a box closed without a button.
    virtual int Answer(const MessageBoxRequest& box) = 0;
};

// Installs `responder` (null removes it) and returns the one it replaces.
MessageBoxResponder* SetMessageBoxResponder(MessageBoxResponder* responder);

// The box's default button: its first (Enter presses it).
int DefaultButton(UINT type);
// The answer of a box nobody answered: Cancel where the box has it, else
// No, else OK.
int UnansweredButton(UINT type);

// The box as a modal dialog of the layer (text lines over its buttons, the
// first the default), run as modal dialogs run: for a responder that shows
// boxes to a person. Its template id is kMessageBoxTemplateId.
constexpr UINT kMessageBoxTemplateId = 0xFF00;
int MessageBoxDialog(HWND owner, const MessageBoxRequest& box);

// Shows a modal box and returns the button that closed it.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

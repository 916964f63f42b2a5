// Clipboard translation: the text on the clipboard is cut into lines,
// each line is translated by the server while a progress dialog shows how far
// it got, and the translations go back to the clipboard in place of the
// text. A process started for it ends after it, whatever happened.
#pragma once

#include <string>
#include <vector>

#include "jedesk/res/resource.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"

class CWnd;
class Transrv;

// The progress dialog: a progress bar and a cancel button that does nothing,
// since nothing runs the dialog's messages between lines.
class CTranslatingDlg : public CDialog {
public:
    CTranslatingDlg() : CDialog(IDD_TRANSLATING) {}
    CProgressCtrl progress;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// The lines of a Shift-JIS text: each ends after "。", "．", "？" or "！", a
// tab or a line feed, or once it holds 1024 bytes and the character at that
// point; the rest is the last line (possibly empty). Marks are recognised
// only where a character starts, and no character is cut in two.
std::vector<std::string> SplitClipboardLines(const std::string& text);

// Translates each non-empty line of `text` with `client` and joins the
// translations, each followed by CR LF, a tab or two blanks as its line
// ended. A line that fails shows the status's message (40200 when it has
// none) and leaves its translation empty; an error ends the work. The
// progress dialog stands over `owner`, which is hidden. TRUE when every line
// was translated.
BOOL TranslateClipboardText(Transrv& client, CWnd* owner, const std::string& text,
                            std::string* result);

// The whole command: takes the server, reads the clipboard, translates it,
// writes the result back when every line was translated (else the user's
// text stays) and gives the server back. A process started only for it
// (`endProgram`) then ends by posting ID_APP_EXIT to `mainWnd`; from the
// editor's menu the editor shows again and goes on.
void TranslateClipboard(Transrv* client, CWnd* mainWnd, bool endProgram);

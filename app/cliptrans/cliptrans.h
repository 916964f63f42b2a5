// Clipboard translation: the text on the clipboard is cut into pieces, each
// piece is translated by the server while a progress dialog shows how far it
// got, and the translations go back to the clipboard in place of the text. A
// process started for it ends after it, whatever happened. Both editors use
// it; each cuts its text its own way (ClipboardStyle).
#pragma once

#include <string>
#include <vector>

#include "app/res/resource.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"

class CWnd;
class Transrv;

// What differs between the programs: how the text is cut, and what follows
// the translation of a piece that ended with neither a tab nor a line feed
// (a tab or a line end is always put back as it was).
struct ClipboardStyle {
    std::vector<std::string> (*split)(const std::string& text);
    const char* otherEnd;
};

// jedesk: Japanese text cut after full-width sentence marks; translations
// joined by two blanks. ejdesk: English text cut after a mark and two blanks;
// translations joined as they come.
extern const ClipboardStyle kJedeskClipboard, kEjdeskClipboard;

// The progress dialog (184 in both programs): a progress bar and a cancel
// button that does nothing, since nothing runs the dialog's messages between
// pieces.
class CTranslatingDlg : public CDialog {
public:
    CTranslatingDlg() : CDialog(IDD_TRANSLATING) {}
    CProgressCtrl progress;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// jedesk's lines of a Shift-JIS text: each ends after "。", "．", "？" or
// "！", a tab or a line feed, or once it holds 1024 bytes and the character
// at that point; the rest is the last line (possibly empty). Marks are
// recognised only where a character starts, and no character is cut in two.
std::vector<std::string> SplitClipboardLines(const std::string& text);

// ejdesk's pieces of a Shift-JIS text: each ends after ".  ", "?  " or "!  "
// (the mark and two blanks), a tab or a line feed, or holds at most 1024
// bytes: a character that would go over starts the next piece, so none is cut
// in two. The rest is the last piece (possibly empty).
std::vector<std::string> SplitEnglishClipboardLines(const std::string& text);

// Translates each non-empty piece of `text` with `client` and joins the
// translations, each followed by CR LF, a tab or the style's other end as its
// piece ended. A piece that fails shows the status's message (40200 when it
// has none) and leaves its translation empty; an error ends the work. The
// progress dialog stands over `owner`, which is hidden. TRUE when every piece
// was translated.
BOOL TranslateClipboardText(Transrv& client, CWnd* owner, const std::string& text,
                            std::string* result, const ClipboardStyle& style);

// The whole command: takes the server, reads the clipboard, translates it,
// writes the result back when every piece was translated (else the user's
// text stays) and gives the server back. A process started only for it
// (`endProgram`) then ends by posting ID_APP_EXIT to `mainWnd`; from the
// editor's menu the editor shows again and goes on.
void TranslateClipboard(Transrv* client, CWnd* mainWnd, bool endProgram,
                        const ClipboardStyle& style);

// ejdesk's dictionary edit dialog (template 143 "辞書編集"): the user
// dictionary's source lines of one headword (the registration dialog's
// entry line, then what the dictionary holds), edited as text, checked line
// by line and sent whole to the server (SetDict, replacing the headword's
// entry), whose parser checks the syntax. Opened only by the registration
// dialog, which it hides while it is shown.
#pragma once

#include <string>
#include <string_view>

#include "dictools/dialogs/dialog_support.h"
#include "platform/win/types.h"

class CDicRegistDlgEj;
class Transrv;

// One source line made ready for the check: half-width katakana widened,
// each full-width space two blanks, tabs blanks, blanks and tabs trimmed.
std::string ej_edit_normalise_line(std::string_view line);
// The line check: 0 with the line's headword (empty for a comment or blank
// line), or ST_DM_HEADWORD_TOO_LONG for 120 bytes or more before the end of
// the headword. A "|" starts a comment and ":" or "(" ends the headword
// unless a backslash is before it; double-byte characters are passed whole.
int ej_edit_line_headword(std::string_view line, std::string* headword);

class CDicEditDlgEj : public CDicSizedDlg {
public:
    // `owner` gives the opening text and is hidden while this dialog runs;
    // `font` (may be null) is the font of the view's sentence editor pane.
    CDicEditDlgEj(const std::string& headword, CDicRegistDlgEj* owner, Transrv* server,
                  HFONT font = nullptr);

    // The text shown at opening.
    std::string text;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnTextChange();
    void OnKeywordFocus();
    void OnKeywordChange();
    void OnKeywordCloseUp();
    void OnKeywordKillFocus();
    LRESULT OnShowWindowMessage(WPARAM shown, LPARAM);
    void AppendExisting();
    void ShowLineError(int status, int line);

    std::string headword_;
    CDicRegistDlgEj* owner_;
    Transrv* server_;
    HFONT font_;
    bool whole_ = true;  // the dictionary's entry was read whole
};

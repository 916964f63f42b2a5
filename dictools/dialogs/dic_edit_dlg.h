// The dictionary edit dialog (template 143): one headword's entry as lines
// of entry text, checked line by line and in order, rebuilt in the entry
// editor and stored in the user dictionary.
#pragma once

#include <string>

#include "dictools/dialogs/dialog_support.h"
#include "dictools/dicedit/dic_server.h"
#include "dictools/res/resource.h"
#include "platform/mfc/dialog.h"

class CDicRegistDlg;

class CDicEditDlg : public CDicSizedDlg {
public:
    // `owner` gives the opening text and is hidden while this dialog runs.
    CDicEditDlg(const std::string& headword, CDicRegistDlg* owner, DicServer* server);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Checks one line after the lines before it and adds it to the entry:
    // the line's kind (1 head, 2 pattern, 3 translation), which the next
    // line is checked after, 0 for a line that is ignored, or a negative
    // status (with `error` holding the entry model's text when it has one).
    int CheckLine(std::string line, std::string* error);
    // Starts a registration: an empty entry, nothing accepted yet.
    void ResetRegistration();
    int previousKind() const { return previousKind_; }

    // For the semantic-feature list: the text box it inserts into, and its
    // closing, which unchecks the 意味素性 button and hides the list.
    HWND TextBox() const;
    void SemFeatureClosed();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnTextChange();
    void OnFeatureButton();
    void ShowLineError(int status, const std::string& text, std::size_t lineStart);
    void Close(int result);

    std::string headword_;
    CDicRegistDlg* owner_;
    DicServer* server_;
    int currentHead_ = 0, currentPattern_ = 0, previousKind_ = -1;
    std::string firstHeadword_;
};

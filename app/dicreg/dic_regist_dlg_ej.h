// ejdesk's registration dialog (template 142 "辞書登録"): an English headword
// with one of four parts of speech, its inflected forms and a Japanese
// equivalent, written as one line of user-dictionary source text and sent to
// the translation server (SetDict), or a headword deleted from the user
// dictionary (DelDict). The forms come from the irregular-form table of the
// program folder, else from the generator (app/dicreg/reg_forms.h).
#pragma once

#include <string>

#include "app/dicreg/reg_forms.h"
#include "platform/mfc/dialog.h"

class Transrv;

class CDicRegistDlgEj : public CDialog {
public:
    explicit CDicRegistDlgEj(CWnd* parent = nullptr);

    // At most this many characters in the headword and the translation; a
    // longer one is refused at registration (message 40826), never cut.
    static constexpr int kFieldChars = 60;
    // Cuts a selection to kFieldChars characters, never inside a double-byte
    // character; true when it cut (the caller then shows message 40826).
    static bool CutHeadword(std::string& text);

    // Set by the caller before DoModal.
    std::string headword;
    int posIndex = -1;          // 0 名詞, 1 動詞, 2 形容詞, 3 副詞; -1 none
    Transrv* server = nullptr;  // the program's server client
    HFONT paneFont = nullptr;   // the edit dialog's text font (the view's pane), may be null

    // Dialog fields.
    std::string translation;
    RegForms forms;  // the form edits 1002, 1003, 1005, 1004 in slot order

    // DoModal ends with IDOK after a successful registration, else IDCANCEL.

    // Appends the entry line of the current fields and CR LF to `text` when
    // the translation is not empty; otherwise leaves `text` as it was.
    void BuildEntryText(std::string& text);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnPosChange();
    void OnDelete();
    void OnDictEdit();
    LRESULT OnShowWindowMessage(WPARAM shown, LPARAM);
    LRESULT OnDestroyMessage(WPARAM, LPARAM);
    void ProposeForms();
    void ShowForms();
    bool FieldsFit() const;
    std::string EntryLine();
};

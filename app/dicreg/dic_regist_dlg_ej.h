// ejdesk's registration dialog (template 142 "辞書登録"): an English headword
// with one of four parts of speech, its inflected forms and a Japanese
// equivalent, written as one line of user-dictionary source text and sent to
// the translation server (SetDict), or a headword deleted from the user
// dictionary (DelDict).
#pragma once

#include <string>

#include "platform/mfc/dialog.h"

class Transrv;

class CDicRegistDlgEj : public CDialog {
public:
    explicit CDicRegistDlgEj(CWnd* parent = nullptr);

    // Set by the caller before DoModal. The headword is at most
    // kHeadwordChars characters (a longer one is refused at registration).
    std::string headword;
    int posIndex = -1;          // 0 名詞, 1 動詞, 2 形容詞, 3 副詞; -1 none
    Transrv* server = nullptr;  // the program's server client

    // Dialog fields.
    std::string translation;
    std::string forms[4];  // the form edits 1002, 1003, 1005, 1004 in slot order

    static constexpr int kHeadwordChars = 60;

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
    void OnDelete();
};

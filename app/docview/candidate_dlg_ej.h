// ejdesk's candidate list: the equivalents (or parts of speech) of a word
// in a small list that opens one line under the word, with the extra
// entries that change the part of speech, register the word or release a
// learned choice, a learning box, and 和英 which looks the selected
// candidate up in the published dictionary. The caller fills the members,
// runs DoModal and reads `chosen`, `extraCode` and `learn`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/docview/candidate_dlg.h"
#include "app/res/resource.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"

// Flags (the same bits as jedesk's popup).
constexpr uint16_t CANDEJ_REGISTER = 0x01;    // offer dictionary registration
constexpr uint16_t CANDEJ_LEARN = 0x02;       // learning allowed
constexpr uint16_t CANDEJ_POS_CHANGE = 0x04;  // offer a part-of-speech change
constexpr uint16_t CANDEJ_POS_LIST = 0x20;    // the list holds parts of speech
// Extra-entry codes (`extraCode` after IDOK; 0 for a candidate).
constexpr int16_t CANDEJ_EQUIV_CHANGE = 1;      // "((訳語変更))"
constexpr int16_t CANDEJ_POS_CHANGE_ENTRY = 2;  // "((品詞変更))"
constexpr int16_t CANDEJ_RELEASE = 3;           // "((学習解除))"
constexpr int16_t CANDEJ_REGISTER_ENTRY = 4;    // "((辞書登録))"

// The server's mark on a candidate chosen by learning.
constexpr const char* kLearnedMarkEj = "←学習";
// Whether `text` ends in the learned mark (found on a character boundary).
bool EndsWithLearnedMarkEj(const std::string& text);
// What 和英 looks up for a candidate: its text before a "←", without a
// leading blank.
std::string CandidateLookUpText(const std::string& candidate);

class CCandidateDlgEj : public CDialog {
public:
    explicit CCandidateDlgEj(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Set before DoModal.
    std::string title;                    // the caption (the view passes the word)
    std::vector<std::string> candidates;  // the view splits the server's list
    uint16_t flags = 0;
    POINT position{0, 0};  // from the parent window's top-left
    HFONT font = nullptr;
    int32_t learn = 0;  // in and out: the 学習 box
    // Looks a text up in the published dictionary (the view's ShowRefDicDlg).
    std::function<void(const std::string&)> lookUp;

    // Results: the chosen line and the extra entry's code (0 for a
    // candidate); both -1 after Cancel.
    int16_t chosen = -1;
    int16_t extraCode = -1;

    // Computed at opening: the extra entries in list order (free slots -1)
    // and the layout.
    int16_t extras[4] = {-1, -1, -1, -1};
    CandidateLayout layout;
    int checkWidth = 0, dicWidth = 0, helpWidth = 0, buttonHeight = 0, minWidth = 0;
    CListBox list;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void Prepare();
    void Arrange();
    void OnLearnClicked();
    void OnDicClicked();
    CWnd* parent_;
    int extraCount_ = 0;
};

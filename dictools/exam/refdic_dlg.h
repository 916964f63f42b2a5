// The published-dictionary dialogs (modeless): a word typed or picked from
// the history is looked up in the English-Japanese or the Japanese-English
// dictionaries of the search engine, and the entry's lines are shown in a
// read-only box; the neighbouring headwords are a button away. The history
// (at most 33 words) goes back to the engine's look-up history when the
// dialog is destroyed, and the next dialog starts with it.
#pragma once

#include <string>

#include "dictools/dialogs/read_only_edit.h"
#include "platform/mfc/dialog.h"

class RefDicEngine;

// The dialog's resources; each editor has its own.
struct RefDicIds {
    UINT dialog = 151;
    UINT menu = 148;
    int word = 1113;
    int result = 1019;
    UINT search = 1125;
    UINT prev = 1126;
    UINT next = 1127;
    UINT copy = 1042;
};

class CRefDicDlg : public CDialog {
public:
    static constexpr int kHistoryWords = 33;
    static constexpr std::size_t kDisplayBytes = 20480;

    // `keeper` is the owner's pointer to the dialog, cleared when the
    // dialog goes; the object deletes itself once its window is gone.
    explicit CRefDicDlg(CWnd* view, CRefDicDlg** keeper = nullptr, const RefDicIds& ids = {});

    BOOL Create(CWnd* view, RefDicEngine* engine);
    // The result box's font, set before Create.
    void SetResultFont(HFONT font) { font_ = font; }
    void LookUp(const std::string& word);
    void AddToHistory(const std::string& word);
    CReadOnlyEdit& Result() { return result_; }

    BOOL OnInitDialog() override;
    void OnCancel() override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override { delete this; }

private:
    void OnSearch();
    void OnPrev();
    void OnNext();
    void OnCopy();
    void OnDropDown();
    void ShowResult();
    void ShowFailure(UINT id, int status);
    void Layout();
    std::string ComboText() const;

    RefDicIds ids_;
    CWnd* view_;
    CRefDicDlg** keeper_;
    RefDicEngine* engine_ = nullptr;
    HFONT font_ = nullptr;
    CReadOnlyEdit result_;
    int resultTop_ = 0;
};

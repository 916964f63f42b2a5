// The example search dialog (modeless, one per view): a key combo box with
// its history, the search and page buttons, and the example viewer below
// them. A text is searched by its keys (a key list as typed, else the keys
// the translation server or the keyword index extracts); the user
// dictionary button lists the user's own examples.
#pragma once

#include <string>

#include "dictools/exam/exam_result_dialog.h"
#include "dictools/exam/result_wnd.h"
#include "dictools/res/resource.h"
#include "platform/mfc/dialog.h"

class ExamSearchEngine;
class ZEdit;

class CExamSearchDlg : public CDialog, public ResultOwner, public ExamResultDialog {
public:
    static constexpr int kMaxSentences = 9999;

    // `editor` is the view's editor pane, where examples are inserted.
    CExamSearchDlg(CWnd* view, ZEdit* editor);

    BOOL Create(ExamSearchEngine* engine);
    // Searches `text`: -1 for an empty text, else 0.
    int SearchFor(const std::string& text);
    // Shows the collection at `path`: -1 for an empty path, else the
    // engine's result.
    int OpenCollection(const std::string& path);
    int InsertExampleIntoDocument(const std::string& english, const std::string& japanese) override;
    void SetResultFont(const LOGFONT& font) override;
    CWnd* Window() override { return this; }
    CResultWnd& Viewer() { return viewer_; }

    BOOL OnInitDialog() override;
    // Esc hides the dialog; it keeps its history for the next search.
    void OnCancel() override;

protected:
    DECLARE_MESSAGE_MAP()
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void OnSearch();
    void OnUserSearch();
    void OnPrevPage();
    void OnNextPage();
    void OnDropDown();
    void OnSearchSelection();
    void OnOpenCollection();
    void OnSettings();
    void AddToHistory(const std::string& text);
    void ShowPage();
    void UpdatePageButtons();
    void Layout();

    CWnd* view_;
    ZEdit* editor_;
    ExamSearchEngine* engine_ = nullptr;
    CResultWnd viewer_;
    int margin_ = 0;
    int resultTop_ = 0;
    bool userSearch_ = false;
};

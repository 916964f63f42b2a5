// The view's example commands: 例文検索 (Ctrl+R), 例文登録 and 例文集を開く.
// The view keeps one ExamCommands, routes the three commands and their
// update handlers to it, and hands its dialog to the settings store
// (SettingsTargets::ExamDialog). The search dialog is made on first use and
// kept, hidden when closed, until the view goes.
#pragma once

#include <memory>
#include <string>

#include "dictools/exam/exam_search_dlg.h"
#include "dictools/res/resource.h"

class CWnd;
class ExamSearchEngine;
class ZEdit;

class ExamCommands {
public:
    // `view` receives the dialog's commands; `editor` is its editor pane.
    ExamCommands(CWnd* view, ZEdit* editor, ExamSearchEngine* engine);
    ~ExamCommands();

    // Whether each command is enabled, given the view's run mode (a
    // translation run other than 0 disables them all).
    bool SearchEnabled(int runMode) const;
    bool RegisterEnabled(int runMode) const;
    bool OpenCollectionEnabled(int runMode) const { return runMode == 0; }

    // The caret's sentence searched in the dialog (nothing while whole
    // sentences are selected).
    void OnExamSearch();
    // The caret's sentence and translation registered with the note and
    // keys of the last registration.
    void OnExamRegister();
    // A collection chosen in the program's example folder, shown.
    void OnExamOpenCollection();
    // Shows the dialog, made on first use: mode 1 searches `text` (when not
    // empty), mode 2 shows the collection at path `text`.
    void ShowExamSearch(const std::string& text, int mode);

    // The dialog, or null before the first use.
    CExamSearchDlg* Dialog() const { return dialog_.get(); }

    // The note and keys of the last confirmed registration, for the whole
    // program run.
    static std::string lastNote;
    static std::string lastKey;

private:
    std::string CaretText(int side) const;

    CWnd* view_;
    ZEdit* editor_;
    ExamSearchEngine* engine_;
    std::unique_ptr<CExamSearchDlg> dialog_;
};

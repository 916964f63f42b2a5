/*
 * Connects the example sentence commands to their dialogs, filling them with text from the
 * editor's caret sentence. Searching and opening a collection both go through ShowExamSearch,
 * which keeps one search dialog and reuses it, while registering runs a modal dialog each time.
 * The last note and key are static, so all instances share them.
 */
#include "dictools/exam/exam_commands.h"

#include <vector>

#include "dictools/exam/exam_regist_dlg.h"
#include "dictools/host/host.h"
#include "dictools/search/exam_engine.h"
#include "editor/zedit/zedit.h"
#include "platform/mfc/commdlg.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

namespace {

constexpr uint16_t kWholeSentences = 0x10;
constexpr int kSentenceBytes = 2048;

}  // namespace

std::string ExamCommands::lastNote;
std::string ExamCommands::lastKey;

ExamCommands::ExamCommands(CWnd* view, ZEdit* editor, ExamSearchEngine* engine)
    : view_(view), editor_(editor), engine_(engine) {}

ExamCommands::~ExamCommands() = default;

bool ExamCommands::SearchEnabled(int runMode) const {
    return runMode == 0 && engine_ && !(engine_->GetExamState() & ES_SYSTEM_CLOSED);
}

// Unlike searching, registering also needs an editor and a selection that is not of whole
// sentences.
bool ExamCommands::RegisterEnabled(int runMode) const {
    return runMode == 0 && engine_ && !(engine_->GetExamState() & ES_USER_CLOSED) && editor_ &&
           !(editor_->GetSelectionFlags() & kWholeSentences);
}

// A side of the caret's sentence.
std::string ExamCommands::CaretText(int side) const {
    uint32_t sentence = 0;
    int position = 0, caretSide = 0;
    editor_->GetCaretPos(&sentence, &position, &caretSide);
    std::vector<char> text(kSentenceBytes);
    if (editor_->GetSentenceText(sentence, text.data(), kSentenceBytes, side, 0) < 0)
        return {};
    return text.data();
}

void ExamCommands::OnExamSearch() {
    std::string text;
    if (editor_ && !(editor_->GetSelectionFlags() & kWholeSentences))
        text = CaretText(0);
    ShowExamSearch(text, 1);
}

void ExamCommands::ShowExamSearch(const std::string& text, int mode) {
    if (!dialog_) {
        auto dialog = std::make_unique<CExamSearchDlg>(view_, editor_);
        // The dialog is kept only once Create succeeds, so after a failure the next command tries
        // again.
        if (!dialog->Create(engine_))
            return;
        dialog_ = std::move(dialog);
    }
    // With mode 1 and an empty text the dialog is just shown, without a search.
    if (mode == 1 && !text.empty())
        dialog_->SearchFor(text);
    else if (mode == 2)
        dialog_->OpenCollection(text);
    dialog_->ShowWindow(SW_SHOW);
    dialog_->EnableWindow(TRUE);
}

void ExamCommands::OnExamRegister() {
    CExamRegistDlg dlg(view_, engine_);
    if (editor_) {
        dlg.japanese = CaretText(0);
        dlg.english = CaretText(1);
    }
    dlg.note = lastNote;
    dlg.key = lastKey;
    // Cancelling leaves the remembered note and key as they were.
    if (dlg.DoModal() != IDOK)
        return;
    lastNote = dlg.note;
    lastKey = dlg.key;
}

void ExamCommands::OnExamOpenCollection() {
    CFileDialog dlg(TRUE, nullptr, nullptr,
                    OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR,
                    "例文集 ﾌｧｲﾙ (*.epl)|*.epl||", view_);
    dlg.m_ofn.title = "例文集選択";
    // The folder name is appended without a separator, so the program folder has to end in a
    // backslash.
    dlg.m_ofn.initialDir = dictools_host().ProgramFolder() + "example\\";
    if (dlg.DoModal() == IDOK)
        ShowExamSearch(dlg.GetPathName(), 2);
}

// CMorvView: the batch translation. Each chosen file is opened as the
// document, translated by an ordinary run while a modeless progress dialog
// stays clickable, and written out as translation text, parallel text and/or
// translation file; the editor is left with a new empty document.
#include <algorithm>

#include "app/docview/batch_dlg.h"
#include "app/docview/common.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "platform/mfc/app.h"

namespace {

std::string translation_extension() {
    return KindExtension(g_settings.variant(), FK_TRANSLATION);
}

std::string batch_filter() {
    const std::string tw = translation_extension().substr(1);
    return "入力ﾌｧｲﾙ (*.txt *.html *." + tw + ")|*.txt;*.htm;*.html;*." + tw +
           "|ﾃｷｽﾄﾌｧｲﾙ (*.txt)|*.txt|HTMLﾌｧｲﾙ (*.htm *.html)|*.htm;*.html|翻訳ﾌｧｲﾙ (*." + tw +
           ")|*." + tw + "|全てのﾌｧｲﾙ (*.*)|*.*||";
}

// Writes the outputs of a translated document; each writer reports its own
// failure and the others are still written.
void write_outputs(CMorvEdit& pane, const std::string& input, int kinds,
                   const std::string& folder) {
    if ((kinds & BATCH_OUT_TEXT) != 0) {
        const std::string tail = std::string(g_settings.variant().translationSuffix) +
                                 (pane.GetHtmlOrigin() != 0 ? ".html" : ".txt");
        const std::string path = BatchOutputPath(input, folder, tail);
        if (!path.empty())
            pane.ExportText(path.c_str(), 1, 0, kAllSentences);
    }
    if ((kinds & BATCH_OUT_PARALLEL) != 0) {
        const std::string path = BatchOutputPath(input, folder, ".out");
        if (!path.empty())
            pane.ExportParallelText(path.c_str(), 0, kAllSentences);
    }
    if ((kinds & BATCH_OUT_TRANSLATION) != 0) {
        const std::string path = BatchOutputPath(input, folder, translation_extension());
        if (!path.empty())
            pane.WriteTranslationFile(path.c_str(), 0, kAllSentences);
    }
}

int file_result(int32_t stop) {
    switch (stop) {
        case BATCH_RUN_ENDED:
            return BATCH_FILE_DONE;
        case BATCH_STOP_ALL:
            return BATCH_FILE_STOP_ALL;
        case BATCH_STOP_FILE:
            return BATCH_FILE_STOPPED;
        default:
            return BATCH_FILE_FAILED;
    }
}

}  // namespace

void CMorvView::OnBatchTranslate() {
    batchBusy = 1;
    DlgBatchFile dialog(batch_filter().c_str(), this);
    CMorvDoc* document = GetDocument();
    if (dialog.DoModal() != IDOK || (document != nullptr && !document->SaveModified())) {
        batchBusy = 0;
        return;
    }
    std::vector<std::string> paths = dialog.GetPathNames();
    // Byte-wise: the character traits compare as unsigned bytes.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        ShowStatusMessage(IDS_BATCH_FILE, path.c_str());
        if (RunBatchFile(path.c_str(), dialog.Kinds(), dialog.outputFolder) == BATCH_FILE_STOP_ALL)
            break;
    }
    OpenEmptyDocument();
    ShowStatusMessage(IDS_BATCH_DONE);
    batchBusy = 0;
}

void CMorvView::StartBatchRun() {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd != nullptr)
        app->m_pMainWnd->PostMessage(WM_COMMAND, ID_TRANS_ALL, 0);
}

int CMorvView::RunBatchFile(const char* path, int kinds, const std::string& outputFolder) {
    CMorvDoc* document = GetDocument();
    g_settings.forcedFileKind = FK_BY_EXTENSION;
    pane_->ResetContent(0);
    if (document == nullptr || !document->OnOpenDocument(path))
        return BATCH_FILE_NOT_OPENED;
    g_batchStop = BATCH_RUNNING;
    StartBatchRun();

    CBatchProgressDlg progress(this);
    progress.text = std::string(path) + "を翻訳中";
    CWinApp* app = AfxGetApp();
    progress.Create(IDD_BATCH_PROGRESS, app != nullptr ? app->m_pMainWnd : nullptr);
    progress.ShowWindow(SW_SHOW);
    progress.progress.SetRange(0, static_cast<short>(pane_->GetSentenceCount()));
    batchProgress_ = &progress;
    // The run goes on through the messages pumped here; a run that ends
    // without saying how (or never starts) leaves the queue empty and idle.
    int pumped = 1;
    for (int16_t shown = -1; g_batchStop == BATCH_RUNNING && (pumped = PumpBatchMessage(this)) > 0;)
        if (runCurrent != shown && progress.m_hWnd != nullptr)
            progress.progress.SetPos(shown = runCurrent);
    batchProgress_ = nullptr;
    if (g_batchStop == BATCH_RUNNING)
        g_batchStop = pumped < 0 ? BATCH_STOP_ALL : BATCH_RUN_FAILED;
    const int32_t stop = g_batchStop;
    if (stop == BATCH_RUN_ENDED)
        write_outputs(*pane_, path, kinds, outputFolder);
    pane_->ResetContent(0);
    return file_result(stop);
}

/*
 * Drives the editor's own translation commands through window messages, so the job takes the same
 * path as a person at the menus. One function pumps messages itself and then writes the results;
 * the other prepares the dialog answers before sending its command.
 */
#include "tools/deskjob/runs.h"

#include "app/docview/batch_dlg.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/res/resource.h"
#include "platform/mfc/app.h"
#include "platform/win/test_responder.h"

bool run_open_document(CMorvView& view, const std::string& text, const std::string& translation) {
    CWinApp* app = AfxGetApp();
    CMorvEdit* pane = view.GetPane();
    if (app == nullptr || app->m_pMainWnd == nullptr || pane == nullptr)
        return false;
    // Posted, not sent: the command waits in the queue until the loop below pumps it.
    app->m_pMainWnd->PostMessage(WM_COMMAND, ID_TRANS_ALL, 0);
    while (PumpBatchMessage(&view) > 0) {
    }
    // A negative result means failure, and a failed text export skips the translation file.
    const bool written = pane->ExportText(text.c_str(), 1, 0, kAllSentences) >= 0 &&
                         pane->WriteTranslationFile(translation.c_str(), 0, kAllSentences) >= 0;
    // The document was written out: nothing is left to save at the close.
    pane->ClearModified();
    if (CMorvDoc* document = view.GetDocument())
        document->SetModifiedFlag(FALSE);
    return written;
}

bool run_batch(CMorvView& view, const std::vector<std::string>& inputs, const std::string& folder) {
    TestResponder responder;
    responder.ScriptFileDialog([&inputs](OPENFILENAME& ofn) {
        const int checks[][2] = {
            {IDC_BATCH_TEXT, 1}, {IDC_BATCH_PARALLEL, 0}, {IDC_BATCH_TRANSLATION, 1}};
        for (const auto& [id, check] : checks)
            SendMessage(GetDlgItem(ofn.hwndCustom, id), BM_SETCHECK, static_cast<WPARAM>(check), 0);
        // Sent while the first dialog is still being answered, so the folder picker opens nested
        // inside it and takes the second scripted answer.
        SendMessage(ofn.hwndCustom, WM_COMMAND, MAKEWPARAM(IDC_BATCH_FOLDER, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(ofn.hwndCustom, IDC_BATCH_FOLDER)));
        ofn.files = inputs;
        return TRUE;
    });
    responder.ScriptFile(folder + "/Junk");  // the folder picker
    view.SendMessage(WM_COMMAND, ID_BATCH_TRANSLATE, 0);
    // Two dialogs are the input picker and the folder picker.
    return responder.fileDialogs().size() == 2;
}

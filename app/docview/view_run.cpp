// CMorvView: the translation run. The view sends one sentence at a time to
// the translation server and returns to the message loop; the server posts
// ID_TRANS_DONE when the sentence is translated, the view stores it and
// posts ID_TRANS_NEXT for the next one. Every way a run ends goes through
// FinishRun: the engine unlocked, the frame, a waiting client, the batch
// and the close given back what they wait for.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "app/docview/common.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "editor/variant/program_variant.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/input.h"

int g_batchStop = 0;

namespace {

constexpr int kBlankScan = 1025;
// The room for a finished sentence's translation information: ejdesk's
// engine gives more than jedesk's.
constexpr long kJedeskInfoRoom = 10240;
constexpr long kEjdeskInfoRoom = 64000;

// ejdesk's view: English source text, no template step, its own run kinds.
bool english_source() {
    return program_variant().englishSource;
}

// ejdesk's end message of a one-sentence run by its kind (1 title, 2 list
// item, 3 claim), 0 for the plain one.
UINT ejdesk_kind_message(int kind) {
    switch (kind) {
        case 1:
            return IDS_EJ_TITLE_DONE;
        case 2:
            return IDS_EJ_LIST_DONE;
        case 3:
            return IDS_EJ_CLAIM_DONE;
        default:
            return 0;
    }
}

// The sentence kind of each kind command.
struct KindCommand {
    UINT first, last;
    int kind;
};
constexpr KindCommand kKindCommands[] = {
    {ID_TRANS_KIND_NORMAL, ID_TRANS_KIND_NORMAL, 0},
    {ID_TRANS_SUBJECT_FIRST, ID_TRANS_SUBJECT_LAST, 1},
    {ID_TRANS_PASSIVE, ID_TRANS_PASSIVE, 14},
    {ID_TRANS_IMPERATIVE, ID_TRANS_IMPERATIVE, 15},
    {ID_TRANS_OPTION_FIRST, ID_TRANS_OPTION_LAST, 1},
};

bool only_blanks(const char* text) {
    for (int i = 0; i < kBlankScan && text[i] != 0; ++i)
        if (text[i] != ' ' && text[i] != '\t')
            return false;
    return true;
}

SentenceInfo* sentence_entry(CMorvEdit* pane, uint32_t sentence) {
    TextModel* model = pane->Model();
    return model != nullptr && model->infoTable ? model->infoTable->Get(sentence) : nullptr;
}

void show_text(const char* text, short severity, bool statusBar) {
    if (statusBar)
        ShowStatusText("%s", text);
    else if (severity == SEVERITY_ERROR)
        ShowErrorText("%s", text);
    else if (severity == SEVERITY_WARNING)
        ShowWarningText("%s", text);
    else
        ShowInfoText("%s", text);
}

// A failed server call: the status's own message, else `fallback` as a
// warning formatted with the sentence and the status. The severity that
// decides whether the run goes on: the status's, else `unknown`.
short report_status(long status, UINT fallback, short unknown, int multi, long sentence) {
    short severity = SEVERITY_WARNING;
    const UINT id = GetStatusMessageId(static_cast<int>(status), &severity);
    if (id != 0) {
        ReportRunMessage(id, severity, multi);
        return severity;
    }
    ReportRunMessage(fallback, SEVERITY_WARNING, multi, sentence, status);
    return unknown;
}

}  // namespace

void ReportRunMessage(UINT id, short severity, int multi, ...) {
    const std::string format = AfxLoadString(id, "");
    char text[MESSAGE_BUFFER_SIZE];
    va_list args;
    va_start(args, multi);
    vsnprintf(text, sizeof text, format.c_str(), args);
    va_end(args);
    show_text(text, severity, multi != 0 && severity != SEVERITY_ERROR);
}

void CMorvView::OnTranslateOne() {
    StartRun(false, RUN_ALL, 0);
}

void CMorvView::OnTranslateAll() {
    StartRun(true, RUN_ALL, 0);
}

void CMorvView::TranslateWithKind(int kind) {
    StartRun(false, RUN_WITH_KIND, kind);
}

void CMorvView::OnTranslateKind(UINT id) {
    for (const KindCommand& c : kKindCommands)
        if (id >= c.first && id <= c.last) {
            TranslateWithKind(c.kind + static_cast<int>(id - c.first));
            return;
        }
}

void CMorvView::OnUpdateRunIdle(CCmdUI* ui) {
    ui->Enable(runMode == RUN_IDLE);
}

void CMorvView::OnUpdateTranslateStop(CCmdUI* ui) {
    ui->Enable(runMode != RUN_IDLE && runMode != 3);
}

void CMorvView::StartRun(bool all, int16_t mode, int kind) {
    CMorvEdit* pane = pane_.get();
    if (pane == nullptr || runMode != RUN_IDLE)
        return;
    long status = server_ != nullptr ? server_->Lock() : ST_SRV_CONNECT;
    // A server that went away (ended, killed) is started again, and the
    // person told so.
    auto* owner = dynamic_cast<CServerClientOwner*>(AfxGetApp());
    if (status == ST_SRV_CONNECT && server_ != nullptr && owner != nullptr &&
        owner->RestartServer()) {
        ShowInfoMessage(IDS_SERVER_RESTARTED);
        status = server_->Lock();
    }
    if (status < 0) {
        pane->ClearSelection();
        MessageBeep(kBeep);
        short severity = SEVERITY_WARNING;
        const UINT id = GetStatusMessageId(static_cast<int>(status), &severity);
        ShowMessageBySeverity(id != 0 ? id : IDS_ENGINE_BUSY,
                              id != 0 ? severity : SEVERITY_WARNING);
        RestoreUi(RunEnd::kNotStarted);
        return;
    }
    uint32_t first, last, caret;
    int position, side;
    const uint16_t selection = pane->GetSelectedSentences(&first, &last);
    pane->GetCaretPos(&caret, &position, &side);
    // Without a selection the whole document, or the caret's sentence.
    if (selection == SELECT_NONE || (selection & SELECT_HIGHLIGHT) != 0) {
        first = all ? 1 : caret;
        last = all ? pane->GetSentenceCount() : caret;
    }
    if (selection != SELECT_NUMBERS)
        pane->SelectSentences(first, last);
    runOpen_ = true;
    runFirst = runCurrent = static_cast<int16_t>(first);
    runLast = static_cast<int16_t>(last);
    if (mode == RUN_WITH_KIND)
        runKind = static_cast<int16_t>(kind);
    runMode = mode;
    UpdateCommandUiNow();
    SetBusyUi();
    OnTranslateNext();
}

void CMorvView::OnTranslateNext() {
    CMorvEdit* pane = pane_.get();
    // After a stop request nothing more is sent: the server's completion of
    // the stop ends the run.
    if (runMode == RUN_IDLE || runMode == RUN_STOP || pane == nullptr || !runOpen_)
        return;
    const int multi = runLast - runFirst;
    const uint32_t sentence = static_cast<uint32_t>(runCurrent);
    if (runCurrent < 1 || sentence > pane->GetSentenceCount() || runCurrent > runLast) {
        // The document lost the sentence on the way.
        FinishRun(RunEnd::kCutShort);
        return;
    }
    runSource_[0] = runTranslation_[0] = 0;
    const SentenceInfo* entry = sentence_entry(pane, sentence);
    if (runMode != RUN_WITH_KIND)
        runKind = entry != nullptr ? static_cast<int16_t>(entry->type) : 0;
    if ((pane->GetSentenceInfo(sentence) & SI_LOCK) != 0) {
        ShowRunSentence(sentence);
        ReportRunMessage(IDS_LOCKED, SEVERITY_QUESTION, multi);
        StepOn();
        return;
    }
    const int length = pane->GetSentenceText(sentence, runSource_, sizeof runSource_, 0, 0);
    if (length <= 0 || only_blanks(runSource_)) {
        ShowRunSentence(sentence);
        pane->ClearSentenceSide(sentence, 1);
        StepOn();
        return;
    }
    SendRunSentence(sentence, multi);
}

void CMorvView::ShowRunSentence(uint32_t sentence) {
    CMorvEdit* pane = pane_.get();
    ShowStatusMessage(IDS_PROGRESS, static_cast<long>(runCurrent),
                      static_cast<long>(runLast - runCurrent + 1));
    pane->ShowCaret(0);
    // The sentence comes into view with as little scrolling as it takes, so
    // the sentences translated before it stay in sight.
    pane->ScrollToPosition(sentence, 0, 0, 0);
    pane->SetCurrentMarker(sentence);
}

// The sentence goes to the server before the view scrolls to it and marks
// it, so that the view's work is done while the server translates; a
// message about the sentence still shows with the sentence in view. A
// template goes ahead of the translation's call, in the same write, and its
// status comes with that call's answer.
void CMorvView::SendRunSentence(uint32_t sentence, int multi) {
    CMorvEdit* pane = pane_.get();
    bool shown = false;
    auto templateStatus = [&](long status) {
        if (status >= 0)
            return;
        if (!shown)
            ShowRunSentence(sentence);
        shown = true;
        MessageBeep(kBeep);
        report_status(status, IDS_TEMPLATE_FAILED, SEVERITY_WARNING, multi, runCurrent);
    };
    if (english_source())
        RepairSourcePhrases(sentence);
    const bool spans = pane->GetPhraseSpans(sentence, runSpans_) >= 0;
    bool ahead = false;
    if (!english_source()) {
        pane->GetSentenceText(sentence, runTranslation_, sizeof runTranslation_, 1, 0);
        // Without a translation's call to follow, the template goes alone.
        ahead = spans && server_->SetTemplateAhead(runSource_, runTranslation_) == 0;
        if (!ahead)
            templateStatus(server_->SetTemplate(runSource_, runTranslation_));
    }
    runTranslation_[0] = 0;
    if (!spans) {
        if (!shown)
            ShowRunSentence(sentence);
        ReportRunMessage(IDS_TOO_MANY_PHRASES, SEVERITY_WARNING, multi);
        StepOn();
        return;
    }
    long room = sizeof runTranslation_ - 1;
    const long status = server_->TranslateSimple((runKind & 0xFFF) << 4, runSource_, &room,
                                                 runTranslation_, runSpans_, ID_TRANS_DONE);
    if (ahead)
        templateStatus(server_->TemplateStatus());
    if (!shown)
        ShowRunSentence(sentence);
    if (status >= 0)
        return;
    pane->ClearSentenceSide(sentence, 1);
    pane->CommitCurrent();
    MessageBeep(kBeep);
    if (report_status(status, IDS_SEND_FAILED, SEVERITY_ERROR, multi, runCurrent) ==
        SEVERITY_ERROR) {
        runMode = RUN_IDLE;
        FinishRun(RunEnd::kCutShort);
        return;
    }
    StepOn();
}

void CMorvView::OnTranslateDone() {
    // The server's finished job is collected whatever became of the run.
    long room = sizeof runTranslation_ - 1;
    const long status =
        server_ != nullptr ? server_->GetTranData(&room, runTranslation_) : ST_SRV_CONNECT;
    CMorvEdit* pane = pane_.get();
    if (!runOpen_ || pane == nullptr)
        return;
    if (runMode == RUN_IDLE || runMode == RUN_STOP) {
        pane->ClearCurrentMarker(1);
        FinishRun(RunEnd::kCutShort);
        return;
    }
    const int multi = runLast - runFirst;
    const uint32_t sentence = static_cast<uint32_t>(runCurrent);
    if (sentence > pane->GetSentenceCount()) {
        FinishRun(RunEnd::kCutShort);
        return;
    }
    if (status < 0) {
        MessageBeep(kBeep);
        pane->ClearCurrentMarker(1);
        if (status == ST_STOPPED) {
            runMode = RUN_STOP;
            FinishRun(RunEnd::kCutShort);
            return;
        }
        if (report_status(status, IDS_GET_DATA_FAILED, SEVERITY_WARNING, multi, runCurrent) ==
            SEVERITY_ERROR) {
            FinishRun(RunEnd::kCutShort);
            return;
        }
        StepOn();
        return;
    }
    if (const int stored = pane->SetSentenceText(sentence, runTranslation_, 1); stored < 0) {
        // The sentence cannot take the translation: it keeps the one it had.
        MessageBeep(kBeep);
        pane->ClearCurrentMarker(1);
        report_status(stored, IDS_GET_DATA_FAILED, SEVERITY_WARNING, multi, runCurrent);
        StepOn();
        return;
    }
    std::memset(runReturned_, 0, sizeof runReturned_);
    std::memcpy(runReturned_, runSpans_, 2);
    long infoLength = english_source() ? kEjdeskInfoRoom : kJedeskInfoRoom;
    const long infoStatus = server_->GetInfo(&infoLength, runInfo_, runReturned_);
    if (infoStatus < 0) {
        pane->UpdateWorkRecord(sentence, 0, nullptr, nullptr);
        const short severity =
            report_status(infoStatus, IDS_INFO_FAILED, SEVERITY_WARNING, multi, runCurrent);
        pane->ClearCurrentMarker(1);
        if (severity == SEVERITY_ERROR) {
            FinishRun(RunEnd::kCutShort);
            return;
        }
    } else {
        pane->UpdateWorkRecord(sentence, static_cast<int>(infoLength), runInfo_, runReturned_);
    }
    pane->SetSentenceInfoBits(sentence, 0);
    if (SentenceInfo* entry = sentence_entry(pane, sentence))
        entry->type = static_cast<uint16_t>(runKind);
    pane->CommitCurrent();
    pane->SetCurrentMarker(sentence);
    StepOn();
}

void CMorvView::RepairSourcePhrases(uint32_t sentence) {
    TextModel* model = pane_ ? pane_->Model() : nullptr;
    if (model == nullptr)
        return;
    SentenceBuffer source(SB_WORK_MAX, model->bufferFlags);
    if (model->GetSentence(sentence, source, 0) < 0)
        return;
    if (source.RepairPhraseStarts() > 0)
        pane_->SetSentenceSideEx(sentence, source, 0);
}

void CMorvView::StepOn() {
    if (runCurrent + 1 > runLast) {
        runMode = RUN_IDLE;
        FinishRun(RunEnd::kCompleted);
        return;
    }
    ++runCurrent;
    if (pane_)
        pane_->ShowCaret(1);
    PostMessage(WM_COMMAND, ID_TRANS_NEXT, 0);
}

void CMorvView::OnTranslateStop() {
    MessageBeep(kBeep);
    if (runMode != RUN_STOP) {
        runMode = RUN_STOP;
        // A server that cannot be reached never completes the stop.
        if (server_ == nullptr || server_->TranStop() == ST_SRV_CONNECT)
            FinishRun(RunEnd::kCutShort);
        return;
    }
    if ((GetKeyState(VK_CONTROL) & 0x8000) != 0 && AskYesNo(IDS_FORCE_STOP_ASK) == 1) {
        OnTranslateDone();
        ShowInfoMessage(IDS_FORCE_STOPPED);
    }
}

void CMorvView::AbandonRun() {
    if (!runOpen_)
        return;
    if (server_ != nullptr)
        server_->TranStop();
    runMode = RUN_STOP;
    FinishRun(RunEnd::kCutShort);
}

void CMorvView::FinishRun(RunEnd end) {
    if (!runOpen_)
        return;
    runOpen_ = false;
    if (runMode == RUN_STOP)
        ShowStatusMessage(IDS_STOPPED_AT, static_cast<long>(runCurrent));
    else if (runFirst != runLast)
        ShowStatusMessage(IDS_TRANSLATED_RANGE, static_cast<long>(runFirst),
                          static_cast<long>(runLast));
    else if (english_source())
        ShowStatusMessage(
            ejdesk_kind_message(runKind) != 0 ? ejdesk_kind_message(runKind) : IDS_TRANSLATED_ONE,
            static_cast<long>(runLast));
    else if (runKind >= 1 && runKind <= 9)
        ShowStatusMessage(IDS_WITH_SUBJECT, static_cast<long>(runLast));
    else if (runKind == 14)
        ShowStatusMessage(IDS_PASSIVE, static_cast<long>(runLast));
    else if (runKind == 15)
        ShowStatusMessage(IDS_IMPERATIVE, static_cast<long>(runLast));
    else
        ShowStatusMessage(IDS_TRANSLATED_ONE, static_cast<long>(runLast));
    if (CMorvEdit* pane = pane_.get()) {
        pane->ClearSelection();
        const uint32_t count = pane->GetSentenceCount();
        if (runCurrent >= 1 && static_cast<uint32_t>(runCurrent) <= count)
            pane->SetCaretPos(static_cast<uint32_t>(runCurrent), 1, 0);
        pane->ShowCaret(1);
        pane->Repaint(1);
    }
    runMode = runFirst = runCurrent = runLast = 0;
    RestoreUi(end);
    if (server_ != nullptr && server_->UnLock() < 0) {
        MessageBeep(kBeep);
        ShowInfoMessage(IDS_UNLOCK_FAILED);
    }
}

void CMorvView::SetBusyUi() {
    if (CWnd* main = main_window())
        main->ModifyStyle(WS_MINIMIZEBOX, 0);
    if (auto* owner = dynamic_cast<CServerClientOwner*>(AfxGetApp()))
        owner->EnableBarButtons(false);
}

void CMorvView::UpdateCommandUiNow() {
    if (CWnd* main = main_window())
        main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0);
}

void CMorvView::RestoreUi(RunEnd end) {
    CWnd* main = main_window();
    if (main != nullptr)
        main->ModifyStyle(0, WS_MINIMIZEBOX);
    if (g_clientWaiting != 0 && main != nullptr)
        main->SendMessage(WM_COMMAND, ID_RETURN_TO_CLIENT, 0);
    // A batch writes out only a file whose run went through.
    if (g_batchStop == 0)
        g_batchStop = end == RunEnd::kCompleted ? 3 : 2;
    if (g_settings.clipboardFlag != 0 && g_settings.lineClipboardFlag == 0 && pane_) {
        // The clipboard keeps what it had when nothing was translated.
        if (end != RunEnd::kNotStarted)
            pane_->CopyAllTranslations();
        pane_->ResetContent(0);
        pane_->ClearModified();
        if (CMorvDoc* document = GetDocument())
            document->SetModifiedFlag(FALSE);
        if (main != nullptr)
            main->PostMessage(WM_COMMAND, ID_APP_EXIT, 0);
    }
    g_closeWaiting = 0;
    if (auto* owner = dynamic_cast<CServerClientOwner*>(AfxGetApp()))
        owner->EnableBarButtons(true);
}

// CMorvView: the dictionary commands (look-up, registration, published
// dictionaries) and the example commands, over the tools of view_dicts.h.
#include "app/docview/view_dicts.h"

#include <cstring>
#include <vector>

#include "app/dicreg/dic_regist_dlg_ej.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "dictools/dialogs/dialog_support.h"
#include "dictools/dialogs/dic_regist_dlg.h"
#include "dictools/diccode/dic_codes.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/exam/refdic_dlg_ej.h"
#include "editor/layout/edit_layout.h"
#include "editor/variant/program_variant.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr std::size_t kHeadwordBytes = 32;
// ejdesk's published-dictionary command looks up at most 100 bytes.
constexpr std::size_t kRefDicWordBytes = 100;
// ejdesk's registration takes English headwords of up to 60 bytes.
constexpr std::size_t kEnglishHeadwordBytes = 60;
// The setup sheet's start page that selects its dictionary page.
constexpr int kDictionaryPage = -1;
// The selection kind of whole sentences, where the dictionary commands have
// no word.
constexpr int kSentencesKind = 2;
constexpr uint16_t kWholeSentences = 0x10;
constexpr const char* kBlanks = " \t";

// ejdesk's look-up asks morvsrv, whose ReferDict answers ready text.
constexpr long kReferBytes = 65536;

// The server's ReferDict text of a word, read into a buffer of its own for
// the one look-up.
CDicLookupDlg::ReferFn refer_text(Transrv& server) {
    return [&server](const std::string& word, std::string& text) {
        std::vector<char> buffer(kReferBytes, '\0');
        long length = kReferBytes;
        const long status = server.ReferDict(word.c_str(), &length, buffer.data());
        if (status >= 0)
            text.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
        return static_cast<int>(status);
    };
}

// Shows the message of a failed status by its severity; a status without
// one shows its number.
void report(int status) {
    short severity = SEVERITY_WARNING;
    if (const UINT id = GetStatusMessageId(status, &severity))
        ShowMessageBySeverity(id, severity);
    else
        ShowWarningText("未定義エラー ID = %d", status);
}

// The pane's selected text on the caret's side.
std::string selected_text(CMorvEdit& pane) {
    uint32_t sentence;
    int position, side;
    pane.GetCaretPos(&sentence, &position, &side);
    return pane.GetSelectedText(side);
}

}  // namespace

CViewDictTools::CViewDictTools(CMorvView* view) : exams(view, view->GetPane(), &view->examEngine) {
    if (Transrv* client = view->GetServerClient())
        server = std::make_unique<CTrnDicServer>(*client);
}

CViewDictTools::~CViewDictTools() {
    if (refDic != nullptr && refDic->m_hWnd != nullptr)
        refDic->DestroyWindow();
    if (lookup && lookup->m_hWnd != nullptr)
        lookup->DestroyWindow();
    g_dicLookup.SetServer(nullptr);
}

CViewDictTools& CMorvView::Tools() {
    if (!dictTools_) {
        dictTools_ = std::make_unique<CViewDictTools>(this);
        // The example search asks the translation server for the keys of a
        // Japanese text.
        if (server_ != nullptr)
            examEngine.segKeys = [server = server_](int mode, const std::string& text, int* count,
                                                    std::vector<char>& keys) {
                long found = 0, length = static_cast<long>(keys.size());
                const long status =
                    server->GetSegKeys(mode, text.c_str(), &found, &length, keys.data());
                *count = static_cast<int>(found);
                return static_cast<int>(status);
            };
    }
    return *dictTools_;
}

BOOL CMorvView::EnsureDicCodes() {
    if (dcode_loaded())
        return TRUE;
    CViewDictTools& tools = Tools();
    if (!tools.server)
        return FALSE;
    std::string text;
    const int status = tools.server->GetDictCode(text);
    if (status < 0) {
        report(status);
        return FALSE;
    }
    LoadDicCodes(text.data(), text.size());
    return dcode_loaded();
}

void CMorvView::ShowRefDic(const std::string& word) {
    CViewDictTools& tools = Tools();
    if (tools.refDic == nullptr) {
        // ejdesk's dialog has its own control and menu numbers.
        auto* dialog = program_variant().englishSource ? new CRefDicDlgEj(this, &tools.refDic)
                                                       : new CRefDicDlg(this, &tools.refDic);
        if (pane_)
            dialog->SetResultFont(pane_->GetFont());
        if (!dialog->Create(this, &examEngine)) {
            delete dialog;
            return;
        }
        tools.refDic = dialog;
    }
    tools.refDic->LookUp(word);
    tools.refDic->ShowWindow(SW_SHOW);
    tools.refDic->EnableWindow(TRUE);
}

void CMorvView::OnDictLookup() {
    // ejdesk's server answers with text: it needs no dictionary codes.
    const bool ejdesk = program_variant().englishSource;
    if (!ejdesk && !EnsureDicCodes())
        return;
    CViewDictTools& tools = Tools();
    if (!ejdesk)
        g_dicLookup.SetServer(tools.server.get());
    if (!tools.lookup) {
        tools.lookup = std::make_unique<CDicLookupDlg>(this, &tools.lookupHistory,
                                                       ejdesk ? kDicLookupIdsEj : DicLookupIds{});
        if (ejdesk && server_ != nullptr)
            tools.lookup->refer = refer_text(*server_);
    }
    if (tools.lookup->m_hWnd == nullptr &&
        !tools.lookup->Create(pane_ ? pane_->GetFont() : nullptr))
        return;
    std::string headword;
    if (pane_ && (pane_->GetSelectionFlags() & kWholeSentences) == 0) {
        uint32_t sentence;
        int position, side;
        pane_->GetCaretPos(&sentence, &position, &side);
        if (side == 0 || pane_->GetSelectionKind() == 1)
            headword = dic_trim(selected_text(*pane_), kBlanks);
    }
    if (!g_dictLookupWord.empty()) {
        headword = g_dictLookupWord;
        g_dictLookupWord.clear();
    }
    tools.lookup->LookUp(headword);
    tools.lookup->ShowWindow(SW_SHOW);
    tools.lookup->EnableWindow(TRUE);
    tools.lookup->SetFocus();
}

void CMorvView::OnDictRegister() {
    const bool english = program_variant().englishSource;
    if (!english && !EnsureDicCodes())
        return;
    if (g_settings.writableUserDic == 0) {
        if (AskYesNo(IDS_NO_WRITABLE_DIC)) {
            g_settings.setupStartPage = kDictionaryPage;
            SendMessage(WM_COMMAND, ID_SETUP_SHEET, 0);
        }
        if (g_settings.writableUserDic == 0) {
            ShowWarningMessage(IDS_REGISTER_CANCELLED);
            return;
        }
    }
    CViewDictTools& tools = Tools();
    CDicLookupDlg* asking = g_dicLookupAsking;
    std::string headword;
    if (asking != nullptr && asking->registerHeadword != nullptr)
        headword = *asking->registerHeadword;
    else if (pane_)
        headword = selected_text(*pane_);
    headword = dic_trim(headword, kBlanks);
    const std::size_t most = english ? kEnglishHeadwordBytes : kHeadwordBytes;
    if (headword.size() > most) {
        ShowInfoMessage(IDS_CUT);
        // Cut at a character boundary: half a double-byte character would
        // become a different headword.
        headword.resize(text_fit(headword, most));
    }
    // The part of speech of the word under correspondence, when one is shown.
    const int posIndex =
        pane_ && (pane_->GetSelectionFlags() & SELECT_HIGHLIGHT) != 0 && words.posIndex >= 0
            ? words.posIndex
            : 0;
    if (english) {
        CDicRegistDlgEj dialog(this);
        dialog.headword = headword;
        dialog.server = server_;
        dialog.posIndex = posIndex;
        dialog.DoModal();
        g_dicLookupAsking = nullptr;
        return;
    }
    CDicRegistDlg dialog(tools.server.get(), this);
    dialog.headword = headword;
    dialog.posIndex = posIndex;
    dialog.DoModal();
    g_dicLookupAsking = nullptr;
}

void CMorvView::OnRefDic() {
    const bool words = pane_ && (pane_->GetSelectionFlags() & kWholeSentences) == 0;
    std::string word = words ? selected_text(*pane_) : std::string();
    // ejdesk looks up at most 100 bytes of the selection, cut at a
    // character boundary.
    if (program_variant().englishSource && word.size() > kRefDicWordBytes)
        word.resize(text_fit(word, kRefDicWordBytes));
    ShowRefDic(word);
}

void CMorvView::OnExamSearch() {
    Tools().exams.OnExamSearch();
}

void CMorvView::OnExamRegister() {
    Tools().exams.OnExamRegister();
}

void CMorvView::OnExamOpenCollection() {
    Tools().exams.OnExamOpenCollection();
}

void CMorvView::OnUpdateDictCommand(CCmdUI* ui) {
    ui->Enable(IsIdle() && pane_ && pane_->GetSelectionKind() != kSentencesKind);
}

void CMorvView::OnUpdateRefDic(CCmdUI* ui) {
    ui->Enable(runMode == RUN_IDLE && pane_ && pane_->GetSelectionKind() != kSentencesKind);
}

void CMorvView::OnUpdateExamCommand(CCmdUI* ui) {
    const ExamCommands& exams = Tools().exams;
    switch (ui->m_nID) {
        case ID_EXAM_SEARCH:
            ui->Enable(exams.SearchEnabled(runMode));
            break;
        case ID_EXAM_REGISTER:
            ui->Enable(exams.RegisterEnabled(runMode));
            break;
        default:
            ui->Enable(exams.OpenCollectionEnabled(runMode));
            break;
    }
}

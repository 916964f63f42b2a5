// CMorvView: creation, size, focus, the common command-state rule and the
// file commands.
#include "app/docview/morv_view.h"

#include "app/docview/common.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/view_dicts.h"
#include "app/filedlg/filedlg.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "editor/variant/program_variant.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"

// Turns menu and toolbar commands into calls on the editor pane, the document and the application
// object. The message map binds each command to a handler and, where listed, to an update handler
// that sets its enabled state; IsIdle is the rule many of those share. WindowProc starts OnCreate,
// which looks up the server client and builds the pane, so the file commands have a pane only
// after that. Opening and New end in the application's or template's OpenDocumentFile, while text
// insert and output go straight to the pane.
ViewDropTargetMaker g_viewDropTargetMaker = nullptr;
// The four ids stay 0 until RegisterDocviewMessages has run, so that call must come before
// anything sends or compares them.
UINT WM_PAGETRANSSTOP = 0;
UINT WM_PAGETRANSCOMPLETE = 0;
UINT WM_PAGETRANSRATE = 0;
UINT WM_TRNSSETUPCLOSE = 0;

namespace {

// With OFN_FILEMUSTEXIST the dialog itself refuses a typed name that does not exist, so the open
// and insert handlers receive a path to a file that was there when the dialog closed.
constexpr DWORD kOpenFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT;

// The open dialog's filter with the program's translation-file extensions.
std::string open_filter() {
    // The + 1 skips the extension's first character, because the filter text below writes its own
    // "*." before each one.
    const std::string tw = KindExtension(g_settings.variant(), FK_TRANSLATION) + 1;
    const std::string to = KindExtension(g_settings.variant(), FK_OLD_TRANSLATION) + 1;
    // Label and pattern alternate, separated by "|", and "||" ends the list. A pattern may hold
    // several masks joined by ";", as the first entry does to show all input kinds together. An
    // added entry needs both halves, or the later labels and patterns change places.
    return "入力ﾌｧｲﾙ (*." + tw + " *.txt *.out *.html *." + to + ")|*." + tw +
           ";*.txt;*.out;*.htm;*.html;*." + to +
           "|ﾃｷｽﾄﾌｧｲﾙ (*.txt)|*.txt|対訳ﾌｧｲﾙ (*.out)|*.out|HTMLﾌｧｲﾙ (*.htm *.html)|*.htm;*.html|"
           "翻訳ﾌｧｲﾙ (*." +
           tw + ")|*." + tw + "|旧翻訳ﾌｧｲﾙ (*." + to + ")|*." + to + "|全てのﾌｧｲﾙ (*.*)|*.*||";
}
constexpr const char* kInsertFilter =
    "入力ﾌｧｲﾙ (*.txt *.out)|*.txt;*.out|ﾃｷｽﾄﾌｧｲﾙ (*.txt)|*.txt|対訳ﾌｧｲﾙ (*.out)|*.out|"
    "全てのﾌｧｲﾙ (*.*)|*.*||";
constexpr const char* kOutputFilter =
    "出力ﾌｧｲﾙ (*.out *.txt *.html)|*.out;*.txt;*.htm;*.html|対訳ﾌｧｲﾙ (*.out)|*.out|"
    "ﾃｷｽﾄﾌｧｲﾙ (*.txt)|*.txt|HTMLﾌｧｲﾙ (*.htm *.html)|*.htm;*.html|全てのﾌｧｲﾙ (*.*)|*.*||";

// The name part of a path: no folder, no extension.
std::string name_part(const std::string& path) {
    // Only the last dot cuts: "report.v2.txt" gives "report.v2", "readme" stays whole, and ".txt"
    // gives an empty name.
    std::string name = AfxGetFileName(path);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// RegisterWindowMessage returns the same number for the same string throughout a Windows session,
// so the strings are the contract with any other program that uses these messages. Changing one
// here alone would cut that link without an error. WM_VERBANTCLOSE is assigned here too, though
// its variable is not defined beside the other four.
void RegisterDocviewMessages() {
    WM_PAGETRANSSTOP = RegisterWindowMessage("WM_PAGETRANSSTOP");
    WM_PAGETRANSCOMPLETE = RegisterWindowMessage("WM_PAGETRANSCOMPLETE");
    WM_PAGETRANSRATE = RegisterWindowMessage("WM_PAGETRANSRATE");
    WM_TRNSSETUPCLOSE = RegisterWindowMessage("WM_TRNSSETUPCLOSE");
    WM_VERBANTCLOSE = RegisterWindowMessage("WM_VERBANTCLOSE");
}

BEGIN_MESSAGE_MAP(CMorvView, CView)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_TEXT_INSERT, OnTextInsert)
ON_COMMAND(ID_TEXT_OUTPUT, OnTextOutput)
ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateFileNew)
ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(ID_TEXT_INSERT, OnUpdateTextInsert)
ON_UPDATE_COMMAND_UI(ID_TEXT_OUTPUT, OnUpdateIdle)
// Printing, dictionaries and examples (view_print.cpp, view_dicts.cpp).
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateIdle)
ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateIdle)
ON_COMMAND(ID_DICT_LOOKUP, OnDictLookup)
ON_COMMAND(ID_DICT_REGISTER, OnDictRegister)
ON_COMMAND(ID_REFDIC, OnRefDic)
ON_COMMAND(ID_EXAM_SEARCH, OnExamSearch)
ON_COMMAND(ID_EXAM_REGISTER, OnExamRegister)
ON_COMMAND(ID_EXAM_OPEN_COLLECTION, OnExamOpenCollection)
ON_UPDATE_COMMAND_UI_RANGE(ID_DICT_LOOKUP, ID_DICT_REGISTER, OnUpdateDictCommand)
ON_UPDATE_COMMAND_UI(ID_REFDIC, OnUpdateRefDic)
ON_UPDATE_COMMAND_UI_RANGE(ID_EXAM_SEARCH, ID_EXAM_OPEN_COLLECTION, OnUpdateExamCommand)
// Translation run.
ON_COMMAND(ID_TRANS_ONE, OnTranslateOne)
ON_COMMAND(ID_TRANS_ALL, OnTranslateAll)
ON_COMMAND(ID_TRANS_STOP, OnTranslateStop)
ON_COMMAND(ID_TRANS_NEXT, OnTranslateNext)
ON_COMMAND(ID_TRANS_DONE, OnTranslateDone)
ON_COMMAND_RANGE(ID_TRANS_KIND_NORMAL, ID_TRANS_KIND_NORMAL, OnTranslateKind)
ON_COMMAND_RANGE(ID_TRANS_SUBJECT_FIRST, ID_TRANS_SUBJECT_LAST, OnTranslateKind)
ON_COMMAND_RANGE(ID_TRANS_PASSIVE, ID_TRANS_IMPERATIVE, OnTranslateKind)
ON_COMMAND_RANGE(ID_TRANS_OPTION_FIRST, ID_TRANS_OPTION_LAST, OnTranslateKind)
ON_UPDATE_COMMAND_UI(ID_TRANS_ONE, OnUpdateRunIdle)
ON_UPDATE_COMMAND_UI(ID_TRANS_ALL, OnUpdateRunIdle)
ON_UPDATE_COMMAND_UI(ID_TRANS_STOP, OnUpdateTranslateStop)
ON_UPDATE_COMMAND_UI_RANGE(ID_TRANS_KIND_NORMAL, ID_TRANS_KIND_NORMAL, OnUpdateRunIdle)
ON_UPDATE_COMMAND_UI_RANGE(ID_TRANS_SUBJECT_FIRST, ID_TRANS_SUBJECT_LAST, OnUpdateRunIdle)
ON_UPDATE_COMMAND_UI_RANGE(ID_TRANS_PASSIVE, ID_TRANS_IMPERATIVE, OnUpdateRunIdle)
ON_UPDATE_COMMAND_UI_RANGE(ID_TRANS_OPTION_FIRST, ID_TRANS_OPTION_LAST, OnUpdateRunIdle)
// Phrase and lock commands.
ON_COMMAND(ID_PHRASE_SET, OnPhraseDesignate)
ON_COMMAND(ID_PHRASE_NO_TRANSLATE, OnNoTranslate)
ON_COMMAND(ID_PHRASE_RELEASE, OnPhraseRelease)
ON_COMMAND(ID_PHRASE_RELEASE_EJ, OnPhraseRelease)
ON_COMMAND_RANGE(ID_PHRASE_KIND_AUTO, ID_PHRASE_KIND_AUTO, OnPhraseKind)
ON_COMMAND_RANGE(ID_PHRASE_KIND_ADJECTIVE, ID_PHRASE_KIND_ADVERB, OnPhraseKind)
ON_COMMAND_RANGE(ID_PHRASE_KIND_NONE, ID_PHRASE_KIND_VERB, OnPhraseKind)
ON_COMMAND(ID_TRANS_LOCK, OnTranslateLock)
ON_COMMAND(ID_TRANS_UNLOCK, OnTranslateUnlock)
ON_UPDATE_COMMAND_UI(ID_PHRASE_SET, OnUpdatePhraseDesignate)
ON_UPDATE_COMMAND_UI(ID_PHRASE_NO_TRANSLATE, OnUpdatePhraseDesignate)
ON_UPDATE_COMMAND_UI(ID_PHRASE_RELEASE, OnUpdatePhraseRelease)
ON_UPDATE_COMMAND_UI(ID_PHRASE_RELEASE_EJ, OnUpdatePhraseRelease)
ON_UPDATE_COMMAND_UI_RANGE(ID_PHRASE_KIND_AUTO, ID_PHRASE_KIND_AUTO, OnUpdatePhraseRelease)
ON_UPDATE_COMMAND_UI_RANGE(ID_PHRASE_KIND_ADJECTIVE, ID_PHRASE_KIND_ADVERB, OnUpdatePhraseRelease)
ON_UPDATE_COMMAND_UI_RANGE(ID_PHRASE_KIND_NONE, ID_PHRASE_KIND_VERB, OnUpdatePhraseRelease)
ON_UPDATE_COMMAND_UI(ID_TRANS_LOCK, OnUpdateRunIdle)
ON_UPDATE_COMMAND_UI(ID_TRANS_UNLOCK, OnUpdateRunIdle)
// Edit, spell-check and template commands.
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_COMMAND(ID_EDIT_FIND, OnEditFind)
ON_COMMAND(ID_EDIT_FIND_NEXT, OnEditFindNext)
ON_COMMAND(ID_EDIT_REPLACE, OnEditReplace)
ON_COMMAND(ID_JUMP, OnJump)
ON_COMMAND(ID_SPELL_CHECK, OnSpellCheck)
ON_COMMAND(ID_SPELL_SELECT, OnSpellSelect)
ON_COMMAND(ID_SPELL_REPLACE, OnSpellReplace)
ON_COMMAND(ID_TEMPLATE_OPEN, OnTemplateOpen)
ON_COMMAND(ID_TEMPLATE_TAG_ERASE, OnTemplateTagErase)
ON_COMMAND(ID_TRANS_HTML, OnTranslateHtml)
ON_COMMAND(ID_FLOATING_BAR, OnFloatingBarToggle)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCutCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCutCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateIdle)
ON_UPDATE_COMMAND_UI(ID_EDIT_FIND, OnUpdateEditFind)
ON_UPDATE_COMMAND_UI(ID_EDIT_FIND_NEXT, OnUpdateEditFindNext)
ON_UPDATE_COMMAND_UI(ID_EDIT_REPLACE, OnUpdateEditFind)
ON_UPDATE_COMMAND_UI(ID_JUMP, OnUpdateIdle)
ON_UPDATE_COMMAND_UI(ID_SPELL_CHECK, OnUpdateSpellCheck)
ON_UPDATE_COMMAND_UI(ID_TEMPLATE_OPEN, OnUpdateIdle)
ON_UPDATE_COMMAND_UI(ID_TEMPLATE_TAG_ERASE, OnUpdateIdle)
ON_UPDATE_COMMAND_UI(ID_FLOATING_BAR, OnUpdateUnchanged)
ON_REGISTERED_MESSAGE(WM_PAGETRANSSTOP, OnPageTransStop)
// Translation examples and batch translation.
ON_COMMAND(ID_APPLY_EXAMPLES, OnApplyExamples)
ON_COMMAND(ID_BATCH_TRANSLATE, OnBatchTranslate)
ON_UPDATE_COMMAND_UI(ID_APPLY_EXAMPLES, OnUpdateIdle)
ON_UPDATE_COMMAND_UI(ID_BATCH_TRANSLATE, OnUpdateIdle)
// Word commands (view_words.cpp).
ON_COMMAND(ID_WORD_CORRESPOND, OnWordCorrespond)
ON_COMMAND(ID_WORD_CHANGE, OnWordChange)
ON_COMMAND(ID_WORD_CHANGE_HINSHI, OnWordChangeHinshi)
ON_COMMAND(ID_THESAURUS, OnNothing)
ON_COMMAND(ID_SOURCE_WORD_TOOL, OnSourceWordTool)
ON_UPDATE_COMMAND_UI(ID_WORD_CORRESPOND, OnUpdateWordCommand)
ON_UPDATE_COMMAND_UI(ID_WORD_CHANGE, OnUpdateWordCommand)
ON_UPDATE_COMMAND_UI(ID_WORD_CHANGE_HINSHI, OnUpdateWordChangeHinshi)
ON_UPDATE_COMMAND_UI(ID_THESAURUS, OnUpdateWordCommand)
ON_UPDATE_COMMAND_UI(ID_SOURCE_WORD_TOOL, OnUpdateSourceWordCommand)
// ejdesk's alternative interpretation (view_alt.cpp).
ON_COMMAND(ID_ALT_INTERPRET, OnAlternativeInterpretation)
ON_UPDATE_COMMAND_UI(ID_ALT_INTERPRET, OnUpdateIdle)
// The setup sheet (view_setup.cpp).
ON_COMMAND(ID_SETUP_SHEET, OnSetup)
ON_UPDATE_COMMAND_UI(ID_SETUP_SHEET, OnUpdateIdle)
END_MESSAGE_MAP()

CMorvView::CMorvView() = default;

// The pane, the dictionary tools and the drop target are freed by their unique_ptrs after this
// body; server_ is only borrowed from the application and is not deleted. The destructor has to
// stay in a source file that includes the full pane and dictionary-tool types, since the header
// only declares them.
CMorvView::~CMorvView() {
    // A run the view outlives no longer holds the engine.
    if (runOpen_ && server_ != nullptr) {
        // The run is stopped while the lock is still held, and only then is the lock given back.
        // runOpen_ guards both calls, so a view without an open run leaves the lock alone.
        server_->TranStop();
        server_->UnLock();
    }
}

CMorvDoc* CMorvView::GetDocument() const {
    // The cast is unchecked: the view must be paired with a CMorvDoc in its document template. A
    // null document stays null, which the callers here test for.
    return static_cast<CMorvDoc*>(CView::GetDocument());
}

BOOL CMorvView::IsIdle(CCmdUI* ui) const {
    // The test is for RUN_IDLE exactly, so RUN_STOP (-1) counts as busy just like RUN_ALL (1). A
    // new kind of background work needs its own flag in this condition, or the commands stay
    // enabled while it goes on.
    BOOL idle = runMode == RUN_IDLE && batchBusy == 0 && examplesBusy == 0 && spellBusy == 0 &&
                g_scheduleRunning == 0;
    // Without a ui the call is a plain query, which lets handlers such as OnUpdateFileSave join it
    // with further conditions before they enable anything.
    if (ui != nullptr)
        ui->Enable(idle);
    return idle;
}

void CMorvView::OpenFile(const char* path, int kind) {
    // OpenDocumentFile takes only the path, so the kind travels beside it in the settings and must
    // be stored before the call. A kind of 0, as when the dialog settled none, is replaced by the
    // one the path gives.
    g_settings.forcedFileKind = kind != 0 ? kind : g_settings.FileKindFromPath(path);
    if (CWinApp* app = AfxGetApp())
        app->OpenDocumentFile(path);
}

LRESULT CMorvView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            // The base class creates its part first; -1 from it, or from OnCreate after it, makes
            // Windows destroy the window and fail its creation.
            if (CView::WindowProc(msg, wParam, lParam) == -1)
                return -1;
            return OnCreate();
        case WM_SIZE: {
            LRESULT result = CView::WindowProc(msg, wParam, lParam);
            // Both tests are needed because a size message can arrive while the pane object or its
            // window does not exist.
            if (pane_ && pane_->m_hWnd != nullptr)
                pane_->FitToParent();
            return result;
        }
        case WM_SETFOCUS: {
            LRESULT result = CView::WindowProc(msg, wParam, lParam);
            // The view hands the focus on to the pane, so keystrokes reach the editor and not the
            // bare view window.
            if (pane_ && pane_->m_hWnd != nullptr)
                pane_->SetFocus();
            return result;
        }
        default:
            return CView::WindowProc(msg, wParam, lParam);
    }
}

// Answers 0 to go on or -1 to fail the window's creation. Only a drop target maker that returns
// null fails it; a missing server gives a warning and the view opens all the same.
int CMorvView::OnCreate() {
    // The server client names the pane's work file, so it comes first.
    if (auto* owner = dynamic_cast<CServerClientOwner*>(AfxGetApp()))
        server_ = owner->GetServerClient();
    pane_ = std::make_unique<CMorvEdit>(this);
    // The pane starts with no size; the WM_SIZE branch of WindowProc fits it to the view.
    pane_->Create(this, kMorvEditStyle, 0, 0, 0, 0);
    // The phrase codes come from the server client, so without one the pane is left as it was
    // created.
    if (server_ != nullptr)
        pane_->UsePhraseCodes(server_->Server().phraseCode);
    // A missing example or dictionary file only leaves those features out.
    const std::string& program = g_settings.programFolder;
    const std::string published = path_join(g_settings.commonFolder, "sys/");
    if (program_variant().englishSource)  // ejdesk has the published dictionaries only
        examEngine.Init(published.c_str());
    else
        examEngine.Init(path_join(program, "sys/corpus").c_str(),
                        path_join(program, "dic/user").c_str(),
                        path_join(program, "sys/eseg").c_str(), published.c_str());
    // Two cases lead to the same warning: the application offers no client, or the client is not
    // attached to a server.
    if (server_ == nullptr || !server_->Attached())
        ShowWarningMessage(IDS_NO_SERVER);
    batchBusy = examplesBusy = spellBusy = 0;
    // A null maker means that no drop support was asked for and is no error, unlike a maker that
    // runs and returns null.
    if (g_viewDropTargetMaker != nullptr) {
        dropTarget_ = g_viewDropTargetMaker(this);
        if (dropTarget_ == nullptr)
            return -1;
    }
    return 0;
}

bool CMorvView::DocumentModified() const {
    // Changes are recorded in two places, the document's flag and the pane model's own, and either
    // one is enough. Code that drops changes must clear both, as OpenEmptyDocument does.
    CMorvDoc* document = GetDocument();
    return (document != nullptr && document->IsModified()) ||
           (pane_ && pane_->Model() != nullptr && pane_->Model()->modified != 0);
}

void CMorvView::OnFileNew() {
    // The condition of the update handler is tested again, so a command that arrives without
    // passing through it is refused too.
    if (!NewFileAllowed())
        return;
    CMorvDoc* document = GetDocument();
    // SaveModified returns false when the user cancels or saving fails; nothing has been touched
    // by then, so the old document and its run go on.
    if (document != nullptr && !document->SaveModified())
        return;
    OpenEmptyDocument();
}

// Asks nothing about unsaved text, so a caller that wants to offer saving must do so first, as
// OnFileNew does.
void CMorvView::OpenEmptyDocument() {
    // Cleared first, so that opening the new document below does not ask about saving the old one.
    if (CMorvDoc* document = GetDocument(); document != nullptr)
        document->SetModifiedFlag(FALSE);
    // The run has to end before the pane is emptied, since its next step would work on sentences
    // that are gone.
    AbandonRun();
    if (pane_) {
        pane_->ResetContent(0);
        pane_->ClearModified();
    }
    // A null file name makes the template create an untitled, empty document.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->GetFirstDocTemplate() != nullptr)
        app->GetFirstDocTemplate()->OpenDocumentFile(nullptr);
}

void CMorvView::OnFileOpen() {
    const std::string filter = open_filter();
    DlgTextFile dialog(TEXTDLG_OPEN, "FILEOPEN", TRUE, nullptr, nullptr, kOpenFlags, filter.c_str(),
                       this);
    if (dialog.DoModal() == IDOK)
        OpenFile(dialog.GetPathName().c_str(), dialog.fileKind);
}

void CMorvView::OnTextInsert() {
    DlgTextFile dialog(TEXTDLG_INSERT, "TEXTIN", TRUE, nullptr, nullptr, kOpenFlags, kInsertFilter,
                       this);
    // Set between construction and DoModal, because the dialog reads its m_ofn values when it
    // opens.
    dialog.m_ofn.title = "ﾃｷｽﾄ挿入";
    if (dialog.DoModal() != IDOK || !pane_)
        return;
    uint32_t sentence;
    int position, side;
    // The caret's sentence is where the text goes in; it is read after the dialog has closed.
    pane_->GetCaretPos(&sentence, &position, &side);
    const std::string path = dialog.GetPathName();
    // The dialog's choice wins and the path decides only when fileKind is 0. Only FK_PARALLEL gets
    // the importer for paired text; every other kind, HTML included, is read as plain text.
    const int kind =
        dialog.fileKind != 0 ? dialog.fileKind : g_settings.FileKindFromPath(path.c_str());
    if (kind == FK_PARALLEL)
        pane_->ImportParallelTextFile(path.c_str(), sentence);
    else
        pane_->ImportTextFile(path.c_str(), sentence);
}

void CMorvView::OnTextOutput() {
    if (!pane_)
        return;
    CMorvDoc* document = GetDocument();
    const std::string path = document != nullptr ? document->GetPathName() : std::string();
    // A document that was never saved has an empty path and takes the fixed name 無題. For
    // "report.txt" the base is "report" and the dialog offers "report.out".
    const std::string base = path.empty() ? std::string("無題") : name_part(path);
    const std::string offered = base + ".out";
    // OFN_FILEMUSTEXIST is left out here because the output may be a new file; an existing one
    // brings up the overwrite question.
    DlgTextFile dialog(TEXTDLG_OUTPUT, "TEXTOUT", FALSE, nullptr, offered.c_str(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kOutputFilter, this);
    dialog.htmlFlag = pane_->GetHtmlOrigin();
    dialog.baseName = base;
    if (dialog.DoModal() != IDOK)
        return;
    ExportAs(dialog.fileKind, dialog.GetPathName().c_str());
}

// The pane must exist, which OnTextOutput has checked before it calls. The text formats run from
// sentence 0 to kAllSentences, so a selection does not narrow the output.
void CMorvView::ExportAs(int kind, const char* path) {
    switch (kind) {
        case FK_PARALLEL:
            pane_->ExportParallelText(path, 0, kAllSentences);
            break;
        case FK_HTML:
            pane_->ExportHtml(path, 1);
            break;
        case FK_SOURCE_SIDE:
            // The second argument picks the side: 0 writes the source, 1 in the next case the
            // translation.
            pane_->ExportText(path, 0, 0, kAllSentences);
            break;
        case FK_TRANSLATION_SIDE:
            pane_->ExportText(path, 1, 0, kAllSentences);
            break;
        default:
            ShowWarningText("%s", "未サポート");
            break;
    }
}

void CMorvView::OnUpdateFileSave(CCmdUI* ui) {
    // Idle alone is not enough: with nothing changed, Save stays grey. IsIdle is called without
    // the ui so that the state is set once, from both conditions.
    ui->Enable(IsIdle() && DocumentModified());
}

bool CMorvView::NewFileAllowed() const {
    // ejdesk's run stores each translation into the document between
    // messages: a new document under it would take sentences it no longer
    // has, so New waits for the run's end.
    return !program_variant().englishSource || runMode == RUN_IDLE;
}

void CMorvView::OnUpdateFileNew(CCmdUI* ui) {
    ui->Enable(NewFileAllowed());
}

void CMorvView::OnUpdateAlways(CCmdUI* ui) {
    ui->Enable(TRUE);
}

void CMorvView::OnUpdateTextInsert(CCmdUI* ui) {
    // Insertion also needs a pane, tested before it is used, and a selection whose flags do not
    // have bit 0x10 set.
    ui->Enable(IsIdle() && pane_ && (pane_->GetSelectionFlags() & 0x10) == 0);
}

void CMorvView::OnUpdateIdle(CCmdUI* ui) {
    // IsIdle sets the command state itself when given a ui, so its result is not needed here.
    IsIdle(ui);
}

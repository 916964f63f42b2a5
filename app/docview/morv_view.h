// CMorvView: jedesk's view and the command layer of the editor. It owns the
// editor pane, keeps the application's translation-server client, and holds
// the state of the translation run that decides which commands are enabled.
// This part holds the class itself (creation, size, focus) and the file
// commands: new, open, text insert and text output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/docview/view_words.h"
#include "app/mainfrm/mainfrm.h"
#include "app/print/print_source.h"
#include "dictools/search/exam_engine.h"
#include "editor/pagetrans/page_translate.h"
#include "editor/phrase/phrase_table.h"
#include "platform/mfc/doc.h"
#include "platform/mfc/oledrop.h"
#include "platform/win/types.h"
#include "server/trnproto/trnproto.h"

class CBatchProgressDlg;
class CMorvDoc;
class CViewDictTools;
class CMorvEdit;
class Transrv;

// What the view needs of the application: its translation-server client.
// The application object implements it.
class CServerClientOwner {
public:
    virtual ~CServerClientOwner() = default;
    virtual Transrv* GetServerClient() = 0;
    // Connects the client anew after the server went away and gives the
    // server the settings again; true when it serves.
    virtual bool RestartServer() { return false; }
    // Enables or disables the floating bar's buttons when there is a bar.
    virtual void EnableBarButtons(bool) {}
    // Hides the floating bar when it is shown, else shows it (a program
    // without a bar does nothing).
    virtual void ToggleFloatingBar() {}
};

// The drop target a program puts on each view as the view is created (the
// web functions fill it in; null puts none): it registers a target on the
// view and hands it over, or answers null, which fails the view's creation.
using ViewDropTargetMaker = std::unique_ptr<COleDropTarget> (*)(CWnd* view);
extern ViewDropTargetMaker g_viewDropTargetMaker;

// Registered window messages of the view, registered at program start.
extern UINT WM_PAGETRANSSTOP;
extern UINT WM_PAGETRANSCOMPLETE;
extern UINT WM_PAGETRANSRATE;
extern UINT WM_TRNSSETUPCLOSE;
// Registers the view's and the document's window messages.
void RegisterDocviewMessages();

// Edit, spell-check and template commands: the sentence the spell check is
// at (1-based), and the check of one translation text the spell command
// calls (the checker's GcCheckText unless a test puts another in its place).
extern uint32_t g_spellSentence;
using SpellCheckFunction = int (*)(void* instance, HWND view, const char* text, int length,
                                   int start, int end, int spell);
extern SpellCheckFunction g_spellCheck;
// Erases the template tags of a text: a tag without a value goes, a tag with
// a value leaves its value.
void EraseTemplateTags(std::string& text);

// The scheduled page run is active (set by the schedule while it runs);
// every command of the common update rule is disabled meanwhile.
extern int g_scheduleRunning;

// Run modes.
constexpr int16_t RUN_IDLE = 0;
constexpr int16_t RUN_ALL = 1;
constexpr int16_t RUN_WITH_KIND = 2;
constexpr int16_t RUN_PAGE = 3;  // a page translation of the web functions
constexpr int16_t RUN_STOP = -1;

// The batch stop flag: 0 while a file is being translated, 1 stop all files,
// 2 stop this file (also a run that failed or was cut short), 3 the file's
// run went through to its last sentence.
extern int g_batchStop;

// A message of a translation run: with `multi` not 0 and a severity below
// an error, on the status bar; otherwise in a box by severity. Formatted
// with the arguments.
void ReportRunMessage(UINT id, short severity, int multi, ...);

// What the unknown-word search found: 1 found, 0 none, or the server's
// negative status; when found, the sentence and the word's first and last
// character (0 when the server's span lay outside the text).
struct UnknownWordHit {
    long status = 0;
    uint32_t sentence = 0;
    int first = 0, last = 0;
};

class CMorvView : public CView, public RunningView, public PrintSource {
public:
    CMorvView();
    ~CMorvView() override;

    CMorvDoc* GetDocument() const;
    CMorvEdit* GetPane() const { return pane_.get(); }
    Transrv* GetServerClient() const { return server_; }

    // The common command-state rule: idle when no run is active, no batch
    // translation, example application or spell check is busy and no
    // scheduled page run is active; a given command state is enabled
    // exactly when idle.
    BOOL IsIdle(CCmdUI* ui = nullptr) const;
    BOOL OnUpdateIdleCommand(CCmdUI* ui = nullptr) const { return IsIdle(ui); }
    // The drop target registered on the view, or null.
    COleDropTarget* DropTarget() const { return dropTarget_.get(); }
    // Whether the document or the pane's text has changes to save.
    bool DocumentModified() const;
    // Opens `path` as file kind `kind` (0: by its extension).
    void OpenFile(const char* path, int kind);
    // Writes the document to `path` as output kind `kind` (parallel text,
    // HTML, source or translation text); any other kind says "未サポート" and
    // writes nothing.
    void ExportAs(int kind, const char* path);

    // The view commands the pane starts (the translation and word commands
    // fill them in).
    virtual void OnTranslateOne();
    virtual void OnTranslateStop();
    virtual void OnWordCorrespond();
    virtual void OnWordChange();

    // Translation examples and batch translation (view_examples.cpp,
    // view_batch.cpp).
    // Gives every unlocked sentence of the range (the selected sentences,
    // else the caret's to the last) whose source the parallel text at `path`
    // holds the paired translation, and locks it; adds their number to
    // *total.
    void ApplyExamplesFromFile(const char* path, int* total);
    // Opens `path` as the document, translates it and writes the outputs of
    // `kinds` (BATCH_OUT_...) beside it or into `outputFolder`: BATCH_FILE_...
    int RunBatchFile(const char* path, int kinds, const std::string& outputFolder);
    // The progress dialog while a batch file is translated, else null.
    CBatchProgressDlg* BatchProgress() const { return batchProgress_; }

    // Run state.
    int16_t runMode = RUN_IDLE;
    int16_t runKind = 0;
    int16_t runSpare = 0;
    int16_t runFirst = 0;
    int16_t runCurrent = 0;
    int16_t runLast = 0;
    // Word highlight of the correspondence command.
    int16_t highlightWord = 0;
    int16_t highlightSentence = -1;
    int16_t highlightSpan = -1;
    // A page-translation request (TranHtml).
    std::string htmlText1, htmlText2, htmlText3;
    long htmlNumber1 = 0, htmlNumber2 = 0;
    int pageTransStop = 0;
    // The example-sentence search engine.
    ExamSearchEngine examEngine;
    // Busy flags.
    int batchBusy = 0;
    int examplesBusy = 0;
    int spellBusy = 0;

    // Printing (view_print.cpp): the pane's document as the print layout
    // reads it.
    std::string Title() const override;
    uint32_t SentenceCount() const override;
    std::string SentenceText(uint32_t sentence, int side) const override;
    int ParagraphText(int side, uint32_t* sentence, uint32_t last, std::string* text,
                      uint16_t* flags) const override;
    bool Selection(uint32_t* first, uint32_t* last, int* side) const override;
    bool EditorFont(LOGFONT* font) const override;

    // Dictionaries and examples (view_dicts.cpp): the published-dictionary
    // dialog made on first use, then `word` looked up in it.
    void ShowRefDic(const std::string& word);
    // Whether the dictionary codes are loaded, asking the server once.
    BOOL EnsureDicCodes();
    // The modeless dictionary and example dialogs, null before first use.
    CViewDictTools* DictTools() const { return dictTools_.get(); }
    // Translation run (view_run.cpp).
    bool RunActive() const override { return runMode != RUN_IDLE; }
    void StopRun() override { OnTranslateStop(); }
    int16_t GetRunMode() const { return runMode; }
    // Starts a run over the caret's sentence or the selection with sentence
    // kind `kind` (stored in each sentence's type).
    void TranslateWithKind(int kind);
    void OnTranslateAll();
    // One step of the run: sends the current sentence or skips it.
    void OnTranslateNext();
    // The server's completion of the current sentence.
    void OnTranslateDone();
    // Takes the main frame's minimize box away while a run goes on.
    void SetBusyUi();
    // Has every child of the main frame update its command states now.
    void UpdateCommandUiNow();
    // Ends a run that cannot go on at once, as the forced stop does: the
    // document is about to be replaced or reset.
    void AbandonRun();

    // Page translation (view_page.cpp). Binds the page translator's server
    // hooks to the application's server client; once at every start.
    static void BindPageHooks();
    // Commits the pane's edit, takes the parallel output and its colour
    // from the settings and translates the page (html_translate_page).
    int TranslateHtmlFile(const char* inPath, const char* outPath, const char* baseUrl,
                          const SplitSettings* settings, PageProgress progress, void* arg,
                          unsigned options);
    // Stores the run mode and has every command state follow it at once.
    int16_t SetRunMode(int16_t mode);

    // Phrase and lock commands (view_phrase.cpp). Gives the phrase at the
    // caret phrase kind `kind` (0 automatic, 1 do not translate, 2 noun, 3
    // verb, 4 adverb, 5 adjective, 6, 7).
    void SetPhraseKind(int kind);

    // Word commands (view_words.cpp): the word under correspondence.
    void OnWordChangeHinshi();
    WordCommandState words;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate();
    void OnFileNew();
    void OnFileOpen();
    void OnTextInsert();
    void OnTextOutput();
    void OnUpdateFileSave(CCmdUI* ui);
    void OnUpdateAlways(CCmdUI* ui);
    void OnUpdateFileNew(CCmdUI* ui);
    // New is refused in ejdesk while a translation run goes on.
    bool NewFileAllowed() const;
    void OnUpdateTextInsert(CCmdUI* ui);
    void OnUpdateIdle(CCmdUI* ui);
    // Printing and preview (view_print.cpp).
    void OnFilePrint();
    void OnFilePrintPreview();
    // Dictionary and example commands (view_dicts.cpp).
    void OnDictLookup();
    void OnDictRegister();
    void OnRefDic();
    void OnExamSearch();
    void OnExamRegister();
    void OnExamOpenCollection();
    void OnUpdateDictCommand(CCmdUI* ui);
    void OnUpdateRefDic(CCmdUI* ui);
    void OnUpdateExamCommand(CCmdUI* ui);
    // Translation run (view_run.cpp).
    enum class RunEnd { kNotStarted, kCutShort, kCompleted };
    void StartRun(bool all, int16_t mode, int kind);
    void OnTranslateKind(UINT id);
    void OnUpdateRunIdle(CCmdUI* ui);
    void OnUpdateTranslateStop(CCmdUI* ui);
    // The progress, the run's sentence scrolled into view and marked, the
    // caret hidden.
    void ShowRunSentence(uint32_t sentence);
    // Sends the sentence (its template first in jedesk) and shows it.
    void SendRunSentence(uint32_t sentence, int multi);
    // The next sentence of the range, or the run's end after the last.
    void StepOn();
    // ejdesk: mends stray phrase starts of the sentence's source before it
    // is sent, storing the source back when something changed.
    void RepairSourcePhrases(uint32_t sentence);
    void FinishRun(RunEnd end);
    // The end-of-run steps for the frame, a waiting client, the batch and
    // the clipboard start.
    void RestoreUi(RunEnd end);
    // Phrase and lock commands (view_phrase.cpp).
    void OnPhraseDesignate();
    void OnNoTranslate();
    void OnPhraseRelease();
    void OnPhraseKind(UINT id);
    void OnTranslateLock();
    void OnTranslateUnlock();
    void OnUpdatePhraseDesignate(CCmdUI* ui);
    void OnUpdatePhraseRelease(CCmdUI* ui);
    // Marks the selection's source characters as a new phrase; false when
    // refused.
    bool DesignatePhrase();
    // Beeps and says `id` on the status bar; `locked`: unlocks redrawing.
    // Always false.
    bool RefusePhrase(UINT id, bool locked);
    // The end of every phrase change of `sentence`: its flags, the
    // translation side's marks, the document modified, the caret at `caret`.
    void PhraseChanged(uint32_t sentence, int caret);
    void SetTranslationLocks(bool lock);
    // Edit, spell-check and template commands (view_edit.cpp, view_check.cpp).
    void OnEditUndo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditSelectAll();
    void OnEditFind();
    void OnEditFindNext();
    void OnEditReplace();
    void OnJump();
    void OnUpdateEditUndo(CCmdUI* ui);
    void OnUpdateEditCutCopy(CCmdUI* ui);
    void OnUpdateEditPaste(CCmdUI* ui);
    void OnUpdateEditFind(CCmdUI* ui);
    void OnUpdateEditFindNext(CCmdUI* ui);
    void OnSpellCheck();
    void OnSpellSelect();
    void OnSpellReplace();
    void OnTemplateOpen();
    void OnTemplateTagErase();
    void OnNothing() {}
    void OnUpdateSpellCheck(CCmdUI* ui);
    void OnUpdateUnchanged(CCmdUI*) {}
    LRESULT OnPageTransStop(WPARAM, LPARAM);
    // The page request TranHtml stored (ejdesk; jedesk's does nothing).
    void OnTranslateHtml();
    // The floating bar shown or hidden (F5).
    void OnFloatingBarToggle();
    // Translation examples and batch translation.
    void OnApplyExamples();
    void OnBatchTranslate();
    // Starts the translation run of the open document for a batch; the
    // run's end settles g_batchStop.
    void StartBatchRun();
    // Drops the document's changes and opens a new empty document.
    void OpenEmptyDocument();
    // Word commands (view_words.cpp).
    void OnUpdateWordCommand(CCmdUI* ui);
    void OnUpdateWordChangeHinshi(CCmdUI* ui);
    void OnUpdateSourceWordCommand(CCmdUI* ui);
    // Gives the server the state of `sentence` from its work record unless
    // it holds it already; false after the reason was shown.
    bool RestoreServerState(uint32_t sentence);
    void ChangeWord(bool partOfSpeech);
    // ejdesk's change through its candidate list (view_words_ej.cpp).
    void ChangeWordEj(bool partOfSpeech);
    void TakeChoice(uint32_t sentence, int position, int side, bool partOfSpeech, int choice,
                    bool learned);
    // ejdesk's unknown-word search (view_unknown.cpp); jedesk's command
    // does nothing.
    void OnSourceWordTool();
    void OnUnknownWordSearch();
    UnknownWordHit SearchUnknownFrom(uint32_t sentence, int start);
    void ActOnUnknownWord(const UnknownWordHit& hit);
    void ReplaceUnknownWord(const UnknownWordHit& hit, const std::string& word);
    // ejdesk's alternative interpretation (view_alt.cpp).
    void OnAlternativeInterpretation();
    void AskAlternatives(uint32_t sentence, const char* source);
    void TakeAlternative(uint32_t sentence, int chosen, const unsigned char* spans);
    // The setup sheet (view_setup.cpp).
    void OnSetup();
    DECLARE_MESSAGE_MAP()

private:
    // Translation run: open from a taken lock to the run's end; the buffers
    // of the sentence on its way.
    bool runOpen_ = false;
    char runSource_[2048] = {};
    char runTranslation_[2048] = {};
    char runInfo_[64000] = {};
    unsigned char runSpans_[kSpanBlockBytes] = {};
    unsigned char runReturned_[kInfoBlockBytes] = {};

    Transrv* server_ = nullptr;
    std::unique_ptr<CMorvEdit> pane_;
    // Made on first use (view_dicts.cpp).
    std::unique_ptr<CViewDictTools> dictTools_;
    CViewDictTools& Tools();
    CBatchProgressDlg* batchProgress_ = nullptr;
    std::unique_ptr<COleDropTarget> dropTarget_;
};

// Results of RunBatchFile.
constexpr int BATCH_FILE_STOP_ALL = 1;
constexpr int BATCH_FILE_STOPPED = 2;
constexpr int BATCH_FILE_DONE = 4;
constexpr int BATCH_FILE_NOT_OPENED = 5;
constexpr int BATCH_FILE_FAILED = 6;  // the run ended without a translation

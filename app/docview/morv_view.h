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
#include "dictools/search/exam_engine.h"
#include "platform/mfc/doc.h"

class CMorvDoc;
class CMorvEdit;
class Transrv;

// What the view needs of the application: its translation-server client.
// The application object implements it.
class CServerClientOwner {
public:
    virtual ~CServerClientOwner() = default;
    virtual Transrv* GetServerClient() = 0;
};

// Registered window messages of the view, registered at program start.
extern UINT WM_PAGETRANSSTOP;
extern UINT WM_PAGETRANSCOMPLETE;
extern UINT WM_PAGETRANSRATE;
extern UINT WM_TRNSSETUPCLOSE;
// Registers the view's and the document's window messages.
void RegisterDocviewMessages();

// Run modes.
constexpr int16_t RUN_IDLE = 0;
constexpr int16_t RUN_ALL = 1;
constexpr int16_t RUN_WITH_KIND = 2;
constexpr int16_t RUN_STOP = -1;

class CMorvView : public CView {
public:
    CMorvView();
    ~CMorvView() override;

    CMorvDoc* GetDocument() const;
    CMorvEdit* GetPane() const { return pane_.get(); }
    Transrv* GetServerClient() const { return server_; }

    // The common command-state rule: idle when no run is active and no batch
    // translation, example application or spell check is busy; a given
    // command state is enabled exactly when idle.
    BOOL IsIdle(CCmdUI* ui = nullptr) const;
    // Whether the document or the pane's text has changes to save.
    bool DocumentModified() const;
    // Opens `path` as file kind `kind` (0: by its extension).
    void OpenFile(const char* path, int kind);

    // The view commands the pane starts (the translation and word commands
    // fill them in).
    virtual void OnTranslateOne() {}
    virtual void OnTranslateStop() {}
    virtual void OnWordCorrespond();
    virtual void OnWordChange();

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

    // Word commands (view_words.cpp).
    void OnWordChangeHinshi();
    void OnDictLookup();
    void OnDictRegister();
    void OnRefDic();
    BOOL EnsureDicCodes();
    // The published-dictionary dialog, made on first use, showing `word`.
    void ShowRefDic(const std::string& word);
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
    void OnUpdateTextInsert(CCmdUI* ui);
    void OnUpdateIdle(CCmdUI* ui);
    // Word commands (view_words.cpp).
    void OnUpdateWordCommand(CCmdUI* ui);
    void OnUpdateWordChangeHinshi(CCmdUI* ui);
    void OnUpdateSourceWordCommand(CCmdUI* ui);
    void OnUpdateDictCommand(CCmdUI* ui);
    void OnUpdateRefDic(CCmdUI* ui);
    void OnNoWordCommand();
    bool RestoreServerState(uint32_t sentence);
    void ChangeWord(bool partOfSpeech);
    void TakeChoice(uint32_t sentence, int position, int side, bool partOfSpeech, int choice,
                    bool learned);
    std::string SelectedWord() const;
    DECLARE_MESSAGE_MAP()

private:
    Transrv* server_ = nullptr;
    std::unique_ptr<CMorvEdit> pane_;
};

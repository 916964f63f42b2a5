// CMorvView: jedesk's view and the command layer of the editor. It owns the
// editor pane, keeps the application's translation-server client, and holds
// the state of the translation run that decides which commands are enabled.
// This part holds the class itself (creation, size, focus) and the file
// commands: new, open, text insert and text output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dictools/search/exam_engine.h"
#include "platform/mfc/doc.h"
#include "platform/win/types.h"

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
    virtual void OnWordCorrespond() {}
    virtual void OnWordChange() {}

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
    DECLARE_MESSAGE_MAP()

private:
    Transrv* server_ = nullptr;
    std::unique_ptr<CMorvEdit> pane_;
};

// CMorvView: jedesk's view and the command layer of the editor. It owns the
// editor pane, keeps the application's translation-server client, and holds
// the state of the translation run that decides which commands are enabled.
// This part holds the class itself (creation, size, focus) and the file
// commands: new, open, text insert and text output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/print/print_source.h"
#include "dictools/search/exam_engine.h"
#include "platform/mfc/doc.h"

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

class CMorvView : public CView, public PrintSource {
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
    DECLARE_MESSAGE_MAP()

private:
    Transrv* server_ = nullptr;
    std::unique_ptr<CMorvEdit> pane_;
    // Made on first use (view_dicts.cpp).
    std::unique_ptr<CViewDictTools> dictTools_;
    CViewDictTools& Tools();
};

// CMorvDoc: jedesk's document. It holds no text of its own (the view's
// editor pane does) and hands the file work to the pane by file kind. It is
// also the program's automation object: an outside program opens it for
// itself, loads text, starts a translation, fetches the result and is told
// when the user is done.
#pragma once

#include <string>

#include "platform/mfc/doc.h"
#include "platform/ole/dispatch.h"

class CMorvEdit;
class CMorvView;

// Result codes of the automation methods.
constexpr long TRAN_OK = 0;
constexpr long TRAN_NOT_OPENED = -1;
constexpr long TRAN_ALREADY_OPENED = -2;
constexpr long TRAN_FILE_NOT_FOUND = -3;
constexpr long TRAN_BAD_MODE = -5;
constexpr long TRAN_NO_VIEW = -6;

// Registered at program start; sent to the client window when the document
// goes.
extern UINT WM_VERBANTCLOSE;
// 1 while an automation client waits for the end of a run it started
// without a menu item.
extern int g_clientWaiting;
// The word given to TranDict, for the dictionary look-up command.
extern std::string g_dictLookupWord;

class CMorvDoc : public CDocument, public CDispatchTarget {
public:
    CMorvDoc();
    ~CMorvDoc() override;

    void SetPathName(const char* path, BOOL addToRecent = TRUE) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* path) override;
    BOOL OnSaveDocument(const char* path) override;
    BOOL DoSave(const char* path, BOOL replace = TRUE) override;

    const DispatchMap& GetDispatchMap() const override;
    void OnClientClosed(ConnId client) override;

    // The automation methods.
    BOOL GetVisible();
    void SetVisible(BOOL show);
    void TranClose();
    long TranSetup();
    BSTR TranVersion();
    long TranDict(const char* word);
    BSTR TranGet(long mode, long* status, const char* path);
    long TranOpen(long kind, long window, const char* clientName);
    long TranStart(long mode, const char* text, BOOL addMenuItem, BOOL clear, BOOL translate);
    long TranHtml(const char* text1, const char* text2, const char* text3, long number1,
                  long number2, long* token);

    CMorvView* GetView() const;
    CMorvEdit* GetPane() const;

protected:
    void OnReturnToClient();
    DECLARE_MESSAGE_MAP()

private:
    int opened_ = 0;
    HWND clientWindow_ = nullptr;
    UINT transComplete_ = 0;
    std::string clientName_;
    int menuItem_ = 0;
};

// CMorvDoc: jedesk's document. It holds no text of its own (the view's
// editor pane does) and hands the file work to the pane by file kind. It is
// also the program's automation object: an outside program opens it for
// itself, loads text, starts a translation, fetches the result and is told
// when the user is done.
#pragma once

#include <string>
#include <vector>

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

// The folders inside which an automation client may name files to read or
// write (Linux paths); by default the user's home and the temporary folder.
// The program's own folder is never among them.
void SetClientFolders(std::vector<std::string> folders);
// The Linux path of a file a client named, when it lies inside those
// folders; false when it does not or cannot be told.
bool ClientFileAllowed(const char* path, std::string* native);

class CMorvDoc : public CDocument, public CDispatchTarget {
public:
    CMorvDoc();
    ~CMorvDoc() override;

    void SetPathName(const char* path, BOOL addToRecent = TRUE) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* path) override;
    BOOL OnSaveDocument(const char* path) override;
    BOOL SaveModified() override;
    // Opens a copy kept against a crash as an unnamed, changed document:
    // saving it asks for a name. FALSE when it could not be read whole.
    BOOL OpenRecovered(const char* path);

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
    // The window of the automation client that opened the document, null
    // without one.
    HWND ClientWindow() const { return clientWindow_; }

protected:
    // A saved document is always a translation file: another extension
    // becomes ".jtw" (said in a message), and a file of that new name is
    // only replaced when the user agrees.
    BOOL OnSaveNameChosen(std::string& name) override;
    void OnReturnToClient();
    DECLARE_MESSAGE_MAP()

private:
    // Takes the client's item off the main menu.
    void RemoveClientItem();
    // The pane's redraw lock a client's run holds, one level at most.
    void HoldRedraw(bool hold);

    int opened_ = 0;
    HWND clientWindow_ = nullptr;
    UINT transComplete_ = 0;
    std::string clientName_;
    int menuItem_ = 0;
    ConnId client_ = 0;
    bool redrawHeld_ = false;
    // The naming an open decided: the file opened, and the name the
    // document takes for it (empty: none, the document saves through the
    // save dialog).
    std::string openedPath_;
    std::string namedPath_;
    std::string namedTitle_;
};

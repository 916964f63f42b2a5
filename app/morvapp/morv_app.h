// What the two editors' application objects share: the command line and
// program file they are given, the translation server client with its
// start, the opener program and work folder of the start-up, the document's
// automation registration, the copy of unsaved work, the recent files, the
// file a later start hands over, and the main window, view and document as
// the settings store and the view see them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/docview/morv_view.h"
#include "app/docview/recovery.h"
#include "app/instance/instance.h"
#include "app/settings/targets.h"
#include "app/settings/transrv_options.h"
#include "platform/mfc/app.h"

class CMainFrame;
class CMorvDoc;
class Transrv;
struct TrnServerId;

class CMorvApp : public CWinApp, public CServerClientOwner, public SettingsTargets {
public:
    explicit CMorvApp(std::string profileName);
    ~CMorvApp() override;

    // The arguments InitInstance parses (argv[0] is the program).
    void SetCommandLine(std::vector<std::string> args) { args_ = std::move(args); }
    // The program file the settings store finds the program folder from
    // (the running program when empty).
    void SetModuleFile(std::string path) { moduleFile_ = std::move(path); }

    // Null while the main window has no view with an editor pane.
    CDocument* OpenDocumentFile(const char* path) override;
    // The list is written to the profile at once.
    void AddToRecentFileList(const char* path) override;

    // Reads the program's string table and resource file `name`.str and
    // `name`.rct from the program's bin/; FALSE after telling standard error
    // why one cannot be used.
    BOOL LoadProgramFiles(const char* name);

    // Reads TrnsTimeOut (SYSTEM, default 30000 ms) and starts the server
    // with it; a failure shows its message. The server's status.
    long StartServer();

    Transrv* GetServerClient() override { return transrv_.get(); }
    bool RestartServer() override;
    CMainFrame* GetMainFrame() const;
    CMorvView* GetView() const;
    CMorvDoc* GetDocument() const;

    // What the settings store applies its groups to.
    CFrameWnd* MainFrame() override;
    CToolBar* MainToolBar() override;
    HWND ActiveViewWindow() override;
    ZEdit* EditorPane() override;
    ExamSearchEngine* ExamEngine() override;
    ExamResultDialog* ExamDialog() override;
    OptionsServer* Server() override { return options_.get(); }

protected:
    // The arguments as the framework's parser takes them.
    std::vector<const char*> Arguments() const;
    // The first steps of both start-ups: the desktop's private folder the
    // automation layer needs (else message 101), the registry key, the
    // recent files, the settings store and the command line parsed into
    // `cmdInfo`. FALSE when the start ends here.
    BOOL BeginStart(CCommandLineInfo& cmdInfo);
    // Loads and applies the stored settings groups in the start-up's order:
    // the window placement, display, spelling (which starts the checker),
    // font and colours, options and dictionaries, and the example group
    // where the program has one.
    void ApplySettings();
    // Creates the server client for `server` and starts the server. Without
    // a server the editor still comes up, after the reason was shown: files
    // open and save, and a run tries the server again.
    void ConnectServer(const TrnServerId& server);
    // Deletes the server client, which ends the server connection.
    void DropServer();
    // Copies HKEY_LOCAL_MACHINE's App Paths entry of `program` to the value
    // Path of HKEY_CURRENT_USER's `key`; -1 when there is no entry.
    static int WriteRegisteredPath(const char* program, const char* key);
    // Starts `program` of the program folder's bin/ with `argument`, never
    // through the search path; nothing waits for it.
    static void StartOpener(const char* program, const char* argument);
    // The folder "work" under the program folder.
    static void MakeWorkFolder();
    // The automation class of the document: registered for clients when the
    // program is not started by one; else the document is published as the
    // running object. FALSE when publishing fails.
    BOOL RegisterAutomation(const char* clsid, const char* progId, const char* program,
                            bool automation);
    void RevokeAutomation();
    // Keeps a copy of unsaved work of `program` on the main window's timer
    // and offers a copy a killed run left (asking with message `askId`).
    void StartRecovery(const char* program, unsigned askId);
    void StopRecovery() { recovery_.reset(); }
    // One interactive instance a desktop, the lock named `version`: TRUE
    // when this start ends here, being a later interactive start without a
    // file or one whose file the first instance took. Starts that get a
    // process of their own (`ownProcess`: automation, clipboard) go on.
    BOOL YieldToFirstInstance(const char* version, const CCommandLineInfo& cmdInfo,
                              bool ownProcess);
    // The first instance takes the files later starts hand over.
    void PublishInstance();
    void ReleaseInstance() { instance_.reset(); }
    // Opens a file a later start of the program handed over.
    static void OpenHandedOver(const std::string& path, int kind);

    void OnOpenRecent(UINT id);
    DECLARE_MESSAGE_MAP()

    std::vector<std::string> args_;
    std::string moduleFile_;
    std::unique_ptr<Transrv> transrv_;
    std::unique_ptr<TransrvOptions> options_;
    int gcStarted_ = 0;

private:
    static void KeepCopy(HWND, UINT, UINT_PTR, DWORD);
    static void OfferCopy(HWND hwnd, UINT, UINT_PTR id, DWORD);

    std::unique_ptr<DocRecovery> recovery_;
    std::unique_ptr<SingleInstance> instance_;
    unsigned recoverAsk_ = 0;
    DWORD registration_ = 0;
    bool registered_ = false;
};

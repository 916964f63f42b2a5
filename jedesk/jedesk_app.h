// jedesk's application object: the start-up in its fixed order (command
// line, one instance per desktop, the document template and the automation
// class, the translation server, the opener program, the work folder, the
// main window and the stored settings), the clipboard translation, the about
// box, the recent files and the orderly shutdown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/docview/morv_view.h"
#include "app/docview/recovery.h"
#include "app/settings/targets.h"
#include "app/settings/transrv_options.h"
#include "jedesk/cmdline.h"
#include "jedesk/instance.h"
#include "jedesk/res/resource.h"
#include "platform/mfc/app.h"

class CMainFrame;
class CMorvDoc;
class Transrv;

// The automation class of the document.
constexpr char kJedeskProgId[] = "CompaJE.Document";
constexpr char kJedeskClsid[] = "{7c56aab2-16c4-11d0-90db-002078000713}";
constexpr char kJedeskProgram[] = "jedesk";
constexpr char kOpenerProgram[] = "jedesk.opn";

class CJedeskApp : public CWinApp, public CServerClientOwner, public SettingsTargets {
public:
    CJedeskApp();
    ~CJedeskApp() override;

    // The arguments InitInstance parses (argv[0] is the program).
    void SetCommandLine(std::vector<std::string> args) { args_ = std::move(args); }
    // The program file the settings store finds the program folder from
    // (the running program when empty).
    void SetModuleFile(std::string path) { moduleFile_ = std::move(path); }

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Null while the main window has no view with an editor pane.
    CDocument* OpenDocumentFile(const char* path) override;
    // The list is written to the profile at once.
    void AddToRecentFileList(const char* path) override;

    // Reads TrnsTimeOut (SYSTEM, default 30000 ms) and starts the server
    // with it; a failure shows 40421. The server's status.
    long StartServer();
    // Copies the registered program path of jedesk.exe to the key macro
    // clients read; -1 when there is none.
    int WriteVbPath();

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
    void OnAppAbout();
    void OnClipboardTrans();
    void OnOpenRecent(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void ApplySettings();
    void StartOpener();
    void MakeWorkFolder();
    static void OpenHandedOver(const std::string& path, int kind);
    // Keeps the copy of unsaved work up to date, on the main window's timer.
    static void KeepCopy(HWND, UINT, UINT_PTR, DWORD);
    // Offers the copy a killed or crashed jedesk left, once.
    static void OfferCopy(HWND hwnd, UINT, UINT_PTR id, DWORD);

    std::vector<std::string> args_;
    std::string moduleFile_;
    std::unique_ptr<Transrv> transrv_;
    std::unique_ptr<TransrvOptions> options_;
    SingleInstance instance_;
    int gcStarted_ = 0;
    std::unique_ptr<DocRecovery> recovery_;
    DWORD registration_ = 0;
    bool registered_ = false;
    CJedeskCommandLineInfo cmdInfo_;
};

// The application object: its title, string table and resources, its
// document template and main window, the message loop with idle updates,
// the framework's commands (new, open, recent files, exit, print set-up),
// the profile in the registry and the recent-file list. The message layer's
// status bar and main-window flag stand until the editors' frames carry a
// real status bar. UI thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/mfc/cmdline.h"
#include "platform/mfc/doc.h"
#include "platform/mfc/recent.h"
#include "platform/mfc/wnd.h"
#include "platform/win/commdlg.h"
#include "platform/win/resources.h"
#include "platform/win/string_table.h"
#include "platform/win/types.h"

class CWinApp;

// The first pane of the main window's status bar: the text also goes to the
// message pane of the main window's status bar window (AFX_IDW_STATUS_BAR),
// where the person sees it.
class StatusBar {
public:
    explicit StatusBar(CWinApp* app) : app_(app) {}
    void SetWindowText(std::string_view text);
    const std::string& GetWindowText() const { return text_; }
    // Repaints at once, without waiting for the message loop.
    void UpdateWindow() { shown_ = text_; }
    // The text as last painted.
    const std::string& shown() const { return shown_; }

private:
    CWinApp* app_;
    std::string text_;
    std::string shown_;
};

class CWinApp : public CCmdTarget {
public:
    // The object becomes the current application (AfxGetApp) and its
    // resources the installed ones while it lives. The profile name is the
    // title until the program sets another.
    explicit CWinApp(std::string title);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The title, used as the caption of message boxes.
    const std::string& GetTitle() const { return title_; }

    StringTable& strings() { return strings_; }
    const StringTable& strings() const { return strings_; }
    ResourceSet& resources() { return resources_; }

    // Start and end of the program: InitInstance makes the main window (FALSE
    // ends the program), ExitInstance saves the recent-file list and gives
    // the exit code.
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();

    // The document template (the one of a single-document program).
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    CSingleDocTemplate* GetFirstDocTemplate() const { return template_.get(); }
    // Opens `path` through the template; null on failure (the failure is shown).
    virtual CDocument* OpenDocumentFile(const char* path);

    // The command line: ParseCommandLine hands each argument to `info` (an
    // argument starting with '/' is a path, not a switch, when it holds
    // another '/' or names an existing file);
    // ProcessShellCommand opens a new document or the named file.
    void ParseCommandLine(CCommandLineInfo& info, int argc, const char* const* argv);
    BOOL ProcessShellCommand(CCommandLineInfo& info);

    // The profile: with a registry key set, the key "Software", <key>,
    // <profile name>, <section> of HKEY_CURRENT_USER; without one, reads give
    // the default and writes fail. Reads fall back to HKEY_LOCAL_MACHINE's
    // key of the same path, then to the default.
    void SetRegistryKey(const char* key);
    const std::string& GetRegistryKey() const { return registryKey_; }
    std::string m_pszProfileName;
    virtual UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
    virtual std::string GetProfileString(const char* section, const char* entry,
                                         const char* defaultValue = "");
    virtual BOOL WriteProfileInt(const char* section, const char* entry, int value);
    virtual BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    // Loads the recent-file list of `maxFiles` entries from the profile.
    void LoadStdProfileSettings(UINT maxFiles = 4);
    virtual void AddToRecentFileList(const char* path);
    CRecentFileList* GetRecentFileList() { return recent_.get(); }

    CWnd* m_pMainWnd = nullptr;

    // The printer set-up chosen last (ID_FILE_PRINT_SETUP).
    const PRINTDLG& GetPrintSetup() const { return printSetup_; }

    bool HasMainWindow() const { return hasMainWindow_; }
    void SetMainWindow(bool exists) { hasMainWindow_ = exists; }

    // The status bar of the main window; null while there is no main window
    // (neither m_pMainWnd with its window nor one marked by SetMainWindow).
    StatusBar* GetStatusBar();

    // The application's message-box service: the title as caption; a box
    // without an icon gets the exclamation icon (OK) or the question icon
    // (Yes/No). Returns the button that closed the box.
    virtual int DoMessageBox(const char* text, UINT type);

    // The message loop of the program: runs OnIdle while no message waits
    // (with a count from 0 that restarts after each message, until it
    // answers FALSE) and ends with the exit code of WM_QUIT.
    virtual int Run();
    // Count 0 brings the main frame's bars up to date.
    virtual BOOL OnIdle(LONG count);

protected:
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnFilePrintSetup();
    // Opens entry n of the recent-file list (ID_FILE_MRU_FILE1 + n); an entry
    // whose file is gone is removed from the list.
    void OnOpenRecentFile(UINT id);
    void OnUpdateRecentFileMenu(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    const ResourceSet* previousResources_;
    ResourceSet resources_;
    std::unique_ptr<CSingleDocTemplate> template_;
    std::string registryKey_;
    std::unique_ptr<CRecentFileList> recent_;
    PRINTDLG printSetup_;
    CWinApp* previous_;
    std::string title_;
    StringTable strings_;
    bool hasMainWindow_ = false;
    StatusBar statusBar_{this};
};

// The current application, or null.
CWinApp* AfxGetApp();

// A box through the current application's service; without an application,
// a box with an empty caption.
int AfxMessageBox(const char* text, UINT type);
// A box with the text of string `id` of the application.
int AfxMessageBox(UINT id, UINT type);

// The text of string `id` of the current application, else `fallback`.
std::string AfxLoadString(UINT id, const char* fallback);
// That text with "%1" replaced by `arg`.
std::string AfxFormatString1(UINT id, const char* arg, const char* fallback);

// The file name of a path (after its last separator, either kind).
std::string AfxGetFileName(const std::string& path);

// Runs a program: InitInstance, then the message loop, then ExitInstance,
// whose result is the exit code; ExitInstance also runs when InitInstance
// refuses.
int AfxWinMain(CWinApp& app);

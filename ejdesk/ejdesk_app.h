// ejdesk's application object, the English-to-Japanese editor's: the
// start-up in its fixed order (command line, one instance per desktop, the
// document template and the automation class, the translation server
// morvsrv, the opener program, the work folder, the main window and the
// stored settings, then the web-page parts: floating bar and command
// targets), the exit command turned into a close on the next idle turn, the
// about box and the shutdown in its fixed order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/browserdef/browser_def.h"
#include "app/instance/instance.h"
#include "app/morvapp/morv_app.h"
#include "ejdesk/browser_targets.h"
#include "ejdesk/cmdline.h"
#include "ejdesk/res/resource.h"
#include "ejdesk/web_hooks.h"

// The automation class of the document.
constexpr char kEjdeskProgId[] = "CompaEJ.Document";
constexpr char kEjdeskClsid[] = "{3f0c8e21-5b7d-4a96-8d1e-2c4b7a9e0f15}";
constexpr char kEjdeskProgram[] = "ejdesk";
constexpr char kEjdeskOpener[] = "ejdesk.opn";

class CEjdeskApp : public CMorvApp {
public:
    CEjdeskApp();
    ~CEjdeskApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // The browser and schedule command targets first, then the own map.
    BOOL OnCmdMsg(UINT id, int code, void* extra) override;
    // Posts WM_CLOSE to the main window when the exit command asked for it;
    // never asks for another idle turn.
    BOOL OnIdle(LONG count) override;

    // Copies the registered program path of ejdesk.exe to the key macro
    // clients read; -1 when there is none.
    int WriteVbPath();
    // Whether the main window is enabled (no modal dialog over it).
    BOOL IsMainWndEnabled() const;
    void ShowFloatingBar();
    void HideFloatingBar();
    void EnableBarButtons(bool enable) override;
    void ToggleFloatingBar() override;
    // With restore FALSE, the profile readers read `registryKey` and
    // `profileName` instead of ejdesk's own keys until a call with restore
    // TRUE puts them back. Always 0.
    int SwitchProfileKeys(const char* registryKey, const char* profileName, BOOL restore);

    FloatingBar* Bar() const { return bar_.get(); }
    WebCommandTarget* BrowserCommands() const { return browserCommands_.get(); }
    WebCommandTarget* ScheduleCommands() const { return scheduleCommands_.get(); }
    bool ExitRequested() const { return exitRequest_; }
    // The browsers browser.def names that are installed, read at the start.
    const std::vector<BrowserDef>& BrowserDefinitions() const { return browserDefs_; }

protected:
    void OnAppAbout();
    void OnAppExit();
    void OnClipboardTranslate();
    DECLARE_MESSAGE_MAP()

private:
    void ReadBrowserDefs();
    // The browser groups of the settings store: loaded, the quotation marks
    // given to the editor pane.
    void LoadWebSettings();
    // Steps 19 to 25 of the start: the clipboard switches, the start linked
    // to the browser and the web-page parts. FALSE when the start ends here.
    BOOL StartWebParts();

    std::unique_ptr<FloatingBar> bar_;
    int barShown_ = 0;
    std::unique_ptr<WebCommandTarget> browserCommands_;
    std::unique_ptr<WebCommandTarget> scheduleCommands_;
    bool exitRequest_ = false;
    CEjdeskCommandLineInfo cmdInfo_;
    std::string savedKey_, savedProfile_;
    std::vector<BrowserDef> browserDefs_;
    EjdeskBrowserTargets browserTargets_{*this};
};

// jedesk's application object: the start-up in its fixed order (command
// line, one instance per desktop, the document template and the automation
// class, the translation server, the opener program, the work folder, the
// main window and the stored settings), the clipboard translation, the about
// box and the orderly shutdown. What it shares with ejdesk is CMorvApp's.
#pragma once

#include <memory>

#include "app/instance/instance.h"
#include "app/morvapp/morv_app.h"
#include "jedesk/cmdline.h"
#include "jedesk/res/resource.h"

// The automation class of the document.
constexpr char kJedeskProgId[] = "CompaJE.Document";
constexpr char kJedeskClsid[] = "{7c56aab2-16c4-11d0-90db-002078000713}";
constexpr char kJedeskProgram[] = "jedesk";
constexpr char kOpenerProgram[] = "jedesk.opn";

class CJedeskApp : public CMorvApp {
public:
    CJedeskApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

    // Copies the registered program path of jedesk.exe to the key macro
    // clients read; -1 when there is none.
    int WriteVbPath();

protected:
    void OnAppAbout();
    void OnClipboardTrans();
    DECLARE_MESSAGE_MAP()

private:
    CJedeskCommandLineInfo cmdInfo_;
};

// Calls into jedesk's automation object as a client's frames bring them:
// each part of the input a call's body, decoded and run on the document of
// an editor made in this process (its strings, resources, main window,
// view and pane), whose queue is emptied after each input. A client names
// files only inside a folder of this process, and its window is none, so
// nothing is posted to another program. The commands the methods post to
// the editor's own windows (the set-up sheet, a look-up, a run) are taken
// from the queue unrun: their own tests drive them.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/settings/settings.h"
#include "fuzz/calls.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/ole/wire.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"

namespace {

constexpr size_t kCalls = 6;
constexpr ConnId kConn = 1;
constexpr UINT kFrameId = 128;
// The dispids of the methods the seeds call.
constexpr DISPID kTranClose = 3, kTranDict = 6, kTranGet = 7, kTranOpen = 8, kTranStart = 9;

class FuzzEditorApp : public CWinApp, public CServerClientOwner {
public:
    FuzzEditorApp() : CWinApp("CompaVerbant/je") {}
    Transrv* GetServerClient() override { return nullptr; }
};

struct Editor {
    FuzzEditorApp app;
    TestResponder responder;  // message boxes take their default answers
    CMorvDoc* doc = nullptr;
};

std::string file_text(const std::string& path) {
    const std::vector<uint8_t> bytes = fuzz_get(path);
    return std::string(bytes.begin(), bytes.end());
}

Editor& editor() {
    static Editor* e = [] {
        const std::string dir = fuzz_dir();
        setenv("SUITE_DESKTOP", (dir + "/desktop").c_str(), 1);
        const std::string program = dir + "/prog/";
        std::filesystem::create_directories(program + "work");
        std::filesystem::create_directories(dir + "/client");
        g_settings.programFolder = program;
        g_settings.commonFolder = dir + "/common/";
        g_programFolder = program;
        SetClientFolders({dir + "/client"});
        auto* made = new Editor;
        int line = 0;
        if (made->app.strings().Load(std::string(SUITE_STAGE_DIR) + "/bin/jedesk.str") != 0 ||
            made->app.resources().Parse(
                file_text(std::string(SUITE_SOURCE_DIR) + "/jedesk/res/jedesk.rct"), &line) != 0)
            __builtin_trap();
        made->app.SetMainWindow(true);
        made->app.LoadStdProfileSettings(4);
        RegisterDocviewMessages();
        made->app.AddDocTemplate(
            CSingleDocTemplate::Make<CMorvDoc, CFrameWnd, CMorvView>(kFrameId));
        made->doc = dynamic_cast<CMorvDoc*>(made->app.OpenDocumentFile(nullptr));
        if (made->doc == nullptr || made->doc->GetPane() == nullptr)
            __builtin_trap();
        return made;
    }();
    return *e;
}

// Runs what the calls left in the queue, but the commands.
void pump() {
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
        if (m.message != WM_COMMAND && m.message != WM_QUIT)
            DispatchMessage(&m);
}

}  // namespace

bool fuzz_read(const uint8_t* data, size_t size) {
    Editor& e = editor();
    const bool ok = run_calls(
        data, size, kCalls,
        [](WireCall& call) {
            // The client's window: none, so nothing is posted to it.
            if (call.dispid == kTranOpen && call.args.size() == 3)
                call.args[1].number = 0;
            return true;
        },
        [&](WireCall& call, WireReply* reply) { e.doc->Invoke(kConn, call, reply); }, pump);
    e.doc->OnClientClosed(kConn);
    pump();
    e.doc->GetPane()->ResetContent(0);  // the next input starts from an empty text
    return ok;
}

// A client's session: it opens the editor, gives it a text, reads the text
// back, asks for a look-up and the version, and closes.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::string path = fuzz_dir() + "/client/out.txt";
    std::vector<std::vector<uint8_t>> calls = {
        call_body(kTranOpen, VT_I4,
                  {call_number(VT_I4, 1), call_number(VT_I4, 0), call_text("client")}),
        call_body(kTranStart, VT_I4,
                  {call_number(VT_I4, 0), call_text("一。\r\n二。\r\n"), call_number(VT_BOOL, 0),
                   call_number(VT_BOOL, 1), call_number(VT_BOOL, 0)}),
        call_body(kTranGet, VT_BSTR,
                  {call_number(VT_I4, 0), call_number(VT_I4 | VT_BYREF, 0), call_text("")}),
        call_body(kTranGet, VT_BSTR,
                  {call_number(VT_I4, 1), call_number(VT_I4 | VT_BYREF, 0), call_text(path)}),
        call_body(kTranDict, VT_I4, {call_text("辞書")}),
        call_body(kTranClose, VT_EMPTY, {}),
    };
    return {{"session", fuzz_join(calls)}};
}

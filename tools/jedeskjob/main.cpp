// jedeskjob: runs jedesk's application object without windows on the desktop
// and does with it what a person does with the menus, for the demonstration
// and the end-to-end test:
//
//   jedeskjob [--stage DIR] translate <text> <translation file> <parallel text>
//       starts jedesk on the text, has jedesk.srv translate each sentence,
//       saves the translation file and the parallel text, and quits;
//   jedeskjob [--stage DIR] show <translation file>
//       starts jedesk on a translation file and prints its sentences;
//   jedeskjob [--stage DIR] shot <text> <picture.png>
//       starts jedesk in real windows (where a display is present: under
//       xvfb-run on a machine without one) on the text, translates it and
//       writes a PNG of the main window;
//   jedeskjob [--stage DIR] run <text> <translation text> <translation file>
//       starts jedesk on the text, translates it with jedesk's translate-all
//       command and writes the translation text and the translation file;
//   jedeskjob [--stage DIR] batch <folder> <input>...
//       starts jedesk and has its batch command translate the inputs into
//       translation texts and translation files in the folder.
//
// This program lives outside the program folder, so it starts jedesk.srv
// from DIR/bin itself before jedesk looks for it. Both print each sentence as
// "number<TAB>source<TAB>translation" and then the translation options in force ("mode: ..."), in
// UTF-8. DIR is the program folder (default: $SUITE_STAGE_DIR); jedesk.srv is started from its
// bin/. Exit codes: 0 done, 1 jedesk or a step failed, 2 a bad command line.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/mainfrm/mainfrm.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "jedesk/jedesk_app.h"
#include "platform/display/display.h"
#include "platform/ole/driver.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "server/trnproto/trnproto.h"
#include "tools/jedeskjob/runs.h"

namespace {

constexpr int kRoom = 2048;

int usage() {
    std::fprintf(stderr,
                 "usage: jedeskjob [--stage DIR] translate <text> <file.jtw> <file.out>\n"
                 "       jedeskjob [--stage DIR] show <file.jtw>\n"
                 "       jedeskjob [--stage DIR] shot <text> <picture.png>\n"
                 "       jedeskjob [--stage DIR] run <text> <file_e.txt> <file.jtw>\n"
                 "       jedeskjob [--stage DIR] batch <folder> <input>...\n");
    return 2;
}

std::string utf8(const std::string& sjis) {
    std::string out;
    return text_to_utf8(sjis, out) == ST_OK ? out : std::string("?");
}

std::string sentence(CMorvEdit& pane, uint32_t n, int side) {
    char text[kRoom] = {};
    return pane.GetSentenceText(n, text, kRoom, side, 0) >= 0 ? std::string(text) : std::string();
}

// Each sentence through the server, as the translation of one sentence does.
bool translate(CJedeskApp& app, CMorvEdit& pane) {
    Transrv* client = app.GetServerClient();
    for (uint32_t n = 1; n <= pane.GetSentenceCount(); ++n) {
        const std::string source = sentence(pane, n, 0);
        if (source.empty())
            continue;
        char out[kRoom] = {};
        long length = kRoom;
        const unsigned char phrases[kInfoBlockBytes] = {};
        const long status = client->TranslateSimple(0, source.c_str(), &length, out, phrases, 0);
        if (status < 0 || pane.SetSentenceText(n, out, 1) < 0) {
            std::fprintf(stderr, "jedeskjob: sentence %u was not translated (%ld)\n", n, status);
            return false;
        }
    }
    return true;
}

// Starts jedesk.srv from the program folder and waits (bounded) until it
// serves. The connection returned keeps it serving (it ends after its last
// client) until jedesk has attached.
LPDISPATCH start_server(const std::string& stage) {
    CLSID clsid;
    CLSIDFromString(kJesrvClsid, &clsid);
    if (!ole_start_program(stage + "/bin/" + kJesrvProgram))
        return nullptr;
    LPDISPATCH running = nullptr;
    for (int i = 0; i < 1000 && GetActiveObject(clsid, nullptr, &running) != S_OK; ++i)
        usleep(10000);
    return running;
}

// Shows the main window at a size that holds a few sentences, runs the layer
// and the display until its painting settled (ten seconds at most) and
// writes its picture.
bool picture(CWnd& main, CMorvEdit& pane, const std::string& png) {
    main.MoveWindow(0, 0, 880, 420);
    pane.ScrollToSentence(1);
    for (int round = 0; round < 500; ++round) {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
        if (display_shown(main.m_hWnd, nullptr) && round > 20)
            return display_capture(main.m_hWnd, png) == ST_OK;
        display_process(20);
    }
    return false;
}

void print(CMorvEdit& pane) {
    for (uint32_t n = 1; n <= pane.GetSentenceCount(); ++n)
        std::printf("%u\t%s\t%s\n", n, utf8(sentence(pane, n, 0)).c_str(),
                    utf8(sentence(pane, n, 1)).c_str());
    std::printf("mode: %s\n", utf8(g_settings.BuildModeString()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string stage = getenv("SUITE_STAGE_DIR") != nullptr ? getenv("SUITE_STAGE_DIR") : "";
    if (args.size() >= 2 && args[0] == "--stage") {
        stage = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const bool translating = args.size() == 4 && args[0] == "translate";
    const bool shot = args.size() == 3 && args[0] == "shot";
    const bool running = args.size() == 4 && args[0] == "run";
    const bool batch = args.size() >= 3 && args[0] == "batch";
    if (stage.empty() ||
        !(translating || shot || running || batch || (args.size() == 2 && args[0] == "show")))
        return usage();
    if (shot && !display_start(&argc, argv)) {
        std::fprintf(stderr, "jedeskjob: no display (run it under xvfb-run)\n");
        return 1;
    }
    // Dictionary paths built from the program folder go to the server, which
    // takes absolute paths only.
    stage = std::filesystem::absolute(stage).lexically_normal().string();
    if (stage.size() > 1 && stage.back() == '/')
        stage.pop_back();
    setenv("SUITE_STAGE_DIR", stage.c_str(), 1);

    CJedeskApp app;
    if (app.strings().Load(stage + "/bin/jedesk.str") != ST_OK ||
        app.resources().Load(stage + "/bin/jedesk.rct") != ST_OK) {
        std::fprintf(stderr, "jedeskjob: no jedesk.str or jedesk.rct in %s/bin\n", stage.c_str());
        return 1;
    }
    app.SetModuleFile(stage + "/bin/jedesk");
    LPDISPATCH server = start_server(stage);
    if (server == nullptr) {
        std::fprintf(stderr, "jedeskjob: %s/bin/%s does not serve\n", stage.c_str(), kJesrvProgram);
        return 1;
    }
    if (batch)
        app.SetCommandLine({"jedesk", "/NO"});
    else
        app.SetCommandLine({"jedesk", "/NO", args[1]});
    int result = 1;
    CMorvView* view = nullptr;
    const BOOL started = app.InitInstance();
    server->Release();
    if (started && (view = app.GetView()) != nullptr && view->GetPane() != nullptr) {
        CMorvEdit& pane = *view->GetPane();
        CMorvDoc* doc = app.GetDocument();
        bool done = true;
        if (running)
            done = run_open_document(*view, args[2], args[3]);
        else if (batch)
            done =
                run_batch(*view, std::vector<std::string>(args.begin() + 2, args.end()), args[1]);
        else if (translating)
            done = translate(app, pane) && doc->DoSave(args[2].c_str(), TRUE) &&
                   pane.ExportParallelText(args[3].c_str(), 0, kMaxImportSentences) >= 0;
        if (shot) {
            done = translate(app, pane) && picture(*app.m_pMainWnd, pane, args[2]);
            if (!done)
                std::fprintf(stderr, "jedeskjob: no picture written to %s\n", args[2].c_str());
            // The picture's translation is not kept: on a display, closing
            // would ask the person whether to save it (the pane's own mark
            // makes the document ask too).
            doc->SetModifiedFlag(FALSE);
            pane.ClearModified();
        }
        if (done && !batch)
            print(pane);
        result = done ? 0 : 1;
    } else {
        std::fprintf(stderr, "jedeskjob: jedesk did not start on %s\n", args[1].c_str());
    }
    if (app.m_pMainWnd != nullptr)
        app.m_pMainWnd->SendMessage(WM_CLOSE);
    app.ExitInstance();
    if (shot)
        display_stop();
    return result;
}

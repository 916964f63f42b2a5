#include "tools/deskjob/job.h"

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
#include "platform/display/display.h"
#include "platform/ole/driver.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/test_responder.h"
#include "server/trnproto/trnproto.h"
#include "tools/deskjob/runs.h"

namespace deskjob {

constexpr int kRoom = 2048;

int usage(const char* name) {
    std::fprintf(
        stderr,
        "usage: %1$sjob [--stage DIR] translate <text> <translation file> <parallel text>\n"
        "       %1$sjob [--stage DIR] show <translation file>\n"
        "       %1$sjob [--stage DIR] shot <text> <picture.png>\n"
        "       %1$sjob [--stage DIR] run <text> <translation text> <translation file>\n"
        "       %1$sjob [--stage DIR] batch <folder> <input>...\n",
        name);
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
bool translate(Transrv* client, CMorvEdit& pane) {
    for (uint32_t n = 1; n <= pane.GetSentenceCount(); ++n) {
        const std::string source = sentence(pane, n, 0);
        if (source.empty())
            continue;
        char out[kRoom] = {};
        long length = kRoom;
        const unsigned char phrases[kInfoBlockBytes] = {};
        const long status = client->TranslateSimple(0, source.c_str(), &length, out, phrases, 0);
        if (status < 0 || pane.SetSentenceText(n, out, 1) < 0) {
            std::fprintf(stderr, "sentence %u was not translated (%ld)\n", n, status);
            return false;
        }
    }
    return true;
}

// Starts the server from the program folder and waits (bounded) until it
// serves. The connection returned keeps it serving (it ends after its last
// client) until the editor has attached.
LPDISPATCH start_server(const DeskProgram& program, const std::string& stage) {
    CLSID clsid;
    CLSIDFromString(program.serverClsid, &clsid);
    if (!ole_start_program(stage + "/bin/" + program.serverProgram))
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

// The job on the started editor; whether it was done.
bool work(CMorvApp& app, const std::vector<std::string>& args) {
    CMorvView& view = *app.GetView();
    CMorvEdit& pane = *view.GetPane();
    CMorvDoc* doc = app.GetDocument();
    const std::string& job = args[0];
    bool done = true;
    if (job == "run") {
        done = run_open_document(view, args[2], args[3]);
    } else if (job == "batch") {
        done = run_batch(view, std::vector<std::string>(args.begin() + 2, args.end()), args[1]);
    } else if (job == "translate") {
        done = translate(app.GetServerClient(), pane) && doc->DoSave(args[2].c_str(), TRUE) &&
               pane.ExportParallelText(args[3].c_str(), 0, kMaxImportSentences) >= 0;
    } else if (job == "shot") {
        done = translate(app.GetServerClient(), pane) && picture(*app.m_pMainWnd, pane, args[2]);
        if (!done)
            std::fprintf(stderr, "no picture written to %s\n", args[2].c_str());
        // The picture's translation is not kept: on a display, closing
        // would ask the person whether to save it (the pane's own mark
        // makes the document ask too).
        doc->SetModifiedFlag(FALSE);
        pane.ClearModified();
    }
    if (done && job != "batch")
        print(pane);
    return done;
}

}  // namespace deskjob

int run_desk_job(CMorvApp& app, const DeskProgram& program, int argc, char** argv) {
    using namespace deskjob;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string stage = getenv("SUITE_STAGE_DIR") != nullptr ? getenv("SUITE_STAGE_DIR") : "";
    if (args.size() >= 2 && args[0] == "--stage") {
        stage = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const std::string job = args.empty() ? "" : args[0];
    const size_t n = args.size();
    const bool known = ((job == "translate" || job == "run") && n == 4) ||
                       (job == "shot" && n == 3) || (job == "show" && n == 2) ||
                       (job == "batch" && n >= 3);
    if (stage.empty() || !known)
        return usage(program.name);
    if (job == "shot" && !display_start(&argc, argv)) {
        std::fprintf(stderr, "%sjob: no display (run it under xvfb-run)\n", program.name);
        return 1;
    }
    // Nobody answers a message box on the job's display: each takes its
    // default button, as it does without one.
    TestBoxResponder boxes;
    // Dictionary paths built from the program folder go to the server, which
    // takes absolute paths only.
    stage = std::filesystem::absolute(stage).lexically_normal().string();
    if (stage.size() > 1 && stage.back() == '/')
        stage.pop_back();
    setenv("SUITE_STAGE_DIR", stage.c_str(), 1);

    const std::string bin = stage + "/bin/";
    if (app.strings().Load(bin + program.name + ".str") != ST_OK ||
        app.resources().Load(bin + program.name + ".rct") != ST_OK) {
        std::fprintf(stderr, "%sjob: no %s.str or %s.rct in %s\n", program.name, program.name,
                     program.name, bin.c_str());
        return 1;
    }
    app.SetModuleFile(bin + program.name);
    LPDISPATCH server = start_server(program, stage);
    if (server == nullptr) {
        std::fprintf(stderr, "%sjob: %s%s does not serve\n", program.name, bin.c_str(),
                     program.serverProgram);
        return 1;
    }
    if (job == "batch")
        app.SetCommandLine({program.name, "/NO"});
    else
        app.SetCommandLine({program.name, "/NO", args[1]});
    const BOOL started = app.InitInstance();
    server->Release();
    int result = 1;
    if (started && app.GetView() != nullptr && app.GetView()->GetPane() != nullptr)
        result = work(app, args) ? 0 : 1;
    else
        std::fprintf(stderr, "%sjob: %s did not start on %s\n", program.name, program.name,
                     args[1].c_str());
    if (app.m_pMainWnd != nullptr)
        app.m_pMainWnd->SendMessage(WM_CLOSE);
    app.ExitInstance();
    if (job == "shot")
        display_stop();
    return result;
}

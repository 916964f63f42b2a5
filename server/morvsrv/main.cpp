// morvsrv: the English-to-Japanese translation server.
//
//   morvsrv -Embedding | -Automation   started by a client's activation: serves
//                                      without a window until its last client
//                                      has gone
//   morvsrv [--headless] [--stage DIR] started by hand: registers the server,
//                                      serves, and shows its window (on the
//                                      desktop when a display is present and
//                                      --headless is not given)
//   morvsrv --test [--stage DIR]       translates standard input once and
//                                      prints it, "------" and the translation
//
// DIR is the program folder whose sys/ the engine starts from (default: the
// folder above this program's bin/). Exit codes: 0 done; 1 the test's
// translation failed; 2 a bad command line; 3 another server of the class
// serves already.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/display/display.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/queue.h"
#include "server/automation/morvsrv_doc.h"
#include "server/morvsrv/shell.h"
#include "server/trnproto/trnproto.h"

namespace {

constexpr char kUsage[] =
    "usage: morvsrv [-Embedding | -Automation] [--stage DIR]\n"
    "       morvsrv --test [--stage DIR]   (text on standard input)\n";

int usage(const std::string& what) {
    std::fprintf(stderr, "morvsrv: %s\n%s", what.c_str(), kUsage);
    return 2;
}

// The program folder: the parent of the bin/ this program runs from.
std::string default_stage() {
    const std::string bin = ole_program_bin();
    return bin.substr(0, bin.rfind('/'));
}

// The test command on standard input (UTF-8), its output on standard output.
int run_test(CMorvsrvDoc& doc) {
    std::string utf8((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r'))
        utf8.pop_back();
    if (utf8.empty())
        return 0;  // nothing to translate: nothing printed
    std::string text;
    if (text_to_sjis(utf8, text) != ST_OK) {
        std::fprintf(stderr, "morvsrv: the input is not UTF-8 text Shift-JIS can hold\n");
        return 1;
    }
    std::string translation, shown;
    const int status = doc.TestTranslate(text.c_str(), &translation);
    if (status < 0 || text_to_utf8(translation, shown) != ST_OK) {
        std::fprintf(stderr, "morvsrv: TS_translatesimple error! (status %d)\n", status);
        return 1;
    }
    std::cout << utf8 << "\n------\n" << shown << "\n";
    return 0;
}

// Serves the document's clients, without a window, until the last of them
// has gone.
int serve(CMorvsrvDoc& doc) {
    CLSID clsid;
    CLSIDFromString(kMorvsrvClsid, &clsid);
    // A client that started this program because the class was not
    // registered waits for the registration.
    RegisterServerClass(clsid, kMorvsrvProgId, "morvsrv");
    DWORD registration = 0;
    if (FAILED(RegisterActiveObject(&doc, clsid, ACTIVEOBJECT_WEAK, &registration))) {
        std::fprintf(stderr, "morvsrv: another server serves the class already\n");
        return 3;
    }
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    RevokeActiveObject(registration, nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool automation = false, test = false, headless = false;
    std::string stage;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "-Embedding" || a == "-Automation" || a == "/Embedding" || a == "/Automation")
            automation = true;
        else if (a == "--test")
            test = true;
        else if (a == "--headless")
            headless = true;
        else if (a == "--stage" && k + 1 < argc)
            stage = argv[++k];
        else if (a == "--stage")
            return usage("--stage needs a folder");
        else if (a == "--help" || a == "-h")
            return usage("the English-to-Japanese translation server");
        else
            return usage("unknown option " + a);
    }
    if (test && automation)
        return usage("--test translates by itself; it does not serve");
    if (stage.empty())
        stage = default_stage();

    if (test) {
        CMorvsrvDoc doc;
        doc.Server().SetEngineRoot(stage);
        return run_test(doc);
    }
    if (automation)
        AfxOleSetUserCtrl(FALSE);
    if (!automation) {
        if (!headless)
            display_start(&argc, argv);
        int result = 0;
        {
            CMorvsrvApp app(stage);
            result = AfxWinMain(app);
            display_stop();  // while the layer's windows are still there
        }
        return result;
    }
    CMorvsrvDoc doc;
    doc.Server().SetEngineRoot(stage);
    return serve(doc);
}

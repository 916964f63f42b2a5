// ejdesk: the English-to-Japanese translation editor.
//
//   ejdesk [--headless] [/FILE_TALM | /FILE_TEXT | ... | /Super | /C | /MC | /NO | /AS | /NS]
//   [file] ejdesk -Embedding | -Automation     started by an automation client
//
// --headless runs without windows on the desktop even where a display is
// present. The string table and resources are read from the program's bin/.
#include <cstdio>
#include <string>
#include <vector>

#include "ejdesk/ejdesk_app.h"
#include "platform/display/display.h"
#include "platform/ole/driver.h"
#include "platform/status.h"

namespace {

int run(int argc, char** argv) {
    CEjdeskApp theApp;
    const std::string bin = ole_program_bin() + "/";
    int badLine = 0;
    std::string message;
    if (theApp.strings().Load(bin + "ejdesk.str", &badLine) != ST_OK) {
        std::fprintf(stderr, "ejdesk: cannot use %sejdesk.str (line %d)\n", bin.c_str(), badLine);
        return 1;
    }
    if (theApp.resources().Load(bin + "ejdesk.rct", nullptr, &message) != ST_OK) {
        std::fprintf(stderr, "ejdesk: cannot use %sejdesk.rct: %s\n", bin.c_str(), message.c_str());
        return 1;
    }
    theApp.SetCommandLine(std::vector<std::string>(argv, argv + argc));
    const int result = AfxWinMain(theApp);
    // The native windows go while the layer's windows and the application
    // they call back into are still there.
    display_stop();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    display_start(&argc, argv);
    const int result = run(argc, argv);
    display_stop();
    return result;
}

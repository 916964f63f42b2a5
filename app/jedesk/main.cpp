// jedesk: the Japanese-to-English translation editor.
//
//   jedesk [--headless] [/FILE_TALM | /FILE_TEXT | ... | /Super | /C | /MC | /NO] [file]
//   jedesk -Embedding | -Automation     started by an automation client
//
// --headless runs without windows on the desktop even where a display is
// present. The string table and resources are read from the program's bin/.
#include <cstdio>
#include <string>
#include <vector>

#include "app/jedesk/jedesk_app.h"
#include "platform/display/display.h"
#include "platform/ole/driver.h"
#include "platform/status.h"

int main(int argc, char** argv) {
    display_start(&argc, argv);
    CJedeskApp theApp;
    const std::string bin = ole_program_bin() + "/";
    int badLine = 0;
    if (theApp.strings().Load(bin + "jedesk.str", &badLine) != ST_OK ||
        theApp.resources().Load(bin + "jedesk.rct") != ST_OK) {
        std::fprintf(stderr, "jedesk: cannot read %sjedesk.str or jedesk.rct\n", bin.c_str());
        return 1;
    }
    theApp.SetCommandLine(std::vector<std::string>(argv, argv + argc));
    const int code = AfxWinMain(theApp);
    // The native windows go while the window layer they show still stands.
    display_stop();
    return code;
}

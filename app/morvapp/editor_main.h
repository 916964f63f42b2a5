// The main function of an editor program: the display starts (real windows
// where a display answers, unless --headless), the program's string table and
// resource file are read from its bin/, and the application object `App`
// runs with the command line.
#pragma once

#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/mfc/app.h"

template <class App>
int RunEditor(const char* name, int argc, char** argv) {
    display_start(&argc, argv);
    int result = 1;
    {
        App theApp;
        if (theApp.LoadProgramFiles(name)) {
            theApp.SetCommandLine(std::vector<std::string>(argv, argv + argc));
            result = AfxWinMain(theApp);
        }
        // The native windows go while the layer's windows and the
        // application they call back into are still there.
        display_stop();
    }
    display_stop();
    return result;
}

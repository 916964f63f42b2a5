// The browser definition file: browser.def in the program's folder names the
// browser programs the web translation may drive, one a line, with the
// fields separated by tabs: the program file as registered under the system's
// App Paths, a label for the settings page, and an option word ("NewBrws_Off":
// show a translated page in the browser window already open). A fourth field
// is read and not used; further fields are ignored. Shift-JIS text.
#pragma once

#include <string>
#include <vector>

struct BrowserDef {
    std::string program, label, option;
};

// The definitions of folder/browser.def whose program is registered under App
// Paths with a file that exists, in the file's order. Only the first 4096
// bytes of the file are read; a missing file gives an empty list.
std::vector<BrowserDef> ReadBrowserDefinitions(const std::string& folder);

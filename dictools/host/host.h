// What the dictionary tools need of the application that runs them: where
// their messages to the user go, and the settings they read and keep (the
// places of their windows, the program folder, the example font, the setup
// sheet's first page). The application installs its own before it opens a
// tool; without one the tools show nothing and keep no places.
#pragma once

#include <string>

#include "platform/mfc/notice.h"
#include "platform/win/surface.h"

class CWnd;

class DictoolsHost {
public:
    virtual ~DictoolsHost() = default;
    // Null when messages are not shown.
    virtual NoticeSink* Notices() = 0;
    // Restores or keeps the place of `window` under `name`; false when no
    // place was kept.
    virtual bool LoadWindowRect(const char* name, CWnd* window) = 0;
    virtual void SaveWindowRect(const char* name, CWnd* window) = 0;
    // The program folder, ending in a backslash.
    virtual std::string ProgramFolder() = 0;
    // The font of example texts.
    virtual LOGFONT CorpusFont() = 0;
    // The page the setup sheet opens on next.
    virtual void SetSetupStartPage(int page) = 0;
};

// Installs `host` (null: none); the tools use the one installed when they
// act.
void SetDictoolsHost(DictoolsHost* host);
// The installed host, or one that shows and keeps nothing.
DictoolsHost& dictools_host();
// The installed host's notices, or null.
inline NoticeSink* dictools_notices() {
    return dictools_host().Notices();
}

// The browser bridge: serves the browsers' DDE verbs ("Netscape" and
// "IEXPLORE") and the automation class InternetExplorer.Application, and
// carries them out on a Chromium it starts and drives (platform/net's
// DevTools). One page stands for the browser's one window, window id 1;
// a top-level window of the bridge stands for its frame (its handle is
// the automation object's HWND, its caption the page's title).
//
// A page save (WWW_OpenURL with a file) is answered at once and done from
// the message loop: it reports its progress to the service the item names
// (WWW_BeginProgress, WWW_SetProgressRange, WWW_MakingProgress,
// WWW_EndProgress), and writes the bytes the page was loaded from. Every
// other verb first finishes the saves asked for before it.
#pragma once

#include <deque>
#include <string>

#include "platform/net/ddeml.h"
#include "platform/net/devtools.h"

constexpr DWORD kBridgeWindowId = 1;

struct SaveJob {
    std::string url;
    std::string file;      // a Linux path
    std::string progress;  // the service to report to, or empty
};

class Bridge {
public:
    static Bridge& Get();
    // Starts the browser and the frame window, and serves the DDE names
    // (when `serveDde`). ST_OK or the failure's status.
    int Start(bool headless, bool serveDde);
    void Stop();
    DevTools& Browser() { return browser_; }
    HWND Frame() const { return frame_; }

    // Loads `url` and shows it; the frame's caption follows the title.
    // ST_OK or DevTools::Navigate's status.
    int Show(const std::string& url);
    // A local path (Linux, or the programs' with '\') as a file: URL; an
    // http, https or about:blank URL as it is. Empty for anything else (a
    // script URL among them) and for what fails url_is_safe.
    static std::string AsUrl(const std::string& pathOrUrl);
    void RunJobs();

private:
    static HDDEDATA Callback(UINT type, UINT format, HCONV conv, HSZ topic, HSZ item, HDDEDATA data,
                             ULONG_PTR, ULONG_PTR);
    HDDEDATA Request(const std::string& topic, const std::string& item);
    HDDEDATA OpenUrl(const std::string& item);
    void Save(const SaveJob& job);
    void Report(const std::string& service, const char* topic, const std::string& item, bool poke);
    HDDEDATA Answer(const std::string& bytes);
    HDDEDATA AnswerId(DWORD id);

    DevTools browser_;
    HWND frame_ = nullptr;
    DWORD server_ = 0;
    DWORD client_ = 0;
    std::deque<SaveJob> jobs_;
};

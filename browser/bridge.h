// The browser bridge: serves the browsers' DDE verbs ("Netscape" and
// "IEXPLORE") and the automation class InternetExplorer.Application, and
// carries them out on a Chromium it starts and drives (platform/net's
// DevTools). One page stands for the browser's one window, window id 1;
// a top-level window of the bridge stands for its frame (its handle is
// the automation object's HWND, its caption the page's title, its place
// Chromium's window's and its client area the page's: bounds.h). The frame
// follows the browser's window when the bridge starts, is brought to the
// front and answers a verb; brought to the front it is the desktop's
// foreground window.
//
// A page save (WWW_OpenURL with a file) is answered at once and done from
// the message loop: it reports its progress to the service the item names
// (WWW_BeginProgress, WWW_SetProgressRange, WWW_MakingProgress,
// WWW_EndProgress), and writes the bytes the page was loaded from. Every
// other verb first finishes the saves asked for before it. A page loaded
// for a save is also kept in the bridge's page cache (<profile>/browser-cache,
// recorded in the URL cache), which "about:" + URL and "about:cache" describe
// as Netscape's pages did (cache_pages.h).
//
// Ctrl+C on the frame (a key from the foreground window's keyboard, which
// may be another process's) copies the page's selection to the desktop's
// clipboard as text: the focused frame's, or a focused text field's, cut
// at 1 MiB; a character with no Shift-JIS form becomes "?". Without a
// selection the clipboard keeps what it had.
//
// Started with -Control, the bridge also serves "SuiteBridge" with the topic
// "Control", whose pokes (item = setting, data = decimal text) script how it
// answers, so clients can be tried against a slow or silent browser and a
// save that grows:
//   AnswerDelay  ms each verb waits before it answers (at most 60000)
//   Silent       1: verbs get no answer
//   SaveSteps    a save writes its file in this many pieces (1 to 100)
//   SaveStepMs   the time between two pieces (at most 60000)
//   SaveEnd      0: a save does not report WWW_EndProgress
//   Select       the data is a text (Shift-JIS): its first occurrence in
//                the page (frames included) becomes the selection, its frame
//                focused; no acknowledgement when the page has none
//   Bounds       "left,top,width,height": moves the browser's window
// and answers the requests "Foregrounds": how many times the browser was
// brought to the front, and "Transactions": how many requests and pokes
// its verbs were sent, and "Frame": the frame window's handle (four bytes
// each); "Title" and "Text": the shown
// page's title and the text it shows, its frames' included (Shift-JIS with
// a NUL; no answer when a character has no Shift-JIS form), so a test can
// read back what the user would see; "Links": the HREF values of the shown
// page's links as written, one a line, so a test can follow one.
#pragma once

#include <deque>
#include <string>

#include "platform/net/ddeml.h"
#include "platform/net/devtools.h"

constexpr DWORD kBridgeWindowId = 1;

struct SaveJob {
    std::string url;       // the page to load, or empty when `page` is given
    std::string page;      // the bytes to save (the about: pages)
    std::string file;      // a Linux path
    std::string progress;  // the service to report to, or empty
};

// How the bridge answers; changed only through the control channel.
struct BridgeScript {
    DWORD answerDelayMs = 0;
    bool silent = false;
    int saveSteps = 1;
    DWORD saveStepMs = 0;
    bool saveEnd = true;
};

class Bridge {
public:
    static Bridge& Get();
    // Starts the browser and the frame window, and serves the DDE names
    // (when `serveDde`). ST_OK or the failure's status.
    int Start(bool headless, bool serveDde, bool control = false);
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
    // Brings the browser's page to the front (WWW_Activate, and a client's
    // SetForegroundWindow on the frame).
    void BringToFront();
    // Writes the next piece of a save written in pieces.
    void WriteStep();
    // Puts the page's selection on the clipboard (selection.cpp); false
    // when there is none or the clipboard could not be set.
    bool CopySelection();

private:
    static HDDEDATA Callback(UINT type, UINT format, HCONV conv, HSZ topic, HSZ item, HDDEDATA data,
                             ULONG_PTR, ULONG_PTR);
    HDDEDATA Request(const std::string& topic, const std::string& item);
    HDDEDATA OpenUrl(const std::string& item);
    HDDEDATA Control(const std::string& item, HDDEDATA data);
    HDDEDATA Select(HDDEDATA data);
    HDDEDATA Shown(const std::string& item);
    int StartCache();
    void Save(const SaveJob& job);
    void Keep(const std::string& url, const std::string& bytes);
    void Finish(const SaveJob& job);
    void Report(const std::string& service, const char* topic, const std::string& item, bool poke);
    HDDEDATA Answer(const std::string& bytes);
    HDDEDATA AnswerId(DWORD id);

    DevTools browser_;
    HWND frame_ = nullptr;
    DWORD server_ = 0;
    DWORD client_ = 0;
    std::deque<SaveJob> jobs_;
    std::string cacheDir_;  // Linux path of the page cache
    BridgeScript script_;
    DWORD foregrounds_ = 0;
    DWORD transactions_ = 0;
    // A save written in pieces: the job, its bytes and the pieces written.
    SaveJob stepping_;
    std::string stepBytes_;
    int stepsDone_ = 0;
    bool stepActive_ = false;
};

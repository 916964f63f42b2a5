// A Chromium driven through its DevTools protocol over a pipe
// (--remote-debugging-pipe: the browser reads commands on its descriptor 3
// and writes answers and events on 4, each a JSON text ended by a NUL).
//
// Start runs /usr/bin/chromium with an argument vector (never a shell),
// its own profile folder and switches that keep it off the network's
// background services; headless when asked. One page is attached and
// driven: Navigate waits, bounded, for the page's load; Url, Title,
// Source and Text read it. When the browser has gone, every call fails at once.
// Texts are UTF-8 here; callers convert at their edge.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class DevTools {
public:
    DevTools() = default;
    ~DevTools();
    DevTools(const DevTools&) = delete;
    DevTools& operator=(const DevTools&) = delete;

    // The browser program the bridge starts.
    static constexpr const char* kProgram = "/usr/bin/chromium";
    // Starts the browser with `profile` as its user-data folder and attaches
    // to its page. ST_OK, ST_NO_FORK when it cannot be started, ST_TIMEOUT
    // when it does not answer within `waitMs`.
    int Start(const std::string& profile, bool headless, int waitMs = 30000);
    bool Alive() const;
    pid_t Pid() const { return pid_; }
    // Loads `url` in the page and waits at most `waitMs` for its load event.
    // ST_OK, ST_TIMEOUT, ST_SOCK_CONNECT when the browser has gone,
    // ST_BAD_ARG for a URL that fails url_is_safe, or ST_FILE_OPEN when the
    // page could not be loaded (the browser then shows its error page).
    int Navigate(const std::string& url, int waitMs);
    // The page's present URL, title and (for Source) the bytes it was
    // loaded from; false when the browser did not answer.
    bool Url(std::string* out);
    bool Title(std::string* out);
    bool Source(std::string* out);
    // The text the page shows: its body's, then each frame's in document
    // order (frames of other origins included), one block a line apart.
    bool Text(std::string* out);
    // The HREF values of the page's links as written, one a line.
    bool Links(std::string* out);
    // Evaluates `expression` in each frame, the frame before its children,
    // in a world of its own made in that frame (so a frame of another
    // origin answers too): the strings the frames gave, in that order. Stops
    // after a frame that gives `stopAt` when it is not empty. False when
    // the browser did not answer or a frame gave no string.
    bool InFrames(const std::string& expression, std::vector<std::string>* values,
                  const std::string& stopAt = "");
    // Ends the browser: asks it to close, then kills it when it lingers.
    void Stop();
    // Runs on the reading thread for each event of the page: the method's
    // name ("Page.frameStartedLoading", "Page.loadEventFired", ...).
    void OnEvent(std::function<void(const std::string& method)> handler);

    // Sends a command and waits at most `waitMs` for its answer: the JSON
    // text of its "result", or false on an error, time-out or a dead browser.
    bool Call(const std::string& method, const std::string& paramsJson, std::string* resultJson,
              int waitMs = 10000, bool toPage = true);

private:
    void Read();
    bool Evaluate(const std::string& expression, std::string* out, int contextId = 0);

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    std::thread reader_;
    mutable std::mutex mu_;
    std::condition_variable cv_;
    bool dead_ = true;
    int nextId_ = 1;
    std::map<int, std::string> answers_;  // id to the whole answer
    int loads_ = 0;                       // load events of the page so far
    std::string session_;
    std::function<void(const std::string&)> handler_;
};

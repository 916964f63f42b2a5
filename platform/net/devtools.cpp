/*
 * Runs a browser as a child process and drives one page of it with JSON commands over two pipes.
 * Start spawns the child and a reading thread; the thread sorts what comes back, filing answers
 * under their id and passing page events to a counter and the handler. Call writes a command, then
 * sleeps until its answer is filed, the link ends or time runs out, and the page methods are built
 * on it. One mutex guards the state the two sides share. Stop ends the child before it joins the
 * reader, because the reader leaves its loop only when reading fails or ends.
 */
#include "platform/net/devtools.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/net/url.h"
#include "platform/status.h"

extern char** environ;

using json = nlohmann::json;

namespace {

constexpr size_t kMaxMessage = 64u << 20;  // an answer longer than this ends the link

// Polls every 10 ms instead of blocking, so the caller can turn to harsher means. The child is
// tried at least once, even with waitMs 0; 5000 gives 501 tries, about five seconds.
bool reap(pid_t pid, int waitMs) {
    for (int waited = 0; waited <= waitMs; waited += 10) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        usleep(10000);
    }
    return false;
}

}  // namespace

// A std::thread destroyed while still joinable ends the whole program, so the reader must be
// joined here.
DevTools::~DevTools() {
    Stop();
}

int DevTools::Start(const std::string& profile, bool headless, int waitMs) {
    int in[2], out[2];
    // Close-on-exec keeps these descriptors out of the browser, which gets only the copies made at
    // 3 and 4 below. If it also held our writing end of its command pipe, it would never see that
    // pipe end.
    if (pipe2(in, O_CLOEXEC) != 0)
        return ST_NO_FORK;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return ST_NO_FORK;
    }
    std::vector<std::string> args = {kProgram,
                                     "--remote-debugging-pipe",
                                     "--no-sandbox",
                                     "--disable-gpu",
                                     "--no-first-run",
                                     "--no-default-browser-check",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + profile};
    if (headless)
        args.push_back("--headless");
    args.push_back("about:blank");
    // argv points into the strings of args, so args must not change from here until the spawn is
    // done.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 3);
    posix_spawn_file_actions_adddup2(&actions, out[1], 4);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);  // its helpers end with it
    // Group 0 means a new group numbered like the child's pid, which is why Stop can signal the
    // group as -pid_.
    posix_spawnattr_setpgroup(&attr, 0);
    const int spawned = posix_spawn(&pid_, kProgram, &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // The child has its own copies. Keeping out[1] open here would stop Read from ever seeing the
    // end of the pipe when the browser exits.
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        // With no pid, Stop returns at once and closes nothing, so the pipe ends are closed here.
        pid_ = -1;
        close(in[1]);
        close(out[0]);
        return ST_NO_FORK;
    }
    toBrowser_ = in[1];
    fromBrowser_ = out[0];
    {
        // Cleared before the reader starts: done later, it could wipe out the mark of a reader
        // that had already ended.
        std::lock_guard lock(mu_);
        dead_ = false;
    }
    reader_ = std::thread([this] { Read(); });
    // Attaches to the page the browser opened.
    std::string result;
    // No session exists yet, so this goes to the browser itself. From here on a failure leaves the
    // child running until Stop or the destructor ends it.
    if (!Call("Target.getTargets", "{}", &result, waitMs, false))
        return ST_TIMEOUT;
    std::string target;
    for (const json& t : json::parse(result, nullptr, false).value("targetInfos", json::array()))
        if (t.value("type", "") == "page")
            target = t.value("targetId", "");
    if (target.empty())
        return ST_TIMEOUT;
    // With flatten, the page's messages travel on this same pipe and carry a sessionId, which Read
    // compares with session_.
    const json attach = {{"targetId", target}, {"flatten", true}};
    if (!Call("Target.attachToTarget", attach.dump(), &result, waitMs, false))
        return ST_TIMEOUT;
    {
        std::lock_guard lock(mu_);
        session_ = json::parse(result, nullptr, false).value("sessionId", "");
    }
    // The browser sends Page events only once they are enabled; without this Navigate would always
    // time out.
    return Call("Page.enable", "{}", &result, waitMs) ? ST_OK : ST_TIMEOUT;
}

bool DevTools::Alive() const {
    std::lock_guard lock(mu_);
    return !dead_;
}

// Read copies the handler before calling it, so an event already under way may still reach the old
// one after this returns.
void DevTools::OnEvent(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(mu_);
    handler_ = std::move(handler);
}

// A read may bring part of a message or several at once, so bytes gather in the buffer and are cut
// at each NUL.
void DevTools::Read() {
    std::string buffer;
    char chunk[65536];
    for (;;) {
        const ssize_t n = read(fromBrowser_, chunk, sizeof chunk);
        if (n <= 0)
            break;
        buffer.append(chunk, static_cast<size_t>(n));
        size_t end;
        while ((end = buffer.find('\0')) != std::string::npos) {
            // Parsing without exceptions gives a non-object for bad text, which is then skipped; a
            // throw here would end the program from this thread.
            const json message = json::parse(buffer.substr(0, end), nullptr, false);
            buffer.erase(0, end + 1);
            if (!message.is_object())
                continue;
            std::unique_lock lock(mu_);
            if (message.contains("id") && message["id"].is_number_integer()) {
                answers_[message["id"].get<int>()] = message.dump();
                // Wakes all waiters, since several threads may be in Call and each looks for its
                // own id.
                cv_.notify_all();
            } else if (message.value("sessionId", "") == session_) {
                const std::string method = message.value("method", "");
                if (method == "Page.loadEventFired") {
                    ++loads_;
                    cv_.notify_all();
                }
                // The handler runs on a copy and without the lock, so it may use OnEvent or Alive.
                // It must not wait in Call: the answer could be read only by this thread, so the
                // wait would run to its time-out.
                auto handler = handler_;
                lock.unlock();
                if (handler)
                    handler(method);
            }
        }
        // Whole messages are already cut out, so this measures only the unfinished one.
        if (buffer.size() > kMaxMessage)
            break;
    }
    std::lock_guard lock(mu_);
    // Set under the lock, then announced, so that calls in progress fail now and not at their
    // time-outs.
    dead_ = true;
    cv_.notify_all();
}

bool DevTools::Call(const std::string& method, const std::string& paramsJson,
                    std::string* resultJson, int waitMs, bool toPage) {
    int id;
    std::string text;
    {
        std::lock_guard lock(mu_);
        if (dead_)
            return false;
        id = nextId_++;
        json message = {
            {"id", id}, {"method", method}, {"params", json::parse(paramsJson, nullptr, false)}};
        // Without a sessionId the command is for the browser as a whole, as in Start and Stop.
        if (toPage && !session_.empty())
            message["sessionId"] = session_;
        text = message.dump();
    }
    text.push_back('\0');
    // A pipe may take only part of the text. The lock is not held here, so Read can keep emptying
    // the other pipe while this write blocks; otherwise both processes could end up waiting for
    // each other.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(toBrowser_, text.data() + done, text.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    std::unique_lock lock(mu_);
    // The condition is tested before sleeping, so an answer that arrived during the write is not
    // missed.
    cv_.wait_for(lock, std::chrono::milliseconds(waitMs),
                 [&] { return dead_ || answers_.count(id) != 0; });
    // Looked up even when the link has died: an answer that came in before the end still counts.
    auto it = answers_.find(id);
    if (it == answers_.end())
        return false;
    const json answer = json::parse(it->second, nullptr, false);
    answers_.erase(it);
    // A refused command is answered with an error in place of a result.
    if (!answer.contains("result"))
        return false;
    *resultJson = answer["result"].dump();
    return true;
}

int DevTools::Navigate(const std::string& url, int waitMs) {
    if (!url_is_safe(url))
        return ST_BAD_ARG;
    int before;
    {
        std::lock_guard lock(mu_);
        // Counted before the command goes out, because the load event can overtake the answer. If
        // loads_ was 3 and becomes 4 while Call still waits, the wait below ends at once.
        before = loads_;
    }
    std::string result;
    if (!Call("Page.navigate", json{{"url", url}}.dump(), &result, waitMs))
        return Alive() ? ST_TIMEOUT : ST_SOCK_CONNECT;
    const json r = json::parse(result, nullptr, false);
    std::unique_lock lock(mu_);
    // The answer and the load each get the full waitMs, so the whole call may take twice that.
    const bool loaded = cv_.wait_for(lock, std::chrono::milliseconds(waitMs),
                                     [&] { return dead_ || loads_ != before; });
    if (dead_)
        return ST_SOCK_CONNECT;
    if (!loaded)
        return ST_TIMEOUT;
    // A failed load still fires a load event for the browser's error page; only errorText in the
    // answer tells them apart.
    return r.is_object() && r.contains("errorText") ? ST_FILE_OPEN : ST_OK;
}

// Only a string value counts: an expression that gives a number or undefined returns false and
// leaves *out alone. A contextId of 0 means the page's own world.
bool DevTools::Evaluate(const std::string& expression, std::string* out, int contextId) {
    std::string result;
    json params = {{"expression", expression}, {"returnByValue", true}};
    if (contextId != 0)
        params["contextId"] = contextId;
    if (!Call("Runtime.evaluate", params.dump(), &result))
        return false;
    const json r = json::parse(result, nullptr, false);
    if (!r.is_object() || !r.contains("result") || !r["result"].contains("value") ||
        !r["result"]["value"].is_string())
        return false;
    *out = r["result"]["value"].get<std::string>();
    return true;
}

bool DevTools::Url(std::string* out) {
    return Evaluate("location.href", out);
}

bool DevTools::Title(std::string* out) {
    return Evaluate("document.title", out);
}

bool DevTools::Links(std::string* out) {
    return Evaluate("Array.from(document.links, a => a.getAttribute('href')).join('\\n')", out);
}

namespace {

// The ids of a frame tree's frames, the frame before its children.
void frame_ids(const json& tree, std::vector<std::string>* ids) {
    if (!tree.is_object() || !tree.contains("frame"))
        return;
    ids->push_back(tree["frame"].value("id", ""));
    if (tree.contains("childFrames") && tree["childFrames"].is_array())
        for (const json& child : tree["childFrames"])
            frame_ids(child, ids);
}

}  // namespace

bool DevTools::InFrames(const std::string& expression, std::vector<std::string>* values,
                        const std::string& stopAt) {
    std::string tree;
    if (!Call("Page.getFrameTree", "{}", &tree))
        return false;
    const json t = json::parse(tree, nullptr, false);
    std::vector<std::string> ids;
    if (t.is_object())
        frame_ids(t.value("frameTree", json()), &ids);
    if (ids.empty())
        return false;
    values->clear();
    for (const std::string& id : ids) {
        std::string world, value;
        // An isolated world sees the frame's document but not the variables of the page's scripts.
        const json params = {{"frameId", id}, {"worldName", "suite-frames"}};
        if (!Call("Page.createIsolatedWorld", params.dump(), &world))
            return false;
        const json w = json::parse(world, nullptr, false);
        // 0 stands for no context; passed on, it would make Evaluate run in the main page instead
        // of this frame.
        const int context = w.is_object() ? w.value("executionContextId", 0) : 0;
        if (context == 0 || !Evaluate(expression, &value, context))
            return false;
        values->push_back(std::move(value));
        // The matching value is already stored, so it is the last one the caller gets.
        if (!stopAt.empty() && values->back() == stopAt)
            break;
    }
    return true;
}

bool DevTools::Text(std::string* out) {
    std::vector<std::string> texts;
    if (!InFrames("document.body ? document.body.innerText : ''", &texts))
        return false;
    out->clear();
    // Empty frames add no blank line: "A", "" and "B" give "A\nB".
    for (const std::string& text : texts)
        if (!text.empty())
            *out += (out->empty() ? "" : "\n") + text;
    return true;
}

// Asks for the resource as it was loaded, not the document as scripts have since changed it. The
// request needs both the main frame's id and its URL, hence the resource tree first.
bool DevTools::Source(std::string* out) {
    std::string tree;
    if (!Call("Page.getResourceTree", "{}", &tree))
        return false;
    const json t = json::parse(tree, nullptr, false);
    if (!t.is_object() || !t.contains("frameTree"))
        return false;
    const json& frame = t["frameTree"]["frame"];
    const json params = {{"frameId", frame.value("id", "")}, {"url", frame.value("url", "")}};
    std::string content;
    if (!Call("Page.getResourceContent", params.dump(), &content))
        return false;
    const json c = json::parse(content, nullptr, false);
    if (!c.is_object() || !c.contains("content") || !c["content"].is_string())
        return false;
    *out = c["content"].get<std::string>();
    if (c.value("base64Encoded", false)) {
        static const std::string digits =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string bytes;
        unsigned value = 0;
        int bits = 0;
        for (char ch : *out) {
            const size_t d = digits.find(ch);
            if (d == std::string::npos)
                continue;  // padding
            // Each digit adds 6 bits and each full 8 leave as a byte. For "TW", 19 and 22 give
            // 1238 in 12 bits; shifted right by 4 that is 77, "M", and 4 bits wait for the next
            // digit. Old high bits run off the unsigned value harmlessly.
            value = (value << 6) | static_cast<unsigned>(d);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                bytes.push_back(static_cast<char>((value >> bits) & 0xFF));
            }
        }
        *out = std::move(bytes);
    }
    return true;
}

void DevTools::Stop() {
    if (pid_ <= 0)
        return;
    std::string ignored;
    if (Alive())
        Call("Browser.close", "{}", &ignored, 3000, false);
    // Closing the command pipe gives the browser an end of input, a second sign to quit if the
    // close command did not get through.
    if (toBrowser_ >= 0)
        close(toBrowser_);
    toBrowser_ = -1;
    if (!reap(pid_, 5000)) {
        kill(-pid_, SIGKILL);  // the browser's own process group
        // This wait may block, since a killed process cannot linger by choice; it also clears the
        // zombie.
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    // The join comes before the close below, or the reader could read from a descriptor number
    // already reused for something else.
    if (reader_.joinable())
        reader_.join();
    if (fromBrowser_ >= 0)
        close(fromBrowser_);
    fromBrowser_ = -1;
}

/*
 * Keeps one clipboard per process behind a mutex and joins it to two outer copies: the desktop's
 * stored file and the system clipboard behind the bridge. Opening claims it for the calling
 * thread, takes the desktop's lock and loads the stored formats; the calls in between work on the
 * map in memory; closing writes a changed map back, drops the lock and publishes the text. The
 * bridge is called with the mutex released. Registered format names have a mutex of their own,
 * which storing takes while the clipboard's is held.
 */
#include "platform/win/clipboard.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/win/clipboard_store.h"
#include "platform/win/queue.h"

namespace {

struct Clipboard {
    std::mutex mu;
    bool open = false;
    std::thread::id opener;
    std::map<UINT, std::string> data;  // while open; always without a desktop
    bool changed = false;              // since the clipboard was opened
    bool store = false;                // the data goes to the desktop at the close
    std::string dir;                   // the desktop's folder while open, or empty
    int lock = -1;                     // the desktop's lock while open
    ClipboardBridge* bridge = nullptr;
};

Clipboard& board() {
    static Clipboard c;
    return c;
}

// The caller holds `mu`. `opener` keeps its value after a close, so `open` has to be tested with
// it.
bool opened_here(const Clipboard& c) {
    return c.open && c.opener == std::this_thread::get_id();
}

// The system clipboard's text when another program set it since the last
// look; false when there is none or no window may take it now.
bool system_text(Clipboard& c, std::string* text) {
    ClipboardBridge* bridge = nullptr;
    {
        std::lock_guard lock(c.mu);
        // Take uses the text up, so it is not asked while the clipboard is open: the text stays
        // waiting for a later look.
        bridge = c.open ? nullptr : c.bridge;
    }
    return bridge != nullptr && bridge->Take(text);
}

size_t total_bytes(const std::map<UINT, std::string>& data) {
    size_t total = 0;
    for (const auto& entry : data)
        total += entry.second.size();
    return total;
}

}  // namespace

namespace {

struct FormatNames {
    std::mutex mu;
    std::map<UINT, std::string> names;  // the first spelling registered
};

FormatNames& format_names() {
    static FormatNames names;
    return names;
}

}  // namespace

UINT RegisterClipboardFormat(const char* name) {
    const UINT format = RegisterWindowMessage(name);
    if (format != 0) {
        FormatNames& f = format_names();
        std::lock_guard lock(f.mu);
        // emplace leaves an existing entry alone: after "Foo", registering "FOO" gives the same
        // number and the name stays "Foo".
        f.names.emplace(format, name);
    }
    return format;
}

int GetClipboardFormatName(UINT format, char* buffer, int size) {
    FormatNames& f = format_names();
    std::lock_guard lock(f.mu);
    auto it = f.names.find(format);
    if (it == f.names.end() || buffer == nullptr || size < 1)
        return 0;
    // One byte is kept for the NUL: "Format" into a buffer of 4 copies "For" and returns 3.
    const size_t n = std::min(it->second.size(), static_cast<size_t>(size - 1));
    it->second.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

void SetClipboardBridge(ClipboardBridge* bridge) {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    c.bridge = bridge;
}

BOOL OpenClipboard(HWND) {
    Clipboard& c = board();
    std::string text;
    const bool fromSystem = system_text(c, &text);
    {
        std::lock_guard lock(c.mu);
        if (c.open)
            return FALSE;
        // Claiming it before the mutex is released makes other threads fail at the test above
        // while this one waits for the desktop's lock and reads the file. A failure to get that
        // lock has to undo the claim.
        c.open = true;  // held for this thread while the desktop's lock is taken
        c.opener = std::this_thread::get_id();
        c.changed = false;
        c.store = false;
    }
    std::string dir = clipstore::folder();
    const int held = dir.empty() ? -1 : clipstore::lock(dir);
    if (!dir.empty() && held < 0) {
        std::lock_guard lock(c.mu);
        c.open = false;
        return FALSE;
    }
    std::optional<std::map<UINT, std::string>> stored;
    if (!dir.empty())
        stored = clipstore::read(dir);
    std::lock_guard lock(c.mu);
    c.dir = std::move(dir);
    c.lock = held;
    if (stored)
        c.data = std::move(*stored);
    // Text from another program replaces all the stored formats. Only `store` is set, not
    // `changed`, so the close writes it for the other processes but does not publish it back to
    // the system clipboard it came from.
    if (fromSystem) {
        c.data.clear();
        c.data[CF_TEXT] = std::move(text);
        c.store = true;
    }
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& c = board();
    std::unique_lock lock(c.mu);
    if (!opened_here(c))
        return FALSE;
    bool stored = true;
    if (c.lock >= 0) {
        if (c.changed || c.store)
            stored = clipstore::write(c.dir, c.data);
        // Closing the descriptor releases the desktop's lock, so it must come after the write.
        close(c.lock);
        c.lock = -1;
    }
    c.open = false;
    // Data that could not be stored is not published either, so the system clipboard does not get
    // text the other processes cannot see.
    ClipboardBridge* bridge = c.changed && stored ? c.bridge : nullptr;
    if (bridge == nullptr)
        return stored ? TRUE : FALSE;
    auto it = c.data.find(CF_TEXT);
    std::optional<std::string> text;
    if (it != c.data.end())
        text = it->second;
    // The text was copied above because another thread may open and change the map once the mutex
    // is released.
    lock.unlock();
    bridge->Publish(text ? &*text : nullptr);
    return TRUE;
}

BOOL EmptyClipboard() {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    if (!opened_here(c))
        return FALSE;
    c.data.clear();
    // Emptying counts as a change: a close straight after it stores no formats and publishes null.
    c.changed = true;
    return TRUE;
}

BOOL SetClipboardData(UINT format, const void* data, size_t size) {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    if (!opened_here(c) || format == 0 || (data == nullptr && size > 0))
        return FALSE;
    auto it = c.data.find(format);
    // The bytes being replaced do not count against the limit: with 10 MiB held as CF_TEXT alone,
    // setting 12 MiB of CF_TEXT finds `others` at 0 and fits within 16 MiB.
    const size_t others = total_bytes(c.data) - (it != c.data.end() ? it->second.size() : 0);
    if (size > kClipboardMaxBytes - others)
        return FALSE;
    c.data[format].assign(static_cast<const char*>(data), size);
    c.changed = true;
    return TRUE;
}

BOOL GetClipboardData(UINT format, std::string* out) {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    auto it = c.data.find(format);
    if (!opened_here(c) || it == c.data.end())
        return FALSE;
    *out = it->second;
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    Clipboard& c = board();
    std::string text;
    if (system_text(c, &text) && OpenClipboard(nullptr)) {
        // The system's text becomes the clipboard's, for every process.
        {
            std::lock_guard lock(c.mu);
            c.data.clear();
            c.data[CF_TEXT] = std::move(text);
            c.store = true;
        }
        // This close stores the text for the desktop; `changed` is still false, so nothing is
        // published.
        CloseClipboard();
    }
    {
        std::lock_guard lock(c.mu);
        // While any thread here has it open, the map may hold changes the file lacks, so the map
        // answers.
        if (c.open)
            return c.data.count(format) > 0;
    }
    const std::string dir = clipstore::folder();
    if (!dir.empty())
        return clipstore::holds(dir, format);
    std::lock_guard lock(c.mu);
    return c.data.count(format) > 0;
}

UINT EnumClipboardFormats(UINT format) {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    if (!opened_here(c))
        return 0;
    // Strictly greater, so passing back each result walks the map: with formats 1 and 13, 0 gives
    // 1, 1 gives 13 and 13 gives 0.
    auto it = c.data.upper_bound(format);
    return it == c.data.end() ? 0 : it->first;
}

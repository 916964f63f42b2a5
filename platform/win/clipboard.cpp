#include "platform/win/clipboard.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/win/queue.h"

namespace {

struct Clipboard {
    std::mutex mu;
    bool open = false;
    std::thread::id opener;
    std::map<UINT, std::string> data;
    bool changed = false;  // since the clipboard was opened
    ClipboardBridge* bridge = nullptr;
};

Clipboard& board() {
    static Clipboard c;
    return c;
}

bool opened_here(const Clipboard& c) {
    return c.open && c.opener == std::this_thread::get_id();
}

// The bridge, while no window has the clipboard open.
ClipboardBridge* bridge_of(Clipboard& c) {
    std::lock_guard lock(c.mu);
    return c.open ? nullptr : c.bridge;
}

// Takes the system clipboard's text when another program set it.
void follow_system(Clipboard& c) {
    ClipboardBridge* bridge = bridge_of(c);
    std::string text;
    if (bridge == nullptr || !bridge->Take(&text))
        return;
    std::lock_guard lock(c.mu);
    if (c.open)
        return;
    c.data.clear();
    c.data[CF_TEXT] = std::move(text);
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
    follow_system(c);
    std::lock_guard lock(c.mu);
    if (c.open)
        return FALSE;
    c.open = true;
    c.changed = false;
    c.opener = std::this_thread::get_id();
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& c = board();
    std::unique_lock lock(c.mu);
    if (!opened_here(c))
        return FALSE;
    c.open = false;
    ClipboardBridge* bridge = c.changed ? c.bridge : nullptr;
    if (bridge == nullptr)
        return TRUE;
    auto it = c.data.find(CF_TEXT);
    std::optional<std::string> text;
    if (it != c.data.end())
        text = it->second;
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
    c.changed = true;
    return TRUE;
}

BOOL SetClipboardData(UINT format, const void* data, size_t size) {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    if (!opened_here(c) || format == 0 || (data == nullptr && size > 0))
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
    follow_system(c);
    std::lock_guard lock(c.mu);
    return c.data.count(format) > 0;
}

UINT EnumClipboardFormats(UINT format) {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    if (!opened_here(c))
        return 0;
    auto it = c.data.upper_bound(format);
    return it == c.data.end() ? 0 : it->first;
}

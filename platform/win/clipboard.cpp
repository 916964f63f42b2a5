#include "platform/win/clipboard.h"

#include <map>
#include <mutex>
#include <thread>

#include "platform/win/queue.h"

namespace {

struct Clipboard {
    std::mutex mu;
    bool open = false;
    std::thread::id opener;
    std::map<UINT, std::string> data;
};

Clipboard& board() {
    static Clipboard c;
    return c;
}

bool opened_here(const Clipboard& c) {
    return c.open && c.opener == std::this_thread::get_id();
}

}  // namespace

UINT RegisterClipboardFormat(const char* name) {
    return RegisterWindowMessage(name);
}

BOOL OpenClipboard(HWND) {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    if (c.open)
        return FALSE;
    c.open = true;
    c.opener = std::this_thread::get_id();
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    if (!opened_here(c))
        return FALSE;
    c.open = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    if (!opened_here(c))
        return FALSE;
    c.data.clear();
    return TRUE;
}

BOOL SetClipboardData(UINT format, const void* data, size_t size) {
    Clipboard& c = board();
    std::lock_guard lock(c.mu);
    if (!opened_here(c) || format == 0 || (data == nullptr && size > 0))
        return FALSE;
    c.data[format].assign(static_cast<const char*>(data), size);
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
    std::lock_guard lock(c.mu);
    return c.data.count(format) > 0;
}

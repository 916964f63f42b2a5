/*
 * Hands dropped files to the nearest window under the pointer that accepts them. DeliverDropFiles
 * stores the paths and the point in a table, sends WM_DROPFILES with the entry's number as the
 * handle, and removes the entry when the send returns. The query functions look that number up
 * under the same mutex, so a freed handle finds nothing.
 */
#include "platform/win/drop.h"

#include <map>
#include <mutex>

#include "platform/text/convert.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

struct Drop {
    std::vector<std::string> files;
    POINT point;  // in the client coordinates of the target
    bool inClient;
};

std::mutex g_drop_mu;
std::map<uintptr_t, Drop> g_drops;
// Counts from 1 so that the first handle is not null.
uintptr_t g_next = 1;

HDROP handle_of(uintptr_t id) {
    return reinterpret_cast<HDROP>(id);
}

bool accepts(HWND hwnd) {
    return (GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
}

}  // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    const LONG style = GetWindowLong(hwnd, GWL_EXSTYLE);
    SetWindowLong(hwnd, GWL_EXSTYLE,
                  accept ? LONG(style | WS_EX_ACCEPTFILES) : LONG(style & ~WS_EX_ACCEPTFILES));
}

UINT DragQueryFile(HDROP drop, UINT index, char* file, UINT size) {
    std::lock_guard lock(g_drop_mu);
    auto it = g_drops.find(reinterpret_cast<uintptr_t>(drop));
    if (it == g_drops.end())
        return 0;
    const std::vector<std::string>& files = it->second.files;
    if (index == 0xFFFFFFFFu)
        return UINT(files.size());
    if (index >= files.size())
        return 0;
    // Without a buffer the answer is the path's length in bytes, NUL not counted.
    if (file == nullptr)
        return UINT(files[index].size());
    return size == 0 ? 0 : UINT(text_copy(file, size, files[index]));
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
    std::lock_guard lock(g_drop_mu);
    auto it = g_drops.find(reinterpret_cast<uintptr_t>(drop));
    if (it == g_drops.end() || point == nullptr)
        return FALSE;
    *point = it->second.point;
    return it->second.inClient ? TRUE : FALSE;
}

void DragFinish(HDROP drop) {
    std::lock_guard lock(g_drop_mu);
    g_drops.erase(reinterpret_cast<uintptr_t>(drop));
}

HWND DropTarget(POINT at) {
    HWND target = WindowFromPoint(at);
    while (target != nullptr && !accepts(target))
        target = GetParent(target);
    return target;
}

HWND DeliverDropFiles(const std::vector<std::string>& files, POINT at) {
    HWND target = DropTarget(at);
    if (target == nullptr || files.empty())
        return nullptr;
    POINT local = at;
    ScreenToClient(target, &local);
    RECT client;
    GetClientRect(target, &client);
    // The right and bottom edges are outside: in a client area 100 wide, x 99 is in and x 100 is
    // out.
    const bool inClient = local.x >= client.left && local.x < client.right &&
                          local.y >= client.top && local.y < client.bottom;
    uintptr_t id;
    {
        // The lock ends before the send, because a handler that calls DragQueryFile takes the same
        // mutex and would deadlock.
        std::lock_guard lock(g_drop_mu);
        id = g_next++;
        g_drops[id] = Drop{files, local, inClient};
    }
    SendMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(handle_of(id)), 0);
    // Erasing an entry the handler already freed does nothing; this one covers a handler that did
    // not call DragFinish.
    DragFinish(handle_of(id));
    return target;
}

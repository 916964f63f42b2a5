#include "platform/win/drop.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>

#include "platform/win/messages.h"
#include "platform/win/queue.h"

namespace {

std::mutex g_mu;
std::set<HWND> g_accepting;
std::map<uintptr_t, std::vector<std::string>> g_drops;
uintptr_t g_nextDrop = 0;

}  // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    std::lock_guard guard(g_mu);
    if (accept)
        g_accepting.insert(hwnd);
    else
        g_accepting.erase(hwnd);
}

UINT DragQueryFile(HDROP drop, UINT index, std::string* path) {
    std::lock_guard guard(g_mu);
    auto it = g_drops.find(reinterpret_cast<uintptr_t>(drop));
    if (it == g_drops.end())
        return 0;
    if (index == 0xFFFFFFFF)
        return static_cast<UINT>(it->second.size());
    if (index >= it->second.size())
        return 0;
    *path = it->second[index];
    return static_cast<UINT>(path->size());
}

void DragFinish(HDROP drop) {
    std::lock_guard guard(g_mu);
    g_drops.erase(reinterpret_cast<uintptr_t>(drop));
}

BOOL DeliverDropFiles(HWND hwnd, const std::vector<std::string>& paths) {
    uintptr_t drop = 0;
    {
        std::lock_guard guard(g_mu);
        if (g_accepting.count(hwnd) == 0)
            return FALSE;
        drop = ++g_nextDrop;
        g_drops[drop] = paths;
    }
    SendMessage(hwnd, WM_DROPFILES, static_cast<WPARAM>(drop), 0);
    return TRUE;
}

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/win/desktop_state.h"
#include "platform/win/messages.h"

using namespace winstate;

namespace {

struct ClassEntry {
    std::string name;
    UINT style;
    WNDPROC proc;
    HCURSOR cursor;
};

std::map<std::string, ClassEntry>& classes() {
    static std::map<std::string, ClassEntry> table;
    return table;
}

std::string folded(const char* name) {
    std::string s = name != nullptr ? name : "";
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The handle of serial `n` of this process: the process id above, the
// serial below, so that handles of the processes of a desktop differ.
HWND make_handle(uint32_t serial) {
    uint64_t value = (static_cast<uint64_t>(getpid()) << 32) | serial;
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(value));
}

constexpr int kScrollBarSize = 16;

// The window and all its descendants, parents before children.
void collect_tree(HWND hwnd, std::vector<HWND>& out) {
    Window* w = find(hwnd);
    if (w == nullptr)
        return;
    out.push_back(hwnd);
    for (HWND child : w->children)
        collect_tree(child, out);
}

bool in_tree(const std::vector<HWND>& tree, HWND hwnd) {
    return hwnd != nullptr && std::find(tree.begin(), tree.end(), hwnd) != tree.end();
}

// Removes a destroyed window: from its parent, with its timers, posted and
// pending sent messages (the senders get 0).
void unlink(HWND hwnd) {
    Desktop& d = desktop();
    Window* w = find(hwnd);
    if (w == nullptr)
        return;
    if (Window* parent = find(w->parent))
        std::erase(parent->children, hwnd);
    Queue& q = *w->queue;
    std::erase_if(q.timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
    std::erase_if(q.posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    std::erase_if(q.sent, [hwnd](const std::shared_ptr<SentMessage>& s) {
        if (s->hwnd != hwnd)
            return false;
        s->done = true;
        s->replyTo->wake.notify_all();
        return true;
    });
    if (q.caret.owner == hwnd)
        q.caret = Caret{};
    d.windows.erase(reinterpret_cast<uintptr_t>(hwnd));
}

// The window is visible and so are its ancestors. Lock held.
bool visible_chain(const Window* w) {
    for (; w != nullptr; w = find(w->parent))
        if ((w->style & WS_VISIBLE) == 0)
            return false;
    return true;
}

HWND child_at(HWND hwnd, POINT at) {
    Window* w = find(hwnd);
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* c = find(*it);
        if (c == nullptr || (c->style & WS_VISIBLE) == 0 || (c->style & WS_DISABLED) != 0)
            continue;
        POINT o = client_origin(*w);
        RECT r = c->rect;
        OffsetRect(&r, o.x, o.y);
        if (PtInRect(&r, at))
            return child_at(*it, at);
    }
    return hwnd;
}

}  // namespace

namespace winstate {

RECT client_rect(const Window& w) {
    int width = w.rect.right - w.rect.left;
    int height = w.rect.bottom - w.rect.top;
    if ((w.style & WS_CHILD) != 0) {
        if ((w.style & WS_BORDER) != 0) {
            width -= 2;
            height -= 2;
        }
        if ((w.style & WS_VSCROLL) != 0)
            width -= kScrollBarSize;
        if ((w.style & WS_HSCROLL) != 0)
            height -= kScrollBarSize;
    }
    return RECT{0, 0, std::max(width, 0), std::max(height, 0)};
}

POINT client_origin(const Window& w) {
    POINT p{w.rect.left, w.rect.top};
    if ((w.style & WS_CHILD) != 0 && (w.style & WS_BORDER) != 0) {
        p.x += 1;
        p.y += 1;
    }
    if (const Window* parent = find(w.parent)) {
        POINT o = client_origin(*parent);
        p.x += o.x;
        p.y += o.y;
    }
    return p;
}

}  // namespace winstate

ATOM RegisterClass(const WNDCLASS* wc) {
    if (wc == nullptr || wc->lpszClassName == nullptr || *wc->lpszClassName == '\0' ||
        wc->lpfnWndProc == nullptr)
        return 0;
    std::lock_guard lock(desktop().mu);
    auto [it, added] =
        classes().emplace(folded(wc->lpszClassName),
                          ClassEntry{wc->lpszClassName, wc->style, wc->lpfnWndProc, wc->hCursor});
    return added ? static_cast<ATOM>(WM_REGISTERED_FIRST + classes().size()) : 0;
}

BOOL UnregisterClass(const char* name) {
    std::lock_guard lock(desktop().mu);
    return classes().erase(folded(name)) > 0;
}

BOOL GetClassInfo(const char* name, WNDCLASS* out) {
    std::lock_guard lock(desktop().mu);
    auto it = classes().find(folded(name));
    if (it == classes().end())
        return FALSE;
    *out = WNDCLASS{it->second.style, it->second.proc, it->second.cursor, it->second.name.c_str()};
    return TRUE;
}

int GetClassName(HWND hwnd, char* buffer, int size) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr || size < 1)
        return 0;
    int n = std::min<int>(size - 1, static_cast<int>(w->className.size()));
    std::memcpy(buffer, w->className.data(), n);
    buffer[n] = '\0';
    return n;
}

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, UINT id, void* param) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    auto cls = classes().find(folded(className));
    if (cls == classes().end() || (parent != nullptr && find(parent) == nullptr) ||
        ((style & WS_CHILD) != 0 && parent == nullptr))
        return nullptr;
    auto w = std::make_shared<Window>();
    HWND hwnd = make_handle(d.nextSerial++);
    w->handle = hwnd;
    w->className = cls->second.name;
    w->proc = cls->second.proc;
    w->classStyle = cls->second.style;
    w->classCursor = cls->second.cursor;
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->id = (style & WS_CHILD) != 0 ? id : 0;
    w->parent = parent;
    w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    w->text = windowName != nullptr ? windowName : "";
    w->queue = own_queue();
    d.windows[reinterpret_cast<uintptr_t>(hwnd)] = w;
    if (parent != nullptr)
        find(parent)->children.push_back(hwnd);
    CREATESTRUCT cs{param, parent, w->id,      height,    width,  y,
                    x,     style,  windowName, className, exStyle};
    LPARAM csArg = reinterpret_cast<LPARAM>(&cs);
    if (call(lock, hwnd, WM_NCCREATE, 0, csArg) == FALSE) {
        call(lock, hwnd, WM_NCDESTROY, 0, 0);
        unlink(hwnd);
        return nullptr;
    }
    if (call(lock, hwnd, WM_CREATE, 0, csArg) == -1) {
        lock.unlock();
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (Window* made = find(hwnd)) {
        RECT client = client_rect(*made);
        RECT at = made->rect;
        call(lock, hwnd, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
        call(lock, hwnd, WM_MOVE, 0,
             MAKELPARAM(static_cast<WORD>(at.left), static_cast<WORD>(at.top)));
    }
    lock.unlock();
    if ((style & WS_VISIBLE) != 0)
        ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    Window* w = find(hwnd);
    if (w == nullptr || w->destroying)
        return FALSE;
    std::vector<HWND> tree;
    collect_tree(hwnd, tree);
    for (HWND h : tree)
        find(h)->destroying = true;
    if (in_tree(tree, d.focus)) {
        HWND old = d.focus;
        d.focus = nullptr;
        call(lock, old, WM_KILLFOCUS, 0, 0);
    }
    if (in_tree(tree, d.capture)) {
        HWND old = d.capture;
        d.capture = nullptr;
        call(lock, old, WM_CAPTURECHANGED, 0, 0);
    }
    if (Window* still = find(hwnd))
        still->style &= ~WS_VISIBLE;
    for (HWND h : tree)
        call(lock, h, WM_DESTROY, 0, 0);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        call(lock, *it, WM_NCDESTROY, 0, 0);
        unlink(*it);
    }
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    return find(hwnd) != nullptr;
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_NCCREATE:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_PAINT:
            ValidateRect(hwnd, nullptr);
            return 0;
        case WM_SETTEXT:
            return SetWindowText(hwnd, reinterpret_cast<const char*>(lParam));
        case WM_GETTEXT:
            return GetWindowText(hwnd, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
        case WM_SETCURSOR: {
            // The parent decides first; then the class cursor, for the client area.
            HWND parent = GetParent(hwnd);
            if (parent != nullptr && SendMessage(parent, WM_SETCURSOR, wParam, lParam) != 0)
                return TRUE;
            HCURSOR cursor = nullptr;
            {
                std::lock_guard lock(desktop().mu);
                if (Window* w = find(hwnd))
                    cursor = w->classCursor;
            }
            if (cursor != nullptr && LOWORD(static_cast<uintptr_t>(lParam)) == HTCLIENT) {
                SetCursor(cursor);
                return TRUE;
            }
            return FALSE;
        }
        default:
            return 0;
    }
}

HWND GetParent(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    return w != nullptr ? w->parent : nullptr;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    for (Window* w = find(hwnd); w != nullptr; w = find(w->parent))
        if (w->parent == parent && parent != nullptr)
            return TRUE;
    return FALSE;
}

HWND GetDlgItem(HWND parent, int id) {
    std::lock_guard lock(desktop().mu);
    Window* p = find(parent);
    if (p == nullptr)
        return nullptr;
    for (HWND child : p->children)
        if (static_cast<int>(find(child)->id) == id)
            return child;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    return w != nullptr ? static_cast<int>(w->id) : 0;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return nullptr;
    if (relation == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front();
    if (relation == GW_HWNDNEXT) {
        Window* p = find(w->parent);
        if (p == nullptr)
            return nullptr;
        auto it = std::find(p->children.begin(), p->children.end(), hwnd);
        return it + 1 < p->children.end() ? *(it + 1) : nullptr;
    }
    return nullptr;
}

BOOL ShowWindow(HWND hwnd, int command) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    bool was = (w->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    if (was == show)
        return was;
    call(lock, hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    w = find(hwnd);
    if (w == nullptr)
        return was;
    if (show) {
        w->style |= WS_VISIBLE;
        w->update.Add(client_rect(*w));
        w->erase = true;
        w->queue->wake.notify_all();
        return was;
    }
    w->style &= ~WS_VISIBLE;
    bool focusInside = d.focus == hwnd;
    for (Window* f = find(d.focus); f != nullptr && !focusInside; f = find(f->parent))
        focusInside = f->parent == hwnd;
    if (focusInside) {
        HWND old = d.focus;
        d.focus = nullptr;
        call(lock, old, WM_KILLFOCUS, 0, 0);
    }
    return was;
}

BOOL IsWindowVisible(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    return w != nullptr && visible_chain(w);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (wasDisabled == !enable)
        return wasDisabled;
    w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
    call(lock, hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    return w != nullptr && (w->style & WS_DISABLED) == 0;
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return 1920;
        case SM_CYSCREEN:
            return 1080;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
            return kScrollBarSize;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        default:
            return 0;
    }
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    std::unique_lock lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    RECT before = w->rect;
    RECT beforeClient = client_rect(*w);
    w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    RECT client = client_rect(*w);
    if (repaint) {
        w->update.Add(client);
        w->erase = true;
        w->queue->wake.notify_all();
    } else {
        w->update.Intersect(client);
    }
    if (before.left != x || before.top != y)
        call(lock, hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    if (!(beforeClient == client))
        call(lock, hwnd, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    *rect = w->rect;
    if (Window* parent = find(w->parent)) {
        POINT o = client_origin(*parent);
        OffsetRect(rect, o.x, o.y);
    }
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    *rect = client_rect(*w);
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    POINT o = client_origin(*w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    POINT o = client_origin(*w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

HWND WindowFromPoint(POINT point) {
    Desktop& d = desktop();
    std::lock_guard lock(d.mu);
    // Top-level windows made later lie above those made earlier.
    for (auto it = d.windows.rbegin(); it != d.windows.rend(); ++it) {
        const Window& w = *it->second;
        if (w.parent == nullptr && (w.style & WS_VISIBLE) != 0 && (w.style & WS_DISABLED) == 0 &&
            PtInRect(&w.rect, point))
            return child_at(w.handle, point);
    }
    return nullptr;
}

BOOL SetWindowText(HWND hwnd, const char* text) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    w->text = text != nullptr ? text : "";
    return TRUE;
}

int GetWindowText(HWND hwnd, char* buffer, int size) {
    std::string text = GetWindowTextString(hwnd);
    if (buffer == nullptr || size < 1)
        return 0;
    int n = std::min<int>(size - 1, static_cast<int>(text.size()));
    // Never cut a double-byte character in two.
    int i = 0;
    while (i < n) {
        auto c = static_cast<unsigned char>(text[i]);
        bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (lead && i + 1 >= n)
            break;
        i += lead ? 2 : 1;
    }
    std::memcpy(buffer, text.data(), i);
    buffer[i] = '\0';
    return i;
}

std::string GetWindowTextString(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    return w != nullptr ? w->text : std::string();
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return 0;
    switch (index) {
        case GWL_STYLE:
            return w->style;
        case GWL_EXSTYLE:
            return w->exStyle;
        case GWL_ID:
            return w->id;
        case GWLP_USERDATA:
            return w->userData;
        default:
            return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return 0;
    LONG_PTR old = 0;
    switch (index) {
        case GWL_STYLE:
            old = w->style;
            w->style = static_cast<DWORD>(value);
            break;
        case GWL_EXSTYLE:
            old = w->exStyle;
            w->exStyle = static_cast<DWORD>(value);
            break;
        case GWL_ID:
            old = w->id;
            w->id = static_cast<UINT>(value);
            break;
        case GWLP_USERDATA:
            old = w->userData;
            w->userData = value;
            break;
        default:
            break;
    }
    return old;
}

LONG GetWindowLong(HWND hwnd, int index) {
    return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtr(
        hwnd, index,
        index == GWL_STYLE || index == GWL_EXSTYLE ? static_cast<DWORD>(value) : value));
}

HWND SetFocus(HWND hwnd) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    if (hwnd != nullptr && find(hwnd) == nullptr)
        return nullptr;
    HWND old = d.focus;
    if (old == hwnd)
        return old;
    d.focus = hwnd;
    if (old != nullptr)
        call(lock, old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd != nullptr && d.focus == hwnd)
        call(lock, hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() {
    std::lock_guard lock(desktop().mu);
    return desktop().focus;
}

HWND SetCapture(HWND hwnd) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    if (find(hwnd) == nullptr)
        return nullptr;
    HWND old = d.capture;
    d.capture = hwnd;
    if (old != nullptr && old != hwnd)
        call(lock, old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

BOOL ReleaseCapture() {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    HWND old = d.capture;
    d.capture = nullptr;
    if (old != nullptr)
        call(lock, old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    std::lock_guard lock(desktop().mu);
    return desktop().capture;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    RECT client = client_rect(*w);
    RECT area = client;
    if (rect != nullptr && !IntersectRect(&area, rect, &client))
        return TRUE;
    w->update.Add(area);
    w->erase = w->erase || erase;
    w->queue->wake.notify_all();
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    if (rect == nullptr)
        w->update.Clear();
    else
        w->update.Subtract(*rect);
    if (w->update.Empty())
        w->erase = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    if (rect != nullptr)
        *rect = w->update.Bounds();
    return !w->update.Empty();
}

BOOL UpdateWindow(HWND hwnd) {
    std::unique_lock lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    if (!w->update.Empty() && visible_chain(w))
        call(lock, hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

namespace {

ScrollBar* bar_of(HWND hwnd, int bar) {
    Window* w = find(hwnd);
    return w != nullptr && (bar == SB_HORZ || bar == SB_VERT) ? &w->bars[bar] : nullptr;
}

void clamp_pos(ScrollBar& b) {
    // With a page, the last position shows the page's end at the maximum.
    int top = b.page > 0 ? std::max(b.min, b.max - static_cast<int>(b.page) + 1) : b.max;
    b.pos = std::clamp(b.pos, b.min, std::max(b.min, top));
}

}  // namespace

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL) {
    std::lock_guard lock(desktop().mu);
    ScrollBar* b = bar_of(hwnd, bar);
    if (b == nullptr || info == nullptr)
        return 0;
    if ((info->fMask & SIF_RANGE) != 0) {
        b->min = info->nMin;
        b->max = info->nMax;
    }
    if ((info->fMask & SIF_PAGE) != 0)
        b->page = info->nPage;
    if ((info->fMask & SIF_POS) != 0)
        b->pos = info->nPos;
    if ((info->fMask & SIF_TRACKPOS) != 0)
        b->track = info->nTrackPos;
    clamp_pos(*b);
    return b->pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    std::lock_guard lock(desktop().mu);
    ScrollBar* b = bar_of(hwnd, bar);
    if (b == nullptr || info == nullptr)
        return FALSE;
    if ((info->fMask & SIF_RANGE) != 0) {
        info->nMin = b->min;
        info->nMax = b->max;
    }
    if ((info->fMask & SIF_PAGE) != 0)
        info->nPage = b->page;
    if ((info->fMask & SIF_POS) != 0)
        info->nPos = b->pos;
    if ((info->fMask & SIF_TRACKPOS) != 0)
        info->nTrackPos = b->track;
    return TRUE;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
    SCROLLINFO info{SIF_RANGE, min, max};
    return IsWindow(hwnd) && (bar == SB_HORZ || bar == SB_VERT)
               ? (SetScrollInfo(hwnd, bar, &info, redraw), TRUE)
               : FALSE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
    SCROLLINFO info{SIF_RANGE};
    if (!GetScrollInfo(hwnd, bar, &info))
        return FALSE;
    *min = info.nMin;
    *max = info.nMax;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    int old = GetScrollPos(hwnd, bar);
    SCROLLINFO info{SIF_POS};
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    SCROLLINFO info{SIF_POS};
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

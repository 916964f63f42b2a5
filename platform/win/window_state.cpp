// Geometry, text, numbers, focus and capture, invalidation and scroll bars
// of windows.
#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/win/desktop_state.h"
#include "platform/win/foreground.h"
#include "platform/win/front.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/remote.h"

using namespace winstate;

namespace {

// Reads and changes the records of windows kept in the shared desktop state, where a handle is
// turned into its record by find while the desktop mutex is held. Plain getters and setters do
// their work under that lock and return. Those that must tell a window something, such as a move
// or a loss of focus, change the record first and then send the message through call, passing it
// the lock. A window may be gone when call returns, so a Window pointer from before it must be
// looked up again. Painting requests gather in the window's update region and wake its queue.
HWND child_at(HWND hwnd, POINT at) {
    Window* w = find(hwnd);
    // Children are tried from the last in the list to the first, so where two overlap the later
    // one wins.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* c = find(*it);
        if (c == nullptr || (c->style & WS_VISIBLE) == 0 || (c->style & WS_DISABLED) != 0)
            continue;
        // A child's rectangle is kept in its parent's client area, while the point is on the
        // desktop, so the rectangle is shifted before the test. A child at (10, 20) in a client
        // area starting at (104, 120) is tested at (114, 140).
        POINT o = client_origin(*w);
        RECT r = c->rect;
        OffsetRect(&r, o.x, o.y);
        if (PtInRect(&r, at))
            return child_at(*it, at);
    }
    // No child takes the point, so the window itself is the deepest hit. A hidden or disabled
    // child is passed over with its whole subtree, and the point falls through to what lies behind
    // it.
    return hwnd;
}

// Atomic because they are read and written without the desktop lock.
std::atomic<int> g_screenWidth{1920}, g_screenHeight{1080};

// Asks a top-level window for its client area within its rectangle
// (WM_NCCALCSIZE) and keeps the sides outside it. False when the window
// went meanwhile. Lock held.
bool set_margins(std::unique_lock<std::mutex>& lock, HWND hwnd) {
    // The procedure gets a copy to shrink; the window's own rectangle is not touched by its
    // answer.
    RECT area = find(hwnd)->rect;
    call(lock, hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&area));
    Window* w = find(hwnd);
    if (w == nullptr)
        return false;
    // Read after the message, so the answer is measured against the rectangle the window has now.
    const RECT& r = w->rect;
    // A client area that does not lie inside the window counts as none given.
    if (area.left < r.left || area.top < r.top || area.right > r.right || area.bottom > r.bottom ||
        area.left > area.right || area.top > area.bottom)
        area = r;
    // Kept as widths of the four sides, not as a rectangle, so they hold wherever the window lies.
    // A window (100, 100, 500, 400) answering (104, 120, 496, 396) gets margins 4, 20, 4 and 4.
    w->margins =
        RECT{area.left - r.left, area.top - r.top, r.right - area.right, r.bottom - area.bottom};
    return true;
}

}  // namespace

// Each side falls back on its own: a width of 0 with a height of 600 gives 1920 by 600.
void SetScreenSize(int width, int height) {
    g_screenWidth = width > 0 ? width : 1920;
    g_screenHeight = height > 0 ? height : 1080;
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return g_screenWidth;
        case SM_CYSCREEN:
            return g_screenHeight;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
            return kScrollBarSize;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        // Covers the frame and caption sizes, and equally an index that is not known.
        default:
            return 0;
    }
}

// The new rectangle is stored before the margins are asked for, and the margins before the client
// area is worked out, since each step builds on the one before. WM_MOVE and WM_SIZE come last,
// when the record is complete. FALSE means the window was unknown or went during WM_GETMINMAXINFO
// or WM_NCCALCSIZE.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    std::unique_lock lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    if ((w->style & WS_THICKFRAME) != 0) {
        MINMAXINFO limits;
        limits.ptMaxTrackSize = POINT{32767, 32767};  // no bound unless the window sets one
        call(lock, hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        if ((w = find(hwnd)) == nullptr)
            return FALSE;
        // std::clamp needs its lower bound not to exceed the upper, and the window may answer
        // anything, so the upper bound is raised to the smallest size when needed. With a smallest
        // width of 300 and a largest of 100, the result is 300.
        width = std::clamp<int>(width, limits.ptMinTrackSize.x,
                                std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
        height = std::clamp<int>(height, limits.ptMinTrackSize.y,
                                 std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
    }
    RECT before = w->rect;
    // Taken before the rectangle changes, to tell later whether the client size did.
    RECT beforeClient = client_rect(*w);
    // A negative size becomes 0, so right is never left of left nor bottom above top.
    w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    if (w->parent == nullptr && !set_margins(lock, hwnd))
        return FALSE;
    // WM_NCCALCSIZE ran the window's procedure, so the earlier pointer may no longer hold.
    if ((w = find(hwnd)) == nullptr)
        return FALSE;
    RECT client = client_rect(*w);
    if (repaint) {
        w->update.Add(client);
        w->erase = true;
        wake_queue(*w->queue);
    } else {
        // Without a repaint nothing new is marked, but areas still waiting to be painted are cut
        // to the new client area.
        w->update.Intersect(client);
    }
    // The coordinates are packed as 16-bit words, so a negative one must be sign-extended by the
    // receiver: -5 travels as 65531.
    if (before.left != x || before.top != y)
        call(lock, hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    // Compares client areas rather than window sizes, so a change in the margins alone also sends
    // WM_SIZE. The client area starts at (0, 0), which makes its right and bottom the width and
    // height.
    if (!(beforeClient == client))
        call(lock, hwnd, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    // The front_ functions are called without the desktop lock throughout this code.
    lock.unlock();
    front_refresh(hwnd);
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    {
        std::lock_guard lock(desktop().mu);
        if (Window* w = find(hwnd)) {
            *rect = w->rect;
            // A top-level window has no parent to find, and its rectangle is already on the
            // desktop.
            if (Window* parent = find(w->parent)) {
                POINT o = client_origin(*parent);
                OffsetRect(rect, o.x, o.y);
            }
            return TRUE;
        }
    }
    FrontWindow front;  // another process's window is known while it is in front
    if (!front_remote(hwnd, &front))
        return FALSE;
    *rect = front.window;
    return TRUE;
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
    RECT r;
    if (placement == nullptr || !GetWindowRect(hwnd, &r))
        return FALSE;
    // GetWindowRect answers on the desktop, so for a child the parent's client origin is taken off
    // again. This makes the rectangle fit to be handed back to SetWindowPlacement, which passes it
    // to MoveWindow.
    if (HWND parent = GetParent(hwnd)) {
        POINT origin{0, 0};
        ClientToScreen(parent, &origin);
        OffsetRect(&r, -origin.x, -origin.y);
    }
    *placement = WINDOWPLACEMENT{};
    placement->showCmd = IsWindowVisible(hwnd) ? SW_SHOWNORMAL : SW_HIDE;
    placement->rcNormalPosition = r;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
    if (placement == nullptr)
        return FALSE;
    const RECT& r = placement->rcNormalPosition;
    // Moved before it is shown, so the window appears at its new place. MoveWindow takes a width
    // and height, hence the differences.
    if (!MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE))
        return FALSE;
    ShowWindow(hwnd, placement->showCmd == SW_HIDE ? SW_HIDE : SW_SHOWNORMAL);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    {
        std::lock_guard lock(desktop().mu);
        if (Window* w = find(hwnd)) {
            *rect = client_rect(*w);
            return TRUE;
        }
    }
    FrontWindow front;
    if (!front_remote(hwnd, &front))
        return FALSE;
    *rect = front.client;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    // The desktop position of the client area's top left corner, not of the window's: with an
    // origin of (104, 120), the point (5, 5) becomes (109, 125).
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

// Compares queues to tell which windows belong to the calling thread. The handles are a snapshot:
// the lock is gone on return, so a window in the list may be destroyed before the caller gets to
// it.
std::vector<HWND> GetThreadTopLevelWindows() {
    Desktop& d = desktop();
    std::lock_guard lock(d.mu);
    std::shared_ptr<Queue> me = own_queue();
    std::vector<HWND> out;
    for (const auto& [key, w] : d.windows)
        if (w->parent == nullptr && w->queue == me)
            out.push_back(w->handle);
    return out;
}

HWND WindowFromPoint(POINT point) {
    Desktop& d = desktop();
    std::lock_guard lock(d.mu);
    // Top-level windows made later lie above those made earlier.
    for (auto it = d.windows.rbegin(); it != d.windows.rend(); ++it) {
        const Window& w = *it->second;
        // The first window that holds the point ends the search, even when none of its children
        // does. Hidden and disabled ones are skipped, so the point reaches the window beneath.
        if (w.parent == nullptr && (w.style & WS_VISIBLE) != 0 && (w.style & WS_DISABLED) == 0 &&
            PtInRect(&w.rect, point))
            return child_at(w.handle, point);
    }
    return nullptr;
}

// Only the stored text changes: no message is sent and nothing is invalidated. Null text is stored
// as empty.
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
    // Must come before the subtraction below, as a size of 0 would wrap to a huge unsigned number.
    if (buffer == nullptr || size < 1)
        return 0;
    // One byte is held back for the NUL, so a buffer of 8 takes at most 7 bytes of text. The
    // returned length does not count the NUL.
    size_t n = text_fit(text, static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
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
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        default:
            return 0;
    }
}

// Swaps the stored number and returns the old one, with no message and no repaint, even for style
// bits. The result is 0 for an unknown window or index, but also when the old value was 0.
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
        case GWLP_WNDPROC:
            old = reinterpret_cast<LONG_PTR>(w->proc);
            // A zero procedure is ignored, so the window keeps the one it has; the current one is
            // still returned.
            if (value != 0)
                w->proc = reinterpret_cast<WNDPROC>(value);
            break;
        default:
            break;
    }
    return old;
}

// Narrows the result to LONG; a value that may not fit, such as a pointer, needs GetWindowLongPtr.
LONG GetWindowLong(HWND hwnd, int index) {
    return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtr(
        hwnd, index,
        index == GWL_STYLE || index == GWL_EXSTYLE ? static_cast<DWORD>(value) : value));
}

// Null takes the focus away from every window. A null result can mean an unknown window as well as
// no earlier holder.
HWND SetFocus(HWND hwnd) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    if (hwnd != nullptr && find(hwnd) == nullptr)
        return nullptr;
    HWND old = d.focus;
    if (old == hwnd)
        return old;
    // Set before the messages, so GetFocus called while WM_KILLFOCUS is handled already gives the
    // new window.
    d.focus = hwnd;
    if (old != nullptr)
        call(lock, old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // The window losing the focus may move it elsewhere while handling WM_KILLFOCUS. If A loses it
    // to B but hands it to C, B gets no WM_SETFOCUS.
    if (hwnd != nullptr && d.focus == hwnd)
        call(lock, hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() {
    std::lock_guard lock(desktop().mu);
    return desktop().focus;
}

BOOL SetForegroundWindow(HWND hwnd) {
    // A window of another process cannot be brought forward from here, so its process is asked by
    // a posted message. The result then tells only whether the posting worked.
    if (winstate::remote_handle(hwnd))
        return winstate::remote_post(hwnd, RegisterWindowMessage(kForegroundMessage), 0, 0);
    HWND top = hwnd;
    // Climbs to the top-level ancestor, as that is what comes to the front when a child is given.
    for (HWND parent; (parent = GetParent(top)) != nullptr;)
        top = parent;
    Desktop& d = desktop();
    HWND focus = nullptr;
    {
        std::lock_guard lock(d.mu);
        if (top == nullptr || find(top) == nullptr)
            return FALSE;
        d.foreground = top;
        // Copied so that the lock can be released: SetFocus takes the same mutex itself.
        focus = d.focus;
    }
    front_publish(top);
    // Focus already inside the tree stays where it is, so bringing a window forward does not take
    // it from one of its controls.
    if (focus != top && !IsChild(top, focus))
        SetFocus(top);
    return TRUE;
}

HWND GetForegroundWindow() {
    FrontWindow front;
    if (front_read(&front))
        return front.hwnd;
    // Without a desktop, or when the window recorded there has gone: the
    // window this process last brought forward, while it exists.
    Desktop& d = desktop();
    std::lock_guard lock(d.mu);
    return d.foreground != nullptr && find(d.foreground) != nullptr ? d.foreground : nullptr;
}

HWND SetCapture(HWND hwnd) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    // Null is refused here too, leaving the capture as it was; ReleaseCapture is the way to give
    // it up.
    if (find(hwnd) == nullptr)
        return nullptr;
    HWND old = d.capture;
    d.capture = hwnd;
    // Capturing again for the same window sends nothing.
    if (old != nullptr && old != hwnd)
        call(lock, old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

BOOL ReleaseCapture() {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    HWND old = d.capture;
    // Cleared before the message, so GetCapture already answers null while the old holder handles
    // it.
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
    // Clips to the client area. In one of 200 by 100, the rectangle (150, 50, 300, 80) adds (150,
    // 50, 200, 80); one wholly outside succeeds without waking the queue.
    if (rect != nullptr && !IntersectRect(&area, rect, &client))
        return TRUE;
    w->update.Add(area);
    // Once asked for, erasing stays asked for: a later call without it does not cancel it.
    w->erase = w->erase || erase;
    wake_queue(*w->queue);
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
    // The wish to erase lasts while any part still needs painting.
    if (w->update.Empty())
        w->erase = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    // The bounding rectangle of the region, which may take in parts that need no painting.
    if (rect != nullptr)
        *rect = w->update.Bounds();
    return !w->update.Empty();
}

BOOL UpdateWindow(HWND hwnd) {
    std::unique_lock lock(desktop().mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    // A window hidden by itself or through an ancestor keeps its region and gets no WM_PAINT.
    if (!w->update.Empty() && visible_chain(w))
        call(lock, hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

namespace {

// The bar number is used as an index, so anything but SB_HORZ and SB_VERT gives null. The pointer
// leads into the window's record and is good only while the lock is held.
ScrollBar* bar_of(HWND hwnd, int bar) {
    Window* w = find(hwnd);
    return w != nullptr && (bar == SB_HORZ || bar == SB_VERT) ? &w->bars[bar] : nullptr;
}

void clamp_pos(ScrollBar& b) {
    // With a page, the last position shows the page's end at the maximum.
    int top = b.page > 0 ? std::max(b.min, b.max - static_cast<int>(b.page) + 1) : b.max;
    // With a range of 0 to 99 and a page of 10 the last position is 90. A page larger than the
    // range would put it below the minimum, so the upper bound is raised to the minimum and the
    // position rests there.
    b.pos = std::clamp(b.pos, b.min, std::max(b.min, top));
}

}  // namespace

// Returns the position after clamping, which may differ from the one asked for.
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
    // Clamped once, after all fields are stored, so a new position is measured against the new
    // range and page. Going from 0 to 10 to a range of 0 to 99 with position 50 gives 50, not 10.
    // The tracking position is not clamped.
    clamp_pos(*b);
    return b->pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    std::lock_guard lock(desktop().mu);
    ScrollBar* b = bar_of(hwnd, bar);
    if (b == nullptr || info == nullptr)
        return FALSE;
    // Only the fields named in the mask are written; the others keep what the caller had in them.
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
    // SetScrollInfo returns a position, where 0 is a proper answer, so the window and bar are
    // checked here to tell success from failure.
    return IsWindow(hwnd) && (bar == SB_HORZ || bar == SB_VERT)
               ? (SetScrollInfo(hwnd, bar, &info, redraw), TRUE)
               : FALSE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
    SCROLLINFO info{SIF_RANGE};
    // On failure the caller's two numbers are left untouched.
    if (!GetScrollInfo(hwnd, bar, &info))
        return FALSE;
    *min = info.nMin;
    *max = info.nMax;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    // Read first, as SetScrollInfo returns the new position and not the old.
    int old = GetScrollPos(hwnd, bar);
    SCROLLINFO info{SIF_POS};
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    SCROLLINFO info{SIF_POS};
    // The result 0 stands both for a position of 0 and for a missing window or bar.
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A null procedure falls back to the default handling, so a subclass with nothing to chain to
    // still gets an answer.
    return proc != nullptr ? proc(hwnd, msg, wParam, lParam)
                           : DefWindowProc(hwnd, msg, wParam, lParam);
}

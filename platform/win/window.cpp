/*
 * Holds the window classes and carries windows from creation through showing, enabling and lookup
 * to destruction. The shared state is the Desktop, whose mutex guards the window table, the focus,
 * the capture and the class table. Window procedures are run through call, which is given the held
 * lock; a procedure may destroy windows, so pointers from find are looked up again afterwards.
 * Destruction marks a whole subtree, notifies it and then unlinks it from the bottom up. Some
 * questions about windows this process does not have go on to front_remote.
 */
#include <algorithm>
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

// The table key is the folded name; name keeps the spelling used at registration, which
// GetClassInfo and GetClassName give back.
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

// A new handle: the process's desktop slot above, its next serial below
// (see remote.h); a serial that wrapped passes over windows still alive.
// Lock held.
HWND make_handle(Desktop& d) {
    const uintptr_t slot = desktop_slot();
    for (;;) {
        const uint32_t serial = d.nextSerial++ & 0xFFFFF;
        // The serial takes the low 20 bits: slot 3 with serial 5 gives 0x300005.
        const auto hwnd = reinterpret_cast<HWND>(slot << 20 | serial);
        // Serial 0 is skipped, since in slot 0 it would make a null handle.
        if (serial != 0 && find(hwnd) == nullptr)
            return hwnd;
    }
}

// The window and all its descendants, parents before children.
void collect_tree(HWND hwnd, std::vector<HWND>& out) {
    // Parents come first in the list, so walking it backwards reaches children before their
    // parents. DestroyWindow uses both directions.
    Window* w = find(hwnd);
    if (w == nullptr)
        return;
    out.push_back(hwnd);
    for (HWND child : w->children)
        collect_tree(child, out);
}

// Null is never in a tree, so a desktop without focus or capture passes the tests in
// DestroyWindow.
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
    // The queue is reached through the window, so the window's own entry is erased last. The
    // caller holds the lock.
    Queue& q = *w->queue;
    std::erase_if(q.timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
    std::erase_if(q.posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    std::erase_if(q.sent, [hwnd](const std::shared_ptr<SentMessage>& s) {
        if (s->hwnd != hwnd)
            return false;
        // Marked done before the wake, so that a sender waiting for the answer finds its wait
        // over.
        s->done = true;
        wake_queue(*s->replyTo);
        return true;
    });
    if (q.caret.owner == hwnd)
        q.caret = Caret{};
    d.windows.erase(reinterpret_cast<uintptr_t>(hwnd));
}

}  // namespace

namespace winstate {

// A window counts as visible only if each window up the parent chain has WS_VISIBLE as well; one
// hidden parent hides all below it.
bool visible_chain(const Window* w) {
    for (; w != nullptr; w = find(w->parent))
        if ((w->style & WS_VISIBLE) == 0)
            return false;
    return true;
}

// Makes the key of the class table, so "Button" and "BUTTON" name one class. Only A to Z are
// changed, whatever the locale; null gives an empty name.
std::string fold_case(const char* name) {
    std::string s = name != nullptr ? name : "";
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The inside of the window in its own coordinates, so left and top are 0. A child loses a pixel on
// each side for a border and the width of its scroll bars: 100 by 50 with a border and no margins
// leaves 98 by 48. Sizes never go below 0.
RECT client_rect(const Window& w) {
    int width = w.rect.right - w.rect.left - w.margins.left - w.margins.right;
    int height = w.rect.bottom - w.rect.top - w.margins.top - w.margins.bottom;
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

// A window's rect is counted from its parent's client area, so the parents' origins are added up
// the chain. A bordered child at (10, 20) in a plain parent at (100, 50) starts at (111, 71). The
// border pixel must match the one in client_rect.
POINT client_origin(const Window& w) {
    POINT p{w.rect.left + w.margins.left, w.rect.top + w.margins.top};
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
    // emplace leaves an existing entry alone: a name already taken, in whatever case, returns 0
    // and the first registration stands.
    auto [it, added] =
        classes().emplace(fold_case(wc->lpszClassName),
                          ClassEntry{wc->lpszClassName, wc->style, wc->lpfnWndProc, wc->hCursor});
    return added ? static_cast<ATOM>(WM_REGISTERED_FIRST + classes().size()) : 0;
}

// Windows already made keep working, as CreateWindowEx copied the class's procedure, style and
// cursor into them.
BOOL UnregisterClass(const char* name) {
    std::lock_guard lock(desktop().mu);
    return classes().erase(fold_case(name)) > 0;
}

// The name pointer handed out points into the table and holds only until the class is
// unregistered.
BOOL GetClassInfo(const char* name, WNDCLASS* out) {
    std::lock_guard lock(desktop().mu);
    auto it = classes().find(fold_case(name));
    if (it == classes().end())
        return FALSE;
    *out = WNDCLASS{it->second.style, it->second.proc, it->second.cursor, it->second.name.c_str()};
    return TRUE;
}

int GetClassName(HWND hwnd, char* buffer, int size) {
    if (buffer == nullptr || size < 1)
        return 0;
    std::string name;
    {
        std::lock_guard lock(desktop().mu);
        if (Window* w = find(hwnd))
            name = w->className;
    }
    // Asked after the lock is released, and only when the window was not found here.
    FrontWindow front;
    if (name.empty() && front_remote(hwnd, &front))
        name = front.className;
    // Cut to leave room for the ending zero, which the result does not count: "SysTreeView32" in a
    // buffer of 4 gives "Sys" and returns 3.
    int n = std::min<int>(size - 1, static_cast<int>(name.size()));
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
    return n;
}

// Makes the window hidden, sends WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE, and shows it last if
// asked. Returns null if the class is unknown, the parent is gone, a child has no parent, a
// procedure refuses, or the window is destroyed on the way.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, UINT id, void* param) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    auto cls = classes().find(fold_case(className));
    if (cls == classes().end() || (parent != nullptr && find(parent) == nullptr) ||
        ((style & WS_CHILD) != 0 && parent == nullptr))
        return nullptr;
    auto w = std::make_shared<Window>();
    HWND hwnd = make_handle(d);
    w->handle = hwnd;
    w->className = cls->second.name;
    w->proc = cls->second.proc;
    w->classStyle = cls->second.style;
    w->classCursor = cls->second.cursor;
    // WS_VISIBLE is held back for ShowWindow at the end, which would see no change and send no
    // WM_SHOWWINDOW if it were set already.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->id = (style & WS_CHILD) != 0 ? id : 0;
    w->parent = parent;
    w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    w->text = windowName != nullptr ? windowName : "";
    w->queue = own_queue();
    // Entered in the table and its parent's list before the first message, so that the procedure
    // can already use the handle.
    d.windows[reinterpret_cast<uintptr_t>(hwnd)] = w;
    if (parent != nullptr)
        find(parent)->children.push_back(hwnd);
    CREATESTRUCT cs{param, parent, w->id,      height,    width,  y,
                    x,     style,  windowName, className, exStyle};
    LPARAM csArg = reinterpret_cast<LPARAM>(&cs);
    // A refusal here gets WM_NCDESTROY without WM_DESTROY. DefWindowProc answers TRUE, so a
    // procedure that passes the message on lets creation continue.
    if (call(lock, hwnd, WM_NCCREATE, 0, csArg) == FALSE) {
        call(lock, hwnd, WM_NCDESTROY, 0, 0);
        unlink(hwnd);
        return nullptr;
    }
    if (call(lock, hwnd, WM_CREATE, 0, csArg) == -1) {
        // DestroyWindow takes the lock itself, so it must be free here.
        lock.unlock();
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (Window* made = find(hwnd)) {
        // Both rectangles are copied before the calls, because the window may be gone after the
        // first of them.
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
    front_forget(hwnd);
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    Window* w = find(hwnd);
    // A handler that destroys the window again while it is going down gets FALSE, which stops the
    // work from being done twice.
    if (w == nullptr || w->destroying)
        return FALSE;
    std::vector<HWND> tree;
    collect_tree(hwnd, tree);
    for (HWND h : tree)
        find(h)->destroying = true;
    if (in_tree(tree, d.focus)) {
        HWND old = d.focus;
        // Cleared before the message, so a handler that asks for the focus no longer finds the
        // dying window.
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
    // Parents hear WM_DESTROY first, while all their children are still in the table.
    for (HWND h : tree)
        call(lock, h, WM_DESTROY, 0, 0);
    // Children go first here, so that unlink still finds each parent and takes the child off its
    // list. WM_NCDESTROY is the last message, where a control such as the tree view drops its own
    // state.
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
    // Registered messages have numbers given at run time, so they can't be cases of the switch;
    // the range test spares ordinary messages the name lookup.
    if (msg >= WM_REGISTERED_FIRST && msg == RegisterWindowMessage(kForegroundMessage)) {
        SetForegroundWindow(hwnd);  // asked by another process
        return 0;
    }
    if (msg >= WM_REGISTERED_FIRST && msg == RegisterWindowMessage(kKeyEventMessage)) {
        ReceiveKeyEvent(hwnd, wParam, lParam);  // typed for another process's window
        return 0;
    }
    switch (msg) {
        case WM_NCCREATE:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_PAINT:
            // Marks the window as painted; left invalid, it would keep being sent WM_PAINT.
            ValidateRect(hwnd, nullptr);
            return 0;
        case WM_SETTEXT:
            return SetWindowText(hwnd, reinterpret_cast<const char*>(lParam));
        case WM_GETTEXT:
            return GetWindowText(hwnd, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
        case WM_SETCURSOR: {
            // The parent decides first; then the class cursor, for the client area.
            HWND parent = GetParent(hwnd);
            // A parent that passes this on to DefWindowProc asks its own parent in turn, so the
            // outermost window has the first word.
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
    // Starts at the window's own parent, so a window is not its own child. The null test keeps a
    // top-level window, whose parent is null, from matching a null argument.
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
    // Looks at direct children only, in the order of their creation; the first of several with the
    // same id wins. find can't fail here, as unlink removes dead children from the list.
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
        // Siblings are known through the parent's list, so a window without a parent has no next
        // one.
        Window* p = find(w->parent);
        if (p == nullptr)
            return nullptr;
        auto it = std::find(p->children.begin(), p->children.end(), hwnd);
        return it + 1 < p->children.end() ? *(it + 1) : nullptr;
    }
    return nullptr;
}

namespace {

// Returns whether the window was visible before, not whether the call worked. No change means no
// message.
BOOL show_window(HWND hwnd, int command) {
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
    // Looked up again, as the handler of WM_SHOWWINDOW may have destroyed the window.
    w = find(hwnd);
    if (w == nullptr)
        return was;
    if (show) {
        w->style |= WS_VISIBLE;
        // The whole client area becomes due for painting, and the queue is woken to notice it.
        w->update.Add(client_rect(*w));
        w->erase = true;
        wake_queue(*w->queue);
        return was;
    }
    w->style &= ~WS_VISIBLE;
    bool focusInside = d.focus == hwnd;
    // Climbs from the focus window to see whether it lies below the hidden one: hiding a dialog
    // takes the focus from an edit field inside it.
    for (Window* f = find(d.focus); f != nullptr && !focusInside; f = find(f->parent))
        focusInside = f->parent == hwnd;
    if (focusInside) {
        HWND old = d.focus;
        d.focus = nullptr;
        call(lock, old, WM_KILLFOCUS, 0, 0);
    }
    return was;
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int command) {
    const BOOL was = show_window(hwnd, command);
    // Called once show_window has released the lock, also when nothing changed.
    front_refresh(hwnd);
    return was;
}

BOOL IsWindowVisible(HWND hwnd) {
    {
        std::lock_guard lock(desktop().mu);
        if (Window* w = find(hwnd))
            return visible_chain(w);
    }
    FrontWindow front;
    // For a window of another process only its own style is looked at, not its parents'.
    return front_remote(hwnd, &front) && (front.style & WS_VISIBLE) != 0;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    Window* w = find(hwnd);
    if (w == nullptr)
        return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // Returns the earlier state, TRUE for disabled; WM_ENABLE is sent only on a real change.
    if (wasDisabled == !enable)
        return wasDisabled;
    w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
    call(lock, hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    Window* w = find(hwnd);
    // Only the window's own flag counts, so a child of a disabled parent can still be enabled.
    return w != nullptr && (w->style & WS_DISABLED) == 0;
}

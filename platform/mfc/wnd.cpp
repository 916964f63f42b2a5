/*
 * Ties C++ window objects to windows of the window layer through a table from handle to object.
 * cwnd_proc looks up the window's object and passes the message to WindowProc, which tries
 * commands, notifications and the message map before falling back on DefWindowProc. An object
 * enters the table during creation, through the creation parameter, or in SubclassWindow, and
 * leaves it at WM_NCDESTROY or in its destructor. A second table holds temporary objects for
 * windows that have none of their own. Many of the remaining methods simply forward m_hWnd to the
 * window function of the same name.
 */
#include "platform/mfc/wnd.h"

#include <map>
#include <memory>
#include <string>

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/messages.h"

namespace {

// Objects by window; UI thread only.
std::map<HWND, CWnd*>& bound() {
    // A function-local static is built on first use, so the table exists even if a static object
    // elsewhere needs it during start-up.
    static std::map<HWND, CWnd*> table;
    return table;
}

// Temporary objects of windows without one.
std::map<HWND, std::unique_ptr<CWnd>>& temporaries() {
    static std::map<HWND, std::unique_ptr<CWnd>> table;
    return table;
}

}  // namespace

// The procedure of every CWnd class: binds the object at WM_NCCREATE (the
// creation parameter) and hands every message to it.
LRESULT cwnd_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        // Binding this early lets the messages sent during creation, such as WM_CREATE, reach the
        // object before CreateWindowEx returns. A window created without an object passes null
        // here and stays unbound.
        if (auto* wnd = static_cast<CWnd*>(cs->lpCreateParams)) {
            wnd->m_hWnd = hwnd;
            bound()[hwnd] = wnd;
        }
    }
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (wnd == nullptr)
        return ::DefWindowProc(hwnd, msg, wParam, lParam);
    LRESULT result = wnd->WindowProc(msg, wParam, lParam);
    // Cleanup waits until WindowProc has returned, because DefWindowProc still needs m_hWnd and
    // super_ for this message. PostNcDestroy comes last since it may delete the object; nothing
    // after it touches wnd.
    if (msg == WM_NCDESTROY) {
        bound().erase(hwnd);
        wnd->m_hWnd = nullptr;
        wnd->super_ = nullptr;
        wnd->PostNcDestroy();
    }
    return result;
}

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor) {
    static std::map<std::pair<UINT, HCURSOR>, std::string> names;
    auto key = std::make_pair(classStyle, cursor);
    auto it = names.find(key);
    // One class per pair of style and cursor. The returned pointer stays good because entries are
    // never erased and a std::map does not move its nodes when it grows.
    if (it == names.end()) {
        std::string name = "SuiteWnd:" + std::to_string(classStyle) + ":" +
                           std::to_string(reinterpret_cast<uintptr_t>(cursor));
        WNDCLASS wc{classStyle, cwnd_proc, cursor, name.c_str()};
        RegisterClass(&wc);
        it = names.emplace(key, name).first;
    }
    return it->second.c_str();
}

CWnd::~CWnd() {
    // With the binding gone, the messages of this destruction go to ::DefWindowProc in cwnd_proc,
    // and PostNcDestroy is not called. Windows destroyed through DestroyWindow do get both.
    if (m_hWnd != nullptr) {
        HWND hwnd = m_hWnd;
        // Unbind first: the derived part of the object is gone already.
        bound().erase(hwnd);
        m_hWnd = nullptr;
        ::DestroyWindow(hwnd);
    }
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id) {
    // An object holds one window at a time; it can be used again once WM_NCDESTROY has cleared
    // m_hWnd.
    if (m_hWnd != nullptr)
        return FALSE;
    if (className == nullptr || *className == '\0')
        className = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
    // Passing `this` lets cwnd_proc set m_hWnd during the call. If m_hWnd is still null
    // afterwards, the class has another procedure and the window has to be subclassed.
    HWND hwnd = ::CreateWindowEx(exStyle, className, windowName, style, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top,
                                 parent != nullptr ? parent->m_hWnd : nullptr, id, this);
    // A window of a class with its own procedure (a control) is bound after
    // its creation, as a subclassed one.
    if (hwnd != nullptr && m_hWnd == nullptr)
        SubclassWindow(hwnd);
    return hwnd != nullptr;
}

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id) {
    return CreateEx(0, className, windowName, style, rect, parent, id);
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd != nullptr && ::DestroyWindow(m_hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    auto it = bound().find(hwnd);
    return it != bound().end() ? it->second : nullptr;
}

CWnd* CWnd::GetParent() const {
    // Null also when the parent exists but has no bound object; no temporary is made here.
    return FromHandlePermanent(::GetParent(m_hWnd));
}

LRESULT CWnd::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, msg, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, msg, wParam, lParam);
}

void CWnd::Invalidate(BOOL erase) const {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase) const {
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::ValidateRect(const RECT* rect) const {
    ::ValidateRect(m_hWnd, rect);
}

void CWnd::UpdateWindow() const {
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::ShowWindow(int command) const {
    return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) const {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) const {
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

void CWnd::GetClientRect(RECT* rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::GetWindowRect(RECT* rect) const {
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::ClientToScreen(POINT* point) const {
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::SetWindowText(const char* text) const {
    ::SetWindowText(m_hWnd, text);
}

std::string CWnd::GetWindowText() const {
    return GetWindowTextString(m_hWnd);
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE));
}

CWnd* CWnd::SetFocus() const {
    // Null can mean that the window ::SetFocus returned has no bound object, not only that there
    // was none.
    return FromHandlePermanent(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() {
    return FromHandlePermanent(::GetFocus());
}

CWnd* CWnd::SetCapture() const {
    return FromHandlePermanent(::SetCapture(m_hWnd));
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) const {
    return ::SetTimer(m_hWnd, id, elapse, proc);
}

BOOL CWnd::KillTimer(UINT_PTR id) const {
    return ::KillTimer(m_hWnd, id);
}

void CWnd::SetScrollRange(int bar, int min, int max, BOOL redraw) const {
    ::SetScrollRange(m_hWnd, bar, min, max, redraw);
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) const {
    return ::SetScrollPos(m_hWnd, bar, pos, redraw);
}

int CWnd::GetScrollPos(int bar) const {
    return ::GetScrollPos(m_hWnd, bar);
}

void CWnd::GetScrollRange(int bar, int* min, int* max) const {
    ::GetScrollRange(m_hWnd, bar, min, max);
}

void CWnd::SetFont(HFONT font, BOOL redraw) const {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

int CWnd::RunModalLoop() {
    modal_ = true;
    // Stays the result when WM_QUIT, rather than EndModalLoop, ends the loop.
    modalResult_ = -1;
    MSG msg;
    // The flag is tested between messages, so an EndModalLoop called from a handler takes effect
    // once that handler has returned.
    while (modal_) {
        // GetMessage answers 0 for WM_QUIT and has then taken it off the queue; posting it again
        // with the same exit code lets the outer loop end too.
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            modal_ = false;
            break;
        }
        DispatchMessage(&msg);
    }
    return modalResult_;
}

void CWnd::EndModalLoop(int result) {
    modalResult_ = result;
    modal_ = false;
    // Wakes the loop should it be waiting.
    ::PostMessage(m_hWnd, WM_NULL, 0, 0);
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // A command that OnCommand does not take goes on to DefWindowProc, and so to the own procedure
    // of a subclassed window.
    if (msg == WM_COMMAND && OnCommand(wParam, lParam))
        return 0;
    LRESULT result = 0;
    if (msg == WM_NOTIFY && OnNotify(wParam, lParam, &result))
        return result;
    // Commands and notifications have had their turn above, looked up by code and id. The sig test
    // makes sure the entry's handler takes wParam and lParam before it is called that way.
    if (msg != WM_COMMAND && msg != WM_NOTIFY) {
        const AFX_MSGMAP_ENTRY* e = FindEntry(msg, 0, 0);
        if (e != nullptr && e->sig == AFX_MSGMAP_ENTRY::kMessage)
            return (this->*e->handler)(wParam, lParam);
    }
    return DefWindowProc(msg, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProc(super_, m_hWnd, msg, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // wParam packs both values: 0x00010064 gives id 100 and code 1.
    UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    if (lParam == 0) {
        // A menu item or an accelerator: a command its update handler
        // disables is dropped on arrival.
        CCmdUI state;
        state.m_nID = id;
        OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state);
        // TRUE marks the disabled command as dealt with, so WindowProc does not pass it on to
        // DefWindowProc.
        if (!state.m_bEnabled)
            return TRUE;
        // Menu items arrive with code 0 and accelerators with 1; both become CN_COMMAND so that
        // one map entry serves them. A control's notification has a nonzero lParam and keeps its
        // own code.
        code = CN_COMMAND;
    }
    return OnCmdMsg(id, code, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr == nullptr)
        return FALSE;
    // FALSE from here on sends the message to DefWindowProc. For a matching entry the result
    // starts at 0, which is the answer unless the handler sets another.
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_NOTIFY, hdr->code, static_cast<UINT>(hdr->idFrom));
    if (e == nullptr || e->sig != AFX_MSGMAP_ENTRY::kNotify)
        return FALSE;
    *result = 0;
    (this->*e->notify)(hdr, result);
    return TRUE;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (CWnd* bound = FromHandlePermanent(hwnd))
        return bound;
    if (!IsWindow(hwnd))
        return nullptr;
    // Drops the temporaries of windows that are gone, so a pointer from FromHandle must not be
    // kept past the life of its window. Clearing m_hWnd first stops the destructor from calling
    // ::DestroyWindow on the dead handle.
    std::erase_if(temporaries(), [](auto& entry) {
        if (IsWindow(entry.first))
            return false;
        entry.second->m_hWnd = nullptr;
        return true;
    });
    // A null slot means the window is new to the table; otherwise the same temporary is handed out
    // again.
    auto& slot = temporaries()[hwnd];
    if (slot == nullptr) {
        slot = std::make_unique<CWnd>();
        slot->m_hWnd = hwnd;
    }
    return slot.get();
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    // Refuses an object that already has a window and a window that already has an object, so the
    // binding stays one to one.
    if (m_hWnd != nullptr || !IsWindow(hwnd) || FromHandlePermanent(hwnd) != nullptr)
        return FALSE;
    // The temporary gives way to this object, and pointers to it end here. Without clearing
    // m_hWnd, its destructor would destroy the live window.
    if (auto it = temporaries().find(hwnd); it != temporaries().end()) {
        it->second->m_hWnd = nullptr;
        temporaries().erase(it);
    }
    m_hWnd = hwnd;
    // The table entry comes before the change of procedure, so that a message arriving through
    // cwnd_proc finds its object.
    bound()[hwnd] = this;
    super_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&cwnd_proc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    // A missing control gives a null handle, which SubclassWindow turns into FALSE.
    return parent != nullptr && SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

void CWnd::SetDlgItemText(int id, const char* text) const {
    ::SetDlgItemText(m_hWnd, id, text);
}

std::string CWnd::GetDlgItemText(int id) const {
    return GetDlgItemString(m_hWnd, id);
}

void CWnd::CheckDlgButton(int id, UINT check) const {
    ::CheckDlgButton(m_hWnd, id, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    return ::IsDlgButtonChecked(m_hWnd, id);
}

void CWnd::CheckRadioButton(int first, int last, int check) const {
    ::CheckRadioButton(m_hWnd, first, last, check);
}

int CWnd::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    return 0;
}

BOOL CWnd::EnableWindow(BOOL enable) const {
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

void CWnd::CenterWindow(CWnd* over) const {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // GetParent finds only bound objects, so a parent without one leaves the screen as the area.
    if (over == nullptr)
        over = GetParent();
    if (over != nullptr)
        over->GetWindowRect(&area);
    RECT me;
    GetWindowRect(&me);
    int width = me.right - me.left, height = me.bottom - me.top;
    // Half the spare room goes on each side: an area from 0 to 800 and a width of 300 give x =
    // 250. A window larger than the area sticks out on both sides.
    int x = area.left + (area.right - area.left - width) / 2;
    int y = area.top + (area.bottom - area.top - height) / 2;
    // MoveWindow places a child relative to its parent's client area, while x and y are screen
    // coordinates. ::GetParent can also return the owner of a popup, hence the WS_CHILD test. With
    // the client origin at screen x 100, 250 becomes 150.
    if (HWND parent = ::GetParent(m_hWnd); parent != nullptr && (GetStyle() & WS_CHILD) != 0) {
        POINT origin{0, 0};
        ::ClientToScreen(parent, &origin);
        x -= origin.x;
        y -= origin.y;
    }
    MoveWindow(x, y, width, height);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) const {
    DWORD style = GetStyle();
    // `add` is applied last, so a bit in both masks ends up set: style 6 with remove 2 and add 3
    // gives 7.
    DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    return TRUE;
}

void CWnd::SendMessageToDescendants(UINT msg, WPARAM wParam, LPARAM lParam) const {
    // Each child gets the message before its own children do. It is sent by handle, so windows
    // without a bound object receive it too; FromHandle only supplies an object to recurse on.
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
        ::SendMessage(h, msg, wParam, lParam);
        FromHandle(h)->SendMessageToDescendants(msg, wParam, lParam);
    }
}

CMenu* CWnd::GetMenu() const {
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* menu) const {
    // A null menu takes the menu bar away.
    return ::SetMenu(m_hWnd, menu != nullptr ? menu->m_hMenu : nullptr);
}

void CWnd::DrawMenuBar() const {
    ::DrawMenuBar(m_hWnd);
}

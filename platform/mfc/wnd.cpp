#include "platform/mfc/wnd.h"

#include <map>
#include <string>

#include "platform/win/messages.h"

namespace {

// Objects by window; UI thread only.
std::map<HWND, CWnd*>& bound() {
    static std::map<HWND, CWnd*> table;
    return table;
}

int g_waitCount = 0;
HCURSOR g_cursorBeforeWait = nullptr;

}  // namespace

// The procedure of every CWnd class: binds the object at WM_NCCREATE (the
// creation parameter) and hands every message to it.
LRESULT cwnd_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        if (auto* wnd = static_cast<CWnd*>(cs->lpCreateParams)) {
            wnd->m_hWnd = hwnd;
            bound()[hwnd] = wnd;
        }
    }
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (wnd == nullptr)
        return ::DefWindowProc(hwnd, msg, wParam, lParam);
    LRESULT result = wnd->WindowProc(msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        bound().erase(hwnd);
        wnd->m_hWnd = nullptr;
        wnd->PostNcDestroy();
    }
    return result;
}

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor) {
    static std::map<std::pair<UINT, HCURSOR>, std::string> names;
    auto key = std::make_pair(classStyle, cursor);
    auto it = names.find(key);
    if (it == names.end()) {
        std::string name = "SuiteWnd:" + std::to_string(classStyle) + ":" +
                           std::to_string(reinterpret_cast<uintptr_t>(cursor));
        WNDCLASS wc{classStyle, cwnd_proc, cursor, name.c_str()};
        RegisterClass(&wc);
        it = names.emplace(key, name).first;
    }
    return it->second.c_str();
}

BOOL CCmdTarget::OnCmdMsg(UINT, int, void*) {
    return FALSE;
}

void CCmdTarget::BeginWaitCursor() {
    if (g_waitCount++ == 0)
        g_cursorBeforeWait = SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

void CCmdTarget::EndWaitCursor() {
    if (g_waitCount > 0 && --g_waitCount == 0)
        SetCursor(g_cursorBeforeWait);
}

CWnd::~CWnd() {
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
    if (m_hWnd != nullptr)
        return FALSE;
    if (className == nullptr || *className == '\0')
        className = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
    HWND hwnd = ::CreateWindowEx(exStyle, className, windowName, style, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top,
                                 parent != nullptr ? parent->m_hWnd : nullptr, id, this);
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
    modalResult_ = -1;
    MSG msg;
    while (modal_) {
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
    if (msg == WM_COMMAND && OnCommand(wParam, lParam))
        return 0;
    return DefWindowProc(msg, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProc(m_hWnd, msg, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr);
}

// Window objects. A CWnd is a C++ object bound to one window of the window
// layer: messages of the window reach its virtual WindowProc, which derived
// classes override to handle what they need and pass the rest on; the
// message map's ON_MESSAGE entries are handled there too. WM_COMMAND goes to
// OnCommand, which drops a menu or accelerator command whose update handler
// disables it and routes the rest through OnCmdMsg (the frame, view and
// document extend the route); WM_NOTIFY goes to the map's ON_NOTIFY entries.
// Window objects live on the UI thread.
#pragma once

#include <string>

#include "platform/mfc/cmdtarget.h"
#include "platform/mfc/menu.h"

#include "platform/win/drop.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    // Destroys a window that still exists.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Creates the window bound to this object; a null class name uses the
    // layer's own window class (see AfxRegisterWndClass).
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                  const RECT& rect, CWnd* parent, UINT id);
    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                CWnd* parent, UINT id);
    virtual BOOL DestroyWindow();

    // The object bound to a window, or null.
    static CWnd* FromHandlePermanent(HWND hwnd);
    // The bound object, or a temporary one (which gets no messages) for a
    // window without one; null for no window.
    static CWnd* FromHandle(HWND hwnd);
    HWND GetSafeHwnd() const { return m_hWnd; }
    CWnd* GetParent() const;
    // Binds this object to an existing window: its messages reach
    // WindowProc, and what it does not handle goes to the window's own
    // procedure.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // The child with control id `id` (bound or temporary), or null.
    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, const char* text) const;
    std::string GetDlgItemText(int id) const;
    void CheckDlgButton(int id, UINT check) const;
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int first, int last, int check) const;
    // The checked button from `first` to `last`, or 0.
    int GetCheckedRadioButton(int first, int last) const;
    BOOL EnableWindow(BOOL enable = TRUE) const;
    BOOL IsWindowEnabled() const;
    // Centres the window over `over` (the parent or owner when null, else
    // the screen).
    void CenterWindow(CWnd* over = nullptr) const;
    BOOL ModifyStyle(DWORD remove, DWORD add) const;
    // Sends a message to every descendant, deepest last.
    void SendMessageToDescendants(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The menu bar; SetMenu does not hand over ownership.
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu) const;
    void DrawMenuBar() const;

    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void Invalidate(BOOL erase = TRUE) const;
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE) const;
    void ValidateRect(const RECT* rect) const;
    void UpdateWindow() const;
    BOOL ShowWindow(int command) const;
    BOOL IsWindowVisible() const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) const;
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE) const;
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void SetWindowText(const char* text) const;
    // Takes files dropped on the window as WM_DROPFILES (or no longer).
    void DragAcceptFiles(BOOL accept = TRUE) const { ::DragAcceptFiles(m_hWnd, accept); }
    std::string GetWindowText() const;
    int GetDlgCtrlID() const;
    DWORD GetStyle() const;

    CWnd* SetFocus() const;
    static CWnd* GetFocus();
    CWnd* SetCapture() const;

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr) const;
    BOOL KillTimer(UINT_PTR id) const;

    void SetScrollRange(int bar, int min, int max, BOOL redraw = TRUE) const;
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE) const;
    int GetScrollPos(int bar) const;
    void GetScrollRange(int bar, int* min, int* max) const;

    // Gives the window its font (WM_SETFONT).
    void SetFont(HFONT font, BOOL redraw = TRUE) const;

    // A message loop that runs until EndModalLoop; returns its result. A
    // WM_QUIT ends it too, and is posted again for the loop outside.
    int RunModalLoop();
    void EndModalLoop(int result);
    // A look at a message before it is dispatched; TRUE when it was handled
    // (frames turn accelerator keys into commands).
    virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }
    bool InModalLoop() const { return modal_; }

    HWND m_hWnd = nullptr;

protected:
    // Every message of the window. The default sends WM_COMMAND to
    // OnCommand and the rest to DefWindowProc.
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // Routes a command through OnCmdMsg; TRUE when handled or dropped.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Hands a control's notification to the map's ON_NOTIFY entry.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Called once the window is gone (after WM_NCDESTROY); the object is no
    // longer bound. An object that owns itself deletes itself here.
    virtual void PostNcDestroy() {}

private:
    friend LRESULT cwnd_proc(HWND, UINT, WPARAM, LPARAM);
    // The window's own procedure when the object subclassed it.
    WNDPROC super_ = nullptr;
    bool modal_ = false;
    int modalResult_ = 0;
};

// The name of a window class of the layer for CWnd objects with the given
// class style and cursor, registered on first use.
const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr);

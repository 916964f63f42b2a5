// Command targets and window objects. A CWnd is a C++ object bound to one
// window of the window layer: messages of the window reach its virtual
// WindowProc, which derived classes override to handle what they need and
// pass the rest on. WM_COMMAND goes to OnCommand, which routes it through
// OnCmdMsg (the frame, view and document of the application extend the
// route). Window objects live on the UI thread.
#pragma once

#include <string>

#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Handles a command (`code` 0) or, later, its user-interface update;
    // TRUE when handled. Nothing is handled by default.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra);
    // The wait cursor while long work runs; the calls nest.
    void BeginWaitCursor();
    void EndWaitCursor();
};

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
    HWND GetSafeHwnd() const { return m_hWnd; }
    CWnd* GetParent() const;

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
    bool InModalLoop() const { return modal_; }

    HWND m_hWnd = nullptr;

protected:
    // Every message of the window. The default sends WM_COMMAND to
    // OnCommand and the rest to DefWindowProc.
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // Routes a command through OnCmdMsg; TRUE when handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Called once the window is gone (after WM_NCDESTROY); the object is no
    // longer bound. An object that owns itself deletes itself here.
    virtual void PostNcDestroy() {}

private:
    friend LRESULT cwnd_proc(HWND, UINT, WPARAM, LPARAM);
    bool modal_ = false;
    int modalResult_ = 0;
};

// The name of a window class of the layer for CWnd objects with the given
// class style and cursor, registered on first use.
const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr);

// Windows: classes and window procedures, creation and destruction, the
// parent/child tree, visibility, position and size, focus and capture,
// invalidation, scroll bars and the numbers kept per window. Every window
// belongs to the thread that created it; its procedure runs on that thread
// (see queue.h for messages). Handles are unique across the processes of
// one desktop: a process's handles carry its process id.
//
// Messages a window receives, in order:
//   create   WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, then WM_SHOWWINDOW
//            (TRUE) when created visible. WM_NCCREATE answering FALSE fails
//            the creation with WM_NCDESTROY, WM_CREATE answering -1 with
//            WM_DESTROY and WM_NCDESTROY; the creator gets null.
//   show     WM_SHOWWINDOW (TRUE or FALSE) when visibility changes; a window
//            hidden while it or a child holds the focus loses it.
//   move     WM_NCCALCSIZE to a top-level window (wParam FALSE, lParam: a
//            RECT holding the new window rectangle, which the procedure
//            may shrink to the client area; DefWindowProc leaves it whole),
//            WM_MOVE when the position changed, then WM_SIZE when the size
//            changed (lParam: the new client width and height).
//   focus    the window losing it WM_KILLFOCUS (wParam: the new one), then
//            the window gaining it WM_SETFOCUS (wParam: the old one).
//   capture  the window losing it WM_CAPTURECHANGED (lParam: the new one).
//   destroy  focus and capture inside the tree are taken away (WM_KILLFOCUS,
//            WM_CAPTURECHANGED), WM_DESTROY goes to the window and then to
//            its children, WM_NCDESTROY to the children first and the window
//            last; its timers end and messages posted to it are dropped.
#pragma once

#include <string>

#include "platform/win/types.h"

struct HCURSOR__;
using HCURSOR = HCURSOR__*;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Extended window styles: a topmost window stays above the others, a tool
// window has a small caption and no task-bar button.
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HWND hwndParent = nullptr;
    UINT id = 0;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    DWORD style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    HCURSOR hCursor = nullptr;
    const char* lpszClassName = nullptr;
};

// Registers a class of this process; 0 when the name is taken or missing.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(const char* name);
BOOL GetClassInfo(const char* name, WNDCLASS* out);
// The class name of a window into `buffer` (NUL-terminated); its length.
int GetClassName(HWND hwnd, char* buffer, int size);

// Creates a window of a registered class. Positions are in the parent's
// client area (a child) or on the desktop (a top-level window). A child's
// control identifier is `id`; a top-level window ignores it. `param`
// reaches WM_NCCREATE and WM_CREATE as CREATESTRUCT::lpCreateParams.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, UINT id, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
// Calls `proc` with a message (the procedure a subclass replaced).
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Calls the class procedure's default handling of a message.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

HWND GetParent(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
// The child with control identifier `id`, or null.
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
// GetWindow relations.
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_CHILD = 5;
HWND GetWindow(HWND hwnd, UINT relation);

// SW_ commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWNA = 8;
constexpr int SW_SHOW = 5;
// Returns whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);
// Visible when it and every ancestor are.
BOOL IsWindowVisible(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// System metrics of the headless desktop.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
// The headless desktop draws no frames or captions: these are 0.
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXSIZEFRAME = 32;
constexpr int SM_CYSIZEFRAME = 33;
// The rectangle around a first press that a second must fall in to make a
// double click.
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
int GetSystemMetrics(int index);
// The size of the screen SM_CXSCREEN and SM_CYSCREEN give: a display sets
// its own; without one it is 1920 by 1080.
void SetScreenSize(int width, int height);

// The sizes a sizeable window (WS_THICKFRAME) may take, which it gives in
// answer to WM_GETMINMAXINFO (lParam: the structure, filled with the
// defaults) before each change of its size.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// Moves and sizes a window; a sizeable one's size is kept between the
// smallest and largest it answers to WM_GETMINMAXINFO.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);

// A window's placement: its show state and its normal rectangle (in its
// parent's client area, or on the desktop for a top-level window). The
// headless desktop has no minimised or maximised windows: their positions
// read as (-1, -1) and are ignored when set.
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
struct WINDOWPLACEMENT {
    UINT length = 44;
    UINT flags = 0;
    UINT showCmd = SW_SHOWNORMAL;
    POINT ptMinPosition{-1, -1};
    POINT ptMaxPosition{-1, -1};
    RECT rcNormalPosition;
};
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
// Moves the window to the normal rectangle, then hides it for SW_HIDE and
// shows it for any other show command.
BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
// The window's rectangle on the desktop.
BOOL GetWindowRect(HWND hwnd, RECT* rect);
// The client area, from (0, 0): the window less its border and the room of
// its scroll bars.
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
// The deepest visible, enabled window under a desktop point; null for none.
HWND WindowFromPoint(POINT point);

BOOL SetWindowText(HWND hwnd, const char* text);
int GetWindowText(HWND hwnd, char* buffer, int size);
std::string GetWindowTextString(HWND hwnd);

// GetWindowLong indexes.
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;
constexpr int GWL_ID = -12;
// The window procedure: setting it subclasses the window (the old procedure
// is returned, for CallWindowProc).
constexpr int GWLP_WNDPROC = -4;
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);

// Keyboard focus and mouse capture; each returns the previous holder.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// The update region: what needs painting. `rect` null means the whole client
// area. Invalidation makes the window's thread produce WM_PAINT when its
// queue holds nothing else (queue.h).
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sends WM_PAINT at once when the update region is not empty.
BOOL UpdateWindow(HWND hwnd);

// Scroll bars: SB_HORZ and SB_VERT of a window.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr UINT SIF_RANGE = 0x1;
constexpr UINT SIF_PAGE = 0x2;
constexpr UINT SIF_POS = 0x4;
constexpr UINT SIF_TRACKPOS = 0x10;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
struct SCROLLINFO {
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
// Positions are clamped into the range; setting a range clamps the position.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max);
// Returns the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);

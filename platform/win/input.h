// Input state and feedback: key state, mouse and keyboard delivery, the
// caret, cursors and the beep. The display backend (later) and tests feed
// input through the Deliver functions, which turn it into the messages the
// windows receive.
#pragma once

#include "platform/win/types.h"
#include "platform/win/window.h"

// The state of a virtual key: bit 15 set while it is down, bit 0 while a
// lock key (Caps, Num, Scroll Lock) is on.
SHORT GetKeyState(int vk);
// Whether a lock key is on, as the keyboard's lights show it.
void SetKeyToggled(int vk, bool on);
// Marks a key up or down without sending a message (a modifier held while
// the mouse is used).
void SetKeyDown(int vk, bool down);

// A mouse message for the desktop point `at`: it goes to the window holding
// the capture, else to the window under the point (none: dropped). Before a
// message to a window without capture, WM_SETCURSOR is sent to it (wParam
// the window, lParam HTCLIENT and the message). The point is turned into the
// target's client coordinates; the key flags come from the key state. A
// button press to a window whose class has CS_DBLCLKS becomes the button's
// double click when the press before it was of the same button on the same
// window, at most GetDoubleClickTime() milliseconds earlier on the layer's
// clock and within the SM_CXDOUBLECLK by SM_CYDOUBLECLK rectangle centred on
// it; the press after a double click is a plain one again.
// Returns the target window.
HWND DeliverMouse(UINT message, POINT at);
// The desktop point of the last mouse message delivered.
BOOL GetCursorPos(POINT* point);
// The longest time between the two presses of a double click (500 ms).
UINT GetDoubleClickTime();
// WM_KEYDOWN or WM_KEYUP for the focus window, updating the key state. A
// key down for a dialog's window goes first to the dialog's keyboard
// (IsDialogMessage, platform/win/dialog_keys.h), then to the key filter, as
// a program's message loop translates accelerators before the window sees
// the key; null when either took it (the key then gives no characters
// either).
HWND DeliverKey(UINT message, int vk);
// A synthesized key press or release (KEYEVENTF_KEYUP), as the keyboard
// gives it: the key state follows, and WM_KEYDOWN or WM_KEYUP goes as by
// DeliverKey to the focus window when it lies in the foreground window.
// Without a foreground window only the key state changes. When the
// foreground window is another process's, the key goes to it posted as
// kKeyEventMessage: wParam the virtual key, lParam the KEYEVENT_ bits (the
// release and the modifiers held), values only.
constexpr DWORD KEYEVENTF_KEYUP = 0x0002;
void keybd_event(BYTE vk, BYTE scan, DWORD flags, uintptr_t extra);
constexpr const char* kKeyEventMessage = "SuiteKeyEvent";
constexpr LPARAM KEYEVENT_UP = 0x1;
constexpr LPARAM KEYEVENT_SHIFT = 0x2;
constexpr LPARAM KEYEVENT_CONTROL = 0x4;
constexpr LPARAM KEYEVENT_ALT = 0x8;
// A key that came from another process for `hwnd` (DefWindowProc calls it):
// the modifiers take the sender's state, and the key goes as by DeliverKey
// to the focus window when it lies in hwnd's top-level window; otherwise
// only the key state changes.
void ReceiveKeyEvent(HWND hwnd, WPARAM vk, LPARAM bits);
// The thread's key filter (null: none): true when it took the key. Returns
// the filter it replaces.
struct MSG;
using KeyFilter = bool (*)(MSG* msg);
KeyFilter SetKeyFilter(KeyFilter filter);
// WM_CHAR of one byte for the focus window; a double-byte character comes as
// its lead byte and then its trail byte.
HWND DeliverChar(BYTE byte);
// Each byte of a Shift-JIS string as WM_CHAR.
void DeliverText(const char* sjis);

// The caret: one per thread, owned by one window.
BOOL CreateCaret(HWND hwnd, void* bitmap, int width, int height);
BOOL DestroyCaret();
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
// Each HideCaret needs a ShowCaret before the caret shows; a new caret is
// hidden. FALSE for a window that does not own the caret.
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
struct CaretInfo {
    HWND owner = nullptr;
    SIZE size;
    POINT pos;
    bool visible = false;
};
// The calling thread's caret, as the display draws it.
CaretInfo GetCaretInfo();

// Cursors: the standard ones by number, the program's by resource name.
inline const char* const IDC_ARROW = reinterpret_cast<const char*>(32512);
inline const char* const IDC_IBEAM = reinterpret_cast<const char*>(32513);
inline const char* const IDC_WAIT = reinterpret_cast<const char*>(32514);
// `instance` is unused: a name or a standard number gives its cursor, the
// same handle each time.
HCURSOR LoadCursor(void* instance, const char* name);
// Returns the previous cursor.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The resource name of a cursor ("arrow", "ibeam", "wait" for the standard
// ones); empty for null.
const char* GetCursorName(HCURSOR cursor);

// The beep: counted, for the display to sound and for tests to read.
BOOL MessageBeep(UINT type);
unsigned GetBeepCount();

/*
 * Turns mouse, key and character input into window messages and keeps the key, pointer, caret and
 * cursor state that programs query. Delivery updates the shared key state first, then picks a
 * target window and sends to it, so a window procedure already sees the new state. Synthesized
 * keys take the same path through key_for, or are posted to another process, where ReceiveKeyEvent
 * rebuilds the modifiers. Key state, current cursor and beep count are atomics; pointer, last
 * press, cursor table and carets are used under the desktop lock, and the key filter belongs to
 * its thread.
 */
#include "platform/win/input.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/win/desktop_state.h"
#include "platform/win/dialog_keys.h"
#include "platform/win/foreground.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/remote.h"

using namespace winstate;

namespace {

std::array<std::atomic<bool>, 256> g_keys{};
std::array<std::atomic<bool>, 256> g_toggled{};
std::atomic<unsigned> g_beeps{0};

WPARAM mouse_keys() {
    WPARAM keys = 0;
    if (g_keys[VK_LBUTTON])
        keys |= MK_LBUTTON;
    if (g_keys[VK_RBUTTON])
        keys |= MK_RBUTTON;
    if (g_keys[VK_SHIFT])
        keys |= MK_SHIFT;
    if (g_keys[VK_CONTROL])
        keys |= MK_CONTROL;
    return keys;
}

struct CursorEntry {
    std::string name;
};

// Cursors live as long as the program; a handle points at its entry.
HCURSOR cursor_named(const std::string& name) {
    // The map owns each entry through a unique_ptr and nothing is erased, so a handle, and the
    // name read through it, stays valid. Loading the same name again finds the same entry.
    static std::map<std::string, std::unique_ptr<CursorEntry>> cursors;
    std::lock_guard lock(desktop().mu);
    auto& entry = cursors[name];
    if (!entry)
        entry = std::make_unique<CursorEntry>(CursorEntry{name});
    return reinterpret_cast<HCURSOR>(entry.get());
}

std::atomic<HCURSOR> g_cursor{nullptr};

// The pointer's desktop point and the last button press; under the desktop
// lock.
POINT g_pointer{};
struct Press {
    HWND window = nullptr;
    UINT message = 0;
    POINT at{};
    uint64_t time = 0;
};
Press g_press;

bool is_press(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
}

// The message a press to `target` is delivered as: its double click when it
// follows the previous press closely enough in time and place. Lock held.
UINT press_or_double_click(HWND target, UINT message, POINT at) {
    const Window* w = find(target);
    if (w == nullptr || (w->classStyle & CS_DBLCLKS) == 0) {
        g_press = Press{};
        return message;
    }
    const uint64_t now = now_ms();
    // Half the metric to either side: if SM_CXDOUBLECLK is 4 and the earlier press was at x 100,
    // then 98 to 102 counts as near.
    const bool near = std::abs(at.x - g_press.at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                      std::abs(at.y - g_press.at.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (g_press.window == target && g_press.message == message && near &&
        now - g_press.time <= GetDoubleClickTime()) {
        // An empty record has a null window, so a quick third press matches nothing and starts a
        // new pair.
        g_press = Press{};
        // The same distance serves both buttons: 0x0201 becomes 0x0203 for the left, 0x0204
        // becomes 0x0206 for the right.
        return message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
    }
    g_press = Press{target, message, at, now};
    return message;
}

thread_local KeyFilter g_keyFilter = nullptr;

Caret& own_caret() {
    return own_queue()->caret;
}

}  // namespace

SHORT GetKeyState(int vk) {
    if (vk < 0 || vk >= 256)
        return 0;
    // Down gives 0x8000, which makes the SHORT negative; down with the toggle on gives 0x8001.
    return static_cast<SHORT>((g_keys[vk] ? 0x8000 : 0) | (g_toggled[vk] ? 1 : 0));
}

void SetKeyToggled(int vk, bool on) {
    if (vk >= 0 && vk < 256)
        g_toggled[vk] = on;
}

void SetKeyDown(int vk, bool down) {
    if (vk >= 0 && vk < 256)
        g_keys[vk] = down;
}

HWND DeliverMouse(UINT message, POINT at) {
    // The button state changes before the message is built, so a press carries its own MK_ flag in
    // wParam and a release no longer does.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
        g_keys[VK_LBUTTON] = true;
    if (message == WM_LBUTTONUP)
        g_keys[VK_LBUTTON] = false;
    if (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK)
        g_keys[VK_RBUTTON] = true;
    if (message == WM_RBUTTONUP)
        g_keys[VK_RBUTTON] = false;
    {
        // The lock ends with this block, because the sends below run window procedures that may
        // call GetCursorPos, which takes it too.
        std::lock_guard lock(desktop().mu);
        g_pointer = at;
    }
    HWND target = GetCapture();
    if (target == nullptr) {
        target = WindowFromPoint(at);
        if (target == nullptr)
            return nullptr;
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                    MAKELPARAM(HTCLIENT, static_cast<WORD>(message)));
    }
    if (is_press(message)) {
        std::lock_guard lock(desktop().mu);
        message = press_or_double_click(target, message, at);
    }
    POINT local = at;
    ScreenToClient(target, &local);
    // With capture the point may lie left of or above the client area: x -5 travels as 0xFFFB, so
    // the receiver must read each half as signed.
    SendMessage(target, message, mouse_keys(),
                MAKELPARAM(static_cast<WORD>(local.x), static_cast<WORD>(local.y)));
    return target;
}

BOOL GetCursorPos(POINT* point) {
    if (point == nullptr)
        return FALSE;
    std::lock_guard lock(desktop().mu);
    *point = g_pointer;
    return TRUE;
}

UINT GetDoubleClickTime() {
    return 500;
}

KeyFilter SetKeyFilter(KeyFilter filter) {
    const KeyFilter previous = g_keyFilter;
    g_keyFilter = filter;
    return previous;
}

HWND DeliverKey(UINT message, int vk) {
    // Comes before the focus test, so the key state follows even when no window takes the key.
    // Whatever is not WM_KEYDOWN counts as a release.
    SetKeyDown(vk, message == WM_KEYDOWN);
    HWND focus = GetFocus();
    if (focus == nullptr)
        return nullptr;
    MSG msg{focus, message, static_cast<WPARAM>(vk), 1, static_cast<DWORD>(now_ms())};
    if (message == WM_KEYDOWN) {
        // A dialog's keys (Tab, Enter, Esc, access keys) before the window's.
        if (HWND dialog = GetDialogOf(focus); dialog != nullptr && IsDialogMessage(dialog, &msg))
            return nullptr;
        if (g_keyFilter != nullptr && g_keyFilter(&msg))
            return nullptr;
    }
    SendMessage(focus, message, static_cast<WPARAM>(vk), 1);
    return focus;
}

namespace {

// A key for the focus window when it lies in `top`; else only its state.
void key_for(HWND top, UINT message, int vk) {
    const HWND focus = GetFocus();
    if (top != nullptr && focus != nullptr && (focus == top || IsChild(top, focus)))
        DeliverKey(message, vk);
    else
        SetKeyDown(vk, message == WM_KEYDOWN);
}

constexpr std::pair<BYTE, LPARAM> kModifierBits[] = {
    {VK_SHIFT, KEYEVENT_SHIFT}, {VK_CONTROL, KEYEVENT_CONTROL}, {VK_MENU, KEYEVENT_ALT}};

}  // namespace

void keybd_event(BYTE vk, BYTE, DWORD flags, uintptr_t) {
    const bool up = (flags & KEYEVENTF_KEYUP) != 0;
    const HWND front = GetForegroundWindow();
    if (front == nullptr || !remote_handle(front)) {
        key_for(front, up ? WM_KEYUP : WM_KEYDOWN, vk);
        return;
    }
    SetKeyDown(vk, !up);
    // The key's own change is already recorded, so with nothing else held, pressing Shift gives
    // 0x2 and releasing it 0x1; pressing S with Ctrl held gives 0x4.
    LPARAM bits = up ? KEYEVENT_UP : 0;
    for (const auto& [key, bit] : kModifierBits)
        bits |= g_keys[key] ? bit : 0;
    remote_post(front, RegisterWindowMessage(kKeyEventMessage), vk, bits);
}

void ReceiveKeyEvent(HWND hwnd, WPARAM vk, LPARAM bits) {
    if (vk == 0 || vk > 0xFF)
        return;
    // Modifiers missing from the bits are released here, so one let go while another process had
    // the keys does not stay down.
    for (const auto& [key, bit] : kModifierBits)
        SetKeyDown(key, (bits & bit) != 0);
    HWND top = IsWindow(hwnd) ? hwnd : nullptr;
    // Climbs to the window without a parent. If hwnd is gone, top stays null and key_for records
    // the key state only.
    for (HWND parent; top != nullptr && (parent = GetParent(top)) != nullptr;)
        top = parent;
    key_for(top, (bits & KEYEVENT_UP) != 0 ? WM_KEYUP : WM_KEYDOWN, static_cast<int>(vk));
}

HWND DeliverChar(BYTE byte) {
    HWND focus = GetFocus();
    if (focus != nullptr)
        SendMessage(focus, WM_CHAR, byte, 1);
    return focus;
}

void DeliverText(const char* sjis) {
    // The cast to BYTE keeps bytes above 0x7F positive: 0x82 0xA0 arrives as two WM_CHAR messages
    // with those values. The focus is looked up anew for each byte.
    for (const char* p = sjis; *p != '\0'; ++p)
        DeliverChar(static_cast<BYTE>(*p));
}

BOOL CreateCaret(HWND hwnd, void*, int width, int height) {
    std::lock_guard lock(desktop().mu);
    if (find(hwnd) == nullptr)
        return FALSE;
    own_caret() = Caret{hwnd, SIZE{width, height}, POINT{}, 1};
    return TRUE;
}

BOOL DestroyCaret() {
    std::lock_guard lock(desktop().mu);
    Caret& c = own_caret();
    if (c.owner == nullptr)
        return FALSE;
    c = Caret{};
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    std::lock_guard lock(desktop().mu);
    Caret& c = own_caret();
    if (c.owner == nullptr)
        return FALSE;
    c.pos = POINT{x, y};
    return TRUE;
}

BOOL GetCaretPos(POINT* point) {
    std::lock_guard lock(desktop().mu);
    *point = own_caret().pos;
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    Caret& c = own_caret();
    // A null hwnd means whichever window owns the caret. Refusing at level 0 keeps extra calls
    // from being stored up: after creation and one HideCaret the level is 2, and two calls bring
    // it to 0.
    if (c.owner == nullptr || (hwnd != nullptr && hwnd != c.owner) || c.hideLevel == 0)
        return FALSE;
    --c.hideLevel;
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    Caret& c = own_caret();
    if (c.owner == nullptr || (hwnd != nullptr && hwnd != c.owner))
        return FALSE;
    ++c.hideLevel;
    return TRUE;
}

CaretInfo GetCaretInfo() {
    std::lock_guard lock(desktop().mu);
    const Caret& c = own_caret();
    return CaretInfo{c.owner, c.size, c.pos, c.owner != nullptr && c.hideLevel == 0};
}

HCURSOR LoadCursor(void*, const char* name) {
    auto number = reinterpret_cast<uintptr_t>(name);
    // Numbers are compared before the name is read as text, since a standard cursor's value is no
    // address of a string. Other values below 0x10000, null included, give null.
    if (number == reinterpret_cast<uintptr_t>(IDC_ARROW))
        return cursor_named("arrow");
    if (number == reinterpret_cast<uintptr_t>(IDC_IBEAM))
        return cursor_named("ibeam");
    if (number == reinterpret_cast<uintptr_t>(IDC_WAIT))
        return cursor_named("wait");
    if (number < 0x10000)
        return nullptr;
    return cursor_named(name);
}

HCURSOR SetCursor(HCURSOR cursor) {
    return g_cursor.exchange(cursor);
}

HCURSOR GetCursor() {
    return g_cursor.load();
}

const char* GetCursorName(HCURSOR cursor) {
    return cursor != nullptr ? reinterpret_cast<const CursorEntry*>(cursor)->name.c_str() : "";
}

BOOL MessageBeep(UINT) {
    ++g_beeps;
    return TRUE;
}

unsigned GetBeepCount() {
    return g_beeps.load();
}

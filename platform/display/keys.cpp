/*
 * Translates the keyboard and text between Qt and the layer: key events become virtual keys,
 * modifiers and lock lights are written into the layer's key state, and strings cross between
 * Unicode and Shift-JIS. Outgoing clipboard text gets its line ends first, then the character-wise
 * conversion, then the closing NUL; incoming text takes the reverse path. The functions keep no
 * state of their own.
 */
#include "platform/display/keys.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/text/convert.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"

namespace {

constexpr BYTE VK_INSERT = 0x2D;

constexpr BYTE VK_CAPITAL = 0x14, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91;

// Several Qt keys may share one virtual key: Qt reports Shift+Tab as Key_Backtab and the keypad's
// Enter as Key_Enter. The array's size is written out, so it grows with a new pair.
constexpr std::array<std::pair<int, BYTE>, 22> kKeys{{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},     {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
}};

}  // namespace

int virtual_key(const QKeyEvent* event) {
    const int key = event->key();
    for (auto [qt, vk] : kKeys)
        if (qt == key)
            return vk;
    if (key == Qt::Key_Insert)
        return VK_INSERT;
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;  // the same codes: '0'..'9' and 'A'..'Z'
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + (key - Qt::Key_F1);
    return 0;
}

void set_modifiers(Qt::KeyboardModifiers modifiers) {
    SetKeyDown(VK_SHIFT, (modifiers & Qt::ShiftModifier) != 0);
    SetKeyDown(VK_CONTROL, (modifiers & Qt::ControlModifier) != 0);
    SetKeyDown(VK_MENU, (modifiers & Qt::AltModifier) != 0);
}

void set_lock_keys() {
    // Null when Qt does not run on X11, as under Wayland; the lock states then stay as they are.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr)
        return;
    // This waits for the server's answer; the reply is allocated by xcb and belongs to the caller.
    xcb_get_keyboard_control_reply_t* reply =
        xcb_get_keyboard_control_reply(c, xcb_get_keyboard_control(c), nullptr);
    if (reply == nullptr)
        return;
    // The server's first three lights are Caps, Num and Scroll Lock.
    SetKeyToggled(VK_CAPITAL, (reply->led_mask & 1) != 0);
    SetKeyToggled(VK_NUMLOCK, (reply->led_mask & 2) != 0);
    SetKeyToggled(VK_SCROLL, (reply->led_mask & 4) != 0);
    std::free(reply);
}

std::string display_sjis(const QString& text, int* dropped) {
    std::string out;
    int lost = 0;
    const std::u32string chars = text.toStdU32String();
    // Converting one code point at a time means an unconvertible character costs only itself, and
    // one outside the BMP counts once, not as two surrogates.
    for (char32_t c : chars) {
        std::string one;
        if (c == 0x7F || text_to_sjis(QString::fromUcs4(&c, 1).toStdString(), one) != 0) {
            ++lost;
            continue;
        }
        out += one;
    }
    if (dropped != nullptr)
        *dropped = lost;
    return out;
}

std::string display_cf_text(const QString& text) {
    // Existing CR LF pairs are folded to LF first; otherwise "a\r\n" would become "a\r\r\n".
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace('\n', QStringLiteral("\r\n"));
    std::string out = display_sjis(crlf, nullptr);
    out.push_back('\0');
    return out;
}

QString display_from_cf_text(const std::string& cfText) {
    // Without a NUL, find gives npos and the whole string is taken.
    const std::string sjis = cfText.substr(0, cfText.find('\0'));
    std::string utf8;
    if (text_to_utf8(sjis, utf8) != 0)
        return {};
    return QString::fromStdString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

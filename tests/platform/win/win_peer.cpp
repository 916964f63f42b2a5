// Another process of the desktop for the tests of what crosses processes:
//   win_peer clip-set NAME TEXT DATA   sets CF_TEXT to TEXT and format NAME
//                                      to DATA; exit 0 when every step worked
//   win_peer clip-get                  prints each format the clipboard holds:
//                                      its name (registered) or number, "=",
//                                      its bytes up to a NUL, a line each
//   win_peer clip-hold MS TEXT         opens the clipboard, sets CF_TEXT to
//                                      TEXT, prints "open", closes after MS
//   win_peer keys                      prints its window's handle, makes it
//                                      the foreground window and prints each
//                                      key it gets ("down VK ctrl" or
//                                      "up VK ctrl") until WM_CLOSE
//   win_peer post HANDLE MSG WPARAM    posts MSG with WPARAM to the window
//                                      HANDLE; exit 0 when the post was taken
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win/clipboard.h"
#include "platform/win/foreground.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/remote.h"
#include "platform/win/window.h"

namespace {

bool open_clipboard() {
    for (int tries = 0; tries < 200; ++tries, usleep(10000))
        if (OpenClipboard(nullptr))
            return true;
    return false;
}

int clip_set(const char* name, const char* text, const char* data) {
    const UINT format = RegisterClipboardFormat(name);
    if (!open_clipboard())
        return 1;
    const bool ok = EmptyClipboard() && SetClipboardData(CF_TEXT, text, std::strlen(text) + 1) &&
                    SetClipboardData(format, data, std::strlen(data));
    return CloseClipboard() && ok ? 0 : 1;
}

int clip_get() {
    if (!open_clipboard())
        return 1;
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        char name[256] = {};
        if (GetClipboardFormatName(format, name, sizeof name) == 0)
            std::snprintf(name, sizeof name, "%u", format);
        std::string bytes;
        GetClipboardData(format, &bytes);
        std::printf("%s=%s\n", name, bytes.c_str());
    }
    return CloseClipboard() ? 0 : 1;
}

int clip_hold(int ms, const char* text) {
    if (!open_clipboard())
        return 1;
    EmptyClipboard();
    SetClipboardData(CF_TEXT, text, std::strlen(text) + 1);
    std::printf("open\n");
    std::fflush(stdout);
    usleep(static_cast<useconds_t>(ms) * 1000);
    return CloseClipboard() ? 0 : 1;
}

LRESULT key_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_KEYDOWN || msg == WM_KEYUP) {
        std::printf("%s %u %d\n", msg == WM_KEYDOWN ? "down" : "up", static_cast<unsigned>(wParam),
                    GetKeyState(VK_CONTROL) < 0 ? 1 : 0);
        std::fflush(stdout);
        return 0;
    }
    if (msg == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

int keys() {
    WNDCLASS wc;
    wc.lpfnWndProc = key_proc;
    wc.lpszClassName = "PeerKeys";
    RegisterClass(&wc);
    const HWND window = CreateWindowEx(0, "PeerKeys", "", 0, 0, 0, 100, 100, nullptr, 0, nullptr);
    if (window == nullptr || StartWindowEndpoint() != 0)
        return 1;
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    std::printf("%lu\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(window)));
    std::fflush(stdout);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "clip-set" && argc == 5)
        return clip_set(argv[2], argv[3], argv[4]);
    if (mode == "clip-get")
        return clip_get();
    if (mode == "clip-hold" && argc == 4)
        return clip_hold(std::atoi(argv[2]), argv[3]);
    if (mode == "keys")
        return keys();
    if (mode == "post" && argc == 5) {
        const auto hwnd = reinterpret_cast<HWND>(std::strtoul(argv[2], nullptr, 10));
        return PostMessage(hwnd, static_cast<UINT>(std::atoi(argv[3])),
                           static_cast<WPARAM>(std::atoi(argv[4])), 0)
                   ? 0
                   : 1;
    }
    return 2;
}

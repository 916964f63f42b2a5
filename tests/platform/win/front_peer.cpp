// A second process of the desktop for the front-window tests: it keeps one
// top-level window and carries out the commands it reads, one a line:
//   make X Y W H   makes the window visible there; answers its handle
//   front          makes it the foreground window
//   move X Y W H   moves it
//   hide           hides it
//   destroy        destroys it
//   pump           runs its messages until it is in front (3 s at most)
//   fg             answers the desktop's front window's handle
// Every other command answers "ok" or "no". It ends at the end of its input.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/status.h"
#include "platform/win/foreground.h"
#include "platform/win/remote.h"
#include "platform/win/window.h"
#include "support/pump.h"

namespace {

HWND g_window = nullptr;

std::string number(HWND hwnd) {
    return std::to_string(reinterpret_cast<uintptr_t>(hwnd));
}

std::string run(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    int x = 0, y = 0, w = 0, h = 0;
    in >> verb >> x >> y >> w >> h;
    if (verb == "make") {
        g_window = CreateWindowEx(0, "FrontPeer", "peer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, w,
                                  h, nullptr, 0, nullptr);
        return number(g_window);
    }
    if (verb == "fg")
        return number(GetForegroundWindow());
    bool ok = false;
    if (verb == "front")
        ok = SetForegroundWindow(g_window);
    else if (verb == "move")
        ok = MoveWindow(g_window, x, y, w, h, TRUE);
    else if (verb == "hide")
        ok = ShowWindow(g_window, SW_HIDE) || !IsWindowVisible(g_window);
    else if (verb == "destroy")
        ok = DestroyWindow(g_window);
    else if (verb == "pump")
        ok = suite_test::pump_until([] { return GetForegroundWindow() == g_window; }, 3000);
    return ok ? "ok" : "no";
}

}  // namespace

int main() {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "FrontPeer";
    RegisterClass(&wc);
    if (StartWindowEndpoint() != ST_OK)
        return 2;
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << run(line) << std::endl;
    return 0;
}

// browser_bridge: the suite's browser. Serves the browsers' DDE verbs and
// the automation class InternetExplorer.Application on a Chromium of its
// own (see bridge.h).
//
//   browser_bridge              a browser for the person (a window shown)
//   browser_bridge -Embedding   started by automation: ends with its last client
//   browser_bridge -RegServer   registers the automation class and ends
//   browser_bridge -Control     also serves the control channel (tests)
//
// SUITE_BROWSER_HEADLESS=1 runs Chromium without a window (tests).
#include <cstdlib>
#include <cstring>

#include "browser/bridge.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

// {0002DF01-0000-0000-C000-000000000046}
constexpr CLSID kBrowserClass = {
    0x0002DF01, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr DISPID kNavigate = 104;
constexpr DISPID kVisible = 402;
constexpr DISPID kHwnd = -515;

// The automation object: Navigate(url), Visible = flag, HWND.
class CBrowserApplication : public CDispatchTarget {
public:
    const DispatchMap& GetDispatchMap() const override {
        static const DispatchMap map = {
            DISP_METHOD(CBrowserApplication, kNavigate, "Navigate", Navigate),
            DISP_METHOD(CBrowserApplication, kVisible, "Visible", Visible),
            DISP_METHOD(CBrowserApplication, kHwnd, "HWND", Hwnd),
        };
        return map;
    }
    long Navigate(const char* target) {
        const std::string url = Bridge::AsUrl(target);
        return !url.empty() && Bridge::Get().Show(url) == ST_OK ? 0 : -1;
    }
    long Visible(BOOL on) {
        ShowWindow(Bridge::Get().Frame(), on ? SW_SHOW : SW_HIDE);
        return 0;
    }
    long Hwnd() { return static_cast<long>(reinterpret_cast<uintptr_t>(Bridge::Get().Frame())); }
};

}  // namespace

int main(int argc, char** argv) {
    bool embedded = false, control = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-RegServer") == 0)
            return SUCCEEDED(RegisterServerClass(kBrowserClass, "InternetExplorer.Application",
                                                 "browser_bridge"))
                       ? 0
                       : 1;
        if (std::strcmp(argv[i], "-Embedding") == 0 || std::strcmp(argv[i], "-Automation") == 0)
            embedded = true;
        if (std::strcmp(argv[i], "-Control") == 0)
            control = true;
    }
    if (embedded)
        AfxOleSetUserCtrl(FALSE);
    const char* headless = std::getenv("SUITE_BROWSER_HEADLESS");
    Bridge& bridge = Bridge::Get();
    const int st =
        bridge.Start(headless != nullptr && std::strcmp(headless, "1") == 0, !embedded, control);
    if (st != ST_OK) {
        bridge.Stop();
        return 3;
    }
    if (!embedded)
        ShowWindow(bridge.Frame(), SW_SHOW);
    CBrowserApplication application;
    DWORD registration = 0;
    RegisterActiveObject(&application, kBrowserClass, ACTIVEOBJECT_WEAK, &registration);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    if (registration != 0)
        RevokeActiveObject(registration, nullptr);
    bridge.Stop();
    return msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : 0;
}

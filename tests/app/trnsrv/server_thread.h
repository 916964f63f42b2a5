// Serves the scriptable translation server on a thread of its own, as the
// real one serves in its own process.
#pragma once

#include <future>
#include <thread>

#include "platform/ole/server.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"
#include "tests/app/trnsrv/fake_trnsrv.h"

// Registers a fake server as the active object of its class and pumps messages for it until told
// to stop. The constructor returns once the control window exists or setup has failed; the
// destructor posts WM_STOP_SERVING to that window and joins. The fake is held by pointer and must
// outlive the ServerThread.
inline constexpr UINT WM_STOP_SERVING = WM_USER + 5;

inline LRESULT control_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // PostQuitMessage ends the loop of the calling thread, so the stop must arrive here as a
    // message.
    if (msg == WM_STOP_SERVING)
        PostQuitMessage(0);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Serves `fake` on a thread of its own while it lives.
class ServerThread {
public:
    ServerThread(CFakeTrnSrv* fake, REFCLSID clsid) {
        std::promise<HWND> ready;
        std::future<HWND> control = ready.get_future();
        thread_ = std::thread([&ready, fake, clsid] {
            WNDCLASS wc;
            wc.lpfnWndProc = control_proc;
            wc.lpszClassName = "FakeServerControl";
            RegisterClass(&wc);
            DWORD registration = 0;
            HWND window = nullptr;
            if (RegisterActiveObject(fake, clsid, ACTIVEOBJECT_STRONG, &registration) == S_OK)
                window =
                    CreateWindowEx(0, "FakeServerControl", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
            // Sent on failure too, as null; otherwise the constructor would wait for ever.
            ready.set_value(window);
            if (window == nullptr)
                return;
            MSG msg;
            while (GetMessage(&msg, nullptr, 0, 0))
                DispatchMessage(&msg);
            RevokeActiveObject(registration, nullptr);
            DestroyWindow(window);
        });
        control_ = control.get();
    }
    ~ServerThread() {
        // Without a window the thread has already returned, and the join alone is enough.
        if (control_ != nullptr)
            PostMessage(control_, WM_STOP_SERVING, 0, 0);
        thread_.join();
    }
    bool serving() const { return control_ != nullptr; }

private:
    std::thread thread_;
    HWND control_ = nullptr;
};

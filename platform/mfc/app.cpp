#include "platform/mfc/app.h"

#include "platform/win/message_box.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(std::string title) : previous_(g_app), title_(std::move(title)) {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this)
        g_app = previous_;
}

int CWinApp::DoMessageBox(const char* text, UINT type) {
    if ((type & MB_ICONMASK) == 0) {
        UINT buttons = type & MB_TYPEMASK;
        type |=
            buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    // Windows do not exist yet, so the box has no owner.
    return MessageBox(nullptr, text, title_.c_str(), type);
}

int CWinApp::Run() {
    MSG msg;
    for (;;) {
        LONG idle = 0;
        while (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle++))
            ;
        if (!GetMessage(&msg, nullptr, 0, 0))
            return static_cast<int>(msg.wParam);
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

BOOL CWinApp::OnIdle(LONG) {
    return FALSE;
}

CWinApp* AfxGetApp() {
    return g_app;
}

int AfxMessageBox(const char* text, UINT type) {
    if (g_app != nullptr)
        return g_app->DoMessageBox(text, type);
    return MessageBox(nullptr, text, "", type);
}

// The application object as far as messages need it: its title, its string
// table, whether the main window exists, and the status bar of the main
// window. The window layer replaces the main-window flag and the status bar
// with real windows; callers keep using these members. UI thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/mfc/wnd.h"
#include "platform/win/string_table.h"
#include "platform/win/types.h"

// The first pane of the main window's status bar.
class StatusBar {
public:
    void SetWindowText(std::string_view text) { text_ = text; }
    const std::string& GetWindowText() const { return text_; }
    // Repaints at once, without waiting for the message loop.
    void UpdateWindow() { shown_ = text_; }
    // The text as last painted.
    const std::string& shown() const { return shown_; }

private:
    std::string text_;
    std::string shown_;
};

class CWinApp : public CCmdTarget {
public:
    // The object becomes the current application (AfxGetApp) while it lives.
    explicit CWinApp(std::string title);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The title, used as the caption of message boxes.
    const std::string& GetTitle() const { return title_; }

    StringTable& strings() { return strings_; }
    const StringTable& strings() const { return strings_; }

    bool HasMainWindow() const { return hasMainWindow_; }
    void SetMainWindow(bool exists) { hasMainWindow_ = exists; }

    // The status bar of the main window; null while there is no main window.
    StatusBar* GetStatusBar() { return hasMainWindow_ ? &statusBar_ : nullptr; }

    // The application's message-box service: the title as caption; a box
    // without an icon gets the exclamation icon (OK) or the question icon
    // (Yes/No). Returns the button that closed the box.
    virtual int DoMessageBox(const char* text, UINT type);

    // The message loop of the program: runs OnIdle while no message waits
    // (with a count from 0 that restarts after each message, until it
    // answers FALSE) and ends with the exit code of WM_QUIT.
    virtual int Run();
    virtual BOOL OnIdle(LONG count);

private:
    CWinApp* previous_;
    std::string title_;
    StringTable strings_;
    bool hasMainWindow_ = false;
    StatusBar statusBar_;
};

// The current application, or null.
CWinApp* AfxGetApp();

// A box through the current application's service; without an application,
// a box with an empty caption.
int AfxMessageBox(const char* text, UINT type);

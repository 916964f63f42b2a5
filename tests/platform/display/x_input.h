// Input injected through the X server (the XTEST extension), as a person's
// keyboard and mouse give it, and the CLIPBOARD selection read as another
// program reads it. Kept apart from the tests: X's headers define names that
// clash with the window layer's.
#pragma once

#include <functional>
#include <string>

class XInput {
public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;
    bool ok() const { return display_ != nullptr; }

    void MoveTo(int x, int y);
    void Click(int x, int y);                 // the left button, pressed and released
    void Key(const char* keysym, bool down);  // by name: "a", "Shift_L", "BackSpace"
    void Type(const char* keysym);            // pressed and released
    // Waits until a popup (a window the window manager does not place) is on
    // the screen; `pump` runs meanwhile (at most five seconds).
    bool WaitForPopup(const std::function<void()>& pump);
    // The CLIPBOARD as UTF-8 text, asked for as another program would; `pump`
    // runs while the owner answers (at most five seconds). False when none.
    bool ClipboardText(std::string* out, const std::function<void()>& pump);
    // Asks the server to report the bell from now on; BellRang then waits
    // until it rang, `pump` running meanwhile (at most five seconds).
    void WatchBell();
    bool BellRang(const std::function<void()>& pump);

private:
    void Flush();
    struct _XDisplay* display_;
    int xkbEvent_ = -1;  // the XKB extension's event number
};

// Another program that owns the CLIPBOARD with a UTF-8 text and answers
// requests for it on a thread and a connection of its own, until destroyed.
class XClipboardOwner {
public:
    explicit XClipboardOwner(std::string utf8);
    ~XClipboardOwner();
    XClipboardOwner(const XClipboardOwner&) = delete;
    XClipboardOwner& operator=(const XClipboardOwner&) = delete;
    // Waits, bounded, until the selection is owned; false when it never was.
    bool Owning();

private:
    struct State;
    State* state_;
};

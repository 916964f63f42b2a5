// The desktop of a virtual X server as a person at it sees and uses it:
// the managed top-level windows with their titles and places, pictures of
// them, and keys and clicks sent through the server (XTEST). Kept apart
// from the tests: X's headers define names that clash with the window
// layer's.
#pragma once

#include <string>
#include <vector>

struct XRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class XDesk {
public:
    XDesk();
    ~XDesk();
    XDesk(const XDesk&) = delete;
    XDesk& operator=(const XDesk&) = delete;
    bool ok() const { return display_ != nullptr; }

    // Whether a window manager runs (it names itself on the root window).
    bool ManagerRunning();
    // The top-level windows the window manager manages, oldest first.
    std::vector<unsigned long> Clients();
    // A window's title (UTF-8) and its place on the screen.
    std::string Title(unsigned long window);
    XRect Place(unsigned long window);
    // The managed window whose title contains `part`, waited for at most
    // `seconds`; 0 when none came.
    unsigned long WaitFor(const std::string& part, double seconds);
    // A managed window not in `known`, waited for; 0 when none came.
    unsigned long WaitForNew(const std::vector<unsigned long>& known, double seconds);
    // Waits until `window` is no longer managed; false when it stays.
    bool WaitGone(unsigned long window, double seconds);

    // A popup on the screen (a window the window manager does not place,
    // as a menu), waited for; 0 when none came.
    unsigned long WaitForPopup(double seconds);

    void Click(int x, int y, int button = 1);
    // Moves the pointer to a point of the screen and leaves it there.
    void Move(int x, int y);
    // The text on the clipboard (UTF-8) as its owner gives it; empty when
    // nobody owns it or no answer came within `seconds`.
    std::string Clipboard(double seconds);
    // A key by its keysym's name ("Return", "a"), with modifiers by name
    // ("Control_L", "Alt_L") held around it.
    void Press(const char* keysym, const std::vector<const char*>& held = {});
    // ASCII text typed key by key, with Shift where a character needs it.
    void Type(const std::string& text);

private:
    void Key(unsigned long keysym, bool down);
    struct _XDisplay* display_;
};

// Seconds on a steady clock.
double now_seconds();
// Sleeps a little while a program reacts.
void pause_ms(int ms);

/*
 * Drives and watches a desktop over one X connection, opened in the constructor and closed in the
 * destructor. What is on the screen is read from window properties and attributes: the client list
 * on the root window gives the ids for which titles and places are then asked, and the waiting
 * methods repeat such reads until a deadline on the monotonic clock. Input goes out as XTEST
 * events followed by XSync, so the server has processed them before the caller goes on. Apart from
 * the destructor, the methods here use the connection untested, so ok() must hold before they are
 * called.
 */
#include "x_desk.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <time.h>

#include <algorithm>

double now_seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

void pause_ms(int ms) {
    // The split keeps the nanosecond part below one second, as nanosleep demands: 1500 ms becomes
    // 1 s and 500000000 ns. A signal may end the sleep early, since the remaining time is not
    // slept off.
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

namespace {

// A window may go between asking for it and asking about it; Xlib's default
// handler would end the test.
int ignore_errors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

XDesk::XDesk() : display_(XOpenDisplay(nullptr)) {
    // Xlib keeps one error handler for the whole process, so this also covers any other connection
    // in it. A failed request then shows only in return values and empty results.
    XSetErrorHandler(ignore_errors);
}

XDesk::~XDesk() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

bool XDesk::ManagerRunning() {
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    // The call's status is not looked at, so the count must start at 0: a failed read or a missing
    // property then means that no manager runs.
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW, &type,
                       &format, &count, &after, &data);
    if (data != nullptr)
        XFree(data);
    return count == 1;
}

std::vector<unsigned long> XDesk::Clients() {
    const Atom list = XInternAtom(display_, "_NET_CLIENT_LIST", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    // The length counts 32-bit units, so up to 4096 windows are read.
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), list, 0, 4096, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        // Xlib hands out 32-bit properties as an array of longs, also where a long has 64 bits.
        // The cast to Window therefore fits, and count is a number of items, not of bytes.
        const auto* windows = reinterpret_cast<const Window*>(data);
        out.assign(windows, windows + count);
    }
    if (data != nullptr)
        XFree(data);
    return out;
}

std::string XDesk::Title(unsigned long window) {
    const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::string out;
    // Reads up to 1024 units of four bytes, so a title is cut at 4096 bytes. Only the UTF-8
    // property is asked for; a window without it has an empty title here.
    if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr)
        out.assign(reinterpret_cast<char*>(data), count);
    if (data != nullptr)
        XFree(data);
    return out;
}

XRect XDesk::Place(unsigned long window) {
    XWindowAttributes a{};
    XRect r;
    // Zero means the window could not be asked, for instance because it has just closed; the
    // caller then gets a rectangle of zeros.
    if (XGetWindowAttributes(display_, window, &a) == 0)
        return r;
    Window child;
    // The position in the attributes is relative to the parent, which is a frame once a window
    // manager has reparented the window. Translating the window's own corner to the root gives its
    // place on the screen.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &r.x, &r.y, &child);
    r.width = a.width;
    r.height = a.height;
    return r;
}

unsigned long XDesk::WaitFor(const std::string& part, double seconds) {
    // The deadline is fixed once and tested before each round, so with zero seconds nothing is
    // looked up at all. Titles are read afresh every 50 ms, which also catches a window that gets
    // its title after it appears.
    for (const double end = now_seconds() + seconds; now_seconds() < end; pause_ms(50))
        for (unsigned long w : Clients())
            if (Title(w).find(part) != std::string::npos)
                return w;
    return 0;
}

unsigned long XDesk::WaitForNew(const std::vector<unsigned long>& known, double seconds) {
    // The caller must take `known` from Clients() before the step that opens the window, or the
    // new one may already be in it.
    for (const double end = now_seconds() + seconds; now_seconds() < end; pause_ms(50))
        for (unsigned long w : Clients())
            if (std::find(known.begin(), known.end(), w) == known.end())
                return w;
    return 0;
}

bool XDesk::WaitGone(unsigned long window, double seconds) {
    for (const double end = now_seconds() + seconds; now_seconds() < end; pause_ms(50)) {
        const std::vector<unsigned long> now = Clients();
        // Goes by the managed list and never queries the window itself, whose id may no longer be
        // valid.
        if (std::find(now.begin(), now.end(), window) == now.end())
            return true;
    }
    return false;
}

unsigned long XDesk::WaitForPopup(double seconds) {
    for (const double end = now_seconds() + seconds; now_seconds() < end; pause_ms(50)) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            XWindowAttributes a;
            // Menus set override_redirect to bypass the window manager, so they are missing from
            // Clients() and are looked for among the root's children. The size test passes over
            // tiny windows. Children come bottom first in stacking order, so the lowest match
            // wins.
            if (XGetWindowAttributes(display_, children[i], &a) != 0 && a.override_redirect &&
                a.map_state == IsViewable && a.width > 8 && a.height > 8)
                found = children[i];
        }
        if (children != nullptr)
            XFree(children);
        if (found != 0)
            return found;
    }
    return 0;
}

void XDesk::Click(int x, int y, int button) {
    // Screen -1 stands for the screen the pointer is on.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
    // Gives the program time to react to the pointer's arrival before the button goes down.
    pause_ms(30);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

void XDesk::Move(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

std::string XDesk::Clipboard(double seconds) {
    const Window root = DefaultRootWindow(display_);
    // A selection is delivered as a property on a window of the asker, so one is made for this
    // call. It is never mapped and so stays invisible.
    const Window asker = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom into = XInternAtom(display_, "REALWIN_CLIPBOARD", False);
    XConvertSelection(display_, clipboard, utf8, into, asker, CurrentTime);
    XFlush(display_);
    std::string out;
    XEvent event;
    for (const double end = now_seconds() + seconds; now_seconds() < end; pause_ms(20)) {
        // The answer arrives as an event, so this polls instead of blocking: an owner that never
        // answers costs only the time allowed.
        if (!XCheckTypedWindowEvent(display_, asker, SelectionNotify, &event))
            continue;
        // None means that there is no owner or that it cannot give UTF-8; the text stays empty.
        if (event.xselection.property == None)
            break;
        Atom type;
        int format;
        unsigned long count = 0, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, asker, into, 0, 1 << 20, True, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data != nullptr)
            out.assign(reinterpret_cast<char*>(data), count);
        if (data != nullptr)
            XFree(data);
        break;
    }
    XDestroyWindow(display_, asker);
    XSync(display_, False);
    return out;
}

void XDesk::Key(unsigned long keysym, bool down) {
    // A keysym names a character but the server takes physical keys. "a" and "A" usually share one
    // key, so the caller has to hold Shift itself, as Type does.
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XSync(display_, False);
}

void XDesk::Press(const char* keysym, const std::vector<const char*>& held) {
    for (const char* h : held)
        Key(XStringToKeysym(h), true);
    Key(XStringToKeysym(keysym), true);
    Key(XStringToKeysym(keysym), false);
    // Modifiers are released in reverse: with Control_L and Alt_L held, Alt_L goes up first and
    // Control_L last.
    for (auto h = held.rbegin(); h != held.rend(); ++h)
        Key(XStringToKeysym(*h), false);
    pause_ms(30);
}

void XDesk::Type(const std::string& text) {
    for (const char c : text) {
        // Printable ASCII characters are their own keysyms.
        const KeySym sym = static_cast<unsigned char>(c);
        const KeyCode code = XKeysymToKeycode(display_, sym);
        // Compares with what the key gives unshifted. For "A" the key's first level is "a", which
        // differs, so Shift is held; for "a" they agree and it is not.
        const bool shift = XkbKeycodeToKeysym(display_, code, 0, 0) != sym;
        if (shift)
            Key(XK_Shift_L, true);
        Key(sym, true);
        Key(sym, false);
        if (shift)
            Key(XK_Shift_L, false);
    }
    pause_ms(30);
}

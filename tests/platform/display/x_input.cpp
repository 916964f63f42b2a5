#include "x_input.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <time.h>

XInput::XInput() : display_(XOpenDisplay(nullptr)) {}

XInput::~XInput() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

void XInput::Flush() {
    XSync(display_, False);
}

void XInput::MoveTo(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    Flush();
}

void XInput::Click(int x, int y) {
    MoveTo(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    Flush();
}

void XInput::Key(const char* keysym, bool down) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    Flush();
}

void XInput::Type(const char* keysym) {
    Key(keysym, true);
    Key(keysym, false);
}

namespace {

double seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

}  // namespace

bool XInput::WaitForPopup(const std::function<void()>& pump) {
    for (const double start = seconds(); seconds() - start < 5;) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        bool found = false;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes a;
            found = XGetWindowAttributes(display_, children[i], &a) != 0 && a.override_redirect &&
                    a.map_state == IsViewable;
        }
        if (children != nullptr)
            XFree(children);
        if (found)
            return true;
        pump();
    }
    return false;
}

bool XInput::ClipboardText(std::string* out, const std::function<void()>& pump) {
    const Window window =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom property = XInternAtom(display_, "SUITE_CLIP", False);
    XConvertSelection(display_, clipboard, utf8, property, window, CurrentTime);
    Flush();
    bool got = false;
    for (const double start = seconds(); seconds() - start < 5;) {
        XEvent event;
        if (XCheckTypedWindowEvent(display_, window, SelectionNotify, &event)) {
            got = event.xselection.property != None;
            break;
        }
        pump();
    }
    if (got) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, window, property, 0, 1 << 20, True, AnyPropertyType, &type,
                           &format, &count, &after, &data);
        out->assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    XDestroyWindow(display_, window);
    Flush();
    return got;
}

/*
 * Plays the other programs and the user around a window under test, over X connections separate
 * from that window's own. XInput sends fake input and observes the results on one connection; its
 * waits alternate a check with the caller's pump, so a program on the same thread can keep
 * handling its events. XClipboardOwner works on a second thread instead, sharing a State with the
 * object that started it. Callers need ok() to be true before using XInput, and WatchBell has to
 * come before BellRang.
 */
#include "x_input.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <time.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A null name makes Xlib take the server from DISPLAY. On failure display_ stays null, and the
// methods below hand it to Xlib unchecked.
XInput::XInput() : display_(XOpenDisplay(nullptr)) {}

XInput::~XInput() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

// XSync waits until the server has processed the requests, where XFlush would only send them.
// False keeps events already queued, which BellRang still has to read.
void XInput::Flush() {
    XSync(display_, False);
}

void XInput::MoveTo(int x, int y) {
    // Screen -1 means the one the pointer is on. The last argument of the XTest calls is a delay
    // in milliseconds, and CurrentTime is 0, so there is none.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    Flush();
}

void XInput::Click(int x, int y) {
    // Button events carry no position; they land wherever the pointer is.
    MoveTo(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    Flush();
}

void XInput::Key(const char* keysym, bool down) {
    // A keycode names a key, not a character: "A" presses the same key as "a", so a capital needs
    // Shift_L held down with Key first.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    Flush();
}

void XInput::Type(const char* keysym) {
    Key(keysym, true);
    Key(keysym, false);
}

namespace {

// The monotonic clock keeps the five-second limits unaffected by changes of the system time. 12 s
// and 500000000 ns give 12.5.
double seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

}  // namespace

// A popup that was already up before the call counts too. The time limit is checked only between
// pumps, so a slow pump can exceed it.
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
    // Never mapped: it only receives the owner's property and the SelectionNotify event.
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
            // A property of None says that there is no owner or that it refused the conversion;
            // out is then left untouched.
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
        // The length counts 4-byte units, so 1 << 20 allows 4 MiB. True deletes the property once
        // it has been read to its end.
        XGetWindowProperty(display_, window, property, 0, 1 << 20, True, AnyPropertyType, &type,
                           &format, &count, &after, &data);
        out->assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    XDestroyWindow(display_, window);
    Flush();
    return got;
}

void XInput::WatchBell() {
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display_, &opcode, &xkbEvent_, &error, &major, &minor))
        return;
    // The first mask picks which event bits to change and the second gives their new values, so
    // only bell reports are switched on.
    XkbSelectEvents(display_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    Flush();
}

bool XInput::BellRang(const std::function<void()>& pump) {
    // While xkbEvent_ is -1 the loop is skipped, and the result is false without a single pump.
    for (const double start = seconds(); xkbEvent_ >= 0 && seconds() - start < 5;) {
        pump();
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            // All XKB events share one event number, so xkb_type has to tell the bell apart. Other
            // events taken here are dropped; a second queued ring stays for the next call.
            if (event.type == xkbEvent_ &&
                reinterpret_cast<XkbAnyEvent*>(&event)->xkb_type == XkbBellNotify)
                return true;
        }
    }
    return false;
}

// Shared by the owner object and its thread. text is set before the thread starts and not changed
// after, so it needs no lock; owning is 0 until Serve has decided.
struct XClipboardOwner::State {
    std::string text;
    std::atomic<bool> stop{false};
    std::mutex mu;
    std::condition_variable cv;
    int owning = 0;  // 1 owning, -1 failed
    std::thread thread;

    void Serve();
    void Answer(Display* d, const XSelectionRequestEvent& request);
};

void XClipboardOwner::State::Answer(Display* d, const XSelectionRequestEvent& request) {
    const Atom targets = XInternAtom(d, "TARGETS", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom plain = XInternAtom(d, "text/plain;charset=utf-8", False);
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // Older requestors may leave the property as None; by convention the target's name is then
    // used.
    reply.property = request.property != None ? request.property : request.target;
    if (request.target == targets) {
        const Atom offered[] = {targets, utf8, plain};
        XChangeProperty(d, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 3);
    } else if (request.target == utf8 || request.target == plain) {
        XChangeProperty(d, request.requestor, reply.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    } else {
        // None tells the requestor that this target is refused.
        reply.property = None;
    }
    // Sent after the property is written, as the requestor reads it on this event. With an event
    // mask of 0 it goes to the client that created the window.
    XSendEvent(d, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
    XFlush(d);
}

void XClipboardOwner::State::Serve() {
    Display* d = XOpenDisplay(nullptr);
    Window window = None;
    const Atom clipboard = d != nullptr ? XInternAtom(d, "CLIPBOARD", False) : None;
    if (d != nullptr) {
        window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(d, clipboard, window, CurrentTime);
        XSync(d, False);
    }
    {
        std::lock_guard<std::mutex> lock(mu);
        // XSetSelectionOwner reports no result, so the server is asked who owns the selection.
        // Failure is announced as well, which spares Owning its full wait.
        owning = d != nullptr && XGetSelectionOwner(d, clipboard) == window ? 1 : -1;
        cv.notify_all();
    }
    if (owning < 0) {
        if (d != nullptr)
            XCloseDisplay(d);
        return;
    }
    // Answers until told to stop; the poll is bounded so the stop is seen.
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    while (!stop) {
        // Drained before polling, because events Xlib has already read into its queue no longer
        // make the socket readable.
        while (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == SelectionRequest)
                Answer(d, event.xselectionrequest);
        }
        poll(&fd, 1, 20);
    }
    XDestroyWindow(d, window);
    XCloseDisplay(d);
}

XClipboardOwner::XClipboardOwner(std::string utf8) : state_(new State) {
    state_->text = std::move(utf8);
    // The thread holds the State pointer, not the XClipboardOwner.
    state_->thread = std::thread([s = state_] { s->Serve(); });
}

XClipboardOwner::~XClipboardOwner() {
    // The order matters: stop ends the loop, join waits for the thread's last use of the State,
    // and only then can it be deleted.
    state_->stop = true;
    state_->thread.join();
    delete state_;
}

bool XClipboardOwner::Owning() {
    std::unique_lock<std::mutex> lock(state_->mu);
    // The predicate covers a notification sent before the wait began and spurious wakeups. On
    // timeout owning is still 0, which counts as not owned.
    state_->cv.wait_for(lock, std::chrono::seconds(5), [this] { return state_->owning != 0; });
    return state_->owning > 0;
}

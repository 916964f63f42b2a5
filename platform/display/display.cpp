#include "platform/display/display.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/display/chrome.h"
#include "platform/display/control_tree.h"
#include "platform/display/keys.h"
#include "platform/display/modal.h"
#include "platform/display/native_window.h"
#include "platform/status.h"
#include "platform/win/clipboard.h"
#include "platform/win/dialog.h"
#include "platform/win/display_pump.h"
#include "platform/win/foreground.h"
#include "platform/win/input.h"
#include "platform/win/queue.h"

namespace {

// The caret blinks at the system's usual pace.
constexpr int kBlinkMs = 530;

class DisplayBackend : public DisplayPump, public ClipboardBridge {
public:
    DisplayBackend(int* argc, char** argv) : app_(*argc, argv) {
        dispatcher_ = QAbstractEventDispatcher::instance();
        timeout_.setSingleShot(true);
        blink_.setInterval(kBlinkMs);
        QObject::connect(&blink_, &QTimer::timeout, [this] {
            caretOn_ = !caretOn_;
            for (auto& [hwnd, window] : windows_)
                window->Blink(caretOn_);
        });
        blink_.start();
        SetDisplayPump(this);
        SetClipboardBridge(this);
        modal_install();
        set_lock_keys();
        // Popups that run their own loop (a context menu) are written too.
        QObject::connect(&treeTimer_, &QTimer::timeout, [this] { WriteTree(); });
        if (const char* path = std::getenv("SUITE_CONTROL_TREE"); path != nullptr && *path != '\0')
            treeTimer_.start(200);
        // Dialogs are laid out in the face their controls are drawn in.
        SetDialogFont(DialogFont{control_text_width, control_text_height()});
        // Windows centred on the screen are centred on this one.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            SetScreenSize(screen->geometry().width(), screen->geometry().height());
    }
    ~DisplayBackend() override {
        SetScreenSize(0, 0);
        SetDialogFont(DialogFont{});
        modal_remove();
        SetClipboardBridge(nullptr);
        SetDisplayPump(nullptr);
        windows_.clear();
    }

    // Makes the native windows follow the layer's top-level windows.
    void Sync() {
        std::vector<HWND> tops = GetThreadTopLevelWindows();
        std::erase_if(windows_, [&](const auto& entry) {
            return std::find(tops.begin(), tops.end(), entry.first) == tops.end();
        });
        // A popup top-level window (a dialog, a message box) belongs to the
        // main window shown: the window manager keeps it above that window
        // and gives it the focus, so that a person sees and answers it.
        QWindow* main = nullptr;
        for (HWND top : tops)
            if (main == nullptr && (GetWindowLong(top, GWL_STYLE) & WS_POPUP) == 0 &&
                IsWindowVisible(top) && windows_.count(top) != 0)
                main = windows_[top].get();
        for (HWND top : tops) {
            auto& window = windows_[top];
            if (!window)
                window = std::make_unique<NativeWindow>(
                    top, (GetWindowLong(top, GWL_STYLE) & WS_POPUP) != 0 ? main : nullptr);
            else
                window->Sync();
        }
        // The window the program made the foreground one comes to the front.
        if (HWND front = GetForegroundWindow(); front != raised_) {
            raised_ = front;
            if (auto it = windows_.find(front); it != windows_.end()) {
                it->second->raise();
                it->second->requestActivate();
            }
        }
    }

    void Wait(int timeoutMs) override {
        Sync();
        WriteTree();
        // The layer's beeps since the last pass sound once, as the X bell.
        if (const unsigned beeps = GetBeepCount(); beeps != beeps_) {
            beeps_ = beeps;
            QApplication::beep();
        }
        if (timeoutMs >= 0)
            timeout_.start(timeoutMs);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        timeout_.stop();
    }
    void Wake() override { dispatcher_->wakeUp(); }

    bool Take(std::string* cfText) override {
        QClipboard* board = QApplication::clipboard();
        if (!OnGuiThread() || board->ownsClipboard())
            return false;
        const QString text = board->text();
        if (text.isEmpty() || text == taken_)
            return false;
        taken_ = text;
        *cfText = display_cf_text(text);
        return true;
    }
    void Publish(const std::string* cfText) override {
        if (!OnGuiThread())
            return;
        taken_.clear();
        if (cfText != nullptr)
            QApplication::clipboard()->setText(display_from_cf_text(*cfText));
        else
            QApplication::clipboard()->clear();
    }

    // The windows on the screen and their controls, for a program driving
    // the display from outside, where SUITE_CONTROL_TREE names a file; the
    // menus popped up and the tip shown go beside it, in "<file>-popups".
    void WriteTree() {
        const char* path = std::getenv("SUITE_CONTROL_TREE");
        if (path == nullptr || *path == '\0')
            return;
        std::string text;
        for (auto& [hwnd, window] : windows_) {
            if (!window->isExposed() || !IsWindowVisible(hwnd))
                continue;
            const QPoint at = window->mapToGlobal(window->ClientOrigin());
            text += control_tree_text(hwnd, POINT{at.x(), at.y()});
        }
        ReplaceFile(path, text, &tree_);
        ReplaceFile(std::string(path) + "-popups", popup_tree_text(), &popups_);
    }
    // Writes `text` to `path` in one step when it differs from `last`.
    static void ReplaceFile(const std::string& path, const std::string& text, std::string* last) {
        if (text == *last)
            return;
        *last = text;
        const std::string temp = path + ".new";
        if (FILE* f = std::fopen(temp.c_str(), "w")) {
            std::fwrite(text.data(), 1, text.size(), f);
            if (std::fclose(f) == 0)
                std::rename(temp.c_str(), path.c_str());
        }
    }

    NativeWindow* Find(HWND top) {
        Sync();
        auto it = windows_.find(top);
        return it != windows_.end() ? it->second.get() : nullptr;
    }

private:
    static bool OnGuiThread() {
        return QThread::currentThread() == QCoreApplication::instance()->thread();
    }

    QApplication app_;  // Widgets for the menus' popups
    QAbstractEventDispatcher* dispatcher_;
    QTimer timeout_;
    QTimer blink_;
    QTimer treeTimer_;
    bool caretOn_ = true;
    unsigned beeps_ = GetBeepCount();  // those before the display are not sounded
    HWND raised_ = nullptr;            // the foreground window last brought to the front
    QString taken_;                    // the system clipboard's text last taken
    std::string tree_;                 // the control tree last written
    std::string popups_;               // the popups last written
    std::map<HWND, std::unique_ptr<NativeWindow>> windows_;
};

std::unique_ptr<DisplayBackend> g_display;

// Whether an X server answers at DISPLAY (Qt would abort the program when
// none does).
bool x_server_answers() {
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    const bool ok = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return ok;
}

bool remove_option(int* argc, char** argv, const char* option) {
    bool found = false;
    int out = 0;
    for (int i = 0; i < *argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], option) == 0)
            found = true;
        else
            argv[out++] = argv[i];
    }
    *argc = out;
    argv[out] = nullptr;
    return found;
}

}  // namespace

bool display_start(int* argc, char** argv) {
    if (g_display)
        return true;
    if (remove_option(argc, argv, "--headless"))
        return false;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x = std::getenv("DISPLAY");
    const bool haveWayland = wayland != nullptr && *wayland != '\0';
    if (!haveWayland && (x == nullptr || *x == '\0'))
        return false;
    if (!haveWayland && !x_server_answers()) {
        std::fprintf(stderr, "no X server answers at DISPLAY=%s: running without windows\n", x);
        return false;
    }
    if (QCoreApplication::instance() != nullptr) {
        std::fprintf(stderr,
                     "the program printed before its windows came up: running without them\n");
        return false;
    }
    g_display = std::make_unique<DisplayBackend>(argc, argv);
    return true;
}

void display_stop() {
    g_display.reset();
}

bool display_active() {
    return g_display != nullptr;
}

void display_process(int timeoutMs) {
    if (g_display)
        g_display->Wait(timeoutMs);
}

bool display_shown(HWND top, POINT* origin) {
    NativeWindow* window = g_display ? g_display->Find(top) : nullptr;
    if (window == nullptr || !window->isExposed())
        return false;
    if (origin != nullptr) {
        const QPoint at = window->mapToGlobal(window->ClientOrigin());
        *origin = POINT{at.x(), at.y()};
    }
    return true;
}

int display_capture(HWND top, const std::string& pngPath) {
    NativeWindow* window = g_display ? g_display->Find(top) : nullptr;
    if (window == nullptr)
        return ST_BAD_ARG;
    return window->Render(true).save(QString::fromStdString(pngPath), "PNG") ? ST_OK
                                                                             : ST_FILE_WRITE;
}

void display_input_method(HWND top, const std::string& preedit, const std::string& commit) {
    NativeWindow* window = g_display ? g_display->Find(top) : nullptr;
    if (window == nullptr)
        return;
    QInputMethodEvent event(QString::fromStdString(preedit), {});
    event.setCommitString(QString::fromStdString(commit));
    QCoreApplication::sendEvent(window, &event);
}

bool display_drop_files(HWND top, const std::vector<std::string>& paths, POINT at) {
    NativeWindow* window = g_display ? g_display->Find(top) : nullptr;
    if (window == nullptr)
        return false;
    QMimeData mime;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    mime.setUrls(urls);
    const QPointF local = QPointF(at.x, at.y) + window->ClientOrigin();
    QDropEvent drop(local, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

bool display_drop_data(HWND top, const std::string& type, const std::string& data, POINT at) {
    NativeWindow* window = g_display ? g_display->Find(top) : nullptr;
    if (window == nullptr)
        return false;
    QMimeData mime;
    mime.setData(QString::fromStdString(type), QByteArray::fromStdString(data));
    const QPointF local = QPointF(at.x, at.y) + window->ClientOrigin();
    QDragEnterEvent enter(local.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent drop(local, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

#include "platform/display/native_window.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "platform/display/chrome.h"
#include "platform/display/keys.h"
#include "platform/display/scroll_bars.h"
#include "platform/fs/path.h"
#include "platform/mfc/oledrop.h"
#include "platform/win/controls.h"
#include "platform/win/drop.h"
#include "platform/win/gdi.h"
#include "platform/win/ime.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

// The window's drawing target: its image, with a painter opened on the
// first operation and closed before the image is shown.
class NativeWindow::Surface : public PainterSurface {
public:
    explicit Surface(NativeWindow* owner) : owner_(owner) {}

protected:
    QPainter* Painter() override {
        if (!owner_->painter_) {
            owner_->painter_ = std::make_unique<QPainter>(&owner_->image_);
            owner_->update();
        }
        return owner_->painter_.get();
    }

private:
    NativeWindow* owner_;
};

NativeWindow::NativeWindow(HWND hwnd, QWindow* over)
    : hwnd_(hwnd), surface_(std::make_unique<Surface>(this)) {
    setFlag(Qt::WindowContextHelpButtonHint, false);
    // A topmost window (the floating bar) stays above the other programs.
    if ((GetWindowLong(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)
        setFlag(Qt::WindowStaysOnTopHint, true);
    if (over != nullptr)
        setTransientParent(over);
    SetWindowSurface(hwnd_, surface_.get());
    Sync();
}

NativeWindow::~NativeWindow() {
    painter_.reset();
    if (IsWindow(hwnd_))
        SetWindowSurface(hwnd_, nullptr);
}

namespace {

// The local files a drag carries, as the layer's paths; a name Shift-JIS
// cannot hold, and anything not a local file, is left out.
std::vector<std::string> dropped_files(const QMimeData* mime) {
    std::vector<std::string> files;
    for (const QUrl& url : mime != nullptr ? mime->urls() : QList<QUrl>()) {
        std::string path;
        if (url.isLocalFile() && path_from_native(url.toLocalFile().toStdString(), path) == 0)
            files.push_back(path);
    }
    return files;
}

// What a drag from another program (a browser) offers the layer's OLE drop
// targets: its first URL that is not a local file, else its text.
std::vector<DragFormat> ole_formats(const QMimeData* mime) {
    if (mime == nullptr)
        return {};
    for (const QUrl& url : mime->urls())
        if (!url.isLocalFile())
            return ole_url_formats(display_sjis(url.toString(QUrl::FullyEncoded), nullptr));
    if (mime->hasText())
        return ole_text_formats(display_sjis(mime->text(), nullptr));
    return {};
}

// Marks a window and everything inside it for painting.
void invalidate_tree(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
    for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        invalidate_tree(child);
}

Qt::CursorShape cursor_shape(const char* name) {
    const std::string n = name != nullptr ? name : "";
    if (n == "ibeam")
        return Qt::IBeamCursor;
    if (n == "wait")
        return Qt::WaitCursor;
    if (n == "trancursor" || n == "lockcursor")
        return Qt::PointingHandCursor;
    if (n == "sizewe")
        return Qt::SplitHCursor;
    return Qt::ArrowCursor;
}

}  // namespace

void NativeWindow::Sync() {
    RECT r;
    GetWindowRect(hwnd_, &r);
    const int menu = menu_bar_height(hwnd_);
    if (!(r == layerRect_) || menu != menuHeight_) {
        layerRect_ = r;
        menuHeight_ = menu;
        Place();
        Resize();
    }
    // Where the focus is in this window, to give it back (TakeFocus) when
    // it was lost with a window that went.
    if (HWND focus = GetFocus(); focus != nullptr && (focus == hwnd_ || IsChild(hwnd_, focus)))
        lastFocus_ = focus;
    std::string text = GetWindowTextString(hwnd_);
    if (text != title_) {
        title_ = text;
        std::string utf8;
        if (text_to_utf8(text, utf8) == 0)
            setTitle(QString::fromStdString(utf8));
    }
    if (IsWindowVisible(hwnd_) != isVisible())
        setVisible(IsWindowVisible(hwnd_) != 0);
    if (std::string bars = bars_state(hwnd_) + controls_state(hwnd_); bars != bars_) {
        bars_ = std::move(bars);
        update();
    }
    setCursor(cursor_shape(GetCursorName(GetCursor())));
    if (devicePixelRatio() != image_.devicePixelRatio())
        Resize();
    // The control with the focus here, to give it back when this window is
    // active again (after a dialog that took the focus has gone).
    if (HWND focus = GetFocus(); focus != nullptr && (focus == hwnd_ || IsChild(hwnd_, focus)))
        lastFocus_ = focus;
}

void NativeWindow::Place() {
    setGeometry(layerRect_.left, layerRect_.top,
                std::max<int>(layerRect_.right - layerRect_.left, 1),
                std::max<int>(layerRect_.bottom - layerRect_.top, 1) + menuHeight_);
}

void NativeWindow::Resize() {
    const qreal ratio = devicePixelRatio();
    const QSize size(std::max<int>(layerRect_.right - layerRect_.left, 1),
                     std::max<int>(layerRect_.bottom - layerRect_.top, 1));
    if (!image_.isNull() && image_.size() == size * ratio && image_.devicePixelRatio() == ratio)
        return;
    painter_.reset();
    image_ = QImage(size * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(display_color(GetSysColor(COLOR_BTNFACE)));
    invalidate_tree(hwnd_);
    update();
}

bool NativeWindow::CompositionSpot(QPoint* at, LOGFONT* font) const {
    HWND focus = GetFocus();
    if (focus == nullptr || (focus != hwnd_ && !IsChild(hwnd_, focus)))
        return false;
    HIMC context = ImmGetContext(focus);
    COMPOSITIONFORM form;
    const bool placed = ImmGetCompositionWindow(context, &form) && form.dwStyle == CFS_POINT &&
                        form.ptCurrentPos.x >= 0 && form.ptCurrentPos.y >= 0;
    if (!ImmGetCompositionFont(context, font))
        *font = LOGFONT{};
    ImmReleaseContext(focus, context);
    POINT p = placed ? form.ptCurrentPos : POINT{};
    ClientToScreen(focus, &p);
    *at = QPoint(p.x - layerRect_.left, p.y - layerRect_.top);
    return true;
}

QImage NativeWindow::Render(bool caretOn) {
    painter_.reset();
    const qreal ratio = image_.devicePixelRatio();
    QImage out(image_.width(), image_.height() + qRound(menuHeight_ * ratio), QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    QPainter p(&out);
    draw_menu_bar(p, hwnd_, image_.width());
    p.translate(0, menuHeight_);
    p.drawImage(0, 0, image_);
    draw_controls(p, hwnd_);
    for (const ScrollBarBox& box : scroll_bars(hwnd_))
        draw_scroll_bar(p, box);
    const CaretInfo caret = GetCaretInfo();
    if (caretOn && caret.visible && preedit_.isEmpty() &&
        (caret.owner == hwnd_ || IsChild(hwnd_, caret.owner))) {
        POINT at = caret.pos;
        ClientToScreen(caret.owner, &at);
        p.fillRect(
            QRect(at.x - layerRect_.left, at.y - layerRect_.top, caret.size.cx, caret.size.cy),
            Qt::black);
    }
    QPoint spot;
    LOGFONT font;
    if (!preedit_.isEmpty() && CompositionSpot(&spot, &font)) {
        // The composition as the input method's own window shows it: on white,
        // underlined, with the editor's font.
        std::string sjis = display_sjis(preedit_, nullptr);
        const CellMetrics cells = font_cells(font);
        const int width = text_cells(sjis.data(), static_cast<int>(sjis.size())) * cells.cellWidth;
        p.fillRect(QRect(spot.x(), spot.y(), width + 2, cells.height), Qt::white);
        p.setPen(Qt::black);
        font.lfUnderline = 1;
        draw_cells(p, spot, font, sjis);
    }
    return out;
}

void NativeWindow::Blink(bool on) {
    caretOn_ = on;
    const CaretInfo caret = GetCaretInfo();
    if (caret.visible && (caret.owner == hwnd_ || IsChild(hwnd_, caret.owner)))
        update();
}

void NativeWindow::InputMethod(const QString& preedit, const QString& commit) {
    if (!commit.isEmpty()) {
        int dropped = 0;
        Type(display_sjis(commit, &dropped));
        if (dropped > 0)
            MessageBeep(0);
    }
    preedit_ = preedit;
    update();
}

bool NativeWindow::event(QEvent* event) {
    // Input reaches the windows directly: a message after it lets the
    // program's loop go idle after it, as after input through its queue, so
    // the bars and indicators catch up with it.
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::InputMethod:
            PostMessage(hwnd_, WM_NULL, 0, 0);
            break;
        default:
            break;
    }
    switch (event->type()) {
        case QEvent::InputMethodQuery: {
            auto* query = static_cast<QInputMethodQueryEvent*>(event);
            QPoint spot;
            LOGFONT font;
            const bool composing = CompositionSpot(&spot, &font);
            query->setValue(Qt::ImEnabled, composing);
            const CellMetrics cells = font_cells(font);
            query->setValue(Qt::ImCursorRectangle,
                            QRect(spot + ClientOrigin(), QSize(1, cells.height)));
            query->setValue(Qt::ImFont, display_font(font));
            query->accept();
            return true;
        }
        case QEvent::FocusIn:
            TakeFocus();
            return QRasterWindow::event(event);
        case QEvent::FocusOut:
            if (HWND focus = GetFocus(); focus == hwnd_ || IsChild(hwnd_, focus))
                lastFocus_ = focus;
            return QRasterWindow::event(event);
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            InputMethod(im->preeditString(), im->commitString());
            im->accept();
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Files are taken where a window of the layer accepts them; URLs
            // and text where a window has an OLE drop target.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const POINT at = ToLayer(drag->position());
            if (!dropped_files(drag->mimeData()).empty() && DropTarget(at) != nullptr)
                drag->acceptProposedAction();
            else if (OleDragOver(ole_formats(drag->mimeData()), at, 0) != DROPEFFECT_NONE)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::DragLeave:
            OleDragLeave();
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const POINT at = ToLayer(drop->position());
            if (DeliverDropFiles(dropped_files(drop->mimeData()), at) ||
                OleDrop(ole_formats(drop->mimeData()), at, 0))
                drop->acceptProposedAction();
            else
                drop->ignore();
            return true;
        }
        case QEvent::Close:
            // The layer decides: the window's procedure gets WM_CLOSE.
            PostMessage(hwnd_, WM_CLOSE, 0, 0);
            event->ignore();
            return true;
        default:
            return QRasterWindow::event(event);
    }
}

void NativeWindow::paintEvent(QPaintEvent*) {
    const QImage shown = Render(caretOn_);
    QPainter p(this);
    p.drawImage(0, 0, shown);
}

void NativeWindow::resizeEvent(QResizeEvent*) {
    const QSize s = size() - QSize(0, menuHeight_);
    if (s.width() == layerRect_.right - layerRect_.left &&
        s.height() == layerRect_.bottom - layerRect_.top)
        return;
    layerRect_.right = layerRect_.left + s.width();
    layerRect_.bottom = layerRect_.top + s.height();
    MoveWindow(hwnd_, layerRect_.left, layerRect_.top, s.width(), s.height(), TRUE);
    Resize();
}

void NativeWindow::moveEvent(QMoveEvent*) {
    // A window manager placed the window: the layer's desktop follows, so
    // that points map one to one.
    const QPoint at = position();
    if (at.x() == layerRect_.left && at.y() == layerRect_.top)
        return;
    const int w = layerRect_.right - layerRect_.left, h = layerRect_.bottom - layerRect_.top;
    layerRect_ = RECT{at.x(), at.y(), at.x() + w, at.y() + h};
    MoveWindow(hwnd_, at.x(), at.y(), w, h, FALSE);
}

void NativeWindow::keyPressEvent(QKeyEvent* event) {
    set_modifiers(event->modifiers());
    set_lock_keys();
    // Alt with a menu's access key, or F10 alone, opens that menu (F10 the
    // first), whose popup then takes the keys.
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    if ((alt && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier)) {
        int left = 0;
        const int item =
            event->key() == Qt::Key_F10
                ? menu_bar_item_at(hwnd_, 0, &left)
                : menu_bar_item_for_key(hwnd_, char('a' + event->key() - Qt::Key_A), &left);
        if (item >= 0) {
            menu_bar_popup(hwnd_, item, mapToGlobal(QPoint(left, menuHeight_)));
            return;
        }
    }
    // A window that had the focus went (a progress box closed): the keys
    // are for this window, which the screen shows active.
    if (GetFocus() == nullptr)
        TakeFocus();
    if (const int vk = virtual_key(event); vk != 0) {
        const bool focused = GetFocus() != nullptr;
        if (DeliverKey(WM_KEYDOWN, vk) == nullptr && focused)
            return;  // an accelerator took the key: no characters
    }
    // Characters come with the key, as the system's translation gives them;
    // with Alt they are menu keys, and Delete gives none.
    if ((event->modifiers() & Qt::AltModifier) == 0 && event->key() != Qt::Key_Delete)
        Type(display_sjis(event->text(), nullptr));
}

void NativeWindow::TakeFocus() {
    // Keys typed in this window are for it: the layer's focus moves back to
    // the control that had it here, or to a dialog's first control, or to
    // the window.
    HWND focus = GetFocus();
    if (focus == hwnd_ || IsChild(hwnd_, focus))
        return;
    if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsChild(hwnd_, lastFocus_)) {
        SetFocus(lastFocus_);
        return;
    }
    for (HWND h = GetWindow(hwnd_, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
        if ((GetWindowLong(h, GWL_STYLE) & WS_TABSTOP) != 0 && IsWindowVisible(h) &&
            IsWindowEnabled(h)) {
            SetFocus(h);
            return;
        }
    // Else the window itself, which passes it on as it likes (a frame to its
    // view).
    SetFocus(hwnd_);
}

void NativeWindow::Type(const std::string& sjis) {
    if (!control_type(GetFocus(), sjis))
        DeliverText(sjis.c_str());
}

void NativeWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat())
        return;
    set_modifiers(event->modifiers());
    set_lock_keys();
    if (const int vk = virtual_key(event); vk != 0)
        DeliverKey(WM_KEYUP, vk);
    set_modifiers(QGuiApplication::queryKeyboardModifiers());
}

POINT NativeWindow::ToLayer(QPointF local) const {
    const QPoint p = local.toPoint() - ClientOrigin();
    return POINT{layerRect_.left + p.x(), layerRect_.top + p.y()};
}

void NativeWindow::Mouse(UINT message, QMouseEvent* event) {
    set_modifiers(event->modifiers());
    DeliverMouse(message, ToLayer(event->position()));
    setCursor(cursor_shape(GetCursorName(GetCursor())));
}

bool NativeWindow::PressChrome(QMouseEvent* event, bool doubleClick) {
    if (event->button() != Qt::LeftButton)
        return false;
    const QPoint at = event->position().toPoint() - ClientOrigin();
    if (at.y() < 0) {
        int left = 0;
        const int item = menu_bar_item_at(hwnd_, at.x(), &left);
        if (item >= 0)
            menu_bar_popup(hwnd_, item, mapToGlobal(QPoint(left, menuHeight_)));
        return true;
    }
    for (const ScrollBarBox& box : scroll_bars(hwnd_)) {
        const int request = scroll_hit(box, at);
        if (request < 0)
            continue;
        if (request == SB_THUMBTRACK) {
            scrollDrag_ = box.bar;
            scrollWindow_ = box.hwnd;
        } else {
            scroll_send(box, request, 0);
        }
        return true;
    }
    return PressControl(event, doubleClick);
}

bool NativeWindow::PressControl(QMouseEvent* event, bool doubleClick) {
    const POINT point = ToLayer(event->position());
    HWND under = WindowFromPoint(point);
    POINT local = point;
    ScreenToClient(under, &local);
    return under != nullptr && control_press(under, local, doubleClick);
}

void NativeWindow::mousePressEvent(QMouseEvent* event) {
    if (PressChrome(event, false))
        return;
    if (event->button() == Qt::LeftButton)
        Mouse(WM_LBUTTONDOWN, event);
    else if (event->button() == Qt::RightButton)
        Mouse(WM_RBUTTONDOWN, event);
}

void NativeWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press came as a press first: windows of the layer make
    // their own double clicks from the presses; the controls drawn here take
    // Qt's.
    const QPoint at = event->position().toPoint() - ClientOrigin();
    if (at.y() >= 0 && event->button() == Qt::LeftButton)
        PressControl(event, true);
}

void NativeWindow::DragThumb(QMouseEvent* event, int request) {
    for (const ScrollBarBox& box : scroll_bars(hwnd_))
        if (box.hwnd == scrollWindow_ && box.bar == scrollDrag_)
            scroll_send(box, request,
                        scroll_track_position(box, event->position().toPoint() - ClientOrigin()));
}

void NativeWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (scrollDrag_ >= 0) {
        DragThumb(event, SB_THUMBPOSITION);
        scrollDrag_ = -1;
        return;
    }
    if (event->button() == Qt::LeftButton)
        Mouse(WM_LBUTTONUP, event);
    else if (event->button() == Qt::RightButton)
        Mouse(WM_RBUTTONUP, event);
}

void NativeWindow::mouseMoveEvent(QMouseEvent* event) {
    if (scrollDrag_ >= 0) {
        DragThumb(event, SB_THUMBTRACK);
        return;
    }
    Mouse(WM_MOUSEMOVE, event);
    // A toolbar button's tip shows under the pointer while it rests there.
    const std::string tip = control_tip(WindowFromPoint(ToLayer(event->position())));
    if (tip != tip_) {
        tip_ = tip;
        if (tip.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPosition().toPoint() + QPoint(0, 20),
                               display_from_cf_text(tip));
    }
}

void NativeWindow::wheelEvent(QWheelEvent* event) {
    // Three lines a notch, to the nearest window under the pointer that scrolls.
    const int notches = event->angleDelta().y() / 120;
    HWND target = WindowFromPoint(ToLayer(event->position()));
    while (target != nullptr && (GetWindowLong(target, GWL_STYLE) & WS_VSCROLL) == 0)
        target = GetParent(target);
    if (target == nullptr || notches == 0)
        return;
    const WORD request = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int i = 0; i < 3 * std::abs(notches); ++i)
        SendMessage(target, WM_VSCROLL, MAKEWPARAM(request, 0), 0);
}

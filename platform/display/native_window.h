// The native window of one top-level window of the layer: it keeps the
// image the window and its children paint on, shows it with the caret,
// scroll bars and the composition of the input method over it, and turns
// the person's input into the layer's messages.
#pragma once

#include <QImage>
#include <QRasterWindow>
#include <memory>

#include "platform/display/painter_surface.h"
#include "platform/win/window.h"

class NativeWindow : public QRasterWindow {
public:
    // `over`: the window a popup (a dialog, a box) belongs to, kept above
    // it by the window manager; null for a main window.
    NativeWindow(HWND hwnd, QWindow* over);
    ~NativeWindow() override;

    HWND hwnd() const { return hwnd_; }
    // Follows the layer: size, position, caption, visibility and cursor.
    void Sync();
    // The picture on screen: the painting with everything drawn over it.
    // `caretOn` decides whether a visible caret is drawn.
    QImage Render(bool caretOn);
    // The blink phase of the caret changed; repaint when it shows here.
    void Blink(bool on);
    // An input method's composition and result, as QInputMethodEvent brings.
    void InputMethod(const QString& preedit, const QString& commit);
    // Where the layer's client area begins, below the menu bar.
    QPoint ClientOrigin() const { return QPoint(0, menuHeight_); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class Surface;
    // The layer's desktop point of a point in this window.
    POINT ToLayer(QPointF local) const;
    void Mouse(UINT message, QMouseEvent* event);
    // A press on the menu bar, a scroll bar or a control; false for others.
    bool PressChrome(QMouseEvent* event, bool doubleClick);
    bool PressControl(QMouseEvent* event, bool doubleClick);
    // The dragged thumb of a scroll bar moved (SB_THUMBTRACK) or let go.
    void DragThumb(QMouseEvent* event, int request);
    // The window became the active one: the layer's focus follows it.
    void TakeFocus();
    // Typed text: to a focused edit control, else as WM_CHAR.
    void Type(const std::string& sjis);
    // The native window's geometry for the layer's rectangle.
    void Place();
    // Makes the image match the window's size and the screen's pixel ratio.
    void Resize();
    // The composition window's point and font, in this window's coordinates.
    bool CompositionSpot(QPoint* at, LOGFONT* font) const;

    HWND hwnd_;
    RECT layerRect_{};    // the layer's rectangle last followed
    int menuHeight_ = 0;  // the menu bar above the client area
    std::string title_;   // the caption last shown
    QImage image_;
    std::unique_ptr<QPainter> painter_;  // open on image_ while the window paints
    std::unique_ptr<Surface> surface_;
    QString preedit_;
    bool caretOn_ = true;
    std::string tip_;      // the toolbar tip shown
    std::string bars_;     // what the bars and controls showed when last compared
    int scrollDrag_ = -1;  // the bar whose thumb the mouse drags (SB_HORZ, SB_VERT)
    HWND scrollWindow_ = nullptr;
    HWND lastFocus_ = nullptr;  // the layer's focus when this window lost it
};

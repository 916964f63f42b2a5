/*
 * Finds the scroll bars by walking the tree of child windows, then draws them and interprets
 * presses and drags on them. Drawing, hit testing and dragging all take their geometry from the
 * same calculation, which asks the window for its scroll state afresh, so the thumb that is hit is
 * where the current state would draw it. No state is kept here between calls; a caller turns a
 * press into a request, and for a drag also a position, and sends them to the window.
 */
#include "platform/display/scroll_bars.h"

#include <algorithm>

#include "platform/win/messages.h"
#include "platform/win/queue.h"

namespace {

constexpr int kBar = 16;  // the room the layer keeps for a bar

// Offsets are pixels from the bar's top or left edge. A bar 132 long has begin 16 and length 100.
// With range 0 to 99, page 20 and position 40, thumbLength is 20, top is 80 and thumbAt is 16 + 80
// * 40 / 80 = 56.
struct Track {
    int begin;   // after the first arrow, along the bar
    int length;  // between the arrows
    int thumbAt;
    int thumbLength;
    int min;
    int top;  // the highest position the thumb can take
};

int along(const ScrollBarBox& box, QPoint at) {
    return box.bar == SB_VERT ? at.y() - box.rect.top() : at.x() - box.rect.left();
}

Track track_of(const ScrollBarBox& box) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(box.hwnd, box.bar, &info);
    const int size = box.bar == SB_VERT ? box.rect.height() : box.rect.width();
    Track t{kBar, std::max(size - 2 * kBar, 0), 0, 0, info.nMin, 0};
    // nMax is itself a position, so 0 to 99 spans 100.
    const int span = std::max(info.nMax - info.nMin + 1, 1);
    // The thumb's share of the track is the page's share of the range. Page 10 of 10000 positions
    // in a track of 100 comes to 0 pixels and is raised to 8 so that it can still be grabbed.
    // Without a page size the thumb is as long as an arrow button, if the track has room.
    t.thumbLength =
        info.nPage > 0
            ? std::clamp(static_cast<int>(t.length * static_cast<int64_t>(info.nPage) / span), 8,
                         t.length)
            : std::min(kBar, t.length);
    // The last page starts at top: 99 - 19 = 80 for a page of 20. A page larger than the range
    // leaves top at nMin, and `steps` is then 1 to avoid dividing by zero.
    t.top = std::max(info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0), info.nMin);
    const int steps = std::max(t.top - info.nMin, 1);
    t.thumbAt = t.begin + static_cast<int>(static_cast<int64_t>(t.length - t.thumbLength) *
                                           std::clamp(info.nPos - info.nMin, 0, steps) / steps);
    return t;
}

QRect part(const ScrollBarBox& box, int from, int length) {
    return box.bar == SB_VERT
               ? QRect(box.rect.left(), box.rect.top() + from, box.rect.width(), length)
               : QRect(box.rect.left() + from, box.rect.top(), length, box.rect.height());
}

void add_bars(HWND hwnd, QPoint topOrigin, std::vector<ScrollBarBox>& out) {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        // A hidden window is skipped together with the windows inside it.
        if (!IsWindowVisible(child))
            continue;
        const LONG style = GetWindowLong(child, GWL_STYLE);
        RECT r;
        GetWindowRect(child, &r);
        const int border = (style & WS_BORDER) != 0 ? 1 : 0;
        QRect inner(r.left - topOrigin.x() + border, r.top - topOrigin.y() + border,
                    r.right - r.left - 2 * border, r.bottom - r.top - 2 * border);
        const bool vert = (style & WS_VSCROLL) != 0;
        const bool horz = (style & WS_HSCROLL) != 0;
        // QRect::right() is the last column inside, hence the + 1: an inner area 100 wide from 0
        // puts the bar at 84. When both bars are present, each stops 16 short and the corner stays
        // free.
        if (vert)
            out.push_back({child, SB_VERT,
                           QRect(inner.right() + 1 - kBar, inner.top(), kBar,
                                 inner.height() - (horz ? kBar : 0))});
        if (horz)
            out.push_back({child, SB_HORZ,
                           QRect(inner.left(), inner.bottom() + 1 - kBar,
                                 inner.width() - (vert ? kBar : 0), kBar)});
        add_bars(child, topOrigin, out);
    }
}

}  // namespace

std::vector<ScrollBarBox> scroll_bars(HWND top) {
    RECT r;
    GetWindowRect(top, &r);
    std::vector<ScrollBarBox> out;
    add_bars(top, QPoint(r.left, r.top), out);
    return out;
}

void draw_scroll_bar(QPainter& painter, const ScrollBarBox& box) {
    const Track t = track_of(box);
    const int size = box.bar == SB_VERT ? box.rect.height() : box.rect.width();
    painter.fillRect(box.rect, QColor(0xE0, 0xE0, 0xE0));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    for (QRect button :
         {part(box, 0, kBar), part(box, size - kBar, kBar), part(box, t.thumbAt, t.thumbLength)}) {
        painter.fillRect(button, QColor(0xC0, 0xC0, 0xC0));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is
        // shrunk to stay within the button.
        painter.drawRect(button.adjusted(0, 0, -1, -1));
    }
    // The arrows: small triangles pointing away from the track.
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.setPen(Qt::NoPen);
    const QPoint a = part(box, 0, kBar).center(), b = part(box, size - kBar, kBar).center();
    if (box.bar == SB_VERT) {
        painter.drawPolygon(QPolygon({a + QPoint(-4, 2), a + QPoint(4, 2), a + QPoint(0, -3)}));
        painter.drawPolygon(QPolygon({b + QPoint(-4, -2), b + QPoint(4, -2), b + QPoint(0, 3)}));
    } else {
        painter.drawPolygon(QPolygon({a + QPoint(2, -4), a + QPoint(2, 4), a + QPoint(-3, 0)}));
        painter.drawPolygon(QPolygon({b + QPoint(-2, -4), b + QPoint(-2, 4), b + QPoint(3, 0)}));
    }
    // drawRect fills with the current brush, so leaving this one set would darken the buttons of
    // the next bar.
    painter.setBrush(Qt::NoBrush);
}

int scroll_hit(const ScrollBarBox& box, QPoint at) {
    if (!box.rect.contains(at))
        return -1;
    // The tests run along the bar and each relies on those before it. With a thumb at 56 to 75 in
    // a track of 16 to 115, 10 is a line up, 30 a page up, 60 the thumb, 90 a page down and 120 a
    // line down. Horizontal bars use the same codes, up standing for left.
    const Track t = track_of(box);
    const int p = along(box, at);
    if (p < t.begin)
        return SB_LINEUP;
    if (p >= t.begin + t.length)
        return SB_LINEDOWN;
    if (p < t.thumbAt)
        return SB_PAGEUP;
    if (p >= t.thumbAt + t.thumbLength)
        return SB_PAGEDOWN;
    return SB_THUMBTRACK;
}

int scroll_track_position(const ScrollBarBox& box, QPoint at) {
    const Track t = track_of(box);
    const int room = std::max(t.length - t.thumbLength, 1);
    // Half the thumb is taken off so that its middle follows the pointer. In the example at Track,
    // a drag to 66 gives offset 66 - 16 - 10 = 40 of 80, which is position 40.
    const int offset = std::clamp(along(box, at) - t.begin - t.thumbLength / 2, 0, room);
    return t.min + static_cast<int>(static_cast<int64_t>(offset) * (t.top - t.min) / room);
}

void scroll_send(const ScrollBarBox& box, int request, int position) {
    // The request is the low word and the position the high word, which holds 16 bits. The zero
    // last argument is how Windows marks a window's own bar, as opposed to a scroll bar control.
    SendMessage(box.hwnd, box.bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                MAKEWPARAM(static_cast<WORD>(request), static_cast<WORD>(position)), 0);
}

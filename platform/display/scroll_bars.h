// The scroll bars of the windows inside a top-level window, drawn in a plain
// look over the room the layer keeps for them, and their clicks turned into
// WM_VSCROLL and WM_HSCROLL.
#pragma once

#include <QPainter>
#include <QRect>
#include <vector>

#include "platform/win/window.h"

struct ScrollBarBox {
    HWND hwnd = nullptr;
    int bar = SB_VERT;
    QRect rect;  // in the top-level window's client coordinates
};

// The visible scroll bars of the windows inside `top`.
std::vector<ScrollBarBox> scroll_bars(HWND top);
void draw_scroll_bar(QPainter& painter, const ScrollBarBox& box);
// The request of a press at `at` on the bar (SB_LINEUP ... SB_PAGEDOWN), or
// SB_THUMBTRACK on the thumb; -1 outside the bar.
int scroll_hit(const ScrollBarBox& box, QPoint at);
// The position for the thumb dragged to `at`.
int scroll_track_position(const ScrollBarBox& box, QPoint at);
// Sends a request to the bar's window (WM_VSCROLL or WM_HSCROLL).
void scroll_send(const ScrollBarBox& box, int request, int position);

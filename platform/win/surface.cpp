/*
 * Measures text in character cells and records drawing calls as a list instead of painting them.
 * Each call works out a bounding rectangle and appends a DrawOp when the clip region overlaps it.
 * Shapes are stored whole, not cut to the clip, and the clip itself is not kept.
 */
#include "platform/win/surface.h"

#include <algorithm>
#include <cstdlib>

CellMetrics font_cells(const LOGFONT& font) {
    // A height of -15 with no width gives rows 15 high, cells 8 wide and an ascent of 12.
    int height = font.lfHeight != 0 ? std::abs(font.lfHeight) : 16;
    int width = font.lfWidth > 0 ? font.lfWidth : (height + 1) / 2;
    return CellMetrics{height, width, height - height / 5};
}

int text_cells(const char* sjis, int length) {
    int cells = 0;
    for (int i = 0; i < length; ++i, ++cells) {
        // The trail byte is skipped so that it is not counted as a character of its own. The
        // length check keeps a lead byte at the very end to one cell.
        if (IsDBCSLeadByte(static_cast<BYTE>(sjis[i])) && i + 1 < length) {
            ++i;
            ++cells;
        }
    }
    return cells;
}

namespace {

// The right and bottom edges are exclusive, hence the + 1: a line from (2,5) to (8,5) gives
// {2,5,9,6}, not an empty rectangle.
RECT span(POINT a, POINT b) {
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                std::max(a.y, b.y) + 1};
}

}  // namespace

void RecordingSurface::Fill(const RECT& rect, COLORREF color, const Region& clip) {
    if (clip.Overlaps(rect))
        ops_.push_back(DrawOp{.kind = DrawOp::kFill, .rect = rect, .color = color});
}

void RecordingSurface::Line(POINT from, POINT to, COLORREF color, int width, const Region& clip) {
    if (clip.Overlaps(span(from, to)))
        ops_.push_back(DrawOp{.kind = DrawOp::kLine,
                              .rect = span(from, to),
                              .color = color,
                              .start = from,
                              .end = to,
                              .width = width});
}

void RecordingSurface::Arc(const RECT& box, POINT start, POINT end, COLORREF color, int width,
                           const Region& clip) {
    if (clip.Overlaps(box))
        ops_.push_back(DrawOp{.kind = DrawOp::kArc,
                              .rect = box,
                              .color = color,
                              .start = start,
                              .end = end,
                              .width = width});
}

void RecordingSurface::Text(POINT at, const LOGFONT& font, std::string_view sjis, COLORREF color,
                            const COLORREF* background, const Region& clip) {
    CellMetrics m = font_cells(font);
    int cells = text_cells(sjis.data(), static_cast<int>(sjis.size()));
    RECT box{at.x, at.y, at.x + cells * m.cellWidth, at.y + m.height};
    // The text and the background colour are copied, so the record outlives the caller's buffers.
    // A null background is stored as 0, which is also black, so opaque tells the two apart.
    if (clip.Overlaps(box))
        ops_.push_back(DrawOp{.kind = DrawOp::kText,
                              .rect = box,
                              .color = color,
                              .opaque = background != nullptr,
                              .background = background != nullptr ? *background : 0,
                              .text = std::string(sjis),
                              .font = font});
}

// Returns copies in drawing order, which stay valid after Clear.
std::vector<DrawOp> RecordingSurface::Texts() const {
    std::vector<DrawOp> out;
    std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(out),
                 [](const DrawOp& op) { return op.kind == DrawOp::kText; });
    return out;
}

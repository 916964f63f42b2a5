// A Surface that draws with QPainter: onto a window's image, or onto the
// pages of a PDF. Text is drawn cell by cell in the monospaced CJK face, so
// that a single-byte character takes one cell and a double-byte character
// two, whatever the face's own advances.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "platform/win/surface.h"

// The face the display draws every text with.
inline constexpr const char* kDisplayFace = "Noto Sans Mono CJK JP";

QColor display_color(COLORREF color);
// The face for a layer font: the pixel size that fits a cell, with the
// font's weight, slant and underline.
QFont display_font(const LOGFONT& font);

class PainterSurface : public Surface {
public:
    void Fill(const RECT& rect, COLORREF color, const Region& clip) override;
    void Line(POINT from, POINT to, COLORREF color, int width, const Region& clip) override;
    void Arc(const RECT& box, POINT start, POINT end, COLORREF color, int width,
             const Region& clip) override;
    void Text(POINT at, const LOGFONT& font, std::string_view sjis, COLORREF color,
              const COLORREF* background, const Region& clip) override;

protected:
    // The painter of the target, opened when first needed; null: none.
    virtual QPainter* Painter() = 0;

private:
    // Clips the painter to `clip`; null when nothing is drawn.
    QPainter* Begin(const Region& clip);
};

// Draws a Shift-JIS run cell by cell with its top-left at `at`; the width
// in pixels. Characters code page 932 cannot show are drawn as '?'.
int draw_cells(QPainter& painter, QPoint at, const LOGFONT& font, std::string_view sjis);

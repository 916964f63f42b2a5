/*
 * Carries out the layer's fills, lines, arcs and text with a QPainter that the derived class
 * supplies. Each operation first goes through Begin, which sets the clip and resets antialiasing,
 * and draws nothing when that gives null. Text then hands over to draw_cells, and both measure
 * with font_cells, so the background and the glyphs share one grid.
 */
#include "platform/display/painter_surface.h"

#include <QPainterPath>
#include <QRegion>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/text/convert.h"

namespace {

QRect to_qrect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The angle of a point seen from the centre of `box`, in Qt's degrees
// (counter-clockwise from three o'clock, y growing downwards).
double angle_of(const RECT& box, POINT p) {
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    // The y difference is taken as cy - p.y because y grows downwards: a point straight above the
    // centre gives 90, one straight below -90.
    return std::atan2(cy - p.y, p.x - cx) * 180.0 / std::numbers::pi;
}

}  // namespace

QColor display_color(COLORREF color) {
    // A COLORREF keeps red in its lowest byte: 0x00FF8040 becomes red 0x40, green 0x80, blue 0xFF.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont display_font(const LOGFONT& font) {
    // Cells 7 wide and 16 high give a face of min(16, 14) = 14 pixels; the lower bound of 1 is
    // there because Qt refuses a pixel size of zero.
    const CellMetrics cells = font_cells(font);
    QFont face(kDisplayFace);
    face.setStyleHint(QFont::TypeWriter);
    // A full-width glyph is one em wide: two cells, and no taller than a row.
    face.setPixelSize(std::max(1, std::min(cells.height, 2 * cells.cellWidth)));
    face.setWeight(font.lfWeight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    face.setItalic(font.lfItalic != 0);
    face.setUnderline(font.lfUnderline != 0);
    face.setStrikeOut(font.lfStrikeOut != 0);
    face.setHintingPreference(QFont::PreferFullHinting);
    return face;
}

int draw_cells(QPainter& painter, QPoint at, const LOGFONT& font, std::string_view sjis) {
    const CellMetrics cells = font_cells(font);
    const QFont face = display_font(font);
    painter.setFont(face);
    // The em box sits in the middle of the row; the ideographic box of the
    // face reaches 0.88 em above its baseline.
    const int em = face.pixelSize();
    // For a row 20 high and an em of 16 the baseline is 2 + 14 = 16 pixels below the top.
    const int baseline =
        at.y() + (cells.height - em) / 2 + static_cast<int>(std::lround(0.88 * em));
    int x = at.x();
    for (size_t i = 0; i < sjis.size();) {
        const size_t n = text_char_bytes(sjis, i);
        std::string utf8;
        if (text_to_utf8(sjis.substr(i, n), utf8) != 0)
            utf8 = "?";
        const int width = static_cast<int>(n) * cells.cellWidth;
        const QString glyph = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        // A glyph wider or narrower than its cells is centred in them.
        const int advance = painter.fontMetrics().horizontalAdvance(glyph);
        // An advance of 18 in a width of 16 starts one pixel to the left; x still moves by whole
        // cells, so the error never adds up along the run.
        painter.drawText(x + (width - advance) / 2, baseline, glyph);
        x += width;
        i += n;
    }
    return x - at.x();
}

QPainter* PainterSurface::Begin(const Region& clip) {
    // An empty clip is tested first, so that Painter(), which may open a painter and ask for a
    // repaint, is not called for nothing.
    QPainter* painter = clip.Empty() ? nullptr : Painter();
    if (painter == nullptr)
        return nullptr;
    QRegion region;
    for (const RECT& r : clip.Rects())
        region += to_qrect(r);
    // This replaces the clip left by the previous operation, as the painter can stay open between
    // them.
    painter->setClipRegion(region);
    // Arc turns antialiasing on, so it is turned off again here for whatever follows.
    painter->setRenderHint(QPainter::Antialiasing, false);
    return painter;
}

void PainterSurface::Fill(const RECT& rect, COLORREF color, const Region& clip) {
    QPainter* painter = Begin(clip);
    if (painter == nullptr)
        return;
    painter->fillRect(to_qrect(rect), display_color(color));
}

void PainterSurface::Line(POINT from, POINT to, COLORREF color, int width, const Region& clip) {
    QPainter* painter = Begin(clip);
    if (painter == nullptr)
        return;
    painter->setPen(QPen(display_color(color), std::max(width, 1)));
    painter->drawLine(from.x, from.y, to.x, to.y);
}

void PainterSurface::Arc(const RECT& box, POINT start, POINT end, COLORREF color, int width,
                         const Region& clip) {
    QPainter* painter = Begin(clip);
    if (painter == nullptr)
        return;
    double from = angle_of(box, start);
    double span = angle_of(box, end) - from;
    // The arc runs counter-clockwise from start to end: from 90 to 0 the span is -90, made 270.
    // Equal angles give the full 360.
    if (span <= 0)
        span += 360;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(display_color(color), std::max(width, 1)));
    // Qt counts arc angles in sixteenths of a degree, so 90 is passed as 1440.
    painter->drawArc(to_qrect(box), static_cast<int>(std::lround(from * 16)),
                     static_cast<int>(std::lround(span * 16)));
}

void PainterSurface::Text(POINT at, const LOGFONT& font, std::string_view sjis, COLORREF color,
                          const COLORREF* background, const Region& clip) {
    QPainter* painter = Begin(clip);
    if (painter == nullptr)
        return;
    const CellMetrics cells = font_cells(font);
    if (background != nullptr)
        painter->fillRect(
            QRect(at.x, at.y,
                  text_cells(sjis.data(), static_cast<int>(sjis.size())) * cells.cellWidth,
                  cells.height),
            display_color(*background));
    painter->setPen(display_color(color));
    draw_cells(*painter, QPoint(at.x, at.y), font, sjis);
}

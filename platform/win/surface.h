// Drawing targets. Every top-level window can have a Surface on which it and
// its children draw (through the device contexts of gdi.h): a recording
// surface in tests, the display backend's later. Coordinates are the
// top-level window's client coordinates; each operation carries the region
// it is clipped to. Text is Shift-JIS and measured in cells: a single-byte
// character is one cell wide, a double-byte character two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/region.h"
#include "platform/win/types.h"

constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SHIFTJIS_CHARSET = 128;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

// A font description.
struct LOGFONT {
    LONG lfHeight = 0;  // cell height in pixels (the sign is ignored; 0 the default)
    LONG lfWidth = 0;   // single-byte cell width (0: half the height, rounded up)
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = DEFAULT_CHARSET;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

// The cell metrics of a font: every character one or two cells of
// `cellWidth`, rows `height` high.
struct CellMetrics {
    int height;
    int cellWidth;
    int ascent;
};
CellMetrics font_cells(const LOGFONT& font);
// Cells of `length` bytes of Shift-JIS text; a lead byte without its trail
// byte counts one cell.
int text_cells(const char* sjis, int length);

class Surface {
public:
    virtual ~Surface() = default;
    virtual void Fill(const RECT& rect, COLORREF color, const Region& clip) = 0;
    virtual void Line(POINT from, POINT to, COLORREF color, int width, const Region& clip) = 0;
    // The elliptic arc inside `box`, counter-clockwise from the ray towards
    // `start` to the ray towards `end`.
    virtual void Arc(const RECT& box, POINT start, POINT end, COLORREF color, int width,
                     const Region& clip) = 0;
    // A text run with its top-left at `at`; `background` null leaves what is
    // behind the text.
    virtual void Text(POINT at, const LOGFONT& font, std::string_view sjis, COLORREF color,
                      const COLORREF* background, const Region& clip) = 0;
};

// What was drawn, for tests: every operation that reached some visible
// part of its clip region, in order.
struct DrawOp {
    enum Kind { kFill, kLine, kArc, kText } kind = kFill;
    RECT rect{};  // the filled area, the arc's box, the text's cells, or the line's ends
    COLORREF color = 0;
    bool opaque = false;  // text drawn with a background
    COLORREF background = 0;
    std::string text{};
    LOGFONT font{};
    POINT start{};  // of a line or arc
    POINT end{};
    int width = 1;  // of a line or arc
};

class RecordingSurface : public Surface {
public:
    void Fill(const RECT& rect, COLORREF color, const Region& clip) override;
    void Line(POINT from, POINT to, COLORREF color, int width, const Region& clip) override;
    void Arc(const RECT& box, POINT start, POINT end, COLORREF color, int width,
             const Region& clip) override;
    void Text(POINT at, const LOGFONT& font, std::string_view sjis, COLORREF color,
              const COLORREF* background, const Region& clip) override;

    const std::vector<DrawOp>& ops() const { return ops_; }
    std::vector<DrawOp> Texts() const;
    void Clear() { ops_.clear(); }

private:
    std::vector<DrawOp> ops_;
};

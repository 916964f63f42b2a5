// Regions: unions of rectangles. The update region of a window, clipping of
// drawing and the regions the programs make (gdi.h) are regions.
#pragma once

#include <vector>

#include "platform/win/types.h"

BOOL IsRectEmpty(const RECT* rect);
// The overlap of two rectangles; FALSE (and an empty `out`) when none.
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);

class Region {
public:
    Region() = default;
    explicit Region(const RECT& rect) { Add(rect); }

    // Adds the area of a rectangle (an empty one adds nothing).
    void Add(const RECT& rect);
    void Add(const Region& other);
    // Takes the area of a rectangle away.
    void Subtract(const RECT& rect);
    // Keeps only what lies inside `rect`.
    void Intersect(const RECT& rect);
    void Intersect(const Region& other);
    void Offset(int dx, int dy);
    void Clear() { rects_.clear(); }

    bool Empty() const { return rects_.empty(); }
    bool Contains(POINT point) const;
    bool Overlaps(const RECT& rect) const;
    // The smallest rectangle holding the region; empty for an empty region.
    RECT Bounds() const;
    // Disjoint rectangles whose union is the region.
    const std::vector<RECT>& Rects() const { return rects_; }

private:
    std::vector<RECT> rects_;
};

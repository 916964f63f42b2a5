/*
 * Rectangle helpers in the Win32 manner, and a region built on them as a list of disjoint
 * rectangles. Adding and subtracting both go through one splitting helper, which cuts a rectangle
 * around another and hands back the pieces that are left. Add cuts the newcomer against the stored
 * rectangles, while Subtract cuts the stored ones against the argument. The tests and Bounds then
 * simply walk the list.
 */
#include "platform/win/region.h"

#include <algorithm>

// An inverted rectangle counts as empty too, which lets IntersectRect detect a miss from crossed
// edges.
BOOL IsRectEmpty(const RECT* rect) {
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        *out = RECT{};
        return FALSE;
    }
    *out = r;
    return TRUE;
}

// Right and bottom edges are outside, so a point on the border of two adjoining rectangles belongs
// to one of them.
BOOL PtInRect(const RECT* rect, POINT point) {
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

namespace {

// The parts of `r` outside `cut`, as up to four disjoint rectangles.
void subtract_into(const RECT& r, const RECT& cut, std::vector<RECT>& out) {
    RECT overlap;
    if (!IntersectRect(&overlap, &r, &cut)) {
        out.push_back(r);
        return;
    }
    auto keep = [&out](RECT piece) {
        if (!IsRectEmpty(&piece))
            out.push_back(piece);
    };
    // The strips above and below take the full width, those at the sides just the height of the
    // overlap, so no two share a corner. Cutting {4,4,6,6} out of {0,0,10,10} leaves {0,0,10,4},
    // {0,6,10,10}, {0,4,4,6} and {6,4,10,6}.
    keep({r.left, r.top, r.right, overlap.top});
    keep({r.left, overlap.bottom, r.right, r.bottom});
    keep({r.left, overlap.top, overlap.left, overlap.bottom});
    keep({overlap.right, overlap.top, r.right, overlap.bottom});
}

}  // namespace

void Region::Add(const RECT& rect) {
    if (IsRectEmpty(&rect))
        return;
    // Keep the rectangles disjoint: add only what is not covered yet.
    std::vector<RECT> pieces{rect};
    for (const RECT& have : rects_) {
        std::vector<RECT> rest;
        for (const RECT& p : pieces)
            subtract_into(p, have, rest);
        pieces.swap(rest);
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::Add(const Region& other) {
    for (const RECT& r : other.rects_)
        Add(r);
}

void Region::Subtract(const RECT& rect) {
    std::vector<RECT> rest;
    for (const RECT& r : rects_)
        subtract_into(r, rect, rest);
    rects_.swap(rest);
}

void Region::Intersect(const RECT& rect) {
    std::vector<RECT> kept;
    for (const RECT& r : rects_) {
        RECT overlap;
        if (IntersectRect(&overlap, &r, &rect))
            kept.push_back(overlap);
    }
    rects_.swap(kept);
}

void Region::Intersect(const Region& other) {
    // Each rectangle of `other` must meet the whole original region, so the results gather apart
    // and replace it at the end.
    Region result;
    for (const RECT& r : other.rects_) {
        Region part = *this;
        part.Intersect(r);
        result.Add(part);
    }
    *this = result;
}

void Region::Offset(int dx, int dy) {
    for (RECT& r : rects_)
        OffsetRect(&r, dx, dy);
}

bool Region::Contains(POINT point) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [point](const RECT& r) { return PtInRect(&r, point); });
}

bool Region::Overlaps(const RECT& rect) const {
    RECT overlap;
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const RECT& r) { return IntersectRect(&overlap, &r, &rect); });
}

RECT Region::Bounds() const {
    if (rects_.empty())
        return RECT{};
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

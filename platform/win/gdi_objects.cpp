// Fonts, pens, brushes, regions and the stock objects.
#include "platform/win/gdi_state.h"

using namespace gdistate;

namespace {

// Judged by the number of rectangles the region holds: none, one or more.
int region_kind(const Region& r) {
    return r.Empty() ? NULLREGION : r.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* font) {
    return font != nullptr ? static_cast<HFONT>(add_object(*font)) : nullptr;
}

// Copies the description out under the lock; `out` is left untouched when the handle is not a
// font.
BOOL GetFontDescription(HFONT font, LOGFONT* out) {
    std::lock_guard lock(gdi().mu);
    auto* f = object_as<LOGFONT>(font);
    if (f == nullptr)
        return FALSE;
    *out = *f;
    return TRUE;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(add_object(Brush{false, color}));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    return static_cast<HPEN>(add_object(Pen{style, width, color}));
}

// Stock objects are made on first use and cached by index, so repeated calls return the same
// handle.
HGDIOBJ GetStockObject(int index) {
    {
        // Released before the object is made, because add_object takes the same non-recursive
        // mutex.
        std::lock_guard lock(gdi().mu);
        auto it = gdi().stock.find(index);
        if (it != gdi().stock.end())
            return it->second;
    }
    HGDIOBJ made = nullptr;
    switch (index) {
        case WHITE_BRUSH:
            made = CreateSolidBrush(RGB(255, 255, 255));
            break;
        case LTGRAY_BRUSH:
            made = CreateSolidBrush(RGB(192, 192, 192));
            break;
        case GRAY_BRUSH:
            made = CreateSolidBrush(RGB(128, 128, 128));
            break;
        case BLACK_BRUSH:
            made = CreateSolidBrush(RGB(0, 0, 0));
            break;
        case NULL_BRUSH:
            made = add_object(Brush{true, 0});
            break;
        case WHITE_PEN:
            made = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
            break;
        case BLACK_PEN:
            made = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
            break;
        case NULL_PEN:
            made = CreatePen(PS_NULL, 0, 0);
            break;
        case SYSTEM_FONT:
        case DEFAULT_GUI_FONT:
        // The three indices share one description, but each is cached under its own index and gets
        // its own handle.
        case SYSTEM_FIXED_FONT: {
            LOGFONT f;
            f.lfHeight = 16;
            f.lfCharSet = SHIFTJIS_CHARSET;
            made = CreateFontIndirect(&f);
            break;
        }
        default:
            // Unknown indices are not cached.
            return nullptr;
    }
    std::lock_guard lock(gdi().mu);
    // Another thread may have made it meanwhile; keep the first.
    auto [it, added] = gdi().stock.emplace(index, made);
    return it->second;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ handle) {
    std::lock_guard lock(gdi().mu);
    DC* d = dc(hdc);
    Object* o = object(handle);
    if (d == nullptr || o == nullptr)
        return nullptr;
    // The type held in the variant picks the slot, so callers need not say what they select; a
    // region has no slot and leaves this null.
    HGDIOBJ* slot = std::holds_alternative<LOGFONT>(*o) ? &d->font
                    : std::holds_alternative<Pen>(*o)   ? &d->pen
                    : std::holds_alternative<Brush>(*o) ? &d->brush
                                                        : nullptr;
    if (slot == nullptr) {
        // The region is copied, so changing or deleting it later does not alter the clip. Fonts,
        // pens and brushes are kept by handle and looked up again at each drawing call.
        d->selected = std::get<Region>(*o);
        d->clipped = true;
        // The kind of region travels in the pointer, not a handle; kinds start at 1, so it is
        // non-null even for an empty region.
        return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(region_kind(d->selected)));
    }
    HGDIOBJ old = *slot;
    *slot = handle;
    return old;
}

BOOL DeleteObject(HGDIOBJ handle) {
    std::lock_guard lock(gdi().mu);
    // Stock handles live in the same object map, so they have to be recognised before the erase;
    // deleting one reports success and keeps it.
    for (auto& [index, stock] : gdi().stock)
        if (stock == handle)
            return TRUE;
    return gdi().objects.erase(reinterpret_cast<uintptr_t>(handle)) > 0;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return static_cast<HRGN>(add_object(Region(RECT{left, top, right, bottom})));
}

// Replaces the contents in place, so the handle stays valid.
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
    std::lock_guard lock(gdi().mu);
    auto* r = object_as<Region>(rgn);
    if (r == nullptr)
        return FALSE;
    *r = Region(RECT{left, top, right, bottom});
    return TRUE;
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int op) {
    std::lock_guard lock(gdi().mu);
    auto* d = object_as<Region>(dest);
    auto* ra = object_as<Region>(a);
    auto* rb = object_as<Region>(b);
    if (d == nullptr || ra == nullptr || (op != RGN_COPY && rb == nullptr))
        return RGN_ERROR;
    // Built in a separate copy and stored at the end, so `dest` may be the same region as `a` or
    // `b`. An unknown operation leaves `dest` unchanged.
    Region result = *ra;
    switch (op) {
        case RGN_AND:
            result.Intersect(*rb);
            break;
        case RGN_OR:
            result.Add(*rb);
            break;
        case RGN_DIFF:
            for (const RECT& r : rb->Rects())
                result.Subtract(r);
            break;
        case RGN_COPY:
            break;
        default:
            return RGN_ERROR;
    }
    *d = result;
    return region_kind(*d);
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
    std::lock_guard lock(gdi().mu);
    auto* r = object_as<Region>(rgn);
    return r != nullptr && r->Contains(POINT{x, y});
}

// `box` is written only for a valid region; an empty one still fills it and returns NULLREGION.
int GetRgnBox(HRGN rgn, RECT* box) {
    std::lock_guard lock(gdi().mu);
    auto* r = object_as<Region>(rgn);
    if (r == nullptr)
        return RGN_ERROR;
    *box = r->Bounds();
    return region_kind(*r);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
    std::lock_guard lock(gdi().mu);
    auto* r = object_as<Region>(rgn);
    if (r == nullptr)
        return RGN_ERROR;
    r->Offset(dx, dy);
    return region_kind(*r);
}

int SelectClipRgn(HDC hdc, HRGN rgn) {
    // SelectObject takes the lock itself, so this comes before locking. Its null result converts
    // to 0, which is RGN_ERROR.
    if (rgn != nullptr)
        return static_cast<int>(reinterpret_cast<uintptr_t>(SelectObject(hdc, rgn)));
    std::lock_guard lock(gdi().mu);
    DC* d = dc(hdc);
    if (d == nullptr)
        return RGN_ERROR;
    // Drawing is then limited only by the context's base, the client area and any update region.
    // The result is SIMPLEREGION whatever shape that base has.
    d->clipped = false;
    d->selected.Clear();
    return SIMPLEREGION;
}

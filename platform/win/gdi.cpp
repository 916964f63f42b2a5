#include "platform/win/gdi.h"

#include <map>
#include <memory>
#include <mutex>
#include <variant>

#include "platform/win/desktop_state.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"

using namespace winstate;

namespace {

struct Pen {
    int style;
    int width;
    COLORREF color;
};
struct Brush {
    bool null;
    COLORREF color;
};
using Object = std::variant<LOGFONT, Pen, Brush, Region>;

struct DC {
    HWND hwnd = nullptr;
    POINT origin;  // the client origin on the surface
    Region base;   // client area (and update region), on the surface
    bool clipped = false;
    Region selected;  // the program's clip, in client coordinates
    HGDIOBJ font = nullptr;
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    COLORREF text = 0;
    COLORREF back = 0xFFFFFF;
    int bkMode = OPAQUE;
    POINT current;
    bool caretHidden = false;
};

struct Gdi {
    std::mutex mu;
    std::map<uintptr_t, std::unique_ptr<Object>> objects;
    std::map<uintptr_t, std::unique_ptr<DC>> dcs;
    std::map<int, HGDIOBJ> stock;
};

Gdi& gdi() {
    static Gdi g;
    return g;
}

HGDIOBJ add_object(Object o) {
    std::lock_guard lock(gdi().mu);
    auto owned = std::make_unique<Object>(std::move(o));
    HGDIOBJ handle = owned.get();
    gdi().objects[reinterpret_cast<uintptr_t>(handle)] = std::move(owned);
    return handle;
}

// Lock held by the callers below.
Object* object(HGDIOBJ handle) {
    auto it = gdi().objects.find(reinterpret_cast<uintptr_t>(handle));
    return it != gdi().objects.end() ? it->second.get() : nullptr;
}

template <class T>
T* object_as(HGDIOBJ handle) {
    Object* o = object(handle);
    return o != nullptr ? std::get_if<T>(o) : nullptr;
}

DC* dc(HDC hdc) {
    auto it = gdi().dcs.find(reinterpret_cast<uintptr_t>(hdc));
    return it != gdi().dcs.end() ? it->second.get() : nullptr;
}

// The surface of a window's top-level ancestor. Desktop lock held.
Surface* surface_of(Window* w) {
    while (w != nullptr && w->parent != nullptr)
        w = find(w->parent);
    return w != nullptr ? w->surface : nullptr;
}

HDC make_dc(HWND hwnd, const Region* update) {
    auto d = std::make_unique<DC>();
    {
        std::lock_guard lock(desktop().mu);
        Window* w = find(hwnd);
        if (w == nullptr)
            return nullptr;
        POINT origin = client_origin(*w);
        Window* top = w;
        while (top->parent != nullptr)
            top = find(top->parent);
        POINT topOrigin = client_origin(*top);
        d->origin = POINT{origin.x - topOrigin.x, origin.y - topOrigin.y};
        Region base(client_rect(*w));
        if (update != nullptr)
            base.Intersect(*update);
        base.Offset(d->origin.x, d->origin.y);
        d->base = base;
    }
    d->hwnd = hwnd;
    d->font = GetStockObject(SYSTEM_FONT);
    d->pen = GetStockObject(BLACK_PEN);
    d->brush = GetStockObject(WHITE_BRUSH);
    std::lock_guard lock(gdi().mu);
    HDC handle = reinterpret_cast<HDC>(d.get());
    gdi().dcs[reinterpret_cast<uintptr_t>(handle)] = std::move(d);
    return handle;
}

// What a drawing call needs, read under the locks.
struct Target {
    Surface* surface = nullptr;
    Region clip;
    POINT origin;
    DC state;
    LOGFONT font;
    Pen pen{PS_NULL, 0, 0};
    Brush brush{true, 0};
};

bool target(HDC hdc, Target& t) {
    HWND hwnd;
    {
        std::lock_guard lock(gdi().mu);
        DC* d = dc(hdc);
        if (d == nullptr)
            return false;
        t.state = *d;
        hwnd = d->hwnd;
        t.origin = d->origin;
        t.clip = d->base;
        if (d->clipped) {
            Region selected = d->selected;
            selected.Offset(d->origin.x, d->origin.y);
            t.clip.Intersect(selected);
        }
        if (auto* f = object_as<LOGFONT>(d->font))
            t.font = *f;
        if (auto* p = object_as<Pen>(d->pen))
            t.pen = *p;
        if (auto* b = object_as<Brush>(d->brush))
            t.brush = *b;
    }
    std::lock_guard lock(desktop().mu);
    t.surface = surface_of(find(hwnd));
    return true;
}

RECT moved(RECT r, POINT o) {
    OffsetRect(&r, o.x, o.y);
    return r;
}

POINT moved(POINT p, POINT o) {
    return POINT{p.x + o.x, p.y + o.y};
}

void draw_frame(Target& t, const RECT& r) {
    if (t.pen.style == PS_NULL || t.surface == nullptr)
        return;
    POINT a{r.left, r.top}, b{r.right - 1, r.top}, c{r.right - 1, r.bottom - 1},
        e{r.left, r.bottom - 1};
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, e}, std::pair{e, a}})
        t.surface->Line(moved(from, t.origin), moved(to, t.origin), t.pen.color,
                        std::max(t.pen.width, 1), t.clip);
}

int region_kind(const Region& r) {
    return r.Empty() ? NULLREGION : r.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

void SetWindowSurface(HWND hwnd, Surface* surface) {
    std::lock_guard lock(desktop().mu);
    if (Window* w = find(hwnd))
        w->surface = surface;
}

Surface* GetWindowSurface(HWND hwnd) {
    std::lock_guard lock(desktop().mu);
    return surface_of(find(hwnd));
}

HDC GetDC(HWND hwnd) {
    return make_dc(hwnd, nullptr);
}

int ReleaseDC(HWND, HDC hdc) {
    std::lock_guard lock(gdi().mu);
    return gdi().dcs.erase(reinterpret_cast<uintptr_t>(hdc)) > 0;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Region update;
    bool erase = false;
    {
        std::lock_guard lock(desktop().mu);
        Window* w = find(hwnd);
        if (w == nullptr)
            return nullptr;
        update = w->update;
        erase = w->erase;
        w->update.Clear();
        w->erase = false;
    }
    HDC hdc = make_dc(hwnd, &update);
    bool hidden = HideCaret(hwnd) != FALSE;
    {
        std::lock_guard lock(gdi().mu);
        dc(hdc)->caretHidden = hidden;
    }
    BOOL erased =
        erase
            ? static_cast<BOOL>(SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0))
            : TRUE;
    *ps = PAINTSTRUCT{hdc, erased ? FALSE : TRUE, update.Bounds()};
    return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    bool hidden = false;
    {
        std::lock_guard lock(gdi().mu);
        if (DC* d = dc(ps->hdc))
            hidden = d->caretHidden;
    }
    if (hidden)
        ShowCaret(hwnd);
    return ReleaseDC(hwnd, ps->hdc);
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    return font != nullptr ? static_cast<HFONT>(add_object(*font)) : nullptr;
}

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

HGDIOBJ GetStockObject(int index) {
    {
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
        case DEFAULT_GUI_FONT: {
            LOGFONT f;
            f.lfHeight = 16;
            f.lfCharSet = SHIFTJIS_CHARSET;
            made = CreateFontIndirect(&f);
            break;
        }
        default:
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
    HGDIOBJ* slot = std::holds_alternative<LOGFONT>(*o) ? &d->font
                    : std::holds_alternative<Pen>(*o)   ? &d->pen
                    : std::holds_alternative<Brush>(*o) ? &d->brush
                                                        : nullptr;
    if (slot == nullptr) {
        d->selected = std::get<Region>(*o);
        d->clipped = true;
        return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(region_kind(d->selected)));
    }
    HGDIOBJ old = *slot;
    *slot = handle;
    return old;
}

BOOL DeleteObject(HGDIOBJ handle) {
    std::lock_guard lock(gdi().mu);
    for (auto& [index, stock] : gdi().stock)
        if (stock == handle)
            return TRUE;
    return gdi().objects.erase(reinterpret_cast<uintptr_t>(handle)) > 0;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return static_cast<HRGN>(add_object(Region(RECT{left, top, right, bottom})));
}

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
    if (rgn != nullptr)
        return static_cast<int>(reinterpret_cast<uintptr_t>(SelectObject(hdc, rgn)));
    std::lock_guard lock(gdi().mu);
    DC* d = dc(hdc);
    if (d == nullptr)
        return RGN_ERROR;
    d->clipped = false;
    d->selected.Clear();
    return SIMPLEREGION;
}

DWORD GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW:
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        case COLOR_HIGHLIGHT:
            return RGB(0, 0, 128);
        case COLOR_BTNFACE:
            return RGB(192, 192, 192);
        case COLOR_GRAYTEXT:
            return RGB(128, 128, 128);
        default:
            return RGB(0, 0, 0);
    }
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    std::lock_guard lock(gdi().mu);
    DC* d = dc(hdc);
    if (d == nullptr)
        return 0;
    COLORREF old = d->text;
    d->text = color;
    return old;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    std::lock_guard lock(gdi().mu);
    DC* d = dc(hdc);
    if (d == nullptr)
        return 0;
    COLORREF old = d->back;
    d->back = color;
    return old;
}

int SetBkMode(HDC hdc, int mode) {
    std::lock_guard lock(gdi().mu);
    DC* d = dc(hdc);
    if (d == nullptr)
        return 0;
    int old = d->bkMode;
    d->bkMode = mode;
    return old;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    Target t;
    if (!target(hdc, t))
        return FALSE;
    CellMetrics m = font_cells(t.font);
    *tm = TEXTMETRIC{m.height,
                     m.ascent,
                     m.height - m.ascent,
                     0,
                     0,
                     m.cellWidth,
                     2 * m.cellWidth,
                     t.font.lfWeight,
                     t.font.lfItalic,
                     t.font.lfUnderline,
                     t.font.lfCharSet};
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC hdc, const char* text, int length, SIZE* size) {
    Target t;
    if (!target(hdc, t) || length < 0)
        return FALSE;
    CellMetrics m = font_cells(t.font);
    *size = SIZE{text_cells(text, length) * m.cellWidth, m.height};
    return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    Target t;
    if (!target(hdc, t))
        return 0;
    Brush b{true, 0};
    {
        std::lock_guard lock(gdi().mu);
        if (auto* found = object_as<Brush>(brush))
            b = *found;
    }
    if (t.surface != nullptr && !b.null)
        t.surface->Fill(moved(*rect, t.origin), b.color, t.clip);
    return 1;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    Target t;
    if (!target(hdc, t))
        return FALSE;
    RECT r{left, top, right, bottom};
    if (t.surface != nullptr && !t.brush.null) {
        RECT inside = t.pen.style == PS_NULL ? r : RECT{left + 1, top + 1, right - 1, bottom - 1};
        if (!IsRectEmpty(&inside))
            t.surface->Fill(moved(inside, t.origin), t.brush.color, t.clip);
    }
    draw_frame(t, r);
    return TRUE;
}

BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd) {
    Target t;
    if (!target(hdc, t))
        return FALSE;
    if (t.surface != nullptr && t.pen.style != PS_NULL)
        t.surface->Arc(moved(RECT{left, top, right, bottom}, t.origin),
                       moved(POINT{xStart, yStart}, t.origin), moved(POINT{xEnd, yEnd}, t.origin),
                       t.pen.color, std::max(t.pen.width, 1), t.clip);
    return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
    std::lock_guard lock(gdi().mu);
    DC* d = dc(hdc);
    if (d == nullptr)
        return FALSE;
    if (previous != nullptr)
        *previous = d->current;
    d->current = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    Target t;
    if (!target(hdc, t))
        return FALSE;
    if (t.surface != nullptr && t.pen.style != PS_NULL)
        t.surface->Line(moved(t.state.current, t.origin), moved(POINT{x, y}, t.origin), t.pen.color,
                        std::max(t.pen.width, 1), t.clip);
    return MoveToEx(hdc, x, y, nullptr);
}

BOOL TextOut(HDC hdc, int x, int y, const char* text, int length) {
    return ExtTextOut(hdc, x, y, 0, nullptr, text, length, nullptr);
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, int length,
                const int* dx) {
    Target t;
    if (!target(hdc, t) || length < 0 || dx != nullptr || (options != 0 && rect == nullptr))
        return FALSE;
    if (t.surface == nullptr)
        return TRUE;
    if ((options & ETO_OPAQUE) != 0)
        t.surface->Fill(moved(*rect, t.origin), t.state.back, t.clip);
    if ((options & ETO_CLIPPED) != 0)
        t.clip.Intersect(moved(*rect, t.origin));
    if (length > 0) {
        bool opaque = t.state.bkMode == OPAQUE && (options & ETO_OPAQUE) == 0;
        t.surface->Text(moved(POINT{x, y}, t.origin), t.font, std::string_view(text, length),
                        t.state.text, opaque ? &t.state.back : nullptr, t.clip);
    }
    return TRUE;
}

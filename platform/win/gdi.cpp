/*
 * Turns drawing calls on a device context handle into operations on a Surface, and measures and
 * lays out text. A context starts in make_dc, which fixes its origin and clip once; BeginPaint
 * additionally narrows the clip to the update region. The drawing and measuring calls then go
 * through target(), which copies the context, its font, pen and brush and the surface into a
 * Target, so the work itself runs without the locks. Window state is guarded by the desktop lock
 * and contexts and objects by the gdi() lock; the two are taken one after the other, not nested.
 */
#include "platform/win/gdi.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/text/convert.h"

#include "platform/win/desktop_state.h"
#include "platform/win/gdi_state.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"

using namespace gdistate;
using namespace winstate;

namespace {

// The surface of a window's top-level ancestor. Desktop lock held.
Surface* surface_of(Window* w) {
    // A child's own surface field is not consulted, and an unknown window or a missing ancestor
    // ends the walk with null.
    while (w != nullptr && w->parent != nullptr)
        w = find(w->parent);
    return w != nullptr ? w->surface : nullptr;
}

// The geometry is computed here and not again, so a context kept while its window moves or resizes
// goes on using the old origin and clip. Returns null for an unknown window.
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
        // The surface starts at the top-level window's client origin. With that at (100,80) and
        // the child's at (130,120), the child draws at offset (30,40).
        d->origin = POINT{origin.x - topOrigin.x, origin.y - topOrigin.y};
        Region base(client_rect(*w));
        if (update != nullptr)
            base.Intersect(*update);
        // Client area and update region are both in client coordinates, so they are intersected
        // before the shift. With origin (30,40), a client area 0,0,50,20 becomes 30,40,80,60 on
        // the surface.
        base.Offset(d->origin.x, d->origin.y);
        d->base = base;
    }
    d->hwnd = hwnd;
    // GetStockObject locks gdi().mu itself, and the mutex is not recursive, so these calls have to
    // come before the lock below.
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
    // The defaults draw nothing. They stay in place when the selected pen or brush has been
    // deleted, so a stale handle in the context is harmless to look up.
    Pen pen{PS_NULL, 0, 0};
    Brush brush{true, 0};
};

// Fills `t` for one call; false only for an unknown context. A null surface still counts as
// success, which lets measuring work and makes drawing a no-op.
bool target(HDC hdc, Target& t) {
    HWND hwnd;
    std::shared_ptr<PrintJob> job;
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
            // The program's clip is in client coordinates while the base is on the surface, so a
            // copy is shifted first. With origin (30,40), a selected 0,0,5,5 clips to 30,40,35,45.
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
        job = d->printer;
        // A printer context draws on the page added last, and on nothing between pages. It has no
        // window to look up, hence the early return below.
        if (job != nullptr)
            t.surface = job->inPage ? &job->pages.back() : nullptr;
    }
    if (job != nullptr)
        return true;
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

// Right and bottom are exclusive, so the corners lie one pixel inside: 0,0,10,5 gives (0,0),
// (9,0), (9,4), (0,4), joined in a closed loop. A pen of width 0 draws one pixel wide.
void draw_frame(Target& t, const RECT& r) {
    if (t.pen.style == PS_NULL || t.surface == nullptr)
        return;
    POINT a{r.left, r.top}, b{r.right - 1, r.top}, c{r.right - 1, r.bottom - 1},
        e{r.left, r.bottom - 1};
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, e}, std::pair{e, a}})
        t.surface->Line(moved(from, t.origin), moved(to, t.origin), t.pen.color,
                        std::max(t.pen.width, 1), t.clip);
}

}  // namespace

// Stores the pointer on `hwnd` itself, while lookups read the top-level ancestor's, so setting it
// on a child has no effect on drawing.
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

// Destroys the context's state; the handle is unknown afterwards and releasing it again returns 0.
// The window argument is ignored.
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
        // Cleared before any painting, so an area invalidated while the window paints is kept for
        // the next round instead of being lost.
        w->update.Clear();
        w->erase = false;
    }
    HDC hdc = make_dc(hwnd, &update);
    // The caret goes before the background is erased. The result is kept in the context so that
    // EndPaint shows the caret only if this call hid it.
    bool hidden = HideCaret(hwnd) != FALSE;
    {
        std::lock_guard lock(gdi().mu);
        dc(hdc)->caretHidden = hidden;
    }
    // Sent with no lock held, because the window procedure may draw on `hdc`, which takes both
    // locks. A zero answer leaves fErase set; when no erasing was asked for, fErase is FALSE.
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
        // The flag has to be read before ReleaseDC destroys the context that holds it.
        std::lock_guard lock(gdi().mu);
        if (DC* d = dc(ps->hdc))
            hidden = d->caretHidden;
    }
    if (hidden)
        ShowCaret(hwnd);
    return ReleaseDC(hwnd, ps->hdc);
}

DWORD GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW:
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        case COLOR_HIGHLIGHT:
            return RGB(0, 0, 128);
        case COLOR_SCROLLBAR:
        case COLOR_BTNFACE:
            return RGB(192, 192, 192);
        case COLOR_BTNSHADOW:
            return RGB(128, 128, 128);
        case COLOR_BTNHIGHLIGHT:
            return RGB(255, 255, 255);
        case COLOR_3DLIGHT:
            return RGB(223, 223, 223);
        case COLOR_GRAYTEXT:
            return RGB(128, 128, 128);
        case COLOR_WINDOWFRAME:
            return RGB(0, 0, 0);
        case COLOR_INFOBK:
            return RGB(255, 255, 225);
        // COLOR_WINDOWTEXT also ends here, as black.
        default:
            return RGB(0, 0, 0);
    }
}

// An unknown context returns 0, which is the same value as black, so the result alone does not
// reveal a failure.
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

// The mode is stored unchecked; ExtTextOut treats any value other than OPAQUE as transparent. 0
// means an unknown context.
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
    // Fonts are cell based: descent is what the ascent leaves of the height, and the widest
    // character takes two cells.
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

// Width is the text's cell count times the cell width, so 3 cells of 8 pixels give 24. The height
// is the font's, whatever the text contains.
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
    // Uses the brush passed in, not the selected one. An unknown handle leaves this null brush, so
    // nothing is filled and the call still returns 1.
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

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    const RECT& r = *rect;
    if (r.right <= r.left || r.bottom <= r.top)
        return 1;
    // The vertical sides leave out the corner rows, so no pixel is filled twice. For 0,0,4,3 they
    // are 0,1,1,2 and 3,1,4,2; for a rectangle one pixel high they come out inverted and the loop
    // skips them.
    const RECT sides[] = {{r.left, r.top, r.right, r.top + 1},
                          {r.left, r.bottom - 1, r.right, r.bottom},
                          {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                          {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
    for (const RECT& side : sides)
        if (side.right > side.left && side.bottom > side.top && FillRect(hdc, &side, brush) == 0)
            return 0;
    return 1;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    Target t;
    if (!target(hdc, t))
        return FALSE;
    RECT r{left, top, right, bottom};
    if (t.surface != nullptr && !t.brush.null) {
        // With a visible pen the fill leaves a one-pixel border for the outline: 0,0,10,5 fills
        // 1,1,9,4. Without a pen it covers the whole rectangle.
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

// The position is kept in client coordinates; LineTo adds the origin when it draws.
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
    // The position advances even when nothing was drawn, so a later LineTo continues from the
    // right point.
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
    // Only this call's copy of the clip shrinks; the context keeps its own.
    if ((options & ETO_CLIPPED) != 0)
        t.clip.Intersect(moved(*rect, t.origin));
    if (length > 0) {
        // After ETO_OPAQUE the rectangle already has the background colour, so the text does not
        // paint its own background again.
        bool opaque = t.state.bkMode == OPAQUE && (options & ETO_OPAQUE) == 0;
        t.surface->Text(moved(POINT{x, y}, t.origin), t.font, std::string_view(text, length),
                        t.state.text, opaque ? &t.state.back : nullptr, t.clip);
    }
    return TRUE;
}

namespace {

// The lines `text` takes in `width` pixels (see DrawText): each as its
// start and length.
std::vector<std::pair<int, int>> draw_text_lines(HDC hdc, const char* text, int length, int width,
                                                 bool wrap) {
    std::vector<std::pair<int, int>> lines;
    // Measures with the font selected in `hdc`; an unknown context measures as 0, so nothing
    // wraps.
    auto extent = [&](int from, int to) {
        SIZE s{0, 0};
        GetTextExtentPoint32(hdc, text + from, to - from, &s);
        return int(s.cx);
    };
    int start = 0, blank = -1, at = 0;
    while (at < length) {
        if (text[at] == '\n') {
            const int end = at > start && text[at - 1] == '\r' ? at - 1 : at;
            lines.emplace_back(start, end - start);
            start = ++at;
            blank = -1;
            continue;
        }
        // A lead byte and its trail byte advance together, so a line does not break inside a
        // two-byte character.
        const int next = at + (text_is_lead(text[at]) && at + 1 < length ? 2 : 1);
        // A line takes at least one character even if that is wider than `width`, which keeps the
        // loop moving. With room for 4 cells, "ab cd" overflows at "d", breaks at the blank and
        // gives "ab" and "cd".
        if (wrap && at > start && extent(start, next) > width) {
            const int end = blank > start ? blank : at;
            lines.emplace_back(start, end - start);
            start = end;
            while (start < length && text[start] == ' ')
                ++start;
            // The characters from the new start up to `at` hold no blank, so they need no second
            // scan; `at` moves only when skipped blanks carried the start past it.
            at = std::max(at, start);
            blank = -1;
            continue;
        }
        if (text[at] == ' ')
            blank = at;
        at = next;
    }
    // Empty text counts as one empty line, but a newline at the very end adds none.
    if (start < length || lines.empty())
        lines.emplace_back(start, length - start);
    return lines;
}

}  // namespace

int DrawText(HDC hdc, const char* text, int length, RECT* rect, UINT format) {
    if (text == nullptr || rect == nullptr)
        return 0;
    if (length < 0)
        length = int(std::strlen(text));
    TEXTMETRIC tm;
    if (!GetTextMetrics(hdc, &tm))
        return 0;
    const auto lines =
        draw_text_lines(hdc, text, length, rect->right - rect->left, (format & DT_WORDBREAK) != 0);
    const int height = int(lines.size()) * tm.tmHeight;
    if ((format & DT_CALCRECT) != 0) {
        int widest = 0;
        for (const auto& [from, count] : lines) {
            SIZE s{0, 0};
            GetTextExtentPoint32(hdc, text + from, count, &s);
            widest = std::max(widest, int(s.cx));
        }
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int y = rect->top;
    for (const auto& [from, count] : lines) {
        // A last line that fits only partly is drawn and clipped. With 16-pixel lines and a
        // rectangle 20 high, lines at 0 and 16 are drawn and one at 32 is not, yet the returned
        // height covers all three: 48.
        if (y >= rect->bottom)
            break;
        ExtTextOut(hdc, rect->left, y, ETO_CLIPPED, rect, text + from, count, nullptr);
        y += tm.tmHeight;
    }
    return height;
}

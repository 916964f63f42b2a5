// Device contexts and drawing objects over the Surface of a window's
// top-level ancestor (surface.h). A device context draws in the window's
// client coordinates, clipped to its client area, to the update region
// while painting, and to a region the program selects. Without a surface
// drawing does nothing, while measuring works.
#pragma once

#include "platform/win/region.h"
#include "platform/win/surface.h"
#include "platform/win/types.h"

struct HDC__;
using HDC = HDC__*;
using HGDIOBJ = void*;
struct HFONT__;
using HFONT = HFONT__*;
struct HPEN__;
using HPEN = HPEN__*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HRGN__;
using HRGN = HRGN__*;

// Attaches the surface a top-level window draws on (null detaches it).
void SetWindowSurface(HWND hwnd, Surface* surface);
// The surface of the window's top-level ancestor, or null.
Surface* GetWindowSurface(HWND hwnd);

HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};
// Takes the update region as the context's clip and validates it; sends
// WM_ERASEBKGND first when the region asked for erasing (fErase tells
// whether the window still has to erase it). The caret is hidden until
// EndPaint.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// Objects.
HFONT CreateFontIndirect(const LOGFONT* font);
BOOL GetFontDescription(HFONT font, LOGFONT* out);
HBRUSH CreateSolidBrush(COLORREF color);
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
HPEN CreatePen(int style, int width, COLORREF color);
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;
HGDIOBJ GetStockObject(int index);
// Selects a font, pen, brush (returning the one it replaces) or a region
// (as SelectClipRgn; returning a non-null value on success).
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// Stock objects are never deleted; a deleted handle is ignored afterwards.
BOOL DeleteObject(HGDIOBJ object);

// Regions.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_ERROR = 0;
// dest = a op b (b unused for RGN_COPY); returns the kind of the result.
int CombineRgn(HRGN dest, HRGN a, HRGN b, int op);
BOOL PtInRegion(HRGN rgn, int x, int y);
int GetRgnBox(HRGN rgn, RECT* box);
int OffsetRgn(HRGN rgn, int dx, int dy);
// Clips drawing to the region (client coordinates); null removes the clip.
int SelectClipRgn(HDC hdc, HRGN rgn);

// Colours and modes.
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DLIGHT = 22;
DWORD GetSysColor(int index);
constexpr int COLOR_INFOBK = 24;  // the tooltip background
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF SetBkColor(HDC hdc, COLORREF color);
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
int SetBkMode(HDC hdc, int mode);

// Metrics of the selected font.
struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmCharSet = 0;
};
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm);
BOOL GetTextExtentPoint32(HDC hdc, const char* text, int length, SIZE* size);

// Drawing.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// A one-pixel border just inside the rectangle, in the brush's colour.
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
// The outline with the pen, the inside with the brush.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
BOOL LineTo(HDC hdc, int x, int y);
BOOL TextOut(HDC hdc, int x, int y, const char* text, int length);
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;
// With ETO_OPAQUE `rect` is first filled with the background colour; with
// ETO_CLIPPED the text is clipped to it. Per-character advances are not
// supported: `dx` must be null.
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, int length,
                const int* dx);
// Text in a rectangle, left-aligned from its top, one line a "\n"; with
// DT_WORDBREAK a line too wide for the rectangle breaks after its last
// blank, or before the character that does not fit when it has none.
// DT_CALCRECT draws nothing and sets the rectangle's right and bottom to
// the text's extent. Returns the text's height (`length` -1: up to the NUL).
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_CALCRECT = 0x0400;
int DrawText(HDC hdc, const char* text, int length, RECT* rect, UINT format);

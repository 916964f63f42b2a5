// Bitmaps of the installed resources (resources.h) found by name, loaded
// the way LoadImage loads them, and drawn into a device context.
#pragma once

#include <string>

#include "platform/win/gdi.h"
#include "platform/win/resources.h"

// LoadImage flags.
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
// The pictures' 3-D greys become the system's colours: 0x808080 the button
// shadow, 0xC0C0C0 the button face, 0xDFDFDF the light 3-D colour.
constexpr UINT LR_LOADMAP3DCOLORS = 0x1000;

// The bitmap `name` of the installed resources into `out`; FALSE when there
// is none (`out` is then left alone).
BOOL LoadBitmapResource(const std::string& name, UINT flags, BitmapTemplate* out);

// Draws the bitmap with its top-left corner at (x, y), leaving its
// see-through pixels alone.
BOOL DrawBitmap(HDC hdc, int x, int y, const BitmapTemplate& image);

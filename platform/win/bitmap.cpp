/*
 * Copies a named resource picture out, optionally swaps three greys for the system's colours, and
 * paints pictures into a device context. Recolouring works on the caller's copy, so the installed
 * resource keeps its own pixels. Both recolouring and painting pass over pixels whose alpha is
 * zero.
 */
#include "platform/win/bitmap.h"

#include <cstdint>

namespace win_bitmap {

uint32_t mapped_3d(uint32_t pixel) {
    const uint32_t alpha = pixel & 0xFF000000u;
    int index = -1;
    switch (pixel & 0xFFFFFFu) {
        case 0x808080:
            index = COLOR_BTNSHADOW;
            break;
        case 0xC0C0C0:
            index = COLOR_BTNFACE;
            break;
        case 0xDFDFDF:
            index = COLOR_3DLIGHT;
            break;
        default:
            return pixel;
    }
    // COLORREF is 0x00BBGGRR, the pixels 0xAARRGGBB.
    const COLORREF c = GetSysColor(index);
    // A COLORREF has red in its low byte, so red and blue change places: 0xFFC0C0C0 with a button
    // face of 0x00C8D0D4 becomes 0xFFD4D0C8.
    return alpha | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

}  // namespace win_bitmap

BOOL LoadBitmapResource(const std::string& name, UINT flags, BitmapTemplate* out) {
    const ResourceSet* resources = GetResources();
    const BitmapTemplate* found = resources != nullptr ? resources->FindBitmap(name) : nullptr;
    if (found == nullptr)
        return FALSE;
    *out = *found;
    if ((flags & LR_LOADMAP3DCOLORS) != 0)
        for (uint32_t& p : out->pixels)
            if ((p & 0xFF000000u) != 0)
                p = win_bitmap::mapped_3d(p);
    return TRUE;
}

BOOL DrawBitmap(HDC hdc, int x, int y, const BitmapTemplate& image) {
    if (hdc == nullptr)
        return FALSE;
    // One fill for each run of a colour along a row.
    for (int row = 0; row < image.height; ++row) {
        const uint32_t* line = image.pixels.data() + static_cast<size_t>(row) * image.width;
        for (int col = 0; col < image.width;) {
            // `end` stops one past the run, as FillRect's exclusive right edge needs: a row of
            // colours A A B gives the spans 0 to 2 and 2 to 3.
            int end = col + 1;
            while (end < image.width && line[end] == line[col])
                ++end;
            if ((line[col] & 0xFF000000u) != 0) {
                // Any alpha above zero paints at full strength; nothing is blended.
                HBRUSH brush = CreateSolidBrush(
                    RGB((line[col] >> 16) & 0xFF, (line[col] >> 8) & 0xFF, line[col] & 0xFF));
                RECT r{x + col, y + row, x + end, y + row + 1};
                FillRect(hdc, &r, brush);
                DeleteObject(brush);
            }
            col = end;
        }
    }
    return TRUE;
}

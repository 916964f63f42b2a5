/*
 * Shows recorded pages one at a time in a popup window that deletes itself. Create() keeps the
 * document and builds the button bar; a button arrives as WM_COMMAND, OnCommand() changes the page
 * number and invalidates the window, and Paint() replays that page's recorded drawing at a reduced
 * scale. Page numbers count from 1, so the index into the pages is one less. The layout's page
 * table is cleared when the window is destroyed.
 */
#include "app/print/print_preview.h"

#include <algorithm>

#include "app/print/print_layout.h"
#include "platform/mfc/afxres.h"
#include "platform/win/controls.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"

namespace {

constexpr int kBarHeight = 28;
constexpr int kGap = 8;

struct Button {
    UINT id;
    const char* text;
};
constexpr Button kButtons[] = {
    {AFX_ID_PREVIEW_PRINT, "印刷(&P)..."},
    {AFX_ID_PREVIEW_NEXT, "次ﾍﾟｰｼﾞ(&N)"},
    {AFX_ID_PREVIEW_PREV, "前ﾍﾟｰｼﾞ(&V)"},
    {AFX_ID_PREVIEW_CLOSE, "閉じる(&C)"},
};

}  // namespace

BOOL CPrintPreview::Create(CWnd* owner, PrintedDocument document) {
    owner_ = owner;
    document_ = std::move(document);
    if (!CreateEx(0, nullptr, "印刷ﾌﾟﾚﾋﾞｭｰ", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                  RECT{0, 0, 600, 800}, nullptr, 0))
        return FALSE;
    int x = kGap;
    for (const Button& b : kButtons) {
        CreateWindowEx(0, "Button", b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, 4, 88, 20,
                       m_hWnd, b.id, nullptr);
        x += 88 + kGap;
    }
    // 0 is no button's id, so this only sets the Next and Previous buttons for page 1 and asks for
    // a repaint.
    OnCommand(0);
    return TRUE;
}

void CPrintPreview::PostNcDestroy() {
    OnEndPrinting();
    // The object must come from `new`, and nothing may use it after this.
    delete this;
}

LRESULT CPrintPreview::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam));
            return 0;
        case WM_PAINT:
            Paint();
            return 0;
        default:
            return CWnd::WindowProc(msg, wParam, lParam);
    }
}

void CPrintPreview::OnCommand(UINT id) {
    const int pages = static_cast<int>(document_.pages.size());
    switch (id) {
        case AFX_ID_PREVIEW_NEXT:
            // The inner max keeps the page at 1 when the document has no pages.
            page_ = std::min(page_ + 1, std::max(pages, 1));
            break;
        case AFX_ID_PREVIEW_PREV:
            page_ = std::max(page_ - 1, 1);
            break;
        case AFX_ID_PREVIEW_PRINT: {
            // DestroyWindow() ends in PostNcDestroy(), which deletes this object, so the owner is
            // copied first and no member is used afterwards. The flag is set before the message
            // because OnFilePrint reads it to skip the selection dialog.
            CWnd* owner = owner_;
            DestroyWindow();
            g_printFromPreview = true;
            if (owner != nullptr)
                owner->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
            return;
        }
        case AFX_ID_PREVIEW_CLOSE:
            DestroyWindow();
            // Returns instead of breaking, as the code after the switch uses members of the
            // deleted object.
            return;
        default:
            break;
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, static_cast<int>(AFX_ID_PREVIEW_NEXT)), page_ < pages);
    ::EnableWindow(::GetDlgItem(m_hWnd, static_cast<int>(AFX_ID_PREVIEW_PREV)), page_ > 1);
    InvalidateRect(nullptr, TRUE);
}

// The page reduced to fit below the buttons, on white with a black edge.
void CPrintPreview::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    RECT client;
    GetClientRect(&client);
    const SIZE page = document_.page;
    const int roomX = client.right - 2 * kGap, roomY = client.bottom - kBarHeight - 2 * kGap;
    if (page.cx > 0 && page.cy > 0 && roomX > 0 && roomY > 0 &&
        page_ <= static_cast<int>(document_.pages.size())) {
        // The smaller ratio makes the whole page fit: 4000 x 6000 dots in a room of 600 x 600 give
        // 0.15 and 0.1, so the page is shown at 400 x 600.
        const double scale =
            std::min(static_cast<double>(roomX) / page.cx, static_cast<double>(roomY) / page.cy);
        const int width = static_cast<int>(page.cx * scale),
                  height = static_cast<int>(page.cy * scale);
        const POINT origin{kGap, kBarHeight + kGap};
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        // One pixel larger on each side, so the black edge lies around the page and not on it.
        Rectangle(dc, origin.x - 1, origin.y - 1, origin.x + width + 1, origin.y + height + 1);
        // The region clips the replay to the page's rectangle, keeping drawing that runs over the
        // paper's edge off the buttons and the gap.
        if (Surface* surface = GetWindowSurface(m_hWnd))
            ReplayOps(document_.pages[page_ - 1], surface,
                      Region(RECT{origin.x, origin.y, origin.x + width, origin.y + height}), origin,
                      scale);
    }
    EndPaint(m_hWnd, &ps);
}

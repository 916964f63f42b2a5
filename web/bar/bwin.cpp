/*
 * Runs a floating bar whose buttons, orientation and size follow a button mask kept in g_settings.
 * CreateBar must come first: it makes the window, buttons and animation frames, then Relayout
 * turns the setting into mask_ and places the buttons through LayOutNormal and ResizeWindow.
 * SetBusy swaps that layout for a stop button with a timed animation, and swaps it back. The
 * setting may change while busy; mask_ keeps the layout in use until busy mode ends. Painting
 * draws from mask_, busy_, progress_ and frame_, so those must be set before a redraw.
 */
#include "web/bar/bwin.h"

#include <cstdio>

#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "platform/mfc/app.h"
#include "platform/win/bitmap.h"
#include "platform/win/foreground.h"
#include "platform/win/remote.h"
#include "web/link/browser_link.h"

namespace web_bar {

// The buttons' resource names and commands, in member order.
struct ButtonDef {
    // Stem of the image resource names; CreateBar appends the state letter, so TRANS gives TRANSU,
    // TRANSD, TRANSF and TRANSX.
    const char* name;
    UINT command;
    int bit;  // of the button mask; -1 for the stop button
};
// Rows must stay in the order of CBwin::Button, since loops use one index for both. The bits do
// not follow that order: SCHEDULE is row 3 with bit 4, SET row 4 with bit 3. The -1 is never used
// as a shift, because the layout loop ends before kStop.
constexpr ButtonDef kButtonDefs[CBwin::kButtons] = {
    {"TRANS", ID_BROWSER_PAGE_TRANS, 0}, {"TARNU", ID_BROWSER_SELECTION_TRANS, 1},
    {"DICT", ID_BROWSER_DICT_LOOKUP, 2}, {"SCHEDULE", ID_SCHEDULE_ADD_PAGE, 4},
    {"SET", ID_TOOL_SETUP, 3},           {"TRSTOP", ID_BROWSER_TRANS_STOP, -1},
};
// Bits 0 to 4. The vertical bit lies outside, so a setting of 0x80 counts as having no button.
constexpr int kButtonBits = 0x1F;
constexpr int kVertical = 0x80;
// Clears bits 0 and 4 but keeps bit 7, so the orientation survives.
constexpr int kNoBrowserMask = 0xEE;  // without page translation and schedule
constexpr int kSetBit = 0x08;
const char* const kCaption = "CompaVerbant/ej";

void fill(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// The brush is a stock object, so unlike the one in fill it is not deleted here.
void frame(HDC dc, const RECT& r) {
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// The image cut to `width` by `height` from its top-left corner.
BitmapTemplate cut(const BitmapTemplate& image, int width, int height) {
    // Pixels are stored row by row; the source index steps by the full image width, while the
    // result is packed to its own width. An image smaller than the request keeps its size.
    BitmapTemplate out;
    out.width = std::min(width, image.width);
    out.height = std::min(height, image.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels.push_back(image.pixels[static_cast<size_t>(y) * image.width + x]);
    return out;
}

// The window's size less its client area's.
SIZE frame_size(const CWnd& w) {
    RECT wr, cr;
    w.GetWindowRect(&wr);
    w.GetClientRect(&cr);
    return SIZE{(wr.right - wr.left) - cr.right, (wr.bottom - wr.top) - cr.bottom};
}

}  // namespace web_bar

// The button.

BOOL CBwinButton::LoadBitmaps(const char* normal, const char* selected, const char* focused,
                              const char* disabled) {
    // Names are merged before anything loads, so LoadBitmaps(nullptr) simply reloads the stored
    // set.
    const char* given[4] = {normal, selected, focused, disabled};
    for (int i = 0; i < 4; ++i)
        if (given[i] != nullptr && *given[i] != '\0')
            names_[i] = given[i];
    BOOL ok = TRUE;
    for (int i = 0; i < 4; ++i) {
        images_[i] = BitmapTemplate{};
        if (!names_[i].empty() && !LoadBitmapResource(names_[i], LR_LOADMAP3DCOLORS, &images_[i]))
            ok = FALSE;
    }
    // The normal image is the fallback for the other states, so its name is required while theirs
    // are optional.
    if (names_[0].empty())
        ok = FALSE;
    // The layer keeps the names too, for the display to show.
    CBitmapButton::LoadBitmaps(names_[0].c_str(), names_[1].c_str(), names_[2].c_str(),
                               names_[3].c_str());
    return ok;
}

// States index the images in the order of the LoadBitmaps arguments. Disabled is tested before
// focus and therefore wins. A state without pixels shows the normal image; null means that one is
// empty too.
const BitmapTemplate* CBwinButton::ShownImage() const {
    int state = 0;
    if (!IsWindowEnabled())
        state = 3;
    else if (CWnd::GetFocus() == this)
        state = 2;
    const BitmapTemplate& image = images_[state].pixels.empty() ? images_[0] : images_[state];
    return image.pixels.empty() ? nullptr : &image;
}

LRESULT CBwinButton::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SYSCOLORCHANGE:
            // The greys were mapped to the system colours at load time, so a colour change needs a
            // fresh load and not just a repaint.
            LoadBitmaps(nullptr);
            Invalidate();
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint and EndPaint run even without an image: they validate the window, and
            // WM_PAINT would keep coming otherwise.
            HDC dc = BeginPaint(m_hWnd, &ps);
            if (const BitmapTemplate* image = ShownImage())
                DrawBitmap(dc, 0, 0, *image);
            EndPaint(m_hWnd, &ps);
            return 0;
        }
        default:
            return CBitmapButton::WindowProc(msg, wParam, lParam);
    }
}

// The bar.

CBwin::CBwin() = default;
CBwin::~CBwin() = default;

// Ignores bits above 4: 0x8B has bits 0, 1, 3 and 7 set and gives 3.
int CBwin::ButtonCount(int mask) {
    int n = 0;
    for (int bit = 0; bit < 5; ++bit)
        n += (mask >> bit) & 1;
    return n;
}

int CBwin::CreateBar() {
    // A reference, so the default is written back to the settings as well.
    int& setting = g_settings.browser.buttonMask;
    if ((setting & web_bar::kButtonBits) == 0)
        setting = web_bar::kButtonBits;
    mask_ = setting;
    const int count = ButtonCount(mask_);
    // A provisional size, 225 pixels wide for five buttons; the forced Relayout below sets the
    // real one.
    const RECT rect{0, 0, kButtonWidth * count + 5, 51};
    if (!Create(nullptr, web_bar::kCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_SYNCACTIVE,
                rect))
        return 0;
    SetWindowLong(m_hWnd, GWL_EXSTYLE,
                  GetWindowLong(m_hWnd, GWL_EXSTYLE) | WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    for (int i = 0; i < kButtons; ++i) {
        const web_bar::ButtonDef& d = web_bar::kButtonDefs[i];
        buttons_[i].Create(WS_VISIBLE | BS_OWNERDRAW, RECT{0, 0, kButtonWidth, kButtonHeight}, this,
                           d.command);
        const std::string name = d.name;
        buttons_[i].LoadBitmaps((name + "U").c_str(), (name + "D").c_str(), (name + "F").c_str(),
                                (name + "X").c_str());
    }
    // One slot more than the animation uses: index 28 holds BM-1, which OnTimer never reaches
    // because it wraps at kFrames.
    frames_.assign(kFrames + 1, BitmapTemplate{});
    for (int i = 0; i <= kFrames; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%d", "BM", i < kFrames ? i : -1);
        LoadBitmapResource(name, LR_DEFAULTCOLOR, &frames_[i]);
    }
    frame_ = 0;
    // Forced because mask_ already equals the setting, and an unforced call could return without
    // placing anything.
    Relayout(TRUE);
    RECT client;
    GetClientRect(&client);
    // Grows the window by what the client area lacks: a client 30 pixels high adds 7.
    if (client.bottom < kButtonHeight) {
        RECT wr;
        GetWindowRect(&wr);
        MoveWindow(wr.left, wr.top, wr.right - wr.left,
                   wr.bottom - wr.top + kButtonHeight - client.bottom);
    }
    return RegisterDropTarget() ? 1 : 0;
}

// Works out the mask to show, and may change the settings although it is const. With no browser,
// 0x11 becomes 0, so SET is added and 0x08 returned; the setting becomes 0x19, keeping the two
// hidden buttons for when a browser is chosen again.
int CBwin::LayoutMask() const {
    int mask = g_settings.browser.buttonMask;
    if (g_settings.browser.kind == BK_NONE)
        mask &= web_bar::kNoBrowserMask;
    if ((mask & web_bar::kButtonBits) == 0) {
        mask |= web_bar::kSetBit;
        g_settings.browser.buttonMask |= web_bar::kSetBit;
    }
    return mask;
}

void CBwin::Relayout(BOOL force) {
    // While busy the mask waits for the end of the busy mode.
    if (busy_)
        return;
    const int mask = LayoutMask();
    if (mask == mask_ && !force)
        return;
    mask_ = mask;
    // All are parked first because LayOutNormal moves only the buttons in the mask; one just
    // removed would otherwise stay in view.
    for (int i = 0; i < kStop; ++i)
        buttons_[i].MoveWindow(0, kOutOfSight, kButtonWidth, kButtonHeight);
    LayOutNormal();
}

void CBwin::SetBusy(BOOL busy) {
    if (busy) {
        LayOutBusy();
        return;
    }
    // A layout asked for while busy (the caption flipped, the settings
    // changed) takes effect now.
    const bool wasBusy = busy_ != FALSE;
    // Must be cleared before Relayout, which does nothing while it is set.
    busy_ = FALSE;
    if (wasBusy && LayoutMask() != mask_)
        Relayout(TRUE);
    else
        LayOutNormal();
}

void CBwin::LayOutNormal() {
    const bool vertical = (mask_ & web_bar::kVertical) != 0;
    // Counts the buttons placed, not the rows, so hidden ones leave no gap: mask 0x0A puts TARNU
    // at x 0 and SET at x 44.
    int at = 0;
    for (int i = 0; i < kStop; ++i) {
        if ((mask_ & (1 << web_bar::kButtonDefs[i].bit)) == 0)
            continue;
        buttons_[i].MoveWindow(vertical ? 0 : at * kButtonWidth, vertical ? at * kButtonHeight : 0,
                               kButtonWidth, kButtonHeight);
        ++at;
    }
    // Cleared before ResizeWindow, which chooses the size by it.
    busy_ = FALSE;
    buttons_[kStop].MoveWindow(0, kOutOfSight, kButtonWidth, kButtonHeight);
    ResizeWindow(vertical);
    StopAnimation();
    Invalidate();
}

void CBwin::ResizeWindow(bool vertical) {
    const SIZE f = web_bar::frame_size(*this);
    const int n = ButtonCount(mask_);
    RECT wr;
    GetWindowRect(&wr);
    int width = 0, height = 0;
    // Sizes are for the whole window, with the top-left corner kept. Busy and horizontal is 38 +
    // 49 = 87 wide, its 52 being button height 37 plus strip 15. Three buttons in a normal row
    // give 44 * 3 + 6 = 138.
    if (busy_) {
        width = vertical ? 49 : kFrameSize + 49;
        height = f.cy + (vertical ? kButtonHeight + kFrameSize + kProgressHeight : 52);
    } else {
        width = vertical ? f.cx + kButtonWidth : kButtonWidth * n + 6;
        height = f.cy + (vertical ? kButtonHeight * n : kButtonHeight);
    }
    MoveWindow(wr.left, wr.top, width, height);
}

void CBwin::LayOutBusy() {
    for (int i = 0; i < kStop; ++i)
        buttons_[i].MoveWindow(0, kOutOfSight, kButtonWidth, kButtonHeight);
    // A new run starts at zero with no stop pending, so a request left from the previous run
    // cannot end it.
    progress_ = 0;
    stopRequest_ = 0;
    busy_ = TRUE;
    buttons_[kStop].MoveWindow(0, 0, kButtonWidth, kButtonHeight);
    ResizeWindow((mask_ & web_bar::kVertical) != 0);
    // Setting a timer with the same id replaces the running one, so entering busy mode twice does
    // not double the animation.
    timer_ = SetTimer(kAnimationTimer, kAnimationMs);
    frame_ = 0;
    DrawFrame(0);
    Invalidate();
}

// May be called with no timer running, as LayOutNormal does on every normal layout; 0 in timer_
// means none.
void CBwin::StopAnimation() {
    if (timer_ != 0)
        KillTimer(timer_);
    timer_ = 0;
    frame_ = 0;
}

RECT CBwin::FrameArea() const {
    RECT c;
    GetClientRect(&c);
    if ((mask_ & web_bar::kVertical) == 0)
        return RECT{45, 0, 45 + kFrameSize, kButtonHeight};
    return RECT{0, kButtonHeight, c.right, kButtonHeight + kFrameSize};
}

// Draws at once without waiting for WM_PAINT, and stores the index so that a later OnPaint shows
// the same frame.
void CBwin::DrawFrame(int index) {
    frame_ = index;
    HDC dc = GetDC(m_hWnd);
    DrawFrameOn(dc);
    ReleaseDC(m_hWnd, dc);
}

void CBwin::DrawFrameOn(HDC dc) const {
    const RECT back = FrameArea();
    web_bar::fill(dc, back, GetSysColor(0));
    const BitmapTemplate& image = frames_.empty() ? BitmapTemplate{} : frames_[frame_];
    if (image.pixels.empty())
        return;
    if ((mask_ & web_bar::kVertical) == 0) {
        // (37 - 38) / 2 is 0: the frame is cut to the buttons' height.
        DrawBitmap(dc, 45, (kButtonHeight - kFrameSize) / 2,
                   web_bar::cut(image, kButtonHeight, kFrameSize));
    } else {
        // Centred below the stop button, then 2 pixels to the right: a client 44 wide gives x = 3
        // + 2 = 5.
        DrawBitmap(dc, (back.right - kFrameSize) / 2 + 2, kButtonHeight, image);
    }
}

void CBwin::ShowProgress(int percent) {
    // Clamped so that the red bar cannot leave its box: 130 counts as 100.
    progress_ = std::max(0, std::min(percent, 100));
    HDC dc = GetDC(m_hWnd);
    DrawProgressOn(dc);
    ReleaseDC(m_hWnd, dc);
}

void CBwin::DrawProgressOn(HDC dc) const {
    RECT c;
    GetClientRect(&c);
    const int cx = c.right, cy = c.bottom;
    const RECT strip{0, cy - kProgressHeight, 132, cy};
    web_bar::fill(dc, strip, GetSysColor(0));
    web_bar::frame(dc, strip);
    const RECT box{4, cy - 11, cx - 4, cy - 4};
    web_bar::fill(dc, box, RGB(255, 255, 255));
    // Multiplies before dividing to keep the integer result exact: a client 108 wide at 50 percent
    // fills from 4 to 54. The outline comes last so the fills do not cover it.
    web_bar::fill(dc, RECT{4, cy - 11, 4 + (cx - 8) * progress_ / 100, cy - 4}, RGB(255, 0, 0));
    web_bar::frame(dc, box);
}

void CBwin::EnableButtons(BOOL enable) {
    // The stop button is left out so that it stays usable. Buttons without a window yet are
    // skipped.
    for (int i = 0; i < kStop; ++i)
        if (buttons_[i].GetSafeHwnd() != nullptr)
            buttons_[i].EnableWindow(enable);
}

void CBwin::EnableTransButton(BOOL enable) {
    if (buttons_[kTrans].GetSafeHwnd() != nullptr)
        buttons_[kTrans].EnableWindow(enable);
}

void CBwin::MoveTo(int x, int y) {
    RECT wr;
    GetWindowRect(&wr);
    const int width = wr.right - wr.left, height = wr.bottom - wr.top;
    // Pulled back so that the whole bar shows.
    const int right = GetSystemMetrics(SM_CXSCREEN), bottom = GetSystemMetrics(SM_CYSCREEN);
    // The right and bottom limits are applied before the zero limits, so a bar larger than the
    // screen ends with its top-left corner in view. On a screen 1024 wide, a bar of 226 asked for
    // at 900 lands at 798.
    if (x + width > right)
        x = right - width;
    if (x < 0)
        x = 0;
    if (y + height > bottom)
        y = bottom - height;
    if (y < 0)
        y = 0;
    MoveWindow(x, y, width, height);
    ShowWindow(SW_SHOWNA);
}

void CBwin::RestorePosition() {
    Brws_Activate(0);
    MoveTo(g_settings.browser.barX, g_settings.browser.barY);
}

void CBwin::MoveToBrowserCaption() {
    // Comes first because the foreground window read below is expected to be the browser.
    Brws_Activate(0);
    // Only the browser's window counts: one of another process whose place
    // can be read. A window of ours in front gives the saved place.
    int x = 0, y = 0;
    RECT wr, cr;
    const HWND fg = GetForegroundWindow();
    if (fg != nullptr && winstate::remote_handle(fg) && ::GetWindowRect(fg, &wr) &&
        ::GetClientRect(fg, &cr)) {
        x = wr.right - kButtonWidth * ButtonCount(mask_) - GetSystemMetrics(SM_CXSIZEFRAME) - 2;
        // Window bottom less lower frame and client height is the client's top edge: 700 - 640 - 4
        // = 56.
        y = wr.bottom - cr.bottom - GetSystemMetrics(SM_CYSIZEFRAME);
    }
    // Zero for both stands for no place found, so a computed (0, 0) also falls back to the saved
    // place.
    if (x == 0 && y == 0) {
        x = g_settings.browser.barX;
        y = g_settings.browser.barY;
    }
    MoveTo(x, y);
}

LRESULT CBwin::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_TIMER:
            OnTimer(static_cast<UINT_PTR>(wParam));
            return 0;
        case WM_NCLBUTTONDBLCLK:
            OnNcLButtonDblClk(static_cast<UINT>(wParam));
            // Goes on to the base class, so the default handling still runs after the flip.
            break;
        case WM_SYSCOMMAND:
            if (OnSysCommand(static_cast<UINT>(wParam)))
                return 0;
            break;
        case WM_SYSCOLORCHANGE:
            // Windows sends this message to top-level windows only; the buttons reload their
            // images when it is passed on.
            SendMessageToDescendants(msg, wParam, lParam);
            return 0;
        case WM_DESTROY: {
            // The base class goes first and its result is kept. The window handle is still valid
            // during WM_DESTROY, so OnDestroy can stop the timer and read the placement.
            const LRESULT r = CMiniFrameWnd::WindowProc(msg, wParam, lParam);
            OnDestroy();
            return r;
        }
        default:
            break;
    }
    return CMiniFrameWnd::WindowProc(msg, wParam, lParam);
}

void CBwin::OnClose() {
    // The close box acts as the show/hide command, never destroys the bar.
    OnSysCommand(SC_CLOSE);
}

void CBwin::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    const int n = ButtonCount(mask_);
    if (progress_ == 0) {
        const COLORREF face = GetSysColor(0);
        const bool vertical = (mask_ & web_bar::kVertical) != 0;
        const RECT areas[2] = {
            vertical ? RECT{0, kButtonHeight, kButtonWidth, kButtonHeight * n + kProgressHeight}
                     : RECT{0, 0, kButtonWidth * n, kButtonHeight},
            RECT{0, kButtonHeight, kButtonWidth * n, 52}};
        // The second area, the 15-pixel strip under the row from y 37 to 52, exists only in the
        // horizontal layout.
        for (int i = 0; i < (vertical ? 1 : 2); ++i) {
            web_bar::fill(dc, areas[i], face);
            web_bar::frame(dc, areas[i]);
        }
    } else {
        DrawProgressOn(dc);
    }
    // Drawn after the background, which would otherwise cover the frame.
    if (busy_)
        DrawFrameOn(dc);
    EndPaint(m_hWnd, &ps);
}

void CBwin::OnTimer(UINT_PTR id) {
    // A WM_TIMER already queued can still arrive after KillTimer, so a tick outside busy mode is
    // dropped.
    if (id != kAnimationTimer || !busy_)
        return;
    // Frames 1-27 repeat; frame 0 shows only at the start.
    int next = frame_ + 1;
    if (next >= kFrames)
        next = 1;
    DrawFrame(next);
}

void CBwin::OnNcLButtonDblClk(UINT hit) {
    if (hit != HTCAPTION)
        return;
    // Toggles bit 7, 0x1F to 0x9F and back. While busy only the setting changes, and
    // SetBusy(FALSE) finds the difference from mask_.
    g_settings.browser.buttonMask ^= web_bar::kVertical;
    if (!busy_)
        Relayout(TRUE);
}

void CBwin::OnDestroy() {
    StopAnimation();
    dropTarget_.Revoke();
    WINDOWPLACEMENT wp;
    // Saves the restored position, the one RestorePosition later passes to MoveTo.
    if (GetWindowPlacement(m_hWnd, &wp)) {
        g_settings.browser.barX = wp.rcNormalPosition.left;
        g_settings.browser.barY = wp.rcNormalPosition.top;
    }
    g_settings.SaveButtons(FALSE);
}

BOOL CBwin::OnSysCommand(UINT command) {
    // Windows uses the low four bits of a system command internally, so they are masked off before
    // comparing.
    switch (command & 0xFFF0) {
        case SC_CLOSE: {
            // A modal dialog disables the main window: the close is ignored then.
            CWinApp* app = AfxGetApp();
            CWnd* main = app != nullptr ? app->m_pMainWnd : nullptr;
            if (main != nullptr && main->IsWindowEnabled())
                main->PostMessage(WM_COMMAND, ID_FLOATING_BAR);
            // TRUE even when the close is ignored; otherwise the base class would go on to close
            // the bar.
            return TRUE;
        }
        case SC_MINIMIZE:
        case SC_MAXIMIZE:
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL CBwin::RegisterDropTarget() {
    return dropTarget_.Register(this);
}

/*
 * Builds a frame's toolbar and status bar as child windows and keeps their items in step with the
 * command route. The idle message WM_IDLEUPDATECMDUI reaches the shared window procedure, which
 * calls the bar's OnUpdateCmdUI with the parent as target; each item is wrapped in a short-lived
 * command-state object that writes the handler's answer straight into the item. Clicks run the
 * other way: hit test, capture, release, then WM_COMMAND to the parent. Buttons and panes are
 * plain vectors, addressed by index.
 */
#include "platform/mfc/bars.h"

#include <algorithm>

#include "platform/mfc/app.h"
#include "platform/win/menu.h"
#include "platform/win/resources.h"

BOOL CControlBar::CreateBar(CWnd* parent, DWORD style, UINT id, int height) {
    // The bar keeps these bits for itself; CreateEx below gets the style without them, so they
    // never act as window styles.
    barStyle_ = style & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY |
                         CBRS_SIZE_DYNAMIC);
    RECT area{0, 0, 0, height};
    if (parent != nullptr)
        parent->GetClientRect(&area);
    // The bar takes the parent's client width and its own height: a 640 by 480 parent and height
    // 28 give 0,0,640,28. Without a parent the width is 0.
    area.bottom = area.top + height;
    return CreateEx(0, nullptr, "", (style & ~barStyle_) | WS_CHILD, area, parent, id);
}

LRESULT CControlBar::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_IDLEUPDATECMDUI) {
        CWnd* target = GetParent();
        // A hidden bar skips the work, so its items can be out of date until the first idle update
        // after it is shown.
        if (target != nullptr && IsWindowVisible())
            OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
        return 0;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

// Toolbars.

namespace {

class ToolCmdUI : public CCmdUI {
public:
    // Holds a reference into the button, so it must not outlive the button vector's current
    // contents. The base class methods write to a menu, which a bar's item does not have.
    explicit ToolCmdUI(UINT& style) : style_(style) {}
    void Enable(BOOL on) override {
        m_bEnabled = on;
        m_bEnableChanged = TRUE;
        style_ = on ? style_ & ~TBBS_DISABLED : style_ | TBBS_DISABLED;
    }
    void SetCheck(int check) override {
        m_nCheck = check;
        // Any nonzero value, indeterminate (2) included, sets the same checked bit.
        style_ = check != 0 ? style_ | TBBS_CHECKED : style_ & ~TBBS_CHECKED;
    }

private:
    UINT& style_;
};

}  // namespace

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    // Buttons start kBarTop (3) below the upper edge, and the same is left beneath them: 22 + 6
    // gives 28.
    return CreateBar(parent, style, id, button_.cy + 6);
}

BOOL CToolBar::LoadToolBar(UINT id) {
    const ResourceSet* resources = GetResources();
    const ToolBarTemplate* t = resources != nullptr ? resources->FindToolBar(id) : nullptr;
    if (t == nullptr)
        return FALSE;
    // The margin around the image is 7 in each direction: a 16 by 15 image gives a 23 by 22
    // button.
    SetSizes(SIZE{t->width + 7, t->height + 7}, SIZE{t->width, t->height});
    const BitmapTemplate* images = resources->FindBitmap(id);
    // A strip of another height is dropped for an empty one of width 0, for which GetImageLeft
    // answers -1.
    images_ = images != nullptr && images->height == t->height ? *images : BitmapTemplate{};
    return SetButtons(t->buttons.data(), static_cast<int>(t->buttons.size()));
}

int CToolBar::GetImageLeft(int index) const {
    if ((buttons_.at(index).style & TBBS_SEPARATOR) != 0)
        return -1;
    // Separators take no image: the button's image is the count of buttons before it.
    const auto before =
        std::count_if(buttons_.begin(), buttons_.begin() + index,
                      [](const Button& b) { return (b.style & TBBS_SEPARATOR) == 0; });
    const long left = before * image_.cx;
    // The whole image must fit in the strip. For button, separator, button and 16-wide images,
    // index 2 has left 16 and needs a strip at least 32 wide.
    return left + image_.cx <= images_.width ? static_cast<int>(left) : -1;
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    buttons_.clear();
    for (int i = 0; i < count; ++i)
        buttons_.push_back({ids[i], ids[i] == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON});
    return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image) {
    button_ = button;
    image_ = image;
    // Before the window exists the sizes are only stored; Create then derives the height from
    // them.
    if (m_hWnd != nullptr) {
        RECT r;
        GetWindowRect(&r);
        POINT origin{r.left, r.top};
        // GetWindowRect gives screen coordinates but MoveWindow places a child in its parent's
        // client area, so the parent's client origin is subtracted to keep the bar where it
        // stands.
        if (CWnd* parent = GetParent()) {
            POINT client{0, 0};
            parent->ClientToScreen(&client);
            origin = POINT{r.left - client.x, r.top - client.y};
        }
        MoveWindow(origin.x, origin.y, r.right - r.left, button.cy + 6);
    }
}

void CToolBar::PressButton(int index) {
    const Button& b = buttons_.at(index);
    // Checked here as well as on mouse down, because an idle update may disable the button while
    // it is held.
    if ((b.style & (TBBS_SEPARATOR | TBBS_DISABLED)) != 0 || !IsWindowEnabled())
        return;
    if (CWnd* owner = GetParent())
        owner->SendMessage(WM_COMMAND, b.id, 0);
}

namespace {
constexpr int kBarLeft = 4, kBarTop = 3, kSeparatorWidth = 8;
}  // namespace

RECT CToolBar::GetItemRect(int index) const {
    // With the default sizes, button, separator, button puts item 2 at 4 + 23 + 8 = 35, ending at
    // 58. An index at or past the count gives a button-wide place after the last item.
    int x = kBarLeft;
    for (int i = 0; i < index && i < GetCount(); ++i)
        x += (buttons_[static_cast<size_t>(i)].style & TBBS_SEPARATOR) != 0 ? kSeparatorWidth
                                                                            : button_.cx;
    const bool separator = index < GetCount() && (buttons_.at(index).style & TBBS_SEPARATOR) != 0;
    return RECT{x, kBarTop, x + (separator ? kSeparatorWidth : button_.cx), kBarTop + button_.cy};
}

int CToolBar::HitTest(POINT local) const {
    for (int i = 0; i < GetCount(); ++i) {
        const RECT r = GetItemRect(i);
        if ((buttons_[static_cast<size_t>(i)].style & TBBS_SEPARATOR) == 0 && local.x >= r.left &&
            local.x < r.right && local.y >= r.top && local.y < r.bottom)
            return i;
    }
    return -1;
}

std::string CToolBar::GetTipText(int index) const {
    if (index < 0 || index >= GetCount())
        return {};
    const UINT id = buttons_.at(index).id;
    // A command string such as "Opens a file\nOpen" gives the tip "Open"; without a line break the
    // menu caption is used.
    const std::string prompt = AfxLoadString(id, "");
    if (const size_t cut = prompt.find('\n'); cut != std::string::npos)
        return prompt.substr(cut + 1);
    CWnd* frame = GetParent();
    std::string caption =
        frame != nullptr ? GetMenuText(::GetMenu(frame->m_hWnd), id, MF_BYCOMMAND) : std::string();
    caption = caption.substr(0, caption.find('\t'));
    // "開く(&O)..." shows as "開く...": the access key goes with its brackets.
    if (const size_t amp = caption.find("(&"); amp != std::string::npos && amp + 3 < caption.size())
        caption.erase(amp, 4);
    // What remains are plain marks, as in "&Open".
    std::erase(caption, '&');
    return caption;
}

LRESULT CToolBar::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (msg) {
        case WM_LBUTTONDOWN:
        // The second press of a double click counts as a press of its own, so quick clicks are not
        // lost.
        case WM_LBUTTONDBLCLK: {
            const int index = HitTest(at);
            if (index >= 0 && (buttons_[static_cast<size_t>(index)].style & TBBS_DISABLED) == 0) {
                // Both are set, so GetPressed reports the button at once, without a mouse move.
                // The capture then brings the release here even when the pointer has left the bar.
                pressed_ = hot_ = index;
                SetCapture();
                Invalidate();
            }
            return 0;
        }
        case WM_MOUSEMOVE:
            if (const int index = HitTest(at); index != hot_) {
                hot_ = index;
                Invalidate();
            }
            return 0;
        case WM_LBUTTONUP: {
            // Read before pressed_ is cleared; it is -1 when the pointer has moved off the button.
            // The command goes out last, so its handler runs with the capture released and the
            // button up.
            const int pressed = GetPressed();
            if (pressed_ >= 0)
                ::ReleaseCapture();
            pressed_ = -1;
            Invalidate();
            if (pressed >= 0)
                PressButton(pressed);
            return 0;
        }
        default:
            return CControlBar::WindowProc(msg, wParam, lParam);
    }
}

void CToolBar::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if ((buttons_[i].style & TBBS_SEPARATOR) != 0)
            continue;
        // Refers to the vector's element, so an update handler must not replace the buttons. Style
        // bits the handler does not set keep their last value.
        ToolCmdUI ui(buttons_[i].style);
        ui.m_nID = buttons_[i].id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pOther = this;
        ui.DoUpdate(target, disableIfNoHandler);
    }
}

// Status bars.

class CStatusCmdUI : public CCmdUI {
public:
    explicit CStatusCmdUI(CStatusBar::Pane& pane) : pane_(pane) {}
    void Enable(BOOL on) override {
        m_bEnabled = on;
        m_bEnableChanged = TRUE;
        // Only the flag changes: the text is kept and shows again when the indicator is turned on.
        pane_.on = on != FALSE;
    }
    void SetText(const char* text) override { pane_.text = text != nullptr ? text : ""; }

private:
    CStatusBar::Pane& pane_;
};

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    return CreateBar(parent, style, id, 20);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    panes_.clear();
    // Indicators start on and stay so until an update turns them off.
    for (int i = 0; i < count; ++i)
        panes_.push_back({ids[i], ids[i] == ID_SEPARATOR ? "" : AfxLoadString(ids[i], ""), true});
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int index, const char* text) {
    if (index < 0 || index >= GetCount())
        return FALSE;
    panes_[index].text = text != nullptr ? text : "";
    // The message pane's shown text is the window text, which GetPaneText reads back for index 0.
    if (index == 0)
        SetWindowText(text);
    return TRUE;
}

std::string CStatusBar::GetPaneText(int index) const {
    if (index < 0 || index >= GetCount() || !panes_[index].on)
        return {};
    return index == 0 ? GetWindowText() : panes_[index].text;
}

void CStatusBar::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) {
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        if (panes_[i].id == ID_SEPARATOR)
            continue;
        CStatusCmdUI ui(panes_[i]);
        ui.m_nID = panes_[i].id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pOther = this;
        // An indicator without any handler is turned off here when disableIfNoHandler is set.
        ui.DoUpdate(target, disableIfNoHandler);
    }
}

/*
 * Delivers a drag to the drop target registered for the window under the pointer. The delivery
 * functions turn a series of positions into enter, move, leave and drop calls by comparing the
 * window found now with g_over, which the previous call left behind. Targets and drag state are
 * shared under g_mu, which is released before a target's handler runs. Each delivery builds its
 * own COleDataObject on the stack, so a target may use that pointer only during the call.
 */
#include "platform/mfc/oledrop.h"

#include <map>
#include <mutex>

#include "platform/win/window.h"

namespace {

std::mutex g_mu;  // guards the targets and the drag
std::map<HWND, COleDropTarget*> g_targets;
HWND g_over = nullptr;  // the window whose target the drag is over
DROPEFFECT g_effect = DROPEFFECT_NONE;

// Takes g_mu itself; the mutex is not recursive, so a caller must not hold it.
COleDropTarget* target_of(HWND hwnd) {
    std::lock_guard lock(g_mu);
    auto it = g_targets.find(hwnd);
    return it == g_targets.end() ? nullptr : it->second;
}

HWND target_window(POINT at) {
    HWND w = WindowFromPoint(at);
    while (w != nullptr && target_of(w) == nullptr)
        w = GetParent(w);
    return w;
}

void leave() {
    HWND over;
    {
        std::lock_guard lock(g_mu);
        over = g_over;
        g_over = nullptr;
        g_effect = DROPEFFECT_NONE;
    }
    // The handler runs without the lock because it may call Revoke, which takes g_mu too.
    if (COleDropTarget* t = over != nullptr ? target_of(over) : nullptr)
        t->OnDragLeave(CWnd::FromHandle(over));
}

std::string with_nul(const std::string& s) {
    // Appending the literal "\0" would add nothing, since it reads as an empty C string.
    return s + std::string(1, '\0');
}

}  // namespace

BOOL COleDataObject::GetNextFormat(FORMATETC* format) {
    if (next_ >= formats_.size())
        return FALSE;
    *format = FORMATETC();
    format->cfFormat = formats_[next_++].format;
    return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format, FORMATETC*) const {
    for (const DragFormat& f : formats_)
        if (f.format == format)
            return TRUE;
    return FALSE;
}

BOOL COleDataObject::GetGlobalData(CLIPFORMAT format, std::string* out) const {
    for (const DragFormat& f : formats_)
        if (f.format == format) {
            *out = f.bytes;
            return TRUE;
        }
    return FALSE;
}

BOOL COleDropTarget::Register(CWnd* wnd) {
    if (wnd == nullptr || !IsWindow(wnd->GetSafeHwnd()) || hwnd_ != nullptr)
        return FALSE;
    std::lock_guard lock(g_mu);
    // emplace leaves an existing entry alone, so a second target for the same window is refused
    // rather than replacing the first.
    if (!g_targets.emplace(wnd->GetSafeHwnd(), this).second)
        return FALSE;
    hwnd_ = wnd->GetSafeHwnd();
    return TRUE;
}

void COleDropTarget::Revoke() {
    std::lock_guard lock(g_mu);
    if (hwnd_ != nullptr)
        g_targets.erase(hwnd_);
    // Forgetting the window here means the revoked target gets no OnDragLeave.
    if (g_over == hwnd_)
        g_over = nullptr;
    hwnd_ = nullptr;
}

DROPEFFECT OleDragOver(const std::vector<DragFormat>& formats, POINT at, DWORD keyState) {
    const HWND target = target_window(at);
    HWND over;
    {
        std::lock_guard lock(g_mu);
        over = g_over;
    }
    if (over != target)
        leave();
    COleDropTarget* t = target != nullptr ? target_of(target) : nullptr;
    if (t == nullptr)
        return DROPEFFECT_NONE;
    COleDataObject data(formats);
    POINT local = at;
    ScreenToClient(target, &local);
    CWnd* wnd = CWnd::FromHandle(target);
    // `over` still holds the value read before leave(), so a change of window gives OnDragEnter
    // and an unchanged one OnDragOver.
    const DROPEFFECT effect = over != target ? t->OnDragEnter(wnd, &data, keyState, local)
                                             : t->OnDragOver(wnd, &data, keyState, local);
    std::lock_guard lock(g_mu);
    g_over = target;
    g_effect = effect;
    return effect;
}

BOOL OleDrop(const std::vector<DragFormat>& formats, POINT at, DWORD keyState) {
    // A last move to the drop point settles the effect, and also enters the target if no move came
    // before.
    const DROPEFFECT effect = OleDragOver(formats, at, keyState);
    HWND over;
    {
        std::lock_guard lock(g_mu);
        over = g_over;
    }
    COleDropTarget* t = over != nullptr ? target_of(over) : nullptr;
    if (t == nullptr || effect == DROPEFFECT_NONE) {
        leave();
        return FALSE;
    }
    {
        // The drag is over before OnDrop runs, so no OnDragLeave follows it, even if OnDrop
        // answers FALSE.
        std::lock_guard lock(g_mu);
        g_over = nullptr;
        g_effect = DROPEFFECT_NONE;
    }
    COleDataObject data(formats);
    POINT local = at;
    ScreenToClient(over, &local);
    return t->OnDrop(CWnd::FromHandle(over), &data, effect, local);
}

void OleDragLeave() {
    leave();
}

std::vector<DragFormat> ole_url_formats(const std::string& url) {
    const auto locator = static_cast<CLIPFORMAT>(RegisterClipboardFormat("UniformResourceLocator"));
    return {{locator, with_nul(url)}, {static_cast<CLIPFORMAT>(CF_TEXT), with_nul(url)}};
}

std::vector<DragFormat> ole_text_formats(const std::string& text) {
    return {{static_cast<CLIPFORMAT>(CF_TEXT), with_nul(text)}};
}

/*
 * Keeps the composition window form and the font that callers set for each window and hands them
 * back on request. Window and context handles convert by cast, so taking or releasing a context
 * allocates and frees nothing. The setters and getters lock one mutex, find the window's record
 * through context_of, then copy whole structures in or out.
 */
#include "platform/win/ime.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/win/window.h"

namespace {

struct Context {
    COMPOSITIONFORM form;
    std::optional<LOGFONT> font;
};

std::mutex g_ime_mu;
// Contexts by window; a context handle is its window handle.
std::map<HWND, Context>& contexts() {
    static std::map<HWND, Context> table;
    return table;
}

Context* context_of(HIMC himc) {
    HWND hwnd = reinterpret_cast<HWND>(himc);
    if (hwnd == nullptr || !IsWindow(hwnd))
        return nullptr;
    // The first lookup of a live window creates its record, so reading before any set gives
    // CFS_DEFAULT and no font. The pointer leads into the shared table: use it only with g_ime_mu
    // held.
    return &contexts()[hwnd];
}

}  // namespace

HIMC ImmGetContext(HWND hwnd) {
    return IsWindow(hwnd) ? reinterpret_cast<HIMC>(hwnd) : nullptr;
}

BOOL ImmReleaseContext(HWND hwnd, HIMC context) {
    return context != nullptr && reinterpret_cast<HWND>(context) == hwnd;
}

BOOL ImmSetCompositionWindow(HIMC himc, const COMPOSITIONFORM* form) {
    std::lock_guard lock(g_ime_mu);
    Context* c = context_of(himc);
    if (c == nullptr || form == nullptr)
        return FALSE;
    c->form = *form;
    return TRUE;
}

BOOL ImmGetCompositionWindow(HIMC himc, COMPOSITIONFORM* form) {
    std::lock_guard lock(g_ime_mu);
    Context* c = context_of(himc);
    if (c == nullptr)
        return FALSE;
    *form = c->form;
    return TRUE;
}

BOOL ImmSetCompositionFont(HIMC himc, const LOGFONT* font) {
    std::lock_guard lock(g_ime_mu);
    Context* c = context_of(himc);
    if (c == nullptr || font == nullptr)
        return FALSE;
    c->font = *font;
    return TRUE;
}

BOOL ImmGetCompositionFont(HIMC himc, LOGFONT* font) {
    std::lock_guard lock(g_ime_mu);
    Context* c = context_of(himc);
    if (c == nullptr || !c->font)
        return FALSE;
    *font = *c->font;
    return TRUE;
}

/*
 * Wraps menu handles in CMenu objects that either own the handle and destroy it, or merely refer
 * to a menu owned elsewhere. Attach takes ownership, Detach gives it up, and FromHandle keeps
 * non-owning wrappers in a table.
 */
#include "platform/mfc/menu.h"

#include <map>

#include "platform/mfc/wnd.h"
#include "platform/win/resources.h"

namespace {

// Temporary objects of menus owned elsewhere.
std::map<HMENU, std::unique_ptr<CMenu>>& temporaryMenus() {
    static std::map<HMENU, std::unique_ptr<CMenu>> table;
    return table;
}

}  // namespace

CMenu::~CMenu() {
    if (owned_)
        ::DestroyMenu(m_hMenu);
}

BOOL CMenu::LoadMenu(UINT id) {
    return Attach(::LoadMenu(id));
}

BOOL CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::Attach(HMENU menu) {
    // Refuses a second menu, since overwriting the handle would leak the first.
    if (menu == nullptr || m_hMenu != nullptr)
        return FALSE;
    m_hMenu = menu;
    owned_ = true;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    owned_ = false;
    return menu;
}

BOOL CMenu::DestroyMenu() {
    // Detaching first clears owned_, so the destructor does not destroy the menu again.
    return ::DestroyMenu(Detach());
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!IsMenu(menu))
        return nullptr;
    // Drops wrappers of destroyed menus, so a returned pointer must not be kept beyond its menu's
    // life.
    std::erase_if(temporaryMenus(), [](const auto& entry) { return !IsMenu(entry.first); });
    auto& slot = temporaryMenus()[menu];
    if (slot == nullptr) {
        slot = std::make_unique<CMenu>();
        slot->m_hMenu = menu;
    }
    return slot.get();
}

CMenu* CMenu::GetSubMenu(int position) const {
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : nullptr,
                            rect);
}

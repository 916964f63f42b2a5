// CMenu: a menu object over a menu of the window layer (platform/win/menu.h).
// A CMenu made by LoadMenu or CreatePopupMenu owns its menu; one made by
// FromHandle (a popup of another menu) does not.
#pragma once

#include <memory>
#include <string>

#include "platform/win/menu.h"

class CWnd;

class CMenu {
public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Menu `id` of the installed resources.
    BOOL LoadMenu(UINT id);
    BOOL CreatePopupMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL DestroyMenu();
    // A temporary object for a menu owned elsewhere; valid until the next
    // call for the same menu or the menu's destruction.
    static CMenu* FromHandle(HMENU menu);

    CMenu* GetSubMenu(int position) const;
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    UINT GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
    std::string GetMenuString(UINT item, UINT flags) const {
        return GetMenuText(m_hMenu, item, flags);
    }
    BOOL AppendMenu(UINT flags, UINT_PTR item = 0, const char* text = nullptr) {
        return ::AppendMenu(m_hMenu, flags, item, text);
    }
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR item = 0, const char* text = nullptr) {
        return ::InsertMenu(m_hMenu, position, flags, item, text);
    }
    BOOL DeleteMenu(UINT item, UINT flags) { return ::DeleteMenu(m_hMenu, item, flags); }
    UINT EnableMenuItem(UINT item, UINT enable) { return ::EnableMenuItem(m_hMenu, item, enable); }
    UINT CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }
    // Shows the menu as a popup for `owner` (TrackPopupMenu).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect = nullptr);

    HMENU m_hMenu = nullptr;

private:
    bool owned_ = false;
};

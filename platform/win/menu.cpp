/*
 * Holds menus as trees of items, and the menu bar assigned to each window. The set of live menus
 * decides whether a handle is valid: IsMenu looks it up there before the menu is dereferenced.
 * Calls that name an item go through find_item, whose pointer lasts only until the item list
 * changes. TrackPopupMenu ties the parts together: the owner updates the items, the responder
 * picks one, and the item's state decides whether the choice counts.
 */
#include "platform/win/menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/responder.h"
#include "platform/win/window.h"

struct MenuItem {
    UINT flags = 0;
    UINT id = 0;
    std::string text;
    HMENU popup = nullptr;
};

struct HMENU__ {
    std::vector<MenuItem> items;
};

namespace {

std::set<HMENU>& menus() {
    static std::set<HMENU> live;
    return live;
}

struct MenuBar {
    HMENU menu = nullptr;
    int draws = 0;
};

std::map<HWND, MenuBar>& bars() {
    static std::map<HWND, MenuBar> table;
    return table;
}

HMENU make_menu() {
    HMENU menu = new HMENU__;
    menus().insert(menu);
    return menu;
}

// The item named by command (searched depth first) or position, with the
// menu that holds it.
MenuItem* find_item(HMENU menu, UINT item, UINT flags, HMENU* holder = nullptr) {
    if (!IsMenu(menu))
        return nullptr;
    if ((flags & MF_BYPOSITION) != 0) {
        if (item >= menu->items.size())
            return nullptr;
        if (holder != nullptr)
            *holder = menu;
        return &menu->items[item];
    }
    // A popup item is entered but not itself returned, and separators are passed over, so by
    // command only plain items can match. The holder is set where the match is found, possibly
    // several levels down.
    for (MenuItem& it : menu->items) {
        if ((it.flags & MF_POPUP) != 0) {
            if (MenuItem* inner = find_item(it.popup, item, flags, holder))
                return inner;
        } else if ((it.flags & MF_SEPARATOR) == 0 && it.id == item) {
            if (holder != nullptr)
                *holder = menu;
            return &it;
        }
    }
    return nullptr;
}

BOOL remove_item(HMENU menu, UINT item, UINT flags, bool destroy) {
    HMENU holder = nullptr;
    MenuItem* found = find_item(menu, item, flags, &holder);
    if (found == nullptr)
        return FALSE;
    // Saved first, because erasing the item leaves found invalid. The index erased is the distance
    // from the start of the array: 2 for the third item. An item with a popup gets here only by
    // position, as find_item does not return one by command.
    HMENU popup = found->popup;
    holder->items.erase(holder->items.begin() + (found - holder->items.data()));
    if (destroy && popup != nullptr)
        DestroyMenu(popup);
    return TRUE;
}

MenuItem make_item(UINT flags, UINT_PTR item, const char* text) {
    MenuItem it;
    // MF_BYPOSITION says how a call names a place and is no state of the item, so it is not
    // stored. With MF_POPUP the item value is a menu handle and id stays 0.
    it.flags = flags & ~MF_BYPOSITION;
    if ((flags & MF_POPUP) != 0)
        it.popup = reinterpret_cast<HMENU>(item);
    else if ((flags & MF_SEPARATOR) == 0)
        it.id = static_cast<UINT>(item);
    it.text = text != nullptr ? text : "";
    return it;
}

}  // namespace

HMENU CreateMenu() {
    return make_menu();
}

HMENU CreatePopupMenu() {
    return make_menu();
}

BOOL DestroyMenu(HMENU menu) {
    if (!IsMenu(menu))
        return FALSE;
    // Popups go first, while the list that names them still exists. The handle then leaves the
    // live set before the memory is freed, so IsMenu refuses it.
    for (MenuItem& it : menu->items)
        if (it.popup != nullptr)
            DestroyMenu(it.popup);
    menus().erase(menu);
    // Windows that show this menu lose it, so GetMenu does not return a dead handle; their draw
    // counts stay.
    for (auto& [hwnd, bar] : bars())
        if (bar.menu == menu)
            bar.menu = nullptr;
    delete menu;
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    return menu != nullptr && menus().count(menu) != 0;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, const char* text) {
    if (!IsMenu(menu) || ((flags & MF_POPUP) != 0 && !IsMenu(reinterpret_cast<HMENU>(item))))
        return FALSE;
    menu->items.push_back(make_item(flags, item, text));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, const char* text) {
    if (!IsMenu(menu) || ((flags & MF_POPUP) != 0 && !IsMenu(reinterpret_cast<HMENU>(item))))
        return FALSE;
    // A position past the end appends: with 3 items, 9 becomes 3.
    std::size_t at = std::min<std::size_t>(position, menu->items.size());
    if ((flags & MF_BYPOSITION) == 0) {
        HMENU holder = nullptr;
        MenuItem* before = find_item(menu, position, MF_BYCOMMAND, &holder);
        if (before == nullptr)
            return AppendMenu(menu, flags, item, text);
        // The named item may sit in a nested popup; the new one goes in front of it there, not
        // into the menu passed.
        menu = holder;
        at = before - holder->items.data();
    }
    menu->items.insert(menu->items.begin() + at, make_item(flags, item, text));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
    return remove_item(menu, item, flags, true);
}

BOOL RemoveMenu(HMENU menu, UINT item, UINT flags) {
    return remove_item(menu, item, flags, false);
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    // The enable argument serves twice: MF_BYPOSITION in it names the item, and the mask below
    // keeps only the state. With item 2, 0x0401 grays the third item and stores 0x0001.
    MenuItem* it = find_item(menu, item, enable);
    if (it == nullptr)
        return static_cast<UINT>(-1);
    UINT previous = it->flags & (MF_GRAYED | MF_DISABLED);
    it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    MenuItem* it = find_item(menu, item, check);
    if (it == nullptr)
        return static_cast<DWORD>(-1);
    DWORD previous = it->flags & MF_CHECKED;
    it->flags = (it->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = find_item(menu, item, flags);
    return it != nullptr ? it->flags : static_cast<UINT>(-1);
}

std::string GetMenuText(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = find_item(menu, item, flags);
    return it != nullptr ? it->text : std::string();
}

int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
    std::string text = GetMenuText(menu, item, flags);
    // Without room to copy, the full length comes back, so a caller can size its buffer. Otherwise
    // size counts the NUL: "Open" with size 3 gives "Op" and returns 2.
    if (buffer == nullptr || size < 1)
        return static_cast<int>(text.size());
    int n = std::min<int>(size - 1, static_cast<int>(text.size()));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

BOOL ModifyMenuText(HMENU menu, UINT item, UINT flags, const char* text) {
    MenuItem* it = find_item(menu, item, flags);
    if (it == nullptr)
        return FALSE;
    it->text = text != nullptr ? text : "";
    return TRUE;
}

int GetMenuItemCount(HMENU menu) {
    return IsMenu(menu) ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    if (!IsMenu(menu) || position < 0 || position >= GetMenuItemCount(menu))
        return static_cast<UINT>(-1);
    const MenuItem& it = menu->items[position];
    return (it.flags & MF_POPUP) != 0 ? static_cast<UINT>(-1) : it.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (!IsMenu(menu) || position < 0 || position >= GetMenuItemCount(menu))
        return nullptr;
    return menu->items[position].popup;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    if (!IsWindow(hwnd) || (menu != nullptr && !IsMenu(menu)))
        return FALSE;
    bars()[hwnd].menu = menu;
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    auto it = bars().find(hwnd);
    if (it == bars().end())
        return nullptr;
    // The bar of a window that is gone is dropped here, when it is next asked for.
    if (!IsWindow(hwnd)) {
        bars().erase(it);
        return nullptr;
    }
    return it->second.menu;
}

BOOL DrawMenuBar(HWND hwnd) {
    if (GetMenu(hwnd) == nullptr)
        return FALSE;
    ++bars()[hwnd].draws;
    return TRUE;
}

int MenuBarDrawCount(HWND hwnd) {
    auto it = bars().find(hwnd);
    return it != bars().end() ? it->second.draws : 0;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsMenu(menu) || !IsWindow(owner))
        return FALSE;
    // Sent, not posted: the owner has to finish updating item states before the responder sees the
    // menu and before the state is read below.
    SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    UINT chosen = 0;
    if (DialogResponder* responder = GetDialogResponder()) {
        chosen = responder->ChooseMenuItem(PopupMenuRequest{menu, POINT{x, y}, owner});
    } else {
        std::fprintf(stderr, "popup menu of %d items dismissed (no responder)\n",
                     GetMenuItemCount(menu));
    }
    // The choice is looked up again by command, so an unknown one gives -1 and counts as none;
    // popups and separators are not found this way.
    UINT state = chosen != 0 ? GetMenuState(menu, chosen, MF_BYCOMMAND) : static_cast<UINT>(-1);
    if (state == static_cast<UINT>(-1) || (state & (MF_GRAYED | MF_DISABLED)) != 0)
        chosen = 0;
    if ((flags & TPM_RETURNCMD) != 0)
        return static_cast<BOOL>(chosen);
    if (chosen != 0)
        PostMessage(owner, WM_COMMAND, chosen, 0);
    return chosen != 0;
}

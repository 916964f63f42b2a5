// Menus: menu bars and popup menus as trees of items, each a command with its
// text and state, a separator, or a popup holding another menu. A window's
// menu bar is set with SetMenu; TrackPopupMenu shows a popup menu and lets
// the installed dialog responder choose an item (responder.h). Menus belong
// to the UI thread.
#pragma once

#include <string>

#include "platform/win/types.h"

struct HMENU__;
using HMENU = HMENU__*;

// Item kinds and states (flags of AppendMenu, EnableMenuItem, GetMenuState).
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
// How an item is named: by its command (the default, searched through the
// popups too) or by its position.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and its popups.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// `item` is the command, or with MF_POPUP the popup menu (then owned by this
// menu); `text` may be null for a separator.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, const char* text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, const char* text);
// Removes an item; DeleteMenu destroys its popup, RemoveMenu gives it up.
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);

// Returns the previous state (MF_GRAYED, MF_DISABLED) or -1 without the item.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
// Returns the previous check state or -1 without the item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
// The item's flags, or -1 without the item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// The item's text into `buffer` (NUL-terminated); its length.
int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags);
std::string GetMenuText(HMENU menu, UINT item, UINT flags);
BOOL ModifyMenuText(HMENU menu, UINT item, UINT flags, const char* text);
int GetMenuItemCount(HMENU menu);
// The command at a position; -1 for a popup or no item (0 for a separator).
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);

// The menu bar of a top-level window; the window does not own it.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
// Redraws the menu bar (counted, so a test can see the redraw).
BOOL DrawMenuBar(HWND hwnd);
int MenuBarDrawCount(HWND hwnd);

// Shows a popup menu for `owner`: sends it WM_INITMENUPOPUP (so that item
// states are brought up to date), then lets the responder choose. A grayed or
// disabled item, a popup or a separator cannot be chosen. With TPM_RETURNCMD
// returns the chosen command (0 for none); otherwise posts it to `owner` as
// WM_COMMAND and returns whether one was chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);

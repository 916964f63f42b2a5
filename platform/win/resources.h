// Resources of a program other than its texts: dialog templates, menus,
// accelerator tables and toolbars, read from one UTF-8 resource file per
// program and converted to Shift-JIS when loaded. The file is made of lines;
// blank lines and lines starting with '#' are skipped; words are separated by
// blanks and texts are in double quotes with the escapes \n, \t, \" and \\.
//
//   dialog ID "caption" X Y WIDTH HEIGHT STYLES
//     control ID CLASS "text" X Y WIDTH HEIGHT STYLES
//   end
//   menu ID
//     popup "text"
//       item ID "text" [GRAYED] [DISABLED] [CHECKED]
//       separator
//     end
//   end
//   accelerators ID
//     key KEY ID [CONTROL] [SHIFT] [ALT]
//   end
//   toolbar ID WIDTH HEIGHT
//     button ID
//     separator
//   end
//   bitmap ID|"NAME" WIDTH HEIGHT
//     color C RRGGBB
//     row "PIXELS"
//   end
//
// IDs are decimal numbers from 1 to 65535 (a control may also have -1, the
// id of statics nobody reads); positions and sizes are dialog units; STYLES
// are style names (WS_CHILD, BS_AUTORADIOBUTTON ...) or hexadecimal numbers
// joined with '|'; KEY is a letter, a digit or a key name (F1-F12, DELETE,
// INSERT, BACK, ESCAPE, RETURN, TAB, SPACE, PRIOR, NEXT, HOME, END, LEFT, UP,
// RIGHT, DOWN). Controls of a dialog keep the order of the file (the tab order).
// A bitmap has HEIGHT rows of WIDTH pixels, a character each: '.' lets the
// background through, any other names a colour of the block (C, one
// character, before the rows). A toolbar's images are the bitmap of its id,
// one image of the toolbar's size for each button, side by side. A bitmap
// with a quoted name instead of an id is found by its name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/menu.h"
#include "platform/win/types.h"

struct DialogItemTemplate {
    int id = 0;
    std::string className;
    std::string text;
    RECT rect;  // dialog units
    DWORD style = 0;
};

struct DialogTemplate {
    UINT id = 0;
    std::string caption;
    RECT rect;  // dialog units
    DWORD style = 0;
    std::vector<DialogItemTemplate> items;
};

struct MenuItemTemplate {
    bool popup = false;
    bool separator = false;
    UINT id = 0;
    std::string text;
    UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED
    std::vector<MenuItemTemplate> items;
};

// Accelerator flags.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = FVIRTKEY;
    WORD key = 0;
    WORD cmd = 0;
};

struct ToolBarTemplate {
    UINT id = 0;
    int width = 0;
    int height = 0;
    std::vector<UINT> buttons;  // 0 is a separator
};

struct BitmapTemplate {
    UINT id = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // rows top down, 0xAARRGGBB; alpha 0 is see-through
};

class ResourceSet {
public:
    // Replaces the resources with those of the file at Linux path `native`:
    // ST_OK, ST_FILE_OPEN or ST_FILE_READ, or what Parse returns;
    // ST_FILE_FORMAT for a file that holds no resources.
    int Load(const std::string& native, int* badLine = nullptr, std::string* message = nullptr);
    // Replaces the resources with those of `content`. ST_OK, or
    // ST_FILE_FORMAT with the line (from 1) and a message naming it and the
    // fault; the set is then left empty.
    int Parse(std::string_view content, int* badLine = nullptr, std::string* message = nullptr);

    const DialogTemplate* FindDialog(UINT id) const;
    const MenuItemTemplate* FindMenu(UINT id) const;
    const std::vector<ACCEL>* FindAccelerators(UINT id) const;
    const ToolBarTemplate* FindToolBar(UINT id) const;
    const BitmapTemplate* FindBitmap(UINT id) const;
    const BitmapTemplate* FindBitmap(const std::string& name) const;

private:
    std::map<UINT, DialogTemplate> dialogs_;
    std::map<UINT, MenuItemTemplate> menus_;
    std::map<UINT, std::vector<ACCEL>> accelerators_;
    std::map<UINT, ToolBarTemplate> toolbars_;
    std::map<UINT, BitmapTemplate> bitmaps_;
    std::map<std::string, BitmapTemplate> namedBitmaps_;
};

// The resource set that dialog creation, LoadMenu and the bars read: the
// application installs its own (null removes it); returns the previous one.
const ResourceSet* SetResources(const ResourceSet* resources);
const ResourceSet* GetResources();

// A new menu (bar) or popup menu built from menu `id` of the installed
// resources; null when there is none.
HMENU LoadMenu(UINT id);

// The command of the accelerator of table `id` that matches virtual key
// `key` with the given shift state, or 0.
UINT FindAccelerator(UINT id, WORD key, bool control, bool shift, bool alt);

// Reads the whole file at Linux path `native`: ST_OK, ST_FILE_OPEN or
// ST_FILE_READ.
int res_read_file(const std::string& native, std::string& content);

// Reads a quoted text of a resource line starting at `i` (the opening
// quote); on success `i` is past the closing quote. False for a text that is
// not closed or has an unknown escape.
bool res_read_quoted(std::string_view line, std::size_t& i, std::string& out);

// The tree-view control, window class "SysTreeView32": items with a text and
// a value under a parent (or as roots), each expanded or collapsed, one of
// them the selected item (the caret). The visible rows are the roots and,
// below an expanded item, its children, in order; the control scrolls them
// by whole rows of TVM_GETITEMHEIGHT pixels and keeps its vertical scroll
// bar up to date. It tells its parent with WM_NOTIFY: TVN_SELCHANGING
// (a non-zero answer keeps the old selection), TVN_SELCHANGED, and NM_CLICK
// and NM_DBLCLK for a person's clicks (ControlChoose and ControlDoubleClick
// with a visible row). Arrow keys move the selection and open and close
// items. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/win/controls.h"

struct HTREEITEM__;
using HTREEITEM = HTREEITEM__*;

inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(-0x10000);
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(-0x0FFFF);
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(-0x0FFFE);

constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_DISABLEDRAGDROP = 0x0010;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;

constexpr UINT TVM_INSERTITEM = 0x1100;
constexpr UINT TVM_DELETEITEM = 0x1101;
constexpr UINT TVM_EXPAND = 0x1102;
constexpr UINT TVM_GETCOUNT = 0x1105;
constexpr UINT TVM_GETNEXTITEM = 0x110A;
constexpr UINT TVM_SELECTITEM = 0x110B;
constexpr UINT TVM_GETITEM = 0x110C;
constexpr UINT TVM_SETITEM = 0x110D;
constexpr UINT TVM_GETVISIBLECOUNT = 0x1110;
constexpr UINT TVM_ENSUREVISIBLE = 0x1114;
constexpr UINT TVM_SETITEMHEIGHT = 0x111B;
constexpr UINT TVM_GETITEMHEIGHT = 0x111C;

constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;

constexpr UINT TVGN_ROOT = 0x0;
constexpr UINT TVGN_NEXT = 0x1;
constexpr UINT TVGN_PREVIOUS = 0x2;
constexpr UINT TVGN_PARENT = 0x3;
constexpr UINT TVGN_CHILD = 0x4;
constexpr UINT TVGN_FIRSTVISIBLE = 0x5;
constexpr UINT TVGN_NEXTVISIBLE = 0x6;
constexpr UINT TVGN_PREVIOUSVISIBLE = 0x7;
constexpr UINT TVGN_CARET = 0x9;

constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_CHILDREN = 0x0040;
constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_EXPANDED = 0x0020;

constexpr UINT TVC_UNKNOWN = 0x0;
constexpr UINT TVC_BYMOUSE = 0x1;
constexpr UINT TVC_BYKEYBOARD = 0x2;

constexpr UINT TVN_SELCHANGING = static_cast<UINT>(-401);
constexpr UINT TVN_SELCHANGED = static_cast<UINT>(-402);

struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};

struct TVINSERTSTRUCT {
    HTREEITEM hParent = nullptr;  // null or TVI_ROOT: a root
    HTREEITEM hInsertAfter = TVI_LAST;
    TVITEM item;
};

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = TVC_UNKNOWN;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};

// The window procedure of the class (registered by InitCommonControls).
LRESULT treeview_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
// A person's click on an item: it is selected (TVC_BYMOUSE), then NM_CLICK,
// or NM_DBLCLK for a double click.
void treeview_click(HWND tree, HTREEITEM item, bool doubleClick);
// The visible row `row` counted from the tree's first row (-1 and beyond
// the last: null).
HTREEITEM treeview_row_item(HWND tree, int row);

// The rows shown from the first one scrolled to, as the display draws them.
struct TreeRow {
    HTREEITEM item = nullptr;
    int depth = 0;
    bool hasChildren = false, expanded = false, selected = false;
    std::string text;
};
std::vector<TreeRow> treeview_shown_rows(HWND tree);

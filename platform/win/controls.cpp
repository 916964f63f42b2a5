/*
 * Runs the standard child controls on plain in-memory records: a window procedure per class finds
 * its Control by window handle, changes it, and tells the parent through WM_COMMAND or WM_NOTIFY.
 * Messages that a procedure here does not handle go to common_end, which also drops the record
 * when the window is destroyed. InitCommonControls registers the classes, so it has to run before
 * windows of them are created. The Control functions at the end play the user's part: they change
 * a control through its messages or helpers, then send the notifications that the messages alone
 * mostly leave out. Parents are called synchronously and may send messages back, so state is
 * updated before most notifications and often looked up again afterwards.
 */
#include "platform/win/controls.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "platform/win/desktop_state.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/treeview.h"
#include "platform/win/window.h"

namespace {

// One row of a list box, combo box or list view, or one tab. Fields that a control does not use
// keep their defaults.
struct Item {
    std::string text;
    std::vector<std::string> cells;  // list-view sub-items from 1
    // Sub-item 0 (the `text` field) has bit 0, so a row whose cells 0 and 3 are asked of the
    // parent holds 1 + 8 = 9.
    uint32_t callbacks = 0;          // list-view cells asked of the parent, bit = sub-item
    LPARAM data = 0;
    bool selected = false;
    int height = 0;  // an owner-drawn item's, from WM_MEASUREITEM
};

// The state of one control window.
struct Control {
    int check = BST_UNCHECKED;
    UINT limit = 0;
    bool readOnly = false;
    // EM_SETSEL keeps selStart <= selEnd, but replacing the window text does not adjust them, so
    // they can lie past the end of a shorter text. Readers clamp them to the present size first.
    DWORD selStart = 0, selEnd = 0;  // an edit's selection, byte offsets
    std::vector<Item> items;
    // Index of the selected item or tab, -1 for none. Inserting and deleting items in a list or
    // combo box must shift it so that it stays on the same item.
    int current = -1;
    std::vector<std::string> columns;
    // Runs parallel to `columns`: both get an entry at the same position, so an index checked
    // against one is valid for the other.
    std::vector<int> widths;  // a list view's column widths
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
    HWND buddy = nullptr;
    int rowHeight = 16;  // a list's item height (LB_SETITEMHEIGHT)
};

// A std::map keeps references to its entries valid while others are added, so a procedure may hold
// a Control& while messages create records for other windows. Only erasing the entry itself ends
// the reference.
std::map<HWND, Control>& controls() {
    static std::map<HWND, Control> table;
    return table;
}

// The first lookup of a handle creates a record with the default values, so no control needs a
// creation step. A lookup after the window is gone would create a fresh entry as well.
Control& state(HWND hwnd) {
    return controls()[hwnd];
}

DWORD style_of(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

// The parent's handler runs to its end before this returns, so whatever it may read back from the
// control has to be stored before the call.
void notify_command(HWND hwnd, WORD code) {
    SendMessage(GetParent(hwnd), WM_COMMAND,
                MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), code),
                reinterpret_cast<LPARAM>(hwnd));
}

// The parent receives the address of `hdr`, which callers embed at the head of a larger structure
// such as NMLISTVIEW, and reaches the other fields by casting. The return value is the parent's
// answer; for TCN_SELCHANGING and UDN_DELTAPOS a nonzero one refuses the change.
LRESULT notify(HWND hwnd, NMHDR& hdr, UINT code) {
    hdr.hwndFrom = hwnd;
    hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
    hdr.code = code;
    return SendMessage(GetParent(hwnd), WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

// Copies `text` to a caller buffer of `size` bytes (NUL-terminated).
LRESULT copy_out(const std::string& text, char* buffer, int size) {
    // Without a usable buffer nothing is written and the full length is returned, not counting the
    // NUL.
    if (buffer == nullptr || size < 1)
        return static_cast<LRESULT>(text.size());
    return static_cast<LRESULT>(text_copy(buffer, static_cast<std::size_t>(size), text));
}

// `text` cut to `limit` bytes at a character boundary (0: no limit).
std::string fit(const char* text, UINT limit) {
    std::string s = text != nullptr ? text : "";
    if (limit != 0 && s.size() > limit)
        s.resize(text_fit(s, limit));
    return s;
}

void set_text(HWND hwnd, const std::string& text) {
    SetWindowText(hwnd, text.c_str());
}

// Combo boxes and list boxes have different style bits for sorting, so the caller has to say which
// kind the window is.
bool sorted(HWND hwnd, bool combo) {
    return (style_of(hwnd) & (combo ? CBS_SORT : LBS_SORT)) != 0;
}

// The list messages shared by combo boxes (CB_) and list boxes (LB_).
struct ListMessages {
    // The message numbers are reached through this table at run time, so list_message compares
    // them in an if chain; a switch would need constants.
    UINT add, insert, remove, reset, setCur, getCur, getText, getTextLen, count, find, findExact,
        select, getData, setData;
};
constexpr ListMessages kCombo{CB_ADDSTRING,   CB_INSERTSTRING, CB_DELETESTRING,    CB_RESETCONTENT,
                              CB_SETCURSEL,   CB_GETCURSEL,    CB_GETLBTEXT,       CB_GETLBTEXTLEN,
                              CB_GETCOUNT,    CB_FINDSTRING,   CB_FINDSTRINGEXACT, CB_SELECTSTRING,
                              CB_GETITEMDATA, CB_SETITEMDATA};
constexpr ListMessages kList{LB_ADDSTRING,   LB_INSERTSTRING, LB_DELETESTRING,    LB_RESETCONTENT,
                             LB_SETCURSEL,   LB_GETCURSEL,    LB_GETTEXT,         LB_GETTEXTLEN,
                             LB_GETCOUNT,    LB_FINDSTRING,   LB_FINDSTRINGEXACT, LB_SELECTSTRING,
                             LB_GETITEMDATA, LB_SETITEMDATA};

// The first item from after `start` (wrapping) whose text begins with
// `text` (or equals it), ASCII letters folded; -1 for none.
int find_item(const Control& c, WPARAM start, const char* text, bool exact) {
    int n = static_cast<int>(c.items.size());
    std::string want = winstate::fold_case(text);
    int from = static_cast<int>(static_cast<intptr_t>(start));
    for (int k = 1; k <= n; ++k) {
        // Starts one past `from` and wraps, so the start item itself is tested last. With 4 items
        // and a start of 1 the order is 2, 3, 0, 1; a start of -1 gives 0, 1, 2, 3. Every negative
        // start counts as -1.
        int i = ((from < 0 ? -1 : from) + k) % n;
        std::string have = winstate::fold_case(c.items[i].text.c_str());
        // The prefix test is true for any item when `want` is empty, so an empty search text finds
        // the item right after the start.
        if (exact ? have == want : have.compare(0, want.size(), want) == 0)
            return i;
    }
    return -1;
}

// Returns true when `msg` belongs to the table `m`, even if the request failed, with the answer in
// `result`. On false nothing was changed and the caller goes on to its other messages.
bool list_message(HWND hwnd, UINT msg, WPARAM w, LPARAM l, const ListMessages& m, bool combo,
                  LRESULT& result) {
    Control& c = state(hwnd);
    int count = static_cast<int>(c.items.size());
    // Going through intptr_t keeps a -1 passed in the unsigned WPARAM negative, which the insert
    // and selection messages rely on.
    int index = static_cast<int>(static_cast<intptr_t>(w));
    bool valid = index >= 0 && index < count;
    const char* text = reinterpret_cast<const char*>(l);
    if (msg == m.add || msg == m.insert) {
        std::string s = text != nullptr ? text : "";
        // Adding goes to the end, as does inserting at a negative index; an index beyond the end
        // is cut to `count`. Only the add message looks at the sort style, an insert keeps the
        // place asked for.
        int at = msg == m.insert && index >= 0 ? std::min(index, count) : count;
        // upper_bound puts the new text behind equal ones: adding "b" to a, b, b, c gives index 3.
        // It presumes the items are already in this order, which compares bytes and so, unlike
        // find_item, tells upper from lower case.
        if (msg == m.add && sorted(hwnd, combo))
            at = static_cast<int>(
                std::upper_bound(c.items.begin(), c.items.end(), s,
                                 [](const std::string& a, const Item& b) { return a < b.text; }) -
                c.items.begin());
        c.items.insert(c.items.begin() + at, Item{s, {}, 0, false});
        // Keeps the selection on the same item: with item 2 selected, inserting at 1 makes it 3. A
        // `current` of -1 is below every position and stays.
        if (c.current >= at)
            ++c.current;
        result = at;
    } else if (msg == m.remove) {
        // The comma expression stores the failure in `result` and still returns true, because the
        // message was recognised.
        if (!valid)
            return result = -1, true;
        c.items.erase(c.items.begin() + index);
        // Deleting the selected item leaves none selected; deleting one before it moves the index
        // down, so 3 becomes 2 after item 1 goes.
        if (c.current == index)
            c.current = -1;
        else if (c.current > index)
            --c.current;
        // `count` was taken before the erase, so this is the number of items left.
        result = count - 1;
    } else if (msg == m.reset) {
        c.items.clear();
        c.current = -1;
        result = 0;
    } else if (msg == m.setCur) {
        // An index out of range, -1 included, clears the selection and answers -1. A combo box
        // also shows the chosen text as its window text, or an empty one when cleared.
        c.current = valid ? index : -1;
        if (combo)
            set_text(hwnd, valid ? c.items[index].text : std::string());
        result = valid ? index : -1;
    } else if (msg == m.getCur) {
        result = c.current;
    } else if (msg == m.getText) {
        // The message carries no buffer size, so the size passed is merely a huge one. The caller
        // must provide room for the length that getTextLen reports plus the NUL.
        result = valid ? copy_out(c.items[index].text, reinterpret_cast<char*>(l), 1 << 30) : -1;
    } else if (msg == m.getTextLen) {
        result = valid ? static_cast<LRESULT>(c.items[index].text.size()) : -1;
    } else if (msg == m.count) {
        result = count;
    } else if (msg == m.find || msg == m.findExact || msg == m.select) {
        result = count == 0 ? -1 : find_item(c, w, text, msg == m.findExact);
        // Selecting is a find followed by setCur, so a combo box gets its window text too. The
        // found index travels by value in the WPARAM, which leaves `result` free to be the output
        // of the inner call.
        if (msg == m.select && result >= 0)
            list_message(hwnd, m.setCur, static_cast<WPARAM>(result), 0, m, combo, result);
    } else if (msg == m.getData) {
        result = valid ? c.items[index].data : -1;
    } else if (msg == m.setData) {
        if (valid)
            c.items[index].data = l;
        result = valid ? 0 : -1;
    } else {
        return false;
    }
    return true;
}

// On WM_NCDESTROY the record is erased, and a Control& held by the calling procedure dangles from
// then on. Callers therefore return this result at once and touch nothing of the record
// afterwards.
LRESULT common_end(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_NCDESTROY)
        controls().erase(hwnd);
    return DefWindowProc(hwnd, msg, w, l);
}

// The button types are numbers within BS_TYPEMASK, not separate bits, so the masked value is
// compared whole. Plain radio buttons count too, so an automatic neighbour in the group unchecks
// them.
bool is_radio(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// Unchecks the other automatic radio buttons of `hwnd`'s group: the
// siblings from the group's first (WS_GROUP) to the next group.
void uncheck_group(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    std::vector<HWND> group;
    bool mine = false;
    // Every WS_GROUP window before `hwnd` starts the collection anew, and the first one after it
    // ends the walk. For A(group) B C(group) D E(group) with `hwnd` = D, the list becomes A B,
    // then C D, and stops at E. Siblings ahead of the first WS_GROUP form a group of their own.
    for (HWND h = GetWindow(parent, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        if ((style_of(h) & WS_GROUP) != 0) {
            if (mine)
                break;
            group.clear();
        }
        group.push_back(h);
        mine = mine || h == hwnd;
    }
    for (HWND h : group)
        if (h != hwnd && is_radio(style_of(h)))
            state(h).check = BST_UNCHECKED;
}

LRESULT button_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    Control& c = state(hwnd);
    DWORD type = style_of(hwnd) & BS_TYPEMASK;
    switch (msg) {
        case BM_GETCHECK:
            return c.check;
        case BM_SETCHECK:
            c.check = static_cast<int>(w);
            return 0;
        case BM_CLICK:
            // A disabled button or a group box swallows the click: no state change and no
            // BN_CLICKED.
            if (!IsWindowEnabled(hwnd) || type == BS_GROUPBOX)
                return 0;
            // Only the automatic types change their own state; other types just notify, and the
            // parent sets the mark with BM_SETCHECK. A three-state button cycles 0, 1, 2, 0
            // (unchecked, checked, indeterminate).
            if (type == BS_AUTOCHECKBOX)
                c.check = c.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            else if (type == BS_AUTO3STATE)
                c.check = (c.check + 1) % 3;
            else if (type == BS_AUTORADIOBUTTON) {
                uncheck_group(hwnd);
                state(hwnd).check = BST_CHECKED;
            }
            // Sent after the check is stored, so a parent that asks BM_GETCHECK in its handler
            // gets the new state.
            notify_command(hwnd, BN_CLICKED);
            return 0;
        default:
            return common_end(hwnd, msg, w, l);
    }
}

LRESULT edit_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    Control& c = state(hwnd);
    switch (msg) {
        case EM_LIMITTEXT:
            c.limit = static_cast<UINT>(w);
            return 0;
        case EM_GETLIMITTEXT:
            // With no limit stored, 30000 is only the figure reported; fit and EM_REPLACESEL cut
            // nothing when the limit is 0.
            return c.limit != 0 ? c.limit : 30000;
        case EM_SETREADONLY:
            // ControlType obeys this flag or the ES_READONLY style. EM_REPLACESEL does not look at
            // it, so the program itself can still change the text.
            c.readOnly = w != 0;
            return TRUE;
        case EM_SETSEL: {
            // -1 as the start removes the selection; an end of -1 or beyond
            // the text selects to the end.
            const auto size = static_cast<DWORD>(GetWindowTextString(hwnd).size());
            const auto start = static_cast<long>(w), end = static_cast<long>(l);
            // With 5 bytes of text, (3, -1) selects 3 to 5, (4, 1) is swapped to 1 to 4, and a
            // start of -1 gives an empty selection at 0 whatever the end is.
            c.selStart = start < 0 ? 0 : std::min(static_cast<DWORD>(start), size);
            c.selEnd = start < 0 ? c.selStart
                       : end < 0 ? size
                                 : std::min(static_cast<DWORD>(end), size);
            if (c.selEnd < c.selStart)
                std::swap(c.selStart, c.selEnd);
            return 0;
        }
        case EM_GETSEL: {
            const auto size = static_cast<DWORD>(GetWindowTextString(hwnd).size());
            // Clamps copies only: the text may have become shorter since the selection was set,
            // and the stored offsets stay as they are.
            const DWORD start = std::min(c.selStart, size), end = std::min(c.selEnd, size);
            if (w != 0)
                *reinterpret_cast<DWORD*>(w) = start;
            if (l != 0)
                *reinterpret_cast<DWORD*>(l) = end;
            // Packs the start in the low and the end in the high 16 bits: 2 to 5 gives 0x00050002.
            // Offsets above 65535 do not fit and come whole only through the two pointers, either
            // of which may be null.
            return static_cast<LRESULT>(start | end << 16);
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            notify_command(hwnd, msg == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
            return common_end(hwnd, msg, w, l);
        case EM_REPLACESEL: {
            // The selection gives way to the new text, which a limit cuts at
            // a character boundary; the caret follows what was inserted.
            const std::string text = GetWindowTextString(hwnd);
            // `start` has to be clamped first: it is the lower bound for `end`, and std::clamp
            // requires a lower bound no greater than the upper.
            const std::size_t start = std::min<std::size_t>(c.selStart, text.size());
            const std::size_t end = std::clamp<std::size_t>(c.selEnd, start, text.size());
            std::string insert = l != 0 ? reinterpret_cast<const char*>(l) : "";
            // The bytes outside the selection, which count against the limit. With a limit of 10,
            // 9 bytes of text and 2 to 5 selected, 6 are kept and at most 4 can be inserted. When
            // the kept text already fills the limit nothing is inserted, but the selection is
            // still removed.
            const std::size_t kept = text.size() - (end - start);
            if (c.limit != 0)
                insert.resize(c.limit > kept ? text_fit(insert, c.limit - kept) : 0);
            SetWindowText(hwnd, (text.substr(0, start) + insert + text.substr(end)).c_str());
            c.selStart = c.selEnd = static_cast<DWORD>(start + insert.size());
            notify_command(hwnd, EN_CHANGE);
            return 0;
        }
        default:
            return common_end(hwnd, msg, w, l);
    }
}

LRESULT static_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    return common_end(hwnd, msg, w, l);
}

LRESULT combo_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    LRESULT result = 0;
    // The shared list messages are tried first; what remains is peculiar to combo boxes.
    if (list_message(hwnd, msg, w, l, kCombo, true, result))
        return result;
    if (msg == CB_LIMITTEXT) {
        // Takes effect in ControlType, which cuts typed text to it; items put in the list are not
        // limited.
        state(hwnd).limit = static_cast<UINT>(w);
        return TRUE;
    }
    // No list window is opened or closed here; the parent is only told, so that it can fill the
    // list on CBN_DROPDOWN.
    if (msg == CB_SHOWDROPDOWN) {
        notify_command(hwnd, w != 0 ? CBN_DROPDOWN : CBN_CLOSEUP);
        return TRUE;
    }
    return common_end(hwnd, msg, w, l);
}

// Asks the parent of an owner-drawn list for the height of item `index`.
void measure_item(HWND hwnd, int index) {
    MEASUREITEMSTRUCT mi;
    mi.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    mi.itemID = static_cast<UINT>(index);
    RECT client{0, 0, 0, 0};
    GetClientRect(hwnd, &client);
    mi.itemWidth = static_cast<UINT>(std::max(0L, long(client.right - client.left)));
    // The parent finds the common row height already filled in, so an item it does not measure
    // keeps that height.
    mi.itemHeight = static_cast<UINT>(state(hwnd).rowHeight);
    SendMessage(GetParent(hwnd), WM_MEASUREITEM, mi.CtlID, reinterpret_cast<LPARAM>(&mi));
    // The parent's handler may have changed the list, so the record is fetched again and the index
    // checked before the height is stored.
    Control& c = state(hwnd);
    if (index < static_cast<int>(c.items.size()))
        c.items[index].height = static_cast<int>(mi.itemHeight);
}

// Has the parent of an owner-drawn list draw the items that show, from the
// top, each in its own height.
void paint_owner_drawn(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT client{0, 0, 0, 0};
    GetClientRect(hwnd, &client);
    const HWND parent = GetParent(hwnd);
    const UINT id = static_cast<UINT>(GetDlgCtrlID(hwnd));
    int top = 0;
    // The item count is read on each pass because the parent may change the list while drawing.
    // With heights 20, 30 and 25 and a client height of 40, the items at 0 and 20 are drawn and
    // the third, at 50, is not; the second is passed its full rectangle although it is cut off.
    for (int i = 0; i < static_cast<int>(state(hwnd).items.size()) && top < client.bottom; ++i) {
        const Control& c = state(hwnd);
        DRAWITEMSTRUCT di;
        di.CtlID = id;
        di.itemID = static_cast<UINT>(i);
        di.itemState = i == c.current ? ODS_SELECTED : 0;
        di.hwndItem = hwnd;
        di.hDC = hdc;
        di.rcItem = RECT{0, top, client.right, top + c.items[i].height};
        di.itemData = static_cast<UINT_PTR>(c.items[i].data);
        // Advanced before the message is sent, so nothing is read from the record after the parent
        // has run.
        top = di.rcItem.bottom;
        SendMessage(parent, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&di));
    }
    EndPaint(hwnd, &ps);
}

LRESULT list_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    Control& c = state(hwnd);
    // The list-box messages handled in the switch carry their item index or new height in LPARAM;
    // list_message takes its index from WPARAM.
    int index = static_cast<int>(static_cast<intptr_t>(l));
    LRESULT result = 0;
    bool multiple = (style_of(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    const bool variable = (style_of(hwnd) & LBS_OWNERDRAWVARIABLE) != 0;
    switch (msg) {
        case WM_PAINT:
            if (!variable)
                break;
            paint_owner_drawn(hwnd);
            return 0;
        case LB_GETITEMHEIGHT:
            // Only LBS_OWNERDRAWVARIABLE lists have a height per item; for the others the item
            // index is ignored and one height serves all rows.
            if (!variable)
                return c.rowHeight;
            return static_cast<int>(w) < static_cast<int>(c.items.size()) ? c.items[w].height
                                                                          : LB_ERR;
        case LB_SETITEMHEIGHT:
            if (!variable)
                c.rowHeight = index;
            else if (static_cast<int>(w) < static_cast<int>(c.items.size()))
                c.items[w].height = index;
            else
                return LB_ERR;
            return 0;
        case LB_SETSEL:
            // WPARAM says whether to select or deselect, and an index of -1 applies it to every
            // item. An index out of range matches nothing.
            for (std::size_t i = 0; i < c.items.size(); ++i)
                if (index == -1 || static_cast<int>(i) == index)
                    c.items[i].selected = w != 0;
            return 0;
        case LB_GETSEL:
            // Multiple-selection lists answer from the item's own flag, others from `current`,
            // because LB_SETCURSEL moves `current` without touching the flags.
            return index >= 0 && index < static_cast<int>(c.items.size())
                       ? (multiple ? c.items[index].selected : index == c.current)
                       : -1;
        case LB_GETSELCOUNT:
            return std::count_if(c.items.begin(), c.items.end(),
                                 [](const Item& it) { return it.selected; });
        default:
            break;
    }
    if (list_message(hwnd, msg, w, l, kList, false, result)) {
        // Measuring comes after the insertion, since measure_item stores the height in the item at
        // that index; until then it is 0.
        if (variable && (msg == LB_ADDSTRING || msg == LB_INSERTSTRING) && result >= 0)
            measure_item(hwnd, static_cast<int>(result));
        const bool changed = msg == LB_ADDSTRING || msg == LB_INSERTSTRING ||
                             msg == LB_DELETESTRING || msg == LB_RESETCONTENT ||
                             msg == LB_SETCURSEL;
        if (variable && changed)  // the parent draws the items again
            InvalidateRect(hwnd, nullptr, TRUE);
        return result;
    }
    return common_end(hwnd, msg, w, l);
}

LRESULT tab_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    Control& c = state(hwnd);
    const int count = static_cast<int>(c.items.size());
    const int index = static_cast<int>(w);
    switch (msg) {
        case TCM_GETITEMCOUNT:
            return count;
        case TCM_INSERTITEM: {
            const auto* item = reinterpret_cast<const TCITEM*>(l);
            if (item == nullptr || index < 0)
                return -1;
            const int at = std::min(index, count);
            Item added;
            if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr)
                added.text = item->pszText;
            c.items.insert(c.items.begin() + at, added);
            InvalidateRect(hwnd, nullptr, TRUE);
            // The first tab becomes the current one by itself. Later a tab inserted at or before
            // the current one pushes it along: with tab 1 current, inserting at 0 makes it 2.
            if (c.current < 0)
                c.current = 0;
            else if (at <= c.current)
                ++c.current;
            return at;
        }
        case TCM_GETITEM: {
            auto* item = reinterpret_cast<TCITEM*>(l);
            if (item == nullptr || index < 0 || index >= count)
                return FALSE;
            if ((item->mask & TCIF_TEXT) != 0)
                copy_out(c.items[static_cast<size_t>(index)].text, item->pszText, item->cchTextMax);
            return TRUE;
        }
        case TCM_GETCURSEL:
            return c.current;
        case TCM_SETCURSEL: {
            const int previous = c.current;
            // A bad index leaves the current tab alone. The parent is not notified of a successful
            // change either; ControlChoose does that for a user's choice.
            if (index < 0 || index >= count)
                return -1;
            c.current = index;
            InvalidateRect(hwnd, nullptr, TRUE);
            return previous;
        }
        default:
            return common_end(hwnd, msg, w, l);
    }
}

LRESULT progress_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    Control& c = state(hwnd);
    int previous = c.pos;
    // std::clamp needs its low bound not above its high one, so a reversed range is treated as the
    // single value `low`: 50 to 10 always gives 50. `c` is captured by reference, so the clamp
    // after PBM_SETRANGE uses the new range.
    auto clamp = [&c](int v) { return std::clamp(v, c.low, std::max(c.low, c.high)); };
    switch (msg) {
        case PBM_SETRANGE:
            c.low = LOWORD(static_cast<uintptr_t>(l));
            c.high = HIWORD(static_cast<uintptr_t>(l));
            c.pos = clamp(c.pos);
            return 0;
        case PBM_SETPOS:
            c.pos = clamp(static_cast<int>(w));
            return previous;
        case PBM_DELTAPOS:
            c.pos = clamp(c.pos + static_cast<int>(w));
            return previous;
        case PBM_SETSTEP:
            // The swap only moves the old step into `previous` for the return value; the next line
            // overwrites what it put into `c.step`.
            std::swap(c.step, previous);
            c.step = static_cast<int>(w);
            return previous;
        case PBM_STEPIT:
            // The bar starts again from its low end when a step passes the high end.
            c.pos = c.pos + c.step > c.high ? c.low + (c.pos + c.step - c.high) : c.pos + c.step;
            // In a range of 0 to 100, position 95 with step 10 wraps to 5 and needs no clamp. A
            // step of 250 from 0 wraps to 150, which is cut to 100; a negative step is held at the
            // low end.
            c.pos = clamp(c.pos);
            return previous;
        case PBM_GETPOS:
            return c.pos;
        default:
            return common_end(hwnd, msg, w, l);
    }
}

LRESULT updown_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    Control& c = state(hwnd);
    switch (msg) {
        case UDM_SETRANGE:
            // The upper limit comes in the low word and the lower one in the high word, the
            // opposite of PBM_SETRANGE, and both are signed 16-bit values. The position is not
            // adjusted until the next UDM_SETPOS.
            c.high = static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(l)));
            c.low = static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(l)));
            return 0;
        case UDM_GETRANGE:
            return MAKELPARAM(static_cast<WORD>(c.high), static_cast<WORD>(c.low));
        case UDM_SETPOS: {
            int previous = c.pos;
            // The limits may be given in reverse, so they are ordered before clamping. The cast to
            // SHORT restores negative positions, which arrive as a 16-bit word.
            c.pos =
                std::clamp(static_cast<int>(static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(l)))),
                           std::min(c.low, c.high), std::max(c.low, c.high));
            // The buddy shows the clamped position, and only when the up-down has UDS_SETBUDDYINT;
            // otherwise the parent has to update it.
            if (c.buddy != nullptr && (style_of(hwnd) & UDS_SETBUDDYINT) != 0)
                SetWindowText(c.buddy, std::to_string(c.pos).c_str());
            return previous;
        }
        case UDM_GETPOS:
            return c.pos;
        case UDM_SETBUDDY: {
            HWND previous = c.buddy;
            c.buddy = reinterpret_cast<HWND>(w);
            return reinterpret_cast<LRESULT>(previous);
        }
        default:
            return common_end(hwnd, msg, w, l);
    }
}

// Applies selection bits to one row, or to all for index -1. Other state bits are ignored, and
// nothing changes unless `mask` includes LVIS_SELECTED.
void set_item_state(HWND hwnd, int index, UINT stateBits, UINT mask) {
    Control& c = state(hwnd);
    for (int i = 0; i < static_cast<int>(c.items.size()); ++i) {
        if (index != -1 && i != index)
            continue;
        bool was = c.items[i].selected;
        if ((mask & LVIS_SELECTED) != 0)
            c.items[i].selected = (stateBits & LVIS_SELECTED) != 0;
        // Only a real change is reported, so selecting a selected row again is silent. The parent
        // runs in the middle of the loop; the row count is read anew on each pass, and row `i` is
        // not used after the call.
        if (was != c.items[i].selected) {
            NMLISTVIEW nm;
            nm.iItem = i;
            nm.uOldState = was ? LVIS_SELECTED : 0;
            nm.uNewState = c.items[i].selected ? LVIS_SELECTED : 0;
            nm.uChanged = LVIF_STATE;
            nm.lParam = c.items[i].data;
            notify(hwnd, nm.hdr, LVN_ITEMCHANGED);
        }
    }
}

// The text of a list-view cell: kept, or asked of the parent.
std::string listview_cell(HWND hwnd, int index, int subItem) {
    // Callers must have checked that `index` is a row and that `subItem` is not negative; neither
    // is tested here.
    Item& it = state(hwnd).items[index];
    // Shifting a 32-bit value by 32 or more is undefined, so the range test has to come before the
    // shift.
    if (subItem < 32 && (it.callbacks & (1u << subItem)) != 0) {
        std::string buffer(4096, '\0');
        NMLVDISPINFO info;
        info.item.mask = LVIF_TEXT;
        info.item.iItem = index;
        info.item.iSubItem = subItem;
        info.item.lParam = it.data;
        info.item.pszText = buffer.data();
        info.item.cchTextMax = static_cast<int>(buffer.size());
        notify(hwnd, info.hdr, LVN_GETDISPINFO);
        // The parent may write into the buffer it was given or point pszText at text of its own. A
        // null pointer, or the callback marker handed back, counts as no text.
        if (info.item.pszText == nullptr || info.item.pszText == LPSTR_TEXTCALLBACK)
            return {};
        // Reads at most 4095 bytes, so an answer that fills the whole buffer without a NUL still
        // ends inside it.
        if (info.item.pszText == buffer.data())
            return std::string(buffer.c_str(), strnlen(buffer.data(), buffer.size() - 1));
        return info.item.pszText;
    }
    if (subItem == 0)
        return it.text;
    // `cells` grows only as far as the highest sub-item ever set, so columns beyond it read as
    // empty.
    return it.cells.size() >= static_cast<std::size_t>(subItem) ? it.cells[subItem - 1] : "";
}

// Stores a cell's text, or marks it as asked of the parent.
void listview_set_cell(Item& it, int subItem, const char* text) {
    // Sub-items from 32 on have no bit, so for them a callback request is stored as empty text.
    const uint32_t bit = subItem < 32 ? 1u << subItem : 0;
    // LPSTR_TEXTCALLBACK is a marker and not a real string, so it must be recognised before the
    // pointer is read. Storing ordinary text clears the mark, and the parent is no longer asked
    // for that cell.
    if (text == LPSTR_TEXTCALLBACK) {
        it.callbacks |= bit;
        text = "";
    } else {
        it.callbacks &= ~bit;
    }
    if (subItem == 0) {
        it.text = text != nullptr ? text : "";
        return;
    }
    // Sub-item n lives at n - 1: setting sub-item 3 of a new row makes three cells, with the first
    // two empty.
    if (it.cells.size() < static_cast<std::size_t>(subItem))
        it.cells.resize(subItem);
    it.cells[subItem - 1] = text != nullptr ? text : "";
}

LRESULT listview_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    Control& c = state(hwnd);
    int count = static_cast<int>(c.items.size());
    // A row for the item messages but a column for the column messages, hence the two separate
    // range checks.
    int index = static_cast<int>(static_cast<intptr_t>(w));
    bool valid = index >= 0 && index < count;
    bool validColumn = index >= 0 && index < static_cast<int>(c.widths.size());
    auto* item = reinterpret_cast<LVITEM*>(l);
    switch (msg) {
        case LVM_GETITEMCOUNT:
            return count;
        case LVM_INSERTCOLUMN: {
            auto* col = reinterpret_cast<LVCOLUMN*>(l);
            // Positions outside the range are moved to the nearest end, and the position actually
            // used is returned.
            int at = std::clamp(index, 0, static_cast<int>(c.columns.size()));
            c.columns.insert(c.columns.begin() + at,
                             col != nullptr && col->pszText != nullptr ? col->pszText : "");
            c.widths.insert(c.widths.begin() + at,
                            col != nullptr && (col->mask & LVCF_WIDTH) != 0 ? col->cx : 0);
            return at;
        }
        case LVM_GETCOLUMN: {
            auto* col = reinterpret_cast<LVCOLUMN*>(l);
            if (!validColumn || col == nullptr)
                return FALSE;
            if ((col->mask & LVCF_WIDTH) != 0)
                col->cx = c.widths[index];
            if ((col->mask & LVCF_TEXT) != 0)
                copy_out(c.columns[index], col->pszText, col->cchTextMax);
            return TRUE;
        }
        case LVM_GETCOLUMNWIDTH:
            return validColumn ? c.widths[index] : 0;
        case LVM_SETCOLUMNWIDTH:
            if (!validColumn)
                return FALSE;
            // The width is the low word read as signed, so 0xFFFF is -1 and becomes 0 like every
            // negative width.
            c.widths[index] = std::max(
                0, static_cast<int>(static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(l)))));
            return TRUE;
        case LVM_INSERTITEM: {
            if (item == nullptr)
                return -1;
            // The place comes from the item structure, not from WPARAM: asking for row 10 in a
            // list of 3 appends at 3. Only the text and the data are taken over, and the new row
            // starts unselected.
            int at = std::clamp(item->iItem, 0, count);
            Item it;
            listview_set_cell(it, 0, (item->mask & LVIF_TEXT) != 0 ? item->pszText : nullptr);
            it.data = (item->mask & LVIF_PARAM) != 0 ? item->lParam : 0;
            c.items.insert(c.items.begin() + at, it);
            return at;
        }
        case LVM_SETITEMTEXT:
            if (!valid || item == nullptr || item->iSubItem < 0)
                return FALSE;
            listview_set_cell(c.items[index], item->iSubItem, item->pszText);
            return TRUE;
        case LVM_GETITEMTEXT:
            if (!valid || item == nullptr || item->iSubItem < 0)
                return 0;
            // Goes through listview_cell, so reading a callback cell sends LVN_GETDISPINFO to the
            // parent before this returns.
            return copy_out(listview_cell(hwnd, index, item->iSubItem), item->pszText,
                            item->cchTextMax);
        case LVM_GETITEMDATA:
            return valid ? c.items[index].data : 0;
        case LVM_DELETEITEM:
            if (!valid)
                return FALSE;
            c.items.erase(c.items.begin() + index);
            return TRUE;
        case LVM_DELETEALLITEMS:
            c.items.clear();
            return TRUE;
        case LVM_SORTITEMS: {
            auto compare = reinterpret_cast<PFNLVCOMPARE>(l);
            if (compare == nullptr)
                return FALSE;
            // The callback receives the data values of two rows, not their indexes, with WPARAM
            // passed through as its third argument. Rows it calls equal keep their order, and
            // selection and cells move with their row.
            std::stable_sort(c.items.begin(), c.items.end(), [&](const Item& a, const Item& b) {
                return compare(a.data, b.data, static_cast<LPARAM>(w)) < 0;
            });
            return TRUE;
        }
        case LVM_SETITEMSTATE:
            if (item != nullptr && (index == -1 || valid))
                set_item_state(hwnd, index, item->state, item->stateMask);
            return TRUE;
        case LVM_GETITEMSTATE:
            return valid && c.items[index].selected ? (LVIS_SELECTED & static_cast<UINT>(l)) : 0;
        case LVM_GETNEXTITEM:
            // The search begins after the given row and does not wrap: -1 starts at the top, and
            // passing each answer back in visits all the matches. Without LVNI_SELECTED the
            // following row is returned as it is.
            for (int i = index + 1; i < count; ++i)
                if ((static_cast<UINT>(l) & LVNI_SELECTED) == 0 || c.items[i].selected)
                    return i;
            return -1;
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(c.items.begin(), c.items.end(),
                                 [](const Item& it) { return it.selected; });
        default:
            return common_end(hwnd, msg, w, l);
    }
}

std::string class_of(HWND hwnd) {
    char name[64];
    GetClassName(hwnd, name, sizeof name);
    // Folded to lower case, which is why the callers compare with names such as "syslistview32".
    return winstate::fold_case(name);
}

}  // namespace

void InitCommonControls() {
    // The names are string literals and the table is static, so the pointers given to
    // RegisterClass outlive the call. The tree view's procedure comes from treeview.h, the others
    // are defined above.
    static const std::pair<const char*, WNDPROC> classes[] = {
        {"Button", button_proc},          {"Edit", edit_proc},
        {"Static", static_proc},          {"ComboBox", combo_proc},
        {"ListBox", list_proc},           {"SysListView32", listview_proc},
        {"SysTreeView32", treeview_proc}, {"msctls_progress32", progress_proc},
        {"msctls_updown32", updown_proc}, {"SysTabControl32", tab_proc},
    };
    for (const auto& [name, proc] : classes) {
        WNDCLASS wc{CS_DBLCLKS, proc, nullptr, name};
        RegisterClass(&wc);
    }
}

// Needs no check for a disabled window, because button_proc makes that check itself on BM_CLICK.
void ControlClick(HWND control) {
    SendMessage(control, BM_CLICK, 0, 0);
}

void ControlChoose(HWND control, int index) {
    if (!IsWindowEnabled(control))
        return;
    std::string cls = class_of(control);
    if (cls == "combobox") {
        SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        // CB_SETCURSEL does not notify by itself, so this is sent separately, after the selection
        // is stored for the parent to read.
        notify_command(control, CBN_SELCHANGE);
    } else if (cls == "listbox") {
        SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        // In a multiple-selection list the chosen row is added to the selected ones; the others
        // stay selected.
        if ((style_of(control) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0)
            SendMessage(control, LB_SETSEL, TRUE, index);
        if ((style_of(control) & LBS_NOTIFY) != 0)
            notify_command(control, LBN_SELCHANGE);
    } else if (cls == "syslistview32") {
        // The old selection is cleared before the new row is selected, so the parent hears of the
        // deselection first. Choosing the row that was already selected therefore reports it as
        // going off and on again.
        if ((style_of(control) & LVS_SINGLESEL) != 0)
            set_item_state(control, -1, 0, LVIS_SELECTED);
        set_item_state(control, index, LVIS_SELECTED, LVIS_SELECTED);
        NMLISTVIEW nm;
        nm.iItem = index;
        notify(control, nm.hdr, NM_CLICK);
    } else if (cls == "systreeview32") {
        treeview_click(control, treeview_row_item(control, index), false);
    } else if (cls == "systabcontrol32") {
        const LRESULT count = SendMessage(control, TCM_GETITEMCOUNT, 0, 0);
        NMHDR hdr;
        // The order of the tests matters: the parent is asked with TCN_SELCHANGING only for a
        // valid tab that is not the current one. A nonzero answer keeps the old tab, and
        // TCN_SELCHANGE is then not sent.
        if (index < 0 || index >= count || index == SendMessage(control, TCM_GETCURSEL, 0, 0) ||
            notify(control, hdr, TCN_SELCHANGING) != 0)
            return;
        SendMessage(control, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
        notify(control, hdr, TCN_SELCHANGE);
    }
}

void ControlDoubleClick(HWND control, int index) {
    if (!IsWindowEnabled(control))
        return;
    if (class_of(control) == "systreeview32")
        return treeview_click(control, treeview_row_item(control, index), true);
    // A double click first makes the choice of a single click, so the parent sees the selection
    // change before LBN_DBLCLK or NM_DBLCLK. Tree views have returned above, since treeview_click
    // takes the double click as an argument.
    ControlChoose(control, index);
    if (class_of(control) == "listbox") {
        if ((style_of(control) & LBS_NOTIFY) != 0)
            notify_command(control, LBN_DBLCLK);
    } else {
        NMLISTVIEW nm;
        nm.iItem = index;
        notify(control, nm.hdr, NM_DBLCLK);
    }
}

void ControlType(HWND control, const char* text) {
    if (!IsWindowEnabled(control))
        return;
    Control& c = state(control);
    if (c.readOnly || (style_of(control) & ES_READONLY) != 0)
        return;
    // The typed text replaces the whole content instead of going in at the selection, after being
    // cut to the limit set by EM_LIMITTEXT or CB_LIMITTEXT.
    std::string s = fit(text, c.limit);
    set_text(control, s);
    notify_command(control, class_of(control) == "combobox" ? CBN_EDITCHANGE : EN_CHANGE);
}

void ControlSpin(HWND control, int delta) {
    if (!IsWindowEnabled(control))
        return;
    Control& c = state(control);
    NMUPDOWN nm;
    nm.iPos = c.pos;
    nm.iDelta = delta;
    // The parent is asked while the old position still stands; its answer decides only yes or no,
    // as `nm.iDelta` is not read back.
    if (notify(control, nm.hdr, UDN_DELTAPOS) != 0)
        return;  // the parent refused the change
    // UDM_SETPOS clamps the sum and updates the buddy: in a range of 0 to 100, 98 plus 5 arrives
    // as 103 and is stored as 100. The position is read again for WM_VSCROLL, so the parent is
    // told 100.
    SendMessage(control, UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(c.pos + delta), 0));
    SendMessage(GetParent(control), WM_VSCROLL,
                MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(state(control).pos)),
                reinterpret_cast<LPARAM>(control));
}

void ControlClickColumn(HWND list, int column) {
    if (!IsWindowEnabled(list) || column < 0 ||
        column >= static_cast<int>(state(list).widths.size()))
        return;
    NMLISTVIEW nm;
    // A click on a heading concerns no row, so the row is -1 and the column goes in iSubItem.
    nm.iItem = -1;
    nm.iSubItem = column;
    notify(list, nm.hdr, LVN_COLUMNCLICK);
}

void ControlDragColumn(HWND list, int column, int width) {
    if (!IsWindowEnabled(list) || column < 0 ||
        column >= static_cast<int>(state(list).widths.size()))
        return;
    HDITEM hd;
    hd.mask = HDI_WIDTH;
    // A drag past the column's left edge gives 0, not a negative width.
    hd.cxy = std::max(0, width);
    NMHEADER nm;
    nm.iItem = column;
    nm.pitem = &hd;
    // The parent sees the new width before it is applied and can alter it through `pitem`. That is
    // why the width set below is read from `hd` after the notification and not from the argument.
    notify(list, nm.hdr, HDN_ENDTRACK);
    SendMessage(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                MAKELPARAM(static_cast<WORD>(hd.cxy), 0));
}

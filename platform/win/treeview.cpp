/*
 * Keeps the items of each tree window in a Tree found by window handle and answers the control's
 * messages from it. Nodes sit in one vector and refer to each other by index, while callers see
 * handles made from those indexes. Helpers that change items or the row height end in
 * update_scroll, which clamps the scroll position and redraws. The selection moves through select,
 * which asks the parent first; the parent may change the tree during that call, so indexes are
 * checked again afterwards. A deletion clears the selection without asking.
 */
#include "platform/win/treeview.h"

#include <algorithm>
#include <map>

#include "platform/text/convert.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

// Links are indexes into Tree::nodes. A deleted node only loses its live flag and keeps its place,
// so the handles of the other items stay right.
struct Node {
    std::string text;
    LPARAM data = 0;
    int parent = -1;  // -1: a root
    std::vector<int> children;
    bool expanded = false, live = true;
};

// roots and caret hold node indexes, with -1 for no caret. first counts visible rows instead, so
// opening or closing an item above it changes which item it names.
struct Tree {
    std::vector<Node> nodes;  // by handle - 1; deleted ones stay dead
    std::vector<int> roots;
    int caret = -1;
    int first = 0;  // the first visible row shown
    int rowHeight = 16;
};

// Adding or erasing other windows' trees leaves references into a std::map valid, so a Tree&
// survives calls that create another tree.
std::map<HWND, Tree>& trees() {
    static std::map<HWND, Tree> table;
    return table;
}

// Index 0 becomes handle 1, which keeps null free to mean no item.
HTREEITEM handle_of(int index) {
    return index < 0 ? nullptr : reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(index) + 1);
}

// The way back from handle_of: handle 3 gives index 2. Null and the TVI_ constants come out
// negative, so they give -1 just as deleted items and handles past the end do.
int index_of(const Tree& t, HTREEITEM item) {
    const intptr_t i = reinterpret_cast<intptr_t>(item) - 1;
    return i >= 0 && i < static_cast<intptr_t>(t.nodes.size()) && t.nodes[i].live
               ? static_cast<int>(i)
               : -1;
}

// The list that holds the item, which may be changed through the reference. It must not be kept
// across an insertion, since growing nodes can move the child lists.
std::vector<int>& siblings(Tree& t, int index) {
    const int parent = t.nodes[index].parent;
    return parent < 0 ? t.roots : t.nodes[parent].children;
}

// The visible rows: roots, and the children of expanded items, in order.
void add_rows(const Tree& t, const std::vector<int>& level, std::vector<int>& rows) {
    for (int i : level) {
        rows.push_back(i);
        // A closed item hides its whole subtree, even where items further down are marked
        // expanded; they show again as they were when it opens.
        if (t.nodes[i].expanded)
            add_rows(t, t.nodes[i].children, rows);
    }
}

std::vector<int> visible_rows(const Tree& t) {
    std::vector<int> rows;
    add_rows(t, t.roots, rows);
    return rows;
}

int depth_of(const Tree& t, int index) {
    int depth = 0;
    for (int p = t.nodes[index].parent; p >= 0; p = t.nodes[p].parent)
        ++depth;
    return depth;
}

int shown_count(HWND hwnd, const Tree& t) {
    RECT r;
    GetClientRect(hwnd, &r);
    // Counts whole rows only: 100 pixels at 16 a row give 6. The result is at least 1, so that a
    // window with no height still has a page to scroll by.
    return std::max(1, static_cast<int>(r.bottom - r.top) / std::max(1, t.rowHeight));
}

// Keeps the first row shown inside the rows and the scroll bar in step.
void update_scroll(HWND hwnd, Tree& t) {
    const int rows = static_cast<int>(visible_rows(t).size());
    const int page = shown_count(hwnd, t);
    // The last page stays full where it can: 12 rows with a page of 5 let first go up to 7, and
    // fewer rows than a page force it to 0. Callers may therefore set first out of range before
    // coming here.
    t.first = std::clamp(t.first, 0, std::max(0, rows - page));
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = std::max(0, rows - 1);
    si.nPage = static_cast<UINT>(page);
    si.nPos = t.first;
    SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Opens the item's parents and scrolls it into the rows shown.
void ensure_visible(HWND hwnd, Tree& t, int index) {
    // The parents must be open before the rows are listed, or the item would not be among them and
    // the search below would run to the end.
    for (int p = t.nodes[index].parent; p >= 0; p = t.nodes[p].parent)
        t.nodes[p].expanded = true;
    const std::vector<int> rows = visible_rows(t);
    const int row = static_cast<int>(std::find(rows.begin(), rows.end(), index) - rows.begin());
    const int page = shown_count(hwnd, t);
    // Scrolls no further than needed. With first 0 and a page of 5, row 7 moves first to 3, so
    // that rows 3 to 7 show.
    if (row < t.first)
        t.first = row;
    else if (row >= t.first + page)
        t.first = row - page + 1;
    update_scroll(hwnd, t);
}

// Fills one side of a selection notification. For -1 only the null handle is set and the mask
// stays as it was.
void describe(const Tree& t, int index, TVITEM& item) {
    item.hItem = handle_of(index);
    if (index < 0)
        return;
    item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    item.lParam = t.nodes[index].data;
    item.state =
        (index == t.caret ? TVIS_SELECTED : 0) | (t.nodes[index].expanded ? TVIS_EXPANDED : 0);
}

// Fills in the sender and returns the parent's answer, which select reads as a refusal when it is
// not 0.
LRESULT notify_tree(HWND hwnd, NMHDR& hdr, UINT code) {
    hdr.hwndFrom = hwnd;
    hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
    hdr.code = code;
    return SendMessage(GetParent(hwnd), WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

// Moves the selection to `index` (-1: none) with the two notifications; the
// parent may refuse. TRUE when the selection is `index` afterwards.
BOOL select(HWND hwnd, int index, UINT action) {
    Tree& t = trees()[hwnd];
    if (index == t.caret)
        return TRUE;
    NMTREEVIEW nm;
    nm.action = action;
    // Both items are described before the parent is asked; itemOld then keeps this description for
    // TVN_SELCHANGED too.
    describe(t, t.caret, nm.itemOld);
    describe(t, index, nm.itemNew);
    if (notify_tree(hwnd, nm.hdr, TVN_SELCHANGING) != 0)
        return FALSE;
    Tree& after = trees()[hwnd];  // the parent may have changed items meanwhile
    // The item may have been deleted while the parent was handling the notification. -1 needs no
    // check, as it names no item.
    if (index >= 0 && index_of(after, handle_of(index)) < 0)
        return FALSE;
    after.caret = index;
    if (index >= 0)
        ensure_visible(hwnd, after, index);
    else
        update_scroll(hwnd, after);
    // Described again, because the item is now the caret and the parent may have changed its value
    // or state.
    describe(after, index, nm.itemNew);
    nm.itemNew.state |= TVIS_SELECTED;
    notify_tree(hwnd, nm.hdr, TVN_SELCHANGED);
    return TRUE;
}

// Adds a node at the end of nodes and its index at the wanted place among its siblings. Returns
// the new handle, or 0 when the parent is not a live item.
LRESULT insert(HWND hwnd, Tree& t, const TVINSERTSTRUCT* in) {
    if (in == nullptr)
        return 0;
    const bool root = in->hParent == nullptr || in->hParent == TVI_ROOT;
    const int parent = root ? -1 : index_of(t, in->hParent);
    if (!root && parent < 0)
        return 0;
    Node node;
    node.parent = parent;
    if ((in->item.mask & TVIF_TEXT) != 0 && in->item.pszText != nullptr)
        node.text = in->item.pszText;
    if ((in->item.mask & TVIF_PARAM) != 0)
        node.data = in->item.lParam;
    // The expanded bit counts only if stateMask names it as well.
    if ((in->item.mask & TVIF_STATE) != 0)
        node.expanded = (in->item.state & in->item.stateMask & TVIS_EXPANDED) != 0;
    const int index = static_cast<int>(t.nodes.size());
    t.nodes.push_back(std::move(node));
    // Looked up after the push_back, which can move the nodes and with them the parent's child
    // list.
    std::vector<int>& level = root ? t.roots : t.nodes[parent].children;
    // The end is the fallback: TVI_LAST, a deleted item and an item from another level all leave
    // the new one last.
    auto at = level.end();
    if (in->hInsertAfter == TVI_FIRST)
        at = level.begin();
    else if (const int after = index_of(t, in->hInsertAfter); after >= 0)
        if (auto it = std::find(level.begin(), level.end(), after); it != level.end())
            at = it + 1;
    level.insert(at, index);
    update_scroll(hwnd, t);
    return reinterpret_cast<LRESULT>(handle_of(index));
}

// Marks the item and everything below it as deleted. If the caret is among them, the tree is left
// with no selection.
void kill(Tree& t, int index) {
    t.nodes[index].live = false;
    for (int c : t.nodes[index].children)
        kill(t, c);
    if (t.caret == index)
        t.caret = -1;
}

LRESULT remove(HWND hwnd, Tree& t, HTREEITEM item) {
    // Null clears the tree just as TVI_ROOT does. A fresh Tree replaces the old one, so handles
    // start again at 1; only the row height is carried over.
    if (item == TVI_ROOT || item == nullptr) {
        Tree empty;
        empty.rowHeight = t.rowHeight;
        t = std::move(empty);
        update_scroll(hwnd, t);
        return TRUE;
    }
    const int index = index_of(t, item);
    if (index < 0)
        return FALSE;
    std::vector<int>& level = siblings(t, index);
    // Taken out of its parent's list first, so that visible_rows no longer reaches the subtree.
    // The nodes below can keep their own lists.
    level.erase(std::find(level.begin(), level.end(), index));
    kill(t, index);
    update_scroll(hwnd, t);
    return TRUE;
}

// Root, caret and first visible row ignore the item given; the other relations need a live one.
// Where there is no such neighbour the answer is null.
LRESULT next_item(Tree& t, UINT flag, HTREEITEM item) {
    const int index = index_of(t, item);
    int found = -1;
    if (flag == TVGN_ROOT) {
        found = t.roots.empty() ? -1 : t.roots.front();
    } else if (flag == TVGN_CARET) {
        found = t.caret;
    } else if (flag == TVGN_FIRSTVISIBLE) {
        const std::vector<int> rows = visible_rows(t);
        found = t.first < static_cast<int>(rows.size()) ? rows[t.first] : -1;
    } else if (index < 0) {
        found = -1;
    } else if (flag == TVGN_PARENT) {
        found = t.nodes[index].parent;
    } else if (flag == TVGN_CHILD) {
        found = t.nodes[index].children.empty() ? -1 : t.nodes[index].children.front();
    } else if (flag == TVGN_NEXT || flag == TVGN_PREVIOUS) {
        const std::vector<int>& level = siblings(t, index);
        const auto at = std::find(level.begin(), level.end(), index) - level.begin();
        // With three siblings, next from position 2 wants 3 and previous from 0 wants -1; both lie
        // outside the list and give null.
        const auto want = at + (flag == TVGN_NEXT ? 1 : -1);
        found = want >= 0 && want < static_cast<long>(level.size()) ? level[want] : -1;
    } else if (flag == TVGN_NEXTVISIBLE || flag == TVGN_PREVIOUSVISIBLE) {
        const std::vector<int> rows = visible_rows(t);
        const auto at = std::find(rows.begin(), rows.end(), index) - rows.begin();
        const auto want = at + (flag == TVGN_NEXTVISIBLE ? 1 : -1);
        // An item under a closed parent is not in rows, so at equals the size and it has no
        // visible neighbour.
        found = at < static_cast<long>(rows.size()) && want >= 0 &&
                        want < static_cast<long>(rows.size())
                    ? rows[want]
                    : -1;
    }
    return reinterpret_cast<LRESULT>(handle_of(found));
}

// The two low bits of how choose the action: 1 closes, 2 opens, 3 toggles, and neither returns
// FALSE.
LRESULT expand(HWND hwnd, Tree& t, UINT how, HTREEITEM item) {
    const int index = index_of(t, item);
    if (index < 0 || (how & TVE_TOGGLE) == 0)
        return FALSE;
    Node& n = t.nodes[index];
    n.expanded = (how & TVE_TOGGLE) == TVE_TOGGLE ? !n.expanded : (how & TVE_EXPAND) != 0;
    // A selection hidden under a closed item moves up to it.
    for (int p = t.caret >= 0 ? t.nodes[t.caret].parent : -1; p >= 0; p = t.nodes[p].parent)
        if (p == index && !n.expanded) {
            // The parent is asked here as for other selection changes, and a refusal leaves the
            // selection where it was, although the item is closed by now.
            select(hwnd, index, TVC_UNKNOWN);
            break;
        }
    update_scroll(hwnd, trees()[hwnd]);
    return TRUE;
}

// Fills only the fields named in mask; text also needs a buffer with room. FALSE means a null
// pointer or a handle without a live item.
LRESULT get_item(const Tree& t, TVITEM* item) {
    const int index = item != nullptr ? index_of(t, item->hItem) : -1;
    if (index < 0)
        return FALSE;
    const Node& n = t.nodes[index];
    if ((item->mask & TVIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0)
        text_copy(item->pszText, static_cast<std::size_t>(item->cchTextMax), n.text);
    if ((item->mask & TVIF_PARAM) != 0)
        item->lParam = n.data;
    if ((item->mask & TVIF_STATE) != 0)
        item->state = ((index == t.caret ? TVIS_SELECTED : 0) | (n.expanded ? TVIS_EXPANDED : 0)) &
                      item->stateMask;
    if ((item->mask & TVIF_CHILDREN) != 0)
        item->cChildren = n.children.empty() ? 0 : 1;
    return TRUE;
}

// Changes only the fields named in mask; a null text empties it. Of the state just the expanded
// bit is taken, since the selection is moved with TVM_SELECTITEM.
LRESULT set_item(HWND hwnd, Tree& t, const TVITEM* item) {
    const int index = item != nullptr ? index_of(t, item->hItem) : -1;
    if (index < 0)
        return FALSE;
    Node& n = t.nodes[index];
    if ((item->mask & TVIF_TEXT) != 0)
        n.text = item->pszText != nullptr ? item->pszText : "";
    if ((item->mask & TVIF_PARAM) != 0)
        n.data = item->lParam;
    if ((item->mask & TVIF_STATE) != 0 && (item->stateMask & TVIS_EXPANDED) != 0)
        n.expanded = (item->state & TVIS_EXPANDED) != 0;
    update_scroll(hwnd, t);
    return TRUE;
}

// The arrow keys: up and down through the visible rows; right opens an item
// or goes to its first child, left closes it or goes to its parent.
void key(HWND hwnd, Tree& t, WPARAM vk) {
    if (t.caret < 0) {
        if (!t.roots.empty())
            select(hwnd, t.roots.front(), TVC_BYKEYBOARD);
        return;
    }
    const Node& n = t.nodes[t.caret];
    int to = -1;
    // At the first or last row next_item gives null, which index_of turns into -1, so the
    // selection stays.
    if (vk == VK_UP || vk == VK_DOWN)
        to = index_of(t, reinterpret_cast<HTREEITEM>(
                             next_item(t, vk == VK_DOWN ? TVGN_NEXTVISIBLE : TVGN_PREVIOUSVISIBLE,
                                       handle_of(t.caret))));
    else if (vk == VK_RIGHT && !n.children.empty() && !n.expanded)
        expand(hwnd, t, TVE_EXPAND, handle_of(t.caret));
    else if (vk == VK_RIGHT && !n.children.empty())
        to = n.children.front();
    else if (vk == VK_LEFT && n.expanded)
        expand(hwnd, t, TVE_COLLAPSE, handle_of(t.caret));
    else if (vk == VK_LEFT)
        to = n.parent;
    if (to >= 0)
        select(hwnd, to, TVC_BYKEYBOARD);
}

// Moves first without checking it, since update_scroll clamps it: page up from row 1 with a page
// of 5 gives -4, which becomes 0.
LRESULT scroll(HWND hwnd, Tree& t, WORD request) {
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hwnd, SB_VERT, &si);
    const int page = shown_count(hwnd, t);
    switch (request) {
        case SB_LINEUP:
            --t.first;
            break;
        case SB_LINEDOWN:
            ++t.first;
            break;
        case SB_PAGEUP:
            t.first -= page;
            break;
        case SB_PAGEDOWN:
            t.first += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            t.first = si.nTrackPos;
            break;
        default:
            return 0;
    }
    update_scroll(hwnd, t);
    return 0;
}

}  // namespace

LRESULT treeview_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    // The first message creates the window's Tree with its default values.
    Tree& t = trees()[hwnd];
    switch (msg) {
        case TVM_INSERTITEM:
            return insert(hwnd, t, reinterpret_cast<const TVINSERTSTRUCT*>(l));
        case TVM_DELETEITEM:
            return remove(hwnd, t, reinterpret_cast<HTREEITEM>(l));
        case TVM_EXPAND:
            return expand(hwnd, t, static_cast<UINT>(w), reinterpret_cast<HTREEITEM>(l));
        case TVM_GETCOUNT:
            // Items hidden under closed ones count too; deleted nodes are still in the vector and
            // must be left out.
            return std::count_if(t.nodes.begin(), t.nodes.end(),
                                 [](const Node& n) { return n.live; });
        case TVM_GETNEXTITEM:
            return next_item(t, static_cast<UINT>(w), reinterpret_cast<HTREEITEM>(l));
        case TVM_SELECTITEM: {
            const int index = index_of(t, reinterpret_cast<HTREEITEM>(l));
            // Null clears the selection, while a handle that is not null but names no live item is
            // refused, so a stale handle can't clear it by accident.
            if (w == TVGN_CARET)
                return l == 0 || index >= 0 ? select(hwnd, index, TVC_UNKNOWN) : FALSE;
            if (w != TVGN_FIRSTVISIBLE || index < 0)
                return FALSE;
            ensure_visible(hwnd, t, index);
            const std::vector<int> rows = visible_rows(t);
            // Asks for the item at the top, which the clamp allows only if a full page follows:
            // row 8 of 10 with a page of 4 ends with first at 6.
            t.first = static_cast<int>(std::find(rows.begin(), rows.end(), index) - rows.begin());
            update_scroll(hwnd, t);
            return TRUE;
        }
        case TVM_GETITEM:
            return get_item(t, reinterpret_cast<TVITEM*>(l));
        case TVM_SETITEM:
            return set_item(hwnd, t, reinterpret_cast<const TVITEM*>(l));
        case TVM_GETVISIBLECOUNT:
            return shown_count(hwnd, t);
        case TVM_ENSUREVISIBLE: {
            const int index = index_of(t, reinterpret_cast<HTREEITEM>(l));
            if (index >= 0)
                ensure_visible(hwnd, t, index);
            return index >= 0;
        }
        case TVM_SETITEMHEIGHT: {
            const int previous = t.rowHeight;
            // Zero or a negative height, such as -1, brings back the default of 16.
            t.rowHeight = static_cast<int>(w) > 0 ? static_cast<int>(w) : 16;
            update_scroll(hwnd, t);
            return previous;
        }
        case TVM_GETITEMHEIGHT:
            return t.rowHeight;
        case WM_SIZE:
            update_scroll(hwnd, t);
            return 0;
        case WM_VSCROLL:
            return scroll(hwnd, t, LOWORD(w));
        case WM_KEYDOWN:
            key(hwnd, t, w);
            return 0;
        case WM_NCDESTROY:
            // t refers to the erased entry from here on and must not be used.
            trees().erase(hwnd);
            return DefWindowProc(hwnd, msg, w, l);
        default:
            return DefWindowProc(hwnd, msg, w, l);
    }
}

// Does nothing for a disabled tree or an item that is gone. The click is reported even when the
// parent refuses the new selection.
void treeview_click(HWND tree, HTREEITEM item, bool doubleClick) {
    if (!IsWindowEnabled(tree) || index_of(trees()[tree], item) < 0)
        return;
    select(tree, index_of(trees()[tree], item), TVC_BYMOUSE);
    NMHDR hdr;
    notify_tree(tree, hdr, doubleClick ? NM_DBLCLK : NM_CLICK);
}

HTREEITEM treeview_row_item(HWND tree, int row) {
    const std::vector<int> rows = visible_rows(trees()[tree]);
    return row >= 0 && row < static_cast<int>(rows.size()) ? handle_of(rows[row]) : nullptr;
}

std::vector<TreeRow> treeview_shown_rows(HWND tree) {
    const Tree& t = trees()[tree];
    const std::vector<int> rows = visible_rows(t);
    std::vector<TreeRow> out;
    // Runs to the last visible row, beyond the page. first must not be negative here, as the cast
    // would make it huge; update_scroll sees to that.
    for (std::size_t r = static_cast<std::size_t>(t.first); r < rows.size(); ++r) {
        const Node& n = t.nodes[rows[r]];
        out.push_back({handle_of(rows[r]), depth_of(t, rows[r]), !n.children.empty(), n.expanded,
                       rows[r] == t.caret, n.text});
    }
    return out;
}

// The tree-view control: its items and their order, the visible rows, the
// selection with the parent's say, and scrolling to the selection.
#include "platform/win/treeview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace treeview_test {

// One entry for each WM_NOTIFY the parent gets: the code alone, or for selection changes "code
// old>new action".
std::vector<std::string> g_notes;
bool g_refuse = false;

// Gives "-" when the control does not accept the item. A null or deleted handle therefore reads as
// "-", and a first selection of b is noted as "->b".
std::string text_of(HWND tree, HTREEITEM item) {
    char buf[64] = {};
    TVITEM it;
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = buf;
    it.cchTextMax = sizeof buf;
    return SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it)) ? buf : "-";
}

// Notes each notification before answering it, so a refused change is still recorded. A nonzero
// answer to TVN_SELCHANGING keeps the old selection; the other notifications are answered with 0.
LRESULT parent_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg != WM_NOTIFY)
        return DefWindowProc(hwnd, msg, w, l);
    const auto* hdr = reinterpret_cast<const NMHDR*>(l);
    std::string note = std::to_string(static_cast<int>(hdr->code));
    if (hdr->code == TVN_SELCHANGING || hdr->code == TVN_SELCHANGED) {
        const auto* nm = reinterpret_cast<const NMTREEVIEW*>(l);
        note += " " + text_of(hdr->hwndFrom, nm->itemOld.hItem) + ">" +
                text_of(hdr->hwndFrom, nm->itemNew.hItem) + " " + std::to_string(nm->action);
    }
    g_notes.push_back(note);
    return hdr->code == TVN_SELCHANGING && g_refuse;
}

class TreeView : public ::testing::Test {
protected:
    void SetUp() override {
        InitCommonControls();
        WNDCLASS wc{0, parent_proc, nullptr, "TreeViewTestParent"};
        RegisterClass(&wc);
        parent_ = CreateWindowEx(0, "TreeViewTestParent", "p", WS_VISIBLE, 0, 0, 300, 300, nullptr,
                                 0, nullptr);
        // Four rows of 16 pixels are shown.
        tree_ = CreateWindowEx(0, "SysTreeView32", "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, 0, 0,
                               100, 64, parent_, 9, nullptr);
        // Cleared before the items go in, so the exact list expected in the selection test also
        // shows that inserting them notifies nobody.
        g_notes.clear();
        g_refuse = false;
        // a (b (c), d), e (f), with a open and e closed.
        a_ = Add(nullptr, "a", true);
        b_ = Add(a_, "b", false);
        c_ = Add(b_, "c", false);
        d_ = Add(a_, "d", false);
        // TVI_ROOT and the null parent used for a mean the same level: the first test finds e as
        // the next sibling of a.
        e_ = Add(TVI_ROOT, "e", false);
        f_ = Add(e_, "f", false);
    }
    // The tree is a child window and goes with its parent, so it needs no call of its own.
    void TearDown() override { DestroyWindow(parent_); }

    // Sets the expanded state at insertion, before the item can have children. That is how a is
    // open from the start and shows b and d as they are added.
    HTREEITEM Add(HTREEITEM parent, const char* text, bool open, HTREEITEM after = TVI_LAST) {
        TVINSERTSTRUCT in;
        in.hParent = parent;
        in.hInsertAfter = after;
        in.item.mask = TVIF_TEXT | TVIF_STATE;
        in.item.pszText = const_cast<char*>(text);
        in.item.state = open ? TVIS_EXPANDED : 0;
        in.item.stateMask = TVIS_EXPANDED;
        return reinterpret_cast<HTREEITEM>(
            SendMessage(tree_, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&in)));
    }
    HTREEITEM Next(UINT flag, HTREEITEM from = nullptr) {
        return reinterpret_cast<HTREEITEM>(
            SendMessage(tree_, TVM_GETNEXTITEM, flag, reinterpret_cast<LPARAM>(from)));
    }
    // Joins the texts of the rows from 0 until there is no item for a row. Closed branches are
    // left out, but rows scrolled out of view count: "abdef" has five while the control shows
    // four.
    std::string Rows() {
        std::string out;
        for (int r = 0; HTREEITEM item = treeview_row_item(tree_, r); ++r)
            out += text_of(tree_, item);
        return out;
    }
    std::string Caret() { return text_of(tree_, Next(TVGN_CARET)); }

    HWND parent_ = nullptr, tree_ = nullptr;
    HTREEITEM a_, b_, c_, d_, e_, f_;
};

TEST_F(TreeView, ItemsKeepTheirPlaceAndOpenItemsShowTheirChildren) {
    EXPECT_EQ(Rows(), "abde");
    // The count takes in the items hidden in closed branches: six items, four rows.
    EXPECT_EQ(SendMessage(tree_, TVM_GETCOUNT, 0, 0), 6);
    Add(a_, "0", false, TVI_FIRST);
    Add(a_, "x", false, b_);
    EXPECT_EQ(Rows(), "a0bxde");
    // TVGN_NEXT and TVGN_PREVIOUS stay among siblings, while TVGN_NEXTVISIBLE follows the rows.
    // After d comes e, one level up; after the closed b comes its sibling x, not c; f lies in the
    // closed e and has no answer.
    struct Case {
        UINT flag;
        HTREEITEM from;
        HTREEITEM want;
    } cases[] = {
        {TVGN_ROOT, nullptr, a_},
        {TVGN_NEXT, a_, e_},
        {TVGN_PREVIOUS, e_, a_},
        {TVGN_NEXT, e_, nullptr},
        {TVGN_PARENT, c_, b_},
        {TVGN_PARENT, a_, nullptr},
        {TVGN_CHILD, b_, c_},
        {TVGN_CHILD, c_, nullptr},
        {TVGN_NEXTVISIBLE, d_, e_},
        {TVGN_NEXTVISIBLE, b_, Next(TVGN_NEXT, b_)},
        {TVGN_NEXTVISIBLE, f_, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Next(c.flag, c.from), c.want) << c.flag << " from " << text_of(tree_, c.from);
    SendMessage(tree_, TVM_EXPAND, TVE_TOGGLE, reinterpret_cast<LPARAM>(b_));
    SendMessage(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(e_));
    EXPECT_EQ(Rows(), "a0bcxdef");
    SendMessage(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(b_));  // with c
    EXPECT_EQ(Rows(), "a0xdef");
    EXPECT_EQ(text_of(tree_, c_), "-");
    // Six at first, two added, then b deleted together with c: six again.
    EXPECT_EQ(SendMessage(tree_, TVM_GETCOUNT, 0, 0), 6);
}

TEST_F(TreeView, SelectionAsksTheParentAndTellsIt) {
    // The number is a row, not an item: with rows a, b, d, e, row 1 is b and row 2 is d. The 1 at
    // the end of the expected notes is TVC_BYMOUSE.
    ControlChoose(tree_, 1);  // b
    EXPECT_EQ(Caret(), "b");
    const std::string changing = std::to_string(static_cast<int>(TVN_SELCHANGING));
    const std::string changed = std::to_string(static_cast<int>(TVN_SELCHANGED));
    EXPECT_EQ(g_notes, (std::vector<std::string>{changing + " ->b 1", changed + " ->b 1",
                                                 std::to_string(static_cast<int>(NM_CLICK))}));
    g_refuse = true;
    ControlChoose(tree_, 2);
    EXPECT_EQ(Caret(), "b");
    g_refuse = false;
    g_notes.clear();
    ControlDoubleClick(tree_, 2);  // d
    EXPECT_EQ(Caret(), "d");
    EXPECT_EQ(g_notes.back(), std::to_string(static_cast<int>(NM_DBLCLK)));

    // The text of an item changes; the selected one says so.
    TVITEM it;
    it.mask = TVIF_TEXT;
    it.hItem = d_;
    it.pszText = const_cast<char*>("D!");
    EXPECT_TRUE(SendMessage(tree_, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&it)));
    it.mask = TVIF_STATE;
    // Asks for both bits, so the equality below also shows that d is not expanded.
    it.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
    SendMessage(tree_, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
    EXPECT_EQ(it.state, TVIS_SELECTED);
    EXPECT_EQ(Rows(), "abD!e");

    // Closing the selection's parent moves the selection up to it; a
    // deleted selection leaves none.
    SendMessage(tree_, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(a_));
    EXPECT_EQ(Caret(), "a");
    SendMessage(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a_));
    EXPECT_EQ(Next(TVGN_CARET), nullptr);
    EXPECT_EQ(Rows(), "e");
}

TEST_F(TreeView, KeysAndSelectionScrollTheRowsShown) {
    // Opening e makes five rows for a window of four, which leaves exactly one row to scroll.
    SendMessage(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(e_));
    EXPECT_EQ(Rows(), "abdef");
    EXPECT_EQ(SendMessage(tree_, TVM_GETVISIBLECOUNT, 0, 0), 4);
    SetFocus(tree_);
    // Each key starts from the selection the one before left. Down with no selection takes the
    // first row. Right on the open a goes to its child b, on the closed b opens it, and then goes
    // on to c. Left goes back to b, closes it, then moves to a, where up has nowhere to go.
    const std::pair<BYTE, const char*> keys[] = {
        {VK_DOWN, "a"}, {VK_RIGHT, "b"}, {VK_RIGHT, "b"}, {VK_RIGHT, "c"},
        {VK_LEFT, "b"}, {VK_LEFT, "b"},  {VK_LEFT, "a"},  {VK_UP, "a"},
    };
    for (const auto& [vk, want] : keys) {
        SendMessage(tree_, WM_KEYDOWN, vk, 0);
        EXPECT_EQ(Caret(), want) << int{vk};
    }
    EXPECT_EQ(Rows(), "abdef");  // b was closed again by the second left
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), a_);
    // The view moves just far enough: to have row 4 as the last of four rows, the first must be
    // row 1, which is b.
    ControlChoose(tree_, 4);  // f: one row below the four shown
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), b_);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    GetScrollInfo(tree_, SB_VERT, &si);
    // The range is in rows: nMax is the index of the last one, 4, and the furthest position is
    // nMax - nPage + 1 = 4 - 4 + 1 = 1.
    EXPECT_EQ(si.nPos, 1);
    EXPECT_EQ(si.nMax, 4);
    EXPECT_EQ(si.nPage, 4u);
    SendMessage(tree_, WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), a_);
    SendMessage(tree_, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);  // no further than the last page
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), b_);
    ASSERT_EQ(treeview_shown_rows(tree_).size(), 4u);
    // With b at the top the rows shown are b, d, e and f, so index 3 is f. The scrolling in
    // between did not change the selection.
    EXPECT_EQ(treeview_shown_rows(tree_)[3].text, "f");
    EXPECT_TRUE(treeview_shown_rows(tree_)[3].selected);
    EXPECT_EQ(treeview_shown_rows(tree_)[3].depth, 1);
}

}  // namespace treeview_test

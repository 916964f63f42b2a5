// The standard controls: their state, what a person's acts do to them and
// the notifications their parent gets.
#include "platform/win/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

// Drives the standard controls by messages and by the Control... helpers that act for a person,
// then checks both the state read back and what the parent was told. Notifications end in
// parent_proc, which adds a line to g_notes for each and also answers the controls' questions:
// callback texts, item heights, whether a spin may move. Tests mostly compare the whole list, so
// the number and order of notifications count as much as their content. The fixture makes a new
// parent and empties the list before each test, and the ids given to Make are the ones the lines
// show.
std::vector<std::string> g_notes;
// What the parent returns for UDN_DELTAPOS: nonzero refuses the step. SetUp puts it back to 0,
// since a test that sets it does not.
LRESULT g_refuseSpin = 0;

// A list view's callback texts: "<data>:<column>", copied into the buffer
// for column 0 and pointed at for the others.
std::string g_pointed;
void answer_text(LVITEM& item) {
    const std::string text = std::to_string(item.lParam) + ":" + std::to_string(item.iSubItem);
    if (item.iSubItem == 0) {
        // The copy is bounded by the control's own buffer size, so a longer text would be cut and
        // still end in a null.
        snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
    } else {
        // The control reads the pointer after this function has returned, so the text must outlive
        // the call. The one global is overwritten by the next answer for a column other than 0.
        g_pointed = text;
        item.pszText = g_pointed.data();
    }
}

LRESULT parent_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    // The low word is the control's id and the high word its notification code, so "command 7 1"
    // is code 1 from control 7. The message is recorded and then still goes on to DefWindowProc.
    if (msg == WM_COMMAND)
        g_notes.push_back("command " + std::to_string(LOWORD(w)) + " " + std::to_string(HIWORD(w)));
    // Codes are unsigned in the header; the cast to int makes the common ones show as the negative
    // numbers the tests list.
    if (msg == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(l);
        g_notes.push_back("notify " + std::to_string(hdr->idFrom) + " " +
                          std::to_string(static_cast<int>(hdr->code)));
        if (hdr->code == LVN_GETDISPINFO)
            answer_text(reinterpret_cast<NMLVDISPINFO*>(l)->item);
        // The width is asked for while the notification is still being handled, so the line shows
        // the proposed width beside the one in force: "to 75 from 0".
        if (hdr->code == HDN_ENDTRACK) {
            auto* nm = reinterpret_cast<NMHEADER*>(l);
            g_notes.back() += " column " + std::to_string(nm->iItem) + " to " +
                              std::to_string(nm->pitem->cxy) + " from " +
                              std::to_string(SendMessage(hdr->hwndFrom, LVM_GETCOLUMNWIDTH,
                                                         static_cast<WPARAM>(nm->iItem), 0));
        }
        if (hdr->code == LVN_COLUMNCLICK)
            g_notes.back() +=
                " column " + std::to_string(reinterpret_cast<NMLISTVIEW*>(l)->iSubItem);
        // For a spin the result is a decision, nonzero meaning no; other notifications get 0.
        return hdr->code == UDN_DELTAPOS ? g_refuseSpin : 0;
    }
    if (msg == WM_MEASUREITEM) {  // an owner-drawn item is 10 pixels a place from the top
        auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
        // Item 0 gets 10 pixels and item 2 gets 30. Since the height depends on the place at the
        // time of asking, a test can tell a kept height from one asked for again.
        mi->itemHeight = 10 * (mi->itemID + 1);
        g_notes.push_back("measure " + std::to_string(mi->itemID));
        return TRUE;
    }
    // The line holds the item's top and bottom as the list laid them out, so the stacking can be
    // checked without looking at pixels.
    if (msg == WM_DRAWITEM) {
        auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(l);
        g_notes.push_back("draw " + std::to_string(di->itemID) + " " +
                          std::to_string(di->rcItem.top) + "-" + std::to_string(di->rcItem.bottom) +
                          ((di->itemState & ODS_SELECTED) != 0 ? " selected" : ""));
        return TRUE;
    }
    return DefWindowProc(hwnd, msg, w, l);
}

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        InitCommonControls();
        WNDCLASS wc{0, parent_proc, nullptr, "ControlsTestParent"};
        RegisterClass(&wc);
        parent = CreateWindowEx(0, "ControlsTestParent", "p", WS_VISIBLE, 0, 0, 300, 300, nullptr,
                                0, nullptr);
        // Emptied after the parent is made, so that nothing its creation may have sent counts in a
        // test.
        g_notes.clear();
        g_refuseSpin = 0;
    }
    void TearDown() override { DestroyWindow(parent); }
    // Each child is 50 by 20 pixels at the parent's corner; the height decides how many
    // owner-drawn items show. The id travels in the menu argument, as is usual for child windows.
    HWND Make(const char* cls, int id, DWORD style, const char* text = "") {
        return CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 20, parent,
                              static_cast<UINT>(id), nullptr);
    }
    HWND parent = nullptr;
};

// WS_GROUP starts a group that runs to the next control with that style, so a and b are one group
// and c is another. Clicking c leaves a checked, while clicking b clears it. The clearing itself
// sends nothing: three clicks, three commands.
TEST_F(Controls, RadioButtonsOfAGroupExcludeEachOther) {
    HWND a = Make("Button", 1, BS_AUTORADIOBUTTON | WS_GROUP);
    HWND b = Make("Button", 2, BS_AUTORADIOBUTTON);
    HWND c = Make("Button", 3, BS_AUTORADIOBUTTON | WS_GROUP);  // another group
    ControlClick(a);
    ControlClick(c);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), BST_CHECKED);
    ControlClick(b);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(c, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(g_notes, (std::vector<std::string>{"command 1 0", "command 3 0", "command 2 0"}));
}

// An act on a disabled control must change neither state nor text, and must not reach the parent
// either.
TEST_F(Controls, DisabledControlsIgnoreThePerson) {
    HWND check = Make("Button", 4, BS_AUTOCHECKBOX);
    HWND edit = Make("Edit", 5, 0, "keep");
    EnableWindow(check, FALSE);
    EnableWindow(edit, FALSE);
    ControlClick(check);
    ControlType(edit, "new");
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(GetWindowTextString(edit), "keep");
    EXPECT_TRUE(g_notes.empty());
}

TEST_F(Controls, EditsKeepTheirLimitAndReadOnlyState) {
    HWND edit = Make("Edit", 6, 0);
    SendMessage(edit, EM_LIMITTEXT, 5, 0);
    // The limit counts bytes of a double-byte encoding: "ab" is 2 and 日 makes 4, but 本 would make
    // 6, past 5. It is dropped whole rather than split, and the text ends one byte short of the
    // limit.
    ControlType(edit, "ab日本語");  // the limit falls inside 本
    EXPECT_EQ(GetWindowTextString(edit), "ab日");
    // One act of typing gives one notification, even when part of the text did not fit.
    EXPECT_EQ(g_notes, std::vector<std::string>{"command 6 768"});
    SendMessage(edit, EM_SETREADONLY, TRUE, 0);
    ControlType(edit, "x");
    EXPECT_EQ(GetWindowTextString(edit), "ab日");
}

// The cases in turn: a plain range, ends given in reverse and put in order, an end past the text
// brought back to 6, an end of -1 meaning the end of the text, and a start of -1, which drops the
// selection the case before it left.
TEST_F(Controls, EditSelectionStaysInsideTheText) {
    HWND edit = Make("Edit", 7, 0, "abcdef");
    struct Case {
        long start, end;
        DWORD wantStart, wantEnd;
    } cases[] = {{1, 3, 1, 3}, {4, 2, 2, 4}, {2, 99, 2, 6}, {0, -1, 0, 6}, {-1, 0, 0, 0}};
    for (const auto& c : cases) {
        SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        // 9 is not a wanted value in any case, so an output the control failed to write shows up
        // as a mismatch.
        DWORD start = 9, end = 9;
        const LRESULT packed = SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                           reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, c.wantStart) << c.start << "," << c.end;
        EXPECT_EQ(end, c.wantEnd) << c.start << "," << c.end;
        // The return value carries the same pair, start in the low word and end in the high one: 1
        // and 3 give 0x30001.
        EXPECT_EQ(packed, static_cast<LRESULT>(c.wantStart | c.wantEnd << 16));
    }
    SendMessage(edit, EM_SETSEL, 4, 6);
    SetWindowText(edit, "ab");  // a shorter text bounds the selection
    DWORD start = 9, end = 9;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 2u);
}

// The caret ends at the start of the old selection plus the bytes that went in: 2 + 2 = 4 for
// "XY". In the last case 5 of the 8 bytes are still taken by "acdef", which leaves 3, so 日 fits
// with its 2 and 本 does not, and the caret is at 1 + 2 = 3. A limit of 0 does not hold the text
// back, as "abcdefgh" shows.
TEST_F(Controls, ReplacingTheSelectionLeavesTheCaretAfterTheNewText) {
    struct Case {
        long start, end;
        const char* insert;
        UINT limit;
        const char* want;
        DWORD caret;
    } cases[] = {
        {2, 4, "XY", 0, "abXYef", 4},     // the selection is replaced
        {3, 3, "-", 0, "abc-def", 4},     // a caret inserts
        {0, -1, "", 0, "", 0},            // everything removed
        {6, 6, "gh", 0, "abcdefgh", 8},   // at the end
        {1, 2, "日本", 8, "a日cdef", 3},  // the limit cuts at a character boundary
    };
    for (const auto& c : cases) {
        HWND edit = Make("Edit", 8, 0, "abcdef");
        SendMessage(edit, EM_LIMITTEXT, c.limit, 0);
        SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        // Setting the limit and the selection is not part of what is checked; from here the list
        // must get exactly one change, also when the text is emptied.
        g_notes.clear();
        SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(c.insert));
        EXPECT_EQ(GetWindowTextString(edit), c.want) << c.insert;
        DWORD start = 99, end = 99;
        SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                    reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, c.caret) << c.insert;
        EXPECT_EQ(end, c.caret) << c.insert;
        EXPECT_EQ(g_notes, std::vector<std::string>{"command 8 768"}) << c.insert;
        DestroyWindow(edit);
    }
}

// The combo sorts as it adds, giving apple, fig, pear at 0, 1, 2 whatever the order of adding. The
// later indexes rest on that order.
TEST_F(Controls, ComboAndListBoxesHoldSortedItemsWithData) {
    HWND combo = Make("ComboBox", 7, CBS_DROPDOWNLIST | CBS_SORT);
    for (const char* s : {"pear", "apple", "fig"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    char text[16];
    SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "apple");
    // A start of -1 searches from the first item. The exact search ignores case but wants the
    // whole text, while the selecting search below is content with a prefix.
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("FIG")),
              1);
    EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("pe")),
              2);
    EXPECT_EQ(GetWindowTextString(combo), "pear");
    // The data is put on fig at index 1. Deleting apple moves fig to 0, and the data must move
    // with it, as must the selection, from 2 to 1.
    SendMessage(combo, CB_SETITEMDATA, 1, 99);
    SendMessage(combo, CB_DELETESTRING, 0, 0);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 0, 0), 99);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);  // pear moved up
    ControlChoose(combo, 0);
    // Selecting and deleting by message told the parent nothing; the one line comes from the
    // person's choice.
    EXPECT_EQ(g_notes, std::vector<std::string>{"command 7 1"});

    HWND list = Make("ListBox", 8, LBS_NOTIFY | LBS_MULTIPLESEL);
    for (const char* s : {"a", "b", "c"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    ControlChoose(list, 0);
    // With LBS_MULTIPLESEL the second act adds to the selection instead of replacing it, so a and
    // c are selected and b is not.
    ControlDoubleClick(list, 2);
    EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessage(list, LB_GETSEL, 1, 1), 0);
    EXPECT_EQ(g_notes.back(), "command 8 2");
}

// An owner-drawn list asks its parent for each added item's height, keeps
// it, and has the parent draw the items that show, one under the other.
TEST_F(Controls, OwnerDrawnListItemsHaveTheirOwnHeights) {
    HWND list = Make("ListBox", 7, LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS);  // 20 pixels high
    for (const char* s : {"a", "b", "c"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    // Only the new item is measured, at place 0. The others keep what they were given when added,
    // so the heights read z 10, a 10, b 20, c 30 and not 10, 20, 30, 40.
    SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("z"));
    EXPECT_EQ(g_notes,
              (std::vector<std::string>{"measure 0", "measure 1", "measure 2", "measure 0"}));
    std::vector<LRESULT> heights;
    for (int i = 0; i < 4; ++i)
        heights.push_back(SendMessage(list, LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0));
    EXPECT_EQ(heights, (std::vector<LRESULT>{10, 10, 20, 30}));
    // Four items end at index 3, so 4 is an error here, unlike in the plain list below, whose one
    // height answers for an index that has no item.
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 4, 0), LB_ERR);
    g_notes.clear();
    SendMessage(list, LB_SETCURSEL, 1, 0);
    // Drawing comes with the dispatched messages, so the queue is run dry before looking. The list
    // is 20 pixels high: z and a fill 0-20, and b, which would start at 20, is not drawn.
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&m);
    EXPECT_EQ(g_notes, (std::vector<std::string>{"draw 0 0-10", "draw 1 10-20 selected"}));
    // A plain list's items are all one height.
    HWND plain = Make("ListBox", 8, 0);
    SendMessage(plain, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
    EXPECT_EQ(SendMessage(plain, LB_GETITEMHEIGHT, 0, 0),
              SendMessage(plain, LB_GETITEMHEIGHT, 5, 0));
}

TEST_F(Controls, ProgressAndSpinStayInTheirRanges) {
    HWND bar = Make("msctls_progress32", 9, 0);
    SendMessage(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 1000));
    SendMessage(bar, PBM_SETSTEP, 333, 0);
    for (int i = 0; i < 3; ++i)
        SendMessage(bar, PBM_STEPIT, 0, 0);
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 999);
    SendMessage(bar, PBM_STEPIT, 0, 0);  // past the end: starts again
    // The overshoot is carried over: 999 + 333 = 1332, less the range of 1000, is 332.
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 332);
    // PBM_SETPOS returns the position before the change, and 5000 is then held to the top of the
    // range.
    EXPECT_EQ(SendMessage(bar, PBM_SETPOS, 5000, 0), 332);
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 1000);

    HWND buddy = Make("Edit", 10, 0);
    HWND spin = Make("msctls_updown32", 11, UDS_SETBUDDYINT);
    SendMessage(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
    // The spin takes its upper end in the low word and its lower end in the high word, so this is
    // 1 to 2, the other way about from the progress bar's range above.
    SendMessage(spin, UDM_SETRANGE, 0, MAKELPARAM(2, 1));
    ControlSpin(spin, 1);
    ControlSpin(spin, 5);
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS, 0, 0), 2);
    EXPECT_EQ(GetWindowTextString(buddy), "2");
    // A step down to 1 would be in range, so it is the parent's refusal alone that keeps the
    // position at 2.
    g_refuseSpin = 1;
    ControlSpin(spin, -1);
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS, 0, 0), 2);
}

TEST_F(Controls, ListViewRowsCellsAndSelection) {
    HWND view = Make("SysListView32", 12, LVS_REPORT | LVS_SINGLESEL);
    LVCOLUMN col;
    col.mask = LVCF_TEXT;
    col.pszText = const_cast<char*>("word");
    SendMessage(view, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&col));
    for (int i = 0; i < 3; ++i) {
        std::string text = "row" + std::to_string(i);
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = i;
        item.pszText = text.data();
        item.lParam = 100 + i;
        SendMessage(view, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
    LVITEM cell;
    cell.iSubItem = 2;
    cell.pszText = const_cast<char*>("second cell");
    // The row goes in wParam and the column in the item. Column 2's text is kept although one
    // column has been inserted.
    SendMessage(view, LVM_SETITEMTEXT, 1, reinterpret_cast<LPARAM>(&cell));
    char buffer[32];
    // The same structure now asks: iSubItem is still 2, and pszText is where the answer goes.
    cell.pszText = buffer;
    cell.cchTextMax = sizeof buffer;
    SendMessage(view, LVM_GETITEMTEXT, 1, reinterpret_cast<LPARAM>(&cell));
    EXPECT_STREQ(buffer, "second cell");

    // Row 0 is selected first so that the double-click on row 2 has a selection to take away; with
    // LVS_SINGLESEL that costs a notification of its own.
    ControlChoose(view, 0);
    g_notes.clear();
    ControlDoubleClick(view, 2);
    EXPECT_EQ(SendMessage(view, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessage(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 2);
    EXPECT_EQ(SendMessage(view, LVM_GETITEMDATA, 2, 0), 102);
    // Row 0 let go, row 2 taken, then the click and the double-click.
    EXPECT_EQ(g_notes, (std::vector<std::string>{"notify 12 -101", "notify 12 -101", "notify 12 -2",
                                                 "notify 12 -3"}));
}

// Texts asked of the parent, column widths kept and dragged, header clicks
// and a sort by the items' data.
int compare_descending(LPARAM a, LPARAM b, LPARAM sign) {
    // The sign comes from the sort message's wParam. With -1, comparing 7 to 9 gives 2, which puts
    // 7 after 9. The product is narrowed to int, so the items' data must lie close enough together
    // to fit.
    return static_cast<int>((a - b) * sign);
}

TEST_F(Controls, ListViewCallbackTextsWidthsAndSort) {
    HWND view = Make("SysListView32", 14, LVS_REPORT);
    for (int i = 0; i < 2; ++i) {
        LVCOLUMN col;
        // Column 1 leaves out the width bit, so its cx of 120 is ignored and its width reads 0,
        // the same as for a column that does not exist.
        col.mask = LVCF_TEXT | (i == 0 ? LVCF_WIDTH : 0);
        col.cx = 120;
        col.pszText = const_cast<char*>("c");
        SendMessage(view, LVM_INSERTCOLUMN, i, reinterpret_cast<LPARAM>(&col));
    }
    EXPECT_EQ(SendMessage(view, LVM_GETCOLUMNWIDTH, 0, 0), 120);
    EXPECT_EQ(SendMessage(view, LVM_GETCOLUMNWIDTH, 1, 0), 0);
    EXPECT_EQ(SendMessage(view, LVM_GETCOLUMNWIDTH, 2, 0), 0);
    char heading[8] = "";
    LVCOLUMN asked;
    asked.mask = LVCF_TEXT | LVCF_WIDTH;
    asked.pszText = heading;
    asked.cchTextMax = sizeof heading;
    EXPECT_TRUE(SendMessage(view, LVM_GETCOLUMN, 0, reinterpret_cast<LPARAM>(&asked)));
    EXPECT_STREQ(heading, "c");
    EXPECT_EQ(asked.cx, 120);
    EXPECT_FALSE(SendMessage(view, LVM_GETCOLUMN, 2, reinterpret_cast<LPARAM>(&asked)));
    EXPECT_FALSE(SendMessage(view, LVM_SETCOLUMNWIDTH, 2, 50));
    for (int i = 0; i < 3; ++i) {
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = i;
        // No text is stored for these cells. Each reading asks the parent, which builds it from
        // the item's data and the column, so row 0 with data 7 reads "7:0".
        item.pszText = LPSTR_TEXTCALLBACK;
        item.lParam = 7 + i;
        SendMessage(view, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
    LVITEM cell;
    cell.iSubItem = 1;
    cell.pszText = LPSTR_TEXTCALLBACK;
    SendMessage(view, LVM_SETITEMTEXT, 2, reinterpret_cast<LPARAM>(&cell));
    cell.pszText = const_cast<char*>("kept");
    SendMessage(view, LVM_SETITEMTEXT, 1, reinterpret_cast<LPARAM>(&cell));
    // The answer for column 0 is written into a buffer and the one for column 1 is pointed at, yet
    // both must arrive in this buffer. It starts empty, so a cell without text reads as "".
    auto text = [&](int index, int sub) {
        char buffer[16] = "";
        LVITEM get;
        get.iSubItem = sub;
        get.pszText = buffer;
        get.cchTextMax = sizeof buffer;
        SendMessage(view, LVM_GETITEMTEXT, static_cast<WPARAM>(index),
                    reinterpret_cast<LPARAM>(&get));
        return std::string(buffer);
    };
    const struct {
        int index, sub;
        const char* text;
    } cells[] = {{0, 0, "7:0"}, {2, 0, "9:0"}, {2, 1, "9:1"}, {1, 1, "kept"}, {0, 1, ""}};
    for (const auto& c : cells)
        EXPECT_EQ(text(c.index, c.sub), c.text) << c.index << "," << c.sub;

    // Sorted by data, the callback cells follow their items.
    EXPECT_TRUE(SendMessage(view, LVM_SORTITEMS, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(&compare_descending)));
    // The data now runs 9, 8, 7. The old row 2 comes first and its column 1 still asks the parent,
    // with its own data; "kept" belongs to data 8 and stays in the middle.
    EXPECT_EQ(text(0, 0), "9:0");
    EXPECT_EQ(text(0, 1), "9:1");
    EXPECT_EQ(text(1, 1), "kept");
    EXPECT_EQ(text(2, 0), "7:0");

    // The parent hears of a drag before the width changes; columns that do
    // not exist are not clicked or dragged.
    g_notes.clear();
    // Column 1 had no width set, hence "from 0". The drag of column 2 and the click on column 5
    // must leave no line, as the view has just two columns.
    ControlDragColumn(view, 1, 75);
    ControlClickColumn(view, 0);
    ControlDragColumn(view, 2, 10);
    ControlClickColumn(view, 5);
    EXPECT_EQ(SendMessage(view, LVM_GETCOLUMNWIDTH, 1, 0), 75);
    EXPECT_EQ(g_notes, (std::vector<std::string>{"notify 14 -307 column 1 to 75 from 0",
                                                 "notify 14 -108 column 0"}));
}

}  // namespace

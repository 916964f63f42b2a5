// Objects over the standard controls (platform/win/controls.h): each sends
// the control's messages. Bind one to a dialog's control with DDX_Control or
// SubclassDlgItem, or make the control with Create. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/wnd.h"
#include "platform/win/controls.h"
#include "platform/win/treeview.h"

// A control of the window class `cls`.
template <const char* cls>
class CControl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        // The common control classes must be registered before a window of one can be made.
        InitCommonControls();
        return CWnd::Create(cls, "", style | WS_CHILD, rect, parent, id);
    }
};

// The class names are named arrays because a string literal cannot be a template argument. Being
// inline, each has one address in the whole program, so CControl<kEditClass> is the same type in
// every source file.
inline constexpr char kStaticClass[] = "Static";
inline constexpr char kEditClass[] = "Edit";
inline constexpr char kButtonClass[] = "Button";
inline constexpr char kComboBoxClass[] = "ComboBox";
inline constexpr char kListBoxClass[] = "ListBox";
inline constexpr char kListViewClass[] = "SysListView32";
inline constexpr char kProgressClass[] = "msctls_progress32";
inline constexpr char kUpDownClass[] = "msctls_updown32";
inline constexpr char kTreeViewClass[] = "SysTreeView32";

class CStatic : public CControl<kStaticClass> {};

class CEdit : public CControl<kEditClass> {
public:
    // By the message's convention zero does not forbid text but stands for the control's own
    // largest length.
    void LimitText(int chars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
    void SetReadOnly(BOOL readOnly = TRUE) { SendMessage(EM_SETREADONLY, readOnly); }
    void ReplaceSel(const char* text) {
        // The 0 is the can-undo flag: the replacement cannot be undone by the user. With nothing
        // selected the text goes in at the caret.
        SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text));
    }
};

class CButton : public CControl<kButtonClass> {
public:
    // The value is one of the BST_ states, so a three-state button can also give
    // BST_INDETERMINATE; do not treat it as a plain yes or no there.
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
};

// The items of a combo or list box, through the message numbers of either.
template <const char* cls, UINT add, UINT insert, UINT remove, UINT reset, UINT count, UINT getCur,
          UINT setCur, UINT getLen, UINT getText, UINT findExact, UINT select, UINT getData,
          UINT setData>
class CListControl : public CControl<cls> {
public:
    // Gives the index of the new item, which in a sorted box need not be the last; use this result
    // for a following SetItemData. Negative results mean failure.
    int AddString(const char* text) { return Send(add, 0, text); }
    // An index of -1 appends. Unlike AddString, this does not sort, even in a box with the sort
    // style.
    int InsertString(int index, const char* text) { return Send(insert, index, text); }
    // The items after the deleted one move down by one, so a loop that deletes several should run
    // from the highest index to the lowest.
    int DeleteString(UINT index) { return Send(remove, index); }
    void ResetContent() { Send(reset, 0); }
    int GetCount() const { return Send(count, 0); }
    // Gives -1 when nothing is selected, so check it before using it as an index.
    int GetCurSel() const { return Send(getCur, 0); }
    // An index of -1 clears the selection.
    int SetCurSel(int index) { return Send(setCur, index); }
    // The search begins after item `start` and wraps round at the end; -1 searches from the first
    // item. The whole text must match, apart from case.
    int FindStringExact(int start, const char* text) const { return Send(findExact, start, text); }
    // Matches an item that merely begins with `text`, and selects it; with no match the selection
    // stays as it was.
    int SelectString(int start, const char* text) { return Send(select, start, text); }
    LPARAM GetItemData(int index) const {
        // Does not go through Send, which narrows the result to int and would cut a pointer stored
        // as item data in a 64-bit build. The `this->` is needed because the base class depends on
        // a template parameter, so an unqualified name is not looked up in it.
        return this->SendMessage(getData, static_cast<WPARAM>(index));
    }
    int SetItemData(int index, LPARAM data) {
        return static_cast<int>(this->SendMessage(setData, static_cast<WPARAM>(index), data));
    }
    // The text of item `index`; empty for no item.
    std::string GetText(int index) const {
        // A negative length is the control's error answer for a bad index. Otherwise one extra
        // byte takes the terminating null: a text of 3 characters is read into 4 bytes and then
        // cut back to 3.
        int n = Send(getLen, index);
        if (n < 0)
            return {};
        std::string text(static_cast<std::size_t>(n) + 1, '\0');
        this->SendMessage(getText, static_cast<WPARAM>(index),
                          reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(n));
        return text;
    }

private:
    // The index is an int so that -1 can be passed; the cast to WPARAM extends its sign, and the
    // control sees -1 again. Only messages whose result fits an int may use this.
    int Send(UINT msg, int w, const char* text = nullptr) const {
        return static_cast<int>(
            this->SendMessage(msg, static_cast<WPARAM>(w), reinterpret_cast<LPARAM>(text)));
    }
};

// The message numbers are matched to the template's parameters by position alone. They are all
// UINT, so two swapped entries still compile and send the wrong message; keep the order of the
// parameter list.
class CComboBox
    : public CListControl<kComboBoxClass, CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING,
                          CB_RESETCONTENT, CB_GETCOUNT, CB_GETCURSEL, CB_SETCURSEL, CB_GETLBTEXTLEN,
                          CB_GETLBTEXT, CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETITEMDATA,
                          CB_SETITEMDATA> {
public:
    void LimitText(int chars) { SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(chars)); }
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
};

// Takes the LB_ messages in the same positions as CComboBox takes the CB_ ones. The selection
// methods added here are for boxes that allow several selected items.
class CListBox : public CListControl<kListBoxClass, LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING,
                                     LB_RESETCONTENT, LB_GETCOUNT, LB_GETCURSEL, LB_SETCURSEL,
                                     LB_GETTEXTLEN, LB_GETTEXT, LB_FINDSTRINGEXACT, LB_SELECTSTRING,
                                     LB_GETITEMDATA, LB_SETITEMDATA> {
public:
    int GetSel(int index) const { return static_cast<int>(SendMessage(LB_GETSEL, 0, index)); }
    // An index of -1 applies the change to every item.
    int SetSel(int index, BOOL select = TRUE) {
        return static_cast<int>(SendMessage(LB_SETSEL, select, index));
    }
    // Gives an error value, which is negative, when the box allows only one selection.
    int GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
};

class CListCtrl : public CControl<kListViewClass> {
public:
    // A left-aligned column; a width of -1 leaves the default.
    int InsertColumn(int index, const char* heading, int width = -1);
    // `text` fills the first column; the others are set afterwards with SetItemText, using the
    // index returned here, since a sorted list may place the row elsewhere than asked. `data` is
    // what SortItems later hands to its compare function.
    int InsertItem(int index, const char* text, LPARAM data = 0);
    BOOL SetItemText(int index, int subItem, const char* text);
    std::string GetItemText(int index, int subItem) const;
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    BOOL DeleteItem(int index) {
        return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(index)));
    }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    LPARAM GetItemData(int index) const {
        return SendMessage(LVM_GETITEMDATA, static_cast<WPARAM>(index));
    }
    BOOL SetItemState(int index, UINT state, UINT mask);
    // Bits outside `mask` come back as zero.
    UINT GetItemState(int index, UINT mask) const {
        return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(index), mask));
    }
    // The search starts after item `after`, so -1 starts at the top. Passing each result back in
    // visits the matching items in turn until -1 comes back.
    int GetNextItem(int after, UINT flags) const {
        return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(after), flags));
    }
    UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
    int GetColumnWidth(int column) const {
        return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
    }
    BOOL SetColumnWidth(int column, int width) {
        // The width travels in 16 bits, so larger values are cut: 65636 would arrive as 100.
        return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                                             MAKELPARAM(static_cast<WORD>(width), 0)));
    }
    // Orders the items by `compare` of their data and `sortData`.
    BOOL SortItems(PFNLVCOMPARE compare, LPARAM sortData) {
        // The compare function gets the data of two items, not their indexes, with sortData as its
        // third argument, and answers negative, zero or positive. Items inserted with the default
        // data of 0 cannot be told apart by it.
        return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, static_cast<WPARAM>(sortData),
                                             reinterpret_cast<LPARAM>(compare)));
    }
};

class CProgressCtrl : public CControl<kProgressClass> {
public:
    void SetRange(short low, short high) {
        // The low limit goes in the low word, the reverse of CSpinButtonCtrl. A range of 0 to 100
        // is sent as 0x00640000.
        SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(low), static_cast<WORD>(high)));
    }
    // Gives the position before the change, as StepIt does.
    int SetPos(int pos) {
        return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos)));
    }
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
    int SetStep(int step) {
        return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step)));
    }
    int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
};

class CSpinButtonCtrl : public CControl<kUpDownClass> {
public:
    void SetRange(short low, short high) {
        // This message wants the high limit in the low word. A range of 1 to 10 is sent as
        // 0x0001000A.
        SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(high), static_cast<WORD>(low)));
    }
    int SetPos(int pos) {
        return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(pos), 0)));
    }
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
    // A null buddy removes the present one. The result is the window that was the buddy before.
    CWnd* SetBuddy(CWnd* buddy) {
        return FromHandle(reinterpret_cast<HWND>(SendMessage(
            UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy != nullptr ? buddy->m_hWnd : nullptr))));
    }
};

class CTreeCtrl : public CControl<kTreeViewClass> {
public:
    HTREEITEM InsertItem(const char* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item) {
        return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
    }
    // TVI_ROOT as the item to delete stands for the whole tree.
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    BOOL Expand(HTREEITEM item, UINT code) {
        return static_cast<BOOL>(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
    }
    // The relation asked for is in `code`, and a null result means there is no such item. To walk
    // the tree, begin at GetRootItem, go along a level with GetNextSiblingItem and down with
    // GetChildItem.
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
        return reinterpret_cast<HTREEITEM>(
            SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
    }
    // TVGN_ROOT and TVGN_CARET do not start from an item, so null is passed for it.
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    // A null item leaves nothing selected.
    BOOL SelectItem(HTREEITEM item) {
        return static_cast<BOOL>(
            SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)));
    }
    std::string GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const char* text);
    UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
};

// An owner-drawn button showing one of four bitmaps (up, down, focused,
// disabled). The layer keeps their names for the display to draw.
class CBitmapButton : public CButton {
public:
    BOOL LoadBitmaps(const char* up, const char* down = nullptr, const char* focus = nullptr,
                     const char* disabled = nullptr);
    // Binds the dialog's owner-drawn button `id` and loads the bitmaps named
    // after its caption with "U", "D", "F" and "X" added.
    BOOL AutoLoad(UINT id, CWnd* parent);
    // The bitmap shown now: disabled, else up.
    const std::string& GetShownBitmap() const;
    const std::vector<std::string>& GetBitmapNames() const { return bitmaps_; }

private:
    // Empty until LoadBitmaps succeeds, then up, down, focus and disabled in that order, with an
    // empty string for each name not given.
    std::vector<std::string> bitmaps_;
};

/*
 * Packs arguments into the item structures that list view and tree view messages take, and unpacks
 * the text that comes back. The structures live on the stack, which is enough because SendMessage
 * returns only after the control has handled them. The bitmap button works differently: it sends
 * nothing to draw and just records four names, from which GetShownBitmap picks.
 */
#include "platform/mfc/controls.h"

int CListCtrl::InsertColumn(int index, const char* heading, int width) {
    LVCOLUMN col;
    // A negative width leaves LVCF_WIDTH out of the mask, so the control does not use cx.
    col.mask = LVCF_TEXT | (width >= 0 ? LVCF_WIDTH : 0);
    // The structure's text pointer is not const because it also serves for reading; an insert only
    // reads from it.
    col.pszText = const_cast<char*>(heading);
    col.cx = width;
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&col)));
}

int CListCtrl::InsertItem(int index, const char* text, LPARAM data) {
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = index;
    item.pszText = const_cast<char*>(text);
    item.lParam = data;
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int index, int subItem, const char* text) {
    LVITEM item;
    item.iSubItem = subItem;
    item.pszText = const_cast<char*>(text);
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

std::string CListCtrl::GetItemText(int index, int subItem) const {
    LVITEM item;
    item.iSubItem = subItem;
    // The first send's result is taken as the text length, which sizes the buffer for the second.
    // A text of 5 characters gets 6 bytes, the last for the terminating null, and resize cuts the
    // string back to 5.
    int n = static_cast<int>(
        SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    item.pszText = text.data();
    item.cchTextMax = n + 1;
    SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEM item;
    item.state = state;
    // Only the state bits named in the mask change; the others keep their value.
    item.stateMask = mask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

BOOL CBitmapButton::LoadBitmaps(const char* up, const char* down, const char* focus,
                                const char* disabled) {
    // A refused call leaves the names of an earlier one in place.
    if (up == nullptr || *up == '\0')
        return FALSE;
    bitmaps_.clear();
    // Four entries are pushed even when some names are null, so the vector is either empty or has
    // a fixed order; GetShownBitmap relies on this for index 3.
    for (const char* name : {up, down, focus, disabled})
        bitmaps_.push_back(name != nullptr ? name : "");
    return TRUE;
}

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
    if (!SubclassDlgItem(id, parent))
        return FALSE;
    // The caption can be read only once the button is bound. A caption "Go" gives "GoU", "GoD",
    // "GoF" and "GoX".
    std::string base = GetWindowText();
    return LoadBitmaps((base + "U").c_str(), (base + "D").c_str(), (base + "F").c_str(),
                       (base + "X").c_str());
}

const std::string& CBitmapButton::GetShownBitmap() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (bitmaps_.empty())
        return none;
    if (!IsWindowEnabled() && !bitmaps_[3].empty())
        return bitmaps_[3];
    return bitmaps_[0];
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCT in;
    in.hParent = parent;
    in.hInsertAfter = after;
    in.item.mask = TVIF_TEXT;
    in.item.pszText = const_cast<char*>(text);
    return reinterpret_cast<HTREEITEM>(
        SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&in)));
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    char buf[256] = {};
    TVITEM it;
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = buf;
    // The size includes the terminating null, so at most 255 characters come back.
    it.cchTextMax = sizeof buf;
    return SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it)) ? buf : "";
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text) {
    TVITEM it;
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = const_cast<char*>(text);
    return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&it)));
}

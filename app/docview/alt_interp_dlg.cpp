// The alternative-interpretation dialog: an owner-drawn list whose items are
// as tall as their word-wrapped text.
#include "app/docview/alt_interp_dlg.h"

#include <algorithm>
#include <cstdio>

#include "platform/win/gdi.h"
#include "platform/win/input.h"

namespace {

constexpr int kAltTextInset = 4;  // the text's margin inside an item
// Twice kAltTextInset: OnDrawItem starts the text 4 pixels below the item's top, which leaves 4
// below it.
constexpr int kAltItemExtra = 8;  // added to the text's height

}  // namespace

BEGIN_MESSAGE_MAP(CAltInterpDlg, CDialog)
ON_LBN_SELCHANGE(IDC_ALT_LIST, OnSelChange)
ON_LBN_DBLCLK(IDC_ALT_LIST, OnOK)
ON_MESSAGE(WM_MEASUREITEM, OnMeasureItem)
ON_MESSAGE(WM_DRAWITEM, OnDrawItem)
END_MESSAGE_MAP()

CAltInterpDlg::CAltInterpDlg(CWnd* parent) : CDialog(IDD_ALT_INTERP, parent) {}

BOOL CAltInterpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    list.SubclassDlgItem(IDC_ALT_LIST, this);
    // Set before the first AddString, because measuring and drawing refuse items at or past shown_
    // and index texts with the rest. A count of 5 with 3 texts gives 3.
    shown_ = std::min<int>(count, int(texts.size()));
    // The zero also replaces a negative count. With it OnOK accepts no selection, so an empty
    // dialog can only be cancelled.
    if (font == nullptr || shown_ < 1) {
        shown_ = 0;
        return TRUE;
    }
    // Setting the selection by LB_SETCURSEL sends no LBN_SELCHANGE, so the first position is
    // written here.
    ShowPosition(0);
    list.ResetContent();
    list.SetFont(font);
    for (int i = 0; i < shown_; ++i)
        list.AddString(texts[size_t(i)].c_str());
    list.SetCurSel(0);
    return TRUE;
}

// The item's text word-wrapped in the list's width less the margins, plus
// the item's own margin.
LRESULT CAltInterpDlg::OnMeasureItem(WPARAM, LPARAM l) {
    auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
    if (mi == nullptr || mi->CtlID != UINT(IDC_ALT_LIST) || mi->itemID >= UINT(shown_))
        return FALSE;
    RECT client{0, 0, 0, 0};
    ::GetClientRect(list.m_hWnd, &client);
    // A list 200 pixels wide leaves 192 for the text; the lower bound of 1 keeps the width
    // positive in a very narrow list.
    RECT text{0, 0, std::max(1, int(client.right) - 2 * kAltTextInset), 0};
    HDC dc = GetDC(list.m_hWnd);
    HGDIOBJ old = SelectObject(dc, font);
    const std::string& item = texts[mi->itemID];
    // DT_CALCRECT only grows the rectangle and draws nothing. The font and the other flags must
    // match those in OnDrawItem, or the text would wrap differently from its measured height.
    DrawText(dc, item.c_str(), int(item.size()), &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(list.m_hWnd, dc);
    mi->itemHeight = UINT(text.bottom - text.top + kAltItemExtra);
    return TRUE;
}

LRESULT CAltInterpDlg::OnDrawItem(WPARAM, LPARAM l) {
    auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(l);
    // The itemID of an empty list is -1, which as an unsigned value is above every index and is
    // refused here too.
    if (di == nullptr || di->CtlID != UINT(IDC_ALT_LIST) || di->itemID >= UINT(shown_))
        return FALSE;
    HDC dc = static_cast<HDC>(di->hDC);
    const RECT& r = di->rcItem;
    const bool selected = (di->itemState & ODS_SELECTED) != 0;
    HBRUSH fill = CreateSolidBrush(GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    FillRect(dc, &r, fill);
    DeleteObject(fill);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text{r.left + kAltTextInset, r.top + kAltTextInset, r.right - kAltTextInset, r.bottom};
    const std::string& item = texts[di->itemID];
    DrawText(dc, item.c_str(), int(item.size()), &text, DT_WORDBREAK | DT_NOPREFIX);
    // The frame one pixel outside the item's left, right and bottom edges.
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, r.left - 1, r.top, nullptr);
    LineTo(dc, r.left - 1, r.bottom);
    LineTo(dc, r.right, r.bottom);
    // LineTo leaves out its end point, so ending at top - 1 still paints the pixel at the top
    // edge.
    LineTo(dc, r.right, r.top - 1);
    // The old pen goes back first, as a pen still selected into a device context must not be
    // deleted.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SelectObject(dc, old);
    // Painting the selected item also refreshes the position, even when no LBN_SELCHANGE came.
    if (selected)
        ShowPosition(int(di->itemID));
    return TRUE;
}

void CAltInterpDlg::OnSelChange() {
    const int index = list.GetCurSel();
    if (index >= 0)
        ShowPosition(index);
}

void CAltInterpDlg::ShowPosition(int index) {
    char text[32];
    // Two ints of at most 11 characters, the separator and the NUL need 26 bytes, so the buffer
    // always suffices.
    std::snprintf(text, sizeof text, "%d / %d", index + 1, shown_);
    SetDlgItemText(IDC_ALT_POSITION, text);
}

// Also reached by a double click on the list. Without a valid selection it beeps and the dialog
// stays open.
void CAltInterpDlg::OnOK() {
    const int index = list.m_hWnd != nullptr ? list.GetCurSel() : -1;
    if (index < 0 || index >= shown_) {
        MessageBeep(0);
        list.SetFocus();
        return;
    }
    // From here count is the result and no longer the number of items. The index fits, as it is
    // below shown_, which never exceeds the old count.
    count = int16_t(index);
    EndDialog(IDOK);
}

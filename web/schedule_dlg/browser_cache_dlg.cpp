// The browser-cache dialog: the listing's URLs, sorted on request, and the
// chosen ones added to the schedule.
#include "web/schedule_dlg/browser_cache_dlg.h"

#include <cstdio>
#include <cstring>

#include "platform/mfc/app.h"
#include "web/schedule_dlg/schedule_dlg.h"

namespace {

// Fills a resizable dialog with one list row per cached page and hands the selected rows' URLs to
// the schedule. Each row carries a pointer into the caller's listing instead of a copy, and the
// display, sort and add handlers all cast it back. The vector must therefore outlive the dialog
// and must not grow or shrink while the dialog is open. The margins measured at opening drive
// every later layout.
constexpr int kButtons[3] = {IDOK, IDCANCEL, IDC_CACHE_ADD};

int compare_urls(LPARAM a, LPARAM b, LPARAM direction) {
    const int c = std::strcmp(reinterpret_cast<const BrwsCacheEntry*>(a)->url.c_str(),
                              reinterpret_cast<const BrwsCacheEntry*>(b)->url.c_str());
    // strcmp may return any positive or negative number, so it is cut to -1, 0 or 1 before the
    // direction is applied. "a" against "b" gives -1; with direction -1 that becomes 1 and "b"
    // comes first.
    return ((c > 0) - (c < 0)) * static_cast<int>(direction);
}

}  // namespace

BEGIN_MESSAGE_MAP(CBrowserCacheDlg, CDialog)
ON_NOTIFY(LVN_GETDISPINFO, IDC_CACHE_LIST, OnGetDispInfo)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_CACHE_LIST, OnColumnClick)
ON_BN_CLICKED(IDC_CACHE_ADD, OnAdd)
END_MESSAGE_MAP()

CBrowserCacheDlg::CBrowserCacheDlg(CScheduleCmd& cmd, const std::vector<BrwsCacheEntry>* listing,
                                   CWnd* parent)
    : CDialog(IDD_BROWSER_CACHE, parent), cmd_(cmd), listing_(listing) {}

void CBrowserCacheDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CACHE_LIST, list_);
}

BOOL CBrowserCacheDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    RECT inside;
    list_.GetClientRect(&inside);
    // The width of a vertical scroll bar is left free, so a long list does not need a horizontal
    // one as well.
    list_.InsertColumn(0, AfxLoadString(IDS_SCHEDULE_COL_URL, "URL").c_str(),
                       inside.right - inside.left - GetSystemMetrics(SM_CXVSCROLL));
    list_.DeleteAllItems();
    if (listing_ != nullptr)
        for (std::size_t i = 0; i < listing_->size(); ++i)
            list_.InsertItem(static_cast<int>(i), LPSTR_TEXTCALLBACK,
                             reinterpret_cast<LPARAM>(&(*listing_)[i]));
    // A non-empty client_ is also the sign for WindowProc that layout may start.
    GetClientRect(&client_);
    const RECT list = ChildRect(IDC_CACHE_LIST);
    // Right and bottom are distances from the client edge, not coordinates. In a 400x300 client, a
    // list at (10, 10, 390, 250) gives margins 10, 10, 10, 50; at 500x400 Arrange makes it 480
    // wide and 340 high.
    listMargins_ =
        RECT{list.left, list.top, client_.right - list.right, client_.bottom - list.bottom};
    for (int i = 0; i < 3; ++i) {
        const RECT button = ChildRect(kButtons[i]);
        buttonOffsets_[i] = POINT{client_.right - button.left, client_.bottom - button.top};
    }
    return TRUE;
}

// A child's rectangle in the dialog's client coordinates.
RECT CBrowserCacheDlg::ChildRect(int id) const {
    RECT r{0, 0, 0, 0};
    CWnd* child = GetDlgItem(id);
    // A missing control gives an empty rectangle at the origin; Arrange skips a missing button by
    // its own test.
    if (child == nullptr)
        return r;
    child->GetWindowRect(&r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    for (POINT& p : corners)
        ScreenToClient(m_hWnd, &p);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CBrowserCacheDlg::Arrange(int width, int height) {
    list_.MoveWindow(listMargins_.left, listMargins_.top,
                     width - listMargins_.right - listMargins_.left,
                     height - listMargins_.bottom - listMargins_.top);
    for (int i = 0; i < 3; ++i) {
        CWnd* button = GetDlgItem(kButtons[i]);
        if (button == nullptr)
            continue;
        // Only the button's present size is taken from here; its place comes from the stored
        // offsets.
        const RECT r = ChildRect(kButtons[i]);
        button->MoveWindow(width - buttonOffsets_[i].x, height - buttonOffsets_[i].y,
                           r.right - r.left, r.bottom - r.top);
    }
}

LRESULT CBrowserCacheDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Sizes that arrive before OnInitDialog has measured the margins are passed over, as the list
    // is not attached yet.
    if (msg == WM_SIZE && !IsRectEmpty(&client_))
        Arrange(LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam)));
    return CDialog::WindowProc(msg, wParam, lParam);
}

void CBrowserCacheDlg::OnGetDispInfo(NMHDR* hdr, LRESULT* result) {
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(hdr)->item;
    // The text goes into the control's own buffer, cut to cchTextMax with its ending zero.
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s",
                      reinterpret_cast<const BrwsCacheEntry*>(item.lParam)->url.c_str());
    *result = 0;
}

void CBrowserCacheDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // sortColumn_ starts at -1, so the first click sorts ascending and further clicks on the same
    // column alternate.
    sortDirection_ = column == sortColumn_ ? -sortDirection_ : 1;
    sortColumn_ = column;
    list_.SortItems(compare_urls, sortDirection_);
    *result = 0;
}

void CBrowserCacheDlg::OnAdd() {
    // Each search starts after the row found last; -1 starts at the top and is also the result
    // that ends the loop.
    for (int i = list_.GetNextItem(-1, LVNI_SELECTED); i >= 0;
         i = list_.GetNextItem(i, LVNI_SELECTED))
        cmd_.AddPage(reinterpret_cast<const BrwsCacheEntry*>(list_.GetItemData(i))->url, "");
}

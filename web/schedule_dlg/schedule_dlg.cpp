// The schedule window: its list, its layout kept in the registry, its
// commands and its closing.
#include "web/schedule_dlg/schedule_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/mfc/app.h"
#include "platform/win/message_box.h"
#include "web/schedule_dlg/browser_cache_dlg.h"
#include "web/schedule_dlg/schedule_update_dlg.h"

namespace {

// Shows the schedule as list rows that hold raw entry pointers, and carries out the user's changes
// on the entries behind them. An entry can go while its row remains, so a row's pointer is looked
// up in the schedule before it is used. Texts are fetched when a row is drawn, so a changed entry
// needs only a redraw, while added or removed entries need a refill. Closing by any of the
// handlers here ends in DestroyWindow, which stores the layout and finally deletes the object.
const UINT kHeadings[kScheduleColumns] = {IDS_SCHEDULE_COL_URL, IDS_SCHEDULE_COL_TIMING,
                                          IDS_SCHEDULE_COL_STATUS, IDS_SCHEDULE_COL_TITLE};
const char* const kHeadingTexts[kScheduleColumns] = {"URL", "ｽｹｼﾞｭｰﾙ", "前回更新日時", "ﾀｲﾄﾙ"};

// Makes the registry value names: "ColumnWidth" with 2 gives "ColumnWidth2".
std::string numbered(const char* name, int n) {
    return name + std::to_string(n);
}

int profile_int(const char* name, int n, int fallback) {
    // The cast to int keeps negative values usable, both the -1 fallback and window edges left of
    // or above the main screen.
    return static_cast<int>(
        AfxGetApp()->GetProfileInt(kScheduleSection, numbered(name, n).c_str(), fallback));
}

void write_profile_int(const char* name, int n, int value) {
    AfxGetApp()->WriteProfileInt(kScheduleSection, numbered(name, n).c_str(), value);
}

// The entry an item carries while it is still in the schedule; an item the
// list kept after its entry went is no entry.
ScheduleEntry* live_entry(const CScheduleCmd& cmd, LPARAM data) {
    // Only addresses are compared, so a pointer to a freed entry is not followed. The search is
    // linear and runs for each text request and twice for each sort comparison.
    for (const auto& e : cmd.Entries())
        if (reinterpret_cast<LPARAM>(e.get()) == data)
            return e.get();
    return nullptr;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

// --- The list -----------------------------------------------------------------

LRESULT CScheduleListCtrl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_RBUTTONUP) {
        CMenu menu;
        if (menu.LoadMenu(IDR_SCHEDULE_POPUP) && menu.GetSubMenu(0) != nullptr) {
            // The signed macros matter, since coordinates can be negative. The popup wants screen
            // coordinates while the message carries client ones.
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(&at);
            // The list itself owns the popup, so the chosen command arrives in its OnCommand and
            // goes on to the dialog from there.
            menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
        }
        return 0;
    }
    return CListCtrl::WindowProc(msg, wParam, lParam);
}

BOOL CScheduleListCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    // owner is null until the dialog's OnInitDialog sets it. TRUE reports the command as handled,
    // so it is not routed further from the list.
    if (owner != nullptr)
        owner->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

// --- The dialog -----------------------------------------------------------------

BEGIN_MESSAGE_MAP(CScheduleDlg, CDialog)
ON_COMMAND(ID_SCHEDULE_DELETE, OnDelete)
ON_COMMAND(ID_SCHEDULE_ADD, OnAdd)
ON_COMMAND(ID_SCHEDULE_SETTINGS, OnSettings)
ON_UPDATE_COMMAND_UI(ID_SCHEDULE_SETTINGS, OnUpdateNeedsSelection)
ON_COMMAND(ID_SCHEDULE_TRANS_NOW, OnTranslateNow)
ON_COMMAND(ID_SCHEDULE_SHOW_RESULT, OnShowResult)
ON_COMMAND(ID_SCHEDULE_TRANS_ALL_NOW, OnTranslateAllNow)
ON_COMMAND(ID_SCHEDULE_ADD_FROM_CACHE, OnAddFromCache)
ON_COMMAND(ID_SCHEDULE_ADD_LOCAL_FILE, OnAddLocalFile)
ON_NOTIFY(LVN_GETDISPINFO, IDC_SCHEDULE_LIST, OnGetDispInfo)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_SCHEDULE_LIST, OnColumnClick)
ON_NOTIFY(NM_DBLCLK, IDC_SCHEDULE_LIST, OnDoubleClick)
ON_NOTIFY(HDN_ENDTRACK, IDC_SCHEDULE_LIST, OnEndTrack)
END_MESSAGE_MAP()

CScheduleDlg::CScheduleDlg(CScheduleCmd& cmd, CWnd* parent)
    : CDialog(IDD_SCHEDULE, parent), cmd_(cmd) {}

void CScheduleDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SCHEDULE_LIST, list_);
}

BOOL CScheduleDlg::OnInitDialog() {
    // The base call runs the data exchange that attaches list_ to its control; the list can be
    // used only after it.
    CDialog::OnInitDialog();
    list_.owner = this;
    if (menu_.LoadMenu(IDR_SCHEDULE_MENU))
        SetMenu(&menu_);
    // The widths must be read before the columns are inserted with them.
    ReadLayout();
    for (int i = 0; i < kScheduleColumns; ++i)
        list_.InsertColumn(i, AfxLoadString(kHeadings[i], kHeadingTexts[i]).c_str(), widths_[i]);
    FillList();
    RECT client;
    GetClientRect(&client);
    list_.MoveWindow(client);
    return TRUE;
}

void CScheduleDlg::ReadLayout() {
    for (int i = 0; i < kScheduleColumns; ++i)
        widths_[i] = profile_int("ColumnWidth", i, 100);
    // The fallback -1 means no place has been stored yet, and the window then stays where the
    // template put it.
    if (profile_int("WindowPlacement", 0, -1) == -1)
        return;
    WINDOWPLACEMENT place;
    GetWindowPlacement(m_hWnd, &place);
    place.rcNormalPosition =
        RECT{profile_int("WindowPlacement", 0, 0), profile_int("WindowPlacement", 1, 0),
             profile_int("WindowPlacement", 2, 0), profile_int("WindowPlacement", 3, 0)};
    SetWindowPlacement(m_hWnd, &place);
}

void CScheduleDlg::WriteLayout() {
    for (int i = 0; i < kScheduleColumns; ++i)
        write_profile_int("ColumnWidth", i, widths_[i]);
    WINDOWPLACEMENT place;
    if (!GetWindowPlacement(m_hWnd, &place))
        return;
    // This is the restored rectangle, so a minimised or maximised window still stores its normal
    // size. The order left, top, right, bottom is the one ReadLayout expects.
    const RECT& r = place.rcNormalPosition;
    const int values[4] = {r.left, r.top, r.right, r.bottom};
    for (int i = 0; i < 4; ++i)
        write_profile_int("WindowPlacement", i, values[i]);
}

void CScheduleDlg::FillList() {
    if (list_.m_hWnd == nullptr)
        return;
    // A refill returns the rows to schedule order, whatever column they were sorted by;
    // sortColumn_ and sortDirection_ stay as they are.
    list_.DeleteAllItems();
    int index = 0;
    for (const auto& e : cmd_.Entries()) {
        const int at =
            list_.InsertItem(index++, LPSTR_TEXTCALLBACK, reinterpret_cast<LPARAM>(e.get()));
        // InsertItem sets only column 0, so each further column has to be marked as a callback
        // itself.
        for (int column = 1; column < kScheduleColumns; ++column)
            list_.SetItemText(at, column, LPSTR_TEXTCALLBACK);
    }
}

void CScheduleDlg::SelectItem(int index) {
    if (list_.m_hWnd == nullptr)
        return;
    // Index -1 addresses all items, which clears the old selection before the one item is chosen.
    list_.SetItemState(-1, 0, LVIS_SELECTED);
    list_.SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

const std::string& CScheduleDlg::ColumnText(const ScheduleEntry& entry, int column) {
    // The result refers to the entry's own string, so it is good only while the entry lives and
    // the field is unchanged. Any column past 2 yields the title.
    switch (column) {
        case 0:
            return entry.url;
        case 1:
            return entry.description;
        case 2:
            return entry.status;
        default:
            return entry.title;
    }
}

void CScheduleDlg::OnGetDispInfo(NMHDR* hdr, LRESULT* result) {
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(hdr)->item;
    // A row whose entry has gone is drawn with empty texts.
    const ScheduleEntry* entry = live_entry(cmd_, item.lParam);
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s",
                      entry != nullptr ? ColumnText(*entry, item.iSubItem).c_str() : "");
    *result = 0;
}

// --- Sorting ----------------------------------------------------------------------

namespace {

// The sort callback receives a single LPARAM, so the three things it needs travel behind one
// pointer.
struct SortOrder {
    const CScheduleCmd* cmd;
    int column;
    int direction;
};

int compare_items(LPARAM a, LPARAM b, LPARAM order) {
    const auto* o = reinterpret_cast<const SortOrder*>(order);
    const ScheduleEntry* x = live_entry(*o->cmd, a);
    const ScheduleEntry* y = live_entry(*o->cmd, b);
    // Rows without a live entry compare as equal, as there is nothing left to read from them.
    if (x == nullptr || y == nullptr)
        return 0;
    // The timing column sorts by the kind number, not by its displayed text; the others compare
    // byte by byte. Kinds 0 and 2 give -1, and direction -1 turns that into 1, so kind 2 comes
    // first.
    const int c = o->column == 1
                      ? sign(x->kind - y->kind)
                      : sign(std::strcmp(CScheduleDlg::ColumnText(*x, o->column).c_str(),
                                         CScheduleDlg::ColumnText(*y, o->column).c_str()));
    return c * o->direction;
}

}  // namespace

void CScheduleDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    sortDirection_ = column == sortColumn_ ? -sortDirection_ : 1;
    sortColumn_ = column;
    // A local is enough because SortItems finishes all its comparisons before it returns.
    SortOrder order{&cmd_, sortColumn_, sortDirection_};
    list_.SortItems(compare_items, reinterpret_cast<LPARAM>(&order));
    *result = 0;
}

void CScheduleDlg::OnEndTrack(NMHDR* hdr, LRESULT* result) {
    const auto* nm = reinterpret_cast<NMHEADER*>(hdr);
    // cxy means something only when HDI_WIDTH is set. The width is noted here because WriteLayout
    // stores widths_ and does not ask the list.
    if (nm->iItem >= 0 && nm->iItem < kScheduleColumns && nm->pitem != nullptr &&
        (nm->pitem->mask & HDI_WIDTH) != 0)
        widths_[nm->iItem] = nm->pitem->cxy;
    *result = 0;
}

// --- Commands ---------------------------------------------------------------------

ScheduleEntry* CScheduleDlg::SelectedEntry() const {
    // With several rows selected, the first one counts.
    const int index = list_.GetNextItem(-1, LVNI_SELECTED);
    return index < 0 ? nullptr : live_entry(cmd_, list_.GetItemData(index));
}

void CScheduleDlg::SaveIfAuto() {
    if (cmd_.AutoSave() != 0)
        cmd_.Save();
}

void CScheduleDlg::OnUpdateNeedsSelection(CCmdUI* ui) {
    ui->Enable(list_.GetSelectedCount() > 0);
}

void CScheduleDlg::OnDelete() {
    // The selection is collected before anything is deleted, because deleting a row shifts the
    // indexes after it.
    std::vector<LPARAM> chosen;
    for (int i = list_.GetNextItem(-1, LVNI_SELECTED); i >= 0;
         i = list_.GetNextItem(i, LVNI_SELECTED))
        chosen.push_back(list_.GetItemData(i));
    const std::string question = AfxLoadString(IDS_SCHEDULE_ASK_DELETE, "%sを削除しますか？");
    for (LPARAM data : chosen) {
        // Looked up again for each row, since messages are handled while a question is open and
        // the entry may have gone meanwhile.
        ScheduleEntry* entry = live_entry(cmd_, data);
        if (entry == nullptr)
            continue;
        std::vector<char> text(question.size() + entry->url.size() + 1);
        std::snprintf(text.data(), text.size(), question.c_str(), entry->url.c_str());
        // No spares only this entry; the questions for the remaining ones still follow.
        if (AfxMessageBox(text.data(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            continue;
        // The item goes with its entry, so the list never shows a freed one.
        for (int i = 0; i < list_.GetItemCount(); ++i)
            if (list_.GetItemData(i) == data)
                list_.DeleteItem(i);
        cmd_.DeleteEntry(entry);
    }
    if (!chosen.empty())
        FillList();
}

void CScheduleDlg::OnAdd() {
    if (!cmd_.CanAdd())
        return;
    // The new entry belongs to this function until Append takes it, so cancelling the dialog
    // simply discards it.
    auto entry = std::make_unique<ScheduleEntry>();
    entry->lastCheck = GetWallTime();
    CScheduleUpdateDlg dialog(cmd_, *entry, this);
    if (dialog.DoModal() != IDOK)
        return;
    entry->BuildDescription();
    cmd_.Append(std::move(entry));
    FillList();
    // FillList follows schedule order, so the entry just appended is the last row.
    SelectItem(list_.GetItemCount() - 1);
    // Marked before SaveIfAuto, which writes at once when automatic saving is on.
    cmd_.SetModified(1);
    SaveIfAuto();
}

void CScheduleDlg::OnSettings() {
    ScheduleEntry* entry = SelectedEntry();
    if (entry == nullptr)
        return;
    CScheduleUpdateDlg dialog(cmd_, *entry, this);
    dialog.DoModal();
    // The dialog edits the entry in place and sets the modified flag itself when a field differs,
    // so the flag is tested instead of the dialog's result.
    if (cmd_.IsModified() != 0) {
        list_.Invalidate();
        SaveIfAuto();
    }
}

void CScheduleDlg::OnTranslateNow() {
    if (ScheduleEntry* entry = SelectedEntry())
        cmd_.RunOne(entry);
}

void CScheduleDlg::OnTranslateAllNow() {
    cmd_.OnTranslateAllNow();
}

void CScheduleDlg::OnDoubleClick(NMHDR*, LRESULT* result) {
    OnShowResult();
    *result = 0;
}

// --- Closing ----------------------------------------------------------------------

LRESULT CScheduleDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE:
            // The first size messages can come before the list is attached.
            if (list_.m_hWnd != nullptr) {
                RECT client;
                GetClientRect(&client);
                list_.MoveWindow(client);
            }
            break;
        case WM_CLOSE:
            // The object is already deleted when this call returns, so no member may be touched
            // after it. This path does not pass through OnCancel, so the schedule is not loaded
            // again.
            DestroyWindow();
            return 0;
        case WM_DESTROY:
            // Runs before the base class sees the message, while the window still exists and its
            // placement can be read.
            OnDestroy();
            break;
        default:
            break;
    }
    return CDialog::WindowProc(msg, wParam, lParam);
}

void CScheduleDlg::OnDestroy() {
    // There is no cancel button here because the window is already being destroyed. OnOK and
    // OnCancel also arrive here through DestroyWindow, and the question is asked if the modified
    // flag is still set then.
    if (cmd_.IsModified() != 0 &&
        AfxMessageBox(IDS_SCHEDULE_ASK_SAVE, MB_YESNO | MB_ICONQUESTION) == IDYES)
        cmd_.Save();
    WriteLayout();
}

void CScheduleDlg::OnOK() {
    if (cmd_.IsModified() != 0) {
        switch (AfxMessageBox(IDS_SCHEDULE_ASK_SAVE, MB_YESNOCANCEL | MB_ICONQUESTION)) {
            case IDYES:
                cmd_.Save();
                break;
            case IDNO:
                cmd_.Load(FALSE);
                break;
            default:
                return;
        }
    } else {
        // The schedule is written even when nothing is marked as modified.
        cmd_.Save();
    }
    DestroyWindow();
}

void CScheduleDlg::OnCancel() {
    cmd_.Load(FALSE);
    DestroyWindow();
}

void CScheduleDlg::PostNcDestroy() {
    // Cleared only if it points to this window, so that the next request to show the schedule
    // makes a new one.
    if (g_scheduleDlg == this)
        g_scheduleDlg = nullptr;
    // The object must have been made with new; this is the last use of it.
    delete this;
}

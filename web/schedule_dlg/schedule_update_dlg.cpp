// The timing dialog of a schedule entry.
#include "web/schedule_dlg/schedule_update_dlg.h"

#include <algorithm>

#include "platform/mfc/app.h"

namespace {

// Edits one schedule entry through a working copy held in the dialog's members. The constructor
// splits the stored times and the weekday mask into control values, and the data exchange moves
// these to and from the controls. OnOK validates them, and only then does Apply write the
// differing fields back and mark the schedule as modified. Cancelling therefore leaves the entry
// untouched.
constexpr UINT kDayControls[] = {IDC_UPDATE_DAY_HALF, IDC_UPDATE_DAY_HOUR, IDC_UPDATE_DAY_MINUTE};
constexpr UINT kWeekControls[] = {IDC_UPDATE_WEEK_HALF, IDC_UPDATE_WEEK_HOUR,
                                  IDC_UPDATE_WEEK_MINUTE};

// The items of a time's three combos: half day, hour within it, minute.
void fill_time_combos(CWnd& dialog, const UINT (&ids)[3]) {
    CWnd* combos[3];
    for (int i = 0; i < 3; ++i) {
        combos[i] = dialog.GetDlgItem(static_cast<int>(ids[i]));
        // All three combos are needed; if one is missing, no items are added to any of them.
        if (combos[i] == nullptr)
            return;
        combos[i]->SendMessage(CB_RESETCONTENT);
    }
    auto add = [](CWnd* combo, const std::string& text) {
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    };
    add(combos[0], "午前");
    add(combos[0], "午後");
    // The positions are the encoding: hour item i stands for i, minute item i for i * 5, so the
    // minutes run from 0 to 55. Apply reverses exactly this, and the two must change together.
    for (int i = 0; i < 12; ++i) {
        add(combos[1], std::to_string(i));
        add(combos[2], std::to_string(i * 5));
    }
}

// Combo indexes of a stored time; a value out of range shows its nearest.
void split_time(int hour, int minute, int& halfIndex, int& hourIndex, int& minuteIndex) {
    // 17:37 gives half 1, hour 5 and minute index 7, which is shown as 35. Minutes above 55 show
    // as 55. Confirming the dialog stores the rounded time, which counts as a change.
    hour = std::clamp(hour, 0, 23);
    halfIndex = hour / 12;
    hourIndex = hour % 12;
    minuteIndex = std::clamp(minute, 0, 55) / 5;
}

template <typename T>
void replace(T& field, const T& value, int& changed) {
    // changed is only ever set, never cleared, so one flag can gather the result of many calls.
    if (field != value) {
        field = value;
        changed = 1;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CScheduleUpdateDlg, CDialog)
ON_BN_CLICKED(IDC_UPDATE_DAILY, OnKindChanged)
ON_BN_CLICKED(IDC_UPDATE_WEEKLY, OnKindChanged)
ON_BN_CLICKED(IDC_UPDATE_MANUAL, OnKindChanged)
ON_BN_CLICKED(IDC_UPDATE_PAGE_ONLY, EnableControls)
ON_BN_CLICKED(IDC_UPDATE_LINKED, EnableControls)
END_MESSAGE_MAP()

CScheduleUpdateDlg::CScheduleUpdateDlg(CScheduleCmd& cmd, ScheduleEntry& entry, CWnd* parent)
    : CDialog(IDD_SCHEDULE_UPDATE, parent), cmd_(cmd), entry_(entry) {
    url = entry.url;
    title = entry.title;
    split_time(entry.dayHour, entry.dayMinute, dayHalf, dayHour, dayMinute);
    split_time(entry.weekHour, entry.weekMinute, weekHalf, weekHour, weekMinute);
    // Bit n of the mask belongs to weekdays[n]: a mask of 34 (2 + 32) checks days 1 and 5.
    for (int day = 0; day < 7; ++day)
        weekdays[day] = (entry.weekMask >> day) & 1;
    cacheOnly = entry.cacheOnly != 0 ? 1 : 0;
    // Out-of-range stored values are pulled to the nearest valid one, so one of the three kind
    // buttons is always checked at opening.
    kind = std::clamp(entry.kind, 0, 2);
    depth = std::clamp(entry.depth, 0, kScheduleMaxDepth);
}

BOOL CScheduleUpdateDlg::OnInitDialog() {
    // The combos need their items before the base call, because the exchange there selects items
    // by index.
    fill_time_combos(*this, kDayControls);
    fill_time_combos(*this, kWeekControls);
    for (UINT id : {IDC_UPDATE_URL, IDC_UPDATE_TITLE})
        GetDlgItem(static_cast<int>(id))->SendMessage(EM_LIMITTEXT, kScheduleTextMax);
    CDialog::OnInitDialog();  // the exchange to the controls binds the spin
    spin_.SetRange(1, kScheduleMaxDepth);
    spin_.SetBuddy(GetDlgItem(IDC_UPDATE_DEPTH));
    // Depth 0 means the page alone and lies outside the spin's range, so 1 is shown as the
    // starting value. The exchange does not write the depth to the controls, which is why it is
    // set here.
    spin_.SetPos(depth > 0 ? depth : 1);
    SetDlgItemText(IDC_UPDATE_DEPTH, std::to_string(depth > 0 ? depth : 1).c_str());
    EnableControls();
    return TRUE;
}

void CScheduleUpdateDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_UPDATE_DEPTH_SPIN, spin_);
    DDX_Text(dx, IDC_UPDATE_URL, url);
    DDV_MaxChars(dx, url, kScheduleTextMax);
    DDX_Text(dx, IDC_UPDATE_TITLE, title);
    DDV_MaxChars(dx, title, kScheduleTextMax);
    int* indexes[] = {&dayHalf, &dayHour, &dayMinute, &weekHalf, &weekHour, &weekMinute};
    const UINT ids[] = {kDayControls[0],  kDayControls[1],  kDayControls[2],
                        kWeekControls[0], kWeekControls[1], kWeekControls[2]};
    for (int i = 0; i < 6; ++i) {
        // A combo without a selection reads as -1; the next step turns that into 0, so no negative
        // hour or minute can reach the entry.
        DDX_CBIndex(dx, static_cast<int>(ids[i]), *indexes[i]);
        *indexes[i] = std::max(*indexes[i], 0);
    }
    for (int day = 0; day < 7; ++day)
        DDX_Check(dx, static_cast<int>(kWeekdayChecks[day]), weekdays[day]);
    DDX_Check(dx, IDC_UPDATE_CACHE_ONLY, cacheOnly);
    // The position in this array is the kind number: 0 daily, 1 weekly, 2 manual.
    const int kinds[] = {IDC_UPDATE_DAILY, IDC_UPDATE_WEEKLY, IDC_UPDATE_MANUAL};
    if (dx->m_bSaveAndValidate == FALSE) {
        for (int k = 0; k < 3; ++k)
            CheckDlgButton(kinds[k], k == kind ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_UPDATE_PAGE_ONLY, depth == 0 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_UPDATE_LINKED, depth != 0 ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    for (int k = 0; k < 3; ++k)
        if (IsDlgButtonChecked(kinds[k]) == BST_CHECKED)
            kind = k;
    // The depth box is not read unless linked pages are followed, so leftover text in the disabled
    // box cannot fail the validation.
    if (IsDlgButtonChecked(IDC_UPDATE_LINKED) != BST_CHECKED) {
        depth = 0;
        return;
    }
    DDX_Text(dx, IDC_UPDATE_DEPTH, depth);
    // A depth outside the range makes UpdateData fail, and OnOK then keeps the dialog open.
    DDV_MinMaxInt(dx, depth, 1, kScheduleMaxDepth);
}

void CScheduleUpdateDlg::OnKindChanged() {
    EnableControls();
}

// The other kinds' times are disabled, and the depth unless linked pages
// are followed.
void CScheduleUpdateDlg::EnableControls() {
    // The state is read from the buttons, not from kind, which is updated only when the dialog is
    // read back.
    const bool daily = IsDlgButtonChecked(IDC_UPDATE_DAILY) == BST_CHECKED;
    const bool weekly = IsDlgButtonChecked(IDC_UPDATE_WEEKLY) == BST_CHECKED;
    for (UINT id : kDayControls)
        GetDlgItem(static_cast<int>(id))->EnableWindow(daily);
    for (UINT id : kWeekControls)
        GetDlgItem(static_cast<int>(id))->EnableWindow(weekly);
    for (UINT id : kWeekdayChecks)
        GetDlgItem(static_cast<int>(id))->EnableWindow(weekly);
    const bool linked = IsDlgButtonChecked(IDC_UPDATE_LINKED) == BST_CHECKED;
    GetDlgItem(IDC_UPDATE_DEPTH)->EnableWindow(linked);
    GetDlgItem(IDC_UPDATE_DEPTH_SPIN)->EnableWindow(linked);
}

void CScheduleUpdateDlg::OnOK() {
    // By now the members may hold new input, but the entry itself is unchanged until Apply, so
    // each early return leaves it as it was.
    if (!UpdateData(TRUE))
        return;
    int mask = 0;
    for (int day = 0; day < 7; ++day)
        mask |= weekdays[day] != 0 ? 1 << day : 0;
    if (url.empty()) {
        AfxMessageBox(IDS_SCHEDULE_NO_URL, MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(IDC_UPDATE_URL)->SetFocus();
        return;
    }
    // An empty set of days is refused only for the weekly kind; the other kinds may store a mask
    // of 0.
    if (kind == SCHEDULE_WEEKLY && mask == 0) {
        AfxMessageBox(IDS_SCHEDULE_NO_DAY, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    Apply();
    EndDialog(IDOK);
}

// Each entry field that differs takes the dialog's value.
void CScheduleUpdateDlg::Apply() {
    int changed = 0;
    int mask = 0;
    for (int day = 0; day < 7; ++day)
        mask |= weekdays[day] != 0 ? 1 << day : 0;
    // The type is named explicitly because the int members would otherwise have to match the
    // field's type exactly for T to be deduced.
    replace<int32_t>(entry_.kind, kind, changed);
    replace<int32_t>(entry_.weekMask, mask, changed);
    replace<int32_t>(entry_.cacheOnly, cacheOnly, changed);
    replace(entry_.url, url, changed);
    replace(entry_.title, title, changed);
    // The reverse of split_time: half 1 and hour 5 give 1 * 12 + 5 = 17, and minute index 7 gives
    // 35. The times of the kinds not chosen are written as well.
    replace<int32_t>(entry_.dayHour, dayHalf * 12 + dayHour, changed);
    replace<int32_t>(entry_.dayMinute, dayMinute * 5, changed);
    replace<int32_t>(entry_.weekHour, weekHalf * 12 + weekHour, changed);
    replace<int32_t>(entry_.weekMinute, weekMinute * 5, changed);
    replace<int32_t>(entry_.depth, depth, changed);
    // Confirming without a difference leaves the modified flag alone, which
    // CScheduleDlg::OnSettings relies on to decide about redrawing and saving.
    if (changed != 0)
        cmd_.SetModified(1);
    entry_.BuildDescription();
}

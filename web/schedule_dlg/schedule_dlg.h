// The schedule's dialogs. CScheduleDlg is the modeless window that lists
// the schedule (URL, timing, last result, title) and offers adding,
// deleting and timing entries (CScheduleUpdateDlg), running them now,
// showing a result in the browser and adding pages from the browser's cache
// (CBrowserCacheDlg) or from local files. The schedule command target makes
// it once (schedule_dlg_install puts the maker in its place); it deletes
// itself when it closes and clears g_scheduleDlg. Column widths and the
// window's place are kept in section "Schedule". UI thread only.
#pragma once

#include <string>

#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/menu.h"
#include "web/schedule/schedule.h"

// Resources.
constexpr UINT IDD_SCHEDULE = 164;
constexpr UINT IDR_SCHEDULE_MENU = 166;
constexpr UINT IDR_SCHEDULE_POPUP = 173;
constexpr UINT IDC_SCHEDULE_LIST = 1004;

// Commands of the dialog's menu and of its list's popup.
constexpr UINT ID_SCHEDULE_DELETE = 32874;
constexpr UINT ID_SCHEDULE_ADD = 32875;
constexpr UINT ID_SCHEDULE_SETTINGS = 32876;
constexpr UINT ID_SCHEDULE_TRANS_NOW = 32877;
constexpr UINT ID_SCHEDULE_SHOW_RESULT = 32878;
constexpr UINT ID_SCHEDULE_ADD_FROM_CACHE = 32884;
constexpr UINT ID_SCHEDULE_ADD_LOCAL_FILE = 32885;

// The column headings.
constexpr UINT IDS_SCHEDULE_COL_TITLE = 32966;
constexpr UINT IDS_SCHEDULE_COL_TIMING = 32967;
constexpr UINT IDS_SCHEDULE_COL_STATUS = 32968;
constexpr UINT IDS_SCHEDULE_COL_URL = 32969;

constexpr int kScheduleColumns = 4;
constexpr const char kScheduleSection[] = "Schedule";

class CScheduleDlg;

// The list: its commands (its popup's included) go to the dialog.
class CScheduleListCtrl : public CListCtrl {
public:
    CScheduleDlg* owner = nullptr;

protected:
    // A right click opens the first popup of menu 173 at the click.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CScheduleDlg : public CDialog {
public:
    CScheduleDlg(CScheduleCmd& cmd, CWnd* parent);

    BOOL OnInitDialog() override;
    // The close item: with unsaved changes asks to save (yes saves, no loads
    // the stored schedule again, cancel stays open).
    void OnOK() override;
    // Esc: the stored schedule is loaded again and the window closes.
    void OnCancel() override;

    // One item per entry in list order; the texts are asked when shown.
    void FillList();
    // Selects item `index` alone and shows it.
    void SelectItem(int index);

    // The list and its order, for the tests.
    CScheduleListCtrl& List() { return list_; }
    int SortColumn() const { return sortColumn_; }
    int SortDirection() const { return sortDirection_; }
    // The text of an entry's column: URL, timing, status, title.
    static const std::string& ColumnText(const ScheduleEntry& entry, int column);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void OnDelete();
    void OnAdd();
    void OnSettings();
    void OnUpdateNeedsSelection(CCmdUI* ui);
    void OnTranslateNow();
    void OnShowResult();
    void OnTranslateAllNow();
    void OnAddFromCache();
    void OnAddLocalFile();
    void OnGetDispInfo(NMHDR* hdr, LRESULT* result);
    void OnColumnClick(NMHDR* hdr, LRESULT* result);
    void OnDoubleClick(NMHDR* hdr, LRESULT* result);
    void OnEndTrack(NMHDR* hdr, LRESULT* result);
    void OnDestroy();
    void SaveIfAuto();
    ScheduleEntry* SelectedEntry() const;
    void ReadLayout();
    void WriteLayout();

    CScheduleCmd& cmd_;
    CScheduleListCtrl list_;
    CMenu menu_;
    int widths_[kScheduleColumns] = {100, 100, 100, 100};
    int sortColumn_ = -1;
    int sortDirection_ = 1;
};

// Puts the dialog's maker and its list's refill and selection in the
// schedule command target's hooks; ejdesk calls it at start-up.
void schedule_dlg_install();

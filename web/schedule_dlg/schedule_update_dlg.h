// The timing of one schedule entry (dialog 172 "更新設定"): its URL and
// title, daily or weekly time or manual update, weekdays, browser cache
// only, and the depth of linked pages. OK writes back the fields that
// changed and marks the schedule modified; an empty URL or a weekly entry
// without a weekday is refused with the dialog left open.
#pragma once

#include <string>

#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"
#include "web/schedule/schedule.h"

constexpr UINT IDD_SCHEDULE_UPDATE = 172;
constexpr UINT IDC_UPDATE_URL = 1085;
constexpr UINT IDC_UPDATE_TITLE = 1088;
constexpr UINT IDC_UPDATE_DAY_HALF = 1019;
constexpr UINT IDC_UPDATE_DAY_HOUR = 1020;
constexpr UINT IDC_UPDATE_DAY_MINUTE = 1021;
constexpr UINT IDC_UPDATE_WEEK_HALF = 1016;
constexpr UINT IDC_UPDATE_WEEK_HOUR = 1017;
constexpr UINT IDC_UPDATE_WEEK_MINUTE = 1018;
constexpr UINT IDC_UPDATE_CACHE_ONLY = 1069;
constexpr UINT IDC_UPDATE_DAILY = 1070;
constexpr UINT IDC_UPDATE_WEEKLY = 1071;
constexpr UINT IDC_UPDATE_MANUAL = 1305;
constexpr UINT IDC_UPDATE_PAGE_ONLY = 1086;
constexpr UINT IDC_UPDATE_LINKED = 1087;
constexpr UINT IDC_UPDATE_DEPTH = 1083;
constexpr UINT IDC_UPDATE_DEPTH_SPIN = 1092;
// The weekday checks, Sunday first (bit 0 of the mask) to Saturday.
constexpr UINT kWeekdayChecks[7] = {1077, 1078, 1079, 1080, 1074, 1075, 1076};
constexpr int kScheduleTextMax = 200;  // URL and title, in bytes

class CScheduleUpdateDlg : public CDialog {
public:
    CScheduleUpdateDlg(CScheduleCmd& cmd, ScheduleEntry& entry, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The fields as the controls show them.
    std::string url, title;
    int dayHalf = 0, dayHour = 0, dayMinute = 0;     // combo indexes
    int weekHalf = 0, weekHour = 0, weekMinute = 0;  // combo indexes
    int weekdays[7] = {};
    int cacheOnly = 1;
    int kind = SCHEDULE_MANUAL;
    int depth = 0;  // 0 for this page only

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnKindChanged();
    void EnableControls();
    void Apply();

    CScheduleCmd& cmd_;
    ScheduleEntry& entry_;
    CSpinButtonCtrl spin_;
};

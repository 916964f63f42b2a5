// The schedule: up to 50 web pages that ejdesk fetches and translates again
// by itself, daily or weekly at a set time, or on demand, each with the
// pages it links to down to its depth; the translated pages' links point at
// the local translated files, so the site reads offline. The list lives in
// the registry section "Schedule"; a hidden timer window tests once a
// minute which entries are due. CScheduleCmd owns the list, the timer and
// the link lists of a run, carries out the schedule commands and offers the
// operations the schedule dialogs use. What it needs of the program goes
// through ScheduleHost, which ejdesk implements. UI thread only.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/cmdtarget.h"
#include "platform/mfc/wnd.h"
#include "web/walk/tran_urls.h"

class CBwin;
class CLarkCmd;
class CMorvView;
class CScheduleCmd;

// The schedule's commands.
constexpr UINT ID_SCHEDULE_SHOW = 32869;
constexpr UINT ID_SCHEDULE_TRANS_ALL_NOW = 32881;
// ID_SCHEDULE_ADD_PAGE (32868) is the floating bar's, web/bar/bwin.h.

// The schedule's strings.
constexpr UINT IDS_SCHEDULE_DAILY = 40520;       // "毎日"
constexpr UINT IDS_SCHEDULE_FULL = 40521;        // "これ以上追加できません。"
constexpr UINT IDS_SCHEDULE_NO_URL = 40522;      // "URLを指定してください。"
constexpr UINT IDS_SCHEDULE_DONE = 40525;        // "正常終了 %d月%d日(%s)%d時%d分"
constexpr UINT IDS_SCHEDULE_FAILED = 40526;      // "更新できません %d月%d日(%s)%d時%d分"
constexpr UINT IDS_SCHEDULE_ASK_DELETE = 40527;  // "%sを削除しますか？"
constexpr UINT IDS_SCHEDULE_ASK_SAVE = 40530;  // "スケジュールの変更を保存しますか?"
constexpr UINT IDS_SCHEDULE_NO_DAY = 40531;    // "曜日を指定してください"
constexpr UINT IDS_SCHEDULE_NOT_YET = 40532;   // "未翻訳"
constexpr UINT IDS_SCHEDULE_TIME = 40536;      // " %d時%d分"
constexpr UINT IDS_SCHEDULE_DEPTH = 40537;     // " 深さ%d"
constexpr UINT IDS_SCHEDULE_MANUAL = 40538;    // "手動で更新"
constexpr UINT IDS_WEEKDAY_FIRST = 40540;      // "日" .. 40546 "土"
constexpr UINT IDS_BROWSER_UNUSABLE = 40495;   // "ブラウザを使用できません"

constexpr int kScheduleMaxEntries = 50;
// The deepest link level a run walks; a deeper registry value is clamped.
constexpr int kScheduleMaxDepth = 2;
constexpr UINT_PTR kScheduleTimerId = 2;
constexpr UINT kScheduleTickMs = 60000;

// Update kinds.
enum { SCHEDULE_DAILY = 0, SCHEDULE_WEEKLY = 1, SCHEDULE_MANUAL = 2 };

// The weekday names "日" .. "土", Sunday first, loaded from the strings.
extern std::string g_weekdayNames[7];
// The open schedule dialog; null while it is closed.
class CScheduleDlg;
extern CScheduleDlg* g_scheduleDlg;

// The schedule dialog as the schedule reaches it; the dialog's library
// installs the functions. A null function does nothing (no dialog shown).
// Refill, select and redraw are called only while a dialog is open.
struct ScheduleDialogHooks {
    // Makes the modeless dialog once (with `parent`, the view) and shows it
    // on top.
    void (*show)(CScheduleCmd& schedule, CWnd* parent) = nullptr;
    // Fills the dialog's list again from the schedule's entries.
    void (*refill)(CScheduleDlg* dialog) = nullptr;
    // Selects the list item of entry `index` (list order) alone.
    void (*select)(CScheduleDlg* dialog, int index) = nullptr;
    // Redraws the list after entries' texts changed.
    void (*redraw)(CScheduleDlg* dialog) = nullptr;

    // The calls the schedule makes: each does nothing while no dialog is
    // open or its function is null.
    void Refill() const;
    void Select(int index) const;
    void Redraw() const;
};
extern ScheduleDialogHooks g_scheduleDialogHooks;
// The trace of the runs: off unless a developer sets it; appended to
// "sch.log" in the cache folder.
extern int g_scheduleTrace;
extern std::string g_scheduleTracePath;
void sch_trace(const char* format, ...);

// One scheduled page; the registry value of each stored field is its name
// below followed by the entry's index ("%s%d").
class ScheduleEntry {
public:
    virtual ~ScheduleEntry() = default;

    std::string title;               // Title
    int32_t updateFlag = 0;          // fUpdate: kept, no other use
    std::string status;              // LastUpdate: the last run's result
    int32_t kind = SCHEDULE_MANUAL;  // kUpdate: 0 daily, 1 weekly, 2 manual
    int32_t weekMask = 0;            // kWeek: bit 0 Sunday .. bit 6 Saturday
    int32_t weekHour = 0;            // kWHour
    int32_t weekMinute = 0;          // kWMin
    int32_t dayHour = 0;             // kDHour
    int32_t dayMinute = 0;           // kDMin
    std::string description;         // the schedule column's text, built
    std::string url;                 // URL
    int32_t cacheOnly = 1;           // UseBrwsCahceOnly: fetch without HTTP
    int32_t depth = 0;               // Depth: 0 the page only, 1 or 2 levels
    time_t lastCheck = 0;            // the last due test (the layer's wall time)
    std::string resultFile;          // TranFile: the last good run's page

    void BuildDescription();
    // 2 "未翻訳"; 0 success, other codes failure, with the present time.
    void SetStatus(int code);
    // 1 when the entry's time of day passed since the last due test.
    int IsDue();
};

// What the schedule needs of the program.
class ScheduleHost {
public:
    virtual ~ScheduleHost() = default;
    virtual BOOL IsMainWndEnabled() const = 0;
    virtual CWnd* MainWnd() = 0;
    // The main frame's active view; null when there is none.
    virtual CMorvView* ActiveView() = 0;
    // The floating bar; null when the program has none.
    virtual CBwin* Bar() = 0;
    // The browser command target whose road fetches and translates a page.
    virtual CLarkCmd* Road() = 0;
    // The application's exit request.
    virtual bool ExitRequested() const = 0;
};

// The hidden window whose timer ticks the schedule once a minute.
class CScheduleTimerWnd : public CWnd {
public:
    BOOL Create(CWnd* parent, CScheduleCmd* owner);
    void Start(UINT minutes);
    void Stop();

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    UINT_PTR timerId_ = 0;
    CScheduleCmd* owner_ = nullptr;
};

class CScheduleCmd : public CCmdTarget {
public:
    // Loads the names and the schedule, starts the minute timer on a hidden
    // child of the main window, deletes an old trace and has the cache's
    // pruning and clearing forget results through this schedule.
    explicit CScheduleCmd(ScheduleHost& host);
    ~CScheduleCmd() override;

    // Commands (the message map). Show and add are enabled while the view
    // is idle and there is a browser. Adding asks the browser for its page
    // (starting the browser instead when it does not answer); translate all
    // runs every entry, manual ones too, until the person asks to stop
    // (without a browser, one warning and nothing runs).
    void OnUpdateScheduleCommand(CCmdUI* ui);
    void ShowDialog();
    void OnAddCurrentPage();
    void OnTranslateAllNow();

    // The registry section "Schedule". Entries past the 50th are not read
    // and a depth past 2 reads as 2; a list holding a malformed entry (an
    // unknown kind, an hour, minute or weekday mask out of range, a negative
    // depth) is refused whole: the schedule is then empty and the answer
    // FALSE.
    BOOL Load(BOOL resetTimes);
    void Save();

    // The list. AddPage shows the dialog and selects the entry of the same
    // title and URL, or appends a manual one; its index, -1 when full.
    int AddPage(const std::string& url, const std::string& title);
    BOOL CanAdd();  // FALSE (after 40521) with the list full
    int DeleteEntry(ScheduleEntry* entry);
    // Appends an entry made by the dialog (its description built); its
    // index.
    int Append(std::unique_ptr<ScheduleEntry> entry);
    const std::vector<std::unique_ptr<ScheduleEntry>>& Entries() const { return entries_; }
    void SetModified(int modified) { modified_ = modified; }
    int IsModified() const { return modified_; }
    int AutoSave() const { return autoSave_; }
    // Entries whose result file is `file` (all entries) lose it and read
    // "未翻訳"; a list without other unsaved changes is saved at once.
    void ForgetResult(const std::string& file);
    void ForgetAllResults();

    // The minute tick of the timer window: the due entries run, unless the
    // view is busy, the list has unsaved changes, a run is under way or
    // there is no browser (TYPE 2).
    void OnTick();

    // The runs. The tick and translate-all run entries through RunOne,
    // which a test may replace.
    virtual void RunOne(ScheduleEntry* entry);
    int RunEntry(ScheduleEntry* entry);  // 1 success, 0 failure
    // Walks the link levels below `depth`; the last page walk's status (1
    // when the person stopped it).
    int TranListURLs(unsigned mask, int depth, int noHttp);
    void ConvertAll(unsigned mask);
    void ClearLinkLists();
    // The pages of the last run by link level, for the tests.
    const std::vector<std::unique_ptr<TranURLs>>& LinkList(int level) const {
        return linkLists_[level];
    }

    ScheduleHost& Host() { return host_; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    ScheduleHost& host_;
    CBwin* bar_;
    CMorvView* view_;
    int autoSave_ = 1;
    std::vector<std::unique_ptr<TranURLs>> linkLists_[4];
    std::vector<std::unique_ptr<ScheduleEntry>> entries_;
    std::unique_ptr<CScheduleTimerWnd> timer_;
    int modified_ = 0;
};

// The link kinds a run collects and rewrites: A HREF and FRAME SRC.
constexpr unsigned kScheduleLinkMask = 193;

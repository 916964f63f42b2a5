// CScheduleCmd: the schedule's commands, its list operations and the minute
// tick; CScheduleTimerWnd, the hidden window whose timer gives the tick.
#include "web/schedule/schedule.h"

#include <unistd.h>

#include <algorithm>

#include "app/docview/morv_view.h"
#include "app/settings/settings.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "web/bar/bwin.h"
#include "web/cache/cache_settings.h"
#include "web/link/browser_link.h"
#include "web/road/lark_cmd.h"

// Keeps the list of scheduled pages and decides when each one runs. A hidden window's timer calls
// OnTick, which hands due entries to RunOne; the translate-all command sends every entry the same
// way until a stop is requested. List changes set modified_, and Save clears it; while it is set,
// ticks run nothing. Dialog updates pass through g_scheduleDialogHooks, and the cache reports
// deleted files through hooks that reach the schedule by g_forgetting. UI thread only, but runs
// pump messages, so the list can change during one.
CScheduleDlg* g_scheduleDlg = nullptr;
ScheduleDialogHooks g_scheduleDialogHooks;
int g_scheduleTrace = 0;
std::string g_scheduleTracePath;

BEGIN_MESSAGE_MAP(CScheduleCmd, CCmdTarget)
ON_COMMAND(ID_SCHEDULE_SHOW, ShowDialog)
ON_UPDATE_COMMAND_UI(ID_SCHEDULE_SHOW, OnUpdateScheduleCommand)
ON_COMMAND(ID_SCHEDULE_ADD_PAGE, OnAddCurrentPage)
ON_UPDATE_COMMAND_UI(ID_SCHEDULE_ADD_PAGE, OnUpdateScheduleCommand)
ON_COMMAND(ID_SCHEDULE_TRANS_ALL_NOW, OnTranslateAllNow)
END_MESSAGE_MAP()

void ScheduleDialogHooks::Refill() const {
    if (g_scheduleDlg != nullptr && refill != nullptr)
        refill(g_scheduleDlg);
}

void ScheduleDialogHooks::Select(int index) const {
    if (g_scheduleDlg != nullptr && select != nullptr)
        select(g_scheduleDlg, index);
}

void ScheduleDialogHooks::Redraw() const {
    if (g_scheduleDlg != nullptr && redraw != nullptr)
        redraw(g_scheduleDlg);
}

namespace schedule_cmd {

void load_weekday_names() {
    for (int day = 0; day < 7; ++day)
        g_weekdayNames[day] = AfxLoadString(IDS_WEEKDAY_FIRST + day, "");
}

// The cache forgets through the one schedule that lives.
CScheduleCmd* g_forgetting = nullptr;

// The lambdas capture nothing and look up g_forgetting at call time, so that pointer must be
// cleared before the schedule it names is gone. Null also removes the hooks themselves.
void install_forget_hooks(CScheduleCmd* schedule) {
    g_forgetting = schedule;
    if (schedule == nullptr) {
        cache_set_forget_hooks({});
        return;
    }
    cache_set_forget_hooks({[](const std::string& file) {
                                if (g_forgetting != nullptr)
                                    g_forgetting->ForgetResult(file);
                            },
                            [] {
                                if (g_forgetting != nullptr)
                                    g_forgetting->ForgetAllResults();
                            }});
}

// Disables a window for the life of the object.
class Disabled {
public:
    explicit Disabled(CWnd* wnd) : wnd_(wnd) {
        if (wnd_ != nullptr && wnd_->GetSafeHwnd() != nullptr)
            wnd_->EnableWindow(FALSE);
    }
    // The handle is tested again because the window may have been destroyed since the constructor
    // ran.
    ~Disabled() {
        if (wnd_ != nullptr && wnd_->GetSafeHwnd() != nullptr)
            wnd_->EnableWindow(TRUE);
    }

private:
    CWnd* wnd_;
};

}  // namespace schedule_cmd

// The bar and view are asked of the host once and kept as plain pointers, so the host must have
// them ready before it makes the schedule.
CScheduleCmd::CScheduleCmd(ScheduleHost& host)
    : host_(host), bar_(host.Bar()), view_(host.ActiveView()) {
    using namespace schedule_cmd;
    // The names must be there before Load, which builds each weekly entry's description from them.
    load_weekday_names();
    Load(FALSE);
    timer_ = std::make_unique<CScheduleTimerWnd>();
    if (timer_->Create(host_.MainWnd(), this))
        timer_->Start(1);
    g_scheduleTracePath = cache_folder(cache_config_from(g_settings)) + "sch.log";
    std::string native;
    // Runs only append to the trace, so without this deletion it would grow from session to
    // session.
    if (path_resolve(g_scheduleTracePath, native) == ST_OK)
        unlink(native.c_str());
    install_forget_hooks(this);
}

CScheduleCmd::~CScheduleCmd() {
    // If another schedule has installed its hooks since, they are left in place.
    if (schedule_cmd::g_forgetting == this)
        schedule_cmd::install_forget_hooks(nullptr);
    // Destroying the window sends WM_DESTROY, which stops the timer, so no tick can arrive while
    // the entries are being cleared.
    if (timer_ != nullptr && timer_->GetSafeHwnd() != nullptr)
        timer_->DestroyWindow();
    timer_.reset();
    entries_.clear();
    for (auto& list : linkLists_)
        list.clear();
}

void CScheduleCmd::OnUpdateScheduleCommand(CCmdUI* ui) {
    const bool idle = view_ != nullptr && view_->OnUpdateIdleCommand() != FALSE;
    ui->Enable(idle && g_settings.browser.kind != BK_NONE);
}

void CScheduleCmd::ShowDialog() {
    if (g_scheduleDialogHooks.show != nullptr)
        g_scheduleDialogHooks.show(*this, view_);
}

void CScheduleCmd::OnAddCurrentPage() {
    if (!host_.IsMainWndEnabled())
        return;
    // Being scoped, this enables the bar again on the early return as well as at the end.
    schedule_cmd::Disabled barOff(bar_);
    if (!Brws_IsRunning()) {
        // Links and starts the browser; the person adds the page once it shows.
        g_settings.ApplyBrowser(FALSE);
        return;
    }
    char url[512] = "";
    char title[512] = "";
    if (Brws_GetWindowInfo(url, sizeof url, title, sizeof title, kBrwsLastWindow) != nullptr)
        AddPage(url, title);
}

void CScheduleCmd::OnTranslateAllNow() {
    if (g_settings.browser.kind == BK_NONE) {
        // Every run would fail on the browser: one warning instead of one each.
        AfxMessageBox(IDS_BROWSER_UNUSABLE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Size and element are read anew on each pass, because RunOne pumps messages and the dialog
    // may delete entries meanwhile.
    for (size_t i = 0; i < entries_.size(); ++i) {
        RunOne(entries_[i].get());
        // The road's stop request is the bar's, or its own without a bar.
        CLarkCmd* road = host_.Road();
        const int stop =
            road != nullptr ? road->StopRequested() : (bar_ != nullptr ? bar_->StopRequested() : 0);
        if (stop != 0)
            break;
    }
}

int CScheduleCmd::AddPage(const std::string& url, const std::string& title) {
    // The dialog comes first because Select and Refill below do nothing while none is open.
    ShowDialog();
    // Both title and URL must match: the same URL under a new title becomes a second entry.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->title == title && entries_[i]->url == url) {
            g_scheduleDialogHooks.Select(static_cast<int>(i));
            return static_cast<int>(i);
        }
    if (!CanAdd())
        return -1;
    auto entry = std::make_unique<ScheduleEntry>();
    entry->title = title;
    entry->url = url;
    // Left at 0, the last check would make an earlier time today look missed: a page set to daily
    // 8:00 at 15:00 would run at the next tick.
    entry->lastCheck = GetWallTime();
    const int index = Append(std::move(entry));
    // Refill comes before Select, since the new index has no list item until the list is filled
    // again.
    g_scheduleDialogHooks.Refill();
    g_scheduleDialogHooks.Select(index);
    // Set before Save, which resets it to 0. Without autosave it stays 1 and holds back the ticks
    // until the list is saved or loaded again.
    modified_ = 1;
    if (autoSave_ != 0)
        Save();
    return index;
}

BOOL CScheduleCmd::CanAdd() {
    if (entries_.size() < static_cast<size_t>(kScheduleMaxEntries))
        return TRUE;
    AfxMessageBox(IDS_SCHEDULE_FULL, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

int CScheduleCmd::DeleteEntry(ScheduleEntry* entry) {
    // Only addresses are compared; `entry` is not read through, so a pointer no longer in the list
    // just finds nothing.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [entry](const auto& e) { return e.get() == entry; });
    if (it == entries_.end())
        return 1;
    // This destroys the entry, so the caller's pointer is dead from here on.
    entries_.erase(it);
    modified_ = 1;
    if (autoSave_ != 0)
        Save();
    return 1;
}

int CScheduleCmd::Append(std::unique_ptr<ScheduleEntry> entry) {
    // Also gives a new entry its "not yet translated" status when it has none. Setting modified_
    // and saving are left to the caller.
    entry->BuildDescription();
    entries_.push_back(std::move(entry));
    return static_cast<int>(entries_.size()) - 1;
}

void CScheduleCmd::ForgetResult(const std::string& file) {
    bool forgot = false;
    for (auto& e : entries_)
        if (e->resultFile == file) {
            e->resultFile.clear();
            e->SetStatus(2);
            forgot = true;
        }
    if (!forgot)
        return;
    // The registry must not name a deleted file; unsaved edits stay the
    // person's to save.
    if (modified_ == 0)
        Save();
    g_scheduleDialogHooks.Redraw();
}

void CScheduleCmd::ForgetAllResults() {
    for (auto& e : entries_) {
        e->resultFile.clear();
        e->SetStatus(2);
    }
    if (entries_.empty())
        return;
    if (modified_ == 0)
        Save();
    g_scheduleDialogHooks.Redraw();
}

void CScheduleCmd::OnTick() {
    const bool idle = view_ != nullptr && view_->OnUpdateIdleCommand() != FALSE;
    // Leaving before IsDue keeps each lastCheck as it was, so a time that passes meanwhile is not
    // lost. With a last check at 8:10 and unsaved edits until 8:45, a daily 8:30 entry still runs
    // at the next tick that day.
    if (!idle || modified_ != 0 || g_scheduleRunning != 0 || entries_.empty())
        return;
    // Without a browser every run would fail with a warning each minute.
    if (g_settings.browser.kind == BK_NONE)
        return;
    // A run pumps messages, so the list is indexed afresh each time.
    for (size_t i = 0; i < entries_.size(); ++i) {
        ScheduleEntry* e = entries_[i].get();
        // IsDue moves lastCheck on, so it answers 1 once for a given time, and a failed run is not
        // tried again at the next tick. The kind is tested first because IsDue does not tell
        // manual entries from weekly ones.
        if (e->kind != SCHEDULE_MANUAL && e->IsDue() != 0)
            RunOne(e);
    }
}

BOOL CScheduleTimerWnd::Create(CWnd* parent, CScheduleCmd* owner) {
    owner_ = owner;
    // Without WS_VISIBLE the child never shows; it exists to receive WM_TIMER.
    return CWnd::Create(nullptr, "", WS_CHILD, RECT{0, 0, 0, 0}, parent, 0);
}

void CScheduleTimerWnd::Start(UINT minutes) {
    // One minute gives 1 * 60000 ms. A result of 0 means no timer was set, and Stop then has
    // nothing to kill.
    timerId_ = SetTimer(kScheduleTimerId, minutes * kScheduleTickMs);
}

void CScheduleTimerWnd::Stop() {
    if (timerId_ != 0)
        KillTimer(timerId_);
    timerId_ = 0;
}

LRESULT CScheduleTimerWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TIMER && wParam == kScheduleTimerId) {
        if (owner_ != nullptr)
            owner_->OnTick();
        return 0;
    }
    // The timer is killed while the window handle is still valid; the message then goes on to the
    // base class.
    if (msg == WM_DESTROY)
        Stop();
    return CWnd::WindowProc(msg, wParam, lParam);
}

// The schedule in the registry section "Schedule": each entry's values are
// named by field and index ("%s%d"); a kUpdate of -1 (or none) ends the
// list.
#include <cstdio>

#include "platform/mfc/app.h"
#include "platform/win/queue.h"
#include "web/schedule/schedule.h"

namespace schedule_store {

constexpr char kSection[] = "Schedule";

std::string value_name(const char* field, int index) {
    char name[40];
    std::snprintf(name, sizeof name, "%s%d", field, index);
    return name;
}

int read_int(CWinApp& app, const char* field, int index, int defaultValue) {
    return static_cast<int>(
        app.GetProfileInt(kSection, value_name(field, index).c_str(), defaultValue));
}

std::string read_string(CWinApp& app, const char* field, int index) {
    return app.GetProfileString(kSection, value_name(field, index).c_str(), "");
}

void write_int(CWinApp& app, const char* field, int index, int value) {
    app.WriteProfileInt(kSection, value_name(field, index).c_str(), value);
}

void write_string(CWinApp& app, const char* field, int index, const std::string& value) {
    app.WriteProfileString(kSection, value_name(field, index).c_str(), value.c_str());
}

bool in_range(int value, int low, int high) {
    return value >= low && value <= high;
}

// Entry `n` of the registry; false when its values are out of range. The
// kind is read by the caller.
bool read_entry(CWinApp& app, int n, ScheduleEntry& e) {
    e.title = read_string(app, "Title", n);
    e.updateFlag = read_int(app, "fUpdate", n, 0);
    e.status = read_string(app, "LastUpdate", n);
    e.weekMask = read_int(app, "kWeek", n, 0);
    e.weekHour = read_int(app, "kWHour", n, 0);
    e.weekMinute = read_int(app, "kWMin", n, 0);
    e.dayHour = read_int(app, "kDHour", n, 0);
    e.dayMinute = read_int(app, "kDMin", n, 0);
    e.url = read_string(app, "URL", n);
    e.cacheOnly = read_int(app, "UseBrwsCahceOnly", n, 1);
    e.depth = read_int(app, "Depth", n, 0);
    e.resultFile = read_string(app, "TranFile", n);
    if (e.depth > kScheduleMaxDepth)
        e.depth = kScheduleMaxDepth;
    return in_range(e.kind, SCHEDULE_DAILY, SCHEDULE_MANUAL) && in_range(e.weekMask, 0, 0x7F) &&
           in_range(e.weekHour, 0, 23) && in_range(e.weekMinute, 0, 59) &&
           in_range(e.dayHour, 0, 23) && in_range(e.dayMinute, 0, 59) && e.depth >= 0;
}

}  // namespace schedule_store

BOOL CScheduleCmd::Load(BOOL resetTimes) {
    using namespace schedule_store;
    (void)resetTimes;  // a loaded entry's last check is always the present
    CWinApp& app = *AfxGetApp();
    autoSave_ = static_cast<int>(app.GetProfileInt(kSection, "AutoSave", 1));
    std::vector<std::unique_ptr<ScheduleEntry>> loaded;
    bool whole = true;
    for (int n = 0; n < kScheduleMaxEntries; ++n) {
        const int kind = read_int(app, "kUpdate", n, -1);
        if (kind == -1)
            break;
        auto entry = std::make_unique<ScheduleEntry>();
        entry->kind = kind;
        if (!read_entry(app, n, *entry)) {
            whole = false;
            break;
        }
        entry->lastCheck = GetWallTime();
        entry->BuildDescription();
        loaded.push_back(std::move(entry));
    }
    if (!whole)
        loaded.clear();
    entries_ = std::move(loaded);
    if (g_scheduleDlg != nullptr && g_scheduleDialogHooks.refill != nullptr)
        g_scheduleDialogHooks.refill(g_scheduleDlg);
    modified_ = 0;
    return whole ? TRUE : FALSE;
}

void CScheduleCmd::Save() {
    using namespace schedule_store;
    CWinApp& app = *AfxGetApp();
    int n = 0;
    for (const auto& e : entries_) {
        write_string(app, "Title", n, e->title);
        write_int(app, "fUpdate", n, e->updateFlag);
        write_string(app, "LastUpdate", n, e->status);
        write_int(app, "kUpdate", n, e->kind);
        write_int(app, "kWeek", n, e->weekMask);
        write_int(app, "kWHour", n, e->weekHour);
        write_int(app, "kWMin", n, e->weekMinute);
        write_int(app, "kDHour", n, e->dayHour);
        write_int(app, "kDMin", n, e->dayMinute);
        write_string(app, "URL", n, e->url);
        write_int(app, "UseBrwsCahceOnly", n, e->cacheOnly);
        write_int(app, "Depth", n, e->depth);
        write_string(app, "TranFile", n, e->resultFile);
        ++n;
    }
    write_int(app, "kUpdate", n, -1);
    modified_ = 0;
}

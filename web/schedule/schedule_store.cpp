// The schedule in the registry section "Schedule": each entry's values are
// named by field and index ("%s%d"); a kUpdate of -1 (or none) ends the
// list.
#include <cstdio>

#include "platform/mfc/app.h"
#include "platform/win/queue.h"
#include "web/schedule/schedule.h"

namespace schedule_store {

// Reads and writes the whole schedule as numbered registry values. Two tables tie each value name
// to an entry field, and both directions loop over them, so a field added to a table is loaded and
// saved alike. The kind is handled apart because it also marks the end of the list. Load builds a
// separate list and swaps it in at the end.
constexpr char kSection[] = "Schedule";

std::string value_name(const char* field, int index) {
    // Field "kWHour" of entry 3 becomes "kWHour3". The longest field name here has 16 characters,
    // so 40 bytes leave ample room for the index.
    char name[40];
    std::snprintf(name, sizeof name, "%s%d", field, index);
    return name;
}

// The stored fields but the kind, with their defaults.
struct NumberField {
    const char* name;
    int32_t ScheduleEntry::*member;
    int defaultValue;
};
// These names are the stored format, spelling included: after a change, values already saved would
// read as their defaults.
constexpr NumberField kNumbers[] = {
    {"fUpdate", &ScheduleEntry::updateFlag, 0},
    {"kWeek", &ScheduleEntry::weekMask, 0},
    {"kWHour", &ScheduleEntry::weekHour, 0},
    {"kWMin", &ScheduleEntry::weekMinute, 0},
    {"kDHour", &ScheduleEntry::dayHour, 0},
    {"kDMin", &ScheduleEntry::dayMinute, 0},
    {"UseBrwsCahceOnly", &ScheduleEntry::cacheOnly, 1},
    {"Depth", &ScheduleEntry::depth, 0},
};
struct TextField {
    const char* name;
    std::string ScheduleEntry::*member;
};
constexpr TextField kTexts[] = {
    {"Title", &ScheduleEntry::title},
    {"LastUpdate", &ScheduleEntry::status},
    {"URL", &ScheduleEntry::url},
    {"TranFile", &ScheduleEntry::resultFile},
};

int read_kind(CWinApp& app, int index) {
    // The default of -1 makes a missing value look like the end mark, so an empty section loads as
    // an empty list.
    return static_cast<int>(app.GetProfileInt(kSection, value_name("kUpdate", index).c_str(), -1));
}

void write_kind(CWinApp& app, int index, int kind) {
    app.WriteProfileInt(kSection, value_name("kUpdate", index).c_str(), kind);
}

bool in_range(int value, int low, int high) {
    return value >= low && value <= high;
}

// Entry `n` of the registry; false when its values are out of range. The
// kind is read by the caller.
bool read_entry(CWinApp& app, int n, ScheduleEntry& e) {
    for (const NumberField& f : kNumbers)
        e.*f.member = static_cast<int32_t>(
            app.GetProfileInt(kSection, value_name(f.name, n).c_str(), f.defaultValue));
    for (const TextField& f : kTexts)
        e.*f.member = app.GetProfileString(kSection, value_name(f.name, n).c_str(), "");
    // The clamp comes before the range test, so a depth of 5 loads as 2, while -1 still fails
    // below.
    if (e.depth > kScheduleMaxDepth)
        e.depth = kScheduleMaxDepth;
    // 0x7F has the seven weekday bits set; a higher bit refuses the entry.
    return in_range(e.kind, SCHEDULE_DAILY, SCHEDULE_MANUAL) && in_range(e.weekMask, 0, 0x7F) &&
           in_range(e.weekHour, 0, 23) && in_range(e.weekMinute, 0, 59) &&
           in_range(e.dayHour, 0, 23) && in_range(e.dayMinute, 0, 59) && e.depth >= 0;
}

void write_entry(CWinApp& app, int n, const ScheduleEntry& e) {
    write_kind(app, n, e.kind);
    for (const NumberField& f : kNumbers)
        app.WriteProfileInt(kSection, value_name(f.name, n).c_str(), e.*f.member);
    for (const TextField& f : kTexts)
        app.WriteProfileString(kSection, value_name(f.name, n).c_str(), (e.*f.member).c_str());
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
        const int kind = read_kind(app, n);
        // Only -1 ends the list normally. Another unknown kind, such as 7, goes on to read_entry
        // and fails there.
        if (kind == -1)
            break;
        auto entry = std::make_unique<ScheduleEntry>();
        entry->kind = kind;
        if (!read_entry(app, n, *entry)) {
            whole = false;
            break;
        }
        // Counting from now, times that passed while the program was closed do not come due.
        entry->lastCheck = GetWallTime();
        entry->BuildDescription();
        loaded.push_back(std::move(entry));
    }
    if (!whole)
        loaded.clear();
    // The old entries are destroyed here, so pointers to them held across a Load are no longer
    // valid.
    entries_ = std::move(loaded);
    g_scheduleDialogHooks.Refill();
    modified_ = 0;
    return whole ? TRUE : FALSE;
}

void CScheduleCmd::Save() {
    using namespace schedule_store;
    CWinApp& app = *AfxGetApp();
    int n = 0;
    for (const auto& e : entries_)
        write_entry(app, n++, *e);
    // The mark goes just past the last entry. When a list shrinks from 5 to 3, the old values 3
    // and 4 stay in the registry, but kUpdate3 = -1 stops Load before them.
    write_kind(app, n, -1);
    modified_ = 0;
}

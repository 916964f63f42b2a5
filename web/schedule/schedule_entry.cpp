// ScheduleEntry: the schedule column's text, the status text and the due
// test on the layer's wall clock in local time.
#include <cstdio>

#include "platform/mfc/app.h"
#include "platform/win/queue.h"
#include "web/schedule/schedule.h"

// Builds the texts an entry shows in the list and decides whether its time has come. Descriptions
// and status lines come from string resources used as printf formats, so the argument order here
// must match those strings. The due test compares today's scheduled time with the previous test
// and the present.
std::string g_weekdayNames[7];

namespace schedule_entry {

// The text of string `id` formatted with two numbers.
std::string format2(UINT id, int a, int b) {
    char out[128];
    std::snprintf(out, sizeof out, AfxLoadString(id, "").c_str(), a, b);
    return out;
}

std::string format1(UINT id, int a) {
    // The extra 0 is harmless: printf functions ignore arguments beyond those the format uses.
    return format2(id, a, 0);
}

tm local_now(time_t* now) {
    *now = GetWallTime();
    tm local{};
    localtime_r(now, &local);
    return local;
}

}  // namespace schedule_entry

void ScheduleEntry::BuildDescription() {
    using namespace schedule_entry;
    if (kind == SCHEDULE_DAILY) {
        description = AfxLoadString(IDS_SCHEDULE_DAILY, "") +
                      format2(IDS_SCHEDULE_TIME, dayHour, dayMinute) +
                      format1(IDS_SCHEDULE_DEPTH, depth);
    } else if (kind == SCHEDULE_WEEKLY) {
        description.clear();
        for (int day = 0; day < 7; ++day)
            if (weekMask & (1 << day))
                description += g_weekdayNames[day];
        description +=
            format2(IDS_SCHEDULE_TIME, weekHour, weekMinute) + format1(IDS_SCHEDULE_DEPTH, depth);
    } else {
        description = AfxLoadString(IDS_SCHEDULE_MANUAL, "");
    }
    // A status loaded from the registry is kept; only an empty one is filled in.
    if (status.empty())
        SetStatus(2);
}

void ScheduleEntry::SetStatus(int code) {
    if (code == 2) {
        status = AfxLoadString(IDS_SCHEDULE_NOT_YET, "");
        return;
    }
    time_t now;
    const tm local = schedule_entry::local_now(&now);
    const std::string format =
        AfxLoadString(code == 0 ? IDS_SCHEDULE_DONE : IDS_SCHEDULE_FAILED, "");
    char out[256];
    // tm_mon counts from 0, hence the + 1.
    std::snprintf(out, sizeof out, format.c_str(), local.tm_mon + 1, local.tm_mday,
                  g_weekdayNames[local.tm_wday].c_str(), local.tm_hour, local.tm_min);
    status = out;
}

int ScheduleEntry::IsDue() {
    time_t now;
    tm at = schedule_entry::local_now(&now);
    at.tm_sec = 0;
    if (kind != SCHEDULE_DAILY) {
        if ((weekMask & (1 << at.tm_wday)) == 0) {
            lastCheck = now;
            return 0;
        }
        at.tm_hour = weekHour;
        at.tm_min = weekMinute;
    } else {
        at.tm_hour = dayHour;
        at.tm_min = dayMinute;
    }
    // -1 lets mktime work out daylight saving for the new hour.
    at.tm_isdst = -1;
    const time_t t = mktime(&at);
    // For 8:30, a last check at 8:29:40 and a present of 8:30:40 give 1. The next test starts from
    // 8:30:40, already past 8:30, and gives 0.
    const int due = lastCheck < t && t <= now ? 1 : 0;
    lastCheck = now;
    return due;
}

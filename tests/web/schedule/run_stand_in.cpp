// Stand-ins for the run of an entry, which these tests never reach: the
// schedule's tests replace RunOne and look at the list, the tick and the
// commands only.
#include "web/schedule/schedule.h"

void CScheduleCmd::RunOne(ScheduleEntry*) {}
int CScheduleCmd::RunEntry(ScheduleEntry*) {
    return 0;
}
int CScheduleCmd::TranListURLs(unsigned, int, int) {
    return 0;
}
void CScheduleCmd::ConvertAll(unsigned) {}
void CScheduleCmd::ClearLinkLists() {}
void sch_trace(const char*, ...) {}

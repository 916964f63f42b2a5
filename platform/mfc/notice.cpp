/*
 * Passes notices on to an optional sink: the variadic functions pack their arguments for it, and a
 * status code becomes a message or, failing that, its bare number.
 */
#include "platform/mfc/notice.h"

int Notify(NoticeSink* sink, Notice kind, UINT id, ...) {
    if (sink == nullptr)
        return 0;
    va_list args;
    va_start(args, id);
    const int answer = sink->Show(kind, id, &args);
    va_end(args);
    return answer;
}

int NotifyText(NoticeSink* sink, Notice kind, const char* format, ...) {
    if (sink == nullptr)
        return 0;
    va_list args;
    va_start(args, format);
    const int answer = sink->ShowText(kind, format, args);
    va_end(args);
    return answer;
}

void NotifyStatus(NoticeSink* sink, int code) {
    if (sink == nullptr)
        return;
    // Stands as the severity if StatusMessage leaves the kind unset.
    Notice kind = Notice::Warning;
    if (const UINT id = sink->StatusMessage(code, &kind))
        sink->Show(kind, id, nullptr);
    else
        NotifyText(sink, Notice::Error, "%d", code);
}

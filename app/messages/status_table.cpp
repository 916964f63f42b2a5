#include "app/messages/messages.h"

// The message ids and severities are rows of the suite's status table.
UINT GetStatusMessageId(int code, short* severity) {
    const StatusRow* row = status_row(code);
    const bool shown = row != nullptr && row->message != 0;
    if (severity != nullptr)
        *severity = shown ? row->severity : SEVERITY_WARNING;
    return shown ? row->message : 0;
}

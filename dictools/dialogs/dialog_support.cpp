#include "dictools/dialogs/dialog_support.h"

#include "app/messages/messages.h"

void dic_report_status(int status) {
    short severity = SEVERITY_WARNING;
    if (const UINT id = GetStatusMessageId(status, &severity))
        ShowMessageBySeverity(id, severity);
    else
        ShowErrorText("%d", status);
}

std::string dic_trim(std::string_view s, const char* blanks) {
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(blanks) - first + 1));
}

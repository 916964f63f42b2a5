#include "dictools/dialogs/dialog_support.h"

#include <algorithm>
#include <vector>

#include "app/messages/messages.h"
#include "editor/sjis/sjis.h"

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

std::string dic_widen_kana(std::string_view s) {
    const auto length = static_cast<uint16_t>(std::min<std::size_t>(s.size(), 0xFFFF));
    std::vector<char> wide(2 * static_cast<std::size_t>(length) + 1);
    return std::string(wide.data(), sjis_kana_to_full_width(wide.data(), s.data(), length));
}

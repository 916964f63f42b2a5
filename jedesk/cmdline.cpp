/*
 * Turns command-line flags into global settings, one argument per ParseParam call. A recognised
 * flag stores its value and returns, while other flags and plain arguments go on to
 * CCommandLineInfo.
 */
#include "jedesk/cmdline.h"

#include <strings.h>

#include <cstring>

#include "app/settings/settings.h"

void CJedeskCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    if (flag) {
        static const struct {
            const char* name;
            int kind;
        } kinds[] = {{"FILE_TALM", 10}, {"FILE_MORV", 1}, {"FILE_TEXT", 3},    {"FILE_OUT", 2},
                     {"FILE_HTML", 4},  {"FILE_ORRA", 5}, {"FILE_TEMPLATE", 9}};
        // These names and "Super" must match in case, but C, NO and MC need not: "mc" works, while
        // "file_text" goes to the base class.
        for (const auto& k : kinds)
            if (std::strcmp(param, k.name) == 0) {
                g_settings.forcedFileKind = k.kind;
                return;
            }
        if (std::strcmp(param, "Super") == 0) {
            g_patentMode = 1;
            return;
        }
        if (strcasecmp(param, "C") == 0) {
            g_settings.clipboardFlag = 1;
            return;
        }
        if (strcasecmp(param, "NO") == 0) {
            g_settings.noOpenerFlag = 1;
            return;
        }
        if (strcasecmp(param, "MC") == 0) {
            g_settings.lineClipboardFlag = 1;
            return;
        }
    }
    CCommandLineInfo::ParseParam(param, flag, last);
}

/*
 * Sorts out the program's own switches by comparing them with two tables, storing the result in
 * global settings, and hands every other argument to the framework's parser.
 */
#include "ejdesk/cmdline.h"

#include <strings.h>

#include <cstring>

#include "app/settings/settings.h"

namespace ejdesk_cmdline {

struct KindSwitch {
    const char* name;
    int kind;
};
// The number is stored as forcedFileKind as it stands, so FILE_TEXT forces kind 3; the order of
// the entries has no meaning.
constexpr KindSwitch kKinds[] = {{"FILE_TALM", 10}, {"FILE_MORV", 1}, {"FILE_TEXT", 3},
                                 {"FILE_OUT", 2},   {"FILE_HTML", 4}, {"FILE_ORRA", 5}};

// The switches compared without regard to case, with the flag each sets.
struct FlagSwitch {
    const char* name;
    int CSettings::*flag;
};
constexpr FlagSwitch kFlags[] = {{"C", &CSettings::clipboardFlag},
                                 {"NO", &CSettings::noOpenerFlag},
                                 {"MC", &CSettings::lineClipboardFlag},
                                 {"AS", &CSettings::autoTransFlag},
                                 {"NS", &CSettings::browserStartFlag}};

}  // namespace ejdesk_cmdline

void CEjdeskCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    using namespace ejdesk_cmdline;
    if (flag) {
        // A recognised switch returns at once, so the base class does not see it.
        for (const KindSwitch& k : kKinds)
            if (std::strcmp(param, k.name) == 0) {
                g_settings.forcedFileKind = k.kind;
                return;
            }
        if (std::strcmp(param, "Super") == 0) {
            g_patentMode = 1;
            return;
        }
        for (const FlagSwitch& f : kFlags)
            if (strcasecmp(param, f.name) == 0) {
                // The member access binds before the pointer-to-member operator, so this sets the
                // settings field that f.flag names.
                g_settings.*f.flag = 1;
                return;
            }
    }
    CCommandLineInfo::ParseParam(param, flag, last);
}

// ejdesk's web options in the registry: the browser choice with its
// computed defaults, the floating-bar buttons, the page options and the
// cache options, and applying the browser choice.
#include <sys/stat.h>

#include "app/messages/messages.h"
#include "app/settings/settings.h"
#include "editor/zedit/zedit.h"
#include "platform/fs/path.h"

namespace {

constexpr const char* kBrowser = "BROWSER";
constexpr const char* kSystem = "SYSTEM";
constexpr UINT kMsgBrowserMissing = 40494;
constexpr UINT kMsgBrowserUnusable = 40495;

// The path is resolved to a native one before stat sees it. An empty path, one that doesn't
// resolve and a directory all count as missing.
bool browser_file_exists(const std::string& path) {
    std::string native;
    struct stat st {};
    return !path.empty() && path_resolve(path, native) == 0 && stat(native.c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

// The App Paths entry of `program` when it names an existing file.
std::string registered_program(const std::string& program) {
    std::string found;
    if (program.empty() || !GetRegisteredAppPath(found, program.c_str(), nullptr) ||
        !browser_file_exists(found))
        return {};
    return found;
}

// A page option of section BROWSER: its registry value and its field.
struct PageOption {
    // Loading and saving both walk this one table, so a value name and its field can't drift apart
    // between them. A new integer page option needs its row here and its default in BrowserGroup.
    const char* name;
    int32_t BrowserGroup::*field;
};
constexpr PageOption kPageOptions[] = {
    {"Link", &BrowserGroup::translateLinks},         {"HeadOnly", &BrowserGroup::headerOnly},
    {"NewBrws", &BrowserGroup::newWindow},           {"AddOrg", &BrowserGroup::addOriginal},
    {"UseTranCache", &BrowserGroup::useCache},       {"TranCacheSize", &BrowserGroup::cacheSize},
    {"TranCacheDay", &BrowserGroup::cacheDays},      {"ClrLoad", &BrowserGroup::clearBeforeLoad},
    {"AutoTran", &BrowserGroup::translateAfterLoad}, {"RefCut", &BrowserGroup::removeQuotes},
};

}  // namespace

// The program of browser.def is tried first and IEXPLORE.EXE only when that one isn't registered
// or its file is gone. Either one yields BK_IE, which wins over Netscape when both are found.
BrowserDefaults FindBrowserDefaults(const std::string& firstDefProgram) {
    BrowserDefaults d;
    d.iePath = registered_program(firstDefProgram);
    if (d.iePath.empty())
        d.iePath = registered_program("IEXPLORE.EXE");
    d.netscapePath = registered_program("Netscape.exe");
    d.kind = !d.iePath.empty() ? BK_IE : !d.netscapePath.empty() ? BK_NETSCAPE : BK_NONE;
    return d;
}

// The result refers into `group` or to a static empty string, so it must not outlive the group,
// and it changes meaning once the kind changes.
const std::string& BrowserProgramPath(const BrowserGroup& group) {
    static const std::string kNone;
    return group.kind == BK_NETSCAPE ? group.netscapePath
           : group.kind == BK_IE     ? group.iePath
                                     : kNone;
}

void CSettings::LoadBrowserPaths(const std::string& firstDefProgram) {
    const BrowserDefaults d = FindBrowserDefaults(firstDefProgram);
    // A stored TYPE wins over the computed kind, even if its program is gone; ApplyBrowser checks
    // that later.
    browser.kind = ProfileInt(kBrowser, "TYPE", d.kind);
    browser.iePath = ProfileString(kBrowser, "IEPATH");
    // A stored IEPATH is replaced when its file is missing, whereas NSPATH is replaced only when
    // empty.
    if (!browser_file_exists(browser.iePath))
        browser.iePath = d.iePath;
    browser.netscapePath = ProfileString(kBrowser, "NSPATH");
    if (browser.netscapePath.empty())
        browser.netscapePath = d.netscapePath;
}

// Works in one of two ways: with `write` it stores the choice and links nothing, without it it
// links the browser and stores nothing. An existing bar is laid out and hidden first, and both
// returns show it again. FALSE means that linking failed.
BOOL CSettings::ApplyBrowser(BOOL write) {
    const std::string path = BrowserProgramPath(browser);
    BrowserTargets* t = browserTargets_;
    if (t != nullptr && t->BarExists()) {
        t->RelayoutBar();
        t->ShowBar(false);
    }
    // An empty path passes without a warning. A missing file turns the kind into BK_NONE, so a
    // write stores TYPE 2 and the other way skips the link, while both paths stay as they were.
    if (!path.empty() && !browser_file_exists(path)) {
        ShowWarningMessage(kMsgBrowserMissing);
        browser.kind = BK_NONE;
    }
    if (write) {
        WriteInt(kBrowser, "TYPE", browser.kind);
        WriteString(kBrowser, "NSPATH", browser.netscapePath);
        WriteString(kBrowser, "IEPATH", browser.iePath);
    } else if (browser.kind != BK_NONE && t != nullptr) {
        if (!t->LinkBrowser(browser.kind, path, ProfileInt(kSystem, "LoadTimeOut", 0),
                            ProfileInt(kSystem, "LoadChkTime", 0))) {
            ShowWarningMessage(kMsgBrowserUnusable);
            t->ShowBar(true);
            return FALSE;
        }
    }
    if (t != nullptr)
        t->ShowBar(true);
    return TRUE;
}

void CSettings::LoadButtons() {
    // Only the low eight bits count, on loading and saving alike: a stored 0x19F is read as 0x9F.
    browser.buttonMask = ProfileInt(kBrowser, "BUTTON", 0) & 0xFF;
    browser.barX = ProfileInt(kBrowser, "BTNX", 0);
    browser.barY = ProfileInt(kBrowser, "BTNY", 0);
    browser.keepBarPosition = ProfileInt(kBrowser, "BUTTONKEEP", 1);
    browser.dicFunction = ProfileInt(kBrowser, "BDICFUNC", 0);
}

void CSettings::SaveButtons(BOOL relayout) {
    WriteInt(kBrowser, "BUTTON", browser.buttonMask & 0xFF);
    WriteInt(kBrowser, "BTNX", browser.barX);
    WriteInt(kBrowser, "BTNY", browser.barY);
    if (relayout && browserTargets_ != nullptr && browserTargets_->BarExists())
        browserTargets_->RelayoutBar();
    WriteInt(kBrowser, "BUTTONKEEP", browser.keepBarPosition);
    WriteInt(kBrowser, "BDICFUNC", browser.dicFunction);
}

void CSettings::LoadPageOptions() {
    // A fresh group supplies the fallbacks, so a value absent from the registry gets its member
    // initializer, such as 5 for TranCacheSize.
    const BrowserGroup defaults;
    for (const PageOption& o : kPageOptions)
        browser.*o.field = ProfileInt(kBrowser, o.name, defaults.*o.field);
    browser.quoteMarks = ProfileString(kBrowser, "RefStr", defaults.quoteMarks.c_str());
    browser.showAdvanced = ProfileInt(kSystem, "OKA", 0);
}

// Without `write` the registry stays untouched and only the editor pane, if there is one, takes
// the quote settings.
void CSettings::SavePageOptions(BOOL write) {
    if (write) {
        for (const PageOption& o : kPageOptions)
            WriteInt(kBrowser, o.name, browser.*o.field);
        WriteString(kBrowser, "RefStr", browser.quoteMarks);
    }
    if (targets_ != nullptr)
        if (ZEdit* pane = targets_->EditorPane())
            pane->SetQuoteMarks(browser.removeQuotes, browser.quoteMarks.c_str());
}

void CSettings::LoadCacheOptions() {
    browser.diskFreeWarning = ProfileInt(kBrowser, "DiskFree", 20);
    browser.cacheMatchMask = static_cast<uint32_t>(ProfileInt(kBrowser, "TranCacheMask", 65535));
}

void CSettings::SaveCacheOptions() {
    WriteInt(kBrowser, "DiskFree", browser.diskFreeWarning);
    // The mask goes through a signed int and back without losing bits, so its upper half survives
    // a load and save.
    WriteInt(kBrowser, "TranCacheMask", static_cast<int>(browser.cacheMatchMask));
}

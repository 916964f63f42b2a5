// ejdesk's web options: the BROWSER group of the settings store (registry
// section BROWSER, and OKA of section SYSTEM), with its defaults, and what
// applying the browser choice reaches: the floating bar, the browser link,
// the exit watch and the translated-page cache. The settings store keeps
// one BrowserGroup (CSettings::browser) and loads, saves and applies it
// through the CSettings methods declared beside the other groups.
#pragma once

#include <cstdint>
#include <string>

// Browser kinds (value TYPE).
enum BrowserKind : int32_t {
    BK_NETSCAPE = 0,  // linked by its DDE verbs
    BK_IE = 1,        // linked by its automation class (or a browser.def program)
    BK_NONE = 2,
};

// Bits of the button mask (value BUTTON).
constexpr int32_t kButtonPageTranslation = 1 << 0;
constexpr int32_t kButtonBilingual = 1 << 1;
constexpr int32_t kButtonDictionary = 1 << 2;
constexpr int32_t kButtonSettings = 1 << 3;
constexpr int32_t kButtonSchedule = 1 << 4;
constexpr int32_t kButtonVertical = 1 << 7;
// The five buttons the browser page has checks for.
constexpr int32_t kButtonAll = 0x1F;

// The cache match mask's own half: the eight option bits the advanced page
// edits live in its low 16 bits; the upper 16 bits are kept as stored.
constexpr uint32_t kCacheMaskLow = 0xFFFF;

// The browser-group values of the settings store, with their defaults.
struct BrowserGroup {
    int32_t buttonMask = 0;           // BUTTON
    int32_t barY = 0;                 // BTNY
    int32_t barX = 0;                 // BTNX
    int32_t dicFunction = 0;          // BDICFUNC: 0 published dictionaries, 1 look-up
    int32_t keepBarPosition = 1;      // BUTTONKEEP
    int32_t translateLinks = 1;       // Link
    int32_t headerOnly = 0;           // HeadOnly
    int32_t newWindow = 0;            // NewBrws
    int32_t addOriginal = 0;          // AddOrg
    int32_t useCache = 1;             // UseTranCache
    int32_t cacheSize = 5;            // TranCacheSize, megabytes
    int32_t cacheDays = 2;            // TranCacheDay
    int32_t clearBeforeLoad = 1;      // ClrLoad
    int32_t translateAfterLoad = 1;   // AutoTran
    int32_t kind = BK_NONE;           // TYPE (its default is computed)
    std::string netscapePath;         // NSPATH
    std::string iePath;               // IEPATH
    int32_t exitWithBrowser = 0;      // not stored: each session starts off
    int32_t removeQuotes = 0;         // RefCut
    std::string quoteMarks = ">|";    // RefStr
    int32_t showAdvanced = 0;         // SYSTEM\OKA
    int32_t diskFreeWarning = 20;     // DiskFree, megabytes
    uint32_t cacheMatchMask = 65535;  // TranCacheMask
    bool operator==(const BrowserGroup&) const = default;
};

// The browser group's computed defaults (LoadBrowserPaths): the program
// paths found under App Paths and the kind they choose.
struct BrowserDefaults {
    std::string iePath;
    std::string netscapePath;
    int32_t kind = BK_NONE;
};
// `firstDefProgram`: the program file of browser.def's first definition,
// empty when the list is empty.
BrowserDefaults FindBrowserDefaults(const std::string& firstDefProgram);

// The program path of a browser kind: NSPATH, IEPATH or none.
const std::string& BrowserProgramPath(const BrowserGroup& group);

// What applying the web options acts on; the program supplies it
// (CSettings::SetBrowserTargets). Without one, only the registry changes.
class BrowserTargets {
public:
    virtual ~BrowserTargets() = default;
    virtual bool BarExists() = 0;
    // Lays the floating bar out again from the button mask.
    virtual void RelayoutBar() = 0;
    virtual void ShowBar(bool show) = 0;
    // Links to the browser of `kind` at `path`; the two load times in
    // seconds, 0 for the link's own. FALSE when the browser cannot be used.
    virtual bool LinkBrowser(int kind, const std::string& path, int loadTimeOut,
                             int loadCheckTime) = 0;
    // Switches the watch that ends ejdesk with the browser on or off.
    virtual void WatchExit(bool on) = 0;
    // Deletes the cached pages and makes the schedule forget its results.
    virtual void ClearCache() = 0;
};

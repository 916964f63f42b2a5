// The editor's settings store, the one object g_settings: it finds the
// program and common folders, reads each option group from the registry
// profile (the user's values first, then the machine's, then the
// defaults), writes a group back when asked and applies it to the part of
// the program it governs (targets.h). The translation options and the
// dictionary list also travel inside translation files as two settings
// blocks. UI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/settings/browser_settings.h"
#include "app/settings/targets.h"
#include "app/settings/variant.h"
#include "platform/win/surface.h"
#include "platform/win/window.h"

class CWinApp;
class CWnd;

// Dictionary kinds of the dictionary list.
enum DictKind : int32_t {
    DK_END = 0,
    DK_BASIC = 1,
    DK_USER_WRITABLE = 2,
    DK_USER = 3,
    DK_TECHNICAL = 4,
    DK_NOT_FOUND = 5,  // only as an answer of GetDictKindOfFile
    DK_OLD_USER = 6,
};

// One dictionary of the list; the basic dictionary's path is its display
// name.
struct DictListEntry {
    std::string path;
    int32_t kind = DK_END;
    bool operator==(const DictListEntry&) const = default;
};
// The list always ends with an entry of kind 0 and an empty path.
using DictList = std::vector<DictListEntry>;
// The label the dictionary page shows behind a dictionary's path ("" for
// kinds without one).
const char* DictKindLabel(int kind);

// The translation options (section MODE).
struct TranslationMode {
    int32_t notShort = 0;
    int32_t yakuSyugo = 1;
    std::string sSyugo = "<S>";
    int32_t iSyugo = 1;
    int32_t yakuSiteiru = 1;
    int32_t yakuMokuteki = 1;
    std::string sMokuteki = "<O>";
    int32_t iMokuteki = 1;
    int32_t useLearn = 1;
    bool operator==(const TranslationMode&) const = default;
};

// ejdesk's translation options (its section MODE): six switches, then
// fourteen numbers the server takes as they are. The registry names,
// defaults and mode letters of the switches are kEjModeFlags.
struct EjTranslationMode {
    enum Flag { UP, LONG, MEIREI, DESUMASU, NAKAGURO, USE_LEARN, FLAGS };
    static constexpr int kYakus = 14;
    EjTranslationMode();  // the defaults
    int32_t flag[FLAGS];
    int32_t yaku[kYakus];
    bool operator==(const EjTranslationMode&) const = default;
};

struct EjModeFlag {
    const char* name;  // registry value
    int32_t defaultValue;
    const char* letters;  // in the mode string when set
};
// In the order of EjTranslationMode::Flag.
extern const EjModeFlag kEjModeFlags[EjTranslationMode::FLAGS];
// The block a .etw translation file carries: the switches, the numbers and
// an end mark, each a little-endian 32-bit word.
constexpr int kEjModeBlockBytes = 4 * (EjTranslationMode::FLAGS + EjTranslationMode::kYakus + 1);

// The fixed subject and object words: iSyugo and iMokuteki 1 on name them
// in this order (0 is the user's own word).
extern const char* const kSubjectWords[7];
extern const char* const kObjectWords[8];

// Colours of the editor.
struct EditorColors {
    COLORREF f1 = 0xC0C0C0;    // phrase level 1
    COLORREF f2 = 0x808080;    // phrase level 2
    COLORREF html = 0x0000FF;  // HTML tag phrase
    COLORREF stay = 0xFF0000;  // text not to be translated
};

constexpr int kBarButtons = 24;
// The dictionary list holds at most this many dictionaries: the list a
// translation file carries and the registry keeps.
constexpr int kMaxDicts = 6;
// A dictionary path is at most this long (bytes).
constexpr int kMaxDictPath = 259;
// An own subject or object word is at most this long (bytes).
constexpr int kMaxOwnWord = 255;

class CSettings {
public:
    explicit CSettings(const AppVariant& variant = kJedesk);
    virtual ~CSettings();
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    // Remembers the application and finds the program and common folders
    // from `moduleFile` (the running program's file when null); FALSE after
    // message 40420 when the program folder is not an existing folder.
    BOOL Init(CWinApp* app, const char* moduleFile = nullptr);
    void SetTargets(SettingsTargets* targets) { targets_ = targets; }
    const AppVariant& variant() const { return variant_; }

    void LoadMainWindowPlacement();
    // With `fromWindow` the placement is first taken from the main window.
    void SaveMainWindowPlacement(BOOL fromWindow);
    // Position memory of tool windows (section CORDINATE): TRUE when a
    // stored rectangle on the screen was given to `window`.
    BOOL LoadWindowRect(const char* name, CWnd* window);
    void SaveWindowRect(const char* name, CWnd* window);

    void LoadDisplay();
    void ApplyDisplay(BOOL write);
    void LoadFontColor();
    void ApplyFontColor(BOOL write);
    void LoadSpell();
    // Starts the grammar checker the first time, sets its level later; the
    // checker's result.
    int ApplySpell(BOOL write);
    void LoadCorpus();
    void ApplyCorpus(BOOL write);

    int FileKindFromPath(const char* path) const { return ::FileKindFromPath(variant_, path); }

    // Translation options: `mode`, or `ejMode` when the variant has
    // ejdesk's group.
    void LoadMode();
    void ApplyMode(BOOL write);
    // The mode string the server gets.
    std::string BuildModeString() const;
    // Whether the options let the server learn chosen equivalents (the
    // program's own options group).
    bool LearningOn() const {
        return variant_.ejMode ? ejMode.flag[EjTranslationMode::USE_LEARN] != 0
                               : mode.useLearn != 0;
    }
    // The options block a translation file carries.
    std::vector<uint8_t> GetModeBlock() const;
    // Takes the options of a block of `size` bytes; FALSE (nothing changed)
    // when any part of it is malformed: short, or without its end mark.
    BOOL SetModeBlock(int size, const uint8_t* buffer);

    // Dictionary list.
    void LoadDict();
    void SaveDict();
    // Sends the list: `write` saves it first and skips the user-dictionary
    // check; `apply` goes to the server as it is. FALSE when the basic
    // dictionary or the list as a whole was refused.
    BOOL ApplyDict(BOOL write, int apply);
    std::string BuildDictNames(BOOL withLearning, BOOL skipCheck);
    // The dictionary block a translation file carries.
    std::vector<uint8_t> GetDictBlock() const;
    BOOL SetDictBlock(int size, const uint8_t* buffer);
    int GetDictKindOfFile(const char* path);

    // ejdesk's web options (browser_settings.h), section BROWSER.
    // `firstDefProgram`: browser.def's first program, empty without one.
    void LoadBrowserPaths(const std::string& firstDefProgram);
    // Checks the chosen browser (warning 40494 and kind 2 when its program
    // is missing), then writes the choice or, without `write`, links the
    // browser (FALSE after warning 40495 when it cannot be used).
    BOOL ApplyBrowser(BOOL write);
    void LoadButtons();
    // With `relayout` the floating bar takes the new buttons.
    void SaveButtons(BOOL relayout);
    void LoadPageOptions();
    // With `write` the page options are written; the quotation marks always
    // go to the editor pane.
    void SavePageOptions(BOOL write);
    void LoadCacheOptions();
    void SaveCacheOptions();
    void SetBrowserTargets(BrowserTargets* targets) { browserTargets_ = targets; }
    BrowserTargets* browserTargets() const { return browserTargets_; }

    // Takes the two settings blocks of a translation file being read: the
    // options (else warning 40460) and the dictionary list (else warning
    // 40461, the stored list back in place).
    void TakeFileSettings(const std::vector<uint8_t>& modeBlock,
                          const std::vector<uint8_t>& dictBlock);

    int setupStartPage = 0;
    int clipboardFlag = 0;
    int lineClipboardFlag = 0;
    int noOpenerFlag = 0;
    int autoTransFlag = 0;     // ejdesk: translate the file the command line opened
    int browserStartFlag = 0;  // ejdesk: started by the browser link
    std::string programFolder;
    std::string commonFolder;
    WINDOWPLACEMENT placement;
    int barDisplay = 0;
    int barButtons[kBarButtons] = {};
    LOGFONT editorFont;
    EditorColors colors;
    TranslationMode mode;
    EjTranslationMode ejMode;
    int gcNotStarted = 1;
    int spellMode = 0;
    int grammarLevel = 0;
    int withLearning = 1;
    int writableUserDic = 0;
    std::string learnDic;
    DictList dictList;
    DictList savedDictList;
    int forcedFileKind = 0;
    int lastFileKind = 0;
    std::string corpusUser;
    LOGFONT corpusFont;
    uint16_t corpusPageSize = 40;
    BrowserGroup browser;

    // A value of the profile: the user's, else the machine's, else the default.
    std::string ProfileString(const char* section, const char* entry,
                              const char* defaultValue = "") const;

private:
    int ProfileInt(const char* section, const char* entry, int defaultValue) const;
    void WriteInt(const char* section, const char* entry, int value) const;
    void WriteString(const char* section, const char* entry, const std::string& value) const;
    LOGFONT LoadFont(const char* section) const;
    void SaveFont(const char* section, const LOGFONT& font) const;
    bool PathAllowedFromFile(const std::string& path) const;
    void LoadEjMode();
    void WriteEjMode() const;
    std::string BuildEjModeString() const;
    std::vector<uint8_t> GetEjModeBlock() const;
    BOOL SetEjModeBlock(int size, const uint8_t* buffer);

    const AppVariant& variant_;
    CWinApp* app_ = nullptr;
    SettingsTargets* targets_ = nullptr;
    BrowserTargets* browserTargets_ = nullptr;
    // For each non-empty entry of the last list string: the list entry it
    // stands for, -1 for the learning dictionary.
    std::vector<int> sent_;
};

// The program's one settings store, which each program defines with its
// variant (jedesk/settings.cpp).
extern CSettings g_settings;

// Set by the command line's Super switch: the sentence separator's patent
// mode.
extern int g_patentMode;
// The program folder, for the work-file store. It is never destroyed: a
// program's settings store, defined in another file, clears it when it is
// destroyed at exit, in whatever order the files were linked.
extern std::string& g_programFolder;

// The program folder of a program file: its folder without a last "bin"
// (any case), with its separator; empty when the folder is not a bin.
std::string ProgramFolderOf(const std::string& moduleFile);
// The common folder of a program folder: "common" beside it; empty when
// the program folder has no parent.
std::string CommonFolderOf(const std::string& programFolder);
// The editor font of a szFont value and an optional whole face name: FALSE
// (font unchanged) unless the value holds ten numbers and a face name.
BOOL ParseFontString(const std::string& value, const std::string& faceName, LOGFONT* font);
std::string FormatFontString(const LOGFONT& font);
// Reads the placement fields of a MAINWNDPLACE value; fields the value does
// not supply keep theirs.
void ParsePlacement(const std::string& value, WINDOWPLACEMENT* placement);
std::string FormatPlacement(const WINDOWPLACEMENT& placement);

// The path registered for `program` under HKEY_LOCAL_MACHINE's `keyPath`
// (App Paths of the program when null): TRUE when the key's default value
// names an existing file or folder.
BOOL GetRegisteredAppPath(std::string& out, const char* program, const char* keyPath);

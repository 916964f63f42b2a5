/*
 * Moves the program's settings between the registry, the fields of CSettings and the windows and
 * engines that use them. Init has to come first: it sets the application object through which
 * values are read and written, and finds the folders that later defaults are built from. After
 * that a Load method fills the fields, and its Apply method stores them if asked and then hands
 * them to whatever targets_ currently offers, skipping targets that do not exist. Fonts and window
 * placements are kept as comma-separated text, whose parse and format functions must agree on the
 * field order. The program folder is also copied to a global, which the constructor and destructor
 * clear.
 */
#include "app/settings/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "dictools/search/exam_engine.h"
#include "editor/variant/program_variant.h"
#include "editor/zedit/zedit.h"
#include "grammar/gc_client.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/mfc/bars.h"
#include "platform/mfc/doc.h"
#include "platform/reg/registry.h"
#include "platform/text/convert.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"

int g_patentMode = 0;
namespace {

// Constant-initialised and never destroyed, so that a settings store made or
// destroyed by another file's start-up or exit (a program's g_settings) finds
// it usable whatever the link order.
union ProgramFolderStorage {
    // A union does not construct or destroy a string member by itself, so the constructor names it
    // and the empty destructor leaves it alive at exit.
    constexpr ProgramFolderStorage() : folder() {}
    ~ProgramFolderStorage() {}
    std::string folder;
};
// constinit makes the build fail if this ever needs initialising at run time.
constinit ProgramFolderStorage g_programFolderStorage;

}  // namespace

std::string& g_programFolder = g_programFolderStorage.folder;

namespace {

// The index of the last separator of `path` (walking characters), or npos.
std::size_t last_separator(std::string_view path) {
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < path.size(); i += text_char_bytes(path, i))
        if (path_is_separator(path[i]))
            found = i;
    return found;
}

bool ends_with_separator(std::string_view path) {
    std::size_t last = last_separator(path);
    return last != std::string_view::npos && last + 1 == path.size();
}

bool is_folder(const std::string& path) {
    std::string native;
    struct stat st;
    return !path.empty() && path_resolve(path, native) == 0 && stat(native.c_str(), &st) == 0 &&
           S_ISDIR(st.st_mode);
}

// readlink does not end the text with a zero, so the length it returns is used. A failure gives an
// empty name, from which ProgramFolderOf makes an empty folder.
std::string module_file_name() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path;
    if (n <= 0 || path_from_native(std::string_view(self, size_t(n)), path) != 0)
        return {};
    return path;
}

LOGFONT system_font() {
    LOGFONT font;
    GetFontDescription(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), &font);
    return font;
}

// A rectangle that lies on the screen: stored tool-window positions must.
bool on_screen(const RECT& r) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    return r.top != -1 && r.top >= 0 && r.top <= height && r.bottom >= 0 && r.bottom <= height &&
           r.top < r.bottom && r.left >= 0 && r.left <= width && r.right >= 0 && r.right <= width &&
           r.left < r.right;
}

// Default BARBUTTON values: the buttons shown unless the user chose.
bool button_on_by_default(int n) {
    static constexpr int kOn[] = {7, 8, 14, 15, 16, 17, 19, 21, 22};
    return std::find(std::begin(kOn), std::end(kOn), n) != std::end(kOn);
}

}  // namespace

// Gives the folder above "bin", with its separator, or an empty string if the module is not in
// such a folder. "C:\App\bin\x.exe" is first cut to the 11 characters "C:\App\bin\"; taking off
// the last four leaves "C:\App\". Case does not matter, so "BIN" works too.
std::string ProgramFolderOf(const std::string& moduleFile) {
    std::size_t cut = last_separator(moduleFile);
    if (cut == std::string::npos || cut == 0)
        return {};
    std::string folder = moduleFile.substr(0, cut + 1);
    // The last four characters must be "bin" and the separator: walk to the
    // character before the separator and look at the three before it.
    if (folder.size() < 4 || text_fit(folder, folder.size() - 4) != folder.size() - 4)
        return {};
    std::string tail = folder.substr(folder.size() - 4, 3);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == "bin" ? folder.substr(0, folder.size() - 4) : std::string();
}

// Finds the sibling folder "common": "C:\App\" becomes "C:\common\". The input must end with a
// separator, and the result ends with the same one. Without a parent the result is empty.
std::string CommonFolderOf(const std::string& programFolder) {
    if (!ends_with_separator(programFolder))
        return {};
    const char separator = programFolder.back();
    std::string parent = programFolder.substr(0, programFolder.size() - 1);
    std::size_t cut = last_separator(parent);
    if (cut == std::string::npos || cut == 0)
        return {};
    return parent.substr(0, cut + 1) + "common" + separator;
}

// Reads ten numbers, each followed by a comma, and then the face. A non-empty faceName replaces
// the face in the text, though the text must still contain one. On FALSE *font is untouched.
BOOL ParseFontString(const std::string& value, const std::string& faceName, LOGFONT* font) {
    int f[10];
    int used = 0;
    // The count from sscanf is 10 even if the last comma is missing, but %n is then not reached
    // and used stays 0, so both are tested.
    if (std::sscanf(value.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%n", &f[0], &f[1], &f[2], &f[3],
                    &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &used) != 10 ||
        used == 0)
        return FALSE;
    // The face is the next word, as "%s" would read it, but bounded.
    std::size_t start = value.find_first_not_of(" \t\n\v\f\r", size_t(used));
    if (start == std::string::npos)
        return FALSE;
    // The word ends at the first blank, so a face of two words comes out as its first; that is why
    // SaveFont stores the name separately as well. If no blank follows, end is npos and substr
    // takes the rest.
    std::size_t end = value.find_first_of(" \t\n\v\f\r", start);
    std::string face = faceName.empty() ? value.substr(start, end - start) : faceName;
    LOGFONT out;
    out.lfHeight = f[0];
    out.lfWidth = f[1];
    out.lfEscapement = f[2];
    out.lfOrientation = f[3];
    out.lfWeight = f[4];
    out.lfCharSet = static_cast<BYTE>(f[5]);
    out.lfOutPrecision = static_cast<BYTE>(f[6]);
    out.lfClipPrecision = static_cast<BYTE>(f[7]);
    out.lfQuality = static_cast<BYTE>(f[8]);
    out.lfPitchAndFamily = static_cast<BYTE>(f[9]);
    text_copy(out.lfFaceName, sizeof out.lfFaceName, face);
    *font = out;
    return TRUE;
}

// The comma after the tenth number is required by ParseFontString. Ten numbers of at most 11
// characters with their commas need 120 bytes, so the buffer is large enough.
std::string FormatFontString(const LOGFONT& f) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,", f.lfHeight, f.lfWidth,
                  f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfCharSet, f.lfOutPrecision,
                  f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily);
    // The face may fill its array without a closing zero, so its length is bounded.
    return buf + std::string(f.lfFaceName, strnlen(f.lfFaceName, sizeof f.lfFaceName));
}

// Fields that the text does not reach keep what the caller put there, so defaults must be filled
// in first; an empty string changes nothing. The length member is not part of the text.
void ParsePlacement(const std::string& value, WINDOWPLACEMENT* p) {
    RECT& r = p->rcNormalPosition;
    std::sscanf(value.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &p->flags, &p->showCmd,
                &p->ptMinPosition.x, &p->ptMinPosition.y, &p->ptMaxPosition.x, &p->ptMaxPosition.y,
                &r.left, &r.top, &r.right, &r.bottom);
}

std::string FormatPlacement(const WINDOWPLACEMENT& p) {
    const RECT& r = p.rcNormalPosition;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd,
                  p.ptMinPosition.x, p.ptMinPosition.y, p.ptMaxPosition.x, p.ptMaxPosition.y,
                  r.left, r.top, r.right, r.bottom);
    return buf;
}

// Looks up a program's path in the default value of its App Paths key, or of keyPath if given.
// TRUE means the file also exists; if only that last test fails, out still holds the registered
// path.
BOOL GetRegisteredAppPath(std::string& out, const char* program, const char* keyPath) {
    out.clear();
    std::string path =
        keyPath != nullptr
            ? std::string(keyPath)
            : std::string("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") +
                  (program != nullptr ? program : "");
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return FALSE;
    char value[260] = {};
    DWORD size = sizeof value, type = 0;
    LONG status =
        RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    // A path too long for the buffer comes back as an error status, and a value of another string
    // type such as REG_EXPAND_SZ is refused too.
    if (status != ERROR_SUCCESS || type != REG_SZ)
        return FALSE;
    // A registry string may be stored with or without its closing zero, so the length is taken
    // from the text and not from size.
    out.assign(value, strnlen(value, sizeof value));
    std::string native;
    return path_resolve(out, native) == 0 && access(native.c_str(), F_OK) == 0;
}

CSettings::CSettings(const AppVariant& variant) : variant_(variant) {
    g_patentMode = 0;
    g_programFolder.clear();
    // Even before LoadDict the list has its end entry, so loops that stop at DK_END find one.
    dictList.push_back(DictListEntry{});
}

CSettings::~CSettings() {
    g_programFolder.clear();
}

BOOL CSettings::Init(CWinApp* app, const char* moduleFile) {
    // Must be set before the first ProfileString call, which would otherwise return just the
    // default.
    app_ = app;
    std::string computed = ProgramFolderOf(moduleFile != nullptr ? moduleFile : module_file_name());
    // The registry value wins; the folder worked out from the module's path is used when there is
    // none.
    programFolder = ProfileString("SYSTEM", "SYSTEM", computed.c_str());
    // Every user appends a name to the folder directly, so it must end with
    // a separator even when the registry value lacks one.
    if (!programFolder.empty() && !ends_with_separator(programFolder))
        programFolder += '\\';
    // On failure the global folder stays unset and the editor is told nothing.
    if (!is_folder(programFolder)) {
        ShowWarningMessage(IDS_BAD_SETTINGS);
        return FALSE;
    }
    // Needs the separator added above, because CommonFolderOf returns an empty string without it.
    commonFolder = CommonFolderOf(programFolder);
    // The staged program folder keeps its common folder inside.
    if (!is_folder(commonFolder) && is_folder(programFolder + "common"))
        commonFolder = programFolder + "common" + programFolder.back();
    g_programFolder = programFolder;
    // The documents' work files go to the program folder's work/, never to
    // the current folder.
    editor_set_program_folder(programFolder);
    return TRUE;
}

// Before Init, or without an application, reads give the default and the write methods below do
// nothing.
int CSettings::ProfileInt(const char* section, const char* entry, int defaultValue) const {
    return app_ != nullptr ? static_cast<int>(app_->GetProfileInt(section, entry, defaultValue))
                           : defaultValue;
}

std::string CSettings::ProfileString(const char* section, const char* entry,
                                     const char* defaultValue) const {
    return app_ != nullptr ? app_->GetProfileString(section, entry, defaultValue) : defaultValue;
}

void CSettings::WriteInt(const char* section, const char* entry, int value) const {
    if (app_ != nullptr)
        app_->WriteProfileInt(section, entry, value);
}

void CSettings::WriteString(const char* section, const char* entry,
                            const std::string& value) const {
    if (app_ != nullptr)
        app_->WriteProfileString(section, entry, value.c_str());
}

void CSettings::LoadMainWindowPlacement() {
    placement = WINDOWPLACEMENT{};
    // The size of the structure: three 4-byte numbers, two points of 8 bytes and a rectangle of
    // 16.
    placement.length = 44;
    placement.flags = 1;
    placement.showCmd = SW_SHOWNORMAL;
    // Used when nothing is stored. On a 1920 by 1080 screen the window reaches from 50,50 to
    // 960,540.
    placement.rcNormalPosition =
        RECT{50, 50, GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
    ParsePlacement(ProfileString("CORDINATE", "MAINWNDPLACE"), &placement);
}

// Without fromWindow, or when there is no frame, the placement already held is stored.
void CSettings::SaveMainWindowPlacement(BOOL fromWindow) {
    CFrameWnd* frame = targets_ != nullptr ? targets_->MainFrame() : nullptr;
    if (fromWindow && frame != nullptr)
        GetWindowPlacement(frame->m_hWnd, &placement);
    WriteString("CORDINATE", "MAINWNDPLACE", FormatPlacement(placement));
}

// Starts from the window's present placement and replaces only the normal rectangle, so its show
// state is kept. If a value is missing or off the screen, the window is not moved and the result
// is FALSE.
BOOL CSettings::LoadWindowRect(const char* name, CWnd* window) {
    WINDOWPLACEMENT p;
    if (window == nullptr || !GetWindowPlacement(window->m_hWnd, &p))
        return FALSE;
    const std::string n = name;
    RECT r{ProfileInt("CORDINATE", (n + "_LEFT").c_str(), -1),
           ProfileInt("CORDINATE", (n + "_TOP").c_str(), -1),
           ProfileInt("CORDINATE", (n + "_RIGHT").c_str(), -1),
           ProfileInt("CORDINATE", (n + "_BOTTOM").c_str(), -1)};
    if (!on_screen(r))
        return FALSE;
    p.rcNormalPosition = r;
    SetWindowPlacement(window->m_hWnd, &p);
    return TRUE;
}

// A rectangle that LoadWindowRect would refuse is not stored, so the last good position remains.
void CSettings::SaveWindowRect(const char* name, CWnd* window) {
    WINDOWPLACEMENT p;
    if (window == nullptr || !GetWindowPlacement(window->m_hWnd, &p) ||
        !on_screen(p.rcNormalPosition))
        return;
    const std::string n = name;
    const RECT& r = p.rcNormalPosition;
    WriteInt("CORDINATE", (n + "_TOP").c_str(), r.top);
    WriteInt("CORDINATE", (n + "_LEFT").c_str(), r.left);
    WriteInt("CORDINATE", (n + "_BOTTOM").c_str(), r.bottom);
    WriteInt("CORDINATE", (n + "_RIGHT").c_str(), r.right);
}

void CSettings::LoadDisplay() {
    barDisplay = ProfileInt("DISPLAY", "BARDISP", 0);
    for (int n = 0; n < kBarButtons; ++n) {
        char entry[16];
        std::snprintf(entry, sizeof entry, "BARBUTTON%d", n);
        // With nothing stored, button 7 starts as 1 and button 9 as 0.
        barButtons[n] = ProfileInt("DISPLAY", entry, button_on_by_default(n) ? 1 : 0);
    }
}

// Values 0 to 2 of barDisplay pick one of the variant's toolbars and 3 hides the bar; other values
// leave the bar as it is.
void CSettings::ApplyDisplay(BOOL write) {
    if (write)
        WriteInt("DISPLAY", "BARDISP", barDisplay);
    CFrameWnd* frame = targets_ != nullptr ? targets_->MainFrame() : nullptr;
    CToolBar* bar = targets_ != nullptr ? targets_->MainToolBar() : nullptr;
    if (bar != nullptr && barDisplay >= 0 && barDisplay <= 3) {
        bar->ShowWindow(barDisplay == 3 ? SW_HIDE : SW_SHOW);
        if (barDisplay < 3) {
            bar->LoadToolBar(variant_.toolBars[barDisplay]);
            // targets_ needs no test here, since bar could only come from it.
            if (variant_.buttonTable)
                targets_->ToolBarLoaded();
        }
    }
    if (frame != nullptr) {
        RECT client;
        frame->GetClientRect(&client);
        // Sends the frame its own unchanged client size, so that it lays out its contents again
        // around the new or hidden bar.
        frame->SendMessage(WM_SIZE, SIZE_RESTORED,
                           MAKELPARAM(static_cast<WORD>(client.right - client.left),
                                      static_cast<WORD>(client.bottom - client.top)));
    }
}

// If the numbers cannot be parsed, the system font replaces the whole description, including a
// stored face name.
LOGFONT CSettings::LoadFont(const char* section) const {
    LOGFONT font;
    if (!ParseFontString(ProfileString(section, "szFont"), ProfileString(section, "szFontName"),
                         &font))
        font = system_font();
    return font;
}

// The face is written twice: the one inside szFont is cut at a blank when read, while szFontName
// keeps a name with spaces whole.
void CSettings::SaveFont(const char* section, const LOGFONT& font) const {
    WriteString(section, "szFont", FormatFontString(font));
    WriteString(section, "szFontName",
                std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)));
}

void CSettings::LoadFontColor() {
    editorFont = LoadFont("FONT");
    // A COLORREF holds blue in its high byte and red in its low one, so 0x0000FF is red and
    // 0xFF0000 is blue.
    colors.f1 = static_cast<COLORREF>(ProfileInt("COLOR", "F1", 0xC0C0C0));
    colors.f2 = static_cast<COLORREF>(ProfileInt("COLOR", "F2", 0x808080));
    colors.html = static_cast<COLORREF>(ProfileInt("COLOR", "Html", 0x0000FF));
    colors.stay = static_cast<COLORREF>(ProfileInt("COLOR", "Stay", 0xFF0000));
}

void CSettings::ApplyFontColor(BOOL write) {
    if (write) {
        SaveFont("FONT", editorFont);
        WriteInt("COLOR", "F1", static_cast<int>(colors.f1));
        WriteInt("COLOR", "F2", static_cast<int>(colors.f2));
        WriteInt("COLOR", "Html", static_cast<int>(colors.html));
        WriteInt("COLOR", "Stay", static_cast<int>(colors.stay));
    }
    if (ZEdit* pane = targets_ != nullptr ? targets_->EditorPane() : nullptr) {
        pane->SetFont(editorFont);
        // The pane takes stay before html, the reverse of the order in which they are loaded and
        // stored.
        pane->SetColors(colors.f1, colors.f2, colors.stay, colors.html);
    }
}

void CSettings::LoadSpell() {
    spellMode = ProfileInt("SPELL", "SPELL", 0);
    grammarLevel = ProfileInt("SPELL", "LEVEL", 0);
}

// The first call starts the checker and later ones only change its level. It returns the result of
// whichever call it made.
int CSettings::ApplySpell(BOOL write) {
    if (write) {
        WriteInt("SPELL", "SPELL", spellMode);
        WriteInt("SPELL", "LEVEL", grammarLevel);
    }
    if (!gcNotStarted)
        return GcSetLevel(grammarLevel);
    // Cleared before the start is tried, so the next call sets the level whatever the outcome was.
    // The checker gets commonFolder, so Init must have run.
    gcNotStarted = 0;
    HWND view = targets_ != nullptr ? targets_->ActiveViewWindow() : nullptr;
    return GcInitialize(view, commonFolder.c_str(), grammarLevel, variant_.checkerDialog);
}

void CSettings::LoadCorpus() {
    corpusUser = ProfileString("CORPUS", "USER");
    // The same default path as the writable user dictionary that LoadDict adds.
    if (corpusUser.empty())
        corpusUser = path_join(programFolder, "dic/user");
    corpusPageSize = static_cast<uint16_t>(ProfileInt("CORPUS", "PAGENUM", 40));
    corpusFont = LoadFont("CORPUS");
}

void CSettings::ApplyCorpus(BOOL write) {
    if (write) {
        WriteString("CORPUS", "USER", corpusUser);
        WriteInt("CORPUS", "PAGENUM", corpusPageSize);
        SaveFont("CORPUS", corpusFont);
    }
    if (ExamSearchEngine* engine = targets_ != nullptr ? targets_->ExamEngine() : nullptr) {
        engine->SetPageSize(corpusPageSize);
        // The engine's current user dictionary is closed before the one now chosen is opened, even
        // if the path is the same.
        engine->CloseUserDic();
        engine->OpenUserDic(corpusUser);
    }
    // Comes after the engine, so that the command sent below reaches the dialog once the new
    // dictionary and page size are in place. The font is set even if the dialog has no window yet.
    if (ExamResultDialog* dialog = targets_ != nullptr ? targets_->ExamDialog() : nullptr) {
        dialog->SetResultFont(corpusFont);
        if (CWnd* window = dialog->Window())
            window->SendMessage(WM_COMMAND, IDC_EXAM_USER, 0);
    }
}

// Start, level change and stop of the checker.
#include <sys/stat.h>

#include <cstdio>
#include <new>

#include "grammar/gc_client.h"
#include "grammar/gc_state.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

namespace {

// Null makes gc_lib() fall back to gc_library(). The pointer is not owned, so a library set here
// must outlive its use.
const GcLibrary* g_library = nullptr;

// A directory of that name does not count, nor does a path that cannot be resolved.
bool file_exists(const std::string& path) {
    std::string native;
    struct stat st {};
    return path_resolve(path, native) == ST_OK && stat(native.c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

// The path of the rule file the init block names as failing, or "".
std::string failed_file(const GcInitBlock& init) {
    // The index comes from the library, so it is checked against the array before use.
    const int32_t i = init.failedRuleFile;
    if (i < 0 || i >= GC_RULE_FILES || !init.ruleFiles[i] || !init.ruleFiles[i]->path)
        return "";
    return init.ruleFiles[i]->path;
}

// Judges Ginit's answer: true when the checker counts as started.
bool judge_start(int32_t result, const GcInitBlock& init) {
    GcClientState& s = gc_state();
    const std::string failed = failed_file(init);
    const std::string notLoaded = ".  All user rule files may \nnot have been loaded.";
    std::string text;
    switch (result) {
        case ST_OK:
        case ST_GC_STARTED:
            return true;
        // Failing user rules are reported but do not prevent the start; the checker goes on
        // without requiring them.
        case ST_GC_USER_RULES:
            gc_message(s.checkParent,
                       gc_format("無効なユーザー規則ファイル : %s", failed) + notLoaded);
            return true;
        case ST_GC_ALREADY:
            text = "GCS は、すでに初期化されています";
            break;
        case ST_GC_IN_USE:
            text = "GCS DLL is in use\n";
            break;
        case ST_GC_NO_RAM:
            text = "Unable to allocate RAM for GCS system's tables\n";
            if (!failed.empty())
                text += "for " + failed + notLoaded;
            break;
        case ST_GC_BAD_DATABASE:
            text = gc_format(
                "%s "
                "は無効なデータベースファイルなので初期化できません。ロード済みのユーザー規則はすべ"
                "て取り消されました。",
                s.dataPath);
            break;
        case ST_GC_OPEN:
            text = "Unable to open file \n" + failed;
            break;
        case ST_GC_SEEK:
            text = "Seek error on file \n" + failed;
            break;
        case ST_GC_READ:
            text = "Read error on file \n" + failed;
            break;
        case ST_GC_BAD_PARAMS:
            text = "Bad parameters in Ginit()\n";
            break;
        default:
            text = gc_format("未知の GCS 初期化エラー = %d", result);
            break;
    }
    gc_message(s.checkParent, text);
    return false;
}

// Calls Ginit with `mode` (1 first start, 2 level change) and fetches the
// rule descriptions: 1 started, 0 failed.
int GcStart(uint8_t mode) {
    GcClientState& s = gc_state();
    // The wait cursor and the mouse capture last only for the library call. Both are undone before
    // judge_start, which may open a message box that needs the mouse.
    HCURSOR cursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SetCapture(s.owner);
    const int32_t result = gc_lib().init(mode, s.init.get(), s.user.get());
    SetCursor(cursor);
    ReleaseCapture();
    if (!judge_start(result, *s.init))
        return 0;
    s.user->flags = 128;
    GcRuleDesc* table = nullptr;
    int32_t count = 0;
    const int32_t st = gc_lib().desc(GC_OP_FETCH, 0, 1, 0, &table, &count, 0, s.user.get());
    // ST_GC_NO_MORE counts as success here, as it does in gc_rule_info.
    if (st != ST_OK && st != ST_GC_NO_MORE) {
        gc_message(s.checkParent, "Gdesc() 呼出しに失敗しました");
        return 0;
    }
    // The table stays the library's; only its address is kept, until GcTerminate hands it back.
    // `started` is set after it so that GcTerminate knows there is a table to release.
    s.descriptions = table;
    s.descriptionCount = count;
    s.started = true;
    return 1;
}

// The init block holds raw pointers to the rule file and into both strings, so they are given up
// together.
void release_init_block() {
    GcClientState& s = gc_state();
    s.init.reset();
    s.ruleFile.reset();
    s.initProfileCopy.clear();
    s.ruleFilePathCopy.clear();
}

// The USER block with the values the library expects of a new block.
bool make_user_block() {
    GcClientState& s = gc_state();
    s.user.reset(new (std::nothrow) GcUser());
    if (!s.user) {
        gc_message(s.checkParent, "Unable to allocate memory for USER structure");
        return false;
    }
    GcUser& u = *s.user;
    u.version = GC_USER_VERSION;
    // Fifteen values of four bytes fill offsets 12 to 68; their order is the library's layout.
    const int32_t values[] = {2, 4, 4, 35, 3, 4, 2, 0, 0, 0, 1, 0, 0, 0, 0};  // offsets 12..68
    std::copy(std::begin(values), std::end(values), u.settings);
    return true;
}

// Opens the database: the init block, the USER block and the first start.
bool open_database() {
    GcClientState& s = gc_state();
    if (!file_exists(s.dataPath)) {
        gc_message(s.owner, gc_format("データファイル %s が、存在しません", s.dataPath));
        return false;
    }
    s.init.reset(new (std::nothrow) GcInitBlock());
    s.ruleFile.reset(new (std::nothrow) GcRuleFile());
    if (!s.init || !s.ruleFile) {
        gc_message(s.owner, "Unable to allocate memory for initialization buffer\n");
        release_init_block();
        return false;
    }
    s.init->level = 2;
    s.init->version = 17;
    // The blocks receive addresses inside these copies, so the strings must not be assigned or
    // cleared while the init block is in use.
    s.ruleFilePathCopy = s.dataPath;
    s.ruleFile->path = s.ruleFilePathCopy.data();
    s.init->ruleFiles[0] = s.ruleFile.get();
    s.initProfileCopy = s.profilePath;
    s.init->profilePath = s.initProfileCopy.data();
    // On failure the USER block may remain, and GcTerminate ends it. Without the init block
    // GcSetLevel then does nothing.
    if (!make_user_block() || !GcStart(1)) {
        release_init_block();
        return false;
    }
    s.databaseLoaded = true;
    return true;
}

}  // namespace

GcClientState& gc_state() {
    static GcClientState state;
    return state;
}

// Looked up on each call, so a library set by GcSetLibrary takes effect at once.
const GcLibrary& gc_lib() {
    return g_library ? *g_library : gc_library();
}

void GcSetLibrary(const GcLibrary* library) {
    g_library = library;
}

// Without a caption MessageBox receives null and shows its default title.
void gc_message(HWND owner, const std::string& text, bool caption) {
    MessageBox(owner, text.c_str(), caption ? gc_state().product.c_str() : nullptr, MB_ICONSTOP);
}

std::string gc_format(const char* format, int value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// `format` must hold a single %s, as the overload above needs a single %d. Longer results are cut,
// here at 1023 bytes.
std::string gc_format(const char* format, const std::string& value) {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, format, value.c_str());
    return buffer;
}

// Gives 0 when the database is open, -1 when a buffer cannot be allocated and -2 when a file is
// missing or the start fails. What was allocated before a failure stays until GcTerminate.
int GcInitialize(HWND owner, const char* folder, int level, int dialogId) {
    GcClientState& s = gc_state();
    s.dialogId = dialogId;
    s.owner = owner;
    s.product = "PC-Verbant";
    s.pdictBuffer.reset(new (std::nothrow) char[GC_PDICT_BUFFER]());
    s.pdictWord.reset(new (std::nothrow) char[GC_PDICT_WORD]());
    if (!s.pdictBuffer || !s.pdictWord)
        return -1;
    s.pdict = GcPersonalDict{};
    s.pdict.buffer = s.pdictBuffer.get();
    s.pdict.word = s.pdictWord.get();
    s.code = "31";
    s.description = "Japanese - US English";
    // `folder` must end in a separator, since "sys\\" is joined directly to it.
    s.dataPath = std::string(folder) + "sys\\gen3mjpa.dat";
    s.profilePath = std::string(folder) + "sys\\genpfjpa.dat";
    if (!file_exists(s.dataPath) || !file_exists(s.profilePath) || !open_database())
        return -2;
    GcSetLevel(level);
    return 0;
}

int GcSetLevel(int level) {
    GcClientState& s = gc_state();
    // Without its blocks (a failed start) there is nothing to start again.
    if (!s.init || !s.user)
        return 0;
    // The caller's scale runs the other way: 0 becomes 3, 1 becomes 2 and other values become 1.
    // The new level reaches the library through the restart in mode 2.
    s.init->level = level == 0 ? 3 : level == 1 ? 2 : 1;
    s.lastingChanged = false;
    return GcStart(2);
}

int GcTerminate() {
    GcClientState& s = gc_state();
    if (s.user) {
        // The order matters: releasing the descriptions and ending the library both need the USER
        // block, so it is freed last. A second call finds no block and skips the library.
        if (s.started)
            gc_lib().desc(GC_OP_RELEASE, 0, 0, 0, &s.descriptions, &s.descriptionCount, 0,
                          s.user.get());
        s.descriptions = nullptr;
        s.started = false;
        char out[52];
        gc_lib().term(1, 0, out, s.user.get());
        s.user.reset();
    }
    release_init_block();
    s.pdictBuffer.reset();
    s.pdictWord.reset();
    s.pdict = GcPersonalDict{};
    s.pdictOpen = s.wordAdded = s.databaseLoaded = false;
    return 1;
}

// The dictionary list, the paths clients name, the dictionary methods, the
// separator and the source dump.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dict/util/sjis.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "server/dictsvc/dictsvc.h"
#include "server/dump/edt_dump.h"
#include "server/engctl/engctl.h"
#include "server/sepa/sep_separate.h"
#include "server/tsapi/internal.h"
#include "server/tsapi/tsapi.h"

namespace {

// Replaced by TS_init through ts_set_program_folder. While it is empty, native_components refuses
// it and only the folders in g_allowed count.
std::string g_programFolder;
// Grows by one folder per TS_allow_folder call; TS_init leaves it alone, so these folders outlast
// a restart of the engine.
std::vector<std::string> g_allowed;

// The Linux path of a program path with its components; false when it is
// not Shift-JIS or has a ".." component.
bool native_components(const std::string& path, std::vector<std::string>& parts) {
    std::string native;
    // The tests run in this order because native[0] has a meaning only after the conversion
    // succeeded. A relative path is refused, since it could not be compared with a folder.
    if (path.empty() || path_to_native(path, native) != ST_OK || native[0] != '/')
        return false;
    parts = path_split(native);
    // A ".." is refused, not resolved: inside() compares names only, so /a/b/../c would otherwise
    // count as lying in /a/b.
    for (const std::string& p : parts)
        if (p == "..")
            return false;
    return true;
}

// Compares whole components, so /a/bc is not inside /a/b. The path must be longer than the folder:
// the folder itself does not count as inside, and a folder without components contains nothing.
bool inside(const std::vector<std::string>& folder, const std::vector<std::string>& path) {
    if (folder.empty() || path.size() <= folder.size())
        return false;
    for (size_t i = 0; i < folder.size(); ++i)
        if (folder[i] != path[i])
            return false;
    return true;
}

// The kind of a list entry's letter, -1 for another character.
int entry_kind(char letter) {
    switch (letter) {
        case 'S':
            return 0;
        case 'W':
            return 1;
        case 'U':
            return 2;
        case 'O':
            return 3;
        case 'L':
            return 4;
    }
    return -1;
}

// Parses the list into entries: 0, or ST_BAD_ARG for an unknown letter, an
// entry without a folder clients may name, or a list without entries.
int parse_list(const char* list, std::vector<EngDictEntry>& out) {
    const char* p = list;
    // Entries are separated by tabs, each a kind letter followed directly by its path: "SA.DIC",
    // tab, "UB.DIC" gives kind 0 with A.DIC and kind 2 with B.DIC. Parsing stops without an error
    // once ENG_DICT_LIST_MAX entries are stored, and the rest of the list is ignored.
    while (*p != '\0' && out.size() < size_t(ENG_DICT_LIST_MAX)) {
        const char* end = std::strchr(p, '\t');
        if (end == nullptr)
            end = p + std::strlen(p);
        // An empty field, from two tabs in a row or a leading tab, is skipped and gets no index.
        if (end > p) {
            EngDictEntry e{};
            e.kind = int16_t(entry_kind(*p));
            if (e.kind < 0)
                return ST_BAD_ARG;
            // The path is cut at TS_DICT_PATH_MAX bytes, keeping a double-byte
            // character whole.
            const std::string path(p + 1, end);
            // For a path of 300 bytes n is 255, and byte 255 is the first one dropped. If that
            // byte is the second half of a character, n becomes 254 so that the first half goes
            // too. The NUL is then written at index 255 at the latest.
            int n = std::min(int(path.size()), TS_DICT_PATH_MAX);
            if (n < int(path.size()) && sjis_byte_kind(path.c_str(), n) == 2)
                --n;
            std::memcpy(e.path, path.data(), size_t(n));
            e.path[n] = '\0';
            out.push_back(e);
        }
        // Steps over a tab, but stays on the closing NUL so that the loop ends there.
        p = *end == '\t' ? end + 1 : end;
    }
    return out.empty() ? ST_BAD_ARG : 0;
}

}  // namespace

void ts_set_program_folder(const std::string& folder) {
    g_programFolder = folder;
}

void TS_allow_folder(const char* folder) {
    if (folder != nullptr && *folder != '\0')
        g_allowed.push_back(folder);
}

bool TS_path_allowed(const char* path) {
    std::vector<std::string> parts, folder;
    if (path == nullptr || !native_components(path, parts))
        return false;
    // Both folders are converted again on every call, so a new program folder takes effect at
    // once. A folder that cannot be converted is passed over and does not end the search.
    if (native_components(g_programFolder, folder) && inside(folder, parts))
        return true;
    for (const std::string& f : g_allowed)
        if (native_components(f, folder) && inside(folder, parts))
            return true;
    return false;
}

int TS_setdicname(int32_t client, const char* list) {
    ts_begin();
    // The failed test has already kept ST_SRV_BUSY as the last error, so the status is returned
    // without ts_fail.
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    // A missing, empty or too long list is refused before anything is parsed.
    if (list == nullptr || *list == '\0' || std::strlen(list) > size_t(TS_DICT_LIST_MAX))
        return ts_fail(ST_BAD_ARG);
    std::vector<EngDictEntry> entries;
    if (parse_list(list, entries) < 0)
        return ts_fail(ST_BAD_ARG);
    // Checks the path as stored in the entry, after any cut, because that is what the engine
    // receives. All entries are checked before the engine is called, so one refused entry leaves
    // its current list in place. The status is built from the entry's index, counted from 0.
    for (size_t n = 0; n < entries.size(); ++n)
        if (entries[n].kind != 0 && !TS_path_allowed(entries[n].path))
            return ts_fail(st_dict_list_failed(int(n)));
    return ts_done(eng_set_dict_list(int(entries.size()), entries.data()));
}

int TS_getuserdicfd(int32_t client, int32_t*) {
    ts_begin();
    return ts_owner_fails(client) ? ST_SRV_BUSY : ts_done(eng_get_user_dic_fd());
}

int TS_dellearn(int32_t, const char* word) {
    ts_begin();
    eng_del_learn(word);
    return 0;
}

int TS_learndicready(int32_t, int32_t* flag) {
    ts_begin();
    if (flag != nullptr)
        *flag = eng_learn_dic_ready();
    return 0;
}

int TS_clearcache(int32_t client) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    eng_clear_cache();
    return 0;
}

int TS_transtop(int32_t client) {
    // The last error stays as it was unless the test fails.
    return ts_owner_fails(client) ? ST_SRV_BUSY : 0;
}

int TS_chgsysft(int32_t client, const char* path) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    // A null path also ends here, so the engine is not called with one.
    if (!TS_path_allowed(path))
        return ts_fail(ST_FILE_OPEN);
    return ts_done(eng_chg_sys_ft(path));
}

int TS_searchunreg(int32_t client, const char* text, int32_t* position, int32_t* length) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    if (position == nullptr || length == nullptr)
        return ts_fail(ST_BAD_ARG);
    // Scratch room for the engine's copy of the word; the client gets only the place and the
    // length.
    char word[ENG_SEARCH_WORD_MAX + 1];
    int at = *position, n = 0;
    int st = eng_search_unreg(text, &at, &n, word);
    // On failure the client's *position and *length keep their values. Otherwise both are written,
    // also when no word was found.
    if (st < 0)
        return ts_fail(st);
    *position = at;
    *length = n;
    return st == 1 ? 0 : 1;  // the clients' polarity: 0 found, 1 none
}

int TS_getdickind(int32_t, const char* file) {
    ts_begin();
    if (!TS_path_allowed(file))
        return ts_fail(ST_FILE_OPEN);
    return ts_done(eng_get_dic_kind(file));
}

int TS_separatesentence(int32_t client, char* text, int max, int32_t* length) {
    ts_begin();
    if (ts_owner_fails(client))
        return ST_SRV_BUSY;
    int n = 0;
    // The length is handed out even when the call fails; n starts at 0 so that it is defined then.
    int st = sep_separate(text, max, &n);
    if (length != nullptr)
        *length = n;
    return ts_done(st);
}

int TS_edttotext(const char* source, const char* destination) {
    ts_begin();
    // Both paths are tested before the dump starts, so a refused destination stops the call before
    // the source is read.
    if (!TS_path_allowed(source) || !TS_path_allowed(destination))
        return ts_fail(ST_FILE_OPEN);
    return ts_done(edt_dump(source, destination));
}

// The dictionary services from here on take no client handle and so apply no ownership test; any
// client may call them.
int TS_setdict(const char* entry, char* out, int32_t* value) {
    ts_begin();
    return ts_done(dsv_register_entry(entry, out, value));
}

int TS_deldict(const char* headword) {
    ts_begin();
    return ts_done(dsv_delete_entry(headword));
}

int TS_referdict(const char* word, int32_t* length, char* out) {
    ts_begin();
    if (word == nullptr || !(length != nullptr && out != nullptr && *length > 0))
        return ts_fail(ST_BAD_ARG);
    // Once the arguments pass, the method answers 0; the outcome of the lookup reaches the caller
    // only through length and out.
    dsv_refer(word, length, out);
    return 0;
}

int TS_getdict(const char* headword, int32_t* length, char* out) {
    ts_begin();
    return ts_done(dsv_get_entry(headword, length, out));
}

int TS_getdicttop(char* headword, int32_t* length, char* out) {
    ts_begin();
    return ts_done(dsv_get_first(headword, length, out));
}

int TS_getdictnext(char* headword, int32_t* length, char* out) {
    ts_begin();
    return ts_done(dsv_get_next(headword, length, out));
}

// The dictionary list, the dictionary kinds and numbers, the code-name table,
// the learning switches and the unregistered-word search.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dict/lookup/lookup.h"
#include "dict/pos/cname.h"
#include "dict/util/misc.h"
#include "engine/stages/records.h"
#include "engine/stages/services.h"
#include "engine/tok/tok.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "server/engctl/internal.h"
#include "server/segment/segment.h"

namespace {

// Replaces the engine's user and learning dictionaries and its code-name table at run time,
// classifies dictionary files by extension, and walks a text for words no dictionary knows.
// Setting the list, replacing the table and searching need a loaded engine and otherwise return
// ST_NO_MEMORY. A new list goes through eng_set_dict_list, which closes what was open and lets
// open_entry pick the opener for each kind; eng_use_terms feeds a two-entry list into the same
// path. The search keeps its text in g_search, so later calls can pass null and just a new
// position.
constexpr int kSearchKind = 5;  // the segmenter's kind for the search

// The unregistered-word search's text: its working copy and segments.
struct SearchText {
    std::string copy;
    SegmentTable segments;
};
SearchText g_search;

// The extension of path in lower case, "" without one.
std::string extension_of(const std::string& path) {
    size_t dot = path.rfind('.');
    // A dot before the last separator belongs to a folder name: "a.b\c" has its dot at 1 and its
    // separator at 3, so it has no extension.
    size_t sep = path.find_last_of("/\\");
    if (dot == std::string::npos || (sep != std::string::npos && sep > dot))
        return "";
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = char(utl_tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Two program paths that name the same file (separators and the letter case
// of the file system ignored).
bool same_file(const std::string& a, const std::string& b) {
    std::string na, nb;
    // A path that cannot be resolved matches nothing, not even itself.
    return path_resolve(a, na) != ST_BAD_ARG && path_resolve(b, nb) != ST_BAD_ARG && na == nb;
}

// Kind 0 opens nothing, as it only marks a place in the list. Kinds 1 and 2 turn ST_OLD_USER_DICT
// into success, while kind 3 returns its opener's status directly and so refuses the older format.
// An unknown kind gives ST_BAD_ARG.
int open_entry(const EngDictEntry& e, int number, int precedence) {
    // The length is bounded because a path may fill its field without a NUL.
    const std::string path(e.path, strnlen(e.path, sizeof e.path));
    int st = ST_BAD_ARG;
    switch (e.kind) {
        case 0:
            return 0;
        case 1:
            st = uds_open_writable(path.c_str(), number, true, precedence);
            break;
        case 2:
            st = uds_open_optional(path.c_str(), number, precedence);
            break;
        case 3:
            return uds_open(path.c_str(), number, 2, precedence);
        case 4:
            return lrn_open(path.c_str());
    }
    return st == ST_OLD_USER_DICT ? 0 : st;
}

}  // namespace

// Afterwards a search without a text accepts only position 0 and finds nothing.
void eng_forget_search() {
    g_search = SearchText{};
}

int eng_set_dict_list(int count, const EngDictEntry* entries) {
    if (!eng_control().loaded)
        return ST_NO_MEMORY;
    if (entries == nullptr || count < 1 || count > ENG_DICT_LIST_MAX)
        return ST_BAD_ARG;
    // The checks come first so that a refused call leaves the open dictionaries alone; from here
    // on they are closed even if an entry then fails.
    lrn_close();
    uds_close_all();
    int precedence = 1;
    for (int n = 0; n < count; ++n) {
        // The entry's index is also its dictionary number, the system entry counted: kinds 2, 0, 2
        // open number 0 with precedence 1 and number 2 with precedence 0.
        if (entries[n].kind == 0)
            precedence = 0;
        else if (open_entry(entries[n], n, precedence) < 0)
            return st_dict_list_failed(n);
    }
    return 0;
}

int eng_use_terms() {
    const std::string& stem = eng_control().systemStem;  // root\sys\sys
    // Relies on the stem ending in the three letters "sys": root\sys\sys becomes root\sys\terms.
    const std::string path = stem.substr(0, stem.size() - 3) + "terms";
    EngDictEntry list[2] = {{3, ""}, {0, ""}};
    if (path.size() >= sizeof list[0].path)
        return ST_CAPACITY;
    std::memcpy(list[0].path, path.c_str(), path.size() + 1);
    return eng_set_dict_list(2, list);
}

int eng_get_dic_kind(const char* path) {
    if (path == nullptr)
        return 0;
    const std::string p(path), ext = extension_of(p);
    if (ext == "dkp" || ext == "dky" || ext == "dbs") {
        const std::string stem = p.substr(0, p.size() - ext.size() - 1);
        // The loaded system dictionary is recognised by its stem alone, before dic_key_dict_exists
        // is asked.
        if (eng_control().loaded && same_file(stem, eng_control().systemStem))
            return 1;
        return dic_key_dict_exists(stem.c_str()) ? 1 : 0;
    }
    if (ext == "udc" || ext == "dir")
        return uds_classify(path);
    if (ext == "ldc")
        return lrn_kind_of(path);
    if (ext == "key") {
        int kind = uds_classify(path);
        // Both families use .key, so the learning test runs only when the user test gives 0.
        return kind != 0 ? kind : lrn_kind_of(path);
    }
    return 0;
}

int eng_dict_number(int code) {
    const int low = code & 0xFFFF, high = code & ~0xFFFF;
    int number = 0;
    // Bit 16 overrides bits 2 and 4: code 0x10002 gives 0x10000, while low part 18 (16 + 2) is
    // looked up in the user list.
    if (low == 128 || ((low & (2 | 4)) != 0 && (low & 16) == 0) || low == 6 || low == 32)
        number = 0;  // the system and the learning dictionary
    else
        number = uds_list_number(low);
    return number | high;
}

int eng_chg_sys_ft(const char* path) {
    if (!eng_control().loaded)
        return ST_NO_MEMORY;
    if (path == nullptr || *path == '\0')
        return ST_FILE_OPEN;
    // Opened only as a probe: an unreadable path must be refused before cname_free drops the table
    // in use.
    std::FILE* f = path_fopen(path, "rb");
    if (f == nullptr)
        return ST_FILE_OPEN;
    std::fclose(f);
    cname_free();
    int st = cname_load(path);
    if (st != 0) {
        // Clears whatever the failed load left, then loads the table at codeNames; the caller
        // still gets the first failure's status.
        cname_free();
        cname_load(eng_control().codeNames.c_str());
    }
    return st;
}

int eng_get_user_dic_fd() {
    return -1;
}

int eng_clear_cache() {
    dic_clear_cache();
    return 0;
}

int eng_can_learn() {
    return eng_control().canLearn ? 1 : 0;
}

int eng_set_learn(int flag) {
    eng_control_values().learn = flag != 0;
    return 1;
}

int eng_del_learn(const char* word) {
    if (word != nullptr)
        lrn_forget(word);
    return 1;
}

int eng_learn_dic_ready() {
    return lrn_is_open() ? 1 : 0;
}

// On success *position stays at the word's start, so the caller adds *length to it before asking
// for the next word. A position equal to the text's size is valid and returns 0.
int eng_search_unreg(const char* text, int* position, int* length, char* buffer) {
    if (!eng_control().loaded)
        return ST_NO_MEMORY;
    if (position == nullptr || length == nullptr || buffer == nullptr)
        return ST_BAD_ARG;
    buffer[0] = '\0';
    if (text != nullptr) {
        eng_forget_search();
        int st = seg_segment(text, kSearchKind, nullptr, g_search.segments, g_search.copy);
        if (st < 0)
            return st;
        eqv_chosen_reset();
    }
    const int size = int(g_search.copy.size());
    if (*position < 0 || *position > size)
        return ST_BAD_ARG;
    EngineState& state = eng_state();
    // The option word outlives this call, so the loop below leaves by break, never by return, to
    // reach the line that restores it.
    const uint32_t saved = state.optionWord;
    state.optionWord &= ~(OPT_DEFAULT_ENTRIES | OPT_SPELLING_VARIANTS);
    std::vector<TokenRecord> tokens(TOKEN_MAX);
    int from = *position, found = 0, result = 0;
    while (from < size) {
        int start = from, end = size;
        int n = tok_analyse(g_search.copy.c_str(), tokens.data(), int(TOKEN_BUFFER_SIZE), &start,
                            &end, eng_control().unitFlags & ~LOOKUP_FALLBACK, from == 0);
        // Here 0 with a positive end means a word was found, start being its offset and end its
        // length. A negative n is passed on as the status; other outcomes end the search with
        // nothing found.
        if (n != 0 || end <= 0) {
            result = n < 0 ? n : 0;
            break;
        }
        const InputSegment* seg = g_search.segments.seg;
        const InputSegment* last = seg + g_search.segments.count;
        // A word that exactly covers a protected segment is not reported: one at 4 with length 6
        // resumes the search at 10.
        if (std::any_of(seg, last, [&](const InputSegment& s) {
                return s.kind == SEG_KIND_PROTECTED && s.start == start && s.length == end;
            })) {
            from = start + end;
            continue;
        }
        found = end;
        from = start;
        result = 1;
        break;
    }
    state.optionWord = saved;
    *position = result == 1 ? from : 0;
    *length = result == 1 ? found : 0;
    if (result == 1) {
        int n = std::min(found, ENG_SEARCH_WORD_MAX);
        // Only a shortened word is trimmed: with 300 bytes of two-byte characters, n starts at
        // 255, where a second byte stands, and drops to 254. *length still says 300.
        while (n > 0 && n < found && sjis_byte_kind(g_search.copy.c_str(), from + n) == 2)
            --n;  // never cut a character in two
        std::memcpy(buffer, g_search.copy.data() + from, size_t(n));
        buffer[n] = '\0';
    }
    return result;
}

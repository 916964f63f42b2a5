// The learning dictionary's state, lookup, queries, learning and forgetting.
#include "dict/learn/learn.h"

#include <cstring>
#include <string>
#include <vector>

#include "dict/entrycomp/entrycomp.h"
#include "dict/ixf/ixf.h"
#include "dict/pos/pos.h"
#include "dict/records/keycmp.h"
#include "dict/records/recstore.h"
#include "dict/udic/udf.h"
#include "dict/udset/udset.h"
#include "platform/status.h"

namespace {

// Keeps one learning dictionary, a pair of .ldc and .key files, in the global state g. A match
// function fills g.keys with the entry list of the key it found, and first_item and
// lrn_emit_tokens then read that list, so a match has to come first. Items with a negative group
// hold a learned part of speech, the others lead to records with a learned equivalent. Learning
// and forgetting change the files and then call lrn_reopen, which also drops the cache.
constexpr uint32_t kFlagP = 0x40000;
// Like kFlagP, this restricts a learned sense: lrn_learned_equivalent uses the sense only when the
// caller's flags have the bit too.
constexpr uint32_t kFlagN = 0x80000000u;
// As a signed 16-bit number this is -1, which matches the test for a negative group in
// is_learned_pos.
constexpr uint16_t kMarkerGroup = 0xFFFF;

struct Learning {
    int16_t handle = -1;
    uint8_t switches = 0;
    // Path without extension; it outlives lrn_close so that lrn_reopen can find the files again.
    std::string name;
    int32_t current = -1;
    // Shared by all matches: each new match overwrites the entry list of the one before.
    char keys[DIC_KEY_BUFFER] = {};
    uint8_t record[LRN_RECORD_BUFFER] = {};
};
Learning g;

// Lookups need an open dictionary and at least one switch. The learning functions test the two
// separately, because a switch that is off gives 0 but a closed dictionary is an error.
bool consulted() {
    return g.handle >= 0 && g.switches != 0;
}

std::string name_of(const char* path) {
    std::string name;
    path_cut_ext(path, name);
    return name;
}

int open_pair(const std::string& name, int mode) {
    return udf_open_files(mode, UDF_FLAGS, (name + ".ldc").c_str(), (name + ".key").c_str(),
                          UDF_BLOCK_SIZE, 8192, 8192, 2048, UDF_KIND_LEARNING);
}

// Records of a compiled text (bits 0x2 or 0x4 without 0x10) are never learned.
bool sentence_kind(int kind) {
    // For example 0x2 gives true, while 0x12 and 0x8 give false.
    return (kind & 0x6) != 0 && (kind & 0x10) == 0;
}

bool is_learned_pos(const EntryItem& item) {
    return item.group < 0;
}

// The first item of the current entry list that is (or is not) a learned
// part of speech; false when there is none.
bool first_item(bool pos, EntryItem& out) {
    const int count = entry_item_count(g.keys);
    for (int i = 0; i < count; ++i) {
        // out is overwritten even when the search fails and then holds the last item looked at, so
        // callers must test the result before they use it.
        out = entry_item(g.keys, i);
        if (is_learned_pos(out) == pos)
            return true;
    }
    return false;
}

// Runs fn under a case mode, restoring the engine's afterwards.
template <class Fn>
auto with_case_mode(int mode, Fn fn) {
    const int saved = dic_case_mode();
    dic_set_case_mode(mode);
    // The result is held while the old mode is put back, so fn has to return a value; lrn_forget
    // returns a plain 0 for this reason.
    auto result = fn();
    dic_set_case_mode(saved);
    return result;
}

int exact_match(const char* word) {
    const int length = static_cast<int>(std::strlen(word));
    int32_t id = -1;
    const int r = dic_prefix_first(g.handle, word, length, length, g.keys, &id);
    g.current = r > 0 ? id : -1;
    return r;
}

int read_dictionary_record(int kind, uint32_t id, uint8_t* buffer) {
    const auto ref = static_cast<int32_t>(id);
    return kind == DIC_KIND_LEARNING ? lrn_read_record(kind, ref, buffer)
                                     : uds_read_record(kind, ref, buffer);
}

}  // namespace

int lrn_init() {
    rec_set_dictionary_reader(read_dictionary_record);
    return ST_OK;
}

int lrn_open(const char* path) {
    if (path == nullptr || path[0] == '\0')
        return ST_FILE_OPEN;
    // LRN_PATH_MAX includes the terminating zero.
    if (std::strlen(path) + 1 > LRN_PATH_MAX)
        return ST_NAME_TOO_LONG;
    // The name is replaced before the files are opened and stays when that fails, so a later
    // lrn_reopen tries the new name.
    g.name = name_of(path);
    lrn_close();
    const int handle = open_pair(g.name, UDF_OPEN_OR_CREATE);
    if (handle < 0)
        return handle;
    g.handle = static_cast<int16_t>(handle);
    return ST_OK;
}

int lrn_close() {
    dic_clear_cache();
    if (g.handle < 0)
        return ST_OK;
    const int status = udf_close(g.handle);
    // The handle is dropped even when closing failed, so it cannot be used or closed a second
    // time.
    g.handle = -1;
    g.current = -1;
    return status;
}

int lrn_term() {
    return lrn_close();
}

int lrn_reopen() {
    if (g.switches == 0)
        return ST_OK;
    // The first error wins: a failure to open is reported only when closing went well. If opening
    // fails, the handle stays at -1 and lookups find nothing.
    int status = lrn_close();
    const int handle = open_pair(g.name, UDF_OPEN_OR_CREATE);
    if (handle >= 0)
        g.handle = static_cast<int16_t>(handle);
    else if (status == ST_OK)
        status = handle;
    dic_clear_cache();
    return status;
}

void lrn_set_switches(uint8_t switches) {
    // With both switches off the files stay open, but lookups return 0 and lrn_reopen does
    // nothing.
    g.switches = switches & (LRN_WORDS | LRN_POS);
}

bool lrn_is_open() {
    return g.handle >= 0;
}

bool lrn_learns_words() {
    return g.handle >= 0 && (g.switches & LRN_WORDS);
}

bool lrn_learns_pos() {
    return g.handle >= 0 && (g.switches & LRN_POS);
}

int lrn_kind_of(const char* path) {
    if (path == nullptr || path[0] == '\0')
        return 0;
    const std::string name = name_of(path);
    if (g.handle >= 0 && name == g.name)
        return 4;
    // Opening the pair is the test itself; it is done read-only, unlike the open-or-create mode of
    // lrn_open.
    const int handle = open_pair(name, UDF_READ_ONLY);
    if (handle < 0)
        return 0;
    udf_close(handle);
    return 4;
}

bool lrn_excluded_pos(const SenseRecord& sense) {
    for (const char* excluded : {"npr", "pre", "prd", "cma"}) {
        // Only three characters are compared, so a longer name such as "prep" is excluded through
        // "pre".
        if (std::strncmp(sense.pos, excluded, 3) == 0)
            return true;
    }
    return false;
}

// When the dictionary is not consulted, g.keys and g.current keep their old contents, so the entry
// list may be read only after a positive result.
int lrn_first_match(const char* text, int first, int rest, bool note) {
    if (!consulted())
        return 0;
    int32_t id = -1;
    const int r =
        dic_prefix_first_noted(g.handle, text, first, rest, g.keys, &id, DIC_KIND_LEARNING, note);
    g.current = r > 0 ? id : -1;
    return r;
}

int lrn_first_match_cached(const char* text, int first, int rest, int flag) {
    if (!consulted())
        return 0;
    int32_t id = -1;
    const int r = dic_prefix_first_if(g.handle, text, first, rest, flag, g.keys, &id);
    g.current = r > 0 ? id : -1;
    return r;
}

// Replaces the entry list in g.keys, so the tokens of the current match must be emitted before the
// next one is asked for.
int lrn_next_match(const char* text, int first, int rest) {
    if (!consulted())
        return 0;
    int32_t id = -1;
    const int r = dic_prefix_next(g.handle, text, first, rest, g.keys, &id);
    g.current = r > 0 ? id : -1;
    return r;
}

int lrn_emit_tokens(TokenBuffer* tokens, int length, int start, int flags, uint32_t filter,
                    int* learnedGroup) {
    if (!consulted())
        return 0;
    EntryItem item{};
    // Without a learned part of speech the caller's value stays in force: a group from an earlier
    // call still limits the items, and a negative value lets all groups through.
    if (first_item(true, item))
        *learnedGroup = pos_group(item.code >> 4);
    const int count = entry_item_count(g.keys);
    int appended = 0;
    for (int i = 0; i < count; ++i) {
        item = entry_item(g.keys, i);
        if (!dic_filter_passes(item.code, filter))
            continue;
        if (*learnedGroup >= 0 && pos_group(item.code >> 4) != *learnedGroup)
            continue;
        if (filter & LOOKUP_FILTER_GROUP)
            flags |= TOKEN_GROUP_FILTERED;
        // A learned part of speech only steers the choice above; it has no record to make a token
        // from.
        if (is_learned_pos(item))
            continue;
        // Tokens appended before the buffer ran full stay in it.
        if (!tok_append(tokens, {static_cast<uint16_t>(start), static_cast<uint16_t>(length),
                                 item.code, item.field, DIC_KIND_LEARNING,
                                 static_cast<uint32_t>(item.id), static_cast<uint16_t>(flags), 0}))
            return ST_CAPACITY;
        ++appended;
    }
    return appended;
}

int lrn_read_record(int, int32_t id, uint8_t* buffer) {
    return g.handle < 0 ? ST_BAD_HANDLE : dic_read_user_record(g.handle, id, buffer);
}

// The result points into the fetched record's string pool, so it is not the caller's to free and
// lasts no longer than that record. The three outputs are written only on success.
const char* lrn_learned_equivalent(int kind, const char* headword, const char* posName,
                                   uint32_t* flags, int* field, int* conj) {
    if (kind == DIC_KIND_LEARNING || sentence_kind(kind))
        return nullptr;
    const int length = static_cast<int>(std::strlen(headword));
    EntryItem item{};
    // The order matters: the match must cover the whole word and fill g.keys before first_item
    // reads it. The equivalent counts only if its part of speech is in the same group as posName.
    if (lrn_first_match(headword, length, length, false) != length || !first_item(false, item) ||
        pos_group(item.code >> 4) != pos_group(pos_code(posName)))
        return nullptr;
    uint8_t* record = nullptr;
    if (dic_get_record(DIC_KIND_LEARNING, static_cast<uint32_t>(item.id), &record) != ST_OK)
        return nullptr;
    RecordView view;
    rec_view(record, &view);
    SenseRecord s;
    ent_get_sense(view.senses, &s);
    if (((s.flags & kFlagP) && !(*flags & kFlagP)) || ((s.flags & kFlagN) && !(*flags & kFlagN)))
        return nullptr;
    *flags = s.flags;
    *field = s.field;
    *conj = s.conj;
    return view.pool + s.equivalent;
}

int lrn_learned_pos(const char* word, int* code) {
    if (!lrn_learns_pos())
        return 0;
    const int length = static_cast<int>(std::strlen(word));
    EntryItem item{};
    if (lrn_first_match(word, length, length, false) != length || !first_item(true, item))
        return 0;
    *code = item.code >> 4;
    return length;
}

// Returns 1 when the equivalent is learned, 0 when it is not to be learned, or a negative status.
int lrn_learn_equivalent(int kind, const RecordView& view, int index) {
    if (!(g.switches & LRN_WORDS))
        return 0;
    if (g.handle < 0)
        return ST_LEARN_DICT;
    // The choice came from the learning dictionary itself, so there is nothing to store.
    if (kind == DIC_KIND_LEARNING)
        return 1;
    if (sentence_kind(kind))
        return 0;
    const RecordHeader h = rec_header(view.record);
    int group = -1;
    for (int i = 0; i < h.groupCount; ++i) {
        const uint8_t* p = view.data + REC_GROUP_SIZE * i;
        // Byte 11 is the group's first sense and byte 10 the number of its senses: with 2 and 3
        // the group holds senses 2 to 4.
        if (index >= p[11] && index < p[11] + p[10])
            group = i;
    }
    if (group < 0 || index >= h.senseCount)
        return ST_LEARN_DICT;
    SenseRecord s;
    ent_get_sense(view.senses + REC_SENSE_SIZE * index, &s);
    if (lrn_excluded_pos(s))
        return 0;
    // The record is built before the old entry is deleted, so a failure here leaves the dictionary
    // as it was.
    const int size = lrn_build_record(kind, view, group, index, g.record);
    if (size < 0)
        return size;
    const char* headword = view.pool;
    const int status = with_case_mode(DIC_CASE_EXACT, [&] {
        // One learned equivalent per word: the earlier entry goes, its
        // learned part of speech is taken over.
        int r = exact_match(headword);
        bool hasPos = false;
        EntryItem pos{};
        if (r > 0) {
            hasPos = first_item(true, pos);
            r = udf_delete(g.handle, headword);
        }
        if (r < 0)
            return r;
        const char* words[] = {headword};
        // Without a learned part of speech this code is 0, and the count of 0 passed below keeps
        // it out of the entry.
        const uint16_t codes[] = {pos.code};
        return udf_store_record(g.handle, headword, g.record, words, codes, hasPos ? 1 : 0);
    });
    if (status < 0)
        return status;
    lrn_reopen();
    return 1;
}

int lrn_learn_pos(const char* text, int code) {
    if (!(g.switches & LRN_POS))
        return 0;
    if (g.handle < 0)
        return ST_LEARN_DICT;
    // The code sits above the low four bits, which stay zero.
    const auto marker = static_cast<uint16_t>(code * 16);
    const int status = with_case_mode(DIC_CASE_EXACT, [&] {
        std::vector<char> key = ent_key_make(text, {});
        // ixf_find uses one buffer for the key sought and the key found, and the stored key with
        // all its items can be longer than the one made from the text.
        key.resize(16384);
        // Goes in as the room allowed and comes back as the length of the stored record; a longer
        // record makes ixf_find return ST_CAPACITY.
        int length = LRN_RECORD_BUFFER;
        int32_t ref = 0;
        int r = ixf_find(g.handle, key.data(), &length, &ref);
        if (r < 0)
            return r;
        if (r == 0) {
            // A record of the text alone: no group, no sense.
            const int size = static_cast<int>(std::strlen(text)) + 1;
            if (REC_HEADER_SIZE + size > LRN_RECORD_BUFFER)
                return ST_CAPACITY;
            std::memset(g.record, 0, REC_HEADER_SIZE);
            // The size, with its terminating zero, is stored low byte first: 300 becomes 0x2C,
            // 0x01.
            g.record[0] = static_cast<uint8_t>(size);
            g.record[1] = static_cast<uint8_t>(size >> 8);
            std::memcpy(g.record + REC_HEADER_SIZE, text, static_cast<size_t>(size));
            const char* words[] = {text};
            return udf_store_record(g.handle, text, g.record, words, &marker, 1);
        }
        // The key exists: its learned part of speech is replaced in place,
        // so its other items keep pointing at the records they name.
        std::string headword;
        // The new marker goes in first; its negative ref sets it apart from items that name a
        // record.
        std::vector<EntKeyItem> items, kept{{marker, kMarkerGroup, -2}};
        if (!ent_key_parse(key.data(), static_cast<int>(key.size()), headword, items))
            return ST_BAD_DATA_HEADER;
        for (const EntKeyItem& item : items) {
            // Old markers have a negative ref and drop out here, so the key ends up with one
            // learned part of speech.
            if (item.ref >= 0)
                kept.push_back(item);
        }
        const std::vector<char> rebuilt = ent_key_make(headword, kept);
        r = ixf_add_key(g.handle, rebuilt.data(), length, ref);
        // ixf_add_key has counted one more reference to the same record, and this takes it back,
        // for example 1 to 2 to 1. Adding first keeps the count from touching 0 in between.
        if (r == ST_OK)
            ixf_ref_release(g.handle, ref);
        return r;
    });
    if (status < 0)
        return status;
    lrn_reopen();
    return 1;
}

void lrn_forget(const char* word) {
    if (g.handle < 0)
        return;
    // The headwords are collected first and deleted afterwards, so that the walk with
    // dic_prefix_next does not run over an index that is changing.
    std::vector<std::string> found;
    with_case_mode(DIC_CASE_FOLDED, [&] {
        const int length = static_cast<int>(std::strlen(word));
        int32_t id = -1;
        // Folded case finds the word in its different spellings, up to LRN_FORGET_MAX of them. The
        // first two bytes of a key give the headword's offset, low byte first: 0x0A, 0x01 means
        // 266. The unsigned casts keep a byte above 127 from turning negative.
        for (int r = dic_prefix_first(g.handle, word, length, length, g.keys, &id);
             r > 0 && found.size() < LRN_FORGET_MAX;
             r = dic_prefix_next(g.handle, word, length, length, g.keys, &id))
            found.emplace_back(
                g.keys + (static_cast<uint8_t>(g.keys[0]) | static_cast<uint8_t>(g.keys[1]) << 8));
        for (const std::string& headword : found)
            udf_delete(g.handle, headword.c_str());
        return 0;
    });
    lrn_reopen();
}

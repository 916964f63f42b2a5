// Prefix key search: the keys that begin with the text's first word are a
// contiguous run of the index, because the index orders headwords by their
// case-folded bytes (exact bytes breaking ties). A search places the cursor
// just before that run and walks it; keys that are prefixes of the text come
// in order of length.
#include "dict/udset/prefix.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "dict/entry/entry.h"
#include "dict/entrycomp/entrycomp.h"
#include "dict/ixf/ixf.h"
#include "dict/pos/pos.h"
#include "dict/records/keycmp.h"
#include "dict/udic/udf.h"
#include "dict/util/misc.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

DicNoteFn g_note = nullptr;

const char* headword_of(const void* key) {
    const auto* k = static_cast<const char*>(key);
    return k + le_get16(k);
}

// Compares the search word with the stored headword's first bytes, case
// folded: 0 when the headword begins with the word.
int range_compare(const void* key, const void* stored) {
    return ent_key_compare_start(headword_of(key), headword_of(stored));
}

// Whether a headword orders after every case-folded prefix of the text's
// `rest` bytes: it differs from the text, folded, by a greater byte, or it
// goes on past them. The index orders keys by their folded bytes, so no key
// behind such a headword can be accepted either.
bool beyond_text(const char* text, int rest, const char* headword) {
    bool trail = false;
    for (int i = 0; i < rest; ++i) {
        const auto t = static_cast<unsigned char>(text[i]);
        const auto h = static_cast<unsigned char>(headword[i]);
        if (h == 0)
            return false;
        const int ft = trail ? t : utl_tolower(t), fh = trail ? h : utl_tolower(h);
        if (ft != fh)
            return fh > ft;
        trail = !trail && text_is_lead(t);
    }
    return headword[rest] != 0;
}

// Never equal: a search with it ends just before the run of the word.
int before_range(const void* key, const void* stored) {
    const int c = range_compare(key, stored);
    return c == 0 ? -1 : c;
}

bool separator(char c) {
    return dic_is_separator(static_cast<unsigned char>(c));
}

bool accepted(const char* text, int first, int rest, const char* key, int n) {
    if (n < first || n > rest || dic_key_compare(text, key, n) != 0)
        return false;
    return dic_ends_word(text + n) || (n == 1 && separator(text[0]));
}

// The search key of the text's first word, built in room the thread keeps
// (a key is made for every search at every word of a sentence).
const std::vector<char>& first_word_key(const char* text, int first) {
    thread_local std::vector<char> key;
    ent_key_make_into(key, std::string_view(text, static_cast<size_t>(first)), {});
    return key;
}

// Walks the run of `key` (the first word's) from the cursor to the next
// accepted key.
int walk(int handle, const std::vector<char>& key, const char* text, int first, int rest,
         char* buffer, int32_t* id, int kind, bool note) {
    for (;;) {
        int length = INT_MAX;
        int32_t position = 0;
        const int r = ixf_next_match(handle, buffer, key.data(), range_compare, &length, &position);
        if (r <= 0)
            return r;
        const char* headword = headword_of(buffer);
        const int n = static_cast<int>(std::strlen(headword));
        if (note && g_note != nullptr &&
            ((n >= first && separator(headword[first])) ||
             (first == 1 && separator(headword[0])))) {
            g_note(headword, kind, first, n, text);
            note = false;
        }
        if (accepted(text, first, rest, headword, n)) {
            *id = position;
            return n;
        }
        // The rest of the run is passed over once nothing is left to note.
        if (!note && beyond_text(text, rest, headword))
            return 0;
    }
}

}  // namespace

void dic_set_note_hook(DicNoteFn hook) {
    g_note = hook;
}

int dic_prefix_first(int handle, const char* text, int first, int rest, char* buffer, int32_t* id) {
    return dic_prefix_first_noted(handle, text, first, rest, buffer, id, 0, false);
}

int dic_prefix_first_noted(int handle, const char* text, int first, int rest, char* buffer,
                           int32_t* id, int kind, bool note) {
    if (first < 1 || rest < first)
        return 0;
    const std::vector<char>& key = first_word_key(text, first);
    int length = INT_MAX;
    int32_t position = 0;
    const int r = ixf_find_with(handle, key.data(), nullptr, before_range, &length, &position);
    if (r < 0)
        return r;
    return walk(handle, key, text, first, rest, buffer, id, kind, note);
}

int dic_prefix_first_if(int handle, const char* text, int first, int rest, int flag, char* buffer,
                        int32_t* id) {
    return flag == 0 ? 0 : dic_prefix_first(handle, text, first, rest, buffer, id);
}

int dic_prefix_next(int handle, const char* text, int first, int rest, char* buffer, int32_t* id) {
    if (first < 1 || rest < first)
        return 0;
    return walk(handle, first_word_key(text, first), text, first, rest, buffer, id, 0, false);
}

int dic_read_user_record(int handle, int32_t id, uint8_t* buffer) {
    return udf_read_record(handle, id, buffer);
}

int entry_item_count(const char* entries) {
    const int count = static_cast<int16_t>(le_get16(entries + 2));
    return count < 0 ? 0 : count;
}

EntryItem entry_item(const char* entries, int i) {
    const auto* p = reinterpret_cast<const uint8_t*>(entries) + 4 + 8 * i;
    return {static_cast<uint16_t>(le_get16(p)), p[2], static_cast<int16_t>(le_get16(p + 2)),
            static_cast<int32_t>(le_get32(p + 4))};
}

bool dic_filter_passes(int code, uint32_t filter) {
    if ((filter & LOOKUP_FILTERS) == 0)
        return true;
    const int wanted = static_cast<int>(lookup_filter_value(filter));
    const int posCode = (code >> 4) & 0xFFF;
    return ((filter & LOOKUP_FILTER_CLASS) && pos_word_class(posCode) == wanted) ||
           ((filter & LOOKUP_FILTER_GROUP) && pos_group(posCode) == wanted) ||
           ((filter & LOOKUP_FILTER_CODE) &&
            (((filter >> 20) ^ static_cast<uint32_t>(posCode)) & 0xFF0) == 0);
}

int dic_emit_entry_tokens(TokenBuffer* tokens, int length, int start, int flags, int kind,
                          int precedence, const char* entries, uint32_t filter) {
    const int count = entry_item_count(entries);
    int appended = 0;
    for (int i = 0; i < count; ++i) {
        const EntryItem item = entry_item(entries, i);
        if (!dic_filter_passes(item.code, filter))
            continue;
        bool repeated = false;
        for (int j = 0; j < i && !(filter & LOOKUP_EVERY_ITEM); ++j)
            repeated = repeated || entry_item(entries, j).code >> 4 == item.code >> 4;
        if (repeated)
            continue;
        if (!tok_has_room(tokens))
            return ST_CAPACITY;
        if (filter & LOOKUP_FILTER_GROUP)
            flags |= TOKEN_GROUP_FILTERED;
        tok_append(tokens, {static_cast<uint16_t>(start), static_cast<uint16_t>(length),
                            static_cast<uint16_t>(dic_adjust_pos_prefix(item.code, precedence)),
                            item.field, static_cast<uint8_t>(kind), static_cast<uint32_t>(item.id),
                            static_cast<uint16_t>(flags), 0});
        ++appended;
    }
    return appended;
}

int dic_adjust_pos_prefix(int code, int precedence) {
    const int c = pos_prefix_char(code & 15);
    if (c < ' ' || c > 'X')
        return code;
    int to = -1;
    if (precedence == 1) {
        if (std::strchr(" !$+@X", c) != nullptr)
            to = '!';
        else if (c == '%' || c == '&')
            to = '-';
    } else if (std::strchr(" !$%&+@X", c) != nullptr) {
        to = '-';
    }
    if (to < 0)
        return code;
    return (code & 0xFFF0) + (pos_prefix_index(to) & 15);
}

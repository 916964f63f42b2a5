/*
 * Builds, measures, parses and compares binary keys that join a headword to a list of numeric
 * items. A key starts with two 16-bit values, the headword's offset and the item count; eight
 * bytes per item follow, then the headword. ent_key_parse leaves all bounds checks to
 * ent_key_length, while ent_key_compare_stored takes no length and so needs two well-formed keys.
 * The case mode is one value shared by all later stored-key comparisons.
 */
#include <cstring>

#include "dict/entry/entry.h"
#include "dict/entrycomp/entrycomp.h"
#include "platform/bytes.h"

namespace {

int g_caseMode = 0;

}  // namespace

std::vector<char> ent_key_make(const std::string& headword, const std::vector<EntKeyItem>& items) {
    std::vector<char> key;
    ent_key_make_into(key, headword, items);
    return key;
}

void ent_key_make_into(std::vector<char>& key, std::string_view headword,
                       const std::vector<EntKeyItem>& items) {
    // The view must not point into key itself, because its bytes are gone after this.
    key.clear();
    le_append16(key, static_cast<uint32_t>(4 + 8 * items.size()));
    le_append16(key, static_cast<uint32_t>(items.size()));
    for (const EntKeyItem& item : items) {
        le_append16(key, item.code);
        le_append16(key, item.group);
        le_append16(key, static_cast<uint32_t>(item.ref) & 0xFFFF);
        le_append16(key, static_cast<uint32_t>(item.ref) >> 16);
    }
    key.insert(key.end(), headword.begin(), headword.end());
    // At least one NUL always follows the headword: with one item, "abc" gives 12 + 3 + 1 = 16
    // bytes and "abcd" gives 20.
    do
        key.push_back('\0');
    while (key.size() % 4 != 0);
}

bool ent_key_parse(const char* key, int room, std::string& headword,
                   std::vector<EntKeyItem>& items) {
    // On failure both outputs stay untouched; on success a NUL is known to end the headword.
    const int size = ent_key_length(key, room);
    if (size < 0)
        return false;
    const int n = le_get16(key + 2);
    items.clear();
    for (int i = 0; i < n; ++i) {
        const char* p = key + 4 + 8 * i;
        items.push_back({le_get16(p), le_get16(p + 2),
                         static_cast<int32_t>(le_get16(p + 4) | uint32_t{le_get16(p + 6)} << 16)});
    }
    headword = key + 4 + 8 * n;
    return true;
}

int ent_key_length(const void* key, int room) {
    const char* k = static_cast<const char*>(key);
    if (room < 8)
        return -1;
    const int offset = le_get16(k), n = le_get16(k + 2);
    if (offset != 4 + 8 * n || offset >= room)
        return -1;
    const void* nul = std::memchr(k + offset, '\0', room - offset);
    if (nul == nullptr)
        return -1;
    const int length = static_cast<int>(static_cast<const char*>(nul) - (k + offset));
    // Same padding as the writer, computed: one item and length 3 give 8 + 8 + 0 = 16.
    const int size = 8 + 8 * n + length / 4 * 4;
    return size <= room ? size : -1;
}

int ent_key_compare_stored(const void* key, const void* stored) {
    const char* a = static_cast<const char*>(key);
    const char* b = static_cast<const char*>(stored);
    return ent_key_compare(a + le_get16(a), b + le_get16(b), g_caseMode);
}

void ent_key_set_case_mode(int mode) {
    g_caseMode = mode;
}

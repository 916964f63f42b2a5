/*
 * Keeps the candidate list that the user's choice refers to by index, in one process-wide pool of
 * entries and a text area they point into. A list is started by a reset, filled by adds that copy
 * each text, and written out as NUL-separated strings whose order matches the entry indexes. The
 * pool must be initialized first; without it adds fail and lookups find nothing. The pointer to
 * the dictionary services is held here too.
 */
#include "dict/equiv/pool.h"

#include <cstdlib>
#include <cstring>

#include "dict/equiv/services.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr int LABEL_MAX = 8;
constexpr int DESCRIPTION_SIZE = 129;
constexpr int KIND_LEARNING = 32;
constexpr const char* ARROW = " ←";

struct Pool {
    EquivEntry* entries = nullptr;
    char* text = nullptr;
    int used = 0;  // write position in text
    int left = 0;  // may go negative: then nothing fits any more
    int count = 0;
};
Pool g_pool;
const EquivServices* g_services = nullptr;

// The longest prefix of text (n bytes) that does not split a double-byte character.
int cut_at_character(const char* text, int n) {
    // Steps by whole characters and stops ahead of one that would cross the limit: with n = 3 and
    // two double-byte characters the result is 2.
    int i = 0;
    while (i < n && text[i]) {
        int step = text_char_bytes(text + i);
        if (i + step > n)
            break;
        i += step;
    }
    return i;
}

}  // namespace

// Only the pointer is kept, so the structure must live as long as it is set.
void eqv_set_services(const EquivServices* services) {
    g_services = services;
}
const EquivServices* eqv_services() {
    return g_services;
}

int eqv_pool_init() {
    if (g_pool.entries)
        return 0;
    g_pool.entries = static_cast<EquivEntry*>(std::calloc(EQV_POOL_ENTRIES, sizeof(EquivEntry)));
    g_pool.text = static_cast<char*>(std::malloc(EQV_POOL_TEXT));
    // Either allocation may have failed; eqv_pool_free handles both cases, as free accepts null.
    if (!g_pool.entries || !g_pool.text) {
        eqv_pool_free();
        return ST_NO_MEMORY;
    }
    eqv_pool_reset();
    return 0;
}

void eqv_pool_free() {
    std::free(g_pool.entries);
    std::free(g_pool.text);
    g_pool = Pool{};
}

void eqv_pool_reset() {
    g_pool.used = 0;
    g_pool.left = g_pool.text ? EQV_POOL_TEXT : 0;
    g_pool.count = 0;
}

int eqv_pool_count() {
    return g_pool.count;
}

// Only the count falls. The text of the removed entries still takes up its space until the next
// reset.
void eqv_pool_truncate(int n) {
    if (n >= 0 && n < g_pool.count)
        g_pool.count = n;
}

int eqv_pool_add(const EquivEntry& entry) {
    if (!g_pool.entries)
        return -1;
    int size = int(std::strlen(entry.text)) + 1;
    // The size is deducted even if the add then fails. With 10 bytes left, a 12-byte text brings
    // this to -2, and a 3-byte one after it is refused too. The list therefore ends at the first
    // text that doesn't fit, without gaps.
    g_pool.left -= size;
    if (g_pool.count >= EQV_POOL_ENTRIES || g_pool.left < 0)
        return -1;
    char* copy = g_pool.text + g_pool.used;
    std::memcpy(copy, entry.text, size_t(size));
    g_pool.used += size;
    // The entry is copied whole and then pointed at the pool's own text, so the caller may reuse
    // its buffer at once.
    g_pool.entries[g_pool.count] = entry;
    g_pool.entries[g_pool.count].text = copy;
    ++g_pool.count;
    return 0;
}

const EquivEntry* eqv_pool_entry(int i) {
    return i >= 0 && i < g_pool.count ? &g_pool.entries[i] : nullptr;
}

int eqv_pool_has_id(uint32_t id) {
    for (int i = 0; i < g_pool.count; ++i)
        if (g_pool.entries[i].id == id)
            return 1;
    return 0;
}

int eqv_pool_has_kind(int kind) {
    for (int i = 0; i < g_pool.count; ++i)
        if (g_pool.entries[i].kind == kind)
            return 1;
    return 0;
}

int eqv_pool_contains(const char* text, int kind) {
    for (int i = 0; i < g_pool.count; ++i)
        if (g_pool.entries[i].kind == kind && std::strcmp(g_pool.entries[i].text, text) == 0)
            return 1;
    return 0;
}

int eqv_label(char* out, int capacity, int kind) {
    if (capacity <= 0)
        return 0;
    out[0] = 0;
    // Without a description service such a kind falls through and gets an empty label.
    if ((kind & 0x10) && g_services && g_services->description) {
        char description[DESCRIPTION_SIZE] = {};
        g_services->description(kind, description);
        description[DESCRIPTION_SIZE - 1] = 0;
        int n = cut_at_character(description, capacity - 1);
        std::memcpy(out, description, size_t(n));
        out[n] = 0;
        return n;
    }
    // Two double-byte characters and the terminator need 5 bytes; a smaller buffer gets no label
    // instead of half of one.
    if (kind == KIND_LEARNING && capacity >= 5) {
        return int(text_copy(out, capacity, "学習"));
    }
    return 0;
}

int eqv_pool_text(char* out, int* length, bool withLabels) {
    int room = *length, written = 0, strings = 0;
    for (int i = 0; i < g_pool.count; ++i) {
        const EquivEntry& e = g_pool.entries[i];
        char label[LABEL_MAX + 1] = {};
        if (withLabels || e.kind == KIND_LEARNING)
            eqv_label(label, sizeof label, e.kind);
        int text = int(std::strlen(e.text));
        int extra = label[0] ? int(std::strlen(ARROW) + std::strlen(label)) : 0;
        // Text, arrow, label and terminator must fit together: a 4-byte text with 7 bytes of arrow
        // and label needs 12. Output stops at the first entry that doesn't fit instead of skipping
        // it, so string i is still entry i when a choice comes back.
        if (written + text + extra + 1 > room)
            break;
        std::memcpy(out + written, e.text, size_t(text));
        written += text;
        if (extra) {
            std::memcpy(out + written, ARROW, std::strlen(ARROW));
            written += int(std::strlen(ARROW));
            std::memcpy(out + written, label, std::strlen(label));
            written += int(std::strlen(label));
        }
        out[written++] = 0;
        ++strings;
    }
    *length = written;
    return strings;
}

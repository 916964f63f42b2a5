// Look-up result cache over the counted cache of the record store. A node's
// body begins with its key image {text, first}: the text is the node's own
// copy of the noted key in the block heap; the first word it stands for is
// held in the body itself.
#include "dict/lookup/lookup_cache.h"

#include <cstring>

#include "dict/records/cache.h"
#include "dict/records/keycmp.h"
#include "dict/util/heap.h"
#include "dict/util/misc.h"
#include "platform/status.h"

namespace {

// The key image of a probe (node = false) or of a node's body (node = true).
// A node's image is handed back to the table only to remove that very node,
// so it matches by identity, never by text.
struct Image {
    const char* text;
    int32_t first;
    int32_t node;
};
struct Body {
    Image image;
    LookupNote note;
    char word[LOOKUP_CACHE_WORD];  // the looked-up first word, image.first bytes
};

struct State {
    Cache* cache = nullptr;
    Heap* heap = nullptr;
};
State g;

Body* body_of(void* node) {
    return static_cast<Body*>(cache_body(node));
}

int hash_image(const void* key) {
    const auto* k = static_cast<const Image*>(key);
    if (k->node)
        return dic_cache_hash(static_cast<const Body*>(key)->word, k->first);
    return dic_cache_hash(k->text, k->first);
}

bool equal_image(const void* key, const void* body) {
    const auto* k = static_cast<const Image*>(key);
    if (k->node)
        return key == body;
    // Same first-word length too: over the shorter word alone, "the" would
    // find the node of "then".
    const auto* b = static_cast<const Body*>(body);
    return b->image.first == k->first && std::memcmp(k->text, b->word, size_t(k->first)) == 0;
}

int free_key(Cache*, void* node) {
    heap_free(g.heap, const_cast<char*>(body_of(node)->image.text));
    return 0;
}

// A NUL-terminated copy of the key's first n bytes in the heap, evicting
// nodes while it does not fit when evict is set; nullptr when it cannot be had.
char* copy_key(const char* text, int n, bool evict) {
    if (n < 0 || uint32_t(n) + 1 > HEAP_MAX_REQUEST)
        return nullptr;
    void* p = heap_alloc(g.heap, uint32_t(n) + 1);
    while (!p && evict && g.cache->used > 0) {
        cache_evict(g.cache);
        p = heap_alloc(g.heap, uint32_t(n) + 1);
    }
    if (!p)
        return nullptr;
    std::memcpy(p, text, size_t(n));
    static_cast<char*>(p)[n] = 0;
    return static_cast<char*>(p);
}

// Adds the kind's bits and flag bytes to a note.
void mark_kind(LookupNote* note, int kind) {
    if (kind == CACHED_MAIN_KEYS || kind == CACHED_SECOND_KEYS || kind == CACHED_LEARNING) {
        note->kinds |= uint8_t(kind);
        if (kind == CACHED_LEARNING)
            note->learning = 1;
    } else if ((kind & ~0xF) == CACHED_USER && (kind & 0xF) < LOOKUP_USER_SLOTS) {
        note->kinds |= CACHED_USER;
        note->slots[kind & 0xF] = 1;
    }
}

bool is_key_dict(int kind) {
    return kind == CACHED_MAIN_KEYS || kind == CACHED_SECOND_KEYS;
}
int32_t& position_of(LookupNote* note, int kind) {
    return kind == CACHED_MAIN_KEYS ? note->mainPos : note->secondPos;
}

// A key-dictionary note on a known first word: the node keeps the key that
// sorts lowest, so that a cached search starts where a full one would. The
// node's key copy is replaced together with its length, so the key never
// claims more bytes than its copy holds; when no copy can be had the node
// stays as it was.
void note_position(Body* b, const LookupCacheKey* key, long value) {
    int32_t& pos = position_of(&b->note, key->kind);
    if (pos != -1 && dic_key_compare(key->text, b->image.text, key->keyLength) >= 0)
        return;
    char* copy = copy_key(key->text, key->keyLength, false);
    if (!copy)
        return;
    heap_free(g.heap, const_cast<char*>(b->image.text));
    b->image.text = copy;
    b->note.keyLength = int16_t(key->keyLength);
    pos = int32_t(value);
}

}  // namespace

int dic_cache_hash(const char* text, int first) {
    if (first <= 0)
        return 0;
    int h = utl_tolower(static_cast<unsigned char>(text[0]));
    for (int i = 1; i < first && text[i]; ++i)
        h = (utl_tolower(static_cast<unsigned char>(text[i])) + 32 * h) % LOOKUP_CACHE_BUCKETS;
    return h % LOOKUP_CACHE_BUCKETS;
}

int dic_cache_init() {
    if (g.cache)
        return 0;
    g.heap = heap_create(LOOKUP_CACHE_HEAP);
    g.cache = cache_create(LOOKUP_CACHE_NODES, int(CACHE_HEAD + sizeof(Body)), LOOKUP_CACHE_BUCKETS,
                           hash_image, equal_image, free_key, nullptr);
    if (!g.heap || !g.cache) {
        dic_cache_free();
        return ST_NO_MEMORY;
    }
    return 0;
}

void dic_cache_free() {
    cache_destroy(g.cache);
    heap_destroy(g.heap);
    g.cache = nullptr;
    g.heap = nullptr;
}

void dic_cache_clear() {
    if (!g.cache)
        return;
    cache_clear(g.cache);
    heap_reset(g.heap);
}

bool dic_cache_exists() {
    return g.cache != nullptr;
}

int dic_cache_note(const LookupCacheKey* key, long value) {
    if (!g.cache || !key->origin || key->first <= 0 || key->first > LOOKUP_CACHE_WORD ||
        key->keyLength <= 0 || key->keyLength > 0x7FFF)
        return 0;
    Image probe{key->origin, key->first, 0};
    if (void* n = cache_peek(g.cache, &probe)) {
        Body* b = body_of(n);
        mark_kind(&b->note, key->kind);
        if (is_key_dict(key->kind))
            note_position(b, key, value);
        return 0;
    }
    char* copy = copy_key(key->text, key->keyLength, true);
    if (!copy)
        return 0;
    uint8_t node[CACHE_HEAD + sizeof(Body)] = {};
    Body b{};
    b.image = {copy, key->first, 1};
    std::memcpy(b.word, key->origin, size_t(key->first));
    b.note.first = int16_t(key->first);
    b.note.keyLength = int16_t(key->keyLength);
    b.note.mainPos = b.note.secondPos = -1;
    mark_kind(&b.note, key->kind);
    if (is_key_dict(key->kind))
        position_of(&b.note, key->kind) = int32_t(value);
    std::memcpy(node + CACHE_HEAD, &b, sizeof b);
    if (!cache_insert(g.cache, node))
        heap_free(g.heap, copy);
    return 0;
}

int dic_cache_query(const char* text, int first, const LookupNote** out) {
    if (!g.cache || first <= 0 || first > LOOKUP_CACHE_WORD)
        return 0;
    Image probe{text, first, 0};
    void* n = cache_find(g.cache, &probe);
    if (!n)
        return 0;
    const Body* b = body_of(n);
    int len = b->note.keyLength;
    if (len < first)
        return 0;
    for (int i = 0; i < len; ++i)
        if (text[i] != b->image.text[i] || text[i] == 0)
            return 0;
    if (!dic_is_separator(static_cast<unsigned char>(text[len])))
        return 0;
    if (out)
        *out = &b->note;
    return b->note.kinds;
}

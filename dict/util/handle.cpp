/*
 * Maps small integer ids to object pointers through a fixed array, where id n is slot n - 1 and a
 * null slot is free. The table never owns the objects: destroying or clearing it leaves them
 * allocated.
 */
#include "dict/util/handle.h"

#include <cstdlib>

HandleTable* hnd_create(uint32_t capacity) {
    if (capacity == 0)
        return nullptr;
    auto* table = static_cast<HandleTable*>(std::calloc(1, sizeof(HandleTable)));
    if (table == nullptr)
        return nullptr;
    table->slots = static_cast<void**>(std::calloc(capacity, sizeof(void*)));
    if (table->slots == nullptr) {
        std::free(table);
        return nullptr;
    }
    table->capacity = capacity;
    return table;
}

void hnd_destroy(HandleTable* table) {
    if (table == nullptr)
        return;
    std::free(table->slots);
    std::free(table);
}

uint32_t hnd_add(HandleTable* table, void* object) {
    if (object == nullptr || table->used >= table->capacity)
        return 0;
    // The lowest free slot is taken, so a released id is soon given out again and an old copy of
    // it then names the new object.
    for (uint32_t i = 0; i < table->capacity; ++i) {
        if (table->slots[i] == nullptr) {
            table->slots[i] = object;
            ++table->used;
            return i + 1;
        }
    }
    return 0;
}

void* hnd_get(const HandleTable* table, uint32_t id) {
    return id == 0 || id > table->capacity ? nullptr : table->slots[id - 1];
}

void hnd_release(HandleTable* table, uint32_t id) {
    // Going through hnd_get makes a second release or a bad id harmless to the used count.
    if (hnd_get(table, id) == nullptr)
        return;
    table->slots[id - 1] = nullptr;
    --table->used;
}

void hnd_clear(HandleTable* table) {
    for (uint32_t i = 0; i < table->capacity; ++i)
        table->slots[i] = nullptr;
    table->used = 0;
}

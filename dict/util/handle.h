// Handle table: gives 32-bit ids to in-memory objects, for records and keys
// that keep an object's identity in a 32-bit field (a pointer does not fit
// there on a 64-bit system). Ids start at 1; 0 means none.
#pragma once

#include <cstdint>

struct HandleTable {
    void** slots;  // slot i holds the object of id i + 1, nullptr when free
    uint32_t capacity;
    uint32_t used;
};

HandleTable* hnd_create(uint32_t capacity);  // nullptr when out of memory or capacity is 0
void hnd_destroy(HandleTable* table);
// The id of a new entry for the object (the lowest free one); 0 when the
// table is full or the object is null. The same object may hold several ids.
uint32_t hnd_add(HandleTable* table, void* object);
// The object of an id, or nullptr for 0, an id out of range or a released id.
void* hnd_get(const HandleTable* table, uint32_t id);
void hnd_release(HandleTable* table, uint32_t id);
void hnd_clear(HandleTable* table);

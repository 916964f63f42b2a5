// The byte layout of a sense record (24 bytes) and a case slot (8 bytes) as
// records store them: the one codec for the record store, the entry
// compiler and every reader of records.
#pragma once

#include <cstdint>

#include "dict/entry/entry.h"

constexpr int ENT_SENSE_SIZE = 24;
constexpr int ENT_CASE_SIZE = 8;

// Field-by-field conversion between the bytes at p and the structures.
void ent_get_sense(const void* p, SenseRecord* s);
void ent_put_sense(void* p, const SenseRecord& s);
void ent_get_case(const void* p, CaseSlot* c);
void ent_put_case(void* p, const CaseSlot& c);

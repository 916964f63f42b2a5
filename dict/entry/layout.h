// The byte layout of a sense record (24 bytes) and a case slot (8 bytes) as
// records store them: the one codec for the record store, the entry
// compiler and every reader of records.
#pragma once

#include <cstdint>
#include <cstring>

#include "dict/entry/entry.h"
#include "platform/bytes.h"

constexpr int ENT_SENSE_SIZE = 24;
constexpr int ENT_CASE_SIZE = 8;

// Field-by-field conversion between the bytes at p and the structures. The
// readers are inline: the parser decodes senses and slots in its inner loops.
void ent_put_sense(void* p, const SenseRecord& s);
void ent_put_case(void* p, const CaseSlot& c);

inline void ent_get_sense(const void* at, SenseRecord* s) {
    const auto* p = static_cast<const uint8_t*>(at);
    std::memcpy(s->pos, p, 5);
    s->group = p[5];
    s->twin = p[6];
    s->weight = p[7];
    s->restriction = le_get32(p + 8);
    s->flags = le_get32(p + 12);
    s->field = p[16];
    s->conj = p[17];
    s->equivalent = le_get16(p + 18);
    s->featureCount = p[20];
    s->firstFeature = p[21];
    s->caseCount = p[22];
    s->firstCase = p[23];
}

inline void ent_get_case(const void* at, CaseSlot* c) {
    const auto* p = static_cast<const uint8_t*>(at);
    c->label = p[0];
    c->category = p[1];
    c->form = p[2];
    c->word = p[3];
    c->feature = p[4];
    c->firstList = p[5];
    c->okurigana = le_get16(p + 6);
}

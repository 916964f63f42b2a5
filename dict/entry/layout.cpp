/*
 * Writes sense records and case slots field by field at fixed offsets, so the stored bytes do not
 * depend on struct padding; every offset has to match the inline readers in layout.h, or stored
 * records are misread.
 */
#include "dict/entry/layout.h"

#include <cstring>

#include "platform/bytes.h"

void ent_put_sense(void* at, const SenseRecord& s) {
    auto* p = static_cast<uint8_t*>(at);
    std::memcpy(p, s.pos, 5);
    p[5] = s.group;
    p[6] = s.twin;
    p[7] = s.weight;
    le_put32(p + 8, s.restriction);
    le_put32(p + 12, s.flags);
    p[16] = s.field;
    p[17] = s.conj;
    le_put16(p + 18, s.equivalent);
    p[20] = s.featureCount;
    p[21] = s.firstFeature;
    p[22] = s.caseCount;
    p[23] = s.firstCase;
}

void ent_put_case(void* at, const CaseSlot& c) {
    auto* p = static_cast<uint8_t*>(at);
    p[0] = c.label;
    p[1] = c.category;
    p[2] = c.form;
    p[3] = c.word;
    p[4] = c.feature;
    p[5] = c.firstList;
    le_put16(p + 6, c.okurigana);
}

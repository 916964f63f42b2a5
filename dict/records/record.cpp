// DictRecord layout: header access and validation.
#include "dict/records/record.h"
#include "platform/bytes.h"

#include <cstring>

namespace {

// The sign matters: a stored 0xFFFF reads as -1 and fails validation as a size or an offset.
int16_t get16(const uint8_t* p) {
    return int16_t(le_get16(p));
}

// Whether the section [offset, offset + count * width) starts right at end
// and lies inside the data; moves end behind it. An empty section is checked
// too: readers take a section's size from the offsets around it.
bool section_ok(int offset, int count, int width, int dataSize, int& end) {
    // end is not negative here, so the equality also turns away negative offsets.
    if (offset != end || offset + count * width > dataSize)
        return false;
    end = offset + count * width;
    return true;
}

}  // namespace

// Decodes without checking; the offsets are fit for use only once rec_validate has accepted the
// record.
RecordHeader rec_header(const uint8_t* r) {
    return {get16(r), get16(r + 2), get16(r + 4), get16(r + 6), get16(r + 8),
            r[10],    r[11],        r[12],        r[13]};
}

void rec_put_header(uint8_t* r, const RecordHeader& h) {
    le_put16(r, h.dataSize);
    le_put16(r + 2, h.senseOffset);
    le_put16(r + 4, h.caseOffset);
    le_put16(r + 6, h.listOffset);
    le_put16(r + 8, h.poolOffset);
    r[10] = h.senseCount;
    r[11] = h.caseCount;
    r[12] = h.listCount;
    r[13] = h.groupCount;
    r[14] = 0;
    r[15] = 0;
}

int rec_validate(const uint8_t* record) {
    RecordHeader h = rec_header(record);
    int size = h.dataSize;
    // A size of 0 gets past this line but fails at the sense section, which cannot fit.
    if (size < 0 || size > REC_MAX_DATA || h.groupCount == 0 || h.senseCount == 0)
        return -1;
    // Groups have no offset in the header. The sense section must start exactly at their end and
    // fit in the data, which keeps the groups inside too. For one group and two senses, senses
    // start at 12 and cases at 60.
    int end = REC_GROUP_SIZE * h.groupCount;
    if (!section_ok(h.senseOffset, h.senseCount, REC_SENSE_SIZE, size, end) ||
        !section_ok(h.caseOffset, h.caseCount, REC_CASE_SIZE, size, end) ||
        !section_ok(h.listOffset, h.listCount, 2, size, end) || h.poolOffset != end ||
        h.poolOffset >= size)
        return -1;

    // Indexes and pool offsets inside the record.
    const uint8_t* data = record + REC_HEADER_SIZE;
    const int poolSize = size - h.poolOffset;
    // The pool is not empty here, so this byte belongs to it and ends its last string. A string
    // starting anywhere in the pool therefore stops inside the data.
    if (data[size - 1] != 0)
        return -1;
    auto poolOk = [&](int offset) { return offset >= 0 && offset < poolSize; };
    auto listOk = [&](int first, int count) {
        if (first + count > h.listCount)
            return false;
        for (int i = first; i < first + count; ++i) {
            // A negative entry is a negated pool offset; others are plain values and are not
            // checked. Held as int, -32768 can be negated without overflow and then fails as too
            // large.
            int v = rec_get_list(data + h.listOffset, i);
            if (v < 0 && !poolOk(-v))
                return false;
        }
        return true;
    };
    for (int g = 0; g < h.groupCount; ++g) {
        const uint8_t* grp = data + REC_GROUP_SIZE * g;
        // Only the range is tested; groups may overlap or leave senses uncovered.
        if (grp[11] + grp[10] > h.senseCount)
            return -1;
    }
    for (int i = 0; i < h.senseCount; ++i) {
        SenseRecord s;
        ent_get_sense(data + h.senseOffset + REC_SENSE_SIZE * i, &s);
        if (!poolOk(s.equivalent) || !listOk(s.firstFeature, s.featureCount) ||
            s.firstCase + s.caseCount > h.caseCount)
            return -1;
    }
    for (int i = 0; i < h.caseCount; ++i) {
        CaseSlot c;
        ent_get_case(data + h.caseOffset + REC_CASE_SIZE * i, &c);
        // The sentinel is tested first because it is no offset and need not lie in the pool.
        if (c.okurigana != CASE_NO_OKURIGANA && !poolOk(c.okurigana))
            return -1;
        if (!listOk(c.firstList, (c.word & 15) + (c.feature & 15)))
            return -1;
    }
    return 0;
}

// Trusts the header, so the record should have been validated. The addresses point into the record
// itself and last only as long as it stays in place.
int rec_view(uint8_t* record, RecordView* view) {
    RecordHeader h = rec_header(record);
    view->record = record;
    view->data = record + REC_HEADER_SIZE;
    view->senses = view->data + h.senseOffset;
    view->cases = view->data + h.caseOffset;
    view->list = view->data + h.listOffset;
    view->pool = reinterpret_cast<char*>(view->data + h.poolOffset);
    return 0;
}

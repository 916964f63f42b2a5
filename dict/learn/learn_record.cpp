// The learned record: the one equivalent the user chose, with its group, case
// frames, list entries and strings, taken out of the record it came from.
#include <cstring>
#include <string>
#include <vector>

#include "dict/learn/learn.h"
#include "dict/records/recstore.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace {

// The group kind of a system dictionary's class letter.
uint8_t class_number(uint8_t letter) {
    switch (letter) {
        case 'A':
            return 3;
        case 'C':
            return 27;
        case 'D':
            return 6;
        case 'N':
            return 0;
        case 'R':
            return 29;
        case 'V':
            return 9;
        case 'X':
            return 30;
        case 'Z':
            return 28;
        default:
            return letter;
    }
}

// The pool of the new record: strings appended in order.
struct Pool {
    std::string bytes;
    const char* source;  // the source record's pool
    int sourceSize;      // its bytes up to the end of the record

    int add(const char* text, size_t length) {
        const int at = static_cast<int>(bytes.size());
        bytes.append(text, length);
        bytes += '\0';
        return at;
    }
    // Copies the source string at offset; -1 when it leaves the record.
    int copy(int offset) {
        if (offset < 0 || offset >= sourceSize)
            return -1;
        const size_t length = strnlen(source + offset, static_cast<size_t>(sourceSize - offset));
        return offset + static_cast<int>(length) < sourceSize ? add(source + offset, length) : -1;
    }
};

}  // namespace

int lrn_build_record(int kind, const RecordView& view, int group, int index, uint8_t* out) {
    const RecordHeader h = rec_header(view.record);
    if (group < 0 || group >= h.groupCount || index < 0 || index >= h.senseCount)
        return ST_LEARN_DICT;
    Pool pool{{},
              view.pool,
              static_cast<int>(view.data + h.dataSize - reinterpret_cast<uint8_t*>(view.pool))};
    if (pool.copy(0) < 0)
        return ST_BAD_DATA_HEADER;

    // The group, with its own strings (irregular forms) behind the headword.
    uint8_t g[REC_GROUP_SIZE];
    std::memcpy(g, view.data + REC_GROUP_SIZE * group, REC_GROUP_SIZE);
    const int strings = g[1] >= 20 ? g[1] - 20 : g[1];
    const int groupStrings = static_cast<int>(pool.bytes.size());
    for (int i = 0, at = le_get16(g + 2); i < strings; ++i) {
        const int copied = pool.copy(at);
        if (copied < 0)
            return ST_BAD_DATA_HEADER;
        at += static_cast<int>(pool.bytes.size()) - copied;
    }
    le_put16(g + 2, groupStrings);
    g[10] = 1;
    g[11] = 0;
    if (kind == DIC_KIND_MAIN || kind == DIC_KIND_SECOND) {
        // Class letter to class number; the last inflection-code word set
        // becomes four digit characters, the codes field of an entry record.
        g[0] = class_number(g[0]);
        int word = 0;
        for (int at = 4; at <= 8; at += 2)
            word = le_get16(g + at) != 0 ? le_get16(g + at) : word;
        for (int i = 0; i < 4; ++i)
            g[4 + i] = word == 0 ? 0 : static_cast<uint8_t>('0' + ((word >> (12 - 4 * i)) & 15));
        g[8] = g[9] = 0;
    }

    SenseRecord s;
    ent_get_sense(view.senses + REC_SENSE_SIZE * index, &s);
    if (s.equivalent >= pool.sourceSize)
        return ST_BAD_DATA_HEADER;
    s.equivalent = static_cast<uint16_t>(pool.copy(s.equivalent));
    s.weight = 'X';
    s.group = s.twin = 0;

    // Features, then each case slot's words and features, renumbered from 0;
    // quoted strings and okurigana get copies in the new pool.
    std::vector<int16_t> list;
    auto take_list = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) {
            if (i >= h.listCount)
                return false;
            int16_t v = rec_get_list(view.list, i);
            if (v < 0) {
                const int copied = pool.copy(-v);
                if (copied <= 0)
                    return false;
                v = static_cast<int16_t>(-copied);
            }
            list.push_back(v);
        }
        return true;
    };
    if (!take_list(s.firstFeature, s.featureCount))
        return ST_BAD_DATA_HEADER;
    s.firstFeature = 0;
    std::vector<CaseSlot> cases;
    for (int i = s.firstCase; i < s.firstCase + s.caseCount; ++i) {
        if (i >= h.caseCount)
            return ST_BAD_DATA_HEADER;
        CaseSlot c;
        ent_get_case(view.cases + REC_CASE_SIZE * i, &c);
        const int first = c.firstList;
        c.firstList = static_cast<uint8_t>(list.size());
        if (!take_list(first, (c.word & 15) + (c.feature & 15)))
            return ST_BAD_DATA_HEADER;
        if (c.okurigana != CASE_NO_OKURIGANA) {
            const int copied = pool.copy(c.okurigana);
            if (copied < 0)
                return ST_BAD_DATA_HEADER;
            c.okurigana = static_cast<uint16_t>(copied);
        }
        cases.push_back(c);
    }
    s.firstCase = 0;

    const int caseAt = REC_GROUP_SIZE + REC_SENSE_SIZE;
    const int listAt = caseAt + REC_CASE_SIZE * static_cast<int>(cases.size());
    const int poolAt = listAt + 2 * static_cast<int>(list.size());
    const int size = poolAt + static_cast<int>(pool.bytes.size());
    if (size > REC_MAX_DATA || list.size() > 255 || pool.bytes.size() > 32767)
        return ST_CAPACITY;
    uint8_t* data = out + REC_HEADER_SIZE;
    std::memcpy(data, g, REC_GROUP_SIZE);
    ent_put_sense(data + REC_GROUP_SIZE, s);
    for (size_t i = 0; i < cases.size(); ++i)
        ent_put_case(data + caseAt + REC_CASE_SIZE * i, cases[i]);
    for (size_t i = 0; i < list.size(); ++i)
        rec_put_list(data + listAt, static_cast<int>(i), list[i]);
    std::memcpy(data + poolAt, pool.bytes.data(), pool.bytes.size());
    rec_put_header(out, {static_cast<int16_t>(size), REC_GROUP_SIZE, static_cast<int16_t>(caseAt),
                         static_cast<int16_t>(listAt), static_cast<int16_t>(poolAt), 1,
                         static_cast<uint8_t>(cases.size()), static_cast<uint8_t>(list.size()), 1});
    return REC_HEADER_SIZE + size;
}

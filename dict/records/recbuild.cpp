// Building records: entry lines compiled into a one-group record, and one
// equivalent of a record extracted into a record of its own.
#include <cstring>
#include <string>
#include <vector>

#include "dict/records/recstore.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr int MAX_COUNT = 255;  // the header's one-byte counts

// The sections of a record in the making, laid out behind one group.
struct Sections {
    // Bytes that nobody sets stay zero, which is right for byte 11: the only group's senses start
    // at index 0.
    uint8_t group[REC_GROUP_SIZE] = {};
    std::vector<SenseRecord> senses;
    std::vector<CaseSlot> cases;
    std::vector<int16_t> list;
    // Offsets into the pool count from its own first byte, so they can be handed out before the
    // pool's place in the record is known.
    std::string pool;
};

// Lays the sections out in out: the record's rounded size, or -1002 when
// the data would exceed room or the record's limits.
int lay_out(const Sections& s, uint8_t* out, int room) {
    // All limits are checked before the first byte goes to out, so a refused record leaves out as
    // it was.
    int n = int(s.senses.size()), c = int(s.cases.size()), l = int(s.list.size());
    if (n > MAX_COUNT || c > MAX_COUNT || l > MAX_COUNT)
        return ST_CAPACITY;
    RecordHeader h{};
    // The sections follow one another without gaps, as rec_validate demands. With 2 senses, 1 case
    // slot and 3 list entries the offsets are 12, 60, 68 and 74; a pool of 9 bytes then gives 83
    // data bytes and a rounded size of 100. Counts of at most 255 keep each offset within 16 bits.
    h.senseOffset = REC_GROUP_SIZE;
    h.caseOffset = int16_t(h.senseOffset + REC_SENSE_SIZE * n);
    h.listOffset = int16_t(h.caseOffset + REC_CASE_SIZE * c);
    h.poolOffset = int16_t(h.listOffset + 2 * l);
    int dataSize = h.poolOffset + int(s.pool.size());
    int size = rec_rounded_size(dataSize);
    // room leaves out the header, so the header is taken off the rounded size as well.
    if (dataSize > REC_MAX_DATA || size - REC_HEADER_SIZE > room)
        return ST_CAPACITY;
    h.dataSize = int16_t(dataSize);
    h.senseCount = uint8_t(n);
    h.caseCount = uint8_t(c);
    h.listCount = uint8_t(l);
    h.groupCount = 1;
    rec_put_header(out, h);
    uint8_t* data = out + REC_HEADER_SIZE;
    std::memcpy(data, s.group, REC_GROUP_SIZE);
    for (int i = 0; i < n; ++i)
        ent_put_sense(data + h.senseOffset + REC_SENSE_SIZE * i, s.senses[size_t(i)]);
    for (int i = 0; i < c; ++i)
        ent_put_case(data + h.caseOffset + REC_CASE_SIZE * i, s.cases[size_t(i)]);
    for (int i = 0; i < l; ++i)
        rec_put_list(data + h.listOffset, i, s.list[size_t(i)]);
    std::memcpy(data + h.poolOffset, s.pool.data(), s.pool.size());
    // Clears the up to three bytes between the end of the data and the rounded size; in the
    // example above it is one byte.
    std::memset(data + dataSize, 0, size_t(size - REC_HEADER_SIZE - dataSize));
    return size;
}

}  // namespace

int dic_build_record(const char* headword, int kindByte, const char* const* lines, int count,
                     uint8_t* out, int capacity) {
    int room = capacity - REC_HEADER_SIZE;
    // Room is asked for as if each line gave a sense, so 3 lines need 84 bytes even when some are
    // rejected later. Cases, list and pool are measured only in lay_out.
    if (count < 0 || room < REC_GROUP_SIZE || room < REC_SENSE_SIZE * count + REC_GROUP_SIZE)
        return ST_CAPACITY;
    size_t headwordSize = std::strlen(headword) + 1;
    if (headwordSize > size_t(REC_MAX_DATA))
        return ST_CAPACITY;

    // Work areas as large as a record can use.
    static SenseRecord senses[MAX_COUNT];
    static CaseSlot cases[MAX_COUNT];
    static int16_t list[MAX_COUNT];
    static char pool[REC_MAX_DATA];
    // The headword has to be the pool's first string; the used size starts behind it, at 3 for
    // "go".
    std::memcpy(pool, headword, headwordSize);
    EntryAreas a{senses, MAX_COUNT, cases,        MAX_COUNT,        0, list, MAX_COUNT,
                 0,      pool,      REC_MAX_DATA, int(headwordSize)};
    int n = 0;
    for (int i = 0; i < count; ++i) {
        // n is the slot for the next sense. It stays put after a rejected line, so the next
        // accepted line takes that slot and the senses remain consecutive. Only a lack of room
        // gives up the whole record.
        int st = ent_compile_sense(lines[i], &a, n);
        if (st == ST_CAPACITY)
            return ST_CAPACITY;
        if (st == 0)
            ++n;  // a rejected line takes no sense record
    }
    if (n == 0)
        return ST_BAD_ARG;  // a record without a sense is no record

    Sections s;
    s.group[0] = uint8_t(kindByte);
    s.group[10] = uint8_t(n);
    s.senses.assign(senses, senses + n);
    s.cases.assign(cases, cases + a.caseCount);
    s.list.assign(list, list + a.listCount);
    s.pool.assign(pool, size_t(a.poolUsed));
    return lay_out(s, out, room);
}

// Looks for the first slot labelled '-' whose category contradicts the part of speech, and swaps
// "pre" and "npr" accordingly. It stops at the first change: with slots N and then V, going on
// would turn "pre" into "npr" and back again. firstCase must be an index into the array passed as
// cases.
void rec_adjust_extracted_pos(SenseRecord* sense, const uint8_t* cases) {
    for (int i = 0; i < sense->caseCount; ++i) {
        CaseSlot c;
        ent_get_case(cases + REC_CASE_SIZE * (sense->firstCase + i), &c);
        if (c.label != '-')
            continue;
        if (c.category == 'N' && std::strcmp(sense->pos, "pre") == 0) {
            text_copy(sense->pos, sizeof sense->pos, "npr");
            return;
        }
        if (c.category == 'V' && std::strcmp(sense->pos, "npr") == 0) {
            text_copy(sense->pos, sizeof sense->pos, "pre");
            return;
        }
    }
}

// index counts through the senses of the whole record, not within a group. out needs REC_MAX_SIZE
// bytes, since no capacity is passed, and view is filled only on success with addresses inside
// out.
int rec_extract_equivalent(int kind, uint32_t id, int index, uint8_t* out, RecordView* view) {
    uint8_t* src = nullptr;
    int st = dic_get_record(kind, id, &src);
    if (st != 0)
        return st;
    // The copying below follows indexes and pool offsets without checks of its own, so the record
    // must pass here first.
    if (rec_validate(src) != 0)
        return ST_BAD_DATA_HEADER;
    RecordHeader h = rec_header(src);
    RecordView sv;
    rec_view(src, &sv);
    const uint8_t* group = nullptr;
    for (int g = 0; g < h.groupCount && !group; ++g) {
        const uint8_t* grp = sv.data + REC_GROUP_SIZE * g;
        // With groups covering senses 0-1 and 2-4, index 3 picks the second.
        if (grp[11] <= index && index < grp[11] + grp[10])
            group = grp;
    }
    // Reached for an index outside the record, and also for a sense that no group covers, which
    // rec_validate does not rule out.
    if (!group)
        return ST_BAD_DATA_HEADER;

    Sections s;
    // Bytes 10 and 11 are left out because they describe the old group's senses.
    std::memcpy(s.group, group, 10);
    s.group[10] = 1;
    SenseRecord sense;
    ent_get_sense(sv.senses + REC_SENSE_SIZE * index, &sense);
    // Entries are copied as they are; negative ones still point into the old pool until the loop
    // after the case slots moves their strings.
    auto take_list = [&](int first, int count) {
        for (int i = first; i < first + count; ++i)
            s.list.push_back(rec_get_list(sv.list, i));
    };
    auto add_string = [&](const char* text) {
        // The cast may cut an offset only when the pool has outgrown REC_MAX_DATA, and lay_out
        // refuses such a pool.
        auto offset = uint16_t(s.pool.size());
        s.pool.append(text).push_back('\0');
        return offset;
    };

    // The sense's features, then per case slot its words and features.
    take_list(sense.firstFeature, sense.featureCount);
    // The headword takes offset 0. This also keeps quoted strings away from 0, where a negated
    // offset would no longer be negative.
    add_string(sv.pool);
    uint16_t stem = add_string(sv.pool + sense.equivalent);
    for (int i = 0; i < sense.caseCount; ++i) {
        CaseSlot c;
        ent_get_case(sv.cases + REC_CASE_SIZE * (sense.firstCase + i), &c);
        // The low four bits of each byte are counts: word 0x12 and feature 0x01 own 2 + 1 = 3 list
        // entries.
        int count = (c.word & 15) + (c.feature & 15);
        // The old index is saved before the slot gets its new one, because take_list still reads
        // from the source list.
        int first = c.firstList;
        c.firstList = uint8_t(s.list.size());
        take_list(first, count);
        if (c.okurigana != CASE_NO_OKURIGANA)
            c.okurigana = add_string(sv.pool + c.okurigana);
        s.cases.push_back(c);
    }
    // Quoted strings of the list entries move into the new pool with them.
    for (int16_t& v : s.list)
        if (v < 0)
            v = int16_t(-int(add_string(sv.pool - v)));
    // The filler counts as pool data, so 10 bytes become 12, and it is NUL so that the data still
    // ends in one.
    while (s.pool.size() % 4)
        s.pool.push_back('\0');

    // The old indexes mean nothing in the new record. Features and cases start at 0 because this
    // sense's were the first taken over; their counts stay valid.
    sense.group = sense.twin = 0;
    sense.firstFeature = 0;
    sense.firstCase = 0;
    sense.equivalent = stem;
    uint8_t caseBytes[MAX_COUNT * REC_CASE_SIZE];
    for (size_t i = 0; i < s.cases.size() && i < size_t(MAX_COUNT); ++i)
        ent_put_case(caseBytes + REC_CASE_SIZE * i, s.cases[i]);
    // Must come after firstCase is reset, as caseBytes holds only this sense's slots, and before
    // the sense is copied into s.
    rec_adjust_extracted_pos(&sense, caseBytes);
    s.senses.push_back(sense);
    st = lay_out(s, out, REC_MAX_DATA);
    if (st < 0)
        return st;
    rec_view(out, view);
    return 0;
}

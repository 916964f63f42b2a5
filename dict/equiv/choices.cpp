// The table of the user's choices. Record copies are named to the record
// store by an in-memory record handle, so that a kind-7 token's 32-bit id
// reaches them through dic_get_record.
#include "dict/equiv/choices.h"

#include <cstdlib>
#include <cstring>

#include "dict/pos/pos.h"
#include "dict/records/record.h"
#include "dict/records/recstore.h"
#include "platform/status.h"

namespace {

struct State {
    ChosenEquiv entries[EQV_CHOSEN_MAX] = {};
    int count = 0;
    int unitStart = -1;
};
State g;

void drop_record(ChosenEquiv* e) {
    if (e->recordId)
        dic_memory_record_release(e->recordId);
    std::free(e->record);
    e->record = nullptr;
    e->recordId = 0;
}

// A private copy of a one-sense record with its sense's part-of-speech name
// adjusted to its case frame; nullptr when it cannot be had.
uint8_t* copy_record(const uint8_t* record, uint32_t* id) {
    if (rec_validate(record) != 0)
        return nullptr;
    int size = REC_HEADER_SIZE + rec_header(record).dataSize;
    auto* copy = static_cast<uint8_t*>(std::malloc(size_t(size)));
    if (!copy)
        return nullptr;
    std::memcpy(copy, record, size_t(size));
    RecordView view;
    rec_view(copy, &view);
    if (rec_header(copy).senseCount > 0) {
        SenseRecord sense;
        ent_get_sense(view.senses, &sense);
        rec_adjust_extracted_pos(&sense, view.cases);
        ent_put_sense(view.senses, sense);
    }
    *id = dic_memory_record_id(copy);
    if (*id == 0) {
        std::free(copy);
        return nullptr;
    }
    return copy;
}

ChosenEquiv* find(int start, int length) {
    for (int i = 0; i < g.count; ++i)
        if (g.entries[i].start == start && g.entries[i].length == length)
            return &g.entries[i];
    return nullptr;
}

// The choice for the request's span in the whole text; nullptr without a
// current unit.
ChosenEquiv* for_request(const LookupRequest* request) {
    if (g.unitStart < 0)
        return nullptr;
    return find(g.unitStart + request->start, request->firstLength);
}

// The part-of-speech code of a record's first sense, 0 when it has none.
int sense_code(const uint8_t* record) {
    if (!record || rec_header(record).senseCount == 0)
        return 0;
    SenseRecord sense;
    ent_get_sense(record + REC_HEADER_SIZE + rec_header(record).senseOffset, &sense);
    return pos_code(sense.pos);
}

}  // namespace

void eqv_chosen_reset() {
    for (int i = 0; i < g.count; ++i)
        drop_record(&g.entries[i]);
    g.count = 0;
}

void eqv_chosen_add(int start, int length, uint32_t lookupFlags, const uint8_t* record) {
    ChosenEquiv* e = find(start, length);
    if (!e) {
        if (g.count >= EQV_CHOSEN_MAX)
            return;
        e = &g.entries[g.count++];
        *e = ChosenEquiv{uint16_t(start), uint16_t(length), 0, nullptr, 0};
    }
    uint32_t id = 0;
    // The old copy may be the record handed in: copy before dropping it.
    uint8_t* copy = record ? copy_record(record, &id) : nullptr;
    drop_record(e);
    e->lookupFlags = lookupFlags;
    e->record = copy;
    e->recordId = id;
}

int eqv_chosen_count() {
    return g.count;
}
const ChosenEquiv* eqv_chosen_entry(int i) {
    return i >= 0 && i < g.count ? &g.entries[i] : nullptr;
}

void eqv_set_current_unit(int start) {
    g.unitStart = start;
}

int eqv_chosen_collect(const SentenceResult* result, int unitOffset) {
    for (int i = 0; i < result->wordCount; ++i) {
        const ResultWord& w = result->words[i];
        int start = w.sourceStart + unitOffset, length = int16_t(w.sourceLength);
        if (length <= 0)
            continue;
        if (w.origin & WORD_EQUIV_CHOSEN) {
            // The record is the copy the choice made; the word keeps its code.
            const ChosenEquiv* earlier = find(start, length);
            const uint8_t* record = earlier ? earlier->record : nullptr;
            int code = record ? sense_code(record) : (w.posCode & ~7);
            uint32_t flags = 0x400 | (uint32_t((code | (w.posCode & 7)) & 0xFFF) << 20);
            eqv_chosen_add(start, length, flags, record);
        } else if (w.origin & WORD_POS_CHOSEN) {
            int group = pos_group(w.posCode);
            if (group >= 0)
                eqv_chosen_add(start, length, 0x200 | (uint32_t(group & 0xFF) << 12), nullptr);
        }
    }
    return 0;
}

void eqv_chosen_flags(LookupRequest* request) {
    if (const ChosenEquiv* e = for_request(request))
        request->lookupFlags |= e->lookupFlags;
}

int eqv_chosen_token(LookupRequest* request, TokenBuffer* tokens) {
    const ChosenEquiv* e = for_request(request);
    if (!e || !e->record)
        return 0;
    TokenRecord t{uint16_t(request->start),
                  request->firstLength,
                  uint16_t(((e->lookupFlags >> 20) << 4) + 2),
                  0,
                  uint8_t(DIC_KIND_CHOSEN),
                  e->recordId,
                  request->tokenFlags,
                  0};
    if (!tok_append(tokens, t))
        return ST_CAPACITY;
    request->shortest = request->longest = int16_t(request->firstLength);
    return 1;
}

int eqv_clip_to_chosen(LookupRequest* request, int clip) {
    if (g.unitStart < 0)
        return 0;
    int start = g.unitStart + request->start, end = g.unitStart + request->end;
    int inside = -1;
    for (int i = 0; i < g.count; ++i) {
        const ChosenEquiv& e = g.entries[i];
        if (e.start == start) {
            request->firstLength = e.length;
            request->end = uint16_t(request->start + e.length);
            return 1;
        }
        if (e.start > start && e.start < end && (inside < 0 || e.start < inside))
            inside = e.start;
    }
    if (!clip || inside < 0)
        return 0;
    request->end = uint16_t(inside - g.unitStart);
    return -1;
}

// The kept results of one search: the n-best list with its tuning figures,
// the records in the parse scratch, and their copy into the parse area.
#include <algorithm>
#include <cstring>

#include "engine/prs/search_internal.h"

namespace {

// Rounds up to a multiple of 4, so 13 becomes 16 and 16 stays 16. Each record's room in the
// scratch is counted this way, which keeps the next one aligned.
uint32_t rounded(uint32_t size) {
    return (size + 3u) & ~3u;
}

void drop(PrsSearch& s, int i) {
    std::copy(s.kept + i + 1, s.kept + s.keptCount, s.kept + i);
    --s.keptCount;
}

// Moves the kept records to the front of the scratch, in address order.
void compact(PrsSearch& s) {
    // Moving the lowest address first means the destination never passes a record still waiting to
    // move, so none is overwritten. The list itself keeps its order; only the record pointers
    // change.
    PrsResult* order[PRS_RESULT_MAX + 1];
    for (int i = 0; i < s.keptCount; ++i) {
        int j = i;
        for (; j > 0 && order[j - 1]->record > s.kept[i].record; --j)
            order[j] = order[j - 1];
        order[j] = &s.kept[i];
    }
    uint8_t* to = prs_work().scratch;
    for (int i = 0; i < s.keptCount; ++i) {
        std::memmove(to, order[i]->record, order[i]->size);
        order[i]->record = to;
        to += rounded(order[i]->size);
    }
}

uint8_t* keptEnd(const PrsSearch& s) {
    uint8_t* end = prs_work().scratch;
    for (int i = 0; i < s.keptCount; ++i)
        end = std::max(end, s.kept[i].record + rounded(s.kept[i].size));
    return end;
}

}  // namespace

void prs_results_reset(PrsSearch& s) {
    s.keptCount = 0;
    s.worst = PRS_NO_SCORE;
    s.tuneB = s.n == 1 ? 0 : 100;
    s.tuneA = 0;
    s.threshold = PRS_NO_SCORE;
}

// Nothing is claimed here: the room counts as taken only once prs_keep_result lists the record, so
// a second call before that returns the same address. Compacting may move kept records, so older
// pointers to them go stale. Returns null when the size does not fit even then.
uint8_t* prs_reserve_record(uint32_t size) {
    PrsSearch& s = prs_search();
    uint8_t* limit = prs_work().scratch + PRS_SCRATCH_SIZE;
    if (rounded(size) > PRS_SCRATCH_SIZE)
        return nullptr;
    if (keptEnd(s) + rounded(size) > limit)
        compact(s);
    uint8_t* at = keptEnd(s);
    return at + rounded(size) <= limit ? at : nullptr;
}

int prs_keep_result(int score, int base, uint32_t mark, const uint8_t* record, uint32_t size) {
    PrsSearch& s = prs_search();
    // Lower scores are better. A tie with the worst is still taken while the list has room.
    if (score > s.worst || (score == s.worst && s.keptCount >= PRS_RESULT_MAX))
        return 0;
    s.kept[s.keptCount++] = PrsResult{score, base, mark, size, const_cast<uint8_t*>(record)};
    if (score < s.worst) {
        // With n = 2, scores 10, 20, 20 and worst 20, a new 15 makes two below the worst, so both
        // 20s go. With n = 3 all four stay, room permitting.
        int below = int(std::count_if(s.kept, s.kept + s.keptCount,
                                      [&](const PrsResult& r) { return r.score < s.worst; }));
        if (below >= s.n) {
            for (int i = s.keptCount - 1; i >= 0; --i)
                if (s.kept[i].score >= s.worst)
                    drop(s, i);
        } else if (s.keptCount > PRS_RESULT_MAX) {
            auto* first = std::find_if(s.kept, s.kept + s.keptCount,
                                       [&](const PrsResult& r) { return r.score >= s.worst; });
            drop(s, int(first - s.kept));
        }
    }
    const PrsResult* highest = s.kept;
    for (int i = 1; i < s.keptCount; ++i)
        if (s.kept[i].score > highest->score)
            highest = &s.kept[i];
    // Until n results are held, worst stays at PRS_NO_SCORE and tuneB can only rise from its
    // starting value.
    if (s.keptCount >= s.n) {
        s.worst = highest->score;
        s.tuneB = highest->score;
    } else {
        s.tuneB = std::max(s.tuneB, highest->score);
    }
    s.tuneA = highest->base;
    return 1;
}

int prs_copy_results(PrsSearch& s, uint8_t* area, uint32_t size) {
    int copied = 0;
    uint32_t used = 0;
    while (s.keptCount > 0) {
        int best = 0;
        for (int i = 1; i < s.keptCount; ++i)
            if (s.kept[i].score < s.kept[best].score)
                best = i;
        PrsResult r = s.kept[best];
        if (r.score >= PRS_NO_SCORE)
            break;
        drop(s, best);
        // A marked parse stands only when it is all there is.
        if (r.mark != 0 && (copied > 0 || s.keptCount > 0))
            continue;
        // The first record that does not fit ends the copy, even if a later one is smaller. The
        // subtraction cannot wrap, because used never exceeds size.
        if (r.size > size - used)
            break;
        std::memcpy(area + used, r.record, r.size);
        used += r.size;  // record sizes are multiples of 4
        ++copied;
    }
    s.keptCount = 0;
    return copied;
}

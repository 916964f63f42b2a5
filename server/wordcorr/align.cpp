// The alignment of the engine's text with the client's, and the mapping of
// the engine's word spans onto the client's text.
#include <algorithm>
#include <cstring>
#include <new>

#include "server/wordcorr/wordcorr.h"

namespace {

constexpr uint16_t kDirections = CORR_UP | CORR_LEFT;
constexpr int kGap = 2;      // continuing a gap
constexpr int kGapOpen = 3;  // a gap behind a match

int cost_of(uint16_t cell) {
    return cell & CORR_COST_MAX;
}

bool diagonal(uint16_t cell) {
    return (cell & kDirections) == 0;
}

uint16_t cell(int cost, uint16_t direction) {
    return uint16_t(std::min(cost, int(CORR_COST_MAX)) | direction);
}

// Tokens of a text, as many as it can have (one per byte and the end pair).
std::vector<CorrToken> tokens_of(const char* text, bool japanese) {
    const int capacity = int(std::strlen(text)) + 4;
    std::vector<CorrToken> t(size_t(capacity) + 1);
    const int n = japanese ? corr_tokens_ja(text, t.data(), capacity)
                           : corr_tokens_en(text, t.data(), capacity);
    t.resize(size_t(n));
    return t;
}

// The engine token holding the byte, or the first one behind it; the token
// count when none follows.
int token_at(const std::vector<CorrToken>& t, int position) {
    int k = 0;
    while (k < int(t.size()) && t[size_t(k)].start + t[size_t(k)].length <= position)
        ++k;
    return k;
}

}  // namespace

uint16_t corr_cost(uint16_t diagonalCell, uint16_t upper, uint16_t left, const char* engineToken,
                   int engineLength, const char* clientToken, int clientLength) {
    uint16_t best = cell(CORR_COST_MAX, 0);
    if (corr_same_token(engineToken, clientToken, engineLength, clientLength) == 0)
        best = cell(cost_of(diagonalCell) + (diagonal(diagonalCell) ? 0 : 1), 0);
    const int fromAbove = cost_of(upper) + (diagonal(upper) ? kGapOpen : kGap);
    if (fromAbove < cost_of(best))
        best = cell(fromAbove, CORR_UP);
    const int fromLeft = cost_of(left) + (diagonal(left) ? kGapOpen : kGap);
    if (fromLeft < cost_of(best))
        best = cell(fromLeft, CORR_LEFT);
    return best;
}

int corr_align(const char* engine, const char* client, bool japanese, CorrAlignment& out) {
    if (engine == nullptr || client == nullptr)
        return -1;
    out.engine = tokens_of(engine, japanese);
    out.client = tokens_of(client, japanese);
    out.clientTextLength = int(std::strlen(client));
    const size_t rows = out.engine.size() + 1, columns = out.client.size() + 1;
    std::vector<uint16_t> table;
    try {
        table.resize(rows * columns);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    auto at = [&](size_t i, size_t j) -> uint16_t& { return table[i * columns + j]; };
    at(0, 0) = 0;
    for (size_t i = 1; i < rows; ++i)
        at(i, 0) = cell(cost_of(at(i - 1, 0)) + (i == 1 ? kGapOpen : kGap), CORR_UP);
    for (size_t j = 1; j < columns; ++j)
        at(0, j) = cell(cost_of(at(0, j - 1)) + (j == 1 ? kGapOpen : kGap), CORR_LEFT);
    for (size_t i = 1; i < rows; ++i) {
        const CorrToken& e = out.engine[i - 1];
        for (size_t j = 1; j < columns; ++j) {
            const CorrToken& c = out.client[j - 1];
            at(i, j) = corr_cost(at(i - 1, j - 1), at(i - 1, j), at(i, j - 1), engine + e.start,
                                 e.length, client + c.start, c.length);
        }
    }
    out.partner.assign(out.engine.size(), -1);
    for (size_t i = rows - 1, j = columns - 1; i > 0 || j > 0;) {
        const uint16_t here = at(i, j);
        if (i > 0 && j > 0 && diagonal(here)) {
            const CorrToken& e = out.engine[i - 1];
            const CorrToken& c = out.client[j - 1];
            // A saturated table may step diagonally over unequal tokens.
            if (corr_same_token(engine + e.start, client + c.start, e.length, c.length) == 0)
                out.partner[i - 1] = int(j - 1);
            --i;
            --j;
        } else if (i > 0 && (j == 0 || (here & CORR_UP))) {
            --i;
        } else {
            --j;
        }
    }
    return 0;
}

int corr_map_position(const CorrAlignment& a, int position, int* first, int* end) {
    const int k = token_at(a.engine, position);
    if (k < int(a.engine.size()) && a.partner[size_t(k)] >= 0) {
        const CorrToken& e = a.engine[size_t(k)];
        const CorrToken& c = a.client[size_t(a.partner[size_t(k)])];
        const int offset = std::max(0, position - e.start);
        *first = c.start + offset;
        *end = *first + 1;
        return 1;
    }
    // Between the client tokens of the nearest matched neighbours.
    int from = 0, to = a.clientTextLength;
    for (int i = k - 1; i >= 0; --i)
        if (a.partner[size_t(i)] >= 0) {
            const CorrToken& c = a.client[size_t(a.partner[size_t(i)])];
            from = c.start + c.length;
            break;
        }
    for (int i = k + 1; i < int(a.engine.size()); ++i)
        if (a.partner[size_t(i)] >= 0) {
            to = a.client[size_t(a.partner[size_t(i)])].start;
            break;
        }
    // The range holds client tokens only, without the blanks around them.
    int lo = to, hi = from;
    for (const CorrToken& c : a.client)
        if (c.start >= from && c.start + c.length <= to) {
            lo = std::min(lo, int(c.start));
            hi = std::max(hi, c.start + c.length);
        }
    *first = lo;
    *end = std::max(lo, hi);
    return 0;
}

int corr_align_side(const char* engine, const char* client, bool japanese, const CorrSpan* words,
                    int count, CorrEntry* entries) {
    CorrAlignment a;
    if (count < 0 || (count > 0 && (words == nullptr || entries == nullptr)) ||
        corr_align(engine, client, japanese, a) < 0)
        return -1;
    // The words of the translation side need not come in its text order.
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return words[x].start < words[y].start; });
    int lastEnd = -1, lastFirst = -1;
    for (const int i : order) {
        const CorrSpan& w = words[i];
        CorrEntry& e = entries[i];
        e = {w.start, CORR_NONE, 0, 0};
        if (w.length <= 0)
            continue;
        int f1 = 0, e1 = 0, f2 = 0, e2 = 0;
        int matched = corr_map_position(a, w.start, &f1, &e1);
        matched &= corr_map_position(a, w.start + w.length - 1, &f2, &e2);
        // Every token of the word must have matched for it to stay the same.
        for (int k = token_at(a.engine, w.start);
             matched && k < int(a.engine.size()) && a.engine[size_t(k)].start < w.start + w.length;
             ++k)
            matched = a.partner[size_t(k)] >= 0;
        const int first = f1, end = std::max(e2, f1);
        if (end <= first || (first == lastFirst && end == lastEnd) || first < lastEnd)
            continue;  // nothing left for it, or the range went to the word before
        e = {w.start, int16_t(matched ? CORR_SAME : CORR_CHANGED), int16_t(first),
             int16_t(end - first)};
        lastFirst = first;
        lastEnd = end;
    }
    return count;
}

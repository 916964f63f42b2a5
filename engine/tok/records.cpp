/*
 * Edits runs of token records in place and inserts or deletes records in the token buffer. The run
 * helpers change fields only and check no bounds, so the caller must keep the n records inside the
 * buffer. Insertion and deletion work on a temporary byte view of the buffer, and its new length
 * has to be copied back to the token buffer's used bytes.
 */
#include "engine/tok/records.h"

#include "dict/lookup/lexical.h"
#include "dict/pos/pos.h"
#include "dict/util/bytebuf.h"
#include "platform/status.h"

uint16_t tok_variant_code(uint16_t code, int n) {
    // The low four bits hold the prefix index: for code 0x1232 and n = 5, index 2 becomes 7 before
    // the table is consulted.
    int index = pos_prefix_index(pos_prefix_char((code & 15) + n));
    return uint16_t((code & 0xFFF0) | (index < 0 ? POS_PREFIX_NONE : index));
}

void tok_raise_prefix(TokenRecord* records, int n, int k) {
    for (int i = 0; i < n; ++i)
        records[i].code = tok_variant_code(records[i].code, k);
}

void tok_set_length(TokenRecord* records, int n, int length) {
    for (int i = 0; i < n; ++i)
        records[i].length = uint16_t(length);
}

void tok_set_start(TokenRecord* records, int n, int start) {
    for (int i = 0; i < n; ++i)
        records[i].start = uint16_t(start);
}

void tok_or_flags(TokenRecord* records, int n, uint16_t bits) {
    for (int i = 0; i < n; ++i)
        records[i].flags |= bits;
}

void tok_place(TokenRecord* records, int n, int start, int length, uint16_t flags) {
    for (int i = 0; i < n; ++i) {
        records[i].start = uint16_t(start);
        records[i].length = uint16_t(length);
        // Replaces flags already set, where tok_or_flags keeps them.
        records[i].flags = flags;
    }
}

void tok_place_raise(TokenRecord* records, int n, int start, int length, uint16_t flags, int k) {
    tok_place(records, n, start, length, flags);
    tok_raise_prefix(records, n, k);
}

void tok_shift(TokenRecord* records, int n, int start, int delta) {
    for (int i = 0; i < n; ++i) {
        records[i].start = uint16_t(start);
        // A negative delta shortens the record; the sum must stay within 0 to 65535.
        records[i].length = uint16_t(records[i].length + delta);
    }
}

int tok_insert_copies(TokenBuffer* tokens, int at, int from, int n) {
    ByteBuffer b{reinterpret_cast<uint8_t*>(tokens->base), tokens->capacity, tokens->used};
    // The run lies in front of the insertion point, so moving the tail up
    // leaves it in place for the copy.
    int st = bbuf_insert(&b, tokens->base + at, tokens->base + from, uint32_t(n) * TOKEN_SIZE);
    tokens->used = b.length;
    return st;
}

// The rule's result decides: 2 deletes the record, 1 moves its prefix n places, and others leave
// it alone.
int tok_filter_tokens(TokenBuffer* tokens, int first, int count, int n, TokFilterRule rule,
                      const void* a, int b) {
    int remaining = count;
    int i = first;
    for (int k = 0; k < count; ++k) {
        TokenRecord* t = tokens->base + i;
        int r = rule(t, a, b);
        if (r == 2) {
            ByteBuffer buf{reinterpret_cast<uint8_t*>(tokens->base), tokens->capacity,
                           tokens->used};
            bbuf_delete(&buf, t, TOKEN_SIZE);
            tokens->used = buf.length;
            --remaining;
            // i stays put because the next record has moved into this slot: with first 4, count 3
            // and the second deleted, indexes 4, 5, 5 are visited and 2 is returned.
            continue;
        }
        if (r == 1)
            t->code = tok_variant_code(t->code, n);
        ++i;
    }
    return remaining;
}

// Stage 5 (generation): walks the transfer tree that stage 4 left and writes
// the Japanese sentence into the sentence result: the output text, a span for
// every piece written, the words' and links' spans, the words' final forms
// and the header fields of the sentence-final predicate.
#pragma once

#include "dict/equiv/result.h"

// The longest sentence, without its NUL.
constexpr int GEN_SENTENCE_MAX = 2047;

// Generates the sentence of the exported transfer tree into result; unitFlags
// becomes the style word (K 0x1, polite 0x8, raw 0x10). 0, or
// ST_SENTENCE_TOO_LONG when the sentence would pass GEN_SENTENCE_MAX bytes
// (nothing copied into the output text then). Spans and links stop at the
// capacities the result gives.
int gen_generate(SentenceResult* result, int unitFlags);

// Parts of the generation walk shared by its sources. Internal to engine/gen.
#pragma once

#include <string_view>

#include "dict/equiv/result.h"

// The mark a span's tag carries while the links are completed.
constexpr uint16_t SPAN_WORKING = 0x2000;

// The punctuation that follows node n (walked at clause depth d, its output
// beginning at byte `began`, with the join text of its word) in the output
// so far: "、", "。そして、" or nullptr.
const char* gen_comma(int n, int d, int began, const char* join, std::string_view output);

// Completes the words and links of the subtree of n after the walk: heads,
// owners, marks, origins, link fillers as word indices and the working tags
// of link spans. endWord is the sentence-final predicate word (-1 none).
void gen_complete_links(SentenceResult* result, int n, int endWord);

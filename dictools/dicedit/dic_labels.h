// The Japanese labels that the dictionary look-up shows for code names, and
// the semantic category tree.
#pragma once

#include <string_view>

struct SemCategory {
    const char* code;
    const char* label;
    int parent;      // -1 for a root
    int firstChild;  // -1 for a leaf
};

extern const SemCategory g_semCategoryTable[111];

// The node of a code name or of a label; -1 when absent.
int sem_label_by_code(std::string_view code);
int sem_code_by_label(std::string_view label);

// General labels (parts of speech, classes, grammatical codes) by code name;
// null when the name has none.
const char* label_general(std::string_view name);
// Labels of the six basic semantic codes (HUM 人 ...).
const char* label_basic(std::string_view name);
// Labels of the comparison codes (SUP, CPA, CPACPA).
const char* label_comparison(std::string_view name);
// The gloss of a particle after a case whose complement code's name begins
// with `kind` (S, V or A); null when there is none.
const char* label_particle(char kind, std::string_view particle);
// Codes never shown in runs of code names.
bool label_hidden(std::string_view name);

// Our rules for Japanese-to-English order: the units of a sentence are read
// into phrases (a noun phrase with its particles, a predicate with its
// auxiliaries), the phrases into clauses, and each clause is spoken in
// English order: subject, verb group, object, complements, places, times.
#pragma once

#include <string>
#include <vector>

#include "jesrv/analysis.h"

// A piece of the English sentence: its text and the unit it translates (-1
// for words the rules add: articles, auxiliaries, prepositions).
struct JeSeg {
    std::string text;
    int unit = -1;
    bool verbatim = false;  // Latin text of the source, never capitalised
};

// The English of a sentence's units, as pieces in order. `before` is what
// the document's earlier sentences tell this one (null: a sentence alone);
// `next` receives what this one tells the next.
std::vector<JeSeg> je_order(const std::vector<JeUnit>& units, const JeLexicon& lex,
                            const JeDiscourse* before = nullptr, JeDiscourse* next = nullptr);
// The pieces joined with blanks (none before punctuation), the first letter
// capitalised; spans[i] receives the byte span of unit i's text (start,
// length), (-1, 0) for a unit not in the text.
std::string je_join(const std::vector<JeSeg>& segs, std::size_t units,
                    std::vector<std::pair<int, int>>* spans);

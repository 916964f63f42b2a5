// What the translation bench measures on one output: its character n-gram
// F-score against a reference (chrF) and the English it leaves untranslated.
// Both read Shift-JIS text character by character.
#pragma once

#include <string_view>

constexpr int CHRF_ORDER = 6;    // n-grams of 1 to 6 characters
constexpr double CHRF_BETA = 2;  // recall weighs twice as much as precision

// N-gram counts of outputs against their references: per order, the
// output's n-grams, the reference's and the matches (each n-gram matched at
// most as often as the other side has it). Sums over sentences give the
// score of a set.
struct ChrfCounts {
    long output[CHRF_ORDER] = {};
    long reference[CHRF_ORDER] = {};
    long matched[CHRF_ORDER] = {};
    ChrfCounts& operator+=(const ChrfCounts& other);
};

// The counts of one output against its reference. Blanks (ASCII white space
// and the ideographic space) are left out of both.
ChrfCounts chrf_count(std::string_view output, std::string_view reference);

// chrF in percent: precision P and recall R are each averaged over the
// orders that either side has n-grams of (an order a side lacks counts 0
// for that side), then F = (1 + b^2) P R / (b^2 P + R) with b = CHRF_BETA.
// 0 when nothing matched or there is no order to average.
double chrf_score(const ChrfCounts& counts);

// The first English word left in the output: a run of two or more ASCII
// letters that starts with a lower-case letter (names and acronyms start
// with a capital) and is no word of `kept` (the reference, whose program,
// command and file names a translator keeps in Latin letters). Empty when
// there is none.
std::string_view english_left(std::string_view output, std::string_view kept = {});

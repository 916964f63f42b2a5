/*
 * Infers and checks the part of speech and conjugation class of a headword by comparing its end
 * with a fixed table of endings. A walk passes over the rows its filters exclude and stops at the
 * first ending that fits; the next call resumes behind that row, so a caller can collect several
 * readings of one word. The rows name members of g_dicCodeBindings, so the code tables have to be
 * loaded before a match yields usable codes.
 */
#include "dictools/diccode/endings.h"

#include <cstring>

#include "dictools/diccode/dic_codes.h"

namespace {

using Code = uint16_t DicCodeBindings::*;

// Pointers to members let the table be constant although the code numbers are known only after
// LoadDicCodes; next() resolves them at each call.
struct EndingRow {
    const char* ending;  // ？ stands for any one double-byte character
    Code pos;
    Code conjClass;
};

constexpr const char kAny[] = "？";

// The order decides which reading comes first, so special endings stand before general ones. 行く
// fits its own row (K1) before ？く (K5), and 走る reaches ？る, which offers R5 first and UL on the
// next call. The leading ？ demands a character in front: ちる alone does not fit ？ちる and falls
// through to ？る. The bare ？ rows at the end fit whatever headword is not empty.
constexpr EndingRow kRows[] = {
    {"来る", &DicCodeBindings::V, &DicCodeBindings::K2},
    {"くる", &DicCodeBindings::V, &DicCodeBindings::K3},
    {"？する", &DicCodeBindings::V, &DicCodeBindings::S1},
    {"？する", &DicCodeBindings::V, &DicCodeBindings::S2},
    {"？じる", &DicCodeBindings::V, &DicCodeBindings::Z1},
    {"？ずる", &DicCodeBindings::V, &DicCodeBindings::Z1},
    {"いる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"きる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"？ちる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"にる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"びる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"見る", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"みる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"りる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"得る", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"える", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"ける", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"げる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"せる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"ぜる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"？てる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"でる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"ねる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"へる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"べる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"める", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"れる", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"？る", &DicCodeBindings::V, &DicCodeBindings::R5},
    {"？る", &DicCodeBindings::V, &DicCodeBindings::UL},
    {"行く", &DicCodeBindings::V, &DicCodeBindings::K1},
    {"いく", &DicCodeBindings::V, &DicCodeBindings::K1},
    {"？く", &DicCodeBindings::V, &DicCodeBindings::K5},
    {"？ぐ", &DicCodeBindings::V, &DicCodeBindings::G5},
    {"？す", &DicCodeBindings::V, &DicCodeBindings::S5},
    {"？つ", &DicCodeBindings::V, &DicCodeBindings::T5},
    {"？ぬ", &DicCodeBindings::V, &DicCodeBindings::N5},
    {"？ぶ", &DicCodeBindings::V, &DicCodeBindings::B5},
    {"？む", &DicCodeBindings::V, &DicCodeBindings::M5},
    {"？う", &DicCodeBindings::V, &DicCodeBindings::W5},
    {"？い", &DicCodeBindings::A, &DicCodeBindings::A1},
    {"？な", &DicCodeBindings::A, &DicCodeBindings::D1},
    {"？の", &DicCodeBindings::A, &DicCodeBindings::DN},
    {"？たる", &DicCodeBindings::A, &DicCodeBindings::D3},
    {"？", &DicCodeBindings::N, &DicCodeBindings::OO},
    {"？", &DicCodeBindings::A, &DicCodeBindings::OO},
    {"？", &DicCodeBindings::D, &DicCodeBindings::OO},
    {"？", &DicCodeBindings::JSKAK, &DicCodeBindings::OO},
    {"？", &DicCodeBindings::JSTAI, &DicCodeBindings::OO},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];
static_assert(kRowCount == 48);

// Compares the ending with the end of the headword two bytes at a time,
// backwards. A headword of an odd length has one byte left at its start,
// which only ？ matches.
bool ending_fits(std::string_view ending, std::string_view word) {
    // Counts the headword bytes not yet compared. For ？する and 勉強する it goes 8, 6, 4, 2 and the
    // ending fits; for する alone it is 0 when ？ is reached, so the ending does not fit.
    std::size_t left = word.size();
    for (std::size_t e = ending.size(); e >= 2; e -= 2) {
        const bool any = std::memcmp(ending.data() + e - 2, kAny, 2) == 0;
        if (left == 0)
            return false;
        if (left == 1) {
            if (!any)
                return false;
            left = 0;
            continue;
        }
        if (!any && word.compare(left - 2, 2, ending.substr(e - 2, 2)) != 0)
            return false;
        left -= 2;
    }
    return true;
}

}  // namespace

// Drops the filters together with the position, so they have to be set again after this call.
void EndingMatch::start() {
    *this = EndingMatch{};
}

void EndingMatch::setPosFilter(int pos) {
    posOn_ = true;
    posFilter_ = pos;
}

void EndingMatch::setClassFilter(int conjClass) {
    classOn_ = true;
    classFilter_ = conjClass != 0 ? conjClass : g_dicCodeBindings.OO;
}

bool EndingMatch::next(std::string_view headword) {
    const DicCodeBindings& b = g_dicCodeBindings;
    while (row_ < kRowCount) {
        // The row number advances before the tests, so that after a match the next call does not
        // return the same row again.
        const EndingRow& r = kRows[row_++];
        if ((posOn_ && b.*r.pos != posFilter_) || (classOn_ && b.*r.conjClass != classFilter_))
            continue;
        if (ending_fits(r.ending, headword)) {
            pos_ = b.*r.pos;
            class_ = b.*r.conjClass;
            return true;
        }
    }
    // The table is exhausted; pos() and conjClass() still hold the last match, if there was one.
    return false;
}

// Both filters are on here, so a pos of 0 does not mean any part of speech, as it does in
// ending_infer.
bool ending_check(std::string_view headword, int pos, int conjClass) {
    EndingMatch m;
    m.setPosFilter(pos);
    m.setClassFilter(conjClass);
    return m.next(headword);
}

bool ending_infer(std::string_view headword, int* pos, int* conjClass) {
    EndingMatch m;
    // A known part of speech narrows the walk: 本 with 0 gives N and OO, with the code of D it
    // gives D and OO.
    if (*pos != 0)
        m.setPosFilter(*pos);
    // On failure both outputs keep the values the caller put there.
    if (!m.next(headword))
        return false;
    *pos = m.pos();
    *conjClass = m.conjClass();
    return true;
}

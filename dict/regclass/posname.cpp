/*
 * Turns the word class of a registration line into part-of-speech names, one per call of
 * ent_class_pos_name, with the caller's EntPosIter keeping the place between calls. The first call
 * settles the registration row, from the class code or from what the inflection of the headword
 * reports, and later calls reuse it. Conjunctions are named by headword; other rows by their case
 * frames, with kRows supplying the names when the frames select none. Frames are read by state
 * machines kept as constant tables, except that the flag P on rows 9 to 11 follows a rule of its
 * own.
 */
#include <cstring>

#include "dict/infl/infl.h"
#include "dict/regclass/regclass.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Part-of-speech names of the registration rows; a word class's code is its
// first row.
const char* const kRows[][4] = {
    /* 0 */ {"+nous"},
    /* 1 */ {"+noup"},
    /* 2 */ {"+nouc"},
    /* 3 */ {"+adj"},
    /* 4 */ {"+adk"},
    /* 5 */ {"+adz"},
    /* 6 */ {"+av1"},
    /* 7 */ {"+av6"},
    /* 8 */ {"+av1"},
    /* 9 */ {"+ii1", "+it1"},
    /* 10 */ {"+ii1"},
    /* 11 */ {"+it1"},
    /* 12 */ {"+vi1s", "+vt1s"},
    /* 13 */ {"+vi1s"},
    /* 14 */ {"+vt1s"},
    /* 15 */ {"+vi1c", "+vt1c"},
    /* 16 */ {"+vi1c"},
    /* 17 */ {"+vt1c"},
    /* 18 */ {"+pi1", "+pt1"},
    /* 19 */ {"+pi1"},
    /* 20 */ {"+pt1"},
    /* 21 */ {"+vi1c", "+pi1", "+vt1c", "+pt1"},
    /* 22 */ {"+vi1c", "+pi1"},
    /* 23 */ {"+vt1c", "+pt1"},
    /* 24 */ {"+gi1s", "+ri1", "+gt1s", "+rt1"},
    /* 25 */ {"+gi1s", "+ri1"},
    /* 26 */ {"+gt1s", "+rt1"},
    /* 27 */ {"+cco"},
    /* 28 */ {"+pre"},
    /* 29 */ {"+r11", "+r12", "+ipn", "+ipo"},
    /* 30 */ {"+aux"},
    /* 31 */ {"!unts"},
    /* 32 */ {"!untp"},
    /* 33 */ {"!untc"},
};
// Bounds the row in next_name. Columns that a row leaves out are null, which marks the end of its
// names.
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];
constexpr int kConjunctionRow = 27;

// One state of a case-frame automaton: its moves as letter and next state
// ("P1 N0"), and the name it selects when a walk ends in it.
struct State {
    // The name that moves refer to, not the position in the array: the verb table goes from 59
    // straight to 62, so states are looked up by this number.
    int number;
    // Each move is one letter followed directly by decimal digits, and spaces part the moves; the
    // parser in move relies on this form.
    const char* moves;
    // With nullptr the frames select no name and next_name falls back to kRows. The leading blank
    // is the weight position.
    const char* result;
};

// A frame P with category V goes from 0 over 1 to 2 and selects " no7s"; P with N returns to 0,
// which selects nothing.
const State kNounStates[] = {
    {0, "P1", nullptr},
    {1, "V2 N0", nullptr},
    {2, "P3", " no7s"},
    {3, "N2", nullptr},
};

// A frame C with category V goes from 0 over 3 to 5 and selects " adr". An S frame leads into
// states 20 to 33, which have no move for S, so a second S ends the walk.
const State kAdjectiveStates[] = {
    {0, "S1 P2 C3 O4", nullptr},
    {1, "N20", nullptr},
    {2, "N0", nullptr},
    {3, "V5", nullptr},
    {4, "N6 G7 C8 W9", nullptr},
    {5, "S10 P11", " adr"},
    {6, "S12 P13", " ads"},
    {7, "S14 P15", " ads"},
    {8, "S16 P17", " adq"},
    {9, "S18 P19", " adu"},
    {10, "N21", nullptr},
    {11, "N5", nullptr},
    {12, "N22", nullptr},
    {13, "N6", nullptr},
    {14, "N23", nullptr},
    {15, "N7", nullptr},
    {16, "N24", nullptr},
    {17, "N8", nullptr},
    {18, "N25", nullptr},
    {19, "N9", nullptr},
    {20, "P26 C27 O28", nullptr},
    {21, "P29", " adr"},
    {22, "P30", " ads"},
    {23, "P31", " ads"},
    {24, "P32", " adq"},
    {25, "P33", " adu"},
    {26, "N20", nullptr},
    {27, "V21", nullptr},
    {28, "N22 V23 C24 W25", nullptr},
    {29, "N21", nullptr},
    {30, "N22", nullptr},
    {31, "N23", nullptr},
    {32, "N24", nullptr},
    {33, "N25", nullptr},
};

// Frames O N and then C A go 0, 5, 10, 21, 39 and select " it3"; a P N frame after them goes over
// 47 back to 39 and changes nothing. As in the adjective table, the states that follow an S frame
// have no further move for S.
const State kVerbStates[] = {
    {0, "S1 P2 C3 D4 O5 Q6", " ii1"},
    {1, "N100", nullptr},
    {2, "N0", nullptr},
    {3, "A7 N8", nullptr},
    {4, "O9", " ii5"},
    {5, "N10 C11 G12 V13 W14", nullptr},
    {6, "N15", nullptr},
    {7, "S142 P143", " ii2"},
    {8, "S16 P17", " ii4"},
    {9, "C18 W19 N20", nullptr},
    {10, "C21 S22 P23", " it1"},
    {11, "S24 P25", " it6"},
    {12, "S26 P27", " it9"},
    {13, "S28 P29", " ita"},
    {14, "S30 P31", " itc"},
    {15, "O32", nullptr},
    {16, "N101", nullptr},
    {17, "N8", nullptr},
    {18, "S33 P34", " ito"},
    {19, "S35 P36", " itp"},
    {20, "S37 P38", " itq"},
    {21, "A39 M40 N41 V42", nullptr},
    {22, "N102", nullptr},
    {23, "N10", nullptr},
    {24, "N103", nullptr},
    {25, "N11", nullptr},
    {26, "N104", nullptr},
    {27, "N12", nullptr},
    {28, "N105", nullptr},
    {29, "N13", nullptr},
    {30, "N106", nullptr},
    {31, "N14", nullptr},
    {32, "N43 C44 W45", nullptr},
    {33, "N107", nullptr},
    {34, "N18", nullptr},
    {35, "N108", nullptr},
    {36, "N19", nullptr},
    {37, "N109", nullptr},
    {38, "N20", nullptr},
    {39, "S46 P47", " it3"},
    {40, "S48 P49", " it5"},
    {41, "S50 P51", " it8"},
    {42, "S52 P53", " itb"},
    {43, "S54 P55", " it2"},
    {44, "S56 P57", " it7"},
    {45, "S58 P59", " itd"},
    {46, "N110", nullptr},
    {47, "N39", nullptr},
    {48, "N111", nullptr},
    {49, "N40", nullptr},
    {50, "N112", nullptr},
    {51, "N41", nullptr},
    {52, "N113", nullptr},
    {53, "N42", nullptr},
    {54, "N114", nullptr},
    {55, "N43", nullptr},
    {56, "N115", nullptr},
    {57, "N44", nullptr},
    {58, "N116", nullptr},
    {59, "N45", nullptr},
    {62, "N100", nullptr},
    {63, "A84 N85", nullptr},
    {64, "O86", " ii5"},
    {65, "N87 C88 G89 V90 W91", nullptr},
    {66, "N92", nullptr},
    {67, "N101", nullptr},
    {69, "N102", nullptr},
    {70, "N103", nullptr},
    {71, "N104", nullptr},
    {72, "N105", nullptr},
    {73, "N106", nullptr},
    {74, "N107", nullptr},
    {75, "N108", nullptr},
    {76, "N109", nullptr},
    {77, "N110", nullptr},
    {78, "N111", nullptr},
    {79, "N112", nullptr},
    {80, "N113", nullptr},
    {81, "N114", nullptr},
    {82, "N115", nullptr},
    {83, "N116", nullptr},
    {84, "P93", " ii2"},
    {85, "P94", " ii4"},
    {86, "C95 W96 N97", nullptr},
    {87, "C98 P99", " it1"},
    {88, "P117", " it6"},
    {89, "P118", " it9"},
    {90, "P119", " ita"},
    {91, "P120", " itc"},
    {92, "O130", nullptr},
    {93, "N84", nullptr},
    {94, "N85", nullptr},
    {95, "P122", " ito"},
    {96, "P123", " itp"},
    {97, "P124", " itq"},
    {98, "A125 M126 N127 V128", nullptr},
    {99, "N129", nullptr},
    {100, "P62 C63 D64 O65 Q66", " ii1"},
    {101, "P67", " ii4"},
    {102, "P69", " it1"},
    {103, "P70", " it6"},
    {104, "P71", " it9"},
    {105, "P72", " ita"},
    {106, "P73", " itc"},
    {107, "P74", " ito"},
    {108, "P75", " itp"},
    {109, "P76", " itq"},
    {110, "P77", " it3"},
    {111, "P78", " it5"},
    {112, "P79", " it8"},
    {113, "P80", " itb"},
    {114, "P81", " it2"},
    {115, "P82", " it7"},
    {116, "P83", " itd"},
    {117, "N88", nullptr},
    {118, "N89", nullptr},
    {119, "N90", nullptr},
    {120, "N91", nullptr},
    {122, "N95", nullptr},
    {123, "N96", nullptr},
    {124, "N97", nullptr},
    {125, "P131", " it3"},
    {126, "P132", " it5"},
    {127, "P133", " it8"},
    {128, "P134", " itb"},
    {129, "P135", " it1"},
    {130, "N136 C137 W138", nullptr},
    {131, "N125", nullptr},
    {132, "N126", nullptr},
    {133, "N127", nullptr},
    {134, "N128", nullptr},
    {135, "N129", nullptr},
    {136, "P139", " it2"},
    {137, "P140", " it7"},
    {138, "P141", " itd"},
    {139, "N136", nullptr},
    {140, "N137", nullptr},
    {141, "N138", nullptr},
    {142, "N144", nullptr},
    {143, "N7", nullptr},
    {144, "P145", " ii2"},
    {145, "N144", nullptr},
};

struct Automaton {
    const State* states;
    int count;
};

template <size_t N>
constexpr Automaton automaton(const State (&states)[N]) {
    return {states, static_cast<int>(N)};
}

const State* find_state(const Automaton& a, int number) {
    for (int i = 0; i < a.count; ++i) {
        if (a.states[i].number == number)
            return &a.states[i];
    }
    return nullptr;
}

// The state that `letter` leads to from `state`, -1 when it has no such move.
int move(const Automaton& a, int state, char letter) {
    // A number missing from the table is treated like a missing move, so the walk stops instead of
    // failing.
    const State* s = find_state(a, state);
    if (s == nullptr)
        return -1;
    for (const char* p = s->moves; *p != '\0';) {
        const char moveLetter = *p++;
        int next = 0;
        while (*p >= '0' && *p <= '9')
            next = next * 10 + (*p++ - '0');
        if (moveLetter == letter)
            return next;
        while (*p == ' ')
            ++p;
    }
    return -1;
}

// Walks the frames through the automaton; the result name of the state where
// the walk ends, or nullptr.
const char* walk(const Automaton& a, const RegFrame* frames, int count) {
    // Each frame takes up to two moves, first by label and then by category. The first letter
    // without a move ends the walk, and the remaining frames are ignored.
    int state = 0;
    for (int i = 0; i < count; ++i) {
        int next = move(a, state, frames[i].label);
        if (next < 0)
            break;
        state = next;
        // Category D makes no move of its own: the next frame's label continues from the state
        // that this label reached.
        if (frames[i].category == 'D')
            continue;
        next = move(a, state, frames[i].category);
        if (next < 0)
            break;
        state = next;
    }
    // The walk may have stopped between a label and its category. A verb frame D with category N
    // stops in state 4, which still selects " ii5", while O with an unknown category stops in
    // state 5, which selects nothing.
    const State* s = find_state(a, state);
    return s != nullptr ? s->result : nullptr;
}

// The name the verb rule for the flag 'P' gives: the last frame that names
// one wins.
const char* verb_p_name(const RegFrame* frames, int count) {
    static const struct {
        char label, category;
        const char* name;
    } kPairs[] = {{'O', 'C', "+it7"}, {'O', 'W', "+itd"}, {'C', 'A', "+it3"},
                  {'C', 'M', "+it5"}, {'C', 'N', "+it8"}, {'C', 'V', "+itb"}};
    // Stands when no frame names anything, also when there are no frames. Frames O C and then C A
    // give "+it7" first and "+it3" in the end.
    const char* name = "+it1";
    for (int i = 0; i < count; ++i) {
        const char* chosen = nullptr;
        for (const auto& pair : kPairs) {
            if (pair.label == frames[i].label && pair.category == frames[i].category)
                chosen = pair.name;
        }
        // Q and D count by label alone, whatever their category.
        if (chosen == nullptr && frames[i].label == 'Q')
            chosen = "+it2";
        if (chosen == nullptr && frames[i].label == 'D')
            chosen = "+itq";
        if (chosen != nullptr)
            name = chosen;
    }
    return name;
}

// Conjunction tags by headword, compared byte for byte.
struct ConjunctionTags {
    const char* headword;
    const char* tags[3];
    int count;
};

const ConjunctionTags kConjunctions[] = {
    {"if", {"+cif "}, 1},
    {"that", {"+co9 "}, 1},
    {"as", {"+co3 "}, 1},
    {"however", {"+co4 "}, 1},
    {"whatever", {"+co5 ", "+co6 ", "+co7 "}, 3},
    {"whoever", {"+co5 "}, 1},
    {"whomever", {"+co6 "}, 1},
    {"than", {"+co8 "}, 1},
    {"for", {"+yco "}, 1},
};

// Copies a name (ENT_POS_NAME_SIZE bytes) with its weight position
// replaced by 'X'.
void weighted(const char* name, char* out) {
    // Whatever stands in the weight position is overwritten, so " ii1" and "+ii1" both become
    // "Xii1".
    out[0] = 'X';
    text_copy(out + 1, ENT_POS_NAME_SIZE - 1, name + 1);
}

// For "whatever" successive calls give "Xco5 ", "Xco6 " and "+co7 ", then 0. A headword outside
// the table gets the single name "Xcco"; the comparison is case-sensitive, so "If" is such a
// headword.
int conjunction_name(EntPosIter& it, const char* headword, char* out) {
    for (const ConjunctionTags& c : kConjunctions) {
        if (std::strcmp(c.headword, headword) != 0)
            continue;
        if (it.count >= c.count)
            return 0;
        // A single tag keeps its weight; of several, only the last does.
        if (c.count > 1 && it.count < c.count - 1)
            weighted(c.tags[it.count], out);
        else
            text_copy(out, ENT_POS_NAME_SIZE, c.tags[it.count]);
        return 1;
    }
    if (it.count > 0)
        return 0;
    weighted(kRows[kConjunctionRow][0], out);
    return 1;
}

// Chooses one source of names per line: the conjunction tags, the name selected by the frames, or
// the fixed names of the row. The frames are evaluated again on each call, so the caller must pass
// the same flags and frames until the line is finished.
int next_name(EntPosIter& it, const char* headword, const char* flags, const RegFrame* frames,
              int frameCount, char* out) {
    if (it.row < 0 || it.row >= kRowCount)
        return 0;
    if (it.row == kConjunctionRow)
        return conjunction_name(it, headword, out);
    char framed[ENT_POS_NAME_SIZE];
    if (ent_frames_pos_name(it.row, flags, frames, frameCount, framed) == 1) {
        if (it.count == 0) {
            weighted(framed, out);
            return 1;
        }
        // Frames select one name, but for adjective rows " adr" brings a second one: the calls
        // give "Xadr", then "Xadt ", then 0.
        if (it.count == 1 && it.row >= 3 && it.row <= 8 && std::strcmp(framed, " adr") == 0) {
            weighted(" adt ", out);
            return 1;
        }
        return 0;
    }
    // Row 9 without a frame name gives "Xii1", "Xit1" and then 0. The test against 4 is needed for
    // row 21, which fills all its columns and has no null to stop at.
    const char* name = it.count < 4 ? kRows[it.row][it.count] : nullptr;
    if (name == nullptr)
        return 0;
    weighted(name, out);
    return 1;
}

}  // namespace

int ent_frames_pos_name(int row, const char* flags, const RegFrame* frames, int frameCount,
                        char* out) {
    out[0] = '\0';
    // Comes before the test for an empty frame list because the flag P names a verb even without
    // frames, as "+it1". Rows 12 to 26 ignore the flag and go through the verb table.
    if (row >= 9 && row <= 11 && flags != nullptr && std::strchr(flags, 'P') != nullptr) {
        text_copy(out, ENT_POS_NAME_SIZE, verb_p_name(frames, frameCount));
        return 1;
    }
    if (frameCount <= 0)
        return 0;
    static const Automaton kNoun = automaton(kNounStates);
    static const Automaton kAdjective = automaton(kAdjectiveStates);
    static const Automaton kVerb = automaton(kVerbStates);
    const Automaton* a = nullptr;
    if (row >= 0 && row <= 2)
        a = &kNoun;
    else if (row >= 3 && row <= 8)
        a = &kAdjective;
    else if (row >= 9 && row <= 26)
        a = &kVerb;
    // Rows from 27 on have no state machine, so frames never name them.
    if (a == nullptr)
        return 0;
    const char* name = walk(*a, frames, frameCount);
    if (name == nullptr)
        return 0;
    text_copy(out, ENT_POS_NAME_SIZE, name);
    return 1;
}

// Call repeatedly with the same iterator and the same line until the result is not 1. The row is
// worked out only while it.count is 0, so a changed headword or class has no effect on the row in
// the middle of a line.
int ent_class_pos_name(EntPosIter& it, const char* headword, const char* className,
                       const char* codes, const char* irregulars, const char* flags,
                       const RegFrame* frames, int frameCount, char* out) {
    out[0] = '\0';
    if (it.count == 0) {
        const int code = infl_class_code(className);
        if (code < 0)
            return code;
        // The headword may itself be an inflected form: the inflection of
        // form 1 then names the row of its senses.
        char joined[2048];
        char word[2048];
        int status = infl_join_codes(codes, irregulars, joined, sizeof joined);
        // Refuses a headword that would not fit with its NUL, so that the copy below is never a
        // shortened word inflected in place of the real one.
        if (status == ST_OK && std::strlen(headword) >= sizeof word)
            status = ST_CAPACITY;
        if (status != ST_OK)
            return status;
        text_copy(word, sizeof word, headword);
        const char* cursor = joined;
        const int result = infl_form(word, sizeof word, code, 1, &cursor);
        if (result < 0)
            return result;
        // A result above INFL_NO_FORM carries a row as the excess: INFL_NO_FORM + 1 means row 1.
        // With other results the class code itself is the row.
        it.row = result > INFL_NO_FORM ? result - INFL_NO_FORM : code;
    }
    const int given = next_name(it, headword, flags, frames, frameCount, out);
    // Clearing the iterator makes it ready for the next line. A further call for the same line
    // would therefore start again at its first name.
    if (given == 0)
        it = EntPosIter{};
    else
        ++it.count;
    return given;
}

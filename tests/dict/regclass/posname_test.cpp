/*
 * Checks which part-of-speech names a registration line yields from its headword, class,
 * inflection codes, irregular forms, flags and frames. ent_class_pos_name hands out one name per
 * call and keeps its place in an EntPosIter, so names_of repeats the call with the same iterator
 * until the result is no longer positive. The last test calls ent_frames_pos_name directly, with a
 * row number in place of a class name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/infl/infl.h"
#include "dict/regclass/regclass.h"
#include "platform/status.h"

namespace {

// The cases fill this by position, so the order of the fields must stay as it is.
struct Line {
    const char* headword;
    const char* className;
    const char* codes;
    const char* irregulars;
    const char* flags;
    std::vector<RegFrame> frames;
};

// Every name ent_class_pos_name gives for a line, until it gives 0.
std::vector<std::string> names_of(const Line& line) {
    std::vector<std::string> names;
    EntPosIter it;
    char out[ENT_POS_NAME_SIZE];
    // The bound keeps an iteration that never ends from hanging the test; ten names then fail the
    // comparison, as no case expects more than four.
    for (int guard = 0; guard < 10; ++guard) {
        int r = ent_class_pos_name(it, line.headword, line.className, line.codes, line.irregulars,
                                   line.flags, line.frames.data(),
                                   static_cast<int>(line.frames.size()), out);
        // A negative status ends the walk too, and the check for 0 reports it.
        if (r <= 0) {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(it.count, 0) << "the iteration is reset";
            break;
        }
        names.emplace_back(out);
    }
    return names;
}

using Names = std::vector<std::string>;

// A frame can narrow a class: v alone gives Xii1 and Xit1, but with the frame O N only Xit1. The
// order of frames counts, since O N before C A gives Xit3 and the reverse Xii2. The headword is
// matched with its case: if gives "+cif ", If gives Xcco.
TEST(EntClassPosName, NamesByClassFramesAndFlags) {
    const struct {
        Line line;
        Names names;
    } cases[] = {
        {{"run", "v", "", "", "", {}}, {"Xii1", "Xit1"}},
        {{"run", "vt", "", "", "", {}}, {"Xit1"}},
        {{"run", "vi", "", "", "", {}}, {"Xii1"}},
        {{"run", "v", "", "", "", {{'O', 'N'}}}, {"Xit1"}},
        {{"run", "v", "", "", "", {{'O', 'N'}, {'C', 'A'}}}, {"Xit3"}},
        {{"run", "v", "", "", "", {{'C', 'A'}, {'O', 'N'}}}, {"Xii2"}},
        {{"run", "v", "", "", "", {{'P', 'N'}, {'O', 'N'}}}, {"Xit1"}},
        {{"run", "v", "", "", "", {{'S', 'V'}}}, {"Xii1", "Xit1"}},
        {{"run", "v", "", "", "", {{'D', 'D'}}}, {"Xii5"}},
        {{"run", "v", "", "", "", {{'O', 'N'}, {'C', 'M'}}}, {"Xit5"}},
        {{"run", "v", "", "", "NP", {}}, {"Xit1"}},
        {{"run", "vt", "", "", "P", {{'O', 'C'}, {'Q', 'N'}}}, {"Xit2"}},
        {{"run", "vi", "", "", "P", {{'C', 'A'}, {'S', 'N'}}}, {"Xit3"}},
        {{"run", "v", "", "", "P", {{'D', 'D'}}}, {"Xitq"}},
        {{"red", "a", "", "", "", {{'C', 'V'}}}, {"Xadr", "Xadt "}},
        {{"red", "a", "", "", "", {{'O', 'N'}}}, {"Xads"}},
        {{"red", "a", "", "", "", {}}, {"Xadj"}},
        {{"fast", "adv", "", "", "", {}}, {"Xav1"}},
        {{"book", "n", "", "", "", {{'P', 'V'}}}, {"Xno7s"}},
        {{"book", "n", "0", "", "", {}}, {"Xnous"}},
        {{"rice", "n", "", "", "", {}}, {"Xnouc"}},
        {{"people", "n", "p", "", "", {}}, {"Xnoup"}},
        {{"cm", "unit", "0", "", "", {}}, {"Xunts"}},
        {{"in", "prep", "", "", "", {{'O', 'N'}}}, {"Xpre"}},
        {{"who", "rel", "", "", "", {}}, {"Xr11", "Xr12", "Xipn", "Xipo"}},
        {{"can", "aux", "", "", "", {}}, {"Xaux"}},
        {{"if", "conj", "", "", "", {}}, {"+cif "}},
        {{"whatever", "conj", "", "", "", {}}, {"Xco5 ", "Xco6 ", "+co7 "}},
        {{"and", "conj", "", "", "", {}}, {"Xcco"}},
        {{"If", "conj", "", "", "", {}}, {"Xcco"}},
        // Headwords registered as inflected forms move to the row of the form.
        {{"went", "v", "cccc", "", "", {}}, {"Xvi1c", "Xvt1c"}},
        {{"put", "v", "dddd", "", "", {}}, {"Xvi1c", "Xpi1", "Xvt1c", "Xpt1"}},
        {{"going", "vi", "gggg", "", "", {}}, {"Xgi1s", "Xri1", "Xgt1s", "Xrt1"}},
        {{"gone", "vt", "pppp", "", "", {}}, {"Xpi1", "Xpt1"}},
        {{"goes", "v", "ssss", "", "", {}}, {"Xvi1s", "Xvt1s"}},
        {{"better", "a", "cc", "", "", {}}, {"Xadk"}},
        {{"most", "adv", "ss", "", "", {}}, {"Xav1"}},
    };
    // Comparing whole vectors checks order and number as well, so a repeated or extra name fails.
    // For the inflected forms vi and vt do not narrow the list: going under vi also gives Xgt1s
    // and Xrt1, while run under vi gives Xii1 alone.
    for (const auto& c : cases)
        EXPECT_EQ(names_of(c.line), c.names) << c.line.headword << " (" << c.line.className << ")";
}

TEST(EntClassPosName, FailuresOfClassAndInflection) {
    EntPosIter it;
    char out[ENT_POS_NAME_SIZE];
    EXPECT_EQ(ent_class_pos_name(it, "run", "verb", "", "", "", nullptr, 0, out), ST_ENTRY_POS);
    EXPECT_EQ(ent_class_pos_name(it, "run", "v", "x000", "", "", nullptr, 0, out),
              ST_ENTRY_IRREGULAR);
    // Codes 9900 with went as the only form listed are refused with the same status as the unknown
    // code above.
    EXPECT_EQ(ent_class_pos_name(it, "go", "v", "9900", "went", "", nullptr, 0, out),
              ST_ENTRY_IRREGULAR);
    // The three calls share one iterator, so a failure must not leave it part way through a list.
    EXPECT_EQ(it.count, 0);
}

TEST(EntFramesPosName, NoneWithoutFramesOrOutsideTheAutomata) {
    // Starting from junk shows that a result of 0 also empties the buffer.
    char out[ENT_POS_NAME_SIZE] = "junk";
    EXPECT_EQ(ent_frames_pos_name(9, "", nullptr, 0, out), 0);
    EXPECT_STREQ(out, "");
    const RegFrame on[] = {{'O', 'N'}};
    EXPECT_EQ(ent_frames_pos_name(27, "", on, 1, out), 0);
    EXPECT_EQ(ent_frames_pos_name(12, "P", on, 1, out), 1) << "row 12 walks the verb automaton";
    EXPECT_STREQ(out, " it1");
    // Without frames this row still gives a name under the flag P, and it begins with + where a
    // name reached through frames begins with a blank.
    EXPECT_EQ(ent_frames_pos_name(11, "P", nullptr, 0, out), 1);
    EXPECT_STREQ(out, "+it1");
    const RegFrame deep[] = {{'O', 'N'}, {'P', 'N'}, {'C', 'V'}};
    // The frames after the first count too: O N alone ends at it1, these three at itb.
    EXPECT_EQ(ent_frames_pos_name(9, "", deep, 3, out), 1);
    EXPECT_STREQ(out, " itb");
}

}  // namespace

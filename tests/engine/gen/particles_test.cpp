// The particle builder: focus particles joined to case particles, frame
// texts by marks and position, and negated noun phrases.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "engine/gen/particles.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// One row: the node's properties, the join text before the call, and the join text and form
// expected after it. Rows are filled by position, so a member added or moved in the middle shifts
// the values of the longer rows. The members with defaults describe an ordinary node, and a row
// that needs a late one, such as conjType, must spell out those before it.
struct ParticleCase {
    const char* name;
    uint32_t flags;
    const char* join;
    const char* joined;
    // 0 is also expected when a frame text is put before the particle, as in については.
    int form;  // 7 in, 0 when the focus text leads
    std::vector<const char*> children = {};
    const char* equalText = nullptr;
    uint32_t marks = 0;
    char category = 'N', role = 'O', parentCategory = 'N', parentRole2 = 'V';
    const char* parentJoin = nullptr;
    bool markerIsOf = false, listedNegation = false;
    int conjType = 0;
};

// The node borrows the row's child array and strings, so the row must outlive it. The values
// follow the order of GenParticleNode, which starts with conjType although the row ends with it.
GenParticleNode node_of(const ParticleCase& c) {
    return {c.conjType,        c.flags,
            c.marks,           c.equalText,
            c.children.data(), int(c.children.size()),
            c.category,        c.role,
            c.parentCategory,  c.parentRole2,
            c.parentJoin,      c.markerIsOf,
            c.listedNegation};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParticleCase; failures then show the row's name instead of its raw bytes.
void PrintTo(const ParticleCase& c, std::ostream* os) {
    *os << c.name;
}

class Particles : public ::testing::TestWithParam<ParticleCase> {};

// The builder edits the join text in place, hence the writable copy. Every row passes form 7, so
// an expected 7 means the form was left alone.
TEST_P(Particles, BuildsTheJoinText) {
    const ParticleCase& c = GetParam();
    char join[64];
    text_copy(join, sizeof join, c.join);
    EXPECT_EQ(gen_particle_form(node_of(c), join, sizeof join, 7), c.form);
    EXPECT_STREQ(join, c.joined);
}

// Makes the row's name the test's suffix. Names must be unique within one instantiation and hold
// only letters, digits and underscores.
std::string name_of(const ::testing::TestParamInfo<ParticleCase>& info) {
    return info.param.name;
}

// The focus particle takes the place of を or が but follows に: 0x4000000 turns を into も with form
// 0, and に into にも with form 7. だけ differs, as it goes before を and keeps it. Focus children act
// the same way and come before the flag's particle, so か with 0x4000000 gives かも; of two focus
// children only the first is written.
INSTANTIATE_TEST_SUITE_P(
    Focus, Particles,
    ::testing::Values(ParticleCase{"AlsoReplacesWo", 0x4000000, "を", "も", 0},
                      ParticleCase{"AlsoFollowsNi", 0x4000000, "に", "にも", 7},
                      ParticleCase{"AlsoAlone", 0x4000000, "", "も", 0},
                      ParticleCase{"KeptMoNotDoubled", 0x4000000, "も", "も", 0},
                      ParticleCase{"OnlyLeadsWo", 0x2000000, "を", "だけを", 0},
                      ParticleCase{"EvenFollowsNi", 0x8, "に", "にさえ", 7},
                      ParticleCase{"NotOnlyReplacesGa", 0x2000200, "が", "だけでなく", 0},
                      ParticleCase{"ChildOnlyReplacesWo", 0, "を", "しか", 0, {"しか"}},
                      ParticleCase{"ChildKaThenAlso", 0x4000000, "", "かも", 0, {"か"}},
                      ParticleCase{"SecondFocusKeptOut", 0, "が", "でも", 0, {"でも", "も"}},
                      ParticleCase{"NonFocusChildIgnored", 0, "を", "を", 7, {"から"}},
                      ParticleCase{"ConjugatingWordUntouched",
                                   0x4000000,
                                   "を",
                                   "を",
                                   7,
                                   {},
                                   nullptr,
                                   0,
                                   'N',
                                   'O',
                                   'N',
                                   'V',
                                   nullptr,
                                   false,
                                   false,
                                   14}),
    name_of);

// A case particle as frame text replaces the join text (を becomes に, form 7), while a longer one
// goes before it (は becomes については, form 0). A parent join text of "-" gives a T node に, even where
// its frame text is で. Under 0x800 the frame text is used, but a subject whose parent has category
// S keeps its は.
INSTANTIATE_TEST_SUITE_P(
    FrameTexts, Particles,
    ::testing::Values(
        ParticleCase{"CaseParticleReplaces", 0, "を", "に", 7, {}, "に"},
        ParticleCase{"OtherTextLeadsTheParticle", 0, "は", "については", 0, {}, "について"},
        ParticleCase{"GenitiveOfAttribute", 0, "", "の", 7, {}, nullptr, 0x600, 'A'},
        ParticleCase{
            "GenitiveAfterDash", 0, "", "に", 7, {}, nullptr, 0x600, 'T', 'O', 'N', 'V', "-"},
        ParticleCase{"PossessedThing", 0, "", "のもの", 0, {}, nullptr, 0x400},
        ParticleCase{"PossessiveAfterOf",
                     0,
                     "",
                     "",
                     7,
                     {},
                     nullptr,
                     0x400,
                     'N',
                     'O',
                     'N',
                     'V',
                     nullptr,
                     true},
        ParticleCase{
            "SubjectOfClauseLosesFrameText", 0, "は", "は", 7, {}, "が", 0x800, 'N', 'S', 'S', 'V'},
        ParticleCase{"TimeAfterDash", 0, "", "に", 7, {}, "で", 0x800, 'T', 'O', 'N', 'V', "-"},
        ParticleCase{"MarkedFrameText", 0, "", "が", 7, {}, "が", 0x800}),
    name_of);

// Flag 0x200 negates the phrase by rewriting the join text. Endings in して need care: にして becomes
// にしないで, but を通して becomes を通さないで, since 通す has its own negative stem. The last row adds 0x10 to
// the flag, and で then stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Negation, Particles,
    ::testing::Values(ParticleCase{"OtherThanBeforeDe", 0x200, "で", "以外で", 7},
                      ParticleCase{"NoParticle", 0x200, "", "でない", 7},
                      ParticleCase{"Na", 0x200, "な", "でない", 7},
                      ParticleCase{"No", 0x200, "の", "でない", 7},
                      ParticleCase{"NiShite", 0x200, "にして", "にしないで", 7},
                      ParticleCase{"Shite", 0x200, "を通して", "を通さないで", 7},
                      ParticleCase{"Suru", 0x200, "する", "しない", 7},
                      ParticleCase{"DeAruInside", 0x200, "であるが", "でないが", 7},
                      ParticleCase{"ListedWithComma",
                                   0x200,
                                   "",
                                   "でなく",
                                   7,
                                   {},
                                   nullptr,
                                   0,
                                   'N',
                                   'O',
                                   'N',
                                   'V',
                                   nullptr,
                                   false,
                                   true},
                      ParticleCase{"OnlyExactlyNegation", 0x200 | 0x10, "で", "で", 7}),
    name_of);

// The negated text 以外で takes 6 bytes and a terminator, one more than join holds. The call must
// fail before it writes anything, so the old text is still whole.
TEST(ParticleForm, RefusesAJoinTextThatWouldNotFit) {
    ParticleCase c{"", 0x200, "で", "", 0};
    char join[6] = "で";
    EXPECT_EQ(gen_particle_form(node_of(c), join, sizeof join, 7), ST_CAPACITY);
    EXPECT_STREQ(join, "で");
}

}  // namespace

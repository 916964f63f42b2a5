// The structural passes on hand-built transfer trees.
#include "engine/xfr/passes.h"

#include <gtest/gtest.h>

#include "xfr_fixture.h"

namespace {

TEST_F(XfrTest, CategoryRepairFromChildren) {
    struct Case {
        std::vector<NodeSpec> nodes;
        const char* after;
    };
    const Case cases[] = {
        {{{-1, '1'}, {0, 'z'}, {1, 'D'}}, "1(V(D))"},
        {{{-1, '1'}, {0, '?'}, {1, 'A'}}, "1(S(A))"},
        {{{-1, '1'}, {0, 'z'}, {1, 'P'}, {2, 'O'}}, "1(O(P(O)))"},
        {{{-1, '1'}, {0, 'z'}, {1, 'P'}, {2, 'M'}}, "1(V(P(M)))"},
        {{{-1, '1'}, {0, 'z'}, {1, 'V'}, {2, 'S'}}, "1(1(V(S)))"},
        {{{-1, '1'}, {0, 'z'}, {1, '*'}, {2, 'A'}}, "1(S(*(A)))"},
        {{{-1, '1'}, {0, 'z'}, {1, 'R'}, {1, 'V'}}, "1(8(R V))"},
        {{{-1, '1'}, {0, '('}, {0, 'z'}, {2, 'N'}, {0, ')'}}, "1(( z(N) ))"},
        {{{-1, '1'}, {0, 'z'}, {1, 'T'}}, "1(z(T))"},
        {{{-1, 'z'}, {0, 'D'}}, "z(D)"},  // the root is never rewritten
    };
    for (const Case& c : cases) {
        ParseRecord parse(c.nodes);
        ASSERT_EQ(xfr_build(&result_, parse.header()), 0);
        xfr_category_repair(0);
        EXPECT_EQ(dump(), c.after);
    }
}

TEST_F(XfrTest, CategoryRepairMarksCopulaWithComplement) {
    ParseRecord parse({{-1, '1'}, {0, 'z'}, {1, 'C'}, {1, 'D'}});
    ASSERT_EQ(xfr_build(&result_, parse.header()), 0);
    xfr_category_repair(0);
    EXPECT_EQ(xfr_node(1)->category, 'V');
    EXPECT_EQ(xfr_node(1)->formFlags & 0x200, 0x200u);
}

TEST_F(XfrTest, PunctuationAndBracketTexts) {
    struct Case {
        std::vector<NodeSpec> nodes;
        const char* after;
    };
    const Case cases[] = {
        {{{-1, '1'}, {0, '`'}, {1, 'N'}}, "1(`<（></）>(N))"},
        {{{-1, '1'}, {0, ':'}, {1, 'N'}}, "1(:<、></、>(N))"},
        {{{-1, '1'}, {0, ';'}, {1, 'N'}}, "1(;< ― ></ ― >(N))"},
        {{{-1, '1'}, {0, '`'}, {1, '7'}, {2, '`'}, {0, 'V'}}, "1(7(`<（></）>) V)"},
        {{{-1, '1'}, {0, '@'}, {1, '7'}, {1, 'N'}}, "1(7 N)"},
    };
    for (const Case& c : cases) {
        ParseRecord parse(c.nodes);
        ASSERT_EQ(xfr_build(&result_, parse.header()), 0);
        xfr_punctuation_texts(0);
        EXPECT_EQ(dump(), c.after);
    }
}

}  // namespace

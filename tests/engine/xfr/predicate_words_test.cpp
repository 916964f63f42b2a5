// The passes that choose the Japanese words of be, have, want and their
// company by what the English words are, on hand-built transfer trees,
// compared before and after.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/xfr/passes.h"
#include "pass_fixture.h"

namespace predicate_words_test {

constexpr uint32_t NODE_PASSIVE = 0x2000;
constexpr uint32_t PROGRESSIVE = 0x2000;  // equivalent flag
constexpr int FORM_PAST = 5;

// be without a complement is いる of people and animals and ある of things,
// and the place takes に; be from says where something comes from. have of
// family is いる with には; have of a described part makes the adjective the
// predicate; a counted amount taken goes without が.
TEST_F(PassTest, Existence) {
    {
        SCOPED_TRACE("a cat is in the garden");
        make({{-1, '1'}, {0, 'V', "である"}, {1, 'S', "猫"}, {1, 'P', "で"}});
        set_pos(english(1, "be"), "bevs");
        english(2, "cat", {{"猫", {"ANIMAL"}}});
        english(3, "in");
        xfr_existence(0);
        EXPECT_EQ(dump(), "1(V=い(S=猫 P=に))");
        EXPECT_EQ(word_of(1).conjType, type('I'));
    }
    {
        SCOPED_TRACE("the book is on the desk");
        make({{-1, '1'}, {0, 'V', "である"}, {1, 'S', "本"}, {1, 'P', "で"}});
        set_pos(english(1, "be"), "bevs");
        xfr_existence(0);
        EXPECT_EQ(dump(), "1(V=あ(S=本 P=に))");
        EXPECT_EQ(word_of(1).conjType, type('R'));
    }
    {
        SCOPED_TRACE("be with a complement stays the copula");
        make({{-1, '1'}, {0, 'V', "である"}, {1, 'S', "本"}, {1, 'C', "赤い"}});
        set_pos(english(1, "be"), "bevs");
        xfr_existence(0);
        EXPECT_EQ(dump(), "1(V=である(S=本 C=赤い))");
    }
    {
        SCOPED_TRACE("the letter was from my aunt");
        make({{-1, '1'}, {0, 'V', "である"}, {1, 'S', "手紙"}, {1, 'P', "から"}});
        set_pos(english(1, "be"), "bevd");
        english(3, "from");
        xfr_existence(0);
        EXPECT_EQ(dump(), "1(V=(S=手紙 P=から))");
    }
    {
        SCOPED_TRACE("I have two brothers");
        make({{-1, '1'}, {0, 'V', "い"}, {1, 'S', "私"}, {1, 'O', "兄弟"}});
        set_pos(english(1, "have"), "havs");
        xfr_existence(0);
        EXPECT_EQ(dump(), "1(V=い(S=私+には O=兄弟))");
    }
    {
        SCOPED_TRACE("she has long hair");
        make({{-1, '1'}, {0, 'V', "持"}, {1, 'S', "彼女"}, {1, 'O', "髪"}, {3, 'A', "長"}});
        set_pos(english(1, "have"), "havs");
        english(3, "hair", {{"髪", {"BODY"}}});
        TransferWord& adjective = word_of(4);
        set_pos(adjective, "adj");
        adjective.conjType = type('A');
        xfr_existence(0);
        EXPECT_EQ(dump(), "1(V=長(S=彼女 O=髪+!が(A=)))");
        EXPECT_EQ(word_of(1).conjType, type('A'));
    }
    {
        SCOPED_TRACE("it takes two hours");
        make({{-1, '1'}, {0, 'V', "かか"}, {1, 'O', "時間"}, {2, 'A', "2"}});
        english(2, "hour", {{"時間", {"UNIT"}}});
        set_pos(word_of(3), "nums");
        xfr_existence(0);
        EXPECT_EQ(dump(), "1(V=かか(O=時間+!(A=2)))");
    }
}

// The place where one lives or arrives takes に (神戸に住んでいた); where one
// works keeps で.
TEST_F(PassTest, PlacesOfBeing) {
    struct Case {
        const char* verb;
        const char* feature;
        const char* after;
    };
    const Case cases[] = {
        {"live", "exist", "1(V=住(P=に))"},
        {"arrive", "move", "1(V=住(P=に))"},
        {"work", nullptr, "1(V=住(P=で))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        make({{-1, '1'}, {0, 'V', "住"}, {1, 'P', "で"}});
        if (c.feature)
            english(1, c.verb, {{"住", {c.feature}}});
        else
            english(1, c.verb);
        xfr_places_of_being(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// want to + verb (a verb of wanting: WISHING) is the verb's たい form, of
// anyone but the speaker or the hearer たがっている, which says how the wish
// shows.
TEST_F(PassTest, Desires) {
    struct Case {
        const char* subject;
        const char* feature;
        const char* after;
        bool shown;
    };
    const Case cases[] = {
        {"I", "SPEAKER", "1(V=買いた(S=私 O=車))", false},
        {"you", "HEARER", "1(V=買いた(S=私 O=車))", false},
        {"she", nullptr, "1(V=買いたが(S=私 O=車))", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        make({{-1, '1'},
              {0, 'V', "欲し"},
              {1, 'S', "私"},
              {1, '5'},
              {3, 'M', "買"},
              {4, 'O', "車"}});
        english(1, "want", {{"欲し", {"WISHING"}}});
        if (c.feature)
            english(2, c.subject, {{"私", {c.feature}}});
        else
            english(2, c.subject);
        word_of(4).conjType = type('W');
        xfr_desires(0);
        EXPECT_EQ(dump(), c.after);
        const TransferWord* wish = xfr_word(xfr_node(1)->word);
        EXPECT_EQ((wish->equivFlags & PROGRESSIVE) != 0, c.shown);
        EXPECT_EQ(wish->conjType, type(c.shown ? 'R' : 'A'));
    }
}

// easy or hard to + verb says how the action goes: the verb's stem and
// やすい or にくい. An infinitive with an object of its own, or after "it",
// stays a clause.
TEST_F(PassTest, EaseOfAnAction) {
    struct Case {
        const char* name;
        const char* adjective;
        const char* subject;
        bool object;
        const char* after;
    };
    const Case cases[] = {
        {"easy to use", "easy", "camera", false, "1(V=使いやす(S=カメラ))"},
        {"hard to use", "hard", "camera", false, "1(V=使いにく(S=カメラ))"},
        {"it is easy to use", "easy", "it", false, "1(V=簡単(S=カメラ 6(M=使)))"},
        {"easy to use it", "easy", "camera", true, "1(V=簡単(S=カメラ 6(M=使(O=それ))))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeNode> tree = {
            {-1, '1'}, {0, 'V', "簡単"}, {1, 'S', "カメラ"}, {1, '6'}, {3, 'M', "使"}};
        if (c.object)
            tree.push_back({4, 'O', "それ"});
        make(tree);
        english(1, c.adjective);
        english(2, c.subject);
        word_of(4).conjType = type('W');
        xfr_desires(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// Giving to the speaker is くれる; a telephone number called is rung (電話
// する, the number with に); here and there with a verb that is no verb of
// place say where it is done (ここで).
TEST_F(PassTest, GivingCallingAndPlaces) {
    {
        SCOPED_TRACE("she gave it to me");
        make({{-1, '1'}, {0, 'V', "あげ"}, {1, 'O', "それ"}, {1, 'P', "に"}, {3, 'O', "私"}});
        english(1, "give");
        english(3, "to");
        english(4, "me", {{"私", {"SPEAKER"}}});
        xfr_desires(0);
        EXPECT_EQ(dump(), "1(V=くれ(O=それ P=に(O=私)))");
    }
    {
        SCOPED_TRACE("she gave it to him");
        make({{-1, '1'}, {0, 'V', "あげ"}, {1, 'O', "それ"}, {1, 'P', "に"}, {3, 'O', "彼"}});
        english(1, "give");
        english(3, "to");
        english(4, "him");
        xfr_desires(0);
        EXPECT_EQ(dump(), "1(V=あげ(O=それ P=に(O=彼)))");
    }
    struct Call {
        const char* number;
        const char* after;
    };
    for (const Call& c :
         {Call{"555-0123", "1(V=電話(O=555-0123+!に))"}, Call{"a taxi", "1(V=呼(O=a taxi))"}}) {
        SCOPED_TRACE(c.number);
        make({{-1, '1'}, {0, 'V', "呼"}, {1, 'O', c.number}});
        english(1, "call");
        english(2, c.number);
        xfr_desires(0);
        EXPECT_EQ(dump(), c.after);
    }
    {
        SCOPED_TRACE("wait here");
        make({{-1, '1'}, {0, 'V', "待"}, {1, 'D', "ここに"}});
        english(1, "wait");
        english(2, "here");
        xfr_desires(0);
        EXPECT_EQ(dump(), "1(V=待(D=ここで))");
    }
    {
        SCOPED_TRACE("live here");
        make({{-1, '1'}, {0, 'V', "住"}, {1, 'D', "ここに"}});
        english(1, "live", {{"住", {"exist"}}});
        english(2, "here");
        xfr_desires(0);
        EXPECT_EQ(dump(), "1(V=住(D=ここに))");
    }
}

// well with a verb of skill is 上手に; with any other verb it stays.
TEST_F(PassTest, SkillAdverbs) {
    for (bool skill : {true, false}) {
        SCOPED_TRACE(skill);
        make({{-1, '1'}, {0, 'V', "話"}, {1, 'D', "よく"}});
        if (skill)
            english(1, "speak", {{"話", {"SKILL"}}});
        english(2, "well");
        xfr_skill_adverbs(0);
        EXPECT_EQ(dump(), skill ? "1(V=話(D=上手に))" : "1(V=話(D=よく))");
    }
}

// A passive's agent that is a person or an animal takes に; a maker, and an
// agent of any other kind, keeps によって. with beside a passive names the
// means (で) unless it is a person.
TEST_F(PassTest, PassiveAgents) {
    struct Case {
        const char* name;
        const char* verb;
        const char* verbClass;  // of the verb's sense
        const char* preposition;
        const char* text;
        const char* feature;  // of the preposition's object
        const char* after;
    };
    const Case cases[] = {
        {"bitten by a dog", "bite", nullptr, "by", "によって", "ANIMAL", "1(V=x(P=に(O=y)))"},
        {"written by my mother", "write", "MAKING", "by", "によって", "HUMAN",
         "1(V=x(P=によって(O=y)))"},
        {"scolded by my mother", "scold", nullptr, "by", "によって", "HUMAN", "1(V=x(P=に(O=y)))"},
        {"broken by the wind", "break", nullptr, "by", "によって", nullptr,
         "1(V=x(P=によって(O=y)))"},
        {"separated by commas", "separate", "SEPARATING", "by", "によって", nullptr,
         "1(V=x(P=で(O=y)))"},
        {"specified by the user", "specify", "SEPARATING", "by", "によって", "HUMAN",
         "1(V=x(P=に(O=y)))"},
        {"identified by the company", "identify", "SEPARATING", "by", "によって", "ORGANIZATION",
         "1(V=x(P=によって(O=y)))"},
        {"covered with snow", "cover", nullptr, "with", "と", nullptr, "1(V=x(P=で(O=y)))"},
        {"seen with his friends", "see", nullptr, "with", "と", "HUMAN", "1(V=x(P=と(O=y)))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t flags : {NODE_PASSIVE, 0u}) {
            make({{-1, '1'}, {0, 'V', "x"}, {1, 'P', c.text}, {2, 'O', "y"}});
            if (c.verbClass)
                english(1, c.verb, {{"x", {c.verbClass}}});
            else
                english(1, c.verb);
            xfr_node(1)->formFlags = flags;
            english(2, c.preposition);
            if (c.feature)
                english(3, "y", {{"y", {c.feature}}});
            xfr_passive_agents(0);
            // An active clause keeps its prepositions.
            EXPECT_EQ(dump(), flags ? c.after : "1(V=x(P=" + std::string(c.text) + "(O=y)))");
        }
    }
}

// A participle after its noun (the class identified by CLASSID) takes the
// means with で as the passive does; a group stays the agent.
TEST_F(PassTest, AgentsOfParticiplesAfterTheirNoun) {
    struct Case {
        const char* name;
        const char* feature;  // of the preposition's object
        const char* after;
    };
    const Case cases[] = {
        {"identified by CLASSID", nullptr, "1(R=x(P=で(O=y)))"},
        {"identified by the company", "ORGANIZATION", "1(R=x(P=によって(O=y)))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'}, {0, 'R', "x"}, {1, 'P', "によって"}, {2, 'O', "y"}});
        english(1, "identify", {{"x", {"SEPARATING"}}});
        xfr_node(1)->formFlags = NODE_PASSIVE;
        english(2, "by");
        if (c.feature)
            english(3, "y", {{"y", {c.feature}}});
        xfr_passive_agents(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// almost right before a past verb says that it nearly happened: もう少しで and
// the verb's ところだった; elsewhere, or in the present, almost stays.
TEST_F(PassTest, NearMisses) {
    struct Case {
        const char* name;
        uint16_t almostStart;
        int formSlot;
        const char* after;
    };
    const Case cases[] = {
        {"almost missed", 0, FORM_PAST, "1(V=乗り遅れるところ(D=もう少しで))"},
        {"almost always missed", 0, 0, "1(V=乗り遅れ(D=ほとんど))"},
        {"missed almost", 20, FORM_PAST, "1(V=乗り遅れ(D=ほとんど))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'}, {0, 'V', "乗り遅れ", 7}, {1, 'D', "ほとんど", c.almostStart}});
        TransferWord& verb = word_of(1);
        verb.conjType = type('I');
        verb.posClass = uint8_t(c.formSlot);
        verb.sourceLength = 6;
        english(2, "almost").sourceLength = 6;
        xfr_near_misses(0);
        EXPECT_EQ(dump(), c.after);
    }
}

}  // namespace predicate_words_test

/*
 * Checks dictionary look-ups of ExamSearchEngine on small dictionaries written to a temporary
 * folder. The files must be in place before Init, so a test that wants a second English-Japanese
 * dictionary calls AddExtra first. A look-up fills the engine's list, and Shown copies out its
 * texts for comparison: a header for the dictionary, a blank line, then for each entry the
 * headword line, its fields and a blank line. NextWord and PrevWord go on from the headword last
 * shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/status.h"
#include "tests/dictools/search/fixture.h"

namespace {

using Lines = std::vector<std::string>;

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        write_dictionary<EjRefDicFile>(folder_.dicDir() + "/eiwa", "英和",
                                       {{"apple", 1, {{10, "apple"}, {20, "りんご"}}},
                                        {"bank\x01"
                                         "2",
                                         1,
                                         {{10, "bank"}, {20, "銀行"}}},
                                        {"bank\x01"
                                         "1",
                                         2,
                                         {{10, "bank"}, {20, "土手"}, {50, "堤"}}},
                                        {"dog", 1, {{10, "dog"}, {20, "犬"}}},
                                        {"zebra", 1, {{10, "zebra"}, {20, "シマウマ"}}}});
        write_dictionary<JeRefDicFile>(folder_.dicDir() + "/waei", "和英",
                                       {{"犬", 1, {{10, "犬"}, {15, "いぬ"}, {20, "dog"}}},
                                        {"りんご", 1, {{10, "りんご"}, {20, "apple"}}}});
    }
    // Init is given only the folder, so this dictionary is found by lying there. It shares dog
    // with the main one and alone has eel, which shows in the tests which dictionary answered.
    void AddExtra() {
        write_dictionary<EjRefDicFile>(
            folder_.dicDir() + "/extra", "追加",
            {{"dog", 1, {{10, "dog"}, {20, "いぬ"}}}, {"eel", 1, {{10, "eel"}, {20, "うなぎ"}}}});
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& l : engine_.dictionary.lines())
            out.push_back(l.text);
        return out;
    }

    EngineFolder folder_;
    ExamSearchEngine engine_;
};

TEST_F(LookupTest, OneDictionaryHasNoIndexInItsHeader) {
    folder_.Init(engine_);
    // The result is the number of matching entries. Both homographs stand under one header, the
    // one added last first.
    EXPECT_EQ(engine_.Search(ES_LOOKUP_EJ, "Bank"), 2);
    EXPECT_EQ(Shown(),
              (Lines{"『英和』", "", "◆ bank", "土手", "  ・堤", "", "◆ bank", "銀行", ""}));
    // A line keeps the tag of its field as its kind, here 50 for the indented 堤.
    EXPECT_EQ(engine_.dictionary.lines()[4].kind, 50);
    EXPECT_EQ(engine_.Search(ES_LOOKUP_JE, "いぬ"), 0);  // not a key: the next headword
    EXPECT_EQ(engine_.Search(ES_LOOKUP_JE, "犬"), 1);
    EXPECT_EQ(Shown(), (Lines{"『和英』", "", "● 犬《いぬ》", "dog", ""}));
    EXPECT_EQ(engine_.lookupState, ES_LOOKUP_JE | 0x10);
}

TEST_F(LookupTest, SeveralDictionariesShowTheirIndex) {
    AddExtra();
    folder_.Init(engine_);  // no example dictionaries here
    ASSERT_EQ(engine_.refDics.Count(RefDicSet::kEj), 2);
    engine_.Search(ES_LOOKUP_EJ, "dog");
    EXPECT_EQ(Shown(), (Lines{"『英和 :0』", "", "◆ dog", "犬", "", "『追加 :1』", "", "◆ dog",
                              "いぬ", ""}));
    // dog:1 looks in dictionary 1 only; with two dictionaries dog:7 keeps
    // its suffix, which the English order reads as dog7: after dog.
    engine_.Search(ES_LOOKUP_EJ, "dog:1");
    EXPECT_EQ(Shown(), (Lines{"『追加 :1』", "", "◆ dog", "いぬ", ""}));
    // After dog7 the next headword is zebra in dictionary 0 and eel in dictionary 1. eel is the
    // smaller, so only dictionary 1 is shown.
    engine_.Search(ES_LOOKUP_EJ, "dog:7");
    EXPECT_EQ(Shown(), (Lines{"『追加 :1』", "", "◆ eel", "うなぎ", ""}));
    // Absent: the nearest following headword of the dictionaries where it is smallest.
    engine_.Search(ES_LOOKUP_EJ, "cow");
    EXPECT_EQ(Shown(), (Lines{"『英和 :0』", "", "◆ dog", "犬", "", "『追加 :1』", "", "◆ dog",
                              "いぬ", ""}));
    // Here the candidates are zebra and eel, and again only the dictionary with the smaller one
    // appears.
    engine_.Search(ES_LOOKUP_EJ, "ear");
    EXPECT_EQ(Shown(), (Lines{"『追加 :1』", "", "◆ eel", "うなぎ", ""}));
    // A key list: each key with its headers.
    engine_.Search(ES_LOOKUP_EJ, "/apple/eel/");
    EXPECT_EQ(Shown(), (Lines{"『英和 :0』", "", "◆ apple", "りんご", "", "『追加 :1』", "",
                              "◆ eel", "うなぎ", ""}));
    EXPECT_EQ(engine_.lookupState & 0x20, 0x20);
}

TEST_F(LookupTest, NeighbouringHeadwords) {
    AddExtra();
    folder_.Init(engine_);
    engine_.Search(ES_LOOKUP_EJ, "dog");
    // The headwords after dog are zebra and eel, and the nearer one is taken across the
    // dictionaries.
    EXPECT_GE(engine_.NextWord(), 0);
    EXPECT_EQ(Shown(), (Lines{"『追加 :1』", "", "◆ eel", "うなぎ", ""}));
    EXPECT_GE(engine_.PrevWord(), 0);
    EXPECT_EQ(Shown()[2], "◆ dog");
    engine_.Search(ES_LOOKUP_EJ, "zebra");
    const Lines before = Shown();
    // zebra is the last headword of all, so the move finds nothing and must leave the list as it
    // was.
    EXPECT_LE(engine_.NextWord(), 0);
    EXPECT_EQ(Shown(), before);
    // Restricted to one dictionary, the neighbour is taken there.
    engine_.Search(ES_LOOKUP_EJ, "apple:0");
    EXPECT_GE(engine_.NextWord(), 0);
    EXPECT_EQ(Shown()[2], "◆ bank");
}

TEST_F(LookupTest, InformationListsEveryDictionary) {
    AddExtra();
    folder_.Init(engine_);
    // The text :? asks for information instead of a headword. It lists both families although the
    // search kind is English-Japanese. Version 1.02 is the minor number 2 set by write_dictionary,
    // shown with two digits.
    EXPECT_EQ(engine_.Search(ES_LOOKUP_EJ, ":?"), 1);
    const Lines lines = Shown();
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 『英和 :0』  Ver = 1.02"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 『追加 :1』  Ver = 1.02"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 『和英 :0』  Ver = 1.02"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "▼ 使用中の和英辞書情報"), lines.end());
}

TEST(LookupInit, MainDictionariesAreRequired) {
    // In flags, 2 means that the main English-Japanese dictionary is missing and 1 the
    // Japanese-English one. extra alone does not count as a main dictionary, so the first case
    // gives 3.
    const struct {
        std::vector<std::string> files;
        int result;
        int flags;
    } cases[] = {
        {{"extra.ewd"}, ST_EX_NO_PUBLISHED_DICT, 3},
        {{"extra.ewd", "waei.wed"}, ST_EX_NO_EJ_DICT, 2},
        {{"eiwa.ewd"}, ST_EX_NO_JE_DICT, 1},
    };
    for (const auto& c : cases) {
        EngineFolder folder;
        for (const std::string& f : c.files) {
            // Both extensions are four characters long with the dot, so the same cut gives the
            // base name for either family.
            const std::string base = folder.dicDir() + "/" + f.substr(0, f.size() - 4);
            if (f.ends_with(".ewd"))
                write_dictionary<EjRefDicFile>(base, "t", {{"a", 1, {{10, "a"}}}});
            else
                write_dictionary<JeRefDicFile>(base, "t", {{"a", 1, {{10, "a"}}}});
        }
        ExamSearchEngine engine;
        EXPECT_EQ(folder.Init(engine), c.result) << c.files[0];
        EXPECT_EQ(engine.dicFlags, c.flags);
        // The search goes to a family whose flag is set and must fail with -1.
        EXPECT_EQ(engine.Search(c.flags & 2 ? ES_LOOKUP_EJ : ES_LOOKUP_JE, "a"), -1);
    }
}

}  // namespace

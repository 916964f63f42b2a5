// The lexicon: EDICT's lines read into entries, the sorted file and its
// look-ups, and the English forms.
#include "jesrv/lexicon.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/status.h"

namespace {

// The parser adds to the vector it is given, so a test that mixes sources calls it again on the
// same one.
std::vector<JeLexLine> parse(const char* text, char source = 'E') {
    std::vector<JeLexLine> out;
    je_lex_parse_edict(text, source, out);
    return out;
}

TEST(JeLexicon, ReadsSensesTagsAndNotes) {
    auto e = parse(
        "行く [いく] /(v5k-s,vi) (1) to go/to move (in a direction)/(aux-v) (2) to "
        "continue/(P)/\n");
    // One line makes two entries, one under the reading いく and one under the headword 行く.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].key, "いく");  // the entry under its reading comes first
    // Dropped so that index 0 is the headword's entry below.
    e.erase(e.begin());
    EXPECT_EQ(e[0].key, "行く");
    EXPECT_EQ(e[0].reading, "いく");
    EXPECT_TRUE(e[0].common);
    ASSERT_EQ(e[0].senses.size(), 2u);
    EXPECT_EQ(e[0].senses[0].pos, "v5k-s,vi");
    EXPECT_EQ(e[0].senses[0].glosses, (std::vector<std::string>{"to go", "to move"}));
    EXPECT_EQ(e[0].senses[1].pos, "aux-v");
    // a note inside a gloss goes, the gloss stays
    auto park = parse("公園 /(n) (public) park/(P)/\n");
    ASSERT_EQ(park.size(), 1u);
    EXPECT_EQ(park[0].senses[0].glosses[0], "park");
}

TEST(JeLexicon, LeavesOutArchaicSlangAndExplanations) {
    // An entry that loses its only sense yields no line at all, rather than one with no senses.
    EXPECT_TRUE(parse("古語 [こご] /(n) (arch) archaic word/\n").empty());
    auto e = parse(
        "行く /(v5k-s,vi) (1) to go/(v5k-s,vi) (2) (sl) to get high/(v5k-s,vi) (3) (ksb:) "
        "to walk/\n");
    ASSERT_EQ(e.size(), 1u);
    // (sl) and (ksb:) each cost their own sense only, so of three senses the first is left.
    EXPECT_EQ(e[0].senses.size(), 1u);
    EXPECT_TRUE(parse("を /(prt) (1) indicates direct object .../\n").empty());
}

TEST(JeLexicon, EntriesAreFoundUnderTheirReadingKanaWordsFirst) {
    std::vector<JeLexLine> lines = parse("有る [ある] /(v5r-i,vi) (uk) to be/to exist/(P)/\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].key, "ある");
    // With (uk) the entry under the reading keeps source E, as a word written in kana. 橋 below has
    // no such tag, so its entry under はし gets R and comes after the true kana word, though it is
    // parsed first.
    EXPECT_EQ(lines[0].source, 'E');
    EXPECT_EQ(lines[1].key, "有る");
    je_lex_parse_edict("橋 [はし] /(n) bridge/(P)/\nはし /(n) kana word/\n", 'E', lines);
    JeLexicon lex;
    lex.Assign(je_lex_write(lines), "");
    auto found = lex.Find("はし");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].senses[0].glosses[0], "kana word");
    EXPECT_EQ(found[1].source, 'R');
    EXPECT_EQ(found[1].senses[0].glosses[0], "bridge");
}

TEST(JeLexicon, TrailByteBracketsAreNotDelimiters) {
    // ー (0x81 0x5B) and 余 (0x97 0x5D) hold '[' and ']' as trail bytes
    auto e = parse("コーヒー /(n) coffee/(P)/\n余り [あまり] /(adv) not very/(P)/\n");
    // コーヒー has no reading and makes one entry; 余り makes two, the one under its reading first,
    // which puts the headword at index 2.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].key, "コーヒー");
    EXPECT_EQ(e[2].key, "余り");
    EXPECT_EQ(e[2].reading, "あまり");
}

TEST(JeLexicon, FindsEveryEntryOfAKeyCommonFirstNamesLast) {
    std::vector<JeLexLine> lines = parse("本 [もと] /(n) origin/\n本 [ほん] /(n) book/(P)/\n");
    je_lex_parse_edict("本 [もと] /(s) Moto/\n", 'N', lines);
    je_lex_parse_edict("本 [ほん] /(n) book (computing)/\n", 'C', lines);
    JeLexicon lex;
    lex.Assign(je_lex_write(lines), "");
    // Input order does not decide: もと is parsed first but is not common, so ほん leads. The name
    // comes last, though it was parsed before the computing entry.
    auto found = lex.Find("本");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].reading, "ほん");
    EXPECT_EQ(found[1].reading, "もと");
    EXPECT_EQ(found[2].source, 'C');
    EXPECT_EQ(found[3].source, 'N');
    EXPECT_TRUE(lex.Has("本"));
    EXPECT_FALSE(lex.Has("本当"));
    EXPECT_TRUE(lex.Find("").empty());
}

TEST(JeLexicon, ComputingSensesKeepTheirMark) {
    auto e = parse("表示 [ひょうじ] /(n,vs) (1) indication/(n,vs) (2) (comp) display/(P)/\n");
    ASSERT_EQ(e.size(), 2u);
    ASSERT_EQ(e[1].senses.size(), 2u);
    EXPECT_EQ(e[1].senses[0].pos, "n,vs");
    // (comp) belongs to the second sense alone and is added to its part-of-speech list.
    EXPECT_EQ(e[1].senses[1].pos, "n,vs,comp");
}

// The mapped file is found through its index; an index that is missing or
// does not fit the text is made again, never trusted.
TEST(JeLexicon, LoadsTheMappedFileThroughItsIndex) {
    std::string dir = ::testing::TempDir() + "jelexmap" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    std::vector<JeLexLine> lines = parse("本 [ほん] /(n) book/(P)/\n猫 [ねこ] /(n) cat/(P)/\n");
    // The index holds a four-byte offset for each line's start, lowest byte first, and the damaged
    // copies rely on that: cut loses half an offset, beyond adds 0x7fffffff, and falling repeats
    // the second line's offset after the last, higher one.
    std::string text = je_lex_write(lines), good = je_lex_index(text);
    std::string shifted = good, cut = good.substr(0, good.size() - 2),
                beyond = good + std::string("\xff\xff\xff\x7f", 4), inside = good,
                falling = good + good.substr(4, 4);
    shifted[0] = 5;  // the first line no longer starts at 0
    inside[4] += 1;  // the second line starts inside the first
    struct Case {
        const char* what;
        const std::string* index;  // null: no index file
    } cases[] = {{"fitting", &good},      {"missing", nullptr},      {"shifted", &shifted},
                 {"cut", &cut},           {"past the end", &beyond}, {"inside a line", &inside},
                 {"not rising", &falling}};
    for (const auto& c : cases) {
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before Load. The old index is removed so that the missing case does not find the one
        // before it.
        std::ofstream(dir + "/jedict.txt", std::ios::binary) << text;
        std::ofstream(dir + "/jeforms.txt", std::ios::binary) << "b\tread\n";
        std::filesystem::remove(dir + "/jedict.idx");
        if (c.index)
            std::ofstream(dir + "/jedict.idx", std::ios::binary) << *c.index;
        JeLexicon lex;
        ASSERT_EQ(lex.Load(dir), ST_OK) << c.what;
        // Look-ups go through the moved object, so what it refers to in the mapped text must still
        // hold after the move.
        JeLexicon moved = std::move(lex);
        auto found = moved.Find("猫");
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_EQ(found[0].senses[0].glosses[0], "cat") << c.what;
        EXPECT_TRUE(moved.Has("本")) << c.what;
        EXPECT_FALSE(moved.Has("犬")) << c.what;
        EXPECT_TRUE(moved.IsVerb("read")) << c.what;
    }
    std::filesystem::remove_all(dir);
    JeLexicon none;
    EXPECT_EQ(none.Load(dir), ST_FILE_OPEN);
}

// A katakana word's romanisation and the English word it borrows share a key.
TEST(JeLexicon, LoanwordKeysMatchTheEnglishTheyBorrow) {
    // For these pairs to meet, the keys must level what katakana does not keep apart: v with b
    // (video, bideo), l with r (linux, rinakkusu), and an r that is not sounded (server, saba).
    // They must not go too far: pending and padding still differ.
    struct Case {
        const char *english, *romaji;
    } cases[] = {{"padding", "padingu"}, {"hibernate", "haibaneto"}, {"server", "saba"},
                 {"router", "ruta"},     {"display", "disupurei"},   {"linux", "rinakkusu"},
                 {"tool", "tsuru"},      {"video", "bideo"},         {"shell", "sheru"}};
    for (const auto& c : cases)
        EXPECT_EQ(je_loan_key_english(c.english), je_loan_key_romaji(c.romaji)) << c.english;
    EXPECT_NE(je_loan_key_english("pending"), je_loan_key_romaji("padingu"));
    std::vector<JeLexLine> lines;
    je_lex_loans("padding\nPadding\nit's\nab\n", lines);  // lowercase letters only, 3 or more
    ASSERT_EQ(lines.size(), 1u);
    // The mark is part of the key, so a look-up of a loanword has to put it in front too.
    EXPECT_EQ(lines[0].key, std::string(1, kJeLoanMark) + je_loan_key_english("padding"));
    EXPECT_EQ(lines[0].source, 'L');
}

// The forms are found in a list whose lines are out of word order, and in a
// lexicon moved after its forms were given (a short text moves its bytes).
TEST(JeLexicon, EnglishFormsIrregularAndRegular) {
    JeLexicon given;
    given.Assign("",
                 "v\tgo\twent\tgone\nv\tbe\twas\tbeen\nn\tchild\tchildren\n"
                 "b\tread\nb\tconnect\n");
    JeLexicon lex = std::move(given);
    EXPECT_EQ(lex.Past("go"), "went");
    EXPECT_EQ(lex.Participle("go"), "gone");
    EXPECT_EQ(lex.Past("be"), "was");
    EXPECT_EQ(lex.Participle("be"), "been");
    EXPECT_EQ(lex.Plural("child"), "children");
    EXPECT_TRUE(lex.IsVerb("connect"));
    EXPECT_TRUE(lex.IsVerb("read"));
    EXPECT_FALSE(lex.IsVerb("connection"));
    // The rules turn on the ending: stop doubles its p but open keeps a single n, play keeps y
    // after a vowel while carry changes it, and lie becomes lying.
    struct Case {
        const char *word, *s, *ed, *ing;
    } cases[] = {
        {"play", "plays", "played", "playing"},      {"stop", "stops", "stopped", "stopping"},
        {"carry", "carries", "carried", "carrying"}, {"close", "closes", "closed", "closing"},
        {"watch", "watches", "watched", "watching"}, {"lie", "lies", "lied", "lying"},
        {"open", "opens", "opened", "opening"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(je_english_s(c.word), c.s) << c.word;
        EXPECT_EQ(je_english_ed(c.word), c.ed) << c.word;
        EXPECT_EQ(je_english_ing(c.word), c.ing) << c.word;
    }
    // stop has no v line, so Past falls back on the regular rule, where go was found in the list.
    EXPECT_EQ(lex.Past("stop"), "stopped");
}

}  // namespace

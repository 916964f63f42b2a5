// The tokenizer over the staged system dictionary: the readings of a plain
// sentence, and ordinary sentences read to their end at every word. The
// staged dictionary grows, so the expectations hold for any vocabulary that
// has these everyday words.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tok_fixture.h"

namespace {

class StagedTokenizerTest : public TokFixture {
protected:
    void SetUp() override {
        TokFixture::SetUp();
        std::string stem = std::string(SUITE_STAGE_DIR) + "/sys/sys";
        ASSERT_EQ(rec_open(stem.c_str(), nullptr, nullptr, 0), 0);
        ASSERT_EQ(dic_dicts_init(stem.c_str(), nullptr, (stem + ".ft").c_str()), 0);
        dic_init_caches();
    }
    // The names of the readings at each start, without prefixes.
    std::map<int, std::set<std::string>> names_by_start(int n) {
        std::map<int, std::set<std::string>> out;
        for (int i = 0; i < n; ++i) {
            char name[POS_NAME_SIZE];
            out[storage[i].start].insert(pos_name(storage[i].code >> 4, name));
        }
        return out;
    }
};

TEST_F(StagedTokenizerTest, PlainSentence) {
    int n = analyse("I have two cats.", LOOKUP_FALLBACK, 1);
    ASSERT_GT(n, 0);
    // Each piece has the reading the core lexicon gives it (the import may add
    // others), and nothing starts elsewhere.
    auto names = names_by_start(n);
    const std::map<int, std::string> expected = {
        {0, "pn1p"}, {2, "hav"}, {7, "numc"}, {11, "noup"}, {15, "prd"}};
    EXPECT_EQ(names.size(), expected.size());
    for (const auto& [at, name] : expected)
        EXPECT_TRUE(names[at].count(name)) << at << " " << name;
    for (int i = 0; i < n; ++i) {
        const TokenRecord& t = storage[i];
        // A dictionary reading, or one made on the fly (a number, a name).
        EXPECT_TRUE(t.kind == 128 || t.kind == 4 || t.kind == 6) << int(t.kind);
        uint8_t* record = nullptr;
        EXPECT_EQ(dic_get_record(t.kind, t.id, &record), 0) << describe(t);
        if (i > 0) {
            EXPECT_GE(t.start, storage[i - 1].start) << "records in order of their start";
        }
    }
}

TEST_F(StagedTokenizerTest, OrdinarySentencesAreReadAtEveryWord) {
    const char* const sentences[] = {
        "The cat sat on the mat.",
        "I have two cats.",
        "She reads a book every night.",
        "We will go to the market tomorrow.",
        "He opened the door and walked in.",
        "The children played in the park.",
        "My brother works in a small office.",
        "Where did you put the keys?",
        "They bought a new car last year.",
        "The water is very cold today.",
        "Please close the window.",
        "The train leaves at noon.",
        "Can you help me with this problem?",
        "Our teacher gave us a long test.",
        "The dog barked at the stranger.",
        "It rained all day yesterday.",
        "She wrote a letter to her mother.",
        "The store opens early in the morning.",
        "He likes coffee but not tea.",
        "The old man told a funny story.",
        "We ate dinner at a quiet restaurant.",
        "The students asked many questions.",
        "This road leads to the river.",
        "I forgot my umbrella at home.",
        "The sun rises in the east.",
        "They are building a new school.",
        "The baby slept for three hours.",
        "You should drink more water.",
        "The meeting was very long.",
        "She sings in a choir on Sundays.",
        "The price of oil went up.",
        "He runs five miles every morning.",
        "The flowers in the garden are beautiful.",
        "We watched a movie last night.",
        "The company hired ten new workers.",
        "Do you know the answer?",
        "The bird flew over the house.",
        "My sister lives in a big city.",
        "The doctor gave him some medicine.",
        "I need a pen and some paper.",
        "The boy broke the window with a ball.",
        "The weather will be warm this week.",
        "She found her lost ring.",
        "The river flows into the sea.",
        "They visited their grandparents in the summer.",
        "The shop sells fresh fruit.",
        "He answered the phone quickly.",
        "The library has many old books.",
        "We walked along the beach.",
        "The lesson begins at nine.",
    };
    static_assert(sizeof sentences / sizeof sentences[0] == 50);
    for (const char* s : sentences) {
        SCOPED_TRACE(s);
        int n = analyse(s, 0, 1);
        if (n <= 0) {
            ADD_FAILURE() << "stopped at " << start << " over " << end << " with " << n;
            continue;
        }
        // Every word and the final punctuation has a reading that starts there.
        auto names = names_by_start(n);
        int length = int(std::strlen(s));
        for (int i = 0; i < length; ++i) {
            bool starts = s[i] != ' ' && (i == 0 || s[i - 1] == ' ' || !std::isalpha(s[i]));
            if (starts) {
                EXPECT_TRUE(names.count(i)) << "no reading at " << i;
            }
        }
    }
}

// Every headword of the set expressions, and every form a verb among them
// spells, is one reading that spans it all, at the start of a sentence
// (capitalised) as well as inside one: a headword the tokenizer cuts
// elsewhere (at a comma, an apostrophe, a hyphen) would never be read whole.
TEST_F(StagedTokenizerTest, SetExpressionsAreReadWhole) {
    std::ifstream in(SUITE_SOURCE_DIR "/data/core/phrases.lex");
    ASSERT_TRUE(in);
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line[0] == '=')
            continue;
        if (line[0] != '(') {
            texts.push_back(line);
            continue;
        }
        // A verb's forms: (v,9999,past,participle,third,-ing).
        if (line.compare(0, 8, "(v,9999,") != 0)
            continue;
        std::size_t at = 8;
        for (std::size_t comma; (comma = line.find_first_of(",)", at)) != std::string::npos;
             at = comma + 1)
            texts.push_back(line.substr(at, comma - at));
    }
    EXPECT_GT(texts.size(), 300u);
    for (const std::string& text : texts) {
        for (bool first : {true, false}) {
            std::string unit = first ? text : "So " + text;
            if (first)
                unit[0] = char(std::toupper(static_cast<unsigned char>(unit[0])));
            unit += " .";
            SCOPED_TRACE(unit);
            int n = analyse(unit.c_str(), LOOKUP_FALLBACK, 1);
            ASSERT_GT(n, 0);
            int from = first ? 0 : 3;
            bool whole = false;
            for (int i = 0; i < n; ++i)
                whole = whole || (storage[i].start == from && storage[i].length == text.size());
            EXPECT_TRUE(whole);
        }
    }
}

// A particle verb whose particle follows a pronoun, or a determiner and a
// noun, gives the verb its readings (turn it off: turn off); the verb's own
// readings stay, raised. Only a particle of its own word after such an
// object does so.
TEST_F(StagedTokenizerTest, ParticleVerbsAreFoundAcrossTheirObject) {
    auto readings_at_start = [&](const char* text) {
        int n = analyse(text, LOOKUP_FALLBACK, 1);
        int count = 0;
        for (int i = 0; i < n; ++i)
            count += storage[i].start == 0 ? 1 : 0;
        return count;
    };
    const int plain = readings_at_start("Turn it.");
    ASSERT_GT(plain, 0);
    struct Case {
        const char* text;
        bool split;
    };
    const Case cases[] = {
        {"Turn it off.", true},      {"Turn the light off.", true},
        {"Turn it offline.", false}, {"Turn it on.", false},
        {"Turn it", false},          {"Turn the off.", false},
        {"Turn it  off.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.split)
            EXPECT_GT(readings_at_start(c.text), plain);
        else
            EXPECT_EQ(readings_at_start(c.text), plain);
    }
}

// A number written solid with a unit (of the dictionary or of the list of
// units of time) is read whole and as its figures and its unit as two
// words: the figures' readings come first at the word's start, so that the
// unit's readings start the next position. An ordinal's letters and a
// decade's s make no unit.
TEST_F(StagedTokenizerTest, NumbersWrittenSolidWithAUnitAreAlsoTwoWords) {
    tok_init_units(SUITE_STAGE_DIR "/sys/units.txt");
    struct Case {
        const char* text;
        int number;  // the word's start
        int unit;    // the unit's start, 0 when the word has none
    };
    const Case cases[] = {
        {"Wait 250ms.", 5, 8}, {"Walk 10km now.", 5, 7},     {"Wait 5min.", 5, 6},
        {"Wait 10s.", 5, 7},   {"Read the 2nd line.", 9, 0}, {"It was in the 1990s.", 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int n = analyse(c.text, 0, 1);
        ASSERT_GT(n, 0);
        auto names = names_by_start(n);
        if (c.unit == 0) {
            EXPECT_FALSE(names[c.number].count("untc"));
            continue;
        }
        EXPECT_TRUE(names[c.number].count("numc"));
        EXPECT_TRUE(names[c.unit].count("untc"));
        for (int i = 0; i < n; ++i)
            if (storage[i].start == c.number) {
                EXPECT_EQ(storage[i].length, c.unit - c.number) << "the figures' reading first";
                break;
            }
    }
    tok_free_units();
}

}  // namespace

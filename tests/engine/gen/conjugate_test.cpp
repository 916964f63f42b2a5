// Conjugation of Japanese predicates: forms by flag word and modal value,
// the join text fitted to the form, the entry text given back from a
// conjugated form, and the comparison prefixes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <ostream>
#include <string>

#include "dict/entry/codes.h"
#include "dict/records/flags.h"
#include "engine/gen/conj_tables.h"
#include "engine/gen/conjugate.h"
#include "engine/gen/format.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Checks the engine's conjugation in both directions, mostly from tables of cases. The conjugate
// helper gives gen_conjugate fresh buffers and gathers all it writes into one Conjugated, which
// the form and join tests compare piece by piece. The round-trip tests feed that result to
// gen_entry_text and expect the stem back. Type letters go through type_of, and the engine's text
// is Shift-JIS, turned into UTF-8 just for messages. The style set by gen_set_style outlives a
// call, so the tests that change it must put it back.
int type_of(char letter) {
    return rec_conj_type_of_letter(letter);
}

// What one call leaves behind. `join` is the join text after fitting, `form` the form after the
// engine may have changed it, and `column` the return value, which is a status such as ST_CAPACITY
// when the call fails.
struct Conjugated {
    std::string main, second, join;
    int column, form;
    uint8_t kept;
};

// `form` is a by-value parameter whose address goes to the engine, so a changed form shows up in
// the result and not at the caller. `kept` starts at 0xFF, so a test that expects 0 passes only if
// the engine really wrote it.
Conjugated conjugate(const char* stem, char type, int form, uint32_t flags, int value = 0,
                     const char* join = "") {
    char main[GEN_TEXT_SIZE], second[GEN_TEXT_SIZE] = {}, joinText[GEN_TEXT_SIZE];
    text_copy(main, sizeof main, stem);
    text_copy(joinText, sizeof joinText, join);
    uint8_t kept = 0xFF;
    int column = gen_conjugate(type_of(type), &form, &kept, flags, value, main, second, joinText);
    return {main, second, joinText, column, form, kept};
}

// The expected text is split as the engine splits it: `main` is the stem with its first ending and
// `second` is what follows, so 書いた is 書い and た.
struct FormCase {
    const char* stem;
    char type;
    uint32_t flags;
    int value;
    const char* main;
    const char* second;
};

// Text that cannot be converted is returned as its raw bytes, so a failure message still shows
// something for a bad case.
std::string utf8(const char* sjis) {
    std::string out;
    return text_to_utf8(sjis, out) == ST_OK ? out : sjis;
}

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << utf8(c.stem) << " " << c.type << " flags 0x" << std::hex << c.flags << std::dec
        << " value " << c.value;
}

class Forms : public ::testing::TestWithParam<FormCase> {};

TEST_P(Forms, TerminalForm) {
    const FormCase& c = GetParam();
    Conjugated r = conjugate(c.stem, c.type, GEN_FORM_TERMINAL, c.flags, c.value);
    EXPECT_EQ(r.main, c.main);
    EXPECT_EQ(r.second, c.second);
    // The flags change the text but not the reported form: 書 with 0x200000 reads 書いた and still
    // reports 7. When the past comes from the form letter F instead, the reported form is 5.
    EXPECT_EQ(r.form, 7);
}

// Here 0x200000 asks for the past and 0x2 for the て form. Types G, N, B and M voice the second
// part: 泳 with 0x200000 gives 泳い and だ, where 書 gives 書い and た. Type C differs from K in taking っ,
// as in 行って. X and E have an empty stem, so the verb itself comes wholly from the endings.
INSTANTIATE_TEST_SUITE_P(
    Tense, Forms,
    ::testing::Values(
        FormCase{"書", 'K', 0, 0, "書く", ""}, FormCase{"書", 'K', 0x200000, 0, "書い", "た"},
        FormCase{"書", 'K', 0x2, 0, "書い", "て"}, FormCase{"泳", 'G', 0x2, 0, "泳い", "で"},
        FormCase{"泳", 'G', 0x200000, 0, "泳い", "だ"},
        FormCase{"話", 'S', 0x200000, 0, "話し", "た"},
        FormCase{"持", 'T', 0x200000, 0, "持っ", "た"},
        FormCase{"死", 'N', 0x200000, 0, "死ん", "だ"},
        FormCase{"遊", 'B', 0x200000, 0, "遊ん", "だ"}, FormCase{"読", 'M', 0x2, 0, "読ん", "で"},
        FormCase{"取", 'R', 0x200000, 0, "取っ", "た"},
        FormCase{"言", 'W', 0x200000, 0, "言っ", "た"}, FormCase{"行", 'C', 0x2, 0, "行っ", "て"},
        FormCase{"見", 'I', 0x200000, 0, "見", "た"}, FormCase{"", 'X', 0x200000, 0, "し", "た"},
        FormCase{"", 'E', 0x200000, 0, "来", "た"}, FormCase{"", 'E', 0, 0, "来る", ""},
        // くる after a stem is the second verb of a compound, written in kana.
        FormCase{"持って", 'E', 0x200000, 0, "持ってき", "た"},
        FormCase{"来", 'D', 0, 0, "来る", ""}, FormCase{"高", 'A', 0x200000, 0, "高かっ", "た"},
        FormCase{"静か", 'V', 0x200000, 0, "静かだっ", "た"},
        FormCase{"ペン", 'U', 0, 0, "ペンである", ""}));

// Flags are combined with OR, and the pair can select an ending of its own: 0x10 alone gives 書きます
// and 0x200 alone 書かない, but both together give 書きません. Likewise 0x1000010 is 0x1000000 with 0x10,
// which turns なければならない into なければなりません.
INSTANTIATE_TEST_SUITE_P(
    NegationAndPoliteness, Forms,
    ::testing::Values(FormCase{"書", 'K', 0x200, 0, "書か", "ない"},
                      FormCase{"見", 'I', 0x200, 0, "見", "ない"},
                      FormCase{"", 'X', 0x200, 0, "し", "ない"},
                      FormCase{"", 'E', 0x200, 0, "来", "ない"},
                      FormCase{"高", 'A', 0x200, 0, "高く", "ない"},
                      FormCase{"", '3', 0x200, 0, "", "ない"},  // ある: not あらない
                      FormCase{"書", 'K', 0x10, 0, "書き", "ます"},
                      FormCase{"読", 'M', 0x10 | 0x200000, 0, "読み", "ました"},
                      FormCase{"書", 'K', 0x10 | 0x200, 0, "書き", "ません"},
                      FormCase{"ペン", 'U', 0x10, 0, "ペン", "です"},
                      FormCase{"高", 'A', 0x10, 0, "高い", "です"},
                      FormCase{"書", 'K', 0x1000000, 0, "書か", "なければならない"},
                      FormCase{"書", 'K', 0x1000010, 0, "書か", "なければなりません"}));

INSTANTIATE_TEST_SUITE_P(
    VoiceAndAspect, Forms,
    ::testing::Values(FormCase{"持", 'T', 0x2000, 0, "持っ", "ている"},
                      FormCase{"泳", 'G', 0x2000, 0, "泳い", "でいる"},
                      FormCase{"開催", 'X', 0x1000 | 0x200000, 0, "開催さ", "れた"},
                      FormCase{"開催", 'X', 0x1000 | 0x200000 | 0x10, 0, "開催さ", "れました"},
                      FormCase{"見", 'I', 0x1000, 0, "見", "られる"},
                      FormCase{"書", 'K', 0x10000000, 0, "書か", "せる"},
                      FormCase{"書", 'K', 0x4000, 0, "書け", "る"},
                      // The written potential of an ichidan verb keeps ら (見られる).
                      FormCase{"見", 'I', 0x4000, 0, "見られ", "る"},
                      FormCase{"書", 'K', 0x40000000, 0, "書く", "か"},  // a question
                      FormCase{"書", 'K', 0x4, 0, "書き", "なさい"}));

// The modal value selects the stretch of each modal list.
INSTANTIATE_TEST_SUITE_P(Modality, Forms,
                         ::testing::Values(FormCase{"書", 'K', 0x20000, 1, "書く", "ことができる"},
                                           FormCase{"書", 'K', 0x20010, 1, "書く",
                                                    "ことができます"},
                                           FormCase{"書", 'K', 0x20000, 3, "書く", "可能性がある"},
                                           FormCase{"書", 'K', 0x20000, 8, "書い", "た方がよい"},
                                           FormCase{"泳", 'G', 0x20000, 9, "泳い", "だものである"},
                                           FormCase{"書", 'K', 0x20000, 9, "書い", "たものである"},
                                           // Values without a stretch in the lists append nothing.
                                           FormCase{"書", 'K', 0x20000, 0, "書く", ""},
                                           FormCase{"書", 'K', 0x20000, 16, "書く", ""},
                                           FormCase{"書", 'K', 0x800000, 0, "書く", "かもしれない"},
                                           FormCase{"書", 'K', 0x20000000, 0, "書く", "だろう"}));

TEST(Conjugate, ReturnsTheColumnOfTheFirstEndingAndKeepsTheAOfAru) {
    // The column tells which row of endings the stem took, not the form asked for: with form 7,
    // the past 書い comes from column 5 and the negative 書か from column 1.
    EXPECT_EQ(conjugate("書", 'K', 7, 0x200000).column, 5);
    EXPECT_EQ(conjugate("書", 'K', 7, 0x200).column, 1);
    EXPECT_EQ(conjugate("書", 'K', 8, 0).column, 8);  // no ending: the form's column
    // The negative of ある loses its whole stem, so the text ない no longer shows that there was an あ.
    // `kept` records the loss for gen_entry_text; 取 has the same type but loses nothing and
    // reports 0.
    Conjugated aru = conjugate("あ", 'R', 7, 0x200);
    EXPECT_EQ(aru.main + aru.second, "ない");
    EXPECT_EQ(aru.kept, GEN_KEPT_A);
    EXPECT_EQ(conjugate("取", 'R', 7, 0x200).kept, 0);
}

TEST(Conjugate, FormsAddAndRemoveFlags) {
    // The flags are 0 here, so the past comes from the letter F alone.
    Conjugated past = conjugate("書", 'K', gen_form_of_letter('F'), 0, 0, "した");
    EXPECT_EQ(past.main + past.second + past.join, "書いた");  // the form's し is skipped
    EXPECT_EQ(past.form, 5);
    Conjugated passive = conjugate("見", 'I', gen_form_of_letter('P'), 0, 0, "れる");
    EXPECT_EQ(passive.main + passive.second + passive.join, "見られる");
    // The connective form drops the tense and politeness bits.
    Conjugated te = conjugate("書", 'K', gen_form_of_letter('A'), 0x200010);
    // The join text is empty, so no て follows: 書い is all that is left, without the た or ました that
    // the flags 0x200010 would otherwise bring.
    EXPECT_EQ(te.main + te.second, "書い");
    EXPECT_EQ(te.form, 6);
    Conjugated negative = conjugate("書", 'K', gen_form_of_letter('N'), 0, 0, "ないで");
    EXPECT_EQ(negative.main + negative.second + negative.join, "書かないで");
}

// The modal search stops in the value's own stretch only when each stretch
// ends with an ending for every type.
TEST(Conjugate, EveryModalStretchEndsWithAnEndingForAllTypes) {
    for (int i = 0; i < GEN_MODAL_STRETCH_COUNT; ++i) {
        const ModalStretch& s = GEN_MODAL_STRETCHES[i];
        // `last` moves on while the next ending has its types set, and the bound keeps the scan
        // inside the array when a stretch fills all GEN_MAX_ENDINGS places. A stretch with no
        // endings at all leaves `last` at 0 and fails the comparison.
        int last = 0;
        while (last + 1 < GEN_MAX_ENDINGS && s.endings[last + 1].types)
            ++last;
        EXPECT_STREQ(s.endings[last].types, "*") << int(s.list) << " " << int(s.value);
    }
}

TEST(Conjugate, FormLetters) {
    EXPECT_EQ(gen_form_of_letter('Z'), 0);
    EXPECT_EQ(gen_form_of_letter('N'), 15);
    // A missing letter, an unknown one and '*' fall back to 7, the terminal form, so a caller gets
    // a usable form for them and no error.
    EXPECT_EQ(gen_form_of_letter('\0'), 7);
    EXPECT_EQ(gen_form_of_letter('?'), 7);
    EXPECT_EQ(gen_form_of_letter('*'), 7);
}

// `form` is what goes in and `joinForm` what must come out, since the join text can move the form.
// The conjugated text is compared as one string, so these cases do not fix where `main` ends.
struct JoinCase {
    const char* stem;
    char type;
    int form;
    const char* join;
    uint32_t style;
    const char* text;  // main and second
    const char* joined;
    int joinForm;
};

void PrintTo(const JoinCase& c, std::ostream* os) {
    *os << utf8(c.stem) << " " << c.type << " form " << c.form << " join " << utf8(c.join);
}

class Join : public ::testing::TestWithParam<JoinCase> {
protected:
    // The style is global to the engine. It is put back here because TearDown also runs after a
    // failed check; otherwise a polite style would leak into later tests.
    void TearDown() override { gen_set_style(0); }
};

TEST_P(Join, FitsTheJoinTextToTheForm) {
    const JoinCase& c = GetParam();
    gen_set_style(c.style);
    // Flags and modal value stay 0, so differences between cases come from the stem, type, form,
    // join text and style alone.
    Conjugated r = conjugate(c.stem, c.type, c.form, 0, 0, c.join);
    EXPECT_EQ(r.main + r.second, c.text);
    EXPECT_EQ(r.join, c.joined);
    EXPECT_EQ(r.form, c.joinForm);
}

// In the first case 書 goes in with form 4 and して: the verb becomes 書い, the し is dropped from the
// join text and form 6 comes out. The join text also picks the form: from form 8, ように keeps 8
// while だけ gives 7. An adjective before ように becomes 高く and uses up the join text. Style matters
// for 静か before なら, which is bare when polite and 静かである otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, Join,
    ::testing::Values(JoinCase{"書", 'K', 4, "して", 0, "書い", "て", 6},
                      JoinCase{"", 'X', 4, "しよう", 0, "しよ", "う", 3},
                      JoinCase{"高", 'A', 4, "して", 0, "高く", "して", 4},  // adjectives keep し
                      JoinCase{"泳", 'G', 6, "て", 0, "泳い", "で", 6},
                      JoinCase{"泳", 'G', 5, "た", 0, "泳い", "だ", 5},
                      JoinCase{"書", 'K', 5, "た", 0, "書い", "た", 5},
                      JoinCase{"高", 'A', 8, "ように", 0, "高く", "", 4},
                      JoinCase{"書", 'K', 8, "ように", 0, "書く", "ように", 8},
                      JoinCase{"書", 'K', 8, "だけ", 0, "書く", "だけ", 7},
                      JoinCase{"書", 'K', 8, "の", GEN_STYLE_POLITE, "書く", "の", 8},
                      JoinCase{"木製", 'O', 8, "", 0, "木製の", "", 8},
                      JoinCase{"木製", 'O', 7, "", 0, "木製である", "", 7},
                      JoinCase{"書", 'K', 13, "a", 0, "書い", "", 5},  // skips whole characters
                      JoinCase{"静か", 'V', 8, "の", GEN_STYLE_POLITE, "静かである", "の", 7},
                      JoinCase{"静か", 'V', 7, "なら", GEN_STYLE_POLITE, "静か", "なら", 6},
                      JoinCase{"静か", 'V', 7, "なら", 0, "静かである", "なら", 7}));

TEST(Conjugate, OverlongTextIsRefused) {
    // The stem and its terminator leave one byte free, too little for the two-byte い of the past
    // form. The call must report ST_CAPACITY and still leave `main` terminated within its buffer.
    std::string stem(GEN_TEXT_SIZE - 2, 'a');
    Conjugated r = conjugate(stem.c_str(), 'K', 7, 0x200000);
    EXPECT_EQ(r.column, ST_CAPACITY);
    EXPECT_LT(r.main.size(), size_t(GEN_TEXT_SIZE));
}

// A conjugated form gives back its stem.
std::string entry_text(const std::string& text, char type, int form, uint8_t kept, uint32_t flags,
                       int value, int* status) {
    // gen_entry_text works in place: the conjugated text goes in, and the same buffer holds the
    // stem afterwards, or the unchanged text when the call refuses it.
    char buffer[GEN_TEXT_SIZE];
    text_copy(buffer, sizeof buffer, text);
    *status = gen_entry_text(type_of(type), form, kept, flags, value, buffer);
    return buffer;
}

struct Sample {
    int form;
    uint32_t flags;
    int value;
};
// Each row is a form, a flag word and a modal value. Values 1 and 8 are both sampled for 0x20000
// because they attach differently: ことができる follows 書く, but た方がよい follows 書い.
constexpr Sample kSamples[] = {{7, 0, 0},      {8, 0, 0},        {7, 0x200000, 0}, {7, 0x200, 0},
                               {7, 0x10, 0},   {7, 0x200010, 0}, {6, 0, 0},        {7, 0x2, 0},
                               {7, 0x1000, 0}, {7, 0x2000, 0},   {7, 0x20000, 1},  {7, 0x20000, 8},
                               {4, 0, 0},      {0, 0, 0},        {10, 0, 0}};

// The way back needs the same type, form, flags and value as the way out, and also the `kept` of
// that very call. It takes the form that was asked for, s.form, not the one the engine reported.
void expect_round_trip(const std::string& stem, char type) {
    for (const Sample& s : kSamples) {
        Conjugated c = conjugate(stem.c_str(), type, s.form, s.flags, s.value);
        int status = 0;
        std::string back =
            entry_text(c.main + c.second, type, s.form, c.kept, s.flags, s.value, &status);
        EXPECT_EQ(status, 0) << type << " " << s.form << " " << std::hex << s.flags;
        EXPECT_EQ(back, stem) << type << " " << s.form << " " << std::hex << s.flags;
    }
}

TEST(EntryText, GivesBackTheStem) {
    expect_round_trip("あ", 'R');  // ある: the あ the negative drops comes back
    expect_round_trip("", '3');
    int status = 0;
    // Form 7 without flags stands for 書く, so 書いた does not match what the arguments describe. The
    // text is refused with ST_BAD_ARG and left as it was.
    EXPECT_EQ(entry_text("書いた", 'K', 7, 0, 0, 0, &status), "書いた");  // not 書く
    EXPECT_EQ(status, ST_BAD_ARG);
    // Type '0' is no such refusal: the text comes back unchanged with status 0, even though the
    // past flag is set.
    EXPECT_EQ(entry_text("ペン", '0', 7, 0, 0x200000, 0, &status), "ペン");
    EXPECT_EQ(status, 0);
}

// Every conjugating equivalent of the core lexicon survives the round trip.
TEST(EntryText, GivesBackTheStemOverTheCoreLexicon) {
    std::string line, sjis;
    int checked = 0;
    for (const char* file : {"function.lex", "numbers.lex", "content.lex", "phrases.lex"}) {
        std::ifstream in(std::string(SUITE_SOURCE_DIR "/data/core/") + file);
        ASSERT_TRUE(in) << file;
        while (std::getline(in, line)) {
            // The type letter stands right before the brace and the text inside it. For a line
            // "=xK{書く}", `open` is 3, the type is K and 書く is converted to Shift-JIS. Other lines,
            // and letters that give no positive type, are skipped.
            size_t open = line.find('{');
            if (line.empty() || line[0] != '=' || open == std::string::npos || open < 1)
                continue;
            char type = line[open - 1];
            size_t close = line.find('}', open);
            if (type_of(type) <= 0 || close == std::string::npos)
                continue;
            ASSERT_EQ(text_to_sjis(line.substr(open + 1, close - open - 1), sjis), ST_OK);
            char stem[GEN_TEXT_SIZE];
            // An equivalent that does not end as its type requires has no stem to test and is left
            // out of the count.
            if (!rec_strip_conj_ending(type_of(type), sjis.c_str(), stem))
                continue;
            SCOPED_TRACE(line);
            expect_round_trip(stem, type);
            ++checked;
        }
    }
    // So many lines are skipped above that a change in the lexicon's layout could leave nothing to
    // test; this count keeps the test from passing empty.
    EXPECT_GT(checked, 100);
}

// An adjective-typed stem that ends in a verb's negative before ない gives
// the verb's stem and type; any other stem, kana alone before the negative
// (a particle: しかない) among them, is left as it is.
TEST(DeniedVerb, GivesTheVerbOfItsNegative) {
    const int adjective = rec_conj_type_of_letter('A');
    // The second 区別しな, given with type X, must be refused: the type has to be adjective on entry,
    // whatever the stem looks like. For refused rows `verbStem` repeats the stem.
    const struct {
        const char* stem;
        int type;
        const char* verbStem;
        char letter;  // '-' for no verb
    } cases[] = {
        {"区別しな", adjective, "区別", 'X'},
        {"重ならな", adjective, "重な", 'R'},
        {"書かな", adjective, "書", 'K'},
        {"使わな", adjective, "使", 'W'},
        {"切り詰めな", adjective, "切り詰め", 'I'},
        {"するしかな", adjective, "するしかな", '-'},
        {"ほかな", adjective, "ほかな", '-'},
        {"つまらな", adjective, "つまらな", '-'},
        {"スキップしな", adjective, "スキップ", 'X'},
        {"空でな", adjective, "空でな", '-'},
        {"少な", adjective, "少な", '-'},
        {"しな", adjective, "しな", '-'},
        {"赤", adjective, "赤", '-'},
        {"区別しな", rec_conj_type_of_letter('X'), "区別しな", '-'},
    };
    for (const auto& c : cases) {
        // Both the stem and the type are rewritten in place, so each case works on its own copies.
        // 書かな as an adjective comes back as 書 with type K; a refusal must leave both untouched.
        char stem[64];
        std::strcpy(stem, c.stem);
        int type = c.type;
        EXPECT_EQ(gen_denied_verb(stem, &type), c.letter != '-') << c.stem;
        EXPECT_STREQ(stem, c.verbStem);
        EXPECT_EQ(type, c.letter == '-' ? c.type : rec_conj_type_of_letter(c.letter)) << c.stem;
    }
}

TEST(Comparison, AddsAndStripsThePrefixOfTheDegree) {
    // Only word classes 2 and 3 take a prefix in these cases, より for degree 2 and 最も for degree 3.
    // Degree 1 and classes 0 and 4 add nothing.
    struct Case {
        int wordClass, degree;
        const char* added;
    } cases[] = {{2, 2, "より"}, {3, 3, "最も"}, {2, 1, ""}, {4, 2, ""}, {0, 3, ""}};
    for (const Case& c : cases) {
        char text[GEN_TEXT_SIZE] = {};
        gen_add_comparison(c.wordClass, c.degree, text, GEN_TEXT_SIZE);
        EXPECT_STREQ(text, c.added) << c.wordClass << " " << c.degree;
        // The adjective is put behind whatever prefix was added, so stripping must give back
        // exactly 大きい. Where nothing was added, it must also remove nothing.
        size_t used = std::strlen(text);
        text_copy(text + used, sizeof text - used, "大きい");
        gen_strip_comparison(c.wordClass, c.degree, text);
        EXPECT_STREQ(text, "大きい") << c.wordClass << " " << c.degree;
    }
    char kept[GEN_TEXT_SIZE] = "より大きい";
    gen_strip_comparison(2, 3, kept);  // not the prefix of the degree
    EXPECT_STREQ(kept, "より大きい");
    // "ab" and its terminator take three of the four bytes, while より alone needs four.
    char full[4] = "ab";
    gen_add_comparison(2, 2, full, sizeof full);  // no room: unchanged
    EXPECT_STREQ(full, "ab");
}

}  // namespace

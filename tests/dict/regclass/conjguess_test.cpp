/*
 * Checks that a conjugation type is guessed from a Japanese equivalent and a class code, and that
 * the ending belonging to a type can be cut off and put back. The tables name each type by its
 * letter, which type_of turns into the index the functions take. Stems and restored words are
 * tested from fixed strings, so a wrong guess does not disturb them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dict/regclass/regclass.h"
#include "platform/status.h"

namespace {

int type_of(char letter) {
    // The letter must occur in ENT_CONJ_LETTERS: strchr gives null for others, and the difference
    // would mean nothing.
    return static_cast<int>(std::strchr(ENT_CONJ_LETTERS, letter) - ENT_CONJ_LETTERS);
}

TEST(EntGuessConjType, ListsInOrder) {
    const struct {
        const char* equivalent;
        int classCode;
        char letter;
    } cases[] = {
        {"できる", 9, 'I'},   {"見る", 9, 'I'},   {"走る", 9, 'R'},     {"ひねる", 10, 'R'},
        {"寝る", 11, 'I'},    {"行く", 9, 'C'},   {"来る", 9, 'D'},     {"くる", 9, 'E'},
        {"勉強する", 9, 'X'}, {"感ずる", 9, 'Z'}, {"書く", 9, 'K'},     {"泳ぐ", 9, 'G'},
        {"話す", 9, 'S'},     {"待つ", 9, 'T'},   {"死ぬ", 9, 'N'},     {"飛ぶ", 9, 'B'},
        {"読む", 9, 'M'},     {"買う", 9, 'W'},   {"赤い", 3, 'A'},     {"静かな", 3, 'V'},
        {"病気の", 3, 'O'},   {"知的", 3, 'U'},   {"堂々たる", 3, 'R'}, {"すべき", 3, 'J'},
        {"した", 3, 'P'},     {"本", 9, ' '},     {"runる", 9, 'R'},    {"走るa", 9, ' '},
        {"", 9, ' '},         {"走る", 0, ' '},   {"走る", 27, ' '},    {"る", 9, 'R'},
    };
    for (const auto& c : cases) {
        // No letter maps to -1, so a call that returns ST_OK without setting the type fails the
        // comparison.
        int type = -1;
        EXPECT_EQ(ent_guess_conj_type(c.equivalent, c.classCode, &type), ST_OK);
        EXPECT_EQ(type, type_of(c.letter)) << c.equivalent << " class " << c.classCode;
    }
}

TEST(EntStem, CutsTheEndingOnlyAtACharacter) {
    const struct {
        const char* equivalent;
        char letter;
        const char* stem;
    } cases[] = {
        {"走る", 'R', "走"}, {"勉強する", 'X', "勉強"}, {"本", ' ', "本"}, {"知的", 'U', "知的"},
        {"書く", 'R', "書"}, {"ab", 'R', "ab"},         {"る", 'R', ""},   {"xる", 'R', "x"},
        {"ソる", 'R', "ソ"}, {"ソ", 'R', ""},
    };
    // The cut does not depend on the ending's text: 書く under R still loses く, yet ab stays whole.
    for (const auto& c : cases) {
        std::string stem;
        EXPECT_EQ(ent_stem(c.equivalent, type_of(c.letter), stem), ST_OK);
        EXPECT_EQ(stem, c.stem) << c.equivalent;
    }
    // A trail byte inside the cut: "aあ" cut by two bytes from "aあb" would
    // start inside あ.
    std::string stem;
    EXPECT_EQ(ent_stem("aあb", type_of('R'), stem), ST_OK);
    EXPECT_EQ(stem, "aあb");
    // Types run from 0 to ENT_CONJ_LETTER_COUNT - 1; the nearest value on either side is refused.
    EXPECT_EQ(ent_stem("走る", -1, stem), ST_ENTRY_CONJ_TYPE);
    EXPECT_EQ(ent_stem("走る", ENT_CONJ_LETTER_COUNT, stem), ST_ENTRY_CONJ_TYPE);
}

TEST(EntUnstem, AppendsTheEnding) {
    std::string text;
    EXPECT_EQ(ent_unstem("走", type_of('R'), text), ST_OK);
    EXPECT_EQ(text, "走る");
    // The result replaces what text held, so 走る from the call before must not remain in front.
    EXPECT_EQ(ent_unstem("勉強", type_of('X'), text), ST_OK);
    EXPECT_EQ(text, "勉強する");
    EXPECT_EQ(ent_unstem("本", 0, text), ST_OK);
    EXPECT_EQ(text, "本");
    EXPECT_EQ(ent_unstem("べ", type_of('J'), text), ST_OK);
    EXPECT_EQ(text, "べき");
    EXPECT_EQ(ent_unstem("x", 27, text), ST_ENTRY_CONJ_TYPE);
}

}  // namespace

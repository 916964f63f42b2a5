/*
 * Guesses the conjugation type of a Japanese equivalent from its last one to three characters, and
 * cuts off or appends the ending of a type. The guess tries five lists in a fixed order and takes
 * the first hit, so a longer ending in an early list overrides a shorter one in a later list.
 * Types are passed around as indexes, which are positions in ENT_CONJ_LETTERS. Endings are located
 * by counting bytes back from the end of the text, two per character.
 */
#include <cstring>

#include "dict/entry/codes.h"
#include "dict/regclass/regclass.h"
#include "dict/util/sjis.h"
#include "platform/status.h"

namespace {

// Japanese endings with the conjugation letter they suggest.
struct Ending {
    const char* text;
    // Must occur in ENT_CONJ_LETTERS, since ent_guess_conj_type turns it into an index by its
    // position there; '\0' is reserved for no match.
    char letter;
};

// List 1: the last three characters.
const Ending kThree[] = {
    {"できる", 'I'}, {"はいる", 'R'}, {"おくる", 'R'}, {"くくる", 'R'}, {"ちくる", 'R'},
    {"つくる", 'R'}, {"づくる", 'R'}, {"ぱくる", 'R'}, {"まくる", 'R'}, {"めくる", 'R'},
    {"ゃくる", 'R'}, {"かする", 'R'}, {"こする", 'R'}, {"さする", 'R'}, {"すする", 'R'},
    {"なする", 'R'}, {"ゆする", 'R'}, {"けずる", 'R'}, {"ぐずる", 'R'}, {"ゆずる", 'R'},
    {"まいる", 'R'}, {"みいる", 'R'}, {"めいる", 'R'}, {"かぎる", 'R'}, {"くぎる", 'R'},
    {"しぎる", 'R'}, {"たぎる", 'R'}, {"ちぎる", 'R'}, {"ねぎる", 'R'}, {"よぎる", 'R'},
    {"いじる", 'R'}, {"かじる", 'R'}, {"こじる", 'R'}, {"どじる", 'R'}, {"なじる", 'R'},
    {"ねじる", 'R'}, {"まじる", 'R'}, {"やじる", 'R'}, {"もじる", 'R'}, {"よじる", 'R'},
    {"けちる", 'R'}, {"とちる", 'R'}, {"いびる", 'R'}, {"くびる", 'R'}, {"げびる", 'R'},
    {"せびる", 'R'}, {"ちびる", 'R'}, {"びびる", 'R'}, {"しける", 'R'}, {"かげる", 'R'},
    {"しげる", 'R'}, {"あせる", 'R'}, {"ほてる", 'R'}, {"ひでる", 'R'}, {"うねる", 'R'},
    {"くねる", 'R'}, {"ひねる", 'R'}, {"ゃべる", 'R'}, {"だべる", 'R'}, {"はべる", 'R'},
    {"ぬめる", 'R'},
};

// List 2: the last two characters. The entry する Y follows する X and is
// never reached.
const Ending kTwo[] = {
    {"行く", 'C'}, {"いく", 'C'}, {"来る", 'D'}, {"くる", 'E'}, {"する", 'X'}, {"する", 'Y'},
    {"ずる", 'Z'}, {"いる", 'I'}, {"きる", 'I'}, {"ぎる", 'I'}, {"じる", 'I'}, {"ちる", 'I'},
    {"ぢる", 'I'}, {"にる", 'I'}, {"ひる", 'I'}, {"びる", 'I'}, {"みる", 'I'}, {"りる", 'I'},
    {"見る", 'I'}, {"着る", 'I'}, {"似る", 'I'}, {"煮る", 'I'}, {"視る", 'I'}, {"居る", 'I'},
    {"干る", 'I'}, {"える", 'I'}, {"ける", 'I'}, {"げる", 'I'}, {"せる", 'I'}, {"ぜる", 'I'},
    {"てる", 'I'}, {"でる", 'I'}, {"ねる", 'I'}, {"へる", 'I'}, {"べる", 'I'}, {"ぺる", 'I'},
    {"める", 'I'}, {"れる", 'I'}, {"得る", 'I'}, {"寝る", 'I'}, {"出る", 'I'},
};

// List 3: the last character.
const Ending kOne[] = {
    {"る", 'R'}, {"く", 'K'}, {"ぐ", 'G'}, {"す", 'S'}, {"つ", 'T'},
    {"ぬ", 'N'}, {"ぶ", 'B'}, {"む", 'M'}, {"う", 'W'},
};

// List 4: the last two characters again.
const Ending kTwoMore[] = {
    {"いる", 'I'}, {"する", 'X'}, {"れる", 'I'}, {"べき", 'J'}, {"べし", 'J'}, {"たる", 'L'},
};

// List 5: the last character again.
const Ending kOneMore[] = {
    {"る", 'R'}, {"い", 'A'}, {"の", 'O'}, {"な", 'V'}, {"的", 'U'},
    {"た", 'P'}, {"だ", 'Q'}, {"す", 'F'}, {"ぬ", 'H'},
};

// The ending runs to the NUL of the text, so strcmp accepts an entry only when it equals the whole
// tail. The first match in the list wins.
template <size_t N>
char find(const Ending (&list)[N], const char* ending) {
    for (const Ending& e : list) {
        if (std::strcmp(e.text, ending) == 0)
            return e.letter;
    }
    return '\0';
}

// A character begins at byte `at` of the text and is double-byte.
bool lead_at(const char* text, int at) {
    // A negative position means that the text is shorter than the ending looked for; it must be
    // refused before the byte is read.
    return at >= 0 && sjis_byte_kind(text, at) == 1;
}

// Valid type indexes are those of the conjugation letters.
bool known_type(int type) {
    return type >= 0 && type < ENT_CONJ_LETTER_COUNT;
}

}  // namespace

// Only the length of the type's ending decides the cut. An equivalent that does not really end in
// it loses its last characters all the same, and ent_unstem then gives back a different text.
int ent_stem(const char* equivalent, int type, std::string& stem) {
    if (!known_type(type))
        return ST_ENTRY_CONJ_TYPE;
    const int length = static_cast<int>(std::strlen(equivalent));
    const int cut = length - static_cast<int>(std::strlen(REC_CONJ_TYPES[type].ending));
    // An empty ending makes cut equal to length, and the equivalent is kept whole.
    if (cut < length && lead_at(equivalent, cut))
        stem.assign(equivalent, cut);
    else
        stem = equivalent;
    return ST_OK;
}

int ent_unstem(const char* stem, int type, std::string& text) {
    if (!known_type(type))
        return ST_ENTRY_CONJ_TYPE;
    text = stem;
    text += REC_CONJ_TYPES[type].ending;
    return ST_OK;
}

int ent_guess_conj_type(const char* equivalent, int classCode, int* type) {
    *type = 0;
    if (classCode != 3 && (classCode < 9 || classCode > 11))
        return ST_OK;
    const int length = static_cast<int>(std::strlen(equivalent));
    int characters = 0;
    // Finds the longest tail that starts on a double-byte character; this count decides which
    // lists may be searched. A text of 4 bytes can reach 2 at most.
    if (length >= 6 && lead_at(equivalent, length - 6))
        characters = 3;
    else if (length >= 4 && lead_at(equivalent, length - 4))
        characters = 2;
    else if (length >= 2 && lead_at(equivalent, length - 2))
        characters = 1;
    const char* three = equivalent + length - 6;
    const char* two = equivalent + length - 4;
    const char* one = equivalent + length - 2;
    char letter = '\0';
    // The order carries the exceptions: つくる gives R here, before list 2 could take くる as E, and 行く
    // gives C in list 2 before く gives K in list 3.
    if (characters >= 3)
        letter = find(kThree, three);
    if (letter == '\0' && characters >= 2)
        letter = find(kTwo, two);
    if (letter == '\0' && characters >= 1)
        letter = find(kOne, one);
    if (letter == '\0' && characters >= 2)
        letter = find(kTwoMore, two);
    if (letter == '\0' && characters >= 1)
        letter = find(kOneMore, one);
    // For 食べる, list 2 finds べる with the letter I, which stands at position 1, so the type is 1.
    if (letter != '\0')
        *type = static_cast<int>(std::strchr(ENT_CONJ_LETTERS, letter) - ENT_CONJ_LETTERS);
    return ST_OK;
}

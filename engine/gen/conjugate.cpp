// Conjugation: the ending rules run over the merged flag word, then the join
// text is fitted to the form and the paradigm text of the final column ends
// the word.
#include "engine/gen/conjugate.h"

#include <cstring>
#include <string_view>

#include "dict/entry/codes.h"
#include "dict/records/flags.h"
#include "engine/gen/chars.h"
#include "engine/gen/conj_tables.h"
#include "engine/gen/format.h"
#include "engine/xfr/flags.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr int TYPE_R = 9;      // ラ行五段: ある has no negative stem
constexpr int TYPE_KURU = 13;  // カ行変３: くる, whose stem is its ending

bool append(char* text, std::string_view piece) {
    size_t n = std::strlen(text);
    if (n + piece.size() + 1 > size_t(GEN_TEXT_SIZE))
        return false;
    std::memcpy(text + n, piece.data(), piece.size());
    text[n + piece.size()] = '\0';
    return true;
}

// Where the last `tail` bytes of the text start, when it ends with them on a
// character boundary; -1 otherwise.
long tail_start(const char* text, std::string_view tail) {
    std::string_view s(text);
    return gen_ends_with(s, tail) ? long(s.size() - tail.size()) : -1;
}

bool starts(const char* text, std::string_view head) {
    return std::string_view(text).starts_with(head);
}

void erase_front(char* text, size_t n) {
    std::memmove(text, text + n, std::strlen(text + n) + 1);
}

bool type_in(const char* types, int type) {
    return types[0] == '*' || std::strchr(types, REC_CONJ_TYPES[type].letter) != nullptr;
}

const ConjEnding* pick(const ConjEnding* endings, int type) {
    for (int i = 0; i < GEN_MAX_ENDINGS && endings[i].types; ++i) {
        if (type_in(endings[i].types, type))
            return &endings[i];
    }
    return nullptr;
}

// The endings of the value's stretch of the list. A value not listed holds
// only an ending that does nothing, and every listed stretch ends with one
// for all types, so the search never runs on into a higher value's stretch.
const ConjEnding* pick_modal(int list, int value, int type) {
    for (int i = 0; i < GEN_MODAL_STRETCH_COUNT; ++i) {
        const ModalStretch& s = GEN_MODAL_STRETCHES[i];
        if (s.list == list && s.value == value)
            return pick(s.endings, type);
    }
    return nullptr;
}

// The word being written: the first paradigm piece goes to main, every later
// ending and piece to second.
struct Word {
    int type;
    char* main;
    char* second;
    int column;
    bool kanjiKuru = true;  // an empty stem of くる stands for 来る alone
    bool written = false;
    bool fits = true;
    uint8_t kept = 0;

    char* current() const { return written ? second : main; }

    void paradigm(int column) {
        char* text = current();
        long a = type == TYPE_R && column == 1 ? tail_start(text, "あ") : -1;
        if (a >= 0) {
            text[a] = '\0';
            kept |= GEN_KEPT_A;
        } else if (type >= 0 && type < GEN_TYPE_COUNT && column >= 0 &&
                   column < GEN_PARADIGM_COLUMNS) {
            const char* piece = GEN_PARADIGM[type][column];
            // 来る standing alone is written in kanji: 来る, 来た, 来ない; as the
            // second part of a compound (持ってくる) it stays in kana.
            if (type == TYPE_KURU && kanjiKuru && !written && !*text && *piece) {
                fits = append(text, "来") && fits;
                piece += gen_char_len(piece, 0);
            }
            fits = append(text, piece) && fits;
        }
    }

    void write(const ConjEnding& e) {
        if (!e.text)
            return;
        if (e.column >= 0) {
            paradigm(e.column);
            if (!written)
                column = e.column;
        }
        written = true;
        fits = append(second, e.text) && fits;
        if (e.next)
            type = rec_conj_type_of_letter(e.next);
    }
};

void run_rules(Word& w, uint32_t flags, int modalValue) {
    for (int r = 0; r < GEN_RULE_COUNT; ++r) {
        const ConjRule& rule = GEN_RULES[r];
        if ((flags & rule.all) != rule.all || (rule.any && !(flags & rule.any)) ||
            (flags & rule.none))
            continue;
        const ConjEnding* e =
            rule.list >= 0 ? pick_modal(rule.list, modalValue, w.type) : pick(rule.endings, w.type);
        if (e)
            w.write(*e);
        if (rule.skip == GEN_SKIP_END)
            break;
        r += rule.skip;
    }
}

// Types whose て and た become で and だ.
bool voiced(int t) {
    return t == 3 || (t >= 6 && t <= 8) || (t >= 18 && t <= 21) || t == 23 || t == 26;
}

// Fits the join text to column k of type t, the flags of the word's form
// given; the join column.
int join_column(int k, int t, uint32_t flags, char* join) {
    bool polite = (gen_style() & GEN_STYLE_POLITE) != 0;
    if (k == 4 && starts(join, "し")) {
        if ((t >= 1 && t <= 16) || t == 22 || t == 23 || t == 26 || t == 28) {
            erase_front(join, 2);
            if (starts(join, "て")) {
                k = 6;
            } else if (starts(join, "よう")) {
                erase_front(join, 2);
                k = 3;
            }
        }
    } else if (k == 6 && starts(join, "て") && voiced(t)) {
        std::memcpy(join, "で", 2);
    } else if (k == 5 && starts(join, "た") && voiced(t)) {
        std::memcpy(join, "だ", 2);
    } else if (k == 8 && starts(join, "ように") && t >= 17 && t <= 19 &&
               !(flags & EQUIV_NEGATION)) {
        // An adjective's becoming says the state itself (明らかに); a denied
        // predicate keeps ように (溢れないように).
        erase_front(join, 6);
        k = 4;
    } else if (k == 8 && (starts(join, "だけ") || starts(join, "の"))) {
        if (t == 18 || t == 19 || !polite)
            k = 7;
    }
    if (k == 7 && starts(join, "なら") && polite && t >= 18 && t <= 21)
        k = 6;
    return k;
}

const char* comparison_prefix(int wordClass, int degree) {
    if (wordClass != 2 && wordClass != 3)
        return nullptr;
    return degree == 2 ? "より" : degree == 3 ? "最も" : nullptr;
}

}  // namespace

int gen_form_of_letter(int letter) {
    int form = rec_conj_form_of_letter(letter);
    return form < 0 ? GEN_FORM_TERMINAL : form;
}

namespace {

// gen_conjugate; with kanjiKuru false the paradigm of くる stays in kana (the
// word's text is not known then, so an empty main is no stem).
int conjugate(int type, int* form, uint8_t* keptForm, uint32_t flags, int modalValue, char* main,
              char* second, char* join, bool kanjiKuru) {
    if (!form || !keptForm || !main || !second || !join)
        return ST_BAD_ARG;
    int f = *form >= 0 && *form < REC_CONJ_FORM_COUNT ? *form : GEN_FORM_TERMINAL;
    const ConjFormRow& row = REC_CONJ_FORMS[f];
    bool conjugates = type > 0 && type < GEN_TYPE_COUNT;
    if (conjugates) {
        // The form's own ending stands at the join text's start: whole characters go.
        size_t skip = size_t(rec_stem_end(f, join) - join), cut = 0;
        while (cut < skip)
            cut += gen_char_len(join, cut);
        erase_front(join, cut);
    }
    uint32_t merged = rec_merge_form_flags(flags, row.setMask, f) & ~row.clearMask;
    Word w{type, main, second, row.base};
    w.kanjiKuru = kanjiKuru;
    if (merged && conjugates)
        run_rules(w, merged, modalValue);
    int k = join_column(row.base, w.type, merged, join);
    w.paradigm(k);
    *keptForm = w.kept;
    *form = k;
    return w.fits ? w.column : ST_CAPACITY;
}

}  // namespace

int gen_conjugate(int type, int* form, uint8_t* keptForm, uint32_t flags, int modalValue,
                  char* main, char* second, char* join) {
    return conjugate(type, form, keptForm, flags, modalValue, main, second, join, true);
}

namespace {

// The text that conjugating an empty stem writes (in kana, or 来 for くる).
bool ending_of(int type, int form, uint8_t keptForm, uint32_t flags, int modalValue, bool kanjiKuru,
               char* tail, size_t size) {
    char main[GEN_TEXT_SIZE] = {}, second[GEN_TEXT_SIZE] = {}, join[GEN_TEXT_SIZE] = {};
    if (keptForm & GEN_KEPT_A)
        text_copy(main, sizeof main, "あ");
    uint8_t kept = 0;
    if (conjugate(type, &form, &kept, flags, modalValue, main, second, join, kanjiKuru) < 0)
        return false;
    size_t used = text_copy(tail, size, main);
    text_copy(tail + used, size - used, second);
    return true;
}

}  // namespace

int gen_entry_text(int type, int form, uint8_t keptForm, uint32_t flags, int modalValue,
                   char* text) {
    char tail[2 * GEN_TEXT_SIZE];
    if (!text || !ending_of(type, form, keptForm, flags, modalValue, false, tail, sizeof tail))
        return ST_BAD_ARG;
    long at = tail_start(text, tail);
    // 来る alone, as gen_conjugate writes it, is the whole text of an empty stem.
    if (at < 0 && type == TYPE_KURU &&
        ending_of(type, form, keptForm, flags, modalValue, true, tail, sizeof tail) &&
        std::strcmp(text, tail) == 0)
        at = 0;
    if (at < 0)
        return ST_BAD_ARG;
    text[at] = '\0';
    if ((keptForm & GEN_KEPT_A) && !append(text, "あ"))
        return ST_CAPACITY;
    return 0;
}

void gen_add_comparison(int wordClass, int degree, char* text, int size) {
    const char* prefix = comparison_prefix(wordClass, degree);
    size_t used = std::strlen(text);
    if (prefix && int(used + std::strlen(prefix)) < size)
        text_copy(text + used, size_t(size) - used, prefix);
}

void gen_strip_comparison(int wordClass, int degree, char* text) {
    const char* prefix = comparison_prefix(wordClass, degree);
    if (prefix && starts(text, prefix))
        erase_front(text, std::strlen(prefix));
}

namespace {

// The kana before ない in a verb's negative (its 未然形) and the type of the
// verb it belongs to: し the サ変 verb, the a-row kana the 五段 verbs whose
// ending they replace, the e- and i-row kana the 一段 verbs (their stems end
// in them). でない is left alone: after a noun it is the copula's negative.
struct NegativeStem {
    const char* kana;
    char letter;
    bool kept;  // the kana stays in the verb's stem
};

const NegativeStem kNegativeStems[] = {
    {"し", 'X', false}, {"か", 'K', false}, {"が", 'G', false}, {"さ", 'S', false},
    {"た", 'T', false}, {"な", 'N', false}, {"ば", 'B', false}, {"ま", 'M', false},
    {"わ", 'W', false}, {"ら", 'R', false}, {"い", 'I', true},  {"き", 'I', true},
    {"ぎ", 'I', true},  {"じ", 'I', true},  {"ち", 'I', true},  {"に", 'I', true},
    {"び", 'I', true},  {"み", 'I', true},  {"り", 'I', true},  {"え", 'I', true},
    {"け", 'I', true},  {"げ", 'I', true},  {"せ", 'I', true},  {"て", 'I', true},
    {"ね", 'I', true},  {"べ", 'I', true},  {"め", 'I', true},  {"れ", 'I', true},
};

// The text ends in a kanji.
bool kanji_before(std::string_view s) {
    return !s.empty() && gen_code(s, gen_last_char(s)) >= 0x889F;
}

// A する verb's noun ends in a kanji or katakana (区別しない, スキップしない).
bool noun_before(std::string_view s) {
    return kanji_before(s) || (!s.empty() && gen_is_katakana(s, gen_last_char(s)));
}

// A verb's stem before its negative kana ends in a kanji or in one kana after
// a kanji (書かない, 重ならない, 切り詰めない); kana alone are particles and
// adjectives (しかない, ほかない, つまらない).
bool verb_stem_before(std::string_view s) {
    if (kanji_before(s))
        return true;
    if (s.empty())
        return false;
    return kanji_before(s.substr(0, gen_last_char(s)));
}

}  // namespace

bool gen_denied_verb(char* stem, int* type) {
    // 形容詞: the stem ends before い.
    if (!stem || !type || *type != rec_conj_type_of_letter('A'))
        return false;
    std::string_view s(stem);
    if (!gen_ends_with(s, "な"))
        return false;
    s.remove_suffix(std::strlen("な"));
    for (const NegativeStem& n : kNegativeStems) {
        if (!gen_ends_with(s, n.kana))
            continue;
        std::string_view before = s.substr(0, s.size() - std::strlen(n.kana));
        if (!(n.letter == 'X' ? noun_before(before) : verb_stem_before(before)))
            return false;
        stem[n.kept ? s.size() : before.size()] = '\0';
        *type = rec_conj_type_of_letter(n.letter);
        return true;
    }
    return false;
}

/*
 * Makes one inflected form of an English headword per call, steered by a code string read through
 * a cursor. infl_form loads the headword into a Word copy and passes it to the function for its
 * class, which reads one code, edits the copy and answers a registration row. Buffer and caller's
 * cursor are written back only after success, so a failure leaves both as they were. A caller that
 * wants several forms keeps the cursor between calls but supplies the headword afresh, because
 * each form made overwrites it.
 */
#include "dict/infl/infl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool one_of(char c, const char* set) {
    // strchr also finds the NUL that ends the set, so without the first test a letter missing from
    // a short word would count as a member.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// Letters as the rules compare them: lower-case vowels and consonants.
bool vowel(char c) {
    return one_of(c, "aeiou");
}

bool consonant(char c) {
    // A capital is neither vowel nor consonant here, so callers that want case ignored must fold
    // first. The letters w and y count as consonants.
    return c >= 'a' && c <= 'z' && !vowel(c);
}

// The word being inflected, seen from its end: c the last letter, p the one
// before, q the one before that (NUL where the word is shorter).
class Word {
public:
    explicit Word(const char* text) : text_(text) {}

    std::string& text() { return text_; }
    size_t size() const { return text_.size(); }
    char at_end(size_t back, bool folded) const {
        if (back >= text_.size())
            return '\0';
        char c = text_[text_.size() - 1 - back];
        return folded ? lower(c) : c;
    }

    // Byte length of the last character (2 for a double-byte character).
    size_t last_length() const {
        // Walks from the front, because a byte seen from the end does not tell whether it is a
        // character of its own or the second half of a double-byte one. An empty text gives 0.
        size_t i = 0, last = 0;
        while (i < text_.size()) {
            last = text_char_bytes(text_, i);
            i += last;
        }
        return last;
    }
    void drop(size_t characters) {
        for (size_t k = 0; k < characters && !text_.empty(); ++k)
            text_.resize(text_.size() - last_length());
    }
    void double_last() { text_ += text_.substr(text_.size() - last_length()); }
    void append(const char* suffix) { text_ += suffix; }

private:
    std::string text_;
};

// The next code at the cursor: blanks and tabs are passed over, and so is a
// full-width space that ends the string. NUL at the end of the codes.
char peek_code(const char*& p) {
    // The cursor stays on the code that is returned; consuming it is left to the caller.
    for (;;) {
        if (*p == ' ' || *p == '\t') {
            ++p;
        } else if (static_cast<unsigned char>(p[0]) == 0x81 &&
                   static_cast<unsigned char>(p[1]) == 0x40 && p[2] == '\0') {
            p += 2;
        } else {
            return *p;
        }
    }
}

// The irregular form after a code 9: up to the next ',' (consumed) or the
// end; a backslash takes the next character literally.
std::string take_irregular(const char*& p) {
    std::string out;
    while (*p != '\0' && *p != ',') {
        if (*p == '\\' && p[1] != '\0')
            ++p;
        // The second byte of a double-byte character can have the value of a backslash, so it is
        // copied without being tested.
        if (text_is_lead(*p) && p[1] != '\0')
            out += *p++;
        out += *p++;
    }
    // In "9went,9gone,00" the first call returns "went" and leaves the cursor on the second 9.
    if (*p == ',')
        ++p;
    return out;
}

constexpr int kFailed = ST_ENTRY_IRREGULAR;

// --- Nouns -------------------------------------------------------------------

void automatic_plural(Word& w) {
    if (w.size() == 1) {
        w.append("'s");
        return;
    }
    const char c = w.at_end(0, true), p = w.at_end(1, true), q = w.at_end(2, true);
    // "knife" is cut to "kni" and becomes "knives"; the next branch makes "leaves" from "leaf".
    // "cliff" matches neither, since an f precedes its f, and ends with a plain s.
    if (c == 'e' && p == 'f') {
        w.drop(2);
        w.append("ves");
    } else if (c == 'f' && (vowel(p) || p == 'r' || p == 'l')) {
        w.drop(1);
        w.append("ves");
    } else if (c == 'h' && (p == 'c' || p == 's')) {
        w.append("es");
    } else if (c == 'm' && p == 'u' && (q == 't' || q == 'd')) {
        // "datum" becomes "data", while "stadium" has an i before the um and takes s.
        w.drop(2);
        w.append("a");
    } else if (c == 'n' && p == 'a' && q == 'm') {
        // Changes one letter in place and keeps its case: "man" gives "men", "MAN" gives "MEN".
        // The match on q proves that there are three letters, so the index is in range.
        char& a = w.text()[w.size() - 2];
        a = a == 'A' ? 'E' : 'e';
    } else if (c == 'o' && one_of(p, "tgr")) {
        w.append("es");
    } else if (c == 's' && p == 'i' && (q == 's' || q == 'x')) {
        // This branch must stay ahead of the s, x, z rule, which would turn "basis" into "basises"
        // instead of "bases".
        char& i = w.text()[w.size() - 2];
        i = i == 'I' ? 'E' : 'e';
    } else if (one_of(c, "sxz")) {
        w.append("es");
    } else if (c == 'y' && consonant(p) && p != 'w' && p != 'y') {
        w.drop(1);
        w.append("ies");
    } else {
        w.append("s");
    }
}

int noun_form(Word& w, const char*& p) {
    const char code = peek_code(p);
    // Missing codes do not ask for the automatic plural: the word stays as it is, and the cursor
    // must not pass the terminator.
    if (code == '\0')
        return INFL_NO_FORM + 2;
    switch (code) {
        case '*':
        case '0':
            automatic_plural(w);
            break;
        case '1':
            w.append("es");
            break;
        case '2':
            w.append("s");
            break;
        case '3':
            w.drop(1);
            w.append("ies");
            break;
        case '4':
            w.double_last();
            w.append("es");
            break;
        case '6':
            w.drop(1);
            w.append("ves");
            break;
        case '7':
            if (w.size() < 2)
                return kFailed;
            w.drop(2);
            w.append("ves");
            break;
        // The plural equals the headword. It counts as a form made, unlike the marks c, p and s.
        case '8':
            break;
        case '9':
            // Returns at once because take_irregular has already passed the comma; the shared step
            // at the end would skip the next code.
            w.text() = take_irregular(++p);
            return 1;
        case 'c':
            ++p;
            return INFL_NO_FORM + 2;
        case 'p':
            ++p;
            return INFL_NO_FORM + 1;
        case 's':
            ++p;
            return INFL_NO_FORM;
        default:
            return kFailed;
    }
    ++p;
    return 1;
}

int unit_form(Word& w, const char*& p) {
    // Moves the noun rows up by 31: 1 becomes 32, and 100 to 102 become 131 to 133.
    const int result = noun_form(w, p);
    switch (result) {
        case 1:
            return INFL_UNIT + 1;
        case INFL_NO_FORM:
            return INFL_NO_FORM + INFL_UNIT;
        case INFL_NO_FORM + 1:
            return INFL_NO_FORM + INFL_UNIT + 1;
        case INFL_NO_FORM + 2:
            return INFL_NO_FORM + INFL_UNIT + 2;
        default:
            return result < 0 ? result : kFailed;
    }
}

// --- Adjectives and adverbs --------------------------------------------------

void automatic_comparison(Word& w, bool superlative) {
    // Longer words stay unchanged, as do words in -ic below, yet adjective_form still answers row
    // 4 or 5 for them.
    if (w.size() > 8)
        return;
    const char c = w.at_end(0, true), p = w.at_end(1, true), q = w.at_end(2, true);
    const char* er = superlative ? "est" : "er";
    // "big" becomes "bigger"; "great" has a vowel before its a, so it falls to the last branch and
    // gives "greater".
    if (one_of(c, "bdfgklpstvz") && vowel(p) && consonant(q)) {
        w.double_last();
        w.append(er);
    } else if (c == 'c') {
        if (p != 'i')
            w.append(superlative ? "kest" : "ker");
    } else if (c == 'e') {
        w.append(superlative ? "st" : "r");
    } else if (one_of(c, "mnr") && one_of(p, "aiu") && consonant(q)) {
        // The letter e is not among the vowels of this rule, so "thin" gives "thinner" but "green"
        // gives "greener".
        w.double_last();
        w.append(er);
    } else if (c == 'y' && consonant(p) && p != 'w' && p != 'y') {
        w.drop(1);
        w.append(superlative ? "iest" : "ier");
    } else {
        w.append(er);
    }
}

int adjective_form(Word& w, int form, const char*& p) {
    const bool sup = form == 2;
    const char code = peek_code(p);
    if (code == '\0')
        return INFL_NO_FORM + 3;
    switch (code) {
        case '1':
            w.append(sup ? "est" : "er");
            break;
        case '2':
            w.append(sup ? "st" : "r");
            break;
        case '3':
            w.drop(1);
            w.append(sup ? "iest" : "ier");
            break;
        case '4':
            w.double_last();
            w.append(sup ? "est" : "er");
            break;
        case '5':
            w.append(sup ? "kest" : "ker");
            break;
        case '8':
            break;
        case '9':
            w.text() = take_irregular(++p);
            return sup ? 5 : 4;
        case 'c':
            ++p;
            return INFL_NO_FORM + 4;
        case 's':
            ++p;
            return INFL_NO_FORM + 5;
        default:
            // Zero and the letters without a case of their own ask for the automatic rules; other
            // characters, including the * that nouns and verbs accept, are refused.
            if (code != '0' && !(lower(code) >= 'a' && lower(code) <= 'z'))
                return kFailed;
            automatic_comparison(w, sup);
            break;
    }
    ++p;
    return sup ? 5 : 4;
}

// --- Verbs -------------------------------------------------------------------

enum VerbForm { kPast = 1, kParticiple = 2, kThird = 3, kIng = 4 };

// Doubling rules that past and -ing share for m, n, r and t. The previous
// letters are compared as written.
bool doubles_mnrt(char c, char p, char q, size_t length) {
    // The length limit stands in for stress: "begin" (5) gives "beginning", "listen" (6) gives
    // "listened".
    if (c == 'm' || c == 'n')
        return vowel(p) && consonant(q) && length < 6;
    // An e doubles only after f: "prefer" gives "preferred", "enter" gives "entered".
    if (c == 'r')
        return (one_of(p, "aiu") && consonant(q)) || (p == 'e' && q == 'f');
    if (c == 't')
        return length < 5 && vowel(p) && consonant(q);
    return false;
}

void automatic_verb(Word& w, int form) {
    // Only the last letter is folded. A capital in p or q fails the vowel and consonant tests, so
    // "STOP" is not doubled.
    const char c = w.at_end(0, true), p = w.at_end(1, false), q = w.at_end(2, false);
    if (form == kThird) {
        if ((c == 'h' && (p == 'c' || p == 's')) || one_of(c, "sxz") ||
            (c == 'o' && one_of(p, "tgr"))) {
            w.append("es");
        } else if (c == 'y' && consonant(p)) {
            w.drop(1);
            w.append("ies");
        } else {
            w.append("s");
        }
        return;
    }
    const bool ing = form == kIng;
    const char* ed = ing ? "ing" : "ed";
    if (one_of(c, ing ? "bdgklpsvz" : "bdfgklpsvz") && vowel(p) && consonant(q)) {
        w.double_last();
        w.append(ed);
    } else if (c == 'c') {
        w.append(ing ? "king" : "ked");
    } else if (c == 'e') {
        if (!ing) {
            // For -ing, "see" and "dye" keep their e, "die" becomes "dying" and "make" becomes
            // "making".
            w.append("d");
        } else if (one_of(p, "oye")) {
            w.append("ing");
        } else if (p == 'i') {
            w.drop(2);
            w.append("ying");
        } else {
            w.drop(1);
            w.append("ing");
        }
    } else if (doubles_mnrt(c, p, q, w.size())) {
        w.double_last();
        w.append(ed);
    } else if (!ing && c == 'y' && consonant(p)) {
        // Past and participle only: "carry" gives "carried", but its -ing form reaches the last
        // branch and keeps the y.
        w.drop(1);
        w.append("ied");
    } else {
        w.append(ed);
    }
}

int verb_form(Word& w, int form, const char*& p) {
    // Indexed by VerbForm; entry 0 is a filler, since infl_form admits no form below 1.
    static const int kResults[] = {0, 15, 18, 12, 24};
    const bool ing = form == kIng, third = form == kThird;
    const char code = peek_code(p);
    switch (code) {
        case '\0':
        case '*':
            // The cursor is not moved, so one * serves the calls for all four forms and a NUL is
            // never stepped over. The code 0 below is consumed and serves one form.
            automatic_verb(w, form);
            return kResults[form];
        case '0':
            automatic_verb(w, form);
            break;
        case '1':
            w.append(ing ? "ing" : third ? "es" : "ed");
            break;
        case '2':
            if (ing)
                w.drop(1);
            w.append(ing ? "ing" : third ? "s" : "d");
            break;
        case '3':
            // -ing strips two characters ("die", "dying") and the other forms one ("carry",
            // "carries"), so only -ing needs this length test.
            if (ing && w.size() < 2)
                return kFailed;
            w.drop(ing ? 2 : 1);
            w.append(ing ? "ying" : third ? "ies" : "ied");
            break;
        case '4':
            w.double_last();
            w.append(ing ? "ing" : third ? "es" : "ed");
            break;
        case '5':
            // The added k belongs to "panicked" and "panicking"; a third person has no such form.
            if (third)
                return kFailed;
            w.append(ing ? "king" : "ked");
            break;
        case '8':
            break;
        case '9':
            w.text() = take_irregular(++p);
            return kResults[form];
        case 'c':
            ++p;
            return INFL_NO_FORM + 15;
        case 'd':
            ++p;
            return INFL_NO_FORM + 21;
        case 'g':
            ++p;
            return INFL_NO_FORM + 24;
        case 'i':
            ++p;
            return INFL_NO_FORM + 9;
        case 'p':
            ++p;
            return INFL_NO_FORM + 18;
        case 's':
            ++p;
            return INFL_NO_FORM + 12;
        default:
            return kFailed;
    }
    ++p;
    return kResults[form];
}

}  // namespace

int infl_form_count(int wordClass) {
    switch (wordClass) {
        case INFL_NOUN:
        case INFL_UNIT:
            return 1;
        case INFL_ADJECTIVE:
        case INFL_ADVERB:
            return 2;
        case INFL_VERB:
        case INFL_VERB_INTRANSITIVE:
        case INFL_VERB_TRANSITIVE:
            return 4;
        case INFL_CONJUNCTION:
        case INFL_PREPOSITION:
        case INFL_RELATIVE:
        case INFL_AUXILIARY:
            return 0;
        default:
            return ST_ENTRY_POS;
    }
}

int infl_form(char* word, size_t size, int wordClass, int form, const char** codes) {
    // A class without forms answers form 1 with its row.
    const int forms = infl_form_count(wordClass);
    // Raising the count to 1 lets the classes without forms pass with form 1.
    if (forms < 0 || form < 1 || form > std::max(forms, 1))
        return ST_ENTRY_POS;
    if (word == nullptr || word[0] == '\0')
        return kFailed;
    // Relies on these four class codes being consecutive. The codes are not read, so the cursor
    // stays.
    if (wordClass >= INFL_CONJUNCTION && wordClass <= INFL_AUXILIARY)
        return INFL_NO_FORM + wordClass;

    // Null codes count as an empty string: a verb then gets its automatic form, the other classes
    // get none.
    const char* p = codes != nullptr && *codes != nullptr ? *codes : "";
    Word w(word);
    int result;
    switch (wordClass) {
        case INFL_NOUN:
            result = noun_form(w, p);
            break;
        case INFL_UNIT:
            result = unit_form(w, p);
            break;
        case INFL_ADJECTIVE:
            result = adjective_form(w, form, p);
            break;
        case INFL_ADVERB:
            result = adjective_form(w, form, p);
            // Rows 4 and 5 become 7 and 8, and 103 to 105 become 106 to 108; a failure status must
            // not be shifted.
            if (result >= 0)
                result += 3;
            break;
        default:
            result = verb_form(w, form, p);
            break;
    }
    if (result < 0)
        return result;
    if (result < INFL_NO_FORM) {
        // An irregular code with nothing behind it, as in "9,", yields an empty form.
        if (w.size() == 0)
            return kFailed;
        // One byte is kept for the NUL: "cities" needs a buffer of seven.
        if (w.size() >= size)
            return ST_CAPACITY;
        std::memcpy(word, w.text().c_str(), w.size() + 1);
    }
    // The cursor also moves after a mark that made no form, so the next call reads the next code.
    if (codes != nullptr && *codes != nullptr)
        *codes = p;
    return result;
}

int infl_join_codes(const char* codes, const char* irregulars, char* out, size_t size) {
    std::string joined;
    const char* irr = irregulars != nullptr ? irregulars : "";
    // Codes "9900" with irregulars "went,gone" give "9went,9gone,00".
    for (const char* c = codes != nullptr ? codes : ""; *c != '\0'; ++c) {
        joined += *c;
        if (*c != '9')
            continue;
        if (*irr == '\0')
            return kFailed;
        // The next irregular form, escapes kept, then its comma.
        while (*irr != '\0' && *irr != ',') {
            // The backslash is kept for take_irregular to remove later. The character behind it is
            // copied untested, so an escaped comma does not end the form.
            if (*irr == '\\' && irr[1] != '\0')
                joined += *irr++;
            if (text_is_lead(*irr) && irr[1] != '\0')
                joined += *irr++;
            joined += *irr++;
        }
        if (*irr == ',')
            ++irr;
        // Added even after the last form of the list; otherwise the codes that follow would be
        // read as part of it.
        joined += ',';
    }
    if (joined.size() >= size)
        return ST_CAPACITY;
    std::memcpy(out, joined.c_str(), joined.size() + 1);
    return ST_OK;
}

int infl_class_letter_test(int label, int category) {
    if (label == '-' || label == '=' || label == 'T')
        return 0;
    // A NUL category is excluded first because strchr would find the string's terminator.
    return category != '\0' && std::strchr("VACGM", category) != nullptr ? 1 : 0;
}

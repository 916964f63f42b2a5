// The line parser of entry text: head lines (*), syntax patterns (+) and
// translations (=).
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dictools/diccode/dic_codes.h"
#include "dictools/diccode/endings.h"
#include "dictools/dicentry/dic_entry_store.h"
#include "platform/text/convert.h"

using namespace dentry;

namespace {

// Turns one line of entry text into records of the entry. The line is normalised and split at
// blanks into tokens, and each token is cut into items that a small state machine consumes; the
// leading *, + or = picks the parser. Item texts are views into the normalised line, so that line
// has to outlive the parse. Helpers return an error number, 0 for success, which the line parsers
// hand to set_error. A journal undoes the changes of a failed line, while a finished pattern or
// translation stays pending under kLastPattern or kLastTranslation and is dropped at the next line
// if still there.
constexpr std::size_t kMaxLine = 1023;

struct Narrowing {
    const char* wide;
    char narrow;
};
// narrow_of compares the first two bytes of wide with a character of the line, so each literal has
// to compile to the two-byte code that the line uses.
constexpr Narrowing kSymbols[] = {{"＊", '*'}, {"＋", '+'}, {"＝", '='}, {"＃", '#'}, {"＄", '$'},
                                  {"（", '('}, {"）", ')'}, {"＜", '<'}, {"＞", '>'}, {"［", '['},
                                  {"］", ']'}, {"｛", '{'}, {"｝", '}'}, {"　", ' '}, {"／", '/'},
                                  {"｜", '|'}, {"：", ':'}, {"，", ','}, {"、", ','}, {"＠", '@'}};

// Plain comparisons work for any char, whereas std::isspace is undefined for the negative values
// that bytes of double-byte text can have.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The ASCII character of a full-width digit, letter or symbol, else 0.
char narrow_of(unsigned char lead, unsigned char trail) {
    // Shift-JIS keeps digits, capitals and small letters in three runs under lead byte 0x82. The
    // bytes 0x82 0x62 give 'A' + 2, which is 'C'.
    if (lead == 0x82 && trail >= 0x4F && trail <= 0x58)
        return static_cast<char>('0' + trail - 0x4F);
    if (lead == 0x82 && trail >= 0x60 && trail <= 0x79)
        return static_cast<char>('A' + trail - 0x60);
    if (lead == 0x82 && trail >= 0x81 && trail <= 0x9A)
        return static_cast<char>('a' + trail - 0x81);
    for (const auto& s : kSymbols)
        if (static_cast<unsigned char>(s.wide[0]) == lead &&
            static_cast<unsigned char>(s.wide[1]) == trail)
            return s.narrow;
    return 0;
}

// Full-width ASCII becomes ASCII (not in head lines), white space runs one
// blank, leading white space goes.
std::string normalise(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && is_space(line[i]))
        ++i;
    const bool narrow = i < line.size() && line[i] != '*';
    std::string out;
    bool blank = false;
    // A blank is only remembered here and written before the next visible character, so runs
    // shrink to one and blanks at either end vanish.
    auto put = [&](char c) {
        if (is_space(c)) {
            blank = true;
            return;
        }
        if (blank && !out.empty())
            out += ' ';
        blank = false;
        out += c;
    };
    for (; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (text_is_lead(c) && i + 1 < line.size()) {
            const char n = narrow ? narrow_of(c, static_cast<unsigned char>(line[i + 1])) : 0;
            if (n != 0) {
                put(n);
            } else {
                // Only the lead byte goes through put, which writes a pending blank first; the
                // trail byte follows directly, so nothing can come between the two.
                put(line[i]);
                out += line[i + 1];
            }
            ++i;
            continue;
        }
        put(line[i]);
    }
    out.resize(text_fit(out, kMaxLine));
    return out;
}

// Tokens split at blanks; a quoted run keeps its blanks and its quotes.
std::vector<std::string_view> tokens_of(std::string_view s) {
    // The views point into s. A quote may open anywhere in a token and closes at the same
    // character, so "a b"/x c gives the two tokens "a b"/x and c. An unclosed quote runs to the
    // end of the line.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (is_space(s[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        char quote = 0;
        while (i < s.size() && (quote != 0 || !is_space(s[i]))) {
            if (quote == 0 && (s[i] == '"' || s[i] == '\''))
                quote = s[i];
            else if (s[i] == quote)
                quote = 0;
            i += text_char_bytes(s, i);
        }
        out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The kind follows from an item's first byte. End stands for the end of the token and also for a
// character that no item can start with.
enum class Kind { End, Japanese, Number, Word, Mark };

struct Item {
    Kind kind = Kind::End;
    std::string_view text;
    char sep = 0;  // the separator that followed, 0 none
};

bool is_sep(char c) {
    return c == '/' || c == ',' || c == '=' || c == ':' || c == '|';
}

bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads the items of a token, each with the separator after it.
class Items {
public:
    explicit Items(std::string_view token) : t_(token) {}

    // Cuts off the next item and swallows one separator after it. The token 1/ab,cd gives Number 1
    // with '/', Word ab with ',' and Word cd with 0. Once the token is used up, further calls keep
    // returning End.
    Item next() {
        Item item;
        if (at_ >= t_.size())
            return item;
        const char c = t_[at_];
        const std::size_t start = at_;
        if (text_is_lead(c)) {
            item.kind = Kind::Japanese;
            // Steps by whole characters, because '|' (0x7C) is also a possible trail byte in
            // Shift-JIS and would otherwise cut a character in two.
            while (at_ < t_.size() && !is_sep(t_[at_]))
                at_ += text_char_bytes(t_, at_);
            item.text = t_.substr(start, at_ - start);
        } else if (c >= '0' && c <= '9') {
            item.kind = Kind::Number;
            // A number stops at the first character that is no digit, so 1 with Japanese text
            // right behind it yields two items, the first with separator 0.
            while (at_ < t_.size() && t_[at_] >= '0' && t_[at_] <= '9')
                ++at_;
            item.text = t_.substr(start, at_ - start);
        } else if (c == '"' || c == '\'') {
            item.kind = Kind::Word;
            const std::size_t close = t_.find(c, start + 1);
            // An unclosed quote takes the rest of the token. Separators inside quotes are plain
            // text, and the quotes themselves are left out of the item.
            const std::size_t end = close == std::string_view::npos ? t_.size() : close;
            item.text = t_.substr(start + 1, end - start - 1);
            at_ = close == std::string_view::npos ? t_.size() : close + 1;
        } else if (is_ascii_letter(c)) {
            item.kind = Kind::Word;
            while (at_ < t_.size() && !is_sep(t_[at_]))
                at_ += text_char_bytes(t_, at_);
            item.text = t_.substr(start, at_ - start);
        } else if (static_cast<unsigned char>(c) < 0x80 &&
                   std::ispunct(static_cast<unsigned char>(c))) {
            item.kind = Kind::Mark;
            item.text = t_.substr(at_++, 1);
        } else {
            at_ = t_.size();  // half-width katakana and the like end the items
            return item;
        }
        if (at_ < t_.size() && is_sep(t_[at_]))
            item.sep = t_[at_++];
        return item;
    }

private:
    std::string_view t_;
    std::size_t at_ = 0;
};

// At most six digits are used, so the value stays below 1000000 and fits an int; 12345678 reads as
// 123456.
int number_of(std::string_view digits) {
    const std::string s(digits.substr(0, 6));
    return static_cast<int>(std::strtol(s.c_str(), nullptr, 10));
}

// Sets a single-valued code: 0 when set (or set already to the same), 12
// when it holds another.
int set_once(DicEntry* e, int at, int code) {
    if (e->word(at) != 0 && e->word(at) != code)
        return 12;
    e->setWord(at, code);
    return 0;
}

// A code of a head's or a `$` part's extras block.
int extra_code(DicEntry* e, int extras, int pos, int key, int value) {
    const DicCodeBindings& b = g_dicCodeBindings;
    // The extras block holds different codes for nouns and adverbs, so a code that does not suit
    // pos gives 8. Feature codes form a list and may be several; the others hold one value through
    // set_once. 5 means that the list could not take the value.
    const bool noun = is_pos(pos, b.N), adverb = is_pos(pos, b.D);
    if (key == b.FEAT)
        return !noun ? 8 : codes_append(e, extras + kXFeat, value) ? 0 : 5;
    if (key == b.PERSON || key == b.SEX || key == b.NOUN_TYPE) {
        const int at = key == b.PERSON ? kXPerson : key == b.SEX ? kXSex : kXNounType;
        return noun ? set_once(e, extras + at, value) : 8;
    }
    if (key == b.MPOS || key == b.FNEG || key == b.TENSE) {
        const int at = key == b.MPOS ? kXMpos : key == b.FNEG ? kXFneg : kXTense;
        return adverb ? set_once(e, extras + at, value) : 8;
    }
    return 8;
}

// Two UNIT values, comma-separated, into the extras block.
int unit_values(DicEntry* e, Items& items, int extras, Item* last) {
    if (e->word(extras + kXUnit1) != 0)
        return 12;
    const Item v1 = items.next();
    if ((v1.kind != Kind::Word && v1.kind != Kind::Japanese) || v1.sep != ',')
        return 7;
    // The second value must not be followed by a comma. It is handed back through last, so that
    // the caller sees the separator that ends the pair.
    const Item v2 = items.next();
    if ((v2.kind != Kind::Word && v2.kind != Kind::Japanese) || v2.sep == ',')
        return 7;
    // Neither id is written to the block until both strings exist. If the second cannot be stored,
    // the first is left for the journal to undo.
    const int id1 = string_add(e, v1.text);
    const int id2 = id1 ? string_add(e, v2.text) : 0;
    if (!id2)
        return 4;
    e->setWord(extras + kXUnit1, id1);
    e->setWord(extras + kXUnit2, id2);
    *last = v2;
    return 0;
}

bool is_unit_key(std::string_view name) {
    const int key = dcode_lookup_key(name);
    // dcode_lookup_key gives 0 for an unknown name, which must not match a UNIT binding that is 0.
    return key != 0 && key == g_dicCodeBindings.UNIT;
}

// ---- head lines ----

int head_codes(DicEntry* e, int at, Items& items) {
    const DicCodeBindings& b = g_dicCodeBindings;
    // Items are separated by '/', and an item without one has to be the last. Codes take effect in
    // the order of the line, so the part of speech must come before the codes and unit values that
    // depend on it.
    for (;;) {
        Item x = items.next();
        if (x.kind == Kind::End)
            return 0;
        if (x.kind != Kind::Word)
            return 7;
        if (x.sep == '=') {
            if (dcode_lookup_key(x.text) == 0)
                return 6;
            if (!is_unit_key(x.text) || !is_pos(e->word(at + kHPos), b.N))
                return 8;
            // x becomes the second unit value here, so the separator test at the end of the loop
            // looks past the whole KEY=a,b.
            if (const int err = unit_values(e, items, at + kHExtras, &x))
                return err;
        } else {
            int value = 0;
            const int key = dcode_lookup_value(x.text, &value);
            int err = 0;
            if (key == 0)
                err = 6;
            else if (key == b.POS)
                err = set_once(e, at + kHPos, value);
            else if (key == b.IT)
                err = set_once(e, at + kHClass, value);
            else
                err = extra_code(e, at + kHExtras, e->word(at + kHPos), key, value);
            if (err)
                return err;
        }
        if (x.sep != '/')
            return items.next().kind == Kind::End ? 0 : 7;
    }
}

// Fills the head record just past the counted ones and leaves kHeadCount alone, so unless the
// count is raised in between, the next head line writes over the same record. Only the first token
// of the line is passed in.
int parse_head(DicEntry* e, std::string_view token) {
    const int count = e->word(kHeadCount);
    if (count >= kMaxHeads) {
        set_error(2);
        return 0;
    }
    Items items(token);
    const Item w = items.next();
    if (w.kind != Kind::Word && w.kind != Kind::Japanese) {
        set_error(7);
        return 0;
    }
    // All heads of an entry share one headword. A line with another one yields 4, which is a
    // result and not an error number: the error stays 0 and nothing is stored.
    if (e->word(kHeadword) != 0 && dentry_headword(e) != w.text)
        return 4;
    if (e->word(kHeadword) == 0) {
        const int id = string_add(e, w.text);
        if (!id)
            return 0;
        e->setWord(kHeadword, id);
        journal_headword(e);
    }
    const int at = kHeads + count * kHeadSize;
    std::memset(e->bytes + at, 0, kHeadSize);
    e->setWord(at + kHWord, e->word(kHeadword));
    int err = 0;
    if (w.sep == '/')
        err = head_codes(e, at, items);
    else if (items.next().kind != Kind::End)
        err = 7;
    if (err == 0) {
        // The default class has to be in place before ending_check, which is given the headword,
        // the part of speech and the class together.
        if (e->word(at + kHClass) == 0)
            e->setWord(at + kHClass, g_dicCodeBindings.OO);
        if (!ending_check(w.text, e->word(at + kHPos), e->word(at + kHClass)))
            err = 16;
    }
    if (err) {
        set_error(err);
        std::memset(e->bytes + at, 0, kHeadSize);
        return 0;
    }
    return 1;
}

// ---- syntax-pattern lines ----

enum class State { Start, Codes, Particle, Value, Closed };

// Reads one token of a pattern line: a numbered element, which gets a record of its own, or the $
// part, whose codes go into the pattern record itself. at() has a meaning only once slot is set,
// so the methods rule out dollar before they use it.
struct PatternElement {
    DicEntry* e;
    int pattern;  // byte offset of the pattern record
    int headPos;
    int slot = 0;  // the element's record, 0 for the `$` part
    bool dollar = false;

    bool fixedHead() const {
        const DicCodeBindings& b = g_dicCodeBindings;
        return is_pos(headPos, b.JSKAK) || is_pos(headPos, b.JSTAI);
    }
    int at() const { return kPatElems.at(slot); }

    int particle(std::string_view text) {
        // For these heads even the $ part may not carry a particle, so this test comes before the
        // one that drops it.
        if (fixedHead())
            return 8;
        if (dollar)
            return 0;  // a particle after `$` is not kept
        const int id = string_add(e, text);
        if (!id)
            return 4;
        e->setWord(at() + kEParticle, id);
        return 0;
    }

    int code(int key, int value) {
        const DicCodeBindings& b = g_dicCodeBindings;
        if (dollar) {
            if (fixedHead())
                return 8;
            if (key == b.RINFO)
                return codes_append(e, pattern + kPRinfo, value) ? 0 : 5;
            return extra_code(e, pattern + kPExtras, headPos, key, value);
        }
        if (key == b.RINFO)
            return fixedHead() ? 8 : codes_append(e, at() + kERinfo, value) ? 0 : 5;
        // kESem holds either a code list or a string id. Feature codes are therefore refused once
        // a text is there, just as semanticText refuses a text once codes are there.
        if (key != b.FEAT || e->bytes[at() + kESemKind] == kSemText)
            return 8;
        e->bytes[at() + kESemKind] = kSemCodes;
        return codes_append(e, at() + kESem, value) ? 0 : 5;
    }

    int semanticText(std::string_view text) {
        if (dollar || e->bytes[at() + kESemKind] != kSemNone)
            return 8;
        const int id = string_add(e, text);
        if (!id)
            return 4;
        e->bytes[at() + kESemKind] = kSemText;
        e->setWord(at() + kESem, id);
        return 0;
    }

    int start(const Item& x, bool paren, State* state) {
        if (x.kind == Kind::Number) {
            // Elements must be numbered 1, 2, 3 in the order of the line: with two already in the
            // list only 3 is accepted, and another number gives 9.
            if (number_of(x.text) != list_count(e, pattern + kPElems) + 1)
                return 9;
            slot = take(e, kPatElems);
            if (!slot)
                return 1;
            e->setWord(at() + kECase, number_of(x.text));
            e->bytes[at() + kEParen] = paren ? 1 : 0;
        } else if (x.kind == Kind::Mark && x.text == "$") {
            dollar = true;
        } else {
            return 7;
        }
        *state = x.sep == '/' ? State::Codes : State::Particle;
        return 0;
    }

    int codes(Items& items, Item x, State* state) {
        if (x.kind == Kind::Japanese) {
            // Japanese text that ends the token is the particle; with a separator behind it, it is
            // the element's semantic text, and more codes may follow.
            if (x.sep == 0) {
                *state = State::Closed;
                return particle(x.text);
            }
            return semanticText(x.text);
        }
        // A code word needs a separator after it, even as the last item, as the bare end of a
        // token is kept for the particle.
        if (x.kind != Kind::Word || x.sep == 0)
            return 7;
        if (x.sep == '=') {
            if (dcode_lookup_key(x.text) == 0)
                return 6;
            if (!dollar || !is_unit_key(x.text) || !is_pos(headPos, g_dicCodeBindings.N))
                return 8;
            if (const int err = unit_values(e, items, pattern + kPExtras, &x))
                return err;
            *state = x.sep == '/' ? State::Codes : State::Closed;
            return 0;
        }
        int value = 0;
        const int key = dcode_lookup_value(x.text, &value);
        return key == 0 ? 6 : code(key, value);
    }

    int parse(std::string_view token) {
        // Both parentheses have to sit on the same token, since the line has already been split at
        // blanks.
        const bool paren = token.size() >= 2 && token.front() == '(' && token.back() == ')';
        if (paren)
            token = token.substr(1, token.size() - 2);
        Items items(token);
        State state = State::Start;
        for (Item x = items.next(); x.kind != Kind::End; x = items.next()) {
            // Starting from 7 refuses an item that fits no state, such as one after Closed,
            // without a branch of its own.
            int err = 7;
            if (state == State::Start)
                err = start(x, paren, &state);
            else if (state == State::Codes)
                err = codes(items, x, &state);
            else if (state == State::Particle && x.kind == Kind::Japanese)
                err = particle(x.text), state = State::Closed;
            if (err)
                return err;
        }
        // Linking waits until the whole token has been accepted, so a refused element does not
        // show up in the list. The $ part has no slot and nothing to link.
        if (slot)
            list_insert(e, pattern + kPElems, kPatElems, slot, INT_MAX);
        return 0;
    }
};

// A + line without tokens gives a pattern with no elements. headPos is stored in the record, so
// the pattern keeps the part of speech that its codes were checked against. On failure the slot is
// not freed here but left to the undo in dentry_parse_line.
int parse_pattern(DicEntry* e, const std::vector<std::string_view>& tokens, int headPos) {
    const int slot = take(e, kPatterns);
    if (!slot)
        return 0;
    const int at = kPatterns.at(slot);
    e->setWord(at + kPPos, headPos);
    for (std::string_view token : tokens) {
        PatternElement el{e, at, headPos};
        if (const int err = el.parse(token)) {
            set_error(err);
            return 0;
        }
    }
    e->setWord(kLastPattern, slot);
    return 2;
}

// ---- translation lines ----

struct TranslationElement {
    DicEntry* e;
    int caseNo;    // the group's marker or number, 0 outside a group
    int* groupNo;  // set by a case slot
    // Stays 0 until start has taken a record; at() and epos() must not be used before that.
    int slot = 0;
    bool atFlag = false, hatFlag = false;
    int needed = 0, got = 0;  // values of the key being read
    int valueWord = 0;        // feature word of the next value

    int at() const { return kTrnElems.at(slot); }
    int epos() const { return e->word(at() + kWEpos); }

    // Returns the byte offset of the element's feature record, which is taken when first needed,
    // or 0 when take fails.
    int feature() {
        if (const int f = e->word(at() + kWFeature))
            return kFeatures.at(f);
        const int f = take(e, kFeatures);
        if (!f)
            return 0;
        e->setWord(at() + kWFeature, f);
        return kFeatures.at(f);
    }

    // The English part of speech that a feature needs: `fallback` when none
    // is set, error 8 when another is.
    int needPos(std::initializer_list<int> allowed, int fallback) {
        if (epos() == 0) {
            e->setWord(at() + kWEpos, fallback);
            return 0;
        }
        for (int p : allowed)
            if (is_pos(epos(), p))
                return 0;
        return 8;
    }

    int featureCode(int word, int value) {
        const int f = feature();
        return f ? set_once(e, f + 2 * word, value) : 17;
    }

    // Feature words are shared between parts of speech: word 3 is COUNT for E_N, USAGE for E_A and
    // the fourth IT value for E_V. needPos therefore settles the part of speech before a word is
    // written, and a later POS or EPOS code that differs gives 8.
    int code(int key, int value) {
        const DicCodeBindings& b = g_dicCodeBindings;
        if (key == b.GINFO)
            return codes_append(e, at() + kWGinfo, value) ? 0 : 5;
        if (key == b.POS || key == b.EPOS) {
            const int p = key == b.POS ? dcode_pos_class(value) : value;
            return epos() != 0 && epos() != p ? 8 : (e->setWord(at() + kWEpos, p), 0);
        }
        if (key == b.AN)
            return set_once(e, at() + kWAn, value);
        if (key == b.COUNT || key == b.NUMBER || key == b.INDEFINITE || key == b.DEFINITE) {
            const int word = key == b.COUNT ? 3 : key == b.NUMBER ? 4 : key == b.INDEFINITE ? 5 : 6;
            const int err = needPos({b.E_N}, b.E_N);
            return err ? err : featureCode(word, value);
        }
        if (key == b.ALOC || key == b.USAGE) {
            const int err = needPos({b.E_A, b.E_DM, b.E_QA}, b.E_A);
            return err ? err : featureCode(key == b.ALOC ? 2 : 3, value);
        }
        if (key == b.DLOC) {
            const int err = needPos({b.E_D, b.E_QD}, b.E_D);
            return err ? err : featureCode(2, value);
        }
        return 8;
    }

    int startKey(std::string_view name) {
        const DicCodeBindings& b = g_dicCodeBindings;
        const int key = dcode_lookup_key(name);
        if (key == 0)
            return 6;
        if (key == b.IT) {
            // The number of IT values depends on the part of speech: one for E_N, four for E_V and
            // two for the rest. A token that has not given one borrows the class of
            // last_pattern_pos.
            if (epos() == 0) {
                const int p = dcode_pos_class(last_pattern_pos());
                if (p == 0)
                    return 8;
                e->setWord(at() + kWEpos, p);
            }
            needed = is_pos(epos(), b.E_N) ? 1 : is_pos(epos(), b.E_V) ? 4 : 2;
            valueWord = 0;
        } else if (key == b.DE || key == b.NI) {
            if (const int err = needPos({b.E_N}, b.E_N))
                return err;
            needed = 1;
            valueWord = key == b.DE ? 1 : 2;
        } else {
            return 8;
        }
        const int f = feature();
        if (!f)
            return 17;
        got = 0;
        // The values are filled in from the first word on, so a nonzero first word shows that the
        // key was given before.
        return e->word(f + 2 * valueWord) != 0 ? 12 : 0;
    }

    int value(const Item& x, State* state) {
        if (x.kind != Kind::Word)
            return 7;
        const bool last = got + 1 == needed;
        // Each value but the last needs a comma after it, and the last must have none. With needed
        // at 4, a,b,c,d passes, while a,b fails at b and a,b,c,d,e fails at d.
        if (last == (x.sep == ','))
            return 7;
        const int id = string_add(e, x.text);
        if (!id)
            return 4;
        e->setWord(kFeatures.at(e->word(at() + kWFeature)) + 2 * (valueWord + got++), id);
        if (last)
            *state = x.sep == '/' ? State::Codes : State::Closed;
        return 0;
    }

    int start(const Item& x, State* state) {
        // The marks come before the word and leave the state at Start, so both may be given. They
        // are held in flags because the record does not exist yet.
        if (x.kind == Kind::Mark && (x.text == "@" || x.text == "^")) {
            (x.text == "@" ? atFlag : hatFlag) = true;
            return 0;
        }
        if (x.kind != Kind::Number && x.kind != Kind::Word)
            return 7;
        if (x.kind == Kind::Number && (atFlag || hatFlag))
            return 8;
        slot = take(e, kTrnElems);
        if (!slot)
            return 1;
        // A number is a case slot and carries no text. It replaces the group's marker in this
        // record and is reported through groupNo, so that parse_translation can renumber the words
        // read before it.
        if (x.kind == Kind::Number) {
            caseNo = number_of(x.text);
            *groupNo = caseNo;
        } else {
            const int id = string_add(e, x.text);
            if (!id)
                return 4;
            e->setWord(at() + kWWord, id);
        }
        e->setWord(at() + kWCase, caseNo);
        e->bytes[at() + kWAt] = atFlag ? 1 : 0;
        e->bytes[at() + kWHat] = hatFlag ? 1 : 0;
        *state = x.sep == '/' ? State::Codes : State::Closed;
        return 0;
    }

    int codes(const Item& x, State* state) {
        if (x.kind != Kind::Word)
            return 7;
        if (x.sep == '=') {
            *state = State::Value;
            return startKey(x.text);
        }
        int value = 0;
        int key = dcode_lookup_value(x.text, &value);
        if (key == 0) {
            // A name that is no code by itself is tried again with E_ in front, so xx is looked up
            // as E_xx, and it counts only if that is a value of EPOS.
            const int epos = dcode_lookup_value("E_" + std::string(x.text), &value);
            key = epos != 0 && epos == g_dicCodeBindings.EPOS ? epos : 0;
        }
        if (key == 0)
            return 6;
        *state = x.sep == '/' ? State::Codes : State::Closed;
        return code(key, value);
    }

    int parse(std::string_view token, int list) {
        Items items(token);
        State state = State::Start;
        for (Item x = items.next(); x.kind != Kind::End; x = items.next()) {
            int err = 7;
            if (state == State::Start)
                err = start(x, &state);
            else if (state == State::Codes)
                err = codes(x, &state);
            else if (state == State::Value)
                err = value(x, &state);
            if (err)
                return err;
        }
        // The token ended inside a KEY= list, before its last value was read.
        if (state == State::Value)
            return 7;
        // A token of marks alone, or the empty one left by a lone parenthesis, adds no element.
        if (!slot)
            return 0;
        // Byte 6 is word 3, the COUNT code of a noun; the default goes in only where the token
        // gave none.
        const int f = e->word(at() + kWFeature);
        // A noun given its plural form counts.
        if (f && is_pos(epos(), g_dicCodeBindings.E_N) && e->word(kFeatures.at(f)) != 0 &&
            e->word(kFeatures.at(f) + 6) == 0)
            e->setWord(kFeatures.at(f) + 6, g_dicCodeBindings.C);
        list_insert(e, list, kTrnElems, slot, INT_MAX);
        return 0;
    }
};

int parse_translation(DicEntry* e, const std::vector<std::string_view>& tokens) {
    const int slot = take(e, kTranslations);
    if (!slot)
        return 0;
    const int list = kTranslations.at(slot) + kTElems;
    bool group = false;
    // Each group gets its own negative marker, -1, -2 and so on, which cannot collide with a case
    // number. In (of 1) the word is stored with -1; then 1 sets groupNo, the loop below turns the
    // word's -1 into 1, and later words of the group get 1 at once.
    int marker = 0, groupNo = 0, nextMarker = -1;
    for (std::string_view token : tokens) {
        if (!token.empty() && token.front() == '(') {
            token.remove_prefix(1);
            group = true;
            marker = nextMarker--;
            groupNo = 0;
        }
        const bool closes = !token.empty() && token.back() == ')';
        if (closes)
            token.remove_suffix(1);
        TranslationElement el{e, group ? marker : 0, &groupNo};
        if (const int err = el.parse(token, list)) {
            set_error(err);
            return 0;
        }
        if (group && groupNo != 0) {
            for (int i = 0, w = list_slot(e, list, kTrnElems, 0); i < list_count(e, list); ++i) {
                if (e->word(kTrnElems.at(w) + kWCase) == marker)
                    e->setWord(kTrnElems.at(w) + kWCase, groupNo);
                w = e->word(kTrnElems.at(w));
            }
            marker = groupNo;
        }
        // The token with the closing parenthesis still belongs to the group, so the group ends
        // only after that token has been parsed.
        group = group && !closes;
    }
    // A group without a number still carries its marker here; its words end up with 0, like words
    // outside a group.
    for (int i = 0, w = list_slot(e, list, kTrnElems, 0); i < list_count(e, list); ++i) {
        if (e->word(kTrnElems.at(w) + kWCase) < 0)
            e->setWord(kTrnElems.at(w) + kWCase, 0);
        w = e->word(kTrnElems.at(w));
    }
    e->setWord(kLastTranslation, slot);
    return 3;
}

// A pattern or translation parsed before and never added is given back.
void drop_pending(DicEntry* e) {
    // Code that links a pending record into the entry has to clear its word as well, or the next
    // line parsed would free a record in use.
    if (const int p = e->word(kLastPattern))
        free_pattern(e, p);
    if (const int t = e->word(kLastTranslation))
        free_translation(e, t);
    e->setWord(kLastPattern, 0);
    e->setWord(kLastTranslation, 0);
}

}  // namespace

// Returns 1 for a head, 2 for a pattern, 3 for a translation, 4 for a head line with another
// headword, and 0 for failure. A blank line or a lone * or = also gives 0, though no error is set
// for it. headPos is used for + lines alone.
int dentry_parse_line(DicEntry* e, std::string_view line, int headPos) {
    set_error(0);
    drop_pending(e);
    const std::string norm = normalise(line);
    if (norm.empty())
        return 0;
    const char kind = norm[0];
    if (kind != '*' && kind != '+' && kind != '=') {
        set_error(11);
        return 0;
    }
    const auto tokens = tokens_of(std::string_view(norm).substr(1));
    if (tokens.empty() && kind != '+')
        return 0;
    // The journal starts after drop_pending, so it covers the changes of this line and not the
    // release of the records dropped above.
    journal_start(e);
    int result = 0;
    if (kind == '*')
        result = parse_head(e, tokens[0]);
    else if (kind == '+')
        result = parse_pattern(e, tokens, headPos);
    else
        result = parse_translation(e, tokens);
    if (result == 0)
        journal_undo(e);
    else
        journal_stop();
    return result;
}

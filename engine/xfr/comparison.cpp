// Comparison: the words of degree beside a than- or as-phrase, the range of a
// superlative, the more ..., the better ..., the choices of a which-question,
// and the pronoun one, which stands for a noun and is no number.
#include "engine/gen/conjugate.h"
#include "engine/xfr/passes.h"
#include "platform/text/convert.h"

#include "engine/stages/services.h"

#include <string>
#include <string_view>

namespace {

// The child of n whose own word has the head, else XFR_NONE.
int child_with_head(int n, const char* head) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_head_is(xfr_word_at(c), head))
            return c;
    return XFR_NONE;
}

// The than-phrase that compares n: its own, or one its verb holds (runs
// faster than her sister: the phrase hangs on the verb beside the adverb).
int than_of(int n) {
    int than = child_with_head(n, "than");
    return than != XFR_NONE ? than : child_with_head(xfr_at(n).parent, "than");
}

// A superlative adjective or adverb: by its form, or with most or least.
bool is_superlative(int n) {
    const TransferWord* w = xfr_word_at(n);
    if (!w || (w->wordClass != 2 && w->wordClass != 3))
        return false;
    return w->posClass == 3 || child_with_head(n, "most") != XFR_NONE ||
           child_with_head(n, "least") != XFR_NONE;
}

void set_text(int n, const char* text) {
    if (TransferWord* w = xfr_word_at(n))
        w->equivText = text;
}

// An adverb of degree among n's children with the head, else XFR_NONE.
int degree_adverb(int n, const char* head) {
    int c = child_with_head(n, head);
    const TransferWord* w = xfr_word_at(c);
    return w && w->wordClass == 3 ? c : XFR_NONE;
}

// Compared with any one of a kind, the indefinite is every one of it, after
// other: than any other river, ほかのどの川よりも.
bool compared_with_any_one(int than, int object) {
    int any, other;
    xfr_any_and_other(object, &any, &other);
    if (any == XFR_NONE)
        return false;
    set_text(any, "どの");
    if (other != XFR_NONE)
        xfr_move(any, object, other);
    set_text(than, "よりも");
    return true;
}

// Compared with anyone or anything, the indefinite is every one of them:
// than anyone (else), (他の)誰よりも, 何よりも.
void compared_with_any(int than) {
    int object = node_child(than, 'O');
    if (compared_with_any_one(than, object))
        return;
    TransferWord* w = xfr_word_at(object);
    if (!w || !w->textBase || std::strncmp(w->textBase, "any", 3) != 0 || !w->equivText)
        return;
    std::string_view text = w->equivText;
    if (!text.ends_with("か"))
        return;
    text.remove_suffix(std::strlen("か"));
    // else says nothing more: every one of them is already anyone but the
    // subject (誰よりも, not 他の誰よりも).
    if (text.starts_with("他の"))
        text.remove_prefix(std::strlen("他の"));
    int at = xbuf_add(std::string(text).c_str());
    if (at >= 0) {
        w->equivText = xbuf_text(at);
        set_text(than, "よりも");
    }
}

// The number in what a than-phrase compares with, else XFR_NONE.
int compared_number(int than) {
    int object = node_child(than, 'O');
    if (xfr_pos_is(xfr_word_at(object), "num"))
        return object;
    for (int c = xfr_valid(object) ? xfr_at(object).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && xfr_pos_is(xfr_word_at(c), "num"))
            return c;
    return XFR_NONE;
}

// more or less than a number on a verb bounds the verb's object: has more
// than 1,000 employees, 1,000人以上の従業員を持っている; less than, 未満. What
// the than-phrase held becomes the object. False when it is no such bound.
bool amount_bound(int n, int than) {
    int number = compared_number(than);
    int more = degree_adverb(n, "more");
    int less = more == XFR_NONE ? degree_adverb(n, "less") : XFR_NONE;
    int degree = more != XFR_NONE ? more : less;
    if (number == XFR_NONE || degree == XFR_NONE || !xfr_is(n, "V") ||
        node_child(n, 'O') != XFR_NONE)
        return false;
    set_text(degree, "");
    xfr_at(number).closeText = int16_t(xbuf_add(more != XFR_NONE ? "以上" : "未満"));
    xfr_move(node_child(than, 'O'), n, than);
    node_unlink(than);
    return true;
}

// The than-phrase gives より itself: more writes nothing beside it, and less
// denies the adjective against ほど (less busy than yesterday: 昨日ほど忙しくない).
void degree_words(int n, int than) {
    compared_with_any(than);
    if (int more = degree_adverb(n, "more"); more != XFR_NONE)
        set_text(more, "");
    if (int less = degree_adverb(n, "less"); less != XFR_NONE) {
        set_text(less, "");
        set_text(than, "ほど");
        flags_push_down(n, EQUIV_NEGATION);
    }
}

// as tall as Tom: トムと同じくらい背が高い; denied, トムほど背が高くない.
// The first as writes nothing; the same as is と (-cと同じ).
void as_phrase(int n, int second) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (c != second && xfr_head_is(xfr_word_at(c), "as"))
            set_text(c, "");
    TransferWord* w = xfr_word_at(n);
    bool denied = w && (w->equivFlags & EQUIV_NEGATION);
    set_text(second, denied ? "ほど" : "と同じくらい");
    // The same as names what it equals: -cと同じ, not 同じくらい同じ.
    if (xfr_head_is(w, "same")) {
        set_text(second, "と");
        return;
    }
    // As old as a person is the same age: 母と同じ年である.
    if (!denied && xfr_head_is(w, "old") && w->equivText &&
        std::string_view(w->equivText).starts_with("年")) {
        set_text(second, "と");
        w->equivText = "同じ年";
        w->conjType = uint8_t(rec_conj_type_of_letter('U'));
    }
}

int comparison_phrase(int n, const char* head) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_at(c).category == 'K' && xfr_head_is(xfr_word_at(c), head))
            return c;
    return XFR_NONE;
}

// A period as a superlative's range is one whole period: of the year, 1年で;
// of the week, 1週間で.
struct Period {
    const char* english;
    const char* whole;
};
constexpr Period kPeriods[] = {
    {"day", "1日"}, {"week", "1週間"}, {"month", "1か月"}, {"year", "1年"}};

void whole_period(int range) {
    TransferWord* w = xfr_word_at(range);
    if (!w || child_with_head(range, "the") == XFR_NONE)
        return;
    for (const Period& p : kPeriods)
        if (xfr_head_is(w, p.english))
            w->equivText = p.whole;
}

// A superlative's range (in the city, on the team, of the year) takes で.
void superlative_range(int n) {
    bool superlative = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c) && !superlative; c = xfr_at(c).nextSibling)
        superlative = xfr_at(c).category == 'A' && is_superlative(c);
    if (!superlative)
        return;
    static const char* const ranges[] = {"in", "on", "of", "among", "at", nullptr};
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        int marker = xfr_at(c).marker;
        if (xfr_at(c).role != 'K' || !xfr_valid(marker))
            continue;
        for (const char* const* r = ranges; *r; ++r)
            if (xfr_head_is(xfr_word_at(marker), *r)) {
                set_text(marker, "で");
                whole_period(c);
            }
    }
}

// What a thing is the same as takes と before 同じ (the same name as the
// file: ファイルと同じ名前), not the として of a role; the noun "the same"
// as a predicate is the adjective alone (あなたのものと同じである).
void same_as(int n) {
    bool pronoun = xfr_head_is(xfr_word_at(n), "the same");
    if (!pronoun && !xfr_is(child_with_head(n, "same"), "A"))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        int marker = xfr_at(c).marker;
        if (xfr_at(c).role != 'K' || !xfr_valid(marker) || !xfr_head_is(xfr_word_at(marker), "as"))
            continue;
        set_text(marker, "と");
        if (pronoun && (xfr_at(n).formFlags & XFR_COPULA))
            set_text(n, "同じ");
    }
}

// The nearest subject above n that is a common noun (not n itself, nor
// another one): the noun a pronoun one in the same clause stands for.
const TransferWord* antecedent(int n) {
    for (int p = xfr_at(n).parent, depth = 0; xfr_valid(p) && depth <= XFR_NODE_MAX;
         p = xfr_at(p).parent, ++depth) {
        int subject = node_child(p, 'S');
        const TransferWord* s = xfr_word_at(subject);
        if (s)
            return subject != n && s->wordClass == 4 && !xfr_pos_is(s, "pn") &&
                           !xfr_pos_is(s, "num") && !xfr_head_is(s, "one") &&
                           !xfr_head_is(s, "ones")
                       ? s
                       : nullptr;
    }
    return nullptr;
}

// A demonstrative before the pronoun one: with the noun repeated, that and
// those point at the thing compared with this (あの); alone, the two words
// are the demonstrative pronoun (this one: これ).
struct Demonstrative {
    const char* english;
    const char* before;
    const char* alone;
};
constexpr Demonstrative kDemonstratives[] = {{"this", nullptr, "これ"},
                                             {"these", nullptr, "これら"},
                                             {"that", "あの", "あれ"},
                                             {"those", "あの", "あれら"}};

// Whether n has a modifier other than an approximation or bound of a number
// (about one year, at least one: the number itself).
bool modified_beyond_amount(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && !xfr_pos_is(xfr_word_at(c), "avq"))
            return true;
    return false;
}

// one or ones with a determiner or an adjective (that one, the old one) is
// a pronoun: it repeats the subject's noun, or is もの.
void pronoun_one(int n) {
    TransferWord* w = xfr_word_at(n);
    // The lexicon reads one also as a noun (選ばれし者), whose plural is ones.
    bool pronoun = (xfr_head_is(w, "one") && (xfr_pos_is(w, "num") || xfr_pos_is(w, "nou"))) ||
                   xfr_head_is(w, "ones");
    if (!pronoun || !modified_beyond_amount(n))
        return;
    const TransferWord* noun = antecedent(n);
    w->equivText = noun && noun->equivText ? noun->equivText : "もの";
    w->conjType = noun ? noun->conjType : 0;
    std::memcpy(w->posName, "nous", sizeof w->posName);
    for (const Demonstrative& d : kDemonstratives) {
        int c = child_with_head(n, d.english);
        if (c == XFR_NONE || !xfr_pos_is(xfr_word_at(c), "ar3"))
            continue;
        if (noun && d.before) {
            set_text(c, d.before);
        } else if (!noun) {
            set_text(c, "");
            w->equivText = d.alone;
        }
    }
}

// A comparative that completes a verb of becoming (the feature BECOMING)
// names the state reached, without より: getting warmer, 暖かくなっている.
bool becoming(int n) {
    return xfr_at(n).role2 == 'A' && xfr_sense_has(xfr_word_at(xfr_at(n).parent), {"BECOMING"});
}

// A possessive pronoun compared with a noun names its owner's one of the
// same: My bag is lighter than yours, あなたのかばんより.
void compared_possessive(int n) {
    TransferWord* w = xfr_word_at(n);
    int p = xfr_at(n).parent;
    if (!xfr_pos_is(w, "pn2") || !w->equivText || !xfr_is(p, "K") ||
        !(xfr_head_is(xfr_word_at(p), "than") || xfr_head_is(xfr_word_at(p), "as")))
        return;
    const TransferWord* noun = antecedent(n);
    std::string_view text = w->equivText;
    if (!noun || !noun->equivText || !text.ends_with("のもの"))
        return;
    std::string owned(text.substr(0, text.size() - std::strlen("もの")));
    int at = xbuf_add((owned + noun->equivText).c_str());
    if (at >= 0)
        w->equivText = xbuf_text(at);
}

// more or less right before n among its siblings (the parse hung both
// adverbs on the verb: more slowly).
bool after_degree_adverb(int n) {
    int p = node_prev_sibling(n);
    return xfr_valid(p) && (degree_adverb(xfr_at(p).parent, "more") == p ||
                            degree_adverb(xfr_at(p).parent, "less") == p);
}

// An adjective that modifies a verb takes its continuative form: 良く, 静かに.
void adverbial_adjective(TransferWord* w) {
    const char* ending = w->conjType == XFR_TYPE_ADJECTIVE      ? "く"
                         : w->conjType == XFR_TYPE_NA_ADJECTIVE ? "に"
                                                                : nullptr;
    int at = ending && w->equivText ? xbuf_add((std::string(w->equivText) + ending).c_str()) : -1;
    if (at >= 0) {
        w->equivText = xbuf_text(at);
        w->conjType = 0;
    }
}

// The comparative after the of a clause of the more ..., the better ...
// goes to the clause's verb as an adverb. The first clause says how far:
// its degree is left to ほど, and its more writes nothing.
void proportional_degree(int clause, bool first) {
    int the = child_with_head(clause, "the"), verb = node_child(clause, 'V');
    int degree = xfr_valid(the) ? xfr_at(the).nextSibling : XFR_NONE;
    TransferWord* w = xfr_word_at(degree);
    if (!xfr_is(the, "D") || verb == XFR_NONE || !xfr_is(degree, "D") || !w)
        return;
    if (first && xfr_head_is(w, "more")) {
        set_text(degree, "");
        return;
    }
    if (first)
        w->posClass = 0;
    // Doing a skill better is getting good at it: 上手になる, what is done
    // with が (ピアノが上手になる).
    TransferWord* v = xfr_word_at(verb);
    bool better = xfr_head_is(w, "better") || xfr_head_is(w, "good") || xfr_head_is(w, "well");
    if (!first && better && xfr_verb_of_skill(v)) {
        node_unlink(degree);
        v->equivText = "上手にな";
        v->conjType = uint8_t(rec_conj_type_of_letter('R'));
        // "!" keeps the verb's slot text (を) off the object.
        if (int object = node_child(verb, 'O'); object != XFR_NONE) {
            xfr_at(object).particle = int16_t(pool_add("!"));
            xfr_at(object).closeText = int16_t(xbuf_add("が"));
        }
        return;
    }
    xfr_move(degree, verb, XFR_LAST);
    adverbial_adjective(w);
}

// The first clause's verb is said twice, in its conditional form and then in
// its terminal form before ほど (読めば読むほど); a verb of doing repeats only
// its する (練習すればするほど). Other predicates end in ほど alone.
void doubled_verb(int clause) {
    xfr_at(clause).closeText = int16_t(xbuf_add("ほど"));
    TransferWord* w = xfr_word_at(node_child(clause, 'V'));
    if (!w || !w->equivText || w->wordClass != 0 || w->conjType == 0 ||
        w->conjType == XFR_TYPE_ADJECTIVE || w->conjType == XFR_TYPE_NA_ADJECTIVE)
        return;
    std::string forms[2] = {xfr_form_text(w, 'K', 0), xfr_form_text(w, 'S', 0)};
    if (forms[0].empty() || forms[1].empty())
        return;
    std::string_view terminal = forms[1];
    if (terminal.size() > std::strlen("する") && terminal.ends_with("する"))
        terminal = "する";
    int at = xbuf_add((forms[0] + "ば" + std::string(terminal)).c_str());
    if (at < 0)
        return;
    w->equivText = xbuf_text(at);
    w->conjType = 0;
}

// A generic you, the subject of both clauses, is left out.
void generic_you(int clause) {
    int subject = node_child(node_child(clause, 'V'), 'S');
    if (subject == XFR_NONE)
        subject = node_child(clause, 'S');
    TransferWord* w = xfr_word_at(subject);
    if (xfr_head_is(w, "you") || xfr_head_is(w, "You")) {
        w->equivText = "";
        xfr_at(subject).particle = int16_t(pool_add(""));
    }
}

// The more you practice, the better you play: the clause led by the and a
// comparative that goes first ends in ほど (練習すればするほど, 一生懸命働くほど).
void proportional_clause(int n) {
    int the = xfr_is(n, "3") ? child_with_head(n, "the") : XFR_NONE;
    if (!xfr_is(the, "D"))
        return;
    doubled_verb(n);
    proportional_degree(n, true);
    proportional_degree(xfr_at(n).parent, false);
    generic_you(n);
    generic_you(xfr_at(n).parent);
}

// Which do you like better, dogs or cats?: the choices go before the
// interrogative, joined by と, as what it picks from (犬と猫のどちらを好むか);
// which between them is どちら, and a comparative says nothing more.
void choice_question(int n) {
    int choices = node_child(n, '$'), verb = node_child(n, 'V');
    int which = verb == XFR_NONE ? XFR_NONE : child_with_head(verb, "which");
    int group = node_ref(choices);
    if (choices == XFR_NONE || which == XFR_NONE || group == XFR_NONE)
        return;
    int conjunction = child_with_head(group, "or");
    if (conjunction == XFR_NONE)
        return;
    set_text(conjunction, "と");
    if (int comma = node_prev_sibling(choices); xfr_is(comma, ","))
        node_unlink(comma);
    xfr_move(which, verb, XFR_LAST);  // after the subject, next to the verb
    xfr_move(choices, verb, node_prev_sibling(which));
    xfr_at(choices).closeText = int16_t(xbuf_add("の"));
    set_text(which, "どちら");
    // The parse may hang which as an adverb of a verb without its object
    // (like better):
    // it is the object. An adjectival predicate takes its object with が
    // (どちらが好きか), as its case frame would give it.
    if (xfr_is(which, "D") && node_child(verb, 'O') == XFR_NONE) {
        xfr_at(which).category = 'O';
        xfr_at(which).role = 'O';
        xfr_at(which).role2 = 'N';
        const TransferWord* v = xfr_word_at(verb);
        if (v && (v->conjType == XFR_TYPE_ADJECTIVE || v->conjType == XFR_TYPE_NA_ADJECTIVE))
            xfr_at(which).particle = int16_t(pool_add("が"));
    }
    for (const char* degree : {"better", "more", "best", "most"})
        if (int c = degree_adverb(verb, degree); c != XFR_NONE)
            set_text(c, "");
    if (TransferWord* w = xfr_word_at(verb); w && w->posClass == 2 && w->wordClass == 2)
        w->posClass = 0;  // どちらが大きいか
}

// A question whose subject, object or complement is a choice joined by or
// (Do you want tea or coffee?) asks which of them: 紅茶とコーヒーのどちらが欲し
// いか.
void alternative_question(int n) {
    if (!xfr_is(n, "V") || !xfr_asked(n))
        return;
    for (int c : {node_child(n, 'S'), node_child(n, 'O'), node_child(n, 'C')}) {
        int conjunction = xfr_or_choices(c);
        if (conjunction == XFR_NONE)
            continue;
        int group = node_ref(c);
        set_text(conjunction, "と");
        // The last choice ends the group, before the particle it takes over.
        int last = XFR_NONE;
        for (int k = xfr_at(group).firstChild; xfr_valid(k); k = xfr_at(k).nextSibling)
            if (!xfr_is(k, "&,"))
                last = k;
        if (last != XFR_NONE)
            xfr_at(last).closeText = int16_t(xbuf_add("のどちら"));
    }
}

// Adjectives of a scale whose other end has a word of its own: the least
// of one is the most of the other (least expensive: 一番安い).
struct Opposite {
    const char* english;
    const char* japanese;  // stem
    int conjType;
};
constexpr Opposite kOpposites[] = {
    {"expensive", "安", XFR_TYPE_ADJECTIVE},         {"costly", "安", XFR_TYPE_ADJECTIVE},
    {"difficult", "易し", XFR_TYPE_ADJECTIVE},       {"dangerous", "安全", XFR_TYPE_NA_ADJECTIVE},
    {"interesting", "つまらな", XFR_TYPE_ADJECTIVE}, {"busy", "暇", XFR_TYPE_NA_ADJECTIVE},
    {"noisy", "静か", XFR_TYPE_NA_ADJECTIVE},        {"complicated", "簡単", XFR_TYPE_NA_ADJECTIVE},
    {"distant", "近", XFR_TYPE_ADJECTIVE},           {"heavy", "軽", XFR_TYPE_ADJECTIVE},
};

// least before adjective n: the superlative of its opposite where it has
// one, else the written 最も with the adjective denied (最も重要でない).
void least_degree(int n, int least) {
    TransferWord* w = xfr_word_at(n);
    for (const Opposite& o : kOpposites)
        if (w->wordClass == 2 && xfr_head_is(w, o.english)) {
            w->equivText = o.japanese;
            w->conjType = uint8_t(o.conjType);
            set_text(least, "一番");
            return;
        }
    set_text(least, "最も");
    flags_push_down(n, EQUIV_NEGATION);
}

// other than X names the ones that are not X: X以外の (X以外のもの for the
// pronoun), not a degree (より ほかの).
bool other_than(int n, int than) {
    TransferWord* w = xfr_word_at(n);
    if (!w || !xfr_head_is(w, "other"))
        return false;
    set_text(than, "以外");
    set_text(n, xfr_pos_is(w, "pn") ? "のもの" : "の");
    return true;
}

void comparison(int n) {
    pronoun_one(n);
    alternative_question(n);
    compared_possessive(n);
    superlative_range(n);
    same_as(n);
    proportional_clause(n);
    choice_question(n);
    if (int as = comparison_phrase(n, "as"); as != XFR_NONE)
        as_phrase(n, as);
    if (int than = child_with_head(n, "than"); than != XFR_NONE && other_than(n, than))
        return;
    if (int than = child_with_head(n, "than"); than != XFR_NONE && !amount_bound(n, than))
        degree_words(n, than);
    TransferWord* w = xfr_word_at(n);
    if (!w || (w->wordClass != 2 && w->wordClass != 3))
        return;
    if (int least = degree_adverb(n, "least"); least != XFR_NONE)
        least_degree(n, least);
    // The lexicon writes some comparatives with their より (better: よりよく).
    bool comparative = w->posClass == 2 || degree_adverb(n, "more") != XFR_NONE ||
                       degree_adverb(n, "less") != XFR_NONE || after_degree_adverb(n) ||
                       (w->equivText && std::string_view(w->equivText).starts_with("より"));
    int than = comparative ? than_of(n) : XFR_NONE;
    // Becoming more so, in progress, is a gradual change: だんだん暖かくなっている.
    const TransferWord* verb = xfr_word_at(xfr_at(n).parent);
    if (w->posClass == 2 && than == XFR_NONE && becoming(n) && verb &&
        (verb->equivFlags & EQUIV_PROGRESSIVE))
        xfr_at(n).preText = int16_t(xbuf_add("だんだん"));
    if (w->posClass == 2 && (than != XFR_NONE || becoming(n)))
        w->posClass = 0;
    if (than != XFR_NONE && std::string_view(w->equivText ? w->equivText : "").starts_with("より"))
        w->equivText += std::strlen("より");
    // An adverb's than-phrase hangs on the verb: it goes right before it.
    if (than != XFR_NONE && xfr_at(than).parent == xfr_at(n).parent)
        xfr_move(than, xfr_at(n).parent, node_prev_sibling(n));
}

// The superlative of speech, 一番 (一番高い), rather than the written 最も that
// the generator adds for the degree: the word takes it into its own text.
// A pass of its own, after the ranges that read the degree.
void superlative_text(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!w || w->posClass != 3 || (w->wordClass != 2 && w->wordClass != 3) || !w->equivText)
        return;
    char text[GEN_TEXT_SIZE] = "一番";
    text_copy(text + std::strlen(text), sizeof text - std::strlen(text), w->equivText);
    int offset = xbuf_add(text);
    if (offset < 0)
        return;
    w->equivText = xbuf_text(offset);
    w->posClass = 0;
}

}  // namespace

int xfr_or_choices(int n) {
    int group = xfr_valid(n) ? node_ref(n) : XFR_NONE;
    return group == XFR_NONE ? XFR_NONE : child_with_head(group, "or");
}

void xfr_comparatives(int n) {
    xfr_post_order(n, comparison);
    xfr_post_order(n, superlative_text);
}

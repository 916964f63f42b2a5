// Quantities and qualities that Japanese words apart from English: most of a
// thing that is not counted is its greater part (Vimの大部分), some of a kind
// a part of it (一部の学生); a quality
// compared with another is the side it is on (単純なほうが複雑なよりよい).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "dict/entry/codes.h"
#include "dict/pos/cname.h"
#include "engine/xfr/passes.h"

namespace {

// "most of" before a name, a mass or one thing is the greater part of it,
// written after it: Vimの大部分, お金の大部分. Before a plural it counts the
// things and stays ほとんどの (ほとんどのマニュアル).
void most_of_whole(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!w || w->wordClass != 4 || !w->equivText || !*w->equivText || w->posName[3] == 'p')
        return;
    for (int a = xfr_at(n).firstChild; xfr_valid(a); a = xfr_at(a).nextSibling) {
        TransferWord* most = xfr_word_at(a);
        if (!xfr_is(a, "A") || !xfr_pos_is(most, "det") || !xfr_head_is(most, "most of"))
            continue;
        int at = xbuf_add((std::string(w->equivText) + "の大部分").c_str());
        if (at < 0)
            return;
        w->equivText = xbuf_text(at);
        most->equivText = "";
        return;
    }
}

// "some" before a plural that is the subject or the object of a
// preposition picks out part of its kind: 一部の学生が欠席した, 一部のコマンドで
// (いくつかの there read as a count). An object keeps the count: ペンを
// いくつか買った.
void some_of_kind(int n) {
    const TransferWord* w = xfr_word_at(n);
    if (!w || w->wordClass != 4 || w->posName[3] != 'p' ||
        !(xfr_is(n, "S") || xfr_at(n).role == 'K'))
        return;
    for (int a = xfr_at(n).firstChild; xfr_valid(a); a = xfr_at(a).nextSibling) {
        TransferWord* some = xfr_word_at(a);
        if (xfr_is(a, "A") && xfr_pos_is(some, "det") && xfr_head_is(some, "some"))
            some->equivText = "一部の";
    }
}

// The first source position of node n's words, 0xFFFF when it has none.
int first_position(int n) {
    const TransferWord* w = xfr_word_at(n);
    int first = w ? w->sourceStart : 0xFFFF;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        first = std::min(first, first_position(c));
    return first;
}

// more and most right before a bare noun subject count it (More people use
// it: より多くの人々, Most people like it: ほとんどの人々), where the parse hung
// them on the clause as adverbs (もっと, 一番): each becomes the subject's
// determiner; more is a quantity that makes the subject new (より多くの人々が).
void more_of_subject(int n) {
    const TransferWord* more = xfr_word_at(n);
    bool most = xfr_head_is(more, "most");
    if (!xfr_is(n, "D") || !(most || xfr_head_is(more, "more")) ||
        xfr_valid(xfr_at(n).firstChild) || more->sourceStart == 0xFFFF)
        return;
    int subject = XFR_NONE;
    for (int c = xfr_at(xfr_at(n).parent).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "V"))
            subject = node_child(c, 'S');
    const TransferWord* noun = xfr_word_at(subject);
    if (!noun || !xfr_pos_is(noun, "nou") ||
        first_position(subject) != more->sourceStart + more->sourceLength + 1)
        return;
    for (int a = xfr_at(subject).firstChild; xfr_valid(a); a = xfr_at(a).nextSibling) {
        const TransferWord* d = xfr_word_at(a);
        if (xfr_is(a, "A") && (xfr_pos_is(d, "det") || xfr_pos_is(d, "ar") ||
                               xfr_pos_is(d, "pad") || xfr_pos_is(d, "POS")))
            return;
    }
    TransferWord* det = xfr_word_at(n);
    det->equivText = most ? "ほとんどの" : "より多くの";
    std::snprintf(det->posName, sizeof det->posName, "%s", "det");
    xfr_at(n).category = xfr_at(n).role = xfr_at(n).role2 = 'A';
    xfr_move(n, subject, XFR_NONE);
}

// A statement about some of a kind, said of a plain verb in the present, is
// said of those who do it: Some people believe that ... (…と信じる人もいる),
// Some files contain errors (…ファイルもある; もいる for people and
// animals). The verb takes the noun and もいる or もある after it, which
// carry its tense; the subject goes. The pronoun is so in any tense (Some
// said that ...: …と言った人もいた); an event in the past keeps the noun's
// part (一部の学生が欠席した), and so do a verb with an auxiliary, a denial,
// a passive, and be with its complement.
void some_who_do(int n) {
    constexpr uint32_t PROGRESSIVE = 0x2000, PAST = 0x200000;
    constexpr uint32_t PASSIVE = 0x2000, DENIED = 0x40000;
    TransferWord* verb = xfr_word_at(n);
    int subject = node_child(n, 'S');
    TransferWord* some = xfr_word_at(subject);
    if (!xfr_is(n, "V") || !xfr_is(xfr_at(n).parent, "1") || !verb || verb->wordClass != 0 ||
        verb->conjType == 0 || (xfr_at(n).formFlags & (XFR_COPULA | PASSIVE | DENIED)) ||
        xfr_asked(xfr_at(n).parent) || !some)
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "X"))
            return;
    std::string tail;
    int first = xfr_at(subject).firstChild;
    if (xfr_head_is(some, "some") && xfr_pos_is(some, "pn")) {
        if (xfr_valid(first))
            return;
        tail = "人もい";
    } else {
        const TransferWord* det = xfr_word_at(first);
        if (some->wordClass != 4 || some->posName[3] != 'p' || !some->equivText ||
            (verb->equivFlags & PAST) || !xfr_is(first, "A") || !xfr_pos_is(det, "det") ||
            !xfr_head_is(det, "some") || xfr_valid(xfr_at(first).nextSibling))
            return;
        bool alive = xfr_word_is_kind(some, {cname_code("HUMAN"), cname_code("ANIMAL")});
        tail = std::string(xfr_head_is(some, "people") ? "人" : some->equivText) +
               (alive ? "もい" : "もあ");
    }
    // The verb keeps a progressive of its own (去っている人もいる) and its
    // past, which もいる takes too (盗んだ学生もいた).
    uint32_t flags = verb->equivFlags & (PAST | PROGRESSIVE);
    if (verb->equivFlags != flags)
        return;
    uint32_t own = (xfr_at(n).formFlags & NODE_PROGRESSIVE) ? PROGRESSIVE : flags & PAST;
    bool alive = tail.ends_with("もい");
    if (!xfr_rewrite_in_form(verb, 'S', own, tail.c_str(), alive ? 'I' : 'R'))
        return;
    verb->equivFlags &= ~PROGRESSIVE;
    node_unlink(subject);
}

// Whether subject n is a noun without a determiner (nouns of a compound
// only) in a unit without be: a message's noun and participle.
bool bare_message(int n) {
    if (!xfr_pos_is(xfr_word_at(n), "nou"))
        return false;
    for (int a = xfr_at(n).firstChild; xfr_valid(a); a = xfr_at(a).nextSibling)
        if (!xfr_is(a, "A") || !xfr_pos_is(xfr_word_at(a), "nou"))
            return false;
    for (int i = 0; i < xfr_word_count(); ++i)
        if (xfr_pos_is(xfr_word(i), "be"))
            return false;
    return true;
}

// every on a subject says the statement holds for whichever one: どの…も
// (Every program is threatened: どのプログラムも脅かされている), も standing
// for the subject's particle, in a main clause (a subordinate one gives its
// subject が). A denied or asked statement keeps すべての. no before a counted
// subject, which denies the verb, is どの…も too (No student passed: どの学生
// も合格しなかった, not 学生は合格しなかった); after other (ほかのどの…も). Before
// a present passive, as messages write it, no says that nothing of the kind
// is there: the noun takes が (No file found: ファイルが見つからない). neither
// before the subject is どちらの…も.
void every_one(int n) {
    constexpr uint32_t DENIED = 0x40000, PASSIVE = 0x2000, PAST = 0x10000;
    int v = xfr_at(n).parent;
    const TransferWord* noun = xfr_word_at(n);
    if (!noun || !xfr_is(n, "S") || !xfr_is(v, "V") || !xfr_is(xfr_at(v).parent, "12") ||
        xfr_asked(v) || xfr_there_be(v))
        return;
    // Verbs joined by or after no are denied together (どのプログラムも読みも
    // 変えもしない); a passive of them keeps its topic (ファイルは作成も削除も
    // されない).
    bool joined = false;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        joined = joined || xfr_denied_or(c);
    if (joined && (xfr_at(v).formFlags & PASSIVE))
        return;
    bool denied = joined || (xfr_at(v).formFlags & DENIED) ||
                  (xfr_word_at(v) && (xfr_word_at(v)->equivFlags & XFR_NEGATION));
    // A message of a bare noun and its denied participle, be left out (File
    // not found.), says as no does that the thing is not there: が.
    if (denied && (xfr_at(v).formFlags & (PASSIVE | PAST)) == PASSIVE && bare_message(n)) {
        xfr_set_particle(n, "が");
        return;
    }
    int one = XFR_NONE, other = XFR_NONE;
    for (int a = xfr_at(n).firstChild; xfr_valid(a); a = xfr_at(a).nextSibling) {
        const TransferWord* d = xfr_word_at(a);
        if (xfr_is(a, "A") && xfr_pos_is(d, "num"))
            return;  // no less than 50 people: a bound, not a denial of each
        if (!xfr_is(a, "A") || !xfr_pos_is(d, "det"))
            continue;
        bool none =
            xfr_head_is(d, "no") && denied && xfr_pos_is(noun, "nou") && noun->posName[3] != 'c';
        if (none && (xfr_at(v).formFlags & (PASSIVE | PAST)) == PASSIVE) {
            xfr_set_particle(n, "が");
            return;
        }
        if (xfr_head_is(d, "neither")) {
            xfr_set_particle(n, "も");  // neither file: どちらのファイルも
            return;
        }
        if (xfr_head_is(d, "other"))
            other = a;
        else if (none || (xfr_head_is(d, "every") && !denied))
            one = a;
    }
    if (one == XFR_NONE)
        return;
    xfr_word_at(one)->equivText = "どの";
    xfr_set_particle(n, "も");
    if (other != XFR_NONE)
        xfr_move(one, n, other);  // ほかのどのコロニーも
}

// both on a subject floats after it, as both of does: 少女はどちらもかわいい
// (not 両方の少女は).
void both_float(int n) {
    int v = xfr_at(n).parent;
    if (!xfr_is(n, "S") || !xfr_is(v, "V"))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "&*"))
            return;  // both ... and: 母も父も (particles.cpp)
    for (int a = xfr_at(n).firstChild; xfr_valid(a); a = xfr_at(a).nextSibling) {
        TransferWord* both = xfr_word_at(a);
        if (xfr_is(a, "A") && xfr_pos_is(both, "det") && xfr_head_is(both, "both")) {
            both->equivText = "どちらも";
            xfr_move(a, v, n);
            xfr_at(a).category = xfr_at(a).role = xfr_at(a).role2 = 'D';
            return;
        }
    }
}

// all and both go right before the noun, after a relative clause
// (バグ報告を送ってくれたすべての人々), a possessive or a demonstrative
// (私のすべての努力, これらのすべての人々), as the other determiners do; so do
// more and most made determiners above.
void whole_after_relative(int n) {
    int whole = XFR_NONE, last = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* d = xfr_word_at(c);
        if (xfr_is(c, "A") && xfr_pos_is(d, "det") &&
            (xfr_head_is(d, "all") || xfr_head_is(d, "both") || xfr_head_is(d, "most") ||
             xfr_head_is(d, "more")))
            whole = c;
        else if (whole != XFR_NONE &&
                 (xfr_is(c, "R") ||
                  (xfr_is(c, "A") &&
                   (xfr_pos_is(d, "pad") || xfr_pos_is(d, "ar3") || xfr_pos_is(d, "POS")))))
            last = c;
    }
    if (last != XFR_NONE)
        xfr_move(whole, n, last);
}

// any in the of-phrase of people who are a prepositional object of a verb
// says the statement holds whichever one they are: どの…にも (given to
// children of any religion: どの宗教の子供にも与えられる), も after the
// preposition's particle. Of other nouns any is some (the absence of any
// explanation).
// In a question, a condition or a denial any has become 何か or nothing
// (forms.cpp) and stays so.
void any_of_kind(int n, int any) {
    int of = xfr_at(n).marker, p = xfr_at(n).parent;
    if (!xfr_valid(of) || !xfr_head_is(xfr_word_at(of), "of") || !xfr_valid(p) ||
        xfr_at(p).role != 'K' || !xfr_is(xfr_at(p).parent, "V") ||
        !xfr_word_is_kind(xfr_word_at(p), {cname_code("HUMAN")}))
        return;
    TransferWord* d = xfr_word_at(any);
    const TransferWord* marker = xfr_word_at(xfr_at(p).marker);
    if (!marker || !marker->equivText || !*marker->equivText || xfr_head_is(marker, "of") ||
        !d->equivText || std::strcmp(d->equivText, "どんな") != 0)
        return;
    d->equivText = "どの";
    xfr_set_particle(p, ("!" + std::string(marker->equivText) + "も").c_str());
}

// "any" after without denies every one: 一切の保証なしで (not どんな保証
// なしで); before other on a subject it is whichever of the rest, after it:
// ほかのどの方法でも (in a question or an object, any other is some other).
void any_at_all(int n) {
    const TransferWord* w = xfr_word_at(n);
    if (!w || w->wordClass != 4)
        return;
    int any, other;
    xfr_any_and_other(n, &any, &other);
    if (any == XFR_NONE)
        return;
    int marker = xfr_at(n).marker;
    if (xfr_at(n).role == 'K' && xfr_valid(marker) && xfr_head_is(xfr_word_at(marker), "without")) {
        xfr_word_at(any)->equivText = "一切の";
    } else if (other != XFR_NONE && xfr_is(n, "S") && !xfr_asked(xfr_at(n).parent)) {
        xfr_word_at(any)->equivText = "どの";
        xfr_move(any, n, other);
    } else {
        any_of_kind(n, any);
    }
}

// An adjective standing for its quality: its attributive form, which
// Japanese reads as a noun before ほう or より (美しい, 単純な); an adjective
// of the の kind is its noun before より (暗黙より, not 暗黙のより).
bool quality(int n, const char* tail) {
    TransferWord* w = xfr_word_at(n);
    if (!w || w->wordClass != 2)
        return false;
    if (!*tail && w->conjType == rec_conj_type_of_letter('O')) {
        w->conjType = uint8_t(rec_conj_type_of_letter('0'));
        return true;
    }
    return xfr_rewrite_in_form(w, 'T', 0, tail, '0');
}

// An adjective compared with (better than ugly, rather useful than
// decorative) is its quality before より; a bare adjective as the subject
// of such a comparison (Simple is better than complex) is the side
// preferred, ほうが.
void compared_qualities(int n) {
    if (!xfr_is(n, "K") || !quality(node_child(n, 'C'), ""))
        return;
    int subject = node_child(xfr_at(n).parent, 'S');
    if (quality(subject, "ほう"))
        xfr_set_particle(subject, "が");
}

bool comparative(int n) {
    const TransferWord* w = xfr_word_at(n);
    return w && (w->wordClass == 2 || w->wordClass == 3) &&
           (w->posClass == 2 || xfr_head_is(w, "more") || xfr_head_is(w, "less") ||
            xfr_head_is(w, "fewer"));
}

bool has_than(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_head_is(xfr_word_at(c), "than"))
            return true;
    return false;
}

// N times before a comparative (three times faster) multiplies: 3倍, not the
// 3回 of a count of times.
bool times_count(const TransferWord* w) {
    return w && w->textBase && w->equivText && std::string_view(w->textBase).ends_with("times") &&
           std::string_view(w->equivText).ends_with("回");
}

// The count of times as a multiple (3回: 3倍), or null when the text buffer is full.
const char* multiple(const TransferWord* w) {
    const std::string_view text = w->equivText;
    const int at =
        xbuf_add(std::string(text.substr(0, text.size() - std::strlen("回"))).append("倍").c_str());
    return at < 0 ? nullptr : xbuf_text(at);
}

// much, far, a lot and many before a comparative say by how much: ずっと
// (much better: ずっと良い, many more features: ずっと多くの機能, far more
// useful: ずっと役に立つ), and N times a multiple (three times faster: 3倍
// 速い). Without a than-phrase, whose comparison clears them, the
// comparative writes no より of its own, nor more its もっと.
void degree_of_difference(int n) {
    const TransferWord* w = xfr_word_at(n);
    const bool times = times_count(w);
    if (!xfr_is(n, "DA") || !w ||
        !(times || xfr_head_is(w, "much") || xfr_head_is(w, "far") || xfr_head_is(w, "a lot") ||
          xfr_head_is(w, "many")))
        return;
    int p = xfr_at(n).parent;
    int compared = comparative(p) ? p : XFR_NONE;
    for (int c = xfr_at(p).firstChild; compared == XFR_NONE && xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (c != n && xfr_is(c, "DA") && comparative(c))
            compared = c;
    if (compared == XFR_NONE)
        return;
    const char* degreeText = times ? multiple(w) : "ずっと";
    if (!degreeText)
        return;
    xfr_word_at(n)->equivText = degreeText;
    TransferWord* degree = xfr_word_at(compared);
    if (degree->wordClass == 3 && xfr_head_is(degree, "more")) {
        degree->equivText = "";
        return;
    }
    // Said right before the word compared, after what it is compared with
    // (古いものよりずっと良い).
    int than = node_child(compared, 'K');
    if (compared == p && xfr_valid(than))
        xfr_move(n, p, than);
    if (has_than(compared) || has_than(xfr_at(compared).parent))
        return;
    degree->posClass = degree->posClass == 2 ? 0 : degree->posClass;
    if (degree->equivText && std::string_view(degree->equivText).starts_with("より"))
        degree->equivText += std::strlen("より");
}

// a few or several before a number multiplies it: a few hundred 数百, several
// thousand dollars 数千ドル, a few million 数百万 (not 数100).
void few_hundred(TransferWord* few, TransferWord* number) {
    static const char* const kPowers[][2] = {{"1000", "千"}, {"100", "百"}};
    std::string_view text = number->equivText ? number->equivText : "";
    for (const auto& p : kPowers) {
        if (!text.starts_with(p[0]) ||
            (text.size() > std::strlen(p[0]) && text[std::strlen(p[0])] >= '0' &&
             text[std::strlen(p[0])] <= '9'))
            continue;
        int at =
            xbuf_add((std::string("数") + p[1]).append(text.substr(std::strlen(p[0]))).c_str());
        if (at < 0)
            return;
        number->equivText = xbuf_text(at);
        few->equivText = "";
        return;
    }
}

// A number that counts a unit by the unit's own name (3行, 2週間, 数日) is one
// word with it in Japanese and so comes right before it, after the
// adjectives (three short lines: 短い3行, several European countries:
// ヨーロッパの数か国, not 3短い行).
void count_next_to_unit(int n) {
    const TransferWord* w = xfr_word_at(n);
    if (!w || w->wordClass != 4)
        return;
    int count = XFR_NONE, few = XFR_NONE, last = XFR_NONE;
    for (int a = xfr_at(n).firstChild; xfr_valid(a); a = xfr_at(a).nextSibling) {
        const TransferWord* d = xfr_word_at(a);
        if (!xfr_is(a, "A") || xfr_valid(xfr_at(a).firstChild))
            continue;
        if (xfr_pos_is(d, "det") && d->equivText && std::strcmp(d->equivText, "数") == 0)
            few = count = a;
        else if (xfr_pos_is(d, "num") && few != XFR_NONE)
            few_hundred(xfr_word_at(few), xfr_word_at(a)), count = a;
        else if (xfr_pos_is(d, "num"))
            count = a;
        else if (count != XFR_NONE && xfr_pos_is(d, "adj") && !comparative(a))
            last = a;
    }
    if (last != XFR_NONE && xfr_word_is_kind(w, {cname_code("UNIT")}))
        xfr_move(count, n, last);
}

// A multiple written Nx as the complement of be, with the comparative after
// it (is 3x faster than the old one), says by how much: the comparative is
// the predicate and the multiple its degree (古いものより3倍速い, not より速く
// 3倍である).
void multiple_complement(int n) {
    TransferWord* multiple = xfr_is(n, "V") ? xfr_word_at(n) : nullptr;
    const std::string_view english = multiple && multiple->textBase ? multiple->textBase : "";
    if (!multiple || !multiple->equivText ||
        !std::string_view(multiple->equivText).ends_with("倍") || english.size() < 2 ||
        !english.ends_with("x") || !std::isdigit(uint8_t(english[0])) ||
        !(xfr_at(n).formFlags & XFR_COPULA))
        return;
    int d = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "D") && comparative(c))
            d = c;
    // The comparative's adverbial form (速く) back to its predicate form.
    TransferWord* compared = xfr_word_at(d);
    const std::string_view form = compared && compared->equivText ? compared->equivText : "";
    if (!form.ends_with("く") || form.size() <= std::strlen("く") || compared->conjType != 0)
        return;
    const int stem = xbuf_add(std::string(form.substr(0, form.size() - std::strlen("く"))).c_str());
    if (stem < 0)
        return;
    compared->equivText = multiple->equivText;
    compared->conjType = compared->posClass = 0;
    multiple->equivText = xbuf_text(stem);
    multiple->conjType = XFR_TYPE_ADJECTIVE;
    multiple->posClass = 0;
    xfr_at(n).formFlags &= ~XFR_COPULA;
    if (int than = node_child(n, 'K'); than != XFR_NONE)
        xfr_move(d, n, than);
}

}  // namespace

void xfr_any_and_other(int n, int* any, int* other) {
    *any = *other = XFR_NONE;
    for (int a = xfr_valid(n) ? xfr_at(n).firstChild : XFR_NONE; xfr_valid(a);
         a = xfr_at(a).nextSibling) {
        const TransferWord* d = xfr_word_at(a);
        if (!xfr_is(a, "A") || !xfr_pos_is(d, "det"))
            continue;
        if (xfr_head_is(d, "any"))
            *any = a;
        else if (xfr_head_is(d, "other"))
            *other = a;
    }
}

void xfr_compared_degrees(int n) {
    xfr_post_order(n, degree_of_difference);
    xfr_post_order(n, multiple_complement);
}

void xfr_quantities(int n) {
    xfr_post_order(n, most_of_whole);
    xfr_post_order(n, some_of_kind);
    xfr_post_order(n, more_of_subject);
    xfr_post_order(n, some_who_do);
    xfr_post_order(n, every_one);
    xfr_post_order(n, both_float);
    xfr_post_order(n, whole_after_relative);
    xfr_post_order(n, any_at_all);
    xfr_post_order(n, count_next_to_unit);
    xfr_post_order(n, compared_qualities);
}

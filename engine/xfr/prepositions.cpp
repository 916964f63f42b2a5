// The prepositions for and with by the word that governs them and the kind
// of their object: with as a means (で), as company or the other side of a
// relation (と), as what a person seen holds (を持った); for after a verb of
// searching as what is sought (を求めて), for a person after be or an
// adjective as whom it holds for (にとって), for each as one by one (について).
#include <strings.h>

#include <cstring>

#include "engine/pos/cname.h"
#include "engine/xfr/passes.h"

namespace {

bool phrase_is(const TransferWord* w, const char* english) {
    return w && w->textBase && strcasecmp(w->textBase, english) == 0;
}

// "with" and a thing is the means or the manner, で (守る with two steps:
// 2つの段階で; annotated with content: 内容で; with great care), unless a
// word of joining or matching governs it (compare, combine, agree,
// compatible), whose other side is と as a person's company is. A thing on
// a person that one sees or meets is what the person holds (saw the man
// with the telescope: 望遠鏡を持った男を見た); after another verb the parse
// also hangs the verb's instrument there (covered the child with a blanket).
void means_with(int n) {
    static constexpr const char* JOINING[] = {
        "agree",      "associate", "coincide",  "combine",   "communicate", "compare",
        "compatible", "compete",   "conflict",  "connect",   "consistent",  "cooperate",
        "correspond", "familiar",  "identical", "interfere", "link",        "match",
        "merge",      "mix",       "share",     "equal",     "acquainted",  "comparable",
        "fight",      "negotiate", "align"};
    int p = xfr_at(n).parent;
    TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    const TransferWord* object = xfr_word_at(n);
    if (xfr_at(n).role != 'K' || !phrase_is(w, "with") || !w->equivText || !object ||
        object->wordClass != 4 || xfr_pos_is(object, "pn") ||
        xfr_word_is_kind(object, {cname_code("ANIMATE"), cname_code("ORGANIZATION")}))
        return;
    static constexpr const char* PERCEIVING[] = {"see",  "watch",     "notice",  "meet",
                                                 "know", "recognize", "remember"};
    const TransferWord* head = xfr_word_at(p);
    const TransferWord* verb = xfr_word_at(xfr_at(p).parent);
    bool perceived = false;
    for (const char* perceiving : PERCEIVING)
        perceived = perceived || xfr_head_is(verb, perceiving);
    if (perceived && xfr_at(p).role == 'O' && xfr_word_is_kind(head, {cname_code("HUMAN")}) &&
        !xfr_pos_is(head, "pn") &&
        !xfr_word_is_kind(object, {cname_code("ABSTRACT"), cname_code("TIME"),
                                   cname_code("LOCATION"), cname_code("BODY")})) {
        w->equivText = "を持った";
        return;
    }
    if (std::strcmp(w->equivText, "と") != 0)
        return;
    for (int g : {p, int(xfr_at(p).parent)})
        for (const char* joining : JOINING)
            if (xfr_valid(g) && xfr_head_is(xfr_word_at(g), joining))
                return;
    w->equivText = "で";
}

// "for" after a verb of searching or checking, on the verb or on its
// object, is what is looked for: を求めて (searched the wreckage for
// survivors: 生存者を求めて残骸を探した; check the site for the latest
// information).
// "for" after a verb of using or charging is what the thing goes to: に
// (used for administration: 管理に使われる; charge a fee for the package:
// パッケージに料金を請求する).
void sought_for(int n) {
    static constexpr const char* SEARCHING[] = {
        "search", "scour", "comb",    "hunt",    "look",    "look around", "look about",
        "check",  "scan",  "examine", "inspect", "explore", "browse",      "screen"};
    static constexpr const char* USING[] = {"use", "employ", "charge"};
    int p = xfr_at(n).parent;
    TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    if (xfr_at(n).role != 'K' || !phrase_is(w, "for") || !w->equivText ||
        std::strcmp(w->equivText, "のために") != 0 ||
        xfr_word_is_kind(xfr_word_at(n), {cname_code("TIME")}))
        return;
    int verb = p;
    while (xfr_valid(verb) && (xfr_at(verb).role == 'O' || xfr_at(verb).role == 'K'))
        verb = xfr_at(verb).parent;
    const TransferWord* head = xfr_is(verb, "V") ? xfr_word_at(verb) : nullptr;
    if (!head || !head->textBase)
        return;
    for (const char* searching : SEARCHING)
        if (xfr_head_is(head, searching)) {
            w->equivText = "を求めて";
            return;
        }
    for (const char* using_ : USING)
        if (xfr_head_is(head, using_)) {
            w->equivText = "に";
            return;
        }
}

// "with" after a noun of a relation, an agreement, a fight or a trade names
// the other side, whatever it is (its connection with big business: 大企業
// との関係), not a means. On an object the phrase may be the verb's means
// (opened the meeting with a speech).
void partner_with(int n) {
    int p = xfr_at(n).parent;
    TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    const TransferWord* head = xfr_word_at(p);
    if (xfr_at(n).role == 'K' && phrase_is(w, "with") && head && head->wordClass == 4 &&
        xfr_at(p).role != 'O' &&
        xfr_word_is_kind(head, {cname_code("RELATION"), cname_code("CONTRACT"), cname_code("WAR"),
                                cname_code("FIGHT"), cname_code("TRADE"), cname_code("MEETING")}))
        w->equivText = "と";
}

// "for" a person after an adjective, or opening a sentence of be or of an
// adjective, is whom it holds for: にとって (子供にとって難しすぎる; for
// him, life is fun: 彼にとって、…). After
// another verb (works for him) and before there-be (for beginners there is
// a tutor) it stays のために.
void person_for(int n) {
    int p = xfr_at(n).parent;
    TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    const TransferWord* person = xfr_word_at(n);
    if (xfr_at(n).role != 'K' || !phrase_is(w, "for") || !w->equivText ||
        std::strcmp(w->equivText, "のために") != 0 || !person ||
        !(xfr_word_is_kind(person, {cname_code("HUMAN")}) ||
          (xfr_pos_is(person, "pn") && !phrase_is(person, "it") && !phrase_is(person, "this") &&
           !phrase_is(person, "that"))))
        return;
    // A possessive pronoun stands for a thing (famous for his reading).
    for (const char* owned : {"mine", "yours", "his", "hers", "ours", "theirs"})
        if (phrase_is(person, owned))
            return;
    int verb = xfr_is(p, "V") ? p : xfr_is(p, "12") ? node_child(p, 'V') : XFR_NONE;
    const TransferWord* predicate = xfr_valid(verb) ? xfr_word_at(verb) : nullptr;
    // On a predicate noun the person may be whom it is meant for (a present
    // for my mother): only an opening phrase takes a noun.
    if (!xfr_valid(verb) ||
        !((verb != p && (xfr_at(verb).formFlags & XFR_COPULA)) || xfr_pos_is(predicate, "adj")))
        return;
    w->equivText = "にとって";
}

// "for each" goes through the things one by one: について (for each file,
// it prints its name: 各ファイルについて、…; for each of those files).
void each_for(int n) {
    TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    if (xfr_at(n).role != 'K' || !phrase_is(w, "for") || !w->equivText ||
        std::strcmp(w->equivText, "のために") != 0 || phrase_is(xfr_word_at(n), "other"))
        return;  // each other: one another, no each
    bool each = phrase_is(xfr_word_at(n), "each");
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        each = each || (xfr_is(c, "A") && phrase_is(xfr_word_at(c), "each"));
    if (each)
        w->equivText = "について";
}

// "for" a thing after a predicate noun (a package manager for Debian, a
// tool for text) says what the noun is for, as on any noun: のための before
// it (Debianのためのパッケージマネージャである, 母のための贈り物である). A
// time (it's time for bed) and a length of time are left.
void predicate_noun_for(int n) {
    int p = xfr_at(n).parent;
    TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    const TransferWord* noun = xfr_word_at(p);
    if (xfr_at(n).role == 'K' && phrase_is(w, "for") && w->equivText &&
        std::strcmp(w->equivText, "のために") == 0 && xfr_is(p, "V") &&
        (xfr_at(p).formFlags & XFR_COPULA) && noun && noun->wordClass == 4 &&
        !xfr_pos_is(noun, "pn") && !xfr_word_is_kind(noun, {cname_code("TIME")}) &&
        !xfr_word_is_kind(xfr_word_at(n), {cname_code("TIME")}))
        w->equivText = "のための";
}

}  // namespace

void xfr_for_and_with(int n) {
    each_for(n);
    person_for(n);
    predicate_noun_for(n);
    means_with(n);
    partner_with(n);
    sought_for(n);
}

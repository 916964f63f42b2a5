// Pronouns as Japanese says them: a possessor that is the clause's own doer,
// the reader of a manual or the owner of a body part goes unsaid, and they,
// them and their that stand for things are no 彼ら of people.
#include "dict/pos/cname.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace {

// Whether the possessive names the subject: its own personal pronoun; "its"
// and "their" also a noun of their number (the dog wagged its tail: 尻尾を
// 振った; the students opened their books); its also a mass noun
// (unemployment fell to its lowest level).
bool names_subject(const char* possessive, const TransferWord* subject) {
    static constexpr const char* PAIRS[][2] = {{"my", "I"},    {"your", "you"}, {"his", "he"},
                                               {"her", "she"}, {"our", "we"},   {"their", "they"},
                                               {"its", "it"}};
    bool noun = subject->wordClass == 4 && !xfr_pos_is(subject, "pn");
    for (const auto& pair : PAIRS)
        if (strcasecmp(possessive, pair[0]) == 0)
            return strcasecmp(subject->textBase, pair[1]) == 0 ||
                   (noun && strcasecmp(possessive, "its") == 0 &&
                    (subject->posClass == 0 || subject->posClass == 3)) ||
                   (noun && strcasecmp(possessive, "their") == 0 && subject->posClass == 2);
    return false;
}

// Who does what verb group n says: its subject; of an infinitive without one
// the object of the verb it hangs on (asked the students to open their books:
// 学生たちに本を開くように頼んだ), else that verb's subject, as of a gerund
// that is the verb's object (camels hate leaving their mates).
const TransferWord* doer(int n) {
    int s = node_child(n, 'S');
    if (const TransferWord* w = xfr_word_at(xfr_valid(s) && xfr_at(s).word < 0 ? node_ref(s) : s))
        return w;
    bool gerund = xfr_is(n, "O") && xfr_at(n).role == '5';
    int clause = gerund ? n : xfr_at(n).parent;
    int governor = xfr_is(clause, gerund ? "O" : "6") ? xfr_at(clause).parent : XFR_NONE;
    if (!xfr_is(n, "MO") || !xfr_is(governor, "V"))
        return nullptr;
    const TransferWord* object = gerund ? nullptr : xfr_word_at(node_child(governor, 'O'));
    return object ? object : xfr_word_at(node_child(governor, 'S'));
}

TransferWord* possessive_of(int n) {
    TransferWord* w = xfr_word_at(node_child(n, 'A'));
    return w && xfr_pos_is(w, "pad") && w->textBase ? w : nullptr;
}

// The doer's possessive goes; "own" after it stresses the owner, who is then
// 自分 when a person (I have my own room: 自分の部屋; bring your own lunch),
// while a thing keeps 自身 (each industry has its own journal).
void leave_unsaid(int n, TransferWord* possessive, bool person) {
    possessive->equivText = "";
    for (int c = xfr_at(n).firstChild; xfr_valid(c) && person; c = xfr_at(c).nextSibling)
        if (TransferWord* w = xfr_is(c, "A") ? xfr_word_at(c) : nullptr;
            xfr_pos_is(w, "adj") && xfr_head_is(w, "own"))
            w->equivText = "自分";
}

// The possessive that names the doer of verb group n said without a subject:
// the hearer's of a command, a prohibition among them (don't lose your
// ticket), or the speakers' of a proposal (let's clean our room).
const char* unsaid_doer(int n, const TransferWord* verb) {
    if (verb->equivFlags & EQUIV_VOLITIONAL)
        return "our";
    bool command = (verb->equivFlags & EQUIV_IMPERATIVE) || (xfr_at(n).formFlags & NODE_IMPERATIVE);
    return command ? "your" : nullptr;
}

// Japanese leaves out a possessor that is the clause's own doer (I lost my
// key: 鍵をなくした): the possessive before an object of the verb, before
// what the subject is compared with, or in their prepositional phrases. A
// command's doer is the hearer, so "your" goes there alike (Enter your
// password: パスワードを入力しなさい; on your account page: アカウントページで).
void own_possessor(int n) {
    bool gerund = xfr_is(n, "O") && xfr_at(n).role == '5';
    const TransferWord* verb = xfr_is(n, "VM") || gerund ? xfr_word_at(n) : nullptr;
    const TransferWord* subject = verb ? doer(n) : nullptr;
    const char* owner = verb && !subject ? unsaid_doer(n, verb) : nullptr;
    if (!owner && (!subject || !subject->textBase))
        return;
    bool person = owner || (xfr_pos_is(subject, "pn") && !xfr_head_is(subject, "it")) ||
                  xfr_word_is_kind(subject, {cname_code("ANIMATE")});
    auto drop = [&](int c) {
        TransferWord* w = possessive_of(c);
        if (w &&
            (owner ? strcasecmp(w->textBase, owner) == 0 : names_subject(w->textBase, subject)))
            leave_unsaid(c, w, person);
    };
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (!xfr_is(c, "OQNK"))
            continue;
        // What the subject is compared with: runs faster than her sister, 妹より.
        int owned = xfr_is(c, "K") ? node_child(c, 'O') : c;
        if (!xfr_valid(owned))
            continue;
        drop(owned);
        // An object's own prepositional phrase counts too (a letter from my
        // friend: 友達から手紙をもらった).
        for (int k = xfr_at(owned).firstChild; xfr_valid(k); k = xfr_at(k).nextSibling)
            if (xfr_at(k).role == 'K')
                drop(k);
    }
}

// Whether noun n is set against another (your pen, not mine): its owner is
// then what counts and stays (私のものではなくあなたのペン).
bool contrasted(int n) {
    int g = xfr_at(n).parent;
    return xfr_is(g, "$") && xfr_head_is(xfr_word_at(node_child(g, '&')), "not");
}

// Once the hearer does something in the sentence (if you make a donation,
// you can; a command), "your" anywhere in it is that doer's own and goes too
// (with your tax return: 確定申告に添えて; call me if your cold gets worse:
// 風邪が悪くなったら).
void hearers_possessions(int root) {
    bool hearer = false;
    xfr_post_order(root, [&](int n) {
        const TransferWord* w = xfr_word_at(n);
        const char* owner = w && xfr_is(n, "VM") && !doer(n) ? unsaid_doer(n, w) : nullptr;
        hearer = hearer || (xfr_is(n, "S") && xfr_pos_is(w, "pn") && xfr_hearer(w)) ||
                 (owner && std::strcmp(owner, "your") == 0);
    });
    if (hearer)
        xfr_post_order(root, [](int n) {
            TransferWord* w = xfr_is(n, "A") ? xfr_word_at(n) : nullptr;
            if (xfr_pos_is(w, "pad") && xfr_head_is(w, "your") && !contrasted(xfr_at(n).parent))
                leave_unsaid(xfr_at(n).parent, w, true);
        });
}

// A part of the body is the hearer's own without saying so: "your" before it
// goes (this soap is gentle on your skin: 肌に優しい; wash your hands).
void body_possessor(int n) {
    TransferWord* your = possessive_of(n);
    if (your && strcasecmp(your->textBase, "your") == 0 &&
        xfr_word_is_kind(xfr_word_at(n), {cname_code("BODY")}))
        your->equivText = "";
}

// What the nearest plural before a pronoun names: things, people or animals
// named by a noun, someone a pronoun (they) stands for, or none known.
enum class Plural { None, Thing, People, Someone };

// What a plural noun names: things (MATTER, ABSTRACT, LOCATION, TIME), people
// or animals, or none known.
Plural plural_kind(const TransferWord* noun) {
    if (xfr_word_is_kind(noun, {cname_code("ANIMATE"), cname_code("ORGANIZATION")}))
        return Plural::People;
    if (xfr_word_is_kind(noun, {cname_code("MATTER"), cname_code("ABSTRACT"),
                                cname_code("LOCATION"), cname_code("TIME")}))
        return Plural::Thing;
    // In software's documentation a plural the tree does not place (a
    // placeholder such as FILEs, a term such as executables) names things:
    // the users it speaks of carry a category of people.
    return eng_state().technicalUnit ? Plural::Thing : Plural::None;
}

// A person or a part of a body has someone, not something, as its owner
// (their women, their cheeks).
bool owned_by_someone(int owned) {
    return xfr_word_is_kind(xfr_word_at(owned), {cname_code("HUMAN"), cname_code("BODY")});
}

// Whether node n is the subject or the object of a verb group (a gerund
// object among them).
bool argument_of_verb(int n) {
    int verb = xfr_at(n).parent;
    return xfr_is(n, "SO") && xfr_at(n).role == xfr_at(n).category &&
           (xfr_is(verb, "VMG") || (xfr_is(verb, "O") && xfr_at(verb).role == '5'));
}

// Whether the verb over argument n says no more of it: no complement or
// clause says what it is or does (made it lighter, led them to solve), and
// the verb is no "do" of an action (did it).
bool plain_argument(int n) {
    int verb = xfr_at(n).parent;
    if (xfr_head_is(xfr_word_at(verb), "do"))
        return false;
    for (int c = xfr_at(verb).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "C6"))
            return false;
    return true;
}

// they, them or their of node n whose nearest plural noun before names
// things (you can correct them later): as the subject or the object of a
// verb Japanese leaves it unsaid (後で訂正できる). Elsewhere it is それら or
// その, when no plural of people came before it in the sentence either (the
// spaces between them: それらの間). Answers whether it stood for things.
bool thing_pronoun(int n, Plural nearest, bool people) {
    TransferWord* w = xfr_word_at(n);
    bool possessive = xfr_head_is(w, "their") && xfr_pos_is(w, "pad");
    // Written Japanese refers back to people named by a noun with その too
    // (children and their families: 子供とその家族); "they" stays 彼ら.
    if (possessive && nearest == Plural::People)
        w->equivText = "その";
    // One who receives (gave them the wrong set) is someone.
    if (nearest != Plural::Thing || xfr_is(n, "Q") ||
        !(possessive ||
          (xfr_pos_is(w, "pn") && (xfr_head_is(w, "they") || xfr_head_is(w, "them")))))
        return false;
    // One that a clause or a complement says more of (led them to solve
    // problems) may well be people.
    bool argument = !possessive && argument_of_verb(n);
    if (argument && !plain_argument(n))
        return false;
    if (argument) {
        w->equivText = "";
        xfr_set_particle(n, "");
    } else if (!people && !(possessive && owned_by_someone(xfr_at(n).parent))) {
        w->equivText = possessive ? "その" : "それら";
    }
    return true;
}

}  // namespace

// The words of the tree in the order of the sentence: the nearest plural
// before each they, them and their, and whether one of people came before. A
// pronoun kept as 彼ら counts as people for the ones after it.
void xfr_thing_pronouns(int root) {
    int nodes[XFR_NODE_MAX];
    int count = 0;
    xfr_post_order(root, [&](int n) {
        const TransferWord* w = xfr_word_at(n);
        if (w && w->sourceStart != 0xFFFF && count < XFR_NODE_MAX)
            nodes[count++] = n;
    });
    // A shared group is reached once more through each node that stands for it.
    std::sort(nodes, nodes + count, [](int a, int b) {
        return xfr_word_at(a)->sourceStart < xfr_word_at(b)->sourceStart;
    });
    count = int(std::unique(nodes, nodes + count,
                            [](int a, int b) {
                                return xfr_word_at(a)->sourceStart == xfr_word_at(b)->sourceStart;
                            }) -
                nodes);
    // In software's documentation they and them without a plural before them
    // in the sentence stand for the things the text is about.
    Plural nearest = eng_state().technicalUnit ? Plural::Thing : Plural::None;
    bool people = false;
    for (int n : std::span(nodes, size_t(count))) {
        TransferWord* w = xfr_word_at(n);
        bool noun = w->wordClass == 4 && !xfr_pos_is(w, "pn");
        bool pronoun = xfr_head_is(w, "they") || xfr_head_is(w, "them") || xfr_head_is(w, "their");
        if (pronoun && w->equivText && *w->equivText && !thing_pronoun(n, nearest, people)) {
            nearest = Plural::Someone;
            people = true;
        } else if (!pronoun && noun && w->posClass == 2) {
            nearest = plural_kind(w);
            people = people || nearest == Plural::People;
        }
    }
}

void xfr_own_possessors(int n) {
    xfr_post_order(n, own_possessor);
    hearers_possessions(n);
    xfr_post_order(n, body_possessor);
}

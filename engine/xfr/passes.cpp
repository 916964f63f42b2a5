// The pass sequence and the passes that repair categories and rebuild
// coordinations, auxiliaries, copulas, relatives and punctuation.
#include "engine/xfr/passes.h"

#include <strings.h>

#include <algorithm>

#include "dict/entry/codes.h"
#include "dict/pos/cname.h"
#include "engine/stages/services.h"

namespace {

// --- Category repair ---------------------------------------------------------
int decide_from_children(int n, int guess, int depth) {
    if (depth > XFR_NODE_MAX)
        return 'z';
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        int category = xfr_at(c).category;
        if (xfr_is(c, "!4568CDHLMX"))
            return guess;
        if (category == '*')
            return decide_from_children(c, guess, depth + 1);
        if (xfr_is(c, "79A"))
            return 'S';
        if (xfr_is(c, "NS")) {
            bool enclosed = xfr_is(node_prev_sibling(n), "(") && xfr_is(xfr_at(n).nextSibling, ")");
            return enclosed ? 'z' : guess;
        }
        if (category == 'P')
            return xfr_first_child_is(c, "M") ? guess : 'O';
        if (category == 'R') {
            int next = xfr_at(c).nextSibling;
            if (xfr_valid(next) && xfr_at(next).category == guess)
                return '8';
            if (!xfr_valid(next))
                break;
            c = next;  // the scan goes on after that sibling
            continue;
        }
        if (category == 'V' && node_child(c, 'S') != XFR_NONE)
            return '1';
    }
    return 'z';
}

int category_of_word(const TransferWord& w) {
    switch (w.wordClass) {
        case 0:
            return 'V';
        case 1:
            return std::strncmp(w.posName, "aux", 3) == 0 ? 'X' : 'V';
        case 2:
            return 'A';
        case 3:
            return 'D';
        case 4:
            return 'S';
        case 5:
            return ',';
        case 7:
            return '.';
        default:
            return 0;  // decided from the children
    }
}

// A clause that the parse joined as a conjunct by a subordinating
// conjunction (because, until, after ...: the conjunctions share one part of
// speech) is an adverbial clause: it takes its conjunction inside and goes
// first, as Japanese puts it (列車が止まったので、彼は遅れた).
bool subordinating(int conjunction) {
    const TransferWord* w =
        xfr_at(conjunction).word >= 0 ? xfr_word(xfr_at(conjunction).word) : nullptr;
    return w && w->equivText && *w->equivText && !(xfr_conjunction_class(w) & XFR_COORDINATING);
}

void adverbial_conjunct(int n) {
    int conjunction = node_prev_sibling(n);
    int p = xfr_at(n).parent;
    if (!xfr_is(n, "2") || !xfr_is(conjunction, "&") || !xfr_is(p, "123") ||
        !subordinating(conjunction))
        return;
    int comma = node_prev_sibling(conjunction);
    if (xfr_is(comma, ","))
        node_unlink(comma);
    xfr_move(conjunction, n, XFR_NONE);
    xfr_at(n).category = '3';
    xfr_move(n, p, XFR_NONE);
}

// A clause joined by a comma and but or so to the clause of a subordinate
// clause (since they are common, but you can ...) joins the clause the
// subordinate one hangs on: the parse took it into the subordinate clause,
// which such a conjunction never joins after a comma.
void main_clause_conjunct(int n) {
    int conjunction = node_prev_sibling(n);
    int comma = node_prev_sibling(conjunction);
    int p = xfr_at(n).parent;
    int g = xfr_valid(p) ? xfr_at(p).parent : XFR_NONE;
    int after = p;
    if (xfr_is(g, "V")) {  // the subordinate clause hangs on the main clause's verb
        after = g;
        g = xfr_at(g).parent;
    }
    if (!xfr_is(n, "2") || !xfr_is(conjunction, "&") || !xfr_is(comma, ",") || !xfr_is(p, "3") ||
        !xfr_is(g, "123") ||
        !(xfr_conjunction_class(xfr_word_at(conjunction)) & XFR_MAIN_CLAUSE_LINK))
        return;
    xfr_move(comma, g, after);
    xfr_move(conjunction, g, comma);
    xfr_move(n, g, conjunction);
}

// A subordinate clause that is a sentence of its own (Although that way may
// not be obvious at first.) or a piece of one the parse left in pieces ends
// in its conjunction, as Japanese writes such an afterthought:
// 明らかでないかもしれないが。
void lone_subordinate_clause(int n) {
    int conjunction = node_child(n, '&');
    // The last of several pieces of a sentence, and a condition, end it in
    // the final form, which has no conjunction, nor a conditional form: they
    // stay clauses.
    bool last = !xfr_valid(xfr_at(n).nextSibling);
    bool lastPiece = last && xfr_at(0).firstChild != n;
    bool condition = last && xfr_pos_is(xfr_word_at(conjunction), "cif");
    if (xfr_is(n, "1") && xfr_at(n).parent == 0 && !lastPiece && !condition &&
        xfr_valid(conjunction) && subordinating(conjunction))
        xfr_at(n).category = '3';
}

// The noun just before word w in the source, null when there is none.
TransferWord* noun_before(const TransferWord* w) {
    TransferWord* best = nullptr;
    for (int i = 0; i < xfr_word_count(); ++i) {
        TransferWord* k = xfr_word(i);
        if (k && k->wordClass == 4 && !xfr_pos_is(k, "pn") && k->equivText &&
            k->sourceStart != 0xFFFF && k->sourceStart < w->sourceStart &&
            (!best || k->sourceStart > best->sourceStart))
            best = k;
    }
    return best;
}

// A pronoun of oneself after the verb's first object (wrote the book
// himself, delete the file itself) is no second object, which would come
// first, and the first object is the one the verb acts on. A person's says
// the subject did it without help: 自分で (自分で本を書いた); a thing's
// stresses the noun it follows: 自体 after it (ファイル自体を削除する).
void emphatic_reflexive(int n) {
    int first = xfr_is(n, "V") ? node_child(n, 'Q') : XFR_NONE;
    int second = xfr_valid(first) ? node_child(n, 'O') : XFR_NONE;
    TransferWord* self = xfr_word_at(second);
    const TransferWord* thing = xfr_word_at(first);
    if (!self || !thing || xfr_valid(xfr_at(second).firstChild) || !xfr_pos_is(self, "pn") ||
        !xfr_sense_has(self, {"oneself"}) || self->sourceStart == 0xFFFF ||
        thing->sourceStart == 0xFFFF || self->sourceStart < thing->sourceStart)
        return;
    const bool person = xfr_word_is_kind(self, {cname_code("HUMAN")});
    TransferWord* stressed = person ? nullptr : noun_before(self);
    const int text = stressed ? xbuf_add((std::string(stressed->equivText) + "自体").c_str()) : -1;
    if (!person && text < 0)
        return;
    // The verb's object slot is filled by the first object, its second
    // object slot by nothing.
    XfrState& g = xfr_state();
    for (int i = 0; i < g.argCount; ++i)
        if (g.args[i].filler == first)
            g.args[i].filler = uint16_t(XFR_NONE);
        else if (g.args[i].filler == second)
            g.args[i].filler = uint16_t(first);
    xfr_at(first).category = 'O';
    if (person) {
        xfr_at(second).category = 'D';
        self->equivText = "自分で";
    } else {
        stressed->equivText = xbuf_text(text);
        node_unlink(second);
    }
}

void repair(int n) {
    TransferNode& node = xfr_at(n);
    adverbial_conjunct(n);
    emphatic_reflexive(n);
    lone_subordinate_clause(n);
    main_clause_conjunct(n);
    if (n == 0 || (node.category != 'z' && node.category != '?'))
        return;
    const TransferWord* w = node.word >= 0 ? xfr_word(node.word) : nullptr;
    int category = w ? category_of_word(*w) : 0;
    if (category == 0)
        category = decide_from_children(n, 'V', 0);
    node.category = uint8_t(category);
    if (std::strchr("VMG", category) && xfr_first_child_is(n, "C"))
        node.formFlags |= XFR_COPULA;
}

// --- Elided verbs --------------------------------------------------------------
bool is_form_of_be(const char* head) {
    static const char* const forms[] = {"is", "'s", "am", "'m", "are", "'re", "was", "were"};
    for (const char* form : forms)
        if (head && std::strcmp(head, form) == 0)
            return true;
    return false;
}

// Whether an adverb yes or no stands before the verb node n in its clause.
bool answers_yes_or_no(int n) {
    for (int c = node_prev_sibling(n); xfr_valid(c); c = node_prev_sibling(c)) {
        const TransferWord* w = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        if (w && w->textBase &&
            (strcasecmp(w->textBase, "yes") == 0 || strcasecmp(w->textBase, "no") == 0))
            return true;
    }
    return false;
}

void elided_verb(int n) {
    TransferNode& node = xfr_at(n);
    int x = node_child(n, 'X');
    // Verbs coordinated under one auxiliary (can read and write) are no
    // elided verb: the auxiliary goes to the last of them.
    if (node.category != 'V' || node.word != XFR_NONE || x == XFR_NONE ||
        node_child(n, 'V') != XFR_NONE)
        return;
    const TransferWord* aux = xfr_word(xfr_at(x).word);
    node_set_word(n, "そう", aux && is_form_of_be(aux->textBase) ? 'V' : 'X');
    // After yes or no the answer is the speaker's own: I or we goes
    // (Yes, I can: はい、そうできる).
    const TransferWord* subject = xfr_word_at(node_child(n, 'S'));
    if (answers_yes_or_no(n) && xfr_speaker(subject))
        node_unlink(node_child(n, 'S'));
}

// --- Coordination groups -------------------------------------------------------
// A relative construction under an `8` node is flattened into it.
void flatten_relative(int n, int p) {
    int s = xfr_at(n).nextSibling;
    node_unlink(n);
    if (xfr_valid(s))
        node_unlink(s);
    // The first conjunct, then the other children in order, to the front of p.
    int moved[XFR_NODE_MAX];
    int count = 0;
    int star = node_child(n, '*');
    moved[count++] = star;
    for (int c = xfr_at(n).firstChild; xfr_valid(c) && count < XFR_NODE_MAX;
         c = xfr_at(c).nextSibling)
        if (c != star)
            moved[count++] = c;
    int after = XFR_NONE;
    for (int i = 0; i < count; ++i) {
        if (xfr_at(moved[i]).category == '*')
            xfr_at(moved[i]).category = '8';
        xfr_move(moved[i], p, after);
        after = moved[i];
    }
    int first = xfr_at(p).firstChild;
    if (!xfr_valid(s) || !xfr_valid(first))
        return;
    node_insert(s, first, XFR_NONE);
    int second = xfr_at(first).nextSibling;
    int third = xfr_valid(second) ? xfr_at(second).nextSibling : XFR_NONE;
    if (!xfr_valid(third))
        return;
    int copy = node_clone(s);
    if (copy == XFR_NONE)
        return;
    node_insert(copy, third, XFR_NONE);
    int last = XFR_NONE;
    for (int c = xfr_at(s).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (!xfr_is(c, "CN"))
            continue;
        int part = node_clone(c);
        if (part == XFR_NONE)
            return;
        node_insert(part, copy, last);
        last = part;
    }
}

// Modifiers joined by and or or before one noun share its の: each but the
// last of the kinds that take it is written bare (32ビットまたは64ビットの整数,
// ユーザーごとまたはグループごとの制限).
void joined_modifiers(int g, int category) {
    if (category != 'A' || node_child(g, '&') == XFR_NONE)
        return;
    const int takesNo[] = {rec_conj_type_of_letter('O'), rec_conj_type_of_letter('4')};
    int last = XFR_NONE;
    for (int c = xfr_at(g).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A"))
            last = c;
    for (int c = xfr_at(g).firstChild; xfr_valid(c) && c != last; c = xfr_at(c).nextSibling) {
        TransferWord* w = xfr_is(c, "A") ? xfr_word_at(c) : nullptr;
        if (w && (w->conjType == takesNo[0] || w->conjType == takesNo[1]))
            w->conjType = uint8_t(rec_conj_type_of_letter('0'));
    }
}

// A list of noun phrases set off by commas (Paris, Rome and Berlin) is
// written with 、 throughout: パリ、ローマ、ベルリン; "and" between two of
// them stays と.
void listed_nouns(int g, int category) {
    if (category == 0 || !std::strchr("SOQ", category) || node_child(g, ',') == XFR_NONE)
        return;
    int conjunction = node_child(g, '&');
    TransferWord* w = xfr_valid(conjunction) && xfr_at(conjunction).word >= 0
                          ? xfr_word(xfr_at(conjunction).word)
                          : nullptr;
    if (w && w->textBase && std::strcmp(w->textBase, "and") == 0)
        w->equivText = "、";
}

// Two noun phrases set against each other by a comma and not (a way of
// life, not a religion; freedom, not price) say the denied one first and
// ではなく after it: 宗教ではなく生き方, 価格ではなく自由. not denies no verb
// there, and the comma goes. As predicates with the copula the denied noun
// already ends in the copula's で, and はなく follows it.
void contrasted_nouns(int g, bool copula) {
    int conjunction = node_child(g, '&');
    TransferWord* w = xfr_word_at(conjunction);
    if (!w || !xfr_head_is(w, "not"))
        return;
    int conjuncts[2], count = 0;
    for (int c = xfr_at(g).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (c != conjunction && !xfr_is(c, ",") && count < 3)
            conjuncts[std::min(count++, 1)] = c;
    if (count != 2)
        return;
    int second = conjuncts[1];
    w->equivFlags &= ~0x200u;  // the negation
    w->equivText = copula ? "はなく" : "ではなく";
    if (int comma = node_child(g, ','); comma != XFR_NONE)
        node_unlink(comma);
    xfr_move(second, g, XFR_NONE);
    xfr_move(conjunction, g, second);
}

// only before the first of complements joined by but (not only smart but
// also kind): it stays with them, for the not only ... but of their
// predicates.
bool only_before_but(int c) {
    if (!xfr_is(c, "D") || !xfr_head_is(xfr_word_at(c), "only"))
        return false;
    for (int k = xfr_at(c).nextSibling; xfr_valid(k); k = xfr_at(k).nextSibling)
        if (xfr_is(k, "&") && xfr_head_is(xfr_word_at(k), "but"))
            return true;
    return false;
}

void group(int n) {
    TransferNode& node = xfr_at(n);
    if (n == 0 || node_child(n, '*') == XFR_NONE || node.category == 'X')
        return;
    int p = node.parent;
    if (node.category == 'R' && xfr_is(p, "8")) {
        flatten_relative(n, p);
        return;
    }
    if (node.word != XFR_NONE)
        return;  // the node's own word would be lost
    int g = node_new('$');
    if (g == XFR_NONE)
        return;
    TransferNode& self = xfr_at(n);
    self.word = int16_t(-g);
    xfr_at(g).parent = int16_t(n);
    int lastConjunct = XFR_NONE;
    for (int c = self.firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        TransferNode& child = xfr_at(c);
        if (child.category == '*') {
            xfr_move(c, g, XFR_LAST);
            child.category = self.category == 'W' ? 'U' : self.category;
            child.formFlags = rec_merge_flags2(child.formFlags, self.formFlags);
            lastConjunct = c;
        } else if (xfr_is(c, ",&") || (lastConjunct == XFR_NONE && only_before_but(c))) {
            xfr_move(c, g, XFR_LAST);
        } else if (lastConjunct == XFR_NONE && xfr_is(c, "PR")) {
            // A prepositional phrase or a relative the parse put before the
            // first conjunct (keeps the name and the date in the file; the
            // files and directories it creates) modifies the whole group and
            // stays with the node.
        } else if (lastConjunct == XFR_NONE || !xfr_valid(next)) {
            break;
        } else {
            xfr_move(c, lastConjunct, XFR_LAST);
        }
        c = next;
    }
    listed_nouns(g, self.category);
    joined_modifiers(g, self.category);
    contrasted_nouns(g, self.category == 'C' && xfr_pos_is(xfr_word_at(p), "be"));
}

// --- Auxiliaries ---------------------------------------------------------------
constexpr uint32_t EQUIV_MAYBE = 0x800000;  // かもしれない of may, might

void aux_into(int x, int v) {
    int xw = xfr_at(x).word;
    xfr_future_supposition(x, v);
    xfr_modal_reading(x, v);
    // After a modal of ability, duty or will, a state verb says the act
    // (住むことができる, 働かなければならない, 働く): its ている is for what
    // holds. A supposition keeps it (知っているかもしれない, 住んでいるだろう).
    TransferWord* verb = xfr_word(xfr_at(v).word);
    if (TransferWord* w = xfr_word(xw); w && verb && std::strncmp(w->posName, "aux", 3) == 0 &&
                                        !(w->equivFlags & (EQUIV_MAYBE | EQUIV_SUPPOSITION)))
        verb->equivFlags &= ~EQUIV_PROGRESSIVE;
    // The perfect (have + past participle) reads as the past (終えた), but as
    // ている when the verb is passive, progressive, stative or negated
    // (翻訳されている, 待っている, 住んでいる, まだ食べていない), and the past
    // perfect as ていた; under will or would it is a state supposed
    // (終えているだろう). The tense of have's own equivalent (持っている) is
    // not the verb's.
    if (TransferWord* w = xfr_word(xw);
        w && std::strncmp(w->posName, "hav", 3) == 0 && !xfr_had_better(x, v)) {
        uint32_t nodes = xfr_at(v).formFlags | xfr_at(x).formFlags;
        bool lasting = (nodes & (NODE_PASSIVE | NODE_PROGRESSIVE | NODE_PAST)) ||
                       (verb && (verb->equivFlags &
                                 (EQUIV_PROGRESSIVE | EQUIV_NEGATION | EQUIV_SUPPOSITION))) ||
                       (w->equivFlags & EQUIV_NEGATION);
        // Experience and a completion just now are predicates of their own in
        // the present (行ったことがある, 終えたところである).
        uint32_t form = xfr_perfect_reading(x, v) ? 0 : lasting ? EQUIV_PROGRESSIVE : EQUIV_PAST;
        w->equivFlags = (w->equivFlags & ~(EQUIV_PROGRESSIVE | EQUIV_PAST)) | form;
    }
    int m = node_ref(v);
    if (m != XFR_NONE) {
        for (int c = xfr_at(m).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
            if (xfr_at(c).category == 'V' && xfr_at(c).word >= 0)
                word_merge_flags(xfr_at(c).word, xw);
    } else if (xfr_at(v).word >= 0) {
        word_merge_flags(xfr_at(v).word, xw);
    } else {
        // Verbs coordinated under the auxiliary: the last takes it (読んで書ける).
        int last = XFR_NONE;
        for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
            if (xfr_at(c).category == 'V' && xfr_at(c).word >= 0)
                last = c;
        if (last != XFR_NONE) {
            word_merge_flags(xfr_at(last).word, xw);
            xfr_at(last).formFlags |= xfr_at(x).formFlags & NODE_PAST;  // 書けた
        }
    }
    TransferWord* aux = xfr_word(xw);
    if (aux)
        aux->owner = uint16_t(v);
    for (int c = xfr_at(x).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        xfr_move(c, v, XFR_LAST);
        c = next;
    }
    if (aux && aux->equivFlags != 0)
        xfr_at(v).partner = int16_t(x);  // the auxiliary's equivalent gets a span of its own
    node_merge_into(x, v);
    xfr_at(x).parent = int16_t(v);
}

void auxiliary(int x) {
    int v = xfr_at(x).parent;
    if (xfr_at(x).category != 'X' || !xfr_is(v, "V"))
        return;
    if (node_child(x, '*') == XFR_NONE) {
        aux_into(x, v);
        return;
    }
    if (xfr_at(v).word < 0)
        return;
    int g = node_new('$');
    if (g == XFR_NONE)
        return;
    int verbWord = xfr_at(v).word;
    xfr_at(v).word = int16_t(-g);
    xfr_at(g).parent = int16_t(v);
    for (int c = xfr_at(x).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        if (xfr_at(c).category == '*') {
            int copy = node_clone(v);
            int w = word_copy(verbWord);
            if (copy != XFR_NONE && w != XFR_NONE) {
                xfr_at(copy).word = int16_t(w);
                node_insert(copy, g, XFR_LAST);
                aux_into(c, copy);
            }
        } else {
            xfr_move(c, g, XFR_LAST);
        }
        c = next;
    }
    node_dissolve(x);
}

// --- Copulas ---------------------------------------------------------------------
constexpr int TYPE_NO_ENDING = 'U';  // 形動２: a noun equivalent as a copula's predicate

void give_type_if_none(TransferWord* w) {
    if (w && w->conjType == 0)
        w->conjType = uint8_t(rec_conj_type_of_letter(TYPE_NO_ENDING));
}

// Node flags that only the sentence's last predicate shows: past, present,
// question, imperative.
constexpr uint32_t SENTENCE_FINAL_NODE = 0x10000 | 0x8000 | 0x800000 | 0x400000;

void copula(int n, int depth) {
    TransferNode& node = xfr_at(n);
    if (!(node.formFlags & XFR_COPULA) || n == 0 || depth > XFR_NODE_MAX)
        return;
    int c = node_child(n, 'C');
    if (c != XFR_NONE) {
        int m = node_ref(n);
        if (m != XFR_NONE) {
            for (int k = xfr_at(m).firstChild; xfr_valid(k); k = xfr_at(k).nextSibling)
                copula(k, depth + 1);
            return;
        }
        TransferNode& comp = xfr_at(c);
        if (node.word >= 0 && comp.word >= 0) {
            // The equivalent comes from the complement, tense and the like
            // from the copula.
            TransferWord former = xfr_state().words[node.word];
            TransferWord& w = xfr_state().words[node.word];
            w = xfr_state().words[comp.word];
            w.equivFlags = rec_merge_flags(w.equivFlags, former.equivFlags);
            if (former.equivFlags & REC_FLAG_FIELD)
                w.equivValue = former.equivValue;  // a modal's ending (疲れているにちがいない)
            give_type_if_none(&w);
        } else if (node_ref(c) != XFR_NONE) {
            // Coordinated complements (happy and healthy) each become a
            // predicate; tense and the like end the last one: 幸せで健康だった.
            const TransferWord* be = node.word >= 0 ? xfr_word(node.word) : nullptr;
            uint32_t copulaFlags = be ? be->equivFlags : 0;
            int g = node_ref(c);
            node.word = comp.word;
            xfr_at(g).parent = int16_t(n);
            int last = XFR_NONE;
            for (int k = xfr_at(g).firstChild; xfr_valid(k); k = xfr_at(k).nextSibling)
                if (xfr_at(k).category == 'C')
                    last = k;
            for (int k = xfr_at(g).firstChild; xfr_valid(k); k = xfr_at(k).nextSibling) {
                bool final = !be || k == last;
                flags_merge_node(k, final ? node.formFlags : node.formFlags & ~SENTENCE_FINAL_NODE);
                if (xfr_at(k).category != 'C')
                    continue;
                xfr_at(k).category = 'V';
                if (TransferWord* w = xfr_word(xfr_at(k).word)) {
                    w->equivFlags = rec_merge_flags(w->equivFlags, !be     ? node.formFlags
                                                                   : final ? copulaFlags
                                                                           : 0);
                    give_type_if_none(w);
                }
            }
        } else if (int clause = comp.word < 0 ? node_child(c, 'V') : XFR_NONE; clause != XFR_NONE) {
            // A clause (the truth is that he was tired) keeps its tense to
            // itself, and the adverbials before its subject (that in winter
            // the road is closed): 疲れていたということである, 冬に道路が….
            comp.formFlags = 0;
            for (int k = xfr_at(c).firstChild; xfr_valid(k);) {
                int next = xfr_at(k).nextSibling;
                if (k != clause && !xfr_is(k, "&"))
                    xfr_move(k, clause, XFR_NONE);
                k = next;
            }
        }
        node_merge_into(c, n);
        return;
    }
    int p = node.parent;
    if (node.category == 'C' && p != 0 && xfr_is(p, "V") && xfr_at(p).word == XFR_NONE) {
        node.category = 'V';
        node_merge_into(p, n);
    }
}

// --- Relative and elliptic nodes ---------------------------------------------------
// An adverb or prepositional phrase that the parse hung on a relative clause
// after its verb (the book which I bought yesterday, the people I met in
// Spain) belongs to the verb, so that it follows the clause's subject:
// 私が昨日買った本, 私がスペインで会った人々.
void relative_adjuncts(int n) {
    int v = node_child(n, 'V');
    const TransferWord* verb = v != XFR_NONE ? xfr_word(xfr_at(v).word) : nullptr;
    if (!verb)
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        int start = node_first_word_start(c);
        if (c != v && start != 0xFFFF && start > verb->sourceStart)
            xfr_move(c, v, XFR_LAST);
        c = next;
    }
}

void relative(int n) {
    TransferNode& node = xfr_at(n);
    int p = node.parent;
    if (node.category == 'R')
        relative_adjuncts(n);
    if (node.category == 'R' && node.word >= 0 && p != 0 && xfr_is(p, "8") &&
        xfr_at(p).word == XFR_NONE) {
        xfr_at(p).word = node.word;
        node_dissolve(n);
        node.word = XFR_NONE;
    } else if (node.category == 'N' && node.word == XFR_NONE && !xfr_valid(node.firstChild) &&
               xfr_is(p, "V")) {
        node_set_word(n, "そう", 0);
    }
}

// A when-clause right after the object of its clause's verb, when that object
// is a time (I remember the day when we first met), is a relative clause on
// it, not a clause of time: 私たちが最初に会った日を覚えている.
void time_relative(int n) {
    if (!xfr_is(n, "3"))
        return;
    int conjunction = node_child(n, '&');
    TransferWord* when = xfr_word_at(conjunction);
    int parent = xfr_at(n).parent;
    int verb = xfr_is(parent, "V") ? parent : node_child(parent, 'V');
    int object = XFR_NONE;
    for (int c = xfr_valid(verb) ? xfr_at(verb).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (xfr_is(c, "O"))
            object = c;
    const TransferWord* time = xfr_word_at(object);
    if (!when || !when->textBase || strcasecmp(when->textBase, "when") != 0 || !time ||
        time->sourceStart == 0xFFFF || when->sourceStart == 0xFFFF ||
        when->sourceStart != time->sourceStart + time->sourceLength + 1 ||
        !xfr_word_is_kind(time, {cname_code("TIME")}))
        return;
    xfr_at(n).category = 'R';
    xfr_at(conjunction).category = 'D';
    when->equivText = "";
    xfr_move(n, object, XFR_LAST);
}

void set_texts(TransferNode& node, const char* pre, const char* close) {
    node.preText = int16_t(xbuf_add(pre));
    node.closeText = int16_t(xbuf_add(close));
}

}  // namespace

void xfr_category_repair(int n) {
    xfr_post_order(n, repair);
    xfr_post_order(n, time_relative);
}
void xfr_elided_verbs(int n) {
    xfr_post_order(n, elided_verb);
}
void xfr_coordination_groups(int n) {
    xfr_post_order(n, group);
}
void xfr_auxiliaries(int n) {
    xfr_post_order(n, auxiliary);
}
void xfr_copulas(int n) {
    xfr_post_order(n, [](int k) { copula(k, 0); });
}
void xfr_relative_nodes(int n) {
    xfr_post_order(n, relative);
}

void xfr_punctuation_texts(int n) {
    if (!xfr_valid(n))
        return;
    int first = xfr_at(n).firstChild;
    int end = xfr_at(n).nextSibling;  // where the children end after a dissolve
    int category = xfr_at(n).category;
    bool dissolved = false;
    if (n != 0 && (category == '@' || category == '`') && xfr_is(first, "7")) {
        node_dissolve(n);
        dissolved = true;
    } else if (category == '`') {
        set_texts(xfr_at(n), "（", "）");
    } else if (category == ':') {
        set_texts(xfr_at(n), "、", "、");
    } else if (category == ';') {
        set_texts(xfr_at(n), " ― ", " ― ");
    }
    for (int c = first; xfr_valid(c) && !(dissolved && c == end);) {
        int next = xfr_at(c).nextSibling;
        xfr_punctuation_texts(c);
        c = next;
    }
}

// A list left open (gzip, bzip2, etc.) ends in など, which its last member
// takes right after it, with no comma between: gzip、bzip2など.
void xfr_open_lists(int n) {
    int commas[8];
    int count = 0;
    xfr_post_order(n, [&](int k) {
        const TransferWord* w = xfr_word_at(k);
        int comma = node_prev_sibling(k);
        if (count < 8 && w && w->equivText && std::strcmp(w->equivText, "など") == 0 &&
            xfr_is(comma, ","))
            commas[count++] = comma;
    });
    for (int i = 0; i < count; ++i)
        node_unlink(commas[i]);
}

void xfr_run_passes(int unitFlags) {
    bool direct = unitFlags & XFR_DIRECT_ORDER;
    xfr_category_repair(0);
    xfr_setting_values(0);
    xfr_closing_appositions(0);
    xfr_whether_objects(0);
    xfr_noun_infinitives(0);
    xfr_focus_scope(0);
    xfr_coordinated_complements(0);
    xfr_elided_verbs(0);
    xfr_coordination_groups(0);
    xfr_result_participles(0);
    xfr_times_since(0);
    xfr_negation_scope(0);
    xfr_present_passives(0);
    xfr_present_sayings(0);
    xfr_auxiliaries(0);
    xfr_copulas(0);
    xfr_existence(0);
    xfr_places_of_being(0);
    xfr_phases(0);
    xfr_desires(0);
    xfr_intentions(0);
    xfr_activities(0);
    xfr_reported_states(0);
    xfr_periphrastic_modals(0);
    xfr_excess(0);
    xfr_interrogative_determiners(0);
    xfr_questions(0);
    xfr_skill_adverbs(0);
    xfr_passive_agents(0);
    xfr_near_misses(0);
    xfr_emphasis(0);
    xfr_predicate_notes(0);
    xfr_punctuation_texts(0);
    xfr_open_lists(0);
    if (direct) {
        xfr_dash_clauses(0);
        xfr_braces(0);
    }
    xfr_modifier_order(0);
    xfr_node_flags_to_words(0);
    xfr_gapped_verb_groups(0);
    xfr_requests(0);
    xfr_descriptions(0);
    xfr_prohibitions(0);
    xfr_relative_nodes(0);
    xfr_roles(0);
    xfr_range_adjuncts(0);
    xfr_own_possessors(0);
    xfr_thing_pronouns(0);
    xfr_noun_phrases(0);
    xfr_quantities(0);
    xfr_complement_order(0);
    if (!direct) {
        xfr_head_final(0);
        xfr_clause_adverbials(0);
        xfr_floating_words(0);
    }
    xfr_coordinated_verbs(0);
    xfr_commands_and_consequences(0);
    xfr_ranges(0);
    xfr_rates(0);
    xfr_means_done(0);
    xfr_enabled_doings(0);
    xfr_sentence_adverbs(0);
    xfr_set_off_adverbs(0);
    xfr_recurring_days(0);
    xfr_floated_counts(0);
    xfr_compared_degrees(0);
    xfr_comparatives(0);
    xfr_noun_flags_to_verbs(0);
    xfr_joined_sentences(0);
    xfr_negated_adverbials(0);
    xfr_plain_negatives(0);
    xfr_category_flags(0);
    xfr_coordination_flags(0);
    xfr_particles(0);
    xfr_steps_after_then(0);
    xfr_joined_verbs(0);
    xfr_honorifics(0);
}

// The passes that move word-form flags (focus, negation, tense, politeness,
// questions) to the word that shows them in Japanese.
#include "engine/xfr/passes.h"

#include "dict/entry/codes.h"
#include "dict/entry/layout.h"
#include "dict/equiv/generate.h"
#include "dict/pos/cname.h"
#include "dict/records/record.h"
#include "engine/gen/conjugate.h"
#include "engine/stages/services.h"
#include "platform/text/convert.h"

#include <strings.h>

#include <cctype>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

constexpr uint32_t FOCUS_BITS = 0x6000008;  // even, the two focus forms
constexpr uint32_t SCOPE_BITS = 0x28808010;
constexpr int CONJ_GODAN_R = 9;  // row of the conjugation types: ラ行五段

// The first child of n with any of the node flags.
int flagged_child(int n, uint32_t flags) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_at(c).formFlags & flags)
            return c;
    return XFR_NONE;
}

// Whether the search stops at the conjunct n instead of going on to its parent.
bool conjunct_stops(int n) {
    int p = xfr_at(n).parent;
    if (!xfr_valid(p) || xfr_at(p).category == 'X' || node_child(p, '*') != n)
        return true;
    int f = flagged_child(p, 0xF0);
    return f == XFR_NONE || (xfr_at(f).formFlags & 0x10);
}

enum class Scope { Focus, Negation };

// The last conjunct of the phrase n, else n: "also" on joined phrases is も
// after the last (猫と犬も好きだ), the others keep their と.
int last_conjunct(int n) {
    int m = xfr_at(n).word == XFR_NONE ? n : node_ref(n);
    int category = m == n ? '*' : xfr_at(n).category;
    int last = n;
    for (int c = xfr_valid(m) ? xfr_at(m).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (xfr_at(c).category == category)
            last = c;
    return last;
}

// The node a focus or negation flag of n's word applies to.
int scope_of(int n, Scope kind, uint32_t bits) {
    int prev = n;
    for (int s = n, depth = 0; xfr_valid(s) && depth <= XFR_NODE_MAX; ++depth) {
        int p = xfr_at(s).parent;
        int category = xfr_at(s).category;
        if (category == '*') {
            if (conjunct_stops(s))
                return s;
        } else if (xfr_is(s, ",;:")) {
            return prev;
        } else if (xfr_is(s, "VMG")) {
            // "also" on the verb: も on its object, else on its subject.
            int also = kind == Scope::Focus && (bits & EQUIV_FOCUS_ALSO) && s != n
                           ? node_child(s, node_child(s, 'O') != XFR_NONE ? 'O' : 'S')
                           : XFR_NONE;
            return also != XFR_NONE ? last_conjunct(also) : s;
        } else if (kind == Scope::Negation && xfr_is(s, "R")) {
            // A participle after its noun keeps its not (含まない行).
            return s;
        } else if (kind == Scope::Negation && xfr_is(s, "3") && node_child(s, 'V') != XFR_NONE) {
            // unless: the adverbial clause's own predicate, the last of joined
            // ones, which takes the conjunction, unless that one denies itself
            // (or no matches were found), which a second denial would undo.
            const int last = xfr_joined_clause_verb(s);
            bool denied = xfr_valid(last) && xfr_none_subject(node_child(last, 'S'));
            for (int c = last; xfr_valid(c) && !denied;
                 c = c == last ? xfr_at(last).firstChild : xfr_at(c).nextSibling)
                denied = xfr_word_at(c) && (xfr_word_at(c)->equivFlags & XFR_NEGATION);
            return xfr_valid(last) && !denied ? last : node_child(s, 'V');
        } else if (kind == Scope::Focus) {
            if (category == '+' && (xfr_at(s).formFlags & 0x80)) {
                int next = xfr_at(s).nextSibling;
                int v = xfr_is(next, "1") ? node_child(next, 'V') : XFR_NONE;
                int subject = v != XFR_NONE ? node_child(v, 'S') : XFR_NONE;
                if (subject != XFR_NONE)
                    return subject;
            } else if (xfr_is(s, "SNOKQE")) {
                bool nameUnder = (bits & EQUIV_FOCUS_ALSO) && xfr_is(p, "P") &&
                                 xfr_pos_is(xfr_word_at(p), "npr") &&
                                 xfr_is(xfr_at(p).parent, "SNOKQE");
                return nameUnder ? xfr_at(p).parent : s;
            } else if (xfr_is(s, "PHI")) {
                return s;
            }
        }
        prev = s;
        s = p;
    }
    return xfr_at(n).parent;
}

void move_scope(int n, Scope kind, uint32_t mask) {
    TransferWord* w = xfr_word_at(n);
    uint32_t bits = w ? w->equivFlags & mask : 0;
    if (!bits || (kind == Scope::Negation && xfr_at(n).category == 'X'))
        return;
    int s = scope_of(n, kind, bits);
    if (!xfr_valid(s))
        return;
    flags_clear_down(n, bits);
    flags_push_down(s, bits);
    w->owner = uint16_t(s);
}

// "Not" before a subject that names all of a kind (Not all birds can fly, Not
// everyone agrees) denies that all do, not that any does: the predicate stays
// affirmative and the sentence ends in わけではない (すべての鳥が飛べるわけでは
// ない). The subject or its determiner carries UNIVERSAL, or an adverb of the
// verb does (is not always sorted: 常にソートされるわけではない).
void partial_negation(int n) {
    TransferWord* w = xfr_word_at(n);
    int clause = xfr_at(n).parent;
    int v = xfr_is(clause, "1") ? node_child(clause, 'V') : XFR_NONE;
    if (xfr_is(clause, "V")) {
        v = clause;
        clause = xfr_at(v).parent;
    }
    int subject = v != XFR_NONE ? node_child(v, 'S') : XFR_NONE;
    TransferWord* mark =
        xfr_valid(clause) && xfr_is(clause, "1") ? xfr_word_at(node_child(clause, 'Y')) : nullptr;
    if (!xfr_is(n, "D") || !w || !(w->equivFlags & EQUIV_NEGATION) || subject == XFR_NONE ||
        !mark || !mark->equivText || std::strcmp(mark->equivText, "。") != 0)
        return;
    bool universal = xfr_sense_has(xfr_word_at(subject), {"UNIVERSAL"});
    for (int c = xfr_at(subject).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        universal = universal || (xfr_is(c, "A") && xfr_sense_has(xfr_word_at(c), {"UNIVERSAL"}));
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        universal =
            universal || (c != n && xfr_is(c, "D") && xfr_sense_has(xfr_word_at(c), {"UNIVERSAL"}));
    if (!universal)
        return;
    w->equivFlags &= ~EQUIV_NEGATION;
    mark->equivText = xfr_unit_flags() & UNIT_POLITE ? "わけではありません。" : "わけではない。";
}

void coordinated_complement(int n) {
    int p = xfr_at(n).parent;
    if (!(xfr_at(n).formFlags & 0x10) || !xfr_valid(p))
        return;
    int c = node_child(p, '*');
    TransferWord* cw = xfr_word_at(c);
    if (c == XFR_NONE || !(xfr_at(c).formFlags & 0x40000) || !cw || !(cw->equivFlags & 0x2000000))
        return;
    flags_push_down(node_next_of(n, '*'), EQUIV_FOCUS_ALSO);
    flags_clear_down(c, 0x2000000);
    flags_push_down(c, 0x10000);
}

void emphasis(int n) {
    if (!(xfr_at(n).formFlags & 0x20))
        return;
    int g = node_governor(n);
    if (!xfr_valid(g))
        return;
    flags_push_down(g, EQUIV_FOCUS_ALSO);
    if (xfr_is(g, "VMGACJzSNOKQE") && (xfr_at(g).formFlags & 0x40000))
        return;
    int category = xfr_at(g).category;
    if (node_child(g, category) != XFR_NONE) {
        int target = node_next_of(n, category);
        if (xfr_valid(target) && !(flags_of(target) & EQUIV_NEGATION))
            flags_push_down(target, EQUIV_NEGATION);
    } else if (xfr_at(n).category == '+') {
        int clause = node_next_of(n, '1');
        if (clause != XFR_NONE)
            flags_push_down(node_child(clause, 'V'), EQUIV_NEGATION);
    }
}

// Whether a past do comes before the verb w (Did not find any settings): a
// command has no past, so the clause is a statement whose subject was left
// out, as messages leave it (設定が見つからなかった).
bool past_do_before(const TransferWord* w) {
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* d = xfr_word(i);
        if (d && d != w && d->sourceStart < w->sourceStart && xfr_pos_is(d, "dovc"))
            return true;
    }
    return false;
}

// Whether does stands before the verb w, with only not between (If set, does
// not print the header): a command takes the bare do, so the clause says what
// a program does, its subject left out (ヘッダを表示しない).
bool singular_do_before(const TransferWord* w) {
    const TransferWord* before = nullptr;
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* d = xfr_word(i);
        if (d && d != w && d->sourceStart < w->sourceStart && !xfr_pos_is(d, "avn") &&
            (!before || d->sourceStart > before->sourceStart))
            before = d;
    }
    return before && xfr_pos_is(before, "dovs");
}

void node_flags_to_word(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!w)
        return;
    const bool imperative = xfr_at(n).formFlags & NODE_IMPERATIVE;
    const bool past = imperative && past_do_before(w);
    const bool statement = past || (imperative && singular_do_before(w));
    if (past)
        xfr_at(n).formFlags = (xfr_at(n).formFlags & ~NODE_IMPERATIVE) | NODE_PAST;
    else if (statement)
        xfr_at(n).formFlags &= ~NODE_IMPERATIVE;
    uint32_t node = xfr_at(n).formFlags;
    uint32_t before = w->equivFlags;
    w->equivFlags = rec_merge_flags(before, rec_flag_mask(node));
    if (statement)
        w->equivFlags &= ~EQUIV_IMPERATIVE;
    if ((xfr_unit_flags() & UNIT_DECLARATIVE) && (node & 0x400000))
        w->equivFlags &= ~0x4u;
    if (xfr_pieces())  // a piece without a subject is a fragment, no imperative
        w->equivFlags &= ~EQUIV_IMPERATIVE;
    // A verb said by an adjective (like: 同様な) names a state, which nobody
    // is told to be: without a subject it describes (-hと同様である).
    if (imperative && w->conjType > XFR_TYPE_LAST_VERB)
        w->equivFlags &= ~EQUIV_IMPERATIVE;
    if ((node & 0x40400) == 0x40400 && (w->equivFlags & 0x1000000))
        w->equivFlags = (w->equivFlags & ~0x1000000u) | 0x100;
    if ((node & 0x1000) && !(node & 0xC00) && (node & 0x4))
        w->equivFlags |= 0x20;
    bool progressiveAdded = (w->equivFlags & 0x2000) && !(before & 0x2000);
    if (progressiveAdded && ((node & XFR_COPULA) || xfr_pos_is(w, "br1")))
        w->equivFlags &= ~0x2000u;
    // A command asks for the act, not for the state a state verb's ている
    // gives (住みなさい, 家で働きなさい); be + -ing keeps it.
    if ((node & NODE_IMPERATIVE) && !(node & NODE_PROGRESSIVE))
        w->equivFlags &= ~EQUIV_PROGRESSIVE;
    // In documentation a participle after its noun that not denies names the
    // kind by what it never does: the plain negative (パターンを含まない行),
    // not 含んでいない; everyday text keeps the state (帽子をかぶっていない男).
    const bool documentation = eng_state().technicalUnit || eng_state().technicalDocument;
    if (documentation && xfr_is(n, "R") && (w->equivFlags & XFR_NEGATION) && !(node & NODE_PASSIVE))
        w->equivFlags &= ~EQUIV_PROGRESSIVE;
}

void noun_flags_to_verb(int n) {
    const TransferWord* w = xfr_word_at(n);
    int c = node_child(n, 'N');
    const TransferWord* cw = xfr_word_at(c);
    if (!w || !(w->equivFlags & 0x800) || !cw)
        return;
    uint32_t bits = cw->equivFlags & 0x4000008;
    if (bits) {
        flags_clear_down(c, bits);
        flags_push_down(n, bits);
    }
}

void negated_adverbial(int n) {
    const TransferWord* w = xfr_word_at(n);
    int c = node_child(n, '8');
    if (!xfr_pos_is(w, "avt") || !(w->equivFlags & 0x80000000u) || c == XFR_NONE)
        return;
    int first = xfr_at(c).firstChild;
    if (xfr_valid(first) && std::strchr("VMGACJz", xfr_at(first).role) && xfr_at(first).role)
        flags_push_down(first, EQUIV_NEGATION);
}

// A fallback piece that is a verb alone: a predicate like a clause's verb.
bool verb_piece(int n) {
    const TransferWord* w = xfr_word_at(n);
    return xfr_pieces() && xfr_at(n).parent == 0 && w && w->wordClass == 0 && w->conjType > 0;
}

// Whether node n lies inside an adverbial clause: a clause joined to another
// in an if- or when-clause (if the caller owns the file and locking is not
// set) is part of the condition and stays plain with it (設定されなければ).
// A clause that ends the sentence is its predicate whatever the parse.
bool inside_adverbial(int n) {
    for (int p = xfr_valid(n) ? xfr_at(n).parent : XFR_NONE; xfr_valid(p); p = xfr_at(p).parent)
        if (xfr_is(p, "3"))
            return xfr_last_start(n) != xfr_last_start(0);
    return false;
}

// Whether the object of verb node n asks (what to do, how to use it).
bool asked_infinitive(int n) {
    for (int o = xfr_at(n).firstChild; xfr_valid(o); o = xfr_at(o).nextSibling)
        for (int m = xfr_is(o, "O") ? xfr_at(o).firstChild : XFR_NONE; xfr_valid(m);
             m = xfr_at(m).nextSibling)
            for (int c = xfr_is(m, "M") ? xfr_at(m).firstChild : XFR_NONE; xfr_valid(c);
                 c = xfr_at(c).nextSibling)
                if (xfr_asks(c))
                    return true;
    return false;
}

// 知る states knowing with ている (知っている) but denies it in the plain form
// (知らない, 知らなかった): a negated verb of knowing drops its state. Not
// knowing what to do is not grasping it: わからない.
void plain_negative(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!w || !(w->equivFlags & EQUIV_NEGATION) || !w->equivText || w->conjType != CONJ_GODAN_R ||
        std::strcmp(w->equivText, "知") != 0)
        return;
    w->equivFlags &= ~EQUIV_PROGRESSIVE;
    if (asked_infinitive(n))
        w->equivText = "わか";
}

// The last child of n in the category, or fallback without one.
int last_child_of_category(int n, int category, int fallback) {
    int last = fallback;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_at(c).category == category)
            last = c;
    return last;
}

// The word of n, or of the last of the verbs joined under n.
TransferWord* verb_of(int n) {
    return xfr_word_at(xfr_at(n).word < 0 && xfr_is(n, "V") ? last_child_of_category(n, 'V', n)
                                                            : n);
}

// The verb of the nearest command at or above n.
TransferWord* commanding_verb(int n) {
    for (int depth = 0; xfr_valid(n) && depth <= XFR_NODE_MAX; ++depth, n = xfr_at(n).parent) {
        TransferWord* verb = verb_of(n);
        if (verb && (verb->equivFlags & EQUIV_IMPERATIVE))
            return verb;
    }
    return nullptr;
}

// "please" with a command asks: the verb takes てください in either style
// (座ってください) and please itself writes nothing, nor does the comma that
// set it off (Speak more slowly, please); of verbs joined under one node the
// last shows it. The parse may hang a final ", please" on a clause inside the
// command (If you have any questions, please call me): it still asks with the
// command. Without a command (Yes, please) please stays どうぞ.
void request(int n) {
    TransferWord* please = xfr_word_at(n);
    if (!xfr_is(n, "D") || !please || !please->textBase ||
        strcasecmp(please->textBase, "please") != 0)
        return;
    int p = xfr_at(n).parent;
    TransferWord* verb = commanding_verb(p);
    if (!verb)
        return;
    verb->equivFlags |= EQUIV_POLITE;
    please->equivText = "";
    for (int c : {node_prev_sibling(n), int(xfr_at(n).nextSibling)})
        if (xfr_is(c, ",") && xfr_word_at(c))
            xfr_word_at(c)->equivText = "";
}

bool help_line();
bool final_stop();

// An adjective that does not conjugate and does not end as a verb does (同じ)
// takes the copula, so that the polite style reaches it (-Dと同じです).
void copula_for_adjective(TransferWord* w) {
    if (!w || !w->equivText || w->conjType != 0 || !xfr_pos_is(w, "adj"))
        return;
    const std::string_view text(w->equivText);
    const bool verbal = text.empty() || text.ends_with("た") || text.ends_with("る") ||
                        text.ends_with("い") || text.ends_with("だ");
    if (!verbal)
        w->conjType = uint8_t(rec_conj_type_of_letter('U'));
}

// A sentence without a verb said by its adjective or predicate alone
// (Equivalent to -D., Ready.): in the polite style, with its final stop, it
// ends in です or ます (-Dと同等です, 準備ができています) as a sentence with its
// verb does; a line without a stop stays plain. The adjective may stand on
// the unit itself or head the predicate of one (Same as -D.: an adjective with
// its complement).
bool verbless_sentence(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!xfr_is(n, "12") || !xfr_is(xfr_at(n).parent, "z") || !w || !w->equivText || !final_stop())
        return false;
    copula_for_adjective(w);
    return w->conjType > 0;
}

// A command not to do something says in the plain style that it must not be
// done (画面に触れてはいけない, 決して開けてはいけない), as instructions and
// notices write it; the bare な form (触るな) is rough. A polite or pleaded
// command keeps ないでください; a help line says what is not done (上書きしない).
// Only verbs: an adjective has no such form.
void prohibition(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!w ||
        (w->equivFlags & (EQUIV_IMPERATIVE | EQUIV_NEGATION | EQUIV_POLITE)) !=
            (EQUIV_IMPERATIVE | EQUIV_NEGATION) ||
        (xfr_unit_flags() & UNIT_POLITE) || w->wordClass != 0 || w->conjType == 0 ||
        w->conjType > XFR_TYPE_LAST_VERB || help_line())
        return;
    if (xfr_te_form_then(w, "はいけ"))
        w->equivFlags &= ~EQUIV_IMPERATIVE;
}

// "any" in a condition or a question asks whether there is some: 何か質問が
// あれば, 何か質問がありますか; under a negation it writes nothing (お金を持って
// いない). Elsewhere it stays どんな (どんなコンピュータ).
const char* any_text(int v) {
    uint32_t flags = flags_of(v) | (xfr_word_at(v) ? xfr_word_at(v)->equivFlags : 0);
    int clause = xfr_at(v).parent;
    const TransferWord* conjunction =
        xfr_is(clause, "3") ? xfr_word_at(node_child(clause, '&')) : nullptr;
    bool question = (flags & EQUIV_QUESTION) || xfr_asked(v);
    if (flags & EQUIV_NEGATION)
        return "";
    return question || xfr_pos_is(conjunction, "cif") ? "何か" : nullptr;
}

// anything, anyone and anybody under a negation are 何も and 誰も, which take
// no case particle (何も見なかった), as nothing and nobody are.
const char* denied_pronoun(const TransferWord* w) {
    static constexpr const char* PAIRS[][2] = {
        {"anything", "何も"}, {"anyone", "誰も"}, {"anybody", "誰も"}};
    if (!w || !w->textBase || std::strncmp(w->posName, "pn", 2) != 0)
        return nullptr;
    for (const auto& pair : PAIRS)
        if (strcasecmp(w->textBase, pair[0]) == 0)
            return pair[1];
    return nullptr;
}

// any of a subject or an object that the statement holds for whichever one
// is chosen is どんな … でも, which stands for the case particle (どんなペンでも
// 使える, どんな子供でもそれができる). Documentation says that of what a
// command or an adverbial clause does (ignore any whitespace, after any
// startup files are read) without any: the plain noun (空白を無視する, 起動
// ファイルが読まれた後で). False when any is left as it is.
bool free_choice(TransferWord* any, int noun, int v) {
    const bool documentation = eng_state().technicalUnit || eng_state().technicalDocument;
    const bool command = eng_state().helpLine || (xfr_at(v).formFlags & NODE_IMPERATIVE);
    const bool adverbial = xfr_is(xfr_at(v).parent, "3");
    if (xfr_is(noun, "SO") && xfr_at(noun).parent == v &&
        !(documentation && (command || adverbial))) {
        xfr_at(noun).particle = int16_t(pool_add("!でも"));
        return true;
    }
    if (!documentation || !(command || adverbial))
        return false;
    any->equivText = "";
    return true;
}

void some_in_doubt(int n) {
    TransferWord* any = xfr_word_at(n);
    const char* denied = denied_pronoun(any);
    bool determiner =
        xfr_pos_is(any, "det") && any->textBase && strcasecmp(any->textBase, "any") == 0;
    if (!denied && !determiner)
        return;
    int p = xfr_at(n).parent;
    for (int depth = 0; xfr_valid(p) && depth <= XFR_NODE_MAX; ++depth, p = xfr_at(p).parent)
        if (xfr_is(p, "V")) {
            const char* text = any_text(p);
            if (determiner && text)
                any->equivText = text;
            else if (determiner)
                free_choice(any, xfr_at(n).parent, p);
            else if (denied && text && !*text)
                any->equivText = denied;
            return;
        }
}

// A clause joined to the one before by and, so or but (I came and she left):
// the clauses keep their order, so the first clause's predicate, which the
// order passes put last, goes back in front of the conjunction and its comma.
// A comma alone joins as and does (He is tired, I am hungry), and a clause
// before such a comma (I'm fine, thank you) is no question either.
bool coordinated_clause(int n) {
    int conjunction = node_prev_sibling(n);
    if (xfr_is(xfr_at(n).nextSibling, ",") && !xfr_valid(conjunction))
        return true;
    if (!xfr_clause_link(conjunction) && !xfr_is(conjunction, ","))
        return false;
    int front =
        xfr_is(node_prev_sibling(conjunction), ",") ? node_prev_sibling(conjunction) : conjunction;
    int p = xfr_at(n).parent;
    int v = node_next_of(xfr_at(n).nextSibling, 'V');
    if (v != XFR_NONE)
        xfr_move(v, p, node_prev_sibling(front));
    return true;
}

// "please" with a command asks politely in either style: the command takes
// てください and the adverb writes nothing (ここに来てください).
// A please that the parse gave to the clause before the command (If you
// have any questions, please ask me) is the command's too.
bool pleaded_under(int n) {
    bool pleaded = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* w = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        if (w && w->textBase && strcasecmp(w->textBase, "please") == 0) {
            w->equivText = "";
            pleaded = true;
        }
    }
    return pleaded;
}

bool pleaded_command(int n, int verb) {
    if (!(flags_of(verb) & EQUIV_IMPERATIVE))
        return false;
    bool pleaded = pleaded_under(n);
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        int clauseVerb = xfr_is(c, "3") ? node_child(c, 'V') : XFR_NONE;
        if (clauseVerb == XFR_NONE || !pleaded_under(clauseVerb))
            continue;
        pleaded = true;
        // The comma that set please off goes with it.
        for (int k = xfr_at(clauseVerb).firstChild; xfr_valid(k);) {
            int next = xfr_at(k).nextSibling;
            if (xfr_is(k, ","))
                node_unlink(k);
            k = next;
        }
    }
    return pleaded;
}

// Whether the unit ends its sentence with a stop or an exclamation mark.
bool final_stop() {
    bool stop = false;
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* w = xfr_word(i);
        stop = stop || (w && w->textBase &&
                        (std::strcmp(w->textBase, ".") == 0 || std::strcmp(w->textBase, "!") == 0));
    }
    return stop;
}

// Whether the unit speaks to the reader (you, your, yourself), exclaims or
// opens with now (now, now that): a command in it (Make sure you have a
// copy., Read this first!, Now save the file.) tells the reader what to do.
// The words of a procedure's steps (then, next, first, finally) do not: a
// manual writes its steps as what is done (次に、サーバーを再起動する).
bool addresses_reader() {
    const TransferWord* first = nullptr;
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* w = xfr_word(i);
        if (w && w->textBase && w->sourceStart != 0xFFFF &&
            (!first || w->sourceStart < first->sourceStart))
            first = w;
    }
    for (const char* step : {"now", "now that"})
        if (first && strcasecmp(first->textBase, step) == 0)
            return true;
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* w = xfr_word(i);
        if (!w || !w->textBase)
            continue;
        for (const char* you : {"you", "your", "yourself", "yours", "!"})
            if (strcasecmp(w->textBase, you) == 0)
                return true;
    }
    return false;
}

// A help line: a command without a final stop (copy directories
// recursively: a help line, a label or a list item), or a command of a verb
// in its technical sense beside a noun in one (Print a usage message.), or
// in a technical document any command with its stop that does not speak to
// the reader (Use this file rather than the default.). Its command says what
// is done (コピーする; in the polite style 表示します), as a program's help and
// its manual write it, not as an order (コピーしなさい, コピーしてください).
bool help_line() {
    if (!final_stop())
        return true;
    // A sentence with its purpose (Run tar -x to extract the files.) tells
    // the reader what to do: it stays a command. An infinitive that
    // qualifies a noun (an alternate manpath to use) is no purpose.
    bool purpose = false;
    for (int n = 0; n < xfr_node_count() && !purpose; ++n)
        purpose =
            xfr_is(n, "6") && node_child(n, 'M') != XFR_NONE && xfr_is(xfr_at(n).parent, "V1");
    const EngineState& s = eng_state();
    return !purpose &&
           ((s.technicalUnit && s.helpLine) || (s.technicalDocument && !addresses_reader()));
}

// A note in brackets that sends the reader on, a verb without a subject,
// ends as a noun in plain and polite pages alike: (rcs(1)を参照),
// (例セクションも参照).
bool note_reference(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!eng_state().noteUnit || !xfr_is(n, "V1") || !w ||
        !(xfr_sense_has(w, {"READER"}) || xfr_head_is(w, "see also")) ||
        w->conjType != rec_conj_type_of_letter('X') || xfr_valid(node_child(n, 'S')) ||
        (xfr_valid(xfr_at(n).parent) && xfr_valid(node_child(xfr_at(n).parent, 'S'))))
        return false;
    flags_clear_down(n, EQUIV_SENTENCE_FINAL);
    w->conjType = 0;
    return true;
}

void category_flags(int n) {
    TransferNode& node = xfr_at(n);
    int v = node_child(n, 'V');
    switch (node.category) {
        case '2':
            if (!coordinated_clause(n))
                flags_push_down(v, EQUIV_QUESTION);
            break;
        case 'A':
            if (flags_of(n) & 0x1000)
                flags_push_down(n, 0x100000);
            break;
        case '8':
        case 'P':
            if (flags_of(n) & 0x80000)
                flags_clear_down(v, 0x302000);
            else if ((node.formFlags & 0x8) && v != XFR_NONE && (xfr_at(v).formFlags & 0x10000))
                flags_clear_down(v, (xfr_at(v).formFlags & 0x8000) ? 0x100000 : 0x200000);
            break;
        case '5': {
            int c = node.firstChild;
            if (!xfr_valid(c) || !xfr_valid(node.parent) ||
                !(xfr_at(node.parent).formFlags & 0x10000))
                break;
            if (xfr_at(c).formFlags & 0x10000) {
                flags_clear_down(c, 0x200000);
            } else if (xfr_at(c).formFlags & 0x8000) {
                flags_clear_down(c, 0x100000);
                flags_push_down(c, 0x200000);
            }
            break;
        }
        default:
            break;
    }
    // Adverbial clauses (3) stay plain: 若かったとき、…住んでいました.
    // Verbs joined under a node without a word (reads and writes): the last.
    // A help line takes the style as a description does (コピーします).
    const bool polite = xfr_unit_flags() & UNIT_POLITE;
    if (note_reference(n))
        return;
    if (xfr_is(n, "VzC") && xfr_is(node.parent, "12%z") && !inside_adverbial(node.parent)) {
        int target = node.word < 0 && xfr_is(n, "V") ? last_child_of_category(n, 'V', n) : n;
        const bool pleaded = pleaded_command(n, target);
        // A polite sentence that sends the reader elsewhere (See the
        // description of -f.) asks: 参照してください.
        const bool asks = polite && final_stop() && xfr_sense_has(xfr_word_at(target), {"READER"});
        const bool help = !pleaded && !asks && (flags_of(target) & EQUIV_IMPERATIVE) && help_line();
        if (help)
            flags_clear_down(target, EQUIV_IMPERATIVE);
        if (pleaded || (polite && !xfr_partially_denied(n)))
            flags_push_down(target, EQUIV_POLITE);
        if (polite && !pleaded && xfr_is(n, "V") && xfr_is(node.parent, "12") &&
            xfr_is(xfr_at(node.parent).parent, "z") && final_stop())
            copula_for_adjective(xfr_word_at(target));
    } else if (polite && (verb_piece(n) || verbless_sentence(n)))
        flags_push_down(n, EQUIV_POLITE);
}

// The honorific text of w: the first later sense of its record that carries
// the chosen sense's features and then the plain feature EQUIV_POLITE (a verb's stem
// for a request, 知らせる: お知らせ; the hearer's thing, 手紙: お手紙). Null
// when there is none.
const char* honorific_text(const TransferWord* w) {
    int polite = cname_code("POLITE");
    if (polite <= 0 || !w->equivRecord || !w->frameSlots || !w->frameValues || !w->textBase)
        return nullptr;
    long lists = (reinterpret_cast<const uint8_t*>(w->textBase) - w->frameValues) / 2;
    auto feature = [&](const SenseRecord& s, int k) {
        return s.firstFeature + k < lists ? rec_get_list(w->frameValues, s.firstFeature + k) : -1;
    };
    SenseRecord chosen, sense;
    ent_get_sense(w->equivRecord, &chosen);
    for (const uint8_t* at = w->equivRecord + ENT_SENSE_SIZE; at + ENT_SENSE_SIZE <= w->frameSlots;
         at += ENT_SENSE_SIZE) {
        ent_get_sense(at, &sense);
        if (sense.featureCount != chosen.featureCount + 1 ||
            feature(sense, chosen.featureCount) != polite)
            continue;
        bool same = true;
        for (int k = 0; k < chosen.featureCount; ++k)
            same = same && feature(sense, k) == feature(chosen, k);
        if (same)
            return w->textBase + sense.equivalent;
    }
    return nullptr;
}

// In the polite style the hearer's thing takes its honorific form where the
// lexicon gives one (your letter: お手紙, your family: ご家族); "thank you
// for your" holds its object's possessive itself. The object of a command
// asked with てください stays plain, as the plain verb form does (名前を書いて
// ください); one asked with an honorific stem takes it (ご注文をご確認ください).
void honorific_noun(int n) {
    TransferWord* w = xfr_word_at(n);
    const TransferWord* governor = xfr_word_at(xfr_at(n).parent);
    if (!w || w->wordClass != 4 || !(xfr_unit_flags() & UNIT_POLITE) ||
        (governor && governor->conjType != 0 && (governor->equivFlags & EQUIV_IMPERATIVE)))
        return;
    bool hearers = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* a = xfr_is(c, "A") ? xfr_word_at(c) : nullptr;
        hearers = hearers || (a && xfr_pos_is(a, "pad") && a->textBase &&
                              strcasecmp(a->textBase, "your") == 0);
    }
    const TransferWord* verb = xfr_is(n, "O") ? xfr_word_at(xfr_at(n).parent) : nullptr;
    size_t length = verb && verb->textBase ? std::strlen(verb->textBase) : 0;
    hearers = hearers || (length > 5 && strcasecmp(verb->textBase + length - 5, " your") == 0);
    if (const char* text = hearers ? honorific_text(w) : nullptr)
        w->equivText = text;
}

// A humble predicate names its speaker itself, so the subject I or we is
// left out: お + stem + する (ご注文の品が発送されたことをお知らせする) and
// いただく (水をいただきたいです).
void humble_speaker(int n) {
    const TransferWord* verb = xfr_is(n, "V") ? xfr_word_at(n) : nullptr;
    int s = node_child(n, 'S');
    TransferWord* subject = xfr_word_at(s);
    if (!verb || !verb->equivText || !xfr_speaker(subject))
        return;
    const char* text = verb->equivText;
    bool humble = std::strncmp(text, "いただ", std::strlen("いただ")) == 0 ||
                  ((std::strncmp(text, "お", std::strlen("お")) == 0 ||
                    std::strncmp(text, "ご", std::strlen("ご")) == 0) &&
                   verb->conjType == rec_conj_type_of_letter('X'));
    if (!humble)
        return;
    subject->equivText = "";
    xfr_at(s).particle = int16_t(pool_add(""));
}

// A command in the polite style whose verb has an honorific stem asks with
// the stem and ください, as a letter or a shop does (お知らせください, ご確認
// ください); other verbs keep てください, and a prohibition its own form.
void honorific_request(int n) {
    TransferWord* w = xfr_is(n, "V") ? xfr_word_at(n) : nullptr;
    if (!w || w->conjType == 0 || !(xfr_unit_flags() & UNIT_POLITE) ||
        (w->equivFlags & (EQUIV_IMPERATIVE | EQUIV_POLITE | EQUIV_NEGATION)) !=
            (EQUIV_IMPERATIVE | EQUIV_POLITE))
        return;
    const char* stem = honorific_text(w);
    char text[GEN_TEXT_SIZE];
    if (!stem || std::snprintf(text, sizeof text, "%sください", stem) >= int(sizeof text))
        return;
    const char* made = pool_text(pool_add(text));
    if (!made)
        return;
    w->equivText = made;
    w->conjType = 0;
    w->equivFlags &= ~(EQUIV_IMPERATIVE | EQUIV_POLITE);
}

void coordination_flags(int n) {
    uint32_t own = xfr_at(n).formFlags & 0xF0;
    int group = xfr_at(n).parent;
    if (!own || !xfr_is(group, "$") || !xfr_valid(xfr_at(group).parent))
        return;
    int category = xfr_at(xfr_at(group).parent).category;
    int last = XFR_NONE;
    bool allFocus = true;
    for (int c = xfr_at(group).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_at(c).category == category) {
            last = c;
            allFocus = allFocus && (flags_of(c) & 0x2000000);
        }
    for (int c = xfr_at(group).firstChild; xfr_valid(c) && c != last; c = xfr_at(c).nextSibling)
        if (xfr_at(c).category == category)
            flags_clear_down(c, own == 0x80 && allFocus ? EQUIV_SENTENCE_FINAL | 0x2000000
                                                        : EQUIV_SENTENCE_FINAL);
}

}  // namespace

bool xfr_partially_denied(int n) {
    const TransferWord* mark = xfr_word_at(node_child(xfr_at(n).parent, 'Y'));
    return mark && mark->equivText && std::strncmp(mark->equivText, "わけでは", 8) == 0;
}

void xfr_focus_scope(int n) {
    XfrPreOrder().walk(n, [](int k) {
        xfr_focus_adverb(k);
        move_scope(k, Scope::Focus, FOCUS_BITS);
        return true;
    });
}
void xfr_coordinated_complements(int n) {
    xfr_post_order(n, coordinated_complement);
}
void xfr_negation_scope(int n) {
    XfrPreOrder().walk(n, [](int k) {
        partial_negation(k);
        move_scope(k, Scope::Negation, SCOPE_BITS | EQUIV_NEGATION);
        return true;
    });
}
void xfr_emphasis(int n) {
    xfr_post_order(n, emphasis);
}
void xfr_node_flags_to_words(int n) {
    xfr_post_order(n, node_flags_to_word);
}
void xfr_requests(int n) {
    xfr_post_order(n, request);
    xfr_post_order(n, some_in_doubt);
}
// A placeholder of command documentation: a word in capitals of three or more
// letters read on the fly as the noun its lowercase form is (FILE, SOURCE),
// where an unknown acronym is a name (IBM, BBQ).
bool placeholder(const TransferWord* w) {
    constexpr uint16_t ON_THE_FLY = 0x100;
    if (!w || !(w->marks & ON_THE_FLY) || !w->textBase || std::strncmp(w->posName, "nou", 3) != 0)
        return false;
    int n = 0;
    while (std::isupper(static_cast<unsigned char>(w->textBase[n])))
        ++n;
    const char* rest = w->textBase + n;  // a plural marker may follow (FILEs)
    return n >= 3 && (!*rest || *rest == ' ' || *rest == 's' || *rest == '(');
}

void xfr_descriptions(int) {
    bool described = false;
    for (int i = 0; i < xfr_word_count() && !described; ++i)
        described = placeholder(xfr_word(i));
    if (!described)
        return;
    for (int i = 0; i < xfr_word_count(); ++i)
        if (TransferWord* w = xfr_word(i))
            w->equivFlags &= ~EQUIV_IMPERATIVE;
}
void xfr_prohibitions(int n) {
    xfr_post_order(n, prohibition);
}
void xfr_noun_flags_to_verbs(int n) {
    xfr_post_order(n, noun_flags_to_verb);
}
void xfr_negated_adverbials(int n) {
    xfr_post_order(n, negated_adverbial);
}
void xfr_plain_negatives(int n) {
    xfr_post_order(n, plain_negative);
}
void xfr_category_flags(int n) {
    xfr_post_order(n, category_flags);
}
void xfr_coordination_flags(int n) {
    xfr_post_order(n, coordination_flags);
}
void xfr_honorifics(int n) {
    xfr_post_order(n, honorific_request);
    xfr_post_order(n, honorific_noun);
    xfr_post_order(n, humble_speaker);
}

void xfr_joined_sentences(int root) {
    int first = node_child(root, '1');
    if (first == XFR_NONE)
        return;
    uint32_t bits = flags_of(node_child(first, 'V')) & EQUIV_PAST_ANY;
    if (xfr_unit_flags() & UNIT_POLITE)
        bits |= EQUIV_POLITE;
    if (!bits)
        return;
    for (int c = node_next_of(xfr_at(first).nextSibling, '1'); c != XFR_NONE;
         c = node_next_of(xfr_at(c).nextSibling, '1'))
        if (xfr_first_child_is(c, ":"))
            flags_push_down(node_child(c, 'V'), bits);
}

std::string xfr_form_text(const TransferWord* w, char formLetter, uint32_t flags,
                          const char* tail) {
    char text[GEN_TEXT_SIZE] = {}, second[GEN_TEXT_SIZE] = {}, join[GEN_TEXT_SIZE] = {};
    if (!w || !w->equivText || w->conjType == 0)
        return {};
    text_copy(text, sizeof text, w->equivText);
    int form = gen_form_of_letter(formLetter);
    uint8_t kept = 0;
    if (gen_conjugate(w->conjType, &form, &kept, flags, 0, text, second, join) < 0)
        return {};
    return std::string(text) + second + tail;
}

bool xfr_rewrite_in_form(TransferWord* w, char formLetter, uint32_t flags, const char* tail,
                         int typeLetter) {
    std::string text = xfr_form_text(w, formLetter, flags, tail);
    int offset = text.empty() ? -1 : xbuf_add(text.c_str());
    if (offset < 0)
        return false;
    w->equivText = xbuf_text(offset);
    w->conjType = uint8_t(rec_conj_type_of_letter(typeLetter));
    return true;
}

bool xfr_te_form_then(TransferWord* verb, const char* tail) {
    constexpr uint32_t EQUIV_TE = 0x2;
    std::string text = xfr_form_text(verb, 'Y', EQUIV_TE, tail);
    const char* made = text.empty() ? nullptr : pool_text(pool_add(text.c_str()));
    if (!made)
        return false;
    verb->equivText = made;
    verb->conjType = uint8_t(rec_conj_type_of_letter('I'));
    return true;
}

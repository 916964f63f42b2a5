// The passes that order constituents: noun-phrase modifiers and complements,
// the head-final order, clause adverbials, from/to ranges and sentence
// adverbs, and the direct-order mode's dash clauses and braces.
#include "dict/pos/cname.h"
#include "engine/xfr/passes.h"

#include "engine/stages/services.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr uint32_t NODE_SENTENCE_ADVERB = 0x40000;  // a verb with a sentence adverb
constexpr uint32_t NODE_ADVERB_LAST = 0x2;          // the adverb that goes last

constexpr uint32_t EQUIV_PASSIVE_VOICE = 0x1000;

int start_of(int n) {
    return node_first_word_start(n);
}

// Whether w is a verbal noun with する (削除する, コピーする): a stem of
// kanji or katakana that stands as a noun.
bool verbal_noun(const TransferWord* w) {
    const unsigned char* t = w ? reinterpret_cast<const unsigned char*>(w->equivText) : nullptr;
    return t && w->conjType == rec_conj_type_of_letter('X') && std::strlen(w->equivText) >= 4 &&
           (t[0] == 0x83 || t[0] >= 0x88);
}

// The O child's first child is a G (a gerund object).
bool object_is_gerund(int n) {
    int o = node_child(n, 'O');
    return o != XFR_NONE && xfr_first_child_is(o, "G");
}

bool p_with_gerund_object(int n) {
    return xfr_is(n, "P") && xfr_first_child_is(n, "O") &&
           xfr_first_child_is(xfr_at(n).firstChild, "G");
}

bool clause_like(int c) {
    return xfr_is(c, "4:") || (xfr_is(c, "8") && xfr_first_child_is(c, "VMGC")) ||
           (xfr_is(c, "S") && xfr_first_child_is(c, "G")) || p_with_gerund_object(c) ||
           node_child(c, '7') != XFR_NONE;
}

bool dependent_clause(int c) {
    return xfr_is(c, "45") || node_child(c, '7') != XFR_NONE || node_child(c, '9') != XFR_NONE ||
           (xfr_is(c, "8") && xfr_first_child_is(c, "VMGC")) ||
           (xfr_is(c, "D") && xfr_first_child_is(c, "VG")) || p_with_gerund_object(c);
}

// The children of n, in order, into out; their number.
int children_of(int n, int* out) {
    int count = 0;
    for (int c = xfr_at(n).firstChild; xfr_valid(c) && count < XFR_NODE_MAX;
         c = xfr_at(c).nextSibling)
        out[count++] = c;
    return count;
}

// --- Dash clauses (direct-order mode) -------------------------------------------
bool dash_candidate(int c) {
    return xfr_is(c, "458") || (xfr_is(c, "P") && node_child(c, 'M') != XFR_NONE) ||
           (xfr_is(c, "P") && object_is_gerund(c)) ||
           (xfr_is(c, "DC") && xfr_first_child_is(c, "V"));
}

// Sets c off with a dash in the nearest clause above it.
bool set_off(int c) {
    int through = c;
    int a = xfr_at(c).parent;
    for (int depth = 0; xfr_valid(a) && depth <= XFR_NODE_MAX; ++depth) {
        if (xfr_is(a, ",$"))
            return false;
        if (xfr_is(a, "123456789z"))
            break;
        through = a;
        a = xfr_at(a).parent;
    }
    if (!xfr_valid(a))
        return false;
    int target = a, after = through;
    if (xfr_is(a, "8")) {
        target = xfr_at(a).parent;
        after = a;
    }
    if (!xfr_valid(target))
        return false;
    if (after == c)
        after = node_prev_sibling(c);  // the dash goes just before c
    int dash = node_new(',');
    if (dash == XFR_NONE || node_set_word(dash, " ― ", 0) == XFR_NONE)
        return false;
    node_insert(dash, target, after);
    xfr_move(c, target, dash);
    return true;
}

struct DashWalk {
    XfrPreOrder order;

    bool act(int n) {
        if (!xfr_valid(xfr_at(n).parent) || !xfr_valid(xfr_at(n).firstChild))
            return true;
        int h = start_of(n);
        int kids[XFR_NODE_MAX];
        int count = children_of(n, kids);
        for (int i = count - 1; i >= 0; --i) {
            int c = kids[i];
            if (start_of(c) > h && start_of(c) != 0xFFFF && dash_candidate(c) && set_off(c))
                order.walk(c, [this](int k) { return act(k); });
            else if (xfr_is(c, "VMG"))
                xfr_order_head_final(c, true);
        }
        return true;
    }
};

// --- Head-final order --------------------------------------------------------------
// Place of a child in the head word's argument list, -1 without one.
int argument_place(int n, int child) {
    int w = xfr_at(n).word;
    if (node_ref(n) != XFR_NONE) {
        int m = node_ref(n);
        w = XFR_NONE;
        for (int c = xfr_at(m).firstChild; xfr_valid(c) && w < 0; c = xfr_at(c).nextSibling)
            w = xfr_at(c).word;
    }
    const TransferWord* word = xfr_word(w);
    int count = 0;
    const ParseArgument* args = xfr_arguments(&count);
    if (!word || word->argList == 0xFFFF)
        return -1;
    for (int i = word->argList, place = 0; i < count; ++i, ++place) {
        if (args[i].filler == child)
            return place;
        if (!(args[i].bits & PARSE_ARG_MORE))
            break;
    }
    return -1;
}

void order_complements(int n, int start) {
    int front = XFR_NONE;
    for (int c = start; xfr_valid(c) && c != front;) {
        int next = xfr_at(c).nextSibling;
        int place = xfr_is(c, "S4") ? -1 : argument_place(n, c);
        if (place < 0) {
            c = next;
            continue;
        }
        if (front == XFR_NONE) {
            xfr_move(c, n, XFR_LAST);
            front = c;
        } else if (place < argument_place(n, front)) {
            xfr_move(c, n, node_prev_sibling(front));
            front = c;
        } else {
            bool larger = false;
            for (int k = xfr_at(front).nextSibling; xfr_valid(k); k = xfr_at(k).nextSibling)
                larger = larger || argument_place(n, k) > place;
            xfr_move(c, n, larger ? front : XFR_LAST);
        }
        c = next;
    }
}

// A complement or adverb that asks (何, どこ, どの本), or the interrogative
// determiner of a predicate noun (誰の車である).
bool interrogative_complement(int c) {
    const TransferWord* w = xfr_at(c).word >= 0 ? xfr_word(xfr_at(c).word) : nullptr;
    bool determiner = xfr_is(c, "A") && (xfr_at(xfr_at(c).parent).formFlags & XFR_COPULA) && w &&
                      std::strncmp(w->posName, "wh", 2) == 0;
    return (xfr_is(c, "ONQD") && xfr_asks(c)) || determiner;
}

// An interrogative fronted in English follows the subject in Japanese and
// stays where it was asked: あなたは、何が欲しいか; あなたは、どこに住んでいるか。
void subject_before_interrogative(int n) {
    int s = node_child(n, 'S');
    if (s == XFR_NONE)
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c) && c != s; c = xfr_at(c).nextSibling)
        if (interrogative_complement(c)) {
            xfr_move(s, n, node_prev_sibling(c));
            return;
        }
}

// What there-be says is there comes after the time and the place that
// followed it in English: 去年大きい地震があった; a word of amount before it stays
// after it (水が少しある).
void existing_subject_last(int n) {
    int s = node_child(n, 'S');
    if (s == XFR_NONE || (xfr_at(n).formFlags & XFR_COPULA) || !xfr_there_be(n))
        return;
    for (int c = xfr_at(s).nextSibling; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        if (start_of(c) != 0xFFFF && start_of(c) > start_of(s))
            xfr_move(c, n, node_prev_sibling(s));
        c = next;
    }
}

// A noun that the copula made the predicate takes its prepositional
// modifiers and relative clauses before its adjectives, as in a noun phrase:
// クラスで一番背が高い少女, 私が見た一番美しい場所. A clause set off by a
// comma after it (is 30 minutes, depending on ...) goes before them all, with
// its comma, so that it does not split the noun from its modifiers
// (…によって、30分である, not 30…によって、分である).
void predicate_noun_modifiers(int n) {
    int first = node_child(n, 'A');
    if (!xfr_is(n, "V") || !(xfr_at(n).formFlags & XFR_COPULA) || first == XFR_NONE)
        return;
    int clauseAt = node_prev_sibling(first);
    bool after = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        after = after || c == first;
        if (after && (xfr_at(c).role == 'K' || xfr_at(c).role == 'R')) {
            xfr_move(c, n, node_prev_sibling(first));
        } else if (after && xfr_is(c, "G3") && xfr_is(next, ",")) {
            int comma = next;
            next = xfr_at(comma).nextSibling;
            xfr_move(c, n, clauseAt);
            xfr_move(comma, n, c);
            clauseAt = comma;
        }
        c = next;
    }
}

// A word of degree (very, quite, rather).
bool degree_word(const TransferWord* y) {
    static constexpr const char* DEGREE[] = {"very", "quite",  "too",    "so",     "more",
                                             "less", "rather", "really", "pretty", "extremely"};
    return y && y->textBase && y->sourceStart != 0xFFFF &&
           std::any_of(std::begin(DEGREE), std::end(DEGREE),
                       [&](const char* d) { return std::strcmp(y->textBase, d) == 0; });
}

// A word of degree that the parse hung on the verb right before another
// adverb (drives very carefully) goes back before that adverb: とても注意深く.
void degree_before_adverb(int n) {
    int kids[XFR_NODE_MAX];
    int count = children_of(n, kids);
    for (int i = 0; i < count; ++i) {
        const TransferWord* y = xfr_is(kids[i], "D") ? xfr_word(xfr_at(kids[i]).word) : nullptr;
        if (!degree_word(y))
            continue;
        for (int j = 0; j < count; ++j) {
            const TransferWord* x = xfr_is(kids[j], "D") ? xfr_word(xfr_at(kids[j]).word) : nullptr;
            if (x && x != y && x->sourceStart != 0xFFFF && x->sourceStart > y->sourceStart &&
                x->sourceStart <= y->sourceStart + y->sourceLength + 1) {
                xfr_move(kids[i], n, node_prev_sibling(kids[j]));
                break;
            }
        }
    }
}

// A word of degree right before an adjective predicate in English grades it
// and stays next to it, after the complements and an infinitive subject
// (オプションはGNU gzipのものにとても似ている, 使うのは本当に簡単である),
// where a manner adverb goes first. more and less are left to the
// comparison (more important than ...).
void degree_before_predicate(int n) {
    const TransferWord* w = xfr_word(xfr_at(n).word);
    if (!w || w->sourceStart == 0xFFFF || w->wordClass != 2)
        return;
    int degree = XFR_NONE, last = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* y = xfr_is(c, "D") ? xfr_word(xfr_at(c).word) : nullptr;
        if (degree_word(y) && !xfr_head_is(y, "more") && !xfr_head_is(y, "less") &&
            y->sourceStart + y->sourceLength + 1 == w->sourceStart)
            degree = c;
        else if (degree != XFR_NONE && xfr_is(c, "OKNQP6"))
            last = c;
    }
    if (last != XFR_NONE)
        xfr_move(degree, n, last);
}

// A manner adverb (one in -ly, not of frequency) after the verb and its
// objects in English (speaks English fluently, sends them a donation directly)
// goes last, right before the verb (英語をすらすら話す); other adverbs keep
// their place, and so does only, which goes with what it stresses.
void manner_last(int n, int h) {
    int kids[XFR_NODE_MAX];
    int count = children_of(n, kids);
    for (int i = 0; i < count; ++i) {
        const TransferWord* y = xfr_is(kids[i], "D") ? xfr_word(xfr_at(kids[i]).word) : nullptr;
        size_t length = y && y->textBase ? std::strlen(y->textBase) : 0;
        if (!y || y->sourceStart == 0xFFFF || y->sourceStart < h || length < 5 ||
            std::strcmp(y->textBase + length - 2, "ly") != 0 || xfr_frequency_adverb(y))
            continue;
        int after = XFR_NONE;
        for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
            if (c != kids[i] && !xfr_is(c, "6HLWY`@,&123"))
                after = c;
        if (after != XFR_NONE && start_of(after) < y->sourceStart)
            xfr_move(kids[i], n, after);
    }
}

void head_final(int n, bool keepFront) {
    TransferNode& node = xfr_at(n);
    const TransferWord* w = xfr_word(node.word);
    int h = w ? w->sourceStart : start_of(n);
    int split = XFR_NONE, a = XFR_NONE, b = XFR_NONE, prev = XFR_NONE;
    for (int c = node.firstChild; xfr_valid(c); prev = c, c = xfr_at(c).nextSibling) {
        if (xfr_is(c, "S4")) {
            a = prev;
            continue;
        }
        if (start_of(c) >= h && start_of(c) != 0xFFFF) {
            split = c;
            b = prev;
            break;
        }
    }
    int firstA = a;
    int target = n;
    if (a == XFR_NONE && xfr_is(n, "S4") && xfr_valid(node.parent)) {
        target = node.parent;
        a = xfr_at(target).firstChild == n ? XFR_NONE : n;
    }
    int dependent = XFR_NONE;
    if (!keepFront && split != XFR_NONE) {
        int kids[XFR_NODE_MAX];
        int count = 0;
        for (int c = split; xfr_valid(c) && count < XFR_NODE_MAX; c = xfr_at(c).nextSibling)
            kids[count++] = c;
        // Adverbs after the head come outermost first from the parse (ran fast
        // now: 今, 速く) and keep that order among themselves.
        // Clauses joined by a conjunction after the head (if they change or
        // if the time runs out) keep their English order, the conjunction
        // between them: 変われば、または、時間がなくなれば.
        int adverb = XFR_NONE, joined = XFR_NONE;
        for (int i = 0; i < count; ++i) {
            int c = kids[i];
            const bool chained = joined != XFR_NONE && kids[i - 1] == joined &&
                                 (xfr_is(c, "&") ? xfr_is(joined, "3") : xfr_is(c, "3"));
            joined = XFR_NONE;
            if (chained) {
                xfr_move(c, xfr_at(kids[i - 1]).parent, kids[i - 1]);
                joined = c;
            } else if (clause_like(c) && !std::strchr("SNOQ", xfr_at(c).role)) {
                xfr_move(c, target, a);
                if (b == a)
                    b = c;
                a = c;
            } else if (xfr_is(c, "D") && adverb != XFR_NONE && xfr_at(adverb).parent == n) {
                xfr_move(c, n, adverb);
                adverb = c;
            } else {
                xfr_move(c, n, b);
                adverb = xfr_is(c, "D") ? c : adverb;
                joined = xfr_is(c, "3") ? c : XFR_NONE;
            }
            if (target == n && dependent_clause(c))
                dependent = c;
        }
    }
    degree_before_adverb(n);
    if (dependent != XFR_NONE) {
        int after = dependent;
        for (int c = node.firstChild; xfr_valid(c) && c != dependent;) {
            int next = xfr_at(c).nextSibling;
            if (xfr_is(c, "PD") && !dependent_clause(c)) {
                xfr_move(c, n, after);
                after = c;
            }
            c = next;
        }
    }
    // An adverb right before a verb (often, always, still, quickly) comes
    // right after the subject, before the objects and places: よく映画館に行く,
    // まだ両親と住んでいる; adverbs that followed the verb (manner: early, well)
    // go last, next to the verb, so frequency comes before manner: いつも早く来る.
    if (xfr_is(b, "D") && xfr_at(b).parent == n) {
        // Before an adjective (more, as, too) it stays next to it, and a word
        // of focus (even, only, just) with what it stresses.
        static constexpr const char* FOCUS[] = {"even", "only", "just"};
        const TransferWord* adverb = xfr_word(xfr_at(b).word);
        bool focus = adverb && adverb->textBase &&
                     std::any_of(std::begin(FOCUS), std::end(FOCUS), [&](const char* f) {
                         return std::strcmp(adverb->textBase, f) == 0;
                     });
        // After a comma that follows the subject it stays after that comma
        // (left the room, quietly closing the door: 部屋を出て、静かにドアを閉めた).
        int subject = node_child(n, 'S');
        for (int c = node.firstChild; xfr_valid(c) && c != b; c = xfr_at(c).nextSibling)
            if (xfr_is(c, ",") && subject != XFR_NONE && start_of(c) != 0xFFFF &&
                start_of(c) > start_of(subject) && start_of(c) < start_of(b))
                subject = c;
        if (w && w->wordClass == 0 && !focus)
            xfr_move(b, n, subject != XFR_NONE ? subject : XFR_NONE);
        else
            xfr_move(b, n, XFR_LAST);
        int kids[XFR_NODE_MAX];
        int count = children_of(n, kids);
        for (int i = 0; i < count; ++i)
            if (kids[i] != b && xfr_is(kids[i], "D") && start_of(kids[i]) > h &&
                start_of(kids[i]) != 0xFFFF)
                xfr_move(kids[i], n, XFR_LAST);
    }
    int start = xfr_valid(firstA) && xfr_at(firstA).parent == n ? xfr_at(firstA).nextSibling
                                                                : node.firstChild;
    order_complements(n, start);
    subject_before_interrogative(n);
    existing_subject_last(n);
    predicate_noun_modifiers(n);
    int kids[XFR_NODE_MAX];
    int count = children_of(n, kids);
    for (int i = 0; i < count; ++i)
        if (xfr_is(kids[i], "6H"))
            xfr_move(kids[i], n, XFR_LAST);
    for (int i = 0; i < count; ++i)
        if (xfr_is(kids[i], "L"))
            xfr_move(kids[i], n, XFR_LAST);
    if (w) {
        manner_last(n, h);
        degree_before_adverb(n);  // very with it: 移民をとても速く
    }
    degree_before_predicate(n);
}

// --- Coordinated verbs -------------------------------------------------------------

// and, but or so between verbs.
bool is_and(int n) {
    return xfr_clause_link(n) != nullptr;
}

// Verbs or gerunds joined by "and" or "or" under one node (reads and
// writes, paint ... and repair ..., install or run ...): they keep their
// English order, the conjunction writes nothing,
// every verb but the last takes its て form without tense, politeness or
// command, and an object that only the last verb has, while the earlier ones
// have none, goes before them all when and joins them (英語を読んで書く; but
// contrasts: 歌うだけでなくピアノも弾く). A verb before "but" or
// "so" keeps its tense and ends as a clause does (試みたが失敗した).
// neither ... nor between verbs: each in its continuative form with も (the
// link of nor), the last with する denied after it (たばこを吸いも飲みもしない),
// their English order kept. neither goes. False when n holds no such verbs.
// Two verbs joined by or under not (could not swim or dive) deny both, as
// neither ... nor does: 泳ぎも飛び込みもできなかった.
bool neither_nor_verbs(int n) {
    int neither = XFR_NONE, nor = XFR_NONE, verbs[XFR_NODE_MAX];
    int count = 0;
    bool deniedOr = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (xfr_is(c, "V") && count < XFR_NODE_MAX)
            verbs[count++] = c;
        else if (xfr_is(c, "&") && xfr_head_is(xfr_word_at(c), "neither"))
            neither = c;
        else if (xfr_is(c, "&") && (xfr_head_is(xfr_word_at(c), "nor") || xfr_denied_or(c)))
            nor = c;
        deniedOr = deniedOr || xfr_denied_or(c);
    }
    if (xfr_at(n).word >= 0 || (neither == XFR_NONE && !deniedOr) || nor == XFR_NONE || count != 2)
        return false;
    std::sort(verbs, verbs + count, [](int a, int b) { return start_of(a) < start_of(b); });
    TransferWord* first = xfr_word_at(verbs[0]);
    TransferWord* last = xfr_word_at(verbs[1]);
    // Verbal nouns say the acts alone and する the voice (作成も削除もされない,
    // コピーも移動もしない); other verbs each take their own voice
    // (作られも消されもしない).
    bool nouns = verbal_noun(first) && verbal_noun(last);
    auto bare = [nouns](const TransferWord* w) {
        return verbal_noun(w) && (nouns || !(w->equivFlags & EQUIV_PASSIVE_VOICE));
    };
    uint32_t own = !last || bare(last) ? 0 : last->equivFlags & EQUIV_PASSIVE_VOICE;
    std::string text = !last || last->wordClass != 0 ? ""
                       : bare(last)                  ? std::string(last->equivText) + "も"
                                                     : xfr_form_text(last, 'Y', own, "も");
    if (text.empty())
        return false;
    int at = xbuf_add(text.c_str());
    if (at < 0)
        return false;
    last->equivText = xbuf_text(at);
    last->conjType = uint8_t(rec_conj_type_of_letter('X'));  // する
    last->equivFlags = (last->equivFlags & ~own) | XFR_NEGATION;
    if (bare(first)) {
        first->conjType = 0;  // the stem alone, before the link's も
        first->equivFlags &= ~EQUIV_PASSIVE_VOICE;
    }
    if (neither != XFR_NONE)
        node_unlink(neither);
    flags_clear_down(verbs[0], EQUIV_SENTENCE_FINAL);
    xfr_move(verbs[0], n, XFR_LAST);
    xfr_move(nor, n, XFR_LAST);
    xfr_move(verbs[1], n, XFR_LAST);
    // An object of the last verb alone is theirs together (英語を読みも書きも).
    int object = node_child(verbs[1], 'O');
    if (object != XFR_NONE && node_child(verbs[0], 'O') == XFR_NONE)
        xfr_move(object, n, node_prev_sibling(verbs[0]));
    return true;
}

// A conjunct that is itself verbs joined by "and", with no word of its own
// (the parse nests "opened ... and walked ... and sat" as opened and (walked
// and sat)): its verbs join the outer list, so that only the last verb of
// them all keeps the tense (ドアを開けて部屋に入って座った).
bool and_link(int n) {
    return is_and(n) && xfr_clause_link(n)->form == 'O';
}

void nested_verb_list(int n) {
    bool joined = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        joined = joined || and_link(c);
    for (int c = xfr_at(n).firstChild; joined && xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        bool andVerbs = xfr_is(c, "V") && xfr_at(c).word < 0 && xfr_valid(xfr_at(c).firstChild);
        for (int k = xfr_at(c).firstChild; andVerbs && xfr_valid(k); k = xfr_at(k).nextSibling)
            andVerbs = xfr_is(k, "V") || and_link(k);
        if (andVerbs)
            node_dissolve(c);
        c = next;
    }
}

// A comma or a repeated to beside the conjunction of verbs (opened it, and
// read it; to store files and to manipulate them) goes: the て form or the
// conjunction's own form joins the verbs.
void verb_list_marks(int n) {
    int verbs = 0;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        verbs += xfr_is(c, "V");
    for (int c = xfr_at(n).firstChild; verbs >= 2 && xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        bool mark = xfr_is(c, ",") || (xfr_is(c, "X") && xfr_pos_is(xfr_word_at(c), "pp1"));
        if (mark && (is_and(next) || is_and(node_prev_sibling(c))))
            node_unlink(c);
        c = next;
    }
}

// A verb read intransitive (sit down, ii1 and its forms vi1p, pi1, ...): it
// shares no object with the verb after it (座ってこれを読む).
bool intransitive(const TransferWord* w) {
    return w && w->posName[0] != 0 && w->posName[1] == 'i';
}

// A predicate that is no verb: a noun or adjective with the copula.
bool no_verb(int n) {
    const TransferWord* w = xfr_word_at(n);
    return !w || (xfr_at(n).formFlags & XFR_COPULA) || w->wordClass != 0;
}

// Whether conjunct c, which has no object of its own, shares the object of
// the last conjunct: a transitive verb does; a predicate that is no verb
// does only with another such (the be-all and end-all of business), not
// with a verb (is a doctor, and lives in Tokyo: 医者で東京に住んでいる, not
// 東京に、医者で住んでいる).
bool shares_object(int c, int last) {
    return no_verb(c) ? no_verb(last) : !intransitive(xfr_word_at(c));
}

// An adverbial clause that opens the sentence before verbs joined by and
// (If you are happy, open the file and read it) stays first, with its comma:
// 幸せならば、ファイルを開いて読みなさい.
void opening_clauses_first(int n, int conjunct) {
    int after = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        if (xfr_is(c, "3") && start_of(c) < start_of(conjunct)) {
            xfr_move(c, n, after);
            after = c;
        }
        c = next;
    }
    for (int c = xfr_valid(after) ? xfr_at(n).firstChild : XFR_NONE; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        if (xfr_is(c, ",") && start_of(c) > start_of(after) && start_of(c) < start_of(conjunct)) {
            xfr_move(c, n, after);
            after = c;
        }
        c = next;
    }
}

void coordinated_verbs(int n) {
    if (neither_nor_verbs(n))
        return;
    if (xfr_at(n).word < 0) {
        nested_verb_list(n);
        verb_list_marks(n);
    }
    int kids[XFR_NODE_MAX];
    int count = children_of(n, kids);
    int conjuncts[XFR_NODE_MAX];
    int joined = 0;
    bool verbs = false;
    for (int i = 0; i < count; ++i) {
        if (xfr_is(kids[i], "VG") || is_and(kids[i]))
            conjuncts[joined++] = kids[i];
        verbs = verbs || (is_and(kids[i]) && i > 0 && i + 1 < count && xfr_is(kids[i - 1], "VG") &&
                          xfr_is(kids[i + 1], "VG"));
    }
    if (xfr_at(n).word >= 0 || !verbs)
        return;
    std::sort(conjuncts, conjuncts + joined,
              [](int a, int b) { return start_of(a) < start_of(b); });
    int after = node_prev_sibling(kids[0]);
    for (int i = 0, k = 0; i < count; ++i) {
        bool conjunct = xfr_is(kids[i], "VG") || is_and(kids[i]);
        int c = conjunct ? conjuncts[k++] : kids[i];
        xfr_move(c, n, after);
        after = c;
    }
    opening_clauses_first(n, conjuncts[0]);
    int first = XFR_NONE, last = XFR_NONE;
    for (int i = 0; i < joined; ++i) {
        if (is_and(conjuncts[i])) {
            xfr_word(xfr_at(conjuncts[i]).word)->equivText = "";
            continue;
        }
        const XfrClauseLink* link = i > 0 ? xfr_clause_link(conjuncts[i - 1]) : nullptr;
        if (last != XFR_NONE && link && (link->form == 'O' || link->form == 'S'))
            flags_clear_down(last, EQUIV_SENTENCE_FINAL);
        first = first == XFR_NONE ? conjuncts[i] : first;
        last = conjuncts[i];
    }
    // An adverb before them all in English (are usually made and filled)
    // goes first into the first verb: たいてい作られて満たされる. not stays
    // for the denial of the verbs, and not only with but.
    bool contrast = false;
    for (int i = 0; i < joined; ++i)
        contrast = contrast || (is_and(conjuncts[i]) && xfr_clause_link(conjuncts[i])->form == 0);
    for (int c = xfr_at(n).firstChild; xfr_valid(c) && first != XFR_NONE && !contrast;) {
        int next = xfr_at(c).nextSibling;
        const TransferWord* w = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        if (w && !xfr_head_is(w, "not") && !xfr_head_is(w, "n't") && start_of(c) < start_of(first))
            xfr_move(c, first, XFR_NONE);
        c = next;
    }
    // Verbs in progress under one be joined by and say so once, on the last:
    // 資金を集めて事業を運営している. A state the verb's own sense says
    // stays (似ていて).
    const TransferWord* lastWord = xfr_word_at(last);
    bool progress = (xfr_at(n).formFlags & NODE_PROGRESSIVE) && lastWord &&
                    (lastWord->equivFlags & EQUIV_PROGRESSIVE);
    for (int i = 1; progress && i < joined; ++i)
        if (TransferWord* w = xfr_word_at(conjuncts[i - 1]);
            w && is_and(conjuncts[i]) && xfr_clause_link(conjuncts[i])->form == 'O')
            w->equivFlags &= ~EQUIV_PROGRESSIVE;
    int object = node_child(last, 'O');
    bool shared = object != XFR_NONE;
    for (int i = 0; i < joined && shared; ++i)
        shared = is_and(conjuncts[i])
                     ? xfr_clause_link(conjuncts[i])->form == 'O' ||
                           xfr_clause_link(conjuncts[i])->form == 'S'
                     : conjuncts[i] == last || (node_child(conjuncts[i], 'O') == XFR_NONE &&
                                                shares_object(conjuncts[i], last));
    if (shared)
        xfr_move(object, n, node_prev_sibling(first));
}

// --- A command and what follows it -------------------------------------------------
// A command joined to a clause by "or" (Hurry up, or you will miss the bus)
// hangs the clause under the command's verb, which has no subject. The
// command comes first, in its imperative, and the clause follows with
// さもないと: 急ぎなさい、さもないとバスに乗り遅れる. With "but" the clause
// follows with しかし (ドアを開けなさい、しかし窓は閉まっている).
bool is_conjunction(int n, const char* english) {
    const TransferWord* w =
        xfr_is(n, "&") && xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    return w && w->textBase && strcasecmp(w->textBase, english) == 0;
}

void command_and_consequence(int n) {
    const TransferWord* verb = xfr_is(n, "V") ? xfr_word(xfr_at(n).word) : nullptr;
    int clause = node_child(n, '2');
    if (!verb || clause == XFR_NONE || node_child(n, 'S') != XFR_NONE ||
        !xfr_is(xfr_at(n).parent, "1") || start_of(clause) < verb->sourceStart)
        return;
    int conjunction = XFR_NONE, comma = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (is_conjunction(c, "or") || is_conjunction(c, "but"))
            conjunction = c;
        else if (xfr_is(c, ",") && start_of(c) < start_of(clause))
            comma = c;
    }
    if (conjunction == XFR_NONE)
        return;
    if (is_conjunction(conjunction, "or"))
        xfr_word(xfr_at(conjunction).word)->equivText = "さもないと";
    xfr_move(conjunction, clause, XFR_NONE);
    int after = n;
    for (int c : {comma, clause, node_child(n, 'Y')})
        if (c != XFR_NONE) {
            xfr_move(c, xfr_at(n).parent, after);
            after = c;
        }
    // A predicate that Japanese writes as an adjective (like -w: 同様だ) has
    // no imperative; it says what the option does.
    if (is_conjunction(conjunction, "or") || verb->conjType <= XFR_TYPE_LAST_VERB)
        flags_push_down(n, EQUIV_IMPERATIVE);
}

// --- The purpose of a command ----------------------------------------------------
// A to-infinitive of purpose under a command (Click OK to continue; To change
// the language, open the window) says what the command is for before it, with
// には and a comma: 続行するには、OKボタンをクリックしなさい. The comma a
// fronted infinitive had goes with it.
void purpose_of_command(int n) {
    int purpose = node_child(n, '6');
    if (!xfr_is(n, "V") || purpose == XFR_NONE || !xfr_purpose_of_command(purpose))
        return;
    int comma = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, ",") && start_of(c) < start_of(n) && start_of(c) > start_of(purpose))
            comma = c;
    if (comma == XFR_NONE) {
        comma = node_new(',');
        if (comma == XFR_NONE || node_set_word(comma, "、", 0) == XFR_NONE)
            return;
        node_insert(comma, n, XFR_NONE);
    }
    xfr_move(purpose, n, XFR_NONE);
    xfr_move(comma, n, purpose);
}

// --- From/to ranges ------------------------------------------------------------------
bool marker_head_is(int n, const char* const* heads) {
    int marker = xfr_at(n).marker;
    if (xfr_at(n).role != 'K' || !xfr_valid(marker))
        return false;
    const TransferWord* w = xfr_word(xfr_at(marker).word);
    if (!w || !w->textBase)
        return false;
    for (; *heads; ++heads)
        if (utl_strcmp(w->textBase, *heads) == 0)
            return true;
    return false;
}

bool is_to(int n) {
    static const char* const heads[] = {"to", "till", "until", "up to", "down to", nullptr};
    return xfr_valid(n) && marker_head_is(n, heads);
}
bool is_from(int n) {
    static const char* const heads[] = {"from", nullptr};
    return xfr_valid(n) && marker_head_is(n, heads);
}

bool range(int n) {
    TransferNode& node = xfr_at(n);
    int p = node.parent;
    if (!xfr_valid(p))
        return true;
    int s = node.nextSibling;
    if (is_to(n) && is_from(s)) {
        xfr_move(n, p, s);
        return true;
    }
    // A from-phrase that heads its own node (open from Monday to Friday) may
    // have the to-phrase hung on its object: the to-phrase follows it.
    const TransferWord* own = node.word >= 0 ? xfr_word(node.word) : nullptr;
    if (own && own->textBase && utl_strcmp(own->textBase, "from") == 0 &&
        xfr_valid(node.firstChild)) {
        for (int k = xfr_at(node.firstChild).firstChild; xfr_valid(k); k = xfr_at(k).nextSibling)
            if (is_to(k)) {
                xfr_move(k, p, n);
                xfr_at(k).particle = int16_t(pool_add(xfr_is(p, "SNOKQE") ? "!への" : "!まで"));
                break;
            }
        return true;
    }
    if (!is_from(n))
        return true;
    if (is_to(node.firstChild))
        xfr_move(node.firstChild, p, n);
    int to = node.nextSibling;
    if (is_to(to)) {
        node.particle = int16_t(pool_add("!から"));
        xfr_at(to).particle = int16_t(pool_add(xfr_is(p, "SNOKQE") ? "!への" : "!まで"));
        xfr_time_range(n, to);
    }
    return true;
}

// Whether n is a from-phrase with its to-phrase (a child or the next
// sibling), or a to-phrase behind its from-phrase prev, and its object is a
// word of time (a day, a month, a moment) or a number that may be an hour.
bool time_range_end(int n, int prev) {
    bool paired = false;
    if (is_from(n)) {
        paired = is_to(xfr_at(n).nextSibling);
        for (int c = xfr_at(n).firstChild; xfr_valid(c) && !paired; c = xfr_at(c).nextSibling)
            paired = is_to(c);
    } else {
        paired = is_to(n) && is_from(prev);
    }
    const TransferWord* w = xfr_word_at(n);
    return paired && (xfr_clock_number(w) || xfr_word_is_kind(w, {cname_code("TIME")}));
}

// Moves the prepositional phrases under holder, other than an of-phrase and
// the range's own to-phrase, into parent behind *after, in their order.
void lift_adjuncts(int holder, int parent, int* after) {
    static const char* const of[] = {"of", nullptr};
    for (int c = xfr_at(holder).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        bool partner = is_from(holder) && is_to(c);
        if (!partner && xfr_at(c).role == 'K' && xfr_valid(xfr_at(c).marker) &&
            !marker_head_is(c, of)) {
            xfr_move(c, parent, *after);
            *after = c;
        }
        c = next;
    }
}

// Whether n is a phrase of time whose object is a year in figures (in 1991,
// since 2001): the parse may take the figures for a count.
bool year_phrase(int n) {
    static const char* const heads[] = {"in",   "during", "since", "until",
                                        "till", "before", "after", nullptr};
    return marker_head_is(n, heads) && xfr_sense_has(xfr_word_at(n), {"YEAR_NUM", "ERA"});
}

// A time takes no prepositional phrase of its own: one the parse hung on an
// end of a range of times (from 9 to 5 [from Monday to Friday], to 5 [on
// Monday]) or on a year (in 1991 [with the expansion]) belongs to what the
// range or year belongs to, and follows it.
bool range_adjuncts(int p) {
    for (int f = xfr_at(p).firstChild, prev = XFR_NONE; xfr_valid(f);
         prev = f, f = xfr_at(f).nextSibling) {
        if (!time_range_end(f, prev) && !year_phrase(f))
            continue;
        int after = f;
        for (int c = xfr_at(f).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
            if (is_from(f) && is_to(c))
                lift_adjuncts(c, p, &after);
        lift_adjuncts(f, p, &after);
    }
    return true;
}

// The note on a command goes before its final stop once the command's words
// are in order: 上書きする（デフォルト）。
void note_before_stop(int n) {
    int stop = xfr_is(n, "V") ? node_child(n, 'Y') : XFR_NONE;
    int note = stop != XFR_NONE ? node_child(n, '`') : XFR_NONE;
    if (note != XFR_NONE && start_of(stop) > start_of(note))
        xfr_move(note, n, node_prev_sibling(stop));
}

}  // namespace

void xfr_range_adjuncts(int n) {
    XfrPreOrder().walk(n, range_adjuncts);
}

void xfr_order_head_final(int n, bool keepFront) {
    if (xfr_valid(n))
        head_final(n, keepFront);
}

void xfr_dash_clauses(int n) {
    DashWalk walk;
    walk.order.walk(n, [&walk](int k) { return walk.act(k); });
}

void xfr_braces(int n) {
    XfrPreOrder().walk(n, [](int k) {
        if (!xfr_is(k, "7") && !(xfr_is(k, "P") && node_child(k, 'V') != XFR_NONE))
            return true;
        xfr_at(k).preText = int16_t(xbuf_add(" {"));
        xfr_at(k).closeText = int16_t(xbuf_add("} "));
        return false;
    });
}

void xfr_modifier_order(int n) {
    XfrPreOrder().walk(n, [](int k) {
        if (!xfr_is(k, "SNOKQEUJ") || xfr_at(k).word < 0)
            return true;
        int front = XFR_NONE, firstEnd = XFR_NONE;
        for (int c = xfr_at(k).firstChild; xfr_valid(c) && c != firstEnd;) {
            int next = xfr_at(c).nextSibling;
            const TransferWord* w = xfr_word(xfr_at(c).word);
            const char* pos =
                w && w->equivRecord ? reinterpret_cast<const char*>(w->equivRecord) : "";
            if (xfr_is(c, "456789VMG:`@WDP")) {
                xfr_move(c, k, front);
                front = c;
            } else if (xfr_is(c, "U") || std::strncmp(pos, "ar1", 3) == 0 ||
                       std::strncmp(pos, "ar6", 3) == 0) {
                xfr_move(c, k, XFR_LAST);
                if (firstEnd == XFR_NONE)
                    firstEnd = c;
            }
            c = next;
        }
        return true;
    });
}

void xfr_complement_order(int n) {
    XfrPreOrder().walk(n, [](int k) {
        if (!xfr_is(k, "SNOKQE"))
            return true;
        int front = XFR_NONE;
        for (int c = xfr_at(k).firstChild; xfr_valid(c);) {
            int next = xfr_at(c).nextSibling;
            bool clause = false;
            for (int g = xfr_at(c).firstChild; xfr_valid(g); g = xfr_at(g).nextSibling)
                clause = clause || xfr_is(g, "456789") ||
                         (xfr_is(g, "C") && xfr_first_child_is(g, "V")) ||
                         (xfr_is(g, "OG") && xfr_valid(xfr_at(g).marker));
            if (xfr_is(c, "ACJ") && clause) {
                xfr_move(c, k, front);
                front = c;
            }
            c = next;
        }
        return true;
    });
}

// An adverb the parse hung after verbs joined under a node that stands for
// them (Like -h, but highlight it instead) goes with the last of them, before
// that verb as every adverb goes: 代わりに強調表示する, not 強調表示する代わりに.
void adverbs_into_last_verb(int k) {
    if (!xfr_is(k, "V") || xfr_word_at(k))
        return;
    int last = XFR_NONE;
    bool joined = false;
    for (int c = xfr_at(k).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        joined = joined || xfr_is(c, "&");
        if (xfr_is(c, "V") && (last == XFR_NONE || start_of(c) > start_of(last)))
            last = c;
    }
    if (!joined || last == XFR_NONE || start_of(last) == 0xFFFF)
        return;
    for (int c = xfr_at(k).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        if (xfr_is(c, "D") && xfr_word_at(c) && start_of(c) != 0xFFFF &&
            start_of(c) > start_of(last))
            xfr_move(c, last, XFR_LAST);
        c = next;
    }
}

void xfr_head_final(int n) {
    XfrPreOrder().walk(n, [](int k) {
        adverbs_into_last_verb(k);
        const TransferNode& node = xfr_at(k);
        if ((std::strchr("VMG", node.role2) || node.role == 'C') && xfr_valid(node.firstChild))
            head_final(k, false);
        return true;
    });
}

// An adverbial clause of the first of two joined clauses (read it before
// starting, so it starts faster) goes with that clause's verb, first, or a
// participle one after the subject it follows in English, not after the
// second clause: lessは、始まる前に…読む必要はないので、….
void first_conjunct_adverbials(int k) {
    int conjunct = node_child(k, '2');
    int verb = node_child(k, 'V');
    if (conjunct == XFR_NONE || verb == XFR_NONE)
        return;
    int subject = node_child(verb, 'S');
    for (int c = xfr_at(k).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        int own = node_child(c, 'V');
        bool participle = xfr_pos_is(xfr_word_at(own), "r") && node_child(own, 'S') == XFR_NONE;
        if (xfr_is(c, "3") && start_of(c) < start_of(conjunct))
            xfr_move(c, verb,
                     participle && subject != XFR_NONE && start_of(subject) < start_of(c)
                         ? subject
                         : XFR_NONE);
        c = next;
    }
}

// A phrase of like on a verb (behaves like -r) says how the verb acts and
// stays right before it, after a subordinate clause that followed it in
// English: ファイルが存在すれば、-rのように振る舞う, not -rのように、ファイルが….
void likeness_beside_verb(int v) {
    int like = XFR_NONE, last = XFR_NONE;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* marker = xfr_word_at(xfr_at(c).marker);
        if (xfr_at(c).role == 'K' && xfr_head_is(marker, "like"))
            like = c;
        else if (like != XFR_NONE && xfr_is(c, "3"))
            last = xfr_is(xfr_at(c).nextSibling, ",") ? xfr_at(c).nextSibling : c;
    }
    if (like != XFR_NONE && last != XFR_NONE)
        xfr_move(like, v, last);
}

void xfr_clause_adverbials(int n) {
    XfrPreOrder().walk(n, [](int k) {
        if (xfr_is(k, "V"))
            likeness_beside_verb(k);
        if (!xfr_is(k, "123456789"))
            return true;
        if (xfr_is(k, "12"))
            first_conjunct_adverbials(k);
        int point = XFR_NONE;
        for (int c = xfr_at(k).firstChild; xfr_valid(c);) {
            int next = xfr_at(c).nextSibling;
            if (xfr_is(c, "DEIH456789")) {
                xfr_move(c, k, point);
                point = c;
            } else if (xfr_is(c, ",&+")) {
                point = c;
            }
            c = next;
        }
        return true;
    });
}

void xfr_coordinated_verbs(int n) {
    xfr_post_order(n, coordinated_verbs);
}

// A sentence without a verb (a value and its condition: TRUE if the string is
// empty) joined by a comma to a value and its adverb after it (, FALSE
// otherwise) keeps the English order: the value is no modifier of the first's
// noun, so it goes after the first, with the comma and the final stop
// (空ならばTRUE、さもなければFALSE。). So does what a colon introduces after a
// noun, a value or a whole sentence (Default: stdin; Note: the file is
// read), also in a piece of a unit no phrase spanned ((default: stdin)):
// デフォルト：標準入力, not the noun's modifier.
void verbless_sentence_and_its_conjunct(int n) {
    const TransferWord* head = xfr_word_at(n);
    int clause = node_child(n, '2');
    if (!xfr_is(n, "1") || !head || clause == XFR_NONE || !xfr_is(xfr_at(n).parent, "z") ||
        start_of(clause) < head->sourceStart)
        return;
    int comma = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, ",") && start_of(c) < start_of(clause) && start_of(c) > head->sourceStart)
            comma = c;
    const TransferWord* mark = xfr_word_at(comma);
    const bool colon = mark && mark->equivText && std::strcmp(mark->equivText, "：") == 0;
    if (!colon && (xfr_pieces() || !xfr_word_at(clause) || node_child(clause, 'D') == XFR_NONE ||
                   (mark && mark->equivText && std::strcmp(mark->equivText, "、") != 0)))
        return;
    int after = n;
    for (int c : {comma, clause, node_child(n, 'Y')})
        if (c != XFR_NONE) {
            xfr_move(c, xfr_at(n).parent, after);
            after = c;
        }
}

// The colon of an adjective label: the piece after the adjective or, when the
// adjective is all the sentence holds, its only child; XFR_NONE otherwise.
int label_colon(int n) {
    if (!xfr_valid(n))
        return XFR_NONE;
    const int next = xfr_at(n).nextSibling, only = xfr_at(n).firstChild, parent = xfr_at(n).parent;
    if (next == XFR_NONE && only != XFR_NONE) {
        const bool alone = xfr_at(only).nextSibling == XFR_NONE && parent != XFR_NONE &&
                           xfr_at(parent).firstChild == n && xfr_at(parent).parent == XFR_NONE;
        return alone && xfr_is(only, "Y") ? only : XFR_NONE;
    }
    return xfr_is(n, "1") && only == XFR_NONE && xfr_is(next, ",1") ? next : XFR_NONE;
}

// An adjective alone before a colon (Important: Optional:) is a label, as a
// noun is: its stem without the copula (重要：, 任意：).
void adjective_label(int n) {
    TransferWord* w = xfr_word_at(n);
    const TransferWord* mark = xfr_word_at(label_colon(n));
    if (w && mark && mark->equivText && std::strcmp(mark->equivText, "：") == 0 &&
        (w->conjType == XFR_TYPE_NO_ADJECTIVE || w->conjType == XFR_TYPE_NA_ADJECTIVE))
        w->conjType = 0;
}

void xfr_commands_and_consequences(int n) {
    xfr_post_order(n, command_and_consequence);
    xfr_post_order(n, verbless_sentence_and_its_conjunct);
    xfr_post_order(n, adjective_label);
    xfr_post_order(n, purpose_of_command);
    xfr_post_order(n, note_before_stop);
    xfr_line_idioms(n);
}

namespace {

// A note that ends its sentence and says more than one word on it (overrides
// a previous -i option, same as -r, since 1.18.5), or gives the default
// (default, the default), is on the whole predicate, not on the noun before
// it (print the output in color (default): 色で出力を表示する（デフォルト）):
// it becomes the predicate's note. A word that names the noun again keeps
// its place (most significant bit (msb): 最上位ビット（MSB）).
void note_on_predicate(int k) {
    const TransferWord* w = xfr_word_at(k);
    int v = xfr_at(k).parent;
    const std::string_view note = w && w->equivText ? w->equivText : "";
    const std::string_view english = w && w->textBase ? w->textBase : "";
    if (!xfr_is(k, "$") || !(note.starts_with("デフォルト") || english.find(' ') != english.npos) ||
        xfr_is(v, "V1"))
        return;
    while (xfr_valid(v) && !xfr_is(v, "V"))
        v = xfr_is(v, "OPA") ? xfr_at(v).parent : XFR_NONE;
    // The note closes the sentence: a predicate joined to another keeps
    // its words together (テンプレートを必要とし、…).
    if (xfr_valid(v) && xfr_word_at(v) && xfr_last_start(0) == xfr_last_start(k))
        xfr_move(k, v, XFR_LAST);
}

}  // namespace

// A note in brackets on a whole predicate (do not treat '/' specially (the
// default)) is written after it in its brackets, as a bracketed note after
// a sentence is, before the final stop: 特別扱いしない（デフォルト）. An
// adjective in brackets keeps its place after the adjective's form.
void xfr_predicate_notes(int n) {
    xfr_post_order(n, note_on_predicate);
    xfr_post_order(n, [](int k) {
        const TransferWord* w = xfr_word_at(k);
        int v = xfr_at(k).parent;
        // A verb's node, or a piece of a unit no phrase spanned that the verb heads.
        if (!xfr_is(k, "$") || !xfr_is(v, "V1") || !xfr_word_at(v) || (w && xfr_pos_is(w, "adj")))
            return;
        xfr_at(k).category = '`';
    });
}

void xfr_ranges(int n) {
    XfrPreOrder().walk(n, range);
}

// by with an -ing verb group says the means: ことで (空白を削除することで), the
// によって of an agent left to nouns.
void xfr_means_done(int n) {
    xfr_post_order(n, [](int k) {
        TransferWord* by = xfr_is(k, "D") ? xfr_word_at(k) : nullptr;
        if (xfr_head_is(by, "by") && by->equivText && std::strcmp(by->equivText, "によって") == 0 &&
            xfr_first_child_is(k, "G"))
            by->equivText = "で";
    });
}

// A rate (once per group) says what it counts by first: グループあたり一度,
// the per phrase before the count of times it rates.
void xfr_rates(int n) {
    xfr_post_order(n, [](int k) {
        static const char* const per[] = {"per", nullptr};
        if (!marker_head_is(k, per))
            return;
        int p = xfr_at(k).parent;
        for (int c = xfr_at(p).firstChild; xfr_valid(c) && c != k; c = xfr_at(c).nextSibling)
            if (xfr_is(c, "D") && xfr_frequency_adverb(xfr_word_at(c))) {
                xfr_move(k, p, node_prev_sibling(c));
                return;
            }
    });
}

// Whether the verb node n says how often or denies: an adverb of frequency
// among its children, or the negation.
bool habitual_or_denied(int n) {
    const TransferWord* v = xfr_word_at(n);
    if (v && (v->equivFlags & XFR_NEGATION))
        return true;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "D") && xfr_frequency_adverb(xfr_word_at(c)))
            return true;
    return false;
}

// A day that recurs (on Mondays, on weekends) in a clause that says how often
// or denies sets when the habit holds: a topic of contrast right after the
// subject, before the adverb (店は、月曜日はたいてい閉まっている; 土曜日は働かない).
void recurring_day(int n) {
    if (!xfr_is(n, "V") || !habitual_or_denied(n))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* w = xfr_word_at(c);
        int marker = xfr_at(c).marker;
        if (xfr_at(c).role != 'K' || !w || w->posClass != 2 ||
            !xfr_head_is(xfr_word_at(marker), "on") ||
            !xfr_word_is_kind(w, {cname_code("DAY"), cname_code("HOLIDAY")}))
            continue;
        xfr_word_at(marker)->equivText = "は";
        int subject = node_child(n, 'S');
        xfr_move(c, n, subject != XFR_NONE ? subject : XFR_NONE);
        return;
    }
}

void xfr_recurring_days(int n) {
    xfr_post_order(n, recurring_day);
}

// An adverb set off by commas inside a sentence (If the file exists,
// however, it is overwritten; This option, however, is ignored.) links the
// whole sentence to the one before: it goes first with its comma (しかし、
// ファイルが存在すれば、上書きされる), and the comma before it goes unless it
// still parts a clause from the next.
void set_off_adverb(int k) {
    if (!xfr_is(k, "D"))
        return;
    int p = xfr_at(k).parent;
    int top = p;
    while (xfr_valid(top) && !xfr_is(xfr_at(top).parent, "z"))
        top = xfr_at(top).parent;
    int before = node_prev_sibling(k);
    int after = xfr_at(k).nextSibling;
    if (!xfr_is(top, "1") || !xfr_is(before, ",") || !xfr_is(after, ",") ||
        (p != top && !(xfr_is(p, "V") && xfr_at(p).parent == top)))
        return;
    if (p != top && xfr_word_at(before))
        xfr_word_at(before)->equivText = "";
    xfr_move(k, top, XFR_NONE);
    xfr_move(after, top, k);
}

void xfr_set_off_adverbs(int n) {
    int adverbs[8];
    int count = 0;
    xfr_post_order(n, [&](int k) {
        if (count < 8 && xfr_is(k, "D"))
            adverbs[count++] = k;
    });
    for (int i = 0; i < count; ++i)
        set_off_adverb(adverbs[i]);
}

void xfr_sentence_adverbs(int n) {
    xfr_post_order(n, [](int k) {
        if (!xfr_is(k, "V") || !(xfr_at(k).formFlags & NODE_SENTENCE_ADVERB))
            return;
        int adverb = XFR_NONE;
        for (int c = xfr_at(k).firstChild; xfr_valid(c) && adverb == XFR_NONE;
             c = xfr_at(c).nextSibling)
            if (xfr_is(c, "DI!") && (xfr_at(c).formFlags & NODE_ADVERB_LAST))
                adverb = c;
        if (adverb == XFR_NONE || node_child(k, 'C') != XFR_NONE ||
            node_child(adverb, '8') != XFR_NONE)
            return;
        int o = node_child(k, 'O');
        if (o != XFR_NONE && xfr_at(o).role2 == 'V')
            return;
        xfr_move(adverb, k, XFR_LAST);
    });
}

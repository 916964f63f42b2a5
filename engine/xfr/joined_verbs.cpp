// Verbs joined by or, verbs offered side by side as examples where no
// finite predicate joins them (to share and change it, fixing bugs and
// adding features, creating or editing files), and joined parts that leave
// out the verb group or the verb of the part before.
#include <algorithm>
#include <cstring>
#include <string>

#include "dict/entry/codes.h"
#include "engine/xfr/passes.h"

namespace {

// Word flags the た form of each verb says itself: passive, progressive and
// the negation (作られたり, 読まなかったり); tense, politeness, modals and
// the like stay with する.
constexpr uint32_t VERB_OWN_FLAGS = EQUIV_PASSIVE | 0x2000 | XFR_NEGATION;

bool plain_verb(const TransferWord* w) {
    return w && w->equivText && w->wordClass == 0 && w->conjType >= XFR_TYPE_FIRST_VERB &&
           w->conjType <= XFR_TYPE_LAST_VERB;
}

// Whether n is part of a question: a choice between verbs is asked there
// (残るか去るか), not listed.
bool in_question(int n) {
    for (int a = n; xfr_valid(a); a = xfr_at(a).parent)
        if (xfr_asked(a))
            return true;
    return false;
}

// Each verb but the last in its た form with り; the last says the same with
// する after it, which takes the form of the whole group:
// 共有したり変更したりする, バグを直したり機能を加えたりすることは.
void list_with_tari(const int* verbs, int count) {
    TransferWord* last = xfr_word_at(verbs[count - 1]);
    std::string text =
        xfr_form_text(last, 'S', (last->equivFlags & VERB_OWN_FLAGS) | EQUIV_PAST, "り");
    int at = text.empty() ? -1 : pool_add(text.c_str());
    if (at < 0)
        return;
    last->equivText = pool_text(at);
    last->conjType = uint8_t(rec_conj_type_of_letter('X'));  // する
    last->equivFlags &= ~VERB_OWN_FLAGS;
    for (int i = 0; i + 1 < count; ++i) {
        xfr_at(verbs[i]).joinForm = 'B';
        xfr_set_particle(verbs[i], "たり");
    }
}

// Verbs joined by or offer a choice: each but the last in its plain form
// with か, also those the parse set off by commas (複製するか改変するか配布する).
void choices(const int* verbs, int count) {
    for (int i = 0; i + 1 < count; ++i) {
        flags_clear_down(verbs[i], EQUIV_SENTENCE_FINAL);
        xfr_at(verbs[i]).joinForm = 'S';
        xfr_set_particle(verbs[i], "か");
    }
}

void joined_verbs(int n) {
    if (xfr_at(n).word >= 0)
        return;
    int verbs[XFR_NODE_MAX], count = 0, conjunction = XFR_NONE;
    bool gerunds = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (xfr_is(c, "VG")) {
            if (!plain_verb(xfr_word_at(c)) || count == XFR_NODE_MAX)
                return;
            gerunds = gerunds || xfr_is(c, "G");
            verbs[count++] = c;
        } else if (xfr_is(c, "&")) {
            if (conjunction != XFR_NONE)
                return;
            conjunction = c;
        }
    }
    TransferWord* link = xfr_word_at(conjunction);
    // and/or between verbs offers the choice too (読むか書く), the one that
    // allows both.
    const bool andOr = xfr_head_is(link, "and/or");
    bool or_ = (andOr || xfr_head_is(link, "or")) && !xfr_denied_or(conjunction);
    if (count < 2 || !(or_ || xfr_head_is(link, "and")))
        return;
    // and between infinitives joins steps in turn (to stay and work: 残って
    // 働く; to avoid them and use grep) unless they share their one object
    // (to share and change it). So does and under one can, which as the
    // infinitive lists what one can do (使ったり複製したりできる).
    bool shared = node_child(n, 'O') != XFR_NONE;
    for (int i = 0; i < count; ++i)
        shared = shared && node_child(verbs[i], 'O') == XFR_NONE;
    bool steps = !or_ && !gerunds && !shared;
    const TransferWord* can = xfr_word_at(xfr_at(n).partner);
    bool able = can && (can->equivFlags & EQUIV_POTENTIAL) &&
                !(xfr_word_at(verbs[count - 1])->equivFlags & XFR_NEGATION);
    if ((gerunds || able || xfr_is(n, "MG")) && !steps && !in_question(n)) {
        list_with_tari(verbs, count);
        link->equivText = "";
    } else if (or_) {
        choices(verbs, count);
        if (andOr)
            link->equivText = "";
    }
}

// Whether the clause of verb node v is a noun subject, adverbs and v alone
// (a warning issued, churches irreverently used), v a transitive verb of one
// word in the past, which the participle of a passive also reads as.
bool bare_past_clause(int v) {
    const TransferWord* verb = xfr_word_at(v);
    if (!xfr_pos_is(verb, "vt") || verb->posName[3] != 'c' || !verb->textBase ||
        std::strchr(verb->textBase, ' '))
        return false;
    bool subject = false;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (!xfr_is(c, "SD") || (xfr_is(c, "S") && xfr_pos_is(xfr_word_at(c), "pn")))
            return false;
        subject = subject || xfr_is(c, "S");
    }
    return subject;
}

// A clause joined by a comma and and that leaves out the verb group of the
// clause before it (will be detected and ignored, and a warning issued): its
// participle, which the parse read as a past verb without its object, says
// that group's voice, tense and modal as the verb before does (警告が出される).
void gapped_verb_group(int n) {
    int conjunction = node_prev_sibling(n);
    int v = xfr_is(n, "2") ? node_child(n, 'V') : XFR_NONE;
    TransferWord* gapped = xfr_word_at(v);
    if (!xfr_head_is(xfr_word_at(conjunction), "and") ||
        !xfr_is(node_prev_sibling(conjunction), ",") || !bare_past_clause(v))
        return;
    int before = node_child(xfr_at(n).parent, 'V');
    for (int c = xfr_valid(before) && xfr_at(before).word < 0 ? xfr_at(before).firstChild
                                                              : XFR_NONE;
         xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "V"))
            before = c;
    const TransferWord* model = xfr_word_at(before);
    if (!model || !(model->equivFlags & EQUIV_PASSIVE))
        return;
    gapped->equivFlags = model->equivFlags;
    gapped->equivValue = model->equivValue;
}

// A verb with a second object and a phrase of its own after a comma and a
// conjunction, the verb left out (copy SOURCE to DEST, or SOURCEs to
// DIRECTORY): its phrases keep their English order before the verb, each
// object with its own phrase (DESTにSOURCEを、または複数のSOURCEをDIRECTORYに
// コピーする).
void gapped_objects(int n) {
    int conjunction = node_child(n, '&');
    const TransferWord* link = xfr_word_at(conjunction);
    if (xfr_at(n).word < 0 || !xfr_is(n, "V") || node_child(n, ',') == XFR_NONE ||
        !(xfr_head_is(link, "or") || xfr_head_is(link, "and")))
        return;
    int at = node_first_word_start(conjunction), before = 0, after = 0;
    int kids[XFR_NODE_MAX], count = 0;
    for (int c = xfr_at(n).firstChild; xfr_valid(c) && count < XFR_NODE_MAX;
         c = xfr_at(c).nextSibling) {
        kids[count++] = c;
        if (xfr_is(c, "O") && xfr_at(c).role == 'O')
            (node_first_word_start(c) < at ? before : after) += 1;
    }
    if (before == 0 || after == 0)
        return;
    if (xfr_head_is(link, "and"))
        xfr_word_at(conjunction)->equivText = "";  // the comma joins them
    std::stable_sort(kids, kids + count, [](int a, int b) {
        return node_first_word_start(a) < node_first_word_start(b);
    });
    for (int i = 0; i < count; ++i)
        xfr_move(kids[i], n, i > 0 ? kids[i - 1] : XFR_NONE);
}

}  // namespace

void xfr_joined_verbs(int n) {
    xfr_post_order(n, joined_verbs);
    xfr_post_order(n, gapped_objects);
}
void xfr_gapped_verb_groups(int n) {
    xfr_post_order(n, gapped_verb_group);
}

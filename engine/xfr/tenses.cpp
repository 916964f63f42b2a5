// Tenses that English gives with have, will and be going to and Japanese with
// a predicate of its own: experience (行ったことがある), a completion just now
// (終えたところである), intention (勉強するつもりである), a plan (建てる予定で
// ある) and supposition about the future (終えているだろう), a regretted loss
// (なくしてしまった); and the ている Japanese gives an activity in progress
// (読書をしている) and a present passive (話されている), and the 中 of a thing
// being repaired (修理中).
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dict/entry/layout.h"
#include "dict/pos/cname.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"

namespace {

constexpr uint32_t INTENTION = 0x80;  // つもり
constexpr int FORM_PAST = 5;          // the past's form slot of a verb's part of speech

// The adverb child of n or of the auxiliary x whose head word is english.
int adverb(int x, int v, const char* english) {
    for (int n : {x, v})
        for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
            if (xfr_is(c, "D") && xfr_head_is(xfr_word_at(c), english))
                return c;
    return XFR_NONE;
}

// "to" after been: the perfect of going somewhere (have been to Kyoto). The
// preposition still heads its phrase here, before the roles pass.
bool been_to(int v) {
    if (!xfr_head_is(xfr_word_at(v), "be"))
        return false;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "P") && xfr_head_is(xfr_word_at(c), "to"))
            return true;
    return false;
}

// The verb in the form of the letter with the given flags (the past: 行った;
// the て form: なくして), then tail, conjugated as the type letter says; the
// verb keeps its own form flags but not its state's ている.
bool joined_with(TransferWord* verb, char form, uint32_t flags, const char* tail, int typeLetter) {
    if (!xfr_rewrite_in_form(verb, form, flags, tail, typeLetter))
        return false;
    verb->equivFlags &= ~EQUIV_PROGRESSIVE;
    return true;
}

bool past_with(TransferWord* verb, const char* tail, int typeLetter) {
    return joined_with(verb, 'S', EQUIV_PAST, tail, typeLetter);
}

// The perfect of a loss or a mishap (has lost, had forgotten, have broken)
// regrets what is done and cannot be undone: the て form and しまう
// (財布をなくしてしまった). Denied, passive or under a modal it stays as it
// was.
void regret(int v) {
    constexpr uint32_t TE = 0x2, NEGATION = 0x200;
    TransferWord* verb = xfr_word_at(v);
    // must have lost, might have forgotten: a judgement, no regret.
    constexpr uint32_t MODALS =
        0x4000 | 0x800000 | 0x20 | 0x1000000 | EQUIV_SUPPOSITION | REC_FLAG_FIELD;
    if (!verb || (verb->equivFlags & (NEGATION | MODALS)) ||
        (xfr_at(v).formFlags & (NODE_NEGATION | NODE_PASSIVE)) || !xfr_sense_has(verb, {"MISHAP"}))
        return;
    joined_with(verb, 'Y', TE, "しま", 'W');
}

// be going to + verb: the verb, which takes be's tense; an intention (つもり)
// of its subject, or a prediction (だろう) when the subject is "it", as of the
// weather (雨が降るだろう); in the past a plain one.
void going_to(int n) {
    TransferWord* go = xfr_word_at(n);
    int clause = node_child(n, '6');
    int verb = xfr_valid(clause) ? node_child(clause, 'M') : XFR_NONE;
    int last = xfr_last_joined_verb(verb);  // of joined verbs the last plans them all
    TransferWord* planned = xfr_word_at(last != XFR_NONE ? last : verb);
    if (!xfr_is(n, "V") || !xfr_head_is(go, "go") || !(xfr_at(n).formFlags & NODE_PROGRESSIVE) ||
        !planned || planned->conjType == 0)
        return;
    const TransferWord* subject = xfr_word_at(node_child(n, 'S'));
    bool person = subject && subject->textBase && !xfr_head_is(subject, "it");
    bool past = (go->equivFlags & EQUIV_PAST) || (xfr_at(n).formFlags & NODE_PAST);
    uint32_t prediction = past ? 0 : EQUIV_SUPPOSITION;
    planned->equivFlags =
        rec_merge_flags(go->equivFlags & ~EQUIV_PROGRESSIVE, person ? INTENTION : prediction);
    xfr_at(n).formFlags &= ~NODE_PROGRESSIVE;
    if (last != XFR_NONE) {
        xfr_take_joined_verbs(n, verb, clause, xfr_at(last).word);
        return;
    }
    xfr_at(n).word = xfr_at(verb).word;
    xfr_take_clause(n, verb, clause);
}

// How a verb is joined to the predicate it stands in: its form letter and
// flags, the tail after it and the conjugation type of the whole.
struct Joined {
    char form;
    uint32_t flags;
    const char* tail;
    int type;
};

// The verb of the infinitive under verb node n, rewritten as infinitive says,
// stands for n: it takes n's tense and keeps its own frame, so its objects
// keep their particles. Given gerund, a gerund object (an O holding a G, or
// the G of a verb without object) stands for n the same way, rewritten as
// gerund says.
void infinitive_for_verb(int n, Joined infinitive, const Joined* gerund = nullptr) {
    TransferWord* governor = xfr_word_at(n);
    int clause = node_child(n, '5');
    if (!xfr_valid(clause))
        clause = node_child(n, '6');
    int verb = xfr_valid(clause) ? node_child(clause, 'M') : XFR_NONE;
    Joined how = infinitive;
    if (!xfr_valid(verb) && gerund) {
        how = *gerund;
        clause = node_child(n, 'O');
        verb = xfr_valid(clause) ? node_child(clause, 'G') : XFR_NONE;
        // A verb of no object takes the gerund as its -ing clause (started
        // reading), which a comma would set off as one (started, reading).
        if (!xfr_valid(clause) && node_child(n, ',') == XFR_NONE)
            clause = verb = node_child(n, 'G');
    }
    TransferWord* act = xfr_word_at(verb);
    if (!act || !act->equivText || act->conjType == 0 || act->conjType > XFR_TYPE_LAST_VERB)
        return;
    if (!xfr_rewrite_in_form(act, how.form, how.flags, how.tail, how.type))
        return;
    act->equivFlags = governor->equivFlags & ~EQUIV_PROGRESSIVE;
    xfr_at(n).formFlags &= ~NODE_PROGRESSIVE;
    xfr_at(n).word = xfr_at(verb).word;
    // The gerund's phrases beside it in its object (working on Vim) go too.
    bool object = xfr_is(clause, "O");
    for (int c = object ? xfr_at(clause).firstChild : XFR_NONE; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        if (c != verb)
            xfr_move(c, n, XFR_LAST);
        c = next;
    }
    xfr_take_clause(n, verb, clause);
}

// plan to + verb is what is planned: the verb's terminal form and 予定, a
// noun predicate (図書館を建てる予定である, 訪れる予定だった) in plan's tense.
void planned(int n) {
    if (xfr_is(n, "V") && xfr_head_is(xfr_word_at(n), "plan"))
        infinitive_for_verb(n, {'S', 0, "予定", 'U'});
}

// intend to + verb (INTENDING) is an intention: the verb's terminal form and
// つもり (終えるつもりである). In the passive it is what a thing is for, a
// state: ことを目的としている (通信を提供することを目的としている), not 意図される.
void intended(int n) {
    if (!xfr_is(n, "V") || !xfr_sense_has(xfr_word_at(n), {"INTENDING"}))
        return;
    if (!(xfr_at(n).formFlags & NODE_PASSIVE)) {
        infinitive_for_verb(n, {'S', 0, "つもり", 'U'});
        return;
    }
    const TransferWord* before = xfr_word_at(n);
    infinitive_for_verb(n, {'S', 0, "ことを目的とし", 'I'});
    TransferWord* purpose = xfr_word_at(n);
    if (purpose == before)
        return;
    xfr_at(n).formFlags &= ~NODE_PASSIVE;
    purpose->equivFlags = (purpose->equivFlags & ~EQUIV_PASSIVE) | EQUIV_PROGRESSIVE;
}

// A verb of a phase of an act with a to-infinitive or a gerund is the act's
// verb in its stem with the phase's verb: beginning (start, begin:
// INCEPTIVE) 始める (読み始めた, 雪が降り始めた), going on (continue, keep:
// CONTINUATIVE) 続ける (支援し続けたい), ending (finish: COMPLETIVE) 終える
// (読み終えた). A verb of trying (try, attempt: CONATIVE) is an attempt with a
// to-infinitive, the volitional form and とする (覚えようとしない), and a trial
// with a gerund, the て form and みる (再起動してみる).
void phase(int n) {
    constexpr uint32_t TE = 0x2;
    static const struct {
        const char* feature;
        Joined infinitive, gerund;
    } PHASES[] = {
        {"INCEPTIVE", {'Y', 0, "始め", 'I'}, {'Y', 0, "始め", 'I'}},
        {"CONTINUATIVE", {'Y', 0, "続け", 'I'}, {'Y', 0, "続け", 'I'}},
        {"COMPLETIVE", {'Y', 0, "終え", 'I'}, {'Y', 0, "終え", 'I'}},
        {"CONATIVE", {'W', 0, "うと", 'X'}, {'Y', TE, "み", 'I'}},
    };
    if (!xfr_is(n, "VM"))
        return;
    // The phase keeps its progressive (降り始めている, 眠ろうとしている).
    const TransferWord* governor = xfr_word_at(n);
    uint32_t node = xfr_at(n).formFlags & NODE_PROGRESSIVE;
    uint32_t word = governor ? governor->equivFlags & EQUIV_PROGRESSIVE : 0;
    for (const auto& p : PHASES)
        if (xfr_sense_has(governor, {p.feature})) {
            infinitive_for_verb(n, p.infinitive, &p.gerund);
            xfr_at(n).formFlags |= node;
            xfr_word_at(n)->equivFlags |= word;
            return;
        }
}

// A state reported after a verb in the past (she said that she was tired)
// is in the past by the English sequence of tenses only: Japanese gives it in
// the present (疲れていると言った). An event keeps its past (行ったと言った).
void reported_state(int n) {
    int said = xfr_at(n).parent;
    int v = node_child(n, 'V');
    const TransferWord* w = xfr_word_at(v);
    if (!xfr_is(n, "5") || !xfr_is(said, "V") || !w || !(xfr_at(v).formFlags & NODE_PAST))
        return;
    const TransferWord* saying = xfr_word_at(said);
    if (!(flags_of(said) & NODE_PAST) && !(saying && saying->posClass == FORM_PAST))
        return;
    bool state = (xfr_at(v).formFlags & (XFR_COPULA | NODE_PROGRESSIVE)) ||
                 (w->equivFlags & EQUIV_PROGRESSIVE) || w->conjType > XFR_TYPE_LAST_VERB ||
                 std::strncmp(w->posName, "bev", 3) == 0;
    if (state)
        xfr_at(v).formFlags &= ~NODE_PAST;
}

// say in the present with a that-clause reports what someone holds, as the
// news quotes experts and reports: 回復すると言っている. A past, a modal or
// another auxiliary over say keeps its own form (言った, 言うだろう), and so
// does a command.
void present_saying(int n) {
    TransferWord* say = xfr_word_at(n);
    if (!xfr_is(n, "V") || !xfr_head_is(say, "say") || say->conjType == 0 ||
        node_child(n, '5') == XFR_NONE || (flags_of(n) & (NODE_PAST | NODE_IMPERATIVE)) ||
        say->posClass == FORM_PAST)
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "X"))
            return;
    say->equivFlags |= EQUIV_PROGRESSIVE;
}

// An activity in progress without an object is named by the noun of the
// activity and する where the lexicon gives one (I was reading: 読書をしていた;
// working: 仕事をしている); with an object, and in every other form, the verb
// stays (本を読んでいた, 読めた, 読みにくい).
void activity_in_progress(int n) {
    TransferWord* w = xfr_word_at(n);
    uint32_t flags = xfr_valid(n) ? xfr_at(n).formFlags : 0;
    if (!xfr_is(n, "V") || !w || !w->activity || !(flags & NODE_PROGRESSIVE) ||
        (flags & NODE_PASSIVE) || node_child(n, 'O') != XFR_NONE)
        return;
    SenseRecord sense;
    ent_get_sense(w->activity, &sense);
    w->equivText = w->textBase + sense.equivalent;
    w->conjType = sense.conj;
    w->equivValue = sense.field;
}

// Whether v has an adverb of frequency (every morning, always, often): the
// passive then says what is done each time, not what holds.
bool repeated(int v) {
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* w = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        if (!w || !w->textBase)
            continue;
        if (strncasecmp(w->textBase, "every", 5) == 0 || strncasecmp(w->textBase, "each ", 5) == 0)
            return true;
        if (xfr_frequency_adverb(w))
            return true;
    }
    return false;
}

// The preposition of child c of a verb: a particle or adverb of its own, or
// the marker of its object; null when it has none.
const TransferWord* preposition_of(int c) {
    return xfr_is(c, "DP")  ? xfr_word_at(c)
           : xfr_is(c, "O") ? xfr_word_at(xfr_at(c).marker)
                            : nullptr;
}

// Whether verb v of software's documentation says where its passive takes
// its thing from (input is read from standard input, is taken from the
// environment): what a program does each time it runs (読み込まれる).
bool taken_from(int v) {
    if (!eng_state().technicalUnit && !eng_state().technicalDocument)
        return false;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_head_is(preposition_of(c), "from"))
            return true;
    return false;
}

// Whether the clause of verb v has an adverbial clause of condition or
// occasion (if the file does not exist, when the button is pressed): the
// clause then says what happens each time it holds.
bool conditioned(int v) {
    for (int scope : {v, int(xfr_at(v).parent)})
        for (int c = xfr_valid(scope) ? xfr_at(scope).firstChild : XFR_NONE; xfr_valid(c);
             c = xfr_at(c).nextSibling)
            if (xfr_is(c, "3") &&
                (xfr_conjunction_class(xfr_word_at(node_child(c, '&'))) & XFR_OCCASION))
                return true;
    return false;
}

// A participle without its be under if (if set, if not given): the
// condition is a state (設定されている場合).
bool participle_supposed(int n) {
    int p = xfr_at(n).parent;
    const TransferWord* c = xfr_is(p, "3") ? xfr_word_at(node_child(p, '&')) : nullptr;
    return c && std::strncmp(c->posName, "cif", 3) == 0;
}

// Whether verb n says what for, as what or by what: an infinitive, or a
// phrase of for, as or by a thing (is used as the date, is used by the
// shell). People who use a thing (is used by some students) keep using it.
bool use_said(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (xfr_is(c, "6"))
            return true;
        const TransferWord* p = preposition_of(c);
        const TransferWord* doer = xfr_word_at(node_child(c, 'O'));
        if (xfr_head_is(p, "for") || xfr_head_is(p, "as") ||
            (xfr_head_is(p, "by") && doer && !xfr_word_is_party(doer)))
            return true;
    }
    return false;
}

// Whether an adverb child of v says that a state holds, has been reached or
// lasts (LASTING: already, still, now, constantly).
bool state_adverb(int v) {
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "D") && xfr_sense_has(xfr_word_at(c), {"LASTING"}))
            return true;
    return false;
}

// Whether verb v has a phrase of for that says what it is meant for (is
// optimised for speed, is kept for compatibility): the state it is in. For
// each, every or all says how often, no aim.
bool meant_for(int v) {
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (!xfr_head_is(preposition_of(c), "for"))
            continue;
        bool each = false;
        xfr_post_order(c, [&each](int k) {
            const TransferWord* w = xfr_word_at(k);
            each = each || (w && w->textBase &&
                            (strncasecmp(w->textBase, "each", 4) == 0 ||
                             strncasecmp(w->textBase, "every", 5) == 0 ||
                             strncasecmp(w->textBase, "all", 3) == 0));
        });
        if (!each)
            return true;
    }
    return false;
}

// Whether the present passive of verb n in software's documentation says
// what a program does: a main clause whose verb is no verb of a lasting state
// (RESULTING: supported, connected) or of design, and has no adverb of a
// state and no aim.
// A relative clause (the files that are listed) and a that-clause (make sure
// that it is sorted) name a state.
bool documented_act(int n, const TransferWord* w) {
    if (!eng_state().technicalUnit && !eng_state().technicalDocument)
        return false;
    return !xfr_is(xfr_at(n).parent, "R5") && !xfr_sense_has(w, {"RESULTING", "DESIGN"}) &&
           !state_adverb(n) && !meant_for(n);
}

// Whether verb n is denied of a kind in documentation: its subject a noun
// without article, determiner, possessive or number (Nested groups are not
// supported, Enumeration of the users is not supported). What never holds of
// a kind is said plainly (サポートされない); a thing named (the opcode, this
// option) keeps the state it is in (サポートされていない).
bool denied_of_kind(int n, const TransferWord* w) {
    if (!eng_state().technicalUnit && !eng_state().technicalDocument)
        return false;
    const int subject = node_child(n, 'S');
    const TransferWord* head = xfr_word_at(subject);
    if (!((w->equivFlags | flags_of(n)) & EQUIV_NEGATION) || !xfr_is(xfr_at(n).parent, "1") ||
        !head || std::strncmp(head->posName, "no", 2) != 0)
        return false;
    for (int c = xfr_at(subject).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* d = xfr_word_at(c);
        if (d &&
            (std::strncmp(d->posName, "ar", 2) == 0 || std::strncmp(d->posName, "det", 3) == 0 ||
             std::strncmp(d->posName, "pad", 3) == 0 || std::strncmp(d->posName, "num", 3) == 0))
            return false;
    }
    return true;
}

// A present passive (is, are, am) of a main or relative clause says what
// holds, the state the act left (英語は多くの国で話されている, 電源コードが接続
// されている, 山は雪で覆われている): ている. An auxiliary over it (will, must, can), an adverbial
// clause (when the button is pressed: 押されると), a clause under a condition
// (if it does not exist, the file is created: 作成される), an adverb of
// frequency (毎朝焼かれる) and in documentation a source (標準入力から読み込
// まれる) keep the plain form, and so does in documentation what a program
// does (上書きされる).
void present_passive(int n) {
    constexpr uint32_t PASSIVE_ONLY = 0x40000;  // a sense of the passive (見つかる)
    TransferWord* w = xfr_word_at(n);
    uint32_t flags = xfr_valid(n) ? xfr_at(n).formFlags : 0;
    if (!xfr_is(n, "V") || !w || w->conjType == 0 || !(flags & NODE_PASSIVE) ||
        (flags & (NODE_PAST | NODE_PROGRESSIVE)) ||
        (xfr_is(xfr_at(n).parent, "3") && !participle_supposed(n)) || repeated(n) ||
        conditioned(n) || taken_from(n))
        return;
    // The passive's be in the present (is, are, am) and no other auxiliary.
    bool present = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* x = xfr_is(c, "X") ? xfr_word_at(c) : nullptr;
        // are has a headword of its own: the present forms of be by their class.
        if (x && std::strcmp(x->posName, "bevs") != 0 && std::strcmp(x->posName, "bevp") != 0)
            return;
        present = present || x;
    }
    // A message or heading leaves the be out (No input file specified: 入力
    // ファイルが指定されていない); a verb whose passive is a verb of its own
    // (見つかる) keeps its plain form.
    bool beLeftOut = !present && (xfr_is(xfr_at(n).parent, "1") || participle_supposed(n)) &&
                     !(w->equivFlags & PASSIVE_ONLY);
    if (present && xfr_is(xfr_at(n).parent, "3"))
        return;
    // A condition that something is used or handled (if used with -i, if
    // ignored) supposes the act done: 使われた場合, not a state.
    if (beLeftOut && participle_supposed(n) && xfr_sense_has(w, {"SPENDING", "HANDLING"})) {
        w->equivFlags |= EQUIV_PAST;
        return;
    }
    // What a thing is used for, as or by (is used to set the mode, for
    // debugging, as the date, by the shell) is done each time it is:
    // 設定するのに使われる, 日付として使われる.
    if (present && xfr_sense_has(w, {"SPENDING"}) && use_said(n))
        return;
    // So is what a program does to its data (the option is ignored: 無視される),
    // but for a that-clause, which names the state (無視されていることに注意).
    if (present && !xfr_is(xfr_at(n).parent, "5") && xfr_sense_has(w, {"HANDLING"}))
        return;
    // So is what documentation says a program does (the file is overwritten:
    // 上書きされる), but for a verb of a lasting state and a state reached.
    if (present && (documented_act(n, w) || denied_of_kind(n, w)))
        return;
    if (present || beLeftOut)
        w->equivFlags |= EQUIV_PROGRESSIVE;
}

// A past participle after its noun (files created by the program) names what
// was done to it: the passive's past (プログラムによって作成されたファイル).
void reduced_relative(int n) {
    const TransferWord* w = xfr_word_at(n);
    if (xfr_is(n, "R") && w && w->conjType != 0 && (xfr_at(n).formFlags & NODE_PASSIVE) &&
        w->posName[0] == 'p')
        xfr_at(n).formFlags |= NODE_PAST;
}

// A thing that is being repaired, built or examined is in the middle of it:
// the noun of a する verb and 中 (道路は、修理中である, 橋は建設中だった). A
// person being watched or helped stays the passive (見られている), and so
// does an act whose agent is named.
void under_way(int n) {
    TransferWord* w = xfr_word_at(n);
    uint32_t flags = xfr_valid(n) ? xfr_at(n).formFlags : 0;
    const TransferWord* subject = xfr_word_at(node_child(n, 'S'));
    if (!xfr_is(n, "V") || !w || !w->equivText ||
        (flags & (NODE_PASSIVE | NODE_PROGRESSIVE)) != (NODE_PASSIVE | NODE_PROGRESSIVE) ||
        w->conjType != rec_conj_type_of_letter('X') || std::strlen(w->equivText) != 4 ||
        !(w->equivText[0] & 0x80) || !subject ||
        xfr_word_is_kind(subject, {cname_code("HUMAN"), cname_code("ANIMAL")}))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_head_is(xfr_word_at(c), "by"))
            return;  // the agent named: the passive stays
    int at = xbuf_add((std::string(w->equivText) + "中").c_str());
    if (at < 0)
        return;
    w->equivText = xbuf_text(at);
    w->conjType = uint8_t(rec_conj_type_of_letter('U'));
    w->equivFlags &= ~EQUIV_PROGRESSIVE;
    xfr_at(n).formFlags &= ~(NODE_PASSIVE | NODE_PROGRESSIVE);
}

}  // namespace

void xfr_present_passives(int n) {
    xfr_post_order(n, [](int k) {
        present_passive(k);
        reduced_relative(k);
        under_way(k);
    });
}

void xfr_present_sayings(int n) {
    xfr_post_order(n, present_saying);
}

void xfr_activities(int n) {
    xfr_post_order(n, activity_in_progress);
}

void xfr_reported_states(int n) {
    xfr_post_order(n, reported_state);
}

bool xfr_perfect_reading(int x, int v) {
    TransferWord* verb = xfr_word_at(v);
    if (!verb || !verb->equivText || verb->conjType == 0)
        return false;
    int ever = adverb(x, v, "ever"), never = adverb(x, v, "never"), before = adverb(x, v, "before");
    // ever in a relative clause says "so far" (今まで見た中で), no experience.
    if (ever != XFR_NONE && xfr_is(xfr_at(v).parent, "R")) {
        xfr_word_at(ever)->equivText = "今まで";
        return false;
    }
    if (been_to(v) || ever != XFR_NONE || never != XFR_NONE || before != XFR_NONE) {
        if (been_to(v)) {
            verb->equivText = "行";
            verb->conjType = uint8_t(rec_conj_type_of_letter('C'));
        }
        if (!past_with(verb, "ことがあ", 'R'))
            return false;
        if (TransferWord* e = xfr_word_at(ever))
            e->equivText = "";
        if (TransferWord* e = xfr_word_at(never))
            e->equivText = "一度も";
        return true;
    }
    if (adverb(x, v, "just") != XFR_NONE)
        return past_with(verb, "ところ", 'U');
    // must have, may have, might have: a judgement now of what happened, the
    // verb in the past (なくしたにちがいない, 忘れたかもしれない).
    constexpr uint32_t MAYBE = 0x800000;
    constexpr uint8_t CERTAINTY = 4;
    bool certain = (verb->equivFlags & REC_FLAG_FIELD) && verb->equivValue == CERTAINTY;
    bool verb_proper = verb->conjType <= XFR_TYPE_LAST_VERB && !xfr_pos_is(verb, "bev") &&
                       !(xfr_at(v).formFlags & (XFR_COPULA | NODE_PASSIVE));
    if ((certain || (verb->equivFlags & MAYBE)) && verb_proper) {
        uint32_t flags = verb->equivFlags;
        if (!past_with(verb, certain ? "にちがいな" : "かもしれな", 'A'))
            return false;
        verb->equivFlags = flags & ~(MAYBE | REC_FLAG_FIELD | EQUIV_PROGRESSIVE);
        for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
            if (xfr_is(c, "X"))
                xfr_at(c).formFlags &= ~NODE_PAST;  // could have: the past is the verb's
        return true;
    }
    regret(v);
    return false;
}

void xfr_future_supposition(int x, int v) {
    TransferWord* will = xfr_word_at(x);
    if (!xfr_head_is(will, "will"))
        return;
    // be able to is a state too: what one will be able to do is supposed
    // (終えることができるだろう).
    bool perfect = false, able = xfr_head_is(xfr_word_at(v), "able");
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        perfect = perfect || (xfr_is(c, "X") && xfr_head_is(xfr_word_at(c), "have"));
        able = able || xfr_head_is(xfr_word_at(c), "able");
    }
    bool state =
        perfect || able || ((xfr_at(v).formFlags | xfr_at(x).formFlags) & NODE_PROGRESSIVE);
    // "it" of the weather or of a state to come (it will rain, it will be
    // cold) is supposed; "it" that names a thing does what it is made for
    // (it will ignore links: 無視する).
    const TransferWord* verb = xfr_word_at(v);
    bool weather =
        verb && (xfr_pos_is(verb, "bev") || (verb->equivText && xfr_holds_ga(verb->equivText)));
    if (state || (weather && xfr_head_is(xfr_word_at(node_child(v, 'S')), "it")))
        will->equivFlags |= EQUIV_SUPPOSITION;
}

// Before desires, so that a desire takes the phase's verb (書き終えたい).
void xfr_phases(int n) {
    xfr_post_order(n, phase);
}

void xfr_intentions(int n) {
    xfr_post_order(n, [](int v) {
        going_to(v);
        planned(v);
        intended(v);
    });
}

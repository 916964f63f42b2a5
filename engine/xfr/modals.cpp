// Modal verbs: the reading a modal takes in its clause (must: なければならない
// or にちがいない; may: かもしれない or てもよい; should: べきだ or はずだ; could
// you: てもらえる), and the modals that English says with several words (have
// to, need to, be able to, used to, had better), whose Japanese is an ending
// of the verb they govern.
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "dict/entry/codes.h"
#include "dict/pos/cname.h"
#include "engine/sem/sem.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"

namespace {

// An adverb inserted into clause v before its subject (before `otherwise`
// when it has none), standing for the English words of `from`.
void insert_adverb(int v, const char* text, const TransferWord* from, int otherwise) {
    int d = node_new('D');
    TransferWord* word = xfr_word(node_set_word(d, text, 0));
    if (!word)
        return;
    word->wordClass = 3;
    word->sourceStart = from->sourceStart;
    word->sourceLength = from->sourceLength;
    int subject = node_child(v, 'S');
    node_insert(d, v, subject != XFR_NONE ? subject : otherwise);
}
constexpr uint32_t EQUIV_STATE = 0x2000;           // ている: live, know
constexpr uint32_t EQUIV_OBLIGATION = 0x1000000;   // なければならない
constexpr uint32_t EQUIV_NEED = 0x100;             // 必要 (は)ない
constexpr uint32_t EQUIV_PASSIVE_SENSE = 0x40000;  // a sense of the passive (見つかる)
constexpr uint32_t EQUIV_POSSIBILITY = 0x800000;   // かもしれない
constexpr uint32_t EQUIV_VOLITION = 0x400000;      // 開けよう, 開けましょう
constexpr uint32_t EQUIV_DUTY = 0x20;              // べきだ
// Modal bits that a reading replaces: potential, かもしれない, だろう, べき,
// obligation and a modal ending's field.
constexpr uint32_t EQUIV_MODALS = EQUIV_POTENTIAL | EQUIV_POSSIBILITY | EQUIV_SUPPOSITION |
                                  EQUIV_DUTY | EQUIV_OBLIGATION | REC_FLAG_FIELD;

// Modal endings by their field number.
enum Field : uint8_t {
    ABILITY = 1,     // ことができる
    LIKELY = 2,      // ありえる
    CERTAINTY = 4,   // にちがいない
    EXPECTED = 5,    // はずだ
    PERMISSION = 6,  // てもよい
    BETTER = 8,      // た方がよい
    HABIT = 9,       // たものだ
    REQUEST = 10,    // てもらえる
    OCCURS = 15,     // 場合がある
};

void set_field(TransferWord* w, uint32_t keep, uint8_t field) {
    w->equivFlags = (w->equivFlags & ~EQUIV_MODALS & keep) | REC_FLAG_FIELD;
    w->equivValue = field;
}

// Whether verb w supplies a value or uses a thing (give, specify, use): in
// its sense of supplying when it has one (give: 指定する).
bool supplied_or_used(TransferWord* w) {
    if (!w || !w->equivText)
        return false;
    return xfr_take_sense(w, "SUPPLYING") || xfr_sense_has(w, {"SPENDING"}) ||
           std::string_view(w->equivText).starts_with("指定");
}

// Whether the noun phrase n is one already known: this, that, these, those
// or the before it.
bool definite(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") &&
            xfr_head_in(xfr_word_at(c), {"this", "that", "these", "those", "the"}))
            return true;
    return false;
}

// Whether v is be, with a complement or without (there, at home), or a verb
// of the lexicon that is be and a word (be late).
bool is_be(int v) {
    const TransferWord* verb = xfr_word_at(v);
    return (xfr_at(v).formFlags & XFR_COPULA) ||
           (verb && (std::strncmp(verb->posName, "bev", 3) == 0 ||
                     (verb->textBase && std::strncmp(verb->textBase, "be ", 3) == 0)));
}

// Whether v is be and a noun said of a person with the act it is needed for
// (must be root to run it, be a member to post).
bool for_an_act(int v) {
    const TransferWord* noun = xfr_word_at(v);
    if (!noun || noun->wordClass != 4)
        noun = xfr_word_at(node_child(v, 'C'));
    const TransferWord* one = xfr_word_at(node_child(v, 'S'));
    if (!noun || noun->wordClass != 4 || !(xfr_word_is_party(one) || xfr_hearer(one)))
        return false;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "6"))
            return true;
    return false;
}

// Whether have before the verb of v makes it a perfect (could have died).
bool perfect(int v) {
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* w = xfr_is(c, "X") ? xfr_word_at(c) : nullptr;
        if (w && std::strncmp(w->posName, "hav", 3) == 0)
            return true;
    }
    return false;
}

// Whether the verb of v states what is (be, a progressive, a verb of state):
// must and may then judge how likely it is (疲れているにちがいない).
bool states(int v) {
    const TransferWord* verb = xfr_word_at(v);
    return is_be(v) || (xfr_at(v).formFlags & NODE_PROGRESSIVE) ||
           (verb && (verb->equivFlags & EQUIV_STATE));
}

// A する verb of one kanji (達する, 愛する), whose potential is no stem +
// できる.
bool one_kanji_suru(const TransferWord* verb) {
    return verb && verb->equivText && verb->conjType == rec_conj_type_of_letter('X') &&
           std::strlen(verb->equivText) == 2 && (verb->equivText[0] & 0x80);
}

// Whether the active clause of v has a deadline: a by-phrase of time (by
// Friday: までに) or of an hour (by six, which the noun-phrase pass writes
// 6時までに later).
bool deadline(int v) {
    if (xfr_at(v).formFlags & NODE_PASSIVE)
        return false;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        // The preposition heads its phrase until the roles pass makes it the
        // object's marker.
        const TransferWord* by = xfr_word_at(c);
        if (xfr_head_is(by, "by") && xfr_pos_is(by, "pre") && by->equivText &&
            (std::strcmp(by->equivText, "までに") == 0 || xfr_clock_hour(xfr_at(c).firstChild)))
            return true;
    }
    return false;
}

// Whether the passive clause of v names its agent (by + a noun phrase).
bool agent(int v) {
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_head_is(xfr_word_at(c), "by") && xfr_pos_is(xfr_word_at(c), "pre"))
            return true;
    return false;
}

// Whether the subject of v is a thing, not someone who could be told what
// to do: a noun, no person, animal or body of people (the method, the keys).
bool thing_subject(int v) {
    const TransferWord* s = xfr_word_at(node_child(v, 'S'));
    return s && std::strncmp(s->posName, "nou", 3) == 0 &&
           !xfr_word_is_kind(s,
                             {sem_codes().human, cname_code("ANIMAL"), cname_code("ORGANIZATION")});
}

// Whether must be over v states a rule for a thing named in general, not a
// guess about one already known: a bare noun or one with a, each or every
// (Tracks must be at least 4 seconds: でなければならない; the box must be
// heavy: 重いにちがいない).
bool rule_for_things(int v) {
    int subject = node_child(v, 'S');
    return is_be(v) && thing_subject(v) && !definite(subject) &&
           !(xfr_at(v).formFlags & NODE_PROGRESSIVE) && !perfect(v);
}

// tell with no one told (a pronoun object is the one told: I can't tell you)
// and something told apart (the difference, that he is tired), under can or
// be able to: knowing it, わかる (違いがわかる,
// 疲れていることがわかる), itself a potential, with what is known as its
// が-phrase. Told to someone it stays 話す (あなたに物語を話せる).
bool discerned(int v) {
    TransferWord* verb = xfr_word_at(v);
    int object = node_child(v, 'O');
    int clause = node_child(v, '5');
    int known = xfr_valid(clause) ? node_child(clause, 'V') : XFR_NONE;
    const TransferWord* told = xfr_word_at(object);
    if (!xfr_head_is(verb, "tell") || node_child(v, 'Q') != XFR_NONE ||
        (object == XFR_NONE && known == XFR_NONE) || (told && xfr_pos_is(told, "pn")))
        return false;
    verb->equivText = "わか";
    verb->conjType = uint8_t(rec_conj_type_of_letter('R'));
    // "!" keeps the verb's slot text (を) off the object.
    if (object != XFR_NONE) {
        xfr_at(object).particle = int16_t(pool_add("!"));
        xfr_at(object).closeText = int16_t(xbuf_add("が"));
    }
    if (known != XFR_NONE)
        xfr_at(known).particle = int16_t(pool_add("ことが"));
    return true;
}

// Whether the clause of modal x over v is denied (may not).
bool denied(int x, int v) {
    const TransferWord* modal = xfr_word_at(x);
    const TransferWord* verb = xfr_word_at(v);
    return ((xfr_at(x).formFlags | xfr_at(v).formFlags) & NODE_NEGATION) ||
           (modal && (modal->equivFlags & EQUIV_NEGATION)) ||
           (verb && (verb->equivFlags & EQUIV_NEGATION));
}

// Whether the modal x or its clause v has only among its adverbs.
bool limited(int x, int v) {
    for (int n : {x, v})
        for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
            if (xfr_is(c, "D") && xfr_head_is(xfr_word_at(c), "only"))
                return true;
    return false;
}

// Whether can over v says what may happen rather than what one is able to
// do: an act or option spoken of as it or this, doing something to another
// (it can confuse make: 混乱させる場合がある; this can take a long time).
// Outside documentation it may be a creature or a machine (it can fly); with
// only it states a limit of what the thing does (this can only resolve two);
// in a clause that someone assumes or says, it is the one who assumes
// (it assumes that it can send them).
bool may_happen(int x, int v) {
    const TransferWord* s = xfr_word_at(node_child(v, 'S'));
    const bool documentation = eng_state().technicalUnit || eng_state().technicalDocument;
    return (xfr_head_is(s, "this") || (documentation && xfr_head_is(s, "it"))) && !is_be(v) &&
           !states(v) && !denied(x, v) &&
           !((xfr_at(v).formFlags | xfr_at(x).formFlags) & NODE_PASSIVE) && !xfr_asked(v) &&
           !limited(x, v) && !xfr_is(xfr_at(v).parent, "5");
}

// Whether clause v is the condition of an if or unless clause, which says
// what is supposed already: would there gives no だろう (これが負の値になる
// なら, not なるだろうば).
bool in_condition(int v) {
    int p = xfr_at(v).parent;
    const TransferWord* c = xfr_is(p, "3") ? xfr_word_at(node_child(p, '&')) : nullptr;
    return c && (xfr_pos_is(c, "cif") || xfr_head_in(c, {"if", "If", "unless", "Unless"}));
}

// Whether be of v has a noun for its complement (the value may be zero),
// not an adjective of a state (may be old).
bool noun_complement(int v) {
    const TransferWord* noun = xfr_word_at(v);
    if (!noun || noun->wordClass != 4)
        noun = xfr_word_at(node_child(v, 'C'));
    return noun && noun->wordClass == 4;
}

// The preposition in, on or at under v that names a place (で, に), else
// null. One that names a part of its object (の中に, の上に) stays a place of
// the act.
TransferWord* place_of(int v) {
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (TransferWord* in = xfr_is(c, "P") ? xfr_word_at(c) : nullptr;
            xfr_head_in(in, {"in", "on", "at"}) && in->equivText &&
            (std::strcmp(in->equivText, "で") == 0 || std::strcmp(in->equivText, "に") == 0))
            return in;
    return nullptr;
}

// can be found + a place, of a thing: it is there, ある, its place with に
// (説明はFAQにある), not what one is able to find.
void found_there(int v, TransferWord* in) {
    TransferWord* find = xfr_word_at(v);
    find->equivText = "あ";
    find->conjType = uint8_t(rec_conj_type_of_letter('R'));
    xfr_at(v).formFlags &= ~NODE_PASSIVE;
    in->equivText = "に";
}

// would you like + object: the thing offered is the topic and the predicate
// asks how it suits (コーヒーは、どうか; polite いかがですか); a choice asks
// which suits (紅茶とコーヒーのどちらがいいか; polite よろしいですか).
void offer(int v) {
    TransferWord* like = xfr_word_at(v);
    int object = node_child(v, 'O');
    if (!like || object == XFR_NONE)
        return;
    bool polite = xfr_unit_flags() & UNIT_POLITE;
    like->equivFlags &= ~EQUIV_STATE;
    // The choices stay the object, whose conjuncts take over its particle.
    if (xfr_or_choices(object) != XFR_NONE) {
        like->equivText = polite ? "よろし" : "い";
        like->conjType = uint8_t(rec_conj_type_of_letter('A'));
        xfr_at(object).particle = int16_t(pool_add("が"));
        return;
    }
    like->equivText = polite ? "いかが" : "どう";
    like->conjType = uint8_t(rec_conj_type_of_letter(polite ? 'U' : '0'));
    xfr_at(object).category = 'S';
}

// まだ where have yet to stood: what has not happened so far (まだ支払いを
// 受け取っていない); the auxiliary's own reading denies the verb in ている.
void not_yet(int v, const TransferWord* yet) {
    insert_adverb(v, "まだ", yet, XFR_NONE);
}

// could you, would you in the polite style: the verb's て form and いただける,
// the humble way to ask (送っていただけますか). The verb keeps its frame.
void polite_request(TransferWord* verb) {
    xfr_te_form_then(verb, "いただけ");
}

}  // namespace

namespace {

// A request's ending says that the speaker receives the act, so the speaker
// (me, us) as its object or receiver is left out (手伝ってもらえるか,
// 写しを送っていただけますか).
void speaker_received(int v) {
    for (int c = xfr_at(v).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        if (xfr_is(c, "OQ") && xfr_speaker(xfr_word_at(c)) && !xfr_valid(xfr_at(c).firstChild))
            node_unlink(c);
        c = next;
    }
}

}  // namespace

void xfr_modal_reading(int x, int v) {
    TransferWord* w = xfr_word_at(x);
    if (!w || std::strncmp(w->posName, "aux", 3) != 0)
        return;
    if (xfr_head_in(w, {"have yet to", "has yet to", "had yet to"})) {
        not_yet(v, w);
        return;
    }
    if (xfr_head_in(w, {"have no option but to", "has no option but to", "had no option but to",
                        "have no choice but to", "has no choice but to", "had no choice but to"})) {
        // The verb is what is left to do: its terminal form and しかない.
        if (TransferWord* verb = xfr_word_at(v))
            xfr_rewrite_in_form(verb, 'S', 0, "しかな", 'A');
        return;
    }
    if (xfr_head_in(w, {"would", "will", "shall"}) &&
        (in_condition(v) || (xfr_head_is(w, "would") && xfr_is(xfr_at(v).parent, "R")))) {
        // So does would in a relative clause, whose verb goes before its
        // noun without だろう (変更されるファイル, 小さすぎる家).
        w->equivFlags &= ~EQUIV_SUPPOSITION;
        return;
    }
    int subject = node_child(v, 'S');
    const TransferWord* s = xfr_word_at(subject);
    bool speaker = xfr_speaker(s), hearer = xfr_hearer(s);
    bool question = xfr_asked(v);
    bool stative = states(v);
    bool passive = (xfr_at(v).formFlags | xfr_at(x).formFlags) & NODE_PASSIVE;
    bool asks = false;  // a request, an offer or a request for leave: no subject
    // must over a verb whose present is a state judges it (知っているにちがいな
    // い), but said to the hearer of an action it obliges (ヘルメットをかぶらな
    // ければならない); over be or a progressive it always judges.
    // So does must over a perfect, a judgement of what has happened (鍵をなくし
    // たにちがいない).
    // In software's documentation (a technical unit or document) must over be
    // or a state says what a thing is required to be or have
    // (入力長は4の倍数でなければならない), not how likely it is; so does must
    // over what a person must be for an act (must be root to run it:
    // 実行するには、rootでなければならない).
    const bool documentation = eng_state().technicalUnit || eng_state().technicalDocument;
    bool required = (documentation && (is_be(v) || stative) && !perfect(v) && !speaker && !hearer &&
                     !(s && xfr_word_is_party(s))) ||
                    (documentation && is_be(v) && for_an_act(v)) ||
                    (xfr_head_is(w, "must") && rule_for_things(v));
    bool judged = (is_be(v) && !required) || (xfr_at(v).formFlags & NODE_PROGRESSIVE) ||
                  (stative && !hearer && !required) || perfect(v);
    if ((xfr_head_is(w, "can") || (xfr_head_is(w, "could") && !question)) && discerned(v)) {
        w->equivFlags &= ~EQUIV_POTENTIAL;
    } else if ((w->equivFlags & EQUIV_POTENTIAL) && passive && !question && !agent(v) &&
               xfr_head_is(xfr_word_at(v), "find") && place_of(v) && thing_subject(v)) {
        w->equivFlags &= ~EQUIV_POTENTIAL;
        xfr_at(x).formFlags &= ~NODE_PASSIVE;
        found_there(v, place_of(v));
    } else if (xfr_head_is(w, "must") && judged) {
        set_field(w, ~0u, CERTAINTY);
    } else if (xfr_head_is(w, "must") && passive && !agent(v) && subject != XFR_NONE) {
        // must be reserved: what someone must do to the thing, the active verb
        // with the thing as its object (全席を予約しなければならない).
        xfr_at(v).formFlags &= ~NODE_PASSIVE;
        xfr_at(x).formFlags &= ~NODE_PASSIVE;
        xfr_at(subject).category = 'O';
    } else if (xfr_head_is(w, "may") && passive && denied(x, v) && !agent(v) && s &&
               !xfr_pos_is(s, "pn")) {
        // may not be used: what no one may do to the thing named, the active
        // verb with the thing as its object (名前を使ってはならない). Of a
        // pronoun it is what may not happen (有効にされないかもしれない).
        xfr_at(v).formFlags &= ~NODE_PASSIVE;
        xfr_at(x).formFlags &= ~NODE_PASSIVE;
        xfr_at(subject).category = 'O';
        set_field(w, ~0u, PERMISSION);
    } else if (xfr_head_is(w, "may") && documentation && passive && !denied(x, v) && !agent(v) &&
               s && !xfr_pos_is(s, "pn") && !stative && !question && !xfr_word_is_party(s) &&
               supplied_or_used(xfr_word_at(v))) {
        // In documentation may over a passive of supplying or using says
        // what the reader is free to do with the thing named (This option
        // may be given more than once): the active verb in its potential,
        // not what might happen. A thing already known stays the topic
        // (このオプションは複数回指定できる); any other is the object
        // (複数のファイルを指定できる).
        xfr_at(v).formFlags &= ~NODE_PASSIVE;
        xfr_at(x).formFlags &= ~NODE_PASSIVE;
        if (!definite(subject))
            xfr_at(subject).category = 'O';
        w->equivFlags = (w->equivFlags & ~EQUIV_MODALS) | EQUIV_POTENTIAL;
    } else if (xfr_head_is(w, "may") && documentation && may_happen(x, v) &&
               node_child(v, 'O') != XFR_NONE) {
        // In a manual may of what this or it does to something is, as can,
        // what may happen (時間がかかる場合がある); what may change itself
        // stays a guess (将来変わるかもしれない).
        set_field(w, ~0u, OCCURS);
    } else if (xfr_head_is(w, "may") && documentation && !question && !denied(x, v) && !passive &&
               thing_subject(v) && is_be(v) && noun_complement(v) && !(s && xfr_word_is_party(s))) {
        // In a manual may be + a noun says what a value is allowed to be
        // (値はゼロでもよい), not what it might be.
        set_field(w, ~0u, PERMISSION);
    } else if (xfr_head_is(w, "may") && documentation && !question && !denied(x, v) && !passive &&
               !speaker && !hearer && !stative && !is_be(v) && s && xfr_word_is_party(s) &&
               node_child(v, '5') == XFR_NONE) {
        // So may of a user's act says what they are allowed to do (特権ユーザ
        // だけが設定を変更できる); what they may try or want to do stays a
        // possibility (作成しようとするかもしれない).
        w->equivFlags = (w->equivFlags & ~EQUIV_MODALS) | EQUIV_POTENTIAL;
    } else if (xfr_head_is(w, "may") && hearer && !stative && !question &&
               !xfr_sense_has(xfr_word_at(v), {"IMPRESSION"})) {
        // you may go: leave given; you may find it useful: what may happen
        // to one's impression (役に立つと思うかもしれない).
        set_field(w, ~0u, PERMISSION);
    } else if (xfr_head_in(w, {"can", "could", "may"}) && question && speaker) {
        set_field(w, ~0u, PERMISSION);
        asks = true;
    } else if (xfr_head_is(w, "shall") && question && speaker) {
        w->equivFlags = (w->equivFlags & ~EQUIV_MODALS) | EQUIV_VOLITION;
        asks = true;
    } else if (xfr_head_is(w, "would") && question && hearer &&
               xfr_head_is(xfr_word_at(v), "like")) {
        offer(v);
        w->equivFlags &= ~EQUIV_MODALS;
        asks = true;
    } else if (xfr_head_in(w, {"could", "would"}) && question && hearer) {
        if (xfr_unit_flags() & UNIT_POLITE) {
            polite_request(xfr_word_at(v));
            w->equivFlags &= ~EQUIV_MODALS;
        } else {
            set_field(w, ~0u, REQUEST);
        }
        speaker_received(v);
        asks = true;
    } else if (xfr_head_is(w, "could") && (stative || xfr_head_is(s, "it") || perfect(v))) {
        // It could rain, it could be true, you could have died: a
        // possibility, not a past ability.
        w->equivFlags = (w->equivFlags & ~EQUIV_MODALS) | EQUIV_POSSIBILITY;
        xfr_at(x).formFlags &= ~NODE_PAST;
    } else if (xfr_head_is(w, "should") && !question && !passive &&
               ((deadline(v) && !speaker && !hearer) || xfr_head_in(s, {"it", "this", "that"}) ||
                (thing_subject(v) && xfr_sense_has(xfr_word_at(v), {"OUTCOME"})))) {
        // should of what is expected rather than advised: something someone
        // else is due to do by a time (彼は6時までに着くはずだ), said of "it"
        // or "this" (it should be sunny, this should help), or how a thing
        // turns out (the method should work: うまくいくはずだ). Said to the
        // hearer, of anything else a thing does or is (a name should be
        // unique, errors should never pass), and of what should be done to a
        // thing, it says what ought to be (べきだ).
        set_field(w, ~0u, EXPECTED);
    } else if (xfr_head_is(w, "can") && may_happen(x, v)) {
        set_field(w, ~0u, OCCURS);
    } else if (xfr_head_is(w, "can") && documentation && is_be(v) && thing_subject(v) &&
               noun_complement(v) && !denied(x, v) && !question) {
        // In a manual can be + a noun says what a value is allowed to be
        // (区切り文字は任意の文字でもよい), as may be does.
        set_field(w, ~0u, PERMISSION);
    } else if (xfr_head_is(w, "can") && is_be(v) && !speaker && !hearer) {
        // can be: what may be so (危険でありえる); can't be: what cannot
        // (家にいることはありえない). I and you can be where and what they
        // manage to be (ここにいられる, 幸せになれる).
        set_field(w, ~0u, LIKELY);
    } else if ((w->equivFlags & EQUIV_POTENTIAL) && passive && xfr_word_at(v) &&
               (xfr_word_at(v)->equivFlags & EQUIV_PASSIVE_SENSE)) {
        // can be found: a verb of its own for the passive (見つかる) says
        // what can be so without a potential (ヘルプコマンドで見つかる).
        w->equivFlags &= ~EQUIV_POTENTIAL;
    } else if ((w->equivFlags & EQUIV_POTENTIAL) && one_kanji_suru(xfr_word_at(v))) {
        set_field(w, ~0u, ABILITY);  // 達することができる, not 達できる
    } else if ((w->equivFlags & EQUIV_POTENTIAL) && passive) {
        // can be folded: the potential of the active verb, its object the
        // topic (いすは、畳める), not 畳まれられる; so for each of joined
        // verbs (圧縮して保管できる).
        xfr_at(v).formFlags &= ~NODE_PASSIVE;
        xfr_at(x).formFlags &= ~NODE_PASSIVE;
        for (int c = xfr_at(v).word < 0 ? xfr_at(v).firstChild : XFR_NONE; xfr_valid(c);
             c = xfr_at(c).nextSibling)
            if (xfr_is(c, "V"))
                xfr_at(c).formFlags &= ~NODE_PASSIVE;
    }
    if (asks) {
        xfr_at(x).formFlags &= ~NODE_PAST;  // could you: a request, no past
        if (subject != XFR_NONE)
            node_unlink(subject);
    }
}

// A relative clause of duty ends in べき before its noun (ブラムが取り組むべき
// 項目), not in the copula of its terminal form (べきである).
void xfr_duty_before_noun(int n, int p) {
    const TransferWord* verb = xfr_word_at(n);
    if (xfr_is(n, "V") && xfr_is(p, "R") && verb && (verb->equivFlags & EQUIV_DUTY))
        xfr_at(n).joinForm = 'T';
}

// had better + verb: た方がよい, and better goes.
bool xfr_had_better(int x, int v) {
    TransferWord* have = xfr_word_at(x);
    if (!have || std::strncmp(have->posName, "hav", 3) != 0)
        return false;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* d = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        if (d && std::strncmp(d->posName, "adk", 3) == 0 && xfr_at(c).firstChild == XFR_NONE) {
            node_unlink(c);
            set_field(have, ~EQUIV_STATE, BETTER);  // not have's own 持っている
            xfr_at(x).formFlags &= ~NODE_PAST;
            return true;
        }
    }
    return false;
}

namespace {

// 以前 (formerly) where used stood: a past state that no longer holds
// (以前ここに住んでいた).
void formerly(int n, const TransferWord* used) {
    insert_adverb(n, "以前", used, XFR_LAST);
}

// have to, need to, be able to, be required to, used to + verb: the verb is
// the predicate, with the tense, negation and politeness of the word before
// it and the modal's ending (行かなければならない; 行く必要はない; 泳ぐことができる;
// 以前住んでいた, 泳いだものだ).
void periphrastic(int n) {
    TransferWord* head = xfr_word_at(n);
    // The infinitive is the object of have and use, an adjunct of able and
    // required.
    bool adjective = xfr_head_is(head, "able") || xfr_head_is(head, "required");
    int clause = node_child(n, adjective ? '6' : '5');
    int verb = xfr_valid(clause) ? node_child(clause, 'M') : XFR_NONE;
    // Of verbs the infinitive joins, the last takes the modal's ending
    // (行って見る必要がある).
    int last = xfr_last_joined_verb(verb);
    TransferWord* main = xfr_word_at(last != XFR_NONE ? last : verb);
    if (!xfr_is(n, "V") || !head || !main || !main->equivText || main->conjType == 0 ||
        node_child(n, 'O') != XFR_NONE)
        return;
    // A thing required to do something is what the act needs, not one that
    // must act (Authentication is required to install software: インストール
    // するには認証が必要だ): the infinitive stays its aim.
    if (xfr_head_is(head, "required") && thing_subject(n))
        return;
    uint32_t flags = main->equivFlags & ~EQUIV_MODALS;
    uint8_t value = 0;
    if (xfr_head_is(head, "have")) {
        // don't have to: need not (来る必要はない); a negated obligation would
        // forbid.
        bool denied = (head->equivFlags & EQUIV_NEGATION) || (xfr_at(n).formFlags & NODE_NEGATION);
        flags |= denied ? EQUIV_NEED : EQUIV_OBLIGATION;
    } else if (xfr_head_is(head, "need") || xfr_head_is(head, "required")) {
        flags |= EQUIV_NEED;  // 行く必要がある, 行く必要はない
    } else if (xfr_head_is(head, "able")) {
        // ことができる; should be able to: what one is expected to manage,
        // the potential and はずだ (泳げるはずだ). Telling apart is わかる,
        // itself a potential (違いがわかる, わかるはずだ).
        bool expected = head->equivFlags & EQUIV_DUTY;
        bool known = discerned(verb);
        if (expected || !known)
            flags |= REC_FLAG_FIELD;
        if (expected && !known)
            flags |= EQUIV_POTENTIAL;
        value = expected ? EXPECTED : known ? 0 : ABILITY;
    } else if (xfr_head_is(head, "use") && head->posClass == 5) {
        // A verb of state or be with its complement tells the past state
        // (以前住んでいた, 以前名前だった); an action, the habit (泳いだものだ).
        if (!(main->equivFlags & EQUIV_STATE) && !(xfr_at(verb).formFlags & XFR_COPULA)) {
            flags |= REC_FLAG_FIELD;
            value = HABIT;
            xfr_at(n).formFlags &= ~NODE_PAST;
        } else {
            formerly(n, head);
        }
    } else {
        return;
    }
    // have's own ている (持っている) is not the verb's; will's supposition over
    // be able to is (終えることができるだろう).
    main->equivFlags = rec_merge_flags(
        flags, head->equivFlags & ~((EQUIV_MODALS & ~EQUIV_SUPPOSITION) | EQUIV_STATE));
    if (value)
        main->equivValue = value;
    if (head->wordClass == 0)
        std::memcpy(main->posName, head->posName, sizeof main->posName);
    if (last != XFR_NONE) {
        xfr_take_joined_verbs(n, verb, clause, xfr_at(last).word);
        return;
    }
    xfr_at(n).word = xfr_at(verb).word;
    for (int c = xfr_at(verb).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        xfr_move(c, n, XFR_LAST);
        c = next;
    }
    node_unlink(clause);
}

}  // namespace

void xfr_periphrastic_modals(int n) {
    xfr_post_order(n, periphrastic);
}

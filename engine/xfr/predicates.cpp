// The predicates that English says with be and want and Japanese with words
// or endings of their own: be of place and existence (ある, いる), want to
// (たい, たがっている) and easy to (やすい, にくい).
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "dict/entry/entry.h"
#include "dict/pos/cname.h"
#include "engine/gen/conjugate.h"
#include "engine/sem/sem.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"
#include "platform/text/convert.h"

namespace {

// be without a complement says where something is: ある, or いる for people
// and animals (猫がいる, 彼は、家にいる).
bool animate(const TransferWord* w) {
    return xfr_word_is_kind(w, {sem_codes().human, cname_code("ANIMAL")});
}

// be as a verb, in a finite form or as the participle of a perfect (There has
// been an accident).
bool being(const TransferWord* w) {
    return w &&
           (std::strncmp(w->posName, "bev", 3) == 0 || std::strncmp(w->posName, "bep", 3) == 0);
}

// be with a phrase of from says where something comes from, no place: the
// copula follows the phrase (手紙は、おばからだった). So does be with a phrase
// of cause (`CAUSE`: due to, because of), which says why (遅れは雪のためだった).
bool origin(int n, TransferWord* be) {
    if (xfr_there_be(n))
        return false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* m =
            xfr_is(c, "P") && xfr_at(c).word >= 0 ? xfr_word(xfr_at(c).word) : nullptr;
        if (m && m->textBase &&
            (strcasecmp(m->textBase, "from") == 0 || xfr_sense_has(m, {"CAUSE"}))) {
            be->equivText = "";
            be->conjType = uint8_t(rec_conj_type_of_letter('U'));
            return true;
        }
    }
    return false;
}

// Whether what there is is denied: a negated verb, or nobody, nothing or no
// before the noun.
bool denied_existence(int n, int s) {
    const TransferWord* verb = xfr_word_at(n);
    const TransferWord* subject = xfr_word_at(s);
    if ((verb && (verb->equivFlags & EQUIV_NEGATION)) || (xfr_at(n).formFlags & NODE_NEGATION) ||
        xfr_head_is(subject, "nobody") || xfr_head_is(subject, "nothing") ||
        xfr_head_is(subject, "no one"))
        return true;
    for (int c = xfr_at(s).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && xfr_head_is(xfr_word_at(c), "no"))
            return true;
    return false;
}

// Whether the phrase c of the there-be verb n names a whole that holds what
// there is, said of as the topic (には): in or at a container, a document, an
// event or a length of time (瓶には, この報告書には, コンサートには, 1週間には),
// and a building, a room or a group that the sentence describes, one named by
// a demonstrative or a possessor (このアパートには寝室が2つある) or one where
// nothing is (部屋には誰もいなかった). Other places take に: 部屋に男がいた,
// 庭に猫がいる.
bool holding_whole(int n, int s, int c) {
    const TransferWord* m = xfr_is(c, "P") ? xfr_word_at(c) : nullptr;
    if (!m || !(xfr_head_is(m, "in") || xfr_head_is(m, "at")) || !xfr_there_be(n))
        return false;
    int o = node_child(c, 'O');
    const TransferWord* whole = xfr_word_at(o);
    if (xfr_word_is_kind(whole, {cname_code("CONTAINER"), cname_code("DOCUMENT"),
                                 cname_code("BOOK"), cname_code("EVENT"), cname_code("PERIOD")}))
        return true;
    if (!xfr_word_is_kind(whole, {cname_code("BUILDING"), cname_code("ORGANIZATION")}))
        return false;
    if (denied_existence(n, s))
        return true;
    for (int d = xfr_at(o).firstChild; xfr_valid(d); d = xfr_at(d).nextSibling) {
        const TransferWord* w = xfr_is(d, "A") ? xfr_word_at(d) : nullptr;
        if (w && !xfr_pos_is(w, "ar2") && !xfr_pos_is(w, "ar4"))
            return true;  // not the or a
    }
    return false;
}

// there is too much, there are too many: more of the thing than is wanted,
// 多すぎる as the predicate (する仕事が多すぎる, ここに人が多すぎる);
// the adverb and the determiner write nothing.
void excess_there(int n, int s, TransferWord* be) {
    TransferWord* too = nullptr;
    TransferWord* amount = nullptr;
    for (int parent : {n, s})
        for (int c = xfr_at(parent).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
            TransferWord* d = xfr_is(c, "DA") ? xfr_word_at(c) : nullptr;
            if (xfr_head_is(d, "too much") || xfr_head_is(d, "too many") || xfr_head_is(d, "too"))
                too = d;
            else if (parent == s && (xfr_head_is(d, "much") || xfr_head_is(d, "many")))
                amount = d;
        }
    if (!too || (xfr_head_is(too, "too") && !amount))
        return;
    too->equivText = "";
    if (amount)
        amount->equivText = "";
    be->equivText = "多すぎ";
    be->conjType = uint8_t(rec_conj_type_of_letter('I'));
}

// Whether n has an adverb of manner that names how a thing is, a noun of
// Japanese that takes the copula (as follows: 次のとおり, 次のとおりである).
bool manner_noun_adverb(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* d = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        const std::string_view text = d && d->equivText ? d->equivText : "";
        if (text.ends_with("とおり") || text.ends_with("通り"))
            return true;
    }
    return false;
}

void existence(int n) {
    TransferNode& node = xfr_at(n);
    TransferWord* w = node.word >= 0 ? xfr_word(node.word) : nullptr;
    // The participle been is there-be's only: been to is a perfect of going.
    if (!xfr_is(n, "V") || !being(w) || (node.formFlags & XFR_COPULA) ||
        node_child(n, 'C') != XFR_NONE || (xfr_pos_is(w, "bep") && !xfr_there_be(n)))
        return;
    int s = node_child(n, 'S');
    if (s == XFR_NONE || origin(n, w))
        return;
    if (manner_noun_adverb(n)) {
        w->equivText = "で";
        w->conjType = uint8_t(rec_conj_type_of_letter('3'));
        return;
    }
    bool living = animate(xfr_at(s).word >= 0 ? xfr_word(xfr_at(s).word) : nullptr);
    w->equivText = living ? "い" : "あ";
    // "no" before the noun that is there denies the being, as "not" does:
    // 冷蔵庫に牛乳がない. The there of there-be read as an adverb writes nothing.
    for (int c = node.firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* d =
            xfr_is(c, "D") && xfr_at(c).word >= 0 ? xfr_word(xfr_at(c).word) : nullptr;
        if (d && d->textBase && strcasecmp(d->textBase, "no") == 0) {
            d->equivText = "";
            flags_push_down(n, EQUIV_NEGATION);
        }
        if (d && d->textBase && strcasecmp(d->textBase, "there") == 0 && xfr_there_be(n) &&
            d->sourceStart == w->sourceStart + w->sourceLength + 1)
            d->equivText = "";
    }
    w->conjType = uint8_t(rec_conj_type_of_letter(living ? 'I' : 'R'));
    // The place where something is takes に, not the で of where something
    // happens (川の近くにある): the preposition heads its phrase here, before
    // the roles pass.
    static constexpr const char* PLACES[][2] = {{"で", "に"}, {"の近くで", "の近くに"}};
    bool event = xfr_word_is_kind(xfr_word_at(s), {cname_code("EVENT")});
    for (int parent : {n, s})
        for (int c = xfr_at(parent).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
            TransferWord* m =
                xfr_is(c, "P") && xfr_at(c).word >= 0 ? xfr_word(xfr_at(c).word) : nullptr;
            // An event there is happens at a place: 高速道路で事故があった.
            if (event && xfr_word_is_kind(xfr_word_at(node_child(c, 'O')),
                                          {cname_code("LOCATION"), cname_code("BUILDING")})) {
                if (xfr_head_is(m, "in") || xfr_head_is(m, "at") || xfr_head_is(m, "on"))
                    m->equivText = "で";
                continue;
            }
            if (holding_whole(n, s, c)) {
                m->equivText = "には";
                if (!living &&
                    xfr_word_is_kind(xfr_word_at(node_child(c, 'O')), {cname_code("CONTAINER")})) {
                    w->equivText = "入ってい";  // 瓶には水が入っている
                    w->conjType = uint8_t(rec_conj_type_of_letter('I'));
                }
                continue;
            }
            for (const auto& place : PLACES)
                if (m && m->equivText && std::strcmp(m->equivText, place[0]) == 0)
                    m->equivText = place[1];
        }
    if (xfr_there_be(n))
        excess_there(n, s, w);
}

// ある of a range a product comes in (three colors, all sizes): the verb of
// come in and be available in with an object of colour or size.
bool range_of_product(int n) {
    const TransferWord* w = xfr_word_at(n);
    return w && w->equivText && std::strcmp(w->equivText, "あ") == 0 && !xfr_pos_is(w, "bev") &&
           !xfr_pos_is(w, "hav") &&
           xfr_word_is_kind(xfr_word_at(node_child(n, 'O')),
                            {cname_code("COLOR"), cname_code("DIMENSION")});
}

// have with family as its object is いる, and the one who has them is where
// they are: 私には、兄弟がいる. So is a whole that holds its contents: 箱には、
// 瓶が入っている, 価格には、税金が含まれている, and a product with what comes
// with it or the range it comes in: 製品には、保証が付いている, このモデルには、
// 3色ある.
void possession(int n) {
    const TransferWord* w = xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    int s = node_child(n, 'S');
    if (!xfr_is(n, "V") || !w || !w->equivText || s == XFR_NONE || xfr_at(s).particle >= 0)
        return;
    bool family = std::strncmp(w->posName, "hav", 3) == 0 && std::strcmp(w->equivText, "い") == 0;
    bool contents =
        std::strcmp(w->equivText, "入ってい") == 0 || std::strcmp(w->equivText, "含まれてい") == 0;
    bool attached = std::strcmp(w->equivText, "付") == 0 && (w->equivFlags & EQUIV_PROGRESSIVE);
    if (family || contents || attached || range_of_product(n))
        xfr_at(s).particle = int16_t(pool_add("には"));
}

// "want to" (and "would like to") + verb: the wish is the verb's たい form
// (私は、車を買いたい), and of anyone but the speaker or the hearer its たがっ
// ている form (彼女は、車を買いたがっている), which says how the wish shows.

// have with a part described by one adjective says how the part is: 彼女は、
// 髪が長い (long hair), 電話は、画面が大きい (a large screen). The adjective
// (an い or な adjective; one of the の type names no quality) becomes the
// predicate and the part takes が. A person's or an animal's
// part is of the body; a thing's may be any (a person has a large house is
// no description of the person).
void described_part(int n) {
    TransferWord* have = xfr_word_at(n);
    int o = node_child(n, 'O');
    const TransferWord* part = xfr_word_at(o);
    if (!xfr_is(n, "V") || !have || std::strncmp(have->posName, "hav", 3) != 0 ||
        !have->equivText || std::strcmp(have->equivText, "持") != 0 || !part)
        return;
    bool body = xfr_word_is_kind(part, {cname_code("BODY")});
    if (!body && !xfr_word_is_kind(xfr_word_at(node_child(n, 'S')), {cname_code("MATTER")}))
        return;
    TransferWord* adjective = nullptr;
    for (int c = xfr_at(o).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* w = xfr_word_at(c);
        if (!w || !w->equivText || !*w->equivText)
            continue;
        bool describes = xfr_is(c, "A") && std::strcmp(w->posName, "adj") == 0 &&
                         (w->conjType == rec_conj_type_of_letter('A') ||
                          w->conjType == rec_conj_type_of_letter('V'));
        if (!describes || adjective)
            return;
        adjective = w;
    }
    if (!adjective)
        return;
    have->equivText = adjective->equivText;
    have->conjType = adjective->conjType;
    have->equivFlags &= ~EQUIV_PROGRESSIVE;
    adjective->equivText = "";
    adjective->conjType = 0;
    xfr_at(o).particle = int16_t(pool_add("!が"));  // over the slot text of を
}

// A thing that has no part or property (the option has no effect, the
// command has no options) lacks it: the thing takes には and the lacked one
// が before ない (このオプションには効果がない), not 持っていない, which says
// what a person owns.
void lacked_property(int n) {
    TransferWord* have = xfr_word_at(n);
    int s = node_child(n, 'S'), o = node_child(n, 'O');
    const TransferWord* owner = xfr_word_at(s);
    if (!xfr_is(n, "V") || !have || !xfr_pos_is(have, "hav") || !have->equivText ||
        std::strcmp(have->equivText, "持") != 0 || !(flags_of(n) & EQUIV_NEGATION) || !owner ||
        o == XFR_NONE || xfr_at(s).particle >= 0 || xfr_pos_is(owner, "nam") ||
        (xfr_pos_is(owner, "pn") &&
         !xfr_text_in(owner, {"this", "that", "it", "these", "those"})) ||
        xfr_word_is_kind(owner,
                         {cname_code("HUMAN"), cname_code("ORGANIZATION"), cname_code("ANIMAL")}))
        return;
    have->equivText = "あ";
    have->conjType = uint8_t(rec_conj_type_of_letter('R'));
    have->equivFlags &= ~EQUIV_PROGRESSIVE;
    xfr_at(s).particle = int16_t(pool_add("には"));
    xfr_at(o).particle = int16_t(pool_add("!が"));  // over the slot text of を
}

// A counted amount that something takes or costs is a quantity, written
// without the が of かかる's object: 2時間かかる, 15ドルかかる (but 時間が
// かかる, お金がかかる); so are colours, which count themselves (3色ある).
void amount_taken(int n) {
    const TransferWord* w = xfr_word_at(n);
    int o = node_child(n, 'O');
    bool taken = w && w->equivText && std::strcmp(w->equivText, "かか") == 0 &&
                 xfr_word_is_kind(xfr_word_at(o), {cname_code("UNIT")});
    bool colors = range_of_product(n) && xfr_word_is_kind(xfr_word_at(o), {cname_code("COLOR")});
    if (!xfr_is(n, "V") || !(taken || colors))
        return;
    for (int c = xfr_at(o).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* number = xfr_word_at(c);
        if (number && std::strncmp(number->posName, "num", 3) == 0) {
            xfr_at(o).particle = int16_t(pool_add("!"));  // over the slot text of が
            return;
        }
    }
}

// The speaker or the hearer: I, we, you.
bool speaker_or_hearer(int subject) {
    const TransferWord* w = xfr_word_at(subject);
    return xfr_speaker(w) || xfr_hearer(w);
}

// Makes the verb of the infinitive clause under n one word with n's
// predicate: its continuative stem and the ending (買い + たい, 使い +
// やすい), of conjugation type conj, with n's flags and the extra ones; the
// verb's objects and adjuncts become n's and the clause goes. The word keeps
// the verb's case frame, so its objects keep their particles (彼に会いたい).
// Of verbs the infinitive joins, the last takes the ending and the others
// stay joined to it (読むか書きたい).
void fuse_infinitive(int n, int clause, const char* ending, char conj, uint32_t extra) {
    TransferWord* head = xfr_word_at(n);
    int verb = xfr_valid(clause) ? node_child(clause, 'M') : XFR_NONE;
    int last = xfr_last_joined_verb(verb);
    const TransferWord* action = xfr_word_at(last != XFR_NONE ? last : verb);
    if (!head || !action || !action->equivText || action->conjType == 0)
        return;
    std::string text = xfr_form_text(action, 'Y', 0, ending);
    if (text.empty())
        return;
    // A copy of the infinitive's verb keeps its case frame (東京に住みたい).
    int offset = xbuf_add(text.c_str());
    int w = offset < 0 ? XFR_NONE : word_copy(xfr_at(last != XFR_NONE ? last : verb).word);
    TransferWord* made = xfr_word(w);
    if (!made || offset < 0)
        return;
    made->equivText = xbuf_text(offset);
    made->conjType = uint8_t(rec_conj_type_of_letter(conj));
    made->equivFlags = rec_merge_flags(head->equivFlags, extra);
    made->recordFlags = head->recordFlags;
    made->wordClass = head->wordClass;
    std::memcpy(made->posName, head->posName, sizeof made->posName);
    if (last != XFR_NONE) {
        xfr_take_joined_verbs(n, verb, clause, w);  // each verb keeps its place
        return;
    }
    made->sourceStart = head->sourceStart;
    made->sourceLength = head->sourceLength;
    xfr_at(n).word = int16_t(w);
    xfr_take_clause(n, verb, clause);
}

// would like said by the speaker in the polite style asks humbly: a thing is
// received, いただきたい (水をいただきたいです), an action is a wish one
// thinks, たいと思う (車を買いたいと思います).
bool humble_wish(int n, TransferWord* like) {
    int subject = node_child(n, 'S');
    if (!xfr_head_is(like, "would like") || !(xfr_unit_flags() & UNIT_POLITE) ||
        !xfr_speaker(xfr_word_at(subject)))
        return false;
    int clause = node_child(n, '5'), object = node_child(n, 'O');
    if (xfr_valid(clause)) {
        fuse_infinitive(n, clause, "たいと思", 'W', 0);
    } else if (xfr_valid(object)) {
        like->equivText = "いただきた";
        xfr_at(object).particle = int16_t(pool_add("!を"));  // over the slot text が
    }
    return true;
}

// like under would (its だろう, or an offer that left out its hearer) with an
// infinitive is a wish too: he would like to sing, would you like to come.
bool wish_of_would(int n, TransferWord* like) {
    constexpr uint32_t SUPPOSITION = 0x20000000;
    bool offered = xfr_asked(n) && node_child(n, 'S') == XFR_NONE;
    if (!xfr_head_is(like, "like") || !((like->equivFlags & SUPPOSITION) || offered) ||
        node_child(n, '5') == XFR_NONE)
        return false;
    like->equivFlags &= ~SUPPOSITION;
    return true;
}

void desire(int n) {
    TransferWord* want = xfr_word_at(n);
    if (!xfr_is(n, "V") || !want || humble_wish(n, want) ||
        !(xfr_sense_has(want, {"WISHING"}) || wish_of_would(n, want)))
        return;
    // A relative clause says the wish with たい whoever has it: クラブに入りたい生徒;
    // so does a question that leaves out the hearer (来たいか).
    int subject = node_child(n, 'S');
    bool hearer = subject == XFR_NONE && xfr_asked(n);
    bool shown = !xfr_is(xfr_at(n).parent, "R") && !hearer && !speaker_or_hearer(subject);
    fuse_infinitive(n, node_child(n, '5'), shown ? "たが" : "た", shown ? 'R' : 'A',
                    shown ? EQUIV_PROGRESSIVE : 0);
}

// An adjective of ease with an infinitive whose object is the adjective's
// subject says how the action goes: (this camera is) easy to use 使いやすい,
// hard or difficult to read 読みにくい; of an intransitive verb the subject is
// where it goes (this river is hard to swim: 泳ぎにくい). An infinitive with
// an object of its own, or after "it" (it is difficult to learn Japanese,
// it is easy to swim), stays a clause.
void ease(int n) {
    static constexpr const char* ENDINGS[][2] = {
        {"easy", "やす"}, {"hard", "にく"}, {"difficult", "にく"}};
    const TransferWord* adjective = xfr_word_at(n);
    int clause = node_child(n, '6');
    int verb = xfr_valid(clause) ? node_child(clause, 'M') : XFR_NONE;
    const TransferWord* action = xfr_word_at(verb);
    const TransferWord* subject = xfr_word_at(node_child(n, 'S'));
    if (!xfr_is(n, "V") || !adjective || !adjective->textBase || !action || !subject ||
        xfr_head_is(subject, "it") || node_child(verb, 'O') != XFR_NONE)
        return;
    for (const auto& pair : ENDINGS)
        if (std::strcmp(adjective->textBase, pair[0]) == 0)
            fuse_infinitive(n, clause, pair[1], 'A', 0);
}

// let + object + verb: the verb's causative, the object the one made to act
// (彼を行かせなさい); with an object of the verb's own it takes に
// (彼にその本を読ませる).
constexpr uint32_t CAUSATIVE = 0x10000000;
constexpr uint32_t COMMAND = 0x400000;     // node flag of the imperative sentence
constexpr uint32_t POLITE_REQUEST = 0x10;  // word flag: てください with a command

void causative(int n) {
    TransferWord* let = xfr_word_at(n);
    int clause = node_child(n, '6');
    // cause + object + to-infinitive (causes the program to exit): the
    // infinitive's verb is the act made.
    bool caused = xfr_sense_has(let, {"CAUSING"}) && xfr_first_child_is(clause, "M") &&
                  !(xfr_at(n).formFlags & NODE_PASSIVE);
    if (caused)
        clause = xfr_at(clause).firstChild;
    int verb = xfr_valid(clause) ? xfr_at(clause).word : XFR_NONE;
    TransferWord* made = verb >= 0 ? xfr_word(verb) : nullptr;
    int object = node_child(n, 'O');
    if (!xfr_is(n, "V") || !(caused || xfr_head_is(let, "let")) || !made || made->conjType == 0 ||
        made->conjType > XFR_TYPE_LAST_VERB || object == XFR_NONE)
        return;
    // let us (let's) + verb proposes: the verb's volitional form, 行こう.
    const TransferWord* us = xfr_word_at(object);
    bool proposal = us && us->textBase && strcasecmp(us->textBase, "us") == 0;
    // A thing that lets someone act makes the act possible, as allow does
    // (this option lets you choose the file: ファイルを選べるようにする); the
    // reader it lets goes unsaid.
    if (!caused && !proposal && !(xfr_at(n).formFlags & COMMAND) &&
        xfr_enabled_act(clause, n, object)) {
        if (xfr_text_is(us, "you"))
            node_unlink(object);
        return;
    }
    made->equivFlags = rec_merge_flags(let->equivFlags, proposal ? EQUIV_VOLITIONAL : CAUSATIVE);
    std::memcpy(made->posName, let->posName, sizeof made->posName);
    xfr_at(n).word = int16_t(verb);
    if (proposal) {
        node_unlink(object);
        xfr_at(n).formFlags &= ~COMMAND;
    } else if (xfr_head_is(us, "me") && (xfr_at(n).formFlags & COMMAND)) {
        // let me asks the hearer's leave as please does: 考えさせてください.
        made->equivFlags |= POLITE_REQUEST;
        node_unlink(object);
    } else if (node_child(clause, 'O') != XFR_NONE) {
        xfr_at(object).category = 'Q';
    }
    for (int c = xfr_at(clause).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        xfr_move(c, n, XFR_LAST);
        c = next;
    }
    node_unlink(caused ? xfr_at(clause).parent : clause);
}

// "the default is to" + verb says what is done unless told otherwise: the
// verb is the predicate and the default its setting (デフォルトでは、すべての行を
// 表示する), not what the default is (表示することである).
void default_action(int n) {
    int s = node_child(n, 'S'), m = node_child(n, 'M');
    TransferWord* be = xfr_word_at(n);
    TransferWord* act = xfr_word_at(m);
    if (!xfr_is(n, "V") || !(xfr_at(n).formFlags & XFR_COPULA) || !be || !act ||
        !xfr_head_is(xfr_word_at(s), "default") || act->conjType == 0 ||
        act->conjType > XFR_TYPE_LAST_VERB || node_child(m, 'S') != XFR_NONE)
        return;
    act->equivFlags = rec_merge_flags(be->equivFlags, act->equivFlags & ~EQUIV_SENTENCE_FINAL);
    xfr_at(n).word = xfr_at(m).word;
    xfr_at(n).formFlags &= ~XFR_COPULA;
    for (int c = xfr_at(m).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        xfr_move(c, n, XFR_LAST);
        c = next;
    }
    node_unlink(m);
    xfr_set_particle(s, "!では");
}

// Giving to the speaker is くれる, to anyone else あげる (与える): 彼女は、私に
// 本をくれた. The receiver is the indirect object, or the object of "to" after
// the verb or after its object (gave it to me).
bool to_speaker(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (xfr_is(c, "P") && xfr_head_is(xfr_word_at(c), "to"))
            for (int k = xfr_at(c).firstChild; xfr_valid(k); k = xfr_at(k).nextSibling)
                if (xfr_speaker(xfr_word_at(k)))
                    return true;
        if (xfr_is(c, "Q") && xfr_speaker(xfr_word_at(c)))
            return true;
    }
    return false;
}

// What documentation says is given (if no file is given, when a name is
// given) is what the user supplies: the passive takes the verb's sense of
// supplying (ファイルが指定されなければ), where 与えられる and あげられる read as
// a gift. A person given something, or a direct object kept (he was given a
// book), keeps the gift.
bool supplied(int n) {
    const EngineState& s = eng_state();
    int subject = node_child(n, 'S');
    const TransferWord* w = xfr_word_at(subject);
    if (!(s.technicalUnit || s.technicalDocument) || !(xfr_at(n).formFlags & NODE_PASSIVE) ||
        node_child(n, 'O') != XFR_NONE || !w || xfr_pos_is(w, "pn") || xfr_word_is_party(w))
        return false;
    return xfr_take_sense(xfr_word_at(n), "SUPPLYING");
}

void giving(int n) {
    TransferWord* give = xfr_word_at(n);
    if (!xfr_is(n, "V") || !xfr_head_is(give, "give") || !give->equivText || supplied(n) ||
        (std::strcmp(give->equivText, "あげ") != 0 && std::strcmp(give->equivText, "与え") != 0))
        return;
    int object = node_child(n, 'O');
    if (to_speaker(n) || (xfr_valid(object) && to_speaker(object)))
        give->equivText = "くれ";
}

// here and there, and a place named by a noun's side (の近くに, の前に), say
// where something is, lives, is put or comes to with に (ここにいる, 駅の近くに
// 住んでいる, ここに来る) and where something is done with で (ここで待つ, 水の
// 近くで使う): に goes with be and with the verbs whose sense carries the word
// feature exist, move or placed. A reason, a purpose, a likeness, a substitute
// or a point of time written with の and に is no place and keeps its に
// (強風のために, 修理のために, 会議の終わりに, 困難の時に).
bool names_no_place(const char* text) {
    for (const char* keep :
         {"のために", "の他に", "のように", "の代わりに", "の終わりに", "の初めに", "の時に"})
        if (std::strcmp(text, keep) == 0)
            return true;
    return false;
}

void place_adverbs(int n) {
    const TransferWord* verb = xfr_word_at(n);
    if (!xfr_is(n, "V") || !verb || (xfr_at(n).formFlags & XFR_COPULA) || xfr_verb_of_place(verb))
        return;
    const size_t ni = std::strlen("に");
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* d = xfr_is(c, "D") || xfr_is(c, "P") ? xfr_word_at(c) : nullptr;
        bool place = d && d->equivText &&
                     (xfr_is(c, "D") ? xfr_head_is(d, "here") || xfr_head_is(d, "there")
                                     : std::strncmp(d->equivText, "の", std::strlen("の")) == 0 &&
                                           !names_no_place(d->equivText));
        if (!place)
            continue;
        char text[GEN_TEXT_SIZE] = {};
        size_t used = text_copy(text, sizeof text, d->equivText);
        if (used < ni || std::strcmp(text + used - ni, "に") != 0)
            continue;
        text_copy(text + used - ni, sizeof text - (used - ni), "で");
        int offset = xbuf_add(text);
        if (offset >= 0)
            d->equivText = xbuf_text(offset);
    }
}

// A telephone number called is rung: 555-0123に電話する, where call with any
// other object the lexicon has not told apart stays 呼ぶ.
void number_called(int n) {
    TransferWord* call = xfr_is(n, "V") ? xfr_word_at(n) : nullptr;
    int o = node_child(n, 'O');
    const TransferWord* number = xfr_word_at(o);
    if (!xfr_head_is(call, "call") || !call->equivText || std::strcmp(call->equivText, "呼") != 0 ||
        !number || !number->textBase ||
        !std::isdigit(static_cast<unsigned char>(number->textBase[0])))
        return;
    call->equivText = "電話";
    call->conjType = uint8_t(rec_conj_type_of_letter('X'));
    xfr_at(o).particle = int16_t(pool_add("!に"));  // over the slot text of を
}

// "too" right before a predicate adjective is the adjective's excess form:
// its stem and すぎる, a verb of the 一段 type (この箱は、重すぎる; 部屋が暑すぎた
// ので), with "too" writing nothing. "too" after the word it goes with is
// "also", and "too many" is no excess of the adjective after it.
bool adjective_type(int type) {
    for (int letter : {'A', 'V', '2', 'U', 'O'})
        if (type == rec_conj_type_of_letter(letter))
            return true;
    return false;
}

// The adverb child of n that is the English word given and stands right
// before n's own word in the source (too big, almost missed), else null.
TransferWord* adverb_right_before(int n, const TransferWord* head, const char* english) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* w = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        if (xfr_head_is(w, english) && w->sourceStart + w->sourceLength + 1 == head->sourceStart)
            return w;
    }
    return nullptr;
}

void excess(int n) {
    TransferWord* adjective = xfr_word_at(n);
    if (!xfr_is(n, "V") || !adjective || !adjective->equivText ||
        !adjective_type(adjective->conjType) || adjective->sourceStart == 0xFFFF)
        return;
    TransferWord* too = adverb_right_before(n, adjective, "too");
    int offset = too ? xbuf_add((std::string(adjective->equivText) + "すぎ").c_str()) : -1;
    if (offset < 0)
        return;
    adjective->equivText = xbuf_text(offset);
    adjective->conjType = uint8_t(rec_conj_type_of_letter('I'));
    too->equivText = "";
}

bool is_interrogative(const TransferWord* w) {
    return w && std::strncmp(w->posName, "wh", 2) == 0;
}

// which and what before a noun are determiners: どのバス, 何の色, what kind of
// どんな音楽; how many people counts them: 何人の人々; how much measures the
// noun's amount, not its price: どれだけの時間.
void interrogative_determiner(int n) {
    TransferWord* w = xfr_is(n, "A") ? xfr_word_at(n) : nullptr;
    int noun = xfr_valid(n) ? xfr_at(n).parent : XFR_NONE;
    if (!is_interrogative(w) || !w->textBase || !xfr_valid(noun) || xfr_at(noun).word < 0)
        return;
    if (strcasecmp(w->textBase, "which") == 0)
        w->equivText = "どの";
    else if (strcasecmp(w->textBase, "what") == 0)
        w->equivText = "何の";
    else if (strcasecmp(w->textBase, "what kind of") == 0 ||
             strcasecmp(w->textBase, "what sort of") == 0)
        w->equivText = "どんな";
    else if (strcasecmp(w->textBase, "how much") == 0)
        w->equivText = "どれだけの";
    else if (strcasecmp(w->textBase, "how many") == 0 &&
             xfr_word_is_kind(xfr_word_at(noun), {sem_codes().human}))
        w->equivText = "何人の";
}

// "well" with a verb of skill says how well it is done (上手に話す); with any
// other verb it is よく (よく知っている, よく眠る).
void skill_adverb(int n) {
    if (!xfr_verb_of_skill(xfr_is(n, "V") ? xfr_word_at(n) : nullptr))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (TransferWord* w = xfr_is(c, "D") ? xfr_word_at(c) : nullptr; xfr_head_is(w, "well"))
            w->equivText = "上手に";
}

// The agent of a passive that is a person or an animal takes に (窓は少年に
// 割られた, 犬にかまれた); a verb of making keeps によって, which names the
// maker (母によって書かれた), as does any other agent (風によって). What marks
// off or picks out a thing is the means, で (カンマで区切られた, KEYWORDで
// 識別された警告), after a passive's be or as a participle after its noun; a
// group keeps によって.
void passive_agent(int n) {
    const TransferWord* verb = xfr_is(n, "V") || xfr_is(n, "R") ? xfr_word_at(n) : nullptr;
    if (!verb || !(xfr_at(n).formFlags & NODE_PASSIVE) || xfr_sense_has(verb, {"MAKING"}))
        return;
    const bool separating = xfr_sense_has(verb, {"SEPARATING"});
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* by = xfr_is(c, "P") ? xfr_word_at(c) : nullptr;
        if (!xfr_head_is(by, "by") || !by->equivText || std::strcmp(by->equivText, "によって") != 0)
            continue;
        const TransferWord* agent = xfr_word_at(node_child(c, 'O'));
        if (xfr_is(n, "V") && xfr_word_is_kind(agent, {sem_codes().human, cname_code("ANIMAL")}))
            by->equivText = "に";
        else if (separating && agent && !xfr_word_is_kind(agent, {cname_code("ORGANIZATION")}))
            by->equivText = "で";
    }
}

// with beside a passive names what the thing is covered, filled or made up
// with, the means (雪で覆われている, 水で満たされた); only people, animals and
// groups keep と (with his friends).
void passive_with(int n) {
    if (!xfr_is(n, "V") || !(xfr_at(n).formFlags & NODE_PASSIVE))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* with = xfr_is(c, "P") ? xfr_word_at(c) : nullptr;
        const TransferWord* what = xfr_word_at(node_child(c, 'O'));
        if (xfr_head_is(with, "with") && with->equivText &&
            std::strcmp(with->equivText, "と") == 0 && what &&
            !xfr_word_is_kind(
                what, {sem_codes().human, cname_code("ANIMAL"), cname_code("ORGANIZATION")}))
            with->equivText = "で";
    }
}

// "almost" right before a past verb says that the event nearly happened:
// もう少しで and the verb's ところだった (もう少しで列車に乗り遅れるところだった).
void near_miss(int n) {
    constexpr int PAST_SLOT = 5;  // the past form of the verb's family
    TransferWord* verb = xfr_is(n, "V") ? xfr_word_at(n) : nullptr;
    if (!verb || !verb->equivText || verb->conjType == 0 || adjective_type(verb->conjType) ||
        verb->wordClass != 0 || verb->posClass != PAST_SLOT || verb->sourceStart == 0xFFFF)
        return;
    TransferWord* almost = adverb_right_before(n, verb, "almost");
    if (almost && xfr_rewrite_in_form(verb, 'S', 0, "ところ", 'U'))
        almost->equivText = "もう少しで";
}

// The place where one lives, stays or arrives takes に as the place of be
// does (神戸に住んでいた, 東京に着いた): the preposition's で becomes に.
void place_of_being(int n) {
    const TransferWord* verb = xfr_is(n, "V") ? xfr_word_at(n) : nullptr;
    if (!verb || !verb->equivText || std::strncmp(verb->posName, "bev", 3) == 0 ||
        !xfr_verb_of_place(verb))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* m = xfr_is(c, "P") ? xfr_word_at(c) : nullptr;
        if (m && m->equivText && std::strcmp(m->equivText, "で") == 0)
            m->equivText = "に";
    }
}

}  // namespace

void xfr_places_of_being(int n) {
    xfr_post_order(n, place_of_being);
}

void xfr_near_misses(int n) {
    xfr_post_order(n, near_miss);
}

void xfr_skill_adverbs(int n) {
    xfr_post_order(n, skill_adverb);
}

void xfr_passive_agents(int n) {
    xfr_post_order(n, [](int k) {
        passive_agent(k);
        passive_with(k);
    });
}

bool xfr_asks(int n) {
    if (!xfr_valid(n))
        return false;
    if (is_interrogative(xfr_word_at(n)))
        return true;
    // A choice joined by or in a question asks which (紅茶とコーヒーのどちら).
    int p = xfr_at(n).parent;
    if (xfr_or_choices(n) != XFR_NONE && xfr_is(p, "V") && xfr_asked(p))
        return true;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && is_interrogative(xfr_word_at(c)))
            return true;
    return false;
}

void xfr_interrogative_determiners(int n) {
    xfr_post_order(n, interrogative_determiner);
}

bool xfr_there_be(int n) {
    const TransferWord* be = xfr_word_at(n);
    if (!xfr_is(n, "V") || !being(be) || be->sourceStart == 0xFFFF)
        return false;
    int s = node_child(n, 'S');
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* w = xfr_word(i);
        if (!w->textBase || strcasecmp(w->textBase, "there") != 0 || w->sourceStart == 0xFFFF)
            continue;
        bool right_after = w->sourceStart == be->sourceStart + be->sourceLength + 1;
        if (std::strncmp(w->posName, "it0", 3) == 0 &&
            (w->sourceStart < be->sourceStart || right_after))
            return true;
        // How many people are there ...? The parse reads there as the adverb
        // after be, the asking subject before it.
        const TransferWord* subject = xfr_word_at(s);
        if (right_after && xfr_pos_is(w, "av") && xfr_asks(s) && subject &&
            subject->sourceStart < be->sourceStart)
            return true;
    }
    return false;
}

void xfr_excess(int n) {
    xfr_post_order(n, excess);
}

void xfr_existence(int n) {
    xfr_post_order(n, [](int k) {
        existence(k);
        possession(k);
        described_part(k);
        lacked_property(k);
        amount_taken(k);
    });
}
void xfr_desires(int n) {
    xfr_post_order(n, desire);
    xfr_post_order(n, ease);
    xfr_post_order(n, causative);
    xfr_post_order(n, default_action);
    xfr_post_order(n, giving);
    xfr_post_order(n, number_called);
    xfr_post_order(n, place_adverbs);
}

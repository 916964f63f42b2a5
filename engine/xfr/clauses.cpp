// Clauses inside a sentence: the connective an adverbial clause ends in, and
// what a to-infinitive, a gerund or a that-clause takes where it stands
// (ために, ことを, ように, には, ずに, と). Each entry point returns whether it
// set the clause's particle and join form.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "dict/entry/codes.h"
#include "dict/pos/cname.h"
#include "engine/gen/chars.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"
#include "platform/text/convert.h"

namespace {

// A transitive verb, or a passive participle, with no object of its own: the
// object is what the main clause says (as you will see, as indicated).
bool object_left_out(int n) {
    const TransferWord* verb = xfr_word_at(n);
    const char* pos = verb ? verb->posName : "";
    if (!pos[0] || !std::strchr("virgp", pos[0]) || pos[1] != 't')
        return false;
    // A prepositional phrase's object (role K) is no object of a participle
    // without a subject (as described in the manual).
    bool bare = !xfr_valid(node_child(n, 'S'));
    for (int c = node_child(n, 'O'); xfr_valid(c); c = node_next_of(xfr_at(c).nextSibling, 'O'))
        if (xfr_at(c).role != 'K' || !bare)
            return false;
    return true;
}

// A clause cut down to its subject and do or a modal (as cat does, as the
// shell would): it says how the main clause's act is done, by another.
// Its verb node holds the そう that stands for the verb.
bool verb_left_out(int n) {
    const TransferWord* verb = xfr_word_at(n);
    return xfr_is(n, "V") && verb && verb->equivText && std::strcmp(verb->equivText, "そう") == 0 &&
           !xfr_valid(node_child(n, 'O'));
}

// An as-clause after its main verb whose subject is it or they, the things
// the main clause names (lines are printed as they appear in the file, print
// the names as they are read), says how they are handled: in the way they
// are, ように, not the ので of a reason. The pronoun goes: what it stands for
// is the main clause's.
bool same_things_after(int n, int main, const TransferWord* conjunction) {
    const TransferWord* verb = xfr_word_at(main);
    const int s = node_child(n, 'S');
    TransferWord* subject = xfr_word_at(s);
    if (!verb || conjunction->sourceStart == 0xFFFF ||
        conjunction->sourceStart < verb->sourceStart || !subject ||
        !xfr_text_in(subject, {"they", "it"}) || xfr_valid(xfr_at(s).firstChild))
        return false;
    subject->equivText = "";
    xfr_set_particle(s, "");
    return true;
}

// A clause that is be's complement (this is because the money goes to the
// centre, that was before we met), after be and with nothing else but be's
// subject, is the predicate: be becomes its conjunction as a noun with the
// copula, ので as から, which a predicate can end in (行くからである), a time
// without its に (会う前だった).
bool be_complement_clause(int n, int main, TransferWord* conjunction) {
    const TransferWord* be = xfr_word_at(main);
    if (!xfr_is(main, "V") || !xfr_pos_is(be, "bev") || node_child(main, 'S') == XFR_NONE ||
        xfr_there_be(main) || conjunction->sourceStart == 0xFFFF ||
        conjunction->sourceStart < be->sourceStart)
        return false;
    // be has nothing else to say: no complement, place, adverb or there.
    for (int c = xfr_at(main).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (!xfr_is(c, "S3XY,"))
            return false;
    std::string text = conjunction->equivText;
    bool reason = text == "ので";
    if (reason)
        text = "から";
    else if (text.size() > 2 && (text.ends_with("に") || text.ends_with("で")))
        text.resize(text.size() - 2);
    int former = xfr_at(main).word;
    int w = node_set_word(main, text.c_str(), 'U');
    if (w == XFR_NONE)
        return false;
    word_merge_flags(w, former);
    xfr_set_particle(n, "");
    xfr_at(n).joinForm = reason ? 0 : 'T';
    conjunction->equivText = "";
    return true;
}

}  // namespace

// Clauses joined by and or or inside an adverbial clause (if you open the
// file, and you read it; unless an option is given or an error occurs): the
// first ends in its て form, or with か before an or, the conjunction writes
// nothing, and the last clause's predicate takes the subordinating one
// (ファイルを開いて、それを読めば; オプションが与えられるか、エラーが起こらない限り).
int xfr_joined_clause_verb(int p, bool* either) {
    for (int c = xfr_is(p, "3") ? xfr_at(p).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling) {
        int conjunction = node_prev_sibling(c);
        TransferWord* link = xfr_word_at(conjunction);
        int verb = node_child(c, 'V');
        const bool or_ = xfr_head_is(link, "or");
        if (xfr_is(c, "2") && xfr_is(conjunction, "&") && (or_ || xfr_head_is(link, "and")) &&
            verb != XFR_NONE) {
            link->equivText = "";
            if (either)
                *either = or_;
            return verb;
        }
    }
    return XFR_NONE;
}

namespace {

// An adjective that rates an action (simple, interesting, safe) with a
// to-infinitive without an object of its own, whose object or place is the
// subject (the tool is simple to use, this book is interesting to read, the
// river is dangerous to swim): the action, with のが, is what
// has the quality (使うのが簡単である, 読むのが面白い). easy and hard fuse
// with the verb (使いやすい) before this, and after "it" the infinitive is
// the subject (のは); adjectives of feeling (happy to help) do not rate the
// action.
bool rated_action(int n, int p) {
    static constexpr const char* RATING[] = {"simple",    "impossible",  "interesting", "safe",
                                             "dangerous", "convenient",  "pleasant",    "fun",
                                             "boring",    "comfortable", "tough",       "tiring"};
    int predicate = xfr_at(p).parent;
    const TransferWord* adjective = xfr_word_at(predicate);
    if (!xfr_is(n, "M") || !xfr_is(p, "6") || !xfr_is(predicate, "V") || !adjective ||
        !adjective->textBase || node_child(n, 'O') != XFR_NONE ||
        node_child(predicate, 'S') == XFR_NONE ||
        xfr_head_is(xfr_word_at(node_child(predicate, 'S')), "it") ||
        std::none_of(std::begin(RATING), std::end(RATING),
                     [&](const char* a) { return strcasecmp(adjective->textBase, a) == 0; }))
        return false;
    xfr_set_particle(n, "のが");
    xfr_at(n).joinForm = 'T';
    return true;
}

// A to-infinitive as the object of a verb of liking, whose equivalent is an
// adjective (like, love, hate: 好き, 嫌い): the action, with のが, is what is
// liked (泳ぐのが好きである). Wanting fuses with the verb (泳ぎたい) before
// this.
bool liked_action(int n, int p) {
    int predicate = xfr_at(p).parent;
    const TransferWord* w = xfr_word_at(predicate);
    if (!xfr_is(n, "M") || !xfr_is(p, "5") || !xfr_is(predicate, "V") || !w || w->wordClass != 0 ||
        w->conjType == 0 ||
        (w->conjType >= XFR_TYPE_FIRST_VERB && w->conjType <= XFR_TYPE_LAST_VERB) ||
        xfr_sense_has(w, {"WISHING"}))
        return false;
    xfr_set_particle(n, "のが");
    xfr_at(n).joinForm = 'T';
    return true;
}

// Whether a word under n is it or them, which may stand for an object.
bool refers_back(int n) {
    const TransferWord* w = xfr_word_at(n);
    if (xfr_head_is(w, "it") || xfr_head_is(w, "them"))
        return true;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (refers_back(c))
            return true;
    return false;
}

// "it" that stands for a to-infinitive after the passive of a verb of
// urging or letting (it is recommended to avoid them, it is not allowed to
// smoke here): the infinitive is what is urged or let, with ことが
// (それらを避けることが勧められる), and it writes nothing.
bool extraposed_after_passive(int n, int p) {
    int predicate = xfr_at(p).parent;
    int subject = xfr_is(predicate, "V") ? node_child(predicate, 'S') : XFR_NONE;
    TransferWord* it = xfr_word_at(subject);
    if (!xfr_is(n, "M") || !xfr_is(p, "6") || !xfr_head_is(it, "it") ||
        !(xfr_at(predicate).formFlags & NODE_PASSIVE) ||
        !xfr_sense_has(xfr_word_at(predicate), {"URGING", "LETTING"}))
        return false;
    it->equivText = "";
    xfr_set_particle(subject, "!");
    xfr_set_particle(n, "ことが");
    xfr_at(n).joinForm = 'T';
    return true;
}

// An aim goes before its predicate's objects and complements (彼は、混乱を
// 避けるために名前を変えた; パンを切るのにナイフを使う), in an infinitive as in
// a finite clause; adverbs stay between (毎日試験に合格するために).
// An aim that speaks of an object with a pronoun follows it (bought a tree
// to decorate it: the tree comes before それ).
void aim_before_objects(int aim) {
    if (refers_back(aim))
        return;
    int predicate = xfr_at(aim).parent;
    int first = xfr_is(predicate, "VM") ? xfr_at(predicate).firstChild : XFR_NONE;
    while (xfr_valid(first) && first != aim && !xfr_is(first, "OQCP"))
        first = xfr_at(first).nextSibling;
    if (xfr_valid(first) && first != aim)
        xfr_move(aim, predicate, node_prev_sibling(first));
}

// in order to names an aim whatever the predicate, and so does an
// infinitive after what is needed, whose equivalent is no verb (眠るために
// 静けさが必要だった), or required; one after a command keeps には.
bool needed_for(int n, int p) {
    int predicate = xfr_at(p).parent;
    const TransferWord* head = xfr_word_at(predicate);
    const TransferWord* to = xfr_word_at(node_child(n, 'X'));
    if (!xfr_is(n, "M") || !xfr_is(p, "6") || !xfr_is(predicate, "V") || !head ||
        xfr_purpose_of_command(p))
        return false;
    // What a thing is required for (Authentication is required to install
    // software) comes first, with には, the thing with が: インストールするには
    // 認証が必要だ.
    int subject = node_child(predicate, 'S');
    if (xfr_head_is(head, "required") && subject != XFR_NONE) {
        xfr_set_particle(n, "には");
        xfr_at(n).joinForm = 'T';
        xfr_set_particle(subject, "が");
        xfr_move(p, predicate, XFR_NONE);
        return true;
    }
    // In documentation what a person must be to do a thing (must be root to
    // run it, be a member to post) is what doing it requires: the act first
    // with には
    // (実行するには、rootでなければならない).
    const TransferWord* one = xfr_word_at(subject);
    const bool documentation = eng_state().technicalUnit || eng_state().technicalDocument;
    if (documentation && (xfr_at(predicate).formFlags & XFR_COPULA) && head->wordClass == 4 &&
        !xfr_pos_is(head, "pn") && !xfr_head_is(to, "in order to") &&
        (xfr_word_is_party(one) || xfr_hearer(one))) {
        xfr_set_particle(n, "には");
        xfr_at(n).joinForm = 'T';
        xfr_move(p, predicate, XFR_NONE);
        return true;
    }
    if (!(xfr_head_is(to, "in order to") ||
          (xfr_head_is(head, "need") && node_child(predicate, 'O') != XFR_NONE)))
        return false;
    xfr_set_particle(n, "ために");
    xfr_at(n).joinForm = 'T';
    aim_before_objects(p);
    return true;
}

}  // namespace

namespace {

// A clause that and opens right after an adverbial clause, with no comma
// between, is that clause's second half (because the families are big and
// the income is low): it ends in the first one's connective, and the first
// joins it in the て form (家族が大きくて、収入が少ないので).
bool second_half(int n, int p, TransferWord* conjunction) {
    int before = node_prev_sibling(p);
    int first = xfr_is(before, "3") ? node_child(before, 'V') : XFR_NONE;
    const char* particle = xfr_valid(first) ? pool_text(xfr_at(first).particle) : nullptr;
    if (!xfr_head_is(conjunction, "and") || !particle || !*particle ||
        std::strcmp(particle, "て") == 0)
        return false;
    std::string text = particle;
    xfr_set_particle(n, text.c_str());
    xfr_at(n).joinForm = xfr_at(first).joinForm;
    xfr_set_particle(first, "て");
    xfr_at(first).joinForm = 'O';
    conjunction->equivText = "";
    return true;
}

}  // namespace

namespace {

// In documentation a when-clause whose verb is a passive (when N is
// omitted, when -n is also used, when BYTES is not specified) names the case
// the statement covers, as its translators write: 場合 after the past
// (Nが省略された場合, 指定されなかった場合), not the とき of a time. What the
// reader or the writer does keeps とき, and so do a passive in progress, a
// participle without its subject (when set: 設定されている場合) and a clause
// joined to another (when it is large or when it is compressed).
bool documented_case(int n, int p, TransferWord* w) {
    const bool documentation = eng_state().technicalUnit || eng_state().technicalDocument;
    const TransferWord* actor = xfr_word_at(node_child(n, 'S'));
    TransferWord* said = xfr_word_at(n);
    if (!documentation || !said || !actor || !w->equivText ||
        std::strcmp(w->equivText, "とき") != 0 || !(xfr_conjunction_class(w) & XFR_OCCASION) ||
        !xfr_is(n, "V") || !(xfr_at(n).formFlags & NODE_PASSIVE) ||
        (xfr_at(n).formFlags & (NODE_PAST | NODE_PROGRESSIVE)) || xfr_hearer(actor) ||
        xfr_speaker(actor) || xfr_is(node_prev_sibling(p), "&") ||
        xfr_is(xfr_at(p).nextSibling, "&"))
        return false;
    w->equivText = "場合";
    said->equivFlags |= EQUIV_PAST;
    return true;
}

// In documentation a when-clause of an -ing form without its subject (when
// extracting, when comparing file names) names the occasion of the act: 際に
// (抽出する際に), as the pages' translators write it.
bool occasion_of_act(int n, TransferWord* w) {
    const bool documentation = eng_state().technicalUnit || eng_state().technicalDocument;
    const TransferWord* said = xfr_word_at(n);
    if (!documentation || !said || !w->equivText || std::strcmp(w->equivText, "とき") != 0 ||
        !(xfr_conjunction_class(w) & XFR_OCCASION) || !xfr_is(n, "V") ||
        xfr_valid(node_child(n, 'S')) || said->posName[0] != 'r' || said->wordClass != 0)
        return false;
    w->equivText = "際に";
    return true;
}

// A noun said of the subject before とき, 場合 or 間(に) joins it with の, as the
// copula's attributive (ファイルがディレクトリのとき, パイプの一部の場合), not bare.
void noun_before_occasion(int n, const TransferWord* w) {
    TransferWord* noun = xfr_word_at(n);
    if (!noun || !w->equivText || noun->wordClass != 4 || !(xfr_at(n).formFlags & XFR_COPULA) ||
        noun->conjType != rec_conj_type_of_letter('U'))
        return;
    for (const char* text : {"とき", "場合", "間", "間に"})
        if (std::strcmp(w->equivText, text) == 0)
            noun->conjType = uint8_t(rec_conj_type_of_letter('O'));
}

// A participle read as its fixed Japanese form (if not given: 指定された) is
// denied in that form, as the state not brought about (指定されていない), not
// by the conjunction after it.
void deny_fixed_form(int n) {
    TransferWord* said = xfr_word_at(n);
    const char* past = "た";
    if (!said || said->conjType != 0 || !said->equivText || !(flags_of(n) & EQUIV_NEGATION))
        return;
    std::string text = said->equivText;
    if (!text.ends_with(past))
        return;
    text.replace(text.size() - std::strlen(past), std::strlen(past), "ていない");
    if (int at = xbuf_add(text.c_str()); at >= 0) {
        said->equivText = xbuf_text(at);
        flags_clear_down(n, EQUIV_NEGATION);
    }
}

}  // namespace

// An adverbial clause ends in its conjunction, after the predicate in its
// attributive form (彼が来たとき, 静かなので) or, for a TERMINAL conjunction, its
// terminal one (寒かったが, 急がないと); "if" is the conditional form (雨が降れば),
// "even if" the て form with ても after たとえ. A RELATIVE_TIME clause is timed
// from the main clause's, not from the time of speaking: its predicate is not
// past even when the main clause is (寝る前に風呂に入った, 戻るまで待った).
bool xfr_adverbial_clause_end(int n, int p) {
    bool either = false;
    if (xfr_is(p, "2") && xfr_is(n, "V") && xfr_joined_clause_verb(xfr_at(p).parent) == n)
        p = xfr_at(p).parent;  // the last of the joined clauses ends the clause
    else if (xfr_is(p, "3") && xfr_is(n, "V") && xfr_joined_clause_verb(p, &either) != XFR_NONE) {
        xfr_set_particle(n, either ? "か" : "て");
        xfr_at(n).joinForm = either ? 'T' : 'O';
        return true;
    }
    int conjunction = node_child(p, '&');
    TransferWord* w =
        xfr_is(n, "V") && xfr_is(p, "3") && xfr_valid(conjunction) && xfr_at(conjunction).word >= 0
            ? xfr_word(xfr_at(conjunction).word)
            : nullptr;
    if (!w || !w->equivText)
        return false;
    if (second_half(n, p, w))
        return true;
    // if with a participle and no subject (if set, if not given) says a case:
    // 場合 after the attributive, as the other conjunctions join.
    // So does a participle read with an adjective's sense, a fixed Japanese
    // form (if given: 指定された); an adjective that inflects keeps its
    // conditional (可能ならば).
    bool supposed = std::strncmp(w->posName, "cif", 3) == 0;
    const TransferWord* said = xfr_word_at(n);
    bool participle = (xfr_at(n).formFlags & NODE_PASSIVE) ||
                      (xfr_is(n, "V") && said && said->wordClass == 2 && said->conjType == 0);
    if (supposed && participle && !xfr_valid(node_child(n, 'S'))) {
        w->equivText = "場合";
        deny_fixed_form(n);
    }
    // In documentation a passive under if says the case the statement covers,
    // what was done: 場合 after its past (-qが指定された場合), as its
    // translators write; a denied one keeps its conditional (指定されなければ),
    // and so does what the reader does.
    const bool documentation = eng_state().technicalUnit || eng_state().technicalDocument;
    const TransferWord* actor = xfr_word_at(node_child(n, 'S'));
    if (supposed && documentation && std::strcmp(w->equivText, "もし") == 0 && xfr_is(n, "V") &&
        !(xfr_at(n).formFlags & NODE_PAST) && !(flags_of(n) & EQUIV_PAST) && said &&
        !(said->equivFlags & (EQUIV_PAST | EQUIV_NEGATION)) && !(flags_of(n) & EQUIV_NEGATION) &&
        !xfr_hearer(actor) && !xfr_speaker(actor) && (xfr_at(n).formFlags & NODE_PASSIVE)) {
        w->equivText = "場合";
        xfr_word_at(n)->equivFlags |= EQUIV_PAST;
    }
    const bool cased = !supposed && (documented_case(n, p, w) || occasion_of_act(n, w));
    bool conditional = supposed && std::strcmp(w->equivText, "場合") != 0;
    bool concessive = std::strcmp(w->equivText, "ても") == 0;  // even if: たとえ…ても
    // A noun predicate supposed is なら, whatever its English tense (If I
    // were you: 私があなたなら), also where if is said as a case.
    const TransferWord* predicate = xfr_word_at(n);
    if (supposed && (xfr_at(n).formFlags & XFR_COPULA) && predicate && predicate->wordClass == 4) {
        xfr_set_particle(n, "なら");
        xfr_at(n).joinForm = 'T';
        flags_clear_down(n, EQUIV_PAST_ANY);
        w->equivText = "";
        return true;
    }
    // A command to be done when something happens waits for it: the clause's
    // verb takes たら (駅に着いたら電話しなさい), not the とき of a time; so does
    // the verb of a clause that must have come about first (once: 送ったら).
    int main = xfr_at(p).parent;
    if (xfr_is(main, "12"))
        main = node_child(main, 'V');
    const TransferWord* mainVerb = xfr_word_at(main);
    unsigned kind = xfr_conjunction_class(w);
    bool command = xfr_is(main, "V") && ((flags_of(main) & EQUIV_IMPERATIVE) ||
                                         (mainVerb && (mainVerb->equivFlags & EQUIV_IMPERATIVE)));
    // so opening a clause within the main one, with no comma before it, says
    // what a command or a duty is for, as so that does (speak slowly so they
    // understand: 彼らがわかるように); else what follows from it (ので).
    if (xfr_head_is(w, "so") && (kind & XFR_COORDINATING) && xfr_is(main, "V")) {
        bool duty = command || xfr_valid(node_child(main, 'X')) || xfr_valid(node_child(n, 'X'));
        w->equivText = duty ? "ように" : "ので";
        kind = 0;
    }
    // A past supposed takes たら as well (失敗したら), not the conditional of
    // the past (失敗したらば).
    bool pastCondition =
        conditional && ((xfr_at(n).formFlags & NODE_PAST) || (flags_of(n) & EQUIV_PAST) ||
                        (predicate && (predicate->equivFlags & EQUIV_PAST)));
    if (((xfr_head_is(w, "when") && command && !cased) ||
         ((kind & XFR_COMPLETED) && xfr_is(main, "V")) || pastCondition) &&
        predicate && predicate->wordClass == 0 && predicate->conjType > 0 &&
        predicate->conjType <= XFR_TYPE_LAST_VERB && !(xfr_at(n).formFlags & XFR_COPULA)) {
        xfr_set_particle(n, "たら");
        xfr_at(n).joinForm = 'B';
        flags_clear_down(n, EQUIV_PAST_ANY);
        w->equivText = "";
        return true;
    }
    if (be_complement_clause(n, main, w)) {
        if (kind & XFR_RELATIVE_TIME)
            flags_clear_down(n, EQUIV_PAST_ANY);
        return true;
    }
    // since as a time (marked before the perfect was read): the て form and
    // 以来 after a verb, ときから after the copula.
    if (std::strcmp(w->equivText, "以来") == 0) {
        bool copula = xfr_at(n).formFlags & XFR_COPULA;
        xfr_set_particle(n, copula ? "ときから" : "て以来");
        xfr_at(n).joinForm = copula ? 'T' : 'O';
        w->equivText = "";
        return true;
    }
    if ((kind & XFR_MANNER) &&
        (object_left_out(n) || verb_left_out(n) || same_things_after(n, main, w))) {
        // What a text says, as it stands (as specified in RFC 3279, as
        // described below), is a state: 指定されているように; an act as it
        // happens (as it is created) is not.
        TransferWord* done = xfr_word_at(n);
        if (done && (xfr_at(n).formFlags & NODE_PASSIVE) && !(xfr_at(n).formFlags & NODE_PAST) &&
            !(done->equivFlags & EQUIV_PAST) && node_child(n, 'S') == XFR_NONE &&
            xfr_head_in(done, {"specify", "describe", "indicate", "show", "mention", "document",
                               "explain", "note", "define", "state", "list", "illustrate"}))
            done->equivFlags |= EQUIV_PROGRESSIVE;
        xfr_set_particle(n, "ように");
        xfr_at(n).joinForm = 'T';
        w->equivText = "";
        return true;
    }
    xfr_set_particle(n, conditional ? "ば" : w->equivText);
    xfr_at(n).joinForm = uint8_t(conditional                 ? 'K'
                                 : concessive                ? 'O'
                                 : kind & XFR_AFTER_TERMINAL ? 0
                                                             : 'T');
    if (kind & XFR_RELATIVE_TIME)
        flags_clear_down(n, EQUIV_PAST_ANY);
    noun_before_occasion(n, w);
    // after: what came first is done, whatever the tense (彼が来た後で, 昼食を
    // 食べた後で for the participle of after eating lunch).
    TransferWord* verb = xfr_word_at(n);
    if (verb && w->textBase && strcasecmp(w->textBase, "after") == 0)
        verb->equivFlags |= EQUIV_PAST;
    w->equivText = concessive ? "たとえ" : "";
    return true;
}

// enough + to-infinitive after an adjective or a verb (light enough to carry,
// old enough to drive) measures it by what it allows: the infinitive's verb in
// its potential and ほど before the predicate (運べるほど軽い), and enough
// writes nothing; too + to-infinitive and so + that-clause likewise (below).
bool xfr_enough_to(int n, int p) {
    int verb = xfr_at(p).parent;
    TransferWord* main = xfr_word_at(n);
    bool result = xfr_is(n, "V") && xfr_first_child_is(p, "&");
    if ((!xfr_is(n, "M") && !result) || !xfr_is(p, "6") || !xfr_is(verb, "V") || !main ||
        main->conjType == 0 || main->conjType > XFR_TYPE_LAST_VERB)
        return false;
    for (int c = xfr_at(verb).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* enough = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        // so + adjective + that-clause measures it by its result, as enough
        // does, in the clause's present (眠るほど疲れていた).
        if (result) {
            if (!xfr_head_is(enough, "so") || xfr_valid(xfr_at(c).firstChild))
                continue;
            enough->equivText = "";
            main->equivFlags &= ~EQUIV_PAST_ANY;
            xfr_set_particle(n, "ほど");
            xfr_at(n).joinForm = 'T';
            return true;
        }
        if (xfr_head_is(enough, "enough") && !xfr_valid(xfr_at(c).firstChild)) {
            enough->equivText = "";
            main->equivFlags |= EQUIV_POTENTIAL;
            xfr_set_particle(n, "ほど");
            xfr_at(n).joinForm = 'T';
            return true;
        }
        // too + to-infinitive (too heavy to carry) measures it by what it
        // would take: the infinitive with には before the predicate in すぎる
        // (運ぶには重すぎる), where too has gone into the predicate.
        if (xfr_head_is(enough, "too") && enough->equivText && !*enough->equivText &&
            !xfr_valid(xfr_at(c).firstChild)) {
            xfr_set_particle(n, "には");
            xfr_at(n).joinForm = 'T';
            return true;
        }
    }
    return false;
}

namespace {

// An aim that only points back at what was said (to do this, to do that, to
// do so) is その with ために or ためには (そのためには、表示を添付すること), not
// これをするために.
void aim_said_before(int n) {
    const char* particle = pool_text(xfr_at(n).particle);
    if (!xfr_head_is(xfr_word_at(n), "do") || !particle ||
        (std::strcmp(particle, "ために") != 0 && std::strcmp(particle, "には") != 0))
        return;
    int back = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* w = xfr_word_at(c);
        bool pointer = !xfr_valid(xfr_at(c).firstChild) &&
                       ((xfr_is(c, "O") && (xfr_head_is(w, "this") || xfr_head_is(w, "that"))) ||
                        (xfr_is(c, "D") && xfr_head_is(w, "so")));
        if (xfr_is(c, "X"))
            continue;
        if (!pointer || back != XFR_NONE)
            return;
        back = c;
    }
    bool command = std::strcmp(particle, "には") == 0;
    if (back == XFR_NONE || node_set_word(n, "その", 'U') == XFR_NONE)
        return;
    node_unlink(back);
    xfr_set_particle(n, command ? "ためには" : "ために");
}

// What one helps with, a to-infinitive or a bare one (help me carry it), is
// the act helped, in the attributive form with のを (拡張するのを手伝った); the
// person helped, the object, does it (学校が教え方を改善するのを助ける).
bool helped_act(int n, int verb, int object) {
    if (!xfr_sense_has(xfr_word_at(verb), {"ASSISTING"}))
        return false;
    if (object != XFR_NONE)
        xfr_set_particle(object, "!が");
    xfr_set_particle(n, "のを");
    xfr_at(n).joinForm = 'T';
    return true;
}

// Whether the one who lets is a thing (an option, a command, this) or left
// unsaid, not a person.
bool thing_lets(int verb) {
    int subject = node_child(verb, 'S');
    const TransferWord* w = xfr_word_at(subject);
    if (!w)
        return true;
    if (xfr_pos_is(w, "nam") || xfr_word_is_party(w))
        return false;
    return !xfr_pos_is(w, "pn") ||
           xfr_text_in(w, {"this", "that", "these", "those", "it", "which", "what"});
}

}  // namespace

// A thing that lets or allows someone do something (this option allows the
// user to specify a window) makes it possible: the one let is the act's
// subject, the act is potential and ようにする ends it (このオプションは、ユーザーが
// ウィンドウを指定できるようにする). A person who lets keeps 許す (彼は私に行く
// ことを許した).
bool xfr_enabled_act(int n, int verb, int object) {
    TransferWord* letting = xfr_word_at(verb);
    TransferWord* act = xfr_word_at(n);
    if (!letting || !act || (object == XFR_NONE && xfr_is(n, "M")) ||
        (xfr_at(verb).formFlags & NODE_PASSIVE) || act->conjType == 0 ||
        act->conjType > XFR_TYPE_LAST_VERB || !thing_lets(verb))
        return false;
    if (object != XFR_NONE)
        xfr_set_particle(object, "!が");
    if (!(xfr_at(n).formFlags & NODE_PASSIVE))  // to be removed: 削除されるように
        act->equivFlags |= EQUIV_POTENTIAL;
    xfr_set_particle(n, "ように");
    xfr_at(n).joinForm = 'T';
    letting->equivText = "";
    letting->conjType = uint8_t(rec_conj_type_of_letter('X'));
    return true;
}

// So does a thing that allows doing something (using -I allows starting a
// service): サービスを始められるようにする.
void xfr_enabled_doings(int n) {
    xfr_post_order(n, [](int k) {
        int verb = xfr_at(k).parent;
        if (xfr_is(k, "O") && xfr_at(k).role == '5' && xfr_is(verb, "V") &&
            xfr_sense_has(xfr_word_at(verb), {"LETTING"}) && xfr_enabled_act(k, verb, XFR_NONE))
            xfr_set_particle(k, "!ように");
    });
}

// The bare infinitive after an object (VX: help me carry it), the verb node
// of its own clause under the verb.
bool xfr_bare_infinitive(int n, int p) {
    const TransferWord* act = xfr_word_at(n);
    if (!xfr_is(n, "6") || !xfr_is(p, "V") || !act || act->conjType == 0 ||
        act->conjType > XFR_TYPE_LAST_VERB)
        return false;
    return helped_act(n, p, node_child(p, 'O'));
}

namespace {

// tell and ask with what is to be done: told to a person 言う and asked 頼む
// (私に待つように言った, 彼に閉めるように頼んだ); told to a program or a
// thing 指示する and asked 要求する (再読み込みするようサーバーに指示する).
void telling_verb(TransferWord* w, bool person) {
    if (xfr_head_is(w, "ask")) {
        w->equivText = person ? "頼" : "要求";
        w->conjType = uint8_t(rec_conj_type_of_letter(person ? 'M' : 'X'));
    } else if (xfr_head_is(w, "tell")) {
        w->equivText = person ? "言" : "指示";
        w->conjType = uint8_t(rec_conj_type_of_letter(person ? 'W' : 'X'));
    }
}

}  // namespace

// A to-infinitive under a verb joins it as a clause in its attributive form,
// not in the て form of verbs joined in a row: as the verb's object with ことを
// (留学することを決めた); after a verb of two objects (ask, tell), what the
// person, then with に, is asked or told to do, with ように (彼に窓を閉める
// ように頼んだ); else a purpose, with ために (牛乳を買うために店に行った), with
// のに after a verb of using or spending (便所を作るのに使われる), with ように
// after one of designing (動くように設計されている), or under a command with
// には (続行するには); so also under a participle that hangs on a noun
// (保存するように設計されたプログラム). The infinitive of a verb whose equivalent is an
// adjective (欲しい) or of have (have to) is left to its own construction.
// One that opens a clause (To help them, a program was set up; In order to
// use it, ...) is that clause's purpose, whatever its verb: ために.
bool xfr_infinitive_clause(int n, int p) {
    if (rated_action(n, p) || liked_action(n, p) || needed_for(n, p) ||
        extraposed_after_passive(n, p)) {
        aim_said_before(n);
        return true;
    }
    int verb = xfr_at(p).parent;
    if (xfr_is(n, "M") && !(xfr_at(n).formFlags & XFR_COPULA) && xfr_is(p, "6") &&
        xfr_is(verb, "1") && xfr_at(verb).word < 0 && node_child(verb, 'V') != XFR_NONE) {
        xfr_set_particle(n, "ために");
        xfr_at(n).joinForm = 'T';
        aim_said_before(n);
        return true;
    }
    TransferWord* w =
        xfr_valid(verb) && xfr_at(verb).word >= 0 ? xfr_word(xfr_at(verb).word) : nullptr;
    if (!xfr_is(n, "M") || !xfr_is(p, "56") || !xfr_is(verb, "VRM") || !w || w->wordClass != 0 ||
        w->conjType == 0 || w->conjType > XFR_TYPE_LAST_VERB ||
        (xfr_at(verb).formFlags & XFR_COPULA) || std::strncmp(w->posName, "bev", 3) == 0 ||
        std::strncmp(w->posName, "hav", 3) == 0)
        return false;
    int object = XFR_NONE;
    for (int c = xfr_at(verb).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "O") && xfr_at(c).role == 'O')
            object = c;
    // A verb of letting directs the infinitive at its object, or at its
    // subject in the passive (コピーすることを許された); a verb of urging or
    // telling at its object only when that is a person (するように促された),
    // else it is an aim (運動を勧めた, 機会をくれた).
    bool passive = xfr_at(verb).formFlags & NODE_PASSIVE;
    const TransferWord* person = xfr_word_at(object);
    bool toPerson =
        person && (xfr_pos_is(person, "pn") || xfr_word_is_kind(person, {cname_code("HUMAN")}));
    bool let = xfr_is(p, "6") && (object != XFR_NONE || passive) && xfr_sense_has(w, {"LETTING"});
    // A verb of two objects that urges (tell, ask) tells a program or a
    // thing too (tell make to ignore errors: makeに指示する).
    bool urges2 = w->posName[2] == '2' && xfr_sense_has(w, {"URGING"});
    bool told =
        xfr_is(p, "6") && !let &&
        ((toPerson && w->posName[2] == '2') ||
         ((toPerson || passive) && xfr_sense_has(w, {"URGING"})) || (object != XFR_NONE && urges2));
    if ((told || let) && object != XFR_NONE)
        xfr_set_particle(object, "!に");  // over the slot text of its を as well
    if (told && urges2)
        telling_verb(w, toPerson || passive);
    if (helped_act(n, verb, object) || (let && xfr_enabled_act(n, verb, object)))
        return true;
    xfr_set_particle(n, xfr_is(p, "5") || let            ? "ことを"
                        : told                           ? "ように"
                        : xfr_purpose_of_command(p)      ? "には"
                        : xfr_sense_has(w, {"SPENDING"}) ? "のに"
                        : xfr_sense_has(w, {"DESIGN"})   ? "ように"
                                                         : "ために");
    xfr_at(n).joinForm = 'T';
    // What one promises is said, with と (すぐに戻ると約束した); what one
    // decides on takes ことに (留学することに決めた).
    struct Taken {
        const char* english;
        const char* particle;
        char form;
    };
    static constexpr Taken TAKEN[] = {{"promise", "と", 'S'},
                                      {"swear", "と", 'S'},
                                      {"vow", "と", 'S'},
                                      {"decide", "ことに", 'T'}};
    for (const Taken& t : TAKEN)
        if (xfr_is(p, "5") && w->textBase && strcasecmp(w->textBase, t.english) == 0) {
            xfr_set_particle(n, t.particle);
            xfr_at(n).joinForm = uint8_t(t.form);
        }
    // Going or coming somewhere to do a thing: the verb's stem and に
    // (牛乳を買いに行った, 寺を見に帰った); what a command is for keeps には.
    if (xfr_is(p, "6") && !told && !xfr_purpose_of_command(p) && xfr_verb_of_going(w)) {
        xfr_set_particle(n, "に");
        xfr_at(n).joinForm = 'Y';
    }
    const char* particle = pool_text(xfr_at(n).particle);
    if (particle && (std::strcmp(particle, "ために") == 0 || std::strcmp(particle, "のに") == 0))
        aim_before_objects(p);
    aim_said_before(n);
    return true;
}

// A to-infinitive that belongs to a noun (a way to learn it: それを学ぶ方法)
// is its modifier, in the attributive form with no particle; one that is
// be's complement (the aim is to help them), which the copula pass has made
// be's own, is what the subject is, a clause with こと before the copula
// (助けることである).
bool xfr_infinitive_of_noun(int n, int p) {
    if (!xfr_is(n, "M"))
        return false;
    if (xfr_is(p, "R"))
        xfr_set_particle(n, "");
    else if (xfr_is(p, "V") && (xfr_at(p).formFlags & XFR_COPULA))
        xfr_set_particle(n, "こと");
    else
        return false;
    xfr_at(n).joinForm = 'T';
    return true;
}

// A that-clause that is be's complement (the problem is that it is too
// large) is what the subject is: its terminal form and ということ before the
// copula (大きすぎるということである).
bool xfr_that_clause_of_be(int n, int p) {
    const TransferWord* that = xfr_word_at(node_child(p, '&'));
    if (!xfr_is(n, "V") || !xfr_is(p, "V") || !(xfr_at(p).formFlags & XFR_COPULA) ||
        !xfr_pos_is(that, "co9"))
        return false;
    xfr_set_particle(n, "ということ");
    xfr_at(n).joinForm = 'S';
    return true;
}

// as with a prepositional phrase and no clause (as in other utilities) likens
// the main clause to what the phrase names: the phrase's particle and のように
// (ほかのユーティリティでのように), as writing nothing of its own. As a piece of
// a sentence left in pieces, such a phrase is more often the second half of
// as ... as (as much by exhaustion as by the blows): as writes nothing.
bool xfr_likened_phrase(int n, int p) {
    TransferWord* as = xfr_word_at(node_child(p, '&'));
    TransferWord* marker = xfr_word_at(xfr_at(n).marker);
    if (!xfr_is(p, "13") || node_child(p, 'V') != XFR_NONE || !as || !marker ||
        !marker->equivText || !(xfr_conjunction_class(as) & XFR_MANNER))
        return false;
    as->equivText = "";
    if (xfr_is(p, "1"))
        return true;
    if (int at = xbuf_add((std::string(marker->equivText) + "のように").c_str()); at >= 0)
        marker->equivText = xbuf_text(at);
    return true;
}

namespace {

// Whether the object of verb v is what the transitive infinitive m after it,
// which has no object of its own, is to act on (specify the file to read,
// choose the page to print: 読むファイル): not under a verb of letting, urging,
// helping or using, nor one of two objects (ask him to read).
bool object_of_infinitive(int v, int object, int m) {
    const TransferWord* verb = xfr_word_at(v);
    const TransferWord* act = xfr_word_at(m);
    const TransferWord* noun = xfr_word_at(object);
    if (!verb || !act || !noun || !xfr_is(v, "V") || !xfr_is(object, "O") ||
        !xfr_pos_is(noun, "no") || act->posName[1] != 't' || verb->posName[2] == '2' ||
        xfr_sense_has(verb, {"LETTING", "URGING", "ASSISTING", "SPENDING"}))
        return false;
    for (int c = xfr_at(m).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (!xfr_is(c, "XD"))
            return false;
    return true;
}

// The noun an infinitive after an object hangs on: the object, or the noun
// of its of-phrase that the infinitive acts on (the names of the files to
// be archived: アーカイブに格納されるファイルの名前).
int acted_on(int object, int m) {
    if (!object_of_infinitive(xfr_at(object).parent, object, m))
        return object;
    for (int c = xfr_at(object).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (!xfr_is(c, "P") || !xfr_head_is(xfr_word_at(c), "of"))
            continue;
        for (int k = xfr_at(c).firstChild; xfr_valid(k); k = xfr_at(k).nextSibling)
            if (xfr_pos_is(xfr_word_at(k), "no"))
                return k;
    }
    return object;
}

}  // namespace

// A to-infinitive right after an object or a noun complement that names a
// way, a chance, an ability, a right, a plan, an intention, a wish or
// another noun whose infinitive says what it is (INFINITIVAL: time, an
// attempt, a reason) says what that is for (found a way to open it: それを
// 開ける方法を見つけた; this is the best way to learn it), not the purpose of
// the verb: it becomes the noun's modifier, under an infinitive or a
// participle as under a finite verb (to take away your freedom to change it).
// Time taken or spent to do a thing keeps its のに (学ぶのに時間がかかる).
void xfr_noun_infinitives(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        xfr_noun_infinitives(c);
        int object = node_prev_sibling(c);
        if (xfr_is(n, "VMG") && xfr_is(c, "6") && xfr_first_child_is(c, "M") &&
            xfr_is(object, "OC") &&
            !(xfr_sense_has(xfr_word_at(n), {"SPENDING"}) &&
              xfr_word_is_kind(xfr_word_at(object), {cname_code("PERIOD")})) &&
            (xfr_sense_has(xfr_word_at(object), {"METHOD", "CHANCE", "ABILITY", "RIGHT", "PLAN",
                                                 "PURPOSE", "DESIRE", "INFINITIVAL"}) ||
             object_of_infinitive(n, object, xfr_at(c).firstChild))) {
            node_unlink(c);
            xfr_at(c).category = xfr_at(c).role = xfr_at(c).role2 = 'R';
            node_insert(c, acted_on(object, xfr_at(c).firstChild), XFR_NONE);
        }
        c = next;
    }
}

// A clause after "that" on a noun whose verb leaves no gap for the pronoun
// (the hope that it will be useful, the news that he is ill: be, an
// intransitive verb, or a verb with an object of its own) says what the
// noun is, not which one: it ends in its terminal form and という
// (役に立つだろうという希望).
bool xfr_appositive_clause(int n, int p) {
    if (!xfr_is(n, "V") || !xfr_is(p, "R"))
        return false;
    int pronoun = XFR_NONE, objects = 0;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* w = xfr_word_at(c);
        if (!xfr_is(c, "O") || xfr_at(c).role != 'O')
            continue;
        ++objects;
        if (w && w->textBase && strcasecmp(w->textBase, "that") == 0)
            pronoun = c;
    }
    // Only a noun has such content; a pronoun (all that he could manage)
    // takes a relative clause.
    const TransferWord* noun = xfr_word_at(xfr_at(p).parent);
    if (!noun || std::strncmp(noun->posName, "no", 2) != 0)
        return false;
    const TransferWord* verb = xfr_word_at(n);
    bool gapless = (xfr_at(n).formFlags & XFR_COPULA) || objects > 1 ||
                   (verb && verb->posName[0] && verb->posName[1] == 'i');
    if (pronoun == XFR_NONE || !gapless)
        return false;
    xfr_set_particle(n, "という");
    xfr_at(n).joinForm = 'S';
    return true;
}

namespace {

// Whether the aim p is all the verb has besides its subject and its stop:
// no place, object, adverb or comma that the command is about.
bool only_the_aim(int verb, int p) {
    for (int c = xfr_at(verb).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (c != p && !xfr_is(c, "SY"))
            return false;
    return true;
}

}  // namespace

// A command to go or come that says no more than what to do there is no
// purpose said first: 働きに行きなさい (Go to work), not 働くには、行きなさい;
// nor is what a command lets its object do (Allow the user to write).
bool xfr_purpose_of_command(int p) {
    int verb = xfr_at(p).parent;
    const TransferWord* w = xfr_word_at(verb);
    return xfr_is(p, "6") && xfr_first_child_is(p, "M") && xfr_is(verb, "V") && w &&
           (xfr_at(verb).formFlags & NODE_IMPERATIVE) && w->wordClass == 0 &&
           w->posName[2] != '2' && !(xfr_verb_of_going(w) && only_the_aim(verb, p)) &&
           !(xfr_sense_has(w, {"LETTING"}) && node_child(verb, 'O') != XFR_NONE);
}

// go with an -ing participle goes to do it: the stem and に (泳ぎに行った),
// not the て of a manner (走って来た); an activity that Japanese names with a
// noun and する goes by its noun (釣りに行った, 買い物に行った).
bool xfr_activity_gone_to(int n, int p) {
    const TransferWord* go = xfr_word_at(p);
    TransferWord* activity = xfr_word_at(n);
    if (!xfr_is(n, "G") || !xfr_is(p, "V") || !xfr_head_is(go, "go") || !activity ||
        !activity->equivText || node_child(p, ',') != XFR_NONE)
        return false;
    xfr_set_particle(n, "に");
    xfr_at(n).joinForm = 'Y';
    std::string noun = activity->equivText;
    if (activity->conjType == rec_conj_type_of_letter('X') && !noun.empty()) {
        if (gen_ends_with(noun, "を"))
            noun.resize(noun.size() - std::strlen("を"));
        if (int at = xbuf_add(noun.c_str()); at >= 0) {
            activity->equivText = xbuf_text(at);
            activity->conjType = 0;
            xfr_at(n).joinForm = 0;
        }
    }
    return true;
}

// What one is sure of is said, with と: 彼女が合格すると確信している (not
// ということで).
bool xfr_belief_clause(int n, int p) {
    static constexpr const char* SURE[] = {"sure", "convinced"};
    const TransferWord* w = xfr_word_at(xfr_at(p).parent);
    if (!xfr_is(n, "V") || !xfr_is(p, "6") || !w || !w->textBase ||
        std::none_of(std::begin(SURE), std::end(SURE),
                     [&](const char* e) { return strcasecmp(w->textBase, e) == 0; }))
        return false;
    xfr_set_particle(n, "と");
    xfr_at(n).joinForm = 'S';
    return true;
}

// "it" that stands for a to-infinitive or that-clause after the predicate
// (it is difficult to learn Japanese): the clause is the subject, in its
// attributive form with のは (日本語を学ぶのは難しい), with ことが before an
// adjective of possibility (変更することが可能である), or the modifier of a
// bare noun of what the infinitive is (帰る時間である), and it writes nothing.
// After a passive (it is assumed that ..., it is recommended that ...) the
// that-clause is what the passive says, with ことが (…ことが推奨される).
bool xfr_extraposed_clause(int n, int p) {
    int predicate = xfr_at(p).parent;
    int subject = xfr_valid(predicate) ? node_child(predicate, 'S') : XFR_NONE;
    TransferWord* it =
        xfr_valid(subject) && xfr_at(subject).word >= 0 ? xfr_word(xfr_at(subject).word) : nullptr;
    bool copula = xfr_valid(predicate) && (xfr_at(predicate).formFlags & XFR_COPULA);
    bool reported = xfr_valid(predicate) && xfr_is(n, "V") && xfr_is(p, "5") &&
                    (xfr_at(predicate).formFlags & NODE_PASSIVE);
    if (!xfr_is(n, "MV") || !xfr_is(p, "56") || !xfr_is(predicate, "V") || !(copula || reported) ||
        !it || !it->textBase || strcasecmp(it->textBase, "it") != 0)
        return false;
    it->equivText = "";
    xfr_set_particle(subject, "!");
    if (reported) {
        xfr_set_particle(n, "ことが");
        xfr_at(n).joinForm = 'S';
        return true;
    }
    // A bare noun whose infinitive says what it is (it is time to go) has the
    // clause as its modifier (帰る時間である), not as the subject.
    bool modifier = xfr_is(p, "6") && node_child(predicate, 'A') == XFR_NONE &&
                    xfr_sense_has(xfr_word_at(predicate), {"INFINITIVAL"});
    bool possible = xfr_is(p, "6") && xfr_sense_has(xfr_word_at(predicate), {"POSSIBILITY"});
    xfr_set_particle(n, modifier ? "" : possible ? "ことが" : "のは");
    xfr_at(n).joinForm = 'T';
    return true;
}

// A gerund object of remember, forget or regret is what was done before
// the remembering: the past (パリで彼女に会ったことを覚えている).
void xfr_recalled_gerund(int n, int p) {
    TransferWord* verb = xfr_is(n, "O") ? xfr_word_at(n) : nullptr;
    const TransferWord* head = xfr_is(p, "V") ? xfr_word_at(p) : nullptr;
    // An -ing form (gerund g, participle r) that conjugates, not a relative pronoun.
    if (!verb || !head || verb->conjType == 0 ||
        (verb->posName[0] != 'g' && verb->posName[0] != 'r'))
        return;
    if (xfr_head_is(head, "remember") || xfr_head_is(head, "forget") || xfr_head_is(head, "regret"))
        verb->equivFlags |= EQUIV_PAST;
}

namespace {

// for with a gerund says what a thing serves: on a noun the clause before
// ための (データを転送するためのツール), on a noun of a feeling or of help
// (`DIRECTED`) the goal (読むことへの好み); on an adjective whose subject
// is no person, or on use, what it is good or fit for, のに (編集するのに便利
// である, 切るのに使う).
// After a verb (punished for lying) or on a person, where the parse also
// hangs the verb's phrase (scolded the child for lying), it is the reason,
// what was done, with ことで (嘘をついたことで罰された); a person's
// adjective (angry for, sorry for) keeps it.
bool gerund_of_use(int n, int head, TransferWord* preposition) {
    const TransferWord* word = xfr_word_at(head);
    if (!word)
        return false;
    bool noun = word->wordClass == 4 && !xfr_pos_is(word, "pn");
    if (xfr_head_is(word, "use") || xfr_head_is(word, "employ")) {
        preposition->equivText = "のに";  // used for cutting: 切るのに使う
        xfr_set_particle(n, "");
        xfr_at(n).joinForm = 'T';
        return true;
    }
    TransferWord* gerund = xfr_word_at(n);
    bool verb = !noun && word->conjType != 0 && word->conjType <= XFR_TYPE_LAST_VERB &&
                !xfr_pos_is(word, "adj") && !xfr_pos_is(word, "bev");
    if (gerund && (verb || (noun && xfr_word_is_kind(word, {cname_code("ANIMATE")})))) {
        preposition->equivText = "";  // scolded the child for lying: 嘘をついたことで
        xfr_set_particle(n, "ことで");
        xfr_at(n).joinForm = 'T';
        if (gerund->posName[0] == 'g')  // being and its complement hold still: 正直であることで
            gerund->equivFlags |= EQUIV_PAST;
        return true;
    }
    if (!noun) {
        int subject = node_child(head, 'S');
        const TransferWord* owner = subject != XFR_NONE ? xfr_word_at(subject) : nullptr;
        if (!xfr_pos_is(word, "adj") ||
            xfr_word_is_kind(owner, {cname_code("ANIMATE"), cname_code("ORGANIZATION")}) ||
            (owner && xfr_pos_is(owner, "pn") && !xfr_head_is(owner, "it")))
            return false;
    }
    bool directed = noun && xfr_sense_has(word, {"DIRECTED"});
    preposition->equivText = !noun ? "のに" : directed ? "への" : "ための";
    xfr_set_particle(n, directed ? "こと" : "");
    xfr_at(n).joinForm = 'T';
    return true;
}

}  // namespace

// What the object of a verb of hindering (HINDERING: prevent, stop, keep) is
// kept from doing (prevent others from denying it, stopped him from leaving):
// the -ing clause in its attributive form with のを, its subject the verb's
// object with が (他人がそれを否定するのを防ぐ), from writing nothing. After
// another verb the clause is where something comes from (ことから).
bool xfr_hindered_act(int n, int p) {
    int verb = xfr_at(p).parent;
    int object = node_child(verb, 'O');
    TransferWord* from = xfr_word_at(node_child(n, 'X'));
    if (!xfr_is(n, "G") || !xfr_is(p, "6") || object == XFR_NONE || !xfr_sense_has(from, {"from"}))
        return false;
    from->equivText = "";
    bool hindered = xfr_take_sense(xfr_word_at(verb), "HINDERING");
    if (hindered)
        xfr_set_particle(object, "!が");  // over the slot text of its を as well
    xfr_set_particle(n, hindered ? "のを" : "ことから");
    xfr_at(n).joinForm = 'T';
    return true;
}

// A gerund after before or after is a clause of time, as the conjunction's
// is: 製品を使う前に, 製品を使った後で (not 使うことの前に); after without it
// is the negative stem with ずに (傘を持たずに, not 持つことなしで); after for
// the purpose of, a purpose (テストするために); after instead of, what is not
// done (圧縮する代わりに, not 圧縮することの代わりに).
namespace {

// of and a gerund after capable is what one can do (capable of reading it:
// それを読むことができる).
bool gerund_of_ability(int n, int head, TransferWord* preposition) {
    TransferWord* adjective = xfr_word_at(head);
    if (!xfr_pos_is(adjective, "adj") || !xfr_head_is(adjective, "capable"))
        return false;
    preposition->equivText = "";
    adjective->equivText = "でき";
    adjective->conjType = uint8_t(rec_conj_type_of_letter('I'));
    xfr_at(head).formFlags &= ~XFR_COPULA;
    xfr_set_particle(n, "ことが");
    xfr_at(n).joinForm = 'T';
    return true;
}

}  // namespace

bool xfr_gerund_clause(int n, int p) {
    struct Clause {
        const char* english;
        const char* japanese;  // what the preposition writes
        const char* particle;
        char form;
        bool past;  // after: what came first is done (使った後で)
    };
    static constexpr Clause CLAUSES[] = {{"before", "前に", "", 'T', false},
                                         {"after", "後で", "", 'T', true},
                                         {"without", "", "ずに", 'Z', false},
                                         {"for the purpose of", "ために", "", 'T', false},
                                         {"instead of", "代わりに", "", 'T', false}};
    TransferWord* preposition =
        xfr_is(p, "D") && xfr_at(p).word >= 0 ? xfr_word(xfr_at(p).word) : nullptr;
    TransferWord* verb = xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    if (!xfr_is(n, "G") || !preposition || !preposition->textBase || !verb)
        return false;
    for (const auto& clause : CLAUSES)
        if (strcasecmp(preposition->textBase, clause.english) == 0) {
            preposition->equivText = clause.japanese;
            if (clause.past)
                verb->equivFlags |= EQUIV_PAST;
            xfr_set_particle(n, clause.particle);
            xfr_at(n).joinForm = uint8_t(clause.form);
            return true;
        }
    // to with a gerund on a noun of a means (the key to solving it) says what
    // the means serves: the clause right before the noun (それを解決する鍵); on
    // another noun it is a goal (変えることへの抵抗).
    // After an object the phrase may be the verb's (devote their lives to
    // helping others): only a means takes it there.
    int head = xfr_at(p).parent;
    const TransferWord* noun = xfr_word_at(head);
    if (strcasecmp(preposition->textBase, "for") == 0)
        return gerund_of_use(n, head, preposition);
    if (strcasecmp(preposition->textBase, "of") == 0)
        return gerund_of_ability(n, head, preposition);
    if (strcasecmp(preposition->textBase, "to") != 0 || !noun || noun->wordClass != 4)
        return false;
    bool means = xfr_word_is_kind(noun, {cname_code("TOOL"), cname_code("METHOD"),
                                         cname_code("PLAN"), cname_code("INFORMATION")});
    if (!means && xfr_is(head, "O") && xfr_is(xfr_at(head).parent, "V"))
        return false;
    preposition->equivText = means ? "" : "への";
    xfr_set_particle(n, means ? "" : "こと");
    xfr_at(n).joinForm = 'T';
    return true;
}

namespace {

// A participle with an object of its own after the main clause and its comma
// (opened the window, making the room cold; the grass ignited, spreading
// flames) tells what followed from the main verb: the main verb joins it in
// the て form and the participle ends the sentence in the main verb's tense
// (窓を開けて、部屋を寒くした). A state (be, have), a passive and a verb of
// spending (spent the day reading a book) keep the participle as how they
// hold, before them; so does a participle of using, the means
// (新しいコンパイラを使って、コンパイルする).
bool participle_follows(int n, int g, const TransferWord* verb, const TransferWord* participle) {
    if (!verb || !participle || verb->sourceStart == 0xFFFF || verb->conjType == 0 ||
        participle->posName[0] != 'r' || participle->conjType == 0 || verb->posName[0] == 'p' ||
        xfr_pos_is(verb, "bev") || xfr_head_is(verb, "have") || xfr_sense_has(verb, {"SPENDING"}) ||
        xfr_sense_has(participle, {"SPENDING"}) || !xfr_is(node_prev_sibling(g), ",") ||
        node_first_word_start(g) < verb->sourceStart || node_child(g, 'S') != XFR_NONE ||
        node_child(g, 'O') == XFR_NONE)
        return false;
    // What the main verb takes before the comma is a plain object or phrase,
    // not a clause of its own (agreed to trade in dollars, replacing ...).
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (c != g && (std::isdigit(xfr_at(c).category) || xfr_is(c, "MG")))
            return false;
    return true;
}

// The words trade places with their objects; the subject, auxiliaries and
// what stands before the main verb stay.
void result_participle(int n) {
    constexpr uint32_t TENSE =
        EQUIV_PAST_ANY | EQUIV_PROGRESSIVE | EQUIV_POLITE | EQUIV_SUPPOSITION;
    TransferWord* verb = xfr_is(n, "V") ? xfr_word_at(n) : nullptr;
    int g = node_child(n, 'G');
    TransferWord* participle = xfr_word_at(g);
    if (!participle_follows(n, g, verb, participle))
        return;
    int comma = node_prev_sibling(g);
    int first = xfr_at(g).firstChild;
    for (int c = xfr_at(n).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        int start = node_first_word_start(c);
        if (c != g && c != comma && start != 0xFFFF && start > verb->sourceStart &&
            start < participle->sourceStart)
            xfr_move(c, g, node_prev_sibling(first));
        c = next;
    }
    for (int c = first; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        xfr_move(c, n, XFR_LAST);
        c = next;
    }
    xfr_move(g, n, node_prev_sibling(comma));
    std::swap(xfr_at(n).word, xfr_at(g).word);
    verb->owner = uint16_t(g);
    participle->owner = uint16_t(n);
    participle->equivFlags = (participle->equivFlags & ~TENSE) | (verb->equivFlags & TENSE);
    verb->equivFlags &= ~TENSE;
}

}  // namespace

void xfr_result_participles(int n) {
    xfr_post_order(n, result_participle);
}

namespace {

// The auxiliary have among n's children.
bool has_perfect(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "X") && xfr_pos_is(xfr_word_at(c), "hav"))
            return true;
    return false;
}

// The verb of a clause in the simple past (checked, was), not the perfect.
bool clause_verb_past(int v) {
    const TransferWord* verb = xfr_word_at(v);
    constexpr int PAST_SLOT = 5;  // the past form of the verb's family
    return verb && verb->posClass == PAST_SLOT && !has_perfect(v);
}

// since opens a time, not a reason, when the main clause is in the perfect
// and its own clause in the simple past (has changed since he checked it;
// have lived here since I was a child; but since it involves, a reason): what has held from then
// on. The conjunction is marked for its clause's end: 確認して以来, 子供だったときから.
void time_since(int n) {
    int conjunction = node_child(n, '&');
    TransferWord* since = xfr_is(n, "3") ? xfr_word_at(conjunction) : nullptr;
    int main = xfr_at(n).parent;
    if (xfr_is(main, "12"))
        main = node_child(main, 'V');
    if (!since || !xfr_head_is(since, "since") || since->posName[0] != 'c' || !xfr_is(main, "V") ||
        !has_perfect(main) || !clause_verb_past(node_child(n, 'V')))
        return;
    since->equivText = "以来";
}

}  // namespace

void xfr_times_since(int n) {
    xfr_post_order(n, time_since);
}

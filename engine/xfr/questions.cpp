// The endings and interrogatives of questions: a plain question that asks
// with an interrogative about an action ends in のか; how many asks with 何
// and the noun's counter, how a person does something with どうやって and
// what one thinks with どう; a count floats after what it counts.
#include <cstring>
#include <string>
#include <string_view>

#include "dict/entry/codes.h"
#include "dict/pos/cname.h"
#include "engine/sem/sem.h"
#include "engine/stages/counters.h"
#include "engine/xfr/passes.h"

namespace {

// だろう, べき, なければならない, かもしれない; the fields of ことができる and
// てもよい.
constexpr uint32_t EQUIV_ENDINGS = 0x20000000 | 0x20 | 0x1000000 | 0x800000;
constexpr uint8_t FIELD_ABILITY = 1, FIELD_PERMISSION = 6;

bool interrogative(int n) {
    return xfr_pos_is(xfr_word_at(n), "wh");
}

// Whether an interrogative asks within the clause of node v: its subject,
// objects, adverbs or phrases or their determiners, not a clause below it. A
// choice joined by or (tea or coffee) asks no wh-question.
bool clause_asks(int v, int depth = 0) {
    for (int c = xfr_at(v).firstChild; xfr_valid(c) && depth < XFR_NODE_MAX;
         c = xfr_at(c).nextSibling)
        if (!xfr_is(c, "V56") && (interrogative(c) || clause_asks(c, depth + 1)))
            return true;
    return false;
}

// Whether v is a verb that asks about what is done: no copula, and no modal
// ending but can's (泳げる, ことができる) and may's (てもよい). The others (べき
// だ, だろう, かもしれない, なければならない) take no の.
bool verb_predicate(int v) {
    const TransferWord* w = xfr_word_at(v);
    if (!w || (xfr_at(v).formFlags & XFR_COPULA) || w->conjType < XFR_TYPE_FIRST_VERB ||
        w->conjType > XFR_TYPE_LAST_VERB || (w->equivFlags & EQUIV_ENDINGS))
        return false;
    return !(w->equivFlags & REC_FLAG_FIELD) || w->equivValue == FIELD_ABILITY ||
           w->equivValue == FIELD_PERMISSION;
}

// A plain question that asks with an interrogative about what someone does or
// did asks for an explanation: のか (どこに住んでいるのか, 何を買ったのか).
// A yes-no question keeps か, and so does one whose predicate is the copula or
// an adjective (これは誰の車か, 名前は何か, どちらが好きか); the polite style
// keeps ますか.
void wh_question_ending(int n) {
    TransferWord* mark = xfr_is(n, "Y") ? xfr_word_at(n) : nullptr;
    if (!mark || !xfr_asked(n) || !mark->equivText || std::strcmp(mark->equivText, "か。") != 0 ||
        (xfr_unit_flags() & UNIT_POLITE))
        return;
    int p = xfr_at(n).parent;
    for (int c = xfr_valid(p) ? xfr_at(p).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (xfr_is(c, "V") && verb_predicate(c) && clause_asks(c)) {
            mark->equivText = "のか。";
            return;
        }
}

// The counter of the noun w from the number table (the first whose features
// w has), null when none fits.
const char* counter_of(const TransferWord* w) {
    for (const EngCounter& c : eng_counters()) {
        std::string_view names = c.restriction;
        while (!names.empty()) {
            size_t comma = names.find(',');
            std::string name(names.substr(0, comma));
            if (xfr_word_is_kind(w, {cname_code(name.c_str())}))
                return c.word.c_str();
            names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        }
    }
    return nullptr;
}

// how many before a noun asks with 何 and the noun's counter (何冊の本, 何人の
// 学生), or いくつ where no counter fits.
void how_many(int n) {
    TransferWord* w = xfr_is(n, "A") ? xfr_word_at(n) : nullptr;
    if (!w || !w->textBase || std::strcmp(w->textBase, "how many") != 0 ||
        !xfr_word_at(xfr_at(n).parent))
        return;
    const char* counter = counter_of(xfr_word_at(xfr_at(n).parent));
    int at = xbuf_add(
        (counter ? std::string("何") + counter : std::string("いくつ")).append("の").c_str());
    if (at >= 0)
        w->equivText = xbuf_text(at);
}

// Whether the determiner node q counts its noun: a number, or how many.
bool count(int q) {
    const TransferWord* w = xfr_is(q, "A") ? xfr_word_at(q) : nullptr;
    return w &&
           (xfr_pos_is(w, "num") || (w->textBase && std::strcmp(w->textBase, "how many") == 0));
}

// How many of what there is, or of an object, follows the noun and its
// particle as an adverb of the verb: 学生が何人いるのか, 本を何冊持っているのか
// (numbers float in the noun-phrase passes). An asking subject keeps its
// count and が (何人の学生が来たのか).
void floating_count(int v) {
    if (!xfr_is(v, "V"))
        return;
    bool there = xfr_there_be(v) && !(xfr_at(v).formFlags & XFR_COPULA);
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        // A unit counted by its own name stays whole: 7日, 3時間.
        if (!xfr_is(c, "SO") || xfr_word_is_kind(xfr_word_at(c), {cname_code("UNIT")}))
            continue;
        for (int q = xfr_at(c).firstChild; xfr_valid(q); q = xfr_at(q).nextSibling) {
            if (!count(q) || !xfr_pos_is(xfr_word_at(q), "wh") ||
                !(there ? xfr_is(c, "S") : xfr_is(c, "O")))
                continue;
            TransferWord* w = xfr_word_at(q);
            std::string_view text = w->equivText ? w->equivText : "";
            if (text.ends_with("の")) {
                int at =
                    xbuf_add(std::string(text.substr(0, text.size() - std::strlen("の"))).c_str());
                if (at >= 0)
                    w->equivText = xbuf_text(at);
            }
            // What there is, asked how many of, is no topic: 学生が何人いるのか.
            // People counted in 人 are the count alone: 家族に何人いるのか.
            TransferWord* noun = xfr_word_at(c);
            bool people = noun && noun->equivText &&
                          (std::strcmp(noun->equivText, "人々") == 0 ||
                           std::strcmp(noun->equivText, "人") == 0) &&
                          std::string_view(w->equivText ? w->equivText : "").ends_with("人");
            if (people)
                noun->equivText = "";
            if (xfr_is(c, "S") && xfr_pos_is(w, "wh"))
                xfr_at(c).particle = int16_t(pool_add(people ? "" : "が"));
            xfr_move(q, v, c);
            xfr_at(q).category = xfr_at(q).role = 'D';
            // No の of a determiner: the number's own slot finds no filler.
            xfr_at(q).particle = int16_t(pool_add(""));
            w->argList = 0xFFFF;
            break;
        }
    }
}

// The child of verb node v that is the interrogative named english (what,
// how), as an object or an adverb; XFR_NONE when none.
int interrogative_child(int v, const char* english) {
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "OD") && interrogative(c) && xfr_head_is(xfr_word_at(c), english))
            return c;
    return XFR_NONE;
}

// Whether the subject of v is a person: a noun of people, the personal
// pronouns among them (the lexicon marks I, you, he, she, we, they HUMAN).
bool person_subject(int v) {
    return xfr_word_is_kind(xfr_word_at(node_child(v, 'S')), {sem_codes().human});
}

// What one thinks of something is asked with how: どう思うか (not 何を考え
// るか). The どう goes next to the verb once the clause is in order.
void opinion(int v) {
    TransferWord* think = xfr_is(v, "V") ? xfr_word_at(v) : nullptr;
    int what = interrogative_child(v, "what");
    if (!(xfr_head_is(think, "think") || xfr_head_is(think, "think about") ||
          xfr_head_is(think, "think of")) ||
        what == XFR_NONE || !xfr_asked(v))
        return;
    think->equivText = "思";
    think->conjType = uint8_t(rec_conj_type_of_letter('W'));
    xfr_word_at(what)->equivText = "どう";
    xfr_at(what).category = xfr_at(what).role = 'D';
    xfr_at(what).particle = int16_t(pool_add(""));
}

// How a person does something, to a thing or to a place, asks for the way:
// どうやって学校に行くのか, どうやってこの道具を使うのか. How something goes
// or is liked or felt stays どのように.
void means(int v) {
    int how = interrogative_child(v, "how");
    const TransferWord* verb = xfr_is(v, "V") ? xfr_word_at(v) : nullptr;
    if (how == XFR_NONE || !verb || (xfr_at(v).formFlags & XFR_COPULA) || !xfr_asked(v) ||
        !person_subject(v) || (node_child(v, 'O') == XFR_NONE && !xfr_verb_of_place(verb)) ||
        xfr_sense_has(verb, {"IMPRESSION"}))
        return;
    xfr_word_at(how)->equivText = "どうやって";
}

// The どう of an opinion goes right before its verb, after the objects and
// places: あなたはこの計画についてどう思うか.
void opinion_next_to_verb(int v) {
    int c = interrogative_child(v, "what");
    const TransferWord* w = xfr_word_at(c);
    if (c != XFR_NONE && xfr_is(c, "D") && w->equivText && std::strcmp(w->equivText, "どう") == 0)
        xfr_move(c, v, XFR_LAST);
}

}  // namespace

void xfr_questions(int n) {
    xfr_post_order(n, [](int k) {
        wh_question_ending(k);
        how_many(k);
        opinion(k);
        means(k);
    });
}

void xfr_floating_words(int n) {
    xfr_post_order(n, [](int k) {
        floating_count(k);
        opinion_next_to_verb(k);
    });
}

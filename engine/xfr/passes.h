// The pass sequence that reshapes the transfer tree between building and
// export, and the structural passes, each called on a node (the tests call
// them one by one on hand-built trees). Internal to engine/xfr.
#pragma once

#include <cassert>
#include <cstring>
#include <initializer_list>
#include <string>

#include <strings.h>

#include "engine/xfr/flags.h"
#include "engine/xfr/xfr_internal.h"

constexpr int XFR_DIRECT_ORDER = 2;     // unit flag: split long sentences, no head-final order
constexpr uint32_t XFR_COPULA = 0x200;  // node flag: a copular verb with a complement
constexpr uint32_t XFR_NEGATION = EQUIV_NEGATION;  // word flag: the predicate is denied

// Runs the passes in their fixed order on the root.
void xfr_run_passes(int unitFlags);

void xfr_category_repair(int n);
void xfr_elided_verbs(int n);
void xfr_coordination_groups(int n);
void xfr_result_participles(int n);  // 窓を開けて、部屋を寒くした
void xfr_times_since(int n);         // 彼が確認して以来
void xfr_auxiliaries(int n);
void xfr_copulas(int n);
void xfr_existence(int n);
void xfr_places_of_being(int n);  // 神戸に住んでいた, not 神戸で
void xfr_phases(int n);           // 読み始めた, 働き続けた, 読み終えた
void xfr_desires(int n);
void xfr_intentions(int n);
void xfr_activities(int n);
void xfr_present_passives(int n);  // 英語は話されている
void xfr_present_sayings(int n);   // 専門家は、…と言っている
void xfr_reported_states(int n);
// The perfect of auxiliary x on verb v read as experience (ever, never,
// before, been to: ことがある) or as a completion just now (ところ): rewrites
// the verb and answers true; the perfect then takes the present.
bool xfr_perfect_reading(int x, int v);
// will x on verb v: a supposition (だろう) when what will be is a state (the
// perfect, the progressive) or the subject is the "it" of the weather (明日は晴れるだろう); an
// event to come stays the plain present (明日来る).
void xfr_future_supposition(int x, int v);
void xfr_periphrastic_modals(int n);
// The reading of the modal auxiliary x over its verb node v (its flags and
// field); had better over v, which it reports.
void xfr_modal_reading(int x, int v);
bool xfr_had_better(int x, int v);
// The join form of a relative clause n under p whose verb says a duty (べき).
void xfr_duty_before_noun(int n, int p);
void xfr_excess(int n);                     // too + adjective: the stem and すぎる
void xfr_interrogative_determiners(int n);  // which bus: どのバス
void xfr_questions(int n);                  // どこに住んでいるのか
void xfr_floating_words(int n);  // 庭に猫が3匹いる, どう思うか: after the order
void xfr_passive_agents(int n);  // 少年に割られた, 母によって書かれた
void xfr_skill_adverbs(int n);   // speaks well: 上手に話す
void xfr_near_misses(int n);     // almost missed: もう少しで乗り遅れるところだった
void xfr_punctuation_texts(int n);
void xfr_dash_clauses(int n);
void xfr_braces(int n);
void xfr_modifier_order(int n);
void xfr_relative_nodes(int n);
void xfr_gapped_verb_groups(int n);  // 検出されて無視され、警告が出される
void xfr_joined_verbs(int n);  // 共有したり変更したりする, 複製するか、改変するか
void xfr_roles(int n);
void xfr_complement_order(int n);
// Prepositional phrases hung on an end of a range of times go to the range's
// parent, behind it (from 9 to 5 from Monday to Friday).
void xfr_range_adjuncts(int n);
void xfr_head_final(int n);
void xfr_clause_adverbials(int n);
void xfr_coordinated_verbs(int n);
void xfr_commands_and_consequences(int n);
// A bracketed note on a predicate becomes a note written after it.
void xfr_predicate_notes(int n);
void xfr_setting_values(int n);  // Possible values are always, auto and never.
void xfr_line_idioms(int n);     // デフォルトはX, 例：, ではなく, かどうか, 以降
void xfr_steps_after_then(int n);  // 表示して終了する (print it, then exit)
void xfr_ranges(int n);
void xfr_rates(int n);
void xfr_means_done(int n);
void xfr_enabled_doings(int n);
void xfr_sentence_adverbs(int n);
void xfr_set_off_adverbs(int n);  // If X, however, Y: しかし、Xならば、Y
void xfr_open_lists(int n);       // gzip, bzip2, etc.: gzip、bzip2など
void xfr_recurring_days(int n);   // on Mondays: 月曜日は after the subject
void xfr_floated_counts(int n);   // 子供が3人いる

// Particles and form flags.
void xfr_focus_adverb(int n);  // only, even and too onto what they stress
void xfr_focus_scope(int n);
void xfr_coordinated_complements(int n);
void xfr_negation_scope(int n);
void xfr_emphasis(int n);
void xfr_node_flags_to_words(int n);
void xfr_requests(int n);
// A sentence of command documentation with a placeholder (FILE, SOURCE) says
// what the command does: its bare imperatives are plain statements
// (SOURCEをDESTにコピーする), not orders to the reader.
void xfr_descriptions(int n);
void xfr_prohibitions(int n);      // plain 〜てはいけない for a negated command
void xfr_compared_degrees(int n);  // much better: ずっと良い
void xfr_comparatives(int n);
void xfr_noun_flags_to_verbs(int n);
void xfr_joined_sentences(int root);
void xfr_negated_adverbials(int n);
void xfr_plain_negatives(int n);
void xfr_own_possessors(int n);
void xfr_thing_pronouns(int n);  // 後で訂正できる, not 彼らを
void xfr_noun_phrases(int n);
// for and with by their governing word and object (で, と, を求めて); run by xfr_noun_phrases.
void xfr_for_and_with(int n);
// The object word of phrase node n; of a coordination (with content and
// information), its first noun.
const TransferWord* xfr_phrase_object(int n);
void xfr_closing_appositions(int n);  // ..., a small town: on the noun before
void xfr_quantities(int n);           // most of a whole: Vimの大部分
// The determiners any and other on noun node n, XFR_NONE where it has none.
void xfr_any_and_other(int n, int* any, int* other);
void xfr_category_flags(int n);
void xfr_coordination_flags(int n);
void xfr_particles(int n);
void xfr_honorifics(int n);  // after the particles, which read the command

// How a main clause ends when a conjunction joins the next one to it: the
// particle after its predicate and the predicate's form letter (and: て;
// so: ので; but: が; nor and a denied or: も; or: か, the plain form before
// it). Null for a conjunction that
// joins no clause so.
struct XfrClauseLink {
    const char* english;
    const char* particle;
    char form;
};
const XfrClauseLink* xfr_clause_link(int conjunction);

// Whether the conjunction is an or between two verbs under not (could not
// swim or dive) or after a subject with no (No files are created or
// removed): it denies both and joins them as nor does.
bool xfr_denied_or(int conjunction);
// Whether subject node s is denied by its own words: no before its noun,
// nobody, nothing, no one.
bool xfr_none_subject(int s);

// The conjunction "or" of the group that node n stands for (tea or coffee),
// else XFR_NONE.
int xfr_or_choices(int n);

// The word's equivalent conjugated in the form of the letter given ('S'
// terminal, 'Y' continuative, 'K' conditional) with the flag word given (the
// て form, the past), and tail after it; empty when the word does not
// conjugate in that form.
std::string xfr_form_text(const TransferWord* w, char formLetter, uint32_t flags,
                          const char* tail = "");

// Rewrites the word's equivalent as xfr_form_text gives it, conjugated from
// then on as the type letter says (予定 'U', ところ 'U'); false when the word
// does not conjugate in that form.
bool xfr_rewrite_in_form(TransferWord* w, char formLetter, uint32_t flags, const char* tail,
                         int typeLetter);

// Rewrites the verb's equivalent as its て form followed by tail, a 一段 stem
// that takes the verb's endings (送っていただけ, 触ってはいけ); the verb keeps
// its case frame. False when the verb does not conjugate.
bool xfr_te_form_then(TransferWord* verb, const char* tail);

// The predicate of the last of clauses joined by and or or inside adverbial
// clause p, which takes p's conjunction, or XFR_NONE; either says whether or
// joins them. The joining conjunction writes nothing.
int xfr_joined_clause_verb(int p, bool* either = nullptr);

// The particle and join form of a clause under its parent p, each for one
// kind of clause; true when it set them. An adverbial clause ends in its
// conjunction (彼が来たとき, 雨が降れば, たとえ…ても); enough to (運べるほど);
// a to-infinitive as object, purpose or what one is told (ことを, ために,
// には, ように, 買いに行く); go + -ing (泳ぎに行った); what one is sure of (と);
// wh- + to (何をすればよいか); an indirect question (何を欲しいか, 来るかどうか); a to-infinitive
// after a noun (説明する試み); an extraposed subject (…のは); a gerund (ずに, ことを, 使う前に).
bool xfr_adverbial_clause_end(int n, int p);
bool xfr_enough_to(int n, int p);
bool xfr_infinitive_clause(int n, int p);
bool xfr_bare_infinitive(int n, int p);
// A thing that lets or allows the object (or no one named) do act n, under
// verb: the act made possible, ようにする. Whether it was.
bool xfr_enabled_act(int n, int verb, int object);
bool xfr_infinitive_of_noun(int n, int p);
bool xfr_that_clause_of_be(int n, int p);
bool xfr_likened_phrase(int n, int p);
// Moves a to-infinitive that says what its object noun is for under that noun.
void xfr_noun_infinitives(int n);
bool xfr_appositive_clause(int n, int p);
bool xfr_activity_gone_to(int n, int p);
bool xfr_belief_clause(int n, int p);
bool xfr_interrogative_infinitive(int n, int p);
bool xfr_indirect_question(int n, int p);
// Makes a whether-clause after a transitive verb without an object that object.
void xfr_whether_objects(int n);
bool xfr_extraposed_clause(int n, int p);
bool xfr_gerund_clause(int n, int p);
// The -ing clause of a verb of hindering: see clauses.cpp.
bool xfr_hindered_act(int n, int p);
// A gerund object of remember, forget or regret is in the past (会ったことを).
void xfr_recalled_gerund(int n, int p);

// Whether p, a to-infinitive under a verb, says the purpose of a command
// (Click OK to continue): it comes first, with には.
bool xfr_purpose_of_command(int p);

// Whether the verb node n is the be of a there-be sentence (there is, is
// there, there will be): the formal subject "there" stands before it or right
// after it.
bool xfr_there_be(int n);

// Whether the clause of node n denies only that all do (Not all birds can fly):
// it ends in わけではない, its predicate plain in either style and its subject
// no topic (すべての鳥が飛べるわけではない).
bool xfr_partially_denied(int n);

// --- Word classes of the lexicon (classes.cpp) ---------------------------------
// Whether the sense chosen for w carries one of the named features (word
// codes and plain features, compared exactly).
bool xfr_sense_has(const TransferWord* w, std::initializer_list<const char*> names);
// Whether w's sense carries the plain feature name, taking the first later
// sense of its record that carries it when the chosen one does not (keep 保つ,
// then 防ぐ for what one keeps another from doing).
bool xfr_take_sense(TransferWord* w, const char* name);
// The speaker (I, me, we, us: SPEAKER) and the hearer (you: HEARER).
bool xfr_speaker(const TransferWord* w);
bool xfr_hearer(const TransferWord* w);
// An adverb of how often (always, seldom, daily, twice: FREQUENCY).
bool xfr_frequency_adverb(const TransferWord* w);
// A verb whose place takes に, not で: be, and the senses of being, living,
// staying, putting and going (word features exist, placed, move).
bool xfr_verb_of_place(const TransferWord* verb);
// A verb of going or coming somewhere (move): 買いに行く.
bool xfr_verb_of_going(const TransferWord* verb);
// A verb of a skill, done well or badly (speak, play, swim: SKILL).
bool xfr_verb_of_skill(const TransferWord* verb);
// The classes of a conjunction, as bits: one that joins equals (and, but, or:
// COORDINATING), one whose clause is timed from the main clause's (before,
// until, while: RELATIVE_TIME), one whose Japanese follows the terminal form
// (although: が; TERMINAL), one that sets the condition or occasion of the main
// clause (if, when: OCCASION), one whose clause says how the main clause holds
// when its verb leaves its object out (as: MANNER), one that after a comma joins
// main clauses only (but, so: MAIN_CLAUSE_LINK). 0 for any other word.
constexpr unsigned XFR_COORDINATING = 1, XFR_RELATIVE_TIME = 2, XFR_AFTER_TERMINAL = 4,
                   XFR_OCCASION = 8, XFR_MANNER = 16, XFR_MAIN_CLAUSE_LINK = 32, XFR_COMPLETED = 64;
unsigned xfr_conjunction_class(const TransferWord* w);

// Whether node n is a number that may name an hour of the clock: up to 24,
// without a unit or a word of its own (at nine, by six).
bool xfr_clock_hour(int n);
// Whether the word is such a number, whatever its node holds.
bool xfr_clock_number(const TransferWord* number);
// Whether the word is a four-digit number that may name a year (1000 to 2100).
bool xfr_year_number(const TransferWord* number);

// The ends of a range from ... to that are both bare numbers of hours or both
// of years take 時 or 年: 9時から6時まで, 2001年から2005年まで.
void xfr_time_range(int from, int to);

// Whether the Shift-JIS text has the character が (雨が降る: a verb with its
// own subject).
bool xfr_holds_ga(const char* text);

// Whether node n asks: its word is an interrogative (何, どこ) or it has an
// interrogative determiner (which bus, whose car).
bool xfr_asks(int n);

// The head-final order of one node; with keepFront the children after the
// head stay where they are.
void xfr_order_head_final(int n, bool keepFront);

// --- Helpers of the passes -------------------------------------------------
// The latest start in the English of the words under n, the stop left out;
// -1 when none.
int xfr_last_start(int n);
// Whether the sense chosen for w has a category at or below one of the
// category codes (codes 0 and below match nothing).
bool xfr_word_is_kind(const TransferWord* w, std::initializer_list<int> kinds);
// Whether the sense chosen for w is a person or an organization: one who
// acts, owns or is given things.
bool xfr_word_is_party(const TransferWord* w);
// Node n, which must be a node in use (checked in the debug build).
inline TransferNode& xfr_at(int n) {
    assert(xfr_valid(n));
    return xfr_state().nodes[n];
}
// The word of node n, null when it has none of its own.
inline TransferWord* xfr_word_at(int n) {
    return xfr_valid(n) && xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
}

// Sets the particle that follows node n.
inline void xfr_set_particle(int n, const char* text) {
    xfr_at(n).particle = int16_t(pool_add(text));
}
// The word's English head word is english, as written.
inline bool xfr_head_is(const TransferWord* w, const char* english) {
    return w && w->textBase && std::strcmp(w->textBase, english) == 0;
}
// The word's English head word is one of words, as written.
inline bool xfr_head_in(const TransferWord* w, std::initializer_list<const char*> words) {
    for (const char* e : words)
        if (xfr_head_is(w, e))
            return true;
    return false;
}
// The word's English text is english in any case (For, for).
inline bool xfr_text_is(const TransferWord* w, const char* english) {
    return w && w->textBase && strcasecmp(w->textBase, english) == 0;
}
// The word's English text is one of words in any case.
inline bool xfr_text_in(const TransferWord* w, std::initializer_list<const char*> words) {
    for (const char* e : words)
        if (xfr_text_is(w, e))
            return true;
    return false;
}
// The word's part-of-speech name begins with name.
inline bool xfr_pos_is(const TransferWord* w, const char* name) {
    return w && std::strncmp(w->posName, name, std::strlen(name)) == 0;
}
inline bool xfr_is(int n, const char* letters) {
    return xfr_valid(n) && xfr_at(n).category != 0 && std::strchr(letters, xfr_at(n).category);
}
inline bool xfr_first_child_is(int n, const char* letters) {
    return xfr_valid(n) && xfr_is(xfr_at(n).firstChild, letters);
}
// Moves n behind after in parent (XFR_NONE: to the front, XFR_LAST: to the end).
inline void xfr_move(int n, int parent, int after) {
    if (n == after)
        return;
    node_unlink(n);
    node_insert(n, parent, after);
}
// Makes the infinitive clause's verb part of n's predicate: the verb's
// objects and adjuncts (all but its auxiliaries) become n's, and the clause
// goes.
inline void xfr_take_clause(int n, int verb, int clause) {
    for (int c = xfr_at(verb).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        if (!xfr_is(c, "X"))
            xfr_move(c, n, XFR_LAST);
        c = next;
    }
    node_unlink(clause);
}
// The last of the verbs an infinitive clause joins by a conjunction (to read
// or write): verb is the clause's verb node without a word, its children the
// verbs, the conjunction and to. XFR_NONE for any other verb node.
inline int xfr_last_joined_verb(int verb) {
    if (!xfr_valid(verb) || xfr_at(verb).word >= 0 || node_child(verb, '&') == XFR_NONE)
        return XFR_NONE;
    int last = XFR_NONE, count = 0;
    for (int c = xfr_at(verb).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "V")) {
            if (xfr_at(c).word < 0)
                return XFR_NONE;
            last = c;
            ++count;
        }
    return count >= 2 ? last : XFR_NONE;
}
// Makes an infinitive clause's joined verbs n's own (wants to read or write):
// n gives up its word, its predicate said by the last of them (which takes
// the word w and n's form: 書きたかった), and the verbs and their
// conjunction become n's children.
inline void xfr_take_joined_verbs(int n, int verb, int clause, int w) {
    TransferNode& last = xfr_at(xfr_last_joined_verb(verb));
    last.word = int16_t(w);
    last.formFlags |= xfr_at(n).formFlags;
    xfr_at(n).word = XFR_NONE;
    xfr_take_clause(n, verb, clause);
}

// Post-order: the children (the next sibling taken before the visit), the
// group node, then the node itself.
template <class F>
void xfr_post_order(int n, F act, int depth = 0) {
    if (!xfr_valid(n) || depth > XFR_NODE_MAX)
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c);) {
        int next = xfr_at(c).nextSibling;
        xfr_post_order(c, act, depth + 1);
        c = next;
    }
    if (node_ref(n) != XFR_NONE)
        xfr_post_order(node_ref(n), act, depth + 1);
    act(n);
}

// Pre-order: the node, then its children as they stand after the act. A node
// that a move has put where the walk meets it again is acted on once.
struct XfrPreOrder {
    bool seen[XFR_NODE_MAX] = {};

    template <class F>
    void walk(int n, F act, int depth = 0) {
        if (!xfr_valid(n) || seen[n] || depth > XFR_NODE_MAX)
            return;
        seen[n] = true;
        if (!act(n))
            return;  // the act asked not to descend
        for (int c = xfr_at(n).firstChild; xfr_valid(c);) {
            int next = xfr_at(c).nextSibling;
            walk(c, act, depth + 1);
            c = next;
        }
        if (node_ref(n) != XFR_NONE)
            walk(node_ref(n), act, depth + 1);
    }
};

// The shipped grammar through the search: the working tree of the cheapest
// parse of every construction sentence, with template categories as their
// output letters (V verb group with its subject S, objects O, complements C,
// auxiliaries X, modifiers A, D, P, R; 5 a complement clause, 3 a
// subordinate clause, 2 a conjunct clause, * and & conjuncts and
// conjunctions, Y the final punctuation).
#include <gtest/gtest.h>

#include <map>

#include "../tag/grammar_sentences.h"
#include "parse_fixture.h"

namespace {

// Runs the shipped tables through tagging, forest building and search, and compares the text of
// the resulting trees with written-out expectations. SetUp loads the tables; each check then runs
// in one order: run builds the forest and leaves the unit in the fixture, captureTrees points the
// completion hook at that unit, and parseBuilt searches the forest. The hook adds each finished
// tree to the static s_trees before recording it in area_, so the tests can look at both the text
// and the stored record. One test walks the shared sentence list against the table of trees; the
// other studies a single sentence in depth.
class GrammarParseTest : public ParseFixture {
protected:
    // GoogleTest makes a new fixture object for each test, so both tests load the tables afresh.
    // The inherited TearDown removes the completion hook and frees the parser and the category
    // names, which is why neither test undoes captureTrees. The static s_trees outlives the
    // fixture and is emptied only by the next captureTrees.
    void SetUp() override {
        // loadParser takes the text of the two tables, in the same form as the literals SearchTest
        // hands it. Only the part-of-speech table and the grammar are the shipped ones: the
        // category tree is still the small one loadParser writes itself, with ANIMATE, MATTER and
        // HUMAN. Its ASSERT checks return from loadParser alone, but a fatal failure during SetUp
        // makes GoogleTest skip the test body, so no parse runs on half-loaded tables.
        loadParser(repoFile("data/pos/pos.def"), repoFile("data/pos/grammar.rul"));
    }
};

// Keyed by the construction text of kSentences, which must match to the letter. A letter with
// parentheses is a node; bare words hang directly under the node around them, in sentence order.
// In "z(1(V(S(She) reads O(A(a) book)) Y(.)))" the V node holds S, the word reads and O, and Y is
// its sibling under 1. In "z(1(V(Open O(A(the) door) Y(.))))" V closes after Y, so the full stop
// belongs to the verb group. The comparison covers the whole string, spaces included, and the text
// has to fit the 1024-byte buffer in capture.
const std::map<std::string, const char*> kParseTrees = {
    {"statement", "z(1(V(S(She) reads O(A(a) book)) Y(.)))"},
    {"yes/no question", "z(1(V(X(Can) S(you) swim) Y(?)))"},
    {"wh- question, object", "z(1(V(O(What) X(do) S(you) want) Y(?)))"},
    {"wh- question, subject", "z(1(V(S(Who) wrote O(A(this) book)) Y(?)))"},
    {"imperative", "z(1(V(Open O(A(the) door) Y(.))))"},
    {"negation with do", "z(1(V(S(He) X(does) D(not) know O(her)) Y(.)))"},
    {"modal", "z(1(V(S(She) X(can) swim) Y(.)))"},
    {"past, prepositional phrase on a verb", "z(1(V(S(He) walked P(to O(A(the) station))) Y(.)))"},
    {"future, adverb", "z(1(V(S(They) X(will) come D(tomorrow)) Y(.)))"},
    {"progressive", "z(1(V(S(I) X(am) reading O(A(a) book)) Y(.)))"},
    {"perfect", "z(1(V(S(We) X(have) finished O(A(the) work)) Y(.)))"},
    {"passive", "z(1(V(S(A(The) meeting) X(was) held P(on O(Monday))) Y(.)))"},
    {"there-be", "z(1(V(X(There) is S(A(a) cat P(on O(A(the) table)))) Y(.)))"},
    {"noun phrase: demonstrative, numeral, adjectives, of-phrase, possessive adjective",
     "z(1(V(S(A(These) A(two) A(big) A(red) cars P(of O(A(my) father))) are C(new)) Y(.)))"},
    {"object, noun compound: no second object",
     "z(1(V(S(They) announced O(A(a) A(new) A(tax) plan)) Y(.)))"},
    {"possessive, noun compound", "z(1(V(S(A(John's) A(bus) station) is C(old)) Y(.)))"},
    {"adverb on a verb", "z(1(V(S(He) runs D(quickly)) Y(.)))"},
    {"coordination of words and phrases",
     "z(1(V(S(*(Tom) &(and) *(Mary)) are C(*(happy) &(and) *(healthy))) Y(.)))"},
    {"coordination of clauses", "z(1(V(S(I) came) &(and) 2(V(S(she) left)) Y(.)))"},
    {"relative clause: who",
     "z(1(V(S(A(The) man R(V(S(who) lives D(here)))) is C(A(a) doctor)) Y(.)))"},
    {"relative clause: which, object",
     "z(1(V(S(A(The) book R(V(O(which) S(I) bought))) is C(red)) Y(.)))"},
    {"relative clause: whose",
     "z(1(V(S(A(The) girl R(V(S(A(whose) father) is C(A(a) teacher)))) sings) Y(.)))"},
    {"relative clause: where",
     "z(1(V(S(This) is C(A(the) house R(D(where) V(S(he) lives)))) Y(.)))"},
    {"that-clause", "z(1(V(S(I) think 5(&(that) V(S(he) is C(right)))) Y(.)))"},
    {"to-infinitive", "z(1(V(S(She) wants 5(M(X(to) buy O(A(a) car)))) Y(.)))"},
    {"gerund", "z(1(V(S(G(Reading O(books))) is C(fun)) Y(.)))"},
    {"subordinate clause first: when",
     "z(1(3(&(When) V(S(he) came)) ,(,) V(S(I) X(was) reading) Y(.)))"},
    {"subordinate clause after: if", "z(1(V(S(I) X(will) stay) 3(&(if) V(S(it) rains)) Y(.)))"},
    {"subordinate clause: a subordinating conjunction joins no noun phrases",
     "z(1(V(Call O(me) 3(&(when) V(S(you) arrive)) Y(.))))"},
    {"subordinate clause: a participle after the conjunction",
     "z(1(V(S(I) fell) 3(&(while) V(playing O(tennis))) Y(.)))"},
    {"comparative", "z(1(V(S(A(This) car) is C(faster) K(than O(A(the) bus))) Y(.)))"},
    {"comparative adverb", "z(1(V(S(She) runs D(faster) K(than O(Tom))) Y(.)))"},
    {"than with a clause cut short", "z(1(V(S(I) have O(A(more) books K(than O(he) does))) Y(.)))"},
    {"than with a clause", "z(1(V(S(It) is C(bigger) K(than 3(V(S(I) thought)))) Y(.)))"},
    {"quality compared with a quality", "z(1(V(S(Simple) is C(better) K(than C(complex))) Y(.)))"},
    {"than with a clause cut to be", "z(1(V(S(He) is C(taller) K(than O(I) am)) Y(.)))"},
    {"equative with a determiner and one",
     "z(1(V(S(A(This) car) is D(not) C(D(as) fast K(as O(A(that) one)))) Y(.)))"},
    {"superlative", "z(1(V(S(She) is C(A(the) A(tallest) girl P(in O(A(the) class)))) Y(.)))"},
    {"adverb before the verb", "z(1(V(S(They) D(often) go P(to O(A(the) cinema))) Y(.)))"},
    {"imperative with please first", "z(1(V(D(Please) send Q(me) O(A(the) file) Y(.))))"},
    {"please after a comma", "z(1(V(Speak D(slowly) ,(,) D(please) Y(.))))"},
    {"sentence adverb and comma", "z(1(D(Fortunately) ,(,) V(S(nobody) X(was) hurt) Y(.)))"},
    {"imperative after a purpose infinitive",
     "z(1(V(6(M(X(To) change O(A(the) language))) ,(,) open O(A(the) window) Y(.))))"},
    {"imperative after an if-clause",
     "z(1(V(3(&(If) V(S(it) fails)) ,(,) check O(A(the) cable) Y(.))))"},
    {"adjective with a that-clause",
     "z(1(V(S(I) am C(sure 6(&(that) V(S(she) X(will) pass)))) Y(.)))"},
    {"list with commas", "z(1(V(S(We) visited O(*(Paris) ,(,) *(Rome) &(and) *(Berlin))) Y(.)))"},
    {"number as a noun phrase", "z(1(V(S(A(The) store) opens P(at O(nine))) Y(.)))"},
    {"bound before a number", "z(1(V(S(She) has O(A(A(more_than) 3) dogs)) Y(.)))"},
    {"purpose infinitive", "z(1(V(S(I) went P(to O(A(the) store)) 6(M(X(to) buy O(milk)))) Y(.)))"},
    {"noun phrase of time",
     "z(1(V(S(A(My) father) reads O(A(the) newspaper) T(A(every) morning)) Y(.)))"},
    {"object and adjective complement", "z(1(V(S(A(The) news) made O(her) C(happy)) Y(.)))"},
    {"linking verb and noun", "z(1(V(S(He) became C(A(a) teacher)) Y(.)))"},
    {"linking verb and adjective", "z(1(V(S(It) X(is) getting C(warmer)) Y(.)))"},
    {"have to", "z(1(V(S(We) have 5(M(X(to) leave D(now)))) Y(.)))"},
    {"had better", "z(1(V(S(You) X(had) D(better) take O(A(an) umbrella)) Y(.)))"},
    {"relative clause without a pronoun",
     "z(1(V(S(A(The) people R(V(S(I) met))) were C(friendly)) Y(.)))"},
    {"how and an adjective", "z(1(V(C(How A(old)) is S(A(your) brother)) Y(?)))"},
    {"how many and a noun, have", "z(1(V(O(A(How) A(many) books) X(do) S(you) have) Y(?)))"},
    {"sentence without a verb", "z(1(A(Good) morning Y(.)))"},
    {"participle before a noun", "z(1(V(S(He) is C(A(an) A(accomplished) pianist)) Y(.)))"},
    {"predeterminer", "z(1(V(S(A(All) A(the) students) passed) Y(.)))"},
    {"measure before an adjective", "z(1(V(S(He) is C(A(A(25) years) old)) Y(.)))"},
    {"equative", "z(1(V(S(She) is C(D(as) old K(as O(A(my) mother)))) Y(.)))"},
    {"object and base verb", "z(1(V(D(Please) let O(me) 6(know) Y(.))))"},
    {"a few", "z(1(V(X(There) are S(A(A(a) few) mistakes)) Y(.)))"},
    {"gerund without object",
     "z(1(V(S(A(The) price) includes O(*(tax) &(and) *(G(shipping)))) Y(.)))"},
    {"intransitive participle after be", "z(1(V(S(She) X(must) be C(tired)) Y(.)))"},
    {"there-be after have", "z(1(V(X(There) X(has) been S(A(an) accident)) Y(.)))"},
    {"there-be after a modal", "z(1(V(X(There) X(will) be S(A(a) meeting)) Y(.)))"},
    {"there-be question", "z(1(V(Is X(there) S(A(a) bank P(in O(A(this) town)))) Y(?)))"},
    {"clauses joined by a comma", "z(1(V(S(I) am C(sorry)) ,(,) 2(V(S(I) forgot)) Y(.)))"},
    {"imperative and a subordinate clause",
     "z(1(V(Call O(me) 3(&(if) V(S(you) need O(help))) Y(.))))"},
    {"prepositional phrase as a sentence", "z(1(In O(A(poor) health) Y(.)))"},
    {"participle clause after a comma",
     "z(1(V(S(A(The) pillar) stood D(alone) ,(,) G(supporting O(nothing))) Y(.)))"},
    {"participle after a verb of motion", "z(1(V(S(We) went G(swimming)) Y(.)))"},
    {"two adjectives and a comma",
     "z(1(V(Store O(A(the) box P(in O(A(a) A(*(cool) ,(,) *(dry)) place))) Y(.))))"},
    {"relative clause with an auxiliary",
     "z(1(V(S(A(The) work R(V(O(that) S(I) X(can) finish))) is C(easy)) Y(.)))"},
    {"sentence-word", "z(1(Thank_you Y(.)))"},
    {"sentence-word before a question",
     "z(1(D(Excuse_me) ,(,) V(C(where) is S(A(the) station)) Y(?)))"},
    {"finite verb group without a subject",
     "z(1(V(Wrote O(A(her) letters P(in O(A(a) A(plain) style))) Y(.))))"},
    {"do as the main verb of a wh- question", "z(1(V(O(What) X(do) S(you) do) Y(?)))"},
    {"wh-word and an infinitive", "z(1(V(S(I) X(do) D(n't) know O(M(O(what) X(to) do))) Y(.)))"},
    {"how and an infinitive", "z(1(V(S(He) knows O(M(D(how) X(to) use O(A(a) computer)))) Y(.)))"},
    {"either ... or before prepositional phrases",
     "z(1(V(S(You) X(can) pay P(&(either) *(in O(cash)) &(or) *(by O(card)))) Y(.)))"},
    {"neither ... nor before verb phrases",
     "z(1(V(S(He) &(neither) V(smokes) &(nor) V(drinks)) Y(.)))"},
    {"the more ..., the better ...",
     "z(1(3(D(The) D(more) V(S(you) practice)) ,(,) D(the) D(better) V(S(you) play) Y(.)))"},
    {"imperative, or and a clause",
     "z(1(V(Hurry ,(,) &(or) 2(V(S(you) X(will) miss O(A(the) bus))) Y(.))))"},
    // The manner phrase goes with the verb, not the object.
    {"do as the main verb with an object",
     "z(1(V(S(She) did O(A(the) work) P(with O(A(great) efficiency))) Y(.)))"},
    {"an alternative in brackets after a noun",
     "z(1(V(S(Alcohol ( $(&(or) drink) )) ruined O(him)) Y(.)))"},
    {"an alternative in brackets after an adjective",
     "z(1(V(S(It) was C(A(a) A(dirty ( $(&(or) lousy) )) trick)) Y(.)))"},
    {"a parenthesis between dashes",
     "z(1(V(S(A(The) influence P(of O(economists -- $(&(or) at O(A(any) rate P(of O(economics)))) "
     "--))) is C(great)) Y(.)))"},
    {"clauses joined by a dash",
     "z(1(V(S(He) is C(blind)) ,(--) 2(V(S(he) X(can) D(not) see)) Y(.)))"},
    {"relative clause without a pronoun, perfect",
     "z(1(V(S(This) is C(A(the) A(best) film R(V(S(I) X(have) D(ever) seen)))) Y(.)))"},
    {"do as the main verb after a modal", "z(1(V(S(I) X(can) do O(it P(for O(you)))) Y(.)))"},
    {"do as the main verb after to", "z(1(V(S(She) wants 5(M(X(to) do O(A(the) work)))) Y(.)))"},
    {"imperative and a question joined by a comma",
     "z(1(V(Excuse O(me) ,(,) 2(V(C(where) is S(A(the) station))) Y(?))))"},
    {"there-be with an adverb after its noun",
     "z(1(V(X(There) was S(A(a) concert) D(yesterday)) Y(.)))"},
    {"sentence-word after a statement", "z(1(2(V(S(I) am C(fine))) ,(,) thank_you Y(.)))"},
    {"negative imperative after an adverb",
     "z(1(V(D(Please) X(do) D(n't) open O(A(the) window) Y(.))))"},
    {"statement and an imperative joined by a comma",
     "z(1(V(2(V(S(I) am C(fine))) ,(,) thank O(you) Y(.))))"},
    {"wh- question, progressive", "z(1(V(O(What) X(is) S(she) reading) Y(?)))"},
    {"do's participles", "z(1(V(S(You) X(should) D(n't) X(have) done O(it)) Y(.)))"},
    {"do's participle in the passive", "z(1(V(S(A(The) work) X(was) done P(by O(women))) Y(.)))"},
    {"wh- question and its choices",
     "z(1(V(O(Which) X(do) S(you) want) ,(,) $(*(tea) &(or) *(coffee)) Y(?)))"},
    {"frame 3 verb and an adjective without object",
     "z(1(V(Make C(sure 6(&(that) V(S(A(the) door) X(is) locked))) Y(.))))"},
    {"participle with its object after a noun",
     "z(1(V(S(Patients R(taking O(A(the) drug))) X(must) avoid O(alcohol)) Y(.)))"},
    {"be with an adverb", "z(1(V(S(He) is D(here)) Y(.)))"},
    {"stranded preposition after be", "z(1(V(P(O(Where) from) are S(you)) Y(?)))"},
    {"stranded preposition after a progressive",
     "z(1(V(P(O(What) about) X(are) S(you) talking) Y(?)))"},
    {"stranded preposition after do", "z(1(V(P(O(Who) to) X(did) S(you) talk) Y(?)))"},
    {"indirect question: the interrogative as an adverb of the clause",
     "z(1(V(S(I) X(do) D(n't) know 5(V(D(where) S(he) lives))) Y(.)))"},
    {"indirect question: the interrogative as the subject, after an indirect object",
     "z(1(V(Tell Q(me) 5(V(S(what) happened)) Y(.))))"},
    {"relative clause after a preposition",
     "z(1(V(S(A(The) team R(P(in O(which)) V(S(she) works))) is C(small)) Y(.)))"},
    {"adverb before a participle before the head",
     "z(1(V(S(He) read O(A(a) A(D(carefully) written) report)) Y(.)))"},
    {"past participle with a prepositional phrase after the noun",
     "z(1(V(S(Files R(created P(by O(A(the) program)))) are C(small)) Y(.)))"},
    {"relative clause after a comma, closed by a second comma",
     "z(1(V(S(A(The) program , R(V(S(which) is C(free))) ,) reads O(files)) Y(.)))"},
    {"relative clause after a comma, ending the sentence",
     "z(1(V(S(I) met O(A(my) friend)) ,(,) &(who) 2(V(lives D(here))) Y(.)))"},
    {"apposition to the subject",
     "z(1(V(S(A(My) brother , $(A(a) doctor) ,) lives D(here)) Y(.)))"},
    {"subordinate clause as the complement of be",
     "z(1(V(S(It) is 3(&(because) V(S(he) is C(ill)))) Y(.)))"},
    {"subordinate clause alone", "z(1(&(Although) V(S(it) is C(late)) Y(.)))"},
    {"negative imperative after a subordinate clause",
     "z(1(V(3(&(If) V(S(it) fails)) ,(,) X(do) D(not) panic Y(.))))"},
    {"two subordinate clauses joined after the main clause",
     "z(1(V(S(We) stay) 3(&(if) V(S(you) come)) &(or) 3(&(if) V(S(you) call)) Y(.)))"},
    {"two adverbs joined by a conjunction",
     "z(1(V(S(He) ran D(*(quickly) &(and) *(quietly))) Y(.)))"},
    {"object with an article after a finite intransitive verb",
     "z(1(V(S(We) sailed O(A(the) Atlantic)) Y(.)))"},
    {"a time after a finite intransitive verb is no object",
     "z(1(V(S(I) slept T(A(last) night)) Y(.)))"},
    {"name before the head", "z(1(V(S(She) loves O(A(the) A(London) stage)) Y(.)))"},
    {"adjective after a finite verb group", "z(1(V(S(A(The) branches) hung C(low)) Y(.)))"},
    {"noun phrase with an infinitive alone", "z(1(A(an) attempt R(M(X(to) escape))))"},
    {"-ing verb group alone", "z(1(smoking D(chronically)))"},
    {"clause after a dash, a passage of its own", "z(1(V(S(He) is C(blind)) ,(--) 2(Sorry) Y(.)))"},
    {"to-infinitive as the complement of be",
     "z(1(V(S(A(The) aim) is C(M(X(to) help O(them)))) Y(.)))"},
    {"to-infinitive on the subject noun",
     "z(1(V(S(A(The) way R(M(X(to) learn O(it)))) is C(simple)) Y(.)))"},
    {"wh-word and an infinitive of do with its object",
     "z(1(V(S(M(D(How) X(to) do O(this))) matters) Y(.)))"},
    {"clause without that after a verb, not an object and a base verb",
     "z(1(V(S(I) know 5(V(S(it) is C(hard)))) Y(.)))"},
    {"contact clause in the progressive",
     "z(1(V(S(This) is C(A(the) system R(V(S(you) X(are) using)))) Y(.)))"},
    {"particle before a prepositional phrase",
     "z(1(V(S(They) walked on P(to O(A(the) station))) Y(.)))"},
    {"preposition before a noun phrase is no particle",
     "z(1(V(S(Parts P(of O(A(the) text))) come P(from O(A(several) manuals))) Y(.)))"},
};

// The loop is driven by the sentences, so a table entry is checked only when a sentence carries
// its key. The ASSERT steps end the whole test at the first sentence that has no entry, does not
// build or does not parse; a tree that merely differs is reported by EXPECT and the loop goes on,
// so one run can show several changed trees.
TEST_F(GrammarParseTest, EveryConstructionParsesToItsTree) {
    for (const Sentence& s : kSentences) {
        // The lookup uses find because the table is const and has no operator[]; it also lets a
        // missing key show up as end() instead of as an empty expectation.
        auto expected = kParseTrees.find(s.construction);
        // This must be fatal: expected is dereferenced below, and dereferencing end() is
        // undefined. A sentence added to kSentences therefore needs a tree in the table under the
        // same construction text before the test can get past it.
        ASSERT_NE(expected, kParseTrees.end()) << s.construction;
        // Zero means the forest was built; the fixture's parse treats any other result as having
        // nothing to search. Building and searching are called separately here, rather than
        // through parse, because captureTrees has to come between them: it needs the text of the
        // unit that run has just set.
        ASSERT_EQ(run(tagUnit(s.unit)), 0) << s.construction;
        // Has to follow run, since it keeps a bare pointer to the characters of unit_.text and the
        // dump reads the words through it; a pointer taken before the next unit was built could be
        // stale. Has to precede parseBuilt, which calls the hook. It also empties s_trees, so
        // index 0 below belongs to this sentence and not to the previous one.
        captureTrees();
        // The limit of 1 does not cap the result at one parse, because equal scores are all kept:
        // in SearchTest, scores 5, 5 and 9 with n = 1 return two parses. Hence at least 1 is asked
        // for, not exactly 1. Error statuses such as -3001 for a stop fail the check as well.
        ASSERT_GE(parseBuilt(1), 1) << s.construction;
        // s_trees is in the order the search finished the trees, whereas the records in area_ are
        // sorted best first. With scripted scores 6, 4, 5 and n = 2, the records would be 4 and 5
        // but entry 0 would be the tree scored 6. So this line also requires the expected tree to
        // be finished first, and among ties it looks at that one only.
        EXPECT_EQ(s_trees.at(0), expected->second) << s.construction;
    }
}

// Pins down ambiguity, which the table test leaves open: that one accepts ties and looks at the
// first tree, while here a second parse of any kept score is a failure.
TEST_F(GrammarParseTest, ThisIsAPenHasOneParse) {
    // The bar gives This two readings, pn1s and ar3, so the search has a real choice to make; the
    // other four tokens have one reading each.
    ASSERT_EQ(run(tagUnit("This/pn1s|ar3 is/bevs a/ar4 pen/nous ./prd")), 0);
    captureTrees();
    // With room for ten parses, a result of 1 cannot come from the limit: it shows that just one
    // parse was kept although This has two readings. The check is fatal because the record read
    // below exists only if a parse was returned.
    ASSERT_EQ(parseBuilt(10), 1);
    // Comparing the whole list also fixes how many trees were finished. The hook stores the text
    // before it tries to record the tree, so a second tree that was finished and then refused
    // would appear here even though the count above stayed at 1.
    EXPECT_EQ(s_trees, std::vector<std::string>{"z(1(V(S(This) is C(A(a) pen)) Y(.)))"});
    // The record: root, top node, V, S, C, A and Y, and the five words.
    const ParseHeader* h = record(0);
    // Words take no node of their own: is hangs straight under V and pen straight under C, so only
    // the seven bracketed letters in the tree text count.
    EXPECT_EQ(h->nodeCount, 7);
    // The full stop is a token like the others and counts as a word, besides the Y node that holds
    // it.
    EXPECT_EQ(h->wordCount, 5);
    // The recorded score is the top cost of the forest that run built, so for this sentence
    // neither the search nor the recording adds anything to it.
    EXPECT_EQ(h->score, prs_forest().topCost);
}

}  // namespace

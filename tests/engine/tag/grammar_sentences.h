// One sentence per construction of the shipped grammar (data/pos), with the
// best analysis in the forest as a compact tree. Readings are written as the
// system dictionary gives them, several where a word has several.
#pragma once

// Drives a table test in which each row is a sentence with candidate readings and the analysis
// that must win. The unit string goes through tagUnit(), which turns it into plain text and token
// records, and the builder runs on them as unit kind 0. The tree is then compared with what best()
// prints for the top node, and the run must not have used the fallback. A row therefore checks
// both that the grammar covers the construction and that the intended analysis is the cheapest
// among the competing readings.
struct Sentence {
    // Serves only as the label in failure messages and takes no part in the analysis, so it should
    // tell the rows apart.
    const char* construction;
    // Blanks separate words, so punctuation stands as a word of its own, and the last slash in a
    // word starts its codes. Each code becomes one token: "She/pn1s reads/vt1s|noup a/ar4
    // book/nous ./prd" gives the text "She reads a book ." and six tokens, the two for "reads"
    // both starting at offset 4. A literal broken over two source lines needs a blank at the join;
    // without it "are/bevp" and "new/adj" would merge into a single word with a wrong code.
    const char* unit;
    // Compared character by character, so the case of words, single blanks between children and
    // the brackets all count. Readings print as their word without the code, and the choice
    // between them shows only in the category around it: TF(reads) means that vt1s won over noup.
    // A change in the grammar's rules or costs can alter this string even when the sentence still
    // parses, because another analysis may become the cheapest.
    const char* tree;
};

// Optional elements left empty show as "-"; verbs appear under the category
// of their form (TF finite transitive, IB base intransitive, ...).
inline const Sentence kSentences[] = {
    {"statement", "She/pn1s reads/vt1s|noup a/ar4 book/nous ./prd",
     "TP(SC(CL(NP(She) VP(TF(reads) NP(DT(a) NN(book)))) .))"},
    {"yes/no question", "Can/aux|nous you/pn1p swim/ii1|vi1p ?/prd",
     "TP(SC(QS(Can NP(you) - VB(IB(swim))) ?))"},
    {"wh- question, object", "What/wh1|rp1 do/dovp you/pn1p want/it1|vt1p ?/prd",
     "TP(SC(QS(WQ(What) do NP(you) - TB(want)) ?))"},
    {"wh- question, subject", "Who/wh1|rp1 wrote/vt1c this/ar3|pn1s book/nous ?/prd",
     "TP(SC(QS(WQ(Who) VP(TF(wrote) NP(DT(this) NN(book)))) ?))"},
    {"imperative", "Open/it1|vt1p|adj the/ar2 door/nous ./prd",
     "TP(SC(VB(TB(Open) NP(DT(the) NN(door))) .))"},
    {"negation with do", "He/pn1s does/dovs not/av1 know/it1|vt1p her/pn1s|pad ./prd",
     "TP(SC(CL(NP(He) VP(does AV(not) VB(TB(know) NP(her)))) .))"},
    {"modal", "She/pn1s can/aux|nous swim/ii1|vi1p ./prd",
     "TP(SC(CL(NP(She) VP(can - VB(IB(swim)))) .))"},
    {"past, prepositional phrase on a verb",
     "He/pn1s walked/vi1c|pi1 to/pre|pp1 the/ar2 station/nous ./prd",
     "TP(SC(CL(NP(He) VP(VP(IF(walked)) PP(to NP(DT(the) NN(station))))) .))"},
    {"future, adverb", "They/pn1p will/aux|nous come/ii1|vi1p tomorrow/av1|nous ./prd",
     "TP(SC(CL(NP(They) VP(will - VB(VB(IB(come)) AV(tomorrow)))) .))"},
    {"progressive", "I/pn1p am/bevp reading/rt1|gt1s a/ar4 book/nous ./prd",
     "TP(SC(CL(NP(I) VP(am - VG(TR(reading) NP(DT(a) NN(book))))) .))"},
    {"perfect", "We/pn1p have/hav finished/vt1c|pt1 the/ar2 work/nous ./prd",
     "TP(SC(CL(NP(We) VP(have - VN(TD(finished) NP(DT(the) NN(work))))) .))"},
    {"passive", "The/ar2 meeting/nous|rt1|gt1s was/bevc held/vt1c|pt1 on/pre Monday/nams ./prd",
     "TP(SC(CL(NP(DT(The) NN(meeting)) VP(was - VS(VS(TD(held)) PP(on NP(NN(Monday)))))) .))"},
    {"there-be", "There/av1|it0 is/bevs a/ar4 cat/nous on/pre the/ar2 table/nous ./prd",
     "TP(SC(CL(There is - NP(NP(DT(a) NN(cat)) PP(on NP(DT(the) NN(table))))) .))"},
    {"noun phrase: demonstrative, numeral, adjectives, of-phrase, possessive adjective",
     "These/ar3|pn1p two/numc big/adj red/adj|nous cars/noup of/pre my/pad father/nous are/bevp "
     "new/adj ./prd",
     "TP(SC(CL(NP(NP(DT(These) NN(two NN(AP(big) NN(AP(red) NN(cars))))) PP(of NP(DT(my) "
     "NN(father)))) VP(are - AP(new))) .))"},
    {"possessive, noun compound", "John's/nams' bus/nous station/nous is/bevs old/adj ./prd",
     "TP(SC(CL(NP(NN(John's NN(bus NN(station)))) VP(is - AP(old))) .))"},
    {"adverb on a verb", "He/pn1s runs/vi1s|noup quickly/av1 ./prd",
     "TP(SC(CL(NP(He) VP(VP(IF(runs)) AV(quickly))) .))"},
    {"coordination of words and phrases",
     "Tom/nams and/cco Mary/nams are/bevp happy/adj and/cco healthy/adj ./prd",
     "TP(SC(CL(NP(NP(NN(Tom)) - and NP(NN(Mary))) VP(are - AP(AP(happy) and AP(healthy)))) .))"},
    {"coordination of clauses", "I/pn1p came/vi1c and/cco she/pn1s left/vi1c|nous ./prd",
     "TP(SC(CL(CL(NP(I) VP(IF(came))) - and CL(NP(she) VP(IF(left)))) .))"},
    {"relative clause: who",
     "The/ar2 man/nous who/wh1|rp1 lives/vi1s|noup here/av1 is/bevs a/ar4 doctor/nous ./prd",
     "TP(SC(CL(NP(NP(DT(The) NN(man)) RC(who VP(VP(IF(lives)) AV(here)))) VP(is - NP(DT(a) "
     "NN(doctor)))) .))"},
    {"relative clause: which, object",
     "The/ar2 book/nous which/wh1|rp1 I/pn1p bought/vt1c|pt1 is/bevs red/adj ./prd",
     "TP(SC(CL(NP(NP(DT(The) NN(book)) RC(which NP(I) TF(bought))) VP(is - AP(red))) .))"},
    {"relative clause: whose",
     "The/ar2 girl/nous whose/wh1|rp1 father/nous is/bevs a/ar4 teacher/nous sings/vi1s ./prd",
     "TP(SC(CL(NP(NP(DT(The) NN(girl)) RC(whose NN(father) VP(is - NP(DT(a) NN(teacher))))) "
     "VP(IF(sings))) .))"},
    {"relative clause: where",
     "This/pn1s|ar3 is/bevs the/ar2 house/nous where/wh1|rd1 he/pn1s lives/vi1s|noup ./prd",
     "TP(SC(CL(NP(This) VP(is - NP(NP(DT(the) NN(house)) RC(where CL(NP(he) VP(IF(lives))))))) "
     ".))"},
    {"that-clause", "I/pn1p think/it1|vt1p that/pn1s|ar3|rp1|co9 he/pn1s is/bevs right/adj ./prd",
     "TP(SC(CL(NP(I) VP(TF(think) TC(that CL(NP(he) VP(is - AP(right)))))) .))"},
    {"to-infinitive", "She/pn1s wants/vt1s|noup to/pre|pp1 buy/it1|vt1p a/ar4 car/nous ./prd",
     "TP(SC(CL(NP(She) VP(TF(wants) TI(to - VB(TB(buy) NP(DT(a) NN(car)))))) .))"},
    {"gerund", "Reading/rt1|gt1s books/noup|vt1s is/bevs fun/nouc ./prd",
     "TP(SC(CL(NP(GN(TG(Reading) NP(NN(books)))) VP(is - NP(NN(fun)))) .))"},
    {"subordinate clause first: when",
     "When/wh1|rd1|cco he/pn1s came/vi1c ,/cma I/pn1p was/bevc reading/rt1|gt1s ./prd",
     "TP(SC(CL(SB(When CL(NP(he) VP(IF(came)))) , CL(NP(I) VP(was - VG(TR(reading))))) .))"},
    {"subordinate clause after: if",
     "I/pn1p will/aux|nous stay/ii1|vi1p if/cif it/pn1s|it0 rains/vi1s|noup ./prd",
     "TP(SC(CL(CL(NP(I) VP(will - VB(IB(stay)))) SB(if CL(NP(it) VP(IF(rains))))) .))"},
    {"comparative", "This/ar3|pn1s car/nous is/bevs faster/adk than/pre the/ar2 bus/nous ./prd",
     "TP(SC(CL(NP(DT(This) NN(car)) VP(is - AP(AP(faster) PP(than NP(DT(the) NN(bus)))))) .))"},
    {"superlative",
     "She/pn1s is/bevs the/ar2 tallest/adz girl/nous in/pre the/ar2 class/nous ./prd",
     "TP(SC(CL(NP(She) VP(is - NP(NP(DT(the) NN(AP(tallest) NN(girl))) PP(in NP(DT(the) "
     "NN(class)))))) .))"},
};

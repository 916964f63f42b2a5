// Equivalent choice: filler lists around a word, the scoring of its entries
// and their case slots, and the winner's arguments.
#include "engine/prs/equiv.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "dict/entry/layout.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/records/record.h"
#include "dict/records/recstore.h"
#include "engine/prs/cues.h"
#include "engine/prs/search_internal.h"
#include "engine/sem/sem.h"
#include "engine/stages/services.h"
#include "platform/bytes.h"

namespace {

constexpr char kLetters[] = "SCOQVDPATU-=/";
constexpr int kLists = 13;
constexpr int kFillerMax = kLists + PRS_FILLER_POOL;
constexpr int kSlotMax = 256;
constexpr int kNone = -1;
constexpr int kTechnicalWords = 2;  // compounds of a user dictionary that make a unit technical
constexpr int kTechnicalBonus = 3;  // what a technical sense gains in a technical sentence
constexpr int kCueWords = 256;      // the unit's words the cue table is asked about

// Template categories with a fixed meaning here.
constexpr int kConjunct = 50, kFlagPassing = 34, kWrapper = 36, kFiniteGroup = 16;
constexpr int kInfinitiveGroup = 17, kComplementClause = 6, kAdjectiveComplement = 26;

// Node flags read by the scoring.
constexpr uint32_t kPassive = 0x2000;
constexpr uint32_t kProgressive = 0x4000;
constexpr uint32_t kNoSubject = 0x400000;
constexpr uint32_t kEntryPassiveOnly = 0x40000;

bool isAnyOf(int c, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}
bool skipped(int c) {
    return isAnyOf(c, {kConjunct, kFlagPassing, kWrapper});
}
int listOf(int letter) {
    const char* p = letter ? std::strchr(kLetters, letter) : nullptr;
    return p ? int(p - kLetters) : kNone;
}

struct Filler {
    int node;
    int list;
    char cls;
    bool used;
};

// The state of one slot of the entry being scored.
struct SlotState {
    int filler;  // node, kNone
    bool leftOut;
    bool matched;       // features matched
    int featured;       // the node whose word the features were matched with
    uint32_t accepted;  // that word's candidates that the feature match accepted
};

// Whether a word the tokenizer made on the fly, by its headword, is one only
// documentation writes: an option (-f, --all), a placeholder in capitals
// (FILE, PATTERNS, SOURCE(s)), or a file or program name with a digit or
// an inner dot, underscore or slash (bzip2, file.txt). A lowercase word no
// dictionary knows is as often a rare word of everyday prose.
bool documentationWord(const char* head) {
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (head[0] == '-')
        return lower(head[1]) || upper(head[1]) || digit(head[1]) || head[1] == '-';
    int n = 0, caps = 0, lowers = 0, inner = 0;
    for (; head[n]; ++n) {
        caps += upper(head[n]);
        lowers += lower(head[n]);
        inner += n > 0 && (digit(head[n]) || (std::strchr("._/", head[n]) && head[n + 1]));
        if (!upper(head[n]) && !lower(head[n]) && !digit(head[n]) && !std::strchr("._/()", head[n]))
            return false;
    }
    if (caps >= 2 && upper(head[0]) && upper(head[1]))
        return lowers <= 3;  // FILE, FILEs, DIRECTORY(ies)
    return lowers > 0 && inner > 0;
}

// Whether a headword is an acronym of up to three capitals, maybe plural
// (CPU, CEOs): everyday prose writes them as often as documentation.
bool shortAcronym(const char* head) {
    int caps = 0;
    while (head[caps] >= 'A' && head[caps] <= 'Z')
        ++caps;
    const char* rest = head + caps;
    return caps >= 2 && caps <= 3 && (rest[0] == '\0' || (rest[0] == 's' && rest[1] == '\0'));
}

// The entries of a word's reading.
struct Entries {
    const ReadingEntry* reading = nullptr;
    int field = 0;
    int count = 0;

    SenseRecord entry(int i) const {
        SenseRecord s;
        ent_get_sense(reading->record + ENT_SENSE_SIZE * (field + i), &s);
        return s;
    }
    CaseSlot slot(int k) const {
        CaseSlot c;
        ent_get_case(reading->record + reading->slotOffset + ENT_CASE_SIZE * k, &c);
        return c;
    }
    int16_t value(int k) const {
        return int16_t(le_get16(reading->record + reading->valueOffset + 2 * k));
    }
    const char* text() const {
        return reinterpret_cast<const char*>(reading->record + reading->headOffset);
    }
};

// A noun of a user dictionary (the technical-term dictionary) names no
// category of the semantic tree, which the system dictionary's reading of the
// same word does (file: DOCUMENT). The best match of count slot codes against
// the senses of that reading, among the readings beside index that span the
// same text; 0 when there is none. A verb then chooses its sense for the term
// as for the word (open a directory: 開く, not 開ける).
int systemCategoryMatch(const ReadingEntry* readings, int index, int count, const int16_t* codes,
                        const char* slotText) {
    const TokenRecord* t = readings[index].token;
    const int readingCount = std::min(prs_search().tokenCount, READING_MAX);
    int best = 0;
    for (int k = std::max(0, index - 8); k < std::min(readingCount, index + 9); ++k) {
        const TokenRecord* o = readings[k].token;
        if (k == index || !o || (o->kind & DIC_KIND_USER) || o->start != t->start ||
            o->length != t->length || ((o->code >> 13) & 7) != 4)
            continue;
        uint8_t* rec = nullptr;
        ReadingEntry r{o, nullptr, 0, 0, 0, 0};
        if (dic_get_record(o->kind, o->id, &rec) != 0 || prs_attach_record(&r, rec) != 0)
            continue;
        Entries e{&r, o->field, r.equivCount};
        for (int i = 0; i < std::min(e.count, 32); ++i) {
            SenseRecord sense = e.entry(i);
            int16_t features[256];
            for (int f = 0; f < sense.featureCount; ++f)
                features[f] = e.value(sense.firstFeature + f);
            best = std::min(best, sem_slot_match(count, codes, slotText, sense.featureCount,
                                                 features, e.text(), 1));
        }
    }
    return best;
}

class Chooser {
public:
    Chooser(PrsParse& p, int word) : p_(p), w_(p.words[word]) {}
    int run(int* score);

private:
    // --- the tree ---
    int cat(int n) const { return valid(n) ? p_.nodes[n].category : kNone; }
    bool valid(int n) const { return n >= 0 && n < p_.nodeCount; }
    int parent(int n) const {
        int q = valid(n) ? p_.nodes[n].parent : kNone;
        return valid(q) ? q : kNone;
    }
    template <class Test>
    int firstChild(int n, Test test) const {
        int guard = p_.nodeCount;
        for (int c = valid(n) ? p_.nodes[n].firstChild : kNone; valid(c) && guard-- > 0;
             c = p_.nodes[c].nextSibling)
            if (test(c))
                return c;
        return kNone;
    }
    int childOf(int n, int a, int b) const {
        return firstChild(n, [&](int c) { return cat(c) == a || cat(c) == b; });
    }
    const ParseWord* wordOf(int n) const {
        if (!valid(n) || !p_.nodes[n].hasWord || p_.nodes[n].word >= p_.wordCount)
            return nullptr;
        return &p_.words[p_.nodes[n].word];
    }
    Entries entriesOf(const ParseWord* w) const;
    // The part-of-speech name of a word's reading; empty without one.
    void nameOf(const ParseWord* w, char* out) const;
    char governorClass(int node, int category) const;

    // --- filler lists ---
    bool add(int node, int list, char cls);
    bool addByCategory(int node, int list) {
        char cls = governorClass(node, cat(node));
        return node == kNone || add(node, list, cls);
    }
    bool collect();
    bool nameRules(int n);
    int sharedObject(int n) const;
    bool placeOfObject(int n);
    bool complementPhrases(int g);

    // --- scoring ---
    int scoreEntry(int i, int best, bool* requiredLeft);
    int scoreSlot(const CaseSlot& s, bool firstEntry, SlotState* st, bool* requiredLeft);
    int findFiller(const CaseSlot& s, char cls, int* position);
    int startScore(int i) const;
    bool passes(const CaseSlot& s, char cls, int node) const;
    int featured(const CaseSlot& s, int filler) const;
    int formScore(const CaseSlot& s, int filler) const;
    int matchFeatures(const CaseSlot& s, int from, int count, int filler, uint32_t* accepted) const;
    int makeArguments(int winner);
    bool technicalSentence() const;
    const ParseWord* openingBareVerb() const;
    bool opensWithValueCondition() const;
    bool technicalSense(const Entries& e, const SenseRecord& sense) const;
    bool placeSlot(const CaseSlot& s) const;
    bool technicalNoun(const Entries& e) const;
    bool judgingSense(const Entries& e, int i) const;
    bool hasFeature(const Entries& e, int i, int code) const;
    PrsCue cue() const;

    PrsParse& p_;
    ParseWord& w_;
    Entries own_;
    char name_[POS_NAME_SIZE] = {};
    int node_ = kNone;
    bool restricted_ = false;  // the candidates were narrowed before the choice
    bool slotPassive_ = false;
    uint32_t entryFlags_ = 0;
    int technicalCode_ = 0;         // the feature TECHNICAL; 0 when the tables lack it
    int everydayCode_ = 0;          // the feature EVERYDAY; 0 when the tables lack it
    bool preferTechnical_ = false;  // technical senses win: a technical unit or document
    bool ownTechnical_ = false;     // the word has a technical sense
    mutable bool command_ = false;  // technical as a command of a technical verb
    Filler fillers_[kFillerMax];
    int fillerCount_ = 0;
    int extra_ = 0;
    bool listUsed_[kLists] = {};
    SlotState slots_[kSlotMax];
    SlotState best_[kSlotMax];
};

Entries Chooser::entriesOf(const ParseWord* w) const {
    Entries e;
    if (!w || w->reading == PARSE_NO_INDEX || w->reading >= READING_MAX)
        return e;
    const ReadingEntry& r = p_.readings[w->reading];
    if (!r.record || !r.token || r.equivCount == READING_NOT_LOADED)
        return e;
    e.reading = &r;
    e.field = r.token->field;
    e.count = r.equivCount;
    return e;
}

void Chooser::nameOf(const ParseWord* w, char* out) const {
    Entries e = entriesOf(w);
    out[0] = '\0';
    if (e.reading)
        pos_name(e.reading->token->code >> 4, out);
}

// The class of a governing (or preceding) node by its category.
char Chooser::governorClass(int node, int c) const {
    if (c == 10 && cat(parent(node)) == 8)
        return 0;
    if (isAnyOf(c, {11, 21, 22, 23, 24, 28, 55}))
        return 'N';
    if (isAnyOf(c, {16, 17, 18, 36}))
        return 'V';
    if (isAnyOf(c, {26, 29, 30, 31}))
        return 'A';
    if ((c >= 1 && c <= 9) || c == 49)
        return 'C';
    return 0;
}

bool Chooser::add(int node, int list, char cls) {
    if (list == kNone || node == kNone)
        return true;
    if (listUsed_[list] && ++extra_ > PRS_FILLER_POOL)
        return false;
    listUsed_[list] = true;
    fillers_[fillerCount_++] = Filler{node, list, cls, false};
    return true;
}

// Verbs joined by a conjunction share the object of the last one (reads and
// writes English): a verb group without an object of its own, under a node
// without a word, takes that of a later verb group of its category. One with
// an infinitive of its own takes none (needs to go and sees the doctor).
// kNone when there is none.
int Chooser::sharedObject(int n) const {
    if (childOf(n, 22, 5) != kNone || childOf(n, 6, 4) != kNone || wordOf(parent(n)))
        return kNone;
    int guard = p_.nodeCount;
    for (int s = p_.nodes[n].nextSibling; valid(s) && guard-- > 0; s = p_.nodes[s].nextSibling)
        if (cat(s) == cat(n))
            if (int object = childOf(s, 22, 5); object != kNone)
                return object;
    return kNone;
}

// The parse hangs a phrase after the object on the object (put the keys |
// in the drawer); where the verb has a slot for it, it is the verb's: the
// object's prepositional children join the verb's P list.
bool Chooser::placeOfObject(int n) {
    int object = childOf(n, 22, 22);
    int guard = p_.nodeCount;
    for (int c = valid(object) ? p_.nodes[object].firstChild : kNone; valid(c) && guard-- > 0;
         c = p_.nodes[c].nextSibling) {
        if (p_.roles[c].set && p_.roles[c].role == 'P' &&
            !add(c, listOf('P'), char(p_.roles[c].cls)))
            return false;
    }
    return true;
}

// The prepositional phrases of verb group g and of the group around it join
// the P list.
bool Chooser::complementPhrases(int g) {
    for (int group : {g, parent(g)}) {
        if (!isAnyOf(cat(group), {16, 17, 18}))
            break;
        int guard = p_.nodeCount;
        for (int c = p_.nodes[group].firstChild; valid(c) && guard-- > 0;
             c = p_.nodes[c].nextSibling)
            if (cat(c) == 10 && p_.roles[c].set && !add(c, listOf('P'), char(p_.roles[c].cls)))
                return false;
    }
    return true;
}

// Fillers from the verbs around the walk node, by the letters of their names.
bool Chooser::nameRules(int n) {
    char name[POS_NAME_SIZE];
    auto letters = [&](int node, std::initializer_list<const char*> pairs) {
        nameOf(wordOf(node), name);
        for (const char* pair : pairs)
            if (name[0] && name[1] == pair[0] && name[2] == pair[1])
                return true;
        return false;
    };
    const int S = listOf('S'), O = listOf('O');
    int c = cat(n);
    // A complement, adjective or noun, is said of the clause's subject (of
    // the object after a verb of frame 3): its sense may depend on it.
    if (c == 26 || c == 24) {
        int d = parent(n);
        int g = skipped(cat(d)) ? parent(d) : d;
        if (!isAnyOf(cat(g), {16, 17, 18}) || !wordOf(d))
            return true;
        // A phrase on the verb group goes with the complement too (good at
        // cooking: 料理が得意な), where the complement has a slot for it.
        if (c == 26 && !complementPhrases(g))
            return false;
        if (wordOf(d)->flags & 0x200)
            return addByCategory(childOf(g, 21, 4), S);
        if (letters(d, {"i2", "i7"}))
            return addByCategory(childOf(g, 21, 4), S);
        if (letters(d, {"t3"}))
            return addByCategory(childOf(g, 22, 5), S);
        return true;
    }
    if (isAnyOf(c, {16, 17, 18})) {
        int pn = parent(n), q = parent(pn);
        if (cat(pn) == 26 && isAnyOf(cat(q), {16, 17, 18}) && wordOf(q) &&
            letters(q, {"t4", "t5", "tm", "tn", "tb"}))
            return addByCategory(childOf(q, 22, 5), S);
        if (cat(pn) == 22 && isAnyOf(cat(q), {16, 17, 18}) && wordOf(q) && letters(q, {"ta", "te"}))
            return addByCategory(childOf(q, 21, 4), S);
        if (cat(pn) == 10 && isAnyOf(cat(q), {11, 21, 22, 23, 24}) && wordOf(q) && wordOf(n)) {
            nameOf(wordOf(n), name);
            if (name[1] == 't')
                return addByCategory(q, O);
            if (name[1] == 'i')
                return addByCategory(q, S);
        }
        if (!placeOfObject(n))
            return false;
        return addByCategory(sharedObject(n), O);
    }
    if (c == 30 && wordOf(n)) {
        int q = parent(n);
        if (isAnyOf(cat(q), {11, 21, 22, 23, 24}) && wordOf(q)) {
            nameOf(wordOf(n), name);
            if (std::strncmp(name, "pt1", 3) == 0 || std::strncmp(name, "pts", 3) == 0)
                return addByCategory(q, O);
            // An adjective before a noun is said of that noun, as a
            // complement is of the subject (a tall building: 高い), in
            // every degree (the hottest month: 暑い).
            if (std::strncmp(name, "adj", 3) == 0 || std::strncmp(name, "adk", 3) == 0 ||
                std::strncmp(name, "adz", 3) == 0)
                return addByCategory(q, S);
        }
        return true;
    }
    if (c == kWrapper)
        return addByCategory(childOf(parent(n), 21, 4), S);
    return true;
}

// The filler lists: role-bearing children along the walk up through
// conjuncts and flag-passing nodes, the name rules, then the positional
// fillers of the node where the walk ends.
bool Chooser::collect() {
    int n = node_;
    for (int guard = p_.nodeCount; guard-- > 0;) {
        int guardChildren = p_.nodeCount;
        for (int ch = p_.nodes[n].firstChild; valid(ch) && guardChildren-- > 0;
             ch = p_.nodes[ch].nextSibling) {
            if (skipped(cat(ch)))
                continue;
            int f = cat(ch) >= 60 && cat(ch) <= 63 ? firstChild(ch, [](int) { return true; }) : ch;
            if (f == kNone || !p_.roles[f].set)
                continue;
            if (!add(f, listOf(p_.roles[f].role), char(p_.roles[f].cls)))
                return false;
        }
        if (!nameRules(n))
            return false;
        if ((cat(n) != kConjunct && cat(n) != kFlagPassing) || parent(n) == kNone)
            break;
        n = parent(n);
    }
    int c = cat(n);
    char own = isAnyOf(c, {11, 32, 37})           ? 'D'
               : isAnyOf(c, {26, 28, 29, 30, 31}) ? 'A'
               : c >= 21 && c <= 24               ? 'N'
               : c >= 16 && c <= 18               ? 'V'
                                                  : 0;
    if (own && !add(n, listOf('='), own))
        return false;
    int g = parent(n);
    if (skipped(cat(g)) && parent(g) != kNone)
        g = parent(g);
    if (g != kNone && governorClass(g, cat(g)) && !add(g, listOf('-'), governorClass(g, cat(g))))
        return false;
    int up = parent(n), before = kNone;
    int guard = p_.nodeCount;
    for (int s = valid(up) ? p_.nodes[up].firstChild : kNone; valid(s) && s != n && guard-- > 0;
         s = p_.nodes[s].nextSibling)
        before = s;
    if (before != kNone) {
        int k = skipped(cat(before)) ? cat(up) : cat(before);
        if (k == 29) {
            Entries e = entriesOf(wordOf(before));
            if (e.reading && ((e.reading->token->code >> 4) & 0xE00) == 0x800)
                k = 24;
        }
        char cls = governorClass(before, k);
        if (cls && !add(before, listOf('/'), cls))
            return false;
    }
    return true;
}

// The first unused filler of the slot's list with the class; P, D and A
// slots with restrictions also need the semantic match. Marks it used and
// gives its node, with its position in the list in *position; kNone when
// none.
int Chooser::findFiller(const CaseSlot& s, char cls, int* position) {
    int list = listOf(s.label);
    for (int i = 0, at = 0; i < fillerCount_; ++i) {
        Filler& f = fillers_[i];
        if (f.list != list)
            continue;
        // A modifier that does not match does not stand before the one that
        // does: the article is no earlier modifier of the revision number.
        if (s.label == 'A' && !passes(s, cls, f.node))
            continue;
        *position = at++;
        if (f.used || f.cls != cls || !passes(s, cls, f.node))
            continue;
        f.used = true;
        return f.node;
    }
    return kNone;
}

// The semantic match that P, D and A slots with restrictions ask of a filler;
// a D slot of class C or N matches the word of the filler's quotation child.
// A P slot's required codes name its preposition; its features are those of
// the preposition's object (below), scored like any slot's. An A slot passes
// over modifiers that do not match (the article of the revision number).
bool Chooser::passes(const CaseSlot& s, char cls, int node) const {
    int n1 = s.word & 15, n2 = s.feature & 15;
    if (s.label == 'P')
        n2 = 0;
    if ((s.label != 'P' && s.label != 'D' && s.label != 'A') || n1 + n2 == 0)
        return true;
    if (s.label == 'D' && (cls == 'C' || cls == 'N'))
        node = childOf(node, kFlagPassing, kFlagPassing);
    uint32_t ignored;
    return matchFeatures(s, 0, n1 + n2, node, &ignored) < 0;
}

// The node whose word a slot's feature codes are matched with: the filler,
// or for a P slot the object of the preposition (the filler itself when it
// has none).
int Chooser::featured(const CaseSlot& s, int filler) const {
    if (s.label != 'P')
        return filler;
    int object = childOf(filler, 22, 22);
    return object != kNone && wordOf(object) ? object : filler;
}

// The score of the filler word's candidate entries against count codes of
// the slot from the from-th on: the best match, 0 when none; the entries that
// matched into *accepted.
int Chooser::matchFeatures(const CaseSlot& s, int from, int count, int filler,
                           uint32_t* accepted) const {
    *accepted = 0;
    // A coordinated object is matched by its first conjunct (takes time and
    // effort: かかる).
    int first = s.label != 'O' || wordOf(filler) ? kNone : childOf(filler, kConjunct, kConjunct);
    const ParseWord* fw = wordOf(first != kNone ? first : filler);
    Entries e = entriesOf(fw);
    if (!e.reading)
        return 0;
    int16_t codes[32];
    for (int k = 0; k < count; ++k)
        codes[k] = own_.value(s.firstList + from + k);
    // A number in a technical sentence counts its noun in the sense the noun
    // takes there, the technical one, or by the noun's own counted form (two
    // hosts: 2台のホスト, not 2人 of the everyday host).
    bool technicalCount = false;
    if (preferTechnical_ && std::strncmp(name_, "num", 3) == 0)
        for (int i = 0; i < std::min(e.count, 32); ++i)
            technicalCount =
                technicalCount || ((fw->candidates >> i & 1) && technicalSense(e, e.entry(i)));
    const int unit = cname_code("UNIT");
    int best = 0;
    bool categorised = false;
    for (int i = 0; i < std::min(e.count, 32); ++i) {
        if (!(fw->candidates >> i & 1))
            continue;
        SenseRecord sense = e.entry(i);
        if (!preferTechnical_ && technicalSense(e, sense))
            continue;
        if (technicalCount && !technicalSense(e, sense) && !hasFeature(e, i, unit))
            continue;
        int16_t features[256];
        for (int k = 0; k < sense.featureCount; ++k) {
            features[k] = e.value(sense.firstFeature + k);
            categorised = categorised || features[k] >= 0x1000;
        }
        int score =
            sem_slot_match(count, codes, own_.text(), sense.featureCount, features, e.text(), 1);
        if (score < 0) {
            *accepted |= 1u << i;
            best = std::min(best, score);
        }
        // The slot does not narrow a technical sentence's word away from its
        // technical sense, which its own choice preferred (10 lines: 10行).
        if (preferTechnical_ && technicalSense(e, sense))
            *accepted |= 1u << i;
    }
    // Only in technical text, where the term dictionary's readings belong;
    // elsewhere the system dictionary's own readings and phrases decide.
    if (!categorised && preferTechnical_ && (e.reading->token->kind & DIC_KIND_USER)) {
        int borrowed = systemCategoryMatch(p_.readings, fw->reading, count, codes, own_.text());
        if (borrowed < 0) {
            best = std::min(best, borrowed);
            *accepted |= fw->candidates;
        }
    }
    return best;
}

// Form requirements: the first one the slot has, against the filler node's
// flags and those of its wrapper children.
int Chooser::formScore(const CaseSlot& s, int filler) const {
    uint32_t flags = p_.nodes[filler].formFlags;
    int guard = p_.nodeCount;
    for (int c = p_.nodes[filler].firstChild; valid(c) && guard-- > 0; c = p_.nodes[c].nextSibling)
        if (cat(c) == kWrapper)
            flags |= p_.nodes[c].formFlags;
    static const uint32_t kWordBits[] = {0x40000, 0x800000, 0x400000, 0x100000};
    static const uint32_t kFeatureBits[] = {0x10000, 0x8000, 0x4000, 0x2000};
    for (int b = 0; b < 4; ++b) {
        if (!(s.word & (0x10 << b)))
            continue;
        if (b == 1 && name_[0] == 'a' && name_[1] == 'u' && name_[2] == 'x' && (flags & 4))
            continue;
        if (b == 2)
            return (flags & 0x400000) && !(flags & 0x40000) ? -5 : 48;
        return flags & kWordBits[b] ? -5 : 48;
    }
    for (int b = 0; b < 4; ++b)
        if (s.feature & (0x10 << b))
            return flags & kFeatureBits[b] ? -5 : 48;
    return 0;
}

int Chooser::scoreSlot(const CaseSlot& s, bool firstEntry, SlotState* st, bool* requiredLeft) {
    *st = SlotState{kNone, false, false, kNone, 0};
    int n1 = s.word & 15, n2 = s.feature & 15;
    if ((slotPassive_ || (p_.nodes[node_].formFlags & kNoSubject)) && s.label == 'S' &&
        s.category == 'N')
        return 0;

    int base = 0;
    int filler = findFiller(s, char(s.category), &base);
    bool retried = false;
    auto retry = [&](char cls) {
        if (filler == kNone && (filler = findFiller(s, cls, &base)) != kNone) {
            base += 2;
            retried = true;
        }
    };
    if ((s.label == 'P' || s.label == 'O') && s.category == 'N')
        retry('V');
    if (s.label == '-' && s.category == 'V') {
        retry('C');
        retry('A');
    }
    if (filler == kNone &&
        ((s.label == 'P' && s.category == 'N') || (s.label == '=' && s.category == 'D'))) {
        // A prepositional phrase, or an adverb, found for the occasion.
        int wanted = s.label == 'P' ? 10 : 11;
        filler = firstChild(node_, [&](int c) {
            if (cat(c) != wanted || !passes(s, char(s.category), c))
                return false;
            for (int i = 0; i < fillerCount_; ++i)
                if (fillers_[i].node == c && fillers_[i].used)
                    return false;
            return true;
        });
        base = 0;
    }

    if (filler == kNone) {
        int S = listOf('S');
        bool takesSubject = (s.label == 'O' || s.label == 'Q') && s.category == 'N' && slotPassive_;
        for (int i = 0; takesSubject && i < fillerCount_ && filler == kNone; ++i)
            if (fillers_[i].list == S)
                filler = fillers_[i].node;
        if (filler == kNone) {
            // A finite verb in progress without its object names the activity
            // (I am writing, he is painting): the object is understood. An -ing
            // form elsewhere (a gerund, a participle before a noun) still wants it.
            if (s.label == 'O' && s.category == 'N' && n1 == 0 && cat(node_) == kFiniteGroup &&
                (p_.nodes[node_].formFlags & kProgressive))
                return 0;
            // An infinitive on an adjective complement takes its object from
            // the subject (easy to use, hard to read) or does without it (it
            // is dangerous to drive): no object is missing there either.
            if (s.label == 'O' && s.category == 'N' && n1 == 0 && cat(node_) == kInfinitiveGroup &&
                cat(parent(node_)) == kComplementClause &&
                cat(parent(parent(node_))) == kAdjectiveComplement)
                return 0;
            if (n1 != 0)
                *requiredLeft = true;
            return n1 ? 48 : n2 ? 16 : 8;
        }
        base = 0;
        const char* text = s.okurigana == CASE_NO_OKURIGANA ? "" : own_.text() + s.okurigana;
        if (isAnyOf(text[0], {'-', '+', '*'})) {
            st->filler = filler;
            return 8;
        }
    }
    st->filler = filler;

    int r = 0;
    if (n1 != 0)
        r = -6;
    else if (isAnyOf(s.label, {'-', '/', '=', 'U'}))
        r = retried ? 0 : -1;
    else if (n2 == 0 && firstEntry)
        r = -1;
    int f = base + formScore(s, filler);
    if (n2 != 0) {
        st->featured = featured(s, filler);
        int match = matchFeatures(s, n1, n2, st->featured, &st->accepted);
        if (match < 0) {
            r += match;
            st->matched = true;
        } else {
            int16_t first = own_.value(s.firstList + n1);
            r += !wordOf(st->featured) || first == 0 ? 8 : uint16_t(first) < 0x1000 ? 48 : 16;
        }
    }
    return f <= 0 && r <= 0 ? f + r : std::max(f, r);
}

// Whether a slot asks only for a place or a time: a location, building,
// organisation or time by category, after any words (its prepositions).
bool Chooser::placeSlot(const CaseSlot& s) const {
    const int n1 = s.word & 15, n2 = s.feature & 15;
    if (n2 == 0)
        return false;
    const int places[] = {cname_code("LOCATION"), cname_code("BUILDING"),
                          cname_code("ORGANIZATION"), cname_code("TIME")};
    for (int j = 0; j < n2; ++j)
        if (std::find(std::begin(places), std::end(places), own_.value(s.firstList + n1 + j)) ==
            std::end(places))
            return false;
    return true;
}

// 2 for an entry the candidates allow, else 6; past the 32nd, 6 when the
// candidates were narrowed.
int Chooser::startScore(int i) const {
    if (i < 32)
        return w_.candidates >> i & 1 ? 2 : 6;
    return restricted_ ? 6 : 2;
}

int Chooser::scoreEntry(int i, int best, bool* requiredLeft) {
    SenseRecord e = own_.entry(i);
    int score = startScore(i);
    if (name_[3] == 'p')
        score += e.pos[3] == 'l' ? -2 : e.pos[3] == 'n' ? 16 : 0;
    bool passive = p_.nodes[node_].formFlags & kPassive;
    slotPassive_ = false;
    if (e.flags & kEntryPassiveOnly)
        score += passive ? 48 - 53 : 48;
    else
        slotPassive_ = passive;

    // Agreement of the entry's restriction bits with the clause around it.
    int32_t a = int32_t(e.restriction & 0xFF000000u) >> 8;
    if (a != 0) {
        // c: the flags of the nearest clause-level ancestor, with the
        // negation mark or the flags of the first ancestor marked either way.
        uint32_t c = 0, marked = 0;
        bool haveC = false;
        for (int up = parent(node_), guard = p_.nodeCount; up != kNone && guard-- > 0;
             up = parent(up)) {
            uint32_t fl = p_.nodes[up].formFlags;
            if (!haveC && cat(up) < 10) {
                c = fl;
                haveC = true;
            }
            if (marked == 0 && (fl & 0x140000))
                marked = fl;
        }
        c |= marked & 0x40000 ? 0x40000 : marked;
        uint32_t ua = uint32_t(a);
        if ((ua & 0x400000) && (c & 0x400000))
            score += (ua ^ c) & 0x40000 ? 48 : -5;
        else if (name_[0] == 'a' && name_[1] == 'u' && name_[2] == 'x' && (ua & 0x800000) &&
                 (c & 4))
            score += 48;
        else
            score += ua & c ? -5 : 48;
    }

    // A sense of software's documentation wins in a technical sentence over
    // an unrestricted first sense, and elsewhere only where nothing else fits.
    if (technicalSense(own_, e))
        score += preferTechnical_ ? -kTechnicalBonus : 48;

    for (int k = 0; k < fillerCount_; ++k)
        fillers_[k].used = false;
    for (int k = 0; k < e.caseCount; ++k)
        slots_[k] = SlotState{kNone, false, false, kNone, 0};
    for (int k = 0; k < e.caseCount && score <= best + 16; ++k) {
        CaseSlot s = own_.slot(e.firstCase + k);
        bool required = false;
        int slot = scoreSlot(s, i == 0, &slots_[k], &required);
        if ((s.form & CASE_OMITTABLE) && slot > 0) {
            slots_[k].leftOut = true;
            slot = 0;
        }
        *requiredLeft = *requiredLeft || (required && !(s.form & CASE_OMITTABLE));
        // Where the word's technical sense is preferred, an everyday sense
        // does not win by the place or time its adjunct names (a program
        // works in the background: 動作する, not 働く); its subject and
        // object still choose it (run a shop).
        const bool adjunct = s.label == 'P' && slots_[k].matched && preferTechnical_ &&
                             ownTechnical_ && e.pos[0] == 'i' && !technicalSense(own_, e) &&
                             placeSlot(s);
        if (adjunct)
            slot = std::max(slot, -1);
        score += slot;
        if (((s.form >> 4) & 3) == 1 && slots_[k].matched && !adjunct)
            score -= 4;
    }
    return score;
}

// Whether the unit is technical: it has a single word read from a user
// dictionary (the technical-term dictionary, or the user's own, which names
// the domain too: file, command), or two words among compounds of such a
// dictionary and words only documentation writes, which the tokenizer made on
// the fly. One compound is not enough: the terms dictionary holds compounds
// of everyday prose as well (back door, paper feed).
bool Chooser::technicalSentence() const {
    const int software = cname_code("SOFTWARE");  // a program name the tokenizer made (make, tar)
    command_ = false;
    int found = 0, nouns = 0, strong = 0;
    bool stop = false;
    int end = 0;
    for (int i = 0; i < p_.wordCount; ++i) {
        const ParseWord& w = p_.words[i];
        if (w.reading == PARSE_NO_INDEX || w.reading >= READING_MAX)
            continue;
        const ReadingEntry& r = p_.readings[w.reading];
        if (!r.token)
            continue;
        const char* head = r.record ? reinterpret_cast<const char*>(r.record + r.headOffset) : "";
        // The unit's last word: a stop, or an abbreviation that took it (bc.).
        if (r.token->start + r.token->length >= end) {
            char name[POS_NAME_SIZE] = {};
            nameOf(&w, name);
            end = r.token->start + r.token->length;
            stop = std::strcmp(name, "prd") == 0 || (*head && head[std::strlen(head) - 1] == '.');
        }
        if (found >= kTechnicalWords) {
            continue;
        } else if (r.token->kind & DIC_KIND_USER) {
            found += std::strchr(head, ' ') ? 1 : kTechnicalWords;
            ++strong;
        } else if ((r.token->flags & TOKEN_ON_THE_FLY) &&
                   (documentationWord(head) || hasFeature(entriesOf(&w), 0, software))) {
            ++found;
            strong += !shortAcronym(head);
        } else if (technicalNoun(entriesOf(&w))) {
            ++nouns;
        }
    }
    eng_state().unitNouns = std::max(eng_state().unitNouns, nouns);
    nouns += eng_state().noteNouns;
    // A bare verb opening the unit in a sense of software's documentation
    // (Print debugging information.) is a command that says what a program or
    // an option does wherever the unit is technical, by this parse's words or
    // another's: the help line is this parse's, the text type the unit's.
    const ParseWord* verb = openingBareVerb();
    if (verb) {
        const Entries e = entriesOf(verb);
        for (int i = 0; i < e.count && !command_; ++i)
            command_ = judgingSense(e, i);
    }
    // A command without a final stop is a help line (copy directories
    // recursively): what a program or an option does, technical beside a
    // word of software; alone it keeps everyday senses (set the table).
    if (found < kTechnicalWords && !stop && nouns + strong > 0 && verb)
        return command_ = true;
    // A line without a final stop that names two things in their technical
    // senses is a help line's fragment (maximum line width, in columns).
    if (!stop && nouns >= kTechnicalWords)
        return true;
    // A value and the condition it holds under (True if FILE exists) states
    // what a test or a function gives: technical beside a word of software.
    if (nouns + strong > 0 && opensWithValueCondition())
        return true;
    // A command or a help line whose verb has a sense of software's
    // documentation (print a usage message) is technical beside a noun with
    // such a sense, a compound of a user dictionary (print warning messages)
    // or a word only documentation writes but a short acronym (remove each
    // FILE); an everyday verb is not enough (open the window).
    if (found < kTechnicalWords && nouns + strong > 0 && command_)
        return true;
    return found >= kTechnicalWords || (strong > 0 && found + nouns >= kTechnicalWords);
}

// The unit's first word after a leading do and adverbs (do not, never,
// also) when it is read as a verb's bare form (ii1, it1): a command or a help
// line; null otherwise.
const ParseWord* Chooser::openingBareVerb() const {
    const ParseWord* first = nullptr;
    int start = 0;
    char name[POS_NAME_SIZE] = {};
    for (int i = 0; i < p_.wordCount; ++i) {
        const ParseWord& w = p_.words[i];
        if (w.reading == PARSE_NO_INDEX || w.reading >= READING_MAX ||
            !p_.readings[w.reading].token)
            continue;
        nameOf(&w, name);
        if (std::strncmp(name, "dov", 3) == 0 || std::strncmp(name, "av", 2) == 0)
            continue;
        int at = p_.readings[w.reading].token->start;
        if (!first || at < start) {
            first = &w;
            start = at;
        }
    }
    name[0] = '\0';
    if (first)
        nameOf(first, name);
    const bool bare = name[0] == 'i' && (name[1] == 'i' || name[1] == 't') && name[2] && !name[3];
    return bare ? first : nullptr;
}

// Whether the unit's first two words are an adjective and if: the shape of a
// value and its condition.
bool Chooser::opensWithValueCondition() const {
    const ParseWord* words[2] = {};
    int starts[2] = {};
    for (int i = 0; i < p_.wordCount; ++i) {
        const ParseWord& w = p_.words[i];
        if (w.reading == PARSE_NO_INDEX || w.reading >= READING_MAX ||
            !p_.readings[w.reading].token)
            continue;
        const int at = p_.readings[w.reading].token->start;
        if (!words[0] || at < starts[0]) {
            words[1] = words[0];
            starts[1] = starts[0];
            words[0] = &w;
            starts[0] = at;
        } else if (!words[1] || at < starts[1]) {
            words[1] = &w;
            starts[1] = at;
        }
    }
    char first[POS_NAME_SIZE] = {}, second[POS_NAME_SIZE] = {};
    if (!words[1])
        return false;
    nameOf(words[0], first);
    nameOf(words[1], second);
    return std::strcmp(first, "adj") == 0 && std::strcmp(second, "cif") == 0;
}

// A noun with a sense of software's documentation (kernel: カーネル, string:
// 文字列): beside one compound of a user dictionary or one word only
// documentation writes but a short acronym, it makes the unit technical
// (the kernel of the operating system); such nouns alone do not (the
// branches of a tree).
bool Chooser::technicalNoun(const Entries& e) const {
    if (!e.reading || e.count == 0 || std::strncmp(e.entry(0).pos, "nou", 3) != 0)
        return false;
    for (int i = 0; i < e.count; ++i)
        if (judgingSense(e, i))
            return true;
    return false;
}

// A technical sense that counts in judging the unit: not one of a word that
// everyday text writes often (EVERYDAY: an action, a set, a test).
bool Chooser::judgingSense(const Entries& e, int i) const {
    return technicalSense(e, e.entry(i)) && !hasFeature(e, i, everydayCode_);
}

bool Chooser::technicalSense(const Entries& e, const SenseRecord& sense) const {
    for (int k = 0; technicalCode_ > 0 && k < sense.featureCount; ++k)
        if (e.value(sense.firstFeature + k) == technicalCode_)
            return true;
    return false;
}

bool Chooser::hasFeature(const Entries& e, int i, int code) const {
    if (!e.reading || i >= e.count || code <= 0)
        return false;
    SenseRecord sense = e.entry(i);
    for (int k = 0; k < sense.featureCount; ++k)
        if (e.value(sense.firstFeature + k) == code)
            return true;
    return false;
}

// The side the unit's words speak for the word on, by the cue table.
PrsCue Chooser::cue() const {
    const ReadingEntry& own = *own_.reading;
    const char* head = own.record ? reinterpret_cast<const char*>(own.record + own.headOffset) : "";
    if (!prs_has_cues(head))
        return PRS_CUE_NONE;
    const char* heads[kCueWords];
    int count = 0;
    for (int i = 0; i < p_.wordCount && count < kCueWords; ++i) {
        const ParseWord& w = p_.words[i];
        if (&w == &w_ || w.reading == PARSE_NO_INDEX || w.reading >= READING_MAX)
            continue;
        const ReadingEntry& r = p_.readings[w.reading];
        if (r.record)
            heads[count++] = reinterpret_cast<const char*>(r.record + r.headOffset);
    }
    return prs_cue(head, heads, count);
}

int Chooser::makeArguments(int winner) {
    SenseRecord e = own_.entry(winner);
    w_.firstArg = e.caseCount > 0 ? uint16_t(p_.argCount) : PARSE_NONE;
    for (int k = 0; k < e.caseCount; ++k) {
        if (p_.argCount >= p_.argCapacity)
            return PRS_ARGUMENTS_FULL;
        CaseSlot s = own_.slot(e.firstCase + k);
        const SlotState& st = best_[k];
        uint8_t bits = uint8_t((k + 1 < e.caseCount ? PARSE_ARG_MORE : 0) |
                               (st.leftOut ? PARSE_ARG_UNUSED : 0));
        uint16_t filler = st.filler == kNone ? PARSE_NONE : uint16_t(st.filler);
        p_.args[p_.argCount++] = ParseArgument{s.label, bits, filler};
        ParseWord* fw = const_cast<ParseWord*>(wordOf(st.featured));
        if (fw && st.matched && !st.leftOut)
            fw->candidates &= st.accepted;
    }
    return 0;
}

int Chooser::run(int* score) {
    *score = 0;
    own_ = entriesOf(&w_);
    node_ = w_.node;
    if (!own_.reading || !valid(node_))
        return 0;
    nameOf(&w_, name_);
    technicalCode_ = cname_code("TECHNICAL");
    everydayCode_ = cname_code("EVERYDAY");
    if (p_.technical < 0) {
        p_.technical =
            technicalCode_ > 0 && (technicalSentence() || eng_state().technicalEnclosure);
        p_.command = technicalCode_ > 0 && command_;
        p_.opensWithVerb = openingBareVerb() != nullptr;
    }
    // Cue words around the word decide before the unit and the document do.
    const PrsCue around = cue();
    preferTechnical_ =
        around == PRS_CUE_TECHNICAL ||
        (around == PRS_CUE_NONE && (p_.technical == 1 || eng_state().technicalDocument));
    if (!collect())
        return PRS_FILLERS_FULL;
    ownTechnical_ = false;
    for (int i = 0; i < own_.count && !ownTechnical_; ++i)
        ownTechnical_ = technicalSense(own_, own_.entry(i));
    restricted_ = w_.candidates != (own_.count >= 32 ? ~0u : (1u << own_.count) - 1);
    // The technical bonus chooses among the word's senses only: the parse
    // scores the word as without it (plain), so that a compound (hard link)
    // still wins over its words.
    int best = PRS_NO_FIT, plain = PRS_NO_FIT, winner = kNone;
    for (int i = 0; i < own_.count; ++i) {
        bool requiredLeft = false;
        int start = startScore(i);
        int s = scoreEntry(i, best, &requiredLeft);
        if (i < 32 && (requiredLeft || s > start))
            w_.candidates &= ~(1u << i);
        plain = std::min(plain, preferTechnical_ && technicalSense(own_, own_.entry(i))
                                    ? s + kTechnicalBonus
                                    : s);
        if (s < best) {
            best = s;
            winner = i;
            std::copy(slots_, slots_ + own_.entry(i).caseCount, best_);
        }
    }
    if (winner == kNone)
        return 0;
    SenseRecord e = own_.entry(winner);
    *score = plain;
    w_.equivalent = uint16_t(own_.field + winner);
    w_.flags = prs_entry_word_flags(e);
    return makeArguments(winner);
}

}  // namespace

int prs_attach_record(ReadingEntry* reading, const uint8_t* record) {
    RecordHeader h = rec_header(record);
    int field = reading->token->field;
    if (field >= h.senseCount)
        return -1;
    const uint8_t* senses = record + REC_HEADER_SIZE + h.senseOffset;
    SenseRecord first;
    ent_get_sense(senses + ENT_SENSE_SIZE * field, &first);
    int count = 1;
    for (SenseRecord s; field + count < h.senseCount; ++count) {
        ent_get_sense(senses + ENT_SENSE_SIZE * (field + count), &s);
        if (s.group != first.group)
            break;
    }
    reading->record = senses;
    reading->slotOffset = int16_t(h.caseOffset - h.senseOffset);
    reading->valueOffset = int16_t(h.listOffset - h.senseOffset);
    reading->headOffset = int16_t(h.poolOffset - h.senseOffset);
    reading->equivCount = uint16_t(count);
    return 0;
}

uint32_t prs_entry_word_flags(const SenseRecord& entry) {
    return (entry.restriction & 0xFFFFFF) | (entry.flags & 0x80000000u ? 2u : 0u);
}

int prs_choose_equivalent(PrsParse* parse, int word, int* score) {
    *score = 0;
    if (!parse || word < 0 || word >= parse->wordCount)
        return 0;
    Chooser chooser(*parse, word);
    return chooser.run(score);
}

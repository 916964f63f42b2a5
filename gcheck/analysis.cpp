/*
 * Cuts a sentence out of running text, splits it into tokens, tags the words by part of speech and
 * reports the faults its rules find. Check ties the steps together: Tokenise fills the tokens and
 * calls Tags on the words, then a Pass walks them and appends groups of findings, which are sorted
 * by place at the end. A rule reports only when the catalogue holds its code and the request
 * allows it. The rules share one output list, and the link check reads it to learn whether an
 * earlier rule found something, so it must run last.
 */
#include "gcheck/analysis.h"

#include <algorithm>
#include <cctype>

#include "platform/text/convert.h"

namespace gcheck {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}
// Whether `c` is one of the characters of `set`.
bool one_of(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}
// The cast matters where char is signed: a byte above 127 would reach the ctype call as a negative
// number, which is undefined.
bool is_alnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool is_upper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool is_lower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool has_letter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha((unsigned char)c); });
}
bool has_digit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isdigit((unsigned char)c); });
}
// Asks only that no lower-case letter occurs, so a string without letters passes too, and
// match_case tests has_letter as well. A single character never counts, so the "I" that opens a
// sentence does not force capitals on its replacement.
bool all_capitals(std::string_view s) {
    return s.size() > 1 && std::none_of(s.begin(), s.end(), is_lower);
}

// `proposal` written in the letter case of `original`.
std::string match_case(std::string proposal, std::string_view original) {
    if (original.empty() || proposal.empty())
        return proposal;
    // With the proposal "have", "OF" gives "HAVE", "Of" gives "Have" and "of" leaves it as it is.
    if (all_capitals(original) && has_letter(original)) {
        for (char& c : proposal)
            c = char(std::toupper((unsigned char)c));
    } else if (is_upper(original[0])) {
        proposal[0] = char(std::toupper((unsigned char)proposal[0]));
    }
    return proposal;
}

// A full stop after these does not end a sentence.
bool abbreviation_before(std::string_view text, size_t dot) {
    // Walks back over letters and points, so for the last point of "e.g." the word found is "e.g",
    // the form the list holds.
    size_t start = dot;
    while (start > 0 && (std::isalpha((unsigned char)text[start - 1]) || text[start - 1] == '.'))
        --start;
    std::string word = lower(text.substr(start, dot - start));
    static const std::unordered_set<std::string> known = {
        "mr", "mrs", "ms", "dr", "st", "jr", "sr", "prof", "vs", "e.g", "i.e", "no", "approx"};
    // A single capital before the point is taken for an initial, as in "J. Smith".
    return known.count(word) || (dot - start == 1 && is_upper(text[start]));
}

// Keys are in lower case, so a word must be lowered before it is looked up. ClauseStart uses the
// set to tell whether a pronoun after such a word can be a subject.
const std::unordered_set<std::string> kClauseStarters = {
    "and",   "but",      "or",     "because", "when",  "if",     "so",
    "while", "although", "though", "since",   "that",  "where",  "then",
    "yet",   "once",     "before", "after",   "until", "unless", "whether"};

// Person of a subject pronoun: 1 (I), 3 (he, she, it), 2 (you, we, they); 0 none.
int subject_person(const std::string& w) {
    if (w == "i")
        return 1;
    if (w == "he" || w == "she" || w == "it")
        return 3;
    if (w == "you" || w == "we" || w == "they")
        return 2;
    return 0;
}

// One wrong pair of subject and verb. `person` is a value of subject_person and `verb` is in lower
// case, as Word returns it. `subjectFix` is a pronoun that would suit the verb as it was written.
struct AgreementFix {
    int person;
    const char* verb;
    const char* verbFix;
    const char* subjectFix;  // the other correction, or null
};
// Each person and verb pair stands here once, so Agreement makes at most one group for a pair; a
// second row for the same pair would report the fault twice.
const AgreementFix kAgreement[] = {
    {1, "is", "am", "it"},
    {1, "are", "am", "we"},
    {3, "am", "is", "I"},
    {3, "are", "is", "they"},
    {2, "am", "are", "I"},
    {2, "is", "are", "it"},
    {2, "was", "were", "it"},
    {3, "have", "has", nullptr},
    {1, "has", "have", nullptr},
    {2, "has", "have", nullptr},
    {3, "do", "does", nullptr},
    {1, "does", "do", nullptr},
    {2, "does", "do", nullptr},
    {3, "don't", "doesn't", nullptr},
    {1, "doesn't", "don't", nullptr},
    {2, "doesn't", "don't", nullptr},
};

std::string third_person(const std::string& verb) {
    // The verb must be longer than the ending, which also keeps the look at the letter before a
    // final "y" inside the string.
    auto ends = [&](std::string_view e) { return verb.size() > e.size() && verb.ends_with(e); };
    if (verb == "go")
        return "goes";
    if (ends("s") || ends("x") || ends("z") || ends("ch") || ends("sh") || ends("o"))
        return verb + "es";
    // Only a consonant before the "y" changes it: "carry" gives "carries", but "play" falls
    // through to "plays".
    if (ends("y") && !one_of("aeiou", verb[verb.size() - 2]))
        return verb.substr(0, verb.size() - 1) + "ies";
    return verb + "s";
}

// Whether the word takes "an": it begins with a vowel sound.
bool takes_an(const std::string& word) {
    if (word.empty())
        return false;
    // Capitals and single letters are judged by the spoken name of the first letter: "an FBI
    // agent", but "a UN report", since U is not in the set.
    if (all_capitals(word) || (word.size() == 1 && std::isalpha((unsigned char)word[0])))
        return one_of("AEFHILMNORSX", char(std::toupper((unsigned char)word[0])));
    if (std::isdigit((unsigned char)word[0]))
        return word[0] == '8' || word.starts_with("11") || word.starts_with("18");
    std::string w = lower(word);
    for (const char* p : {"hour", "honest", "honor", "honour", "heir"})
        if (w.starts_with(p))
            return true;
    // These spellings open with a vowel letter but a consonant sound, as in "a European" or "a
    // one-way street", so they must be turned away before the first letter is tested.
    for (const char* p : {"eu", "ewe", "one", "once", "uni", "use", "usu", "uti", "ura", "ure",
                          "uro", "ubiq", "uk"})
        if (w.starts_with(p))
            return false;
    return one_of("aeiou", w[0]);
}

}  // namespace

// `offset` must lie between 0 and the size of the text. The result counts from `offset` and is
// above zero unless `offset` is at the end, so a caller that adds it each time moves forward.
int sentence_length(std::string_view text, int offset) {
    const size_t n = text.size();
    size_t i = size_t(offset);
    bool seen = false;  // a character other than blanks and line ends
    while (i < n) {
        const char c = text[i];
        // A two-byte character is passed over whole, so that its second byte is not taken for a
        // mark or a blank. A lead byte with nothing after it is handled as a plain character.
        if (text_is_lead(c) && i + 1 < n) {
            i += 2;
            seen = true;
            continue;
        }
        // Line ends before the first real character do not close the sentence; they become part of
        // its length. After it, "\r\n" counts as one line end.
        if (is_line_end(c) && seen) {
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            return int(i) - offset;
        }
        if (c == '.' || c == '!' || c == '?') {
            // Takes in a whole run of marks and then the closing quotes and brackets, so that
            // `?!"` stays with the sentence it ends.
            size_t j = i + 1;
            while (j < n && (text[j] == '.' || text[j] == '!' || text[j] == '?'))
                ++j;
            while (j < n && (text[j] == '"' || text[j] == '\'' || text[j] == ')' || text[j] == ']'))
                ++j;
            // The marks must be followed by a blank, a line end or the end of the text, which
            // keeps "3.14" in one piece.
            const bool ends = j == n || is_blank(text[j]) || is_line_end(text[j]);
            // The abbreviation test is for one bare full stop only: "Mr. Smith" goes on, while
            // "..." or ".)" before a blank ends the sentence.
            if (ends && !(c == '.' && j == i + 1 && abbreviation_before(text, i))) {
                // For "Hi.  \r\nNext" from offset 0, j goes from 3 past two blanks to 5 and past
                // the line end to 7, which is returned. A second line end would be left for the
                // next sentence.
                while (j < n && is_blank(text[j]))
                    ++j;
                if (j < n && text[j] == '\r')
                    ++j;
                if (j < n && text[j] == '\n')
                    ++j;
                return int(j) - offset;
            }
            i = j;
            seen = true;
            continue;
        }
        seen = seen || !(is_blank(c) || is_line_end(c));
        ++i;
    }
    return int(n) - offset;
}

// Works in two steps: it first cuts the tokens, with offsets into `s`, then tags them. Blanks and
// line ends make no token, so rules find gaps by comparing offsets.
void Analyser::Tokenise(std::string_view s, std::vector<Token>& tokens) const {
    tokens.clear();
    size_t i = 0;
    while (i < s.size()) {
        if (is_blank(s[i]) || is_line_end(s[i])) {
            ++i;
            continue;
        }
        Token t;
        t.start = int(i);
        size_t j = i + 1;
        // A two-byte character becomes a token of its own that is not a word.
        if (text_is_lead(s[i]) && j < s.size()) {
            ++j;
        } else if (is_alnum(s[i])) {
            t.word = true;
            // Apostrophes and hyphens inside words; points and commas inside numbers.
            while (j < s.size()) {
                if (is_alnum(s[j])) {
                    ++j;
                } else if (j + 1 < s.size() && is_alnum(s[j + 1]) &&
                           (s[j] == '\'' || s[j] == '-' ||
                            ((s[j] == '.' || s[j] == ',') &&
                             std::isdigit((unsigned char)s[j - 1]) &&
                             std::isdigit((unsigned char)s[j + 1])))) {
                    // The character after the joining mark is already known to be a letter or
                    // digit, so both are taken at once. "don't", "well-known" and "1,000.5" are
                    // one token each, while the point in "end." is left for a token of its own.
                    j += 2;
                } else {
                    break;
                }
            }
        }
        t.length = int(j - i);
        t.text = std::string(s.substr(i, j - i));
        tokens.push_back(std::move(t));
        i = j;
    }
    for (size_t k = 0; k < tokens.size(); ++k)
        tokens[k].tags = tokens[k].word ? Tags(tokens[k].text, k == 0) : std::vector<uint8_t>{1};
}

// Tags of the closed classes come from the catalogue; the open classes from
// the word lists, with the regular endings taken off.
std::vector<uint8_t> Analyser::Tags(const std::string& word, bool first) const {
    std::vector<uint8_t> tags;
    // Words with a digit skip the catalogue and the lists; the last character decides, so "1990"
    // gets 59 and "3rd" gets 60.
    if (has_digit(word))
        return {uint8_t(std::isdigit((unsigned char)word.back()) ? 59 : 60)};
    const std::string w = lower(word);
    auto closed = catalogue_.tags.find(w);
    if (closed != catalogue_.tags.end())
        return closed->second;
    // A capital inside the sentence settles the tag before the lists are read. On the first token
    // it proves nothing, so that word goes on to the lists.
    if (is_upper(word[0]) && !first)
        return {13};
    const WordClasses& wc = *res_.words;
    // Keeps at most three different tags. The tests below run in a fixed order, so for a word with
    // many readings the later ones are dropped, and moving a test can change the result.
    auto add = [&](uint8_t tag) {
        if (tags.size() < 3 && std::find(tags.begin(), tags.end(), tag) == tags.end())
            tags.push_back(tag);
    };
    // Takes `ending` off, puts `replacement` on and looks the stem up: "carries" without "ies" and
    // with "y" is "carry". At least two characters must remain as the stem.
    auto stem_in = [&](const std::unordered_set<std::string>& set, std::string_view ending,
                       std::string_view replacement = "") {
        if (w.size() <= ending.size() + 1 || !w.ends_with(ending))
            return false;
        std::string stem = w.substr(0, w.size() - ending.size());
        if (set.count(stem + std::string(replacement)))
            return true;
        // A doubled final consonant: stopped, running.
        return stem.size() > 2 && stem.back() == stem[stem.size() - 2] &&
               set.count(stem.substr(0, stem.size() - 1));
    };
    if (wc.noun.count(w))
        add(8);
    if (stem_in(wc.noun, "s") || stem_in(wc.noun, "es") || stem_in(wc.noun, "ies", "y"))
        add(10);
    if (wc.verb.count(w))
        add(45);
    if (stem_in(wc.verb, "s") || stem_in(wc.verb, "es") || stem_in(wc.verb, "ies", "y"))
        add(47);
    if (stem_in(wc.verb, "ed") || stem_in(wc.verb, "d") || stem_in(wc.verb, "ied", "y"))
        add(48);
    // The second call puts back a dropped "e": "making" gives "mak" and then "make".
    if (stem_in(wc.verb, "ing") || stem_in(wc.verb, "ing", "e"))
        add(50);
    if (wc.adj.count(w))
        add(5);
    if (stem_in(wc.adj, "er") || stem_in(wc.adj, "ier", "y"))
        add(6);
    if (stem_in(wc.adj, "est") || stem_in(wc.adj, "iest", "y"))
        add(7);
    if (wc.adv.count(w))
        add(53);
    // No list knew the word. Only the first token can still have a capital here, since later ones
    // returned above.
    if (tags.empty())
        add(is_upper(word[0]) ? 13 : 8);
    return tags;
}

// One run of the rules over the tokens of a sentence.
class Analyser::Pass {
public:
    // Keeps references only, so the arguments must outlive the Pass. `out` must start empty,
    // because Linkage takes an entry in it for a fault already found.
    Pass(const Analyser& a, const CheckRequest& r, const std::vector<Token>& t,
         std::vector<FindingGroup>& out)
        : a_(a), req_(r), t_(t), out_(out) {}

    // Spelling runs even when the request turns grammar off. Linkage has to stay last, as it
    // depends on what the others reported.
    void Run() {
        Spelling();
        if (!req_.grammar)
            return;
        WordPairs();
        Agreement();
        Punctuation();
        WordChoice();
        Linkage();
    }

private:
    // The rule of `code` when the level and its statuses let it report.
    const Rule* Use(const char* code) const {
        // Levels are bits counted from level 1, so level 2 tests the value 2. `level` must be 1 to
        // 3, since 0 would shift by a negative count. An empty `enabled` lets every rule through,
        // and a null result tells the caller to skip its check.
        const Rule* r = a_.catalogue_.Find(code);
        if (!r || !(r->levels & (1u << (req_.level - 1))) || (req_.enabled && !req_.enabled(*r)))
            return nullptr;
        return r;
    }

    // Needs valid token numbers with `first` not after `last`. The span runs from the start of one
    // to the end of the other, gaps included.
    Finding Make(const Rule* r, size_t first, size_t last) const {
        Finding f;
        f.rule = r;
        f.firstToken = int(first);
        f.lastToken = int(last);
        f.spanStart = t_[first].start;
        f.spanLength = t_[last].start + t_[last].length - f.spanStart;
        f.word = t_[first].text;
        return f;
    }

    // A finding of one token replaced by `proposal`.
    void Replace(const Rule* r, size_t i, const std::string& proposal) {
        Finding f = Make(r, i, i);
        f.proposal = match_case(proposal, t_[i].text);
        f.alternatives = {f.proposal};
        out_.push_back({f});
    }

    // Gives an empty string for punctuation and past the end, so rules can compare words without
    // checking bounds or kind first.
    std::string Word(size_t i) const {
        return i < t_.size() && t_[i].word ? lower(t_[i].text) : "";
    }

    // Also false for the last token, so a true result means that token i + 1 may be read.
    bool Adjacent(size_t i) const {
        return i + 1 < t_.size() && t_[i].start + t_[i].length == t_[i + 1].start;
    }

    // Whether token i can be the subject of the verb after it: it begins
    // the sentence, a clause or a part set off by punctuation.
    bool ClauseStart(size_t i) const {
        // Without this test "The man beside you is" would be faulted for "you is": "beside" starts
        // no clause, so "you" is not taken for the subject.
        if (i == 0)
            return true;
        const Token& before = t_[i - 1];
        return before.word ? kClauseStarters.count(lower(before.text)) > 0
                           : one_of(",;:\"(", before.text[0]);
    }

    void Spelling() {
        const Rule* r = Use("SP");
        if (!r)
            return;
        for (size_t i = 0; i < t_.size(); ++i) {
            const std::string& w = t_[i].text;
            // Words with digits or all in capitals are not checked. The personal words are tried
            // both as written and in lower case, before the speller is asked.
            if (!t_[i].word || has_digit(w) || all_capitals(w) || a_.personal_.count(w) ||
                a_.personal_.count(lower(w)) || a_.res_.speller->Known(w))
                continue;
            Finding f = Make(r, i, i);
            f.spelling = true;
            out_.push_back({f});
        }
    }

    void WordPairs() {
        const Rule* repeated = Use("RW");
        const Rule* article = Use("AN");
        const Rule* couldOf = Use("CO");
        const Rule* its = Use("IT");
        // Written as i + 1 < size because size - 1 would wrap round to a huge number when there
        // are no tokens.
        for (size_t i = 0; i + 1 < t_.size(); ++i) {
            const std::string w = Word(i), next = Word(i + 1);
            if (w.empty() || next.empty())
                continue;
            // "that that" and "had had" can be correct English, and has_letter leaves repeated
            // numbers alone.
            if (repeated && w == next && has_letter(w) && w != "that" && w != "had") {
                Finding f = Make(repeated, i + 1, i + 1);
                f.deleteSpan = true;
                // The deletion starts at the end of the first word, so the gap goes too: in "the
                // the cat" it starts at 3 and is 4 long, leaving "the cat".
                f.deleteStart = t_[i].start + t_[i].length;
                f.deleteLength = t_[i + 1].start + t_[i + 1].length - f.deleteStart;
                out_.push_back({f});
            }
            // Faulted when the article and the sound disagree. takes_an gets the word as written,
            // not `next`, because it treats capitals differently.
            if (article && (w == "a" || w == "an") && (w == "an") != takes_an(t_[i + 1].text))
                Replace(article, i, w == "a" ? "an" : "a");
            if (couldOf && next == "of" &&
                (w == "could" || w == "would" || w == "should" || w == "might" || w == "must"))
                Replace(couldOf, i + 1, "have");
            static const std::unordered_set<std::string> afterItIs = {
                "a", "an", "the", "not", "been", "being", "going", "very", "too", "so"};
            if (its && w == "its" && afterItIs.count(next))
                Replace(its, i, "it's");
            if (its && w == "it's" && next == "own")
                Replace(its, i, "its");
        }
    }

    void Agreement() {
        const Rule* agree = Use("AG");
        const Rule* third = Use("TS");
        for (size_t i = 0; i + 1 < t_.size(); ++i) {
            const int person = subject_person(Word(i));
            const std::string verb = Word(i + 1);
            if (!person || verb.empty() || !ClauseStart(i))
                continue;
            for (const AgreementFix& fix : kAgreement) {
                if (!agree || fix.person != person || verb != fix.verb)
                    continue;
                Finding verbFix = Make(agree, i + 1, i + 1);
                verbFix.proposal = match_case(fix.verbFix, t_[i + 1].text);
                verbFix.alternatives = {verbFix.proposal};
                FindingGroup group{verbFix};
                if (fix.subjectFix) {
                    Finding subjectFix = Make(agree, i, i);
                    // "I" is written in capitals wherever it stands.
                    subjectFix.proposal = i == 0 ? match_case(fix.subjectFix, t_[i].text)
                                                 : std::string(fix.subjectFix);
                    subjectFix.alternatives = {subjectFix.proposal};
                    group.push_back(subjectFix);
                }
                out_.push_back(group);
            }
            // For pairs outside the table: after "he", "she" or "it", a plain "walk" becomes
            // "walks".
            if (third && person == 3 && BareVerb(t_[i + 1]))
                Replace(third, i + 1, third_person(verb));
        }
    }

    // A verb in its plain form that cannot be read as anything else after a subject.
    bool BareVerb(const Token& t) const {
        // Each character must be a lower-case letter, which leaves out names and forms such as
        // "don't". Words the catalogue tags are left out too.
        const WordClasses& wc = *a_.res_.words;
        const std::string w = t.text;
        return t.word && std::all_of(w.begin(), w.end(), is_lower) && wc.verb.count(w) &&
               !wc.adv.count(w) && !a_.catalogue_.tags.count(w) && !w.ends_with("s") &&
               !w.ends_with("ed");
    }

    void Punctuation() {
        const Rule* before = Use("SB");
        const Rule* after = Use("SA");
        // Starts at 1 because each test looks at the token before.
        for (size_t i = 1; i < t_.size(); ++i) {
            const Token& p = t_[i];
            if (p.word || p.length != 1)
                continue;
            const bool closing = one_of(",.;:!?", p.text[0]);
            if (before && closing && t_[i - 1].word && !Adjacent(i - 1)) {
                Finding f = Make(before, i, i);
                f.deleteSpan = true;
                // Removes just the gap: in "Hello ,how" it starts at 5, where the word ends, and
                // is 1 long.
                f.deleteStart = t_[i - 1].start + t_[i - 1].length;
                f.deleteLength = p.start - f.deleteStart;
                out_.push_back({f});
            }
            // Adjacent must come before the reads of t_[i + 1], as it guards them. Asking for a
            // letter after the mark leaves times such as "10:30" alone.
            if (after && one_of(",;:", p.text[0]) && Adjacent(i) && t_[i + 1].word &&
                std::isalpha((unsigned char)t_[i + 1].text[0]) && t_[i - 1].word)
                Replace(after, i, p.text + " ");
        }
        FinalPunctuation();
        Capitals();
    }

    void FinalPunctuation() {
        const Rule* r = Use("FP");
        // Looks behind closing quotes and brackets for the real last token. In `He said "go"` that
        // is the word "go", so the mark is missing. A single token is never faulted.
        size_t last = t_.size();
        while (last > 0 && !t_[last - 1].word && one_of("\"')]", t_[last - 1].text[0]))
            --last;
        if (!r || last == 0 || t_.size() < 2 || !t_[last - 1].word)
            return;
        Finding f = Make(r, 0, t_.size() - 1);
        f.whole = true;
        f.proposal = std::string(req_.sentence.substr(f.spanStart, f.spanLength)) + ".";
        f.alternatives = {f.proposal};
        out_.push_back({f});
    }

    void Capitals() {
        const Rule* start = Use("CS");
        const Rule* pronoun = Use("LI");
        size_t first = 0;
        while (first < t_.size() && !t_[first].word && one_of("\"'(", t_[first].text[0]))
            ++first;
        const std::string& w = first < t_.size() ? t_[first].text : "";
        // A capital further on, as in "pH", shows that the small first letter is meant. A bare "i"
        // is left to the pronoun rule below, so it is not reported twice.
        if (start && t_.size() > first && t_[first].word && is_lower(w[0]) &&
            std::none_of(w.begin(), w.end(), is_upper) && w != "i") {
            std::string fixed = w;
            fixed[0] = char(std::toupper((unsigned char)w[0]));
            Replace(start, first, fixed);
        }
        for (size_t i = 0; pronoun && i < t_.size(); ++i) {
            const std::string& x = t_[i].text;
            // Only the first letter changes: "i'm" becomes "I" followed by "'m".
            if (x == "i" || x.starts_with("i'"))
                Replace(pronoun, i, "I" + x.substr(1));
        }
    }

    void WordChoice() {
        const Rule* contraction = Use("CT");
        const Rule* informal = Use("IN");
        for (size_t i = 0; i < t_.size(); ++i) {
            // The word is in lower case here, so a catalogue entry with a capital in its key would
            // not be found.
            const std::string w = Word(i);
            auto c = a_.catalogue_.contractions.find(w);
            if (contraction && c != a_.catalogue_.contractions.end())
                Replace(contraction, i, c->second);
            auto f = a_.catalogue_.informal.find(w);
            if (informal && f != a_.catalogue_.informal.end())
                Replace(informal, i, f->second);
        }
    }

    // A sentence that no other rule faulted but that the parser cannot link whole.
    void Linkage() {
        const Rule* r = Use("LK");
        const auto words =
            std::count_if(t_.begin(), t_.end(), [](const Token& t) { return t.word; });
        // Any earlier finding, even of spelling, stops this check. A missing parser only switches
        // it off, and fewer than two words are not worth parsing.
        if (!r || !out_.empty() || !a_.res_.parser || words < 2)
            return;
        Finding f = Make(r, 0, t_.size() - 1);
        f.whole = true;
        // Only kUnlinked is a fault; any other answer of the parser leaves the sentence
        // unreported.
        if (a_.res_.parser->Parse(std::string(req_.sentence.substr(f.spanStart, f.spanLength))) ==
            LinkParser::kUnlinked)
            out_.push_back({f});
    }

    const Analyser& a_;
    const CheckRequest& req_;
    const std::vector<Token>& t_;
    std::vector<FindingGroup>& out_;
};

void Analyser::Check(const CheckRequest& request, std::vector<Token>& tokens,
                     std::vector<FindingGroup>& groups) const {
    groups.clear();
    Tokenise(request.sentence, tokens);
    Pass(*this, request, tokens, groups).Run();
    // Takes the smallest start in the group, since Agreement puts the verb before the subject that
    // stands to its left.
    auto start = [](const FindingGroup& g) {
        int s = g.front().spanStart;
        for (const Finding& f : g)
            s = std::min(s, f.spanStart);
        return s;
    };
    // The stable sort keeps groups with the same start in the order the rules ran.
    std::stable_sort(
        groups.begin(), groups.end(),
        [&](const FindingGroup& a, const FindingGroup& b) { return start(a) < start(b); });
}

}  // namespace gcheck

// Turning FreeDict entries into lexicon source: which translations can be
// written with a conjugation type, in which word class and in what order.
#include <algorithm>
#include <cctype>
#include <map>

#include "dict/infl/infl.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"
#include "tools/dictimport/spelling.h"

namespace {

// The word feature that marks a verb of place in the lexicon, from the
// Japanese verb an imported sense translates to: being, living and staying
// (exist), going, coming, arriving and gathering (move), putting (placed).
// Transfer gives such a verb's place に, not で (フロリダに住む), and its
// The translations of an entry in the senses' order, except that one EDICT
// marks common (P) comes before one it does not: the everyday sense wins
// where the case frames do not decide (patience: 辛抱 before ソリティア). A
// verb's translation is looked up with and without its する.
std::vector<std::string> common_first(const ImpEntry& e, const ImpEdict& edict) {
    auto common = [&](const std::string& t) {
        const std::string suru = "する";
        auto at = edict.find(t);
        if (at == edict.end() && t.size() > suru.size() && t.ends_with(suru))
            at = edict.find(t.substr(0, t.size() - suru.size()));
        return at != edict.end() && at->second.count("P") > 0;
    };
    std::vector<std::string> out;
    for (const auto& sense : e.senses)
        out.insert(out.end(), sense.begin(), sense.end());
    std::stable_partition(out.begin(), out.end(), common);
    return out;
}

// purpose the stem and に (買いに行く).
std::string place_feature(const std::string& verb) {
    static const std::map<std::string, std::string> kPlaces = {
        {"住む", "exist"}, {"滞在する", "exist"}, {"泊まる", "exist"}, {"残る", "exist"},
        {"行く", "move"},  {"来る", "move"},      {"着く", "move"},    {"到着する", "move"},
        {"戻る", "move"},  {"帰る", "move"},      {"集まる", "move"},  {"置く", "placed"}};
    auto at = kPlaces.find(verb);
    return at == kPlaces.end() ? "" : at->second;
}

constexpr std::size_t kMaxHeadword = 40;
constexpr std::size_t kMaxPerGroup = 6;  // translations kept per word class

// EDICT verb classes and the conjugation type letters of the entry syntax.
const std::pair<const char*, char> kVerbClasses[] = {
    {"v5k-s", 'C'}, {"v5k", 'K'},  {"v5g", 'G'},   {"v5s", 'S'}, {"v5t", 'T'},   {"v5n", 'N'},
    {"v5b", 'B'},   {"v5m", 'M'},  {"v5r-i", 'R'}, {"v5r", 'R'}, {"v5aru", 'R'}, {"v5u-s", 'W'},
    {"v5u", 'W'},   {"v1-s", 'I'}, {"v1", 'I'},    {"vk", 'E'},  {"vs-i", 'X'},  {"vs-s", 'X'}};

// The dictionary ending each type letter needs.
std::string ending(char type) {
    switch (type) {
        case 'K':
        case 'C':
            return "く";
        case 'G':
            return "ぐ";
        case 'S':
            return "す";
        case 'T':
            return "つ";
        case 'N':
            return "ぬ";
        case 'B':
            return "ぶ";
        case 'M':
            return "む";
        case 'R':
        case 'I':
            return "る";
        case 'W':
            return "う";
        case 'E':
            return "くる";
        case 'X':
            return "する";
        case 'A':
            return "い";
        case 'V':
            return "な";
        case 'O':
            return "の";
        default:
            return "";
    }
}

// Japanese words only: kana, kanji, the long-vowel and repeat marks. Every
// character is two bytes, so endings compare at character boundaries.
bool japanese(const std::string& s) {
    if (s.empty() || s.size() % 2)
        return false;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        unsigned lead = static_cast<unsigned char>(s[i]),
                 trail = static_cast<unsigned char>(s[i + 1]);
        bool kana = lead == 0x82 || lead == 0x83;
        bool kanji = (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
        bool mark = lead == 0x81 && (trail == 0x5B || trail == 0x58);
        if (!kana && !kanji && !mark)
            return false;
    }
    return true;
}

// The tags of the longest tail of s (whole characters) that EDICT knows.
const std::set<std::string>* tailTags(const std::string& s, const ImpEdict& edict) {
    for (std::size_t i = 0; i + 2 <= s.size(); i += 2) {
        auto it = edict.find(s.substr(i));
        if (it != edict.end())
            return &it->second;
    }
    return nullptr;
}

bool has(const std::set<std::string>* tags, const char* t) {
    return tags && tags->count(t);
}

// An adjective's text and type: い adjectives as they stand, な and の
// adjectives with their ending added when EDICT gives the bare word.
bool adjective(const std::string& t, const ImpEdict& edict, std::string& text, char& type) {
    auto whole = edict.find(t);
    const std::set<std::string>* tags = whole == edict.end() ? nullptr : &whole->second;
    text = t;
    if (t.ends_with("い") && has(tailTags(t, edict), "adj-i"))
        type = 'A';
    else if (has(tags, "adj-na"))
        type = 'V', text += "な";
    else if (has(tags, "adj-no"))
        type = 'O', text += "の";
    else if (t.ends_with("な") && t.size() > 2 && edict.count(t.substr(0, t.size() - 2)))
        type = 'V';
    else if (t.ends_with("の") && t.size() > 2)
        type = 'O';
    else
        return false;
    return true;
}

// WordNet's irregular forms of a verb (past, participle, third person, -ing;
// "" where it gives none). WordNet does not say which form is which; a
// phrase's forms are judged by their first word. The -ing form ends so; a
// form the third-person suffix rules make is the third person (debusses); of
// two other forms the past participle is the one ending in "n" or "ne"
// (taken, gone); a single other form is both, unless it is the word with "n"
// added or ends in "en" (shown, proven, molten), which is the participle alone.
std::vector<std::string> listedVerbForms(const std::string& w,
                                         const std::vector<std::string>& listed) {
    std::size_t blank = std::min(w.find(' '), w.size());
    const std::string head = w.substr(0, blank), rest = w.substr(blank);
    std::vector<std::string> s(4), other, otherHeads;
    for (const auto& f : listed) {
        std::string fhead = f.ends_with(rest) ? f.substr(0, f.size() - rest.size()) : f;
        bool third = false;
        for (char code : std::string("01234"))
            third = third || fhead == imp_form_by_code(head, INFL_VERB, 3, code);
        if (fhead.ends_with("ing"))
            s[3] = f;
        else if (third)
            s[2] = f;
        else
            other.push_back(f), otherHeads.push_back(fhead);
    }
    if (other.size() == 1) {
        s[1] = other[0];
        if (otherHeads[0] != head + "n" && !otherHeads[0].ends_with("en"))
            s[0] = other[0];
    }
    if (other.size() > 1) {
        for (std::size_t i = 0; i < other.size(); ++i)
            if (otherHeads[i].ends_with("n") || otherHeads[i].ends_with("ne"))
                s[1] = other[i];
        for (const auto& f : other)
            if (f != s[1])
                s[0] = f;
        if (s[1].empty())
            s[1] = s[0];  // no form looked like a participle
    }
    return s;
}

// A verb's forms: WordNet's, else regular ones spelled by the word list. A
// phrase (give up) inflects its first word as that word's own forms are
// spelled: the core lexicon's forms when it is a core verb.
std::vector<std::string> verbForms(const std::string& w, const ImpWordNet& wn, const ImpCore& core,
                                   const ImpWords& words) {
    auto it = wn.verbForms.find(w);
    std::vector<std::string> s =
        it == wn.verbForms.end() ? std::vector<std::string>(4) : listedVerbForms(w, it->second);
    std::size_t blank = w.find(' ');
    std::vector<std::string> first;
    if (blank != std::string::npos) {
        std::string head = w.substr(0, blank);
        first = verbForms(head, wn, core, words);
        auto c = core.verbForms.find(head);
        for (std::size_t i = 0; i < first.size(); ++i) {
            if (c != core.verbForms.end() && !c->second[i].empty())
                first[i] = c->second[i];
            first[i] += w.substr(blank);
        }
    }
    for (int f = 0; f < 4; ++f)
        if (s[f].empty())
            s[f] =
                blank != std::string::npos ? first[f] : imp_choose_form(w, INFL_VERB, f + 1, words);
    return s;
}

// Whether w is the -ing form of a verb of the core or of WordNet (sleeping,
// swimming, writing): its stem, the stem with e, or the stem without its
// doubled consonant.
bool verbIngForm(const std::string& w, const ImpWordNet& wn, const ImpCore& core,
                 const ImpWords& words) {
    if (!w.ends_with("ing") || w.find(' ') != std::string::npos)
        return false;
    const std::string stem = w.substr(0, w.size() - 3);
    const bool doubled = stem.size() > 2 && stem.back() == stem[stem.size() - 2];
    for (const std::string& v :
         {stem, stem + "e", doubled ? stem.substr(0, stem.size() - 1) : ""}) {
        if (v.empty())
            continue;
        auto c = core.verbForms.find(v);
        auto s = wn.senses.find(v);
        if (c != core.verbForms.end()
                ? c->second.size() > 3 && c->second[3] == w
                : s != wn.senses.end() && s->second[1] > 0 && verbForms(v, wn, core, words)[3] == w)
            return true;
    }
    return false;
}

std::string nounClass(const std::string& w, const ImpWordNet& wn, const ImpWords& words) {
    auto it = wn.nounForms.find(w);
    return imp_class_line(
        "n", w,
        {it == wn.nounForms.end() ? imp_choose_form(w, INFL_NOUN, 1, words) : it->second.front()});
}

// Adjectives compare with -er and -est only where WordNet lists the forms.
std::string adjectiveClass(const std::string& w, const ImpWordNet& wn) {
    auto it = wn.adjForms.find(w);
    if (it == wn.adjForms.end())
        return "(a)";
    std::string er, est;
    for (const auto& f : it->second)
        (f.ends_with("est") ? est : er) = f;
    if (er.empty() || est.empty())
        return "(a)";
    return imp_class_line("a", w, {er, est});
}

bool headwordOk(const std::string& w) {
    if (w.empty() || w.size() > kMaxHeadword || !std::isalpha(static_cast<unsigned char>(w[0])))
        return false;
    return std::all_of(w.begin(), w.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '-';
    });
}

// "there is", "here is": a phrase ending in a form of be is a clause the
// grammar builds, not a verb.
bool clauseWithBe(const std::string& w) {
    std::size_t blank = w.rfind(' ');
    if (blank == std::string::npos)
        return false;
    static const std::set<std::string> be = {"be", "is", "are", "am", "was", "were"};
    return be.count(w.substr(blank + 1)) > 0;
}

// One word class of a headword: its class line and entry lines.
struct Group {
    int rank;  // WordNet senses of this part of speech (more first)
    std::string line;
    std::vector<std::string> entries;
};

}  // namespace

char imp_verb_type(const std::string& t, const ImpEdict& edict, bool* transitive) {
    *transitive = true;
    if (t.ends_with("する"))
        return 'X';
    const std::set<std::string>* tags = tailTags(t, edict);
    if (!tags)
        return 0;
    *transitive = !tags->count("vi") || tags->count("vt");
    for (const auto& [cls, type] : kVerbClasses)
        if (tags->count(cls))
            return t.ends_with(ending(type)) ? type : 0;
    return 0;
}

std::string imp_build(const std::vector<ImpEntry>& entries, const ImpEdict& edict,
                      const ImpWordNet& wn, const ImpCore& core, const ImpWords& words,
                      ImpStats& stats) {
    std::string out;
    for (std::size_t i = 0; i < entries.size();) {
        const std::string& word = entries[i].headword;
        std::size_t end = i;
        while (end < entries.size() && entries[end].headword == word)
            ++end;
        // A single letter is the letter's name (e: イー), which case-folded
        // look-ups would also find for the pronoun I.
        const bool inCore = core.classes.count(word) > 0;
        auto gap = core.lacks.find(word);
        std::string why = !headwordOk(word)  ? "headword not plain letters, blanks and hyphens"
                          : word.size() == 1 ? "a single letter"
                                             : "";
        if (!why.empty()) {
            stats.skipped[why] += static_cast<int>(end - i);
            i = end;
            continue;
        }
        auto wnCounts = wn.senses.find(word);
        std::map<std::string, Group> groups;
        // A noun takes the category of its most frequent WordNet sense.
        std::string lower = word, category;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (auto it = wn.nounCategory.find(lower); it != wn.nounCategory.end())
            category = it->second;
        for (; i < end; ++i) {
            const ImpEntry& e = entries[i];
            std::string cls = e.tag == "n" || e.tag == "pn" ? "n"
                              : e.tag == "v"                ? "v"
                              : e.tag == "adj"              ? "a"
                              : e.tag == "adv"              ? "adv"
                                                            : "";
            if (cls.empty()) {
                stats.skipped["part of speech <" + e.tag + "> is left to the core lexicon"]++;
                continue;
            }
            if (inCore && (gap == core.lacks.end() || gap->second != cls)) {
                stats.skipped["a word class left to the core lexicon"]++;
                continue;
            }
            if (cls == "v" && clauseWithBe(word)) {
                stats.skipped["a clause with be, left to the grammar"]++;
                continue;
            }
            int pos = cls == "n" ? 0 : cls == "v" ? 1 : cls == "a" ? 2 : 3;
            // An irregular form of another word (rose, stove) is imported only
            // in the other classes WordNet gives it as a lemma of its own.
            if (wn.inflected.count(word) &&
                (wnCounts == wn.senses.end() || wnCounts->second[pos] == 0 ||
                 (pos < 3 && wn.inflectedIn[pos].count(word)))) {
                stats.skipped["an inflected form of another word"]++;
                continue;
            }
            Group& g = groups[cls];
            if (g.line.empty()) {
                g.rank = wnCounts == wn.senses.end() ? 0 : wnCounts->second[pos];
                g.line = cls == "v"   ? imp_class_line("v", word, verbForms(word, wn, core, words))
                         : cls == "a" ? adjectiveClass(word, wn)
                         : cls == "adv" || e.tag == "pn" ? "(" + cls + ")"
                                                         : nounClass(word, wn, words);
            }
            for (const std::string& t : common_first(e, edict)) {
                if (g.entries.size() == kMaxPerGroup)
                    break;
                std::string text = t, body;
                bool transitive = true;
                char type = ' ';
                if (!japanese(t)) {
                    stats.skipped["translation not in Japanese script"]++;
                    continue;
                }
                if (cls == "v") {
                    type = imp_verb_type(t, edict, &transitive);
                    auto whole = edict.find(t);
                    if (!type && whole != edict.end() && whole->second.count("vs"))
                        type = 'X', text += "する";
                    if (!type) {
                        stats.skipped["verb translation without a verb class in EDICT"]++;
                        continue;
                    }
                    body = (transitive ? "it1:::" : "ii1:::") + place_feature(text) + ":" +
                           std::string(1, type) + "{" + text + "}" +
                           (transitive ? " [ON]{を}" : "");
                } else if (cls == "a") {
                    if (!adjective(t, edict, text, type)) {
                        stats
                            .skipped["adjective translation without an adjective class in EDICT"]++;
                        continue;
                    }
                    body = "adj::::" + std::string(1, type) + "{" + text + "}";
                } else if (cls == "adv") {
                    body = "av1:::: {" + text + "}";
                } else {
                    body = (e.tag == "pn" ? "nams:::" : "nous:::") + category + ": {" + text + "}";
                }
                if (std::find(g.entries.begin(), g.entries.end(), body) == g.entries.end())
                    g.entries.push_back(body);
            }
        }
        std::vector<Group*> order;
        for (auto& [cls, g] : groups)
            if (!g.entries.empty())
                order.push_back(&g);
        std::stable_sort(order.begin(), order.end(),
                         [](const Group* a, const Group* b) { return a->rank > b->rank; });
        if (order.empty()) {
            stats.skipped["no translation the entry syntax can hold"]++;
            continue;
        }
        // A verb's -ing form read as a noun weighs as the core's nouns of an
        // activity do ($), so that be with it is the progressive and a verb
        // with it takes the gerund (is sleeping, enjoys playing tennis).
        const bool ingNoun = groups.count("n") && verbIngForm(word, wn, core, words);
        // Classes added to a core headword follow the core's own at a
        // weight of their own, so that they are read only where none of the
        // core's readings parses.
        std::string block = (inCore ? "+" : "") + word + "\n";
        for (std::size_t k = 0; k < order.size(); ++k) {
            block += order[k]->line + "\n";
            const bool dear = ingNoun && order[k] == &groups["n"];
            for (const auto& body : order[k]->entries) {
                block += (inCore ? "=%" : dear ? "=$" : k == 0 ? "= " : "=@") + body + "\n";
                stats.senses++;
            }
        }
        std::string utf8;
        text_to_utf8(block, utf8);
        out += utf8;
        stats.headwords++;
    }
    return out;
}

// Derived words no source lists, made from the equivalents of their base
// words: -ly adverbs of adjectives, -ness nouns of adjectives, and -al, -ic
// adjectives of nouns.
#include <sstream>

#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"

namespace {

constexpr std::size_t kPerWord = 2;  // equivalents taken from the base word

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A derivation: the word's ending, what replaces it to give the base.
struct Rule {
    const char* ending;
    const char* base;
};
const Rule kAdverbRules[] = {{"ily", "y"}, {"ly", ""}, {"ly", "e"}, {"y", "e"}, {"ally", ""}};
const Rule kNessRules[] = {{"iness", "y"}, {"ness", ""}};
const Rule kAdjectiveRules[] = {{"ical", "y"}, {"ial", ""}, {"al", ""}, {"al", "e"},
                                {"ic", ""},    {"ic", "e"}, {"ic", "y"}};

// The headwords of lexicon sources (Shift-JIS) and the equivalents of their
// adjectives and nouns.
struct Bases {
    std::set<std::string> headwords;
    std::map<std::string, std::vector<std::string>> adjectives, nouns;
};

void readBases(const std::string& source, Bases& b) {
    std::istringstream in(source);
    std::string headword;
    for (std::string l; std::getline(in, l);) {
        if (l.empty() || l[0] == '#' || l[0] == '(')
            continue;
        if (l[0] != '=') {
            headword = l;
            b.headwords.insert(l);
            continue;
        }
        std::size_t open = l.find('{'), close = l.find('}', open);
        if (l.size() < 6 || open == std::string::npos || close == std::string::npos ||
            l.find('\\') != std::string::npos)
            continue;
        std::string pos = l.substr(2, 3), text = l.substr(open + 1, close - open - 1);
        auto& list = pos == "adj" ? b.adjectives[headword] : b.nouns[headword];
        if ((pos == "adj" || pos == "nou") && list.size() < kPerWord)
            list.push_back(text);
    }
}

// The equivalents of the first base of the word that has some.
template <std::size_t N>
const std::vector<std::string>* base(const std::string& word, const Rule (&rules)[N],
                                     const std::map<std::string, std::vector<std::string>>& m) {
    for (const Rule& r : rules) {
        std::string ending = r.ending;
        if (!endsWith(word, ending) || word.size() < ending.size() + 3)
            continue;
        auto it = m.find(word.substr(0, word.size() - ending.size()) + r.base);
        if (it != m.end() && !it->second.empty())
            return &it->second;
    }
    return nullptr;
}

bool kanjiLast(const std::string& t) {
    if (t.size() < 2)
        return false;
    unsigned lead = static_cast<unsigned char>(t[t.size() - 2]);
    return (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
}

// A noun's equivalent ends in kanji or katakana: FreeDict gives some nouns
// a verb or a phrase, which would not take の.
bool nounText(const std::string& t) {
    return kanjiLast(t) || (t.size() >= 2 && static_cast<unsigned char>(t[t.size() - 2]) == 0x83);
}

// The adverb of an adjective's equivalent: い gives く, な gives に, and の
// after kanji gives 的に (財政の, 財政的に); "" for any other.
std::string adverbOf(const std::string& t) {
    auto stem = [&](const char* e) { return t.substr(0, t.size() - std::string(e).size()); };
    if (endsWith(t, "い") && t.size() > 2)
        return stem("い") + "く";
    if (endsWith(t, "な") && t.size() > 2)
        return stem("な") + "に";
    if (endsWith(t, "の") && kanjiLast(stem("の")))
        return stem("の") + "的に";
    return "";
}

// The -ness noun of an adjective's equivalent: its stem and さ.
std::string nounOf(const std::string& t) {
    for (const char* e : {"い", "な"})
        if (endsWith(t, e) && t.size() > 2)
            return t.substr(0, t.size() - 2) + "さ";
    return "";
}

}  // namespace

std::vector<ImpEntry> imp_derived_entries(const std::vector<std::string>& sources,
                                          const ImpWordNet& wn) {
    Bases b;
    for (const auto& s : sources)
        if (std::string sjis; text_to_sjis(s, sjis) == 0)
            readBases(sjis, b);
    std::vector<ImpEntry> out;
    for (const auto& [word, counts] : wn.senses) {
        if (b.headwords.count(word) || wn.inflected.count(word) ||
            word.find_first_of(" -") != std::string::npos)
            continue;
        std::vector<std::string> adverbs, nouns, adjectives;
        auto derive = [&](const std::vector<std::string>* from, auto make,
                          std::vector<std::string>& to) {
            if (from)
                for (const auto& t : *from)
                    if (std::string d = make(t); !d.empty())
                        to.push_back(d);
        };
        if (counts[3] > 0)
            derive(base(word, kAdverbRules, b.adjectives), adverbOf, adverbs);
        if (counts[0] > 0)
            derive(base(word, kNessRules, b.adjectives), nounOf, nouns);
        if (counts[2] > 0)
            derive(
                base(word, kAdjectiveRules, b.nouns),
                [](const std::string& t) { return nounText(t) ? t + "の" : ""; }, adjectives);
        for (auto [tag, texts] :
             {std::pair{"adv", &adverbs}, std::pair{"n", &nouns}, std::pair{"adj", &adjectives}})
            if (!texts->empty())
                out.push_back({word, tag, {*texts}});
    }
    return out;
}

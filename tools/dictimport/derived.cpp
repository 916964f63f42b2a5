// Derived words no source lists, made from the equivalents of their base
// words by the derivations of a table.
#include <cctype>
#include <sstream>

#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"

namespace {

constexpr std::size_t kPerWord = 2;  // equivalents taken from the base word

// The word's ending (or beginning, for a prefix) and what replaces it to give
// the base.
struct Rule {
    const char* affix;
    const char* base;
};

// The equivalents of the adjectives, nouns (names included) and する verbs of lexicon sources
// (Shift-JIS).
struct Bases {
    std::map<std::string, std::vector<std::string>> adjectives, nouns, verbs;
    std::map<std::string, std::vector<std::string>> classes[4];  // by WordNet part of speech
};

void readBases(const std::string& source, Bases& b) {
    std::istringstream in(source);
    std::string headword;
    for (std::string l; std::getline(in, l);) {
        if (l.empty() || l[0] == '#' || l[0] == '(')
            continue;
        if (l[0] != '=') {
            headword = l;
            continue;
        }
        // Shift-JIS: a trail byte may read as '{', '}' or '\\' (能 is 0x94 0x5C).
        std::size_t open = imp_find_ascii(l, '{'), close = imp_find_ascii(l, '}', open);
        if (l.size() < 6 || open == std::string::npos || close == std::string::npos ||
            imp_find_ascii(l, '\\') != std::string::npos)
            continue;
        std::string pos = l.substr(2, 3), text = l.substr(open + 1, close - open - 1);
        bool verb = (pos[0] == 'i' && (pos[1] == 't' || pos[1] == 'i')) && l[open - 1] == 'X';
        auto& list = pos == "adj" ? b.adjectives[headword]
                     : verb       ? b.verbs[headword]
                                  : b.nouns[headword];
        if ((pos == "adj" || pos == "nou" || pos == "nam" || verb) && list.size() < kPerWord)
            list.push_back(text);
        int wordnetPos = pos == "nou"    ? 0
                         : pos[0] == 'i' ? 1
                         : pos == "adj"  ? 2
                         : pos == "av1"  ? 3
                                         : -1;
        if (wordnetPos >= 0 && b.classes[wordnetPos][headword].size() < kPerWord)
            b.classes[wordnetPos][headword].push_back(text);
    }
}

// The equivalents of the first base of the word that has some.
const std::vector<std::string>* base(const std::string& word, bool prefix,
                                     const std::vector<Rule>& rules,
                                     const std::map<std::string, std::vector<std::string>>& m) {
    for (const Rule& r : rules) {
        std::string affix = r.affix;
        if (word.size() < affix.size() + 3)
            continue;
        std::string stem;
        if (prefix && word.compare(0, affix.size(), affix) == 0)
            stem = r.base + word.substr(affix.size());
        else if (!prefix && word.ends_with(affix))
            stem = word.substr(0, word.size() - affix.size()) + r.base;
        else
            continue;
        auto it = m.find(stem);
        if (it != m.end() && !it->second.empty())
            return &it->second;
    }
    return nullptr;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool kanjiLast(const std::string& t) {
    if (t.size() < 2)
        return false;
    unsigned lead = static_cast<unsigned char>(t[t.size() - 2]);
    return (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
}

bool allKanji(const std::string& t) {
    for (std::size_t i = 0; i < t.size(); i += 2)
        if (!kanjiLast(t.substr(0, i + 2)))
            return false;
    return !t.empty() && t.size() % 2 == 0;
}

// A noun's equivalent ends in kanji or katakana: FreeDict gives some nouns
// a verb or a phrase, which would not take の.
bool nounText(const std::string& t) {
    return kanjiLast(t) || (t.size() >= 2 && static_cast<unsigned char>(t[t.size() - 2]) == 0x83);
}

// The adverb of an adjective's equivalent: い gives く, な gives に, and の
// after kanji gives 的に (財政の, 財政的に); "" for any other.
std::string adverbOf(const std::string& t, const ImpEdict&) {
    auto stem = [&](const char* e) { return t.substr(0, t.size() - std::string(e).size()); };
    if (t.ends_with("い") && t.size() > 2)
        return stem("い") + "く";
    if (t.ends_with("な") && t.size() > 2)
        return stem("な") + "に";
    if (t.ends_with("の") && kanjiLast(stem("の")))
        return stem("の") + "的に";
    return "";
}

// The -ness noun of an adjective's equivalent: its stem and さ.
std::string nounOf(const std::string& t, const ImpEdict&) {
    for (const char* e : {"い", "な"})
        if (t.ends_with(e) && t.size() > 2)
            return t.substr(0, t.size() - 2) + "さ";
    return "";
}

// The negative of an い or な adjective's equivalent, an い adjective itself
// (嬉しくない, 静かでない); の adjectives do not negate so simply (財政の).
std::string negativeOf(const std::string& t, const ImpEdict&) {
    if (t.ends_with("い") && t.size() > 2)
        return t.substr(0, t.size() - 2) + "くない";
    if (t.ends_with("な") && t.size() > 2)
        return t.substr(0, t.size() - 2) + "でない";
    return "";
}

enum Source { kAdjectives, kNouns, kVerbs };
const char* const kTags[] = {"n", "v", "adj", "adv"};  // by WordNet part of speech

// A derivation: the derived word's WordNet part of speech (0-3) and word
// class, where its base is found, the affixes, and how the base's equivalent
// becomes the word's. Of the derivations that give a word a class, the first
// that finds a base wins.
struct Derivation {
    int pos;
    const char* tag;
    Source from;
    bool prefix;
    std::vector<Rule> rules;
    std::string (*make)(const std::string&, const ImpEdict&);
};

std::string withNo(const std::string& t, const ImpEdict&) {
    return nounText(t) ? t + "の" : "";
}

// -less: without the noun (終わりのない).
std::string without(const std::string& t, const ImpEdict&) {
    return nounText(t) ? t + "のない" : "";
}

// non- nouns of kanji nouns (非会員).
std::string nonNoun(const std::string& t, const ImpEdict&) {
    return allKanji(t) ? "非" + t : "";
}

// re- verbs of kanji する verbs (再確認する).
std::string again(const std::string& t, const ImpEdict&) {
    return t.ends_with("する") && allKanji(t.substr(0, t.size() - 4)) ? "再" + t : "";
}

// The verb of a noun's equivalent that EDICT lets take する (否認: 否認する).
std::string suruVerb(const std::string& t, const ImpEdict& edict) {
    auto e = edict.find(t);
    return e != edict.end() && e->second.count("vs") ? t + "する" : "";
}

// -ive adjectives of kanji する verbs: X的な where EDICT has X的 (生産的な),
// else Xの (立法の).
std::string active(const std::string& t, const ImpEdict& edict) {
    if (!t.ends_with("する") || !allKanji(t.substr(0, t.size() - 4)))
        return "";
    std::string stem = t.substr(0, t.size() - 4);
    return edict.count(stem + "的") ? stem + "的な" : stem + "の";
}

// The equivalent of a hyphenated compound built from the first equivalents of
// its parts (Shift-JIS): each part before the last is a noun ending in kanji
// or katakana or an adjective; a noun compound ends in such a noun (高い圧力),
// an adjective ends in one and takes の (深い海の) or, after nouns only, ends
// in an adjective (空高い). "" when a part is missing.
std::string compound(const std::string& word, int pos, const Bases& b) {
    std::vector<std::string> parts;
    for (std::size_t at = 0, dash; at <= word.size(); at = dash + 1) {
        dash = word.find('-', at);
        if (dash == std::string::npos)
            dash = word.size();
        parts.push_back(word.substr(at, dash - at));
    }
    auto first = [](const std::map<std::string, std::vector<std::string>>& m,
                    const std::string& w) {
        auto it = m.find(w);
        return it == m.end() || it->second.empty() ? std::string() : it->second[0];
    };
    auto noun = [&](const std::string& w) {
        std::string t = first(b.nouns, w);
        return nounText(t) ? t : std::string();
    };
    if (parts.size() < 2 || (pos != 0 && pos != 2))
        return "";
    std::string text;
    bool nounsOnly = true;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        std::string t = noun(parts[i]);
        if (t.empty()) {
            t = first(b.adjectives, parts[i]);
            nounsOnly = false;
        }
        if (t.empty())
            return "";
        text += t;
    }
    if (std::string last = noun(parts.back()); !last.empty())
        return text + last + (pos == 2 ? "の" : "");
    std::string last = first(b.adjectives, parts.back());
    return pos == 2 && nounsOnly && !last.empty() ? text + last : "";
}

// The nouns the first synset of an adjective relates to, as WordNet's
// pertainym pointers from that lemma or from the whole synset give them.
std::vector<std::string> related_nouns(const std::string& word, const ImpWordNet& wn) {
    std::vector<std::string> out;
    auto first = wn.firstSynset[2].find(word);
    if (first == wn.firstSynset[2].end())
        return out;
    auto lemmas = wn.synsetLemmas[2].find(first->second);
    auto pointers = wn.pertainyms.find(first->second);
    if (lemmas == wn.synsetLemmas[2].end() || pointers == wn.pertainyms.end())
        return out;
    int number = 0;
    for (std::size_t i = 0; i < lemmas->second.size(); ++i)
        if (lower(lemmas->second[i]) == word)
            number = int(i) + 1;
    for (const auto& p : pointers->second) {
        auto nouns = wn.synsetLemmas[0].find(p.noun);
        if ((p.from == 0 || p.from == number) && nouns != wn.synsetLemmas[0].end() &&
            std::size_t(p.to) <= nouns->second.size())
            out.push_back(nouns->second[p.to == 0 ? 0 : p.to - 1]);
    }
    return out;
}

// clang-format off
const Derivation kDerivations[] = {
    {3, "adv", kAdjectives, false, {{"ily", "y"}, {"ly", ""}, {"ly", "e"}, {"y", "e"}, {"ally", ""}}, adverbOf},
    {0, "n", kAdjectives, false, {{"iness", "y"}, {"ness", ""}}, nounOf},
    {0, "n", kNouns, true, {{"non", ""}}, nonNoun},
    {2, "adj", kNouns, false, {{"ical", "y"}, {"ial", ""}, {"al", ""}, {"al", "e"}, {"ic", ""},
                               {"ic", "e"}, {"ic", "y"}, {"ic", "o"}, {"ic", "ics"}, {"ical", "ics"}, {"ial", "y"}, {"al", "a"},
                               {"ary", ""}, {"ary", "e"}, {"ular", "ule"}, {"ular", ""}, {"ious", "y"},
                               {"ous", "y"}, {"ous", ""}, {"ly", ""}}, withNo},
    {2, "adj", kNouns, false, {{"less", ""}}, without},
    {2, "adj", kVerbs, false, {{"ive", "e"}, {"ative", "e"}, {"ative", ""}, {"ive", ""}, {"tive", "e"}}, active},
    {2, "adj", kAdjectives, true, {{"un", ""}}, negativeOf},
    {1, "v", kVerbs, true, {{"re", ""}}, again},
    {1, "v", kNouns, false, {{"ize", "ization"}, {"ise", "isation"}, {"ify", "ification"}, {"ate", "ation"},
                             {"t", "tion"}, {"ss", "ssion"}, {"", "ment"}}, suruVerb},
};
// clang-format on

}  // namespace

std::vector<ImpEntry> imp_derived_entries(const std::vector<std::string>& sources,
                                          const ImpWordNet& wn, const ImpEdict& edict,
                                          const ImpKnown& known, bool affixesOnly) {
    Bases b;
    for (const auto& s : sources)
        if (std::string sjis; text_to_sjis(s, sjis) == 0)
            readBases(sjis, b);
    const std::map<std::string, std::vector<std::string>>* maps[] = {&b.adjectives, &b.nouns,
                                                                     &b.verbs};
    std::vector<ImpEntry> out;
    for (const auto& [word, counts] : wn.senses) {
        // Letters and two-letter words are abbreviations more often than not.
        if (wn.inflected.count(word) || word.find(' ') != std::string::npos || word.size() < 3)
            continue;
        std::set<std::string> done;
        for (const char* tag : kTags)
            if (imp_known(known, word, tag))
                done.insert(tag);
        if (imp_participle_of_known_verb(word, known))
            done.insert("adj");
        for (const Derivation& d : kDerivations) {
            if (counts[d.pos] == 0 || done.count(d.tag))
                continue;
            std::vector<std::string> texts;
            if (auto* from = base(word, d.prefix, d.rules, *maps[d.from]))
                for (const auto& t : *from)
                    if (std::string made = d.make(t, edict); !made.empty())
                        texts.push_back(made);
            if (!texts.empty()) {
                out.push_back({word, d.tag, {texts}});
                done.insert(d.tag);
            }
        }
        if (affixesOnly)
            continue;
        // Else, for an adjective, the noun it relates to with の.
        if (counts[2] > 0 && !done.count("adj"))
            for (const auto& noun : related_nouns(word, wn)) {
                // The noun as WordNet writes it (Middle Ages), else in lower
                // case (Moon: moon).
                auto it = b.nouns.find(noun);
                if (it == b.nouns.end() || it->second.empty())
                    it = b.nouns.find(lower(noun));
                std::vector<std::string> texts;
                for (const auto& t : it == b.nouns.end() ? std::vector<std::string>() : it->second)
                    if (std::string made = withNo(t, edict); !made.empty())
                        texts.push_back(made);
                if (!texts.empty()) {
                    out.push_back({word, "adj", {texts}});
                    done.insert("adj");
                    break;
                }
            }
        // Else a synonym's: the first other lemma of the word's most frequent
        // synset that has equivalents in that class. Not for a core word's
        // gap: a synonym of a frequent word too often has another sense.
        auto k = known.find(word);
        const bool core = k != known.end() && k->second.count("core");
        for (int pos = 0; pos < 4 && !core; ++pos) {
            const char* tag = kTags[pos];
            auto first = wn.firstSynset[pos].find(word);
            if (counts[pos] == 0 || done.count(tag) || first == wn.firstSynset[pos].end())
                continue;
            auto lemmas = wn.synsetLemmas[pos].find(first->second);
            if (lemmas == wn.synsetLemmas[pos].end())
                continue;
            for (const auto& other : lemmas->second) {
                auto texts = b.classes[pos].find(other);
                if (other != word && texts != b.classes[pos].end()) {
                    out.push_back({word, tag, {texts->second}});
                    done.insert(tag);
                    break;
                }
            }
        }
        // Else, for a hyphenated compound, one built from its parts.
        for (int pos : {0, 2})
            if (counts[pos] > 0 && !done.count(kTags[pos]))
                if (std::string t = compound(word, pos, b); !t.empty()) {
                    out.push_back({word, kTags[pos], {{t}}});
                    done.insert(kTags[pos]);
                }
        // A verb WordNet lists whose noun's equivalent EDICT lets take する
        // (slice: スライス, スライスする).
        auto noun = b.nouns.find(word);
        if (counts[1] > 0 && !done.count("v") && noun != b.nouns.end()) {
            std::vector<std::string> texts;
            for (const auto& t : noun->second)
                if (std::string verb = suruVerb(t, edict); !verb.empty())
                    texts.push_back(verb);
            if (!texts.empty())
                out.push_back({word, "v", {texts}});
        }
    }
    return out;
}

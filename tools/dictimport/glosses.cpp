// EDICT read backwards: a Japanese entry whose gloss is one English word (or
// "to" and one word for a verb) gives that word an equivalent, for WordNet
// lemmas and word classes that neither the core nor FreeDict has.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "tools/dictimport/dictimport.h"

namespace {

constexpr std::size_t kPerClass = 3;  // equivalents kept per word and word class

// Entries that are parts of words, set expressions or words of another
// register than a document's.
const char* const kSkipTags[] = {"pref", "n-pref", "suf",  "n-suf", "exp", "arch",  "obs",
                                 "obsc", "rare",   "vulg", "X",     "sl",  "derog", "male-sl",
                                 "fem",  "col",    "id",   "prt",   "int", "conj",  "ctr"};

// Tells tag lists such as "adj-na,vs" from other notes in brackets: a blank or a capital other
// than X rules a group out, so (P) adds no tag.
bool tagGroup(const std::string& g) {
    return !g.empty() && std::all_of(g.begin(), g.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == ',' || c == 'X';
    });
}

// "vulg" begins with v as the verb classes do, so it is ruled out by name; taken for a part of
// speech, it would replace the tags in force instead of joining them.
bool posTag(const std::string& t) {
    static const std::set<std::string> plain = {"n",   "adv",  "exp", "pref", "suf",
                                                "int", "conj", "prt", "ctr",  "pn"};
    return plain.count(t) || (t.rfind("v", 0) == 0 && t != "vulg") || t.rfind("adj", 0) == 0 ||
           t.rfind("n-", 0) == 0 || t.rfind("adv-", 0) == 0;
}

// Capitals, blanks and brackets all fail, which keeps out names, phrases and glosses that still
// carry a note.
bool plainWord(const std::string& w) {
    return w.size() > 1 && std::all_of(w.begin(), w.end(),
                                       [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

bool any(const std::set<std::string>& tags, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (tags.count(n))
            return true;
    return false;
}

// The v1 and v5 classes match by prefix (v5k, v1-s) but "vs" and "vk" only whole; vi or vt alone
// does not make a verb.
bool verbTags(const std::set<std::string>& t) {
    for (const auto& tag : t)
        if (tag.rfind("v5", 0) == 0 || tag.rfind("v1", 0) == 0 || tag == "vs" || tag == "vk")
            return true;
    return false;
}

struct Candidate {
    int rank;  // lower first: common entries, a leading gloss, a short sense
    std::string japanese;
};

}  // namespace

// Undoes the spelling rules of -ed and looks for the verb among the known words: baked finds bake,
// stopped finds stop, tried finds try. Five letters at least leave a stem of three, which keeps
// the index n - 2 in range.
bool imp_participle_of_known_verb(const std::string& word, const ImpKnown& known) {
    if (word.size() < 5 || word.compare(word.size() - 2, 2, "ed") != 0)
        return false;
    auto verb = [&](const std::string& base) {
        auto k = known.find(base);
        return k != known.end() && k->second.count("v") != 0;
    };
    const std::string stem = word.substr(0, word.size() - 2);
    const std::size_t n = stem.size();
    return verb(stem) || verb(stem + "e") ||
           (n > 2 && stem[n - 1] == stem[n - 2] && verb(stem.substr(0, n - 1))) ||
           (stem[n - 1] == 'i' && verb(stem.substr(0, n - 1) + "y"));
}

void imp_add_known(const std::string& source, bool core, ImpKnown& known) {
    for (const auto& g : imp_source_groups(source)) {
        auto& classes = known[g.headword];
        if (core)
            classes.insert("core");
        // The class names become those imp_edict_entries asks for. Calls add to the same sets, so
        // several sources can fill one map.
        classes.insert(g.wordClass == "a" ? "adj" : g.wordClass[0] == 'v' ? "v" : g.wordClass);
    }
}

void imp_add_gaps(const ImpCore& core, ImpKnown& known) {
    for (const auto& [word, cls] : core.lacks)
        known[word].insert("lacks " + cls);
}

// A core word counts as known in every class except those marked as lacking, any other word only
// in its listed classes. With {core, v, lacks n} the noun is unknown, but the adjective is known.
bool imp_known(const ImpKnown& known, const std::string& word, const std::string& cls) {
    auto it = known.find(word);
    if (it == known.end() || it->second.count(cls))
        return it != known.end();
    return it->second.count("core") && !it->second.count("lacks " + cls);
}

// Glosses from many lines can name the same English word, so candidates are gathered over the
// whole text before any are ranked. The known words must be filled in first. The result is ordered
// by word, then by class.
std::vector<ImpEntry> imp_edict_entries(const std::string& sjisText, const ImpWordNet& wn,
                                        const ImpKnown& known) {
    // english word -> word class ("n", "v", "adj", "adv") -> candidates
    std::map<std::string, std::map<std::string, std::vector<Candidate>>> found;
    std::istringstream in(sjisText);
    for (std::string l; std::getline(in, l);) {
        std::size_t slash = l.find(" /");
        if (slash == std::string::npos)
            continue;
        std::string heads = l.substr(0, slash), japanese = heads.substr(0, heads.find(' '));
        // In Shift-JIS the second byte of a character can equal a bracket (ー ends in 0x5B), so a
        // plain find could stop inside a word. Blank and slash never occur as second bytes.
        std::size_t open = imp_find_ascii(heads, '['), close = imp_find_ascii(heads, ']');
        std::string reading = open != std::string::npos && close > open
                                  ? heads.substr(open + 1, close - open - 1)
                                  : japanese;
        bool common = l.find("/(P)/") != std::string::npos;
        std::vector<std::string> glosses;
        std::istringstream parts(l.substr(slash + 2));
        for (std::string g; std::getline(parts, g, '/');)
            glosses.push_back(g);
        std::set<std::string> tags;
        int position = 0, senseSize = 0;
        for (std::size_t k = 0; k < glosses.size(); ++k) {
            std::string g = glosses[k];
            bool newSense = false;
            std::set<std::string> groupTags;
            // Leading "(tags) (2) (field)" groups: tags, a sense number.
            while (!g.empty() && g[0] == '(') {
                std::size_t end = g.find(')');
                if (end == std::string::npos)
                    break;
                std::string group = g.substr(1, end - 1);
                if (!group.empty() && std::all_of(group.begin(), group.end(), ::isdigit))
                    newSense = true;
                else if (tagGroup(group)) {
                    std::istringstream t(group);
                    for (std::string tag; std::getline(t, tag, ',');)
                        groupTags.insert(tag);
                }
                // Removes the group and the blank after it: "(n) (2) dog" becomes "(2) dog", and
                // the loop goes on with the sense number.
                g.erase(0, std::min(g.size(), end + 2));
            }
            // Part-of-speech tags hold until a sense gives others; the rest
            // (uk, fields) belong to their sense.
            if (std::any_of(groupTags.begin(), groupTags.end(), posTag)) {
                tags = groupTags;
            } else {
                // After "(n) (1) (uk) ..." the tags are n and uk; a following "(2) (arch)" drops
                // uk, keeps n and adds arch.
                if (newSense)
                    std::erase_if(tags, [](const std::string& t) { return !posTag(t); });
                tags.insert(groupTags.begin(), groupTags.end());
            }
            if (newSense || k == 0) {
                position = 0, senseSize = 0;
                // The sense's size runs up to the next gloss that opens with a bracket: in "(1)
                // dog/hound/(2) spy/(P)/" the senses count two and one.
                for (std::size_t j = k; j < glosses.size() && (j == k || glosses[j][0] != '('); ++j)
                    ++senseSize;
            }
            // Counted before the checks below, so a rejected gloss still pushes later ones down
            // the ranking.
            ++position;
            if (std::any_of(std::begin(kSkipTags), std::end(kSkipTags),
                            [&](const char* s) { return tags.count(s) > 0; }))
                continue;
            // A trailing note narrows the sense ("to vouch (for)", "lead
            // (metal)"); such a gloss ranks after the plain ones.
            int noted = 0;
            if (std::size_t note = g.find(" ("); note != std::string::npos && g.back() == ')' &&
                                                 g.find('(', note + 2) == std::string::npos) {
                g.erase(note);
                noted = 500;
            }
            bool verb = g.rfind("to ", 0) == 0;
            std::string word = verb ? g.substr(3) : g;
            if (!plainWord(word))
                continue;
            auto counts = wn.senses.find(word);
            if (counts == wn.senses.end())
                continue;
            // A word tagged uk is usually written in kana, so its reading is given in place of the
            // headword.
            const std::string& text = tags.count("uk") ? reading : japanese;
            // The size is capped at 19 so that it cannot outweigh one position, worth 20. The
            // second gloss of a common entry's three-gloss sense gets 0 + 0 + 40 + 3 = 43; a lone
            // gloss of an uncommon entry gets 1000 + 20 + 1 = 1021.
            Candidate c{(common ? 0 : 1000) + noted + position * 20 + std::min(senseSize, 19),
                        text};
            auto add = [&](const char* cls, int pos) {
                if (counts->second[pos] > 0 && !imp_known(known, word, cls))
                    found[word][cls].push_back(c);
            };
            if (verb && verbTags(tags))
                add("v", 1);
            // A gloss with "to" must not reach the noun test: in an entry tagged n and vs, "study"
            // gives a noun but "to study" only a verb.
            if (verb)
                continue;
            if (tags.count("n"))
                add("n", 0);
            if (any(tags, {"adj-i", "adj-na", "adj-no"}) &&
                !imp_participle_of_known_verb(word, known))
                add("adj", 2);
            if (tags.count("adv"))
                add("adv", 3);
        }
    }
    std::vector<ImpEntry> out;
    for (auto& [word, classes] : found)
        for (auto& [cls, candidates] : classes) {
            // Equal ranks keep the order of the EDICT lines, so the same input gives the same
            // choice.
            std::stable_sort(
                candidates.begin(), candidates.end(),
                [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
            std::vector<std::string> texts;
            // Duplicates are dropped after sorting, so a repeated equivalent keeps its best place
            // and does not use up another of the three.
            for (const auto& c : candidates)
                if (texts.size() < kPerClass &&
                    std::find(texts.begin(), texts.end(), c.japanese) == texts.end())
                    texts.push_back(c.japanese);
            out.push_back({word, cls, {texts}});
        }
    return out;
}

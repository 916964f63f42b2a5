// Headwords made from verbs' forms: the second spellings of weak forms that
// the word list has beside the form a source gives (spilt and spilled,
// travelled and traveled, leapt beside leaped), and adjectives of participles (well-trained,
// unimproved).
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dict/infl/infl.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"
#include "tools/dictimport/spelling.h"

namespace {

// Forms 1, 2 and 4 of a verb (past, participle, -ing) with the code letter of
// a headword that is that form and the suffixes that turn a frame's base name
// (it1, ii3) into the form's names (vt1c; pt1; rt1, gt1s).
struct FormSlot {
    int form;
    char code;
    const char* names[2];
};
constexpr FormSlot kSlots[] = {
    {1, 'c', {"v.c", nullptr}}, {2, 'p', {"p.", nullptr}}, {4, 'g', {"r.", "g.s"}}};

bool verbClass(const std::string& cls) {
    return cls == "v" || cls == "vi" || cls == "vt";
}

// A frame's entry line "= it1::::X{...} [ON]{を}" as the form's name, or ""
// for another part of speech (be, have, do and the rest keep their forms).
std::string formEntry(const std::string& line, const char* name) {
    if (line.size() < 6 || line[2] != 'i' || (line[3] != 't' && line[3] != 'i') || line[5] != ':')
        return "";
    std::string pos = name;
    const std::size_t dot = pos.find('.');
    pos.replace(dot, 1, std::string(1, line[3]) + line[4]);
    return line.substr(0, 2) + pos + line.substr(5);
}

// A weak form beside which the regular one is the same word spelled another
// way (spilt, lit, travelled, travelling). Beside a strong form (tore, hid,
// rang) the regular spelling is most often another verb (teared, hided,
// ringed).
bool weak(const std::string& form) {
    auto ends = [&](const std::string& tail) {
        return form.size() > tail.size() &&
               form.compare(form.size() - tail.size(), tail.size(), tail) == 0;
    };
    return ends("t") || ends("ed") || ends("ing");
}

// The weak past in -t beside a past in -ed, as British English writes it for
// short verbs whose last consonant follows a long vowel or another consonant
// (leapt, dreamt, learnt, burnt; spelt, spilt with one l): the candidates,
// which the word list decides; none after a short vowel (rap: rapt is an
// adjective) or for longer verbs (conjoin: conjoint).
std::vector<std::string> tPasts(const std::string& verb) {
    auto vowel = [](char c) { return std::strchr("aeiou", c) != nullptr; };
    const std::size_t n = verb.size();
    if (n < 4 || n > 5 || vowel(verb[n - 1]) || (vowel(verb[n - 2]) && !vowel(verb[n - 3])))
        return {};
    std::vector<std::string> out = {verb + "t"};
    if (verb.ends_with("ll"))
        out.push_back(verb.substr(0, n - 1) + "t");
    return out;
}

// The passive state of a verb's equivalent (UTF-8) by its conjugation type,
// in Shift-JIS: 訓練する 訓練されている, 書く 書かれている, 建てる 建てられて
// いる; "" for a type without one here.
std::string passiveState(const std::string& utf8, char type) {
    static const std::map<char, std::pair<std::string, std::string>> kEndings = {
        {'X', {"する", "されている"}}, {'K', {"く", "かれている"}}, {'C', {"く", "かれている"}},
        {'G', {"ぐ", "がれている"}},   {'S', {"す", "されている"}}, {'T', {"つ", "たれている"}},
        {'N', {"ぬ", "なれている"}},   {'B', {"ぶ", "ばれている"}}, {'M', {"む", "まれている"}},
        {'R', {"る", "られている"}},   {'W', {"う", "われている"}}, {'I', {"る", "られている"}}};
    auto e = kEndings.find(type);
    std::string t;
    if (e == kEndings.end() || text_to_sjis(utf8, t) != 0 || t.size() <= e->second.first.size() ||
        t.compare(t.size() - e->second.first.size(), e->second.first.size(), e->second.first) != 0)
        return "";
    return t.replace(t.size() - e->second.first.size(), std::string::npos, e->second.second);
}

// The verb groups of the sources, one word each, and every headword and form.
struct Verbs {
    std::set<std::string> headwords, forms;
    std::vector<ImpSourceGroup> groups;
};

Verbs readVerbs(const std::vector<std::string>& sources) {
    Verbs v;
    for (const auto& text : sources)
        for (auto& g : imp_source_groups(text)) {
            v.headwords.insert(g.headword);
            std::vector<std::string> made;
            if (imp_group_forms(g.headword, g.wordClass, g.codes, g.irregulars, &made))
                v.forms.insert(made.begin(), made.end());
            if (verbClass(g.wordClass) && g.headword.find(' ') == std::string::npos)
                v.groups.push_back(std::move(g));
        }
    return v;
}

}  // namespace

namespace {

// Adjectives of verbs' participles: name(participle) is the adjective's
// headword ("" for none); its text is `before` (Shift-JIS) and the passive
// state of each transitive sense, negated for a negative (UTF-8 lines).
std::string participleAdjectives(const std::vector<ImpSourceGroup>& groups,
                                 const std::set<std::string>& headwords,
                                 const std::function<std::string(const std::string&)>& name,
                                 const std::string& before, bool negative) {
    std::map<std::string, std::string> out;  // headword -> entry lines
    for (const auto& g : groups) {
        std::vector<std::string> made;
        if (!imp_group_forms(g.headword, g.wordClass, g.codes, g.irregulars, &made) ||
            made[1].empty())
            continue;
        const std::string word = name(made[1]);
        if (word.empty() || headwords.count(word))
            continue;
        for (const auto& line : g.entries) {
            std::size_t open = line.find('{'), close = line.find('}');
            if (line.size() < 6 || line.compare(2, 2, "it") != 0 || open == std::string::npos ||
                close < open)
                continue;
            std::string state =
                passiveState(line.substr(open + 1, close - open - 1), line[open - 1]);
            if (negative && !state.empty())
                state.replace(state.size() - 4, 4, "いない");  // ている: ていない
            std::string entry;
            if (state.empty() || text_to_utf8(std::string("= adj::::") + (negative ? "A{" : "I{") +
                                                  before + state + "}\n",
                                              entry) != 0)
                continue;
            if (out[word].find(entry) == std::string::npos)
                out[word] += entry;
        }
    }
    std::string text;
    for (const auto& [word, entries] : out)
        if (!entries.empty())
            text += word + "\n(a)\n" + entries;
    return text;
}

}  // namespace

std::string imp_well_compounds(const std::vector<std::string>& sources, std::size_t coreSources) {
    const Verbs core =
        readVerbs(std::vector<std::string>(sources.begin(), sources.begin() + coreSources));
    return participleAdjectives(
        core.groups, readVerbs(sources).headwords,
        [](const std::string& participle) { return "well-" + participle; }, "よく", false);
}

std::string imp_un_participles(const std::vector<std::string>& sources, const ImpWordNet& wn) {
    const Verbs all = readVerbs(sources);
    // A word that is itself the participle of a WordNet verb is no un- word
    // (unionized: unionize).
    auto verb = [&wn](const std::string& w) {
        auto it = wn.senses.find(w);
        return it != wn.senses.end() && it->second[1] > 0;
    };
    return participleAdjectives(
        all.groups, all.headwords,
        [&](const std::string& participle) {
            const std::string word = "un" + participle;
            auto it = wn.senses.find(word);
            return it != wn.senses.end() && it->second[2] > 0 &&
                           !verb(word.substr(0, word.size() - 1)) &&
                           !verb(word.substr(0, word.size() - 2))
                       ? word
                       : std::string();
        },
        "", true);
}

std::string imp_variant_forms(const std::vector<std::string>& sources, const ImpWords& words) {
    const Verbs v = readVerbs(sources);
    // spelling -> its groups' text, in source order
    std::map<std::string, std::string> out;
    for (const auto& g : v.groups) {
        std::vector<std::string> made;
        if (!imp_group_forms(g.headword, g.wordClass, g.codes, g.irregulars, &made))
            continue;
        for (const FormSlot& slot : kSlots) {
            const std::string& given = made[slot.form - 1];
            if (!weak(given))
                continue;
            // Every spelling the suffix codes make that the word list has.
            std::set<std::string> spellings;
            std::vector<std::string> candidates;
            for (char code : std::string("012345"))
                candidates.push_back(imp_form_by_code(g.headword, INFL_VERB, slot.form, code));
            if (slot.form != 4 && given.ends_with("ed"))
                for (std::string& t : tPasts(g.headword))
                    candidates.push_back(std::move(t));
            for (const std::string& f : candidates)
                if (f != given && words.words.count(f) && !v.headwords.count(f) &&
                    !v.forms.count(f))
                    spellings.insert(f);
            std::string group;
            for (const auto& line : g.entries)
                for (const char* name : slot.names)
                    if (name)
                        if (std::string e = formEntry(line, name); !e.empty())
                            group += e + "\n";
            for (const auto& f : spellings)
                if (!group.empty())
                    out[f] += "(v," + std::string(4, slot.code) + ")\n" + group;
        }
    }
    std::string text;
    for (const auto& [spelling, groups] : out)
        text += spelling + "\n" + groups;
    return text;
}

// The forms the registration dialog proposes (the shipped irregular-form
// table, else the generator) for common English words of every spelling
// pattern, against WordNet: each reference form is one WordNet's morphology
// takes back to its word (its exception lists, else its suffix rules).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/dicreg/reg_forms.h"

namespace {

// The forms stand in the slot order of RegForms: four for a verb, one for a noun, two for an
// adjective. Only the forms listed are compared, so the vector's length sets how many slots are
// checked.
struct WordCase {
    int pos;
    const char* word;
    std::vector<std::string> forms;
};

// Built once, on the first call, and shared by both tests. A row added here is therefore checked
// twice: against WordNet's rules and lists, and against what the dialog proposes.
const std::vector<WordCase>& cases() {
    static const std::vector<WordCase> table = {
        // Verbs: regular, doubled consonants, -y, -ie, -e, -c, irregular.
        {kRegVerb, "walk", {"walked", "walked", "walks", "walking"}},
        {kRegVerb, "stop", {"stopped", "stopped", "stops", "stopping"}},
        {kRegVerb, "plan", {"planned", "planned", "plans", "planning"}},
        {kRegVerb, "refer", {"referred", "referred", "refers", "referring"}},
        {kRegVerb, "occur", {"occurred", "occurred", "occurs", "occurring"}},
        {kRegVerb, "admit", {"admitted", "admitted", "admits", "admitting"}},
        {kRegVerb, "visit", {"visited", "visited", "visits", "visiting"}},
        {kRegVerb, "open", {"opened", "opened", "opens", "opening"}},
        {kRegVerb, "cry", {"cried", "cried", "cries", "crying"}},
        {kRegVerb, "try", {"tried", "tried", "tries", "trying"}},
        {kRegVerb, "play", {"played", "played", "plays", "playing"}},
        {kRegVerb, "die", {"died", "died", "dies", "dying"}},
        {kRegVerb, "tie", {"tied", "tied", "ties", "tying"}},
        {kRegVerb, "hope", {"hoped", "hoped", "hopes", "hoping"}},
        {kRegVerb, "picnic", {"picnicked", "picnicked", "picnics", "picnicking"}},
        {kRegVerb, "fix", {"fixed", "fixed", "fixes", "fixing"}},
        {kRegVerb, "watch", {"watched", "watched", "watches", "watching"}},
        {kRegVerb, "make", {"made", "made", "makes", "making"}},
        {kRegVerb, "go", {"went", "gone", "goes", "going"}},
        {kRegVerb, "take", {"took", "taken", "takes", "taking"}},
        {kRegVerb, "write", {"wrote", "written", "writes", "writing"}},
        {kRegVerb, "run", {"ran", "run", "runs", "running"}},
        {kRegVerb, "begin", {"began", "begun", "begins", "beginning"}},
        {kRegVerb, "swim", {"swam", "swum", "swims", "swimming"}},
        {kRegVerb, "see", {"saw", "seen", "sees", "seeing"}},
        // Nouns: regular, -s/-x/-ch, -y, -f/-fe, -o, -um, -is, irregular.
        {kRegNoun, "book", {"books"}},
        {kRegNoun, "box", {"boxes"}},
        {kRegNoun, "church", {"churches"}},
        {kRegNoun, "bus", {"buses"}},
        {kRegNoun, "city", {"cities"}},
        {kRegNoun, "baby", {"babies"}},
        {kRegNoun, "day", {"days"}},
        {kRegNoun, "knife", {"knives"}},
        {kRegNoun, "wolf", {"wolves"}},
        {kRegNoun, "leaf", {"leaves"}},
        {kRegNoun, "potato", {"potatoes"}},
        {kRegNoun, "radio", {"radios"}},
        {kRegNoun, "datum", {"data"}},
        {kRegNoun, "axis", {"axes"}},
        {kRegNoun, "analysis", {"analyses"}},
        {kRegNoun, "crisis", {"crises"}},
        {kRegNoun, "man", {"men"}},
        {kRegNoun, "woman", {"women"}},
        {kRegNoun, "child", {"children"}},
        {kRegNoun, "mouse", {"mice"}},
        {kRegNoun, "foot", {"feet"}},
        {kRegNoun, "tooth", {"teeth"}},
        {kRegNoun, "sheep", {"sheep"}},
        // Comparatives and superlatives.
        {kRegAdjective, "big", {"bigger", "biggest"}},
        {kRegAdjective, "hot", {"hotter", "hottest"}},
        {kRegAdjective, "thin", {"thinner", "thinnest"}},
        {kRegAdjective, "happy", {"happier", "happiest"}},
        {kRegAdjective, "busy", {"busier", "busiest"}},
        {kRegAdjective, "early", {"earlier", "earliest"}},
        {kRegAdjective, "large", {"larger", "largest"}},
        {kRegAdjective, "nice", {"nicer", "nicest"}},
        {kRegAdjective, "fast", {"faster", "fastest"}},
        {kRegAdjective, "tall", {"taller", "tallest"}},
        {kRegAdjective, "good", {"better", "best"}},
        {kRegAdjective, "bad", {"worse", "worst"}},
    };
    return table;
}

// WordNet's morphology for one part of speech: the exception list (form to
// its words) and the suffix rules.
class WordNetMorph {
public:
    // Reads one exception per line: the inflected form first, then the words it may come from, so
    // a line reading went go files go under went. The rules are taken by value and moved in, ready
    // before the file is read.
    WordNetMorph(const std::string& excFile, std::vector<std::pair<std::string, std::string>> rules)
        : rules_(std::move(rules)) {
        std::ifstream in(excFile);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string form, base;
            words >> form;
            while (words >> base)  // a form may have several words
                exceptions_[form].insert(base);
        }
        // A file that cannot be opened yields no lines, so an empty map stands for a list that is
        // not installed.
        loaded_ = !exceptions_.empty();
    }
    bool loaded() const { return loaded_; }
    // Three ways are tried in turn: the form is the word itself, the exception list names the
    // word, or a rule rebuilds it. Boxes goes back to box by the rule xes to x: bo is left, and bo
    // plus x is box. A form in the list but not under this word still gets its chance with the
    // rules.
    bool TakesBack(const std::string& form, const std::string& word) const {
        // Lets unchanged forms through, such as the plural sheep and the participle run.
        if (form == word)
            return true;
        if (auto it = exceptions_.find(form); it != exceptions_.end() && it->second.count(word))
            return true;
        // The form must be longer than the suffix, which leaves at least one letter and keeps the
        // subtraction in the next test from wrapping below zero.
        for (const auto& [suffix, ending] : rules_)
            if (form.size() > suffix.size() &&
                form.compare(form.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                form.substr(0, form.size() - suffix.size()) + ending == word)
                return true;
        return false;
    }

private:
    std::map<std::string, std::set<std::string>> exceptions_;
    std::vector<std::pair<std::string, std::string>> rules_;
    bool loaded_ = false;
};

TEST(WordNetForms, ReferenceFormsAreWordNets) {
    const std::string wn = "/usr/share/wordnet/";
    // The rule men to man covers man and woman alike: women leaves wo, and wo plus man is woman.
    const WordNetMorph noun(wn + "noun.exc", {{"s", ""},
                                              {"ses", "s"},
                                              {"xes", "x"},
                                              {"zes", "z"},
                                              {"ches", "ch"},
                                              {"shes", "sh"},
                                              {"men", "man"},
                                              {"ies", "y"}});
    // A suffix appears with two endings where a silent e may have been dropped: hoped goes back to
    // hope through ed to e, fixed to fix through ed to nothing.
    const WordNetMorph verb(wn + "verb.exc", {{"s", ""},
                                              {"ies", "y"},
                                              {"es", "e"},
                                              {"es", ""},
                                              {"ed", "e"},
                                              {"ed", ""},
                                              {"ing", "e"},
                                              {"ing", ""}});
    // Doubled consonants are not undone by these rules: bigger leaves bigg or bigge, so big has to
    // come from the exception list.
    const WordNetMorph adj(wn + "adj.exc", {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}});
    // Skips the test when one list is absent, since without it irregular forms such as went would
    // fail for want of data.
    if (!noun.loaded() || !verb.loaded() || !adj.loaded())
        GTEST_SKIP() << "WordNet's exception lists are not installed (Debian wordnet-base)";
    for (const WordCase& c : cases()) {
        const WordNetMorph& m = c.pos == kRegVerb ? verb : c.pos == kRegNoun ? noun : adj;
        for (const std::string& f : c.forms)
            EXPECT_TRUE(m.TakesBack(f, c.word)) << f << " is not a form of " << c.word;
    }
    // The check itself refuses misspellings.
    EXPECT_FALSE(verb.TakesBack("openned", "open"));
}

// Runs whether or not WordNet is installed, as it compares the proposals with the table above and
// not with WordNet's files.
TEST(WordNetForms, TheDialogProposesThem) {
    const std::string folder = std::string(SUITE_STAGE_DIR) + "/";
    for (const WordCase& c : cases()) {
        const RegForms f = reg_propose_forms(folder, c.pos, c.word);
        // The bound is the row's own length: a noun's slots past the first are not looked at, and
        // the message counts forms from 1.
        for (std::size_t k = 0; k < c.forms.size(); ++k)
            EXPECT_EQ(f.slot[k], c.forms[k]) << c.word << " form " << k + 1;
    }
}

}  // namespace

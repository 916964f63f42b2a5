// irregc: writes ejdesk's irregular-form table from the lexicon sources the
// system dictionary is compiled from, so that the registration dialog
// proposes the forms the engine knows.
//   irregc output-stem source...
// writes output-stem.skx and output-stem.skd: every noun, verb, adjective
// and adverb whose forms differ from the automatic rules; the first source
// that has a word wins.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/dicreg/reg_forms.h"
#include "dict/infl/infl.h"
#include "platform/text/convert.h"
#include "tools/lexc/lexicon.h"

namespace {

int pos_of(const std::string& wordClass) {
    if (wordClass == "n")
        return kRegNoun;
    if (wordClass == "v" || wordClass == "vi" || wordClass == "vt")
        return kRegVerb;
    if (wordClass == "a")
        return kRegAdjective;
    return wordClass == "adv" ? kRegAdverb : -1;
}

// The group's forms by its own codes; false when a form is missing.
bool group_forms(const std::string& word, int pos, const LexGroup& g, RegForms& forms) {
    static constexpr int kClasses[4] = {INFL_NOUN, INFL_VERB, INFL_ADJECTIVE, INFL_ADVERB};
    std::string irregulars;
    for (const std::string& f : g.irregulars)
        irregulars += (irregulars.empty() ? "" : ",") + f;
    char codes[1024];
    if (infl_join_codes(g.codes.c_str(), irregulars.c_str(), codes, sizeof codes) != 0)
        return false;
    const char* cursor = codes;
    for (int k = 0; k < reg_form_count(pos); ++k) {
        char buffer[512] = {};
        if (word.size() >= sizeof buffer)
            return false;
        word.copy(buffer, word.size());
        const int r = infl_form(buffer, sizeof buffer, kClasses[pos], k + 1, &cursor);
        if (r < 0 || r >= INFL_NO_FORM)
            return false;
        forms.slot[k] = buffer;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: irregc output-stem source...\n");
        return 2;
    }
    Lexicon lexicon;
    std::string error;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::stringstream utf8;
        utf8 << in.rdbuf();
        std::string sjis;
        if (!in || text_to_sjis(utf8.str(), sjis) != 0 ||
            lex_parse(sjis, argv[i], &lexicon, &error) != 0) {
            std::fprintf(stderr, "irregc: cannot read %s %s\n", argv[i], error.c_str());
            return 1;
        }
    }
    std::vector<IrregEntry> entries;
    for (const LexHeadword& h : lexicon.headwords) {
        for (const LexGroup& g : h.groups) {
            const int pos = pos_of(g.wordClass);
            RegForms forms;
            if (pos < 0 || h.text.find('\t') != std::string::npos ||
                (pos == kRegVerb && h.text.find(' ') != std::string::npos) ||
                !group_forms(h.text, pos, g, forms) || forms == reg_generate_forms(pos, h.text))
                continue;
            static constexpr char kLetters[4] = {'N', 'V', 'A', 'D'};
            entries.push_back(
                {kLetters[pos], h.text,
                 std::vector<std::string>(forms.slot, forms.slot + reg_form_count(pos))});
        }
    }
    if (const int st = reg_write_irregular(argv[1], entries); st != 0) {
        std::fprintf(stderr, "irregc: cannot write %s (%d)\n", argv[1], st);
        return 1;
    }
    return 0;
}

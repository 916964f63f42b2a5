// The core lexicon's inflected forms are English: every form it compiles to
// is WordNet's or the regular form the word list has (no noun given a verb's
// past as its plural, no "sets" written as "set"), and words that the list
// gives no comparison are written without one.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "tools/dictimport/dictimport.h"
#include "tools/dictimport/spelling.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* const kSources[] = {SUITE_SOURCE_DIR "/data/core/function.lex",
                                SUITE_SOURCE_DIR "/data/core/numbers.lex",
                                SUITE_SOURCE_DIR "/data/core/content.lex",
                                SUITE_SOURCE_DIR "/data/core/names.lex",
                                SUITE_SOURCE_DIR "/data/core/phrases.lex",
                                SUITE_SOURCE_DIR "/data/core/programs.lex",
                                CARDINALS_LEX};

TEST(CoreLexicon, InflectedFormsAreSpelledAsTheWordListSpellsThem) {
    ImpWords words = imp_read_words(readFile(WORD_LIST));
    ASSERT_TRUE(words.attested("opened"));
    ImpWordNet wn;
    const std::pair<const char*, int> lists[] = {
        {"noun.exc", 0}, {"verb.exc", 1}, {"adj.exc", 2}, {"adv.exc", 2}};
    for (const auto& [list, pos] : lists)
        imp_read_wordnet_exceptions(readFile(std::string(WORDNET_DIR) + "/" + list), pos, wn);
    // Forms WordNet's lists leave out: plurals that are their singular while
    // the word list has another plural (fishes, peoples), and "farthest".
    imp_read_wordnet_exceptions("fish fish\npeople people\n", 0, wn);
    imp_read_wordnet_exceptions("farthest far\n", 2, wn);
    for (const char* file : kSources) {
        std::string source = readFile(file);
        ASSERT_FALSE(source.empty()) << file;
        std::string report;
        for (const auto& message : imp_check_source(source, file, words, wn))
            report += message + "\n";
        EXPECT_TRUE(report.empty()) << report;
    }
}

// Adjectives that classify rather than grade have no -er and -est, though
// the word list has some of those spellings (chiefer, lefter).
TEST(CoreLexicon, ClassifyingAdjectivesDoNotCompare) {
    const std::set<std::string> classifying = {"chief", "left", "right", "wrong", "main",
                                               "only",  "same", "whole", "total", "entire"};
    for (const char* file : kSources)
        for (const auto& g : imp_source_groups(readFile(file)))
            EXPECT_FALSE(g.wordClass == "a" && !g.codes.empty() && classifying.count(g.headword))
                << file << ":" << g.line << ": " << g.headword << " (a," << g.codes << ")";
}

}  // namespace

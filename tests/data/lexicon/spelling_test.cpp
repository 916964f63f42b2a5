// The core lexicon's inflected forms are English: every form it compiles to
// is in the word list, or WordNet lists it, or no other spelling is in the
// word list either.
#include <gtest/gtest.h>

#include <fstream>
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

TEST(CoreLexicon, InflectedFormsAreSpelledAsTheWordListSpellsThem) {
    ImpWords words = imp_read_words(readFile(WORD_LIST));
    ASSERT_TRUE(words.attested("opened"));
    ImpWordNet wn;
    const char* lists[] = {"noun.exc", "verb.exc", "adj.exc"};
    for (int pos = 0; pos < 3; ++pos)
        imp_read_wordnet_exceptions(readFile(std::string(WORDNET_DIR) + "/" + lists[pos]), pos, wn);
    for (const char* file : {"function.lex", "numbers.lex", "content.lex"}) {
        std::string source = readFile(std::string(SUITE_SOURCE_DIR) + "/data/core/" + file);
        ASSERT_FALSE(source.empty()) << file;
        std::string report;
        for (const auto& message : imp_check_source(source, file, words, wn))
            report += message + "\n";
        EXPECT_TRUE(report.empty()) << report;
    }
}

}  // namespace

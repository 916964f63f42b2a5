// A normal translation through engine control (segmentation, translation
// units) gives what the engine's own run gives for the same style: the
// editors and the translate tool go through the first, the engine tests and
// the benches through the second, and the two must not drift apart (request
// kind, look-up options, unit flags, the tokens' sentence-start marks).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "dict/lookup/token.h"
#include "engctl_fixture.h"
#include "engine/run/owned_result.h"
#include "engine/run/run.h"
#include "platform/text/convert.h"
#include "server/engctl/engctl.h"

namespace {

constexpr int kKatakanaDot = 0x1;  // mode K
constexpr int kPolite = 0x8;       // mode D

// The English of the construction table and of a few sentences whose
// capitals (I, a sentence-initial The, a name) or mood the two paths once
// read differently.
std::vector<std::string> sentences() {
    std::vector<std::string> english = {
        "Open the window.",
        "It is colder than I thought.",
        "The students and the teacher went to the museum.",
        "Please send me the report by Friday.",
    };
    std::ifstream in(SUITE_SOURCE_DIR "/tests/engine/run/constructions.tsv");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            english.push_back(line.substr(0, line.find('\t')));
    return english;
}

class EngAgree : public StartedEngine {};

TEST_F(EngAgree, NormalTranslationEqualsTheEngineRun) {
    const std::vector<std::string> english = sentences();
    ASSERT_GT(english.size(), 30u);
    OwnedResult result;
    for (bool polite : {false, true}) {
        ASSERT_EQ(eng_set_mode(polite ? "KD" : "K"), 0);
        for (const std::string& line : english) {
            SCOPED_TRACE(line + (polite ? " (polite)" : " (plain)"));
            std::string text;
            ASSERT_EQ(text_to_sjis(line, text), 0);
            char out[2049];
            ASSERT_EQ(eng_translate_simple(ENG_KIND_PLAIN, text.c_str(), sizeof out, out, nullptr,
                                           nullptr),
                      0);
            const int flags = kKatakanaDot | (polite ? kPolite : 0);
            ASSERT_EQ(eng_translate_unit(text.c_str(), LOOKUP_FALLBACK, flags, &result.fresh()), 0);
            std::string viaControl, viaRun;
            text_to_utf8(out, viaControl);
            text_to_utf8(result.output(), viaRun);
            EXPECT_EQ(viaControl, viaRun);
        }
    }
}

}  // namespace

// Word correspondence on sentences the engine translated: the client gives
// back a translation it edited, and every word still finds its counterpart
// in the client's texts, both ways.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "../engctl/engctl_fixture.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace {

// A record opens with two 16-bit counts, followed by four bytes per item, so 44 bytes hold at most
// ten items, sources and targets together.
constexpr int kRecordSize = 44;

// A byte offset and byte length, as std::string::substr takes them, in the source for a source
// item and in the translation for a target item.
struct Item {
    int start, length;
};

// The source items and target items of the link record at a position.
bool links(int side, int position, std::vector<Item>& sources, std::vector<Item>& targets) {
    unsigned char record[kRecordSize];
    // On a negative status both lists keep what they held before, so a caller must test the result
    // before reading them.
    if (eng_get_equiv(side, position, record) < 0)
        return false;
    const int ns = le_get16(record), nt = le_get16(record + 2);
    sources.clear();
    targets.clear();
    // Source items come first and target items follow without a gap: with one of each, the source
    // is at bytes 4 to 7 and the target at 8 to 11.
    for (int i = 0; i < ns + nt; ++i) {
        const Item item{le_get16(record + 4 + 4 * i), le_get16(record + 6 + 4 * i)};
        (i < ns ? sources : targets).push_back(item);
    }
    return true;
}

// The first place of word in text that is not part of a longer word.
size_t find_word(const std::string& text, const std::string& word) {
    // An index past the end counts as no letter, so a word that closes the text still matches.
    auto letter = [&](size_t i) { return i < text.size() && std::isalpha(text[i]) != 0; };
    // In "She reads a book", looking for "a" first meets the one inside "reads" at 6, rejects it
    // for its neighbours and goes on to 10. A word that starts with a non-letter, such as ".", is
    // taken at its first place.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if (std::isalpha(word[0]) == 0 ||
            ((at == 0 || !letter(at - 1)) && !letter(at + word.size())))
            return at;
    return std::string::npos;
}

// Each test first calls translate_and_edit, which stores the two texts, and then expect_pair,
// which cuts the linked spans out of them.
class Correspondence : public StartedEngine {
protected:
    // Translates source and hands the engine back its state with the
    // translation the edit makes of the engine's: the SetInfo status.
    int translate_and_edit(const std::string& source, std::string (*edit)(const std::string&)) {
        unsigned char info[ENG_INFO_BYTES] = {}, info2[ENG_INFO_BYTES] = {};
        // EXPECT is used here because the fatal ASSERT macros need a function that returns void.
        EXPECT_GE(eng_translate_text(source.c_str(), ENG_KIND_SENTENCE, 1, info), 0);
        char out[1024];
        EXPECT_EQ(eng_get_trn_txt(sizeof out, out), 0);
        std::vector<unsigned char> state(65536);
        const int length = eng_get_info(state.data(), int(state.size()), info, info2);
        EXPECT_GT(length, 0);
        // The members hold the same texts that eng_set_info receives, so offsets in later link
        // records can be checked against them.
        source_ = source;
        translation_ = edit(out);
        return eng_set_info(source.c_str(), translation_.c_str(), state.data(), length, info,
                            info2);
    }
    // The word at the source word's position links to the expected Japanese
    // (when given) and that Japanese links back to the word.
    void expect_pair(const std::string& word, const std::string& japanese) {
        SCOPED_TRACE(word + " / " + japanese + " in " + translation_);
        const size_t at = find_word(source_, word);
        ASSERT_NE(at, std::string::npos);
        std::vector<Item> sources, targets;
        ASSERT_TRUE(links(0, int(at), sources, targets));
        ASSERT_FALSE(sources.empty());
        // The item must cover the whole expression: for "gave up" the lookup is at its first
        // letter, yet the length has to span both words.
        EXPECT_EQ(source_.substr(size_t(sources[0].start), size_t(sources[0].length)), word);
        // An empty expectation still needs a record with the word as its source, but without
        // targets, so there is no way back to test.
        if (japanese.empty()) {
            EXPECT_TRUE(targets.empty());
            return;
        }
        ASSERT_FALSE(targets.empty());
        EXPECT_EQ(translation_.substr(size_t(targets[0].start), size_t(targets[0].length)),
                  japanese);
        // The start is passed by value, so links can clear and refill the list it was read from.
        ASSERT_TRUE(links(1, targets[0].start, sources, targets));
        ASSERT_FALSE(sources.empty());
        EXPECT_EQ(source_.substr(size_t(sources[0].start), size_t(sources[0].length)), word);
    }

    std::string source_, translation_;
};

// Text put in front moves every Japanese word, so spans still measured in the engine's own
// translation would cut out the wrong characters.
std::string prefixed(const std::string& t) {
    return "実は、" + t;
}

}  // namespace

TEST_F(Correspondence, EveryWordMapsBothWaysAfterAnEdit) {
    ASSERT_EQ(translate_and_edit("She reads a book in the library.", prefixed), 0);
    EXPECT_EQ(translation_, "実は、彼女は図書館で本を読む。");
    for (const auto& [word, japanese] :
         std::vector<std::pair<std::string, std::string>>{{"She", "彼女"},
                                                          {"reads", "読む"},
                                                          {"book", "本"},
                                                          {"in", "で"},
                                                          {"library", "図書館"},
                                                          {".", "。"},
                                                          {"a", ""}})
        expect_pair(word, japanese);
}

// The replacement is longer than the word it replaces: "図書館" stands before it and keeps its place,
// while "読む" stands after it and shifts.
TEST_F(Correspondence, ChangedWordTakesTheClientsText) {
    ASSERT_EQ(translate_and_edit("She reads a book in the library.",
                                 [](const std::string& t) {
                                     std::string s = t;
                                     s.replace(s.find("本"), std::string("本").size(), "小説");
                                     return s;
                                 }),
              0);
    expect_pair("book", "小説");
    expect_pair("library", "図書館");
    expect_pair("reads", "読む");
}

// These pairs include expressions of several words with one counterpart, and a number whose
// counterpart includes the counter, "3冊".
TEST_F(Correspondence, HarderSentences) {
    struct Case {
        const char* source;
        std::vector<std::pair<std::string, std::string>> pairs;
    };
    const std::vector<Case> cases = {
        {"He gave up smoking last year.",
         {{"gave up", "諦めた"}, {"smoking", "喫煙"}, {"last year", "去年"}, {"He", "彼"}}},
        {"The window was broken by the boy.",
         {{"window", "窓"}, {"broken", "壊された"}, {"by", "に"}, {"boy", "少年"}}},
        {"She bought three books.", {{"books", "本"}, {"bought", "買った"}, {"three", "3冊"}}},
    };
    for (const Case& c : cases) {
        // Each call overwrites the stored texts, so a sentence's pairs are checked before the next
        // one is translated.
        ASSERT_EQ(translate_and_edit(c.source, prefixed), 0) << c.source;
        for (const auto& [word, japanese] : c.pairs)
            expect_pair(word, japanese);
    }
}

// With an edit that returns its input, the engine gets its own translation back, and the links
// must still work in both directions.
TEST_F(Correspondence, UnchangedTextsNeedNoCorrespondence) {
    ASSERT_EQ(translate_and_edit("She reads a book in the library.",
                                 [](const std::string& t) { return t; }),
              0);
    expect_pair("book", "本");
}

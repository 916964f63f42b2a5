/*
 * Checks which words ExtractJapaneseKeys keeps from a sentence: 走っていました comes back as 走る, a
 * repeated 犬 appears once, and particles, pronouns and counted numbers give no key at all.
 */
#include <gtest/gtest.h>

#include "dictools/jkeys/japanese_keys.h"
#include "platform/status.h"

namespace {

using Keys = std::vector<std::string>;

TEST(JapaneseKeys, ContentWordsInDictionaryForm) {
    const struct {
        const char* text;
        Keys keys;
    } cases[] = {
        {"犬が公園で走っていました。", {"犬", "公園", "走る"}},
        {"この本はとても面白い。", {"本", "面白い"}},
        {"犬と犬。", {"犬"}},
        {"それは3個です。", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Keys keys;
        EXPECT_EQ(ExtractJapaneseKeys(2, c.text, keys), 0) << c.text;
        EXPECT_EQ(keys, c.keys) << c.text;
    }
    Keys keys;
    EXPECT_EQ(ExtractJapaneseKeys(1, "\x82", keys), ST_BAD_ARG);
}

}  // namespace

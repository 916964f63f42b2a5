// dic_lookup_at over a test key dictionary, the counting source doubles, the
// special-expression recogniser and the on-the-fly readings.
#include <gtest/gtest.h>

#include "dict/lookup/lookup_cache.h"
#include "dict/records/engine_tables.h"
#include "dict/records/keycmp.h"
#include "lookup_fixture.h"

namespace {

const ::testing::Environment* const g_tables =
    ::testing::AddGlobalTestEnvironment(new EngineTables);

using Tokens = std::vector<std::string>;

TEST_F(LookupTest, EveryLengthOnceShortestFirstInSourceOrder) {
    std::vector<std::string> log;
    fake_learning().log = fake_user().log = &log;
    fake_learning().keys = {{"take", {code_of("+it1")}}};
    fake_user().keys = {{"take off", {code_of("+ii1")}}, {"take", {code_of("+nous")}}};
    open_keys({key_entry("take", {"+it1"}), key_entry("tak", {"+nous"})});
    EXPECT_EQ(lookup("take off the hat", 0, 4), 4);
    // Within the learning dictionary's span (0, 4) the other sources' readings
    // are moved five prefixes down.
    EXPECT_EQ(got, (Tokens{"0 4 +it1 32", "0 4 $nous 16", "0 4 $it1 128", "0 8 +ii1 16"}));
    EXPECT_EQ(request.shortest, 4);
    EXPECT_EQ(request.longest, 8);
    EXPECT_EQ(log, (std::vector<std::string>{"learning.first", "user.first", "learning.emit",
                                             "user.emit", "user.emit"}));
    EXPECT_EQ(dic_learning_span().end, 4);
    EXPECT_EQ(dic_key_span().end, 4);
}

TEST_F(LookupTest, KeyDictionaryMatchesWholeWordsOnly) {
    open_keys({key_entry("tak", {"+nous"}), key_entry("take o", {"+nous"}),
               key_entry("take", {"+it1"}), key_entry("take off", {"+ii1"}),
               key_entry("take off the hat", {"+nous"})});
    struct Case {
        const char* text;
        int start, first;
        Tokens tokens;
    } cases[] = {
        {"take off the hat", 0, 4, {"0 4 +it1 128", "0 8 +ii1 128", "0 16 +nous 128"}},
        {"take off", 0, 4, {"0 4 +it1 128", "0 8 +ii1 128"}},  // a key equal to the rest
        {"take offer", 0, 4, {"0 4 +it1 128"}},
        {"I take off", 2, 4, {"2 4 +it1 128", "2 8 +ii1 128"}},
        {"taken off", 0, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dic_reset_match_spans();
        EXPECT_EQ(lookup(c.text, c.start, c.first), int(c.tokens.size()));
        EXPECT_EQ(got, c.tokens);
    }
}

// Keys are in case-folded order, so a key that differs from the text only in
// letter case ("new") may stand before the capitalised keys the text matches.
TEST_F(LookupTest, KeysDifferingOnlyInCaseDoNotEndTheWalk) {
    eng_state().optionWord &= ~OPT_SPECIAL_EXPRESSIONS;  // no capitalised names
    open_keys({key_entry("new", {"+nouc"}), key_entry("New York", {"+nams"}),
               key_entry("newborn", {"+nous"}), key_entry("New Yorker", {"+nous"})});
    struct Case {
        const char* text;
        int start, first;
        Tokens tokens;
    } cases[] = {
        {"in New York.", 3, 3, {"3 8 +nams 128"}},
        {"a new car", 2, 3, {"2 3 +nouc 128"}},
        {"in New Yorker", 3, 3, {"3 10 +nous 128"}},
        {"in New Jersey", 3, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dic_reset_match_spans();
        EXPECT_EQ(lookup(c.text, c.start, c.first), int(c.tokens.size()));
        EXPECT_EQ(got, c.tokens);
    }
}

TEST_F(LookupTest, FallbackOnlyWithFlag8AndNothingFound) {
    open_keys({key_entry("dog", {"+nous"})});
    struct Case {
        const char* text;
        uint32_t flags;
        Tokens tokens;
        int shortest, longest;
    } cases[] = {
        // The unknown word's default entries, made on the fly (kind 6).
        {"zorp it", LOOKUP_FALLBACK, {"0 4  nouc 6", "0 4 =adj 6", "0 4 =av1 6"}, 4, 4},
        {"zorp it", 0, {}, 0, 0},
        {"dog it", LOOKUP_FALLBACK, {"0 3 +nous 128"}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int first = c.text[0] == 'z' ? 4 : 3;
        EXPECT_EQ(lookup(c.text, 0, first, c.flags), int(c.tokens.size()));
        EXPECT_EQ(got, c.tokens);
        EXPECT_EQ(request.shortest, c.shortest);
        EXPECT_EQ(request.longest, c.longest);
    }
}

TEST_F(LookupTest, LearnedPartOfSpeechRestrictsLaterSourcesToItsGroup) {
    int nounGroup = pos_group(code_of("+nous") >> 4);
    fake_learning().keys = {{"book", {}, nounGroup}};
    fake_user().keys = {{"book", {code_of("+nous"), code_of("+it1")}}};
    open_keys({key_entry("book", {"+nous", "+it1"})});
    EXPECT_EQ(lookup("book it", 0, 4), 2);
    EXPECT_EQ(got, (Tokens{"0 4 +nous 16", "0 4 +nous 128"}));
    EXPECT_EQ(storage[0].flags & TOKEN_GROUP_FILTERED, TOKEN_GROUP_FILTERED);
    // A learned entry that gave no token leaves no span to re-mark within.
    EXPECT_EQ(dic_learning_span().end, 0);
    // A filter of the request's own is not replaced.
    EXPECT_EQ(lookup("book it", 0, 4, LOOKUP_EVERY_ITEM), 4);
}

TEST_F(LookupTest, SpecialReadingsAgainstDictionaryReadingsOfTheSameLength) {
    open_keys({key_entry("1984", {"+numc"}), key_entry("10:30", {"+nadc"})});
    // A number stays beside the dictionary's number; the year moves down.
    EXPECT_EQ(lookup("1984 was", 0, 4), 3);
    EXPECT_EQ(got, (Tokens{"0 4 +numc 128", "0 4 +numc 4", "0 4 &nadc 4"}));
    EXPECT_EQ(dic_special_span().end, 4);
    // A time: the part of speech read already is dropped, the other moves down.
    dic_reset_match_spans();
    EXPECT_EQ(lookup("10:30 was", 0, 2), 2);
    EXPECT_EQ(got, (Tokens{"0 5 +nadc 128", "0 5 =nodc 4"}));
    // Alone at its length, a special reading is kept as it is.
    dic_reset_match_spans();
    EXPECT_EQ(lookup("9:15 was", 0, 1), 2);
    EXPECT_EQ(got, (Tokens{"0 4 +nadc 4", "0 4 @nodc 4"}));
}

TEST_F(LookupTest, SpecialSpanKeepsShorterKeyReadingsOut) {
    // "May 5" read as a date of 5 bytes: the key dictionary's "May" is left out.
    open_keys({key_entry("May", {"+nams"}), key_entry("may", {"+aux"})});
    EXPECT_EQ(lookup("May 5 is", 0, 3), 2);
    EXPECT_EQ(got, (Tokens{"0 5 +nadc 4", "0 5 @nodc 4"}));
    EXPECT_EQ(request.longest, 5);
}

TEST_F(LookupTest, CaseModes) {
    open_keys({key_entry("the", {"+ar1"})});
    struct Case {
        const char* text;
        uint32_t flags;
        uint16_t tokenFlags;
        bool allCapitals;
        int found;
    } cases[] = {
        {"the cat", 0, 0, false, 1},
        {"The cat", 0, 0, false, 0},
        {"The cat", LOOKUP_CAPITALISED, 0, false, 1},
        {"The cat", 0, TOKEN_SENTENCE_START, false, 1},
        {"THE cat", LOOKUP_CAPITALISED, 0, false, 0},
        {"THE cat", LOOKUP_FOLDED, 0, false, 1},
        {"The cat", LOOKUP_FOLDED, 0, false, 1},
        {"THE CAT", LOOKUP_DEFAULT_CASE, 0, true, 1},
        {"THE CAT", LOOKUP_DEFAULT_CASE, 0, false, 0},
        {"THE CAT", 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " flags " + std::to_string(c.flags));
        dic_set_default_case(c.allCapitals);
        EXPECT_EQ(lookup(c.text, 0, 3, c.flags, c.tokenFlags), c.found);
    }
}

TEST_F(LookupTest, SingleWordFlagsDroppedForLongerMatches) {
    open_keys({key_entry("New", {"+nams"}), key_entry("New York", {"+nams"})});
    EXPECT_EQ(lookup("New York", 0, 3, 0, 0x2 | 0x8 | 0x100), 2);
    EXPECT_EQ(storage[0].flags, 0x2 | 0x8 | 0x100);
    EXPECT_EQ(storage[1].flags, 0x100);
}

TEST_F(LookupTest, SecondLookupSearchesOnlyNotedDictionaries) {
    fake_learning().keys = {{"run", {code_of("+ii1")}}};
    fake_user().keys = {{"take", {code_of("+nous")}}};
    open_keys({key_entry("take", {"+it1"}), key_entry("take off", {"+ii1"})});
    ASSERT_EQ(lookup("take off now", 0, 4), 3);
    Tokens full = got;
    EXPECT_EQ(fake_learning().firsts, 1);
    EXPECT_EQ(fake_user().firsts, 1);
    const LookupNote* note = nullptr;
    EXPECT_EQ(dic_cache_query("take off", 4, &note), CACHED_MAIN_KEYS | CACHED_USER);
    ASSERT_EQ(lookup("take off now", 0, 4), 3);
    EXPECT_EQ(got, full);
    EXPECT_EQ(fake_learning().firsts + fake_learning().cachedFirsts, 1);  // not searched again
    EXPECT_EQ(fake_user().firsts, 1);
    EXPECT_EQ(fake_user().cachedFirsts, 1);
}

TEST_F(LookupTest, CachedFirstWordDoesNotHideLongerKeys) {
    // The user dictionary notes "New" first; the key dictionary holds only
    // "New York". A later look-up must still find it there.
    fake_user().keys = {{"New", {code_of("+nous")}}};
    eng_state().optionWord &= ~OPT_SPECIAL_EXPRESSIONS;  // no capitalised names
    open_keys({key_entry("New York", {"+nams"}), key_entry("Newark", {"+nams"})});
    ASSERT_EQ(lookup("New Zealand", 0, 3), 1);
    ASSERT_EQ(lookup("New York is", 0, 3), 2);
    EXPECT_EQ(got, (Tokens{"0 3 +nous 16", "0 8 +nams 128"}));
    ASSERT_EQ(lookup("New York is", 0, 3), 2);
    EXPECT_EQ(got, (Tokens{"0 3 +nous 16", "0 8 +nams 128"}));
}

// Readings that do not fit are a status, never silently lost: from the key
// dictionary and from the user and learning dictionaries alike.
TEST_F(LookupTest, FullTokenBufferIsAStatus) {
    fake_user().keys = {{"pen", {code_of("+nous"), code_of("+it1")}}};
    open_keys({key_entry("book", {"+nous", "+it1", "+adj"})});
    buffer.capacity = 2 * TOKEN_SIZE;
    EXPECT_EQ(lookup("book", 0, 4), -1002);
    EXPECT_EQ(tok_count(&buffer), 2);
    buffer.capacity = TOKEN_SIZE;
    EXPECT_EQ(lookup("pen", 0, 3), -1002);
    buffer.capacity = sizeof storage;
}

// A headword that ends in punctuation matches before a word: "(" in "(a)",
// "Dr." in "Dr.Smith"; a word headword still needs a separator after it.
TEST_F(LookupTest, PunctuationHeadwordNeedsNoSeparatorAfterIt) {
    open_keys({key_entry("(", {"+prl"}), key_entry("Dr.", {"+nous"}), key_entry("a", {"+ar4"})});
    EXPECT_EQ(lookup("(a)", 0, 1), 1);
    EXPECT_EQ(lookup("Dr.Smith", 0, 2), 1);
    EXPECT_EQ(lookup("ab", 0, 1), 0);
}

TEST_F(LookupTest, MatchSpansWidenAndReset) {
    fake_learning().keys = {{"a b", {code_of("+nous")}}};
    open_keys({key_entry("a", {"+ar2"})});
    lookup("a b 12", 0, 1);
    lookup("a b 12", 2, 1);
    lookup("a b 12", 4, 2);
    EXPECT_EQ(dic_learning_span().start, 0);
    EXPECT_EQ(dic_learning_span().end, 3);
    EXPECT_EQ(dic_key_span().end, 1);
    EXPECT_EQ(dic_special_span().start, 4);
    EXPECT_EQ(dic_special_span().end, 6);
    int resets = fake_user().resets;
    dic_reset_match_spans();
    EXPECT_EQ(dic_learning_span().end, 0);
    EXPECT_EQ(dic_key_span().end, 0);
    EXPECT_EQ(dic_special_span().end, 0);
    EXPECT_EQ(fake_user().resets, resets + 1);
}

TEST_F(LookupTest, FailedSearchEndsTheLookUpWithItsStatus) {
    open_keys({key_entry("dog", {"+nous"})});
    struct Case {
        int learning, user;
    } cases[] = {{-2002, 0}, {0, -1011}};
    for (const Case& c : cases) {
        fake_learning().failure = c.learning;
        fake_user().failure = c.user;
        EXPECT_EQ(lookup("dog", 0, 3, LOOKUP_FALLBACK), c.learning ? c.learning : c.user);
        EXPECT_EQ(tok_count(&buffer), 0);
    }
}

TEST_F(LookupTest, BadRequestIsRefused) {
    open_keys({key_entry("a", {"+ar2"})});
    request = LookupRequest{5, 2, 1, 0, 0, 0, 0};
    EXPECT_EQ(dic_lookup_at("a b", &request, &buffer), -1001);
}

}  // namespace

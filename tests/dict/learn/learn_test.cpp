// The learning dictionary: learning, choosing again, forgetting, the
// switches, the queries and the lookup, and its files.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dict/entrycomp/entrycomp.h"
#include "dict/learn/learn.h"
#include "dict/pos/pos.h"
#include "dict/records/keycmp.h"
#include "dict/records/recstore.h"
#include "dict/udic/udf.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

constexpr int kSystem = DIC_KIND_MAIN;

// Gives each test a learning dictionary of its own in a fresh folder, with both switches on. The
// switches and case modes are global, so they are set before every test rather than taken over
// from the last one.
class Learning : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(pos_load_groups(SUITE_STAGE_DIR "/sys/rules.gtb"), ST_OK);
        ent_key_set_case_mode(0);
        dic_set_case_mode(DIC_CASE_EXACT);
        ASSERT_EQ(rec_pool_init(nullptr, 0), ST_OK);
        ASSERT_EQ(lrn_init(), ST_OK);
        lrn_set_switches(LRN_WORDS | LRN_POS);
        ASSERT_EQ(lrn_open(path("learn").c_str()), ST_OK);
    }
    // Runs even when SetUp or the test body stopped at a failed assertion. The close is expected
    // to succeed, so a test that closes the dictionary, or has an open refused, opens one again
    // before it ends.
    void TearDown() override {
        EXPECT_EQ(lrn_close(), ST_OK);
        lrn_set_switches(0);
        rec_close();
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // A record of the system dictionary (class letter V unless given) and
    // its view.
    struct Source {
        // The view points into these bytes. Moving a Source hands over the vector's storage and
        // keeps the view good, but a copy's view would still point into the original.
        std::vector<uint8_t> bytes = std::vector<uint8_t>(REC_MAX_SIZE);
        RecordView view{};
    };
    static Source source(const char* headword, std::vector<const char*> lines, int letter = 'V') {
        Source s;
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a Source.
        EXPECT_GT(dic_build_record(headword, letter, lines.data(), static_cast<int>(lines.size()),
                                   s.bytes.data(), REC_MAX_SIZE),
                  0);
        rec_view(s.bytes.data(), &s.view);
        return s;
    }
    // The index counts equivalents from 0 through the whole record, across its groups: with a noun
    // line followed by a verb line, index 1 is the verb's.
    int learn(const Source& s, int index, int kind = kSystem) {
        return lrn_learn_equivalent(kind, s.view, index);
    }
    // The learned stem of the word for the part of speech, "" for none.
    static std::string learned(const char* word, const char* pos, uint32_t flags = 0) {
        int field = 0, conj = 0;
        dic_new_sentence();
        const char* stem = lrn_learned_equivalent(kSystem, word, pos, &flags, &field, &conj);
        // The stem is copied at once, so callers need not care how long the returned pointer stays
        // good. A null stem and an empty one both come out as "".
        return stem != nullptr ? stem : "";
    }
    // The tokens of the learning dictionary for the whole word.
    std::vector<TokenRecord> tokens(const char* word, int* group = nullptr) {
        const int length = static_cast<int>(std::strlen(word));
        std::vector<TokenRecord> out;
        // This call must come first: lrn_emit_tokens is given no word and works from the match
        // made here. A match of any other length counts as none, and then *group is left as the
        // caller set it.
        if (lrn_first_match(word, length, length, false) != length)
            return out;
        std::vector<TokenRecord> records(16);
        // The capacity is given in bytes, not in tokens.
        TokenBuffer buffer{records.data(), static_cast<uint32_t>(records.size() * TOKEN_SIZE), 0};
        int learnedGroup = -1;
        const int n = lrn_emit_tokens(&buffer, length, 0, 0, 0, &learnedGroup);
        out.assign(records.begin(), records.begin() + n);
        if (group != nullptr)
            *group = learnedGroup;
        return out;
    }

    TempDir temp_;
    const std::string dir_ = temp_.path();
};

TEST_F(Learning, LearnedEquivalentIsFoundAndSurvivesReopening) {
    const Source run = source("run", {"+nous::::{走り}", "+it1::::X{経営する} [ON]{を}"});
    ASSERT_EQ(learn(run, 1), 1);
    // The learned equivalent is 経営する, but what comes back is its stem 経営, without する.
    EXPECT_EQ(learned("run", "it1"), "経営");
    EXPECT_EQ(learned("run", "nous"), "") << "another group";

    // Closing and opening again makes the checks below depend on what reached the files. The
    // dictionary was first opened as "learn", so this also shows that the name works with or
    // without its extension.
    ASSERT_EQ(lrn_close(), ST_OK);
    ASSERT_EQ(lrn_open(path("learn.ldc").c_str()), ST_OK);
    // An intransitive verb sense is found under its present form too.
    const std::vector<TokenRecord> t = tokens("run");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].kind, DIC_KIND_LEARNING);
    // A token's code holds the part of speech times 16 plus the index of the prefix, so the prefix
    // takes the low four bits.
    EXPECT_EQ(t[0].code, pos_code("it1") * 16 + pos_prefix_index('X'));
    EXPECT_EQ(t[1].code, pos_code("vt1p") * 16 + pos_prefix_index('X'));
    // The two tokens are two readings of one stored record, not two records.
    EXPECT_EQ(t[1].id, t[0].id);
    EXPECT_EQ(learned("run", "it1"), "経営");

    // The learned record: the group's class letter as its number, one
    // sense weighted X, its case frame and okurigana copied.
    uint8_t* record = nullptr;
    ASSERT_EQ(dic_get_record(DIC_KIND_LEARNING, static_cast<uint32_t>(t[0].id), &record), ST_OK);
    RecordView view;
    rec_view(record, &view);
    const RecordHeader h = rec_header(record);
    EXPECT_EQ(h.groupCount, 1);
    EXPECT_EQ(h.senseCount, 1);
    EXPECT_EQ(h.caseCount, 1);
    EXPECT_EQ(view.data[0], 9);
    EXPECT_EQ(view.data[10], 1);
    EXPECT_STREQ(view.pool, "run");
    SenseRecord s;
    ent_get_sense(view.senses, &s);
    EXPECT_EQ(s.weight, 'X');
    EXPECT_EQ(s.firstCase, 0);
    CaseSlot c;
    ent_get_case(view.cases, &c);
    EXPECT_STREQ(view.pool + c.okurigana, "を");
}

// Readings that do not fit the token buffer are a status for the look-up,
// not a silent stop.
TEST_F(Learning, FullTokenBufferIsAStatus) {
    const Source run = source("run", {"+nous::::{走り}", "+it1::::X{経営する} [ON]{を}"});
    ASSERT_EQ(learn(run, 1), 1);
    ASSERT_EQ(lrn_first_match("run", 3, 3, false), 3);
    // Room for one token where this entry gives two, the it1 reading and its present form. The
    // first stays in the buffer and the second brings ST_CAPACITY.
    TokenRecord one[1];
    TokenBuffer buffer{one, sizeof one, 0};
    int group = -1;
    EXPECT_EQ(lrn_emit_tokens(&buffer, 3, 0, 0, 0, &group), ST_CAPACITY);
    EXPECT_EQ(tok_count(&buffer), 1);
}

TEST_F(Learning, ChoosingAgainReplacesTheLearnedEquivalent) {
    const Source bank = source("bank", {"+nous::::{銀行}", "+nous::::{土手}"}, 'N');
    ASSERT_EQ(learn(bank, 0), 1);
    // Both equivalents belong to one headword and one part of speech, so the second choice takes
    // the first one's place: one token is left, and it gives 土手.
    ASSERT_EQ(learn(bank, 1), 1);
    EXPECT_EQ(tokens("bank").size(), 1u);
    EXPECT_EQ(learned("bank", "nous"), "土手");
}

TEST_F(Learning, WhatIsNotLearned) {
    const Source run = source("run", {"+it1::::R{走る}"});
    const Source comma = source(",", {" cma::::{、}"}, 'Z');
    struct Case {
        const char* what;
        uint8_t switches;
        int kind;
        const Source* source;
        int result;
    } cases[] = {
        {"W off", LRN_POS, kSystem, &run, 0},
        {"already learned", LRN_WORDS, DIC_KIND_LEARNING, &run, 1},
        {"compiled this sentence", LRN_WORDS, DIC_KIND_TEXT, &run, 0},
        {"in memory", LRN_WORDS, DIC_KIND_MEMORY, &run, 0},
        {"excluded part of speech", LRN_WORDS, kSystem, &comma, 0},
    };
    for (const Case& c : cases) {
        lrn_set_switches(c.switches);
        // A result of 1 does not prove that something was written: the "already learned" row
        // returns 1, yet the token lists checked after the loop are empty.
        EXPECT_EQ(learn(*c.source, 0, c.kind), c.result) << c.what;
    }
    // The last row left only LRN_WORDS on. Both switches go back on so that the empty lists below
    // mean nothing was stored, not that something was hidden.
    lrn_set_switches(LRN_WORDS | LRN_POS);
    EXPECT_TRUE(tokens("run").empty());
    EXPECT_TRUE(tokens(",").empty());
    EXPECT_EQ(learn(run, 5), ST_LEARN_DICT) << "no group holds the index";
    lrn_set_switches(LRN_WORDS);
    EXPECT_EQ(lrn_learn_pos("run", pos_code("it1")), 0) << "P off";

    ASSERT_EQ(lrn_close(), ST_OK);
    // With the switches on, it is the closed dictionary that decides the result: an error status,
    // where a switch that is off gives a quiet 0.
    lrn_set_switches(LRN_WORDS | LRN_POS);
    EXPECT_EQ(learn(run, 0), ST_LEARN_DICT);
    EXPECT_EQ(lrn_learn_pos("run", pos_code("it1")), ST_LEARN_DICT);
    EXPECT_EQ(lrn_read_record(DIC_KIND_LEARNING, 4, nullptr), ST_BAD_HANDLE);
    ASSERT_EQ(lrn_open(path("learn").c_str()), ST_OK);
}

TEST_F(Learning, SwitchesOffHideLearnedChoices) {
    ASSERT_EQ(learn(source("run", {"+nous::::{走り}"}, 'N'), 0), 1);
    ASSERT_EQ(lrn_learn_pos("walk", pos_code("it1")), 1);
    // Either switch alone is enough for a learned equivalent to be found, but a learned part of
    // speech needs LRN_POS. With LRN_WORDS alone "run" still gives its token while "walk" gives 0;
    // otherwise the 4 is the length of "walk".
    struct Case {
        uint8_t switches;
        bool found;
        bool words;
        bool pos;
    } cases[] = {
        {0, false, false, false}, {LRN_WORDS, true, true, false}, {LRN_POS, true, false, true}};
    for (const Case& c : cases) {
        lrn_set_switches(c.switches);
        EXPECT_EQ(lrn_first_match("run", 3, 3, false) == 3, c.found) << int(c.switches);
        EXPECT_EQ(tokens("run").size(), c.found ? 1u : 0u) << int(c.switches);
        EXPECT_EQ(learned("run", "nous") == "走り", c.found) << int(c.switches);
        EXPECT_EQ(lrn_learns_words(), c.words);
        int code = 0;
        EXPECT_EQ(lrn_learned_pos("walk", &code), c.pos ? 4 : 0) << int(c.switches);
    }
}

TEST_F(Learning, ForgettingRemovesEveryLetterCase) {
    ASSERT_EQ(learn(source("run", {"+nous::::{走り}"}, 'N'), 0), 1);
    ASSERT_EQ(learn(source("Run", {"+nous::::{ラン}"}, 'N'), 0), 1);
    ASSERT_EQ(learn(source("runner", {"+nous::::{走者}"}, 'N'), 0), 1);
    // RUN itself was never learned, yet it removes both run and Run. The headword must match as a
    // whole, so runner stays.
    lrn_forget("RUN");
    EXPECT_TRUE(tokens("run").empty());
    EXPECT_TRUE(tokens("Run").empty());
    EXPECT_EQ(tokens("runner").size(), 1u);
    EXPECT_EQ(dic_case_mode(), DIC_CASE_EXACT) << "the case mode is restored";
}

TEST_F(Learning, FlaggedEquivalentsNeedTheCallersFlag) {
    ASSERT_EQ(learn(source("run", {"+it1:N:::X{経営する}"}), 0), 1);
    EXPECT_EQ(learned("run", "it1"), "");
    EXPECT_EQ(learned("run", "it1", 0x80000000), "経営");
    // Only the flag letter differs from the first entry, and the new choice replaces it. The
    // caller's flag that opened the N entry, 0x80000000, therefore finds nothing now, and 0x40000
    // is needed instead.
    ASSERT_EQ(learn(source("run", {"+it1:P:::X{経営する}"}), 0), 1);
    EXPECT_EQ(learned("run", "it1", 0x80000000), "");
    EXPECT_EQ(learned("run", "it1", 0x40000), "経営");
}

TEST_F(Learning, LearnedPartOfSpeech) {
    const int noun = pos_code("nous");
    // A phrase without an entry gets a record of its own.
    ASSERT_EQ(lrn_learn_pos("take off", pos_code("it1")), 1);
    int code = 0;
    // The result is the length of the matched phrase, its space included: 8 for "take off".
    EXPECT_EQ(lrn_learned_pos("take off", &code), 8);
    EXPECT_EQ(code, pos_code("it1"));
    int group = -1;
    // The entry holds a part of speech but no equivalent, so there is a match without tokens, and
    // the group is still reported.
    EXPECT_TRUE(tokens("take off", &group).empty());
    EXPECT_EQ(group, pos_group(pos_code("it1")));

    // On a word with a learned equivalent it joins the entry: the
    // equivalent stays, once, and choosing again keeps the part of speech.
    const Source bank = source("bank", {"+nous::::{銀行}", "+nous::::{土手}"}, 'N');
    ASSERT_EQ(learn(bank, 0), 1);
    ASSERT_EQ(lrn_learn_pos("bank", noun), 1);
    ASSERT_EQ(lrn_learn_pos("bank", noun), 1);
    EXPECT_EQ(tokens("bank", &group).size(), 1u);
    EXPECT_EQ(group, pos_group(noun));
    ASSERT_EQ(learn(bank, 1), 1);
    EXPECT_EQ(lrn_learned_pos("bank", &code), 4);
    EXPECT_EQ(code, noun);
    EXPECT_EQ(learned("bank", "nous"), "土手");
    // A learned part of speech of another group hides the equivalent.
    ASSERT_EQ(lrn_learn_pos("bank", pos_code("it1")), 1);
    EXPECT_TRUE(tokens("bank").empty());
    lrn_forget("bank");
    // Forgetting drops the learned part of speech as well as the equivalent.
    EXPECT_EQ(lrn_learned_pos("bank", &code), 0);
}

TEST_F(Learning, OpeningTheDictionary) {
    EXPECT_EQ(lrn_open(""), ST_FILE_OPEN);
    // The name alone has 260 characters, so the refusal does not depend on how long the temporary
    // folder's path is.
    EXPECT_EQ(lrn_open(path(std::string(260, 'n')).c_str()), ST_NAME_TOO_LONG);
    // A missing dictionary is created.
    ASSERT_EQ(lrn_open(path("fresh").c_str()), ST_OK);
    EXPECT_TRUE(lrn_is_open());
    EXPECT_TRUE(std::filesystem::exists(path("fresh.ldc")));
    EXPECT_EQ(lrn_kind_of(path("fresh.ldc").c_str()), 4);
    EXPECT_EQ(lrn_kind_of(path("learn").c_str()), 4);
    EXPECT_EQ(lrn_kind_of(path("none").c_str()), 0);

    // A user dictionary's name is refused: its index would be shared.
    const int user = udf_open(UDF_CREATE, path("words").c_str());
    ASSERT_GE(user, 0);
    // Closed before the next open, so that the refusal comes from the kind of dictionary and not
    // from a file still in use.
    ASSERT_EQ(udf_close(user), ST_OK);
    EXPECT_EQ(lrn_open(path("words").c_str()), ST_LEARN_DICT);
    // A refused open does not leave the earlier dictionary in place: "fresh" was open until now,
    // and afterwards none is.
    EXPECT_FALSE(lrn_is_open());
    EXPECT_FALSE(std::filesystem::exists(path("words.ldc")));
    EXPECT_EQ(lrn_open(path("learn").c_str()), ST_OK);
}

// While this process writes the learning dictionary another cannot.
TEST_F(Learning, SecondWriterProcessIsRefused) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens the files anew by path instead of using the handle inherited through
        // fork, as an unrelated process would.
        const int h =
            udf_open_files(UDF_OPEN_OR_CREATE, UDF_FLAGS, path("learn.ldc").c_str(),
                           path("learn.key").c_str(), 8192, 8192, 8192, 2048, UDF_KIND_LEARNING);
        // A failed expectation in the child would not reach the parent's test run, so the result
        // travels as the exit code. _exit skips the exit handlers and buffered output copied from
        // the parent.
        _exit(h == ST_FILE_OPEN ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit, so a child killed by a signal must
    // fail here first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

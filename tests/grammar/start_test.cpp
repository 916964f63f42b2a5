// Start, level change and stop of the checker.
#include <gtest/gtest.h>

#include "tests/grammar/client_fixture.h"

namespace {

using Start = ClientFixture;

// Follows the checker through GcInitialize, GcSetLevel and GcTerminate, with g_fake answering for
// the library. The tests script an answer, start, and then compare the return value, the shared
// gc_state() and the message boxes. A start opens the library twice, so one scripted answer can be
// met twice. GcTerminate comes between starts to release what the last one left, after a failed
// start too.
TEST_F(Start, StartsTwiceAtFirstAndThenAtTheConfiguredLevel) {
    ASSERT_EQ(Initialize(1), 0);
    EXPECT_TRUE(gc_state().started);
    EXPECT_EQ(g_fake.initModes, (std::vector<int>{1, 2}));
    EXPECT_EQ(gc_state().user->flags, 128);
    EXPECT_EQ(gc_state().init->version, 17);
    EXPECT_STREQ(gc_state().descriptions[0].name, "Spelling");
    EXPECT_TRUE(boxes_.boxes().empty());
    // The checker's scale runs the other way, 3 - level, so 0 gives 3 and 2 gives 1. A level above
    // 2, such as 7, is held at 1.
    const std::pair<int, int> levels[] = {{0, 3}, {1, 2}, {2, 1}, {7, 1}};
    for (auto [level, checker] : levels) {
        EXPECT_EQ(GcSetLevel(level), 1);
        EXPECT_EQ(gc_state().init->level, checker) << level;
    }
}

TEST_F(Start, MissingProfileFailsWithoutAMessage) {
    // The folder gets the rule file and nothing else, so the start ends before the library is
    // called: initModes stays empty and no box appears.
    const auto common = profile_ / "common";
    std::filesystem::create_directories(common / "sys");
    std::filesystem::copy_file(std::string(SUITE_STAGE_DIR) + "/common/sys/gen3mjpa.dat",
                               common / "sys" / "gen3mjpa.dat");
    std::string folder;
    path_from_native(common.string() + "/", folder);
    EXPECT_EQ(GcInitialize(hwnd_, folder.c_str(), 1, 104), -2);
    EXPECT_FALSE(gc_state().started);
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_TRUE(g_fake.initModes.empty());
    // Without its blocks a level change starts nothing; stopping frees what exists.
    EXPECT_EQ(GcSetLevel(2), 0);
    EXPECT_TRUE(g_fake.initModes.empty());
    // Stopping works on a start that never finished, and a second stop with nothing left also
    // answers 1.
    EXPECT_EQ(GcTerminate(), 1);
    EXPECT_EQ(GcTerminate(), 1);
}

TEST_F(Start, RemarksOfTheLibraryStillStart) {
    g_fake.initAnswer = ST_GC_STARTED;
    ASSERT_EQ(Initialize(), 0);
    EXPECT_TRUE(gc_state().started);
    EXPECT_TRUE(boxes_.boxes().empty());
    GcTerminate();
    // Unlike ST_GC_STARTED, this answer is reported to the user, yet the start still succeeds.
    // failedFile 0 picks the rule file named in the box.
    g_fake.initAnswer = ST_GC_USER_RULES;
    g_fake.failedFile = 0;
    ASSERT_EQ(Initialize(), 0);
    EXPECT_TRUE(gc_state().started);
    ASSERT_EQ(boxes_.boxes().size(), 2u);  // first start and level change
    EXPECT_EQ(boxes_.boxes()[0].text, "無効なユーザー規則ファイル : " + folder_ +
                                          "sys\\gen3mjpa.dat.  All user rule files may \nnot "
                                          "have been loaded.");
    EXPECT_EQ(boxes_.boxes()[0].caption, "PC-Verbant");
    EXPECT_EQ(boxes_.boxes()[0].icon(), MB_ICONSTOP);
}

TEST_F(Start, FailuresOfTheLibraryAreToldAndStopTheStart) {
    // Codes with a text of their own come first; -99 has none and is shown as a number.
    const std::pair<int32_t, std::string> cases[] = {
        {ST_GC_ALREADY, "GCS は、すでに初期化されています"},
        {ST_GC_IN_USE, "GCS DLL is in use\n"},
        {ST_GC_NO_RAM, "Unable to allocate RAM for GCS system's tables\n"},
        {ST_GC_BAD_DATABASE, folder_ + "sys\\gen3mjpa.dat "
                                       "は無効なデータベースファイルなので初期化できません。ロード"
                                       "済みのユーザー規則はすべて取り消されました。"},
        {ST_GC_OPEN, "Unable to open file \n"},
        {ST_GC_SEEK, "Seek error on file \n"},
        {ST_GC_READ, "Read error on file \n"},
        {ST_GC_BAD_PARAMS, "Bad parameters in Ginit()\n"},
        {-99, "未知の GCS 初期化エラー = -99"},
    };
    for (const auto& [answer, text] : cases) {
        SCOPED_TRACE(answer);
        // A responder made anew in each round collects that round's box alone, so the count of 1
        // holds for every case.
        TestBoxResponder boxes;
        g_fake.initAnswer = answer;
        EXPECT_EQ(Initialize(), -2);
        EXPECT_FALSE(gc_state().started);
        // The first opening already fails, so there is one box here and not the two that a start
        // with a remark gives.
        EXPECT_EQ(gc_state().init, nullptr);  // released after the failed opening
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, text);
        EXPECT_EQ(GcTerminate(), 1);
    }
    // A failing rule file is named.
    TestBoxResponder boxes;
    g_fake.initAnswer = ST_GC_OPEN;
    // The same ST_GC_OPEN gave only the bare sentence in the table; with a file index set, the
    // file's path follows it.
    g_fake.failedFile = 0;
    EXPECT_EQ(Initialize(), -2);
    EXPECT_EQ(boxes.boxes()[0].text, "Unable to open file \n" + folder_ + "sys\\gen3mjpa.dat");
}

TEST_F(Start, FailedDescriptionsStopTheStart) {
    // The library itself opens here and only the descriptions fail, but the caller gets the same
    // -2 and one box.
    g_fake.descAnswer = ST_GC_BAD_PARAMS;
    EXPECT_EQ(Initialize(), -2);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].text, "Gdesc() 呼出しに失敗しました");
}

}  // namespace

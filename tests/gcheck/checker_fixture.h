// A checker started on the staged catalogue and profile, with its personal
// word list in a folder of the test's own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gcheck/gcheck.h"
#include "platform/status.h"

// Gives a test a live session of its own: SetUp points SUITE_PROFILE at an emptied folder and
// starts the checker at level 2, and TearDown ends the session and deletes the folder. A test may
// change a path member and call Start again, but it has to end the running session with Gterm
// first, because Start overwrites user_.
class CheckerFixture : public testing::Test {
protected:
    void SetUp() override {
        profile_ = std::filesystem::temp_directory_path() /
                   ("gcheck-" + std::to_string(getpid()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(profile_);
        setenv("SUITE_PROFILE", profile_.c_str(), 1);
        ASSERT_EQ(Start(2), ST_OK);
    }
    void TearDown() override {
        Gterm(1, 0, nullptr, &user_);
        std::filesystem::remove_all(profile_);
    }

    int Start(uint8_t level) {
        user_ = GcUser{};
        user_.version = GC_USER_VERSION;
        init_ = GcInitBlock{};
        init_.level = level;
        // init_ and file_ hold bare pointers into the path strings, so those are members and not
        // locals of Start.
        init_.profilePath = profilePath_.data();
        file_.path = dataPath_.data();
        init_.ruleFiles[0] = &file_;
        return Ginit(1, &init_, &user_);
    }

    // Checks the sentence at `offset` of `text`; the errors land in errors_.
    int Check(const std::string& text, int mode = GC_MODE_GRAMMAR, int offset = 0) {
        // A length still at -1 after the call means that GCS wrote none.
        length_ = -1;
        // The size runs from the offset and counts the closing zero: 8 characters checked from
        // offset 5 give 8 + 1 - 5 = 4.
        int st = GCS(text.c_str(), int(text.size()) + 1 - offset, mode, offset, &length_, &user_);
        errors_.clear();
        // The list ends at the first null or when it is full; errors_ takes the pointers, not
        // copies of the records.
        for (int i = 0; i < GC_MAX_ERRORS && user_.errors[i]; ++i)
            errors_.push_back(user_.errors[i]);
        return st;
    }

    std::string ShortMessage(GcErrorRecord* e) {
        GcMessageRecord m;
        m.request = GC_MSG_SHORT;
        EXPECT_EQ(Gmessage(GC_OP_FETCH, e, &m, &user_), ST_OK);
        // Copied before the release, which clears shortMessage.
        std::string text = m.shortMessage ? m.shortMessage : "";
        Gmessage(GC_OP_RELEASE, e, &m, &user_);
        return text;
    }

    // The alternatives the correction dialog would list for a spelling error.
    std::vector<std::string> Alternatives(const std::string& word) {
        const char* texts = nullptr;
        const uint16_t* offsets = nullptr;
        uint16_t count = 0;
        // The call itself does the work: ST_GC_MORE_ALTERNATIVES means the main source is to be
        // asked again. The list is read only after both sources were asked.
        while (Galternatives(word.c_str(), &texts, &offsets, &count, GC_ALT_MAIN, 0, &user_) ==
               ST_GC_MORE_ALTERNATIVES) {
        }
        Galternatives(word.c_str(), &texts, &offsets, &count, GC_ALT_COMMON, 0, &user_);
        std::vector<std::string> out;
        for (int i = 0; offsets[i] != GC_ALT_END; ++i)
            out.emplace_back(texts + offsets[i]);
        EXPECT_EQ(out.size(), count);
        return out;
    }

    std::string dataPath_ = std::string(SUITE_STAGE_DIR) + "/common/sys/gen3mjpa.dat";
    std::string profilePath_ = std::string(SUITE_STAGE_DIR) + "/common/sys/genpfjpa.dat";
    std::filesystem::path profile_;
    GcRuleFile file_;
    GcInitBlock init_;
    GcUser user_;
    int32_t length_ = 0;
    std::vector<GcErrorRecord*> errors_;
};

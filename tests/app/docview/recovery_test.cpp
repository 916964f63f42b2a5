// The copy of unsaved work kept against a crash: written while the document
// has unsaved changes and gone when it has none or the program ends; a copy
// left by a program that no longer runs is offered, and taken it becomes an
// unnamed, changed document with the same sentences.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "app/docview/recovery.h"
#include "jedesk/res/resource.h"
#include "tests/app/docview/docview_env.h"

namespace {

class RecoveryTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        MakeDocument();
        folder = dir.file("recovery");
    }
    // A copy as a program with process number `pid` left it: the document
    // of these sentences, and no lock held.
    std::string LeftCopy(const std::string& pid,
                         const std::vector<std::pair<std::string, std::string>>& sentences) {
        Fill(sentences);
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        const std::string copy = folder + "/jedesk-" + pid + ".jtw";
        EXPECT_EQ(pane->WriteCopy(copy.c_str()), 0);
        Fill({{"", ""}});
        doc->SetModifiedFlag(FALSE);
        return copy;
    }
    std::string folder;
};

TEST_F(RecoveryTest, CopyIsKeptWhileUnsavedAndGoesWhenSavedOrAtTheEnd) {
    std::string copy, lock;
    {
        DocRecovery recovery("jedesk", folder);
        ASSERT_TRUE(recovery.Open());
        copy = recovery.CopyPath();
        lock = copy.substr(0, copy.size() - 4) + ".lock";
        Fill({{"一。", "One."}});
        recovery.Update(doc);
        EXPECT_FALSE(std::filesystem::exists(copy)) << "nothing unsaved yet";
        pane->SetModified(1);
        recovery.Update(doc);
        ASSERT_TRUE(std::filesystem::exists(copy));
        EXPECT_NE(read_file(copy).find("One."), std::string::npos);

        ASSERT_TRUE(doc->DoSave(dir.file("saved.jtw").c_str()));
        recovery.Update(doc);
        EXPECT_FALSE(std::filesystem::exists(copy)) << "saved";
        pane->SetModified(1);
        recovery.Update(doc);
        EXPECT_TRUE(std::filesystem::exists(copy));
        EXPECT_TRUE(std::filesystem::exists(lock));
    }
    EXPECT_FALSE(std::filesystem::exists(copy)) << "a normal end";
    EXPECT_FALSE(std::filesystem::exists(lock));
}

TEST_F(RecoveryTest, TakenCopyBecomesAnUnnamedChangedDocument) {
    const std::string left = LeftCopy("99999991", {{"一。", "One."}, {"二。", "Two."}});
    DocRecovery recovery("jedesk", folder);
    ASSERT_TRUE(recovery.Open());
    EXPECT_EQ(recovery.LeftCopies(), std::vector<std::string>{left});
    const size_t boxes = responder.boxes().size();
    responder.Script({IDYES});
    OfferLeftCopy(recovery, doc, IDS_RECOVER_ASK);
    ASSERT_EQ(responder.boxes().size(), boxes + 1);
    ASSERT_EQ(pane->GetSentenceCount(), 2u);
    EXPECT_EQ(Text(2, 0), "二。");
    EXPECT_EQ(Text(2, 1), "Two.");
    EXPECT_EQ(doc->GetPathName(), "");
    EXPECT_TRUE(doc->IsModified());
    // The work is this process's copy now; the left one is gone.
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_NE(read_file(recovery.CopyPath()).find("Two."), std::string::npos);
    // Saving asks for a name and never writes over the copy.
    responder.ScriptFile(dir.file("taken.jtw"));
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_EQ(doc->GetPathName(), dir.file("taken.jtw"));
}

TEST_F(RecoveryTest, AnswersAndRunningProgramsDecideWhatIsOffered) {
    // A copy whose program still runs (its lock held) is never offered.
    const std::string running = LeftCopy("99999992", {{"走る。", "Runs."}});
    const int held = open((folder + "/jedesk-99999992.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    DocRecovery recovery("jedesk", folder);
    ASSERT_TRUE(recovery.Open());
    EXPECT_TRUE(recovery.LeftCopies().empty());
    const size_t boxes = responder.boxes().size();
    OfferLeftCopy(recovery, doc, IDS_RECOVER_ASK);
    EXPECT_EQ(responder.boxes().size(), boxes);

    // Cancel, or no answer, keeps a left copy for a later start; No removes it.
    const std::string left = LeftCopy("99999993", {{"残る。", "Stays."}});
    responder.Script({IDCANCEL});
    OfferLeftCopy(recovery, doc, IDS_RECOVER_ASK);
    EXPECT_TRUE(std::filesystem::exists(left));
    EXPECT_EQ(Text(1, 0), "");
    responder.Script({IDNO});
    OfferLeftCopy(recovery, doc, IDS_RECOVER_ASK);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_EQ(responder.boxes().size(), boxes + 2);
    EXPECT_TRUE(std::filesystem::exists(running));
    close(held);
}

}  // namespace

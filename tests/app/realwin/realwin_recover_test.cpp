// Work typed into jedesk survives its being killed: the next start offers
// the document left behind in a box on the screen, the person takes it,
// saves it through the real Save As dialog by typing its name, and quits
// with exit code 0, leaving no copy behind.
#include "realwin_fixture.h"

using namespace realwin;

namespace {

class RecoveredWork : public RealWindows {};

// The crash copies in the profile's recovery folder.
std::vector<std::string> copies_in(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".jtw")
            found.push_back(entry.path().string());
    return found;
}

bool holds(const std::string& path, const std::string& text) {
    return read_file(path).find(text) != std::string::npos;
}

}  // namespace

TEST_F(RecoveredWork, KilledWithUnsavedTypingOfferedAtTheNextStartSavedAndQuit) {
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u);
    const XRect place = desk_->Place(frame);
    const std::string typed = "xyzzy";
    // The copy with the typing is kept while jedesk runs. Keys sent before
    // the editor has the focus go nowhere: typed again until a copy has them.
    // The window manager passes a click on after it has seen it, so keys
    // sent at once can overtake it and land on both sides of the caret's
    // move: the typing waits as a person's would.
    const std::string folder = dir_->file("profile") + "/recovery";
    bool kept = false;
    for (int attempt = 0; attempt < 3 && !kept; ++attempt) {
        desk_->Click(place.x + place.width / 4, place.y + place.height / 2);
        pause_ms(500);
        desk_->Type(typed);
        for (const double end = now_seconds() + 20; now_seconds() < end && !kept; pause_ms(100))
            for (const std::string& copy : copies_in(folder))
                kept = kept || holds(copy, typed);
    }
    if (!kept)
        ShotScreen("recover-typing");
    ASSERT_TRUE(kept) << "no copy of the unsaved typing in " << folder << " "
                      << read_file(dir_->file("jedesk.err"));
    const std::string left = copies_in(folder).front();
    kill(jedesk_, SIGKILL);
    waitpid(jedesk_, nullptr, 0);
    jedesk_ = -1;
    ASSERT_TRUE(desk_->WaitGone(frame, 10));

    // The next start offers it; Yes opens it as an unnamed document.
    jedesk_ = Start({});
    ASSERT_GT(jedesk_, 0);
    TopWindow box;
    ASSERT_TRUE(WaitDialog(kBoxTemplate, &box, 60)) << "nothing offered " << Titles();
    const Control* yes = box.Find(kYes);
    ASSERT_NE(yes, nullptr);
    ClickControl(*yes);
    ASSERT_TRUE(WaitNoDialog(kBoxTemplate)) << "the click on Yes did not answer the box";
    // Taken, it is this jedesk's own copy and the left one is gone.
    for (const double end = now_seconds() + 30;
         now_seconds() < end && std::filesystem::exists(left);)
        pause_ms(50);
    ASSERT_FALSE(std::filesystem::exists(left)) << "the copy was not taken";

    // Its title is "無題" (untitled), in UTF-8 as the window manager has it.
    const unsigned long recovered = desk_->WaitFor("\xE7\x84\xA1\xE9\xA1\x8C", 10);
    ASSERT_NE(recovered, 0u) << Titles();
    EXPECT_GT(Shot(recovered, "recovered"), 8);

    // Saved through the real Save As dialog under a typed name.
    std::vector<unsigned long> before = desk_->Clients();
    Menu("f", "a");
    const unsigned long saveAs = desk_->WaitForNew(before, 10);
    ASSERT_NE(saveAs, 0u) << "no Save As dialog " << Titles();
    pause_ms(500);
    const std::string saved = dir_->file("recovered.jtw");
    desk_->Press("a", {"Control_L"});
    desk_->Type(saved);
    desk_->Press("Return");
    // Return may first close the name completer's list.
    if (!desk_->WaitGone(saveAs, 10))
        desk_->Press("Return");
    if (!desk_->WaitGone(saveAs, 20)) {
        ShotScreen("recover-save-as");
        FAIL() << "Save As stayed " << Titles();
    }
    for (const double end = now_seconds() + 20;
         now_seconds() < end && access(saved.c_str(), R_OK) != 0;)
        pause_ms(50);
    ASSERT_EQ(access(saved.c_str(), R_OK), 0) << "not saved " << Titles();
    EXPECT_TRUE(holds(saved, typed)) << "the typing was lost";
    ASSERT_NE(desk_->WaitFor("recovered", 10), 0u) << Titles();

    // Quitting asks nothing more and ends normally, with no copy left.
    before = desk_->Clients();
    Menu("f", "x");
    int status = -1;
    bool ended = false;
    for (const double end = now_seconds() + 20; now_seconds() < end && !ended; pause_ms(50))
        ended = waitpid(jedesk_, &status, WNOHANG) == jedesk_;
    if (!ended)
        ShotScreen("recover-quit");
    ASSERT_TRUE(ended) << "jedesk still runs " << Titles();
    jedesk_ = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(copies_in(folder).empty());
}

// jedesk's spell check end to end: the program started on a translation file
// with two English translations, the real checker on the staged data, and
// its correction dialog answered as a user would.
#include <filesystem>

#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/res/resource.h"
#include "grammar/gc_correction.h"
#include "platform/reg/registry.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "tests/jedesk/jedesk_fixture.h"

namespace {

class SpellCheckTest : public JedeskTest {
protected:
    void SetUp() override {
        JedeskTest::SetUp();
        Serve();
        // The checker's data in the common folder beside the program folder.
        std::filesystem::create_directory_symlink(std::string(SUITE_STAGE_DIR) + "/common",
                                                  dir_.file("common"));
    }
    CMorvEdit* Pane() { return app_->GetView()->GetPane(); }
    std::string Translation(uint32_t sentence) {
        char text[1100];
        Pane()->GetSentenceText(sentence, text, sizeof text, 1, 0);
        return text;
    }
};

// Picks `word` in the alternatives list and presses the replace button.
void replace_with(HWND dialog, const char* word) {
    HWND list = GetDlgItem(dialog, 4015);
    const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char entry[64] = {};
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        if (std::string(entry) == word) {
            ControlChoose(list, i);
            ControlClick(GetDlgItem(dialog, IDC_GC_REPLACE));
            return;
        }
    }
    ADD_FAILURE() << word << " is not among the alternatives";
}

TEST_F(SpellCheckTest, CorrectsTheTranslationsOfATranslationFile) {
    const std::string path = dir_.file("two.jtw");
    {
        CJedeskApp& app = NewApp({"/NO"});
        ASSERT_TRUE(app.InitInstance());
        Pane()->ResetContent(1);
        Pane()->InsertSentence(0, "私はそれを受け取る。", "I recieve it.");
        Pane()->InsertSentence(1, "彼は幸せだ。", "He are happy.");
        Pane()->DeleteSentence(3);
        ASSERT_EQ(Pane()->WriteTranslationFile(path.c_str(), 1, 2), 0);
    }
    // Spelling and grammar. The checker starts once a process; earlier
    // starts in this one ended theirs.
    SetProfileNumber("SPELL", "SPELL", 1);
    g_settings.gcNotStarted = 1;
    CJedeskApp& app = NewApp({"/NO", path});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(Pane()->GetSentenceCount(), 2u);
    ASSERT_EQ(Translation(1), "I recieve it.");

    std::vector<std::string> sentences;  // as each correction dialog showed it
    auto correct = [&](const char* word) {
        return [&sentences, word](HWND d, UINT id) {
            ASSERT_EQ(id, 104u);
            sentences.push_back(GetDlgItemString(d, 4000));
            if (word != nullptr)
                replace_with(d, word);
            else
                ControlClick(GetDlgItem(d, IDC_GC_REPLACE));  // the first correction
        };
    };
    responder_.ScriptDialog(correct("receive"));
    responder_.ScriptDialog(correct(nullptr));
    Pane()->SetCaretPos(1, 1, 1);
    app.GetView()->SendMessage(WM_COMMAND, ID_SPELL_CHECK);
    Pump();

    EXPECT_EQ(sentences, (std::vector<std::string>{"I recieve it.", "He are happy."}));
    EXPECT_EQ(Translation(1), "I receive it.");
    EXPECT_EQ(Translation(2), "He is happy.");
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(), "チェックは正常に終了しました。");
    EXPECT_EQ(app.GetView()->spellBusy, 0);
}

}  // namespace

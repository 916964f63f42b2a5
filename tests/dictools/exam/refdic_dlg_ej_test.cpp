// ejdesk's published-dictionary dialog on ejdesk's resources and engine,
// against what jedesk's search engine finds in the bundled dictionaries.
#include "dictools/exam/refdic_dlg_ej.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictools/search/exam_engine.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/test_responder.h"
#include "support/temp_dir.h"

namespace {

// kEjNext serves twice: as the id of the button and as the command scripted for the result box's
// menu.
constexpr int kEjWord = 1033, kEjSearch = 1041, kEjPrev = 1044, kEjNext = 1045, kEjResult = 1047;
const std::string kEjStage = SUITE_STAGE_DIR;

// The dictionary list as the dialogs show it.
std::string shown_text(const ResultList& list) {
    // The last line gets its CR LF as well. The tests compare this text with the box for equality,
    // so a missing final break would fail them.
    std::string text;
    for (const ResultList::Line& line : list.lines())
        text += line.text + "\r\n";
    return text;
}

class RefDicDialogEj : public ::testing::Test {
protected:
    // Two engines read the same staged dictionaries. The dialog works on engine_ alone; jedesk_
    // only supplies the expected text.
    void SetUp() override {
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/ejdesk/res/ejdesk.rct"), ST_OK);
        ASSERT_EQ(app_.strings().Load(SUITE_SOURCE_DIR "/ejdesk/res/ejdesk.str"), ST_OK);
        ASSERT_EQ(engine_.Init((kEjStage + "/common/sys/").c_str()), ST_OK);
        jedesk_.Init((kEjStage + "/sys/corpus").c_str(), user_.file("user").c_str(),
                     (kEjStage + "/sys/eseg").c_str(), (kEjStage + "/common/sys/").c_str());
        ASSERT_TRUE(view_.CreateEx(0, nullptr, "view", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400},
                                   nullptr, 0));
        // The dialog gets the address of dlg_ besides its parent. Closing it is expected to null
        // that pointer, which is how TearDown tells an open dialog from one the test has already
        // closed.
        dlg_ = new CRefDicDlgEj(&view_, &dlg_);
        ASSERT_TRUE(dlg_->Create(&view_, &engine_));
    }
    // A test may leave its dialog open or destroy it itself. Both ways must end with dlg_ null.
    void TearDown() override {
        if (dlg_)
            dlg_->DestroyWindow();
        EXPECT_EQ(dlg_, nullptr);
    }
    std::string Shown() const { return GetDlgItemString(dlg_->GetSafeHwnd(), kEjResult); }
    void Click(int id) { ControlClick(GetDlgItem(dlg_->GetSafeHwnd(), id)); }

    CWinApp app_{"refdicej"};
    TestResponder responder_;
    TempDir user_;
    RefDicEngine engine_;
    ExamSearchEngine jedesk_;
    CWnd view_;
    CRefDicDlg* dlg_ = nullptr;
};

// The dialog and jedesk_ are driven in step. Next and previous go from the entry reached last, so
// each click needs its counterpart on jedesk_ before the texts are compared.
TEST_F(RefDicDialogEj, ShowsWhatJedeskFinds) {
    struct Case {
        const char* word;
        int kind;
        const char* line;  // a line of the entry
    };
    const Case cases[] = {
        {"dog", ES_LOOKUP_EJ, "◆ dog"},
        {"犬", ES_LOOKUP_JE, "● 犬《いぬ》"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        SetDlgItemText(dlg_->GetSafeHwnd(), kEjWord, c.word);
        Click(kEjSearch);
        // Only jedesk_ is told the kind of look-up. The dialog gets just the word, so equal texts
        // also show that it chose the same direction. The search must find something, or two empty
        // lists would compare equal.
        ASSERT_GT(jedesk_.Search(c.kind, c.word), 0);
        EXPECT_EQ(Shown(), shown_text(jedesk_.dictionary));
        // Ties the result to a known line of the entry, since the comparison above would also pass
        // if both sides were wrong in the same way.
        EXPECT_NE(Shown().find(c.line), std::string::npos);
        // 次単語 and 前単語 step as jedesk's engine does.
        Click(kEjNext);
        jedesk_.NextWord();
        EXPECT_EQ(Shown(), shown_text(jedesk_.dictionary));
        Click(kEjPrev);
        jedesk_.PrevWord();
        EXPECT_EQ(Shown(), shown_text(jedesk_.dictionary));
    }
    EXPECT_TRUE(responder_.boxes().empty());
}

TEST_F(RefDicDialogEj, ItsMenuAndHistoryAreEjdesks) {
    dlg_->LookUp("dog");
    const std::string dog = Shown();
    // The choice has to be scripted before ShowMenu, which takes it as the user's answer while the
    // menu is open.
    responder_.ScriptMenu(kEjNext);
    dlg_->Result().ShowMenu(POINT{10, 10});
    ASSERT_EQ(responder_.menus().size(), 1u);
    EXPECT_EQ(responder_.menus()[0],
              (std::vector<std::string>{"ｺﾋﾟｰ(&C)", "-", "検索(&S)", "前単語(&P)", "次単語(&N)"}));
    EXPECT_NE(Shown(), dog);  // the menu's 次単語 moved on
    // The history is read from the engine after the dialog is destroyed. It runs from the oldest
    // word to the newest.
    dlg_->LookUp("cat");
    dlg_->DestroyWindow();
    EXPECT_EQ(engine_.history.words(), (std::vector<std::string>{"dog", "cat"}));

    // Without dictionaries a look-up fails in the box.
    RefDicEngine none;
    // The engine gets no dictionary directory. Creating the dialog on it still succeeds; the
    // failure appears only when a word is looked up.
    none.Init(nullptr);
    dlg_ = new CRefDicDlgEj(&view_, &dlg_);
    ASSERT_TRUE(dlg_->Create(&view_, &none));
    dlg_->LookUp("dog");
    EXPECT_EQ(Shown(), "英和/和英辞典の検索に失敗しました。");
    // `none` is local to this test, so its dialog is destroyed here and not in TearDown, which
    // runs after the engine is gone.
    dlg_->DestroyWindow();
}

}  // namespace

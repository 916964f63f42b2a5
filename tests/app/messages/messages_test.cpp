/*
 * Checks the functions that show a message, from a string-table id or from a format passed
 * directly, in a box or in the status bar. The fixture parses a small table into an application,
 * which the functions find without being handed it. Boxes go to a responder that records them and
 * supplies the scripted button, and the tests compare its record or the status bar's text. Missing
 * ids, overlong texts and running without an application are covered as well.
 */
#include "app/messages/messages.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/mfc/app.h"
#include "platform/win/message_box.h"
#include "platform/win/test_responder.h"

namespace {

// A u8 literal has its own character type since C++20, so the cast is needed to get its bytes into
// a std::string. Table source is UTF-8, while the texts shown are compared with ordinary literals
// in Shift-JIS.
std::string utf8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

// An application with a small string table and its main window.
class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        // Entry 41199 is the text used for an id that the table lacks; its %d receives that id.
        ASSERT_EQ(app.strings().Parse(utf8(
                      u8"100 \"ファイル %s を %d 件\"\n"
                      u8"101 \"辞書 %s\\n\\n登録数 ： %d 100%%\"\n"
                      u8"102 \"変換しました。\"\n"
                      u8"41199 \"指定されたメッセージのための文字列IDが見つかりませんでした。ID = "
                      u8"%d\"\n")),
                  0);
        app.SetMainWindow(true);
    }
    // Needs at least one recorded box, since back() on an empty list is undefined.
    const MessageBoxRequest& last() { return responder.boxes().back(); }

    CWinApp app{"CompaVerbant/je"};
    TestBoxResponder responder;
};

TEST_F(Messages, EachFunctionShowsItsBoxWithTheFormattedText) {
    struct Case {
        const char* name;
        std::function<void()> call;
        UINT type;
    };
    const Case cases[] = {
        {"error", [] { ShowErrorMessage(100, "表.txt", 3); }, MB_OK | MB_ICONSTOP},
        {"warning", [] { ShowWarningMessage(100, "表.txt", 3); }, MB_OK | MB_ICONEXCLAMATION},
        {"info", [] { ShowInfoMessage(100, "表.txt", 3); }, MB_OK | MB_ICONINFORMATION},
        {"yes/no", [] { AskYesNo(100, "表.txt", 3); }, MB_YESNO | MB_ICONQUESTION},
        {"yes/no/cancel", [] { AskYesNoCancel(100, "表.txt", 3); },
         MB_YESNOCANCEL | MB_ICONQUESTION},
        {"error text", [] { ShowErrorText("ファイル %s を %d 件", "表.txt", 3); },
         MB_OK | MB_ICONSTOP},
        {"warning text", [] { ShowWarningText("ファイル %s を %d 件", "表.txt", 3); },
         MB_OK | MB_ICONEXCLAMATION},
        {"info text", [] { ShowInfoText("ファイル %s を %d 件", "表.txt", 3); },
         MB_OK | MB_ICONINFORMATION},
        {"yes/no text", [] { AskYesNoText("ファイル %s を %d 件", "表.txt", 3); },
         MB_YESNO | MB_ICONQUESTION},
        {"yes/no/cancel text", [] { AskYesNoCancelText("ファイル %s を %d 件", "表.txt", 3); },
         MB_YESNOCANCEL | MB_ICONQUESTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t before = responder.boxes().size();
        c.call();
        // Stops the test here if no box came up, before last() reads a missing or older one.
        ASSERT_EQ(responder.boxes().size(), before + 1);
        EXPECT_EQ(last().text, "ファイル 表.txt を 3 件");
        EXPECT_EQ(last().type, c.type);
        EXPECT_EQ(last().caption, "CompaVerbant/je");
    }
}

TEST_F(Messages, QuestionsReturnTheButtonPressed) {
    struct Case {
        int answer;
        int yes_no;
        int yes_no_cancel;
    };
    // IDOK and 0 stand for a box closed without one of its buttons.
    const Case cases[] = {{IDYES, 1, 1}, {IDNO, 0, 0}, {IDCANCEL, 0, 2}, {IDOK, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // One answer for each of the four calls below, used up in order.
        responder.Script({c.answer, c.answer, c.answer, c.answer});
        EXPECT_EQ(AskYesNo(102), c.yes_no);
        EXPECT_EQ(AskYesNoText("x"), c.yes_no);
        EXPECT_EQ(AskYesNoCancel(102), c.yes_no_cancel);
        EXPECT_EQ(AskYesNoCancelText("x"), c.yes_no_cancel);
    }
}

TEST_F(Messages, SeverityPicksTheBox) {
    // Severities outside the known range, here 7 and -1, fall back to the information box.
    const std::pair<short, UINT> cases[] = {
        {SEVERITY_INFO, MB_OK | MB_ICONINFORMATION},
        {SEVERITY_QUESTION, MB_OK | MB_ICONINFORMATION},  // a question is no Yes/No box here
        {SEVERITY_WARNING, MB_OK | MB_ICONEXCLAMATION},
        {SEVERITY_ERROR, MB_OK | MB_ICONSTOP},
        {7, MB_OK | MB_ICONINFORMATION},
        {-1, MB_OK | MB_ICONINFORMATION},
    };
    for (const auto& [severity, type] : cases) {
        ShowMessageBySeverity(102, severity);
        EXPECT_EQ(last().type, type) << severity;
        EXPECT_EQ(last().text, "変換しました。");
    }
}

TEST_F(Messages, SeverityShowsPlaceholdersWithoutReadingArguments) {
    ShowMessageBySeverity(101, SEVERITY_INFO);
    // The function has no arguments to format with, so %s and %d stay as they are, yet %% still
    // becomes a single %.
    EXPECT_EQ(last().text, "辞書 %s\n\n登録数 ： %d 100%");
}

TEST_F(Messages, MissingIdFallsBackToTheNoMessageText) {
    ShowWarningMessage(40001, "unused");
    EXPECT_EQ(last().text,
              "指定されたメッセージのための文字列IDが見つかりませんでした。ID = 40001");
    ShowMessageBySeverity(12345, SEVERITY_ERROR);
    EXPECT_EQ(last().text,
              "指定されたメッセージのための文字列IDが見つかりませんでした。ID = 12345");
    EXPECT_EQ(last().type, MB_OK | MB_ICONSTOP);

    // Parsing replaces the whole table, so 41199 is gone too and the built-in English text takes
    // over, for boxes and for the status bar.
    ASSERT_EQ(app.strings().Parse("1 \"one\"\n"), 0);
    ShowInfoMessage(40001);
    EXPECT_EQ(last().text, "No Message ID. ID = 40001");
    ShowStatusMessage(7);
    EXPECT_EQ(app.GetStatusBar()->shown(), "No Message ID. ID = 7");
}

TEST(MessagesWithoutApplication, BoxesStillAppear) {
    TestBoxResponder responder;
    // Plain TEST without the fixture, so no CWinApp exists and the id can only give the built-in
    // text.
    ShowErrorMessage(41000);
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].text, "No Message ID. ID = 41000");
    ShowStatusText("nothing to show it on");
    ShowStatusMessage(41000);
    // Still one box: status texts are dropped when there is no status bar and do not turn into
    // boxes.
    EXPECT_EQ(responder.boxes().size(), 1u);
}

TEST_F(Messages, LongTextIsCutAtACharacterBoundary) {
    // The buffer holds 515 bytes of text: 257 two-byte characters and a lead
    // byte, which must go with its character.
    std::string wide;
    for (int i = 0; i < 300; ++i)
        wide += "ア";
    const std::string cut = wide.substr(0, 514);

    ShowInfoText("%s", wide.c_str());
    EXPECT_EQ(last().text, cut);
    ShowInfoText("a%s", wide.c_str());
    EXPECT_EQ(last().text, "a" + cut);  // exactly 515 bytes
    // "ファイル " takes 9 bytes, four characters of two and a blank, which leaves 515 - 9 = 506 bytes,
    // or 253 whole characters.
    ShowInfoMessage(100, wide.c_str(), 1);
    EXPECT_EQ(last().text, "ファイル " + wide.substr(0, 506));
    ShowStatusText("%s%s", wide.c_str(), wide.c_str());
    EXPECT_EQ(app.GetStatusBar()->shown(), cut);

    std::string resource = "1 \"";
    // Each ア is three bytes in the table source but two once converted. The limit applies to the
    // converted text, so the cut is the same as above.
    for (int i = 0; i < 300; ++i)
        resource += utf8(u8"ア");
    ASSERT_EQ(app.strings().Parse(resource + "\"\n"), 0);
    ShowMessageBySeverity(1, SEVERITY_WARNING);
    EXPECT_EQ(last().text, cut);
}

TEST_F(Messages, StatusBarShowsTextOnlyWithAMainWindow) {
    ShowStatusMessage(100, "表.txt", 2);
    EXPECT_EQ(app.GetStatusBar()->GetWindowText(), "ファイル 表.txt を 2 件");
    EXPECT_EQ(app.GetStatusBar()->shown(), "ファイル 表.txt を 2 件");  // painted at once
    ShowStatusText("%d 文読み込みました。", 12);
    EXPECT_EQ(app.GetStatusBar()->shown(), "12 文読み込みました。");

    // Texts sent while there is no main window are lost, not kept for later: the bar still shows
    // the old one when the window is back.
    app.SetMainWindow(false);
    ShowStatusMessage(102);
    ShowStatusText("later");
    app.SetMainWindow(true);
    EXPECT_EQ(app.GetStatusBar()->shown(), "12 文読み込みました。");
    EXPECT_TRUE(responder.boxes().empty());
}

}  // namespace

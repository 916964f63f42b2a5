/*
 * Checks the application object from outside: which one AfxGetApp returns as objects come and go,
 * what AfxMessageBox hands to the responder, and how the status bar follows the main window. Each
 * test builds its CWinApp on the stack, so the current application ends with its scope.
 */
#include "platform/mfc/app.h"

#include <gtest/gtest.h>

#include "platform/win/test_responder.h"

namespace {

TEST(CWinApp, IsTheCurrentApplicationWhileItLives) {
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp outer("outer");
        {
            CWinApp inner("inner");
            EXPECT_EQ(AfxGetApp(), &inner);
        }
        EXPECT_EQ(AfxGetApp(), &outer);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(CWinApp, MessageBoxesCarryTheTitleAndAnIcon) {
    // An icon is added where the caller names none: a question mark for the yes/no boxes, an
    // exclamation mark for plain OK. An icon already asked for is kept.
    const std::pair<UINT, UINT> cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_YESNO, MB_YESNO | MB_ICONQUESTION},
        {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONQUESTION},
        {MB_OK | MB_ICONSTOP, MB_OK | MB_ICONSTOP},
        {MB_YESNO | MB_ICONINFORMATION, MB_YESNO | MB_ICONINFORMATION},
    };
    CWinApp app("CompaVerbant/je");
    TestBoxResponder responder;
    for (const auto& [asked, shown] : cases) {
        responder.Script({IDNO});
        EXPECT_EQ(AfxMessageBox("text", asked), IDNO);
        EXPECT_EQ(responder.boxes().back().type, shown);
        EXPECT_EQ(responder.boxes().back().caption, "CompaVerbant/je");
    }
}

TEST(CWinApp, StatusBarExistsOnlyWithTheMainWindow) {
    CWinApp app("je");
    EXPECT_EQ(app.GetStatusBar(), nullptr);
    app.SetMainWindow(true);
    ASSERT_NE(app.GetStatusBar(), nullptr);
    app.GetStatusBar()->SetWindowText("ready");
    // The new text is held back until UpdateWindow draws it.
    EXPECT_EQ(app.GetStatusBar()->shown(), "");
    app.GetStatusBar()->UpdateWindow();
    EXPECT_EQ(app.GetStatusBar()->shown(), "ready");
    app.SetMainWindow(false);
    EXPECT_EQ(app.GetStatusBar(), nullptr);
}

}  // namespace

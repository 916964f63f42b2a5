// morvsrv's window when started by hand, in process: it registers the server
// and serves, its menu carries the test command, the test command translates
// the view's text, and the about box opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/fs/path.h"
#include "platform/mfc/afxres.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/test_responder.h"
#include "server/morvsrv/shell.h"
#include "server/trnproto/trnproto.h"
#include "support/temp_dir.h"

namespace {

// Runs the application object inside the test process, with a fresh instance for each test. SetUp
// points the environment at a temporary directory, starts the application and keeps its first
// view; the tests then send menu commands to the main window or call the document directly, and
// read the results from the view's edit control. Message boxes and dialogs are observed through
// the responder. TearDown closes the window before it ends the application.
class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        // The environment has to be in place before InitInstance runs, since the start itself is
        // under test.
        setenv("SUITE_DESKTOP", dir_.file("desk").c_str(), 1);
        unsetenv("SUITE_PROFILE");
        setenv("SUITE_STAGE_DIR", SUITE_STAGE_DIR, 1);
        std::string root;
        ASSERT_EQ(path_from_native(SUITE_STAGE_DIR, root), 0);
        app_ = std::make_unique<CMorvsrvApp>(root);
        ASSERT_TRUE(app_->InitInstance());
        view_ = static_cast<CMorvsrvView*>(app_->GetDocument()->GetViews().front());
    }
    void TearDown() override {
        if (app_->m_pMainWnd != nullptr)
            app_->m_pMainWnd->DestroyWindow();
        // Messages left by the closing window are delivered here, before the application goes
        // away; PeekMessage returns at once on an empty queue, so the loop ends.
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
        app_->ExitInstance();
        app_.reset();
        unsetenv("SUITE_DESKTOP");
    }
    // SendMessage returns only when the command has been handled, so a test can check the outcome
    // on the next line.
    void Command(UINT id) { app_->m_pMainWnd->SendMessage(WM_COMMAND, id, 0); }

    TempDir dir_;
    TestResponder responder_;
    std::unique_ptr<CMorvsrvApp> app_;
    // Borrowed from the document's view list; the fixture does not delete it.
    CMorvsrvView* view_ = nullptr;
};

TEST_F(Shell, AStartByHandRegistersTheServerAndServes) {
    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID(kMorvsrvProgId, &clsid), S_OK);
    EXPECT_EQ(StringFromCLSID(clsid), kMorvsrvClsid);
    std::string rot;
    ASSERT_EQ(ole_rot_dir(&rot), ST_OK);
    EXPECT_EQ(access((rot + "/" + kMorvsrvClsid).c_str(), F_OK), 0);

    // A second server of the class gives way.
    std::string root;
    path_from_native(SUITE_STAGE_DIR, root);
    CMorvsrvApp second(root);
    // The answer is queued first because InitInstance does not return until a box it raises is
    // answered.
    responder_.Script({IDOK});
    EXPECT_FALSE(second.InitInstance());
}

TEST_F(Shell, TheMenuEndsWithTheTestCommands) {
    CMenu* menu = app_->m_pMainWnd->GetMenu();
    ASSERT_NE(menu, nullptr);
    const int n = menu->GetMenuItemCount();
    ASSERT_GE(n, 2);
    // Positions count from zero, so n - 2 is the last but one; the check on n above keeps it from
    // going negative.
    EXPECT_EQ(menu->GetMenuItemID(n - 2), ID_TEST);
    EXPECT_EQ(menu->GetMenuString(ID_GETENV, MF_BYCOMMAND), "getenv");
}

TEST_F(Shell, TheTestCommandTranslatesTheViewsText) {
    Command(ID_TEST);  // an empty view: nothing happens
    EXPECT_EQ(view_->Edit().GetWindowText(), "");
    view_->Edit().SetWindowText("This is a pen.");
    Command(ID_TEST);
    const std::string shown = view_->Edit().GetWindowText();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(shown.rfind("This is a pen.\r\n------\r\n", 0), 0u) << shown;
    // Something must follow the separator, but its wording is left open.
    EXPECT_GT(shown.size(), std::string("This is a pen.\r\n------\r\n").size());
    EXPECT_TRUE(responder_.boxes().empty());
}

TEST_F(Shell, TheDocumentIsTheViewsPlainText) {
    CMorvsrvDoc* doc = app_->GetDocument();
    CEdit& edit = view_->Edit();
    std::string file, missing, large, nowhere;
    ASSERT_EQ(path_from_native(dir_.file("saved.txt"), file), 0);
    ASSERT_EQ(path_from_native(dir_.file("no/such/folder/x.txt"), nowhere), 0);
    ASSERT_EQ(path_from_native(dir_.file("missing.txt"), missing), 0);
    ASSERT_EQ(path_from_native(dir_.file("large.txt"), large), 0);

    // Shift-JIS bytes and line ends go out and come back as they were.
    const std::string text = "This is a pen.\r\n\x82\xb1\x82\xea\x82\xcd\x83\x79\x83\x93\x81\x42";
    edit.SetWindowText(text.c_str());
    ASSERT_TRUE(doc->OnSaveDocument(file.c_str()));
    // Emptying the pane first proves that the text compared below came from the file.
    Command(ID_FILE_NEW);
    EXPECT_EQ(edit.GetWindowText(), "");
    ASSERT_TRUE(doc->OnOpenDocument(file.c_str()));
    EXPECT_EQ(edit.GetWindowText(), text);

    // A file that is missing, or longer than the pane takes, changes nothing.
    const auto limit = size_t(edit.SendMessage(EM_GETLIMITTEXT, 0, 0));
    FILE* f = std::fopen(dir_.file("large.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // One byte over the limit is the smallest length that must be refused.
    const std::string tooLong(limit + 1, 'a');
    std::fwrite(tooLong.data(), 1, tooLong.size(), f);
    std::fclose(f);
    // The pane still holds the text loaded above, so a failed open that cleared or replaced it
    // would show.
    for (const std::string& path : {missing, large}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(doc->OnOpenDocument(path.c_str()));
        EXPECT_EQ(edit.GetWindowText(), text);
    }
    EXPECT_FALSE(doc->OnSaveDocument(nowhere.c_str()));
}

TEST_F(Shell, TheAboutBox) {
    Command(ID_APP_ABOUT);
    ASSERT_EQ(responder_.dialogs().size(), 1u);
    EXPECT_EQ(responder_.dialogs()[0], IDD_ABOUTBOX);
}

}  // namespace

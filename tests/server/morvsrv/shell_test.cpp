// morvsrv's window when started by hand, in process: it registers the server
// and serves, its menu carries the test command, the test command translates
// the view's text, and the about box opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/fs/path.h"
#include "platform/mfc/afxres.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "platform/win/test_responder.h"
#include "server/morvsrv/shell.h"
#include "server/trnproto/trnproto.h"
#include "support/temp_dir.h"

namespace {

class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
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
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
        app_->ExitInstance();
        app_.reset();
        unsetenv("SUITE_DESKTOP");
    }
    void Command(UINT id) { app_->m_pMainWnd->SendMessage(WM_COMMAND, id, 0); }

    TempDir dir_;
    TestResponder responder_;
    std::unique_ptr<CMorvsrvApp> app_;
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
    responder_.Script({IDOK});
    EXPECT_FALSE(second.InitInstance());
}

TEST_F(Shell, TheMenuEndsWithTheTestCommands) {
    CMenu* menu = app_->m_pMainWnd->GetMenu();
    ASSERT_NE(menu, nullptr);
    const int n = menu->GetMenuItemCount();
    ASSERT_GE(n, 2);
    EXPECT_EQ(menu->GetMenuItemID(n - 2), ID_TEST);
    EXPECT_EQ(menu->GetMenuString(ID_GETENV, MF_BYCOMMAND), "getenv");
}

TEST_F(Shell, TheTestCommandTranslatesTheViewsText) {
    Command(ID_TEST);  // an empty view: nothing happens
    EXPECT_EQ(view_->Edit().GetWindowText(), "");
    view_->Edit().SetWindowText("This is a pen.");
    Command(ID_TEST);
    const std::string shown = view_->Edit().GetWindowText();
    EXPECT_EQ(shown.rfind("This is a pen.\r\n------\r\n", 0), 0u) << shown;
    EXPECT_GT(shown.size(), std::string("This is a pen.\r\n------\r\n").size());
    EXPECT_TRUE(responder_.boxes().empty());
}

TEST_F(Shell, TheAboutBox) {
    Command(ID_APP_ABOUT);
    ASSERT_EQ(responder_.dialogs().size(), 1u);
    EXPECT_EQ(responder_.dialogs()[0], IDD_ABOUTBOX);
}

}  // namespace

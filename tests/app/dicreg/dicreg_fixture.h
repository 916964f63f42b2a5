// What the dialog tests of ejdesk's registration share: ejdesk's texts and
// resources, an irregular-form table in a program folder of the test's own,
// the scriptable server served on a thread and a client of it, and a
// scripted person.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dicreg/dic_regist_dlg_ej.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "platform/mfc/app.h"
#include "platform/ole/driver.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/test_responder.h"
#include "server/trnproto/trnproto.h"
#include "support/temp_dir.h"
#include "tests/app/trnsrv/server_thread.h"

// Builds around each test everything a registration dialog needs and takes it down again: a
// temporary folder with an irregular-form table, the resource and string files, a fake translation
// server on its own thread and a client attached to it. A test opens the dialog through Run, then
// can read the calls that reached the server and the message boxes the responder recorded. The
// server class has to be registered and serving before the client is made, and TearDown drops the
// client before the thread. The program folder is a global, so it is saved and restored.
class RegistDlgEj : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        setenv("SUITE_DESKTOP", dir_.file("desk").c_str(), 1);
        setenv("SUITE_PROFILE", dir_.file("profile").c_str(), 1);
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/ejdesk/res/ejdesk.rct"), ST_OK);
        ASSERT_EQ(app_.strings().Load(SUITE_SOURCE_DIR "/ejdesk/res/ejdesk.str"), ST_OK);
        std::filesystem::create_directories(dir_.file("sys"));
        ASSERT_EQ(reg_write_irregular(dir_.file("sys/irreg"),
                                      {{'V', "go", {"went", "gone", "goes", "going"}},
                                       {'V', "give", {"gave", "given", "gives", "giving"}},
                                       {'N', "child", {"children"}},
                                       {'A', "good", {"better", "best"}}}),
                  0);
        savedFolder_ = g_programFolder;
        // The value ends in a slash, and the table written above lies at sys/irreg beneath it.
        g_programFolder = dir_.path() + "/";
        AfxOleGetMessageFilter()->SetMessagePendingDelay(10000);
        CLSID clsid;
        ASSERT_EQ(CLSIDFromString(kMorvsrvClsid, &clsid), S_OK);
        ASSERT_EQ(RegisterServerClass(clsid, kMorvsrvProgId, kMorvsrvProgram), S_OK);
        // The thread is handed a pointer to fake_, which has to outlive it, so fake_ is declared
        // before thread_: members are destroyed in reverse order.
        thread_ = std::make_unique<ServerThread>(&fake_, clsid);
        ASSERT_TRUE(thread_->serving());
        trn_ = std::make_unique<Transrv>(kEjdeskServer);
        ASSERT_TRUE(trn_->Attached());
        ASSERT_EQ(trn_->Init("/stage/", 30000), 0);
    }
    void TearDown() override {
        // Releases Control in case a test left it pressed.
        SetKeyDown(VK_CONTROL, false);
        trn_.reset();
        thread_.reset();
        g_programFolder = savedFolder_;
        unsetenv("SUITE_DESKTOP");
        unsetenv("SUITE_PROFILE");
    }
    // Runs a dialog for `headword` and `pos` with `drive` as the person.
    INT_PTR Run(const std::string& headword, int pos, std::function<void(HWND)> drive) {
        CDicRegistDlgEj dlg;
        dlg.headword = headword;
        dlg.posIndex = pos;
        dlg.server = trn_.get();
        // Queued before DoModal, which does not return until the dialog has ended; drive is copied
        // into the script.
        responder_.ScriptDialog([drive](HWND d, UINT) { drive(d); });
        return dlg.DoModal();
    }
    std::vector<FakeCall> SetDicts() { return fake_.Calls(TRN_SET_DICT); }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& b : responder_.boxes())
            texts.push_back(b.text);
        return texts;
    }
    static std::string Text(HWND d, int id) { return GetDlgItemString(d, id); }
    static bool Shown(HWND d, int id) { return IsWindowVisible(GetDlgItem(d, id)); }

    TempDir dir_;
    CWinApp app_{"CompaVerbant/ej"};
    TestResponder responder_;
    CFakeTrnSrv fake_;
    std::unique_ptr<ServerThread> thread_;
    std::unique_ptr<Transrv> trn_;
    std::string savedFolder_;
};

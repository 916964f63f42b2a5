// ejdesk's registration end to end with the real morvsrv in its own process:
// an unknown word of a sentence found by the server's unknown-word search,
// registered through the registration dialog with its proposed plural, the
// sentences translated again with the new equivalent (the plural too); a
// refused registration, and a refused line of the edit dialog, leave the
// entry as it was; after both programs
// start again the registration is still there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/dicreg/dic_edit_dlg_ej.h"
#include "app/dicreg/dic_regist_dlg_ej.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "ejdesk/ejdesk_app.h"
#include "platform/ole/driver.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/queue.h"
#include "support/staged_editor_test.h"

namespace {

constexpr char kMonster[] = "怪獣";

void write_value(const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Zenk\\CompaVerbant/ej\\DICT", 0, nullptr,
                             0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

class EjdeskRegistration : public StagedEditorTest<CEjdeskApp> {
protected:
    EjdeskRegistration() : StagedEditorTest(kEjdeskUnderTest) {}

    void TearDown() override {
        StagedEditorTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(userFolder_, ignored);
    }
    // A user dictionary of the test's own, writable, before the system's:
    // in the program folder, where the server takes dictionaries from.
    void UseOwnUserDictionary() {
        userFolder_ = std::string(SUITE_STAGE_DIR) + "/dicreg-test-" + std::to_string(getpid());
        std::filesystem::create_directories(userFolder_);
        const std::string path = userFolder_ + "/user";
        const DWORD writable = DK_USER_WRITABLE, basic = DK_BASIC, end = DK_END;
        write_value("KIND0", REG_DWORD, &writable, 4);
        write_value("PATH0", REG_SZ, path.c_str(), DWORD(path.size() + 1));
        write_value("KIND1", REG_DWORD, &basic, 4);
        write_value("KIND2", REG_DWORD, &end, 4);
    }
    std::vector<std::string> TranslateAll() {
        pane->ClearSelection();
        pane->SetCaretPos(1, 1, 0);
        view->OnTranslateAll();
        EXPECT_TRUE(Loop([this] { return !view->RunActive(); }));
        std::vector<std::string> out;
        for (uint32_t k = 1; k <= pane->GetSentenceCount(); ++k)
            if (!Text(k, 0).empty())
                out.push_back(Text(k, 1));
        return out;
    }
    // The user dictionary's source text of a headword ("" when none).
    std::string Entry(const char* headword) {
        char out[4096] = {};
        long length = sizeof out;
        const long st = app->GetServerClient()->GetDict(headword, &length, out);
        return st == 0 ? out : "";
    }
    // Runs the registration dialog for the word as the view opens it.
    INT_PTR Register(const std::string& word, int pos, std::function<void(HWND)> drive) {
        CDicRegistDlgEj dlg(view);
        dlg.headword = word;
        dlg.posIndex = pos;
        dlg.server = app->GetServerClient();
        responder.ScriptDialog([drive](HWND d, UINT) { drive(d); });
        return dlg.DoModal();
    }
    // Waits until the server of the program before has gone.
    void WaitServerGone() {
        CLSID clsid;
        CLSIDFromString(editor_.serverClsid, &clsid);
        LPDISPATCH running = nullptr;
        for (int i = 0; i < 3000 && GetActiveObject(clsid, nullptr, &running) == S_OK; ++i) {
            running->Release();
            running = nullptr;
            usleep(10000);
        }
    }

    std::string userFolder_;
};

TEST_F(EjdeskRegistration, UnknownWordRegisteredTranslatesAndSurvivesARestart) {
    const std::string text = dir.file("zorb.txt");
    std::ofstream(text) << "I saw a zorblat in the garden.\n\nThe zorblats ran away.\n";
    UseOwnUserDictionary();
    Start({"/NO", text});
    const std::vector<std::string> before = TranslateAll();
    ASSERT_EQ(before.size(), 2u);
    for (const std::string& t : before)
        EXPECT_EQ(t.find(kMonster), std::string::npos) << t;

    // The unknown-word search finds the word in the first sentence.
    const std::string source = Text(1, 0);
    long position = 0, length = 0;
    ASSERT_EQ(app->GetServerClient()->SearchUnreg(source.c_str(), &position, &length), 0);
    ASSERT_GE(position, 0);
    ASSERT_LE(size_t(position + length), source.size());
    const std::string word = source.substr(size_t(position), size_t(length));
    EXPECT_EQ(word, "zorblat");

    // Registered as a noun with the plural the dialog proposes.
    std::string proposed;
    EXPECT_EQ(Register(word, 0,
                       [&](HWND d) {
                           proposed = GetDlgItemString(d, 1002);
                           ControlType(GetDlgItem(d, 1001), kMonster);
                           ControlClick(GetDlgItem(d, IDOK));
                       }),
              IDOK);
    EXPECT_EQ(proposed, "zorblats");
    EXPECT_EQ(Entry("zorblat"), "zorblat(n,*):怪獣\n");

    // A registration the server refuses (a past tense given two forms)
    // shows its message, keeps the dialog and leaves the entry as it was.
    const size_t boxes = responder.boxes().size();
    EXPECT_EQ(Register(word, 1,
                       [&](HWND d) {
                           ControlType(GetDlgItem(d, 1001), "怪獣にする");
                           ControlType(GetDlgItem(d, 1002), "went,gone");
                           ControlClick(GetDlgItem(d, IDOK));
                           EXPECT_TRUE(IsWindowVisible(d));
                           ControlClick(GetDlgItem(d, IDCANCEL));
                       }),
              IDCANCEL);
    EXPECT_EQ(responder.boxes().size(), boxes + 1);
    EXPECT_EQ(Entry("zorblat"), "zorblat(n,*):怪獣\n");

    // The edit dialog shows the entry; a line the server's parser refuses is
    // pointed at on the status line and the entry stays as it was.
    const std::string good = "zorblat(n,*):怪獣\r\n";
    const std::string bad = good + "| a comment\r\nzorblat(q,*):怪獣\r\n";
    CDicEditDlgEj edit("zorblat", nullptr, app->GetServerClient());
    responder.ScriptDialog([&](HWND d, UINT) {
        EXPECT_EQ(GetDlgItemString(d, 1034), good);
        ControlType(GetDlgItem(d, 1034), bad.c_str());
        ControlClick(GetDlgItem(d, IDOK));
        EXPECT_TRUE(IsWindowVisible(d));
        EXPECT_EQ(GetDlgItemString(d, 1032), "品詞の記述がまちがっています。");
        DWORD caret = 0;
        SendDlgItemMessage(d, 1034, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
        EXPECT_EQ(caret, bad.rfind("zorblat"));  // the third line
        ControlClick(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_EQ(edit.DoModal(), IDCANCEL);
    EXPECT_EQ(Entry("zorblat"), "zorblat(n,*):怪獣\n");

    // Both sentences, the plural's too, now use the equivalent.
    const std::vector<std::string> after = TranslateAll();
    ASSERT_EQ(after.size(), 2u);
    for (const std::string& t : after)
        EXPECT_NE(t.find(kMonster), std::string::npos) << t;

    // Both programs end and start again: the entry and its use stay.
    Quit();
    WaitServerGone();
    Start({"/NO", text});
    EXPECT_EQ(Entry("zorblat"), "zorblat(n,*):怪獣\n");
    const std::vector<std::string> again = TranslateAll();
    ASSERT_EQ(again.size(), 2u);
    for (const std::string& t : again)
        EXPECT_NE(t.find(kMonster), std::string::npos) << t;
}

}  // namespace

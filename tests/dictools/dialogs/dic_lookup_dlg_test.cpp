// The look-up dialog run headless against a fake server and an owner window
// that records the commands it is sent.
#include "dictools/dialogs/dic_lookup_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictools/diccode/real_codes.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/dicedit/fake_dic_server.h"
#include "dictools/dicentry/dic_entry.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/test_responder.h"
#include "support/entry_lines.h"

namespace {

// Records the commands it gets and, for a registration, the headword asked.
class Owner : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<std::string> registered;

protected:
    // Notes each WM_COMMAND and swallows it, so that no real registration or setup starts. The
    // headword is copied at once, because the dialog clears g_dicLookupAsking when the command is
    // over.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_COMMAND) {
            commands.push_back(static_cast<UINT>(wParam));
            if (wParam == ID_DICT_REGISTER && g_dicLookupAsking &&
                g_dicLookupAsking->registerHeadword)
                registered.push_back(*g_dicLookupAsking->registerHeadword);
            return 0;
        }
        return CWnd::WindowProc(msg, wParam, lParam);
    }
};

class DicLookupDialog : public ::testing::Test {
protected:
    void SetUp() override {
        load_real_codes();
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.rct"), ST_OK);
        ASSERT_EQ(app_.strings().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.str"), ST_OK);
        // The entries are kept as images, the form in which the server stores them, built here
        // from edit lines.
        server_.entries["食べる"] =
            entry_image({"*食べる/V/UL/", "+ 1/HUM/が 2/CON/を", "= 1 eat 2"});
        server_.entries["本"] = entry_image({"*本/N/", "+", "= book"});
        g_dicLookup.SetServer(&server_);
        ASSERT_TRUE(owner_.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 300},
                                    nullptr, 0));
    }
    // The global look-up must let go of server_ before the fixture destroys it.
    void TearDown() override {
        g_dicLookup.SetServer(nullptr);
        FreeDicCodes();
    }

    // Reads the combo box's list from top to bottom, which is the most recent word first.
    std::vector<std::string> history(const CDicLookupDlg& dlg) const {
        std::vector<std::string> out;
        for (LRESULT i = 0; i < SendDlgItemMessage(dlg.GetSafeHwnd(), 1022, CB_GETCOUNT, 0, 0);
             ++i) {
            char buf[256] = {};
            SendDlgItemMessage(dlg.GetSafeHwnd(), 1022, CB_GETLBTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(buf));
            out.push_back(buf);
        }
        return out;
    }
    std::string result(const CDicLookupDlg& dlg) const {
        return GetDlgItemString(dlg.GetSafeHwnd(), 1037);
    }

    CWinApp app_{"diclookup"};
    TestResponder responder_;
    FakeDicServer server_;
    Owner owner_;
    std::string history_;
};

// Follows the history through several look-ups, a closing and a second dialog. A word that was
// found is put at the top, and a repeated one moves there instead of appearing twice.
TEST_F(DicLookupDialog, LooksUpAndKeepsAHistory) {
    CDicLookupDlg dlg(&owner_, &history_);
    ASSERT_TRUE(dlg.Create(nullptr));
    dlg.LookUp("  ");
    EXPECT_EQ(result(dlg), "見出し語を入力して下さい。");
    dlg.LookUp("食べる");
    EXPECT_EQ(result(dlg), "【動:一段】\r\n　1. eat ～　　 物を食べる\r\n");
    dlg.LookUp("猫");
    EXPECT_EQ(result(dlg), "この見出し語は辞書に登録されていません。");
    dlg.LookUp("本");
    // The blanks are trimmed, so this is the same word as before and moves above 本. 猫 was not
    // found and left no trace.
    dlg.LookUp(" 食べる ");
    EXPECT_EQ(history(dlg), (std::vector<std::string>{"食べる", "本"}));
    // Makes the server fail. The word is then reported in a message box, and the history saved
    // below shows that 本 did not move up.
    server_.failWith = -1011;
    dlg.LookUp("本");
    EXPECT_FALSE(responder_.boxes().empty());
    // Closing writes the history to the caller's string, one word per line, from where the next
    // dialog takes it.
    dlg.OnCancel();
    EXPECT_EQ(history_, "食べる\n本\n");

    CDicLookupDlg next(&owner_, &history_);
    ASSERT_TRUE(next.Create(nullptr));
    EXPECT_EQ(history(next), (std::vector<std::string>{"食べる", "本"}));
    next.OnCancel();
}

TEST_F(DicLookupDialog, RegistrationGoesThroughTheOwner) {
    CDicLookupDlg dlg(&owner_, &history_);
    ASSERT_TRUE(dlg.Create(nullptr));
    // Forty bytes exceed this dialog's limit of 32, so the owner gets the first 32 and the user
    // one notice.
    const std::string forty(40, 'a');
    SetDlgItemText(dlg.GetSafeHwnd(), 1022, forty.c_str());
    ControlClick(GetDlgItem(dlg.GetSafeHwnd(), 1029));
    ASSERT_EQ(owner_.registered.size(), 1u);
    EXPECT_EQ(owner_.registered[0], std::string(32, 'a'));
    ASSERT_EQ(responder_.boxes().size(), 1u);
    EXPECT_EQ(responder_.boxes()[0].text, "全角16文字(半角32文字)以上は切り捨てられます。");
    EXPECT_EQ(g_dicLookupAsking, nullptr);
    // The setup button goes to the owner as a command as well, and carries no headword.
    ControlClick(GetDlgItem(dlg.GetSafeHwnd(), 1034));
    EXPECT_EQ(owner_.commands, (std::vector<UINT>{ID_DICT_REGISTER, ID_SETUP_SHEET}));
    dlg.OnCancel();
}

TEST_F(DicLookupDialog, ResultMenuActsOnTheSelection) {
    CDicLookupDlg dlg(&owner_, &history_);
    ASSERT_TRUE(dlg.Create(nullptr));
    dlg.LookUp("食べる");
    // The desktop's clipboard outlives a run: it starts empty here.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    // Without a selection copy is greyed: choosing it does nothing.
    responder_.ScriptMenu(1042);
    dlg.Result().ShowMenu(POINT{10, 10});
    ASSERT_EQ(responder_.menus().size(), 1u);
    EXPECT_EQ(responder_.menus()[0],
              (std::vector<std::string>{"ｺﾋﾟｰ(&C)", "-", "参照(&R)", "登録(&W)"}));
    std::string copied;
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Shows that the greyed command left the emptied clipboard as it was.
    EXPECT_FALSE(GetClipboardData(CF_TEXT, &copied));
    CloseClipboard();
    // A selection is copied, and looked up as a headword.
    const std::string text = result(dlg);
    // Positions are byte offsets, and the three characters of 食べる take two bytes each, hence the
    // 6.
    const auto start = static_cast<LPARAM>(text.find("食べる"));
    dlg.Result().SendMessage(EM_SETSEL, static_cast<WPARAM>(start), start + 6);
    responder_.ScriptMenu(1042);
    dlg.Result().ShowMenu(POINT{10, 10});
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(GetClipboardData(CF_TEXT, &copied));
    CloseClipboard();
    // Compares up to the first NUL, since clipboard text comes with its terminator.
    EXPECT_EQ(copied.c_str(), std::string("食べる"));
    // 1051 is the register command: the selected word reaches the owner as the headword.
    responder_.ScriptMenu(1051);
    dlg.Result().SendMessage(EM_SETSEL, static_cast<WPARAM>(start), start + 6);
    dlg.Result().ShowMenu(POINT{10, 10});
    EXPECT_EQ(owner_.registered, (std::vector<std::string>{"食べる"}));
    dlg.OnCancel();
}

TEST_F(DicLookupDialog, SelectedHeadwordsAreCutAtACharacter) {
    // Seventeen characters of two bytes make 34, two more than the limit.
    std::string long_word;
    for (int i = 0; i < 17; ++i)
        long_word += "本";
    server_.entries[long_word] = entry_image({"*" + long_word + "/N/", "+", "= books"});
    CDicLookupDlg dlg(&owner_, &history_);
    ASSERT_TRUE(dlg.Create(nullptr));
    // The trailing x stays outside the selection, so the word under test is the 17 characters
    // alone.
    dlg.Result().SetWindowText((long_word + "x").c_str());
    dlg.Result().SendMessage(EM_SETSEL, 0, 34);  // 17 characters of two bytes
    responder_.ScriptMenu(1051);
    dlg.Result().ShowMenu(POINT{0, 0});
    ASSERT_EQ(owner_.registered.size(), 1u);
    // The cut leaves 32 bytes, which is 16 whole characters.
    EXPECT_EQ(owner_.registered[0], long_word.substr(0, 32));
    dlg.OnCancel();
}

}  // namespace

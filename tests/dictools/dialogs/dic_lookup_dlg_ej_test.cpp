// ejdesk's look-up dialog run headless: its answers come from a recorded
// stand-in for the server's ReferDict, its registrations from an owner
// window that records them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dictools/dialogs/dic_lookup_dlg.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/test_responder.h"

namespace {

constexpr int kCombo = 1000, kLookUp = 1001, kRegister = 1002, kResult = 1004;
constexpr const char* kNotRegistered = "この見出し語は辞書に登録されていません。";
constexpr const char* kKana = "半角カナは見出し語に使用できません。";

// Records the registrations asked of it.
class RegisteringOwner : public CWnd {
public:
    std::vector<std::string> registered;

protected:
    // The headword can be read only while the command runs: the dialog lends it through
    // g_dicLookupAsking and clears both pointers afterwards. It is therefore copied here.
    // Returning 0 ends the command without a real registration dialog.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_COMMAND && wParam == ID_DICT_REGISTER) {
            if (g_dicLookupAsking && g_dicLookupAsking->registerHeadword)
                registered.push_back(*g_dicLookupAsking->registerHeadword);
            return 0;
        }
        return CWnd::WindowProc(msg, wParam, lParam);
    }
};

class DicLookupDialogEj : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/ejdesk/res/ejdesk.rct"), ST_OK);
        ASSERT_EQ(app_.strings().Load(SUITE_SOURCE_DIR "/ejdesk/res/ejdesk.str"), ST_OK);
        ASSERT_TRUE(owner_.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 300},
                                    nullptr, 0));
        // Stands in for the server. The word is noted before the look-up, so asked_ also shows
        // questions that had no answer, and a word not in the table gives the status for a missing
        // entry.
        dlg_.refer = [this](const std::string& word, std::string& text) {
            asked_.push_back(word);
            const auto at = answers_.find(word);
            if (at == answers_.end())
                return static_cast<int>(ST_RESERVED_MISSING);
            text = at->second.second;
            return at->second.first;
        };
        ASSERT_TRUE(dlg_.Create(nullptr));
    }
    // Closes the dialog while the owner and the history string it points to still exist.
    void TearDown() override { dlg_.OnCancel(); }

    void Type(const std::string& word) { SetDlgItemText(dlg_.GetSafeHwnd(), kCombo, word.c_str()); }
    void Click(int id) { ControlClick(GetDlgItem(dlg_.GetSafeHwnd(), id)); }
    std::string Result() const { return GetDlgItemString(dlg_.GetSafeHwnd(), kResult); }

    CWinApp app_{"diclookupej"};
    TestResponder responder_;
    RegisteringOwner owner_;
    std::string history_;
    // Takes the addresses of owner_ and history_, so it is declared after them and destroyed
    // before them.
    CDicLookupDlg dlg_{&owner_, &history_, kDicLookupIdsEj};
    // The server's answers by word: status and text.
    std::map<std::string, std::pair<int, std::string>> answers_{
        {"dog", {1, "dog 【名詞】\r\n   1. 犬\r\n"}},
        {"犬", {1, "犬 【名詞】\r\n   1. dog\r\n"}},
        {"zzz", {0, "この単語は登録されていません。"}},
        {"broken", {ST_RECORD_SHORT, ""}},
        {"failing", {ST_USER_DICT, ""}},
    };
    std::vector<std::string> asked_;
};

// The typed word is trimmed, and half-width katakana anywhere in it stops the look-up before the
// server is asked. Blank input does nothing at all. A status of 0 with a text shows that text
// ("zzz"), while a missing entry shows the dialog's own message ("cat").
TEST_F(DicLookupDialogEj, ShowsTheServersAnswerAsItComes) {
    struct Case {
        const char* typed;
        const char* asked;  // null: the server is not asked
        const char* shown;  // null: the box keeps what it showed
        bool box;           // a message box reports a failure
    };
    const Case cases[] = {
        {"dog", "dog", "dog 【名詞】\r\n   1. 犬\r\n", false},
        {" \tdog  ", "dog", "dog 【名詞】\r\n   1. 犬\r\n", false},
        // The second byte of 犬 lies in the half-width katakana range.
        {"犬", "犬", "犬 【名詞】\r\n   1. dog\r\n", false},
        {"zzz", "zzz", "この単語は登録されていません。", false},
        {"cat", "cat", kNotRegistered, false},
        {"ｲﾇ", nullptr, kKana, false},
        {"dogｲﾇ", nullptr, kKana, false},
        {"", nullptr, nullptr, false},
        {"   ", nullptr, nullptr, false},
        // Failures below the not-registered status are failures, not
        // unknown words.
        {"broken", "broken", nullptr, true},
        {"failing", "failing", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A marker that shows whether the box was left alone: it must survive blank input and
        // server failures.
        const std::string before = "earlier";
        dlg_.Result().SetWindowText(before.c_str());
        asked_.clear();
        // Message boxes pile up over the cases, so each case compares with the count it started
        // from.
        const std::size_t boxes = responder_.boxes().size();
        Type(c.typed);
        Click(kLookUp);
        EXPECT_EQ(asked_, c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{});
        EXPECT_EQ(Result(), c.shown ? c.shown : before);
        EXPECT_EQ(responder_.boxes().size(), boxes + (c.box ? 1 : 0));
    }
}

// Pressing the register button sends the word to the owner first and then looks it up, so the box
// shows the entry as it stands after registration.
TEST_F(DicLookupDialogEj, AWordIsLookedUpAfterItsRegistration) {
    const std::string seventy(70, 'a'), sixty(60, 'a');
    struct Case {
        std::string typed;
        std::string registered;
        const char* asked;  // null: the server is not asked
        std::string shown;
        const char* notice;  // null: no message box
    };
    // Unlike a plain look-up, registration passes katakana and even an empty word on to the owner;
    // they are turned down in the look-up that follows. There the empty word also brings a prompt,
    // where the look-up button leaves the box as it was. Seventy letters are cut to sixty, with a
    // notice.
    const Case cases[] = {
        {"dog", "dog", "dog", "dog 【名詞】\r\n   1. 犬\r\n", nullptr},
        {seventy, sixty, sixty.c_str(), kNotRegistered, "60文字以上は切り捨てられます。"},
        {"ｲﾇ", "ｲﾇ", nullptr, kKana, nullptr},
        {"", "", nullptr, "見出し語を入力して下さい。", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        owner_.registered.clear();
        asked_.clear();
        const std::size_t boxes = responder_.boxes().size();
        Type(c.typed);
        Click(kRegister);
        // Exactly one registration is expected, even when the word is empty.
        EXPECT_EQ(owner_.registered, std::vector<std::string>{c.registered});
        EXPECT_EQ(asked_, c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{});
        EXPECT_EQ(Result(), c.shown);
        // The combo box holds the cut word too, so the sixty letters registered are the ones the
        // user sees.
        EXPECT_EQ(GetDlgItemString(dlg_.GetSafeHwnd(), kCombo), c.registered);
        // Stops the test on a wrong count, since back() below needs at least one box.
        ASSERT_EQ(responder_.boxes().size(), boxes + (c.notice ? 1 : 0));
        if (c.notice) {
            EXPECT_EQ(responder_.boxes().back().text, c.notice);
        }
        // The pointers lent to the owner must be gone once the click has been handled.
        EXPECT_EQ(g_dicLookupAsking, nullptr);
        EXPECT_EQ(dlg_.registerHeadword, nullptr);
    }
}

}  // namespace

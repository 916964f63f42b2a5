#include "platform/win/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "platform/win/window.h"

namespace {

// A box nobody answers acts on nothing: Cancel where it has one, else No;
// it is written to the standard error stream.
TEST(MessageBox, WithoutResponderTakesTheAnswerThatActsOnNothingAndLogs) {
    const std::pair<UINT, int> cases[] = {
        {MB_OK | MB_ICONSTOP, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDNO},
        {MB_YESNOCANCEL, IDCANCEL},
    };
    for (const auto& [type, answer] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBox(nullptr, "保存しますか？", "je", type), answer);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(reinterpret_cast<const char*>(u8"保存しますか？")), std::string::npos)
            << log;
    }
}

TEST(MessageBox, ResponderRecordsAndAnswers) {
    TestBoxResponder responder;
    responder.Script({IDNO, IDCANCEL});
    EXPECT_EQ(MessageBox(nullptr, "one", "cap", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "two", nullptr, MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, nullptr, "cap", MB_YESNOCANCEL), IDYES);  // script used up
    ASSERT_EQ(responder.boxes().size(), 3u);
    const MessageBoxRequest& first = responder.boxes()[0];
    EXPECT_EQ(first.text, "one");
    EXPECT_EQ(first.caption, "cap");
    EXPECT_EQ(first.buttons(), MB_YESNO);
    EXPECT_EQ(first.icon(), MB_ICONQUESTION);
    EXPECT_EQ(responder.boxes()[1].caption, "");
    EXPECT_EQ(responder.boxes()[2].text, "");
}

TEST(MessageBox, InnerResponderGivesWayToTheOuterOne) {
    TestBoxResponder outer;
    {
        TestBoxResponder inner;
        MessageBox(nullptr, "inner", "", MB_OK);
        EXPECT_EQ(inner.boxes().size(), 1u);
    }
    MessageBox(nullptr, "outer", "", MB_OK);
    ASSERT_EQ(outer.boxes().size(), 1u);
    EXPECT_EQ(outer.boxes()[0].text, "outer");
}

// A box shown to a person is a dialog of the layer: its text lines over
// its buttons, the first button the default; the button pressed is the
// answer, and Esc (Cancel) counts only where the box can be cancelled.
TEST(MessageBox, DialogShowsTheTextAndAnswersWithTheButtonPressed) {
    struct Case {
        UINT type;
        std::vector<int> buttons;
        int press;
        bool stays;  // the press does not end the box
        int answer;
    };
    const Case cases[] = {
        {MB_OK, {IDOK}, IDOK, false, IDOK},
        {MB_OK, {IDOK}, IDCANCEL, false, IDOK},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL, false, IDCANCEL},
        {MB_YESNO, {IDYES, IDNO}, IDNO, false, IDNO},
        {MB_YESNO, {IDYES, IDNO}, IDCANCEL, true, IDYES},  // then its default button
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDNO, false, IDNO},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL, false, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.press);
        TestResponder responder;
        responder.ScriptDialog([&](HWND dialog, UINT templateId) {
            EXPECT_EQ(templateId, kMessageBoxTemplateId);
            EXPECT_EQ(GetWindowTextString(dialog), "je");
            std::vector<int> buttons;
            std::vector<std::string> lines;
            for (HWND h = GetWindow(dialog, GW_CHILD); h != nullptr;
                 h = GetWindow(h, GW_HWNDNEXT)) {
                EXPECT_TRUE(IsWindowVisible(h));
                if (GetDlgCtrlID(h) > 0)
                    buttons.push_back(GetDlgCtrlID(h));
                else
                    lines.push_back(GetWindowTextString(h));
            }
            EXPECT_EQ(buttons, c.buttons);
            EXPECT_EQ(lines, (std::vector<std::string>{"上書きしますか？", "two"}));
            EXPECT_EQ(GetDefaultButtonId(dialog), c.buttons.front());
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(c.press, BN_CLICKED), 0);
            EXPECT_EQ(IsWindowVisible(dialog) != FALSE, c.stays);
        });
        EXPECT_EQ(MessageBoxDialog(
                      nullptr, MessageBoxRequest{nullptr, "上書きしますか？\r\ntwo", "je", c.type}),
                  c.answer);
        EXPECT_EQ(responder.dialogs().size(), 1u);
    }
}

// A box opens in the middle of its owner's window (of the top-level window
// when the owner is a child), or of the screen without an owner, and its
// text fits inside it.
TEST(MessageBox, DialogOpensCentredOverItsOwner) {
    WNDCLASS wc{0, DefWindowProc, nullptr, "BoxOwnerTest"};
    RegisterClass(&wc);
    HWND top = CreateWindowEx(0, "BoxOwnerTest", "owner", WS_POPUP | WS_VISIBLE, 100, 60, 700, 500,
                              nullptr, 0, nullptr);
    HWND child = CreateWindowEx(0, "BoxOwnerTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top,
                                0, nullptr);
    ASSERT_NE(child, nullptr);
    const POINT screen{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
    const std::pair<HWND, POINT> cases[] = {
        {top, POINT{450, 310}}, {child, POINT{450, 310}}, {nullptr, screen}};
    for (const auto& [owner, middle] : cases) {
        TestResponder responder;
        responder.ScriptDialog([&, middle = middle](HWND dialog, UINT) {
            RECT r;
            GetWindowRect(dialog, &r);
            EXPECT_LE(std::abs((r.left + r.right) / 2 - middle.x), 1) << r.left;
            EXPECT_LE(std::abs((r.top + r.bottom) / 2 - middle.y), 1) << r.top;
            for (HWND h = GetWindow(dialog, GW_CHILD); h != nullptr;
                 h = GetWindow(h, GW_HWNDNEXT)) {
                RECT c;
                GetClientRect(h, &c);
                if (GetDlgCtrlID(h) <= 0) {
                    EXPECT_GE(c.right, DialogTextWidth(GetWindowTextString(h)));
                }
            }
            EndDialog(dialog, IDOK);
        });
        MessageBoxDialog(owner,
                         MessageBoxRequest{owner, "上書きしますか？ (file.txt)", "je", MB_OK});
        EXPECT_EQ(responder.dialogs().size(), 1u);
    }
    DestroyWindow(top);
}

}  // namespace

#include "platform/win/message_box.h"

#include <gtest/gtest.h>

#include "platform/win/test_responder.h"

namespace {

TEST(MessageBox, WithoutResponderTakesTheDefaultButtonAndLogs) {
    const std::pair<UINT, int> cases[] = {
        {MB_OK | MB_ICONSTOP, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNOCANCEL, IDYES},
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

}  // namespace

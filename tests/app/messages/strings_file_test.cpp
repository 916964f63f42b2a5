// The string table staged beside jedesk.
#include <gtest/gtest.h>

#include <vector>

#include "app/messages/messages.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/test_responder.h"

namespace {

class JedeskStrings : public ::testing::Test {
protected:
    void SetUp() override {
        int bad_line = 0;
        // On failure the loader reports the offending line through bad_line, which the message
        // prints.
        ASSERT_EQ(app.strings().Load(std::string(SUITE_STAGE_DIR) + "/bin/jedesk.str", &bad_line),
                  ST_OK)
            << "line " << bad_line;
    }
    CWinApp app{"CompaVerbant/je"};
};

TEST_F(JedeskStrings, HoldsATextForEveryStatusMessage) {
    for (int code = -1; code >= -32768; --code) {
        // Walks all negative 16-bit codes. An id of 0 means the code has no message, so there is
        // nothing to look up.
        UINT id = GetStatusMessageId(code, nullptr);
        if (id != 0) {
            EXPECT_NE(app.strings().Find(id), nullptr) << code << " " << id;
        }
    }
    // These ids do not come from the status table. IDS_NO_MESSAGE has to be present because it is
    // the text shown for unknown ids.
    for (UINT id : {IDS_NO_MESSAGE, 40222u, 40224u})
        EXPECT_NE(app.strings().Find(id), nullptr) << id;
}

// The editor names its warnings, questions and phrase kinds by id only.
TEST_F(JedeskStrings, HoldsTheEditorsTexts) {
    std::vector<UINT> ids = {40014, 40024, 40025};
    for (UINT id = 40040; id <= 40047; ++id)
        ids.push_back(id);
    for (UINT id = 40070; id <= 40074; ++id)
        ids.push_back(id);
    for (UINT id : ids)
        EXPECT_NE(app.strings().Find(id), nullptr) << id;
    EXPECT_EQ(*app.strings().Find(40047), "自動判別");
    EXPECT_EQ(*app.strings().Find(40024),
              "この文結合を行うとHTMLタグ情報が失われます。\nよろしいですか？");
}

TEST_F(JedeskStrings, TextsAreShiftJisWithLineBreaks) {
    // Find gives the raw text: line breaks are already real ones, but %s, %d and %ld are still
    // unformatted.
    const std::pair<UINT, const char*> cases[] = {
        {41100, "文が長すぎます。\n２つ以上の文に分けてください。"},
        {40906,
         "辞書 %s\n\n登録数           　 ： %d\nソース記述エラー ： %d\n\nエラー情報は %s "
         "に書き込みました。"},
        {40222, "翻訳ファイルのオープン時に異常がありました。\nエラー番号 = %ld"},
        {41004, "システムのエラーが起こりました。\n(エンジンとの通信時に関数名が一致しません)"},
    };
    for (const auto& [id, text] : cases) {
        ASSERT_NE(app.strings().Find(id), nullptr) << id;
        EXPECT_EQ(*app.strings().Find(id), text) << id;
    }
}

TEST_F(JedeskStrings, StatusReportsReadAsTheUserSeesThem) {
    TestBoxResponder responder;
    short severity = 0;
    ShowMessageBySeverity(GetStatusMessageId(ST_STOPPED, &severity), severity);
    // The number is passed as a long, the type that %ld takes, as in the neighbouring text 40222.
    ShowWarningMessage(40224, -2002L);
    // This id is not in the staged table, so the box shows the table's own fallback text with the
    // id filled in.
    ShowInfoMessage(12345);
    ASSERT_EQ(responder.boxes().size(), 3u);
    EXPECT_EQ(responder.boxes()[0].text, "翻訳はユーザにより中断されました。");
    EXPECT_EQ(responder.boxes()[0].icon(), MB_ICONINFORMATION);
    EXPECT_EQ(responder.boxes()[1].text,
              "翻訳ファイルの読み込み時に異常がありました。\nエラー番号 = -2002");
    EXPECT_EQ(responder.boxes()[2].text,
              "指定されたメッセージのための文字列IDが見つかりませんでした。ID = 12345");
}

}  // namespace

// The translation run of jedesk's application against the real jedesk.srv in
// its own process: the bundled sample translated whole; a locked sentence
// kept by the next run and a do-not-translate phrase sent with its sentence;
// a long document stopped part-way and resumed, ending with the translations
// of one uninterrupted run.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/res/resource.h"
#include "editor/phrase/phrase_table.h"
#include "editor/textmodel/sentence_info.h"
#include "jedesk/jedesk_app.h"
#include "platform/mfc/app.h"
#include "platform/ole/driver.h"
#include "platform/status.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "server/trnproto/trnproto.h"
#include "support/staged_editor_test.h"
#include "support/temp_dir.h"

namespace {

constexpr UINT kRunLimitMs = 600000;

class RunAcceptTest : public StagedEditorTest<CJedeskApp> {
protected:
    RunAcceptTest() : StagedEditorTest(kJedeskUnderTest) {}

    // The server, then jedesk on `path`.
    void Start(const std::string& path) { StagedEditorTest::Start({"/NO", path}); }
    // Translates from sentence `from` to the end; with `stopAt`, presses Esc
    // once the run has reached that sentence. False when the run outlasted
    // the limit.
    bool RunFrom(uint32_t from, int stopAt = 0) {
        pane->ClearSelection();
        pane->SetCaretPos(from, 1, 0);
        const UINT_PTR limit = SetTimer(nullptr, 0, kRunLimitMs, nullptr);
        view->OnTranslateAll();
        bool inTime = true;
        MSG m;
        while (view->RunActive() && GetMessage(&m, nullptr, 0, 0)) {
            if (m.message == WM_TIMER && m.hwnd == nullptr && m.wParam == limit) {
                inTime = false;
                break;
            }
            DispatchMessage(&m);
            if (stopAt != 0 && view->runCurrent >= stopAt && view->runMode != RUN_STOP)
                view->OnTranslateStop();
        }
        KillTimer(nullptr, limit);
        return inTime;
    }
    std::vector<std::string> Translations() {
        std::vector<std::string> out;
        for (uint32_t k = 1; k <= pane->GetSentenceCount(); ++k)
            out.push_back(Text(k, 1));
        return out;
    }
};

TEST_F(RunAcceptTest, TheSampleALockedSentenceAPhraseAndALongRunStoppedAndResumed) {
    const std::string sample = dir.file("oshirase.txt");
    std::filesystem::copy_file(SUITE_SOURCE_DIR "/data/samples/oshirase.txt", sample);
    Start(sample);
    const uint32_t count = pane->GetSentenceCount();
    ASSERT_GE(count, 9u);
    ASSERT_TRUE(RunFrom(1));
    const std::vector<std::string> first = Translations();
    for (uint32_t k = 1; k <= count; ++k) {
        if (!Text(k, 0).empty()) {
            EXPECT_FALSE(first[k - 1].empty()) << "sentence " << k;
        }
    }
    EXPECT_TRUE(responder.boxes().empty());

    // Sentence 3 locked with a translation of the user's; the first two
    // characters of sentence 4 a do-not-translate phrase.
    pane->SetSentenceText(3, "Kept as the user wrote it.", 1);
    pane->SetSentenceInfoBits(3, SI_LOCK);
    pane->SetSelection(4, 1, 0, 4, 2, 0, 2);
    view->OnCmdMsg(ID_PHRASE_NO_TRANSLATE, CN_COMMAND, nullptr);
    ASSERT_TRUE(RunFrom(1));
    std::vector<std::string> second = Translations();
    EXPECT_EQ(second[2], "Kept as the user wrote it.");
    second[2] = first[2];
    // the server keeps the phrase (2階) as written
    EXPECT_NE(second[3].find("階"), std::string::npos) << second[3];
    EXPECT_EQ(first[3].find("階"), std::string::npos) << first[3];
    second[3] = first[3];
    EXPECT_EQ(second, first);
    unsigned char source[kSpanBlockBytes] = {}, translation[kSpanBlockBytes] = {};
    int16_t gap = 0;
    int infoLength = 0;
    std::vector<char> info(10240);
    EXPECT_EQ(pane->ReadWorkRecord(4, &gap, &infoLength, info.data(), static_cast<int>(info.size()),
                                   source, translation),
              1);
    EXPECT_EQ(source[2], PhraseServerCode(1, false));  // the span went as "do not translate"
    EXPECT_EQ(pane->GetCharAttr(4, 1, 0) & PH_KIND1_L1, PH_KIND1_L1);
    // The same application on a long document: a run stopped part-way and
    // resumed ends as one uninterrupted run does.
    // The sample's sentences over and over: about 150 sentences, so that the
    // stop lands far from either end.
    std::ifstream in(SUITE_SOURCE_DIR "/data/samples/oshirase.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string path = dir.file("long.txt");
    {
        std::ofstream out(path);
        for (int i = 0; i < 16; ++i)
            out << text.str();
    }
    app->GetDocument()->SetModifiedFlag(FALSE);
    pane->ClearModified();
    app->OpenDocumentFile(path.c_str());
    ASSERT_EQ(app->GetView(), view);
    const uint32_t longCount = pane->GetSentenceCount();
    ASSERT_GE(longCount, 128u);
    ASSERT_TRUE(RunFrom(1));
    const std::vector<std::string> whole = Translations();
    ASSERT_FALSE(whole[1].empty());

    for (uint32_t k = 1; k <= longCount; ++k)
        pane->ClearSentenceSide(k, 1);
    const int half = static_cast<int>(longCount / 2);
    ASSERT_TRUE(RunFrom(1, half));
    uint32_t stopped;
    int position, side;
    pane->GetCaretPos(&stopped, &position, &side);
    EXPECT_GE(stopped, static_cast<uint32_t>(half));
    EXPECT_LT(stopped, longCount);
    EXPECT_TRUE(Text(longCount - 1, 1).empty());
    ASSERT_TRUE(RunFrom(stopped));
    EXPECT_EQ(Translations(), whole);
    EXPECT_TRUE(responder.boxes().empty());
}

}  // namespace

// The shared document and view under ejdesk's variant against the real
// morvsrv in its own process (started from the program folder as
// ejdesk.srv): an English text read into sentences, translated by the
// view's translation run, a word's equivalent shown and changed through the
// server's word calls, and the translation file and parallel text written
// and read back with English on the source side.
#include <unistd.h>

#include "app/docview/candidate_dlg.h"
#include "app/docview/candidate_dlg_ej.h"
#include "app/docview/unknown_word_dlg.h"
#include "app/res/resource.h"
#include "editor/textmodel/sentence_info.h"
#include "editor/variant/program_variant.h"
#include "tests/app/docview/docview_env.h"

namespace {

constexpr UINT kRunLimitMs = 600000;

bool has_japanese(const std::string& text) {
    for (unsigned char c : text)
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC))
            return true;
    return false;
}

class EnglishSourceTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        set_program_variant(kEjdeskVariant);
        // ejdesk's texts and dialogs.
        ASSERT_EQ(app.strings().Load(std::string(SUITE_STAGE_DIR) + "/bin/ejdesk.str"), 0);
        ASSERT_EQ(app.resources().Load(std::string(SUITE_STAGE_DIR) + "/bin/ejdesk.rct"), 0);
        setenv("SUITE_STAGE_DIR", SUITE_STAGE_DIR, 1);
        client = std::make_unique<Transrv>(kEjdeskServer);
        ASSERT_TRUE(client->Attached());
        ASSERT_EQ(client->Init(program.c_str(), 30000), 0);
        app.server = client.get();
        MakeDocument();
        // The run's notices come to the main window, as the program's do.
        ASSERT_EQ(client->SetClientWnd(app.m_pMainWnd->m_hWnd), 0);
    }
    void TearDown() override {
        DocviewTest::TearDown();
        set_program_variant(kJedeskVariant);
        unsetenv("SUITE_STAGE_DIR");
    }
    // The view's translation run from the first sentence to the last; false
    // when it outlasted the limit.
    bool TranslateAll() {
        pane->ClearSelection();
        pane->SetCaretPos(1, 1, 0);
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
        }
        KillTimer(nullptr, limit);
        return inTime;
    }
    std::vector<std::pair<std::string, std::string>> Sentences() {
        std::vector<std::pair<std::string, std::string>> out;
        for (uint32_t k = 1; k <= pane->GetSentenceCount(); ++k)
            out.emplace_back(Text(k, 0), Text(k, 1));
        return out;
    }
};

TEST_F(EnglishSourceTest, ReadTranslateChangeAWordWriteAndReadBack) {
    const std::string text = dir.file("readme.txt");
    std::filesystem::copy_file(SUITE_SOURCE_DIR "/data/samples/readme.txt", text);
    ASSERT_EQ(pane->ImportTextFile(text.c_str(), 0), 9);
    EXPECT_EQ(Text(2, 0), "Open a text file from the File menu.");
    // A sentence over a line end is one sentence; none is kept untranslated.
    EXPECT_EQ(Text(6, 0), "The program checks the spelling of each word.");
    for (uint32_t k = 1; k <= 9; ++k)
        EXPECT_EQ(pane->GetSentenceInfo(k) & SI_LOCK, 0) << k;

    ASSERT_TRUE(TranslateAll());
    for (const auto& [source, translation] : Sentences())
        EXPECT_TRUE(has_japanese(translation)) << source << " -> " << translation;
    EXPECT_EQ(Boxes(), std::vector<std::string>{});

    // The correspondence of an English word: its equivalent is highlighted;
    // the first word with two equivalents or more is changed from the popup
    // without learning, which locks the sentence.
    uint32_t sentence = 0;
    int position = 0;
    std::vector<std::string> equivalents;
    bool linked = false;
    for (uint32_t k = 1; k <= 9 && equivalents.size() < 2; ++k) {
        const int length = int(Text(k, 0).size());
        for (int p = 1; p <= length && equivalents.size() < 2; ++p) {
            pane->SetCaretPos(k, p, 0);
            view->OnWordCorrespond();
            if (view->words.wordHandle < 0)
                continue;
            linked = linked || (pane->GetSelectionFlags() & SELECT_HIGHLIGHT) != 0;
            std::vector<char> list(10240);
            long size = long(list.size());
            const long count = client->GetWord(view->words.wordHandle, &size, list.data());
            equivalents = SplitServerList(list.data(), size, count);
            sentence = k;
            position = p;
        }
    }
    EXPECT_TRUE(linked);
    ASSERT_GE(equivalents.size(), 2u) << "no English word with two equivalents";
    const std::string before = Text(sentence, 1);
    pane->SetCaretPos(sentence, position, 0);
    responder.ScriptDialog([](HWND d, UINT) {
        auto* list = dynamic_cast<CCandidateDlgEj*>(CWnd::FromHandlePermanent(d));
        ASSERT_NE(list, nullptr);
        list->learn = 0;  // no learning
        list->chosen = 1;
        list->extraCode = 0;
        list->EndDialog(IDOK);
    });
    Command(ID_WORD_CHANGE);
    const std::string after = Text(sentence, 1);
    EXPECT_NE(after, before);
    EXPECT_NE(after.find(equivalents[1]), std::string::npos) << after;
    EXPECT_EQ(pane->GetSentenceInfo(sentence) & SI_LOCK, SI_LOCK);

    // The translation file and the parallel text: English first.
    const auto written = Sentences();
    const std::string etw = dir.file("readme.etw"), out = dir.file("readme.out");
    ASSERT_GE(pane->WriteTranslationFile(etw.c_str(), 0, kAllSentences), 0);
    ASSERT_GE(pane->ExportParallelText(out.c_str(), 0, kAllSentences), 0);
    EXPECT_EQ(read_file(out).rfind("--\r\nThis program translates English text.\r\n", 0), 0u);
    pane->ResetContent(1);
    ASSERT_EQ(pane->ReadTranslationFile(etw.c_str(), 0, 0), 9);
    EXPECT_EQ(Sentences(), written);
    EXPECT_EQ(pane->GetSentenceInfo(sentence) & SI_LOCK, SI_LOCK);
}

// The unknown-word search against the engine: a word no dictionary holds is
// found in the sentence at the caret, selected and shown; after the
// dialog's "find next" the search goes on and ends at the last sentence.
TEST_F(EnglishSourceTest, TheUnknownWordSearchFindsAWordNoDictionaryHolds) {
    Fill({{"The file is open.", ""}, {"Open the zorblix window.", ""}});
    pane->SetCaretPos(1, 1, 0);
    std::vector<std::string> shown;
    responder.ScriptDialog([&](HWND d, UINT) {
        auto* dialog = dynamic_cast<CUnknownWordDlg*>(CWnd::FromHandlePermanent(d));
        ASSERT_NE(dialog, nullptr);
        shown.push_back(dialog->word);
        dialog->action = UNKNOWN_FIND_NEXT;
        dialog->EndDialog(IDOK);
    });
    Command(ID_SOURCE_WORD_TOOL);
    EXPECT_EQ(shown, std::vector<std::string>{"zorblix"});
    EXPECT_EQ(Boxes(), std::vector<std::string>{"最後まで未知語検索を行いました。"});
}

}  // namespace

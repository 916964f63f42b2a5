// The word commands with the real jedesk.srv in its own process: a
// translated sentence, the correspondence of a word, a new equivalent
// chosen from the popup and learned, the sentence retranslated, and the
// learned choice used again for the same sentence in a new document.
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "app/docview/candidate_dlg.h"
#include "app/res/resource.h"
#include "tests/app/docview/docview_env.h"

namespace {

const char* const kSentence = "私は本を読みます。";

class WordsAcceptTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        const std::string bin = dir.file("stage/bin");
        std::filesystem::create_directories(bin);
        ASSERT_EQ(symlink(JEDESK_SRV, (bin + "/" + kJesrvProgram).c_str()), 0);
        setenv("SUITE_STAGE_DIR", dir.file("stage").c_str(), 1);
        client = std::make_unique<Transrv>();
        ASSERT_TRUE(client->Attached());
        ASSERT_EQ(client->Init(program.c_str(), 30000), 0);
        app.server = client.get();
        // Learning goes to a learning file of the test's own.
        const std::string list = "\tL" + dir.file("learn") + "\tS";
        ASSERT_EQ(client->SetDictName(list.c_str(), 1), 0);
        MakeDocument();
    }
    void TearDown() override {
        DocviewTest::TearDown();
        unsetenv("SUITE_STAGE_DIR");
    }
    // A new document holding the sentence as a translation run leaves it.
    std::string TranslateInNewDocument() {
        Fill({{kSentence, ""}});
        char out[2048] = {};
        long length = sizeof out;
        unsigned char phrases[kInfoBlockBytes] = {};
        EXPECT_EQ(client->TranslateSimple(0, kSentence, &length, out, phrases, 0), 0);
        std::vector<char> state(kTrnStateRoom);
        long stateLength = kTrnStateRoom;
        unsigned char info[kInfoBlockBytes] = {};
        EXPECT_EQ(client->GetInfo(&stateLength, state.data(), info), 0);
        pane->SetSentenceText(1, out, 1);
        pane->UpdateWorkRecord(1, int(stateLength), state.data(), nullptr);
        pane->SetSentenceInfoBits(1, 0);
        pane->SetCurrentMarker(0);
        return out;
    }
    static std::string Lower(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    }
};

TEST_F(WordsAcceptTest, AnEquivalentChosenFromThePopupIsLearnedAndUsedAgain) {
    const std::string first = TranslateInNewDocument();
    ASSERT_FALSE(first.empty());
    // The first source word with more than one equivalent.
    int position = 0;
    std::vector<std::string> equivalents;
    for (int p = 1; p <= 9 && equivalents.size() < 2; ++p) {
        pane->SetCaretPos(1, p, 0);
        view->OnWordCorrespond();
        if (view->words.wordHandle < 0)
            continue;
        std::vector<char> list(10240);
        long length = long(list.size());
        const long count = client->GetWord(view->words.wordHandle, &length, list.data());
        equivalents = SplitServerList(list.data(), length, count);
        position = p;
    }
    ASSERT_GE(equivalents.size(), 2u) << "no word with two equivalents in " << first;
    EXPECT_NE(pane->GetSelectionFlags() & SELECT_HIGHLIGHT, 0);

    pane->SetCaretPos(1, position, 0);
    std::vector<std::string> lines;
    responder.ScriptDialog([&](HWND d, UINT) {
        auto* popup = dynamic_cast<CCandidateDlg*>(CWnd::FromHandlePermanent(d));
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < popup->list.GetCount(); ++i)
            lines.push_back(popup->list.GetText(i));
        EXPECT_EQ(IsDlgButtonChecked(d, 1024), UINT(BST_CHECKED));  // learning is offered
        ControlDoubleClick(popup->list.m_hWnd, 1);
    });
    view->SendMessage(WM_COMMAND, ID_WORD_CHANGE, 0);
    Pump();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], equivalents[1]);
    const std::string changed = Text(1, 1);
    EXPECT_NE(changed, first);
    EXPECT_NE(Lower(changed).find(Lower(equivalents[1])), std::string::npos) << changed;
    // Learned: the sentence is not locked.
    EXPECT_EQ(pane->GetSentenceInfo(1) & 1, 0);

    // A new document: the same sentence now comes out with the learned choice.
    EXPECT_EQ(TranslateInNewDocument(), changed);
}

}  // namespace

// The view's word commands over the scriptable server: the correspondence
// and the restore of the server's state, the change of an equivalent or a
// part of speech through the popup, the popup's lines and layout, and the
// part of speech a registration starts with.
#include "app/docview/view_words.h"
#include "app/docview/candidate_dlg.h"
#include "app/res/resource.h"
#include "dictools/dialogs/dic_lookup_dlg.h"
#include "dictools/diccode/dic_codes.h"
#include "editor/textmodel/sentence_info.h"
#include "tests/app/docview/docview_env.h"

namespace {

using namespace std::string_literals;

// Runs the word commands against a fake server that answers from tables keyed by call id and
// records each call, then checks both what the server was sent and what the pane, status line and
// boxes show. The fixture leaves one translated sentence whose server state sits in the work
// record; a command must give that state back to the server before it can ask about a word. Tests
// script the replies and queue the popup's action first, then send the command. Popup layout,
// popup placement and the part-of-speech lookup are tested as plain functions without a document.
const std::string kState = "state of the sentence";

class WordsTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        StartServer();
        MakeDocument();
        Fill({{"これはペンです。", "This is a pen."}});
        Translated(kState);
        pane->SetCaretPos(1, 2, 0);
        // The count is the call's result, here the word handle 7 that later calls must pass on.
        Script(TRN_GET_EQUIV, 7, "");
        // The s suffix keeps the embedded NULs that end each list entry; a plain literal would be
        // cut at the first one.
        Script(TRN_GET_HINSHI, 1, "名詞\0"s);
        Script(TRN_GET_WORD, 3, "pen\0book\0pencil << 学習 \0"s);
        Script(TRN_CAN_LEARN, 1, "");
        // The server's translation after a change.
        {
            // The guard lives only in this block, so the lock is not held while the fake answers
            // the translation below.
            std::lock_guard guard(fake.lock());
            fake.sentences["x"] = FakeSentence{0, "This is a book."};
            fake.texts[TRN_GET_INFO] = "new state";
        }
        char out[64];
        long length = sizeof out;
        unsigned char phrases[kInfoBlockBytes] = {};
        // Translating "x" once makes "This is a book." the fake's latest translation, the text a
        // successful change is expected to fetch.
        ASSERT_EQ(client->TranslateSimple(0, "x", &length, out, phrases, 0), 0);
    }
    void TearDown() override {
        FreeDicCodes();
        // The settings are global and outlive the test, so a writable dictionary set by one test
        // must not reach the next.
        g_settings.writableUserDic = 0;
        DocviewTest::TearDown();
    }
    // Sentence 1 as a translation run leaves it: its state in the work
    // record, not edited, and not the server's current sentence.
    void Translated(const std::string& state) {
        ASSERT_GE(pane->UpdateWorkRecord(1, int(state.size()), state.data(), nullptr), 0);
        pane->SetSentenceInfoBits(1, 0);
        pane->SetCurrentMarker(0);
    }
    // A second call for the same id replaces the earlier reply. Failure codes are kept apart, in
    // the fake's statuses.
    void Script(long dispid, long count, const std::string& text) {
        std::lock_guard guard(fake.lock());
        fake.counts[dispid] = count;
        fake.texts[dispid] = text;
    }
    // The next popup: its lines to `lines`, then `act` on it.
    void Popup(std::vector<std::string>* lines, std::function<void(CCandidateDlg&)> act) {
        // Captured by copy because the popup opens later; `lines` is a pointer, so the vector must
        // live until the command has returned.
        responder.ScriptDialog([=](HWND d, UINT id) {
            ASSERT_EQ(id, IDD_CANDIDATE);
            // The permanent map yields the program's own dialog object, never a temporary wrapper,
            // so the cast can reach its list.
            auto* popup = dynamic_cast<CCandidateDlg*>(CWnd::FromHandlePermanent(d));
            ASSERT_NE(popup, nullptr);
            if (lines != nullptr)
                for (int i = 0; i < popup->list.GetCount(); ++i)
                    lines->push_back(popup->list.GetText(i));
            act(*popup);
        });
    }
    static void Choose(CCandidateDlg& popup, int line, bool learn) {
        // A click toggles the learn box, so it is clicked only when its state differs from the
        // wanted one.
        if ((IsDlgButtonChecked(popup.m_hWnd, 1024) == BST_CHECKED) != learn)
            ControlClick(GetDlgItem(popup.m_hWnd, 1024));
        ControlDoubleClick(popup.list.m_hWnd, line);
    }
    long Arg(long dispid, size_t index, size_t call = 0) {
        // at() throws when the call or argument is absent, so a missing call fails the test
        // instead of reading past the end.
        return fake.Calls(dispid).at(call).args.at(index).number;
    }
};

TEST_F(WordsTest, CorrespondenceRestoresTheStateOnceAndHighlightsTheWord) {
    Script(TRN_GET_HINSHI, 2, "名詞 << 学習 \0動詞\0"s);
    Command(ID_WORD_CORRESPOND);
    const std::vector<FakeCall> restores = fake.Calls(TRN_SET_INFO);
    ASSERT_EQ(restores.size(), 1u);
    EXPECT_EQ(restores[0].args[1].bytes, "これはペンです。");
    EXPECT_EQ(restores[0].args[3].number, long(kState.size()));
    EXPECT_EQ(restores[0].args[4].bytes.substr(1, kState.size() - 1), kState.substr(1));
    EXPECT_EQ(Arg(TRN_GET_EQUIV, 1), 0);  // side
    // The pane counts bytes from 1 and the server from 0, hence the minus 1.
    EXPECT_EQ(Arg(TRN_GET_EQUIV, 2), pane->GetByteOffset(1, 2, 0) - 1);
    EXPECT_NE(pane->GetSelectionFlags() & SELECT_HIGHLIGHT, 0);
    EXPECT_EQ(view->words.wordHandle, 7);
    EXPECT_EQ(view->words.posCount, 2);
    // The entry carrying the learning mark is the word's current part of speech, and the status
    // line names it without the mark.
    EXPECT_EQ(view->words.posIndex, 0);
    EXPECT_EQ(Status(), "訳語対応を行いました。この訳語は 名詞 です。");
    // The server holds the sentence now.
    Command(ID_WORD_CORRESPOND);
    // The count stays at 1 because the first command left the sentence current on the server, so
    // its state is not sent again.
    EXPECT_EQ(fake.Calls(TRN_SET_INFO).size(), 1u);
}

TEST_F(WordsTest, CorrespondenceRefusesWhatCannotBeRestored) {
    struct Case {
        const char* name;
        std::function<void()> state;
        UINT message;
    };
    const Case cases[] = {
        {"edited", [&] { pane->SetSentenceInfoBits(1, SI_CHANGED); }, 40211},
        {"no information", [&] { Translated(""); }, 40210},
        {"too much information", [&] { Translated(std::string(10241, 's')); }, 40203},
    };
    for (const Case& c : cases) {
        // A good state comes first and the case then spoils it, so each refusal has one cause.
        Translated(kState);
        c.state();
        Command(ID_WORD_CORRESPOND);
        EXPECT_EQ(Status(), Message(c.message)) << c.name;
        // The refusal comes before the server is asked about the word.
        EXPECT_TRUE(fake.Calls(TRN_GET_EQUIV).empty()) << c.name;
    }
    EXPECT_TRUE(fake.Calls(TRN_SET_INFO).empty());
    // A change on an edited sentence says it cannot be changed at the end.
    Command(ID_WORD_CHANGE);
    EXPECT_EQ(Status(), Message(40246));
    EXPECT_TRUE(responder.dialogs().empty());
}

TEST_F(WordsTest, AChosenEquivalentReplacesTheTranslationAndLocksUnlessLearned) {
    struct Case {
        bool learn;
        uint16_t lockBefore, lockAfter;
    } const cases[] = {{false, 0, SI_LOCK}, {true, 0, 0}, {true, SI_LOCK, SI_LOCK}};
    // The fake's record grows over the cases, so this index picks each case's own call; it relies
    // on one learn call and one word call per change.
    int call = 0;
    for (const Case& c : cases) {
        // The previous case replaced the translation, so the sentence is filled again; otherwise
        // the text check below could pass on old text.
        Fill({{"これはペンです。", "This is a pen."}});
        Translated(kState);
        pane->SetSentenceInfoBits(1, c.lockBefore);
        pane->SetCaretPos(1, 2, 0);
        Popup(nullptr, [&](CCandidateDlg& popup) { Choose(popup, 1, c.learn); });
        Command(ID_WORD_CHANGE);
        EXPECT_EQ(Arg(TRN_SET_LEARN, 1, call), c.learn ? 1 : 0);
        EXPECT_EQ(Arg(TRN_SET_WORD, 1, call), 7);
        EXPECT_EQ(Arg(TRN_SET_WORD, 2, call), 1);
        EXPECT_EQ(Text(1, 1), "This is a book.");
        // An unlearned choice locks the sentence. A learned one leaves the lock as it was, so the
        // third case stays locked.
        EXPECT_EQ(pane->GetSentenceInfo(1) & SI_STATE_BITS, c.lockAfter) << c.learn;
        char state[64] = {};
        int length = 0;
        int16_t gap;
        unsigned char a[200], b[200];
        pane->ReadWorkRecord(1, &gap, &length, state, sizeof state, a, b);
        // The stored state includes its closing NUL: 9 characters and the NUL make a length of 10.
        EXPECT_EQ(std::string(state, size_t(length)), "new state\0"s);
        ++call;
    }
}

TEST_F(WordsTest, PopupLinesFollowTheServersListAndTheWordsPartOfSpeech) {
    struct Case {
        const char* name;
        long posCount;
        std::string posText;
        long wordCount;
        std::string words;
        std::vector<std::string> lines;
    };
    // The learning mark on "book" is what adds the release line. The registration line depends on
    // the part of speech instead: a known one gives 2 + 2 = 4 lines, an unknown one 2 + 1 = 3.
    const std::string learned = "pen\0book << 学習 \0"s;
    const Case cases[] = {
        {"known part of speech",
         1,
         "動詞\0"s,
         2,
         learned,
         {"pen", "book << 学習 ", "((学習解除))", "((辞書登録))"}},
        {"unknown part of speech",
         1,
         "記号\0"s,
         2,
         learned,
         {"pen", "book << 学習 ", "((学習解除))"}},
        // A count beyond the strings sent shows only what was sent.
        {"count too large", 1, "記号\0"s, 9, "pen\0bo"s, {"pen", "bo"}},
    };
    for (const Case& c : cases) {
        Translated(kState);
        Script(TRN_GET_HINSHI, c.posCount, c.posText);
        Script(TRN_GET_WORD, c.wordCount, c.words);
        std::vector<std::string> lines;
        Popup(&lines, [](CCandidateDlg& popup) { popup.OnCancel(); });
        Command(ID_WORD_CHANGE);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
    // Cancelling the popup sends no choice to the server.
    EXPECT_TRUE(fake.Calls(TRN_SET_WORD).empty());
}

TEST_F(WordsTest, ExtraLinesReleaseLearningOrAskForARegistration) {
    Script(TRN_GET_WORD, 2, "pen\0book << 学習 \0"s);
    Popup(nullptr, [](CCandidateDlg& popup) { ControlDoubleClick(popup.list.m_hWnd, 2); });
    Command(ID_WORD_CHANGE);
    ASSERT_EQ(fake.Calls(TRN_DEL_LEARN).size(), 1u);
    // The word released is the highlighted one.
    EXPECT_EQ(fake.Calls(TRN_DEL_LEARN)[0].args[1].bytes, pane->GetSelectedText(0));
    EXPECT_FALSE(pane->GetSelectedText(0).empty());
    EXPECT_EQ(Status(), Message(40241));
    {
        std::lock_guard guard(fake.lock());
        // A negative status makes the release call fail, and the number must appear in the box.
        fake.statuses[TRN_DEL_LEARN] = -77;
    }
    Translated(kState);
    Popup(nullptr, [](CCandidateDlg& popup) { ControlDoubleClick(popup.list.m_hWnd, 2); });
    Command(ID_WORD_CHANGE);
    EXPECT_EQ(Boxes().back(), "学習解除時にエラーがありました。エラー番号 = -77");
    EXPECT_TRUE(fake.Calls(TRN_SET_WORD).empty());
}

TEST_F(WordsTest, PartOfSpeechChangeNeedsTwoAndSetsTheChosenOne) {
    // The fixture scripts a single part of speech, so there is nothing to change to and no popup
    // opens.
    Command(ID_WORD_CHANGE_HINSHI);
    EXPECT_EQ(Status(), Message(40243));
    EXPECT_TRUE(responder.dialogs().empty());
    // While that word stays highlighted the command is disabled.
    EXPECT_FALSE(Enabled(ID_WORD_CHANGE_HINSHI));

    // Dropping the highlight ends the word shown, which lets the command run again.
    pane->ClearHighlight();
    Translated(kState);
    Script(TRN_GET_HINSHI, 2, "名詞\0動詞\0"s);
    std::vector<std::string> lines;
    Popup(&lines, [](CCandidateDlg& popup) {
        EXPECT_FALSE(IsDlgButtonChecked(popup.m_hWnd, 1024));
        ControlDoubleClick(popup.list.m_hWnd, 1);
    });
    Command(ID_WORD_CHANGE_HINSHI);
    // This popup has neither a release nor a registration line, and its learn box starts
    // unchecked.
    EXPECT_EQ(lines, (std::vector<std::string>{"名詞", "動詞"}));
    EXPECT_EQ(Arg(TRN_SET_HINSHI, 2), 1);
    // With learning off, a changed part of speech locks the sentence just as an unlearned
    // equivalent does.
    EXPECT_EQ(pane->GetSentenceInfo(1) & SI_LOCK, SI_LOCK);
}

TEST_F(WordsTest, FailedCallsReportTheirStatus) {
    {
        std::lock_guard guard(fake.lock());
        fake.statuses[TRN_SET_WORD] = -55;
    }
    Popup(nullptr, [](CCandidateDlg& popup) { ControlDoubleClick(popup.list.m_hWnd, 0); });
    Command(ID_WORD_CHANGE);
    EXPECT_EQ(Boxes().back(), "訳語変更中にエラーがありました。エラー番号 = -55");
    EXPECT_EQ(Text(1, 1), "This is a pen.");  // unchanged

    // A list longer than the room is refused, never cut.
    Translated(kState);
    Script(TRN_GET_WORD, 1, std::string(10300, 'w'));
    const size_t boxes = Boxes().size();
    Command(ID_WORD_CHANGE);
    // The one dialog is the popup from the first command; the oversized list adds a box but no
    // popup.
    EXPECT_EQ(responder.dialogs().size(), 1u);
    EXPECT_EQ(Boxes().size(), boxes + 1);
}

TEST(CandidateLayout, TenLinesShowAndTheListIsAtLeastAsWideAsTheButtons) {
    // The list is 12 wider than its widest line: 100 gives 112, and an eleventh line adds the 17
    // of the scroll bar. 20 + 12 = 32 is less than the buttons' 90, so 90 wins. Height stops at 10
    // * 16 + 5 = 165.
    struct Case {
        int lines, widest, buttons;
        CandidateLayout expected;
    } const cases[] = {
        {3, 100, 60, {112, 3 * 16 + 5, false}},
        {10, 100, 60, {112, 10 * 16 + 5, false}},
        {11, 100, 60, {112 + 17, 10 * 16 + 5, true}},
        {2, 20, 90, {90, 2 * 16 + 5, false}},
    };
    for (const Case& c : cases) {
        CandidateMeasures m;
        m.lineCount = c.lines;
        m.widestLine = c.widest;
        m.buttonsWidth = c.buttons;
        m.itemHeight = 16;
        m.verticalMargin = 5;
        m.scrollBarWidth = 17;
        const CandidateLayout l = LayoutCandidates(m);
        EXPECT_EQ(l.listWidth, c.expected.listWidth) << c.lines;
        EXPECT_EQ(l.listHeight, c.expected.listHeight) << c.lines;
        EXPECT_EQ(l.scrollBar, c.expected.scrollBar) << c.lines;
    }
}

TEST(CandidateLayout, ThePopupStaysOnTheDesktop) {
    const SIZE desktop{1000, 800}, size{200, 100};
    // The popup opens 2 below the point and is held one pixel inside the desktop: x at most 1000 -
    // 200 - 1 = 799, y at most 800 - 100 - 1 = 699. So 750 + 2 = 752 falls back to 699, while 697
    // + 2 just fits.
    struct Case {
        POINT at;
        POINT expected;
    } const cases[] = {
        {{100, 100}, {100, 102}},
        {{900, 100}, {799, 102}},  // right edge
        {{100, 750}, {100, 699}},  // bottom edge
        {{799, 697}, {799, 699}},  // just inside
    };
    for (const Case& c : cases) {
        const POINT p = PlaceCandidatePopup(&c.at, size, desktop);
        EXPECT_EQ(p.x, c.expected.x) << c.at.x << "," << c.at.y;
        EXPECT_EQ(p.y, c.expected.y) << c.at.x << "," << c.at.y;
    }
    // With no point the popup is centred, without the offset of 2: (1000 - 200) / 2 and (800 -
    // 100) / 2.
    const POINT centred = PlaceCandidatePopup(nullptr, size, desktop);
    EXPECT_EQ(centred.x, 400);
    EXPECT_EQ(centred.y, 350);
}

TEST(WordText, PartsOfSpeechAreKnownByTheirNames) {
    // Text after the name does not spoil the match, and the two names that begin with the same
    // characters stay apart.
    EXPECT_EQ(PartOfSpeechIndex("形容動詞 ナ"), 3);
    EXPECT_EQ(PartOfSpeechIndex("形容詞"), 2);
    EXPECT_EQ(PartOfSpeechIndex("記号"), -1);
}

TEST_F(WordsTest, RegistrationTakesThePartOfSpeechOfTheWordShown) {
    ServeDictionaryCodes();
    // Without a writable dictionary the registration would lead to the setup sheet instead of its
    // own dialog.
    g_settings.writableUserDic = 1;
    Script(TRN_GET_HINSHI, 1, "動詞\0"s);
    Script(TRN_GET_WORD, 2, "pen\0book\0"s);
    // Neither a combo index nor its error value of -1 equals -2, so a changed value proves that
    // the dialog ran.
    int pos = -2;
    std::string headword;
    auto registration = [&](HWND d, UINT id) {
        EXPECT_EQ(id, 141u);
        pos = int(SendDlgItemMessage(d, 1080, CB_GETCURSEL, 0, 0));
        headword = GetDlgItemString(d, 1027);
        ControlClick(GetDlgItem(d, IDCANCEL));
    };
    // The popup's registration line asks for it with the word's verb.
    Popup(nullptr, [](CCandidateDlg& popup) { ControlDoubleClick(popup.list.m_hWnd, 2); });
    responder.ScriptDialog(registration);
    Command(ID_WORD_CHANGE);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(headword, pane->GetSelectedText(0));
    EXPECT_FALSE(headword.empty());
    // Without a word shown the registration starts on nouns.
    pane->ClearHighlight();
    pos = -2;
    responder.ScriptDialog(registration);
    Command(ID_DICT_REGISTER);
    EXPECT_EQ(pos, 0);
}

}  // namespace

// The pane's input: what it refuses while a translation runs, the view
// commands its clicks and context menu start, the graying of that menu,
// the right button's selection rule and the phrase shown on the status bar.
#include "app/res/resource.h"
#include "platform/mfc/afxres.h"
#include "platform/win/clipboard.h"
#include "tests/app/docview/docview_env.h"

namespace {

// Counts the view commands the pane starts.
class CountingView : public CMorvView {
public:
    // The overrides count and do not call the base class, so a click in these tests starts no
    // translation or word command.
    void OnTranslateOne() override { ++translateOne; }
    void OnTranslateStop() override { ++translateStop; }
    void OnWordCorrespond() override { ++wordCorrespond; }
    void OnWordChange() override { ++wordChange; }
    // Not an override: it is reached through the message map below, which shows that a menu choice
    // travels as a command.
    void OnDictLookupCommand() { ++dictLookup; }
    int translateOne = 0, translateStop = 0, wordCorrespond = 0, wordChange = 0, dictLookup = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

// The entry here is found before the ones of CMorvView, so this class takes the lookup command
// while other commands go on to the base map.
BEGIN_MESSAGE_MAP(CountingView, CMorvView)
ON_COMMAND(ID_DICT_LOOKUP, OnDictLookupCommand)
END_MESSAGE_MAP()

// Records the graying of the popup menus shown.
class MenuStateResponder : public TestResponder {
public:
    // The states are read while the menu is being shown, before the base class gives the scripted
    // choice. The list is emptied first, so it describes the latest menu only.
    UINT ChooseMenuItem(const PopupMenuRequest& popup) override {
        grayed.clear();
        for (UINT id : kItems)
            if ((GetMenuState(popup.menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0)
                grayed.push_back(id);
        return TestResponder::ChooseMenuItem(popup);
    }
    // Only ids listed here are looked at; an item added to the menu has to be added here too
    // before a test can notice its graying.
    static constexpr UINT kItems[] = {ID_EDIT_CUT,
                                      ID_EDIT_COPY,
                                      ID_EDIT_PASTE,
                                      ID_PHRASE_SET,
                                      ID_PHRASE_NO_TRANSLATE,
                                      ID_PHRASE_KIND_NONE,
                                      ID_PHRASE_KIND_NOUN,
                                      ID_PHRASE_KIND_VERB,
                                      ID_PHRASE_KIND_ADJECTIVE,
                                      ID_PHRASE_KIND_ADVERB,
                                      ID_PHRASE_KIND_AUTO,
                                      ID_PHRASE_RELEASE,
                                      ID_WORD_CORRESPOND,
                                      ID_WORD_CHANGE,
                                      ID_DICT_LOOKUP,
                                      ID_REFDIC};
    std::vector<UINT> grayed;
};

// The commands that work on the phrase at the caret. They are grayed together when there is a
// selection or when the caret is in no source phrase.
const std::vector<UINT> kPhraseKinds = {
    ID_PHRASE_KIND_NONE,   ID_PHRASE_KIND_NOUN, ID_PHRASE_KIND_VERB, ID_PHRASE_KIND_ADJECTIVE,
    ID_PHRASE_KIND_ADVERB, ID_PHRASE_KIND_AUTO, ID_PHRASE_RELEASE};

class PaneInputTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        // The cast on the next line is valid only because the view is created as a CountingView
        // here.
        MakeDocument<CountingView>();
        counting = static_cast<CountingView*>(view);
        Fill({{"ABCDEF", "abcdef"}, {"GHIJ", "ghij"}});
        pane->SetCaretPos(1, 1, 0);
    }
    // A point inside character `position` of a side, in the pane's client
    // coordinates, as lParam.
    LPARAM At(uint32_t sentence, int position, int side) {
        int x = 0, y = 0;
        // GetCharPoint is given two units for each character, so position 3 asks for 6. The 2
        // added to x and y moves the point off the character's edge to its inside.
        EXPECT_NE(pane->GetCharPoint(sentence, 2 * position, side, &x, &y), 0);
        return MAKELPARAM(x + 2, y + 2);
    }
    // Pumps after sending, so that work the message has posted is done before the test looks at
    // the result.
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        LRESULT result = pane->SendMessage(msg, wParam, lParam);
        Pump();
        return result;
    }
    CountingView* counting = nullptr;
};

TEST_F(PaneInputTest, WhileARunIsActiveEditingInputIsRefused) {
    // Setting the mode is enough to make the pane act as during a run; no translation is started.
    view->runMode = RUN_ALL;
    struct Case {
        UINT msg;
        WPARAM wParam;
        unsigned beeps;
        int stops;
    };
    const Case cases[] = {
        {WM_LBUTTONDBLCLK, 0, 1, 0},     {WM_LBUTTONDOWN, 0, 1, 0},
        {WM_LBUTTONUP, 0, 0, 0},         {WM_CHAR, 'x', 1, 0},
        {WM_RBUTTONDOWN, 0, 1, 0},       {WM_RBUTTONUP, 0, 1, 0},
        {WM_VSCROLL, SB_LINEDOWN, 0, 0}, {WM_HSCROLL, SB_LINERIGHT, 1, 0},
        {WM_KEYDOWN, VK_DELETE, 0, 0},   {WM_KEYDOWN, VK_ESCAPE, 0, 1},
    };
    // The counters run on through the loop, so each case compares differences. Double click,
    // button down, typing, the right button and sideways scrolling beep once each. Scrolling down,
    // the button's release and Delete stay silent, and Escape asks for one stop.
    for (const Case& c : cases) {
        const unsigned beeps = GetBeepCount();
        const int stops = counting->translateStop;
        Send(c.msg, c.wParam, At(1, 2, 0));
        EXPECT_EQ(GetBeepCount() - beeps, c.beeps) << std::hex << c.msg;
        EXPECT_EQ(counting->translateStop - stops, c.stops) << std::hex << c.msg;
    }
    // Delete gave no beep, so only the unchanged text shows that it was refused like the typed
    // character.
    EXPECT_EQ(Text(1, 0), "ABCDEF");
    EXPECT_EQ(counting->wordCorrespond, 0);
    EXPECT_EQ(pane->Layout()->RowSentence(1), 1u);

    const unsigned beeps = GetBeepCount();
    // The number column is called directly and follows the same rule: one beep and no translation
    // started.
    pane->OnSentenceNumberClick(1, 1);
    EXPECT_EQ(GetBeepCount() - beeps, 1u);
    EXPECT_EQ(counting->translateOne, 0);
}

TEST_F(PaneInputTest, WhenIdleClicksStartTheViewsCommands) {
    // The same kind of call that only beeped during the run now starts the translation of one
    // sentence.
    pane->OnSentenceNumberClick(2, 2);
    EXPECT_EQ(counting->translateOne, 1);
    Send(WM_LBUTTONDBLCLK, 0, At(1, 2, 1));
    EXPECT_EQ(counting->wordCorrespond, 1);
    Send(WM_CHAR, 'x');
    EXPECT_NE(Text(1, 0), "ABCDEF");
}

// A click on a highlighted word changes its equivalent; a click anywhere
// else, as the click after the double click that highlighted them, ends the
// highlight and moves the caret.
TEST_F(PaneInputTest, AClickOnAHighlightedWordChangesItsEquivalent) {
    WordSpans spans;
    // The spans stand in one array, source first. With one source span, index 1 is the first
    // translation span.
    spans.sourceCount = 1;
    spans.translationCount = 1;
    // As the server gives them: byte offsets and lengths.
    spans.spans[0] = WordSpan{1, 2};  // source characters 2 and 3
    spans.spans[1] = WordSpan{3, 1};  // translation character 4
    struct Case {
        uint32_t sentence;
        int position, side;
        int changes;
    };
    const Case cases[] = {{1, 3, 0, 1}, {1, 4, 1, 1}, {1, 1, 1, 0}, {1, 5, 0, 0}, {2, 2, 0, 0}};
    // Source position 3 lies in the span of characters 2 and 3, and translation position 4 is the
    // other span, so both count a change. Translation position 1, source position 5 and sentence 2
    // lie outside and count none.
    for (const Case& c : cases) {
        // Highlighted afresh each time, because the click of an earlier case may have ended the
        // highlight.
        pane->HighlightWords(1, spans);
        ASSERT_NE(pane->GetSelectionFlags() & SELECT_HIGHLIGHT, 0);
        const int before = counting->wordChange;
        Send(WM_LBUTTONDOWN, 0, At(c.sentence, c.position, c.side));
        EXPECT_EQ(counting->wordChange - before, c.changes) << c.position << "/" << c.side;
        // Any other click ends the highlight; each places the caret.
        if (c.changes == 0) {
            EXPECT_EQ(pane->GetSelectionFlags() & SELECT_HIGHLIGHT, 0)
                << c.position << "/" << c.side;
        }
        uint32_t sentence;
        int position, side;
        pane->GetCaretPos(&sentence, &position, &side);
        EXPECT_EQ(sentence, c.sentence) << c.position << "/" << c.side;
        EXPECT_EQ(side, c.side) << c.position << "/" << c.side;
    }
}

TEST_F(PaneInputTest, TheRightButtonKeepsASelectionItFallsInAndElseMovesTheCaret) {
    // Characters 2 to 4 of the source. GetSelectionKind gives 3 for such a selection, and 0 once
    // there is none.
    pane->SetSelection(1, 2, 0, 1, 4, 0, 2);
    ASSERT_EQ(pane->GetSelectionKind(), 3);
    Send(WM_RBUTTONDOWN, 0, At(1, 3, 0));
    EXPECT_EQ(pane->GetSelectionKind(), 3);
    // This point is in the other sentence and on the other side, outside the selection, so the
    // selection goes and the caret moves there.
    Send(WM_RBUTTONDOWN, 0, At(2, 2, 1));
    EXPECT_EQ(pane->GetSelectionKind(), 0);
    uint32_t sentence;
    int position, side;
    pane->GetCaretPos(&sentence, &position, &side);
    EXPECT_EQ(sentence, 2u);
    EXPECT_EQ(side, 1);
}

TEST_F(PaneInputTest, TheContextMenuGraysWhatTheSelectionAndCaretDoNotAllow) {
    MenuStateResponder menus;
    using Ids = std::vector<UINT>;
    // Takes its first list by value, so adding to noSelection does not change it for the cases
    // that follow.
    auto plus = [](Ids a, const Ids& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        Ids grayed;
    };
    // What needs selected text. A caret alone grays these four, in a phrase or not.
    const Ids noSelection = {ID_EDIT_CUT, ID_EDIT_COPY, ID_PHRASE_SET, ID_PHRASE_NO_TRANSLATE};
    const Case cases[] = {
        {"caret outside a phrase", [&] { pane->SetCaretPos(1, 2, 0); },
         plus(noSelection, kPhraseKinds)},
        {"caret in a phrase",
         [&] {
             // The bit 0x400 puts character 2 in a phrase, which is what makes the kind and
             // release commands available at that caret.
             pane->SetCharAttr(1, 2, 0x400, 0);
             pane->SetCaretPos(1, 2, 0);
         },
         noSelection},
        {"caret in a phrase of the translation",
         [&] {
             // The same mark on the translation side enables nothing: phrase commands work on the
             // source only.
             pane->SetCharAttr(1, 2, 0x400, 1);
             pane->SetCaretPos(1, 2, 1);
         },
         plus(noSelection, kPhraseKinds)},
        {"source selection", [&] { pane->SetSelection(1, 2, 0, 1, 4, 0, 2); }, kPhraseKinds},
        {"translation selection", [&] { pane->SetSelection(1, 2, 1, 1, 4, 1, 2); },
         plus({ID_PHRASE_SET, ID_PHRASE_NO_TRANSLATE}, kPhraseKinds)},
        {"whole sentences", [&] { pane->SelectSentences(1, 2); },
         plus({ID_PHRASE_SET, ID_PHRASE_NO_TRANSLATE, ID_WORD_CORRESPOND, ID_WORD_CHANGE},
              kPhraseKinds)},
    };
    for (bool clipboard : {false, true}) {
        if (clipboard) {
            // Copy needs a selection, so one character range is selected just to fill the
            // clipboard; each case then sets up its own state.
            pane->SetSelection(1, 1, 0, 1, 2, 0, 2);
            ASSERT_GE(pane->Copy(), 0);
        } else {
            OpenClipboard(nullptr);
            EmptyClipboard();
            CloseClipboard();
        }
        for (const Case& c : cases) {
            // Undoes the case before: selection gone and character 2 unmarked on both sides, since
            // a phrase left there would enable commands in the next case.
            pane->ClearSelection();
            pane->SetCharAttr(1, 2, 0, 0);
            pane->SetCharAttr(1, 2, 0, 1);
            c.prepare();
            // Only the release is sent. A button down would apply its own selection rule and could
            // move the caret the case has prepared.
            Send(WM_RBUTTONUP, 0, At(1, 2, 0));
            // Nothing pastes over whole sentences.
            const bool pastes = clipboard && pane->GetSelectionKind() != 2;
            Ids expected = pastes ? c.grayed : plus(c.grayed, {ID_EDIT_PASTE});
            // The expected list is put together in a different order from kItems, so both are
            // sorted before comparing.
            std::sort(expected.begin(), expected.end());
            std::sort(menus.grayed.begin(), menus.grayed.end());
            EXPECT_EQ(menus.grayed, expected) << c.name << (clipboard ? " with clipboard" : "");
        }
    }
    ASSERT_FALSE(menus.menus().empty());
    EXPECT_EQ(menus.menus().back().front(), "切り取り(&T)");
}

TEST_F(PaneInputTest, AContextMenuChoiceReachesTheView) {
    MenuStateResponder menus;
    // The choice is scripted before the click, because the menu asks for its answer while the
    // message is being handled.
    menus.ScriptMenu(ID_DICT_LOOKUP);
    Send(WM_RBUTTONUP, 0, At(1, 2, 0));
    EXPECT_EQ(counting->dictLookup, 1);
    Send(WM_RBUTTONUP, 0, MAKELPARAM(1, 1));  // not on the text: no menu
    EXPECT_EQ(menus.menus().size(), 1u);
}

TEST_F(PaneInputTest, AClickInAPhraseShowsItsLevelKindAndTag) {
    // Character 2 of the source lies in a noun phrase (level 1) inside a
    // verb phrase (level 2).
    pane->SetCharAttr(1, 2, 0x400 | 0x800, 0);
    // The user word keeps the kind of level 2 in its high byte and of level 1 in its low byte: 3 *
    // 256 + 2 = 770, kinds 3 and 2.
    pane->SetCharUser(1, 2, (3 << 8) | 2, 0);
    pane->SetCharAttr(1, 5, 0x400, 0);
    pane->SetCharUser(1, 5, 0, 0);
    struct Case {
        int position;
        WPARAM keys;
        int level;
        UINT kind;
    };
    const Case cases[] = {{2, 0, 2, 40042}, {2, MK_CONTROL, 1, 40041}, {5, 0, 1, 40047}};
    // A plain click at position 2 names level 2 with kind 3, text 40042. With Control it names
    // level 1 with kind 2, text 40041. Position 5 has level 1 only, and its kind 0 shows text
    // 40047.
    for (const Case& c : cases) {
        Send(WM_LBUTTONDOWN, c.keys, At(1, c.position, 0));
        Send(WM_LBUTTONUP, c.keys, At(1, c.position, 0));
        uint32_t sentence;
        int position, side;
        pane->GetCaretPos(&sentence, &position, &side);
        char expected[256];
        // Message 40049 is the format; it takes the level first and then the name of the kind.
        std::snprintf(expected, sizeof expected, Message(40049).c_str(), c.level,
                      Message(c.kind).c_str());
        EXPECT_EQ(Status(), expected) << c.position << " caret " << position;
    }
    // A click outside any phrase must also wipe the phrase text the loop left on the status bar.
    Send(WM_LBUTTONDOWN, 0, At(2, 2, 0));
    EXPECT_EQ(Status(), "");
}

}  // namespace

// The view's spell check over the translations with a scripted checker in
// place of the real one, the checker's select and replace commands, the
// template-tag eraser and the template commands.
#include "app/res/resource.h"
#include "grammar/gc_client.h"
#include "tests/app/docview/docview_env.h"

namespace {

// One call of the checker as the view made it.
struct CheckCall {
    // Taken from g_spellSentence, as the checker's call has no parameter for the sentence.
    uint32_t sentence;
    std::string text;
    // Bytes, with start and end counted from 0 and the end not included.
    int length, start, end, spell;
};

// The checker's stand-in: records each call and runs the test's action for
// it (the action may send the view the checker's commands).
std::vector<CheckCall> g_calls;
// Runs inside the check, while the view waits for the checker's call to return.
std::function<void(HWND view)> g_action;

// The call is recorded before the action runs, so it counts even when the action interrupts the
// check. The result is 0 in either case; an interruption is told through g_gcAborted.
int fake_check(void*, HWND view, const char* text, int length, int start, int end, int spell) {
    g_calls.push_back({g_spellSentence, text, length, start, end, spell});
    if (g_action)
        g_action(view);
    return 0;
}

// Records what the pane had selected when each box came.
class SelectionAtBox : public TestBoxResponder {
public:
    explicit SelectionAtBox(CMorvEdit* pane) : pane_(pane) {}
    int Answer(const MessageBoxRequest& box) override {
        // Noted before the answer is given, because the view goes on with the check after it and
        // may select something else.
        selected.push_back(pane_->GetSelectedText(1));
        return TestBoxResponder::Answer(box);
    }
    std::vector<std::string> selected;

private:
    CMorvEdit* pane_;
};

class ViewCheckTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        MakeDocument();
        g_calls.clear();
        g_action = nullptr;
        g_spellCheck = fake_check;
    }
    void TearDown() override {
        g_spellCheck = GcCheckText;
        // The action may refer to variables of the test that has just ended, so it must not
        // outlive it.
        g_action = nullptr;
        DocviewTest::TearDown();
    }
    // What the checker does: select or replace bytes [start, end) of the
    // checked translation.
    static void Select(HWND view, uint32_t start, uint32_t end) {
        // The command carries no span, so the globals have to be set before it is sent.
        // SendMessage returns only when the view has handled it.
        g_gcSpanStart = start;
        g_gcSpanEnd = end;
        SendMessage(view, WM_COMMAND, g_gcSelectId, 0);
    }
    static int Replace(HWND view, uint32_t start, uint32_t end, const char* text) {
        g_gcSpanStart = start;
        g_gcSpanEnd = end;
        g_gcReplaceText = text;
        // Cleared first, so the value returned comes from this command: 0 when the view did not
        // replace. The text pointer is taken back afterwards, as the text belongs to the caller.
        g_gcReplaced = 0;
        SendMessage(view, WM_COMMAND, g_gcReplaceId, 0);
        g_gcReplaceText = nullptr;
        return g_gcReplaced;
    }
    std::string LastBox() { return Boxes().empty() ? "" : Boxes().back(); }
};

constexpr const char* kDone = "チェックは正常に終了しました。";
constexpr const char* kStopped = "チェックは中断しました!";

// Caret positions count from 1 and the checker's offsets from 0, so position 5 in "One two three."
// starts the check at byte 4, the "t" of "two". The sentences after it start at 0, and those
// before the caret are left out. With the caret on the source side nothing is checked and no box
// comes.
TEST_F(ViewCheckTest, ChecksFromTheCaretOnwardAndStartsAtTheCaretOnTheTranslation) {
    Fill({{"一。", "One two three."}, {"二。", "Four five."}, {"三。", "Six."}});
    struct Case {
        const char* name;
        uint32_t sentence;
        int position, side;
        std::vector<std::pair<uint32_t, int>> calls;  // sentence, start; none: disabled
    } cases[] = {
        {"translation position 5", 1, 5, 1, {{1, 4}, {2, 0}, {3, 0}}},
        {"second sentence", 2, 1, 1, {{2, 0}, {3, 0}}},
        {"source side", 1, 5, 0, {}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        const size_t boxes = Boxes().size();
        pane->SetCaretPos(c.sentence, c.position, c.side);
        Command(ID_SPELL_CHECK);
        std::vector<std::pair<uint32_t, int>> calls;
        for (const CheckCall& call : g_calls) {
            calls.push_back({call.sentence, call.start});
            EXPECT_EQ(call.text, Text(call.sentence, 1)) << c.name;
            EXPECT_EQ(call.length, static_cast<int>(call.text.size())) << c.name;
            EXPECT_EQ(call.end, call.length) << c.name;
        }
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(Boxes().size(), boxes + (c.calls.empty() ? 0 : 1)) << c.name;
        if (!c.calls.empty()) {
            EXPECT_EQ(LastBox(), kDone) << c.name;
        }
        // After the check nothing stays selected and the view is no longer busy, also where the
        // command did nothing.
        EXPECT_EQ(pane->GetSelectionKind(), 0) << c.name;
        EXPECT_EQ(view->spellBusy, 0) << c.name;
    }
}

// Sentences 1 and 3 both hold Japanese, yet the question comes once: the two boxes are the
// question and the closing message. Going on checks 2 and 4; Cancel ends the check before the
// checker is called.
TEST_F(ViewCheckTest, SentencesWithJapaneseAreSkippedAfterOneQuestion) {
    Fill({{"一。", "犬です。"}, {"二。", "Two."}, {"三。", "猫。"}, {"四。", "Four."}});
    struct Case {
        const char* name;
        int answer;
        std::vector<uint32_t> checked;
        const char* end;
    } cases[] = {
        {"go on", IDOK, {2, 4}, kDone},
        {"cancel", IDCANCEL, {}, kStopped},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        SelectionAtBox boxes(pane);
        boxes.Script({c.answer});
        pane->SetCaretPos(1, 1, 1);
        Command(ID_SPELL_CHECK);
        std::vector<uint32_t> checked;
        for (const CheckCall& call : g_calls)
            checked.push_back(call.sentence);
        EXPECT_EQ(checked, c.checked) << c.name;
        ASSERT_EQ(boxes.boxes().size(), 2u) << c.name;
        EXPECT_EQ(boxes.boxes()[0].text,
                  "漢字などの文字が含まれている文は無視されます。\nチェックを継続しますか？")
            << c.name;
        EXPECT_EQ(boxes.selected[0], "犬です。") << c.name;  // the sentence asked about
        EXPECT_EQ(boxes.boxes()[1].text, c.end) << c.name;
    }
}

TEST_F(ViewCheckTest, AnInterruptionEndsTheCheck) {
    Fill({{"一。", "One."}, {"二。", "Two."}});
    // Set during the first call, so the view must look at it after the checker returns and leave
    // sentence 2 unchecked.
    g_action = [](HWND) { g_gcAborted = 1; };
    pane->SetCaretPos(1, 1, 1);
    Command(ID_SPELL_CHECK);
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(LastBox(), kStopped);

    // A new check starts uninterrupted.
    g_action = nullptr;
    Command(ID_SPELL_CHECK);
    // One call from the interrupted check and two from this one: it starts again at sentence 1,
    // and the abort flag no longer holds.
    EXPECT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(LastBox(), kDone);
}

// The client itself says that no checker was started, and the view then closes with the message
// for an interrupted check, not the one for a normal end.
TEST_F(ViewCheckTest, TheRealClientWithoutAStartedCheckerReportsAnInterruption) {
    Fill({{"一。", "One."}});
    g_spellCheck = GcCheckText;
    const size_t boxes = Boxes().size();
    pane->SetCaretPos(1, 1, 1);
    Command(ID_SPELL_CHECK);
    ASSERT_EQ(Boxes().size(), boxes + 2);
    EXPECT_EQ(Boxes()[boxes], "文法チェッカーが起動していないため、チェックできません。");
    EXPECT_EQ(Boxes()[boxes + 1], kStopped);
}

TEST_F(ViewCheckTest, ASideOf1024BytesIsCheckedWhole) {
    const std::string longSide = std::string(1023, 'a') + ".";
    Fill({{"一。", longSide}, {"二。", "Two."}});
    pane->SetCaretPos(1, 1, 1);
    Command(ID_SPELL_CHECK);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].text, longSide);
    EXPECT_EQ(g_calls[0].length, 1024);
}

TEST_F(ViewCheckTest, TheCheckerSelectsAndReplacesSpansOfTheCheckedSentence) {
    Fill({{"一。", "Fine."}, {"二。", "I recieve it."}});
    std::vector<std::string> selected;
    std::vector<int> replaced;
    g_action = [&](HWND v) {
        // The spans below fit only sentence 2; "Fine." has 5 bytes, and they reach to 9.
        if (g_spellSentence != 2)
            return;
        Select(v, 2, 9);
        selected.push_back(pane->GetSelectedText(1));
        Select(v, 4, 4);
        selected.push_back(std::to_string(pane->GetSelectionKind()));
        replaced.push_back(Replace(v, 2, 9, "receive"));
    };
    pane->SetCaretPos(1, 1, 1);
    Command(ID_SPELL_CHECK);
    EXPECT_EQ(selected, (std::vector<std::string>{"recieve", "0"}));
    EXPECT_EQ(replaced, std::vector<int>{1});
    EXPECT_EQ(Text(2, 1), "I receive it.");
    EXPECT_EQ(Text(1, 1), "Fine.");
}

// The span 3 to 6 is the word "are". The question is the first of two boxes, the closing message
// the second; after No the text stays and the checker reads 0 as the result.
TEST_F(ViewCheckTest, ReplacingInsideAPhraseIsAskedFirst) {
    struct Case {
        const char* name;
        int answer;
        int replaced;
        const char* text;
    } cases[] = {
        {"yes", IDYES, 1, "He is happy."},
        {"no", IDNO, 0, "He are happy."},
    };
    for (const Case& c : cases) {
        Fill({{"一。", "He are happy."}});
        pane->SetCharAttr(1, 2, 0x400, 1);
        // Neither 0 nor 1, so an action that never ran cannot pass for an answer.
        int replaced = -1;
        g_action = [&](HWND v) { replaced = Replace(v, 3, 6, "is"); };
        responder.Script({c.answer});
        const size_t boxes = Boxes().size();
        pane->SetCaretPos(1, 1, 1);
        Command(ID_SPELL_CHECK);
        ASSERT_EQ(Boxes().size(), boxes + 2) << c.name;
        EXPECT_EQ(Boxes()[boxes], Message(40267)) << c.name;
        EXPECT_EQ(replaced, c.replaced) << c.name;
        EXPECT_EQ(Text(1, 1), c.text) << c.name;
    }
}

// A tag without a value vanishes, and one with a value leaves the value without the blanks before
// it. Text that turns out not to be a tag is kept, and the search goes on behind it: in "x <$
// <$k=v>" the first "<$" stays and the tag after it still becomes "v".
TEST(TemplateTags, ATagGoesAndAValueStays) {
    struct Case {
        const char* text;
        const char* erased;
    } cases[] = {
        {"<$x>", ""},
        {"Dear <$name>,", "Dear ,"},
        {"Dear <$name = Mr Smith >,", "Dear Mr Smith,"},
        {"<$a=b>", "b"},
        {"<$a =  two words  >!", "two words !"},  // one blank before the end goes
        {"<$a   >x", "x"},
        {"<$abc", "<$abc"},                  // no blank, = or >: kept
        {"<$a b> c", "<$a b> c"},            // a blank, then neither = nor >: kept to there
        {"<$a = open value", "open value"},  // no end: the value runs to the end
        {"<$a = v> and <$b>", "v and "},
        {"x <$ <$k=v>", "x <$ v"},
        {"価格は<$p = 百円 >です", "価格は百円です"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EraseTemplateTags(text);
        EXPECT_EQ(text, c.erased) << c.text;
    }
}

// The lock goes by the translation: sentence 1 changes on both sides and is locked, while 3 and 4
// change only in the source and stay open. Sentence 2 was locked before, so its tags stay on both
// sides.
TEST_F(ViewCheckTest, TagEraseSkipsLockedSentencesAndLocksChangedOnes) {
    const std::string longSource = std::string(1018, 's') + "<$a=b>";  // 1024 bytes
    Fill({{"<$a>一。", "<$n = One>."},
          {"<$b>二。", "<$m>Two."},
          {"<$c>三。", "Three."},
          {longSource, "Four."}});
    pane->SetSentenceInfoBits(2, SI_LOCK);

    // No: nothing changes.
    responder.Script({IDNO});
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TEMPLATE_TAG_ERASE);
    EXPECT_EQ(Text(1, 1), "<$n = One>.");

    responder.Script({IDYES});
    Command(ID_TEMPLATE_TAG_ERASE);
    EXPECT_EQ(Boxes().back(), "タグを消すと、元には戻せません。よろしいですか？");
    struct Expect {
        const std::string source, translation;
        bool locked;
    } expected[] = {
        {"一。", "One.", true},
        {"<$b>二。", "<$m>Two.", true},  // locked before: left alone
        {"三。", "Three.", false},       // only the source changed
        {std::string(1018, 's') + "b", "Four.", false},
    };
    for (uint32_t s = 1; s <= 4; ++s) {
        EXPECT_EQ(Text(s, 0), expected[s - 1].source) << s;
        EXPECT_EQ(Text(s, 1), expected[s - 1].translation) << s;
        EXPECT_EQ((pane->GetSentenceInfo(s) & SI_LOCK) != 0, expected[s - 1].locked) << s;
    }
}

// A selection limits the erasing to its sentences. Without one it runs from the caret's sentence
// to the end, so from 3 it takes 3 and 4 and leaves 1 and 2.
TEST_F(ViewCheckTest, TagEraseTakesTheSelectedSentencesOrFromTheCaretOn) {
    struct Case {
        const char* name;
        std::function<void()> place;
        std::vector<std::string> translations;
    } cases[] = {
        {"sentences 2 to 3 selected",
         [&] { pane->SelectSentences(2, 3); },
         {"<$a>1", "2", "3", "<$a>4"}},
        {"caret on sentence 3", [&] { pane->SetCaretPos(3, 1, 1); }, {"<$a>1", "<$a>2", "3", "4"}},
    };
    for (const Case& c : cases) {
        Fill({{"一", "<$a>1"}, {"二", "<$a>2"}, {"三", "<$a>3"}, {"四", "<$a>4"}});
        c.place();
        responder.Script({IDYES});
        Command(ID_TEMPLATE_TAG_ERASE);
        for (uint32_t s = 1; s <= 4; ++s)
            EXPECT_EQ(Text(s, 1), c.translations[s - 1]) << c.name << " " << s;
    }
}

TEST_F(ViewCheckTest, TemplateOpenReadsTheChosenFileAsATemplate) {
    const std::string path = dir.file("letter.tpl");
    // The file's lines go in pairs, the first being the source and the second its translation. The
    // tags must come through the reading unchanged.
    write_file(path, "拝啓<$name>様\r\nDear <$name>,\r\n");
    responder.ScriptFile(path);
    Command(ID_TEMPLATE_OPEN);
    ASSERT_FALSE(responder.fileDialogs().empty());
    EXPECT_EQ(responder.fileDialogs().back().title, "ﾃﾝﾌﾟﾚｰﾄﾌｧｲﾙを開く");
    // Fetched again after the open, so the checks do not rest on the pointers from before it.
    view = doc->GetView();
    pane = view->GetPane();
    EXPECT_EQ(Text(1, 0), "拝啓<$name>様");
    EXPECT_EQ(Text(1, 1), "Dear <$name>,");
}

// The message comes without any parameters, so nothing says who sent it; the view only notes the
// stop in its flag.
TEST_F(ViewCheckTest, APageStopFromAnyProgramShowsNoBox) {
    const size_t boxes = Boxes().size();
    view->SendMessage(WM_PAGETRANSSTOP, 0, 0);
    EXPECT_EQ(Boxes().size(), boxes);
    EXPECT_EQ(view->pageTransStop, 1);
}

}  // namespace

// The editing window's keys, typing, clipboard, find and replace.
#include <gtest/gtest.h>

#include <functional>

#include "platform/status.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/find_replace.h"
#include "platform/win/message_box.h"
#include "tests/editor/zedit/zedit_fixture.h"

namespace {

// Sends keys, typed characters and clipboard or dialog commands to an editing window and compares
// the resulting text, caret, selection, clipboard and messages. Most tests walk a table of cases
// and call Make for each, so one case cannot leave text, caret or selection to the next. The
// clipboard, the modifier keys and the beep counter are shared by the whole process: tests fill
// the clipboard themselves, release the keys and compare beeps as differences. Caret places are
// given either as a half position through the layout or as a character position through
// SetCaretPos. The last group calls the editing operations directly, without keys.
class ZEditKeys : public ZEditFixture {
protected:
    // The key state is not part of the window, so a test that ends with Shift or Control down, or
    // stops early at an assertion, would hand it to the next one.
    void TearDown() override {
        SetKeyDown(VK_SHIFT, false);
        SetKeyDown(VK_CONTROL, false);
        ZEditFixture::TearDown();
    }
    // Goes straight to the editor without the queue or the focus. Modifiers are not part of the
    // message; they are read from the state that SetKeyDown sets.
    void Key(int vk) { edit->SendMessage(WM_KEYDOWN, vk, 0); }
    // Half 2p is the place before character p and 2p + 1 the place after it: 4 is before character
    // 2, 29 after character 14. The two forms let the caret stand at the end of one row or at the
    // start of the next between the same two characters.
    void Caret(uint32_t sentence, int half, int side = 0) {
        edit->Layout()->SetCaret(sentence, half, side);
    }
    // Reads the raw place, so the end of a row (21) and the start of the next (22) stay
    // distinguishable.
    int Half() {
        uint32_t s;
        int half, side;
        edit->Layout()->GetCaretRaw(&s, &half, &side);
        return half;
    }
    uint32_t CaretSentence() {
        uint32_t s;
        int half, side;
        edit->Layout()->GetCaretRaw(&s, &half, &side);
        return s;
    }
    // The terminator stored with the text is part of the string, so comparisons must count it or
    // go through c_str(). Without any text the result is "".
    std::string ClipText() {
        std::string text;
        OpenClipboard(nullptr);
        GetClipboardData(CF_TEXT, &text);
        CloseClipboard();
        return text;
    }
    // The private block is two bytes long and the value is in the first. A block of another length
    // counts as none, as does a missing one, and gives -1.
    int ClipValue() {
        std::string value;
        OpenClipboard(nullptr);
        BOOL got = GetClipboardData(edit->ClipboardFormat(), &value);
        CloseClipboard();
        return got && value.size() == 2 ? static_cast<unsigned char>(value[0]) : -1;
    }
    // Emptying first removes a private value from an earlier copy, which would otherwise change
    // how the new text is pasted. A negative `value` leaves the private format out altogether.
    void SetClip(const std::string& text, int value) {
        OpenClipboard(nullptr);
        EmptyClipboard();
        SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
        if (value >= 0) {
            const unsigned char word[2] = {static_cast<unsigned char>(value), 0};
            SetClipboardData(edit->ClipboardFormat(), word, sizeof word);
        }
        CloseClipboard();
    }
    bool HasBox(const char* start) {
        for (const MessageBoxRequest& box : responder.boxes())
            if (box.text.rfind(start, 0) == 0)
                return true;
        return false;
    }
};

// A half-width kana and the sound mark typed after it become one full-width character where such a
// character exists. Where none does, as for the mark after "a", it stays a character of its own in
// full width.
TEST_F(ZEditKeys, TypedKanaMergesWithItsMarks) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"ｶﾞ", "ガ"},  {"ｳﾞ", "ヴ"},     {"ﾊﾟ", "パ"},     {"カﾟ", "カ゜"},
        {"aﾞ", "a゛"}, {"漢字", "漢字"}, {"ab\x01", "ab"},  // a control byte is not inserted
    };
    for (const Case& c : cases) {
        Make({{"", ""}});
        edit->SetFocus();
        DeliverText(c.typed);
        EXPECT_EQ(Text(1), c.expected) << c.typed;
    }
}

TEST_F(ZEditKeys, ControlSpaceIsAnUnmarkedSpace) {
    Make({{"", ""}});
    edit->SetFocus();
    // The typed character itself is a plain blank; the key held down while it arrives makes the
    // difference, so Control is released only after the delivery.
    SetKeyDown(VK_CONTROL, true);
    DeliverChar(' ');
    SetKeyDown(VK_CONTROL, false);
    CharInfo info;
    // A negative result means there is no such character, and `info` would then hold nothing to
    // compare.
    ASSERT_GE(edit->Model()->GetCharInfo(1, 1, &info, 0), 0);
    EXPECT_EQ(info.flags, 0xC000);
    EXPECT_EQ(info.attribute, ATTR_PLAIN);
}

TEST_F(ZEditKeys, CaretMovesOverWrappedRows) {
    // Sentence 1 holds characters 1-10 on its first row and 11-14 on the
    // second; half 21 stands at the end of row 1, 22 at the start of row 2.
    struct Case {
        uint32_t sentence;
        int half;
        int key;
        uint32_t toSentence;
        int toHalf;
    };
    // For Down from half 4: the caret is before character 2, in the second column. Row 2 begins
    // with character 11, so the same column is character 12, which is half 24. Going down again
    // must pass the blank row and reach the second column of sentence 2, half 4.
    const Case cases[] = {
        {1, 20, VK_RIGHT, 1, 21},  // the next boundary starts a row: shown at the row's end
        {1, 21, VK_RIGHT, 1, 22},  // from a row's end to the start of the row below
        {1, 22, VK_RIGHT, 1, 24},
        {1, 22, VK_LEFT, 1, 21},  // from a row's start to the end of the row above
        {1, 21, VK_LEFT, 1, 20},
        {1, 29, VK_RIGHT, 2, 2},  // after the last character: the next sentence
        {2, 2, VK_LEFT, 1, 29},   // from position 1: after the previous sentence
        {1, 4, VK_DOWN, 1, 24},   // the row below, at the same x
        {1, 24, VK_DOWN, 2, 4},   // the blank row below: the next sentence's first line
        {2, 4, VK_UP, 1, 24},     // over the blank row to the line above it
        {1, 24, VK_HOME, 1, 2},
        {1, 4, VK_END, 1, 29},
    };
    for (const Case& c : cases) {
        // Fourteen characters do not fit the ten of a row, so sentence 1 wraps, while "dddd" stays
        // on one line.
        Make({{"aaaa bbbb cccc", "x"}, {"dddd", "y"}});
        Caret(c.sentence, c.half);
        Key(c.key);
        EXPECT_EQ(CaretSentence(), c.toSentence) << c.sentence << ":" << c.half << " key " << c.key;
        EXPECT_EQ(Half(), c.toHalf) << c.sentence << ":" << c.half << " key " << c.key;
    }
}

TEST_F(ZEditKeys, TabPagingHomeEndAndDelete) {
    // Twelve sentences "sN" / "tN" in five rows, two rows each (text and the
    // blank that ends a sentence): the first page shows sentences 1 to 3.
    struct Case {
        const char* name;
        uint16_t style;
        uint32_t top;  // the sentence shown first before the key
        uint32_t sentence;
        int half, side, key;
        bool control;
        uint32_t toSentence;
        int toHalf, toSide;
        uint32_t toTop;
        int toLine;      // of the top row
        uint32_t count;  // sentences afterwards
    };
    // Takes bit 0x0004 out of the pane style, 0x12FE to 0x12FA. Without it Tab no longer moves the
    // caret to the other side.
    const uint16_t noTab = kPaneStyle & ~0x0004;
    // At the start the rows show sentence 1, a blank, 2, a blank and 3, so Page Down brings
    // sentence 3 to the top. With 3 on top, Page Up moves its line to row 5 and sentence 1 comes
    // first. Control+End puts sentence 12 on row 5, so 10 is on top. The joining Delete makes "s2
    // s3" with the caret behind the blank, before character 4, which is half 8.
    const Case cases[] = {
        {"tab to the translation", kPaneStyle, 1, 2, 4, 0, VK_TAB, false, 2, 2, 1, 1, 1, 12},
        {"tab back to the source", kPaneStyle, 1, 2, 3, 1, VK_TAB, false, 2, 2, 0, 1, 1, 12},
        {"tab left to typing", noTab, 1, 2, 4, 0, VK_TAB, false, 2, 4, 0, 1, 1, 12},
        {"page down: the last row's sentence on top", kPaneStyle, 1, 1, 2, 0, VK_NEXT, false, 1, 2,
         0, 3, 1, 12},
        {"page up: the top line at the bottom", kPaneStyle, 3, 3, 2, 0, VK_PRIOR, false, 3, 2, 0, 1,
         1, 12},
        {"page up at the start", kPaneStyle, 1, 1, 2, 0, VK_PRIOR, false, 1, 2, 0, 1, 1, 12},
        {"page down at the end: its blank line on top", kPaneStyle, 12, 12, 2, 0, VK_NEXT, false,
         12, 2, 0, 12, 2, 12},
        {"home", kPaneStyle, 1, 2, 5, 1, VK_HOME, false, 2, 2, 1, 1, 1, 12},
        {"control home: the first sentence, on top", kPaneStyle, 10, 11, 5, 0, VK_HOME, true, 1, 2,
         0, 1, 1, 12},
        {"end", kPaneStyle, 1, 2, 2, 0, VK_END, false, 2, 5, 0, 1, 1, 12},
        {"control end: the last sentence, on the last row", kPaneStyle, 1, 2, 2, 1, VK_END, true,
         12, 7, 1, 10, 1, 12},
        {"delete at the end joins the next behind the caret", kPaneStyle, 1, 2, 5, 0, VK_DELETE,
         false, 2, 8, 0, 1, 1, 11},
        {"delete at the end of the last sentence", kPaneStyle, 10, 12, 7, 0, VK_DELETE, false, 12,
         7, 0, 10, 1, 12},
    };
    for (const Case& c : cases) {
        Make(numbered(12), c.style);
        // The page is set apart from the caret, since some cases start on a sentence other than
        // the top one, such as Control+Home from sentence 11 with 10 on top.
        edit->ScrollToSentence(c.top);
        Caret(c.sentence, c.half, c.side);
        // Called in both kinds of case, so a false also makes sure that Control is up.
        SetKeyDown(VK_CONTROL, c.control);
        Key(c.key);
        SetKeyDown(VK_CONTROL, false);
        uint32_t sentence;
        int half, side;
        edit->Layout()->GetCaretRaw(&sentence, &half, &side);
        EXPECT_EQ(sentence, c.toSentence) << c.name;
        EXPECT_EQ(half, c.toHalf) << c.name;
        EXPECT_EQ(side, c.toSide) << c.name;
        EXPECT_EQ(TopSentence(), c.toTop) << c.name;
        // 1 is the sentence's text line and 2 the blank that ends it. Page Down at the end stops
        // with that blank on top, where the sentence number alone would look unchanged.
        EXPECT_EQ(edit->Layout()->RowLine(1), c.toLine) << c.name;
        EXPECT_EQ(edit->GetSentenceCount(), c.count) << c.name;
    }
}

TEST_F(ZEditKeys, MovesPastTheDocumentEdgesBeep) {
    struct Case {
        uint32_t sentence;
        int half;
        int key;
    };
    // The four edges: before the first character, behind the last (half 9 of "dddd"), above the
    // first line and below the last sentence.
    const Case cases[] = {{1, 2, VK_LEFT}, {2, 9, VK_RIGHT}, {1, 2, VK_UP}, {2, 4, VK_DOWN}};
    for (const Case& c : cases) {
        Make({{"abc", "x"}, {"dddd", "y"}});
        Caret(c.sentence, c.half);
        // The counter runs on through the process, so the test looks for an increase of exactly
        // one. Sentence and half must then be where they were.
        unsigned beeps = GetBeepCount();
        Key(c.key);
        EXPECT_EQ(GetBeepCount(), beeps + 1) << c.key;
        EXPECT_EQ(CaretSentence(), c.sentence);
        EXPECT_EQ(Half(), c.half);
    }
}

// The anchor stays at half 4. Two steps right select characters 2 and 3, a step left gives up
// character 3, and the next one brings the caret onto the anchor, where an empty range must count
// as no selection at all.
TEST_F(ZEditKeys, ShiftExtendsTheSelectionFromItsAnchor) {
    Make({{"abcdef", "x"}});
    Caret(1, 4);  // before character 2
    SetKeyDown(VK_SHIFT, true);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    LayoutSelection selection;
    EXPECT_EQ(edit->GetSelection(&selection), SELECT_SOURCE);
    EXPECT_EQ(edit->GetSelectedText(0), "bc");
    Key(VK_LEFT);
    EXPECT_EQ(edit->GetSelectedText(0), "b");
    Key(VK_LEFT);
    EXPECT_EQ(edit->GetSelection(nullptr), SELECT_NONE);  // back at the anchor
}

// The kind is 0 without a selection, 3 inside a source, 1 inside a translation, and 2 as soon as
// it spans two sentences or both sides.
TEST_F(ZEditKeys, SelectionKinds) {
    struct Case {
        uint32_t s1;
        int side1;
        uint32_t s2;
        int side2;
        int kind;
    };
    const Case cases[] = {{1, 0, 1, 0, 3}, {1, 1, 1, 1, 1}, {1, 0, 2, 0, 2}, {1, 0, 1, 1, 2}};
    for (const Case& c : cases) {
        Make(numbered(2));
        EXPECT_EQ(edit->GetSelectionKind(), 0);
        edit->SetSelection(c.s1, 1, c.side1, c.s2, 1, c.side2, 3);
        EXPECT_EQ(edit->GetSelectionKind(), c.kind) << c.s1 << c.side1 << c.s2 << c.side2;
    }
}

TEST_F(ZEditKeys, DeletingSplittingAndJoining) {
    struct Case {
        const char* name;
        uint32_t sentence;
        int half;
        int key;
        std::vector<std::string> sources;
    };
    // Half 1 is the very start of a sentence. There Backspace joins it to the one before, with a
    // blank between the single-byte texts, but has nothing to do in sentence 1. At half 4, before
    // the "b" of "abc", it removes "a", and Enter splits into "a" and "bc".
    const Case cases[] = {
        {"backspace at the document start", 1, 1, VK_BACK, {"abc", "de"}},
        {"backspace deletes before the caret", 1, 4, VK_BACK, {"bc", "de"}},
        {"backspace at position 1 joins", 2, 1, VK_BACK, {"abc de", ""}},
        {"delete after the caret", 1, 2, VK_DELETE, {"bc", "de"}},
        {"delete at the end joins the next", 1, 7, VK_DELETE, {"abc de", ""}},
        {"enter splits", 1, 4, VK_RETURN, {"a", "bc", "de"}},
    };
    for (const Case& c : cases) {
        Make({{"abc", "x"}, {"de", "y"}});
        Caret(c.sentence, c.half);
        Key(c.key);
        std::vector<std::string> sources;
        for (uint32_t k = 1; k <= edit->GetSentenceCount(); ++k)
            sources.push_back(Text(k));
        // An expected "" at the end stands for the sentence that the join removed. The single "abc
        // de" is padded to two entries and matches; had the join left an empty sentence 2 behind,
        // the list would have three entries and fail.
        if (c.sources.back().empty())
            sources.push_back("");
        EXPECT_EQ(sources, c.sources) << c.name;
    }
}

TEST_F(ZEditKeys, CurrentMarkerFollowsSplitsAndJoins) {
    // Sentence 3 of five carries the marker.
    struct Case {
        const char* name;
        uint32_t caret;  // at position 2 for a split, 1 for a join
        bool split;
        uint32_t marker;
    };
    // An edit ahead of the marker shifts it by one, 3 to 4 or 3 to 2. Sentence 3 joined to the one
    // before takes the marker along to 2. Splitting sentence 3, or joining sentence 4 to it,
    // changes the marked sentence itself and clears the marker to 0.
    const Case cases[] = {
        {"split before it", 1, true, 4},
        {"split of it: changed, so no longer current", 3, true, 0},
        {"split after it", 4, true, 3},
        {"join before it", 2, false, 2},
        {"it joined to the one before", 3, false, 2},
        {"the next joined to it: changed", 4, false, 0},
    };
    for (const Case& c : cases) {
        // This style is the pane style with bit 0x4000 added.
        Make(numbered(5), 0x52FE);
        edit->SetCurrentMarker(3);
        // Position 2 lies inside a text such as "s3", so a split leaves characters on both sides.
        // A join is done from position 1.
        edit->SetCaretPos(c.caret, c.split ? 2 : 1, 0);
        EXPECT_GE(c.split ? edit->SplitSentence() : edit->JoinWithPrevious(), 0) << c.name;
        EXPECT_EQ(edit->GetCurrentMarker(), c.marker) << c.name;
    }
}

TEST_F(ZEditKeys, JoinLimit) {
    // The repeated item is a string because a double-byte character is two bytes, which
    // std::string's own fill constructor could not repeat.
    auto repeat = [](const char* c, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += c;
        return s;
    };
    struct Case {
        std::string first;
        std::string second;
        bool joins;
    };
    // A sentence side holds at most 1024 bytes. Two Japanese texts join without a blank, so 600 +
    // 424 just fits. Two single-byte texts of the same lengths get a blank between them and miss
    // the limit by that one byte.
    const Case cases[] = {
        {repeat("あ", 300), repeat("い", 212), true},           // 600 + 424 bytes
        {repeat("あ", 300), repeat("い", 212) + "a", false},    // 600 + 425
        {std::string(600, 'a'), std::string(424, 'b'), false},  // the blank between makes 1025
    };
    for (const Case& c : cases) {
        Make({{c.first, ""}, {c.second, ""}});
        // Half 1 of sentence 2 is where Backspace means a join.
        Caret(2, 1);
        size_t boxes = responder.boxes().size();
        Key(VK_BACK);
        EXPECT_EQ(edit->GetSentenceCount(), c.joins ? 1u : 2u);
        EXPECT_EQ(Text(1).size(), c.joins ? 1024u : c.first.size());
        // A refused join must leave both sentences whole and say so in exactly one box.
        if (!c.joins) {
            ASSERT_EQ(responder.boxes().size(), boxes + 1);
            EXPECT_EQ(responder.boxes().back().text, "最大文字数を超えます。文を結合できません。");
            EXPECT_EQ(Text(2), c.second);
        }
    }
}

TEST_F(ZEditKeys, CopiedTranslationLinesPasteIntoTheCaretsSide) {
    Make(numbered(8));
    edit->SetSelection(2, 1, 1, 4, 2, 1, 2);
    ASSERT_EQ(edit->GetSelection(nullptr), SELECT_MULTI_TRANSLATION);
    ASSERT_EQ(edit->Copy(), 1);
    // Three lines of four bytes make 12, and the terminator is the 13th.
    EXPECT_EQ(ClipText(), std::string("t2\r\nt3\r\nt4\r\n", 13));
    // The value 1 marks lines copied from translations.
    EXPECT_EQ(ClipValue(), 1);

    // The caret's side decides where the lines go, not the side they came from: translations t2 to
    // t4 become the sources of new sentences 8 to 10, and the old sentence 8 moves to 11.
    edit->SetCaretPos(7, 1, 0);
    EXPECT_EQ(edit->Paste(0, 0), 3);
    ASSERT_EQ(edit->GetSentenceCount(), 11u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(8 + i, 0), "t" + std::to_string(2 + i));
        EXPECT_EQ(Text(8 + i, 1), "");
    }
    EXPECT_EQ(Text(11, 0), "s8");
}

// Ten bytes are pasted. With 1014 already there the sum is 1024 and they go in at the caret; with
// 1015 it would be 1025, so the text becomes a new sentence after this one.
TEST_F(ZEditKeys, PasteIntoASentenceUpToItsLimit) {
    struct Case {
        int length;
        uint32_t count;
    };
    const Case cases[] = {{1014, 1u}, {1015, 2u}};
    for (const Case& c : cases) {
        Make({{std::string(static_cast<size_t>(c.length), 'a'), ""}});
        OpenClipboard(nullptr);
        EmptyClipboard();
        // Eleven bytes: ten letters and the terminator that the clipboard text carries.
        SetClipboardData(CF_TEXT, "bbbbbbbbbb", 11);
        CloseClipboard();
        edit->SetCaretPos(1, 1, 0);
        edit->Paste(0, 0);
        EXPECT_EQ(edit->GetSentenceCount(), c.count) << c.length;
        if (c.count == 1)
            EXPECT_EQ(Text(1), "bbbbbbbbbb" + std::string(1014, 'a'));
        else
            EXPECT_EQ(Text(2), "bbbbbbbbbb");
    }
}

TEST_F(ZEditKeys, AShortPrivateBlockIsIgnored) {
    Make(numbered(2));
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, "x1\r\nx2\r\n", 9);
    // One byte where the private value takes two, so the paste must act as if the format were
    // absent.
    SetClipboardData(edit->ClipboardFormat(), "\x02", 1);
    CloseClipboard();
    edit->SetCaretPos(2, 1, 0);
    edit->Paste(0, 0);
    // Without a private value the lines go through the text import, one
    // sentence each (a value of 2 would have read them as one pair).
    ASSERT_EQ(edit->GetSentenceCount(), 4u);
    EXPECT_EQ(Text(3), "x1");
    EXPECT_EQ(Text(4), "x2");
}

// The private value steers the reading. With 0 each line becomes a source, with 2 two lines form
// one sentence with its translation, and without a value the text is divided into sentences. A
// first argument of 1 to PasteAll replaces the document, 0 appends to it.
TEST_F(ZEditKeys, WholeDocumentClipboardCommands) {
    struct Case {
        const char* name;
        std::string clip;
        int value;  // of the private format, -1 none
        std::function<int(ZEdit&)> command;
        int result;
        Pairs after;
        uint32_t top;
    };
    const Case cases[] = {
        {"paste all appends lines",
         "n1\r\nn2\r\n",
         0,
         [](ZEdit& e) { return e.PasteAll(0, 0); },
         2,
         {{"s1", "t1"}, {"s2", "t2"}, {"s3", "t3"}, {"n1", ""}, {"n2", ""}},
         4},
        {"paste all appends text as sentences",
         "一つ目の文。二つ目の文。",
         -1,
         [](ZEdit& e) { return e.PasteAll(0, 0); },
         2,
         {{"s1", "t1"}, {"s2", "t2"}, {"s3", "t3"}, {"一つ目の文。", ""}, {"二つ目の文。", ""}},
         4},
        {"paste all replaces",
         "n1\r\nv1\r\n",
         2,
         [](ZEdit& e) { return e.PasteAll(1, 0); },
         1,
         {{"n1", "v1"}},
         1},
        {"paste all of nothing but a line break", "\r\n", -1,
         [](ZEdit& e) { return e.PasteAll(1, 0); }, -1, numbered(3), 1},
    };
    for (const Case& c : cases) {
        Make(numbered(3));
        SetClip(c.clip, c.value);
        EXPECT_EQ(c.command(*edit), c.result) << c.name;
        Pairs after;
        for (uint32_t k = 1; k <= edit->GetSentenceCount(); ++k)
            after.emplace_back(Text(k, 0), Text(k, 1));
        EXPECT_EQ(after, c.after) << c.name;
        // After an append the first new sentence, number 4, is on top; after a replacement it is
        // sentence 1. A failed paste leaves the view alone.
        EXPECT_EQ(TopSentence(), c.top) << c.name;
        // Make clears the modified mark, so it may be set only when the command took something in.
        // The text that is just a line break returns -1 and must not touch it.
        EXPECT_EQ(edit->Model()->modified != 0, c.result > 0) << c.name;
        int low = 0, high = 0;
        edit->GetScrollRange(SB_VERT, &low, &high);
        // The upper end of the scroll range follows the sentence count but does not go below 2,
        // which shows where the replacement leaves a single sentence.
        EXPECT_EQ(high, static_cast<int>(std::max<size_t>(c.after.size(), 2))) << c.name;
    }
    // Copying every translation leaves the selection as it was: none.
    Make(numbered(3));
    EXPECT_EQ(edit->CopyAllTranslations(), 1);
    // Compared as C strings, which leaves out the terminator that ClipText returns with the text.
    EXPECT_STREQ(ClipText().c_str(), "t1\r\nt2\r\nt3\r\n");
    EXPECT_EQ(ClipValue(), 1);
    EXPECT_EQ(edit->GetSelection(nullptr), SELECT_NONE);
}

TEST_F(ZEditKeys, CanPasteOnlyIntoOnePlace) {
    struct Case {
        const char* name;
        std::function<void(ZEdit&)> select;
        bool can;
    };
    const Case cases[] = {
        {"no selection", [](ZEdit&) {}, true},
        {"within a sentence", [](ZEdit& e) { e.SetSelection(1, 1, 0, 1, 2, 0, 2); }, true},
        {"over two sentences", [](ZEdit& e) { e.SetSelection(1, 1, 0, 2, 1, 0, 2); }, false},
        {"from one side to the other", [](ZEdit& e) { e.SetSelection(1, 1, 0, 1, 1, 1, 2); },
         false},
        {"whole sentences", [](ZEdit& e) { e.SelectSentences(1, 2); }, false},
        {"a word highlight",
         [](ZEdit& e) {
             // The highlight lies within one sentence, yet it does not count as a place to paste
             // into, unlike the ordinary selection of the second case.
             e.HighlightWords(1, WordSpans{1, 0, {{0, 1}}});
         },
         false},
    };
    for (const Case& c : cases) {
        Make(numbered(3));
        // There is always text to paste here, so the answer depends on the selection alone.
        SetClip("x", -1);
        c.select(*edit);
        EXPECT_EQ(edit->CanPaste(), c.can) << c.name;
    }
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    EXPECT_FALSE(edit->CanPaste());  // nothing to paste
}

TEST_F(ZEditKeys, CutThenUndo) {
    Make({{"abcdef", "x"}});
    // Both ends belong to the selection: characters 2 to 4 are "bcd", and "aef" stays.
    edit->SetSelection(1, 2, 0, 1, 4, 0, 2);
    ASSERT_EQ(edit->Cut(), 1);
    EXPECT_EQ(Text(1), "aef");
    EXPECT_EQ(ClipText(), std::string("bcd", 4));
    EXPECT_EQ(ClipValue(), -1);  // a text from inside a sentence has no private value
    ASSERT_TRUE(edit->CanUndo());
    edit->Undo();
    EXPECT_EQ(Text(1), "abcdef");
    // A paste into the sentence is undone as a whole.
    edit->SetCaretPos(1, 1, 0);
    EXPECT_GE(edit->Paste(0, 0), 0);
    EXPECT_EQ(Text(1), "bcdabcdef");
    edit->Undo();
    EXPECT_EQ(Text(1), "abcdef");
}

TEST_F(ZEditKeys, CopyInOneEditorPasteInAnother) {
    Make({{"s1", "t1"}, {"s2", "t2"}});
    // Selects both sides of every sentence, and the copy then carries the value 2: lines in pairs
    // of source and translation.
    edit->SelectAll(2);
    ASSERT_EQ(edit->Copy(), 1);
    EXPECT_EQ(ClipValue(), 2);
    // Moved out of the fixture, since Make would destroy the editor held there. Both editors then
    // exist at once and share nothing but the clipboard.
    std::unique_ptr<CountingEdit> first = std::move(edit);
    std::unique_ptr<CWnd> firstFrame = std::move(frame);
    Make({{"u1", "v1"}});
    edit->SetCaretPos(1, 1, 0);
    edit->Paste(0, 0);
    ASSERT_EQ(edit->GetSentenceCount(), 3u);
    EXPECT_EQ(Text(2, 0), "s1");
    EXPECT_EQ(Text(2, 1), "t1");
    EXPECT_EQ(Text(3, 0), "s2");
    EXPECT_EQ(Text(3, 1), "t2");
    // Local variables are destroyed in reverse order, which would take the frame before the editor
    // inside it. Destroying the editor here keeps the order that Make and TearDown use.
    first.reset();
}

TEST_F(ZEditKeys, BackwardSearchToTheStartLeavesNoSelection) {
    Make({{"abc", ""}, {"def", ""}, {"ghi", ""}});
    edit->SetCaretPos(3, 2, 0);
    // Flags of 0 search backwards: from sentence 3 the match is the "e" of "def" in sentence 2.
    EXPECT_EQ(edit->FindNext(0, "e", nullptr), 1);
    EXPECT_EQ(edit->GetSelectedText(0), "e");
    // Finding nothing returns 0, clears the selection of the earlier match and reports the end of
    // the search on the status bar, not in a box.
    EXPECT_EQ(edit->FindNext(0, "e", nullptr), 0);  // from before "e" back to sentence 1
    EXPECT_EQ(edit->GetSelection(nullptr), SELECT_NONE);
    EXPECT_EQ(app.GetStatusBar()->GetWindowText(), "最後まで検索しました。");
}

TEST_F(ZEditKeys, ReplaceAllThroughTheDialogEnds) {
    struct Case {
        const char* find;
        const char* replace;
        bool locked;  // under a redraw lock, as a caller replacing in bulk holds it
        std::vector<std::string> expected;
    };
    // The search has to go on behind the inserted text. With "a" to "aa", "aba" has two matches
    // and becomes "aabaa"; searching the replacement again would never end. With an empty
    // replacement "aba" loses "ab", and the search must continue from the new, shorter text.
    const Case cases[] = {
        {"a", "aa", false, {"aabaa", "caa"}},  // the replacement holds the pattern
        {"a", "aa", true, {"aabaa", "caa"}},  {"A", "x", false, {"xbx", "cx"}},  // case folded
        {"ab", "", true, {"a", "ca"}},  // the text shrinks under the caret
        {"zz", "y", false, {"aba", "ca"}},
    };
    for (const Case& c : cases) {
        Make({{"aba", ""}, {"ca", ""}});
        edit->SetCaretPos(1, 1, 0);
        HWND dialog = edit->ShowFindDialog(0);
        ASSERT_NE(dialog, nullptr);
        FindReplaceSetText(dialog, c.find, c.replace);
        FindReplaceSetOptions(dialog, FR_DOWN);
        unsigned beeps = GetBeepCount();
        if (c.locked)
            edit->LockRedraw();
        FindReplacePress(dialog, FR_REPLACEALL);
        if (c.locked)
            edit->UnlockRedraw();
        EXPECT_EQ(Text(1), c.expected[0]) << c.find << c.locked;
        EXPECT_EQ(Text(2), c.expected[1]) << c.find << c.locked;
        // Text 1 is still "aba" only in the case without a match, and that is the one case that
        // must beep.
        EXPECT_EQ(GetBeepCount() > beeps, c.expected[0] == "aba") << c.find;
        // Closed in each round, so the next Make does not replace an editor whose dialog is still
        // open.
        edit->CloseFindDialog();
    }
}

TEST_F(ZEditKeys, EachReplaceMovesOnUnderARedrawLock) {
    Make({{"aaa", ""}});
    edit->SetCaretPos(1, 1, 0);
    HWND dialog = edit->ShowFindDialog(0);
    FindReplaceSetText(dialog, "a", "aa");
    FindReplaceSetOptions(dialog, FR_DOWN);
    FindReplacePress(dialog, FR_FINDNEXT);  // selects the first "a"
    edit->LockRedraw();
    // Bounded: a replacement that leaves the caret in front of itself would
    // find its own text for ever.
    int rounds = 0;
    // ReplaceOne replaces the selected match, selects the next and returns more than 0 if there
    // was one. The three letters give two such results, and the third call replaces the last
    // letter and returns 0, so six letters remain.
    while (rounds < 10 && edit->ReplaceOne(3) > 0)
        ++rounds;
    edit->UnlockRedraw();
    EXPECT_EQ(rounds, 2);  // the third replaces the last "a" and finds no more
    EXPECT_EQ(Text(1), "aaaaaa");
    edit->CloseFindDialog();
}

// What is refused is the single replacement that would pass 1024 bytes. Replacements made before
// it in the same run stay, so Replace All ends with its first match changed.
TEST_F(ZEditKeys, ReplacementPastTheSentenceLimitChangesNothing) {
    // 1009 bytes: each "a" replaced by ten characters adds nine.
    const std::string sentence = "a" + std::string(1007, 'b') + "a";
    const std::string ten = "0123456789";
    struct Case {
        const char* name;
        std::function<int(ZEdit&)> replace;
        std::string expected;
    };
    // The first replacement brings 1009 to 1018 bytes, and a second would make 1027. The other two
    // cases put twenty characters in place of one, 1028 at once, so nothing changes there.
    const Case cases[] = {
        {"replace all: the first fits, the second does not",
         [&](ZEdit& e) {
             HWND dialog = e.ShowFindDialog(0);
             FindReplaceSetText(dialog, "a", ten.c_str());
             FindReplaceSetOptions(dialog, FR_DOWN);
             FindReplacePress(dialog, FR_REPLACEALL);
             e.CloseFindDialog();
             return 0;
         },
         ten + std::string(1007, 'b') + "a"},
        {"the selection replaced",
         [&](ZEdit& e) {
             e.SetSelection(1, 1, 0, 1, 1, 0, 2);
             return e.FindNext(3, "a", (ten + ten).c_str());
         },
         sentence},
        {"a run replaced",
         [&](ZEdit& e) {
             return e.ReplaceText(1, 1, 1, SentenceBuffer::FromString((ten + ten).c_str()), 0);
         },
         sentence},
    };
    for (const Case& c : cases) {
        Make({{sentence, ""}});
        edit->SetCaretPos(1, 1, 0);
        size_t boxes = responder.boxes().size();
        unsigned beeps = GetBeepCount();
        int result = c.replace(*edit);
        EXPECT_EQ(Text(1), c.expected) << c.name;
        // Only the direct calls return the error. The Replace All case works through the dialog
        // and its lambda gives back a plain 0, which says nothing.
        if (c.expected == sentence) {
            EXPECT_EQ(result, ST_ED_SIDE_TOO_LONG) << c.name;
        }
        EXPECT_GT(GetBeepCount(), beeps) << c.name;
        // One refusal means one box, even when a Replace All is what ran into the limit.
        ASSERT_EQ(responder.boxes().size(), boxes + 1) << c.name;
        EXPECT_EQ(responder.boxes().back().text, "1 文目へはこれ以上文字が挿入できません。")
            << c.name;
    }
}

TEST_F(ZEditKeys, FindNextThroughTheDialog) {
    Make({{"xab", ""}, {"ab", ""}});
    edit->SetCaretPos(1, 1, 0);
    // Opened with 1 to search only, hence the null replacement text below; the tests that replace
    // open it with 0.
    HWND dialog = edit->ShowFindDialog(1);
    FindReplaceSetText(dialog, "AB", nullptr);
    FindReplaceSetOptions(dialog, FR_DOWN | FR_MATCHCASE);
    FindReplacePress(dialog, FR_FINDNEXT);
    EXPECT_EQ(edit->GetSelection(nullptr), SELECT_NONE);  // case must match
    FindReplaceSetOptions(dialog, FR_DOWN);
    // Back to the start, so the second search covers the same text and differs from the first in
    // the case option alone.
    edit->SetCaretPos(1, 1, 0);
    FindReplacePress(dialog, FR_FINDNEXT);
    EXPECT_EQ(edit->GetSelectedText(0), "ab");
    EXPECT_EQ(edit->FindFlags(), 2);
    // The match in sentence 1 is still selected. The search must go on behind it and reach
    // sentence 2, not find the same place again.
    FindReplacePress(dialog, FR_FINDNEXT);
    EXPECT_EQ(CaretSentence(), 2u);
    FindReplacePress(dialog, FR_DIALOGTERM);
}

// The replace dialog worked as a person works it: keys typed while it is
// open reach its field, never the document; its fields typed into and its
// buttons clicked find, replace every match and close it.
TEST_F(ZEditKeys, ReplaceDialogWorkedThroughItsControls) {
    Make({{"cat dog", ""}, {"a cat", ""}});
    edit->SetFocus();
    edit->SetCaretPos(1, 1, 0);
    HWND dialog = edit->ShowFindDialog(0);
    ASSERT_NE(dialog, nullptr);
    // The editor had the focus until the dialog opened. Both ways of typing, as characters and as
    // a key message, must now miss the document.
    DeliverText("xyz");
    DeliverKey(WM_KEYDOWN, 'Q');
    EXPECT_EQ(Text(1), "cat dog");
    EXPECT_EQ(Text(2), "a cat");
    // The field is given new content here: the search that follows finds "cat", and the editor's
    // search string at the end is "cat" without the "xyz" typed before.
    ControlType(GetDlgItem(dialog, kFindWhatEdit), "cat");
    ControlClick(GetDlgItem(dialog, IDOK));
    EXPECT_EQ(edit->GetSelectedText(0), "cat");
    ControlType(GetDlgItem(dialog, kReplaceWithEdit), "owl");
    // The first "cat" is still selected from the search, and it must be replaced along with the
    // one in sentence 2.
    ControlClick(GetDlgItem(dialog, kFindReplaceAllButton));
    EXPECT_EQ(Text(1), "owl dog");
    EXPECT_EQ(Text(2), "a owl");
    DeliverKey(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_FALSE(IsWindow(dialog));
    // The search string is kept by the editor, so it can still be read after the dialog's window
    // is gone.
    EXPECT_STREQ(edit->FindString(), "cat");
}

}  // namespace

namespace {

using ZEditOperations = ZEditFixture;

TEST_F(ZEditOperations, CharacterOperations) {
    struct Case {
        const char* name;
        std::function<int(ZEdit&)> op;
        std::vector<std::string> sources;
    };
    // A single-byte character sits in the high byte of its code, hence the shift by 8. ReplaceText
    // takes a position and a count: 2, 2 replaces "b" and "c" and gives "aXY", where a range from
    // 2 to 2 would have left the "c".
    const Case cases[] = {
        {"insert a character after `at`",
         [](ZEdit& e) {
             return e.InsertChar(1, 1, CharInfo{0, 'x' << 8, 0, 0}, 0);
         },
         {"axbc", ""}},
        {"replace a character",
         [](ZEdit& e) {
             return e.ReplaceChar(1, 2, CharInfo{0, 'x' << 8, 0, 0}, 0);
         },
         {"axc", ""}},
        {"delete a run", [](ZEdit& e) { return e.DeleteChars(1, 1, 2, 0); }, {"c", ""}},
        {"deleting from an empty side deletes the sentence",
         [](ZEdit& e) { return e.DeleteChar(2, 1, 0); },
         {"abc"}},
        {"set a side's text",
         [](ZEdit& e) { return e.SetSentenceText(2, "new", 0); },
         {"abc", "new"}},
        {"replace text",
         [](ZEdit& e) { return e.ReplaceText(1, 2, 2, SentenceBuffer::FromString("XY"), 0); },
         {"aXY", ""}},
    };
    for (const Case& c : cases) {
        // The empty sentence 2 is there for the deletion from an empty side, which must remove the
        // sentence itself instead of failing.
        Make({{"abc", "t"}, {"", ""}});
        EXPECT_GE(c.op(*edit), 0) << c.name;
        std::vector<std::string> sources;
        for (uint32_t k = 1; k <= edit->GetSentenceCount(); ++k)
            sources.push_back(Text(k));
        EXPECT_EQ(sources, c.sources) << c.name;
        // Make has cleared the mark, so each operation must have set it on its own.
        EXPECT_EQ(edit->Model()->modified, 1) << c.name;
    }
}

TEST_F(ZEditOperations, AttributesAndMarks) {
    Make({{"abc", "t"}});
    // Of these flags 0x0200 is the selection bit and must be dropped on the way in, while 0x1400
    // is kept.
    edit->SetCharAttr(1, 1, 0x0200 | 0x1400 | ATTR_PLAIN, 0);
    EXPECT_EQ(edit->GetCharAttr(1, 1, 0), 0x1400 | ATTR_PLAIN);  // the selection bit never sticks
    edit->SetCharAttrFlags(1, 1, 0x0800, 0);
    EXPECT_EQ(edit->GetCharAttr(1, 1, 0), 0x0800 | ATTR_PLAIN);  // the low byte is kept
    EXPECT_EQ(edit->GetCharAttrFlags(1, 1, 0), 0x0800);
    EXPECT_TRUE(edit->HasPhrase(1, 0));
    edit->SetCharUser(1, 2, 0x1234, 0);
    EXPECT_EQ(edit->GetCharUser(1, 2, 0), 0x1234);
    // Inserted text takes the marks of the character at `at`.
    edit->InsertText(1, 2, SentenceBuffer::FromString("zz"), 0);
    EXPECT_EQ(Text(1), "abzzc");
    EXPECT_EQ(edit->GetCharUser(1, 3, 0), 0x1234);
    EXPECT_EQ(edit->GetCharUser(1, 4, 0), 0x1234);
    edit->ClearSentenceAttrs(1, 0);
    EXPECT_FALSE(edit->HasPhrase(1, 0));
    EXPECT_EQ(edit->GetCharUser(1, 3, 0), 0);
    // Offsets count from 0 and positions from 1, so character 2 starts at byte 1. A position past
    // the end, such as 9, gives the length of "abzzc", 5.
    EXPECT_EQ(edit->GetByteOffset(1, 2, 0), 1);
    EXPECT_EQ(edit->GetByteOffset(1, 9, 0), 5);
}

// The caret takes marks from the character it leaves behind to the one it passes. Moving right,
// "b" receives the plain marks of "a" and loses its own; moving left from before "c", it receives
// the 0x1400 just set there.
TEST_F(ZEditOperations, ControlArrowsCarryMarksToTheNeighbour) {
    Make({{"abc", "t"}});
    edit->SetCharAttr(1, 2, 0x1400 | ATTR_PLAIN, 0);
    edit->Layout()->SetCaret(1, 4, 0);  // before "b"
    SetKeyDown(VK_CONTROL, true);
    edit->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);  // passes "b": it takes the marks of "a"
    EXPECT_EQ(edit->GetCharAttr(1, 2, 0), ATTR_PLAIN);
    edit->SetCharAttr(1, 3, 0x1400 | ATTR_PLAIN, 0);
    edit->Layout()->SetCaret(1, 6, 0);          // before "c"
    edit->SendMessage(WM_KEYDOWN, VK_LEFT, 0);  // "b" takes the marks of "c"
    SetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(edit->GetCharAttr(1, 2, 0), 0x1400 | ATTR_PLAIN);
    EXPECT_EQ(app.GetStatusBar()->GetWindowText(), "文字属性が変更されました。");
}

TEST_F(ZEditOperations, RedrawLockHoldsPaintingUntilTheLastUnlock) {
    Make(numbered(3));
    edit->LockRedraw();
    // Locks are counted: with two of them the first unlock must still draw nothing, and the second
    // brings the held painting.
    edit->LockRedraw();
    // Cleared after the locks, so whatever is drawn from here on was let through by mistake. Both
    // an insertion and an explicit repaint are tried.
    surface.Clear();
    edit->InsertSentence(3, "new", "");
    edit->Repaint(1);
    EXPECT_TRUE(surface.ops().empty());
    edit->UnlockRedraw();
    EXPECT_TRUE(surface.ops().empty());
    edit->UnlockRedraw();
    EXPECT_FALSE(surface.ops().empty());
    int low = 0, high = 0;
    edit->GetScrollRange(SB_VERT, &low, &high);
    // The range has followed the insertion made under the lock: three sentences and the new one.
    EXPECT_EQ(high, 4);
}

}  // namespace

// jedesk's clipboard translation: cutting the text into lines, translating
// them through the scriptable server, and what goes back to the clipboard.
#include "app/cliptrans/cliptrans.h"

#include <string>
#include <vector>

#include "platform/win/input.h"
#include "tests/app/cliptrans/cliptrans_fixture.h"

namespace {

// Counts bytes, not characters, so a double-byte character adds 2: "あ。" gives 4.
std::vector<size_t> sizes(const std::vector<std::string>& lines) {
    std::vector<size_t> out;
    for (const std::string& l : lines)
        out.push_back(l.size());
    return out;
}

// A line keeps the mark, tab or line end that closes it, so nothing is dropped by the cut. A text
// that ends in a line feed gets one more, empty line, and an empty text still gives one empty line
// rather than none.
TEST(ClipboardLines, CutAtMarksTabsLineFeedsAndLength) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a mark", "A。B", {"A。", "B"}},
        {"every mark", "あ．い？う！え", {"あ．", "い？", "う！", "え"}},
        {"tab and line feed", "A\tB\r\nC", {"A\t", "B\r\n", "C"}},
        {"a last line feed leaves an empty line", "A\n", {"A\n", ""}},
        {"nothing", "", {""}},
        // The trail byte of メ (83 81) and B (42) look like 。 (81 42).
        {"no mark inside a character", "メB", {"メB"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitClipboardLines(c.text), c.lines) << c.name;
}

TEST(ClipboardLines, LongLinesAreCutByLength) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<size_t> sizes;
    } cases[] = {
        {"3000 bytes", std::string(3000, 'a'), {1025, 1025, 950}},
        {"after a line feed", "A\n" + std::string(2000, 'a'), {2, 1024, 976}},
        {"after a mark", "あ。" + std::string(1100, 'a'), {4, 1024, 76}},
        // The character at the cut goes whole into the line.
        {"a double-byte character at the cut", std::string(1024, 'a') + "あb", {1026, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sizes(SplitClipboardLines(c.text)), c.sizes) << c.name;
}

TEST_F(ClipboardTranslation, TranslationsReplaceTheText) {
    PutClipboard("A。B\tC\r\n\r\nD");
    TranslateClipboard(trn_.get(), &main_, true, kJedeskClipboard);
    // Two blanks follow a translation unless its line ended in a tab or a line end, which is put
    // back instead. So "A。" and the last line "D" get blanks, "B" its tab, and the empty line only
    // its "\r\n".
    EXPECT_EQ(ClipboardText(), "[A。]  [B]\t[C]\r\n\r\n[D]  ");
    EXPECT_TRUE(ExitPosted());
    EXPECT_FALSE(main_.IsWindowVisible());  // hidden behind the progress dialog
    // One lock covers the whole text, although four lines are translated under it.
    EXPECT_EQ(fake_.Calls(TRN_LOCK).size(), 1u);
    EXPECT_EQ(fake_.Calls(TRN_UNLOCK).size(), 1u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

// From the editor's menu the editor stays: its window shows again and
// nothing ends the program, so the translation stays on the clipboard.
TEST_F(ClipboardTranslation, FromTheEditorTheEditorStays) {
    PutClipboard("A。B");
    TranslateClipboard(trn_.get(), &main_, false, kJedeskClipboard);
    EXPECT_EQ(ClipboardText(), "[A。]  [B]  ");
    EXPECT_FALSE(ExitPosted());
    EXPECT_TRUE(main_.IsWindowVisible());
}

// The clipboard is replaced by all of the translation or not at all: even a warning on one line,
// after which the others are still translated, leaves "A\nB\nC" in place.
TEST_F(ClipboardTranslation, FailuresLeaveTheClipboardAsItWas) {
    struct Case {
        const char* name;
        long status;  // of the line "B"
        long lockStatus;
        std::vector<std::string> boxes;
        size_t translated;  // lines the server was asked for
    } cases[] = {
        {"a warning: the other lines go on",
         -4011,
         0,
         {"ユーザ辞書を使用する時に異常がありました。"},
         3},
        {"an error ends the work", ST_SRV_CONNECT, 0, {"翻訳エンジンと接続できませんでした。"}, 2},
        {"a status without a message",
         -7777,
         0,
         {"2 文目を翻訳中にエラーがありました。エラー番号 = -7777"},
         3},
        {"the server is busy", 0, ST_SRV_BUSY, {"翻訳エンジンは使用中です。"}, 0},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard guard(fake_.lock());
            fake_.statuses[TRN_LOCK] = c.lockStatus;
        }
        // Set in every case, so the status 0 of the last one also clears the -7777 scripted before
        // it.
        Script("B", c.status);
        // The recorded calls and boxes pile up over the cases, so each case is judged by what it
        // adds to these counts.
        const size_t before = fake_.Calls(TRN_TRANSLATE_SIMPLE).size();
        const size_t boxes = Boxes().size();
        PutClipboard("A\nB\nC");
        TranslateClipboard(trn_.get(), &main_, true, kJedeskClipboard);
        EXPECT_EQ(ClipboardText(), "A\nB\nC") << c.name;
        // "B" is the second of three lines: an error there stops after 2 requests, a warning lets
        // "C" follow and makes 3, and a refused lock allows none.
        EXPECT_EQ(fake_.Calls(TRN_TRANSLATE_SIMPLE).size() - before, c.translated) << c.name;
        const std::vector<std::string> shown = Boxes();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + boxes, shown.end()), c.boxes) << c.name;
        EXPECT_TRUE(ExitPosted()) << c.name;
    }
}

// The clipboard holds data but no text. The foreign format must survive, which it would not if the
// translation emptied the clipboard before finding that there is nothing to translate.
TEST_F(ClipboardTranslation, AnEmptyClipboardIsNotOverwritten) {
    OpenClipboard(nullptr);
    EmptyClipboard();
    const UINT other = RegisterClipboardFormat("OtherFormat");
    SetClipboardData(other, "x", 1);
    CloseClipboard();
    TranslateClipboard(trn_.get(), &main_, true, kJedeskClipboard);
    OpenClipboard(nullptr);
    EXPECT_TRUE(IsClipboardFormatAvailable(other));
    CloseClipboard();
    EXPECT_TRUE(fake_.Calls(TRN_TRANSLATE_SIMPLE).empty());
    EXPECT_TRUE(ExitPosted());
}

// The unlock comes after the translating, so its failure does not cost the user the result: the
// translation still reaches the clipboard, and the failure is told by a box and one beep.
TEST_F(ClipboardTranslation, UnlockFailureIsReported) {
    {
        std::lock_guard guard(fake_.lock());
        fake_.statuses[TRN_UNLOCK] = -1;
    }
    const unsigned beeps = GetBeepCount();
    PutClipboard("A");
    TranslateClipboard(trn_.get(), &main_, true, kJedeskClipboard);
    EXPECT_EQ(ClipboardText(), "[A]  ");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"翻訳サーバーの開放に失敗しました。"});
    EXPECT_EQ(GetBeepCount(), beeps + 1);
}

}  // namespace

// ejdesk's clipboard translation: English text cut after a mark and two
// blanks, tabs and line feeds, or at 1024 bytes, each piece translated
// through the scriptable server, the translations joined without blanks.
#include <string>
#include <vector>

#include "app/cliptrans/cliptrans.h"
#include "platform/win/input.h"
#include "tests/app/cliptrans/cliptrans_fixture.h"

namespace {

// Lengths in bytes, the unit of the 1024 limit; a double-byte character counts 2.
std::vector<size_t> piece_sizes(const std::vector<std::string>& pieces) {
    std::vector<size_t> out;
    for (const std::string& p : pieces)
        out.push_back(p.size());
    return out;
}

// Puts the pieces together again, to show that cutting neither loses nor repeats a byte.
std::string joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& p : pieces)
        text += p;
    return text;
}

// A full stop, question mark or exclamation mark ends a piece only with two blanks behind it, and
// exactly those two stay with the piece: "A.   B" gives "A.  " and " B". Abbreviations, decimals
// and "Mr. Smith" therefore stay in one piece. When the last cut falls at the very end of the
// text, as after "Now.  ", an empty piece follows.
TEST(EnglishClipboardPieces, CutAfterMarksWithTwoBlanksTabsAndLineFeeds) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a full stop and two blanks", "Hello.  World.", {"Hello.  ", "World."}},
        {"every mark", "Why?  Go!  Now.  ", {"Why?  ", "Go!  ", "Now.  ", ""}},
        {"a full stop before a letter", "e.g.x and 3.14", {"e.g.x and 3.14"}},
        {"one blank is no sentence end", "Mr. Smith. Yes", {"Mr. Smith. Yes"}},
        {"a third blank starts the next piece", "A.   B", {"A.  ", " B"}},
        {"tab and line feed", "A\tB\r\nC", {"A\t", "B\r\n", "C"}},
        {"a last line feed leaves an empty piece", "A\n", {"A\n", ""}},
        {"nothing", "", {""}},
        {"Japanese marks do not cut", "あ。い", {"あ。い"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitEnglishClipboardLines(c.text), c.pieces) << c.name;
}

// Here 1024 is a hard limit for every piece, wherever it starts, unlike the 1025 or 1026 bytes a
// jedesk line can reach. With 1023 letters in front, あ would end at byte 1025, so the piece stops
// at 1023 and "あb" makes 3; with 1022 letters it ends at 1024 and still fits. In the last case
// 1022 letters, the full stop and one blank fill the piece, and " x" is left.
TEST(EnglishClipboardPieces, NoPieceHoldsMoreThan1024BytesOrHalfACharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<size_t> sizes;
    } cases[] = {
        {"1500 bytes", std::string(1500, 'a'), {1024, 476}},
        {"3000 bytes", std::string(3000, 'a'), {1024, 1024, 952}},
        {"after a line feed", "A\n" + std::string(2000, 'a'), {2, 1024, 976}},
        // あ would take bytes 1024 and 1025: it starts the next piece whole.
        {"a double-byte character across the limit", std::string(1023, 'a') + "あb", {1023, 3}},
        {"a double-byte character at the limit", std::string(1022, 'a') + "あb", {1024, 1}},
        // The blanks of a mark at byte 1023 would go over; the length cuts.
        {"a mark at the limit", std::string(1022, 'a') + ".  x", {1024, 2}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> pieces = SplitEnglishClipboardLines(c.text);
        EXPECT_EQ(piece_sizes(pieces), c.sizes) << c.name;
        // The sizes alone would not show a piece with the right length but the wrong bytes.
        EXPECT_EQ(joined(pieces), c.text) << c.name;
    }
}

TEST_F(ClipboardTranslation, EnglishPiecesGiveTheirTranslationsWithTabsAndLineEnds) {
    PutClipboard("Hello.  World.\tTab\r\nLast");
    TranslateClipboard(trn_.get(), &main_, true, kEjdeskClipboard);
    // No blanks are added between translations, since an English piece carries its own. The tab
    // and the line end are put back behind the translation of the piece they closed.
    EXPECT_EQ(ClipboardText(), "[Hello.  ][World.]\t[Tab]\r\n[Last]");
    // The server sees the two blanks after a mark but not the tab or the line end: "World.\t" is
    // asked as "World.".
    EXPECT_EQ(Translated(), (std::vector<std::string>{"Hello.  ", "World.", "Tab", "Last"}));
    EXPECT_TRUE(ExitPosted());
    EXPECT_FALSE(main_.IsWindowVisible());  // hidden behind the progress dialog
    // The four pieces share a single lock.
    EXPECT_EQ(fake_.Calls(TRN_LOCK).size(), 1u);
    EXPECT_EQ(fake_.Calls(TRN_UNLOCK).size(), 1u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

// Whatever happens the program ends; unless every piece was translated the
// user's text stays on the clipboard.
TEST_F(ClipboardTranslation, EnglishTextStaysWhenAPieceFailsAndTheProgramEnds) {
    struct Case {
        const char* name;
        std::string text;
        long status;  // of the piece "Two.  "
        long lockStatus;
        std::vector<std::string> boxes;
        std::vector<std::string> translated;  // what the server was asked
        std::string clipboard;
    } cases[] = {
        {"an empty clipboard", "", 0, 0, {}, {}, ""},
        {"the server is busy",
         "One.  Two.  Three.",
         0,
         ST_SRV_BUSY,
         {"翻訳エンジンは使用中です。"},
         {},
         "One.  Two.  Three."},
        {"an error ends the work",
         "One.  Two.  Three.",
         ST_SRV_CONNECT,
         0,
         {"翻訳エンジンと接続できませんでした。"},
         {"One.  ", "Two.  "},
         "One.  Two.  Three."},
        {"a warning: the other pieces go on",
         "One.  Two.  Three.",
         -4011,
         0,
         {"ユーザ辞書を使用する時に異常がありました。"},
         {"One.  ", "Two.  ", "Three."},
         "One.  Two.  Three."},
        {"a status without a message",
         "One.  Two.  Three.",
         -7777,
         0,
         {"2 文目を翻訳中にエラーがありました。エラー番号 = -7777"},
         {"One.  ", "Two.  ", "Three."},
         "One.  Two.  Three."},
    };
    for (const Case& c : cases) {
        // Both statuses are set anew for each case, because the fixture lives through the whole
        // loop and would carry over the busy lock or the failing piece.
        SetStatus(TRN_LOCK, c.lockStatus);
        // The key must hold the two blanks, as the piece is sent with them; "Two." alone is not
        // what the server is asked.
        Script("Two.  ", c.status);
        const std::vector<std::string> before = Translated();
        const size_t boxes = Boxes().size();
        PutClipboard(c.text);
        TranslateClipboard(trn_.get(), &main_, true, kEjdeskClipboard);
        EXPECT_EQ(ClipboardText(), c.clipboard) << c.name;
        const std::vector<std::string> asked = Translated();
        // Compares the texts asked since this case began, in order. The connection error ends the
        // list with the failing piece itself, while a warning lets "Three." follow.
        EXPECT_EQ(std::vector<std::string>(asked.begin() + before.size(), asked.end()),
                  c.translated)
            << c.name;
        const std::vector<std::string> shown = Boxes();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + boxes, shown.end()), c.boxes) << c.name;
        EXPECT_TRUE(ExitPosted()) << c.name;
    }
}

// A lesser failure leaves its piece's translation empty and the rest goes on.
TEST_F(ClipboardTranslation, AWarningLeavesItsEnglishPieceEmpty) {
    Script("Two.  ", -4011);
    std::string result;
    // The result is filled even though the call returns false, so a caller must test the return
    // value and not whether the text is empty. TranslateClipboard leaves the clipboard alone after
    // the same warning.
    EXPECT_FALSE(
        TranslateClipboardText(*trn_, &main_, "One.  Two.  Three.\n", &result, kEjdeskClipboard));
    // The failed piece leaves nothing behind, not even its blanks. The lone "\n" of the input
    // comes back as "\r\n", and the empty piece after it adds nothing.
    EXPECT_EQ(result, "[One.  ][Three.]\r\n");
}

// As for jedesk, a failed unlock is reported but does not hold back the finished translation, and
// the program still ends.
TEST_F(ClipboardTranslation, EnglishUnlockFailureBeepsAndIsReported) {
    SetStatus(TRN_UNLOCK, -1);
    const unsigned beeps = GetBeepCount();
    PutClipboard("Go.");
    TranslateClipboard(trn_.get(), &main_, true, kEjdeskClipboard);
    EXPECT_EQ(ClipboardText(), "[Go.]");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"翻訳サーバーの開放に失敗しました。"});
    EXPECT_EQ(GetBeepCount(), beeps + 1);
    EXPECT_TRUE(ExitPosted());
}

}  // namespace

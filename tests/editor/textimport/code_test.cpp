// Tests of character code detection and conversion to Shift-JIS.
#include <gtest/gtest.h>

#include <string>

#include "editor/textimport/import_fixture.h"
#include "editor/textimport/textimport.h"
#include "platform/text/convert.h"

namespace {

// Takes one Japanese sample through the encodings an import can meet and checks two things: the
// code that detection reports, and the Shift-JIS text that comes out. The literals serve as
// Shift-JIS bytes, and encode() and utf8() derive the other forms from them. Detection and
// convert_code are called directly in some tests, while others go through import_text, which feeds
// a splitter in pieces. The sample holds 表, ソ and ―, whose second Shift-JIS byte is 0x5C, the
// backslash.
const std::string kSample = "日本語の文章です。カタカナとＡＢＣ、記号「」も。\n二行目：表示ソ―。\n";

std::string utf8(const std::string& sjis) {
    std::string out;
    EXPECT_EQ(text_to_utf8(sjis, out), 0);
    return out;
}

// JIS text gives 0 just like ASCII, because it is made of 7-bit bytes; its escape sequences are
// handled by convert_code when it is called with code 0.
TEST(CodeDetection, EachCode) {
    struct Row {
        const char* name;
        std::string bytes;
        uint8_t code;
    } rows[] = {
        {"Shift-JIS", kSample, CODE_SJIS},
        {"EUC", encode(kSample, "EUC-JP"), CODE_EUC},
        {"JIS", encode(kSample, "ISO-2022-JP"), 0},
        {"ASCII", "plain text\n", 0},
        {"empty", "", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(detect_code(r.bytes.data(), int(r.bytes.size())), r.code) << r.name;
}

TEST(CodeDetection, Utf8) {
    struct Row {
        // Pure ASCII must give false although it is valid UTF-8: a multi-byte sequence has to be
        // present. The substr(0, 4) row holds the three bytes of 日 and one byte of 本, so an
        // incomplete last sequence is still accepted, whereas one broken by a following letter is
        // not.
        std::string bytes;
        bool utf8;
    } rows[] = {
        {utf8(kSample), true},
        {utf8(kSample).substr(0, 4), true},  // a sequence cut off at the end
        {"ascii only", false},
        {kSample, false},
        {encode(kSample, "EUC-JP"), false},
        {"\xC0\xAF", false},      // overlong
        {"\xED\xA0\x80", false},  // surrogate
        {"a\xE3\x81"
         "b",
         false},  // broken sequence
    };
    for (const Row& r : rows)
        EXPECT_EQ(looks_like_utf8(r.bytes.data(), int(r.bytes.size())), r.utf8) << r.bytes;
}

TEST(CodeConversion, EveryCodeImportsTheSameText) {
    SplitSettings html;
    split_settings_init(&html);
    html.detectCode = 1;
    SplitSettings text;
    split_settings_init(&text);
    // The Shift-JIS import in one piece is the reference for all rows. Its two lines have no blank
    // line between them, hence the single paragraph.
    const Imported expected = import_text(kSample, 4000, text);
    ASSERT_EQ(expected.paragraphs.size(), 1u);
    struct Row {
        const char* name;
        std::string bytes;
        SplitSettings settings;
        uint8_t code;
    } rows[] = {
        {"EUC as HTML", encode(kSample, "EUC-JP"), html, CODE_EUC},
        {"JIS as HTML", encode(kSample, "ISO-2022-JP"), html, 0},
        {"Shift-JIS as HTML", kSample, html, CODE_SJIS},
        {"UTF-8 as text", utf8(kSample), text, CODE_UTF8},
        {"UTF-8 as HTML", utf8(kSample), html, CODE_UTF8},
    };
    for (const Row& r : rows) {
        // Pieces of 3 bytes end inside two-byte characters, so the splitter must carry the rest
        // over to the next feed. In UTF-8 the first line is all three-byte characters; its LF
        // shifts the second line by one byte, and the cuts then fall inside characters there too.
        for (size_t piece : {3u, 4000u}) {
            const Imported got = import_text(r.bytes, piece, r.settings);
            EXPECT_EQ(got.code, r.code) << r.name;
            EXPECT_EQ(got.paragraphs, expected.paragraphs) << r.name << " in pieces of " << piece;
        }
    }
}

TEST(CodeConversion, TheCodeIsFoundBehindALongAsciiHead) {
    // An HTML head of scripts and styles easily fills 4000 bytes with ASCII.
    const std::string head = "<html><head><script>" + std::string(6000, ' ') + "</script>\n";
    SplitSettings html;
    split_settings_init(&html);
    html.detectCode = 1;
    struct Row {
        const char* name;
        std::string bytes;
        uint8_t code;
    } rows[] = {
        {"UTF-8", head + utf8(kSample), CODE_UTF8},
        {"EUC", head + encode(kSample, "EUC-JP"), CODE_EUC},
        {"Shift-JIS", head + kSample, CODE_SJIS},
    };
    for (const Row& r : rows) {
        // The head is 20 + 6000 + 10 = 6030 bytes, so the first piece of 4000 is plain ASCII and
        // the sample starts in the second. Detection must therefore stay open after a piece that
        // decides nothing.
        const Imported got = import_text(r.bytes, 4000, html);
        EXPECT_EQ(got.code, r.code) << r.name;
        ASSERT_FALSE(got.paragraphs.empty()) << r.name;
        EXPECT_NE(got.paragraphs.back().find("日本語の文章です。"), std::string::npos) << r.name;
    }
}

// In the first row ESC $ B switches to two-byte codes, 0x24 0x22 gives あ, ESC ( B returns to ASCII
// for the a, and ESC $ @ opens two-byte codes again for 日 (0x46 0x7C).
TEST(CodeConversion, Pieces) {
    struct Row {
        const char* name;
        std::string bytes;
        uint8_t from;
        std::string sjis;
    } rows[] = {
        {"JIS escapes in and out", "\x1B$B$\"\x1B(Ba\x1B$@F|\x1B(J", 0, "あa日"},
        {"the 1983 escape with parenthesis", "\x1B$(B$\"\x1B(B", 0, "あ"},
        {"a stray ESC is dropped",
         "a\x1B"
         "Kb",
         0, "aKb"},
        {"EUC half-width katakana", "\x8E\xB1", CODE_EUC, "\xB1"},
        {"EUC JIS X 0212 has no Shift-JIS form", "\x8F\xB0\xA1", CODE_EUC, "〓"},
        {"a broken EUC pair loses its stray byte", "a\xA4", CODE_EUC, "a"},
    };
    for (const Row& r : rows) {
        StrBuf out;
        strbuf_init(&out);
        // The mode carries the shift state between calls, so each row has to start from 0.
        uint8_t mode = 0;
        ASSERT_EQ(convert_code(&mode, r.bytes.data(), int(r.bytes.size()), r.from, &out), 1);
        // The buffer's data pointer may be null when nothing was written, and a std::string must
        // not be built from null.
        EXPECT_EQ(std::string(out.data ? out.data : ""), r.sjis) << r.name;
        strbuf_free(&out);
    }
}

TEST(CodeConversion, Utf8CharactersShiftJisCannotHold) {
    // An emoji and a broken byte become 〓; the rest arrives.
    const std::string input = utf8("前") + "\xF0\x9F\x98\x80" + utf8("後") + "\n";
    // The four bytes of the emoji give a single 〓, not one per byte. The leading 0 is the line's
    // indentation.
    EXPECT_EQ(import_text(input).paragraphs, std::vector<std::string>{"0前〓後\n"});
}

TEST(CodeConversion, MemoryTextIsShiftJis) {
    // Half-width katakana pairs can look like UTF-8; a memory text is not asked.
    SplitSettings memory;
    split_settings_init(&memory);
    memory.readUtf8 = 0;
    const std::string kana = "\xC2\xB1";  // ﾂｱ, also UTF-8 for ±
    // The two kana are widened to ツア, which shows that the bytes were read as Shift-JIS; as UTF-8
    // they would be one character.
    EXPECT_EQ(import_text(kana, 4000, memory).paragraphs, std::vector<std::string>{"0ツア\n"});
}

}  // namespace

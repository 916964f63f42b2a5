// news_to_text: fixture articles of several encodings against their expected
// Shift-JIS text, the enriched and quoted-printable rules, charsets declared
// and detected, pieces cut inside characters, and the failures.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/newstext/newstext.h"
#include "support/temp_dir.h"

namespace {

// Binary mode keeps every byte as stored, so a stray CR or a wrong line end shows up in a
// comparison. A file that cannot be opened gives the empty string, just as an empty file does, so
// callers check the result of the conversion before they trust the text.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_all(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before news_to_text opens it. An existing file is truncated, which lets one test write
    // in.txt again for each case.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Articles come over NNTP with CR LF line ends.
std::string crlf(const std::string& text) {
    // Puts a CR before each LF: "a\nb" becomes "a\r\nb", and a last line without LF stays
    // unfinished. Text that already has CR LF would get a second CR, so the tables keep bare LF.
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

class NewsToText : public ::testing::Test {
protected:
    // The text of `article` (written as it is), or "<failed>" when the call gives 0.
    std::string convert(const std::string& article) {
        write_all(dir.file("in.txt"), article);
        // The result is tested before the output is read, since out.txt may still hold the text of
        // the previous case. No table entry expects "<failed>", so a failed call appears as a
        // mismatch under its case name and the loop goes on.
        if (news_to_text(dir.file("in.txt").c_str(), dir.file("out.txt").c_str()) != 1)
            return "<failed>";
        return read_all(dir.file("out.txt"));
    }
    TempDir dir;
};

struct FixtureCase {
    const char* file;
    // Compared byte for byte, so the literals must be Shift-JIS in the compiled program too. The
    // line ends are bare LF, whatever the article has.
    const char* expected;  // Shift-JIS
};

// Three articles of different encodings: ISO-2022-JP in 7bit; UTF-8 in
// quoted-printable with soft breaks inside characters and "=41"; a
// multipart whose header gives the boundary before a charset, with a UTF-8
// text part in base64 and a PNG attachment.
const FixtureCase kFixtures[] = {
    {"jis.txt",
     "ニュースリーダーの設定について質問です。\n"
     "サーバーに接続すると、記事の一覧は表示されますが、本文が文字化けします。\n"
     "文字コードの設定を確認する方法を教えてください。\n"
     "\n"
     "-- \n"
     "山田\n"},
    {"utf8qp.txt",
     "The meeting moves to Room 5 on Friday afternoon, after the review.\n"
     "会議は金曜日の午後、レビューの後に5号室へ移ります。\n"
     "Agenda: release notes, test plan.\n"},
    {"multipart.txt",
     "添付の図は新しいツールバーの配置です。\n"
     "The attached picture shows the new toolbar layout.\n"},
};

TEST_F(NewsToText, FixtureArticlesBecomeShiftJisText) {
    for (const FixtureCase& c : kFixtures) {
        const std::string in =
            std::string(SUITE_SOURCE_DIR) + "/tests/editor/newstext/data/" + c.file;
        // Stops at the first failure instead of going on, because out.txt could then hold the text
        // of the fixture before it.
        ASSERT_EQ(news_to_text(in.c_str(), dir.file("out.txt").c_str()), 1) << c.file;
        EXPECT_EQ(read_all(dir.file("out.txt")), c.expected) << c.file;
    }
}

struct ArticleCase {
    const char* name;
    // Japanese written as plain characters goes in as the literal's own Shift-JIS bytes; other
    // encodings are spelled as byte escapes or, for ISO-2022-JP, as escape sequences with ASCII
    // letters.
    std::string article;  // LF line ends, sent with CR LF
    std::string expected;
};

// The header is left open: a case either adds more header lines or starts with "\n" to close it
// and begin the body. This must stay defined above kArticles, whose initialisers join it to their
// text at start-up, in order of definition.
const std::string kPlain = "Subject: test\nMIME-Version: 1.0\n";

// typeParams has to name the boundary b1, as the delimiters in the body are fixed. The preamble,
// the image and the epilogue must all vanish; the last part has no header lines, only the blank
// line, and still counts as text.
std::string multipart(const std::string& typeParams) {
    return "Content-Type: multipart/mixed; " + typeParams +
           "\n\npreamble\n--b1\nContent-Type: text/plain\n\nfirst part\n"
           "--b1\nContent-Type: image/gif\nContent-Transfer-Encoding: base64\n\nR0lGODlh\n"
           "--b1\n\nsecond part, no type\n--b1--\nepilogue\n";
}

// Transfer decoding comes before the enriched rules: "lo=\nng <italic>=41</italic>" joins to "long
// <italic>A</italic>" and then gives "long A". In enriched text a run of n line feeds gives n - 1,
// so three leave two, but the line feed that ends the text stays. A body cut inside a line gets a
// line feed; an article without a body gives nothing.
const ArticleCase kArticles[] = {
    {"no Content-Type: the body only, as plain text",
     "Subject: x\nFrom: a@example.org\n\nHello world.\nSecond line.\n",
     "Hello world.\nSecond line.\n"},
    {"boundary before charset", multipart("boundary=b1; charset=us-ascii"),
     "first part\nsecond part, no type\n"},
    {"charset before boundary", multipart("charset=\"us-ascii\"; boundary=\"b1\""),
     "first part\nsecond part, no type\n"},
    {"quoted-printable: soft break joined, =41 is A",
     kPlain + "Content-Transfer-Encoding: quoted-printable\n\nsoft=\nbreak =41 and =3D\n",
     "softbreak A and =\n"},
    {"enriched: one line feed a blank, two one line feed",
     kPlain + "Content-Type: text/enriched\n\none\ntwo\n\nthree\n\n\nfour\n",
     "one two\nthree\n\nfour\n"},
    {"enriched: tags removed, param text dropped, << is <",
     kPlain + "Content-Type: text/enriched\n\n<bold>Bold</bold> "
              "<color><param>red</param>text</color> 1 <<= 2\n",
     "Bold text 1 <= 2\n"},
    {"enriched: nofill keeps line feeds",
     kPlain + "Content-Type: text/enriched\n\n<nofill>a\nb\n</nofill>c\nd\n\ne\n",
     "a\nb\nc d\ne\n"},
    {"enriched: a tag over 62 characters is text",
     kPlain + "Content-Type: text/enriched\n\n<" + std::string(70, 'a') + ">b\n",
     "<" + std::string(70, 'a') + ">b\n"},
    {"enriched in quoted-printable",
     kPlain + "Content-Type: text/enriched\nContent-Transfer-Encoding: quoted-printable\n\n"
              "lo=\nng <italic>=41</italic>\n",
     "long A\n"},
    {"ISO-2022-JP escapes under US-ASCII",
     kPlain + "Content-Type: text/plain; charset=us-ascii\n\n\x1B$BF|K\\8l\x1B(B text\n",
     "日本語 text\n"},
    {"EUC without a charset is detected", kPlain + "\n\xC6\xFC\xCB\xDC\xB8\xEC\xB4\xC1\xBB\xFA\n",
     "日本語漢字\n"},
    {"Shift-JIS without a charset is detected", kPlain + "\n日本語の文\n", "日本語の文\n"},
    {"UTF-8 without a charset is detected", kPlain + "\n\xE6\xBC\xA2\xE5\xAD\x97\n", "漢字\n"},
    {"ASCII far ahead of the first UTF-8 character",
     kPlain + "\n" + std::string(9000, 'a') + "\n\xE6\xBC\xA2\xE5\xAD\x97\n",
     std::string(9000, 'a') + "\n漢字\n"},
    {"declared EUC-JP",
     kPlain + "Content-Type: text/plain; charset=EUC-JP\nContent-Transfer-Encoding: 8bit\n\n"
              "\xB4\xC1\xBB\xFA\n",
     "漢字\n"},
    {"KOI8-R through iconv",
     kPlain + "Content-Type: text/plain; charset=koi8-r\n\n\xF0\xD2\xC9\xD7\xC5\xD4\n", "Привет\n"},
    {"an unknown charset: the bytes tell",
     kPlain + "Content-Type: text/plain; charset=x-no-such-code\n\n日本語\n", "日本語\n"},
    {"a character Shift-JIS cannot hold is 〓",
     kPlain + "Content-Type: text/plain; charset=utf-8\n\nsmile \xF0\x9F\x98\x80 ok\n",
     "smile 〓 ok\n"},
    {"alternative: the plain choice only",
     kPlain + "Content-Type: multipart/alternative; boundary=alt\n\n--alt\n"
              "Content-Type: text/html\n\n<p>html</p>\n--alt\nContent-Type: text/plain\n\nplain\n"
              "--alt--\n",
     "plain\n"},
    {"multipart: each part its own encoding and kind",
     kPlain + "Content-Type: multipart/mixed; boundary=b\n\n--b\n"
              "Content-Type: text/enriched\nContent-Transfer-Encoding: quoted-printable\n\n"
              "x=\ny =41\nz\n--b\nContent-Type: text/plain\n\nkept =41 a=\nb\n--b--\n",
     "xy A z\nkept =41 a=\nb\n"},
    {"nested multipart and an enclosed message",
     kPlain + "Content-Type: multipart/mixed; boundary=out\n\n--out\n"
              "Content-Type: multipart/mixed; boundary=in\n\n--in\n\ninner text\n--in--\n"
              "--out\nContent-Type: message/rfc822\n\nSubject: old\n\nforwarded\n--out--\n",
     "inner text\n"},
    {"an empty article", "", ""},
    {"cut inside the headers", "Subject: x\nContent-Type: te", ""},
    {"cut inside a body line", "Subject: x\n\nFirst line.\nSecond li", "First line.\nSecond li\n"},
    {"multipart cut inside its text part",
     kPlain + "Content-Type: multipart/mixed; boundary=b\n\n--b\n\nwritten\nhalf a li",
     "written\nhalf a li\n"},
};

TEST_F(NewsToText, ArticlesAsTheRulesGiveThem) {
    for (const ArticleCase& c : kArticles)
        EXPECT_EQ(convert(crlf(c.article)), c.expected) << c.name;
}

TEST_F(NewsToText, LineFeedArticlesReadAsCrLfOnes) {
    // Same inputs and same expected texts, without crlf: the end of the header, soft breaks and
    // boundaries must be found after a bare LF too.
    for (const ArticleCase& c : kArticles)
        EXPECT_EQ(convert(c.article), c.expected) << c.name;
}

// A line far longer than a piece of the read comes out whole, whichever
// character a piece ends in.
TEST_F(NewsToText, LongLinesCutInsideCharactersComeOutWhole) {
    struct Code {
        const char* charset;
        std::string prefix, unit, suffix;
    };
    // The one-byte prefixes shift where characters start, so a cut at a given offset meets another
    // byte of the character: UTF-8 ones start at 0, 3, 6 or at 1, 4, 7. "4A" is 0x34 0x41, the
    // same character as EUC 0xB4 0xC1 without the high bits.
    const Code codes[] = {
        {"utf-8", "", "\xE6\xBC\xA2", ""},
        {"utf-8", "x", "\xE6\xBC\xA2", ""},
        {"euc-jp", "x", "\xB4\xC1", ""},
        {"iso-2022-jp", "\x1B$B", "4A", "\x1B(B"},
        {"iso-2022-jp", "y\x1B$B", "4A", "\x1B(B"},
    };
    for (const Code& code : codes) {
        // Escape sequences select a character set and are not text, so only what precedes ESC is
        // expected: "y" from "y\x1B$B", nothing from "\x1B$B". Without an ESC, find gives npos and
        // substr keeps the whole prefix.
        std::string body = code.prefix, expected = code.prefix.substr(0, code.prefix.find('\x1B'));
        for (int i = 0; i < 5000; ++i) {
            body += code.unit;
            expected += "漢";
        }
        // The suffix returns ISO-2022-JP to ASCII before the line feed.
        body += code.suffix + "\n";
        expected += "\n";
        const std::string article = kPlain + "Content-Type: text/plain; charset=" + code.charset +
                                    "\nContent-Transfer-Encoding: 8bit\n\n" + body;
        EXPECT_EQ(convert(crlf(article)), expected) << code.charset << " " << code.prefix.size();
    }
}

TEST_F(NewsToText, FailuresGiveZero) {
    write_all(dir.file("in.txt"), crlf("Subject: x\n\ntext\n"));
    const std::string in = dir.file("in.txt");
    EXPECT_EQ(news_to_text(dir.file("missing.txt").c_str(), dir.file("out.txt").c_str()), 0)
        << "an input that cannot be opened";
    // Has to come before any call that could create out.txt, or the check would say nothing about
    // the missing input.
    EXPECT_FALSE(std::ifstream(dir.file("out.txt")).good()) << "no output made for it";
    EXPECT_EQ(news_to_text(in.c_str(), dir.file("no/such/folder.txt").c_str()), 0)
        << "an output that cannot be opened";
    // Only a null path selects standard output.
    EXPECT_EQ(news_to_text(in.c_str(), ""), 0) << "an empty output path is not standard output";
}

// A full disk: the output may hold 4 bytes (a child process, as the limit is
// the process's).
TEST_F(NewsToText, AnOutputThatCannotBeWrittenGivesZero) {
    write_all(dir.file("in.txt"), crlf("Subject: x\n\nlonger than four bytes\n"));
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const rlimit limit{4, 4};
        // By default SIGXFSZ kills a process that writes past its limit. Ignored, it lets the
        // write fail with an error that news_to_text can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit runs no destructors and flushes no stdio buffers, so the child leaves the TempDir
        // to the parent and repeats no test output. The exit code turns the result round: 0 means
        // the call gave 0, as expected.
        _exit(news_to_text(dir.file("in.txt").c_str(), dir.file("out.txt").c_str()) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write is reported";
    // The limit lets the first 4 bytes through, so the start of the text remains in the file after
    // the failure.
    EXPECT_EQ(read_all(dir.file("out.txt")), "long");
}

TEST_F(NewsToText, NoOutputPathWritesToStandardOutput) {
    write_all(dir.file("in.txt"), crlf("Subject: x\n\nto standard output\n"));
    ::testing::internal::CaptureStdout();
    // The result is kept and compared only after GetCapturedStdout has ended the capture, so that
    // a failure message is not swallowed by it.
    const int result = news_to_text(dir.file("in.txt").c_str(), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "to standard output\n");
    EXPECT_EQ(result, 1);
}

}  // namespace

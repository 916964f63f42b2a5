// Golden outputs of the page translator with the stand-in server, and its
// bounds: the kept-line wrap, the tag restore, the percentage, the writes.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "editor/pagetrans/page_fixture.h"
#include "editor/pagetrans/page_internal.h"
#include "platform/status.h"

namespace page_test {
namespace {

// Written at the point where the progress callback stops the run: inside a blink element on an
// HTML page, bare in plain text.
const std::string kNotice = "※ユーザの要請により中断しました！\n";
const std::string kText = "Hello world. This is a test.\n\nSecond paragraph here.\n";
// One paragraph with two sentences, the first holding a link, so a single page shows sentence
// splitting, tag lifting and the line breaks put around block tags.
const std::string kPage =
    "<html><body>\n<p><a href=\"x.html\">The map</a> is here. It is good.</p>\n</body></html>\n";
// Shared by the rows with and without a base: this page has no head, so a base only adds one line
// in front of the same body.
const std::string kPageBody =
    "<html>\n<body>\n<p>\n"
    "[<a href=\"x.html\">The map</a> is here.]\n"
    "[It is good.]\n"
    "</p>\n</body>\n</html>\n";

TEST_F(PageTranslate, HeaderBlockEndsAndParallelOutput) {
    struct Row {
        const char* name;
        // A reference to one of the constants above, which outlive the table; a temporary string
        // here would leave it dangling.
        const std::string& page;
        const char* base;
        bool parallel;
        std::string expected;
    };
    // An empty base counts as none, and plain text ignores a base altogether. The escaped row
    // covers the four characters that could end the attribute or start a tag. In parallel HTML the
    // source paragraph comes first with its link, and the coloured translation follows without it;
    // in parallel text each source paragraph stands directly before its translated sentences.
    const Row rows[] = {
        {"text", kText, nullptr, false,
         "<PLAINTEXT>\n[Hello world.]\n[This is a test.]\n\n[Second paragraph here.]\n\n"},
        {"text ignores the base", kText, "http://h/", false,
         "<PLAINTEXT>\n[Hello world.]\n[This is a test.]\n\n[Second paragraph here.]\n\n"},
        {"html without base", kPage, nullptr, false, kPageBody},
        {"html with empty base", kPage, "", false, kPageBody},
        {"html with base", kPage, "http://h/dir/", false,
         "<BASE HREF=\"http://h/dir/\">\n" + kPageBody},
        {"base attribute-escaped", kPage, "http://h/?a=1&b=\"><script>", false,
         "<BASE HREF=\"http://h/?a=1&amp;b=&quot;&gt;&lt;script&gt;\">\n" + kPageBody},
        {"html parallel", kPage, nullptr, true,
         "<html>\n<body>\n<p>\n"
         "<a href=\"x.html\">The map</a> is here. It is good.\n"
         "<BR><FONT COLOR=\"#12ab56\">\n"
         "[The map is here.]\n[It is good.]\n"
         "</FONT>\n</p>\n</body>\n</html>\n"},
        {"text parallel", kText, nullptr, true,
         "<PLAINTEXT>\nHello world. This is a test.\n[Hello world.]\n[This is a test.]\n\n"
         "Second paragraph here.\n[Second paragraph here.]\n\n"},
    };
    // Printed as six lower-case hex digits, "#12ab56", in the parallel HTML row. The other rows do
    // not show it, so setting it once is enough.
    page_set_source_colour(0x12AB56);
    for (const Row& r : rows) {
        // The mode is set outside the Translate call, so each row sets its own instead of
        // inheriting the one before.
        page_set_parallel(r.parallel);
        EXPECT_EQ(Translate(r.page, r.base), r.expected) << r.name;
    }
}

// A progress callback that asks to stop: a non-zero return ends the run. The counter behind arg
// shows how often it was asked.
int stop_at_once(int, void* arg) {
    ++*static_cast<int*>(arg);
    return 1;
}

TEST_F(PageTranslate, StopOnTheFirstSentenceEndsWithTheNotice) {
    struct Row {
        const std::string& page;
        std::string expected;
    };
    // The output breaks off after the notice. The tags already written stay, but the paragraph,
    // body and html elements are not closed.
    const Row rows[] = {
        {kPage, "<html>\n<body>\n<p>\n<hr>\n<blink>" + kNotice + "</blink>\n"},
        {kText, "<PLAINTEXT>\n" + kNotice},
    };
    for (const Row& r : rows) {
        int calls = 0, status = 0;
        EXPECT_EQ(Translate(r.page, nullptr, stop_at_once, &calls, &status), r.expected);
        // A stopped run reports status 1, and the callback is not asked again after its first
        // refusal.
        EXPECT_EQ(status, 1);
        EXPECT_EQ(calls, 1);
    }
    // The callback is asked before the first sentence goes to the server, so stopping there sends
    // nothing.
    EXPECT_TRUE(g_sent.empty());
}

TEST_F(PageTranslate, FailedSentenceStaysEnglishWithItsTagsAndNoMarkers) {
    const std::string out = Translate(
        "<html><body><p>FAIL at <a href=\"y.html\">this link</a> &amp; more. "
        "Tom &amp; Jerry.</p></body></html>\n");
    // Brackets mark what the server translated. The sentence with FAIL has none, yet its link and
    // reference are back in place and no \[ or \] is left over.
    EXPECT_EQ(out,
              "<html>\n<body>\n<p>\n"
              "FAIL at <a href=\"y.html\">this link</a> &amp; more.\n"
              "[Tom &amp; Jerry.]\n"
              "</p>\n</body>\n</html>\n");
    // Each sentence was tried; the run went on after the failure.
    EXPECT_EQ(g_sent.size(), 2u);
}

TEST_F(PageTranslate, TagOnlyAndUnbindedServerLinesComeBackWhole) {
    // A line of tags alone is kept text: sent in markers, written without.
    EXPECT_EQ(Translate("<html><body><p><a name=\"top\"></a></p></body></html>\n"),
              "<html>\n<body>\n<p>\n[<a name=\"top\"></a>]\n</p>\n</body>\n</html>\n");
    // Without the server functions each sentence is written in English. The paragraph is still
    // split into one line per sentence, and the lifted link is still restored.
    page_set_hooks(nullptr, nullptr);
    EXPECT_EQ(Translate(kPage),
              "<html>\n<body>\n<p>\n<a href=\"x.html\">The map</a> is here.\nIt is good.\n"
              "</p>\n</body>\n</html>\n");
}

// Kept (Japanese) lines are wrapped in markers up to 1020 bytes with their
// line end; longer ones go as they are.
TEST_F(PageTranslate, KeptLinesWrappedUpTo1020Bytes) {
    const std::string ja(2, '\x88');  // one double-byte character
    // Both lengths are even because the line is built from two-byte characters. With the line end
    // they count as 1019, which is wrapped, and 1021, which is not.
    for (int bytes : {1018, 1020}) {
        std::string line;
        while (int(line.size()) < bytes)
            line += ja;
        // Emptied so that the count below covers this page alone.
        g_sent.clear();
        Translate("<html><body><p>" + line + "</p></body></html>\n");
        ASSERT_EQ(g_sent.size(), 1u);
        const bool wrapped = bytes + 1 <= 1020;  // with its line end
        EXPECT_EQ(g_sent[0], wrapped ? "\\[" + line + "\\]" : line) << bytes;
    }
}

// The limit counts the line end: 1020 bytes with none, 1019 with LF and 1018 with CR LF are the
// longest lines that still fit. An empty line is wrapped too, giving just the two markers.
TEST(PageWrap, KeptLineBoundAt1020Bytes) {
    struct Row {
        int length;
        const char* end;
        bool wrapped;
    };
    const Row rows[] = {
        {1020, "", true},  {1019, "\n", true},  {1018, "\r\n", true},
        {1021, "", false}, {1020, "\n", false}, {0, "", true},
    };
    for (const Row& r : rows) {
        const std::string line = std::string(size_t(r.length), 'a') + r.end;
        // Exactly the room the translator gives, so ASan sees any overrun.
        std::vector<char> out(pagetrans::kLineBytes + 4);
        ASSERT_EQ(pagetrans::wrap_kept_line(line.c_str(), out.data()), r.wrapped) << r.length;
        if (r.wrapped) {
            // The line end counts towards the limit but is left out of the wrapped text.
            EXPECT_EQ(std::string(out.data()), "\\[" + std::string(size_t(r.length), 'a') + "\\]");
        }
    }
    std::vector<char> out(pagetrans::kLineBytes + 4);
    // A line that already begins with a marker is refused, so markers are not nested.
    EXPECT_FALSE(pagetrans::wrap_kept_line("\\[already\\]", out.data()));
}

// 32 images (31 lifted, the most a tag block holds) with long sources and a
// 1023-byte translation: the restored sentence cannot fit its buffer, so
// the English goes out with all its tags.
TEST_F(PageTranslate, RestoreBeyondItsBufferFallsBackToTheEnglish) {
    std::string sentence = "LONG";
    // Counting from 100 keeps the names equally long, so each tag is 22 bytes. The 31 lifted ones
    // come to 682 bytes, on top of the 1023-byte translation.
    for (int i = 0; i < 32; ++i)
        sentence += " <img src=\"p/i" + std::to_string(100 + i) + ".png\">";
    sentence += ".";
    EXPECT_EQ(Translate("<html><body><p>" + sentence + "</p></body></html>\n"),
              "<html>\n<body>\n<p>\n" + sentence + "\n</p>\n</body>\n</html>\n");
    ASSERT_EQ(g_sent.size(), 1u);  // the sentence went whole to the server
}

TEST_F(PageTranslate, FailuresTable) {
    const std::string missing = dir.file("none.html"), out = dir.file("out.html");
    EXPECT_EQ(
        html_translate_page(missing.c_str(), out.c_str(), nullptr, nullptr, nullptr, nullptr, 3),
        ST_FILE_OPEN);
    // A missing input is noticed before the output is created, so the call leaves no empty file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(out));
    struct Row {
        const char* name;
        std::string input;
        std::string output;
        int status;
    };
    // Content is judged as well as access: an empty file and one that starts with 200 zero bytes
    // are both format errors. The last row has a good page but a folder that does not exist, which
    // gives the same status as a missing input.
    const Row rows[] = {
        {"empty input", "", out, ST_FILE_FORMAT},
        {"binary input", std::string(200, '\0') + "abc", out, ST_FILE_FORMAT},
        {"output folder missing", kPage, dir.file("no/out.html"), ST_FILE_OPEN},
    };
    for (const Row& r : rows) {
        const std::string in = Write("in.html", r.input);
        // Called directly, because these rows need their own output path and the function's return
        // value.
        EXPECT_EQ(html_translate_page(in.c_str(), r.output.c_str(), nullptr, nullptr, nullptr,
                                      nullptr, 3),
                  r.status)
            << r.name;
    }
}

// A write that fails (here past a file-size limit) fails the call, and the
// partial page is removed.
TEST_F(PageTranslate, FailedWriteIsAFailure) {
    std::string page = "<html><body>\n";
    // Each paragraph gives about 38 bytes of output after 14 bytes of opening tags, so the
    // 300-byte limit is passed in the eighth of the 50.
    for (int i = 0; i < 50; ++i)
        page += "<p>Sentence number " + std::to_string(i) + " is here.</p>\n";
    // The input must be written before the limit is lowered, since the limit applies to every file
    // this process writes.
    const std::string in = Write("in.html", page + "</body></html>\n"), out = dir.file("out.html");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the saved value can be set again
    // without privileges.
    small.rlim_cur = 300;
    // By default this signal ends the process. When it is ignored, the write past the limit
    // returns an error instead, which is the path under test.
    auto* previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int status =
        html_translate_page(in.c_str(), out.c_str(), nullptr, nullptr, nullptr, nullptr, 3);
    // Limit and signal handler go back before the checks, so that the rest of the test program can
    // write files normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(status, ST_FILE_WRITE);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Returning 0 lets the run go on, so the list receives one percentage per call.
int record_percent(int percent, void* arg) {
    static_cast<std::vector<int>*>(arg)->push_back(percent);
    return 0;
}

TEST_F(PageTranslate, ProgressRisesAfterEverySentence) {
    std::string page = "<html><body>\n";
    for (int i = 0; i < 300; ++i)
        page += "<p>Sentence number " + std::to_string(i) + " is here.</p>\n";
    page += "</body></html>\n";
    std::vector<int> seen;
    Translate(page, nullptr, record_percent, &seen);
    ASSERT_EQ(seen.size(), 300u);
    // Equal neighbours are allowed: 300 calls share at most 101 different values.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.front(), 0);
    EXPECT_LE(seen.back(), 100);
    // The last value has to lie in the upper half, so a percentage stuck at zero would not pass as
    // sorted.
    EXPECT_GT(seen.back(), 50);
}

TEST(PagePercent, NoOverflowOnLargePages) {
    struct Row {
        int64_t progress, limit, total;
        int percent;
    };
    // Progress is first held to the limit, then scaled by the total, and the result stays within 0
    // to 100. In the first row 25,000,000 times 100 no longer fits in 32 bits; the answer is 83.3,
    // cut to 83. In the second, 3 billion is held to 2 billion, half of the total. A negative
    // limit gives 0, and a total of zero counts as finished instead of being divided by.
    const Row rows[] = {
        {25'000'000, 30'000'000, 30'000'000, 83},
        {3'000'000'000, 2'000'000'000, 4'000'000'000, 50},  // held to the limit
        {120, 130, 100, 100},                               // markers made it longer
        {10, -5, 100, 0},
        {5, 5, 0, 100},
    };
    for (const Row& r : rows)
        EXPECT_EQ(pagetrans::percent_of(r.progress, r.limit, r.total), r.percent) << r.progress;
}

TEST_F(PageTranslate, DebugTraceInTheCurrentFolder) {
    // The trace goes to a relative name and the current folder belongs to the whole process, so it
    // is switched for this one call and put back before the checks.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    int status = 0;
    Translate("<html><body><p>FAIL <a href=\"y\">it</a>.</p></body></html>\n", nullptr, nullptr,
              nullptr, &status, 3 | kPageDebugTrace);
    std::filesystem::current_path(before);
    EXPECT_EQ(status, 1);
    // The trace follows one sentence: with its tags in markers, with the tags taken out, an empty
    // answer because the server failed, and the English line written in its place.
    EXPECT_EQ(Read(dir.file("PlDbg.out")),
              "--\nS:FAIL \\[<a href=\"y\">\\]it\\[</a>\\].\nP:FAIL  it.\nA:\nO:FAIL <a "
              "href=\"y\">it</a>.\n");
}

}  // namespace
}  // namespace page_test

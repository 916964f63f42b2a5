// Special expressions (dates, times, money, percentages, telephone numbers,
// addresses, URLs, names with a title) through the five stages: each comes out
// as one word with its Japanese rendering. A number word the lexicon lacks is
// read on the fly with the counters of the number table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dict/lookup/token.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "engine/run/owned_result.h"
#include "engine/run/run.h"
#include "platform/text/convert.h"
#include "support/temp_dir.h"
#include "tools/lexc/lexicon.h"

namespace {

constexpr int kPolite = 0x8;

// A translation of one English text and the source of its words.
struct Translation {
    OwnedResult owned;
    const SentenceResult& result = owned.result();
    const char* const output = owned.output();
    const ResultWord* const words = owned.words();
    const ResultSpan* const spans = owned.spans();
    std::string english;

    int run(const char* text, int unitFlags) {
        english = text;
        return eng_translate_unit(text, LOOKUP_FALLBACK, unitFlags, &owned.fresh());
    }
    std::string source(const ResultWord& w) const {
        int16_t length = static_cast<int16_t>(w.sourceLength);
        return length > 0 ? english.substr(w.sourceStart, size_t(length)) : std::string();
    }
    std::string text(const ResultWord& w) const {
        if (w.span < 0)
            return {};
        const ResultSpan& s = spans[w.span];
        return std::string(output + s.start, size_t(s.length));
    }
    // Whether the expression is read as one unit: every word that reads any of
    // it reads all of it (a copula complement is two words over the same
    // source), and one of them begins with the rendering.
    bool one_unit(const std::string& expression, const std::string& rendering) const {
        const size_t start = english.find(expression), end = start + expression.size();
        bool rendered = false;
        for (int i = 0; i < result.wordCount; ++i) {
            const ResultWord& w = words[i];
            int16_t length = static_cast<int16_t>(w.sourceLength);
            if (length <= 0 || w.sourceStart >= end || w.sourceStart + size_t(length) <= start)
                continue;
            if (source(w) != expression || w.sourceStart != start)
                return false;
            rendered = rendered || text(w).rfind(rendering, 0) == 0;
        }
        return rendered;
    }
};

class SpecialExpressions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(eng_load(SUITE_STAGE_DIR "/sys/"), 0); }
    static void TearDownTestSuite() { eng_unload(); }
    Translation t_;
};

struct Row {
    const char* english;
    int unitFlags;
    const char* expression;  // the English the one word covers
    const char* rendering;   // what that word's Japanese begins with
    const char* japanese;    // the whole sentence, as a translator writes it
    const char* gap;         // why the whole sentence does not come out yet
};

// The expected Japanese was written before the engine ran on these rows (live
// first as 住む, mended to the 住んでいる a translator writes).
const Row kRows[] = {
    {"The meeting was held on May 5, 1998.", 0, "May 5, 1998", "1998年5月5日",
     "会議は1998年5月5日に開催された。", nullptr},
    {"The meeting was held on May 5, 1998.", kPolite, "May 5, 1998", "1998年5月5日",
     "会議は1998年5月5日に開催されました。", nullptr},
    {"He came on 5 March 1997.", 0, "5 March 1997", "1997年3月5日", "彼は1997年3月5日に来た。",
     nullptr},
    {"She came on Monday, March 5.", 0, "Monday, March 5", "3月5日月曜日",
     "彼女は3月5日月曜日に来た。", nullptr},
    {"He came in March 1997.", 0, "March 1997", "1997年3月", "彼は1997年3月に来た。", nullptr},
    {"He came on 1998/5/12.", 0, "1998/5/12", "1998/5/12", "彼は1998/5/12に来た。", nullptr},
    {"The shop opens at 10:30.", 0, "10:30", "10時30分", "その店は10時30分に開く。", nullptr},
    {"The shop opens at 9 a.m.", 0, "9 a.m", "午前9時", "その店は午前9時に開く。", nullptr},
    {"He came at noon.", 0, "noon", "正午", "彼は正午に来た。", nullptr},
    {"He came at 3:30 p.m. on May 5.", 0, "3:30 p.m. on May 5", "5月5日の午後3時30分",
     "彼は5月5日の午後3時30分に来た。", nullptr},
    {"He came at quarter past 3.", 0, "quarter past 3", "3時15分", "彼は3時15分に来た。", nullptr},
    {"We met on Monday morning.", 0, "Monday morning", "月曜日の朝", "私たちは月曜日の朝に会った。",
     nullptr},
    {"He paid $40.", 0, "$40", "40ドル", "彼は40ドルを払った。", nullptr},
    {"He earned $1.5 million.", 0, "$1.5 million", "150万ドル", "彼は150万ドルを稼いだ。", nullptr},
    {"He read the book in 1998.", 0, "1998", "1998年", "彼は1998年に本を読んだ。", nullptr},
    {"The car costs $12,500.", 0, "$12,500", "12,500ドル", "車は、12,500ドルする。",
     "cost takes the amount as a subject with が"},
    {"The price rose by 5%.", 0, "5%", "5%", "価格は、5%上がった。",
     "by before an amount of change is read as によって"},
    {"His number is 555-1234.", 0, "555-1234", "555-1234", "彼の番号は、555-1234である。",
     "number is read as 数, not 番号"},
    {"Her number is 03-1234-5678.", 0, "03-1234-5678", "03-1234-5678",
     "彼女の番号は、03-1234-5678である。", "number is read as 数, not 番号"},
    {"He lives on 5th Avenue.", 0, "5th Avenue", "5番街", "彼は5番街に住んでいる。", nullptr},
    {"She lives in Room 305.", 0, "Room 305", "305号室", "彼女は、305号室に住んでいる。",
     "in before a place under live is read as で"},
    {"He lives at 123 Main Street.", 0, "123 Main Street", "Main通り123番地",
     "彼は、Main通り123番地に住んでいる。", "at before a place under live is read as で"},
    {"The address is http://www.example.com.", 0, "http://www.example.com",
     "http://www.example.com", "アドレスは、http://www.example.comである。",
     "address is read as 住所"},
    {"I read https://example.org/news.", 0, "https://example.org/news", "https://example.org/news",
     "私はhttps://example.org/newsを読む。", nullptr},
    {"Dr. Smith came.", 0, "Dr. Smith", "Smith博士", "スミス博士が来た。",
     "names are written as in the English; came is written in kana"},
    {"The budget for FY 1998 is small.", 0, "FY 1998", "1998年度", "1998年度の予算は、小さい。",
     "for is read as のために"},
};

TEST_F(SpecialExpressions, EachComesOutAsOneWordWithItsRendering) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(std::string(r.english) + " style " + std::to_string(r.unitFlags));
        ASSERT_EQ(t_.run(r.english, r.unitFlags), 0);
        EXPECT_TRUE(t_.one_unit(r.expression, r.rendering)) << t_.output;
        if (!r.gap) {
            EXPECT_STREQ(t_.output, r.japanese);
        }
    }
}

// The dictionary of the staged data compiled again without one headword, in
// a folder of its own with the staged tables.
class WithoutHeadword : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempDir;
        const std::string sys = SUITE_STAGE_DIR "/sys/";
        for (const auto& entry : std::filesystem::directory_iterator(sys)) {
            const std::string ext = entry.path().extension();
            if (ext != ".Dbs" && ext != ".dky" && ext != ".dkp")
                std::filesystem::copy_file(entry.path(), folder_->file(entry.path().filename()));
        }
        ASSERT_EQ(pos_load_groups((sys + "rules.gtb").c_str()), 0);
        ASSERT_EQ(cname_load((sys + "sys.ft").c_str()), 0);
        // The sources the build compiles: the core lexicon's files, the
        // cardinals and, last, the import it writes (which adds to core
        // headwords).
        std::vector<std::string> sources = {CORE_BUILD_DIR "/cardinals.lex"};
        for (const auto& entry : std::filesystem::directory_iterator(SUITE_SOURCE_DIR "/data/core"))
            if (entry.path().extension() == ".lex")
                sources.push_back(entry.path());
        sources.push_back(CORE_BUILD_DIR "/import.lex");
        Lexicon lexicon;
        std::string error;
        for (const std::string& source : sources) {
            std::ifstream in(source, std::ios::binary);
            std::stringstream utf8;
            utf8 << in.rdbuf();
            std::string sjis;
            ASSERT_EQ(text_to_sjis(utf8.str(), sjis), 0) << source;
            ASSERT_EQ(lex_parse(sjis, source, &lexicon, &error), 0) << error;
        }
        std::erase_if(lexicon.headwords, [](const LexHeadword& h) { return h.text == "two"; });
        ASSERT_EQ(
            lex_compile(lexicon, folder_->file("sys").c_str(), "26-12-14", "00:00:00", &error), 0)
            << error;
        pos_free_groups();
        cname_free();
    }
    static void TearDownTestSuite() {
        eng_unload();
        delete folder_;
    }
    static TempDir* folder_;
    Translation t_;
};
TempDir* WithoutHeadword::folder_ = nullptr;

// "two" missing from the lexicon is read on the fly as a number, with the
// counter its noun takes: the sentence comes out as with the whole lexicon.
TEST_F(WithoutHeadword, NumberWordIsReadOnTheFlyWithItsCounter) {
    const char* english = "I have two cats.";
    ASSERT_EQ(eng_load(SUITE_STAGE_DIR "/sys/"), 0);
    ASSERT_EQ(t_.run(english, 0), 0);
    const std::string whole = t_.output;
    eng_unload();

    ASSERT_EQ(eng_load((folder_->path() + "/").c_str()), 0);
    ASSERT_EQ(t_.run(english, 0), 0);
    EXPECT_NE(std::strstr(t_.output, "2匹の猫"), nullptr) << t_.output;
    EXPECT_EQ(t_.output, whole);
    EXPECT_TRUE(t_.one_unit("two", "2匹"));
}

}  // namespace

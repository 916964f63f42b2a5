/*
 * Runs the special-expression recogniser over short texts and checks the length it covers, the
 * Japanese rendering, category, flags, span and token count. Recognition is an exchange of two
 * calls: spx_recognise takes the text and gives a first reading, and spx_next, which takes no
 * text, goes on from there and gives a further reading or length 0. A next() therefore has meaning
 * only after the recognise() it continues. The tables go through whole(), which makes both calls
 * and keeps the later reading. Option word, claim setting and case mode are shared state, which
 * the fixture resets after each test.
 */
#include "engine/spx/spx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dict/records/keycmp.h"
#include "engine/stages/services.h"

namespace {

struct Reading {
    int length = 0;
    std::string rendering;
    int category = 0;
    uint16_t flags = 0;
    int span = 0;
    int tokens = 0;
};

Reading recognise(const std::string& text, bool atUnitStart = false) {
    Reading r;
    char out[SPX_RENDERING_SIZE];
    // Starts at -1 so that a span the recogniser never wrote can be told from a reported span of
    // 0, which "5th Avenue" expects.
    int16_t span = -1;
    r.length = spx_recognise(text.c_str(), atUnitStart, out, sizeof out, &r.category, &r.flags,
                             &span, &r.tokens);
    r.span = span;
    // The buffer is not initialised, so it is read only when a reading was found; otherwise the
    // rendering stays empty, and tests may compare it with "".
    if (r.length > 0)
        r.rendering = out;
    return r;
}

// Takes no text because it continues the last recognise(). spx_next reports no span, so span keeps
// its 0 here and says nothing about the reading.
Reading next() {
    Reading r;
    char out[SPX_RENDERING_SIZE];
    r.length = spx_next(out, sizeof out, &r.category, &r.flags, &r.tokens);
    if (r.length > 0)
        r.rendering = out;
    return r;
}

// The longest reading: the whole expression when the first token came first.
Reading whole(const std::string& text, bool atUnitStart = false) {
    // The order of these two calls matters, since next() continues this one. "5th Avenue" gives
    // "5th" first and all 10 characters second, so the second is returned; "5 May 1997 was" gives
    // the date at once and then length 0, so the first is returned.
    Reading r = recognise(text, atUnitStart);
    Reading w = next();
    return w.length > 0 ? w : r;
}

class Spx : public ::testing::Test {
protected:
    // Tests change the option word and the claim setting, and the random test ends with case mode
    // 2 (2999 % 3). Without this reset those values would carry over into whichever test runs
    // next.
    void TearDown() override {
        eng_state_reset();
        dic_set_case_mode(DIC_CASE_EXACT);
    }
};

// The covered part is compared by its length alone, so it has to begin where text begins. Words
// after it show where the expression stops: "winter 2001 came" must give 11, the length of "winter
// 2001".
struct ExpressionCase {
    const char* text;
    const char* covered;  // the part of text the expression covers
    const char* rendering;
    int category;
};

// Deriving from the fixture gives each table row the same reset after it as the single tests have.
class SpxExpression : public Spx, public ::testing::WithParamInterface<ExpressionCase> {};

TEST_P(SpxExpression, ReadsTheWholeExpression) {
    const ExpressionCase& c = GetParam();
    Reading r = whole(c.text);
    // Lengths are counted in bytes of the source text, not of the rendering. The text is added to
    // the message because the generated test names carry only the row's index.
    EXPECT_EQ(r.length, static_cast<int>(std::strlen(c.covered))) << c.text;
    EXPECT_EQ(r.rendering, c.rendering) << c.text;
    EXPECT_EQ(r.category, c.category) << c.text;
}

// The category follows the form of the time: spoken times and times joined to a date give 1107, a
// weekday with a part of the day 1108, a clock time with a.m., p.m. or a zone 1110, bare hours and
// minutes 1111, and with seconds 1112. Minutes keep their leading zero, so 3:05 becomes 3時05分.
INSTANTIATE_TEST_SUITE_P(
    Times, SpxExpression,
    ::testing::Values(ExpressionCase{"quarter past 3 today", "quarter past 3", "3時15分", 1107},
                      ExpressionCase{"half to 4", "half to 4", "4時30分前", 1107},
                      // Past and after count on from the hour, to and of back.
                      ExpressionCase{"quarter to 4", "quarter to 4", "4時15分前", 1107},
                      ExpressionCase{"quarter of 4", "quarter of 4", "4時15分前", 1107},
                      ExpressionCase{"half of 4", "half of 4", "4時30分前", 1107},
                      ExpressionCase{"quarter after 4", "quarter after 4", "4時15分", 1107},
                      ExpressionCase{"half past 4", "half past 4", "4時半", 1107},
                      ExpressionCase{"half after 4", "half after 4", "4時半", 1107},
                      ExpressionCase{"5 after 3", "5 after 3", "3時5分", 1107},
                      ExpressionCase{"20 minute to 6", "20 minute to 6", "6時20分前", 1107},
                      ExpressionCase{"20 minute of 6", "20 minute of 6", "6時20分前", 1107},
                      ExpressionCase{"20 minute past 6", "20 minute past 6", "6時20分", 1107},
                      ExpressionCase{"10 past 4 o'clock", "10 past 4 o'clock", "4時10分", 1107},
                      ExpressionCase{"3 o'clock sharp", "3 o'clock", "3時", 1107},
                      ExpressionCase{"3:30 p.m. sharp", "3:30 p.m.", "午後3時30分", 1110},
                      ExpressionCase{"3:05 PM EST", "3:05 PM EST", "午後3時05分 EST", 1110},
                      ExpressionCase{"10:20:30 a.m.", "10:20:30 a.m.", "午前10時20分30秒", 1110},
                      ExpressionCase{"a.m. 9:15", "a.m. 9:15", "午前9時15分", 1110},
                      ExpressionCase{"17:45 GMT", "17:45 GMT", "17:45 GMT", 1110},
                      ExpressionCase{"3:30", "3:30", "3:30", 1111},
                      ExpressionCase{"3:30:15", "3:30:15", "3:30:15", 1112},
                      ExpressionCase{"3 p.m. on May 5", "3 p.m. on May 5", "5月5日の午後3時", 1107},
                      ExpressionCase{"9:30, May 5", "9:30, May 5", "5月5日9:30", 1107},
                      ExpressionCase{"Monday morning", "Monday morning", "月曜日の朝", 1108},
                      ExpressionCase{"noon Sunday", "noon Sunday", "日曜日の正午", 1108}));

// Written-out dates are put in the order year, month, day whatever their order in the text, so "5
// March 1997" and "March 5, 1997" render alike, while dates in digits and slashes are copied as
// they stand. "June to August" stops after June, but the hyphen of "June-August 1990" makes one
// range with its year.
INSTANTIATE_TEST_SUITE_P(
    Dates, SpxExpression,
    ::testing::Values(
        ExpressionCase{"March 5, 1997", "March 5, 1997", "1997年3月5日", 1104},
        // A season of a year, and a span from one to another.
        ExpressionCase{"winter 2001 came", "winter 2001", "2001年の冬", 1103},
        ExpressionCase{"Summer 1994 to summer 1995 I", "Summer 1994 to summer 1995",
                       "1994年の夏から1995年の夏まで", 1106},
        ExpressionCase{"3 weeks ago", "3 weeks ago", "3週間前", 1106},
        ExpressionCase{"ten years ago,", "ten years ago", "10年前", 1106},
        ExpressionCase{"5 March 1997", "5 March 1997", "1997年3月5日", 1104},
        ExpressionCase{"5th of March 1997", "5th of March 1997", "1997年3月5日", 1104},
        ExpressionCase{"5th day of March, 1997", "5th day of March, 1997", "1997年3月5日", 1104},
        ExpressionCase{"Sept. 11 last year", "Sept. 11 last year", "昨年9月11日", 1104},
        ExpressionCase{"Mar. 3-5, 1998", "Mar. 3-5, 1998", "1998年3月3-5日", 1104},
        ExpressionCase{"Tuesday, May 5", "Tuesday, May 5", "5月5日火曜日", 1104},
        ExpressionCase{"Friday next week", "Friday next week", "来週の金曜日", 1104},
        ExpressionCase{"March 1997", "March 1997", "1997年3月", 1105},
        ExpressionCase{"June to August", "June", "6月", 1105},
        ExpressionCase{"June-August 1990", "June-August 1990", "1990年6月-8月", 1105},
        ExpressionCase{"mid-March", "mid-March", "3月中頃", 1105},
        ExpressionCase{"May 5 Tokyo", "May 5", "5月5日", 1104},
        // A fraction next to a second slash is a date; alone it stays a fraction.
        ExpressionCase{"5/12/1998", "5/12/1998", "5/12/1998", 1104},
        ExpressionCase{"1998/5/12", "1998/5/12", "1998/5/12", 1104},
        ExpressionCase{"12/31/'98", "12/31/'98", "12/31/'98", 1104},
        ExpressionCase{"5/12 of it", "5/12", "5/12", 1211}));

// Calendar years, decades and centuries give 1103 and fiscal years 1102. A bare year changes to
// the second kind through the noun after it, as in "1997 GNP" and "the 1997 budget", and that noun
// is then part of the expression; after "FY 1998" the word "plan" is left out. Decades are
// multiplied out: three of them are 30年.
INSTANTIATE_TEST_SUITE_P(
    Years, SpxExpression,
    ::testing::Values(ExpressionCase{"the 1990s", "the 1990s", "1990年代", 1103},
                      ExpressionCase{"mid-1990s", "mid-1990s", "1990年代中頃", 1103},
                      ExpressionCase{"Heisei 9", "Heisei 9", "平成9年", 1103},
                      ExpressionCase{"the year 1997 A.D.", "the year 1997 A.D.", "西暦1997年",
                                     1103},
                      ExpressionCase{"300 B.C.", "300 B.C.", "紀元前300年", 1103},
                      ExpressionCase{"21st century", "21st century", "21世紀", 1103},
                      ExpressionCase{"three decades", "three decades", "30年", 1103},
                      ExpressionCase{"1997 spring", "1997 spring", "1997春", 1103},
                      ExpressionCase{"'97", "'97", "'97", 1212},
                      ExpressionCase{"fiscal 1997", "fiscal 1997", "1997会計年度", 1102},
                      ExpressionCase{"1997 GNP", "1997 GNP", "1997年度国民総生産", 1102},
                      ExpressionCase{"the 1997 budget", "the 1997 budget", "1997年度予算", 1102},
                      ExpressionCase{"FY 1998 plan", "FY 1998", "1998年度", 1102},
                      ExpressionCase{"fiscal year 1998", "fiscal year 1998", "1998年度", 1102}));

// Currency marks and words such as "Chapter" or "page" move to their Japanese place around the
// number, and digit grouping is kept. Whole numbers do not share one category: "twelve" gives 1204
// and "seventy" 1203. The doubled backslash is a single one in the text and is read as the yen
// sign.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SpxExpression,
    ::testing::Values(
        ExpressionCase{"$5", "$5", "5ドル", 1207},
        ExpressionCase{"$1,500 each", "$1,500", "1,500ドル", 1207},
        ExpressionCase{"\\500", "\\500", "500円", 1207},
        ExpressionCase{"10-12", "10-12", "10-12", 1204},
        ExpressionCase{"3.5 kg", "3.5", "3.5", 1200},
        ExpressionCase{"2 1/2 inches", "2 1/2", "2 1/2", 1211},
        ExpressionCase{"twelve", "twelve", "12", 1204},
        ExpressionCase{"seventy", "seventy", "70", 1203},
        ExpressionCase{"U.S. Patent No. 5,123,456", "U.S. Patent No. 5,123,456",
                       "米国特許第5,123,456号", 1209},
        ExpressionCase{"U.S. Patent No. 5,123,456, filed May 5, 1997",
                       "U.S. Patent No. 5,123,456, filed May 5, 1997",
                       "1997年5月5日に出願の米国特許第5,123,456号", 1209},
        ExpressionCase{"Ser. No. 123 filed on June 2", "Ser. No. 123 filed on June 2",
                       "6月2日に出願の出願番号第123号", 1209},
        ExpressionCase{"claim 5", "claim 5", "請求項5", 1305},
        ExpressionCase{"Chapter 3", "Chapter 3", "第3章", 1209},
        ExpressionCase{"Part 5", "Part 5", "第5部", 1209},
        ExpressionCase{"FIG. 2", "FIG. 2", "図2", 1209},
        ExpressionCase{"page 5", "page 5", "5ページ", 1209},
        ExpressionCase{"Room 12a", "Room 12a", "12a号室", 1209},
        ExpressionCase{"I have", "I", "I", 1210},
        // Counts of times, alone or in a span of time.
        ExpressionCase{"5 times", "5 times", "5回", 1213},
        ExpressionCase{"three times a day", "three times a day", "1日に3回", 1213},
        ExpressionCase{"10 times per hour", "10 times per hour", "1時間に10回", 1213},
        ExpressionCase{"twenty times a year.", "twenty times a year", "年に20回", 1213},
        ExpressionCase{"every 5 minutes", "every 5 minutes", "5分ごとに", 1213},
        ExpressionCase{"every few days", "every few days", "数日ごとに", 1213},
        ExpressionCase{"Every two weeks we", "Every two weeks", "2週間ごとに", 1213}));

// A title goes behind the name in the rendering, and an age goes into brackets in the order of the
// text: "John Smith, 45, Ph.D." gives (45)博士, but "John Smith, M.D., 45" gives 博士(45). "123 Main
// said" lacks the word "Street" that would make it an address, so only the number remains.
INSTANTIATE_TEST_SUITE_P(
    NamesAndMarks, SpxExpression,
    ::testing::Values(
        ExpressionCase{"Prime Minister John Smith", "Prime Minister John Smith", "John Smith首相",
                       1002},
        ExpressionCase{"John Smith, 45, Ph.D.", "John Smith, 45, Ph.D.", "John Smith(45)博士",
                       1002},
        ExpressionCase{"John Smith, M.D., 45", "John Smith, M.D., 45", "John Smith博士(45)", 1002},
        ExpressionCase{"Dr. Smith came", "Dr. Smith", "Smith博士", 1002},
        ExpressionCase{"Mr. John Smith", "Mr. John Smith", "John Smith氏", 1002},
        ExpressionCase{"Prof. O'Brien", "Prof. O'Brien", "O'Brien教授", 1002},
        // Titles of office in either case, and courtesy titles without a period.
        ExpressionCase{"president Idi Amin said", "president Idi Amin", "Idi Amin大統領", 1002},
        ExpressionCase{"Senator John Smith", "Senator John Smith", "John Smith上院議員", 1002},
        ExpressionCase{"Dr Smith came", "Dr Smith", "Smith博士", 1002},
        ExpressionCase{"Mrs Jane Brown", "Mrs Jane Brown", "Jane Brown夫人", 1002},
        ExpressionCase{"J. R. MacDonald", "J. R. MacDonald", "J. R. MacDonald", 1003},
        ExpressionCase{"Charles de Gaulle", "Charles de Gaulle", "Charles de Gaulle", 1003},
        ExpressionCase{"5th Avenue", "5th Avenue", "5番街", 1001},
        // A named street, with its house number before it.
        ExpressionCase{"Main Street", "Main Street", "Main通り", 1001},
        ExpressionCase{"123 Main Street", "123 Main Street", "Main通り123番地", 1001},
        // A named place: the name and the kind of place.
        ExpressionCase{"Rakai District is", "Rakai District", "Rakai地区", 1001},
        ExpressionCase{"Hudson River flows", "Hudson River", "Hudson川", 1001},
        ExpressionCase{"123 Main said", "123", "123", 1203}, ExpressionCase{"[x", "[", "[", 1301},
        ExpressionCase{"]", "]", "]", 1302}, ExpressionCase{"|", "|", "|", 1303}));

// The second member states the rule that rejects the text and is printed when the row fails.
struct NoneCase {
    const char* text;
    const char* why;
};

TEST_F(Spx, TextsWithoutAnExpressionGiveNothing) {
    // Several rows are near neighbours of texts the tables accept, and so mark the border between
    // the two: "Prime Minister John Smith" and "Room 12a" are read, "Prime Minister Smith" and
    // "Room 12ab" are not.
    const NoneCase cases[] = {
        {"Prime Minister Smith", "a title needs a first name or initial before the surname"},
        {"Smith", "a single name is no reading"},
        {"Dr. and", "a title before a surname needs the surname"},
        {"FY next", "the fiscal year needs its year"},
        {"Room 12ab", "digits followed by two letters are no number"},
        {"http: //x", "a scheme followed by a blank is no URL"},
        {"gs:// x", "two slashes followed by a blank are no URL"},
        {"9p://x", "a scheme begins with a letter"},
        {"note: //x", "a word and a colon are no scheme"},
        {"\x82\xa0", "a double-byte character ends the input"},
        {"", "empty text"},
    };
    for (const NoneCase& c : cases)
        EXPECT_EQ(recognise(c.text).length, 0) << c.why;
}

TEST_F(Spx, UrlRunsToTheNextBlankInAnyCaseOfItsScheme) {
    // any scheme written with its two slashes is one too (a bucket, a repository)
    for (const char* url :
         {"http://example.com/a?b=1", "HTTPS://EXAMPLE.COM", "mailto:x@y.jp",
          "gs://my_bucket/input_file", "s3://bucket", "git+ssh://host/repo.git"}) {
        // The blank before "next" is what has to end the URL; the covered length must equal that
        // of the URL alone.
        std::string text = std::string(url) + " next";
        Reading r = recognise(text);
        EXPECT_EQ(r.length, static_cast<int>(std::strlen(url))) << url;
        EXPECT_EQ(r.rendering, url);
        EXPECT_EQ(r.category, 1304);
        // Compared for equality, so no number flag may be set beside the URL flag, even for a URL
        // that contains digits.
        EXPECT_EQ(r.flags, SPX_FLAG_URL);
        EXPECT_EQ(r.span, r.length);
        // A URL is complete in its first reading, so nothing may follow it.
        EXPECT_EQ(next().length, 0);
    }
}

TEST_F(Spx, UrlLeavesTheSentencesPunctuationOut) {
    const struct {
        const char* text;
        const char* url;  // empty: no URL
    } cases[] = {
        {"http://example.com.", "http://example.com"},
        {"http://example.com/a,b, next", "http://example.com/a,b"},
        {"http://example.org/A_(b)).", "http://example.org/A_(b)"},
        {"ftp://x.org/f?\"", "ftp://x.org/f"},
        {"http:.", ""},
        {"http://...", "http://"},
        {"gs://.", ""},
    };
    for (const auto& c : cases) {
        Reading r = recognise(c.text);
        EXPECT_EQ(r.length, static_cast<int>(std::strlen(c.url))) << c.text;
        // Holds for the empty rows too, because recognise() leaves the rendering empty when the
        // length is 0.
        EXPECT_EQ(r.rendering, c.url);
    }
}

TEST_F(Spx, LongUrlIsCutToARenderingAtACharacterBoundary) {
    // The text is 10019 bytes long. It has to stay longer than SPX_RENDERING_SIZE - 1, or nothing
    // would be cut and the checks below would fail.
    std::string url = "http://example.com/" + std::string(10000, 'a');
    Reading r = recognise(url);
    EXPECT_EQ(r.length, SPX_RENDERING_SIZE - 1);
    EXPECT_EQ(r.rendering, url.substr(0, r.length));
    EXPECT_EQ(r.span, r.length);

    // A double-byte character across the limit stays whole outside the cut.
    std::string sjis = url.substr(0, SPX_RENDERING_SIZE - 2) + "\x82\xa0" + "tail";
    // The lead byte 0x82 stands at index SPX_RENDERING_SIZE - 2, the last place before the
    // terminator, and its second byte would fall outside. The reading therefore ends one byte
    // earlier than the limit instead of keeping half a character.
    r = recognise(sjis);
    EXPECT_EQ(r.length, SPX_RENDERING_SIZE - 2);

    // A small rendering buffer receives a cut copy, never more.
    char small[8];
    int category = 0, tokens = 0;
    uint16_t flags = 0;
    int16_t span = 0;
    EXPECT_EQ(spx_recognise(url.c_str(), 0, small, sizeof small, &category, &flags, &span, &tokens),
              SPX_RENDERING_SIZE - 1);
    EXPECT_STREQ(small, "http://");
}

TEST_F(Spx, TwoNamesGiveTheFirstNameThenBoth) {
    Reading r = recognise("John Smith said");
    EXPECT_EQ(r.length, 4);
    EXPECT_EQ(r.rendering, "John");
    EXPECT_EQ(r.category, 1003);
    EXPECT_EQ(r.tokens, 1);
    Reading w = next();
    // Both readings are measured from the start of the text: 4 for "John", then 4 + 1 + 5 = 10
    // with the blank between the names.
    EXPECT_EQ(w.length, 10);
    EXPECT_EQ(w.rendering, "John Smith");
    EXPECT_EQ(w.category, 1003);
    EXPECT_EQ(w.tokens, 2);
    // Length 0 marks the end of the readings, which a caller that loops over spx_next relies on.
    EXPECT_EQ(next().length, 0);
}

TEST_F(Spx, NameWithATrailingCommaLosesTheComma) {
    // The first reading is not looked at, but the call is needed because next() continues it.
    recognise("John Smith, who");
    Reading w = next();
    // The comma could have led on to an age or a degree, as in "John Smith, 45, Ph.D.". Since
    // "who" is neither, the comma counts neither in the length (10, not 11) nor in the tokens (2,
    // not 3).
    EXPECT_EQ(w.length, 10);
    EXPECT_EQ(w.tokens, 2);
}

TEST_F(Spx, DatesAndTimesComeAtOnceWithTheirSpan) {
    // Although the text begins with a number, 5 alone is not offered first, unlike the "5th" of
    // "5th Avenue". Length and span are both 10, and day, month and year make the three tokens.
    Reading r = recognise("5 May 1997 was");
    EXPECT_EQ(r.length, 10);
    EXPECT_EQ(r.rendering, "1997年5月5日");
    EXPECT_EQ(r.category, 1104);
    EXPECT_EQ(r.span, 10);
    EXPECT_EQ(r.tokens, 3);
    EXPECT_EQ(next().length, 0);

    // The trailing comma belongs neither to the length nor to the span, as no year follows it.
    r = recognise("May 5,");
    EXPECT_EQ(r.length, 5);
    EXPECT_EQ(r.rendering, "5月5日");
    EXPECT_EQ(r.span, 5);
}

TEST_F(Spx, NumberBeforeALongerExpressionComesFirst) {
    Reading r = recognise("5th Avenue");
    EXPECT_EQ(r.category, 1201);
    EXPECT_EQ(r.length, 3);
    // The ordinal is a reading of its own, reported with span 0; where the whole expression comes
    // first, as with "1997 GNP" below, the span is its length.
    EXPECT_EQ(r.span, 0);
    EXPECT_EQ(next().category, 1001);
    // The house number of an address is not.
    r = recognise("123 Main Street");
    EXPECT_EQ(r.category, 1001);
    // 3 + 1 + 4 + 1 + 6 characters, the house number included, already in the first reading.
    EXPECT_EQ(r.length, 15);
    // For a fiscal-year phrase the year alone is not offered.
    r = recognise("1997 GNP");
    EXPECT_EQ(r.category, 1102);
    EXPECT_EQ(r.span, 8);
}

TEST_F(Spx, BlanksBeforeTheFirstTokenBelongToTheReading) {
    Reading r = recognise("  John Smith");
    // Two blanks and four letters. The blanks count in the length, so that it can be added to the
    // start position, but they do not appear in the rendering; the second reading counts them
    // again, 2 + 10 = 12.
    EXPECT_EQ(r.length, 6);
    EXPECT_EQ(r.rendering, "John");
    EXPECT_EQ(next().length, 12);
    r = recognise(" 10- x");
    // One blank and two digits; the hyphen is left out because no second number completes the
    // range.
    EXPECT_EQ(r.length, 3);
    EXPECT_EQ(r.rendering, "10");
}

// The hyphen without a second number and the title without a name both break the parse after a
// usable number. That number is then the only reading: next() must not offer it a second time.
TEST_F(Spx, FailedParseFallsBackToTheFirstNumber) {
    for (const char* text : {"10- x", "5 Prime Minister"}) {
        Reading r = recognise(text);
        EXPECT_GT(r.length, 0) << text;
        EXPECT_EQ(r.category, 1204) << text;
        EXPECT_EQ(next().length, 0) << text;
    }
}

// Flags are compared for equality, so each number sets the one bit of its own spelling and no
// other.
TEST_F(Spx, NumberFlagsFollowTheTokens) {
    EXPECT_EQ(whole("1,000 cars").flags, SPX_FLAG_GROUPED);
    EXPECT_EQ(whole("one hundred cars").flags, SPX_FLAG_WORDS);
    EXPECT_EQ(whole("1/2 cup").flags, SPX_FLAG_SLASH);
    // The look-ahead token read after the expression adds nothing.
    EXPECT_EQ(whole("May 5 1,000").flags, 0);
}

TEST_F(Spx, OptionWordLimitsWhatIsRecognised) {
    // Clears bit 1 and leaves 0x7D. Dates are then off: "3rd of May" shrinks to the ordinal and
    // "May 5" gives nothing, while numbers and decades such as "1990s" are still read.
    eng_state().optionWord = 0x7F & ~2;
    Reading r = recognise("3rd of May");
    EXPECT_EQ(r.length, 3);
    EXPECT_EQ(r.category, 1201);
    EXPECT_EQ(recognise("1990s").category, 1103);
    EXPECT_EQ(recognise("007").category, 1210);
    EXPECT_EQ(recognise("May 5").length, 0);
    // Clears bit 0 as well, leaving 0x7C. Now the ordinal is no longer read either, but a URL
    // still is, so it depends on neither of the two bits.
    eng_state().optionWord = 0x7F & ~3;
    EXPECT_EQ(recognise("3rd of May").length, 0);
    EXPECT_EQ(recognise("http://x.org").category, 1304);
}

TEST_F(Spx, ItemNumberAtTheUnitStart) {
    Reading r = recognise("1. The", true);
    // The period counts as part of an item number at the unit start, hence length 2 and a category
    // of its own, 1206.
    EXPECT_EQ(r.length, 2);
    EXPECT_EQ(r.rendering, "1.");
    EXPECT_EQ(r.category, 1206);
    // In claim text the period disappears from the rendering. The setting stays on for the rest of
    // this test, and TearDown resets it.
    eng_state().claimText = true;
    EXPECT_EQ(recognise("1. The", true).rendering, "1");
    // Elsewhere the period is no part of the number.
    r = recognise("1. The", false);
    EXPECT_EQ(r.length, 1);
    EXPECT_EQ(r.category, 1204);
}

// The hook receives nothing but the message, so the list it fills has to be reachable from a plain
// function. It outlives a test and must be cleared before use.
std::vector<std::string> g_messages;
void collect(const char* message) {
    // Stores a copy, so the message need not stay valid after the hook returns.
    g_messages.push_back(message);
}

TEST_F(Spx, ParserDiagnosticsGoToTheHook) {
    g_messages.clear();
    eng_set_diagnostic_hook(collect);
    EXPECT_EQ(whole("May 5 Tokyo").category, 1104);
    // "Tokyo" cannot continue the date, which gives exactly one message, yet the date read before
    // it is still returned: an error report does not mean that there is no reading.
    EXPECT_EQ(g_messages, std::vector<std::string>{"syntax error"});
    g_messages.clear();
    // Null takes the hook out. The text that has just produced a message is then read again, so an
    // empty list shows that the message is no longer delivered here.
    eng_set_diagnostic_hook(nullptr);
    whole("May 5 Tokyo");
    EXPECT_TRUE(g_messages.empty());
}

// The 300 numbers alone are more than 256 tokens, and their digits are many times the text of a
// normal expression. Only the limits are checked, not where the reading ends.
TEST_F(Spx, LongRangesStayWithinTheTokenAndTextLimits) {
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "000000000000000000001-";
    Reading r = whole(text);
    EXPECT_GT(r.length, 0);
    EXPECT_LE(r.rendering.size(), static_cast<size_t>(SPX_RENDERING_SIZE - 1));
    EXPECT_LE(r.tokens, 256);
}

// Random bytes and English-like text: every reading stays inside the text and
// its rendering inside the buffer (the sanitizers watch the rest).
TEST_F(Spx, RandomInputIsReadSafely) {
    // The fixed seed yields the same texts on each run, so a failure can be repeated.
    std::mt19937 random(22);
    const char* const words[] = {
        "May",     "5",        ",",      "1997",   "the",     "John", "Smith", "p.m.",
        "3:30",    "-",        "$",      "claim",  "Part",    "'",    "mid",   "filed",
        "U.S.",    "No.",      "of",     "1990s",  "half",    "past", "Ph.D.", "/",
        "[",       "http://a", "twenty", "1st",    "Avenue",  "\\",   "on",    "Monday",
        "O'Brien", "Dr.",      "FY",     "Street", "o'clock", "5/12", "12",    "http://a.b)."};
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        // Between 0 and 11 pieces; 0 tests the empty text.
        int n = random() % 12;
        for (int k = 0; k < n; ++k) {
            if (i % 2) {
                // Gives 1 to 255 and never 0, because a zero byte would end the C string early and
                // text.size() would no longer be its length.
                char c = static_cast<char>(random() % 255 + 1);
                text += c;
            } else {
                text += words[random() % std::size(words)];
                // Two times out of three a blank follows; otherwise words run together, which
                // gives joined forms such as "$5" as well as nonsense.
                text += random() % 3 ? " " : "";
            }
        }
        // Runs through modes 0, 1 and 2. As the kind of text alternates with i % 2, each mode
        // meets both random bytes and words.
        dic_set_case_mode(i % 3);
        for (bool atStart : {false, true}) {
            Reading r = recognise(text, atStart);
            ASSERT_LE(r.length, static_cast<int>(text.size())) << text;
            ASSERT_LE(r.rendering.size(), static_cast<size_t>(SPX_RENDERING_SIZE - 1));
            // The second reading also counts from the start of the text, so its bound is the whole
            // size and not what the first reading left over.
            Reading w = next();
            ASSERT_LE(w.length, static_cast<int>(text.size())) << text;
        }
    }
}

}  // namespace

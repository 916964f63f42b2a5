// The keyword table of the lexer and its look-up. Records are kept here in
// groups by token kind; the look-up sorts an index of them once by their
// case-folded first word and searches that.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "dict/records/keycmp.h"
#include "engine/spx/spx_internal.h"

namespace {

// One wording the lexer recognises, with its rendering and token kind. The table needs no sorted
// order, because sorted_index() orders record numbers instead, and kCount follows the initialiser,
// so a record can be added to its group without other changes. Order counts only between matching
// keys of equal length, where the earliest record wins unless one of them is SPX_LABEL_ORDINAL.
struct Keyword {
    // One or more words. Spellings that differ in case are records of their own, such as "The" and
    // "the", and so are abbreviations, such as "Sept" and "Sept.".
    const char* key;
    // Never null: kinds without a wording of their own, such as SPX_TO, have an empty string.
    // Callers receive this very pointer, a string literal that they must not free.
    const char* rendering;
    // Must not be 0, since spx_keyword() returns this value and uses 0 for no match.
    int kind;
};

// clang-format off
const Keyword kKeywords[] = {
    {"after", "", SPX_AFTER}, {"befor", "", SPX_AFTER},
    {"to", "", SPX_TO},
    {"of", "", SPX_OF},
    {"The", "", SPX_THE}, {"the", "", SPX_THE},
    {"century", "世紀", SPX_CENTURY},
    {"A.D.", "西暦", SPX_AD_BC}, {"a.d.", "西暦", SPX_AD_BC},
    {"B.C.", "紀元前", SPX_AD_BC}, {"b.c.", "紀元前", SPX_AD_BC},
    {"Heisei", "平成", SPX_ERA}, {"Meiji", "明治", SPX_ERA}, {"Showa", "昭和", SPX_ERA},
    {"Taisho", "大正", SPX_ERA},
    {"last year", "昨年", SPX_RELATIVE_YEAR}, {"next year", "来年", SPX_RELATIVE_YEAR},
    {"the following year", "来年", SPX_RELATIVE_YEAR},
    {"decades", "", SPX_DECADES},
    {"Autumn", "秋", SPX_SEASON}, {"autumn", "秋", SPX_SEASON}, {"Fall", "秋", SPX_SEASON},
    {"fall", "秋", SPX_SEASON}, {"Spring", "春", SPX_SEASON}, {"spring", "春", SPX_SEASON},
    {"Summer", "夏", SPX_SEASON}, {"summer", "夏", SPX_SEASON}, {"Winter", "冬", SPX_SEASON},
    {"winter", "冬", SPX_SEASON},
    {"Jan", "1月", SPX_MONTH}, {"Jan.", "1月", SPX_MONTH}, {"January", "1月", SPX_MONTH},
    {"Feb", "2月", SPX_MONTH}, {"Feb.", "2月", SPX_MONTH}, {"February", "2月", SPX_MONTH},
    {"Mar", "3月", SPX_MONTH}, {"Mar.", "3月", SPX_MONTH}, {"March", "3月", SPX_MONTH},
    {"Apr", "4月", SPX_MONTH}, {"Apr.", "4月", SPX_MONTH}, {"April", "4月", SPX_MONTH},
    {"May", "5月", SPX_MONTH},
    {"Jun", "6月", SPX_MONTH}, {"Jun.", "6月", SPX_MONTH}, {"June", "6月", SPX_MONTH},
    {"Jul", "7月", SPX_MONTH}, {"Jul.", "7月", SPX_MONTH}, {"July", "7月", SPX_MONTH},
    {"Aug", "8月", SPX_MONTH}, {"Aug.", "8月", SPX_MONTH}, {"August", "8月", SPX_MONTH},
    {"Sep", "9月", SPX_MONTH}, {"Sep.", "9月", SPX_MONTH}, {"Sept", "9月", SPX_MONTH},
    {"Sept.", "9月", SPX_MONTH}, {"September", "9月", SPX_MONTH},
    {"Oct", "10月", SPX_MONTH}, {"Oct.", "10月", SPX_MONTH}, {"October", "10月", SPX_MONTH},
    {"Nov", "11月", SPX_MONTH}, {"Nov.", "11月", SPX_MONTH}, {"November", "11月", SPX_MONTH},
    {"Dec", "12月", SPX_MONTH}, {"Dec.", "12月", SPX_MONTH}, {"December", "12月", SPX_MONTH},
    {"Mon", "月曜日", SPX_WEEKDAY}, {"Mon.", "月曜日", SPX_WEEKDAY},
    {"Monday", "月曜日", SPX_WEEKDAY},
    {"Tue", "火曜日", SPX_WEEKDAY}, {"Tue.", "火曜日", SPX_WEEKDAY},
    {"Tuesday", "火曜日", SPX_WEEKDAY},
    {"Wed", "水曜日", SPX_WEEKDAY}, {"Wed.", "水曜日", SPX_WEEKDAY},
    {"Wednesday", "水曜日", SPX_WEEKDAY},
    {"Thu", "木曜日", SPX_WEEKDAY}, {"Thu.", "木曜日", SPX_WEEKDAY},
    {"Thur", "木曜日", SPX_WEEKDAY}, {"Thur.", "木曜日", SPX_WEEKDAY},
    {"Thurs", "木曜日", SPX_WEEKDAY}, {"Thurs.", "木曜日", SPX_WEEKDAY},
    {"Thursday", "木曜日", SPX_WEEKDAY},
    {"Fri", "金曜日", SPX_WEEKDAY}, {"Fri.", "金曜日", SPX_WEEKDAY},
    {"Friday", "金曜日", SPX_WEEKDAY},
    {"Sat", "土曜日", SPX_WEEKDAY}, {"Sat.", "土曜日", SPX_WEEKDAY},
    {"Saturday", "土曜日", SPX_WEEKDAY},
    {"Sun", "日曜日", SPX_WEEKDAY}, {"Sun.", "日曜日", SPX_WEEKDAY},
    {"Sunday", "日曜日", SPX_WEEKDAY},
    {"last week", "先週", SPX_RELATIVE_WEEK}, {"next week", "来週", SPX_RELATIVE_WEEK},
    {"day", "日", SPX_DAY},
    {"midday", "正午", SPX_NOON}, {"noon", "正午", SPX_NOON},
    {"afternoon", "午後", SPX_DAY_PART}, {"evening", "夕方", SPX_DAY_PART},
    {"morning", "朝", SPX_DAY_PART}, {"night", "夜", SPX_DAY_PART},
    {"A.M.", "午前", SPX_AM_PM}, {"a.m.", "午前", SPX_AM_PM}, {"AM", "午前", SPX_AM_PM},
    {"am", "午前", SPX_AM_PM}, {"P.M.", "午後", SPX_AM_PM}, {"p.m.", "午後", SPX_AM_PM},
    {"PM", "午後", SPX_AM_PM}, {"pm", "午後", SPX_AM_PM},
    {"AST", "AST", SPX_TIME_ZONE}, {"AT", "AT", SPX_TIME_ZONE}, {"BST", "BST", SPX_TIME_ZONE},
    {"BT", "BT", SPX_TIME_ZONE}, {"CDT", "CDT", SPX_TIME_ZONE}, {"CST", "CST", SPX_TIME_ZONE},
    {"CT", "CT", SPX_TIME_ZONE}, {"EDT", "EDT", SPX_TIME_ZONE}, {"EST", "EST", SPX_TIME_ZONE},
    {"ET", "ET", SPX_TIME_ZONE}, {"GMT", "GMT", SPX_TIME_ZONE}, {"HST", "HST", SPX_TIME_ZONE},
    {"JST", "JST", SPX_TIME_ZONE}, {"MDT", "MDT", SPX_TIME_ZONE}, {"MST", "MST", SPX_TIME_ZONE},
    {"MT", "MT", SPX_TIME_ZONE}, {"PST", "PST", SPX_TIME_ZONE}, {"PT", "PT", SPX_TIME_ZONE},
    {"WST", "WST", SPX_TIME_ZONE}, {"YST", "YST", SPX_TIME_ZONE}, {"YT", "YT", SPX_TIME_ZONE},
    {"Quarter", "", SPX_QUARTER}, {"quarter", "", SPX_QUARTER},
    {"Half", "", SPX_HALF}, {"half", "", SPX_HALF},
    {"past", "", SPX_PAST},
    {"o'clock", "", SPX_OCLOCK},
    {"minute after", "分", SPX_MINUTE_WORD}, {"minute past", "分", SPX_MINUTE_WORD},
    {"minute of", "分前", SPX_MINUTE_WORD}, {"minute to", "分前", SPX_MINUTE_WORD},
    {"Mid", "中頃", SPX_MID}, {"mid", "中頃", SPX_MID},
    {"Fiscal", "会計年度", SPX_FISCAL}, {"fiscal", "会計年度", SPX_FISCAL},
    {"GNP", "国民総生産", SPX_GNP},
    {"budget", "予算", SPX_BUDGET},
    {"the year", "", SPX_THE_YEAR},
    {"ON", "", SPX_ON}, {"On", "", SPX_ON}, {"on", "", SPX_ON},
    {"FIG.", "図", SPX_LABEL_BEFORE}, {"Fig.", "図", SPX_LABEL_BEFORE},
    {"FIGS.", "図", SPX_LABEL_BEFORE}, {"Figure", "図", SPX_LABEL_BEFORE},
    {"No.", "No.", SPX_LABEL_BEFORE}, {"Number", "ナンバー", SPX_LABEL_BEFORE},
    {"number", "ナンバー", SPX_LABEL_BEFORE}, {"Part", "パート", SPX_LABEL_BEFORE},
    {"Step", "ステップ", SPX_LABEL_BEFORE}, {"step", "ステップ", SPX_LABEL_BEFORE},
    {"Table", "表", SPX_LABEL_BEFORE},
    {"Article", "条", SPX_LABEL_ORDINAL}, {"Chap.", "章", SPX_LABEL_ORDINAL},
    {"Chapter", "章", SPX_LABEL_ORDINAL}, {"Clause", "節", SPX_LABEL_ORDINAL},
    {"Paragraph", "節", SPX_LABEL_ORDINAL}, {"Section", "節", SPX_LABEL_ORDINAL},
    {"Column", "桁", SPX_LABEL_ORDINAL}, {"Field", "フィールド", SPX_LABEL_ORDINAL},
    {"Item", "項", SPX_LABEL_ORDINAL}, {"Lesson", "課", SPX_LABEL_ORDINAL},
    {"Line", "行", SPX_LABEL_ORDINAL}, {"line", "行", SPX_LABEL_ORDINAL},
    {"Part", "部", SPX_LABEL_ORDINAL}, {"part", "部", SPX_LABEL_ORDINAL},
    {"Vol.", "巻", SPX_LABEL_ORDINAL}, {"vol.", "巻", SPX_LABEL_ORDINAL},
    {"Volume", "巻", SPX_LABEL_ORDINAL},
    {"Block", "ブロック", SPX_LABEL_AFTER}, {"no.", "番", SPX_LABEL_AFTER},
    {"p.", "ページ", SPX_LABEL_AFTER}, {"PAGE", "ページ", SPX_LABEL_AFTER},
    {"Page", "ページ", SPX_LABEL_AFTER}, {"page", "ページ", SPX_LABEL_AFTER},
    {"Pound", "ポンド", SPX_LABEL_AFTER}, {"pound", "ポンド", SPX_LABEL_AFTER},
    {"Rm.", "号室", SPX_LABEL_AFTER}, {"Room", "号室", SPX_LABEL_AFTER},
    {"Application No.", "出願番号第", SPX_PATENT_DOCUMENT},
    {"application No.", "出願番号第", SPX_PATENT_DOCUMENT},
    {"Application of Ser. No.", "出願番号第", SPX_PATENT_DOCUMENT},
    {"application of Ser. No.", "出願番号第", SPX_PATENT_DOCUMENT},
    {"Application Ser. No.", "出願番号第", SPX_PATENT_DOCUMENT},
    {"application Ser. No.", "出願番号第", SPX_PATENT_DOCUMENT},
    {"Ser. No.", "出願番号第", SPX_PATENT_DOCUMENT},
    {"Copending application U.S. Ser. No.", "同時係属米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"copending application U.S. Ser. No.", "同時係属米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"International Application No.", "国際出願番号第", SPX_PATENT_DOCUMENT},
    {"international application No.", "国際出願番号第", SPX_PATENT_DOCUMENT},
    {"PCT application Ser. No.", "国際出願番号第", SPX_PATENT_DOCUMENT},
    {"International Patent Application WO", "国際特許出願公開第WO", SPX_PATENT_DOCUMENT},
    {"international patent application WO", "国際特許出願公開第WO", SPX_PATENT_DOCUMENT},
    {"Parent U.S. Ser. No.", "親出願番号第", SPX_PATENT_DOCUMENT},
    {"parent U.S. Ser. No.", "親出願番号第", SPX_PATENT_DOCUMENT},
    {"Pending U.S. patent applications Ser. No.", "係属中米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"pending U.S. patent applications Ser. No.", "係属中米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"U.S. Pat No.", "米国特許第", SPX_PATENT_DOCUMENT},
    {"U.S. Pat. No.", "米国特許第", SPX_PATENT_DOCUMENT},
    {"U.S. Patent No.", "米国特許第", SPX_PATENT_DOCUMENT},
    {"U.S. patent No.", "米国特許第", SPX_PATENT_DOCUMENT},
    {"United States Patent No.", "米国特許第", SPX_PATENT_DOCUMENT},
    {"United States patent No.", "米国特許第", SPX_PATENT_DOCUMENT},
    {"U.S. Patent Application Ser. No.", "米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"U.S. Patent application Ser. No.", "米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"U.S. patent application Ser. No.", "米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"U.S. Ser. No.", "米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"United States Patent Application Ser. No.", "米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"United States Patent application Ser. No.", "米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"United States patent application Ser. No.", "米国特許出願番号第", SPX_PATENT_DOCUMENT},
    {"Claim", "請求項", SPX_CLAIM}, {"claim", "請求項", SPX_CLAIM},
    {"$to", "", SPX_RANGE_TO},
    {", filed", "出願", SPX_FILED}, {"filed", "出願", SPX_FILED},
    {"Av.", "通り", SPX_STREET}, {"Avenue", "通り", SPX_STREET}, {"Str.", "通り", SPX_STREET},
    {"Street", "通り", SPX_STREET},
    // Kinds of place after a name (Rakai District: Rakai地区).
    {"District", "地区", SPX_PLACE}, {"County", "郡", SPX_PLACE}, {"Province", "州", SPX_PLACE},
    {"River", "川", SPX_PLACE}, {"Island", "島", SPX_PLACE}, {"Bay", "湾", SPX_PLACE},
    {"Bank", "銀行", SPX_BANK},
    {"Branch", "支店", SPX_BRANCH}, {"branch", "支店", SPX_BRANCH},
    {"M.D.", "博士", SPX_DEGREE}, {"Ph.D.", "博士", SPX_DEGREE},
    {"Ambassador", "大使", SPX_TITLE}, {"Chief Cabinet Secretary", "官房長官", SPX_TITLE},
    {"Defense Secretary", "国防長官", SPX_TITLE}, {"Finance Minister", "大蔵大臣", SPX_TITLE},
    {"Foreign Minister", "外務大臣", SPX_TITLE}, {"Prime Minister", "首相", SPX_TITLE},
    {"Primer", "首相", SPX_TITLE}, {"Secretary of State", "国務長官", SPX_TITLE},
    {"President", "大統領", SPX_TITLE}, {"president", "大統領", SPX_TITLE},
    {"Vice President", "副大統領", SPX_TITLE}, {"Senator", "上院議員", SPX_TITLE},
    {"Governor", "知事", SPX_TITLE},
    {"Queen", "女王", SPX_TITLE},
    // Titles written before a surname alone, and the fiscal year by its short
    // and long names.
    {"Dr.", "博士", SPX_COURTESY}, {"Mr.", "氏", SPX_COURTESY}, {"Mrs.", "夫人", SPX_COURTESY},
    {"Ms.", "氏", SPX_COURTESY}, {"Prof.", "教授", SPX_COURTESY},
    {"Dr", "博士", SPX_COURTESY}, {"Mr", "氏", SPX_COURTESY}, {"Mrs", "夫人", SPX_COURTESY},
    {"Ms", "氏", SPX_COURTESY},
    {"FY", "年度", SPX_FISCAL_YEAR}, {"fiscal year", "年度", SPX_FISCAL_YEAR},
    {"Fiscal Year", "年度", SPX_FISCAL_YEAR},
    // Counts of times, alone or in a span (three times a week: 週に3回), and
    // every so many units of time (every 5 minutes: 5分ごとに).
    {"times", "回", SPX_TIMES},
    {"a day", "1日", SPX_PER_PERIOD}, {"per day", "1日", SPX_PER_PERIOD},
    {"a week", "週", SPX_PER_PERIOD}, {"per week", "週", SPX_PER_PERIOD},
    {"a month", "月", SPX_PER_PERIOD}, {"per month", "月", SPX_PER_PERIOD},
    {"a year", "年", SPX_PER_PERIOD}, {"per year", "年", SPX_PER_PERIOD},
    {"an hour", "1時間", SPX_PER_PERIOD}, {"per hour", "1時間", SPX_PER_PERIOD},
    {"a minute", "1分", SPX_PER_PERIOD}, {"per minute", "1分", SPX_PER_PERIOD},
    {"a second", "1秒", SPX_PER_PERIOD}, {"per second", "1秒", SPX_PER_PERIOD},
    {"every", "", SPX_EVERY}, {"Every", "", SPX_EVERY},
    {"seconds", "秒", SPX_TIME_UNITS}, {"minutes", "分", SPX_TIME_UNITS},
    {"hours", "時間", SPX_TIME_UNITS}, {"days", "日", SPX_TIME_UNITS},
    {"weeks", "週間", SPX_TIME_UNITS}, {"months", "か月", SPX_TIME_UNITS},
    {"years", "年", SPX_TIME_UNITS},
    {"few", "", SPX_FEW},
    {"ago", "前", SPX_AGO},
};
// clang-format on

constexpr int kCount = static_cast<int>(std::size(kKeywords));

// The first word of a key or text: the bytes before the first delimiter
// (empty when it begins with one).
std::string_view first_word(const char* s) {
    // The scan has no length limit and relies on spx_is_delimiter() accepting the closing NUL.
    // Keys and texts go through the same scan, which is what makes their first words comparable:
    // "Mayor" yields "Mayor" and so never meets the key "May".
    size_t n = 0;
    while (!spx_is_delimiter(s[n]))
        ++n;
    // The view points into s without copying, so it is valid only as long as s is. Keys are
    // literals, and the caller's text is viewed only during the look-up.
    return {s, n};
}

// Lowers A to Z only, by ASCII arithmetic: 'T' is 84 and becomes 116, which is 't'. Other bytes
// pass unchanged. The unsigned parameter keeps bytes from 0x80 up positive where char is signed,
// so they sort after the ASCII ones, and the locale has no influence on the order.
int fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

// Orders first words by their case-folded bytes.
int compare_words(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    // The first differing byte decides, and the sign of the difference is the order: "Mar" against
    // "may" gives 'r' - 'y' = 114 - 121 = -7. "The" and "the" show no difference and compare
    // equal.
    for (size_t i = 0; i < n; ++i)
        if (int d = fold(a[i]) - fold(b[i]))
            return d;
    // When the common bytes agree, the shorter word comes first: "Jan" with 3 bytes against
    // "January" with 7 gives -1. The sizes are compared and not subtracted, because they are
    // unsigned and 3 - 7 would wrap to a huge value.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Record indexes sorted by first word; records with the same first word keep
// their table order.
const std::array<int, kCount>& sorted_index() {
    // Built at the first call and kept for the life of the program; the language runs the
    // initialiser once even when several threads arrive together. Nothing writes to the array
    // afterwards, so the reference handed out stays valid.
    static const std::array<int, kCount> index = [] {
        std::array<int, kCount> a{};
        // Starts with each record number once, in table order, so the sort only has to rearrange
        // them.
        for (int i = 0; i < kCount; ++i)
            a[i] = i;
        // The sort has to be stable, because several keys share a first word and spx_keyword()
        // settles most matches of equal length by the order in which it meets them. "Part" as
        // SPX_LABEL_BEFORE thus stays ahead of "Part" as SPX_LABEL_ORDINAL, and both stay ahead of
        // "part".
        std::stable_sort(a.begin(), a.end(), [](int x, int y) {
            return compare_words(first_word(kKeywords[x].key), first_word(kKeywords[y].key)) < 0;
        });
        return a;
    }();
    return index;
}

}  // namespace

// Counts records, not distinct wordings: "Part" stands in the table twice and counts as two.
int spx_keyword_count() {
    return kCount;
}

// Finds the longest key that text begins with, by a binary search for the records sharing its
// first word and then a comparison of the full key within that group. Returns the record's kind,
// with *length set to the key's length in bytes. On 0 both outputs are left unwritten, so callers
// must test the return value before reading them.
int spx_keyword(const char* text, int* length, const char** rendering) {
    const auto& index = sorted_index();
    std::string_view word = first_word(text);
    // equal_range hands the comparator a record number and the sought value in either order, so
    // -1, which no record has, stands for the text on whichever side it appears. The order must be
    // the one the index was sorted by, or the binary search would miss records. When no key has
    // this first word, lo equals hi.
    auto [lo, hi] = std::equal_range(index.begin(), index.end(), -1, [&](int x, int y) {
        std::string_view a = x < 0 ? word : first_word(kKeywords[x].key);
        std::string_view b = y < 0 ? word : first_word(kKeywords[y].key);
        return compare_words(a, b) < 0;
    });
    const Keyword* best = nullptr;
    int bestLength = 0;
    // The group is only a list of candidates, since it ignores case and looks at one word;
    // dic_word_compare() decides on the full key. Every candidate is tried, because the index is
    // not ordered by key length. For a text beginning "the year", the key "the" can be taken with
    // 3 bytes and is then replaced by "the year" with 8.
    for (auto it = lo; it != hi; ++it) {
        const Keyword& k = kKeywords[*it];
        int n = static_cast<int>(std::strlen(k.key));
        if (dic_word_compare(text, k.key, n) != 0)
            continue;
        // "Part" is both a label before the number and an ordinal label; the
        // ordinal reading ("第5部") is the one kept.
        if (n > bestLength || (n == bestLength && k.kind == SPX_LABEL_ORDINAL)) {
            // For "Part 5" the SPX_LABEL_BEFORE record comes first and is taken with 4 bytes; the
            // SPX_LABEL_ORDINAL record then ties at 4 and replaces it. Met in the opposite order,
            // the SPX_LABEL_BEFORE record would fail the tie test, so this choice does not depend
            // on table order.
            best = &k;
            bestLength = n;
        }
    }
    // Reached with null both for an empty range and for a group in which no full key matched.
    if (!best)
        return 0;
    *length = bestLength;
    *rendering = best->rendering;
    return best->kind;
}

// The head of an entry text: weight, part of speech, flags, features,
// conjugation type and equivalent; variant linking; the size of the areas.
#include "tables.h"

#include "platform/status.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One head and its expected outcome. stem is the equivalent after its conjugation ending has been
// cut off; the columns from weight to stem count only when status is 0.
struct HeadCase {
    const char* text;
    int status;
    char weight;
    const char* pos;
    int conj;
    const char* stem;
    std::vector<std::string> reports;
};

// A head is a weight character, four letters for the part of speech, then flags, restriction,
// features and conjugation letter, each behind a colon, and the equivalent in braces. In
// "+vt1s::::K{書く}" the three middle fields are empty, K gives type 2 and its ending is cut,
// leaving 書. With 書いた the ending does not match, so the text is kept whole and reported. The digit
// that starts a report does not decide the status: that mismatch has a 2 and still compiles.
TEST(CompileSense, Head) {
    const HeadCase cases[] = {
        {" nous::::{本}", 0, ' ', "nous", 0, "本", {"1:活用型コ－ドが指定されていません"}},
        {" nous:::: {本}", 0, ' ', "nous", 0, "本", {}},  // a blank is type 0
        {"?nous:::: {本}", 0, ' ', "nous", 0, "本", {"1:ウエイトコードが不正です"}},
        {"本nous:::: {本}", 0, ' ', "nous", 0, "本", {"1:ウエイトコードが不正です"}},
        {"+vt1s::::K{書く}", 0, '+', "vt1s", 2, "書", {}},
        {"+vt1s::::K{書いた}", 0, '+', "vt1s", 2, "書いた", {"2:訳語の語尾と活用型が一致しません"}},
        {"+vt1s::::E{}", 0, '+', "vt1s", 13, "", {"2:訳語の語尾と活用型が一致しません"}},
        {"-vt1s::::X{勉強する}", 0, '-', "vt1s", 14, "勉強", {}},
        {" adj::::A {高い}", 0, ' ', "adj", 17, "高", {}},
        {" noul:::: {本}", 0, ' ', "noul", 0, "本", {}},  // kept as written
        {" xyzs:::: {本}", 0, ' ', "nous", 0, "本", {"1:SWCコードが不正です"}},
        {" nouss:::: {本}", 0, ' ', "nous", 0, "本", {"1:SWCコードが不正です"}},
        {" :::: {本}", 0, ' ', "nous", 0, "本", {"1:SWCコードが不正です"}},
        // Double-byte characters whose second byte is '\' or '}' end nothing.
        {" nous:::: {ソ表}", 0, ' ', "nous", 0, "ソ表", {}},
        {" nous:::: {±}", 0, ' ', "nous", 0, "±", {}},
        {" nous:::: {a\\}b}", 0, ' ', "nous", 0, "a}b", {}},
        {" nous:::: {a  b}", 0, ' ', "nous", 0, "a  b", {"1:空白文字が連続しています"}},
        // Failures of the head.
        {"",
         ENT_BAD_HEAD,
         0,
         "",
         0,
         "",
         {"1:ウエイトコードが不正です", "2:書式に誤りがあります (以降を無視します)"}},
        {" nous", ENT_BAD_HEAD, 0, "", 0, "", {"2:書式に誤りがあります (以降を無視します)"}},
        {" nous:", ENT_BAD_HEAD, 0, "", 0, "", {"2:書式に誤りがあります (以降を無視します)"}},
        {" nous::", ENT_BAD_HEAD, 0, "", 0, "", {"2:書式に誤りがあります (以降を無視します)"}},
        {" nous::: {本}",
         ENT_BAD_HEAD,
         0,
         "",
         0,
         "",
         {"2:書式に誤りがあります (以降を無視します)"}},
        {" nous:::: 本", ENT_BAD_HEAD, 0, "", 0, "", {"2:訳語の指定がありません"}},
        {" nous::::", ENT_BAD_HEAD, 0, "", 0, "", {"2:訳語の指定がありません"}},
        {" nous:::: {本", ENT_BAD_HEAD, 0, "", 0, "", {"2:訳語が { } で囲まれていません"}},
        {" nous::::@{本}",
         ENT_BAD_HEAD,
         0,
         "",
         0,
         "",
         {"2:指定された活用型コ－ドは無効です", "2:訳語の指定がありません"}},
    };
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(c.text);
        // New areas for each case, because the offsets and counts below assume that only the
        // headword, 5 bytes with its NUL, is stored before the call.
        Areas areas;
        Reports reports;
        EXPECT_EQ(ent_compile_sense(c.text, &areas.a, 0), c.status);
        EXPECT_EQ(reports.all(), c.reports);
        if (c.status != 0) {
            // Nothing of a rejected sense stays in the areas.
            EXPECT_EQ(areas.a.poolUsed, 5);
            EXPECT_EQ(areas.a.listCount, 0);
            // The other columns of a failing case are fillers, so the record is not compared.
            continue;
        }
        const SenseRecord& s = areas.senses[0];
        EXPECT_EQ(s.weight, static_cast<uint8_t>(c.weight));
        EXPECT_STREQ(s.pos, c.pos);
        EXPECT_EQ(s.conj, c.conj);
        EXPECT_EQ(s.equivalent, 5);  // right behind the headword
        EXPECT_EQ(areas.text(s.equivalent), c.stem);
        // None of these texts has a case frame, so neither the record nor the areas may count one.
        EXPECT_EQ(s.caseCount, 0);
        EXPECT_EQ(areas.a.caseCount, 0);
    }
}

// One pair of flag fields. The result is spread over two words and a number: word1 is compared
// with flags, restrictionWord with restriction, and field with the number taken from a lowercase
// field letter.
struct FlagCase {
    const char* flags;
    const char* restriction;
    uint32_t word1;
    uint32_t restrictionWord;
    int field;
    std::vector<std::string> reports;
};

// Letters of the dictionary field can land in either word: D sets 0x10000 in the restriction word,
// where x from the restriction field adds 0x4000000, while the rejected y adds nothing. A field
// letter also sets 0x20000 in the first word, which is the only trace of d, whose number is 0. An
// invalid letter does not stop the ones after it, as 本N still sets the bit of N.
TEST(CompileSense, DictionaryAndRestrictionFlags) {
    const char* badFlag = "2:この辞書フラグは無効です";
    const FlagCase cases[] = {
        {"N", "", 0x80000000, 0, 0, {}},
        {"PGBCRUXLMS",
         "",
         0x40000 | 0x80000 | 0x4000 | 0x10000000 | 0x2000 | 0x1000 | 0x200 | 0x400000 | 0x800000 |
             0x20000000,
         0,
         0,
         {}},
        {"TZIWOHFAEVJ",
         "",
         0x10 | 0x20 | 0x80 | 0x40 | 0x1000000 | 0x100 | 0x8000 | 0x4000000 | 0x2000000 | 0x8 |
             0x8000000,
         0,
         0,
         {}},
        {"DQ&/%#$", "", 0, 0x10000 | 0x4 | 0x80 | 0x40 | 0x20 | 0x10 | 0x8, 0, {}},
        {"Nc", "", 0x80000000 | 0x20000, 0, 1, {}},
        {"o", "", 0x20000, 0, 15, {}},
        {"d", "", 0x20000, 0, 0, {}},                         // a field letter without a number
        {"ab", "", 0x20000, 0, 6, {badFlag}},                 // only one field letter
        {"N*P*", "", 0x80000000 | 0x40000, 0, 0, {badFlag}},  // reported once
        {"本N", "", 0x80000000, 0, 0, {badFlag}},
        {"", "x?!%$", 0, 0xDC000000, 0, {}},
        {"D", "xy", 0, 0x4000000 | 0x10000, 0, {"2:この限定フラグは無効です"}},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " / " << c.restriction);
        // The blank before the brace is the conjugation code for type 0. Without it each case
        // would also get the report that no type is given, and the comparison of reports would
        // fail.
        std::string text = std::string(" nous:") + c.flags + ":" + c.restriction + ":: {本}";
        Areas areas;
        Reports reports;
        // Invalid flags are reported but do not fail the sense.
        ASSERT_EQ(ent_compile_sense(text.c_str(), &areas.a, 0), 0);
        EXPECT_EQ(areas.senses[0].flags, c.word1);
        EXPECT_EQ(areas.senses[0].restriction, c.restrictionWord);
        EXPECT_EQ(areas.senses[0].field, c.field);
        EXPECT_EQ(reports.all(), c.reports);
    }
}

// One feature field. A known name is listed by its code, a quoted string by the negated pool
// offset of its text, so -5 means the string right behind the headword.
struct FeatureCase {
    const char* features;
    std::vector<int16_t> list;
    int poolUsed;  // headword 5 bytes + quoted strings + the stem 本 (3 bytes)
    std::vector<std::string> reports;
};

// Names match by exact case, so human is reported as unknown and leaves no entry, while empty
// items and empty quotes are skipped without a report. For "abc",UNIT,"de" the first string fills
// offsets 5 to 8 and the second starts at 9 and ends at 11; the stem brings the pool to 15. A
// string with a faulty closing quote is reported but still stored: "ab"c keeps ab"c, which takes 5
// bytes with its NUL.
TEST(CompileSense, SemanticFeatures) {
    const char* unknown = "1:対応する意味素性が存在しません";
    const char* unquoted = "1:文字列意味素性が \"\" で囲まれていません";
    const FeatureCase cases[] = {
        {"HUMAN,ANIMATE", {kHuman, kAnimate}, 8, {}},
        {"HUMAN,NOPE,human", {kHuman}, 8, {unknown, unknown}},
        {"\"abc\",\"abc\"", {-5, -5}, 12, {}},  // one copy, two equal entries
        {"\"abc\",UNIT,\"de\"", {-5, kUnit, -9}, 15, {}},
        {"\"abc", {-5}, 12, {unquoted}},
        {"\"ab\"c", {-5}, 13, {unquoted}},
        {",,\"\",", {}, 8, {}},
    };
    for (const FeatureCase& c : cases) {
        SCOPED_TRACE(c.features);
        std::string text = std::string(" nous:::") + c.features + ": {本}";
        Areas areas;
        Reports reports;
        ASSERT_EQ(ent_compile_sense(text.c_str(), &areas.a, 0), 0);
        const SenseRecord& s = areas.senses[0];
        // The whole used part of the list is compared, so an entry left behind by a dropped name
        // would show up here.
        EXPECT_EQ(std::vector<int16_t>(areas.list, areas.list + areas.a.listCount), c.list);
        EXPECT_EQ(s.featureCount, c.list.size());
        // The start index is 0 even when the sense has no features.
        EXPECT_EQ(s.firstFeature, 0);
        EXPECT_EQ(areas.a.poolUsed, c.poolUsed);
        EXPECT_EQ(reports.all(), c.reports);
    }
    Areas areas;
    // An escaped double quote does not close the string.
    ASSERT_EQ(ent_compile_sense(" nous:::\"abc\",\"ab\\\"c\": {本}", &areas.a, 0), 0);
    EXPECT_EQ(areas.a.listCount, 2);
    // The backslash stays in a stored string, unlike in an equivalent, where a\}b becomes a}b. The
    // offset is 9 because "abc" and its NUL come first.
    EXPECT_EQ(areas.text(9), "ab\\\"c");
}

// A quoted string is looked for among those already in the pool, including strings from earlier
// senses. The list entries are not shared: each sense appends its own, even when they point to the
// same text.
TEST(CompileSense, QuotedStringsAreSharedAcrossTheSensesOfAnEntry) {
    Areas areas;
    ASSERT_EQ(ent_compile_sense(" nous:::\"abc\": {本}", &areas.a, 0), 0);
    int used = areas.a.poolUsed;
    ASSERT_EQ(ent_compile_sense(" nous:::HUMAN,\"abc\": {本}", &areas.a, 1), 0);
    EXPECT_EQ(areas.a.poolUsed, used + 3);  // only the second stem
    // List index 0 belongs to the first sense, so this one starts at 1.
    EXPECT_EQ(areas.senses[1].firstFeature, 1);
    EXPECT_EQ(areas.list[1], kHuman);
    EXPECT_EQ(areas.list[2], -5);
}

// group and twin each hold the index of an earlier matching sense, or the sense's own index if
// there is none. A group needs the same weight and part of speech, with a final n counted as s; a
// twin must also agree in restriction word, features and cases. Sense 3 therefore joins group 0
// through its weight and part of speech but has sense 2 as its twin, since both carry x.
TEST(CompileSense, VariantGroupsAndTwins) {
    struct Step {
        const char* text;
        int group;
        int twin;
    } steps[] = {
        {" nous::::{本}", 0, 0},
        {" nous::::{書物}", 0, 0},          // same restriction, field, features, cases
        {" nous::x::{冊}", 0, 2},           // another restriction word
        {" noun::x::{巻}", 0, 2},           // n counts as s; twin of 2
        {"+nous::::{本}", 4, 4},            // another weight
        {"+nous:::: {本} [ON]", 4, 5},      // another case frame
        {"+nous:::: {本} [ON]{を}", 4, 5},  // okurigana is not compared
        {"+noup::::{本}", 7, 7},            // another fourth letter
    };
    Areas areas;
    // The order matters, because a sense can only be linked to records compiled before it. Eight
    // steps fill the records of the default areas.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(steps[i].text);
        ASSERT_EQ(ent_compile_sense(steps[i].text, &areas.a, i), 0);
        EXPECT_EQ(areas.senses[i].group, steps[i].group);
        EXPECT_EQ(areas.senses[i].twin, steps[i].twin);
    }
}

// Each sense appends two list entries, so the first has its feature at index 0 and the fourth at
// index 6. They are still twins, which a comparison of the start indexes would miss. In the last
// step the colon mark changes the word byte from 1 to 17, and that alone makes the sense its own
// twin.
TEST(CompileSense, TwinsCompareFeatureAndCaseEntriesByValue) {
    struct Step {
        const char* text;
        int twin;
    } steps[] = {
        {" nous:::HUMAN: {本} [O(of)N]", 0},
        {" nous:::ANIMATE: {本} [O(of)N]", 1},  // another feature
        {" nous:::HUMAN: {本} [O(to)N]", 2},    // another restriction word
        {" nous:::HUMAN: {本} [O(of)N]", 0},    // equal entries at other indexes
        {" nous:::HUMAN: {本} [O(of)N:x]", 4},  // another word byte
    };
    Areas areas;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(steps[i].text);
        ASSERT_EQ(ent_compile_sense(steps[i].text, &areas.a, i), 0);
        EXPECT_EQ(areas.senses[i].group, 0);
        EXPECT_EQ(areas.senses[i].twin, steps[i].twin);
    }
}

// One text with three area sizes, of which at most one is made small, so that the name tells which
// limit is reached.
struct CapacityCase {
    const char* name;
    int caseCapacity, listCapacity, poolCapacity;
    std::string text;
};

// The first sense leaves 8 pool bytes in use: 5 for the headword and 3 for 前. With a capacity of
// 12, 本本本 needs 7 more and does not fit. In the first case [ON] takes the only slot and [CA] finds
// none, so the failure comes after part of the sense has been stored and that part must be undone.
TEST(CompileSense, AreasThatCannotTakeTheEntryFailWithoutWritingPastThem) {
    const CapacityCase cases[] = {
        {"cases", 1, 80, 512, " nous:::: {本} [ON] [CA]"},
        {"list", 40, 2, 512, " nous:::HUMAN,ANIMATE,MATTER: {本}"},
        {"list in a frame", 40, 2, 512, " nous:::HUMAN: {本} [ON<UNIT,MATTER>]"},
        {"pool for the stem", 40, 80, 12, " nous:::: {本本本}"},
        {"pool for a string", 40, 80, 12, " nous:::\"abcdef\": {本}"},
        {"pool for okurigana", 40, 80, 12, " nous:::: {本} [ON]{をを}"},
        {"overlong equivalent", 40, 80, 512, " nous:::: {" + std::string(3000, 'a') + "}"},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        Areas areas(c.caseCapacity, c.listCapacity, c.poolCapacity);
        ASSERT_EQ(ent_compile_sense(" nous::::{前}", &areas.a, 0), 0);
        // A copy of the counters after a good sense; comparing with it shows that a failure goes
        // back to this state and not to empty areas.
        EntryAreas before = areas.a;
        EXPECT_EQ(ent_compile_sense(c.text.c_str(), &areas.a, 1), ST_CAPACITY);
        EXPECT_EQ(areas.a.caseCount, before.caseCount);
        EXPECT_EQ(areas.a.listCount, before.listCount);
        EXPECT_EQ(areas.a.poolUsed, before.poolUsed);
        EXPECT_EQ(areas.senses[1].pos[0], '\0');  // the sense is not written
    }
}

TEST(CompileSense, IndexesThatDoNotFitTheirByteAreRefused) {
    // 300 list entries exist already: a sense's features cannot start at 300.
    static int16_t list[400];
    static CaseSlot cases[300];
    SenseRecord senses[2]{};
    char pool[64] = "word";
    // The list has 400 places with 300 in use, and the pool holds the 5 bytes of the headword.
    // There is room left, so a refusal below comes from the size of the index and not from a full
    // area.
    EntryAreas a{senses, 2, cases, 300, 0, list, 400, 300, pool, 64, 5};
    // Stored in a byte, 300 would become 44 and point to the entries of another sense.
    EXPECT_EQ(ent_compile_sense(" nous:::HUMAN: {本}", &a, 0), ST_CAPACITY);
    // The start of a frame's list entries is under the same limit as the start of the features.
    EXPECT_EQ(ent_compile_sense(" nous:::: {本} [O(of)N]", &a, 0), ST_CAPACITY);
    EXPECT_EQ(ent_compile_sense(" nous:::: {本}", &a, 0), 0);  // nothing needs an index
    a.listCount = 0;
    // The largest index a byte can hold is 255, so the frame is refused although the area has 300
    // slots.
    a.caseCount = 256;
    EXPECT_EQ(ent_compile_sense(" nous:::: {本} [ON]", &a, 0), ST_CAPACITY);
    EXPECT_EQ(a.caseCount, 256);
}

TEST(CompileSense, BadRecordIndexAndEmptyPool) {
    Areas areas;
    // The default areas have eight records, so 8 is the first index past the end.
    EXPECT_EQ(ent_compile_sense(" nous:::: {本}", &areas.a, 8), ST_BAD_ARG);
    EXPECT_EQ(ent_compile_sense(" nous:::: {本}", &areas.a, -1), ST_BAD_ARG);
    // A quoted string at pool offset 0 could not be told from "no feature".
    areas.a.poolUsed = 0;
    EXPECT_EQ(ent_compile_sense(" nous:::\"abc\": {本}", &areas.a, 0), ST_CAPACITY);
}

}  // namespace

#include "dict/records/keydict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include <unistd.h>

#include "dict/records/keycmp.h"
#include "dict/records/keydict_writer.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

// An entry whose items name its records: item i has code 16 * (i + 1) and
// points at record i % records.
DkyEntry entry(const std::string& hw, int32_t firstRecord, int records = 1, int items = 1) {
    DkyEntry e;
    e.headword = hw;
    for (int i = 0; i < records; ++i)
        e.records.push_back(firstRecord + i * 4);
    for (int i = 0; i < items; ++i)
        e.items.push_back({uint16_t(16 * (i + 1)), uint8_t(i % std::max(records, 1)), uint8_t(i)});
    return e;
}

std::vector<KeyItem> current_items() {
    KeyItem items[DKY_MAX_ITEMS];
    int n = dky_items(items);
    if (n < 0)
        return {};
    return std::vector<KeyItem>(items, items + n);
}

// Checks that the current entry's items are those written for e.
void expect_items_of(const DkyEntry& e) {
    std::vector<KeyItem> items = current_items();
    ASSERT_EQ(items.size(), e.items.size()) << e.headword;
    for (size_t i = 0; i < items.size(); ++i) {
        int32_t stored = e.records[e.items[i].record];
        EXPECT_EQ(items[i].code, e.items[i].code);
        EXPECT_EQ(items[i].last, e.items[i].last);
        EXPECT_EQ(items[i].kind, stored >= 0 ? 0x80 : 0x40);
        EXPECT_EQ(items[i].record, stored >= 0 ? stored : ~stored);
    }
}

// A few hundred headwords: mixed case, multi-word keys, Shift-JIS, and runs of
// long headwords that share their first 14 bytes across several pages.
std::vector<DkyEntry> sample_entries() {
    std::vector<DkyEntry> v;
    const char* words[] = {"a",    "A",        "apple",        "Apple",    "APPLE", "book",
                           "take", "take off", "take care of", "takeover", "the",   "The",
                           "US",   "us",       "run",          "running",  "ran",   "本",
                           "日本", "-ness",    "'s",           "x-ray"};
    int32_t rec = 24;
    for (const char* w : words)
        v.push_back(entry(w, rec += 40, 1 + int(v.size() % 3), 1 + int(v.size() % 4)));
    for (int i = 0; i < 300; ++i) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "internationalisation%03d", i);
        v.push_back(entry(buf, rec += 40, 2, 3));
        std::snprintf(buf, sizeof buf, "word%03d", i);
        v.push_back(entry(buf, rec += 40));
    }
    return v;
}

std::vector<std::string> sorted_headwords(const std::vector<DkyEntry>& v) {
    std::vector<std::string> hw;
    for (const DkyEntry& e : v)
        hw.push_back(e.headword);
    std::sort(hw.begin(), hw.end(), [](const std::string& a, const std::string& b) {
        return dic_key_order(a.c_str(), b.c_str()) < 0;
    });
    return hw;
}

class KeyDictTest : public ::testing::Test {
protected:
    void TearDown() override {
        dky_close();
        dic_set_case_mode(DIC_CASE_EXACT);
    }
    std::string write(const std::string& name, const std::vector<DkyEntry>& v) {
        std::string stem = dir_.file(name);
        EXPECT_EQ(dky_write(stem.c_str(), v), 0);
        return stem;
    }
    // Every headword the merged dictionary yields from the start.
    std::vector<std::string> walk() {
        std::vector<std::string> out;
        EXPECT_EQ(dky_find("", 0), nullptr);
        for (const char* hw = dky_next(); hw; hw = dky_next())
            out.push_back(hw);
        return out;
    }
    TempDir dir_;
};

TEST_F(KeyDictTest, EveryHeadwordIsFoundWithItsItems) {
    std::vector<DkyEntry> v = sample_entries();
    ASSERT_EQ(dky_open(write("sys", v).c_str(), nullptr), 0);
    for (const DkyEntry& e : v) {
        const char* hw = dky_find(e.headword.c_str(), int(e.headword.size()));
        ASSERT_NE(hw, nullptr) << e.headword;
        EXPECT_EQ(std::string(hw), e.headword);
        expect_items_of(e);
        EXPECT_EQ(dky_marked(), 0);
    }
    EXPECT_EQ(dky_find("apples", 6), nullptr);
    EXPECT_EQ(dky_find("internationalisation", 20), nullptr);
    EXPECT_EQ(dky_find("zzz", 3), nullptr);
}

TEST_F(KeyDictTest, EnumerationWalksTheKeysInFileOrder) {
    std::vector<DkyEntry> v = sample_entries();
    ASSERT_EQ(dky_open(write("sys", v).c_str(), nullptr), 0);
    EXPECT_EQ(walk(), sorted_headwords(v));
    // After a find the walk goes on with the following keys.
    ASSERT_NE(dky_find("take", 4), nullptr);
    EXPECT_STREQ(dky_next(), "take care of");
    EXPECT_STREQ(dky_next(), "take off");
    EXPECT_STREQ(dky_next(), "takeover");
}

TEST_F(KeyDictTest, KeyTextGoesOnBeyondTheKeyLength) {
    std::vector<DkyEntry> v = {entry("take off", 24), entry("take", 64), entry("tale", 104)};
    ASSERT_EQ(dky_open(write("sys", v).c_str(), nullptr), 0);
    // The text is the sentence: "take" is the first word, "take off" follows.
    const char* text = "take off the hat";
    EXPECT_STREQ(dky_find(text, 4), "take");
    EXPECT_STREQ(dky_next(), "take off");
}

TEST_F(KeyDictTest, CaseModesOfTheSearch) {
    std::vector<DkyEntry> v = {entry("the", 24), entry("apple", 64), entry("Bob", 104)};
    ASSERT_EQ(dky_open(write("sys", v).c_str(), nullptr), 0);
    struct Case {
        int mode;
        const char* key;
        const char* found;
    } cases[] = {
        {0, "the", "the"}, {0, "The", nullptr},   {1, "The", "the"},   {1, "THE", nullptr},
        {2, "THE", "the"}, {2, "APPLE", "apple"}, {0, "bob", nullptr}, {2, "bob", "Bob"},
    };
    for (const Case& c : cases) {
        dic_set_case_mode(c.mode);
        const char* hw = dky_find(c.key, int(std::strlen(c.key)));
        if (c.found) {
            ASSERT_NE(hw, nullptr) << c.mode << " " << c.key;
            EXPECT_STREQ(hw, c.found);
        } else {
            EXPECT_EQ(hw, nullptr) << c.mode << " " << c.key;
        }
    }
}

// Keys that differ only in case stand side by side, so page breaks fall
// between some of them; in the capitalised mode a capitalised text finds its
// own key first, also where it ends a page and the lower-case one starts the
// next.
TEST_F(KeyDictTest, CaseTwinsAcrossPageBreaksAreFoundFirst) {
    std::vector<DkyEntry> v;
    int32_t rec = 24;
    for (int i = 0; i < 300; ++i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "Tom%03d", i);
        v.push_back(entry(buf, rec += 40));
        std::snprintf(buf, sizeof buf, "tom%03d", i);
        v.push_back(entry(buf, rec += 40));
    }
    ASSERT_EQ(dky_open(write("sys", v).c_str(), nullptr), 0);
    dic_set_case_mode(DIC_CASE_CAPITALISED);
    for (int i = 0; i < 300; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "Tom%03d", i);
        const char* hw = dky_find(key, int(std::strlen(key)));
        ASSERT_NE(hw, nullptr) << key;
        EXPECT_STREQ(hw, key);
    }
}

// Japanese headwords whose second bytes are capitals or separators, some
// long enough that the 14-byte page prefixes cut them inside a character:
// the writer's order and the search agree in every case mode, and each
// headword finds itself, not another one that folding would make equal.
TEST_F(KeyDictTest, JapaneseHeadwordsFindThemselvesInEveryCaseMode) {
    const char* words[] = {"ア", "ヂ",     "キ", "ャ",   "ソ",  "ソフト",
                           "ポ", "チーズ", "表", "表現", "ゼロ"};
    std::vector<DkyEntry> v;
    int32_t rec = 24;
    for (const char* w : words)
        v.push_back(entry(w, rec += 40));
    for (int i = 0; i < 40; ++i) {
        for (const char* w : {"ア", "ヂ", "xソソソソソソソ", "xソソソソソソア", "xポポポポポポ"}) {
            v.push_back(entry(w + std::to_string(i), rec += 40, 2, 3));
        }
    }
    ASSERT_EQ(dky_open(write("sys", v).c_str(), nullptr), 0);
    EXPECT_EQ(walk(), sorted_headwords(v));
    for (int mode : {DIC_CASE_EXACT, DIC_CASE_CAPITALISED, DIC_CASE_FOLDED}) {
        dic_set_case_mode(mode);
        for (const DkyEntry& e : v) {
            const char* hw = dky_find(e.headword.c_str(), int(e.headword.size()));
            ASSERT_NE(hw, nullptr) << "mode " << mode << " " << e.headword;
            EXPECT_EQ(std::string(hw), e.headword) << "mode " << mode;
            expect_items_of(e);
        }
    }
}

// The edge cases of the merge, as a table: what dky_find gives for a key and
// whose items it carries ('m' main, 's' second, '-' nothing), and the walk.
TEST_F(KeyDictTest, MergeEdgeCases) {
    const std::vector<DkyEntry> main = {entry("apple", 24, 1, 2), entry("book", 64),
                                        entry("dog", 104)};
    const std::vector<DkyEntry> second = {entry("apple", ~200, 1, 3), entry("book", ~240, 1, 0),
                                          entry("cow", ~280), entry("egg", ~320, 1, 0)};
    std::string m = write("sys", main), s = write("second", second);
    struct Case {
        const char* what;
        bool withSecond;
        const char* key;
        char from;
    } cases[] = {
        {"in both: the second's items", true, "apple", 's'},
        {"second without items hides the main's", true, "book", '-'},
        {"second without items, main without key", true, "egg", '-'},
        {"only in the second", true, "cow", 's'},
        {"only in the main", true, "dog", 'm'},
        {"no second: main alone", false, "apple", 'm'},
        {"no second: book found", false, "book", 'm'},
        {"no second: cow absent", false, "cow", '-'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(dky_open(m.c_str(), c.withSecond ? s.c_str() : nullptr), 0);
        const char* hw = dky_find(c.key, int(std::strlen(c.key)));
        if (c.from == '-') {
            EXPECT_EQ(hw, nullptr);
            continue;
        }
        ASSERT_STREQ(hw, c.key);
        const std::vector<DkyEntry>& source = c.from == 'm' ? main : second;
        for (const DkyEntry& e : source)
            if (e.headword == c.key)
                expect_items_of(e);
    }
    ASSERT_EQ(dky_open(m.c_str(), s.c_str()), 0);
    EXPECT_EQ(walk(), (std::vector<std::string>{"apple", "cow", "dog"}));
    ASSERT_EQ(dky_open(m.c_str(), nullptr), 0);
    EXPECT_EQ(walk(), (std::vector<std::string>{"apple", "book", "dog"}));
}

// The walk merges in the order of the files whatever the case mode: a main
// headword that differs from a second one only in letter case is not taken
// for it.
TEST_F(KeyDictTest, WalkMergesInKeyOrderInEveryCaseMode) {
    const std::string m = write("sys", {entry("Abc", 24), entry("dog", 64)});
    const std::string s = write("second", {entry("abc", ~200), entry("cow", ~240)});
    for (int mode : {DIC_CASE_EXACT, DIC_CASE_CAPITALISED, DIC_CASE_FOLDED}) {
        dic_set_case_mode(mode);
        ASSERT_EQ(dky_open(m.c_str(), s.c_str()), 0);
        EXPECT_EQ(walk(), (std::vector<std::string>{"Abc", "abc", "cow", "dog"})) << mode;
    }
}

// The engine hands over the programs' paths: backslashes, any letter case.
TEST_F(KeyDictTest, ProgramsPathsAreFound) {
    write("sys", {entry("apple", 24)});
    std::string stem = dir_.file("SYS");
    std::replace(stem.begin(), stem.end(), '/', '\\');
    ASSERT_EQ(dky_open(stem.c_str(), nullptr), 0);
    EXPECT_STREQ(dky_find("apple", 5), "apple");
}

// Returning to entries by their positions, in a merge of two dictionaries.
TEST_F(KeyDictTest, FindAtReturnsToNotedPositions) {
    std::vector<DkyEntry> main = {entry("apple", 24, 1, 2), entry("cat", 104), entry("dog", 144)};
    DkyEntry apple2 = entry("apple", ~200, 1, 3);
    std::string m = write("sys", main);
    std::string s = write("second", {apple2, entry("cow", ~280)});
    ASSERT_EQ(dky_open(m.c_str(), s.c_str()), 0);
    // Returning to an entry by its noted positions.
    ASSERT_STREQ(dky_find("apple", 5), "apple");
    long mp = -1, sp = -1;
    dky_positions(&mp, &sp);
    EXPECT_GE(mp, DKY_HEAD_SIZE);
    EXPECT_GE(sp, DKY_HEAD_SIZE);
    ASSERT_STREQ(dky_find("dog", 3), "dog");
    ASSERT_STREQ(dky_find_at("apple", 5, mp, sp), "apple");
    expect_items_of(apple2);
    EXPECT_STREQ(dky_next(), "cat");
    ASSERT_STREQ(dky_find_at("apple", 5, mp, -1), "apple");  // second skipped
    expect_items_of(main[0]);
    EXPECT_EQ(dky_find_at("apples", 6, mp, -1), nullptr);
}

// Positions at and beyond the ends of the key file give no entry: the last
// record ends with the file, and nothing is read outside it.
TEST_F(KeyDictTest, FindAtPositionsAtTheEdgesOfTheFile) {
    std::string m = write("sys", {entry("apple", 24), entry("cat", 104), entry("dog", 144)});
    ASSERT_EQ(dky_open(m.c_str(), nullptr), 0);
    ASSERT_STREQ(dky_find("dog", 3), "dog");
    long last = -1;
    dky_positions(&last, nullptr);
    ASSERT_STREQ(dky_find_at("dog", 3, last, -1), "dog");
    EXPECT_EQ(dky_next(), nullptr);
    std::ifstream f(m + ".dky", std::ios::binary | std::ios::ate);
    const long size = long(f.tellg());
    for (long pos : {size, size - 2, size + 100, long(DKY_HEAD_SIZE) - 3}) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(dky_find_at("dog", 3, pos, -1), nullptr);
        EXPECT_EQ(dky_next(), nullptr);
        long at = 0;
        dky_positions(&at, nullptr);
        EXPECT_EQ(at, -1);
    }
}

// The key file cut short while the dictionary is open (another program
// truncating it in place): the search that meets the cut ends with a status
// instead of a bus error, and the dictionary answers nothing more until it
// is opened again, which finds the keys the file kept.
TEST_F(KeyDictTest, KeyFileCutShortWhileOpen) {
    std::vector<DkyEntry> v = sample_entries();
    std::string stem = write("main", v);
    ASSERT_EQ(dky_open(stem.c_str(), nullptr), 0);
    ASSERT_NE(dky_find("word299", 7), nullptr);
    ASSERT_EQ(truncate((stem + ".dky").c_str(), 2 * 4096), 0);
    EXPECT_EQ(dky_find("word299", 7), nullptr);
    KeyItem items[DKY_MAX_ITEMS];
    EXPECT_EQ(dky_items(items), ST_FILE_READ);
    EXPECT_TRUE(walk().empty());
    ASSERT_EQ(dky_open(stem.c_str(), nullptr), 0);
    std::vector<std::string> kept = walk();
    EXPECT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), v.size());
    EXPECT_EQ(dky_find("word299", 7), nullptr);
}

// The page table cut short while the dictionary is open: the search reads
// it no further and finds nothing, and the dictionary no longer opens.
TEST_F(KeyDictTest, PageTableCutShortWhileOpen) {
    std::string stem = write("main", sample_entries());
    ASSERT_EQ(dky_open(stem.c_str(), nullptr), 0);
    ASSERT_NE(dky_find("word299", 7), nullptr);
    ASSERT_EQ(truncate((stem + ".dkp").c_str(), 0), 0);
    EXPECT_EQ(dky_find("word299", 7), nullptr);
    EXPECT_EQ(dky_find("word001", 7), nullptr);
    KeyItem items[DKY_MAX_ITEMS];
    EXPECT_EQ(dky_items(items), ST_FILE_READ);
    EXPECT_EQ(dky_open(stem.c_str(), nullptr), ST_FILE_OPEN);
}

TEST_F(KeyDictTest, WithoutSecondPathTheMainAnswersAlone) {
    std::vector<DkyEntry> main = {entry("apple", 24), entry("book", 64)};
    std::string m = write("sys", main);
    for (const char* second : {static_cast<const char*>(nullptr), "", "/nonexistent/second"}) {
        ASSERT_EQ(dky_open(m.c_str(), second), 0);
        ASSERT_STREQ(dky_find("book", 4), "book");
        expect_items_of(main[1]);
        long mp = 0, sp = 0;
        dky_positions(&mp, &sp);
        EXPECT_EQ(sp, -1);
        EXPECT_EQ(walk(), (std::vector<std::string>{"apple", "book"}));
    }
    EXPECT_EQ(dky_open(dir_.file("missing").c_str(), nullptr), ST_FILE_OPEN);
    EXPECT_EQ(dky_find("book", 4), nullptr);
    EXPECT_EQ(dky_next(), nullptr);
    EXPECT_EQ(dky_marked(), 0);
}

TEST_F(KeyDictTest, EmptyDictionaryFindsNothing) {
    ASSERT_EQ(dky_open(write("sys", {}).c_str(), nullptr), 0);
    EXPECT_EQ(dky_find("a", 1), nullptr);
    EXPECT_EQ(dky_next(), nullptr);
    KeyItem items[DKY_MAX_ITEMS];
    EXPECT_EQ(dky_items(items), ST_FILE_READ);
}

TEST_F(KeyDictTest, MarkerBitIsReported) {
    DkyEntry marked = entry("marked", 24);
    marked.marked = true;
    ASSERT_EQ(dky_open(write("sys", {marked, entry("plain", 64)}).c_str(), nullptr), 0);
    ASSERT_NE(dky_find("marked", 6), nullptr);
    EXPECT_EQ(dky_marked(), 1);
    ASSERT_NE(dky_find("plain", 5), nullptr);
    EXPECT_EQ(dky_marked(), 0);
}

// Records of 600 to 1900 bytes: windows end inside records, and some pages
// have no record starting in them.
TEST_F(KeyDictTest, LargeRecordsStraddleWindowsAndPages) {
    std::vector<DkyEntry> v;
    for (int i = 0; i < 60; ++i) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "big%02d", i);
        v.push_back(entry(buf, 24 + 4000 * i, 127, 150 + (i * 37) % 100));
    }
    ASSERT_EQ(dky_open(write("sys", v).c_str(), nullptr), 0);
    EXPECT_EQ(walk(), sorted_headwords(v));
    for (const DkyEntry& e : v) {
        ASSERT_STREQ(dky_find(e.headword.c_str(), int(e.headword.size())), e.headword.c_str());
        expect_items_of(e);
    }
}

TEST_F(KeyDictTest, WriterRefusesBadEntries) {
    std::string stem = dir_.file("bad");
    DkyEntry tooMany = entry("x", 24, DKY_MAX_RECORDS + 1);
    DkyEntry badItem = entry("x", 24, 1, 1);
    badItem.items[0].record = 1;
    DkyEntry tooLong = entry(std::string(2100, 'x'), 24);
    for (const DkyEntry& e : {tooMany, badItem, tooLong, entry("", 24)})
        EXPECT_EQ(dky_write(stem.c_str(), {e}), ST_BAD_ARG);
    EXPECT_EQ(dky_write(stem.c_str(), {entry("same", 24), entry("same", 64)}), ST_BAD_ARG);
    EXPECT_EQ(dky_write((dir_.file("no/such/folder/sys")).c_str(), {entry("a", 24)}), ST_TEMP_OPEN);
}

// Damaged files give a status at open or at look-up, never a crash.
class DamagedKeyDict : public KeyDictTest {
protected:
    std::vector<uint8_t> read(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    void put(const std::string& path, const std::vector<uint8_t>& b) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
};

TEST_F(DamagedKeyDict, TableOfDamages) {
    std::vector<DkyEntry> v = sample_entries();
    std::string good = write("good", v);
    const std::vector<uint8_t> dky = read(good + ".dky"), dkp = read(good + ".dkp");
    const size_t first = DKY_HEAD_SIZE;  // the first key record
    struct Damage {
        const char* what;
        bool opens;
        void (*apply)(std::vector<uint8_t>& dky, std::vector<uint8_t>& dkp, size_t first);
    } damages[] = {
        {"no key file", false, [](auto& k, auto&, size_t) { k.clear(); }},
        {"short head", false, [](auto& k, auto&, size_t) { k.resize(5); }},
        {"no page file", false, [](auto&, auto& p, size_t) { p.clear(); }},
        {"page count beyond the file", false, [](auto&, auto& p, size_t) { p[3] = 0x7F; }},
        {"page offset 600", false,
         [](auto&, auto& p, size_t) {
             p[4] = 0x58;
             p[5] = 0x02;
         }},
        {"truncated key file", true, [](auto& k, auto&, size_t) { k.resize(k.size() / 2 + 3); }},
        {"record size 0", true,
         [](auto& k, auto&, size_t f) {
             k[f] = 0;
             k[f + 1] = 0;
         }},
        {"record size beyond the window", true,
         [](auto& k, auto&, size_t f) {
             k[f] = 0xFF;
             k[f + 1] = 0x7F;
         }},
        {"item index beyond the records", true,
         [](auto& k, auto&, size_t f) { k[f + 4 + 4 * (k[f + 2] & 0x7F) + 2] = 0x7F; }},
        {"headword without NUL", true,
         [](auto& k, auto&, size_t f) {
             size_t size = size_t(k[f] | k[f + 1] << 8);
             k[f + size - 1] = 'x';
         }},
        {"garbage records", true,
         [](auto& k, auto&, size_t) {
             for (size_t i = DKY_HEAD_SIZE; i < k.size(); ++i)
                 k[i] = uint8_t(i * 131 + 7);
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<uint8_t> k = dky, p = dkp;
        d.apply(k, p, first);
        std::string stem = dir_.file("damaged");
        std::remove((stem + ".dky").c_str());
        std::remove((stem + ".dkp").c_str());
        if (!k.empty())
            put(stem + ".dky", k);
        if (!p.empty())
            put(stem + ".dkp", p);
        int st = dky_open(stem.c_str(), nullptr);
        if (!d.opens) {
            EXPECT_EQ(st, ST_FILE_OPEN);
            continue;
        }
        ASSERT_EQ(st, 0);
        int found = 0;
        for (const DkyEntry& e : v) {
            if (dky_find(e.headword.c_str(), int(e.headword.size()))) {
                ++found;
                KeyItem items[DKY_MAX_ITEMS];
                EXPECT_GE(dky_items(items), 0);
            }
        }
        EXPECT_LT(found, int(v.size()));
        int walked = 0;
        dky_find("", 0);
        while (dky_next() && walked <= int(v.size()))
            ++walked;
        EXPECT_LT(walked, int(v.size()));
    }
}

// The page search orders keys as the file does, leading separators too: a
// key of braces, which sorts after every letter, is looked for on the last
// page, not by a walk from the first record (here damaged, which the walk
// would report instead of the entry).
TEST_F(DamagedKeyDict, KeysOfLeadingSeparatorsSearchTheirOwnPage) {
    const std::string braces = "{{{{{{{{{{{{{{{{x";
    std::vector<DkyEntry> v = sample_entries();
    v.push_back(entry(braces, 24));
    std::string stem = write("braces", v);
    std::vector<uint8_t> k = read(stem + ".dky");
    k[DKY_HEAD_SIZE] = k[DKY_HEAD_SIZE + 1] = 0;
    put(stem + ".dky", k);
    ASSERT_EQ(dky_open(stem.c_str(), nullptr), 0);
    EXPECT_STREQ(dky_find(braces.c_str(), int(braces.size())), braces.c_str());
    EXPECT_EQ(dky_find("{{{{{{{{{{{{{{{{y", int(braces.size())), nullptr);
}

// The key file is held in memory: an empty one is refused like a short head.
TEST_F(DamagedKeyDict, EmptyKeyFileIsRefused) {
    std::string stem = write("empty", {entry("apple", 24)});
    put(stem + ".dky", {});
    EXPECT_EQ(dky_open(stem.c_str(), nullptr), ST_FILE_OPEN);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "dict/infl/infl.h"
#include "dict/pos/pos.h"
#include "dict/records/dbsfile.h"
#include "dict/records/engine_tables.h"
#include "dict/records/keycmp.h"
#include "dict/records/keydict.h"
#include "dict/records/recstore.h"
#include "platform/status.h"
#include "support/temp_dir.h"
#include "tools/lexc/lexicon.h"

namespace {

const ::testing::Environment* const g_tables =
    ::testing::AddGlobalTestEnvironment(new EngineTables);

// What a key must lead to: the record's headword, the part of speech of the
// item and the quoted feature of the sense it names.
struct Expect {
    std::string headword;
    std::string pos;  // weight and name
    std::string feature;
};

// A source of a few hundred headwords and what each key must give.
struct Sample {
    std::string source;
    std::multimap<std::string, Expect> keys;
};

Sample sample() {
    Sample s;
    auto noun = [&](const std::string& hw, const std::string& tag, bool plural) {
        s.source += hw + "\n(n" + (plural ? ",0" : "") + ")\n=+nous:::\"" + tag + "\": {本}\n";
        s.keys.insert({hw, {hw, "+nous", tag}});
        if (plural)
            s.keys.insert({hw + "s", {hw, "+noup", tag}});
    };
    for (int i = 0; i < 120; ++i) {
        std::string n = std::to_string(i);
        noun("word" + n, "w" + n, true);
        if (i % 3 == 0)
            noun("Word" + n, "W" + n, false);  // mixed case
        if (i % 4 == 0)
            noun("internationalisation" + n, "i" + n, true);  // 14 bytes and more
        if (i % 5 == 0)
            noun("ice cream " + n, "c" + n, false);  // several words
        if (i % 2 == 0) {
            std::string v = "verb" + n, past = "went" + n, pp = "gone" + n, tag = "v" + n;
            s.source += v + "\n(vt,9900," + past + "," + pp + ")\n=+it1:::\"" + tag +
                        "\":R{取る} [ON]{を}\n";
            s.keys.insert({v, {v, "+it1", tag}});
            s.keys.insert({v, {v, "+vt1p", tag}});
            s.keys.insert({past, {v, "+vt1c", tag}});
            s.keys.insert({pp, {v, "+pt1", tag}});
            s.keys.insert({v + "s", {v, "+vt1s", tag}});
            s.keys.insert({v + "ing", {v, "+rt1", tag}});
            s.keys.insert({v + "ing", {v, "+gt1s", tag}});
        }
    }
    // A form that is also a headword of its own, and a form equal to its base.
    s.source +=
        "left\n(a)\n=+adj:::\"l\":O{左の}\nleave\n(vt,9900,left,left)\n=+it1:::\"e\":R{去る} "
        "[ON]{を}\n";
    s.keys.insert({"left", {"left", "+adj", "l"}});
    s.keys.insert({"left", {"leave", "+vt1c", "e"}});
    s.keys.insert({"left", {"leave", "+pt1", "e"}});
    s.keys.insert({"leave", {"leave", "+it1", "e"}});
    s.keys.insert({"leave", {"leave", "+vt1p", "e"}});
    s.keys.insert({"leaves", {"leave", "+vt1s", "e"}});
    s.keys.insert({"leaving", {"leave", "+rt1", "e"}});
    s.keys.insert({"leaving", {"leave", "+gt1s", "e"}});
    return s;
}

std::string pos_text(int fullCode) {
    char name[POS_PREFIXED_NAME_SIZE];
    return pos_name_prefixed(fullCode, name);
}

class Lexc : public ::testing::Test {
protected:
    void TearDown() override {
        dky_close();
        rec_close();
    }
    int compile(const std::string& source, std::string* error) {
        Lexicon lex;
        int st = lex_parse(source, "test.lex", &lex, error);
        return st != 0 ? st : lex_compile(lex, stem_.c_str(), "24-01-02", "03:04:05", error);
    }
    void open() {
        ASSERT_EQ(rec_open(stem_.c_str(), nullptr, nullptr, 0), 0);
        ASSERT_EQ(dky_open(stem_.c_str(), nullptr), 0);
    }
    // The (headword, pos, feature) triples that the key leads to.
    std::multiset<std::tuple<std::string, std::string, std::string>> lookup(
        const std::string& key) {
        std::multiset<std::tuple<std::string, std::string, std::string>> out;
        const char* hw = dky_find(key.c_str(), int(key.size()));
        if (!hw || key != hw)
            return out;
        KeyItem items[DKY_MAX_ITEMS];
        int n = dky_items(items);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(items[i].kind, DIC_KIND_MAIN);
            uint8_t* r = nullptr;
            if (dic_get_record(items[i].kind, uint32_t(items[i].record), &r) != 0)
                continue;
            RecordView v;
            rec_view(r, &v);
            SenseRecord s;
            ent_get_sense(v.senses + REC_SENSE_SIZE * items[i].last, &s);
            std::string feature =
                s.featureCount ? v.pool - rec_get_list(v.list, s.firstFeature) : "";
            out.insert({v.pool, pos_text(items[i].code), feature});
        }
        return out;
    }
    TempDir dir_;
    std::string stem_ = dir_.file("sys");
};

TEST_F(Lexc, RoundTripOfHeadwordsAndInflectedForms) {
    Sample s = sample();
    std::string error;
    ASSERT_EQ(compile(s.source, &error), 0) << error;
    open();
    EXPECT_EQ(std::memcmp(rec_data_header(), "24-01-0203:04:05", 16), 0);
    std::set<std::string> keys;
    for (const auto& [key, e] : s.keys)
        keys.insert(key);
    for (const std::string& key : keys) {
        std::multiset<std::tuple<std::string, std::string, std::string>> expected;
        auto range = s.keys.equal_range(key);
        for (auto it = range.first; it != range.second; ++it)
            expected.insert({it->second.headword, it->second.pos, it->second.feature});
        EXPECT_EQ(lookup(key), expected) << key;
        dic_new_sentence();
    }
    // Enumeration walks every key once, in the order of the file.
    std::vector<std::string> walked;
    dky_find("", 0);
    for (const char* hw = dky_next(); hw; hw = dky_next())
        walked.push_back(hw);
    std::vector<std::string> ordered(keys.begin(), keys.end());
    std::sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
        return dic_key_order(a.c_str(), b.c_str()) < 0;
    });
    EXPECT_EQ(walked, ordered);
}

// A later source adds groups to a headword given before ("+book"): its
// records come after the headword's own under every key, the inflected forms'
// keys included.
TEST_F(Lexc, MoreGroupsFollowTheHeadwordsOwn) {
    Lexicon lex;
    std::string error;
    ASSERT_EQ(lex_parse("book\n(n,0)\n=+nous:::\"b\": {本}\n", "core.lex", &lex, &error), 0);
    ASSERT_EQ(
        lex_parse("+book\n(v)\n=@it1:::\"v\":X{予約する} [ON]{を}\n", "import.lex", &lex, &error),
        0)
        << error;
    ASSERT_EQ(lex_compile(lex, stem_.c_str(), "24-01-02", "03:04:05", &error), 0) << error;
    open();
    using Triple = std::tuple<std::string, std::string, std::string>;
    EXPECT_EQ(lookup("book"),
              (std::multiset<Triple>{
                  {"book", "+nous", "b"}, {"book", "@it1", "v"}, {"book", "@vt1p", "v"}}));
    dic_new_sentence();
    EXPECT_EQ(lookup("books"),
              (std::multiset<Triple>{{"book", "+noup", "b"}, {"book", "@vt1s", "v"}}));
    dic_new_sentence();
    ASSERT_NE(dky_find("book", 4), nullptr);
    KeyItem items[DKY_MAX_ITEMS];
    ASSERT_EQ(dky_items(items), 3);
    EXPECT_EQ(pos_text(items[0].code), "+nous");
}

// A record in the file has the bytes the engine builds from the same lines.
TEST_F(Lexc, RecordsAreTheEnginesOwn) {
    const char* lines[] = {"+it1::::R{取る} [ON]{を}", "+it1::::K{連れて行く} [ON<HUMAN>]{を}",
                           "+ii1::::R{取る}"};
    std::string source = "take\n(v,9900,took,taken)\n";
    for (const char* l : lines)
        source += std::string("=") + l + "\n";
    std::string error;
    ASSERT_EQ(compile(source, &error), 0) << error;
    open();
    ASSERT_NE(dky_find("take", 4), nullptr);
    KeyItem items[DKY_MAX_ITEMS];
    // One item per run of a part of speech, and the present plural of each.
    ASSERT_EQ(dky_items(items), 4);
    EXPECT_EQ(pos_text(items[1].code), "+vt1p");
    EXPECT_EQ(items[1].last, 0);
    EXPECT_EQ(pos_text(items[3].code), "+vi1p");
    EXPECT_EQ(items[3].last, 2);
    uint8_t* r = nullptr;
    ASSERT_EQ(dic_get_record(DIC_KIND_MAIN, uint32_t(items[0].record), &r), 0);
    uint8_t built[REC_MAX_SIZE];
    int size = dic_build_record("take", 'V', lines, 3, built, REC_MAX_SIZE);
    ASSERT_GT(size, 0);
    EXPECT_EQ(std::vector<uint8_t>(r, r + size), std::vector<uint8_t>(built, built + size));
}

TEST_F(Lexc, SourceErrorsAreReported) {
    struct Case {
        const char* what;
        const char* source;
        int status;
    } cases[] = {
        {"entry outside a group", "book\n= nous:::: {本}\n", ST_SYNTAX},
        {"class before a headword", "(n)\n", ST_SYNTAX},
        {"unknown class", "book\n(noun)\n= nous:::: {本}\n", ST_SYNTAX},
        {"blank line start", "book\n(n)\n  nous:::: {本}\n", ST_SYNTAX},
        {"group without lines", "book\n(n)\n", ST_SYNTAX},
        {"headword without group", "book\n", ST_SYNTAX},
        {"headword twice", "book\n(n)\n=+nous:::: {本}\nbook\n(n)\n=+nous:::: {本}\n", ST_SYNTAX},
        {"more groups of no headword", "+book\n(n)\n=+nous:::: {本}\n", ST_SYNTAX},
        {"rejected entry line", "book\n(n)\n=+nous {本}\n", ST_SYNTAX},
        {"entry warning", "book\n(n)\n=+nous:::NOSUCHFEATURE: {本}\n", ST_SYNTAX},
        {"codes unfit for the class", "go\n(v,99,went,gone)\n=+ii1::::K{行く}\n",
         ST_ENTRY_IRREGULAR},
        {"irregular forms without 9", "go\n(v,0000,went)\n=+ii1::::K{行く}\n", ST_ENTRY_IRREGULAR},
        {"more 9s than forms", "go\n(v,9900,went)\n=+ii1::::K{行く}\n", ST_ENTRY_IRREGULAR_COUNT},
        {"unknown inflection code", "go\n(v,x000)\n=+ii1::::K{行く}\n", ST_ENTRY_IRREGULAR},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(compile(c.source, &error), c.status) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    EXPECT_EQ(compile("# comment\r\n\\#tag\r\n(n)\r\n=+nous:::: {本}\r\n", &error), 0) << error;
    open();
    EXPECT_NE(dky_find("#tag", 4), nullptr);
}

// The keys of inflected forms are the forms the engine's inflection makes
// from the group's codes, with the codes of their registration rows.
TEST_F(Lexc, InflectedFormsComeFromTheEnginesInflection) {
    const std::string source =
        "stop\n(vt,0000)\n=+it1:::\"s\":R{止める} [ON]{を}\n"
        "walk\n(vi)\n=+ii1:::\"w\":K{歩く}\n"         // no codes: automatic
        "were\n(v,cccc)\n=+bevc:::\"b\":3{である}\n"  // itself a form
        "be\n(v,9999,was,been,is,being)\n=+bev:::\"e\":3{である}\n"
        "knife\n(n,0)\n=+nous:::\"k\": {ナイフ}\n"
        "analysis\n(n,0)\n=+nous:::\"a\": {分析}\n"
        "ox\n(n,9,oxen)\n=+nous:::\"o\": {雄牛}\n"
        "sheep\n(n,c)\n=+nous:::\"h\": {羊}\n"
        "big\n(a,00)\n=+adj:::\"g\":A{大きい}\n"
        "fast\n(adv,00)\n=+av1:::\"f\": {速く}\n"
        "meter\n(unit,0)\n=!unts:::\"m\": {メートル}\n";
    std::string error;
    ASSERT_EQ(compile(source, &error), 0) << error;
    open();
    using Found = std::multiset<std::tuple<std::string, std::string, std::string>>;
    const struct {
        const char* key;
        Found found;
    } cases[] = {
        {"stopped", {{"stop", "+vt1c", "s"}, {"stop", "+pt1", "s"}}},
        {"stops", {{"stop", "+vt1s", "s"}}},
        {"stopping", {{"stop", "+rt1", "s"}, {"stop", "+gt1s", "s"}}},
        {"walked", {{"walk", "+vi1c", "w"}, {"walk", "+pi1", "w"}}},
        {"walks", {{"walk", "+vi1s", "w"}}},
        {"walking", {{"walk", "+ri1", "w"}, {"walk", "+gi1s", "w"}}},
        // The base is also the present with a plural subject; be's is not.
        {"stop", {{"stop", "+it1", "s"}, {"stop", "+vt1p", "s"}}},
        {"walk", {{"walk", "+ii1", "w"}, {"walk", "+vi1p", "w"}}},
        {"be", {{"be", "+bev", "e"}}},
        {"knives", {{"knife", "+noup", "k"}}},
        {"analyses", {{"analysis", "+noup", "a"}}},
        {"oxen", {{"ox", "+noup", "o"}}},
        {"bigger", {{"big", "+adk", "g"}}},
        {"biggest", {{"big", "+adz", "g"}}},
        {"faster", {{"fast", "+av6", "f"}}},
        {"fastest", {{"fast", "+av7", "f"}}},
        {"meters", {{"meter", "!untp", "m"}}},
        // No form: the stand-in spellings, codes that make none.
        {"stoped", {}},
        {"knifes", {}},
        {"biger", {}},
        {"sheeps", {}},
        {"wered", {}},
        {"weres", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookup(c.key), c.found) << c.key;
        dic_new_sentence();
    }
}

// Damaged record files: a status at open or look-up, never a crash.
TEST_F(Lexc, DamagedRecordFile) {
    Sample s = sample();
    std::string error;
    ASSERT_EQ(compile(s.source, &error), 0) << error;
    std::ifstream in(stem_ + ".Dbs", std::ios::binary);
    const std::vector<uint8_t> good{std::istreambuf_iterator<char>(in), {}};
    struct Damage {
        const char* what;
        bool opens;
        void (*apply)(std::vector<uint8_t>&);
    } damages[] = {
        {"short header", false, [](std::vector<uint8_t>& b) { b.resize(10); }},
        {"header only", true, [](std::vector<uint8_t>& b) { b.resize(DBS_HEADER_SIZE); }},
        {"truncated", true, [](std::vector<uint8_t>& b) { b.resize(b.size() / 2 + 7); }},
        {"garbage", true,
         [](std::vector<uint8_t>& b) {
             uint32_t x = 12345;
             for (size_t i = DBS_HEADER_SIZE; i < b.size(); ++i)
                 b[i] = uint8_t((x = x * 1103515245 + 12345) >> 16);
         }},
        {"every tenth byte", true,
         [](std::vector<uint8_t>& b) {
             for (size_t i = DBS_HEADER_SIZE; i < b.size(); i += 10)
                 b[i] ^= 0x5A;
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<uint8_t> bytes = good;
        d.apply(bytes);
        std::ofstream(stem_ + ".Dbs", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        int st = rec_open(stem_.c_str(), nullptr, nullptr, 0);
        if (!d.opens) {
            EXPECT_EQ(st, ST_FILE_OPEN);
            continue;
        }
        ASSERT_EQ(st, 0);
        ASSERT_EQ(dky_open(stem_.c_str(), nullptr), 0);
        int missing = 0;
        for (const auto& [key, e] : s.keys) {
            if (!dky_find(key.c_str(), int(key.size())))
                continue;
            KeyItem items[DKY_MAX_ITEMS];
            int n = dky_items(items);
            for (int i = 0; i < n; ++i) {
                uint8_t* r = nullptr;
                int got = dic_get_record(items[i].kind, uint32_t(items[i].record), &r);
                if (got == 0) {
                    EXPECT_EQ(rec_validate(r), 0);
                } else {
                    ++missing;
                    EXPECT_EQ(got, ST_MISSING_RECORD);
                }
            }
            dic_new_sentence();
        }
        EXPECT_GT(missing, 0);
        dky_close();
        rec_close();
    }
}

}  // namespace

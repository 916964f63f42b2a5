// The system dictionary the build compiles from the core lexicon and the
// import: every frequent word is a key, and common words read back with the
// parts of speech, equivalents and conjugation types they were written with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dict/entry/codes.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/records/dbsfile.h"
#include "dict/records/keycmp.h"
#include "dict/records/keydict.h"
#include "dict/records/record.h"

namespace {

// One sense as the record holds it: part of speech, equivalent with its
// conjugation ending, and the type letter.
struct Sense {
    std::string pos;
    std::string equivalent;
    char type;
};

class SystemDictionary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(pos_load_groups((std::string(SUITE_STAGE_DIR) + "/sys/rules.gtb").c_str()), 0);
        ASSERT_EQ(dky_open(SYSTEM_DICTIONARY, nullptr), 0);
        records_ = rec_file_open(SYSTEM_DICTIONARY);
        ASSERT_NE(records_, nullptr);
    }
    static void TearDownTestSuite() {
        rec_file_close(records_);
        dky_close();
        pos_free_groups();
        dic_set_case_mode(DIC_CASE_EXACT);
    }

    // For each noun sense of the headword's own records (not those of words
    // with a form spelled like it): whether one of its features is a category
    // of the semantic tree (not a plain feature such as UNIT).
    static std::vector<bool> nounCategories(const std::string& headword) {
        std::vector<bool> out;
        std::vector<uint8_t> record(REC_MAX_SIZE);
        for (const KeyItem& item : items(headword)) {
            if (rec_file_read(records_, item.record, record.data()) <= 0)
                continue;
            RecordView v;
            rec_view(record.data(), &v);
            if (headword != v.pool)
                continue;
            for (int i = 0; i < rec_header(record.data()).senseCount; ++i) {
                SenseRecord s;
                ent_get_sense(v.senses + REC_SENSE_SIZE * i, &s);
                if (std::strncmp(s.pos, "nou", 3) != 0 && std::strncmp(s.pos, "nam", 3) != 0)
                    continue;
                bool category = false;
                for (int f = 0; f < s.featureCount; ++f) {
                    int code = rec_get_list(v.list, s.firstFeature + f);
                    category = category || (code > 0 && (code & 0x7000) != 0);
                }
                out.push_back(category);
            }
        }
        return out;
    }

    // The items of the key, exactly as written.
    static std::vector<KeyItem> items(const std::string& key) {
        dic_set_case_mode(DIC_CASE_EXACT);
        std::vector<KeyItem> out(DKY_MAX_ITEMS);
        const char* found = dky_find(key.c_str(), static_cast<int>(key.size()));
        int n = found && key == found ? dky_items(out.data()) : 0;
        out.resize(n > 0 ? n : 0);
        return out;
    }

    // Every sense of every record the key leads to.
    static bool has_sense(const std::string& key, const Sense& wanted) {
        for (const auto& s : senses(key))
            if (s.pos == wanted.pos && s.equivalent == wanted.equivalent && s.type == wanted.type)
                return true;
        return false;
    }
    static std::vector<Sense> senses(const std::string& key) {
        std::vector<Sense> out;
        std::vector<uint8_t> record(REC_MAX_SIZE);
        for (const KeyItem& item : items(key)) {
            if (rec_file_read(records_, item.record, record.data()) <= 0)
                continue;
            RecordView v;
            rec_view(record.data(), &v);
            for (int i = 0; i < rec_header(record.data()).senseCount; ++i) {
                SenseRecord s;
                ent_get_sense(v.senses + REC_SENSE_SIZE * i, &s);
                const ConjTypeRow& type = REC_CONJ_TYPES[s.conj];
                Sense sense{s.pos, std::string(v.pool + s.equivalent) + type.ending, type.letter};
                bool seen = false;
                for (const auto& o : out)
                    seen = seen || (o.pos == sense.pos && o.equivalent == sense.equivalent);
                if (!seen)
                    out.push_back(sense);
            }
        }
        return out;
    }

    static DbsFile* records_;
};

DbsFile* SystemDictionary::records_ = nullptr;

TEST_F(SystemDictionary, EveryFrequentWordIsAKey) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/tests/data/lexicon/frequent.txt");
    std::vector<std::string> missing;
    int words = 0;
    dic_set_case_mode(DIC_CASE_FOLDED);  // the list is lower case, names included
    for (std::string w; std::getline(in, w);) {
        if (w.empty() || w[0] == '#')
            continue;
        ++words;
        const char* found = dky_find(w.c_str(), static_cast<int>(w.size()));
        if (!found || strcasecmp(found, w.c_str()) != 0)
            missing.push_back(w);
    }
    EXPECT_EQ(words, 3000);
    std::string list;
    for (const auto& w : missing)
        list += w + " ";
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing: " << list;
}

// The nouns of the hand-written lexicon are placed in the semantic tree, which
// tells apart the kinds that word choice and counters need.
TEST_F(SystemDictionary, EveryCoreNounHasACategory) {
    std::vector<std::string> uncategorised;
    int nouns = 0;
    for (const char* file : {"function.lex", "numbers.lex", "content.lex", "names.lex",
                             "phrases.lex", "programs.lex"}) {
        std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/core/" + file);
        ASSERT_TRUE(in) << file;
        std::string headword;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#' || line[0] == '=' || line[0] == ' ') {
                continue;
            } else if (line[0] != '(') {
                headword = line;
            } else if (line.compare(0, 3, "(n)") == 0 || line.compare(0, 3, "(n,") == 0) {
                // Pronoun groups have no noun senses.
                std::vector<bool> senses = nounCategories(headword);
                nouns += int(senses.size());
                if (std::count(senses.begin(), senses.end(), false) > 0)
                    uncategorised.push_back(headword);
            }
        }
    }
    EXPECT_GT(nouns, 2500);
    std::string list;
    for (const auto& w : uncategorised)
        list += w + " ";
    EXPECT_TRUE(uncategorised.empty())
        << uncategorised.size() << " nouns without a category: " << list;

    ASSERT_EQ(cname_load((std::string(SUITE_STAGE_DIR) + "/sys/sys.ft").c_str()), 0);
    int categories = 0, code = 0;
    for (int i = 0; cname_entry(i, &code); ++i)
        categories += (code & 0x7000) != 0;
    cname_free();
    EXPECT_GE(categories, 150);
}

// Words that the later stages and their tests rely on, with one sense each
// that must be there.
TEST_F(SystemDictionary, CommonWordsHoldTheirSenses) {
    const struct {
        const char* word;
        Sense sense;
    } cases[] = {
        {"pen", {"nous", "ペン", '0'}},      {"cat", {"nous", "猫", '0'}},
        {"book", {"nous", "本", '0'}},       {"library", {"nous", "図書館", '0'}},
        {"meeting", {"nous", "会議", '0'}},  {"water", {"nouc", "水", '0'}},
        {"child", {"nous", "子供", '0'}},    {"read", {"it1", "読む", 'M'}},
        {"write", {"it1", "書く", 'K'}},     {"have", {"hav", "持つ", 'T'}},
        {"hold", {"it1", "持つ", 'T'}},      {"hold", {"it1", "開催する", 'X'}},
        {"go", {"ii1", "行く", 'C'}},        {"come", {"ii1", "くる", 'E'}},
        {"eat", {"it1", "食べる", 'I'}},     {"buy", {"it1", "買う", 'W'}},
        {"speak", {"ii1", "話す", 'S'}},     {"wait", {"ii1", "待つ", 'T'}},
        {"die", {"ii1", "死ぬ", 'N'}},       {"call", {"it1", "呼ぶ", 'B'}},
        {"give", {"it2", "与える", 'I'}},    {"become", {"ii2", "なる", 'R'}},
        {"study", {"it1", "研究する", 'X'}}, {"be", {"bev", "である", '3'}},
        {"big", {"adj", "大きい", 'A'}},     {"happy", {"adj", "幸せな", 'V'}},
        {"quickly", {"av1", "速く", '0'}},   {"she", {"pn1s", "彼女", '0'}},
        {"I", {"pn1p", "私", '0'}},          {"two", {"numc", "2", '0'}},
        {"two", {"numc", "2匹", '0'}},       {"in", {"pre", "で", '0'}},
        {"on", {"pre", "に", '0'}},          {"between", {"btw", "の間に", '0'}},
        {"the", {"ar2", "", '0'}},           {"a", {"ar4", "", '0'}},
        {"and", {"cco", "と", '0'}},         {"if", {"cif", "もし", '0'}},
        {"can", {"aux", "できる", 'I'}},     {"who", {"wh1", "誰", '0'}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(has_sense(c.word, c.sense))
            << c.word << " " << c.sense.pos << " " << c.sense.equivalent;
}

// Words once left in English, each through the rule that now gives it an
// equivalent: an EDICT adjective of a core noun's participle, WordNet's
// relational adjective, a second spelling of a verb form, well- and a
// participle, a derivation from a derived word, a core verb beside a noun.
TEST_F(SystemDictionary, WordsOnceLeftInEnglishHaveEquivalents) {
    const struct {
        const char* word;
        Sense sense;
    } cases[] = {
        {"crowded", {"adj", "過密な", 'V'}},
        {"surgical", {"adj", "外科の", 'O'}},
        {"corporate", {"adj", "会社の", 'O'}},
        {"spilled", {"vt1c", "零す", 'S'}},
        {"spilled", {"pt1", "零す", 'S'}},
        {"traveled", {"vi1c", "旅行する", 'X'}},
        {"well-trained", {"adj", "よく訓練されている", 'I'}},
        {"wrongfully", {"av1", "不法に", '0'}},
        {"seated", {"it1", "座らせる", 'I'}},  // a form: the sense of seat
        {"peoples", {"noup", "民族", '0'}},
        {"ones", {"noup", "もの", '0'}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(has_sense(c.word, c.sense))
            << c.word << " " << c.sense.pos << " " << c.sense.equivalent;
}

// Inflected forms are keys whose items name the form's part of speech.
TEST_F(SystemDictionary, InflectedFormsCarryTheirCodes) {
    const struct {
        const char* form;
        const char* name;
    } cases[] = {
        {"reads", "vt1s"},   {"held", "pt1"},      {"held", "vt1c"},  {"reading", "rt1"},
        {"cats", "noup"},    {"children", "noup"}, {"was", "bevc"},   {"is", "bevs"},
        {"had", "havc"},     {"went", "vi1c"},     {"bigger", "adk"}, {"biggest", "adz"},
        {"stopped", "vt1c"}, {"studies", "vt1s"},
    };
    for (const auto& c : cases) {
        bool found = false;
        char name[POS_NAME_SIZE];
        for (const KeyItem& item : items(c.form))
            found = found || std::strcmp(pos_name(item.code >> 4, name), c.name) == 0;
        EXPECT_TRUE(found) << c.form << " " << c.name;
    }
}

// Forms are spelled as English spells them, also where the automatic rules
// of the inflection would not (openned, offerred): a key for the right form,
// none for the wrong one. Slots: plural and third person 2, past 5, -ing 6.
TEST_F(SystemDictionary, InflectedFormsAreEnglish) {
    const struct {
        const char* right;
        int slot;
        const char* wrong;  // nullptr where the other spelling is a word of its own
    } cases[] = {
        {"opened", 5, "openned"},       {"opening", 6, "openning"},   {"offered", 5, "offerred"},
        {"edited", 5, "editted"},       {"visited", 5, "visitted"},   {"listened", 5, "listenned"},
        {"happened", 5, "happenned"},   {"differed", 5, "differred"}, {"suffered", 5, "sufferred"},
        {"suffering", 6, "sufferring"}, {"limited", 5, "limitted"},   {"exited", 5, "exitted"},
        {"galloped", 5, "gallopped"},   {"travelled", 5, nullptr},    {"stopped", 5, "stoped"},
        {"stopping", 6, "stoping"},     {"planned", 5, nullptr},      {"referred", 5, "refered"},
        {"preferred", 5, "prefered"},   {"knives", 2, nullptr},       {"boxes", 2, "boxs"},
        {"tried", 5, "tryed"},          {"tries", 2, "trys"},         {"dying", 6, "dieing"},
        {"beliefs", 2, nullptr},        {"humans", 2, "humen"},       {"roofs", 2, "rooves"},
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const KeyItem& item : items(c.right))
            found = found || ((item.code >> 4) & 7) == c.slot;
        EXPECT_TRUE(found) << c.right;
        if (c.wrong) {
            bool wrong = false;
            for (const KeyItem& item : items(c.wrong))
                wrong = wrong || ((item.code >> 4) & 7) == c.slot;
            EXPECT_FALSE(wrong) << c.wrong;
        }
    }
}

}  // namespace

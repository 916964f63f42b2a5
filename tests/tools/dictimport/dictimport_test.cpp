// The bulk import: reading the three dictionaries, choosing conjugation types
// and word classes, leaving out what cannot be written, and writing source
// that the lexicon compiler accepts.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/pos/cname.h"
#include "engine/pos/pos.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"
#include "tools/lexc/lexicon.h"

namespace {

std::string u8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

std::string base64(long v) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  do {
    s.insert(s.begin(), digits[v % 64]);
    v /= 64;
  } while (v);
  return s;
}

// A dictionary text of the given entries and its dictd index.
struct FreeDict {
  std::string index, text;
  void add(const std::string& entry) {
    index += entry.substr(0, entry.find(' ')) + "\t" + base64(static_cast<long>(text.size())) + "\t" +
             base64(static_cast<long>(entry.size())) + "\n";
    text += entry;
  }
};

TEST(DictImportReaders, FreeDictEntriesAndSenses) {
  FreeDict fd;
  fd.add(u8(u8"run //ɹʌn// <v>\n1. 走る 2.\nto move quickly\n2. 経営する, 運営する\nto manage\n"));
  fd.add(u8(u8"burning /bˈɜːnɪŋ/ <n>\n焚書\nbook burning\n"));
  fd.add("broken <adj>\nno translation here\n");
  fd.index += "00databaseinfo\tA\tB\n";
  std::vector<ImpEntry> e = imp_read_freedict(fd.index, fd.text);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].headword, "broken");
  EXPECT_TRUE(e[0].senses.empty());
  EXPECT_EQ(e[1].headword, "burning");
  EXPECT_EQ(e[1].tag, "n");
  ASSERT_EQ(e[1].senses.size(), 1u);
  EXPECT_EQ(e[1].senses[0], std::vector<std::string>{"焚書"});
  EXPECT_EQ(e[2].headword, "run");
  EXPECT_EQ(e[2].tag, "v");
  ASSERT_EQ(e[2].senses.size(), 2u);
  EXPECT_EQ(e[2].senses[0], std::vector<std::string>{"走る"});
  EXPECT_EQ(e[2].senses[1], (std::vector<std::string>{"経営する", "運営する"}));
}

TEST(DictImportReaders, EdictTagsOfHeadwordsAndReadings) {
  ImpEdict ed = imp_read_edict(
      "読む [よむ] /(v5m,vt) (1) to read/(P)/\n歩く;あゆむ [あるく] /(v5k,vi) to walk/\n静か(P) [しずか] /(adj-na) quiet/\n");
  EXPECT_EQ(ed["読む"], (std::set<std::string>{"v5m", "vt"}));
  EXPECT_EQ(ed["よむ"], ed["読む"]);
  EXPECT_TRUE(ed["あゆむ"].count("v5k"));
  EXPECT_TRUE(ed["静か"].count("adj-na"));
}

TEST(DictImportReaders, WordNetSensesAndIrregularForms) {
  ImpWordNet wn;
  imp_read_wordnet_index("  1 This software and database\nrun n 16 4 @ ~ + ; 16 4 1 2\ntake_off v 3 1 @ 3 0 1\n", 0, wn);
  imp_read_wordnet_index("run v 41 5 @ ~ * > + 41 27 1 2\n", 1, wn);
  imp_read_wordnet_exceptions("ran run\nrunning run\nwent go\ngone go\n", 1, wn);
  EXPECT_EQ(wn.senses["run"], (std::vector<int>{16, 41, 0, 0}));
  EXPECT_EQ(wn.senses["take off"][0], 3);
  EXPECT_EQ(wn.verbForms["go"], (std::vector<std::string>{"went", "gone"}));
  EXPECT_TRUE(wn.inflected.count("ran"));
}

TEST(DictImportTypes, VerbTypesComeFromEdict) {
  ImpEdict ed = imp_read_edict(
      "読む [よむ] /(v5m,vt) to read/\n歩く [あるく] /(v5k,vi) to walk/\n見る [みる] /(v1,vt) to see/\n"
      "来る [くる] /(vk,vi) to come/\n行く [いく] /(v5k-s,vi) to go/\n");
  const struct {
    const char* text;
    char type;
    bool transitive;
  } cases[] = {
      {"読む", 'M', true},   {"歩く", 'K', false}, {"見る", 'I', true}, {"行く", 'C', false},
      {"勉強する", 'X', true}, {"くる", 'E', false}, {"来る", 0, false},  {"本", 0, true},
      {"本を読む", 'M', true},
  };
  for (const auto& c : cases) {
    bool transitive = true;
    EXPECT_EQ(imp_verb_type(c.text, ed, &transitive), c.type) << c.text;
    if (c.type) {
      EXPECT_EQ(transitive, c.transitive) << c.text;
    }
  }
}

// A small dictionary through the whole import.
class DictImportBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeDict fd;
    fd.add(u8(u8"go <v>\n1. 行く\n2. 移動\n3. go!\n"));
    fd.add(u8(u8"quiet <adj>\n1. 静か, 穏やかだ\n"));
    fd.add(u8(u8"study <n>\n1. 勉強\n"));
    fd.add(u8(u8"study <v>\n1. 勉強\n"));
    fd.add(u8(u8"went <v>\n1. 行った\n"));
    fd.add(u8(u8"book <n>\n1. 本\n"));
    fd.add(u8(u8"o'clock <adv>\n1. 時\n"));
    fd.add(u8(u8"hello <interjection>\n1. こんにちは\n"));
    entries_ = imp_read_freedict(fd.index, fd.text);
    edict_ = imp_read_edict("行く [いく] /(v5k-s,vi) to go/\n移動 [いどう] /(n,vs) movement/\n静か [しずか] /(adj-na) quiet/\n"
                            "勉強 [べんきょう] /(n,vs) study/\n");
    imp_read_wordnet_exceptions("went go\ngone go\n", 1, wn_);
    imp_read_wordnet_index("study n 10 0 10 0 1\n", 0, wn_);
    imp_read_wordnet_index("study v 6 0 6 0 1\n", 1, wn_);
  }
  std::vector<ImpEntry> entries_;
  ImpEdict edict_;
  ImpWordNet wn_;
};

TEST_F(DictImportBuild, WritesWhatTheEntrySyntaxCanHold) {
  ImpStats stats;
  std::string out = imp_build(entries_, edict_, wn_, {"book"}, stats);
  EXPECT_EQ(out, u8(u8"go\n(v,9900,went,gone)\n= ii1::::C{行く}\n= it1::::X{移動する} [ON]{を}\n"
                    u8"quiet\n(a)\n= adj::::V{静かな}\n"
                    u8"study\n(n,0)\n= nous:::: {勉強}\n(v,0000)\n=@it1::::X{勉強する} [ON]{を}\n"));
  EXPECT_EQ(stats.headwords, 3);
  EXPECT_EQ(stats.senses, 5);
  EXPECT_EQ(stats.skipped["in the core lexicon"], 1);
  EXPECT_EQ(stats.skipped["an inflected form of another word"], 1);
  EXPECT_EQ(stats.skipped["headword not plain letters, blanks and hyphens"], 1);
  EXPECT_EQ(stats.skipped["part of speech <interjection> is left to the core lexicon"], 1);
  EXPECT_EQ(stats.skipped["translation not in Japanese script"], 1);
  EXPECT_EQ(stats.skipped["adjective translation without an adjective class in EDICT"], 1);
}

TEST_F(DictImportBuild, OutputCompiles) {
  std::string sys = std::string(SUITE_STAGE_DIR) + "/sys/";
  ASSERT_EQ(pos_load_groups((sys + "rules.gtb").c_str()), 0);
  ASSERT_EQ(cname_load((sys + "sys.ft").c_str()), 0);
  ImpStats stats;
  std::string source;
  ASSERT_EQ(text_to_sjis(imp_build(entries_, edict_, wn_, {}, stats), source), 0);
  Lexicon lexicon;
  std::string error;
  ASSERT_EQ(lex_parse(source, "import.lex", &lexicon, &error), 0) << error;
  auto dir = std::filesystem::temp_directory_path() / ("dictimport" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  EXPECT_EQ(lex_compile(lexicon, (dir / "sys").c_str(), "26-01-01", "00:00:00", &error), 0) << error;
  std::filesystem::remove_all(dir);
  pos_free_groups();
  cname_free();
}

}  // namespace

// The bulk import: reading the three dictionaries, choosing conjugation types
// and word classes, leaving out what cannot be written, and writing source
// that the lexicon compiler accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "dict/infl/infl.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"
#include "tools/dictimport/spelling.h"
#include "tools/lexc/lexicon.h"

namespace {

std::string u8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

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
        index += entry.substr(0, entry.find(' ')) + "\t" + base64(static_cast<long>(text.size())) +
                 "\t" + base64(static_cast<long>(entry.size())) + "\n";
        text += entry;
    }
};

// An entry the import makes for a word in a class, and its equivalents; none
// expected where texts is empty.
struct EntryCase {
    const char* word;
    const char* cls;
    std::vector<std::string> texts;
};

template <std::size_t N>
void expect_entries(const std::vector<ImpEntry>& e, const EntryCase (&cases)[N]) {
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.cls);
        auto it = std::find_if(e.begin(), e.end(), [&](const ImpEntry& x) {
            return x.headword == c.word && x.tag == c.cls;
        });
        if (c.texts.empty()) {
            EXPECT_EQ(it, e.end());
            continue;
        }
        ASSERT_NE(it, e.end());
        ASSERT_EQ(it->senses.size(), 1u);
        EXPECT_EQ(it->senses[0], c.texts);
    }
}

TEST(DictImportReaders, FreeDictEntriesAndSenses) {
    FreeDict fd;
    fd.add(
        u8(u8"run //ɹʌn// <v>\n1. 走る 2.\nto move quickly\n2. 経営する, 運営する\nto manage\n"));
    fd.add(u8(u8"burning /bˈɜːnɪŋ/ <n>\n焚書\nbook burning\n"));
    fd.add("broken <adj>\nno translation here\n");
    // Only the first sense translated: the next sense's number trails it.
    fd.add(u8(u8"terror //tɛɚ// <n>\n恐怖 2.\nextreme fear\n 3.\nsomething causing fear\n"));
    fd.index += "00databaseinfo\tA\tB\n";
    std::vector<ImpEntry> e = imp_read_freedict(fd.index, fd.text);
    ASSERT_EQ(e.size(), 4u);
    ASSERT_EQ(e[3].senses.size(), 1u);
    EXPECT_EQ(e[3].senses[0], std::vector<std::string>{"恐怖"});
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
        "読む [よむ] /(v5m,vt) (1) to read/(P)/\n歩く;あゆむ [あるく] /(v5k,vi) to walk/\n静か(P) "
        "[しずか] /(adj-na) quiet/\n"
        "酔余 [すいよ] /(adj-no) drunken/\nコーヒー;珈琲 [コーヒー] /(n) coffee/\n");
    // (P) marks a common word.
    EXPECT_EQ(ed["読む"], (std::set<std::string>{"v5m", "vt", "P"}));
    // A trail byte may be '[' or ']' (ー, 余): headwords are split at characters.
    EXPECT_EQ(ed["酔余"], std::set<std::string>{"adj-no"});
    EXPECT_EQ(ed["コーヒー"], std::set<std::string>{"n"});
    EXPECT_EQ(ed["珈琲"], ed["コーヒー"]);
    EXPECT_EQ(ed["よむ"], ed["読む"]);
    EXPECT_TRUE(ed["あゆむ"].count("v5k"));
    EXPECT_TRUE(ed["静か"].count("adj-na"));
}

// EDICT read backwards fills in WordNet lemmas that no other source has.
TEST(DictImportReaders, EdictGlossesGiveEntriesToUnlistedLemmas) {
    ImpWordNet wn;
    imp_read_wordnet_index(
        "read n 1 0 1 0 1\nreading n 1 0 1 0 1\nnerve n 1 0 1 0 1\nbook n 1 0 1 0 1\n"
        "remainder n 1 0 1 0 1\n"
        "calm n 1 0 1 0 1\nthing n 1 0 1 0 1\ncrowd n 1 0 1 0 1\n",
        0, wn);
    imp_read_wordnet_index("read v 1 0 1 0 1\ncalm v 1 0 1 0 1\nbook v 1 0 1 0 1\n", 1, wn);
    imp_read_wordnet_index(
        "quiet a 1 0 1 0 1\ndivine a 1 0 1 0 1\ncalm a 1 0 1 0 1\nwanted a 1 0 1 0 1\n"
        "stopped a 1 0 1 0 1\nfaded a 1 0 1 0 1\ncrowded a 1 0 1 0 1\n",
        2, wn);
    imp_read_wordnet_index("rarely r 1 0 1 0 1\n", 3, wn);
    std::vector<ImpEntry> e = imp_edict_entries(
        "読む [よむ] /(v5m,vt) to read/(P)/\n"
        "読み [よみ] /(n) reading/\n"
        "読書 [どくしょ] /(n,vs) reading/(P)/\n"
        "読み物 [よみもの] /(n) reading/\n"
        "読本 [とくほん] /(n) reading/\n"
        "神経 [しんけい] /(n,adj-no) (1) nerve/(2) (uk) bravery/\n"
        "肝 [きも] /(n) (1) liver/(2) (uk) nerve/\n"
        "静か [しずか] /(adj-na,n) silent/calm/quiet/(P)/\n"
        "凪 [なぎ] /(n,vs) calm/\n"
        "神 [かむ] /(n-pref) divine/\n"
        "神神 [かみがみ] /(arch) (adj-na) divine/\n"
        "滅多に [めったに] /(adv) rarely/(P)/\n"
        "本 [ほん] /(n) book/\n"
        "予約 [よやく] /(n,vs) to book/(P)/\n"
        "物 [もの] /(n) thing (concrete object)/\n"
        "事 [こと] /(n) (1) thing/matter/(P)/\n"
        "欲しい [ほしい] /(adj-i) wanted/wished for/(P)/\n"
        "止まった [とまった] /(adj-no) stopped/\n"
        "色あせた [いろあせた] /(adj-no) faded/\n"
        "余り [あまり] /(n) (uk) remainder/\n"
        "過密 [かみつ] /(adj-na,n) crowded/\n群衆 [ぐんしゅう] /(n) crowd/\n",
        wn, {{"book", {"n"}}, {"want", {"v"}}, {"stop", {"v"}}, {"crowd", {"core", "n"}}});
    const EntryCase cases[] = {
        {"calm", "adj", {"静か"}},  // a word of the sense but not its first
        {"calm", "n", {"静か", "凪"}},
        {"calm", "v", {}},                 // "calm" is no "to calm"
        {"nerve", "n", {"神経", "きも"}},  // a later sense keeps (n); (uk) gives the reading
        {"quiet", "adj", {"静か"}},
        {"quiet", "n", {}},  // WordNet has no noun quiet
        {"rarely", "adv", {"滅多に"}},
        {"read", "v", {"読む"}},
        {"reading", "n", {"読書", "読み", "読み物"}},  // the common entry first, then three
        {"divine", "adj", {}},                         // a prefix and an archaic entry
        {"book", "n", {}},                             // known from another source
        {"book", "v", {"予約"}},                       // a word class the other source lacks
        {"thing", "n", {"事", "物"}},                  // a gloss with a note after the plain ones
        {"wanted", "adj", {}},  // participles of known verbs read through the verb
        {"stopped", "adj", {}},
        {"faded", "adj", {"色あせた"}},  // no verb fade is known
        {"crowded", "adj", {"過密"}},    // the core has no verb crowd
        {"crowd", "n", {}},              // the core is never added to
        {"remainder", "n", {"あまり"}},  // the reading after a headword whose trail byte is ']'
    };
    expect_entries(e, cases);
    EXPECT_TRUE(std::is_sorted(e.begin(), e.end(), [](const ImpEntry& a, const ImpEntry& b) {
        return a.headword < b.headword;
    }));
}

// Derived words take their base's equivalents in their own word class.
TEST(DictImportReaders, DerivedWordsReadThroughTheirBase) {
    ImpWordNet wn;
    imp_read_wordnet_index(
        "quietness n 1 0 1 0 1\nhappiness n 1 0 1 0 1\nfinancialness n 1 0 1 0 1\n"
        "hero n 1 0 1 0 1\nnonmember n 1 0 1 0 1\nnonspouse n 1 0 1 0 1\n"
        "hero-member n 1 0 1 0 1\nquick-victory n 1 0 1 0 1\nnail-hero-member n 1 0 1 0 1\n"
        "triumph-member n 1 0 1 0 1\nhero-quick n 1 0 1 0 1\n",
        0, wn);
    imp_read_wordnet_index(
        "reconfirm v 1 0 1 0 1\nrecheer v 1 0 1 0 1\nslice v 1 0 1 0 1\nnail v 1 0 1 0 1\n"
        "repudiate v 1 0 1 0 1\ncomputerize v 1 0 1 0 1\ndevelop v 1 0 1 0 1\nrelate v 1 0 1 0 1\n",
        1, wn);
    imp_read_wordnet_index(
        "heroic a 1 0 1 0 1\ntriumphal a 1 0 1 0 1\nspousal a 1 0 1 0 1\nbookish a 1 0 1 0 1\n"
        "victorious a 1 0 1 0 1\nheroless a 1 0 1 0 1\nunhappy a 1 0 1 0 1\nunquiet a 1 0 1 0 1\n"
        "unfinancial a 1 0 1 0 1\nconfirmative a 1 0 1 0 1\nproductive a 1 0 1 0 1\n"
        "heroly a 1 0 1 0 1\nquick-slice a 1 0 1 0 1\nnail-quick a 1 0 1 0 1\n"
        "quick-happy a 1 0 1 0 1\nhero-member a 1 0 1 0 1\nvolcanic a 1 0 1 0 1\n"
        "molecular a 1 0 1 0 1\ndietary a 1 0 1 0 1\nmutinous a 1 0 1 0 1\n",
        2, wn);
    imp_read_wordnet_index(
        "quietly r 1 0 1 0 1\nhappily r 1 0 1 0 1\nsimply r 1 0 1 0 1\nfinancially r 1 0 1 0 1\n"
        "quickly r 1 0 1 0 1\nheroically r 1 0 1 0 1\npossibly r 1 0 1 0 1\n",
        3, wn);
    const std::vector<std::string> sources = {
        u8(u8"# core\nquiet\n(a,00)\n= adj::::V{静かな}\n= adj::::V{穏やかな}\n"
           u8"= adj::::V{平穏な}\nhappy\n(a)\n= adj::::A{嬉しい}\nsimple\n(a)\n"
           u8"= adj::::V{簡単な}\nfinancial\n(a)\n= adj::::O{財政の}\n= adj::::O{おかねの}\n"
           u8"quickly\n(adv)\n= av1:::: {速く}\nquick\n(a)\n= adj::::A{速い}\n"
           u8"possible\n(a)\n= adj::::V{可能な}\n"),
        u8(u8"hero\n(n,0)\n= nous:::HUMAN: {英雄}\ntriumph\n(n,0)\n= nous:::: {勝ち誇る}\n"
           u8"spouse\n(n,0)\n= nous:::SPOUSE: {配偶者}\nvictory\n(n,0)\n= nous:::: {勝利}\n"
           u8"member\n(n,0)\n= nous:::: {会員}\nconfirm\n(v,0000)\n= it1::::X{確認する} [ON]{を}\n"
           u8"cheer\n(v,0000)\n= it1::::W{祝う} [ON]{を}\n= it1::::X{応援する} [ON]{を}\n"
           u8"slice\n(n,0)\n= nous:::: {スライス}\nnail\n(n,0)\n= nous:::: {釘}\n"
           u8"produce\n(v,0000)\n= it1::::X{生産する} [ON]{を}\nvolcano\n(n,0)\n= nous:::: {火山}\n"
           u8"molecule\n(n,0)\n= nous:::: {分子}\ndiet\n(n,0)\n= nous:::: {食事}\n"
           u8"mutiny\n(n,0)\n= nous:::: {反乱}\nrepudiation\n(n,0)\n= nous:::: {否認}\n"
           u8"computerization\n(n,0)\n= nous:::: {コンピュータ化}\ndevelopment\n(n,0)\n"
           u8"= nous:::: {開発}\nrelation\n(n,0)\n= nous:::: {関係}\n")};
    ImpKnown known;
    imp_add_known(sources[0], true, known);
    imp_add_known(sources[1], false, known);
    const ImpEdict edict = imp_read_edict(
        "否認 [ひにん] /(n,vs) denial/\nコンピュータ化 /(n,vs) computerization/\n"
        "開発 [かいはつ] /(n,vs) development/\n関係 [かんけい] /(n) relation/\n"
        "スライス /(n,vs) slice/\n釘 [くぎ] /(n) nail/\n生産的 [せいさんてき] /(adj-na) "
        "productive/\n");
    std::vector<ImpEntry> e = imp_derived_entries(sources, wn, edict, known);
    const EntryCase cases[] = {
        {"quietly", "adv", {"静かに", "穏やかに"}},  // two of the base's equivalents
        {"happily", "adv", {"嬉しく"}},              // happ-ily from happy
        {"simply", "adv", {"簡単に"}},               // simpl-y from simple
        {"financially", "adv", {"財政的に"}},        // の after kanji; not after kana
        {"quickly", "adv", {}},                      // a headword already
        {"quietness", "n", {"静かさ", "穏やかさ"}},
        {"happiness", "n", {"嬉しさ"}},
        {"financialness", "n", {}},  // an の adjective has no さ noun
        {"heroic", "adj", {"英雄の"}},
        {"spousal", "adj", {"配偶者の"}},   // spous-al from spouse
        {"triumphal", "adj", {}},           // a noun equivalent that is no noun
        {"bookish", "adj", {}},             // no rule for -ish
        {"heroically", "adv", {}},          // heroic is no adjective of the sources
        {"possibly", "adv", {"可能に"}},    // a trail byte of 能 reads as '\\'
        {"victorious", "adj", {"勝利の"}},  // victor-ious from victory
        {"volcanic", "adj", {"火山の"}},    // volcan-ic from volcano
        {"molecular", "adj", {"分子の"}},   // molec-ular from molecule
        {"dietary", "adj", {"食事の"}},
        {"mutinous", "adj", {"反乱の"}},  // mutin-ous from mutiny
        {"heroly", "adj", {"英雄の"}},    // an -ly adjective of a noun
        {"heroless", "adj", {"英雄のない"}},
        {"unhappy", "adj", {"嬉しくない"}},
        {"unquiet", "adj", {"静かでない", "穏やかでない"}},
        {"unfinancial", "adj", {}},  // not from an の adjective
        {"nonmember", "n", {"非会員"}},
        {"nonspouse", "n", {"非配偶者"}},
        {"reconfirm", "v", {"再確認する"}},
        {"recheer", "v", {"再応援する"}},     // a verb not written with する is passed over
        {"productive", "adj", {"生産的な"}},  // 的 where EDICT has it
        {"confirmative", "adj", {"確認の"}},
        {"slice", "v", {"スライスする"}},  // the noun's equivalent takes する
        {"nail", "v", {}},                 // by EDICT, 釘 does not
        {"repudiate", "v", {"否認する"}},  // verbs from their nominalisations
        {"computerize", "v", {"コンピュータ化する"}},
        {"develop", "v", {"開発する"}},
        {"relate", "v", {}},  // by EDICT, 関係 does not take する
        // Hyphenated compounds from their parts' first equivalents.
        {"hero-member", "n", {"英雄会員"}},
        {"nail-hero-member", "n", {"釘英雄会員"}},
        {"quick-victory", "n", {"速い勝利"}},  // an adjective before the noun
        {"hero-member", "adj", {"英雄会員の"}},
        {"quick-slice", "adj", {"速いスライスの"}},
        {"nail-quick", "adj", {"釘速い"}},  // an adjective last after nouns only
        {"quick-happy", "adj", {}},
        {"hero-quick", "n", {}},      // a noun compound ends in a noun
        {"triumph-member", "n", {}},  // 勝ち誇る is no noun
    };
    expect_entries(e, cases);
}

// A lemma no source has takes the equivalents of a synonym: another lemma of
// its most frequent synset with equivalents in the same class.
TEST(DictImportReaders, UnlistedLemmasTakeASynonymsEquivalents) {
    ImpWordNet wn;
    imp_read_wordnet_index(
        "wedlock n 2 0 2 0 00000050 00000060\nmarriage n 1 0 1 0 00000050\n"
        "union n 1 0 1 0 00000060\nsolitude n 1 0 1 0 00000080\n",
        0, wn);
    imp_read_wordnet_index(
        "galore a 1 0 1 0 00000070\nabundant a 1 0 1 0 00000070\nwell-known a 1 0 1 0 00000100\n"
        "famous a 1 0 1 0 00000100\ni a 1 0 1 0 00000110\none a 1 0 1 0 00000110\n",
        2, wn);
    imp_read_wordnet_index("wed v 1 0 1 0 00000090\nmarry v 1 0 1 0 00000090\n", 1, wn);
    imp_read_wordnet_lemmas(
        "  1 This software\n00000050 04 n 03 spousal_relationship 0 marriage 0 wedlock 0 000 | a\n"
        "00000060 04 n 02 union 0 wedlock 0 000 | b\n00000080 04 n 01 solitude 0 000 | c\n",
        0, wn);
    imp_read_wordnet_lemmas(
        "00000070 00 s 02 galore(ip) 0 abundant 0 000 | d\n00000100 00 s 02 well-known 0 famous 0 "
        "000 | f\n00000110 00 s 02 one 0 i 0 000 | g\n",
        2, wn);
    imp_read_wordnet_lemmas("00000090 41 v 02 wed 0 marry 0 000 | e\n", 1, wn);
    const std::vector<std::string> sources = {
        u8(u8"marriage\n(n,0)\n= nous:::: {結婚}\n= nous:::: {婚姻}\nunion\n(n,0)\n"
           u8"= nous:::: {団結}\nabundant\n(a)\n= adj::::V{豊富な}\n"
           u8"marry\n(n,0)\n= nous:::: {結婚}\nfamous\n(a)\n= adj::::V{有名な}\none\n(a)\n= "
           u8"adj::::O{一つの}\n")};
    ImpKnown known;
    imp_add_known(sources[0], false, known);
    std::vector<ImpEntry> e = imp_derived_entries(sources, wn, {}, known);
    const EntryCase cases[] = {
        {"wedlock", "n", {"結婚", "婚姻"}},  // the first synset only, multi-word lemmas passed
        {"galore", "adj", {"豊富な"}},       // the adjective marker is no part of the lemma
        {"wed", "v", {}},                    // the synonym's equivalent is of another class
        {"solitude", "n", {}},               // a synset of one lemma
        {"well-known", "adj", {"有名な"}},   // a compound lemma
        {"i", "adj", {}},                    // a letter (the pronoun I would read it) takes nothing
    };
    expect_entries(e, cases);
}

// A core word of one open class takes the other where WordNet gives it at
// least a third as many senses; the EDICT glosses and derivations then reach
// that gap, the synonym fallback does not.
TEST(DictImportReaders, CoreGapsOpenToTheImport) {
    ImpWordNet wn;
    imp_read_wordnet_index(
        "plug n 7 0 7 0 1\nmake n 3 0 3 0 1\nnice n 1 0 1 0 1\nare n 1 0 1 0 1\n"
        "yell n 2 0 2 0 1\ncork n 3 0 3 0 1\n",
        0, wn);
    imp_read_wordnet_index(
        "plug v 6 0 6 0 1\nmake v 49 0 49 0 1\nyell v 2 0 2 0 1\nare v 1 0 1 0 1\n"
        "cork v 2 0 2 0 1\n",
        1, wn);
    imp_read_wordnet_exceptions("are be\n", 1, wn);
    imp_read_wordnet_lemmas("00000010 35 v 02 cork 0 plug 0 000 | a\n", 1, wn);
    const std::string core =
        u8(u8"plug\n(n,0)\n= nous:::: {栓}\nmake\n(v,0000)\n= it1::::R{作る} [ON]{を}\n"
           u8"nice\n(a)\n= adj::::V{素敵な}\nare\n(v)\n= ii1::::R{ある}\n"
           u8"yell\n(v,0000)\n= ii1::::B{叫ぶ}\ncork\n(n,0)\n= nous:::: {コルク}\n"
           u8"take care\n(n)\n= nous:::: {気をつけて}\n");
    ImpCore c;
    imp_read_core(core, c);
    imp_core_gaps(wn, c);
    // make: 3 noun senses to 49; nice: an adjective; are: be's form; take
    // care: a phrase.
    EXPECT_EQ(c.lacks,
              (std::map<std::string, std::string>{{"cork", "v"}, {"plug", "v"}, {"yell", "n"}}));
    ImpKnown known;
    imp_add_known(core, true, known);
    imp_add_gaps(c, known);
    EXPECT_FALSE(imp_known(known, "plug", "v"));
    EXPECT_TRUE(imp_known(known, "plug", "n"));
    EXPECT_TRUE(imp_known(known, "plug", "adj"));
    EXPECT_TRUE(imp_known(known, "make", "n"));
    // EDICT's gloss reaches plug's verb; cork's verb takes no synonym's.
    std::vector<ImpEntry> e = imp_edict_entries("塞ぐ [ふさぐ] /(v5g,vt) to plug/\n", wn, known);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].headword, "plug");
    EXPECT_EQ(e[0].tag, "v");
    const std::string imported = u8(u8"+plug\n(v,0000)\n=%it1::::G{塞ぐ} [ON]{を}\n");
    imp_add_known(imported, false, known);
    EXPECT_TRUE(imp_known(known, "plug", "v"));
    const EntryCase cases[] = {{"cork", "v", {}}, {"plug", "v", {}}};
    expect_entries(imp_derived_entries({core, imported}, wn, {}, known), cases);
}

// An adjective WordNet relates to a noun ("of or relating to") takes the
// noun with の when no affix or synonym gives it an equivalent.
TEST(DictImportReaders, RelationalAdjectivesTakeTheirNoun) {
    ImpWordNet wn;
    imp_read_wordnet_index(
        "surgical a 1 0 1 0 00000200\nlunar a 1 0 1 0 00000210\nmedieval a 1 0 1 0 00000220\n"
        "cardiac a 1 0 1 0 00000230\ncordate a 1 0 1 0 00000230\ntriumphal a 1 0 1 0 00000240\n",
        2, wn);
    imp_read_wordnet_lemmas(
        "00000300 04 n 01 surgery 0 000 | a\n00000310 17 n 02 Moon 1 moon 3 000 | b\n"
        "00000320 15 n 02 Middle_Ages 0 Dark_Ages 0 000 | c\n00000330 08 n 01 heart 0 000 | d\n"
        "00000340 04 n 01 triumph 0 000 | e\n",
        0, wn);
    imp_read_wordnet_lemmas(
        "00000200 01 a 01 surgical 0 001 \\ 00000300 n 0101 | f\n"
        "00000210 01 a 01 lunar 0 001 \\ 00000310 n 0101 | g\n"
        "00000220 01 a 01 medieval 0 002 \\ 00000320 n 0000 ! 00000200 a 0101 | h\n"
        "00000230 01 a 02 cardiac 0 cordate 0 001 \\ 00000330 n 0101 | i\n"
        "00000240 01 a 01 triumphal 0 001 \\ 00000340 n 0101 | j\n",
        2, wn);
    const std::vector<std::string> sources = {
        u8(u8"surgery\n(n,0)\n= nous:::: {外科}\n= nous:::: {手術}\nmoon\n(n,0)\n= nous:::: {月}\n"
           u8"Middle Ages\n(n)\n= nams:::TIME: {中世}\nheart\n(n,0)\n= nous:::: {心臓}\n"
           u8"triumph\n(n,0)\n= nous:::: {勝ち誇る}\n")};
    ImpKnown known;
    imp_add_known(sources[0], false, known);
    std::vector<ImpEntry> e = imp_derived_entries(sources, wn, {}, known);
    const EntryCase cases[] = {
        {"surgical", "adj", {"外科の", "手術の"}},
        {"lunar", "adj", {"月の"}},       // WordNet writes Moon
        {"medieval", "adj", {"中世の"}},  // a name; the pointer is the whole synset's
        {"cardiac", "adj", {"心臓の"}},
        {"cordate", "adj", {}},    // the pointer is from another lemma of the synset
        {"triumphal", "adj", {}},  // 勝ち誇る is no noun
    };
    expect_entries(e, cases);
}

TEST(DictImportReaders, WordNetSensesAndIrregularForms) {
    ImpWordNet wn;
    imp_read_wordnet_index(
        "  1 This software and database\nrun n 16 4 @ ~ + ; 16 4 1 2\ntake_off v 3 1 @ 3 0 1\n", 0,
        wn);
    imp_read_wordnet_index("run v 41 5 @ ~ * > + 41 27 1 2\n", 1, wn);
    imp_read_wordnet_exceptions("ran run\nrunning run\nwent go\ngone go\n", 1, wn);
    imp_read_wordnet_exceptions("layer layer\nbetter good well\n", 2, wn);
    EXPECT_EQ(wn.senses["run"], (std::vector<int>{16, 41, 0, 0}));
    EXPECT_EQ(wn.senses["take off"][0], 3);
    EXPECT_EQ(wn.verbForms["go"], (std::vector<std::string>{"went", "gone"}));
    EXPECT_TRUE(wn.inflected.count("ran"));
    EXPECT_TRUE(wn.inflected.count("better"));
    EXPECT_EQ(wn.adjForms["well"], std::vector<std::string>{"better"});
    EXPECT_FALSE(wn.inflected.count("layer")) << "listed as its own base";
    EXPECT_EQ(wn.nounSynsets["run"], (std::vector<long>{1, 2})) << "most frequent first";
}

// A noun takes the category of its first sense: that of its nearest listed
// ancestor, else that of its lexicographer file.
TEST(DictImportReaders, NounCategoriesByWordNetSynsetAndFile) {
    ImpWordNet wn;
    imp_read_wordnet_index(
        "dog n 2 1 @ 2 1 00000020 00000010\ncat n 1 0 1 0 00000030\n"
        "entity n 1 0 1 0 00000040\ncanine n 1 0 1 0 00000060\n",
        0, wn);
    imp_read_wordnet_noun_data(
        "  1 This software and database\n00000010 18 n 01 dog 0 000 | a fellow\n"
        "00000020 05 n 01 dog 0 001 @ 00000060 n 0000 | an animal\n"
        "00000060 05 n 02 canine 0 canid 0 001 @ 00000050 n 0000 | a carnivore\n"
        "00000030 05 n 01 cat 0 002 @ 00000050 n 0000 ~ 00000020 n 0000 | an animal\n"
        "00000040 03 n 01 entity 0 000 | that which exists\n",
        wn);
    EXPECT_EQ(wn.synsets[60].hypernyms, (std::vector<long>{50})) << "after two words";
    EXPECT_EQ(wn.synsets[30].hypernyms, (std::vector<long>{50})) << "hyponyms are not followed";
    std::string error;
    ASSERT_TRUE(imp_read_noun_categories(
        "# comment\n\n5 ANIMAL # noun.animal\n18 HUMAN\ncanine:1 SMALL_ANIMAL\n", wn, &error))
        << error;
    EXPECT_EQ(wn.nounCategory["dog"], "SMALL_ANIMAL") << "a listed ancestor before the file";
    EXPECT_EQ(wn.nounCategory["cat"], "ANIMAL");
    EXPECT_EQ(wn.nounCategory.count("entity"), 0u) << "a file not listed gives no category";
    for (const char* bad :
         {"5\n", "five ANIMAL\n", "5 ANIMAL BEAST\n", "5 ANIMAL\n5 BEAST\n", "wolf:1 BEAST\n",
          "dog:3 BEAST\n", "dog:0 BEAST\n", "dog:1 BEAST\ndog:1 ANIMAL\n"}) {
        ImpWordNet other = wn;
        EXPECT_FALSE(imp_read_noun_categories(bad, other, &error)) << bad;
    }
}

TEST(DictImportTypes, VerbTypesComeFromEdict) {
    ImpEdict ed = imp_read_edict(
        "読む [よむ] /(v5m,vt) to read/\n歩く [あるく] /(v5k,vi) to walk/\n見る [みる] /(v1,vt) to "
        "see/\n"
        "来る [くる] /(vk,vi) to come/\n行く [いく] /(v5k-s,vi) to go/\n");
    const struct {
        const char* text;
        char type;
        bool transitive;
    } cases[] = {
        {"読む", 'M', true},  {"歩く", 'K', false},    {"見る", 'I', true},
        {"行く", 'C', false}, {"勉強する", 'X', true}, {"くる", 'E', false},
        {"来る", 0, false},   {"本", 0, true},         {"本を読む", 'M', true},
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
        fd.add(u8(u8"rose <n>\n1. バラ\n"));
        fd.add(u8(u8"rose <v>\n1. 昇った\n"));
        fd.add(u8(u8"book <n>\n1. 本\n"));
        fd.add(u8(u8"book <v>\n1. 予約\n"));
        fd.add(u8(u8"o'clock <adv>\n1. 時\n"));
        fd.add(u8(u8"hello <interjection>\n1. こんにちは\n"));
        fd.add(u8(u8"there is <v>\n1. ある\n"));
        entries_ = imp_read_freedict(fd.index, fd.text);
        edict_ = imp_read_edict(
            "行く [いく] /(v5k-s,vi) to go/\n移動 [いどう] /(n,vs) movement/\n静か [しずか] "
            "/(adj-na) quiet/\n"
            "勉強 [べんきょう] /(n,vs) study/\n予約 [よやく] /(n,vs) reservation/\n");
        imp_read_wordnet_exceptions("went go\ngone go\nrose rise\n", 1, wn_);
        imp_read_wordnet_index("study n 10 0 10 0 1\nrose n 1 0 1 0 2\n", 0, wn_);
        imp_read_wordnet_index("study v 6 0 6 0 1\n", 1, wn_);
        imp_read_wordnet_noun_data("00000001 04 n 01 study 0 000 | a task\n", wn_);
        std::string error;
        imp_read_noun_categories("4 ACTION\n", wn_, &error);
    }
    std::vector<ImpEntry> entries_;
    ImpEdict edict_;
    ImpWordNet wn_;
};

// A translation EDICT marks common comes before the senses that precede it
// (patience: 忍耐 before ソリティア); the rest keep their order.
TEST(DictImportSenses, CommonTranslationsComeFirst) {
    FreeDict fd;
    fd.add(u8(u8"patience <n>\n1. ソリティア\n2. 辛抱\n3. 忍耐\n"));
    ImpEdict edict =
        imp_read_edict("忍耐 [にんたい] /(n) patience/(P)/\n辛抱 [しんぼう] /(n,vs) patience/\n");
    ImpWordNet wn;
    ImpStats stats;
    std::string out =
        imp_build(imp_read_freedict(fd.index, fd.text), edict, wn, ImpCore{}, {}, stats);
    std::size_t common = out.find(u8(u8"{忍耐}")), game = out.find(u8(u8"{ソリティア}")),
                other = out.find(u8(u8"{辛抱}"));
    ASSERT_NE(common, std::string::npos) << out;
    EXPECT_LT(common, game) << out;
    EXPECT_LT(game, other) << out;
}

TEST_F(DictImportBuild, WritesWhatTheEntrySyntaxCanHold) {
    ImpStats stats;
    ImpCore core;
    // The core's book is a noun that lacks its verb: the verb is added to
    // it, below the core's own; its noun is left to the core.
    core.classes = {{"book", {"n"}}};
    core.lacks = {{"book", "v"}};
    std::string out = imp_build(entries_, edict_, wn_, core, {}, stats);
    EXPECT_EQ(
        out,
        // 行く is a verb of going: its sense carries the word feature move.
        u8(u8"+book\n(v,0000)\n=%it1::::X{予約する} [ON]{を}\n"
           u8"go\n(v,9900,went,gone)\n= ii1:::move:C{行く}\n= it1::::X{移動する} [ON]{を}\n"
           u8"quiet\n(a)\n= adj::::V{静かな}\n"
           u8"rose\n(n,0)\n= nous:::: {バラ}\n"  // a noun of its own, not the verb's past
           u8"study\n(n,0)\n= nous:::ACTION: {勉強}\n(v,0000)\n=@it1::::X{勉強する} [ON]{を}\n"));
    EXPECT_EQ(stats.headwords, 5);
    EXPECT_EQ(stats.senses, 7);
    EXPECT_EQ(stats.skipped["a word class left to the core lexicon"], 1);
    EXPECT_EQ(stats.skipped["an inflected form of another word"], 2);
    EXPECT_EQ(stats.skipped["headword not plain letters, blanks and hyphens"], 1);
    EXPECT_EQ(stats.skipped["part of speech <interjection> is left to the core lexicon"], 1);
    EXPECT_EQ(stats.skipped["translation not in Japanese script"], 1);
    EXPECT_EQ(stats.skipped["adjective translation without an adjective class in EDICT"], 1);
    EXPECT_EQ(stats.skipped["a clause with be, left to the grammar"], 1);
}

// A noun that is a verb's -ing form, of the core or of WordNet, weighs as an
// activity ($) so that be with it reads as the progressive; other nouns
// ending in -ing keep the first class's weight.
TEST(DictImportIngNouns, AVerbsIngFormIsADearNoun) {
    FreeDict fd;
    for (const char* w : {"sleeping", "swimming", "writing", "morning", "string", "evening"})
        fd.add(std::string(w) + u8(u8" <n>\n1. 名前\n"));
    ImpWordNet wn;
    imp_read_wordnet_index("sleep v 1 0 1 0 1\nswim v 1 0 1 0 1\n", 1, wn);
    imp_read_wordnet_index("even n 1 0 1 0 1\n", 0, wn);
    ImpCore core;
    core.verbForms["write"] = {"wrote", "written", "writes", "writing"};
    ImpStats stats;
    std::string out = imp_build(imp_read_freedict(fd.index, fd.text), {}, wn, core,
                                imp_read_words("swimming\n"), stats);
    const struct {
        const char* word;
        const char* weight;
    } cases[] = {
        {"sleeping", "=$"},  // WordNet's verb, the stem
        {"swimming", "=$"},  // the stem without its doubled consonant
        {"writing", "=$"},   // a core verb, the stem with e
        {"morning", "= "},   // no verb morn
        {"string", "= "},    // no verb str
        {"evening", "= "},   // even is no verb here
    };
    for (const auto& c : cases)
        EXPECT_NE(out.find(std::string(c.word) + "\n(n,0)\n" + c.weight + "nous"),
                  std::string::npos)
            << c.word << "\n"
            << out;
}

// A lexicon source (UTF-8) that the lexicon compiler takes without a message.
void expect_compiles(const std::string& utf8) {
    std::string sys = std::string(SUITE_STAGE_DIR) + "/sys/";
    ASSERT_EQ(pos_load_groups((sys + "rules.gtb").c_str()), 0);
    ASSERT_EQ(cname_load((sys + "sys.ft").c_str()), 0);
    std::string source;
    ASSERT_EQ(text_to_sjis(utf8, source), 0);
    Lexicon lexicon;
    std::string error;
    ASSERT_EQ(lex_parse(source, "import.lex", &lexicon, &error), 0) << error;
    auto dir = std::filesystem::temp_directory_path() / ("dictimport" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_EQ(lex_compile(lexicon, (dir / "sys").c_str(), "26-01-01", "00:00:00", &error), 0)
        << error;
    std::filesystem::remove_all(dir);
    pos_free_groups();
    cname_free();
}

TEST_F(DictImportBuild, OutputCompiles) {
    ImpStats stats;
    expect_compiles(imp_build(entries_, edict_, wn_, {}, {}, stats));
}

// A word list of the forms the spelling tests need, some of them traps: a
// word that another candidate would spell (shoe, pass).
ImpWords testWords() {
    return imp_read_words(
        "opened\nopening\noffered\nedited\nexited\ngalloped\ntravelled\ntraveled\nstopped\nstopping"
        "\n"
        "planned\nreferred\nknives\nboxes\ntried\ndying\nadmitted\nhoping\nphotos\nvolcanoes\nquizz"
        "es\n"
        "shoe\nshoes\npasses\nhumans\nstomachs\nchiefs\ncreams\nGermans\nbigger\nbiggest\nbroke\nbr"
        "eaks\n"
        "set\nsets\n");
}

// A verb form's second spelling that the word list has is a headword of its
// own with the verb's entries; beside a strong form the regular spelling is
// another verb's, and a headword keeps its own entries.
TEST(DictImportSpelling, SecondSpellingsOfVerbForms) {
    const std::vector<std::string> sources = {
        u8(u8"travel\n(v,9909,travelled,travelled,travelling)\n= ii1::::X{旅行する}\n"
           u8"(n)\n=@nouc:::: {旅行}\nspill\n(v,9900,spilt,spilt)\n= it1::::S{零す} [ON]{を}\n"
           u8"= ii1::::I{零れる}\ntear\n(v,9900,tore,torn)\n= it1::::K{裂く} [ON]{を}\n"
           u8"light\n(v,9900,lit,lit)\n= it1::::I{火をつける} [ON]{を}\n"),
        u8(u8"lighted\n(a)\n= adj::::O{点灯の}\n")};
    const ImpWords words = imp_read_words(
        "travelled\ntraveled\ntravelling\ntraveling\ntravels\nspilt\nspilled\nspills\n"
        "spilling\ntore\ntorn\nteared\ntears\ntearing\nlit\nlighted\nlights\nlighting\n");
    const std::string out = imp_variant_forms(sources, words);
    EXPECT_EQ(out,
              u8(u8"spilled\n(v,cccc)\n= vt1c::::S{零す} [ON]{を}\n= vi1c::::I{零れる}\n"
                 u8"(v,pppp)\n= pt1::::S{零す} [ON]{を}\n= pi1::::I{零れる}\n"
                 u8"traveled\n(v,cccc)\n= vi1c::::X{旅行する}\n(v,pppp)\n= pi1::::X{旅行する}\n"
                 u8"traveling\n(v,gggg)\n= ri1::::X{旅行する}\n= gi1s::::X{旅行する}\n"));
    expect_compiles(out);
}

// A weak past in -t that the word list has beside a source's past in -ed
// (leapt, spelt with one l) is a headword of the past and the participle;
// one that is another headword is not.
TEST(DictImportSpelling, WeakPastsInT) {
    const std::vector<std::string> sources = {
        u8(u8"leap\n(v,0000)\n= ii1::::B{跳ぶ}\nspell\n(v,0000)\n= it1::::R{綴る} [ON]{を}\n"
           u8"smell\n(v,0000)\n= it1::::G{嗅ぐ} [ON]{を}\nsmelt\n(n,0)\n= nous:::: {精錬}\n")};
    const ImpWords words = imp_read_words(
        "leap\nleaped\nleapt\nleaps\nleaping\nspell\nspelled\nspelt\nspells\nspelling\n"
        "smell\nsmelled\nsmelt\nsmells\nsmelling\n");
    const std::string out = imp_variant_forms(sources, words);
    EXPECT_EQ(out, u8(u8"leapt\n(v,cccc)\n= vi1c::::B{跳ぶ}\n(v,pppp)\n= pi1::::B{跳ぶ}\n"
                      u8"spelt\n(v,cccc)\n= vt1c::::R{綴る} [ON]{を}\n(v,pppp)\n"
                      u8"= pt1::::R{綴る} [ON]{を}\n"));
    expect_compiles(out);
}

// well- and a core verb's participle: よく and the passive state of each
// transitive sense, by the verb's conjugation type.
TEST(DictImportSpelling, WellAndAParticiple) {
    const std::vector<std::string> sources = {
        u8(u8"train\n(v,0000)\n= it1::::X{訓練する} [ON]{を}\n= ii1::::X{練習する}\n"
           u8"write\n(v,9900,wrote,written)\n= it1::::K{書く} [ON]{を}\n"
           u8"build\n(v,9900,built,built)\n= it1::::I{建てる} [ON]{を}\n= it1::::E{来る}\n"
           u8"know\n(v,9900,knew,known)\n= it1::::R{知る} [ON]{を}\n"
           u8"arrive\n(v,0000)\n= ii1::::K{着く}\n"),
        u8(u8"well-known\n(a)\n= adj::::V{有名な}\nwear\n(v,9900,wore,worn)\n"
           u8"= it1::::R{着る} [ON]{を}\n")};
    const std::string out = imp_well_compounds(sources, 1);
    EXPECT_EQ(out, u8(u8"well-built\n(a)\n= adj::::I{よく建てられている}\n"
                      u8"well-trained\n(a)\n= adj::::I{よく訓練されている}\n"
                      u8"well-written\n(a)\n= adj::::I{よく書かれている}\n"));
    expect_compiles(out);
}

// WordNet's un- adjectives of a verb's participle: the negated passive state
// of each transitive sense; a participle of a WordNet verb of its own is no
// un- word.
TEST(DictImportSpelling, UnAndAParticiple) {
    ImpWordNet wn;
    imp_read_wordnet_index(
        "unimproved a 1 0 1 0 1\nuntapped a 1 0 1 0 1\nunionized a 1 0 1 0 1\nunarrived a 1 0 1 0 "
        "1\n",
        2, wn);
    imp_read_wordnet_index("unionize v 1 0 1 0 1\n", 1, wn);
    const std::vector<std::string> sources = {
        u8(u8"improve\n(v,0000)\n= it1::::X{改善する} [ON]{を}\n"
           u8"tap\n(v,0000)\n= it1::::K{たたく} [ON]{を}\nionize\n(v,0000)\n"
           u8"= it1::::X{イオン化する} [ON]{を}\narrive\n(v,0000)\n= ii1::::K{着く}\n")};
    const std::string out = imp_un_participles(sources, wn);
    EXPECT_EQ(out, u8(u8"unimproved\n(a)\n= adj::::A{改善されていない}\n"
                      u8"untapped\n(a)\n= adj::::A{たたかれていない}\n"));
    expect_compiles(out);
}

// A core cardinal (or half) and a core unit of time or measure joined by a
// hyphen: figures, the counted form (with 間 for a length of time in one
// kanji) and の; the ages of a cardinal, never of half.
TEST(DictImportSpelling, NumberAndUnitCompounds) {
    const std::vector<std::string> sources = {
        u8(u8"three\n(n)\n= numc:::NUMBER: {3}\n= numc:::NUMBER: {3つ} [=A]{の} [-N]\n"
           u8"day\n(n,0)\n= nous:::UNIT,TIME_UNIT: {日}\n= nous:::TIME_UNIT: {一日}\n"
           u8"week\n(n,0)\n= nous:::TIME_UNIT: {週}\n= nous:::UNIT,TIME_UNIT: {週間}\n"
           u8"mile\n(n,0)\n= nous:::UNIT,MEASURE: {マイル}\n"
           u8"country\n(n,0)\n= nous:::UNIT,NATION: {か国}\n"),
        u8(u8"three-week\n(a)\n= adj::::O{三週の}\n")};
    const std::string out = imp_number_compounds(sources, 1);
    EXPECT_EQ(out,
              u8(u8"half-day\n(a)\n= adj::::O{半日間の}\nhalf-mile\n(a)\n= adj::::O{半マイルの}\n"
                 u8"half-week\n(a)\n= adj::::O{半週間の}\nthree-day\n(a)\n= adj::::O{3日間の}\n"
                 u8"three-mile\n(a)\n= adj::::O{3マイルの}\n"
                 u8"three-year-old\n(a)\n= adj::::O{3歳の}\n"
                 u8"three-month-old\n(a)\n= adj::::O{生後3か月の}\n"));
    expect_compiles(out);
}

// The spelling of one regular form: the automatic one when the list has it,
// else an attested candidate, else the automatic one.
TEST(DictImportSpelling, ChoosesTheFormTheWordListHas) {
    ImpWords words = testWords();
    const struct {
        const char* word;
        int cls, form;
        const char* spelling;
        char code;
    } cases[] = {
        {"open", INFL_VERB, 1, "opened", '1'},
        {"open", INFL_VERB, 4, "opening", '1'},
        {"offer", INFL_VERB, 2, "offered", '1'},
        {"edit", INFL_VERB, 1, "edited", '1'},
        {"exit", INFL_VERB, 1, "exited", '1'},
        {"gallop", INFL_VERB, 1, "galloped", '1'},
        {"admit", INFL_VERB, 1, "admitted", '4'},
        {"travel", INFL_VERB, 1, "travelled", '0'},
        {"stop", INFL_VERB, 1, "stopped", '0'},
        {"stop", INFL_VERB, 4, "stopping", '0'},
        {"plan", INFL_VERB, 1, "planned", '0'},
        {"refer", INFL_VERB, 1, "referred", '0'},
        {"try", INFL_VERB, 1, "tried", '0'},
        {"die", INFL_VERB, 4, "dying", '0'},
        {"hope", INFL_VERB, 4, "hoping", '0'},
        {"knife", INFL_NOUN, 1, "knives", '0'},
        {"box", INFL_NOUN, 1, "boxes", '0'},
        {"photo", INFL_NOUN, 1, "photos", '2'},
        {"volcano", INFL_NOUN, 1, "volcanoes", '1'},
        {"quiz", INFL_NOUN, 1, "quizzes", '4'},
        {"human", INFL_NOUN, 1, "humans", '2'},
        {"stomach", INFL_NOUN, 1, "stomachs", '2'},
        {"chief", INFL_NOUN, 1, "chiefs", '2'},
        {"German", INFL_NOUN, 1, "Germans", '2'},
        {"ice cream", INFL_NOUN, 1, "ice creams", '0'},
        {"big", INFL_ADJECTIVE, 1, "bigger", '0'},
        // Nothing attested: the automatic form stays.
        {"listen", INFL_VERB, 1, "listened", '0'},
        {"zorp", INFL_VERB, 1, "zorped", '0'},
        // Candidates that would spell another word are not taken.
        {"sho", INFL_NOUN, 1, "shos", '0'},
        {"pas", INFL_NOUN, 1, "pases", '0'},
        {"e", INFL_NOUN, 1, "e's", '0'},
    };
    for (const auto& c : cases) {
        std::string spelling = imp_choose_form(c.word, c.cls, c.form, words);
        EXPECT_EQ(spelling, c.spelling) << c.word << " " << c.form;
        EXPECT_EQ(imp_code_for(c.word, c.cls, c.form, spelling), c.code) << c.word << " " << c.form;
    }
}

// Class lines write each spelling with the code that makes it.
TEST(DictImportSpelling, ClassLinesMakeTheSpellings) {
    const struct {
        const char* cls;
        const char* word;
        std::vector<std::string> spellings;
        const char* line;
    } cases[] = {
        {"v", "open", {"opened", "opened", "opens", "opening"}, "(v,1101)"},
        {"v", "go", {"went", "gone", "goes", "going"}, "(v,9900,went,gone)"},
        {"v", "cut", {"cut", "cut", "cuts", "cutting"}, "(v,8800)"},
        {"v",
         "give up",
         {"gave up", "given up", "gives up", "giving up"},
         "(v,9999,gave up,given up,gives up,giving up)"},
        {"n", "photo", {"photos"}, "(n,2)"},
        {"a", "good", {"better", "best"}, "(a,99,better,best)"},
        {"adv", "soon", {}, "(adv)"},
    };
    for (const auto& c : cases) {
        std::string line = imp_class_line(c.cls, c.word, c.spellings);
        EXPECT_EQ(line, c.line);
        if (c.spellings.empty())
            continue;
        ImpSourceGroup g = imp_source_groups(std::string(c.word) + "\n" + line + "\n").at(0);
        std::vector<std::string> forms;
        ASSERT_TRUE(imp_group_forms(g.headword, g.wordClass, g.codes, g.irregulars, &forms))
            << line;
        EXPECT_EQ(forms, c.spellings) << line;
    }
    std::vector<std::string> forms;
    EXPECT_FALSE(imp_group_forms("open", "v", "00", {}, &forms));
    EXPECT_FALSE(imp_group_forms("go", "v", "9900", {"went"}, &forms));
}

// Verbs of the import: WordNet's forms told apart, regular forms spelled by
// the word list, phrases inflecting their first word as the core does.
TEST(DictImportSpelling, ImportedVerbForms) {
    FreeDict fd;
    for (const char* w :
         {"debus", "open", "show", "take off", "take pains", "win", "be able to", "melt", "run"})
        fd.add(std::string(w) + u8(u8" <v>\n1. 行く\n"));
    fd.add(u8(u8"photo <n>\n1. 写真\n"));
    ImpWordNet wn;
    imp_read_wordnet_exceptions(
        "debussed debus\ndebusses debus\ndebussing debus\nshown show\ntook take\n"
        "taken take\ntaken_pains take_pains\ntakes_pains take_pains\ntaking_pains take_pains\n"
        "took_pains take_pains\nwon win\nwinning win\nmolten melt\nran run\nrunning run\n",
        1, wn);
    ImpCore core;
    imp_read_core("be\n(v,9999,was,been,is,being)\n= bev:::: {である}\n", core);
    EXPECT_EQ(core.verbForms["be"], (std::vector<std::string>{"was", "been", "is", "being"}));
    ImpStats stats;
    std::string out =
        imp_build(imp_read_freedict(fd.index, fd.text),
                  imp_read_edict("行く [いく] /(v5k-s,vi) to go/\n"), wn, core, testWords(), stats);
    std::vector<ImpSourceGroup> groups = imp_source_groups(out);
    std::map<std::string, std::string> lines;
    for (const auto& g : groups) {
        std::vector<std::string> forms;
        ASSERT_TRUE(imp_group_forms(g.headword, g.wordClass, g.codes, g.irregulars, &forms))
            << g.headword;
        std::string joined;
        for (const auto& f : forms)
            joined += f + "/";
        lines[g.headword] = joined;
    }
    EXPECT_EQ(lines["be able to"], "was able to/been able to/is able to/being able to/");
    EXPECT_EQ(lines["debus"], "debussed/debussed/debusses/debussing/");
    EXPECT_EQ(lines["open"], "opened/opened/opens/opening/");
    EXPECT_EQ(lines["photo"], "photos/");
    EXPECT_EQ(lines["show"], "showed/shown/shows/showing/");
    EXPECT_EQ(lines["take off"], "took off/taken off/takes off/taking off/");
    EXPECT_EQ(lines["take pains"], "took pains/taken pains/takes pains/taking pains/");
    EXPECT_EQ(lines["win"], "won/won/wins/winning/");
    EXPECT_EQ(lines["melt"], "melted/molten/melts/melting/");  // molten is no past
    EXPECT_EQ(lines["run"], "ran/ran/runs/running/");
}

// The check of a hand-written source names each form the word list lacks
// while another spelling is in it, and each noun or adjective form spelled
// out that is neither WordNet's nor the regular one, with the code that makes
// the regular one; and comparisons of words the list does not compare.
TEST(DictImportSpelling, CheckOfASource) {
    ImpWordNet wn;
    imp_read_wordnet_exceptions("gotten get\n", 1, wn);
    const std::string source =
        "open\n(v,0000)\n= it1:::: {開ける} [ON]{を}\n"                  // openned, openning
        "edit\n(v,1101)\n= it1:::: {編集する} [ON]{を}\n"                // right
        "get\n(v,9909,got,gotten,getting)\n= it1:::: {得る} [ON]{を}\n"  // gotten is WordNet's
        "zorp\n(v,0000)\n= ii1:::: {ぞる}\n"                             // nothing attested
        "photo\n(n,0)\n= nous:::: {写真}\n"                              // photoes
        "go\n(v,99,went)\n= ii1:::: {行く}\n"                            // codes that do not suit
        "break\n(n,9,broke)\n= nous:::: {休憩}\n"                        // a verb's past
        "set\n(n,9,set)\n= nous:::: {一組}\n"                            // the headword
        "sheep\n(n,9,sheep)\n= nous:::: {羊}\n"                          // no other plural
        "only\n(a,00)\n= adj:::: {唯一の}\n"                             // onlier, onliest
        "big\n(a,99,bigger,biggest)\n= adj:::: {大きい}\n";              // right
    std::vector<std::string> messages = imp_check_source(source, "x.lex", testWords(), wn);
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{
            "x.lex:2: open: \"openned\" is not in the word list; \"opened\" (code 1) is",
            "x.lex:2: open: \"openned\" is not in the word list; \"opened\" (code 1) is",
            "x.lex:2: open: \"openning\" is not in the word list; \"opening\" (code 1) is",
            "x.lex:14: photo: \"photoes\" is not in the word list; \"photos\" (code 2) is",
            "x.lex:17: go: codes that do not suit the class",
            "x.lex:20: break: \"broke\" is not its regular form; \"breaks\" (code 0) is",
            "x.lex:23: set: \"set\" is not its regular form; \"sets\" (code 0) is",
            "x.lex:29: only: \"onlier\" is not a comparison the word list has: write no codes",
            "x.lex:29: only: \"onliest\" is not a comparison the word list has: write no codes",
        }));
}

}  // namespace

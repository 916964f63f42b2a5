// The core lexicon's sources as the lexicon compiler reads them: a verb's
// object takes the particle its Japanese verb governs, and a conjunction
// has the tags a user dictionary registers for the same headword.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "dict/regclass/regclass.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"
#include "tools/lexc/lexicon.h"

namespace {

Lexicon readCore() {
    Lexicon lexicon;
    for (const char* file : {"function.lex", "numbers.lex", "content.lex", "phrases.lex"}) {
        std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/core/" + file, std::ios::binary);
        std::ostringstream utf8;
        utf8 << in.rdbuf();
        std::string sjis, error;
        EXPECT_EQ(text_to_sjis(utf8.str(), sjis), ST_OK) << file;
        EXPECT_EQ(lex_parse(sjis, file, &lexicon, &error), 0) << error;
    }
    return lexicon;
}

// The end of the text that begins after s[from] and closes with `close`,
// stepping over double-byte characters (whose second byte may be a bracket).
std::size_t closing(const std::string& s, std::size_t from, char close) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (text_is_lead(static_cast<unsigned char>(s[i])))
            ++i;
        else if (s[i] == close)
            return i;
    }
    return std::string::npos;
}

// An entry line as far as these checks read it: part of speech, equivalent
// with its conjugation type letter and each case slot's label (restriction
// cut) with its particle.
struct Entry {
    std::string pos, equivalent;
    char type = 0;
    std::vector<std::pair<std::string, std::string>> slots;
};

Entry readEntry(const std::string& text) {
    Entry e;
    e.pos = text.substr(1, text.find(':') - 1);
    std::size_t open = closing(text, 0, '{');
    std::size_t end = open == std::string::npos ? open : closing(text, open + 1, '}');
    if (end == std::string::npos)
        return e;
    e.equivalent = text.substr(open + 1, end - open - 1);
    e.type = text[open - 1];
    for (std::size_t at = closing(text, end, '['); at != std::string::npos;
         at = closing(text, at, '[')) {
        std::size_t close = closing(text, at + 1, ']');
        if (close == std::string::npos)
            break;
        std::string label = text.substr(at + 1, close - at - 1);
        label = label.substr(0, label.find('<'));
        std::string particle;
        if (close + 1 < text.size() && text[close + 1] == '{') {
            std::size_t pend = closing(text, close + 2, '}');
            particle = text.substr(close + 2, pend - close - 2);
        }
        e.slots.emplace_back(label, particle);
        at = close;
    }
    return e;
}

std::string utf8(const std::string& sjis) {
    std::string out;
    return text_to_utf8(sjis, out) == ST_OK ? out : sjis;
}

// Every sense of the verb groups, with its headword and its text for the
// messages.
struct VerbSense {
    std::string headword, text;
    Entry entry;
};

std::vector<VerbSense> verbSenses() {
    std::vector<VerbSense> out;
    for (const LexHeadword& h : readCore().headwords)
        for (const LexGroup& g : h.groups)
            for (const std::string& line : g.lines)
                if (g.wordClass[0] == 'v')
                    out.push_back({h.text, utf8(line), readEntry(line)});
    return out;
}

// Japanese verbs whose object is not marked with を: an English object
// becomes a に, が, と or で phrase ("meet her" 彼女に会う, "understand it"
// それが分かる, "fight them" 彼らと戦う), and verbs once given に for an
// English prepositional object that take を.
TEST(CoreLexiconSource, VerbObjectsTakeTheParticleTheirVerbGoverns) {
    const std::map<std::string, std::string> governs = {
        {"会う", "に"},       {"出会う", "に"},       {"従う", "に"},       {"答える", "に"},
        {"入る", "に"},       {"当たる", "に"},       {"勝つ", "に"},       {"負ける", "に"},
        {"参加する", "に"},   {"反対する", "に"},     {"賛成する", "に"},   {"乗る", "に"},
        {"似る", "に"},       {"触れる", "に"},       {"頼る", "に"},       {"近づく", "に"},
        {"着く", "に"},       {"到着する", "に"},     {"出席する", "に"},   {"影響する", "に"},
        {"違反する", "に"},   {"合う", "に"},         {"向かう", "に"},     {"耐える", "に"},
        {"通う", "に"},       {"気づく", "に"},       {"属する", "に"},     {"所属する", "に"},
        {"達する", "に"},     {"到達する", "に"},     {"届く", "に"},       {"依存する", "に"},
        {"貢献する", "に"},   {"反応する", "に"},     {"抵抗する", "に"},   {"直面する", "に"},
        {"挑戦する", "に"},   {"合格する", "に"},     {"加わる", "に"},     {"加入する", "に"},
        {"電話する", "に"},   {"連絡する", "に"},     {"話しかける", "に"}, {"関係する", "に"},
        {"言及する", "に"},   {"慣れる", "に"},       {"逆らう", "に"},     {"仕える", "に"},
        {"値する", "に"},     {"取り組む", "に"},     {"打ち勝つ", "に"},   {"立ち向かう", "に"},
        {"続く", "に"},       {"間に合う", "に"},     {"戦う", "と"},       {"遊ぶ", "で"},
        {"手が届く", "に"},   {"分かる", "が"},       {"かかる", "が"},     {"できる", "が"},
        {"要る", "が"},       {"見える", "が"},       {"聞こえる", "が"},   {"見つめる", "を"},
        {"じっと見る", "を"}, {"アクセスする", "に"},
    };
    std::string report;
    for (const VerbSense& v : verbSenses()) {
        auto it = governs.find(v.entry.equivalent);
        for (const auto& [label, particle] : v.entry.slots)
            if (it != governs.end() && label == "ON" && particle != it->second)
                report += v.headword + ": " + v.text + " takes " + utf8(it->second) + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
}

ImpEdict readEdictFile() {
    std::ifstream in(EDICT_FILE, std::ios::binary);
    std::ostringstream euc;
    euc << in.rdbuf();
    std::string sjis;
    EXPECT_TRUE(imp_euc_to_sjis(euc.str(), sjis));
    return imp_read_edict(sjis);
}

// EDICT read once for all the cases that compare with it: the reading is most
// of their time.
const ImpEdict& readEdict() {
    static const ImpEdict edict = readEdictFile();
    return edict;
}

// Beyond the list: a verb that EDICT calls intransitive only takes no object
// with を, unless を marks the way or the place left (道を歩く, 家を出る).
TEST(CoreLexiconSource, IntransitiveVerbsTakeNoObjectWithを) {
    const ImpEdict& edict = readEdict();
    const std::set<std::string> wayOrPlace = {
        "出る", "渡る", "通る", "登る", "上る", "下る", "降りる", "歩く", "走る", "飛ぶ", "去る",
        "離れる", "過ぎる", "越える", "曲がる", "回る", "泳ぐ", "進む", "横切る",
        // EDICT marks these vi although they take を as well (社会を形作る, 不正を憤る,
        // 困難を乗り越える).
        "形作る", "憤る", "乗り越える"};
    std::string report;
    for (const VerbSense& v : verbSenses()) {
        auto tags = edict.find(v.entry.equivalent);
        if (wayOrPlace.count(v.entry.equivalent) || tags == edict.end() ||
            !tags->second.count("vi") || tags->second.count("vt"))
            continue;
        for (const auto& [label, particle] : v.entry.slots)
            if (label == "ON" && particle == "を")
                report += v.headword + ": " + v.text + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
}

// A verb conjugates as EDICT says its Japanese verb does, or the verb that
// ends it (服を着る as 着る): a five-step type on a one-step verb writes 出らない
// for 出ない, and no compile step can tell the two apart by the ending る. The
// copula (3) and くる (E) have types of their own. EDICT spells some one-step
// verbs and endings like five-step ones (要る for いる and ている, 競る for the
// causative せる, 過ぎる as a reading of another word): those are not compared.
TEST(CoreLexiconSource, VerbsConjugateAsEdictSays) {
    const ImpEdict& edict = readEdict();
    const std::string homographs[] = {"いる", "せる", "過ぎる"};
    std::string report;
    for (const VerbSense& v : verbSenses()) {
        const std::string& eq = v.entry.equivalent;
        bool homograph = false;
        for (const std::string& h : homographs)
            homograph = homograph || (eq.size() >= h.size() && eq.ends_with(h));
        if (v.entry.type == '3' || v.entry.type == 'E' || homograph)
            continue;
        bool transitive = false;
        char type = imp_verb_type(eq, edict, &transitive);
        if (type != 0 && v.entry.type != type)
            report += v.headword + ": " + v.text + " is " + std::string(1, type) + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
}

// The frequent verbs are written by hand, so that their equivalents follow
// their objects; none is left to the import.
TEST(CoreLexiconSource, FrequentVerbsAreInTheCore) {
    std::set<std::string> verbs;
    for (const LexHeadword& h : readCore().headwords)
        for (const LexGroup& g : h.groups)
            if (g.wordClass[0] == 'v')
                verbs.insert(h.text);
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/tests/data/lexicon/verbs.txt");
    std::string missing;
    int listed = 0;
    for (std::string w; std::getline(in, w);) {
        if (w.empty() || w[0] == '#')
            continue;
        ++listed;
        if (!verbs.count(w))
            missing += w + " ";
    }
    EXPECT_EQ(listed, 300);
    EXPECT_TRUE(missing.empty()) << missing;
}

// A word gets the same conjunction tags from the system dictionary as from
// a registration line of class conj; the system dictionary's csb (a
// subordinating conjunction) is a kind of the registered cco.
TEST(CoreLexiconSource, ConjunctionTagsAreTheRegistrationTags) {
    int conjunctions = 0;
    for (const LexHeadword& h : readCore().headwords)
        for (const LexGroup& g : h.groups) {
            if (g.wordClass != "conj")
                continue;
            ++conjunctions;
            std::set<std::string> core, registered;
            for (const std::string& line : g.lines) {
                std::string pos = readEntry(line).pos;
                core.insert(pos == "csb" ? "cco" : pos);
            }
            EntPosIter it;
            char name[ENT_POS_NAME_SIZE];
            while (ent_class_pos_name(it, h.text.c_str(), "conj", "", "", "", nullptr, 0, name) ==
                   1) {
                std::string tag = name + 1;
                registered.insert(tag.substr(0, tag.find(' ')));
            }
            EXPECT_EQ(core, registered) << h.text;
        }
    EXPECT_GT(conjunctions, 20);
}

// A verb of the technical-term dictionary whose frame takes its object with
// を has no object of its own in its equivalent: the sentence's object would
// stand beside it with a second を (パッケージを設定を解除する).
TEST(TermDictionarySource, TransitiveVerbsHaveNoObjectOfTheirOwn) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/terms/core.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::string line, report;
    int verbs = 0;
    while (std::getline(in, line)) {
        const std::size_t cls = line.find("(v"), colon = line.find("):"),
                          frame = line.rfind("::[ON]");
        if (line.empty() || line[0] == '#' || cls == std::string::npos ||
            colon == std::string::npos || frame == std::string::npos || cls > colon)
            continue;
        ++verbs;
        std::string equivalent = line.substr(colon + 2, frame - colon - 2);
        if (!equivalent.empty() && equivalent[0] == '[')
            equivalent.erase(0, equivalent.find(']') + 1);
        std::string sjis;
        ASSERT_EQ(text_to_sjis(equivalent, sjis), ST_OK) << line;
        if (sjis.find("を") != std::string::npos)
            report += line + "\n";
    }
    EXPECT_GT(verbs, 20);
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace

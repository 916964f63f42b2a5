// The reference translation corpus: every group's file is there and no other,
// each line is an English sentence with its plain and, for some, polite
// Japanese, the Japanese is text the system can hold (Shift-JIS) and keeps
// the corpus's rules for digits, punctuation and style.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kGroups = {
    // the grammar's constructions
    "statements", "questions", "imperatives", "negation", "modals", "tenses", "passives",
    "there_be", "noun_phrases", "prepositions", "adverbs", "coordination", "relative",
    "complements", "subordinate", "comparison", "numbers",
    // everyday documents
    "instructions", "letters", "news", "products", "conversation"};

// The real-text corpus (real/): sentences of the machine's own documentation,
// technical and general prose for development, and a held-out group.
const std::vector<std::string> kRealGroups = {"technical", "general", "heldout"};

// One sentence: where it stands, the English and its references in Shift-JIS
// (plain, then polite when given).
struct Sentence {
    std::string where, source, english;
    std::vector<std::string> japanese;
};

fs::path corpusDir() {
    return fs::path(SUITE_SOURCE_DIR) / "tests" / "data" / "translation";
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));
    return fields;
}

// Reads every group's file; a line that is not an English sentence with one
// or two references (fields neither empty nor padded with spaces), or whose
// Japanese does not convert, fails the test here and is left out. A sentence's
// source is the last "# from: " comment before it.
std::vector<Sentence> readCorpus(const fs::path& dir = corpusDir(),
                                 const std::vector<std::string>& groups = kGroups) {
    std::vector<Sentence> corpus;
    for (const std::string& group : groups) {
        std::ifstream in(dir / (group + ".tsv"), std::ios::binary);
        EXPECT_TRUE(in) << group;
        std::string line, source;
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.rfind("# from: ", 0) == 0)
                source = line.substr(8);
            if (line.empty() || line[0] == '#')
                continue;
            const std::string where = group + ".tsv:" + std::to_string(number);
            std::vector<std::string> fields = splitTabs(line);
            if (fields.size() != 2 && fields.size() != 3) {
                ADD_FAILURE() << where << ": " << fields.size() << " fields";
                continue;
            }
            Sentence s{where, source, fields[0], {}};
            bool sound = true;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const std::string& f = fields[i];
                std::string sjis;
                if (f.empty() || f.front() == ' ' || f.back() == ' ') {
                    ADD_FAILURE() << where << ": field " << i + 1 << " empty or padded";
                    sound = false;
                } else if (i > 0 && text_to_sjis(f, sjis) != ST_OK) {
                    ADD_FAILURE() << where << ": field " << i + 1 << " is not Shift-JIS text";
                    sound = false;
                } else if (i > 0) {
                    s.japanese.push_back(sjis);
                }
            }
            if (sound)
                corpus.push_back(s);
        }
    }
    return corpus;
}

// The characters of Shift-JIS text, one or two bytes each.
std::vector<std::string> characters(const std::string& sjis) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sjis.size(); i += text_char_bytes(sjis, i))
        out.push_back(sjis.substr(i, text_char_bytes(sjis, i)));
    return out;
}

bool isDigit(const std::vector<std::string>& chars, std::size_t i) {
    return i < chars.size() && chars[i].size() == 1 && chars[i][0] >= '0' && chars[i][0] <= '9';
}

bool endsWith(const std::vector<std::string>& chars, const std::vector<std::string>& tail) {
    return chars.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), chars.end() - static_cast<long>(tail.size()));
}

// A polite ending found in the plain reference, if any.
std::string politeEnding(const std::string& plain) {
    const std::vector<std::string> chars = characters(plain);
    for (const char* ending : {"です。", "ですか。", "でした。", "ます。", "ますか。", "ました。",
                               "ません。", "ましょう。"})
        if (endsWith(chars, characters(ending)))
            return ending;
    return "";
}

// True for a double-byte digit or Latin letter (row 0x82, 0x4F to 0x9A).
bool isWideAlphanumeric(const std::string& c) {
    return c.size() == 2 && static_cast<unsigned char>(c[0]) == 0x82 &&
           static_cast<unsigned char>(c[1]) >= 0x4F && static_cast<unsigned char>(c[1]) <= 0x9A;
}

bool isAlphanumeric(const std::vector<std::string>& chars, std::size_t i) {
    return i < chars.size() && chars[i].size() == 1 &&
           std::isalnum(static_cast<unsigned char>(chars[i][0]));
}

// The first character that breaks the digit and punctuation rules: digits
// and letters single-byte, sentence punctuation the double-byte 、。 (a comma
// or point between digits belongs to the number; with `names`, a point
// between letters or digits belongs to a file name such as help.txt).
std::string badCharacter(const std::string& sjis, bool names = false) {
    const std::vector<std::string> chars = characters(sjis);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string& c = chars[i];
        if (isWideAlphanumeric(c) || c == "，" || c == "．")
            return c;
        bool inNumber = i > 0 && isDigit(chars, i - 1) && isDigit(chars, i + 1);
        bool inName = names && c == "." && i > 0 && isAlphanumeric(chars, i - 1) &&
                      isAlphanumeric(chars, i + 1);
        if ((c == "," || c == ".") && !inNumber && !inName)
            return c;
    }
    return "";
}

TEST(TranslationCorpus, HoldsEveryGroupAndNoOtherFile) {
    const std::set<std::string> groups(kGroups.begin(), kGroups.end());
    std::set<std::string> found;
    for (const fs::directory_entry& e : fs::directory_iterator(corpusDir()))
        if (e.path().extension() == ".tsv") {
            EXPECT_TRUE(groups.count(e.path().stem().string())) << e.path() << " is no group";
            found.insert(e.path().stem().string());
        }
    EXPECT_EQ(found, groups);

    std::map<std::string, int> perGroup;
    const std::vector<Sentence> corpus = readCorpus();
    for (const Sentence& s : corpus)
        ++perGroup[s.where.substr(0, s.where.find('.'))];
    for (const std::string& group : kGroups)
        EXPECT_GT(perGroup[group], 0) << group << " has no sentence";
    EXPECT_GE(corpus.size(), 400u);
}

TEST(TranslationCorpus, NoEnglishSentenceIsRepeated) {
    std::map<std::string, std::string> seen;
    for (const Sentence& s : readCorpus()) {
        const auto [at, fresh] = seen.emplace(s.english, s.where);
        EXPECT_TRUE(fresh) << s.where << " repeats " << at->second << ": " << s.english;
    }
}

TEST(TranslationCorpus, ReferencesKeepTheDigitPunctuationAndStyleRules) {
    for (const Sentence& s : readCorpus()) {
        for (const std::string& field : s.japanese) {
            std::string utf8;
            ASSERT_EQ(text_to_utf8(badCharacter(field), utf8), ST_OK);
            EXPECT_EQ(utf8, "") << s.where;
        }
        std::string ending;
        ASSERT_EQ(text_to_utf8(politeEnding(s.japanese[0]), ending), ST_OK);
        EXPECT_EQ(ending, "") << s.where << ": polite ending in the plain reference";
        if (s.japanese.size() == 2) {
            EXPECT_NE(s.japanese[1], s.japanese[0]) << s.where << ": polite equals plain";
        }
    }
}

fs::path realDir() {
    return corpusDir() / "real";
}

// Each real-text sentence names its source, has 5 to 40 words and occurs once
// in both corpora; its Japanese keeps the digit and punctuation rules and is
// in plain style.
TEST(RealTextCorpus, SentencesNameTheirSourceAndKeepTheRules) {
    std::set<std::string> groups(kRealGroups.begin(), kRealGroups.end()), found;
    for (const fs::directory_entry& e : fs::directory_iterator(realDir()))
        found.insert(e.path().filename().replace_extension().string());
    EXPECT_EQ(found, groups);

    std::map<std::string, std::string> seen;
    for (const Sentence& s : readCorpus())
        seen.emplace(s.english, s.where);
    const std::vector<Sentence> real = readCorpus(realDir(), kRealGroups);
    EXPECT_GE(real.size(), 300u);
    for (const Sentence& s : real) {
        EXPECT_FALSE(s.source.empty()) << s.where << ": no source";
        const auto [at, fresh] = seen.emplace(s.english, s.where);
        EXPECT_TRUE(fresh) << s.where << " repeats " << at->second;
        std::size_t words = 0;
        for (std::size_t i = 0; i < s.english.size(); ++i)
            words += s.english[i] != ' ' && (i == 0 || s.english[i - 1] == ' ');
        EXPECT_TRUE(words >= 5 && words <= 40) << s.where << ": " << words << " words";
        EXPECT_EQ(s.japanese.size(), 1u) << s.where << ": plain reference only";
        std::string bad, ending;
        ASSERT_EQ(text_to_utf8(badCharacter(s.japanese[0], true), bad), ST_OK);
        EXPECT_EQ(bad, "") << s.where;
        ASSERT_EQ(text_to_utf8(politeEnding(s.japanese[0]), ending), ST_OK);
        EXPECT_EQ(ending, "") << s.where << ": polite ending";
    }
}

}  // namespace

namespace {

// The manual-page set's rows of one file: page, English, Japanese.
struct ManRow {
    std::string where, page, english;
};

std::vector<ManRow> readManPages(const std::string& group) {
    std::vector<ManRow> rows;
    std::ifstream in(corpusDir() / "manpages" / (group + ".tsv"), std::ios::binary);
    EXPECT_TRUE(in) << group;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = group + ".tsv:" + std::to_string(number);
        std::vector<std::string> f = splitTabs(line);
        if (f.size() != 3) {
            ADD_FAILURE() << where << ": " << f.size() << " fields";
            continue;
        }
        std::string sjis;
        for (const std::string& field : f)
            EXPECT_TRUE(!field.empty() && field.front() != ' ' && field.back() != ' ' &&
                        text_to_sjis(field, sjis) == ST_OK)
                << where << ": empty, padded or not Shift-JIS: " << field;
        const std::size_t open = f[0].find('(');
        EXPECT_TRUE(open != std::string::npos && open > 0 && f[0].substr(open) == "(1)")
            << where << ": no section 1 page: " << f[0];
        rows.push_back({where, f[0].substr(0, open), f[1]});
    }
    return rows;
}

// The pages the real-text development groups take sentences from.
std::set<std::string> realDevelopmentPages() {
    std::set<std::string> pages;
    const std::string prefix = "# from: /usr/share/man/man1/";
    for (const char* group : {"technical", "general"}) {
        std::ifstream in(realDir() / (std::string(group) + ".tsv"), std::ios::binary);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0)
                pages.insert(
                    line.substr(prefix.size(), line.find('.', prefix.size()) - prefix.size()));
    }
    return pages;
}

}  // namespace

// Rows name their page; no English description occurs twice; the held-out
// group comes from pages that neither the set's development rows nor the
// real-text development groups use.
TEST(ManualPageSet, RowsNameTheirPageAndTheHeldOutPagesStayApart) {
    const std::vector<ManRow> development = readManPages("development");
    const std::vector<ManRow> heldout = readManPages("heldout");
    EXPECT_GE(development.size(), 400u);
    EXPECT_GE(heldout.size(), 60u);

    std::map<std::string, std::string> seen;
    std::set<std::string> developmentPages = realDevelopmentPages();
    for (const std::vector<ManRow>* rows : {&development, &heldout})
        for (const ManRow& r : *rows) {
            const auto [at, fresh] = seen.emplace(r.english, r.where);
            EXPECT_TRUE(fresh) << r.where << " repeats " << at->second;
            if (rows == &development)
                developmentPages.insert(r.page);
        }
    for (const ManRow& r : heldout)
        EXPECT_FALSE(developmentPages.count(r.page))
            << r.where << ": " << r.page << " is a development page";
}

// styles.tsv names one style, polite or plain, for each page of the set and
// for no other page, once; the bench translates each row in its page's style.
TEST(ManualPageSet, EveryPageHasOneStyle) {
    std::set<std::string> pages;
    for (const char* group : {"development", "heldout"})
        for (const ManRow& r : readManPages(group))
            pages.insert(r.page + "(1)");

    std::ifstream in(corpusDir() / "manpages" / "styles.tsv", std::ios::binary);
    ASSERT_TRUE(in);
    std::map<std::string, std::string> styles;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = "styles.tsv:" + std::to_string(number);
        const std::vector<std::string> f = splitTabs(line);
        if (f.size() != 2) {
            ADD_FAILURE() << where << ": " << f.size() << " fields";
            continue;
        }
        EXPECT_TRUE(f[1] == "polite" || f[1] == "plain") << where << ": style " << f[1];
        EXPECT_TRUE(pages.count(f[0])) << where << ": " << f[0] << " is no page of the set";
        EXPECT_TRUE(styles.emplace(f[0], f[1]).second) << where << ": " << f[0] << " again";
    }
    for (const std::string& page : pages)
        EXPECT_TRUE(styles.count(page)) << page << " has no style";
}

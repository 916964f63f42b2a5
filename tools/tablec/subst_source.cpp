// The output substitution table: the source, the file chdb.tbl made from it,
// and the way back. A pair names an English ending and the katakana ending
// whose final long-vowel mark is left out when a word ends with both.
#include <cctype>
#include <set>

#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/tablec/source.h"

namespace {

constexpr std::size_t kSubstMaxLine = 2050;  // the reader's line buffer, newline included
const std::string kLongVowel = "\x81\x5B";   // "ー" in Shift-JIS

bool lowerLetterWord(const std::string& s) {
    for (char c : s)
        if (c < 'a' || c > 'z')
            return false;
    return !s.empty();
}

// Double-byte characters only, the last of them "ー".
bool katakanaEnding(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); i += 2)
        if (!text_is_lead(static_cast<unsigned char>(s[i])) || i + 1 == s.size())
            return false;
    return s.size() >= 2 && s.compare(s.size() - 2, 2, kLongVowel) == 0;
}

}  // namespace

bool tc_parse_subst(const std::string& path, std::vector<TcSubst>& out, TcDiag& diag) {
    std::vector<TcLine> lines;
    if (!tc_read_source(path, lines, diag))
        return false;
    TcSource src{path, diag};
    std::set<std::pair<std::string, std::string>> seen;
    out.clear();
    bool ok = true;
    for (const auto& l : lines) {
        TcSubst p;
        if (l.tokens.size() != 2) {
            ok = src.fail(l, "a pair is 'ENGLISH-ENDING KATAKANA-ENDING'");
        } else if (!lowerLetterWord(l.tokens[0])) {
            ok = src.fail(l, "an English ending is lower-case letters a-z");
        } else if (text_to_sjis(l.tokens[1], p.japanese) != ST_OK || !katakanaEnding(p.japanese)) {
            ok = src.fail(
                l, "a Japanese ending is double-byte text that ends with the long-vowel mark");
        } else if (!seen.insert({l.tokens[0], p.japanese}).second) {
            ok = src.fail(l, "the pair is declared twice");
        } else if (l.tokens[0].size() + 1 + p.japanese.size() + 1 > kSubstMaxLine) {
            ok = src.fail(l, "the pair is longer than a line of the table");
        } else {
            p.english = l.tokens[0];
            out.push_back(p);
        }
    }
    return ok;
}

std::string tc_subst_text(const std::vector<TcSubst>& pairs) {
    std::string s;
    for (const auto& p : pairs)
        s += p.english + " " + p.japanese + "\n";
    return s;
}

// Reads chdb.tbl as the engine does: the first two blank-separated tokens of
// a line; a line with fewer is passed over.
bool tc_read_subst(const std::string& path, std::vector<TcSubst>& out, TcDiag& diag) {
    std::vector<std::string> lines;
    if (!tc_read_lines(path, lines, diag))
        return false;
    out.clear();
    for (const std::string& line : lines) {
        std::vector<std::string> tokens;
        for (std::size_t i = 0; i < line.size() && tokens.size() < 2;) {
            if (std::isspace(static_cast<unsigned char>(line[i]))) {
                ++i;
                continue;
            }
            std::size_t start = i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                ++i;
            tokens.push_back(line.substr(start, i - start));
        }
        if (tokens.size() == 2)
            out.push_back(TcSubst{tokens[0], tokens[1]});
    }
    return true;
}

std::string tc_dump_subst(const std::vector<TcSubst>& pairs) {
    std::string s = "# English ending, katakana ending whose final long-vowel mark is dropped\n";
    for (const auto& p : pairs) {
        std::string japanese;
        if (text_to_utf8(p.japanese, japanese) != ST_OK)
            japanese = "?";
        s += p.english + " " + japanese + "\n";
    }
    return s;
}

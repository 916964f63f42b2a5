// Katakana for English words no dictionary knows, as a translator writes a
// loanword: the spelling is read into sounds (digraphs, r-coloured and long
// vowels, a silent final e that lengthens the vowel before it, doubled and
// final stops after a short vowel), the sounds are spelt in the romanised
// syllables of Japanese, and the syllables become katakana. A consonant
// without a vowel takes the vowel Japanese gives it (ト, ド, チ, ジ, シュ; ウ
// after the others).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tok/tok.h"
#include "platform/fs/file_image.h"
#include "platform/status.h"

namespace {

// A sound of the word: a consonant in romanised spelling ("k", "sh", "kw"),
// the stop mark "Q" (ッ), the nasal "N" (ン), or a vowel ("a", "a-" long,
// "ai", "yu-").
struct Sound {
    std::string text;
    bool vowel;
};

bool is_vowel_letter(char c) {
    return c != '\0' && std::strchr("aeiou", c) != nullptr;
}

class Reader {
public:
    explicit Reader(std::string_view word) : w_(word) {}

    std::vector<Sound> read() {
        while (i_ < w_.size())
            step();
        return out_;
    }

private:
    char at(size_t k) const { return k < w_.size() ? w_[k] : '\0'; }
    bool ahead(std::string_view s) const { return w_.substr(i_, s.size()) == s; }
    bool ends_after(size_t n) const { return i_ + n == w_.size(); }
    // No vowel letter follows position k (a consonant or the end).
    bool closed(size_t k) const { return k >= w_.size() || !std::strchr("aeiouy", w_[k]); }
    void vowel(const char* v, size_t n) {
        out_.push_back({v, true});
        i_ += n;
    }
    void consonant(const char* c, size_t n) {
        out_.push_back({c, false});
        i_ += n;
    }
    // After a single short vowel a stop doubles (cut カット, rock ロック).
    void stop() {
        const size_t n = out_.size();
        if (n > 0 && out_[n - 1].vowel && out_[n - 1].text.size() == 1 &&
            (n == 1 || !out_[n - 2].vowel) && is_vowel_letter(at(i_ - 1)))
            out_.push_back({"Q", false});
    }
    // A single vowel, a consonant and the word's final e: the vowel is long.
    bool silent_e_after(size_t k) const {
        return k + 2 == w_.size() && w_[k + 1] == 'e' && !is_vowel_letter(w_[k]) && w_[k] != 'r' &&
               w_[k] != 'w' && w_[k] != 'x' && w_[k] != 'y';
    }

    void step() {
        struct Pattern {
            const char* letters;
            const char* sounds;  // sounds separated by blanks, vowels first marked '+'
            bool atEnd;
        };
        static const Pattern PATTERNS[] = {
            {"ation", "+e- sh +o N", false}, {"tion", "sh +o N", false}, {"sion", "j +o N", false},
            {"ture", "ch +a-", true},        {"tial", "sh +a l", false}, {"cial", "sh +a l", false},
            {"ous", "+a s", true},           {"eigh", "+ei", false},     {"igh", "+ai", false},
            {"ough", "+o-", true},           {"augh", "+o-", false},     {"ign", "+ai N", true},
            {"ive", "+i b", true},           {"air", "+e +a", false},    {"our", "+o-", false},
        };
        for (const Pattern& p : PATTERNS) {
            size_t n = std::strlen(p.letters);
            if (!ahead(p.letters) || (p.atEnd && !ends_after(n)))
                continue;
            std::string_view rest = p.sounds;
            while (!rest.empty()) {
                size_t cut = rest.find(' ');
                std::string_view s = rest.substr(0, cut);
                bool v = s[0] == '+';
                out_.push_back({std::string(v ? s.substr(1) : s), v});
                rest = cut == std::string_view::npos ? "" : rest.substr(cut + 1);
            }
            i_ += n;
            return;
        }
        const char c = w_[i_];
        if (std::strchr("aeiouy", c) && (c != 'y' || (i_ > 0 && !is_vowel_letter(at(i_ + 1)))))
            read_vowel(c);
        else
            read_consonant(c);
    }

    void read_vowel(char c) {
        const char d = at(i_ + 1);
        static const struct {
            const char* pair;
            const char* sound;
            const char* atEnd;
        } PAIRS[] = {
            {"ee", "i-", "i-"},   {"ea", "i-", "i-"},   {"oo", "u-", "u-"}, {"ou", "au", "u-"},
            {"ow", "au", "o-"},   {"ai", "e-", "e-"},   {"ay", "e-", "e-"}, {"ey", "e-", "i-"},
            {"ei", "e-", "e-"},   {"oa", "o-", "o-"},   {"oi", "oi", "oi"}, {"oy", "oi", "oi"},
            {"au", "o-", "o-"},   {"aw", "o-", "o-"},   {"ie", "i-", "ai"}, {"ue", "u-", "u-"},
            {"ew", "yu-", "yu-"}, {"eu", "yu-", "yu-"},
        };
        // ea is short before d, th and v (head, weather, heavy).
        if (c == 'e' && d == 'a' &&
            (at(i_ + 2) == 'd' || at(i_ + 2) == 'v' || ahead("eath") || ahead("ealth")))
            return vowel("e", 2);
        for (const auto& p : PAIRS)
            if (p.pair[0] == c && p.pair[1] == d)
                return vowel(ends_after(2) ? p.atEnd : p.sound, 2);
        // An r after the vowel and before a consonant colours it: ar, er, or.
        if (d == 'r' && closed(i_ + 2) && c != 'y')
            return vowel(c == 'o' ? "o-" : "a-", 2);
        if (c == 'e' && ends_after(1) && !out_.empty() && !out_.back().vowel)
            return void(++i_);  // silent final e
        if (silent_e_after(i_ + 1)) {
            static const char* const LONG[] = {"e-", "i-", "ai", "o-", "yu-", "ai"};
            vowel(LONG[std::strchr("aeiouy", c) - "aeiouy"], 1);
            return;
        }
        if (c == 'y')
            return vowel(ends_after(1) ? "i-" : "i", 1);
        if (c == 'u' && !closed(i_ + 1))
            return vowel("u", 1);
        if (c == 'u' && closed(i_ + 2))
            return vowel("a", 1);
        if (c == 'o' && ends_after(1))
            return vowel("o-", 1);
        static const char* const SHORT[] = {"a", "e", "i", "o", "u"};
        vowel(SHORT[std::strchr("aeiou", c) - "aeiou"], 1);
    }

    void read_consonant(char c) {
        const char d = at(i_ + 1);
        const bool soft = d == 'e' || d == 'i' || d == 'y';
        if (i_ == 0 && (ahead("kn") || ahead("wr") || ahead("ps") || ahead("gn") || ahead("pt")))
            return void(++i_);
        if (ahead("mb") && ends_after(2))
            return consonant("m", 2);
        if (ahead("tch") || (ahead("dg") && (at(i_ + 2) == 'e' || at(i_ + 2) == 'i'))) {
            stop();
            return consonant(c == 't' ? "ch" : "j", c == 't' ? 3 : 2);
        }
        if (ahead("ck") || c == 'x') {
            if (c != 'x' || ends_after(1))
                stop();
            consonant("k", c == 'x' ? 0 : 2);
            if (c == 'x')
                consonant("s", 1);
            return;
        }
        if (ahead("ch"))
            return consonant(closed(i_ + 2) || at(i_ + 2) == 'r' ? "k" : "ch", 2);
        // th between vowels is voiced (feather フェザー), else ス.
        if (ahead("th") && i_ > 0 && is_vowel_letter(at(i_ - 1)) && is_vowel_letter(at(i_ + 2)))
            return consonant("z", 2);
        static const struct {
            const char* pair;
            const char* sound;
        } PAIRS[] = {{"sh", "sh"}, {"th", "s"}, {"ph", "f"}, {"wh", "w"}, {"qu", "kw"}};
        for (const auto& p : PAIRS)
            if (ahead(p.pair))
                return consonant(p.sound, 2);
        if (ahead("gh"))
            return i_ == 0 ? consonant("g", 2) : void(i_ += 2);
        if (c == d) {
            if (c == 'm' || c == 'n')
                return consonant("N", 1);
            if (c == 'c' && (at(i_ + 2) == 'e' || at(i_ + 2) == 'i'))
                return consonant("k", 1);
            // Doubled voiceless stops double in katakana too (locker ロッカー);
            // voiced ones only at the end (ribbon リボン, egg エッグ).
            if (std::strchr("ptkc", c) || (std::strchr("dg", c) && ends_after(2)))
                stop();
            return void(++i_);
        }
        if (std::strchr("ptkdgc", c) && ends_after(1))
            stop();
        if (c == 'c')
            return consonant(soft ? "s" : "k", 1);
        if (c == 'g')
            return consonant(soft && i_ > 0 ? "j" : "g", 1);
        if (c == 's' && i_ > 0 && is_vowel_letter(at(i_ - 1)) && is_vowel_letter(d))
            return consonant("z", 1);
        static const char* const LETTERS = "bdfhjklmnprstvwyz";
        static const char* const SOUNDS[] = {"b", "d", "f", "h", "j", "k", "l", "m", "n",
                                             "p", "r", "s", "t", "b", "w", "y", "z"};
        const char* k = std::strchr(LETTERS, c);
        consonant(k ? SOUNDS[k - LETTERS] : "", 1);
    }

    std::string_view w_;
    size_t i_ = 0;
    std::vector<Sound> out_;
};

struct Kana {
    const char* romaji;
    const char* kana;
};

// The romanised syllables of the sounds.
std::string syllables(const std::vector<Sound>& sounds) {
    std::string out;
    for (size_t k = 0; k < sounds.size(); ++k) {
        const Sound& s = sounds[k];
        const Sound* next = k + 1 < sounds.size() ? &sounds[k + 1] : nullptr;
        if (s.vowel) {
            // An r after a plain vowel, with no vowel of its own: the vowel is long.
            out += s.text;
            if (next && next->text == "r" && s.text.size() == 1 &&
                (k + 2 == sounds.size() || !sounds[k + 2].vowel)) {
                out += '-';
                ++k;
            }
            continue;
        }
        if (s.text == "N" || (s.text == "Q" && next && !next->vowel)) {
            out += s.text;
            continue;
        }
        const std::string c = s.text == "l" ? "r" : s.text;
        if (next && next->vowel) {
            // Before yu the consonant takes its palatal form (s シュ, t チュ).
            static const Kana YOD[] = {{"s", "sh"}, {"t", "ch"},  {"d", "j"},   {"z", "j"},
                                       {"w", ""},   {"sh", "sh"}, {"ch", "ch"}, {"j", "j"}};
            const Kana* yod = nullptr;
            for (const Kana& y : YOD)
                if (next->text[0] == 'y' && c == y.romaji)
                    yod = &y;
            if (yod) {
                out += yod->kana + next->text.substr(1);
                ++k;
            } else {
                out += c;
            }
            continue;
        }
        if (s.text == "n" || (s.text == "m" && next && (next->text == "b" || next->text == "p")))
            out += 'N';
        else if (s.text == "t" || s.text == "d")
            out += s.text + "o";
        else if (s.text == "ch" || s.text == "j")
            out += s.text + "i";
        else if (s.text == "y")
            out += 'i';
        else if (s.text == "w")
            out += 'u';
        else if (c != "h" && c != "Q" && !c.empty())
            out += (c == "kw" ? "k" : c) + "u";
    }
    return out;
}

// The katakana of each romanised syllable; the converter tries three, two
// and one letters in turn.
const Kana KANA[] = {
    {"a", "ア"},     {"i", "イ"},     {"u", "ウ"},     {"e", "エ"},     {"o", "オ"},
    {"-", "ー"},     {"N", "ン"},     {"Q", "ッ"},     {"ka", "カ"},    {"ki", "キ"},
    {"ku", "ク"},    {"ke", "ケ"},    {"ko", "コ"},    {"ga", "ガ"},    {"gi", "ギ"},
    {"gu", "グ"},    {"ge", "ゲ"},    {"go", "ゴ"},    {"sa", "サ"},    {"si", "シ"},
    {"su", "ス"},    {"se", "セ"},    {"so", "ソ"},    {"za", "ザ"},    {"zi", "ジ"},
    {"zu", "ズ"},    {"ze", "ゼ"},    {"zo", "ゾ"},    {"ta", "タ"},    {"ti", "ティ"},
    {"tu", "トゥ"},  {"te", "テ"},    {"to", "ト"},    {"da", "ダ"},    {"di", "ディ"},
    {"du", "ドゥ"},  {"de", "デ"},    {"do", "ド"},    {"na", "ナ"},    {"ni", "ニ"},
    {"nu", "ヌ"},    {"ne", "ネ"},    {"no", "ノ"},    {"ha", "ハ"},    {"hi", "ヒ"},
    {"hu", "フ"},    {"he", "ヘ"},    {"ho", "ホ"},    {"ba", "バ"},    {"bi", "ビ"},
    {"bu", "ブ"},    {"be", "ベ"},    {"bo", "ボ"},    {"pa", "パ"},    {"pi", "ピ"},
    {"pu", "プ"},    {"pe", "ペ"},    {"po", "ポ"},    {"ma", "マ"},    {"mi", "ミ"},
    {"mu", "ム"},    {"me", "メ"},    {"mo", "モ"},    {"ya", "ヤ"},    {"yi", "イ"},
    {"yu", "ユ"},    {"ye", "イエ"},  {"yo", "ヨ"},    {"ra", "ラ"},    {"ri", "リ"},
    {"ru", "ル"},    {"re", "レ"},    {"ro", "ロ"},    {"wa", "ワ"},    {"wi", "ウィ"},
    {"wu", "ウ"},    {"we", "ウェ"},  {"wo", "ウォ"},  {"fa", "ファ"},  {"fi", "フィ"},
    {"fu", "フ"},    {"fe", "フェ"},  {"fo", "フォ"},  {"sha", "シャ"}, {"shi", "シ"},
    {"shu", "シュ"}, {"she", "シェ"}, {"sho", "ショ"}, {"cha", "チャ"}, {"chi", "チ"},
    {"chu", "チュ"}, {"che", "チェ"}, {"cho", "チョ"}, {"ja", "ジャ"},  {"ji", "ジ"},
    {"ju", "ジュ"},  {"je", "ジェ"},  {"jo", "ジョ"},  {"kya", "キャ"}, {"kyu", "キュ"},
    {"kyo", "キョ"}, {"gyu", "ギュ"}, {"nyu", "ニュ"}, {"hyu", "ヒュ"}, {"byu", "ビュ"},
    {"pyu", "ピュ"}, {"myu", "ミュ"}, {"ryu", "リュ"}, {"fyu", "フュ"}, {"kwa", "クア"},
    {"kwi", "クイ"}, {"kwe", "クエ"}, {"kwo", "クオ"}, {"kwu", "ク"},
};

std::string katakana_of(std::string_view romaji) {
    std::string out;
    size_t i = 0;
    while (i < romaji.size()) {
        const Kana* found = nullptr;
        for (size_t len = 3; len > 0 && !found; --len)
            for (const Kana& k : KANA)
                if (std::strlen(k.romaji) == len && romaji.substr(i, len) == k.romaji)
                    found = &k;
        if (!found)
            return {};
        out += found->kana;
        i += std::strlen(found->romaji);
    }
    return out;
}

// The English words read as loanwords: the file, mapped. A list that
// begins with kSortedMark (the build writes it so) is searched in place;
// the lines of any other list are gathered and sorted at start.
FileImage g_loanFile;
std::string_view g_sortedLoans;  // the lines behind the mark
std::vector<std::string_view> g_loans;

// The line of `text` that holds byte `at`.
std::string_view line_at(std::string_view text, size_t at) {
    const size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;  // npos + 1 is 0
    return text.substr(start, std::min(text.find('\n', start), text.size()) - start);
}

// Binary search over the lines of a text in byte order: each probe takes
// the line that holds the middle byte and halves the bytes left.
bool sorted_lines_hold(std::string_view text, std::string_view word) {
    size_t low = 0, high = text.size();
    while (low < high) {
        const std::string_view line = line_at(text, low + (high - low) / 2);
        const size_t start = size_t(line.data() - text.data());
        const int c = line.compare(word);
        if (c == 0)
            return true;
        if (c < 0)
            low = start + line.size() + 1;
        else
            high = start;
    }
    return false;
}

}  // namespace

void tok_init_loans(const char* path) {
    tok_free_loans();
    std::FILE* f = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (f == nullptr)
        return;
    const int st = g_loanFile.load(f);
    std::fclose(f);
    if (st != ST_OK || g_loanFile.data() == nullptr) {
        g_loanFile.reset();
        return;
    }
    std::string_view rest(reinterpret_cast<const char*>(g_loanFile.data()), g_loanFile.size());
    if (rest.starts_with(TOK_LOANS_SORTED_MARK)) {
        g_sortedLoans = rest.substr(TOK_LOANS_SORTED_MARK.size());
        return;
    }
    while (!rest.empty()) {
        size_t end = std::min(rest.find('\n'), rest.size());
        if (end > 0)
            g_loans.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (!std::is_sorted(g_loans.begin(), g_loans.end()))
        std::sort(g_loans.begin(), g_loans.end());
}

void tok_free_loans() {
    g_loans.clear();
    g_sortedLoans = {};
    g_loanFile.reset();
}

bool tok_is_loan(std::string_view word) {
    if (word.empty())
        return false;
    // A list cut short under its mapping reads as zeros: nothing is found.
    if (g_sortedLoans.data() != nullptr)
        return sorted_lines_hold(g_sortedLoans, word) && g_loanFile.intact();
    return std::binary_search(g_loans.begin(), g_loans.end(), word);
}

std::string tok_katakana(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) {
        if (c < 'A' || (c > 'Z' && c < 'a') || c > 'z')
            return {};
        c = char(c | 0x20);
    }
    return katakana_of(syllables(Reader(lower).read()));
}

std::string tok_loan_base(std::string_view word) {
    auto ends = [&](std::string_view s) {
        return word.size() > s.size() + 1 && word.substr(word.size() - s.size()) == s;
    };
    std::string base(word);
    auto cut = [&](size_t n) { base.resize(base.size() - n); };
    if (ends("ies") || ends("ied"))
        return cut(3), base + "y";
    if (ends("sses") || ends("ches") || ends("shes") || ends("xes"))
        return cut(2), base;
    if (ends("s") && !ends("ss") && !ends("us") && !ends("is"))
        return cut(1), base;
    if (!ends("ing") && !ends("ed"))
        return base;
    cut(ends("ing") ? 3 : 2);
    const size_t n = base.size();
    const char last = base[n - 1], before = base[n - 2];
    // Undo a doubled final consonant (potted), restore the e that the ending
    // dropped after a consonant and l (sizzled) or after one vowel of a
    // one-syllable stem (lined, timed).
    if (last == before && !is_vowel_letter(last) && last != 'l' && last != 's')
        return cut(1), base;
    if ((last == 'l' || last == 'c') && !is_vowel_letter(before) && before != last)
        return base + "e";
    if (last == 'v' || (last == 'g' && before == 'd'))
        return base + "e";
    int groups = 0;
    for (size_t k = 0; k < n; ++k)
        groups += is_vowel_letter(base[k]) && (k == 0 || !is_vowel_letter(base[k - 1]));
    if (groups == 1 && !is_vowel_letter(last) && std::strchr("wxy", last) == nullptr &&
        is_vowel_letter(before) && (n < 3 || !is_vowel_letter(base[n - 3])))
        return base + "e";
    return base;
}

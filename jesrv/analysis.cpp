#include "jesrv/analysis.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/text/convert.h"

const std::string& JeUnit::English() const {
    static const std::string none;
    if (kept)
        return surface;
    if (equivs.empty())
        return none;
    return equivs[chosen >= 0 && chosen < static_cast<int>(equivs.size()) ? chosen : 0];
}

namespace {

// Kana, two characters before one, and their Hepburn spelling.
const char* const kKana[][2] = {
    {"きゃ", "kya"}, {"きゅ", "kyu"}, {"きょ", "kyo"}, {"しゃ", "sha"}, {"しゅ", "shu"},
    {"しょ", "sho"}, {"ちゃ", "cha"}, {"ちゅ", "chu"}, {"ちょ", "cho"}, {"にゃ", "nya"},
    {"にゅ", "nyu"}, {"にょ", "nyo"}, {"ひゃ", "hya"}, {"ひゅ", "hyu"}, {"ひょ", "hyo"},
    {"みゃ", "mya"}, {"みゅ", "myu"}, {"みょ", "myo"}, {"りゃ", "rya"}, {"りゅ", "ryu"},
    {"りょ", "ryo"}, {"ぎゃ", "gya"}, {"ぎゅ", "gyu"}, {"ぎょ", "gyo"}, {"じゃ", "ja"},
    {"じゅ", "ju"},  {"じょ", "jo"},  {"びゃ", "bya"}, {"びゅ", "byu"}, {"びょ", "byo"},
    {"ぴゃ", "pya"}, {"ぴゅ", "pyu"}, {"ぴょ", "pyo"}, {"てぃ", "ti"},  {"でぃ", "di"},
    {"ふぁ", "fa"},  {"ふぃ", "fi"},  {"ふぇ", "fe"},  {"ふぉ", "fo"},  {"うぃ", "wi"},
    {"うぇ", "we"},  {"うぉ", "wo"},  {"しぇ", "she"}, {"じぇ", "je"},  {"ちぇ", "che"},
    {"あ", "a"},     {"い", "i"},     {"う", "u"},     {"え", "e"},     {"お", "o"},
    {"か", "ka"},    {"き", "ki"},    {"く", "ku"},    {"け", "ke"},    {"こ", "ko"},
    {"さ", "sa"},    {"し", "shi"},   {"す", "su"},    {"せ", "se"},    {"そ", "so"},
    {"た", "ta"},    {"ち", "chi"},   {"つ", "tsu"},   {"て", "te"},    {"と", "to"},
    {"な", "na"},    {"に", "ni"},    {"ぬ", "nu"},    {"ね", "ne"},    {"の", "no"},
    {"は", "ha"},    {"ひ", "hi"},    {"ふ", "fu"},    {"へ", "he"},    {"ほ", "ho"},
    {"ま", "ma"},    {"み", "mi"},    {"む", "mu"},    {"め", "me"},    {"も", "mo"},
    {"や", "ya"},    {"ゆ", "yu"},    {"よ", "yo"},    {"ら", "ra"},    {"り", "ri"},
    {"る", "ru"},    {"れ", "re"},    {"ろ", "ro"},    {"わ", "wa"},    {"を", "o"},
    {"ん", "n"},     {"が", "ga"},    {"ぎ", "gi"},    {"ぐ", "gu"},    {"げ", "ge"},
    {"ご", "go"},    {"ざ", "za"},    {"じ", "ji"},    {"ず", "zu"},    {"ぜ", "ze"},
    {"ぞ", "zo"},    {"だ", "da"},    {"ぢ", "ji"},    {"づ", "zu"},    {"で", "de"},
    {"ど", "do"},    {"ば", "ba"},    {"び", "bi"},    {"ぶ", "bu"},    {"べ", "be"},
    {"ぼ", "bo"},    {"ぱ", "pa"},    {"ぴ", "pi"},    {"ぷ", "pu"},    {"ぺ", "pe"},
    {"ぽ", "po"},    {"ぁ", "a"},     {"ぃ", "i"},     {"ぅ", "u"},     {"ぇ", "e"},
    {"ぉ", "o"},     {"ゃ", "ya"},    {"ゅ", "yu"},    {"ょ", "yo"},    {"ゎ", "wa"},
};

// Katakana to hiragana: the two blocks run in the same order, katakana with
// a gap at 0x837F.
std::string toHiragana(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = text_char_bytes(s, i);
        unsigned code =
            n == 2 ? (static_cast<unsigned char>(s[i]) << 8) | static_cast<unsigned char>(s[i + 1])
                   : 0;
        if (code >= 0x8340 && code <= 0x8393) {
            unsigned k = code - 0x8340 - (code > 0x837F ? 1 : 0);
            unsigned h = 0x829F + k;
            out += static_cast<char>(h >> 8);
            out += static_cast<char>(h & 0xFF);
        } else {
            out.append(s, i, n);
        }
        i += n;
    }
    return out;
}

bool isKatakanaWord(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); i += 2) {
        if (i + 1 >= s.size())
            return false;
        unsigned code =
            (static_cast<unsigned char>(s[i]) << 8) | static_cast<unsigned char>(s[i + 1]);
        if (!(code >= 0x8340 && code <= 0x8396) && code != 0x815B)
            return false;
    }
    return !s.empty();
}

bool hasVerbTag(const std::string& pos) {
    for (std::size_t i = 0; i < pos.size(); ++i)
        if (pos[i] == 'v' && (i == 0 || pos[i - 1] == ',') && i + 1 < pos.size() &&
            pos[i + 1] != ',')
            return true;
    return false;
}

bool hasTag(const std::string& pos, std::string_view tag) {
    std::size_t from = 0;
    for (;;) {
        std::size_t end = pos.find(',', from);
        std::string_view t =
            std::string_view(pos).substr(from, end == std::string::npos ? pos.npos : end - from);
        if (t == tag)
            return true;
        if (end == std::string::npos)
            return false;
        from = end + 1;
    }
}

// Whether a sense's tags fit the unit's word class.
bool senseFits(JeKind kind, const std::string& pos) {
    switch (kind) {
        case JeKind::Verb:
            return hasVerbTag(pos) && !hasTag(pos, "vs");
        case JeKind::Adj:
            return pos.find("adj-i") != std::string::npos || hasTag(pos, "adj-ix");
        case JeKind::AdjNa:
            return pos.find("adj-na") != std::string::npos || hasTag(pos, "n");
        case JeKind::Adverb:
            return pos.find("adv") != std::string::npos;
        case JeKind::Pronoun:
            return hasTag(pos, "pn") || hasTag(pos, "n");
        case JeKind::Prenominal:
            return hasTag(pos, "adj-pn") || hasTag(pos, "adj-f");
        default:
            return pos.empty() || pos[0] == 'n' || hasTag(pos, "vs") || hasTag(pos, "adj-no") ||
                   hasTag(pos, "pn") || pos.size() <= 2 || hasTag(pos, "exp") ||
                   hasTag(pos, "ctr") || hasTag(pos, "suf");
    }
}

// A gloss that explains rather than translates.
bool isExplanation(const std::string& g) {
    return g.size() > 28 || g.find("counter for") != std::string::npos ||
           g.find("indicates") != std::string::npos || g.find("particle") != std::string::npos ||
           g.find("marker") != std::string::npos;
}

std::string verbGloss(std::string g) {
    if (g.starts_with("to "))
        g.erase(0, 3);
    return g;
}

// A gloss without the placeholder EDICT writes for a word's complement
// ("return of something": return; "to ask someone": to ask).
std::string withoutPlaceholder(std::string g) {
    for (const char* tail : {" of something", " of someone", " something", " someone"})
        if (g.ends_with(tail) && g.size() > std::strlen(tail) + 2) {
            g.erase(g.size() - std::strlen(tail));
            break;
        }
    return g;
}

}  // namespace

// The entry whose reading is the word's comes first.
std::vector<std::string> je_equivalents(const JeLexicon& lex, const std::string& key,
                                        const std::string& reading, JeKind kind) {
    std::vector<JeLexLine> entries = lex.Find(key);
    // Names are a name's equivalents, and another word's only when the
    // lexicon has nothing else for it.
    bool others = std::any_of(entries.begin(), entries.end(),
                              [](const JeLexLine& e) { return e.source != 'N'; });
    if (kind != JeKind::Name && others)
        std::erase_if(entries, [](const JeLexLine& e) { return e.source == 'N'; });
    std::string hira = toHiragana(reading);
    std::stable_partition(entries.begin(), entries.end(),
                          [&](const JeLexLine& e) { return !hira.empty() && e.reading == hira; });
    std::vector<std::string> out;
    auto add = [&](std::string g) {
        g = withoutPlaceholder(std::move(g));
        if (kind == JeKind::Verb || g.starts_with("to be "))
            g = verbGloss(g);
        if (!g.empty() && !isExplanation(g) && std::find(out.begin(), out.end(), g) == out.end() &&
            out.size() < 8)
            out.push_back(g);
    };
    for (bool fitting : {true, false}) {
        for (const auto& e : entries) {
            const JeSense* first = nullptr;
            for (const auto& s : e.senses) {
                if (senseFits(kind, s.pos) != fitting)
                    continue;
                if (!first)
                    first = &s;
                add(s.glosses[0]);
            }
            if (first)
                for (const auto& g : first->glosses)
                    add(g);
        }
        if (!out.empty())
            break;
    }
    return out;
}

namespace {

// The vowels of a spelling, y as i.
std::string vowels(const std::string& w) {
    std::string out;
    for (char c : w)
        if (std::strchr("aeiouy", c))
            out += c == 'y' ? 'i' : c;
    return out;
}

std::size_t commonSubsequence(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1, 0);
    for (char x : a) {
        std::size_t diagonal = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            std::size_t up = row[j + 1];
            row[j + 1] = x == b[j] ? diagonal + 1 : std::max(row[j + 1], row[j]);
            diagonal = up;
        }
    }
    return row[b.size()];
}

// A katakana word read back as the English word it borrows (パディング:
// padding): of the word list's words with the same consonants, the one
// whose vowels agree most, the shorter on a tie; empty when none.
std::string loanword(const JeLexicon& lex, const std::string& katakana) {
    std::string romaji = je_romaji(katakana);
    std::string key = je_loan_key_romaji(romaji);
    if (key.size() < 2)
        return {};
    std::string best, said = vowels(romaji);
    double bestScore = -1e9;
    for (const auto& e : lex.Find(std::string(1, kJeLoanMark) + key)) {
        const std::string& w = e.senses[0].glosses[0];
        double score = static_cast<double>(commonSubsequence(said, vowels(w))) -
                       0.1 * std::abs(static_cast<double>(w.size()) - romaji.size() * 0.8);
        if (score > bestScore) {
            bestScore = score;
            best = w;
        }
    }
    return best;
}

// A katakana word's English: a loanword, else two words written together
// (ファイルディスクリプター: file descriptor), each a word of the lexicon or
// a loanword; empty when none.
std::string katakanaWord(const JeLexicon& lex, const std::string& surface) {
    if (std::string w = loanword(lex, surface); !w.empty())
        return w;
    auto entry = [&](const std::string& part) {
        auto eq = je_equivalents(lex, part, "", JeKind::Noun);
        return eq.empty() ? std::string() : eq[0];
    };
    auto known = [&](const std::string& part) {
        std::string e = entry(part);
        return e.empty() ? loanword(lex, part) : e;
    };
    // a word of the lexicon first (the longest), then two loanwords
    for (bool lexiconFirst : {true, false})
        for (std::size_t k = surface.size() - 4; k >= 4 && k < surface.size(); k -= 2) {
            std::string right = surface.substr(k);
            if (right.starts_with("ー"))
                continue;
            std::string l =
                lexiconFirst ? entry(surface.substr(0, k)) : known(surface.substr(0, k));
            std::string r = l.empty() ? "" : known(right);
            if (!r.empty())
                return l + " " + r;
        }
    return {};
}

// An unknown word's English: its known pieces, longest first, else its
// reading in Hepburn spelling.
std::string unknownWord(const JeLexicon& lex, const std::string& surface,
                        const std::string& reading) {
    if (isKatakanaWord(surface)) {
        std::string loan = katakanaWord(lex, surface);
        return loan.empty() ? je_romaji(surface) : loan;
    }
    std::string out;
    for (std::size_t i = 0; i < surface.size();) {
        std::size_t best = 0;
        std::string gloss;
        for (std::size_t end = surface.size(); end > i; --end) {
            std::string piece = surface.substr(i, end - i);
            if (text_fit(piece, piece.size()) != piece.size())
                continue;
            auto eq = je_equivalents(lex, piece, "", JeKind::Noun);
            if (!eq.empty()) {
                best = end - i;
                gloss = eq[0];
                break;
            }
        }
        if (best == 0)
            return reading.empty() || reading == "*" ? std::string() : je_romaji(reading);
        out += (out.empty() ? "" : " ") + gloss;
        i += best;
    }
    return out;
}

// Latin letters, digits and the signs written between them in names,
// options and paths, ASCII or full width; the English of a full-width one is
// its ASCII form (0 for any other character).
char latinChar(const std::string& s, std::size_t i, std::size_t n) {
    if (n == 1)
        return std::isalnum(static_cast<unsigned char>(s[i])) ||
                       std::strchr("-_./:~+#@%=*$\\<>()[]{}", s[i])
                   ? s[i]
                   : 0;
    unsigned code = (static_cast<unsigned char>(s[i]) << 8) | static_cast<unsigned char>(s[i + 1]);
    if (code >= 0x824F && code <= 0x8258)
        return static_cast<char>('0' + code - 0x824F);
    if (code >= 0x8260 && code <= 0x8279)
        return static_cast<char>('A' + code - 0x8260);
    if (code >= 0x8281 && code <= 0x829A)
        return static_cast<char>('a' + code - 0x8281);
    return 0;
}

// The ASCII text of a token made only of such characters; empty otherwise.
std::string latinText(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = text_char_bytes(s, i);
        char c = latinChar(s, i, n);
        if (!c)
            return {};
        out += c;
        i += n;
    }
    return out;
}

// Whether every bracket of a Latin run closes one opened before it and every
// opened one is closed: dup2() and buf[0] stand whole, while the brackets of
// "(Linux" or "fork)" are the sentence's own.
bool bracketsPaired(const std::string& run) {
    static constexpr std::string_view opening = "([{", closing = ")]}";
    std::string open;
    for (char c : run) {
        if (opening.find(c) != std::string_view::npos) {
            open += c;
        } else if (std::size_t k = closing.find(c); k != std::string_view::npos) {
            if (open.empty() || open.back() != opening[k])
                return false;
            open.pop_back();
        }
    }
    return open.empty();
}

// The end of a run of Latin tokens written together from `from` (root, -D,
// /etc/passwd, file.txt, 2.0, dup2(), a->b), without signs that end it as
// punctuation; `from` when there is none, or when it opens with a bracket,
// which is the sentence's own: (envp). Such a run stands for itself.
std::size_t latinRun(const std::vector<JeToken>& tokens, std::size_t from, std::string& text) {
    std::size_t end = from;
    std::string run;
    while (end < tokens.size() &&
           (end == from || tokens[end].start == tokens[end - 1].start + tokens[end - 1].length)) {
        std::string t = latinText(tokens[end].surface);
        if (t.empty())
            break;
        run += t;
        ++end;
    }
    while (end > from && (std::strchr(".:", run.back()) || !bracketsPaired(run))) {
        run.erase(run.size() - latinText(tokens[end - 1].surface).size());
        --end;
    }
    // a letter, or digits with a sign between them (2.0, 1-3); a number
    // alone is left to the counters
    auto has = [&](int (*test)(int)) {
        return std::any_of(run.begin(), run.end(),
                           [&](char c) { return test(static_cast<unsigned char>(c)) != 0; });
    };
    if ((!has(isalpha) && !(has(isdigit) && has(ispunct))) || std::strchr("([{", run[0]))
        return from;
    text = run;
    return end;
}

JeKind classify(const JeToken& t) {
    const std::string& p = t.pos;
    if (p == "名詞") {
        if (t.pos1 == "代名詞")
            return JeKind::Pronoun;
        if (t.pos1 == "固有名詞")
            return JeKind::Name;
        if (t.pos1 == "数")
            return JeKind::Number;
        if (t.pos1 == "形容動詞語幹")
            return JeKind::AdjNa;
        return JeKind::Noun;
    }
    if (p == "動詞")
        return t.pos1 == "自立" ? JeKind::Verb : JeKind::Aux;
    if (p == "形容詞")
        return t.pos1 == "自立" ? JeKind::Adj : JeKind::Aux;
    static const std::pair<const char*, JeKind> classes[] = {
        {"助動詞", JeKind::Aux},        {"助詞", JeKind::Particle}, {"副詞", JeKind::Adverb},
        {"連体詞", JeKind::Prenominal}, {"接続詞", JeKind::Conj},   {"感動詞", JeKind::Interj},
        {"接頭詞", JeKind::Prefix},     {"記号", JeKind::Punct}};
    for (const auto& [name, kind] : classes)
        if (p == name)
            return kind;
    return JeKind::Other;
}

// Tokens that may join a compound noun.
bool compoundable(const JeToken& t) {
    if (t.pos == "接頭詞")
        return t.pos1 == "名詞接続";
    return t.pos == "名詞" && t.pos1 != "代名詞" && t.pos1 != "数" && t.pos1 != "非自立" &&
           t.pos2 != "助数詞" && t.pos1 != "副詞可能" && t.pos1 != "形容動詞語幹";
}

const char* posNameOf(JeKind kind, const JeToken& t) {
    switch (kind) {
        case JeKind::Verb:
            return "動詞";
        case JeKind::Adj:
            return "形容詞";
        case JeKind::AdjNa:
            return "形容動詞";
        case JeKind::Adverb:
            return "副詞";
        case JeKind::Prenominal:
            return "連体詞";
        case JeKind::Conj:
            return "接続詞";
        case JeKind::Interj:
            return "感動詞";
        case JeKind::Particle:
            return t.pos1 == "格助詞" ? "格助詞" : t.pos1 == "連体化" ? "連体助詞" : "助詞";
        case JeKind::Aux:
            return "助動詞";
        case JeKind::Punct:
            return "記号";
        case JeKind::Prefix:
            return "接頭詞";
        default:
            return "名詞";
    }
}

JeUnit unitOf(const std::vector<JeToken>& tokens, std::size_t from, std::size_t to, JeKind kind) {
    JeUnit u;
    u.kind = kind;
    u.first = tokens[from];
    u.last = tokens[to - 1];
    u.start = tokens[from].start;
    u.length = tokens[to - 1].start + tokens[to - 1].length - u.start;
    for (std::size_t i = from; i < to; ++i)
        u.surface += tokens[i].surface;
    u.base = to - from == 1 ? tokens[from].base : u.surface;
    u.posName = posNameOf(kind, tokens[from]);
    return u;
}

// A potential verb the lexicon lacks (話せる, 使える): the plain verb it is
// made from, by the vowel of its stem's last kana (e to u).
std::string plainOfPotential(const std::string& base) {
    static const char* const pairs[][2] = {{"え", "う"}, {"け", "く"}, {"せ", "す"},
                                           {"て", "つ"}, {"ね", "ぬ"}, {"べ", "ぶ"},
                                           {"め", "む"}, {"れ", "る"}, {"げ", "ぐ"}};
    if (base.size() < 4 || !base.ends_with("る"))
        return {};
    std::string stem = base.substr(0, base.size() - 2);
    for (const auto& p : pairs)
        if (stem.ends_with(p[0]))
            return stem.substr(0, stem.size() - 2) + p[1];
    return {};
}

bool isVerbalNoun(const JeUnit& u) {
    return u.last.pos1 == "サ変接続" || u.last.pos2 == "サ変接続";
}

// いたす is する said humbly (休業いたします).
bool isHumbleSuru(const JeToken& t) {
    return t.pos == "動詞" && (t.base == "致す" || t.base == "いたす");
}

bool isSuru(const JeToken& t) {
    return t.pos == "動詞" && (t.base == "する" || isHumbleSuru(t));
}

// 申し上げる after an honorific verbal noun is its する said humbly (お詫び申し上げます).
bool humbleSay(const JeUnit& noun, const JeToken& next) {
    const bool prefixed = noun.honorific || noun.surface.starts_with("お") ||
                          noun.surface.starts_with("ご") || noun.surface.starts_with("御");
    return prefixed && next.pos == "動詞" && next.base == "申し上げる";
}

// Whether an intransitive verb has a transitive partner of its stem that
// the lexicon lists (始まる: 始める, 開く: 開ける, 壊れる: 壊す): the pair
// marks a verb of what happens to its subject rather than what a doer does.
bool hasTransitivePartner(const std::string& verb, const JeLexicon& lex) {
    static const char* const pairs[][2] = {
        {"まる", "める"}, {"がる", "げる"}, {"わる", "える"}, {"かる", "ける"}, {"たる", "てる"},
        {"く", "ける"},   {"む", "める"},   {"う", "える"},   {"れる", "す"},   {"える", "やす"},
        {"きる", "こす"}, {"ちる", "とす"}, {"びる", "ばす"}};
    for (const auto& [vi, vt] : pairs) {
        if (!verb.ends_with(vi) || verb.size() <= std::strlen(vi))
            continue;
        const std::string partner = verb.substr(0, verb.size() - std::strlen(vi)) + vt;
        for (const auto& e : lex.Find(partner))
            for (const auto& sense : e.senses)
                if (hasTag(sense.pos, "vt"))
                    return true;
    }
    return false;
}

// What the lexicon's first entry says of the word's use: transitive verb,
// noun of time, noun used as an adverb.
void markUse(JeUnit& u, const JeLexicon& lex) {
    auto entries = lex.Find(u.base);
    if (entries.empty())
        return;
    for (const auto& s : entries[0].senses) {
        u.transitive =
            u.transitive || hasTag(s.pos, "vt") || (hasTag(s.pos, "vs") && u.kind != JeKind::Verb);
        u.temporal = u.temporal || hasTag(s.pos, "n-t");
    }
    const std::string& first = entries[0].senses[0].pos;
    u.adverbial = hasTag(first, "adv") || hasTag(first, "n-adv");
    u.attributive = hasTag(first, "adj-no");
    if (u.kind == JeKind::Verb && hasTag(first, "vi") && !hasTag(first, "vt"))
        u.unaccusative = hasTransitivePartner(u.base, lex);
}

// The humble お or ご before a verb's continuative and する (おかけする,
// お待ちする) is that verb: the word becomes it, with its English as a verb.
void humbleVerb(JeUnit& u, const JeLexicon& lex) {
    std::size_t prefix = u.surface.starts_with("お") || u.surface.starts_with("ご") ? 2 : 0;
    if (!prefix || u.surface.size() < prefix + 2)
        return;
    // a word the lexicon has as a verbal noun is one (お願いする, お知らせする)
    for (const auto& e : lex.Find(u.surface))
        for (const auto& sense : e.senses)
            if (hasTag(sense.pos, "vs"))
                return;
    std::string stem = u.surface.substr(prefix);
    std::string last = stem.substr(stem.size() - 2);
    stem.erase(stem.size() - 2);
    // the continuative's last kana and the dictionary form's: 一段 (かけ:
    // かける), then 五段 (待ち: 待つ)
    static const char* const endings[][2] = {{"", "る"},   {"き", "く"}, {"ぎ", "ぐ"}, {"し", "す"},
                                             {"ち", "つ"}, {"に", "ぬ"}, {"び", "ぶ"}, {"み", "む"},
                                             {"り", "る"}, {"い", "う"}};
    for (const auto& [cont, plain] : endings) {
        if (*cont && last != cont)
            continue;
        std::string verb = stem + (*cont ? "" : last) + plain;
        std::vector<std::string> equivs = je_equivalents(lex, verb, {}, JeKind::Verb);
        if (equivs.empty() || !lex.IsVerb(equivs[0].substr(0, equivs[0].find(' '))))
            continue;
        u.base = verb;
        u.verbal = equivs;
        u.honorific = false;
        u.humble = true;
        u.transitive = false;
        markUse(u, lex);
        return;
    }
}

// A verbal noun's equivalents as verbs, in the order of its equivalents.
void giveVerbal(JeUnit& u, const JeLexicon& lex) {
    u.verbal.clear();
    if (isVerbalNoun(u) && u.kind == JeKind::Noun)
        for (const auto& g : u.equivs) {
            std::string v = je_verb_of_noun(g, lex);
            if (!v.empty() && std::find(u.verbal.begin(), u.verbal.end(), v) == u.verbal.end())
                u.verbal.push_back(v);
        }
}

// The first computing sense of a word that fits its class: our software
// sense, else a sense EDICT marks so, else an entry of the computing terms;
// null when it has none.
std::optional<JeSense> computingSense(const JeLexicon& lex, const std::string& key, JeKind kind) {
    std::vector<JeLexLine> entries = lex.Find(key);
    auto fits = [&](int pass, const JeLexLine& e, const JeSense& s) {
        return pass == 0   ? e.source == 'S'
               : pass == 1 ? e.source != 'N' && hasTag(s.pos, "comp")
                           : e.source == 'C';
    };
    for (int pass = 0; pass < 3; ++pass)
        for (const auto& e : entries)
            for (const auto& s : e.senses)
                if (fits(pass, e, s) && senseFits(kind, s.pos))
                    return s;
    return std::nullopt;
}

// In software text a word's computing sense comes first (表示: display, not
// indication), unless the user chose or taught another.
void takeComputingSense(JeUnit& u, const JeLexicon& lex) {
    if (!u.IsContent() || u.learned || u.kept || u.latin || u.chosen != 0)
        return;
    std::optional<JeSense> s = computingSense(lex, u.base, u.kind);
    if (!s)
        return;
    std::string g = u.kind == JeKind::Verb ? verbGloss(s->glosses[0]) : s->glosses[0];
    std::erase(u.equivs, g);
    u.equivs.insert(u.equivs.begin(), g);
    u.temporal = hasTag(s->pos, "n-t");
    u.adverbial = hasTag(s->pos, "adv") || hasTag(s->pos, "n-adv");
    u.attributive = hasTag(s->pos, "adj-no");
    giveVerbal(u, lex);
}

void giveEquivalents(JeUnit& u, const JeLexicon& lex, const JeLearned* learned) {
    const std::string& reading = u.first.reading;
    switch (u.kind) {
        case JeKind::Particle:
        case JeKind::Aux:
        case JeKind::Prefix:
        case JeKind::Punct:
        case JeKind::Other:
            return;
        case JeKind::Number:
            return;  // the rules spell numbers
        default:
            break;
    }
    std::string key = u.base;
    u.equivs = je_equivalents(lex, key, u.kind == JeKind::Verb ? "" : reading, u.kind);
    if (u.equivs.empty() && u.kind == JeKind::Verb) {
        std::string plain = plainOfPotential(key);
        if (!plain.empty()) {
            u.equivs = je_equivalents(lex, plain, "", JeKind::Verb);
            if (!u.equivs.empty()) {
                u.base = plain;
                u.counter = "可能";  // the rules read it as "can"
            }
        }
    }
    if (u.equivs.empty() && u.surface != u.base)
        u.equivs = je_equivalents(lex, u.surface, reading, u.kind);
    // an honorific prefix MeCab kept in the word (お待ち)
    for (const char* prefix : {"お", "ご", "御"})
        if (u.equivs.empty() && key.starts_with(prefix) && key.size() > 2) {
            u.equivs = je_equivalents(lex, key.substr(2), "", u.kind);
            u.honorific = !u.equivs.empty();
        }
    if (u.equivs.empty()) {
        std::string w = unknownWord(lex, u.base, u.kind == JeKind::Verb ? "" : reading);
        if (!w.empty())
            u.equivs.push_back(w);
    }
    giveVerbal(u, lex);
    if (learned) {
        if (const std::string* l = learned->Find(u.base)) {
            std::erase(u.equivs, *l);
            u.equivs.insert(u.equivs.begin(), *l);
            u.learned = true;
        }
    }
}

}  // namespace

bool je_technical(const std::vector<JeUnit>& units, const JeLexicon& lex) {
    for (const auto& u : units) {
        if (u.latin)
            return true;
        if (u.kind != JeKind::Noun || !u.IsContent() || u.kept)
            continue;
        for (const auto& e : lex.Find(u.base))
            if (e.source == 'C' || e.source == 'S')
                return true;
    }
    return false;
}

std::string je_verb_of_noun(const std::string& gloss, const JeLexicon& lex) {
    std::string word = gloss.substr(0, gloss.find(' '));
    std::string rest = gloss.substr(word.size());
    // a noun in -sure of a verb in -se (closure: close), though WordNet also
    // lists the noun as a verb
    if (word.ends_with("sure") && word.size() > 6 &&
        lex.IsVerb(word.substr(0, word.size() - 3) + "e"))
        return word.substr(0, word.size() - 3) + "e" + rest;
    if (lex.IsVerb(word))
        return gloss;
    // Nominal endings and the stems they leave, each checked in turn.
    static const char* const endings[][2] = {{"ification", "ify"}, {"ation", "ate"}, {"ation", ""},
                                             {"ation", "e"},       {"ition", ""},    {"ition", "e"},
                                             {"ction", "ct"},      {"ssion", "ss"},  {"sion", "de"},
                                             {"sion", "d"},        {"ment", ""},     {"ing", ""},
                                             {"ing", "e"},         {"al", "e"},      {"al", ""},
                                             {"ance", ""},         {"ance", "e"},    {"ence", ""},
                                             {"ure", ""},          {"ure", "e"},     {"y", ""},
                                             {"y", "ize"},         {"ion", "e"},     {"ion", ""}};
    for (const auto& e : endings) {
        if (!word.ends_with(e[0]) || word.size() <= std::strlen(e[0]) + 2)
            continue;
        std::string stem = word.substr(0, word.size() - std::strlen(e[0])) + e[1];
        // what the action is of becomes the verb's object: suspension of
        // business, suspend business
        if (lex.IsVerb(stem))
            return stem + (rest.starts_with(" of ") ? rest.substr(3) : rest);
    }
    // a final consonant doubled before -ing (setting: set)
    std::size_t n = word.size();
    if (word.ends_with("ing") && n > 6 && word[n - 4] == word[n - 5] &&
        lex.IsVerb(word.substr(0, n - 4)))
        return word.substr(0, n - 4) + rest;
    return {};
}

namespace {

const std::pair<const char*, JeKind> kPosNames[] = {{"名詞", JeKind::Noun},
                                                    {"動詞", JeKind::Verb},
                                                    {"形容詞", JeKind::Adj},
                                                    {"形容動詞", JeKind::AdjNa},
                                                    {"副詞", JeKind::Adverb}};

}  // namespace

std::vector<std::string> je_parts_of_speech(const JeLexicon& lex, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : lex.Find(key)) {
        if (e.source == 'N')
            continue;
        for (const auto& s : e.senses)
            for (const auto& [name, kind] : kPosNames)
                if (senseFits(kind, s.pos) &&
                    (kind != JeKind::Noun || s.pos.empty() || s.pos[0] == 'n') &&
                    (kind != JeKind::AdjNa || s.pos.find("adj-na") != std::string::npos) &&
                    std::find(out.begin(), out.end(), name) == out.end())
                    out.push_back(name);
    }
    return out;
}

JeKind je_kind_of_name(const std::string& name) {
    for (const auto& [n, kind] : kPosNames)
        if (name == n)
            return kind;
    return JeKind::Other;
}

std::string je_romaji(const std::string& kana) {
    std::string h = toHiragana(kana), out;
    bool doubled = false;
    for (std::size_t i = 0; i < h.size();) {
        if (h.compare(i, 2, "っ") == 0) {
            doubled = true;
            i += 2;
            continue;
        }
        bool found = false;
        for (const auto& k : kKana) {
            std::size_t n = std::strlen(k[0]);
            if (h.compare(i, n, k[0]) == 0) {
                std::string r = k[1];
                if (doubled && r[0] != 'a' && r[0] != 'i' && r[0] != 'u' && r[0] != 'e' &&
                    r[0] != 'o')
                    out += r[0] == 'c' ? 't' : r[0];
                out += r;
                i += n;
                found = true;
                break;
            }
        }
        doubled = false;
        if (!found)
            i += text_char_bytes(h, i);
    }
    return out;
}

long je_numeral(const std::string& s) {
    static const char* const digits[] = {"〇", "一", "二", "三", "四",
                                         "五", "六", "七", "八", "九"};
    long total = 0, section = 0, current = -1;
    bool any = false;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = text_char_bytes(s, i);
        std::string c = s.substr(i, n);
        i += n;
        int d = -1;
        if (n == 1 && c[0] >= '0' && c[0] <= '9')
            d = c[0] - '0';
        else if (n == 2 && static_cast<unsigned char>(c[0]) == 0x82 &&
                 static_cast<unsigned char>(c[1]) >= 0x4F &&
                 static_cast<unsigned char>(c[1]) <= 0x58)
            d = static_cast<unsigned char>(c[1]) - 0x4F;
        for (int k = 0; k < 10 && d < 0; ++k)
            if (c == digits[k])
                d = k;
        if (d >= 0) {
            current = (current < 0 ? 0 : current * 10) + d;
            any = true;
            continue;
        }
        long unit = c == "十" ? 10 : c == "百" ? 100 : c == "千" ? 1000 : 0;
        long big = c == "万" ? 10000 : c == "億" ? 100000000 : 0;
        if (unit) {
            section += (current < 0 ? 1 : current) * unit;
            current = -1;
            any = true;
        } else if (big) {
            total += (section + (current < 0 ? 0 : current)) * big;
            section = 0;
            current = -1;
        } else {
            return -1;
        }
    }
    return any || total ? total + section + (current < 0 ? 0 : current) : -1;
}

std::vector<JeUnit> je_units(const std::vector<JeToken>& tokens, const JeLexicon& lex,
                             const JeLearned* learned) {
    std::vector<JeUnit> out;
    for (std::size_t i = 0; i < tokens.size();) {
        const JeToken& t = tokens[i];
        JeKind kind = classify(t);
        std::string latin;
        if (std::size_t end = latinRun(tokens, i, latin); end > i) {
            JeUnit u = unitOf(tokens, i, end, JeKind::Name);  // no article
            u.base = u.surface;
            u.posName = "名詞";
            u.equivs.push_back(latin);
            u.latin = true;
            out.push_back(std::move(u));
            i = end;
            continue;
        }
        // A compound noun the lexicon knows, longest first.
        if (compoundable(t)) {
            std::size_t end = i;
            while (end < tokens.size() && compoundable(tokens[end]))
                ++end;
            bool joined = false;
            for (std::size_t to = end; to > i + 1 && !joined; --to) {
                std::string s;
                for (std::size_t k = i; k < to; ++k)
                    s += tokens[k].surface;
                if (lex.Has(s)) {
                    JeUnit u = unitOf(tokens, i, to, JeKind::Noun);
                    giveEquivalents(u, lex, learned);
                    out.push_back(std::move(u));
                    i = to;
                    joined = true;
                }
            }
            if (joined)
                continue;
        }
        // 非 before a noun the lexicon does not join it with: non-
        if (kind == JeKind::Prefix && t.surface == "非" && i + 1 < tokens.size() &&
            tokens[i + 1].pos == "名詞") {
            JeUnit u = unitOf(tokens, i, i + 2, JeKind::Noun);
            u.first = tokens[i + 1];
            u.base = tokens[i + 1].base;
            giveEquivalents(u, lex, learned);
            for (auto& e : u.equivs)
                e = "non-" + e;
            u.verbal.clear();
            u.base = u.surface;
            out.push_back(std::move(u));
            i += 2;
            continue;
        }
        // A honorific prefix お or ご before a noun joins it unsaid.
        if (kind == JeKind::Prefix && i + 1 < tokens.size() &&
            (tokens[i + 1].pos == "名詞" || tokens[i + 1].pos == "動詞") &&
            (t.surface == "お" || t.surface == "ご" || t.surface == "御")) {
            JeUnit u = unitOf(tokens, i + 1, i + 2, classify(tokens[i + 1]));
            giveEquivalents(u, lex, learned);
            u.start = t.start;
            u.length += t.length;
            u.surface = t.surface + u.surface;
            u.honorific = true;
            out.push_back(std::move(u));
            i += 2;
            continue;
        }
        if (kind == JeKind::Number) {
            std::size_t end = i;
            while (end < tokens.size() && classify(tokens[end]) == JeKind::Number)
                ++end;
            JeUnit u = unitOf(tokens, i, end, JeKind::Number);
            u.number = je_numeral(u.surface);
            // a counter, also one of time MeCab reads as a noun (5月: May, not moon)
            static const char* const timeCounters[] = {"月",   "日",   "年",   "時",   "分", "秒",
                                                       "週間", "時間", "日間", "年間", "階"};
            bool counter = end < tokens.size() &&
                           (tokens[end].pos2 == "助数詞" ||
                            std::any_of(std::begin(timeCounters), std::end(timeCounters),
                                        [&](const char* c) { return tokens[end].surface == c; }));
            if (counter) {
                u.counter = tokens[end].surface;
                u.last = tokens[end];
                u.length = tokens[end].start + tokens[end].length - u.start;
                u.surface += tokens[end].surface;
                ++end;
            }
            if (u.number >= 0) {
                out.push_back(std::move(u));
                i = end;
                continue;
            }
            kind = JeKind::Noun;
        }
        JeUnit u = unitOf(tokens, i, i + 1, kind);
        giveEquivalents(u, lex, learned);
        markUse(u, lex);
        out.push_back(std::move(u));
        ++i;
    }
    if (je_technical(out, lex))
        for (auto& u : out)
            takeComputingSense(u, lex);
    // A verbal noun before する (接続する) is the verb; する its auxiliary.
    // A noun MeCab does not mark verbal (クリック) is one when its gloss
    // gives a verb.
    for (std::size_t k = 0; k + 1 < out.size(); ++k) {
        if (out[k].kind == JeKind::Noun && isSuru(out[k + 1].first))
            humbleVerb(out[k], lex);
        if (out[k].kind == JeKind::Noun && out[k].verbal.empty() &&
            (isSuru(out[k + 1].first) || humbleSay(out[k], out[k + 1].first)))
            for (const auto& g : out[k].equivs)
                if (std::string v = je_verb_of_noun(g, lex); !v.empty())
                    out[k].verbal.push_back(v);
        const bool humble = isHumbleSuru(out[k + 1].first) || humbleSay(out[k], out[k + 1].first);
        if (out[k].kind == JeKind::Noun && !out[k].verbal.empty() &&
            (isSuru(out[k + 1].first) || humble || out[k + 1].base == "できる" ||
             (out[k].honorific &&
              (out[k + 1].base == "くださる" || out[k + 1].base == "下さる")))) {
            if (out[k + 1].base == "できる")
                out[k].counter = "可能";
            out[k].kind = JeKind::Verb;
            out[k].humble = out[k].humble || humble;
            out[k].equivs = out[k].verbal;
            out[k].posName = "動詞";
            out[k + 1].kind = JeKind::Aux;
            out[k + 1].equivs.clear();
        }
    }
    return out;
}

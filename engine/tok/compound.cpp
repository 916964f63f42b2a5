// Readings of a hyphenated compound no dictionary knows, made from its parts:
// a productive prefix before a known word or a name (self-promotion 自己宣伝,
// re-explore 再探検する, non-ASCII 非ASCIIの), per before a noun or a name
// (per-user ユーザーごとの), a number or an adjective before a noun (three-word 三語の,
// 64-bit 64ビットの, long-haired 長い髪の), and a compound of loanwords in katakana.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dict/entry/codes.h"
#include "dict/entry/layout.h"
#include "dict/lookup/lexical.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/records/record.h"
#include "engine/gen/chars.h"
#include "engine/num/num.h"
#include "engine/stages/services.h"
#include "engine/tok/entry_text.h"
#include "engine/tok/records.h"
#include "engine/tok/tok.h"

namespace {

// Prefixes whose meaning a Japanese prefix or adverb carries: the Japanese
// before a noun, an adjective or the noun of a する verb, and before any
// other verb (null: the prefix makes no verb).
struct Prefix {
    const char* english;
    const char* bound;
    const char* free;
};
const Prefix PREFIXES[] = {
    {"self", "自己", "自分で"}, {"non", "非", nullptr},
    {"ex", "元", nullptr},      {"co", "共同", "共同で"},
    {"re", "再", "再び"},       {"anti", "反", nullptr},
    {"pro", "親", nullptr},     {"semi", "半", "半ば"},
    {"half", "半", "半ば"},     {"mid", "中", nullptr},
    {"multi", "多", nullptr},   {"double", "二重", "二重に"},
    {"well", "よく", "よく"},   {"ill", "不十分に", "不十分に"},
    {"over", "過剰", "過度に"}, {"pre", "事前", "前もって"},
    {"post", "後", nullptr},    {"de", "脱", nullptr},
    {"sub", "下位", nullptr},   {"super", "超", nullptr},
    {"ultra", "超", nullptr},   {"mis", "誤", nullptr},
    {"meta", "メタ", nullptr},  {"auto", "自動", "自動的に"},
};

// The prefix the word is, or null.
const Prefix* prefix_of(std::string_view word) {
    for (const Prefix& p : PREFIXES)
        if (word == p.english)
            return &p;
    return nullptr;
}

// "per" before a noun or a name means each one of it, which Japanese says
// after it (per-user ユーザーごとの, per-CPU CPUごとの).
constexpr std::string_view PER = "per";
constexpr std::string_view NON = "non";
constexpr const char* EACH = "ごと";

// Whether a name in capitals may follow the word (non-Unix, per-CPU).
bool takes_name(std::string_view word) {
    return word == PER || prefix_of(word) != nullptr;
}

// A cardinal number word in the kanji of compounds (three 三, twelve 十二,
// hundred 百), read by the engine's numeral reader; empty for anything else.
// A bare multiplier counts one of it.
std::string numeral_kanji(std::string_view word) {
    for (const std::string& text : {std::string(word), "one " + std::string(word)}) {
        char digits[32];
        int flags = 0;
        int64_t value = 0;
        if (num_parse(text.c_str(), digits, sizeof digits, &flags, &value) != int(text.size()) ||
            flags != NUM_WORDS)
            continue;
        char kanji[64];
        num_render(std::to_string(value).c_str(), "", kanji, sizeof kanji, 0, 4);
        return kanji;
    }
    return {};
}

// One reading of a part: its prefixed part-of-speech name, the conjugation
// letter and dictionary form of the first sense of its group.
struct Reading {
    char name[POS_PREFIXED_NAME_SIZE];
    char letter;
    std::string form;
    std::string stem;        // the form without its conjugation's ending
    bool technical = false;  // the sense has the feature TECHNICAL
    bool first = true;       // the first sense of its group
};

// name: a prefixed name (its first character the prefix).
bool has_prefix(const char* name, const char* pos) {
    return std::strncmp(name + 1, pos, std::strlen(pos)) == 0;
}

bool is_noun(const Reading& r) {
    return has_prefix(r.name, "no");
}
bool is_adjective(const Reading& r) {
    return has_prefix(r.name, "adj");
}
bool is_adverb(const Reading& r) {
    return has_prefix(r.name, "av");
}

// A past participle's reading (pt1, pi1): the irregular ones (written,
// known) end in no -ed.
bool is_participle(const Reading& r) {
    return has_prefix(r.name, "pt") || has_prefix(r.name, "pi");
}

// Calls visit(token) for each dictionary token of a word standing alone (no
// on-the-fly readings) that spans the whole word, the token buffer left as
// it was.
template <class Visit>
void visit_tokens(std::string_view word, const LookupRequest* ctx, TokenBuffer* tokens,
                  Visit visit) {
    thread_local std::string scratch;
    scratch.assign(word);
    LookupRequest r = *ctx;
    r.start = 0;
    r.firstLength = uint16_t(word.size());
    r.end = uint16_t(word.size());
    r.tokenFlags = uint16_t(ctx->tokenFlags & ~TOKEN_SENTENCE_START);
    r.lookupFlags &= ~(LOOKUP_FALLBACK | LOOKUP_FILTERS);
    const uint32_t used = tokens->used;
    const int n = dic_lookup_at(scratch.c_str(), &r, tokens);
    for (int k = 0; n > 0 && k < n; ++k)
        if (const TokenRecord& t = tokens->base[used / TOKEN_SIZE + uint32_t(k)];
            t.length == word.size())
            visit(t);
    tokens->used = used;
}

// Calls visit(token, record, view) for each dictionary reading of a word
// standing alone whose record loads.
template <class Visit>
void visit_readings(std::string_view word, const LookupRequest* ctx, TokenBuffer* tokens,
                    Visit visit) {
    visit_tokens(word, ctx, tokens, [&](const TokenRecord& t) {
        uint8_t* record = nullptr;
        RecordView v;
        if (dic_get_record(t.kind, t.id, &record) == 0 && rec_view(record, &v) == 0)
            visit(t, record, v);
    });
}

// The dictionary readings of a word standing alone: the first sense of each
// reading's group, or with everySense each sense of the group.
std::vector<Reading> readings_of(std::string_view word, const LookupRequest* ctx,
                                 TokenBuffer* tokens, bool everySense = false) {
    std::vector<Reading> out;
    visit_readings(word, ctx, tokens, [&](const TokenRecord& t, uint8_t* record, RecordView& v) {
        static const int technical = cname_code("TECHNICAL");
        for (int i = t.field; i < rec_header(record).senseCount; ++i) {
            SenseRecord s;
            ent_get_sense(v.senses + REC_SENSE_SIZE * i, &s);
            if (i > t.field && (!everySense || s.group != t.field))
                break;
            if (s.conj >= REC_CONJ_TYPE_COUNT)
                continue;
            Reading reading;
            pos_name_prefixed(t.code, reading.name);
            reading.letter = s.conj ? REC_CONJ_TYPES[s.conj].letter : ' ';
            reading.first = i == t.field;
            for (int f = 0; f < s.featureCount; ++f)
                reading.technical =
                    reading.technical ||
                    (technical != 0 && rec_get_list(v.list, s.firstFeature + f) == technical);
            reading.stem = v.pool + s.equivalent;
            reading.form = reading.stem + REC_CONJ_TYPES[s.conj].ending;
            out.push_back(reading);
        }
    });
    return out;
}

// Calls fn(form, sense, view) for each noun sense of the word's readings, in
// the dictionary's order; fn returns false to stop.
template <typename Fn>
void visit_noun_senses(std::string_view word, const LookupRequest* ctx, TokenBuffer* tokens,
                       Fn fn) {
    bool more = true;
    visit_readings(word, ctx, tokens, [&](const TokenRecord&, uint8_t* record, RecordView& v) {
        for (int i = 0; more && i < rec_header(record).senseCount; ++i) {
            SenseRecord s;
            ent_get_sense(v.senses + REC_SENSE_SIZE * i, &s);
            if (std::strncmp(s.pos, "no", 2) != 0 || s.conj >= REC_CONJ_TYPE_COUNT)
                continue;
            more = fn(std::string(v.pool + s.equivalent) + REC_CONJ_TYPES[s.conj].ending, s, v);
        }
    });
}

// The Japanese of the noun a number counts: of the word's noun senses the
// first a technical text or a measure takes (bit ビット, not 少し; digit 桁),
// else the first; "" when the word is no noun.
std::string counted_noun(std::string_view word, const LookupRequest* ctx, TokenBuffer* tokens) {
    const int wanted[] = {cname_code("TECHNICAL"), cname_code("UNIT"), cname_code("MEASURE")};
    std::string first, best;
    int bestRank = 3;
    visit_noun_senses(word, ctx, tokens,
                      [&](const std::string& form, const SenseRecord& s, const RecordView& v) {
                          if (first.empty())
                              first = form;
                          for (int f = 0; f < s.featureCount; ++f)
                              for (int rank = 0; rank < bestRank; ++rank)
                                  if (wanted[rank] != 0 &&
                                      rec_get_list(v.list, s.firstFeature + f) == wanted[rank]) {
                                      bestRank = rank;
                                      best = form;
                                  }
                          return true;
                      });
    return best.empty() ? first : best;
}

// The row of the kana table a katakana character stands in (ア a, カ and ガ
// k, サ s, タ t, ナ n, ハ, バ, パ and ヴ h, マ m, ヤ y, ラ r, ワ w, ン N),
// or 0 for a long mark or any other character. A character is the two bytes
// of a Shift-JIS katakana.
char kana_row(std::string_view c) {
    static const std::string_view ROWS[] = {"ァアィイゥウェエォオ",
                                            "カガキギクグケゲコゴヵヶ",
                                            "サザシジスズセゼソゾ",
                                            "タダチヂッツヅテデトド",
                                            "ナニヌネノ",
                                            "ハバパヒビピフブプヘベペホボポヴ",
                                            "マミムメモ",
                                            "ャヤュユョヨ",
                                            "ラリルレロ",
                                            "ヮワヰヱヲ",
                                            "ン"};
    static const char NAMES[] = "akstnhmyrwN";
    for (size_t r = 0; r < std::size(ROWS); ++r)
        for (size_t i = 0; i + 2 <= ROWS[r].size(); i += 2)
            if (ROWS[r].substr(i, 2) == c)
                return NAMES[r];
    return 0;
}

// The kana rows of a Shift-JIS text all katakana (long marks left out), or ""
// when it holds anything else.
std::string kana_rows(std::string_view text) {
    std::string rows;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string_view c = text.substr(i, 2);
        const char row = kana_row(c);
        if (row == 0 && c != "ー")
            return {};
        if (row != 0)
            rows += row;
    }
    return text.size() % 2 == 0 ? rows : std::string{};
}

// Whether the dictionary's katakana of a loanword sounds like the katakana
// the spelling gives: it opens and ends in the same rows of the kana table
// and has about as many sounds (table テーブル beside タブル), so a katakana
// equivalent of another word (a building ビル for bill) is not taken for it.
bool sounds_alike(std::string_view dictionary, std::string_view spelled) {
    const std::string a = kana_rows(dictionary), b = kana_rows(spelled);
    if (a.empty() || b.empty())
        return false;
    const size_t longer = std::max(a.size(), b.size()), shorter = std::min(a.size(), b.size());
    return a.front() == b.front() && a.back() == b.back() && longer - shorter <= 2;
}

// The dictionary's katakana of a word within a compound: the first of its
// noun senses in katakana that sounds like the word's spelling (table
// テーブル, not タブル; data データ), or "" when none does.
std::string dictionary_katakana(std::string_view word, const LookupRequest* ctx,
                                TokenBuffer* tokens) {
    const std::string spelled = tok_katakana(word);
    std::string found;
    visit_noun_senses(word, ctx, tokens,
                      [&](const std::string& form, const SenseRecord&, const RecordView&) {
                          if (sounds_alike(form, spelled))
                              found = form;
                          return found.empty();
                      });
    return found;
}

// The dictionary form of the first reading of the kind, or "".
std::string first_form(const std::vector<Reading>& rs, bool (*kind)(const Reading&)) {
    for (const Reading& r : rs)
        if (kind(r))
            return r.form;
    return {};
}

// The noun a word of the form noun + -ed names (haired hair, eyed eye,
// lidded lid): its Japanese or "".
std::string noun_of_ed(std::string_view w, const LookupRequest* ctx, TokenBuffer* tokens) {
    if (w.size() < 4 || !w.ends_with("ed"))
        return {};
    const std::size_t n = w.size();
    for (std::size_t cut : {2, 1, 3}) {
        if (cut == 3 && w[n - 3] != w[n - 4])
            continue;
        std::string noun = first_form(readings_of(w.substr(0, n - cut), ctx, tokens), is_noun);
        if (!noun.empty())
            return noun;
    }
    return {};
}

std::string entry_line(const char* name, char letter, const std::string& japanese,
                       bool transitive) {
    std::string line = std::string(name) + "::::";
    line += letter;
    line += "{" + tok_escape(japanese.c_str(), int(japanese.size())) + "}";
    if (transitive)
        line += " [ON]{を}";
    return line;
}

bool transitive_name(const char* name) {
    const char* n = name + 1;
    return std::strlen(n) >= 2 && std::strchr("virgp", n[0]) && n[1] == 't';
}

// The readings of the head with the prefix's Japanese before each (without
// a bound form, before its verb readings only).
std::vector<std::string> prefixed_head(const Prefix& p, const std::vector<Reading>& head) {
    std::vector<std::string> lines;
    for (const Reading& r : head) {
        const bool verb = !is_noun(r) && !is_adjective(r);
        const bool suru = r.letter == 'X' || r.letter == 'Y';
        const char* japanese = verb && (!suru || !p.bound) ? p.free : p.bound;
        if (!japanese)
            continue;
        std::string form = japanese + r.form;
        lines.push_back(entry_line(r.name, r.letter, form, verb && transitive_name(r.name)));
    }
    return lines;
}

// The readings of a head after a prefix: in a technical document the
// technical senses first (meta-command メタコマンド, not メタ命令), then the
// first sense of each group; elsewhere the first senses.
std::vector<Reading> technical_first(std::string_view word, std::vector<Reading> head,
                                     const LookupRequest* ctx, TokenBuffer* tokens) {
    if (!eng_state().technicalDocument)
        return head;
    std::vector<Reading> out;
    for (const Reading& r : readings_of(word, ctx, tokens, true))
        if (r.technical)
            out.push_back(r);
    out.insert(out.end(), head.begin(), head.end());
    return out;
}

// A modifier made of a noun phrase: the noun with の, and the noun.
std::vector<std::string> modifier(const std::string& japanese) {
    return {entry_line(" adj", 'O', japanese + "の", false),
            entry_line("@nouc", ' ', japanese, false)};
}

// The Japanese of a noun as a part of a compound: in a technical document its
// technical sense where it has one, else its first; "" for no noun.
std::string part_noun(std::string_view word, const LookupRequest* ctx, TokenBuffer* tokens) {
    return eng_state().technicalDocument ? counted_noun(word, ctx, tokens)
                                         : first_form(readings_of(word, ctx, tokens), is_noun);
}

// The modifier of a word, name or number and a suffix of the list, or "": a
// lowercase word a dictionary knows as a noun is translated, in a technical
// document in its technical sense where it has one (ファイルベースの,
// platform-independent プラットフォーム非依存の); a prefix is left to the
// prefix rules (semi-independent).
std::vector<std::string> suffixed_modifier(std::string_view word, const LookupRequest* ctx,
                                           TokenBuffer* tokens) {
    const std::size_t hyphen = word.rfind('-');
    if (hyphen == std::string_view::npos || hyphen == 0)
        return {};
    const std::string_view first = word.substr(0, hyphen), suffix = word.substr(hyphen + 1);
    bool number = true, lower = true;
    if (takes_name(first))
        return {};
    // A name may hold hyphens of its own (UTF-8-aware, ISO-8859-1-compatible),
    // and so may a word the dictionary knows (built-in-only).
    const bool name =
        std::any_of(first.begin(), first.end(),
                    [](char c) { return std::isupper(static_cast<unsigned char>(c)); }) ||
        (first.find('-') != std::string_view::npos && !readings_of(first, ctx, tokens).empty());
    for (std::size_t i = 0; i < first.size(); ++i) {
        const char c = first[i];
        if (name && c == '-' && i > 0 && i + 1 < first.size() && first[i - 1] != '-')
            continue;
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return {};
        number = number && std::isdigit(static_cast<unsigned char>(c));
        lower = lower && std::islower(static_cast<unsigned char>(c));
    }
    const TokSuffix* s = tok_find_suffix(suffix);
    if (s == nullptr)
        return {};
    const std::string& japanese = number && !s->afterNumber.empty() ? s->afterNumber : s->japanese;
    std::string noun = lower ? part_noun(first, ctx, tokens) : "";
    // An adjective in の stands in the compound without it (組み込み専用の),
    // any other as it modifies a noun (old-style 古い形式の).
    const std::string adjective =
        lower && noun.empty() ? first_form(readings_of(first, ctx, tokens), is_adjective) : "";
    if (adjective.ends_with("の"))
        noun = adjective.substr(0, adjective.size() - std::strlen("の"));
    else if (adjective.ends_with("い") || adjective.ends_with("な"))
        noun = adjective;
    // A word the dictionary knows as neither (an adverb: internally-defined)
    // is left to the rules of the parts, which read an adverb before a
    // participle.
    if (lower && noun.empty() && !number && !readings_of(first, ctx, tokens).empty())
        return {};
    const std::string whole = (noun.empty() ? std::string(first) : noun) + japanese;
    // N makes a noun, which modifies with の (IRIX-compatibility IRIX互換性);
    // D an adverb (column-wise 列単位で).
    if (s->letter == 'N')
        return modifier(whole);
    if (s->letter == 'D')
        return {entry_line(" av1", ' ', whole, false)};
    return {entry_line(" adj", s->letter, whole, false)};
}

// A number in digits joined by a hyphen to a noun it counts (64-bit
// 64ビットの, 512-byte 512バイトの, 3-digit 3桁の): the digits as written
// before the noun's Japanese; none for anything else.
std::vector<std::string> counted_unit(std::string_view word, const LookupRequest* ctx,
                                      TokenBuffer* tokens) {
    const std::size_t hyphen = word.find('-');
    if (hyphen == 0 || hyphen == std::string_view::npos || hyphen + 1 == word.size())
        return {};
    const std::string_view number = word.substr(0, hyphen), unit = word.substr(hyphen + 1);
    for (char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return {};
    for (char c : unit)
        if (!std::islower(static_cast<unsigned char>(c)))
            return {};
    const std::string noun = counted_noun(unit, ctx, tokens);
    return noun.empty() ? std::vector<std::string>{} : modifier(std::string(number) + noun);
}

// Two nouns joined by a hyphen read as one compound noun, the first
// modifying the second; none when either is no noun.
std::vector<std::string> noun_compound(std::string_view first, std::string_view second,
                                       const LookupRequest* ctx, TokenBuffer* tokens) {
    const std::string a = part_noun(first, ctx, tokens), b = part_noun(second, ctx, tokens);
    return a.empty() || b.empty() ? std::vector<std::string>{} : modifier(a + b);
}

// The noun a verb's continuative makes (読む 読み, 書く 書き, 実行する 実行),
// "" for a reading of no five-row, one-row or suru verb. native: the verb
// ends in kana (no suru noun).
std::string continuative(const Reading& r, bool* native) {
    static constexpr std::string_view ROWS = "KGSTNBMRW";
    static const char* const KANA[] = {"き", "ぎ", "し", "ち", "に", "び", "み", "り", "い"};
    *native = r.letter != 'X' && r.letter != 'Y';
    if (!*native || r.letter == 'I')
        return r.stem;
    const std::size_t row = ROWS.find(r.letter);
    return row == std::string_view::npos ? std::string() : r.stem + KANA[row];
}

bool is_verb(const Reading& r) {
    return std::strchr("virg", r.name[1]) != nullptr;
}

// Verbs joined by hyphens name the actions together (read-write 読み書き,
// read-write-execute 読み・書き・実行): each part a word that is only a verb
// (cross, a noun too, makes cross-compile no such series), in its technical
// sense where it has one (such notation is technical: execute 実行, not 処刑),
// their continuatives written solid when two native verbs, else joined by ・.
std::vector<std::string> verb_series(const std::vector<std::string_view>& parts,
                                     const LookupRequest* ctx, TokenBuffer* tokens) {
    std::vector<std::string> nouns;
    bool allNative = parts.size() == 2;
    for (std::string_view part : parts) {
        const std::vector<Reading> rs = readings_of(part, ctx, tokens);
        bool native = false;
        const bool verbs = !rs.empty() && is_verb(rs[0]) &&
                           std::all_of(rs.begin(), rs.end(), [](const Reading& r) {
                               return is_verb(r) || is_participle(r);
                           });
        const auto technical =
            std::find_if(rs.begin(), rs.end(), [](const Reading& r) { return r.technical; });
        const std::string noun =
            verbs ? continuative(technical != rs.end() ? *technical : rs[0], &native) : "";
        if (noun.empty())
            return {};
        nouns.push_back(noun);
        allNative = allNative && native;
    }
    std::string joined;
    for (const std::string& n : nouns)
        joined += (joined.empty() || allNative ? "" : "・") + n;
    return modifier(joined);
}

std::vector<std::string> un_head(const std::vector<Reading>& head);

// Nouns joined by of with hyphens (end-of-stream, top-of-the-stack) read as
// the phrase they shorten, the second noun's の before the first's
// (ストリームの終わり); out of a noun is its outside (out-of-band 帯域外,
// out-of-tree ツリー外). Such compounds are the shorthand of software text: a
// noun takes its technical sense wherever the text stands. None when a part
// is no noun.
std::vector<std::string> of_compound(const std::vector<std::string_view>& parts,
                                     const LookupRequest* ctx, TokenBuffer* tokens) {
    const bool article = parts.size() == 4 && parts[2] == "the";
    if ((parts.size() != 3 && !article) || parts[1] != "of")
        return {};
    const std::string whole = counted_noun(parts.back(), ctx, tokens);
    if (whole.empty())
        return {};
    if (parts[0] == "out")
        return modifier(whole + "外");
    const std::string part = counted_noun(parts[0], ctx, tokens);
    return part.empty() ? std::vector<std::string>{} : modifier(whole + "の" + part);
}

// Entries of the lines, raised on the prefix ladder as a dictionary's are.
int make_lines(const std::vector<std::string>& lines, const char* text, LookupRequest* ctx,
               TokenBuffer* tokens) {
    if (lines.empty())
        return 0;
    std::vector<const char*> pointers;
    for (const std::string& l : lines)
        pointers.push_back(l.c_str());
    const int before = tok_count(tokens);
    const int n = tok_make_entries(pointers.data(), int(pointers.size()), text, ctx, tokens, 6);
    if (n > 0)
        tok_raise_prefix(tokens->base + before, n, 5);
    return n;
}

// Readings of the figures of a number written solid with a unit, looked up
// alone and placed at the word's start: the records appended or a status.
int figures_alone(const char* text, const LookupRequest* ctx, TokenBuffer* tokens, int digits) {
    const std::string figures(text + ctx->start, size_t(digits));
    LookupRequest number{
        0, uint16_t(digits), uint16_t(digits), 0, ctx->lookupFlags & ~LOOKUP_FALLBACK, 0, 0};
    const int from = tok_count(tokens);
    const int n = dic_lookup_at(figures.c_str(), &number, tokens);
    if (n > 0)
        tok_place(tokens->base + from, n, ctx->start, digits, ctx->tokenFlags);
    return n;
}

// The unit of a number written solid with it as a word of its own after the
// figures: a noun of a unit (of time when time) whose Japanese joins the
// number. The records appended or a status.
int unit_alone(const char* text, const LookupRequest* ctx, TokenBuffer* tokens, int digits,
               const std::string& unit, bool time) {
    LookupRequest rest = *ctx;
    rest.start = int16_t(ctx->start + digits);
    rest.firstLength = uint16_t(ctx->firstLength - digits);
    rest.tokenFlags = uint16_t(ctx->tokenFlags & ~TOKEN_SENTENCE_START);
    const char* line = time ? "+untc:::UNIT,TIME_UNIT: {%s}" : "+untc:::UNIT,MEASURE: {%s}";
    return tok_make_entries(&line, 1, text, &rest, tokens, 6, unit);
}

}  // namespace

int tok_compound_entries(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const int length = ctx->firstLength;
    if (const std::vector<std::string> lines =
            suffixed_modifier(std::string_view(text + ctx->start, size_t(length)), ctx, tokens);
        !lines.empty()) {
        std::vector<const char*> pointers;
        for (const std::string& l : lines)
            pointers.push_back(l.c_str());
        return tok_make_entries(pointers.data(), int(pointers.size()), text, ctx, tokens, 6);
    }
    if (std::vector<std::string> lines =
            counted_unit(std::string_view(text + ctx->start, size_t(length)), ctx, tokens);
        !lines.empty())
        return make_lines(lines, text, ctx, tokens);
    // Parts: letters only, joined by single hyphens, lowercase but for a
    // capital that begins the sentence and the capitals of a name after a
    // prefix (non-Unix 非Unix).
    std::string word(text + ctx->start, size_t(length));
    if ((ctx->tokenFlags & TOKEN_SENTENCE_START) &&
        std::isupper(static_cast<unsigned char>(word[0])))
        word[0] = char(std::tolower(static_cast<unsigned char>(word[0])));
    std::vector<std::string_view> parts;
    int from = 0;
    for (int i = 0; i <= length; ++i) {
        const unsigned char c = i < length ? static_cast<unsigned char>(word[size_t(i)]) : 0;
        if (std::islower(c) || (std::isupper(c) && parts.size() == 1 && takes_name(parts[0])))
            continue;
        if ((i < length && word[size_t(i)] != '-') || i == from)
            return 0;
        parts.emplace_back(word.data() + from, size_t(i - from));
        from = i + 1;
    }
    if (parts.size() < 2)
        return 0;
    // Three parts of which two make a word the dictionary knows are that word
    // and the third (non-zero-length: non-zero and length; non-built-in); a
    // preposition or conjunction between two words makes a phrase instead
    // (blow-by-blow, day-to-day, black-and-white).
    const auto joins = [&](std::string_view w) {
        const std::vector<Reading> rs = readings_of(w, ctx, tokens);
        return std::any_of(rs.begin(), rs.end(), [](const Reading& r) {
            return has_prefix(r.name, "pre") || has_prefix(r.name, "cc");
        });
    };
    if (parts.size() == 3 && !joins(parts[1])) {
        const auto join = [](std::string_view a, std::string_view b) {
            return std::string_view(a.data(), a.size() + 1 + b.size());
        };
        if (!readings_of(join(parts[0], parts[1]), ctx, tokens).empty())
            parts = {join(parts[0], parts[1]), parts[2]};
        else if (!readings_of(join(parts[1], parts[2]), ctx, tokens).empty())
            parts = {parts[0], join(parts[1], parts[2])};
    }

    std::vector<std::string> lines = verb_series(parts, ctx, tokens);
    if (lines.empty())
        lines = of_compound(parts, ctx, tokens);
    if (!lines.empty())
        return make_lines(lines, text, ctx, tokens);
    if (parts.size() == 2) {
        const std::vector<Reading> head = readings_of(parts[1], ctx, tokens);
        std::string noun = first_form(head, is_noun);
        if (noun.empty())
            noun = noun_of_ed(parts[1], ctx, tokens);
        const Prefix* p = prefix_of(parts[0]);
        if (p && !head.empty())
            lines = prefixed_head(*p, technical_first(parts[1], head, ctx, tokens));
        // un joined by a hyphen reads as un written solid (un-fixated
        // 固定されていない).
        if (parts[0] == "un" && !head.empty())
            lines = un_head(
                technical_first(parts[1], readings_of(parts[1], ctx, tokens, true), ctx, tokens));
        // A word no dictionary knows after non or per is a name, kept as
        // written (non-ASCII 非ASCIIの); other prefixes read as a loanword
        // before one (multi-CD), which no rule spells.
        const std::string named = head.empty() ? std::string(parts[1]) : noun;
        if (parts[0] == NON && head.empty())
            lines = modifier(p->bound + named);
        if (parts[0] == PER && !named.empty())
            lines = modifier(named + EACH);
        const std::string number = lines.empty() ? numeral_kanji(parts[0]) : std::string{};
        if (!number.empty() && !noun.empty())
            lines = modifier(number + noun);
        const std::vector<Reading> modifiers =
            lines.empty() ? readings_of(parts[0], ctx, tokens) : std::vector<Reading>{};
        const std::string adjective = first_form(modifiers, is_adjective);
        if (!noun.empty() && !adjective.empty())
            lines = modifier(adjective + noun);
        // A participle after an adverb (long-lost 長く失われた) or a noun
        // (smoke-filled 煙で満たされた, tree-killing 木を殺す).
        const bool past = parts[1].ends_with("ed") || !first_form(head, is_participle).empty();
        const bool ing = parts[1].ends_with("ing");
        std::string before = first_form(modifiers, is_adverb);
        if (before.empty() && (past || ing) && !first_form(modifiers, is_noun).empty())
            before = first_form(modifiers, is_noun) + (past ? "で" : "を");
        if (lines.empty() && (past || ing) && !before.empty())
            lines = prefixed_head(Prefix{"", nullptr, before.c_str()}, head);
    }
    if (lines.empty()) {
        // A compound of English words a translator writes as one loanword
        // (fist-fight フィストファイト, table-cell テーブルセル): each part a word
        // of the loanword list or one whose dictionary katakana sounds like it;
        // a participle is none.
        std::string katakana;
        bool loans = true;
        for (std::string_view part : parts) {
            if (!loans)
                break;
            const std::string known =
                part.ends_with("ed") ? std::string() : dictionary_katakana(part, ctx, tokens);
            loans = !part.ends_with("ed") && (!known.empty() || tok_is_loan(part));
            katakana += known.empty() ? tok_katakana(part) : known;
        }
        if (loans)
            return tok_contraction_part(text, ctx, tokens, katakana);
        // Else ordinary nouns make one compound noun (data-block データ
        // ブロック, dependency-checking 依存関係チェック).
        lines = parts.size() == 2 ? noun_compound(parts[0], parts[1], ctx, tokens) : lines;
    }
    return make_lines(lines, text, ctx, tokens);
}

int tok_number_unit(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const std::string_view word(text + ctx->start, size_t(ctx->firstLength));
    std::size_t digits = 0;
    while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits])))
        ++digits;
    const std::string_view letters = word.substr(digits);
    if (digits == 0 || letters.empty())
        return 0;
    for (char c : letters)
        if (!std::islower(static_cast<unsigned char>(c)))
            return 0;
    // Only a noun of a unit or a measure (bit ビット, ms ミリ秒), never another
    // noun a number may stand before (1st, 2nd, 10am); else a unit of time of
    // the tokenizer's list (10s 10秒), unless a year's decade (1990s).
    const int wanted[] = {cname_code("UNIT"), cname_code("MEASURE")};
    const int timeUnit = cname_code("TIME_UNIT");
    std::string unit;
    bool time = false;
    if (letters.size() == 1 && digits == 4)
        return 0;
    if (letters.size() >= 2)
        visit_noun_senses(letters, ctx, tokens,
                          [&](const std::string& form, const SenseRecord& s, const RecordView& v) {
                              for (int f = 0; f < s.featureCount && unit.empty(); ++f)
                                  for (int w : wanted)
                                      if (w != 0 && rec_get_list(v.list, s.firstFeature + f) == w)
                                          unit = form;
                              for (int f = 0; f < s.featureCount && !unit.empty(); ++f)
                                  time =
                                      time || rec_get_list(v.list, s.firstFeature + f) == timeUnit;
                              return unit.empty();
                          });
    if (unit.empty()) {
        unit = tok_find_unit(letters);
        time = true;
    }
    if (unit.empty())
        return 0;
    // The whole word as a modifier and a noun (a 32bit integer 32ビットの整数);
    // the figures and the unit as two words too, as when a blank parts them
    // (wait 5min 5分待つ, as wait 5 minutes). The figures' readings come
    // first: the shortest reading of a word sets where its next word starts.
    const int whole = ctx->firstLength;
    const uint32_t before = tokens->used;
    const int number = figures_alone(text, ctx, tokens, int(digits));
    if (number < 0)
        return number;
    const int n =
        make_lines(modifier(std::string(word.substr(0, digits)) + unit), text, ctx, tokens);
    if (n <= 0) {
        tokens->used = before;
        return n;
    }
    const int m = number > 0 ? unit_alone(text, ctx, tokens, int(digits), unit, time) : 0;
    if (m < 0)
        return m;
    ctx->firstLength = uint16_t(whole);
    ctx->shortest = ctx->longest = int16_t(whole);
    return number + n + m;
}

namespace {

// Whether one of the word's noun senses is technical.
bool technical_noun(std::string_view word, const LookupRequest* ctx, TokenBuffer* tokens) {
    const int technical = cname_code("TECHNICAL");
    bool found = false;
    visit_noun_senses(
        word, ctx, tokens, [&](const std::string&, const SenseRecord& s, const RecordView& v) {
            for (int f = 0; f < s.featureCount && technical != 0; ++f)
                found = found || rec_get_list(v.list, s.firstFeature + f) == technical;
            return !found;
        });
    return found;
}

}  // namespace

namespace {

// The particles a verb is written solid with in the name of its act or thing
// (checkin, lookup, rollback), with their katakana.
const std::pair<std::string_view, const char*> SOLID_PARTICLES[] = {
    {"in", "イン"},     {"out", "アウト"}, {"up", "アップ"}, {"down", "ダウン"},
    {"back", "バック"}, {"on", "オン"},    {"off", "オフ"},
};

// The noun of a verb and its particle written solid, which translators write
// as the loanword of both (checkin チェックイン, cleanup クリーンアップ,
// rollback ロールバック): the verb of three letters or more, in its
// dictionary katakana or else spelled as a loanword; "" when the word is no
// such pair.
std::string particle_noun(std::string_view word, const LookupRequest* ctx, TokenBuffer* tokens) {
    constexpr std::size_t VERB = 3;
    for (const auto& [particle, katakana] : SOLID_PARTICLES) {
        if (word.size() < particle.size() + VERB || !word.ends_with(particle))
            continue;
        const std::string_view verb = word.substr(0, word.size() - particle.size());
        const std::vector<Reading> rs = readings_of(verb, ctx, tokens);
        if (std::none_of(rs.begin(), rs.end(), [](const Reading& r) { return r.name[1] == 'i'; }))
            continue;
        std::string loan = dictionary_katakana(verb, ctx, tokens);
        if (loan.empty() && tok_is_loan(verb))
            loan = tok_katakana(verb);
        if (!loan.empty())
            return loan + katakana;
    }
    return {};
}

}  // namespace

int tok_solid_compound(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    constexpr std::size_t PART = 3;      // the shortest part
    constexpr std::size_t LONGEST = 32;  // longer runs of letters are no such word
    const std::string_view word(text + ctx->start, size_t(ctx->firstLength));
    if (word.size() > LONGEST)
        return 0;
    for (char c : word)
        if (!std::islower(static_cast<unsigned char>(c)))
            return 0;
    // The noun first: it names the act (after checkin チェックインの後で).
    if (const std::string noun = particle_noun(word, ctx, tokens); !noun.empty())
        return make_lines(
            {entry_line(" nouc", ' ', noun, false), entry_line("@adj", 'O', noun + "の", false)},
            text, ctx, tokens);
    if (word.size() < 2 * PART + 1 || tok_is_loan(word))
        return 0;
    for (std::size_t cut = PART; cut + PART <= word.size(); ++cut) {
        const std::string first = dictionary_katakana(word.substr(0, cut), ctx, tokens);
        const std::string second =
            first.empty() ? std::string() : dictionary_katakana(word.substr(cut), ctx, tokens);
        if (!second.empty() && (technical_noun(word.substr(0, cut), ctx, tokens) ||
                                technical_noun(word.substr(cut), ctx, tokens)))
            return make_lines(modifier(first + second), text, ctx, tokens);
    }
    return 0;
}

namespace {

// The word at the context in lower case (its first letter lowered at the
// start of a sentence), or "" when it has any other character.
std::string lower_case_word(const char* text, const LookupRequest* ctx) {
    std::string word(text + ctx->start, size_t(ctx->firstLength));
    if (ctx->tokenFlags & TOKEN_SENTENCE_START)
        word[0] = char(std::tolower(static_cast<unsigned char>(word[0])));
    for (char c : word)
        if (!std::islower(static_cast<unsigned char>(c)))
            return {};
    return word;
}

// The Japanese of a noun after sub written solid: サブ before a loanword
// (subpartition サブパーティション), 下位 before a native noun (subhierarchy
// 下位階層).
std::string sub_noun(const std::string& noun) {
    const bool katakana = !noun.empty() && gen_is_katakana(noun, 0);
    return (katakana ? "サブ" : "下位") + noun;
}

// The readings of a word written solid after un from the rest's: a participle
// of a する verb is what has not been done (unindented インデントされていない),
// the verb itself undoes it (unshare 共有解除する). Only a verb's first or a
// technical sense is read so (not to scale a fish for unscaled).
std::vector<std::string> un_head(const std::vector<Reading>& head) {
    std::vector<std::string> lines;
    for (const Reading& r : head) {
        if ((r.letter != 'X' && r.letter != 'Y') || !(r.first || r.technical))
            continue;
        if (is_participle(r))
            lines.push_back(entry_line(" adj", 'A', r.stem + "されていない", false));
        else if (std::strchr("virg", r.name[1]))
            lines.push_back(entry_line(r.name, 'X', r.stem + "解除する", transitive_name(r.name)));
    }
    return lines;
}

}  // namespace

// A word written solid after a prefix that no dictionary knows, read through
// the rest of it: re before a verb (reapply 再適用する), un before a する verb
// or its participle, sub before a noun, mis before a noun or a する verb
// (misclassification 誤分類, misconfigured 誤設定された), auto before a
// technical sense (autorun 自動実行), pre and post before a する verb.
int tok_prefixed_word(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const std::string word = lower_case_word(text, ctx);
    if (word.empty())
        return 0;
    // The shortest rest: four letters after re, three after auto (its rest
    // a technical sense: autorun), five after the others (subchar and undump
    // are names).
    constexpr std::size_t REST = 4;
    // A word of the loanword list is one word, not a prefix and a rest
    // (prefixed プレフィックスされた, not 事前修理された).
    const std::string base = tok_loan_base(word);
    const bool loan = tok_is_loan(base) || tok_is_loan(base + "e") || tok_is_loan(word);
    for (const char* prefix : {"re", "un", "sub", "mis", "auto", "pre", "post"}) {
        const std::string_view p(prefix);
        if (loan && p != "re")
            continue;
        const std::size_t shortest = p == "auto" ? REST - 1 : p == "re" ? REST : REST + 1;
        if (word.size() < p.size() + shortest || !word.starts_with(p))
            continue;
        std::vector<Reading> rest =
            readings_of(std::string_view(word).substr(p.size()), ctx, tokens, p != "re");
        // A technical document takes a technical sense first (subpartition
        // サブパーティション, not 下位分割).
        if (eng_state().technicalDocument)
            std::stable_partition(rest.begin(), rest.end(),
                                  [](const Reading& r) { return r.technical; });
        std::vector<Reading> verbs, nouns;
        for (const Reading& r : rest)
            (is_noun(r) ? nouns : verbs).push_back(r);
        std::erase_if(verbs, [](const Reading& r) { return !std::strchr("virgp", r.name[1]); });
        std::vector<std::string> lines;
        // auto before a technical sense only, a noun of what is done by
        // itself (autorun 自動実行, autosave file 自動保存のファイル; autoexpect,
        // a program's name, is no 自動的に期待する).
        // The verb's する noun comes before a noun's sense (run 実行, not 動作).
        if (p == "auto") {
            for (const Reading& r : verbs)
                if (r.technical && (r.letter == 'X' || r.letter == 'Y') && lines.empty())
                    lines = modifier("自動" + r.stem);
            for (const Reading& r : nouns)
                if (r.technical && lines.empty())
                    lines = modifier("自動" + r.form);
        } else if (p == "pre" || p == "post") {
            // Before the first or a technical sense of a する verb only
            // (preconfigured 事前設定された, postprocessed 後処理された; not
            // preseeding 前もって種をまく).
            std::erase_if(verbs, [](const Reading& r) {
                return (r.letter != 'X' && r.letter != 'Y') || !(r.first || r.technical);
            });
            lines = prefixed_head(*prefix_of(p), verbs);
        } else if (p == "re" || p == "mis")
            lines = prefixed_head(*prefix_of(p), p == "re" ? verbs : rest);
        else if (p == "un")
            lines = un_head(verbs);
        else
            for (const Reading& r : nouns)
                lines.push_back(entry_line(r.name, r.letter, sub_noun(r.form), false));
        if (!lines.empty())
            return make_lines(lines, text, ctx, tokens);
    }
    return 0;
}

namespace {

// Whether the text (Shift-JIS) is all katakana and the long-vowel mark.
bool all_katakana(const std::string& text) {
    if (text.empty() || text.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < text.size(); i += 2)
        if (!gen_is_katakana(text, i))
            return false;
    return true;
}

// The loanword of a tool named after its verb (serializer シリアライザ,
// uploader アップローダ, validator バリデータ): a verb whose する noun is a
// loanword ends in a kana of the u row, which the tool's name has in the a
// row; "" for any other verb (a noun in -ing, レンダリング, makes none).
std::string agent_loanword(const Reading& verb) {
    static const char* const ROWS[][2] = {{"ズ", "ザ"}, {"ド", "ダ"}, {"ク", "カ"}, {"ト", "タ"},
                                          {"ス", "サ"}, {"プ", "パ"}, {"ル", "ラ"}, {"ブ", "バ"}};
    if ((verb.letter != 'X' && verb.letter != 'Y') || !all_katakana(verb.stem))
        return {};
    for (const auto& row : ROWS)
        if (verb.stem.ends_with(row[0]))
            return verb.stem.substr(0, verb.stem.size() - std::strlen(row[0])) + row[1];
    return {};
}

// Whether the Shift-JIS text ends in a hiragana: a する verb's stem that is no
// noun (養子にする) makes no 可能な.
bool ends_in_hiragana(const std::string& text) {
    const std::size_t n = text.size();
    return n >= 2 && static_cast<unsigned char>(text[n - 2]) == 0x82 &&
           static_cast<unsigned char>(text[n - 1]) >= 0x9F;
}

// The する noun of the verb in the base, in a technical document its
// technical sense where it has one, else its first whose noun stands alone
// (adopt 採用, not 養子に); "" when the base is no such verb.
std::string suru_noun(const std::string& base, const LookupRequest* ctx, TokenBuffer* tokens) {
    const Reading* chosen = nullptr;
    const std::vector<Reading> rs = readings_of(base, ctx, tokens, true);
    for (const Reading& r : rs) {
        if (!std::strchr("vi", r.name[1]) || (r.letter != 'X' && r.letter != 'Y') ||
            ends_in_hiragana(r.stem))
            continue;
        if (!chosen || (eng_state().technicalDocument && r.technical && !chosen->technical))
            chosen = &r;
    }
    return chosen ? chosen->stem : std::string();
}

// The adjective in -able of a verb that no dictionary has with it: what can
// be done to the thing, the verb's する noun with 可能な (appendable 追加可能な,
// mountable マウント可能な, adoptable 採用可能な), after un with 不可能な
// (unparsable 解析不可能な). The bases: the word without -able, with the e it
// drops (configurable) and without a doubled last consonant (settable); a
// verb in -y ends in -iable (verifiable). None for a verb without a する noun.
std::vector<std::string> able_adjective(const std::string& word, const LookupRequest* ctx,
                                        TokenBuffer* tokens) {
    constexpr std::string_view ABLE = "able", UN = "un";
    constexpr std::size_t BASE = 3;  // the shortest verb
    if (!word.ends_with(ABLE) || word.size() < ABLE.size() + BASE)
        return {};
    const bool negated = word.starts_with(UN) && word.size() >= UN.size() + ABLE.size() + BASE;
    // After un the negated verb first, then the verb in un (unmount).
    for (int pass = negated ? 0 : 1; pass < 2; ++pass) {
        const bool un = pass == 0;
        const std::string stem =
            word.substr(un ? UN.size() : 0, word.size() - ABLE.size() - (un ? UN.size() : 0));
        std::vector<std::string> bases = {stem, stem + "e"};
        if (stem.size() > BASE && stem.back() == stem[stem.size() - 2])
            bases.push_back(stem.substr(0, stem.size() - 1));
        if (stem.ends_with("i"))
            bases.push_back(stem.substr(0, stem.size() - 1) + "y");
        for (const std::string& base : bases)
            if (const std::string noun = suru_noun(base, ctx, tokens); !noun.empty())
                return {entry_line(" adj", 'V', noun + (un ? "不可能な" : "可能な"), false)};
    }
    return {};
}

// A noun in -ization or -isation that no dictionary knows, the act of its
// verb in -ize: the verb's する noun (tokenization トークン化); none when the
// verb has none.
std::vector<std::string> ization_noun(const std::string& word, const LookupRequest* ctx,
                                      TokenBuffer* tokens) {
    for (const std::string_view ending : {"ization", "isation"}) {
        if (!word.ends_with(ending) || word.size() < ending.size() + 3)
            continue;
        const std::string base = word.substr(0, word.size() - ending.size()) + "ize";
        if (const std::string noun = suru_noun(base, ctx, tokens); !noun.empty())
            return {entry_line(" nous", ' ', noun, false)};
    }
    return {};
}

// An adjective in -less of a noun no dictionary has with it: what goes
// without the thing, the noun with なしの (passwordless パスワードなしの), in a
// technical document the noun's technical sense.
std::vector<std::string> less_adjective(const std::string& word, const LookupRequest* ctx,
                                        TokenBuffer* tokens) {
    constexpr std::string_view LESS = "less";
    if (!word.ends_with(LESS) || word.size() < LESS.size() + 3)
        return {};
    const std::string noun = part_noun(word.substr(0, word.size() - LESS.size()), ctx, tokens);
    return noun.empty() ? std::vector<std::string>{}
                        : std::vector<std::string>{entry_line(" adj", 'O', noun + "なしの", false)};
}

}  // namespace

// A noun in -er or -or that no dictionary knows naming the tool that does
// what a verb says, where the verb's する noun is a loanword (serializer
// シリアライザ, validator バリデータ); 0 for anything else.
int tok_agent_noun(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const std::string word = lower_case_word(text, ctx);
    if (word.empty())
        return 0;
    if (word.size() < 6 || !(word.ends_with("er") || word.ends_with("or")))
        return 0;
    const std::string stem = word.substr(0, word.size() - 2);
    // serializ-er, upload-er, validat-or, unzipp-er.
    std::vector<std::string> verbs = {stem + "e", stem};
    if (stem.size() > 2 && stem.back() == stem[stem.size() - 2])
        verbs.push_back(stem.substr(0, stem.size() - 1));
    for (const std::string& v : verbs)
        for (const Reading& r : readings_of(v, ctx, tokens, true))
            if (std::strncmp(r.name + 1, "it", 2) == 0 || std::strncmp(r.name + 1, "ii", 2) == 0)
                if (const std::string loan = agent_loanword(r); !loan.empty())
                    return make_lines({entry_line(" nous", ' ', loan, false)}, text, ctx, tokens);
    return 0;
}

// An adverb or a noun made from an adjective that no dictionary knows, from
// the adjective's Japanese: an adverb in -ly, a な adjective with に
// (reflexively 反射的に, inclusively 包括的に), an い adjective in its く form
// (one in ない, whose adverb is ずに, is left); a noun in -ability or
// -ibility of an adjective in -able or -ible with 性 (configurability
// 設定可能性); a noun in -ness with さ (verboseness 冗長さ).
int tok_derived_word(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const std::string word = lower_case_word(text, ctx);
    if (word.empty())
        return 0;
    if (word.size() < 6)
        return 0;
    for (const auto derive : {able_adjective, ization_noun, less_adjective})
        if (const std::vector<std::string> lines = derive(word, ctx, tokens); !lines.empty())
            return make_lines(lines, text, ctx, tokens);
    // The adjectives the word may come from, the part of speech it makes and
    // the Japanese after a な adjective's stem and an い adjective's.
    struct Derivation {
        std::string ending, replacement;
        const char* pos;
        const char* afterNa;
        const char* afterI;
    };
    static const Derivation DERIVATIONS[] = {
        {"ly", "", " av1", "に", "く"},
        // Adjectives in -le drop their e (configurably), in -y turn it to i.
        {"ly", "e", " av1", "に", "く"},
        {"ily", "y", " av1", "に", "く"},
        {"ability", "able", " nous", "性", nullptr},
        {"ibility", "ible", " nous", "性", nullptr},
        {"ness", "", " nous", "さ", "さ"},
        {"iness", "y", " nous", "さ", "さ"},
    };
    for (const Derivation& d : DERIVATIONS) {
        if (!word.ends_with(d.ending))
            continue;
        const std::string base = word.substr(0, word.size() - d.ending.size()) + d.replacement;
        std::vector<std::string> lines;
        for (const Reading& r : readings_of(base, ctx, tokens)) {
            // A noun of an adjective in 的 takes neither 性 nor さ (memorability
            // is no 印象的性).
            const bool noun = d.pos[1] == 'n';
            const bool na = r.letter == 'V' && !(noun && r.stem.ends_with("的"));
            const bool i = r.letter == 'A' && !r.stem.ends_with("な");
            if (is_adjective(r) && ((na && d.afterNa) || (i && d.afterI)))
                lines.push_back(
                    entry_line(d.pos, ' ', r.stem + (na ? d.afterNa : d.afterI), false));
        }
        if (!lines.empty())
            return make_lines(lines, text, ctx, tokens);
    }
    return 0;
}

namespace {

// Two or three lower-case parts of two letters or more joined by slashes,
// each part's Japanese from japanese_of joined by slashes in turn; "" when
// the word has another shape or a part has no Japanese.
template <typename JapaneseOf>
std::string join_slashed_parts(std::string_view word, JapaneseOf japanese_of) {
    std::string japanese;
    int parts = 0;
    for (std::size_t at = 0; at <= word.size(); ++parts) {
        const std::size_t slash = std::min(word.find('/', at), word.size());
        const std::string_view part = word.substr(at, slash - at);
        if (parts == 3 || part.size() < 2 || !std::all_of(part.begin(), part.end(), [](char c) {
                return std::islower(static_cast<unsigned char>(c));
            }))
            return {};
        const std::string one = japanese_of(part);
        if (one.empty())
            return {};
        japanese += (parts > 0 ? "/" : "") + one;
        at = slash + 1;
    }
    return parts >= 2 ? japanese : std::string();
}

}  // namespace

std::string tok_slash_verbs(std::string_view word, const LookupRequest* ctx, TokenBuffer* tokens) {
    std::string lower(word);
    if ((ctx->tokenFlags & TOKEN_SENTENCE_START) && !lower.empty())
        lower[0] = char(std::tolower(static_cast<unsigned char>(lower[0])));
    return join_slashed_parts(lower, [&](std::string_view part) -> std::string {
        // The first する verb of the part, in a technical document its
        // technical sense where it has one (list 一覧表示, not 列挙).
        const Reading* chosen = nullptr;
        const std::vector<Reading> rs = readings_of(part, ctx, tokens, true);
        for (const Reading& r : rs)
            if (has_prefix(r.name, "it") && (r.letter == 'X' || r.letter == 'Y') &&
                !ends_in_hiragana(r.stem) &&
                (!chosen || (eng_state().technicalDocument && r.technical && !chosen->technical)))
                chosen = &r;
        return chosen ? chosen->stem : std::string();
    });
}

bool tok_has_reading(std::string_view word, const LookupRequest* ctx, TokenBuffer* tokens,
                     int wordClass) {
    bool found = false;
    visit_tokens(word, ctx, tokens, [&](const TokenRecord& t) {
        found = found || wordClass < 0 || pos_word_class(int(t.code >> 4)) == wordClass;
    });
    return found;
}

std::string tok_slash_pair_noun(std::string_view word, const LookupRequest* ctx,
                                TokenBuffer* tokens) {
    // Slashed pairs are the shorthand of software text: a part takes its
    // technical sense wherever the text stands (client クライアント).
    return join_slashed_parts(
        word, [&](std::string_view part) { return counted_noun(part, ctx, tokens); });
}

int tok_ize_verb(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const std::string word = lower_case_word(text, ctx);
    constexpr std::size_t BASE = 4;  // the shortest noun
    for (const std::string_view ending : {"ize", "ized", "izing", "ization"}) {
        if (!word.ends_with(ending) || word.size() < ending.size() + BASE)
            continue;
        const std::string noun = dictionary_katakana(
            std::string_view(word).substr(0, word.size() - ending.size()), ctx, tokens);
        if (!noun.empty())
            return tok_contraction_part(text, ctx, tokens, noun + "化");
    }
    return 0;
}

int tok_read_optional_prefix(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const int n = tok_optional_prefix_length(text + ctx->start);
    if (n == 0 || n >= ctx->firstLength)
        return 0;
    const std::string_view rest(text + ctx->start + n, size_t(ctx->firstLength - n));
    if (!std::all_of(rest.begin(), rest.end(),
                     [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
        return 0;
    std::string english(text + ctx->start + 1, size_t(n - 2));
    if (english.back() == '-')
        english.pop_back();
    std::string lower = english;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::vector<Reading> head =
        technical_first(rest, readings_of(rest, ctx, tokens), ctx, tokens);
    if (head.empty())
        return 0;
    // The prefix's Japanese in the brackets ((再)起動, (サブ)コマンド; sub
    // before a loanword is サブ, as written solid), a prefix of no such
    // meaning as written ((un)マウント).
    const Prefix* p = prefix_of(lower);
    const std::string noun = first_form(head, is_noun);
    std::string bound = p ? p->bound : english, free = p && p->free ? p->free : bound;
    if (lower == "sub")
        bound = free = sub_noun(noun).substr(0, sub_noun(noun).size() - noun.size());
    const std::string boundText = "(" + bound + ")", freeText = "(" + free + ")";
    const Prefix bracketed{english.c_str(), boundText.c_str(), freeText.c_str()};
    return make_lines(prefixed_head(bracketed, head), text, ctx, tokens);
}

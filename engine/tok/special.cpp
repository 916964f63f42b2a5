// Special expressions (dates, times, amounts, numbers, names, labels) as
// on-the-fly readings: the recogniser's reading at a position, its entries by
// category, and the number entries with the counters of the number table.
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dict/lookup/lexical.h"
#include "dict/pos/pos.h"
#include "engine/gen/format.h"
#include "engine/spx/spx.h"
#include "engine/stages/counters.h"
#include "engine/stages/services.h"
#include "engine/tok/entry_text.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// A number's record has 4 + 2k senses and 4 + 3k case slots for k counters,
// counted in one byte each.
constexpr int MAX_COUNTERS = 83;
constexpr int COUNTER_STORE = 32768;
constexpr uint16_t TOKEN_GROUP_MATCH = 0x4000;
constexpr uint16_t SPX_KEEP_TEXT = 0x1000;  // the formatter leaves the text alone

struct SpecialReading {
    int length = 0;
    int category = 0;
    uint16_t flags = 0;
    int tokens = 0;
    std::string rendering;
};

struct State {
    std::string text;  // the text at the position, up to the maximum length
    SpecialReading current;
};
State g;

bool is_name(int category) {
    return category == 1002 || category == 1003;
}

// A period that ends both an expression of several words and the unit ("at
// 9 a.m.") is the sentence's too: the reading ends before it, so that the
// period is read as the sentence's end.
bool leave_final_period(const char* text, SpecialReading* r) {
    if (r->tokens < 2 || r->length < 2 || text[r->length - 1] != '.')
        return false;
    for (const char* p = text + r->length; *p; ++p)
        if (!std::isspace(static_cast<unsigned char>(*p)))
            return false;
    --r->length;
    return true;
}

// The recogniser's reading, taken when its length is within the bounds (and
// it is no name unless unknown words get default entries).
int take(const SpecialReading& r, int minLength, int maxLength) {
    if (r.length < minLength || r.length > maxLength)
        return 0;
    if (is_name(r.category) && !(eng_state().optionWord & OPT_DEFAULT_ENTRIES))
        return 0;
    g.current = r;
    return r.length;
}

// A doubled quote at the position: "" after " or `, or ''.
bool doubled_quote(const char* text, int position) {
    char prev = position > 0 ? text[-1] : 0;
    if (text[0] == '"')
        return text[1] == '"' || prev == '"' || prev == '`';
    return text[0] == '\'' && (text[1] == '\'' || prev == '\'');
}

// The texts of the entries, compiled into one record of the kind and code
// letter: the tokens appended or a status.
struct Entries {
    std::vector<std::string> lines;
    int kind = 4;
    char letter = 'Z';
    uint16_t flags = 0;
};

int emit(const Entries& e, TokenBuffer* tokens, int start, int length, int tokenFlags,
         uint32_t lookupFlags) {
    std::vector<const char*> pointers;
    for (const std::string& l : e.lines)
        pointers.push_back(l.c_str());
    return dic_entry_tokens(tokens, e.kind, g.text.c_str(), length, start, tokenFlags | e.flags,
                            e.letter, pointers.data(), int(pointers.size()), lookupFlags);
}

void add_list(Entries& e, std::initializer_list<const char*> templates, std::string_view feature,
              std::string_view r) {
    for (const char* t : templates)
        e.lines.push_back(tok_entry_text(t, {feature, r}));
}

// The number entries: the figures alone, as the head of a counted noun (つ
// forms for one figure other than 0), and with every counter.
int number_entries(const char* feature, const std::string& r, TokenBuffer* tokens, int start,
                   int length, int tokenFlags, uint32_t lookupFlags) {
    const int code = pos_code_prefixed("+numc");
    if ((lookupFlags & LOOKUP_FILTERS) && !dic_filter_passes(code, lookupFlags))
        return 0;
    if (lookupFlags & LOOKUP_FILTER_GROUP)
        tokenFlags |= TOKEN_GROUP_MATCH;
    Entries e;
    add_list(e, {"+numc:::%s: {%s}", "+numc:::%s: {%s} [-N<UNIT,NUMBER>]"}, feature, r);
    // A number that may be a year counts no part of a whole: the of-phrase
    // in "in 1991 with the expansion of the file" is the expansion's.
    const bool part = std::strcmp(feature, "YEAR_NUM") != 0;
    bool one = r.size() == 1 && r[0] != '0';
    add_list(e, {one ? "+numc:::%s: {%sつ} [=A]{の} [-N]" : "+numc:::%s: {%s} [=A]{の} [-N]"},
             feature, r);
    if (part)
        add_list(
            e,
            {one ? "+numc:::%s: {%sつ} [P(of)N]{のうちの}" : "+numc:::%s: {%s} [P(of)N]{のうちの}"},
            feature, r);
    for (const EngCounter& c : eng_counters())
        e.lines.push_back(tok_entry_text("+numc:::%s: {%s%s} [=A]{の} [-N<-%s>]",
                                         {feature, r, c.word, c.restriction}));
    for (const EngCounter& c : eng_counters())
        if (part)
            e.lines.push_back(tok_entry_text("+numc:::%s: {%s%s} [P(of)N<-%s>]{のうちの}",
                                             {feature, r, c.word, c.restriction}));
    std::vector<const char*> pointers;
    for (const std::string& l : e.lines)
        pointers.push_back(l.c_str());
    const std::string head = g.text.substr(0, size_t(length));
    int id = dic_add_text_record(head.c_str(), 'N', pointers.data(), int(pointers.size()));
    if (id < 0)
        return id;
    TokenRecord t{uint16_t(start),
                  uint16_t(length),
                  uint16_t(code),
                  0,
                  4,
                  uint32_t(id),
                  uint16_t(tokenFlags),
                  0};
    return tok_append(tokens, t) ? 1 : ST_CAPACITY;
}

// The category's entries with the rendering r (escaped).
Entries category_entries(int category, const std::string& r, int tokenCount) {
    Entries e;
    auto single = [&](const char* pos, const char* feature) {
        e.lines.push_back(tok_entry_text("%s:::%s: {%s}", {pos, feature, r}));
    };
    switch (category) {
        case 1001:
            single(" no2c", "LOCATION");
            break;
        case 1002:
            single("+nouc", "HUMAN");
            e.kind = 6;
            break;
        case 1003: {
            bool folded = dic_case_mode() == DIC_CASE_FOLDED;
            char prefix = tokenCount >= 2 ? (folded ? '?' : '=') : (folded ? '=' : '-');
            e.lines.push_back(tok_entry_text("namc:::: {%s}", {r}).insert(0, 1, prefix));
            e.kind = 6;
            e.letter = 'N';
            break;
        }
        case 1101:
        case 1104:
        case 1105:
        case 1107:
        case 1108:
        case 1110:
        case 1111:
        case 1112: {
            const char* feature = category == 1101   ? "TIME"
                                  : category == 1104 ? "DAY"
                                  : category == 1105 ? "MONTH"
                                  : category == 1108 ? "IN_DAY"
                                                     : "MOMENT";
            add_list(e, {"+nadc:::%s: {%s}", "+nadc:::%s: {%s} [=A]{の}", "@nodc:::%s: {%s}"},
                     feature, r);
            break;
        }
        case 1102:
            single("@nodc", "");
            break;
        case 1103:
            single("+nouc", "ERA");
            break;
        case 1201:
            add_list(e,
                     {" ad1:::%s:O{第%sの}", " ad1:::%s:O{%s番目の}", "&av1:::%s: {第%sに}",
                      "&av1:::%s: {%s番目に}", "%%nodc:::%s: {第%s}", "%%nodc:::%s: {%s番目}"},
                     "ORDINAL", r);
            break;
        case 1206:
            if (eng_state().claimText) {
                e.lines.push_back(tok_entry_text("%s:::%s: {【請求項%s】}", {" nouc", "LABEL", r}));
                e.letter = 'N';
            } else {
                single(" nouc", "LABEL");
            }
            break;
        case 1207:
            add_list(e, {" uex:::%s: {%s}", " uex:::%s: {%s} [=A]{の} [-N]"}, "MONEY", r);
            break;
        case 1208:
            single("!ad1", "UNIT");
            break;
        case 1209:
        case 1304:
            single(" nouc", "");
            break;
        case 1210:
            single("-nouc", "NUMBER");
            break;
        case 1211:
            add_list(e,
                     {"+numc:::%s: {%s}", "+numc:::%s: {%s} [-N<UNIT,NUMBER>]",
                      "+numc:::%s: {%s} [P(of)N]{の}"},
                     "FRACTION", r);
            break;
        case 1212:
            single("+nouc", "YEAR_NUM");
            break;
        case 1301:
        case 1302:
        case 1303: {
            const int k = category - 1301;
            const char* pos[] = {"+prl", "+prr", "+scl"};
            const char* half[] = {"[", "]", "|"};
            const char* full[] = {"［", "］", "｜"};
            e.lines.push_back(tok_entry_text("%s:::: {%s}", {pos[k], half[k]}));
            e.lines.push_back(tok_entry_text("%s:::: {%s}", {pos[k], full[k]}));
            break;
        }
        case 1305:
            single("+nous", "$claim$");
            break;
        case 1213:
            single(" av1", "FREQUENCY");
            break;
        case 1106:
            single(" av1", "");
            single("@nadc", "TIME");
            break;
        default:
            break;
    }
    return e;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Clock times written with colons in running Japanese: 7:15 is 7時15分,
// 10:20:30 is 10時20分30秒 (digits are never a double-byte character's
// second byte, so the text is scanned byte by byte).
std::string clock_in_words(const std::string& r) {
    std::string out;
    for (size_t i = 0; i < r.size();) {
        size_t h = i;
        while (h < r.size() && h - i < 3 && is_digit(r[h]))
            ++h;
        auto pair = [&](size_t at) {
            return at + 2 < r.size() && r[at] == ':' && is_digit(r[at + 1]) &&
                   is_digit(r[at + 2]) && (at + 3 == r.size() || !is_digit(r[at + 3]));
        };
        bool starts = h > i && h - i <= 2 && (i == 0 || !is_digit(r[i - 1]));
        if (!starts || !pair(h)) {
            out += r[i++];
            continue;
        }
        out += r.substr(i, h - i) + "時" + r.substr(h + 1, 2) + "分";
        i = h + 3;
        if (pair(i)) {
            out += r.substr(i + 1, 2) + "秒";
            i += 3;
        }
    }
    return out;
}

const char* number_feature(int category) {
    switch (category) {
        case 1200:
        case 1203:
            return "DIGIT";
        case 1202:
            return "YEAR_NUM";
        case 1204:
            return "HOUR";
        case 1205:
            return "MINUTE";
        default:
            return nullptr;
    }
}

}  // namespace

int tok_init_numbers(const char* codeNamePath) {
    tok_free_numbers();
    std::ifstream in(std::string(codeNamePath ? codeNamePath : "") + "n");
    if (!in)
        return ST_FILE_OPEN;
    size_t stored = 0;
    for (std::string line; std::getline(in, line);) {
        stored += line.size() + 1;
        if (stored > COUNTER_STORE) {
            eng_counters().clear();
            return ST_CAPACITY;
        }
        // The first ':' outside double-byte characters and escapes.
        size_t colon = 0;
        while (colon < line.size() && line[colon] != ':')
            colon += text_is_lead(line[colon]) || line[colon] == '\\' ? 2 : 1;
        if (colon >= line.size())
            continue;
        if (int(eng_counters().size()) == MAX_COUNTERS) {
            eng_counters().clear();
            return ST_CAPACITY;
        }
        eng_counters().push_back({line.substr(0, colon), line.substr(colon + 1)});
    }
    return 0;
}

void tok_free_numbers() {
    g = State{};
    eng_counters().clear();
}

int tok_special_first(const char* text, int minLength, int maxLength, int position, int* span) {
    *span = 0;
    g.current = SpecialReading{};
    g.text.assign(text, strnlen(text, size_t(maxLength > 0 ? maxLength : 0)));
    if (doubled_quote(text, position)) {
        SpecialReading r{1, 1304, SPX_KEEP_TEXT, 1, std::string(1, text[0])};
        return take(r, minLength, maxLength);
    }
    SpecialReading r;
    char rendering[SPX_RENDERING_SIZE];
    int16_t spxSpan = 0;
    r.length = spx_recognise(text, position == 0, rendering, sizeof rendering, &r.category,
                             &r.flags, &spxSpan, &r.tokens);
    if (r.length <= 0)
        return 0;
    r.rendering = rendering;
    if (leave_final_period(text, &r) && spxSpan > r.length)
        spxSpan = int16_t(r.length);
    int length = take(r, minLength, maxLength);
    // A first token shorter than the word at the position gives way to the
    // whole expression, which the look-up would otherwise never ask for.
    if (length == 0 && r.length < minLength)
        length = tok_special_next(text, minLength, maxLength);
    if (length > 0)
        *span = spxSpan >= maxLength ? 0 : spxSpan;
    return length;
}

int tok_special_next(const char* text, int minLength, int maxLength) {
    SpecialReading r;
    char rendering[SPX_RENDERING_SIZE];
    r.length = spx_next(rendering, sizeof rendering, &r.category, &r.flags, &r.tokens);
    if (r.length <= 0)
        return 0;
    r.rendering = rendering;
    leave_final_period(text, &r);
    return take(r, minLength, maxLength);
}

int tok_special_tokens(TokenBuffer* tokens, int start, int length, int tokenFlags,
                       uint32_t lookupFlags) {
    const SpecialReading& r = g.current;
    if (r.length != length || length > int(g.text.size()))
        return 0;
    // Clock times and dates written with slashes stay as the recogniser gave
    // them (10時30分, 1998/5/12): the formatter would read figures as fractions.
    uint16_t marks = r.flags;
    const bool time = r.category >= 1107 && r.category <= 1112;
    if ((time && r.category != 1107 && r.category != 1108) ||
        (r.category == 1104 && r.rendering.find('/') != std::string::npos))
        marks |= SPX_KEEP_TEXT;
    char formatted[SPX_RENDERING_SIZE];
    text_copy(formatted, sizeof formatted, time ? clock_in_words(r.rendering) : r.rendering);
    gen_format_word(formatted, sizeof formatted, marks);
    if (const char* feature = number_feature(r.category)) {
        std::string rendering = formatted[0] ? formatted : g.text.substr(0, size_t(length));
        std::string escaped = tok_escape(rendering.c_str(), int(rendering.size()));
        int n = number_entries(feature, escaped, tokens, start, length, tokenFlags, lookupFlags);
        // A four-digit year is also the year itself, and a number up to 24 in
        // figures an hour, both times ("in 1998": 1998年に, "at 9": 9時に).
        const bool figures = rendering.find_first_not_of("0123456789") == std::string::npos;
        const char* asTime = r.category == 1202              ? " nadc:::ERA: {%s年}"
                             : r.category == 1204 && figures ? " nadc:::MOMENT: {%s時}"
                                                             : nullptr;
        if (n < 0 || !asTime)
            return n;
        Entries e;
        e.lines.push_back(tok_entry_text(asTime, {escaped}));
        int m = emit(e, tokens, start, length, tokenFlags, lookupFlags);
        return m < 0 ? m : n + m;
    }
    Entries e = category_entries(r.category, tok_escape(formatted, SPX_RENDERING_SIZE), r.tokens);
    if (e.lines.empty())
        return 0;
    return emit(e, tokens, start, length, tokenFlags, lookupFlags);
}

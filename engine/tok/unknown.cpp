// Readings made on the fly for words no dictionary knows: the fallback chain
// of the look-up (digit groups, contractions, spelling variants, unknown
// words), the unknown-word entry lists chosen by suffix and letter class, the
// noun of a nested segment and the entries of a contraction part.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "dict/lookup/lexical.h"
#include "dict/pos/pos.h"
#include "engine/gen/format.h"
#include "engine/num/num.h"
#include "engine/stages/services.h"
#include "engine/tok/entry_text.h"
#include "engine/tok/records.h"
#include "engine/tok/tok.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

struct List {
    const char* const* texts;
    int count;
};
template <int N>
constexpr List list(const char* const (&texts)[N]) {
    return {texts, N};
}

#define VERB_T(p, code) p code "::::X{%sする} [ON]{を}"
#define VERB_I(p, code) p code "::::X{%sする}"

const char* const ADJ_NOUN[] = {" adj::::V{%sな}", "-nous:::: {%s}"};
const char* const ANCE[] = {" nous:::: {%s}", VERB_T("&", "it1"), VERB_T("&", "vt1p"),
                            VERB_I("-", "ii1"), VERB_I("-", "vi1p")};
const char* const NOUN_S[] = {" nous:::: {%s}"};
const char* const CKS_IES[] = {" noup:::: {%s}", VERB_T("-", "vt1s"), VERB_I("-", "vi1s")};
const char* const ING[] = {VERB_T(" ", "rt1"), VERB_T(" ", "gt1s"), VERB_I(" ", "ri1"),
                           VERB_I(" ", "gi1s"), "-no3s:::: {%s}"};
const char* const IVE_NT[] = {" adj::::V{%sな}",   VERB_T("%%", "vt1p"), VERB_T("%%", "it1"),
                              VERB_I("-", "vi1p"), VERB_I("-", "ii1"),   "-nouc:::: {%s}"};
const char* const IZE[] = {VERB_T(" ", "it1"), VERB_T(" ", "vt1p"), VERB_I("&", "ii1"),
                           VERB_I("&", "vi1p"), "=nouc:::: {%s}"};
const char* const ED[] = {VERB_T(" ", "vt1c"), VERB_T(" ", "pt1"),    VERB_I(" ", "vi1c"),
                          VERB_I(" ", "pi1"),  " ad1::::P{%sされた}", "-no6c:::: {%s}"};
const char* const ER[] = {" nous:::: {%s}", "-adk::::V{%sな}", "=av6:::: {%sに}"};
const char* const FY[] = {VERB_T(" ", "it1"), VERB_T(" ", "vt1p"), "-nouc:::: {%s}"};
const char* const LY[] = {"!av1:::: {%sに}", "@adj::::V{%sな}", VERB_T("%%", "it1"),
                          VERB_T("-", "vt1p"), "=nouc:::: {%s}"};
const char* const ATE[] = {VERB_T(" ", "vt1p"), VERB_T(" ", "it1"), VERB_I("&", "vi1p"),
                           VERB_I("&", "ii1"),  "%%adj::::V{%sな}", "=nous:::: {%s}"};
const char* const EST[] = {" adj::::V{%sな}",   "@av1:::: {%sに}",  "%%no6s:::: {%s}",
                           VERB_T("-", "vt1p"), VERB_T("-", "it1"), VERB_I("-", "vi1p"),
                           VERB_I("-", "ii1")};
const char* const AL[] = {" adj::::V{%sな}", "-nous:::: {%s}"};
const char* const AN[] = {" nous:::: {%s}", "&adj::::O{%sの}"};
const char* const DEFAULT[] = {" nouc:::: {%s}", "=adj::::V{%sな}", "=av1:::: {%sに}"};

const char* const VERB_CLASS[] = {VERB_T(" ", "vt1p"), VERB_T(" ", "it1"), VERB_I(" ", "vi1p"),
                                  VERB_I(" ", "ii1")};
const char* const ADJECTIVE_CLASS[] = {" adj::::V{%sな}"};
const char* const ADVERB_CLASS[] = {" av1:::: {%sに}"};
const char* const NOUN_CLASS[] = {" no3c:::: {%s}"};
const char* const NAME_WITH_DIGITS[] = {" namc:::: {%s}", "-nouc:::: {%s}"};
const char* const DIGITS_ONLY[] = {"+numc:::: {%s}", "-nouc:::: {%s}"};
const char* const NUMBER_WITH_LETTERS[] = {" numc:::: {%s}", "@uex:::: {%s}", "-nouc:::: {%s}"};
// A size with the letter of its multiple (512M, 4K, 1.5GiB) is an amount of
// what its of-phrase names, written before it (512M of memory: メモリ512M),
// as a cup of tea is 紅茶1杯.
const char* const SIZE[] = {" numc:::: {%s}", "@uex:::: {%s}", "-nouc:::: {%s}",
                            " nouc:::UNIT,MEASURE: {%s} [P(of)N]"};
const char* const NAME[] = {" namc:::: {%s}", "=nouc:::: {%s}"};
// A file's name names a document to the sense cues (write to out.txt 書き込む).
const char* const FILE_NAME[] = {" nouc:::DOCUMENT: {%s}"};
const char* const SINGULAR_NAME[] = {" nams:::: {%s}", "=nouc:::: {%s}"};
const char* const SHORT_UNKNOWN[] = {"+untc:::UNIT: {%s}", "@nouc:::: {%s}"};
const char* const LONG_UNKNOWN[] = {" nouc:::: {%s}"};
// A thing a program names (its files, variables, streams) is the software's
// to the sense cues (written to tempdir 書き込む).
const char* const PROGRAM_NOUN[] = {" nouc:::SOFTWARE: {%s}"};
const char* const SEGMENT_NOUN[] = {"!nouc:::: {%s}"};

#undef VERB_T
#undef VERB_I

struct Suffix {
    const char* suffix;
    List list;
};
// Tried in this order, the first table alone for a capitalised word under
// the exact case mode.
const Suffix FIRST_TABLE[] = {
    {"able", list(ADJ_NOUN)}, {"ance", list(ANCE)},     {"ible", list(ADJ_NOUN)},
    {"land", list(NOUN_S)},   {"less", list(ADJ_NOUN)}, {"ment", list(NOUN_S)},
    {"tion", list(NOUN_S)},   {"cks", list(CKS_IES)},   {"ful", list(ADJ_NOUN)},
    {"ies", list(CKS_IES)},   {"ing", list(ING)},       {"ity", list(NOUN_S)},
    {"ive", list(IVE_NT)},    {"ize", list(IZE)},       {"ous", list(ADJ_NOUN)},
    {"ed", list(ED)},         {"er", list(ER)},         {"fy", list(FY)},
    {"ic", list(ADJ_NOUN)},   {"ly", list(LY)},
};
const Suffix SECOND_TABLE[] = {
    {"ate", list(ATE)},   {"est", list(EST)},   {"al", list(AL)},
    {"an", list(AN)},     {"cy", list(NOUN_S)}, {"ey", list(NOUN_S)},
    {"ia", list(NOUN_S)}, {"nt", list(IVE_NT)}, {"th", list(ADJ_NOUN)},
};

template <int N>
const List* match_suffix(const Suffix (&table)[N], const char* word, int n) {
    for (const Suffix& s : table) {
        int k = int(std::strlen(s.suffix));
        if (n > k && std::memcmp(word + n - k, s.suffix, size_t(k)) == 0)
            return &s.list;
    }
    return nullptr;
}

List both_tables(const char* word, int n) {
    if (const List* l = match_suffix(FIRST_TABLE, word, n))
        return *l;
    if (const List* l = match_suffix(SECOND_TABLE, word, n))
        return *l;
    return list(DEFAULT);
}

// Whether the word has a file name's shape: a lowercase letter first, letters,
// digits, _ and - up to a period, then extensions of lowercase letters and
// digits beginning with a letter (perf.data, out.txt, foo_bar.tar.gz).
bool file_name_shape(const char* word, int n) {
    const char* dot = static_cast<const char*>(std::memchr(word, '.', size_t(n)));
    if (!dot || !std::islower(static_cast<unsigned char>(word[0])) || dot + 1 == word + n ||
        !std::islower(static_cast<unsigned char>(dot[1])))
        return false;
    for (const char* p = word; p < dot; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_' && *p != '-')
            return false;
    for (const char* p = dot + 1; p < word + n; ++p)
        if (!std::islower(static_cast<unsigned char>(*p)) &&
            !std::isdigit(static_cast<unsigned char>(*p)) && *p != '.')
            return false;
    return word[n - 1] != '.';
}

// Whether the word is a size: digits (with a decimal point) and the capital
// letter of a multiple, K also in lower case, then i, B or iB (512M, 1.5G,
// 4k, 64KiB, 2GB).
bool size_shape(const char* word, int n) {
    int i = 0;
    while (i < n && (std::isdigit(static_cast<unsigned char>(word[i])) || word[i] == '.'))
        ++i;
    if (i == 0 || i == n || !std::strchr("KkMGTPE", word[i]))
        return false;
    const std::string_view rest(word + i + 1, size_t(n - i - 1));
    return rest.empty() || rest == "i" || rest == "B" || rest == "iB";
}

// The entry list of a word of the fallback chain: by the requested word
// class, else by its letters, digits and suffix. *kind receives 4 or 6.
List unknown_list(const char* word, int n, uint32_t lookupFlags, int* kind) {
    *kind = 6;
    if (lookupFlags & LOOKUP_FILTER_CLASS) {
        switch (lookup_filter_value(lookupFlags)) {
            case 0:
                return list(VERB_CLASS);
            case 2:
                return list(ADJECTIVE_CLASS);
            case 3:
                return list(ADVERB_CLASS);
            case 4:
                return list(NOUN_CLASS);
            default:
                break;
        }
    }
    // Class 1: a digit before any other non-letter; 2: a double-byte
    // character or another non-letter first; 0: letters only.
    int wordClass = 0;
    bool letters = false;
    for (int i = 0; i < n && wordClass == 0; ++i) {
        auto c = static_cast<unsigned char>(word[i]);
        if (std::isdigit(c))
            wordClass = 1;
        else if (text_is_lead(c) || !std::isalpha(c))
            wordClass = 2;
    }
    for (int i = 0; i < n; ++i)
        letters = letters || std::isalpha(static_cast<unsigned char>(word[i]));
    if (wordClass == 1) {
        if (!std::isdigit(static_cast<unsigned char>(word[0])))
            return list(NAME_WITH_DIGITS);
        if (!letters) {
            *kind = 4;
            return list(DIGITS_ONLY);
        }
        return size_shape(word, n) ? list(SIZE) : list(NUMBER_WITH_LETTERS);
    }
    if (wordClass == 2)
        return file_name_shape(word, n) ? list(FILE_NAME) : list(NAME);
    // A capitalised word is a name unless its ending says otherwise. A word
    // in title case is one also at the start of a sentence (capitalised
    // mode), where an English word would have been found in lower case, and
    // names one thing unless it ends in s (Kibaale needs help); a word in
    // capitals may open a sentence as any word does.
    const bool upper = std::isupper(static_cast<unsigned char>(word[0]));
    const bool titleCase = upper && std::any_of(word + 1, word + n, [](char c) {
                               return std::islower(static_cast<unsigned char>(c));
                           });
    if ((upper && dic_case_mode() == DIC_CASE_EXACT) ||
        (titleCase && dic_case_mode() == DIC_CASE_CAPITALISED)) {
        const List* l = match_suffix(FIRST_TABLE, word, n);
        const bool plural = word[n - 1] == 's' || !titleCase;
        return l ? *l : plural ? list(NAME) : list(SINGULAR_NAME);
    }
    // A name written solid from short forms (tempdir, argv) is a thing of the
    // program that the sentence names, never a word that describes.
    if (tok_abbreviation_compound(std::string_view(word, size_t(n))))
        return list(PROGRAM_NOUN);
    if (n < 4)
        return list(SHORT_UNKNOWN);
    if (n > 31)
        return list(LONG_UNKNOWN);
    return both_tables(word, n);
}

// The katakana a translator writes for an unknown lowercase English word of
// four to 31 letters, as a loanword of its base form; "" (the word stays in
// Latin letters) for names, codes, abbreviations, commands and anything else
// the list of English words lacks.
std::string loanword(const char* word, int n) {
    if (n < 4 || n > 31 || !std::islower(static_cast<unsigned char>(word[0])))
        return {};
    // The base form as the spelling suggests it, the same with the e an
    // ending may have dropped (telescoped), or the word as written.
    const std::string_view w(word, size_t(n));
    const std::string base = tok_loan_base(w);
    for (const std::string& form : {base, base + "e", std::string(w)})
        if (tok_is_loan(form))
            return tok_katakana(form);
    return {};
}

// Entries of the list for the word at the context and, when a period follows
// the word, for the word with its period (prefix index raised by 2).
int entries_with_period(List l, const char* text, const LookupRequest* ctx, TokenBuffer* tokens,
                        int kind, std::string_view japanese) {
    int made = tok_make_entries(l.texts, l.count, text, ctx, tokens, kind, japanese);
    if (made < 0 || text[ctx->start + ctx->firstLength] != '.')
        return made;
    LookupRequest withPeriod = *ctx;
    withPeriod.firstLength = uint16_t(ctx->firstLength + 1);
    int from = tok_count(tokens);
    int m = tok_make_entries(l.texts, l.count, text, &withPeriod, tokens, kind);
    if (m < 0)
        return m;
    tok_raise_prefix(tokens->base + from, m, 2);
    return made + m;
}

// Removes readings of the rest of a digit group that are no unit.
int not_a_unit(const TokenRecord* token, const void*, int unitFamily) {
    return ((token->code >> 4) & 0xFF0) == unitFamily && pos_prefix_char(token->code & 15) != '*'
               ? 0
               : 2;
}

// A number in digits glued to a unit ("10km"): the number's entry, and the
// unit readings of the rest. 0 (the buffer as it was) when the word does not
// begin with such a number or the rest has no unit reading.
int digit_group(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const int n = ctx->firstLength;
    const std::string word(text + ctx->start, size_t(n));
    char rendering[GEN_FORMAT_MAX + 1];
    int flags = 0;
    int64_t value = 0;
    int len = num_parse(word.c_str(), rendering, sizeof rendering, &flags, &value);
    if (len <= 0 || len >= n || !(flags & NUM_DIGITS) || (flags & 0x6B0))
        return 0;
    uint16_t marks = uint16_t(((flags & NUM_GROUPED) ? 0x20 : 0) |
                              ((flags & NUM_SLASH) ? 0x10 : 0) | ((flags & NUM_WORDS) ? 0x80 : 0));
    gen_format_word(rendering, sizeof rendering, marks);
    const uint32_t before = tokens->used;
    std::string line =
        tok_entry_text("+numc:::DIGIT: {%s}", {tok_escape(rendering, GEN_FORMAT_MAX)});
    const char* lines[] = {line.c_str()};
    int m = dic_entry_tokens(tokens, 4, word.c_str(), len, ctx->start, ctx->tokenFlags | marks, 'N',
                             lines, 1, ctx->lookupFlags);
    if (m <= 0)
        return m;
    LookupRequest rest = *ctx;
    rest.start = int16_t(ctx->start + len);
    rest.firstLength = uint16_t(n - len);
    rest.tokenFlags = uint16_t(ctx->tokenFlags & ~TOKEN_SENTENCE_START);
    rest.lookupFlags &= ~LOOKUP_FALLBACK;
    int from = tok_count(tokens);
    int r = dic_lookup_at(text, &rest, tokens);
    if (r < 0)
        return r;
    if (tok_filter_tokens(tokens, from, r, 0, not_a_unit, nullptr, pos_code("untc") & 0xFF0) == 0) {
        tokens->used = before;
        return 0;
    }
    return int((tokens->used - before) / TOKEN_SIZE);
}

}  // namespace

std::string tok_escape(const char* word, int n) {
    std::string out;
    for (int i = 0; i < n && word[i]; ++i) {
        if (text_is_lead(word[i]) && i + 1 < n && word[i + 1]) {
            out.append(word + i, 2);
            ++i;
            continue;
        }
        if (word[i] == '\\' || word[i] == '%' || word[i] == '}')
            out += '\\';
        out += word[i];
    }
    return out;
}

std::string tok_entry_text(const char* tmpl, std::initializer_list<std::string_view> values) {
    std::string out;
    auto next = values.begin();
    for (const char* p = tmpl; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') {
            out += '%';
            ++p;
        } else if (p[0] == '%' && p[1] == 's') {
            if (next != values.end())
                out.append(*next++);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

int tok_make_entries(const char* const* templates, int count, const char* text,
                     const LookupRequest* context, TokenBuffer* tokens, int kind,
                     std::string_view japanese) {
    if (count < 0)
        return ST_BAD_ARG;
    const char* word = text + context->start;
    const std::string escaped = japanese.empty()
                                    ? tok_escape(word, context->firstLength)
                                    : tok_escape(japanese.data(), int(japanese.size()));
    std::vector<std::string> lines;
    std::vector<const char*> pointers;
    lines.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        lines.push_back(tok_entry_text(templates[i], {escaped}));
        pointers.push_back(lines.back().c_str());
    }
    return dic_entry_tokens(tokens, kind, word, context->firstLength, context->start,
                            context->tokenFlags | TOKEN_ON_THE_FLY, 'Z', pointers.data(), count,
                            context->lookupFlags);
}

int tok_unknown_entries(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    int kind = 6;
    const char* word = text + context->start;
    const int n = context->firstLength;
    List l = unknown_list(word, n, context->lookupFlags, &kind);
    return entries_with_period(l, text, context, tokens, kind, loanword(word, n));
}

int tok_segment_noun(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    return tok_make_entries(SEGMENT_NOUN, 1, text, context, tokens, 6);
}

int tok_contraction_part(const char* text, LookupRequest* context, TokenBuffer* tokens,
                         std::string_view japanese) {
    List l = both_tables(text + context->start, context->firstLength);
    int from = tok_count(tokens);
    int n = tok_make_entries(l.texts, l.count, text, context, tokens, 6, japanese);
    if (n > 0)
        tok_raise_prefix(tokens->base + from, n, 5);
    return n;
}

int tok_fallback(const char* text, LookupRequest* request, TokenBuffer* tokens) {
    const uint32_t options = eng_state().optionWord;
    int n = 0;
    if ((options & OPT_DIGIT_GROUPS) && (n = digit_group(text, request, tokens)) != 0)
        return n;
    if ((options & OPT_CONTRACTIONS) && (n = tok_read_contraction(text, request, tokens)) != 0)
        return n;
    if ((options & OPT_SPELLING_VARIANTS) && (n = tok_read_variant(text, request, tokens)) != 0)
        return n;
    if ((options & OPT_DEFAULT_ENTRIES) && ((n = tok_prefixed_word(text, request, tokens)) != 0 ||
                                            (n = tok_derived_word(text, request, tokens)) != 0 ||
                                            (n = tok_agent_noun(text, request, tokens)) != 0 ||
                                            (n = tok_ize_verb(text, request, tokens)) != 0 ||
                                            (n = tok_solid_compound(text, request, tokens)) != 0))
        return n;
    if (options & OPT_DEFAULT_ENTRIES)
        return tok_unknown_entries(text, request, tokens);
    return 0;
}

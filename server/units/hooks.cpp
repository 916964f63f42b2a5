// The nested-segment source of the tokenizer: the translated children of the
// current unit. A child is one token over its text (less a final punctuation
// that it gave back to the parent); its entries are made on the fly from its
// translation, in the category its result kind gives.
#include "server/units/hooks.h"

#include <cstring>
#include <vector>

#include "engine/stages/services.h"
#include "engine/tok/tok.h"
#include "platform/bytes.h"
#include "server/units/table.h"

namespace {

constexpr uint16_t ON_THE_FLY = 0x100;  // token flag of an entry made on the fly

// The child of the current unit that starts at position (relative to the
// unit), -1 none.
int child_at(int position) {
    UnitState& s = unit_state();
    if (s.current < 0)
        return -1;
    const TranslationUnit& u = s.units[s.current];
    for (int i = 0; i < u.childCount; ++i) {
        const int c = s.side[s.current].children[i];
        if (s.units[c].start - u.start == position)
            return c;
    }
    return -1;
}

int token_length(int child) {
    const TranslationUnit& c = unit_state().units[child];
    return c.length - ((c.flags & UNIT_PUNCT_BITS) >> UNIT_PUNCT_SHIFT);
}

int segment_token(const char*, LookupRequest* context) {
    const int c = child_at(context->start);
    if (c < 0 || !(unit_state().units[c].flags & UNIT_OUTPUT_READY))
        return 0;
    const int n = token_length(c);
    if (n < 1)
        return 0;
    context->firstLength = uint16_t(n);
    // A protected passage is read as a noun of its own text; any other child
    // is looked up whole through its translation.
    const bool kept = le_get16(unit_state().units[c].header) == SEG_KIND_PROTECTED;
    context->tokenFlags |= kept ? TOKEN_SEGMENT_NOUN : TOKEN_SEGMENT_WHOLE;
    return 1;
}

int next_segment_start(int position) {
    UnitState& s = unit_state();
    if (s.current < 0)
        return -1;
    const TranslationUnit& u = s.units[s.current];
    int next = u.length;
    for (int i = 0; i < u.childCount; ++i) {
        const int at = s.units[s.side[s.current].children[i]].start - u.start;
        if (at > position && at < next)
            next = at;
    }
    return next;
}

// Entry category by the child's sentence code.
const char* category_of(int code) {
    switch (code) {
        case 0:
            return "prv";
        case 7:
            return "adj";
        case 8:
            return "ad3";
        case 9:
            return "av1";
        case 10:
        case 95:
            return "ppv";
        case 12:
            return "pvb";
        case 96:
            return "avs";
        default:
            return "no3c";
    }
}

int lookup_segment_token(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    const int c = child_at(context->start);
    if (c < 0)
        return 0;
    const std::vector<std::string> entries = unit_child_entries(c);
    std::vector<const char*> lines;
    for (const std::string& e : entries)
        lines.push_back(e.c_str());
    const int n = dic_entry_tokens(tokens, 6, text + context->start, context->firstLength,
                                   context->start, context->tokenFlags | ON_THE_FLY, 'Z',
                                   lines.data(), int(lines.size()), context->lookupFlags);
    if (n > 0)
        context->shortest = context->longest = int16_t(context->firstLength);
    return n;
}

const EngUnitSource kSource = {segment_token, next_segment_start, lookup_segment_token};

}  // namespace

void unit_install_hooks() {
    eng_set_unit_source(&kSource);
}

std::vector<std::string> unit_child_entries(int child) {
    UnitState& s = unit_state();
    const TranslationUnit& c = s.units[child];
    int code = le_get16(c.header + offsetof(SentenceResult, sentenceCode));
    // A quoted adjective is a word said (`Sorry,' she said) or named, read
    // as a clause is; only a bracketed one stands as an adjective.
    const int seg = s.side[child].segment;
    if (code == 7 && s.segments && seg >= 0 && seg < s.segmentCount &&
        (s.segments[seg].flags & (SEG_SINGLE_QUOTED | SEG_DOUBLE_QUOTED) & ~SEG_BRACKET_LIKE))
        code = 0;
    std::string translation = "{";
    const UnitSide& side = s.side[child];
    for (const char* piece : {side.prefix, side.output, side.suffix})
        for (const char* p = piece; *p; ++p) {
            const auto b = static_cast<unsigned char>(*p);
            if (*p == '\\' || *p == '%' || *p == '}')
                translation += '\\';
            translation += *p;
            if (((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && p[1])
                translation += *++p;
        }
    translation += '}';
    std::vector<std::string> lines;
    lines.push_back(std::string("!") + category_of(code) +
                    "::::" + (code == 7 || code == 8 ? 'V' : ' ') + translation +
                    (code == 10 ? " [-V]" : ""));
    // A clause also stands as a noun (a quotation, a title) where the
    // parent's grammar has no place for a clause, and so does an adjective
    // in brackets (a parenthesis after a noun).
    if (code == 0 || code == 7)
        lines.push_back("!no3c:::: " + translation);
    return lines;
}

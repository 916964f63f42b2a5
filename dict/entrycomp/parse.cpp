/*
 * Parses one line of dictionary source text into an EntLine, moving the caller's pointer along as
 * it goes. ent_parse_line reads the parts strictly from left to right: headword, class block,
 * equivalent, conjugation, flags, case frames, related forms. The helpers take fields through
 * ent_skip_blanks and turn a missing closer into the status that fits their part, while the infl
 * functions judge whether the class, flags and frames go together. EntState carries the last
 * headword and its class data from line to line, so lines must be parsed in order with the same
 * state.
 */
#include <cstring>

#include "dict/entry/codes.h"
#include "dict/entrycomp/entrycomp.h"
#include "dict/infl/infl.h"
#include "platform/status.h"

namespace {

constexpr char kLabels[] = "SOQCVDPTU-=";

bool line_end(char c) {
    return c == '\0' || c == '|' || c == '\r' || c == '\n';
}

void skip_spaces(const char*& p) {
    for (;;) {
        // The second byte is looked at only after a 0x81, so a NUL is never stepped over.
        if (*p == ' ' || *p == '\t')
            ++p;
        else if (static_cast<unsigned char>(p[0]) == 0x81 &&
                 static_cast<unsigned char>(p[1]) == 0x40)
            p += 2;
        else
            return;
    }
}

// A field that runs to the end of the text is a format error of the line.
int field_status(int status) {
    return status == ST_SYNTAX ? ST_ENTRY_FORMAT : status;
}

// Reads a field closed by `closer` and consumes the closer; `missing` when
// another character, or the end of the text, ends it.
int closed_field(size_t maximum, std::string& out, const char*& p, const char* delimiters, int mode,
                 char closer, int missing) {
    // The line-end characters in `delimiters` stop an unclosed field at its own line: with closer
    // ')', "abc)" yields "abc" and moves past the ')', while "abc|" returns `missing` with p on
    // the '|'. A capacity error is passed on unchanged.
    int status = ent_skip_blanks(maximum, out, p, delimiters, mode | ENT_FIELD_CLOSED);
    if (status == ST_SYNTAX || (status == ST_OK && *p != closer))
        return missing;
    if (status != ST_OK)
        return status;
    ++p;
    return ST_OK;
}

int parse_class_block(const char*& p, EntLine& line) {
    const int mode = ENT_FIELD_CLOSED | ENT_FIELD_WIDEN;
    int status = field_status(ent_skip_blanks(ENT_FIELD_MAX, line.className, p, ":,)|\r\n", mode));
    if (status == ST_OK && *p == ':') {
        ++p;
        status = field_status(ent_skip_blanks(ENT_FIELD_MAX, line.pos, p, ",)|\r\n", mode));
    }
    // The part of speech is optional, so "(c,k)" sets the class and codes and leaves pos empty.
    if (status == ST_OK && *p == ',') {
        ++p;
        status = field_status(ent_skip_blanks(ENT_FIELD_MAX, line.codes, p, ",)|\r\n", mode));
    }
    // The last field runs to the ')', commas included, and keeps its backslashes, so an escaped
    // character can still be told from a plain one.
    if (status == ST_OK && *p == ',') {
        ++p;
        status = field_status(ent_skip_blanks(ENT_IRREGULAR_MAX, line.irregulars, p, ")|\r\n",
                                              mode | ENT_FIELD_ESCAPES));
    }
    if (status != ST_OK)
        return status;
    if (*p != ')')
        return ST_ENTRY_FORMAT;
    ++p;
    return ST_OK;
}

// A headword is neither empty nor a lone quote.
bool headword_ok(const std::string& h) {
    return !h.empty() && h != "'" && h != "\"";
}

// Expects p on the '['. A frame is a label, a category, optional "(words)" and "<features>", the
// ']', then an optional form letter and "{okurigana}"; "[PN(w)]{o}" gives label P, category N,
// words w and okurigana o.
int parse_frame(const char*& p, const EntLine& line, EntFrame& f) {
    const int mode = ENT_FIELD_WIDEN;
    ++p;  // '['
    f.label = *p;
    // strchr also finds the terminating NUL of kLabels, so the end of the text has to be ruled out
    // first.
    if (f.label == '\0' || std::strchr(kLabels, f.label) == nullptr)
        return ST_ENTRY_CASE;
    ++p;
    f.category = *p;
    if (line_end(f.category) || std::strchr("(<]", f.category) != nullptr)
        return ST_ENTRY_CASE;
    ++p;
    if (*p == '(') {
        if (f.label != 'P' && f.label != 'D')
            return ST_ENTRY_CASE;
        ++p;
        int status = closed_field(ENT_FIELD_MAX, f.words, p, ")|\r\n", mode, ')', ST_ENTRY_CASE);
        if (status != ST_OK)
            return status;
        if (f.words.empty())
            return ST_ENTRY_CASE_WORD;
        f.hasWords = true;
    }
    if (*p == '<') {
        ++p;
        int status = closed_field(ENT_FIELD_MAX, f.features, p, ">|\r\n", mode, '>', ST_ENTRY_CASE);
        if (status != ST_OK)
            return status;
        f.hasFeatures = true;
    }
    if (*p != ']')
        return ST_ENTRY_CASE;
    ++p;
    // These two pairs are meaningless to the parser without a word list, so "[PN]" and "[DD]" are
    // refused while "[PN(w)]" passes.
    if (!f.hasWords &&
        ((f.label == 'P' && f.category == 'N') || (f.label == 'D' && f.category == 'D')))
        return ST_ENTRY_CASE_WORD;
    int status = infl_frame_allowed(line.className.c_str(), f.label, f.category);
    if (status != ST_OK)
        return status;
    // Whatever cannot start the next part is taken as a form letter, and such a letter is valid
    // only directly before a '{'.
    if (*p != '{' && *p != '[' && *p != '<' && *p != ',' && *p != ' ' && *p != '\t' &&
        !line_end(*p)) {
        f.formLetter = *p++;
        if (*p != '{')
            return ST_ENTRY_CASE;
        if (rec_conj_form_of_letter(f.formLetter) < 0)
            return ST_ENTRY_CONJ_FORM;
        if (!infl_class_letter_test(f.label, f.category))
            return ST_ENTRY_CASE;
    }
    if (*p == '{') {
        ++p;
        status =
            closed_field(ENT_OKURIGANA_MAX, f.okurigana, p, "}|\r\n", mode, '}', ST_ENTRY_CASE);
        if (status != ST_OK)
            return status;
        // Set for "{}" too, which keeps an empty okurigana distinct from none.
        f.hasOkurigana = true;
    }
    return ST_OK;
}

// Expects p on the '<' or ',' in front of one item: "<w[V]{t}" gives words w, category V and text
// t. The category must be exactly one letter, V or N.
int parse_related(const char*& p, EntRelated& r) {
    const int mode = ENT_FIELD_WIDEN;
    ++p;  // '<' or ','
    int status = closed_field(ENT_FIELD_MAX, r.words, p, "[|\r\n", mode, '[', ST_ENTRY_NOT_PREP);
    if (status != ST_OK)
        return status;
    if (r.words.empty() || (*p != 'V' && *p != 'N') || p[1] != ']')
        return ST_ENTRY_NOT_PREP;
    r.category = *p;
    p += 2;
    if (*p == '{') {
        ++p;
        status = closed_field(ENT_FIELD_MAX, r.text, p, "}|\r\n", mode, '}', ST_ENTRY_NOT_PREP);
        if (status != ST_OK)
            return status;
        r.hasText = true;
    }
    return ST_OK;
}

}  // namespace

// For example, "abc(c:p,k):eq(j):f:[SN]<w[V]>" splits into headword abc, class c, part of speech
// p, codes k, equivalent eq, conjugation j, flags f, one frame and one related form, provided the
// infl checks accept them. After an error p stays where parsing stopped and `line` may be partly
// filled.
int ent_parse_line(EntState& state, const char*& p, EntLine& line, bool widen) {
    line = EntLine{};
    skip_spaces(p);
    if (line_end(*p))
        return ST_ENTRY_EMPTY_LINE;
    const int wide = widen ? ENT_FIELD_WIDEN : 0;
    int status = field_status(
        ent_take_field(ENT_HEADWORD_MAX, line.headword, p, "(:|\r\n", ENT_FIELD_CLOSED | wide));
    if (status != ST_OK)
        return status;
    const bool hasClass = *p == '(';
    if (hasClass) {
        ++p;
        status = parse_class_block(p, line);
        if (status != ST_OK)
            return status;
    }
    if (line.headword.empty()) {
        // A line without a headword continues the previous one and takes over its class data,
        // replacing any class block of its own. With no previous line the headword stays empty and
        // is refused below.
        if (state.hasPrevious) {
            line.headword = state.previous.headword;
            line.className = state.previous.className;
            line.pos = state.previous.pos;
            line.codes = state.previous.codes;
            line.irregulars = state.previous.irregulars;
        }
    } else {
        if (!hasClass)
            line.className = "n";
        state.hasPrevious = true;
        // Saved before the checks below, so a line they reject still serves as the previous one.
        state.previous = line;
    }
    if (!headword_ok(line.headword))
        return ST_ENTRY_EMPTY_HEADWORD;
    status =
        infl_check_class_block(line.className.c_str(), line.codes.c_str(), line.irregulars.c_str());
    if (status != ST_OK)
        return status;
    if (*p != ':')
        return ST_ENTRY_FORMAT;
    ++p;

    // The equivalent; a semantic block in front of it drops what came before.
    status = ent_take_field(ENT_EQUIVALENT_MAX, line.equivalent, p, "[(:{|\r\n", wide);
    if (status == ST_OK && *p == '[') {
        ++p;
        status = closed_field(ENT_FIELD_MAX, line.features, p, "]|\r\n", ENT_FIELD_WIDEN, ']',
                              ST_ENTRY_FORMAT);
        if (status == ST_OK)
            status = ent_take_field(ENT_EQUIVALENT_MAX, line.equivalent, p, "(:|\r\n", wide);
    }
    if (status != ST_OK)
        return field_status(status);
    // ent_take_field does not skip leading blanks, so full-width ones are removed here; one-byte
    // spaces stay.
    while (line.equivalent.compare(0, 2, "\x81\x40") == 0)
        line.equivalent.erase(0, 2);
    if (*p == '(') {
        ++p;
        status = closed_field(ENT_FIELD_MAX, line.conj, p, ")|\r\n", ENT_FIELD_WIDEN, ')',
                              ST_ENTRY_FORMAT);
        if (status != ST_OK)
            return status;
        line.hasConj = true;
    }
    if (*p == ':') {
        ++p;
        status = ent_skip_blanks(ENT_FIELD_MAX, line.flags, p, ":|\r\n", ENT_FIELD_WIDEN);
        if (status != ST_OK)
            return field_status(status);
        // The second ':' only separates the flags from the frames and may be absent when neither
        // frames nor related forms follow.
        if (*p == ':')
            ++p;
    }
    status = infl_flags_allowed(line.className.c_str(), line.flags.c_str());
    if (status != ST_OK)
        return status;

    for (skip_spaces(p); *p == '['; skip_spaces(p)) {
        // Tested before adding, so exactly ENT_MAX_FRAMES frames are accepted; related forms have
        // their own count with the same limit.
        if (line.frames.size() == ENT_MAX_FRAMES)
            return ST_ENTRY_CASE;
        line.frames.emplace_back();
        status = parse_frame(p, line, line.frames.back());
        if (status != ST_OK)
            return status;
    }
    if (!line_end(*p) && *p != '<' && *p != ',')
        return ST_ENTRY_CASE;
    while (*p == '<' || *p == ',') {
        if (line.related.size() == ENT_MAX_FRAMES)
            return ST_ENTRY_CASE;
        line.related.emplace_back();
        status = parse_related(p, line.related.back());
        if (status != ST_OK)
            return status;
    }
    // The closing '>' is optional, and p is left on whatever follows it.
    if (*p == '>')
        ++p;
    return ST_OK;
}

// The separator proper: walks the lines of a block character by character and
// writes each finished unit with its kind and separation.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "editor/sepa/sepa_core.h"
#include "platform/text/convert.h"

namespace {

// Turns a block of lines into units by collecting characters in one pending unit and writing it
// out when a line, a gap, an end mark or the size limit closes it. Run hands each line to Line,
// which settles whether it is kept, a heading or a list opener, and Chars then feeds the text to
// Append. EndUnit closes the pending unit through Write, which fixes the kind and applies the
// user's words, and Put copies whole units to the output. A unit may run on over several lines, so
// flags for the line and for the next unit are kept beside it.
constexpr size_t kMaxUnit = 1023;  // a sentence side holds 1024 bytes with its NUL

constexpr const char* kClaimOpeners[] = {
    "What is claimed is", "What I claim is", "What We claim is", "I claim", "We claim", "- claim"};

bool is_stop(char c) {
    return c == '!' || c == ':' || c == ';' || c == '?';
}
// These are the classes from which sepa_opener_length can find a symbol run, so the two sets have
// to change together.
bool is_symbol_run_class(int cls) {
    return cls == SC_MIDDLE_DOT || cls == SC_LIST_SYMBOL || cls == SC_DASH || cls == SC_MARK ||
           cls == SC_SYMBOL || cls == SC_WIDE_DASH;
}
// Offsets 2 and 3 of the wide quotes are the closing ones; the opening quotes are left out.
bool is_closing_quote_or_bracket(int cls) {
    return cls == SC_APOSTROPHE || cls == SC_QUOTE || cls == SC_WIDE_QUOTE + 2 ||
           cls == SC_WIDE_QUOTE + 3 || (cls >= SC_CLOSE && cls < SC_CLOSE + 4) ||
           (cls >= SC_WIDE_CLOSE && cls < SC_WIDE_CLOSE + 9);
}
bool is_kana_or_kanji(int cls) {
    return cls == SC_HIRAGANA || cls == SC_KATAKANA || cls == SC_KANJI;
}

// The text up to the line end.
int class_at(const char* p, const char* eol, int* len) {
    // Callers look one character ahead without checking for the line end, so this stands in for a
    // terminator where the line stops.
    if (p >= eol) {
        *len = 0;
        return SC_END;
    }
    return sepa_char_class(p, len);
}

// After optional blanks at `p`: a link marker "\[<" whose tag ends in ">\]".
bool link_tag_follows(const char* p, const char* eol) {
    while (p < eol && *p == ' ')
        ++p;
    if (eol - p < 3 || std::strncmp(p, "\\[<", 3) != 0)
        return false;
    // The first "\]" decides: "\[<B>\]" passes, while "\[<B> x\]" fails because its last byte
    // before the marker is not '>'.
    for (const char* q = p + 3; q + 1 < eol; ++q)
        if (q[0] == '\\' && q[1] == ']')
            return q[-1] == '>';
    return false;
}

// Byte offsets at which characters of `s` begin, and the end.
std::vector<bool> char_starts(const std::string& s) {
    std::vector<bool> starts(s.size() + 1, false);
    for (size_t i = 0; i < s.size();) {
        starts[i] = true;
        int len = 0;
        sepa_char_class(s.c_str() + i, &len);
        // The step is at least 1, so a zero length cannot stall the loop.
        i += std::max(len, 1);
    }
    starts[s.size()] = true;
    return starts;
}

struct Unit {
    std::string text;
    // A kind set while the text is still empty is a reservation for the text to come, and EndUnit
    // passes it on.
    char kind = ' ';  // ' ', 'T' or 'L'
    char sep = ' ';
    bool kept = false;      // left untranslated
    bool verbatim = false;  // blanks neither cut nor collapse
    // Blanks are held back until a character follows, so those at the end of a unit vanish with
    // it.
    int blanks = 0;         // blanks waiting for the next character
    bool lineJoin = false;  // the next character continues the unit on a new line
};

class Splitter {
public:
    Splitter(const SepaRules& rules, SepaState& state, char* out, int room)
        : rules_(rules), state_(state), out_(out), room_(room) {
        if (room_ > 0)
            out_[0] = 0;
        headingNext_ = state_.carryHeading;
    }

    // Stops early once the output is full. The last unit is closed by hand because the text may
    // end without anything that ends a sentence, and the heading flag goes back to the caller's
    // state for the next call.
    int Run(const char* text) {
        const char* p = text;
        while (*p && !full_) {
            const char* eol = std::strchr(p, '\n');
            if (!eol)
                eol = p + std::strlen(p);
            Line(p, eol);
            p = *eol ? eol + 1 : eol;
        }
        EndUnit(' ');
        state_.carryHeading = headingNext_;
        return full_ ? 1 : 0;
    }

private:
    void Line(const char* p, const char* eol) {
        // Blanks before the indent character are skipped; the character after them is taken as the
        // indent, whatever it is.
        while (p < eol && static_cast<unsigned char>(*p) <= 0x20)
            ++p;
        if (p >= eol) {  // a line without indent character or text ends the paragraph
            EndUnit('P');
            state_.listContext = false;
            return;
        }
        if (text_is_lead(static_cast<unsigned char>(*p++)) && p < eol)
            ++p;  // a stray lead byte as indent character takes its trail byte along
        const int bits = sepa_classify_line(p);
        const bool heading = bits & SEPA_HEADING;
        const int english = SEPA_NO_LETTERS | SEPA_ENGLISH | SEPA_ENGLISH_MIXED;
        // A line that mixes double-byte characters with Latin letters has no bits, so it is
        // translated under either rule set.
        const bool kept = rules_.translatesEnglish ? (bits & (SEPA_NO_LETTERS | SEPA_JAPANESE)) != 0
                                                   : (bits & english) != 0;
        // If text is pending, this line continues it and the separation chosen when that unit
        // began must stand.
        if (u_.text.empty())
            nextSep_ = 'P';
        // Has to be set before EndUnit, which copies it into the fresh unit.
        lineKept_ = kept;
        if (kept) {
            EndUnit('P');
            u_.verbatim = true;
        }
        // A heading line met in the middle of a running sentence does not turn that sentence into
        // a heading.
        if (heading && (u_.text.empty() || u_.kind == 'T'))
            u_.kind = 'T';

        bool opened = false;
        const bool headingUnit = u_.kind == 'T' || (u_.text.empty() && headingNext_);
        // With a sentence still running, a line that starts with "2. " is more likely its
        // continuation, so an opener is looked for there just in claims, in a heading unit or
        // right after another opener.
        if (state_.inClaims || headingUnit || state_.listContext ||
            (u_.text.empty() && !u_.verbatim)) {
            if (const int n = sepa_opener_length(rules_, state_, p)) {
                // Closes the running unit before the opener is written, which keeps the output in
                // reading order. The opener goes to Write directly and leaves a kind reserved in
                // the pending unit alone: the translated heading "1. Safety Rules" comes out as
                // "LP1." and then "TSSafety Rules".
                EndUnit('P');
                Unit opener;
                opener.text.assign(p, n);
                opener.kind = 'L';
                opener.sep = 'P';
                opener.kept = kept;
                Write(opener);
                headingNext_ = false;
                p += n;
                nextSep_ = 'S';
                // EndUnit has just reset the unit, so the verbatim mark has to be set again for
                // the rest of the line.
                u_.verbatim = kept;
                opened = true;
            }
        }
        state_.listContext = opened;
        Chars(p, eol);

        const char last = LastChar();
        // Cleared before EndUnit so that the next line's unit does not start as kept; the unit
        // being closed carries its own flag.
        lineKept_ = false;
        if (kept || heading || is_stop(last) || (last == '.' && PeriodEnds(NextLineClass(eol)))) {
            EndUnit('P');
        } else if (!u_.text.empty()) {
            // The sentence runs on. Blanks at the line end are dropped, and Append decides what
            // joins the two lines.
            u_.lineJoin = true;
            u_.blanks = 0;
        }
        // The unit after a heading is marked as well, even when it arrives with a later call.
        if (heading && u_.text.empty())
            headingNext_ = true;
    }

    // Each branch must either move p forward or end the unit and move it, since the loop has no
    // other progress.
    void Chars(const char* p, const char* eol) {
        while (p < eol && !full_) {
            int len = 0;
            const int cls = class_at(p, eol, &len);
            if (u_.verbatim) {
                if (cls == SC_TAB) {
                    EndUnit('S');  // the rest of the line is kept but no longer verbatim
                    ++p;
                } else if (cls == SC_BLANK && !u_.text.empty()) {
                    // Blanks inside a verbatim unit are counted and later written as spaces.
                    // Leading ones take the branch below and become part of the text.
                    ++u_.blanks;
                    ++p;
                } else {
                    Append(p, len);
                    p += len;
                }
                continue;
            }
            if (cls == SC_BLANK) {
                p = Blanks(p, eol);
                continue;
            }
            if (cls == SC_TAB) {
                EndUnit('S');
                ++p;
                continue;
            }
            if (cls == SC_WIDE_SPACE) {
                int next = 0;
                if (u_.text.empty()) {
                    p += len;
                } else if (class_at(p + len, eol, &next) == SC_WIDE_SPACE) {
                    // Two or more full-width spaces are a gap and end the unit, while a single one
                    // stays in the text.
                    while (class_at(p, eol, &next) == SC_WIDE_SPACE)
                        p += next;
                    EndUnit('S');
                } else {
                    Append(p, len);
                    p += len;
                }
                continue;
            }
            if (u_.text.empty() && cls >= SC_OPEN && cls < SC_OPEN + 4) {
                // At the start of a unit a complete bracketed run stands alone: "(see below)
                // Press" yields "(see below)" and "Press". Without a partner on the line the
                // bracket is ordinary text.
                if (const char* close = BracketRun(p, eol)) {
                    Append(p, int(close - p));
                    EndUnit(' ');
                    p = close;
                    continue;
                }
            }
            // "Total --- 5" is cut before the dashes. A run that touches the word before it, with
            // no blank waiting, stays in the unit.
            if (u_.blanks > 0 && is_symbol_run_class(cls) &&
                sepa_opener_length(rules_, state_, p) > 0)
                EndUnit(' ');
            Append(p, len);
            p += len;
            // May return a position further on, when a closing link marker was taken along with
            // the end mark.
            p = AfterMark(cls, p, eol);
        }
    }

    // A run of blanks inside a non-verbatim unit.
    const char* Blanks(const char* p, const char* eol) {
        // Control bytes count as blanks here, but a TAB stops the run because Chars treats it as a
        // separator of its own.
        int run = 0;
        while (p + run < eol && static_cast<unsigned char>(p[run]) <= 0x20 && p[run] != '\t')
            ++run;
        const char* after = p + run;
        if (u_.text.empty())
            return after;
        // Five blanks or more are a wide gap: the unit ends even in mid-sentence, and the next one
        // is marked 'S'.
        if (run >= 5) {
            EndUnit('S');
            return after;
        }
        const char last = LastChar();
        if (is_stop(last)) {
            EndUnit(' ');
            return after;
        }
        if (last == '.') {
            int len = 0;
            // Looks behind exactly one blank, so with two blanks the rule set is given SC_BLANK
            // rather than the class of the next word.
            const int next = class_at(p + 1, eol, &len);
            if (link_tag_follows(p, eol) || PeriodEnds(next)) {
                EndUnit(' ');
                return after;
            }
        }
        u_.blanks += run;
        return after;
    }

    // The class of the first character of the line after `eol` (SC_END when
    // there is none), which a full stop at the line end is tested against.
    static int NextLineClass(const char* eol) {
        const char* q = *eol ? eol + 1 : eol;
        while (*q && *q != '\n' && static_cast<unsigned char>(*q) <= 0x20)
            ++q;
        // The increment steps over the next line's indent character; a line that holds nothing
        // else counts as no following text.
        if (*q == 0 || *q == '\n' || *++q == '\n')
            return SC_END;
        while (*q == ' ')
            ++q;
        int len = 0;
        return sepa_char_class(q, &len);
    }

    // The full-stop test on the word that ends the unit: it begins after the
    // last blank, full-width space or closing link marker.
    bool PeriodEnds(int next) const {
        // Eight bytes is the length of the closing link marker, which would otherwise hide the
        // period at the end of the word.
        const size_t end = u_.text.size() - (EndsWithLinkEnd() ? 8 : 0);
        size_t start = 0;
        // The scan runs forwards because character boundaries in Shift-JIS cannot be told reliably
        // from the end. For "see Fig." start ends up at 4 and the rule set receives "Fig." with
        // length 4.
        for (size_t i = 0; i < end;) {
            int len = 0;
            const int cls = sepa_char_class(u_.text.c_str() + i, &len);
            i += std::max(len, 1);
            if (cls == SC_BLANK || cls == SC_WIDE_SPACE || cls == SC_LINK_CLOSE)
                start = i;
        }
        const std::string word = u_.text.substr(start, end - start);
        return rules_.endsSentence(word.c_str(), int(word.size()), next);
    }

    // The end of a bracketed run from the opening bracket at `p` to its own
    // partner on this line, or null.
    const char* BracketRun(const char* p, const char* eol) const {
        if (rules_.companyMark && std::strncmp(p, "(株)", 4) == 0)
            return nullptr;
        const char open = *p;
        const char close = ")]}>"[std::strchr("([{<", open) - "([{<"];
        int depth = 0;
        for (const char* q = p; q < eol;) {
            int len = 0;
            sepa_char_class(q, &len);
            // Requiring length 1 keeps trail bytes and the brackets of link markers out of the
            // count. Other kinds of bracket are ignored, so "(a (b) c) d" returns the position
            // behind its ninth byte.
            if (len == 1 && *q == open)
                ++depth;
            else if (len == 1 && *q == close && --depth == 0)
                return q + 1;
            q += std::max(len, 1);
        }
        return nullptr;
    }

    // The end marks that finish a unit right behind them.
    const char* AfterMark(int cls, const char* p, const char* eol) {
        int len = 0;
        const int next = class_at(p, eol, &len);
        // A period before a blank is left to Blanks, and one at the line end to Line; here it ends
        // the unit when Japanese text or a link tag follows without a blank.
        if (cls == SC_PERIOD) {
            if (is_kana_or_kanji(next) ||
                (next != SC_BLANK && next != SC_LINK_END && link_tag_follows(p, eol)))
                EndUnit(' ');
            return p;
        }
        if (cls != SC_WIDE_STOP && cls != SC_WIDE_PERIOD)
            return p;
        // After 。 with 」 behind it the unit stays open, so the closing mark is not torn off into a
        // unit of its own.
        if (is_closing_quote_or_bracket(next))
            return p;
        // A full-width period between characters such as ３．５ is part of a number or name.
        if (cls == SC_WIDE_PERIOD &&
            (next == SC_WIDE_DIGIT || next == SC_WIDE_UPPER || next == SC_WIDE_LOWER))
            return p;
        if (next == SC_LINK_END) {
            // The marker is taken whole so that it stays with the text it closes; its class
            // guarantees that all 8 bytes are there.
            Append(p, 8);
            p += 8;
        }
        EndUnit(' ');
        return p;
    }

    void Append(const char* p, int len) {
        // Separation and heading kind are settled with the first character, so a unit that stays
        // empty does not use up the heading flag.
        if (u_.text.empty()) {
            u_.sep = nextSep_;
            if (headingNext_ && u_.kind == ' ')
                u_.kind = 'T';
            headingNext_ = false;
        } else if (u_.lineJoin) {
            const char last = u_.text.back();
            // A word divided at the line end is put back together: "sepa-" and "rator" give
            // "separator".
            if (last == '-' && *p >= 'a' && *p <= 'z') {
                u_.text.pop_back();
            } else if (static_cast<unsigned char>(last) > 0x20 && last < 0x7F && len == 1 &&
                       static_cast<unsigned char>(*p) > 0x20 && *p < 0x7F) {
                // Two lines of single-byte text need a blank between their words; a double-byte
                // character at the start of the new line adds none.
                u_.blanks = 1;
            }
        }
        u_.lineJoin = false;
        if (!u_.text.empty())
            u_.text.append(u_.blanks, ' ');
        u_.blanks = 0;
        u_.text.append(p, len);
        // Checked after the whole piece is added, so a long bracketed run can take the text past
        // the limit before it is cut.
        if (u_.text.size() >= kMaxUnit)
            Cut();
    }

    // Cuts a unit that reached the limit after its last comma, else at its
    // last blank, else where it stands; the rest starts the next unit.
    void Cut() {
        size_t comma = 0, blank = 0;
        for (size_t i = 0; i < u_.text.size();) {
            int len = 0;
            const int cls = sepa_char_class(u_.text.c_str() + i, &len);
            len = std::max(len, 1);
            if (cls == SC_COMMA || cls == SC_WIDE_COMMA)
                comma = i + len;
            else if (cls == SC_BLANK)
                blank = i;
            i += len;
        }
        // Zero stands for not found, so a blank at offset 0 is no cutting point and the first part
        // is not empty. With 1023 bytes and a one-byte comma at offset 999, 1000 bytes stay; the
        // other 23 lose their leading blanks.
        const size_t at = comma ? comma : blank ? blank : u_.text.size();
        std::string rest = u_.text.substr(at);
        rest.erase(0, rest.find_first_not_of(' ') == std::string::npos
                          ? rest.size()
                          : rest.find_first_not_of(' '));
        u_.text.resize(at);
        // EndUnit replaces the unit, so both flags are saved across the call to keep the rest of
        // the line under the same treatment.
        const bool kept = u_.kept, verbatim = u_.verbatim;
        EndUnit(' ');
        u_.kept = kept;
        u_.verbatim = verbatim;
        u_.text = rest;
        u_.sep = ' ';
    }

    bool EndsWithLinkEnd() const {
        const std::string& t = u_.text;
        return t.size() >= 8 && (t.compare(t.size() - 8, 8, "\\[</A>\\]") == 0 ||
                                 t.compare(t.size() - 8, 8, "\\[</a>\\]") == 0);
    }

    // The unit's last byte, looking through a closing link marker.
    char LastChar() const {
        // Callers compare this byte with ASCII marks such as '.' and '?'. That works without
        // finding character boundaries, because Shift-JIS trail bytes start at 0x40, above all of
        // those marks.
        const size_t n = u_.text.size() - (EndsWithLinkEnd() ? 8 : 0);
        return n ? u_.text[n - 1] : 0;
    }

    // Ends the unit being written; the next one gets separation `sep`.
    void EndUnit(char sep) {
        if (!u_.text.empty())
            Write(u_);
        // A kind reserved by a heading line survives while no text has come; once the unit has
        // been written, the next one starts as blank.
        const char kind = u_.text.empty() ? u_.kind : ' ';
        u_ = Unit{};
        u_.kind = kind;
        u_.kept = lineKept_;
        nextSep_ = sep;
    }

    void Write(const Unit& unit) {
        std::string text;
        // The markers go but the text between them stays: "\[<B>\]x" is written as "<B>x".
        if (unit.kept) {  // an untranslated unit loses its link markers
            for (size_t i = 0; i < unit.text.size();) {
                int len = 0;
                const int cls = sepa_char_class(unit.text.c_str() + i, &len);
                len = std::max(len, 1);
                if (cls != SC_LINK_OPEN && cls != SC_LINK_END && cls != SC_LINK_CLOSE)
                    text.append(unit.text, i, len);
                i += len;
            }
        } else {
            text = unit.text;
        }
        const char blankKind = unit.kept ? 'i' : state_.inClaims ? 'C' : ' ';
        // Being kept is tested before the claims, so 'T' becomes 't' there too, while a translated
        // unit of any kind becomes 'C'.
        const char kind = unit.kind == ' '  ? blankKind
                          : unit.kept       ? static_cast<char>(unit.kind - 'A' + 'a')
                          : state_.inClaims ? 'C'
                                            : unit.kind;
        // Tested on the whole text, before the user's words divide it. The state changes at the
        // end of this method, so the opener itself is not marked 'C'.
        const bool claimOpener = ClaimOpener(text);

        // The user's separator words cut the unit into pieces.
        std::vector<std::pair<size_t, size_t>> cuts;  // end of a piece, start of the next
        WordCuts(text, cuts);
        size_t start = 0;
        char k = kind, s = unit.sep;
        for (const auto& [end, next] : cuts) {
            // Each end is at least the previous start, as WordCuts arranges, so the unsigned
            // difference cannot wrap; a piece left empty is dropped by Put. The first piece alone
            // keeps the unit's kind and separation.
            Put(k, s, text.substr(start, end - start));
            k = blankKind;
            s = ' ';
            start = next;
        }
        Put(k, s, text.substr(start));
        if (claimOpener)
            state_.inClaims = true;
    }

    bool ClaimOpener(const std::string& text) const {
        if (!state_.patent || state_.inClaims || text.empty() ||
            (text.back() != ':' && text.back() != ';'))
            return false;
        const std::string head = text.substr(0, text.size() - 1);
        for (const char* opener : kClaimOpeners) {
            const size_t n = std::strlen(opener);
            // The phrase must stand directly before the final mark, in exactly this case; anything
            // may come before it.
            if (head.size() >= n && head.compare(head.size() - n, n, opener) == 0)
                return true;
        }
        return false;
    }

    void WordCuts(const std::string& text, std::vector<std::pair<size_t, size_t>>& cuts) const {
        const SepaWords& words = state_.words;
        if (words.count == 0 || text.empty())
            return;
        const std::vector<bool> starts = char_starts(text);
        size_t second = 1;
        // The search starts at the second character, so a word that begins the unit makes no cut.
        while (second < text.size() && !starts[second])
            ++second;
        for (int w = 0; w < words.count; ++w) {
            const std::string word = words.pool + words.offset[w];
            for (size_t at = text.find(word, second); at != std::string::npos;
                 at = text.find(word, at + 1)) {
                // A byte match can start on a trail byte or end on a lead byte; both ends must lie
                // on character boundaries.
                if (!starts[at] || !starts[at + word.size()])
                    continue;
                size_t end = at, next = at;
                if (words.after[w]) {
                    // For the word "," in "a, b", end and next start at 2, and next then moves to
                    // 3, which gives "a," and "b". With nothing behind the word there is no cut.
                    end = next = at + word.size();
                    while (next < text.size() && text[next] == ' ')
                        ++next;
                    if (next == text.size())
                        continue;
                } else {
                    // For the word "and" in "cats and dogs", next is 5 and end moves back to 4, so
                    // the blank belongs to neither piece.
                    while (end > 0 && text[end - 1] == ' ')
                        --end;
                }
                // Two words that would start a piece at the same place make a single cut, and the
                // word listed first decides where the piece before it ends.
                const bool known = std::any_of(cuts.begin(), cuts.end(),
                                               [&](const auto& c) { return c.second == next; });
                if (!known && end > 0)
                    cuts.emplace_back(end, next);
            }
        }
        std::sort(cuts.begin(), cuts.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        // Overlapping cuts (a word inside a span another cut dropped) keep order.
        for (size_t i = 1; i < cuts.size(); ++i)
            cuts[i].first = std::max(cuts[i].first, cuts[i - 1].second);
    }

    void Put(char kind, char sep, const std::string& text) {
        if (text.empty() || full_)
            return;
        // Kind, separation and LF add 3 bytes, and the NUL needs one more: 6 bytes of text fit a
        // room of 10, 7 do not.
        const size_t need = text.size() + 3;
        if (room_ <= 0 || used_ + need + 1 > size_t(room_)) {
            // Stays set, so a shorter unit further on is not written behind the gap.
            full_ = true;
            return;
        }
        out_[used_++] = kind;
        out_[used_++] = sep;
        std::memcpy(out_ + used_, text.data(), text.size());
        used_ += text.size();
        out_[used_++] = '\n';
        // The NUL is not counted in used_, so the next unit overwrites it and the output is a
        // complete string after each one.
        out_[used_] = 0;
    }

    // Both references belong to the caller and must outlive the Splitter, which changes the state
    // as it goes.
    const SepaRules& rules_;
    SepaState& state_;
    char* out_;
    int room_;
    size_t used_ = 0;
    bool full_ = false;
    Unit u_;
    char nextSep_ = 'P';
    bool headingNext_ = false;
    bool lineKept_ = false;  // the line being read is left untranslated
};

}  // namespace

int sepa_split(const SepaRules& rules, SepaState& state, const char* text, char* out, int room) {
    // A null text is read as empty. The output pointer is not touched when room is zero or less,
    // though any unit then makes the result 1.
    return Splitter(rules, state, out, room).Run(text ? text : "");
}

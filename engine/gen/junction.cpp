// The junction: a piece appended to the output, with the punctuation at the
// seam settled and a separator put in where the two sides need one. The
// output is changed only when the whole result fits.
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/gen/chars.h"
#include "engine/gen/format.h"
#include "platform/status.h"

namespace {

using sv = std::string_view;

const sv kSentencePunct[] = {"。", "．", "？", "！", "：", "；", ". ", ": ", "; ", "? ", "! "};
const sv kComma[] = {"、", "，", ", "};
const sv kColon[] = {"：", "；"};
const sv kStops[] = {";", "?", "!"};
const sv kSingleComma[] = {","};
const sv kFullOpen[] = {"（", "｛", "［"};
const sv kFullClose[] = {"）", "｝", "］"};
const sv kOpen[] = {"(", "{", "["};
const sv kClose[] = {")", "}", "]"};
const sv kOpenQuote[] = {"「", "『"};
const sv kCloseQuote[] = {"」", "』"};
const sv kQuotes[] = {"\"", "'", "`"};
const sv kDash[] = {"－", "―", "～"};
const sv kBar[] = {"∥"};
const sv kBlankDashBlank[] = {" － ", " ― ", " ～ "};

// The length of the member of the class that text begins with, 0 for none.
template <size_t N>
size_t begins(sv text, const sv (&cls)[N]) {
    for (sv m : cls)
        if (text.substr(0, m.size()) == m)
            return m.size();
    return 0;
}

// The output's side of the seam: its text and where its last four
// characters start, so that an ending is matched on whole characters.
class Tail {
public:
    explicit Tail(sv text) : text_(text) { walk(); }

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

    template <size_t N>
    size_t ends(const sv (&cls)[N]) const {
        for (sv m : cls)
            if (ends_with(m))
                return m.size();
        return 0;
    }
    bool ends_with(sv m) const {
        size_t n = text_.size();
        if (m.size() > n || sv(text_).substr(n - m.size()) != m)
            return false;
        for (int k = 0; k < count_; ++k)
            if (starts_[k] == n - m.size())
                return true;
        return false;
    }
    bool single_byte_end() const { return !empty() && last() == text_.size() - 1; }
    size_t last() const { return starts_[0]; }

    void drop(size_t n) {
        text_.resize(text_.size() - n);
        walk();
    }

private:
    void walk() {
        count_ = 0;
        for (size_t i = 0; i < text_.size(); i += gen_char_len(text_, i)) {
            for (int k = 3; k > 0; --k)
                starts_[k] = starts_[k - 1];
            starts_[0] = i;
            count_ = count_ < 4 ? count_ + 1 : 4;
        }
    }

    std::string text_;
    size_t starts_[4] = {};  // newest first
    int count_ = 0;
};

bool spaced_byte(sv b) {
    if (b.size() > 1 && b[0] == '-' &&
        (b[1] == '-' || std::isalpha(static_cast<unsigned char>(b[1]))))
        return true;  // a command's option (gzip -d, ls --all)
    if (b.size() > 1 && b[0] == '/' &&
        (std::isalnum(static_cast<unsigned char>(b[1])) || b[1] == '.' || b[1] == '_'))
        return true;  // a path after its command (ls -l /tmp); a slash alone joins
    return !b.empty() && static_cast<unsigned char>(b[0]) < 0x80 && b[0] != '-' && b[0] != '/' &&
           b[0] != ';';
}

// A leading comma, "∥" or ",": its length.
size_t leading_comma_or_bar(sv b) {
    const sv kAny[] = {"、", "，", ", ", "∥", ","};
    return begins(b, kAny);
}

// The seam rules: what the piece loses at its front, and what the output
// loses at its end (applied to a).
size_t settle_seam(Tail& a, sv b) {
    size_t skip = 0;
    auto rest = [&] { return b.substr(skip); };
    if (size_t bdb = a.ends(kBlankDashBlank)) {
        if (begins(b, kComma) || begins(b, kFullClose))
            skip = 2;
        else if (begins(b, kBar))
            skip = 2;
        else if (begins(b, kSingleComma) || begins(b, kClose))
            skip = 1;
        else if (begins(b, kSentencePunct))
            a.drop(bdb);
    } else if (a.ends(kBar)) {
        if (begins(b, kBar) || begins(b, kSentencePunct) || begins(b, kStops) ||
            begins(b, kComma) || begins(b, kSingleComma) || begins(b, kFullClose) ||
            begins(b, kClose) || begins(b, kCloseQuote))
            a.drop(2);
    } else if (size_t comma = a.ends(kComma)) {
        if (begins(b, kBar) || begins(b, kSentencePunct) || begins(b, kStops) ||
            begins(b, kComma) || begins(b, kSingleComma) || begins(b, kFullClose) ||
            begins(b, kClose) || begins(b, kCloseQuote) || begins(b, kDash) ||
            begins(b, kBlankDashBlank) || b.starts_with("（") || b.starts_with("("))
            a.drop(comma);  // a note in brackets is on what it follows: 表示する（デフォルト：10）
    } else if (a.ends(kSentencePunct)) {
        if (a.ends(kColon) && begins(b, kComma))
            skip = begins(b, kComma);  // a colon introduces what follows: デフォルト：10
        else if (!begins(b, kSentencePunct) && !begins(b, kComma) && !begins(b, kDash))
            skip = begins(b, kBar) ? 2 : (begins(b, kStops) || begins(b, kSingleComma)) ? 1 : 0;
    } else if (a.ends(kFullClose) || a.ends(kCloseQuote)) {
        skip = begins(b, kBar);
    } else if (a.ends(kFullOpen) || a.ends(kOpenQuote) || a.ends(kDash)) {
        skip = leading_comma_or_bar(b);
    }
    if (a.single_byte_end()) {
        if (a.ends(kOpen))
            skip += leading_comma_or_bar(rest());
        else if (a.ends(kClose) || a.ends(kQuotes))
            skip += begins(rest(), kBar);
    }
    if (a.empty()) {
        const sv kLeading[] = {"∥", "、", "，", ", ", "　", ",", " "};
        skip += begins(rest(), kLeading);
    }
    return skip;
}

// The separator to put between a and b: a blank, "　", "・" or nothing.
sv separator(const Tail& a, sv b, int noBlank) {
    if (a.empty() || b.empty())
        return {};
    // No blank inside brackets: (-M), (LSB), {none,prepend}.
    bool blankOk = !noBlank && !a.ends_with("-") && !a.ends_with("/") && !a.ends_with(" ") &&
                   !a.ends(kOpen) && b[0] != ' ' && !begins(b, kClose);
    if (a.single_byte_end() && !a.ends(kBlankDashBlank))
        return blankOk && (spaced_byte(b) || gen_is_fullwidth_alnum(b, 0)) ? " " : "";
    if (gen_is_katakana(a.text(), a.last()))
        return (gen_style() & GEN_STYLE_KATAKANA_DOT) && gen_is_katakana(b, 0) ? "・" : "";
    if (gen_is_fullwidth_alnum(a.text(), a.last())) {
        if (gen_is_fullwidth_alnum(b, 0))
            return "　";
        return blankOk && spaced_byte(b) ? " " : "";
    }
    return {};
}

// The piece as the style writes it: in a technical document round brackets
// are single-byte, as manual pages and program help write them.
std::string styled_piece(const char* piece) {
    std::string out(piece);
    if (!(gen_style() & GEN_STYLE_TECHNICAL))
        return out;
    for (size_t i = 0; i < out.size(); i += gen_char_len(out, i)) {
        const sv c(out.data() + i, gen_char_len(out, i));
        if (c == "（" || c == "）")
            out.replace(i, 2, c == "（" ? "(" : ")");
    }
    return out;
}

}  // namespace

int gen_bracket_spacing(char* output, int outputLength, int capacity, const char* piece,
                        int* dropped, int* inserted, int noBlank) {
    int droppedBytes = 0, insertedBytes = 0, result = outputLength;
    if (output && piece && *piece && outputLength >= 0) {
        Tail a(sv(output, size_t(outputLength)));
        sv b(piece);
        size_t skip = settle_seam(a, b);
        sv rest = b.substr(skip);
        if (rest.size() > 2 && ((rest.substr(0, 2) == "・" && gen_is_katakana(rest, 2)) ||
                                (rest.substr(0, 2) == "　" && gen_is_fullwidth_alnum(rest, 2))))
            skip += 2;
        rest = b.substr(skip);
        if (!rest.empty() && rest[0] == ' ' && !begins(rest, kBlankDashBlank))
            ++skip;
        rest = b.substr(skip);
        sv sep = separator(a, rest, noBlank);
        size_t total = a.text().size() + sep.size() + rest.size();
        if (total + 1 > size_t(capacity))
            return ST_SENTENCE_TOO_LONG;
        std::string joined = a.text();
        joined.append(sep).append(rest);
        std::memcpy(output, joined.c_str(), joined.size() + 1);
        droppedBytes = int(skip);
        insertedBytes = int(sep.size());
        result = int(joined.size());
    }
    if (dropped)
        *dropped = droppedBytes;
    if (inserted)
        *inserted = insertedBytes;
    return result;
}

int gen_write(GenText& out, const char* piece, int noBlank, int* kept) {
    if (kept)
        *kept = out.length;
    if (!piece)
        return 0;
    const std::string styled = styled_piece(piece);
    piece = styled.c_str();
    if (Tail(sv(out.text, size_t(out.length))).ends_with("より") &&
        std::strncmp(piece, "より", 4) == 0)
        piece += 4;
    int dropped = 0, inserted = 0;
    int n = gen_bracket_spacing(out.text, out.length, out.capacity, piece, &dropped, &inserted,
                                noBlank);
    if (n < 0)
        return n;
    const int written = int(std::strlen(piece)) - dropped;
    out.length = n;
    if (kept)
        *kept = n - written - inserted;
    return written;
}

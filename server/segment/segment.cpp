#include "server/segment/segment.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/tok/tok.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Scanner state bits.
constexpr uint16_t S_PAREN = 0x0001, S_BRACE = 0x0002, S_BRACKET = 0x0004, S_DASH = 0x0010,
                   S_SINGLE = 0x0020, S_DOUBLE = 0x0040, S_WORD = 0x0100, S_AFTER_OPEN = 0x0400,
                   S_AFTER_CLOSE = 0x0800, S_AFTER_TAG = 0x1000, S_ESCAPED = 0x4000,
                   S_PROTECTED = 0x8000;
constexpr uint16_t kOpenQuoteRefused =
    S_PROTECTED | S_ESCAPED | S_AFTER_TAG | S_AFTER_CLOSE | S_WORD;
constexpr uint16_t kCloseQuoteRefused = S_PROTECTED | S_ESCAPED | S_AFTER_OPEN;

// What opened a segment: the six recogniser rows, the quotes, a tagged phrase.
enum Origin { kDash, kParen, kBracket, kBrace, kEscape, kProtect, kSingle, kDouble, kTag, kRoot };
constexpr int kRows = 6, kOrigins = kRoot + 1;

// The state bit an open segment of each origin sets (a protected tagged
// phrase sets S_PROTECTED besides).
constexpr uint16_t kOriginBit[kOrigins] = {S_DASH,    S_PAREN,  S_BRACKET, S_BRACE, 0,
                                           S_ESCAPED, S_SINGLE, S_DOUBLE,  0,       0};

struct Recogniser {
    const char* open;  // "--" stands for a run of two or more
    const char* close;
    uint16_t openForbidden, closeRequired, closeForbidden;
    int16_t kind;
    uint16_t flags, mode;
    bool closeNeedsFollower;  // the closer must stand before a blank or punctuation
};

constexpr Recogniser kRecognisers[kRows] = {
    {"--", "--", 0xC010, S_DASH, 0xC000, SEG_KIND_NESTED, 0, 0, false},
    {"(", ")", 0xC100, S_PAREN, 0xC000, SEG_KIND_NESTED, SEG_BRACKET_LIKE, 0, true},
    {"[", "]", 0xC100, S_BRACKET, 0xC000, SEG_KIND_NESTED, SEG_BRACKET_LIKE, 0, true},
    {"{", "}", 0xC100, S_BRACE, 0xC000, SEG_KIND_NESTED, SEG_BRACKET_LIKE, 0, true},
    {"\\{", "\\}", 0xC000, 0, 0xC000, SEG_KIND_NESTED, 0, SEG_MODE_BLANKED, true},
    {"\\[", "\\]", 0xC000, S_ESCAPED, 0x8000, SEG_KIND_PROTECTED, SEG_PROTECTED, SEG_MODE_BLANKED,
     false},
};

constexpr int kPunctuation = SEG_CLASS_COMMA | SEG_CLASS_STOP;
constexpr int kClassesToClose = 0x3F;  // classes 1 to 32

bool is_letter(unsigned char c) {
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

struct Tag {
    int first, end;  // end is one past the last byte
    int16_t code, index;
};

class Scanner {
public:
    Scanner(std::string_view text, SegmentTable& table)
        : t(text), n(int(text.size())), tab(table) {}

    int Run(int kind, std::vector<Tag> tags, const Tag* rootTag, int label);

private:
    std::string_view t;
    int n;
    SegmentTable& tab;
    int stack[SEG_MAX];
    int depth = 0;
    Origin origin[SEG_MAX];
    int tagEnd[SEG_MAX];
    int openCount[kOrigins] = {};
    int protectedTags = 0;
    bool rootProtected = false;
    int plainDepth[3] = {};  // brackets that opened no segment: ( [ {
    int words = 0;
    uint16_t inWord = 0, pending = 0;  // pending: "just after" bits for the next position

    unsigned char at(int i) const { return i < n ? static_cast<unsigned char>(t[i]) : 0; }
    int cls(int i) const { return seg_char_class(at(i)); }
    bool Has(int i, const char* mark) const { return t.substr(i).starts_with(mark); }
    bool BlanksOnly(int i) const;
    bool QuoteCloses(int i) const;
    bool DroppedG(int i) const;
    uint16_t State() const;
    int Innermost(Origin o) const;
    int MarkLength(const char* mark, int i) const;
    bool LongOption(int i) const;
    bool Placeholder(int i) const;
    bool BracketedPrefix(int i) const;

    int Open(Origin o, int pos, int markLength, int16_t kind, uint16_t flags, uint16_t mode,
             int16_t tag);
    void Close(int seg, int pos, int markLength, uint16_t mode);
    void Finish(int seg, int pos, int markLength, uint16_t mode);
    int Step(int i, uint16_t st);
    int CloseQuote(int i, uint16_t st);
    int TypographicQuote(int i, uint16_t st);
    int CloseByTable(int i, uint16_t st);
    void WordCharacter();
};

bool Scanner::BlanksOnly(int i) const {
    for (; i < n; ++i)
        if (t[i] != ' ')
            return false;
    return true;
}

// A closing quote ends its passage before a blank, the end of the text, or a
// punctuation character (not '-') that stands before a blank, the end or a
// character of classes 1, 4, 8 or 32 (so also before "\}" and "\]").
bool Scanner::QuoteCloses(int i) const {
    if (i >= n || at(i) == ' ')
        return true;
    if (at(i) == '-' || !(cls(i) & kClassesToClose))
        return false;
    return at(i + 1) == ' ' ||
           (cls(i + 1) & (SEG_CLASS_CONTROL | SEG_CLASS_STOP | SEG_CLASS_QUOTE | SEG_CLASS_CLOSE));
}

// "goin'": an apostrophe after "in" (or "IN") that follows two more letters.
bool Scanner::DroppedG(int i) const {
    if (i < 4 || !is_letter(at(i - 3)) || !is_letter(at(i - 4)))
        return false;
    return (at(i - 2) == 'i' && at(i - 1) == 'n') || (at(i - 2) == 'I' && at(i - 1) == 'N');
}

uint16_t Scanner::State() const {
    uint16_t st = inWord;
    for (int o = 0; o < kOrigins; ++o)
        if (openCount[o] > 0)
            st |= kOriginBit[o];
    if (protectedTags > 0 || rootProtected)
        st |= S_PROTECTED;
    return st;
}

int Scanner::Innermost(Origin o) const {
    for (int d = depth - 1; d >= 0; --d)
        if (origin[stack[d]] == o)
            return stack[d];
    return -1;
}

int Scanner::MarkLength(const char* mark, int i) const {
    if (mark[0] != '-')
        return Has(i, mark) ? int(std::char_traits<char>::length(mark)) : 0;
    int end = i;
    while (at(end) == '-')
        ++end;
    return end - i >= 2 ? end - i : 0;
}

// Two hyphens after a blank, an opening bracket or quote (or at the start)
// and before a letter begin a command's long option (ls --all, -o
// (--only-matching)), not a dash.
bool Scanner::LongOption(int i) const {
    bool after = i == 0 || (at(i - 1) && std::strchr(" ([{\"'`", at(i - 1)));
    // ... or after a slash behind a short option (-o/--output).
    if (!after && i >= 3 && at(i - 1) == '/') {
        int b = i - 2;
        while (b > 0 && (is_letter(at(b)) || std::isdigit(at(b))))
            --b;
        after = at(b) == '-' && b < i - 2 && (b == 0 || std::strchr(" -/", at(b - 1)));
    }
    return after && at(i + 1) == '-' && is_letter(at(i + 2));
}

// One name in brackets or braces ([options], {file_name}): a letter, then
// letters, digits and _ . -, the closer and a blank, punctuation or the end.
bool Scanner::Placeholder(int i) const {
    const char closer = at(i) == '[' ? ']' : at(i) == '{' ? '}' : 0;
    if (!closer || !is_letter(at(i + 1)))
        return false;
    int end = i + 2;
    while (is_letter(at(end)) || std::isdigit(at(end)) || (at(end) && std::strchr("_.-", at(end))))
        ++end;
    const unsigned char after = at(end + 1);
    return at(end) == closer && (after == 0 || after == ' ' || std::strchr(",.;:)]}\"'?!", after));
}

// A prefix in brackets that opens a word, which the tokenizer reads with it
// ((re)start, (sub-)command; (s)he is none).
bool Scanner::BracketedPrefix(int i) const {
    return i < n && tok_optional_prefix_length(t.substr(i)) != 0;
}

int Scanner::Open(Origin o, int pos, int markLength, int16_t kind, uint16_t flags, uint16_t mode,
                  int16_t tag) {
    if (tab.count == SEG_MAX)
        return ST_CAPACITY;
    const int k = tab.count++;
    const int start = pos + markLength;
    tab.seg[k] = InputSegment{int16_t(start),
                              0,
                              -1,
                              int16_t(depth ? stack[depth - 1] : -1),
                              flags,
                              kind,
                              tag,
                              int16_t(words),
                              0,
                              int16_t(pos),
                              int16_t(markLength),
                              -1,
                              -1,
                              mode,
                              0};
    origin[k] = o;
    stack[depth++] = k;
    ++openCount[o];
    if (o == kTag && kind == SEG_KIND_PROTECTED)
        ++protectedTags;
    inWord = 0;
    return k;
}

void Scanner::Finish(int seg, int pos, int markLength, uint16_t mode) {
    InputSegment& s = tab.seg[seg];
    s.length = int16_t(pos - s.start);
    s.words = int16_t(words - s.wordsBefore);
    s.closePos = int16_t(pos);
    s.closeLength = int16_t(markLength);
    s.closeMode = mode;
    --openCount[origin[seg]];
    if (origin[seg] == kTag && s.kind == SEG_KIND_PROTECTED)
        --protectedTags;
}

// Closes seg; the passages still open inside it are closed at the same point.
void Scanner::Close(int seg, int pos, int markLength, uint16_t mode) {
    while (stack[depth - 1] != seg)
        Finish(stack[--depth], pos, 0, 0);
    Finish(stack[--depth], pos, markLength, mode);
    inWord = 0;
}

void Scanner::WordCharacter() {
    if (!inWord)
        ++words;
    inWord = S_WORD;
}

// The closers of the recogniser table close the innermost passage of their row.
int Scanner::CloseByTable(int i, uint16_t st) {
    for (int r = 0; r < kRows; ++r) {
        const Recogniser& rec = kRecognisers[r];
        const int len = MarkLength(rec.close, i);
        if (!len || openCount[r] == 0 || (rec.closeRequired && !(st & rec.closeRequired)) ||
            (st & rec.closeForbidden))
            continue;
        const int next = i + len;
        if (rec.closeNeedsFollower && at(next) != ' ' && !(cls(next) & kClassesToClose))
            continue;
        Close(Innermost(Origin(r)), i, len, rec.mode);
        return len;
    }
    return 0;
}

int Scanner::CloseQuote(int i, uint16_t st) {
    if (st & kCloseQuoteRefused)
        return 0;
    const unsigned char c = at(i);
    const int len = c == '"' ? 1 : (c == '\'' && at(i + 1) == '\'') ? 2 : 0;
    if (len && openCount[kDouble] > 0 && QuoteCloses(i + len)) {
        Close(Innermost(kDouble), i, len, 0);
        return len;
    }
    if ((c == '\'' || c == '`') && openCount[kSingle] > 0 && !DroppedG(i) && QuoteCloses(i + 1)) {
        Close(Innermost(kSingle), i, 1, 0);
        return 1;
    }
    return 0;
}

// The typographic quotes typeset text prints (Shift-JIS 0x81 0x65 to 0x68:
// left and right single, left and right double) open and close passages as
// the plain ones do; a right single quote inside a word is an apostrophe
// (don't), and one after a plural closes nothing unless a single quotation
// is open. The bytes consumed, or 0.
int Scanner::TypographicQuote(int i, uint16_t st) {
    if (at(i) != 0x81 || i + 1 >= n || at(i + 1) < 0x65 || at(i + 1) > 0x68)
        return 0;
    const unsigned char mark = at(i + 1);
    const bool opens = mark == 0x65 || mark == 0x67;
    const Origin o = mark <= 0x66 ? kSingle : kDouble;
    if (opens) {
        if ((st & kOpenQuoteRefused) || BlanksOnly(i + 2) || (o == kSingle && openCount[kSingle]))
            return 0;
        const int k = Open(o, i, 2, SEG_KIND_NESTED,
                           o == kSingle ? SEG_SINGLE_QUOTED : SEG_DOUBLE_QUOTED, 0, -1);
        pending = S_AFTER_OPEN;
        return k < 0 ? k : 2;
    }
    if ((st & kCloseQuoteRefused) || openCount[o] == 0 || !QuoteCloses(i + 2))
        return 0;
    Close(Innermost(o), i, 2, 0);
    pending = S_AFTER_CLOSE;
    return 2;
}

// One character or mark at i; returns the bytes consumed or a status.
int Scanner::Step(int i, uint16_t st) {
    const unsigned char c = at(i);
    if (const int quote = TypographicQuote(i, st))
        return quote;
    if (text_is_lead(c) && i + 1 < n) {
        WordCharacter();
        return 2;
    }
    if (c == ' ') {
        inWord = 0;
        return 1;
    }
    const bool afterComma = i > 0 && (at(i - 1) == ',' || at(i - 1) == ';');
    const bool mayOpenQuote = !(st & kOpenQuoteRefused) && !afterComma;

    // Opening double quote: " '' ``. A mark that would close the open double
    // quotation closes it instead of opening an empty passage.
    const int dq = c == '"' ? 1 : ((c == '\'' || c == '`') && at(i + 1) == c) ? 2 : 0;
    const bool wouldClose =
        openCount[kDouble] > 0 &&
        (at(i + dq) == ' ' || (c != '`' && !(st & kCloseQuoteRefused) && QuoteCloses(i + dq)));
    if (dq && mayOpenQuote && !BlanksOnly(i + dq) && !wouldClose) {
        const int k = Open(kDouble, i, dq, SEG_KIND_NESTED, SEG_DOUBLE_QUOTED, 0, -1);
        pending = S_AFTER_OPEN;
        return k < 0 ? k : dq;
    }
    // Opening single quote, unless two punctuation characters and a closing
    // one follow.
    if ((c == '\'' || c == '`') && mayOpenQuote && !BlanksOnly(i + 1) && openCount[kSingle] == 0 &&
        !((cls(i + 1) & kPunctuation) && (cls(i + 2) & kPunctuation) &&
          (cls(i + 3) & kClassesToClose))) {
        const int k = Open(kSingle, i, 1, SEG_KIND_NESTED, SEG_SINGLE_QUOTED, 0, -1);
        pending = S_AFTER_OPEN;
        return k < 0 ? k : 1;
    }
    // The brace of a shell variable (${HOME}/bin) is part of the word, a
    // placeholder in brackets or braces ([options], {name}) is one word, and
    // so is a word opened by a prefix in brackets ((re)start).
    const bool wordBracket =
        (c == '{' && i > 0 && at(i - 1) == '$') || Placeholder(i) || BracketedPrefix(i);
    for (int r = 0; r < kRows; ++r) {
        const Recogniser& rec = kRecognisers[r];
        const int len = MarkLength(rec.open, i);
        if (len && !(st & rec.openForbidden) && !(r == kDash && LongOption(i)) &&
            !((r == kBrace || r == kBracket || r == kParen) && wordBracket)) {
            const int k = Open(Origin(r), i, len, rec.kind, rec.flags, rec.mode, -1);
            return k < 0 ? k : len;
        }
    }
    // Brackets that open no passage only count their depth, so that their
    // closers do not end an outer passage.
    static constexpr char kOpeners[] = "([{", kClosers[] = ")]}";
    if (const char* b = std::char_traits<char>::find(kOpeners, 3, char(c)))
        ++plainDepth[b - kOpeners];
    const char* b = std::char_traits<char>::find(kClosers, 3, char(c));
    if (b && plainDepth[b - kClosers] > 0) {
        --plainDepth[b - kClosers];
    } else if (const int len = CloseQuote(i, st)) {
        pending = S_AFTER_CLOSE;
        return len;
    } else if (const int len = CloseByTable(i, st)) {
        return len;
    }
    // Anything else is part of a word; ',' and ';' end it, other punctuation
    // ends it and counts as a word of its own.
    const int k = cls(i);
    if (k == 0 || k == SEG_CLASS_ALNUM) {
        WordCharacter();
    } else {
        inWord = 0;
        if (c != ',' && c != ';')
            ++words;
    }
    return 1;
}

int Scanner::Run(int kind, std::vector<Tag> tags, const Tag* rootTag, int label) {
    const bool rootIsProtected = rootTag && rootTag->code == SEG_KIND_PROTECTED;
    Open(kRoot, 0, label, rootIsProtected ? SEG_KIND_PROTECTED : int16_t(kind),
         rootIsProtected ? SEG_PROTECTED : 0, SEG_MODE_ROOT | (label ? SEG_MODE_LABEL : 0),
         rootTag ? rootTag->index : -1);
    rootProtected = rootIsProtected;
    size_t nextTag = 0;
    for (int i = label;;) {
        // Tagged phrases that end here close (innermost first), then those
        // that start here open.
        uint16_t after = pending;
        pending = 0;
        for (int d = depth - 1; d > 0; --d) {
            const int seg = stack[d];
            if (origin[seg] == kTag && tagEnd[seg] <= i) {
                Close(seg, i, 0, SEG_MODE_TAGGED);
                after |= S_AFTER_TAG;
            }
        }
        for (; nextTag < tags.size() && tags[nextTag].first <= i; ++nextTag) {
            const Tag& g = tags[nextTag];
            if (g.end <= i)
                continue;
            const bool prot = g.code == SEG_KIND_PROTECTED;
            const int k =
                Open(kTag, i, 0, g.code, prot ? SEG_PROTECTED : 0, SEG_MODE_TAGGED, g.index);
            if (k < 0)
                return k;
            tagEnd[k] = g.end;
        }
        if (i >= n)
            break;
        const int used = Step(i, uint16_t(State() | after));
        if (used < 0)
            return used;
        i += used;
    }
    Close(0, n, 0, SEG_MODE_ROOT);
    return tab.count;
}

Tag read_tag(const unsigned char* info, int index) {
    const unsigned char* e = info + 2 + 6 * index;
    const int first = le_get16(e + 2), last = le_get16(e + 4);
    return Tag{first, last + 1, int16_t(le_get16(e)), int16_t(index)};
}

// Request kind 2: the text up to the last control or closing character before
// the first blank (without one, up to that blank), and one blank behind it.
int item_label(std::string_view text) {
    const int n = int(text.size());
    int blank = n, mark = -1;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = text[i];
        if (c == ' ') {
            blank = i;
            break;
        }
        if (text_is_lead(c))
            ++i;
        else if (seg_char_class(c) & (SEG_CLASS_CONTROL | SEG_CLASS_CLOSE))
            mark = i;
    }
    int end = mark >= 0 ? mark + 1 : (blank < n ? blank : 0);
    if (end < n && text[end] == ' ')
        ++end;
    return end;
}

bool inside(const SegmentTable& table, int j, int k) {
    while (j > k)
        j = table.seg[j].parent;
    return j == k;
}

// The post-pass: escape marks become blanks; a passage closed by its quote
// loses its trailing blanks and one trailing comma, and the passages inside
// it that reached into them end where it now ends.
void finish_copy(std::string_view text, SegmentTable& table, std::string& copy) {
    copy.assign(text);
    for (int k = 0; k < table.count; ++k) {
        InputSegment& s = table.seg[k];
        if (s.openMode & SEG_MODE_BLANKED)
            copy.replace(s.openPos, s.openLength, s.openLength, ' ');
        if (s.closeMode & SEG_MODE_BLANKED)
            copy.replace(s.closePos, s.closeLength, s.closeLength, ' ');
        if ((s.flags == SEG_DOUBLE_QUOTED || s.flags == SEG_SINGLE_QUOTED) && s.closeLength > 0) {
            while (s.length > 0 && text[s.start + s.length - 1] == ' ')
                --s.length;
            if (s.length > 0 && text[s.start + s.length - 1] == ',')
                --s.length;
            const int end = s.start + s.length;
            for (int j = k + 1; j < table.count && inside(table, j, k); ++j) {
                InputSegment& d = table.seg[j];
                d.start = int16_t(std::min<int>(d.start, end));
                d.length = int16_t(std::min<int>(d.length, end - d.start));
            }
        }
    }
}

}  // namespace

int seg_char_class(unsigned char c) {
    if (c < 0x20 || c == 0x7F)
        return SEG_CLASS_CONTROL;
    if (c >= 0x80 || c == ' ')
        return 0;
    if ((c >= '0' && c <= '9') || is_letter(c))
        return SEG_CLASS_ALNUM;
    struct Group {
        const char* chars;
        int cls;
    };
    static const Group groups[] = {{",-/\\", SEG_CLASS_COMMA},
                                   {"!.:;?|", SEG_CLASS_STOP},
                                   {"\"'`", SEG_CLASS_QUOTE},
                                   {"([{", SEG_CLASS_OPEN},
                                   {")]}", SEG_CLASS_CLOSE}};
    for (const Group& g : groups)
        if (std::char_traits<char>::find(g.chars, std::char_traits<char>::length(g.chars), char(c)))
            return g.cls;
    return SEG_CLASS_SYMBOL;
}

int seg_segment(std::string_view text, int kind, const unsigned char* info, SegmentTable& table,
                std::string& copy) {
    table.count = 0;
    copy.clear();
    const int n = int(text.size());
    if (n > SEG_MAX_TEXT)
        return ST_CAPACITY;
    const int tagCount = info ? le_get16(info) : 0;
    if (tagCount > SEG_INFO_ENTRIES)
        return ST_BAD_ARG;

    // Phrases must start and end at character boundaries inside the text.
    std::vector<bool> boundary(n + 1, false);
    for (int i = 0; i < n; i += text_is_lead(text[i]) && i + 1 < n ? 2 : 1)
        boundary[i] = true;
    boundary[n] = true;
    std::vector<Tag> tags;
    for (int e = 0; e < tagCount; ++e) {
        const Tag g = read_tag(info, e);
        if (g.first != SEG_NO_POSITION && g.end <= n && g.first < g.end && boundary[g.first] &&
            boundary[g.end])
            tags.push_back(g);
    }
    // The first phrase covering the whole text is the root's own.
    std::optional<Tag> rootTag;
    if (!tags.empty() && tags[0].first == 0 && tags[0].end == n) {
        rootTag = tags[0];
        tags.erase(tags.begin());
    }
    std::stable_sort(tags.begin(), tags.end(), [](const Tag& a, const Tag& b) {
        return a.first != b.first ? a.first < b.first : a.end > b.end;
    });
    int label = kind == 2 ? item_label(text) : 0;
    if (rootTag)
        label = 0;
    else if (!tags.empty())
        label = std::min(label, tags[0].first);

    const int st =
        Scanner(text, table).Run(kind, std::move(tags), rootTag ? &*rootTag : nullptr, label);
    if (st < 0) {
        table.count = 0;
        return st;
    }
    finish_copy(text, table, copy);
    return st;
}

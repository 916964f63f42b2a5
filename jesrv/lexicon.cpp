/*
 * Turns dictionary text into a sorted, tab-separated lexicon and looks words up in it by binary
 * search. For building, je_lex_parse_edict and je_lex_loans append entries, je_lex_write sorts and
 * writes them, and je_lex_index lists the line offsets. For reading, Load or Assign sets up the
 * text and its line starts, which Range searches for Has and Find. A second sorted text holds word
 * forms for IsVerb, Past, Participle and Plural, with spelling rules to fall back on. Both
 * searches rest on byte order, so sorting and comparing must agree.
 */
#include "jesrv/lexicon.h"

#include <algorithm>
#include <cstdio>

#include "platform/fs/file_image.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// ASCII c in Shift-JIS text at a character boundary ('[' and ']' are also
// trail bytes).
std::size_t findAscii(std::string_view s, char c, std::size_t from = 0) {
    for (std::size_t i = from; i < s.size(); i += text_char_bytes(s, i))
        if (s[i] == c)
            return i;
    return std::string_view::npos;
}

// Empty pieces are kept, so fields keep their positions: "a//b" gives three pieces and an empty
// text gives one. The pieces are views into s and live no longer than its text.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string_view::npos ? s.npos : at - from));
        if (at == std::string_view::npos)
            return out;
        from = at + 1;
    }
}

bool isPosTag(std::string_view t) {
    static const char* const tags[] = {
        "n",       "v",     "adj",   "adv",    "prt",     "pn",      "exp",
        "int",     "conj",  "aux",   "suf",    "pref",    "ctr",     "num",
        "cop",     "unc",   "s",     "g",      "f",       "m",       "p",
        "u",       "st",    "h",     "c",      "o",       "pr",      "wk",
        "surname", "place", "given", "person", "company", "product", "organization",
        "station", "fem",   "masc",  "work",   "unclass"};
    for (const char* x : tags) {
        std::string_view tag(x);
        // A listed tag of up to three letters also matches with a hyphenated ending (adj-na), and
        // v matches with up to four more characters (v1, v5k-s).
        if (t == tag || (t.starts_with(tag) && tag.size() <= 3 && t.size() > tag.size() &&
                         (t[tag.size()] == '-' || (tag == "v" && t.size() <= 5))))
            return true;
    }
    return false;
}

// Notes that leave a sense out of the translator's choice.
bool isDroppedNote(std::string_view t) {
    static const char* const notes[] = {"arch", "obs",     "vulg",   "sl",    "X",
                                        "ok",   "oK",      "oik",    "derog", "rare",
                                        "obsc", "male-sl", "net-sl", "joc"};
    for (const char* x : notes)
        if (t == x)
            return true;
    return t.ends_with(":");  // a dialect (ksb:, ktb:)
}

// A gloss without its parenthesised notes and surrounding blanks.
std::string cleanGloss(std::string_view g) {
    std::string out;
    // Depth counts nested brackets, and the blanks around a removed note are squeezed afterwards:
    // "go (to) school" leaves two blanks, then "go school". A closing bracket with no opening one
    // is kept as text; an opening one never closed drops the rest.
    int depth = 0;
    for (char c : g) {
        if (c == '(' || c == '{')
            ++depth;
        else if ((c == ')' || c == '}') && depth > 0)
            --depth;
        else if (depth == 0)
            out += c;
    }
    std::string squeezed;
    for (char c : out)
        if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' '))
            squeezed += c;
    while (!squeezed.empty() && squeezed.back() == ' ')
        squeezed.pop_back();
    return squeezed;
}

// One parenthesised tag group at the start of a gloss item: its tags.
bool takeGroup(std::string_view& item, std::vector<std::string_view>& tags) {
    while (!item.empty() && item[0] == ' ')
        item.remove_prefix(1);
    // On false the item keeps its bracket, so a note such as "(public)" is still there for
    // cleanGloss to remove. The caller repeats the call until then, which gathers "(n) (1)" into
    // one list of tags.
    if (item.empty() || item[0] != '(')
        return false;
    std::size_t close = item.find(')');
    if (close == std::string_view::npos)
        return false;
    std::string_view inner = item.substr(1, close - 1);
    if (inner.find(' ') != std::string_view::npos)
        return false;  // a note that belongs to the gloss ("(public) park")
    for (auto t : split(inner, ','))
        tags.push_back(t);
    item.remove_prefix(close + 1);
    return true;
}

// Reads a line of the form "key [reading] /gloss/gloss/" and appends nothing, one entry, or two
// when the reading gets an entry of its own. The part of speech and the dropped state carry over
// from item to item until a later group replaces them.
void parseLine(std::string_view l, char source, std::vector<JeLexLine>& out) {
    std::size_t slash = findAscii(l, '/');
    // The first slash must follow a blank, which the head then leaves out; a line without this, an
    // empty one included, adds no entry.
    if (slash == std::string_view::npos || slash == 0 || l[slash - 1] != ' ')
        return;
    std::string_view head = l.substr(0, slash - 1);
    JeLexLine e;
    e.source = source;
    std::size_t open = findAscii(head, '[');
    if (open != std::string_view::npos) {
        std::size_t close = findAscii(head, ']', open);
        if (close == std::string_view::npos || open == 0)
            return;
        // open is at least 1 here, and open - 1 leaves out the blank before the bracket.
        e.key = head.substr(0, open - 1);
        e.reading = head.substr(open + 1, close - open - 1);
    } else {
        e.key = e.reading = head;
    }
    bool usuallyKana = false, dropSense = false;
    std::string pos;
    for (auto item : split(l.substr(slash + 1), '/')) {
        if (item.empty() || item.starts_with("EntL"))
            continue;
        if (item == "(P)") {
            e.common = true;
            continue;
        }
        std::vector<std::string_view> tags;
        bool posGroup = false, numbered = false;
        while (takeGroup(item, tags)) {
        }
        std::string newPos;
        for (auto t : tags) {
            if (!t.empty() && t[0] >= '1' && t[0] <= '9')
                numbered = true;
            else if (isPosTag(t)) {
                posGroup = true;
                newPos += (newPos.empty() ? "" : ",") + std::string(t);
            }
        }
        // A part of speech or a number opens a new sense; an item with neither joins the sense in
        // hand. "(n) (1) bridge/span/(2) deck" gives two senses, bridge with span and then deck,
        // both n because the second group names no part of speech and pos is kept.
        if (posGroup || numbered || e.senses.empty()) {
            if (posGroup)
                pos = newPos;
            dropSense = false;
            for (auto t : tags) {
                dropSense = dropSense || isDroppedNote(t);
                usuallyKana = usuallyKana || t == "uk";
            }
            // a computing sense keeps the mark as a tag (comp)
            bool comp = std::find(tags.begin(), tags.end(), "comp") != tags.end();
            // The comp mark goes into this sense's tags ("n" becomes "n,comp") and not into pos,
            // so the next sense doesn't inherit it.
            if (!dropSense)
                e.senses.push_back({comp ? pos + (pos.empty() ? "" : ",") + "comp" : pos, {}});
        }
        std::string gloss = cleanGloss(item);
        if (dropSense || gloss.empty() || gloss.find("...") != std::string::npos)
            continue;
        // back() is valid here: when dropSense is false, the last item that opened a sense has
        // pushed one.
        e.senses.back().glosses.push_back(gloss);
    }
    // A sense whose glosses were all skipped would be written as an empty field, so it goes, and
    // an entry left without senses goes with it.
    std::erase_if(e.senses, [](const JeSense& s) { return s.glosses.empty(); });
    if (e.senses.empty())
        return;
    // Found under its reading too: first when it is usually written in kana,
    // else after the words written so (source R).
    if (e.reading != e.key && (usuallyKana || source == 'E')) {
        JeLexLine kana = e;
        kana.key = e.reading;
        // A word usually written in kana keeps its source and so its rank; the others are marked
        // R, which rank places after the E entries of the same key.
        if (!usuallyKana)
            kana.source = 'R';
        out.push_back(std::move(kana));
    }
    out.push_back(std::move(e));
}

// The text passed may run on far beyond its line, as it does from Range; the first tab ends the
// key.
std::string_view keyOf(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

// The order of entries that share a key, lowest first: common E 0, other E 1, common R 2, C and S
// 3, other R 4, any other source 5. je_lex_write sorts by it, so Find returns the preferred
// entries first.
int rank(const JeLexLine& e) {
    if (e.source == 'E')
        return e.common ? 0 : 1;
    if (e.source == 'R')
        return e.common ? 2 : 4;
    return e.source == 'C' || e.source == 'S' ? 3 : 5;
}

}  // namespace

void je_lex_parse_edict(std::string_view sjis, char source, std::vector<JeLexLine>& out) {
    std::size_t from = 0;
    while (from < sjis.size()) {
        // A plain byte search will do here: a line end is never the trail byte of a Shift-JIS
        // character, unlike the brackets that findAscii looks for.
        std::size_t end = sjis.find('\n', from);
        if (end == std::string_view::npos)
            end = sjis.size();
        std::string_view l = sjis.substr(from, end - from);
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        parseLine(l, source, out);
        from = end + 1;
    }
}

std::string je_lex_write(std::vector<JeLexLine> lines) {
    // Keys compare by their bytes, as they do in Range, whose binary search needs this order. The
    // sort is stable, so entries of equal key and rank stay in the order they were parsed.
    std::stable_sort(lines.begin(), lines.end(), [](const JeLexLine& a, const JeLexLine& b) {
        return a.key != b.key ? a.key < b.key : rank(a) < rank(b);
    });
    std::string out;
    for (const auto& e : lines) {
        // A line holds the key, the reading, the source letter with P for a common word, then a
        // field for each sense. A common E noun with two glosses ends in "EP", a tab and
        // "n|bridge/span". Find reads this same layout back.
        out += e.key + '\t' + e.reading + '\t' + e.source + (e.common ? "P" : "");
        for (const auto& s : e.senses) {
            out += '\t' + s.pos + '|';
            for (std::size_t i = 0; i < s.glosses.size(); ++i)
                out += (i ? "/" : "") + s.glosses[i];
        }
        out += '\n';
    }
    return out;
}

namespace {

int mapFile(const std::string& path, FileImage& image) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return ST_FILE_OPEN;
    int st = image.load(f);
    std::fclose(f);
    return st;
}

// Whether an index fits a text: a whole number of offsets, the first line at
// 0, the last inside the text, and at evenly spaced samples a rising offset
// that starts a line. Checking every offset would read the whole index at
// every start; a look-up never reads outside the text whatever the index
// holds (JeLexicon::Range and Find bound every offset).
bool indexFits(const FileImage& index, std::string_view text) {
    if (index.size() % sizeof(uint32_t) != 0)
        return false;
    const auto* at = reinterpret_cast<const uint32_t*>(index.data());
    std::size_t n = index.size() / sizeof(uint32_t);
    if (n == 0)
        return text.empty();
    // The last byte must be a line end, and the last offset must lie inside the text, which also
    // refuses an index with offsets for an empty text.
    if (at[0] != 0 || at[n - 1] >= text.size() || !text.ends_with('\n'))
        return false;
    constexpr std::size_t kSamples = 32;
    for (std::size_t k = 1; k <= kSamples; ++k) {
        std::size_t i = (n - 1) * k / kSamples;
        if (i == 0)
            continue;
        // The order of the tests matters: the first makes at[i] at least 1 and the second keeps it
        // inside the text, so the byte before it can be read.
        if (at[i] <= at[i - 1] || at[i] >= text.size() || text[at[i] - 1] != '\n')
            return false;
    }
    return index.intact();
}

// A line end that closes the text starts no further line: "a\nb\n" gives 0 and 2. Offsets have 32
// bits, which is why Load refuses larger files.
std::vector<uint32_t> lineStarts(std::string_view text) {
    std::vector<uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        out.push_back(static_cast<uint32_t>(i));
        std::size_t end = text.find('\n', i);
        i = end == std::string_view::npos ? text.size() : end + 1;
    }
    return out;
}

}  // namespace

namespace {

// Counts y as a vowel, unlike isVowel further down, so y drops out of the loan keys.
bool isVowelLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// The consonants left of a spelling after its rewrites, doubled ones once.
std::string consonants(const std::string& w) {
    std::string out;
    // Doubling is judged on what has been kept so far, so equal consonants with a vowel between
    // them merge too: "banana" gives "bn".
    for (char c : w)
        if (!isVowelLetter(c) && c != 'w' && (out.empty() || out.back() != c))
            out += c;
    return out;
}

// Rules run in the order given, each over the whole word, so a later rule sees what the earlier
// ones wrote. The search resumes after a replacement, so a rule doesn't scan its own output again.
std::string rewrite(std::string w, const std::vector<std::pair<std::string, std::string>>& rules) {
    for (const auto& [from, to] : rules)
        for (std::size_t at = w.find(from); at != std::string::npos;
             at = w.find(from, at + to.size()))
            w.replace(at, from.size(), to);
    return w;
}

}  // namespace

// Reduces a lower-case English word to a consonant key that je_loan_key_romaji can reach from the
// Japanese form: "printer" and "purintaa" both give "prnt". The order of the rules counts: tch
// goes before ch, and ck, ce, ci, cy and ch go before the plain c, which would otherwise turn
// their c into k.
std::string je_loan_key_english(std::string_view word) {
    std::string w = rewrite(std::string(word), {{"tch", "ch"},
                                                {"ph", "f"},
                                                {"th", "s"},
                                                {"sh", "s"},
                                                {"ck", "k"},
                                                {"qu", "kw"},
                                                {"x", "ks"},
                                                {"wh", "w"},
                                                {"gh", ""},
                                                {"ce", "se"},
                                                {"ci", "si"},
                                                {"cy", "sy"},
                                                {"ch", "t"},
                                                {"c", "k"},
                                                {"q", "k"}});
    // an r after a vowel and before a consonant or the end is not said
    std::string out;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (!(w[i] == 'r' && i > 0 && isVowelLetter(w[i - 1]) &&
              (i + 1 == w.size() || !isVowelLetter(w[i + 1]))))
            out += w[i];
    // l becomes r only now that the silent r is gone; earlier, the l of "milk" would have been
    // dropped as one. The word gives "mrk", as "miruku" does.
    return consonants(rewrite(out, {{"l", "r"}, {"v", "b"}}));
}

// The Japanese side of the match. ch becomes t here as it does in the English rules, so "chekku"
// and "check" both give "tk". A rule changed on one side needs its counterpart on the other, or
// the keys stop meeting.
std::string je_loan_key_romaji(std::string_view romaji) {
    return consonants(rewrite(std::string(romaji),
                              {{"tsu", "t"}, {"ts", "t"}, {"sh", "s"}, {"ch", "t"}, {"fu", "f"}}));
}

void je_lex_loans(std::string_view words, std::vector<JeLexLine>& out) {
    for (auto w : split(words, '\n')) {
        if (w.size() < 3 ||
            !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        std::string key = je_loan_key_english(w);
        // A single consonant would bring unrelated words together: "tea" and "tie" both come down
        // to "t".
        if (key.size() < 2)
            continue;
        JeLexLine e;
        // The mark in front keeps a loan key apart from a headword with the same letters. The
        // reading stays empty, and Find accepts that because split keeps empty fields.
        e.key = std::string(1, kJeLoanMark) + key;
        e.source = 'L';
        e.senses.push_back({"n", {std::string(w)}});
        out.push_back(std::move(e));
    }
}

// The offsets are written as raw 32-bit numbers in the machine's own byte order, and Load reads
// them the same way. They belong to exactly this text, so a changed lexicon needs a new index.
std::string je_lex_index(std::string_view text) {
    std::vector<uint32_t> starts = lineStarts(text);
    return std::string(reinterpret_cast<const char*>(starts.data()),
                       starts.size() * sizeof(uint32_t));
}

int JeLexicon::Load(const std::string& dir) {
    auto image = std::make_shared<FileImage>();
    auto index = std::make_shared<FileImage>();
    auto forms = std::make_shared<FileImage>();
    // Both texts are loaded into new images before any member changes, so a failed Load leaves the
    // lexicon as it was.
    if (mapFile(dir + "/jedict.txt", *image) != ST_OK ||
        mapFile(dir + "/jeforms.txt", *forms) != ST_OK || image->size() > UINT32_MAX ||
        forms->size() > UINT32_MAX)
        return ST_FILE_OPEN;
    owned_.clear();
    image_ = std::move(image);
    lines_.clear();
    index_.reset();
    // Text() already gives the new image here, so the index is checked against the text it will
    // serve. The index is optional: when it is missing or doesn't fit, the line starts are found
    // by reading the whole text.
    if (mapFile(dir + "/jedict.idx", *index) == ST_OK && indexFits(*index, Text()))
        index_ = std::move(index);
    else
        lines_ = lineStarts(Text());
    formsOwned_.clear();
    formsImage_ = std::move(forms);
    formLines_ = lineStarts(FormsText());
    return ST_OK;
}

// A loaded image goes before the owned string, which is why Assign resets the image. The view
// points into that storage, so it must not be kept across a Load or an Assign.
std::string_view JeLexicon::Text() const {
    return image_ ? std::string_view(reinterpret_cast<const char*>(image_->data()), image_->size())
                  : std::string_view(owned_);
}

const uint32_t* JeLexicon::LineStarts() const {
    return index_ ? reinterpret_cast<const uint32_t*>(index_->data()) : lines_.data();
}

std::size_t JeLexicon::LineCount() const {
    return index_ ? index_->size() / sizeof(uint32_t) : lines_.size();
}

void JeLexicon::Assign(std::string dict, std::string_view forms) {
    // With the image and the index gone, Text, LineStarts and LineCount turn to the owned text and
    // lines_. The dictionary must come sorted by key, as je_lex_write leaves it; the forms are
    // sorted below.
    image_.reset();
    index_.reset();
    owned_ = std::move(dict);
    lines_ = lineStarts(owned_);
    formsImage_.reset();
    std::vector<std::string_view> lines;
    for (std::size_t from = 0; from < forms.size();) {
        // The smaller of the two ends a last line that has no line end at the end of the text.
        std::size_t end = std::min(forms.find('\n', from), forms.size());
        lines.push_back(forms.substr(from, end - from));
        from = end + 1;
    }
    // FormFields searches by halves, so the lines must be in byte order; the loop after this gives
    // each its line end back.
    std::sort(lines.begin(), lines.end());
    formsOwned_.clear();
    for (auto l : lines)
        (formsOwned_ += l) += '\n';
    formLines_ = lineStarts(formsOwned_);
}

std::string_view JeLexicon::FormsText() const {
    return formsImage_ ? std::string_view(reinterpret_cast<const char*>(formsImage_->data()),
                                          formsImage_->size())
                       : std::string_view(formsOwned_);
}

// Lines compare by kind, then word: a tab and a line end sort before every
// letter, so the lines' byte order is that order.
bool JeLexicon::FormFields(char kind, std::string_view word,
                           std::vector<std::string_view>* fields) const {
    std::string_view text = FormsText();
    auto lineAt = [&](uint32_t at) {
        std::string_view l = text.substr(std::min<std::size_t>(at, text.size()));
        return l.substr(0, l.find('\n'));
    };
    // Compares the kind letter first and then the word, which begins after the kind and its tab
    // and stops at the next tab. A line too short to hold a word counts as having an empty one.
    auto before = [&](uint32_t at, std::string_view key) {
        std::string_view line = lineAt(at);
        std::string_view w = line.size() > 2 ? line.substr(2) : std::string_view();
        w = w.substr(0, w.find('\t'));
        const char k = line.empty() ? '\0' : line[0];
        return k != key[0] ? k < key[0] : w < key.substr(1);
    };
    // The key has no tab between its parts: kind v and "go" make "vgo", which is held against a
    // line's v and then its "go".
    const std::string key = kind + std::string(word);
    auto it = std::lower_bound(formLines_.begin(), formLines_.end(), std::string_view(key), before);
    if (it == formLines_.end())
        return false;
    std::vector<std::string_view> f = split(lineAt(*it), '\t');
    // lower_bound gives the first line not before the key, which may belong to another word, so
    // the kind and the word are checked for equality.
    if (f.size() < 2 || f[0].size() != 1 || f[0][0] != kind || f[1] != word)
        return false;
    if (fields)
        fields->assign(f.begin() + 2, f.end());
    return true;
}

// Asks for a line of kind b; the lines of kind v, which hold the irregular forms, aren't
// consulted.
bool JeLexicon::IsVerb(const std::string& word) const {
    return FormFields('b', word);
}

std::pair<std::size_t, std::size_t> JeLexicon::Range(std::string_view key) const {
    std::string_view text = Text();
    const uint32_t* starts = LineStarts();
    // An offset outside the text reads as an empty key, so an index that doesn't fit can spoil the
    // result but not lead the search out of the text.
    auto lineKey = [&](uint32_t at) {
        return at < text.size() ? keyOf(text.substr(at)) : std::string_view();
    };
    const uint32_t* end = starts + LineCount();
    auto lo = std::lower_bound(starts, end, key,
                               [&](uint32_t at, std::string_view k) { return lineKey(at) < k; });
    auto hi = std::upper_bound(lo, end, key,
                               [&](std::string_view k, uint32_t at) { return k < lineKey(at); });
    // Line numbers, the second one past the last match; the two are equal when the key isn't
    // there.
    return {static_cast<std::size_t>(lo - starts), static_cast<std::size_t>(hi - starts)};
}

bool JeLexicon::Has(std::string_view key) const {
    auto [lo, hi] = Range(key);
    return lo < hi;
}

std::vector<JeLexLine> JeLexicon::Find(std::string_view key) const {
    std::vector<JeLexLine> out;
    auto [lo, hi] = Range(key);
    std::string_view text = Text();
    const uint32_t* starts = LineStarts();
    std::size_t count = LineCount();
    for (std::size_t i = lo; i < hi; ++i) {
        // A line ends where the next one starts, and the last one at the end of the text.
        const std::size_t next = i + 1 < count ? starts[i + 1] : text.size();
        if (starts[i] >= next || next > text.size())
            continue;  // an index that does not fit this text
        std::string_view l = text.substr(starts[i], next - starts[i]);
        if (l.ends_with('\n'))
            l.remove_suffix(1);
        auto f = split(l, '\t');
        // Key, reading, source and at least one sense are required.
        if (f.size() < 4 || f[2].empty())
            continue;
        JeLexLine e;
        e.key = f[0];
        e.reading = f[1];
        e.source = f[2][0];
        // The third field is the source letter with an optional P after it: "EP" is a common entry
        // of source E.
        e.common = f[2].find('P') != std::string_view::npos;
        for (std::size_t s = 3; s < f.size(); ++s) {
            std::size_t bar = f[s].find('|');
            if (bar == std::string_view::npos)
                continue;
            JeSense sense{std::string(f[s].substr(0, bar)), {}};
            for (auto g : split(f[s].substr(bar + 1), '/'))
                sense.glosses.emplace_back(g);
            e.senses.push_back(std::move(sense));
        }
        out.push_back(std::move(e));
    }
    return out;
}

namespace {

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// A final consonant doubled before -ed and -ing: one short vowel before one
// consonant in a word of one syllable (stop, plan), never w, x or y.
bool doublesFinal(const std::string& w) {
    std::size_t n = w.size();
    if (n < 3 || isVowel(w[n - 1]) || w[n - 1] == 'w' || w[n - 1] == 'x' || w[n - 1] == 'y' ||
        !isVowel(w[n - 2]) || isVowel(w[n - 3]))
        return false;
    int vowels = 0;
    // Counts runs of vowels as syllables: "stop" has one and doubles its p, while "open" has two
    // and keeps a single n. "rain" was refused above, for the vowel before its i.
    for (std::size_t i = 0; i < n; ++i)
        vowels += isVowel(w[i]) && (i == 0 || !isVowel(w[i - 1]));
    return vowels == 1;
}

}  // namespace

// Serves as the plural when Plural finds no listed form. A final y or o changes the ending after a
// consonant but not after a vowel: city, cities but day, days; hero, heroes but radio, radios.
std::string je_english_s(const std::string& w) {
    if (w.empty())
        return w;
    char last = w.back();
    if (last == 'y' && w.size() > 1 && !isVowel(w[w.size() - 2]))
        return w.substr(0, w.size() - 1) + "ies";
    if (last == 's' || last == 'x' || last == 'z' || w.ends_with("ch") || w.ends_with("sh") ||
        (last == 'o' && w.size() > 1 && !isVowel(w[w.size() - 2])))
        return w + "es";
    return w + "s";
}

std::string je_english_ed(const std::string& w) {
    if (w.empty())
        return w;
    if (w.back() == 'e')
        return w + "d";
    // carry gives carried, while play has a vowel before its y and gets a plain -ed.
    if (w.back() == 'y' && w.size() > 1 && !isVowel(w[w.size() - 2]))
        return w.substr(0, w.size() - 1) + "ied";
    return doublesFinal(w) ? w + w.back() + "ed" : w + "ed";
}

std::string je_english_ing(const std::string& w) {
    if (w.empty())
        return w;
    // This comes before the rule for a final e, which would make "liing" of lie instead of lying.
    if (w.ends_with("ie"))
        return w.substr(0, w.size() - 2) + "ying";
    // The e stays in see (seeing) and dye (dyeing), and the length test keeps it in be (being).
    if (w.back() == 'e' && w.size() > 2 && !w.ends_with("ee") && !w.ends_with("ye"))
        return w.substr(0, w.size() - 1) + "ing";
    return doublesFinal(w) ? w + w.back() + "ing" : w + "ing";
}

namespace {

// Verbs whose past and participle are the verb itself; WordNet's exception
// list leaves them out.
bool unchangedInThePast(const std::string& verb) {
    static const char* const verbs[] = {"read",      "put",   "cut",    "set",    "let",  "hit",
                                        "shut",      "cost",  "hurt",   "spread", "quit", "upset",
                                        "broadcast", "input", "output", "burst",  "cast", "bet"};
    for (const char* v : verbs)
        if (verb == v)
            return true;
    return false;
}

}  // namespace

// A listed form goes first, then the unchanged verbs, then the spelling rule: with no line in the
// forms text, put stays put and stop becomes stopped. A v line must hold exactly two forms, the
// past and then the participle; otherwise it counts as not listed.
std::string JeLexicon::Past(const std::string& verb) const {
    std::vector<std::string_view> f;
    return FormFields('v', verb, &f) && f.size() == 2 ? std::string(f[0])
           : unchangedInThePast(verb)                 ? verb
                                                      : je_english_ed(verb);
}

// Takes the second form of the same line; without one, the past and the participle come out alike.
std::string JeLexicon::Participle(const std::string& verb) const {
    std::vector<std::string_view> f;
    return FormFields('v', verb, &f) && f.size() == 2 ? std::string(f[1])
           : unchangedInThePast(verb)                 ? verb
                                                      : je_english_ed(verb);
}

std::string JeLexicon::Plural(const std::string& noun) const {
    std::vector<std::string_view> f;
    // An n line counts when it holds exactly one form; any other noun gets the regular plural.
    return FormFields('n', noun, &f) && f.size() == 1 ? std::string(f[0]) : je_english_s(noun);
}

#include "jesrv/lexicon.h"

#include <algorithm>
#include <fstream>
#include <sstream>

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

void parseLine(std::string_view l, char source, std::vector<JeLexLine>& out) {
    std::size_t slash = findAscii(l, '/');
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
            if (!dropSense)
                e.senses.push_back({comp ? pos + (pos.empty() ? "" : ",") + "comp" : pos, {}});
        }
        std::string gloss = cleanGloss(item);
        if (dropSense || gloss.empty() || gloss.find("...") != std::string::npos)
            continue;
        e.senses.back().glosses.push_back(gloss);
    }
    std::erase_if(e.senses, [](const JeSense& s) { return s.glosses.empty(); });
    if (e.senses.empty())
        return;
    // Found under its reading too: first when it is usually written in kana,
    // else after the words written so (source R).
    if (e.reading != e.key && (usuallyKana || source == 'E')) {
        JeLexLine kana = e;
        kana.key = e.reading;
        if (!usuallyKana)
            kana.source = 'R';
        out.push_back(std::move(kana));
    }
    out.push_back(std::move(e));
}

std::string_view keyOf(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

int rank(const JeLexLine& e) {
    if (e.source == 'E')
        return e.common ? 0 : 1;
    if (e.source == 'R')
        return e.common ? 2 : 4;
    return e.source == 'C' ? 3 : 5;
}

}  // namespace

void je_lex_parse_edict(std::string_view sjis, char source, std::vector<JeLexLine>& out) {
    std::size_t from = 0;
    while (from < sjis.size()) {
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
    std::stable_sort(lines.begin(), lines.end(), [](const JeLexLine& a, const JeLexLine& b) {
        return a.key != b.key ? a.key < b.key : rank(a) < rank(b);
    });
    std::string out;
    for (const auto& e : lines) {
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

int JeLexicon::Load(const std::string& dir) {
    std::ifstream dict(dir + "/jedict.txt", std::ios::binary),
        forms(dir + "/jeforms.txt", std::ios::binary);
    if (!dict || !forms)
        return ST_FILE_OPEN;
    std::ostringstream d, f;
    d << dict.rdbuf();
    f << forms.rdbuf();
    Assign(d.str(), f.str());
    return ST_OK;
}

void JeLexicon::Assign(std::string dict, std::string_view forms) {
    text_ = std::move(dict);
    lines_.clear();
    for (std::size_t i = 0; i < text_.size();) {
        lines_.push_back(static_cast<unsigned>(i));
        std::size_t end = text_.find('\n', i);
        i = end == std::string::npos ? text_.size() : end + 1;
    }
    verbs_.clear();
    nouns_.clear();
    englishVerbs_.clear();
    for (auto l : split(forms, '\n')) {
        auto f = split(l, '\t');
        if (f.size() == 4 && f[0] == "v")
            verbs_[std::string(f[1])] = {std::string(f[2]), std::string(f[3])};
        else if (f.size() == 2 && f[0] == "b")
            englishVerbs_.emplace(f[1]);
        else if (f.size() == 3 && f[0] == "n")
            nouns_[std::string(f[1])] = std::string(f[2]);
    }
}

std::pair<std::size_t, std::size_t> JeLexicon::Range(std::string_view key) const {
    auto lineKey = [&](unsigned at) { return keyOf(std::string_view(text_).substr(at)); };
    auto lo = std::lower_bound(lines_.begin(), lines_.end(), key,
                               [&](unsigned at, std::string_view k) { return lineKey(at) < k; });
    auto hi = std::upper_bound(lo, lines_.end(), key,
                               [&](std::string_view k, unsigned at) { return k < lineKey(at); });
    return {lo - lines_.begin(), hi - lines_.begin()};
}

bool JeLexicon::Has(std::string_view key) const {
    auto [lo, hi] = Range(key);
    return lo < hi;
}

std::vector<JeLexLine> JeLexicon::Find(std::string_view key) const {
    std::vector<JeLexLine> out;
    auto [lo, hi] = Range(key);
    for (std::size_t i = lo; i < hi; ++i) {
        std::string_view l(text_.data() + lines_[i],
                           (i + 1 < lines_.size() ? lines_[i + 1] : text_.size()) - lines_[i]);
        if (l.ends_with('\n'))
            l.remove_suffix(1);
        auto f = split(l, '\t');
        if (f.size() < 4 || f[2].empty())
            continue;
        JeLexLine e;
        e.key = f[0];
        e.reading = f[1];
        e.source = f[2][0];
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
    for (std::size_t i = 0; i < n; ++i)
        vowels += isVowel(w[i]) && (i == 0 || !isVowel(w[i - 1]));
    return vowels == 1;
}

}  // namespace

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
    if (w.back() == 'y' && w.size() > 1 && !isVowel(w[w.size() - 2]))
        return w.substr(0, w.size() - 1) + "ied";
    return doublesFinal(w) ? w + w.back() + "ed" : w + "ed";
}

std::string je_english_ing(const std::string& w) {
    if (w.empty())
        return w;
    if (w.ends_with("ie"))
        return w.substr(0, w.size() - 2) + "ying";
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

std::string JeLexicon::Past(const std::string& verb) const {
    auto it = verbs_.find(verb);
    return it != verbs_.end()         ? it->second.first
           : unchangedInThePast(verb) ? verb
                                      : je_english_ed(verb);
}

std::string JeLexicon::Participle(const std::string& verb) const {
    auto it = verbs_.find(verb);
    return it != verbs_.end()         ? it->second.second
           : unchangedInThePast(verb) ? verb
                                      : je_english_ed(verb);
}

std::string JeLexicon::Plural(const std::string& noun) const {
    auto it = nouns_.find(noun);
    return it != nouns_.end() ? it->second : je_english_s(noun);
}

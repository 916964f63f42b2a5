// Character references and formatting tags kept whole through the server
// in markers, and the tags of a translated sentence put back in an order
// that nests.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "editor/pagetrans/page_internal.h"
#include "editor/phrase/tag_text.h"
#include "platform/text/convert.h"

namespace pagetrans {
namespace {

bool is_marker_at(std::string_view s, size_t i, char which) {
    return i + 1 < s.size() && s[i] == '\\' && s[i + 1] == which;
}

// The length of the character reference at `i` ("&name;", "&#123;",
// "&#x1F;"), 0 when none starts there.
size_t reference_length(std::string_view s, size_t i) {
    constexpr size_t kLongest = 32;
    if (s[i] != '&')
        return 0;
    size_t k = i + 1;
    const bool number = k < s.size() && s[k] == '#';
    const bool hex = number && k + 1 < s.size() && (s[k + 1] | 0x20) == 'x';
    k += number ? (hex ? 2 : 1) : 0;
    const size_t first = k;
    while (k < s.size() && k - i < kLongest) {
        const unsigned char c = static_cast<unsigned char>(s[k]);
        const bool ok = hex      ? std::isxdigit(c) != 0
                        : number ? std::isdigit(c) != 0
                                 : std::isalnum(c) != 0 && (k > first || std::isalpha(c) != 0);
        if (!ok)
            break;
        ++k;
    }
    return k > first && k < s.size() && s[k] == ';' ? k + 1 - i : 0;
}

// The length of the tag at `i` ('<', an optional '/', a letter, up to '>'
// with no '<' before it), 0 when none starts there.
size_t bare_tag_length(std::string_view s, size_t i) {
    size_t k = i + 1 + (i + 1 < s.size() && s[i + 1] == '/' ? 1 : 0);
    if (s[i] != '<' || k >= s.size() || std::isalpha(static_cast<unsigned char>(s[k])) == 0)
        return 0;
    const size_t gt = s.find('>', k);
    const size_t lt = s.find('<', k);
    return gt == s.npos || (lt != s.npos && lt < gt) ? 0 : gt + 1 - i;
}

// At a "\[" that starts a run the lifter keeps (a reference or a tag not
// lifted): the run's length through its "\]" (or to the end); else 0.
size_t kept_run_length(std::string_view s, size_t i) {
    const size_t k = i + 2;
    if (k >= s.size() || !(s[k] == '&' || (bare_tag_length(s, k) != 0 && !tag_is_liftable(s, k))))
        return 0;
    for (size_t q = k; q < s.size(); q += text_char_bytes(s, q))
        if (is_marker_at(s, q, ']'))
            return q + 2 - i;
    return s.size() - i;
}

// A tag of the text: its place, length, name (lower case) and kind.
struct Tag {
    size_t at = 0;
    size_t length = 0;
    std::string name;
    bool end = false;
};

// The tags of `s`: '<', an optional '/', a letter, then up to '>'.
std::vector<Tag> tags_of(std::string_view s) {
    std::vector<Tag> tags;
    for (size_t i = 0; i < s.size(); i += text_char_bytes(s, i)) {
        const size_t n = bare_tag_length(s, i);
        if (n == 0)
            continue;
        Tag tag{i, n, "", s[i + 1] == '/'};
        for (size_t k = i + (tag.end ? 2 : 1);
             k < i + n && std::isalnum(static_cast<unsigned char>(s[k])) != 0; ++k)
            tag.name += char(std::tolower(static_cast<unsigned char>(s[k])));
        tags.push_back(tag);
        i += n - 1;
    }
    return tags;
}

// How the tags of a text pair up: the end tags with no start before them,
// the start tags left open (both by name, in order), whether an end tag
// closed a start that was not the innermost open one (crossed pairs), the
// pairs made (indexes of start and end tag) and the names of every tag
// that is not in a pair or is in a crossed one.
struct Shape {
    std::vector<std::string> unmatchedEnds;
    std::vector<std::string> open;
    bool crossed = false;
    std::vector<std::pair<size_t, size_t>> pairs;
    std::vector<std::string> broken;
    std::vector<std::string> pairNames;  // sorted
    bool operator==(const Shape& o) const {
        return unmatchedEnds == o.unmatchedEnds && open == o.open && crossed == o.crossed &&
               pairNames == o.pairNames;
    }
};

// Names whose tags come without end tags.
bool is_void(const std::string& name) {
    static const char* const kVoid[] = {"img", "br", "hr", "wbr", "input", "area", "col", "embed"};
    return std::any_of(std::begin(kVoid), std::end(kVoid),
                       [&](const char* v) { return name == v; });
}

Shape shape_of(const std::vector<Tag>& tags) {
    Shape shape;
    std::vector<size_t> stack;
    for (size_t t = 0; t < tags.size(); ++t) {
        if (is_void(tags[t].name))
            continue;
        if (!tags[t].end) {
            stack.push_back(t);
            continue;
        }
        auto it = std::find_if(stack.rbegin(), stack.rend(),
                               [&](size_t s) { return tags[s].name == tags[t].name; });
        if (it == stack.rend()) {
            shape.unmatchedEnds.push_back(tags[t].name);
            shape.broken.push_back(tags[t].name);
            continue;
        }
        if (it != stack.rbegin()) {
            shape.crossed = true;
            for (auto k = stack.rbegin(); k != std::next(it); ++k)
                shape.broken.push_back(tags[*k].name);
        }
        shape.pairs.emplace_back(*it, t);
        shape.pairNames.push_back(tags[t].name);
        stack.erase(std::next(it).base());
    }
    for (size_t s : stack) {
        shape.open.push_back(tags[s].name);
        shape.broken.push_back(tags[s].name);
    }
    std::sort(shape.pairNames.begin(), shape.pairNames.end());
    return shape;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string protect_marks(const char* line) {
    const std::string_view s(line);
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (is_marker_at(s, i, '[') || is_marker_at(s, i, ']')) {
            // A run the reader marked already ("\[&amp;\]", "\[<em>\]") as it is.
            const size_t kept = s[i + 1] == '[' ? kept_run_length(s, i) : 0;
            const size_t n = kept != 0 ? kept : 2;
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        size_t n = reference_length(s, i);
        if (n == 0 && s[i] == '<' && !tag_is_liftable(s, i))
            n = bare_tag_length(s, i);
        if (n == 0) {
            n = text_char_bytes(s, i);
            out.append(s.substr(i, n));
        } else {
            out.append("\\[").append(s.substr(i, n)).append("\\]");
        }
        i += n;
    }
    return out;
}

bool nest_tags_like(std::string_view source, std::string& translation) {
    const std::vector<Tag> before = tags_of(source);
    const std::vector<Tag> after = tags_of(translation);
    const Shape want = shape_of(before);
    const Shape got = shape_of(after);
    if (got == want)
        return true;
    if (!want.broken.empty())
        return false;
    // Every tag of the source is in a pair. The tags of the names that came
    // back out of pairs leave the translation, and their source pairs go
    // around all of it, outermost first; the text keeps its order.
    std::string text;
    size_t from = 0;
    for (const Tag& t : after) {
        if (!contains(got.broken, t.name))
            continue;
        text.append(translation, from, t.at - from);
        from = t.at + t.length;
    }
    text.append(translation, from, std::string::npos);
    std::string starts, ends;
    std::vector<std::pair<size_t, size_t>> pairs = want.pairs;
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [open, close] : pairs) {
        if (!contains(got.broken, before[open].name))
            continue;
        starts.append(source.substr(before[open].at, before[open].length));
        ends.insert(0, source.substr(before[close].at, before[close].length));
    }
    std::string mended = starts + text + ends;
    if (!(shape_of(tags_of(mended)) == want))
        return false;
    translation = std::move(mended);
    return true;
}

}  // namespace pagetrans

// The substitution table is read the way a line reader with a 2051-byte
// buffer reads it: a longer line comes in pieces, each taken as a line.
#include "engine/gen/subst.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gen/chars.h"
#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

// Holds a list of ending pairs in memory and uses it to shorten katakana texts in place. Loading
// splits the file into pieces and keeps the first two words of each as a pair; applying walks the
// pairs in file order and stops at the first that fits. Both share the pair list and the enabled
// flag, so applying does nothing until a load has succeeded.
constexpr size_t kLinePiece = 2050;  // bytes of a line the reader takes at once

struct Pair {
    std::string english, japanese;
};

std::vector<Pair> g_pairs;
bool g_enabled = false;

// The returned views point into s, so its bytes must outlive them; no view is empty.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        out.push_back(s.substr(start, i - start));
    }
    return out;
}

// True when text ends with tail on a character boundary.
bool ends_on_char(std::string_view text, std::string_view tail) {
    if (tail.size() > text.size() || text.substr(text.size() - tail.size()) != tail)
        return false;
    // A Shift-JIS trail byte can look like a lead byte, so characters are stepped from the start;
    // overshooting `at` means the tail began inside a character.
    size_t i = 0, at = text.size() - tail.size();
    while (i < at)
        i += gen_char_len(text, i);
    return i == at;
}

}  // namespace

void gen_init_subst(const char* path) {
    gen_free_subst();
    std::string native;
    if (!path || !*path || path_resolve(path, native) != ST_OK)
        return;
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return;
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return;
    g_enabled = true;
    for (size_t pos = 0; pos < all.size();) {
        size_t nl = all.find('\n', pos);
        // A 3000-byte line gives pieces of 2050 and 950 bytes, and a word across the cut is split.
        size_t end = std::min(nl == std::string::npos ? all.size() : nl + 1, pos + kLinePiece);
        std::vector<std::string_view> w = words(std::string_view(all).substr(pos, end - pos));
        if (w.size() >= 2)
            g_pairs.push_back(Pair{std::string(w[0]), std::string(w[1])});
        pos = end;
    }
}

void gen_free_subst() {
    g_pairs.clear();
    g_pairs.shrink_to_fit();
    g_enabled = false;
}

int gen_subst_count() {
    return int(g_pairs.size());
}

void gen_apply_subst(char* text, const char* key) {
    if (!g_enabled || !text || !key)
        return;
    std::string_view t(text);
    if (t.size() <= 8 || !ends_on_char(t, "ー"))
        return;
    std::vector<std::string_view> keyWords = words(key);
    // Stays true for a key without words, which therefore leaves the text unchanged.
    bool name = true;
    for (std::string_view w : keyWords)
        name = name && std::isupper(static_cast<unsigned char>(w[0]));
    if (name)
        return;
    for (const Pair& p : g_pairs) {
        if (!ends_on_char(t, p.japanese))
            continue;
        for (std::string_view w : keyWords) {
            if (w.size() >= p.english.size() &&
                w.substr(w.size() - p.english.size()) == p.english) {
                // "ー" takes two bytes in Shift-JIS: the 14 bytes of コンピューター become 12.
                text[t.size() - 2] = '\0';
                return;
            }
        }
    }
}

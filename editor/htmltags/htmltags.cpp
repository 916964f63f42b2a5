/*
 * Finds the handling class of a tag by a binary search over a sorted name table, and scans
 * character references and prefixes byte by byte. The index from html_tag_lookup goes on to
 * html_tag_class or html_tag_name, which both accept its -1. No function keeps state between
 * calls. The scanners that take no length stop at the terminating zero byte, so their text needs
 * one.
 */
#include "editor/htmltags/htmltags.h"

#include <cstring>

namespace {

struct Tag {
    const char* name;
    int cls;
};

// Sorted in byte order.
constexpr Tag kTags[HTML_TAG_COUNT] = {
    {"a", 4},     {"abbrev", 9},   {"acronym", 9},   {"address", 9}, {"au", 9},       {"b", 9},
    {"base", 3},  {"basefont", 1}, {"big", 9},       {"body", 3},    {"br", 3},       {"center", 3},
    {"cite", 9},  {"code", 9},     {"dd", 3},        {"del", 9},     {"dfn", 9},      {"dl", 3},
    {"dt", 3},    {"em", 9},       {"font", 8},      {"frame", 3},   {"frameset", 3}, {"h1", 6},
    {"h2", 6},    {"h3", 6},       {"h4", 6},        {"h5", 6},      {"h6", 6},       {"head", 3},
    {"hr", 3},    {"html", 3},     {"i", 9},         {"img", 5},     {"ins", 9},      {"kbd", 9},
    {"lang", 9},  {"li", 3},       {"math", 2},      {"menu", 3},    {"meta", 7},     {"ol", 3},
    {"p", 3},     {"person", 9},   {"plaintext", 2}, {"pre", 2},     {"q", 9},        {"s", 9},
    {"samp", 9},  {"script", 2},   {"select", 2},    {"small", 9},   {"strong", 9},   {"style", 1},
    {"sub", 9},   {"sup", 9},      {"tab", 9},       {"table", 3},   {"td", 3},       {"th", 3},
    {"title", 2}, {"tr", 3},       {"tt", 9},        {"u", 9},       {"ul", 3},       {"var", 9},
};

constexpr int kMaxName = 40;

bool is_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

int html_tag_lookup(const char* text, int length, int* isEnd) {
    int i = 0;
    if (i < length && text[i] == '<')
        ++i;
    *isEnd = i < length && text[i] == '/';
    if (*isEnd)
        ++i;
    char name[kMaxName + 1];
    int n = 0;
    for (; i < length && is_alnum(text[i]); ++i) {
        // Checked before storing: 40 characters still fit, a 41st ends the lookup, and the last
        // slot of the buffer stays free for the zero byte.
        if (n == kMaxName)
            return -1;
        name[n++] = lower(text[i]);
    }
    name[n] = 0;
    int lo = 0, hi = HTML_TAG_COUNT - 1;
    // An empty name, as from "<!--", skips the search and gives -1. The search relies on the
    // table's byte order, so a new entry must go in at its sorted place.
    while (n > 0 && lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = std::strcmp(name, kTags[mid].name);
        if (c == 0)
            return mid;
        (c < 0 ? hi : lo) = c < 0 ? mid - 1 : mid + 1;
    }
    return -1;
}

int html_tag_class(int index) {
    return index >= 0 && index < HTML_TAG_COUNT ? kTags[index].cls : HTML_BLOCK;
}

const char* html_tag_name(int index) {
    return index >= 0 && index < HTML_TAG_COUNT ? kTags[index].name : "";
}

int html_entity_length(const char* text) {
    if (text[0] != '&')
        return 0;
    int i = 1;
    if (text[i] == '#') {
        ++i;
        while (text[i] >= '0' && text[i] <= '9')
            ++i;
    } else if (is_alpha(text[i])) {
        while (is_alnum(text[i]))
            ++i;
    } else {
        return 0;
    }
    // The semicolon is optional but counted: "&#65;" gives 5, "&lt" gives 3.
    if (text[i] == ';')
        ++i;
    return i;
}

int starts_with_nocase(const char* text, const char* prefix) {
    // A text shorter than the prefix fails at its zero byte, which differs from the prefix byte
    // there, so nothing past its end is read.
    for (size_t i = 0; prefix[i]; ++i) {
        const auto p = static_cast<unsigned char>(prefix[i]);
        const auto t = static_cast<unsigned char>(text[i]);
        if (p < 0x80 && t < 0x80) {
            if (lower(char(p)) != lower(char(t)))
                return 0;
        } else if (p != t) {
            return 0;
        } else if ((p >= 0x81 && p <= 0x9F) || (p >= 0xE0 && p <= 0xFC)) {
            // A double-byte character: its second byte exactly too.
            if (!prefix[i + 1])
                return 1;
            // Letter case must not be folded here, since a second byte can lie in the ASCII letter
            // range: 0x83 0x41 and 0x83 0x61 are different characters.
            if (prefix[i + 1] != text[i + 1])
                return 0;
            ++i;
        }
    }
    return 1;
}

std::string html_escaped(std::string_view text, bool attribute) {
    std::string out;
    // A lower bound: each input byte yields at least one output byte, and references make the
    // string grow further.
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            default:
                out += c;
        }
    }
    return out;
}

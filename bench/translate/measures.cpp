#include "bench/translate/measures.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/text/convert.h"

namespace {

// The characters of a Shift-JIS text without its blanks.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = text_char_bytes(text, i);
        std::string_view c = text.substr(i, n);
        i += n;
        bool blank = c == " " || c == "\t" || c == "\r" || c == "\n" || c == "\x81\x40";
        if (!blank)
            out.push_back(c);
    }
    return out;
}

std::map<std::string, long> ngrams(const std::vector<std::string_view>& chars, int n) {
    std::map<std::string, long> out;
    for (std::size_t i = 0; i + n <= chars.size(); ++i) {
        std::string gram;
        for (int k = 0; k < n; ++k)
            gram += chars[i + k];
        ++out[gram];
    }
    return out;
}

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first run of ASCII letters of a Shift-JIS text for which `wanted`
// holds (the trail byte of a double-byte character is no letter); empty when
// there is none.
template <class Wanted>
std::string_view first_word(std::string_view text, Wanted wanted) {
    for (std::size_t i = 0; i < text.size();) {
        if (!is_letter(text[i])) {
            i += text_char_bytes(text, i);
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && is_letter(text[end]))
            ++end;
        if (wanted(text.substr(i, end - i)))
            return text.substr(i, end - i);
        i = end;
    }
    return {};
}

// Whether the word, a view into text, stands in a run of ASCII written as the
// source writes it: an option (-v, --all), a path from the root or home, a
// URL or e-mail address, a file name with its extension (foo.txt), an
// assignment (LANG=C), a variable ($HOME) or a version (v1.2, rc1). A run is
// bounded by blanks, double-byte characters and brackets; an abbreviation's
// dots (e.g.) make no file name, words joined by a slash (file/dir) or a
// number and a word (512-blocks) no code.
bool in_code(std::string_view text, std::string_view word) {
    const std::size_t at = std::size_t(word.data() - text.data());
    std::size_t begin = 0, i = 0;
    while (i <= at) {
        const std::size_t n = text_char_bytes(text, i);
        if (n > 1 || std::strchr(" \t\r\n()[]{}\"',;", text[i]))
            begin = i + n;
        i += n;
    }
    std::size_t end = at;
    while (end < text.size() && text_char_bytes(text, end) == 1 &&
           !std::strchr(" \t\r\n()[]{}\"',;", text[end]))
        ++end;
    std::string_view run = text.substr(begin, end - begin);
    while (!run.empty() && std::strchr(".:!?", run.back()))
        run.remove_suffix(1);
    if (run.find_first_of("@_$=<>\\") != std::string_view::npos || run[0] == '-' || run[0] == '/' ||
        run[0] == '~' || run.find("://") != std::string_view::npos)
        return true;
    // A digit beside a letter (rc1, ext4, 10MiB); a number before a hyphen
    // and a word (512-blocks) is English.
    for (std::size_t i = 1; i < run.size(); ++i)
        if ((std::isdigit(static_cast<unsigned char>(run[i])) && is_letter(run[i - 1])) ||
            (is_letter(run[i]) && std::isdigit(static_cast<unsigned char>(run[i - 1]))))
            return true;
    // A dot between a letter and a word of two letters or more (foo.txt,
    // sources.list), which an abbreviation (e.g., i.e) does not have.
    for (std::size_t dot = run.find('.'); dot != std::string_view::npos;
         dot = run.find('.', dot + 1))
        if (dot > 0 && dot + 2 < run.size() && is_letter(run[dot - 1]) && is_letter(run[dot + 1]) &&
            is_letter(run[dot + 2]))
            return true;
    return false;
}

}  // namespace

ChrfCounts& ChrfCounts::operator+=(const ChrfCounts& other) {
    for (int n = 0; n < CHRF_ORDER; ++n) {
        output[n] += other.output[n];
        reference[n] += other.reference[n];
        matched[n] += other.matched[n];
    }
    return *this;
}

ChrfCounts chrf_count(std::string_view output, std::string_view reference) {
    ChrfCounts counts;
    std::vector<std::string_view> out = characters(output), ref = characters(reference);
    for (int n = 1; n <= CHRF_ORDER; ++n) {
        std::map<std::string, long> o = ngrams(out, n), r = ngrams(ref, n);
        for (const auto& [gram, count] : o) {
            counts.output[n - 1] += count;
            auto found = r.find(gram);
            if (found != r.end())
                counts.matched[n - 1] += std::min(count, found->second);
        }
        for (const auto& entry : r)
            counts.reference[n - 1] += entry.second;
    }
    return counts;
}

double chrf_score(const ChrfCounts& counts) {
    double precision = 0, recall = 0;
    int orders = 0;
    for (int n = 0; n < CHRF_ORDER; ++n) {
        if (counts.output[n] == 0 && counts.reference[n] == 0)
            continue;
        ++orders;
        if (counts.output[n] > 0)
            precision += double(counts.matched[n]) / double(counts.output[n]);
        if (counts.reference[n] > 0)
            recall += double(counts.matched[n]) / double(counts.reference[n]);
    }
    if (orders == 0)
        return 0;
    precision /= orders;
    recall /= orders;
    const double b2 = CHRF_BETA * CHRF_BETA;
    if (precision + recall == 0)
        return 0;
    return 100 * (1 + b2) * precision * recall / (b2 * precision + recall);
}

std::string_view english_left(std::string_view output, std::string_view kept) {
    return first_word(output, [&](std::string_view w) {
        return w.size() >= 2 && w[0] >= 'a' && w[0] <= 'z' && !in_code(output, w) &&
               first_word(kept, [&](std::string_view k) { return k == w; }).empty();
    });
}

#include "bench/translate/measures.h"

#include <algorithm>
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

std::string_view english_left(std::string_view output) {
    for (std::size_t i = 0; i < output.size();) {
        if (!is_letter(output[i])) {
            i += text_char_bytes(output, i);
            continue;
        }
        std::size_t end = i;
        while (end < output.size() && is_letter(output[end]))
            ++end;
        if (end - i >= 2 && output[i] >= 'a' && output[i] <= 'z')
            return output.substr(i, end - i);
        i = end;
    }
    return {};
}

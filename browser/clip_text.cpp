#include "browser/clip_text.h"

#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// The bytes of the UTF-8 character at s[i] when they form one, else 1.
std::size_t utf8_length(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || i + n > s.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

// Converts a character at a time, a "?" for each that has no form.
std::string to_sjis_lenient(std::string_view utf8) {
    std::string out, one;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = utf8_length(utf8, i);
        out += text_to_sjis(utf8.substr(i, n), one) == ST_OK ? one : "?";
        i += n;
    }
    return out;
}

}  // namespace

std::string clip_text_from_utf8(std::string_view utf8, std::size_t maxBytes) {
    std::string lines;
    lines.reserve(utf8.size() + utf8.size() / 16);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue;  // the LF after it writes the pair
        if (utf8[i] == '\r' || utf8[i] == '\n')
            lines += "\r\n";
        else if (utf8[i] != '\0')
            lines += utf8[i];
    }
    std::string sjis;
    if (text_to_sjis(lines, sjis) != ST_OK)
        sjis = to_sjis_lenient(lines);
    sjis.resize(text_fit(sjis, maxBytes));
    if (!sjis.empty() && sjis.back() == '\r')
        sjis.pop_back();  // a line end cut in two
    return sjis;
}

/*
 * Prepares page text for the clipboard: every line end becomes CR LF, then the text is converted
 * to Shift-JIS and cut to maxBytes.
 */
#include "browser/clip_text.h"

#include "platform/text/convert.h"

std::string clip_text_from_utf8(std::string_view utf8, std::size_t maxBytes) {
    std::string lines;
    // The extra sixteenth leaves room for single line ends that grow to two bytes.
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
    text_to_sjis_marked(lines, "?", sjis);
    sjis.resize(text_fit(sjis, maxBytes));
    if (!sjis.empty() && sjis.back() == '\r')
        sjis.pop_back();  // a line end cut in two
    return sjis;
}

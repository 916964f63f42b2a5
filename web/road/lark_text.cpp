// The text helpers of the browser commands.
#include "web/road/lark_text.h"

#include <cctype>

#include "platform/text/convert.h"

namespace lark_text {

// Turns text captured from a browser into usable text by scanning Shift-JIS bytes: one function
// builds a look-up word, the other cuts out image marks.
bool is_blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace lark_text

std::string clean_lookup_word(std::string_view source, size_t limit) {
    using namespace lark_text;
    std::string word;
    size_t i = 0;
    while (i < source.size() && is_blank(source[i]))
        ++i;
    bool afterDouble = false;
    while (i < source.size() && word.size() < limit) {
        char c = source[i];
        // Lead bytes are tested before blanks so that a trail byte is consumed with its lead and
        // never judged alone. With limit 5, "abcd" ends before a double-byte character, since 4 +
        // 2 > 5.
        if (text_is_lead(c)) {
            // A lead byte without its trail byte, or a character that does
            // not fit, ends the word.
            if (i + 1 >= source.size() || word.size() + 2 > limit)
                break;
            word.append(source.substr(i, 2));
            i += 2;
            afterDouble = true;
        } else if (is_blank(c)) {
            while (i < source.size() && is_blank(source[i]))
                ++i;
            if (!afterDouble)
                word.push_back(' ');
            afterDouble = false;
        } else {
            word.push_back(c);
            ++i;
            afterDouble = false;
        }
    }
    if (!word.empty() && word.back() == ' ')
        word.pop_back();
    return word;
}

std::string remove_image_marks(std::string text) {
    static const std::string kMark = "<画像";
    for (;;) {
        size_t start = text.find(kMark);
        if (start == std::string::npos)
            break;
        // '>' is 0x3E, below the Shift-JIS trail bytes, so this byte search cannot stop inside a
        // character.
        size_t end = text.find('>', start + kMark.size());
        if (end == std::string::npos)
            break;
        // Each pass shortens the text, so the loop ends.
        text.erase(start, end - start + 1);
    }
    return text;
}

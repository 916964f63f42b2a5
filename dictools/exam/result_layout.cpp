/*
 * Breaks result lines into display lines that fit a width, and finds the word around a byte
 * position. Build walks the chosen lines of a ResultList, takes each line's font and indent from
 * kind_style and records through Add where each piece starts and how long it is. The display lines
 * hold positions and no text, so they must be built again when the list or the width changes. Text
 * is read forward from its start, since a Shift-JIS trail byte can look like a lead byte.
 */
#include "dictools/exam/result_layout.h"

#include <algorithm>

#include "editor/sjis/sjis.h"
#include "platform/text/convert.h"

namespace {

constexpr int kColorRed = 1, kColorGreen = 2, kColorDarkGreen = 7;

bool double_byte(const std::string& text, std::size_t at) {
    return text_char_bytes(text.c_str() + at) == 2;
}

uint16_t cell_at(const std::string& text, std::size_t at) {
    // A single byte goes into the high half, so `A` gives 0x4100, and a double-byte character
    // fills both: あ gives 0x82A0.
    const auto lead = static_cast<unsigned char>(text[at]);
    return double_byte(text, at)
               ? static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(text[at + 1]))
               : static_cast<uint16_t>(lead << 8);
}

// Classes of characters for the word under a double click.
enum CharClass { kWord, kBreak, kHiragana, kKatakana, kMark, kKanji, kSymbol };

CharClass char_class(const std::string& text, std::size_t at) {
    const uint16_t cell = cell_at(text, at);
    if (!double_byte(text, at))
        return IsBreakChar(cell) ? kBreak : kWord;
    if (cell == 0x815B || cell == 0x8160 || cell == 0x8145)  // ー ～ ・
        return kMark;
    if (cell >= 0x829F && cell <= 0x82F1)
        return kHiragana;
    if (cell >= 0x8340 && cell <= 0x8396)
        return kKatakana;
    // The tests go by rising code, so cells from 0x889F on count as kanji. Double-byte characters
    // outside the ranges, such as full-width letters and digits, are kSymbol.
    if (cell >= 0x889F)
        return kKanji;
    return kSymbol;
}

// The start of the character that holds byte `at`.
std::size_t char_start(const std::string& text, std::size_t at) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto n = static_cast<std::size_t>(text_char_bytes(text.c_str() + i));
        if (i + n > at)
            break;
        i += n;
    }
    return i;
}

}  // namespace

KindStyle kind_style(int kind, bool examples) {
    switch (kind) {
        case RK_HEADER:
            return {RF_UNDERLINED, false, "※", 0, MA_NONE};
        case RK_SECTION:
            return {RF_BOLD, false, nullptr, 0, MA_NONE};
        case RK_EXAMPLE_JA:
        case RK_COLLECTION_STAR:
            return {RF_BOLD, false, "■", examples ? kColorDarkGreen : kColorGreen, MA_NONE};
        case RK_EXAMPLE_EN:
        case RK_COLLECTION_PERCENT:
            return {RF_NORMAL, true, "●", kColorRed, MA_INSERT};
        case RK_USER_EXAMPLE_JA:
            return {RF_BOLD, false, "■", kColorRed, MA_DELETE};
        default:
            return {};
    }
}

bool ResultLayout::Add(const DisplayLine& line) {
    if (lines_.size() >= kMaxLines)
        return false;
    if (lines_.size() == lines_.capacity())
        lines_.reserve(lines_.size() + 1000);
    lines_.push_back(line);
    return true;
}

// Lines first to last are numbered from 1 and clipped to the list. When Add refuses a line at
// kMaxLines, the layout is emptied and kTooLong returned, so no partial layout is left.
int ResultLayout::Build(const ResultList& list, int first, int last, int textWidth, int indent,
                        const Measure& measure) {
    lines_.clear();
    const auto& logical = list.lines();
    for (int n = std::max(first, 1); n <= last && n <= static_cast<int>(logical.size()); ++n) {
        const ResultList::Line& l = logical[static_cast<std::size_t>(n - 1)];
        // The examples argument changes only a colour, which the layout does not use, so false
        // serves here.
        const KindStyle style = kind_style(l.kind, false);
        const int width = textWidth - (style.indented ? indent : 0);
        const std::string& text = l.text;
        const auto kind = static_cast<std::int16_t>(l.kind);
        const int size = static_cast<int>(std::min<std::size_t>(text.size(), 0xFFFF));
        // Such a line still gets one display line, of length zero and kind RK_TEXT.
        if (size == 0 || l.kind == RK_TEXT || width < 1) {
            if (!Add({n, 0, 0, RK_TEXT, 1}))
                return lines_.clear(), kTooLong;
            continue;
        }
        if (measure(text.c_str(), size, style.font) <= width) {
            if (!Add({n, 0, static_cast<std::uint16_t>(size), kind, 1}))
                return lines_.clear(), kTooLong;
            continue;
        }
        // Breaks fall after a double-byte or a single-byte break character,
        // and before a double-byte character that follows a single-byte one.
        std::uint16_t index = 1;
        int start = 0, used = 0, brk = -1;
        bool prevDouble = false;
        const auto width_of = [&](int from, int to) {
            return measure(text.c_str() + from, to - from, style.font);
        };
        for (int i = 0; i < size;) {
            const bool isDouble = double_byte(text, static_cast<std::size_t>(i));
            const int bytes = isDouble && i + 1 < size ? 2 : 1;
            if (isDouble && !prevDouble && i > start)
                brk = i;
            const int w = width_of(i, i + bytes);
            // The test i > start gives a display line at least one character, even one wider than
            // the line.
            if (used + w > width && i > start) {
                // The line ends at the last break point, or before the overflowing character when
                // there is none. With width 4, single-byte characters 1 wide and double-byte ones
                // 2, `abc日本` becomes `abc` and `日本`. Characters between the break and i move to
                // the next line, so their width is measured again into used.
                const int end = brk > start ? brk : i;
                if (!Add({n, start, static_cast<std::uint16_t>(end - start), kind, index++}))
                    return lines_.clear(), kTooLong;
                start = end;
                used = width_of(start, i);
                brk = -1;
            }
            used += w;
            if (isDouble || IsBreakChar(cell_at(text, static_cast<std::size_t>(i))))
                brk = i + bytes;
            prevDouble = isDouble;
            i += bytes;
        }
        if (!Add({n, start, static_cast<std::uint16_t>(size - start), kind, index}))
            return lines_.clear(), kTooLong;
    }
    return 0;
}

// The result is a half-open byte range, empty when `at` is past the end or on a break character.
std::pair<std::size_t, std::size_t> word_at(const std::string& text, std::size_t at) {
    if (at >= text.size())
        return {at, at};
    const std::size_t start = char_start(text, at);
    const auto step = [&](std::size_t i) {
        return i + static_cast<std::size_t>(text_char_bytes(text.c_str() + i));
    };
    CharClass cls = char_class(text, start);
    if (cls == kBreak)
        return {start, start};
    if (cls == kMark) {
        // A mark takes the class of the kana run it stands in.
        std::size_t before = start, after = step(start);
        // The scan leaves before at the last character in front that is not a mark; that side is
        // asked first, then the one after. A click on ー in `ラーメン` takes katakana from ラ, and the
        // whole word is returned.
        for (std::size_t i = 0; i < start; i = step(i))
            if (char_class(text, i) != kMark)
                before = i;
        while (after < text.size() && char_class(text, after) == kMark)
            after = step(after);
        const auto kana = [](CharClass c) { return c == kHiragana || c == kKatakana; };
        if (before < start && kana(char_class(text, before)))
            cls = char_class(text, before);
        else if (after < text.size() && kana(char_class(text, after)))
            cls = char_class(text, after);
    }
    // A symbol, or a mark with no kana beside its run, is returned alone.
    if (cls == kSymbol || cls == kMark)
        return {start, step(start)};
    const auto joins = [&](CharClass c) {
        return c == cls || ((cls == kHiragana || cls == kKatakana) && c == kMark);
    };
    std::size_t first = 0;
    // A character that does not join moves first past itself, so first ends at the start of the
    // run that reaches the clicked character.
    for (std::size_t i = 0; i < start; i = step(i))
        if (!joins(char_class(text, i)))
            first = step(i);
    std::size_t last = step(start);
    while (last < text.size() && joins(char_class(text, last)))
        last = step(last);
    return {first, last};
}

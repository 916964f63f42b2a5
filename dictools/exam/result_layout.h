// The layout of the example viewer: the lines of one page of an example
// list broken into display lines that fit a width, how each line kind is
// drawn, and the word under a double click. Widths come from a measuring
// function, so the layout is the same on any surface.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dictools/search/result_list.h"

// Fonts of the viewer.
enum ResultFont : int { RF_NORMAL = 0, RF_BOLD = 1, RF_UNDERLINED = 2, RF_FONTS = 3 };

// What a margin click on a line of a kind does.
enum MarginAction : int { MA_NONE = 0, MA_INSERT = 1, MA_DELETE = 2 };

// How a line kind is drawn.
struct KindStyle {
    int font = RF_NORMAL;
    bool indented = false;
    const char* mark = nullptr;  // the margin mark of its first display line
    int markColor = 0;           // index of the viewer's colour table
    MarginAction action = MA_NONE;
};
// `examples` tells whether the list is an example search (its English
// headings marked in dark green).
KindStyle kind_style(int kind, bool examples);

struct DisplayLine {
    std::int32_t line = 0;    // logical line of the list, from 1
    std::int32_t offset = 0;  // first byte within the logical line's text
    std::uint16_t length = 0;
    std::int16_t kind = RK_TEXT;
    std::uint16_t index = 1;  // display line within its logical line, from 1
};

class ResultLayout {
public:
    static constexpr std::size_t kMaxLines = 20000;
    static constexpr int kTooLong = -1000;
    // Width of `length` bytes of text in a font.
    using Measure = std::function<int(const char* text, int length, int font)>;

    // Lays out logical lines first .. last (from 1) of `list` in
    // `textWidth` pixels, indenting by `indent`: 0, or kTooLong (and no
    // display lines) when the page needs more than kMaxLines.
    int Build(const ResultList& list, int first, int last, int textWidth, int indent,
              const Measure& measure);
    void Clear() { lines_.clear(); }

    int Count() const { return static_cast<int>(lines_.size()); }
    // Display line n, from 1.
    const DisplayLine& At(int n) const { return lines_[static_cast<std::size_t>(n - 1)]; }
    const std::vector<DisplayLine>& lines() const { return lines_; }

private:
    bool Add(const DisplayLine& line);
    std::vector<DisplayLine> lines_;
};

// The bytes [first, last) of the word at byte `at` of a line: a run of
// single-byte word characters, of kanji, or of hiragana or katakana (with
// the marks ー ～ ・ inside it); another double-byte character alone. A break
// character gives an empty range.
std::pair<std::size_t, std::size_t> word_at(const std::string& text, std::size_t at);

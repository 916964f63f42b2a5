// Line breaking of one sentence for the layout.
#include <algorithm>

#include "editor/layout/edit_layout.h"
#include "editor/sjis/sjis.h"

namespace {

bool double_byte(uint16_t cell) {
    return (cell & 0xFF) != 0;
}

// The last character of each line of one side.
std::vector<int> break_side(const BreakSide& side, const std::function<int(uint16_t)>& measure,
                            int tabStop) {
    std::vector<int> ends;
    int start = 1;
    while (start <= side.length) {
        int x = 0;
        int lastBreak = 0;
        int i = start;
        for (; i <= side.length; ++i) {
            uint16_t c = side.cells[i - 1];
            int w = tabStop > 0 && c == ('\t' << 8) ? tabStop - x % tabStop : measure(c);
            if (x + w > side.width)
                break;
            x += w;
            // A line may end after a break character (every double-byte one
            // is), and where single-byte and double-byte text meet; never
            // before a character that may not start a line (。、」 ...) nor
            // after one that may not end it (「 ...).
            const bool next = i < side.length;
            if ((IsBreakChar(c) || (next && double_byte(c) != double_byte(side.cells[i]))) &&
                !IsNoLineEnd(c) && !(next && IsNoLineStart(side.cells[i])))
                lastBreak = i;
        }
        if (i > side.length) {
            ends.push_back(side.length);
            break;
        }
        if (i == start)  // the first character alone passes the width
            break;
        int end = lastBreak >= start ? lastBreak : i - 1;
        ends.push_back(end);
        start = end + 1;
    }
    return ends;
}

// The ends of each line of the sides broken in step (-1 where a side has
// no more lines), without the closing blank line.
std::vector<std::pair<int, int>> break_lines(const BreakSide* sides, int sideCount,
                                             const std::function<int(uint16_t)>& measure,
                                             int tabStop) {
    std::vector<int> ends[2];
    size_t lines = 0;
    for (int s = 0; s < std::min(sideCount, 2); ++s) {
        ends[s] = break_side(sides[s], measure, tabStop);
        lines = std::max(lines, ends[s].size());
    }
    std::vector<std::pair<int, int>> out(lines);
    for (size_t k = 0; k < lines; ++k)
        out[k] = {k < ends[0].size() ? ends[0][k] : -1, k < ends[1].size() ? ends[1][k] : -1};
    return out;
}

int add_lines(EditLayout& layout, uint32_t sentence,
              const std::vector<std::pair<int, int>>& lines) {
    layout.ClearLineTable();
    for (const auto& [end1, end2] : lines)
        layout.AddLine(sentence, end1, end2);
    layout.AddLine(sentence, -1, -1);
    return std::max(static_cast<int>(lines.size()) + 1, 2);
}

}  // namespace

int BreakIntoLines(EditLayout& layout, uint32_t sentence, const BreakSide* sides, int sideCount,
                   const std::function<int(uint16_t)>& measure, int tabStop) {
    return add_lines(layout, sentence, break_lines(sides, sideCount, measure, tabStop));
}

bool LineBreakMemo::Entry::Matches(uint32_t n, const BreakSide* sides, int count, int key,
                                   int stop) const {
    if (sentence != n || sideCount != count || measureKey != key || tabStop != stop)
        return false;
    for (int s = 0; s < count; ++s)
        if (widths[s] != sides[s].width ||
            !std::equal(cells[s].begin(), cells[s].end(), sides[s].cells,
                        sides[s].cells + sides[s].length))
            return false;
    return true;
}

int LineBreakMemo::Break(EditLayout& layout, uint32_t sentence, const BreakSide* sides,
                         int sideCount, int measureKey, const std::function<int(uint16_t)>& measure,
                         int tabStop) {
    sideCount = std::clamp(sideCount, 0, 2);
    Entry& e = entries_[sentence % kSlots];
    if (e.Matches(sentence, sides, sideCount, measureKey, tabStop))
        return add_lines(layout, sentence, e.lines);
    e.sentence = sentence;
    e.sideCount = sideCount;
    e.measureKey = measureKey;
    e.tabStop = tabStop;
    for (int s = 0; s < 2; ++s) {
        const bool used = s < sideCount;
        e.widths[s] = used ? sides[s].width : 0;
        e.cells[s].assign(used ? sides[s].cells : nullptr,
                          used ? sides[s].cells + sides[s].length : nullptr);
    }
    e.lines = break_lines(sides, sideCount, measure, tabStop);
    return add_lines(layout, sentence, e.lines);
}

void LineBreakMemo::Clear() {
    for (Entry& e : entries_)
        e = Entry{};
}

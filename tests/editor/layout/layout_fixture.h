// A text model and a window that breaks its sentences with the cell metrics
// of the tests: single-byte characters 8 pixels, double-byte 16, rows 16.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/layout/edit_layout.h"
#include "editor/sjis/sjis.h"
#include "editor/textmodel/text_model.h"

constexpr uint16_t kPaneStyle = 0x12FE;  // wrapped, two sides side by side, both columns
constexpr int kMargin = 3;

inline int cell_width(uint16_t cell) {
    return (cell & 0xFF) != 0 ? 16 : 8;
}

inline SentenceBuffer text_buffer(const std::string& s) {
    SentenceBuffer b(2047, SB_FLAGS);
    b.SetString(s.c_str());
    return b;
}

class FakeWindow : public LayoutWindow {
public:
    FakeWindow(uint16_t style, const std::vector<std::pair<std::string, std::string>>& sentences)
        : model(style) {
        for (size_t i = 0; i < sentences.size(); ++i)
            model.InsertPair(static_cast<uint32_t>(i), text_buffer(sentences[i].first),
                             text_buffer(sentences[i].second), nullptr, 0, 0);
    }
    // A layout whose sides have `textWidth` pixels of text each and `rows`
    // visible rows (wrapped, side by side, both columns).
    void MakeLayout(uint16_t style, int textWidth, int rows) {
        // lock 8 + 3, numbers (3 + 16) * 2, then two sides of textWidth + 2 * margin.
        int width = 11 + 38 + 2 * (textWidth + 2 * kMargin);
        if ((style & LAYOUT_SIDE_BY_SIDE) == 0)
            width = 11 + 38 + textWidth + 2 * kMargin;
        layout = std::make_unique<EditLayout>(this, &model, style, 8, 8, 16, 0, width,
                                              rows * 16 + 2 * kMargin, kMargin, 0, 20000);
    }
    void SetText(uint32_t k, int side, const std::string& text) {
        model.SetSentenceText(k, text_buffer(text), side, 0);
    }

    int BreakSentence(uint32_t sentence) override {
        ++breaks;
        SentenceBuffer text[2] = {SentenceBuffer(2047, SB_FLAGS), SentenceBuffer(2047, SB_FLAGS)};
        BreakSide sides[2];
        int count = (layout->Style() & LAYOUT_SIDE_BY_SIDE) != 0 ? 2 : 1;
        for (int s = 0; s < count; ++s) {
            model.GetSentence(sentence, text[s], s);
            const uint16_t* words = nullptr;
            text[s].GetArray(0, &words);
            sides[s] = BreakSide{words + 1, text[s].GetLength(), layout->TextWidth(s)};
        }
        return BreakIntoLines(*layout, sentence, sides, count, cell_width, 0);
    }
    // Words end at break characters (those with mask bits excepted).
    int FindWordBoundary(uint32_t sentence, int position, int direction, uint16_t mask,
                         int side) override {
        SentenceBuffer text(2047, SB_FLAGS);
        model.GetSentence(sentence, text, side);
        const uint16_t* words = nullptr;
        text.GetArray(0, &words);
        int length = text.GetLength();
        auto ends = [&](int p) { return IsBreakChar(words[p]) && (text.GetAttr(p) & mask) == 0; };
        if (direction < 0) {
            for (int p = std::min(position, length); p >= 1; --p)
                if (ends(p))
                    return p + 1;
            return 1;
        }
        for (int p = std::max(position, 1); p <= length; ++p)
            if (ends(p))
                return p - 1;
        return length;
    }

    TextModel model;
    std::unique_ptr<EditLayout> layout;
    int breaks = 0;
};

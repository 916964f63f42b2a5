// Reads a page through the splitter in HTML mode and collects what the HTML
// reader hands over: each block with the gap in front of it, and the tail gap.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "editor/htmlread/htmlread.h"

// Feeds a page to the splitter in pieces and takes out finished blocks after each piece, so blocks
// are collected while input still arrives. Each HtmlBlock pairs the reader's gap buffer with its
// lines buffer, both read by length, and HtmlRead keeps the pairs in page order. Whatever the gap
// buffer still holds after the last take becomes the tail.
struct HtmlBlock {
    std::string gap;
    std::string block;
    bool operator==(const HtmlBlock& o) const { return gap == o.gap && block == o.block; }
};
inline std::ostream& operator<<(std::ostream& os, const HtmlBlock& b) {
    return os << "{gap \"" << b.gap << "\", block \"" << b.block << "\"}";
}

struct HtmlRead {
    std::vector<HtmlBlock> blocks;
    std::string tail;
    bool html = false;
};

inline HtmlRead read_html(const std::string& page, size_t piece = 4000, int options = 3) {
    HtmlRead result;
    SplitSettings settings;
    split_settings_init(&settings);
    settings.detectCode = 1;
    TextSplitter* sp = split_create(&settings);
    split_set_options(sp, options);
    SentenceReader* rd = sentreader_create(sp);
    auto take = [&] {
        while (html_take_block(sp, rd) == 1)
            result.blocks.push_back(
                {std::string(rd->gapText.data ? rd->gapText.data : "", size_t(rd->gapText.length)),
                 std::string(rd->lines.data, size_t(rd->lines.length))});
    };
    for (size_t at = 0; at < page.size(); at += piece) {
        split_feed(sp, page.data() + at, int(std::min(piece, page.size() - at)));
        take();
    }
    // The null feed ends the input; the take after it can then hand over a last block that no tag
    // has closed.
    split_feed(sp, nullptr, 0);
    take();
    result.html = split_is_html(sp);
    if (result.html && rd->gapText.data)
        result.tail.assign(rd->gapText.data, size_t(rd->gapText.length));
    sentreader_free(rd);
    split_free(sp);
    return result;
}

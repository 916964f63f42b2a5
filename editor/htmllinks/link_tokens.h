// The tokenizer of the link module: reads a page in pieces of 4096 bytes,
// each converted to Shift-JIS (the code is detected from the first piece),
// and cuts the current piece into tokens. A token never crosses the end of
// a piece: a quoted value cut there comes as LINK_TOKEN_QUOTED_CUT, and its
// rest in the next piece as another one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

enum LinkToken : int {
    LINK_TOKEN_END = 10000,         // end of input
    LINK_TOKEN_WORD = 10001,        // a letter followed by letters and digits
    LINK_TOKEN_QUOTED = 10002,      // a value in double quotes, the quotes included
    LINK_TOKEN_QUOTED_CUT = 10003,  // part of a quoted value cut at the end of a piece
    LINK_TOKEN_BLANKS = 10004,      // a run of white space
    LINK_TOKEN_DIGITS = 10005,      // a run of digits
    LINK_TOKEN_DOUBLE = 10006,      // a double-byte character
    LINK_TOKEN_OPEN = 10007,        // "<" or "<!"
    LINK_TOKEN_COMMENT = 10008,     // "<!--"
    LINK_TOKEN_END_TAG = 10009,     // "</"
    LINK_TOKEN_CLOSE = 10010,       // ">"
    LINK_TOKEN_COMMENT_END = 10011  // "-->"
    // any other byte is a token of its own, its value below 10000
};

class LinkTokenizer {
public:
    static constexpr int kPiece = 4096;

    explicit LinkTokenizer(FILE* in) : in_(in) {}

    // The next token's code; its bytes (Shift-JIS) in `text`, valid until
    // the next call. Outside tags (`inTag` false) a double quote is a byte of
    // its own, so a quote in running text cannot swallow the tags after it.
    int Next(std::string_view& text, bool inTag = true);

    // The code detected from the first piece: 'S', 'E', 'U' or 0.
    uint8_t code() const { return code_; }

private:
    bool Fill();

    FILE* in_;
    std::string raw_;    // bytes read and not yet converted: a character cut at a piece's end
    std::string piece_;  // the current piece in Shift-JIS
    size_t pos_ = 0;
    uint8_t code_ = 0;
    uint8_t kanjiMode_ = 0;
    bool detected_ = false;
    bool ended_ = false;
    bool quoteGoesOn_ = false;  // a quoted value continues in the next piece
};

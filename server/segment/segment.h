// Input segmentation: one scan over a sentence finds the nested passages that
// are translated as units of their own (quoted, parenthesised, bracketed and
// braced passages, passages between dashes, escaped spans \{ \}, protected
// spans \[ \], the client's tagged phrases) and, for request kind 2, a leading
// item label that stays outside the translation. It also makes the working
// copy of the text, in which the escape marks are blanked.
//
// Segment 0 is the root and covers the whole text (behind the label); every
// other segment lies inside its parent. Positions are byte offsets into the
// text; a segment's text starts behind its opening mark and ends before its
// closing mark. A passage that is still open where its parent closes, or at
// the end of the text, is closed there with an empty closing mark.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int SEG_MAX = 255;          // segments of one text, the root included
constexpr int SEG_MAX_TEXT = 0x7FFF;  // longest text: positions are 16-bit

// The client's tagged phrases (InfoBlock): a 16-bit count (at most 32), then
// per phrase its code, first and last byte (0xFFFF for none), little-endian.
constexpr int SEG_INFO_BYTES = 200;
constexpr int SEG_INFO_ENTRIES = 32;
constexpr uint16_t SEG_NO_POSITION = 0xFFFF;

// Kinds of nested segments; the root has the request kind (4 when its tag is
// a protected phrase) and a tagged phrase the client's phrase code (code 4 is
// protected too). The code of the root's tag is the client's entry `tag`.
constexpr int16_t SEG_KIND_PROTECTED = 4;  // kept as it stands
constexpr int16_t SEG_KIND_NESTED = 5;

// Segment flags.
constexpr uint16_t SEG_BRACKET_LIKE = 0x8000;
constexpr uint16_t SEG_PROTECTED = 0x1000;
constexpr uint16_t SEG_DOUBLE_QUOTED = 0x8004;
constexpr uint16_t SEG_SINGLE_QUOTED = 0x8001;

// Modes of the opening and closing marks.
constexpr uint16_t SEG_MODE_BLANKED = 0x4000;  // blanked in the working copy
constexpr uint16_t SEG_MODE_LABEL = 0x1000;    // the root's opening mark is an item label
constexpr uint16_t SEG_MODE_ROOT = 0x0800;
constexpr uint16_t SEG_MODE_TAGGED = 0x0400;

struct InputSegment {
    int16_t start, length;  // the segment's text
    int16_t unit;           // translation unit that holds it, -1 none (set by the units)
    int16_t parent;         // enclosing segment, -1 for the root
    uint16_t flags;
    int16_t kind;
    int16_t tag;                    // index of the client's phrase, -1 none
    int16_t wordsBefore, words;     // words before the segment opened, words inside
    int16_t openPos, openLength;    // the opening mark (an item label for the root)
    int16_t closePos, closeLength;  // the closing mark
    uint16_t openMode, closeMode;
};

struct SegmentTable {
    InputSegment seg[SEG_MAX];
    int count = 0;
};

// Segments text for the request kind with the client's tagged phrases from
// info (SEG_INFO_BYTES bytes, or null for none) and writes the working copy.
// Returns the number of segments; -1002 when more than SEG_MAX are needed or
// the text is longer than SEG_MAX_TEXT; -1001 for a phrase count above 32.
// Phrases that lie outside the text or cut a character are passed over. On
// failure the table is empty.
int seg_segment(std::string_view text, int kind, const unsigned char* info, SegmentTable& table,
                std::string& copy);

// Classes of single-byte characters (bytes 0x80 and above have none).
constexpr int SEG_CLASS_CONTROL = 1;  // control characters, DEL
constexpr int SEG_CLASS_COMMA = 2;    // , - / backslash
constexpr int SEG_CLASS_STOP = 4;     // ! . : ; ? |
constexpr int SEG_CLASS_QUOTE = 8;    // " ' `
constexpr int SEG_CLASS_OPEN = 16;    // ( [ {
constexpr int SEG_CLASS_CLOSE = 32;   // ) ] }
constexpr int SEG_CLASS_SYMBOL = 64;  // the other printable symbols
constexpr int SEG_CLASS_ALNUM = 128;  // letters and digits; the blank has no class

int seg_char_class(unsigned char c);

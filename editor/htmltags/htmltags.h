// The HTML tag table of the import (66 names, each with its handling class)
// and the small scanners the import and the tag lifter share.
#pragma once

#include <string>
#include <string_view>

// Handling classes of the table.
constexpr int HTML_DROPPED = 1;   // basefont, style
constexpr int HTML_VERBATIM = 2;  // math, plaintext, pre, script, select, title
constexpr int HTML_BLOCK = 3;     // block tags and every unknown name
constexpr int HTML_LINK = 4;      // a
constexpr int HTML_IMAGE = 5;     // img
constexpr int HTML_HEADING = 6;   // h1 - h6
constexpr int HTML_META = 7;      // meta
constexpr int HTML_FONT = 8;      // font
constexpr int HTML_FORMAT = 9;    // inline formatting

constexpr int HTML_TAG_COUNT = 66;

// `text` starts with an optional '<', an optional '/' (sets `isEnd` to 1, else
// 0) and a tag name that ends at the first byte that is not an ASCII letter
// or digit, or after `length` bytes. Returns the table index of the name in
// any letter case, or -1 for a name not in the table or longer than 40 bytes.
int html_tag_lookup(const char* text, int length, int* isEnd);

// The class of a table index; HTML_BLOCK for -1.
int html_tag_class(int index);

// The table's name of an index ("" for one outside the table).
const char* html_tag_name(int index);

// At an ampersand: the length of the character reference that begins there
// ('&' then '#' and digits, or a letter and letters or digits, and a directly
// following ';'), or 0 when neither form follows.
int html_entity_length(const char* text);

// 1 when `text` begins with `prefix`: ASCII bytes compared without regard to
// letter case, a double-byte character compared exactly.
int starts_with_nocase(const char* text, const char* prefix);

// `text` made safe inside an HTML page: & < > as character references, and
// the double quote too for a double-quoted attribute value. Shift-JIS needs
// no care: no second byte of a double-byte character is one of these.
std::string html_escaped(std::string_view text, bool attribute);

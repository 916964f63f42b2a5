// The text import pipeline: the splitter takes the input in pieces, finds its
// character code (and whether it is HTML), converts it to Shift-JIS with LF
// line ends and cuts it into paragraphs of lines ('0' + indentation, the
// trimmed text, LF); the separator (editor/sepa) turns a paragraph into
// units; the sentence reader hands the units out with their kind.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "editor/workfile/strbuf.h"

struct SplitSettings {
    uint16_t tabWidth;   // 8
    uint8_t widenAscii;  // 0; 1: ASCII letters, digits and punctuation become full-width
    uint8_t widenKana;   // 1: half-width katakana become full-width
    uint8_t detectCode;  // 0: Shift-JIS, no HTML; 1: the code and HTML are detected
    uint8_t readUtf8;    // 1: input that is valid UTF-8 and not ASCII is read as UTF-8
};

// Codes of the input: Shift-JIS, EUC, UTF-8, or 0 (ASCII or JIS escapes).
constexpr uint8_t CODE_SJIS = 'S';
constexpr uint8_t CODE_EUC = 'E';
constexpr uint8_t CODE_UTF8 = 'U';

// The HTML reader's state (editor/htmlread), zero at the splitter's creation.
struct HtmlReadState {
    uint32_t htmlCursor;  // where reading resumes in the splitter's output
    int16_t verbatimTag;  // the open verbatim element, -1 none
    int16_t lastTag;      // the most recent tag start, -1 unknown
    uint8_t lastClass;
    uint8_t lastIsEnd;
    uint8_t lexState;  // 0 text, 1 tag, 2 quoted value, 3 declaration, 4 comment
    uint8_t takeText;
    uint8_t wrapEachTag;
    uint8_t keepFormatTags;
    uint8_t inHeading;
    uint8_t markerOpen;
    uint8_t attrMode;  // 1 inside meta, 2 inside font
    int8_t tagTarget;  // 1 the block, 0 the gap, -1 nowhere
    int8_t textTarget;
};

struct TextSplitter {
    StrBuf input;   // fed and not yet converted
    StrBuf output;  // converted Shift-JIS text not yet taken
    SplitSettings settings;
    HtmlReadState html;
    uint8_t detected;
    uint8_t code;
    uint8_t isHtml;
    uint8_t kanjiMode;  // inside a JIS two-byte run
    uint8_t inputEnded;
    uint32_t cursor;    // read position in the output
    uint32_t replaced;  // characters Shift-JIS cannot hold, each become 〓
};

struct SentenceReader {
    TextSplitter* splitter;
    StrBuf lines;    // the current paragraph; after the separator, its units
    StrBuf gapText;  // markup in front of an HTML block
    uint32_t cursor;
    uint8_t state;  // 0 unit start, 1 normal, 2 untranslated, 3 type-1 unit continues
    uint8_t continued;
};

struct SentenceKind {
    uint16_t type;
    uint16_t flags;
};

void split_settings_init(SplitSettings* settings);
TextSplitter* split_create(const SplitSettings* settings);  // null when memory is short
void split_free(TextSplitter* splitter);
SentenceReader* sentreader_create(TextSplitter* splitter);
void sentreader_free(SentenceReader* reader);

// Appends a piece of input (null: the input has ended). Returns 1 when text
// is ready to be taken, 0 when more input is needed first, -1000 when memory
// ran out.
int split_feed(TextSplitter* splitter, const char* text, int length);

// Converts waiting input while fewer than 48000 bytes of output wait: 0, or
// -1000 when memory ran out. Feeding and taking call it.
int split_process(TextSplitter* splitter);

// Moves the next paragraph into the reader's lines: 1 when one is ready, 0
// when none is (yet), -1000 when memory ran out.
int split_take_sentences(TextSplitter* splitter, SentenceReader* reader);

// Copies the next unit (at most room - 1 bytes and a NUL, with its LF) and
// its kind: 1, or 0 when the paragraph is used up.
int sentreader_next(SentenceReader* reader, char* out, int room, SentenceKind* kind);

int split_is_html(const TextSplitter* splitter);
int split_has_html(const TextSplitter* splitter);  // jedesk: always 0

// True when fewer than 1 byte in 100 is a control character other than TAB,
// LF, VT, FF, CR and ESC (NUL and DEL count); false for length 0.
bool looks_like_text(const char* buffer, int length);

// Removes quoting marks at line starts; returns the output length, 0 when
// `marks` is missing or empty. `out` holds strlen(text) + 1 bytes.
int strip_repeated_marks(const char* text, char* out, const char* marks);

// 'S' when Shift-JIS outweighs EUC, 'E' for EUC, 0 for ASCII or JIS.
uint8_t detect_code(const char* text, int length);

// True for text that is valid UTF-8 and not plain ASCII; a sequence cut off
// at the end counts as valid.
bool looks_like_utf8(const char* text, int length);

// Converts `from` text (`length` bytes, code 'E' or 0 for JIS escapes) to
// Shift-JIS, appending to `out`. `kanjiMode` carries the JIS state between
// calls; a character Shift-JIS cannot hold becomes 〓 and counts in
// `replaced` (may be null). Returns 1, or 0 when memory ran out.
int convert_code(uint8_t* kanjiMode, const char* text, int length, uint8_t from, StrBuf* out,
                 uint32_t* replaced = nullptr);

// Converts UTF-8 text to Shift-JIS, appending to `out`; a character Shift-JIS
// cannot hold (or a broken sequence) becomes 〓 and counts in `replaced` (may
// be null). Returns 1, or 0 when memory ran out.
int append_utf8(std::string_view text, StrBuf* out, uint32_t* replaced = nullptr);

// Helpers of ejdesk's import and export (text_helpers.cpp).

// Opens `path` with `mode` when the path is non-empty; an empty (or null)
// path gives standard output for a mode beginning with 'w', else standard
// input. A caller that means to write a named file must refuse an empty path
// itself, or its output silently goes to standard output.
FILE* open_or_std_stream(const char* path, const char* mode);
// Closes a stream from open_or_std_stream, leaving the standard ones open.
void close_std_or_file(FILE* stream);

// Length of a code span at the start of `text`: "<code>" or "<CODE>", at most
// 71 bytes of inner text, then "</code>" or "</CODE>"; the inner text holds
// none of ". ", "\[", "\]" and "</". The length is the inner length plus 13;
// 0 when the text does not start with a code span.
int code_span_length(const char* text);

// True when `text` begins with `prefix`: single-byte characters below 128
// compared without regard to case, double-byte ones exactly. An empty prefix
// matches.
bool str_starts_with_nocase(const char* text, const char* prefix);

// Offset of the first single-byte `c` in the Shift-JIS `text`, passing over
// the trail bytes of double-byte characters; the offset of the terminating
// NUL when there is none.
int sjis_find_char(const char* text, char c);

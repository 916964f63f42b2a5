// The HTML page translator: one input file (an HTML page or plain text) becomes
// one translated output file in a single synchronous call. The page is read in
// 4000-byte pieces through the text-import splitter, each block is separated
// into sentences, each sentence's anchors and images are lifted out, the plain
// sentence is translated through the two hooks the view binds (the server's
// TranslateSimple and GetInfo), the tags go back into the translation, and
// everything between sentences (tags, comments, white space) is copied
// unchanged. Progress goes to a callback after every sentence; the callback
// can stop the run, which ends the output with a stop notice.
//
// Safe forms: the base URL is written attribute-escaped; a restored sentence
// never outgrows its 1024-byte buffer (it falls back to the untranslated
// line); a failed write fails the call; a sentence whose hook fails stays in
// English with its tags and without the "\[" "\]" markers.
#pragma once

#include <cstdint>

#include "editor/textimport/textimport.h"

// The server hooks. `info` is a 200-byte phrase block (a 16-bit count, then
// per entry code, first byte, second position; little-endian), sent with the
// call and replaced by the server's answer. `length` holds the room of
// `out` on entry and the length written on return. 0 is success.
using PageTranslateHook = long (*)(long kind, const char* text, long* length, char* out,
                                   unsigned char* info);
using PageInfoHook = long (*)(long* length, char* out, unsigned char* info);

// Progress: percent of the page done; a non-zero answer stops the run.
using PageProgress = int (*)(int percent, void* arg);

// Binds the hooks (null unbinds; an unbound translate hook fails every
// sentence, which then stays untranslated).
void page_set_hooks(PageTranslateHook translate, PageInfoHook info);

// Parallel output: each block's source text is written before its
// translation, for HTML inside <FONT COLOR="#rrggbb"> of the source colour.
void page_set_parallel(bool on);
void page_set_source_colour(uint32_t rgb);  // 0xRRGGBB

// Options: bits 1, 2, 4 go to the splitter (split_set_options); 0x800
// writes the trace file PlDbg.out in the current folder.
constexpr unsigned kPageDebugTrace = 0x800;

// 1 when the page was written (also after a stop), else ST_NO_MEMORY,
// ST_FILE_OPEN (input or output cannot be opened; the output is not made
// when the input fails), ST_FILE_FORMAT (empty or not text) or
// ST_FILE_WRITE (the output could not be written whole). `baseUrl` may be
// null or empty (no BASE line); `settings` is copied.
int html_translate_page(const char* inPath, const char* outPath, const char* baseUrl,
                        const SplitSettings* settings, PageProgress progress, void* arg,
                        unsigned options);

// Copies `source` into `target` (room for strlen(source) + 1 bytes) with the
// line-kind byte of each line dropped when `dropLineKind`, the "\[" "\]"
// markers kept (mode 0), dropped (1), or dropped except before "&" or a
// code span (2), and anchor and image tags dropped on request. Returns the
// target's length.
int html_clean_text(const char* source, char* target, bool dropLineKind, int markerMode,
                    bool dropAnchors, bool dropImages);

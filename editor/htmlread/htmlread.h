// HTML reading: when the splitter found HTML, its converted text is cut into
// text blocks (the running text between block-level tags, one line '0' +
// text) and gap texts (the markup in front of each block). Links, images and
// character references stay in the block between the markers "\[" and "\]";
// formatting tags are dropped; block tags, headings, meta tags, comments and
// verbatim elements (title, script ...) go to the gap.
#pragma once

#include "editor/textimport/textimport.h"

// Options: 1 text goes to the block, 2 each tag gets its own markers, 4
// formatting and font tags are kept. The editor uses 3. Returns 1.
int split_set_options(TextSplitter* splitter, int options);

// Reads the next block into the reader's lines, with the gap in front of it
// in its gapText. 1: a block is ready. 0: more input is needed, or the input
// has ended (a gap without block may then remain: the document's tail gap).
// Without HTML this is split_take_sentences. A block is cut at a blank once
// it holds 30000 bytes, and between characters at 32000.
int html_take_block(TextSplitter* splitter, SentenceReader* reader);

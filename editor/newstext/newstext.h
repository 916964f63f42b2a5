// A news article as plain text: the text parts of an article (RFC 5322
// headers, MIME parts in base64, quoted-printable, 7bit or 8bit) converted to
// Shift-JIS, text/enriched turned into plain text, every other part left out.
// The headers themselves are not written.
#pragma once

// Writes the text of the article at `inPath` to `outPath`, or to standard
// output when `outPath` is null (an empty path is refused, never taken for
// standard output). Returns 1, or 0 when a file cannot be opened or the
// output cannot be written. An article cut short gives the text up to where
// it ends, and 1.
int news_to_text(const char* inPath, const char* outPath);

// The page translator's parts: one call's context, the block loop, block
// preparation and the program-wide hooks and output options.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "editor/pagetrans/page_translate.h"

namespace pagetrans {

constexpr int kWorkBytes = 65536;
constexpr int kPieceBytes = 4000;
constexpr int kLineBytes = 1024;    // a sentence line, a translation, an output sentence
constexpr int kWrapLimit = 1020;    // the longest kept line wrapped in markers
constexpr uint16_t kKeptType = 15;  // text not to be translated
constexpr uint16_t kTitleType = 1;

struct Options {
    PageTranslateHook translate = nullptr;
    PageInfoHook info = nullptr;
    bool parallel = false;
    uint32_t colour = 0x0000FF;
};
Options& options();

struct Context {
    FILE* out = nullptr;
    FILE* debug = nullptr;
    char* work = nullptr;  // kWorkBytes
    int64_t total = 0;
    int64_t bytesRead = 0;
    int64_t progress = 0;
    PageProgress progressFn = nullptr;
    void* arg = nullptr;
    bool html = false;
    bool writeFailed = false;
    std::string pendingBase;  // the BASE element, until the first gap is written
};

// Writes `n` bytes (a NUL-terminated text when n < 0); a short write marks
// the context failed.
void put(Context& ctx, const char* text, long n = -1);
void putf(Context& ctx, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes a gap of `n` bytes; the pending BASE element goes with the first
// one: just behind the page's <head> start tag when the gap holds one (the
// head's place in the document stays valid), else in front of the gap.
void put_gap(Context& ctx, const char* gap, long n);

// The percentage done: min(progress, limit, total) of total, in 64 bits.
int percent_of(int64_t progress, int64_t limit, int64_t total);

// The kept line `line` (without markers at its start, at most kWrapLimit
// bytes) wrapped as "\[...\]" without its trailing line ends into `out`
// (kLineBytes + 4 bytes): true; false when it is not to be wrapped.
bool wrap_kept_line(const char* line, char* out);

// The sentence line with each character reference and each tag the lifter
// does not take out (<em>, <code> ...) wrapped in markers, unless the reader
// marked it already, so that the server keeps it whole.
std::string protect_marks(const char* line);

// Makes the tags of `translation` pair up as those of `source` do (the same
// end tags without start, start tags left open, no crossed pairs): true.
// When they do not and every tag of the source is in a pair, the pairs are
// put around the whole translation instead; otherwise false (the sentence
// is to be written untranslated).
bool nest_tags_like(std::string_view source, std::string& translation);

// Translates every block the splitter has ready: 1, or 0 when the progress
// callback asked to stop (the stop notice is written).
int html_translate_blocks(Context& ctx, TextSplitter* splitter, SentenceReader* reader);

}  // namespace pagetrans

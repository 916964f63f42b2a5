// The page translator's parts: one call's context, the block loop, block
// preparation and the program-wide hooks and output options.
#pragma once

#include <cstdint>
#include <cstdio>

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
};

// Writes `n` bytes (a NUL-terminated text when n < 0); a short write marks
// the context failed.
void put(Context& ctx, const char* text, long n = -1);
void putf(Context& ctx, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The percentage done: min(progress, limit, total) of total, in 64 bits.
int percent_of(int64_t progress, int64_t limit, int64_t total);

// The kept line `line` (without markers at its start, at most kWrapLimit
// bytes) wrapped as "\[...\]" without its trailing line ends into `out`
// (kLineBytes + 4 bytes): true; false when it is not to be wrapped.
bool wrap_kept_line(const char* line, char* out);

// Translates every block the splitter has ready: 1, or 0 when the progress
// callback asked to stop (the stop notice is written).
int html_translate_blocks(Context& ctx, TextSplitter* splitter, SentenceReader* reader);

}  // namespace pagetrans

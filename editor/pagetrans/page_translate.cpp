// html_translate_page: files, the header line, reading in pieces.
#include "editor/pagetrans/page_translate.h"

#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/htmlread/htmlread.h"
#include "editor/htmltags/htmltags.h"
#include "editor/pagetrans/page_internal.h"
#include "editor/sepa/sepaword.h"
#include "platform/status.h"

namespace pagetrans {

Options& options() {
    static Options o;
    return o;
}

// A negative `n` means a null-terminated string. A short write only sets `writeFailed`, so callers
// need no check of their own; html_translate_page turns the flag into ST_FILE_WRITE at the end.
void put(Context& ctx, const char* text, long n) {
    const size_t size = n < 0 ? std::strlen(text) : size_t(n);
    if (size > 0 && std::fwrite(text, 1, size, ctx.out) != size)
        ctx.writeFailed = true;
}

void putf(Context& ctx, const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (std::vfprintf(ctx.out, format, args) < 0)
        ctx.writeFailed = true;
    va_end(args);
}

namespace {

// The end of the first <head> start tag in the `n` bytes of `gap` (just
// behind its '>'), 0 when the gap holds none.
long head_tag_end(const char* gap, long n) {
    const std::string_view text(gap, size_t(n));
    for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        // "<head>" needs six bytes. With fewer left no later '<' can fit either, and the test also
        // keeps text[at + 5] inside the gap.
        if (text.size() - at < 6)
            break;
        static constexpr std::string_view kName = "head";
        bool name = true;
        // Setting bit 0x20 folds ASCII upper case to lower, so "HEAD" matches: 'H' 0x48 becomes
        // 'h' 0x68.
        for (size_t k = 0; k < kName.size() && name; ++k)
            name = (text[at + 1 + k] | 0x20) == kName[k];
        const char after = text[at + 5];
        // The byte behind the name must end it, or "<header>" would pass. In "<HTML><HEAD>" the
        // tag starts at offset 6, its '>' is at 11, and the result is 12.
        if (!name ||
            !(after == '>' || after == '/' || std::isspace(static_cast<unsigned char>(after))))
            continue;
        const size_t gt = text.find('>', at);
        return gt == text.npos ? 0 : long(gt + 1);
    }
    return 0;
}

}  // namespace

// The first gap written after Header() takes the pending BASE line, behind its head tag or,
// without one, in front of the whole gap. Later gaps are copied as they are.
void put_gap(Context& ctx, const char* gap, long n) {
    if (ctx.pendingBase.empty()) {
        put(ctx, gap, n);
        return;
    }
    const std::string base = std::move(ctx.pendingBase);
    // A moved-from string has no guaranteed content; clearing it keeps the BASE line from being
    // written again with the next gap.
    ctx.pendingBase.clear();
    const long head = head_tag_end(gap, n);
    if (head == 0) {
        put(ctx, base.c_str());
        put(ctx, "\n");
        put(ctx, gap, n);
        return;
    }
    put(ctx, gap, head);
    put(ctx, "\n");
    put(ctx, base.c_str());
    put(ctx, gap + head, n - head);
}

}  // namespace pagetrans

namespace {

using pagetrans::Context;

struct PageRun {
    Context ctx;
    FILE* in = nullptr;
    TextSplitter* splitter = nullptr;
    SentenceReader* reader = nullptr;
    const char* baseUrl = nullptr;
    bool headerWritten = false;

    // The reader was created on the splitter, so it is freed first. `ctx.out` is not closed here
    // because html_translate_page needs the result of that fclose.
    ~PageRun() {
        if (reader != nullptr)
            sentreader_free(reader);
        if (splitter != nullptr)
            split_free(splitter);
        if (in != nullptr)
            std::fclose(in);
        if (ctx.debug != nullptr)
            std::fclose(ctx.debug);
        std::free(ctx.work);
    }

    // Runs before the first blocks are translated, because only then is the splitter asked whether
    // the page is HTML. The BASE line is not written here but left for put_gap; plain text gets
    // none.
    void Header() {
        if (headerWritten)
            return;
        headerWritten = true;
        ctx.html = split_is_html(splitter) != 0;
        if (!ctx.html)
            pagetrans::put(ctx, "<PLAINTEXT>\n");
        else if (baseUrl != nullptr)
            ctx.pendingBase = "<BASE HREF=\"" + html_escaped(baseUrl, true) + "\">";
    }

    // 1 to go on, 0 after a stop.
    int Blocks() {
        Header();
        return pagetrans::html_translate_blocks(ctx, splitter, reader);
    }

    // Reads and translates the input from its start; the tail gap last.
    int Run() {
        char piece[pagetrans::kPieceBytes + 1];
        size_t n;
        while ((n = std::fread(piece, 1, pagetrans::kPieceBytes, in)) > 0) {
            // The extra byte in `piece` is for this terminator.
            piece[n] = 0;
            ctx.bytesRead += int64_t(n);
            const int ready = split_feed(splitter, piece, int(n));
            if (ready < 0)
                return ready;
            // A stop from the progress callback still counts as a written page, so it gives 1, not
            // an error.
            if (ready == 1 && Blocks() == 0)
                return 1;
        }
        // The null feed marks the end of input. The Blocks() call after it handles what the
        // splitter still holds, and writes the header for a page that never reported ready before.
        if (split_feed(splitter, nullptr, 0) < 0)
            return ST_NO_MEMORY;
        if (Blocks() == 0)
            return 1;
        pagetrans::put_gap(ctx, reader->gapText.data, reader->gapText.length);
        return 1;
    }
};

// The size of the open file, -1 when it cannot be had.
long file_size(FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(f);
    return std::fseek(f, 0, SEEK_SET) == 0 ? size : -1;
}

}  // namespace

void page_set_hooks(PageTranslateHook translate, PageInfoHook info) {
    pagetrans::options().translate = translate;
    pagetrans::options().info = info;
}

void page_set_parallel(bool on) {
    pagetrans::options().parallel = on;
}

void page_set_source_colour(uint32_t rgb) {
    // Keeps the low 24 bits: 0xFF102030 is stored as 0x102030.
    pagetrans::options().colour = rgb & 0xFFFFFF;
}

int html_translate_page(const char* inPath, const char* outPath, const char* baseUrl,
                        const SplitSettings* settings, PageProgress progress, void* arg,
                        unsigned options) {
    PageRun run;
    run.baseUrl = baseUrl != nullptr && *baseUrl != 0 ? baseUrl : nullptr;
    // The settings are copied because `detectCode` is forced below and the caller's structure must
    // stay unchanged.
    SplitSettings copy;
    if (settings != nullptr)
        copy = *settings;
    else
        split_settings_init(&copy);
    copy.detectCode = 1;  // a page is read as what it is: HTML or text, in its code
    run.ctx.work = static_cast<char*>(std::malloc(pagetrans::kWorkBytes));
    // Each step runs only if the one before it succeeded, so a null reader stands for a failure of
    // any of the three.
    run.splitter = run.ctx.work != nullptr ? split_create(&copy) : nullptr;
    run.reader = run.splitter != nullptr ? sentreader_create(run.splitter) : nullptr;
    if (run.reader == nullptr)
        return ST_NO_MEMORY;
    split_set_options(run.splitter, int(options & 7));
    sepaword_reset();
    run.ctx.progressFn = progress;
    run.ctx.arg = arg;

    run.in = inPath != nullptr ? std::fopen(inPath, "rb") : nullptr;
    if (run.in == nullptr)
        return ST_FILE_OPEN;
    const size_t head = std::fread(run.ctx.work, 1, pagetrans::kPieceBytes, run.in);
    if (head == 0 || !looks_like_text(run.ctx.work, int(head)))
        return ST_FILE_FORMAT;
    // file_size also seeks back to the start, which undoes the probe read above; without it Run()
    // would miss the first piece.
    const long size = file_size(run.in);
    if (size <= 0)
        return ST_FILE_FORMAT;
    run.ctx.total = size;
    // Opening with "wb" empties an existing file, so it waits until the input has passed its
    // checks.
    run.ctx.out = outPath != nullptr ? std::fopen(outPath, "wb") : nullptr;
    if (run.ctx.out == nullptr)
        return ST_FILE_OPEN;
    if (options & kPageDebugTrace)
        run.ctx.debug = std::fopen("PlDbg.out", "w");

    int result = run.Run();
    // Closing flushes the buffered bytes, so a full disk may show only here.
    if (std::fclose(run.ctx.out) != 0)
        run.ctx.writeFailed = true;
    if (result == 1 && run.ctx.writeFailed)
        result = ST_FILE_WRITE;
    std::error_code ignored;
    // Only a regular file is removed, so an output path naming a device stays. The file is already
    // closed at this point.
    if (result != 1 && std::filesystem::is_regular_file(outPath, ignored))
        std::filesystem::remove(outPath, ignored);  // a partial page is not left for a whole one
    return result;
}

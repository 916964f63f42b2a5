// The older line form of translation files, read only.
#include <cstdio>
#include <cstdlib>

#include "editor/sjis/sjis.h"
#include "editor/trfile/trfile.h"
#include "editor/trfile/trfile_header.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Parses the line form straight from the open stream, one sentence per call, without loading the
// file whole. trf_open_old must come first: it checks the mark and leaves the stream at the second
// line, where trf_read_old_sentence takes over. Both go through read_line, so line ends and the
// length limit are treated alike. The stream position and the end flag live in the context between
// calls, and trf_close releases the stream.
constexpr char kOldMark[] = "VerbantJE";
constexpr uint16_t kKindSkip = 3;
// Tested against the second number of a header line: 64 or 65 gives SI_LOCK, 63 gives SI_CHANGED.
constexpr uint16_t kOldLockBit = 0x40;

// Reads one line without its CR LF or LF; a line longer than the limit is
// cut at a character boundary and the rest of it skipped. False at the end.
bool read_line(std::FILE* f, std::string& line) {
    line.clear();
    // An int, so that EOF stays distinct from a byte of 0xFF.
    int c;
    // Tells an empty line from the end of the file. A last line without a line feed is still
    // returned.
    bool any = false;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
        any = true;
        line += static_cast<char>(c);
    }
    if (!any && c == EOF)
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > size_t(kTrfOldLineLimit)) {
        size_t i = 0;
        // Steps by whole characters. If a two-byte character starts at 1023, 1023 + 2 exceeds 1024
        // and the line is cut to 1023 bytes.
        while (i < line.size()) {
            const size_t w = text_char_bytes(line, i);
            if (i + w > size_t(kTrfOldLineLimit))
                break;
            i += w;
        }
        line.resize(i);
    }
    return true;
}

}  // namespace

int trf_open_old(TranslationFile* ctx, const std::string& path) {
    ctx->lastError = 0;
    std::string native;
    if (path_resolve(path, native) != ST_OK)
        return trf_fail(ctx, ST_FILE_OPEN);
    ctx->stream = std::fopen(native.c_str(), "rb");
    if (!ctx->stream)
        return trf_fail(ctx, ST_FILE_OPEN);
    ctx->oldForm = true;
    ctx->oldEnded = false;
    std::string first;
    // Just the nine characters of the mark are compared, without the NUL, so the rest of the first
    // line may hold anything.
    if (!read_line(ctx->stream, first) || first.compare(0, sizeof kOldMark - 1, kOldMark) != 0) {
        std::fclose(ctx->stream);
        ctx->stream = nullptr;
        return trf_fail(ctx, ST_FILE_READ);
    }
    return 1;
}

int trf_read_old_sentence(TranslationFile* ctx, std::string& source, std::string& translation,
                          SentenceInfoRecord* infoOut) {
    source.clear();
    translation.clear();
    if (!ctx->stream || !ctx->oldForm || ctx->oldEnded)
        return 0;
    std::string header;
    int kind = 0, flags = 0;
    for (;;) {
        if (!read_line(ctx->stream, header))
            break;
        // sscanf leaves a number it cannot convert untouched, so without this reset values from a
        // skipped entry would carry over. An empty header line thus counts as kind 0, flags 0.
        kind = flags = 0;
        std::sscanf(header.c_str(), "%d %d", &kind, &flags);
        if (kind != kKindSkip) {
            // Both text lines must exist, though either may be empty. A file that ends between
            // them gives no sentence.
            if (read_line(ctx->stream, source) && read_line(ctx->stream, translation)) {
                if (infoOut)
                    *infoOut =
                        SentenceInfoRecord{uint16_t(kind == 0 ? SI_TYPE_KEPT : 0),
                                           uint16_t(flags & kOldLockBit ? SI_LOCK : SI_CHANGED)};
                return 1;
            }
            break;
        }
        std::string skipped;
        if (!read_line(ctx->stream, skipped))
            break;
    }
    // Makes the end final: later calls return 0 at once. The texts are cleared because source may
    // already hold half of a pair. lastError is left as it was.
    ctx->oldEnded = true;
    source.clear();
    translation.clear();
    return 0;
}

// html_translate_blocks: each block's gap, its sentences lifted, translated
// through the hooks and restored, and the parallel source text.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "editor/htmlread/htmlread.h"
#include "editor/pagetrans/page_internal.h"
#include "editor/phrase/phrase_table.h"
#include "editor/phrase/tag_text.h"
#include "editor/sepa/sepaword.h"
#include "platform/text/convert.h"

namespace pagetrans {
namespace {

constexpr const char* kStopNotice = "※ユーザの要請により中断しました！\n";

bool starts_with_marker(const char* s) {
    return s[0] == '\\' && s[1] == '[';
}

void trace(Context& ctx, const char* format, const char* text) {
    if (ctx.debug != nullptr)
        std::fprintf(ctx.debug, format, text);
}

// The text of the reader's lines (the block as the HTML reader gave it).
const char* block_text(SentenceReader* reader) {
    return reader->lines.data != nullptr ? reader->lines.data : "";
}

// Parallel output: the block's source with line marks and markers dropped,
// tags kept.
void write_source_block(Context& ctx, SentenceReader* reader) {
    const int n = std::min(reader->lines.length, kWorkBytes - 1);
    std::string source(block_text(reader), size_t(n));
    const int length = html_clean_text(source.c_str(), ctx.work, true, 1, false, false);
    put(ctx, ctx.work, length);
}

// Replaces the reader's lines by their separated units.
int prepare_block(Context& ctx, SentenceReader* reader) {
    const int n = std::min(reader->lines.length, kWorkBytes - 1);
    if (options().parallel) {
        std::string source(block_text(reader), size_t(n));
        html_clean_text(source.c_str(), ctx.work, false, 2, true, true);
    } else {
        std::memcpy(ctx.work, block_text(reader), size_t(n));
        ctx.work[n] = 0;
    }
    int length = 0;
    const int status = sepaword_format(ctx.work, kWorkBytes, &length);
    strbuf_clear(&reader->lines);
    if (status >= 0 && length > 1)
        strbuf_append(&reader->lines, ctx.work, length - 1);
    reader->cursor = 0;
    reader->state = 0;
    return status;
}

void write_stop_notice(Context& ctx) {
    if (ctx.html)
        put(ctx, "<hr>\n<blink>");
    put(ctx, kStopNotice);
    if (ctx.html)
        put(ctx, "</blink>\n");
}

// The server's translation of `plain` with the tags put back into `out`
// (kLineBytes): 0, or the failing status.
// The server places a tag only over words: a tag's span loses the blanks at
// its end ("archives " of <a href=...>archives </a>).
void narrow_tag_spans(const std::string& plain, TagBlock& tags) {
    for (int e = 0; e < tags.count; ++e) {
        TagBlockEntry& entry = tags.entries[e];
        const std::string_view t = tagblock_text(tags, e);
        if (t.empty() || t[0] == kTagMarkPlaceholder || entry.first < 0 ||
            entry.last >= int(plain.size()))
            continue;
        int lastWord = -1;  // the last byte of a character that is not a blank
        for (int i = entry.first; i <= entry.last;) {
            const int n = int(text_char_bytes(plain, size_t(i)));
            if (plain[size_t(i)] != ' ' && plain[size_t(i)] != '\t')
                lastWord = i + n - 1;
            i += n;
        }
        if (lastWord >= entry.first && lastWord < entry.last)
            entry.last = static_cast<int16_t>(lastWord);
    }
}

long translate_sentence(Context& ctx, const char* line, int kind, const std::string& plain,
                        TagBlock& tags, char* out) {
    unsigned char info[kSpanBlockBytes];
    narrow_tag_spans(plain, tags);
    info_from_tags(tags, info);
    const Options& o = options();
    if (o.translate == nullptr)
        return -1;
    char translation[kLineBytes] = {};
    long length = kLineBytes;
    long result = o.translate(kind, plain.c_str(), &length, translation, info);
    if (result == 0 && o.info != nullptr) {
        long room = kWorkBytes;
        result = o.info(&room, ctx.work, info);
    }
    translation[kLineBytes - 1] = 0;
    trace(ctx, "A:%s\n", translation);
    if (result != 0)
        return result;
    tags_from_info(info, tags);
    std::string restored;
    tags_restore(translation, restored, tags);
    // The restored sentence must fit its buffer with its markers taken out;
    // one that does not is written untranslated.
    if (restored.size() >= size_t(kLineBytes))
        return -1;
    strip_tag_markers(restored.c_str(), out);
    // Tags the translation put in another order must still nest.
    std::vector<char> source(std::strlen(line) + 1);
    strip_tag_markers(line, source.data());
    std::string sentence(out);
    if (!nest_tags_like(source.data(), sentence) || sentence.size() >= size_t(kLineBytes))
        return -1;
    std::memcpy(out, sentence.c_str(), sentence.size() + 1);
    return 0;
}

// One sentence line of the reader: 1 to go on, 0 after a stop.
int translate_line(Context& ctx, char* line, SentenceKind kind, int64_t limit) {
    const uint16_t type = kind.type & 0xF;
    char wrapped[kLineBytes + 4];
    char* text = line;
    if (type == kKeptType && wrap_kept_line(line, wrapped))
        text = wrapped;
    ctx.progress += int64_t(std::strlen(line));
    if (ctx.progressFn != nullptr &&
        ctx.progressFn(percent_of(ctx.progress, limit, ctx.total), ctx.arg) != 0) {
        write_stop_notice(ctx);
        return 0;
    }
    const size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n')
        text[n - 1] = 0;
    trace(ctx, "--\nS:%s\n", text);
    std::string plain;
    TagBlock tags;
    int lifted = 0;
    if (type == kKeptType)
        tags_copy_unlifted(text, plain, tags);
    else
        lifted = tags_lift(protect_marks(text).c_str(), plain, tags);
    trace(ctx, "P:%s\n", plain.c_str());
    if (ctx.debug != nullptr)
        std::fflush(ctx.debug);
    char out[kLineBytes + 4];
    const long result =
        lifted == 0 && !plain.empty()
            ? translate_sentence(ctx, text, type == kTitleType ? 1 : 0, plain, tags, out)
            : -1;
    // Untranslated (a failed call, tags only, tags that would not lift):
    // the line as it came, its tags in place, without markers.
    if (result != 0)
        strip_tag_markers(text, out);
    put(ctx, out);
    put(ctx, "\n");
    trace(ctx, "O:%s\n", out);
    if (ctx.debug != nullptr)
        std::fflush(ctx.debug);
    return 1;
}

}  // namespace

int percent_of(int64_t progress, int64_t limit, int64_t total) {
    if (total <= 0)
        return 100;
    const int64_t done = std::min({progress, std::max<int64_t>(limit, 0), total});
    return int(done * 100 / total);
}

bool wrap_kept_line(const char* line, char* out) {
    size_t n = std::strlen(line);
    if (n > size_t(kWrapLimit) || starts_with_marker(line))
        return false;
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        --n;
    std::memcpy(out, "\\[", 2);
    std::memcpy(out + 2, line, n);
    std::memcpy(out + 2 + n, "\\]", 3);
    return true;
}

int html_translate_blocks(Context& ctx, TextSplitter* splitter, SentenceReader* reader) {
    // The input not yet converted is not done. (Converted text waiting in
    // the splitter is not subtracted: a page in ASCII is converted only once
    // its input has ended, and its percentage would stay 0 to the end.)
    const int64_t limit = ctx.bytesRead - splitter->input.length;
    while (html_take_block(splitter, reader) == 1) {
        const int gap = reader->gapText.length;
        put_gap(ctx, reader->gapText.data, gap);
        ctx.progress += gap;
        strbuf_clear(&reader->gapText);
        if (options().parallel) {
            write_source_block(ctx, reader);
            if (ctx.html)
                putf(ctx, "\n<BR><FONT COLOR=\"#%06x\">\n", unsigned(options().colour));
        }
        prepare_block(ctx, reader);
        char line[kLineBytes];
        SentenceKind kind{};
        while (sentreader_next(reader, line, sizeof line, &kind) == 1)
            if (translate_line(ctx, line, kind, limit) == 0)
                return 0;
        if (options().parallel)
            put(ctx, ctx.html ? "</FONT>\n" : "\n");
        else if (!ctx.html)
            put(ctx, "\n");
    }
    return 1;
}

}  // namespace pagetrans

// The article is parsed by GMime; its text parts are decoded from their
// transfer encoding, their CR LF pairs made line feeds, and handed to
// PartText, which converts and writes them.
#include "editor/newstext/newstext.h"

#include <gmime/gmime.h>

#include <cstdio>
#include <mutex>

#include "editor/newstext/parttext.h"

namespace newstext {

namespace {

// Owns one GObject reference.
template <typename T>
class Ref {
public:
    explicit Ref(T* object) : object_(object) {}
    ~Ref() {
        if (object_ != nullptr)
            g_object_unref(object_);
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    T* get() const { return object_; }

private:
    T* object_;
};

constexpr int kPiece = 4096;

bool is_text(GMimeObject* part) {
    GMimeContentType* type = g_mime_object_get_content_type(part);
    return GMIME_IS_PART(part) && g_mime_content_type_is_type(type, "text", "*");
}

// The order in which a multipart/alternative's choices are taken.
int alternative_rank(GMimeObject* part) {
    GMimeContentType* type = g_mime_object_get_content_type(part);
    if (is_text(part) && g_mime_content_type_is_type(type, "text", "plain"))
        return 4;
    if (is_text(part) && g_mime_content_type_is_type(type, "text", "enriched"))
        return 3;
    if (GMIME_IS_MULTIPART(part))
        return 2;
    return is_text(part) ? 1 : 0;
}

// Adds the filters that bring the part's raw bytes to decoded text with line
// feeds, and to UTF-8 for a charset PartText does not read itself; returns the
// Source PartText then reads.
Source add_filters(GMimeStreamFilter* filtered, GMimePart* part) {
    auto add = [filtered](GMimeFilter* filter) {
        if (filter != nullptr) {
            g_mime_stream_filter_add(filtered, filter);
            g_object_unref(filter);
        }
    };
    const GMimeContentEncoding encoding = g_mime_part_get_content_encoding(part);
    if (encoding == GMIME_CONTENT_ENCODING_BASE64 ||
        encoding == GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE ||
        encoding == GMIME_CONTENT_ENCODING_UUENCODE)
        add(g_mime_filter_basic_new(encoding, FALSE));
    add(g_mime_filter_dos2unix_new(FALSE));
    const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
    Source source = Source::Detect;
    if (charset == nullptr || source_of_charset(charset, &source))
        return source;
    GMimeFilter* toUtf8 = g_mime_filter_charset_new(charset, "UTF-8");
    if (toUtf8 == nullptr)  // a charset iconv does not know: the bytes tell
        return Source::Detect;
    add(toUtf8);
    return Source::Utf8;
}

void write_text_part(GMimePart* part, std::FILE* out) {
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    GMimeStream* raw = content != nullptr ? g_mime_data_wrapper_get_stream(content) : nullptr;
    if (raw == nullptr)
        return;
    g_mime_stream_reset(raw);
    Ref<GMimeStream> filtered(g_mime_stream_filter_new(raw));
    const Source source = add_filters(GMIME_STREAM_FILTER(filtered.get()), part);
    GMimeContentType* type = g_mime_object_get_content_type(GMIME_OBJECT(part));
    PartText text(out, source, g_mime_content_type_is_type(type, "text", "enriched"));
    char piece[kPiece];
    for (;;) {
        const ssize_t n = g_mime_stream_read(filtered.get(), piece, sizeof piece);
        if (n <= 0)
            break;
        text.feed(piece, int(n));
    }
    text.finish();
}

// Text parts are written in their order; a multipart/alternative gives one
// of its choices; enclosed messages and all other parts are left out.
void walk(GMimeObject* object, std::FILE* out) {
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        const int count = g_mime_multipart_get_count(multipart);
        GMimeContentType* type = g_mime_object_get_content_type(object);
        if (!g_mime_content_type_is_type(type, "multipart", "alternative")) {
            for (int i = 0; i < count; ++i)
                walk(g_mime_multipart_get_part(multipart, i), out);
            return;
        }
        GMimeObject* best = nullptr;
        for (int i = 0; i < count; ++i) {
            GMimeObject* choice = g_mime_multipart_get_part(multipart, i);
            if (alternative_rank(choice) > (best != nullptr ? alternative_rank(best) : 0))
                best = choice;
        }
        if (best != nullptr)
            walk(best, out);
        return;
    }
    if (is_text(object))
        write_text_part(GMIME_PART(object), out);
}

void convert_article(std::FILE* in, std::FILE* out) {
    static std::once_flag started;
    std::call_once(started, [] { g_mime_init(); });
    Ref<GMimeStream> stream(g_mime_stream_file_new(in));
    g_mime_stream_file_set_owner(GMIME_STREAM_FILE(stream.get()), FALSE);
    Ref<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    g_mime_parser_set_format(parser.get(), GMIME_FORMAT_MESSAGE);
    Ref<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), nullptr));
    if (message.get() == nullptr)
        return;
    GMimeObject* body = g_mime_message_get_mime_part(message.get());
    if (body != nullptr)
        walk(body, out);
}

}  // namespace

}  // namespace newstext

int news_to_text(const char* inPath, const char* outPath) {
    if (inPath == nullptr || (outPath != nullptr && *outPath == '\0'))
        return 0;
    std::FILE* in = std::fopen(inPath, "rb");
    if (in == nullptr)
        return 0;
    std::FILE* out = outPath != nullptr ? std::fopen(outPath, "wb") : stdout;
    if (out == nullptr) {
        std::fclose(in);
        return 0;
    }
    newstext::convert_article(in, out);
    std::fclose(in);
    bool written = std::fflush(out) == 0 && !std::ferror(out);
    if (out != stdout)
        written = std::fclose(out) == 0 && written;
    return written ? 1 : 0;
}

#include "platform/text/convert.h"

#include <iconv.h>
#include <cerrno>

#include "platform/status.h"

namespace {

// An iconv descriptor per thread and direction: descriptors carry shift state
// and must not be shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    int run(std::string_view in, std::string& out) {
        out.clear();
        if (!ok())
            return ST_NOT_INITIALISED;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the state
        char* src = const_cast<char*>(in.data());
        size_t src_left = in.size();
        char chunk[1024];
        while (src_left > 0) {
            char* dst = chunk;
            size_t dst_left = sizeof chunk;
            size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
            out.append(chunk, dst - chunk);
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                out.clear();
                return ST_BAD_ARG;  // EILSEQ, or EINVAL for a cut character at the end
            }
        }
        return ST_OK;
    }

private:
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

// Text of 7-bit bytes alone reads the same in both encodings (code page 932
// keeps 0x5C and 0x7E as ASCII has them): it is copied as it is, and a
// program that converts only such text (its folder's paths, most often)
// never loads the converter.
bool copied_as_ascii(std::string_view in, std::string& out) {
    for (char c : in)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    out.assign(in);
    return true;
}

}  // namespace

int text_to_sjis(std::string_view utf8, std::string& out) {
    if (copied_as_ascii(utf8, out))
        return ST_OK;
    thread_local Converter conv("CP932", "UTF-8");
    return conv.run(utf8, out);
}

int text_to_utf8(std::string_view sjis, std::string& out) {
    if (copied_as_ascii(sjis, out))
        return ST_OK;
    thread_local Converter conv("UTF-8", "CP932");
    return conv.run(sjis, out);
}

std::size_t utf8_char_bytes(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || i + n > s.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

std::size_t text_to_sjis_marked(std::string_view utf8, std::string_view mark, std::string& out) {
    if (text_to_sjis(utf8, out) == ST_OK)
        return 0;
    out.clear();
    std::size_t replaced = 0;
    std::string one;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = utf8_char_bytes(utf8, i);
        if (text_to_sjis(utf8.substr(i, n), one) == ST_OK) {
            out += one;
        } else {
            out += mark;
            ++replaced;
        }
        i += n;
    }
    return replaced;
}

std::size_t text_copy(char* out, std::size_t size, std::string_view sjis) {
    const std::size_t n = text_fit(sjis, size - 1);
    sjis.copy(out, n);
    out[n] = '\0';
    return n;
}

std::size_t text_fit(std::string_view sjis, std::size_t max_bytes) {
    std::size_t i = 0;
    while (i < sjis.size()) {
        std::size_t width = text_is_lead(static_cast<unsigned char>(sjis[i])) ? 2 : 1;
        if (i + width > max_bytes || i + width > sjis.size())
            break;
        i += width;
    }
    return i;
}

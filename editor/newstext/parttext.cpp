// Conversion of a part's bytes to Shift-JIS and the plain and enriched
// writers.
#include "editor/newstext/parttext.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "editor/textimport/textimport.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace newstext {

namespace {

struct CharsetName {
    const char* name;
    Source source;
};

// Declared charsets read without a round trip through Unicode: the JIS to
// Shift-JIS mapping is exact, and US-ASCII articles often carry JIS escapes.
constexpr CharsetName kCharsets[] = {
    {"", Source::Detect},          {"us-ascii", Source::Detect}, {"ascii", Source::Detect},
    {"iso-2022-jp", Source::Jis},  {"csiso2022jp", Source::Jis}, {"jis", Source::Jis},
    {"euc-jp", Source::Euc},       {"x-euc-jp", Source::Euc},    {"eucjp", Source::Euc},
    {"shift_jis", Source::Sjis},   {"shift-jis", Source::Sjis},  {"sjis", Source::Sjis},
    {"x-sjis", Source::Sjis},      {"ms_kanji", Source::Sjis},   {"cp932", Source::Sjis},
    {"windows-31j", Source::Sjis}, {"csshiftjis", Source::Sjis}, {"utf-8", Source::Utf8},
    {"utf8", Source::Utf8},
};

constexpr char kGeta[] = "\x81\xAC";  // for a character Shift-JIS cannot hold

bool same_name(std::string_view a, const char* b) {
    const std::size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    return true;
}

int utf8_length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

struct JisEscape {
    const char* bytes;
    uint8_t kanji;
};
constexpr JisEscape kJisEscapes[] = {{"\x1B$(B", 1}, {"\x1B$(@", 1}, {"\x1B$B", 1},
                                     {"\x1B$@", 1},  {"\x1B(B", 0},  {"\x1B(J", 0}};

// The length of the JIS escape at p (n bytes on): 0 when none starts there,
// -1 when the bytes end inside one.
int jis_escape(const char* p, int n, uint8_t* kanjiMode) {
    for (const JisEscape& e : kJisEscapes) {
        const int len = int(std::strlen(e.bytes));
        if (std::memcmp(p, e.bytes, std::min(len, n)) != 0)
            continue;
        if (n < len)
            return -1;
        *kanjiMode = e.kanji;
        return len;
    }
    return 0;
}

// The length of the longest prefix of p[0, n) that ends between characters.
int whole_prefix(const char* text, int n, Source source, uint8_t kanjiMode) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    if (source == Source::Utf8) {
        for (int back = 1; back <= 4 && back <= n; ++back) {
            const unsigned char c = p[n - back];
            if ((c & 0xC0) != 0x80)
                return c >= 0xC0 && utf8_length(c) > back ? n - back : n;
        }
        return n;
    }
    int i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int len = 1;
        if (source == Source::Jis && c == 0x1B) {
            const int esc = jis_escape(text + i, n - i, &kanjiMode);
            if (esc < 0)
                return i;
            len = std::max(esc, 1);
        } else if (source == Source::Jis && kanjiMode && c >= 0x21 && c <= 0x7E) {
            len = 2;
        } else if (source == Source::Euc && (c == 0x8E || (c >= 0xA1 && c <= 0xFE))) {
            len = 2;
        } else if (source == Source::Euc && c == 0x8F) {
            len = 3;
        }
        if (i + len > n)
            return i;
        i += len;
    }
    return n;
}

}  // namespace

bool source_of_charset(std::string_view charset, Source* source) {
    for (const CharsetName& c : kCharsets) {
        if (same_name(charset, c.name)) {
            *source = c.source;
            return true;
        }
    }
    return false;
}

PartText::PartText(std::FILE* out, Source source, bool enriched)
    : out_(out), source_(source), enriched_(enriched) {}

void PartText::feed(const char* bytes, int length) {
    held_.append(bytes, length);
    if (source_ == Source::Detect && !detect(false))
        return;
    const int whole = whole_prefix(held_.data(), int(held_.size()), source_, kanjiMode_);
    convert(held_.data(), whole);
    held_.erase(0, whole);
}

// ASCII reads the same in every code and goes out at once; a JIS escape
// decides at once; other bytes decide when kDetectWindow of them are held or
// the part ends. False while undecided.
bool PartText::detect(bool ended) {
    std::size_t plain = 0;
    while (plain < held_.size() && static_cast<unsigned char>(held_[plain]) < 0x80 &&
           held_[plain] != '\x1B')
        ++plain;
    write_sjis(std::string_view(held_.data(), plain));
    held_.erase(0, plain);
    if (held_.empty() || (held_[0] != '\x1B' && held_.size() < kDetectWindow && !ended))
        return false;
    const int n = int(held_.size());
    const uint8_t code = detect_code(held_.data(), n);
    source_ = held_[0] == '\x1B'                 ? Source::Jis
              : looks_like_utf8(held_.data(), n) ? Source::Utf8
              : code == CODE_SJIS                ? Source::Sjis
              : code == CODE_EUC                 ? Source::Euc
                                                 : Source::Jis;
    return true;
}

void PartText::finish() {
    if (source_ == Source::Detect)
        detect(true);
    if (!held_.empty())
        convert(held_.data(), int(held_.size()));
    held_.clear();
    if (enriched_) {
        if (inTag_ || ltSeen_)
            give_up_tag();
        if (pendingLf_ > 0)
            put("\n");
        pendingLf_ = 0;
    }
    if (last_ != '\n')
        put("\n");
}

void PartText::convert(const char* bytes, int length) {
    if (length <= 0)
        return;
    if (source_ == Source::Sjis || source_ == Source::Detect) {
        write_sjis(std::string_view(bytes, length));
        return;
    }
    if (source_ == Source::Utf8) {
        std::string sjis;
        text_to_sjis_marked(std::string_view(bytes, length), kGeta, sjis);
        write_sjis(sjis);
        return;
    }
    StrBuf sjis;
    strbuf_init(&sjis);
    if (convert_code(&kanjiMode_, bytes, length, source_ == Source::Euc ? CODE_EUC : 0, &sjis) &&
        sjis.length > 0)
        write_sjis(std::string_view(sjis.data, sjis.length));
    strbuf_free(&sjis);
}

void PartText::write_sjis(std::string_view text) {
    if (!enriched_) {
        put(text);
        return;
    }
    for (char c : text)
        enriched_byte(c);
}

void PartText::put(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {  // NUL bytes are left out, as the import does
        std::size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        if (end > start) {
            std::fwrite(bytes.data() + start, 1, end - start, out_);
            last_ = bytes[end - 1];
        }
        start = end + 1;
    }
}

// "<<" is "<"; "<name>" is a tag, removed; "param" and "nofill" open and
// close by their tags. Outside no-fill one line feed is a blank and each
// further line feed of a run is written; inside it line feeds are kept.
void PartText::enriched_byte(char c) {
    if (ltSeen_) {
        ltSeen_ = false;
        if (c == '<') {
            enriched_text('<');
            return;
        }
        inTag_ = true;
        tag_.clear();
    }
    if (inTag_) {
        if (c == '>') {
            end_tag();
        } else if (c == '\n' || c == '<' || tag_.size() == kTagMax) {
            give_up_tag();
            enriched_byte(c);
        } else {
            tag_ += c;
        }
        return;
    }
    if (c == '<') {
        ltSeen_ = true;
        return;
    }
    enriched_text(c);
}

void PartText::enriched_text(char c) {
    if (paramDepth_ > 0)
        return;
    if (c == '\n' && nofillDepth_ == 0) {
        ++pendingLf_;
        return;
    }
    if (pendingLf_ == 1)
        put(" ");
    for (; pendingLf_ > 1; --pendingLf_)
        put("\n");
    pendingLf_ = 0;
    put(std::string_view(&c, 1));
}

void PartText::end_tag() {
    inTag_ = false;
    std::string name = tag_;
    for (char& ch : name)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (name == "param")
        ++paramDepth_;
    else if (name == "/param")
        paramDepth_ = std::max(0, paramDepth_ - 1);
    else if (name == "nofill")
        ++nofillDepth_;
    else if (name == "/nofill")
        nofillDepth_ = std::max(0, nofillDepth_ - 1);
}

// A "<" without a closing ">" on its line within kTagMax bytes is text.
void PartText::give_up_tag() {
    const std::string text = "<" + (inTag_ ? tag_ : std::string());
    inTag_ = false;
    ltSeen_ = false;
    tag_.clear();
    for (char ch : text)
        enriched_text(ch);
}

}  // namespace newstext

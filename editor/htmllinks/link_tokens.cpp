/*
 * Turns a page into Shift-JIS pieces and cuts them into tokens for a caller that tells, token by
 * token, whether it is inside a tag. Next works through the current piece and calls Fill when it
 * is used up. Fill reads more bytes, settles the code once from the first piece, converts the
 * whole characters and keeps a cut one in raw_ for the next round. The flag quoteGoesOn_ carries
 * an unfinished quoted value over the same border.
 */
#include "editor/htmllinks/link_tokens.h"

#include <algorithm>

#include "editor/textimport/textimport.h"
#include "platform/text/convert.h"

namespace link_tokens {

bool letter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool digit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// How many bytes of `raw` hold whole characters of `code`; the rest (a
// character cut at the end) waits for the next piece.
size_t whole_length(const std::string& raw, uint8_t code, uint8_t kanjiMode) {
    const auto* p = reinterpret_cast<const unsigned char*>(raw.data());
    const size_t n = raw.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        size_t len = 1;
        if (code == CODE_SJIS)
            len = text_is_lead(c) ? 2 : 1;
        else if (code == CODE_UTF8)
            len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        else if (code == CODE_EUC)
            len = c == 0x8F ? 3 : c >= 0x8E ? 2 : 1;
        else if (c == 0x1B) {  // JIS: an escape changes the mode
            // Four bytes are asked for because the longest escape handled, ESC $ (, takes four
            // with its final byte; a shorter rest waits. kanjiMode is a copy here: the member
            // moves on in the conversion itself.
            if (n - i < 4)
                return i;
            kanjiMode = p[i + 1] == '$' ? 1 : p[i + 1] == '(' ? 0 : kanjiMode;
            len = p[i + 1] == '$' && p[i + 2] == '(' ? 4 : 3;
        } else if (kanjiMode && c >= 0x21 && c <= 0x7E) {
            len = 2;
        }
        if (i + len > n)
            return i;
        i += len;
    }
    return n;
}

}  // namespace link_tokens

bool LinkTokenizer::Fill() {
    const size_t had = raw_.size();
    // The bytes kept from the last piece stay in front and the file fills up the rest: with 1 byte
    // left over, 4095 are read. A short read marks the end.
    raw_.resize(kPiece);
    const size_t got = in_ ? std::fread(raw_.data() + had, 1, kPiece - had, in_) : 0;
    raw_.resize(had + got);
    if (got < kPiece - had)
        ended_ = true;
    if (!detected_) {
        const int n = int(raw_.size());
        code_ = looks_like_utf8(raw_.data(), n) ? CODE_UTF8 : detect_code(raw_.data(), n);
        if (code_ == 0 && raw_.find('\x1B') == std::string::npos)
            code_ = CODE_SJIS;  // plain ASCII: bytes pass unchanged
        detected_ = true;
    }
    // At the end of input nothing can complete a cut character, so the rest is converted as it is.
    // Before that, a Shift-JIS piece whose byte 4096 is a lead byte gives 4095, and that byte
    // waits.
    const size_t whole = ended_ ? raw_.size() : link_tokens::whole_length(raw_, code_, kanjiMode_);
    const std::string_view text(raw_.data(), whole);
    piece_.clear();
    pos_ = 0;
    if (code_ == CODE_SJIS) {
        piece_.assign(text);
    } else {
        StrBuf out;
        strbuf_init(&out);
        const int ok = code_ == CODE_UTF8
                           ? append_utf8(text, &out)
                           : convert_code(&kanjiMode_, text.data(), int(text.size()), code_, &out);
        if (ok && out.data)
            piece_.assign(out.data, size_t(out.length));
        strbuf_free(&out);
    }
    // text is a view into raw_, so the bytes may go only after the conversion.
    raw_.erase(0, whole);
    return !piece_.empty() || !ended_ || !raw_.empty();
}

int LinkTokenizer::Next(std::string_view& text, bool inTag) {
    while (pos_ >= piece_.size()) {
        if ((ended_ && raw_.empty()) || !Fill()) {
            text = {};
            return LINK_TOKEN_END;
        }
    }
    const char* p = piece_.data() + pos_;
    const size_t rest = piece_.size() - pos_;
    // Gives 0 past the end of the piece, so the look-ahead tests below fail there instead of
    // reading beyond it.
    const auto at = [&](size_t k) -> unsigned char {
        return k < rest ? static_cast<unsigned char>(p[k]) : 0;
    };
    const auto run = [&](bool (*in)(unsigned char), size_t from) {
        size_t k = from;
        while (k < rest && in(at(k)))
            ++k;
        return k;
    };
    int token = at(0);
    size_t len = 1;
    // A value cut as "ab at the end of a piece and continued as cd" in the next comes as two
    // LINK_TOKEN_QUOTED_CUT tokens, whatever inTag says for the second. LINK_TOKEN_QUOTED
    // therefore always holds a complete value.
    if (quoteGoesOn_ || (inTag && at(0) == '"')) {
        const size_t from = quoteGoesOn_ ? 0 : 1;
        const size_t close = std::string_view(p, rest).find('"', from);
        const bool cut = close == std::string_view::npos;
        token = cut || quoteGoesOn_ ? LINK_TOKEN_QUOTED_CUT : LINK_TOKEN_QUOTED;
        len = cut ? rest : close + 1;
        quoteGoesOn_ = cut;
    } else if (link_tokens::letter(at(0))) {
        token = LINK_TOKEN_WORD;
        len =
            run([](unsigned char c) { return link_tokens::letter(c) || link_tokens::digit(c); }, 1);
    } else if (link_tokens::digit(at(0))) {
        token = LINK_TOKEN_DIGITS;
        len = run(link_tokens::digit, 1);
    } else if (link_tokens::blank(at(0))) {
        token = LINK_TOKEN_BLANKS;
        len = run(link_tokens::blank, 1);
    } else if (text_is_lead(at(0)) && at(1) >= 0x40 && at(1) != 0x7F) {  // a whole pair
        token = LINK_TOKEN_DOUBLE;
        len = 2;
    } else if (at(0) == '<') {
        const bool bang = at(1) == '!';
        token = bang && at(2) == '-' && at(3) == '-' ? LINK_TOKEN_COMMENT
                : at(1) == '/'                       ? LINK_TOKEN_END_TAG
                                                     : LINK_TOKEN_OPEN;
        len = token == LINK_TOKEN_COMMENT ? 4 : (bang || token == LINK_TOKEN_END_TAG) ? 2 : 1;
    } else if (at(0) == '>') {
        token = LINK_TOKEN_CLOSE;
    } else if (at(0) == '-' && at(1) == '-' && at(2) == '>') {
        token = LINK_TOKEN_COMMENT_END;
        len = 3;
    }
    text = std::string_view(p, len);
    pos_ += len;
    return token;
}

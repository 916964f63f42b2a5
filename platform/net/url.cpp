/*
 * Takes URLs apart with views over the caller's text and decodes percent escapes. AfxParseURL
 * checks all the text with url_is_safe, finds the scheme in a table, cuts the authority from the
 * object, and drops credentials before it looks for a port. It fills the outputs only after the
 * last check has passed, which is why a refusal leaves them cleared. url_percent_decode works
 * apart from this and applies its own check to the decoded bytes.
 */
#include "platform/net/url.h"

#include <cctype>
#include <charconv>

#include "platform/text/hex.h"

namespace {

struct Scheme {
    const char* prefix;
    DWORD service;
    INTERNET_PORT port;
};

// The colon belongs to the prefix, so "http:" does not match "https:" and one row at most fits a
// URL. Prefixes must be lower case, because starts_nocase lowers only the text.
constexpr Scheme kSchemes[] = {
    {"http:", AFX_INET_SERVICE_HTTP, INTERNET_DEFAULT_HTTP_PORT},
    {"https:", AFX_INET_SERVICE_HTTPS, INTERNET_DEFAULT_HTTPS_PORT},
    {"ftp:", AFX_INET_SERVICE_FTP, 21},
    {"gopher:", AFX_INET_SERVICE_GOPHER, 70},
    {"file:", AFX_INET_SERVICE_FILE, 0},
};

bool starts_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    return true;
}

// The object of a "file:" URL: what follows "//" and an empty host.
std::string file_object(std::string_view rest) {
    // The longer prefix is tested first; otherwise "///C|/x" would give "/C|/x".
    if (rest.substr(0, 3) == "///")
        return std::string(rest.substr(3));
    if (rest.substr(0, 2) == "//")
        return std::string(rest.substr(2));
    return std::string(rest);
}

}  // namespace

bool url_is_safe(std::string_view url) {
    if (url.empty())
        return false;
    // Unsigned matters: as signed chars, bytes from 0x80 up would be negative and fail the test
    // against 0x20.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F || c == '"')
            return false;
    return true;
}

BOOL AfxParseURL(const char* url, DWORD& service, std::string& server, std::string& object,
                 INTERNET_PORT& port) {
    service = AFX_INET_SERVICE_UNK;
    server.clear();
    object.clear();
    port = 0;
    const std::string_view text = url != nullptr ? std::string_view(url) : std::string_view();
    if (!url_is_safe(text))
        return FALSE;
    const Scheme* scheme = nullptr;
    for (const Scheme& s : kSchemes)
        if (starts_nocase(text, s.prefix))
            scheme = &s;
    if (scheme == nullptr)
        return FALSE;
    std::string_view rest = text.substr(std::char_traits<char>::length(scheme->prefix));
    if (scheme->service == AFX_INET_SERVICE_FILE) {
        service = scheme->service;
        object = file_object(rest);
        return TRUE;
    }
    if (rest.substr(0, 2) != "//")
        return FALSE;
    rest.remove_prefix(2);
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::string_view path = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos)
        authority.remove_prefix(at + 1);  // credentials in a URL are not sent
    const size_t colon = authority.rfind(':');
    INTERNET_PORT number = scheme->port;
    // A colon with a "]" after it lies inside a bracketed IPv6 address. "[::1]" therefore keeps
    // the default port, while "[::1]:8080" gives server "[::1]" and port 8080.
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        const std::string_view digits = authority.substr(colon + 1);
        unsigned value = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The test of p refuses trailing text as in "80x", and an empty number fails in ec. The
        // range is checked before the cast, which would turn 65616 into 80.
        if (ec != std::errc() || p != digits.data() + digits.size() || value == 0 || value > 65535)
            return FALSE;
        number = static_cast<INTERNET_PORT>(value);
        authority = authority.substr(0, colon);
    }
    if (authority.empty())
        return FALSE;
    service = scheme->service;
    server = std::string(authority);
    object = path.empty() ? "/" : (path[0] == '/' ? std::string(path) : "/" + std::string(path));
    port = number;
    return TRUE;
}

bool url_percent_decode(std::string_view source, std::string* target, size_t limit) {
    // The source must not be a view of *target, which is emptied before the source is read.
    target->clear();
    std::string out;
    for (size_t i = 0; i < source.size(); ++i) {
        char c = source[i];
        if (c == '%') {
            if (source.size() - i < 3)
                return false;
            int hi = hex_digit_value(source[i + 1]), lo = hex_digit_value(source[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            // The decoded byte is not looked at again, so "%2541" becomes "%41" and not "A".
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // Tested after decoding, so "%0A" is refused just like a raw line feed.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || out.size() >= limit)
            return false;
        out.push_back(c);
    }
    *target = std::move(out);
    return true;
}

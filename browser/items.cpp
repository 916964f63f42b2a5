/*
 * Undoes the quoting of DDE items on the way in, with item_fields, and applies it on the way out,
 * with window_info_answer through escaped. Fields come out as plain strings, which item_window can
 * turn into a window number. The public functions share no state, and each answers false for input
 * it does not accept.
 */
#include "browser/items.h"

#include <cctype>
#include <charconv>

#include "platform/text/convert.h"

bool item_fields(std::string_view item, std::vector<std::string>* fields) {
    fields->clear();
    std::string field;
    bool quoted = false, closed = false;
    for (size_t i = 0; i < item.size(); ++i) {
        const char c = item[i];
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
        if (quoted) {
            if (c == '\\' && i + 1 < item.size() && item[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
                closed = true;
            } else {
                field.push_back(c);
            }
        } else if (c == ',') {
            fields->push_back(std::move(field));
            field.clear();
            closed = false;
        } else if (closed) {
            return false;
        } else if (c == '"' && field.empty()) {
            // A quote opens a quoted field only as its first character; in ab"c it is kept as
            // text.
            quoted = true;
        } else {
            field.push_back(c);
        }
    }
    if (quoted)
        return false;
    // No comma follows the last field, so an empty item gives one empty field and "a," gives two.
    fields->push_back(std::move(field));
    return true;
}

bool item_window(const std::string& field, long long empty, long long* id) {
    if (field.empty()) {
        *id = empty;
        return true;
    }
    long long value = 0;
    auto [p, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character that is no digit, so only the end position exposes
    // "12x".
    if (ec != std::errc() || p != field.data() + field.size() || value < -1 || value > 4294967295LL)
        return false;
    *id = value == -1 ? 4294967295LL : value;
    return true;
}

namespace {

std::string escaped(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); i += text_char_bytes(s, i)) {
        const size_t n = text_char_bytes(s, i);
        if (n == 1 && s[i] == '"')
            out.push_back('\\');
        out.append(s.substr(i, n));
    }
    return out;
}

}  // namespace

bool window_info_answer(std::string_view url, std::string_view title, size_t max,
                        std::string* out) {
    const std::string u = escaped(url);
    const size_t fixed = u.size() + 6;  // two pairs of quotes, the comma and the NUL
    if (fixed > max)
        return false;
    std::string t = escaped(title);
    size_t keep = text_fit(t, max - fixed);
    // With a 10-byte URL and max 20, 4 bytes remain; the title abc"d, escaped to abc\"d, would be
    // cut behind its backslash, so 3 are kept.
    if (keep > 0 && keep < t.size() && t[keep] == '"' && t[keep - 1] == '\\')
        --keep;  // never leave half of an escaped quote
    t.resize(keep);
    *out = "\"" + u + "\",\"" + t + "\"";
    out->push_back('\0');
    return true;
}

bool item_service_name(std::string_view name) {
    if (name.empty() || name.size() > 32)
        return false;
    // Unsigned, because isalnum is undefined for negative values.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_')
            return false;
    return true;
}

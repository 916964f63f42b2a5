/*
 * Keeps a registry root as a tree of keys and converts it to and from text. reg_format walks the
 * tree depth first, and reg_parse rebuilds it line by line, attaching each value to the key listed
 * last. Lookups compare folded names while the spelled names are kept for output. The reader is
 * strict: a missing parent, a duplicate, a bad escape or an unfinished last line refuses the whole
 * file.
 */
#include "platform/reg/hive.h"

#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr std::string_view kHeader = "suite-registry 1";

// A space becomes "%20" and '%' becomes "%25". Escaping spaces and line feeds is what lets
// fields() split on single spaces and reg_parse on line ends.
void escape(std::string_view s, std::string* out) {
    static const char hex[] = "0123456789ABCDEF";
    // The bytes must be unsigned here: as signed chars, those from 0x80 up would be negative and
    // the shift would give a bad index into hex.
    for (unsigned char c : s) {
        if (c < 0x21 || c > 0x7E || c == '%') {
            out->push_back('%');
            out->push_back(hex[c >> 4]);
            out->push_back(hex[c & 15]);
        } else {
            out->push_back(static_cast<char>(c));
        }
    }
}

// Lower-case digits give -1, so "%2f" is refused while "%2F" is read.
int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes escape(); false for a malformed escape or a byte escape() escapes.
bool unescape(std::string_view s, std::string* out) {
    out->clear();
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = s[i];
        if (c < 0x21 || c > 0x7E)
            return false;
        if (c != '%') {
            out->push_back(static_cast<char>(c));
            continue;
        }
        // Two digits must follow the '%': in "%4" at i = 0, 2 >= 2 refuses it, while "%41" has
        // size 3 and passes.
        if (i + 2 >= s.size())
            return false;
        const int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
        if (hi < 0 || lo < 0)
            return false;
        out->push_back(static_cast<char>(hi << 4 | lo));
        i += 2;
    }
    return true;
}

// Empty input succeeds with empty data, which is how a value without bytes is read.
bool unhex(std::string_view s, std::string* out) {
    if (s.size() % 2 != 0)
        return false;
    out->clear();
    for (size_t i = 0; i < s.size(); i += 2) {
        const int hi = hex_digit(s[i]), lo = hex_digit(s[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out->push_back(static_cast<char>(hi << 4 | lo));
    }
    return true;
}

void format_node(const RegNode& node, const std::string& path, std::string* out) {
    if (!path.empty()) {
        out->append("K ");
        escape(path, out);
        out->push_back('\n');
    }
    // Values are written before the child keys because the reader gives a V line to the latest K
    // line; after a child they would land in the wrong key. The root's own values come before the
    // first K.
    for (const RegValue& v : node.values) {
        out->append("V ");
        escape(v.name, out);
        out->append(" " + std::to_string(v.type) + " ");
        static const char hex[] = "0123456789ABCDEF";
        for (unsigned char c : v.data) {
            out->push_back(hex[c >> 4]);
            out->push_back(hex[c & 15]);
        }
        out->push_back('\n');
    }
    for (const auto& [folded, child] : node.children)
        format_node(child, path.empty() ? child.name : path + "\\" + child.name, out);
}

// Splits a line at single spaces into exactly `count` fields.
bool fields(std::string_view line, size_t count, std::vector<std::string_view>* out) {
    out->clear();
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        // The end of the line closes the last field, so empty fields count: "V  1 4100" gives "V",
        // "", "1" and "4100", a value with an empty name.
        if (i == line.size() || line[i] == ' ') {
            out->push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return out->size() == count;
}

// Adds the key at `path`, whose parent must exist and which must not.
RegNode* add_key(RegNode* root, std::string_view path) {
    std::vector<std::string> names;
    if (!reg_split(path, &names) || names.empty())
        return nullptr;
    std::string joined = names[0];
    for (size_t i = 1; i < names.size(); ++i)
        joined += "\\" + names[i];
    if (joined != path)
        return nullptr;  // a trailing '\\' is not written by format_node
    RegNode* node = root;
    // Walks to the parent by folded names and never creates a key on the way, so a child listed
    // before its parent is refused.
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        auto it = node->children.find(reg_fold(names[i]));
        if (it == node->children.end())
            return nullptr;
        node = &it->second;
    }
    // Names that differ only in ASCII case fold to the same entry, so the second one is a
    // duplicate. The returned pointer stays good while other keys are added, since map entries do
    // not move.
    auto [it, added] = node->children.try_emplace(reg_fold(names.back()));
    if (!added)
        return nullptr;
    it->second.name = names.back();
    return &it->second;
}

}  // namespace

std::string reg_fold(std::string_view name) {
    std::string out(name);
    // Steps by whole characters because a Shift-JIS trail byte can equal an ASCII letter: in 0x83
    // 0x41 the second byte looks like 'A' and must not change.
    for (size_t i = 0; i < out.size(); i += text_char_bytes(out, i))
        if (out[i] >= 'A' && out[i] <= 'Z')
            out[i] = static_cast<char>(out[i] - 'A' + 'a');
    return out;
}

bool reg_split(std::string_view path, std::vector<std::string>* names) {
    names->clear();
    size_t start = 0;
    // A trail byte may also be 0x5C, the code of '\', so only a '\' at the start of a character
    // separates names.
    for (size_t i = 0; i < path.size(); i += text_char_bytes(path, i)) {
        if (path[i] != '\\')
            continue;
        // i == start means an empty name, which refuses a leading '\' as well as a doubled one.
        // *names may already hold earlier names when this fails.
        if (i == start || i - start > kRegMaxKeyName)
            return false;
        names->emplace_back(path.substr(start, i - start));
        start = i + 1;
    }
    if (path.size() - start > kRegMaxKeyName)
        return false;
    if (start < path.size())
        names->emplace_back(path.substr(start));
    return true;
}

// The pointer goes into node.values, so adding or removing values there can invalidate it.
RegValue* reg_find_value(RegNode& node, std::string_view name) {
    const std::string folded = reg_fold(name);
    for (RegValue& v : node.values)
        if (reg_fold(v.name) == folded)
            return &v;
    return nullptr;
}

bool reg_value_valid(uint32_t type, std::string_view data) {
    if (data.size() > kRegMaxData)
        return false;
    switch (type) {
        // The first NUL must be the last byte: "AB" plus NUL has size 3 and the NUL at 2. The
        // empty test is needed because size() - 1 would wrap to npos, which is also what find
        // gives when there is no NUL.
        case REG_SZ:
            return !data.empty() && data.find('\0') == data.size() - 1;
        case REG_DWORD:
            return data.size() == 4;
        case REG_BINARY:
            return true;
        default:
            return false;
    }
}

int reg_parse(std::string_view text, RegNode* root) {
    *root = RegNode();
    if (text.size() > kRegMaxFile)
        return ST_FILE_FORMAT;
    // V lines before any K line belong to the root.
    RegNode* key = root;
    std::vector<std::string_view> f;
    std::string path, name, data;
    bool header = true;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return ST_FILE_FORMAT;  // a file always ends with a complete line
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (header) {
            // The match is exact, so a file with CR LF line ends is refused at its first line.
            if (line != kHeader)
                return ST_FILE_FORMAT;
            header = false;
        } else if (fields(line, 2, &f) && f[0] == "K") {
            if (!unescape(f[1], &path) || (key = add_key(root, path)) == nullptr)
                return ST_FILE_FORMAT;
        } else if (fields(line, 4, &f) && f[0] == "V") {
            // The name's limit applies to the unescaped bytes, and the type must be a single
            // character. A name already in this key, in any ASCII case, is refused.
            if (!unescape(f[1], &name) || name.size() > kRegMaxValueName || !unhex(f[3], &data) ||
                f[2].size() != 1 || reg_find_value(*key, name) != nullptr)
                return ST_FILE_FORMAT;
            const uint32_t type = static_cast<uint32_t>(f[2][0] - '0');
            if (!reg_value_valid(type, data))
                return ST_FILE_FORMAT;
            key->values.push_back({name, type, data});
        } else {
            return ST_FILE_FORMAT;
        }
    }
    // Empty text never reaches the header test, so the flag is still set and the text is refused.
    return header ? ST_FILE_FORMAT : ST_OK;
}

std::string reg_format(const RegNode& root) {
    std::string out(kHeader);
    out.push_back('\n');
    format_node(root, "", &out);
    return out;
}

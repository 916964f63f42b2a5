// Reading sources and tables, writing files.
#include "tools/tablec/source.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "dict/pos/pos_format.h"
#include "platform/status.h"

void TcDiag::error(const std::string& file, int line, const std::string& message) {
    errors.push_back(line > 0 ? file + ":" + std::to_string(line) + ": " + message
                              : file + ": " + message);
}

namespace {

bool slurp(const std::string& path, std::string& text, TcDiag& diag) {
    // Binary mode keeps the bytes exact, which compiled tables need; text readers therefore strip
    // the CR themselves. An empty file is not an error and gives an empty text.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diag.error(path, 0, "cannot open");
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

std::vector<std::string> tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    std::size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '\'' && i + 2 < n && line[i + 2] == '\'') {
            tokens.push_back(line.substr(i, 3));
            i += 3;
        } else {
            std::size_t start = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '#')
                ++i;
            tokens.push_back(line.substr(start, i - start));
        }
    }
    return tokens;
}

}  // namespace

bool tc_read_source(const std::string& path, std::vector<TcLine>& lines, TcDiag& diag) {
    std::string text;
    if (!slurp(path, text, diag))
        return false;
    lines.clear();
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Every line is counted, including those dropped below for having no tokens, so messages
        // give the line's real position in the file.
        ++number;
        pos = end + 1;
        TcLine l{number, tokenize(line)};
        if (!l.tokens.empty())
            lines.push_back(std::move(l));
    }
    return true;
}

bool tc_number(const std::string& token, int64_t lo, int64_t hi, int64_t& value) {
    std::size_t i = 0;
    bool negative = !token.empty() && token[0] == '-';
    if (negative)
        ++i;
    int base = 10;
    // At least one character must follow the "0x"; a bare "0x" is read as decimal and fails at the
    // 'x'. A leading zero alone does not change the base, so "010" is 10.
    if (token.size() > i + 2 && token[i] == '0' && (token[i + 1] == 'x' || token[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == token.size())
        return false;
    int64_t v = 0;
    for (; i < token.size(); ++i) {
        char c = token[i];
        int d = c >= '0' && c <= '9'                 ? c - '0'
                : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
        if (d < 0)
            return false;
        v = v * base + d;
        // Checked after each digit, so v is at most 2^40 before the next multiplication by 10 or
        // 16 and cannot overflow 64 bits.
        if (v > (int64_t{1} << 40))
            return false;
    }
    // value is set even when it lies outside lo..hi, so callers must go by the result.
    value = negative ? -v : v;
    return value >= lo && value <= hi;
}

bool tc_quoted_char(const std::string& token, char& c) {
    if (token.size() != 3 || token[0] != '\'' || token[2] != '\'')
        return false;
    c = token[1];
    return c >= ' ' && c <= '~';
}

bool tc_key_value(const std::string& token, std::string& key, std::string& value) {
    // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c"; either part may be empty.
    std::size_t eq = token.find('=');
    if (eq == std::string::npos)
        return false;
    key = token.substr(0, eq);
    value = token.substr(eq + 1);
    return true;
}

std::string tc_hex(unsigned value) {
    char buf[16];
    // Pads to two digits up to 0xFF, so 5 becomes "0x05"; tc_number reads the result back.
    std::snprintf(buf, sizeof buf, value > 0xFF ? "0x%x" : "0x%02x", value);
    return buf;
}

bool tc_write_file(const std::string& path, const std::string& bytes, TcDiag& diag) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // The flush brings buffered write errors to light here, since a failure during the
        // stream's destruction would go unreported. The enclosing block closes the stream before
        // the rename.
        if (!out || !out.write(bytes.data(), bytes.size()) || !out.flush()) {
            diag.error(path, 0, "cannot write");
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        diag.error(path, 0, "cannot replace");
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

namespace {

const uint8_t* bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

}  // namespace

bool tc_read_gtb(const std::string& path, PosGroupTables& out, TcDiag& diag) {
    std::string data;
    if (!slurp(path, data, diag))
        return false;
    PosGtbCounts counts;
    // The order matters: the header must be present before its counts are read, and the counts
    // valid before they give a body size. The first test also keeps the unsigned subtraction from
    // wrapping. Bytes beyond the body are accepted.
    if (data.size() < POS_GTB_HEADER || pos_gtb_counts(bytes(data), counts) != ST_OK ||
        data.size() - POS_GTB_HEADER < pos_gtb_body_size(counts) ||
        pos_gtb_decode(counts, bytes(data) + POS_GTB_HEADER, out) != ST_OK) {
        diag.error(path, 0, "not a valid part-of-speech table");
        return false;
    }
    return true;
}

bool tc_read_rtb(const std::string& path, PosRuleTables& out, TcDiag& diag) {
    std::string data;
    if (!slurp(path, data, diag))
        return false;
    PosRtbCounts counts;
    // Tested in the same order as in tc_read_gtb; the decoder here is also given the start of the
    // header.
    if (data.size() < POS_RTB_HEADER || pos_rtb_counts(bytes(data), counts) != ST_OK ||
        data.size() - POS_RTB_HEADER < pos_rtb_body_size(counts) ||
        pos_rtb_decode(bytes(data), counts, bytes(data) + POS_RTB_HEADER, out) != ST_OK) {
        diag.error(path, 0, "not a valid rule table");
        return false;
    }
    return true;
}

bool tc_read_lines(const std::string& path, std::vector<std::string>& lines, TcDiag& diag) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diag.error(path, 0, "cannot open");
        return false;
    }
    lines.clear();
    // Unlike tc_read_source, this keeps empty lines and gives '#' no special meaning.
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines.push_back(l);
    }
    return true;
}

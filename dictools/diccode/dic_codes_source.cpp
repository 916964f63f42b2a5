// The readable source of the code text: one block per key, the values of the
// key below it, and aliases.
//
//   key NAME [PRINTED]        a key; its printed name defaults to NAME
//   NAME [PRINTED]            a value of the key above (indented)
//   alias NAME VALUE          another first name of a value
//
// Positions follow the source (position 0 of each table is a placeholder,
// since code 0 means none); stored user dictionaries hold these codes, so
// new names are only ever appended.
#include <sstream>

#include "dictools/diccode/dic_codes.h"
#include "platform/text/convert.h"

namespace {

struct SourceName {
    std::string name, printed;
    int key = 0;
};

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

}  // namespace

bool dcode_compile_source(std::string_view source, std::string& text, std::string& error) {
    std::vector<SourceName> keys{{"-", "-", 0}}, values{{"-", "-", 0}};
    std::vector<std::pair<std::string, std::string>> aliases;
    std::istringstream in{std::string(source)};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        const auto w = words_of(line.substr(0, line.find('#')));
        if (w.empty())
            continue;
        const bool ok = w.size() <= 2 || (w.size() == 3 && (w[0] == "key" || w[0] == "alias"));
        if (!ok || (w[0] == "alias" && w.size() != 3) ||
            (w[0] != "key" && w[0] != "alias" && keys.size() == 1)) {
            error = "line " + std::to_string(lineNo) + ": " + line;
            return false;
        }
        if (w[0] == "key")
            keys.push_back({w[1], w.size() == 3 ? w[2] : w[1], 0});
        else if (w[0] == "alias")
            aliases.emplace_back(w[1], w[2]);
        else
            values.push_back(
                {w[0], w.size() == 2 ? w[1] : w[0], static_cast<int>(keys.size() - 1)});
    }
    std::string out, lines;
    std::size_t poolSize = 0;
    auto add = [&](const std::string& s) {
        lines += s;
        poolSize += s.size() + 1;
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        lines += 'K';
        add(keys[i].name);
        lines += ' ';
        add(keys[i].printed);
        lines += ' ' + std::to_string(i) + " 0 0\n";
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const char* hidden = i == 0 ? " 1 1\n" : " 0 0\n";
        lines += 'V';
        add(values[i].name);
        lines += ' ';
        add(values[i].printed);
        lines += ' ' + std::to_string(i) + " 0 0 " + std::to_string(values[i].key) + hidden;
    }
    for (const auto& [name, target] : aliases) {
        std::size_t at = 1;
        while (at < values.size() && values[at].name != target && values[at].printed != target)
            ++at;
        if (at == values.size()) {
            error = "alias of an unknown value: " + target;
            return false;
        }
        lines += 'A';
        add(name);
        lines += ' ' + std::to_string(at) + '\n';
    }
    out = "NK" + std::to_string(keys.size()) + "\nNV" + std::to_string(values.size()) + "\nNA" +
          std::to_string(aliases.size()) + "\nNS" + std::to_string(poolSize) + '\n' + lines;
    if (text_to_sjis(out, text) != 0) {
        error = "a name is not a Shift-JIS character";
        return false;
    }
    return true;
}

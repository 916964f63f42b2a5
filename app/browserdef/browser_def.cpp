#include "app/browserdef/browser_def.h"

#include <cstdio>

#include "app/settings/settings.h"
#include "platform/fs/path.h"

namespace browser_def {

constexpr std::size_t kReadLimit = 4096;
constexpr std::size_t kFieldCount = 4;

// The fields of one line, cut at its tabs: at most four, the rest of the line
// dropped with any further tab.
std::vector<std::string> split_fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < kFieldCount) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return fields;
}

// The first 4096 bytes of the file, ending with a line feed; empty when the
// file cannot be opened.
std::string read_head(const std::string& path) {
    std::FILE* file = path_fopen(path, "rb");
    if (file == nullptr)
        return {};
    std::string text(kReadLimit, '\0');
    text.resize(std::fread(text.data(), 1, kReadLimit, file));
    std::fclose(file);
    if (!text.empty() && text.back() != '\n')
        text.push_back('\n');
    return text;
}

}  // namespace browser_def

std::vector<BrowserDef> ReadBrowserDefinitions(const std::string& folder) {
    std::vector<BrowserDef> defs;
    const std::string text = browser_def::read_head(path_join(folder, "browser.def"));
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')  // a line end written on Windows
            line.pop_back();
        std::vector<std::string> fields = browser_def::split_fields(line);
        fields.resize(browser_def::kFieldCount);
        std::string found;
        if (!fields[0].empty() && GetRegisteredAppPath(found, fields[0].c_str(), nullptr))
            defs.push_back(BrowserDef{fields[0], fields[1], fields[2]});
    }
    return defs;
}

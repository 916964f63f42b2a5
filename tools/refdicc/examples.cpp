/*
 * Builds the example dictionary and the plain example collection from UTF-8 text. Each corpus line
 * passes through conversion to Shift-JIS, key extraction for both languages and CorpusFile::Add; a
 * negative status stops the loops, and the file is still closed. English key extraction relies on
 * the segmentation paths, which are set once before the first line is read.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include "dictools/corpus/corpus_file.h"
#include "dictools/eseg/keyword_index.h"
#include "dictools/jkeys/japanese_keys.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"
#include "tools/refdicc/refdicc.h"

namespace {

// Keys as NUL-terminated strings ended by an empty one.
std::string key_list(const std::vector<std::string>& keys) {
    // The keys "a" and "bc" become a, NUL, b, c, NUL, NUL. The receiver gets only a pointer, so
    // the empty string at the end is what tells it where to stop.
    std::string list;
    for (const std::string& k : keys)
        list += k + '\0';
    return list + '\0';
}

std::vector<std::string> english_keys(const std::string& english) {
    std::vector<char> buffer(8194);
    int count = 0, length = static_cast<int>(buffer.size());
    std::vector<std::string> keys;
    // A failed extraction counts as having no English keys and does not stop the build.
    if (ExtractEnglishKeys(english.c_str(), &count, &length, buffer.data(), 0) < 0)
        return keys;
    // The keys lie one after another, each ended by a NUL, so the step is the length of the key
    // just stored plus one.
    for (const char* k = buffer.data(); count-- > 0; k += keys.back().size() + 1)
        keys.emplace_back(k);
    return keys;
}

}  // namespace

int rdc_build_corpus(const std::string& out, const std::string& eseg,
                     const std::vector<std::string>& sources, RdcReport& report) {
    SetSegmentationPaths((eseg + ".skx").c_str(), (eseg + ".skd").c_str());
    CorpusFile f;
    int r = f.Create(out, false);
    for (std::size_t s = 0; s < sources.size() && r >= 0; ++s) {
        std::string text;
        if (!imp_read_file(sources[s], text)) {
            report.error = "cannot read " + sources[s];
            r = ST_FILE_OPEN;
            break;
        }
        std::istringstream in(text);
        for (std::string line; r >= 0 && std::getline(in, line);) {
            const std::size_t tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos)
                continue;
            const std::size_t end = line.find('\t', tab + 1);
            std::string english, japanese;
            if (text_to_sjis(line.substr(0, tab), english) != ST_OK ||
                text_to_sjis(line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1),
                             japanese) != ST_OK) {
                ++report.outside932;
                continue;
            }
            std::vector<std::string> jaKeys;
            r = ExtractJapaneseKeys(1, japanese, jaKeys);
            const std::vector<std::string> enKeys = english_keys(english);
            // A pair without Japanese keys is filed under its English keys in the first list too.
            // With neither, it is skipped and not counted.
            const std::vector<std::string>& first = jaKeys.empty() ? enKeys : jaKeys;
            if (r < 0 || first.empty())
                continue;
            r = f.Add(japanese.c_str(), english.c_str(), nullptr, key_list(first).c_str(),
                      key_list(enKeys).c_str());
            if (r >= 0)
                ++report.entries;
        }
    }
    const int closed = f.Close();
    // A message about an unreadable source is kept, since r is negative in that case as well.
    if (r < 0 && report.error.empty())
        report.error = "cannot write " + out;
    return r < 0 ? r : closed;
}

int rdc_build_collection(const std::string& out, const std::string& source, RdcReport& report) {
    std::string text, sjis;
    // The text is converted as a whole, so a single character outside the code page refuses the
    // collection.
    if (!imp_read_file(source, text) || text_to_sjis(text, sjis) != ST_OK) {
        report.error = "cannot read " + source + " as text code page 932 holds";
        return ST_FILE_OPEN;
    }
    std::ofstream o(out, std::ios::binary);
    o << sjis;
    report.entries = 1;
    // Flushing brings out a write error while it can still be reported; a failed opening shows
    // here too.
    if (!o.flush()) {
        report.error = "cannot write " + out;
        return ST_FILE_WRITE;
    }
    return 0;
}

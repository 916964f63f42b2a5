// The English sentences of the reference translation corpus
// (tests/data/translation/*.tsv, first field), in Shift-JIS, files in name
// order; for the tests and benchmarks that drive the whole engine.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/status.h"
#include "platform/text/convert.h"

inline std::vector<std::string> corpus_english(const std::string& sourceDir) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(sourceDir + "/tests/data/translation"))
        if (entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> sentences;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string line, sjis;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#' || line.find('\t') == std::string::npos)
                continue;
            if (text_to_sjis(line.substr(0, line.find('\t')), sjis) == ST_OK)
                sentences.push_back(sjis);
        }
    }
    return sentences;
}

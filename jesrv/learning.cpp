#include "jesrv/learning.h"

#include <fstream>
#include <sstream>

#include "platform/fs/safe_save.h"
#include "platform/status.h"
#include "platform/text/convert.h"

int JeLearning::Open(const std::string& path) {
    path_ = path;
    entries_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ST_OK;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        std::size_t tab = line.find('\t');
        std::string head;
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size() ||
            text_to_sjis(line.substr(0, tab), head) != ST_OK) {
            entries_.clear();
            return ST_FILE_READ;
        }
        entries_[head] = line.substr(tab + 1);
    }
    return ST_OK;
}

const std::string* JeLearning::Find(const std::string& headword) const {
    auto it = entries_.find(headword);
    return it == entries_.end() ? nullptr : &it->second;
}

int JeLearning::Learn(const std::string& headword, const std::string& english) {
    if (headword.empty() || english.empty() || english.find_first_of("\t\n") != std::string::npos)
        return ST_BAD_ARG;
    entries_[headword] = english;
    return Save();
}

int JeLearning::Forget(const std::string& headword) {
    if (entries_.erase(headword) == 0)
        return ST_MISSING_RECORD;
    return Save();
}

int JeLearning::Save() const {
    if (path_.empty())
        return ST_OK;
    std::string text;
    for (const auto& [head, english] : entries_) {
        std::string utf8;
        if (text_to_utf8(head, utf8) != ST_OK)
            return ST_BAD_ARG;
        text += utf8 + '\t' + english + '\n';
    }
    return safe_save(path_, [&](std::FILE* f) {
        return std::fwrite(text.data(), 1, text.size(), f) == text.size() ? ST_OK : ST_FILE_WRITE;
    });
}

/*
 * Keeps the user's chosen equivalents in a map from Shift-JIS headword to English and mirrors that
 * map to a UTF-8 text file. Open fills the map and remembers the path. Learn and Forget change the
 * map first and then write the whole of it through Save, so the change stays in memory even when
 * the save fails.
 */
#include "jesrv/learning.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/fs/safe_save.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// An equivalent goes into translations as it is: no control character
// (a carriage return, a NUL that would cut the text, a tab or a line end).
bool plain_text(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

}  // namespace

int JeLearning::Open(const std::string& path) {
    // Kept before the file is tried, so that a Learn after a missing file still has a path to save
    // to.
    path_ = path;
    entries_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ST_OK;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')  // a file saved with CRLF line ends
            line.pop_back();
        if (line.empty())
            continue;
        std::size_t tab = line.find('\t');
        std::string head;
        // Text is needed on both sides of the first tab; a second tab falls into the equivalent,
        // where plain_text refuses it. One bad line empties the list, so no partial list remains.
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size() ||
            !plain_text(line.substr(tab + 1)) || text_to_sjis(line.substr(0, tab), head) != ST_OK) {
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
    if (headword.empty() || english.empty() || !plain_text(english))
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
    // Without a path the choices live in memory and saving counts as done.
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

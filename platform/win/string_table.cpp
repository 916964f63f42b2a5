/*
 * Turns the UTF-8 text of a resource file into a map from id to Shift-JIS text, all or nothing.
 * Load reads the file and hands its content to Parse, which cuts it into lines and has parse_entry
 * split each entry before the text is converted. Find returns a pointer into the map, so a later
 * Load or Parse leaves it dangling.
 */
#include "platform/win/string_table.h"

#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/resources.h"

namespace {

// Reads `line` as `id "text"`; returns false when it is not one.
bool parse_entry(std::string_view line, UINT& id, std::string& text) {
    std::size_t i = 0;
    id = 0;
    // The test on id ends the loop before the number can overflow: 655360 stops at 65536, which
    // the range check then refuses.
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && id <= 65535) {
        id = id * 10 + static_cast<UINT>(line[i++] - '0');
    }
    if (i == 0 || id == 0 || id > 65535)
        return false;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (!res_read_quoted(line, i, text))
        return false;
    // Only blanks may follow the closing quote, so a comment after an entry makes the line
    // malformed.
    for (; i < line.size(); ++i) {
        if (line[i] != ' ' && line[i] != '\t')
            return false;
    }
    return true;
}

bool is_blank_or_comment(std::string_view line) {
    std::size_t i = line.find_first_not_of(" \t");
    return i == std::string_view::npos || line[i] == '#';
}

}  // namespace

int StringTable::Load(const std::string& native, int* bad_line) {
    texts_.clear();
    std::string content;
    int status = res_read_file(native, content);
    if (status == ST_OK)
        status = Parse(content, bad_line);
    if (status == ST_OK && texts_.empty()) {  // a program's string file is never empty
        if (bad_line != nullptr)
            *bad_line = 0;
        status = ST_FILE_FORMAT;
    }
    return status;
}

int StringTable::Parse(std::string_view content, int* bad_line) {
    texts_.clear();
    int number = 0;
    while (!content.empty()) {
        std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        ++number;
        // Without this, the '\r' of a CRLF file would count as text after the closing quote and
        // fail the entry.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (is_blank_or_comment(line))
            continue;
        UINT id;
        std::string utf8, sjis;
        // parse_entry has to run first, because it sets the id that the duplicate check looks up.
        if (!parse_entry(line, id, utf8) || texts_.count(id) != 0 ||
            text_to_sjis(utf8, sjis) != ST_OK) {
            texts_.clear();
            if (bad_line != nullptr)
                *bad_line = number;
            return ST_FILE_FORMAT;
        }
        texts_.emplace(id, std::move(sjis));
    }
    return ST_OK;
}

const std::string* StringTable::Find(UINT id) const {
    auto it = texts_.find(id);
    return it == texts_.end() ? nullptr : &it->second;
}

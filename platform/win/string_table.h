// String-table resources. Each program has one resource file of texts by id,
// kept in UTF-8 and converted to Shift-JIS when it is loaded. A line of the
// file is blank, a comment starting with '#', or an entry:
//
//   40222 "first line\nsecond line"
//
// where the id is a decimal number from 1 to 65535 and the text is in double
// quotes with the escapes \n (line break), \t (tab), \" and \\.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/win/types.h"

class StringTable {
public:
    // Replaces the texts with those of the resource file at Linux path
    // `native`. Returns ST_OK, ST_FILE_OPEN or ST_FILE_READ when the file
    // cannot be read, or what Parse returns; ST_FILE_FORMAT (line 0) for a
    // file that holds no texts.
    int Load(const std::string& native, int* bad_line = nullptr);

    // Replaces the texts with those of `content`, the text of a resource file.
    // Returns ST_OK, or ST_FILE_FORMAT for a malformed line, a repeated id or
    // a text that Shift-JIS cannot hold; `bad_line` then receives the line
    // number (from 1) and the table is left empty.
    int Parse(std::string_view content, int* bad_line = nullptr);

    // The Shift-JIS text of `id`, or null when the table has none.
    const std::string* Find(UINT id) const;

    bool empty() const { return texts_.empty(); }

private:
    std::map<UINT, std::string> texts_;
};

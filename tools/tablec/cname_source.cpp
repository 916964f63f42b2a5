// The sys.ft text: code names sorted by their bytes, and reading it back.
#include <algorithm>

#include "dict/pos/cname.h"
#include "platform/status.h"
#include "tools/tablec/source.h"

void tc_sort_code_names(std::vector<TcCodeName>& names) {
    // The engine finds names by binary search over unsigned bytes.
    std::sort(names.begin(), names.end(), [](const TcCodeName& a, const TcCodeName& b) {
        // Where plain char is signed, a lead byte such as 0x83 would compare as -125 and sort
        // before the ASCII letters, hence the casts.
        return std::lexicographical_compare(
            a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
    });
}

// Writes the names in the order given, so the caller sorts them first.
std::string tc_code_names_text(const std::vector<TcCodeName>& names) {
    std::string s = "| code names\r\n";
    for (const auto& n : names)
        s += n.name + " " + std::to_string(n.code) + "\r\n";
    return s;
}

bool tc_read_code_names(const std::string& path, std::vector<TcCodeName>& out, TcDiag& diag) {
    // The cname functions work on one shared table, so it is emptied before loading and again once
    // the names are copied out. On a failed load, out keeps its former content.
    cname_free();
    int st = cname_load(path.c_str());
    if (st != ST_OK) {
        diag.error(path, 0, st == ST_FILE_OPEN ? "cannot open" : "not a valid code-name table");
        return false;
    }
    out.clear();
    int code;
    // The table is walked by index until cname_entry returns null.
    for (int i = 0; const char* name = cname_entry(i, &code); ++i)
        out.push_back(TcCodeName{name, code});
    cname_free();
    return true;
}

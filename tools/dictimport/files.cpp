/*
 * Reads a whole file into a string, as raw bytes or unpacked through zlib, and returns false on
 * failure.
 */
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "tools/dictimport/dictimport.h"

bool imp_read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool imp_read_gzip(const std::string& path, std::string& out) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f)
        return false;
    char buf[65536];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0)
        out.append(buf, n);
    // gzclose runs even after a read error; out then still holds what was unpacked before it.
    return gzclose(f) == Z_OK && n == 0;
}

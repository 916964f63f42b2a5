// Test fixtures of the vocabulary tables, made with the table compiler's own
// parsers and writers in a private temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dict/pos/pos_format.h"
#include "platform/status.h"
#include "support/temp_dir.h"
#include "tools/tablec/tablec.h"

class TablesDir {
public:
    std::string path(const std::string& name) const { return dir_.file(name); }

    // Writes bytes to a file of the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    TempDir dir_;
};

// Sources are UTF-8, while plain literals of the tests are Shift-JIS.
inline const char* utf8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

inline std::string diagText(const TcDiag& d) {
    std::string s;
    for (const auto& e : d.errors)
        s += e + "\n";
    return s;
}

// Compiles a part-of-speech source; the test fails when it is refused.
inline PosGroupTables compilePos(const TablesDir& dir, const std::string& source) {
    PosGroupTables t;
    TcDiag d;
    EXPECT_TRUE(tc_parse_pos(dir.write("pos.def", source), t, d)) << diagText(d);
    return t;
}

inline std::string gtbBytes(const PosGroupTables& t) {
    std::string bytes;
    EXPECT_EQ(pos_gtb_encode(t, bytes), ST_OK);
    return bytes;
}

// Compiles a part-of-speech source into rules.gtb and returns its path.
inline std::string writeGtb(const TablesDir& dir, const std::string& source) {
    return dir.write("rules.gtb", gtbBytes(compilePos(dir, source)));
}

inline PosRuleTables compileGrammar(const TablesDir& dir, const PosGroupTables& pos,
                                    const std::string& source) {
    PosRuleTables t;
    TcDiag d;
    EXPECT_TRUE(tc_parse_grammar(dir.write("grammar.rul", source), pos, t, d)) << diagText(d);
    return t;
}

inline std::string rtbBytes(const PosRuleTables& t) {
    std::string bytes;
    EXPECT_EQ(pos_rtb_encode(t, bytes), ST_OK);
    return bytes;
}

// Reads a source file of the repository.
inline std::string repoFile(const std::string& relative) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A source the compiler must refuse, the line named and a part of the message.
struct BadSource {
    const char* source;
    int line;
    const char* message;
};

// Expects the source to be refused with a message naming the file and line.
inline void expectRefused(const TablesDir& dir, const BadSource& c,
                          bool (*compile)(const std::string&, TcDiag&)) {
    std::string path = dir.write("bad.src", c.source);
    TcDiag d;
    EXPECT_FALSE(compile(path, d)) << c.source;
    std::string expected = path + ":" + std::to_string(c.line) + ": ";
    ASSERT_FALSE(d.errors.empty()) << c.source;
    EXPECT_EQ(d.errors[0].rfind(expected, 0), 0u) << d.errors[0] << "\nexpected " << expected;
    EXPECT_NE(d.errors[0].find(c.message), std::string::npos) << d.errors[0];
}

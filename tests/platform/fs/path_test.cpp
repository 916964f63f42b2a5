/*
 * Checks path functions that work on two kinds of string: program paths, which are Shift_JIS with
 * slash or backslash between components, and native Linux paths in UTF-8. Plain literals with
 * Japanese text must therefore compile to Shift_JIS, while u8 literals passed through utf8() give
 * native names. Some tests work on strings alone; those on PathCase build a small tree in a
 * temporary directory and look names up in it whatever their letter case. To form a program path
 * into that tree they first convert its native directory with path_from_native.
 */
#include "platform/fs/path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

using Parts = std::vector<std::string>;

// Since C++20 a u8 literal is made of char8_t, which std::string does not accept; the cast reads
// the same bytes as char.
std::string utf8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

TEST(Path, SplitsAtEitherSeparatorWalkingCharacters) {
    struct Case {
        std::string path;
        Parts parts;
    };
    // Empty components are dropped, so leading, doubled and trailing separators add nothing.
    // "ソ\\表.txt" starts with the bytes 83 5C 5C 95 5C: only the second 5C separates, the others
    // end a two-byte character.
    const Case cases[] = {
        {"a\\b/c", {"a", "b", "c"}},
        {"\\\\server\\share\\", {"server", "share"}},
        {"C:\\work\\#JE00001", {"C:", "work", "#JE00001"}},
        {"ソ\\表.txt", {"ソ", "表.txt"}},  // trail bytes 0x5C are no separators
        {"ソ表―", {"ソ表―"}},
        {"dir//ｿ/x", {"dir", "ｿ", "x"}},
        {"", {}},
        {"/\\", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(path_split(c.path), c.parts) << c.path;
}

TEST(Path, JoinsWithOneSlash) {
    struct Case {
        std::string dir, name, joined;
    };
    // A slash is added only if the folder is not empty and does not already end in a separator; an
    // existing backslash is kept as it is.
    const Case cases[] = {
        {"a", "b", "a/b"},
        {"a/", "b", "a/b"},
        {"work\\", "#JE00001", "work\\#JE00001"},
        {"", "b", "b"},
        {"ソ", "x", "ソ/x"},  // the last byte 0x5C is a trail byte, not a
                              // separator
        {"表\\", "x", "表\\x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(path_join(c.dir, c.name), c.joined) << c.dir;
}

TEST(Path, KnowsAbsolutePaths) {
    // A drive letter with a colon is enough, even without a separator after it; a digit before the
    // colon is not.
    const std::pair<const char*, bool> cases[] = {
        {"/tmp", true},     {"\\work", true}, {"C:\\x", true}, {"c:x", true},
        {"work\\x", false}, {"1:x", false},   {"", false},     {"ソ", false},
    };
    for (const auto& [path, absolute] : cases)
        EXPECT_EQ(path_is_absolute(path), absolute) << path;
}

TEST(Path, MapsToLinuxAndBack) {
    std::string native;
    EXPECT_EQ(path_to_native("work\\#JE00001", native), ST_OK);
    EXPECT_EQ(native, "work/#JE00001");
    EXPECT_EQ(path_to_native("/opt/ソ\\表\\a.txt", native), ST_OK);
    EXPECT_EQ(native, utf8(u8"/opt/ソ/表/a.txt"));
    // No Shift_JIS character starts with 0x80, so the conversion reports an error.
    EXPECT_EQ(path_to_native("bad\x80name", native), ST_BAD_ARG);

    std::string path;
    EXPECT_EQ(path_from_native(utf8(u8"/opt/ソ/表.txt"), path), ST_OK);
    EXPECT_EQ(path, "/opt/ソ/表.txt");
    // Valid UTF-8, but a character that Shift_JIS has no code for.
    EXPECT_EQ(path_from_native(std::string("/opt/\xF0\x9F\x98\x80"), path), ST_BAD_ARG);
}

class PathCase : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no lookup starts from an
        // empty directory name.
        ASSERT_FALSE(dir.path().empty());
        std::filesystem::create_directories(dir.file("Work/Sub"));
        std::filesystem::create_directories(dir.file(utf8(u8"ソ表")));
        touch("Work/Data.TXT");
        // These two pairs differ in letter case alone, so the fixture needs a file system that
        // tells case apart.
        touch("Work/a.txt");
        touch("Work/A.TXT");
        touch("Work/b.TXT");
        touch("Work/B.txt");
        touch(utf8(u8"ソ表/Name.Txt"));
    }
    void touch(const std::string& name) { std::ofstream(dir.file(name)) << "x"; }

    TempDir dir;
};

TEST_F(PathCase, FindsAFileThatDiffersInLetterCase) {
    struct Case {
        std::string asked, found;
    };
    // "work/b.txt" matches both b.TXT and B.txt but neither exactly; 'B' (0x42) sorts before 'b'
    // (0x62), so B.txt is the answer whatever order the directory lists them in.
    const Case cases[] = {
        {"work/data.txt", "Work/Data.TXT"},
        {"WORK/SUB", "Work/Sub"},
        {"WORK/SUB/", "Work/Sub/"},
        {"Work/a.txt", "Work/a.txt"},  // the exact spelling wins
        {"Work/A.TXT", "Work/A.TXT"},
        {"Work//Sub//", "Work/Sub/"},  // found as written: separators still made single
        {"work/b.txt", "Work/B.txt"},  // else the smallest name
        {utf8(u8"ソ表/name.txt"), utf8(u8"ソ表/Name.Txt")},
    };
    for (const Case& c : cases) {
        std::string found;
        EXPECT_EQ(path_find_case(dir.file(c.asked), found), ST_OK) << c.asked;
        EXPECT_EQ(found, dir.file(c.found));
    }
}

TEST_F(PathCase, MissingFileGivesWhereItWouldGo) {
    struct Case {
        std::string asked, found;
    };
    // The result is filled in although the status is an error: components that exist take their
    // spelling on disk, and from the first missing one on the rest stays as asked.
    const Case cases[] = {
        {"WORK/new.txt", "Work/new.txt"},
        {"none/Data.TXT", "none/Data.TXT"},
        {"work/data.txt/x", "Work/Data.TXT/x"},
    };
    for (const Case& c : cases) {
        std::string found;
        EXPECT_EQ(path_find_case(dir.file(c.asked), found), ST_FILE_OPEN) << c.asked;
        EXPECT_EQ(found, dir.file(c.found));
    }
}

TEST_F(PathCase, ResolvesAProgramPath) {
    std::string sjis_dir, native;
    ASSERT_EQ(path_from_native(dir.path(), sjis_dir), ST_OK);
    // The path mixes the slashes of the temporary directory with backslashes, and needs both the
    // conversion to UTF-8 and the search by letter case.
    EXPECT_EQ(path_resolve(sjis_dir + "\\WORK\\DATA.txt", native), ST_OK);
    EXPECT_EQ(native, dir.file("Work/Data.TXT"));
    EXPECT_EQ(path_resolve(sjis_dir + "\\ソ表\\NAME.TXT", native), ST_OK);
    EXPECT_EQ(native, dir.file(utf8(u8"ソ表/Name.Txt")));
}

TEST_F(PathCase, OpensAProgramPath) {
    std::string sjis_dir;
    ASSERT_EQ(path_from_native(dir.path(), sjis_dir), ST_OK);
    std::FILE* f = path_fopen(sjis_dir + "\\work\\DATA.TXT", "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(path_fopen(sjis_dir + "\\work\\none.txt", "rb"), nullptr);
    EXPECT_EQ(path_fopen(sjis_dir + "\\\x81", "rb"), nullptr);  // a lead byte alone
}

TEST(PathConfine, KeepsOutsideNamesInsideTheFolder) {
    struct Case {
        std::string name;
        bool kept;
    };
    // A ".." component is refused even where the path would stay inside, as in "a/../b"; "..." and
    // "..x" are ordinary names. The explicit length 3 keeps the zero byte in the string, which
    // would otherwise end at "a".
    const Case cases[] = {
        {"page.htm", true}, {"sub\\page.htm", true},
        {"ソ..", true},  // bytes 83 5C 2E 2E: no ".." component
        {"表\\..x", true},  {"...", true},
        {"", false},        {"/etc/passwd", false},
        {"\\x", false},     {"C:x", false},
        {"..", false},      {"a\\..\\..\\b", false},
        {"a/../b", false},  {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        // The old value shows that a refusal empties the output and does not just leave it alone.
        std::string out = "stale";
        EXPECT_EQ(path_confine("/cache", c.name, out), c.kept) << c.name;
        EXPECT_EQ(out, c.kept ? "/cache/" + c.name : "");
    }
}

TEST(PathCompare, SameAndWithinIgnoreSeparatorsAndLetterCase) {
    struct Case {
        std::string a, b;
        bool same, within;  // path_same(a, b), path_within(a, b)
    };
    // Within is strict: a path is not within itself. Whole components are compared, so "/p/dicx"
    // is not under "/p/dic", and a ".." that leads out again does not count as inside.
    const Case cases[] = {
        {"/p/dic\\user", "/p/dic/user", true, false},
        {"/p/DIC/User", "/p//dic\\user\\", true, false},
        {"/p/dic", "/p/dic/user", false, true},
        {"/p/dic/", "/P\\Dic\\sub\\user", false, true},
        {"/p/dic", "/p/dic/../etc/x", false, false},
        {"/p/dic", "/p/dicx/user", false, false},
        {"/p/dic", "p/dic/user", false, false},  // relative against absolute
        {"/p/ソ", "/p/ソ/a", false, true},       // 83 5C: one component
    };
    for (const Case& c : cases) {
        EXPECT_EQ(path_same(c.a, c.b), c.same) << c.a << " " << c.b;
        EXPECT_EQ(path_same(c.b, c.a), c.same) << c.a << " " << c.b;
        EXPECT_EQ(path_within(c.a, c.b), c.within) << c.a << " " << c.b;
    }
}

}  // namespace

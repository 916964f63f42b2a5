/*
 * Checks that a save replaces the target only once the new content has been written successfully.
 * safe_save hands a stream to a writer callback and heeds the status it returns; the begin, commit
 * and abort calls do the same in steps, with SafeSaveFile carrying the stream between them. The
 * tests compare both the target's content and the directory listing, because a failed save must
 * leave the old file and no temporary one.
 */
#include "platform/fs/safe_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Directory order is unspecified, hence the sort. Names starting with a dot are listed too, so a
// hidden leftover would show.
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// fputs may only fill the stream's buffer, so ST_OK here does not yet mean that the bytes reached
// the file.
int write_text(std::FILE* f, const char* text) {
    return std::fputs(text, f) >= 0 ? ST_OK : ST_FILE_WRITE;
}

TEST(SafeSave, WritesANewFileAndReplacesAnOldOne) {
    TempDir dir;
    std::string target = dir.file("doc.jtw");
    EXPECT_EQ(safe_save(target, [](std::FILE* f) { return write_text(f, "first"); }), ST_OK);
    EXPECT_EQ(read(target), "first");

    // 0640 is neither the 0600 of a mkstemp file nor the 0644 a new file gets under the common
    // umask 022, so it shows that the old file's mode was carried over.
    chmod(target.c_str(), 0640);
    EXPECT_EQ(safe_save(target, [](std::FILE* f) { return write_text(f, "second\r\n"); }), ST_OK);
    EXPECT_EQ(read(target), "second\r\n");
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"doc.jtw"});
}

TEST(SafeSave, FailureLeavesTheOldFileIntact) {
    struct Case {
        const char* name;
        std::function<int(std::FILE*)> write;
        int status;
    };
    const Case cases[] = {
        {"writer fails half-way",
         [](std::FILE* f) {
             // The result is dropped on purpose; the status returned below is what safe_save has
             // to pass on unchanged.
             write_text(f, "half");
             return ST_DISK_FULL;
         },
         ST_DISK_FULL},
        {"stream error the writer did not notice",
         [](std::FILE* f) {
             write_text(f, "half");
             std::fgetc(f);  // reading a write-only stream sets its error flag
             // With ST_OK from the writer, the expected ST_FILE_WRITE can only come from safe_save
             // examining the stream itself.
             return ST_OK;
         },
         ST_FILE_WRITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string target = dir.file("doc.jtw");
        std::ofstream(target) << "old";
        EXPECT_EQ(safe_save(target, c.write), c.status);
        EXPECT_EQ(read(target), "old");
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"doc.jtw"});
    }
}

// Saving in steps: the writer may seek back; only a commit replaces the
// target, an abort leaves it and no temporary file; a commit or an abort
// without a save under way does nothing.
TEST(SafeSave, InSteps) {
    TempDir dir;
    std::string target = dir.file("doc.jtw");
    std::ofstream(target) << "old";
    SafeSaveFile save;
    ASSERT_EQ(safe_save_begin(target, &save), ST_OK);
    write_text(save.stream, "dropped");
    safe_save_abort(&save);
    EXPECT_EQ(save.stream, nullptr);
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"doc.jtw"});

    ASSERT_EQ(safe_save_begin(target, &save), ST_OK);
    // The four dots hold the place of a header written last: "head" overwrites them, giving
    // "headbody".
    write_text(save.stream, "....body");
    std::fseek(save.stream, 0, SEEK_SET);
    write_text(save.stream, "head");
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(safe_save_commit(&save), ST_OK);
    EXPECT_EQ(read(target), "headbody");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"doc.jtw"});

    // The earlier commit ended the save, so a second one reports an error and cannot be mistaken
    // for a successful save.
    EXPECT_EQ(safe_save_commit(&save), ST_FILE_WRITE);
    safe_save_abort(&save);
    EXPECT_EQ(read(target), "headbody");
    EXPECT_EQ(safe_save_begin(dir.file("missing/doc.jtw"), &save), ST_TEMP_OPEN);
    EXPECT_EQ(save.stream, nullptr);
}

TEST(SafeSave, RenameAndTemporaryFileFailuresAreReported) {
    TempDir dir;
    std::string target = dir.file("busy");
    // A file cannot be renamed over a directory, not even by root, so this makes the last step
    // fail whoever runs the test.
    std::filesystem::create_directories(target + "/inside");
    auto ok = [](std::FILE* f) { return write_text(f, "new"); };
    EXPECT_EQ(safe_save(target, ok), ST_FILE_RENAME);
    EXPECT_TRUE(std::filesystem::is_directory(target + "/inside"));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"busy"});

    EXPECT_EQ(safe_save(dir.file("missing/doc.jtw"), ok), ST_TEMP_OPEN);
}

}  // namespace

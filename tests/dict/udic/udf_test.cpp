// User-dictionary files: opening modes, reserved entries, registration,
// reading back and deletion.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dict/entrycomp/entrycomp.h"
#include "dict/ixf/ixf.h"
#include "dict/pos/pos.h"
#include "dict/udic/udf.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

class UserDictFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(pos_load_groups(SUITE_STAGE_DIR "/sys/rules.gtb"), ST_OK);
        ent_key_set_case_mode(0);
    }
    void TearDown() override {
        if (handle_ >= 0) {
            EXPECT_EQ(udf_close(handle_), ST_OK);
        }
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    int create(const std::string& name = "user") {
        handle_ = udf_open(UDF_CREATE, path(name).c_str());
        EXPECT_GE(handle_, 0);
        return handle_;
    }
    std::string entry(const std::string& headword) {
        char out[4096];
        const int r = udf_get_entry(handle_, headword.c_str(), sizeof out, out);
        EXPECT_GE(r, 0);
        return r == 1 ? out : "";
    }
    std::string value(const char* headword) {
        char out[1024];
        const int r = udf_read_value(handle_, headword, sizeof out, out);
        return r == ST_OK ? out : "status " + std::to_string(r);
    }
    // Whether the index holds a key for the word.
    bool has_key(const std::string& word) {
        std::vector<char> key = ent_key_make(word, {});
        key.resize(16384);
        int length = INT_MAX;
        int32_t ref = 0;
        return ixf_find(handle_, key.data(), &length, &ref) == 1;
    }

    TempDir temp_;
    const std::string dir_ = temp_.path();
    int handle_ = -1;
};

TEST_F(UserDictFile, NewDictionaryBeginsWithTheTopSentinel) {
    create();
    char headword[ENT_HEADWORD_MAX];
    char text[4096];
    ASSERT_EQ(udf_get_first(handle_, headword, sizeof text, text), 1);
    EXPECT_STREQ(headword, UDF_TOP);
    EXPECT_EQ(value(UDF_TOP), "");
    EXPECT_EQ(udf_read_version(handle_, text), ST_RESERVED_MISSING);
}

TEST_F(UserDictFile, OpeningModes) {
    // Read-only of a missing dictionary fails; open-or-create makes it.
    EXPECT_EQ(udf_open(UDF_READ_ONLY, path("missing").c_str()), ST_FILE_OPEN);
    EXPECT_FALSE(std::filesystem::exists(path("missing.udc")));
    handle_ = udf_open(UDF_OPEN_OR_CREATE, path("made.udc").c_str());
    ASSERT_GE(handle_, 0);
    EXPECT_TRUE(std::filesystem::exists(path("made.key")));
    EXPECT_TRUE(std::filesystem::exists(path("made.dir")));
    EXPECT_EQ(value(UDF_TOP), "");
    EXPECT_EQ(udf_close(handle_), ST_OK);
    handle_ = -1;

    // A name of 260 bytes or more does not fit the path buffers.
    const std::string longName(300, 'a');
    EXPECT_EQ(udf_open(UDF_CREATE, path(longName).c_str()), ST_CAPACITY);
}

TEST_F(UserDictFile, VersionIsWrittenOnlyWhenItChanges) {
    create();
    ASSERT_EQ(udf_write_version(handle_, "4.0"), ST_OK);
    char version[UDF_VERSION_SIZE];
    ASSERT_EQ(udf_read_version(handle_, version), ST_OK);
    EXPECT_STREQ(version, "4.0");
    const auto size = std::filesystem::file_size(path("user.udc"));
    EXPECT_EQ(udf_write_version(handle_, "4.0"), ST_OK);
    EXPECT_EQ(std::filesystem::file_size(path("user.udc")), size)
        << "an equal version is not written";
    EXPECT_EQ(udf_write_version(handle_, "5.1"), ST_OK);
    ASSERT_EQ(udf_read_version(handle_, version), ST_OK);
    EXPECT_STREQ(version, "5.1");
    // A value that does not fit the caller's room.
    char small[3];
    EXPECT_EQ(udf_read_value(handle_, UDF_VERSION, sizeof small, small), ST_CAPACITY);
}

// Descriptions read back as they were written, whatever delimiters of the
// registration syntax they hold, and survive closing.
TEST_F(UserDictFile, DescriptionsReadBackUnchanged) {
    const char* const values[] = {
        "my words",
        "a: b (c)",
        "[feature] {okuri} <rel>, x|y",
        "back\\slash",
        "表示ソ―用語",  // trail bytes 0x5C
        "",
    };
    create();
    for (const char* v : values) {
        ASSERT_EQ(udf_write_value(handle_, UDF_DESCRIPTION, v), ST_OK) << v;
        EXPECT_EQ(value(UDF_DESCRIPTION), v);
    }
    ASSERT_EQ(udf_write_value(handle_, UDF_DESCRIPTION, "a: b (c)"), ST_OK);
    ASSERT_EQ(udf_close(handle_), ST_OK);
    handle_ = udf_open(UDF_READ_ONLY, path("user").c_str());
    ASSERT_GE(handle_, 0);
    EXPECT_EQ(value(UDF_DESCRIPTION), "a: b (c)");
}

// A write that fails leaves the value that was there.
TEST_F(UserDictFile, FailedDescriptionWriteKeepsTheOldValue) {
    create();
    ASSERT_EQ(udf_write_value(handle_, UDF_DESCRIPTION, "old: kept"), ST_OK);
    struct Case {
        std::string value;
        int status;
    } cases[] = {
        {"two\nlines", ST_BAD_ARG},
        {"tab\tinside", ST_BAD_ARG},
        {"trailing blank ", ST_BAD_ARG},
        {std::string(600, 'v'), ST_CAPACITY},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(udf_write_value(handle_, UDF_DESCRIPTION, c.value.c_str()), c.status) << c.value;
        EXPECT_EQ(value(UDF_DESCRIPTION), "old: kept") << c.value;
    }
    ASSERT_EQ(udf_close(handle_), ST_OK);
    // A read-only dictionary refuses the change and keeps its value.
    handle_ = udf_open(UDF_READ_ONLY, path("user").c_str());
    ASSERT_GE(handle_, 0);
    EXPECT_LT(udf_write_value(handle_, UDF_DESCRIPTION, "new"), 0);
    EXPECT_EQ(value(UDF_DESCRIPTION), "old: kept");
}

// When neither the new value nor the old one can be stored, the value is
// gone, and the write says so. A child process writes with its files
// limited to their present sizes.
TEST_F(UserDictFile, DescriptionLostWhenNeitherValueCanBeStored) {
    create();
    ASSERT_EQ(udf_write_value(handle_, UDF_DESCRIPTION, "old"), ST_OK);
    ASSERT_EQ(udf_register_line(handle_, "cat(n):猫"), ST_OK);
    ASSERT_EQ(udf_close(handle_), ST_OK);
    handle_ = udf_open(UDF_OPEN_OR_CREATE, path("user").c_str());
    ASSERT_GE(handle_, 0);
    const uintmax_t size = std::filesystem::file_size(path("user.udc"));
    const std::string longer(200, 'n');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{size, size};
        setrlimit(RLIMIT_FSIZE, &limit);
        const int status = udf_write_value(handle_, UDF_DESCRIPTION, longer.c_str());
        char out[1024];
        const int read = udf_read_value(handle_, UDF_DESCRIPTION, sizeof out, out);
        _exit(status == ST_RESERVED_MISSING && read == ST_RESERVED_MISSING ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(UserDictFile, RegisteringLines) {
    create();
    // Text after the last newline is not registered; a single line is.
    EXPECT_EQ(udf_register_lines(handle_, "cat(n):猫"), ST_OK);
    EXPECT_EQ(entry("cat"), "");
    EXPECT_EQ(udf_register_line(handle_, "cat(n):猫"), ST_OK);
    EXPECT_EQ(entry("cat"), "cat(n):猫\n");

    // Progress names the failing line; earlier headwords stay stored, the
    // failing line's headword does not.
    EXPECT_EQ(udf_register_lines(handle_, "dog(n):犬\n\nbird(n):鳥\nbird(n) 鳥\n"),
              ST_ENTRY_FORMAT);
    EXPECT_EQ(udf_progress().line, 4);
    EXPECT_EQ(udf_progress().count, 2);
    EXPECT_EQ(entry("dog"), "dog(n):犬\n");
    EXPECT_EQ(entry("bird"), "");

    EXPECT_EQ(udf_register_lines(handle_, "fish(n):魚\r\nfish(n):さかな\n"), ST_OK);
    EXPECT_EQ(udf_progress().line, -1);
    EXPECT_EQ(udf_progress().count, 2);
    EXPECT_EQ(entry("fish"), "fish(n):魚\nfish(n):さかな\n");

    const std::string tooLong = "x(n):" + std::string(1100, 'y') + "\n";
    EXPECT_EQ(udf_register_lines(handle_, tooLong.c_str()), ST_CAPACITY);
}

TEST_F(UserDictFile, WalkInKeyOrder) {
    create();
    ASSERT_EQ(udf_register_lines(handle_, "zebra(n):縞馬\napple(n):林檎\n"), ST_OK);
    char headword[ENT_HEADWORD_MAX];
    char text[4096];
    std::vector<std::string> seen;
    for (int r = udf_get_first(handle_, headword, sizeof text, text); r == 1;
         r = udf_get_next(handle_, headword, sizeof text, text))
        seen.push_back(headword);
    // The sentinel sorts first; plural keys are not entries of their own.
    EXPECT_EQ(seen, (std::vector<std::string>{UDF_TOP, "apple", "zebra"}));
}

TEST_F(UserDictFile, DeletingRemovesInflectedFormKeys) {
    create();
    ASSERT_EQ(udf_register_lines(handle_, "child(n,9,children):子\nmouse(n,9,mice):鼠\n"), ST_OK);
    ASSERT_TRUE(has_key("children"));
    EXPECT_EQ(udf_delete(handle_, "child"), 1);
    EXPECT_FALSE(has_key("child"));
    EXPECT_FALSE(has_key("children"));
    EXPECT_EQ(entry("child"), "");
    EXPECT_EQ(udf_delete(handle_, "child"), 0);
    EXPECT_EQ(udf_delete_rewrite(handle_, "mouse"), 1);
    EXPECT_FALSE(has_key("mice"));
    EXPECT_EQ(entry("mouse"), "");
}

// A form that is also a headword of its own keeps that headword's entry
// when the other headword is deleted.
TEST_F(UserDictFile, DeletingKeepsAnotherHeadwordOnASharedKey) {
    create();
    ASSERT_EQ(udf_register_lines(handle_, "child(n,9,children):子\nchildren(n,s):子供たち\n"),
              ST_OK);
    EXPECT_EQ(udf_delete(handle_, "child"), 1);
    EXPECT_EQ(entry("children"), "children(n,s):子供たち\n");
    EXPECT_EQ(udf_delete(handle_, "children"), 1);
    EXPECT_FALSE(has_key("children"));
}

TEST_F(UserDictFile, NoDictionary) {
    char out[64] = "x";
    char headword[ENT_HEADWORD_MAX] = "x";
    EXPECT_EQ(udf_get_entry(-1, "cat", sizeof out, out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(udf_get_first(-1, headword, sizeof out, out), 0);
    EXPECT_STREQ(headword, "");
    EXPECT_EQ(udf_delete(-1, "cat"), 0);
    // Writing without a dictionary is not reported as done.
    EXPECT_EQ(udf_register_lines(-1, "cat(n):猫\n"), ST_BAD_HANDLE);
    EXPECT_EQ(udf_register_line(-1, "cat(n):猫"), ST_BAD_HANDLE);
    EXPECT_EQ(udf_read_value(-1, UDF_VERSION, sizeof out, out), -1);
    EXPECT_EQ(udf_write_value(-1, UDF_VERSION, "4.0"), -1);
}

// A user and a learning dictionary of one name would share ".key" and
// "dir": whichever comes second is refused and nothing is written.
TEST_F(UserDictFile, UserAndLearningDictionaryNeverShareFiles) {
    create("same");
    const std::string data = path("same.ldc"), index = path("same.key");
    EXPECT_EQ(udf_open_files(UDF_OPEN_OR_CREATE, UDF_FLAGS, data.c_str(), index.c_str(), 8192, 8192,
                             8192, 2048, UDF_KIND_LEARNING),
              ST_LEARN_DICT);
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(udf_close(handle_), ST_OK);
    handle_ = -1;

    const std::string learning = path("learn.ldc");
    const int h =
        udf_open_files(UDF_OPEN_OR_CREATE, UDF_FLAGS, learning.c_str(), path("learn.key").c_str(),
                       8192, 8192, 8192, 2048, UDF_KIND_LEARNING);
    ASSERT_GE(h, 0);
    EXPECT_EQ(udf_close(h), ST_OK);
    EXPECT_EQ(udf_open(UDF_OPEN_OR_CREATE, path("learn").c_str()), ST_USER_DICT);
    EXPECT_FALSE(std::filesystem::exists(path("learn.udc")));
}

// The current dictionary's handle answers for its path, so a description
// that has not reached the index file yet is read.
TEST_F(UserDictFile, DescriptionOfThePath) {
    create();
    ASSERT_EQ(udf_write_value(handle_, UDF_DESCRIPTION, "current"), ST_OK);
    udf_set_current(handle_, path("user").c_str());
    char out[128];
    EXPECT_EQ(udf_description_of(path("user.udc").c_str(), sizeof out, out), ST_OK);
    EXPECT_STREQ(out, "current");
    EXPECT_EQ(udf_description_of(path("none").c_str(), sizeof out, out), ST_FILE_OPEN);
    udf_set_current(-1, nullptr);
}

// A second process cannot open the dictionary for writing while this one
// holds it; it may still read it.
TEST_F(UserDictFile, SecondWriterProcessIsRefused) {
    create();
    ASSERT_EQ(udf_register_line(handle_, "cat(n):猫"), ST_OK);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int writer = udf_open(UDF_OPEN_OR_CREATE, path("user").c_str());
        const int reader = udf_open(UDF_READ_ONLY, path("user").c_str());
        _exit(writer == ST_FILE_OPEN && reader >= 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(entry("cat"), "cat(n):猫\n");
}

}  // namespace

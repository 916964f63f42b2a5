// jedesk end to end with the real jedesk.srv in its own process: start on a
// bundled Japanese text, translate it, save a translation file and a
// parallel text, quit; start again on the translation file and find the same
// sentences, both sides and the file's translation options.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/reg/registry.h"
#include "support/run.h"
#include "support/temp_dir.h"

namespace {

// Runs jedeskjob with `args`; its standard output, and its exit status in
// *status.
std::string run_job(const std::vector<std::string>& args, int* status) {
    std::vector<std::string> all{std::string(SUITE_TOOLS_DIR) + "/jedeskjob", "--stage",
                                 SUITE_STAGE_DIR};
    all.insert(all.end(), args.begin(), args.end());
    return run_for_output(all, status);
}

void set_own_subject(const std::string& word) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Zenk\\CompaVerbant/je\\MODE", 0, nullptr,
                             0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, "sSyugo", 0, REG_SZ, reinterpret_cast<const BYTE*>(word.c_str()),
                  static_cast<DWORD>(word.size() + 1));
    RegCloseKey(key);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A desktop and profile of the test's own.
class Acceptance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        setenv("SUITE_DESKTOP", dir.file("desk").c_str(), 1);
        setenv("SUITE_PROFILE", dir.file("profile").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("SUITE_DESKTOP");
        unsetenv("SUITE_PROFILE");
    }
    TempDir dir;
};

TEST_F(Acceptance, TranslateSaveQuitAndReopen) {
    std::filesystem::copy_file(SUITE_SOURCE_DIR "/data/samples/oshirase.txt",
                               dir.file("oshirase.txt"));
    set_own_subject("<SUBJ>");

    int status = 0;
    const std::string first = run_job(
        {"translate", dir.file("oshirase.txt"), dir.file("oshirase.jtw"), dir.file("oshirase.out")},
        &status);
    ASSERT_EQ(status, 0) << first;
    const std::vector<std::string> lines = lines_of(first);
    ASSERT_EQ(lines.size(), 10u) << first;  // nine sentences and the options
    // The output is UTF-8.
    const std::string heading = reinterpret_cast<const char*>(u8"1\t図書館からのお知らせ\t");
    EXPECT_EQ(lines[0].rfind(heading, 0), 0u) << lines[0];
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const size_t tab = lines[i].rfind('\t');
        EXPECT_GT(lines[i].size(), tab + 1) << "sentence without a translation: " << lines[i];
    }
    EXPECT_NE(lines.back().find(":<SUBJ>,"), std::string::npos) << lines.back();
    EXPECT_TRUE(std::filesystem::file_size(dir.file("oshirase.out")) > 0);

    // The options the user has now are not those the file was saved with.
    set_own_subject("<OTHER>");
    const std::string second = run_job({"show", dir.file("oshirase.jtw")}, &status);
    ASSERT_EQ(status, 0) << second;
    EXPECT_EQ(second, first);
}

// The Japanese sides of the first `count` pairs of a bundled test set.
std::string japanese_of(const std::string& tsv, int count) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/tests/data/je/" + tsv);
    std::string text;
    for (std::string line; count > 0 && std::getline(in, line);)
        if (!line.empty() && line[0] != '#') {
            text += line.substr(0, line.find('\t')) + "\n";
            --count;
        }
    return text;
}

TEST_F(Acceptance, ABatchWritesWhatTheTranslationRunGivesEachFile) {
    std::filesystem::create_directories(dir.file("in"));
    std::filesystem::create_directories(dir.file("batch"));
    std::filesystem::create_directories(dir.file("run"));
    std::filesystem::copy_file(SUITE_SOURCE_DIR "/data/samples/oshirase.txt",
                               dir.file("in/oshirase.txt"));
    std::ofstream(dir.file("in/letters.txt")) << japanese_of("letters.tsv", 6);
    std::ofstream(dir.file("in/news.txt")) << japanese_of("news.tsv", 6);
    const std::vector<std::string> names = {"letters", "news", "oshirase"};

    int status = 0;
    std::vector<std::string> batch = {"batch", dir.file("batch")};
    for (const std::string& name : names)
        batch.push_back(dir.file("in/" + name + ".txt"));
    const std::string batchOutput = run_job(batch, &status);
    ASSERT_EQ(status, 0) << batchOutput;
    for (const std::string& name : names) {
        const std::string output =
            run_job({"run", dir.file("in/" + name + ".txt"), dir.file("run/" + name + "_e.txt"),
                     dir.file("run/" + name + ".jtw")},
                    &status);
        ASSERT_EQ(status, 0) << output;
        for (const std::string& file : {name + "_e.txt", name + ".jtw"}) {
            std::ifstream batchFile(dir.file("batch/" + file), std::ios::binary);
            std::ifstream runFile(dir.file("run/" + file), std::ios::binary);
            std::stringstream fromBatch, fromRun;
            fromBatch << batchFile.rdbuf();
            fromRun << runFile.rdbuf();
            EXPECT_NE(fromRun.str().find_first_not_of("\r\n"), std::string::npos) << file;
            EXPECT_EQ(fromBatch.str(), fromRun.str()) << file;
        }
    }
}

}  // namespace

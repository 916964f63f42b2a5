// ejdeskjob, the demonstration's driver of ejdesk, with the real morvsrv:
// the English sample translated and saved, then shown again from the
// translation file with the same sentences and options.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run.h"
#include "support/temp_dir.h"

namespace {

// Starts ejdeskjob twice through run_job, which puts the tool's path and the stage folder in front
// of the caller's arguments and hands back the output, with the exit status in `status`. The
// translate run has to come first, because the show run reads the readme.etw it leaves in the
// temporary folder. Equal output from both runs is the proof that the file keeps the sentences and
// options.
std::string run_job(const std::vector<std::string>& args, int* status) {
    std::vector<std::string> all{std::string(SUITE_TOOLS_DIR) + "/ejdeskjob", "--stage",
                                 SUITE_STAGE_DIR};
    all.insert(all.end(), args.begin(), args.end());
    return run_for_output(all, status);
}

TEST(EjdeskJob, TranslateSaveAndShowAgain) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    // Set before the first run and kept until after the second, so both runs work with the same
    // desktop and profile paths inside the temporary folder.
    setenv("SUITE_DESKTOP", dir.file("desk").c_str(), 1);
    setenv("SUITE_PROFILE", dir.file("profile").c_str(), 1);
    std::filesystem::copy_file(SUITE_SOURCE_DIR "/data/samples/readme.txt", dir.file("readme.txt"));

    int status = 0;
    const std::string first = run_job(
        {"translate", dir.file("readme.txt"), dir.file("readme.etw"), dir.file("readme.out")},
        &status);
    ASSERT_EQ(status, 0) << first;
    std::vector<std::string> lines;
    std::istringstream in(first);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 10u) << first;  // nine sentences and the options
    EXPECT_EQ(lines[0].rfind("1\tThis program translates English text.\t", 0), 0u) << lines[0];
    // The bound leaves out the last line, which holds the options. The text after the last tab is
    // the translation: "1\tabc\t" has size 6 and its last tab at 5, so 6 > 6 fails.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const size_t tab = lines[i].rfind('\t');
        EXPECT_GT(lines[i].size(), tab + 1) << "sentence without a translation: " << lines[i];
    }
    EXPECT_EQ(lines.back().rfind("mode: ", 0), 0u) << lines.back();
    EXPECT_GT(std::filesystem::file_size(dir.file("readme.out")), 0u);

    const std::string second = run_job({"show", dir.file("readme.etw")}, &status);
    ASSERT_EQ(status, 0) << second;
    EXPECT_EQ(second, first);
    unsetenv("SUITE_DESKTOP");
    unsetenv("SUITE_PROFILE");
}

}  // namespace

// jedesk.srv --lines as a process over a program folder holding the fixture
// lexicon: one English line for each line in, statuses on the error stream
// and the exit code.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "jesrv/fixture.h"
#include "platform/text/convert.h"

namespace {

struct Result {
    // -1 means the program did not exit by itself, for instance was ended by a signal.
    int exit = -1;
    std::string out, err;
};

class JeLines : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        stage_ = ::testing::TempDir() + "jelines" + std::to_string(getpid());
        mkdir(stage_.c_str(), 0777);
        mkdir((stage_ + "/sys").c_str(), 0777);
        std::ofstream(stage_ + "/sys/jedict.txt", std::ios::binary) << fixture_dict();
        std::ofstream(stage_ + "/sys/jeforms.txt", std::ios::binary) << fixture_forms();
    }
    void TearDown() override {
        // rmdir takes only an empty folder, so a file that a test adds must be listed here, and
        // sys goes before the folder that holds it.
        for (const char* f : {"/sys/jedict.txt", "/sys/jeforms.txt", "/in", "/out", "/err"})
            std::remove((stage_ + f).c_str());
        rmdir((stage_ + "/sys").c_str());
        rmdir(stage_.c_str());
    }
    static std::string read(const std::string& path) {
        // A file that can't be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the program with `args` on `input` (UTF-8 bytes as given).
    Result run(const std::string& args, const std::string& input) {
        std::ofstream(stage_ + "/in", std::ios::binary) << input;
        // The program comes from SUITE_STAGE_DIR, its data from the folder in args. The paths are
        // quoted for the shell, but args goes in as it is, so callers quote their own.
        std::string cmd = std::string("'") + SUITE_STAGE_DIR + "/bin/jedesk.srv' " + args + " < '" +
                          stage_ + "/in' > '" + stage_ + "/out' 2> '" + stage_ + "/err'";
        int st = std::system(cmd.c_str());
        Result r;
        // system gives a wait status, not an exit code, so it has to be taken apart.
        r.exit = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.out = read(stage_ + "/out");
        r.err = read(stage_ + "/err");
        return r;
    }
    std::string stageArgs() const { return "--lines --stage '" + stage_ + "'"; }
    std::string stage_;
};

// The test's literals are Shift-JIS, while the program is fed UTF-8.
std::string utf8(const std::string& sjis) {
    std::string out;
    text_to_utf8(sjis, out);
    return out;
}

TEST_F(JeLines, OneEnglishLineForEachLine) {
    Result r =
        run(stageArgs(), utf8("猫が庭で寝ている。") + "\n\n" + utf8("私は本を読む。") + "\r\n");
    EXPECT_EQ(r.exit, 0) << r.err;
    // Three lines in, three out: the empty one stays empty, and CR LF ends a line just as LF does.
    EXPECT_EQ(r.out, "The cat is sleeping in the garden.\n\nI read the book.\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(JeLines, ALineOfSeveralSentencesGivesEachItsEnglish) {
    // A sentence ends at its full stop, also when 」 follows it, and a line with no stop gets one
    // in English.
    struct Case {
        const char *line, *english;
    } cases[] = {{"猫が寝る。猫が寝る。", "The cat sleeps. The cat sleeps.\n"},
                 {"猫が寝る。 私は本を読む。", "The cat sleeps. I read the book.\n"},
                 {"「猫が寝る。」私は本を読む。", "The cat sleeps. I read the book.\n"},
                 {"猫が寝る", "The cat sleeps.\n"}};
    for (const auto& c : cases) {
        Result r = run(stageArgs(), utf8(c.line) + "\n");
        EXPECT_EQ(r.exit, 0) << r.err;
        EXPECT_EQ(r.out, c.english);
    }
}

// The run is one document: a line with no subject of its own continues the
// topic of the line before, until an empty line begins a paragraph.
TEST_F(JeLines, ATopicCarriesToTheNextLineUntilAnEmptyLine) {
    struct Case {
        const char *lines, *english;
    } cases[] = {
        {"私は寝る。\n寝る。\n\n寝る。\n", "I sleep.\nI sleep.\n\nSleep.\n"},
        // a name with a title is a person's, said again by name
        {"花子さんは本を読む。\n本を読む。\n", "Hanako reads the book.\nHanako reads the book.\n"}};
    for (const auto& c : cases) {
        Result r = run(stageArgs(), utf8(c.lines));
        EXPECT_EQ(r.exit, 0) << r.err;
        EXPECT_EQ(r.out, c.english);
    }
}

TEST_F(JeLines, LinesThatCannotBeTranslatedGiveAStatusAndExitOne) {
    struct Case {
        std::string line;
        const char* reason;
    } cases[] = {{"\xff\xfe", "not valid text"},
                 {"\xf0\x9f\x98\x80", "not valid text"},  // a character Shift-JIS lacks
                 {std::string(1100, 'a'), "longer than 1024 bytes"}};
    for (const auto& c : cases) {
        Result r =
            run(stageArgs(), utf8("猫が寝る。") + "\n" + c.line + "\n" + utf8("猫が寝る。") + "\n");
        EXPECT_EQ(r.exit, 1);
        EXPECT_EQ(r.out, "The cat sleeps.\n\nThe cat sleeps.\n");
        EXPECT_NE(r.err.find("line 2: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}

TEST_F(JeLines, BadCommandLineOrFolderExitsTwoWithAMessage) {
    struct Case {
        std::string args;
        const char* message;
    } cases[] = {{"--stage /nonexistent", "cannot open the translator's data"},  // automation
                 {"--lines --bogus", "unknown option --bogus"},
                 {"--lines --stage", "--stage needs a folder"},
                 {"--lines --stage /nonexistent", "cannot open the translator's data"}};
    for (const auto& c : cases) {
        Result r = run(c.args, "");
        // 2 is for a run that could not begin, with nothing on the output; 1 is for a run in which
        // a line failed.
        EXPECT_EQ(r.exit, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace

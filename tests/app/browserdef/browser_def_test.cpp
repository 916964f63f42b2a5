// The browser definition file: which lines give entries (the program
// registered under App Paths with a file that exists), how a line is cut into
// fields, and that only the file's first 4096 bytes are read.
#include "app/browserdef/browser_def.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/reg/registry.h"
#include "support/temp_dir.h"

bool operator==(const BrowserDef& a, const BrowserDef& b) {
    return a.program == b.program && a.label == b.label && a.option == b.option;
}

void PrintTo(const BrowserDef& d, std::ostream* os) {
    *os << "{" << d.program << "|" << d.label << "|" << d.option << "}";
}

namespace {

class BrowserDefinitions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        setenv("SUITE_PROFILE", dir_.file("profile").c_str(), 1);
        // Registered with a file: good.exe, five.exe, cut.exe, after.exe;
        // registered, its file gone: gone.exe; nothing.exe is not registered.
        for (const char* name : {"good.exe", "five.exe", "cut.exe", "after.exe"}) {
            Write(dir_.file(name), "x");
            Register(name, dir_.file(name));
        }
        Register("gone.exe", dir_.file("gone.exe"));
    }
    void TearDown() override { unsetenv("SUITE_PROFILE"); }

    static void Register(const std::string& program, const std::string& path) {
        HKEY key = nullptr;
        const std::string name =
            "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + program;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, name.c_str(), 0, nullptr,
                                 REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                      DWORD(path.size() + 1));
        RegCloseKey(key);
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    TempDir dir_;
};

TEST_F(BrowserDefinitions, LinesOfRegisteredProgramsWithTheirFields) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<BrowserDef> defs;
    } cases[] = {
        {"all three fields",
         "good.exe\tブラウザ\tNewBrws_Off\n",
         {{"good.exe", "ブラウザ", "NewBrws_Off"}}},
        {"a program not under App Paths",
         "nothing.exe\tNone\t\ngood.exe\tG\t\n",
         {{"good.exe", "G", ""}}},
        {"a registered program whose file is gone", "gone.exe\tGone\t\n", {}},
        {"five fields: the fourth read, the fifth ignored",
         "five.exe\tFive\topt\tfourth\tfifth\n",
         {{"five.exe", "Five", "opt"}}},
        {"a last line without a line end",
         "good.exe\tA\nfive.exe\tB",
         {{"good.exe", "A", ""}, {"five.exe", "B", ""}}},
        {"Windows line ends",
         "good.exe\tA\topt\r\nfive.exe\r\n",
         {{"good.exe", "A", "opt"}, {"five.exe", "", ""}}},
        {"empty lines", "\n\n", {}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        Write(dir_.file("browser.def"), c.text);
        EXPECT_EQ(ReadBrowserDefinitions(dir_.path()), c.defs) << c.name;
    }
}

TEST_F(BrowserDefinitions, AMissingFileGivesNoEntries) {
    EXPECT_EQ(ReadBrowserDefinitions(dir_.path()), std::vector<BrowserDef>{});
    EXPECT_EQ(ReadBrowserDefinitions(dir_.file("no-such-folder")), std::vector<BrowserDef>{});
}

// Only the first 4096 bytes count: a line across that point is cut there,
// the lines behind it are not read.
TEST_F(BrowserDefinitions, OnlyTheFirst4096BytesAreRead) {
    std::string text = "good.exe\tA\n";
    while (text.size() + 20 < 4096 - 16)
        text += "nothing.exe\tpadding\n";
    const std::size_t label = 4096 - text.size() - 8;  // bytes of the label kept
    text += "cut.exe\t" + std::string(40, 'L') + "\topt\nafter.exe\tX\n";
    Write(dir_.file("browser.def"), text);
    EXPECT_EQ(
        ReadBrowserDefinitions(dir_.path() + "/"),
        (std::vector<BrowserDef>{{"good.exe", "A", ""}, {"cut.exe", std::string(label, 'L'), ""}}));
    // Exactly 4096 bytes with no line end: the last line still counts.
    std::string full = "good.exe\tA\n" + std::string(4096 - 11 - 9, '\n') + "five.exe\t";
    ASSERT_EQ(full.size(), 4096u);
    Write(dir_.file("browser.def"), full);
    EXPECT_EQ(ReadBrowserDefinitions(dir_.path()),
              (std::vector<BrowserDef>{{"good.exe", "A", ""}, {"five.exe", "", ""}}));
}

}  // namespace

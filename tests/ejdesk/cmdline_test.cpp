// ejdesk's switches and what reaches the framework's parsing.
#include "ejdesk/cmdline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "platform/mfc/app.h"

namespace {

// The switches are stored in globals that outlive a parse, so a value left by one case would show
// up in the next. The seven cleared here are the seven flag columns of the table below.
void clear_flags() {
    g_settings.forcedFileKind = g_patentMode = 0;
    g_settings.clipboardFlag = g_settings.noOpenerFlag = g_settings.lineClipboardFlag = 0;
    g_settings.autoTransFlag = g_settings.browserStartFlag = 0;
}

// Each row is parsed from cleared flags and then checked against all seven, so a switch that sets
// a second flag as well fails just like one that sets nothing.
TEST(EjdeskCommandLine, SwitchesAndTheFileToOpen) {
    using Shell = CCommandLineInfo::ShellCommand;
    constexpr Shell New = CCommandLineInfo::FileNew;
    constexpr Shell Open = CCommandLineInfo::FileOpen;
    struct Case {
        std::vector<const char*> args;
        Shell shell;
        const char* file;
        // Expected flag values, in the order of the numbers that end each row: "/c", "/No", "/mc"
        // gives 0, 0, 1, 1, 1, 0, 0, so clip, noOpener and lineClip are set and the rest stay 0.
        int kind, patent, clip, noOpener, lineClip, autoTrans, browser;
    } cases[] = {
        {{}, New, "", 0, 0, 0, 0, 0, 0, 0},
        {{"/FILE_TALM", "a.etw"}, Open, "a.etw", 10, 0, 0, 0, 0, 0, 0},
        {{"-FILE_MORV", "a"}, Open, "a", 1, 0, 0, 0, 0, 0, 0},
        {{"/FILE_TEXT", "a.txt"}, Open, "a.txt", 3, 0, 0, 0, 0, 0, 0},
        {{"/FILE_OUT"}, New, "", 2, 0, 0, 0, 0, 0, 0},
        {{"/FILE_HTML"}, New, "", 4, 0, 0, 0, 0, 0, 0},
        {{"/FILE_ORRA"}, New, "", 5, 0, 0, 0, 0, 0, 0},
        // jedesk's template kind is no switch of ejdesk's: it goes on as
        // unknown and sets nothing.
        {{"/FILE_TEMPLATE"}, New, "", 0, 0, 0, 0, 0, 0, 0},
        // The kinds and Super in exact case only.
        {{"/file_text", "a.txt"}, Open, "a.txt", 0, 0, 0, 0, 0, 0, 0},
        {{"/Super"}, New, "", 0, 1, 0, 0, 0, 0, 0},
        {{"/super"}, New, "", 0, 0, 0, 0, 0, 0, 0},
        // C, NO, MC, AS and NS in any case.
        {{"/c", "/No", "/mc"}, New, "", 0, 0, 1, 1, 1, 0, 0},
        {{"-C", "-MC"}, New, "", 0, 0, 1, 0, 1, 0, 0},
        {{"/AS", "a.txt"}, Open, "a.txt", 0, 0, 0, 0, 0, 1, 0},
        {{"/as", "/ns"}, New, "", 0, 0, 0, 0, 0, 1, 1},
        {{"-NS"}, New, "", 0, 0, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        clear_flags();
        // The program's name takes argv[0], as in a real start, so the row "/FILE_TALM", "a.etw"
        // is passed with a count of 3.
        std::vector<const char*> argv{"ejdesk"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string line;
        for (const char* a : c.args)
            line += std::string(a) + " ";
        CWinApp app("ejdesk");
        // A new object for each row, since the shell command and file name collect in it; the row
        // without arguments expects FileNew and an empty name.
        CEjdeskCommandLineInfo info;
        app.ParseCommandLine(info, static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(info.m_nShellCommand, c.shell) << line;
        EXPECT_EQ(info.m_strFileName, c.file) << line;
        EXPECT_EQ(g_settings.forcedFileKind, c.kind) << line;
        EXPECT_EQ(g_patentMode, c.patent) << line;
        EXPECT_EQ(g_settings.clipboardFlag, c.clip) << line;
        EXPECT_EQ(g_settings.noOpenerFlag, c.noOpener) << line;
        EXPECT_EQ(g_settings.lineClipboardFlag, c.lineClip) << line;
        EXPECT_EQ(g_settings.autoTransFlag, c.autoTrans) << line;
        EXPECT_EQ(g_settings.browserStartFlag, c.browser) << line;
    }
    // The last row leaves browserStartFlag at 1, which later tests in the same process would
    // otherwise see.
    clear_flags();
}

// Automation starts and unknown switches reach the framework's parser.
TEST(EjdeskCommandLine, OtherParametersGoToTheFramework) {
    struct Case {
        const char* arg;
        BOOL embedded, automated;
    } cases[] = {
        {"-Embedding", TRUE, FALSE}, {"/Automation", FALSE, TRUE}, {"/SUPER", FALSE, FALSE}};
    for (const Case& c : cases) {
        clear_flags();
        const char* argv[] = {"ejdesk", c.arg};
        CWinApp app("ejdesk");
        CEjdeskCommandLineInfo info;
        app.ParseCommandLine(info, 2, argv);
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded) << c.arg;
        EXPECT_EQ(info.m_bRunAutomated, c.automated) << c.arg;
        // Tells for "/SUPER": in capitals it must not set the mode that "/Super" sets to 1 in the
        // test above.
        EXPECT_EQ(g_patentMode, 0) << c.arg;
    }
}

}  // namespace

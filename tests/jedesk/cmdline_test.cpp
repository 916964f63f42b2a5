// jedesk's switches and what reaches the framework's parsing.
#include "jedesk/cmdline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "platform/mfc/app.h"

namespace {

// Each row is parsed from cleared state and then checked in two places: the info object holds what
// the framework's parsing decided, while jedesk's own switches land in g_settings and
// g_patentMode.
TEST(CommandLine, SwitchesAndTheFileToOpen) {
    using Shell = CCommandLineInfo::ShellCommand;
    struct Case {
        std::vector<const char*> args;
        Shell shell;
        // Checked apart from the shell command, because the name can be set without being opened:
        // "a.txt" followed by "/FILE_TEXT" keeps the name but expects FileNew.
        const char* file;
        // The kind is 0 when no kind switch matched; the other four are 0 or 1, so "/c /No /mc"
        // gives 0, 0, 1, 1, 1.
        int kind, patent, clip, noOpener, lineClip;
        BOOL embedded;
    } cases[] = {
        {{}, CCommandLineInfo::FileNew, "", 0, 0, 0, 0, 0, FALSE},
        {{"a.txt"}, CCommandLineInfo::FileOpen, "a.txt", 0, 0, 0, 0, 0, FALSE},
        {{"/FILE_TALM", "a.jtw"}, CCommandLineInfo::FileOpen, "a.jtw", 10, 0, 0, 0, 0, FALSE},
        {{"-FILE_MORV", "a"}, CCommandLineInfo::FileOpen, "a", 1, 0, 0, 0, 0, FALSE},
        // An absolute path is a file, not a switch.
        {{"/FILE_TEXT", "/home/a.txt"},
         CCommandLineInfo::FileOpen,
         "/home/a.txt",
         3,
         0,
         0,
         0,
         0,
         FALSE},
        {{"/FILE_TEXT", "a.out"}, CCommandLineInfo::FileOpen, "a.out", 3, 0, 0, 0, 0, FALSE},
        {{"/FILE_OUT"}, CCommandLineInfo::FileNew, "", 2, 0, 0, 0, 0, FALSE},
        {{"/FILE_HTML"}, CCommandLineInfo::FileNew, "", 4, 0, 0, 0, 0, FALSE},
        {{"/FILE_ORRA"}, CCommandLineInfo::FileNew, "", 5, 0, 0, 0, 0, FALSE},
        {{"/FILE_TEMPLATE"}, CCommandLineInfo::FileNew, "", 9, 0, 0, 0, 0, FALSE},
        // A switch after the file keeps the framework from opening it.
        {{"a.txt", "/FILE_TEXT"}, CCommandLineInfo::FileNew, "a.txt", 3, 0, 0, 0, 0, FALSE},
        // The kinds and Super in exact case only: others go on as unknown.
        {{"/file_text", "a.txt"}, CCommandLineInfo::FileOpen, "a.txt", 0, 0, 0, 0, 0, FALSE},
        {{"/Super"}, CCommandLineInfo::FileNew, "", 0, 1, 0, 0, 0, FALSE},
        {{"/super"}, CCommandLineInfo::FileNew, "", 0, 0, 0, 0, 0, FALSE},
        // C, NO and MC in any case.
        {{"/c", "/No", "/mc"}, CCommandLineInfo::FileNew, "", 0, 0, 1, 1, 1, FALSE},
        {{"-C", "-MC"}, CCommandLineInfo::FileNew, "", 0, 0, 1, 0, 1, FALSE},
        {{"-Embedding"}, CCommandLineInfo::FileNew, "", 0, 0, 0, 0, 0, TRUE},
    };
    for (const Case& c : cases) {
        // The parser's results outlive a row. Without this reset the "/file_text" row, which
        // expects kind 0, would still read the 3 left by "/FILE_TEXT" in the row before it.
        g_settings.forcedFileKind = g_patentMode = g_settings.clipboardFlag = 0;
        g_settings.noOpenerFlag = g_settings.lineClipboardFlag = 0;
        // The program name takes the first place, as in a real argv, and must not count as a file:
        // the row without arguments expects FileNew and an empty name.
        std::vector<const char*> argv{"jedesk"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string line;
        for (const char* a : c.args)
            line += std::string(a) + " ";
        CWinApp app("jedesk");
        // A new object for each row, so that no file name or shell command carries over.
        CJedeskCommandLineInfo info;
        app.ParseCommandLine(info, static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(info.m_nShellCommand, c.shell) << line;
        EXPECT_EQ(info.m_strFileName, c.file) << line;
        EXPECT_EQ(g_settings.forcedFileKind, c.kind) << line;
        EXPECT_EQ(g_patentMode, c.patent) << line;
        EXPECT_EQ(g_settings.clipboardFlag, c.clip) << line;
        EXPECT_EQ(g_settings.noOpenerFlag, c.noOpener) << line;
        EXPECT_EQ(g_settings.lineClipboardFlag, c.lineClip) << line;
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded) << line;
    }
    // The expectations above don't end the test when they fail, so later tests in this process
    // find the globals cleared either way.
    g_settings.forcedFileKind = g_patentMode = g_settings.clipboardFlag = 0;
    g_settings.noOpenerFlag = g_settings.lineClipboardFlag = 0;
}

}  // namespace

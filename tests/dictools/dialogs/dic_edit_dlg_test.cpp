// The edit dialog: the check of each line and of the order of the lines, and
// a run that merges new lines into the stored entry.
#include "dictools/dialogs/dic_edit_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictools/dicedit/dic_entry_editor.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/dicentry/dic_entry.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/test_responder.h"
#include "tests/dictools/dialogs/dialog_fixture.h"

namespace {

using DicEdit = DicDialogTest;

// CheckLine returns 1 for a head, 2 for a pattern, 3 for a translation and 0 for a line it passes
// over; negative values are refusals. Lines are judged against those before them: a pattern needs
// a head (-4997), and a new head may not follow a pattern that has no translation yet (-4997
// again). A head for a word other than the dialog's own gives -4998, and a translation with
// nothing but blanks after the sign gives -4996.
TEST_F(DicEdit, LinesAreCheckedInOrder) {
    struct Case {
        std::vector<std::string> lines;
        int last;  // the result of the last line
    } cases[] = {
        {{"*\"食べる\"/V/UL/"}, 1},
        {{"*\"食べる/V/UL/"}, -4999},
        {{"*飲む/V/"}, -4998},
        {{"*食べる/V/UL/", "*飲む/V/"}, -4998},
        {{"*食べる/V/UL/", "="}, -4996},
        {{"*食べる/V/UL/", "＝　 "}, -4996},
        {{"*食べる/V/UL/", std::string(300, 'x')}, -30010},
        {{"*食べる/V/UL/", "+ 1/が " + std::string(246, ' ')}, 2},  // 256 bytes pass
        {{"*食べる/V/UL/", "\x01 = eat"}, 0},
        {{"+ 1/が"}, -4997},
        {{"*食べる/V/UL/", "= eat"}, 3},  // a translation makes its pattern
        {{"*食べる/V/UL/", "+ 1/が", "= eat", "*食べる/V/UL/"}, 1},
        {{"*食べる/V/UL/", "+ 1/が", "*食べる/V/UL/"}, -4997},
        {{"*食べる/V/UL/", "+ 2/が"}, -1003},
    };
    for (const auto& c : cases) {
        // A new dialog per case, reset before its first line, keeps the order state of one case
        // out of the next.
        CDicEditDlg dlg("食べる", nullptr, &server_);
        dlg.ResetRegistration();
        int result = 0;
        std::string error;
        // Each call overwrites the result, so the table states just the outcome of the last line.
        for (const auto& line : c.lines)
            result = dlg.CheckLine(line, &error);
        EXPECT_EQ(result, c.last) << c.lines.back();
        // The text is compared for -1003 alone; for other results the first half is already true.
        EXPECT_TRUE(c.last != -1003 || error == "格番号が順番に並んでいません") << error;
    }
}

// Builds a stored entry with the global editor, then lets the dialog add a second pattern under
// the same head.
TEST_F(DicEdit, NewLinesMergeIntoTheStoredEntry) {
    g_dicEntryEditor.Reset();
    g_dicEntryEditor.Clear();
    g_dicEntryEditor.SetHeadword("食べる");
    ASSERT_TRUE(g_dicEntryEditor.AddHead(0));
    std::string line = "+ 1/が";
    ASSERT_TRUE(g_dicEntryEditor.AddPattern(line));
    line = "= eat";
    ASSERT_TRUE(g_dicEntryEditor.AddTranslation(line));
    // The image is binary and may contain NULs, so it is copied by length.
    server_.entries["食べる"].assign(
        reinterpret_cast<const char*>(g_dicEntryEditor.GetEntry()->bytes), 32824);

    CDicEditDlg dlg("食べる", nullptr, &server_);
    // The script has to be in place before DoModal, which runs it.
    responder_.ScriptDialog([](HWND d, UINT) {
        EXPECT_EQ(GetDlgItemString(d, 1115), "*食べる/V/UL/\r\n  + 1が \r\n    = 1 eat/V/\r\n");
        const std::string listed = GetDlgItemString(d, 1115);
        // Spaces, a full-width space, a tab and line ends count as no text, so OK is disabled.
        ControlType(GetDlgItem(d, 1115), " \r\n　\t\r\n");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK)));
        // The text ends in a pattern without a translation. That shows only when the text runs
        // out, so the selection is expected to start at its very end.
        ControlType(
            GetDlgItem(d, 1115),
            ("*食べる/V/UL/\r\n+ 1/が 2/を\r\n= 1 devour 2\r\n" + listed + "+ 1/に").c_str());
        ControlClick(GetDlgItem(d, IDOK));
        EXPECT_EQ(GetDlgItemString(d, 1111), "行の並び方がまちがっています。");
        DWORD start = 0, end = 0;
        SendDlgItemMessage(d, 1115, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                           reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, GetDlgItemString(d, 1115).size());
        // The same text without the dangling pattern is accepted and closes the dialog.
        ControlType(GetDlgItem(d, 1115),
                    ("*食べる/V/UL/\r\n+ 1/が 2/を\r\n= 1 devour 2\r\n" + listed).c_str());
        ControlClick(GetDlgItem(d, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    DicEntry* e = dentry_new();
    ASSERT_EQ(dentry_load_image(e, server_.entries["食べる"].data(), 32824), ST_OK);
    // The typed text has the head line twice, once new and once from the listing, but they merge
    // into one head.
    EXPECT_EQ(e->word(dentry::kHeadCount), 1);
    std::string text;
    // The typed pattern comes first and the stored one second, following the order of the text.
    // The /V/ after "devour" was not typed; it is added on the way.
    EXPECT_EQ(dentry_format_translation(e, 0, 0, 0, text), 1);
    EXPECT_EQ(text, "= 1 devour/V/ 2");
    EXPECT_EQ(dentry_format_translation(e, 0, 1, 0, text), 1);
    EXPECT_EQ(text, "= 1 eat/V/");
    dentry_free(e);
}

TEST_F(DicEdit, ABadLineIsShownWithTheModelsText) {
    CDicEditDlg dlg("食べる", nullptr, &server_);
    responder_.ScriptDialog([](HWND d, UINT) {
        ControlType(GetDlgItem(d, 1115), "*食べる/V/UL/\r\n+ 1/NOPE/が\r\n= eat\r\n");
        ControlClick(GetDlgItem(d, IDOK));
        EXPECT_EQ(GetDlgItemString(d, 1111), "不明なコードがあります");
        DWORD start = 0, end = 0;
        SendDlgItemMessage(d, 1115, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                           reinterpret_cast<LPARAM>(&end));
        // The selection starts at the faulty second line, thus right after the first line and its
        // line end.
        EXPECT_EQ(start, std::string("*食べる/V/UL/\r\n").size());
        ControlClick(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The refused OK must not have stored anything, not even the good first line.
    EXPECT_TRUE(server_.entries.empty());
}

}  // namespace

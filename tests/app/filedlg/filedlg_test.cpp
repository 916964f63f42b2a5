// The file dialogs: folder and filter memory per purpose, the use combo and
// its name proposals, and the folder picker.
#include "app/filedlg/filedlg.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/messages.h"
#include "platform/win/test_responder.h"
#include "platform/win/window.h"
#include "support/temp_dir.h"

namespace {

// Each test gets a fresh temporary directory as its desktop and a fresh application. The responder
// stands in for the user: a scripted answer runs inside DoModal, may edit the dialog's
// OPENFILENAME, and its return value accepts or cancels the dialog.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        setenv("SUITE_DESKTOP", dir.path().c_str(), 1);
        unsetenv("SUITE_PROFILE");
        app.SetRegistryKey("Zenk");
        app.m_pszProfileName = "CompaVerbant/je";
        ASSERT_EQ(app.resources().Load(std::string(SUITE_STAGE_DIR) + "/bin/jedesk.rct"), ST_OK);
    }
    void TearDown() override { unsetenv("SUITE_DESKTOP"); }

    // Answers the next file dialog with `path` and filter `filter`.
    void Answer(const std::string& path, DWORD filter) {
        // The lambda runs later, inside DoModal, when the parameters of Answer are gone, so it
        // must hold copies of them.
        responder.ScriptFileDialog([path, filter](OPENFILENAME& ofn) {
            ofn.file = path;
            ofn.nFilterIndex = filter;
            return TRUE;
        });
    }

    TempDir dir;
    CWinApp app{"jedesk"};
    TestResponder responder;
};

TEST_F(FileDialogTest, FolderAndFilterAreRememberedPerPurpose) {
    struct Case {
        const char* path;
        const char* folder;
    };
    // A file in the root and a bare name both leave an empty folder. In Shift-JIS the second byte
    // of 表 is 0x5C, the code of a backslash, so the split must not take it for a separator.
    const Case cases[] = {
        {"C:\\Docs\\a.txt", "C:\\Docs"},
        {"C:\\a.txt", ""},
        {"/home/u/表\\b.jtw", "/home/u/表"},
        {"a.txt", ""},
    };
    DWORD filter = 1;
    for (const Case& c : cases) {
        // The filter runs 2, 3, 4, 5, so a value left over from the round before cannot pass the
        // checks.
        Answer(c.path, ++filter);
        {
            DlgFile dlg("FILEOPEN", TRUE, nullptr, nullptr, OFN_HIDEREADONLY);
            ASSERT_EQ(dlg.DoModal(), IDOK);
            EXPECT_EQ(dlg.GetPathName(), c.path);
        }
        // The key is the purpose followed by DIR or FILTER. The default "?" tells a folder stored
        // as empty from a key that was never written.
        EXPECT_EQ(app.GetProfileString("DIR", "FILEOPENDIR", "?"), c.folder);
        EXPECT_EQ(app.GetProfileInt("DIR", "FILEOPENFILTER", 0), filter);
        // The next dialog of the purpose starts there.
        DlgFile next("FILEOPEN", TRUE);
        EXPECT_EQ(next.m_ofn.initialDir, c.folder);
        EXPECT_EQ(next.m_ofn.nFilterIndex, filter);
        EXPECT_NE(next.m_ofn.flags & OFN_NONETWORKBUTTON, 0u);
    }
    // Another purpose has its own memory; a fresh one starts empty.
    DlgFile other("TEMPLATE", TRUE);
    EXPECT_EQ(other.m_ofn.initialDir, "");
    EXPECT_EQ(other.m_ofn.nFilterIndex, 0u);
}

TEST_F(FileDialogTest, CancelAndNoPurposeStoreNothing) {
    Answer("C:\\Docs\\a.txt", 2);
    { DlgFile("USERDIC", TRUE).DoModal(); }
    // An empty path makes the dialog end with IDCANCEL; the folder stored by the first dialog must
    // survive that.
    responder.ScriptFile("");
    {
        DlgFile cancelled("USERDIC", TRUE);
        EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(app.GetProfileString("DIR", "USERDICDIR"), "C:\\Docs");
    Answer("D:\\Other\\b.txt", 3);
    {
        DlgFile none(nullptr, TRUE);
        EXPECT_EQ(none.DoModal(), IDOK);
    }
    EXPECT_EQ(app.GetProfileString("DIR", "USERDICDIR"), "C:\\Docs");
    // With a null purpose the bare suffix DIR would be the key, so its absence shows that nothing
    // was written.
    EXPECT_EQ(app.GetProfileString("DIR", "DIR", "?"), "?");
}

TEST_F(FileDialogTest, TheUseComboGivesTheFileKind) {
    struct Case {
        int mode;
        const char* title;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {TEXTDLG_OPEN, "開く", {0, 3, 2, 4}},
        {TEXTDLG_INSERT, "ﾃｷｽﾄ挿入", {0, 2, 3}},
        {TEXTDLG_OUTPUT, "ﾃｷｽﾄ出力", {2, 7, 6}},
    };
    for (const Case& c : cases) {
        for (int line = 0; line < int(c.kinds.size()); ++line) {
            DlgTextFile dlg(c.mode, "TEXTIN", c.mode != TEXTDLG_OUTPUT);
            int lines = 0;
            // Capturing by reference works here because the callback runs within DoModal, while
            // the locals are alive. The choice has to be made in it, since the combo belongs to
            // the running dialog's custom pane.
            responder.ScriptFileDialog([&](OPENFILENAME& ofn) {
                HWND use = GetDlgItem(ofn.hwndCustom, IDC_USE);
                lines = int(SendMessage(use, CB_GETCOUNT, 0, 0));
                ControlChoose(use, line);
                ofn.file = "C:\\in\\a.txt";
                return TRUE;
            });
            ASSERT_EQ(dlg.DoModal(), IDOK);
            EXPECT_EQ(lines, int(c.kinds.size())) << c.mode;
            EXPECT_EQ(dlg.useIndex, line) << c.mode;
            EXPECT_EQ(dlg.fileKind, c.kinds[size_t(line)]) << c.mode << " " << line;
            EXPECT_EQ(responder.fileDialogs().back().title, c.title);
            EXPECT_EQ(responder.fileDialogs().back().templateId, IDD_USE_PANE);
        }
    }
    // Without a choice the first line holds; Cancel leaves no line.
    DlgTextFile open(TEXTDLG_OPEN, "FILEOPEN", TRUE);
    Answer("C:\\in\\a.htm", 1);
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.fileKind, 0);
    // Nothing is scripted for this dialog, and an unanswered dialog counts as cancelled.
    DlgTextFile cancelled(TEXTDLG_OPEN, "FILEOPEN", TRUE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.useIndex, -1);
}

TEST_F(FileDialogTest, OutputNamesFollowTheChosenLine) {
    for (int html : {0, 1}) {
        DlgTextFile dlg(TEXTDLG_OUTPUT, "TEXTOUT", FALSE, nullptr, "report.out");
        dlg.baseName = "report";
        dlg.htmlFlag = html;
        std::vector<std::string> proposed;
        responder.ScriptFileDialog([&](OPENFILENAME& ofn) {
            HWND use = GetDlgItem(ofn.hwndCustom, IDC_USE);
            for (int line : {1, 2, 0}) {
                ControlChoose(use, line);
                proposed.push_back(dlg.m_ofn.file);
            }
            return FALSE;
        });
        dlg.DoModal();
        const std::string ext = html ? ".html" : ".txt";
        EXPECT_EQ(proposed,
                  (std::vector<std::string>{"report_e" + ext, "report_j" + ext, "report.out"}));
    }
    // A long base name is cut at a character so that name and suffix fit.
    std::string wide = "a";
    for (int i = 0; i < 150; ++i)
        wide += "表";
    // The cut keeps the "a" and 252 bytes of whole 表 characters. The six bytes of "_e.txt" then
    // bring the name to 259 bytes.
    const std::string name = ProposeOutputName(wide, 1, 0);
    EXPECT_EQ(name, wide.substr(0, 253) + "_e.txt");
}

TEST_F(FileDialogTest, FolderPickerGivesTheFolderChosen) {
    DlgDir picker("C:\\Start");
    std::string folder;
    // Before DoModal has ended there is no folder to give.
    EXPECT_FALSE(picker.GetFolder(folder));
    Answer("C:\\Out\\Junk", 1);
    ASSERT_EQ(picker.DoModal(), IDOK);
    ASSERT_TRUE(picker.GetFolder(folder));
    EXPECT_EQ(folder, "C:\\Out");
    // The responder's record holds the request as it was before the answer changed it. Its file is
    // therefore still the placeholder "Junk", which GetFolder drops from the chosen path.
    const OPENFILENAME& asked = responder.fileDialogs().back();
    EXPECT_EQ(asked.initialDir, "C:\\Start");
    EXPECT_EQ(asked.file, "Junk");
    EXPECT_EQ(asked.templateId, IDD_FOLDER);
    EXPECT_EQ(asked.flags & OFN_EXPLORER, 0u);
    EXPECT_NE(asked.flags & OFN_ENABLETEMPLATE, 0u);
    // The picker remembers nothing itself.
    EXPECT_EQ(app.GetProfileString("DIR", "DIR", "?"), "?");
}

}  // namespace

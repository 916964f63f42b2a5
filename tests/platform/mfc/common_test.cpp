// The common dialogs answered by the responder, and the control objects
// bound to a dialog's controls.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/mfc/app.h"
#include "platform/mfc/commdlg.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"
#include "platform/status.h"
#include "platform/win/test_responder.h"
#include "support/temp_dir.h"

namespace {

TEST(CommonDialogs, FileDialogsGiveThePathAndItsParts) {
    TestResponder responder;
    CFileDialog open(TRUE, "jtw", "無題", OFN_HIDEREADONLY, "翻訳ﾌｧｲﾙ (*.jtw)|*.jtw||");
    // The answer has no extension, so the default one is appended: "表" becomes "表.jtw", and name,
    // extension and title are all taken from that completed path. In Shift-JIS the second byte of
    // 表 is 0x5C, the backslash, so a bytewise split in that encoding would cut the name in two.
    responder.ScriptFile("C:\\docs\\表");
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), "C:\\docs\\表.jtw");
    EXPECT_EQ(open.GetFileName(), "表.jtw");
    EXPECT_EQ(open.GetFileExt(), "jtw");
    EXPECT_EQ(open.GetFileTitle(), "表");
    ASSERT_EQ(responder.fileDialogs().size(), 1u);
    // The responder records what the dialog was opened with, so this is the proposed name and not
    // the scripted answer.
    EXPECT_EQ(responder.fileDialogs()[0].file, "無題");
    EXPECT_EQ(responder.fileDialogs()[0].filter, "翻訳ﾌｧｲﾙ (*.jtw)|*.jtw||");

    // A file that must exist and does not, and a dialog nobody answers.
    CFileDialog missing(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST);
    responder.ScriptFile("/nonexistent/file.txt");
    EXPECT_EQ(missing.DoModal(), IDCANCEL);
    // The one scripted path was used up by the dialog before, so this one finds no answer and is
    // cancelled instead of waiting.
    CFileDialog save(FALSE);
    EXPECT_EQ(save.DoModal(), IDCANCEL);
}

// A dialog that refuses answers with fewer than `wanted` paths.
class CountingDialog : public CFileDialog {
public:
    explicit CountingDialog(size_t wanted)
        : CFileDialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST),
          wanted_(wanted) {}
    // Tells an answer refused here from one that was rejected before OnFileNameOK could see it.
    int refused = 0;

protected:
    // TRUE means refusal, as in MFC: the dialog then takes the next scripted answer. The paths of
    // the current answer must already be readable through GetPathNames at this point.
    BOOL OnFileNameOK() override {
        const bool refuse = GetPathNames().size() < wanted_;
        refused += refuse ? 1 : 0;
        return refuse;
    }

private:
    size_t wanted_;
};

TEST(CommonDialogs, SeveralPathsAreCheckedAndARefusedAnswerIsAskedAgain) {
    TempDir dir;
    const std::string a = dir.file("a.txt"), b = dir.file("b.txt");
    std::ofstream(a) << "a";
    std::ofstream(b) << "b";
    TestResponder responder;
    // Queues one answer. The paths are captured by value because the inner lambda runs later,
    // inside DoModal, when the argument of this call is gone.
    auto answer = [&](std::vector<std::string> paths) {
        responder.ScriptFileDialog([paths](OPENFILENAME& ofn) {
            ofn.files = paths;
            return TRUE;
        });
    };
    // One path, refused; then two, kept in the dialog's order.
    answer({b});
    // Given as b before a, so that a result sorted by name would fail the comparison below.
    answer({b, a});
    CountingDialog two(2);
    ASSERT_EQ(two.DoModal(), IDOK);
    EXPECT_EQ(two.refused, 1);
    EXPECT_EQ(two.GetPathNames(), (std::vector<std::string>{b, a}));
    EXPECT_EQ(two.GetPathName(), b);

    // Any missing file cancels; refusing until nobody answers cancels too.
    answer({a, dir.file("missing.txt")});
    // Two paths would satisfy the wanted count of 1, so it is the file check of OFN_FILEMUSTEXIST
    // that cancels.
    CountingDialog missing(1);
    EXPECT_EQ(missing.DoModal(), IDCANCEL);
    answer({a});
    // One path is fewer than 3, so the answer is refused once; the queue is then empty and the
    // next round ends with IDCANCEL, leaving the count at 1.
    CountingDialog never(3);
    EXPECT_EQ(never.DoModal(), IDCANCEL);
    EXPECT_EQ(never.refused, 1);

    // A single-choice dialog keeps the first path only; `file` alone is one.
    answer({a, b});
    // Made without OFN_ALLOWMULTISELECT, unlike CountingDialog, so of {a, b} just a remains.
    CFileDialog single(TRUE);
    ASSERT_EQ(single.DoModal(), IDOK);
    EXPECT_EQ(single.GetPathNames(), std::vector<std::string>{a});
    responder.ScriptFile(b);
    CountingDialog one(1);
    ASSERT_EQ(one.DoModal(), IDOK);
    EXPECT_EQ(one.GetPathNames(), std::vector<std::string>{b});
}

TEST(CommonDialogs, WithoutAResponderEveryDialogIsCancelled) {
    CFileDialog open(TRUE);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    CColorDialog color(RGB(1, 2, 3));
    EXPECT_EQ(color.DoModal(), IDCANCEL);
    // A cancelled dialog still reports the colour it was constructed with.
    EXPECT_EQ(color.GetColor(), RGB(1, 2, 3));
    CFontDialog font;
    EXPECT_EQ(font.DoModal(), IDCANCEL);
    CPrintDialog print(TRUE);
    EXPECT_EQ(print.DoModal(), IDCANCEL);
}

TEST(CommonDialogs, FontColourAndPrinterSetUpAnswers) {
    TestResponder responder;
    LOGFONT wanted;
    wanted.lfHeight = 20;
    responder.ScriptFont(wanted);
    CFontDialog font;
    ASSERT_EQ(font.DoModal(), IDOK);
    LOGFONT got;
    font.GetCurrentFont(&got);
    EXPECT_EQ(got.lfHeight, 20);
    responder.ScriptColor(RGB(0, 0, 255));
    CColorDialog color(RGB(192, 192, 192));
    ASSERT_EQ(color.DoModal(), IDOK);
    EXPECT_EQ(color.GetColor(), RGB(0, 0, 255));

    CWinApp app("print");
    // The command enters through OnCmdMsg, the way a menu choice is routed, and the application
    // handles it itself without a window.
    app.OnCmdMsg(ID_FILE_PRINT_SETUP, CN_COMMAND, nullptr);
    EXPECT_EQ(responder.printSetups, 1);
    EXPECT_EQ(app.GetPrintSetup().flags & PD_PRINTSETUP, PD_PRINTSETUP);
}

// Binds its members in two ways: the bitmap button through AutoLoad, the other four through
// DDX_Control during the data exchange.
class ListDlg : public CDialog {
public:
    ListDlg() : CDialog(300) {}
    CListCtrl list;
    CComboBox combo;
    CBitmapButton up;
    CProgressCtrl progress;
    CSpinButtonCtrl spin;

    BOOL OnInitDialog() override {
        // Must come first: the base class runs the data exchange that attaches the members to
        // their controls, and the calls below on list, combo, progress and spin need those
        // windows.
        CDialog::OnInitDialog();
        up.AutoLoad(1059, this);
        list.InsertColumn(0, "語", 80);
        list.InsertItem(0, "apple", 7);
        list.SetItemText(0, 1, "りんご");
        combo.AddString("b");
        combo.AddString("a");
        // The combo box is sorted, so "a" went in before "b" and moved it to index 1. The value 42
        // therefore belongs to "b", though "b" was added first.
        combo.SetItemData(1, 42);
        progress.SetRange(0, 1000);
        // Integer division gives 333, which is where a single step from 0 must arrive.
        progress.SetStep(1000 / 3);
        spin.SetRange(1, 2);
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* dx) override {
        // The ids must match those of the dialog 300 resource that the test parses, or a member
        // stays without its control.
        DDX_Control(dx, 1040, list);
        DDX_Control(dx, 1041, combo);
        DDX_Control(dx, 1028, progress);
        DDX_Control(dx, 1050, spin);
    }
};

TEST(ControlObjects, BoundToTheControlsOfADialog) {
    CWinApp app("controls");
    const std::u8string_view text =
        u8"dialog 300 \"list\" 0 0 200 100 WS_POPUP\n"
        u8"  control 1040 SysListView32 \"\" 0 0 100 50 LVS_REPORT|LVS_SINGLESEL\n"
        u8"  control 1041 ComboBox \"\" 0 60 50 40 CBS_DROPDOWNLIST|CBS_SORT\n"
        u8"  control 1059 Button \"UP\" 110 0 20 20 BS_OWNERDRAW\n"
        u8"  control 1028 msctls_progress32 \"\" 110 30 50 10\n"
        u8"  control 1050 msctls_updown32 \"\" 110 50 10 10\n"
        u8"end\n";
    // The literal is made of char8_t while Parse takes char, hence the cast; the bytes are
    // unchanged.
    ASSERT_EQ(app.resources().Parse({reinterpret_cast<const char*>(text.data()), text.size()}),
              ST_OK);
    TestResponder responder;
    ListDlg dlg;
    // The checks sit in the callback because the controls exist just while DoModal is running.
    responder.ScriptDialog([&](HWND d, UINT) {
        EXPECT_EQ(dlg.list.GetItemText(0, 1), "りんご");
        EXPECT_EQ(dlg.list.GetItemData(0), 7);
        EXPECT_EQ(dlg.combo.GetText(0), "a");
        EXPECT_EQ(dlg.combo.GetText(1), "b");
        EXPECT_EQ(dlg.combo.GetItemData(1), 42);
        // A start of -1 searches from the first item, and the comparison ignores case, so "B"
        // finds "b" at 1.
        EXPECT_EQ(dlg.combo.FindStringExact(-1, "B"), 1);
        // AutoLoad builds the four names from the button's caption "UP" plus a letter for each
        // state: up, down, focused and disabled.
        EXPECT_EQ(dlg.up.GetBitmapNames(), (std::vector<std::string>{"UPU", "UPD", "UPF", "UPX"}));
        dlg.up.EnableWindow(FALSE);
        EXPECT_EQ(dlg.up.GetShownBitmap(), "UPX");
        dlg.progress.StepIt();
        EXPECT_EQ(dlg.progress.GetPos(), 333);
        // The range is 1 to 2, so 5 is cut down to the upper end.
        dlg.spin.SetPos(5);
        EXPECT_EQ(dlg.spin.GetPos(), 2);
        ControlChoose(dlg.list.m_hWnd, 0);
        EXPECT_EQ(dlg.list.GetSelectedCount(), 1u);
        EXPECT_EQ(GetDlgItem(d, IDOK), nullptr);
    });
    // Without buttons the default is still OK.
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Controls made by their objects are bound to them: the object's calls
// reach the control.
TEST(ControlObjects, MadeByTheirObjects) {
    CWnd parent;
    // The parent needs a window of its own before controls can be created as its children.
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "p", WS_POPUP, RECT{0, 0, 200, 200}, nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS, RECT{0, 0, 100, 100}, &parent, 1124));
    ASSERT_NE(tree.m_hWnd, nullptr);
    HTREEITEM root = tree.InsertItem("物・事");
    HTREEITEM child = tree.InsertItem("具体物", root);
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_EQ(tree.GetChildItem(root), child);
    EXPECT_EQ(tree.GetParentItem(child), root);
    EXPECT_TRUE(tree.SelectItem(child));
    EXPECT_EQ(tree.GetSelectedItem(), child);
    EXPECT_TRUE(tree.SetItemText(child, "CON"));
    EXPECT_EQ(tree.GetItemText(child), "CON");
    CEdit edit;
    ASSERT_TRUE(edit.Create(0, RECT{0, 0, 50, 20}, &parent, 7));
    edit.SetWindowText("abc");
    // Read through the parent and the id rather than through the object, which shows that the text
    // arrived in the real child control.
    EXPECT_EQ(GetDlgItemString(parent.m_hWnd, 7), "abc");
    // Takes the child controls down with it while the tree and edit objects are still alive.
    parent.DestroyWindow();
}

}  // namespace

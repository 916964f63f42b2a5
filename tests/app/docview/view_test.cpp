// The view: the common command-state rule, text insert by kind, text output
// by kind with the name it offers, and File New's question.
#include "app/filedlg/filedlg.h"
#include "app/res/resource.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/controls.h"
#include "tests/app/docview/docview_env.h"

namespace {

// Sends menu commands to a view and checks the outcome in the pane's sentences, the written files
// and the boxes shown. A reply to a file dialog or question is queued on the responder before the
// command, because the command runs the dialog to its end before it returns. The fixture makes a
// document with no translation server, which the editing and file commands do not need. The last
// two tests stand on the base fixture instead, so that each decides whether a server runs before
// the document is made.
class ViewTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        // With no server started, making the document already puts up one message box, so a test
        // that counts boxes must take the count first.
        MakeDocument();
    }
    // Answers the next file dialog with `path` and use line `line`.
    void Choose(const std::string& path, int line) {
        // Both values are captured by copy: the dialog opens after this method has returned, when
        // a temporary string passed as the path is gone.
        responder.ScriptFileDialog([path, line](OPENFILENAME& ofn) {
            HWND use = GetDlgItem(ofn.hwndCustom, IDC_USE);
            SendMessage(use, CB_SETCURSEL, static_cast<WPARAM>(line), 0);
            // CB_SETCURSEL does not notify the parent, so the selection change is sent by hand;
            // without it the dialog would not hear of the new use line.
            SendMessage(GetParent(use), WM_COMMAND, MAKEWPARAM(IDC_USE, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(use));
            ofn.file = path;
            return TRUE;
        });
    }
};

TEST_F(ViewTest, CommandsFollowTheRunTheBusyFlagsTheChangesAndTheSelection) {
    Fill({{"一。", "One."}, {"二。", "Two."}});
    struct Case {
        const char* name;
        std::function<void()> state;
        bool idle, save, insert;
    };
    const Case cases[] = {
        {"idle", [] {}, true, false, true},
        {"idle and changed", [&] { pane->SetModified(1); }, true, true, true},
        {"document changed", [&] { doc->SetModifiedFlag(TRUE); }, true, true, true},
        {"run", [&] { view->runMode = RUN_ALL, pane->SetModified(1); }, false, false, false},
        {"run with kind", [&] { view->runMode = RUN_WITH_KIND; }, false, false, false},
        {"stop asked", [&] { view->runMode = RUN_STOP; }, false, false, false},
        {"batch", [&] { view->batchBusy = 1, pane->SetModified(1); }, false, false, false},
        {"examples", [&] { view->examplesBusy = 1; }, false, false, false},
        {"spell check", [&] { view->spellBusy = 1; }, false, false, false},
        {"several sentences selected", [&] { pane->SetSelection(1, 1, 0, 2, 1, 0, 2); }, true,
         false, false},
    };
    for (const Case& c : cases) {
        // Run mode, busy flags, selection and both change flags go back to idle first, so a case
        // shows only what its own state function sets.
        view->runMode = RUN_IDLE;
        view->batchBusy = view->examplesBusy = view->spellBusy = 0;
        pane->ClearModified();
        pane->ClearSelection();
        doc->SetModifiedFlag(FALSE);
        c.state();
        EXPECT_EQ(view->IsIdle(), c.idle) << c.name;
        EXPECT_TRUE(Enabled(ID_FILE_NEW)) << c.name;
        EXPECT_TRUE(Enabled(ID_FILE_OPEN)) << c.name;
        EXPECT_TRUE(Enabled(ID_FILE_SAVE_AS)) << c.name;
        // Save needs an idle view and a change in either the pane or the document: a changed pane
        // during a batch still leaves it disabled. Insert needs idle and no selection across
        // sentences, while output needs idle alone.
        EXPECT_EQ(Enabled(ID_FILE_SAVE), c.save) << c.name;
        EXPECT_EQ(Enabled(ID_TEXT_INSERT), c.insert) << c.name;
        EXPECT_EQ(Enabled(ID_TEXT_OUTPUT), c.idle) << c.name;
    }
}

TEST_F(ViewTest, TextInsertReadsByTheChosenKindOrTheExtension) {
    // The same parallel text under three names: read as parallel text it
    // makes one pair, as plain text three lines.
    for (const char* name : {"pairs.out", "pairs.jtw", "plain.txt"})
        write_file(dir.file(name), "--\r\n原文。\r\nSource.\r\n");
    struct Case {
        const char* file;
        int line;
        uint32_t added;
        const char* source;
    };
    // The use lines: by extension, parallel text, plain text.
    const Case cases[] = {{"pairs.out", 0, 1, "原文。"},
                          {"pairs.jtw", 0, 3, "--"},
                          {"plain.txt", 1, 1, "原文。"},
                          {"pairs.out", 2, 3, "--"}};
    for (const Case& c : cases) {
        // Refilling drops what the last case inserted, so the count starts from one sentence
        // again.
        Fill({{"前。", "Before."}});
        pane->SetCaretPos(1, 1, 0);
        Choose(dir.file(c.file), c.line);
        Command(ID_TEXT_INSERT);
        // The text lands after the caret's sentence. "pairs.out" by extension gives 1 + 1 = 2
        // sentences; the same file forced to plain text gives 1 + 3 = 4, with the "--" line as
        // sentence 2.
        EXPECT_EQ(pane->GetSentenceCount(), 1 + c.added) << c.file << " " << c.line;
        EXPECT_EQ(Text(2, 0), c.source) << c.file << " " << c.line;
        EXPECT_EQ(Text(1, 0), "前。");
    }
    EXPECT_EQ(responder.fileDialogs().back().title, "ﾃｷｽﾄ挿入");
}

TEST_F(ViewTest, TextOutputOffersTheDocumentsNameAndWritesTheChosenKind) {
    Fill({{"一。", "One."}, {"二。", "Two."}});
    responder.ScriptFile("");
    Command(ID_TEXT_OUTPUT);
    ASSERT_FALSE(responder.fileDialogs().empty());
    EXPECT_EQ(AfxGetFileName(responder.fileDialogs().back().file), "無題.out");

    // Once the document has a path, its base name is offered with the extension replaced:
    // "report.jtw" becomes "report.out".
    doc->SetPathName(dir.file("report.jtw").c_str(), FALSE);
    struct Case {
        int line;
        std::string content;
    };
    const Case cases[] = {{0, "--\r\n一。\r\nOne.\r\n--\r\n二。\r\nTwo.\r\n"},
                          {1, "One.\r\nTwo.\r\n\r\n"},
                          {2, "一。\r\n二。\r\n\r\n"}};
    for (const Case& c : cases) {
        const std::string path = dir.file("out" + std::to_string(c.line));
        std::string offered;
        responder.ScriptFileDialog([&](OPENFILENAME& ofn) {
            // The offered name has to be read before the chosen path overwrites the same field.
            offered = ofn.file;
            HWND use = GetDlgItem(ofn.hwndCustom, IDC_USE);
            SendMessage(use, CB_SETCURSEL, static_cast<WPARAM>(c.line), 0);
            SendMessage(GetParent(use), WM_COMMAND, MAKEWPARAM(IDC_USE, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(use));
            ofn.file = path;
            return TRUE;
        });
        Command(ID_TEXT_OUTPUT);
        EXPECT_EQ(AfxGetFileName(offered), "report.out");
        EXPECT_EQ(read_file(path), c.content) << c.line;
    }
}

TEST_F(ViewTest, ThePaneFillsTheViewAndTakesItsFocus) {
    app.m_pMainWnd->MoveWindow(0, 0, 500, 300);
    RECT viewRect, paneRect;
    view->GetClientRect(&viewRect);
    pane->GetWindowRect(&paneRect);
    // A client rectangle starts at 0,0, so its right and bottom are sizes; the window rectangle is
    // in screen coordinates and needs the subtraction.
    EXPECT_EQ(paneRect.right - paneRect.left, viewRect.right);
    EXPECT_EQ(paneRect.bottom - paneRect.top, viewRect.bottom);
    EXPECT_EQ(pane->GetDlgCtrlID(), 1);
    view->SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), pane);
}

TEST_F(ViewTest, FileNewAsksAboutChangesAndCancelKeepsTheDocument) {
    Fill({{"一。", "One."}});
    pane->SetModified(1);
    const size_t boxes = responder.boxes().size();
    responder.Script({IDCANCEL});
    Command(ID_FILE_NEW);
    ASSERT_EQ(responder.boxes().size(), boxes + 1);
    EXPECT_EQ(Text(1, 1), "One.");

    responder.Script({IDNO});
    Command(ID_FILE_NEW);
    // The second question shows that the cancelled command left the change flag set.
    EXPECT_EQ(responder.boxes().size(), boxes + 2);
    // A new document holds one empty sentence, not none.
    EXPECT_EQ(pane->GetSentenceCount(), 1u);
    EXPECT_EQ(Text(1, 1), "");
    EXPECT_FALSE(view->DocumentModified());
}

}  // namespace

namespace {

TEST_F(DocviewTest, AViewWithoutAServerSaysThatItCannotTranslate) {
    MakeDocument();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().front(), Message(40206));
}

TEST_F(DocviewTest, AViewWithAServerSaysNothingAndNamesItsWorkFileAfterIt) {
    StartServer();
    MakeDocument();
    EXPECT_TRUE(Boxes().empty());
    ASSERT_NE(pane->GetWorkFile(), nullptr);
    // The work file takes the server handle as its document number, so the server must be running
    // before the document is made.
    EXPECT_EQ(pane->GetWorkFile()->documentNumber, client->GetHandle());
}

}  // namespace

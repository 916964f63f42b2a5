// A small sample application on the framework: one text document opened,
// edited, saved and closed through the template, with a recent-file list
// that outlives a restart through the registry.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/mfc/app.h"
#include "platform/mfc/doc.h"
#include "platform/status.h"
#include "platform/win/test_responder.h"

namespace sample_app_test {

// The item numbers are the framework's standard command ids, so the framework's own handlers serve
// New, Open, Save, the recent file and Exit without a message map in NoteApp.
const char* const kResources = R"(
menu 128
  popup "File"
    item 57600 "New"
    item 57601 "Open..."
    item 57603 "Save"
    item 57616 "Recent file"
    item 57665 "Exit"
  end
end
)";

class NoteDoc : public CDocument {
public:
    std::string text;
    BOOL OnOpenDocument(const char* path) override {
        std::ifstream in(path, std::ios::binary);
        // Returns before anything is touched, so a file that cannot be opened leaves the present
        // text and flag alone.
        if (!in)
            return FALSE;
        std::ostringstream all;
        all << in.rdbuf();
        DeleteContents();
        text = all.str();
        // Replacing the text is not an edit; without this, closing a freshly opened file could ask
        // to save it.
        SetModifiedFlag(FALSE);
        return TRUE;
    }
    BOOL OnSaveDocument(const char* path) override {
        std::ofstream out(path, std::ios::binary);
        out << text;
        // Closing flushes the buffer, so a write that fails late still shows in the stream state
        // tested next. Testing before the close could report success for data that was not yet
        // written.
        out.close();
        if (!out)
            return FALSE;
        // Reached only after a good write. On failure the flag stays set, and the user is still
        // asked about the changes.
        SetModifiedFlag(FALSE);
        return TRUE;
    }
    void DeleteContents() override { text.clear(); }
};

class NoteView : public CView {};

class NoteApp : public CWinApp {
public:
    NoteApp() : CWinApp("Notes") {}
    BOOL InitInstance() override {
        if (resources().Parse(kResources) != ST_OK)
            return FALSE;
        // The registry key and the profile name say where the settings live, so both are set
        // before LoadStdProfileSettings reads the recent files. Its argument limits the list to
        // four names.
        SetRegistryKey("Zenk");
        m_pszProfileName = "Notes/1";
        LoadStdProfileSettings(4);
        AddDocTemplate(CSingleDocTemplate::Make<NoteDoc, CFrameWnd, NoteView>(128));
        CCommandLineInfo info;
        // With the program name as the sole argument the command stays FileNew, so
        // ProcessShellCommand opens an empty "Untitled" document and creates the main window.
        const char* argv[] = {"notes"};
        ParseCommandLine(info, 1, argv);
        return ProcessShellCommand(info);
    }
    NoteDoc* doc() const { return static_cast<NoteDoc*>(GetFirstDocTemplate()->GetDocument()); }
    // Sends instead of posting, so the command has finished when the call returns. The main window
    // must exist.
    void Command(UINT id) { m_pMainWnd->SendMessage(WM_COMMAND, id, 0); }
};

class SampleApp : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("sample_app_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "desktop");
        // Set before a test creates its application and unset in TearDown, which also deletes the
        // directory, so one test's state does not carry over to the next.
        setenv("SUITE_DESKTOP", (dir / "desktop").c_str(), 1);
        note = (dir / "note.txt").string();
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the test starts.
        std::ofstream(note) << "first";
    }
    void TearDown() override {
        unsetenv("SUITE_DESKTOP");
        std::filesystem::remove_all(dir);
    }
    static void Pump() {
        MSG m;
        // A WM_QUIT is taken off the queue and ends the loop without being dispatched. Left in the
        // queue, it would end the loop of the next application in the same thread.
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE) && m.message != WM_QUIT)
            DispatchMessage(&m);
    }
    std::filesystem::path dir;
    std::string note;
    TestResponder responder;
};

TEST_F(SampleApp, OpensEditsSavesAndClosesWithRecentFilesAcrossARestart) {
    {
        // The block bounds the first run: this application is destroyed before the second is
        // built, so the recent file can reach the second only through the stored settings.
        NoteApp app;
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(app.m_pMainWnd->GetWindowText(), "Untitled - Notes");
        // Answers the file dialog that ID_FILE_OPEN is about to show, so it has to be scripted
        // before the command is sent.
        responder.ScriptFile(note);
        app.Command(ID_FILE_OPEN);
        ASSERT_NE(app.doc(), nullptr);
        EXPECT_EQ(app.doc()->text, "first");
        EXPECT_EQ(app.m_pMainWnd->GetWindowText(), "note.txt - Notes");
        app.doc()->text = "second";
        // The test changes text directly, which the document cannot notice, so the flag has to be
        // set by hand.
        app.doc()->SetModifiedFlag();
        // The document already has a path from being opened, so no dialog has to be scripted for
        // the save.
        app.Command(ID_FILE_SAVE);
        EXPECT_FALSE(app.doc()->IsModified());
        app.doc()->text = "third";
        app.doc()->SetModifiedFlag();
        responder.Script({IDCANCEL});  // closing asks first; Cancel keeps it open
        app.Command(ID_APP_EXIT);
        ASSERT_NE(app.m_pMainWnd, nullptr);
        // No lets the exit go ahead and drops "third", which is why the file must still read
        // "second" below.
        responder.Script({IDNO});
        app.Command(ID_APP_EXIT);
        Pump();
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_EQ(responder.boxes().back().text, "Save changes to note.txt?");
        EXPECT_EQ(app.ExitInstance(), 0);
    }
    std::ifstream saved(note);
    std::string content;
    saved >> content;
    EXPECT_EQ(content, "second");
    {
        NoteApp app;
        ASSERT_TRUE(app.InitInstance());
        // The note was both opened and saved in the first run, yet it takes up one entry.
        ASSERT_EQ(app.GetRecentFileList()->GetCount(), 1);
        EXPECT_EQ((*app.GetRecentFileList())[0], note);
        app.Command(ID_FILE_MRU_FILE1);
        EXPECT_EQ(app.doc()->text, "second");
        app.m_pMainWnd->DestroyWindow();
        Pump();
    }
}

TEST_F(SampleApp, FilesDroppedOnTheFrameAreOpenedInTurn) {
    NoteApp app;
    ASSERT_TRUE(app.InitInstance());
    const std::string other = (dir / "other.txt").string();
    std::ofstream(other) << "dropped";
    RECT frame;
    app.m_pMainWnd->GetWindowRect(&frame);
    // WM_DROPFILES works from a place on the desktop, so the point is counted from the frame's own
    // corner, five pixels in.
    const POINT inside{frame.left + 5, frame.top + 5};
    // A frame takes drops only once it says so.
    EXPECT_EQ(DeliverDropFiles({note, other}, inside), nullptr);
    app.m_pMainWnd->DragAcceptFiles();
    EXPECT_EQ(DeliverDropFiles({note, other}, inside), app.m_pMainWnd->m_hWnd);
    // The template holds a single document, so the second file replaces the first, and the recent
    // list runs from newest to oldest.
    EXPECT_EQ(app.doc()->text, "dropped");
    EXPECT_EQ((*app.GetRecentFileList())[0], other);
    EXPECT_EQ((*app.GetRecentFileList())[1], note);
    app.m_pMainWnd->DestroyWindow();
    Pump();
}

TEST_F(SampleApp, ARecentFileThatIsGoneLeavesTheList) {
    {
        NoteApp app;
        ASSERT_TRUE(app.InitInstance());
        app.OpenDocumentFile(note.c_str());
        app.m_pMainWnd->DestroyWindow();
        Pump();
        app.ExitInstance();
    }
    // Removed between the two runs, so the stored list names a file that no longer exists. The
    // list still loads with it; the entry goes when opening it fails.
    std::filesystem::remove(note);
    NoteApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(app.GetRecentFileList()->GetCount(), 1);
    app.Command(ID_FILE_MRU_FILE1);
    EXPECT_EQ(app.GetRecentFileList()->GetCount(), 0);
    EXPECT_EQ(responder.boxes().back().text, "Failed to open " + note + ".");
    app.m_pMainWnd->DestroyWindow();
    Pump();
}

TEST_F(SampleApp, AFailedSaveKeepsTheChangesUnsaved) {
    NoteApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.OpenDocumentFile(note.c_str()), nullptr);
    app.doc()->text = "changed";
    app.doc()->SetModifiedFlag();
    // The directory "missing" is not created, so the output stream cannot open the file and
    // OnSaveDocument returns FALSE.
    const std::string nowhere = (dir / "missing" / "x.txt").string();
    responder.ScriptFile(nowhere);
    app.Command(ID_FILE_SAVE_AS);
    // The dialog offered the document's own name.
    EXPECT_EQ(responder.fileDialogs().back().file, "note.txt");
    // A failed Save As must change nothing: the document keeps its flag and its old path, and the
    // new path stays out of the recent list.
    EXPECT_TRUE(app.doc()->IsModified());
    EXPECT_EQ(app.doc()->GetPathName(), note);
    EXPECT_EQ((*app.GetRecentFileList())[0], note);
    // The document is still modified, so closing asks once more; No lets the window go without
    // writing.
    responder.Script({IDNO});
    app.m_pMainWnd->SendMessage(WM_CLOSE);
    Pump();
}

// With nobody to answer "Save changes?" (no responder, no display) the
// changes are neither saved over the file nor thrown away: closing and
// quitting are cancelled and the document stays as it was edited.
TEST_F(SampleApp, SaveChangesUnansweredCancelsTheClose) {
    NoteApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.OpenDocumentFile(note.c_str()), nullptr);
    app.doc()->text = "changed";
    app.doc()->SetModifiedFlag();
    // Both setters return the previous responder, which is kept to be put back once the loop is
    // done.
    MessageBoxResponder* boxes = SetMessageBoxResponder(nullptr);
    DialogResponder* dialogs = SetDialogResponder(nullptr);
    // Closing the window, quitting and a new document each ask first.
    for (const UINT command :
         {0u, static_cast<UINT>(ID_APP_EXIT), static_cast<UINT>(ID_FILE_NEW)}) {
        SCOPED_TRACE(command);
        // With nobody to answer, the question is written to the error output, so capturing it
        // shows that it was asked at all.
        testing::internal::CaptureStderr();
        if (command == 0)
            app.m_pMainWnd->SendMessage(WM_CLOSE);
        else
            app.Command(command);
        Pump();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("Save changes to note.txt?"), std::string::npos) << log;
        // Opened anew in each round, so the check reads what is on disk after that round's
        // command.
        std::ifstream file(note);
        std::string content;
        file >> content;
        EXPECT_EQ(content, "first");
        ASSERT_NE(app.m_pMainWnd, nullptr);
        ASSERT_NE(app.doc(), nullptr);
        EXPECT_EQ(app.doc()->text, "changed");
        EXPECT_TRUE(app.doc()->IsModified());
    }
    // Put back before scripting, so that the last close finds a responder to answer No and the
    // window can be torn down.
    SetDialogResponder(dialogs);
    SetMessageBoxResponder(boxes);
    responder.Script({IDNO});
    app.m_pMainWnd->SendMessage(WM_CLOSE);
    Pump();
}

TEST_F(SampleApp, RunsFromStartToExitThroughItsMessageLoop) {
    class ExitingApp : public NoteApp {
        BOOL InitInstance() override {
            if (!NoteApp::InitInstance())
                return FALSE;
            OpenDocumentFile(note_.c_str());
            // Posted, so the exit waits for the message loop to start. Sent, it would close the
            // window inside InitInstance and the loop would not be exercised.
            m_pMainWnd->PostMessage(WM_COMMAND, ID_APP_EXIT);
            return TRUE;
        }

    public:
        std::string note_;
    } app;
    // InitInstance reads the path, so it has to be set before AfxWinMain calls it.
    app.note_ = note;
    EXPECT_EQ(AfxWinMain(app), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    NoteApp again;
    ASSERT_TRUE(again.InitInstance());
    // Finding the note here shows that the run above stored its list on the way out, without the
    // test calling ExitInstance itself.
    EXPECT_EQ((*again.GetRecentFileList())[0], note);
    again.m_pMainWnd->DestroyWindow();
    Pump();
}

// A frame or a view that refuses its creation, counting its objects.
int g_refusing = 0;  // which refuses: 1 the frame, 2 the view
// Constructors count up and destructors down. After a failed open a leaked object leaves a count
// above zero, and one destroyed twice would push it below.
int g_framesLive = 0, g_viewsLive = 0;

class CountedFrame : public CFrameWnd {
public:
    CountedFrame() { ++g_framesLive; }
    ~CountedFrame() override { --g_framesLive; }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // Answering -1 to WM_CREATE makes the creation of the window fail, after the C++ object
        // has been constructed.
        if (msg == WM_CREATE && g_refusing == 1)
            return -1;
        return CFrameWnd::WindowProc(msg, wParam, lParam);
    }
};

class CountedView : public CView {
public:
    CountedView() { ++g_viewsLive; }
    ~CountedView() override { --g_viewsLive; }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // The frame is not refusing in this case, so the frame has to be undone together with the
        // view.
        if (msg == WM_CREATE && g_refusing == 2)
            return -1;
        return CView::WindowProc(msg, wParam, lParam);
    }
};

TEST(DocTemplate, AFrameOrViewThatCannotBeMadeIsFreedOnceAndNothingOpens) {
    for (int refusing : {1, 2}) {
        g_refusing = refusing;
        {
            // The template goes away at the end of the block, before the counts are read, so
            // objects it still owned would be gone by then too.
            auto tmpl = CSingleDocTemplate::Make<NoteDoc, CountedFrame, CountedView>(128);
            EXPECT_EQ(tmpl->OpenDocumentFile(nullptr), nullptr) << refusing;
            EXPECT_EQ(tmpl->GetDocument(), nullptr) << refusing;
        }
        EXPECT_EQ(g_framesLive, 0) << refusing;
        EXPECT_EQ(g_viewsLive, 0) << refusing;
    }
    // The switch is global, so it is cleared for whatever creates these classes next.
    g_refusing = 0;
}

TEST(CommandLine, AFileNameOpensOnlyWhenItEndsTheLine) {
    struct Case {
        std::vector<const char*> argv;
        CCommandLineInfo::ShellCommand command;
        BOOL embedded;
    };
    // Each row starts with the program name, which is not taken as a file. The embedding switch
    // sets its own flag and leaves the command at FileNew, and a switch after the name, as in the
    // last row, leaves FileOpen standing.
    const Case cases[] = {
        {{"p"}, CCommandLineInfo::FileNew, FALSE},
        {{"p", "a.txt"}, CCommandLineInfo::FileOpen, FALSE},
        {{"p", "/embedding"}, CCommandLineInfo::FileNew, TRUE},
        {{"p", "a.txt", "-Automation"}, CCommandLineInfo::FileOpen, FALSE},
    };
    for (const Case& c : cases) {
        CWinApp app("cmd");
        CCommandLineInfo info;
        app.ParseCommandLine(info, static_cast<int>(c.argv.size()), c.argv.data());
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.argv.size();
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded);
    }
}

}  // namespace sample_app_test

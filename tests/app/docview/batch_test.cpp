// The batch translation: the file dialog's checks, the order of the files,
// the outputs by kind, name and folder, the progress dialog's two stops
// while the batch pumps, and runs that fail or never say how they ended.
// A stand-in run translates one sentence per posted step and ends as the
// translation run does: it settles the batch's stop flag.
#include <filesystem>
#include <functional>

#include "app/docview/batch_dlg.h"
#include "app/res/resource.h"
#include "platform/fs/path.h"
#include "platform/mfc/controls.h"
#include "tests/app/docview/docview_env.h"

namespace {

constexpr UINT kStep = 0x7F00;

// How the stand-in run ends.
enum class Ending { kTranslated, kFailed, kUnsettled };

// Answers the translate and stop commands in place of CMorvView's own handlers. Its settings are
// static, so a test can set them without holding the view that MakeDocument creates; they outlive
// a test, so SetUp resets them.
class StubRunView : public CMorvView {
public:
    static inline Ending ending = Ending::kTranslated;  // of the next run
    // Called before each sentence is translated, with the file's first
    // source sentence and the sentence's number.
    static inline std::function<void(StubRunView&, const std::string&, int)> onStep;
    static inline std::vector<std::string> translated;  // first sources, in run order
    // Set: the run waits for a server that does not answer.
    static inline bool stalled = false;

protected:
    void OnTranslateAll() {
        if (GetPane()->GetSentenceCount() == 0 || Source(1).empty())
            return;  // nothing to run: returns without its end, as a faulty run would
        // The mode is set before the first step is posted, so the batch sees a run under way as
        // soon as this command returns.
        runMode = RUN_ALL;
        runCurrent = 1;
        // Recorded at the start of a run, so failed and stopped runs are listed as well.
        translated.push_back(Source(1));
        AfxGetApp()->m_pMainWnd->PostMessage(WM_COMMAND, kStep, 0);
    }
    // Only marks the run; the next OnStep sees RUN_STOP and finishes it. An idle view is left
    // alone, as no step would come to take it out of RUN_STOP.
    void OnStop() {
        if (runMode != RUN_IDLE)
            runMode = RUN_STOP;
    }
    void OnStep() {
        if (onStep)
            onStep(*this, Source(1), runCurrent);
        if (runMode == RUN_STOP)
            return Finish();
        const std::string source = Source(runCurrent);
        // The brackets mark the text as a translation, which lets a test tell it from the source
        // in the outputs; the last argument 1 selects the translation, where Source reads with 0.
        GetPane()->SetSentenceText(runCurrent, ("[" + source + "]").c_str(), 1);
        // Sentences count from 1: with 3 of them the run ends when runCurrent reaches 4.
        if (++runCurrent > static_cast<int16_t>(GetPane()->GetSentenceCount()))
            return Finish();
        // A stalled run posts no further step, so it stays in progress until something else ends
        // the wait.
        if (!stalled)
            AfxGetApp()->m_pMainWnd->PostMessage(WM_COMMAND, kStep, 0);
    }
    // The ending applies to one run; the next ones translate.
    void Finish() {
        const Ending e = ending;
        ending = Ending::kTranslated;
        runMode = RUN_IDLE;
        // A stop already chosen is kept, because only BATCH_RUNNING is replaced. A kUnsettled run
        // leaves that value standing, which is how the batch meets a run that ended without saying
        // how.
        if (g_batchStop == BATCH_RUNNING && e != Ending::kUnsettled)
            g_batchStop = e == Ending::kTranslated ? BATCH_RUN_ENDED : BATCH_STOP_FILE;
    }
    std::string Source(int sentence) {
        char text[2048];
        GetPane()->GetSentenceText(static_cast<uint32_t>(sentence), text, sizeof text, 0, 0);
        return text;
    }
    DECLARE_MESSAGE_MAP()
};

// Entries here are found before those of CMorvView, so the handlers need not be virtual; commands
// not listed still go to the base class.
BEGIN_MESSAGE_MAP(StubRunView, CMorvView)
ON_COMMAND(ID_TRANS_ALL, OnTranslateAll)
ON_COMMAND(ID_TRANS_STOP, OnStop)
ON_COMMAND(kStep, OnStep)
END_MESSAGE_MAP()

class BatchTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        StubRunView::ending = Ending::kTranslated;
        StubRunView::onStep = nullptr;
        StubRunView::stalled = false;
        StubRunView::translated.clear();
        app.SetRegistryKey("Zenk");
        MakeDocument<StubRunView>();
        std::filesystem::create_directories(dir.file("in"));
        std::filesystem::create_directories(dir.file("out"));
    }
    void TearDown() override {
        // A hook may hold references to locals of the test body, which are gone by now, so it is
        // dropped before the base class takes the view down.
        StubRunView::onStep = nullptr;
        DocviewTest::TearDown();
    }
    // An input file in "in" holding `sentences` lines of Japanese.
    std::string Input(const std::string& name, int sentences) {
        std::string text;
        // The stem up to the first dot sets the sentences of different files apart: a.txt with 2
        // sentences holds aの文1。 and aの文2。, so a test can tell from the text which file is being
        // run.
        for (int i = 1; i <= sentences; ++i)
            text += name.substr(0, name.find('.')) + "の文" + std::to_string(i) + "。\r\n";
        const std::string path = dir.file("in/" + name);
        std::string native;
        // The file is created under the converted native name, while the caller gets the path
        // unconverted, to hand to the batch dialog; the two can differ for a Shift-JIS name.
        EXPECT_EQ(path_to_native(path, native), 0);
        write_file(native, text);
        return path;
    }
    // Answers the batch dialog with `paths` and the checks of the three
    // output kinds; `folder` first presses the folder button, which the next
    // file answer (the folder picker) serves.
    void Choose(std::vector<std::string> paths, std::array<int, 3> checks, bool folder = false) {
        // Captures by value, since the answer is used later, inside Batch, when the arguments of
        // Choose are gone. The checks are in the order text, parallel, translation file.
        responder.ScriptFileDialog([=](OPENFILENAME& ofn) {
            const int ids[3] = {IDC_BATCH_TEXT, IDC_BATCH_PARALLEL, IDC_BATCH_TRANSLATION};
            for (int i = 0; i < 3; ++i)
                SendMessage(GetDlgItem(ofn.hwndCustom, ids[i]), BM_SETCHECK,
                            static_cast<WPARAM>(checks[i]), 0);
            if (folder) {
                HWND button = GetDlgItem(ofn.hwndCustom, IDC_BATCH_FOLDER);
                // The folder picker opens during this SendMessage, while the batch dialog is still
                // being answered. Its answer therefore has to be scripted after Choose and before
                // Batch.
                SendMessage(ofn.hwndCustom, WM_COMMAND, MAKEWPARAM(IDC_BATCH_FOLDER, BN_CLICKED),
                            reinterpret_cast<LPARAM>(button));
            }
            ofn.files = paths;
            return TRUE;
        });
    }
    void Batch() {
        view->SendMessage(WM_COMMAND, ID_BATCH_TRANSLATE, 0);
        Pump();
    }
    // The files of a folder, by name.
    std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.file(folder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Clicks a button of the progress dialog, as the user would: the click
    // waits in the queue for the batch's pump.
    static void Click(StubRunView& running, int button) {
        CBatchProgressDlg* progress = running.BatchProgress();
        ASSERT_NE(progress, nullptr);
        progress->PostMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    }
};

TEST_F(BatchTest, TheDialogRefusesNoOutputKindAndMoreThan32Files) {
    std::vector<std::string> files;
    for (int i = 0; i < 33; ++i)
        files.push_back(Input("f" + std::to_string(100 + i) + ".txt", 1));
    const std::vector<std::string> first32(files.begin(), files.begin() + 32);
    struct Case {
        const char* name;
        std::vector<std::string> paths;
        std::array<int, 3> checks;
        UINT warning;  // 0: accepted
    };
    const Case cases[] = {{"33 files", files, {0, 0, 1}, 40443},
                          {"no kind", {files[0]}, {0, 0, 0}, 40442},
                          {"32 files", first32, {0, 0, 1}, 0}};
    for (const Case& c : cases) {
        StubRunView::translated.clear();
        const size_t boxes = responder.boxes().size();
        Choose(c.paths, c.checks);  // a refused answer is asked again: nobody answers
        Batch();
        if (c.warning != 0) {
            ASSERT_EQ(responder.boxes().size(), boxes + 1) << c.name;
            EXPECT_EQ(responder.boxes().back().text, Message(c.warning)) << c.name;
            EXPECT_TRUE(StubRunView::translated.empty()) << c.name;
        } else {
            EXPECT_EQ(responder.boxes().size(), boxes) << c.name;
            EXPECT_EQ(StubRunView::translated.size(), 32u) << c.name;
        }
        EXPECT_EQ(view->batchBusy, 0) << c.name;
    }
    const OPENFILENAME& asked = responder.fileDialogs().back();
    EXPECT_EQ(asked.title, "連続ﾌｧｲﾙ翻訳");
    EXPECT_NE(asked.flags & OFN_ALLOWMULTISELECT, 0u);
    EXPECT_EQ(asked.filter.rfind("入力ﾌｧｲﾙ (*.txt *.html *.jtw)|", 0), 0u);
}

TEST_F(BatchTest, FilesAreTranslatedInByteOrderAndTheEditorIsLeftEmpty) {
    // Upper case before lower case, a Shift-JIS name after both.
    const std::string kanji = Input("\x95\xB6.txt", 1);  // 文.txt
    const std::string lower = Input("a.txt", 1), upper = Input("Z.txt", 1);
    // Chosen out of order. Z is 5A, a is 61 and the kanji name starts with 95, so the result
    // expects unsigned bytes; compared as signed chars, the kanji name would come first.
    Choose({kanji, lower, upper}, {0, 0, 1});
    Batch();
    EXPECT_EQ(StubRunView::translated,
              (std::vector<std::string>{"Zの文1。", "aの文1。", "\x95\xB6の文1。"}));
    EXPECT_EQ(pane->GetSentenceCount(), 1u);
    EXPECT_EQ(Text(1, 0), "");
    EXPECT_FALSE(view->DocumentModified());
    EXPECT_EQ(Status(), Message(40441));
    EXPECT_EQ(view->batchBusy, 0);
}

TEST_F(BatchTest, OutputsFollowTheKindsAndGoBesideTheInputOrIntoTheFolder) {
    const std::string text = Input("doc.txt", 2);
    const std::string html = dir.file("in/page.html");
    write_file(html, "<html><body><p>頁の文。</p></body></html>");
    struct Case {
        const char* name;
        std::string input;
        std::array<int, 3> checks;
        bool folder;
        std::vector<std::string> in, out;
    };
    // The checks are text, parallel and translation file, giving _e.txt, .out and .jtw in that
    // order; an HTML input gives _e.html instead of _e.txt. The lists name the complete folder,
    // inputs included, so a stray output fails too.
    const Case cases[] = {
        {"translation file only", text, {0, 0, 1}, false, {"doc.jtw", "doc.txt", "page.html"}, {}},
        {"all kinds",
         text,
         {1, 1, 1},
         false,
         {"doc.jtw", "doc.out", "doc.txt", "doc_e.txt", "page.html"},
         {}},
        {"html into the folder", html, {1, 0, 0}, true, {"doc.txt", "page.html"}, {"page_e.html"}},
    };
    for (const Case& c : cases) {
        for (const char* folder : {"in", "out"})
            for (const std::string& name : Files(folder))
                if (name != "doc.txt" && name != "page.html")
                    std::filesystem::remove(dir.file(std::string(folder) + "/" + name));
        Choose({c.input}, c.checks, c.folder);
        // The picker answers with a file name in the folder, and just its folder part is taken:
        // the remembered value below is out, without Junk.
        if (c.folder)
            responder.ScriptFile(dir.file("out/Junk"));
        Batch();
        EXPECT_EQ(Files("in"), c.in) << c.name;
        EXPECT_EQ(Files("out"), c.out) << c.name;
    }
    // The folder is remembered and offered to the picker; the outputs hold
    // the run's translations.
    EXPECT_EQ(app.GetProfileString("DIR", "BATCHOUTDIR", ""), dir.file("out"));
    Choose({text}, {1, 1, 0}, true);
    Batch();  // the picker is not answered: the folder stays
    EXPECT_EQ(responder.fileDialogs().back().initialDir, dir.file("out"));
    // page_e.html is left from the last case; no doc.jtw appears because its check is off.
    EXPECT_EQ(Files("out"), (std::vector<std::string>{"doc.out", "doc_e.txt", "page_e.html"}));
    EXPECT_EQ(read_file(dir.file("out/doc_e.txt")), "[docの文1。]\r\n[docの文2。]\r\n\r\n");
    EXPECT_NE(read_file(dir.file("out/doc.out")).find("docの文2。\r\n[docの文2。]"),
              std::string::npos);
}

TEST_F(BatchTest, StopThisFileSkipsItsOutputAndStopAllEndsTheBatch) {
    const std::vector<std::string> files = {Input("a.txt", 3), Input("b.txt", 3),
                                            Input("c.txt", 3)};
    struct Case {
        const char* name;
        int button;
        std::vector<std::string> outputs;
    };
    // a is finished before the click, so a.jtw exists in both rows; whether c.jtw follows tells
    // the two buttons apart.
    const Case cases[] = {{"stop this file", IDCANCEL, {"a.jtw", "c.jtw"}},
                          {"stop all", IDC_BATCH_STOP_ALL, {"a.jtw"}}};
    for (const Case& c : cases) {
        for (const char* name : {"a.jtw", "b.jtw", "c.jtw"})
            std::filesystem::remove(dir.file(std::string("in/") + name));
        // Clicks at sentence 2 of b, with a third still to come. The click is posted ahead of the
        // next step, so the run is stopped before sentence 3.
        StubRunView::onStep = [&](StubRunView& running, const std::string& first, int sentence) {
            if (first == "bの文1。" && sentence == 2)
                Click(running, c.button);
        };
        Choose(files, {0, 0, 1});
        Batch();
        std::vector<std::string> outputs;
        for (const std::string& name : Files("in"))
            if (name.ends_with(".jtw"))
                outputs.push_back(name);
        EXPECT_EQ(outputs, c.outputs) << c.name;
        EXPECT_EQ(view->runMode, RUN_IDLE) << c.name;
        EXPECT_EQ(view->BatchProgress(), nullptr) << c.name;
    }
}

TEST_F(BatchTest, TheProgressDialogNamesTheFileAndFollowsTheRun) {
    const std::string path = Input("a.txt", 3);
    std::vector<int> positions;
    StubRunView::onStep = [&](StubRunView& running, const std::string&, int) {
        CBatchProgressDlg* progress = running.BatchProgress();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->GetDlgItem(IDC_BATCH_TEXT_LINE)->GetWindowText(), path + "を翻訳中");
        EXPECT_FALSE(running.IsIdle());
        // Read before the sentence is translated, so the position is the number of the sentence at
        // hand, not of those done.
        positions.push_back(progress->progress.GetPos());
    };
    Choose({path}, {0, 0, 1});
    Batch();
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3}));
}

TEST_F(BatchTest, AFailedRunAnEmptyDocumentAndAMissingEndWriteNothingAndTheBatchGoesOn) {
    const std::string empty = dir.file("in/empty.txt");
    write_file(empty, "");
    const std::string good = Input("z.txt", 1);
    struct Case {
        const char* name;
        Ending ending;
        std::string first;
    };
    const Case cases[] = {{"failed run", Ending::kFailed, Input("a.txt", 2)},
                          {"run without its end", Ending::kUnsettled, Input("b.txt", 2)},
                          {"no sentences", Ending::kTranslated, empty}};
    for (const Case& c : cases) {
        // Applies to the first file alone: Finish sets it back, so z.txt translates and its
        // outputs show that the batch went on.
        StubRunView::ending = c.ending;
        for (const char* name : {"z.jtw", "z.out", "z_e.txt"})
            std::filesystem::remove(dir.file(std::string("in/") + name));
        Choose({c.first, good}, {1, 1, 1});
        Batch();
        std::vector<std::string> outputs;
        for (const std::string& name : Files("in"))
            if (name.ends_with(".jtw") || name.ends_with(".out") || name.ends_with("_e.txt"))
                outputs.push_back(name);
        EXPECT_EQ(outputs, (std::vector<std::string>{"z.jtw", "z.out", "z_e.txt"})) << c.name;
        EXPECT_EQ(view->batchBusy, 0) << c.name;
    }
}

TEST_F(BatchTest, AQuitWhileAFileIsTranslatedStopsTheBatchAndIsKeptForTheLoop) {
    const std::vector<std::string> files = {Input("a.txt", 2), Input("b.txt", 2)};
    // The quit comes while the run waits for the server.
    StubRunView::onStep = [](StubRunView&, const std::string&, int) {
        // The exit code 3 is checked again at the end, to show that this same quit is still
        // waiting for the outer loop.
        PostQuitMessage(3);
        StubRunView::stalled = true;
    };
    Choose(files, {0, 0, 1});
    // Sent without Batch, whose Pump would run before the queue is looked at below.
    view->SendMessage(WM_COMMAND, ID_BATCH_TRANSLATE, 0);
    EXPECT_EQ(StubRunView::translated, std::vector<std::string>{"aの文1。"});
    EXPECT_EQ(Files("in"), (std::vector<std::string>{"a.txt", "b.txt"}));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    // The stalled run never reached Finish, so the view is still marked as running; it is set idle
    // before the teardown.
    view->runMode = RUN_IDLE;
}

TEST_F(BatchTest, BothCommandsFollowTheCommonRule) {
    struct Case {
        const char* name;
        std::function<void()> state;
        bool enabled;
    };
    const Case cases[] = {{"idle", [] {}, true},
                          {"run", [&] { view->runMode = RUN_ALL; }, false},
                          {"batch", [&] { view->batchBusy = 1; }, false},
                          {"examples", [&] { view->examplesBusy = 1; }, false},
                          {"spell check", [&] { view->spellBusy = 1; }, false}};
    for (const Case& c : cases) {
        // Each case starts from idle, so one flag alone decides the result.
        view->runMode = RUN_IDLE;
        view->batchBusy = view->examplesBusy = view->spellBusy = 0;
        c.state();
        for (UINT id : {ID_BATCH_TRANSLATE, ID_APPLY_EXAMPLES}) {
            CCmdUI ui;
            ui.m_nID = id;
            // TRUE disables a command that has no handler, so the idle row also shows that both
            // commands reach one.
            ui.DoUpdate(view, TRUE);
            EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.name << " " << id;
        }
    }
    view->runMode = RUN_IDLE;
    view->batchBusy = view->examplesBusy = view->spellBusy = 0;
}

TEST(BatchOutputPath, NamesStayInTheFolderAndBelow256Bytes) {
    const std::string longName(300, 'n');
    std::string kanjiName;
    for (int i = 0; i < 150; ++i)
        kanjiName += "\x95\xB6";  // 文
    const std::string folder(200, 'd');
    struct Case {
        std::string input, folder, tail;
        std::vector<std::string> parts;  // empty: no output
    };
    const Case cases[] = {
        {"C:\\in\\doc.txt", "", ".jtw", {"C:", "in", "doc.jtw"}},
        {"C:\\in\\doc.html", "D:\\out", "_e.html", {"D:", "out", "doc_e.html"}},
        {"C:\\in\\doc.html", "D:\\out\\", ".out", {"D:", "out", "doc.out"}},
        {"/in/a.b.txt", "/out", ".jtw", {"out", "a.b.jtw"}},
        {"noext", "", ".jtw", {"noext.jtw"}},
        {"C:\\in\\" + longName + ".txt",
         "C:\\oo",
         ".jtw",
         {"C:", "oo", std::string(245, 'n') + ".jtw"}},
        {"C:\\in\\" + kanjiName + ".txt",
         "C:\\oo",
         ".jtw",
         {"C:", "oo", kanjiName.substr(0, 244) + ".jtw"}},
        {"C:\\in\\doc.txt", folder + folder, ".jtw", {}},
        {"C:\\in\\.txt", "", ".jtw", {}},
    };
    for (const Case& c : cases) {
        const std::string path = BatchOutputPath(c.input, c.folder, c.tail);
        EXPECT_EQ(path_split(path), c.parts) << c.input;
        EXPECT_LT(path.size(), 256u) << c.input;
    }
}

}  // namespace

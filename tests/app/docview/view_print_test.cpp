// The view as the print commands' document: a translation file opened
// through the view prints on the recording printer context with its title,
// sentences and paragraph flags, the selection dialog proposes the pane's
// selection, and the print command writes a PDF file with the recorded
// pages.
#include "app/print/print_command.h"
#include "app/print/print_layout.h"
#include "platform/display/display.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/printer.h"
#include "platform/win/window.h"
#include "tests/app/docview/docview_env.h"
#include "tests/app/print/pdf_text.h"

namespace view_print_test {

// Button and field ids of the print selection dialog, used below to read back which choices it
// proposes.
constexpr int kSourceOnly = 1082, kTranslationOnly = 1077, kBoth = 1079;
constexpr int kAll = 1085, kByNumber = 1088, kFirst = 1092, kLast = 1096;
// Also the default last sentence of Print, so a call without a range covers the whole file.
constexpr int kSentences = 90;

bool checked(HWND dialog, int id) {
    return SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The texts drawn on the pages, in order, without blanks.
std::string drawn_text(const PrintedDocument& printed) {
    std::string all;
    // Pages and text pieces are joined without a separator, so a sentence cut into lines, or
    // running over a page end, is still found by a single search.
    for (const std::vector<DrawOp>& page : printed.pages)
        for (const DrawOp& op : page)
            if (op.kind == DrawOp::kText)
                all += squeezed(op.text, true);
    return all;
}

class ViewPrintTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        StartServer();
        MakeDocument();
        app.WriteProfileInt("PRINT", "MARGIN", 5);
        // The print settings are global and Print overwrites them, so each test starts from fresh
        // ones.
        g_printSettings = PrintSettings{};
        // The footer's date and time stay the same between two prints.
        SetPrintClock([] {
            std::tm t{};
            // tm_year counts from 1900, so this stores 126. The month stays 0, which makes the
            // fixed date 1 January 2026.
            t.tm_year = 2026 - 1900;
            t.tm_mday = 1;
            return t;
        });
        // A translation file of 90 sentences (enough for several A4 pages)
        // opened through the view.
        std::vector<std::pair<std::string, std::string>> sentences;
        // Counting from 1 makes the number in each text equal to the pane's sentence number, which
        // the searches and ranges below rely on.
        for (int i = 1; i <= kSentences; ++i)
            sentences.emplace_back("図書館は" + std::to_string(i) + "日に休館します。",
                                   "The library is closed on day " + std::to_string(i) + ".");
        Fill(sentences);
        const std::string path = dir.file("notice.jtw");
        ASSERT_EQ(pane->WriteTranslationFile(path.c_str(), 0, 9999), 0);
        // The pane is emptied before the file is opened, so the count of 90 below shows that the
        // sentences came from the file. If that check fails, the test body does not run.
        pane->ResetContent(0);
        pane->ClearModified();
        view->OpenFile(path.c_str(), 0);
        ASSERT_EQ(pane->GetSentenceCount(), static_cast<uint32_t>(kSentences));
    }
    void TearDown() override {
        OnEndPrinting();
        SetPrintClock(nullptr);
        g_printFromPreview = false;
        DocviewTest::TearDown();
    }
    PrintedDocument Print(int side, uint32_t first = 1, uint32_t last = kSentences) {
        // DrawPrintPages is given no side or range; they go through the global settings and stay
        // set after this returns.
        g_printSettings.side = side;
        g_printSettings.first = first;
        g_printSettings.last = last;
        PrintedDocument printed;
        // EXPECT rather than ASSERT, because a fatal check can't be used in a function that
        // returns a value.
        EXPECT_EQ(DrawPrintPages(*view, PaperDots(PRINTDLG{}, kPrinterDpi), kPrinterDpi, &printed),
                  ST_OK);
        OnEndPrinting();
        return printed;
    }
};

TEST_F(ViewPrintTest, AnOpenedTranslationFilePrintsItsTitleSentencesAndParagraphs) {
    EXPECT_EQ(view->Title(), "notice.jtw");
    const PrintedDocument both = Print(PRINT_BOTH);
    ASSERT_GT(both.pages.size(), 1u);
    const std::string text = drawn_text(both);
    EXPECT_NE(text.find(squeezed("notice.jtw")), std::string::npos);
    // Each sentence's two sides, whole or cut into lines, in order.
    size_t at = 0;
    for (uint32_t n : {1u, 17u, 90u}) {
        const std::string number = std::to_string(n);
        // Each search starts where the previous sentence was found, which proves the order. The 日
        // right after the number keeps 1 from matching 17; the full stop does the same for the
        // translation.
        at = text.find(squeezed("図書館は" + number + "日", true), at);
        ASSERT_NE(at, std::string::npos) << n;
        EXPECT_NE(text.find("day" + number + ".", at), std::string::npos) << n;
    }
    // One side: paragraph by paragraph; the list item is indented.
    for (auto [n, flags] : {std::pair{1u, SI_PARAGRAPH}, {2u, SI_LIST_ITEM}, {3u, SI_PARAGRAPH}})
        pane->Model()->infoTable->Get(n)->flags |= flags;
    const PrintedDocument source = Print(PRINT_SOURCE, 1, 3);
    ASSERT_EQ(source.pages.size(), 1u);
    std::vector<DrawOp> lines;
    // Keeps only the pieces with sentence text, dropping others such as the title. The count check
    // then guards the three indexes below.
    for (const DrawOp& op : source.pages[0])
        if (op.kind == DrawOp::kText && op.text.find("図書館") != std::string::npos)
            lines.push_back(op);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text.find("図書館は1日"), 0u);
    EXPECT_EQ(lines[1].text.find("図書館は2日"), 0u);
    EXPECT_GT(lines[1].rect.left, lines[0].rect.left);
    EXPECT_EQ(lines[2].rect.left, lines[0].rect.left);
}

TEST_F(ViewPrintTest, TheSelectionDialogProposesThePanesSelection) {
    struct Case {
        const char* name;
        std::function<void()> select;
        int sideButton, rangeButton;
        const char *from, *to;
    };
    // Without a selection the dialog proposes both sides and all of 1 to 90. A selection within
    // one sentence gives that number twice, as with 7.
    const Case cases[] = {
        {"none", [&] { pane->ClearSelection(); }, kBoth, kAll, "1", "90"},
        {"source", [&] { pane->SetSelection(3, 1, 0, 5, 2, 0, 2); }, kSourceOnly, kByNumber, "3",
         "5"},
        {"translation", [&] { pane->SetSelection(7, 1, 1, 7, 4, 1, 2); }, kTranslationOnly,
         kByNumber, "7", "7"},
        {"sentences", [&] { pane->SelectSentences(2, 9); }, kBoth, kByNumber, "2", "9"},
    };
    for (const Case& c : cases) {
        c.select();
        responder.ScriptDialog([&](HWND d, UINT) {
            EXPECT_TRUE(checked(d, c.sideButton)) << c.name;
            EXPECT_TRUE(checked(d, c.rangeButton)) << c.name;
            EXPECT_EQ(GetWindowTextString(GetDlgItem(d, kFirst)), c.from) << c.name;
            EXPECT_EQ(GetWindowTextString(GetDlgItem(d, kLast)), c.to) << c.name;
            ControlClick(GetDlgItem(d, IDCANCEL));
        });
        // The dialog script runs inside this call, so its references to the current case are still
        // valid.
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    }
    // The checks sit inside the scripts, so without this count a dialog that never opened would
    // pass unnoticed. Cancelling must also end the command before the printer setup.
    EXPECT_EQ(responder.dialogs().size(), std::size(cases));
    EXPECT_EQ(responder.printSetups, 0);
}

TEST_F(ViewPrintTest, ThePrintCommandWritesTheRecordedPagesToPdf) {
    const std::string pdf = dir.file("notice.pdf");
    // Two dialogs follow each other: OK accepts the proposed selection, then the printer dialog
    // receives the output file.
    responder.ScriptDialog([](HWND d, UINT) { ControlClick(GetDlgItem(d, IDOK)); });
    responder.ScriptPrintDialog([pdf](PRINTDLG& pd) {
        pd.outputFile = pdf;
        return TRUE;
    });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    const std::vector<std::string> pages = pdf_pages(pdf);
    // With nothing selected the command prints both sides of all sentences, so the same request is
    // recorded here for comparison. The fixed clock keeps the footers equal.
    const PrintedDocument printed = Print(PRINT_BOTH);
    ASSERT_EQ(pages.size(), printed.pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::string text = squeezed(pages[p]);
        // Each recorded text must occur somewhere on the same PDF page; neither its position nor
        // additional PDF text is checked.
        for (const DrawOp& op : printed.pages[p]) {
            if (op.kind == DrawOp::kText) {
                EXPECT_NE(text.find(squeezed(op.text, true)), std::string::npos)
                    << "page " << p + 1 << ": " << squeezed(op.text, true);
            }
        }
    }
}

TEST_F(ViewPrintTest, PrintAndPreviewFollowTheCommonRule) {
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
        for (int16_t mode : {RUN_IDLE, RUN_ALL}) {
            view->runMode = mode;
            CCmdUI ui;
            ui.m_nID = id;
            // TRUE disables a command that has no handler, so the enabled state when idle has to
            // come from one.
            ui.DoUpdate(view, TRUE);
            EXPECT_EQ(ui.m_bEnabled, mode == RUN_IDLE) << id;
        }
    }
    view->runMode = RUN_IDLE;
}

}  // namespace view_print_test

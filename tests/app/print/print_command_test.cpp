// The print and preview commands: the selection dialog's proposals and
// number edits, printing to a PDF file, and the preview with its buttons.
#include "app/print/print_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/print/print_preview.h"
#include "app/print/print_select_dlg.h"
#include "pdf_text.h"
#include "platform/mfc/afxres.h"
#include "platform/win/controls.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "print_fixture.h"

namespace {

// Runs the print and preview commands on a fake document of twelve sentences with no user at the
// screen. A test first queues handlers on the responder, one for each dialog the command will
// open, then calls the command or clicks a button that leads to it. The handlers act on the
// dialog's controls by the numbers below. Results are read from g_printSettings, from the
// responder's records and from the text of the PDF written.
constexpr int kSourceOnly = 1082, kTranslationOnly = 1077, kBoth = 1079;
constexpr int kAll = 1085, kByNumber = 1088, kFirst = 1092, kLast = 1096;

bool checked(HWND dialog, int id) {
    return SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string text_of(HWND dialog, int id) {
    return GetWindowTextString(GetDlgItem(dialog, id));
}

// A view that runs the print command as jedesk's view does.
class PrintingView : public CWnd {
public:
    // Keeps a reference, so sentences a test adds after the view is made are printed too.
    explicit PrintingView(const PrintSource& doc) : doc_(doc) {}
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        // The command number is in the low word of WPARAM. This is the way the preview's Print
        // button comes back to the view.
        if (msg == WM_COMMAND && LOWORD(w) == ID_FILE_PRINT) {
            ++prints;
            OnFilePrint(this, doc_);
            return 0;
        }
        return CWnd::WindowProc(msg, w, l);
    }
    // Counts only commands that arrive as messages; a test's direct call of OnFilePrint leaves it
    // alone.
    int prints = 0;

private:
    const PrintSource& doc_;
};

class PrintCommandTest : public PrintTest {
protected:
    // The base goes first: it sets up the application and resets g_printSettings. The view is a
    // popup, so it needs no parent window.
    void SetUp() override {
        PrintTest::SetUp();
        for (int i = 1; i <= 12; ++i)
            doc.sentences.push_back(
                {"Sentence " + std::to_string(i) + ".", "文" + std::to_string(i) + "。"});
        ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200},
                                  nullptr, 0));
    }
    // The view's window goes before the base clears the printing state and g_printFromPreview.
    void TearDown() override {
        view.DestroyWindow();
        PrintTest::TearDown();
    }
    // The next printer dialog prints to `pdf` (on A4 paper).
    void PrintTo(const std::string& pdf) {
        // The path is captured by value because the handler runs after PrintTo has returned. TRUE
        // stands for a dialog that was confirmed.
        responder.ScriptPrintDialog([pdf](PRINTDLG& pd) {
            pd.outputFile = pdf;
            return TRUE;
        });
    }

    // Refers to the base class's doc, which is constructed before it and destroyed after it.
    PrintingView view{doc};
};

// Both commands open the same dialog template; only the caption tells them apart.
TEST_F(PrintCommandTest, DialogProposesTheSelection) {
    struct Case {
        uint32_t first, last;  // the selection, 0 for none
        int side;
        bool preview;
        int sideButton, rangeButton;
        const char *from, *to, *caption;
    };
    // With {0, 0} FakeDocument::Selection returns false, so all sentences, 1 to 12, are proposed.
    // With {3, 5} it returns true, and the dialog opens with printing by number chosen and 3 and 5
    // filled in.
    const Case cases[] = {
        {0, 0, PRINT_BOTH, false, kBoth, kAll, "1", "12", "印刷選択"},
        {0, 0, PRINT_BOTH, true, kBoth, kAll, "1", "12", "印刷ﾌﾟﾚﾋﾞｭｰ選択"},
        {3, 5, PRINT_SOURCE, true, kSourceOnly, kByNumber, "3", "5", "印刷ﾌﾟﾚﾋﾞｭｰ選択"},
        {2, 2, PRINT_TRANSLATION, false, kTranslationOnly, kByNumber, "2", "2", "印刷選択"},
        {4, 9, PRINT_BOTH, false, kBoth, kByNumber, "4", "9", "印刷選択"},
    };
    for (const Case& c : cases) {
        doc.selection[0] = c.first;
        doc.selection[1] = c.last;
        doc.selectionSide = c.side;
        responder.ScriptDialog([&](HWND d, UINT id) {
            EXPECT_EQ(id, IDD_PRINT_SELECT);
            EXPECT_EQ(GetWindowTextString(d), c.caption);
            EXPECT_TRUE(checked(d, c.sideButton)) << c.first;
            EXPECT_TRUE(checked(d, c.rangeButton)) << c.first;
            EXPECT_EQ(text_of(d, kFirst), c.from);
            EXPECT_EQ(text_of(d, kLast), c.to);
            ControlClick(GetDlgItem(d, IDCANCEL));
        });
        // Cancel does nothing.
        EXPECT_EQ(c.preview ? OnFilePrintPreview(&view, doc) : OnFilePrint(&view, doc), ST_OK);
    }
    // The checks above sit inside the handler, so a command that opened no dialog would pass them
    // unnoticed; the count rules that out.
    EXPECT_EQ(responder.dialogs().size(), std::size(cases));
    EXPECT_EQ(responder.printSetups, 0);
}

TEST_F(PrintCommandTest, NumberEditsAreClampedWhenTheyLoseTheFocus) {
    struct Case {
        const char *first, *last;
        int leaving;  // the edit that loses the focus
        const char *firstAfter, *lastAfter;
    };
    // Only the edit that loses the focus is corrected. Typing 20 and 30 and leaving the first
    // gives 12 and an untouched 30. The last row must stay 3 and 8, since the settings checked
    // after OK come from it.
    const Case cases[] = {
        {"9", "5", kFirst, "5", "5"},      // lowered to the end
        {"0", "5", kFirst, "1", "5"},      // at least 1
        {"20", "30", kFirst, "12", "30"},  // at most the sentence count
        {"7", "3", kLast, "7", "7"},       // raised to the start
        {"2", "40", kLast, "2", "12"},    {"3", "8", kFirst, "3", "8"},
    };
    responder.ScriptDialog([&](HWND d, UINT) {
        for (int id : {kFirst, kLast})
            EXPECT_EQ(SendMessage(GetDlgItem(d, id), EM_GETLIMITTEXT, 0, 0), 4);
        // Without a selection the dialog starts with all sentences, so the first number typed has
        // a choice to switch.
        ASSERT_TRUE(checked(d, kAll));
        for (const Case& c : cases) {
            ControlType(GetDlgItem(d, kFirst), c.first);
            // Typing a number chooses printing by numbers.
            EXPECT_TRUE(checked(d, kByNumber));
            EXPECT_FALSE(checked(d, kAll));
            ControlType(GetDlgItem(d, kLast), c.last);
            // The edit must have the focus before it can lose it to the OK button.
            SetFocus(GetDlgItem(d, c.leaving));
            SetFocus(GetDlgItem(d, IDOK));
            EXPECT_EQ(text_of(d, kFirst), c.firstAfter) << c.first << ".." << c.last;
            EXPECT_EQ(text_of(d, kLast), c.lastAfter) << c.first << ".." << c.last;
        }
        ControlClick(GetDlgItem(d, kTranslationOnly));
        ControlClick(GetDlgItem(d, IDOK));
    });
    // The choice is kept even when the printer dialog is then cancelled.
    responder.ScriptPrintDialog([](PRINTDLG&) { return FALSE; });
    // Cancelling the printer dialog is no error: the status is still ST_OK.
    ASSERT_EQ(OnFilePrint(&view, doc), ST_OK);
    EXPECT_EQ(g_printSettings.side, PRINT_TRANSLATION);
    EXPECT_EQ(g_printSettings.first, 3u);
    EXPECT_EQ(g_printSettings.last, 8u);
    EXPECT_EQ(responder.printSetups, 1);
    // With all sentences the numbers typed do not count.
    responder.ScriptDialog([&](HWND d, UINT) {
        // Typing switches to printing by numbers, so the click on all sentences has to follow it.
        // The range then becomes 1 to 12, not 4 to 12.
        ControlType(GetDlgItem(d, kFirst), "4");
        ControlClick(GetDlgItem(d, kAll));
        ControlClick(GetDlgItem(d, IDOK));
    });
    responder.ScriptPrintDialog([](PRINTDLG&) { return FALSE; });
    ASSERT_EQ(OnFilePrint(&view, doc), ST_OK);
    EXPECT_EQ(g_printSettings.first, 1u);
    EXPECT_EQ(g_printSettings.last, 12u);
}

TEST_F(PrintCommandTest, PreviewShowsThePagesItsPrintButtonPrints) {
    // With 188 more paragraphs the text fills at least three pages, enough to turn one.
    for (int i = 13; i <= 200; ++i)
        doc.sentences.push_back({"Sentence " + std::to_string(i) + ".", "訳文。", SI_PARAGRAPH});
    responder.ScriptDialog([](HWND d, UINT) {
        ControlClick(GetDlgItem(d, kSourceOnly));
        ControlClick(GetDlgItem(d, IDOK));
    });
    CPrintPreview* preview = nullptr;
    ASSERT_EQ(OnFilePrintPreview(&view, doc, &preview), ST_OK);
    ASSERT_NE(preview, nullptr);
    // A copy, since the pages are compared again after the preview has closed.
    const PrintedDocument shown = preview->GetDocument();
    ASSERT_GE(shown.pages.size(), 3u);
    // The handle is kept apart from the pointer so that IsWindow can still be asked once the
    // preview is gone.
    const HWND window = preview->GetSafeHwnd();
    auto button = [&](UINT id) { return GetDlgItem(window, static_cast<int>(id)); };
    EXPECT_FALSE(IsWindowEnabled(button(AFX_ID_PREVIEW_PREV)));

    // The window draws the page's texts, reduced.
    RecordingSurface screen;
    // Set before the page is turned, so the paint that UpdateWindow forces is recorded here.
    // GetCurrentPage counts from 1 and pages from 0: current page 2 is pages[1].
    SetWindowSurface(window, &screen);
    ControlClick(button(AFX_ID_PREVIEW_NEXT));
    EXPECT_EQ(preview->GetCurrentPage(), 2);
    UpdateWindow(window);
    std::vector<std::string> drawn, printedTexts;
    for (const DrawOp& op : screen.Texts())
        drawn.push_back(op.text);
    for (const DrawOp& op : texts(shown.pages[1]))
        printedTexts.push_back(op.text);
    EXPECT_EQ(drawn, printedTexts);
    ASSERT_FALSE(screen.Texts().empty());
    EXPECT_LT(font_cells(screen.Texts()[0].font).height,
              font_cells(texts(shown.pages[1])[0].font).height);
    ControlClick(button(AFX_ID_PREVIEW_PREV));
    EXPECT_EQ(preview->GetCurrentPage(), 1);

    // Print: the preview closes and the view's print command prints its
    // pages without asking again what to print.
    const std::string pdf = dir.file("preview.pdf");
    // Queued before the click, because the click runs the whole print command.
    PrintTo(pdf);
    ControlClick(button(AFX_ID_PREVIEW_PRINT));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(view.prints, 1);
    // Still the one dialog that opened the preview.
    EXPECT_EQ(responder.dialogs().size(), 1u);
    EXPECT_FALSE(g_printFromPreview);
    const std::vector<std::string> pages = pdf_pages(pdf);
    ASSERT_EQ(pages.size(), shown.pages.size());
    // The squeezed text has no blanks, and the full stop keeps Sentence 10 from matching. The
    // translation must be missing because only the source was chosen.
    EXPECT_NE(squeezed(pages[0]).find("Sentence1."), std::string::npos);
    EXPECT_EQ(squeezed(pages[0]).find(squeezed("訳文。", true)), std::string::npos);
    // The next print asks again.
    responder.ScriptDialog([](HWND d, UINT) { ControlClick(GetDlgItem(d, IDCANCEL)); });
    OnFilePrint(&view, doc);
    EXPECT_EQ(responder.dialogs().size(), 2u);
}

TEST_F(PrintCommandTest, PrintsToAFile) {
    const std::string pdf = dir.file("out.pdf");
    // OK on the untouched proposals prints both sides of all twelve sentences.
    responder.ScriptDialog([](HWND d, UINT) { ControlClick(GetDlgItem(d, IDOK)); });
    PrintTo(pdf);
    ASSERT_EQ(OnFilePrint(&view, doc), ST_OK);
    const std::vector<std::string> pages = pdf_pages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const std::string text = squeezed(pages[0]);
    for (const Sentence& s : doc.sentences) {
        EXPECT_NE(text.find(squeezed(s.source)), std::string::npos) << s.source;
        EXPECT_NE(text.find(squeezed(s.translation, true)), std::string::npos);
    }
    EXPECT_NE(text.find("Page:1/1"), std::string::npos);
    // A file that cannot be made is reported.
    responder.ScriptDialog([](HWND d, UINT) { ControlClick(GetDlgItem(d, IDOK)); });
    // The directory is never made, so the file cannot be opened for writing.
    PrintTo(dir.file("missing/out.pdf"));
    // Counted beforehand so that exactly one new message box is required.
    const size_t boxes = responder.boxes().size();
    EXPECT_EQ(OnFilePrint(&view, doc), ST_FILE_WRITE);
    EXPECT_EQ(responder.boxes().size(), boxes + 1);
}

}  // namespace

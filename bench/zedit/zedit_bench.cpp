// Builds a 9999-sentence document in an editing window that draws on a
// surface counting its operations and prints the time to repaint the full window, to type
// a character at the end of the document, and of the commands that go over
// the whole document: paging through it, Replace All, the imports of lines
// and of text, and the undo of an import.
#include <cstdio>
#include <string>

#include "bench/support/bench_clock.h"
#include "editor/zedit/zedit.h"
#include "platform/mfc/app.h"
#include "platform/win/find_replace.h"
#include "platform/win/messages.h"

namespace {

constexpr uint32_t kSentences = 9999;

// Counts the drawing operations and keeps none, so that a long command's
// repaints cost what the window spends on them.
class CountingSurface : public Surface {
public:
    void Fill(const RECT&, COLORREF, const Region&) override { ++count; }
    void Line(POINT, POINT, COLORREF, int, const Region&) override { ++count; }
    void Arc(const RECT&, POINT, POINT, COLORREF, int, const Region&) override { ++count; }
    void Text(POINT, const LOGFONT&, std::string_view, COLORREF, const COLORREF*,
              const Region&) override {
        ++count;
    }
    size_t count = 0;
};

// Runs op once and prints its time for `count` sentences.
template <typename Op>
void once(const char* name, uint32_t count, Op op) {
    const double start = bench_now_seconds();
    op();
    std::printf("%-34s %7u sentences %10.3f ms\n", name, count,
                (bench_now_seconds() - start) * 1000);
}

std::string numbered_lines(uint32_t count) {
    std::string text;
    for (uint32_t k = 1; k <= count; ++k)
        text += "これは" + std::to_string(k) + "番目の行です。\n";
    return text;
}

// Paragraphs of three sentences each, as a text file holds them.
std::string paragraphs(uint32_t sentences) {
    std::string text;
    for (uint32_t k = 1; k <= sentences; ++k)
        text += "これは" + std::to_string(k) + "番目の文です。" + (k % 3 == 0 ? "\n\n" : "");
    return text;
}

}  // namespace

int main() {
    CWinApp app("bench");
    CWnd frame;
    frame.CreateEx(0, nullptr, "frame", WS_VISIBLE, RECT{0, 0, 1024, 768}, nullptr, 0);
    CountingSurface surface;
    SetWindowSurface(frame.m_hWnd, &surface);
    ZEdit edit(&frame, 0x12FE, 0, 0, 0, 0);
    TextModel& model = *edit.Model();
    once("building the document", kSentences, [&] {
        for (uint32_t k = 0; k < kSentences; ++k) {
            std::string source = "これは" + std::to_string(k + 1) +
                                 "番目の文です。This is sentence " + std::to_string(k + 1) + ".";
            SentenceBuffer a(SB_WORK_MAX, SB_FLAGS), b(SB_WORK_MAX, SB_FLAGS);
            a.SetString(source.c_str());
            b.SetString("翻訳された文がここに入ります。");
            model.InsertPair(k, a, b, nullptr, 0, 0);
        }
    });
    edit.ScrollToSentence(9990);

    bench_measure("repaint the full window", 200, [&](int) {
        surface.count = 0;
        edit.Repaint(1);
    });
    std::printf("%-34s %7zu drawing operations\n", "one full repaint draws", surface.count);

    edit.SetCaretPos(kSentences, model.GetLength(kSentences, 0) + 1, 0);
    bench_measure("type a character at the end", 500, [&](int) {
        surface.count = 0;
        edit.SendMessage(WM_CHAR, 'a', 0);
    });
    const bool typed = model.GetLength(kSentences, 0) > 500;

    // Paging from the top: each page breaks the sentences it shows.
    edit.ScrollToSentence(1);
    bench_measure("page down", 200, [&](int) {
        surface.count = 0;
        edit.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    });
    std::printf("%-34s %7u\n", "top sentence after paging down", edit.Layout()->RowSentence(1));
    bench_measure("page up", 200, [&](int) {
        surface.count = 0;
        edit.SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    });

    // Replace All through the dialog, one match in every sentence.
    edit.SetCaretPos(1, 1, 0);
    HWND dialog = edit.ShowFindDialog(0);
    FindReplaceSetText(dialog, "番目", "番め");
    FindReplaceSetOptions(dialog, FR_DOWN);
    once("replace all", kSentences, [&] { FindReplacePress(dialog, FR_REPLACEALL); });
    edit.CloseFindDialog();
    char first[64];
    edit.GetSentenceText(1, first, sizeof first, 0, 0);
    const bool replaced = std::string(first).find("番め") != std::string::npos;

    // Imports into an emptied document, and an import after a sentence
    // undone.
    // Below the limit of sentences, also after a first sentence (reaching the
    // limit ends an import with a warning).
    const uint32_t count = kSentences - 2;
    const std::string lines = numbered_lines(count);
    const std::string text = paragraphs(3000);
    int added = 0;
    edit.ResetContent(0);
    once("import lines into an empty document", count,
         [&] { added = edit.ImportLines(static_cast<int>(lines.size()), lines.c_str(), 0, 0); });
    edit.ResetContent(0);
    once("import text into an empty document", 3000,
         [&] { edit.ImportText(static_cast<int>(text.size()), text.c_str(), 0, 0); });
    std::printf("%-34s %7u sentences\n", "text import made", edit.GetSentenceCount());
    edit.ResetContent(0);
    edit.SetSentenceText(1, "最初の文。", 0);
    edit.ImportLines(static_cast<int>(lines.size()), lines.c_str(), 1, 0);
    once("undo the import of lines", count, [&] { edit.Undo(); });
    const bool undone = edit.GetSentenceCount() == 1;
    return typed && replaced && added == int(count) && undone ? 0 : 1;
}

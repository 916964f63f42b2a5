// Builds a 9999-sentence document in an editing window that draws on a
// recording surface and prints the time to repaint the full window and to
// type a character at the end of the document.
#include <cstdio>
#include <string>

#include "bench/support/bench_clock.h"
#include "editor/zedit/zedit.h"
#include "platform/mfc/app.h"
#include "platform/win/messages.h"

namespace {}  // namespace

int main() {
    CWinApp app("bench");
    CWnd frame;
    frame.CreateEx(0, nullptr, "frame", WS_VISIBLE, RECT{0, 0, 1024, 768}, nullptr, 0);
    RecordingSurface surface;
    SetWindowSurface(frame.m_hWnd, &surface);
    ZEdit edit(&frame, 0x12FE, 0, 0, 0, 0);
    TextModel& model = *edit.Model();
    const double start = bench_now_seconds();
    for (uint32_t k = 0; k < 9999; ++k) {
        std::string source = "これは" + std::to_string(k + 1) + "番目の文です。This is sentence " +
                             std::to_string(k + 1) + ".";
        SentenceBuffer a(SB_WORK_MAX, SB_FLAGS), b(SB_WORK_MAX, SB_FLAGS);
        a.SetString(source.c_str());
        b.SetString("翻訳された文がここに入ります。");
        model.InsertPair(k, a, b, nullptr, 0, 0);
    }
    std::printf("%-34s %7d sentences %10.3f ms\n", "building the document", 9999,
                (bench_now_seconds() - start) * 1000);
    edit.ScrollToSentence(9990);

    bench_measure("repaint the full window", 200, [&](int) {
        surface.Clear();
        edit.Repaint(1);
    });
    std::printf("%-34s %7zu drawing operations\n", "one full repaint draws", surface.ops().size());

    edit.SetCaretPos(9999, model.GetLength(9999, 0) + 1, 0);
    bench_measure("type a character at the end", 500, [&](int) {
        surface.Clear();
        edit.SendMessage(WM_CHAR, 'a', 0);
    });
    return model.GetLength(9999, 0) > 500 ? 0 : 1;
}

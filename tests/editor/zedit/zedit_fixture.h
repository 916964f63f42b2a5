// An editing window in a top-level frame that draws on a recording surface,
// with the cell metrics of the tests: single-byte characters 8 pixels,
// double-byte 16, rows 16. With the pane's style 0x12FE each side has 80
// pixels (ten single-byte characters) of text and the window shows five
// rows: lock column 0..11, numbers 11..49, source 49..135 (text from 52),
// translation 135..221 (text from 138); row r starts at y = 16 (r - 1) + 3.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/messages/messages.h"
#include "editor/zedit/zedit.h"
#include "platform/mfc/app.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"

constexpr uint16_t kPaneStyle = 0x12FE;
constexpr int kSourceLeft = 52;
constexpr int kTranslationLeft = 138;

inline int row_y(int row) {
    return 16 * (row - 1) + 3;
}

// Counts the calls of the hooks the mouse reaches.
class CountingEdit : public ZEdit {
public:
    CountingEdit() : ZEdit(nullptr, 0, 0, 0, 0, 0) {}
    void ToggleLock(uint32_t sentence) override {
        toggled.push_back(sentence);
        ZEdit::ToggleLock(sentence);
    }
    void OnSentenceNumberClick(uint32_t first, uint32_t last) override {
        numberClicks.emplace_back(first, last);
    }
    ZEditServerClient* GetServerClient() override { return server; }
    ZEditServerClient* server = nullptr;
    std::vector<uint32_t> toggled;
    std::vector<std::pair<uint32_t, uint32_t>> numberClicks;
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

class ZEditFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousClock = SetClock(&clock);
        app.SetMainWindow(true);
        ASSERT_EQ(app.strings().Load(std::string(SUITE_STAGE_DIR) + "/bin/jedesk.str"), 0);
    }
    void TearDown() override {
        edit.reset();
        frame.reset();
        SetClock(previousClock);
    }
    // A frame of `rows` rows holding an editor with the sentences given.
    CountingEdit& Make(const Pairs& sentences, uint16_t style = kPaneStyle, int rows = 5,
                       ZEditServerClient* server = nullptr) {
        edit.reset();
        frame = std::make_unique<CWnd>();
        frame->CreateEx(0, nullptr, "frame", WS_VISIBLE, RECT{0, 0, 237, rows * 16 + 6}, nullptr,
                        0);
        SetWindowSurface(frame->m_hWnd, &surface);
        edit = std::make_unique<CountingEdit>();
        edit->server = server;
        edit->SetNoticeSink(&AppNotices());
        edit->Create(frame.get(), style, 0, 0, 0, 0);
        for (size_t i = 0; i < sentences.size(); ++i)
            edit->InsertSentence(static_cast<uint32_t>(i), sentences[i].first.c_str(),
                                 sentences[i].second.c_str());
        edit->Model()->ClearModified();
        edit->ScrollToSentence(1);
        surface.Clear();
        return *edit;
    }
    void Pump() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
    }
    void Mouse(UINT message, int x, int y) {
        DeliverMouse(message, POINT{x, y});
        Pump();
    }
    // The text runs drawn at a row's top.
    std::vector<DrawOp> TextsAt(int y) const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : surface.Texts())
            if (op.rect.top == y)
                out.push_back(op);
        return out;
    }
    std::string Text(uint32_t sentence, int side = 0) {
        char out[2048];
        edit->GetSentenceText(sentence, out, sizeof out, side, 0);
        return out;
    }
    uint32_t TopSentence() const { return edit->Layout()->RowSentence(1); }

    CWinApp app{"test"};
    TestBoxResponder responder;
    ManualClock clock;
    Clock* previousClock = nullptr;
    RecordingSurface surface;
    std::unique_ptr<CWnd> frame;
    std::unique_ptr<CountingEdit> edit;
};

inline Pairs numbered(int count) {
    Pairs out;
    for (int i = 1; i <= count; ++i)
        out.emplace_back("s" + std::to_string(i), "t" + std::to_string(i));
    return out;
}

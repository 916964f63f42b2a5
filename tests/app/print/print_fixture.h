// Printing over a document of the test's own: jedesk's string table and
// resources, a profile without margins, a fixed clock, and pages printed on
// a recording printer context at the screen's resolution (a system-font
// unit of 16 dots, cells 8 dots wide).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/print/print_command.h"
#include "app/print/print_layout.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/printer.h"
#include "platform/win/test_responder.h"
#include "support/jedesk_app.h"
#include "support/temp_dir.h"

struct Sentence {
    std::string source, translation;
    uint16_t flags = 0;
};

// A paragraph is a sentence and the following ones without flags.
class FakeDocument : public PrintSource {
public:
    std::string Title() const override { return title; }
    uint32_t SentenceCount() const override { return static_cast<uint32_t>(sentences.size()); }
    std::string SentenceText(uint32_t n, int side) const override {
        if (n < 1 || n > sentences.size())
            return {};
        return side == 0 ? sentences[n - 1].source : sentences[n - 1].translation;
    }
    int ParagraphText(int side, uint32_t* n, uint32_t last, std::string* text,
                      uint16_t* flags) const override {
        if (*n < 1 || *n > sentences.size())
            return -1;
        *flags = sentences[*n - 1].flags;
        *text = SentenceText(*n, side);
        while (*n < last && *n < sentences.size() && sentences[*n].flags == 0)
            *text += " " + SentenceText(++*n, side);
        return ST_OK;
    }
    bool Selection(uint32_t* first, uint32_t* last, int* side) const override {
        *first = selection[0];
        *last = selection[1];
        *side = selectionSide;
        return selection[0] != 0;
    }
    bool EditorFont(LOGFONT* out) const override {
        *out = font;
        return font.lfHeight != 0;
    }

    std::string title = "お知らせ";
    std::vector<Sentence> sentences;
    uint32_t selection[2] = {0, 0};
    int selectionSide = PRINT_BOTH;
    LOGFONT font;  // the editor's font when its height is set
};

// An editor font of cells `width` by `height` dots.
inline LOGFONT cell_font(int height, int width = 0) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfWidth = width;
    std::strcpy(f.lfFaceName, "Mono");
    return f;
}

// The text runs of a page.
inline std::vector<DrawOp> texts(const std::vector<DrawOp>& page) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : page)
        if (op.kind == DrawOp::kText)
            out.push_back(op);
    return out;
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        set_up_jedesk_app(app, dir.path() + "/desktop");
        app.WriteProfileInt("PRINT", "MARGIN", 0);
        SetPrintClock([] {
            std::tm t{};
            t.tm_year = 2026 - 1900;
            t.tm_mon = 11;
            t.tm_mday = 15;
            t.tm_hour = 9;
            t.tm_min = 5;
            t.tm_sec = 7;
            return t;
        });
        g_printSettings = PrintSettings{};
    }
    void TearDown() override {
        OnEndPrinting();
        SetPrintClock(nullptr);
        g_printFromPreview = false;
        unsetenv("SUITE_DESKTOP");
    }

    // Lays the document out for `side` and sentences first .. last on pages
    // of `page` dots at 96 dots an inch and prints every page.
    PrintedDocument Print(SIZE page, int side, uint32_t first = 1, uint32_t last = 9999) {
        g_printSettings.side = side;
        g_printSettings.first = first;
        g_printSettings.last = last;
        PrintedDocument printed;
        status = DrawPrintPages(doc, page, kScreenDpi, &printed);
        return printed;
    }

    // The texts of the message boxes shown so far.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const MessageBoxRequest& box : responder.boxes())
            out.push_back(box.text);
        return out;
    }

    TempDir dir;
    CWinApp app{"jedesk"};
    TestResponder responder;
    FakeDocument doc;
    int status = ST_OK;
};

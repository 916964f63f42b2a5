// A bundled document, read through the text import, printed to a PDF file
// at the printer's resolution: the file has the pages that were recorded,
// and each page's text reads back from it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/sepa/sepaword.h"
#include "editor/textimport/import_fixture.h"
#include "pdf_text.h"
#include "platform/display/display.h"
#include "print_fixture.h"

namespace {

// Checks the way from a bundled text to a PDF. The sample is imported and split into sentences,
// paired with the lines of its translation, laid out at the printer's resolution and written to a
// file. The text read back from each page must then contain the runs recorded for that page.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The sample's sentences, imported, beside the lines of its translation.
std::vector<Sentence> bundled_sample() {
    const std::string samples = std::string(SUITE_SOURCE_DIR) + "/data/samples/";
    SplitSettings settings;
    split_settings_init(&settings);
    settings.detectCode = 1;
    // The Japanese text becomes the source side and the English the translation.
    const Sentences japanese =
        sentences_of(import_text(read(samples + "oshirase.txt"), 4000, settings), sepaword_format);
    std::vector<std::string> english;
    std::ifstream in(samples + "oshirase.en.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            english.push_back(line);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. The loop below
    // stops at the shorter list, so a mismatch is reported without reading past an end.
    EXPECT_EQ(japanese.size(), english.size());
    std::vector<Sentence> out;
    for (size_t i = 0; i < std::min(japanese.size(), english.size()); ++i)
        out.push_back({japanese[i], english[i], SI_PARAGRAPH});
    return out;
}

TEST_F(PrintTest, BundledDocumentPrintsToPdfAsRecorded) {
    app.WriteProfileInt("PRINT", "MARGIN", 5);
    const std::vector<Sentence> sample = bundled_sample();
    ASSERT_GE(sample.size(), 9u);
    EXPECT_EQ(sample[0].source, "図書館からのお知らせ");
    EXPECT_EQ(sample[1].source, "図書館は5月に2週間休館します。");
    // Six copies of nine or more sentences give at least 54, to take each side past one page.
    for (int copy = 0; copy < 6; ++copy)
        doc.sentences.insert(doc.sentences.end(), sample.begin(), sample.end());
    doc.font = cell_font(16);
    for (int side : {PRINT_BOTH, PRINT_SOURCE, PRINT_TRANSLATION}) {
        // Set by hand because the fixture's Print lays out at the screen's resolution.
        g_printSettings.side = side;
        g_printSettings.first = 1;
        g_printSettings.last = doc.SentenceCount();
        PrintedDocument printed;
        // The paper size comes from a default PRINTDLG, and setup below changes only the output
        // file, so layout and file use the same paper.
        ASSERT_EQ(DrawPrintPages(doc, PaperDots(PRINTDLG{}, kPrinterDpi), kPrinterDpi, &printed),
                  ST_OK);
        ASSERT_GT(printed.pages.size(), 1u) << side;
        PRINTDLG setup;
        setup.outputFile = dir.file("sample" + std::to_string(side) + ".pdf");
        ASSERT_EQ(display_print(printed, setup), ST_OK);
        const std::vector<std::string> pages = pdf_pages(setup.outputFile);
        ASSERT_EQ(pages.size(), printed.pages.size()) << side;
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::string text = squeezed(pages[p]);
            // Each run is searched for by itself, so the order in which the page's text reads back
            // does not matter.
            for (const DrawOp& op : texts(printed.pages[p]))
                EXPECT_NE(text.find(squeezed(op.text, true)), std::string::npos)
                    << "page " << p + 1 << " of side " << side << ": " << squeezed(op.text, true);
        }
    }
}

}  // namespace

// jedesk's print layout: the document's sentences laid out line by line
// into a page table (word wrapping in printer units), then each page drawn
// with its header (the title), footer (page number, date and time), rules
// and the text of one side or of both sides with sentence numbers. One
// program-wide record holds the settings of the print or preview running.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/print/print_source.h"
#include "app/res/resource.h"
#include "platform/win/gdi.h"

// One line of a page: the sentence starting on it (positive), -1 for a
// continuation line, 0 for an empty line; the bytes of each side on it.
struct PrintLine {
    int32_t sentence = 0;
    int32_t sourceBytes = 0;
    int32_t translationBytes = 0;
};

// One page: where the next page goes on (the sentence it continues and the
// bytes of each side already printed, or the sentence after the last one
// finished with no bytes) and the page's lines.
struct PrintPage {
    int32_t nextSentence = 0;
    int32_t sourceDone = 0;
    int32_t translationDone = 0;
    std::vector<PrintLine> lines{};
};

struct PrintSettings {
    int32_t pagesBuilt = 0;
    int32_t side = PRINT_BOTH;
    uint32_t first = 1, last = 1;
    int32_t pageCount = 0;
    int32_t currentPage = 0, currentLine = 0;
    uint32_t linesPerPage = 0;
    RECT area{};     // the text area, in printer units
    RECT margins{};  // left, top, right, bottom widths
    int32_t numberWidth = 0;
    int32_t lineHeight = 0, averageWidth = 0, charHeight = 0;
    int32_t unit = 0;  // the system font's height on the printer
    std::string header;
    HFONT textFont = nullptr;
    HFONT headerFont = nullptr;
    std::vector<PrintPage> pages;
};

// The print settings of the program, and whether the print was started
// from the preview's Print button.
extern PrintSettings g_printSettings;
extern bool g_printFromPreview;

// Local date and time for the footer; tests set their own. Null restores
// the system's.
using PrintClock = std::function<std::tm()>;
void SetPrintClock(PrintClock clock);

// 2 for CR LF at `i`, 1 for a lone CR or LF, else 0.
int LineBreakLength(const char* text, int length, int i);

// The bytes of `text` that fit on one line `width` units wide in the font
// selected into `dc`: characters while their extents stay below the width,
// a line break ending the line with it, an English word cut at the line's
// end moved whole to the next line when it fits there. At least one
// character, so a character wider than the line still advances.
int FitBytes(HDC dc, const char* text, int length, int width);

// Lays the document out for the printer context `dc` (the side and the
// sentences from the record): margins from the profile section "PRINT",
// fonts scaled from the screen to the printer. ST_OK with the page count
// set; a page too small for the text area or for one line shows 40700, no
// memory 40701, and the status says so.
int OnBeginPrinting(HDC dc, const PrintSource& source);
// Draws page `page` (from 1) of the layout.
void OnPrint(HDC dc, const PrintSource& source, int page);
// Frees the page table.
void OnEndPrinting();

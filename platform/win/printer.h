// Printer device contexts: sheets of paper drawn through the same calls as a
// window (gdi.h), in printer dots. Every page is recorded as it is drawn
// (text runs with their position and font, lines), so tests read what was
// printed and the display backend writes the pages out (a PDF file or the
// printer's queue). A null device context stands for the screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win/commdlg.h"
#include "platform/win/gdi.h"

// GetDeviceCaps indexes.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
// Dots an inch of the screen and of the printer the framework opens.
constexpr int kScreenDpi = 96;
constexpr int kPrinterDpi = 300;

// A window's context (or null, the screen) gives the screen's size and
// resolution; a printer's context its page in dots and its resolution.
int GetDeviceCaps(HDC hdc, int index);

// The paper of a set-up in dots at `dpi` (landscape turns it).
SIZE PaperDots(const PRINTDLG& setup, int dpi);

// A printer context with pages of `page` dots at `dpi` dots an inch; null
// when either is not positive. Its font is the system font, its pen black.
HDC CreatePrinterDC(SIZE page, int dpi);
BOOL DeleteDC(HDC hdc);

struct DOCINFO {
    std::string docName;
};
constexpr int SP_ERROR = -1;
// A document of pages: StartDoc clears the pages of the context, each
// StartPage .. EndPage adds one, and drawing outside a page draws nothing.
// Each returns a positive value, or SP_ERROR out of order.
int StartDoc(HDC hdc, const DOCINFO* info);
int StartPage(HDC hdc);
int EndPage(HDC hdc);
int EndDoc(HDC hdc);
// Ends the document where it stands; its pages are dropped.
int AbortDoc(HDC hdc);

// What a printer context printed: the pages ended since its StartDoc.
struct PrintedDocument {
    std::string name;
    SIZE page{};
    int dpi = 0;
    std::vector<std::vector<DrawOp>> pages;
};
PrintedDocument GetPrintedDocument(HDC hdc);

// Draws recorded operations again onto `to`, clipped to `clip`: each point
// p goes to origin + p * scale, fonts scaled alike (the preview's small page).
void ReplayOps(const std::vector<DrawOp>& ops, Surface* to, const Region& clip,
               POINT origin = POINT{0, 0}, double scale = 1.0);

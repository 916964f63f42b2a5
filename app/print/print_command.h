// jedesk's print and print-preview commands (ID_FILE_PRINT and
// ID_FILE_PRINT_PREVIEW): the selection dialog, then the framework's print
// (the printer dialog, the pages drawn on the printer and sent to a PDF
// file or the printer's queue) or its preview. A print started from the
// preview's Print button skips the selection dialog and prints what the
// preview showed.
#pragma once

#include "app/print/print_source.h"
#include "platform/mfc/wnd.h"
#include "platform/win/types.h"

class CPrintPreview;
struct PrintedDocument;

// The print command of `view` over `document`; a status (ST_OK also when the
// user cancels).
int OnFilePrint(CWnd* view, const PrintSource& document);
// The preview command; the preview window (owned by itself) in `preview`
// when it is shown.
int OnFilePrintPreview(CWnd* view, const PrintSource& document, CPrintPreview** preview = nullptr);

// Lays `document` out (with the side and sentences of the print settings) on
// a printer context of pages `page` dots at `dpi` dots an inch and draws
// every page into `out`; a status. The page table stays until
// OnEndPrinting.
int DrawPrintPages(const PrintSource& document, SIZE page, int dpi, PrintedDocument* out);

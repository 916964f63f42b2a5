/*
 * Runs the print and preview commands in stages. choose() writes the side and sentence range into
 * g_printSettings, DrawPrintPages lays the document out and records its pages, and the result goes
 * to display_print or to a preview window. The settings outlast each command, which lets a print
 * started from the preview skip choose() and reuse its answers. The page table also outlives
 * DrawPrintPages, until OnEndPrinting clears it.
 */
#include "app/print/print_command.h"

#include "app/messages/messages.h"
#include "app/print/print_layout.h"
#include "app/print/print_preview.h"
#include "app/print/print_select_dlg.h"
#include "platform/display/display.h"
#include "platform/mfc/app.h"
#include "platform/mfc/commdlg.h"
#include "platform/status.h"
#include "platform/win/printer.h"

namespace {

// Asks what to print, proposing the selection; false on Cancel.
bool choose(CWnd* view, const PrintSource& document, bool preview) {
    CPrintSelectDlg dlg(view);
    dlg.m_sentenceCount = document.SentenceCount();
    dlg.m_preview = preview ? 1 : 0;
    uint32_t first = 0, last = 0;
    int side = PRINT_BOTH;
    if (document.Selection(&first, &last, &side)) {
        dlg.m_range = 1;
        dlg.m_side = side;
        dlg.m_first = first;
        dlg.m_last = last;
    } else {
        dlg.m_range = 0;
        dlg.m_side = PRINT_BOTH;
        dlg.m_first = 1;
        dlg.m_last = document.SentenceCount();
    }
    if (dlg.DoModal() != IDOK)
        return false;
    PrintSettings& s = g_printSettings;
    s.side = dlg.m_side;
    // The sentence numbers in the dialog count only for range 1; otherwise the range is the whole
    // document, 1 to the sentence count.
    s.first = dlg.m_range == 1 ? dlg.m_first : 1;
    s.last = dlg.m_range == 1 ? dlg.m_last : document.SentenceCount();
    return true;
}

PRINTDLG printer_setup() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetPrintSetup() : PRINTDLG{};
}

// The framework's print: its printer dialog, then the pages to the chosen
// printer or file.
int print(CWnd* view, const PrintSource& document) {
    CPrintDialog dialog(FALSE, 0, view);
    dialog.m_pd = printer_setup();
    if (dialog.DoModal() != IDOK)
        return ST_OK;
    PrintedDocument pages;
    int status = DrawPrintPages(document, PaperDots(dialog.m_pd, kPrinterDpi), kPrinterDpi, &pages);
    // The drawn pages are already in `pages`, so the page table can go before printing, and it
    // goes after a failed layout too.
    OnEndPrinting();
    if (status == ST_OK)
        status = display_print(pages, dialog.m_pd);
    short severity = SEVERITY_ERROR;
    // A failed layout has already shown its warning for these two statuses, so a second message
    // would repeat it.
    if (status != ST_OK && status != ST_BAD_ARG && status != ST_NO_MEMORY)
        if (UINT id = GetStatusMessageId(status, &severity))
            ShowMessageBySeverity(id, severity);
    return status;
}

}  // namespace

int DrawPrintPages(const PrintSource& document, SIZE page, int dpi, PrintedDocument* out) {
    HDC dc = CreatePrinterDC(page, dpi);
    if (dc == nullptr) {
        ShowWarningMessage(IDS_PRINT_BAD_PAGE);
        return ST_BAD_ARG;
    }
    const DOCINFO info{document.Title()};
    StartDoc(dc, &info);
    // Sets g_printSettings.pageCount, which the loop below reads. On failure no page is drawn, but
    // the document is still ended and the context deleted.
    int status = OnBeginPrinting(dc, document);
    for (int n = 1; status == ST_OK && n <= g_printSettings.pageCount; ++n) {
        StartPage(dc);
        OnPrint(dc, document, n);
        EndPage(dc);
    }
    EndDoc(dc);
    *out = GetPrintedDocument(dc);
    DeleteDC(dc);
    return status;
}

int OnFilePrint(CWnd* view, const PrintSource& document) {
    if (g_printFromPreview) {
        // Cleared before printing so that the flag serves one print; the next print command asks
        // again.
        g_printFromPreview = false;
        return print(view, document);
    }
    return choose(view, document, false) ? print(view, document) : ST_OK;
}

int OnFilePrintPreview(CWnd* view, const PrintSource& document, CPrintPreview** preview) {
    if (!choose(view, document, true))
        return ST_OK;
    PrintedDocument pages;
    // No printer dialog here: the paper comes from the application's current printer setup.
    const int status =
        DrawPrintPages(document, PaperDots(printer_setup(), kPrinterDpi), kPrinterDpi, &pages);
    if (status != ST_OK) {
        OnEndPrinting();
        return status;
    }
    auto* window = new CPrintPreview;
    if (!window->Create(view, std::move(pages))) {
        delete window;
        return ST_BAD_ARG;
    }
    if (preview != nullptr)
        *preview = window;
    return ST_OK;
}

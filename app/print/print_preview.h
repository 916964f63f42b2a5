// The print preview: a window showing the printed pages one at a time,
// reduced to fit, with buttons for printing, the next and previous page and
// closing. Print hands the job to the owner's print command (ID_FILE_PRINT)
// with the settings chosen for the preview. It deletes itself when closed,
// and frees the print layout.
#pragma once

#include "platform/mfc/wnd.h"
#include "platform/win/printer.h"

class CPrintPreview : public CWnd {
public:
    // Shows `document`'s pages in a top-level window; its Print button
    // sends the print command to `owner`. False when the window cannot be
    // made (the object is then the caller's to delete).
    BOOL Create(CWnd* owner, PrintedDocument document);
    int GetCurrentPage() const { return page_; }
    const PrintedDocument& GetDocument() const { return document_; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The page table of the preview goes with it.
    void PostNcDestroy() override;

private:
    void OnCommand(UINT id);
    void Paint();

    CWnd* owner_ = nullptr;
    PrintedDocument document_;
    int page_ = 1;
};

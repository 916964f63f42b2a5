// CMorvView's setup command: the setup sheet, then word to an automation
// client that the sheet closed.
#include "app/docview/morv_doc.h"
#include "app/docview/morv_view.h"
#include "app/setup/setup_sheet.h"

void CMorvView::OnSetup() {
    CSetupSheet sheet(this);
    sheet.DoModalAndSave();
    if (CMorvDoc* doc = GetDocument(); doc != nullptr && doc->ClientWindow() != nullptr)
        ::PostMessage(doc->ClientWindow(), WM_TRNSSETUPCLOSE, 0, 0);
}

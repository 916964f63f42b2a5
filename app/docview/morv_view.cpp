// CMorvView: creation, size, focus and the file commands.
#include "app/docview/morv_view.h"

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/res/resource.h"

UINT WM_PAGETRANSSTOP = 0;
UINT WM_PAGETRANSCOMPLETE = 0;
UINT WM_PAGETRANSRATE = 0;
UINT WM_TRNSSETUPCLOSE = 0;

void RegisterDocviewMessages() {}

BEGIN_MESSAGE_MAP(CMorvView, CView)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_TEXT_INSERT, OnTextInsert)
ON_COMMAND(ID_TEXT_OUTPUT, OnTextOutput)
ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(ID_TEXT_INSERT, OnUpdateTextInsert)
ON_UPDATE_COMMAND_UI(ID_TEXT_OUTPUT, OnUpdateIdle)
END_MESSAGE_MAP()

CMorvView::CMorvView() = default;
CMorvView::~CMorvView() = default;

CMorvDoc* CMorvView::GetDocument() const {
    return static_cast<CMorvDoc*>(CView::GetDocument());
}

BOOL CMorvView::IsIdle(CCmdUI* ui) const {
    BOOL idle = runMode == RUN_IDLE && batchBusy == 0 && examplesBusy == 0 && spellBusy == 0;
    if (ui != nullptr)
        ui->Enable(idle);
    return idle;
}

void CMorvView::OpenFile(const char*, int) {}

LRESULT CMorvView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return CView::WindowProc(msg, wParam, lParam);
}

int CMorvView::OnCreate() {
    return 0;
}
void CMorvView::OnFileNew() {}
void CMorvView::OnFileOpen() {}
void CMorvView::OnTextInsert() {}
void CMorvView::OnTextOutput() {}
void CMorvView::OnUpdateFileSave(CCmdUI* ui) {
    ui->Enable(IsIdle() && GetDocument() != nullptr && GetDocument()->IsModified());
}
void CMorvView::OnUpdateAlways(CCmdUI* ui) {
    ui->Enable(TRUE);
}
void CMorvView::OnUpdateTextInsert(CCmdUI* ui) {
    ui->Enable(IsIdle());
}
void CMorvView::OnUpdateIdle(CCmdUI* ui) {
    IsIdle(ui);
}

// CMorvView: the Edit menu's commands, which forward to the editor pane, and
// the jump to a sentence number.
#include <algorithm>

#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/res/resource.h"
#include "platform/mfc/dialog.h"
#include "platform/win/message_box.h"

namespace {

// The sentence number of the last jump, kept for the next one.
UINT g_lastJump = 1;

// The jump dialog: one sentence number, 1 to 9999.
class CJumpDlg : public CDialog {
public:
    explicit CJumpDlg(CWnd* parent) : CDialog(IDD_JUMP, parent) {}
    UINT m_number = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, IDC_JUMP_NUMBER, m_number);
        DDV_MinMaxUInt(dx, m_number, 1, 9999);
    }
};

}  // namespace

void CMorvView::OnEditUndo() {
    if (pane_)
        pane_->Undo();
}

void CMorvView::OnEditCut() {
    if (pane_)
        pane_->Cut();
}

void CMorvView::OnEditCopy() {
    if (pane_)
        pane_->Copy();
}

void CMorvView::OnEditPaste() {
    if (pane_)
        pane_->Paste(0, 0);
}

void CMorvView::OnEditSelectAll() {
    if (!pane_)
        return;
    uint32_t sentence;
    int position, side;
    pane_->GetCaretPos(&sentence, &position, &side);
    if ((pane_->GetSelectionFlags() & SELECT_ACROSS) == SELECT_ACROSS)
        side = 2;
    if (pane_->GetSentenceCount() > 0)
        pane_->SelectAll(side);
}

void CMorvView::OnEditFind() {
    if (pane_)
        pane_->ShowFindDialog(1);
}

void CMorvView::OnEditFindNext() {
    if (pane_)
        pane_->FindNext(0xFFFF, nullptr, nullptr);
}

void CMorvView::OnEditReplace() {
    if (pane_)
        pane_->ShowFindDialog(0);
}

void CMorvView::OnJump() {
    if (!pane_)
        return;
    CJumpDlg dialog(this);
    dialog.m_number = g_lastJump;
    if (dialog.DoModal() != IDOK)
        return;
    g_lastJump = dialog.m_number;
    const uint32_t count = pane_->GetSentenceCount();
    if (count == 0)
        return;
    // A number past the end lands on the last sentence and is kept as that.
    g_lastJump = std::min<UINT>(g_lastJump, count);
    pane_->ScrollToSentence(g_lastJump);
    pane_->SetCaretPos(g_lastJump, 1, 0);
}

void CMorvView::OnUpdateEditUndo(CCmdUI* ui) {
    ui->Enable(pane_ && IsIdle() && pane_->CanUndo());
}

void CMorvView::OnUpdateEditCutCopy(CCmdUI* ui) {
    ui->Enable(pane_ && IsIdle() && pane_->GetSelectionKind() != 0);
}

void CMorvView::OnUpdateEditPaste(CCmdUI* ui) {
    ui->Enable(pane_ && IsIdle() && pane_->CanPaste());
}

void CMorvView::OnUpdateEditFind(CCmdUI* ui) {
    ui->Enable(pane_ && IsIdle() && (pane_->GetSelectionFlags() & 0x10) == 0);
}

void CMorvView::OnUpdateEditFindNext(CCmdUI* ui) {
    ui->Enable(pane_ && IsIdle() && (pane_->GetSelectionFlags() & 0x10) == 0 &&
               pane_->FindString()[0] != '\0');
}

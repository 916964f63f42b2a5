/*
 * Fills a tree from g_semFeatureTree and puts the code of the selected node into the edit dialog's
 * text box. Selecting a node stores its label in label_, and OnOK, also reached by a double click,
 * turns that label into the code. So label_ has to keep the real label even while the node
 * displays its code. Closing only hides the window; the object lives until the window is
 * destroyed.
 */
#include "dictools/dialogs/sem_feature_dlg.h"

#include "dictools/dialogs/dic_edit_dlg.h"
#include "dictools/dicedit/sem_features.h"
#include "dictools/res/resource.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"

CSemFeatureDlg* g_semFeatureDlg = nullptr;

BEGIN_MESSAGE_MAP(CSemFeatureDlg, CDicSizedDlg)
ON_NOTIFY(TVN_SELCHANGING, IDC_TREE, OnSelChanging)
ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
ON_NOTIFY(NM_DBLCLK, IDC_TREE, OnTreeDoubleClick)
END_MESSAGE_MAP()

BOOL CSemFeatureDlg::OnInitDialog() {
    CDicSizedDlg::OnInitDialog();
    tree_.SubclassDlgItem(IDC_TREE, this);
    // Each node goes under the last node one level up; every node is open.
    HTREEITEM last[8] = {};
    for (const SemFeatureNode& node : g_semFeatureTree) {
        // The table must list a parent before its children and keep depths below 8: a node of
        // depth 2 goes under last[1], the latest node of depth 1.
        const HTREEITEM parent = node.depth == 0 ? TVI_ROOT : last[node.depth - 1];
        last[node.depth] = tree_.InsertItem(node.label, parent);
        if (parent != TVI_ROOT)
            tree_.Expand(parent, TVE_EXPAND);
    }
    layout_.Start(m_hWnd, {IDC_TREE}, {IDOK, IDCANCEL});
    return TRUE;
}

void CSemFeatureDlg::OnSelChanging(NMHDR* hdr, LRESULT* result) {
    // The node left shows its label again (Shift may have shown its code).
    const auto* nm = reinterpret_cast<const NMTREEVIEW*>(hdr);
    // label_ still belongs to the old node here, because TVN_SELCHANGING comes before
    // TVN_SELCHANGED.
    if (nm->itemOld.hItem != nullptr && !label_.empty())
        tree_.SetItemText(nm->itemOld.hItem, label_.c_str());
    *result = 0;
}

void CSemFeatureDlg::OnSelChanged(NMHDR* hdr, LRESULT* result) {
    const auto* nm = reinterpret_cast<const NMTREEVIEW*>(hdr);
    label_ = tree_.GetItemText(nm->itemNew.hItem);
    if (GetKeyState(VK_SHIFT) < 0)
        tree_.SetItemText(nm->itemNew.hItem, sem_feature_code(label_).c_str());
    *result = 0;
}

void CSemFeatureDlg::OnTreeDoubleClick(NMHDR*, LRESULT* result) {
    OnOK();
    *result = 0;
}

void CSemFeatureDlg::OnOK() {
    if (label_.empty() || editDlg_ == nullptr || editDlg_->GetSafeHwnd() == nullptr)
        return;
    const HWND box = editDlg_->TextBox();
    const std::string code = sem_feature_code(label_);
    ::SendMessage(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(code.c_str()));
    ::SetFocus(box);
}

void CSemFeatureDlg::OnCancel() {
    ShowWindow(SW_HIDE);
    if (editDlg_ != nullptr && editDlg_->GetSafeHwnd() != nullptr)
        editDlg_->SemFeatureClosed();
}

// The object must come from new, and nothing may use it after this call.
void CSemFeatureDlg::PostNcDestroy() {
    if (g_semFeatureDlg == this)
        g_semFeatureDlg = nullptr;
    delete this;
}

// The semantic-feature list (template 145, modeless): the tree of semantic
// categories beside the dictionary edit dialog, from which the selected
// category's code goes into the edit dialog's text at the caret. Made on
// first use and kept hidden when not wanted; the object deletes itself when
// its window goes.
#pragma once

#include <string>

#include "dictools/dialogs/dialog_support.h"
#include "dictools/res/resource.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"

class CDicEditDlg;

class CSemFeatureDlg : public CDicSizedDlg {
public:
    explicit CSemFeatureDlg(CDicEditDlg* editDlg)
        : CDicSizedDlg(IDD_SEM_FEATURE), editDlg_(editDlg) {}

    // Makes the edit dialog the one whose text box receives the codes.
    void Bind(CDicEditDlg* editDlg) { editDlg_ = editDlg; }
    CTreeCtrl& Tree() { return tree_; }

    BOOL OnInitDialog() override;
    // 挿入: the selected node's code replaces the text box's selection.
    void OnOK() override;
    // 閉じる and the window's close: hidden, and the edit dialog's button
    // unchecked.
    void OnCancel() override;

protected:
    DECLARE_MESSAGE_MAP()
    void PostNcDestroy() override;

private:
    void OnSelChanging(NMHDR* hdr, LRESULT* result);
    void OnSelChanged(NMHDR* hdr, LRESULT* result);
    void OnTreeDoubleClick(NMHDR* hdr, LRESULT* result);

    CDicEditDlg* editDlg_;
    CTreeCtrl tree_;
    std::string label_;  // of the node selected last
};

// The program's one semantic-feature list; null until first opened.
extern CSemFeatureDlg* g_semFeatureDlg;

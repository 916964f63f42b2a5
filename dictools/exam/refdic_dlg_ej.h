// ejdesk's published-dictionary dialog (template 162, menu 174): the
// published-dictionary dialog of refdic_dlg.h with ejdesk's control and
// menu numbers, over ejdesk's published-dictionary engine. The view makes it
// on first use:
//   auto* dlg = new CRefDicDlgEj(view, &keeper);
//   dlg->Create(view, &engine);  dlg->LookUp(word);  dlg->ShowWindow(SW_SHOW);
// It deletes itself when its window is gone and clears `keeper`.
#pragma once

#include "dictools/exam/refdic_dlg.h"

// ejdesk's resource numbers of the dialog.
inline constexpr RefDicIds kRefDicIdsEj{162, 174, 1033, 1047, 1041, 1044, 1045, 1005};

class CRefDicDlgEj : public CRefDicDlg {
public:
    explicit CRefDicDlgEj(CWnd* view, CRefDicDlg** keeper = nullptr)
        : CRefDicDlg(view, keeper, kRefDicIdsEj) {}
};

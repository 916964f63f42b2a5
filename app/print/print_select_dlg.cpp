/*
 * Keeps the sentence range of the print selection valid while the user edits it. A change in
 * either number edit selects the by-number radio button, and leaving an edit rewrites that edit
 * alone from the clamped values of both.
 */
#include "app/print/print_select_dlg.h"

#include <algorithm>

#include "app/res/resource.h"
#include "platform/mfc/controls.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"

BEGIN_MESSAGE_MAP(CPrintSelectDlg, CDialog)
ON_EN_CHANGE(IDC_FIRST, OnNumberChange)
ON_EN_CHANGE(IDC_LAST, OnNumberChange)
ON_CONTROL(EN_KILLFOCUS, IDC_FIRST, OnFirstKillFocus)
ON_CONTROL(EN_KILLFOCUS, IDC_LAST, OnLastKillFocus)
END_MESSAGE_MAP()

void CPrintSelectDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Radio(dx, IDC_SOURCE_ONLY, m_side);
    DDX_Radio(dx, IDC_ALL, m_range);
    DDX_Text(dx, IDC_FIRST, m_first);
    DDX_Text(dx, IDC_LAST, m_last);
}

BOOL CPrintSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_preview != 0)
        SetWindowText("印刷ﾌﾟﾚﾋﾞｭｰ選択");
    for (int id : {IDC_FIRST, IDC_LAST})
        SendDlgItemMessage(m_hWnd, id, EM_LIMITTEXT, 4, 0);
    return TRUE;
}

void CPrintSelectDlg::OnNumberChange() {
    CheckRadioButton(IDC_ALL, IDC_BY_NUMBER, IDC_BY_NUMBER);
}

// Text that doesn't read as a number counts as 1. With 20 sentences, 0 gives 1 and 35 gives 20;
// with none, the upper bound is still 1, since std::clamp needs ordered bounds.
UINT CPrintSelectDlg::Clamped(int id) const {
    BOOL ok = FALSE;
    const UINT value = GetDlgItemInt(m_hWnd, id, &ok, FALSE);
    return std::clamp(ok ? value : 1u, 1u, std::max(m_sentenceCount, 1u));
}

void CPrintSelectDlg::OnFirstKillFocus() {
    // With 8 here and 5 in the last edit, this one becomes 5.
    const UINT value = std::min(Clamped(IDC_FIRST), Clamped(IDC_LAST));
    SetDlgItemInt(m_hWnd, IDC_FIRST, value, FALSE);
}

void CPrintSelectDlg::OnLastKillFocus() {
    const UINT value = std::max(Clamped(IDC_LAST), Clamped(IDC_FIRST));
    SetDlgItemInt(m_hWnd, IDC_LAST, value, FALSE);
}

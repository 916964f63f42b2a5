// The setup sheet: its tabs, buttons and what OK stores.
#include "app/setup/setup_sheet.h"

#include "app/res/resource.h"
#include "platform/mfc/app.h"

namespace {

constexpr int kTabs = 5;

// The tab a new sheet opens on: the one last used, the dictionary page when
// a caller asked for it with -1 (or the value is no tab).
UINT start_tab(int startPage) {
    return startPage >= 0 && startPage < kTabs ? UINT(startPage) : UINT(SETUP_TAB_DIC);
}

}  // namespace

CSetupSheet::CSetupSheet(CWnd* parent, CSettings& store)
    : CPropertySheet(AfxLoadString(IDS_SETUP_CAPTION, "設定").c_str(), parent,
                     start_tab(store.setupStartPage)),
      modePage(store),
      dicPage(store),
      spellPage(store),
      fontPage(store),
      examPage(store),
      store_(store) {
    AddPage(&modePage);
    AddPage(&dicPage);
    AddPage(&spellPage);
    AddPage(&fontPage);
    AddPage(&examPage);
}

BOOL CSetupSheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    CenterWindow();
    SetDlgItemText(IDOK, "設定(&S)");
    SetDlgItemText(ID_APPLY_NOW, "ﾘｾｯﾄ(&R)");
    SetDlgItemText(IDCANCEL, "ｷｬﾝｾﾙ");
    // The relabelled Apply button resets, so it is always enabled.
    if (CPropertyPage* page = GetActivePage())
        page->SetModified(TRUE);
    return TRUE;
}

BOOL CSetupSheet::OnCmdMsg(UINT id, int code, void* extra) {
    if (GetActiveIndex() >= 0)
        store_.setupStartPage = GetActiveIndex();
    if (id == ID_APPLY_NOW && code == CN_COMMAND) {
        OnReset();
        return TRUE;
    }
    return CPropertySheet::OnCmdMsg(id, code, extra);
}

void CSetupSheet::OnReset() {
    auto* page = static_cast<CSetupPage*>(GetActivePage());
    if (page == nullptr)
        return;
    page->Reset();
    page->UpdateData(FALSE);
}

INT_PTR CSetupSheet::DoModalAndSave() {
    const INT_PTR result = DoModal();
    if (result != IDOK)
        return result;
    if (spellPage.shown) {
        store_.spellMode = spellPage.spell;
        store_.grammarLevel = spellPage.level;
        store_.ApplySpell(TRUE);
    }
    if (fontPage.shown) {
        store_.editorFont = fontPage.font;
        store_.colors = fontPage.colors;
        store_.ApplyFontColor(TRUE);
    }
    if (dicPage.shown)
        store_.ApplyDict(TRUE, 1);
    if (modePage.shown) {
        modePage.Save(store_.mode);
        store_.ApplyMode(TRUE);
    }
    if (examPage.shown) {
        store_.corpusUser = examPage.userPath;
        store_.corpusPageSize = uint16_t(examPage.pageSize);
        store_.corpusFont = examPage.font;
        store_.ApplyCorpus(TRUE);
    }
    return result;
}

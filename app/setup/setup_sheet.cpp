// The setup sheet: its tabs, buttons and what OK stores.
#include "app/setup/setup_sheet.h"

#include "app/res/resource.h"
#include "app/setup/ej_mode_page.h"
#include "app/setup/web_pages.h"
#include "platform/mfc/app.h"
#include "platform/ole/driver.h"

namespace {

// ejdesk's sheet goes with its own options group.
bool ejdesk_sheet(const CSettings& store) {
    return store.variant().ejMode;
}

int tab_count(const CSettings& store) {
    // The advanced page is added last, so leaving it out shortens the range without moving another
    // tab.
    if (!ejdesk_sheet(store))
        return 5;
    return store.browser.showAdvanced != 0 ? 7 : 6;
}

// The tab a new sheet opens on: the one last used, the dictionary page when
// a caller asked for it with -1 (or the value is no tab).
UINT start_tab(const CSettings& store) {
    const int startPage = store.setupStartPage;
    // Example: a stored 6 is the advanced tab while there are 7 tabs, but with 6 tabs it falls
    // back to 1. The dictionary page is tab 1 in both sheets, so the fallback fits either.
    return startPage >= 0 && startPage < tab_count(store) ? UINT(startPage) : UINT(SETUP_TAB_DIC);
}

}  // namespace

CSetupSheet::CSetupSheet(CWnd* parent, CSettings& store, const std::vector<BrowserDef>* browserDefs)
    : CPropertySheet(AfxLoadString(IDS_SETUP_CAPTION, "設定").c_str(), parent, start_tab(store)),
      modePage(store),
      dicPage(store),
      spellPage(store),
      fontPage(store),
      examPage(store),
      store_(store) {
    if (ejdesk_sheet(store)) {
        // Has to be filled before AddEjdeskPages, since the browser page is constructed over this
        // member and keeps a reference to it, not a copy.
        browserDefs_ =
            browserDefs != nullptr ? *browserDefs : ReadBrowserDefinitions(ole_program_bin());
        AddEjdeskPages();
        return;
    }
    AddPage(&modePage);
    AddPage(&dicPage);
    AddPage(&spellPage);
    AddPage(&fontPage);
    AddPage(&examPage);
}

// Defined here because the header only declares the ejdesk page classes, and unique_ptr needs
// their complete types to delete them.
CSetupSheet::~CSetupSheet() = default;

void CSetupSheet::AddEjdeskPages() {
    ejModePage = std::make_unique<CEjModePage>(store_);
    brwsPage = std::make_unique<CBrwsPage>(store_, browserDefs_);
    envPage = std::make_unique<CEnvPage>(store_);
    AddPage(ejModePage.get());
    AddPage(&dicPage);
    AddPage(brwsPage.get());
    AddPage(envPage.get());
    AddPage(&spellPage);
    AddPage(&fontPage);
    // The order of the AddPage calls fixes the tab numbers, which setupStartPage stores and
    // tab_count bounds. A page added or removed here needs the same change there.
    if (store_.browser.showAdvanced != 0) {
        advPage = std::make_unique<CAdvPage>(store_);
        AddPage(advPage.get());
    }
}

void CSetupSheet::SaveWebPages() {
    // For each page the values go into the store first and are applied or saved afterwards, as
    // those calls take no values from the page.
    if (brwsPage->shown) {
        brwsPage->SaveToSettings();
        store_.ApplyBrowser(TRUE);
        store_.SaveButtons(TRUE);
    }
    if (envPage->shown) {
        envPage->SaveToSettings();
        store_.SavePageOptions(TRUE);
    }
    if (advPage != nullptr && advPage->shown) {
        advPage->SaveToSettings();
        store_.SaveCacheOptions();
    }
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
    // Noted at each command while a tab is active, so the last tab is remembered whether the sheet
    // ends with OK or Cancel.
    if (GetActiveIndex() >= 0)
        store_.setupStartPage = GetActiveIndex();
    // Taken before the base class sees it, so the button resets the page and doesn't run the usual
    // Apply.
    if (id == ID_APPLY_NOW && code == CN_COMMAND) {
        OnReset();
        return TRUE;
    }
    return CPropertySheet::OnCmdMsg(id, code, extra);
}

void CSetupSheet::OnReset() {
    // The cast relies on every page added to the sheet being a CSetupPage.
    auto* page = static_cast<CSetupPage*>(GetActivePage());
    if (page == nullptr)
        return;
    page->Reset();
    // Reset changes the members; this shows them in the controls.
    page->UpdateData(FALSE);
}

INT_PTR CSetupSheet::DoModalAndSave() {
    const INT_PTR result = DoModal();
    if (result != IDOK)
        return result;
    // brwsPage, envPage and ejModePage are created together, so one test tells which sheet this
    // is.
    if (brwsPage != nullptr)
        SaveWebPages();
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
    // This page has edited the store's list in place, so there is nothing to copy before applying.
    if (dicPage.shown)
        store_.ApplyDict(TRUE, 1);
    // In ejdesk's sheet modePage and examPage exist but are not added, so their `shown` stays 0
    // and these blocks are skipped.
    if (modePage.shown) {
        modePage.Save(store_.mode);
        store_.ApplyMode(TRUE);
    }
    if (ejModePage != nullptr && ejModePage->shown) {
        ejModePage->Save(store_.ejMode);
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

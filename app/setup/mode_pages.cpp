// The translation-options and spelling pages of the setup sheet.
#include <iterator>

#include "app/res/resource.h"
#include "app/setup/setup_sheet.h"

namespace {

// The index of `text` among `words` (exactly, with case) plus one; 0 when
// it is none of them.
int fixed_word_index(const std::string& text, const char* const* words, int count) {
    for (int i = 0; i < count; ++i)
        if (text == words[i])
            return i + 1;
    // The result doubles as the item's place in the combos that FillCombo builds, where place 0
    // holds the user's own word. With the words "I" and "you", the text "you" gives 2 and "You"
    // gives 0.
    return 0;
}

}  // namespace

BOOL CSetupPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Set when the page's dialog is initialised, so a tab the user didn't open stays at 0 and
    // DoModalAndSave leaves its settings alone.
    shown = 1;
    return TRUE;
}

BEGIN_MESSAGE_MAP(CModePage, CSetupPage)
ON_BN_CLICKED(IDC_SUPPLY_SUBJECT, OnSubjectRadio)
ON_BN_CLICKED(IDC_PASSIVE, OnSubjectRadio)
ON_BN_CLICKED(IDC_NO_SUBJECT, OnSubjectRadio)
ON_BN_CLICKED(IDC_SUPPLY_OBJECT, OnObjectCheck)
END_MESSAGE_MAP()

CModePage::CModePage(CSettings& store) : CSetupPage(IDD_PAGE_MODE, store), mode_(store.mode) {
    // The store counts the radio choices from 1 and DDX_Radio from 0. A stored 1 selects the first
    // radio, and a stored 0 becomes -1, which selects none; Save adds the 1 back.
    yakuSiteiru = mode_.yakuSiteiru - 1;
    yakuMokuteki = mode_.yakuMokuteki;
    notShort = mode_.notShort;
    yakuSyugo = mode_.yakuSyugo - 1;
    useLearn = mode_.useLearn;
}

// Item 0 is the user's own word and items 1 to `count` are the fixed words, so the stored index
// selects directly. The chosen item's text also goes to `text`, which the exchange later writes
// into the combo.
void CModePage::FillCombo(CComboBox& combo, int id, const std::string& own,
                          const char* const* words, int count, int chosen, std::string& text) {
    // A control may be subclassed only once, so a combo that already has its window is just
    // refilled.
    if (combo.m_hWnd == nullptr)
        combo.SubclassDlgItem(UINT(id), this);
    combo.ResetContent();
    combo.AddString(own.c_str());
    for (int i = 0; i < count; ++i)
        combo.AddString(words[i]);
    combo.SetCurSel(chosen);
    text = combo.GetText(chosen);
}

BOOL CModePage::OnInitDialog() {
    // The combos are filled before the exchange puts their texts in.
    FillCombo(subjectCombo_, IDC_SUBJECT, mode_.sSyugo, kSubjectWords,
              int(std::size(kSubjectWords)), mode_.iSyugo, subjectText);
    FillCombo(objectCombo_, IDC_OBJECT, mode_.sMokuteki, kObjectWords, int(std::size(kObjectWords)),
              mode_.iMokuteki, objectText);
    CSetupPage::OnInitDialog();
    // Index 0 is the supply-subject radio, the one choice that uses the subject word.
    GetDlgItem(IDC_SUBJECT)->EnableWindow(yakuSyugo == 0);
    GetDlgItem(IDC_OBJECT)->EnableWindow(yakuMokuteki != 0);
    return TRUE;
}

void CModePage::DoDataExchange(CDataExchange* dx) {
    DDX_Radio(dx, IDC_TENSE, yakuSiteiru);
    DDX_Check(dx, IDC_SUPPLY_OBJECT, yakuMokuteki);
    DDX_Radio(dx, IDC_NOT_SHORT, notShort);
    DDX_Radio(dx, IDC_SUPPLY_SUBJECT, yakuSyugo);
    DDX_Check(dx, IDC_LEARN, useLearn);
    // The texts go in as they are: a combo would pick the first item that
    // merely begins with them, without case.
    if (dx->m_bSaveAndValidate) {
        subjectText = GetDlgItemText(IDC_SUBJECT);
        objectText = GetDlgItemText(IDC_OBJECT);
    } else {
        SetDlgItemText(IDC_SUBJECT, subjectText.c_str());
        SetDlgItemText(IDC_OBJECT, objectText.c_str());
    }
}

void CModePage::OnSubjectRadio() {
    // Asks the control, because yakuSyugo keeps its old value until the next exchange.
    GetDlgItem(IDC_SUBJECT)->EnableWindow(IsDlgButtonChecked(IDC_SUPPLY_SUBJECT) == BST_CHECKED);
}

void CModePage::OnObjectCheck() {
    GetDlgItem(IDC_OBJECT)->EnableWindow(IsDlgButtonChecked(IDC_SUPPLY_OBJECT) == BST_CHECKED);
}

void CModePage::Save(TranslationMode& mode) const {
    mode.yakuSiteiru = yakuSiteiru + 1;
    mode.yakuMokuteki = yakuMokuteki;
    mode.notShort = notShort;
    mode.yakuSyugo = yakuSyugo + 1;
    mode.iSyugo = fixed_word_index(subjectText, kSubjectWords, int(std::size(kSubjectWords)));
    // The own word is replaced only by a text that isn't a fixed word. Choosing a fixed word keeps
    // the earlier own word, so it is item 0 again next time.
    if (mode.iSyugo == 0)
        mode.sSyugo = subjectText;
    mode.iMokuteki = fixed_word_index(objectText, kObjectWords, int(std::size(kObjectWords)));
    if (mode.iMokuteki == 0)
        mode.sMokuteki = objectText;
    mode.useLearn = useLearn;
}

void CModePage::Reset() {
    yakuSiteiru = 0;
    yakuMokuteki = 1;
    notShort = 0;
    yakuSyugo = 0;
    subjectText = "I";
    objectText = "it";
    useLearn = 1;
    // The sheet's UpdateData(FALSE) refreshes values but not enabled states, so both combos are
    // enabled here to match the defaults above.
    GetDlgItem(IDC_SUBJECT)->EnableWindow(TRUE);
    GetDlgItem(IDC_OBJECT)->EnableWindow(TRUE);
}

BEGIN_MESSAGE_MAP(CSpellPage, CSetupPage)
ON_BN_CLICKED(IDC_SPELL_ONLY, EnableLevels)
ON_BN_CLICKED(IDC_SPELL_GRAMMAR, EnableLevels)
END_MESSAGE_MAP()

CSpellPage::CSpellPage(CSettings& store)
    : CSetupPage(IDD_PAGE_SPELL, store), spell(store.spellMode), level(store.grammarLevel) {}

BOOL CSpellPage::OnInitDialog() {
    CSetupPage::OnInitDialog();
    // Must follow the base call: EnableLevels reads the radio that the exchange has just set.
    EnableLevels();
    return TRUE;
}

void CSpellPage::DoDataExchange(CDataExchange* dx) {
    DDX_Radio(dx, IDC_SPELL_ONLY, spell);
    DDX_Radio(dx, IDC_LEVELS[0], level);
}

// The levels are for the grammar check only.
void CSpellPage::EnableLevels() {
    const BOOL grammar = IsDlgButtonChecked(IDC_SPELL_GRAMMAR) == BST_CHECKED;
    for (int id : IDC_LEVELS)
        GetDlgItem(id)->EnableWindow(grammar);
}

void CSpellPage::Reset() {
    spell = 0;
    level = 0;
    // EnableLevels would not do here: the radio shows the old choice until the sheet refreshes the
    // controls after Reset.
    for (int id : IDC_LEVELS)
        GetDlgItem(id)->EnableWindow(FALSE);
}

// The setup sheet of the command ID_SETUP_SHEET: five pages over the settings
// store (translation options, dictionary list, spelling, editor font and
// colours, example sentences); ejdesk's sheet has its own options page, the
// web pages (web_pages.h) and no example page. The pages work on copies of the store's
// values, except the dictionary page, which edits the store's list in place
// and keeps a copy for Cancel. OK stores and applies the pages that were
// shown; the sheet's Apply button is relabelled and resets the shown page.
// UI thread only; the sheet is modal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/browserdef/browser_def.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "platform/mfc/commdlg.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"

// Tabs of the sheet.
constexpr int SETUP_TAB_MODE = 0;
constexpr int SETUP_TAB_DIC = 1;
constexpr int SETUP_TAB_SPELL = 2;
constexpr int SETUP_TAB_FONTCOLOR = 3;
constexpr int SETUP_TAB_EXAM = 4;

// `path` without the extension of its file name; the extension (with its
// dot, empty when there is none) goes to `extension` when given.
std::string PathWithoutExtension(const std::string& path, std::string* extension = nullptr);

// A page of the sheet: it knows whether it was shown and how to go back to
// its defaults.
class CSetupPage : public CPropertyPage {
public:
    CSetupPage(UINT templateId, CSettings& store) : CPropertyPage(templateId), store_(store) {}
    // The page's values become its defaults (the controls are refreshed by
    // the sheet).
    virtual void Reset() = 0;
    BOOL OnInitDialog() override;

    int shown = 0;

protected:
    CSettings& store_;
};

// Translation options.
class CModePage : public CSetupPage {
public:
    explicit CModePage(CSettings& store);
    BOOL OnInitDialog() override;
    void Reset() override;
    // Copies the page's values into `mode`.
    void Save(TranslationMode& mode) const;

    int yakuSiteiru;  // tense radio index (YakuSiteiru - 1)
    int yakuMokuteki;
    int notShort;
    int yakuSyugo;  // subject radio index (YakuSyugo - 1)
    int useLearn;
    std::string subjectText;
    std::string objectText;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnSubjectRadio();
    void OnObjectCheck();
    void FillCombo(CComboBox& combo, int id, const std::string& own, const char* const* words,
                   int count, int chosen, std::string& text);

    TranslationMode mode_;
    CComboBox subjectCombo_, objectCombo_;
};

// The dictionary list.
class CDicPage : public CSetupPage {
public:
    explicit CDicPage(CSettings& store);
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void Reset() override;

    CListBox list;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    DictList& Dicts() { return store_.dictList; }
    int DictCount() const { return int(store_.dictList.size()) - 1; }
    std::string LineText(const DictListEntry& entry) const;
    void FillList();
    void Relabel();
    void UpdateButtons();
    void Select(int line);
    void Insert(int line, const DictListEntry& entry);
    void MakeWritable(int line);
    void MoveTo(int from, int to);
    void OnSelChange();
    void OnAdd();
    void OnRemove();
    void OnWritable();
    void OnUpUp();
    void OnUp();
    void OnDown();
    void OnDownDown();

    CBitmapButton upUp_, up_, down_, downDown_;
};

// Spelling and grammar level.
class CSpellPage : public CSetupPage {
public:
    explicit CSpellPage(CSettings& store);
    BOOL OnInitDialog() override;
    void Reset() override;

    int spell;
    int level;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void EnableLevels();
};

// A child window painted in one colour, over a frame control of a page.
class ColorWin1 : public CWnd {
public:
    ColorWin1(CWnd* frame, COLORREF color) : frame_(frame), color_(color) {}
    BOOL Create();
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return color_; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    CWnd* frame_;
    COLORREF color_;
};

// The font dialog of the font and example pages: face, size and script
// only; the page's LOGFONT changes in place when the user confirms, with a
// height of more than 144 (either sign) kept at -144.
class CPageFontDialog : public CFontDialog {
public:
    CPageFontDialog(LOGFONT* font, CWnd* parent);
    INT_PTR DoModal();

private:
    LOGFONT* font_;
};

// Editor font and colours.
class CFontColorPage : public CSetupPage {
public:
    explicit CFontColorPage(CSettings& store);
    BOOL OnInitDialog() override;
    void Reset() override;

    LOGFONT font;
    EditorColors colors;
    std::string faceName;

    // The swatches of F1, F2, Html and Stay (null before initialisation).
    ColorWin1* Swatch(int n) const { return swatches_[n].get(); }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnFont();
    void OnColorF1() { PickColor(0); }
    void OnColorF2() { PickColor(1); }
    void OnColorHtml() { PickColor(2); }
    void OnColorStay() { PickColor(3); }
    void PickColor(int n);
    COLORREF& Color(int n);

    std::unique_ptr<ColorWin1> swatches_[4];
};

// Example-sentence settings.
class CExamPage : public CSetupPage {
public:
    explicit CExamPage(CSettings& store);
    void Reset() override;

    LOGFONT font;
    std::string userPath;  // without extension
    int pageSize;
    std::string faceName;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnBrowse();
    void OnFont();
};

class CEjModePage;
class CBrwsPage;
class CEnvPage;
class CAdvPage;

class CSetupSheet : public CPropertySheet {
public:
    // A store with ejdesk's options group makes ejdesk's sheet: options,
    // dictionaries, browser, environment, spelling, font and colours, and
    // the advanced page when OKA is set. `browserDefs`: browser.def's
    // definitions (read beside the program when null).
    explicit CSetupSheet(CWnd* parent, CSettings& store = g_settings,
                         const std::vector<BrowserDef>* browserDefs = nullptr);
    ~CSetupSheet() override;
    // Runs the sheet; after OK stores and applies the pages shown. The
    // sheet's result.
    INT_PTR DoModalAndSave();

    BOOL OnInitDialog() override;

    CModePage modePage;
    CDicPage dicPage;
    CSpellPage spellPage;
    CFontColorPage fontPage;
    CExamPage examPage;
    // ejdesk's pages: null in jedesk's sheet (advPage also without OKA).
    std::unique_ptr<CEjModePage> ejModePage;
    std::unique_ptr<CBrwsPage> brwsPage;
    std::unique_ptr<CEnvPage> envPage;
    std::unique_ptr<CAdvPage> advPage;

protected:
    BOOL OnCmdMsg(UINT id, int code, void* extra) override;

private:
    void OnReset();
    void AddEjdeskPages();
    // OK's first steps in ejdesk: the web pages that were shown.
    void SaveWebPages();

    CSettings& store_;
    std::vector<BrowserDef> browserDefs_;
};

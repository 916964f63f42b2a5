// ejdesk's web pages of the setup sheet: browser and buttons, environment,
// advanced, and the browser program picker.
#include "app/setup/web_pages.h"

#include <strings.h>

#include <iterator>

#include "app/messages/messages.h"
#include "platform/mfc/app.h"
#include "platform/fs/path.h"
#include "platform/text/convert.h"

namespace {

// Controls of the browser page.
constexpr int kRadioNetscape = 1059, kRadioIe = 1060, kRadioNone = 1061;
constexpr int kNetscapePath = 1055, kNetscapeBrowse = 1056;
constexpr int kIePath = 1048, kIeBrowse = 1057;
constexpr int kExitWithBrowser = 1058;
// The button checks in the order of the mask's bits 0-4.
constexpr int kButtonChecks[] = {1040, 1042, 1041, 1001, 1052};
constexpr int kVertical = 1091, kKeepPosition = 1045, kDicFunction = 1032;
constexpr const char* kIeName = "ｲﾝﾀｰﾈｯﾄｴｸｽﾌﾟﾛｰﾗ";
constexpr UINT kTitleNetscape = 40492, kTitleIe = 40493, kTitleBrowser = 40497;

// Controls of the environment page.
constexpr int kLinks = 1060, kHeaderOnly = 1106, kNewWindow = 1059, kAddOriginal = 1050;
// Ids are unique only within one page: 1059 and 1060 are radios on the browser page but check
// boxes here, so each must be looked up through its own page.
constexpr int kUseCache = 1051, kCacheSize = 1062, kCacheDays = 1097, kClearCache = 1063;
constexpr int kClearBeforeLoad = 1010, kTranslateAfterLoad = 1011;
constexpr int kRemoveQuotes = 1095, kQuoteMarks = 1096;
// The first limit counts what can be typed into the edit box, the second the bytes that
// OnQuoteMarksLeft examines.
constexpr int kQuoteMarksLimit = 16;
constexpr size_t kQuoteMarksBytes = 255;
constexpr UINT kMsgQuotesDoubleByte = 40405, kMsgQuotesEmpty = 40406;

// Controls of the advanced page, in the order of the match mask's bits 0-7.
constexpr int kMatchChecks[] = {1099, 1100, 1101, 1102, 1103, 1105, 1104, 1106};
constexpr int kDiskFree = 1047;

// Where the file name of `path` begins: after its last separator, found
// character by character so that a trail byte is never taken for one.
size_t file_name_start(const std::string& path) {
    // Stays 0 when there is no separator, so the whole path is the name. A path that ends in a
    // separator gives its length, hence an empty name. For C:\A\b.exe the result is 5.
    size_t start = 0;
    for (size_t i = 0; i < path.size(); i += text_char_bytes(path, i))
        if (path_is_separator(path[i]))
            start = i + 1;
    return start;
}

bool has_double_byte(const std::string& text) {
    // Going byte by byte is enough here: the search ends at the first lead byte, so its trail byte
    // is never tested.
    for (char c : text)
        if (text_is_lead(c))
            return true;
    return false;
}

}  // namespace

std::string IeRadioLabel(const std::vector<BrowserDef>& defs, const std::string& iePath) {
    // Only the file name is compared, whatever the folder. An empty path or one ending in a
    // separator matches no definition and gets the default name; if two definitions name the same
    // program, the first one wins.
    const std::string file = iePath.substr(file_name_start(iePath));
    for (const BrowserDef& d : defs)
        if (!file.empty() && strcasecmp(d.program.c_str(), file.c_str()) == 0)
            return d.label;
    return kIeName;
}

// The filter uses the pattern list both as the visible description and as the pattern:
// netscape.exe becomes "netscape.exe|netscape.exe||". OFN_NOCHANGEDIR keeps browsing from changing
// the program's current directory.
CSelBrws::CSelBrws(const std::string& title, const std::string& program,
                   const std::string& currentPath, CWnd* parent)
    : CFileDialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                  (program + "|" + program + "||").c_str(), parent) {
    if (!currentPath.empty()) {
        // Splits the path in two: the folder, with its last separator, is where the dialog opens,
        // and the rest is proposed as the file name. With an empty path both are left as the base
        // class set them.
        const size_t name = file_name_start(currentPath);
        m_ofn.initialDir = currentPath.substr(0, name);
        // The name box holds 260 bytes with its NUL.
        m_ofn.file = currentPath.substr(name, text_fit(currentPath.substr(name), 259));
    }
    m_ofn.title = title;
}

// The browser page.

BEGIN_MESSAGE_MAP(CBrwsPage, CSetupPage)
ON_BN_CLICKED(kRadioNetscape, OnNetscapeRadio)
ON_BN_CLICKED(kRadioIe, OnIeRadio)
ON_BN_CLICKED(kRadioNone, OnNoneRadio)
ON_BN_CLICKED(kNetscapeBrowse, OnBrowseNetscape)
ON_BN_CLICKED(kIeBrowse, OnBrowseIe)
END_MESSAGE_MAP()

CBrwsPage::CBrwsPage(CSettings& store, const std::vector<BrowserDef>& defs)
    : CSetupPage(IDD_PAGE_BROWSER, store), defs_(defs) {
    const BrowserGroup& g = store.browser;
    kind = g.kind;
    netscapePath = g.netscapePath;
    iePath = g.iePath;
    exitWithBrowser = g.exitWithBrowser;
    // Bit i belongs to buttons[i], whose control is kButtonChecks[i]. A mask of 5 sets buttons 0
    // and 2, that is controls 1040 and 1041. SaveToSettings puts the bits together again in the
    // same order.
    for (int i = 0; i < 5; ++i)
        buttons[i] = (g.buttonMask >> i) & 1;
    vertical = (g.buttonMask & kButtonVertical) != 0;
    keepPosition = g.keepBarPosition;
    dicFunction = g.dicFunction;
}

BOOL CBrwsPage::OnInitDialog() {
    // The combo's items go in before the exchange picks one.
    ::SendDlgItemMessage(m_hWnd, kDicFunction, CB_RESETCONTENT, 0, 0);
    for (const char* item : {"英和/和英", "辞書参照"})
        ::SendDlgItemMessage(m_hWnd, kDicFunction, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    CSetupPage::OnInitDialog();
    // The label and the enabled states are not part of the exchange, so they are set separately,
    // here as in Reset.
    SetDlgItemText(kRadioIe, IeRadioLabel(defs_, iePath).c_str());
    EnableForKind(kind);
    return TRUE;
}

void CBrwsPage::DoDataExchange(CDataExchange* dx) {
    // `kind` is the radio index and a BrowserKind at once, so the order of the radios in the
    // dialog has to agree with the enum.
    DDX_Radio(dx, kRadioNetscape, kind);
    DDX_Text(dx, kNetscapePath, netscapePath);
    DDX_Text(dx, kIePath, iePath);
    DDX_Check(dx, kExitWithBrowser, exitWithBrowser);
    for (int i = 0; i < 5; ++i)
        DDX_Check(dx, kButtonChecks[i], buttons[i]);
    DDX_Check(dx, kVertical, vertical);
    DDX_Check(dx, kKeepPosition, keepPosition);
    DDX_CBIndex(dx, kDicFunction, dicFunction);
}

// Exit with the browser is offered for Netscape only, and each browse button only for its own
// kind. The first and last button checks need some browser; the three between them are left as
// they are.
void CBrwsPage::EnableForKind(int k) {
    const bool browser = k != BK_NONE;
    GetDlgItem(kNetscapeBrowse)->EnableWindow(k == BK_NETSCAPE);
    GetDlgItem(kExitWithBrowser)->EnableWindow(k == BK_NETSCAPE);
    GetDlgItem(kIeBrowse)->EnableWindow(k == BK_IE);
    GetDlgItem(kButtonChecks[0])->EnableWindow(browser);
    GetDlgItem(kButtonChecks[4])->EnableWindow(browser);
}

// A browse dialog changes the radios' checks, which calls the handlers
// again: those calls do nothing.
void CBrwsPage::ChooseKind(int newKind) {
    if (inRadio_)
        return;
    // Every way out below has to clear this again, or later clicks on the radios would be ignored.
    inRadio_ = true;
    const int pathId = newKind == BK_IE ? kIePath : kNetscapePath;
    // A browser can't be chosen without a path, so an empty box opens the browse dialog first.
    // With a path already there, the choice is taken at once.
    if (newKind != BK_NONE && GetDlgItemText(pathId).empty()) {
        if (newKind == BK_IE)
            OnBrowseIe();
        else
            OnBrowseNetscape();
        // Browse leaves the box alone on Cancel, so a box that is still empty means nothing was
        // picked. `kind` has not changed yet, so the refresh also puts the radio back on the
        // former choice.
        if (GetDlgItemText(pathId).empty()) {
            // Nothing chosen: the page shows its values again.
            UpdateData(FALSE);
            inRadio_ = false;
            return;
        }
    }
    // Brings in the path just picked and the other edits before the refresh below would overwrite
    // them. `kind` is set after it, because the exchange reads the radios, which the browse dialog
    // may have changed.
    UpdateData(TRUE);
    kind = newKind;
    // The check is disabled for the other kinds, so it must not stay on unseen.
    if (newKind != BK_NETSCAPE)
        exitWithBrowser = 0;
    UpdateData(FALSE);
    EnableForKind(kind);
    inRadio_ = false;
}

void CBrwsPage::Browse(int editId, UINT titleId, const char* titleText,
                       const std::string& program) {
    // The path goes into the edit box only; the member follows at the next UpdateData(TRUE).
    CSelBrws dialog(AfxLoadString(titleId, titleText), program, GetDlgItemText(editId), this);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(editId, dialog.GetPathName().c_str());
}

void CBrwsPage::OnBrowseNetscape() {
    Browse(kNetscapePath, kTitleNetscape, "Netscapeを選択してください",
           store_.ProfileString("BROWSER", "NetscapeExeName", "netscape.exe"));
}

void CBrwsPage::OnBrowseIe() {
    const std::string ieExe = store_.ProfileString("BROWSER", "IEExeName", "Iexplore.exe");
    if (defs_.empty()) {
        Browse(kIePath, kTitleIe, "ｲﾝﾀｰﾈｯﾄｴｸｽﾌﾟﾛｰﾗを選択してください", ieExe);
    } else {
        // The definitions' programs come first and the configured Internet Explorer name last. Two
        // definitions a.exe and b.exe with the default name give "a.exe;b.exe;Iexplore.exe", one
        // filter that shows all three.
        std::string programs;
        for (const BrowserDef& d : defs_)
            programs += d.program + ";";
        Browse(kIePath, kTitleBrowser, "ブラウザを選択してください", programs + ieExe);
    }
    // The new path may belong to another definition, so the radio's label is looked up again.
    // After Cancel the path is the same and so is the label.
    SetDlgItemText(kRadioIe, IeRadioLabel(defs_, GetDlgItemText(kIePath)).c_str());
}

void CBrwsPage::Reset() {
    for (int& b : buttons)
        b = 1;
    vertical = 0;
    keepPosition = 1;
    dicFunction = 0;
    exitWithBrowser = 0;
    // Paths and kind come from a search and are not fixed values; the first definition's program,
    // if there is one, is passed to it.
    const BrowserDefaults d = FindBrowserDefaults(defs_.empty() ? "" : defs_.front().program);
    iePath = d.iePath;
    netscapePath = d.netscapePath;
    kind = d.kind;
    SetDlgItemText(kRadioIe, IeRadioLabel(defs_, iePath).c_str());
    EnableForKind(kind);
}

void CBrwsPage::SaveToSettings() {
    BrowserGroup& g = store_.browser;
    // Tests the old settings, so it has to run before they are overwritten below. A watch on
    // Netscape's exit is ended here even if the new settings ask for the same again.
    if (g.exitWithBrowser != 0 && g.kind == BK_NETSCAPE && store_.browserTargets() != nullptr)
        store_.browserTargets()->WatchExit(false);
    g.kind = kind;
    g.netscapePath = netscapePath;
    g.iePath = iePath;
    g.exitWithBrowser = exitWithBrowser;
    // The mask is built from nothing: only kButtonVertical and bits 0-4 can be set. Buttons 0 and
    // 2 without the vertical option give 5.
    int32_t mask = vertical != 0 ? kButtonVertical : 0;
    for (int i = 0; i < 5; ++i)
        if (buttons[i] != 0)
            mask |= 1 << i;
    g.buttonMask = mask;
    g.keepBarPosition = keepPosition;
    g.dicFunction = dicFunction;
}

// The environment page.

BEGIN_MESSAGE_MAP(CEnvPage, CSetupPage)
ON_BN_CLICKED(kRemoveQuotes, OnRemoveQuotes)
ON_CONTROL(EN_KILLFOCUS, kQuoteMarks, OnQuoteMarksLeft)
ON_BN_CLICKED(kClearCache, OnClearCache)
END_MESSAGE_MAP()

CEnvPage::CEnvPage(CSettings& store) : CSetupPage(IDD_PAGE_ENV, store) {
    const BrowserGroup& g = store.browser;
    translateLinks = g.translateLinks;
    headerOnly = g.headerOnly;
    newWindow = g.newWindow;
    addOriginal = g.addOriginal;
    useCache = g.useCache;
    cacheSize = g.cacheSize;
    cacheDays = g.cacheDays;
    clearBeforeLoad = g.clearBeforeLoad;
    translateAfterLoad = g.translateAfterLoad;
    removeQuotes = g.removeQuotes;
    quoteMarks = g.quoteMarks;
}

BOOL CEnvPage::OnInitDialog() {
    ::SendDlgItemMessage(m_hWnd, kQuoteMarks, EM_LIMITTEXT, kQuoteMarksLimit, 0);
    CSetupPage::OnInitDialog();
    // The links option is kept but not offered on this page.
    GetDlgItem(kLinks)->ShowWindow(SW_HIDE);
    // Uses the member, which the exchange has just shown; OnRemoveQuotes follows the check box
    // from then on.
    GetDlgItem(kQuoteMarks)->EnableWindow(removeQuotes != 0);
    return TRUE;
}

void CEnvPage::DoDataExchange(CDataExchange* dx) {
    // The control is hidden but still takes part, so the stored value passes through the page
    // unchanged unless Reset sets it.
    DDX_Check(dx, kLinks, translateLinks);
    DDX_Check(dx, kHeaderOnly, headerOnly);
    DDX_Check(dx, kNewWindow, newWindow);
    DDX_Check(dx, kAddOriginal, addOriginal);
    DDX_Check(dx, kUseCache, useCache);
    DDX_Text(dx, kCacheSize, cacheSize);
    // Each range check directly follows the exchange of its own field, so that a refused number
    // returns the focus to the right box. A failure ends the exchange, and the fields after it
    // keep their old values.
    DDV_MinMaxInt(dx, cacheSize, 1, 100);
    DDX_Text(dx, kCacheDays, cacheDays);
    DDV_MinMaxInt(dx, cacheDays, 1, 100);
    DDX_Check(dx, kClearBeforeLoad, clearBeforeLoad);
    DDX_Check(dx, kTranslateAfterLoad, translateAfterLoad);
    DDX_Check(dx, kRemoveQuotes, removeQuotes);
    DDX_Text(dx, kQuoteMarks, quoteMarks);
}

void CEnvPage::OnRemoveQuotes() {
    GetDlgItem(kQuoteMarks)->EnableWindow(IsDlgButtonChecked(kRemoveQuotes) == BST_CHECKED);
}

// Marks that are empty or hold a double-byte character are refused and the
// stored marks come back.
void CEnvPage::OnQuoteMarksLeft() {
    std::string text = GetDlgItemText(kQuoteMarks);
    text.resize(text_fit(text, kQuoteMarksBytes));
    // Emptiness is tested first, so each refusal has its own message and 0 means accepted. The
    // marks ">|" pass both tests.
    const UINT refusal = text.empty()            ? kMsgQuotesEmpty
                         : has_double_byte(text) ? kMsgQuotesDoubleByte
                                                 : 0;
    if (refusal == 0)
        return;
    ShowWarningMessage(refusal);
    // The marks come from the store and not from the page's member, so an edit made since the
    // sheet opened is not what returns.
    SetDlgItemText(kQuoteMarks, store_.browser.quoteMarks.c_str());
}

// Takes effect at once, whatever the sheet ends with.
void CEnvPage::OnClearCache() {
    // Without browser targets there is no cache to clear and the click does nothing.
    if (BrowserTargets* t = store_.browserTargets())
        t->ClearCache();
}

void CEnvPage::Reset() {
    translateLinks = useCache = clearBeforeLoad = translateAfterLoad = 1;
    headerOnly = newWindow = addOriginal = 0;
    // The defaults for size and days have to stay within the 1 to 100 that DoDataExchange accepts.
    cacheSize = 5;
    cacheDays = 2;
    removeQuotes = 0;
    quoteMarks = ">|";
    // Matches removeQuotes being 0; the sheet's refresh would clear the check but leave the box
    // enabled.
    GetDlgItem(kQuoteMarks)->EnableWindow(FALSE);
}

void CEnvPage::SaveToSettings() {
    BrowserGroup& g = store_.browser;
    g.translateLinks = translateLinks;
    g.headerOnly = headerOnly;
    g.newWindow = newWindow;
    g.addOriginal = addOriginal;
    g.useCache = useCache;
    g.cacheSize = cacheSize;
    g.cacheDays = cacheDays;
    g.clearBeforeLoad = clearBeforeLoad;
    g.translateAfterLoad = translateAfterLoad;
    g.removeQuotes = removeQuotes;
    g.quoteMarks = quoteMarks;
}

// The advanced page.

CAdvPage::CAdvPage(CSettings& store) : CSetupPage(IDD_PAGE_ADVANCED, store) {
    // Only the low eight bits are shown. A low byte of 0x81 sets match[0] and match[7], the
    // controls 1099 and 1106.
    for (int i = 0; i < 8; ++i)
        match[i] = (store.browser.cacheMatchMask >> i) & 1;
    diskFree = store.browser.diskFreeWarning;
}

void CAdvPage::DoDataExchange(CDataExchange* dx) {
    // The ids must come from the table, as they don't run in step with the bits: bit 5 is control
    // 1105 and bit 6 is 1104.
    for (int i = 0; i < 8; ++i)
        DDX_Check(dx, kMatchChecks[i], match[i]);
    DDX_Text(dx, kDiskFree, diskFree);
    DDV_MinMaxInt(dx, diskFree, 1, 999);
}

void CAdvPage::Reset() {
    for (int& m : match)
        m = 1;
    // Must lie within the 1 to 999 checked by the exchange. No control here depends on another, so
    // the sheet's refresh is all that is needed.
    diskFree = 20;
}

// Bits 8-15 of the mask's own half become 0; its upper half is kept.
void CAdvPage::SaveToSettings() {
    uint32_t bits = 0;
    for (int i = 0; i < 8; ++i)
        if (match[i] != 0)
            bits |= 1u << i;
    // With only the first two checks on, bits is 3, and a stored 0x00030F01 becomes 0x00030003.
    store_.browser.cacheMatchMask = (store_.browser.cacheMatchMask & ~kCacheMaskLow) | bits;
    store_.browser.diskFreeWarning = diskFree;
}

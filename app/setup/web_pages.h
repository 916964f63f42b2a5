// ejdesk's web pages of the setup sheet, over the settings store's browser
// group (browser_settings.h): the browser and floating-bar buttons page, the
// environment page (page translation, cache, text loading) and the advanced
// page (the options a cached translation must agree with, the disk-space
// warning), and CSelBrws, the file dialog that picks a browser program.
// Each page works on its own copy until SaveToSettings. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "app/browserdef/browser_def.h"
#include "app/setup/setup_sheet.h"

constexpr UINT IDD_PAGE_BROWSER = 2132;
constexpr UINT IDD_PAGE_ENV = 2133;
constexpr UINT IDD_PAGE_ADVANCED = 181;

// The label of the Internet Explorer radio: that of the browser definition
// whose program is the file of `iePath` (without regard to case), else the
// browser's own name.
std::string IeRadioLabel(const std::vector<BrowserDef>& defs, const std::string& iePath);

// Picks a browser program: a file-open dialog whose one filter entry is
// `program` (a pattern list separated by ';'), opening in the folder of
// `currentPath` with its file name proposed.
class CSelBrws : public CFileDialog {
public:
    CSelBrws(const std::string& title, const std::string& program, const std::string& currentPath,
             CWnd* parent);
};

class CBrwsPage : public CSetupPage {
public:
    CBrwsPage(CSettings& store, const std::vector<BrowserDef>& defs);
    BOOL OnInitDialog() override;
    void Reset() override;
    void SaveToSettings();

    int kind;  // BrowserKind, the radio index
    std::string netscapePath, iePath;
    int exitWithBrowser;
    int buttons[5];  // page translation, bilingual, dictionary, settings, schedule
    int vertical;
    int keepPosition;
    int dicFunction;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnNetscapeRadio() { ChooseKind(BK_NETSCAPE); }
    void OnIeRadio() { ChooseKind(BK_IE); }
    void OnNoneRadio() { ChooseKind(BK_NONE); }
    void ChooseKind(int newKind);
    void EnableForKind(int k);
    void OnBrowseNetscape();
    void OnBrowseIe();
    void Browse(int editId, UINT titleId, const char* titleText, const std::string& program);

    const std::vector<BrowserDef>& defs_;
    bool inRadio_ = false;
};

class CEnvPage : public CSetupPage {
public:
    explicit CEnvPage(CSettings& store);
    BOOL OnInitDialog() override;
    void Reset() override;
    void SaveToSettings();

    int translateLinks, headerOnly, newWindow, addOriginal, useCache, cacheSize, cacheDays,
        clearBeforeLoad, translateAfterLoad, removeQuotes;
    std::string quoteMarks;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnRemoveQuotes();
    void OnQuoteMarksLeft();
    void OnClearCache();
};

class CAdvPage : public CSetupPage {
public:
    explicit CAdvPage(CSettings& store);
    void Reset() override;
    void SaveToSettings();

    int match[8];  // bits 0-7 of the cache match mask
    int diskFree;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

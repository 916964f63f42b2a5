// CLarkCmd: ejdesk's browser command target. It translates the page the
// browser shows (fetch, translated-page cache, the view's HTML translator,
// the page's frames) and shows the result in the browser, stops that
// translation, looks up or translates text selected in the browser, and
// acts on URLs, news articles and text dropped on the bar or the view.
// What it needs of the program goes through LarkHost, which ejdesk
// implements. UI thread only; the waits pump messages.
#pragma once

#include <string>
#include <vector>

#include "app/browserdef/browser_def.h"
#include "app/res/resource.h"
#include "platform/mfc/cmdtarget.h"
#include "web/bar/bwin.h"
#include "web/road/lark_text.h"

class CMorvView;
struct CacheConfig;
class CWnd;

// The translation of the browser's page without the cache (the bar's
// commands are with the bar, the drop commands with the shared resources).
constexpr UINT ID_BROWSER_PAGE_RETRANS = 32880;
// The message shown when the cache drive is short of space.
constexpr UINT IDS_DISK_FULL = 40504;

// FetchAndTranslate's statuses.
enum LarkFetchStatus {
    LARK_OK = 0,
    LARK_STOPPED = 1,    // the user stopped the translation
    LARK_NO_NAME = 2,    // no cache name: the source could not be read
    LARK_FAILED = 3,     // the translator failed; nothing is kept
    LARK_NO_SOURCE = 4,  // the source could not be fetched (or the URL is refused)
    LARK_DISK_FULL = 5,  // not enough free space on the cache drive
};

// What the browser commands need of the application.
class LarkHost {
public:
    virtual ~LarkHost() = default;
    // FALSE while a modal dialog is over the main window.
    virtual BOOL IsMainWndEnabled() const = 0;
    virtual void ShowFloatingBar() = 0;
    virtual void HideFloatingBar() = 0;
    // browser.def's definitions, in the file's order.
    virtual const std::vector<BrowserDef>& BrowserDefinitions() const = 0;
    // The main frame's active view; null when there is none.
    virtual CMorvView* ActiveView() = 0;
    virtual CWnd* MainWnd() = 0;
    // The floating bar; null when the program has none.
    virtual CBwin* Bar() = 0;
    // The text the drop target left for the drop commands.
    virtual std::string& DroppedText() = 0;
};

class CLarkCmd : public CCmdTarget {
public:
    // Takes the view and the bar from the host and clears the main frame's
    // close-wait flag.
    explicit CLarkCmd(LarkHost& host);
    ~CLarkCmd() override;

    // Commands (the message map).
    void OnUpdateBrowserCommand(CCmdUI* ui);
    void OnDictLookup();
    void OnPageTranslate();
    void OnPageRetranslate();
    void OnTransStop();
    void OnSelectionTrans();
    void OnSetup();
    void OnDropHttp();
    void OnDropNntp();
    void OnDropText();

    // Whether a result is shown in a new browser window: the new-window
    // setting, unless browser.def's entry for the browser program turns it
    // off.
    BOOL ShowInNewWindow() const;
    // The road of a page: `url` (null: the browser's page) fetched,
    // translated or taken from the cache, its frames translated, shown.
    void PageTranslate(const char* url, BOOL noCache);
    // One page fetched and translated through the cache; a LarkFetchStatus.
    // `source` and `result` receive the file names; `fromCache` (may be
    // null) 1 when the result came from the cache; `fragment` (may be null)
    // the URL's part from "#" on, cut before the fetch.
    int FetchAndTranslate(const char* url, std::string* source, std::string* result, BOOL useCache,
                          int* fromCache, int noHttp, std::string* fragment);
    // The view's HTML translator on a fetched page; its result (1 done).
    int TranslatePageFile(const char* url, const char* source, const char* result);
    // The translator's progress callback: one message pumped, the percent
    // drawn on the bar; the stop request.
    static int PumpAndProgress(int percent, void* self);
    // The bar's stop request (or this target's own while there is no bar).
    int StopRequested() const;
    // Forgets an earlier stop request before a run of pages of its own.
    void ClearStopRequest();
    // Whether a page road is under way (a nested request is dropped).
    bool PageRoadRunning() const { return roadRunning_; }

    // Text into the bilingual editor: `text` (null: the clipboard) or the
    // file it names with `isFile`; 0 when the user kept the old document.
    int LoadIntoEditor(const char* text, BOOL isFile);
    // Has the foreground window copy its selection to the clipboard.
    void CaptureSelection();
    // Removes the image marks from the clipboard's text.
    void RemoveImageMarks();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The frames of a freshly translated page, translated and pointed at.
    void TranslateFrames(const std::string& url, const std::string& source,
                         const std::string& result);
    // The page translated into a temporary file that becomes `result` only
    // when it was translated whole; a LarkFetchStatus.
    int TranslateIntoCache(const CacheConfig& config, const std::string& url,
                           const std::string& source, const std::string& result);
    // Enters and ends the road of a page (the end on every path).
    void BeginPageRoad();
    void EndPageRoad();

    LarkHost& host_;
    CMorvView* view_;
    CBwin* bar_;
    int ownStop_ = 0;
    bool roadRunning_ = false;
};

// The URL up to and including its last "/", unless that "/" follows
// another "/" (a URL that names only a host stays whole).
std::string url_base(const std::string& url);

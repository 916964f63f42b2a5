// CLarkCmd: the road of a page (the browser's page fetched, translated or
// taken from the translated-page cache, its frames translated, the result
// shown in the browser) and the translation of one fetched page.
#include <strings.h>

#include <filesystem>
#include <system_error>

#include "app/docview/morv_view.h"
#include "app/mainfrm/mainfrm.h"
#include "app/settings/settings.h"
#include "editor/htmllinks/htmllinks.h"
#include "editor/textimport/textimport.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "web/cache/cache_settings.h"
#include "web/link/browser_link.h"
#include "web/road/lark_cmd.h"
#include "web/walk/tran_urls.h"

namespace lark_road {

// The wanted mask of a page's frames: FRAME SRC, pages.
constexpr unsigned kFrameLinks = LINK_FRAME_SRC | LINK_KIND_PAGE;

// An empty result means the name could not be converted; the callers below test for it, so a bad
// name counts as no file.
std::filesystem::path native(const std::string& path) {
    std::string out;
    return path_to_native(path, out) == ST_OK ? std::filesystem::path(out)
                                              : std::filesystem::path();
}

// Directories do not count, and a lookup error gives false instead of an exception.
bool file_exists(const std::string& path) {
    std::error_code error;
    const auto p = native(path);
    return !p.empty() && std::filesystem::is_regular_file(p, error);
}

// Errors are dropped on purpose: the callers clean up files that a failed fetch or translation may
// never have created.
void remove_file(const std::string& path) {
    std::error_code error;
    const auto p = native(path);
    if (!p.empty())
        std::filesystem::remove(p, error);
}

bool rename_file(const std::string& from, const std::string& to) {
    std::error_code error;
    const auto a = native(from), b = native(to);
    if (a.empty() || b.empty())
        return false;
    // An existing `to` is replaced, which lets a page translated again take over its old cache
    // file.
    std::filesystem::rename(a, b, error);
    return !error;
}

// The file name and extension of a program path.
std::string file_part(const std::string& path) {
    // Either separator ends the folder part: "C:\apps\web.exe" and "C:/apps/web.exe" both give
    // "web.exe", and a bare "web.exe" comes back whole.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace lark_road

void CLarkCmd::BeginPageRoad() {
    roadRunning_ = true;
    if (view_ != nullptr)
        view_->SetRunMode(RUN_PAGE);
    // Only this target's own flag is cleared here; StopRequested reads it just while there is no
    // bar.
    ownStop_ = 0;
    if (bar_ != nullptr) {
        bar_->EnableTransButton(FALSE);
        bar_->SetBusy(TRUE);
    }
}

// Undoes BeginPageRoad. The running flag falls last, so a page request that arrives while the bar
// and the view are being restored is still dropped.
void CLarkCmd::EndPageRoad() {
    if (bar_ != nullptr) {
        bar_->EnableTransButton(TRUE);
        bar_->SetBusy(FALSE);
    }
    if (view_ != nullptr)
        view_->SetRunMode(RUN_IDLE);
    g_closeWaiting = 0;
    if (g_settings.browser.kind == BK_NETSCAPE)
        Brws_Activate(0);
    roadRunning_ = false;
}

void CLarkCmd::PageTranslate(const char* url, BOOL noCache) {
    // Messages are pumped during the road: a second request meanwhile is
    // dropped rather than run inside the first.
    if (roadRunning_)
        return;
    // The high bit is set while the key is down. It is read before the road starts pumping
    // messages, so it belongs to the command that asked for the page.
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // Without the cache the page is still written under its cache name, so a retranslation
    // replaces the kept copy.
    const BOOL useCache = g_settings.browser.useCache != 0 && !ctrl && noCache == FALSE;
    BeginPageRoad();
    Brws_Activate(0);
    // `url` may point into this buffer from here on, so it has to live until the road ends.
    char asked[kLarkUrlMax + 1] = {};
    if (url == nullptr)
        url = Brws_GetWindowInfo(asked, sizeof asked, nullptr, 0, kBrwsLastWindow);
    std::string source, result, fragment;
    int fromCache = 0;
    if (url != nullptr &&
        FetchAndTranslate(url, &source, &result, useCache, &fromCache, 0, &fragment) == LARK_OK) {
        // A page taken from the cache skips this step; its frames were handled when it was
        // translated.
        if (fromCache == 0)
            TranslateFrames(url, source, result);
        // A close request that came during the road leaves the result in the cache but does not
        // show it.
        if (g_closeWaiting == 0) {
            touch_file(result);
            // The fragment was cut before the fetch and is joined again only for the browser:
            // "p.htm" and "#part2" open as "p.htm#part2".
            Brws_ShowFile((result + fragment).c_str(), ShowInNewWindow());
        }
    }
    EndPageRoad();
}

// The frame links are read from the translated page, and each one goes back through
// FetchAndTranslate, so a frame gets its own temporary files and cache entry. The lambda holds
// `this`, which is fine because `walk` ends with this call.
void CLarkCmd::TranslateFrames(const std::string& url, const std::string& source,
                               const std::string& result) {
    std::vector<std::string> frames;
    if (html_collect_links(result.c_str(), lark_road::kFrameLinks, frames) <= 0)
        return;
    TranURLs walk(
        [this](const std::string& link, int useCache, int noHttp, std::string* src,
               std::string* out) {
            return FetchAndTranslate(link.c_str(), src, out, useCache, nullptr, noHttp, nullptr);
        },
        0, 1);
    walk.url = url.substr(0, url.find('#'));
    walk.source = source;
    walk.result = result;
    walk.baseUrl = url_base(walk.url);
    walk.TranOnePage(lark_road::kFrameLinks, frames, 0);
    walk.converted = 1;
    walk.ConvertLinks(lark_road::kFrameLinks);
}

// The browser program is matched by file name alone, ignoring case, and the first matching
// definition decides. A definition can turn the new window off but never on.
BOOL CLarkCmd::ShowInNewWindow() const {
    BOOL newWindow = g_settings.browser.newWindow != 0 ? TRUE : FALSE;
    const std::string program = lark_road::file_part(g_settings.browser.iePath);
    for (const BrowserDef& def : host_.BrowserDefinitions())
        if (strcasecmp(def.program.c_str(), program.c_str()) == 0) {
            if (def.option == "NewBrws_Off")
                newWindow = FALSE;
            break;
        }
    return newWindow;
}

// The cache name is made from the fetched source, not from the URL, so the page is fetched even
// when its translation is already kept. Failures before the cache lookup return at once and leave
// `fromCache` as the caller set it.
int CLarkCmd::FetchAndTranslate(const char* url, std::string* source, std::string* result,
                                BOOL useCache, int* fromCache, int noHttp, std::string* fragment) {
    using namespace lark_road;
    const CacheConfig config = cache_config_from(g_settings);
    if (disk_has_room(config, static_cast<uint32_t>(g_settings.browser.diskFreeWarning)) == 0) {
        AfxMessageBox(AfxLoadString(IDS_DISK_FULL, "ﾃﾞｨｽｸの空き容量が足りません。").c_str(),
                      MB_OK | MB_ICONINFORMATION);
        return LARK_DISK_FULL;
    }
    std::string page = url != nullptr ? url : "";
    if (page.empty() || page.size() > kLarkUrlMax)
        return LARK_NO_SOURCE;
    *source = cache_temp_name(config, "~ple", "htm");
    if (source->empty())
        return LARK_NO_SOURCE;
    const size_t hash = page.find('#');
    if (hash != std::string::npos) {
        if (fragment != nullptr)
            *fragment = page.substr(hash);
        page.resize(hash);
    }
    if (Brws_FetchSource(page.c_str(), source->c_str(), noHttp) != BRWS_OK) {
        remove_file(*source);
        return LARK_NO_SOURCE;
    }
    *result = cache_page_name(config, *source);
    if (result->empty()) {
        remove_file(*source);
        return LARK_NO_NAME;
    }
    if (fromCache != nullptr)
        *fromCache = 1;
    // The exact name is tried first, then the closest kept page. A close match replaces `*result`,
    // so the caller shows that file; on a miss the exact name stays as the target of the
    // translation.
    bool hit = useCache != FALSE && file_exists(*result);
    if (useCache != FALSE && !hit) {
        const std::string best = cache_best_match(config, *result);
        if (!best.empty() && file_exists(best)) {
            *result = best;
            hit = true;
        }
    }
    int status = LARK_OK;
    if (!hit) {
        if (fromCache != nullptr)
            *fromCache = 0;
        status = TranslateIntoCache(config, page, *source, *result);
    }
    // The caller still receives the source's name, but the file is gone from here on.
    remove_file(*source);
    cache_prune(config, static_cast<uint32_t>(g_settings.browser.cacheSize), cache_folder(config),
                cache_configured_forget());
    // A stop that came after the translation was complete, or on a cache hit, keeps the file but
    // tells the caller not to show it. A failure keeps its own status.
    return status == LARK_OK && StopRequested() != 0 ? LARK_STOPPED : status;
}

int CLarkCmd::TranslateIntoCache(const CacheConfig& config, const std::string& url,
                                 const std::string& source, const std::string& result) {
    // The page is written under a temporary name and takes the cache name
    // only when it was translated whole: a stopped or failed page is never
    // taken from the cache as done.
    const std::string temp = cache_temp_name(config, "~plj", "htm");
    // Having no temporary name counts as a failed translation.
    const int done =
        temp.empty() ? 0 : TranslatePageFile(url.c_str(), source.c_str(), temp.c_str());
    // The stop request is tested before the rename, so a stopped page never reaches its cache
    // name.
    if (done == 1 && StopRequested() == 0 && lark_road::rename_file(temp, result))
        return LARK_OK;
    lark_road::remove_file(temp);
    return StopRequested() != 0 ? LARK_STOPPED : LARK_FAILED;
}

// TranslateIntoCache takes only 1 as success, so every other value, including the one for a
// missing view, ends as a failure.
int CLarkCmd::TranslatePageFile(const char* url, const char* source, const char* result) {
    if (view_ == nullptr)
        return ST_BAD_ARG;
    CWinApp* app = AfxGetApp();
    const bool debug = app != nullptr && app->GetProfileInt("SYSTEM", "Page_Debug_Out", 0) == 1;
    // Both starting values have bit 0 set and bit 1 clear, so each step below changes one bit
    // without a carry. With translateLinks and headerOnly both on, 5 becomes 7 and then 6.
    unsigned options = debug ? 0x805 : 5;
    if (g_settings.browser.translateLinks != 0)
        options += 2;
    if (g_settings.browser.headerOnly != 0)
        options -= 1;
    SplitSettings settings;
    split_settings_init(&settings);
    return view_->TranslateHtmlFile(source, result, url, &settings, &CLarkCmd::PumpAndProgress,
                                    this, options);
}

int CLarkCmd::PumpAndProgress(int percent, void* arg) {
    auto* self = static_cast<CLarkCmd*>(arg);
    MSG msg;
    // At most one message is taken per call and the peek does not wait, so the translation keeps
    // moving while the stop button still works.
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The program is ending: the quit stays for the main loop and
            // the translation stops.
            PostQuitMessage(static_cast<int>(msg.wParam));
            self->OnTransStop();
        } else {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    if (self->bar_ != nullptr)
        self->bar_->ShowProgress(percent);
    // Read after the dispatch, so a stop command handled just above ends the translation on this
    // very call.
    return self->StopRequested();
}

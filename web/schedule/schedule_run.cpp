// CScheduleCmd: the run of one scheduled page (fetched and translated
// afresh, the pages it links to walked level by level down to its depth,
// every walked page rewritten to point at the local translated pages) and
// the trace of the runs.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "app/docview/morv_view.h"
#include "app/settings/settings.h"
#include "editor/htmllinks/htmllinks.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/message_box.h"
#include "platform/win/queue.h"
#include "web/bar/bwin.h"
#include "web/link/browser_link.h"
#include "web/road/lark_cmd.h"
#include "web/schedule/schedule.h"

void sch_trace(const char* format, ...) {
    if (g_scheduleTrace == 0 || g_scheduleTracePath.empty())
        return;
    std::string native;
    if (path_to_native(g_scheduleTracePath, native) != ST_OK)
        return;
    std::FILE* out = std::fopen(native.c_str(), "a");
    if (out == nullptr)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(out, format, args);
    va_end(args);
    const time_t now = GetWallTime();
    struct tm local {};
    char stamp[32] = {};
    if (localtime_r(&now, &local) != nullptr && asctime_r(&local, stamp) != nullptr)
        std::fputs(stamp, out);
    std::fclose(out);
}

namespace schedule_run {

// A page of the walk: fetched and translated through the browser command
// target's road, never from the cache, only links to its own host.
std::unique_ptr<TranURLs> new_page(ScheduleHost& host, const std::string& url,
                                   const std::string& source, const std::string& result) {
    auto page = std::make_unique<TranURLs>(
        [&host](const std::string& link, int useCache, int noHttp, std::string* src,
                std::string* out) {
            CLarkCmd* road = host.Road();
            return road == nullptr ? static_cast<int>(LARK_NO_SOURCE)
                                   : road->FetchAndTranslate(link.c_str(), src, out, useCache,
                                                             nullptr, noHttp, nullptr);
        },
        0, 1);
    // The fragment names a place in the page, not a page of its own.
    page->url = url.substr(0, url.find('#'));
    page->source = source;
    page->result = result;
    page->baseUrl = url_base(page->url);
    page->trace = &sch_trace;
    return page;
}

// Whether `entry` is still in the list: a run pumps messages, and the
// schedule dialog may delete entries or load the list again meanwhile.
bool listed(const std::vector<std::unique_ptr<ScheduleEntry>>& entries,
            const ScheduleEntry* entry) {
    return std::any_of(entries.begin(), entries.end(),
                       [entry](const auto& e) { return e.get() == entry; });
}

}  // namespace schedule_run

void CScheduleCmd::RunOne(ScheduleEntry* entry) {
    if (g_scheduleRunning != 0 || host_.ExitRequested())
        return;
    g_scheduleRunning = 1;
    if (Brws_Relink(g_settings.browser) == 0) {
        AfxMessageBox(AfxLoadString(IDS_BROWSER_UNUSABLE, "ブラウザを使用できません").c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
        g_scheduleRunning = 0;
        return;
    }
    sch_trace("OnTime %s ", entry->url.c_str());
    const int ok = RunEntry(entry);
    if (schedule_run::listed(entries_, entry))
        entry->SetStatus(ok != 0 ? 0 : 1);
    g_scheduleDialogHooks.Redraw();
    Save();
    g_scheduleRunning = 0;
}

int CScheduleCmd::RunEntry(ScheduleEntry* entry) {
    // What the run needs of the entry is taken now: the walk pumps
    // messages, and the entry may be deleted meanwhile.
    const std::string url = entry->url;
    const int noHttp = entry->cacheOnly;
    const int depth = entry->depth;
    if (view_ != nullptr)
        view_->SetRunMode(RUN_PAGE);
    if (bar_ != nullptr) {
        bar_->EnableTransButton(FALSE);
        bar_->SetBusy(TRUE);
    }
    entry->resultFile.clear();
    ClearLinkLists();
    CLarkCmd* road = host_.Road();
    std::string result;
    int ok = 0;
    if (road != nullptr) {
        road->ClearStopRequest();
        std::string source;
        if (road->FetchAndTranslate(url.c_str(), &source, &result, FALSE, nullptr, noHttp,
                                    nullptr) == LARK_OK) {
            linkLists_[0].push_back(schedule_run::new_page(host_, url, source, result));
            // A stop seen only after the last page still stops the run.
            if (TranListURLs(kScheduleLinkMask, depth, noHttp) != LARK_STOPPED &&
                road->StopRequested() == 0) {
                ConvertAll(kScheduleLinkMask);
                ok = 1;
            }
        }
    }
    if (ok != 0 && schedule_run::listed(entries_, entry))
        entry->resultFile = result;
    if (bar_ != nullptr) {
        bar_->EnableTransButton(TRUE);
        bar_->SetBusy(FALSE);
    }
    if (view_ != nullptr)
        view_->SetRunMode(RUN_IDLE);
    return ok;
}

int CScheduleCmd::TranListURLs(unsigned mask, int depth, int noHttp) {
    // The lists hold levels 0-3; a deeper value (only a hand-edited
    // registry gives one) walks as deep as a run may.
    depth = std::min(depth, kScheduleMaxDepth);
    int status = 0;
    for (int level = 0; level < depth; ++level) {
        // The next level's list grows while this one is read: by index.
        for (size_t i = 0; i < linkLists_[level].size(); ++i) {
            TranURLs& page = *linkLists_[level][i];
            std::vector<std::string> links;
            if (html_collect_links(page.result.c_str(), mask, links) > 0) {
                sch_trace("TranListURLs::TranURLs %s", page.result.c_str());
                status = page.TranOnePage(mask, links, noHttp);
                if (status == LARK_STOPPED)
                    return status;
                page.converted = 1;
            }
            for (const WalkLink& link : page.links)
                linkLists_[level + 1].push_back(
                    schedule_run::new_page(host_, link.url, link.source, link.result));
        }
    }
    return status;
}

void CScheduleCmd::ConvertAll(unsigned mask) {
    for (auto& list : linkLists_)
        for (auto& page : list)
            if (page->converted != 0)
                page->ConvertLinks(mask);
}

void CScheduleCmd::ClearLinkLists() {
    for (auto& list : linkLists_)
        list.clear();
}

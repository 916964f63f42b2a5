// The schedule window's commands that reach outside the schedule: a
// result shown in the browser, pages added from the browser's cache or
// from local files.
#include <string>
#include <vector>

#include "app/filedlg/filedlg.h"
#include "app/settings/settings.h"
#include "web/cache/page_cache.h"
#include "web/link/browser_link.h"
#include "web/road/lark_cmd.h"
#include "web/schedule_dlg/browser_cache_dlg.h"
#include "web/schedule_dlg/schedule_dlg.h"

void CScheduleDlg::OnShowResult() {
    const ScheduleEntry* entry = SelectedEntry();
    // A result file that has gone is not made again as an empty page.
    if (entry == nullptr || entry->resultFile.empty() || Brws_FileSize(entry->resultFile) < 0)
        return;
    CLarkCmd* road = cmd_.Host().Road();
    const BOOL newWindow = road != nullptr                     ? road->ShowInNewWindow()
                           : g_settings.browser.newWindow != 0 ? TRUE
                                                               : FALSE;
    touch_file(entry->resultFile);
    Brws_Relink(g_settings.browser);
    Brws_ShowFile(entry->resultFile.c_str(), newWindow);
}

void CScheduleDlg::OnAddFromCache() {
    std::vector<BrwsCacheEntry> listing;
    const bool listed = Brws_ListCache(&listing);
    CBrowserCacheDlg dialog(cmd_, listed ? &listing : nullptr, this);
    dialog.DoModal();
}

void CScheduleDlg::OnAddLocalFile() {
    DlgFile dialog("LOCALFILE", TRUE, nullptr, nullptr,
                   OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                   "すべてのﾌｧｲﾙ (*.*)|*.*||", this);
    dialog.m_ofn.title = "ﾛｰｶﾙﾌｧｲﾙを開く";
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<std::string> paths = dialog.GetPathNames();
    if (paths.empty() && !dialog.GetPathName().empty())
        paths.push_back(dialog.GetPathName());
    for (const std::string& path : paths)
        cmd_.AddPage("file://" + Brws_LocalToUrlPath(path), "ﾛｰｶﾙﾌｧｲﾙ");
}

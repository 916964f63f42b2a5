// The pages of the browser's cache (dialog 182 "ﾌﾞﾗｳｻﾞのｷｬｯｼｭ"), from which
// "追加(&A)" adds the chosen ones to the schedule; the dialog stays open
// until OK or cancel. The listing belongs to the caller and may be none
// (no browser, or its cache could not be read): the list is then empty.
// The list sorts by URL on a header click; the dialog can be resized, the
// list and the buttons keeping their margins.
#pragma once

#include <vector>

#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"
#include "web/link/browser_link.h"
#include "web/schedule/schedule.h"

constexpr UINT IDD_BROWSER_CACHE = 182;
constexpr UINT IDC_CACHE_LIST = 1107;
constexpr UINT IDC_CACHE_ADD = 1005;

class CBrowserCacheDlg : public CDialog {
public:
    CBrowserCacheDlg(CScheduleCmd& cmd, const std::vector<BrwsCacheEntry>* listing, CWnd* parent);

    BOOL OnInitDialog() override;
    CListCtrl& List() { return list_; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnGetDispInfo(NMHDR* hdr, LRESULT* result);
    void OnColumnClick(NMHDR* hdr, LRESULT* result);
    void OnAdd();
    RECT ChildRect(int id) const;
    void Arrange(int width, int height);

    CScheduleCmd& cmd_;
    const std::vector<BrwsCacheEntry>* listing_;
    CListCtrl list_;
    int sortColumn_ = -1;
    int sortDirection_ = 1;
    RECT client_{0, 0, 0, 0};  // at opening; empty until then
    RECT listMargins_{0, 0, 0, 0};
    POINT buttonOffsets_[3] = {};  // OK, cancel, add: from the bottom-right corner
};

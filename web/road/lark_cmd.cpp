// CLarkCmd: the message map, the update rule, the commands that start the
// road of a page, the stop and setup commands and the URL drop.
#include "web/road/lark_cmd.h"

#include "app/docview/morv_view.h"
#include "app/mainfrm/mainfrm.h"
#include "app/settings/settings.h"
#include "web/link/browser_link.h"

BEGIN_MESSAGE_MAP(CLarkCmd, CCmdTarget)
ON_COMMAND(ID_BROWSER_DICT_LOOKUP, OnDictLookup)
ON_UPDATE_COMMAND_UI(ID_BROWSER_DICT_LOOKUP, OnUpdateBrowserCommand)
ON_COMMAND(ID_BROWSER_PAGE_TRANS, OnPageTranslate)
ON_UPDATE_COMMAND_UI(ID_BROWSER_PAGE_TRANS, OnUpdateBrowserCommand)
ON_COMMAND(ID_BROWSER_TRANS_STOP, OnTransStop)
ON_COMMAND(ID_BROWSER_SELECTION_TRANS, OnSelectionTrans)
ON_UPDATE_COMMAND_UI(ID_BROWSER_SELECTION_TRANS, OnUpdateBrowserCommand)
ON_COMMAND(ID_TOOL_SETUP, OnSetup)
ON_COMMAND(ID_DROP_HTTP, OnDropHttp)
ON_COMMAND(ID_DROP_NNTP, OnDropNntp)
ON_COMMAND(ID_DROP_TEXT, OnDropText)
ON_COMMAND(ID_BROWSER_PAGE_RETRANS, OnPageRetranslate)
ON_UPDATE_COMMAND_UI(ID_BROWSER_PAGE_RETRANS, OnUpdateBrowserCommand)
END_MESSAGE_MAP()

CLarkCmd::CLarkCmd(LarkHost& host) : host_(host), view_(host.ActiveView()), bar_(host.Bar()) {
    g_closeWaiting = 0;
}

CLarkCmd::~CLarkCmd() = default;

void CLarkCmd::OnUpdateBrowserCommand(CCmdUI* ui) {
    // The look-up and the selection translation work on any window, so
    // only the page commands need a browser.
    const bool needsBrowser =
        ui->m_nID == ID_BROWSER_PAGE_TRANS || ui->m_nID == ID_BROWSER_PAGE_RETRANS;
    const bool idle = view_ != nullptr && view_->OnUpdateIdleCommand() != FALSE;
    ui->Enable(idle && !(needsBrowser && g_settings.browser.kind == BK_NONE));
}

namespace lark_cmd {

// Whether the page command may go on: the main window takes input, and
// applying the browser settings did not have to start the browser (which
// has no page yet).
bool ready_for_page(const LarkHost& host) {
    if (!host.IsMainWndEnabled())
        return false;
    g_browserLink.justStarted = 0;
    g_settings.ApplyBrowser(FALSE);
    return g_browserLink.justStarted != 1;
}

}  // namespace lark_cmd

void CLarkCmd::OnPageTranslate() {
    if (lark_cmd::ready_for_page(host_))
        PageTranslate(nullptr, FALSE);
}

void CLarkCmd::OnPageRetranslate() {
    if (lark_cmd::ready_for_page(host_))
        PageTranslate(nullptr, TRUE);
}

void CLarkCmd::OnTransStop() {
    if (bar_ != nullptr)
        bar_->SetStopRequest(1);
    ownStop_ = 1;
}

int CLarkCmd::StopRequested() const {
    return bar_ != nullptr ? bar_->StopRequested() : ownStop_;
}

void CLarkCmd::ClearStopRequest() {
    if (bar_ != nullptr)
        bar_->SetStopRequest(0);
    ownStop_ = 0;
}

void CLarkCmd::OnSetup() {
    // The main window's route reaches the view's setup; without a view it
    // would come back here, so nothing is posted then.
    CWnd* main = host_.MainWnd();
    if (main != nullptr && host_.ActiveView() != nullptr)
        main->PostMessage(WM_COMMAND, ID_TOOL_SETUP);
}

void CLarkCmd::OnDropHttp() {
    std::string url;
    if (!url_percent_decode(host_.DroppedText(), &url, kLarkUrlMax))
        return;
    // A URL that names only a host asks for the host's first page.
    BrwsUrlParts parts;
    if (Brws_SplitUrl(url.c_str(), &parts) != 0 && parts.path.empty() &&
        (url.empty() || url.back() != '/'))
        url += '/';
    if (url.size() <= kLarkUrlMax)
        PageTranslate(url.c_str(), FALSE);
}

std::string url_base(const std::string& url) {
    const size_t slash = url.rfind('/');
    if (slash == std::string::npos || (slash > 0 && url[slash - 1] == '/'))
        return url;
    return url.substr(0, slash + 1);
}

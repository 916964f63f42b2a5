// CLarkCmd: the message map, the update rule and the road of a page.
#include "web/road/lark_cmd.h"

#include "app/mainfrm/mainfrm.h"

BEGIN_MESSAGE_MAP(CLarkCmd, CCmdTarget)
ON_COMMAND(ID_BROWSER_DICT_LOOKUP, OnDictLookup)
ON_UPDATE_COMMAND_UI(ID_BROWSER_DICT_LOOKUP, OnUpdateBrowserCommand)
ON_COMMAND(ID_BROWSER_PAGE_TRANS, OnPageTranslate)
ON_UPDATE_COMMAND_UI(ID_BROWSER_PAGE_TRANS, OnUpdateBrowserCommand)
ON_COMMAND(ID_BROWSER_TRANS_STOP, OnTransStop)
ON_COMMAND(ID_BROWSER_SELECTION_TRANS, OnSelectionTrans)
ON_UPDATE_COMMAND_UI(ID_BROWSER_SELECTION_TRANS, OnUpdateBrowserCommand)
ON_COMMAND(ID_SETUP_SHEET, OnSetup)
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
    ui->Enable(FALSE);
}

void CLarkCmd::OnPageTranslate() {}

void CLarkCmd::OnPageRetranslate() {}

void CLarkCmd::OnTransStop() {
    ownStop_ = 1;
}

void CLarkCmd::OnSetup() {}

void CLarkCmd::OnDropHttp() {}

void CLarkCmd::PageTranslate(const char*, BOOL) {}

int CLarkCmd::FetchAndTranslate(const char*, std::string*, std::string*, BOOL, int*, int,
                                std::string*) {
    return LARK_NO_SOURCE;
}

int CLarkCmd::TranslatePageFile(const char*, const char*, const char*) {
    return 0;
}

int CLarkCmd::PumpAndProgress(int, void* self) {
    return static_cast<CLarkCmd*>(self)->StopRequested();
}

int CLarkCmd::StopRequested() const {
    return ownStop_;
}

BOOL CLarkCmd::ShowInNewWindow() const {
    return FALSE;
}

void CLarkCmd::EndPageRoad() {}

std::string url_base(const std::string& url) {
    return url;
}

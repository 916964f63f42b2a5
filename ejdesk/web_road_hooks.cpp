#include "ejdesk/web_road_hooks.h"

#include <memory>

#include "app/docview/morv_view.h"
#include "ejdesk/ejdesk_app.h"
#include "ejdesk/web_bar_hooks.h"
#include "ejdesk/web_hooks.h"
#include "platform/mfc/app.h"
#include "web/drop/url_drop.h"
#include "web/road/lark_cmd.h"

namespace ejdesk_road {

// The application as the browser commands see it.
class EjdeskLarkHost : public LarkHost {
public:
    explicit EjdeskLarkHost(CEjdeskApp& app) : app_(app) {}
    BOOL IsMainWndEnabled() const override { return app_.IsMainWndEnabled(); }
    void ShowFloatingBar() override { app_.ShowFloatingBar(); }
    void HideFloatingBar() override { app_.HideFloatingBar(); }
    const std::vector<BrowserDef>& BrowserDefinitions() const override {
        return app_.BrowserDefinitions();
    }
    CMorvView* ActiveView() override { return app_.GetView(); }
    CWnd* MainWnd() override { return app_.m_pMainWnd; }
    CBwin* Bar() override { return BarWindowOf(app_.Bar()); }
    std::string& DroppedText() override { return dropped_text(); }

private:
    CEjdeskApp& app_;
};

// The browser commands as the application offers them each command.
class LarkCommands : public WebCommandTarget {
public:
    explicit LarkCommands(CEjdeskApp& app) : host_(app), lark_(host_) {}
    BOOL OnCmdMsg(UINT id, int code, void* extra) override {
        return lark_.OnCmdMsg(id, code, extra);
    }
    CLarkCmd& Lark() { return lark_; }

private:
    EjdeskLarkHost host_;
    CLarkCmd lark_;
};

std::unique_ptr<WebCommandTarget> make_browser_commands() {
    auto* app = dynamic_cast<CEjdeskApp*>(AfxGetApp());
    if (app == nullptr)
        return nullptr;
    return std::make_unique<LarkCommands>(*app);
}

}  // namespace ejdesk_road

CLarkCmd* LarkOf(WebCommandTarget* commands) {
    auto* lark = dynamic_cast<ejdesk_road::LarkCommands*>(commands);
    return lark != nullptr ? &lark->Lark() : nullptr;
}

void InstallWebRoadHooks() {
    g_webHooks.makeBrowserCommands = &ejdesk_road::make_browser_commands;
}

#include "ejdesk/web_road_hooks.h"

#include <memory>

#include "app/docview/morv_view.h"
#include "ejdesk/ejdesk_app.h"
#include "ejdesk/web_hooks.h"
#include "platform/mfc/app.h"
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
    // The bar's window is handed out by the bar's own hook.
    CBwin* Bar() override { return nullptr; }
    std::string& DroppedText() override { return dropped_; }

private:
    CEjdeskApp& app_;
    std::string dropped_;
};

// The browser commands as the application offers them each command.
class LarkCommands : public WebCommandTarget {
public:
    explicit LarkCommands(CEjdeskApp& app) : host_(app), lark_(host_) {}
    BOOL OnCmdMsg(UINT id, int code, void* extra) override {
        return lark_.OnCmdMsg(id, code, extra);
    }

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

void InstallWebRoadHooks() {
    g_webHooks.makeBrowserCommands = &ejdesk_road::make_browser_commands;
}

/*
 * Lets the browser command target work on ejdesk's application through a host that forwards each
 * request to it. make_on_ejdesk builds host and target together as LarkCommands when the hook is
 * called, and LarkOf gets the target back out of that wrapper.
 */
#include "ejdesk/web_road_hooks.h"

#include <memory>

#include "app/docview/morv_view.h"
#include "ejdesk/ejdesk_app.h"
#include "ejdesk/web_bar_hooks.h"
#include "ejdesk/web_commands.h"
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
    // Looked up on each call, so a bar made later is found; null while there is none.
    CBwin* Bar() override { return BarWindowOf(app_.Bar()); }
    std::string& DroppedText() override { return dropped_text(); }

private:
    // Held by reference, so the application must outlive this host.
    CEjdeskApp& app_;
};

using LarkCommands = HostedCommands<EjdeskLarkHost, CLarkCmd>;

}  // namespace ejdesk_road

CLarkCmd* LarkOf(WebCommandTarget* commands) {
    auto* lark = dynamic_cast<ejdesk_road::LarkCommands*>(commands);
    return lark != nullptr ? &lark->target() : nullptr;
}

void InstallWebRoadHooks() {
    g_webHooks.makeBrowserCommands = &make_on_ejdesk<ejdesk_road::LarkCommands>;
}

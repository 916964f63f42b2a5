/*
 * Gives the schedule its view of ejdesk's application through a forwarding host, and installs the
 * maker that builds host and schedule target together. The schedule reaches the browser commands
 * by way of the application, which holds both targets.
 */
#include "ejdesk/web_schedule_hooks.h"

#include <memory>

#include "ejdesk/ejdesk_app.h"
#include "ejdesk/web_bar_hooks.h"
#include "ejdesk/web_commands.h"
#include "ejdesk/web_hooks.h"
#include "ejdesk/web_road_hooks.h"
#include "platform/mfc/app.h"
#include "web/schedule/schedule.h"

namespace ejdesk_schedule {

// The application as the schedule sees it.
class EjdeskScheduleHost : public ScheduleHost {
public:
    explicit EjdeskScheduleHost(CEjdeskApp& app) : app_(app) {}
    BOOL IsMainWndEnabled() const override { return app_.IsMainWndEnabled(); }
    CWnd* MainWnd() override { return app_.m_pMainWnd; }
    CMorvView* ActiveView() override { return app_.GetView(); }
    CBwin* Bar() override { return BarWindowOf(app_.Bar()); }
    // Null while the application has no browser commands, or when they are of another kind.
    CLarkCmd* Road() override { return LarkOf(app_.BrowserCommands()); }
    bool ExitRequested() const override { return app_.ExitRequested(); }

private:
    CEjdeskApp& app_;
};

}  // namespace ejdesk_schedule

void InstallWebScheduleHooks() {
    g_webHooks.makeScheduleCommands =
        &make_on_ejdesk<HostedCommands<ejdesk_schedule::EjdeskScheduleHost, CScheduleCmd>>;
}

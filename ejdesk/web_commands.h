// A command target of the web layer on ejdesk's application: the target's
// host is made on the application, the target on its host, and the
// application offers it each command (g_webHooks' makers).
#pragma once

#include <memory>

#include "ejdesk/ejdesk_app.h"
#include "ejdesk/web_hooks.h"
#include "platform/mfc/app.h"

template <class Host, class Target>
class HostedCommands : public WebCommandTarget {
public:
    explicit HostedCommands(CEjdeskApp& app) : host_(app), target_(host_) {}
    BOOL OnCmdMsg(UINT id, int code, void* extra) override {
        return target_.OnCmdMsg(id, code, extra);
    }
    Target& target() { return target_; }

private:
    Host host_;
    Target target_;
};

// The commands on the present application; null when it is not ejdesk's.
template <class Commands>
std::unique_ptr<WebCommandTarget> make_on_ejdesk() {
    auto* app = dynamic_cast<CEjdeskApp*>(AfxGetApp());
    if (app == nullptr)
        return nullptr;
    return std::make_unique<Commands>(*app);
}

/*
 * Makes a registered URL drop target for a view and installs that maker; a failed registration
 * frees the target and yields null.
 */
#include "ejdesk/web_drop_hooks.h"

#include "app/docview/morv_view.h"
#include "web/drop/url_drop.h"

namespace ejdesk_drop {

std::unique_ptr<COleDropTarget> make_view_target(CWnd* view) {
    auto target = std::make_unique<CUrlDropTarget>();
    if (!target->Register(view))
        return nullptr;
    return target;
}

}  // namespace ejdesk_drop

void InstallWebDropHooks() {
    g_viewDropTargetMaker = &ejdesk_drop::make_view_target;
}

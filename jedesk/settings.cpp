#include "app/settings/settings.h"
#include "app/settings/dictools_host.h"

// jedesk's one settings store, which the dictionary tools use too.
CSettings g_settings(kJedesk);

namespace {
[[maybe_unused]] const bool kToolsHostInstalled = (InstallDictoolsHost(g_settings), true);
}  // namespace

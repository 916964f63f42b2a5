#include "app/settings/settings.h"
#include "app/settings/dictools_host.h"

// ejdesk's one settings store, which the dictionary tools use too.
CSettings g_settings(kEjdesk);

namespace {
[[maybe_unused]] const bool kEjToolsHostInstalled = (InstallDictoolsHost(g_settings), true);
}  // namespace

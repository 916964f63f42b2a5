#include "app/settings/settings.h"

// jedesk's one settings store.
CSettings g_settings(kJedesk);

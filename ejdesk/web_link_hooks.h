// Installs the browser link (web/link) and the page cache (web/cache) in
// ejdesk's web hooks: linking as the settings apply it, the exit watch, the
// link ejdesk's start and end use, and clearing the cache from the settings.
#pragma once

void InstallWebLinkHooks();

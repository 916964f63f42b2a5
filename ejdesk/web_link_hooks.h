// Installs the browser link (web/link) in ejdesk's web hooks: linking as the
// settings apply it, the exit watch, and the link ejdesk's start and end use.
#pragma once

void InstallWebLinkHooks();

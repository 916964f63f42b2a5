// Installs the drop target of the web functions (web/drop) on ejdesk's view:
// each view takes dragged links, news articles and text.
#pragma once

void InstallWebDropHooks();

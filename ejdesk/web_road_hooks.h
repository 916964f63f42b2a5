// Installs ejdesk's browser command target (web/road) in its web hooks: the
// target that carries out the page, selection, look-up, stop, setup and
// drop commands, on the application's view, main window and bar.
#pragma once

class CLarkCmd;
class WebCommandTarget;

void InstallWebRoadHooks();

// The browser command target behind ejdesk's browser commands, or null when
// there is none or they are not the web layer's.
CLarkCmd* LarkOf(WebCommandTarget* commands);

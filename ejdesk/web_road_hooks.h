// Installs ejdesk's browser command target (web/road) in its web hooks: the
// target that carries out the page, selection, look-up, stop, setup and
// drop commands, on the application's view, main window and bar.
#pragma once

void InstallWebRoadHooks();

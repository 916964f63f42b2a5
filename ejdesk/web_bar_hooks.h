// Installs the floating button bar (web/bar) in ejdesk's web hooks: the
// application's FloatingBar is an adapter over the bar's window, which the
// browser command target takes from it (BarWindowOf).
#pragma once

class CBwin;
class FloatingBar;

void InstallWebBarHooks();

// The bar window behind ejdesk's FloatingBar, or null when there is none
// or the bar is not the web layer's.
CBwin* BarWindowOf(FloatingBar* bar);

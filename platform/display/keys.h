// The person's keys and text in the layer's terms.
#pragma once

#include <QKeyEvent>
#include <QString>
#include <string>

// The virtual key of a key event (0 for a key the programs do not know).
int virtual_key(const QKeyEvent* event);
// Shift, Control and Alt as the layer's key state.
void set_modifiers(Qt::KeyboardModifiers modifiers);
// Caps, Num and Scroll Lock on or off in the layer as the keyboard's lights
// of the X server show them.
void set_lock_keys();
// Text as Shift-JIS; characters code page 932 lacks are left out and
// counted in `dropped` (may be null).
std::string display_sjis(const QString& text, int* dropped);
// Clipboard text: Shift-JIS with CR LF line ends and the NUL of CF_TEXT.
std::string display_cf_text(const QString& text);
// CF_TEXT bytes (up to their NUL) as text with LF line ends.
QString display_from_cf_text(const std::string& cfText);

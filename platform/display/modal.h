// The modal user interface on a display, answered by the person: a modal
// dialog of the layer runs its own message loop until the person ends it
// (Enter presses its default button, Esc cancels); message boxes, popup
// menus and the common dialogs (open, save as, font, colour, print) are
// Qt's, shown over the layer's windows. Installed as the layer's responder
// while the display is up, unless a test installed its own first.
#pragma once

#include <string>

#include "platform/win/types.h"

void modal_install();
void modal_remove();

// A file dialog's filter as the layer gives it ("name|patterns|" pairs,
// patterns separated by ';') in Qt's form ("name (p1 p2)" each), UTF-8.
std::string modal_qt_filter(const std::string& sjisFilter, int* count);

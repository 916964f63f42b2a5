// jedesk.srv's automation mode: the translator served to its clients.
#pragma once

#include <string>

// Registers the class, serves the document until the program is told to
// end (when started for automation: after its last client) and returns the
// exit code: 0, 2 when the translator's data cannot be opened, 3 when
// another process already serves the class.
int je_serve(const std::string& stage);

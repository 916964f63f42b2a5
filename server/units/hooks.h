// The tokenizer's view of the unit being translated (server/units
// internal): its translated children, each read as one token whose entries
// are made from the child's translation.
#pragma once

#include <string>
#include <vector>

// Installs the units as the engine state's nested-segment source.
void unit_install_hooks();
// The entry lines a child unit gives its parent's tokenizer (for tests).
std::vector<std::string> unit_child_entries(int child);

// Engine control's own state, shared by its sources.
#pragma once

#include "server/engctl/engctl.h"

EngControlValues& eng_control_values();
// Forgets the current sentence (units, alternatives, search text).
void eng_forget_sentence();
// Forgets the text of the unregistered-word search.
void eng_forget_search();

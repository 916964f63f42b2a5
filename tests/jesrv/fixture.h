// A small lexicon in EDICT's format, and the forms beside it, for the
// translator's tests.
#pragma once

#include <string>

#include "jesrv/lexicon.h"

// The fixture's jedict.txt and jeforms.txt texts.
std::string fixture_dict();
std::string fixture_forms();
// A lexicon of the fixture.
JeLexicon fixture_lexicon();

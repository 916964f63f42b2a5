// The server's line mode: Japanese lines in, one English line out for each,
// UTF-8 at both edges; a line that cannot be translated gives an empty line
// and a status on the error stream.
#pragma once

#include <iosfwd>

#include "jesrv/translator.h"

// Translates every line of `in`. Returns the number of lines that could not
// be translated.
int je_run_lines(const JeTranslator& tr, std::istream& in, std::ostream& out, std::ostream& err);

// The learning dictionary and the user-dictionary set as the look-up's
// sources and as the services of word-level retranslation.
#pragma once

// Installs both dictionaries as sources of dic_lookup_at, lets their searches
// note first words in the look-up cache, and gives word-level retranslation
// the learning and user-dictionary operations it uses.
void dic_use_dictionaries();

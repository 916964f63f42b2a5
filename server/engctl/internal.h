// Engine control's own state, shared by its sources.
#pragma once

#include "server/engctl/engctl.h"

EngControlValues& eng_control_values();
// Forgets the current sentence (units, alternatives, search text).
void eng_forget_sentence();
// Forgets the text of the unregistered-word search.
void eng_forget_search();
// The phrase positions of the current sentence into info and info2.
void eng_phrase_positions(unsigned char* info, unsigned char* info2);
// Translates the current sentence again after a choice of the user: 0 or a
// status.
int eng_retranslate();
// The threshold of a text-type file ("technical-share N", N 0..100; lines
// with # are comments): N, or -1 when the file or the line is missing.
int eng_read_text_threshold(const std::string& path);

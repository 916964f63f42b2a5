// What the view's word commands keep between commands: the word under
// correspondence and its parts of speech.
#pragma once

#include <cstdint>
#include <string>

struct WordCommandState {
    int16_t wordHandle = -1;  // the server's number of the word, -1 for none
    int16_t posCount = 0;     // parts of speech of that word
    int16_t posIndex = -1;    // 0-6 by the table of names, -1 unknown
};

// The index of the part of speech a text begins with (名詞 0 ... 連体助詞 6),
// -1 for none.
int PartOfSpeechIndex(const std::string& text);

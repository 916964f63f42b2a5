// A translated sentence word by word: its units with their source spans, the
// English spans of the content words, their equivalents and the one chosen;
// the word link record the editor highlights with; and the state saved with
// a translation file, restored by analysing the source again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "jesrv/analysis.h"

constexpr int JE_LINK_SIZE = 44;     // bytes of a word link record
constexpr int JE_LINK_ITEMS = 10;    // spans a record holds at most
constexpr int JE_STATE_MAX = 10240;  // bytes of a saved state, its NUL included

struct JeSentence {
    std::string source, translation;
    std::vector<JeUnit> units;
    std::vector<std::pair<int, int>> spans;  // English span of each unit
    JeDiscourse discourse;                   // what the sentences before told it

    // The content word at a byte offset of the source (side 0) or the
    // translation (side 1): its handle (the unit index), or -1.
    int WordAt(int side, int offset) const;
    bool IsWord(int handle) const;
    // The link record of a word: u16 source count, u16 target count, then
    // (u16 start, u16 length) spans, source first. ST_OK or ST_BAD_ARG.
    int Link(int handle, std::array<unsigned char, JE_LINK_SIZE>& out) const;
    // The state of the choices: printable text under JE_STATE_MAX bytes.
    std::string SaveState() const;
};

// The records of a multi-sentence edit: the selection an edit works on (as
// the editor's selection hands it over and as the text model keeps it for
// undo), and the place a deletion leaves the caret.
#pragma once

#include <cstdint>

// SelectionRecord kinds.
constexpr uint16_t SEL_SOURCE = 0x01;        // within one sentence, source side
constexpr uint16_t SEL_TRANSLATION = 0x02;   // within one sentence, translation side
constexpr uint16_t SEL_NUMBERS = 0x04;       // whole sentences in the number column
constexpr uint16_t SEL_WHOLE = 0x10;         // whole sentences
constexpr uint16_t SEL_WHOLE_SOURCE = 0x11;  // one side over several sentences
constexpr uint16_t SEL_WHOLE_TRANSLATION = 0x12;
constexpr uint16_t SEL_WHOLE_BOTH = 0x13;  // across both sides
constexpr uint16_t SEL_SPLIT = 0x10;       // the record of a split
constexpr uint16_t SEL_HIGHLIGHT = 0x20;   // a word highlight is shown
constexpr uint16_t SEL_JOIN = 0x20;        // the record of a join
constexpr uint16_t SEL_PLACEHOLDER =
    0x100;  // an empty sentence was put in (or, for an import, taken out)
constexpr uint16_t SEL_NO_UNDO = 0x200;  // the recorded import cannot be undone

struct SelectionRecord {
    uint16_t kind;
    uint16_t spare;
    uint32_t firstSentence;
    uint16_t firstPos;  // character position from 1
    uint16_t firstSide;
    uint32_t lastSentence;
    uint16_t lastPos;
    uint16_t lastSide;
};

struct CaretRecord {
    uint32_t sentence;
    uint16_t halfPos;  // twice the character position; 1 is the start of the sentence
    uint16_t side;
};

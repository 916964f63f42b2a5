// Equivalent choice of parse completion: every word of a parse that has a
// reading takes the dictionary equivalent whose case frame fits the structure
// around it best. The fit picks the equivalent, narrows the candidates of the
// words that fill its slots, makes the word's ParseArguments and is added to
// the parse's score.
//
// An equivalent entry is the record's 24-byte SenseRecord: its restriction
// word is the entry's flag word (word flags in the low 24 bits, the agreement
// bits of the restriction characters on top), its dictionary flag word 1 the
// second flag word (bit 31 a scope word, 0x40000 a passive-only sense). Its
// case slots are CaseSlots: label and category are the slot and class
// letters, form the flag byte (0x80 optional, 16 `<+` and 32 `<-` the mark
// mode), the low four bits of word and feature count the required codes and
// the feature codes at firstList, their high bits are form requirements, and
// okurigana is the slot's text. A P slot's required codes name its
// preposition; its feature codes are matched with the preposition's object.
#pragma once

#include <cstdint>

#include "dict/entry/entry.h"
#include "engine/prs/prs.h"

constexpr int PRS_FILLER_POOL = 512;  // filler cells beyond the first of each list
constexpr int PRS_NO_FIT = 96;        // an entry must score below this to win

// Completion's statuses for equivalent choice.
constexpr int PRS_ARGUMENTS_FULL = -5;
constexpr int PRS_FILLERS_FULL = -6;

// The parse being completed, as equivalent choice reads and extends it. Node
// categories are still the parser's template categories; roles has one entry
// per node; arguments are appended at argCount.
struct PrsParse {
    ParseNode* nodes;
    int nodeCount;
    ParseWord* words;
    int wordCount;
    ParseArgument* args;
    int argCount;
    int argCapacity;
    const ReadingEntry* readings;
    const PrsRoleEntry* roles;
    // Whether the unit is technical (words of a user dictionary in it); -1
    // until the first choice works it out.
    int technical = -1;
    // It opens with a command of a verb in its technical sense, or is a
    // command without a final stop beside a word of software: a help line
    // wherever the unit is technical.
    bool command = false;
    // Its first word (after do and adverbs) is read as a verb's bare form.
    bool opensWithVerb = false;
};

// Points the reading (whose token is set) at the equivalent section of a
// valid DictRecord and counts the entries of its field: the senses from the
// token's field on in the field's variant group. 0, or -1 when the token's
// field lies outside the record.
int prs_attach_record(ReadingEntry* reading, const uint8_t* record);

// The word flags an entry gives its word: the flag word's low 24 bits, and
// bit 1 for a scope word.
uint32_t prs_entry_word_flags(const SenseRecord& entry);

// Chooses the equivalent of parse->words[word] and makes its arguments.
// 0 with *score the winner's score to add to the parse's score (0 and no
// equivalent when no entry scores below PRS_NO_FIT, or the word has no loaded
// reading); PRS_FILLERS_FULL or PRS_ARGUMENTS_FULL, which end the completion.
int prs_choose_equivalent(PrsParse* parse, int word, int* score);

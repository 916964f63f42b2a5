// What word-level retranslation uses of the learning dictionary, the user
// dictionaries and the dictionary services. Their modules (or test doubles)
// fill the table; an operation left null answers "none" or "not learned".
#pragma once

#include <cstdint>

#include "dict/records/record.h"

struct EquivServices {
    // The description of the user dictionary of kind 16 + n into out (at
    // least 129 bytes): its length + 1, 0 when it has none (out then holds
    // the file name).
    int (*description)(int kind, char* out);
    // The part-of-speech code (code >> 4) learned for the word (length
    // bytes) into *code: the length, or 0 when none.
    int (*learned_pos)(const char* word, int length, int* code);
    // 1 when the learning dictionary is open and learns parts of speech.
    int (*learns_pos)();
    // Learns the equivalent `index` of the record (kind, view): 1, 0 or a status.
    int (*learn_equivalent)(int kind, const RecordView* view, int index);
    // Learns the part-of-speech code for the word: 1, 0 or a status.
    int (*learn_pos)(const char* word, int length, int code);
    // Calls visit with the part-of-speech code (code >> 4) of every sense of
    // every dictionary entry of the word.
    void (*each_sense_code)(const char* word, int length, void (*visit)(int code, void* context),
                            void* context);
    // The position in the client's dictionary list of the dictionary a kind
    // stands for.
    int (*dict_number)(int kind);
};

void eqv_set_services(const EquivServices* services);
const EquivServices* eqv_services();

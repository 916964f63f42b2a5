// The learning dictionary and the user-dictionary set as sources of the
// multi-dictionary look-up. The look-up reaches them only through these two
// tables of operations, which their modules (or test doubles) fill; a source
// that is not set has no keys.
//
// Arguments of the searches: text is the sentence text at the position,
// first the length of its first word, rest the bytes left, position the
// text's offset in the sentence. Searches return the length of the current
// match, 0 when none is left, or a negative status.
#pragma once

#include <cstdint>

#include "dict/lookup/token.h"

struct LearningSource {
    int (*init)();
    int (*term)();  // closes the learning dictionary
    // note: whether the first word of a key met is noted in the look-up cache.
    int (*first_match)(const char* text, int first, int rest, bool note);
    // flag: the learning byte of the look-up cache node; no search when 0.
    int (*first_match_cached)(const char* text, int first, int rest, int flag);
    int (*next_match)(const char* text, int first, int rest);
    // Appends the current entry's tokens at start over length: their number.
    // A learned part of speech writes its group through learnedGroup.
    int (*emit_tokens)(TokenBuffer* tokens, int length, int start, int tokenFlags, uint32_t filter,
                       int* learnedGroup);
};

struct UserDictSource {
    void (*forget_all)();
    void (*close_all)();
    void (*reset_spans)();
    int (*first_match)(const char* text, int first, int rest, int position);
    // slotFlags: the user-slot bytes of the look-up cache node.
    int (*first_match_cached)(const char* text, int first, int rest, int position,
                              const uint8_t* slotFlags);
    int (*next_match)(const char* text, int first, int rest, int position);
    // Appends the tokens of the slots whose current length is the smallest:
    // their number.
    int (*emit_tokens)(TokenBuffer* tokens, int position, int tokenFlags, uint32_t filter);
};

// The tables must outlive their use; nullptr removes a source.
void dic_set_learning_source(const LearningSource* source);
void dic_set_user_source(const UserDictSource* source);

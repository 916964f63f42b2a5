// Calls into the learning dictionary and the user-dictionary set with the
// token buffer handed over as plain fields. The dictionaries declare a token
// buffer type of their own, so the one translation unit that includes their
// headers (bridge.cpp) includes none of the look-up's.
#pragma once

#include <cstdint>

#include "server/dict/record.h"

struct BridgeTokens {
    uint8_t* base;
    int capacity;
    int used;
};

int bridge_lrn_init();
int bridge_lrn_term();
int bridge_lrn_first(const char* text, int first, int rest, int note);
int bridge_lrn_first_cached(const char* text, int first, int rest, int flag);
int bridge_lrn_next(const char* text, int first, int rest);
int bridge_lrn_emit(BridgeTokens* tokens, int length, int start, int flags, uint32_t filter, int* group);
int bridge_lrn_learned_pos(const char* word, int* code);
int bridge_lrn_learns_pos();
int bridge_lrn_learn_pos(const char* word, int code);
int bridge_lrn_learn_equivalent(int kind, const RecordView* view, int index);

void bridge_uds_forget_all();
void bridge_uds_close_all();
void bridge_uds_reset_spans();
int bridge_uds_first(const char* text, int first, int rest, int position);
int bridge_uds_first_cached(const char* text, int first, int rest, int position, const uint8_t* flags);
int bridge_uds_next(const char* text, int first, int rest, int position);
int bridge_uds_emit(BridgeTokens* tokens, int position, int flags, uint32_t filter);
int bridge_uds_description(int kind, char* out);

// Installs the hook through which the dictionaries' searches note first words.
void bridge_set_note_hook(void (*note)(const char* key, int kind, int first, int length));

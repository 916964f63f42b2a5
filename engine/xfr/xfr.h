// Stage 4 (transfer): one parse of an English sentence becomes a tree of
// transfer nodes with a table of words, the tree is reshaped by a fixed
// sequence of passes, and the words and their case-frame links are exported
// into the caller's SentenceResult. Stage 5 reads the tree, the export copy of
// the words and the transfer text buffer right after.
//
// Every area is carved once by xfr_init from arena 1; a transfer only resets
// counters. Indices are signed 16-bit: XFR_NONE marks an empty link inside
// the tree, -1 once the tree is exported. A node's word field is a word index
// (>= 0), XFR_NONE, or -m: the node stands for node m (a shared group).
#pragma once

#include <cstdint>

#include "dict/equiv/result.h"
#include "engine/gen/particles.h"
#include "engine/stages/records.h"

constexpr int16_t XFR_NONE = -32768;
constexpr int XFR_NODE_MAX = 512;
constexpr int XFR_WORD_MAX = 256;
constexpr int XFR_POOL_SIZE = 2048;    // node text pool
constexpr int XFR_BUFFER_SIZE = 4098;  // transfer text buffer
constexpr int16_t XFR_LAST = 512;      // node_insert: as last child
constexpr uint8_t XFR_INSERTED_KIND = 4;

struct TransferNode {
    int16_t parent, nextSibling, firstChild;
    int16_t word;
    uint32_t formFlags;
    uint8_t category, role, role2;
    uint8_t joinForm;  // form letter; at export its form row
    uint8_t slotFlags, slotFlags2;
    int16_t particle;              // node text pool
    int16_t slotText, slotText2;   // node text pool
    int16_t slotLink, slotLink2;   // result links
    int16_t refNode;               // at export: m of a word field -m
    int16_t marker, partner;       // nodes
    int16_t preText, closeText;    // transfer text buffer
    int16_t trailText, trailSpan;  // transfer text buffer, result span
    int16_t spanTag;
};

struct TransferWord {
    uint32_t equivFlags;
    uint8_t equivValue;
    uint8_t posClass;  // bits 4-6 of the part-of-speech code
    uint16_t marks;    // the token's flags
    const char* equivText;
    uint8_t conjType;
    uint8_t dictKind;
    uint8_t wordClass;
    char posName[5];
    uint16_t sourceStart, sourceLength;  // 0xFFFF for inserted words
    uint16_t argList;                    // first ParseArgument, 0xFFFF none
    uint16_t owner;                      // node, 0xFFFF none
    uint32_t recordFlags;
    const uint8_t* equivRecord;  // 24-byte equivalent entry, null none
    const uint8_t* frameSlots;   // 8-byte case-frame slots
    const uint8_t* frameValues;  // signed 16-bit slot values
    const char* textBase;        // text area, beginning with the head word
    const uint8_t* activity;     // the sense naming the verb's activity, null none
};

// The copy of a word that stage 5 reads.
struct ExportWord {
    uint32_t equivFlags;
    uint8_t equivValue, posClass;
    uint16_t marks;
    const char* equivText;
    uint8_t conjType, dictKind, wordClass;
    char posName[5];
    uint16_t sourceStart, sourceLength;
    const char* textBase;
    uint8_t formCode;
    const char* joinText;
    const char* equalText;
    const char* minusText;
    int16_t equalLink, minusLink;
};

// --- Set-up and the transfer -------------------------------------------------
// Carves the node area, the word table, the word copy and the transfer text
// buffer from what remains of arena 1 (after the parser's areas): 0, or
// ST_NO_MEMORY.
int xfr_init();
// Builds the tree from the parse record (whose readings are in the reading
// table), runs the passes and exports into result: the bytes of the record
// consumed, or -1 when the tree is malformed (nothing exported then). The
// record's argument entries are re-pointed and marked as the passes use them.
int xfr_transfer(SentenceResult* result, ParseHeader* parse, int unitFlags);
// Only the build step, for the passes' tests: -1 on a malformed tree, else 0.
int xfr_build(const SentenceResult* result, ParseHeader* parse);
// The export step alone (after xfr_build and any passes).
void xfr_export(SentenceResult* result);

// The client's dictionary number of a dictionary kind (position in its list);
// without a source every kind gives 0.
using XfrDictNumber = int (*)(int kind);
void xfr_set_dict_number(XfrDictNumber source);

// What the particle builder reads of exported node n with a word: its word's
// fields and frame texts (without their marker character), the '-' texts of
// its children's words in minusTexts (at most capacity), its parent's. false
// when n has no word.
bool xfr_particle_node(int n, const char** minusTexts, int capacity, GenParticleNode* out);

// --- State read by the passes and by stage 5 --------------------------------
TransferNode* xfr_node(int n);  // null outside the nodes in use
TransferWord* xfr_word(int w);  // null outside the words in use
const ExportWord* xfr_export_word(int w);
int xfr_node_count();
int xfr_word_count();
int xfr_unit_flags();
// The parse strings the pieces of a unit no phrase spanned: the root's
// children are those pieces, in source order, not main clauses.
bool xfr_pieces();
// Whether the clause of node n (its parent) ends in a question mark: the final
// mark's sense carries QUESTION. Transfer and generation ask this one test.
bool xfr_asked(int n);
ParseArgument* xfr_arguments(int* count);  // the parse's argument entries

// --- Texts ---------------------------------------------------------------------
int pool_add(const char* text);  // offset, -1 when it would pass 2048 bytes
const char* pool_text(int offset);
void pool_reset();
int xbuf_add(const char* text);  // offset, -1 when it would reach the capacity
const char* xbuf_text(int offset);
int extra_add(SentenceResult* result, const char* text);  // offset or -1

// --- Words -----------------------------------------------------------------------
// A new inserted word with the text copied (null: no text) and the type of
// the conjugation-type letter: its index, or XFR_NONE when 256 are in use.
int word_new(const char* text, int typeLetter);
int word_copy(int w);
int node_set_word(int n, const char* text, int typeLetter);
void word_merge_flags(int to, int from);

// --- Nodes -------------------------------------------------------------------------
int node_new(int category);  // XFR_NONE when 512 are in use
int node_clone(int n);
int node_child(int n, int category);
int node_last_child(int n);
int node_prev_sibling(int n);
int node_next_of(int n, int category);
int node_governor(int n);
int node_first_word_start(int n);  // 0xFFFF when no word
// The group node that n stands for (word field -m), else XFR_NONE.
int node_ref(int n);
// after: XFR_NONE as first child, XFR_LAST as last child, else behind it.
void node_insert(int n, int parent, int after);
void node_unlink(int n);
void node_dissolve(int n);
void node_merge_into(int n, int target);
int node_well_formed(int n);  // 0, or -1 at the first bad link

// --- Flags -----------------------------------------------------------------------
void flags_push_down(int n, uint32_t bits);
void flags_clear_down(int n, uint32_t bits);
uint32_t flags_of(int n);
void flags_merge_node(int n, uint32_t bits);

// --- Text dump -------------------------------------------------------------------
// The subtree of n in one line: the category, "/" role role2 when set,
// "=" the word's equivalent text, "@m" for a node standing for m, "<pre>"
// and "</close>" texts, "+particle", then the children in parentheses:
// "V/VV=持つ(S/SN=私 O/ON=猫)". out receives at most size bytes with the NUL.
void xfr_dump(int n, char* out, int size);

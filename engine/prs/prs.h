// The parser (stage 3): its set-up at engine load and the work areas its
// search and parse completion run in. prs_init loads the semantic tables
// (engine/sem), allocates the phrase forest (engine/stages/forest.h) and
// carves the work areas from the stage-2 arenas; nothing is allocated per
// unit. The areas belong to the unit being parsed: the next unit's stage 2
// overwrites them, and the transfer stage reuses arena 1 once the results
// are copied into the parse area.
#pragma once

#include <cstdint>

#include "dict/lookup/token.h"
#include "engine/stages/records.h"

// Node references: below 0x8000 a working node; with bit 15 set the word slot
// whose index is the reference's complement (slot 0 is 0xFFFF).
constexpr uint16_t PRS_REF_NONE = 0x8000;
constexpr uint16_t prs_slot_ref(int slot) {
    return uint16_t(~slot);
}

constexpr int PRS_SLOT_MAX = 256;               // word slots live at once
constexpr int PRS_AGENDA_MAX = 512;             // agenda items
constexpr int PRS_ROLE_MAX = 768;               // role table entries, one per parse node
constexpr int PRS_NODE_MAX = 768;               // working nodes
constexpr int PRS_PARSE_NODE_MAX = 512;         // parse nodes of one parse
constexpr uint32_t PRS_SCRATCH_SIZE = 0x25000;  // parse results while they are built

struct PrsWordSlot {  // 12 bytes
    uint16_t parent;  // references
    uint16_t nextSibling;
    uint16_t firstChild;
    // A PhraseAlternative to expand (below 0x8000), PHRASE_CHILD_READING |
    // candidate index, or PHRASE_CHILD_EMPTY.
    uint16_t value;
    // Cost weight in sixteenths (0 for readings); for an empty element the
    // category of its node, 255 when it has none.
    uint16_t weight;
    uint16_t spare;
};

struct PrsWorkNode {  // 16 bytes
    uint16_t parent;  // references
    uint16_t nextSibling;
    uint16_t firstChild;
    uint16_t reading;  // a word leaf's ReadingEntry, else 0xFFFF
    uint32_t flags;
    uint8_t category;  // parser-table category; 255 for a word leaf
    uint8_t element;   // child position in its rule; 255 for an empty element's node
    uint8_t spare[2];
};

static_assert(sizeof(PrsWordSlot) == 12 && sizeof(PrsWorkNode) == 16);

struct PrsAgendaItem {
    PrsWordSlot slot;  // the slot as it was when popped
    uint16_t slotIndex;
    uint16_t nodeCount;    // parse nodes made before it
    uint16_t alternative;  // what it chose: the slot's value
    uint16_t score;        // the search's score when it was made
    uint16_t* linkedAt;    // the link the slot's node was written into; null when none
};

struct PrsRoleEntry {          // per parse node, filled by parse completion
    ParseWord* governingWord;  // null when the governing node has no word
    uint16_t governingNode;
    uint8_t role;   // role letter
    uint8_t cls;    // class letter
    uint8_t set;    // 1 once the entry is filled
    uint8_t flags;  // 1 for role S of category 21
};

struct PrsWork {
    ReadingEntry* readings;  // READING_MAX, over stage 2's candidate array
    PrsWordSlot* slots;      // PRS_SLOT_MAX
    PrsAgendaItem* agenda;   // PRS_AGENDA_MAX
    PrsRoleEntry* roles;     // PRS_ROLE_MAX
    PrsWorkNode* nodes;      // PRS_NODE_MAX
    uint8_t* scratch;        // PRS_SCRATCH_SIZE bytes
};

// ftPath is the code-name table's path (sys.ft, loaded before); the stage-2
// work arrays must be allocated. Loads the semantic tables (sem_load's
// statuses), allocates the phrase forest, resets arena 1 and carves the word
// slots, agenda, role table and working nodes from it, then resets arena 3 and
// carves the parse scratch: 0, or ST_NO_MEMORY when any of this cannot be had,
// with nothing kept.
int prs_init(const char* ftPath);
// Frees the phrase forest and empties the semantic tables; the work areas are
// then null (the arenas need no freeing).
void prs_free();
const PrsWork& prs_work();

// --- The search (stage 3) ----------------------------------------------------
// Walks the phrase forest depth first, one alternative per phrase (cheapest
// first), builds the working tree that the rules' templates prescribe, hands
// every finished tree to the completion and backtracks to dearer alternatives
// while their weighted score stays under a threshold that tightens as results
// are kept. At most n results are kept, ties at the worst kept score
// included (never more than PRS_RESULT_MAX).
//
// The trees under the threshold grow exponentially with the number of
// ambiguous attachments (a chain of 40 prepositional phrases has hundreds of
// thousands), so the search completes at most PRS_TREE_MAX of them: the
// cheapest-first walk meets the good parses early, and the search then ends
// normally with what it kept.
constexpr int PRS_RESULT_MAX = 10;
constexpr int PRS_TREE_MAX = 200;
constexpr int PRS_NO_SCORE = 9999;
constexpr int PRS_REFUSED = -14;  // completion: the tree is refused, the search goes on

// Parses the unit whose forest stage 2 built from tokens[0..count): the
// number of ParseRecords copied into area (best first, 1 to n), or a status:
// -13 no tokens, -10 more than READING_MAX tokens, -3000/-3001 from the stop
// probe when nothing was kept, ST_SYNTAX when no parse was recorded, and the
// engine status (prs_engine_status) of a search that met a limit.
int prs_parse(int n, const TokenRecord* tokens, int count, uint8_t* area, uint32_t size);
// The stage's own code that ended the last search: 0 normal end, or -2 (no
// working node left), -3 (agenda full), -4 / -8 (word slots full), -7 (a gap
// with no place), -11 (a template parent without a node), a completion code,
// or -3000/-3001.
int prs_last_code();

// The hand-over to completion. Working node 0 is the root (category 0); the
// nodes that hang under a node form a chain from its firstChild, the latest
// linked first. A word leaf (category 255) carries the reading index.
struct PrsTree {
    const PrsWorkNode* nodes;
    int nodeCount;
    const PrsAgendaItem* agenda;  // the choices that made the tree, first made first
    int agendaCount;
};
PrsTree prs_tree();

// The completion of a finished tree, given the search's current score: >= 0
// when it offered a record (prs_keep_result), PRS_REFUSED when it refuses the
// tree, another negative code to end the search. Null restores prs_complete
// (below).
using PrsCompletion = int (*)(int score);
void prs_set_completion(PrsCompletion completion);
// A plain completion: records the working tree as it stands (template nodes
// and their words, no readings loaded, no arguments) with the score unchanged.
int prs_record_working_tree(int score);

// Parse completion, the completion the engine installs: builds the parse
// record from the working tree with its readings loaded (their dictionary
// records fetched), fills the role table (one entry per parse node), ors the
// rules' word flags into their words and takes the sentence code and class of
// the root's rule, chooses every word's equivalent (prs_choose_equivalent,
// whose fit is added to the score) and offers the record with the final score
// and the search's score as its base. The header's score is the final score
// plus the top node's cost. 0 when offered; -2 more than PRS_PARSE_NODE_MAX
// nodes, -9 more words than leaves, -12 no room in the scratch, -5/-6 from
// equivalent choice, or a record status (ST_CAPACITY, ST_SYSTEM_DICT,
// ST_USER_DICT, ST_LEARN_DICT).
int prs_complete(int score);
// The record prs_complete built last, and its role table in prs_work().roles
// (one entry per node): in the scratch until the next completion or search,
// null before any. For tests and diagnostics.
const ParseHeader* prs_completed_record();

// For completions: room for a record of size bytes in the parse scratch behind
// the kept records (null when it does not fit), and the offer of a record
// written there with its final score, base score and mark. 1 kept, 0 refused.
uint8_t* prs_reserve_record(uint32_t size);
int prs_keep_result(int score, int base, uint32_t mark, const uint8_t* record, uint32_t size);

// The working tree as compact text, children in text order: a template node
// as its output letter with its children in brackets, a word leaf as its text
// in the unit, a gap node as its letter alone. For tests and diagnostics.
// Writes at most size - 1 bytes and a NUL; returns the full length.
int prs_dump_tree(const char* text, char* out, int size);

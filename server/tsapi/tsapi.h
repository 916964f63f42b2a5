// The engine call layer: one plain function per automation method of the
// server. Each function clears the last error, applies the ownership rule of
// its method to the caller's client handle, normalises its arguments, calls
// the engine once and keeps a failure as the last error (TS_error), which the
// method Error hands to clients.
//
// Ownership: "owner" refuses (ST_SRV_BUSY) a caller that is not the engine's
// owner; "lock" refuses a caller other than the owner while the engine is
// locked. The client slots make the active client the owner (TS_set_owner).
//
// Buffers: every out buffer comes with its room in bytes (the *length of the
// method, or a room argument); nothing is written past it.
//
// Paths from clients (dictionary lists, the code-name table, the source
// dump) must name a file inside the program folder or a folder the server
// allowed (TS_allow_folder); any other path, or one with a ".." component,
// is refused with ST_FILE_OPEN.
#pragma once

#include <cstdint>

constexpr int TS_ROOT_MAX = 127;        // bytes of a program folder
constexpr int TS_DICT_LIST_MAX = 1020;  // characters of a dictionary list
constexpr int TS_DICT_PATH_MAX = 255;   // bytes of one list entry's path
constexpr int TS_PART_COUNT = 8;
constexpr int TS_LINK_RECORD_SIZE = 44;  // GetEquiv's record

// --- Layer state ---------------------------------------------------------------
int32_t TS_owner();  // -1 after TS_init
bool TS_locked();
void TS_set_owner(int32_t client);  // the client switch of the server
// Adds a folder that client paths may name besides the program folder.
void TS_allow_folder(const char* folder);
// True when path (Shift-JIS, either separator) lies inside the program
// folder or an allowed folder.
bool TS_path_allowed(const char* path);

// --- Lock and errors -------------------------------------------------------------
int TS_lock(int32_t client);
int TS_unlock();
int TS_error();
int TS_version(int32_t* length, char* text);  // text: ENG_VERSION_LENGTH + 1 bytes

// --- Start-up --------------------------------------------------------------------
// Starts the engine from the program folder root (one trailing separator
// dropped; more than 127 bytes is ST_BAD_ARG); owner -1, unlocked.
int TS_init(const char* root);
int TS_term();
int TS_settemplate(int32_t client, const char* a, const char* b);

// --- Translation ---------------------------------------------------------------
// *length: room of out in, the output's bytes with the NUL out.
int TS_translatesimple(int32_t client, int kind, const char* text, int32_t* length, char* out,
                       unsigned char* info);
// *length: room in, the alternatives' bytes out; *count: their number.
int TS_translate(int32_t client, int kind, int maxAlternatives, const char* text, int32_t* count,
                 int32_t* length, char* out, unsigned char* info);
int TS_settran(int32_t client, int index);
int TS_setinfo(int32_t client, const char* source, const char* translation, int stateLength,
               const unsigned char* state, unsigned char* info, unsigned char* info2);
// *length: room of state in, the state's length out. info's count must lie
// in 0..32 (ST_SRV_ARG_MISMATCH).
int TS_getinfo(int32_t client, int32_t* length, unsigned char* state, unsigned char* info);
// The 44-byte link record of the position into out (room bytes).
int TS_getequiv(int32_t client, int side, int position, int32_t* count, int32_t* size,
                unsigned char* out, int room);
int TS_getword(int32_t client, int word, int32_t* count, int32_t* length, char* out);
int TS_setword(int32_t client, int word, int choice);
int TS_gethinshi(int32_t client, int word, int32_t* count, int32_t* length, char* out);
int TS_sethinshi(int32_t client, int word, int choice);
int TS_getinfl(int32_t client, int word, int32_t* count, int32_t* length, char* out);
int TS_setinfl(int32_t client, int word, int choice);
int TS_gettrntxt(int32_t client, int32_t* length, char* out);
int TS_canlearn(int32_t client, int32_t* flag);
int TS_setlearn(int32_t client, int flag);

// --- Mode and dictionaries -----------------------------------------------------------
int TS_setmode(int32_t client, const char* mode);
int TS_setdicname(int32_t client, const char* list);
int TS_getuserdicfd(int32_t client, int32_t* value);
int TS_dellearn(int32_t client, const char* word);
int TS_learndicready(int32_t client, int32_t* flag);
int TS_clearcache(int32_t client);
int TS_transtop(int32_t client);
int TS_chgsysft(int32_t client, const char* path);
// 0 when a word no dictionary knows was found (its place in *position and
// *length), 1 when none, or a status.
int TS_searchunreg(int32_t client, const char* text, int32_t* position, int32_t* length);
int TS_getdickind(int32_t client, const char* file);
int TS_separatesentence(int32_t client, char* text, int max, int32_t* length);
int TS_edttotext(const char* source, const char* destination);

// --- Dictionary services -------------------------------------------------------------
// value: the mode in (0 adds the lines to the headword's entry, else they
// replace it), the lines registered or the failing line's number out.
int TS_setdict(const char* entry, char* out, int32_t* value);
int TS_deldict(const char* headword);
int TS_referdict(const char* word, int32_t* length, char* out);
int TS_getdict(const char* headword, int32_t* length, char* out);
// headword: room for the headword (ENT_HEADWORD_MAX bytes).
int TS_getdicttop(char* headword, int32_t* length, char* out);
int TS_getdictnext(char* headword, int32_t* length, char* out);

// --- Parts and blocks (kept for the clients that call them) ----------------------------
struct TsPart {
    uint16_t start, end, state, tag;  // state: 0 free, 1 used, 2 ignored
};
const TsPart& TS_part(int part);
int TS_startpart(int32_t client, const char* text);
int TS_endpart(int32_t client);
int TS_addpart(int32_t client, int a, int b, int32_t* result);
int TS_tranpart(int32_t client, int part, int value);
int TS_getpart(int32_t client, int part, int32_t* length, const char* text);
int TS_changepart(int32_t client, int part, const char* text);
int TS_getequivpart(int32_t client, int part, int a, int b, int32_t* count, int32_t* size);
int TS_getwordpart(int32_t client, int part, int a, int32_t* count);
int TS_setwordpart(int32_t client, int part, int a, int b);
int TS_deletepart(int32_t client, int part);
int TS_ignorepart(int32_t client, int part);
int TS_usepart(int32_t client, int part);
int TS_initblock(int32_t client, const char* text, int16_t* value, int flag);
int TS_termblock(int32_t client);
int TS_tranblock(int32_t client, int value, int32_t* out);
int TS_getequivblock(int32_t client, int a, int b, int32_t* count, int32_t* size);
int TS_getwordblock(int32_t client, int a, int32_t* count);
int TS_setwordblock(int32_t client, int a, int b);

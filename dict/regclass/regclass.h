// Registration classes: which senses a registration line registers. The word
// class of the line (n, v, a, ...), its headword, dictionary flags and case
// frames select the part-of-speech names of the senses; the ending of a
// Japanese equivalent gives its conjugation type when the line names none.
//
// A part-of-speech name here is a weight character followed by a
// part-of-speech code text ("Xit1", "+cif ", "Xadt ").
#pragma once

#include <cstddef>
#include <string>

// Room for a part-of-speech name: weight, up to four letters, NUL.
constexpr int ENT_POS_NAME_SIZE = 6;

// Conjugation letters by type index (index 0 is the blank type).
constexpr char ENT_CONJ_LETTERS[] = " IKGSTNBMRWCDEXYZAOVULPQFHJ";
constexpr int ENT_CONJ_LETTER_COUNT = sizeof ENT_CONJ_LETTERS - 1;

// A case frame of a registration line as the selection reads it: its label
// and its category letter as written (M, G and W included).
struct RegFrame {
    char label;
    char category;
};

// The position of ent_class_pos_name within one line's names.
struct EntPosIter {
    int count = 0;  // calls made so far
    int row = 0;    // registration row
};

// Gives the next part-of-speech name of a line: 1 with the name in out
// (ENT_POS_NAME_SIZE bytes), 0 when the line has no further name, or a
// negative status (ST_ENTRY_POS for an unknown class, a failure of the
// inflection of the headword). The iterator starts at {} and is reset when
// the call gives 0 or fails. `codes` and `irregulars` are the inflection
// codes and the comma-separated irregular forms of the class block.
int ent_class_pos_name(EntPosIter& it, const char* headword, const char* className,
                       const char* codes, const char* irregulars, const char* flags,
                       const RegFrame* frames, int frameCount, char* out);

// The name that the case frames select for registration row `row`: 1 with
// the name in out (its first character a weight position), 0 when the frames
// select none (out is then empty).
int ent_frames_pos_name(int row, const char* flags, const RegFrame* frames, int frameCount,
                        char* out);

// The stem of an equivalent: the equivalent without the ending of its
// conjugation type, cut only where a character begins (otherwise the whole
// equivalent); the text is not compared with the ending. 0, or
// ST_ENTRY_CONJ_TYPE for a type outside ENT_CONJ_LETTERS.
int ent_stem(const char* equivalent, int type, std::string& stem);
// The stem with the type's ending appended again; 0 or ST_ENTRY_CONJ_TYPE.
int ent_unstem(const char* stem, int type, std::string& text);

// The conjugation type guessed from the ending of an equivalent, for the
// classes a (3), v, vi and vt (9-11); other classes, and endings the lists do
// not know, give type 0. Returns 0.
int ent_guess_conj_type(const char* equivalent, int classCode, int* type);

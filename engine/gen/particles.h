// The particle or connective that follows a word: case particles (は が を
// に の) combined with focus particles (でも も しか か とも だけ だけでなく
// さえ) by literal operator tables, and noun phrases negated (でない, 以外).
#pragma once

#include <cstdint>

// What the particle builder reads of a node of the transfer tree and of its
// word. Frame texts are given without their marker character ('=' or '-').
struct GenParticleNode {
    int conjType;                        // the word's conjugation type
    uint32_t flags;                      // the word's flag word
    uint32_t marks;                      // the word's marks
    const char* equalText;               // the word's '=' frame text, or nullptr
    const char* const* childMinusTexts;  // the '-' frame texts of the node's children's
    int childCount;                      // words, in order (nullptr for none)
    char category;                       // the node's category letter (`T`, `A` ...)
    char role;                           // the node's role (`S` for a subject)
    char parentCategory;                 // the parent's category letter
    char parentRole2;                    // the parent's second role
    const char* parentJoin;              // the parent's join text, or nullptr
    bool markerIsOf;                     // the head text of the node's marker word is "of"
    // The parent (the grandparent when the node is its parent's marker) has a
    // `,` child with node flag 0x10 before any `&` or `+` child.
    bool listedNegation;
};

// Builds the join text of the word in place (size bytes): the kept particles
// も, と and か stay; the case particle of the word's '=' frame text, the focus
// particles of its children and of its flag word are joined to it; a negated
// noun phrase is negated. The form the word then takes: 0 when the focus text
// ends up at the very start of the join text, else `form`; ST_CAPACITY (join
// unchanged) when the join text would not fit.
int gen_particle_form(const GenParticleNode& node, char* join, int size, int form);

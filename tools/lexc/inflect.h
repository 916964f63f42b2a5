// Inflected forms of the lexicon's headwords. A stand-in with simple regular
// rules until the engine's English inflection takes its place; the lexicon
// compiler calls nothing else for inflection.
#pragma once

#include <string>
#include <vector>

// One inflected form and the registration row of the form: 1 plural; 4, 5
// comparative and superlative (7, 8 for adverbs); 15 past, 18 past
// participle, 12 third person singular, 24 -ing; 32 plural of a unit.
struct LexForm {
    std::string text;
    int row;
};

// The inflected forms of word in the inflection class wordClass (0 noun,
// 3 adjective, 6 adverb, 9-11 verb, 31 unit; other classes have none).
// codes holds one code per form, in the order plural; comparative,
// superlative; past, past participle, third person, -ing: '9' takes the next
// irregular form, 'c', 's' and 'p' make no form, any other code the regular
// rule. Without codes a word has no forms. 0, or -10007 when the number of
// codes does not suit the class or the irregular forms do not match the 9s.
int lex_inflect(const std::string& word, int wordClass, const std::string& codes,
                const std::vector<std::string>& irregulars, std::vector<LexForm>* out);
